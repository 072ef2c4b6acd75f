// The group's averages beside a pupil's results: which records and slots count, the
// rounding, and what damaged or cut-short group files give.
#include "pupils/group_averages.h"
#include "pupils/tests/fixtures/group_fixtures.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <limits>

namespace dorvel {
namespace {

using namespace test::fixtures;
using test::TempProgramDir;

PupilRecord pupil(const char* name, std::int32_t speed = 0, std::int32_t comprehension = 0,
    std::int32_t efficiency = 0)
{
    PupilRecord r = new_pupil_record(QString::fromUtf8(name));
    // A speed left at 0 keeps the pupil out of the three figures, so a case about slots alone
    // needs only a name.
    r.speed = speed;
    r.comprehension = comprehension;
    r.efficiency = efficiency;
    return r;
}

// Slot 1..14 of a record: its average and count.
PupilRecord with_slot(PupilRecord r, int slot, std::int16_t average, std::int16_t count)
{
    // r is a copy, so calls can be nested to fill several slots of one pupil. Slot numbers start
    // at 1, the arrays at 0.
    r.averages[static_cast<std::size_t>(slot - 1)] = average;
    r.counts[static_cast<std::size_t>(slot - 1)] = count;
    return r;
}

class GroupAveragesTest : public ::testing::Test {
protected:
    GroupAveragesResult averages_of_file(const QByteArray& content)
    {
        // Each call overwrites the same file, so a test can compute several groups in turn. Going
        // through GroupFile covers the reading of the file as well as the arithmetic.
        dir.write(QStringLiteral("cm1.lec"), content);
        return compute_group_averages(GroupFile(dir.file(QStringLiteral("cm1.lec"))));
    }

    // GoogleTest builds a new fixture object for each test, so no group file passes from one test
    // to the next.
    TempProgramDir dir;
};

TEST_F(GroupAveragesTest, ThreePupilsOfTheByteExactFixture)
{
    // Aurélie (29000, 87 %, 135) and Cœur (30000, 100 %, 161) have a speed; Jean-François
    // has none, one identical-words result, and slot 14 at -32768 over 32767 values.
    const GroupAveragesResult result = averages_of_file(cp1252_names_lec());
    // Stops the test here if nothing was computed, as the figures below would then mean nothing.
    ASSERT_EQ(result.outcome, GroupAveragesOutcome::computed);
    EXPECT_EQ(result.record_count, 3);
    const GroupAverages& a = result.averages;
    EXPECT_EQ(a.speed, 29500);
    EXPECT_EQ(a.comprehension, 94); // 93.5: halves go to the even neighbour
    // The mean of the stored 135 and 161. Recomputing it from the averages 29500 and 94 would give
    // 149, so this also pins which of the two is stored here.
    EXPECT_EQ(a.efficiency, 148);
    const std::array<std::int32_t, 14> slot_average = {7, 10, 0, 5, 0, 0, 0, 9, 6, 0, 0, 8, 0, 0};
    const std::array<std::int32_t, 14> slot_pupils = {1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1};
    EXPECT_EQ(a.slot_average, slot_average);
    EXPECT_EQ(a.slot_pupils, slot_pupils); // the negative average counts its pupil, as 0
}

TEST_F(GroupAveragesTest, AveragesRoundToTheNearestWithHalvesToEven)
{
    // The counts differ from pupil to pupil on purpose: they say whether a pupil has a result in
    // the slot, and must not weigh the average.
    const GroupAverages a = group_averages_of({
        with_slot(with_slot(with_slot(pupil("Anne", 1001, 15, 3), 1, 7, 2), 2, 6, 1), 3, 5, 1),
        with_slot(with_slot(with_slot(pupil("Bruno", 1000, 10, 2), 1, 8, 5), 2, 7, 3), 3, 6, 2),
        with_slot(pupil("Chloé", 1000, 10, 2), 3, 6, 9),
    });
    EXPECT_EQ(a.slot_average[0], 8); // 7.5 (truncating would give 7)
    // Together with the 7.5 above, this tells halves to even from halves upwards, which would give
    // 7. Weighting by the counts 1 and 3 would give 6.75, also 7.
    EXPECT_EQ(a.slot_average[1], 6); // 6.5
    EXPECT_EQ(a.slot_average[2], 6); // 5.67 (truncating or flooring would give 5)
    EXPECT_EQ(a.speed, 1000);        // 1000.33
    EXPECT_EQ(a.comprehension, 12);  // 11.67
    EXPECT_EQ(a.efficiency, 2);      // 2.33
}

TEST_F(GroupAveragesTest, WhichRecordsAndSlotsCount)
{
    struct Case {
        const char* what;
        QList<PupilRecord> records;
        std::int32_t speed, comprehension, efficiency;
        std::int32_t slot1_average, slot1_pupils;
    };
    // Besides the speed rules, the cases separate the two kinds of damaged slot. A negative
    // average with a count still makes its pupil count, so -5 and 8 give 4 over 2 pupils. An
    // average whose count is 0 or negative is ignored, so 9 and 3 drop out and leave 5 over 1
    // pupil.
    const Case cases[] = {
        {"no speed: the figures are 0, the slots still count",
            {with_slot(pupil("Anne", 0, 80, 5), 1, 4, 1), with_slot(pupil("Bruno"), 1, 8, 2)}, 0, 0,
            0, 6, 2},
        {"only the pupils with a speed make the figures",
            {pupil("Anne", 0, 90, 50), pupil("Bruno", 4000, 60, 12)}, 4000, 60, 12, 0, 0},
        {"a speed above 30000 counts as 30000",
            {pupil("Anne", 45000, 50, 80), pupil("Bruno", 15000, 50, 40)}, 22500, 50, 60, 0, 0},
        {"a negative speed is no speed", {pupil("Anne", -5, 70, 9)}, 0, 0, 0, 0, 0},
        {"a slot nobody did is 0 over 0 pupils", {pupil("Anne", 1000, 50, 2)}, 1000, 50, 2, 0, 0},
        {"a negative average counts as 0",
            {with_slot(pupil("Anne"), 1, -5, 2), with_slot(pupil("Bruno"), 1, 8, 1)}, 0, 0, 0, 4,
            2},
        {"an average without a count is no result",
            {with_slot(pupil("Anne"), 1, 9, 0), with_slot(pupil("Bruno"), 1, 3, -2),
                with_slot(pupil("Chloé"), 1, 5, 1)},
            0, 0, 0, 5, 1},
        {"an empty record is no pupil",
            {decode_pupil_record(nul_named_record()), pupil("Anne", 2000, 40, 4)}, 2000, 40, 4, 0,
            0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GroupAverages a = group_averages_of(c.records);
        EXPECT_EQ(a.speed, c.speed);
        EXPECT_EQ(a.comprehension, c.comprehension);
        EXPECT_EQ(a.efficiency, c.efficiency);
        EXPECT_EQ(a.slot_average[0], c.slot1_average);
        EXPECT_EQ(a.slot_pupils[0], c.slot1_pupils);
        // Folded straight from the stored bytes, the same figures.
        QByteArray stored;
        for (const PupilRecord& r : c.records)
            stored += encode_pupil_record(r);
        // Compares the whole structure, so slots 2 to 14 are checked here too, although the table
        // only gives figures for slot 1. The encoding has to keep out-of-range values such as -5
        // and 45000 for both ways to meet the same damage.
        EXPECT_EQ(group_averages_of(GroupRecords(stored)), a);
    }
}

TEST_F(GroupAveragesTest, SumsAreComputedWiderThanTheStoredFields)
{
    // Three times this value is 6442450941, beyond 32 bits, and three slot averages of 32767 add
    // up to 98301, beyond 16 bits. A sum kept in the width of its field would overflow, while the
    // mean fits again.
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    QList<PupilRecord> group;
    for (int i = 0; i < 3; ++i)
        group.append(with_slot(pupil("Anne", 30000, big, big - 1), 14, 32767, 32767));
    const GroupAverages a = group_averages_of(group);
    EXPECT_EQ(a.comprehension, big);
    // One less than the comprehension, so that two figures swapped by mistake would show.
    EXPECT_EQ(a.efficiency, big - 1);
    EXPECT_EQ(a.speed, 30000);
    EXPECT_EQ(a.slot_average[13], 32767);
    EXPECT_EQ(a.slot_pupils[13], 3);
}

TEST_F(GroupAveragesTest, NulNamedRecordIsLeftOut)
{
    // The empty record between the two pupils holds a speed of 10000 and 257 in every slot.
    const GroupAveragesResult result = averages_of_file(nul_named_record_lec());
    ASSERT_EQ(result.outcome, GroupAveragesOutcome::computed);
    // The empty record is counted here although it adds nothing to the averages: record_count is
    // the number of records in the file, not of the pupils averaged.
    EXPECT_EQ(result.record_count, 3);
    EXPECT_EQ(result.averages, group_averages_of({aurelie(), coeur()}));
    // With the empty record's 10000 taken in, the mean would be 23000.
    EXPECT_EQ(result.averages.speed, 29500);
    // Neither pupil has a result in slot 3, so anything but 0 would come from the empty record's
    // 257.
    EXPECT_EQ(result.averages.slot_average[2], 0);
}

TEST_F(GroupAveragesTest, CutShortLastRecordAddsOnlyWhatItHolds)
{
    // Jean-François's record stops after his averages: his identical-words 6 has no count
    // behind it any more, and his speed of 0 keeps him out of the figures.
    const GroupAveragesResult result = averages_of_file(truncated_last_record_lec());
    ASSERT_EQ(result.outcome, GroupAveragesOutcome::computed);
    // The cut-short record still counts as one, unlike the two stray bytes further down.
    EXPECT_EQ(result.record_count, 2);
    EXPECT_EQ(result.averages, group_averages_of({aurelie()}));
    // Index 8 is slot 9, identical words. The average was read, but with no count behind it the
    // slot is taken as not done.
    EXPECT_EQ(result.averages.slot_average[8], 0);
    EXPECT_EQ(result.averages.slot_pupils[8], 0);

    // A few bytes past the last whole record: counted as no more pupils, adding nothing.
    const GroupAveragesResult scrap = averages_of_file(aurelie_record() + "Zo");
    EXPECT_EQ(scrap.record_count, 1);
    EXPECT_EQ(scrap.averages, group_averages_of({aurelie()}));
}

TEST_F(GroupAveragesTest, EmptyOrUnreadableGroupGivesZerosNotTheGroupBefore)
{
    struct Case {
        const char* what;
        QByteArray content;
        std::int32_t record_count;
    };
    // The second case holds two whole records but no pupil, so the outcome must depend on the
    // pupils found and not on record_count, which is 2 there.
    const Case cases[] = {
        {"0 bytes", {}, 0},
        {"only empty records", nul_named_record() + QByteArray(92, '\0'), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GroupAveragesResult result = averages_of_file(c.content);
        EXPECT_EQ(result.outcome, GroupAveragesOutcome::empty_group);
        EXPECT_EQ(result.record_count, c.record_count);
        // A default GroupAverages is all zeros, which is what the window has to get instead of the
        // figures of an earlier group.
        EXPECT_EQ(result.averages, GroupAverages {});
    }

    // A directory under a group file's name exists but cannot be read as a file, which gives a
    // read error without relying on file permissions.
    QDir(dir.path()).mkdir(QStringLiteral("dossier.lec"));
    const GroupAveragesResult unreadable
        = compute_group_averages(GroupFile(dir.file(QStringLiteral("dossier.lec"))));
    EXPECT_EQ(unreadable.outcome, GroupAveragesOutcome::file_error);
    EXPECT_EQ(unreadable.averages, GroupAverages {});
}

TEST_F(GroupAveragesTest, MissingGroupFileIsAnEmptyGroup)
{
    const GroupAveragesResult result
        = compute_group_averages(GroupFile(dir.file(QStringLiteral("ce2.lec"))));
    EXPECT_EQ(result.outcome, GroupAveragesOutcome::empty_group);
    EXPECT_EQ(result.record_count, 0);
    // The missing file exists afterwards: asking for the averages of a group without a file
    // creates it as a side effect.
    EXPECT_TRUE(dir.exists(QStringLiteral("ce2.lec")));
}

TEST_F(GroupAveragesTest, ShownEfficiencyComesFromTheGroupSpeedAndComprehension)
{
    struct Case {
        std::int32_t speed, comprehension, shown;
    };
    // The last case, 18500 / 18600, is just under 1 and must floor to 0; rounding to the nearest
    // would show 1.
    const Case cases[] = {
        {30000, 100, 161}, // 161.29
        {5580, 70, 21},    // exactly 21: floating point would floor 20.999... to 20
        {0, 0, 0},
        {185, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        GroupAverages a;
        a.speed = c.speed;
        a.comprehension = c.comprehension;
        // Far from every expected value, so a result taken from this field instead of the speed
        // and comprehension would fail each case.
        a.efficiency = 999; // the stored mean plays no part
        EXPECT_EQ(group_efficiency_shown(a), c.shown);
    }
}

} // namespace
} // namespace dorvel
