/*
 * Drives the running program's windows through Qt's event loop and checks the pupil's group
 * instructions, the timed exercise advice, the tutor's verdict and the help window of each
 * exercise. Most tests put files in a temporary program directory, call start(), change the shared
 * state directly and then trigger a menu item or let a timer tick. Modal windows block their
 * caller, so the code that will answer one is registered before the step that opens it. The
 * verdict tests mostly build their window on a bare context instead of a started program. Figures
 * written to the state, such as speed and percentage, come back as efficiency, labels or launch
 * signals.
 */
#include "shell/ui/aide_windows.h"
#include "shell/ui/consignes.h"
#include "shell/ui/features.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/tuteur.h"

#include "core/ui/program_icon.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "testsupport/modal.h"
#include "testsupport/started_program.h"
#include "testsupport/window_test.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Gives expectations a std::string in UTF-8, which compares directly with the plain literals and
// prints readably when a test fails.
std::string text(const QString& s)
{
    return s.toStdString();
}

const QString a_text
    = u"Le petit chat dort sur le mur du jardin. Il rêve d'une souris grise.\r\n"_s;

// The program started on a temporary program directory with a text loaded.
class Program : public test::StartedProgram {
public:
    // The text is written in the constructor because start() is called later, inside each test,
    // after that test has added its own files.
    Program() { dir.write_text(u"intro.txt"_s, a_text); }

    // What the table cases below change in the started program.
    using StartedProgram::main;
    using StartedProgram::state;
    using StartedProgram::strings;

    // Looks the timer up by object name among the main window's descendants; the result is null
    // when no timer has that name.
    QTimer* timer(const QString& name) const { return main().findChild<QTimer*>(name); }
    // Searches the frame afresh at each call, so null means that no instructions window exists,
    // which the tests use to detect its deletion.
    consignes* instructions_window() const { return frame()->findChild<consignes*>(); }

    // Replaces the pupil in the live state with a fresh record named Paul. The counts fill the
    // slots from the first one on, and slots not given keep the values of the new record, so {}
    // describes a pupil who has done nothing yet. More counts than slots would throw from at().
    void choose_pupil(
        std::initializer_list<int> counts, std::int32_t speed = 0, std::int32_t comprehension = 0)
    {
        state().pupil = new_pupil_record(u"Paul"_s);
        std::size_t i = 0;
        for (const int c : counts)
            state().pupil.counts.at(i++) = static_cast<std::int16_t>(c);
        state().pupil.speed = speed;
        state().pupil.comprehension = comprehension;
        // The name is held in the state as well as in the record. The advice depends on this one:
        // the "no_pupil" case sets it back to the default name and expects no window.
        state().pupil_name = u"Paul"_s;
    }
};

// Splits a label so that a test can join its lines with '|' and check the whole text, line breaks
// included, in one expectation.
QStringList lines_of(const QLabel* label)
{
    return label->text().split(u'\n');
}

// --- The group's instructions ---

using Instructions = Program;

TEST_F(Instructions, TheInstructionsTimerShowsTheGroupsInstructionsOnce)
{
    // With this file present the instructions open by themselves from Timer1; the tests that do
    // without it open them from the menu.
    dir.write(u"consigne.dat"_s, " 1 \r\n");
    // No group is chosen in this test, and the instructions are then read from inconnue.cns.
    dir.write_text(u"inconnue.cns"_s, u"Lisez le texte deux fois.\r\nÉcrivez proprement.\r\n"_s);
    start();
    ASSERT_TRUE(timer(u"Timer1"_s)->isActive());
    // The window comes from a timer tick, so the event loop has to run until it appears; 3000 ms
    // is only the upper limit.
    ASSERT_TRUE(QTest::qWaitFor([this]() { return instructions_window() != nullptr; }, 3000));

    consignes* w = instructions_window();
    EXPECT_EQ(text(w->windowTitle()), "Consignes");
    EXPECT_TRUE(state().instructions_open);
    // The timer has to be stopped once the window is open, or its next tick would ask for the
    // instructions again.
    EXPECT_FALSE(timer(u"Timer1"_s)->isActive());
    EXPECT_TRUE(item(u"file"_s)->isEnabled());
    EXPECT_FALSE(item(u"tuteur"_s)->isChecked());
    EXPECT_EQ(text(lines_of(w->findChild<QLabel*>(u"Label1"_s)).join(u'|')),
        "Bonjour , nouveau|Voici les consignes de ton groupe!");
    EXPECT_EQ(text(w->findChild<QPlainTextEdit*>(u"Text1"_s)->toPlainText()),
        "Lisez le texte deux fois.\nÉcrivez proprement.\n");
    EXPECT_EQ(text(w->findChild<QPushButton*>(u"Command1"_s)->text()), "fermer");
    // The consignes widget is the content of an MDI subwindow; maximising and the close box belong
    // to that parent, not to the widget.
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());

    // Later ticks do nothing more.
    QTest::qWait(1400);
    EXPECT_EQ(intro->frame()->findChildren<consignes*>().size(), 1);

    // The state flag drops during the click itself, but the widget is destroyed later from the
    // event loop, hence the wait for the lookup to return null.
    QTest::mouseClick(w->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    EXPECT_FALSE(state().instructions_open);
    EXPECT_TRUE(QTest::qWaitFor([this]() { return instructions_window() == nullptr; }, 2000));
}

TEST_F(Instructions, TheMenuShowsThePupilsGroupAndSilencesTheTutor)
{
    dir.write(u"cm1.lec"_s, QByteArray());
    // The instructions file shares the base name of the group file: group cm1.lec reads cm1.cns.
    dir.write_text(u"cm1.cns"_s, u"Première ligne.\r\nDeuxième ligne.\r\n"_s);
    start();
    choose_pupil({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    state().group_file = u"cm1.lec"_s;
    // Checked first, so that the unchecked item found below is known to result from opening the
    // instructions.
    ASSERT_TRUE(item(u"tuteur"_s)->isChecked());
    // Triggering a disabled action does nothing, so the item must be enabled before trigger().
    item(u"menu_consigne"_s)->setEnabled(true); // instructions are off at start
    item(u"menu_consigne"_s)->trigger();

    consignes* w = instructions_window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(item(u"tuteur"_s)->isChecked());
    EXPECT_EQ(text(lines_of(w->findChild<QLabel*>(u"Label1"_s)).join(u'|')),
        "Bonjour , Paul|Voici les consignes de ton groupe!");
    EXPECT_EQ(text(w->findChild<QPlainTextEdit*>(u"Text1"_s)->toPlainText()),
        "Première ligne.\nDeuxième ligne.\n");

    // A second request brings the same window forward.
    item(u"menu_consigne"_s)->trigger();
    EXPECT_EQ(intro->frame()->findChildren<consignes*>().size(), 1);

    // Closed from its frame's close box, it no longer silences the tutor.
    qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
    EXPECT_FALSE(state().instructions_open);
}

// The instructions window stays maximised: no button to minimise or restore it (a restored
// window hid behind the text and could not be closed), only its close box. Every window
// shows the program's icon, not Qt's logo.
TEST_F(Instructions, TheWindowStaysMaximisedAndEveryWindowShowsTheProgramsIcon)
{
    start();
    item(u"menu_consigne"_s)->setEnabled(true);
    item(u"menu_consigne"_s)->trigger();
    consignes* w = instructions_window();
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(sub->isMaximized());

    // The two lambdas have different types, so both are wrapped in std::function to share one
    // list. Each one tries to leave the maximised state, and the window may come back to it a
    // little later, through the event loop. The pointer check then proves that it is still the
    // same window and not a new one.
    for (const auto& leave : {std::function<void()>([sub]() { sub->showNormal(); }),
             std::function<void()>([sub]() { sub->showMinimized(); })}) {
        leave();
        EXPECT_TRUE(QTest::qWaitFor([sub]() { return sub->isMaximized(); }, 2000));
        EXPECT_EQ(instructions_window(), w);
    }

    // QIcon has no equality operator, so icons are compared as images rendered at the same size.
    const QImage program = program_icon().pixmap(32).toImage();
    // Two null images compare equal, so without this check a missing icon everywhere would pass
    // the comparisons below.
    ASSERT_FALSE(program.isNull());
    for (QWidget* window : std::initializer_list<QWidget*> {frame(), sub, &main()}) {
        SCOPED_TRACE(text(window->objectName()));
        EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), program);
    }

    qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
    EXPECT_EQ(state().instructions_open, 0);
}

// No .cns file is written here. The window still opens, with a different second line in its label
// and an empty text box.
TEST_F(Instructions, AGroupWithoutInstructionsIsToldSo)
{
    start();
    item(u"menu_consigne"_s)->setEnabled(true);
    item(u"menu_consigne"_s)->trigger();
    consignes* w = instructions_window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(lines_of(w->findChild<QLabel*>(u"Label1"_s)).join(u'|')),
        "Bonjour , nouveau|Il n'y a pas de consignes pour ton groupe!");
    EXPECT_TRUE(w->findChild<QPlainTextEdit*>(u"Text1"_s)->toPlainText().isEmpty());
}

TEST_F(Instructions, KeysAreSwallowedAndARightClickSaysTheTextIsProtected)
{
    dir.write_text(u"inconnue.cns"_s, u"Ne rien changer.\r\n"_s);
    start();
    item(u"menu_consigne"_s)->setEnabled(true);
    item(u"menu_consigne"_s)->trigger();
    consignes* w = instructions_window();
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QPlainTextEdit*>(u"Text1"_s);

    // Even a box made writable gets no key.
    box->setReadOnly(false);
    box->setFocus();
    // The box is writable and focused at this point, so an unchanged text shows that the keys are
    // stopped before the editor handles them, not that read-only mode refused them.
    QTest::keyClicks(box, u"zz"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(text(box->toPlainText()), "Ne rien changer.\n");

    // The space bar does not press "fermer".
    auto* fermer = w->findChild<QPushButton*>(u"Command1"_s);
    fermer->setFocus();
    // Space normally clicks a focused QPushButton when the key is released. keyClick sends both
    // press and release, so a key let through would start closing the window.
    QTest::keyClick(fermer, Qt::Key_Space);
    EXPECT_EQ(instructions_window(), w);

    // In a scroll area the viewport receives the mouse events, so the click is sent there and not
    // to the box itself.
    QTest::mouseClick(box->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(text(prompter.last_text()), "Texte protégé!");
}

// --- The advice and the tutor's timer ---

struct AdviceCondition {
    const char* name;
    std::function<void(Program&)> spoil;
};

// GoogleTest finds this overload through the type's namespace and prints the case by name instead
// of as raw bytes.
void PrintTo(const AdviceCondition& c, std::ostream* os)
{
    *os << c.name;
}

class AdviceConditions : public Program, public ::testing::WithParamInterface<AdviceCondition> { };

// Counts every modal window that shows during ms and closes it.
int modal_windows_during(int ms)
{
    int opened = 0;
    QTimer guard;
    // The advice runs its own event loop inside the wait, and this timer keeps firing there, which
    // is what lets it close the window and give control back. A window that stays open for less
    // than 20 ms can be missed, and one that ignores close() would be counted again at the next
    // poll.
    guard.setInterval(20);
    QObject::connect(&guard, &QTimer::timeout, [&opened]() {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ++opened;
            w->close();
        }
    });
    guard.start();
    QTest::qWait(ms);
    return opened;
}

TEST_P(AdviceConditions, TheTutorsTimerOffersAdviceOnlyWhenEveryConditionHolds)
{
    start();
    choose_pupil({});
    // Applied after choose_pupil, which would otherwise overwrite the pupil name set by the
    // "no_pupil" case.
    GetParam().spoil(*this);
    QSignalSpy launches(&main(), &Feuille1::exercise_launch_requested);
    const bool expected = std::string(GetParam().name) == "all_hold";
    EXPECT_EQ(modal_windows_during(800) > 0, expected);
    // Holds for "all_hold" too: there the window does open, but closing it is not an acceptance.
    EXPECT_EQ(launches.count(), 0);
}

// Each case after the first breaks exactly one condition, so a failure points at the check that
// was lost.
INSTANTIATE_TEST_SUITE_P(Tutor, AdviceConditions,
    ::testing::Values(AdviceCondition {"all_hold", [](Program&) {}},
        AdviceCondition {
            "no_pupil", [](Program& p) { p.state().pupil_name = p.strings[Str::nouveau]; }},
        AdviceCondition {
            "instructions_open", [](Program& p) { p.state().instructions_open = true; }},
        AdviceCondition {"tutor_unchecked",
            [](Program& p) { p.main().menu_action(u"tuteur"_s)->setChecked(false); }},
        AdviceCondition {
            "advice_suppressed", [](Program& p) { p.state().advice_suppressed = true; }},
        AdviceCondition {"text_hidden", [](Program& p) { p.main().text_box()->hide(); }}),
    test::CaseName());

using Advice = Program;

// Waits for the advice window and acts on it.
void on_advice(std::function<void(QDialog*)> act)
{
    test::on_next_modal([act](QWidget* w) {
        EXPECT_EQ(text(w->objectName()), "conseil");
        act(qobject_cast<QDialog*>(w));
    });
}

// Fails with the button's name when it is missing. The assertion leaves only this helper, so the
// calling test goes on; it also needs the void return type.
void click(QWidget* window, const QString& name)
{
    auto* b = window->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << text(name);
    b->click();
}

// least_done_slot counts from 1. shown is the exercise title expected in the advice window, and
// launched is the number carried by the signal, which differs from the slot above twelve.
struct LaunchCase {
    const char* name;
    int least_done_slot;
    const char* shown;
    int launched;
};

void PrintTo(const LaunchCase& c, std::ostream* os)
{
    *os << c.name;
}

class AdviceLaunches : public Program, public ::testing::WithParamInterface<LaunchCase> { };

TEST_P(AdviceLaunches, OuiLaunchesTheAdvisedExerciseTwoFurtherOnAboveTwelve)
{
    start();
    std::initializer_list<int> counts = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    choose_pupil(counts, 25000, 80);
    // Slots count from 1 and the array from 0. For slot 13, index 12 drops to 1 while the other
    // thirteen counts stay at 2, which makes it the single least done exercise.
    state().pupil.counts.at(static_cast<std::size_t>(GetParam().least_done_slot - 1)) = 1;
    QSignalSpy launches(&main(), &Feuille1::exercise_launch_requested);
    QString shown;
    // The title is copied before the click, as the labels must be read while the window is still
    // open.
    on_advice([&shown](QDialog* w) {
        shown = w->findChild<QLabel*>(u"Etiquette3"_s)->text();
        click(w, u"Commande1"_s);
    });
    // Running the event loop here lets the timer tick, the advice open and the handler answer it;
    // the launch signal ends the wait.
    ASSERT_TRUE(launches.wait(3000));
    EXPECT_EQ(text(shown), GetParam().shown);
    EXPECT_EQ(launches.at(0).at(0).toInt(), GetParam().launched);
    // The state keeps the slot, not the launched number: for slot 13 this is 13 while the signal
    // carries 15.
    EXPECT_EQ(state().advised_exercise, GetParam().least_done_slot);
    EXPECT_FALSE(timer(u"Minuterie1"_s)->isActive());
    EXPECT_EQ(state().pupil.efficiency, 107);
    QTest::qWait(700);
    EXPECT_EQ(launches.count(), 1) << "the advice is offered once";
}

// Slots 12 and 13 lie on either side of the shift: 12 launches 12, while 13 launches 15 and 14
// launches 16.
INSTANTIATE_TEST_SUITE_P(Tutor, AdviceLaunches,
    ::testing::Values(LaunchCase {"slot_2", 2, "Reconstitution", 2},
        LaunchCase {"slot_12", 12, "Mémory (images)", 12},
        LaunchCase {"slot_13", 13, "Texte mélangé", 15},
        LaunchCase {"slot_14", 14, "Texte à corriger", 16}),
    test::CaseName());

TEST_F(Advice, TheWindowShowsTheGreetingTheTallyAndTheSpeed)
{
    start();
    // With speed and comprehension both at 0 there are no figures to report, so the ma_vit label
    // is expected to be empty.
    choose_pupil({}, 0, 0);
    QStringList seen;
    on_advice([&seen](QDialog* w) {
        for (const QString& name :
            {u"Etiquette1"_s, u"Etiquette2"_s, u"Etiquette3"_s, u"liste_exercises"_s, u"ma_vit"_s})
            seen.append(w->findChild<QLabel*>(name)->text());
        click(w, u"Command1"_s);
    });
    // The timer stops once the advice has been answered, so its stopping marks the end of the
    // exchange.
    ASSERT_TRUE(QTest::qWaitFor([this]() { return !timer(u"Minuterie1"_s)->isActive(); }, 3000));
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(text(seen[0]), "Bonjour  Paul !");
    EXPECT_EQ(text(seen[1]), "C'est ton premier entraînement.  Tu pourrais faire l'exercice");
    EXPECT_EQ(text(seen[2]), "Closure");
    EXPECT_TRUE(seen[3].startsWith(u"Tu as fait les exercices suivants:\n  0 X Closure\n"_s))
        << text(seen[3]);
    EXPECT_TRUE(seen[4].isEmpty());

    // After an exercise, with figures.
    choose_pupil({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 25000, 80);
    // Makes the advice greet a pupil who has just finished an exercise: "Paul !" takes the place
    // of "Bonjour  Paul !".
    state().results_dirty = true;
    seen.clear();
    on_advice([&seen](QDialog* w) {
        seen.append(w->findChild<QLabel*>(u"Etiquette1"_s)->text());
        seen.append(w->findChild<QLabel*>(u"ma_vit"_s)->text());
        click(w, u"Command1"_s);
    });
    // The first answer stopped the timer, so without this restart no second advice would come.
    timer(u"Minuterie1"_s)->start();
    ASSERT_TRUE(QTest::qWaitFor([&seen]() { return seen.size() == 2; }, 3000));
    EXPECT_EQ(text(seen[0]), "Paul !");
    EXPECT_EQ(text(seen[1]),
        "Tu lis à une vitesse de  25000 mots/heure et tes réponses sont justes à  80% . Ton "
        "efficacité est de  107");
}

TEST_F(Advice, NonAndClosingLaunchNothingAndStopTheTimer)
{
    start();
    QSignalSpy launches(&main(), &Feuille1::exercise_launch_requested);
    // Both ways of refusing run in the same program. The pupil and the timer are set up again each
    // time because the previous answer stopped the timer.
    for (const bool by_escape : {false, true}) {
        choose_pupil({});
        timer(u"Minuterie1"_s)->start();
        on_advice([by_escape](QDialog* w) {
            if (by_escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                click(w, u"Command1"_s);
        });
        ASSERT_TRUE(
            QTest::qWaitFor([this]() { return !timer(u"Minuterie1"_s)->isActive(); }, 3000));
        // Leaves time for a launch queued behind the closing window to show up before the checks.
        QTest::qWait(50);
        EXPECT_EQ(state().advised_exercise, 0);
        // Refusing one piece of advice leaves the tutor on; only the SSCommand1 button, tested
        // below, sets this flag and unchecks the menu item.
        EXPECT_FALSE(state().advice_suppressed);
        EXPECT_TRUE(item(u"tuteur"_s)->isChecked());
    }
    EXPECT_EQ(launches.count(), 0);
}

TEST_F(Advice, TheSleepingOwlTurnsTheTutorOff)
{
    start();
    choose_pupil({});
    QSignalSpy launches(&main(), &Feuille1::exercise_launch_requested);
    on_advice([](QDialog* w) { click(w, u"SSCommand1"_s); });
    ASSERT_TRUE(QTest::qWaitFor([this]() { return state().advice_suppressed; }, 3000));
    QTest::qWait(50);
    EXPECT_FALSE(item(u"tuteur"_s)->isChecked());
    EXPECT_FALSE(timer(u"Minuterie1"_s)->isActive());
    EXPECT_EQ(state().advised_exercise, 0);
    EXPECT_EQ(launches.count(), 0);
}

TEST_F(Advice, APupilWhoDidEverythingAHundredTimesGetsNoWindow)
{
    start();
    // With all fourteen counts at 100 there is nothing left to advise: no window opens, and the
    // timer stops instead of trying again at each tick.
    choose_pupil({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    QSignalSpy launches(&main(), &Feuille1::exercise_launch_requested);
    EXPECT_EQ(modal_windows_during(800), 0);
    EXPECT_FALSE(timer(u"Minuterie1"_s)->isActive());
    EXPECT_EQ(launches.count(), 0);
}

TEST_F(Advice, NoAdviceOpensOverAnotherModalWindow)
{
    start();
    choose_pupil({});
    // Shows that the tutor is really ticking; with a stopped timer the absence of advice below
    // would prove nothing.
    ASSERT_TRUE(timer(u"Minuterie1"_s)->isActive());
    QSignalSpy launches(&main(), &Feuille1::exercise_launch_requested);

    // A message stays open for several of the tutor's ticks.
    QMessageBox message(
        QMessageBox::Information, QString(), u"Un message"_s, QMessageBox::Ok, &main());
    QStringList opened_over_it;
    QTimer watch;
    watch.setInterval(20);
    // Polls inside the message's own event loop. Any other active modal window is noted by name
    // and closed, so that a failure is reported instead of blocking exec().
    QObject::connect(&watch, &QTimer::timeout, [&message, &opened_over_it]() {
        QWidget* w = QApplication::activeModalWidget();
        if (w != nullptr && w != &message) {
            opened_over_it.append(w->objectName());
            w->close();
        }
    });
    watch.start();
    // The tutor's timer pauses while the message closes, so that a tick landing between the
    // close and the end of exec() is not taken for a tick under the open message.
    QTimer* tutor = timer(u"Minuterie1"_s);
    // Scheduled beforehand because exec() does not return until the message is accepted. With the
    // message as context object, the call is dropped if the message is destroyed first.
    QTimer::singleShot(1000, &message, [&message, tutor]() {
        tutor->stop();
        message.accept();
    });
    message.exec();
    // Left running, this poll could close the advice expected below before modal_windows_during()
    // had counted it.
    watch.stop();
    // Joining the names makes a failure print which windows opened.
    EXPECT_EQ(text(opened_over_it.join(u' ')), "");
    EXPECT_EQ(launches.count(), 0);

    // Once it is closed, the advice comes at the next tick.
    tutor->start();
    EXPECT_EQ(modal_windows_during(800), 1);
}

// --- The tutor's verdict ---

class Verdict : public test::WindowTest<> {
protected:
    void SetUp() override { test::clear_quit_request(); }
    // Tests isHidden() and not isVisible(), because a picture in a window not yet shown is never
    // visible, even when it is the one chosen.
    static bool shown(const tuteur& w, int n)
    {
        return !w.findChild<QLabel*>(u"Dessin"_s + QString::number(n))->isHidden();
    }
};

TEST_F(Verdict, AGoodReadingGetsPraiseAndTheJumpingOwl)
{
    state.pupil_name = u"  Paul  "_s;
    state.exercise_speed = 40000;
    state.exercise_percent = 80;
    tuteur w(ctx);
    // Building the window is enough to cap the speed in the shared state, from 40000 to 30000, and
    // to compute the efficiency. The name is trimmed for the greeting as well.
    EXPECT_EQ(state.exercise_speed, 30000);
    EXPECT_EQ(state.tutor_efficiency, 129);
    EXPECT_EQ(text(w.findChild<QLabel*>(u"Etiquette1"_s)->text()), "Paul !");
    EXPECT_EQ(text(w.findChild<QLabel*>(u"Etiquette2"_s)->text()), "Bravo! Tu lis vite et bien! ");

    w.show();
    EXPECT_TRUE(shown(w, 3));
    // The pictures alternate 3, 4, 3 over two ticks. Each wait is one interval plus a 100 ms
    // margin, so that a single tick falls within it; two ticks in one wait would bring back the
    // same picture and fail the first check.
    for (int tick = 0; tick < 2; ++tick) {
        const bool third = shown(w, 3);
        QTest::qWait(tuteur::animation_interval_ms + 100);
        EXPECT_NE(shown(w, 3), third);
        EXPECT_NE(shown(w, 3), shown(w, 4));
        EXPECT_FALSE(shown(w, 1) || shown(w, 2));
    }
}

TEST_F(Verdict, AWeakReadingGetsAdviceAndTheWinkingOwl)
{
    state.pupil_name = u"Léa"_s;
    state.exercise_speed = 10000;
    state.exercise_percent = 50;
    tuteur w(ctx);
    EXPECT_EQ(state.tutor_efficiency, 26);
    // At 10000 and 50% the efficiency is 26 and the advice text appears with pictures 1 and 2,
    // where 129 gives the praise with pictures 3 and 4.
    EXPECT_EQ(text(w.findChild<QLabel*>(u"Etiquette2"_s)->text()),
        "Fais régulièrement l'exercice des Mots éclairs, pour améliorer tes résultats.");
    w.show();
    EXPECT_TRUE(shown(w, 1));
    QTest::qWait(tuteur::animation_interval_ms + 100);
    EXPECT_TRUE(shown(w, 2));
    EXPECT_FALSE(shown(w, 1) || shown(w, 3) || shown(w, 4));
}

TEST_F(Verdict, OkClosesTheModalVerdict)
{
    state.exercise_speed = 25000;
    state.exercise_percent = 80;
    bool seen = false;
    // Registered first, since show_tutor_verdict() returns only after its window has been closed.
    test::on_next_modal([&seen](QWidget* w) {
        seen = w->objectName() == u"tuteur"_s;
        click(w, u"Command1"_s);
    });
    show_tutor_verdict(ctx, nullptr);
    EXPECT_TRUE(seen);
    EXPECT_EQ(state.tutor_efficiency, 107);
}

// An exercise that ends at once, completed, in tutor mode.
class QuickExercise : public ExerciseFrame {
public:
    QuickExercise(AppContext& context, MainWindowHost& host)
        : ExerciseFrame(context, host, setup())
    {
    }

private:
    // Static because it supplies an argument to the base constructor, at a time when no part of
    // this object has been built.
    static Setup setup()
    {
        Setup s;
        s.exercise = 1;
        s.window_name = u"essai"_s;
        s.help_window = u"closure_aide"_s;
        return s;
    }
    bool tutor_verdict_due() override { return true; }
    // Puts the figures in the shared state, where the verdict window reads them when it is built.
    // 25000 and 80 give the efficiency of 107 checked in the test.
    void prepare_tutor_verdict() override
    {
        state().exercise_speed = 25000;
        state().exercise_percent = 80;
    }
};

TEST_F(Advice, AnExerciseWindowShowsTheVerdictAtItsEndAndItsInstructionsFromItsMenu)
{
    start();
    AppContext ctx = context();
    auto* exercise = new QuickExercise(ctx, main());
    exercise->open_in_frame();

    QString help;
    test::on_next_modal([&help](QWidget* w) {
        help = w->objectName();
        click(w, u"Command1"_s);
    });
    // Returns only once the handler has closed the help window, so the name can be checked
    // straight away. The window opened is the one named by help_window in the setup.
    exercise->help_action()->trigger();
    EXPECT_EQ(text(help), "closure_aide");

    QString verdict;
    // A handler serves one modal window, so the verdict needs its own, in place before
    // end_exercise() opens it.
    test::on_next_modal([&verdict](QWidget* w) {
        verdict = w->findChild<QLabel*>(u"Etiquette2"_s)->text();
        click(w, u"Command1"_s);
    });
    exercise->start_exercise();
    exercise->end_exercise();
    EXPECT_EQ(text(verdict), "Bravo! Tu lis vite et bien! ");
    EXPECT_EQ(state().tutor_efficiency, 107);
    // Gives events still pending after the exercise's end a turn while ctx and the program still
    // exist.
    QTest::qWait(20);
}

// --- The exercises' instruction windows ---

struct AideCase {
    const char* window;
    Str first;
    std::optional<Str> second;
};

void PrintTo(const AideCase& c, std::ostream* os)
{
    *os << c.window;
}

class AideWindows : public Program, public ::testing::WithParamInterface<AideCase> { };

TEST_P(AideWindows, TheLauncherShowsEachWindowWithItsTexts)
{
    start();
    const AideCase& c = GetParam();
    QStringList seen;
    bool had_second = false;
    test::on_next_modal([&](QWidget* w) {
        seen.append(w->objectName());
        seen.append(w->findChild<QLabel*>(u"Label1"_s)->text());
        if (auto* second = w->findChild<QLabel*>(u"Label2"_s)) {
            had_second = true;
            seen.append(second->text());
        }
        EXPECT_FALSE(w->windowTitle().isEmpty());
        click(w, u"Command1"_s);
    });
    // The registry is reached through the Features object that the main window owns, so the test
    // uses the windows registered by the started program.
    ExerciseRegistry& registry = main().findChild<Features*>()->registry();
    AppContext ctx = context();
    registry.show_instructions(ctx, main(), QString::fromLatin1(c.window));
    // The lines below index the list, so the test stops here if no window was seen.
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(text(seen[0]), c.window);
    EXPECT_EQ(text(seen[1]), text(strings[c.first]));
    // Works both ways: a missing second label fails, and so does an unexpected one.
    EXPECT_EQ(had_second, c.second.has_value());
    // The expectation above does not stop the test, so the size is checked again before the third
    // entry is read.
    if (c.second && seen.size() > 2) {
        EXPECT_EQ(text(seen[2]), text(strings[*c.second]));
    }
}

INSTANTIATE_TEST_SUITE_P(Tutor, AideWindows,
    ::testing::Values(AideCase {"closure_aide", Str::consigne_closure, std::nullopt},
        AideCase {"recons_aide", Str::consigne_reconstitution, Str::consigne_reconstitution_joker},
        AideCase {"outils_aide", Str::consigne_mots_outils, std::nullopt},
        AideCase {"flash_aide", Str::consigne_mots_eclairs, Str::consigne_mots_eclairs_duree},
        AideCase {"phrmel_aide", Str::consigne_phrase_melangee, std::nullopt},
        AideCase {"phrinc_aide", Str::consigne_phrase_incomplete, std::nullopt},
        AideCase {"phresp_aide", Str::consigne_phrase_sans_espaces, std::nullopt},
        AideCase {"vit_aide", Str::consigne_lecture_rapide, std::nullopt},
        AideCase {"motid_aide", Str::consigne_mots_identiques, std::nullopt},
        AideCase {"intr_aide", Str::consigne_intrus, std::nullopt},
        AideCase {"ordalph_aide", Str::consigne_ordre_alphabetique, std::nullopt},
        AideCase {"mem_aide", Str::consigne_memory, std::nullopt},
        AideCase {"texte_mel_aide", Str::consigne_texte_melange, std::nullopt},
        AideCase {"erreur_aide", Str::consigne_texte_a_corriger, std::nullopt}),
    [](const ::testing::TestParamInfo<AideCase>& c) { return std::string(c.param.window); });

TEST_F(Program, TheExercisesPlayedWithTheKeyboardSaySoInTheirInstructions)
{
    start();
    ExerciseRegistry& registry = main().findChild<Features*>()->registry();
    AppContext ctx = context();
    // closure_aide and recons_aide must carry a "clavier" label, while vit_aide must not have one.
    // The keys named in the text are checked only where the label is expected.
    for (const auto& [window, keys] : {std::pair {"closure_aide", true},
             std::pair {"recons_aide", true}, std::pair {"vit_aide", false}}) {
        QString said;
        bool has_keys = false;
        test::on_next_modal([&](QWidget* w) {
            if (auto* clavier = w->findChild<QLabel*>(u"clavier"_s)) {
                has_keys = true;
                said = clavier->text();
            }
            click(w, u"Command1"_s);
        });
        registry.show_instructions(ctx, main(), QString::fromLatin1(window));
        EXPECT_EQ(has_keys, keys) << window;
        if (keys) {
            EXPECT_TRUE(said.startsWith(u"Au clavier"_s)) << window;
            EXPECT_TRUE(said.contains(u"Entrée"_s) && said.contains(u"Échap"_s)) << window;
        }
    }
}

TEST_F(Instructions, EscapeClosesTheInstructionsTabReadsThem)
{
    dir.write_text(u"inconnue.cns"_s, u"Lire le texte.\r\n"_s);
    start();
    item(u"menu_consigne"_s)->setEnabled(true);
    item(u"menu_consigne"_s)->trigger();
    consignes* w = instructions_window();
    ASSERT_NE(w, nullptr);
    // Keyboard focus is only given within the active window, and focusWidget() would not be
    // reliable without this.
    QApplication::setActiveWindow(frame());
    auto* box = w->findChild<QPlainTextEdit*>(u"Text1"_s);
    box->setFocus();
    // An editable QPlainTextEdit may insert a tab character; here Tab must move the focus on to
    // the button, so that the window can be left by keyboard.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<QPushButton*>(u"Command1"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Deferred deletions wait for the event loop, which does not run between these lines.
    // Delivering them by hand, with null for all receivers, destroys the closed window before the
    // lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(instructions_window(), nullptr);
    EXPECT_EQ(state().instructions_open, 0);
}

TEST_F(Program, AnUnknownInstructionWindowShowsNothing)
{
    start();
    AppContext ctx = context();
    // No handler is registered for a modal window, so the call must come back by itself: an
    // unknown name is ignored and leaves nothing open.
    main().findChild<Features*>()->registry().show_instructions(ctx, main(), u"inconnu_aide"_s);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace dorvel
