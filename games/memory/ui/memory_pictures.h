#pragma once
// The fifty pictures of the picture memory (animals, fruit, objects, vehicles), each with its
// French name, drawn from the colour emoji font the picture strip uses; a station without
// that font draws a coloured tile with the name's first letter, so every card is still told
// apart. Also the pupil's picture of the score band.

#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

namespace dorvel::memory_pictures {

inline constexpr int count = 50;

// The French name of picture k (0..49): the card's accessible name once it is turned.
QString name(int k);
// Draws picture k as large as fits, centred in box.
void draw(QPainter& p, int k, const QRectF& box);
// The pupil's picture: a child's face.
QPixmap pupil_pixmap(QSize size);

} // namespace dorvel::memory_pictures
