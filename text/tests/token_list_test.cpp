// Cutting a text into words and separators, and the counts derived from the list.

#include "testsupport/printing.h"
#include "text/token_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// One row of the table: a text, the exact tokens it is cut into, and the counts that must come
// with them.
struct TokenCase {
    std::string name;
    QString text;
    QStringList tokens;
    // Also fixes the expected first_word_index: "mot" means 0 and "sep" means 1.
    QString first_kind;
    // In these rows it equals (number of tokens - 1) / 2, rounded down, not the number of words:
    // "un,\tdeux" has 3 tokens and gives 1, while "a-t-il ?" has 6 and gives 2.
    int word_count;
    // Counts different words in the list itself, the empty word included: "oui - non" has "oui",
    // "" and "non", which makes 3.
    int distinct_word_count;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// place of its raw bytes.
void PrintTo(const TokenCase& c, std::ostream* os)
{
    *os << c.name;
}

// The first 25 letters are a whole word and the last five are filler, so left(25) drops exactly
// "abcde".
const QString thirty_letters = u"anticonstitutionnellementabcde"_s;

// Expected tokens alternate between words and separators, and an empty string holds a place where
// the text offers nothing: "un\rdeux" needs "" between its words once the carriage return has
// gone. Without such placeholders, a token's index would no longer tell a word from a separator.
std::vector<TokenCase> token_cases()
{
    // The hyphen is a word letter, which explains the less obvious rows. In "oui - non" the lone
    // "-" is taken as a word and then split into "", "-" and "", giving 7 tokens with the two
    // spaces and the two outer words. A leading dash moves into the separator before it, so
    // "-Bonjour" at the very start keeps its dash, having no separator to join.
    return {
        // Elision: the apostrophe ends the word and reappears as one space.
        {"elision_glued", u"L'arbre"_s, {u"L'"_s, u" "_s, u"arbre"_s}, u"mot"_s, 1, 2},
        {"elision_then_space", u"l' arbre"_s, {u"l'"_s, u"  "_s, u"arbre"_s}, u"mot"_s, 1, 2},
        {"elision_at_text_end", u"l'"_s, {u"l'"_s, u" "_s}, u"mot"_s, 0, 1},
        {"qu_il", u"qu'il"_s, {u"qu'"_s, u" "_s, u"il"_s}, u"mot"_s, 1, 2},
        {"aujourd_hui_whole", u"Aujourd'hui il pleut"_s,
            {u"Aujourd'hui"_s, u" "_s, u"il"_s, u" "_s, u"pleut"_s}, u"mot"_s, 2, 3},
        {"aujourd_hui_upper_case", u"AUJOURD'HUI"_s, {u"AUJOURD'HUI"_s}, u"mot"_s, 0, 1},
        {"quelqu_un_whole", u"quelqu'un vient"_s, {u"quelqu'un"_s, u" "_s, u"vient"_s}, u"mot"_s, 1,
            2},
        // D'abord: the elided D' and abord join, keeping the case of D'.
        {"d_abord_capital", u"D'abord, il"_s, {u"D'abord"_s, u", "_s, u"il"_s}, u"mot"_s, 1, 2},
        {"d_abord_inside", u"Et d'abord."_s, {u"Et"_s, u" "_s, u"d'abord"_s, u"."_s}, u"mot"_s, 1,
            2},
        {"d_abord_after_separator", u" d'abord"_s, {u" "_s, u"d'abord"_s}, u"sep"_s, 0, 1},
        {"d_Abord_not_merged", u"d'Abord"_s, {u"d'"_s, u" "_s, u"Abord"_s}, u"mot"_s, 1, 2},
        // Inverted pronouns split off; other hyphenated words stay whole.
        {"dit_elle", u"dit-elle"_s, {u"dit"_s, u"-"_s, u"elle"_s}, u"mot"_s, 1, 2},
        {"est_ce", u"est-ce"_s, {u"est"_s, u"-"_s, u"ce"_s}, u"mot"_s, 1, 2},
        {"dis_moi", u"dis-moi"_s, {u"dis"_s, u"-"_s, u"moi"_s}, u"mot"_s, 1, 2},
        {"prends_les", u"prends-les"_s, {u"prends"_s, u"-"_s, u"les"_s}, u"mot"_s, 1, 2},
        {"peut_etre_whole", u"peut-être"_s, {u"peut-être"_s}, u"mot"_s, 0, 1},
        {"arc_en_ciel_whole", u"arc-en-ciel"_s, {u"arc-en-ciel"_s}, u"mot"_s, 0, 1},
        {"peut_on_whole", u"peut-on"_s, {u"peut-on"_s}, u"mot"_s, 0, 1},
        {"Dit_IL_case_sensitive", u"Dit-IL"_s, {u"Dit-IL"_s}, u"mot"_s, 0, 1},
        {"va_t_il", u"va-t-il"_s, {u"va"_s, u"-"_s, u"t"_s, u"-"_s, u"il"_s}, u"mot"_s, 2, 3},
        {"a_t_il", u"a-t-il ?"_s, {u"a"_s, u"-"_s, u"t"_s, u"-"_s, u"il"_s, u" ?"_s}, u"mot"_s, 2,
            3},
        // Length: a word keeps its first 25 characters, cut before any split.
        {"thirty_letters_cut", thirty_letters, {thirty_letters.left(25)}, u"mot"_s, 0, 1},
        {"cut_before_pronoun_split", thirty_letters + u"-il"_s, {thirty_letters.left(25)}, u"mot"_s,
            0, 1},
        // Separators: tabs widen, carriage returns vanish.
        {"tab_four_spaces", u"un,\tdeux"_s, {u"un"_s, u",    "_s, u"deux"_s}, u"mot"_s, 1, 2},
        {"cr_lf_keeps_lf", u"un\r\ndeux"_s, {u"un"_s, u"\n"_s, u"deux"_s}, u"mot"_s, 1, 2},
        {"lone_cr_empty_separator", u"un\rdeux"_s, {u"un"_s, u""_s, u"deux"_s}, u"mot"_s, 1, 2},
        {"lone_cr_at_start", u"\run"_s, {u""_s, u"un"_s}, u"sep"_s, 0, 1},
        {"cr_at_end_dropped", u"un\r"_s, {u"un"_s}, u"mot"_s, 0, 1},
        // Hyphens standing alone or ending a word.
        {"lone_hyphen", u"oui - non"_s, {u"oui"_s, u" "_s, u""_s, u"-"_s, u""_s, u" "_s, u"non"_s},
            u"mot"_s, 3, 3},
        {"word_ending_in_hyphen", u"oui- non"_s, {u"oui"_s, u"-"_s, u""_s, u" "_s, u"non"_s},
            u"mot"_s, 2, 3},
        {"hyphen_only", u"-"_s, {u""_s, u"-"_s, u""_s}, u"mot"_s, 1, 1},
        // Dialogue dash glued to a word joins the separator before it.
        {"dialogue_dash", u"Il dit :\r\n-Bonjour !"_s,
            {u"Il"_s, u" "_s, u"dit"_s, u" :\n-"_s, u"Bonjour"_s, u" !"_s}, u"mot"_s, 2, 3},
        // The dash of a dialogue line does not hide the apostrophe of "aujourd'hui".
        {"dialogue_dash_aujourd_hui", u"Oui.\r\n-Aujourd'hui, non."_s,
            {u"Oui"_s, u".\n-"_s, u"Aujourd'hui"_s, u", "_s, u"non"_s, u"."_s}, u"mot"_s, 2, 3},
        {"dialogue_dash_quelqu_un", u"Oui.\r\n-Quelqu'un ?"_s,
            {u"Oui"_s, u".\n-"_s, u"Quelqu'un"_s, u" ?"_s}, u"mot"_s, 1, 2},
        {"dialogue_dash_after_t", u"a-t--il"_s, {u"a"_s, u"-"_s, u"t"_s, u"--"_s, u"il"_s},
            u"mot"_s, 2, 3},
        {"dash_word_first_kept", u"-Bonjour"_s, {u"-Bonjour"_s}, u"mot"_s, 0, 1},
        // Characters outside the word letters.
        {"separator_first", u" Le chat."_s, {u" "_s, u"Le"_s, u" "_s, u"chat"_s, u"."_s}, u"sep"_s,
            2, 2},
        {"typographic_apostrophe", u"l’arbre"_s, {u"l"_s, u"’"_s, u"arbre"_s}, u"mot"_s, 1, 2},
        // The ligatures and Ÿ are word letters: "sœur" is one word, not "s" and "ur".
        {"oe_ligature_inside", u"Ma sœur a bon cœur."_s,
            {u"Ma"_s, u" "_s, u"sœur"_s, u" "_s, u"a"_s, u" "_s, u"bon"_s, u" "_s, u"cœur"_s,
                u"."_s},
            u"mot"_s, 4, 5},
        {"oe_ligature_first", u"œil et bœuf"_s, {u"œil"_s, u" "_s, u"et"_s, u" "_s, u"bœuf"_s},
            u"mot"_s, 2, 3},
        {"capital_oe_ligature_case", u"Œuvre, œuvre"_s, {u"Œuvre"_s, u", "_s, u"œuvre"_s}, u"mot"_s,
            1, 1},
        {"y_diaeresis_capital", u"L'HAŸ"_s, {u"L'"_s, u" "_s, u"HAŸ"_s}, u"mot"_s, 1, 2},
        {"euro_sign", u"5€"_s, {u"5"_s, u"€"_s}, u"mot"_s, 0, 1},
        {"nul_character", QString::fromUtf16(u"a\0b", 3), {u"a"_s, QString(QChar(0)), u"b"_s},
            u"mot"_s, 1, 2},
        {"empty_text", QString(), {}, u"sep"_s, 0, 0},
        {"only_separators", u" , ."_s, {u" , ."_s}, u"sep"_s, 0, 0},
        {"one_word", u"mot"_s, {u"mot"_s}, u"mot"_s, 0, 1},
        // Distinct words ignore letter case, accented capitals included.
        {"distinct_ignores_case", u"Le chat le CHAT Été été"_s,
            {u"Le"_s, u" "_s, u"chat"_s, u" "_s, u"le"_s, u" "_s, u"CHAT"_s, u" "_s, u"Été"_s,
                u" "_s, u"été"_s},
            u"mot"_s, 5, 3},
    };
}

// Carries no state of its own; each row runs as a separate test, so one failing row doesn't hide
// the others.
class TokenTable : public ::testing::TestWithParam<TokenCase> { };

TEST_P(TokenTable, CutsTextAndCounts)
{
    const TokenCase& c = GetParam();
    TokenList list;
    TextCounts counts;
    // Set to 1 beforehand so that the 0 expected at the end shows that building the list resets
    // it.
    counts.dictionary_built = 1;
    build_token_list(c.text, list, counts);

    // Comparing whole lists also catches a missing or extra empty token, which the counts alone
    // could miss.
    EXPECT_EQ(list.tokens(), c.tokens);
    EXPECT_EQ(counts.first_token_kind, c.first_kind);
    EXPECT_EQ(list.first_word_index(), c.first_kind == u"mot"_s ? 0 : 1);
    EXPECT_EQ(counts.token_count, c.tokens.size());
    EXPECT_EQ(counts.word_count, c.word_count);
    EXPECT_EQ(counts.distinct_word_count, c.distinct_word_count);
    EXPECT_EQ(counts.dictionary_built, 0);
}

// ValuesIn copies the rows out of the temporary vector, so they outlive the call that made them.
INSTANTIATE_TEST_SUITE_P(Rules, TokenTable, ::testing::ValuesIn(token_cases()), test::CaseName());

// The first text is longer and starts with a separator, the second is one word. Leftover tokens, a
// stale index of 1 or a stale "sep" would therefore show in the checks.
TEST(TokenList, RebuildReplacesThePreviousList)
{
    TokenList list;
    TextCounts counts;
    build_token_list(u" Un long texte, avec des mots."_s, list, counts);
    build_token_list(u"Bref"_s, list, counts);
    EXPECT_EQ(list.tokens(), QStringList {u"Bref"_s});
    EXPECT_EQ(list.first_word_index(), 0);
    EXPECT_EQ(counts.token_count, 1);
    EXPECT_EQ(counts.first_token_kind, u"mot"_s);
}

TEST(TokenList, WordLettersAreTheExactSet)
{
    // The size pins the set, and the loop after it checks that is_word_letter agrees with each
    // member; a letter added to or removed from the set must change this number.
    EXPECT_EQ(word_letters().size(), 125);
    for (const QChar c : word_letters())
        EXPECT_TRUE(is_word_letter(c)) << QString(c).toStdString();
    for (const QChar c : u"ŒœŸ"_s)
        EXPECT_TRUE(is_word_letter(c)) << QString(c).toStdString();
    // Some of these are letters elsewhere, such as "å" and "ø", yet they separate words here. So
    // does the typographic apostrophe, which is why "l’arbre" is cut into three tokens.
    for (const QChar c : u"Þåרø’€×÷ .,;!?\r\n\t\"«»"_s)
        EXPECT_FALSE(is_word_letter(c)) << QString(c).toStdString();
    EXPECT_FALSE(is_word_letter(QChar(0)));
    // U+0100 is the first code past Latin-1, a letter by Unicode but outside the set.
    EXPECT_FALSE(is_word_letter(QChar(0x0100)));
    // The C1 controls of the same numbers as the ligatures' Windows-1252 codes are not.
    for (const char16_t c : {u'\u008C', u'\u009C', u'\u009F'})
        EXPECT_FALSE(is_word_letter(QChar(c)));
}

// Readability, given the sentence count the caller stored.
struct ReadabilityCase {
    std::string name;
    QString text;
    // Stored in the counts before the list is built, because the readability is worked out during
    // the build.
    int sentence_count;
    int expected;
};

void PrintTo(const ReadabilityCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<ReadabilityCase> readability_cases()
{
    // 30 words of 4 letters in 3 sentences; starting on a space gives token_count 61.
    QString thirty_words;
    // Each pass adds ten words, the capitalised one and nine from the inner loop. A full stop and
    // the space after it form one separator, so the tokens are the leading space plus 30 pairs of
    // word and separator: 61, which gives a word_count of 30. Without the leading space there
    // would be 60 tokens and a word_count of 29.
    for (int s = 0; s < 3; ++s) {
        thirty_words += u" Abcd"_s;
        for (int w = 1; w < 10; ++w)
            thirty_words += u" abcd"_s;
        thirty_words += u"."_s;
    }
    // One word of 1200 letters counts them all while the list keeps 25: far below the
    // int16 range, so the stored value is clamped.
    const QString degenerate = QString(1200, u'a') + u" b."_s;
    // The second text has 4 tokens and so a word_count of 1, just enough for the calculation to
    // run. Keep the thirty-word row first, since the pipeline test takes it with front().
    return {
        {"thirty_words_three_sentences", thirty_words, 3, 75},
        {"degenerate_clamped", degenerate, 1, -32768},
    };
}

class ReadabilityTable : public ::testing::TestWithParam<ReadabilityCase> { };

TEST_P(ReadabilityTable, Computes)
{
    const ReadabilityCase& c = GetParam();
    TokenList list;
    TextCounts counts;
    // The field is 16 bits wide, so a row's sentence count must fit that range.
    counts.sentence_count = static_cast<std::int16_t>(c.sentence_count);
    build_token_list(c.text, list, counts);
    EXPECT_EQ(counts.readability, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ReadabilityTable, ::testing::ValuesIn(readability_cases()), test::CaseName());

// Here the sentence count comes from count_sentences instead of the row, and the result must still
// be 75.
TEST(Readability, ThirtyWordsExampleThroughThePipeline)
{
    // front() refers into a temporary vector that is gone after this statement, so the text must
    // be copied; a reference would dangle.
    const QString text = readability_cases().front().text;
    const QString shown = normalise_spacing(text);
    TokenList list;
    TextCounts counts;
    // Must come before build_token_list, which reads the sentence count for the readability.
    counts.sentence_count = count_sentences(shown).count;
    build_token_list(shown, list, counts);
    EXPECT_EQ(counts.sentence_count, 3);
    // Holds only if normalise_spacing leaves the leading space in place.
    EXPECT_EQ(counts.token_count, 61);
    EXPECT_EQ(counts.word_count, 30);
    EXPECT_EQ(counts.readability, 75);
}

TEST(Readability, KeptWhenNoSentenceOrNoWord)
{
    TokenList list;
    TextCounts counts;
    // A value set by hand, so that a skipped calculation can be told from one that stored a
    // result.
    counts.readability = 42;
    counts.sentence_count = 0;
    // This text has 5 tokens and a word_count of 2, so the missing sentences alone prevent the
    // calculation.
    build_token_list(u"Le chat dort"_s, list, counts);
    EXPECT_EQ(counts.readability, 42);

    // Now the sentence count is valid and the word count is the zero one; the same counts object
    // still holds the 42.
    counts.sentence_count = 1;
    build_token_list(u"Mot."_s, list, counts); // 2 tokens: word_count 0
    EXPECT_EQ(counts.word_count, 0);
    EXPECT_EQ(counts.readability, 42);
}

} // namespace
} // namespace dorvel
