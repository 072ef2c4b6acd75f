#pragma once
// ExerciseFrame: the window every exercise runs in, and its life from load to close. A
// derived window adds its own controls, rules and drawing; the frame gives it the place in
// the main frame, the title, the "Aide" menu, the grey band, keys locked until the start,
// the elapsed-time clock with its limit, the accent keyboard, the print icon, the protected
// text box and the end steps, which run once, in order, whatever asks for them.

#include "core/app_context.h"
#include "core/interface_strings.h"
#include "core/ui/main_window_host.h"
#include "exercises/frame/exercise_rules.h"
#include "exercises/frame/exercise_sheet.h"
#include "exercises/frame/ui/accent_keyboard.h"
#include "exercises/frame/ui/exercise_clock.h"
#include "platform/prompter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAction;
class QAbstractButton;
class QPushButton;
class QPlainTextEdit;
class QDialog;
class QLabel;
class QMainWindow;
class QMdiSubWindow;

namespace dorvel {

// The colour of a number of the standard 16-colour palette (0 black, 2 green, 6 olive,
// 12 red, 14 yellow, 15 white...).
QColor palette_colour(int number);
inline QColor palette_colour(MarkColour colour)
{
    return palette_colour(static_cast<int>(colour));
}

// A boxed counter of the exercise windows ("0" in blue on white), named name.
QLabel* framed_digits(QWidget* parent, const QString& name);

class ExerciseFrame : public QWidget {
    Q_OBJECT

public:
    // What makes one exercise's window differ from another's at load.
    struct Setup {
        int exercise = 0;         // its number, 1 to 16
        QString window_name;      // "newclosure": the window's objectName
        Str title = Str::closure; // its title, followed by ": " and the text's name
        QString help_window;      // "closure_aide", shown by "Aide"; empty: the help document
        QString band_name;        // the grey band's name ("Etiquette2"); empty: no band
        QString timer_name = QStringLiteral("Minuterie1"); // the elapsed-time timer
        bool white_background = true;                      // else grey
        bool accent_keyboard = false;                      // shown at the start
        bool timed = false;          // the elapsed-time clock starts with the exercise
        std::int32_t time_limit = 0; // seconds above which a tick ends it; 0: none
    };

    // The load: captions, title, text size, keys locked, accent keyboard filled and hidden,
    // the random source seeded, print icon and cover hidden. The window is not shown yet.
    ExerciseFrame(AppContext& context, MainWindowHost& host, Setup setup);
    ~ExerciseFrame() override;

    // Shows the window as a child of the frame's MDI area, filling it, without a control
    // box; the frame's menus give way to its own "Aide" menu while it is open.
    QMdiSubWindow* open_in_frame();

    const Setup& setup() const { return setup_; }
    AppContext& context() { return ctx_; }
    ProgramState& state() { return ctx_.state; }
    MainWindowHost& host() { return host_; }
    const QString& text(Str id) const { return ctx_.strings[id]; }

    ExercisePhase phase() const { return life_.phase(); }
    bool started() const { return life_.started(); }
    bool keys_locked() const { return life_.keys_locked(); }
    bool ending() const { return life_.ending_or_ended(); }

    // 12 or 14 points, from the stored text's length at load.
    int text_size() const { return text_size_; }
    void set_text_size(int points) { text_size_ = points; }
    // The font the exercise shows the text in: Arial at text_size().
    QFont text_font() const;
    // A text to read shown whole: box takes text_font() and, when its text would not fit
    // the box's height at that size, a size smaller by half points, down to
    // smallest_fitted_points, until it fits, so that no line (no word to find) hides under
    // a scroll bar. Called after every change of the box's size. Returns the size.
    double fit_text_box(QPlainTextEdit* box) const;
    static constexpr double smallest_fitted_points = 9;

    // The buttons every exercise has, named name: "Fin" in bold, which ends the exercise,
    // and "Commencer", which calls start. Neither takes the focus from the pupil's answer.
    QPushButton* add_end_button(const QString& name);
    QPushButton* add_start_button(std::function<void()> start);
    // A button that shows where another was just clicked ("Mot suivant" or the joker in
    // place of "Commencer") takes no click during the double-click interval after it
    // shows: the second click of a double click on the first button is not its own.
    static void guard_against_double_click(QAbstractButton* button);

    // The start ("Commencer", or at once): keys unlocked, the accent keyboard shown, the
    // clock started when the exercise is timed, the print icon shown when "Impression
    // d'exercices" is checked. False, doing nothing, when not in the loaded phase.
    bool start_exercise();

    // Everything is answered, and only "Fin" keeps the results: the end button is
    // highlighted, the accent keyboard goes and the end line "fin_exercice" shows line (the
    // window gives it its room with place_end_line). Nothing is folded here.
    void announce_end(const QString& line = default_end_line());
    bool end_announced() const { return end_announced_; }
    QLabel* end_line() const { return end_line_; }
    // The line in room: as wide as room, as high as its text needs, centred in it.
    void place_end_line(const QRect& room);
    static QString default_end_line();

    // What the pupil is told, before the end steps, when a time limit ends the exercise.
    void say_time_is_up(const QString& message = time_up_message());
    static QString time_up_message();

    // The end: "Fin", the time limit, or the exercise's own rule. Runs the end steps once;
    // a second call (a late tick, a double click) does nothing. The first step stops the
    // clock and every QTimer that is a child of the window.
    void end_exercise();

    // The common controls.
    QAction* help_action() const { return aide_; }
    QLabel* band() const { return band_; }
    AccentKeyboard* accent_keyboard() const { return keyboard_; }
    QAbstractButton* print_icon() const { return imp_; }
    QLabel* cover() const { return cache_; }
    ExerciseClock& clock() { return *clock_; }
    const ExerciseClock& clock() const { return *clock_; }
    // "duree" and its unit "s" (named "Etiquette3"); created for timed exercises.
    QLabel* time_label() const { return duree_; }
    QLabel* time_unit_label() const { return unit_; }

    // The band's top; on every resize it takes the window's height and its width + 24
    // twips.
    void set_band_top(int y);
    // A band of this height at the bottom of the window: sets its top and returns it.
    int place_band(int band_height);

    // A right or middle click on box shows "Texte protégé!" and clears its selection.
    void protect_text_box(QWidget* box);

    // Messages and modal dialogs of the exercise: the clock's ticks are held meanwhile.
    void inform(const QString& message);
    Answer ask(const Message& message);
    int exec_modal(QDialog& dialog);

    // Prints the sheet on a job named after the window's title; the print icon hides
    // after it (one sheet per run). False when the teacher cancelled or printing failed.
    bool print_sheet(const SheetLayout& layout, const SheetGap& gap);

Q_SIGNALS:
    // "Aide": whoever shows the exercises' help windows (modally) attaches here.
    void help_requested(const QString& help_window);
    // The tutor's verdict is due: exercise_speed and exercise_percent are set; whoever
    // shows the tutor window (modally) attaches here.
    void tutor_verdict_requested();
    // The end steps are over; the window is deleted from the event loop.
    void closed();

protected:
    // The end steps of the derived exercise. Each is called at most once per window.
    // Step 1: results_dirty and the score into the record, when the run produced a result.
    virtual void fold_results() { }
    // Step 2: whether the tutor's verdict is due (completed, and "tuteur" checked), and
    // setting exercise_speed and exercise_percent before it is shown.
    virtual bool tutor_verdict_due() { return false; }
    virtual void prepare_tutor_verdict() { }
    // Step 3: readability into slot 15 and exercises_done, where the exercise does so.
    virtual void fold_after_verdict() { }
    // Step 4: whether the main window's advice timer is enabled at the end.
    virtual bool enables_advice_timer() const { return true; }
    // Step 5: the window's own drawing cleared.
    virtual void clear_drawing() { }

    // Every tick of the clock below its limit (not under a modal window); the frame has
    // already shown the value in time_label().
    virtual void clock_ticked(std::int32_t /*elapsed_seconds*/) { }
    // The print icon was clicked.
    virtual void print_clicked() { }
    // After every resize, once the frame has placed its own controls: the exercise places
    // its own.
    virtual void place_controls() { }

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* add_button(const QString& caption, const QString& name);
    void show_help();
    void on_tick(std::int32_t elapsed_seconds);
    void set_keys_lock(bool locked);
    void run_end_steps();
    void show_tutor_verdict();
    void enable_advice_timer();
    void restore_main_window();
    void take_frame_menus();
    void give_back_frame_menus();
    void fit_to_area();
    void update_frame_title();
    QWidget* protected_box_of(QObject* watched) const;

    AppContext& ctx_;
    MainWindowHost& host_;
    Setup setup_;
    ExerciseLife life_;
    int text_size_ = 14;
    bool key_filter_installed_ = false;
    bool main_window_restored_ = false;
    bool end_announced_ = false;

    QAction* aide_ = nullptr;
    QLabel* band_ = nullptr;
    int band_top_ = 0;
    AccentKeyboard* keyboard_ = nullptr;
    QAbstractButton* imp_ = nullptr;
    QLabel* cache_ = nullptr;
    QLabel* end_line_ = nullptr;
    QPushButton* end_button_ = nullptr;
    QLabel* duree_ = nullptr;
    QLabel* unit_ = nullptr;
    ExerciseClock* clock_ = nullptr;

    QPointer<QMdiSubWindow> sub_window_;
    QPointer<QWidget> area_viewport_;
    QPointer<QMainWindow> frame_window_;
    QPointer<QWidget> main_widget_;
    QList<QPointer<QAction>> hidden_frame_menus_;
    QString saved_frame_title_;
    QList<QPointer<QWidget>> protected_boxes_;
};

} // namespace dorvel
