// The check of a typed word: right, near (with error correction), wrong, and what it does
// to the score and the mark colour.

#include "exercises/frame/answer_check.h"

#include "core/program_state.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// One row of the table. The correction setting is a plain flag here, so the verdict is judged on
// two strings alone, without a ProgramState or a score.
struct AnswerCase {
    std::string name;
    QString typed;
    QString expected;
    bool error_correction;
    AnswerVerdict verdict;
};

// gtest finds this overload through the argument's namespace and prints the row's name in a
// failure, not the bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class JudgeTypedAnswer : public ::testing::TestWithParam<AnswerCase> { };

TEST_P(JudgeTypedAnswer, GivesTheVerdict)
{
    const AnswerCase& c = GetParam();
    EXPECT_EQ(judge_typed_answer(c.typed, c.expected, c.error_correction), c.verdict);
}

// Several rows come in pairs that differ only in the flag: "Maison" for "maison" is wrong without
// correction and near with it. Spaces around either word do not count. The near rows close in on
// the limit of two thirds of the expected letters: 3 of 6 is wrong, 4 of 6 is near.
INSTANTIATE_TEST_SUITE_P(AnswerCheck, JudgeTypedAnswer,
    ::testing::Values(AnswerCase {"exact", u"maison"_s, u"maison"_s, false, AnswerVerdict::right},
        AnswerCase {"exact_accented", u"bébé"_s, u"bébé"_s, false, AnswerVerdict::right},
        AnswerCase {"spaces_around_typed", u" maison "_s, u"maison"_s, false, AnswerVerdict::right},
        AnswerCase {
            "spaces_around_expected", u"maison"_s, u" maison"_s, false, AnswerVerdict::right},
        AnswerCase {
            "capital_without_correction", u"Maison"_s, u"maison"_s, false, AnswerVerdict::wrong},
        AnswerCase {"capital_with_correction", u"Maison"_s, u"maison"_s, true, AnswerVerdict::near},
        AnswerCase {
            "capital_accent_with_correction", u"ÉTÉ"_s, u"été"_s, true, AnswerVerdict::near},
        AnswerCase {"one_letter_more_with_correction", u"maisson"_s, u"maison"_s, true,
            AnswerVerdict::near},
        AnswerCase {"one_letter_more_without_correction", u"maisson"_s, u"maison"_s, false,
            AnswerVerdict::wrong},
        AnswerCase {"half_the_letters", u"mai"_s, u"maison"_s, true, AnswerVerdict::wrong},
        // 4 of 6 letters: 4 >= 6 x 2 / 3 exactly.
        AnswerCase {"two_thirds_exactly", u"mais"_s, u"maison"_s, true, AnswerVerdict::near},
        // 2 of 4: below 2.67.
        AnswerCase {"just_below_two_thirds", u"lo"_s, u"loup"_s, true, AnswerVerdict::wrong},
        // Each "l" of "ballon" is found in "bal": b, a, l, l = 4 of 6.
        AnswerCase {
            "doubled_letter_counts_twice", u"bal"_s, u"ballon"_s, true, AnswerVerdict::near},
        AnswerCase {"letters_in_any_order", u"nosiam"_s, u"maison"_s, true, AnswerVerdict::near},
        AnswerCase {"empty_answer", u""_s, u"maison"_s, true, AnswerVerdict::wrong},
        AnswerCase {"empty_expected_never_near", u"chat"_s, u""_s, true, AnswerVerdict::wrong},
        AnswerCase {"spaces_expected_never_near", u"chat"_s, u"  "_s, true, AnswerVerdict::wrong}),
    test::CaseName());

// Appends each string as one token without cutting any text, so a position in the argument is the
// index the tests use: in "Le", " ", "chat", " ", "dort", "." the words stand at 0, 2 and 4.
ProgramState state_with(const QStringList& tokens)
{
    ProgramState state;
    state.tokens.clear(0);
    for (const QString& t : tokens)
        state.tokens.append(t);
    return state;
}

// One state goes through three answers in a row, so each expected score builds on the one before:
// 3 at the start, 4 after right, 5 after near, still 5 after wrong.
TEST(AnswerCheck, RightAndNearCountAndAreMarkedGreenAndOlive)
{
    ProgramState state = state_with({u"Le"_s, u" "_s, u"chat"_s, u" "_s, u"dort"_s, u"."_s});
    // Needed by the second answer: without correction "Dort" for "dort" would be wrong and the
    // score would stay at 4.
    state.error_correction = 1;
    state.exercise_score = 3;

    EXPECT_EQ(check_typed_answer(u"chat"_s, 2, state), AnswerVerdict::right);
    EXPECT_EQ(mark_colour_of(AnswerVerdict::right), MarkColour::green);
    EXPECT_EQ(state.exercise_score, 4);

    EXPECT_EQ(check_typed_answer(u"Dort"_s, 4, state), AnswerVerdict::near);
    EXPECT_EQ(mark_colour_of(AnswerVerdict::near), MarkColour::olive);
    EXPECT_EQ(state.exercise_score, 5);

    EXPECT_EQ(check_typed_answer(u"x"_s, 4, state), AnswerVerdict::wrong);
    EXPECT_EQ(mark_colour_of(AnswerVerdict::wrong), MarkColour::red);
    EXPECT_EQ(state.exercise_score, 5);
}

TEST(AnswerCheck, AnIndexOutsideTheListIsWrongWithoutReadingIt)
{
    ProgramState state = state_with({u"Le"_s, u" "_s, u"chat"_s});
    state.error_correction = 1;
    // 3 is the first index past the three tokens, 40 lies well past them and -1 comes before the
    // first.
    for (const qsizetype index : {qsizetype(3), qsizetype(40), qsizetype(-1)}) {
        // An empty answer against a missing word is not "equal".
        EXPECT_EQ(check_typed_answer(u""_s, index, state), AnswerVerdict::wrong) << index;
        // Checked inside the loop because the three answers share one state: a point given by
        // mistake is reported at the index that gave it.
        EXPECT_EQ(state.exercise_score, 0);
    }
}

TEST(AnswerCheck, TheScoreSaturatesInsteadOfWrapping)
{
    // 32767 is the largest signed 16-bit value. The answer is right and would add a point, so only
    // the limit can keep the score where it is.
    ProgramState state = state_with({u"chat"_s});
    state.exercise_score = 32767;
    check_typed_answer(u"chat"_s, 0, state);
    EXPECT_EQ(state.exercise_score, 32767);
}

} // namespace
} // namespace dorvel
