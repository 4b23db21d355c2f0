#include "experiments/first_order/first_order_physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The lab's defaults fit the zero-input circuit; "other" is a circuit chosen so
// that R1, R2 and R3 all differ and every time constant is a whole number of
// samples: C R3 = 0.5 ms (15), L / R1 = 1.5 ms (45), (R3 + R1 || R2) C = 1.7 ms
// (51), R1 C = 2 ms (60).
static const FirstOrderCircuit kDefaults { 0.1, 2e-5, 100, 150, 100, 60, 5, 5 };
static const FirstOrderCircuit kOther { 0.3, 1e-5, 200, 300, 50, 30, 8, 2 };

static int PlottedY(double value)
{
    return static_cast<int>(std::trunc(value));
}

// Each curve is an exponential from its height at the switching to its limit.
// The rows describe that response from the circuit in the lab's own terms:
// heights in panel units, the time constant in seconds (the parallel of R1 and
// R2 as the inverse of its conductance, so not the arithmetic of the code).
struct Response {
    double start, limit, tauSeconds;
};

struct CurveCase {
    const char* button;
    double (*curve)(const FirstOrderCircuit&, int);
    Response (*response)(const FirstOrderCircuit&);
    int defaultSamples; // time constant with the defaults, in samples
    int otherSamples;   // time constant of the other circuit, in samples
};

static double ZeroStateTau(const FirstOrderCircuit& c)
{
    return (c.R3 + 1 / (1 / c.R1 + 1 / c.R2)) * c.C;
}

static const CurveCase kCurves[] = {
    { "1009", ZeroInputCapacitorCurrentCurve,
      [](const FirstOrderCircuit& c) { return Response { -221, -21, c.R3 * c.C }; }, 60, 15 },
    { "1018", ZeroInputInductorCurrentCurve,
      [](const FirstOrderCircuit& c) { return Response { 215, 15, c.L / c.R1 }; }, 30, 45 },
    { "1010", ZeroStateCapacitorCurrentCurve,
      [](const FirstOrderCircuit& c) { return Response { 215, 15, ZeroStateTau(c) }; }, 96, 51 },
    { "1019", ZeroStateCapacitorVoltageCurve,
      [](const FirstOrderCircuit& c) { return Response { 15, 215, ZeroStateTau(c) }; }, 96, 51 },
    { "1011", FullResponseCurve,
      [](const FirstOrderCircuit& c) {
          return Response { 10 * c.Us1 + 15, 10 * c.Us2 + 15, c.R1 * c.C };
      },
      60, 60 },
    { "1012", StepResponseCurve,
      [](const FirstOrderCircuit& c) { return Response { 15, 3.16 * c.Us + 15, c.R1 * c.C }; }, 60,
      60 },
};

// Curve values lie within a few hundred units and come from one exp each;
// 1e-9 is far above their rounding and far below a misplaced time constant.
static constexpr double kTolerance = 1e-9;

class FirstOrderCurve : public testing::TestWithParam<CurveCase> {
protected:
    // The defaults hold Us1 = Us2, which flattens the full response; Us2 = 0
    // lets its time constant show. Us2 enters no other curve.
    static FirstOrderCircuit DefaultsWithDistinctSources()
    {
        FirstOrderCircuit c = kDefaults;
        c.Us2 = 0;
        return c;
    }
};

TEST_P(FirstOrderCurve, FollowsTheClosedFormResponseOfItsCircuit)
{
    const CurveCase& curve = GetParam();
    for (const FirstOrderCircuit& c : { DefaultsWithDistinctSources(), kOther }) {
        const Response r = curve.response(c);
        for (int n : { 0, 1, 5, 17, 30, 60, 96, 150, 250, 334 }) {
            SCOPED_TRACE(testing::Message() << "R1 = " << c.R1 << ", n = " << n);
            const double t = n / 30000.0;
            const double expected = r.limit + (r.start - r.limit) * std::exp(-t / r.tauSeconds);
            EXPECT_NEAR(curve.curve(c, n), expected, kTolerance);
        }
    }
}

TEST_P(FirstOrderCurve, StartsAtItsSwitchingValueAndSettlesAtItsLimit)
{
    const CurveCase& curve = GetParam();
    for (const FirstOrderCircuit& c : { DefaultsWithDistinctSources(), kOther }) {
        SCOPED_TRACE(testing::Message() << "R1 = " << c.R1);
        const Response r = curve.response(c);
        EXPECT_DOUBLE_EQ(curve.curve(c, 0), r.start);
        EXPECT_NEAR(curve.curve(c, 1000000), r.limit, kTolerance);
    }
}

TEST_P(FirstOrderCurve, OneTimeConstantCoversAllButOneOverEOfTheWay)
{
    const CurveCase& curve = GetParam();
    struct {
        FirstOrderCircuit circuit;
        int samples;
    } const rows[] = {
        { DefaultsWithDistinctSources(), curve.defaultSamples },
        { kOther, curve.otherSamples },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "R1 = " << row.circuit.R1);
        const double start = curve.curve(row.circuit, 0);
        const double limit = curve.curve(row.circuit, 1000000);
        const double left = (curve.curve(row.circuit, row.samples) - limit) / (start - limit);
        EXPECT_NEAR(left, std::exp(-1.0), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, FirstOrderCurve, testing::ValuesIn(kCurves),
                         [](const testing::TestParamInfo<CurveCase>& info) {
                             return std::string("Button") + info.param.button;
                         });

// The plotted zero-input curves with the defaults, sample n at x = 15 + n.
TEST(FirstOrderPlot, ZeroInputCurvesOfTheDefaults)
{
    struct {
        int x, capacitorCurrent, inductorCurrent;
    } const points[] = {
        { 15, -221, 215 }, { 16, -217, 208 }, { 45, -142, 88 }, { 75, -94, 42 },
        { 115, -58, 22 },  { 215, -28, 15 },  { 349, -21, 15 },
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "x = " << p.x);
        EXPECT_EQ(PlottedY(ZeroInputCapacitorCurrentCurve(kDefaults, p.x - 15)), p.capacitorCurrent);
        EXPECT_EQ(PlottedY(ZeroInputInductorCurrentCurve(kDefaults, p.x - 15)), p.inductorCurrent);
    }
}

TEST(FirstOrderPlot, FullResponseOfTheDefaultsIsFlat)
{
    // Us1 = Us2 = 5 V: the capacitor already holds the voltage it settles at.
    for (int n = 0; n <= 334; ++n)
        EXPECT_EQ(PlottedY(FullResponseCurve(kDefaults, n)), 65) << "n = " << n;
}
