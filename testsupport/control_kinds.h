#pragma once
// What the layout check and the accessibility walk take for a control of a window (see
// layout_check.h): one rule for both.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPicture>
#include <QPixmap>
#include <QWidget>

namespace dorvel::test {

// A label with neither text nor picture: a band or a cover the controls stand on.
inline bool is_backdrop(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label != nullptr && label->text().isEmpty() && label->pixmap().isNull()
        && label->picture().isNull() && label->movie() == nullptr;
}

inline bool is_control(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w) != nullptr)
        return !is_backdrop(w);
    return qobject_cast<const QAbstractButton*>(w) != nullptr
        || qobject_cast<const QLineEdit*>(w) != nullptr
        || qobject_cast<const QComboBox*>(w) != nullptr
        || qobject_cast<const QAbstractSpinBox*>(w) != nullptr
        || qobject_cast<const QAbstractScrollArea*>(w) != nullptr;
}

// A part of a combo box, a spin box or a button (its line edit, its arrow), up to window.
inline bool is_part_of_a_control(const QWidget* w, const QWidget* window)
{
    for (const QWidget* up = w->parentWidget(); up != nullptr && up != window;
         up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) != nullptr
            || qobject_cast<const QAbstractSpinBox*>(up) != nullptr
            || qobject_cast<const QAbstractButton*>(up) != nullptr)
            return true;
    }
    return false;
}

// The object name of w, or its class without one.
inline QString object_name_of(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

} // namespace dorvel::test
