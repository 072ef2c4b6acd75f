/*
 * Paints the application's icon in code, so no image file is read. One routine draws the whole
 * picture at a given pixel size, and the icon gathers that picture at seven sizes from 16 to 256.
 * It is built on the first request and kept, so later requests share the same pixmaps. Pixmaps
 * need a running QApplication, so the first request must come after the application object exists.
 */
#include "authoring/ui/fabrimot_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace dorvel::authoring {

namespace {

// Drawn on a 100 x 100 grid, as the desktop entry's picture is.
QPixmap icon_picture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
    // At 16 pixels a grid unit is 0.16 pixel, so this is 6.25 units and wins over 1.2. At 256 it
    // is about 0.39, and the 1.2 stands.
    const double thin = 100.0 / size; // one device pixel at least
    p.setPen(QPen(QColor(0x2d, 0x6e, 0xb4), std::max(1.2, thin)));
    p.setBrush(QColor(0x8c, 0xc0, 0xf0));
    p.drawRoundedRect(QRectF(0.5, 0.5, 99, 99), 20, 20);

    // The sheet with its folded corner.
    const QPen outline(
        QColor(0x28, 0x46, 0x8c), std::max(2.0, thin), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    QPainterPath sheet;
    sheet.moveTo(22, 12);
    sheet.lineTo(62, 12);
    sheet.lineTo(78, 28);
    sheet.lineTo(78, 88);
    sheet.lineTo(22, 88);
    sheet.closeSubpath();
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    QPainterPath fold;
    // Left open on purpose: filling closes the triangle, while its slanted edge is the one the
    // sheet's outline has already drawn.
    fold.moveTo(62, 12);
    fold.lineTo(62, 28);
    fold.lineTo(78, 28);
    p.setBrush(QColor(0xdc, 0xe6, 0xf5));
    p.drawPath(fold);

    // Word lines, the first word of each in colour.
    struct Line {
        double x1, x2, y;
        QColor colour;
    };
    const QColor grey(0x96, 0xa0, 0xbe);
    const Line lines[] {{30, 44, 38, QColor(0xc8, 0x3c, 0x3c)}, {50, 68, 38, grey},
        {30, 40, 50, QColor(0x2d, 0x8c, 0x46)}, {46, 68, 50, grey},
        {30, 48, 62, QColor(0x3c, 0x6e, 0xc8)}, {54, 62, 62, grey}, {30, 42, 74, grey}};
    for (const Line& l : lines) {
        p.setPen(QPen(l.colour, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(l.x1, l.y), QPointF(l.x2, l.y));
    }

    // The pencil writing on the last line.
    p.translate(47, 76);
    // With y pointing down, a negative angle lifts the pencil's far end to the upper right, its
    // point staying at the origin just set.
    p.rotate(-45);
    p.setPen(QPen(
        QColor(0x5a, 0x3a, 0x14), std::max(1.5, thin), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(QColor(0xf6, 0xd8, 0xa8));
    const QPointF tip[] {{0, 0}, {8, -4}, {8, 4}};
    p.drawPolygon(tip, 3);
    p.setBrush(QColor(0xff, 0xc8, 0x32));
    p.drawRect(QRectF(8, -4, 34, 8));
    p.setBrush(QColor(0xb4, 0xb4, 0xbe));
    p.drawRect(QRectF(42, -4, 5, 8));
    p.setBrush(QColor(0xf0, 0x8c, 0xa0));
    p.drawRoundedRect(QRectF(47, -4, 7, 8), 2, 2);
    // Drawn last and without an outline, which would cover the small lead.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x3a, 0x3a));
    const QPointF lead[] {{0, 0}, {3, -1.5}, {3, 1.5}};
    p.drawPolygon(lead, 3);
    return picture;
}

} // namespace

QIcon fabrimot_icon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            i.addPixmap(icon_picture(size));
        return i;
    }();
    return icon;
}

void use_fabrimot_icon()
{
    QApplication::setWindowIcon(fabrimot_icon());
}

} // namespace dorvel::authoring
