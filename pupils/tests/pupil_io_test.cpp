// Loading the current pupil from the group file and saving it back.
#include "pupils/pupil_io.h"
#include "pupils/result_slots.h"
#include "pupils/tests/fixtures/group_fixtures.h"
#include "testsupport/forked_station.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

namespace dorvel {
namespace {

using namespace test::fixtures;

// Loads a pupil's record from a group file by name and saves it back, comparing the raw bytes on
// disk as well as the decoded fields. Each test writes its own group file into a temporary
// directory and opens it with a lock retry that counts its waits instead of sleeping. Records are
// found by name for both loading and saving, and a save that is refused must leave the file byte
// for byte as it was.
class PupilIoTest : public ::testing::Test {
protected:
    GroupFile group(const QByteArray& content)
    {
        dir.write(QStringLiteral("cm1.lec"), content);
        LockRetry retry;
        // The lambda keeps a pointer to the fixture, so the group file must not outlive the test.
        retry.sleep = [this](std::chrono::milliseconds) { ++sleeps; };
        return GroupFile(dir.file(QStringLiteral("cm1.lec")), retry);
    }
    QByteArray stored() const { return dir.read(QStringLiteral("cm1.lec")); }

    test::TempProgramDir dir;
    int sleeps = 0;
};

TEST_F(PupilIoTest, LoadsTheRecordBearingTheNameWithItsExerciseCount)
{
    PupilRecord fast = coeur();
    fast.speed = 40000; // written by an older version, or damaged
    // Slot s gets the count s, so the total shows which slots were added up: 1, 3, 8, 9, 10, 13
    // and 14 make 58, and counting another slot would change it.
    for (int s = 1; s <= result_slot_count; ++s)
        count_of(fast, static_cast<ResultSlot>(s)) = static_cast<std::int16_t>(s);
    const GroupFile g = group(aurelie_record() + encode_pupil_record(fast));

    const LoadedPupil loaded = load_pupil(g, QStringLiteral("Cœur €"));
    ASSERT_EQ(loaded.outcome, LoadOutcome::loaded);
    EXPECT_EQ(loaded.record_no, 2);
    EXPECT_EQ(loaded.record.speed, 30000);
    EXPECT_EQ(loaded.exercises_done, 1 + 3 + 8 + 9 + 10 + 13 + 14);
    // Capping the speed at 30000 is the only change loading may make to the record.
    PupilRecord expected = fast;
    expected.speed = 30000;
    EXPECT_EQ(loaded.record, expected);
}

TEST_F(PupilIoTest, LoadTakesTheFirstOfTwoRecordsWithOneName)
{
    PupilRecord first = new_pupil_record(QStringLiteral("Anne"));
    first.speed = 1000;
    PupilRecord second = first;
    second.speed = 2000;
    const GroupFile g = group(encode_pupil_record(first) + encode_pupil_record(second));
    const LoadedPupil loaded = load_pupil(g, QStringLiteral("Anne"));
    EXPECT_EQ(loaded.record_no, 1);
    EXPECT_EQ(loaded.record.speed, 1000);
}

TEST_F(PupilIoTest, NameNotInTheFileIsNoSuchPupilNotTheLastRecord)
{
    const GroupFile g = group(cp1252_names_lec());
    // The whole name has to match: "Cœur" is just the beginning of the stored "Cœur €".
    for (const QString& name :
        {QStringLiteral("Zoé"), QStringLiteral("aurélie"), QStringLiteral("Cœur")}) {
        SCOPED_TRACE(name.toStdString());
        const LoadedPupil loaded = load_pupil(g, name);
        EXPECT_EQ(loaded.outcome, LoadOutcome::not_found);
        // A failed load hands back a blank record and number 0, so no other pupil's data can be
        // taken for the one asked for.
        EXPECT_EQ(loaded.record, PupilRecord {});
        EXPECT_EQ(loaded.record_no, 0);
    }
    EXPECT_EQ(load_pupil(group({}), QStringLiteral("Anne")).outcome, LoadOutcome::not_found);
}

TEST_F(PupilIoTest, SaveWritesTheWholeRecordByNameAndNothingElse)
{
    GroupFile g = group(cp1252_names_lec());
    // The middle record of three, so that a write at the wrong place or of the wrong length would
    // damage a neighbour and show in the byte comparison.
    PupilRecord r = load_pupil(g, jean_francois().name).record;
    fold_slot_score(r, ResultSlot::cloze, 8);
    fold_speed(r, 9000, 0);
    fold_comprehension(r, 8, 0);
    compute_efficiency(r);

    EXPECT_EQ(save_pupil(g, r), GroupOutcome::done);
    EXPECT_EQ(stored(), aurelie_record() + encode_pupil_record(r) + coeur_record());
    EXPECT_EQ(load_pupil(g, r.name).record, r);
}

TEST_F(PupilIoTest, SavingANameTheFileLacksWritesNothingUnlessAskedToAppend)
{
    GroupFile g = group(cp1252_names_lec());
    const PupilRecord named = new_pupil_record(QStringLiteral("Zoé"));
    // Without the third argument, an unknown name is reported and not added.
    EXPECT_EQ(save_pupil(g, named), GroupOutcome::not_found);
    EXPECT_EQ(stored(), cp1252_names_lec());

    EXPECT_EQ(save_pupil(g, named, true), GroupOutcome::done);
    EXPECT_EQ(stored(), cp1252_names_lec() + encode_pupil_record(named));
}

TEST_F(PupilIoTest, SaveFailsAndLeavesTheFileByteIdenticalWhileAnotherStationHoldsIt)
{
    GroupFile g = group(cp1252_names_lec());
    PupilRecord r = aurelie();
    r.speed = 1;
    test::LockHolder other(g.path());
    ASSERT_TRUE(other.held());

    EXPECT_EQ(save_pupil(g, r), GroupOutcome::locked);
    // Appending needs the lock just as replacing does.
    EXPECT_EQ(save_pupil(g, new_pupil_record(QStringLiteral("Zoé")), true), GroupOutcome::locked);
    EXPECT_EQ(stored(), cp1252_names_lec());
    // There is no wait after the last try, so each refused save sleeps one time fewer than it
    // tries: with 5 tries, two saves would give 8.
    EXPECT_EQ(sleeps, 2 * (LockRetry {}.tries - 1));

    other.release();
    // The same group file object works once the lock is free; the earlier refusals leave nothing
    // behind in it.
    EXPECT_EQ(save_pupil(g, r), GroupOutcome::done);
    EXPECT_EQ(load_pupil(g, r.name).record, r);
}

} // namespace
} // namespace dorvel
