// The rules of the error hunt: where the faulty words go on short, long and boundary texts
// with a scripted draw, the two kinds of faulty version with their fallbacks, and the score.

#include "games/error_hunt/error_hunt.h"

#include "core/interface_strings.h"
#include "core/program_state.h"
#include "pupils/result_slots.h"
#include "testsupport/fakes.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// count tokens alternating words and separators; the words are "mot0", "mot2"... after
// their index, the separators spaces, the first token a separator when first_word is 1.
TokenList tokens_of(qsizetype count, int first_word = 0)
{
    // is_word(i) is asked before token i is appended, so the parity has to be set by
    // clear(first_word) beforehand.
    TokenList tokens;
    tokens.clear(first_word);
    for (qsizetype i = 0; i < count; ++i)
        tokens.append(tokens.is_word(i) ? u"mot"_s + QString::number(i) : u" "_s);
    return tokens;
}

// One text size and one draw, with the step, the last error number and the exact token indices
// they must give. The text itself comes from tokens_of, so no word in it is empty.
struct PlacementCase {
    const char* name;
    qsizetype token_count;
    int first_word;
    double r;
    qsizetype step;
    int last_error;
    QList<qsizetype> faults;
};

class ErrorPlacementTable : public ::testing::TestWithParam<PlacementCase> { };

// The index list is compared whole, which pins both the number of faults and their places. The
// parity check then repeats the rule that matters most to the window: an odd distance from the
// first word would put a fault on a separator.
TEST_P(ErrorPlacementTable, PlacesOnlyFaultsWithinTheText)
{
    const PlacementCase& c = GetParam();
    const ErrorPlacement p
        = place_errors(tokens_of(c.token_count, c.first_word), c.token_count, c.r);
    EXPECT_EQ(p.pick_step, c.step);
    EXPECT_EQ(p.last_error, c.last_error);
    EXPECT_EQ(p.faults, c.faults);
    for (const qsizetype f : p.faults)
        EXPECT_EQ((f - c.first_word) % 2, 0) << "a fault always lands on a word: " << f;
}

// The n indices from, from + step and so on: every(8, 4, 5) is 8, 12, 16, 20, 24.
QList<qsizetype> every(qsizetype from, qsizetype step, int n)
{
    QList<qsizetype> out;
    for (int i = 0; i < n; ++i)
        out.append(from + step * i);
    return out;
}

// The cases sit on both sides of the limits. 59 and 60 tokens separate five faults from ten, 20
// and 21 tokens a step of 0 from a step of 2. From start 8 with step 6 the tenth fault would be
// token 62: a text of 62 tokens ends at 61 and gets nine, one of 63 gets ten. Starts past the end,
// such as 8 in a text of 5 tokens, fall back on the first word.
INSTANTIATE_TEST_SUITE_P(ErrorHunt, ErrorPlacementTable,
    ::testing::Values(PlacementCase {"long_text_ten_faults", 120, 0, 0.0, 10, 9, every(0, 10, 10)},
        PlacementCase {"sixty_tokens_ten", 60, 0, 0.99, 4, 9, every(8, 4, 10)},
        PlacementCase {"fifty_nine_tokens_five", 59, 0, 0.99, 4, 4, every(8, 4, 5)},
        PlacementCase {"sixty_one_large_start_nine", 61, 0, 0.99, 6, 9, every(8, 6, 9)},
        PlacementCase {"sixty_one_small_start_ten", 61, 0, 0.0, 6, 9, every(0, 6, 10)},
        PlacementCase {"sixty_two_large_start_nine", 62, 0, 0.99, 6, 9, every(8, 6, 9)},
        PlacementCase {"sixty_three_separator_first", 63, 1, 0.99, 6, 9, every(9, 6, 9)},
        PlacementCase {"sixty_three_large_start_ten", 63, 0, 0.99, 6, 9, every(8, 6, 10)},
        PlacementCase {"twenty_one_tokens_step_two", 21, 0, 0.5, 2, 4, every(4, 2, 5)},
        PlacementCase {"twenty_tokens_one_fault", 20, 0, 0.99, 0, 4, {8}},
        PlacementCase {"start_past_a_short_text", 5, 0, 0.99, 0, 4, {0}},
        PlacementCase {"start_past_separator_first", 4, 1, 0.7, 0, 4, {1}},
        PlacementCase {"one_word", 1, 0, 0.99, 0, 4, {0}},
        PlacementCase {"no_token", 0, 0, 0.5, 0, 4, {}}),
    test::CaseName());

// Token 4 is the first pick for r = 0.5, and it is the one emptied. The skip must not use up a
// fault: five are still placed, starting at 6.
TEST(ErrorPlacement, AnEmptyWordPassesItsFaultToTheNextWord)
{
    TokenList tokens = tokens_of(30);
    TokenList with_hyphen;
    with_hyphen.clear(0);
    for (qsizetype i = 0; i < tokens.count(); ++i)
        with_hyphen.append(i == 4 ? QString() : tokens.at(i));
    const ErrorPlacement p = place_errors(with_hyphen, 30, 0.5); // start 4, step 2
    ASSERT_FALSE(p.faults.isEmpty());
    EXPECT_EQ(p.faults.first(), 6);
    EXPECT_EQ(p.faults, (QList<qsizetype> {6, 8, 10, 12, 14}));
}

// A word, the kind of fault, the draws pushed before the call and the exact result. Anagram cases
// with fewer draws than letters count on the scripted source still answering after its last pushed
// value.
struct FaultCase {
    const char* name;
    QString word;
    ErrorKind kind;
    QList<double> draws;
    QString faulty;
};

class FaultyVersionTable : public ::testing::TestWithParam<FaultCase> { };

// Besides the expected spelling, the result is compared with the word itself, so a wrongly written
// table row that expects the unchanged word fails as well.
TEST_P(FaultyVersionTable, IsNeverTheWordItself)
{
    const FaultCase& c = GetParam();
    test::ScriptedRandom random;
    for (const double r : c.draws)
        random.push(r);
    const QString faulty = faulty_version(c.word, c.kind, random);
    EXPECT_EQ(faulty, c.faulty);
    EXPECT_NE(faulty, c.word);
}

// Two rows traced: "maison" with 0.99 takes position floor(0.99 x 5) = 4, the "o", and the zeros
// then take the rest in order, giving "omaisn". "Ils" with 0.5 takes the "l" first, then "I" and
// "s"; the resulting "lIs" is swapped for "slI". The row of thirteen letters shows the filler
// stopping at ten.
INSTANTIATE_TEST_SUITE_P(ErrorHunt, FaultyVersionTable,
    ::testing::Values(
        // Anagrams: p = Int(r x (n - 1)) + 1 among the n letters left, one draw a letter.
        FaultCase {"anagram_keeps_last_letter", u"maison"_s, ErrorKind::anagram,
            {0.99, 0.0, 0.0, 0.0, 0.0, 0.0}, u"omaisn"_s},
        FaultCase {"anagram_same_order_reversed", u"chat"_s, ErrorKind::anagram, {0.0}, u"tahc"_s},
        FaultCase {"two_letters_reversed", u"le"_s, ErrorKind::anagram, {0.5}, u"el"_s},
        FaultCase {"palindrome_falls_back", u"elle"_s, ErrorKind::anagram, {0.0}, u"lisl"_s},
        FaultCase {"accented_palindrome", u"été"_s, ErrorKind::anagram, {0.0}, u"lis"_s},
        FaultCase {"one_letter_anagram", u"a"_s, ErrorKind::anagram, {0.0}, u"l"_s},
        FaultCase {"fallback_is_the_word", u"l"_s, ErrorKind::anagram, {0.0}, u"m"_s},
        FaultCase {"lIs_becomes_slI", u"Ils"_s, ErrorKind::anagram, {0.5, 0.0, 0.0}, u"slI"_s},
        // Wrong letters: the first vowel becomes the vowel Int(5r + 1) of "aeiou".
        FaultCase {"le_becomes_la", u"Le"_s, ErrorKind::wrong_letter, {}, u"la"_s},
        FaultCase {"la_becomes_le", u"La"_s, ErrorKind::wrong_letter, {}, u"le"_s},
        FaultCase {
            "first_vowel_changed", u"maison"_s, ErrorKind::wrong_letter, {0.99}, u"muison"_s},
        FaultCase {"capital_vowel_small", u"Il"_s, ErrorKind::wrong_letter, {0.2}, u"el"_s},
        FaultCase {"accented_vowel", u"été"_s, ErrorKind::wrong_letter, {0.6}, u"oté"_s},
        FaultCase {"same_vowel_falls_back", u"chat"_s, ErrorKind::wrong_letter, {0.0}, u"lisl"_s},
        FaultCase {"no_vowel", u"pfft"_s, ErrorKind::wrong_letter, {0.5}, u"lisl"_s},
        FaultCase {"long_word_no_vowel", u"xxxxxxxxxxxxy"_s, ErrorKind::wrong_letter, {0.5},
            u"lislnldldl"_s},
        FaultCase {"one_letter_same_vowel", u"a"_s, ErrorKind::wrong_letter, {0.0}, u"l"_s}),
    test::CaseName());

// The seventh draw is made although a single letter is left and the position can only be 0.
// Leaving it out would shift the draws that follow in a scripted sequence.
TEST(FaultyVersion, AnAnagramDrawsOncePerLetter)
{
    test::ScriptedRandom random;
    anagram_of(u"tableau"_s, random);
    EXPECT_EQ(random.draws(), 7);
}

// Words found, clicks made and the size of the game, with the score they must give.
struct ScoreCase {
    const char* name;
    int found;
    int tries;
    bool five;
    int score;
};

class ErrorHuntScoreTable : public ::testing::TestWithParam<ScoreCase> { };

// Misses are the tries beyond the words found, so a row with equal numbers loses nothing.
TEST_P(ErrorHuntScoreTable, CostsAPointEveryTwoMisses)
{
    const ScoreCase& c = GetParam();
    EXPECT_EQ(error_hunt_score(c.found, c.tries, c.five), c.score);
}

// The floor at 0 comes before the doubling: 1 found in 20 tries is 1 - 9 = -8, hence 0. In a game
// of five, 5 found in 8 tries is 5 - 1 = 4, doubled to 8.
INSTANTIATE_TEST_SUITE_P(ErrorHunt, ErrorHuntScoreTable,
    ::testing::Values(ScoreCase {"all_found_no_miss", 10, 10, false, 10},
        ScoreCase {"four_misses", 10, 14, false, 8}, ScoreCase {"odd_misses", 10, 13, false, 9},
        ScoreCase {"none_found", 0, 12, false, 0}, ScoreCase {"floor_at_zero", 2, 30, false, 0},
        ScoreCase {"five_doubled", 5, 8, true, 8}, ScoreCase {"five_all", 5, 5, true, 10},
        ScoreCase {"five_floor_at_zero", 1, 20, true, 0}),
    test::CaseName());

// Each condition is tried failing while the other holds, then both at their smallest passing
// values, 1 second and 8 clicks. The speed lines cover a whole rate, a rate under one word a
// second and a time of 0.
TEST(ErrorHuntResult, NeedsASecondAndEightClicks)
{
    EXPECT_FALSE(error_hunt_has_result(0, 20));
    EXPECT_FALSE(error_hunt_has_result(30, 7));
    EXPECT_TRUE(error_hunt_has_result(1, 8));
    EXPECT_EQ(error_hunt_speed_sample(120, 20), 3 * 3700);
    EXPECT_EQ(error_hunt_speed_sample(120, 61), 0) << "Int(0.98) x 3700";
    EXPECT_EQ(error_hunt_speed_sample(120, 0), 0);
}

TEST(ErrorHuntResult, FoldsSlotFourteenSpeedComprehensionAndReadability)
{
    // A new record with no exercise done has nothing to average with, so the expected figures are
    // the samples themselves; the score of 8 becomes a comprehension of 80.
    PupilRecord pupil = new_pupil_record(u"Paul"_s);
    std::int16_t done = 0;
    fold_error_hunt_result(pupil, 8, 7400, done, 42);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(average_of(pupil, ResultSlot::error_hunt), 8);
    EXPECT_EQ(count_of(pupil, ResultSlot::error_hunt), 1);
    EXPECT_EQ(average_of(pupil, ResultSlot::readability), 42);
    EXPECT_EQ(pupil.speed, 7400);
    EXPECT_EQ(pupil.comprehension, 80);
}

// The words stand at tokens 0 and 2, both empty, so the search runs through to the end and finds
// none. A single real word is enough for the second text to be accepted.
TEST(ErrorHuntStart, ATextWithoutAWordToChangeIsRefused)
{
    const InterfaceStrings strings = fill_interface_strings();
    ProgramState state;
    state.tokens.clear(0);
    for (const QString& t : {QString(), u" - "_s, QString(), u"."_s})
        state.tokens.append(t);
    state.token_count = 4;
    const auto refusal = error_hunt_start_check({state, strings, true});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message, u"Ce texte n'a aucun mot que l'on puisse changer en erreur."_s);

    state.tokens.clear(0);
    state.tokens.append(u"Oui"_s);
    state.tokens.append(u"."_s);
    state.token_count = 2;
    EXPECT_FALSE(error_hunt_start_check({state, strings, false}).has_value());
}

} // namespace
} // namespace dorvel
