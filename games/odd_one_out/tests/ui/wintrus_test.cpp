// The odd one out played in its window, offscreen: the columns and their intruders, right
// and wrong clicks, the tutor's hint, the levels, the next screen, the end with its record,
// a teacher's list and a file the game cannot use, the limit and the sheet.

#include "games/odd_one_out/ui/wintrus.h"

#include "exercises/hints/ui/aide_exo.h"
#include "formats/theme_file.h"
#include "platform/cp1252.h"
#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"
#include "testsupport/modal.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The object name of a cell: columns are named from 1 but rows from 0, so cell(0, 3) is "liste13".
QString cell(int c, int g)
{
    return u"liste"_s + QString::number(c + 1) + QString::number(g);
}

// Gives each test a new pupil and an empty program folder of its own, so that averages start fresh
// and a teacher's file exists only where a test writes it.
class IntrusWindow : public test::ExerciseWindowTest<Wintrus> {
protected:
    IntrusWindow()
        : ExerciseWindowTest(open_odd_one_out)
    {
        state.pupil = new_pupil_record(u"Tom"_s);
        state.program_dir = dir.path();
        load(u"Il pleut."_s);
    }

    // The window turns the tutor on when the average for this game is under 8. A 9 put in the slot
    // beforehand keeps it off, so it has to be called before open().
    void tutor_off() { fold_slot_score(state.pupil, ResultSlot::odd_one_out, 9); }

    // A row sure to differ from the intruder's: 1, or 2 when the intruder is itself in row 1.
    int wrong_row(int c) const { return window->screen().intruder_rows[c] == 1 ? 2 : 1; }

    test::TempProgramDir dir;
};

TEST_F(IntrusWindow, ThreeColumnsPlayedToTheRecord)
{
    tutor_off();
    Wintrus* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"L'intrus: liste interne (disponible)"_s);
    EXPECT_FALSE(host.tutor_on()) << "slot 10 at 9";
    EXPECT_FALSE(shown(u"suivant"_s));
    EXPECT_EQ(w->screens_built(), 1);
    // A copy, because the window's own screen is replaced when the next one is built.
    const OddScreen first = w->screen();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(child<QPushButton>(cell(c, first.intruder_rows[c]))->text(),
            u" "_s + first.intruders[c] + u" "_s);

    click(cell(0, first.intruder_rows[0]));
    click(cell(1, wrong_row(1)));
    EXPECT_EQ(
        child<QPushButton>(cell(1, first.intruder_rows[1]))->palette().color(QPalette::Button),
        palette_colour(10))
        << "the true intruder is shown";
    // Disabled by the answer before, so this click must leave the count at 2.
    click(cell(1, 0)); // the column is closed
    EXPECT_EQ(w->try_count(), 2);
    click(cell(2, first.intruder_rows[2]));
    EXPECT_EQ(label(u"Affscore"_s), u"2"_s);
    EXPECT_EQ(label(u"nessais"_s), u"3"_s);
    EXPECT_TRUE(shown(u"suivant"_s));
    EXPECT_FALSE(w->clock().running());

    // If these 30 seconds counted, the time would be 70 and the speed Int(60 / 70) x 7200 = 0
    // instead of the 7200 expected below.
    clock.advance(30); // stopped: not counted
    click(u"suivant"_s);
    EXPECT_EQ(w->screens_shown(), 2);
    EXPECT_TRUE(w->clock().running());
    tick_after(40);
    click(cell(0, w->screen().intruder_rows[0]));

    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(state.exercise_score, 8);                             // 3 of 4
    // The slot is cut and not rounded: 8.5 becomes 8.
    EXPECT_EQ(average_of(state.pupil, ResultSlot::odd_one_out), 8); // (9 + 8) / 2
    EXPECT_EQ(state.pupil.comprehension, 80);
    EXPECT_EQ(state.pupil.speed, 7200) << "Int(2 x 30 / 40) x 7200";
    EXPECT_EQ(state.exercises_done, 1);
    EXPECT_TRUE(host.advice_timer()->isActive());
}

TEST_F(IntrusWindow, TheTutorGivesTheThemeInsteadOfCountingAWrongClick)
{
    Wintrus* w = open();
    EXPECT_TRUE(host.tutor_on());
    QString message;
    QString theme;
    // Set before the click, because the hint is modal and the click does not return until it is
    // closed.
    test::on_next_modal([&](QWidget* modal) {
        if (auto* hint = qobject_cast<aide_exo*>(modal)) {
            message = hint->message()->text();
            theme = hint->word_label(0)->text();
        }
        modal->close();
    });
    click(cell(0, wrong_row(0)));
    EXPECT_EQ(message, strings[Str::intrus_theme]);
    EXPECT_TRUE(theme.contains(w->screen().column_themes[0]));
    // The hint takes the place of the answer, so neither the count nor the column may change.
    EXPECT_EQ(w->try_count(), 0);
    EXPECT_TRUE(child(cell(0, 0))->isEnabled()) << "the column stays open";
}

TEST_F(IntrusWindow, ALevelChosenBuildsOneScreenFromItsThemes)
{
    tutor_off();
    Wintrus* w = open();
    click(u"Option2"_s);
    EXPECT_EQ(w->level(), OddLevel::hard);
    // One from opening the window and one from the click; a second build for the same choice would
    // show here as 3.
    EXPECT_EQ(w->screens_built(), 2) << "one screen per choice";
    for (const int theme : w->screen().themes) {
        // The bounds are 22 and 40, not 41, since the last number of a level is not drawn while
        // others are in use.
        EXPECT_GE(theme, 22);
        EXPECT_LE(theme, 40);
    }
    // Called directly, without a click, so the window has to bring both radio buttons into line
    // itself.
    w->select_level(OddLevel::easy);
    EXPECT_EQ(w->screens_built(), 3);
    EXPECT_TRUE(child<QAbstractButton>(u"Option3"_s)->isChecked());
    EXPECT_FALSE(child<QAbstractButton>(u"Option2"_s)->isChecked());
    for (const int theme : w->screen().themes)
        EXPECT_LE(theme, 20);
}

TEST_F(IntrusWindow, TakesTheTeachersListOrFallsBackWithTheMessage)
{
    tutor_off();
    QString text;
    // Four lines of a name and 11 words, 12 in all and so one more than a column needs. The
    // letters make the words differ from list to list: the first starts with "motbb", the second
    // with "motcb".
    for (int i = 1; i <= 4; ++i) {
        text += u"  theme"_s + QString::number(i);
        for (int k = 1; k <= 11; ++k)
            text += u" mot"_s + QString(QChar(u'a' + i)) + QString(QChar(u'a' + k));
        text += u" \r\n"_s;
    }
    dir.write(u"listea.itr"_s, cp1252::encode(text));
    // Setting 2 asks for listea.itr and setting 3, further down, for listeb.itr.
    state.intrus_list = 2;
    Wintrus* w = open();
    EXPECT_EQ(w->windowTitle(), u"L'intrusfichier externe: listea.itr"_s);
    EXPECT_FALSE(shown(u"niveau"_s));
    // Four draws use up the four lists, and the last number can come out only when it is alone.
    EXPECT_EQ(w->screen().themes[3], 4) << "four lists: the intruders from the fourth";
    EXPECT_EQ(w->screen().column_themes[0].left(5), u"theme"_s);
    click(u"Commande1"_s);
    settle();

    // Three lists of three words: the game cannot play with them.
    dir.write(u"listeb.itr"_s, "  a b c \r\n  d e f \r\n  g h i \r\n");
    state.intrus_list = 3;
    w = open();
    EXPECT_EQ(prompter.last_text(),
        u"fichier externe <listeb.itr>  pas disponible! Activation de la liste interne!"_s);
    // The setting itself goes back to the built-in lists, so the next opening does not try the
    // file again.
    EXPECT_EQ(state.intrus_list, 1);
    EXPECT_EQ(w->level(), OddLevel::easy);
    EXPECT_EQ(w->windowTitle(), u"L'intrus: liste interne (disponible)"_s);
    EXPECT_FALSE(shown(u"niveau"_s));
    for (const int theme : w->screen().themes)
        EXPECT_LE(theme, 20);
}

TEST_F(IntrusWindow, FewTriesOrTheLimitRecordNothingAndFinAtOnceNeverDividesByZero)
{
    tutor_off();
    open();
    // Right or wrong does not matter here: with the tutor off either click counts as a try. Two
    // are one short of what a result needs.
    click(cell(0, 1));
    click(cell(1, 1));
    click(u"Commande1"_s);
    settle();
    EXPECT_FALSE(state.results_dirty) << "two tries";

    Wintrus* w = open();
    for (int c = 0; c < 3; ++c)
        click(cell(c, w->screen().intruder_rows[c]));
    click(u"Commande1"_s); // before any second has passed
    settle();
    EXPECT_EQ(state.exercise_score, 10);
    // 30 words in one second would be 216000, above the highest speed a pupil record takes.
    EXPECT_EQ(state.pupil.speed, max_speed) << "30 words in 1 second, capped";

    // Cleared by hand, or the result of the game before would hide whether this one records
    // anything.
    state.results_dirty = false;
    w = open();
    for (int c = 0; c < 2; ++c)
        click(cell(c, 1));
    // The limit is inclusive: at 600 seconds the window is still there, and the next second closes
    // it.
    tick_after(600);
    EXPECT_NE(window, nullptr);
    tick_after(1);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(state.results_dirty);
}

TEST_F(IntrusWindow, PrintModeShowsTheSheetAndTheNextScreenFromTheStart)
{
    tutor_off();
    host.menu_action(u"imp_exo"_s)->setChecked(true);
    Wintrus* w = open();
    // No column has been answered, so it is print mode alone that shows the button.
    EXPECT_TRUE(shown(u"suivant"_s));
    EXPECT_TRUE(shown(u"imp"_s));
    click(u"imp"_s);
    ASSERT_EQ(printers.job_count(), 1);
    const QStringList page = printers.last_job().page_text(1);
    // A word from the middle column ties the page to the screen on view.
    EXPECT_TRUE(page.join(u'\n').contains(w->screen().words[1][3]));
    click(u"suivant"_s);
    EXPECT_EQ(w->screens_built(), 2);
    EXPECT_TRUE(shown(u"imp"_s)) << "a sheet for every screen";
}

TEST_F(IntrusWindow, LaysOutAtTheDesignSizeWithANameForEveryControl)
{
    tutor_off();
    // Print mode adds the print icon and the next button, so the layout is checked with more
    // controls on show.
    host.menu_action(u"imp_exo"_s)->setChecked(true);
    Wintrus* w = open();
    w->resize(test::design_width, test::design_height);
    click(cell(0, w->screen().intruder_rows[0]));
    click(cell(1, 0));
    EXPECT_EQ(test::overlapping_controls(w, {w->band(), w->cover()}), QStringList());
    EXPECT_EQ(test::unnamed_controls(w), QStringList());
}

} // namespace
} // namespace dorvel
