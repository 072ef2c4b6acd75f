#pragma once
// The rules every exercise window shares: its phases from load to close, the order of the
// end steps, the size of the text it shows, and the seconds it has been running.

#include <QList>
#include <QtGlobal>

#include <cstdint>

namespace dorvel {

// Colours of the standard 16-colour palette that the exercises mark answers with, by their
// number in that palette.
enum class MarkColour : std::int16_t {
    black = 0,
    green = 2,
    olive = 6,
    red = 12,
    yellow = 14,
    white = 15,
};

// The point size of an exercise's text: 12 from 600 characters on, 14 below. The length is
// that of the stored text (CR LF counted), never of what a widget holds.
int exercise_text_size(qsizetype stored_length);
// Points added between lines by the exercises that lay the text out themselves.
int exercise_line_gap(int text_size);

// Whole seconds between two readings of the monotonic clock, to the nearest second,
// never negative: a run that crosses midnight or a clock read out of order gives 0 or
// more, never a jump back.
std::int32_t elapsed_seconds_between(qint64 start_ms, qint64 now_ms);

enum class ExercisePhase {
    loaded,  // material prepared, keys locked, waiting for the start
    started, // the pupil works
    ending,  // the end steps are running
    ended,   // closed; the window waits for its deletion
};

// The life of one exercise window. The end may come from "Fin", from the window's own
// time limit or from a tick delivered late; it runs once.
class ExerciseLife {
public:
    ExercisePhase phase() const { return phase_; }
    bool started() const { return phase_ == ExercisePhase::started; }
    // Set at load, cleared at the start; locked again once the end begins.
    bool keys_locked() const { return phase_ != ExercisePhase::started; }
    bool ending_or_ended() const
    {
        return phase_ == ExercisePhase::ending || phase_ == ExercisePhase::ended;
    }

    // loaded -> started. False (and nothing changes) in any other phase.
    bool start();
    // loaded or started -> ending. False when the end has already begun: the caller then
    // does nothing.
    bool begin_end();
    // ending -> ended.
    void finish();

private:
    ExercisePhase phase_ = ExercisePhase::loaded;
};

// The end steps, in the order they run.
enum class EndStep {
    stop_timers,         // first, so no tick acts on a window that is closing
    fold_score,          // results_dirty and the score into the record, as the exercise says
    tutor_verdict,       // the cover, then the tutor's verdict shown modally
    fold_after_verdict,  // readability into slot 15, exercises_done, as the exercise says
    enable_advice_timer, // the main window's advice timer
    restore_main_window, // the drawing cleared; the text and the strip shown again
    close_window,        // closed and deleted once control is back in the event loop
};

struct EndPlan {
    // The run was completed and the tutor's menu item carries its check mark.
    bool tutor_verdict = false;
    // The exercise enables the advice timer at its end (most do); a verdict always does.
    bool advice_timer = true;
};

QList<EndStep> end_steps(const EndPlan& plan);

} // namespace dorvel
