#include "authoring/ui/fabrimot_icon.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace dorvel::authoring::test {
namespace {

TEST(FabrimotIcon, IsDrawnAtTheUsualSizesAndBecomesEveryWindowsIcon)
{
    const QIcon icon = fabrimot_icon();
    QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes.size(), 7);
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));

    // At 100 px the picture is its own grid: the tile's corner is clear, its edge blue, the
    // sheet white, the first word red.
    const QImage picture = icon.pixmap(QSize(100, 100)).toImage();
    ASSERT_EQ(picture.size(), QSize(100, 100));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(picture.pixelColor(8, 50), QColor(0x8c, 0xc0, 0xf0));
    EXPECT_EQ(picture.pixelColor(35, 30), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(37, 38), QColor(0xc8, 0x3c, 0x3c));

    use_fabrimot_icon();
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), icon.cacheKey());
}

} // namespace
} // namespace dorvel::authoring::test
