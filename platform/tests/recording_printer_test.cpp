// The print position rules every printer shares, seen through the recording back end.

#include "platform/recording_printer.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

// Called by GoogleTest to show an item when a comparison fails. It is found through the namespace
// of its argument, so it has to stay outside the unnamed namespace below.
void PrintTo(const PrintedItem& item, std::ostream* os)
{
    *os << "{page " << item.page << ", row " << item.row << ", column " << item.column << ", \""
        << item.text.toStdString() << "\", " << item.font_size << " pt"
        << (item.bold ? ", bold" : "") << '}';
}

namespace {

// Rows and columns count from 0, pages from 1.
TEST(RecordingPrinter, DefaultPageIsA4AtTwelvePoints)
{
    RecordingPrinter printer;
    EXPECT_EQ(printer.page_width(), 79);
    EXPECT_EQ(printer.page_height(), 58);
    EXPECT_EQ(printer.row(), 0);
    EXPECT_EQ(printer.column(), 0);
    EXPECT_EQ(printer.page(), 1);
    EXPECT_EQ(printer.font_size(), 12.0);
}

TEST(RecordingPrinter, PrintAdvancesColumnAndPrintLineGoesToNextRow)
{
    RecordingPrinter printer;
    printer.move_to(1, 5);
    printer.print(u"Le chat"_s);
    EXPECT_EQ(printer.column(), 12);
    printer.print_line(u"."_s);
    EXPECT_EQ(printer.row(), 2);
    EXPECT_EQ(printer.column(), 0);
    printer.print_line();
    EXPECT_EQ(printer.row(), 3);

    const QList<PrintedItem> expected {
        {1, 1, 5, u"Le chat"_s, 12.0, false},
        {1, 1, 12, u"."_s, 12.0, false},
    };
    EXPECT_EQ(printer.items(), expected);
    // The index in the page text is the row: row 0 stays empty, and the 7 characters of "Le chat"
    // from column 5 put the full stop at column 12. The bare print_line moved down without leaving
    // an item or a line of text.
    EXPECT_EQ(printer.page_text(1), (QStringList {QString(), u"     Le chat."_s}));
}

// A separator's line feed is never drawn and does not move the print position; the
// other control characters are dropped the same way.
TEST(RecordingPrinter, ControlCharactersAreNotDrawnAndTakeNoColumn)
{
    RecordingPrinter printer;
    printer.move_to(4, 10);
    printer.print(u". \n"_s);
    EXPECT_EQ(printer.row(), 4);
    EXPECT_EQ(printer.column(), 12);
    // These three calls draw nothing, so they leave no item at all, not even an empty one.
    printer.print(u"\n"_s);
    printer.print(u"\r\t"_s);
    printer.print(QString());
    EXPECT_EQ(printer.column(), 12);
    printer.print(u"a\nb"_s);

    const QList<PrintedItem> expected {
        {1, 4, 10, u". "_s, 12.0, false},
        {1, 4, 12, u"ab"_s, 12.0, false},
    };
    EXPECT_EQ(printer.items(), expected);
}

TEST(RecordingPrinter, FontSizeAndBoldAreRecordedButDoNotChangeTheGrid)
{
    RecordingPrinter printer;
    printer.set_font_size(8);
    printer.print(u"petit"_s);
    EXPECT_EQ(printer.column(), 5);
    printer.set_font_size(0); // refused: the size stays
    printer.set_bold(true);
    // An item keeps the size and weight in force when it was printed; changing them later does not
    // touch it.
    printer.print_line(u"gras"_s);
    printer.set_font_size(12);
    printer.set_bold(false);
    printer.print(u"normal"_s);

    const QList<PrintedItem> expected {
        {1, 0, 0, u"petit"_s, 8.0, false},
        {1, 0, 5, u"gras"_s, 8.0, true},
        {1, 1, 0, u"normal"_s, 12.0, false},
    };
    EXPECT_EQ(printer.items(), expected);
    EXPECT_EQ(printer.page_width(), 79);
}

TEST(RecordingPrinter, TabMovesToColumnOrToTheNextRowWhenPast)
{
    RecordingPrinter printer;
    printer.tab(1);
    printer.print(u"chat"_s); // columns 1..4
    printer.tab(19);
    EXPECT_EQ(printer.row(), 0);
    EXPECT_EQ(printer.column(), 19);
    printer.print(u"une souris verte"_s); // up to column 34
    printer.tab(35);
    EXPECT_EQ(printer.column(), 35); // exactly at the end: same row
    printer.print(u"x"_s);
    // The 16 characters from column 19 ended at 35 and the x moved on to 36, so column 19 now lies
    // behind and is taken on the next row.
    printer.tab(19);
    EXPECT_EQ(printer.row(), 1);
    EXPECT_EQ(printer.column(), 19);
}

TEST(RecordingPrinter, NewPageStartsAtTheTopAndItemsKeepTheirPage)
{
    RecordingPrinter printer(30, 10);
    printer.move_to(5, 3);
    printer.print(u"un"_s);
    // Circles are kept in a list of their own, with their page, and do not appear in the page
    // text.
    printer.circle(6, 2, 1.5);
    printer.new_page();
    EXPECT_EQ(printer.page(), 2);
    EXPECT_EQ(printer.row(), 0);
    EXPECT_EQ(printer.column(), 0);
    printer.print(u"deux"_s);
    printer.circle(1, 2, 1.5);

    EXPECT_EQ(printer.page_count(), 2);
    EXPECT_EQ(printer.items().at(1).page, 2);
    const QList<PrintedCircle> circles {{1, 6, 2, 1.5}, {2, 1, 2, 1.5}};
    EXPECT_EQ(printer.circles(), circles);
    const QList<QStringList> pages {
        {QString(), QString(), QString(), QString(), QString(), u"   un"_s},
        {u"deux"_s},
    };
    EXPECT_EQ(printer.pages_text(), pages);
    // A page that was never begun gives an empty list.
    EXPECT_TRUE(printer.page_text(3).isEmpty());
}

TEST(RecordingPrinter, PageTextWritesLaterItemsOverEarlierOnes)
{
    RecordingPrinter printer;
    printer.print(u"abcdef"_s);
    // Moving back on the same row is allowed: XY from column 2 lands on cd.
    printer.set_column(2);
    printer.print(u"XY"_s);
    printer.set_column(10);
    // Trailing spaces are dropped from the page text; the row would otherwise run up to column 12.
    printer.print(u"  "_s);
    EXPECT_EQ(printer.page_text(1), QStringList {u"abXYef"_s});
}

TEST(RecordingPrinter, EndDocumentReportsTheJobAndEndsIt)
{
    RecordingPrinter ok;
    ok.print(u"a"_s);
    EXPECT_TRUE(ok.end_document());
    EXPECT_TRUE(ok.ended());
    // Once ended, the document ignores text, new pages and circles, so its one item and one page
    // remain as they were.
    ok.print(u"after"_s);
    ok.new_page();
    ok.circle(1, 1, 1);
    EXPECT_EQ(ok.items().size(), 1);
    EXPECT_EQ(ok.page_count(), 1);
    EXPECT_TRUE(ok.circles().isEmpty());
    // A second end gives the same result as the first, here and for the job set to fail below.
    EXPECT_TRUE(ok.end_document());

    RecordingPrinter failing;
    failing.set_job_succeeds(false);
    EXPECT_FALSE(failing.end_document());
    EXPECT_FALSE(failing.end_document());
}

} // namespace
} // namespace dorvel
