#include "exercises/frame/exercise_sheet.h"

#include "text/text_print.h"

#include <algorithm>

namespace dorvel {

QString sheet_name_line()
{
    return QStringLiteral("Nom : ") + gap_of_width(30);
}

QString gap_of_width(qsizetype width)
{
    return QString(std::max<qsizetype>(0, width), QLatin1Char('_'));
}

bool print_exercise_sheet(
    CharPrinter& printer, const TokenList& tokens, const SheetLayout& layout, const SheetGap& gap)
{
    // The rule starts at column 1 and ends at the page's edge.
    const QString rule = gap_of_width(printer.page_width() - 1);
    printer.set_bold(false);
    printer.set_font_size(CharPrinter::grid_points);
    // The pupil writes a name on the first line, above the sheet's own header.
    printer.move_to(0, 1);
    printer.print(sheet_name_line());
    printer.move_to(1, 1);
    printer.print_line(rule);
    printer.print_line();
    printer.set_column(1);
    printer.set_font_size(8);
    printer.print_line(layout.header);
    printer.set_font_size(CharPrinter::grid_points);
    printer.set_column(1);
    printer.print_line(rule);

    TokenFlow flow;
    flow.start_row = 6 + std::max(0, layout.extra_empty_lines);
    flow.gap = gap;
    print_token_flow(tokens, printer, flow);
    return printer.end_document();
}

} // namespace dorvel
