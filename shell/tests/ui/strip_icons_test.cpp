#include "shell/ui/strip_icons.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace dorvel {
namespace {

// Every icon is a full 32 x 32 picture of its own, with or without the emoji font, so no
// two exercises look alike on the strip and none is left blank.
TEST(StripIcons, EachPositionHasItsOwnPictureInBothStyles)
{
    for (const IconStyle style : {IconStyle::automatic, IconStyle::drawn}) {
        SCOPED_TRACE(style == IconStyle::drawn ? "drawn" : "automatic");
        QList<QImage> seen;
        for (int icon = 1; icon <= 19; ++icon) {
            SCOPED_TRACE(icon);
            const QPixmap pixmap = strip_icon(icon, style);
            if (icon == 17) {
                EXPECT_TRUE(pixmap.isNull()) << "the gap has no picture";
                continue;
            }
            ASSERT_FALSE(pixmap.isNull());
            EXPECT_EQ(pixmap.size(), QSize(32, 32));
            const QImage image = pixmap.toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x)
                    colours.insert(image.pixel(x, y));
            }
            EXPECT_GE(colours.size(), 12) << "a picture, not a plain tile";
            for (const QImage& other : std::as_const(seen))
                EXPECT_NE(image, other);
            seen.append(image);
        }
    }
    EXPECT_TRUE(strip_icon(0).isNull());
    EXPECT_TRUE(strip_icon(20).isNull());
}

// The icons are drawn once a session: a second strip (or a second paint) gets the very
// pixmaps of the first, which are what a fresh drawing gives.
TEST(StripIcons, EachIconIsDrawnOnceASession)
{
    for (const IconStyle style : {IconStyle::automatic, IconStyle::drawn}) {
        for (const int icon : {1, 13, 18}) {
            SCOPED_TRACE(icon);
            const QPixmap first = strip_icon(icon, style);
            EXPECT_EQ(strip_icon(icon, style).cacheKey(), first.cacheKey());
            EXPECT_EQ(first.toImage(), render_strip_icon(icon, style).toImage());
        }
    }
    EXPECT_NE(
        strip_icon(1, IconStyle::automatic).cacheKey(), strip_icon(1, IconStyle::drawn).cacheKey());
}

} // namespace
} // namespace dorvel
