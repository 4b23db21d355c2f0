/*
 * Measures how far a first-order response has gone at one time constant, against 1 - 1/e of the
 * step for a rise or 1/e of the start left for a decay. SampleAtTime gives the response at tau
 * from evenly spaced samples by linear interpolation.
 */
#include "experiments/time_constant_check.h"

#include <cmath>

TimeConstantCheck CheckTimeConstant(double initial, double final, double valueAtTau)
{
    TimeConstantCheck check;
    check.decay = std::fabs(final) < std::fabs(initial);
    double const step = final - initial;
    double const covered = (valueAtTau - initial) / step;
    check.share = check.decay ? 1 - covered : covered;
    check.expectedShare = check.decay ? std::exp(-1.0) : 1 - std::exp(-1.0);
    if (step == 0 || !std::isfinite(step))
        check.share = NAN;
    return check;
}

double SampleAtTime(std::span<double const> samples, double perSample, double t)
{
    int const count = int(samples.size());
    double const position = t / perSample;
    // Negated so that a NaN position is refused too; e.g. with 3 samples, position 2.5 lies past
    // the last sample at 2 and gives NaN.
    if (!(position >= 0) || count < 1 || position > count - 1)
        return NAN;
    int const before = static_cast<int>(std::floor(position));
    if (before >= count - 1)
        return samples.back();
    double const fraction = position - before;
    return samples[std::size_t(before)] + fraction * (samples[std::size_t(before) + 1] - samples[std::size_t(before)]);
}
