/*
 * Paints an exercise's lines of text on a white widget, from positions kept in points and turned
 * into pixels by one stored scale. Painting, to_pixels and lit_line share that scale and
 * top_margin, so a child box placed through to_pixels falls on its text only once set_drawing has
 * given the scale. Mouse moves just record the pointer's height; the next paint works out from it
 * which line to light. box_layout_metrics goes the other way and measures a font in points for the
 * layout.
 */
#include "exercises/frame/ui/text_canvas.h"

#include "core/ui/reading_font.h"
#include "exercises/frame/ui/exercise_frame.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

TextCanvas::TextCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"dessin"_s);
    setAccessibleName(u"Texte de l'exercice"_s);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, palette_colour(15));
    setPalette(white);
    // A click on the canvas must not take the keyboard from an answer box.
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves arrive only while a button is held, and the ruler would not follow
    // the pointer.
    setMouseTracking(true);
}

void TextCanvas::set_drawing(const QFont& font, QList<DrawnText> texts, double points_to_pixels)
{
    font_ = font;
    texts_ = std::move(texts);
    scale_ = points_to_pixels;
    update();
}

void TextCanvas::clear_drawing()
{
    texts_.clear();
    update();
}

// Left and top are cut to whole pixels, width and height rounded up. The width loses one point but
// never goes under 6 pixels. At scale 1.5, a box at (10, 20) of 41 by 12 points becomes (15, 36)
// of 60 by 18 pixels.
QRect TextCanvas::to_pixels(const QRectF& points) const
{
    return QRect(static_cast<int>(points.left() * scale_),
        static_cast<int>(points.top() * scale_) + top_margin,
        std::max(6, static_cast<int>(std::ceil((points.width() - 1) * scale_))),
        static_cast<int>(std::ceil(points.height() * scale_)));
}

void TextCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font_);
    p.setPen(palette_colour(0));
    const QFontMetricsF metrics(font_, this);
    // The ruler's band goes down before the text, which would otherwise be covered.
    if (const int lit = lit_line(); lit >= 0) {
        const double top = texts_.at(lit).position.y() * scale_ + top_margin;
        p.fillRect(QRectF(0, top - 2, width(), metrics.height() + 4), reading_ruler_colour());
    }
    for (const DrawnText& t : std::as_const(texts_)) {
        const QPointF at(t.position.x() * scale_, t.position.y() * scale_ + top_margin);
        // drawText takes the baseline, while a position is the line's top, hence the ascent.
        p.drawText(at + QPointF(0, metrics.ascent()), t.text);
    }
}

void TextCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed();
    event->accept();
}

void TextCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const int y = static_cast<int>(event->position().y());
    if (y != pointer_y_) {
        pointer_y_ = y;
        if (reading_display().ruler)
            update();
    }
    QWidget::mouseMoveEvent(event);
}

void TextCanvas::leaveEvent(QEvent* event)
{
    pointer_y_ = -1;
    update();
    QWidget::leaveEvent(event);
}

int TextCanvas::lit_line() const
{
    // The same tops as in paintEvent; change both together or the wrong line lights.
    QList<double> tops;
    for (const DrawnText& t : texts_)
        tops.append(t.position.y() * scale_ + top_margin);
    return ruler_line(tops, QFontMetricsF(font_, this).height(), pointer_y_);
}

BoxLayoutMetrics box_layout_metrics(const QFont& font, const QWidget* widget, double line_gap)
{
    const double scale = widget->logicalDpiY() / 72.0;
    const QFontMetricsF metrics(font, widget);
    // The reading faces' taller lines are room between the lines.
    const double extra = reading_line_spacing(metrics) - metrics.lineSpacing();
    // A box is its line's height rounded up to whole pixels, so the lines are at least that
    // far apart: without a gap, a box would reach a pixel into the box of the line below.
    const double box_pixels = std::ceil(metrics.height() + 1e-6);
    // A height of 18.4 pixels gives a box of 19 and a gap of at least 0.6 pixel. The 1e-6 gives a
    // whole height a full pixel, since going to points and back may land just above it and round
    // up.
    const double least_gap = (box_pixels - metrics.height()) / scale;
    // The function keeps its own copies of the metrics and scale, so it stays usable after this
    // call returns.
    return {[metrics, scale](const QString& t) { return metrics.horizontalAdvance(t) / scale; },
        metrics.height() / scale, std::max(line_gap + extra / scale, least_gap)};
}

} // namespace dorvel
