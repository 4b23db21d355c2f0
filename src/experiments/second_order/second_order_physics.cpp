#include "experiments/second_order/second_order_physics.h"
#include "core/text_marks.h"

#include "core/number_text.h"
#include "experiments/circuit_checks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

using Kind = SecondOrderCircuitKind;

bool IsSeries(Kind kind) { return kind != Kind::ParallelStep; }

double Alpha(SecondOrderCircuit const& c)
{
    switch (c.kind) {
    case Kind::SeriesDischarge:
    case Kind::SeriesStep:
        return c.R / (2 * c.L);
    case Kind::ParallelStep:
        return c.G / (2 * c.C);
    case Kind::LosslessDischarge:
        break;
    }
    return 0;
}

// Five decay times, at most three periods of an oscillation (see the header).
constexpr double kTimeConstants = 5;
constexpr double kMostPeriods = 3;

}

char const* DampingName(Damping damping)
{
    switch (damping) {
    case Damping::Overdamped:
        return QT_TRANSLATE_NOOP("Resources", "过阻尼");
    case Damping::Critical:
        return QT_TRANSLATE_NOOP("Resources", "临界阻尼");
    case Damping::Underdamped:
        return QT_TRANSLATE_NOOP("Resources", "欠阻尼");
    case Damping::Undamped:
        break;
    }
    return QT_TRANSLATE_NOOP("Resources", "无阻尼等幅振荡");
}

NaturalFrequencies ComputeNaturalFrequencies(SecondOrderCircuit const& c)
{
    NaturalFrequencies n;
    n.alpha = Alpha(c);
    n.omega0 = 1 / std::sqrt(c.L * c.C);
    // Series loop: α = R/(2L) equals ω0 = 1/sqrt(LC) at R = 2·sqrt(L/C).
    // Parallel: α = G/(2C) equals ω0 at G = 2·sqrt(C/L).
    n.critical = IsSeries(c.kind) ? 2 * std::sqrt(c.L / c.C) : 2 * std::sqrt(c.C / c.L);
    double const loss = c.kind == Kind::ParallelStep ? c.G : c.kind == Kind::LosslessDischarge ? 0.0 : c.R;
    if (loss == 0)
        n.damping = Damping::Undamped;
    else if (ShowSameNumber(loss, n.critical))
        n.damping = Damping::Critical;
    else if (loss > n.critical)
        n.damping = Damping::Overdamped;
    else
        n.damping = Damping::Underdamped;

    // (α − ω0)(α + ω0) rather than α² − ω0²: near the critical point the
    // product keeps the digits the difference of squares would cancel.
    double const beta2 = (n.alpha - n.omega0) * (n.alpha + n.omega0);
    switch (n.damping) {
    case Damping::Overdamped: {
        double const beta = std::sqrt(std::max(beta2, 0.0));
        // s1 = −α + β loses its digits when β is close to α; its product
        // with s2 = −(α + β) is ω0², which gives it exactly.
        n.s2 = -(n.alpha + beta);
        n.s1 = -n.omega0 * n.omega0 / (n.alpha + beta);
        break;
    }
    case Damping::Critical:
        // One double root: α and ω0 agree to the digits the fields show.
        n.s1 = -n.alpha;
        n.s2 = -n.alpha;
        break;
    case Damping::Underdamped:
    case Damping::Undamped:
        n.omegaD = std::sqrt(std::max(-beta2, 0.0));
        break;
    }
    return n;
}

std::optional<double> SuccessivePeakRatio(NaturalFrequencies const& natural)
{
    if (!natural.omegaD || !(*natural.omegaD > 0))
        return std::nullopt;
    return std::exp(-natural.alpha * 2 * std::numbers::pi / *natural.omegaD);
}

std::optional<SampledPeaks> FirstTwoPeaks(std::vector<double> const& samples)
{
    std::vector<std::pair<double, double>> peaks;
    for (std::size_t n = 1; n + 1 < samples.size() && peaks.size() < 2; ++n) {
        double const before = samples[n - 1], at = samples[n], after = samples[n + 1];
        if (!(at > 0 && at > before && at >= after))
            continue;
        // The vertex of the parabola through the three samples.
        double const curvature = before - 2 * at + after;
        double const shift = curvature < 0 ? 0.5 * (before - after) / curvature : 0.0;
        peaks.emplace_back(double(n) + shift, at - 0.25 * (before - after) * shift);
    }
    if (peaks.size() < 2)
        return std::nullopt;
    return SampledPeaks { peaks[0].first, peaks[0].second, peaks[1].first, peaks[1].second };
}

std::optional<std::string> CheckCircuit(SecondOrderCircuit const& c)
{
    bool const series = IsSeries(c.kind);
    bool const usesLoss = c.kind != Kind::LosslessDischarge;
    double const loss = usesLoss ? (series ? c.R : c.G) : 0.0;
    return FirstRefusal({
        MustBeFinite({ c.L, c.C, c.source, loss }),
        MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电感L"), c.L }, { QT_TRANSLATE_NOOP("Physics", "电容C"), c.C } }),
        MustNotBeNegative({ series ? QT_TRANSLATE_NOOP("Physics", "电阻R") : QT_TRANSLATE_NOOP("Physics", "电导G"), loss }),
    });
}

// The modes. With β² = α² − ω0² = x/t², expand cosh and sinh in powers of
// x = β²t², which holds for either sign of β²:
//   cosh(βt)      = Σ x^k / (2k)!
//   sinh(βt)/β    = t · Σ x^k / (2k+1)!
// For |x| < 0.09 nine terms leave an error below 1e-22, so near the critical
// point (β² → 0, either side) all three kinds of response are this one
// series and agree to the last digit. Further out the closed forms are
// exact: for β² < 0, cos(ωd·t) and sin(ωd·t)/ωd; for β² > 0 the two real
// modes e^(−(α−β)t) and e^(−(α+β)t) separately, since e^(−αt)·cosh(βt)
// would multiply an underflow by an overflow when αt is large:
//   e^(−αt)·cosh(βt)   = e^(−(α−β)t) · (1 + e^(−2βt)) / 2
//   e^(−αt)·sinh(βt)/β = e^(−(α−β)t) · (1 − e^(−2βt)) / (2β)
// with α − β = ω0²/(α + β), free of cancellation.
DampedModes ComputeDampedModes(double alpha, double omega0, double t)
{
    double const beta2 = (alpha - omega0) * (alpha + omega0);
    double const x = beta2 * t * t;
    if (std::fabs(x) < 0.09) {
        double even = 1, odd = 1, evenTerm = 1, oddTerm = 1;
        for (int k = 1; k <= 9; ++k) {
            evenTerm *= x / ((2.0 * k - 1) * (2.0 * k));
            oddTerm *= x / ((2.0 * k) * (2.0 * k + 1));
            even += evenTerm;
            odd += oddTerm;
        }
        double const decay = std::exp(-alpha * t);
        return { decay * even, decay * odd * t };
    }
    if (beta2 > 0) {
        double const beta = std::sqrt(beta2);
        double const slow = std::exp(-(omega0 * omega0 / (alpha + beta)) * t);
        double const fast = std::exp(-2 * beta * t);
        return { slow * (1 + fast) / 2, slow * -std::expm1(-2 * beta * t) / (2 * beta) };
    }
    double const omegaD = std::sqrt(-beta2);
    double const decay = std::exp(-alpha * t);
    return { decay * std::cos(omegaD * t), decay * std::sin(omegaD * t) / omegaD };
}

// The responses, from the modes E = e^(−αt)·cosh(βt) and S = e^(−αt)·sinh(βt)/β.
// Both start at E(0) = 1, S(0) = 0, and dE/dt = −αE + β²S, dS/dt = E − αS, so
//   d/dt (E + αS) = −ω0²·S    and    dS/dt (0) = 1.
//
// Series discharge (143; 146 is the same loop with R = 0): the arrow of i
// runs from the inductor into the capacitor's minus plate, so i = −C·du_C/dt;
// around the loop u_C = R·i + L·di/dt, that is LC·u'' + RC·u' + u = 0 with
// u(0) = Us, u'(0) = 0 (no current through L at the switching):
//   u_C = Us·(E + αS),   i = −C·u_C' = C·Us·ω0²·S = (Us/L)·S.
//
// Series step (145): the arrow of i enters the capacitor's plus plate,
// i = C·du_C/dt, and Us = R·i + L·di/dt + u_C from rest:
//   u_C = Us·(1 − E − αS),   i = (Us/L)·S.
//
// Parallel step (144): the source's current divides into G, C and L at the
// top node, i_S = G·u + C·du/dt + i_L with u = L·di_L/dt, from rest:
//   i_L = i_S·(1 − E − αS),  u_C = L·di_L/dt = L·i_S·ω0²·S = (i_S/C)·S.
SecondOrderState ResponseAt(SecondOrderCircuit const& c, double t)
{
    double const alpha = Alpha(c);
    double const omega0 = 1 / std::sqrt(c.L * c.C);
    auto const modes = ComputeDampedModes(alpha, omega0, t);
    switch (c.kind) {
    case Kind::SeriesDischarge:
    case Kind::LosslessDischarge:
        return { c.source * (modes.even + alpha * modes.odd), c.source / c.L * modes.odd };
    case Kind::SeriesStep:
        return { c.source * (1 - modes.even - alpha * modes.odd), c.source / c.L * modes.odd };
    case Kind::ParallelStep:
        break;
    }
    return { c.source / c.C * modes.odd, c.source * (1 - modes.even - alpha * modes.odd) };
}

// The slowest mode of a response that does not oscillate decays as e^(s1·t),
// time constant −1/s1 = (α + β)/ω0², which tends to 1/α at the critical
// point from either side; an oscillation's envelope decays with 1/α too.
double ResponseWindow(SecondOrderCircuit const& c)
{
    auto const n = ComputeNaturalFrequencies(c);
    if (n.s1)
        return kTimeConstants * (-1 / *n.s1);
    double const periods = kMostPeriods * 2 * std::numbers::pi / *n.omegaD;
    return n.alpha > 0 ? std::min(kTimeConstants / n.alpha, periods) : periods;
}
