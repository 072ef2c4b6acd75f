// The exercise frame driven through a tiny exercise of its own: one covered word to type
// back, "Commencer", "Mot suivant" and "Fin". It proves that an exercise needs only its
// rules and drawing: the frame opens it over the main window, locks the keys until the
// start, times it, holds its time limit under modal windows, runs the end steps once and
// in order, gives the screen back and deletes the window.

#include "exercises/frame/answer_check.h"
#include "exercises/frame/ui/exercise_frame.h"

#include "testsupport/modal.h"
#include "testsupport/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Comparing std::string values makes a failed check print the text itself.
std::string str(const QString& s)
{
    return s.toStdString();
}

// The whole of an exercise built on the frame: its controls, its rule (the word at index
// 2 is to be typed back) and its part of the end steps.
class DemoExercise final : public ExerciseFrame {
public:
    // setup() is static because it runs before the base class exists. The log is kept by
    // reference: it belongs to the fixture, which still reads it after the window is deleted.
    DemoExercise(AppContext& context, MainWindowHost& host, QStringList& log)
        : ExerciseFrame(context, host, setup())
        , log_(log)
    {
        texte_ = new QPlainTextEdit(host.display_text(), this);
        texte_->setObjectName(u"Texte1"_s);
        texte_->setReadOnly(true);
        texte_->setGeometry(6, 6, 500, 200);
        // A right click on the box now gives the "Texte protégé!" message and drops the selection.
        // Read-only alone would still let the pupil select and copy the text.
        protect_text_box(texte_);

        reponse_ = new QLineEdit(this);
        reponse_->setObjectName(u"reponse"_s);
        reponse_->setGeometry(6, 220, 200, 24);

        // The band starts at 300; the buttons, the time labels and the print icon are placed at
        // 303 or 306 so that they lie on it.
        set_band_top(300);
        auto* commencer = button(u"commencer"_s, Str::commencer, 20);
        auto* suivant = button(u"Commande2"_s, Str::mot_suivant, 140);
        auto* fin = button(u"commande1"_s, Str::fin, 260);
        connect(commencer, &QPushButton::clicked, this, [this]() { start_exercise(); });
        connect(suivant, &QPushButton::clicked, this, &DemoExercise::answer);
        connect(fin, &QPushButton::clicked, this, &DemoExercise::end_exercise);
        time_label()->setGeometry(390, 306, 50, 28);
        time_unit_label()->setGeometry(444, 306, 20, 28);
        print_icon()->move(480, 303);
    }

private:
    static Setup setup()
    {
        Setup s;
        s.exercise = 1;
        s.window_name = u"demo"_s;
        s.title = Str::closure;
        s.help_window = u"closure_aide"_s;
        s.band_name = u"Etiquette2"_s;
        s.accent_keyboard = true;
        s.timed = true;
        // In seconds. The tests advance the clock by 901 to be just past it.
        s.time_limit = 900;
        return s;
    }

    // The tests find each button by this object name, so renaming one here breaks their clicks.
    QPushButton* button(const QString& name, Str caption, int x)
    {
        auto* b = new QPushButton(text(caption), this);
        b->setObjectName(name);
        b->setGeometry(x, 306, 110, 28);
        return b;
    }

    // Token 2 is "chat" in the text the fixture loads, the space after "Le" being token 1. The
    // check itself adds the point to the score in the state.
    void answer()
    {
        // The key lock does not stop the mouse, so a click on "Mot suivant" can arrive before the
        // start and must not count.
        if (!started())
            return;
        check_typed_answer(reponse_->text(), 2, state());
        // Set after a wrong answer too: the tutor's verdict needs an attempt, not a point.
        answered_ = true;
        reponse_->clear();
    }

    // The first of the exercise's own end steps. With no point scored there is nothing new to
    // save, so the results are not marked as changed.
    void fold_results() override
    {
        log_.append(u"fold_results"_s);
        if (state().exercise_score > 0)
            state().results_dirty = true;
    }
    // The verdict needs at least one answer as well as the checked "tuteur" entry, so an exercise
    // ended before its start gets none. The null test has to come before isChecked().
    bool tutor_verdict_due() override
    {
        QAction* tuteur = host().menu_action(u"tuteur"_s);
        return answered_ && tuteur != nullptr && tuteur->isChecked();
    }
    // Runs only when a verdict is due, after the score is folded and before the request is sent,
    // so that whoever receives the request finds these values in place.
    void prepare_tutor_verdict() override
    {
        log_.append(u"prepare_tutor_verdict"_s);
        state().exercise_speed = 10800;
        // One right answer gives 10.
        state().exercise_percent = static_cast<std::int16_t>(state().exercise_score * 10);
    }
    // Called at every end, with or without a tutor, so an exercise ended before "Commencer" is
    // counted as done too.
    void fold_after_verdict() override
    {
        log_.append(u"fold_after_verdict"_s);
        ++state().exercises_done;
    }
    void clear_drawing() override { log_.append(u"clear_drawing"_s); }
    // A tick past the limit ends the exercise without coming here, so the log has no "tick" entry
    // for it.
    void clock_ticked(std::int32_t elapsed) override
    {
        log_.append(u"tick "_s + QString::number(elapsed));
    }
    // The gap is as wide as its word: "chat" gives four underscores. The other tokens return
    // nothing and are printed as they are.
    void print_clicked() override
    {
        print_sheet({text(Str::trouve_mots_manquants), 0}, [this](qsizetype i) {
            return i == 2 ? std::optional<QString>(gap_of_width(state().tokens.at(i).size()))
                          : std::nullopt;
        });
    }

    QStringList& log_;
    QPlainTextEdit* texte_ = nullptr;
    QLineEdit* reponse_ = nullptr;
    bool answered_ = false;
};

// A message box that is modal while it is up: the test plays what happens meanwhile.
class ModalPrompter final : public Prompter {
public:
    // Played from inside ask(), while the frame is still waiting for the answer. Left empty, the
    // message is answered at once.
    std::function<void()> while_open;
    QStringList texts;

    // No window is shown here, so a tick held during a message cannot be explained by a Qt modal
    // dialog being open.
    Answer ask(const Message& message) override
    {
        texts.append(message.text);
        if (while_open)
            while_open();
        return Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> open_file(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> save_file(const FileRequest&) override { return std::nullopt; }
};

class ExerciseFrameWindow : public test::ExerciseWindowTest<DemoExercise, ModalPrompter> {
protected:
    // The factory captures this before log is constructed, so it must not be called until the
    // fixture is complete; the tests do it through open().
    ExerciseFrameWindow()
        : ExerciseWindowTest([this](AppContext& context, MainWindowHost& main) {
            auto* w = new DemoExercise(context, main, log);
            // A separate call after new: by then the object is a whole DemoExercise and its
            // overrides can be reached, which is not so inside the base constructor.
            w->open_in_frame();
            return w;
        })
    {
        // "chat" has to stay at token 2, the index DemoExercise asks for and prints as a gap. The
        // second line gives the printed sheet its second paragraph.
        load(u"Le chat dort sur le mur.\r\nIl rêve."_s);
    }

    int count(const QString& entry) const { return static_cast<int>(log.count(entry)); }

    QStringList log;
};

// The reference run: what opening changes on the screen, one right answer, one tick within the
// limit, then "Fin" and the same things given back.
TEST_F(ExerciseFrameWindow, ARunFromStartToEndFoldsOnceAndGivesTheScreenBack)
{
    DemoExercise* w = open();
    QMdiSubWindow* sub = host.mdi_area()->activeSubWindow();
    ASSERT_EQ(sub->widget(), w);
    EXPECT_EQ(sub->geometry(), host.mdi_area()->viewport()->rect());
    EXPECT_TRUE(sub->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(str(w->windowTitle()), "Closure: conte.txt");
    EXPECT_EQ(str(host.frame().windowTitle()), "DORVEL 32 bits  - [Closure: conte.txt]");
    EXPECT_EQ(w->text_size(), 14);
    // Checks only that opening gave the random source a seed other than 0, not which one.
    EXPECT_EQ(random.last_seed() != 0, true);

    // The frame's menus give way to "Aide".
    EXPECT_FALSE(host.menu_action(u"file"_s)->isVisible());
    EXPECT_FALSE(host.menu_action(u"exo"_s)->isVisible());
    ASSERT_NE(w->help_action(), nullptr);
    EXPECT_EQ(str(w->help_action()->text()), "Aide");
    EXPECT_TRUE(host.frame().menuBar()->actions().contains(w->help_action()));

    click(u"commencer"_s);
    EXPECT_TRUE(w->started());
    EXPECT_TRUE(child<AccentKeyboard>(u"SSPanel1"_s)->isVisibleTo(w));
    EXPECT_EQ(str(w->time_label()->text()), "0");
    type_into(child(u"reponse"_s), u"chat"_s);
    click(u"Commande2"_s);
    EXPECT_EQ(state.exercise_score, 1);

    // The clock is moved by hand and the tick called directly, so the test does not wait for real
    // seconds.
    clock.advance(3);
    w->clock().tick();
    EXPECT_EQ(str(w->time_label()->text()), "3");

    // Connected before the click, because closed is emitted while the click is being handled.
    QSignalSpy closed(w, &ExerciseFrame::closed);
    click(u"commande1"_s);
    EXPECT_EQ(closed.count(), 1);
    // The "tuteur" entry is not checked in this run, so no "prepare_tutor_verdict" stands between
    // the two folds.
    EXPECT_EQ(log,
        (QStringList {
            u"tick 3"_s, u"fold_results"_s, u"fold_after_verdict"_s, u"clear_drawing"_s}));
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(state.exercises_done, 1);
    EXPECT_TRUE(host.text_box()->isVisibleTo(host.main_widget()));
    EXPECT_TRUE(host.strip_shown());
    EXPECT_TRUE(host.advice_timer()->isActive());
    EXPECT_TRUE(host.menu_action(u"file"_s)->isVisible());
    // w may still be used here: the window has ended but is not deleted until settle() below.
    EXPECT_FALSE(host.frame().menuBar()->actions().contains(w->help_action()));
    EXPECT_EQ(str(host.frame().windowTitle()), "DORVEL 32 bits  - [Dorvel: conte.txt]");

    // Deleted from the event loop, not from inside the button's handler.
    ASSERT_NE(window, nullptr);
    // Lets the pending deletion run. From here on w dangles, and only window, which turns null
    // with the deletion, may be looked at.
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(host.mdi_area()->subWindowList().size() == 1);
}

// The tutor is switched on, yet no word was answered, so no verdict is due: neither the request
// nor its preparation happens. The score is not above 0 either, which leaves the results unmarked.
TEST_F(ExerciseFrameWindow, FinBeforeCommencerRunsTheEndStepsWithoutTheTutor)
{
    host.menu_action(u"tuteur"_s)->setChecked(true);
    QSignalSpy tutor(open(), &ExerciseFrame::tutor_verdict_requested);
    click(u"commande1"_s);
    EXPECT_EQ(tutor.count(), 0);
    EXPECT_EQ(log, (QStringList {u"fold_results"_s, u"fold_after_verdict"_s, u"clear_drawing"_s}));
    EXPECT_FALSE(state.results_dirty);
    settle();
    EXPECT_EQ(window, nullptr);
}

TEST_F(ExerciseFrameWindow, KeysAreLockedUntilTheStart)
{
    open();
    auto* reponse = child<QLineEdit>(u"reponse"_s);
    reponse->setFocus();
    // The same word is typed again after the start and then arrives, which shows that the lock
    // held it and not a fault in how the test types.
    type_into(reponse, u"chaîne"_s);
    QTest::keyClick(reponse, Qt::Key_Backspace);
    EXPECT_EQ(str(reponse->text()), "");
    EXPECT_TRUE(window->keys_locked());
    // Nor can a key press a button before the start.
    auto* commencer = child<QPushButton>(u"commencer"_s);
    // Space presses a focused button in Qt, so an unfiltered key would start the exercise.
    QTest::keyClick(commencer, Qt::Key_Space);
    EXPECT_FALSE(window->started());
    // Only the exercise window's keys are held.
    QLineEdit outside;
    type_into(&outside, u"ok"_s);
    EXPECT_EQ(str(outside.text()), "ok");

    click(u"commencer"_s);
    type_into(reponse, u"chaîne"_s);
    EXPECT_EQ(str(reponse->text()), "chaîne");
}

TEST_F(ExerciseFrameWindow, AccentKeysTypeIntoTheFocusedAnswerBox)
{
    open();
    auto* keyboard = child<AccentKeyboard>(u"SSPanel1"_s);
    EXPECT_FALSE(keyboard->isVisibleTo(window));
    QStringList letters;
    // Key 1 is "ê" and key 7 is "û", the two pressed below.
    for (int i = 0; i < 8; ++i)
        letters.append(keyboard->key(i)->text());
    EXPECT_EQ(letters.join(u' '), u"â ê ë î ï ô ö û"_s);
    EXPECT_EQ(keyboard->key(3)->objectName(), u"clavier3"_s);
    // A key that took the focus would take it away from the answer box, and the letter would no
    // longer have a focused box to go to.
    EXPECT_EQ(keyboard->key(0)->focusPolicy(), Qt::NoFocus);

    click(u"commencer"_s);
    auto* reponse = child<QLineEdit>(u"reponse"_s);
    reponse->setFocus();
    type_into(reponse, u"for"_s);
    QSignalSpy clicked(keyboard, &AccentKeyboard::key_clicked);
    keyboard->key(1)->click();
    keyboard->key(1)->click();
    // The second letter lands after the first: each press inserts at the cursor and leaves it
    // behind the new letter.
    EXPECT_EQ(str(reponse->text()), "forêê");
    EXPECT_EQ(reponse->cursorPosition(), reponse->text().size());
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).toString(), u"ê"_s);

    // With an answer box named, the letter goes there and the box takes the focus.
    auto* other = new QLineEdit(window);
    // The named box wins over the focused one: "reponse" had the focus until now, yet its text
    // stays as it was.
    keyboard->set_answer_box(other);
    keyboard->key(7)->click();
    EXPECT_EQ(str(other->text()), "û");
    EXPECT_EQ(str(reponse->text()), "forêê");
}

TEST_F(ExerciseFrameWindow, FinAndATimeLimitTickTogetherEndOnce)
{
    DemoExercise* w = open();
    click(u"commencer"_s);
    QSignalSpy closed(w, &ExerciseFrame::closed);

    // The tick at 901 seconds ends the exercise by itself; "Fin" right after does nothing.
    clock.advance(901);
    // 901 is over the limit of 900, so this tick runs the end steps through to closed.
    w->clock().tick();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w->clock().running());
    // The button still exists because the deletion is pending. Its click and the tick after it
    // must both find the end already begun.
    click(u"commande1"_s);
    w->clock().tick();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(count(u"fold_results"_s), 1);
    EXPECT_EQ(count(u"fold_after_verdict"_s), 1);
    settle();
    EXPECT_EQ(window, nullptr);
}

TEST_F(ExerciseFrameWindow, ATickAfterFinDoesNothing)
{
    DemoExercise* w = open();
    click(u"commencer"_s);
    // Already past the limit when "Fin" is clicked, so the late tick has a reason of its own to
    // end the exercise and must still do nothing.
    clock.advance(2000);
    click(u"commande1"_s);
    w->clock().tick();
    EXPECT_EQ(count(u"fold_results"_s), 1);
    EXPECT_EQ(log.filter(u"tick"_s), QStringList {});
    // Every timer of the window was stopped first.
    EXPECT_FALSE(w->clock().timer()->isActive());
}

// If the end steps ran while the dialog is up, the code that opened it would resume in an exercise
// already closed.
TEST_F(ExerciseFrameWindow, ALimitTickUnderAModalDialogIsHeldUntilItCloses)
{
    DemoExercise* w = open();
    click(u"commencer"_s);
    QDialog dialog;
    bool held_while_open = false;
    // Registered first because exec_modal() does not return until the dialog is closed; the
    // function plays its part from inside that call.
    test::on_next_modal([&](QWidget* modal) {
        clock.advance(905);
        w->clock().tick();
        // Read while the dialog is still open: the tick is kept, the exercise is running and
        // nothing has been logged.
        held_while_open = w->clock().tick_held() && w->started() && log.isEmpty();
        static_cast<QDialog*>(modal)->accept();
    });
    w->exec_modal(dialog);
    EXPECT_TRUE(held_while_open);
    // Still running when the caller of the dialog resumes.
    EXPECT_TRUE(w->started());
    settle();
    EXPECT_EQ(count(u"fold_results"_s), 1);
    EXPECT_EQ(window, nullptr);
}

TEST_F(ExerciseFrameWindow, ATickUnderAnyModalWindowOfTheProgramIsHeldToo)
{
    DemoExercise* w = open();
    click(u"commencer"_s);
    // A dialog the frame does not know about (another window's).
    QDialog dialog;
    test::on_next_modal([&](QWidget* modal) {
        clock.advance(4);
        w->clock().tick();
        EXPECT_TRUE(w->clock().tick_held());
        // A second tick while one is already held. The two become one delivery, and the time
        // counts from the moment of delivery: 1004 seconds, over the limit, so the log shows the
        // end steps and no "tick 4".
        clock.advance(1000);
        w->clock().tick();
        EXPECT_TRUE(w->started());
        static_cast<QDialog*>(modal)->accept();
    });
    dialog.exec();
    EXPECT_TRUE(w->started());
    // This dialog was not opened through exec_modal(), so the test waits, for up to 5 seconds,
    // until the held tick is delivered.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !log.isEmpty(); }, 5000));
    settle();
    // One tick delivered, at the time it is delivered: above the limit.
    EXPECT_EQ(log, (QStringList {u"fold_results"_s, u"fold_after_verdict"_s, u"clear_drawing"_s}));
    EXPECT_EQ(window, nullptr);
}

TEST_F(ExerciseFrameWindow, ATickUnderAMessageIsDeliveredAfterIt)
{
    DemoExercise* w = open();
    click(u"commencer"_s);
    prompter.while_open = [&]() {
        clock.advance(7);
        w->clock().tick();
    };
    // Leads to ask() in the prompter, which plays while_open before it answers.
    w->inform(u"Bravo!"_s);
    // The held tick is not delivered inside inform() but from the event loop, which settle() runs.
    // At 7 seconds it is within the limit and is logged as a plain tick.
    EXPECT_TRUE(log.isEmpty());
    settle();
    EXPECT_EQ(log, QStringList {u"tick 7"_s});
    EXPECT_EQ(str(w->time_label()->text()), "7");
}

// By the time of day the exercise would have lasted 1.4 - 86399.4 = -86398 seconds. The expected 2
// is the sum of the two advances, so setting the time of day must not touch the elapsed time.
TEST_F(ExerciseFrameWindow, ElapsedTimeAcrossMidnightIsNeverNegative)
{
    clock.set_seconds(86399.4);
    DemoExercise* w = open();
    click(u"commencer"_s);
    clock.advance(1);
    clock.set_seconds(0.4); // the time of day starts again
    clock.advance(1);
    w->clock().tick();
    EXPECT_EQ(str(w->time_label()->text()), "2");
    EXPECT_EQ(w->clock().elapsed_seconds(), 2);
}

TEST_F(ExerciseFrameWindow, TheTutorsVerdictComesAfterTheScoreUnderTheCover)
{
    host.menu_action(u"tuteur"_s)->setChecked(true);
    DemoExercise* w = open();
    click(u"commencer"_s);
    type_into(child(u"reponse"_s), u"chat"_s);
    click(u"Commande2"_s);
    bool covered = false;
    // The handler runs inside the click on "Fin", between the preparation and the second fold, so
    // it sees the state and the screen exactly as the verdict finds them.
    QObject::connect(w, &ExerciseFrame::tutor_verdict_requested, w, [&]() {
        log.append(u"tutor"_s);
        covered = w->cover()->isVisible();
        EXPECT_EQ(state.exercise_percent, 10);
        EXPECT_EQ(state.exercise_speed, 10800);
        // The window is still there under the verdict; a tick meanwhile is ignored.
        EXPECT_FALSE(host.text_box()->isVisibleTo(host.main_widget()));
        // Far over the limit: if the end had not already begun, this tick would start the end
        // steps again in the middle of the first run.
        clock.advance(1000);
        w->clock().tick();
    });
    click(u"commande1"_s);
    EXPECT_TRUE(covered);
    EXPECT_EQ(log,
        (QStringList {u"fold_results"_s, u"prepare_tutor_verdict"_s, u"tutor"_s,
            u"fold_after_verdict"_s, u"clear_drawing"_s}));
    EXPECT_TRUE(host.advice_timer()->isActive());
}

// The name sent is the help_window given in setup(); the frame asks for the help and passes the
// name on.
TEST_F(ExerciseFrameWindow, AideAsksForTheExercisesHelpWindow)
{
    DemoExercise* w = open();
    QSignalSpy help(w, &ExerciseFrame::help_requested);
    w->help_action()->trigger();
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toString(), u"closure_aide"_s);
}

TEST_F(ExerciseFrameWindow, TheWindowCannotBeClosedButByItsEndButton)
{
    DemoExercise* w = open();
    // Asks the subwindow directly, going round "Fin". The window has to refuse and run no end
    // step, or the exercise would vanish with its score half handled.
    host.mdi_area()->activeSubWindow()->close();
    settle();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(count(u"fold_results"_s), 0);
}

TEST_F(ExerciseFrameWindow, TheBandFollowsTheWindowsSize)
{
    DemoExercise* w = open();
    host.frame().resize(800, 600);
    // The new size reaches the subwindow and the band through events, so they must be processed
    // before anything is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(host.mdi_area()->activeSubWindow()->geometry(), host.mdi_area()->viewport()->rect());
    const QLabel* band = w->band();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->objectName(), u"Etiquette2"_s);
    EXPECT_EQ(band->y(), 300);
    // As tall as the whole window although it starts at 300, so it runs past the bottom edge; on
    // the right it goes at least one pixel beyond.
    EXPECT_EQ(band->height(), w->height());
    EXPECT_GE(band->x() + band->width(), w->width() + 1);
}

TEST_F(ExerciseFrameWindow, ARightClickOnTheTextSaysItIsProtected)
{
    open();
    auto* texte = child<QPlainTextEdit>(u"Texte1"_s);
    // Without a selection to begin with, finding none after the click would prove nothing.
    texte->selectAll();
    ASSERT_TRUE(texte->textCursor().hasSelection());
    // A text edit receives its mouse events on the viewport, so a click sent to the widget itself
    // would miss.
    QTest::mouseClick(texte->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(prompter.texts, QStringList {u"Texte protégé!"_s});
    EXPECT_FALSE(texte->textCursor().hasSelection());
    // A left click adds no second message.
    QTest::mouseClick(texte->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(prompter.texts.size(), 1);
}

TEST_F(ExerciseFrameWindow, ThePrintIconComesWithTheStartAndPrintsOneSheet)
{
    // This entry is what brings the icon at the start; the next test leaves it alone and gets no
    // icon.
    host.menu_action(u"imp_exo"_s)->setChecked(true);
    DemoExercise* w = open();
    EXPECT_FALSE(w->print_icon()->isVisibleTo(w));
    click(u"commencer"_s);
    ASSERT_TRUE(w->print_icon()->isVisibleTo(w));

    // The first click meets a cancelled dialog. No sheet came out, so the icon has to stay for
    // another try.
    printers.cancel_next();
    w->print_icon()->click();
    EXPECT_TRUE(w->print_icon()->isVisibleTo(w)) << "a cancelled print dialog keeps the icon";

    w->print_icon()->click();
    ASSERT_EQ(printers.job_count(), 1);
    EXPECT_EQ(str(printers.document_names().last()), "Closure: conte.txt");
    const QStringList page = printers.last_job().page_text(1);
    // Row 8 is read below, so the page needs at least nine rows.
    ASSERT_GE(page.size(), 9);
    EXPECT_EQ(str(page.at(3)), " Trouve les mots qui manquent dans le texte.");
    // The text starts at row 6 and is double-spaced, which puts the second paragraph at row 8.
    EXPECT_EQ(str(page.at(6)), " Le ____ dort sur le mur.");
    EXPECT_EQ(str(page.at(8)), " Il rêve.");
    EXPECT_TRUE(printers.last_job().ended);
    // One sheet for each exercise: the icon goes once the job has succeeded.
    EXPECT_FALSE(w->print_icon()->isVisibleTo(w));
}

TEST_F(ExerciseFrameWindow, NoPrintIconWithoutImpressionDExercices)
{
    DemoExercise* w = open();
    click(u"commencer"_s);
    EXPECT_FALSE(w->print_icon()->isVisibleTo(w));
}

TEST_F(ExerciseFrameWindow, ALongStoredTextIsShownInTwelvePoints)
{
    // 600 characters as stored, CR LF counted; a widget would hold fewer.
    QString text;
    // Each round adds 11 characters, so 55 rounds give 605. Cut to 598, the text takes one more CR
    // LF to reach exactly 600, the first length shown in 12 points.
    while (text.size() < 598)
        text += u"Il pleut.\r\n"_s;
    text.truncate(598);
    state.text_content = text + u"\r\n"_s;
    // Guards the arithmetic above: at 599 characters the size would be 14 and the next check would
    // fail for the wrong reason.
    ASSERT_EQ(state.text_content.size(), 600);
    EXPECT_EQ(open()->text_size(), 12);
}

} // namespace
} // namespace dorvel
