/*
 * Checks how a station's display size is decoded, stored and matched to the screen. Decoding
 * accepts any bytes and falls back to 100, so reading cannot fail, while writing reports failure
 * through its result and an error text. The round trip uses a temporary folder in place of the
 * user's own.
 */
#include "shell/station_settings.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

struct StationCase {
    const char* name;
    QByteArray bytes;
    int display_size;
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// raw bytes.
void PrintTo(const StationCase& c, std::ostream* os)
{
    *os << c.name;
}

class StationFile : public ::testing::TestWithParam<StationCase> { };

TEST_P(StationFile, GivesTheDisplaySizeOrOneHundred)
{
    EXPECT_EQ(decode_station_settings(GetParam().bytes).display_size, GetParam().display_size);
}

// Keys ignore case and surrounding blanks. An unusable value leaves the earlier one standing:
// after 125 and 150, the 300 is skipped and 150 remains. The binary row passes its length, 6,
// since it starts with a zero byte that would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(Station, StationFile,
    ::testing::Values(StationCase {"Empty", "", 100},
        StationCase {"OneFifty", "taille_affichage=150\r\n", 150},
        StationCase {"SpacesAndCapitals", "  Taille_Affichage =  200  \r\n", 200},
        StationCase {"NotOneOfTheSizes", "taille_affichage=130\r\n", 100},
        StationCase {"NotANumber", "taille_affichage=grand\r\n", 100},
        StationCase {"Negative", "taille_affichage=-150\r\n", 100},
        StationCase {"Comment", "; taille_affichage=150\r\n", 100},
        StationCase {"LastGoodValueCounts",
            "taille_affichage=125\r\ntaille_affichage=150\r\ntaille_affichage=300\r\n", 150},
        StationCase {"BinaryBytes", QByteArray("\x00\xff=\x01\r\n", 6), 100}),
    test::CaseName {});

TEST(StationSettings, WrittenWhereTheStationKeepsThemAndReadBack)
{
    const test::TempProgramDir dir;
    const QString station = dir.file(u"config/dorvel"_s);
    EXPECT_EQ(read_station_settings(station), StationSettings {}) << "a missing file gives 100";
    EXPECT_FALSE(QDir(station).exists()) << "reading writes nothing";

    ASSERT_TRUE(write_station_settings(station, StationSettings {125}));
    EXPECT_EQ(read_station_settings(station).display_size, 125);
    const QByteArray bytes = dir.read(u"config/dorvel/poste.dat"_s);
    EXPECT_TRUE(bytes.endsWith("taille_affichage=125\r\n")) << bytes.toStdString();
    EXPECT_EQ(decode_station_settings(encode_station_settings({200})).display_size, 200);
}

TEST(StationSettings, AFolderThatCannotBeMadeIsSaidAndWritesNothing)
{
    const test::TempProgramDir dir;
    // A file stands where a parent folder is needed, so creating the folder must fail.
    dir.write(u"occupé"_s, "un fichier, pas un dossier");
    QString error;
    EXPECT_FALSE(write_station_settings(dir.file(u"occupé/dorvel"_s), {150}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(write_station_settings(QString(), {150}, &error)) << "no folder at all";
}

TEST(StationSettings, TheDefaultFolderIsTheUsersNotAProgramFolder)
{
    EXPECT_TRUE(default_station_dir().endsWith(u"/dorvel"_s));
    EXPECT_FALSE(default_station_dir().startsWith(u"/dorvel"_s));
}

TEST(DisplaySize, TheFrameFitsTheScreenWithItsTitleBar)
{
    // At 200 % the width is 2 x 634 = 1268, and 8 more for the frame makes 1276. At 100 % it is
    // 642, already too wide for a 640 screen.
    const QSize design(634, 472);
    struct Case {
        QSize screen;
        int largest;
    };
    const Case cases[] = {
        {{1280, 1024}, 200}, {{1920, 1080}, 200},
        {{1275, 1024}, 150}, // 1268 + 8 is one pixel too wide for 200 %
        {{1024, 768}, 150}, {{1366, 768}, 150}, {{800, 600}, 100},
        {{640, 480}, 0}, // not even the design size: every choice is refused
    };
    for (const Case& c : cases) {
        int largest = 0;
        for (const int size : display_sizes) {
            // The last size that fits is kept, which relies on display_sizes running upward.
            if (display_size_fits(size, design, c.screen))
                largest = size;
        }
        EXPECT_EQ(largest, c.largest) << c.screen.width() << " x " << c.screen.height();
    }
}

} // namespace
} // namespace dorvel
