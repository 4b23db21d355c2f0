#include "experiments/resonance/resonance_physics.h"
#include "experiments/sampled_curves.h"
#include "sampled_curve_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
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

namespace {

// Loops from a Q of 0.1 to 2000, with the field's omega0 up to date, stale
// (L changed since "则有"), or not a number a student typed.
struct CurveCase {
    char const* name;
    double R, L, C, Us, omega0;
};

void PrintTo(CurveCase const& c, std::ostream* out) { *out << c.name; }

CurveCase const kCurves[] = {
    { "Defaults", 5, 0.1, 1e-7, 5, 10000 },
    { "LowQ", 50, 0.02, 2e-6, 10, 5000 },
    { "VeryLowQ", 1e4, 0.1, 1e-7, 5, 10000 },
    { "VeryHighQ", 0.5, 1, 1e-7, 1, 1 / std::sqrt(1e-7) },
    { "StaleOmega0Above", 5, 0.4, 1e-7, 5, 10000 },
    { "StaleOmega0Below", 5, 0.1, 1e-7, 5, 2000 },
    { "NegativeSource", 5, 0.1, 1e-7, -5, 10000 },
    { "ZeroSource", 5, 0.1, 1e-7, 0, 10000 },
};

Loop LoopOf(CurveCase const& c) { return { c.name, c.R, c.L, c.C, c.Us, 0, 0 }; }

class ResonancePlot : public testing::TestWithParam<CurveCase> { };

}

// The plotted samples are the loop current at their angular frequency, inside
// the frame in round cells; the window holds the half-power band (where the
// current is Imax / sqrt(2)) and the field's omega0.
TEST_P(ResonancePlot, HoldsTheResonanceItsHalfPowerBandAndOmega0)
{
    auto const& c = GetParam();
    auto const curve = SampledResonanceCurve(c.R, c.L, c.C, c.omega0, c.Us);
    sampled_curve_checks::ExpectWholeCurveInsideRoundAxes(
        curve, [&](double omega) { return ComplexLoopCurrent(LoopOf(c), omega); });
    ASSERT_NE(curve.UsableScale(), nullptr);
    auto const& scale = *curve.scale;
    EXPECT_TRUE(sampled_curve_checks::HasMantissa(scale.perSample * kPlotGridStep, { 1, 2, 5, 10 }));
    double const start = scale.AbscissaAt(0);
    double const end = scale.AbscissaAt(sampled_curve_checks::kShownSamples * kPlotGridStep);
    double const resonance = 1 / std::sqrt(c.L * c.C);
    double const halfPower = std::fabs(ComplexLoopCurrent(LoopOf(c), resonance)) / std::sqrt(2.0);
    // The band's edges from the textbook: where |X| = R.
    double const lower = (-c.R + std::sqrt(c.R * c.R + 4 * c.L / c.C)) / (2 * c.L);
    double const upper = (c.R + std::sqrt(c.R * c.R + 4 * c.L / c.C)) / (2 * c.L);
    EXPECT_NEAR(std::fabs(ComplexLoopCurrent(LoopOf(c), upper)), halfPower, 1e-9 * halfPower + 1e-300);
    EXPECT_LE(start, lower);
    EXPECT_GE(end, upper);
    EXPECT_LE(start, c.omega0);
    EXPECT_GE(end, c.omega0);
    EXPECT_GE(start, 0);
    // With omega0 up to date the band is not a sliver of the window.
    if (std::fabs(c.omega0 - resonance) <= 1e-9 * resonance) {
        EXPECT_GE((upper - lower) / (end - start), 1.0 / 15);
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, ResonancePlot, testing::ValuesIn(kCurves),
    [](testing::TestParamInfo<CurveCase> const& info) { return std::string(info.param.name); });

// The readout measures against the omega0 the field shows, stale or not.
TEST(ResonancePlot, KeepsTheFieldsOmega0AndImax)
{
    auto const curve = SampledResonanceCurve(5, 0.4, 1e-7, 10000, 5);
    ASSERT_NE(curve.UsableScale(), nullptr);
    EXPECT_EQ(curve.scale->omega0, 10000);
    ASSERT_TRUE(curve.scale->reference);
    EXPECT_NEAR(curve.scale->reference->value, ComplexLoopCurrent({ "", 5, 0.4, 1e-7, 5, 0, 0 }, 10000), 1e-15);
}
