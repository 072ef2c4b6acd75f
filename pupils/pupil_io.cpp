#include "pupils/pupil_io.h"

#include "pupils/result_slots.h"

#include <algorithm>

namespace dorvel {

LoadedPupil load_pupil(const GroupFile& group, const QString& name)
{
    LoadedPupil loaded;
    // One read of the file: positions cannot move between finding and reading, and only
    // the record found is decoded.
    const std::optional<GroupRecords> records = group.scan();
    if (!records) {
        loaded.outcome = LoadOutcome::file_error;
        return loaded;
    }
    const std::optional<qint64> at = records->find(encode_pupil_name(name));
    if (!at)
        return loaded;
    const PupilRecord r = records->decoded(*at);
    loaded.outcome = LoadOutcome::loaded;
    loaded.record = r;
    loaded.record.speed = std::min(r.speed, max_speed);
    loaded.exercises_done = exercises_done_of(r);
    loaded.record_no = *at;
    return loaded;
}

GroupOutcome save_pupil(GroupFile& group, const PupilRecord& record, bool append_when_missing)
{
    return group.update(record, append_when_missing);
}

} // namespace dorvel
