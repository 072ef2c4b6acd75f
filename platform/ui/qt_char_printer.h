#pragma once
// The printer in character units on a real printer or a PDF file, and printing a picture
// of a window (the results windows print themselves as drawn).

#include "platform/char_printer.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>

class QImage;
class QPrinter;
class QWidget;

namespace dorvel {

// Printers that can also print a picture, such as a window grabbed from the screen.
class WindowImagePrinter {
public:
    virtual ~WindowImagePrinter() = default;
    // Prints image from the current row at column 0, scaled to the page width (smaller
    // when it would not fit the rest of the page; on a fresh page when it needs more
    // room than is left); the print position goes to the row below it.
    virtual void print_window_image(const QImage& image) = 0;
};

// Draws on a QPrinter with a monospace font ("DejaVu Sans Mono", else the system's fixed
// font). The grid cell is measured from the 12-point font on the printer itself, and the
// page size in cells from the printable area, so A4 with default margins gives 79 x 58.
// A row's text stands on that row's 12-point baseline whatever its own size.
class QtCharPrinter final : public CharPrinter, public WindowImagePrinter {
public:
    // Starts the job on printer at once; a printer that cannot begin makes
    // end_document() report failure.
    explicit QtCharPrinter(std::unique_ptr<QPrinter> printer);
    // Ends the document when end_document() was not called.
    ~QtCharPrinter() override;

    int page_width() const override { return width_; }
    int page_height() const override { return height_; }
    void print_window_image(const QImage& image) override;

    QPrinter& printer() { return *printer_; }

protected:
    void draw_text(int row, int column, const QString& text) override;
    void draw_circle(double row, double column, double radius) override;
    bool begin_next_page() override;
    bool finish_document() override;

private:
    QFont font_at(double points, bool bold) const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont base_font_;
    double cell_width_ = 1;
    double cell_height_ = 1;
    double ascent_ = 0;
    int width_ = 1;
    int height_ = 1;
};

// Prints a picture of window as it is drawn now.
void print_window(QWidget& window, WindowImagePrinter& printer);
// The same on any job: a printer that takes pictures prints it, a recording printer
// keeps its size; false for a job that can print no picture.
bool print_window_on(QWidget& window, CharPrinter& job);

// A print job chosen by the teacher in the system print dialog, which also offers
// printing to a PDF file; nullptr when the dialog is cancelled.
std::unique_ptr<QtCharPrinter> open_print_job(QWidget* parent, const QString& document_name);

// A job printed straight to a PDF file on A4, without a dialog.
std::unique_ptr<QtCharPrinter> open_pdf_job(const QString& pdf_path, const QString& document_name);

} // namespace dorvel
