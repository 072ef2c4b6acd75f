#pragma once
// Checks every exercise window passes at its design size: no two visible controls overlap,
// and every control a pupil reaches (a button, or anything that takes the focus) has an
// accessible name.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

namespace dorvel::test {

// The visible controls of window, by name, with their place in the window; backgrounds
// (bands, areas the controls stand on) are left out, and so are unnamed helpers.
inline QList<QPair<QString, QRect>> visible_controls(
    QWidget* window, const QStringList& backgrounds)
{
    QList<QPair<QString, QRect>> controls;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        const bool control = qobject_cast<QAbstractButton*>(w) != nullptr
            || qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr
            || qobject_cast<QAbstractScrollArea*>(w) != nullptr
            || qobject_cast<QComboBox*>(w) != nullptr;
        if (!control || w->objectName().isEmpty() || backgrounds.contains(w->objectName())
            || !w->isVisibleTo(window) || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        controls.append({w->objectName(), QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    return controls;
}

// "a / b" for every two visible controls that overlap.
inline QStringList overlapping_controls(QWidget* window, const QStringList& backgrounds)
{
    const QList<QPair<QString, QRect>> controls = visible_controls(window, backgrounds);
    QStringList overlaps;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls.at(i).second.intersects(controls.at(j).second))
                overlaps.append(
                    controls.at(i).first + QStringLiteral(" / ") + controls.at(j).first);
    return overlaps;
}

// The names of the visible buttons and focusable controls without an accessible name.
inline QStringList controls_without_name(QWidget* window)
{
    QStringList missing;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisibleTo(window) || w->objectName().isEmpty())
            continue;
        const bool reached
            = qobject_cast<QAbstractButton*>(w) != nullptr || w->focusPolicy() != Qt::NoFocus;
        if (reached && w->accessibleName().isEmpty())
            missing.append(w->objectName());
    }
    return missing;
}

} // namespace dorvel::test

#include <QApplication>
#include <QTest>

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
