// The incomplete sentence played in its window, offscreen: a wrong click, the right one,
// the easier sentences of tutor mode, the record at the end, a text that does not suit
// (closed a second after its message), the layout and the names at the design size.

#include "exercises/incomplete_sentence/ui/wph_incompl.h"

#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"
#include "testsupport/window_test.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Opens the window on a fresh pupil and a text of two suitable sentences, five and six words long.
// Together they have eleven word places, enough for the full seven distractors.
class IncompleteSentenceWindow : public test::ExerciseWindowTest<Wph_incompl> {
protected:
    IncompleteSentenceWindow()
        : ExerciseWindowTest(open_incomplete_sentence)
    {
        state.pupil = new_pupil_record(u"Paul"_s);
        load(u"Le petit chat dort bien. Il fait très beau ce matin."_s);
    }

    // The candidate that is (or is not) the hidden word.
    QString candidate(bool right) const
    {
        // Needs a current sentence. Candidates are compared by text, as the window itself does,
        // because the hidden word can also turn up as a distractor; a button holding that copy is
        // a right answer too.
        const IncompleteSentence& s = *window->sentence();
        for (qsizetype i = 0; i < s.candidates.size(); ++i)
            if ((s.candidates.at(i) == s.hidden) == right)
                return u"rep"_s + QString::number(i);
        return {};
    }
};

// Follows one sentence from a wrong click to the right one, then moves to a second that is left
// unanswered, so the recorded score covers both.
TEST_F(IncompleteSentenceWindow, AWrongClickTheRightOneEasierSentencesAndTheRecord)
{
    Wph_incompl* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(host.tutor_on()) << "the pupil's average in slot 6 is below 8";
    EXPECT_EQ(w->windowTitle(), u"Phrase incomplète: conte.txt"_s);
    EXPECT_EQ(label(u"question"_s), u"__ petit chat dort bien."_s);
    EXPECT_EQ(w->sentence()->candidates.size(), 8);

    // A wrong click shows the sign but must not open the way to the next sentence.
    click(candidate(false));
    EXPECT_TRUE(shown(u"faux"_s));
    EXPECT_FALSE(shown(u"suivante"_s));
    click(candidate(true));
    EXPECT_EQ(label(u"question"_s), u"Le petit chat dort bien."_s);
    EXPECT_TRUE(shown(u"just"_s));
    // The label named "score" holds the number of clicks, wrong ones included, not the points.
    EXPECT_EQ(label(u"score"_s), u"2"_s);
    EXPECT_EQ(label(u"nbrph"_s), u"1"_s);
    // The candidates stay visible after the right answer, so a late click must not raise the count
    // of tries.
    click(candidate(false)); // answered: nothing
    EXPECT_EQ(w->tries(), 2);

    click(u"suivante"_s);
    // The wrong click in tutor mode brings the distractors from 7 down to 3: four candidates, rep0
    // to rep3, and rep4 hidden.
    EXPECT_EQ(w->distractors(), 3);
    EXPECT_EQ(w->sentence()->candidates.size(), 4);
    EXPECT_FALSE(shown(u"rep4"_s));
    EXPECT_FALSE(shown(u"faux"_s));

    click(u"Finphincompl"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    // The second sentence counts as shown although nobody answered it: one right of two shown
    // gives 5, and two clicks for two sentences take nothing off.
    EXPECT_EQ(average_of(state.pupil, ResultSlot::incomplete_sentence), 5)
        << "Int(1 / 2 x 10) - (2 - 2)";
    EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), readability_figure);
}

// Space on a focused candidate must go through the same path as a mouse click and count one right
// answer.
TEST_F(IncompleteSentenceWindow, TheKeyboardAnswersToo)
{
    Wph_incompl* w = open();
    ASSERT_NE(w, nullptr);
    auto* right = child<QPushButton>(candidate(true));
    right->setFocus(Qt::TabFocusReason);
    QTest::keyClick(right, Qt::Key_Space);
    EXPECT_TRUE(shown(u"suivante"_s));
    EXPECT_EQ(state.exercise_score, 1);
}

// Without a click the results are left untouched, so opening and closing the window does not
// record a zero.
TEST_F(IncompleteSentenceWindow, FinWithoutAClickRecordsNothing)
{
    open();
    click(u"Finphincompl"_s);
    settle();
    EXPECT_FALSE(state.results_dirty);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::incomplete_sentence), 0);
}

// A text in which no sentence reaches five words.
struct UnsuitedText {
    const char* name;
    QString text;
};

class IncompleteSentenceUnsuited : public IncompleteSentenceWindow,
                                   public ::testing::WithParamInterface<UnsuitedText> { };

// Opening still gives a window; it is the window that reports the text and then closes itself.
TEST_P(IncompleteSentenceUnsuited, SaysSoAndClosesOneSecondLater)
{
    // The text must be replaced before open, because the window cuts its sentences while it is
    // being constructed.
    load(GetParam().text);
    Wph_incompl* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(prompter.texts(), QStringList {u"Ce texte ne permet pas de faire cet exercice!"_s});
    EXPECT_TRUE(w->stop_pending());
    // The closing timer runs for 1000 ms, so the wait leaves a margin of 300 ms.
    QTest::qWait(1300);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(state.results_dirty);
    EXPECT_TRUE(host.strip_shown());
}

INSTANTIATE_TEST_SUITE_P(Texts, IncompleteSentenceUnsuited,
    ::testing::Values(UnsuitedText {"four_words_at_most", u"Il dort bien ici. Oui."_s},
        UnsuitedText {"only_punctuation", u"... ! ?"_s}),
    test::CaseName());

// Very long words push the candidate buttons to their greatest width, where an overlap would show
// first.
TEST_F(IncompleteSentenceWindow, NoControlOverlapsAndEveryOneHasAName)
{
    load(u"Anticonstitutionnellement, extraordinairement merveilleusement incroyablement "
         u"inimaginablement fantastiquement, le petit chat dort sur le toit chaud."_s);
    Wph_incompl* w = open();
    ASSERT_NE(w, nullptr);
    // Checks the size the window opened with, then the 634 x 472 it is laid out for.
    for (const QSize size : {w->size(), QSize(634, 472)}) {
        w->resize(size);
        // The right answer brings up the sign and "suivante", so they are part of the check. In
        // the second pass the sentence is already answered and the click changes nothing.
        click(candidate(true));
        // Etiquette1 is the band on which the counters and buttons are laid, so it is passed
        // separately.
        EXPECT_EQ(test::overlapping_controls(w, {w->findChild<QWidget*>(u"Etiquette1"_s)}),
            QStringList {});
        EXPECT_EQ(test::unnamed_controls(w), QStringList {});
    }
}

} // namespace
} // namespace dorvel
