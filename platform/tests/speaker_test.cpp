// The words a speaker reads one after another, and the silent speaker of a station without
// an engine.
#include "platform/speaker.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Each span is cut out by its start and length, so a span that is off by one fails as a wrongly
// spelled word.
QStringList words_of(const QString& text)
{
    QStringList words;
    for (const TextSpan& span : spoken_words(text))
        words.append(text.mid(span.start, span.length));
    return words;
}

TEST(SpokenWords, AreTheWrittenWordsWithTheirElisionsAndHyphensWithoutPunctuation)
{
    struct Case {
        const char* name;
        QString text;
        QStringList words;
    };
    // A hyphen or apostrophe stays only inside a word: "arbre- chat' 12" gives arbre, chat and 12,
    // while "l'arc-en-ciel" stays whole. Both forms of the apostrophe come back as written.
    const Case cases[] = {
        {"elision", u"l'école et l’été"_s, {u"l'école"_s, u"et"_s, u"l’été"_s}},
        {"hyphens", u"l'arc-en-ciel, dit-il."_s, {u"l'arc-en-ciel"_s, u"dit-il"_s}},
        {"dialogue", u"« Bonjour ! »\r\n- Salut."_s, {u"Bonjour"_s, u"Salut"_s}},
        {"trailing marks", u"arbre- chat' 12"_s, {u"arbre"_s, u"chat"_s, u"12"_s}},
        {"œ", u"Ma sœur a un œuf."_s, {u"Ma"_s, u"sœur"_s, u"a"_s, u"un"_s, u"œuf"_s}},
        {"nothing to say", u" -- ' ... "_s, {}},
        {"empty", QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(words_of(c.text), c.words) << c.name;
}

TEST(SilentSpeaker, StandsInWhenNoneIsComposedAndSaysWhy)
{
    // A null pointer still yields a speaker, so the calls below need no check. speak() then starts
    // nothing, and speaking() stays false right after it.
    Speaker& speaker = speaker_or_silent(nullptr);
    EXPECT_EQ(speaker.availability(), Speaker::Availability::no_engine);
    speaker.speak(u"Bonjour"_s, true);
    EXPECT_FALSE(speaker.speaking());
    EXPECT_TRUE(unavailable_reason(speaker.availability()).contains(u"aucune synthèse"_s));
}

} // namespace
} // namespace dorvel
