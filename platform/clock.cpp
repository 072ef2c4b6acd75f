/*
 * Reads the local time of day, which jumps when the system clock is set, and a steady clock whose
 * values only serve for differences.
 */
#include "platform/clock.h"

#include <QTime>

#include <chrono>

namespace dorvel {

double SystemClock::seconds_of_day() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

qint64 SystemClock::monotonic_ms() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace dorvel
