// The mixed text played in its window, offscreen, with real mouse events and the keyboard:
// fragments dragged into the empty bar until the order is right, a failed correction, the
// next group, the record at the end, the 600-second limit of each group, a small first
// group, the sheet, the layout and the names at the design size.

#include "exercises/mixed_text/ui/texte_melange.h"

#include "exercises/frame/ui/drag_pieces.h"
#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/drag.h"
#include "testsupport/layout_check.h"
#include "testsupport/window_test.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Each test starts with a new pupil and a text of seven fragments, so a full group of five and
// then one of two. The window reads the text when it is built: a test that needs another one loads
// it before open().
class MixedTextWindow : public test::ExerciseWindowTest<texte_melange> {
protected:
    MixedTextWindow()
        : ExerciseWindowTest(open_mixed_text)
    {
        state.pupil = new_pupil_record(u"Paul"_s);
        load(u"Un. Deux. Trois. Quatre. Cinq. Six. Sept."_s);
    }

    // The bars are named Etiquette10 to Etiquette15, and bar 5 is the green one that starts empty.
    QLabel* bar(int i) const { return child<QLabel>(u"Etiquette1"_s + QString::number(i)); }
    void drag(int from, int to) { test::drag_onto(bar(from), bar(to)); }
};

// Plays a whole run: refused drops, one failed correction, a right order, the second group and the
// fold into the record.
TEST_F(MixedTextWindow, DraggedBackInOrderThroughTwoGroupsToTheRecord)
{
    // With 0.99 at each draw the first four fragments come out reversed and the fifth stays last.
    for (int i = 0; i < 5; ++i)
        random.push(0.99);
    texte_melange* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Texte mélangé: conte.txt"_s);
    EXPECT_EQ(w->bar_texts(),
        (QStringList {u"Quatre."_s, u"Trois."_s, u"Deux."_s, u"Un."_s, u"Cinq."_s, {}}));

    const QPoint home = bar(1)->pos();
    test::drag_to_point(bar(1), QPoint(620, 430)); // nowhere: back home
    EXPECT_EQ(bar(1)->pos(), home);
    drag(2, 3); // onto a full bar: nothing
    EXPECT_EQ(w->bar_texts().at(2), u"Deux."_s);

    // Two fragments change places in three drags through the empty bar: "Quatre." waits in bar 5
    // while "Un." goes to bar 0, then takes the bar left by "Un.".
    drag(0, 5);
    drag(3, 0);
    drag(5, 3);
    EXPECT_EQ(w->bar_texts(),
        (QStringList {u"Un."_s, u"Trois."_s, u"Deux."_s, u"Quatre."_s, u"Cinq."_s, {}}));
    click(u"Commande2"_s);
    EXPECT_EQ(w->failed_corrections(), 1);
    EXPECT_TRUE(shown(u"Dessin1"_s));
    EXPECT_FALSE(shown(u"Commande2"_s));
    // The same detour puts "Trois." and "Deux." right; the first drop is enough to bring the
    // correction button back.
    drag(1, 5);
    EXPECT_TRUE(shown(u"Commande2"_s)) << "a drop shows it again";
    drag(2, 1);
    drag(5, 2);
    click(u"Commande2"_s);
    EXPECT_TRUE(shown(u"Dessin2"_s));
    EXPECT_EQ(state.exercise_score, 9);
    ASSERT_TRUE(shown(u"encore"_s)) << "two fragments are left";

    // The clock stopped at the right order, so these 400 seconds belong to no group. Added to the
    // 400 of the next one they would pass the limit of 600.
    tick_after(400);
    click(u"encore"_s);
    EXPECT_EQ(w->bar_texts(), (QStringList {u"Six."_s, u"Sept."_s, {}, {}, {}, {}}))
        << "two fragments are never mixed";
    // Bars 2 to 4 have no fragment in a group of two and stay hidden, and the empty bar moves up
    // under bar 1.
    EXPECT_FALSE(shown(u"Etiquette12"_s));
    EXPECT_TRUE(shown(u"Etiquette15"_s));
    EXPECT_GT(bar(5)->y(), bar(1)->geometry().bottom()) << "the empty bar under the last one";
    tick_after(400); // 400 s on this group: the limit counts per group
    EXPECT_NE(window, nullptr);
    // The two fragments are in order already, and none is left after them, so no further group is
    // offered.
    click(u"Commande2"_s);
    EXPECT_FALSE(shown(u"encore"_s));

    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    // One failed correction over the whole run gives 10 - 1 = 9, and a comprehension of 90.
    EXPECT_EQ(average_of(state.pupil, ResultSlot::mixed_text), 9);
    EXPECT_EQ(state.pupil.comprehension, 90);
    EXPECT_EQ(state.pupil.speed, 0) << "Int(14 / 2 / 400) x 1800";
    EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), readability_figure);
    EXPECT_EQ(state.exercises_done, 1);
}

// An arrow key outlines a place that accepts the focused fragment, and Return drops it there.
TEST_F(MixedTextWindow, TheKeyboardMovesAFragmentIntoTheEmptyBar)
{
    texte_melange* w = open();
    ASSERT_NE(w, nullptr);
    const QString first = w->bar_texts().at(0);
    bar(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar(0), Qt::Key_Down);
    EXPECT_EQ(w->pieces().outlined_place(), bar(5)) << "the one empty bar";
    QTest::keyClick(bar(0), Qt::Key_Return);
    EXPECT_EQ(w->bar_texts().at(5), first);
    EXPECT_TRUE(w->bar_texts().at(0).isEmpty());
}

// Without a right order the score is still the 0 set when the window was built. It is folded as a
// result all the same, together with a speed sample.
TEST_F(MixedTextWindow, FinRightAfterTheLoadFoldsZeroWithASpeed)
{
    open();
    tick_after(7);
    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(count_of(state.pupil, ResultSlot::mixed_text), 1);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::mixed_text), 0);
    EXPECT_EQ(state.pupil.speed, 1800) << "Int(14 / 2 / 7) x 1800";
    EXPECT_TRUE(state.results_dirty);
}

// The values are read inside the signal, which proves they are set before the verdict is asked
// for; the -1 they start from would betray a signal that did not come.
TEST_F(MixedTextWindow, TheTutorsVerdictGetsThreeTimesTheSpeedSample)
{
    host.set_tutor_on(true);
    load(u"Un chat dort. Deux chiens jouent."_s);
    texte_melange* w = open();
    ASSERT_NE(w, nullptr);
    std::int32_t speed = -1;
    std::int16_t percent = -1;
    QObject::connect(w, &ExerciseFrame::tutor_verdict_requested, w, [&]() {
        speed = state.exercise_speed;
        percent = state.exercise_percent;
    });
    tick_after(5);
    click(u"Commande2"_s); // two fragments are never mixed: right at once, the clock stops
    // The clock stands still after the right order: with 105 seconds instead of 5 the sample would
    // be 0.
    tick_after(100);
    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(speed, 5400) << "Int(12 / 2 / 5) x 1800 x 3";
    EXPECT_EQ(percent, 100);
    // The record gets the plain sample, 1800, and not the tripled one.
    EXPECT_EQ(state.pupil.speed, 1800);
}

// The limit itself is still allowed, since the window compares with "greater than": 601 is the
// first second past it.
TEST_F(MixedTextWindow, SixHundredSecondsOnAGroupCloseWithoutAResult)
{
    open();
    tick_after(601);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::mixed_text), 0);
    EXPECT_EQ(state.pupil.speed, 0);
    EXPECT_EQ(state.exercises_done, 0);
    EXPECT_TRUE(host.strip_shown());
}

// After the two drags bar 1 is empty but still shown, between a filled bar 0 and a filled bar 5.
// The band is left out of the overlap check because other controls stand on it.
TEST_F(MixedTextWindow, ASmallFirstGroupLeavesTheEmptyBarUncovered)
{
    load(u"Un chat dort.\r\nDeux chiens jouent."_s);
    texte_melange* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->group_size(), 2);
    drag(0, 5);
    drag(1, 0);
    EXPECT_EQ(
        test::overlapping_controls(w, {w->findChild<QWidget*>(u"Etiquette2"_s)}), QStringList {});
    EXPECT_GT(bar(5)->y(), bar(1)->geometry().bottom());
}

// Five long sentences fill the first group, and "Fin." is a sixth fragment outside it. The
// sentence has no mark inside, so it stays in one piece.
TEST_F(MixedTextWindow, LongFragmentsStayAboveTheBand)
{
    const QString sentence = u"Le petit chat gris de la voisine dort tranquillement sur le toit "
                             u"chaud de la vieille maison près de la grande cheminée rouge qui "
                             u"fume encore pendant que les oiseaux chantent dans les arbres "
                             u"du jardin et que le soleil monte doucement au-dessus des collines"_s;
    load(QString(sentence + u". "_s).repeated(5) + u"Fin."_s);
    texte_melange* w = open();
    ASSERT_NE(w, nullptr);
    // Checked at the size the window opened with and at the size its constructor sets.
    for (const QSize size : {w->size(), QSize(634, 472)}) {
        w->resize(size);
        EXPECT_LE(bar(5)->geometry().bottom(), child(u"Etiquette2"_s)->y()) << size.height();
        EXPECT_EQ(test::overlapping_controls(w, {w->findChild<QWidget*>(u"Etiquette2"_s)}),
            QStringList {});
    }
}

// Five circles for six bars: the sheet takes the bars of the group and leaves out the extra one.
TEST_F(MixedTextWindow, TheSheetNumbersTheBarsInTheirOrder)
{
    host.menu_action(u"imp_exo"_s)->setChecked(true);
    texte_melange* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(shown(u"imp"_s));
    click(u"imp"_s);
    ASSERT_EQ(printers.job_count(), 1);
    EXPECT_EQ(printers.last_job().circles.size(), 5);
    EXPECT_FALSE(shown(u"imp"_s)) << "one sheet per run";
}

// The text gives exactly five fragments, as "il ronronne." is joined to the one before it. The
// print icon is switched on so that it takes part in both checks.
TEST_F(MixedTextWindow, NoControlOverlapsAndEveryOneHasAName)
{
    load(u"Ce matin, le petit chat gris de la voisine dort tranquillement sur le toit chaud de "
         u"la vieille maison, près de la grande cheminée rouge qui fume encore. Il rêve de "
         u"souris grises et de bols de lait tiède ; il ronronne. Le soleil monte doucement "
         u"au-dessus des arbres du jardin où chantent les oiseaux. Sa maîtresse l'appelle "
         u"depuis la cuisine. Il ne bouge pas."_s);
    host.menu_action(u"imp_exo"_s)->setChecked(true);
    texte_melange* w = open();
    ASSERT_NE(w, nullptr);
    for (const QSize size : {w->size(), QSize(634, 472)}) {
        w->resize(size);
        EXPECT_EQ(test::overlapping_controls(w, {w->findChild<QWidget*>(u"Etiquette2"_s)}),
            QStringList {});
        EXPECT_EQ(test::unnamed_controls(w), QStringList {});
    }
}

} // namespace
} // namespace dorvel
