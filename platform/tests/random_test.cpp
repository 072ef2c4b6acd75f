/*
 * Checks the random sources: turning a draw r into an index below n with a scripted source, then
 * the seeding, range and spread of SystemRandom. Each test makes its own sources, so no draws are
 * shared between tests.
 */
#include "platform/random.h"

#include "testsupport/fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace dorvel {
namespace {

TEST(RandomBelow, IsTheFloorOfRTimesNKeptInRange)
{
    struct Case {
        double r;
        int n;
        int expected;
    };
    // For 0.99 and 10 the product 9.9 gives 9. The draw just under 1 must still give n - 1, even
    // at the largest int, and one draw is spent even when n is 1.
    const Case cases[] = {
        {0.0, 10, 0},
        {0.05, 10, 0},
        {0.1, 10, 1},
        {0.5, 3, 1},
        {0.99, 10, 9},
        {std::nextafter(1.0, 0.0), 10, 9},
        {std::nextafter(1.0, 0.0), 2147483647, 2147483646},
        // Out-of-range draws from a scripted source still give an index.
        {1.0, 10, 9},
        {1.5, 10, 9},
        {-0.2, 10, 0},
        {std::numeric_limits<double>::quiet_NaN(), 10, 0},
        {0.7, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        test::ScriptedRandom random {c.r};
        EXPECT_EQ(random.below(c.n), c.expected);
        EXPECT_EQ(random.draws(), 1);
    }
}

TEST(RandomBelow, NothingToChooseFromGivesZeroWithoutADraw)
{
    test::ScriptedRandom random {0.9};
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.below(-4), 0);
    EXPECT_EQ(random.draws(), 0);
}

TEST(SystemRandomTest, TheSameSeedGivesTheSameDraws)
{
    SystemRandom a(42);
    SystemRandom b(42);
    SystemRandom c(43);
    std::vector<double> first;
    bool differs_from_other_seed = false;
    for (int i = 0; i < 100; ++i) {
        const double r = a.next();
        first.push_back(r);
        EXPECT_EQ(r, b.next());
        // The |= has no short circuit, so c draws on every turn and stays in step with a and b.
        differs_from_other_seed |= r != c.next();
    }
    EXPECT_TRUE(differs_from_other_seed);

    a.seed(42);
    for (const double r : first)
        EXPECT_EQ(a.next(), r);
}

TEST(SystemRandomTest, DrawsLieInTheUnitIntervalAndCoverIt)
{
    SystemRandom random(7);
    double sum = 0;
    std::set<int> faces;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        sum += r;
        const int face = random.below(6);
        ASSERT_GE(face, 0);
        ASSERT_LT(face, 6);
        faces.insert(face);
    }
    // The mean of 20000 even draws strays by about 0.002 as a rule, so 0.02 leaves wide room, and
    // the fixed seed repeats the same draws on each run.
    EXPECT_NEAR(sum / draws, 0.5, 0.02);
    EXPECT_EQ(faces.size(), 6U);
}

TEST(SystemRandomTest, ClockSeedsAMomentApartDiffer)
{
    EXPECT_NE(clock_seed(), clock_seed());
}

} // namespace
} // namespace dorvel
