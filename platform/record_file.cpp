#include "platform/record_file.h"

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvel {

using files::FileProblem;

RecordFile::RecordFile(QString path, int record_size, qint64 max_length)
    : path_(std::move(path))
    , record_size_(std::max(record_size, 1))
    , max_length_(std::max<qint64>(max_length, 0))
{
}

RecordFile::~RecordFile()
{
    close();
}

// Unbuffered: several stations share these files under byte-range locks, so every
// read must see what another process wrote just before releasing its lock, and every
// write must reach the system before ours is released.
bool RecordFile::open_as(files::Access access)
{
    close();
    file_ = files::open_file(path_, access, &problem_);
    if (!file_.is_open())
        return false;
    if (length() > max_length_) {
        // Never read whole: a group file of gigabytes would stall or end the program.
        file_.close();
        problem_ = FileProblem::too_large;
        return false;
    }
    writable_ = access != files::Access::read;
    return true;
}

bool RecordFile::open()
{
    // Created when missing, never truncated.
    return open_as(files::Access::create);
}

bool RecordFile::open_read_only()
{
    return open_as(files::Access::read);
}

void RecordFile::close()
{
    file_.close();
    writable_ = false;
}

qint64 RecordFile::length() const
{
    struct stat st = {};
    if (file_.is_open())
        return ::fstat(file_.fd(), &st) == 0 ? static_cast<qint64>(st.st_size) : 0;
    return ::lstat(files::native_name(path_).constData(), &st) == 0 && S_ISREG(st.st_mode)
        ? static_cast<qint64>(st.st_size)
        : 0;
}

qint64 RecordFile::whole_records() const
{
    return length() / record_size_;
}

QByteArray RecordFile::read(qint64 record_no)
{
    QByteArray record(record_size_, '\0');
    if (!file_.is_open() || record_no < 1)
        return record;
    const qint64 at = (record_no - 1) * record_size_;
    qint64 got = 0;
    while (got < record_size_) {
        const ssize_t n = ::pread(file_.fd(), record.data() + got, size_t(record_size_ - got),
            static_cast<off_t>(at + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return QByteArray(record_size_, '\0');
        if (n == 0)
            break; // a short read (the last record of a damaged file) leaves the rest zeros
        got += n;
    }
    return record;
}

std::optional<QByteArray> RecordFile::read_all_bytes()
{
    if (!file_.is_open())
        return std::nullopt;
    // Never more than the format allows: a file that grew past it since the open is read
    // up to the cap.
    const qint64 size = std::min(length(), max_length_);
    if (size < 0)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const ssize_t n
            = ::pread(file_.fd(), bytes.data() + got, size_t(size - got), static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0) // cut short meanwhile: what is there
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

bool RecordFile::write_at(qint64 at, const char* data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(
            file_.fd(), data + written, size_t(size - written), static_cast<off_t>(at + written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write cut short by a full disk or the file size limit comes back short
            // first, then as ENOSPC or EFBIG.
            problem_ = n == 0 || errno == ENOSPC || errno == EFBIG || errno == EDQUOT
                ? FileProblem::disk_full
                : FileProblem::other;
            return false;
        }
        written += n;
    }
    return true;
}

bool RecordFile::write(qint64 record_no, const QByteArray& data)
{
    if (!file_.is_open() || !writable_ || record_no < 1)
        return false;
    const qint64 at = (record_no - 1) * record_size_;
    const qint64 size = length();
    if (at > size) {
        // Writing beyond the end: the gap is filled with zeros explicitly, since what a
        // seek past the end leaves there is not defined everywhere.
        const QByteArray gap(at - size, '\0');
        if (!write_at(size, gap.constData(), gap.size()))
            return false;
    }
    QByteArray record = data.left(record_size_);
    record.resize(record_size_, '\0');
    return write_at(at, record.constData(), record.size());
}

bool RecordFile::truncate(qint64 length)
{
    if (!file_.is_open() || !writable_ || length < 0)
        return false;
    int rc = 0;
    do {
        rc = ::ftruncate(file_.fd(), static_cast<off_t>(length));
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool RecordFile::flush()
{
    // Every write went to the system at once; there is nothing of ours to flush.
    return file_.is_open();
}

ByteRangeLock RecordFile::try_lock(qint64 start, qint64 length)
{
    if (!file_.is_open())
        return {};
    return ByteRangeLock::try_acquire(file_.fd(), start, length);
}

} // namespace dorvel
