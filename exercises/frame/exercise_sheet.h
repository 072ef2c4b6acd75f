#pragma once
// The printed exercise sheet: a ruled header, then the text flowed as the text printout
// does, with the exercise's gaps printed as underscores.

#include "platform/char_printer.h"
#include "text/token_list.h"

#include <QString>

#include <functional>
#include <optional>

namespace dorvel {

// The text printed in place of token index when it is a gap, or nothing when the token
// is printed as it is.
using SheetGap = std::function<std::optional<QString>(qsizetype index)>;

// A gap of width underscores (none for 0 or less).
QString gap_of_width(qsizetype width);

struct SheetLayout {
    QString header;            // the exercise's line under the first rule, in 8 points
    int extra_empty_lines = 0; // lines left empty between the header and the text
};

// The first line of every sheet, where the pupil writes a name: "Nom : " and a line of
// 30 underscores.
QString sheet_name_line();

// Prints one sheet: at row 0, column 1 the name line; at row 1, column 1 a rule of "_" to the
// page's edge, an empty line, the header in 8 points at column 1, the rule again, then the tokens
// double-spaced from row 6, column 1 (moved down by the extra empty lines), with gap(i) printed in
// place of each gap. Sends the document; true when the job succeeded.
bool print_exercise_sheet(
    CharPrinter& printer, const TokenList& tokens, const SheetLayout& layout, const SheetGap& gap);

} // namespace dorvel
