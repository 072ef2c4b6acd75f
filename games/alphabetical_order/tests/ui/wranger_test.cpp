// The alphabetical order played in its window, offscreen: words dragged with the mouse to
// their slots, taken and put from the keyboard, the penalties, the tutor's hint, the end
// with its record, the time limit and a text too short for the game.

#include "games/alphabetical_order/ui/wranger.h"

#include "games/alphabetical_order/alphabetical_order.h"
#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"
#include "testsupport/window_test.h"

#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Thirteen words for twelve labels: the draw cannot return the first candidate, so "Il" is there
// to be skipped and the other twelve all come out.
const QString twelve_words
    = u"Il zèbre pomme arbre maison école vélo girafe bateau tomate chocolat fusée jardin."_s;
const QStringList sorted {u"ARBRE"_s, u"BATEAU"_s, u"CHOCOLAT"_s, u"ÉCOLE"_s, u"FUSÉE"_s,
    u"GIRAFE"_s, u"JARDIN"_s, u"MAISON"_s, u"POMME"_s, u"TOMATE"_s, u"VÉLO"_s, u"ZÈBRE"_s};

// Opens the real window on a scripted random source. A test that wants penalties calls tutor_off()
// before open(), because the window reads the pupil's average once, in its constructor.
class RangerWindow : public test::ExerciseWindowTest<Wranger> {
protected:
    // The scripted draws are g / 12 + 0.01: times 12 that is g + 0.12, which truncates to g and
    // gives candidate g + 1. The added 0.01 keeps a floating-point error from landing just under
    // g.
    RangerWindow()
        : ExerciseWindowTest(open_alphabetical_order)
    {
        state.pupil = new_pupil_record(u"Léa"_s);
        load(twelve_words);
        // Label g gets candidate g + 1 of the thirteen: the words in text order.
        for (int g = 0; g < 12; ++g)
            random.push(g / 12.0 + 0.01);
    }

    // A first result of 8 lifts the average to the 7 or more at which the window turns the tutor
    // off. It also counts as one result in the averages checked later.
    void tutor_off() { fold_slot_score(state.pupil, ResultSlot::alphabetical_order, 8); }

    // Searches by the text shown, because the label number depends on the draw. A word already
    // placed is still found: its button is hidden but keeps its text.
    QPushButton* word_label(const QString& word)
    {
        for (int g = 0; g < 12; ++g)
            if (auto* b = child<QPushButton>(u"Etiquette1"_s + QString::number(g));
                b->text() == word)
                return b;
        ADD_FAILURE() << word.toStdString();
        return nullptr;
    }

    static void send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        // Qt reports no button as the cause of a move; the button held down is in `buttons`.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(
            type, QPointF(at), QPointF(to->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &e);
    }

    // Presses on the word, moves in small steps to `to` (window coordinates), releases.
    void drag(QPushButton* word, QPoint to)
    {
        const QPoint from = word->rect().center();
        send(word, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Mouse events carry the label's own coordinates even when the pointer is far outside it,
        // so the target is converted from the window's.
        const QPoint target = word->mapFrom(window.data(), to);
        // Moves to a quarter, a half, three quarters and the whole of the way, so the window sees
        // the drag start before the release.
        for (int step = 1; step <= 4; ++step)
            send(word, QEvent::MouseMove, from + (target - from) * step / 4, Qt::LeftButton);
        send(word, QEvent::MouseButtonRelease, target, Qt::NoButton);
    }
    void drag_to_slot(const QString& word, int slot)
    {
        drag(word_label(word), child(u"rang"_s + QString::number(slot))->geometry().center());
    }
};

TEST_F(RangerWindow, WordsDraggedToTheirSlotsScoreWithTheirPenalties)
{
    tutor_off();
    Wranger* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Ordre alphabétique: conte.txt"_s);
    EXPECT_FALSE(host.tutor_on()) << "slot 11 at 8";
    EXPECT_EQ(w->order(), sorted);

    // ZÈBRE belongs in slot 11, so slot 0 is a wrong try.
    drag_to_slot(u"ZÈBRE"_s, 0);
    EXPECT_EQ(w->penalties(), 1);
    EXPECT_EQ(w->wrong_word(), u"ZÈBRE"_s);
    EXPECT_TRUE(shown(u"faux"_s));
    EXPECT_TRUE(word_label(u"ZÈBRE"_s)->isVisible()) << "a wrong word goes back to its place";
    EXPECT_FALSE(child(u"glisse"_s)->isVisible());

    // A drop a little beside its slot still lands in it; one far from every slot is no try.
    const QRect slot0 = child(u"rang0"_s)->geometry();
    drag(word_label(u"ARBRE"_s), QPoint(slot0.left() - 8, slot0.center().y() + 2));
    EXPECT_EQ(child<QPushButton>(u"rang0"_s)->text(), u"ARBRE"_s);
    EXPECT_TRUE(shown(u"just"_s));
    EXPECT_FALSE(shown(u"faux"_s));
    // Near the top, midway between the two columns: beyond the side margin of the slots, so no
    // slot is found and nothing is counted.
    drag(word_label(u"BATEAU"_s), QPoint(w->width() / 2, 5));
    EXPECT_EQ(w->penalties(), 1);
    // ARBRE already fills slot 0, so the drop is ignored before it is judged.
    drag_to_slot(u"BATEAU"_s, 0);
    EXPECT_EQ(w->penalties(), 1) << "a filled slot takes nothing";

    // Slot 0 is filled, so the eleven others remain.
    for (int i = 1; i < 12; ++i)
        drag_to_slot(sorted.at(i), i);
    EXPECT_EQ(w->placed_count(), 12);
    EXPECT_FALSE(w->clock().running()) << "the clock stops with the twelfth word";

    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    // Twelve of twelve gives 10, less the one penalty.
    EXPECT_EQ(state.exercise_score, 9);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::alphabetical_order), 2);
    // The mean of 8.5 is truncated.
    EXPECT_EQ(average_of(state.pupil, ResultSlot::alphabetical_order), 8); // (8 + 9) / 2
    EXPECT_EQ(state.pupil.speed, 0) << "no speed, no comprehension";
    EXPECT_TRUE(host.advice_timer()->isActive());
}

TEST_F(RangerWindow, TheKeyboardTakesAndPutsAWord)
{
    tutor_off();
    Wranger* w = open();
    QPushButton* arbre = word_label(u"ARBRE"_s);
    QTest::keyClick(arbre, Qt::Key_Space);
    // The prefix "Etiquette1" is ten characters long; what follows it is the label's index.
    EXPECT_EQ(w->taken(), arbre->objectName().mid(10).toInt());
    QTest::keyClick(child<QPushButton>(u"rang1"_s), Qt::Key_Space);
    EXPECT_EQ(w->penalties(), 1);
    EXPECT_GE(w->taken(), 0) << "still taken after a wrong slot";
    QTest::keyClick(child<QPushButton>(u"rang0"_s), Qt::Key_Space);
    EXPECT_EQ(child<QPushButton>(u"rang0"_s)->text(), u"ARBRE"_s);
    EXPECT_EQ(w->taken(), -1);
    // Tab walks down the words, then down the slots.
    EXPECT_EQ(child(u"Etiquette10"_s)->nextInFocusChain(), child(u"Etiquette11"_s));
    // The index follows the prefix "Etiquette1", so this is word 11, the last, while "Etiquette11"
    // above is word 1.
    EXPECT_EQ(child(u"Etiquette111"_s)->nextInFocusChain(), child(u"rang0"_s));
    EXPECT_EQ(arbre->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(child<QPushButton>(u"rang5"_s)->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

TEST_F(RangerWindow, TheTutorColoursTheWordsBeforeByCodeInsteadOfAPenalty)
{
    Wranger* w = open();
    EXPECT_TRUE(host.tutor_on()) << "a new pupil is below 7";
    // FUSÉE belongs in slot 4. With the tutor on, the wrong drop must recolour the words and leave
    // the penalties alone.
    drag_to_slot(u"FUSÉE"_s, 0);
    EXPECT_EQ(w->penalties(), 0);
    EXPECT_FALSE(shown(u"faux"_s));
    // ARBRE, BATEAU and CHOCOLAT take the hint colour. ÉCOLE does not, though its slot comes
    // before FUSÉE's, because É has a higher code than F.
    for (const QString& word : sorted) {
        const bool before = alphabetical_hint_before(word, u"FUSÉE"_s);
        EXPECT_EQ(word_label(word)->palette().color(QPalette::ButtonText),
            before ? palette_colour(10) : palette_colour(0))
            << word.toStdString();
    }
}

TEST_F(RangerWindow, FinAtOnceOrAfterTheLimitRecordsNothing)
{
    // Nothing has been placed or missed when Fin is clicked, so no result is due.
    open();
    click(u"Commande1"_s);
    settle();
    EXPECT_FALSE(state.results_dirty);
    EXPECT_FALSE(host.advice_timer()->isActive());

    // The first window used up the fixture's twelve draws; the second needs its own.
    for (int g = 0; g < 12; ++g)
        random.push(g / 12.0 + 0.01);
    open();
    drag_to_slot(u"ARBRE"_s, 0);
    // Exactly 600 seconds is still within the limit; the next second closes the window, and the
    // word placed earlier is not recorded.
    tick_after(600);
    EXPECT_NE(window, nullptr);
    tick_after(1);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(state.results_dirty);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::alphabetical_order), 0);
}

TEST_F(RangerWindow, AShortTextShowsOnlyTheSlotsOfItsWords)
{
    tutor_off();
    // A single candidate means no draw at all, so the scripted values are still there for the
    // second text.
    load(u"Chat."_s);
    Wranger* w = open();
    for (int g = 0; g < 12; ++g) {
        EXPECT_FALSE(shown(u"Etiquette1"_s + QString::number(g)));
        EXPECT_FALSE(shown(u"rang"_s + QString::number(g)));
    }
    // The fixture's draws: CHAT first, then DORT once r reaches 0.5.
    load(u"Le chat dort."_s);
    // Three candidates, so k = Int(r x 2) + 1. Label 0 takes CHAT at r = 0.01; label 1 redraws
    // until r = 0.51 gives 1.02 and so DORT. Both words are then used, and the other labels stay
    // hidden.
    w = open();
    EXPECT_EQ(w->order(), (QStringList {u"CHAT"_s, u"DORT"_s}));
    EXPECT_TRUE(shown(u"rang1"_s));
    EXPECT_FALSE(shown(u"rang2"_s));
    w->drop(0, 5); // a slot past the words: wrong, never read
    EXPECT_EQ(w->penalties(), 1);
    drag_to_slot(u"CHAT"_s, 0);
    drag_to_slot(u"DORT"_s, 1);
    // Two words placed complete the game here: the clock compares with the words shown, not with
    // twelve.
    EXPECT_FALSE(w->clock().running());
    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(state.exercise_score, 9) << "both words placed, one penalty";
}

TEST_F(RangerWindow, LaysOutAtTheDesignSizeWithANameForEveryControl)
{
    Wranger* w = open();
    // Resized before the drags, so that the drops and the overlap check both use the layout at the
    // design size.
    w->resize(test::design_width, test::design_height);
    // One wrong and one right drop first, so the check covers a filled slot and a picture on the
    // band.
    drag_to_slot(u"ZÈBRE"_s, 0);
    drag_to_slot(u"ARBRE"_s, 0);
    EXPECT_EQ(test::overlapping_controls(w, {w->band(), w->cover()}), QStringList());
    EXPECT_EQ(test::unnamed_controls(w), QStringList());
}

} // namespace
} // namespace dorvel
