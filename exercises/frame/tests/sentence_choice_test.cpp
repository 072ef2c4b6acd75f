// The words of a sentence and the choice of a sentence that suits: every sentence tried
// once from the start, round to the one before it, and a search that always ends.

#include "exercises/frame/sentence_choice.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The apostrophe and the hyphen count as word letters, so "L'ours" and "dit-il" are one word each.
// A text of separators alone gives an empty list, not a list with an empty word.
TEST(SentenceWords, RunsOfWordLettersTheLastOneEndingWithTheSentence)
{
    EXPECT_EQ(sentence_words(u"« L'ours, dit-il, dort »"_s),
        (QStringList {u"L'ours"_s, u"dit-il"_s, u"dort"_s}));
    EXPECT_EQ(
        sentence_words(u"sans point final"_s), (QStringList {u"sans"_s, u"point"_s, u"final"_s}));
    EXPECT_EQ(sentence_words(u" ... ! "_s), QStringList {});
}

// next is compared only when a sentence is chosen; in the rows without one its 0 is a filler.
struct ChoiceCase {
    const char* name;
    qsizetype count;
    qsizetype from;
    QList<qsizetype> suiting;
    std::optional<qsizetype> chosen;
    qsizetype next;
};

class ChooseSentence : public ::testing::TestWithParam<ChoiceCase> { };

TEST_P(ChooseSentence, FromTheStartRoundToTheOneBefore)
{
    const ChoiceCase& c = GetParam();
    // Records each call of the predicate, so that a search going round more than once would show
    // as more tries than sentences.
    QList<qsizetype> tried;
    const std::optional<SentenceChoice> choice = choose_sentence(c.count, c.from, [&](qsizetype i) {
        tried.append(i);
        return c.suiting.contains(i);
    });
    // An ASSERT, because the lines below dereference both optionals.
    ASSERT_EQ(choice.has_value(), c.chosen.has_value());
    EXPECT_LE(tried.size(), c.count) << "each sentence tried once at most";
    if (!choice)
        return;
    EXPECT_EQ(choice->index, *c.chosen);
    EXPECT_EQ(choice->next, c.next);
}

// "round_past_the_last" tries 2, 3, then 0, and the next search starts at 1.
INSTANTIATE_TEST_SUITE_P(Choices, ChooseSentence,
    ::testing::Values(ChoiceCase {"the_start_suits", 4, 2, {2}, 2, 3},
        ChoiceCase {"round_past_the_last", 4, 2, {0}, 0, 1},
        ChoiceCase {"the_last_back_to_zero", 4, 1, {3}, 3, 0},
        ChoiceCase {"none_suits", 3, 1, {}, std::nullopt, 0},
        ChoiceCase {"no_sentence", 0, 0, {}, std::nullopt, 0},
        ChoiceCase {"start_outside", 3, 9, {0, 2}, 0, 1}),
    test::CaseName());

// 5 x 0.999 = 4.995 is floored to 4.
TEST(FirstSentence, IntOfCountTimesRInsideTheList)
{
    EXPECT_EQ(first_sentence(5, 0.0), 0);
    EXPECT_EQ(first_sentence(5, 0.999), 4);
    EXPECT_EQ(first_sentence(5, 1.0), 4);
    EXPECT_EQ(first_sentence(0, 0.5), 0);
}

} // namespace
} // namespace dorvel
