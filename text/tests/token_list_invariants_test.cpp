// The token list's invariants hold whatever the text: hostile characters, odd
// fragments glued together, and texts far larger than a text file can be.

#include "testsupport/printing.h"
#include "text/token_list.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// A failed ASSERT_ returns from this helper alone, before the loop walks a list whose size is
// already wrong; the caller carries on with its next check.
void expect_invariants(const QString& text, const TokenList& list, const TextCounts& counts)
{
    // Cutting the trace at 200 characters keeps a failure readable for the texts of 100000
    // characters.
    SCOPED_TRACE(::testing::PrintToString(text.left(200)));
    ASSERT_EQ(counts.token_count, list.count());
    ASSERT_LE(list.count(), max_tokens);
    const bool starts_with_word = !text.isEmpty() && is_word_letter(text.at(0));
    // An empty text counts as starting with a separator, so it expects "sep" and index 1 although
    // the list has no tokens.
    EXPECT_EQ(counts.first_token_kind, starts_with_word ? u"mot"_s : u"sep"_s);
    EXPECT_EQ(list.first_word_index(), starts_with_word ? 0 : 1);
    EXPECT_GE(counts.word_count, 0);
    EXPECT_GE(counts.distinct_word_count, 0);
    // The + 1 is needed because word_count can be one short of the words listed: "mot" alone has
    // word_count 0 and one distinct word.
    EXPECT_LE(counts.distinct_word_count, counts.word_count + 1);
    for (qsizetype i = 0; i < list.count(); ++i) {
        const QString& token = list.at(i);
        if (list.is_word(i)) {
            if (token.compare(u"d'abord"_s, Qt::CaseInsensitive) != 0) {
                EXPECT_LE(token.size(), max_word_length) << "word " << i;
            }
            for (const QChar c : token)
                EXPECT_TRUE(is_word_letter(c))
                    << "word " << i << ' ' << ::testing::PrintToString(token);
        } else {
            // An empty separator passes, since the loop has nothing to check; "un\rdeux" gives
            // one.
            for (const QChar c : token) {
                // Hyphens split off a word ("dit-il", a dialogue dash) join separators.
                EXPECT_TRUE(!is_word_letter(c) || c == u'-') << "separator " << i;
                EXPECT_NE(c, u'\r') << "separator " << i;
                EXPECT_NE(c, u'\t') << "separator " << i;
            }
        }
    }
}

// A small fixed generator, so every run tries the same texts.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed)
        : state_(seed)
    {
    }
    // Returns a value from 0 to n - 1; n must not be zero, as it is the divisor.
    std::uint32_t below(std::uint32_t n)
    {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every platform.
        state_ = state_ * 1664525u + 1013904223u;
        // The lowest bit of the state merely alternates, both constants being odd, so the low 8
        // bits are dropped before the modulo.
        return (state_ >> 8) % n;
    }

private:
    std::uint32_t state_;
};

QString random_text(Lcg& lcg)
{
    // Pieces are glued without spaces, so neighbours can form the special cases: "d'" then "abord"
    // gives "d'abord". Adding or reordering entries changes the texts that the fixed seed
    // produces.
    static const QStringList fragments = {u"a"_s, u"Le"_s, u"chat"_s, u"'"_s, u"-"_s, u" "_s,
        u"\r"_s, u"\n"_s, u"\r\n"_s, u"\t"_s, u"."_s, u"?"_s, u"!"_s, u";"_s, u","_s, u":"_s,
        u"D'"_s, u"d'"_s, u"abord"_s, u"Abord"_s, u"aujourd'"_s, u"quelqu'"_s, u"-t-"_s, u"-il"_s,
        u"-ce"_s, u"-t-il"_s, u"--"_s, u"-Bonjour"_s, u"été"_s, u"Œ"_s, u"œ"_s, u"’"_s, u"€"_s,
        u"ÿ"_s, u"Þ"_s, u"«"_s, u"¿"_s, QString(QChar(0)), QString(QChar(0xD83D)), u"😀"_s,
        u"anticonstitutionnellement"_s, u"0123456789"_s, u"qu'"_s, u"l'"_s, u"il"_s};
    QString text;
    // Gives 0 to 39 pieces, so the empty text is tried as well.
    const std::uint32_t pieces = lcg.below(40);
    for (std::uint32_t i = 0; i < pieces; ++i)
        text += fragments.at(lcg.below(static_cast<std::uint32_t>(fragments.size())));
    return text;
}

TEST(TokenListInvariants, HoldForGeneratedTexts)
{
    // One generator runs through all the rounds, so a round's text depends on the draws made
    // before it.
    Lcg lcg(20240611u);
    for (int round = 0; round < 5000; ++round) {
        const QString text = random_text(lcg);
        // The whole pipeline, as when a text becomes current.
        const QString shown = normalise_spacing(text);
        TokenList list;
        TextCounts counts;
        const SentenceCount sentences = count_sentences(shown);
        counts.sentence_count = sentences.count;
        EXPECT_GE(sentences.count, 0);
        EXPECT_EQ(sentences.sentences.size(), sentences.count);
        build_token_list(shown, list, counts);
        expect_invariants(shown, list, counts);
        // The raw text goes in too, so carriage returns and tabs reach the cutting code itself;
        // reusing list and counts also checks that a rebuild leaves nothing behind.
        build_token_list(text, list, counts);
        expect_invariants(text, list, counts);
        for (const QString& sentence : sentences.sentences) {
            const SentenceItems items = split_sentence_items(sentence);
            EXPECT_EQ(items.item_count, items.items.size());
        }
        // EXPECT_ failures don't stop the test, so this leaves the loop after the first bad round
        // instead of reporting thousands.
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(TokenListInvariants, HoldForHugeTexts)
{
    // Some entries pass the token limit and others stress a single long run: "dit-il " makes 4
    // tokens, so 14286 copies would make 57144, against a limit of 32767.
    const QString texts[] = {
        QString(100000, u'a'),
        QString(100000, u' '),
        QString(100000, u'-'),
        QString(100000, u'\''),
        QString(100000, u'\r'),
        QString(100000, QChar(0)),
        u"a "_s.repeated(50000),
        u"a\r"_s.repeated(50000),
        u"D'abord "_s.repeated(12500),
        u"dit-il "_s.repeated(14286),
    };
    for (const QString& text : texts) {
        TokenList list;
        TextCounts counts;
        // With no sentences the readability calculation is skipped; 1 lets it run on these extreme
        // lengths.
        counts.sentence_count = 1;
        build_token_list(text, list, counts);
        expect_invariants(text, list, counts);
    }
}

TEST(TokenListInvariants, HugeTextKeepsTheFirstTokens)
{
    TokenList list;
    TextCounts counts;
    // Four tokens a copy would make 80000, so the list stops at 32767. The last index, 32766, is 4
    // * 8191 + 2, the place of "chat" in its group of four.
    build_token_list(u"Le chat "_s.repeated(20000), list, counts);
    EXPECT_EQ(list.count(), max_tokens);
    EXPECT_EQ(counts.token_count, 32767);
    EXPECT_EQ(counts.word_count, 16383);
    EXPECT_EQ(counts.distinct_word_count, 2);
    EXPECT_EQ(list.at(0), u"Le"_s);
    EXPECT_EQ(list.at(max_tokens - 1), u"chat"_s);
}

} // namespace
} // namespace dorvel
