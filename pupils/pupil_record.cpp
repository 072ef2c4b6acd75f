/*
 * Converts a pupil's record to its fixed-size stored bytes and back. Both directions use the
 * offsets below, and names go through encode_pupil_name whether they are written or searched for,
 * so a searched name matches the stored bytes exactly.
 */
#include "pupils/pupil_record.h"

#include "platform/cp1252.h"
#include "platform/le_bytes.h"

#include <algorithm>

namespace dorvel {

namespace {

// Each offset is the previous one plus its field's width: 32 + 15 x 2 = 62, and 62 + 30 = 92, the
// record size. Moving one would misread existing group files.
constexpr qsizetype speed_at = 20;
constexpr qsizetype comprehension_at = 24;
constexpr qsizetype efficiency_at = 28;
constexpr qsizetype averages_at = 32;
constexpr qsizetype counts_at = 62;

} // namespace

QByteArray encode_pupil_name(QStringView name)
{
    // Encoding first and cutting bytes afterwards keeps a character outside the
    // Basic Multilingual Plane (two UTF-16 units) at one byte, like any other.
    QByteArray bytes = cp1252::encode(name).left(pupil_name_width);
    // "Anne" gets 16 spaces; a name already cut to 20 bytes gets none.
    bytes.append(pupil_name_width - bytes.size(), ' ');
    return bytes;
}

QString padded_pupil_name(const QString& name)
{
    // The round trip through the stored bytes gives the name exactly as a later read of the file
    // would.
    return cp1252::decode(encode_pupil_name(name));
}

PupilRecord new_pupil_record(const QString& name)
{
    PupilRecord r;
    r.name = padded_pupil_name(name);
    return r;
}

QByteArray encode_pupil_record(const PupilRecord& record)
{
    QByteArray b(pupil_record_size, '\0');
    b.replace(0, pupil_name_width, encode_pupil_name(record.name));
    le::put_i32(b, speed_at, record.speed);
    le::put_i32(b, comprehension_at, record.comprehension);
    le::put_i32(b, efficiency_at, record.efficiency);
    for (int i = 0; i < result_slot_count; ++i) {
        le::put_i16(b, averages_at + 2 * i, record.averages[static_cast<std::size_t>(i)]);
        le::put_i16(b, counts_at + 2 * i, record.counts[static_cast<std::size_t>(i)]);
    }
    return b;
}

PupilRecord decode_pupil_record(QByteArrayView bytes)
{
    // The length is capped first because first() must not ask for more than the view holds. With
    // 90 bytes, only the count of slot 15 is filled in as 0.
    QByteArray b = bytes.first(std::min<qsizetype>(bytes.size(), pupil_record_size)).toByteArray();
    b.append(pupil_record_size - b.size(), '\0');
    PupilRecord r;
    r.name = cp1252::decode(QByteArrayView(b).first(pupil_name_width));
    r.speed = le::get_i32(b, speed_at);
    r.comprehension = le::get_i32(b, comprehension_at);
    r.efficiency = le::get_i32(b, efficiency_at);
    for (int i = 0; i < result_slot_count; ++i) {
        r.averages[static_cast<std::size_t>(i)] = le::get_i16(b, averages_at + 2 * i);
        r.counts[static_cast<std::size_t>(i)] = le::get_i16(b, counts_at + 2 * i);
    }
    return r;
}

bool is_empty_record(QByteArrayView bytes)
{
    // No bytes at all is not an empty record: the answer is false, and front() is not called.
    return !bytes.isEmpty() && bytes.front() == '\0';
}

} // namespace dorvel
