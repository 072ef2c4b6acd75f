/*
 * Paints a picture of an open book with letters leaping out of it, from back to front: sun,
 * meadow, book, letters, stars. Places are fractions of the given size, while the sun, the book's
 * width, the letters and the stars are scaled by unit, so the two can be chosen apart. Nothing is
 * kept between calls, and the painter is left with the last pen and brush and with antialiasing
 * on.
 */
#include "shell/ui/background_picture.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// One letter jumping out of the book.
struct FlyingLetter {
    QChar letter;
    double x; // fraction of the width
    double y; // fraction of the height
    // In pixels when unit is 1.
    double size;
    // In degrees; a positive angle turns the letter clockwise.
    double angle;
    QColor colour;
};

// Draws one page outwards from the spine: direction is -1 for the left page and 1 for the right,
// and mirrors every horizontal distance. The y axis points down, so a negative bulge arches the
// page upwards.
void draw_page(QPainter& p, const QPointF& spine_top, const QPointF& spine_bottom, double width,
    double bulge, int direction)
{
    const double dx = direction * width;
    QPainterPath page;
    page.moveTo(spine_bottom);
    // The outline runs along the bottom edge, up the outer side and back along the top. Both edges
    // use the same control offsets, so they stay parallel; a bulge of -16 lifts their middle by
    // three quarters of it, 12.
    page.cubicTo(spine_bottom + QPointF(dx * 0.35, bulge), spine_bottom + QPointF(dx * 0.7, bulge),
        spine_bottom + QPointF(dx, 0));
    page.lineTo(spine_top + QPointF(dx, 0));
    page.cubicTo(
        spine_top + QPointF(dx * 0.7, bulge), spine_top + QPointF(dx * 0.35, bulge), spine_top);
    page.closeSubpath();
    p.setPen(QPen(QColor(190, 170, 130), 1.5));
    p.setBrush(QColor(255, 250, 232));
    p.drawPath(page);

    // Lines of writing on the page, following its curve.
    p.setPen(QPen(QColor(170, 180, 200), 2, Qt::SolidLine, Qt::RoundCap));
    const double height = spine_bottom.y() - spine_top.y();
    for (int i = 1; i <= 7; ++i) {
        // Seven lines divided by 8.5 fall between 0.12 and 0.82 of the height, clear of both
        // edges.
        const double t = i / 8.5;
        const double y = spine_top.y() + height * t;
        const double from = direction * width * 0.12;
        // The seventh line stops short, like the end of a paragraph.
        const double to = direction * width * (i == 7 ? 0.55 : 0.88);
        QPainterPath line;
        line.moveTo(spine_top.x() + from, y + bulge * 0.55);
        line.quadTo(
            spine_top.x() + (from + to) / 2, y + bulge * 0.85, spine_top.x() + to, y + bulge * 0.2);
        // With the page's brush still set, the area between each curve and its chord would be
        // filled.
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }
}

} // namespace

void draw_background_picture(QPainter& p, const QSizeF& size, double unit)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();

    // A soft sun and a green meadow line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(QPointF(w * 0.86, h * 0.16), 38 * unit, 38 * unit);
    p.setBrush(QColor(220, 242, 210));
    // The centre lies below the picture, so just the crest is seen: its top is at 1.18 - 0.36 =
    // 0.82 of the height, and a half-width of 0.75 makes it reach both sides.
    p.drawEllipse(QPointF(w * 0.5, h * 1.18), w * 0.75, h * 0.36);

    // The open book: a blue cover under two curved pages.
    const QPointF spine_top(w * 0.5, h * 0.50);
    const QPointF spine_bottom(w * 0.5, h * 0.86);
    const double page_width = 150 * unit;
    const double bulge = -16 * unit;
    QPainterPath cover;
    // The cover passes the pages by 10 units at each side and ends 14 units below the spine, which
    // leaves a blue border once the pages are drawn over it.
    cover.addRoundedRect(
        QRectF(spine_top.x() - page_width - 10 * unit, spine_top.y() + 6 * unit,
            2 * page_width + 20 * unit, spine_bottom.y() - spine_top.y() + 8 * unit),
        8 * unit, 8 * unit);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 170));
    p.drawPath(cover);
    draw_page(p, spine_top, spine_bottom, page_width, bulge, -1);
    draw_page(p, spine_top, spine_bottom, page_width, bulge, 1);
    // Drawn after both pages, so that the spine covers their join.
    p.setPen(QPen(QColor(150, 120, 80), 2));
    p.drawLine(spine_top, spine_bottom);

    // Letters jumping out of the book.
    const FlyingLetter letters[] = {
        {u'A', 0.22, 0.36, 54, -18, QColor(230, 60, 60)},
        {u'b', 0.33, 0.22, 46, -8, QColor(50, 160, 70)},
        {u'c', 0.44, 0.12, 42, 6, QColor(250, 150, 20)},
        {u'L', 0.56, 0.10, 48, -6, QColor(60, 110, 220)},
        {u'é', 0.67, 0.20, 44, 10, QColor(160, 70, 190)},
        {u'm', 0.78, 0.34, 50, 16, QColor(0, 160, 170)},
        {u'o', 0.40, 0.33, 32, 12, QColor(240, 90, 140)},
        {u't', 0.60, 0.32, 34, -12, QColor(120, 170, 30)},
    };
    for (const FlyingLetter& l : letters) {
        QFont font;
        font.setFamilies({u"Comic Sans MS"_s, u"DejaVu Sans"_s});
        font.setStyleHint(QFont::SansSerif);
        font.setWeight(QFont::Black);
        font.setPixelSize(static_cast<int>(std::lround(l.size * unit)));
        // Each letter moves and turns the axes; without the restore below, the shifts would add up
        // from one letter to the next.
        p.save();
        // Moving before turning makes the letter rotate about its own place and not about the
        // corner of the picture.
        p.translate(w * l.x, h * l.y);
        p.rotate(l.angle);
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(l.letter));
        const QRectF box = glyph.boundingRect();
        // addText puts the start of the baseline at the origin; this shift brings the middle of
        // the shape there, whatever the letter's width, height or accent.
        glyph.translate(-box.center());
        p.setPen(QPen(l.colour.darker(130), 1.5 * unit));
        p.setBrush(l.colour);
        p.drawPath(glyph);
        p.restore();
    }

    // A few small stars between the letters.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    const QPointF stars[] = {{0.28, 0.14}, {0.50, 0.26}, {0.73, 0.10}, {0.16, 0.52}, {0.85, 0.50}};
    for (const QPointF& s : stars) {
        const QPointF c(w * s.x(), h * s.y());
        const double r = 7 * unit;
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, the first straight up. Even ones lie on the outer
            // radius and odd ones at 0.45 of it, which gives five points; the sine is negated
            // because y grows downwards.
            const double a = std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double radius = i % 2 == 0 ? r : r * 0.45;
            star << c + QPointF(radius * std::cos(a), -radius * std::sin(a));
        }
        p.drawPolygon(star);
    }
}

} // namespace dorvel
