/*
 * Stores text, circles and pictures with their page and position in a shared record, and lays the
 * text out as lines on request. Page, row, font and ended state come from the base class. Lines
 * are rebuilt from the items at each call, so a page can be read in the middle of a job.
 */
#include "platform/recording_printer.h"

#include <algorithm>

namespace dorvel {

RecordingPrinter::RecordingPrinter(int width, int height)
    : width_(std::max(width, 1))
    , height_(std::max(height, 1))
{
}

void RecordingPrinter::draw_text(int row, int column, const QString& text)
{
    record_->items.append(PrintedItem {page(), row, column, text, font_size(), bold()});
}

void RecordingPrinter::draw_circle(double row, double column, double radius)
{
    record_->circles.append(PrintedCircle {page(), row, column, radius});
}

void RecordingPrinter::print_image(int width, int height)
{
    if (!ended())
        record_->images.append(PrintedImage {page(), row(), width, height});
}

bool RecordingPrinter::begin_next_page()
{
    ++record_->page_count;
    return true;
}

bool RecordingPrinter::finish_document()
{
    record_->ended = true;
    // The record is marked ended even when the job is set to report failure.
    return job_succeeds_;
}

QStringList PrintRecord::page_text(int page) const
{
    QStringList lines;
    for (const PrintedItem& item : items) {
        if (item.page != page)
            continue;
        while (lines.size() <= item.row)
            lines.append(QString());
        QString& line = lines[item.row];
        const qsizetype end = item.column + item.text.size();
        // Padding to the item's end first keeps the replacement inside the line: "ab" at column 3
        // of an empty line pads it to 5 spaces, then overwrites the last two.
        if (line.size() < end)
            line.append(QString(end - line.size(), QLatin1Char(' ')));
        line.replace(item.column, item.text.size(), item.text);
    }
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
            --end;
        line.truncate(end);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QList<QStringList> PrintRecord::pages_text() const
{
    QList<QStringList> pages;
    for (int p = 1; p <= page_count; ++p)
        pages.append(page_text(p));
    return pages;
}

} // namespace dorvel
