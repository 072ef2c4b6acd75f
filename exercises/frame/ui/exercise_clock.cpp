#include "exercises/frame/ui/exercise_clock.h"

#include "exercises/frame/exercise_rules.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <limits>

namespace dorvel {

namespace {

// Watches a modal window and asks for the held tick again once it has gone.
class ModalWatch final : public QObject {
public:
    ModalWatch(QWidget* modal, std::function<void()> on_gone, QObject* owner)
        : QObject(owner)
        , modal_(modal)
        , on_gone_(std::move(on_gone))
    {
        modal->installEventFilter(this);
        connect(modal, &QObject::destroyed, this, &ModalWatch::gone);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == modal_ && event->type() == QEvent::Hide)
            gone();
        return false;
    }

private:
    void gone()
    {
        if (modal_ != nullptr)
            modal_->removeEventFilter(this);
        // From the event loop: the code that opened the modal window finishes first.
        QTimer::singleShot(0, parent(), on_gone_);
        deleteLater();
    }

    QPointer<QWidget> modal_;
    std::function<void()> on_gone_;
};

} // namespace

ExerciseClock::ExerciseClock(const Clock& clock, const QString& timer_name, QObject* parent)
    : QObject(parent)
    , clock_(clock)
    , timer_(new QTimer(this))
{
    timer_->setObjectName(timer_name);
    timer_->setInterval(interval_ms);
    connect(timer_, &QTimer::timeout, this, &ExerciseClock::tick);
}

ExerciseClock::~ExerciseClock() = default;

void ExerciseClock::start(std::int32_t carried_seconds)
{
    start_ms_ = clock_.monotonic_ms();
    carried_ = carried_seconds;
    elapsed_ = carried_seconds;
    held_ = false;
    limit_sent_ = false;
    base_loop_level_ = QThread::currentThread()->loopLevel();
    timer_->start();
}

void ExerciseClock::stop()
{
    if (running())
        elapsed_ = elapsed_seconds();
    timer_->stop();
    held_ = false;
}

bool ExerciseClock::running() const
{
    return timer_->isActive();
}

std::int32_t ExerciseClock::elapsed_seconds() const
{
    if (!running())
        return elapsed_;
    const qint64 sum
        = static_cast<qint64>(elapsed_seconds_between(start_ms_, clock_.monotonic_ms())) + carried_;
    return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int32_t>(sum);
}

bool ExerciseClock::modal_open() const
{
    // A dialog of the window itself, any modal window of the program, or a nested event
    // loop deeper than the one the clock started in (a modal window still closing).
    return holds_ > 0 || QApplication::activeModalWidget() != nullptr
        || QThread::currentThread()->loopLevel() > base_loop_level_;
}

void ExerciseClock::tick()
{
    if (!running() || limit_sent_)
        return;
    if (modal_open()) {
        hold_tick();
        return;
    }
    held_ = false;
    const std::int32_t elapsed = elapsed_seconds();
    elapsed_ = elapsed;
    if (limit_ > 0 && elapsed > limit_) {
        limit_sent_ = true;
        Q_EMIT limit_passed(elapsed);
        return;
    }
    Q_EMIT ticked(elapsed);
}

void ExerciseClock::hold_tick()
{
    held_ = true;
    if (holds_ > 0)
        return; // the last Hold delivers it
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (!watching_) {
            watching_ = true;
            new ModalWatch(
                modal,
                [this]() {
                    watching_ = false;
                    deliver_held();
                },
                this);
        }
        return;
    }
    // A modal window closing, or a pop-up menu: look again shortly.
    QTimer::singleShot(recheck_ms, this, &ExerciseClock::deliver_held);
}

void ExerciseClock::deliver_held()
{
    if (held_ && running())
        tick();
}

ExerciseClock::Hold::Hold(ExerciseClock& clock)
    : clock_(clock)
{
    ++clock_.holds_;
}

ExerciseClock::Hold::~Hold()
{
    if (--clock_.holds_ == 0 && clock_.held_)
        QTimer::singleShot(0, &clock_, [c = &clock_]() { c->deliver_held(); });
}

} // namespace dorvel
