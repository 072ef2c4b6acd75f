#pragma once
// The mouse as a hand moves it, for windows whose pieces are dragged.

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>

namespace dorvel::test {

// A drag with the mouse, as a hand does it: a press in the middle of piece, moves in steps
// to the middle of onto (or to a point of the piece's window), then the release there.
// Every event goes to the piece, which holds the mouse while the button is down.
inline void drag_to_point(QWidget* piece, QPoint in_window, int steps = 6)
{
    QWidget* window = piece->window();
    const QPoint start = piece->mapTo(window, piece->rect().center());
    QTest::mousePress(piece, Qt::LeftButton, {}, piece->rect().center());
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = start + (in_window - start) * i / steps;
        QTest::mouseMove(piece, piece->mapFrom(window, at));
        QApplication::processEvents();
    }
    QTest::mouseRelease(piece, Qt::LeftButton, {}, piece->mapFrom(window, in_window));
    QApplication::processEvents();
}

inline void drag_onto(QWidget* piece, QWidget* onto)
{
    drag_to_point(piece, onto->mapTo(piece->window(), onto->rect().center()));
}

} // namespace dorvel::test
