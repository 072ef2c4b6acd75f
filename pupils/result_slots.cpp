/*
 * Folds the result of an exercise into the running averages of a PupilRecord in memory. A fold
 * rebuilds the earlier total as average times number of values, adds the new value, divides by one
 * more and rounds, so each rounding carries into the next fold. Slot scores and readability find
 * that number in the slot's own count, while speed and comprehension take it from the caller;
 * exercises_done_of sums it from the slot counts. Efficiency is not folded but derived from the
 * current speed and comprehension, so compute_efficiency has to run after those two change.
 */
#include "pupils/result_slots.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace dorvel {

namespace {

using enum ResultSlot;
using enum SlotRounding;
using enum ReadabilityTest;

// The rows must stay in slot order: slot_info indexes by slot number minus 1 and does not look at
// the slot field. The first flag also decides which counts exercises_done_of adds up, so changing
// it changes the weight of earlier speeds and comprehensions.
constexpr std::array<ResultSlotInfo, result_slot_count> table = {{
    {cloze, true, true, on_average, truncate},
    {reconstruction, false, true, on_average, truncate},
    {tool_words, true, true, on_count, truncate},
    {flash_words, false, false, on_average, truncate},
    {mixed_sentence, false, true, on_average, truncate},
    {incomplete_sentence, false, true, on_average, truncate},
    {sentence_without_spaces, false, true, on_average, truncate},
    {speed_reading, true, true, on_average, truncate},
    {identical_words, true, false, on_average, truncate},
    {odd_one_out, true, false, on_average, truncate},
    {alphabetical_order, false, false, on_average, truncate},
    {memory_and_quiz, false, false, on_average, truncate},
    {mixed_text, true, true, on_average, truncate},
    {error_hunt, true, true, on_average, truncate},
    {readability, false, false, on_average, floor},
}};

bool valid(ResultSlot slot)
{
    // Slot 0 has to be refused before slot_index, where 0 - 1 cast to size_t would index far
    // outside the arrays.
    const int n = static_cast<int>(slot);
    return n >= 1 && n <= result_slot_count;
}

double rounded(double x, SlotRounding rounding)
{
    switch (rounding) {
    case truncate:
        return std::trunc(x);
    case nearest:
        return round_half_even(x);
    case floor:
        return int_floor(x);
    }
    return x;
}

// A damaged file may hold a negative count; it stands for "no value yet".
double values_before(std::int16_t count)
{
    return std::max<double>(count, 0);
}

std::int16_t count_after(std::int16_t count)
{
    // A damaged -3 becomes 1, not -2, in step with the folds, which give the earlier values a
    // weight of 0.
    return saturate_i16(values_before(count) + 1);
}

} // namespace

const std::array<ResultSlotInfo, result_slot_count>& result_slot_table()
{
    return table;
}

const ResultSlotInfo& slot_info(ResultSlot slot)
{
    return table[slot_index(slot)];
}

void fold_slot_score(PupilRecord& r, ResultSlot slot, int score, SlotRounding rounding)
{
    if (!valid(slot))
        return;
    std::int16_t& average = average_of(r, slot);
    std::int16_t& count = count_of(r, slot);
    // The count decides, not the average: an average of 0 over 3 values is a real result and must
    // weigh in.
    if (count <= 0) {
        average = saturate_i16(score);
    } else {
        const double n = values_before(count);
        // An average of 7 over 2 values and a score of 9 give 23 / 3 = 7.67, stored as 7 when
        // truncating and 8 with nearest.
        average = saturate_i16(rounded((average * n + score) / (n + 1), rounding));
    }
    count = count_after(count);
}

void fold_readability(PupilRecord& r, int readability, ReadabilityTest test)
{
    std::int16_t& average = average_of(r, ResultSlot::readability);
    std::int16_t& count = count_of(r, ResultSlot::readability);
    const std::int16_t test_value = test == on_count ? count : average;
    if (test_value != 0) {
        const double n = values_before(count);
        // Flooring matters below zero: -3 over 1 value folded with -4 gives -3.5, stored as -4,
        // where truncating would give -3. A negative count passes the on_count test but weighs 0,
        // so the new value still replaces the average.
        average = saturate_i16(int_floor((average * n + readability) / (n + 1)));
    } else {
        average = saturate_i16(readability);
    }
    count = count_after(count);
}

void fold_speed(PupilRecord& r, double sample, int exercises_done)
{
    double speed = 0;
    if (r.speed != 0) {
        // Without the lower bound, -1 exercises done would make the divisor n + 1 zero.
        const double n = std::max(exercises_done, 0);
        speed = round_half_even((r.speed * n + sample) / (n + 1));
    } else {
        speed = round_half_even(sample);
    }
    r.speed = std::min(saturate_i32(speed), max_speed);
}

void fold_comprehension(PupilRecord& r, int score, int exercises_done)
{
    const double percent = 10.0 * score;
    if (r.comprehension != 0) {
        const double n = std::max(exercises_done, 0);
        // 80 % over 3 earlier values and a score of 10 give (240 + 100) / 4 = 85 %.
        r.comprehension = saturate_i32(round_half_even((r.comprehension * n + percent) / (n + 1)));
    } else {
        r.comprehension = saturate_i32(percent);
    }
}

std::int32_t efficiency_of(std::int32_t speed, std::int32_t comprehension)
{
    // floor(speed x (comprehension / 100) / 186), computed exactly in integers: in
    // floating point 5580 x 0.7 / 186 comes out just under 21 and would floor to 20.
    const std::int64_t product = std::int64_t {speed} * comprehension;
    constexpr std::int64_t divisor = 100 * 186;
    // Integer division truncates towards zero, so a negative product with a remainder is one too
    // high and is lowered below: -1 / 18600 gives 0, and the floor is -1.
    std::int64_t quotient = product / divisor;
    if (product % divisor != 0 && product < 0)
        --quotient;
    return saturate_i32(static_cast<double>(quotient));
}

std::int32_t compute_efficiency(PupilRecord& r)
{
    r.efficiency = efficiency_of(r.speed, r.comprehension);
    return r.efficiency;
}

std::int16_t exercises_done_of(const PupilRecord& r)
{
    double sum = 0;
    for (const ResultSlotInfo& info : table) {
        if (info.folds_speed_and_comprehension)
            sum += values_before(count_of(r, info.slot));
    }
    return saturate_i16(sum);
}

std::int16_t one_more(std::int16_t count)
{
    // Unlike count_after, this does not lift a negative count to 0 first: -3 becomes -2.
    return saturate_i16(static_cast<double>(count) + 1);
}

void reset_to_new(PupilRecord& r, const QString& name)
{
    r = new_pupil_record(name);
}

} // namespace dorvel
