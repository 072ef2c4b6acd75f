/*
 * Turns a picture number into a French name or a drawing, both read from one table, so the number
 * a card holds settles what is seen and what is announced. Drawing first asks whether the emoji
 * font is installed and has the sign; if not, it paints a coloured tile from the number and the
 * name alone. The pupil's face follows the same choice between font and hand-drawn shapes. A
 * number outside the table gives an empty name and draws nothing.
 */
#include "games/memory/ui/memory_pictures.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::memory_pictures {

namespace {

// Pointers to string literals, which last for the whole run, so the table can be a compile-time
// constant; a QString is made only when an entry is asked for.
struct Picture {
    const char16_t* emoji;
    const char16_t* name;
};

// Sixteen animals, twelve fruit and vegetables, twelve objects, ten vehicles.
constexpr std::array<Picture, count> table {{
    {u"🐱", u"chat"},
    {u"🐶", u"chien"},
    {u"🐰", u"lapin"},
    {u"🦊", u"renard"},
    {u"🐻", u"ours"},
    {u"🐼", u"panda"},
    {u"🦁", u"lion"},
    {u"🐮", u"vache"},
    {u"🐷", u"cochon"},
    {u"🐸", u"grenouille"},
    {u"🐵", u"singe"},
    {u"🐧", u"pingouin"},
    {u"🐢", u"tortue"},
    {u"🦋", u"papillon"},
    {u"🐟", u"poisson"},
    {u"🐘", u"éléphant"},
    {u"🍎", u"pomme"},
    {u"🍐", u"poire"},
    {u"🍊", u"orange"},
    {u"🍋", u"citron"},
    {u"🍌", u"banane"},
    {u"🍉", u"pastèque"},
    {u"🍇", u"raisin"},
    {u"🍓", u"fraise"},
    {u"🍒", u"cerises"},
    {u"🍍", u"ananas"},
    {u"🥕", u"carotte"},
    {u"🍄", u"champignon"},
    {u"⚽", u"ballon"},
    {u"🎈", u"baudruche"},
    {u"🎁", u"cadeau"},
    {u"🔑", u"clé"},
    {u"🌂", u"parapluie"},
    {u"⏰", u"réveil"},
    {u"📕", u"livre"},
    {u"🎸", u"guitare"},
    {u"🧸", u"nounours"},
    {u"🎩", u"chapeau"},
    {u"⭐", u"étoile"},
    {u"🌞", u"soleil"},
    {u"🚗", u"voiture"},
    {u"🚌", u"autobus"},
    {u"🚒", u"camion de pompiers"},
    {u"🚜", u"tracteur"},
    {u"🚲", u"vélo"},
    {u"🚂", u"locomotive"},
    {u"✈️", u"avion"},
    {u"🚀", u"fusée"},
    {u"🚁", u"hélicoptère"},
    {u"⛵", u"bateau"},
}};

const QString emoji_family = u"Noto Color Emoji"_s;

bool emoji_font_there()
{
    // Asked once, at the first call, and kept: listing the font families is slow and cards repaint
    // often. A font installed while the program runs is therefore not noticed.
    static const bool there = QFontDatabase::families().contains(emoji_family);
    return there;
}

void draw_emoji(QPainter& p, const QString& emoji, const QRectF& box)
{
    QFont font(emoji_family);
    // A box 100 high gives signs of 86 pixels, leaving a margin. Qt refuses a pixel size of 0,
    // hence the minimum of 1 for very small boxes.
    font.setPixelSize(std::max(1, static_cast<int>(box.height() * 0.86)));
    p.save();
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, emoji);
    p.restore();
}

} // namespace

QString name(int k)
{
    if (k < 0 || k >= count)
        return QString();
    return QString::fromUtf16(table[static_cast<std::size_t>(k)].name);
}

void draw(QPainter& p, int k, const QRectF& box)
{
    if (k < 0 || k >= count)
        return;
    // Some signs are more than one code point: the plane is followed by a variation selector. The
    // test below looks only at the first one, which is the sign itself.
    const QString emoji = QString::fromUtf16(table[static_cast<std::size_t>(k)].emoji);
    if (emoji_font_there()
        && QFontMetrics(QFont(emoji_family)).inFontUcs4(emoji.toUcs4().value(0))) {
        draw_emoji(p, emoji, box);
        return;
    }
    // Without the font: a tile of its own hue with the name's first letter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Steps of 37 degrees give fifty different hues, since 37 and 360 have no common factor.
    // Picture 10 gets 370 % 360 = 10 and saturation 120 + 1 * 50 = 170.
    const QColor tint = QColor::fromHsv((k * 37) % 360, 120 + (k % 3) * 50, 230);
    p.setPen(QPen(tint.darker(160), 1.5));
    p.setBrush(tint);
    const double side = std::min(box.width(), box.height()) * 0.9;
    // A square centred in the box, sized from its shorter side, so the tile is not stretched on a
    // wide card.
    const QRectF tile(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    p.drawRoundedRect(tile, side / 5, side / 5);
    QFont letter(u"Arial"_s);
    letter.setBold(true);
    letter.setPixelSize(std::max(1, static_cast<int>(side * 0.6)));
    p.setFont(letter);
    p.setPen(tint.darker(250));
    p.drawText(tile, Qt::AlignCenter, name(k).left(1).toUpper());
    p.restore();
}

QPixmap pupil_pixmap(QSize size)
{
    QPixmap pixmap(size);
    // A new pixmap holds undefined pixels; clearing it to transparent lets the marker's colour
    // show round the face.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, size.width(), size.height());
    if (emoji_font_there()) {
        draw_emoji(p, u"🧒"_s, box);
        return pixmap;
    }
    const double s = std::min(box.width(), box.height());
    p.setPen(QPen(QColor(120, 80, 40), 1));
    p.setBrush(QColor(250, 210, 170));
    p.drawEllipse(box.center(), s * 0.42, s * 0.42);
    p.setBrush(QColor(130, 80, 30));
    // Qt counts angles in sixteenths of a degree, anticlockwise from the right: from 0 over 180
    // degrees is the upper half, the hair.
    p.drawChord(QRectF(box.center().x() - s * 0.42, box.center().y() - s * 0.42, s * 0.84, s * 0.6),
        0, 180 * 16);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(box.center().x() - s * 0.14, box.center().y()), s * 0.05, s * 0.05);
    p.drawEllipse(QPointF(box.center().x() + s * 0.14, box.center().y()), s * 0.05, s * 0.05);
    p.setBrush(Qt::NoBrush);
    // From 200 degrees over 140 runs along the bottom of the ellipse, which makes the smile.
    p.drawArc(QRectF(box.center().x() - s * 0.15, box.center().y() + s * 0.05, s * 0.3, s * 0.2),
        200 * 16, 140 * 16);
    return pixmap;
}

} // namespace dorvel::memory_pictures
