/*
 * Draws repeatable numbers: a 64-bit seed is spread over four state words, next() advances them
 * and turns the result into a fraction, and below() scales a fraction to an index. clock_seed
 * gives a varying seed to callers that do not want repeatable draws.
 */
#include "platform/random.h"

#include <chrono>
#include <cmath>

namespace dorvel {

namespace {

std::uint64_t splitmix64(std::uint64_t& x)
{
    x += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

int Random::below(int n)
{
    if (n <= 0)
        return 0;
    const double r = next();
    // A scripted or rounded r may reach 1 (or fall outside [0, 1)); the result stays
    // a valid index all the same.
    if (!(r > 0.0))
        return 0;
    const double k = std::floor(r * n);
    // With n = 6, r = 0.5 gives 3, and a scripted r = 1 gives 6, which is cut to 5.
    if (k >= n)
        return n - 1;
    return static_cast<int>(k);
}

SystemRandom::SystemRandom(std::uint64_t seed_value)
{
    seed(seed_value);
}

void SystemRandom::seed(std::uint64_t seed_value)
{
    std::uint64_t x = seed_value;
    for (auto& word : s_)
        word = splitmix64(x);
}

double SystemRandom::next()
{
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    // Dropping 11 bits leaves 53, as many as a double holds exactly, so the largest result is 1 -
    // 2^-53, never 1.
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

std::uint64_t clock_seed()
{
    using namespace std::chrono;
    const auto steady = static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
    const auto wall = static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
    std::uint64_t x = steady ^ rotl(wall, 32);
    return splitmix64(x);
}

} // namespace dorvel
