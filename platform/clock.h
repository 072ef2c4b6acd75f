#pragma once
// The two clocks the program reads: the time of day in seconds (as exercises time a
// pupil) and a monotonic clock in milliseconds (for durations that must not jump).

#include <QtGlobal>

namespace dorvel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds_of_day() const = 0; // 0 <= s < 86400, with fractions
    virtual qint64 monotonic_ms() const = 0;
};

class SystemClock final : public Clock {
public:
    double seconds_of_day() const override;
    qint64 monotonic_ms() const override;
};

} // namespace dorvel
