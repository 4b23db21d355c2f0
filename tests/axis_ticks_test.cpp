#include "drawing/axis_ticks.h"

#include <gtest/gtest.h>

#include <cmath>

// Steps are compared to 1e-12 relative: each is a product of a mantissa and
// a power of ten, computed in floating point.
struct StepCase {
    double span;
    int maxSteps;
    double step;
};

class RoundTickStepTest : public ::testing::TestWithParam<StepCase> { };

TEST_P(RoundTickStepTest, IsTheSmallestOneTwoFiveStepThatFits)
{
    auto const c = GetParam();
    EXPECT_NEAR(RoundTickStep(c.span, c.maxSteps), c.step, c.step * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Spans, RoundTickStepTest,
    ::testing::Values(StepCase { 10, 5, 2 }, StepCase { 10, 10, 1 }, StepCase { 7, 7, 1 }, StepCase { 0.3, 3, 0.1 },
        StepCase { 0.011, 4, 0.005 }, StepCase { 11.67e-3, 7, 2e-3 }, StepCase { 350e3, 7, 50e3 },
        StepCase { 1.2e-6, 4, 0.5e-6 }, StepCase { 9.9, 1, 10 }, StepCase { 4e9, 4, 1e9 }));

TEST(RoundTickStep, RefusesWhatIsNoSpan)
{
    EXPECT_EQ(RoundTickStep(0, 5), 0);
    EXPECT_EQ(RoundTickStep(-1, 5), 0);
    EXPECT_EQ(RoundTickStep(NAN, 5), 0);
    EXPECT_EQ(RoundTickStep(INFINITY, 5), 0);
    EXPECT_EQ(RoundTickStep(1, 0), 0);
}

// The report frames a curve by its first and last tick: the ticks reach past
// both ends of the values, on round multiples, within the steps allowed.
struct CoveringCase {
    double low, high;
    int maxSteps;
    double step, first, last;
};

class CoveringTicksTest : public ::testing::TestWithParam<CoveringCase> { };

TEST_P(CoveringTicksTest, ReachPastBothEndsOnRoundMultiples)
{
    auto const c = GetParam();
    auto const ticks = CoveringTicks(c.low, c.high, c.maxSteps);
    ASSERT_FALSE(ticks.values.empty());
    EXPECT_NEAR(ticks.step, c.step, c.step * 1e-12);
    EXPECT_NEAR(ticks.values.front(), c.first, c.step * 1e-9);
    EXPECT_NEAR(ticks.values.back(), c.last, c.step * 1e-9);
    EXPECT_LE(ticks.values.size(), std::size_t(c.maxSteps) + 1);
}

INSTANTIATE_TEST_SUITE_P(Ranges, CoveringTicksTest,
    ::testing::Values(CoveringCase { 0, 334.0 / 30000, 6, 2e-3, 0, 12e-3 }, // a first-order time axis
        CoveringCase { -0.08571, 0, 5, 0.02, -0.1, 0 },                    // -85.71 mA to 0
        CoveringCase { 0, 66800, 7, 10000, 0, 70000 },                     // the resonance curve's omega
        CoveringCase { 0.9, 1.1, 5, 0.05, 0.9, 1.1 },
        // 0 to 9.5 in 4 steps of 2 ends at 10 > 8: the step grows to 5.
        CoveringCase { 0.5, 9.5, 4, 5, 0, 10 }));

TEST(CoveringTicks, ConstantOrBrokenRanges)
{
    EXPECT_GE(CoveringTicks(2, 2, 4).values.size(), 2u);
    EXPECT_GE(CoveringTicks(0, 0, 4).values.size(), 2u);
    EXPECT_TRUE(CoveringTicks(NAN, 1, 4).values.empty());
    EXPECT_TRUE(CoveringTicks(-INFINITY, 1, 4).values.empty());
}

TEST(RoundRangeFor, HoldsTheRangeInWholeRoundCells)
{
    struct Case {
        double low, high;
        int cells;
    };
    for (auto const c : { Case { 0, 11.67e-3, 7 }, Case { -0.7, 0.9, 4 }, Case { -3e-6, 1e-6, 4 },
             Case { 0, 10, 4 }, Case { 2, 2, 4 }, Case { -1e3, -999, 4 } }) {
        auto const r = RoundRangeFor(c.low, c.high, c.cells);
        SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high);
        ASSERT_GT(r.step, 0);
        EXPECT_LE(r.low, c.low);
        EXPECT_GE(r.high, c.high);
        EXPECT_NEAR(r.high - r.low, r.step * c.cells, r.step * 1e-9);
        double const mantissa = r.step / std::pow(10.0, std::floor(std::log10(r.step) + 1e-12));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
            << r.step;
        // Zero falls on a grid line whenever the range holds it.
        if (r.low <= 0 && r.high >= 0) {
            EXPECT_NEAR(std::remainder(r.low, r.step), 0, r.step * 1e-9);
        }
    }
    // A range from zero keeps zero as its lower end.
    EXPECT_EQ(RoundRangeFor(0, 11.67e-3, 7).low, 0);
}

TEST(FormatTicks, OnePrefixForTheAxisAndTheDigitsTheStepNeeds)
{
    auto const ms = FormatTicks(CoveringTicks(0, 6e-3, 3), "s");
    EXPECT_EQ(ms.unit, "ms");
    EXPECT_EQ(ms.labels, (std::vector<std::string> { "0", "2", "4", "6" }));

    auto const half = FormatTicks(CoveringTicks(-1e-6, 1e-6, 4), "A");
    EXPECT_EQ(half.unit, "µA");
    EXPECT_EQ(half.labels, (std::vector<std::string> { "−1.0", "−0.5", "0", "0.5", "1.0" }));

    auto const plain = FormatTicks(CoveringTicks(0, 2000, 4), "rad/s");
    EXPECT_EQ(plain.unit, "krad/s");
    EXPECT_EQ(plain.labels, (std::vector<std::string> { "0", "0.5", "1.0", "1.5", "2.0" }));
}
