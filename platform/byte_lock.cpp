#include "platform/byte_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace dorvel {

namespace {

bool set_lock(int fd, short type, qint64 start, qint64 length)
{
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(start);
    fl.l_len = static_cast<off_t>(length);
    fl.l_pid = 0; // required by open-file-description locks
    int rc = 0;
    do {
        rc = ::fcntl(fd, F_OFD_SETLK, &fl);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

} // namespace

ByteRangeLock::ByteRangeLock(ByteRangeLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , start_(other.start_)
    , length_(other.length_)
{
}

ByteRangeLock& ByteRangeLock::operator=(ByteRangeLock&& other) noexcept
{
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        start_ = other.start_;
        length_ = other.length_;
    }
    return *this;
}

ByteRangeLock::~ByteRangeLock()
{
    release();
}

ByteRangeLock ByteRangeLock::try_acquire(int fd, qint64 start, qint64 length)
{
    ByteRangeLock lock;
    if (fd < 0 || start < 0 || length <= 0)
        return lock;
    if (!set_lock(fd, F_WRLCK, start, length))
        return lock;
    // Our own descriptor of the same open file description: the lock stays valid (and
    // release() unlocks the right file) even when the caller closes fd first and the
    // number is reused for another file.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        set_lock(fd, F_UNLCK, start, length);
        return lock;
    }
    lock.fd_ = own;
    lock.start_ = start;
    lock.length_ = length;
    return lock;
}

void ByteRangeLock::release()
{
    if (fd_ < 0)
        return;
    set_lock(fd_, F_UNLCK, start_, length_);
    ::close(fd_);
    fd_ = -1;
}

} // namespace dorvel
