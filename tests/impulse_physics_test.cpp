#include "experiments/impulse/impulse_physics.h"

#include <gtest/gtest.h>

#include <cmath>

static int PlottedY(double value)
{
    return static_cast<int>(std::trunc(value));
}

TEST(ImpulseTimeScale, IsTheTimeConstantInSamplesOfOneThirtyThousandthSecond)
{
    EXPECT_DOUBLE_EQ(ImpulseTimeScale(1000, 1), 30);    // tau = 1 ms
    EXPECT_DOUBLE_EQ(ImpulseTimeScale(300, 1), 100);    // tau = 3.33 ms
    EXPECT_DOUBLE_EQ(ImpulseTimeScale(1000, 0.01), 0.3); // tau = 10 us
}

// Plotted points (x, y) of both curves, sample n at x = 15 + n.
struct ImpulsePoint {
    double R, L;
    int x, current, voltage;
};

class ImpulsePlot : public testing::TestWithParam<ImpulsePoint> { };

TEST_P(ImpulsePlot, DrawsThePointOfBothCurves)
{
    const ImpulsePoint& p = GetParam();
    const double T = ImpulseTimeScale(p.R, p.L);
    EXPECT_EQ(PlottedY(ImpulseCurrentCurve(T, p.x - 15)), p.current);
    EXPECT_EQ(PlottedY(InductorVoltageCurve(T, p.x - 15)), p.voltage);
}

INSTANTIATE_TEST_SUITE_P(Points, ImpulsePlot,
                         testing::Values(
                             // tau = 1 ms: a grid column of 50 samples is 5/3 tau.
                             ImpulsePoint { 1000, 1, 15, 215, -221 },
                             ImpulsePoint { 1000, 1, 16, 208, -214 },
                             ImpulsePoint { 1000, 1, 17, 202, -208 },
                             ImpulsePoint { 1000, 1, 65, 52, -58 },
                             ImpulsePoint { 1000, 1, 174, 15, -21 },
                             ImpulsePoint { 1000, 1, 349, 15, -21 },
                             // tau = 3.33 ms: the curves have not settled by the end.
                             ImpulsePoint { 300, 1, 349, 22, -28 },
                             // tau = 10 us: all but gone after the first sample.
                             ImpulsePoint { 1000, 0.01, 15, 215, -221 },
                             ImpulsePoint { 1000, 0.01, 16, 22, -28 },
                             ImpulsePoint { 1000, 0.01, 17, 15, -21 },
                             ImpulsePoint { 1000, 0.01, 349, 15, -21 }));

TEST(ImpulseCurve, OneMillisecondCurrentFirstReachesItsZeroLevelAtX174)
{
    const double T = ImpulseTimeScale(1000, 1);
    int firstX = 0;
    for (int n = 0; n <= 334 && firstX == 0; ++n)
        if (PlottedY(ImpulseCurrentCurve(T, n)) == 15)
            firstX = 15 + n;
    EXPECT_EQ(firstX, 174);
    for (int n = firstX - 15; n <= 334; ++n)
        EXPECT_EQ(PlottedY(ImpulseCurrentCurve(T, n)), 15) << "n = " << n;
}

TEST(ImpulseCurve, OnlyTheTimeConstantShapesTheCurves)
{
    const double a = ImpulseTimeScale(10, 0.1);
    const double b = ImpulseTimeScale(100, 1);
    for (int n = 0; n <= 334; ++n) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        EXPECT_EQ(PlottedY(ImpulseCurrentCurve(a, n)), PlottedY(ImpulseCurrentCurve(b, n)));
        EXPECT_EQ(PlottedY(InductorVoltageCurve(a, n)), PlottedY(InductorVoltageCurve(b, n)));
    }
}

TEST(ImpulseCurve, WithoutResistanceNothingDecays)
{
    // R = 0 makes the time constant infinite: both curves stay at their first height.
    for (double L : { 0.01, 1.0, 50.0 }) {
        const double T = ImpulseTimeScale(0, L);
        for (int n = 0; n <= 334; ++n) {
            SCOPED_TRACE(testing::Message() << "L = " << L << ", n = " << n);
            EXPECT_EQ(ImpulseCurrentCurve(T, n), 215.0);
            EXPECT_EQ(InductorVoltageCurve(T, n), -221.0);
        }
    }
}

TEST(ImpulseCurve, PositiveResistanceAndInductanceStayInsideTheFrame)
{
    // Truncation moves every value toward its curve's zero level, never past it.
    const struct {
        double R, L;
    } circuits[] = { { 1000, 1 }, { 300, 1 }, { 1000, 0.01 }, { 1, 100 }, { 1e6, 1e-6 }, { 5, 0.1 } };
    for (const auto& c : circuits) {
        const double T = ImpulseTimeScale(c.R, c.L);
        for (int n = 0; n <= 334; ++n) {
            SCOPED_TRACE(testing::Message() << "R = " << c.R << ", L = " << c.L << ", n = " << n);
            const double current = ImpulseCurrentCurve(T, n);
            const double voltage = InductorVoltageCurve(T, n);
            EXPECT_GE(PlottedY(current), 15);
            EXPECT_LE(PlottedY(current), 215);
            EXPECT_LE(PlottedY(current), current);
            EXPECT_LE(PlottedY(voltage), -21);
            EXPECT_GE(PlottedY(voltage), -221);
            EXPECT_GE(PlottedY(voltage), voltage);
        }
    }
}

TEST(ImpulseCurve, UndefinedTimeConstantGivesValuesThePlotMustSkip)
{
    // R = L = 0 leaves L / R undefined for every sample.
    const double undefined = ImpulseTimeScale(0, 0);
    for (int n : { 0, 1, 100, 334 }) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        EXPECT_FALSE(std::isfinite(ImpulseCurrentCurve(undefined, n)));
        EXPECT_FALSE(std::isfinite(InductorVoltageCurve(undefined, n)));
    }

    // L = 0 is a zero time constant: the first sample, 0 / 0, is undefined, and
    // every later one has already decayed to the zero level.
    const double zero = ImpulseTimeScale(1000, 0);
    EXPECT_FALSE(std::isfinite(ImpulseCurrentCurve(zero, 0)));
    EXPECT_FALSE(std::isfinite(InductorVoltageCurve(zero, 0)));
    EXPECT_EQ(ImpulseCurrentCurve(zero, 1), 15.0);
    EXPECT_EQ(InductorVoltageCurve(zero, 1), -21.0);
}
