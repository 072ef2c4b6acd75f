#pragma once
// One pupil's record as held in memory: name, three global reading figures and, for
// each of the fifteen result slots, a running average and the number of values in it.

#include <QString>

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

// A name padded with spaces (or cut) to the 20 characters of the record.
QString padded_pupil_name(const QString& name);

} // namespace dorvel
