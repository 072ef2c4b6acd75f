// The mixed sentence's rules on short French sentences: which suit, the labels in French
// order and the slots with their marks, the drop rule and the score with its roundings.

#include "exercises/mixed_sentence/mixed_sentence.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

struct PrepareCase {
    const char* name;
    QString sentence;
    bool suits;
    QStringList labels;
    QStringList slots;
    int to_place;
};

class PrepareMixedSentence : public ::testing::TestWithParam<PrepareCase> { };

// Written out as eight spaces instead of using mixed_sentence_empty_slot, so a change to that
// constant makes these cases fail.
const QString empty = u"        "_s;

TEST_P(PrepareMixedSentence, LabelsSlotsAndWordsToPlace)
{
    const PrepareCase& c = GetParam();
    const std::optional<MixedSentence> m = prepare_mixed_sentence(c.sentence);
    ASSERT_EQ(m.has_value(), c.suits);
    // A refused sentence has no value to read. The empty lists and the 0 in the rows with suits
    // false only fill the struct and are not compared.
    if (!m)
        return;
    EXPECT_EQ(m->labels, c.labels);
    EXPECT_EQ(m->slots, c.slots);
    EXPECT_EQ(m->to_place, c.to_place);
}

// Gives n + 1 items, the n words and the final dot: words(31) makes 32, the most allowed, and
// words(32) makes 33. The trim takes off the last space so that the dot follows its word directly.
QString words(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += u"mot "_s;
    return s.trimmed() + u"."_s;
}

// "Le chat dort." has 4 items, the fewest that suit, and "Il dort." has 3. " Le " sorts after "
// dort ", where a plain comparison of character codes would put the capital first.
INSTANTIATE_TEST_SUITE_P(Sentences, PrepareMixedSentence,
    ::testing::Values(PrepareCase {"three_words_and_a_dot", u"Le chat dort."_s, true,
                          {u" chat "_s, u" dort "_s, u" Le "_s}, {empty, empty, empty, u"."_s}, 3},
        PrepareCase {"three_items_too_short", u"Il dort."_s, false, {}, {}, 0},
        PrepareCase {"thirty_two_items", words(31), true, QStringList(31, u" mot "_s),
            QStringList(31, empty) << u"."_s, 31},
        PrepareCase {"thirty_three_items_too_long", words(32), false, {}, {}, 0},
        PrepareCase {"a_hyphen_alone_is_a_mark", u"Il dit - oui, grand-mère."_s, true,
            {u" dit "_s, u" grand-mère "_s, u" Il "_s, u" oui "_s},
            {empty, empty, u"-"_s, empty, u","_s, empty, u"."_s}, 4},
        PrepareCase {"guillemets_are_left_out", u"« Viens ici ! » dit Paul."_s, true,
            {u" dit "_s, u" ici "_s, u" Paul "_s, u" Viens "_s},
            {empty, empty, u"!"_s, empty, empty, u"."_s}, 4},
        PrepareCase {"only_marks_nothing_to_place", u"- - - ..."_s, false, {}, {}, 0}),
    test::CaseName());

TEST(MixedSentence, AWordFillsOnlyItsOwnEmptySlotTwinsEither)
{
    // The items are 0 Le, 1 chat, 2 voit, 3 le, 4 chat and 5 the dot, so " chat " fits slots 1 and
    // 4.
    const MixedSentence m = *prepare_mixed_sentence(u"Le chat voit le chat."_s);
    EXPECT_TRUE(fills_slot(m, empty, 1, u" chat "_s));
    EXPECT_TRUE(fills_slot(m, empty, 4, u" chat "_s)) << "two equal words share their slots";
    EXPECT_FALSE(fills_slot(m, empty, 0, u" le "_s)) << "case counts";
    EXPECT_FALSE(fills_slot(m, u" chat "_s, 1, u" chat "_s)) << "a filled slot";
    EXPECT_FALSE(fills_slot(m, u"."_s, 5, u" . "_s)) << "a mark's slot";
    // An index outside the items, on either side, must give false and not reach into the list.
    EXPECT_FALSE(fills_slot(m, empty, 40, u" chat "_s)) << "past the items";
    EXPECT_FALSE(fills_slot(m, empty, -1, u" chat "_s));
}

struct ScoreCase {
    const char* name;
    // running is mixed_sentence_no_score for a first sentence, which leaves the averaging out.
    int placed, to_place, drops, running, expected;
};

class MixedSentenceScore : public ::testing::TestWithParam<ScoreCase> { };

TEST_P(MixedSentenceScore, HalvesToEven)
{
    const ScoreCase& c = GetParam();
    EXPECT_EQ(mixed_sentence_score(c.placed, c.to_place, c.drops, c.running), c.expected);
}

// For the third row, 1 / 5 x 10 - (2 - 1) = 1, and with the running 9 the average is 5. The
// roundings at a half are 2.5 to 2, (10 + 7) / 2 = 8.5 to 8 and (9 + 6) / 2 = 7.5 to 8.
INSTANTIATE_TEST_SUITE_P(Scores, MixedSentenceScore,
    ::testing::Values(ScoreCase {"complete_two_wrong", 4, 4, 6, mixed_sentence_no_score, 8},
        ScoreCase {"second_complete_averaged", 3, 3, 3, 8, 9},
        ScoreCase {"left_during_the_third", 1, 5, 2, 9, 5},
        ScoreCase {"half_to_even_down", 1, 4, 1, mixed_sentence_no_score, 2},
        ScoreCase {"average_half_to_even", 3, 3, 3, 7, 8},
        ScoreCase {"average_half_to_even_up", 2, 2, 3, 6, 8},
        ScoreCase {"negative_is_zero", 0, 3, 12, mixed_sentence_no_score, 0},
        ScoreCase {"nothing_to_place_is_complete", 0, 0, 0, mixed_sentence_no_score, 10}),
    test::CaseName());

} // namespace
} // namespace dorvel
