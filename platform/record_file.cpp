#include "platform/record_file.h"

#include <QFileInfo>

#include <algorithm>

namespace dorvel {

RecordFile::RecordFile(QString path, int record_size)
    : path_(std::move(path))
    , record_size_(std::max(record_size, 1))
    , file_(path_)
{
}

RecordFile::~RecordFile()
{
    close();
}

// Unbuffered: several stations share these files under byte-range locks, so every
// read must see what another process wrote just before releasing its lock, and every
// write must reach the system before ours is released.
bool RecordFile::open()
{
    close();
    if (QFileInfo(path_).isDir())
        return false;
    // ReadWrite creates a missing file and never truncates an existing one.
    return file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

bool RecordFile::open_read_only()
{
    close();
    if (QFileInfo(path_).isDir())
        return false;
    return file_.open(QIODevice::ReadOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered);
}

void RecordFile::close()
{
    if (file_.isOpen())
        file_.close();
}

qint64 RecordFile::length() const
{
    if (file_.isOpen())
        return file_.size();
    const QFileInfo info(path_);
    return info.isFile() ? info.size() : 0;
}

qint64 RecordFile::whole_records() const
{
    return length() / record_size_;
}

QByteArray RecordFile::read(qint64 record_no)
{
    QByteArray record(record_size_, '\0');
    if (!file_.isOpen() || record_no < 1)
        return record;
    const qint64 at = (record_no - 1) * record_size_;
    if (at >= file_.size() || !file_.seek(at))
        return record;
    const qint64 got = file_.read(record.data(), record_size_);
    if (got < 0)
        return QByteArray(record_size_, '\0');
    // A short read (the last record of a damaged file) leaves the rest zeros.
    std::fill(record.begin() + got, record.end(), '\0');
    return record;
}

std::optional<QByteArray> RecordFile::read_all_bytes()
{
    if (!file_.isOpen())
        return std::nullopt;
    // A file just opened is at its start: no seek to pay for.
    if (file_.pos() != 0 && !file_.seek(0))
        return std::nullopt;
    const qint64 size = file_.size();
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file_.read(bytes.data() + got, size - got);
        if (n < 0)
            return std::nullopt;
        if (n == 0) // cut short meanwhile: what is there
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

bool RecordFile::write(qint64 record_no, const QByteArray& data)
{
    if (!file_.isOpen() || !file_.isWritable() || record_no < 1)
        return false;
    const qint64 at = (record_no - 1) * record_size_;
    const qint64 size = file_.size();
    if (at > size) {
        // Writing beyond the end: the gap is filled with zeros explicitly, since what a
        // seek past the end leaves there is not defined everywhere.
        if (!file_.seek(size))
            return false;
        const QByteArray gap(at - size, '\0');
        if (file_.write(gap) != gap.size())
            return false;
    }
    QByteArray record = data.left(record_size_);
    record.resize(record_size_, '\0');
    if (!file_.seek(at))
        return false;
    return file_.write(record) == record.size();
}

bool RecordFile::flush()
{
    return file_.isOpen() && file_.flush();
}

ByteRangeLock RecordFile::try_lock(qint64 start, qint64 length)
{
    if (!file_.isOpen())
        return {};
    return ByteRangeLock::try_acquire(file_.handle(), start, length);
}

} // namespace dorvel
