// The 92-byte pupil record: byte-exact layout, names in Windows-1252, round trips.
#include "pupils/pupil_record.h"
#include "pupils/tests/fixtures/group_fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace dorvel {
namespace {

using namespace test::fixtures;

// Pins the codec between PupilRecord and its stored bytes. Hand-made pairs fix the layout, a
// shortened record shows the zero fill, and random bytes and random records must survive both
// directions. The name tests hold typed names against the 20 bytes they are stored as. A decoded
// name carries its padding, so a record equals its decoded copy only if its name was padded first.
struct FixtureRecord {
    const char* what;
    QByteArray bytes;
    PupilRecord record;
};

TEST(PupilRecordCodec, ReadsAndWritesTheStoredLayoutByteForByte)
{
    const FixtureRecord cases[] = {
        {"accented name, every figure, negative readability", aurelie_record(), aurelie()},
        {"20-character name, negative efficiency, 16-bit extremes", jean_francois_record(),
            jean_francois()},
        {"characters from 0x80..0x9F", coeur_record(), coeur()},
    };
    for (const FixtureRecord& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.bytes.size(), pupil_record_size);
        // Each direction is held against the fixture by itself, because a mistake mirrored in both
        // would survive a round trip.
        EXPECT_EQ(decode_pupil_record(c.bytes), c.record);
        EXPECT_EQ(encode_pupil_record(c.record), c.bytes);
    }
}

TEST(PupilRecordCodec, MissingBytesOfACutShortRecordReadAsZeros)
{
    // 20 name bytes, three figures of 4 bytes and nine averages of 2 make 20 + 12 + 18 = 50, so
    // the cut falls right behind averages[8].
    const PupilRecord r = decode_pupil_record(jean_francois_record().left(50));
    EXPECT_EQ(r.name, QStringLiteral("Jean-François Dupont"));
    EXPECT_EQ(r.efficiency, -1);
    EXPECT_EQ(r.averages[8], 6); // slot 9 lies within the 50 bytes
    // This average would start at byte 58, behind the cut.
    EXPECT_EQ(r.averages[13], 0);
    EXPECT_EQ(r.counts[13], 0);
}

TEST(PupilRecordCodec, AnyNinetyTwoBytesComeBackUnchanged)
{
    // Every byte decodes (control bytes and the five undefined ones included) and
    // encodes back to itself, so a record read and written again is never altered.
    std::mt19937 gen(20240611);
    // The standard distribution takes no char type, so ints are drawn and cast down.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        QByteArray b(pupil_record_size, '\0');
        for (char& c : b)
            c = static_cast<char>(byte(gen));
        // 13 rounds of 20 name bytes give 260 values, enough for all 256; 12 rounds would stop at
        // 240.
        if (round < 13) { // every byte value in the name at least once
            for (int i = 0; i < pupil_name_width; ++i)
                b[i] = static_cast<char>((round * pupil_name_width + i) % 256);
        }
        ASSERT_EQ(encode_pupil_record(decode_pupil_record(b)), b) << b.toHex(' ').constData();
    }
}

TEST(PupilRecordCodec, RecordsWithStoredNamesComeBackEqual)
{
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> i16(-32768, 32767);
    std::uniform_int_distribution<std::int32_t> i32(
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    // Windows-1252 has all of these; a character it lacks would be stored as '?' and the name
    // would change.
    const QString letters = QStringLiteral("abcXYZ éèçàœŒ€ß-'0123456789\u0001");
    std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
    // Lengths run past 20, so names are cut as well as padded.
    std::uniform_int_distribution<int> length(0, 24);
    for (int round = 0; round < 500; ++round) {
        PupilRecord r;
        QString name;
        for (int n = length(gen); n > 0; --n)
            name.append(letters.at(letter(gen)));
        // A typed name left as it is would come back padded or cut, and the records would differ.
        r.name = padded_pupil_name(name);
        r.speed = i32(gen);
        r.comprehension = i32(gen);
        r.efficiency = i32(gen);
        for (int s = 0; s < result_slot_count; ++s) {
            r.averages[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(i16(gen));
            r.counts[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(i16(gen));
        }
        ASSERT_EQ(decode_pupil_record(encode_pupil_record(r)), r) << name.toStdString();
    }
}

struct NameCase {
    const char* what;
    QString typed;
    QByteArray stored;
};

TEST(PupilRecordNames, AreTwentyWindows1252BytesPaddedWithSpaces)
{
    const NameCase cases[] = {
        {"four capitals get 16 spaces", QStringLiteral("ANNE"), QByteArray("ANNE                ")},
        {"exactly 20 characters: no padding", QStringLiteral("Jean-François Dupont"),
            jean_francois_record().left(20)},
        {"longer names are cut after 20", QStringLiteral("Marie-Charlotte Lebrun"),
            QByteArray("Marie-Charlotte Lebr")},
        {"empty name: 20 spaces", QString(), QByteArray(20, ' ')},
        {"a character the code page lacks becomes one '?'", QStringLiteral("Āda"),
            QByteArray("?da                 ")},
        {"a character outside the BMP stays one byte",
            QStringLiteral("L\U0001F600") + QStringLiteral("ou 18 caracteres xx"),
            QByteArray("L?ou 18 caracteres x")},
        {"control bytes are kept as typed", QStringLiteral("a\tb"),
            QByteArray("a\tb                 ")},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = encode_pupil_name(c.typed);
        ASSERT_EQ(bytes.size(), pupil_name_width);
        PupilRecord r;
        r.name = c.typed;
        // The record encoder pads and cuts a typed name itself, so callers may pass one that is
        // not padded yet.
        EXPECT_EQ(encode_pupil_record(r).left(pupil_name_width), bytes);
        // The padded name held in memory is what the file holds.
        EXPECT_EQ(encode_pupil_name(padded_pupil_name(c.typed)), bytes);
        // size() counts UTF-16 units. The name with the surrogate pair passes both checks only if
        // the pair is already one '?' in memory; kept as a pair, 20 units would give just 19
        // characters to store.
        EXPECT_EQ(padded_pupil_name(c.typed).size(), pupil_name_width);
    }
}

TEST(PupilRecordNames, NewRecordHasThePaddedNameAndNothingElse)
{
    const PupilRecord r = new_pupil_record(QStringLiteral("nouveau"));
    EXPECT_EQ(encode_pupil_record(r),
        QByteArray("nouveau             ") + QByteArray(pupil_record_size - 20, '\0'));
}

TEST(PupilRecordNames, EmptyRecordIsOneWhoseFirstByteIsNul)
{
    EXPECT_TRUE(is_empty_record(nul_named_record()));
    EXPECT_FALSE(is_empty_record(aurelie_record()));
    // A blank name is stored as spaces, not NUL, so it still counts as a pupil.
    EXPECT_FALSE(is_empty_record(QByteArray(20, ' ')));
}

} // namespace
} // namespace dorvel
