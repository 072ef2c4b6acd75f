#include "pupils/group_records.h"

#include "platform/cp1252.h"
#include "platform/numbers.h"

namespace dorvel {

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
    return saturate_i32(round_half_even(static_cast<double>(bytes_.size()) / pupil_record_size));
}

QByteArrayView GroupRecords::record(qint64 record_no) const
{
    if (record_no == records_ && !last_.isEmpty())
        return last_;
    return QByteArrayView(bytes_).sliced((record_no - 1) * pupil_record_size, pupil_record_size);
}

std::optional<qint64> GroupRecords::find(QByteArrayView name_bytes) const
{
    for (qint64 n = 1; n <= records_; ++n) {
        if (record(n).first(pupil_name_width) == name_bytes)
            return n;
    }
    return std::nullopt;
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
        if (r.first(pupil_name_width) == name_bytes)
            removed = true;
        else if (is_empty_record(r))
            dropped_empty = true;
        else
            kept.append(r);
    }
    return kept;
}

} // namespace dorvel
