/*
 * Computes the series RLC loop's quantities: impedance magnitude from the net reactance, the
 * resonance pair (omega0, Q), the r.m.s. current, the half-power band, and the span and scale a
 * resonance curve is drawn with. ResonanceWindowSpan builds on ComputeResonance and
 * HalfPowerFrequencies. ResonanceCurveScale takes its maximum from ComputeSeriesCurrent at the
 * omega0 it is given.
 */
#include "experiments/resonance/resonance_physics.h"
#include "core/text_marks.h"

#include <algorithm>
#include <cmath>

double SeriesImpedance(double R, double L, double C, double omega)
{
    // At the dialog defaults (L = 0.1, C = 1e-7, omega = 10000) X = 1000 − 1000 = 0, so the result
    // is R.
    const double X = L * omega - 1 / (C * omega);
    return std::sqrt(R * R + X * X);
}

Refusal CheckResonance(double R, double L, double C)
{
    return FirstRefusal({ MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R"), R }),
        MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电感L"), L }, { QT_TRANSLATE_NOOP("Physics", "电容C"), C } }) });
}

Refusal CheckResonanceCurve(double R, double L, double C)
{
    if (auto refusal = CheckResonance(R, L, C))
        return refusal;
    if (R == 0)
        return QT_TRANSLATE_NOOP("Physics", "电阻R为零时是理想的LC回路：它在ω0处谐振，品质因数和电流最大值都是无穷大，以电流最大值为刻度的谐振曲线无法画出。请给R一个正值。");
    return std::nullopt;
}

Resonance ComputeResonance(double R, double L, double C)
{
    // Defaults: 1/sqrt(1e-8) = 10000 rad/s and sqrt(1e6)/5 = 200; R = 0 makes Q infinite.
    return { 1 / std::sqrt(C * L), std::sqrt(L / C) / R };
}

double ComputeSeriesCurrent(double R, double L, double C, double Us, double omega)
{
    return Us / SeriesImpedance(R, L, C, omega);
}

CurveScale ResonanceCurveScale(double R, double L, double C, double omega0, double Us)
{
    double const maximum = ComputeSeriesCurrent(R, L, C, Us, omega0);
    CurveScale scale;
    scale.abscissa = CurveScale::Abscissa::AngularFrequency;
    scale.perSample = omega0 / 50;
    scale.omega0 = omega0;
    scale.symbol = "I";
    scale.unit = "A";
    scale.name = QT_TRANSLATE_NOOP("Physics", "回路电流");
    scale.zeroLine = 15;
    // Imax spans 200 units: 1 A gives 5 mA per unit.
    scale.siPerUnit = maximum / 200;
    scale.reference = CurveScale::Reference { "Imax", maximum };
    // Equals omega0 / Q: 5 / 0.1 = 50 = 10000 / 200.
    scale.bandwidth = R / L;
    return scale;
}

double HalfPowerBandwidth(double omega0, double Q)
{
    return omega0 / Q;
}

// The lower one as omega0 / (sqrt(1 + 1/(4Q²)) + 1/(2Q)), the same value
// without the cancellation of the difference at a small Q.
HalfPowerPoints HalfPowerFrequencies(double omega0, double Q)
{
    // Q = 200 gives half = 0.0025, so the band is about 9975 to 10025 rad/s, 50 wide.
    double const half = 1 / (2 * Q);
    double const root = std::sqrt(1 + half * half);
    return { omega0 / (root + half), omega0 * (root + half) };
}

FrequencySpan ResonanceWindowSpan(double R, double L, double C, double omega0)
{
    auto const loop = ComputeResonance(R, L, C);
    auto const band = HalfPowerFrequencies(loop.omega0, loop.Q);
    double const width = band.upper - band.lower;
    FrequencySpan span { std::max(0.0, band.lower - width), band.upper + width };
    // Also catches NaN; the lossless loop (Q infinite, half 0) lands here with a zero-width band.
    if (!(span.high > span.low))
        span = { 0, 2 * loop.omega0 };
    if (std::isfinite(omega0) && omega0 > 0) {
        span.low = std::min(span.low, omega0);
        span.high = std::max(span.high, omega0);
    }
    return span;
}

double ResonanceCurrent(double R, double Us)
{
    return Us / R;
}
