#include "pupils/group_file.h"

#include "platform/numbers.h"
#include "platform/record_file.h"
#include "pupils/pupil_record.h"

namespace dorvel {

std::int32_t count_group_records(const QString& path)
{
    RecordFile file(path, pupil_record_size);
    if (!file.open())
        return -1;
    const double records = static_cast<double>(file.length()) / pupil_record_size;
    file.close();
    return saturate_i32(round_half_even(records));
}

} // namespace dorvel
