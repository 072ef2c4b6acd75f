// Folding exercise results into the in-memory pupil record.
#include "pupils/result_slots.h"

#include <gtest/gtest.h>

namespace dorvel {
namespace {

// Runs tables of cases through the functions that fold one exercise result into a pupil record,
// then checks the figures derived from the record. The folds share one running average, (average x
// n + new value) / (n + 1), but differ in rounding and in what marks a first value: a slot goes by
// its count, readability by its average or its count, speed and comprehension by a stored 0. Each
// case starts from a fresh record, so none depends on another.
struct SlotFold {
    const char* what;
    ResultSlot slot;
    std::int16_t average, count;
    int score;
    SlotRounding rounding;
    std::int16_t new_average, new_count;
};

TEST(FoldSlotScore, RoundsAsTheExerciseAsks)
{
    using enum ResultSlot;
    using enum SlotRounding;
    // 7 over 3 values, then 4: (7 x 3 + 4) / 4 = 6.25, cut to 6. A count of 0 or less drops the
    // stored average, whatever it holds. Halves under nearest go to the even number, so 7.5 gives
    // 8 but 6.5 gives 6. 10 x 32000 = 320000 does not fit in 16 bits, and 320000 / 32001 = 9.9997
    // is cut to 9.
    const SlotFold cases[] = {
        {"first value becomes the average", cloze, 0, 0, 7, truncate, 7, 1},
        {"first value even over a stale average", reconstruction, 9, 0, 3, truncate, 3, 1},
        {"7 over 3 values, then 4: 6.25 truncated", tool_words, 7, 3, 4, truncate, 6, 4},
        {"9 over 1 value, then 0: 4.5 truncated", flash_words, 9, 1, 0, truncate, 4, 2},
        {"truncation goes towards zero", alphabetical_order, -3, 1, 0, truncate, -1, 2},
        {"memory with words: 7 and 8 give 7.5, nearest 8", memory_and_quiz, 7, 1, 8, nearest, 8, 2},
        {"memory with words: 6 and 7 give 6.5, nearest even 6", memory_and_quiz, 6, 1, 7, nearest,
            6, 2},
        {"memory with words: 5 over 2 and 6 give 5.33, nearest 5", memory_and_quiz, 5, 2, 6,
            nearest, 5, 3},
        {"a negative count from a damaged file means no value yet", error_hunt, 4, -5, 8, truncate,
            8, 1},
        {"products past 16 bits are computed wide", mixed_text, 10, 32000, 0, truncate, 9, 32001},
        {"a full count stays at 32767", odd_one_out, 10, 32767, 10, truncate, 10, 32767},
        {"a first score past 16 bits is saturated", identical_words, 0, 0, 40000, truncate, 32767,
            1},
    };
    for (const SlotFold& c : cases) {
        SCOPED_TRACE(c.what);
        PupilRecord r;
        average_of(r, c.slot) = c.average;
        count_of(r, c.slot) = c.count;
        // Copied once the slot holds the case's start values, so the last check can compare whole
        // records.
        const PupilRecord before = r;
        fold_slot_score(r, c.slot, c.score, c.rounding);
        EXPECT_EQ(average_of(r, c.slot), c.new_average);
        EXPECT_EQ(count_of(r, c.slot), c.new_count);
        // With the folded slot put back, any remaining difference is a change to a figure the fold
        // must leave alone.
        PupilRecord others = r; // nothing but that slot moves
        average_of(others, c.slot) = c.average;
        count_of(others, c.slot) = c.count;
        EXPECT_EQ(others, before);
    }
}

struct ReadabilityFold {
    const char* what;
    ReadabilityTest test;
    std::int16_t average, count;
    int readability;
    std::int16_t new_average, new_count;
};

TEST(FoldReadability, FloorsAndTestsTheAverageOrTheCount)
{
    using enum ReadabilityTest;
    // The same start, average 0 over 5 and then 42, shows the two tests apart. Tested on the
    // average, 0 means no value yet: 42 is taken whole, though the count still goes on to 6.
    // Tested on the count, the five zeros weigh in: 42 / 6 = 7.
    const ReadabilityFold cases[] = {
        {"first text", on_average, 0, 0, 42, 42, 1},
        {"40 over 2 and 45: 41.67 floored", on_average, 40, 2, 45, 41, 3},
        {"negative: -3 over 2 and -4 gives -3.33, floored to -4", on_average, -3, 2, -4, -4, 3},
        {"negative readability alone", on_average, 0, 0, -7, -7, 1},
        {"average 0 over 5: taken as the first value", on_average, 0, 5, 42, 42, 6},
        {"tool words, average 0 over 5: one value among six", on_count, 0, 5, 42, 7, 6},
        {"tool words, count 0: first value", on_count, 30, 0, 12, 12, 1},
        {"average set, count 0: folded over no values", on_average, 30, 0, 12, 12, 1},
        {"negative count folds over no values", on_count, 30, -1, 12, 12, 1},
        {"wide products: 32000 texts of 100 and one of -10", on_average, 100, 32000, -10, 99,
            32001},
        {"a full count stays at 32767", on_average, 50, 32767, 50, 50, 32767},
    };
    for (const ReadabilityFold& c : cases) {
        SCOPED_TRACE(c.what);
        PupilRecord r;
        average_of(r, ResultSlot::readability) = c.average;
        count_of(r, ResultSlot::readability) = c.count;
        fold_readability(r, c.readability, c.test);
        EXPECT_EQ(average_of(r, ResultSlot::readability), c.new_average);
        EXPECT_EQ(count_of(r, ResultSlot::readability), c.new_count);
    }
}

// exercises_done is the number before this sample: 6000 over 2 and 9000 give (6000 x 2 + 9000) / 3
// = 7000.
struct SpeedFold {
    const char* what;
    std::int32_t speed;
    int exercises_done;
    double sample;
    std::int32_t new_speed;
};

TEST(FoldSpeed, AveragesToTheNearestAndCapsAt30000)
{
    // A stored speed of 0 takes the sample whole even after 4 exercises; averaging would give 5400
    // / 5 = 1080. The cap applies to the result, not to the sample: (29000 + 45000) / 2 = 37000
    // becomes 30000, where a sample capped first would give 29500.
    const SpeedFold cases[] = {
        {"speed 0 takes the sample", 0, 4, 5400, 5400},
        {"speed 0 takes the sample, rounded half to even", 0, 4, 5400.5, 5400},
        {"speed 0 takes the sample, rounded", 0, 0, 5401.5, 5402},
        {"1000 over 1 and 2001: 1500.5 to even", 1000, 1, 2001, 1500},
        {"1000 over 1 and 2003: 1501.5 to even", 1000, 1, 2003, 1502},
        {"6000 over 2 and 9000", 6000, 2, 9000, 7000},
        {"a sample of 45000 is stored as 30000", 0, 0, 45000, 30000},
        {"an average above 30000 is capped", 29000, 1, 45000, 30000},
        {"many exercises: products past 32 bits", 30000, 32767, 0, 29999},
        {"a negative count of exercises counts as none", 1000, -3, 3000, 3000},
    };
    for (const SpeedFold& c : cases) {
        SCOPED_TRACE(c.what);
        PupilRecord r;
        r.speed = c.speed;
        fold_speed(r, c.sample, c.exercises_done);
        EXPECT_EQ(r.speed, c.new_speed);
    }
}

struct ComprehensionFold {
    const char* what;
    std::int32_t comprehension;
    int exercises_done;
    int score;
    std::int32_t new_comprehension;
};

TEST(FoldComprehension, AveragesScoreTimesTenToTheNearest)
{
    // A score out of 10 becomes a percentage before it is folded: 50 over 1 and 7 give (50 + 70) /
    // 2 = 60. As with speed, 0 means no value yet, so 7 after nine exercises gives 70 and not 7.
    const ComprehensionFold cases[] = {
        {"0 becomes score x 10 whatever was done before", 0, 9, 7, 70},
        {"0 becomes score x 10 on the first exercise", 0, 0, 10, 100},
        {"50 over 1 and 7", 50, 1, 7, 60},
        {"55 over 1 and 6: 57.5 to even 58", 55, 1, 6, 58},
        {"45 over 1 and 6: 52.5 to even 52", 45, 1, 6, 52},
        {"80 over 2 and 5: 70", 80, 2, 5, 70},
        {"many exercises", 90, 32767, 0, 90},
    };
    for (const ComprehensionFold& c : cases) {
        SCOPED_TRACE(c.what);
        PupilRecord r;
        r.comprehension = c.comprehension;
        fold_comprehension(r, c.score, c.exercises_done);
        EXPECT_EQ(r.comprehension, c.new_comprehension);
    }
}

TEST(ComputeEfficiency, IsSpeedTimesComprehensionOver186Floored)
{
    struct Case {
        std::int32_t speed, comprehension, efficiency;
    };
    // Efficiency is speed x comprehension / 18600, floored: 10000 x 50 / 18600 = 26.88 gives 26.
    // The exact cases matter because of the floor: a quotient landing a hair under 21 would come
    // out as 20. In the last case the quotient is far past 32 bits and stops at the largest value.
    const Case cases[] = {
        {18600, 100, 100}, {10000, 50, 26}, // 26.88
        {30000, 100, 161}, {1000, 33, 1}, {0, 100, 0}, {5000, 0, 0},
        {5580, 70, 21},  // exactly 21, not 20.999...
        {27900, 58, 87}, // exactly 87
        {1000, -50, -3}, // -2.69 floored downwards, not truncated
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
            std::numeric_limits<std::int32_t>::max()}, // saturated
    };
    for (const Case& c : cases) {
        PupilRecord r;
        r.speed = c.speed;
        r.comprehension = c.comprehension;
        EXPECT_EQ(compute_efficiency(r), c.efficiency) << c.speed << " " << c.comprehension;
        // The result is also stored in the record, not just returned.
        EXPECT_EQ(r.efficiency, c.efficiency);
    }
}

TEST(ExercisesDone, CountsTheSlotsThatFoldSpeedAndComprehension)
{
    PupilRecord r;
    // Slots are numbered from 1. Slot n gets count n, so the sum tells which slots were added: 58
    // for the seven expected.
    for (int s = 1; s <= result_slot_count; ++s)
        count_of(r, static_cast<ResultSlot>(s)) = static_cast<std::int16_t>(s);
    EXPECT_EQ(exercises_done_of(r), 1 + 3 + 8 + 9 + 10 + 13 + 14);

    r.counts.fill(32767);
    // Seven full counts add up to 229369, which is held at the 16-bit limit.
    EXPECT_EQ(exercises_done_of(r), 32767);
    EXPECT_EQ(one_more(32767), 32767);
    EXPECT_EQ(one_more(4), 5);
}

TEST(ResetToNew, ClearsEveryFigure)
{
    PupilRecord r;
    r.name = QStringLiteral("Anne                ");
    r.speed = 4000;
    r.comprehension = 70;
    r.efficiency = 15;
    r.averages.fill(3);
    r.counts.fill(2);
    reset_to_new(r, QStringLiteral("nouveau"));
    EXPECT_EQ(r, new_pupil_record(QStringLiteral("nouveau")));
    // The comparison above would also pass if new_pupil_record itself left something wrong, so
    // some fields are checked by value.
    EXPECT_EQ(r.name, QStringLiteral("nouveau             "));
    EXPECT_EQ(r.speed, 0);
    EXPECT_EQ(r.counts, (std::array<std::int16_t, result_slot_count> {}));
}

} // namespace
} // namespace dorvel
