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

void print_group_results(
    CharPrinter& printer, const GroupResultsPrintTexts& texts, const QStringList& lines)
{
    printer.set_font_size(CharPrinter::grid_points);
    printer.set_bold(false);
    const QString rule(std::max(printer.page_width(), 1), u'_');

    printer.move_to(1, first_column);
    printer.print_line(texts.title);
    printer.print_line(rule);
    printer.set_column(first_column);
    const QString heading = texts.name + QString(11, u' ') + texts.words_an_hour + u'_'
        + texts.comprehension + u'_' + texts.efficiency;
    printer.print_line(heading);
    printer.print_line(rule);

    int column = first_column;
    printer.move_to(first_list_row, column);
    for (const QString& line : lines) {
        if (printer.row() > printer.page_height() - bottom_rows) {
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
