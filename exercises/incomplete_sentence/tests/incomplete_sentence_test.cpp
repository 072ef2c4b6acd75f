// The incomplete sentence's rules on short French texts: which sentences suit, the gap at
// the hidden word's own place, candidates from distinct places with every redraw bounded,
// and the score.

#include "exercises/incomplete_sentence/incomplete_sentence.h"

#include "testsupport/fakes.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// One sentence with the single draw that picks its gap. An empty with_gap means the sentence must
// be refused, and hidden is then not looked at.
struct GapCase {
    const char* name;
    QString sentence;
    double r;
    std::optional<QString> with_gap;
    QString hidden;
};

class IncompleteSentenceGap : public ::testing::TestWithParam<GapCase> { };

// Only the first draw decides the gap, so one scripted value is enough; the distractors drawn
// after it are checked only for keeping the hidden word among the candidates.
TEST_P(IncompleteSentenceGap, AnyWordButTheLastAtItsOwnPlace)
{
    const GapCase& c = GetParam();
    TokenList tokens;
    TextCounts counts;
    build_token_list(c.sentence, tokens, counts);
    test::ScriptedRandom random {c.r};
    const std::optional<IncompleteSentence> s
        = prepare_incomplete_sentence(c.sentence, tokens, counts.token_count, 7, random);
    // Both sides must agree on refusal before anything is dereferenced; a refused sentence then
    // ends the test here.
    ASSERT_EQ(s.has_value(), c.with_gap.has_value());
    if (!s)
        return;
    EXPECT_EQ(s->with_gap, *c.with_gap);
    EXPECT_EQ(s->hidden, c.hidden);
    EXPECT_TRUE(s->candidates.contains(c.hidden));
}

// The gap index is floor((words - 1) x r). In the escargot case floor(4 x 0.8) = 3 picks the
// second "le", which must not be blanked inside "lent". In the guillemets case "Viens-tu" counts
// as one word, so there are six and floor(5 x 0.3) = 1 gives "ici".
INSTANTIATE_TEST_SUITE_P(Sentences, IncompleteSentenceGap,
    ::testing::Values(GapCase {"four_words_never", u"Le chat dort bien."_s, 0.0, {}, {}},
        GapCase {
            "first_word", u"Le chat dort très bien."_s, 0.0, u"__ chat dort très bien."_s, u"Le"_s},
        GapCase {"fourth_of_five_never_the_last", u"Le chat dort très bien."_s, 0.999,
            u"Le chat dort ____ bien."_s, u"très"_s},
        GapCase {"a_short_word_not_inside_a_longer_one", u"Le lent escargot le suit."_s, 0.8,
            u"Le lent escargot __ suit."_s, u"le"_s},
        GapCase {"guillemets_and_dashes", u"« Viens-tu ici ce soir ? » dit Paul."_s, 0.3,
            u"« Viens-tu ___ ce soir ? » dit Paul."_s, u"ici"_s},
        GapCase {"no_final_mark", u"Le chat dort sur le toit"_s, 0.85,
            u"Le chat dort sur __ toit"_s, u"le"_s}),
    test::CaseName());

// Seven distractors are asked for but the text has five word places, so each place gives its word
// once. "Le" appears twice, as the hidden word and as the word drawn from its own place.
TEST(IncompleteSentence, FiveWordsGiveFiveDistractorsFromTheirOwnPlacesAndOpen)
{
    const QString text = u"Le petit chat dort bien."_s;
    TokenList tokens;
    TextCounts counts;
    build_token_list(text, tokens, counts);
    test::ScriptedRandom random; // every draw 0: the same place each time
    const std::optional<IncompleteSentence> s
        = prepare_incomplete_sentence(text, tokens, counts.token_count, 7, random);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->candidates,
        (QStringList {u"bien"_s, u"chat"_s, u"dort"_s, u"Le"_s, u"Le"_s, u"petit"_s}));
    // The gap takes 1 draw, the first distractor 1, and the other four use up their 64 redraws
    // before stepping to a free place: 258 in all.
    EXPECT_LT(random.draws(), 400) << "every redraw is bounded";
}

TEST(IncompleteSentence, SevenDistinctPlacesOnALongerText)
{
    const QString text = u"Un deux trois quatre cinq six sept huit neuf dix onze."_s;
    TokenList tokens;
    TextCounts counts;
    build_token_list(text, tokens, counts);
    // The first value picks the gap, "Un". The repeated 0.0, 0.1 and 0.5 after it land on places
    // already drawn and force redraws.
    test::ScriptedRandom random {0.0, 0.0, 0.0, 0.1, 0.1, 0.95, 0.5, 0.5, 0.3, 0.7};
    const std::optional<IncompleteSentence> s
        = prepare_incomplete_sentence(text, tokens, counts.token_count, 7, random);
    ASSERT_TRUE(s.has_value());
    ASSERT_EQ(s->candidates.size(), 8);
    QStringList distractors = s->candidates;
    // Removes a single copy: place 0 is drawn too, so "Un" is also one of the seven distractors.
    distractors.removeOne(s->hidden);
    EXPECT_EQ(QSet<QString>(distractors.begin(), distractors.end()).size(), 7);
}

// The three counts handed to the score and the result expected from them.
struct ScoreCase {
    const char* name;
    int right, shown, tries, expected;
};

class IncompleteSentenceScore : public ::testing::TestWithParam<ScoreCase> { };

TEST_P(IncompleteSentenceScore, IntOfTheShareMinusTheWrongClicks)
{
    const ScoreCase& c = GetParam();
    EXPECT_EQ(incomplete_sentence_score(c.right, c.shown, c.tries), c.expected);
}

// Two of three in five clicks: floor(6.67) = 6, less 5 - 3 = 2 extra clicks, gives 4. One of two
// in nine clicks would be 5 - 7, held at 0. Nothing shown must give 0 without dividing.
INSTANTIATE_TEST_SUITE_P(Scores, IncompleteSentenceScore,
    ::testing::Values(ScoreCase {"two_of_three_five_clicks", 2, 3, 5, 4},
        ScoreCase {"one_of_two_nine_clicks", 1, 2, 9, 0}, ScoreCase {"all_first_time", 3, 3, 3, 10},
        ScoreCase {"two_thirds_truncated", 2, 3, 3, 6}, ScoreCase {"nothing_shown", 0, 0, 0, 0}),
    test::CaseName());

} // namespace
} // namespace dorvel
