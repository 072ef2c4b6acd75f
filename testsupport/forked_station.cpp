/*
 * Runs a second process beside the test, for behaviour that needs two real processes, such as file
 * locks. The constructor forks a child that sends back one byte from take over one pipe, then
 * waits on another until the parent closes its end; working forks one that only does a job and
 * reports by its exit status. pid_ and release_fd_ hold what is still owed to the child, and go
 * back to -1 once it is reaped or the pipe is closed.
 */
#include "testsupport/forked_station.h"

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace dorvel::test {

ForkedStation::ForkedStation(
    const std::function<char()>& take, const std::function<void()>& on_release, int timeout_ms)
    : timeout_ms_(timeout_ms)
{
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0) {
        ADD_FAILURE() << "no pipe for the station";
        return;
    }
    if (::pipe(release) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        ADD_FAILURE() << "no pipe for the station";
        return;
    }
    // Each side closes the pipe ends it does not use. Were the child to keep its copy of
    // release[1], its read would never see the end of the pipe.
    pid_ = ::fork();
    if (pid_ == 0) {
        // The child: it never returns into the test.
        ::close(ready[0]);
        ::close(release[1]);
        const char answer = take();
        if (::write(ready[1], &answer, 1) != 1)
            ::_exit(1);
        char c;
        // Returns when the parent closes its end: released, or the test process is gone.
        if (::read(release[0], &c, 1) < 0)
            ::_exit(1);
        if (on_release)
            on_release();
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    if (pid_ < 0) {
        ::close(ready[0]);
        ::close(release[1]);
        ADD_FAILURE() << "the station could not be started";
        return;
    }
    release_fd_ = release[1];
    pollfd wait_for {ready[0], POLLIN, 0};
    // poll also returns 1 when the child dies without answering. The read then gives 0 bytes, so
    // this ends as a failure too.
    if (::poll(&wait_for, 1, timeout_ms) == 1 && ::read(ready[0], &answer_, 1) == 1) {
        ::close(ready[0]);
        return;
    }
    ::close(ready[0]);
    answer_ = 0;
    ADD_FAILURE() << "the station gave no answer within " << timeout_ms << " ms";
    kill();
}

ForkedStation ForkedStation::working(const std::function<bool()>& work)
{
    ForkedStation station;
    station.pid_ = ::fork();
    // _exit skips the destructors and exit handlers copied from the test process.
    if (station.pid_ == 0)
        ::_exit(work() ? 0 : 1);
    if (station.pid_ < 0)
        ADD_FAILURE() << "the station could not be started";
    return station;
}

// The source is left with -1 in both fields, so its destructor neither ends the child nor closes
// the pipe.
ForkedStation::ForkedStation(ForkedStation&& other) noexcept
    : pid_(std::exchange(other.pid_, -1))
    , release_fd_(std::exchange(other.release_fd_, -1))
    , answer_(other.answer_)
    , timeout_ms_(other.timeout_ms_)
{
}

ForkedStation::~ForkedStation()
{
    if (release_fd_ >= 0)
        release();
    else
        kill();
}

void ForkedStation::release()
{
    if (release_fd_ >= 0) {
        ::close(release_fd_);
        release_fd_ = -1;
    }
    // on_release runs in the child during this wait, so it must finish within timeout_ms_ or the
    // child is killed.
    if (pid_ > 0)
        wait_for_end(QDeadlineTimer(timeout_ms_), "after its release");
}

void ForkedStation::kill()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (release_fd_ >= 0) {
        ::close(release_fd_);
        release_fd_ = -1;
    }
}

// The child is reaped here, so a second call returns false.
bool ForkedStation::ended_well(const QDeadlineTimer& deadline)
{
    if (pid_ <= 0)
        return false;
    const int status = wait_for_end(deadline, "at its work");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int ForkedStation::wait_for_end(const QDeadlineTimer& deadline, const char* what)
{
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_ || done < 0) {
            // Once reaped, the number may be given to another process, so it must not be signalled
            // again.
            pid_ = -1;
            return done < 0 ? -1 : status;
        }
        if (deadline.hasExpired())
            break;
        ::usleep(2000);
    }
    ADD_FAILURE() << "the station did not end in time " << what;
    kill();
    return -1;
}

namespace {

// In the child: locks the whole file through a descriptor that stays open until it ends.
char lock_whole_file(const QByteArray& native_path)
{
    // Without O_CREAT a missing file gives 'e'. The descriptor is left open on purpose, since
    // closing it would drop the lock.
    const int fd = ::open(native_path.constData(), O_RDWR);
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0; // to the end of the file, however long
    // F_OFD_SETLK does not wait: a conflicting lock elsewhere gives 'e' at once.
    return fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &fl) == 0 ? 'k' : 'e';
}

} // namespace

// The path is encoded in the capture, before the fork, so the child only has to open and lock.
LockHolder::LockHolder(const QString& path)
    : ForkedStation([native = QFile::encodeName(path)]() { return lock_whole_file(native); })
{
    EXPECT_TRUE(held()) << "the station could not lock " << path.toStdString();
}

} // namespace dorvel::test
