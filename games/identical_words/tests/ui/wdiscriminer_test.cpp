// The identical words played in their window, offscreen: screens answered by clicks, the
// automatic next screen, the tutor's level changes, the clock over screens, the teacher's
// list or the built-in one, the limit and the end with its record.

#include "games/identical_words/ui/wdiscriminer.h"

#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Names count lines from 1 and cells from 0, so cell(0, 0) is "ligne10".
QString cell(int k, int j)
{
    return u"ligne"_s + QString::number(k + 1) + QString::number(j);
}

// Plays the game by clicking controls found by name. The helpers read the models of the screen now
// shown, so a cell must be looked up anew after each new screen. Settings such as the external
// list go into state before open().
class DiscriminerWindow : public test::ExerciseWindowTest<Wdiscriminer> {
protected:
    DiscriminerWindow()
        : ExerciseWindowTest(open_identical_words)
    {
        state.pupil = new_pupil_record(u"Zoé"_s);
        state.program_dir = dir.path();
        load(u"Il pleut."_s);
    }

    // The cell of line k whose word is the model, or another one.
    int right_cell(int k) const
    {
        // Compares the "word" property and not the button's text, which has a space on either
        // side. The first match is taken when a word stands twice.
        for (int j = 0; j < 6; ++j)
            if (child<QPushButton>(cell(k, j))->property("word").toString() == window->models()[k])
                return j;
        return -1;
    }
    // right_cell gives the first match, so cell 0 does not hold the model when another cell is
    // returned.
    int wrong_cell(int k) const { return right_cell(k) == 0 ? 1 : 0; }
    // Answers the first lines wrong, as many as errors says, and the rest right. The end of the
    // screen is judged at the next tick, so a tick_after has to follow before its effect is
    // checked.
    void answer_screen(int errors = 0)
    {
        for (int k = 0; k < 6; ++k)
            click(cell(k, k < errors ? wrong_cell(k) : right_cell(k)));
    }

    test::TempProgramDir dir;
};

TEST_F(DiscriminerWindow, TwoScreensPlayedToTheRecord)
{
    Wdiscriminer* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Mots identiques"_s);
    // The source always says 0: series 1 to 6, each model its second word.
    EXPECT_EQ(w->screen_series(), (std::array<int, 6> {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(label(u"ql1"_s), u" race "_s);
    EXPECT_EQ(child<QPushButton>(cell(0, 0))->text(), u" face "_s);

    answer_screen();
    click(cell(0, 0)); // an answered line takes nothing more
    EXPECT_EQ(label(u"Discrimscore"_s), u"6"_s);
    EXPECT_FALSE(shown(u"suivant"_s));
    tick_after(20);
    EXPECT_TRUE(shown(u"suivant"_s)) << "no error: the pupil goes on with Suivant";
    EXPECT_EQ(w->screens_done(), 1);
    EXPECT_FALSE(w->clock().running());
    clock.advance(100); // the clock stands while Suivant waits

    click(u"suivant"_s);
    EXPECT_EQ(w->screens_built(), 2);
    // These two make eight right answers with one screen complete. Eight exceed six lines, so the
    // score counts two screens: 8 / 12 x 10 = 6.7, rounded to 7.
    click(cell(0, right_cell(0)));
    click(cell(1, right_cell(1)));
    tick_after(10);
    EXPECT_EQ(label(u"duree"_s), u"30"_s) << "the first screen's 20 s carried";

    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(state.exercise_score, 7); // 8 over two screens
    EXPECT_EQ(average_of(state.pupil, ResultSlot::identical_words), 7);
    EXPECT_EQ(state.pupil.comprehension, 70);
    EXPECT_EQ(state.pupil.speed, 14400) << "Int(2 x 42 / 30) x 7200";
    EXPECT_EQ(state.exercises_done, 1);
}

TEST_F(DiscriminerWindow, ErrorsBringTheNextScreenAndFinOnAFirstScreenRecordsNothing)
{
    Wdiscriminer* w = open();
    answer_screen(1);
    tick_after(5);
    EXPECT_EQ(w->screens_built(), 2) << "one error: the next screen at once";
    EXPECT_EQ(w->error_count(), 1) << "errors add up";
    EXPECT_FALSE(shown(u"suivant"_s));
    EXPECT_TRUE(w->clock().running());

    // No new error, but the count is still 1 from the screen before, so end_of_screen again asks
    // for the next screen at once.
    answer_screen();
    tick_after(5);
    EXPECT_EQ(w->screens_built(), 3) << "the count carried: still one error";
    click(u"Commande1"_s);
    settle();
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::identical_words), 1);

    state.results_dirty = false;
    // A second game for the same pupil: its first screen is complete, but the game is ended before
    // a second one is opened, so the pupil's count stays at 1.
    open();
    answer_screen();
    tick_after(5);
    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(count_of(state.pupil, ResultSlot::identical_words), 1) << "not left: no result";
}

TEST_F(DiscriminerWindow, TheTutorRaisesAndLowersTheLevelWithOneScreenEach)
{
    host.set_tutor_on(true);
    Wdiscriminer* w = open();
    // No error in 10 seconds, below the 15 of end_of_screen, so the tutor raises level 1 to 2.
    answer_screen();
    tick_after(10);
    EXPECT_EQ(w->level(), 2);
    EXPECT_TRUE(child<QRadioButton>(u"Option2"_s)->isChecked());
    EXPECT_FALSE(child<QRadioButton>(u"Option1"_s)->isChecked());
    EXPECT_EQ(w->screens_built(), 2) << "a level set by the program builds one screen";
    for (const int s : w->screen_series()) {
        EXPECT_GE(s, 134);
        // 269 is high + 1 of level 2, which a draw can give.
        EXPECT_LE(s, 269);
    }
    // Three is the smallest count above 2, enough to lower the level.
    answer_screen(3);
    tick_after(10);
    EXPECT_EQ(w->level(), 1);
    EXPECT_EQ(w->screens_built(), 3);
    EXPECT_EQ(w->error_count(), 0);

    click(u"Option3"_s);
    EXPECT_EQ(w->screens_built(), 4);
    for (const int s : w->screen_series())
        EXPECT_GE(s, 268);
    EXPECT_EQ(child<QLabel>(u"ql1"_s)->font().pointSize() <= 9, true);
}

TEST_F(DiscriminerWindow, ALevelChangeCarriesTheTimeAndTheScoreStaysWithinTen)
{
    open();
    answer_screen();
    tick_after(10);
    click(u"suivant"_s);
    for (int k = 0; k < 5; ++k)
        click(cell(k, right_cell(k)));
    // The seconds of the unfinished screen must survive the level change: 10 + 7 + 3 = 20.
    clock.advance(7);
    click(u"Option2"_s); // the partial screen dropped: its five right answers stay
    tick_after(3);
    EXPECT_EQ(label(u"duree"_s), u"20"_s) << "the 7 s of the dropped screen carried";
    answer_screen();
    tick_after(1);
    click(u"suivant"_s);
    // Only the two complete screens are done, and 17 right exceed their 12 lines, so a third is
    // counted: 17 / 18 x 10 = 9.4 gives 9.
    click(u"Commande1"_s);
    settle();
    EXPECT_LE(state.exercise_score, 10);
    EXPECT_EQ(state.exercise_score, 9) << "17 right over two screens and one more: 17 / 18";
}

TEST_F(DiscriminerWindow, AnExternalListOrTheBuiltInOneWithTheMessage)
{
    state.identical_external_list = 1;
    // Six fields get past the start check, yet none holds a word ended by a separator, so
    // load_external refuses them and the built-in table stays.
    dir.write(u"discrim.lim"_s, "a,b,c,d,e,f\r\n");
    Wdiscriminer* w = open();
    EXPECT_EQ(prompter.last_text(), u"fichier externe pas disponible!"_s);
    EXPECT_FALSE(w->table().external());
    click(u"Commande1"_s);
    settle();

    prompter.clear();
    QByteArray lines;
    for (int i = 0; i < 6; ++i)
        lines += "/mot" + QByteArray::number(i) + "/b/c/d/e/f/\r\n";
    lines += "/court/\r\n";
    dir.write(u"discrim.lim"_s, lines);
    w = open();
    EXPECT_TRUE(prompter.texts().isEmpty());
    EXPECT_EQ(w->windowTitle(), u"Mots identiques :fichier externe"_s);
    // Seven lines give 6, and a draw can still reach entry 7.
    EXPECT_EQ(w->table().external_last, 6);
    for (const int s : w->screen_series())
        EXPECT_LE(s, 7);
    // The short line's padded cells are never right.
    for (int k = 0; k < 6; ++k)
        if (w->screen_series()[k] == 7) {
            EXPECT_EQ(child<QPushButton>(cell(k, 5))->property("word").toString(), QString());
        }
}

TEST_F(DiscriminerWindow, The601stSecondClosesWithoutAResult)
{
    open();
    answer_screen(2);
    // The limit is passed only above 600, so the window must outlive this tick. The screen was
    // complete, with two errors, and even so no result is recorded.
    tick_after(600);
    EXPECT_NE(window, nullptr);
    tick_after(1);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(state.results_dirty);
}

TEST_F(DiscriminerWindow, LaysOutAtTheDesignSizeWithANameForEveryControl)
{
    Wdiscriminer* w = open();
    w->resize(test::design_width, test::design_height);
    for (const int level : {1, 3}) {
        // At level 3 the longest words: entry 404 on the first line.
        for (const double r : {0.9999999, 0.5, 0.6, 0.7, 0.8, 0.9, 0.0})
            random.push(r);
        // The new screen takes its numbers from the source, so they are pushed first. At level 3
        // the first one gives 136 x 0.9999999 + 268, which rounds to 404.
        w->select_level(level);
        if (level == 3) {
            EXPECT_EQ(w->screen_series()[0], 404);
        }
        // One wrong line among right ones puts both kinds of answered line into the layout checks.
        answer_screen(1);
        EXPECT_EQ(test::overlapping_controls(w, {w->band(), w->cover()}), QStringList()) << level;
        EXPECT_EQ(test::unnamed_controls(w), QStringList()) << level;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            EXPECT_LE(b->geometry().right(), w->width()) << b->objectName().toStdString();
    }
}

} // namespace
} // namespace dorvel
