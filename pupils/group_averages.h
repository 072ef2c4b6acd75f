#pragma once
// The averages of a whole group that the results window shows beside a pupil's own:
// each exercise slot's average over the pupils who did it, and the three reading
// figures over the pupils whose speed was measured.

#include "pupils/group_file.h"
#include "pupils/pupil_record.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace dorvel {

// Slots 1..14 hold exercise scores; slot 15 (readability) has no group average.
inline constexpr int exercise_slot_count = 14;

struct GroupAverages {
    // Average of slots 1..14 at [0..13] over the pupils with a value in the slot.
    std::array<std::int32_t, exercise_slot_count> slot_average {};
    // Number of pupils with a value in slots 1..14.
    std::array<std::int32_t, exercise_slot_count> slot_pupils {};
    std::int32_t speed = 0;         // words per hour, over the pupils with a speed
    std::int32_t comprehension = 0; // percent, over the same pupils
    std::int32_t efficiency = 0;    // mean of their stored efficiencies

    bool operator==(const GroupAverages&) const = default;
};

// The averages of the given records, each rounded to the nearest integer (halves to
// even) and computed in double precision from the stored integers. Empty records (name
// beginning with NUL) are no pupils and are left out. A record's speed counts capped at
// 30000; its comprehension, efficiency and speed count only when that speed is above 0.
// A slot counts for a pupil only when the pupil's count for it is above 0 (0 or a
// negative count stands for "no value yet"), with a negative average taken as 0. A slot
// nobody did, and the figures when nobody has a speed, give 0.
GroupAverages group_averages_of(const QList<PupilRecord>& records);
// The same, folded from the stored bytes of a group as one read found them.
GroupAverages group_averages_of(const GroupRecords& records);

enum class GroupAveragesOutcome {
    computed,
    empty_group, // no pupil record: every average is 0
    file_error,  // the group file could not be read: every average is 0
};

struct GroupAveragesResult {
    GroupAveragesOutcome outcome = GroupAveragesOutcome::file_error;
    GroupAverages averages;
    // file length / 92 rounded to the nearest integer (as count_records); 0 on error.
    std::int32_t record_count = 0;
};

// Reads the group file once (a cut-short last record reads with its missing bytes as
// zeros, as everywhere else) and averages its records. An empty or unreadable group
// gives zeros rather than the averages of the group shown before it.
GroupAveragesResult compute_group_averages(const GroupFile& group);

// The group efficiency the results window shows: computed from the group's speed and
// comprehension, floor(speed x (comprehension / 100) / 186), exact.
std::int32_t group_efficiency_shown(const GroupAverages& averages);

} // namespace dorvel
