#pragma once
// Feuille1: the main text window, the frame's first child. Shows the current text (or a
// picture while there is none), carries the menus of the program on the frame's menu
// bar, and runs the two timers of the group's instructions and of the tutor.

#include "core/app_context.h"
#include "core/interface_strings.h"
#include "core/ui/main_window_host.h"
#include "platform/ui/wait_cursor.h"
#include "shell/startup.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

class QAction;
class QMenu;
class QPlainTextEdit;
class QTimer;

namespace dorvel {

class MDI1;

class Feuille1 : public QWidget, public MainWindowHost {
    Q_OBJECT

public:
    // 9510 x 6480 twips.
    static constexpr int window_width = 634;
    static constexpr int window_height = 432;
    static constexpr int instructions_interval_ms = 600;
    static constexpr int tutor_interval_ms = 500;

    // Builds the window and its menus (on the frame's menu bar) and places it in the frame.
    Feuille1(AppContext context, MDI1& frame);
    ~Feuille1() override;

    // The load of the window: captions, random seed, state of the group and the pupil,
    // timers, then the start text.
    void load(const StartText& start);

    // After the load: with instructions on, their timer runs and the Texte menu waits for
    // them; otherwise the tutor's timer alone, and no instructions item.
    void apply_instructions_mode();

    // Makes state.text_content the displayed text through the pipeline and, when it has
    // a sentence, shows it with the strip and the menus of a loaded text. A refused text
    // leaves the previous one shown and the menus as they were. True when accepted.
    bool load_text() override;

    // The displayed text as the pipeline made it (CR LF kept); the text box shows it
    // with plain line breaks. Kept here because a text box gives back its text with
    // no-break spaces turned into spaces.
    const QString& display_text() const override { return display_text_; }
    void set_display_text(const QString& text) override;

    // While true (the text is displayed, not edited), every key at window level is
    // dropped, so typing only reaches the focused control of an open dialog.
    bool swallows_keys() const { return swallow_keys_; }
    void set_swallow_keys(bool swallow) override { swallow_keys_ = swallow; }

    bool background_shown() const { return background_shown_; }
    void set_background_shown(bool shown) override;

    QPlainTextEdit* text_box() const { return text_box_; }

    // What the other subsystems' windows see of the main window.
    QWidget* main_widget() override { return this; }
    QMainWindow* frame_window() override;
    QMdiArea* mdi_area() override;
    QAction* menu_action(const QString& name) override;
    QPlainTextEdit* text_box() override { return text_box_; }
    void show_strip(bool shown) override;
    bool strip_shown() const override;
    void set_main_title(const QString& title) override { setWindowTitle(title); }
    void set_frame_caption(const QString& caption) override;

    // The instructions timer, stopped by the instructions window when it opens.
    QTimer* instructions_timer() const { return timer1_; }

Q_SIGNALS:
    // "Quitter": the pupil is saved and released; the program ends.
    void program_ending();

    // What the windows that plug in later answer; until then nothing does. The advice
    // window is modal: when it returns, advised_exercise names the exercise to start.
    void instructions_window_requested();
    void advice_window_requested();
    void exercise_launch_requested(int exercise);
    // The pupil-list and group-list icons of the picture strip.
    void pupil_list_requested();
    void group_list_requested();
    void pupil_save_requested();
    void pupil_flag_release_requested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A menu of the frame's menu bar (parent null) or a submenu.
    QMenu* add_menu(QMenu* parent, const QString& name, Str caption);
    QAction* add_item(QMenu* menu, const QString& name, Str caption);
    void build_menus();
    void set_captions();
    void enable_text_menus();
    void disable_teacher_menus();

    void on_instructions_tick();
    void on_tutor_tick();
    void on_tutor_clicked(bool checked);
    void on_quit();
    void on_frame_closing();
    void on_about();

    // Hooks for the windows that plug in later: each only sends its request.
    void open_instructions_window();
    void open_advice_window();
    void launch_exercise(int exercise);
    void save_pupil();
    void remove_pupil_flag();

    AppContext ctx_;
    ArrowPrompter prompter_;
    MDI1& frame_;
    QString display_text_;
    bool swallow_keys_ = true;
    bool background_shown_ = true;
    bool in_tutor_tick_ = false;

    QPlainTextEdit* text_box_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* minuterie1_ = nullptr;

    // Every action and menu with the interface text of its caption.
    QList<std::pair<QAction*, Str>> captions_;

    QAction* file_ = nullptr;
    QAction* nouveau_ = nullptr;
    QAction* open_ = nullptr;
    QAction* modifier_ = nullptr;
    QAction* enregistrer_ = nullptr;
    QAction* imprimer_ = nullptr;
    QAction* quitter_ = nullptr;
    QAction* bib_ = nullptr;
    QAction* edition_ = nullptr;
    QAction* exo_ = nullptr;
    QAction* eleve_ = nullptr;
    QAction* progression_ = nullptr;
    QAction* groupe_ = nullptr;
    QAction* infos_ = nullptr;
    QAction* menu_consigne_ = nullptr;
    QAction* tuteur_ = nullptr;
    QAction* imp_exo_ = nullptr;
    QAction* nom_texte_ = nullptr;
    QAction* dico_ = nullptr;
    QAction* about_ = nullptr;
};

} // namespace dorvel
