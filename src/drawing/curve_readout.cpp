/*
 * Turns a plotted curve's kept samples into text: the tooltip at one sample, a one-sentence
 * summary, and the number formats behind them. SignificantDigits rounds a number once;
 * FormatSignificant then places the point or writes an exponent, and FormatSi picks a prefix
 * through SiPrefixFor. ReadoutText and DescribeCurve read every value through the curve's
 * UsableScale. They build each sentence with Sentence, whose Chinese sources are the lookup keys
 * in the CurveReadout translation context.
 */
#include "drawing/curve_readout.h"

#include "drawing/physics_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// Signed puts this before a magnitude; SignificantDigits and Fixed take their digits from fabs, so
// an ASCII hyphen never reaches the text.
constexpr std::string_view kMinus = "\u2212";

// A sentence of the readout in the interface's language, its %1... filled
// with the texts given.
template<typename... Texts>
std::string Sentence(char const* source, Texts const&... texts)
{
    // An untranslated source comes back unchanged; each arg then fills the lowest-numbered marker
    // left, so the texts go to %1, %2, ... in the order given.
    QString text = QCoreApplication::translate("CurveReadout", source);
    ((text = text.arg(QString::fromStdString(texts))), ...);
    return text.toStdString();
}

// A quantity's name with its symbol: "电容电压 u_C".
std::string Quantity(CurveScale const& scale) { return PhysicsText(scale.name).toStdString() + " " + scale.symbol; }

struct Digits {
    bool negative;
    std::string digits; // four significant digits
    int exponent;       // of the first digit, after rounding
};

// Rounds to 'count' significant digits once, in decimal, so that a value
// like 999.96 becomes 1.000e3 and never "1000.0".
Digits SignificantDigits(double value, int count = 4)
{
    // Example: 999.96 with count 4 prints as "1.000e+03", giving digits "1000" and exponent 3, so
    // the carry from rounding is already in the exponent; 0.0183939 prints "1.839e-02", giving
    // "1839" and −2.
    std::array<char, 32> buffer {};
    auto const result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
        std::chars_format::scientific, count - 1);
    std::string_view const text(buffer.data(), std::size_t(result.ptr - buffer.data()));
    auto const e = text.find('e');
    int exponent = 0;
    // from_chars accepts a leading minus but not a plus, so a "+" after the e is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string digits;
    digits += text[0];
    // With count 1 there is no point: the e follows the single digit, and nothing more is taken.
    if (e > 1)
        digits += text.substr(2, e - 2);
    return { std::signbit(value) && value != 0, digits, exponent };
}

// The digits with the point after 'whole' of them (1 to 4), zeros added as needed.
std::string PlacePoint(std::string digits, int whole)
{
    // Example: "1839" with whole 2 gives "18.39"; "18" with whole 3 gives "180" and no point.
    while (int(digits.size()) < whole)
        digits += '0';
    if (whole < int(digits.size()))
        digits.insert(std::size_t(whole), ".");
    return digits;
}

std::string Signed(bool negative, std::string text) { return negative ? std::string(kMinus) + text : text; }


std::string Fixed(double value, int decimals)
{
    std::array<char, 48> buffer {};
    auto const result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
        std::chars_format::fixed, decimals);
    // A magnitude too long for the buffer falls back to significant digits.
    if (result.ec != std::errc())
        return FormatSignificant(value);
    return Signed(std::signbit(value) && value != 0, std::string(buffer.data(), result.ptr));
}

// Angular frequencies: whole radians per second as they are ("12000 rad/s").
std::string RadiansPerSecond(double omega)
{
    // Example: 12000 gives "12000 rad/s"; 1234.6 is not whole and gives "1235 rad/s" through four
    // significant digits.
    if (std::fabs(omega) < 1e15 && omega == std::trunc(omega))
        return Fixed(omega, 0) + " rad/s";
    return FormatSignificant(omega) + " rad/s";
}

// Three significant digits: "36.8 %", "100 %", "0.0100 %".
std::string Percent(double part, double whole) { return FormatSignificant(100 * part / whole, 3) + " %"; }

std::string Abscissa(CurveScale const& scale, int n)
{
    double const x = scale.AbscissaAt(n);
    if (scale.abscissa != CurveScale::Abscissa::AngularFrequency)
        return "t = " + FormatSi(x, "s");
    // Example: at 12000 rad/s with ω0 = 10000 rad/s this reads "ω = 1.200 ω0 = 12000 rad/s".
    return "ω = " + FormatSignificant(x / scale.omega0) + " ω0 = " + RadiansPerSecond(x);
}

struct Sample {
    int n;
    double value; // SI
};

// Whether a second-order response oscillates, and with which ωd; nothing
// for other curves.
std::string Oscillation(CurveScale const& scale)
{
    if (!scale.natural)
        return {};
    // Each sentence starts with a full-width semicolon because DescribeCurve appends it to its
    // own; with no ωd the response is said not to oscillate, and an alpha of zero or less counts
    // as sustained oscillation.
    if (!scale.natural->omegaD)
        return Sentence(QT_TRANSLATE_NOOP("CurveReadout", "；不振荡"));
    if (scale.natural->alpha > 0)
        return Sentence(QT_TRANSLATE_NOOP("CurveReadout", "；衰减振荡，ωd = %1"), RadiansPerSecond(*scale.natural->omegaD));
    return Sentence(QT_TRANSLATE_NOOP("CurveReadout", "；等幅振荡，ωd = %1"), RadiansPerSecond(*scale.natural->omegaD));
}

}

std::string FormatSignificant(double value, int count)
{
    if (value == 0)
        return "0";
    auto const d = SignificantDigits(value, count);
    // Exponents 0 to 3 are written plainly ("1.200", "1000"); −1 to −4 get leading zeros, so 0.02
    // gives "0.02000"; any other exponent is written out, so 123456 gives "1.235e5".
    if (d.exponent >= 0 && d.exponent < 4)
        return Signed(d.negative, PlacePoint(d.digits, d.exponent + 1));
    if (d.exponent < 0 && d.exponent > -5)
        return Signed(d.negative, "0." + std::string(std::size_t(-d.exponent - 1), '0') + d.digits);
    return Signed(d.negative, PlacePoint(d.digits, 1) + "e" + std::to_string(d.exponent));
}

std::optional<SiPrefix> SiPrefixFor(int exponent)
{
    static constexpr std::array<std::string_view, 10> kPrefixes { "f", "p", "n", "µ", "m", "", "k", "M", "G", "T" };
    // The group is rounded down even for negative exponents: −2 gives group −1 (m, −3), −4 gives
    // −2 (µ, −6), and 5 gives 1 (k, 3). Groups −5 to 4 cover exponents −15 to 14.
    int const group = exponent >= 0 ? exponent / 3 : -((-exponent + 2) / 3);
    if (group < -5 || group > 4)
        return std::nullopt;
    return SiPrefix { kPrefixes[std::size_t(group + 5)], 3 * group };
}

std::string FormatSi(double value, std::string_view unit)
{
    std::string const space = unit.empty() ? "" : " ";
    if (!std::isfinite(value))
        return "—";
    if (value == 0)
        return "0" + space + std::string(unit);
    // The prefix is chosen after rounding: 999.96 s becomes digits "1000" at exponent 3, so the
    // group is k and whole is 1, giving "1.000 ks" rather than "1000 s".
    auto const d = SignificantDigits(value);
    auto const prefix = SiPrefixFor(d.exponent);
    // Outside femto to tera the unit stays unprefixed, e.g. "1.000e-18 A".
    if (!prefix)
        return FormatSignificant(value) + space + std::string(unit);
    std::string const number = PlacePoint(d.digits, d.exponent - prefix->power + 1);
    return Signed(d.negative, number) + space + std::string(prefix->symbol) + std::string(unit);
}

std::optional<std::string> ReadoutText(PlottedCurve const& curve, int n)
{
    auto const* scale = curve.UsableScale();
    // A gap in the samples is an empty optional, so a sample the plot skipped has no readout.
    if (!scale || n < 0 || n >= int(curve.values.size()) || !curve.values[std::size_t(n)])
        return std::nullopt;
    double const value = scale->ValueOf(*curve.values[std::size_t(n)]);
    // The comma goes through translation like the sentences, so each language can use its own.
    std::string const comma = Sentence(QT_TRANSLATE_NOOP("CurveReadout", "，"));
    std::string text = Abscissa(*scale, n) + comma;
    // A trajectory names the time of its point and both of its values.
    if (auto const* x = scale->TrajectoryAbscissa())
        text += x->symbol + " = " + FormatSi(x->ValueOf(curve.PanelX(n)), x->unit) + comma;
    text += scale->symbol + " = " + FormatSi(value, scale->unit);
    // The percentage is the value over the reference's value, times 100, at three significant
    // digits: −0.01839 against −0.05 gives "36.8 %".
    if (scale->reference)
        text += Sentence(QT_TRANSLATE_NOOP("CurveReadout", "（%1 的 %2）"), PhysicsText(scale->reference->name).toStdString(),
            Percent(value, scale->reference->value));
    return text;
}

std::string DescribeCurve(PlottedCurve const& curve)
{
    auto const* scale = curve.UsableScale();
    std::string const quantity
        = curve.scale ? Quantity(*curve.scale) : Sentence(QT_TRANSLATE_NOOP("CurveReadout", "曲线"));
    if (!scale)
        return Sentence(QT_TRANSLATE_NOOP("CurveReadout", "%1：已绘制，但输入值给不出有限的刻度，没有读数"), quantity);

    // A single pass over the drawn samples. Strict comparisons keep the earliest sample on ties,
    // so a flat top reports its first time. peak is chosen by magnitude, highest and lowest by
    // signed value.
    std::optional<Sample> first, last, peak, highest, lowest;
    for (int n = 0; n < int(curve.values.size()); ++n) {
        if (!curve.values[std::size_t(n)])
            continue;
        Sample const sample { n, scale->ValueOf(*curve.values[std::size_t(n)]) };
        if (!first)
            first = sample;
        last = sample;
        if (!peak || std::fabs(sample.value) > std::fabs(peak->value))
            peak = sample;
        if (!highest || sample.value > highest->value)
            highest = sample;
        if (!lowest || sample.value < lowest->value)
            lowest = sample;
    }
    if (!first)
        return Sentence(QT_TRANSLATE_NOOP("CurveReadout", "%1：没有可画出的数值"), quantity);

    std::string const unit = scale->unit;
    if (auto const* x = scale->TrajectoryAbscissa()) {
        auto const point = [&](Sample const& sample) {
            return Sentence(QT_TRANSLATE_NOOP("CurveReadout", "(%1，%2)"),
                FormatSi(x->ValueOf(curve.PanelX(sample.n)), x->unit), FormatSi(sample.value, unit));
        };
        return Sentence(QT_TRANSLATE_NOOP("CurveReadout", "状态轨迹 %1–%2：从 %3 到 %4，历时 %5"), scale->symbol, x->symbol,
                   point(*first), point(*last), FormatSi(scale->AbscissaAt(last->n), "s"))
            + Oscillation(*scale);
    }
    // A frequency response is described by its largest magnitude and where it lies, not by its
    // extremes.
    if (scale->abscissa == CurveScale::Abscissa::AngularFrequency) {
        std::string text = Sentence(
            QT_TRANSLATE_NOOP("CurveReadout", "%1 从 %2 升至最大 %3（ω = %4），再降到 %5；谐振角频率 ω0 = %6"), quantity,
            FormatSi(first->value, unit), FormatSi(peak->value, unit), RadiansPerSecond(scale->AbscissaAt(peak->n)),
            FormatSi(last->value, unit), RadiansPerSecond(scale->omega0));
        if (scale->bandwidth)
            text += Sentence(QT_TRANSLATE_NOOP("CurveReadout", "，半功率带宽 %1"), RadiansPerSecond(*scale->bandwidth));
        return text;
    }

    double const change = std::fabs(last->value - first->value);
    double const size = std::max(std::fabs(first->value), std::fabs(last->value));
    // A curve that goes beyond its ends (an overshoot, a swing below zero)
    // is told by its extremes: its ends alone would hide what it does.
    double const tolerance = 1e-9 * std::max(std::fabs(highest->value), std::fabs(lowest->value));
    bool const beyondEnds = highest->value > std::max(first->value, last->value) + tolerance
        || lowest->value < std::min(first->value, last->value) - tolerance;
    auto const at = [&](Sample const& sample) { return FormatSi(scale->AbscissaAt(sample.n), "s"); };
    std::string text;
    // Otherwise, an end-to-end change within 1e-9 of the larger end counts as constant. The rest
    // decays or rises by magnitude: |last| below |first| decays, so a curve from −1 to −5 reads as
    // rising.
    if (beyondEnds)
        text = Sentence(QT_TRANSLATE_NOOP("CurveReadout", "%1 从 %2 变到 %3（t = %4），最大 %5（t = %6），最小 %7（t = %8）"),
            quantity, FormatSi(first->value, unit), FormatSi(last->value, unit), at(*last),
            FormatSi(highest->value, unit), at(*highest), FormatSi(lowest->value, unit), at(*lowest));
    else if (change <= 1e-9 * size)
        text = Sentence(QT_TRANSLATE_NOOP("CurveReadout", "%1 保持为 %2"), quantity, FormatSi(first->value, unit));
    else if (std::fabs(last->value) < std::fabs(first->value))
        text = Sentence(QT_TRANSLATE_NOOP("CurveReadout", "%1 从 %2 衰减到 %3"), quantity, FormatSi(first->value, unit),
            FormatSi(last->value, unit));
    else
        text = Sentence(QT_TRANSLATE_NOOP("CurveReadout", "%1 从 %2 上升到 %3"), quantity, FormatSi(first->value, unit),
            FormatSi(last->value, unit));
    if (scale->timeConstant)
        text += Sentence(QT_TRANSLATE_NOOP("CurveReadout", "，时间常数 %1"), FormatSi(*scale->timeConstant, "s"));
    return text + Oscillation(*scale);
}
