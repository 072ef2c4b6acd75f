#pragma once
// Bringing the current pupil's record in from its group file and writing it back.

#include "pupils/group_file.h"
#include "pupils/pupil_record.h"

#include <cstdint>

namespace dorvel {

enum class LoadOutcome {
    loaded,
    not_found, // no record bears the name: callers treat it as "no such pupil"
    file_error,
};

struct LoadedPupil {
    LoadOutcome outcome = LoadOutcome::not_found;
    PupilRecord record;              // meaningful only when loaded
    std::int16_t exercises_done = 0; // values behind the record's speed and comprehension
    qint64 record_no = 0;            // where the record lies in the file
};

// The first record bearing the name (20 characters, exact), its speed capped at 30000,
// with the number of speed and comprehension values folded into it. A name the file
// does not hold gives not_found and no record, never another pupil's.
LoadedPupil load_pupil(const GroupFile& group, const QString& name);

// Writes the whole in-memory record over the record bearing its name. A name the file
// does not hold writes nothing (not_found) unless append_when_missing, which appends
// it: a pupil who named themselves when saving. locked and file_error write nothing.
GroupOutcome save_pupil(
    GroupFile& group, const PupilRecord& record, bool append_when_missing = false);

} // namespace dorvel
