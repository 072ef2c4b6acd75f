#pragma once
// A clock the test sets by hand and a random source that replays scripted draws.

#include "platform/clock.h"
#include "platform/random.h"

#include <deque>
#include <initializer_list>

namespace dorvel::test {

class FakeClock final : public Clock {
public:
    double seconds_of_day() const override { return seconds_; }
    qint64 monotonic_ms() const override { return ms_; }
    void set_seconds(double s) { seconds_ = s; }
    void advance(double s)
    {
        seconds_ += s;
        ms_ += static_cast<qint64>(s * 1000);
    }

private:
    double seconds_ = 36000.0;
    qint64 ms_ = 0;
};

// Replays the queued values of r; when they run out, repeats the last one (0 at first).
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values)
        : values_(values)
    {
    }
    double next() override
    {
        if (!values_.empty()) {
            last_ = values_.front();
            values_.pop_front();
        }
        ++draws_;
        return last_;
    }
    void seed(std::uint64_t s) override { seeds_ = s; }
    void push(double r) { values_.push_back(r); }
    int draws() const { return draws_; }
    std::uint64_t last_seed() const { return seeds_; }

private:
    std::deque<double> values_;
    double last_ = 0.0;
    int draws_ = 0;
    std::uint64_t seeds_ = 0;
};

} // namespace dorvel::test
