/*
 * Paints the reading owl on a rounded yellow tile at seven sizes and makes the result the
 * application's window icon.
 */
#include "core/ui/program_icon.h"

#include "core/ui/child_pictures.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace dorvel {

namespace {

QPixmap icon_picture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in from each edge, so a pen one pixel wide stays inside the picture.
    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, size * 0.2, size * 0.2);
    p.setPen(QPen(QColor(200, 150, 20), size >= 32 ? 1.5 : 1.0));
    p.setBrush(QColor(255, 226, 110));
    p.drawPath(rounded);
    const double margin = size * 0.08;
    pictures::draw_owl(p, tile.adjusted(margin, margin, -margin, -margin), pictures::Owl::reading);
    return picture;
}

} // namespace

// Painted on the first call and kept. That call needs the application object to exist, since it
// makes pixmaps.
QIcon program_icon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            i.addPixmap(icon_picture(size));
        return i;
    }();
    return icon;
}

void use_program_icon()
{
    QApplication::setWindowIcon(program_icon());
}

} // namespace dorvel
