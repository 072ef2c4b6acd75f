#pragma once
// What the windows that talk to the pupil share: centred on the screen, Arial texts, and
// the colours of their buttons.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace dorvel {

inline void centre_on_screen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        window.move(s.left() + (s.width() - window.width()) / 2,
            s.top() + (s.height() - window.height()) / 2);
    }
}

inline QFont arial(int points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// A large rounded button in one colour, easy to hit for a small hand.
inline void paint_button(QPushButton& button, const QColor& colour, int points = 12)
{
    button.setFont(arial(points, true));
    button.setMinimumHeight(36);
    button.setMinimumWidth(96);
    button.setCursor(Qt::PointingHandCursor);
    button.setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; color: white; border: 2px solid %2; border-radius: 10px;"
            " padding: 4px 16px; }"
            "QPushButton:hover { background: %3; }"
            "QPushButton:pressed { background: %2; }")
            .arg(colour.name(), colour.darker(140).name(), colour.lighter(115).name()));
}

} // namespace dorvel
