/*
 * Turns rows and columns into device pixels on a QPrinter, through one QPainter that stays open
 * from the constructor to the end of the document. The cell measured in the constructor places
 * text, circles and pictures alike, and the drawing methods do nothing while the painter is
 * inactive. Window pictures reach a job through a run-time cast to the interface that takes them.
 * The two functions that open a job configure the QPrinter first, since constructing the
 * QtCharPrinter begins the painting.
 */
#include "platform/ui/qt_char_printer.h"

#include "platform/recording_printer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPen>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

QFont monospace_font()
{
    // QFont accepts a family that is not installed and quietly matches another, so the family is
    // looked up first.
    static const QString preferred = u"DejaVu Sans Mono"_s;
    QFont font = QFontDatabase::hasFamily(preferred)
        ? QFont(preferred)
        : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(CharPrinter::grid_points);
    return font;
}

} // namespace

QtCharPrinter::QtCharPrinter(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer))
    , base_font_(monospace_font())
{
    if (!painter_.begin(printer_.get()))
        mark_failed();
    // Metrics taken against the printer count in its own pixels, the unit the painter draws in.
    const QFontMetricsF metrics(base_font_, printer_.get());
    cell_width_ = std::max(metrics.horizontalAdvance(u'0'), 1.0);
    cell_height_ = std::max(metrics.lineSpacing(), 1.0);
    ascent_ = metrics.ascent();
    const QRectF area = printer_->pageRect(QPrinter::DevicePixel);
    // Only whole cells count: an area 1000 pixels wide with cells of 12 gives 83 columns.
    width_ = std::max(static_cast<int>(std::floor(area.width() / cell_width_)), 1);
    height_ = std::max(static_cast<int>(std::floor(area.height() / cell_height_)), 1);
}

QtCharPrinter::~QtCharPrinter()
{
    // Must happen in this body: once it ends, the painter and the printer are destroyed.
    if (!ended())
        end_document();
}

QFont QtCharPrinter::font_at(double points, bool bold) const
{
    QFont font = base_font_;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void QtCharPrinter::draw_text(int row, int column, const QString& text)
{
    if (!painter_.isActive())
        return;
    painter_.setFont(font_at(font_size(), bold()));
    painter_.setPen(QPen(Qt::black));
    // drawText() takes the baseline, so the base font's ascent is added to the row's top: row 2
    // with cells 20 high and an ascent of 15 draws at y = 55.
    painter_.drawText(QPointF(column * cell_width_, row * cell_height_ + ascent_), text);
}

void QtCharPrinter::draw_circle(double row, double column, double radius)
{
    if (!painter_.isActive())
        return;
    // About a quarter of a millimetre, whatever the resolution.
    const double line_width = std::max(printer_->resolution() / 100.0, 1.0);
    painter_.setPen(QPen(Qt::black, line_width));
    painter_.setBrush(Qt::NoBrush);
    // The radius counts in cell widths on both axes, so the circle stays round although cells are
    // not square.
    const double r = radius * cell_width_;
    painter_.drawEllipse(QPointF(column * cell_width_, row * cell_height_), r, r);
}

bool QtCharPrinter::begin_next_page()
{
    return painter_.isActive() && printer_->newPage();
}

bool QtCharPrinter::finish_document()
{
    if (!painter_.isActive())
        return false;
    // The painter ends before the state is read, so an error met while finishing the output is
    // counted.
    const bool ended_well = painter_.end();
    const QPrinter::PrinterState state = printer_->printerState();
    return ended_well && state != QPrinter::Error && state != QPrinter::Aborted;
}

void QtCharPrinter::print_window_image(const QImage& image)
{
    // A null image would also make the division by its width below meaningless.
    if (ended() || image.isNull() || !painter_.isActive())
        return;
    const QRectF area = printer_->pageRect(QPrinter::DevicePixel);
    const double aspect = static_cast<double>(image.height()) / image.width();
    double top = row() * cell_height_;
    double width = area.width();
    double height = width * aspect;
    // At row 0 a new page would offer no more room, so the picture is shrunk instead.
    if (top + height > area.height() && row() > 0) {
        new_page();
        top = 0;
    }
    // The aspect is kept: on an area of 1000 x 1400, an image of 500 x 1000 would need a height of
    // 2000, and is drawn 700 x 1400.
    if (top + height > area.height()) {
        height = std::max(area.height() - top, 1.0);
        width = height / aspect;
    }
    painter_.drawImage(QRectF(0, top, width, height), image);
    // Rounded up so that the next text clears the picture: a bottom edge at 205 with cells 20 high
    // gives row 11.
    move_to(static_cast<int>(std::ceil((top + height) / cell_height_)), 0);
}

void print_window(QWidget& window, WindowImagePrinter& printer)
{
    printer.print_window_image(window.grab().toImage());
}

bool print_window_on(QWidget& window, CharPrinter& job)
{
    // The two base classes are unrelated, so only a run-time cast finds out whether this job has
    // both.
    if (auto* pictures = dynamic_cast<WindowImagePrinter*>(&job)) {
        print_window(window, *pictures);
        return true;
    }
    if (auto* recording = dynamic_cast<RecordingPrinter*>(&job)) {
        const QImage image = window.grab().toImage();
        recording->print_image(image.width(), image.height());
        return true;
    }
    return false;
}

std::unique_ptr<QtCharPrinter> open_print_job(QWidget* parent, const QString& document_name)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(document_name);
    QPrintDialog dialog(printer.get(), parent);
    // Every page is always printed, so no page range is offered.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Cancelling drops the printer before any painter has begun on it.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtCharPrinter>(std::move(printer));
}

std::unique_ptr<QtCharPrinter> open_pdf_job(const QString& pdf_path, const QString& document_name)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf_path);
    // The page size has to be set before the constructor below, which measures the page once.
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(document_name);
    return std::make_unique<QtCharPrinter>(std::move(printer));
}

} // namespace dorvel
