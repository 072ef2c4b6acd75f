// Spacing clean-up, sentence counting and the cutting of one sentence into items.

#include "testsupport/printing.h"
#include "text/token_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// One row of the table: text goes through normalise_spacing and has to come out as expected. The
// name becomes the end of the test's own name through CaseName, so it must be unique in the suite
// and made of letters, digits and underscores.
struct SpacingCase {
    std::string name;
    QString text;
    QString expected;
};

// GoogleTest finds this overload through the namespace of its argument, so a failing row is
// reported by its name and not as a dump of the object's bytes.
void PrintTo(const SpacingCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpacingTable : public ::testing::TestWithParam<SpacingCase> { };

TEST_P(SpacingTable, Normalises)
{
    EXPECT_EQ(normalise_spacing(GetParam().text), GetParam().expected);
}

// A space goes in after a mark unless a space, another mark or the end of the text follows.
// "Quoi?!Non" gets none between the two marks and one before "Non". A line break is no exception,
// so "Fin." before CR LF gains a space too. Runs of spaces shrink to one, even in a text of
// nothing else, while tabs stay.
INSTANTIATE_TEST_SUITE_P(Rules, SpacingTable,
    ::testing::Values(SpacingCase {"comma_gets_space", u"oui,non"_s, u"oui, non"_s},
        SpacingCase {"dot_before_line_break", u"Fin.\r\nSuite."_s, u"Fin. \r\nSuite."_s},
        SpacingCase {"dots_stay_together", u"Quoi...alors"_s, u"Quoi... alors"_s},
        SpacingCase {"mark_at_text_end", u"Fin."_s, u"Fin."_s},
        SpacingCase {"marks_in_a_row", u"Quoi?!Non"_s, u"Quoi?! Non"_s},
        SpacingCase {"space_before_mark_kept", u"a ,b"_s, u"a , b"_s},
        SpacingCase {"space_run_shrinks", u"un   deux  trois"_s, u"un deux trois"_s},
        SpacingCase {"spaced_mark_unchanged", u"Oui : non !"_s, u"Oui : non !"_s},
        SpacingCase {"tab_untouched", u"un\t\tdeux"_s, u"un\t\tdeux"_s},
        SpacingCase {"only_spaces", u"   "_s, u" "_s}, SpacingCase {"empty", QString(), QString()}),
    test::CaseName());

// The spaces added by the first pass must satisfy the rule on the second, or a text would grow
// each time it is normalised.
TEST(Spacing, IsStableWhenRunAgain)
{
    const QString once = normalise_spacing(u"Il dit:oui,non...  Fin.\r\nEt puis?Rien"_s);
    EXPECT_EQ(once, u"Il dit: oui, non... Fin. \r\nEt puis? Rien"_s);
    EXPECT_EQ(normalise_spacing(once), once);
}

// problem says why a count is 0. The list is compared as well as the count because the two can
// differ: the count has a ceiling, the list goes past it.
struct SentenceCase {
    std::string name;
    QString text;
    int count;
    SentenceProblem problem;
    QStringList sentences;
};

void PrintTo(const SentenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class SentenceTable : public ::testing::TestWithParam<SentenceCase> { };

TEST_P(SentenceTable, Counts)
{
    const SentenceCase& c = GetParam();
    const SentenceCount result = count_sentences(c.text);
    EXPECT_EQ(result.count, c.count);
    EXPECT_EQ(result.problem, c.problem);
    EXPECT_EQ(result.sentences, c.sentences);
}

constexpr auto none = SentenceProblem::none;

// A semicolon closes a sentence whatever follows; after a full stop or an exclamation mark, a
// segment starting with a small letter is joined to the one before. "le chat dort." at the start
// has nothing to join and is dropped. A text with no terminator gives no_punctuation; one with a
// terminator but nothing that counts as a sentence, such as "A." or "...", gives no_sentence.
INSTANTIATE_TEST_SUITE_P(Rules, SentenceTable,
    ::testing::Values(SentenceCase {"two_sentences", u"Le chat dort. Il rêve."_s, 2, none,
                          {u"Le chat dort."_s, u"Il rêve."_s}},
        SentenceCase {"lower_case_continues", u"Il dit. oui."_s, 1, none, {u"Il dit. oui."_s}},
        SentenceCase {"semicolon_always_ends", u"Oui; non."_s, 2, none, {u"Oui;"_s, u"non."_s}},
        SentenceCase {"one_letter_is_no_sentence", u"A."_s, 0, SentenceProblem::no_sentence, {}},
        SentenceCase {
            "lower_case_start_lost", u"le chat dort. Il rêve."_s, 1, none, {u"Il rêve."_s}},
        SentenceCase {"no_terminator", u"Le chat dort"_s, 0, SentenceProblem::no_punctuation, {}},
        SentenceCase {"empty_text", QString(), 0, SentenceProblem::no_punctuation, {}},
        SentenceCase {"only_dots", u"..."_s, 0, SentenceProblem::no_sentence, {}},
        SentenceCase {
            "ellipsis_inside", u"Il dort... Il rêve."_s, 2, none, {u"Il dort."_s, u"Il rêve."_s}},
        SentenceCase {
            "exclamation_then_lower", u"Il dort! et rêve."_s, 1, none, {u"Il dort! et rêve."_s}},
        SentenceCase {"semicolon_then_lower", u"Il dort; et rêve."_s, 2, none,
            {u"Il dort;"_s, u"et rêve."_s}},
        SentenceCase {"accented_capital_starts", u"Il dort. Été comme hiver."_s, 2, none,
            {u"Il dort."_s, u"Été comme hiver."_s}},
        SentenceCase {"accented_small_continues", u"Il dort. été comme hiver."_s, 1, none,
            {u"Il dort. été comme hiver."_s}},
        // œ has code 156, outside the lower-case ranges of the code page.
        SentenceCase {"oe_ligature_starts", u"Il dort. œuvre d'art."_s, 2, none,
            {u"Il dort."_s, u"œuvre d'art."_s}},
        SentenceCase {"line_breaks_dropped", u"Il dort\r\nbien. Oui."_s, 2, none,
            {u"Il dortbien."_s, u"Oui."_s}},
        SentenceCase {"last_segment_without_terminator", u"Il dort. Le chat"_s, 2, none,
            {u"Il dort."_s, u"Le chat"_s}},
        SentenceCase {"trailing_line_break", u"Il dort. \r\n"_s, 1, none, {u"Il dort."_s}},
        SentenceCase {
            "trailing_lines_of_one_space", u"Il dort.\r\n \r\n \r\n "_s, 1, none, {u"Il dort."_s}}),
    test::CaseName());

TEST(Sentences, CountSaturatesOnAHugeText)
{
    QString text;
    // "Ab." has two letters because a single one is no sentence, and its capital keeps it from
    // being joined to the piece before. 33333 of them pass 32767, the largest signed 16-bit value,
    // by 566.
    for (int i = 0; i < 33333; ++i)
        text += u"Ab."_s;
    const SentenceCount result = count_sentences(text);
    EXPECT_EQ(result.count, 32767);
    EXPECT_EQ(result.problem, SentenceProblem::none);
    // The list is not capped with the count, so code that walks the sentences must go by the
    // list's own size.
    EXPECT_EQ(result.sentences.size(), 33333);
}

TEST(Sentences, LongRunOfContinuedSentencesIsOne)
{
    QString text = u"Il dit."_s;
    // Each piece starts with a small letter and so continues the first sentence. The result is 7 +
    // 20000 x 4 = 80007 characters long, which also shows that the spaces between the pieces
    // survive the joining.
    for (int i = 0; i < 20000; ++i)
        text += u" ab."_s;
    const SentenceCount result = count_sentences(text);
    EXPECT_EQ(result.count, 1);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(result.sentences.size(), 1);
    EXPECT_EQ(result.sentences.front().size(), text.size());
}

// items holds words and punctuation marks in text order, words the same without the marks.
struct ItemsCase {
    std::string name;
    QString sentence;
    QStringList items;
    QStringList words;
};

void PrintTo(const ItemsCase& c, std::ostream* os)
{
    *os << c.name;
}

class ItemsTable : public ::testing::TestWithParam<ItemsCase> { };

TEST_P(ItemsTable, Splits)
{
    const ItemsCase& c = GetParam();
    const SentenceItems result = split_sentence_items(c.sentence);
    EXPECT_EQ(result.items, c.items);
    EXPECT_EQ(result.words, c.words);
    EXPECT_EQ(result.item_count, c.items.size());
}

// A word is closed by the space, line break or mark after it, so "bien" at the very end of "Il
// dort bien" is lost. Apostrophes and hyphens inside a word do not cut it, and the quotes « »
// separate words without becoming items.
INSTANTIATE_TEST_SUITE_P(Rules, ItemsTable,
    ::testing::Values(ItemsCase {"words_and_marks", u"Le chat, dit-il, dort."_s,
                          {u"Le"_s, u"chat"_s, u","_s, u"dit-il"_s, u","_s, u"dort"_s, u"."_s},
                          {u"Le"_s, u"chat"_s, u"dit-il"_s, u"dort"_s}},
        ItemsCase {"spanish_marks", u"¿Qué? ¡Sí!"_s,
            {u"¿"_s, u"Qué"_s, u"?"_s, u"¡"_s, u"Sí"_s, u"!"_s}, {u"Qué"_s, u"Sí"_s}},
        ItemsCase {"quotes_dropped", u"« Oui » : non."_s, {u"Oui"_s, u":"_s, u"non"_s, u"."_s},
            {u"Oui"_s, u"non"_s}},
        ItemsCase {"elision_kept_whole", u"L'arbre tombe;"_s, {u"L'arbre"_s, u"tombe"_s, u";"_s},
            {u"L'arbre"_s, u"tombe"_s}},
        ItemsCase {"line_break_between", u"Il\r\ndort."_s, {u"Il"_s, u"dort"_s, u"."_s},
            {u"Il"_s, u"dort"_s}},
        ItemsCase {"ends_inside_word_last_lost", u"Il dort bien"_s, {u"Il"_s, u"dort"_s},
            {u"Il"_s, u"dort"_s}},
        ItemsCase {"empty", QString(), {}, {}}),
    test::CaseName());

} // namespace
} // namespace dorvel
