/*
 * Holds the plain decisions the exercise windows share, without any widget or clock of its own.
 * ExerciseLife guards the phase changes, and end_steps only lists what is to be done; running the
 * steps is up to the caller.
 */
#include "exercises/frame/exercise_rules.h"

#include "platform/numbers.h"

#include <limits>

namespace dorvel {

int exercise_text_size(qsizetype stored_length)
{
    return stored_length >= 600 ? 12 : 14;
}

int exercise_line_gap(int text_size)
{
    return text_size >= 14 ? 2 : 0;
}

std::int32_t elapsed_seconds_between(qint64 start_ms, qint64 now_ms)
{
    if (now_ms <= start_ms)
        return 0;
    // The difference of any two readings fits in 64 unsigned bits.
    const quint64 ms = static_cast<quint64>(now_ms) - static_cast<quint64>(start_ms);
    // Half a second rounds up: 1499 ms gives 1 and 1500 ms gives 2. Adding 500 before dividing
    // could overflow for a huge difference.
    const quint64 seconds = ms / 1000 + (ms % 1000 >= 500 ? 1 : 0);
    return seconds > static_cast<quint64>(std::numeric_limits<std::int32_t>::max())
        ? std::numeric_limits<std::int32_t>::max()
        : static_cast<std::int32_t>(seconds);
}

bool ExerciseLife::start()
{
    if (phase_ != ExercisePhase::loaded)
        return false;
    phase_ = ExercisePhase::started;
    return true;
}

bool ExerciseLife::begin_end()
{
    if (ending_or_ended())
        return false;
    phase_ = ExercisePhase::ending;
    return true;
}

// Unlike the two methods above, it checks no phase, so the caller must have had true from
// begin_end first.
void ExerciseLife::finish()
{
    phase_ = ExercisePhase::ended;
}

QList<EndStep> end_steps(const EndPlan& plan)
{
    QList<EndStep> steps {EndStep::stop_timers, EndStep::fold_score};
    if (plan.tutor_verdict)
        steps.append(EndStep::tutor_verdict);
    steps.append(EndStep::fold_after_verdict);
    if (plan.tutor_verdict || plan.advice_timer)
        steps.append(EndStep::enable_advice_timer);
    steps.append(EndStep::restore_main_window);
    steps.append(EndStep::close_window);
    return steps;
}

} // namespace dorvel
