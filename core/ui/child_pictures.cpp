/*
 * Paints the owl and its stars with QPainter shapes alone, in a square of 100 by 100 units that
 * draw_owl scales to the box it gets. Painting goes from back to front: stars and raised wings,
 * body, belly, lowered wings, face, eyes, beak, feet, then what the sleeping, searching and
 * reading poses add. The helpers wing and open_eye draw their outlines with the pen draw_owl has
 * set, so a step that changes that pen midway does it between save and restore. owl_pixmap runs
 * the same painting on a transparent picture.
 */
#include "core/ui/child_pictures.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace dorvel::pictures {

namespace detail {

// A const at namespace scope is private to its file by default; the extern declarations in the
// header included above are what let other files link to these colours.
const QColor owl_body {185, 120, 63};
const QColor owl_outline {110, 67, 32};
const QColor owl_belly {246, 227, 192};
const QColor owl_face {242, 210, 155};
const QColor owl_orange {242, 154, 46};
const QColor owl_eye {43, 29, 20};

} // namespace detail

using namespace detail;

namespace {

// Draws the wing around its own origin, 36 units tall, then moves and turns it. The angle is in
// degrees, clockwise when positive, so mirrored wings take opposite angles.
void wing(QPainter& p, QPointF centre, double angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QPainterPath w;
    w.moveTo(0, -18);
    w.cubicTo(9, -14, 10, 10, 0, 18);
    w.cubicTo(-9, 10, -8, -14, 0, -18);
    p.setBrush(owl_body.darker(112));
    p.drawPath(w);
    // Three feather lines.
    p.save();
    p.setPen(QPen(owl_outline, 1.2, Qt::SolidLine, Qt::RoundCap));
    // The lines start at y = -4, 3 and 10, each dropping 3 units over its width of 6.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(-3, -4 + i * 7), QPointF(3, -1 + i * 7));
    p.restore();
    p.restore();
}

void open_eye(QPainter& p, QPointF c, QPointF look)
{
    p.setBrush(Qt::white);
    p.drawEllipse(c, 10.5, 10.5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(owl_eye);
    p.drawEllipse(c + look, 5.8, 5.8);
    p.setBrush(Qt::white);
    p.drawEllipse(c + look + QPointF(-2, -2.2), 2.0, 2.0);
    p.restore();
}

void closed_eye(QPainter& p, QPointF c, bool happy)
{
    p.save();
    // drawPath fills even an open curve, so without this the lid would be a filled shape.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(owl_eye, 2.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath lid;
    if (happy) { // an upward arch, as a smiling closed eye
        lid.moveTo(c + QPointF(-7, 2));
        // The curve passes halfway to its control point: from y = 2 with the control at -7, the
        // arch peaks at -2.5.
        lid.quadTo(c + QPointF(0, -7), c + QPointF(7, 2));
    } else {
        lid.moveTo(c + QPointF(-7, -1));
        lid.quadTo(c + QPointF(0, 6), c + QPointF(7, -1));
    }
    p.drawPath(lid);
    p.restore();
}

} // namespace

// A five-pointed star.
void draw_star(QPainter& p, QPointF centre, double radius, const QColor& fill)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between tip and notch. The sine is negated below
        // because y grows downwards: with radius 10, i = 0 gives the top tip (0, -10) and i = 5
        // the bottom notch (0, 4.5).
        const double a = std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        star << centre + QPointF(r * std::cos(a), -r * std::sin(a));
    }
    p.save();
    p.setPen(QPen(
        fill.darker(135), std::max(1.0, radius / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(star);
    p.restore();
}

// Draws the owl, as large as fits, centred in box.
void draw_owl(QPainter& p, const QRectF& box, Owl pose)
{
    const double side = std::min(box.width(), box.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Translated before scaling, so the offset is in the caller's units: a box of 300 by 200 at
    // the origin gives side 200, the corner at (50, 0) and a scale of 2.
    p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    p.scale(side / 100.0, side / 100.0);
    p.setPen(QPen(owl_outline, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    const bool cheering = pose == Owl::cheering_up || pose == Owl::cheering_down;
    // A jump for joy: the cheering owl is higher in its first picture.
    if (pose == Owl::cheering_up)
        p.translate(0, -4);

    // The stars come after the jump's shift, so they rise with the owl; their places and sizes
    // differ between the two cheering pictures.
    if (cheering) {
        const bool up = pose == Owl::cheering_up;
        draw_star(p, up ? QPointF(12, 18) : QPointF(9, 34), up ? 7 : 5, QColor(255, 205, 40));
        draw_star(p, up ? QPointF(88, 22) : QPointF(91, 12), up ? 5 : 7, QColor(255, 205, 40));
        draw_star(p, up ? QPointF(84, 48) : QPointF(15, 8), 4, QColor(255, 150, 190));
    }

    // Wings behind the body when raised.
    if (cheering) {
        const double lift = pose == Owl::cheering_up ? 55 : 35;
        wing(p, QPointF(20, 46), lift);
        wing(p, QPointF(80, 46), -lift);
    }
    if (pose == Owl::talking_up)
        wing(p, QPointF(82, 46), -60);

    // Ear tufts and body.
    p.setBrush(owl_body);
    p.drawPolygon(QPolygonF({QPointF(25, 34), QPointF(21, 13), QPointF(40, 27)}));
    p.drawPolygon(QPolygonF({QPointF(75, 34), QPointF(79, 13), QPointF(60, 27)}));
    // Spans x from 19 to 81 and y from 24 to 92, which puts the feet, centred at 92.5, on its
    // lower edge.
    p.drawEllipse(QPointF(50, 58), 31, 34);

    // Belly with small feather marks.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(owl_belly);
    p.drawEllipse(QPointF(50, 71), 19, 20);
    p.setPen(QPen(owl_body, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& v :
        {QPointF(43, 65), QPointF(57, 65), QPointF(50, 73), QPointF(43, 81), QPointF(57, 81)}) {
        QPainterPath mark;
        mark.moveTo(v + QPointF(-3, 0));
        mark.quadTo(v + QPointF(0, 3), v + QPointF(3, 0));
        p.drawPath(mark);
    }
    p.restore();

    // Wings at the sides when down.
    if (!cheering) {
        // talking_up already has its right wing raised behind the body, reading gets both wings
        // later over the book, and searching gets its right one with the glass.
        if (pose != Owl::searching && pose != Owl::reading)
            wing(p, QPointF(21, 66), 12);
        if (pose != Owl::talking_up && pose != Owl::searching && pose != Owl::reading)
            wing(p, QPointF(79, 66), -12);
    }

    // Face disc, cheeks, eyes.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(owl_face);
    p.drawEllipse(QPointF(38.5, 45), 14.5, 14);
    p.drawEllipse(QPointF(61.5, 45), 14.5, 14);
    // Partly transparent, so the colours underneath tint the cheeks.
    p.setBrush(QColor(255, 140, 150, 150));
    p.drawEllipse(QPointF(29, 58), 4.5, 3.2);
    p.drawEllipse(QPointF(71, 58), 4.5, 3.2);
    p.restore();

    const QPointF left(38.5, 45);
    const QPointF right(61.5, 45);
    switch (pose) {
    case Owl::winking:
        open_eye(p, left, QPointF(1, 0.5));
        closed_eye(p, right, true);
        break;
    case Owl::cheering_up:
    case Owl::cheering_down:
        closed_eye(p, left, true);
        closed_eye(p, right, true);
        break;
    case Owl::sleeping:
        closed_eye(p, left, false);
        closed_eye(p, right, false);
        break;
    case Owl::searching:
        open_eye(p, left, QPointF(3, 1.5));
        open_eye(p, right, QPointF(3, 1.5));
        break;
    case Owl::reading:
        open_eye(p, left, QPointF(0, 3.5));
        open_eye(p, right, QPointF(0, 3.5));
        break;
    // Takes watching and both talking poses, and would take a new pose without a case of its own.
    default:
        open_eye(p, left, QPointF(1, 0.5));
        open_eye(p, right, QPointF(1, 0.5));
        break;
    }

    // Beak: open when talking or cheering.
    p.setBrush(owl_orange);
    const bool open_beak = pose == Owl::talking_up || cheering;
    if (open_beak) {
        p.drawPolygon(QPolygonF({QPointF(45, 54), QPointF(55, 54), QPointF(50, 59)}));
        p.setBrush(QColor(200, 60, 60));
        p.drawPolygon(QPolygonF({QPointF(46.5, 60), QPointF(53.5, 60), QPointF(50, 64.5)}));
    } else {
        p.drawPolygon(QPolygonF({QPointF(45, 54), QPointF(55, 54), QPointF(50, 62)}));
    }

    // Feet.
    p.setBrush(owl_orange);
    // Three toes a foot, 3.5 apart with a half-width of 2.2, so neighbours overlap: 37.5, 41 and
    // 44.5 on the left.
    for (const double x : {41.0, 59.0}) {
        for (const double dx : {-3.5, 0.0, 3.5})
            p.drawEllipse(QPointF(x + dx, 92.5), 2.2, 3.0);
    }

    if (pose == Owl::sleeping) {
        QFont font;
        font.setBold(true);
        p.setPen(QColor(70, 110, 200));
        for (const auto& [x, y, size] :
            {std::tuple {74.0, 22.0, 12}, std::tuple {83.0, 12.0, 9}, std::tuple {90.0, 5.0, 7}}) {
            // The painter's scale applies to text as well: size 12 comes out 24 pixels high in an
            // owl 200 pixels wide.
            font.setPixelSize(size);
            p.setFont(font);
            p.drawText(QPointF(x, y), QStringLiteral("z"));
        }
    }

    if (pose == Owl::searching) {
        // A magnifying glass held by the right wing.
        wing(p, QPointF(79, 70), -35);
        p.setPen(QPen(QColor(120, 80, 40), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(84, 70), QPointF(92, 84));
        p.setPen(QPen(QColor(90, 90, 100), 3));
        p.setBrush(QColor(190, 230, 255, 190));
        // Drawn after the handle, whose upper end at (84, 70) lies about 8.9 from the lens's
        // centre, inside its radius of 10, so the rim covers the join.
        p.drawEllipse(QPointF(80, 62), 10, 10);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
        // runs from 100 to 170 degrees, a glint at the upper left.
        p.drawArc(QRectF(74, 56, 12, 12), 100 * 16, 70 * 16);
    }

    if (pose == Owl::reading) {
        // An open book held in front of the belly.
        p.setPen(QPen(QColor(40, 70, 140), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(60, 110, 200));
        p.drawPolygon(QPolygonF({QPointF(27, 72), QPointF(50, 77), QPointF(73, 72), QPointF(73, 90),
            QPointF(50, 95), QPointF(27, 90)}));
        p.setBrush(Qt::white);
        p.drawPolygon(
            QPolygonF({QPointF(29, 70), QPointF(50, 74), QPointF(50, 92), QPointF(29, 88)}));
        p.drawPolygon(
            QPolygonF({QPointF(71, 70), QPointF(50, 74), QPointF(50, 92), QPointF(71, 88)}));
        p.setPen(QPen(QColor(150, 160, 190), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            p.drawLine(QPointF(32, 76 + i * 4), QPointF(47, 79 + i * 4));
            p.drawLine(QPointF(68, 76 + i * 4), QPointF(53, 79 + i * 4));
        }
        // Last, so that the wings lap over the edges of the book.
        wing(p, QPointF(24, 76), 50);
        wing(p, QPointF(76, 76), -50);
    }

    p.restore();
}

// The owl as a transparent picture of the given size.
QPixmap owl_pixmap(Owl pose, QSize size)
{
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    draw_owl(p, QRectF(QPointF(0, 0), QSizeF(size)), pose);
    return pixmap;
}

} // namespace dorvel::pictures
