/*
 * Checks that byte-range locks and the single-copy lock exclude rivals and let go when they
 * should, using real files in temporary folders. A forked child plays the other station: it locks,
 * closes its descriptors, answers, and keeps the lock until it is killed. The in-process tests
 * open one file twice instead, which works because a lock belongs to an open of the file and not
 * to the process. The single-copy tests set several SingleInstance objects on one folder, where
 * the same name means the same lock file.
 */
#include "platform/byte_lock.h"
#include "platform/record_file.h"
#include "platform/single_instance.h"

#include "testsupport/forked_station.h"
#include "testsupport/planted_files.h"
#include "testsupport/temp_program_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Another station that takes a lock on bytes 20..39 of a file and keeps it until it is
// killed. Before answering, it opens a second descriptor of the same file and closes it,
// then closes the descriptor it locked through: with classic POSIX locks either close
// would drop the lock. It answers '1' when it holds the lock.
test::ForkedStation hold_bytes_20_to_39(const QString& path)
{
    // Kept by the child's copy of the function until the child ends.
    auto lock = std::make_shared<ByteRangeLock>();
    // The path is encoded here, in the parent, when the closure is built; the child just opens,
    // locks and answers.
    return test::ForkedStation([native = QFile::encodeName(path), lock]() {
        const int locked_fd = ::open(native.constData(), O_RDWR);
        const int other_fd = ::open(native.constData(), O_RDWR);
        *lock = ByteRangeLock::try_acquire(locked_fd, 20, 20);
        ::close(other_fd);
        ::close(locked_fd);
        return lock->held() ? '1' : '0';
    });
}

class ByteRangeLockTest : public ::testing::Test {
protected:
    // The ranges granted in these tests end at byte 100 or before, inside the 200 bytes written
    // here.
    void SetUp() override { dir.write(u"cm1.lec"_s, QByteArray(200, 'a')); }
    QString path() const { return dir.file(u"cm1.lec"_s); }
    test::TempProgramDir dir;
};

TEST_F(ByteRangeLockTest, AnotherProcessHoldsItsBytesUntilItIsKilled)
{
    test::ForkedStation holder = hold_bytes_20_to_39(path());
    // Reading the answer first matters: the child sends it after locking, so the parent cannot get
    // to the bytes before it.
    ASSERT_EQ(holder.answer(), '1');

    RecordFile file(path(), 92, RecordFile::no_cap);
    ASSERT_TRUE(file.open());
    struct Range {
        const char* name;
        qint64 start;
        qint64 length;
        bool granted;
    };
    // A range covers start to start + length - 1. So 10 with length 11 ends on byte 20 and
    // collides, 0 with length 20 ends on 19 and just misses, and 40 begins right after the last
    // held byte, 39.
    const Range ranges[] = {
        {"the held bytes", 20, 20, false},
        {"one held byte", 39, 1, false},
        {"overlapping the start", 10, 11, false},
        {"bytes before", 0, 20, true},
        {"bytes after", 40, 60, true},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.name);
        // The lock dies at the end of each turn, so a granted range is not still held when the
        // next one is tried.
        const ByteRangeLock lock = file.try_lock(r.start, r.length);
        EXPECT_EQ(lock.held(), r.granted);
    }

    holder.kill();
    // The kernel drops the lock with the process that held it, so a crashed station leaves no
    // stale lock behind.
    EXPECT_TRUE(file.try_lock(20, 20).held());
}

TEST_F(ByteRangeLockTest, TwoOpensInOneProcessExcludeEachOther)
{
    RecordFile first(path(), 92, RecordFile::no_cap);
    RecordFile second(path(), 92, RecordFile::no_cap);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());

    ByteRangeLock held = first.try_lock(20, 20);
    ASSERT_TRUE(held.held());
    // Classic POSIX locks belong to the process and would grant this; the refusal shows that two
    // opens count as two holders.
    EXPECT_FALSE(second.try_lock(20, 20).held());

    held.release();
    EXPECT_FALSE(held.held());
    EXPECT_TRUE(second.try_lock(20, 20).held());
}

TEST_F(ByteRangeLockTest, TheLockOutlivesTheFileItWasTakenThrough)
{
    // Declared outside the block so that it survives the RecordFile it is taken through.
    ByteRangeLock held;
    {
        RecordFile first(path(), 92, RecordFile::no_cap);
        ASSERT_TRUE(first.open());
        held = first.try_lock(20, 20);
    }
    ASSERT_TRUE(held.held());
    RecordFile second(path(), 92, RecordFile::no_cap);
    ASSERT_TRUE(second.open());
    EXPECT_FALSE(second.try_lock(20, 20).held());
    // Assigning an empty lock over a held one must release the held one.
    held = ByteRangeLock();
    EXPECT_TRUE(second.try_lock(20, 20).held());
}

TEST_F(ByteRangeLockTest, MovingKeepsOneHolderAndDestructionReleases)
{
    RecordFile first(path(), 92, RecordFile::no_cap);
    RecordFile second(path(), 92, RecordFile::no_cap);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());
    {
        ByteRangeLock a = first.try_lock(0, 92);
        ByteRangeLock b(std::move(a));
        EXPECT_FALSE(a.held());
        EXPECT_TRUE(b.held());
        a.release(); // releasing a moved-from lock touches nothing
        // Still refused: releasing the emptied a has not dropped the lock that b now owns.
        EXPECT_FALSE(second.try_lock(0, 92).held());
        ByteRangeLock c;
        c = std::move(b);
        EXPECT_TRUE(c.held());
        EXPECT_FALSE(second.try_lock(50, 1).held());
    }
    // The block's end destroyed c, the last owner, and that alone frees the range.
    EXPECT_TRUE(second.try_lock(0, 92).held());
}

TEST_F(ByteRangeLockTest, RefusesWhatCannotBeLocked)
{
    EXPECT_FALSE(ByteRangeLock::try_acquire(-1, 0, 10).held());
    RecordFile file(path(), 92, RecordFile::no_cap);
    EXPECT_FALSE(file.try_lock(0, 10).held()); // not open
    ASSERT_TRUE(file.open());
    // To fcntl a length of 0 means "to the end of the file, however long", so an empty range has
    // to be refused instead of passed on.
    EXPECT_FALSE(file.try_lock(0, 0).held());
    EXPECT_FALSE(file.try_lock(-1, 10).held());
    RecordFile read_only(path(), 92, RecordFile::no_cap);
    ASSERT_TRUE(read_only.open_read_only());
    EXPECT_FALSE(read_only.try_lock(0, 10).held()); // a write lock needs write access
}

TEST(SingleInstanceTest, ASecondCopyIsRefusedUntilTheFirstGoes)
{
    test::TempProgramDir runtime;
    SingleInstance first(u"Dorvel32"_s, runtime.path());
    EXPECT_EQ(first.path(), runtime.file(u"Dorvel32.lock"_s));
    ASSERT_TRUE(first.acquire());
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(first.acquire()); // asking again while held

    {
        SingleInstance second(u"Dorvel32"_s, runtime.path());
        EXPECT_FALSE(second.acquire());
        EXPECT_FALSE(second.held());
        // Another program's lock is its own.
        SingleInstance other(u"Fabrimot"_s, runtime.path());
        EXPECT_TRUE(other.acquire());
    }

    first.release();
    // release() closes the descriptor and keeps the file, so this copy locks the very file the
    // first one had.
    SingleInstance third(u"Dorvel32"_s, runtime.path());
    EXPECT_TRUE(third.acquire());
    EXPECT_TRUE(runtime.exists(u"Dorvel32.lock"_s));
}

// In acquire() the link makes open fail through O_NOFOLLOW, while the FIFO is caught by the
// regular-file test after fstat. Both paths return true with fd_ still -1, hence acquired but not
// held.
TEST(SingleInstanceTest, ALinkOrAFifoUnderTheLocksNameIsNeitherFollowedNorWaitedOn)
{
    const test::OutsideFolder outside;
    test::TempProgramDir runtime;
    test::plant_link(runtime.file(u"Dorvel32.lock"_s), outside.target());
    test::plant_fifo(runtime.file(u"Fabrimot.lock"_s));
    const test::FifoWatch watch({runtime.file(u"Fabrimot.lock"_s)});
    for (const QString& name : {u"Dorvel32"_s, u"Fabrimot"_s}) {
        SingleInstance instance(name, runtime.path());
        EXPECT_TRUE(instance.acquire()) << "the program runs unguarded rather than refused";
        EXPECT_FALSE(instance.held());
    }
    EXPECT_EQ(watch.readers_met(), 0);
    EXPECT_TRUE(outside.unchanged());
}

TEST(SingleInstanceTest, TheDefaultLockIsOutsideTheProgramDirectory)
{
    test::TempProgramDir program_dir;
    SingleInstance instance(u"DorvelTestInstance"_s);
    EXPECT_FALSE(instance.path().startsWith(program_dir.path()));
    // Just the ending is checked, because the name carries the user's number when the temporary
    // folder is used.
    EXPECT_TRUE(instance.path().endsWith(u".lock"_s));
    ASSERT_TRUE(instance.acquire());
    EXPECT_TRUE(instance.held());
    EXPECT_TRUE(QFile::exists(instance.path()));
    instance.release();
    // This lock is in the user's real folder, and release() leaves the file there, so the test
    // removes it itself.
    QFile::remove(instance.path());
}

} // namespace
} // namespace dorvel
