#include "experiments/first_order/first_order_physics.h"
#include "experiments/impulse/impulse_physics.h"
#include "experiments/resonance/resonance_physics.h"
#include "experiments/sampled_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

// Each plotted curve's scale turns its plotted value back into the current or
// voltage of the circuit its picture draws. The closed forms below are worked out in
// the test from the circuits (state before the switching, Thevenin source seen
// by the capacitor, series RLC with complex impedance), not from the code.
// Values agree to 1e-12 relative: both sides are a few double operations.

namespace {

constexpr double kRelative = 1e-12;

// The SI value of plotted sample n.
double Plotted(PlottedCurve const& curve, int n) { return curve.scale->ValueOf(*curve.values[std::size_t(n)]); }

FirstOrderCircuit const kDefaults { 0.1, 2e-5, 100, 150, 100, 60, 5, 5 };
// All resistors differ, so a scale that confuses R1, R2 and R3 shows.
FirstOrderCircuit const kOther { 0.3, 1e-5, 200, 300, 50, 30, 8, 2 };

double Parallel(double a, double b) { return 1 / (1 / a + 1 / b); }

// Picture 139: before the switching the capacitor blocks, the inductor
// conducts; Us drives R2, L and R1 in series.
double ZeroInputInductorStart(FirstOrderCircuit const& c) { return c.Us / (c.R2 + c.R1); }
double ZeroInputCapacitorVoltage(FirstOrderCircuit const& c) { return ZeroInputInductorStart(c) * c.R1; }

// Picture 140 seen from the capacitor.
double TheveninVoltage(FirstOrderCircuit const& c) { return c.Us * c.R2 / (c.R1 + c.R2); }
double TheveninResistance(FirstOrderCircuit const& c) { return Parallel(c.R1, c.R2) + c.R3; }

struct FirstOrderCase {
    char const* button;
    CurveScale (*scale)(FirstOrderCircuit const&);
    double (*response)(FirstOrderCircuit const&, double t); // SI
    double (*tau)(FirstOrderCircuit const&);
    char const* symbol;
};

FirstOrderCase const kFirstOrder[] = {
    { "1009", ZeroInputCapacitorCurrentScale,
        [](FirstOrderCircuit const& c, double t) { return -ZeroInputCapacitorVoltage(c) / c.R3 * std::exp(-t / (c.R3 * c.C)); },
        [](FirstOrderCircuit const& c) { return c.R3 * c.C; }, "i_C" },
    { "1018", ZeroInputInductorCurrentScale,
        [](FirstOrderCircuit const& c, double t) { return ZeroInputInductorStart(c) * std::exp(-t * c.R1 / c.L); },
        [](FirstOrderCircuit const& c) { return c.L / c.R1; }, "i_L" },
    { "1010", ZeroStateCapacitorCurrentScale,
        [](FirstOrderCircuit const& c, double t) {
            return TheveninVoltage(c) / TheveninResistance(c) * std::exp(-t / (TheveninResistance(c) * c.C));
        },
        [](FirstOrderCircuit const& c) { return TheveninResistance(c) * c.C; }, "i_C" },
    { "1019", ZeroStateCapacitorVoltageScale,
        [](FirstOrderCircuit const& c, double t) {
            return TheveninVoltage(c) * (1 - std::exp(-t / (TheveninResistance(c) * c.C)));
        },
        [](FirstOrderCircuit const& c) { return TheveninResistance(c) * c.C; }, "u_C" },
    { "1011", FullResponseScale,
        [](FirstOrderCircuit const& c, double t) { return c.Us2 + (c.Us1 - c.Us2) * std::exp(-t / (c.R1 * c.C)); },
        [](FirstOrderCircuit const& c) { return c.R1 * c.C; }, "u_C" },
    { "1012", StepResponseScale,
        [](FirstOrderCircuit const& c, double t) { return c.Us * (1 - std::exp(-t / (c.R1 * c.C))); },
        [](FirstOrderCircuit const& c) { return c.R1 * c.C; }, "u_C" },
};

class FirstOrderScale : public testing::TestWithParam<FirstOrderCase> { };

void ExpectNear(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, kRelative * std::max(1.0, std::fabs(expected)));
}

TEST_P(FirstOrderScale, PlottedValuesAreTheCircuitsResponse)
{
    auto const& c = GetParam();
    for (auto const& circuit : { kDefaults, kOther }) {
        auto const scale = c.scale(circuit);
        ASSERT_TRUE(scale.IsUsable());
        EXPECT_EQ(scale.symbol, c.symbol);
        EXPECT_EQ(scale.abscissa, CurveScale::Abscissa::Time);
        ASSERT_TRUE(scale.timeConstant);
        ExpectNear(*scale.timeConstant, c.tau(circuit));
        // The switching, about one time constant and the panel's last sample,
        // each at the time its sample stands for.
        auto const curve = SampledExponentialResponse(scale);
        ASSERT_NE(curve.UsableScale(), nullptr);
        int const tauSamples = int(std::lround(c.tau(circuit) / curve.scale->perSample));
        for (int n : { 0, tauSamples, 334 }) {
            SCOPED_TRACE(n);
            ExpectNear(curve.scale->AbscissaAt(n), n * curve.scale->perSample);
            double const exact = c.response(circuit, curve.scale->AbscissaAt(n));
            EXPECT_NEAR(Plotted(curve, n), exact, 1e-9 * std::fabs(c.response(circuit, 0) - c.response(circuit, 1e3)));
        }
    }
}

// A named reference is what the curve starts from (falling curves) or ends at.
TEST_P(FirstOrderScale, ReferenceIsTheNamedValueOfTheCircuit)
{
    auto const& c = GetParam();
    auto const scale = c.scale(kDefaults);
    if (!scale.reference) {
        // Only the full response, drawn at 10 units per volt, has no named value.
        EXPECT_STREQ(c.button, "1011");
        return;
    }
    double const start = c.response(kDefaults, 0);
    double const named = start != 0 ? start : c.response(kDefaults, 1e3); // u_C(∞), Us
    ExpectNear(scale.reference->value, named);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FirstOrderScale, testing::ValuesIn(kFirstOrder),
    [](auto const& info) { return std::string("Button") + info.param.button; });

TEST(FirstOrderScale, DefaultNamedValues)
{
    // The dialog's defaults: 0.24 A through R2, L and R1 leaves 24 V on C; the
    // zero-state source is 36 V behind 160 ohms.
    EXPECT_DOUBLE_EQ(ZeroInputCapacitorCurrentScale(kDefaults).reference->value, -0.24);
    EXPECT_DOUBLE_EQ(ZeroInputInductorCurrentScale(kDefaults).reference->value, 0.24);
    EXPECT_DOUBLE_EQ(ZeroStateCapacitorCurrentScale(kDefaults).reference->value, 0.225);
    EXPECT_DOUBLE_EQ(ZeroStateCapacitorVoltageScale(kDefaults).reference->value, 36);
    EXPECT_EQ(ZeroInputCapacitorCurrentScale(kDefaults).reference->name, "i_C(0+)");
}

// The two zero-state curves describe one capacitor: i_C = C du_C/dt, taken as
// a central difference over one sample of the plots, which share their window
// (relative error (h/tau)^2 / 6 < 1e-4).
TEST(FirstOrderScale, ZeroStateCurrentIsCapacitanceTimesVoltageSlope)
{
    for (auto const& circuit : { kDefaults, kOther }) {
        auto const current = SampledExponentialResponse(ZeroStateCapacitorCurrentScale(circuit));
        auto const voltage = SampledExponentialResponse(ZeroStateCapacitorVoltageScale(circuit));
        ASSERT_TRUE(current.UsableScale() && voltage.UsableScale());
        double const h = voltage.scale->perSample;
        EXPECT_EQ(current.scale->perSample, h);
        for (int n : { 1, 40, 150 }) {
            double const slope = (Plotted(voltage, n + 1) - Plotted(voltage, n - 1)) / (2 * h);
            double const i = Plotted(current, n);
            EXPECT_NEAR(circuit.C * slope, i, 1e-4 * std::fabs(i)) << n;
        }
    }
}

// "A zero or non-finite field" gives no readout.
TEST(FirstOrderScale, ZeroOrNonFiniteFieldsGiveNoUsableScale)
{
    struct Case {
        char const* what;
        CurveScale (*scale)(FirstOrderCircuit const&);
        FirstOrderCircuit circuit;
    };
    double const inf = INFINITY;
    Case const cases[] = {
        { "C = 0", ZeroInputCapacitorCurrentScale, { 0.1, 0, 100, 150, 100, 60, 5, 5 } },
        { "Us = 0", ZeroInputCapacitorCurrentScale, { 0.1, 2e-5, 100, 150, 100, 0, 5, 5 } },
        { "R3 = 0", ZeroInputCapacitorCurrentScale, { 0.1, 2e-5, 100, 150, 0, 60, 5, 5 } },
        { "L = 0", ZeroInputInductorCurrentScale, { 0, 2e-5, 100, 150, 100, 60, 5, 5 } },
        { "R1 = R2 = 0", ZeroStateCapacitorCurrentScale, { 0.1, 2e-5, 0, 0, 100, 60, 5, 5 } },
        { "Us infinite", ZeroStateCapacitorVoltageScale, { 0.1, 2e-5, 100, 150, 100, inf, 5, 5 } },
        { "C infinite", FullResponseScale, { 0.1, inf, 100, 150, 100, 60, 5, 5 } },
        { "Us = 0", StepResponseScale, { 0.1, 2e-5, 100, 150, 100, 0, 5, 5 } },
        { "R1 NaN", StepResponseScale, { 0.1, 2e-5, NAN, 150, 100, 60, 5, 5 } },
    };
    for (auto const& c : cases)
        EXPECT_FALSE(c.scale(c.circuit).IsUsable()) << c.what;
}

// ---- Series resonance ------------------------------------------------------

struct Loop {
    double R, L, C, Us;
};

double LoopCurrent(Loop const& loop, double omega)
{
    using namespace std::complex_literals;
    std::complex<double> const z = loop.R + 1i * omega * loop.L + 1.0 / (1i * omega * loop.C);
    return loop.Us / std::abs(z);
}

// The curve's omega is the window's start plus n cells' worth, with omega0 as
// its field shows it: up to date, stale (12000, L and C changed since) and far
// below the loop's resonance (333).
TEST(ResonanceScale, PlottedValuesAreTheLoopCurrent)
{
    Loop const loops[] = { { 5, 0.1, 1e-7, 5 }, { 300, 0.1, 1e-7, 5 }, { 20, 0.5, 2e-6, 3 } };
    for (auto const& loop : loops) {
        for (double omega0 : { 1 / std::sqrt(loop.L * loop.C), 12000.0, 333.0 }) {
            SCOPED_TRACE(testing::Message() << "R " << loop.R << " omega0 " << omega0);
            auto const curve = SampledResonanceCurve(loop.R, loop.L, loop.C, omega0, loop.Us);
            ASSERT_NE(curve.UsableScale(), nullptr);
            auto const& scale = *curve.scale;
            EXPECT_EQ(scale.abscissa, CurveScale::Abscissa::AngularFrequency);
            ExpectNear(scale.reference->value, LoopCurrent(loop, omega0));
            ExpectNear(*scale.bandwidth, loop.R / loop.L);
            for (int n : { 0, 37, 50, 60, 334 }) {
                double const omega = scale.abscissaStart + n * scale.perSample;
                EXPECT_EQ(scale.AbscissaAt(n), omega) << n;
                double const exact = LoopCurrent(loop, omega);
                EXPECT_NEAR(Plotted(curve, n), exact, 1e-9 * scale.reference->value) << n;
            }
        }
    }
    // The dialog's defaults: 1 A at omega0 = 10000 rad/s, a 50 rad/s band.
    auto const defaults = ResonanceCurveScale(5, 0.1, 1e-7, 10000, 5);
    EXPECT_DOUBLE_EQ(defaults.reference->value, 1);
    EXPECT_EQ(defaults.reference->name, "Imax");
    EXPECT_DOUBLE_EQ(*defaults.bandwidth, 50);
}

TEST(ResonanceScale, ZeroFieldsGiveNoUsableScale)
{
    EXPECT_FALSE(ResonanceCurveScale(5, 0.1, 1e-7, 0, 5).IsUsable());  // omega0 = 0
    EXPECT_FALSE(ResonanceCurveScale(5, 0.1, 1e-7, 10000, 0).IsUsable()); // Us = 0
    EXPECT_FALSE(ResonanceCurveScale(5, 0, 1e-7, 10000, 5).IsUsable());  // L = 0
    EXPECT_FALSE(ResonanceCurveScale(5, 0.1, 1e-7, NAN, 5).IsUsable());
}

// ---- Impulse response ------------------------------------------------------

// A unit voltage impulse (1 V·s) across the inductor: i(0+) = 1/L, then the
// RL loop decays, u_L = -R·i.
TEST(ImpulseScale, PlottedValuesAreTheImpulseResponse)
{
    struct Circuit {
        double R, L;
    };
    for (auto const& c : { Circuit { 1000, 1 }, Circuit { 300, 1 }, Circuit { 10, 0.1 }, Circuit { 50, 0.2 } }) {
        SCOPED_TRACE(testing::Message() << "R " << c.R << " L " << c.L);
        auto const current = SampledExponentialResponse(ImpulseCurrentScale(c.R, c.L));
        auto const voltage = SampledExponentialResponse(InductorVoltageScale(c.R, c.L));
        ASSERT_TRUE(current.UsableScale());
        ASSERT_TRUE(voltage.UsableScale());
        ExpectNear(*current.scale->timeConstant, c.L / c.R);
        double const h = current.scale->perSample;
        for (int n : { 0, int(std::lround(c.L / c.R / h)), 200 }) {
            double const t = n * h;
            double const i = std::exp(-c.R * t / c.L) / c.L;
            EXPECT_NEAR(Plotted(current, n), i, 1e-9 / c.L);
            EXPECT_NEAR(Plotted(voltage, n), -c.R * i, 1e-9 * c.R / c.L);
        }
        // The two curves describe one inductor: u_L = L di/dt.
        for (int n : { 1, 10 }) {
            double const slope = (Plotted(current, n + 1) - Plotted(current, n - 1)) / (2 * h);
            double const u = Plotted(voltage, n);
            EXPECT_NEAR(c.L * slope, u, 2e-3 * std::fabs(u)) << n;
        }
    }
}

TEST(ImpulseScale, DefaultsAndZeroFieldsGiveNoUsableScale)
{
    EXPECT_FALSE(ImpulseCurrentScale(0, 0).IsUsable()); // the dialog's defaults
    EXPECT_FALSE(ImpulseCurrentScale(0, 1).IsUsable()); // a time constant without end
    EXPECT_FALSE(InductorVoltageScale(0, 1).IsUsable());
    EXPECT_FALSE(InductorVoltageScale(1000, 0).IsUsable());
}

}
