#pragma once
// The progression file of a group: one point per save of a pupil's results with a
// non-zero efficiency, all pupils of the group mixed in the order they were saved.
//
// File: the group's base name (group_file without its last four characters) + ".pro",
// in the program directory; 36-byte records, no header, little-endian.
//
// | offset | width | field        | type                                               |
// |--------|-------|--------------|----------------------------------------------------|
// |      0 |    20 | pupil name   | Windows-1252, padded with spaces, as in the group  |
// |     20 |     4 | efficiency   | signed 32-bit, clamped to 0..300 when written      |
// |     24 |    12 | group file   | Windows-1252, group_file cut to 12, space-padded   |

#include "pupils/group_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace dorvel {

inline constexpr int progression_record_size = 36;
inline constexpr int progression_group_width = 12;
inline constexpr std::int32_t progression_max_efficiency = 300;

struct ProgressionPoint {
    QString pupil_name; // 20 characters, padded
    std::int32_t efficiency = 0;
    QString group_file; // 12 characters, padded

    bool operator==(const ProgressionPoint&) const = default;
};

// The point as it is stored: the name padded to 20, the efficiency clamped to 0..300,
// group_file cut and padded to 12.
ProgressionPoint progression_point(
    const QString& pupil_name, std::int32_t efficiency, const QString& group_file);

// Exactly 36 bytes; the efficiency is clamped to 0..300.
QByteArray encode_progression_record(const ProgressionPoint& point);
// The first 36 bytes; bytes missing at the end read as zeros.
ProgressionPoint decode_progression_record(QByteArrayView bytes);

// program_dir + the group's base name + ".pro" (found in any letter case).
QString progression_file_path(const QString& program_dir, const QString& group_file);

// Appends one point to the group's progression file (created when missing). The whole
// file is locked before its length is read, so two stations saving at once both keep
// their point; a cut-short last record (a write that never finished) is written over.
// locked when another station keeps the lock through the retries; file_error when the
// file cannot be opened or written. Nothing is written then.
GroupOutcome append_progression_point(
    const QString& path, const ProgressionPoint& point, const LockRetry& retry = {});

} // namespace dorvel
