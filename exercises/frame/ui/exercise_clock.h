#pragma once
// The elapsed-time clock of an exercise window and its time limit. Qt timers keep ticking
// under a modal window (a hint, the tutor, a message), so a tick that comes while one is
// open is held and delivered once it has closed: no limit ever closes a window under an
// open dialog.

#include "platform/clock.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QTimer;

namespace dorvel {

class ExerciseClock : public QObject {
    Q_OBJECT

public:
    static constexpr int interval_ms = 1000;

    // The timer is a child of this object named timer_name ("Minuterie1").
    ExerciseClock(const Clock& clock, const QString& timer_name, QObject* parent = nullptr);
    ~ExerciseClock() override;

    // Starts the timed phase now; carried_seconds (from earlier phases) are added to
    // every reading.
    void start(std::int32_t carried_seconds = 0);
    // Stops the timer, keeping the elapsed seconds of this moment, and drops a held tick.
    void stop();
    bool running() const;

    // Seconds of the timed phase so far, from the monotonic clock: never negative, whatever
    // the time of day does. Frozen while stopped.
    std::int32_t elapsed_seconds() const;

    // A tick whose elapsed time is above limit seconds emits limit_passed (once) instead of
    // ticked. 0: no limit.
    void set_limit(std::int32_t limit_seconds) { limit_ = limit_seconds; }
    std::int32_t limit() const { return limit_; }

    QTimer* timer() const { return timer_; }

    // What the timer's timeout does; tests call it to play a tick. Held while a modal
    // window is open or a Hold is alive.
    void tick();
    // True while a tick waits for a modal window to close.
    bool tick_held() const { return held_; }

    // Holds the ticks while the window opens a modal dialog of its own; the held tick is
    // delivered from the event loop after the last Hold has gone.
    class Hold {
    public:
        explicit Hold(ExerciseClock& clock);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ExerciseClock& clock_;
    };

Q_SIGNALS:
    void ticked(std::int32_t elapsed_seconds);
    void limit_passed(std::int32_t elapsed_seconds);

private:
    bool modal_open() const;
    void deliver_held();
    void hold_tick();

    static constexpr int recheck_ms = 50;

    const Clock& clock_;
    QTimer* timer_ = nullptr;
    qint64 start_ms_ = 0;
    std::int32_t carried_ = 0;
    std::int32_t elapsed_ = 0;
    std::int32_t limit_ = 0;
    int holds_ = 0;
    int base_loop_level_ = 0;
    bool held_ = false;
    bool watching_ = false;
    bool limit_sent_ = false;
};

} // namespace dorvel
