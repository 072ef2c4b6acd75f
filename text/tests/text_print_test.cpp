// Printing the text: the header, the double-spaced flow, wrapping, marks at line
// starts and page breaks, read back from the recording printer.

#include "platform/recording_printer.h"
#include "testsupport/printing.h"
#include "text/text_print.h"
#include "text/token_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TokenList list_of(const QStringList& tokens, int first_word_index = 0)
{
    TokenList list;
    list.clear(first_word_index);
    for (const QString& t : tokens)
        list.append(t);
    return list;
}

TokenList cut(const QString& text)
{
    const QString shown = normalise_spacing(text);
    TextCounts counts;
    counts.sentence_count = count_sentences(shown).count;
    TokenList list;
    build_token_list(shown, list, counts);
    return list;
}

// The rows of page 1 from the flow's first row (5) on.
QStringList flow_rows(const TokenList& tokens, int width)
{
    RecordingPrinter printer(width, 58);
    print_token_flow(tokens, printer);
    return printer.page_text(1).mid(5);
}

QString word(int length)
{
    return QString(length, u'm');
}

TEST(PrintText, HeaderNamesTheTextAboveARuleAsWideAsThePage)
{
    RecordingPrinter printer(60, 58);
    EXPECT_TRUE(print_text(list_of({u"Bonjour"_s, u"."_s}), u"loup.txt"_s, printer));
    EXPECT_TRUE(printer.ended());

    const QList<PrintedItem>& items = printer.items();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.at(0), (PrintedItem {1, 1, 5, u"loup.txt"_s, 12.0, false}));
    EXPECT_EQ(items.at(1), (PrintedItem {1, 2, 0, QString(60, u'_'), 12.0, false}));
    // Row 3 and 4 stay empty; the text starts at row 5, column 1.
    EXPECT_EQ(items.at(2), (PrintedItem {1, 5, 1, u"Bonjour"_s, 12.0, false}));
    EXPECT_EQ(printer.page_count(), 1);
}

TEST(PrintText, ReportsAFailedJob)
{
    RecordingPrinter printer;
    printer.set_job_succeeds(false);
    EXPECT_FALSE(print_text(list_of({u"Oui"_s, u"."_s}), u"a.txt"_s, printer));
}

// A separator holding a line feed ends its line; the next starts two rows down at
// column 1, so the text is double-spaced.
TEST(PrintText, LineFeedStartsADoubleSpacedLineAtColumnOne)
{
    const TokenList tokens = cut(u"Le chat dort.\r\nIl rêve.\r\n\r\nFin."_s);
    EXPECT_EQ(flow_rows(tokens, 79),
        (QStringList {u" Le chat dort."_s, QString(), u" Il rêve."_s, QString(), u" Fin."_s}));
}

// The text is printed as written: an elided word is followed by its word, never by the
// space the token list puts there in place of the apostrophe.
TEST(PrintText, ElidedWordsArePrintedAsWritten)
{
    for (const QString& text :
        {u"Il va à l'école."_s, u"Elle s'appelle Zoé."_s, u"Je crois qu'il jouait jusqu'à midi."_s,
            u"Aujourd'hui, quelqu'un chante."_s, u"« L'eau, l'air » et l' herbe."_s}) {
        SCOPED_TRACE(text.toStdString());
        const QStringList rows = flow_rows(cut(text), 79);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.at(0).toStdString(), " " + text.toStdString());
    }
}

struct FlowCase {
    std::string name;
    QStringList tokens;
    QStringList rows; // from row 5, on a page 40 columns wide (wrap at column 35)
};

void PrintTo(const FlowCase& c, std::ostream* os)
{
    *os << c.name;
}

class FlowLayout : public ::testing::TestWithParam<FlowCase> { };

TEST_P(FlowLayout, PlacesTokens)
{
    EXPECT_EQ(flow_rows(list_of(GetParam().tokens), 40), GetParam().rows);
}

// A 30-letter word fills columns 1..30 and a space column 31, so the next token starts
// at column 32: one of 3 characters would end at column 35, the wrap column.
const QString w30 = word(30);

INSTANTIATE_TEST_SUITE_P(PrintText, FlowLayout,
    ::testing::Values(FlowCase {"word_ending_before_wrap_column_stays",
                          {w30, u" "_s, u"ab"_s, u"."_s}, {u" "_s + w30 + u" ab."_s}},
        FlowCase {"word_reaching_wrap_column_moves_down", {w30, u" "_s, u"abc"_s, u"."_s},
            {u" "_s + w30, QString(), u" abc."_s}},
        FlowCase {"dot_that_does_not_fit_stays_at_line_end", {word(33), u". "_s, u"Il"_s},
            {u" "_s + word(33) + u"."_s, QString(), u" Il"_s}},
        FlowCase {"comma_that_does_not_fit_stays_at_line_end", {word(33), u", "_s, u"il"_s},
            {u" "_s + word(33) + u","_s, QString(), u" il"_s}},
        FlowCase {"single_space_never_moves_down", {word(34), u" "_s, u"a"_s},
            {u" "_s + word(34), QString(), u" a"_s}},
        FlowCase {"two_spaces_move_down", {word(33), u"  "_s, u"a"_s},
            {u" "_s + word(33), QString(), u"   a"_s}},
        // "l'" and "an" are one: they go down together, without the space that stands
        // for the apostrophe.
        FlowCase {"elided_word_goes_down_with_its_word",
            {word(32), u" "_s, u"l'"_s, u" "_s, u"an"_s},
            {u" "_s + word(32), QString(), u" l'an"_s}},
        FlowCase {"elided_word_that_fits_stays_with_its_word",
            {word(29), u" "_s, u"l'"_s, u" "_s, u"a"_s}, {u" "_s + word(29) + u" l'a"_s}},
        // Class 1: an opening guillemet after punctuation at the end of a line starts
        // the next line at column 0, the word following at column 3.
        FlowCase {"class1_punctuation_and_guillemet_at_line_end", {word(33), u", « "_s, u"Oui"_s},
            {u" "_s + word(33) + u","_s, QString(), u"«  Oui"_s}},
        // Everything before the last two characters stays on the line: the question
        // mark is not lost.
        FlowCase {"class1_long_token_keeps_its_marks", {word(31), u" ? « "_s, u"Oui"_s},
            {u" "_s + word(31) + u" ?"_s, QString(), u"«  Oui"_s}},
        FlowCase {"class1_inside_a_line_prints_in_place",
            {u"dit"_s, u" « "_s, u"Oui"_s, u" » "_s, u"fin"_s}, {u" dit « Oui » fin"_s}},
        FlowCase {"class1_dash_inside_a_line_prints_in_place",
            {u"va"_s, u"-"_s, u"t"_s, u"-"_s, u"il"_s}, {u" va-t-il"_s}},
        FlowCase {"class2_opening_guillemet_starts_a_line", {u"Fin"_s, u". \n« "_s, u"Oui"_s},
            {u" Fin."_s, QString(), u" « Oui"_s}},
        FlowCase {"class2_colon_before_the_line_feed_is_kept", {u"dit"_s, u" : \n« "_s, u"Oui"_s},
            {u" dit :"_s, QString(), u" « Oui"_s}},
        FlowCase {"class3_guillemet_ending_a_line", {u"dit"_s, u" «\n"_s, u"Oui"_s},
            {u" dit «"_s, QString(), u"   Oui"_s}},
        FlowCase {"class4_closing_guillemet_starts_a_line", {u"Oui"_s, u"\n» "_s, u"dit"_s},
            {u" Oui"_s, QString(), u" » dit"_s}},
        FlowCase {"class5_closing_guillemet_ends_a_line", {u"Oui"_s, u" »\n"_s, u"Il"_s},
            {u" Oui »"_s, QString(), u" Il"_s}},
        FlowCase {"class6_dialogue_dash_starts_a_line", {u"dit"_s, u" : \n- "_s, u"Oui"_s},
            {u" dit :"_s, QString(), u" - Oui"_s}}),
    test::CaseName {});

// Every printed line stays on the paper and no mark of the text is lost or doubled,
// wherever the lines happen to wrap.
TEST(PrintText, EveryCharacterIsPrintedOnceAtAnyPageWidth)
{
    const QString text = u"Le loup dit :\r\n"
                         "- Qui te rend si hardi de troubler mon breuvage ? Tu seras châtié "
                         "de ta témérité, dit cette bête cruelle.\r\n"
                         "- Sire, répond l'agneau, que Votre Majesté ne se mette pas en "
                         "colère ! « Mais plutôt qu'elle considère », dit-il.\r\n"
                         "« Je me vas désaltérant dans le courant, plus de vingt pas "
                         "au-dessous d'elle. »\r\n"
                         "Fin."_s;
    const TokenList tokens = cut(text);
    QString expected = normalise_spacing(text);
    expected.remove(u' ').remove(u'\r').remove(u'\n');

    for (int width = 30; width <= 79; ++width) {
        SCOPED_TRACE(width);
        RecordingPrinter printer(width, 58);
        print_token_flow(tokens, printer);
        QString printed;
        for (const QString& line : printer.page_text(1)) {
            EXPECT_LE(line.size(), width) << line.toStdString();
            printed += line;
        }
        printed.remove(u' ');
        EXPECT_EQ(printed, expected);
    }
}

// A text longer than a page goes on to a new page at row 5 instead of running off
// the foot of the paper.
TEST(PrintText, LongTextContinuesOnANewPage)
{
    QStringList tokens;
    for (int line = 1; line <= 8; ++line) {
        tokens.append(u"ligne"_s + QString::number(line));
        tokens.append(u".\n"_s);
    }
    RecordingPrinter printer(40, 20); // lines may start down to row 15
    print_text(list_of(tokens), u"long.txt"_s, printer);

    ASSERT_EQ(printer.page_count(), 2);
    for (const PrintedItem& item : printer.items())
        EXPECT_LE(item.row, 15) << item.text.toStdString();
    const QStringList second = printer.page_text(2);
    EXPECT_EQ(second.mid(5), (QStringList {u" ligne7."_s, QString(), u" ligne8."_s}));
    EXPECT_EQ(printer.page_text(1).at(15), u" ligne6."_s);
}

} // namespace
} // namespace dorvel
