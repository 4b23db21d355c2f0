#include "drawing/axis_ticks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

double RoundTickStep(double span, int maxSteps)
{
    if (!std::isfinite(span) || span <= 0 || maxSteps < 1)
        return 0;
    double const raw = span / maxSteps;
    double decade = std::pow(10.0, std::floor(std::log10(raw)));
    // log10 rounds: make sure decade <= raw < 10 * decade.
    if (decade > raw)
        decade /= 10;
    else if (decade * 10 <= raw)
        decade *= 10;
    for (double const mantissa : { 1.0, 2.0, 5.0, 10.0 }) {
        double const step = mantissa * decade;
        // A relative slack keeps 0.3 / 3 from choosing 0.2 over 0.1.
        if (step >= raw * (1 - 1e-12))
            return step;
    }
    return 10 * decade;
}

namespace {

// The range an axis spans, low first: none for a non-finite end or no room
// for a step; a range of zero width (a constant curve) widened around its
// value so the axis still has ticks.
std::optional<std::pair<double, double>> AxisRange(double low, double high, int steps)
{
    if (!std::isfinite(low) || !std::isfinite(high) || steps < 1)
        return std::nullopt;
    if (high < low)
        std::swap(low, high);
    if (high == low) {
        double const half = low == 0 ? 1 : std::fabs(low) / 2;
        low -= half;
        high += half;
    }
    return std::pair { low, high };
}

}

namespace {

// The ticks at k x step for k from first to last, zero exactly zero.
AxisTicks Multiples(double first, double last, double step)
{
    AxisTicks ticks { step, {} };
    for (double k = first; k <= last; ++k)
        ticks.values.push_back(k == 0 ? 0.0 : k * step);
    return ticks;
}

}

AxisTicks CoveringTicks(double low, double high, int maxSteps)
{
    AxisTicks ticks;
    auto const range = AxisRange(low, high, maxSteps);
    if (!range)
        return ticks;
    std::tie(low, high) = *range;
    double step = RoundTickStep(high - low, maxSteps);
    while (step > 0 && std::isfinite(step)) {
        double const first = std::floor(low / step + 1e-9);
        double const last = std::ceil(high / step - 1e-9);
        if (last - first <= maxSteps) {
            return Multiples(first, last, step);
        }
        // The next round step up.
        step = RoundTickStep(step * 1.0000001, 1);
    }
    return ticks;
}

RoundRange RoundRangeFor(double low, double high, int cells)
{
    auto const range = AxisRange(low, high, cells);
    if (!range)
        return {};
    std::tie(low, high) = *range;
    double step = RoundTickStep(high - low, cells);
    while (step > 0) {
        double const first = std::floor(low / step + 1e-9);
        double const last = std::ceil(high / step - 1e-9);
        if (last - first <= cells) {
            // Centre the unused cells around the curve's range, keeping the
            // ends on multiples of the step.
            double const spare = cells - (last - first);
            double const below = std::floor(spare / 2);
            double start = first - below;
            // Keep a range that starts at zero starting at zero.
            if (first >= 0 && start < 0)
                start = 0;
            return { start * step, (start + cells) * step, step };
        }
        step = RoundTickStep(step * 1.0000001, 1);
    }
    return {};
}

namespace {

std::string Fixed(double value, int decimals)
{
    std::array<char, 64> buffer {};
    auto const result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
        std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    if (text.find_first_not_of("0.") == std::string::npos)
        return "0";
    return value < 0 ? "−" + text : text;
}

}

TickLabels FormatTicks(AxisTicks const& ticks, std::string_view unit, bool prefixed)
{
    static constexpr std::array<char const*, 10> kPrefixes { "f", "p", "n", "µ", "m", "", "k", "M", "G", "T" };
    TickLabels out;
    double largest = 0;
    for (double const value : ticks.values)
        largest = std::max(largest, std::fabs(value));
    int group = 0;
    if (prefixed && largest > 0 && std::isfinite(largest))
        group = int(std::floor(std::floor(std::log10(largest) + 1e-12) / 3));
    group = std::clamp(group, -5, 4);
    double const factor = std::pow(10.0, -3.0 * group);
    // Decimals enough to show the step itself: 0.5 needs one, 0.02 two.
    int decimals = 0;
    if (ticks.step > 0) {
        double const scaledStep = ticks.step * factor;
        decimals = std::max(0, int(std::ceil(-std::log10(scaledStep) - 1e-9)));
        // A time cell of 1.5 or 2.5 needs one digit more than its magnitude.
        auto const exact = [&](int digits) {
            double const shifted = scaledStep * std::pow(10.0, digits);
            return std::fabs(shifted - std::round(shifted)) <= 1e-6 * shifted;
        };
        while (decimals < 6 && !exact(decimals))
            ++decimals;
    }
    for (double const value : ticks.values)
        out.labels.push_back(Fixed(value * factor, decimals));
    out.unit = std::string(kPrefixes[std::size_t(group + 5)]) + std::string(unit);
    return out;
}
