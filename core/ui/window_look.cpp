/*
 * Centres windows and derives colours that keep captions and texts legible. paint_button() passes
 * its colour and a lighter hover shade through under_white_text(), which, like readable_on(),
 * shifts a colour in 4% steps until contrast_ratio() reaches readable_contrast or 64 steps are
 * spent. The ratio compares the relative luminances of the two colours.
 */
#include "core/ui/window_look.h"

#include "core/ui/reading_font.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

void centre_on_screen(QWidget& window)
{
    const QScreen* screen
        = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // The window's size is read here, so it must be final before the call.
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

QFont arial(double points, bool bold)
{
    return reading_font(points, bold);
}

namespace {

// Turns an sRGB channel in 0..1 into linear light, which the weights of relative_luminance() need:
// 0.5 becomes about 0.214.
double channel_luminance(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relative_luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel_luminance(rgb.redF()) + 0.7152 * channel_luminance(rgb.greenF())
        + 0.0722 * channel_luminance(rgb.blueF());
}

} // namespace

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor under_white_text(const QColor& colour)
{
    QColor c = colour.toRgb();
    // White, the worst start, needs about 20 steps, well within the limit.
    for (int step = 0; step < 64 && contrast_ratio(c, Qt::white) < readable_contrast; ++step)
        c = c.darker(104);
    return c;
}

QColor readable_on(const QColor& text, const QColor& background)
{
    QColor c = text.toRgb();
    // Near luminance 0.18 black and white contrast about equally with the ground (0.23 / 0.05 and
    // 1.05 / 0.23, both near 4.6); below it lightening has more room, above it darkening.
    const bool dark_ground = relative_luminance(background) < 0.18;
    for (int step = 0; step < 64 && contrast_ratio(c, background) < readable_contrast; ++step)
        c = dark_ground ? c.lighter(104) : c.darker(104);
    return c;
}

QString literal_caption(const QString& user_text)
{
    return QString(user_text).replace(u'&', u"&&"_s);
}

void paint_button(QPushButton& button, const QColor& colour, int points)
{
    const QColor base = under_white_text(colour);
    const QColor hover = under_white_text(colour.lighter(115));
    button.setFont(arial(points, true));
    button.setMinimumHeight(36);
    button.setMinimumWidth(96);
    button.setCursor(Qt::PointingHandCursor);
    // The pressed ground reuses the border shade %2, which is darker than the checked base.
    button.setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: white; border: 2px solid %2; border-radius: 10px;"
        " padding: 4px 16px; }"
        "QPushButton:hover { background: %3; }"
        "QPushButton:pressed { background: %2; }")
                             .arg(base.name(), base.darker(140).name(), hover.name()));
}

} // namespace dorvel
