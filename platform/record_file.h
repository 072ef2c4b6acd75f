#pragma once
// A file of fixed-size records numbered from 1, opened for random access.
// Opening creates a missing file and never truncates an existing one; reading past
// the end gives a record of zeros, as the stored formats expect. The file is read and
// written unbuffered, so what another station wrote under a lock is what we read.

#include "platform/byte_lock.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace dorvel {

class RecordFile {
public:
    RecordFile(QString path, int record_size);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool open();           // read-write, created when missing
    bool open_read_only(); // fails when missing
    bool is_open() const { return file_.isOpen(); }
    void close();

    qint64 length() const;        // bytes
    qint64 whole_records() const; // length / record_size, rounded down
    int record_size() const { return record_size_; }

    // Record n (from 1): always record_size bytes; the part past the end (and any
    // record when n < 1 or the file is not open) is zeros.
    QByteArray read(qint64 record_no);
    // Writes exactly record_size bytes (shorter data is padded with zeros, longer data
    // is cut). Writing past the end extends the file, the gap filled with zeros.
    // False when n < 1, the file is not open for writing or the write fails.
    bool write(qint64 record_no, const QByteArray& data);
    // Every byte of the open file from its start, in one read: what it held at that
    // moment, a cut-short last record included. Empty when the file is not open or the
    // read fails.
    std::optional<QByteArray> read_all_bytes();
    bool flush();

    // Locks bytes [start, start + length) of this open file (see ByteRangeLock). The
    // lock stays held until released, even after close().
    ByteRangeLock try_lock(qint64 start, qint64 length);

    const QString& path() const { return path_; }

private:
    QString path_;
    int record_size_;
    QFile file_;
};

} // namespace dorvel
