// The plots whose scale follows the student's values: for any window and any
// values, from microseconds to hours and microamps to kiloamps, each grid
// cell is 1, 2 or 5 times a power of ten in SI units, the window and the
// values fit inside the frame, and zero falls on a grid line.

#include "drawing/scaled_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// Whether step is one of the mantissas times a power of ten, to the rounding
// of a product of doubles.
bool HasMantissa(double step, std::initializer_list<double> mantissas)
{
    if (!(step > 0) || !std::isfinite(step))
        return false;
    double const decade = std::pow(10.0, std::floor(std::log10(step) + 1e-12));
    double const mantissa = step / decade;
    for (double const m : mantissas)
        if (std::fabs(mantissa - m) < 1e-9 * m)
            return true;
    return false;
}

// 1, 2 or 5 times a power of ten.
bool IsRound(double step) { return HasMantissa(step, { 1.0, 2.0, 5.0, 10.0 }); }

// A time cell of one or two significant digits that counts on evenly.
bool IsReadableTimeCell(double step) { return HasMantissa(step, { 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0 }); }

struct FitCase {
    char const* name;
    double window;     // seconds
    double low, high;  // SI values the curve runs between
};

void PrintTo(FitCase const& c, std::ostream* out) { *out << c.name; }

FitCase const kFits[] = {
    { "LabVoltageDecay", 0.0187, 0, 10 },
    { "OscillationAroundZero", 0.0377, -10, 10 },
    { "MicrosecondsMicroamps", 3.3e-6, -2.7e-6, 4.1e-6 },
    { "HoursKiloamps", 3 * 3600.0, 0, 2.5e3 },
    { "NegativeOnly", 0.01, -7.3, -0.2 },
    { "OffsetFromZero", 0.01, 9.0, 10.0 },
    { "Constant", 1, 3, 3 },
    { "AllZero", 1, 0, 0 },
};

class FittedAxes : public testing::TestWithParam<FitCase> { };

TEST_P(FittedAxes, RoundCellsHoldTheWindowAndEveryValue)
{
    auto const& c = GetParam();
    double const perSample = FittedSecondsPerSample(c.window);
    double const timeCell = perSample * kPlotGridStep;
    EXPECT_TRUE(IsReadableTimeCell(timeCell)) << timeCell;
    // The transient fills the six columns a panel shows of the frame: they
    // hold four fifths of its window (four of five time constants), and the
    // sixth column is never left empty.
    EXPECT_GE(6 * timeCell, 0.8 * c.window * (1 - 1e-12)) << "the columns a panel shows cut the transient short";
    EXPECT_LT(5 * timeCell, c.window) << "a whole shown column after the transient is empty";

    // A curve from low to high and back, with samples at both ends.
    std::vector<double> values;
    for (int n = 0; n <= kLastSample; ++n)
        values.push_back(c.low + (c.high - c.low) * (0.5 - 0.5 * std::cos(n * 0.05)));
    values[7] = c.low;
    values[100] = c.high;
    auto const curve = FittedTimeCurve(values, perSample, { "u_C", "V", "电容电压" });
    auto const* scale = curve.UsableScale();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(curve.recipe, PlottedCurve::Recipe::Fitted);
    double const cell = scale->siPerUnit * kPlotGridStep;
    EXPECT_TRUE(IsRound(cell)) << cell;
    double const zeroCells = (scale->zeroLine - 15) / kPlotGridStep;
    EXPECT_NEAR(zeroCells, std::round(zeroCells), 1e-9) << "zero line off the grid";
    for (int n = 0; n <= kLastSample; ++n) {
        auto const drawn = curve.values[std::size_t(n)];
        ASSERT_TRUE(drawn.has_value()) << n;
        EXPECT_GE(*drawn, 15.0) << n;
        EXPECT_LE(*drawn, 215.0) << n;
        EXPECT_NEAR(scale->ValueOf(*drawn), values[std::size_t(n)], 1e-9 * std::max({ std::fabs(c.low), std::fabs(c.high), 1e-300 }))
            << n;
        EXPECT_DOUBLE_EQ(scale->AbscissaAt(n), n * perSample);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, FittedAxes, testing::ValuesIn(kFits),
    [](auto const& info) { return std::string(info.param.name); });

TEST(FittedAxes, ACurveThatCrossesZeroHasItsZeroLineInsideTheFrame)
{
    std::vector<double> values;
    for (int n = 0; n <= kLastSample; ++n)
        values.push_back(10 * std::cos(n * 0.1));
    auto const curve = FittedTimeCurve(values, 1e-4, { "u_C", "V", "电容电压" });
    ASSERT_NE(curve.UsableScale(), nullptr);
    EXPECT_GT(curve.scale->zeroLine, 15);
    EXPECT_LT(curve.scale->zeroLine, 215);
}

TEST(FittedAxes, ATrajectoryFitsBothAxesAndKeepsEachSamplesTime)
{
    std::vector<double> u, i;
    for (int n = 0; n <= kLastSample; ++n) {
        u.push_back(10 * std::cos(n * 0.02));
        i.push_back(0.02 * std::sin(n * 0.02));
    }
    auto const curve = FittedTrajectory(u, i, 2e-5, { "u_C", "V", "电容电压" }, { "i", "A", "电流" });
    auto const* scale = curve.UsableScale();
    ASSERT_NE(scale, nullptr);
    ASSERT_TRUE(scale->abscissaQuantity.has_value());
    auto const& x = *scale->abscissaQuantity;
    EXPECT_TRUE(IsRound(x.siPerUnit * kPlotGridStep));
    double const zeroColumns = (x.zeroLine - kPlotFrameLeft) / kPlotGridStep;
    EXPECT_NEAR(zeroColumns, std::round(zeroColumns), 1e-9);
    for (int n = 0; n <= kLastSample; ++n) {
        double const column = curve.PanelX(n);
        EXPECT_GE(column, kPlotFrameLeft);
        EXPECT_LE(column, kPlotFrameRight);
        EXPECT_NEAR(x.ValueOf(column), u[std::size_t(n)], 1e-12);
        EXPECT_NEAR(scale->ValueOf(*curve.values[std::size_t(n)]), i[std::size_t(n)], 1e-15);
        EXPECT_DOUBLE_EQ(scale->AbscissaAt(n), n * 2e-5);
    }
}

// Values that no range can hold give a curve without a usable scale: the
// dialog then draws nothing and says so.
TEST(FittedAxes, ValuesBeyondDoublesGiveNoScale)
{
    double const inf = std::numeric_limits<double>::infinity();
    std::vector<double> const cases[] = { { 0, inf, 1 }, { 0, std::nan(""), 1 }, { -1.7e308, 1.7e308 }, {} };
    for (auto const& values : cases)
        EXPECT_EQ(FittedTimeCurve(values, 1e-3, { "i", "A", "电流" }).UsableScale(), nullptr);
    EXPECT_EQ(FittedSecondsPerSample(0), 0);
    EXPECT_EQ(FittedSecondsPerSample(inf), 0);
}

}
