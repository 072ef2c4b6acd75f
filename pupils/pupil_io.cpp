#include "pupils/pupil_io.h"

#include "pupils/result_slots.h"

#include <algorithm>

namespace dorvel {

LoadedPupil load_pupil(const GroupFile& group, const QString& name)
{
    LoadedPupil loaded;
    // One pass over one opened file: positions cannot move between finding and reading.
    const auto records = group.read_all();
    if (!records) {
        loaded.outcome = LoadOutcome::file_error;
        return loaded;
    }
    const QByteArray wanted = encode_pupil_name(name);
    for (qsizetype i = 0; i < records->size(); ++i) {
        const PupilRecord& r = records->at(i);
        if (encode_pupil_name(r.name) != wanted)
            continue;
        loaded.outcome = LoadOutcome::loaded;
        loaded.record = r;
        loaded.record.speed = std::min(r.speed, max_speed);
        loaded.exercises_done = exercises_done_of(r);
        loaded.record_no = i + 1;
        return loaded;
    }
    return loaded;
}

GroupOutcome save_pupil(GroupFile& group, const PupilRecord& record, bool append_when_missing)
{
    return group.update(record, append_when_missing);
}

} // namespace dorvel
