#pragma once
// One pupil's record: name, three global reading figures and, for each of the fifteen
// result slots, a running average and the number of values folded into it.
//
// Stored form in a group file: 92 bytes, no header, no padding, little-endian.
//
// | offset | width | field           | type                                    |
// |--------|-------|-----------------|-----------------------------------------|
// |      0 |    20 | `name`          | Windows-1252, padded with spaces        |
// |     20 |     4 | `speed`         | signed 32-bit, words per hour           |
// |     24 |     4 | `comprehension` | signed 32-bit, percent                  |
// |     28 |     4 | `efficiency`    | signed 32-bit                           |
// |     32 |    30 | `averages`      | 15 x signed 16-bit, slots 1..15         |
// |     62 |    30 | `counts`        | 15 x signed 16-bit, slots 1..15         |
//
// A record whose first byte is 0 is an empty record: it is not listed as a pupil.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace dorvel {

inline constexpr int pupil_record_size = 92;
inline constexpr int pupil_name_width = 20;
inline constexpr int result_slot_count = 15;

struct PupilRecord {
    QString name;                   // padded with spaces to 20 characters
    std::int32_t speed = 0;         // words per hour
    std::int32_t comprehension = 0; // percent
    std::int32_t efficiency = 0;
    std::array<std::int16_t, result_slot_count> averages {}; // slots 1..15 at [0..14]
    std::array<std::int16_t, result_slot_count> counts {};

    bool operator==(const PupilRecord&) const = default;
};

// The record of "no pupil chosen": the given name padded to 20, every figure 0.
PupilRecord new_pupil_record(const QString& name);

// A name as the record stores it: its first 20 characters padded with spaces, a
// character Windows-1252 cannot hold shown as "?" (one character, as in the file).
QString padded_pupil_name(const QString& name);

// The 20 name bytes of the stored record: Windows-1252, one byte per character (an
// unencodable one becomes '?'), cut after 20 bytes or padded with spaces to 20.
QByteArray encode_pupil_name(QStringView name);

// Exactly 92 bytes.
QByteArray encode_pupil_record(const PupilRecord& record);

// Reads the first 92 bytes; bytes missing at the end count as zeros (the last record of
// a truncated file). Every name byte decodes, control bytes included, and is kept.
PupilRecord decode_pupil_record(QByteArrayView bytes);

// True for a record (or its name bytes) whose first byte is 0: an empty record.
bool is_empty_record(QByteArrayView bytes);

} // namespace dorvel
