#pragma once
// TextCanvas: the text an exercise draws itself (a BoxedText's lines, in points), on white;
// the answer boxes or faulty-word labels are its children, placed by the window. A press on
// the canvas outside them is told (the error hunt counts it).

#include "exercises/frame/box_layout.h"

#include <QFont>
#include <QList>
#include <QWidget>

namespace dorvel {

class TextCanvas : public QWidget {
    Q_OBJECT

public:
    // Room above the first line, in pixels.
    static constexpr int top_margin = 6;

    explicit TextCanvas(QWidget* parent = nullptr);
    void set_drawing(const QFont& font, QList<DrawnText> texts, double points_to_pixels);
    void clear_drawing();
    // A rectangle in points as the canvas's pixels.
    QRect to_pixels(const QRectF& points) const;
    double scale() const { return scale_; }
    // The line the reading ruler lights (an index of the drawing), -1 for none.
    int lit_line() const;

Q_SIGNALS:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The reading ruler: the drawn line under the pointer, lit while the ruler is chosen.
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFont font_;
    QList<DrawnText> texts_;
    double scale_ = 1;
    int pointer_y_ = -1;
};

// The metrics of font on widget, in points.
BoxLayoutMetrics box_layout_metrics(const QFont& font, const QWidget* widget, double line_gap);

} // namespace dorvel
