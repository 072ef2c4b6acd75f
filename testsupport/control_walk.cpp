/*
 * Looks through a window's descendant widgets for the controls that show on it, and checks them
 * for overlaps and missing names. visible_controls filters the widgets and pairs each one it keeps
 * with its shown rectangle in window coordinates. Both checks start from that list and return text
 * lines, empty when nothing is found. No state is kept between calls, so each one sees the window
 * as it stands then.
 */
#include "testsupport/control_walk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace dorvel::test {

namespace {

bool is_control(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(w) != nullptr
        || qobject_cast<const QLineEdit*>(w) != nullptr
        || qobject_cast<const QComboBox*>(w) != nullptr
        || qobject_cast<const QPlainTextEdit*>(w) != nullptr
        || qobject_cast<const QTextEdit*>(w) != nullptr
        || qobject_cast<const QAbstractItemView*>(w) != nullptr;
}

// Clips the widget by each ancestor below window, then by window itself. A label at y 450, 40
// high, in a window 472 high keeps 22 rows; one scrolled wholly out of its area gives an empty
// rectangle.
QRect shown_part(QWidget* w, QWidget* window)
{
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* up = w->parentWidget(); up != nullptr && up != window; up = up->parentWidget())
        shown &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    return shown & window->rect();
}

QString name_of(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

} // namespace

QList<QPair<QWidget*, QRect>> visible_controls(QWidget* window)
{
    QList<QPair<QWidget*, QRect>> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether w would show if window did, so window itself may still be
        // hidden.
        if (!w->isVisibleTo(window) || !is_control(w))
            continue;
        // The parts of a combo box or a text box are not controls of their own.
        bool inside_control = false;
        for (QWidget* up = w->parentWidget(); up != nullptr && up != window;
             up = up->parentWidget())
            inside_control = inside_control || qobject_cast<QComboBox*>(up) != nullptr
                || qobject_cast<QAbstractButton*>(up) != nullptr;
        if (inside_control)
            continue;
        const QRect shown = shown_part(w, window);
        if (!shown.isEmpty())
            out.append({w, shown});
    }
    return out;
}

QStringList overlapping_controls(QWidget* window)
{
    const QList<QPair<QWidget*, QRect>> controls = visible_controls(window);
    QStringList out;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const auto& [a, ra] = controls.at(i);
            const auto& [b, rb] = controls.at(j);
            // A control nested in another lies over it by design, so such pairs do not count.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (ra.intersects(rb))
                out.append(name_of(a) + QStringLiteral(" / ") + name_of(b));
        }
    }
    return out;
}

QStringList unnamed_controls(QWidget* window)
{
    QStringList out;
    for (const auto& [w, shown] : visible_controls(window)) {
        QString own = w->accessibleName();
        if (own.isEmpty()) {
            // Other controls have no caption to fall back on: they need an accessible name, as
            // does a label with only a picture.
            if (const auto* label = qobject_cast<const QLabel*>(w))
                own = label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                own = button->text();
        }
        if (own.trimmed().isEmpty())
            out.append(name_of(w));
    }
    return out;
}

} // namespace dorvel::test
