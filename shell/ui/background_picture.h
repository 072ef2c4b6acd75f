#pragma once
// The main window's background picture while no text is shown: an open book under a
// sun, with letters and stars jumping out of it.

#include <QSizeF>

class QPainter;

namespace dorvel {

// Draws the picture over an area of that size from (0, 0); unit scales its sizes, 1 at the
// window's own size.
void draw_background_picture(QPainter& p, const QSizeF& size, double unit);

} // namespace dorvel
