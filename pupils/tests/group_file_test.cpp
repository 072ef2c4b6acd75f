// The group file: counting, reading, finding, listing, writing and removing records,
// and the lock that keeps two stations' updates apart.
#include "pupils/group_file.h"
#include "pupils/tests/fixtures/group_fixtures.h"
#include "testsupport/forked_station.h"

#include "platform/files.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

namespace dorvel {
namespace {

using namespace test::fixtures;
using test::TempProgramDir;

// Updates in these tests never really wait.
LockRetry no_wait(int* sleeps = nullptr)
{
    // The number of tries and the wait between them keep their defaults; just the sleeping is
    // replaced, so the retry loop itself runs as usual.
    LockRetry retry;
    // The pointer is captured by value, so the counter it points to must outlive the GroupFile
    // that holds this retry. A null pointer means that nobody counts.
    retry.sleep = [sleeps](std::chrono::milliseconds) {
        if (sleeps)
            ++*sleeps;
    };
    return retry;
}

// The speed serves as a mark in these tests: it tells apart records that bear the same name and
// shows which of them was changed or kept.
PupilRecord pupil(const char* name, std::int32_t speed = 0)
{
    PupilRecord r = new_pupil_record(QString::fromUtf8(name));
    r.speed = speed;
    return r;
}

// Joins the encoded records with nothing before, between or after them, which is the whole layout
// of a group file: record n starts at byte (n - 1) * 92.
QByteArray records(std::initializer_list<PupilRecord> list)
{
    QByteArray b;
    for (const PupilRecord& r : list)
        b += encode_pupil_record(r);
    return b;
}

class GroupFileTest : public ::testing::Test {
protected:
    // Each call overwrites the same cm1.lec, so a test can start again with other content. Some
    // tests ignore the returned object and want just the file.
    GroupFile group(const QByteArray& content)
    {
        dir.write(QStringLiteral("cm1.lec"), content);
        return GroupFile(dir.file(QStringLiteral("cm1.lec")), no_wait());
    }
    // Reads the bytes straight from the disk, so that what GroupFile wrote is checked without
    // going through its own reading code.
    QByteArray stored() const { return dir.read(QStringLiteral("cm1.lec")); }

    TempProgramDir dir;
};

TEST_F(GroupFileTest, CountRoundsTheLengthToTheNearestRecord)
{
    struct Case {
        qsizetype length;
        std::int32_t count;
    };
    const Case cases[] = {
        {0, 0},
        {92, 1},
        {92 * 3, 3},
        {92 * 2 + 45, 2}, // 2.49
        {92 * 2 + 46, 2}, // 2.5: halves go to the even neighbour
        {92 * 3 + 46, 4}, // 3.5
        {92 * 2 + 47, 3},
        {40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const QByteArray content(c.length, 'x');
        GroupFile g = group(content);
        EXPECT_EQ(g.count(), c.count);
        // The free function and the method must round alike. For example 230 bytes are 2.5 records
        // and give 2, while 322 bytes are 3.5 and give 4.
        EXPECT_EQ(count_group_records(g.path()), c.count);
        EXPECT_EQ(stored(), content); // counting never rewrites
    }
}

TEST_F(GroupFileTest, MissingGroupIsCreatedEmptyByTheFirstOperation)
{
    const GroupFile g(dir.file(QStringLiteral("ce2.lec")), no_wait());
    // Even a reading operation on a const GroupFile creates the missing file, so this call has to
    // come before the check that the file exists.
    EXPECT_TRUE(g.list_names().isEmpty());
    EXPECT_TRUE(dir.exists(QStringLiteral("ce2.lec")));
    EXPECT_EQ(dir.read(QStringLiteral("ce2.lec")).size(), 0);
    EXPECT_EQ(g.count(), 0);
    EXPECT_FALSE(g.find_by_name(QStringLiteral("Anne")).has_value());
}

TEST_F(GroupFileTest, EmptyGroupHoldsExactlyOneRecordAfterAppend)
{
    GroupFile g = group({});
    EXPECT_EQ(g.count(), 0);
    EXPECT_TRUE(g.list_names().isEmpty());
    EXPECT_EQ(g.append(aurelie()), GroupOutcome::done);
    EXPECT_EQ(stored(), aurelie_record());
    EXPECT_EQ(g.count(), 1);
}

TEST_F(GroupFileTest, ReadsEveryRecordOfAByteExactFile)
{
    const GroupFile g = group(cp1252_names_lec());
    EXPECT_EQ(g.count(), 3);
    EXPECT_EQ(g.read(1), aurelie());
    EXPECT_EQ(g.read(2), jean_francois());
    EXPECT_EQ(g.read(3), coeur());
    EXPECT_EQ(g.read(4), decode_pupil_record(QByteArray(92, '\0'))); // past the end: zeros
    EXPECT_EQ(g.read_all(), (QList<PupilRecord> {aurelie(), jean_francois(), coeur()}));
    EXPECT_EQ(g.list_names(), (QStringList {aurelie().name, jean_francois().name, coeur().name}));
}

TEST_F(GroupFileTest, CutShortLastRecordReadsAsItsBytesThenZerosAndIsNeverRewritten)
{
    GroupFile g = group(truncated_last_record_lec());
    // The expected record is the full one with the lost part set to zero. The file has 142 bytes,
    // one whole record and 50 bytes of the second, and 142 / 92 = 1.54 rounds to 2 records.
    PupilRecord cut = jean_francois();
    cut.averages[13] = 0; // slot 14 and every count lay past the end
    cut.counts = {};
    EXPECT_EQ(g.count(), 2);
    EXPECT_EQ(g.read(2), cut);
    EXPECT_EQ(g.list_names(), (QStringList {aurelie().name, jean_francois().name}));
    EXPECT_EQ(g.find_by_name(QStringLiteral("Jean-François Dupont")), 2);
    EXPECT_EQ(g.read_all()->size(), 2);
    const std::optional<GroupRecords> scanned = g.scan();
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->size(), 2);
    // The length stays that of the file, 142, although the record handed out just after is filled
    // up with zeros to 92 bytes.
    EXPECT_EQ(scanned->length(), 142);
    EXPECT_EQ(scanned->record(2).size(), 92);
    EXPECT_EQ(scanned->decoded(2), cut);
    EXPECT_EQ(g.remove_record(QStringLiteral("personne")), GroupOutcome::not_found);
    EXPECT_EQ(stored(), truncated_last_record_lec());

    // Appending goes after the cut-short record, which keeps its bytes.
    EXPECT_EQ(g.append(coeur()), GroupOutcome::done);
    const QByteArray after = stored();
    ASSERT_EQ(after.size(), 3 * 92);
    // The 50 bytes of the cut record stay, 42 zeros complete it to byte 184, and the new record
    // starts there. Appending right at byte 142 would put it out of step with the 92-byte grid.
    EXPECT_EQ(after.left(142), truncated_last_record_lec());
    EXPECT_EQ(after.mid(142, 42), QByteArray(42, '\0'));
    EXPECT_EQ(after.mid(184), coeur_record());
}

TEST_F(GroupFileTest, NulNamedRecordIsNotListedAndIsDroppedByRemove)
{
    GroupFile g = group(nul_named_record_lec());
    EXPECT_EQ(g.count(), 3);
    EXPECT_EQ(g.list_names(), (QStringList {aurelie().name, coeur().name}));
    // The unnamed record is hidden from the list but keeps its place, so positions still count it:
    // the second listed name is record 3. A position in the list must therefore not be used as a
    // record number.
    EXPECT_EQ(g.find_by_name(coeur().name), 3);
    EXPECT_EQ(g.remove_record(coeur().name), GroupOutcome::done);
    EXPECT_EQ(stored(), aurelie_record());
}

TEST_F(GroupFileTest, FindsOnlyTheExactPaddedName)
{
    // Names are compared after padding to 20 characters. That is why "ANNE   " finds record 1,
    // while the 19-character name fails: its last place is a space where the record has a "t".
    const GroupFile g = group(
        records({pupil("ANNE"), pupil("Anne"), pupil("Léa"), pupil("Jean-François Dupont")}));
    struct Case {
        const char* what;
        QString name;
        std::optional<qint64> found;
    };
    const Case cases[] = {
        {"same letters, same case", QStringLiteral("ANNE"), 1},
        {"other case is another pupil", QStringLiteral("Anne"), 2},
        {"small letters match neither", QStringLiteral("anne"), std::nullopt},
        {"trailing spaces are part of the padding", QStringLiteral("ANNE   "), 1},
        {"a leading space is not", QStringLiteral(" ANNE"), std::nullopt},
        {"accents count", QStringLiteral("Lea"), std::nullopt},
        {"accented name", QStringLiteral("Léa"), 3},
        {"20 characters", QStringLiteral("Jean-François Dupont"), 4},
        {"19 of them", QStringLiteral("Jean-François Dupon"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(g.find_by_name(c.name), c.found);
        EXPECT_EQ(g.name_exists(c.name), c.found.has_value());
    }
}

TEST_F(GroupFileTest, RemovingTheOnlyRecordLeavesAnEmptyFile)
{
    GroupFile g = group(aurelie_record());
    EXPECT_EQ(g.remove_record(aurelie().name), GroupOutcome::done);
    EXPECT_TRUE(dir.exists(QStringLiteral("cm1.lec")));
    EXPECT_EQ(stored().size(), 0);
    EXPECT_EQ(g.count(), 0);
}

TEST_F(GroupFileTest, RemoveKeepsExactlyTheOtherRecordsWhateverTemporaryFileLies)
{
    // A temporary file left by an earlier run holds a pupil deleted long ago.
    const QByteArray stale = records({pupil("Ancien"), pupil("Fantôme")});
    dir.write(QStringLiteral("xyyx.tmp"), stale);
    GroupFile g = group(
        records({pupil("Anne", 1), pupil("Bruno", 2), pupil("Anne", 3), pupil("Chloé", 4)}));

    // Removal drops both records named Anne, the first and the third, unlike update, which writes
    // over the first one alone.
    EXPECT_EQ(g.remove_record(QStringLiteral("Anne")), GroupOutcome::done);

    EXPECT_EQ(stored(), records({pupil("Bruno", 2), pupil("Chloé", 4)}));
    EXPECT_EQ(dir.read(QStringLiteral("xyyx.tmp")), stale);
    // The listing also shows that the removal left no working file of its own in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
        (QStringList {QStringLiteral("cm1.lec"), QStringLiteral("xyyx.tmp")}));
}

TEST_F(GroupFileTest, RemovalHandsBackTheGroupAsItLeftIt)
{
    GroupFile g = group(nul_named_record_lec());
    GroupRecords after;
    EXPECT_EQ(g.remove_record(aurelie().name, &after), GroupOutcome::done);
    EXPECT_EQ(after.names(), (QStringList {coeur().name}));
    // The unnamed record went along with the removed one, so the group handed back has one record
    // and its length must be that of the new file, not of the one that was read.
    EXPECT_EQ(after.length(), stored().size());

    // Nothing removed: the group as the removal read it under its lock.
    g = group(cp1252_names_lec());
    // The same object is passed again, so its earlier content must be replaced, not added to. It
    // is filled even when nothing is removed, which spares the caller a second read.
    EXPECT_EQ(g.remove_record(QStringLiteral("personne"), &after), GroupOutcome::not_found);
    EXPECT_EQ(after.names(), g.list_names());
    EXPECT_EQ(after.count(), 3);
}

TEST_F(GroupFileTest, RemovingANameNobodyBearsLeavesTheFileAsItWas)
{
    GroupFile g = group(cp1252_names_lec());
    EXPECT_EQ(g.remove_record(QStringLiteral("aurélie")), GroupOutcome::not_found);
    EXPECT_EQ(stored(), cp1252_names_lec());
}

TEST_F(GroupFileTest, WriteAndAppendRoundTrip)
{
    GroupFile g = group(cp1252_names_lec());
    PupilRecord changed = jean_francois();
    changed.speed = 12000;
    changed.averages[0] = 8;
    changed.counts[0] = 1;

    // Positions start at 1, so this replaces the middle record and must leave its two neighbours
    // byte for byte as they were.
    EXPECT_EQ(g.write(2, changed), GroupOutcome::done);
    EXPECT_EQ(g.read(2), changed);
    EXPECT_EQ(stored(), aurelie_record() + encode_pupil_record(changed) + coeur_record());

    EXPECT_EQ(g.write(4, pupil("Dylan")), GroupOutcome::done); // the count plus one
    EXPECT_EQ(g.count(), 4);
    EXPECT_EQ(g.read(4), pupil("Dylan"));

    EXPECT_EQ(g.append(pupil("Emma")), GroupOutcome::done);
    EXPECT_EQ(g.read(5), pupil("Emma"));
    EXPECT_EQ(stored().size(), 5 * 92);

    // Position 0 lies before the first record. It is reported as an error and the file keeps its
    // length.
    EXPECT_EQ(g.write(0, pupil("Nul")), GroupOutcome::file_error);
    EXPECT_EQ(stored().size(), 5 * 92);
}

TEST_F(GroupFileTest, RecordWithoutANameIsNeverAppended)
{
    GroupFile g = group(aurelie_record());
    PupilRecord nul = pupil("");
    // The name is taken from a decoded record, so it is exactly what reading such a file yields.
    // With the empty name and the one made of spaces, it covers three ways of having no name.
    nul.name = decode_pupil_record(nul_named_record()).name;
    for (const PupilRecord& r : {pupil(""), pupil("    "), nul}) {
        EXPECT_EQ(g.append(r), GroupOutcome::empty_name);
        EXPECT_EQ(g.update(r, true), GroupOutcome::empty_name);
    }
    EXPECT_EQ(stored(), aurelie_record());
}

TEST_F(GroupFileTest, UpdateWritesOverTheRecordBearingTheName)
{
    GroupFile g = group(records({pupil("Anne", 1), pupil("Bruno", 2), pupil("Anne", 3)}));
    // The search stops at the first Anne, so the third record keeps its speed of 3 though it bears
    // the same name.
    EXPECT_EQ(g.update(pupil("Anne", 9)), GroupOutcome::done);
    EXPECT_EQ(stored(), records({pupil("Anne", 9), pupil("Bruno", 2), pupil("Anne", 3)}));

    EXPECT_EQ(g.update(pupil("Zoé", 5)), GroupOutcome::not_found);
    EXPECT_EQ(stored().size(), 3 * 92);
    // The second argument allows an unknown name to be added at the end; without it the same call
    // has just answered not_found and left the file at three records.
    EXPECT_EQ(g.update(pupil("Zoé", 5), true), GroupOutcome::done);
    EXPECT_EQ(g.read(4), pupil("Zoé", 5));
}

TEST_F(GroupFileTest, UpdatesGiveUpWithoutWritingWhileAnotherStationHoldsTheGroup)
{
    group(cp1252_names_lec());
    test::LockHolder other(dir.file(QStringLiteral("cm1.lec")));
    ASSERT_TRUE(other.held());

    struct Update {
        const char* what;
        std::function<GroupOutcome(GroupFile&)> run;
    };
    const Update updates[] = {
        {"write", [](GroupFile& g) { return g.write(1, pupil("Anne")); }},
        {"append", [](GroupFile& g) { return g.append(pupil("Anne")); }},
        {"update", [](GroupFile& g) { return g.update(coeur(), true); }},
        {"remove", [](GroupFile& g) { return g.remove_record(coeur().name); }},
    };
    for (const Update& u : updates) {
        SCOPED_TRACE(u.what);
        int sleeps = 0;
        GroupFile g(dir.file(QStringLiteral("cm1.lec")), no_wait(&sleeps));
        EXPECT_EQ(u.run(g), GroupOutcome::locked);
        // There is a pause between two tries but none after the last, hence one sleep fewer than
        // the tries. A default LockRetry gives the number because no_wait leaves it unchanged.
        EXPECT_EQ(sleeps, LockRetry {}.tries - 1);
        EXPECT_EQ(stored(), cp1252_names_lec());
    }

    // Readers take no lock.
    const GroupFile reader(dir.file(QStringLiteral("cm1.lec")), no_wait());
    EXPECT_EQ(reader.list_names().size(), 3);
    EXPECT_EQ(reader.find_by_name(coeur().name), 3);
}

TEST_F(GroupFileTest, UpdateGoesAheadOnceTheOtherStationLetsGo)
{
    group(cp1252_names_lec());
    test::LockHolder other(dir.file(QStringLiteral("cm1.lec")));
    ASSERT_TRUE(other.held());
    int sleeps = 0;
    LockRetry retry;
    retry.sleep = [&](std::chrono::milliseconds wait) {
        EXPECT_EQ(wait, std::chrono::milliseconds(50));
        // The lock is let go during the third pause, so the fourth try is the one that succeeds.
        // The default number of tries must be at least 4 for this test to pass.
        if (++sleeps == 3)
            other.release();
    };
    GroupFile g(dir.file(QStringLiteral("cm1.lec")), retry);
    EXPECT_EQ(g.update(pupil("Cœur €", 777)), GroupOutcome::done);
    EXPECT_EQ(sleeps, 3);
    EXPECT_EQ(g.read(3), pupil("Cœur €", 777));
}

TEST_F(GroupFileTest, UpdateAfterAnotherStationRewroteTheGroupLandsInTheNewFile)
{
    group(records({pupil("Anne", 1), pupil("Bruno", 2), pupil("Chloé", 3)}));
    const QString path = dir.file(QStringLiteral("cm1.lec"));
    test::LockHolder other(path);
    ASSERT_TRUE(other.held());
    LockRetry retry;
    // This runs between two tries, when the update has already met the lock once. The held() test
    // makes the replacement happen a single time.
    retry.sleep = [&](std::chrono::milliseconds) {
        // The other station removes Anne: a new file replaces the one it had locked.
        if (other.held()) {
            ASSERT_TRUE(
                files::write_atomically(path, records({pupil("Bruno", 2), pupil("Chloé", 3)})));
            other.release();
        }
    };
    GroupFile g(path, retry);
    // Chloé has moved from record 3 to record 2 of a new file. The update must therefore look up
    // the path and the name again once it has the lock: bytes written to the file opened earlier
    // would be lost with it.
    EXPECT_EQ(g.update(pupil("Chloé", 30)), GroupOutcome::done);
    EXPECT_EQ(stored(), records({pupil("Bruno", 2), pupil("Chloé", 30)}));
}

} // namespace
} // namespace dorvel
