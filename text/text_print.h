#pragma once
// Printing the current text re-flowed token by token, so that its line breaks survive,
// long lines wrap between words, and punctuation and French quotation marks stay with
// their words. The exercise sheets print the same flow with some words left as gaps.

#include "platform/char_printer.h"
#include "text/token_list.h"

#include <QString>

#include <functional>
#include <optional>

namespace dorvel {

// How a token starts or ends a printed line, tested in this order, the last match
// winning: 1 holds "«", "»" or "-"; 2 a line feed then "«"; 3 "«" then a line feed;
// 4 a line feed then "»"; 5 "»" then a line feed; 6 a line feed then "-"; else 0.
int print_token_class(const QString& token);

// The marks a line never starts with: "!", ":", ";", ".", ",", "?", "'".
bool holds_print_punctuation(const QString& token);

// A guillemet that starts a printed line (classes 2 and 4) is printed as itself and a
// space, "« " or "» ": two columns, so the word after it starts at column 3.

struct TokenFlow {
    // Row of the first line; the flow starts at column 1 and lines are double-spaced.
    int start_row = 5;
    // A line that would start below page_height() - bottom_margin goes to a new page, at
    // continue_row.
    int bottom_margin = 5;
    int continue_row = 5;
    // Exercise sheets: the text printed in place of token i when it is a gap.
    std::function<std::optional<QString>(qsizetype index)> gap;
};

// Prints every token of tokens from the printer's current page, in 12 points, from
// (start_row, 1). Returns the row the flow ended on.
//
// A token that holds a line feed ends its line and the next one starts at column 1; a
// token that begins a line with a guillemet or a dash puts that mark at column 1 and the
// word after it at column 3. Before a token that would end at or beyond page_width() - 5
// the flow starts a new line at column 1, unless the token is a single space, holds a
// line feed or punctuation (punctuation stays at the end of its line). The text of a
// token before a line break is printed whole: none of its marks is dropped.
int print_token_flow(const TokenList& tokens, CharPrinter& printer, const TokenFlow& flow = {});

// The teacher's "Imprimer le texte": at row 1, column 5 the text's name, a rule of "_"
// as wide as the page, an empty line, then the flow from row 5. Sends the document;
// true when the job succeeded. The caller asks first whether to print.
bool print_text(const TokenList& tokens, const QString& text_name, CharPrinter& printer);

} // namespace dorvel
