#pragma once
// The fifteen result slots of a pupil record and the rules that fold an exercise's
// result into the in-memory record.
//
// Averages are computed in double precision from the stored integers and rounded as
// each slot says; counts and averages are stored as 16-bit integers, saturated (a count
// stays at 32767), the three figures as 32-bit integers. A count of 0 or less means the
// slot holds no value yet: the next value becomes its average and its count becomes 1.

#include "pupils/pupil_record.h"

#include <array>
#include <cstdint>

namespace dorvel {

// Slot numbers as stored: 1..14 exercise scores on the 0..10 scale, 15 readability.
enum class ResultSlot : int {
    cloze = 1,
    reconstruction = 2,
    tool_words = 3,
    flash_words = 4,
    mixed_sentence = 5,
    incomplete_sentence = 6,
    sentence_without_spaces = 7,
    speed_reading = 8,
    identical_words = 9,
    odd_one_out = 10,
    alphabetical_order = 11,
    memory_and_quiz = 12, // memory with pictures, memory with words and the quiz
    mixed_text = 13,
    error_hunt = 14,
    readability = 15,
};

enum class SlotRounding {
    truncate, // towards zero
    nearest,  // halves to the even neighbour
    floor,    // downwards; readability can be negative
};

// What decides whether slot 15 already holds a value when readability is folded.
enum class ReadabilityTest { on_average, on_count };

struct ResultSlotInfo {
    ResultSlot slot;
    bool folds_speed_and_comprehension; // the exercise also folds speed and comprehension
    bool folds_readability;             // the exercise also folds the text's readability
    ReadabilityTest readability_test;
    SlotRounding rounding; // slot 12: memory with words uses nearest instead
};

// Slots 1..15 at [0..14].
const std::array<ResultSlotInfo, result_slot_count>& result_slot_table();
const ResultSlotInfo& slot_info(ResultSlot slot);

inline std::size_t slot_index(ResultSlot slot)
{
    return static_cast<std::size_t>(static_cast<int>(slot) - 1);
}
inline std::int16_t& average_of(PupilRecord& r, ResultSlot slot)
{
    return r.averages[slot_index(slot)];
}
inline std::int16_t average_of(const PupilRecord& r, ResultSlot slot)
{
    return r.averages[slot_index(slot)];
}
inline std::int16_t& count_of(PupilRecord& r, ResultSlot slot)
{
    return r.counts[slot_index(slot)];
}
inline std::int16_t count_of(const PupilRecord& r, ResultSlot slot)
{
    return r.counts[slot_index(slot)];
}

// Speed is capped here once folded or loaded.
inline constexpr std::int32_t max_speed = 30000;

// Folds an exercise score into a slot 1..14: the first value becomes the average, a
// later one is averaged with the earlier ones and rounded (truncate for every exercise
// but the memory game with words, which asks for nearest). Adds 1 to the count.
void fold_slot_score(
    PupilRecord& r, ResultSlot slot, int score, SlotRounding rounding = SlotRounding::truncate);

// Folds the current text's readability into slot 15, floored. The slot is taken as
// empty when its average is 0 (every exercise) or its count is 0 (tool words).
void fold_readability(PupilRecord& r, int readability, ReadabilityTest test);

// Folds a speed sample (words per hour) over exercises_done earlier values, nearest,
// then caps the speed at 30000. A speed of 0 takes the rounded sample.
void fold_speed(PupilRecord& r, double sample, int exercises_done);

// Folds a score (0..10) as score x 10 percent over exercises_done earlier values,
// nearest. A comprehension of 0 takes score x 10 whatever exercises_done is.
void fold_comprehension(PupilRecord& r, int score, int exercises_done);

// The one reading efficiency of the program, for the record, the results window, the
// tutor and the advice: floor(speed x comprehension / 18600), computed exactly in whole
// numbers (the floor of the true quotient, never of a rounded double), saturated.
std::int32_t efficiency_of(std::int32_t speed, std::int32_t comprehension);

// efficiency = efficiency_of(speed, comprehension) of the record; also returned.
std::int32_t compute_efficiency(PupilRecord& r);

// The number of speed and comprehension values behind a loaded record: the sum of the
// counts of the slots whose exercises fold them (1, 3, 8, 9, 10, 13, 14), saturated.
std::int16_t exercises_done_of(const PupilRecord& r);

// exercises_done after one more exercise, saturated.
std::int16_t one_more(std::int16_t count);

// The record becomes that of "no pupil chosen" under the given name ("nouveau").
void reset_to_new(PupilRecord& r, const QString& name);

} // namespace dorvel
