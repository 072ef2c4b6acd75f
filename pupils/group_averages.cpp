#include "pupils/group_averages.h"

#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <algorithm>

namespace dorvel {

namespace {

// Sum over count to the nearest integer, halves to even; a count of 0 is taken as 1.
std::int32_t mean(double sum, double count)
{
    return saturate_i32(round_half_even(sum / std::max(count, 1.0)));
}

} // namespace

GroupAverages group_averages_of(const QList<PupilRecord>& records)
{
    // Sums in double: 32767 pupils of 30000 words per hour stay exact.
    double speed_sum = 0;
    double comprehension_sum = 0;
    double efficiency_sum = 0;
    double measured = 0;
    std::array<double, exercise_slot_count> slot_sum {};
    std::array<double, exercise_slot_count> slot_pupils {};

    for (const PupilRecord& record : records) {
        if (record.name.startsWith(QChar(u'\0')))
            continue;
        const std::int32_t speed = std::min(record.speed, max_speed);
        if (speed > 0) {
            speed_sum += speed;
            comprehension_sum += record.comprehension;
            efficiency_sum += record.efficiency;
            measured += 1;
        }
        for (std::size_t i = 0; i < slot_sum.size(); ++i) {
            // An average without a count behind it (a record cut short before its
            // counts, a damaged one) is no result of that pupil.
            if (record.counts[i] <= 0)
                continue;
            slot_sum[i] += std::max<std::int16_t>(record.averages[i], 0);
            slot_pupils[i] += 1;
        }
    }

    GroupAverages averages;
    averages.speed = mean(speed_sum, measured);
    averages.comprehension = mean(comprehension_sum, measured);
    averages.efficiency = mean(efficiency_sum, measured);
    for (std::size_t i = 0; i < slot_sum.size(); ++i) {
        averages.slot_average[i] = mean(slot_sum[i], slot_pupils[i]);
        averages.slot_pupils[i] = saturate_i32(slot_pupils[i]);
    }
    return averages;
}

GroupAveragesResult compute_group_averages(const GroupFile& group)
{
    GroupAveragesResult result;
    const std::int32_t count = group.count();
    const std::optional<QList<PupilRecord>> records = group.read_all();
    if (count < 0 || !records) {
        result.outcome = GroupAveragesOutcome::file_error;
        return result;
    }
    result.record_count = count;
    const bool any_pupil = std::any_of(records->begin(), records->end(),
        [](const PupilRecord& r) { return !r.name.startsWith(QChar(u'\0')); });
    if (!any_pupil) {
        result.outcome = GroupAveragesOutcome::empty_group;
        return result;
    }
    result.outcome = GroupAveragesOutcome::computed;
    result.averages = group_averages_of(*records);
    return result;
}

std::int32_t group_efficiency_shown(const GroupAverages& averages)
{
    PupilRecord figures;
    figures.speed = averages.speed;
    figures.comprehension = averages.comprehension;
    return compute_efficiency(figures);
}

} // namespace dorvel
