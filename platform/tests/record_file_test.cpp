/*
 * Checks the little endian fields placed inside a byte record, and RecordFile, which keeps
 * fixed-size records numbered from 1, record n starting at byte (n - 1) * size. A file has to be
 * opened before it can be written; a read gives a full record in any case, with zeros for what is
 * missing. The tests lay raw bytes in a temporary folder, work on them through RecordFile, and
 * compare records, lengths and, in places, the bytes left on disk.
 */
#include "platform/le_bytes.h"
#include "platform/record_file.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Takes ints because a value such as 0xFF would not fit a signed char in a braced list; the cast
// narrows each to its low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out.append(static_cast<char>(v));
    return out;
}

TEST(LittleEndianFields, RoundTripWithTheirSign)
{
    struct Case16 {
        std::int16_t value;
        QByteArray stored;
    };
    const Case16 cases16[] = {
        {0, bytes({0, 0})},
        {1, bytes({1, 0})},
        {0x1234, bytes({0x34, 0x12})},
        {-1, bytes({0xFF, 0xFF})},
        {-2, bytes({0xFE, 0xFF})},
        {std::numeric_limits<std::int16_t>::min(), bytes({0x00, 0x80})},
        {std::numeric_limits<std::int16_t>::max(), bytes({0xFF, 0x7F})},
    };
    for (const Case16& c : cases16) {
        SCOPED_TRACE(c.value);
        // The field sits between x bytes, so a write that is too wide or off its place shows up.
        // 0x1234 is stored as 34 12.
        QByteArray record(6, 'x');
        le::put_i16(record, 2, c.value);
        EXPECT_EQ(record.mid(2, 2), c.stored);
        EXPECT_EQ(record.left(2), "xx");
        EXPECT_EQ(record.mid(4), "xx");
        EXPECT_EQ(le::get_i16(record, 2), c.value);
    }

    struct Case32 {
        std::int32_t value;
        QByteArray stored;
    };
    const Case32 cases32[] = {
        {0x12345678, bytes({0x78, 0x56, 0x34, 0x12})},
        {-1, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {-300, bytes({0xD4, 0xFE, 0xFF, 0xFF})},
        {std::numeric_limits<std::int32_t>::min(), bytes({0, 0, 0, 0x80})},
        {std::numeric_limits<std::int32_t>::max(), bytes({0xFF, 0xFF, 0xFF, 0x7F})},
    };
    for (const Case32& c : cases32) {
        SCOPED_TRACE(c.value);
        // Offset 3 is not a multiple of four: a field need not be aligned. -300 is FFFFFED4 in
        // two's complement, stored as D4 FE FF FF.
        QByteArray record(8, 'x');
        le::put_i32(record, 3, c.value);
        EXPECT_EQ(record.mid(3, 4), c.stored);
        EXPECT_EQ(record.left(3), "xxx");
        EXPECT_EQ(record.mid(7), "x");
        EXPECT_EQ(le::get_i32(record, 3), c.value);
    }
}

class RecordFileTest : public ::testing::Test {
protected:
    test::TempProgramDir dir;
};

TEST_F(RecordFileTest, OpenCreatesAMissingFile)
{
    RecordFile file(dir.file(u"new.lec"_s), 92, RecordFile::no_cap);
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(dir.exists(u"new.lec"_s));
    EXPECT_EQ(file.length(), 0);
    EXPECT_EQ(file.whole_records(), 0);
}

TEST_F(RecordFileTest, OpenNeverTruncatesAnExistingFile)
{
    const QByteArray content = QByteArray(92, 'a') + QByteArray(92, 'b');
    dir.write(u"cm1.lec"_s, content);
    {
        RecordFile file(dir.file(u"cm1.lec"_s), 92, RecordFile::no_cap);
        ASSERT_TRUE(file.open());
        EXPECT_EQ(file.length(), 184);
        EXPECT_EQ(file.whole_records(), 2);
        EXPECT_EQ(file.read(2), QByteArray(92, 'b'));
    }
    EXPECT_EQ(dir.read(u"cm1.lec"_s), content);
}

TEST_F(RecordFileTest, ReadOnlyOpenRefusesAMissingFileAndCreatesNothing)
{
    RecordFile file(dir.file(u"absent.lec"_s), 92, RecordFile::no_cap);
    EXPECT_FALSE(file.open_read_only());
    EXPECT_FALSE(dir.exists(u"absent.lec"_s));
    // Without an open file a read still gives a record of zeros, so it is the result of opening
    // that tells a missing file from an empty record.
    EXPECT_EQ(file.read(1), QByteArray(92, '\0'));
    EXPECT_FALSE(file.write(1, "x"));
}

TEST_F(RecordFileTest, ReadingPastTheEndGivesZeros)
{
    // 100 bytes of 92-byte records: one whole record and the start of a second.
    dir.write(u"odd.lec"_s, QByteArray(92, 'a') + QByteArray(8, 'b'));
    RecordFile file(dir.file(u"odd.lec"_s), 92, RecordFile::no_cap);
    ASSERT_TRUE(file.open_read_only());
    EXPECT_EQ(file.length(), 100);
    EXPECT_EQ(file.whole_records(), 1);
    EXPECT_EQ(file.read(1), QByteArray(92, 'a'));
    // Record 2 starts at byte 92 and only 8 of its bytes exist; 84 zeros complete it. Numbers
    // below 1 give zeros as well.
    EXPECT_EQ(file.read(2), QByteArray(8, 'b') + QByteArray(84, '\0'));
    EXPECT_EQ(file.read(3), QByteArray(92, '\0'));
    EXPECT_EQ(file.read(0), QByteArray(92, '\0'));
    EXPECT_EQ(file.read(-5), QByteArray(92, '\0'));
}

TEST_F(RecordFileTest, WritePadsCutsAndFillsGapsWithZeros)
{
    dir.write(u"odd.lec"_s, QByteArray(100, 'a'));
    RecordFile file(dir.file(u"odd.lec"_s), 92, RecordFile::no_cap);
    ASSERT_TRUE(file.open());

    // 5 bytes are given and 87 zeros added: the old a bytes of the record do not show through.
    ASSERT_TRUE(file.write(1, "short"));
    EXPECT_EQ(file.read(1), QByteArray("short") + QByteArray(87, '\0'));
    EXPECT_EQ(file.length(), 100); // the tail of the damaged second record stays

    // Record 4 starts at byte 276. The 200 bytes are cut to 92, so nothing spills past byte 368,
    // and the gap from byte 100 up to 276 reads as zeros.
    ASSERT_TRUE(file.write(4, QByteArray(200, 'z')));
    EXPECT_EQ(file.length(), 4 * 92);
    EXPECT_EQ(file.read(4), QByteArray(92, 'z'));
    EXPECT_EQ(file.read(2), QByteArray(8, 'a') + QByteArray(84, '\0'));
    EXPECT_EQ(file.read(3), QByteArray(92, '\0'));

    EXPECT_FALSE(file.write(0, "x"));
    file.close();
    EXPECT_EQ(dir.read(u"odd.lec"_s).size(), 4 * 92);
}

TEST_F(RecordFileTest, AWriteIsSeenAtOnceByAnotherOpenOfTheFile)
{
    // Stations share group files: what one writes (then unlocks) the other must read,
    // not a copy buffered before.
    dir.write(u"cm1.lec"_s, QByteArray(184, 'a'));
    RecordFile reader(dir.file(u"cm1.lec"_s), 92, RecordFile::no_cap);
    RecordFile writer(dir.file(u"cm1.lec"_s), 92, RecordFile::no_cap);
    ASSERT_TRUE(reader.open());
    ASSERT_TRUE(writer.open());
    // This read comes before the writes, so a reader that kept a buffer would now hold old bytes
    // and fail the checks below.
    EXPECT_EQ(reader.read(1), QByteArray(92, 'a'));
    ASSERT_TRUE(writer.write(2, QByteArray(92, 'n')));
    EXPECT_EQ(reader.read(2), QByteArray(92, 'n'));
    ASSERT_TRUE(writer.write(3, QByteArray(92, 'm')));
    EXPECT_EQ(reader.length(), 276);
    EXPECT_EQ(reader.read(3), QByteArray(92, 'm'));
}

TEST_F(RecordFileTest, BulkReadGivesTheWholeFileAsItIsNowAfterAnyRecordRead)
{
    dir.write(u"odd.lec"_s, QByteArray(92, 'a') + QByteArray(8, 'b'));
    RecordFile file(dir.file(u"odd.lec"_s), 92, RecordFile::no_cap);
    // No value means not open; an open but empty file gives an empty array instead, as the end of
    // this test shows.
    EXPECT_FALSE(file.read_all_bytes()) << "not open";
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.read(1), QByteArray(92, 'a')); // the position moved: the bulk read starts at 0
    EXPECT_EQ(file.read_all_bytes(), QByteArray(92, 'a') + QByteArray(8, 'b'));

    // What another station wrote meanwhile is read, not an earlier copy.
    RecordFile writer(dir.file(u"odd.lec"_s), 92, RecordFile::no_cap);
    ASSERT_TRUE(writer.open());
    // Record 3 starts at byte 184, beyond the 100 bytes present, so the file grows to 276 and the
    // new record is its last 92 bytes.
    ASSERT_TRUE(writer.write(3, QByteArray(92, 'c')));
    const std::optional<QByteArray> now = file.read_all_bytes();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->size(), 3 * 92);
    EXPECT_EQ(now->mid(2 * 92), QByteArray(92, 'c'));

    RecordFile empty(dir.file(u"empty.lec"_s), 92, RecordFile::no_cap);
    ASSERT_TRUE(empty.open());
    EXPECT_EQ(empty.read_all_bytes(), QByteArray());
}

} // namespace
} // namespace dorvel
