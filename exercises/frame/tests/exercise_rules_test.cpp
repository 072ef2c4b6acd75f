// The shared rules of the exercise windows: text size, elapsed seconds, the life of a
// window and the order of its end steps.

#include "exercises/frame/exercise_rules.h"

#include <gtest/gtest.h>

namespace dorvel {
namespace {

// 599 and 600 are the two sides of the limit: the smaller size begins at 600 itself. The line gap
// depends on the size, not on the length.
TEST(ExerciseRules, TextSizeChangesAtSixHundredStoredCharacters)
{
    EXPECT_EQ(exercise_text_size(0), 14);
    EXPECT_EQ(exercise_text_size(599), 14);
    EXPECT_EQ(exercise_text_size(600), 12);
    EXPECT_EQ(exercise_text_size(1700), 12);
    EXPECT_EQ(exercise_line_gap(14), 2);
    EXPECT_EQ(exercise_line_gap(12), 0);
}

TEST(ExerciseRules, ElapsedSecondsAreRoundedAndNeverNegative)
{
    struct Case {
        qint64 start_ms;
        qint64 now_ms;
        std::int32_t seconds;
    };
    // Halves go up: 499 ms gives 0 and 500 ms gives 1. The last two rows give more seconds than 32
    // bits hold, so the result stops at the maximum. In the last one even the difference in
    // milliseconds does not fit a qint64, so a plain subtraction would overflow.
    const Case cases[] = {
        {1000, 1000, 0},
        {1000, 1499, 0},
        {1000, 1500, 1},
        {0, 901'000, 901},
        // A clock read out of order, or a reading from before a reset.
        {5000, 4000, 0},
        {0, std::numeric_limits<qint64>::max(), std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<qint64>::min(), 0, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(elapsed_seconds_between(c.start_ms, c.now_ms), c.seconds)
            << c.start_ms << " -> " << c.now_ms;
}

// begin_end() answers true once in a life, and that answer is what lets a caller run the end steps
// a single time. Once the end has begun, start() is refused as well.
TEST(ExerciseRules, TheEndBeginsOnceFromEitherPhase)
{
    ExerciseLife before_start;
    EXPECT_TRUE(before_start.keys_locked());
    EXPECT_TRUE(before_start.begin_end()); // "Fin" before "Commencer"
    EXPECT_FALSE(before_start.start());
    EXPECT_FALSE(before_start.begin_end());

    ExerciseLife life;
    EXPECT_TRUE(life.start());
    EXPECT_FALSE(life.keys_locked());
    EXPECT_FALSE(life.start());
    EXPECT_TRUE(life.begin_end());
    EXPECT_TRUE(life.keys_locked());
    EXPECT_FALSE(life.begin_end()); // the tick that comes with "Fin"
    life.finish();
    EXPECT_EQ(life.phase(), ExercisePhase::ended);
    EXPECT_FALSE(life.begin_end());
}

TEST(ExerciseRules, EndStepsRunInTheirOrder)
{
    using S = EndStep;
    // The advice timer is enabled here although its option is false: a tutor verdict is enough to
    // bring that step in, as the last case, with both options off, confirms.
    EXPECT_EQ(end_steps({.tutor_verdict = true, .advice_timer = false}),
        (QList<S> {S::stop_timers, S::fold_score, S::tutor_verdict, S::fold_after_verdict,
            S::enable_advice_timer, S::restore_main_window, S::close_window}));
    EXPECT_EQ(end_steps({.tutor_verdict = false, .advice_timer = true}),
        (QList<S> {S::stop_timers, S::fold_score, S::fold_after_verdict, S::enable_advice_timer,
            S::restore_main_window, S::close_window}));
    EXPECT_EQ(end_steps({.tutor_verdict = false, .advice_timer = false}),
        (QList<S> {S::stop_timers, S::fold_score, S::fold_after_verdict, S::restore_main_window,
            S::close_window}));
}

} // namespace
} // namespace dorvel
