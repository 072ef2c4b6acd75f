// The 36-byte progression record and appending points to a group's progression file.
#include "pupils/progression_record.h"
#include "testsupport/forked_station.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Checks how one progression point becomes a fixed-size record and how records are added to a
// group's file. A record is 20 bytes of name, 4 of efficiency and 12 of group name, and the file
// is these records end to end, so record i starts at i x 36. Appending depends on that: it starts
// at a whole record and needs the file's lock, which another process holds in one test.
TEST(ProgressionRecord, BytesOfAPoint)
{
    const QByteArray bytes
        = encode_progression_record(progression_point(u"Aurélie"_s, 135, u"cm1.lec"_s));
    // é is the single byte e9, and 135 is 0x87 with its lowest byte first. Both names are filled
    // up with spaces.
    EXPECT_EQ(bytes.toHex(' '),
        QByteArray("41 75 72 e9 6c 69 65 20 20 20 20 20 20 20 20 20 20 20 20 20 " // Aurélie
                   "87 00 00 00 "                                                 // 135
                   "63 6d 31 2e 6c 65 63 20 20 20 20 20"));                       // cm1.lec
    // Decoding keeps the padding, so names come back 20 and 12 characters long.
    EXPECT_EQ(decode_progression_record(bytes),
        (ProgressionPoint {u"Aurélie             "_s, 135, u"cm1.lec     "_s}));
}

TEST(ProgressionRecord, EfficiencyIsClampedAndTheGroupNameCutToTwelve)
{
    const struct {
        std::int32_t efficiency;
        std::int32_t stored;
    } cases[] = {{450, 300}, {300, 300}, {1, 1}, {0, 0}, {-7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.efficiency);
        // The point is filled in directly, bypassing progression_point, to show that the encoder
        // clamps to 0..300 by itself.
        ProgressionPoint point {u"Anne"_s, c.efficiency, u"cm1.lec"_s};
        EXPECT_EQ(decode_progression_record(encode_progression_record(point)).efficiency, c.stored);
        EXPECT_EQ(progression_point(u"Anne"_s, c.efficiency, u"cm1.lec"_s).efficiency, c.stored);
    }
    const QByteArray bytes
        = encode_progression_record(progression_point(u"Anne"_s, 10, u"groupe_tres_long.lec"_s));
    ASSERT_EQ(bytes.size(), progression_record_size);
    // The group name starts at 20 + 4 = 24; cut to 12 characters it loses its extension.
    EXPECT_EQ(bytes.mid(24), QByteArray("groupe_tres_"));
}

TEST(ProgressionRecord, ACutShortRecordReadsWithZeros)
{
    const ProgressionPoint point = decode_progression_record(QByteArray("Anne    ", 8));
    EXPECT_EQ(point.efficiency, 0);
    EXPECT_EQ(point.pupil_name.size(), 20);
}

class ProgressionFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.file(u"cm1.pro"_s); }
    test::TempProgramDir dir;
};

TEST_F(ProgressionFileTest, PointsAreAppendedInTheOrderTheyAreSaved)
{
    for (int e : {40, 50, 60}) {
        EXPECT_EQ(append_progression_point(path(), progression_point(u"Anne"_s, e, u"cm1.lec"_s)),
            GroupOutcome::done);
    }
    const QByteArray content = dir.read(u"cm1.pro"_s);
    ASSERT_EQ(content.size(), 3 * progression_record_size);
    for (int i = 0; i < 3; ++i) {
        // mid() without a length runs to the end of the file, so decoding must use the first 36
        // bytes and ignore the rest.
        EXPECT_EQ(decode_progression_record(content.mid(i * progression_record_size)).efficiency,
            40 + 10 * i);
    }
}

TEST_F(ProgressionFileTest, AnUnfinishedLastRecordIsWrittenOver)
{
    const QByteArray first
        = encode_progression_record(progression_point(u"Anne"_s, 40, u"cm1.lec"_s));
    // The file has 36 + 3 = 39 bytes. The new record must start at 36, not 39, or later records
    // would be read out of step.
    dir.write(u"cm1.pro"_s, first + QByteArray("Léa", 3));
    ASSERT_EQ(append_progression_point(path(), progression_point(u"Zoé"_s, 70, u"cm1.lec"_s)),
        GroupOutcome::done);
    const QByteArray content = dir.read(u"cm1.pro"_s);
    ASSERT_EQ(content.size(), 2 * progression_record_size);
    EXPECT_EQ(content.left(progression_record_size), first);
    EXPECT_EQ(decode_progression_record(content.mid(progression_record_size)).efficiency, 70);
}

TEST_F(ProgressionFileTest, AFileLockedElsewhereGetsNoPointAndSaysSo)
{
    // The file must exist first: LockHolder opens it without creating it.
    dir.write(u"cm1.pro"_s, {});
    test::LockHolder other(path());
    ASSERT_TRUE(other.held());
    int sleeps = 0;
    LockRetry retry;
    retry.tries = 3;
    retry.sleep = [&](std::chrono::milliseconds) { ++sleeps; };
    EXPECT_EQ(
        append_progression_point(path(), progression_point(u"Anne"_s, 40, u"cm1.lec"_s), retry),
        GroupOutcome::locked);
    // Three tries have two waits between them; none follows the last try.
    EXPECT_EQ(sleeps, 2);
    EXPECT_TRUE(dir.read(u"cm1.pro"_s).isEmpty());

    other.release();
    EXPECT_EQ(
        append_progression_point(path(), progression_point(u"Anne"_s, 40, u"cm1.lec"_s), retry),
        GroupOutcome::done);
}

TEST_F(ProgressionFileTest, TheFileIsFoundInAnyLetterCase)
{
    dir.write(u"CM1.PRO"_s, {});
    // An existing file is returned with its own spelling; where there is none, the name is the
    // group's with .pro as its extension.
    EXPECT_EQ(progression_file_path(dir.path(), u"cm1.lec"_s), dir.file(u"CM1.PRO"_s));
    EXPECT_EQ(progression_file_path(dir.path(), u"ce2.lec"_s), dir.file(u"ce2.pro"_s));
}

} // namespace
} // namespace dorvel
