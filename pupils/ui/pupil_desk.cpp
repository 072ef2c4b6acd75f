/*
 * Connects the program state to the pupil functions. To save, open a list or choose a pupil, a
 * PupilSession is built from the state and passed to save_results, open_pupil_list or
 * choose_pupil, and the menus are then brought into line with the pupil's name. While a save
 * question or a pupil list is up, TimersPaused holds back two timers of the main window. An event
 * filter sends the closing of a guarded frame through the same save as the other commands.
 */
#include "pupils/ui/pupil_desk.h"

#include "core/ui/window_look.h"

#include "pupils/ui/changer_eleve.h"
#include "pupils/ui/eleves.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The timer is looked up by object name among the main widget's descendants. The result is null
// when there is no main widget or no such timer, so TimersPaused tests each pointer separately.
QTimer* main_timer(MainWindowHost& host, const QString& name)
{
    return host.main_widget() == nullptr ? nullptr : host.main_widget()->findChild<QTimer*>(name);
}

// The main window's timers wait while the pupil answers: a tick of the tutor must not
// open its advice on top of a question.
class TimersPaused {
public:
    // Members are initialised in the order they are declared, so both pointers are set before
    // isActive() is asked. The activity must also be recorded before the stops below, or the
    // destructor would find nothing to restart.
    explicit TimersPaused(MainWindowHost& host)
        : minuterie_(main_timer(host, u"Minuterie1"_s))
        , timer1_(main_timer(host, u"Timer1"_s))
        , minuterie_was_active_(minuterie_ != nullptr && minuterie_->isActive())
        , timer1_was_active_(timer1_ != nullptr && timer1_->isActive())
    {
        if (minuterie_ != nullptr)
            minuterie_->stop();
        if (timer1_ != nullptr)
            timer1_->stop();
    }
    // Runs on each way out of the scope, early returns included. Only a timer that was running at
    // the start is started again; one that was idle stays idle.
    ~TimersPaused()
    {
        if (!restore_)
            return;
        if (minuterie_ != nullptr && minuterie_was_active_)
            minuterie_->start();
        if (timer1_ != nullptr && timer1_was_active_)
            timer1_->start();
    }
    // A copy would restart the timers when it was destroyed, while the original was still meant to
    // hold them.
    TimersPaused(const TimersPaused&) = delete;
    TimersPaused& operator=(const TimersPaused&) = delete;

    // After a pupil list: the tutor runs unless the chosen pupil's instructions come
    // first, and the instructions' timer runs exactly then.
    void set_after_list(bool instructions_first)
    {
        // From here on the destructor leaves the timers alone; otherwise it would overwrite the
        // states set below with those found at the start.
        restore_ = false;
        if (minuterie_ != nullptr) {
            if (instructions_first)
                minuterie_->stop();
            else
                minuterie_->start();
        }
        if (timer1_ != nullptr) {
            if (instructions_first)
                timer1_->start();
            else
                timer1_->stop();
        }
    }

private:
    QTimer* minuterie_;
    QTimer* timer1_;
    bool minuterie_was_active_;
    bool timer1_was_active_;
    bool restore_ = true;
};

} // namespace

PupilSession pupil_session(ProgramState& s)
{
    // The values are matched by position, so their order must follow that of PupilSession, and the
    // inner braces that of FlagHolder.
    return PupilSession {s.program_dir, s.group_file, s.pupil_name, s.pupil, s.pupil_record_no,
        s.pupil_count, s.results_dirty, s.exercises_done, s.advice_suppressed,
        FlagHolder {s.held_flag, s.flag_file_no, s.flag_check_pending}, s.results_saving_protected,
        s.site_number, s.site_name, s.readability};
}

PupilTexts pupil_texts(const InterfaceStrings& strings)
{
    PupilTexts t;
    t.nouveau = strings[Str::nouveau];
    t.save_question = strings[Str::enregistrer_resultats_question];
    t.name_prompt = strings[Str::nom_de_l_eleve];
    t.name_taken = strings[Str::nom_deja_enregistre];
    t.pupil_code = strings[Str::code_eleve];
    t.code_wrong = strings[Str::code_incorrect_encore];
    t.tries = strings[Str::essais];
    t.saved = strings[Str::resultats_enregistres];
    t.password_wrong = strings[Str::mot_de_passe_incorrect];
    t.delete_question = strings[Str::supprimer_resultats_de];
    t.group_of = strings[Str::eleves_du_groupe];
    return t;
}

PupilDesk::PupilDesk(
    AppContext context, MainWindowHost& host, PasswordWindows passwords, QObject* parent)
    : QObject(parent)
    , ctx_(context)
    , host_(host)
    , passwords_(std::move(passwords))
    , texts_(pupil_texts(context.strings))
{
}

PupilDesk::~PupilDesk()
{
    // The note has no parent, so no other object deletes it. If it was never shown the pointer is
    // null and the delete does nothing.
    delete writing_note_;
}

PupilPrompts PupilDesk::prompts()
{
    // The last callback captures this desk, so the returned prompts must not be used after the
    // desk is destroyed.
    return PupilPrompts {ctx_.services.prompter, passwords_.typed_text,
        passwords_.teacher_password_ok, [this](bool shown) { show_writing_note(shown); }};
}

bool PupilDesk::save_if_dirty()
{
    // With nothing to save, the command goes on without a question and without touching the
    // timers.
    if (!ctx_.state.results_dirty)
        return true;
    // Lives until the function returns, so the timers also stay stopped during any prompt raised
    // by the save.
    const TimersPaused paused(host_);
    PupilSession session = pupil_session(ctx_.state);
    PupilPrompts p = prompts();
    const SaveOutcome outcome = save_results(session, texts_, p);
    show_pupil_in_menus();
    return command_may_go_on(outcome);
}

void PupilDesk::release_flag()
{
    // The pupil name and group file are read from the state at this moment, so the call must come
    // before either is changed to the next pupil or group.
    release_pupil_flag(
        FlagHolder {ctx_.state.held_flag, ctx_.state.flag_file_no, ctx_.state.flag_check_pending},
        ctx_.state.program_dir, ctx_.state.pupil_name, ctx_.state.group_file);
}

bool PupilDesk::open_list(PupilListWindow which)
{
    TimersPaused timers(host_);
    PupilSession session = pupil_session(ctx_.state);
    PupilPrompts p = prompts();
    const std::optional<QStringList> names = open_pupil_list(session, texts_, p);
    show_pupil_in_menus();
    // No list means that the window does not open. The destructor of timers then restarts
    // whichever timers were running before the call.
    if (!names)
        return false;
    if (ctx_.state.instructions_mode == 0)
        host_.set_tutor_on(true);

    if (which == PupilListWindow::eleves) {
        eleves window(*this, *names, host_.main_widget());
        window.exec();
    } else {
        changer_eleve window(*this, *names, host_.main_widget());
        window.exec();
    }
    // exec() has returned, so pupil_name is the one left by the window. In mode 1 with a named
    // pupil, Timer1 is started and Minuterie1 stopped; in mode 1 with "nouveau" still current, or
    // in any other mode, it is the reverse.
    timers.set_after_list(
        ctx_.state.instructions_mode == 1 && ctx_.state.pupil_name != texts_.nouveau);
    return true;
}

ChooseOutcome PupilDesk::choose(const QString& name)
{
    PupilSession session = pupil_session(ctx_.state);
    const ChooseOutcome outcome = choose_pupil(session, texts_, ctx_.services.prompter, name);
    // The menus are refreshed for each outcome, and the outcome is returned so that the list
    // window can decide whether to close.
    show_pupil_in_menus();
    return outcome;
}

QStringList PupilDesk::group_names()
{
    PupilSession session = pupil_session(ctx_.state);
    const QStringList names = GroupFile(group_file_path(session)).list_names();
    // The count is taken from the names just read, so it agrees with the list that the caller
    // shows.
    ctx_.state.pupil_count = names_counted(names);
    return names;
}

void PupilDesk::guard_closing(QWidget* frame)
{
    frame->installEventFilter(this);
}

bool PupilDesk::eventFilter(QObject* watched, QEvent* event)
{
    // The save is tested last, so events other than the closing of a widget do not raise the
    // question. When it fails, ignore() keeps the frame open and returning true stops the event
    // before the frame's own handler sees it. After a successful save the closing goes on as
    // usual.
    if (event->type() == QEvent::Close && watched->isWidgetType() && !save_if_dirty()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PupilDesk::show_pupil_in_menus()
{
    // Having no pupil is recognised by the name alone: it equals the "nouveau" text held in
    // texts_.
    const bool chosen = ctx_.state.pupil_name != texts_.nouveau;
    if (QAction* eleve = host_.menu_action(u"eleve"_s))
        eleve->setText(
            ctx_.strings[Str::eleve_deux_points] + literal_caption(ctx_.state.pupil_name));
    if (QAction* progression = host_.menu_action(u"progression"_s))
        progression->setEnabled(chosen);
}

void PupilDesk::show_writing_note(bool shown)
{
    if (!shown) {
        if (writing_note_ != nullptr)
            writing_note_->hide();
        return;
    }
    // The label is built at the first need and then kept; later calls only move it and show it
    // again.
    if (writing_note_ == nullptr) {
        writing_note_ = new QLabel(u"mise à jour des fichiers..."_s);
        writing_note_->setObjectName(u"mise_a_jour"_s);
        writing_note_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        writing_note_->setStyleSheet(
            u"QLabel { color: red; background: white; border: 1px solid black; padding: 8px; }"_s);
        QFont font = writing_note_->font();
        font.setPointSize(12);
        writing_note_->setFont(font);
        writing_note_->adjustSize();
    }
    if (QWidget* main = host_.main_widget()) {
        const QRect r = main->window()->frameGeometry();
        // The note's top left corner is the frame's centre less the note's own centre. A frame at
        // (100, 100) of 800 by 600 has its centre at (499, 399); a note of 200 by 40 has its own
        // at (99, 19), so it goes to (400, 380).
        writing_note_->move(r.center() - writing_note_->rect().center());
    }
    writing_note_->show();
    // Draws the note at once instead of at the next turn of the event loop, so it can be seen
    // before the caller goes on with its work.
    writing_note_->repaint();
}

} // namespace dorvel
