/*
 * Connects menu actions, the main window's signals and the picture strip to the windows of the
 * subsystems. Menu actions are looked up by object name, so Feuille1 must have built its menus
 * before this object is constructed. Starts from the menu, the strip, the results rows and the
 * tutor's advice end in one launcher, which finds the exercise windows through the shared
 * registry. An exercise window is connected later, when its sub window is activated. The
 * connections carry ctx_, and with it the program state the windows work on.
 */
#include "shell/ui/features.h"

#include "core/ui/window_look.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/ui/text_exercises.h"
#include "games/ui/word_games.h"
#include "pupils/ui/group_desk.h"
#include "pupils/ui/pupil_desk.h"
#include "pupils/ui/resultats.h"
#include "pupils/ui/w_progression.h"
#include "shell/startup.h"
#include "shell/ui/affichage.h"
#include "shell/ui/aide_windows.h"
#include "shell/ui/conseil.h"
#include "shell/ui/consignes.h"
#include "shell/ui/display_size.h"
#include "shell/ui/exercise_launcher.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/help_window.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/motpasse.h"
#include "shell/ui/mp.h"
#include "shell/ui/options.h"
#include "shell/ui/picture_strip.h"
#include "shell/ui/read_aloud_item.h"
#include "shell/ui/tuteur.h"
#include "shell/ui/voix.h"
#include "shell/voice_settings.h"
#include "text/text_display.h"
#include "text/ui/text_menus.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

// Being a child of the main window, this object and the desks it owns are deleted by the base
// destructors of Feuille1, after the body of ~Feuille1 has run. The release request sent from that
// body therefore still finds the pupil desk.
Features::Features(AppContext context, Feuille1& main_window, MDI1& frame)
    : QObject(&main_window)
    , ctx_(context)
    , main_window_(main_window)
    , frame_(frame)
{
    // Two orders matter here. attach_pupils comes before attach_teacher_desk, which dereferences
    // pupils_. The last three steps each take "pref" as the point to insert before, so their order
    // is the order of the items in the "?" menu: "Affichage" comes before "Voix" because it is
    // inserted first. The launcher can be attached before the exercises because it keeps a
    // reference to the registry, not a copy.
    attach_tutor();
    attach_launcher();
    attach_exercises();
    attach_results();
    attach_text_document();
    attach_pupils();
    attach_teacher_desk();
    attach_display_size();
    attach_reading_display();
    attach_read_aloud();
}

void Features::attach_reading_display()
{
    // "infos" is not in the main window's caption list, so menu_action finds it by its search of
    // the frame's children. Without that menu there is nowhere to put the item and nothing is
    // added.
    QAction* infos = main_window_.menu_action(u"infos"_s);
    if (infos == nullptr || infos->menu() == nullptr)
        return;
    auto* item = new QAction(u"Affichage"_s, infos->menu());
    // The item is a child of the menu, and so a descendant of the frame: with this name
    // menu_action can find it although it has no entry in the caption list.
    item->setObjectName(u"affichage"_s);
    // If "pref" were not found, insertAction would receive null and append the item at the end of
    // the menu.
    infos->menu()->insertAction(main_window_.menu_action(u"pref"_s), item);
    connect(item, &QAction::triggered, this, [this]() {
        if (!choose_reading_display(ctx_, &frame_))
            return;
        // The text being read takes the new font at once.
        if (QPlainTextEdit* box = main_window_.text_box())
            box->setFont(arial(display_font_size(ctx_.state.text_content)));
    });
}

void Features::attach_read_aloud()
{
    // The same speaker serves the settings, the reading item and the "Voix" window. The lambda
    // below captures it by reference, so it must live as long as this object.
    Speaker& speaker = speaker_or_silent(ctx_.services.speaker);
    // The station's voice is applied and the reading item created before the "?" menu is looked
    // up, so an early return below loses only the "Voix" item.
    apply_voice_settings(ctx_.state, speaker, read_voice_settings(ctx_.state.station_dir));
    new ReadAloudItem(main_window_, speaker, this);

    QAction* infos = main_window_.menu_action(u"infos"_s);
    if (infos == nullptr || infos->menu() == nullptr)
        return;
    auto* voix = new QAction(u"Voix"_s, infos->menu());
    voix->setObjectName(u"voix"_s);
    // After the display size, before "Préférences".
    infos->menu()->insertAction(main_window_.menu_action(u"pref"_s), voix);
    // The window receives a function that asks for the password, not an answer, so the password is
    // asked for when the window calls it. exec() returns once the window is closed, and the window
    // is then destroyed with the lambda's scope.
    connect(voix, &QAction::triggered, this, [this, &speaker]() {
        VoiceWindow window(
            ctx_, speaker, [this]() { return ask_teacher_password(ctx_, &main_window_); },
            &main_window_);
        window.exec();
    });
}

void Features::attach_display_size()
{
    QAction* infos = main_window_.menu_action(u"infos"_s);
    if (infos == nullptr || infos->menu() == nullptr)
        return;
    new DisplaySizeMenu(ctx_, *infos->menu(), main_window_.menu_action(u"pref"_s), frame_,
        QSize(MDI1::frame_width, MDI1::frame_height), this);
}

void Features::attach_text_document()
{
    new TextMenus(ctx_, main_window_, this);
}

void Features::attach_tutor()
{
    // Timer1's tick and the "Affichage des consignes" item open the group's instructions;
    // opening them stops Timer1 and gives the Texte menu back, so the tick acts once.
    connect(&main_window_, &Feuille1::instructions_window_requested, this,
        [this]() { show_instructions(ctx_, main_window_); });
    // On Timer1's route, Feuille1 unticks the tutor before sending its request. This route does
    // not go through that tick, so it turns the tutor off itself before showing the instructions.
    if (QAction* item = main_window_.menu_action(u"menu_consigne"_s)) {
        connect(item, &QAction::triggered, this, [this]() {
            main_window_.set_tutor_on(false);
            show_instructions(ctx_, main_window_);
        });
    }

    // Minuterie1's tick: the advice, modal; Feuille1 then launches what it advised.
    connect(&main_window_, &Feuille1::advice_window_requested, this,
        [this]() { show_advice(ctx_, main_window_); });

    // The registry is given a function with no captures: context and host come from the caller at
    // each start, and the main widget is what the instructions window is shown over.
    registry_.set_instructions(
        [](AppContext& context, MainWindowHost& host, const QString& window_name) {
            show_exercise_instructions(context, host.main_widget(), window_name);
        });

    // Every exercise window asks for its tutor's verdict and its instruction window.
    connect(frame_.area(), &QMdiArea::subWindowActivated, this, &Features::connect_exercise_window);

    // This item and show_exercise_help hand over the same help_, so both know of the same help
    // window. As a QPointer it becomes null by itself when that window is deleted.
    if (QAction* aide = main_window_.menu_action(u"aide"_s))
        connect(aide, &QAction::triggered, this, [this]() { show_help(ctx_, &frame_, help_); });
}

// Runs at each activation, so one exercise window passes here many times. Qt::UniqueConnection
// keeps a single connection per signal: after three activations, one request still opens one
// verdict, not three. It works with member functions but not with lambdas, which is why the two
// handlers are methods.
void Features::connect_exercise_window(QMdiSubWindow* sub_window)
{
    // The area signals null when no sub window is active, and a sub window may hold something
    // other than an exercise. qobject_cast gives null in both cases.
    auto* exercise
        = qobject_cast<ExerciseFrame*>(sub_window != nullptr ? sub_window->widget() : nullptr);
    if (exercise == nullptr)
        return;
    connect(exercise, &ExerciseFrame::tutor_verdict_requested, this,
        &Features::show_exercise_verdict, Qt::UniqueConnection);
    connect(exercise, &ExerciseFrame::help_requested, this, &Features::show_exercise_help,
        Qt::UniqueConnection);
}

// sender() is set only while a signal is calling this slot, and names the exercise that asked, so
// the verdict is shown over that window. Called directly, the method falls back to the main
// window.
void Features::show_exercise_verdict()
{
    auto* exercise = qobject_cast<QWidget*>(sender());
    show_tutor_verdict(ctx_, exercise != nullptr ? exercise : &main_window_);
}

void Features::show_exercise_help(const QString& window_name)
{
    // A game without an instruction window of its own (the quiz) opens the help document,
    // as the main window's "Aide" does.
    if (find_aide(window_name) == nullptr) {
        show_help(ctx_, &frame_, help_);
        return;
    }
    // As for the verdict, the asking exercise is the parent; instructions shown at a menu start go
    // over the main window instead.
    auto* exercise = qobject_cast<QWidget*>(sender());
    show_exercise_instructions(ctx_, exercise != nullptr ? exercise : &main_window_, window_name);
}

// The results window does not know the launcher; it gets a function taking an exercise number. For
// exercise 3 the path is callback, exercise_launch_requested(3), then launch_exercise(3), so a row
// meets the same refusals as the strip.
void Features::attach_results()
{
    QAction* resul = main_window_.menu_action(u"resul"_s);
    if (resul == nullptr)
        return;
    connect(resul, &QAction::triggered, this, [this]() {
        // A row's exercise starts as from the strip, through the launcher.
        show_results(ctx_, main_window_,
            [this](int exercise) { Q_EMIT main_window_.exercise_launch_requested(exercise); });
    });
}

// The group desk reaches this through the function it receives in attach_teacher_desk. The
// averages are recomputed inside the shared state, so nothing is returned.
void Features::group_changed()
{
    update_group_averages(ctx_.state);
}

void Features::attach_exercises()
{
    registry_.add(text_exercises());
    registry_.add(word_games());
}

void Features::attach_launcher()
{
    // The launcher is owned by this object and reads registry_ by reference, so exercises added
    // after this point are known to it.
    auto* launcher = new ExerciseLauncher(ctx_, main_window_, registry_, this);
    launcher->attach_menu();
    connect(&main_window_, &Feuille1::exercise_launch_requested, launcher,
        &ExerciseLauncher::launch_exercise);

    PictureStrip* strip = frame_.strip();
    strip->set_tooltip_switch(main_window_.tooltips_switch());
    // Gives null for an unknown name and also for a plain item: "recons" yields its submenu,
    // "closure" yields null because its action carries no menu. The strip has to accept both.
    strip->set_menu_finder([this](const QString& name) -> QMenu* {
        QAction* action = main_window_.menu_action(name);
        return action == nullptr ? nullptr : action->menu();
    });
    strip->hide_bubble_on_moves_over(&main_window_);
    // A text box receives its mouse moves on its viewport, so watching the box itself would miss
    // those made over the text.
    strip->hide_bubble_on_moves_over(main_window_.text_box()->viewport());
    connect(strip, &PictureStrip::exercise_chosen, launcher, &ExerciseLauncher::launch_exercise);
    // The pupil and group choosers answer these when they exist.
    connect(
        strip, &PictureStrip::pupil_list_requested, &main_window_, &Feuille1::pupil_list_requested);
    connect(
        strip, &PictureStrip::group_list_requested, &main_window_, &Feuille1::group_list_requested);
}

void Features::attach_pupils()
{
    // Both entries are functions that ask when called. The second builds a new motpasse window for
    // each question, with the caption chosen by the caller.
    PasswordWindows passwords {[this]() { return ask_teacher_password(ctx_, &main_window_); },
        [this](const QString& caption) {
            motpasse window(ctx_, &main_window_);
            return window.ask(caption);
        }};
    // pupils_ is null until this line. pupils() and attach_teacher_desk dereference it without a
    // check, so neither may be used earlier.
    pupils_ = new PupilDesk(ctx_, main_window_, std::move(passwords), this);

    if (QAction* changer = main_window_.menu_action(u"changer"_s)) {
        connect(changer, &QAction::triggered, pupils_,
            [this]() { pupils_->open_list(PupilListWindow::changer_eleve); });
    }
    // The strip's pupil icon arrives here through the main window's signal. It opens the same list
    // as the "changer" item, but in the eleves mode instead of changer_eleve.
    connect(&main_window_, &Feuille1::pupil_list_requested, pupils_,
        [this]() { pupils_->open_list(PupilListWindow::eleves); });

    // Quitting saves first (Feuille1 goes on only when the results are no longer dirty),
    // then lets the pupil go; so does unloading Feuille1.
    connect(&main_window_, &Feuille1::pupil_save_requested, pupils_, &PupilDesk::save_if_dirty);
    connect(
        &main_window_, &Feuille1::pupil_flag_release_requested, pupils_, &PupilDesk::release_flag);
    pupils_->guard_closing(&frame_);

    if (QAction* passwrd = main_window_.menu_action(u"passwrd"_s)) {
        connect(passwrd, &QAction::triggered, this, [this]() {
            mp window(ctx_, &main_window_);
            window.exec();
        });
    }
}

void Features::attach_teacher_desk()
{
    if (QAction* pref = main_window_.menu_action(u"pref"_s))
        connect(
            pref, &QAction::triggered, this, [this]() { show_preferences(ctx_, main_window_); });

    // The group desk works with the pupil desk made in attach_pupils, and receives two functions:
    // one to report a change of group, one to ask for the teacher password.
    auto* groups = new GroupDesk(
        ctx_, main_window_, *pupils_, [this]() { group_changed(); },
        [this]() { return ask_teacher_password(ctx_, &main_window_); }, this);
    connect(&main_window_, &Feuille1::group_list_requested, groups, &GroupDesk::open_classes);
    if (QAction* changer_c = main_window_.menu_action(u"changer_c"_s))
        connect(changer_c, &QAction::triggered, groups, &GroupDesk::open_changer_classe);
    if (QAction* creer_g = main_window_.menu_action(u"creer_g"_s))
        connect(creer_g, &QAction::triggered, groups, &GroupDesk::open_creer_groupe);
    if (QAction* resul_gr = main_window_.menu_action(u"resul_gr"_s))
        connect(resul_gr, &QAction::triggered, groups, &GroupDesk::export_group);
    if (QAction* res_groupe = main_window_.menu_action(u"res_groupe"_s))
        connect(res_groupe, &QAction::triggered, groups, &GroupDesk::show_group_results);
    if (QAction* progression = main_window_.menu_action(u"progression"_s))
        connect(progression, &QAction::triggered, this,
            [this]() { show_progression(ctx_, main_window_); });
}

} // namespace dorvel
