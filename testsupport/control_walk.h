#pragma once
// Walks over the controls a pupil sees in a window: which of them overlap, and which have
// no name a screen reader could say. A control is a button, a label that shows something,
// a text box, a list or a combo box; a label without text or picture is a background
// (the grey band, the cover) and a container is not a control.

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

namespace dorvel::test {

// The controls of window that are visible to it, with the part of each that shows (clipped
// by the widgets around it, so a word scrolled out of its area counts for nothing).
QList<QPair<QWidget*, QRect>> visible_controls(QWidget* window);

// Every pair of visible controls whose shown parts cross, as "name / name".
QStringList overlapping_controls(QWidget* window);

// The object names of visible controls without an accessible name or a text of their own.
QStringList unnamed_controls(QWidget* window);

} // namespace dorvel::test
