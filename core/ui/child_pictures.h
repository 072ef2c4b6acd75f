#pragma once
// The pictures of the windows that talk to the pupil (tutor, advice, instructions, the
// word list of a stuck pupil): a friendly owl in a few poses, and stars, drawn here so
// that every station shows the same pictures without any font or image file.

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>

namespace dorvel::pictures {

enum class Owl {
    watching,      // eyes open, wings down
    winking,       // one eye closed: the second picture of "watching"
    cheering_up,   // wings up, stars around
    cheering_down, // wings half up, other stars: the second picture of "cheering_up"
    talking_up,    // beak open, one wing raised as if showing something
    talking_down,  // beak closed, wing down: the second picture of "talking_up"
    sleeping,      // eyes closed, "Z z"
    searching,     // holds a magnifying glass
    reading,       // holds an open book
};

// A five-pointed star.
void draw_star(QPainter& p, QPointF centre, double radius, const QColor& fill);

// Draws the owl, as large as fits, centred in box.
void draw_owl(QPainter& p, const QRectF& box, Owl pose);

// The owl as a transparent picture of the given size.
QPixmap owl_pixmap(Owl pose, QSize size);

// The owl's colours, for what is drawn beside it.
namespace detail {

extern const QColor owl_body;
extern const QColor owl_outline;
extern const QColor owl_belly;
extern const QColor owl_face;
extern const QColor owl_orange;
extern const QColor owl_eye;

} // namespace detail

} // namespace dorvel::pictures
