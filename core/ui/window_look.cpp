#include "core/ui/window_look.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

void centre_on_screen(QWidget& window)
{
    const QScreen* screen
        = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

QFont arial(double points, bool bold)
{
    QFont font(u"Arial"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString literal_caption(const QString& user_text)
{
    return QString(user_text).replace(u'&', u"&&"_s);
}

void paint_button(QPushButton& button, const QColor& colour, int points)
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
