// The sentence without spaces played in its window, offscreen, with real mouse and key
// events: spaces clicked in and out, typed and taken back, everything else refused; the
// correction folded once per sentence, the next sentences, a text that does not suit, the
// layout and the names at the design size.

#include "exercises/sentence_without_spaces/ui/wespaces.h"

#include "exercises/sentence_without_spaces/ui/spaced_box.h"
#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"
#include "testsupport/window_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The fixture opens the window through the exercise's own opener, so the tests cover the same path
// as the program.
class SpacesWindow : public test::ExerciseWindowTest<Wespaces> {
protected:
    SpacesWindow()
        : ExerciseWindowTest(open_sentence_without_spaces)
    {
        state.pupil = new_pupil_record(u"Paul"_s);
        // Both sentences have four words, so either may be chosen; a test that needs another text
        // loads it before open().
        load(u"Le chat, le chien. Il fait très beau."_s);
    }

    SpacedBox* box() const { return child<SpacedBox>(u"Texte1"_s); }
    // Goes through point_of, so a click follows the current layout and needs no fixed pixels;
    // place_at must lead back to the same place.
    void click_before(qsizetype place)
    {
        QTest::mouseClick(box(), Qt::LeftButton, {}, box()->point_of(place));
    }
};

TEST_F(SpacesWindow, AClickPutsASpaceInAndASecondTakesItOut)
{
    Wespaces* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Phrase sans espaces"_s);
    EXPECT_EQ(box()->text(), u"Lechatlechien."_s);
    click_before(2);
    EXPECT_EQ(box()->text(), u"Le chatlechien."_s);
    EXPECT_EQ(box()->caret(), 3);
    // The space put in by the first click now stands at place 2, so the same click removes it.
    click_before(2);
    EXPECT_EQ(box()->text(), u"Lechatlechien."_s);
    // Place 6 is counted in the text without the first space: "Lechat" is six characters long.
    click_before(6);
    EXPECT_EQ(box()->text(), u"Lechat lechien."_s);

    // A right press must only bring up the message, with the text left as it was.
    QTest::mouseClick(box(), Qt::RightButton, {}, box()->point_of(3));
    EXPECT_EQ(prompter.texts(), QStringList {u"Utilisez le bouton de gauche svp!"_s});
    EXPECT_EQ(box()->text(), u"Lechat lechien."_s);
}

TEST_F(SpacesWindow, OnlyTheSpaceBarTheArrowsAndBackspaceWork)
{
    Wespaces* w = open();
    ASSERT_NE(w, nullptr);
    box()->setFocus();
    // The caret starts at 0, so two steps right put it between "Le" and "chat".
    QTest::keyClick(box(), Qt::Key_Right);
    QTest::keyClick(box(), Qt::Key_Right);
    QTest::keyClick(box(), Qt::Key_Space);
    EXPECT_EQ(box()->text(), u"Le chatlechien."_s);
    // From 3 the caret goes back to 2, where the character before it is "e" and not the space.
    QTest::keyClick(box(), Qt::Key_Left);
    QTest::keyClick(box(), Qt::Key_Backspace); // after a letter: nothing
    EXPECT_EQ(box()->text(), u"Le chatlechien."_s);
    // Now the space is just before the caret at 3; taking it out leaves the caret at 2.
    QTest::keyClick(box(), Qt::Key_Right);
    QTest::keyClick(box(), Qt::Key_Backspace);
    EXPECT_EQ(box()->text(), u"Lechatlechien."_s);
    EXPECT_EQ(box()->caret(), 2);

    // The clipboard is filled first, since with an empty one the refused pastes would prove
    // nothing.
    QGuiApplication::clipboard()->setText(u"coller ici"_s);
    type_into(box(), u"xyz"_s);
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(box(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Delete);
    EXPECT_EQ(box()->text(), u"Lechatlechien."_s) << "letters, paste, cut and Delete refused";
    // Drops and input methods do not pass through the key handler, so they are checked on their
    // own.
    EXPECT_FALSE(box()->acceptDrops());
    EXPECT_FALSE(box()->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(SpacesWindow, TheCorrectionFoldsEachSentenceOnceAndTheNextOnesCome)
{
    Wespaces* w = open();
    ASSERT_NE(w, nullptr);
    // Each place counts the spaces already put in: "Le" ends at 2, "Le chat" at 7 and "Le chat le"
    // at 10.
    for (const qsizetype place : {2, 7, 10})
        click_before(place);
    EXPECT_EQ(box()->text(), u"Le chat le chien."_s);
    box()->setFocus();
    // Return in the box emits enter_pressed, which runs the same correction as the button.
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_TRUE(shown(u"Image1"_s));
    EXPECT_FALSE(shown(u"Texte1"_s));
    EXPECT_EQ(label(u"affscore"_s), u"4"_s);
    EXPECT_EQ(label(u"totscore"_s), u"4"_s);
    EXPECT_TRUE(child<QTextEdit>(u"Image1"_s)->toHtml().contains(u"#008000"_s))
        << "the true sentence in green";
    EXPECT_EQ(count_of(state.pupil, ResultSlot::sentence_without_spaces), 1);
    // Four right words of four score 10, and with one result the average is that score.
    EXPECT_EQ(average_of(state.pupil, ResultSlot::sentence_without_spaces), 10);
    // The correction button is hidden by now, so neither Return nor a direct call gets past the
    // opening test of correct().
    QTest::keyClick(box(), Qt::Key_Return);
    w->correct();
    EXPECT_EQ(count_of(state.pupil, ResultSlot::sentence_without_spaces), 1) << "folded once";

    // Two sentences suit: every "Suivante" finds one, however many come.
    for (int round = 0; round < 5; ++round) {
        click(u"Suivante"_s);
        EXPECT_FALSE(w->sentence().isEmpty()) << round;
        EXPECT_TRUE(child<QPushButton>(u"correction"_s)->isEnabled());
        // Corrected with no space put in: the score is poor, but the result still counts.
        click(u"correction"_s);
    }
    EXPECT_TRUE(prompter.texts().isEmpty());
    // One correction before the loop and five inside it make six.
    EXPECT_EQ(count_of(state.pupil, ResultSlot::sentence_without_spaces), 6);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), readability_figure);

    click(u"Commande1"_s);
    settle();
    // The window pointer must be cleared once the pending events have run, which shows that the
    // end button closed the window.
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
}

TEST_F(SpacesWindow, ATextWithoutASentenceOfFourWordsFoldsNothing)
{
    // The sentences have two words and one word, both below the limit of four, so choose() fails
    // in the constructor.
    load(u"Il dort. Oui."_s);
    Wespaces* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(prompter.texts(), QStringList {u"Ce texte ne permet pas de faire cet execice!"_s});
    EXPECT_FALSE(child<QPushButton>(u"correction"_s)->isEnabled());
    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Return);
    // Called directly, past the disabled button: the empty sentence must stop it.
    w->correct();
    EXPECT_FALSE(shown(u"affscore"_s)) << "no 0 / 0";
    EXPECT_EQ(count_of(state.pupil, ResultSlot::sentence_without_spaces), 0);
    click(u"Commande1"_s);
    settle();
    EXPECT_TRUE(state.results_dirty) << "Fin marks the results as changed all the same";
    EXPECT_EQ(count_of(state.pupil, ResultSlot::sentence_without_spaces), 0);
}

TEST_F(SpacesWindow, NoControlOverlapsAndEveryOneHasAName)
{
    // Very long words make both the box and the correction wrap, which puts the layout under
    // strain.
    load(u"Anticonstitutionnellement, extraordinairement merveilleusement incroyablement "
         u"inimaginablement fantastiquement, le petit chat dort sur le toit chaud."_s);
    Wespaces* w = open();
    ASSERT_NE(w, nullptr);
    // The size at opening is tried first, then the design size set by hand.
    for (const QSize size : {w->size(), QSize(634, 472)}) {
        w->resize(size);
        // Etiquette1 is the band on which the buttons are laid, so it is named to the check.
        EXPECT_EQ(test::overlapping_controls(w, {w->findChild<QWidget*>(u"Etiquette1"_s)}),
            QStringList {});
        EXPECT_EQ(test::unnamed_controls(w), QStringList {});
    }
    // The correction swaps in other controls (the coloured text, the counts and "Suivante"), so
    // the layout is checked again.
    click(u"correction"_s);
    EXPECT_EQ(
        test::overlapping_controls(w, {w->findChild<QWidget*>(u"Etiquette1"_s)}), QStringList {});
    EXPECT_EQ(test::unnamed_controls(w), QStringList {});
}

} // namespace
} // namespace dorvel
