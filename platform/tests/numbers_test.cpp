/*
 * Checks how numbers become text, how fractions become whole values and how large values are
 * fitted into 16 and 32 bit fields, and that the system clock's readings stay in range. Each test
 * stands alone and compares results with fixed figures or bounds.
 */
#include "platform/clock.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(Numbers, TextCarriesASpaceForTheSign)
{
    EXPECT_EQ(number_text(7), u" 7"_s);
    EXPECT_EQ(number_text(0), u" 0"_s);
    EXPECT_EQ(number_text(-3), u"-3"_s);
    EXPECT_EQ(number_text(1234567890123LL), u" 1234567890123"_s);
}

// The two rules part on halves and below zero: -2.5 floors to -3 but rounds to its even neighbour
// -2.
TEST(Numbers, RoundingRules)
{
    struct Case {
        double x;
        double floor;
        double half_even;
    };
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 3, 4},
        {2.4, 2, 2},
        {2.6, 2, 3},
        {-2.5, -3, -2},
        {-3.5, -4, -4},
        {-0.4, -1, -0},
        {0.5, 0, 0},
        {1.5, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(int_floor(c.x), c.floor);
        EXPECT_EQ(round_half_even(c.x), c.half_even);
    }
}

// Fractions are cut toward zero (-7.5 gives -7, where a floor would give -8), and values beyond
// the range stop at its ends.
TEST(Numbers, StoredFieldsSaturateAndTruncate)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(saturate_i16(1e9), 32767);
    EXPECT_EQ(saturate_i16(-1e9), -32768);
    EXPECT_EQ(saturate_i16(32767.9), 32767);
    EXPECT_EQ(saturate_i16(12.9), 12);
    EXPECT_EQ(saturate_i16(-12.9), -12);
    EXPECT_EQ(saturate_i16(nan), 0);
    EXPECT_EQ(saturate_i32(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(saturate_i32(-1e12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(saturate_i32(-7.5), -7);
    EXPECT_EQ(saturate_i32(nan), 0);
    EXPECT_EQ(saturate_i32(std::numeric_limits<double>::infinity()),
        std::numeric_limits<std::int32_t>::max());
}

TEST(SystemClockTest, ReadingsStayInTheirRange)
{
    const SystemClock clock;
    const double s = clock.seconds_of_day();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);
    const qint64 a = clock.monotonic_ms();
    const qint64 b = clock.monotonic_ms();
    // Two readings may fall in the same millisecond, so equal values pass.
    EXPECT_LE(a, b);
}

} // namespace
} // namespace dorvel
