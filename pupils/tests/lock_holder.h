#pragma once
// Another station, played by a child process: it locks a whole file and holds the lock
// until released.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dorvel::test {

class LockHolder {
public:
    explicit LockHolder(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            ADD_FAILURE() << "pipe";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only async-signal-safe calls in the child.
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(name.constData(), O_RDWR);
            struct flock fl = {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            fl.l_start = 0;
            fl.l_len = 0; // to the end of the file, however long
            const char answer = (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &fl) == 0) ? 'k' : 'e';
            (void)!::write(ready[1], &answer, 1);
            char c;
            (void)!::read(release[0], &c, 1); // returns when the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_fd_ = release[1];
        char answer = 0;
        const bool got = ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
        held_ = got && answer == 'k';
        EXPECT_TRUE(held_) << "the child could not lock " << name.constData();
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return held_; }

    // Ends the child, which drops its lock.
    void release()
    {
        if (pid_ <= 0)
            return;
        ::close(release_fd_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        held_ = false;
    }

private:
    pid_t pid_ = -1;
    int release_fd_ = -1;
    bool held_ = false;
};

} // namespace dorvel::test
