/*
 * Keeps the print position and the state of the job, and leaves the drawing to the virtual calls
 * of a back end. Text passes through print(), which filters it, draws it and moves the column on.
 * A page that fails is only noted; end_document() reports it.
 */
#include "platform/char_printer.h"

#include <algorithm>

namespace dorvel {

namespace {

bool is_control(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

} // namespace

void CharPrinter::set_font_size(double points)
{
    if (points > 0)
        font_size_ = points;
}

void CharPrinter::set_row(int row)
{
    row_ = std::max(row, 0);
}

void CharPrinter::set_column(int column)
{
    column_ = std::max(column, 0);
}

void CharPrinter::move_to(int row, int column)
{
    set_row(row);
    set_column(column);
}

void CharPrinter::print(QStringView text)
{
    if (ended_)
        return;
    QString drawn;
    drawn.reserve(text.size());
    for (const QChar c : text) {
        if (!is_control(c))
            drawn.append(c);
    }
    if (drawn.isEmpty())
        return;
    draw_text(row_, column_, drawn);
    column_ += static_cast<int>(drawn.size());
}

void CharPrinter::print_line(QStringView text)
{
    if (ended_)
        return;
    // An empty text draws nothing, yet the row below still advances, which gives a blank line.
    print(text);
    ++row_;
    column_ = 0;
}

void CharPrinter::tab(int column)
{
    if (ended_)
        return;
    column = std::max(column, 0);
    // From column 10, tab(5) goes to column 5 of the next row, while tab(10) stays on this one.
    if (column_ > column)
        ++row_;
    column_ = column;
}

void CharPrinter::circle(double row, double column, double radius)
{
    if (ended_ || radius <= 0)
        return;
    draw_circle(row, column, radius);
}

void CharPrinter::new_page()
{
    if (ended_)
        return;
    if (!begin_next_page())
        failed_ = true;
    ++page_;
    row_ = 0;
    column_ = 0;
}

bool CharPrinter::end_document()
{
    if (ended_)
        return result_;
    // Set before the back end finishes, so a printing call made from finish_document() does
    // nothing.
    ended_ = true;
    const bool finished = finish_document();
    result_ = finished && !failed_;
    return result_;
}

} // namespace dorvel
