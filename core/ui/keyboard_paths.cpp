/*
 * Sorts key events by key code alone, whatever modifiers are held; the two lists share no key.
 */
#include "core/ui/keyboard_paths.h"

#include <QKeyEvent>

namespace dorvel {

bool is_navigation_key(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as this separate key, so Key_Tab alone would not cover it.
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool is_press_key(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace dorvel
