// The station's voice file voix.dat: read with defaults for anything out of place, written
// beside poste.dat and read back, without disturbing poste.dat.
#include "shell/station_settings.h"
#include "shell/voice_settings.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Decodes raw bytes without touching the disk, one row of the table per rule of the format.
TEST(VoiceSettings, ReadWithTheDefaultForEveryValueOutOfPlace)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        VoiceSettings settings;
    };
    // The rows fix the limits: a speed of 10 is kept while 11 and -11 are refused, and a bad line
    // leaves the earlier good one standing, so 3, 99, -2 gives -2. The binary row passes its
    // length, 6, because a plain literal would end at its leading zero byte.
    const Case cases[] = {
        {"empty file", "", {}},
        {"all three", "vitesse=-4\r\nvoix=French (France)+Annie\r\nmots_des_cartes=1\r\n",
            {-4, u"French (France)+Annie"_s, true}},
        {"keys in any case, spaces", "  VITESSE = 10 \nVoix= Hugo \n", {10, u"Hugo"_s, false}},
        {"speeds out of range", "vitesse=11\r\nvitesse=-11\r\nvitesse=vite\r\n", {}},
        {"last good value counts", "vitesse=3\r\nvitesse=99\r\nvitesse=-2\r\n", {-2, {}, false}},
        {"card switch only 0 or 1", "mots_des_cartes=oui\r\nmots_des_cartes=2\r\n", {}},
        {"a voice with a control byte", "voix=Hu\x01go\r\n", {}},
        {"a voice too long", "voix=" + QByteArray(121, 'a') + "\r\n", {}},
        {"comments and lines without =", "; vitesse=5\r\nvitesse\r\n\r\n", {}},
        {"Windows-1252 name", "voix=Fran\xe7ois\r\n", {0, u"François"_s, false}},
        {"binary bytes", QByteArray("\x00\xff=\x01\r\n", 6), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode_voice_settings(c.bytes), c.settings) << c.name;
}

TEST(VoiceSettings, WrittenBesideTheStationSettingsAndReadBack)
{
    const test::TempProgramDir dir;
    const QString station = dir.file(u"config/dorvel"_s);
    EXPECT_EQ(read_voice_settings(station), VoiceSettings {});
    EXPECT_FALSE(QDir(station).exists()) << "reading writes nothing";
    // Written first so that the check on display_size below would notice if saving the voice
    // replaced this file.
    ASSERT_TRUE(write_station_settings(station, StationSettings {150}));

    const VoiceSettings chosen {7, u"French (France)+Gustave"_s, true};
    ASSERT_TRUE(write_voice_settings(station, chosen));
    EXPECT_EQ(read_voice_settings(station), chosen);
    // The rate is a tenth of the stored speed: 7 gives 0.7.
    EXPECT_DOUBLE_EQ(chosen.rate(), 0.7);
    EXPECT_EQ(read_station_settings(station).display_size, 150) << "poste.dat is untouched";
    const QByteArray bytes = dir.read(u"config/dorvel/voix.dat"_s);
    // Compares the end of the file alone, so whatever precedes these three lines is left open.
    EXPECT_TRUE(
        bytes.endsWith("vitesse=7\r\nvoix=French (France)+Gustave\r\nmots_des_cartes=1\r\n"))
        << bytes.toStdString();

    // A name that would break the line is not written; the rest is.
    ASSERT_TRUE(write_voice_settings(station, {-3, u"Hugo\r\nvitesse=10"_s, false}));
    // Written as it stands, the name would add a second line "vitesse=10", and the last good value
    // would turn -3 into 10. The parentheses keep the commas of the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(read_voice_settings(station), (VoiceSettings {-3, {}, false}));

    QString error;
    // A plain file stands where a directory is needed, so nothing can be created beneath it.
    dir.write(u"occupé"_s, "un fichier, pas un dossier");
    EXPECT_FALSE(write_voice_settings(dir.file(u"occupé/dorvel"_s), chosen, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace dorvel
