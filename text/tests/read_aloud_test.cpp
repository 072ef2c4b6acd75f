// Reading the current text aloud through a speaker without sound: what is spoken, the
// words lit up as places of the stored text (CR LF) and of the box, the second request
// that stops, and a speaker that is missing or goes away.
#include "text/read_aloud.h"
#include "text/text_display.h"

#include "testsupport/fake_speaker.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::FakeSpeaker;
using Availability = Speaker::Availability;

// Two lines and a blank one, as the text is stored.
const QString stored = u"Le chat dort.\r\n\r\nIl rêve d'une souris."_s;

struct Reading {
    explicit Reading(Availability availability = Availability::ready)
        : speaker(availability)
        , read(speaker)
    {
        QObject::connect(&read, &ReadAloud::word_reached, [this](TextSpan span) {
            stored_words.append(stored.mid(span.start, span.length));
            const TextSpan shown = shown_span(stored, span);
            shown_words.append(display_form(stored).mid(shown.start, shown.length));
        });
        QObject::connect(&read, &ReadAloud::ended, [this]() { ++ended; });
    }

    FakeSpeaker speaker;
    ReadAloud read;
    QStringList stored_words;
    QStringList shown_words;
    int ended = 0;
};

const QStringList all_words
    = {u"Le"_s, u"chat"_s, u"dort"_s, u"Il"_s, u"rêve"_s, u"d'une"_s, u"souris"_s};

TEST(ReadAloud, SpeaksTheStoredTextWordByWordAndLightsEachWordInTheTextAndInTheBox)
{
    Reading r;
    r.read.toggle(stored);
    ASSERT_EQ(r.speaker.spoken, (QList<FakeSpeaker::Utterance> {{stored, true}}));
    EXPECT_TRUE(r.read.reading());

    r.speaker.say_to_the_end();

    EXPECT_EQ(r.stored_words, all_words);
    // The box holds one character per line break: the same words, two places earlier per
    // CR LF before them.
    EXPECT_EQ(r.shown_words, all_words);
    EXPECT_EQ(r.ended, 1);
    EXPECT_FALSE(r.read.reading());
}

TEST(ReadAloud, ASecondRequestStopsTheReadingAndAThirdReadsAgainFromTheStart)
{
    Reading r;
    r.read.toggle(stored);
    r.speaker.say_next_word();
    r.speaker.say_next_word();

    r.read.toggle(stored);
    EXPECT_FALSE(r.read.reading());
    EXPECT_FALSE(r.speaker.speaking());
    EXPECT_EQ(r.speaker.stops, 1);
    EXPECT_EQ(r.ended, 1);
    // Nothing the engine might still report lights a word once stopped.
    EXPECT_FALSE(r.speaker.say_next_word());
    EXPECT_EQ(r.stored_words, (QStringList {u"Le"_s, u"chat"_s}));

    r.read.toggle(stored);
    EXPECT_EQ(r.speaker.spoken.size(), 2);
    r.speaker.say_next_word();
    EXPECT_EQ(r.stored_words.back(), u"Le"_s);
}

TEST(ReadAloud, AnotherTextSpokenMeanwhileEndsTheReadingAndItsWordsAreNotLit)
{
    Reading r;
    r.read.toggle(stored);
    r.speaker.say_next_word();
    // A speaker button of a window speaks its own text.
    r.speaker.speak(u"Bravo, tu as bien lu."_s, true);
    EXPECT_EQ(r.ended, 1);
    EXPECT_FALSE(r.read.reading());
    r.speaker.say_to_the_end();
    EXPECT_EQ(r.stored_words, (QStringList {u"Le"_s}));
}

TEST(ReadAloud, WithoutAReadyFrenchVoiceNothingIsSpokenAndAnEngineThatGoesAwayEndsTheReading)
{
    for (const Availability availability :
        {Availability::searching, Availability::no_engine, Availability::no_french_voice}) {
        Reading r(availability);
        r.read.toggle(stored);
        EXPECT_TRUE(r.speaker.spoken.isEmpty());
        EXPECT_FALSE(r.read.reading());
        EXPECT_FALSE(unavailable_reason(availability).isEmpty());
    }
    EXPECT_TRUE(unavailable_reason(Availability::ready).isEmpty());

    Reading lost;
    lost.read.toggle(stored);
    lost.speaker.say_next_word();
    lost.speaker.set_availability(Availability::no_engine);
    EXPECT_FALSE(lost.read.reading());
    EXPECT_EQ(lost.ended, 1);
}

TEST(ReadAloud, ATextWithoutAWordIsNotSpoken)
{
    for (const QString& text : {QString(), u"\r\n \r\n"_s, u"« ... » !"_s}) {
        Reading r;
        r.read.toggle(text);
        EXPECT_TRUE(r.speaker.spoken.isEmpty()) << text.toStdString();
        EXPECT_FALSE(r.read.reading());
    }
}

TEST(ShownOffset, ALineBreakOfTheStoredTextIsOneCharacterOfTheBox)
{
    struct Case {
        const char* name;
        QString stored;
        qsizetype stored_offset;
        qsizetype shown;
    };
    const Case cases[] = {
        {"start", u"ab\r\ncd"_s, 0, 0},
        {"before the break", u"ab\r\ncd"_s, 2, 2},
        {"inside CR LF: the break", u"ab\r\ncd"_s, 3, 2},
        {"after CR LF", u"ab\r\ncd"_s, 4, 3},
        {"two CR LF", u"a\r\n\r\nb"_s, 5, 3},
        {"a lone CR is a break too", u"a\rb"_s, 2, 2},
        {"a lone LF", u"a\nb"_s, 2, 2},
        {"the end", u"ab\r\ncd"_s, 6, 5},
        {"past the end", u"ab\r\ncd"_s, 60, 5},
        {"before the start", u"ab"_s, -3, 0},
        {"empty text", QString(), 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown_offset(c.stored, c.stored_offset), c.shown) << c.name;
        // The box's text itself agrees at every offset that is not inside a CR LF.
        if (c.shown > 0 && c.stored_offset > 0 && c.stored_offset <= c.stored.size()) {
            EXPECT_EQ(display_form(c.stored).left(c.shown),
                display_form(c.stored.left(c.stored_offset)).left(c.shown))
                << c.name;
        }
    }
}

TEST(JoinedForSpeech, PartsAreSpokenInOrderWithAPauseBetweenThem)
{
    struct Case {
        const char* name;
        QStringList parts;
        QString spoken;
    };
    const Case cases[] = {
        {"title then text", {u"Closure"_s, u"Retrouve les mots cachés."_s},
            u"Closure. Retrouve les mots cachés."_s},
        {"empty parts left out", {QString(), u"  "_s, u"Bravo !"_s}, u"Bravo !"_s},
        {"line breaks inside a part", {u"Lis le texte\r\npuis réponds"_s},
            u"Lis le texte puis réponds."_s},
        {"a question stays one", {u"Veux-tu jouer ?"_s, u"Oui"_s}, u"Veux-tu jouer ? Oui."_s},
        {"nothing", {}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined_for_speech(c.parts), c.spoken) << c.name;
}

} // namespace
} // namespace dorvel
