#pragma once
// A printer that keeps everything it is asked to print, so tests can read a printout
// as calls or as plain text lines.

#include "platform/char_printer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace dorvel {

struct PrintedItem {
    int page = 1;
    int row = 0;
    int column = 0;
    QString text;
    double font_size = CharPrinter::grid_points;
    bool bold = false;

    friend bool operator==(const PrintedItem&, const PrintedItem&) = default;
};

struct PrintedCircle {
    int page = 1;
    double row = 0;
    double column = 0;
    double radius = 0;

    friend bool operator==(const PrintedCircle&, const PrintedCircle&) = default;
};

// A picture printed on the page (a window as drawn), by its size in pixels.
struct PrintedImage {
    int page = 1;
    int row = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PrintedImage&, const PrintedImage&) = default;
};

// Everything one job printed. It outlives the printer, so a test can read a job the
// program has already ended and thrown away.
struct PrintRecord {
    QList<PrintedItem> items;
    QList<PrintedCircle> circles;
    QList<PrintedImage> images;
    int page_count = 1; // pages begun: 1 plus the page breaks
    bool ended = false; // end_document() was called

    // One page as text: line r holds row r, every item written over spaces from its
    // column (a later item overwrites an earlier one), trailing spaces removed, up to the
    // last row that holds text. Pages count from 1; an empty list for a page never begun.
    QStringList page_text(int page) const;
    QList<QStringList> pages_text() const;
};

class RecordingPrinter final : public CharPrinter {
public:
    // A4 with default margins at 12 points of monospace holds 79 columns by 58 rows.
    static constexpr int default_width = 79;
    static constexpr int default_height = 58;

    explicit RecordingPrinter(int width = default_width, int height = default_height);

    int page_width() const override { return width_; }
    int page_height() const override { return height_; }

    const QList<PrintedItem>& items() const { return record_->items; }
    const QList<PrintedCircle>& circles() const { return record_->circles; }
    const QList<PrintedImage>& images() const { return record_->images; }
    // Keeps a picture of the given size at the print position, which does not move.
    void print_image(int width, int height);
    // Pages begun: 1 plus the page breaks.
    int page_count() const { return record_->page_count; }
    std::shared_ptr<const PrintRecord> record() const { return record_; }
    // What end_document() reports; a test sets false to play a failed job.
    void set_job_succeeds(bool succeeds) { job_succeeds_ = succeeds; }

    QStringList page_text(int page) const { return record_->page_text(page); }
    QList<QStringList> pages_text() const { return record_->pages_text(); }

protected:
    void draw_text(int row, int column, const QString& text) override;
    void draw_circle(double row, double column, double radius) override;
    bool begin_next_page() override;
    bool finish_document() override;

private:
    int width_;
    int height_;
    std::shared_ptr<PrintRecord> record_ = std::make_shared<PrintRecord>();
    bool job_succeeds_ = true;
};

} // namespace dorvel
