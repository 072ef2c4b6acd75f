// The flash words played in their window, offscreen, with a fake clock and a scripted wait:
// the ten words, the flash and its duration, the answers and the end with its record.

#include "exercises/flash_words/ui/wflash.h"

#include "core/ui/speak_button.h"
#include "pupils/result_slots.h"
#include "testsupport/layout_check.h"
#include "testsupport/window_test.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Gives each test a new pupil, whose flash average of 0 means a first flash of 0.5 s, and a
// two-word text. A test that needs another text or setting changes it before opening the window.
class FlashWindow : public test::ExerciseWindowTest<Wflash> {
protected:
    FlashWindow()
        : ExerciseWindowTest(open_flash_words)
    {
        state.pupil = new_pupil_record(u"Paul"_s);
        load(u"Il pleut."_s);
    }

    Wflash* open_scripted()
    {
        // The scripted wait returns at once and notes the duration and what the flash button shows
        // at that moment, the only time the word is visible. The lambda writes to the fixture's
        // lists, so the window must not flash after the fixture is gone.
        Wflash* w = open();
        w->set_wait([this](double seconds) {
            waits.append(seconds);
            shown_during_wait.append(child<QPushButton>(u"flash"_s)->text());
        });
        return w;
    }

    QList<double> waits;
    QStringList shown_during_wait;
};

TEST_F(FlashWindow, AShortTextOpensAndPlaysThroughToTheRecord)
{
    Wflash* w = open_scripted();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Mots éclairs: conte.txt"_s);
    ASSERT_EQ(w->words().size(), 10);
    EXPECT_EQ(child<QPushButton>(u"flash"_s)->text(), u"*****************"_s);

    // "Etiquette10" carries the first word, "Il", which would be right had it been flashed.
    click(u"Etiquette10"_s);
    EXPECT_EQ(w->tries(), 0) << "no flash, no answer";

    click(u"flash"_s);
    ASSERT_EQ(waits, QList<double> {0.5});
    EXPECT_EQ(shown_during_wait.first(), u"Il"_s) << "the word is shown during the wait";
    EXPECT_EQ(child<QPushButton>(u"flash"_s)->text(), u"*****************"_s);
    EXPECT_EQ(w->flashed_word(), u"Il"_s);
    click(u"Etiquette10"_s);
    EXPECT_EQ(w->right_count(), 1);
    // One right answer in adaptive mode: 0.5 - 0.15.
    EXPECT_NEAR(w->flash_duration(), 0.35, 1e-9);

    // The fixed second: the right answer that follows must leave it at 1.0.
    click(u"Option2"_s);
    EXPECT_DOUBLE_EQ(w->flash_duration(), 1.0);
    click(u"flash"_s);
    click(u"flash"_s); // asked again before answering: the new flash replaces the old one
    EXPECT_EQ(waits.size(), 3);
    // Once "Il" is found, the nine other words are all "pleut", so this label is right whichever
    // of them was drawn.
    click(u"Etiquette13"_s);
    click(u"Etiquette13"_s); // no flash pending: nothing
    EXPECT_EQ(w->tries(), 2);
    EXPECT_EQ(w->right_count(), 2);
    EXPECT_DOUBLE_EQ(w->flash_duration(), 1.0);

    click(u"Finflash"_s);
    // Lets the closing finish before the window pointer is tested.
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    // 2 right in 2 tries, with nothing lost. As the pupil's first flash result, it is also the new
    // average.
    EXPECT_EQ(state.exercise_score, 2);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::flash_words), 2);
    EXPECT_EQ(average_of(state.pupil, ResultSlot::readability), 0) << "no readability folded";
}

TEST_F(FlashWindow, WithoutTheTeachersLeaveThereIsNoSpeakerButton)
{
    // The fixture leaves card_words_aloud at its default, and no button is created at all, not
    // merely a disabled one.
    Wflash* w = open_scripted();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<SpeakButton*>(), nullptr);
}

TEST_F(FlashWindow, WithTheTeachersLeaveTheFlashedWordIsHeardUntilItIsFound)
{
    // Set before the window opens, because the button is looked for as soon as it is open.
    state.card_words_aloud = true;
    Wflash* w = open_scripted();
    ASSERT_NE(w, nullptr);
    auto* speak = w->findChild<SpeakButton*>(u"voix_haute"_s);
    ASSERT_NE(speak, nullptr);
    test::expect_sound_layout(w);

    speak->click();
    EXPECT_TRUE(speaker.spoken.isEmpty()) << "no word flashed yet";
    click(u"flash"_s);
    // F2 does the same as the button: it says the word flashed last.
    QTest::keyClick(w, Qt::Key_F2);
    ASSERT_EQ(speaker.spoken.size(), 1);
    EXPECT_EQ(speaker.spoken[0].text, u"Il"_s);
    // Ends the speech in progress, so that the silence checked below comes from the word being
    // found.
    speaker.say_to_the_end();
    click(u"Etiquette10"_s);
    EXPECT_EQ(w->right_count(), 1);
    speak->click();
    EXPECT_EQ(speaker.spoken.size(), 1) << "the word found is not said again";
}

TEST_F(FlashWindow, TheKeyboardFlashesAnswersAndChoosesTheDuration)
{
    Wflash* w = open_scripted();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_F);
    EXPECT_DOUBLE_EQ(w->flash_duration(), 1.0) << "F: the fixed second";
    EXPECT_TRUE(child<QRadioButton>(u"Option2"_s)->isChecked());
    // Returning to the adapted mode finds its 0.5 s again: the fixed second has not overwritten
    // it.
    QTest::keyClick(w, Qt::Key_A);
    EXPECT_NEAR(w->flash_duration(), 0.5, 1e-9) << "A: the adapted duration again";
    EXPECT_TRUE(child<QRadioButton>(u"Option1"_s)->isChecked());
    // Space flashes a word as the button does; without it, key 1 would have nothing to answer.
    QTest::keyClick(w, Qt::Key_Space);
    ASSERT_EQ(waits.size(), 1);
    QTest::keyClick(w, Qt::Key_1);
    EXPECT_EQ(w->tries(), 1);
    EXPECT_EQ(w->right_count(), 1) << "the first word of the text is Il, key 1";
}

TEST_F(FlashWindow, FinWithoutAnAnswerRecordsNothing)
{
    // Replaces the fixture's text before the window opens.
    load(u"Oui."_s);
    open_scripted();
    click(u"Finflash"_s);
    settle();
    EXPECT_FALSE(state.results_dirty);
    // The count shows that no result was folded; an average of 0 could also come from a recorded
    // score of 0.
    EXPECT_EQ(count_of(state.pupil, ResultSlot::flash_words), 0);
}

} // namespace
} // namespace dorvel
