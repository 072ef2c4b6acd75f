#pragma once
// The text drawn on an exercise window in points, with answer boxes in place of some of its
// tokens: the one layout pass of the cloze, the tool words and the error hunt. The drawing
// starts at (6, 0) with a right limit of 456 points; a covered token that would pass the
// limit starts a new line and leaves a box one point wider than itself; any other token
// wider than 10 points that would pass it starts a new line, except that its punctuation
// stays at the end of the line it follows (the rest of it, an opening guillemet, starts
// the next line); a line feed inside a token starts a new line. The space that stands for
// an elision apostrophe after "l'", "qu'"... is not drawn.

#include "text/token_list.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

namespace dorvel {

// Widths are measured by the window's font, in points.
struct BoxLayoutMetrics {
    std::function<double(const QString&)> width;
    double line_height = 0; // text height of one line
    double line_gap = 0;    // added between lines
};

struct DrawnText {
    QPointF position; // top-left corner, points
    QString text;     // one line, without line breaks
};

struct BoxedText {
    QList<DrawnText> texts;
    QList<QRectF> boxes; // one per covered token, in the order given, points
    double height = 0;   // bottom of the last line
};

inline constexpr double box_layout_left = 6;
inline constexpr double box_layout_right = 456;

// covered: token indices in increasing order; an index at or past the end gets an empty box.
BoxedText lay_out_with_boxes(const TokenList& tokens, qsizetype token_count,
    const QList<qsizetype>& covered, const BoxLayoutMetrics& metrics);

} // namespace dorvel
