#include "pupils/group_averages.h"

#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <QtEndian>

#include <algorithm>

namespace dorvel {

namespace {

// Sum over count to the nearest integer, halves to even; a count of 0 is taken as 1.
std::int32_t mean(double sum, double count)
{
    return saturate_i32(round_half_even(sum / std::max(count, 1.0)));
}

// The sums behind the averages, one record at a time. Whole numbers, so they are exact
// at any size (32767 pupils of 30000 words per hour, 2^31 in every field) and fast to add.
class AverageSums {
public:
    // speed uncapped, as stored.
    void add_figures(std::int32_t stored_speed, std::int32_t comprehension, std::int32_t efficiency)
    {
        const std::int32_t speed = std::min(stored_speed, max_speed);
        if (speed > 0) {
            speed_sum_ += speed;
            comprehension_sum_ += comprehension;
            efficiency_sum_ += efficiency;
            measured_ += 1;
        }
    }

    // Slot i + 1 (0..13) of one pupil.
    void add_slot(std::size_t i, std::int16_t average, std::int16_t count)
    {
        // An average without a count behind it (a record cut short before its counts, a
        // damaged one) is no result of that pupil.
        if (count <= 0)
            return;
        slot_sum_[i] += std::max<std::int16_t>(average, 0);
        slot_pupils_[i] += 1;
    }

    GroupAverages averages() const
    {
        const auto d = [](qint64 v) { return static_cast<double>(v); };
        GroupAverages averages;
        averages.speed = mean(d(speed_sum_), d(measured_));
        averages.comprehension = mean(d(comprehension_sum_), d(measured_));
        averages.efficiency = mean(d(efficiency_sum_), d(measured_));
        for (std::size_t i = 0; i < slot_sum_.size(); ++i) {
            averages.slot_average[i] = mean(d(slot_sum_[i]), d(slot_pupils_[i]));
            averages.slot_pupils[i] = saturate_i32(d(slot_pupils_[i]));
        }
        return averages;
    }

private:
    qint64 speed_sum_ = 0;
    qint64 comprehension_sum_ = 0;
    qint64 efficiency_sum_ = 0;
    qint64 measured_ = 0;
    std::array<qint64, exercise_slot_count> slot_sum_ {};
    std::array<qint64, exercise_slot_count> slot_pupils_ {};
};

// Field offsets of the stored record (pupils/pupil_record.h).
constexpr qsizetype speed_at = 20;
constexpr qsizetype comprehension_at = 24;
constexpr qsizetype efficiency_at = 28;
constexpr qsizetype averages_at = 32;
constexpr qsizetype counts_at = 62;

} // namespace

GroupAverages group_averages_of(const QList<PupilRecord>& records)
{
    AverageSums sums;
    for (const PupilRecord& record : records) {
        if (record.name.startsWith(QChar(u'\0')))
            continue;
        sums.add_figures(record.speed, record.comprehension, record.efficiency);
        for (std::size_t i = 0; i < exercise_slot_count; ++i)
            sums.add_slot(i, record.averages[i], record.counts[i]);
    }
    return sums.averages();
}

GroupAverages group_averages_of(const GroupRecords& records)
{
    // Straight from the stored bytes: no record is decoded whole, no name is made, and
    // each field is one little-endian load.
    AverageSums sums;
    for (qint64 n = 1; n <= records.size(); ++n) {
        const char* r = records.record(n).data();
        if (r[0] == '\0') // an empty record
            continue;
        sums.add_figures(qFromLittleEndian<qint32>(r + speed_at),
            qFromLittleEndian<qint32>(r + comprehension_at),
            qFromLittleEndian<qint32>(r + efficiency_at));
        for (std::size_t i = 0; i < exercise_slot_count; ++i) {
            const auto at = static_cast<qsizetype>(2 * i);
            sums.add_slot(i, qFromLittleEndian<qint16>(r + averages_at + at),
                qFromLittleEndian<qint16>(r + counts_at + at));
        }
    }
    return sums.averages();
}

GroupAveragesResult compute_group_averages(const GroupFile& group)
{
    GroupAveragesResult result;
    const std::optional<GroupRecords> records = group.scan();
    if (!records) {
        result.outcome = GroupAveragesOutcome::file_error;
        return result;
    }
    result.record_count = records->count();
    bool any_pupil = false;
    for (qint64 n = 1; n <= records->size() && !any_pupil; ++n)
        any_pupil = !is_empty_record(records->record(n));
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
