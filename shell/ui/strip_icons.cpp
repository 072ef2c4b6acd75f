/*
 * Paints the strip's icons with QPainter, each a tinted tile with one or more pictures and simple
 * shapes on it. strip_icon looks in Qt's pixmap cache and calls render_strip_icon on a miss; that
 * prepares a transparent pixmap and hands it to draw_icon, which composes the scene for the icon
 * number. Pictures go through draw_picture, which writes an emoji when the style allows it and the
 * font has the character, and otherwise scales a drawing made in 24 x 24 units into the same box.
 * Later shapes cover earlier ones, so the order of the drawing calls is part of each picture.
 */
#include "shell/ui/strip_icons.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPolygonF>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Side of the square icon in pixels; the coordinates in draw_icon are written for 32 and do not
// follow a change here.
constexpr int icon_pixels = 32;

const QString emoji_family = u"Noto Color Emoji"_s;

// The objects the icons are made of; each is an emoji or, without the font, a drawing.
enum class Picture {
    // A new value needs a case both in emoji_of and in draw_fallback, or it stays blank in one of
    // the two styles.
    pencil,
    puzzle,
    wrench,
    lightning,
    shuffle,
    question,
    scissors,
    rabbit,
    magnifier,
    apple,
    car,
    cat,
    raised_hand,
    crayon,
    girl,
    boy,
    school,
    monkey,
};

QString emoji_of(Picture picture)
{
    switch (picture) {
    case Picture::pencil:
        // U+FE0F asks for the colour form of a character that is shown as plain text by default;
        // the scissors and the crayon need it too, while the others are colour emoji on their own.
        return u"\u270F\uFE0F"_s;
    case Picture::puzzle:
        return u"\U0001F9E9"_s;
    case Picture::wrench:
        return u"\U0001F527"_s;
    case Picture::lightning:
        return u"\u26A1"_s;
    case Picture::shuffle:
        return u"\U0001F500"_s;
    case Picture::question:
        return u"\u2753"_s;
    case Picture::scissors:
        return u"\u2702\uFE0F"_s;
    case Picture::rabbit:
        return u"\U0001F407"_s;
    case Picture::magnifier:
        return u"\U0001F50D"_s;
    case Picture::apple:
        return u"\U0001F34E"_s;
    case Picture::car:
        return u"\U0001F697"_s;
    case Picture::cat:
        return u"\U0001F431"_s;
    case Picture::raised_hand:
        return u"\U0001F64B"_s;
    case Picture::crayon:
        return u"\U0001F58D\uFE0F"_s;
    case Picture::girl:
        return u"\U0001F467"_s;
    case Picture::boy:
        return u"\U0001F466"_s;
    case Picture::school:
        return u"\U0001F3EB"_s;
    case Picture::monkey:
        return u"\U0001F648"_s;
    }
    // Reached only with a value outside the enum; emoji_has then looks up character 0.
    return {};
}

// Draws the pencil lying flat along y = 12, tip to the right, and turns the painter by -45 degrees
// about the centre (12, 12). The tip at (23, 12) so lands near (19.8, 4.2), at the upper right.
// The body colour is all that differs between pencil and crayon.
void draw_pencil_shape(QPainter& p, const QColor& body)
{
    // Keeps the rotation away from whatever the caller draws next.
    p.save();
    p.translate(12, 12);
    p.rotate(-45);
    p.translate(-12, -12);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(QColor(240, 140, 160));
    p.drawRect(QRectF(0, 9, 3, 6));
    p.setBrush(body);
    p.drawRect(QRectF(3, 9, 14, 6));
    p.setBrush(QColor(235, 205, 160));
    p.drawPolygon(QPolygonF({{17, 9}, {23, 12}, {17, 15}}));
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF({{21, 11}, {23, 12}, {21, 13}}));
    p.restore();
}

// A head and shoulders in the 24 x 24 box, shared by girl, boy and raised hand. The girl gets a
// triangular dress and two bunches of hair, the other figure a rounded body.
void draw_person(QPainter& p, const QColor& clothes, bool girl)
{
    const QColor skin(250, 205, 160);
    const QColor hair(120, 70, 30);
    p.setPen(QPen(QColor(90, 60, 40), 0.8));
    p.setBrush(clothes);
    if (girl)
        p.drawPolygon(QPolygonF({{12, 14}, {4, 24}, {20, 24}}));
    else
        p.drawRoundedRect(QRectF(5, 15, 14, 9), 3, 3);
    p.setBrush(hair);
    if (girl) {
        p.drawEllipse(QPointF(5, 9), 3, 3);
        p.drawEllipse(QPointF(19, 9), 3, 3);
    }
    // The hair is a disc drawn before the face. It spans y 1.5 to 14.5 and the face 4.5 to 14.5,
    // so 3 units of hair show on top and none under the chin.
    p.drawEllipse(QPointF(12, 8), 6.5, 6.5);
    p.setBrush(skin);
    p.drawEllipse(QPointF(12, 9.5), 5.5, 5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10, 9), 0.8, 0.8);
    p.drawEllipse(QPointF(14, 9), 0.8, 0.8);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: from 200
    // over 140 degrees passes the bottom at 270, which makes a smile.
    p.drawArc(QRectF(9.5, 9.5, 5, 3.5), 200 * 16, 140 * 16);
}

// The drawing of a picture in a 24 x 24 box, for stations without the emoji font.
void draw_fallback(QPainter& p, Picture picture)
{
    const QPen outline(QColor(50, 50, 50), 1);
    switch (picture) {
    case Picture::pencil:
        draw_pencil_shape(p, QColor(250, 200, 40));
        break;
    case Picture::crayon:
        draw_pencil_shape(p, QColor(220, 40, 40));
        break;
    case Picture::puzzle: {
        QPainterPath piece;
        piece.addRect(QRectF(3, 7, 14, 14));
        piece.addEllipse(QPointF(10, 6), 3.5, 3.5);
        piece.addEllipse(QPointF(18, 14), 3.5, 3.5);
        // The knobs overlap the square. The default odd-even rule would leave those overlaps
        // empty; winding fill joins them, and simplified() then drops the inner edges so the pen
        // follows only the outer contour.
        piece.setFillRule(Qt::WindingFill);
        p.setPen(QPen(QColor(30, 110, 40), 1));
        p.setBrush(QColor(90, 190, 80));
        p.drawPath(piece.simplified());
        break;
    }
    case Picture::wrench:
        p.setPen(QPen(QColor(110, 120, 130), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 20), QPointF(14, 10));
        p.setPen(QPen(QColor(110, 120, 130), 3.5));
        p.setBrush(Qt::NoBrush);
        // Three quarters of a circle, from the top anticlockwise round to the right. The open
        // quarter at the upper right is the jaw, in line with the handle.
        p.drawArc(QRectF(11, 2, 11, 11), 90 * 16, 270 * 16);
        break;
    case Picture::lightning:
        p.setPen(QPen(QColor(220, 120, 0), 1));
        p.setBrush(QColor(255, 215, 0));
        p.drawPolygon(QPolygonF({{14, 1}, {4, 14}, {11, 14}, {8, 23}, {20, 9}, {13, 9}, {17, 1}}));
        break;
    case Picture::shuffle: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 130, 220));
        p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
        // Two paths that swap places, each ending in an arrow head.
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The two lines cross between x = 8 and x = 14: the one starting at y = 7 ends at 17 and
        // the other way round. They stop at x = 17, just inside the arrow heads that begin at
        // 16.5, so the heads cover the round line ends.
        p.drawPolyline(QPolygonF({{3, 7}, {8, 7}, {14, 17}, {17, 17}}));
        p.drawPolyline(QPolygonF({{3, 17}, {8, 17}, {14, 7}, {17, 7}}));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{22, 17}, {16.5, 13.5}, {16.5, 20.5}}));
        p.drawPolygon(QPolygonF({{22, 7}, {16.5, 3.5}, {16.5, 10.5}}));
        break;
    }
    case Picture::question: {
        QFont font(u"DejaVu Sans"_s);
        font.setBold(true);
        // A size in pixels counts in the units of the 24 x 24 box and is scaled with the painter;
        // it does not depend on the screen's resolution.
        font.setPixelSize(22);
        p.setFont(font);
        p.setPen(QColor(220, 30, 40));
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, u"?"_s);
        break;
    }
    case Picture::scissors:
        p.setPen(QPen(QColor(120, 120, 130), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 9), QPointF(22, 17));
        p.drawLine(QPointF(8, 15), QPointF(22, 7));
        p.setPen(QPen(QColor(220, 50, 50), 2.2));
        p.setBrush(Qt::NoBrush);
        // The rings of 3.5 units come close to the starts of the blades at (8, 9) and (8, 15), so
        // blades and handles look joined.
        p.drawEllipse(QPointF(5, 7), 3.5, 3.5);
        p.drawEllipse(QPointF(5, 17), 3.5, 3.5);
        break;
    case Picture::rabbit:
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(245, 245, 245));
        // The ears come first: they reach down to y = 9 and 10, and the head, whose top is at y =
        // 7, covers their lower ends.
        p.drawEllipse(QRectF(13, 0, 3.5, 9));
        p.drawEllipse(QRectF(17, 1, 3.5, 9));
        p.drawEllipse(QRectF(3, 11, 15, 10));
        p.drawEllipse(QPointF(17, 11), 4.5, 4);
        p.drawEllipse(QPointF(3, 15), 2, 2);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(18.5, 10.5), 0.8, 0.8);
        break;
    case Picture::magnifier:
        // The handle starts at (15, 15), about 7.07 from the lens centre, right on the rim of
        // radius 7; the lens drawn afterwards hides its round end.
        p.setPen(QPen(QColor(140, 80, 30), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(22, 22));
        p.setPen(QPen(QColor(40, 60, 120), 2.5));
        p.setBrush(QColor(190, 225, 250));
        p.drawEllipse(QPointF(10, 10), 7, 7);
        break;
    case Picture::apple:
        p.setPen(QPen(QColor(120, 70, 20), 1.5));
        // The stem runs down to y = 7 while the apple starts at y = 6, so the fruit covers its
        // foot.
        p.drawLine(QPointF(12, 7), QPointF(13, 2));
        p.setPen(QPen(QColor(150, 20, 20), 1));
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QRectF(3, 6, 18, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 170, 60));
        p.drawEllipse(QRectF(14, 1, 7, 4));
        break;
    case Picture::car:
        p.setPen(QPen(QColor(120, 20, 20), 1));
        p.setBrush(QColor(220, 40, 40));
        p.drawRoundedRect(QRectF(6, 6, 12, 7), 2, 2);
        p.drawRoundedRect(QRectF(1, 11, 22, 7), 2, 2);
        p.setBrush(QColor(180, 220, 250));
        // The window ends at y = 11, exactly where the body begins, and so stays inside the roof
        // part.
        p.drawRect(QRectF(8, 7.5, 8, 3.5));
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(6, 19), 3, 3);
        p.drawEllipse(QPointF(18, 19), 3, 3);
        break;
    case Picture::cat:
        p.setPen(QPen(QColor(150, 80, 10), 1));
        p.setBrush(QColor(245, 170, 60));
        // The ears are triangles whose lower corners disappear under the head drawn after them.
        p.drawPolygon(QPolygonF({{3, 10}, {4, 1}, {10, 6}}));
        p.drawPolygon(QPolygonF({{21, 10}, {20, 1}, {14, 6}}));
        p.drawEllipse(QPointF(12, 13), 9.5, 8.5);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(8.5, 12), 1.2, 1.6);
        p.drawEllipse(QPointF(15.5, 12), 1.2, 1.6);
        p.setBrush(QColor(240, 110, 140));
        p.drawPolygon(QPolygonF({{11, 15}, {13, 15}, {12, 16.5}}));
        break;
    case Picture::raised_hand:
        p.setPen(QPen(QColor(250, 205, 160), 3, Qt::SolidLine, Qt::RoundCap));
        // The arm is drawn before the person so that the body hides its lower end at the shoulder;
        // draw_person sets its own pen and brush and is not affected by this one.
        p.drawLine(QPointF(16, 15), QPointF(20, 3));
        draw_person(p, QColor(150, 80, 200), false);
        break;
    case Picture::girl:
        draw_person(p, QColor(230, 60, 90), true);
        break;
    case Picture::boy:
        draw_person(p, QColor(50, 110, 210), false);
        break;
    case Picture::school:
        p.setPen(outline);
        p.setBrush(QColor(200, 80, 60));
        p.drawRect(QRectF(3, 10, 18, 13));
        p.setBrush(QColor(150, 40, 40));
        p.drawPolygon(QPolygonF({{1, 11}, {12, 3}, {23, 11}}));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 8), 2, 2);
        p.setBrush(QColor(120, 70, 30));
        p.drawRect(QRectF(10, 16, 4, 7));
        p.setBrush(QColor(180, 220, 250));
        p.drawRect(QRectF(5, 13, 3, 3));
        p.drawRect(QRectF(16, 13, 3, 3));
        // The flagpole still uses the outline pen set at the start of this case, so it has to come
        // before the pen is switched off for the flag.
        p.drawLine(QPointF(12, 3), QPointF(12, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 120, 220));
        p.drawRect(QRectF(12, 0, 4, 2));
        break;
    case Picture::monkey:
        p.setPen(QPen(QColor(90, 50, 20), 1));
        p.setBrush(QColor(150, 90, 40));
        p.drawEllipse(QPointF(3, 12), 3, 3);
        p.drawEllipse(QPointF(21, 12), 3, 3);
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        p.setBrush(QColor(235, 195, 150));
        p.drawEllipse(QRectF(5, 11, 14, 10));
        p.setBrush(QColor(150, 90, 40));
        // Two ovals in the colour of the fur lie where the eyes would be: these are the paws, and
        // they must be drawn after the lighter face.
        p.drawEllipse(QRectF(4, 8, 7, 6));
        p.drawEllipse(QRectF(13, 8, 7, 6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(9, 15, 6, 3), 200 * 16, 140 * 16);
        break;
    }
}

bool emoji_has(Picture picture)
{
    // Asked once and kept for the run, so a font installed later is not noticed. The test is
    // needed because QFont quietly takes another family when the one named is absent.
    static const bool font_there = QFontDatabase::hasFamily(emoji_family);
    if (!font_there)
        return false;
    const QFont font(emoji_family);
    const QFontMetrics metrics(font);
    // Only the first code point is looked up; a variation selector after it does not count.
    return metrics.inFontUcs4(emoji_of(picture).toUcs4().value(0));
}

// A picture in the box r of the icon.
void draw_picture(QPainter& p, Picture picture, const QRectF& r, IconStyle style)
{
    if (style == IconStyle::automatic && emoji_has(picture)) {
        QFont font(emoji_family);
        // The glyph is made smaller than its box to leave a margin: a box 26 high gives 22 pixels,
        // one of 14 gives 12, as fractions are cut off.
        font.setPixelSize(static_cast<int>(r.height() * 0.86));
        p.save();
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, emoji_of(picture));
        p.restore();
        return;
    }
    p.save();
    p.translate(r.topLeft());
    // Maps the 24 x 24 units onto the box, line widths included: in a 14 pixel box a pen of 1
    // becomes about 0.58. Width and height scale apart, so the 16 x 18 box of icon 6 makes its
    // question mark slightly narrow.
    p.scale(r.width() / 24.0, r.height() / 24.0);
    draw_fallback(p, picture);
    p.restore();
}

// The rounded tile under each picture; the pastel tint tells the icons apart from far.
void draw_tile(QPainter& p, const QColor& tint)
{
    p.setPen(QPen(tint.darker(150), 1));
    p.setBrush(tint);
    // Starting at 0.5 puts the middle of the 1 pixel border on pixel centres: the rectangle runs
    // from 0.5 to 31.5 and the border fills the outermost pixels without being cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, icon_pixels - 1, icon_pixels - 1), 5, 5);
}

// A sheet of paper with lines of writing.
void draw_page(QPainter& p, const QRectF& r, int lines)
{
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 140, 190), 1.5));
    // Dividing by lines + 1 leaves equal space above the first line and below the last. A page 26
    // high from y = 3 with 4 lines has steps of 5.2, so lines at 8.2, 13.4, 18.6 and 23.8. With 0
    // lines the page stays blank.
    const double step = r.height() / (lines + 1);
    for (int i = 1; i <= lines; ++i) {
        const double y = r.top() + step * i;
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
    }
}

// A playing card, face down (blue back) or face up (white).
void draw_card(QPainter& p, const QPointF& centre, double angle, bool face_up)
{
    p.save();
    // The origin moves to the middle of the card, so it turns about its own centre and its shapes
    // are given relative to (0, 0).
    p.translate(centre);
    p.rotate(angle);
    const QRectF card(-7, -10, 14, 20);
    p.setPen(QPen(QColor(70, 70, 90), 1));
    p.setBrush(face_up ? QColor(Qt::white) : QColor(50, 90, 200));
    p.drawRoundedRect(card, 2, 2);
    if (!face_up) {
        p.setPen(QPen(QColor(150, 180, 250), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(2, 2, -2, -2), 1, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 215, 0));
        p.drawPolygon(QPolygonF({{0, -4}, {3, 0}, {0, 4}, {-3, 0}}));
    }
    p.restore();
}

// A sentence as a row of word bars (no letters: the pupil sees the shape of a line).
void draw_word_bar(QPainter& p, const QRectF& r, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(r, 1.5, 1.5);
}

void draw_icon(QPainter& p, int icon, IconStyle style)
{
    switch (icon) {
    case 1: // Cloze: a page with a word missing, and the pencil to fill it in.
        draw_tile(p, QColor(255, 244, 200));
        draw_page(p, QRectF(3, 3, 20, 26), 4);
        p.setPen(QPen(QColor(230, 120, 0), 1, Qt::DashLine));
        p.setBrush(QColor(255, 235, 120));
        // The filled box covers y 10 to 15 and hides part of the page's second line at 13.4: that
        // is the gap in the text.
        p.drawRect(QRectF(8, 10, 10, 5));
        draw_picture(p, Picture::pencil, QRectF(13, 13, 18, 18), style);
        break;
    case 2: { // Reconstruction: the words are hidden; who remembers them?
        draw_tile(p, QColor(215, 240, 205));
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 3, 19, 26));
        p.setPen(QPen(QColor(60, 60, 60), 1.5, Qt::DashLine));
        for (const double y : {8.0, 13.0, 18.0, 23.0})
            p.drawLine(QPointF(4, y), QPointF(19, y));
        // Drawn last, over the right part of the dashed lines.
        draw_picture(p, Picture::monkey, QRectF(9, 8, 23, 23), style);
        break;
    }
    case 3: // Tool words.
        draw_tile(p, QColor(215, 225, 235));
        draw_picture(p, Picture::wrench, QRectF(3, 3, 26, 26), style);
        break;
    case 4: // Flash words: a flash in the night.
        draw_tile(p, QColor(40, 50, 110));
        draw_picture(p, Picture::lightning, QRectF(3, 3, 26, 26), style);
        break;
    case 5: // Mixed sentence: the words change places.
        draw_tile(p, QColor(255, 225, 190));
        draw_picture(p, Picture::shuffle, QRectF(4, 2, 24, 24), style);
        // Gaps of 2 pixels between the bars, from 11 to 13 and from 19 to 21, show separate words;
        // icon 7 leaves them out.
        draw_word_bar(p, QRectF(3, 26, 8, 3), QColor(60, 120, 220));
        draw_word_bar(p, QRectF(13, 26, 6, 3), QColor(230, 80, 60));
        draw_word_bar(p, QRectF(21, 26, 8, 3), QColor(60, 170, 80));
        break;
    case 6: // Incomplete sentence: which word is missing from the line?
        draw_tile(p, QColor(250, 215, 225));
        draw_picture(p, Picture::question, QRectF(8, 1, 16, 18), style);
        draw_word_bar(p, QRectF(2, 22, 8, 5), QColor(60, 120, 220));
        p.setPen(QPen(QColor(200, 40, 60), 1, Qt::DashLine));
        p.setBrush(Qt::white);
        // The dashed empty frame has the same size and height as the two full bars, so it reads as
        // a word of the same line.
        p.drawRect(QRectF(12, 22, 8, 5));
        draw_word_bar(p, QRectF(22, 22, 8, 5), QColor(60, 120, 220));
        break;
    case 7: // Sentence without spaces: the glued line is cut into words.
        draw_tile(p, QColor(230, 215, 245));
        draw_picture(p, Picture::scissors, QRectF(5, 1, 22, 20), style);
        // Each bar starts where the last one ends, at 10, 16 and 22, so the words touch; only the
        // colours tell them apart.
        draw_word_bar(p, QRectF(3, 23, 7, 5), QColor(60, 120, 220));
        draw_word_bar(p, QRectF(10, 23, 6, 5), QColor(230, 80, 60));
        draw_word_bar(p, QRectF(16, 23, 6, 5), QColor(60, 170, 80));
        draw_word_bar(p, QRectF(22, 23, 7, 5), QColor(240, 170, 30));
        break;
    case 8: // Speed reading: as fast as a hare.
        draw_tile(p, QColor(120, 190, 100));
        draw_picture(p, Picture::rabbit, QRectF(3, 3, 26, 26), style);
        break;
    case 9: // Identical words: look closely.
        draw_tile(p, QColor(255, 245, 190));
        // Both bars have the same size and colour, since the two words are meant to be alike.
        draw_word_bar(p, QRectF(3, 24, 11, 4), QColor(60, 120, 220));
        draw_word_bar(p, QRectF(18, 24, 11, 4), QColor(60, 120, 220));
        draw_picture(p, Picture::magnifier, QRectF(4, 1, 24, 23), style);
        break;
    case 10: // Odd one out: three apples and a car.
        draw_tile(p, QColor(245, 245, 235));
        draw_picture(p, Picture::apple, QRectF(2, 2, 14, 14), style);
        draw_picture(p, Picture::apple, QRectF(16, 2, 14, 14), style);
        draw_picture(p, Picture::apple, QRectF(2, 16, 14, 14), style);
        draw_picture(p, Picture::car, QRectF(16, 16, 14, 14), style);
        break;
    case 11: { // Alphabetical order: steps going up one after another.
        draw_tile(p, QColor(205, 225, 250));
        const QColor colours[] = {QColor(60, 170, 80), QColor(240, 170, 30), QColor(220, 60, 60)};
        p.setPen(QPen(QColor(60, 60, 60), 1));
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colours[i]);
            // The heights are 7, 14 and 21; taking them from 29 puts the tops at 22, 15 and 8
            // while all three bars stand on the same base line.
            const double h = 7 + 7 * i;
            p.drawRect(QRectF(3 + 9 * i, 29 - h, 8, h));
        }
        p.setPen(QPen(QColor(40, 60, 140), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 16), QPointF(14, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 60, 140));
        p.drawPolygon(QPolygonF({{17, 3}, {15.5, 9}, {11, 4.5}}));
        break;
    }
    case 12: // Memory with words: a card turned over shows writing.
        draw_tile(p, QColor(255, 230, 200));
        draw_card(p, QPointF(10, 16), -10, false);
        draw_card(p, QPointF(21, 16), 8, true);
        p.save();
        // Repeats the centre and angle of the face-up card above, so that the bars lie straight on
        // it; move or turn the card and these must follow.
        p.translate(21, 16);
        p.rotate(8);
        draw_word_bar(p, QRectF(-5, -6, 10, 2.5), QColor(60, 120, 220));
        draw_word_bar(p, QRectF(-5, -1, 8, 2.5), QColor(60, 120, 220));
        draw_word_bar(p, QRectF(-5, 4, 10, 2.5), QColor(60, 120, 220));
        p.restore();
        break;
    case 13: // Memory with pictures: a card turned over shows a cat.
        draw_tile(p, QColor(255, 215, 190));
        draw_card(p, QPointF(10, 16), -10, false);
        draw_card(p, QPointF(21, 16), 8, true);
        // The cat stays upright although its card is turned by 8 degrees; its 13 pixel box fits
        // inside the card's 14 pixel width.
        draw_picture(p, Picture::cat, QRectF(15, 10, 13, 13), style);
        break;
    case 14: // Quiz: the pupil puts up a hand to answer.
        draw_tile(p, QColor(250, 220, 240));
        draw_picture(p, Picture::raised_hand, QRectF(3, 3, 26, 26), style);
        break;
    case 15: // Mixed text: the lines of the page are put back together like a puzzle.
        draw_tile(p, QColor(225, 230, 235));
        // No lines are asked for, because the coloured bars below take their place; their uneven
        // left edges, 7, 3 and 6, make the text look out of order.
        draw_page(p, QRectF(2, 3, 19, 26), 0);
        draw_word_bar(p, QRectF(7, 7, 12, 3), QColor(60, 120, 220));
        draw_word_bar(p, QRectF(3, 13, 12, 3), QColor(230, 80, 60));
        draw_word_bar(p, QRectF(6, 19, 12, 3), QColor(60, 170, 80));
        draw_picture(p, Picture::puzzle, QRectF(13, 12, 19, 19), style);
        break;
    case 16: // Text to correct: a wrong word circled in red on the page.
        draw_tile(p, QColor(255, 240, 210));
        draw_page(p, QRectF(3, 3, 20, 26), 4);
        p.setPen(QPen(QColor(220, 30, 30), 1.8));
        p.setBrush(Qt::NoBrush);
        // No fill, so the page's line at y = 13.4 stays visible inside the ring, which spans y 10
        // to 17.
        p.drawEllipse(QRectF(6, 10, 12, 7));
        draw_picture(p, Picture::crayon, QRectF(13, 13, 18, 18), style);
        break;
    case 18: // The pupil list: a girl and a boy.
        draw_tile(p, QColor(210, 240, 215));
        draw_picture(p, Picture::girl, QRectF(0, 6, 18, 18), style);
        // The boxes overlap from x = 14 to 18, and the boy, drawn second, stands in front.
        draw_picture(p, Picture::boy, QRectF(14, 8, 18, 18), style);
        break;
    case 19: // The group list: the school.
        draw_tile(p, QColor(210, 225, 250));
        draw_picture(p, Picture::school, QRectF(3, 3, 26, 26), style);
        break;
    default:
        break;
    }
}

} // namespace

bool emoji_font_available()
{
    // One picture answers for the set. draw_picture still checks each character by itself, so a
    // single one missing from the font falls back to its drawing even when this returns true.
    return emoji_has(Picture::puzzle);
}

QPixmap render_strip_icon(int icon, IconStyle style)
{
    if (icon < 1 || icon > 19 || icon == 17)
        return {};
    QPixmap pixmap(icon_pixels, icon_pixels);
    // A new pixmap has undefined contents; clearing it also keeps the corners outside the rounded
    // tile see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    draw_icon(p, icon, style);
    return pixmap;
}

QPixmap strip_icon(int icon, IconStyle style)
{
    // The same test as in render_strip_icon, made first so that no null pixmap is put in the cache
    // for a number without an icon.
    if (icon < 1 || icon > 19 || icon == 17)
        return {};
    // Qt's pixmap cache lives as long as the application and frees its pixmaps before
    // the application goes; an icon it had to drop is drawn again.
    const QString key = u"dorvel.strip.%1.%2"_s.arg(static_cast<int>(style)).arg(icon);
    QPixmap pixmap;
    // On a hit, find fills the pixmap itself. The key holds style and number, such as
    // dorvel.strip.0.5 for icon 5 in automatic style, so the two styles never mix.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = render_strip_icon(icon, style);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace dorvel
