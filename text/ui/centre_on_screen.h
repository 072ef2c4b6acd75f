#pragma once
// The text document's dialogs open centred on the screen.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace dorvel {

inline void centre_on_screen(QWidget& window)
{
    const QScreen* screen
        = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

} // namespace dorvel
