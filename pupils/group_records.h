#pragma once
// The records of a group file as one read of the whole file found them. Every scan of a
// group (its names, the record bearing a name, its averages, the records a removal keeps)
// reads the file once and works on these bytes in memory: a station on a network share
// pays for one read, not for three system calls a record.

#include "pupils/pupil_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace dorvel {

class GroupRecords {
public:
    GroupRecords() = default;
    // The bytes of the file as read. A cut-short last record counts as a record, its
    // missing bytes read as zeros.
    explicit GroupRecords(QByteArray bytes);

    // Records held, a cut-short last one included.
    qint64 size() const { return records_; }
    // Bytes as read.
    qint64 length() const { return bytes_.size(); }
    // count_records: the length / 92 rounded to the nearest integer, halves to even.
    std::int32_t count() const;

    // Record n (from 1 to size()): always 92 bytes, valid while this object lives.
    QByteArrayView record(qint64 record_no) const
    {
        if (record_no == records_ && !last_.isEmpty())
            return last_;
        return QByteArrayView(bytes_).sliced(
            (record_no - 1) * pupil_record_size, pupil_record_size);
    }
    // The record with every field decoded.
    PupilRecord decoded(qint64 record_no) const { return decode_pupil_record(record(record_no)); }

    // The first record whose 20 name bytes are these (exact: letter case and trailing
    // spaces count).
    std::optional<qint64> find(QByteArrayView name_bytes) const;
    // The names (20 characters, padded) of the records that are not empty, in order.
    QStringList names() const;
    // How many records are not empty: the length of names().
    std::int32_t name_count() const;

    // The bytes of the group without the records bearing that name and without empty
    // records, in order; removed and dropped_empty say what went.
    QByteArray without(QByteArrayView name_bytes, bool& removed, bool& dropped_empty) const;

    // The group once the record is appended (padded or cut to 92 bytes) after every
    // record held, as GroupFile::append writes it: a cut-short last record is filled
    // with zeros first.
    void append(QByteArrayView record);

private:
    // Whether record n (from 1) starts with these 20 name bytes.
    bool named(qint64 record_no, QByteArrayView name_bytes) const;

    QByteArray bytes_;
    QByteArray last_; // a cut-short last record, padded with zeros
    qint64 records_ = 0;
};

} // namespace dorvel
