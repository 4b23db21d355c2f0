/*
 * Fills kLastSample + 1 samples along a curve's abscissa and hands them with their scale to
 * FittedCurve. When there is no usable time constant or window, the values stay empty, so only the
 * frame draws.
 */
#include "experiments/sampled_curves.h"

#include "drawing/scaled_axes.h"
#include "experiments/resonance/resonance_physics.h"

#include <cmath>
#include <vector>

PlottedCurve SampledExponentialResponse(CurveScale meaning)
{
    bool const drawable = meaning.step && meaning.timeConstant && std::isfinite(*meaning.timeConstant)
        && *meaning.timeConstant > 0;
    if (!drawable)
        return FittedCurve({}, std::move(meaning));
    double const tau = *meaning.timeConstant;
    meaning.abscissa = CurveScale::Abscissa::Time;
    meaning.abscissaStart = 0;
    // The window is sized to hold at least kTimeConstantsShown time constants.
    meaning.perSample = SecondsPerSampleShowing(kTimeConstantsShown * tau);
    std::vector<double> values(std::size_t(kLastSample) + 1);
    for (int n = 0; n <= kLastSample; ++n)
        values[std::size_t(n)] = meaning.step->At(meaning.AbscissaAt(n), tau);
    return FittedCurve(values, std::move(meaning));
}

PlottedCurve SampledResonanceCurve(double R, double L, double C, double omega0, double Us)
{
    auto meaning = ResonanceCurveScale(R, L, C, omega0, Us);
    auto const span = ResonanceWindowSpan(R, L, C, omega0);
    auto const window = FittedWindowHolding(span.low, span.high);
    // Also false for NaN, as when the span's high is not a number.
    if (!(window.perSample > 0))
        return FittedCurve({}, std::move(meaning));
    // These replace the omega0 / 50 sampling step ResonanceCurveScale set.
    meaning.abscissaStart = window.start;
    meaning.perSample = window.perSample;
    std::vector<double> values(std::size_t(kLastSample) + 1);
    for (int n = 0; n <= kLastSample; ++n)
        values[std::size_t(n)] = ComputeSeriesCurrent(R, L, C, Us, meaning.AbscissaAt(n));
    return FittedCurve(values, std::move(meaning));
}
