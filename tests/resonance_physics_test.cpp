#include "experiments/resonance/resonance_physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

// Two loops: the lab's defaults and a low-Q loop whose resonance (5000 rad/s,
// Q = 2) is worked out by hand.
struct Loop {
    const char* name;
    double R, L, C, Us;
    double omega0, Q;
};

static const Loop kLoops[] = {
    { "defaults", 5, 0.1, 1e-7, 5, 10000, 200 },
    { "low Q", 50, 0.02, 2e-6, 10, 5000, 2 },
};

// The currents are quotients of a few roundings each; 1e-12 relative is far
// above that and far below any slip in the formula.
static constexpr double kRelative = 1e-12;

static int PlottedY(double value)
{
    return static_cast<int>(std::trunc(value));
}

// The loop current as a phasor computation, independent of SeriesImpedance.
static double ComplexLoopCurrent(const Loop& loop, double omega)
{
    const std::complex<double> j(0, 1);
    const std::complex<double> Z = loop.R + j * omega * loop.L + 1.0 / (j * omega * loop.C);
    return loop.Us / std::abs(Z);
}

TEST(Resonance, AngularFrequencyAndQualityFactor)
{
    for (const Loop& loop : kLoops) {
        SCOPED_TRACE(loop.name);
        const Resonance r = ComputeResonance(loop.R, loop.L, loop.C);
        EXPECT_NEAR(r.omega0, loop.omega0, loop.omega0 * kRelative);
        EXPECT_NEAR(r.Q, loop.Q, loop.Q * kRelative);
    }
}

TEST(SeriesCurrent, AtResonanceOnlyTheResistorLimitsIt)
{
    for (const Loop& loop : kLoops) {
        SCOPED_TRACE(loop.name);
        const double omega0 = ComputeResonance(loop.R, loop.L, loop.C).omega0;
        const double expected = loop.Us / loop.R;
        EXPECT_NEAR(ComputeSeriesCurrent(loop.R, loop.L, loop.C, loop.Us, omega0), expected,
                    expected * kRelative);
    }
}

TEST(SeriesCurrent, IsZeroAtZeroAngularFrequency)
{
    // The capacitor blocks direct current.
    for (const Loop& loop : kLoops) {
        SCOPED_TRACE(loop.name);
        EXPECT_EQ(ComputeSeriesCurrent(loop.R, loop.L, loop.C, loop.Us, 0), 0.0);
    }
}

TEST(SeriesCurrent, IsTheSameAtOmegaAndAtOmega0SquaredOverOmega)
{
    // The reactance at omega0^2 / omega is the negative of that at omega.
    const double omegas[] = { 100, 1000, 2500, 4000, 9000, 12345 };
    for (const Loop& loop : kLoops) {
        const double omega0 = ComputeResonance(loop.R, loop.L, loop.C).omega0;
        for (double omega : omegas) {
            SCOPED_TRACE(testing::Message() << loop.name << ", omega = " << omega);
            const double below = ComputeSeriesCurrent(loop.R, loop.L, loop.C, loop.Us, omega);
            const double above =
                ComputeSeriesCurrent(loop.R, loop.L, loop.C, loop.Us, omega0 * omega0 / omega);
            EXPECT_NEAR(below, above, below * kRelative);
            EXPECT_LT(below, loop.Us / loop.R);
        }
    }
}

TEST(SeriesCurrent, AgreesWithPhasorComputationOfTheLoop)
{
    const double omegas[] = { 1, 100, 1000, 4999, 5000, 9999, 10000, 20000, 1e5, 1e7 };
    for (const Loop& loop : kLoops) {
        for (double omega : omegas) {
            SCOPED_TRACE(testing::Message() << loop.name << ", omega = " << omega);
            const double expected = ComplexLoopCurrent(loop, omega);
            EXPECT_NEAR(ComputeSeriesCurrent(loop.R, loop.L, loop.C, loop.Us, omega), expected,
                        expected * kRelative);
        }
    }
}

// With the defaults the curve is a narrow peak: x = 65 stands for omega0, and
// 200 units above the bottom edge for the current there.
TEST(ResonanceCurve, DefaultsPeakOnTheGridLineOfOmega0)
{
    const Loop& loop = kLoops[0];
    int peakX = 0;
    int peakY = 0;
    for (int n = 1; n <= 334; ++n) {
        const int y = PlottedY(ResonanceCurvePoint(loop.R, loop.L, loop.C, loop.omega0, n));
        EXPECT_GE(y, 15) << "n = " << n;
        if (y > peakY) {
            peakY = y;
            peakX = 15 + n;
        }
    }
    EXPECT_EQ(peakX, 65);
    EXPECT_EQ(peakY, 215);
}

TEST(ResonanceCurve, HeightIsTheCurrentRelativeToItsValueAtOmega0)
{
    // Sample n stands for the whole angular frequency trunc(n * omega0 / 50).
    for (const Loop& loop : kLoops) {
        for (int n : { 1, 7, 25, 49, 50, 51, 100, 333, 334 }) {
            SCOPED_TRACE(testing::Message() << loop.name << ", n = " << n);
            const double w = std::floor(n * loop.omega0 / 50);
            const double expected =
                15 + 200 * ComplexLoopCurrent(loop, w) / ComplexLoopCurrent(loop, loop.omega0);
            EXPECT_NEAR(ResonanceCurvePoint(loop.R, loop.L, loop.C, loop.omega0, n), expected,
                        expected * kRelative);
        }
    }
}

TEST(ResonanceCurve, SamplesWholeAngularFrequenciesSoASmallOmega0RisesInSteps)
{
    // With omega0 = 20 sample n stands for trunc(0.4 n) rad/s: samples 1 and 2
    // are direct current, where the capacitor blocks, and 3 and 4 share 1 rad/s.
    const Loop& loop = kLoops[0];
    const double omega0 = 20;
    EXPECT_EQ(ResonanceCurvePoint(loop.R, loop.L, loop.C, omega0, 1), 15.0);
    EXPECT_EQ(ResonanceCurvePoint(loop.R, loop.L, loop.C, omega0, 2), 15.0);
    const double third = ResonanceCurvePoint(loop.R, loop.L, loop.C, omega0, 3);
    EXPECT_GT(third, 15.0);
    EXPECT_EQ(ResonanceCurvePoint(loop.R, loop.L, loop.C, omega0, 4), third);
    EXPECT_GT(ResonanceCurvePoint(loop.R, loop.L, loop.C, omega0, 5), third);
}

TEST(ResonanceCurve, StaleOmega0MovesThePeakOffItsGridLine)
{
    // L raised to 0.4 moves the true resonance to 5000 rad/s, but the plot still
    // scales by the 10000 that the field shows: the peak lands on x = 40 and
    // rises far above the frame, while x = 65 keeps the height of the top edge
    // (its y may round down to 214 through the quotient of two equal impedances).
    const Loop& loop = kLoops[0];
    const double L = 0.4;
    const double staleOmega0 = 10000;
    int peakX = 0;
    double peakValue = 0;
    for (int n = 1; n <= 334; ++n) {
        const double value = ResonanceCurvePoint(loop.R, L, loop.C, staleOmega0, n);
        if (value > peakValue) {
            peakValue = value;
            peakX = 15 + n;
        }
    }
    EXPECT_EQ(peakX, 40);
    EXPECT_GT(peakValue, 215);
    EXPECT_NEAR(ResonanceCurvePoint(loop.R, L, loop.C, staleOmega0, 50), 215, 215 * kRelative);
}
