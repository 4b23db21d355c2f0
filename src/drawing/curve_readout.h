#pragma once

// What a student reads off a plotted curve: the tooltip under the mouse, the
// summary a screen reader gives, and numbers with SI prefixes. One
// implementation for every curve; the meaning comes from its CurveScale.

#include "drawing/plotted_curve.h"

#include <optional>
#include <string>
#include <string_view>

// A value in its unit with an SI prefix and four significant digits:
// 0.0183939 A -> "18.39 mA", -0.5 A -> "−500.0 mA", 0 -> "0 A". The minus is
// U+2212. Non-finite values are "—".
std::string FormatSi(double value, std::string_view unit);
// The SI prefix of a value whose leading digit stands at 10^exponent: that
// of the group of three it falls in ("µ" and -6 for 10^-6 up to 10^-4);
// none below femto or above tera. Every number with a prefix takes it here.
struct SiPrefix {
    std::string_view symbol;
    int power;
};
std::optional<SiPrefix> SiPrefixFor(int exponent);
// Four (or count) significant digits without a prefix: "1.200", "0.02000".
std::string FormatSignificant(double value, int count = 4);

// The tooltip for sample n, e.g. "t = 2.000 ms, i_C = −18.39 mA (36.8 % of
// i_C(0+))"; nothing when the curve has no usable scale or n draws nothing.
std::optional<std::string> ReadoutText(PlottedCurve const& curve, int n);

// One sentence on what the panel shows after a plot, in the interface's
// language: where the curve starts and ends, or, when it goes beyond its
// ends, also its maximum and minimum with their times; for a second-order
// response, whether it oscillates and with which ωd.
std::string DescribeCurve(PlottedCurve const& curve);
