#pragma once
// The program's one random generator. Every random choice draws r in [0, 1) through
// next(), exactly as the exercises describe their draws; below(n) is floor(r * n).
// Our own generator (not the standard library's distributions) so that draws are the
// same on every machine and tests can script them.

#include <QtGlobal>

#include <cstdint>

namespace dorvel {

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0; // 0 <= r < 1
    virtual void seed(std::uint64_t seed) = 0;
    // floor(next() * n), kept within 0 <= result < n; 0 when n <= 0. Draws once
    // when n >= 1, never when n <= 0.
    int below(int n);
};

// splitmix64 seeding a xoshiro256** state; 53 random bits per draw:
// next() = (x >> 11) * 2^-53. The same seed gives the same draws everywhere.
class SystemRandom final : public Random {
public:
    explicit SystemRandom(std::uint64_t seed = 0x9E3779B97F4A7C15ULL);
    double next() override;
    void seed(std::uint64_t seed) override;

private:
    std::uint64_t s_[4] = {};
};

// A seed from a sub-second clock source (steady-clock nanoseconds mixed with the wall
// clock), for "seeded from the clock": two seedings a moment apart differ.
std::uint64_t clock_seed();

} // namespace dorvel
