// The group results list: its French order, and its printout in columns and pages.
#include "pupils/group_results.h"

#include "platform/recording_printer.h"
#include "pupils/reading_profile.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Builds small pupil records, turns them into result lines and prints those lines into a
// RecordingPrinter, whose pages are then read back. The lines are made first and printed in a
// second call, so sorting and column layout are checked apart from page layout. The page tests use
// made-up numbered lines, since the breaks depend on the length and count of the lines and not on
// pupils. Printed pages are checked as whole rows of text, or as items with a row, a column and a
// page.
PupilRecord pupil(
    const QString& name, std::int32_t speed, std::int32_t comprehension, std::int32_t efficiency)
{
    PupilRecord r = new_pupil_record(name);
    r.speed = speed;
    r.comprehension = comprehension;
    r.efficiency = efficiency;
    return r;
}

const GroupResultsPrintTexts texts {u"LISTE DES RESULTATS DES ELEVES DU GROUPE cm1.lec"_s,
    u"NOM:"_s, u"mots/heure"_s, u"Compréhension"_s, u"Efficacité"_s};

TEST(GroupResultsLines, SortInFrenchOrderWithTheFiguresInColumns)
{
    // The input order differs from the expected one on purpose. Accents and letter case do not
    // count in the sort: élodie comes before Emile, though plain character codes would put é after
    // Z.
    const QStringList lines
        = group_results_lines({pupil(u"Zoé"_s, 9500, 80, 40), pupil(u"élodie"_s, 12000, 100, 120),
            pupil(u"Eric"_s, 0, 0, 0), pupil(u"Emile"_s, 300, 5, -1)});
    // The first digits of the figures stand at positions 21, 29 and 37, counted from 0 after a
    // 20-character name and a space. A minus sign takes the place before: -1 begins at 36.
    EXPECT_EQ(lines,
        QStringList({u"élodie               12000   100     120"_s,
            u"Emile                300     5      -1"_s,
            u"Eric                 0       0       0"_s,
            u"Zoé                  9500    80      40"_s}));
    EXPECT_TRUE(group_results_lines({}).isEmpty());
}

QStringList numbered_lines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(u"L"_s + QString::number(i).rightJustified(3, u'0'));
    return lines;
}

TEST(GroupResultsPrint, TitleHeadingAndRulesAboveTheList)
{
    RecordingPrinter printer(60, 20);
    print_group_results(printer, texts, numbered_lines(2));
    const QStringList page = printer.page_text(1);
    // Seven rows although the paper has 20: the page text ends with the last printed row.
    ASSERT_EQ(page.size(), 7);
    EXPECT_EQ(page[0], QString());
    EXPECT_EQ(page[1], u"     LISTE DES RESULTATS DES ELEVES DU GROUPE cm1.lec"_s);
    EXPECT_EQ(page[2], QString(60, u'_'));
    EXPECT_EQ(page[3], u"     NOM:           mots/heure_Compréhension_Efficacité"_s);
    EXPECT_EQ(page[4], QString(60, u'_'));
    EXPECT_EQ(page[5], u"     L001"_s);
    EXPECT_EQ(page[6], u"     L002"_s);
    EXPECT_EQ(printer.page_count(), 1);
    for (const PrintedItem& item : printer.items())
        EXPECT_EQ(item.font_size, 12.0);
}

// The reading profile's two columns go on paper where the page is wide enough for the
// heading and every line from column 5 (66 characters of heading here); on a narrower page
// the group results lines are printed as before.
TEST(GroupResultsPrint, TheProfileColumnsArePrintedWhereThePageIsWideEnough)
{
    // The shared texts are const and used by the other tests, so the two extra headings go into a
    // copy.
    GroupResultsPrintTexts wide_texts = texts;
    wide_texts.words_a_minute = u"mots/min"_s;
    wide_texts.level = u"Niveau"_s;
    const QList<PupilRecord> records {pupil(u"Zoé"_s, 5400, 80, 23), pupil(u"Léo"_s, 0, 0, 0)};
    const QStringList lines = group_results_lines(records);
    // A speed of 5400 words an hour gives 90 a minute (5400 / 60); a speed of 0 gives dashes for
    // both columns.
    const QStringList profile_lines = group_profile_lines(records);
    const QString narrow_heading = u"     NOM:           mots/heure_Compréhension_Efficacité"_s;
    struct Case {
        const char* name;
        int width;
        QString heading;
        QStringList printed;
    };
    // The heading decides here: 5 + 66 = 71, while Zoé's line needs just 5 + 58 = 63. At width 70
    // both extra columns go, from the heading and from the lines alike.
    const Case cases[] = {
        {"A4", RecordingPrinter::default_width, narrow_heading + u"_mots/min_Niveau"_s,
            {u"     Léo                  0       0       0       -         -"_s,
                u"     Zoé                  5400    80      23      90        CE2"_s}},
        {"just wide enough", 71, narrow_heading + u"_mots/min_Niveau"_s,
            {u"     Léo                  0       0       0       -         -"_s,
                u"     Zoé                  5400    80      23      90        CE2"_s}},
        {"one character short", 70, narrow_heading,
            {u"     Léo                  0       0       0"_s,
                u"     Zoé                  5400    80      23"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrinter printer(c.width, 20);
        print_group_results(printer, wide_texts, lines, profile_lines);
        const QStringList page = printer.page_text(1);
        ASSERT_EQ(page.size(), 7);
        EXPECT_EQ(page[3], c.heading);
        EXPECT_EQ(page.mid(5), c.printed);
    }
}

// A page of 20 rows holds rows 5..15 of a column (11 lines); the next column is a line's
// length plus 25 further right, and one that would not fit the width starts a page.
TEST(GroupResultsPrint, BreaksIntoColumnsThenPages)
{
    struct Case {
        const char* name;
        int width;
        int lines;
        int pages;
        QList<int> columns_on_page_1;
    };
    const Case cases[] = {
        {"one column fills a page", 60, 11, 1, {5}},
        {"the twelfth line opens a column", 80, 12, 1, {5, 34}},
        {"three columns on a wide page", 100, 33, 1, {5, 34, 63}},
        {"no room for a second column", 33, 12, 2, {5}},
        {"a second page after two columns", 66, 23, 2, {5, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrinter printer(c.width, 20);
        const QStringList lines = numbered_lines(c.lines);
        print_group_results(printer, texts, lines);
        EXPECT_EQ(printer.page_count(), c.pages);
        QList<int> columns;
        QStringList printed;
        for (const PrintedItem& item : printer.items()) {
            // The title also begins with L, so the row test is needed to leave it out.
            if (!item.text.startsWith(u'L') || item.row < 5)
                continue;
            printed.append(item.text);
            EXPECT_LE(item.row, 15);
            if (item.page == 1 && !columns.contains(item.column))
                columns.append(item.column);
            if (item.page > 1) {
                EXPECT_EQ(item.column, 5);
            }
        }
        // Comparing whole lists in print order shows a line lost, doubled or moved at a break.
        EXPECT_EQ(printed, lines);
        EXPECT_EQ(columns, c.columns_on_page_1);
    }
}

} // namespace
} // namespace dorvel
