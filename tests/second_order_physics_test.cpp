// The second-order responses against the textbook: natural frequencies of
// worked examples, the kind critical where the loss shows as the critical
// value and changing one unit of the 15th digit away from it, the three
// forms meeting at the critical point, the responses against their
// two-exponential and damped-sine closed forms, and the peak ratio read off
// the computed curve.

#include "core/number_text.h"
#include "drawing/scaled_axes.h"
#include "experiments/second_order/second_order_physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using Kind = SecondOrderCircuitKind;

// The four circuits with the values their pictures print.
SecondOrderCircuit const kOverdamped { Kind::SeriesDischarge, 4000, 0, 1, 1e-6, 10 };
SecondOrderCircuit const kCritical { Kind::ParallelStep, 0, 0.004, 1, 4e-6, 0.01 };
SecondOrderCircuit const kUnderdamped { Kind::SeriesStep, 400, 0, 1, 1e-6, 10 };
SecondOrderCircuit const kUndamped { Kind::LosslessDischarge, 0, 0, 0.5, 2e-6, 10 };

struct NaturalCase {
    char const* name;
    SecondOrderCircuit circuit;
    Damping damping;
    double alpha, omega0, critical;
    double omegaD;  // NaN: none
    double s1, s2;  // NaN: none
};

void PrintTo(NaturalCase const& c, std::ostream* out) { *out << c.name; }

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Worked by hand: 143 has α = 4000/2 = 2000, ω0 = 1/sqrt(1e-6) = 1000,
// s = −2000 ± sqrt(3)·1000; 145 has α = 200, ωd = sqrt(1e6 − 4e4) = 400·sqrt(6);
// 144 has α = 0.004/8e-6 = 500 = ω0 = 1/sqrt(4e-6); 146 oscillates at
// 1/sqrt(1e-6) = 1000 rad/s.
NaturalCase const kNaturalCases[] = {
    { "Overdamped143", kOverdamped, Damping::Overdamped, 2000, 1000, 2000, kNone, -2000 + 1000 * std::numbers::sqrt3,
        -2000 - 1000 * std::numbers::sqrt3 },
    { "Critical144", kCritical, Damping::Critical, 500, 500, 0.004, kNone, -500, -500 },
    { "Underdamped145", kUnderdamped, Damping::Underdamped, 200, 1000, 2000, 400 * std::sqrt(6.0), kNone, kNone },
    { "Undamped146", kUndamped, Damping::Undamped, 0, 1000, 1000, 1000, kNone, kNone },
    { "SeriesWithoutResistance", { Kind::SeriesStep, 0, 0, 1, 1e-6, 10 }, Damping::Undamped, 0, 1000, 2000, 1000, kNone,
        kNone },
    { "ParallelOverdamped", { Kind::ParallelStep, 0, 0.01, 1, 4e-6, 0.01 }, Damping::Overdamped, 1250, 500, 0.004,
        kNone, -1250 + 250 * std::sqrt(21.0), -1250 - 250 * std::sqrt(21.0) },
};

class NaturalFrequenciesTest : public testing::TestWithParam<NaturalCase> { };

// The forms are evaluated differently from the hand arithmetic, so values
// agree to a few ulps: 1e-12 relative.
void ExpectClose(std::optional<double> actual, double expected, char const* what)
{
    if (std::isnan(expected)) {
        EXPECT_FALSE(actual.has_value()) << what;
        return;
    }
    ASSERT_TRUE(actual.has_value()) << what;
    EXPECT_NEAR(*actual, expected, 1e-12 * std::fabs(expected)) << what;
}

TEST_P(NaturalFrequenciesTest, MatchTheWorkedExample)
{
    auto const& c = GetParam();
    auto const n = ComputeNaturalFrequencies(c.circuit);
    EXPECT_EQ(n.damping, c.damping);
    ExpectClose(n.alpha, c.alpha, "alpha");
    ExpectClose(n.omega0, c.omega0, "omega0");
    ExpectClose(n.critical, c.critical, "critical");
    ExpectClose(n.omegaD, c.omegaD, "omegaD");
    ExpectClose(n.s1, c.s1, "s1");
    ExpectClose(n.s2, c.s2, "s2");
}

INSTANTIATE_TEST_SUITE_P(Circuits, NaturalFrequenciesTest, testing::ValuesIn(kNaturalCases),
    [](auto const& info) { return std::string(info.param.name); });

TEST(DampingNames, AreTheLabsWords)
{
    EXPECT_STREQ(DampingName(Damping::Overdamped), "过阻尼");
    EXPECT_STREQ(DampingName(Damping::Critical), "临界阻尼");
    EXPECT_STREQ(DampingName(Damping::Underdamped), "欠阻尼");
    EXPECT_STREQ(DampingName(Damping::Undamped), "无阻尼等幅振荡");
}

// The text one unit of the 15th significant digit above (+1) or below (−1)
// a value's 15-digit text: "632.455532033677" for 632.455532033676.
std::string OneUnitOff(double value, int unit)
{
    std::array<char, 64> buffer {};
    auto const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14).ptr;
    std::string const text(buffer.data(), end);
    auto const e = text.find('e');
    std::string digits = text.substr(0, e);
    digits.erase(1, 1); // the decimal point
    long long mantissa = std::stoll(digits) + unit;
    return std::to_string(mantissa) + "e" + std::to_string(std::stoi(text.substr(e + 1)) - 14);
}

// A student reads the critical resistance (conductance) off its field and
// types it into R (G): the response is critical, and one unit off in the
// 15th digit it is over- or under-damped. Ten thousand pairs of L and C,
// log-uniform over the values a lab uses and beyond (1 µH to 1 kH, 1 pF to
// 0.1 F), drawn from a fixed seed; every text goes through the program's own
// number text. The window moves by no more than the slow root does within
// one unit of the 15th digit (about 1e-7 of itself), so the responses stay
// continuous across the edges of the critical band.
TEST(DampingKind, TheCriticalValueAsShownIsCriticalAndOneUnitOffIsNot)
{
    std::mt19937_64 random(20261217);
    auto const logUniform = [&random](double lowest, double highest) {
        double const u = double(random() >> 11) * 0x1p-53;
        double const value = lowest * std::pow(highest / lowest, u);
        return *ParseNumber(FormatNumber(value)); // as a field holds it
    };
    for (int pair = 0; pair < 10000; ++pair) {
        double const L = logUniform(1e-6, 1e3), C = logUniform(1e-12, 0.1);
        for (Kind const kind : { Kind::SeriesStep, Kind::ParallelStep }) {
            bool const parallel = kind == Kind::ParallelStep;
            auto const with = [&](double loss) {
                return SecondOrderCircuit { kind, parallel ? 0 : loss, parallel ? loss : 0, L, C, 1 };
            };
            double const critical = ComputeNaturalFrequencies(with(1)).critical;
            std::string const shown = FormatNumber(critical);
            SCOPED_TRACE(testing::Message() << "L = " << FormatNumber(L) << ", C = " << FormatNumber(C)
                                            << (parallel ? ", Gc = " : ", Rc = ") << shown);
            auto const atText = [&](std::string const& text) { return with(*ParseNumber(text)); };
            ASSERT_EQ(ComputeNaturalFrequencies(atText(shown)).damping, Damping::Critical);
            ASSERT_EQ(ComputeNaturalFrequencies(atText(OneUnitOff(critical, +1))).damping, Damping::Overdamped)
                << OneUnitOff(critical, +1);
            ASSERT_EQ(ComputeNaturalFrequencies(atText(OneUnitOff(critical, -1))).damping, Damping::Underdamped)
                << OneUnitOff(critical, -1);
            double const window = ResponseWindow(atText(shown));
            for (int unit : { -1, +1 })
                ASSERT_NEAR(ResponseWindow(atText(OneUnitOff(critical, unit))), window, 1e-6 * window) << unit;
        }
    }
}

// The critical forms, with a = ω0: e^(−at)(1 + at) and t·e^(−at).
SecondOrderState CriticalResponse(SecondOrderCircuit const& c, double t)
{
    double const a = 1 / std::sqrt(c.L * c.C);
    double const even = std::exp(-a * t) * (1 + a * t);
    double const odd = t * std::exp(-a * t);
    switch (c.kind) {
    case Kind::SeriesDischarge:
    case Kind::LosslessDischarge:
        return { c.source * even, c.source / c.L * odd };
    case Kind::SeriesStep:
        return { c.source * (1 - even), c.source / c.L * odd };
    case Kind::ParallelStep:
        break;
    }
    return { c.source / c.C * odd, c.source * (1 - even) };
}

// Within 1e-9 of the critical loss on either side, the over- and
// under-damped responses agree with the critical form to 1e-9 of the
// curve's largest value, over the whole window, where the naive forms
// divide by sqrt(α² − ω0²) ≈ 0.
TEST(CriticalPoint, BothSidesMeetTheCriticalForm)
{
    SecondOrderCircuit const circuits[] = { { Kind::SeriesDischarge, 0, 0, 1, 1e-6, 10 },
        { Kind::SeriesStep, 0, 0, 0.2, 5e-5, 3 }, { Kind::ParallelStep, 0, 0, 1, 4e-6, 0.01 } };
    for (auto circuit : circuits) {
        bool const parallel = circuit.kind == Kind::ParallelStep;
        double const critical = parallel ? 2 * std::sqrt(circuit.C / circuit.L) : 2 * std::sqrt(circuit.L / circuit.C);
        double const window = 10 * std::sqrt(circuit.L * circuit.C);
        for (double const factor : { 1 - 1e-9, 1 - 1e-12, 1.0, 1 + 1e-12, 1 + 1e-9 }) {
            (parallel ? circuit.G : circuit.R) = critical * factor;
            SCOPED_TRACE(testing::Message() << "kind " << int(circuit.kind) << ", loss factor " << factor);
            std::vector<SecondOrderState> expected, actual;
            double largestU = 0, largestI = 0;
            for (int n = 0; n <= 334; ++n) {
                double const t = window * n / 334;
                expected.push_back(CriticalResponse(circuit, t));
                actual.push_back(ResponseAt(circuit, t));
                largestU = std::max(largestU, std::fabs(expected.back().uC));
                largestI = std::max(largestI, std::fabs(expected.back().current));
            }
            for (std::size_t n = 0; n < expected.size(); ++n) {
                ASSERT_NEAR(actual[n].uC, expected[n].uC, 1e-9 * largestU) << "sample " << n;
                ASSERT_NEAR(actual[n].current, expected[n].current, 1e-9 * largestI) << "sample " << n;
            }
        }
    }
}

// Away from the critical point, the textbook forms: two exponentials
// (s2·e^(s1·t) − s1·e^(s2·t))/(s2 − s1) for the over-damped discharge, and
// e^(−αt)(cos ωd·t + α/ωd·sin ωd·t) for the under-damped step.
TEST(Responses, MatchTheTextbookForms)
{
    double const s1 = -2000 + 1000 * std::numbers::sqrt3, s2 = -2000 - 1000 * std::numbers::sqrt3;
    double const alpha = 200, omegaD = 400 * std::sqrt(6.0);
    for (int n = 0; n <= 334; ++n) {
        double const t = 2e-5 * n;
        auto const over = ResponseAt(kOverdamped, t);
        double const u = 10 * (s2 * std::exp(s1 * t) - s1 * std::exp(s2 * t)) / (s2 - s1);
        // i = −C·du/dt = −C·10·s1·s2·(e^(s1·t) − e^(s2·t))/(s2 − s1)
        double const i = -1e-6 * 10 * s1 * s2 * (std::exp(s1 * t) - std::exp(s2 * t)) / (s2 - s1);
        ASSERT_NEAR(over.uC, u, 1e-12 * 10) << "t = " << t;
        ASSERT_NEAR(over.current, i, 1e-12 * 10e-3) << "t = " << t;

        double const t2 = 1e-4 * n;
        auto const under = ResponseAt(kUnderdamped, t2);
        double const decay = std::exp(-alpha * t2);
        ASSERT_NEAR(under.uC, 10 * (1 - decay * (std::cos(omegaD * t2) + alpha / omegaD * std::sin(omegaD * t2))),
            1e-12 * 20)
            << "t = " << t2;
        ASSERT_NEAR(under.current, 10 / 1.0 * decay * std::sin(omegaD * t2) / omegaD, 1e-12 * 10e-3) << "t = " << t2;

        auto const lossless = ResponseAt(kUndamped, t2);
        ASSERT_NEAR(lossless.uC, 10 * std::cos(1000 * t2), 1e-12 * 10) << "t = " << t2;
        // i = C·U0·ω0·sin ω0t, out of the capacitor's plus plate.
        ASSERT_NEAR(lossless.current, 2e-6 * 10 * 1000 * std::sin(1000 * t2), 1e-12 * 0.02) << "t = " << t2;
    }
}

// The ratio of successive peaks, read off the computed curve by a fine scan
// around each maximum of u_C − Us, is e^(−α·2π/ωd).
TEST(SuccessivePeaks, RatioIsTheDecayOverOnePeriod)
{
    auto const natural = ComputeNaturalFrequencies(kUnderdamped);
    auto const ratio = SuccessivePeakRatio(natural);
    ASSERT_TRUE(ratio.has_value());
    EXPECT_NEAR(*ratio, std::exp(-200 * 2 * std::numbers::pi / (400 * std::sqrt(6.0))), 1e-15);

    std::vector<double> peaks;
    double const dt = 1e-7;
    double previous = 0, before = 0;
    for (int k = 0; k < 300000 && peaks.size() < 3; ++k) {
        double const deviation = ResponseAt(kUnderdamped, k * dt).uC - 10;
        if (k >= 2 && previous > before && previous >= deviation)
            peaks.push_back(previous);
        before = previous;
        previous = deviation;
    }
    ASSERT_EQ(peaks.size(), 3u);
    EXPECT_NEAR(peaks[1] / peaks[0], *ratio, 1e-6);
    EXPECT_NEAR(peaks[2] / peaks[1], *ratio, 1e-6);

    EXPECT_FALSE(SuccessivePeakRatio(ComputeNaturalFrequencies(kOverdamped)).has_value());
    EXPECT_EQ(SuccessivePeakRatio(ComputeNaturalFrequencies(kUndamped)), 1.0);
}

// Read off the 335 samples the dialog plots over its window, the first two
// maxima of a current that oscillates about zero lie one period apart and in
// the ratio e^(−α·2π/ωd), from light damping to a few peaks in the window.
TEST(SuccessivePeaks, ReadOffThePlottedSamplesGiveTheDecayOverOnePeriod)
{
    for (double const R : { 10.0, 200.0, 400.0, 800.0, 1200.0 }) {
        SecondOrderCircuit const circuit { Kind::SeriesStep, R, 0, 1, 1e-6, 10 };
        auto const natural = ComputeNaturalFrequencies(circuit);
        double const perSample = FittedSecondsPerSample(ResponseWindow(circuit));
        std::vector<double> samples;
        for (int n = 0; n <= 334; ++n)
            samples.push_back(ResponseAt(circuit, n * perSample).current);
        auto const peaks = FirstTwoPeaks(samples);
        ASSERT_TRUE(peaks.has_value()) << "R = " << R;
        EXPECT_NEAR(peaks->second / peaks->first, *SuccessivePeakRatio(natural), 1e-4) << "R = " << R;
        EXPECT_NEAR((peaks->secondAt - peaks->firstAt) * perSample, 2 * std::numbers::pi / *natural.omegaD,
            0.01 * perSample)
            << "R = " << R;
    }
    EXPECT_FALSE(FirstTwoPeaks({ 0, 1, 0.5, 0.2, 0.1 }).has_value());
}

TEST(CheckCircuit, RefusesValuesThatGiveNoResponse)
{
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        SecondOrderCircuit circuit;
        bool refused;
    };
    Case const cases[] = {
        { kOverdamped, false },
        { { Kind::SeriesDischarge, 0, 0, 1, 1e-6, 10 }, false }, // R = 0: undamped
        { { Kind::SeriesDischarge, 4000, 0, 0, 1e-6, 10 }, true },
        { { Kind::SeriesDischarge, 4000, 0, 1, -1e-6, 10 }, true },
        { { Kind::SeriesStep, -1, 0, 1, 1e-6, 10 }, true },
        { { Kind::ParallelStep, 0, -0.001, 1, 4e-6, 0.01 }, true },
        { { Kind::ParallelStep, -5, 0.004, 1, 4e-6, 0.01 }, false }, // R is not the parallel circuit's
        { { Kind::SeriesStep, 400, 0, 1, 1e-6, inf }, true },
        { { Kind::SeriesStep, nan, 0, 1, 1e-6, 10 }, true },
        { { Kind::LosslessDischarge, nan, 0, 0.5, 2e-6, 10 }, false }, // R charges C only before t = 0
        { { Kind::LosslessDischarge, 0, 0, inf, 2e-6, 10 }, true },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(CheckCircuit(cases[i].circuit).has_value(), cases[i].refused) << "case " << i;
}

// The window holds five slow time constants, or at most three periods, and
// moves smoothly through the critical point.
TEST(ResponseWindow, HoldsTheTransientAndIsContinuousAtTheCriticalPoint)
{
    EXPECT_NEAR(ResponseWindow(kOverdamped), 5 / (2000 - 1000 * std::numbers::sqrt3), 1e-12);
    EXPECT_NEAR(ResponseWindow(kCritical), 5.0 / 500, 1e-15);
    // Three periods of 145 (19.2 ms) are shorter than five decay times (25 ms).
    EXPECT_NEAR(ResponseWindow(kUnderdamped), 3 * 2 * std::numbers::pi / (400 * std::sqrt(6.0)), 1e-15);
    EXPECT_NEAR(ResponseWindow(kUndamped), 3 * 2 * std::numbers::pi / 1000, 1e-15);
    // Heavily damped: five decay times, shorter than three periods.
    SecondOrderCircuit heavy = kUnderdamped;
    heavy.R = 1800;
    EXPECT_NEAR(ResponseWindow(heavy), 5.0 / 900, 1e-15);

    // The slow root moves as the square root of the distance from the
    // critical point: 1e-9 away, by sqrt(2e-9) ≈ 4.5e-5 of itself.
    SecondOrderCircuit near = kOverdamped;
    for (double const factor : { 1 - 1e-9, 1.0, 1 + 1e-9 }) {
        near.R = 2000 * factor;
        EXPECT_NEAR(ResponseWindow(near), 5.0 / 1000, 5e-5 * 5.0 / 1000) << factor;
    }
}

// Strong damping and tiny or huge elements give finite curves, not an
// overflow times an underflow.
TEST(Responses, StayFiniteOverTheWholeRange)
{
    SecondOrderCircuit const circuits[] = {
        { Kind::SeriesDischarge, 1e9, 0, 1e-6, 1e-12, 1e3 },
        { Kind::SeriesStep, 1e-9, 0, 1e3, 1e-3, 1e-6 },
        { Kind::ParallelStep, 0, 1e6, 1e-9, 1e-9, 1e3 },
        { Kind::LosslessDischarge, 0, 0, 1e-9, 1e-12, 1e-6 },
    };
    for (auto const& circuit : circuits) {
        double const window = ResponseWindow(circuit);
        ASSERT_TRUE(std::isfinite(window) && window > 0) << int(circuit.kind);
        for (int n = 0; n <= 334; ++n) {
            auto const state = ResponseAt(circuit, window * n / 334);
            ASSERT_TRUE(std::isfinite(state.uC) && std::isfinite(state.current)) << int(circuit.kind) << " n " << n;
        }
    }
}

}
