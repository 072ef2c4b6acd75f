#pragma once
// A file of fixed-size records numbered from 1, opened for random access.
// Opening creates a missing file and never truncates an existing one; reading past
// the end gives a record of zeros, as the stored formats expect. The file is read and
// written unbuffered, so what another station wrote under a lock is what we read.
// It is opened as every file of the program directory is (platform/files.h): never
// through a link, only a regular file with one name, never waiting on a FIFO; and a file
// longer than the cap its caller gives is refused without being read.

#include "platform/byte_lock.h"
#include "platform/files.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

namespace dorvel {

class RecordFile {
public:
    // For a file that is only ever appended to and never read whole.
    static constexpr qint64 no_cap = std::numeric_limits<qint64>::max();

    // max_length: the longest file the format allows, in bytes; a longer one is refused
    // (problem() too_large) when it is opened.
    RecordFile(QString path, int record_size, qint64 max_length);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool open();           // read-write, created when missing
    bool open_read_only(); // fails when missing
    bool is_open() const { return file_.is_open(); }
    void close();
    // Why the last open or write failed.
    files::FileProblem problem() const { return problem_; }

    qint64 length() const;        // bytes
    qint64 whole_records() const; // length / record_size, rounded down
    int record_size() const { return record_size_; }
    qint64 max_length() const { return max_length_; }

    // Record n (from 1): always record_size bytes; the part past the end (and any
    // record when n < 1 or the file is not open) is zeros.
    QByteArray read(qint64 record_no);
    // Writes exactly record_size bytes (shorter data is padded with zeros, longer data
    // is cut). Writing past the end extends the file, the gap filled with zeros.
    // False when n < 1, the file is not open for writing or the write fails (a write cut
    // short by a full disk included: problem() says disk_full).
    bool write(qint64 record_no, const QByteArray& data);
    bool flush();

    // Every byte of the open file from its start, in one read (never more than the
    // format's max_length): what it held at that moment, a cut-short last record included.
    // Empty when the file is not open or the read fails.
    std::optional<QByteArray> read_all_bytes();
    // Cuts the file back to length bytes (a write cut short is undone this way).
    bool truncate(qint64 length);

    // Locks bytes [start, start + length) of this open file (see ByteRangeLock). The
    // lock stays held until released, even after close().
    ByteRangeLock try_lock(qint64 start, qint64 length);

    const QString& path() const { return path_; }
    int descriptor() const { return file_.fd(); }

private:
    bool open_as(files::Access access);
    bool write_at(qint64 at, const char* data, qint64 size);

    QString path_;
    int record_size_;
    qint64 max_length_;
    files::FileHandle file_;
    bool writable_ = false;
    files::FileProblem problem_ = files::FileProblem::none;
};

} // namespace dorvel
