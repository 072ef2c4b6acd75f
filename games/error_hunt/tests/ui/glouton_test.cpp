// The error hunt played in its window, offscreen, with a fake clock and scripted draws: the
// faulty words over the text, the clicks, the corrections, the end at the limit under the
// tutor, and what the end folds into the record; the window's controls at its design size.

#include "games/error_hunt/ui/glouton.h"

#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"
#include "testsupport/window_test.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// 80 tokens: ten faulty words, every eighth token from the first.
const QString long_text
    = u"Le petit chat de la voisine est monté sur le toit de la grande école. Il ne répond "
      u"pas quand Lucie appelle son nom. Son frère apporte une échelle et le chat saute dans "
      u"le jardin où attend un bol de lait frais."_s;
// Fewer than 60 tokens: five faulty words.
const QString short_text = u"Le chat dort sur la table. Paul lit un livre dans le salon."_s;

// Sets up a pupil, a text and the preferences for the window tests. The window reads the tokens
// and the kind of error while it is being built, so a test that wants another text or kind must
// set it before open().
class ErrorHuntWindow : public test::ExerciseWindowTest<glouton> {
protected:
    ErrorHuntWindow()
        : ExerciseWindowTest(open_error_hunt)
    {
        // Two exercises already done let a test tell a recorded game, which leaves 3, from one
        // that was dropped, which leaves 2.
        state.pupil = new_pupil_record(u"Paul"_s);
        state.exercises_done = 2;
        // Without corrections a click on a faulty word finds it at once and no question is asked.
        state.error_correction = 0;
        load(long_text);
    }

    // Sends a real mouse press to the label, so the click passes through the window's event filter
    // instead of calling click_fault directly.
    void click_label(glouton* w, int k)
    {
        QTest::mouseClick(w->fault_label(k), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
};

// Plays a whole game of ten anagrams: the faulty words shown, misses, a repeated click, the end
// when the last word is found, and the figures written when the window is closed.
TEST_F(ErrorHuntWindow, TenFaultyWordsPlayedThroughToTheRecord)
{
    random.push(0.0);  // the first pick at token 0
    random.push(0.99); // every letter drawn from the end of those left
    glouton* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Texte à corriger: conte.txt"_s);
    ASSERT_GT(state.token_count, 59);
    ASSERT_EQ(w->placed(), 10);
    EXPECT_EQ(label(u"Etiquette8"_s), u"/10"_s);
    EXPECT_EQ(label(u"Label1"_s), u"anagrammes"_s);
    EXPECT_EQ(w->clock().timer()->interval(), 500);
    EXPECT_TRUE(w->clock().running());
    for (int k = 0; k < 10; ++k) {
        const qsizetype index = w->placement().faults.at(k);
        EXPECT_TRUE(w->fault_label(k)->isVisibleTo(w)) << k;
        EXPECT_EQ(w->fault_label(k)->text(), w->faulty_word(k));
        EXPECT_NE(w->faulty_word(k), state.tokens.at(index)) << k;
        // With 0.99 each draw takes the last letter but one, so "chat" becomes "ahct" and keeps
        // its final "t". A word of two letters comes out in its own order and is therefore
        // reversed: "Le" becomes "eL".
        if (state.tokens.at(index).size() > 2)
            EXPECT_EQ(w->faulty_word(k).back(), state.tokens.at(index).back()) << "last letter";
        else
            EXPECT_EQ(w->faulty_word(k).size(), state.tokens.at(index).size()) << "reversed";
    }
    // The placement takes a single draw however many faults it gives. The letters are summed over
    // the right words, as an anagram draws once for each of them.
    EXPECT_EQ(
        random.draws(),
        1 +
            [&] {
                int letters = 0;
                for (const qsizetype index : w->placement().faults)
                    letters += static_cast<int>(state.tokens.at(index).size());
                return letters;
            }())
        << "one draw for the places, one for each letter";

    // Keys are swallowed; clicks on the text count as tries.
    type_into(w, u"abc"_s);
    // The point lies at the far right of the canvas, away from the faulty words, so these two
    // presses are plain misses.
    QTest::mouseClick(child(u"dessin"_s), Qt::LeftButton, Qt::NoModifier, QPoint(620, 2));
    QTest::mouseClick(child(u"dessin"_s), Qt::LeftButton, Qt::NoModifier, QPoint(620, 2));
    click_label(w, 0);
    click_label(w, 0); // already found: a try, nothing found
    EXPECT_EQ(label(u"aff_nessais"_s), u"4"_s);
    EXPECT_EQ(label(u"err_trouvee"_s), u"1"_s);
    EXPECT_EQ(w->fault_label(0)->text(), state.tokens.at(w->placement().faults.at(0)));
    EXPECT_EQ(w->fault_label(0)->palette().color(QPalette::WindowText), palette_colour(2));

    tick_after(20);
    EXPECT_EQ(label(u"duree"_s), u"20"_s);
    // Nine more words on top of the four tries so far make 13 tries with 10 found, the 3 misses
    // used in the score below.
    for (int k = 1; k < 10; ++k)
        click_label(w, k);
    EXPECT_TRUE(w->finished());
    EXPECT_FALSE(w->clock().running()) << "the clock stops once all are found";
    EXPECT_TRUE(shown(u"Dessin1"_s));
    click_label(w, 3);
    w->click_elsewhere();
    EXPECT_EQ(w->tries(), 13) << "no click counts once all are found";
    // The clock has stopped, so a hundred more seconds must not reach the display or the speed.
    tick_after(100);
    EXPECT_EQ(label(u"duree"_s), u"20"_s);

    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(state.exercise_score, 9) << "10 - Int(3 / 2)";
    EXPECT_EQ(average_of(state.pupil, ResultSlot::error_hunt), 9);
    // The integer divisions drop the fraction just as the rule does before it multiplies by 3700.
    EXPECT_EQ(state.pupil.speed, (state.token_count / 2 / 20) * 3700);
    EXPECT_EQ(state.pupil.comprehension, 90);
    EXPECT_EQ(state.exercises_done, 3);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), readability_figure);
    EXPECT_TRUE(host.strip_shown());
    EXPECT_FALSE(host.advice_timer()->isActive()) << "only the tutor's verdict enables it";
}

// A short text with wrong letters, where each word clicked must also be corrected. Four right
// answers and a wrong one show that a wrong answer ends the word without giving the point, and
// that the score of a five-word game is doubled.
TEST_F(ErrorHuntWindow, FiveWrongLettersWithCorrectionsAreDoubled)
{
    load(short_text);
    state.error_type = 1;
    state.error_correction = 1;
    glouton* w = open();
    ASSERT_LT(state.token_count, 60);
    ASSERT_EQ(w->placed(), 5);
    EXPECT_EQ(label(u"Etiquette8"_s), u"/5"_s);
    EXPECT_EQ(label(u"Label1"_s), u"lettres erronées"_s);
    const QList<qsizetype>& faults = w->placement().faults;
    for (int k = 0; k < 5; ++k)
        EXPECT_NE(w->faulty_word(k), state.tokens.at(faults.at(k))) << k;

    // The answers are queued in the order in which the labels are clicked further down.
    for (int k = 0; k < 4; ++k)
        prompter.type(state.tokens.at(faults.at(k)));
    prompter.type(u"faux"_s);
    // Three misses and five words make 8 tries, the fewest that give a result. The word wrongly
    // corrected counts as a fourth miss in the score.
    for (int k = 0; k < 3; ++k)
        w->click_elsewhere();
    tick_after(10);
    for (int k = 0; k < 5; ++k)
        click_label(w, k);
    EXPECT_TRUE(prompter.all_used());
    EXPECT_EQ(prompter.texts().count(u"Quelle correction proposes-tu?"_s), 5);
    EXPECT_EQ(w->found(), 4);
    EXPECT_EQ(w->fault_label(4)->text(), state.tokens.at(faults.at(4)));
    // Colour 12 marks a word revealed by a wrong correction; a word found gets colour 2.
    EXPECT_EQ(w->fault_label(4)->palette().color(QPalette::WindowText), palette_colour(12));
    EXPECT_TRUE(w->finished()) << "no faulty word is left to click";

    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(state.exercise_score, 4) << "(4 - Int(4 / 2)) x 2";
    EXPECT_EQ(average_of(state.pupil, ResultSlot::error_hunt), 4);
}

// Runs the game past its limit with the tutor on, then pushes for a second end from inside the
// verdict signal. The counters and the record must show a single verdict, a single closing and a
// single folded result.
TEST_F(ErrorHuntWindow, TheLimitUnderTheTutorEndsOnce)
{
    host.set_tutor_on(true);
    glouton* w = open();
    int verdicts = 0;
    int closings = 0;
    QObject::connect(w, &ExerciseFrame::closed, [&] { ++closings; });
    QObject::connect(w, &ExerciseFrame::tutor_verdict_requested, [&] {
        ++verdicts;
        // More ticks and a press of "Fin" while the verdict is up.
        tick_after(30);
        // Called while the first end is still under way; folding or closing again here would show
        // in the counts below.
        w->end_exercise();
    });
    // Eight misses and one word found make 9 tries, enough for a result, though the score falls to
    // 0.
    for (int k = 0; k < 8; ++k)
        w->click_elsewhere();
    click_label(w, 0);
    tick_after(300);
    EXPECT_NE(window, nullptr);
    // 300 + 301 = 601 seconds, the first tick beyond the limit of 600.
    tick_after(301); // over 600 seconds
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(verdicts, 1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::error_hunt), 1);
    EXPECT_EQ(state.exercises_done, 3);
    EXPECT_EQ(state.exercise_score, 0) << "1 - Int(8 / 2), at least 0";
    EXPECT_EQ(state.exercise_percent, 0);
    EXPECT_TRUE(state.results_dirty) << "the record was changed";
    EXPECT_TRUE(host.advice_timer()->isActive());
}

// The shortest useful text: the step is 0, so there is one fault, and the start of 8 falls back on
// token 0. The game can be finished, but its single try is below the eight needed, so the record
// and the count stay as they were.
TEST_F(ErrorHuntWindow, AOneSentenceTextGetsOneFaultAndFewClicksRecordNothing)
{
    load(u"Oui."_s);
    random.push(0.99); // a first pick past the end of the text
    glouton* w = open();
    ASSERT_EQ(w->placed(), 1);
    EXPECT_EQ(label(u"Etiquette8"_s), u"/1"_s);
    EXPECT_FALSE(w->fault_label(1)->isVisibleTo(w)) << "no phantom label";
    // Three letters with 0.99: floor(1.98) = 1 takes the "u", then "O" and "i" follow.
    EXPECT_EQ(w->faulty_word(0), u"uOi"_s);
    tick_after(5);
    click_label(w, 0);
    EXPECT_TRUE(w->finished());
    click(u"Commande1"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(state.results_dirty);
    EXPECT_EQ(count_of(state.pupil, ResultSlot::error_hunt), 0);
    EXPECT_EQ(state.exercises_done, 2);
    EXPECT_TRUE(host.strip_shown());
}

// Looks for controls that overlap or lack a name, once at the start and once after the last word,
// when the owl picture has joined the band.
TEST_F(ErrorHuntWindow, ControlsAreNamedAndApartAtTheDesignSize)
{
    QString text;
    // The text is repeated until it has at least 1650 characters.
    while (text.size() < 1650)
        text += long_text + u"\r\n"_s;
    load(text);
    glouton* w = open();
    // The top-level window and the exercise are both sized, as they need not be the same widget.
    w->window()->resize(634, 472);
    w->resize(634, 472);
    settle();
    EXPECT_EQ(test::overlapping_controls(w), QStringList());
    EXPECT_EQ(test::unnamed_controls(w), QStringList());
    const QByteArray shot = qgetenv("DORVEL_SHOT"); // where to save the window, to look at it
    if (!shot.isEmpty())
        w->grab().save(QString::fromLocal8Bit(shot) + u"-start.png"_s);
    // Corrections are off in the fixture, so clicking each label once finishes the game and brings
    // up the picture.
    for (int k = 0; k < w->placed(); ++k)
        click_label(w, k);
    EXPECT_TRUE(shown(u"Dessin1"_s));
    EXPECT_EQ(test::overlapping_controls(w), QStringList());
    if (!shot.isEmpty())
        w->grab().save(QString::fromLocal8Bit(shot) + u"-found.png"_s);
}

} // namespace
} // namespace dorvel
