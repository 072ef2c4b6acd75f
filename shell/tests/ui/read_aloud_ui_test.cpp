// Reading aloud in the started program, through a speaker without sound: "Lire à voix
// haute" speaks the text as the box shows it, lights the word being spoken in the box
// (across CR LF), stops on Escape or a second choice, and is disabled with its reason
// when the station has no French voice, the rest of the menus unchanged. The "Voix"
// window keeps the station's voice in voix.dat.
#include "core/ui/speak_button.h"
#include "shell/ui/aide_windows.h"
#include "shell/ui/conseil.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/tuteur.h"
#include "shell/ui/voix.h"
#include "shell/voice_settings.h"

#include "testsupport/modal.h"
#include "testsupport/started_program.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using Availability = Speaker::Availability;
using FakeSpeakerUtterance = test::FakeSpeaker::Utterance;

// The line ends with CR LF, two characters here but a single position in the box. "Il" starts at
// 15 in this string and at 14 in the box, so a word's place must be converted before it is lit.
const QString story = u"Le chat dort.\r\nIl rêve d'une souris.\r\n"_s;

// The speaker is a fake that moves only when a test calls say_next_word, so a reading can be
// stopped at an exact word.
class ReadingAloud : public test::StartedProgram {
protected:
    void SetUp() override
    {
        dir.write_text(u"intro.txt"_s, story);
        start();
        // A widget gets the keyboard focus only in the active window, and Escape is later sent to
        // the text box.
        QApplication::setActiveWindow(frame());
        main().text_box()->setFocus();
        // Messages from the start are dropped so that tests see only what reading aloud says.
        prompter.clear();
    }

    QAction* read_item() const { return item(u"voix_haute"_s); }
    // The words lit up in the box now.
    QStringList lit() const
    {
        QStringList words;
        // The light is drawn with the box's extra selections, which are separate from the
        // selection the user makes.
        for (const QTextEdit::ExtraSelection& s : main().text_box()->extraSelections())
            words.append(s.cursor.selectedText());
        return words;
    }
    // The enabled state of every menu item, by name.
    QStringList enabled_items() const
    {
        QStringList names;
        for (QAction* a : frame()->findChildren<QAction*>()) {
            // The reading item is left out because its state is meant to change; actions without a
            // name can't be compared and are skipped too.
            if (a->isEnabled() && !a->objectName().isEmpty() && a != read_item())
                names.append(a->objectName());
        }
        // Sorting makes two lists comparable whatever order the actions are found in.
        names.sort();
        return names;
    }
};

TEST_F(ReadingAloud, TheTextIsSpokenAndEachWordIsLitInTheBoxAcrossTheLineBreaks)
{
    ASSERT_TRUE(read_item()->isEnabled());
    read_item()->trigger();
    ASSERT_EQ(speaker.spoken.size(), 1);
    EXPECT_EQ(speaker.spoken[0].text, main().display_text());
    EXPECT_TRUE(speaker.spoken[0].follow_words);
    EXPECT_TRUE(read_item()->isChecked());

    QStringList seen;
    while (speaker.speaking()) {
        speaker.say_next_word();
        // The step that passes the last word ends the reading and leaves nothing lit, so it adds
        // nothing to the list.
        if (!lit().isEmpty())
            seen.append(lit());
    }
    // The elided "d'une" is lit as one word, and the full stops are never part of the light.
    EXPECT_EQ(seen,
        (QStringList {u"Le"_s, u"chat"_s, u"dort"_s, u"Il"_s, u"rêve"_s, u"d'une"_s, u"souris"_s}));
    EXPECT_TRUE(lit().isEmpty()) << "the light goes with the end of the text";
    EXPECT_FALSE(read_item()->isChecked());
}

TEST_F(ReadingAloud, EscapeOrASecondChoiceStops)
{
    read_item()->trigger();
    speaker.say_next_word();
    EXPECT_EQ(lit(), QStringList {u"Le"_s});
    QTest::keyClick(main().text_box(), Qt::Key_Escape);
    EXPECT_FALSE(speaker.speaking());
    EXPECT_EQ(speaker.stops, 1);
    EXPECT_TRUE(lit().isEmpty());
    EXPECT_FALSE(read_item()->isChecked());

    read_item()->trigger();
    speaker.say_next_word();
    // Triggering the item during a reading stops it and starts no other, so two utterances are
    // counted for three triggers.
    read_item()->trigger();
    EXPECT_FALSE(speaker.speaking());
    EXPECT_EQ(speaker.stops, 2);
    EXPECT_TRUE(lit().isEmpty());
    EXPECT_EQ(speaker.spoken.size(), 2);
}

TEST_F(ReadingAloud, WithoutAFrenchVoiceTheItemIsDisabledWithItsReasonAndNothingElseChanges)
{
    // The list is taken while a voice is ready and serves as the reference for each reason below.
    const QStringList before = enabled_items();
    struct Case {
        Availability availability;
        QString reason;
    };
    const Case cases[] = {
        {Availability::no_engine, u"aucune synthèse vocale"_s},
        {Availability::no_french_voice, u"pas de voix française"_s},
        {Availability::searching, u"se prépare"_s},
    };
    for (const Case& c : cases) {
        speaker.set_availability(c.availability);
        EXPECT_FALSE(read_item()->isEnabled());
        EXPECT_TRUE(read_item()->toolTip().contains(c.reason))
            << read_item()->toolTip().toStdString();
        // Triggering a disabled action does nothing in Qt, so nothing may reach the speaker.
        read_item()->trigger();
        EXPECT_TRUE(speaker.spoken.isEmpty());
        EXPECT_EQ(enabled_items(), before);
    }
    // The item comes back as soon as the voice is ready, without a new start.
    speaker.set_availability(Availability::ready);
    EXPECT_TRUE(read_item()->isEnabled());
}

TEST_F(ReadingAloud, AnEngineThatGoesAwayInTheMiddleEndsTheReadingQuietly)
{
    read_item()->trigger();
    speaker.say_next_word();
    speaker.say_next_word();
    // The engine is lost with the second word lit, so the light, the check mark and the item
    // itself all have to follow.
    speaker.set_availability(Availability::no_engine);
    EXPECT_TRUE(lit().isEmpty());
    EXPECT_FALSE(read_item()->isChecked());
    EXPECT_FALSE(read_item()->isEnabled());
    EXPECT_TRUE(prompter.texts().isEmpty()) << "nothing to say to the pupil";
}

TEST_F(ReadingAloud, TheVoiceWindowKeepsTheStationsVoiceAndOnlyTheTeacherSwitchesTheCards)
{
    // The wrong password comes first, so the setting for the cards is still off when the right one
    // is tried.
    for (const bool password_right : {false, true}) {
        SCOPED_TRACE(password_right ? "right password" : "wrong password");
        prompter.clear();
        // The password check is passed in as a function, which lets the test decide its result
        // without opening a prompt.
        VoiceWindow window(context(), speaker, [password_right]() { return password_right; });
        auto* voices = window.findChild<QComboBox*>(u"liste_voix"_s);
        ASSERT_NE(voices, nullptr);
        ASSERT_EQ(voices->count(), 3) << "the computer's own voice and the engine's two";
        // Entry 0 is the computer's own voice, so index 2 is the second of the engine's voices,
        // "French (France)+Annie".
        voices->setCurrentIndex(2);
        window.findChild<QSlider*>(u"vitesse"_s)->setValue(-6);
        window.findChild<QCheckBox*>(u"mots_des_cartes"_s)->setChecked(true);
        window.findChild<QPushButton*>(u"essayer"_s)->click();
        ASSERT_FALSE(speaker.spoken.isEmpty());
        EXPECT_FALSE(speaker.spoken.back().follow_words);
        window.findChild<QPushButton*>(u"Command1"_s)->click();

        const VoiceSettings kept = read_voice_settings(state().station_dir);
        // Speed and voice are kept whatever the password; only the third value, the words of the
        // cards, depends on it.
        EXPECT_EQ(kept, (VoiceSettings {-6, u"French (France)+Annie"_s, password_right}));
        EXPECT_EQ(state().card_words_aloud, password_right);
        // The slider counts in tenths of the speaker's rate: -6 becomes -0.6.
        EXPECT_DOUBLE_EQ(speaker.rate, -0.6);
        EXPECT_EQ(speaker.voice, u"French (France)+Annie"_s);
        // The refusal is shown exactly when the password is wrong.
        EXPECT_EQ(
            prompter.last_text().startsWith(u"Seul le maître peut changer"_s), !password_right);
    }

    // "Annuler" gives back the voice and the speed that were kept, after a try.
    VoiceWindow window(context(), speaker, []() { return true; });
    window.findChild<QSlider*>(u"vitesse"_s)->setValue(9);
    window.findChild<QPushButton*>(u"essayer"_s)->click();
    // A try gives the speaker the new speed, 9 as 0.9, before anything is kept. Cancelling
    // therefore has to set the old -0.6 again, and the file still says -6.
    EXPECT_DOUBLE_EQ(speaker.rate, 0.9);
    window.findChild<QPushButton*>(u"Command2"_s)->click();
    EXPECT_DOUBLE_EQ(speaker.rate, -0.6);
    EXPECT_EQ(read_voice_settings(state().station_dir).speed, -6);
}

TEST_F(ReadingAloud, TheStationsVoiceIsGivenToTheSpeakerAtStart)
{
    // SetUp has already started the program once, so these settings only count from the second
    // start below, where 4 becomes the rate 0.4.
    ASSERT_TRUE(
        write_voice_settings(parameters().station_dir, {4, u"French (France)+Annie"_s, true}));
    start();
    EXPECT_DOUBLE_EQ(speaker.rate, 0.4);
    EXPECT_EQ(speaker.voice, u"French (France)+Annie"_s);
    EXPECT_TRUE(state().card_words_aloud);
}

TEST_F(ReadingAloud, WithoutAnEngineTheVoiceWindowSaysWhyAndItsVoiceControlsAreDisabled)
{
    speaker.set_availability(Availability::no_engine);
    VoiceWindow window(context(), speaker, []() { return true; });
    // isVisible is true only for a widget whose window is shown, so the window must be shown
    // before the label is checked.
    window.show();
    auto* etat = window.findChild<QLabel*>(u"etat_voix"_s);
    ASSERT_NE(etat, nullptr);
    EXPECT_TRUE(etat->isVisible());
    EXPECT_TRUE(etat->text().contains(u"aucune synthèse vocale"_s));
    EXPECT_FALSE(window.findChild<QPushButton*>(u"essayer"_s)->isEnabled());
    EXPECT_FALSE(window.findChild<QComboBox*>(u"liste_voix"_s)->isEnabled());
    EXPECT_FALSE(window.findChild<QSlider*>(u"vitesse"_s)->isEnabled());
    // The window can still be confirmed without an engine, and doing so speaks nothing.
    window.findChild<QPushButton*>(u"Command1"_s)->click();
    EXPECT_TRUE(speaker.spoken.isEmpty());
}

// The windows that talk to the pupil, each with its speaker button and the labels it
// reads, in the order they are shown.
struct TalkingWindow {
    const char* name;
    // This returns only after the window has closed, so whatever happens in the window must be
    // arranged beforehand.
    std::function<void(AppContext, MainWindowHost&)> open;
    QStringList labels;
};

// The fixture runs each test once for every window in the list at the end, in a program started as
// for the other reading tests.
class SpeakerButtons : public ReadingAloud, public ::testing::WithParamInterface<TalkingWindow> {
protected:
    // Opens the window and, while it shows, does what act says with its button and its
    // labels' texts; the window is closed after.
    void with_window(const std::function<void(SpeakButton*, const QStringList&)>& act)
    {
        test::on_next_modal([&](QWidget* window) {
            QStringList texts;
            for (const QString& name : GetParam().labels) {
                auto* l = window->findChild<QLabel*>(name);
                // A hidden label isn't on screen, so its text isn't expected in the speech. Runs
                // of blanks and line breaks are reduced to one blank to compare words and not
                // layout.
                if (l != nullptr && !l->isHidden())
                    texts.append(l->text().simplified());
            }
            // The button may be null when the window has none, so act has to check it before use.
            act(window->findChild<SpeakButton*>(u"voix_haute"_s), texts);
            qobject_cast<QDialog*>(window)->reject();
        });
        GetParam().open(context(), main());
    }
};

TEST_P(SpeakerButtons, ReadTheWindowsTextsInOrderAndStopOnASecondPressOrWhenTheWindowCloses)
{
    // The results are stored and checked after the window has gone. A failed assertion inside the
    // function would only leave that function, not the test.
    QStringList texts;
    bool found = false;
    bool stopped_by_second_press = false;
    bool spoke_again = false;
    bool stopped_by_escape = false;
    with_window([&](SpeakButton* button, const QStringList& shown) {
        found = button != nullptr;
        if (!found)
            return;
        texts = shown;
        button->click();
        button->click();
        stopped_by_second_press = !speaker.speaking() && !button->isChecked();
        button->click();
        spoke_again = speaker.speaking() && button->isChecked();
        // Escape on the button stops the voice and leaves the window open.
        QTest::keyClick(button, Qt::Key_Escape);
        stopped_by_escape = !speaker.speaking() && button->window()->isVisible();
        // The last reading is left running on purpose, so that closing the window is what has to
        // stop it.
        button->click();
    });
    ASSERT_TRUE(found) << "no speaker button";
    EXPECT_TRUE(stopped_by_second_press);
    EXPECT_TRUE(spoke_again);
    EXPECT_TRUE(stopped_by_escape);
    EXPECT_FALSE(speaker.speaking()) << "the voice goes with the window";
    // The button is clicked four times and the second click is a stop, which leaves three
    // utterances.
    ASSERT_EQ(speaker.spoken.size(), 3);
    const FakeSpeakerUtterance& said = speaker.spoken[0];
    EXPECT_FALSE(said.follow_words);
    // Every text of the window is said, in the order the window shows them.
    qsizetype at = 0;
    for (const QString& text : std::as_const(texts)) {
        // The search starts where the previous text was found, so a text spoken too early isn't
        // found. A missing text gives -1 and fails the check, and the maximum below keeps the
        // position from going back.
        const qsizetype found_at = said.text.indexOf(text, at);
        EXPECT_GE(found_at, at) << text.toStdString() << " in " << said.text.toStdString();
        at = std::max(at, found_at);
    }
}

TEST_P(SpeakerButtons, AreDisabledWithTheirReasonWithoutAFrenchVoice)
{
    // The voice is taken away before the window opens, so the button has to be disabled from its
    // creation.
    speaker.set_availability(Availability::no_french_voice);
    bool disabled = false;
    QString tip;
    with_window([&](SpeakButton* button, const QStringList&) {
        // Without a button, disabled stays false and the test fails below instead of reading a
        // null pointer.
        if (button == nullptr)
            return;
        disabled = !button->isEnabled();
        tip = button->toolTip();
    });
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(tip.contains(u"pas de voix française"_s)) << tip.toStdString();
    EXPECT_TRUE(speaker.spoken.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryTalkingWindow, SpeakerButtons,
    ::testing::Values(TalkingWindow {"instructions",
                          [](AppContext ctx, MainWindowHost& host) {
                              show_exercise_instructions(ctx, host.main_widget(), u"recons_aide"_s);
                          },
                          {u"titre"_s, u"Label1"_s, u"Label2"_s}},
        TalkingWindow {"verdict",
            [](AppContext ctx, MainWindowHost& host) {
                show_tutor_verdict(ctx, host.main_widget());
            },
            {u"Etiquette1"_s, u"Etiquette2"_s}},
        TalkingWindow {"advice",
            [](AppContext ctx, MainWindowHost& host) { show_advice(ctx, host); },
            {u"Etiquette1"_s, u"ma_vit"_s, u"Etiquette2"_s, u"Etiquette3"_s}}),
    [](const ::testing::TestParamInfo<TalkingWindow>& param) {
        // The name becomes the end of the test's name, where GoogleTest accepts no blanks or
        // dashes, so each entry uses a single plain word.
        return std::string(param.param.name);
    });

} // namespace
} // namespace dorvel
