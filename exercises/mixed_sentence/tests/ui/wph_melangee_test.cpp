// The mixed sentence played in its window, offscreen, with real mouse and key events: words
// dragged onto their slots, a drop elsewhere put back, the keyboard path, the record at the
// end, a text that does not suit, the layout and the names at the design size.

#include "exercises/mixed_sentence/ui/wph_melangee.h"

#include "exercises/frame/ui/drag_pieces.h"
#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/drag.h"
#include "testsupport/layout_check.h"
#include "testsupport/window_test.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The two bands the words and the slots stand on.
test::Behind bands(QWidget* w)
{
    return {w->findChild<QWidget*>(u"Etiquette2"_s), w->findChild<QWidget*>(u"Etiquette5"_s)};
}

// Starts each test with a new pupil and a loaded text but no open window, so a test can load
// another text before it calls open().
class MixedSentenceWindow : public test::ExerciseWindowTest<Wph_melangee> {
protected:
    MixedSentenceWindow()
        : ExerciseWindowTest(open_mixed_sentence)
    {
        state.pupil = new_pupil_record(u"Paul"_s);
        // The sentences have 3 and 5 words to place, so the nranger label tells which of them is
        // on show.
        load(u"Le chat dort. Il fait beau et chaud."_s);
    }

    // The index is appended to the name, so word(1) is Etiquette11 and word(3) is Etiquette13, the
    // names some checks use directly.
    QLabel* word(int i) const { return child<QLabel>(u"Etiquette1"_s + QString::number(i)); }
    QLabel* slot(int i) const { return child<QLabel>(u"triee"_s + QString::number(i)); }
};

TEST_F(MixedSentenceWindow, WordsDraggedOntoTheirSlotsThroughToTheRecord)
{
    Wph_melangee* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Phrase mélangée: conte.txt"_s);
    EXPECT_EQ(word(0)->text(), u" chat "_s);
    EXPECT_EQ(word(1)->text(), u" dort "_s);
    EXPECT_EQ(word(2)->text(), u" Le "_s);
    // Three words need only labels 0 to 2, so the fourth label must stay hidden.
    EXPECT_FALSE(shown(u"Etiquette13"_s));
    EXPECT_EQ(slot(3)->text(), u"."_s);
    EXPECT_EQ(label(u"nranger"_s), u"3"_s);

    const QPoint home = word(0)->pos();
    test::drag_to_point(word(0), QPoint(300, 120)); // onto the olive area, no slot
    EXPECT_EQ(word(0)->pos(), home) << "a drop elsewhere puts the word back";
    EXPECT_EQ(w->drops(), 0);

    // " dort " belongs in slot 2. On the empty slot 0 it counts as a drop, shows the wrong sign
    // and leaves the slot free for " Le ".
    test::drag_onto(word(1), slot(0));
    EXPECT_EQ(w->drops(), 1);
    EXPECT_TRUE(shown(u"faux"_s));
    EXPECT_TRUE(shown(u"Etiquette11"_s)) << "a wrong word stays to place";
    // The word is back in its row. right() is the last pixel inside a widget, so the gap of 3
    // pixels puts the next label at right() + 4.
    EXPECT_EQ(word(1)->pos(), QPoint(word(0)->geometry().right() + 4, home.y()));

    test::drag_onto(word(2), slot(0));
    test::drag_onto(word(0), slot(1));
    EXPECT_TRUE(shown(u"just"_s));
    EXPECT_FALSE(shown(u"faux"_s));
    // Two of three words are placed, so the next-sentence button must still be hidden.
    EXPECT_FALSE(shown(u"suivante"_s));
    test::drag_onto(word(1), slot(2));
    EXPECT_EQ(slot(0)->text(), u" Le "_s);
    EXPECT_EQ(slot(2)->text(), u" dort "_s);
    // One wrong drop and three right ones. The drop on the olive area is not among them.
    EXPECT_EQ(label(u"score"_s), u"4"_s);
    EXPECT_TRUE(shown(u"suivante"_s));

    // The score is 3 / 3 x 10 - (4 - 3) = 9. The readability result is recorded along with it, and
    // the main window gets its text box and strip back.
    click(u"Finphmelangee"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::mixed_sentence), 9) << "3 placed, 1 wrong";
    EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), readability_figure);
    EXPECT_TRUE(host.text_box()->isVisibleTo(host.main_widget()));
    EXPECT_TRUE(host.strip_shown());
}

TEST_F(MixedSentenceWindow, TheKeyboardPlacesAWordAndTheNextSentenceComes)
{
    Wph_melangee* w = open();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    word(2)->setFocus(Qt::TabFocusReason);
    // The first Right outlines slot 0 and Return drops the word there, through the same drop_word
    // as the mouse.
    QTest::keyClick(word(2), Qt::Key_Right);
    EXPECT_EQ(w->pieces().outlined_place(), slot(0));
    QTest::keyClick(word(2), Qt::Key_Return);
    EXPECT_EQ(slot(0)->text(), u" Le "_s);
    EXPECT_EQ(w->placed(), 1);

    word(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(word(0), Qt::Key_Right); // the first slot is filled, yet a place
    QTest::keyClick(word(0), Qt::Key_Right);
    QTest::keyClick(word(0), Qt::Key_Return);
    word(1)->setFocus(Qt::TabFocusReason);
    // Each word starts again before the first slot, so three presses reach slot 2. Enter on the
    // keypad must work like Return.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(word(1), Qt::Key_Right);
    QTest::keyClick(word(1), Qt::Key_Enter);
    ASSERT_TRUE(shown(u"suivante"_s));
    EXPECT_EQ(w->drops(), 3);

    // Three words in three drops score 10, which becomes the running score, while the drop count
    // starts again at 0.
    click(u"suivante"_s);
    EXPECT_EQ(w->running_score(), 10);
    EXPECT_EQ(label(u"nranger"_s), u"5"_s);
    // In French order the second sentence gives beau, chaud, et, fait, Il, which puts the capital
    // word last.
    EXPECT_EQ(word(4)->text(), u" Il "_s);
    EXPECT_EQ(label(u"score"_s), u"0"_s);

    click(u"Finphmelangee"_s); // nothing done on the second: (10 + 0) / 2
    settle();
    EXPECT_EQ(average_of(state.pupil, ResultSlot::mixed_sentence), 5);
}

// With no drop and no running score there is no result due, so even the readability result must
// stay out of the record.
TEST_F(MixedSentenceWindow, FinRightAfterTheLoadRecordsNothing)
{
    open();
    click(u"Finphmelangee"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(state.results_dirty);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::mixed_sentence), 0);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::readability), 0);
}

struct UnsuitedText {
    const char* name;
    QString text;
};

// Takes the window fixture and adds the parameter. The text loaded in the test body replaces the
// one from the fixture's constructor.
class MixedSentenceUnsuited : public MixedSentenceWindow,
                              public ::testing::WithParamInterface<UnsuitedText> { };

TEST_P(MixedSentenceUnsuited, SaysSoAndOpensNothing)
{
    load(GetParam().text);
    EXPECT_EQ(open(), nullptr);
    // Comparing with a list of one text also proves that the message appears just once.
    EXPECT_EQ(
        prompter.texts(), QStringList {u"Ce texte n'est pas compatible avec cet exercice!"_s});
    EXPECT_EQ(count_of(state.pupil, ResultSlot::mixed_sentence), 0);
}

// One sentence far above the limit of 32 items, with no second sentence to fall back on.
QString long_sentence()
{
    QString s;
    for (int i = 0; i < 39; ++i)
        s += u"encore "_s;
    return s + u"fini."_s;
}

INSTANTIATE_TEST_SUITE_P(Texts, MixedSentenceUnsuited,
    ::testing::Values(UnsuitedText {"one_short_sentence", u"Il dort."_s},
        UnsuitedText {"forty_items", long_sentence()},
        UnsuitedText {"only_punctuation", u"- - - . ! ?"_s}),
    test::CaseName());

TEST_F(MixedSentenceWindow, VeryLongWordsStayInsideTheWindow)
{
    load(u"Anticonstitutionnellement extraordinairement merveilleusement incroyablement "
         u"inimaginablement fantastiquement."_s);
    Wph_melangee* w = open();
    ASSERT_NE(w, nullptr);
    // All six labels are checked, because a row has to break before a word that would cross its
    // end.
    for (int i = 0; i < 6; ++i)
        EXPECT_LE(word(i)->geometry().right(), w->width()) << i;
    EXPECT_TRUE(test::overlapping_controls(w, bands(w)).isEmpty());
}

TEST_F(MixedSentenceWindow, ManyRowsOfWordsPushTheSlotsDown)
{
    load(u"Anticonstitutionnellement extraordinairement merveilleusement incroyablement "
         u"inimaginablement fantastiquement prodigieusement remarquablement "
         u"exceptionnellement formidablement spectaculairement magnifiquement "
         u"particulièrement admirablement terriblement délicieusement."_s);
    Wph_melangee* w = open();
    ASSERT_NE(w, nullptr);
    // The first label is " admirablement " and item 3 is incroyablement, so the drop is wrong. It
    // still makes the window lay the slots out again, and the checks below then cover that second
    // layout.
    test::drag_onto(word(0), slot(3));
    // Label 15 is the last of the sixteen and stands in the lowest row of words.
    EXPECT_GT(slot(0)->y(), word(15)->geometry().bottom());
    EXPECT_EQ(test::overlapping_controls(w, bands(w)), QStringList {});
}

TEST_F(MixedSentenceWindow, NoControlOverlapsAndEveryOneHasAName)
{
    // This sentence has 31 items, one below the limit, so nearly all the slots are on show at
    // once.
    load(u"Ce matin, le petit chat gris de la voisine dort tranquillement sur le toit "
         u"chaud de la vieille maison, près de la grande cheminée rouge qui fume encore."_s);
    Wph_melangee* w = open();
    ASSERT_NE(w, nullptr);
    w->resize(634, 472); // the design size, larger than the frame's area
    // The drop brings up an answer sign and the next line shows the button by force, so controls
    // that are hidden at the start take part in the overlap check.
    test::drag_onto(word(0), slot(0));
    child<QPushButton>(u"suivante"_s)->show();
    EXPECT_EQ(test::overlapping_controls(w, bands(w)), QStringList {});
    EXPECT_EQ(test::unnamed_controls(w), QStringList {});
}

// Counts the paint events each widget of a window receives.
class PaintCounter : public QObject {
public:
    // Watches the children that exist now, at every depth. The window itself and widgets made
    // later are not counted.
    explicit PaintCounter(QWidget* window)
    {
        for (QWidget* w : window->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    // Keyed by object name, so widgets that share a name, or have none, share one count.
    std::map<QString, int> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++painted[watched->objectName()];
        // False lets the event go on to its widget, so counting does not change the drawing.
        return false;
    }
};

TEST_F(MixedSentenceWindow, AMoveRepaintsOnlyWhatMoved)
{
    Wph_melangee* w = open();
    ASSERT_NE(w, nullptr);
    QLabel* piece = word(0);
    QTest::mousePress(piece, Qt::LeftButton, {}, piece->rect().center());
    // This first move starts the carrying, which the assertion below confirms. The wait lets its
    // repaints finish before the counter exists.
    QTest::mouseMove(piece, piece->rect().center() + QPoint(10, 10));
    QTest::qWait(50); // everything drawn once
    ASSERT_EQ(w->pieces().carried(), piece);
    const QRect before = piece->geometry();

    PaintCounter counter(w);
    QTest::mouseMove(piece, piece->rect().center() + QPoint(6, 4));
    QTest::qWait(50);
    EXPECT_NE(piece->geometry(), before) << "the piece moved (Qt may move it without a repaint)";
    // The old and new places of the piece together, with 5 pixels of margin on each side. Only
    // controls that meet this area may have been repainted.
    const QRect touched = before.united(piece->geometry()).adjusted(-5, -5, 5, 5);
    for (const auto& [name, count] : counter.painted) {
        QWidget* painted = w->findChild<QWidget*>(name);
        // Only direct children of the window have a geometry in the same coordinates as the piece.
        // Etiquette2 is left out because it lies behind the whole working area.
        if (painted == nullptr || painted->parentWidget() != w || name == u"Etiquette2"_s)
            continue;
        EXPECT_TRUE(painted->geometry().intersects(touched)) << name.toStdString();
    }
    // Ends the drag, so the window is not torn down with a piece still carried.
    QTest::mouseRelease(piece, Qt::LeftButton, {}, piece->rect().center());
}

} // namespace
} // namespace dorvel
