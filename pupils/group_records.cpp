/*
 * Holds a group file in memory and answers scans from those bytes. A cut-short last record is kept
 * twice: as read in bytes_, so that length() and count() reflect the file, and padded in last_,
 * which record() serves instead. Every scan goes through record() with numbers from 1 to records_,
 * and append folds last_ back into bytes_ before adding.
 */
#include "pupils/group_records.h"

#include "platform/cp1252.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace dorvel {

// The record count is rounded up: 100 bytes give (100 + 91) / 92 = 2 records, and the 8 bytes left
// over are padded to 92 in last_. bytes_ must stay declared before records_, which is computed
// from it.
GroupRecords::GroupRecords(QByteArray bytes)
    : bytes_(std::move(bytes))
    , records_((bytes_.size() + pupil_record_size - 1) / pupil_record_size)
{
    if (const qsizetype cut = bytes_.size() % pupil_record_size; cut != 0) {
        last_ = bytes_.right(cut);
        last_.resize(pupil_record_size, '\0');
    }
}

std::int32_t GroupRecords::count() const
{
    // Can differ from size(): 230 bytes are 2.5 records, which rounds to 2 here while size() is 3.
    return saturate_i32(round_half_even(static_cast<double>(bytes_.size()) / pupil_record_size));
}

bool GroupRecords::named(qint64 record_no, QByteArrayView name_bytes) const
{
    // Compares a fixed number of bytes, so callers check the length of name_bytes first.
    return std::memcmp(record(record_no).data(), name_bytes.data(), pupil_name_width) == 0;
}

std::optional<qint64> GroupRecords::find(QByteArrayView name_bytes) const
{
    if (name_bytes.size() != pupil_name_width)
        return std::nullopt;
    for (qint64 n = 1; n <= records_; ++n) {
        if (named(n, name_bytes))
            return n;
    }
    return std::nullopt;
}

std::int32_t GroupRecords::name_count() const
{
    qint64 named_records = 0;
    for (qint64 n = 1; n <= records_; ++n)
        named_records += is_empty_record(record(n)) ? 0 : 1;
    return static_cast<std::int32_t>(
        std::min<qint64>(named_records, std::numeric_limits<std::int32_t>::max()));
}

void GroupRecords::append(QByteArrayView record)
{
    // The partial bytes are replaced by their padded copy, and last_ is emptied so that record()
    // reads this record from bytes_ from now on.
    if (!last_.isEmpty()) {
        bytes_.resize((records_ - 1) * pupil_record_size);
        bytes_.append(last_);
        last_.clear();
    }
    QByteArray whole
        = record.first(std::min<qsizetype>(record.size(), pupil_record_size)).toByteArray();
    whole.resize(pupil_record_size, '\0');
    bytes_.append(whole);
    ++records_;
}

QStringList GroupRecords::names() const
{
    QStringList names;
    names.reserve(records_);
    for (qint64 n = 1; n <= records_; ++n) {
        const QByteArrayView r = record(n);
        if (!is_empty_record(r))
            names.append(cp1252::decode(r.first(pupil_name_width)));
    }
    return names;
}

QByteArray GroupRecords::without(
    QByteArrayView name_bytes, bool& removed, bool& dropped_empty) const
{
    removed = false;
    dropped_empty = false;
    QByteArray kept;
    kept.reserve(records_ * pupil_record_size);
    for (qint64 n = 1; n <= records_; ++n) {
        const QByteArrayView r = record(n);
        // Every record bearing the name goes, duplicates included. A name of the wrong length
        // matches none, but empty records are still dropped.
        if (name_bytes.size() == pupil_name_width && named(n, name_bytes))
            removed = true;
        else if (is_empty_record(r))
            dropped_empty = true;
        else
            kept.append(r);
    }
    return kept;
}

} // namespace dorvel
