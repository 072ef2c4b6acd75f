/*
 * Makes the sorted result lines and lays them out on a character grid, in columns filled from top
 * to bottom. The choice between the plain and the profile lines is made once, before anything is
 * printed, so the heading and the list stay of the same kind throughout. The title and heading
 * appear on the first page only.
 */
#include "pupils/group_results.h"

#include "pupils/group_export.h"
#include "text/french_order.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr int first_column = 5;
constexpr int first_list_row = 5;
constexpr int column_gap = 25;
constexpr int bottom_rows = 5;

} // namespace

QStringList group_results_lines(const QList<PupilRecord>& records)
{
    QStringList lines;
    lines.reserve(records.size());
    for (const PupilRecord& r : records)
        lines.append(group_results_line(r));
    sort_french(lines);
    return lines;
}

void print_group_results(CharPrinter& printer, const GroupResultsPrintTexts& texts,
    const QStringList& lines, const QStringList& profile_lines)
{
    printer.set_font_size(CharPrinter::grid_points);
    printer.set_bold(false);
    const QString rule(std::max(printer.page_width(), 1), u'_');

    QString heading = texts.name + QString(11, u' ') + texts.words_an_hour + u'_'
        + texts.comprehension + u'_' + texts.efficiency;
    const QStringList* printed = &lines;
    if (!profile_lines.isEmpty()) {
        // The profile's columns go on paper only where a whole line and its heading fit.
        const QString wide_heading = heading + u'_' + texts.words_a_minute + u'_' + texts.level;
        qsizetype widest = wide_heading.size();
        for (const QString& line : profile_lines)
            widest = std::max(widest, line.size());
        // With a widest line of 75 characters, the profile needs a page at least 80 wide.
        if (first_column + widest <= printer.page_width()) {
            heading = wide_heading;
            printed = &profile_lines;
        }
    }

    printer.move_to(1, first_column);
    printer.print_line(texts.title);
    printer.print_line(rule);
    printer.set_column(first_column);
    printer.print_line(heading);
    printer.print_line(rule);

    int column = first_column;
    printer.move_to(first_list_row, column);
    for (const QString& line : *printed) {
        // Tested before a line is printed, so a new column or page is opened only when a line
        // remains for it. On a page of 60 rows, a column runs from row 5 to row 55, which is 51
        // lines.
        if (printer.row() > printer.page_height() - bottom_rows) {
            // The shift uses the length of the line about to be printed, so even columns need
            // lines of equal length. For lines of 50 characters the second column starts at 5 + 50
            // + 25 = 80 and needs a page width of 130; on a narrower page it goes to a new page.
            column += static_cast<int>(line.size()) + column_gap;
            if (column + line.size() > printer.page_width()) {
                printer.new_page();
                column = first_column;
            }
            printer.move_to(first_list_row, column);
        }
        printer.print(line);
        printer.move_to(printer.row() + 1, column);
    }
}

} // namespace dorvel
