#pragma once

// Checks of a plotted time response on its own samples: every sample inside
// the frame and equal to the closed form at its time, the grid in round
// cells with zero on a grid line, five or more time constants in the columns
// a panel shows, and the curve read at t = tau within 1 % of the closed form.

#include "drawing/scaled_axes.h"
#include "experiments/time_constant_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace sampled_curve_checks {

// step is one of the mantissas times a power of ten.
inline bool HasMantissa(double step, std::initializer_list<double> mantissas)
{
    if (!(step > 0) || !std::isfinite(step))
        return false;
    double const decade = std::pow(10.0, std::floor(std::log10(step) + 1e-12));
    for (double const m : mantissas)
        if (std::fabs(step / decade - m) < 1e-9 * m)
            return true;
    return false;
}

inline constexpr int kShownSamples = kFittedColumns - 1; // columns a panel shows, times kPlotGridStep below
inline constexpr int kFrameBottom = 15;
inline constexpr int kFrameTop = kFrameBottom + kFittedRows * kPlotGridStep;

// The SI values the curve's samples stand for.
inline std::vector<double> SiSamples(PlottedCurve const& curve)
{
    std::vector<double> values;
    for (auto const& value : curve.values)
        values.push_back(value ? curve.scale->ValueOf(*value) : NAN);
    return values;
}

// The value axis of any fitted curve: every sample drawn, inside the frame,
// equal to `exact` at its abscissa, in round cells with zero on a grid line.
inline void ExpectWholeCurveInsideRoundAxes(PlottedCurve const& curve, std::function<double(double)> const& exact)
{
    ASSERT_NE(curve.UsableScale(), nullptr);
    auto const& scale = *curve.scale;
    EXPECT_TRUE(HasMantissa(scale.siPerUnit * kPlotGridStep, { 1, 2, 5, 10 })) << scale.siPerUnit;
    double const zeroCells = (scale.zeroLine - kFrameBottom) / kPlotGridStep;
    EXPECT_NEAR(zeroCells, std::round(zeroCells), 1e-9);
    double const cell = scale.siPerUnit * kPlotGridStep;
    for (int n = 0; n <= kLastSample; ++n) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        ASSERT_TRUE(curve.values[std::size_t(n)].has_value());
        double const panel = *curve.values[std::size_t(n)];
        EXPECT_GE(panel, kFrameBottom);
        EXPECT_LE(panel, kFrameTop);
        EXPECT_NEAR(scale.ValueOf(panel), exact(scale.AbscissaAt(n)), 1e-9 * cell);
    }
}

// A response of time constant tau from t = 0.
inline void ExpectTimeResponse(PlottedCurve const& curve, std::function<double(double)> const& exact, double tau)
{
    ExpectWholeCurveInsideRoundAxes(curve, exact);
    if (!curve.UsableScale())
        return;
    auto const& scale = *curve.scale;
    EXPECT_EQ(scale.abscissa, CurveScale::Abscissa::Time);
    EXPECT_EQ(scale.AbscissaAt(0), 0.0);
    EXPECT_TRUE(HasMantissa(scale.perSample * kPlotGridStep, { 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10 }));
    double const shown = kShownSamples * kPlotGridStep * scale.perSample;
    EXPECT_GE(shown, 5 * tau * (1 - 1e-12));
    EXPECT_LT(shown, 7 * tau);
    auto const samples = SiSamples(curve);
    double const atTau = SampleAtTime(samples, scale.perSample, tau);
    double const expected = exact(tau);
    EXPECT_NEAR(atTau, expected, 0.01 * std::fabs(expected) + 1e-300);
}

}
