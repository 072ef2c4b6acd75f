/*
 * Draws the round sign for an answer, a white tick on green or a white cross on red, with the
 * strokes in proportion to the requested size.
 */
#include "exercises/frame/ui/answer_signs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace dorvel {

QPixmap answer_sign(bool right, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(right ? QColor(0, 150, 0) : QColor(220, 0, 0));
    // The one-pixel inset keeps the smoothed rim inside the pixmap.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // A size of 32 gives a stroke 4 pixels wide.
    QPen pen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double s = size;
    if (right) {
        QPainterPath tick;
        tick.moveTo(s * 0.27, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.69);
        tick.lineTo(s * 0.74, s * 0.33);
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    }
    return pixmap;
}

} // namespace dorvel
