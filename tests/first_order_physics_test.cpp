#include "experiments/first_order/first_order_physics.h"

#include "experiments/sampled_curves.h"
#include "sampled_curve_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace sampled_curve_checks;

namespace {

// Each button's response from the circuit in the textbook's terms: the value
// at the switching, the value it settles at (SI) and the time constant (the
// parallel of R1 and R2 as the inverse of its conductance, so not the
// arithmetic of the code).
struct Response {
    double start, limit, tau;
    double At(double t) const { return limit + (start - limit) * std::exp(-t / tau); }
};

struct Button {
    char const* name;
    CurveScale (*scale)(FirstOrderCircuit const&);
    Response (*response)(FirstOrderCircuit const&);
};

double ZeroStateTau(FirstOrderCircuit const& c) { return (c.R3 + 1 / (1 / c.R1 + 1 / c.R2)) * c.C; }

Button const kButtons[] = {
    { "1009", ZeroInputCapacitorCurrentScale,
        [](FirstOrderCircuit const& c) { return Response { -c.Us * c.R1 / (c.R1 + c.R2) / c.R3, 0, c.R3 * c.C }; } },
    { "1018", ZeroInputInductorCurrentScale,
        [](FirstOrderCircuit const& c) { return Response { c.Us / (c.R1 + c.R2), 0, c.L / c.R1 }; } },
    { "1010", ZeroStateCapacitorCurrentScale,
        [](FirstOrderCircuit const& c) {
            double const theveninVoltage = c.Us * c.R2 / (c.R1 + c.R2);
            return Response { theveninVoltage / (c.R3 + 1 / (1 / c.R1 + 1 / c.R2)), 0, ZeroStateTau(c) };
        } },
    { "1019", ZeroStateCapacitorVoltageScale,
        [](FirstOrderCircuit const& c) { return Response { 0, c.Us * c.R2 / (c.R1 + c.R2), ZeroStateTau(c) }; } },
    { "1011", FullResponseScale, [](FirstOrderCircuit const& c) { return Response { c.Us1, c.Us2, c.R1 * c.C }; } },
    { "1012", StepResponseScale, [](FirstOrderCircuit const& c) { return Response { 0, c.Us, c.R1 * c.C }; } },
};

// Circuits a student may try: the lab's defaults, long and short time
// constants (seconds to a tenth of a microsecond, shorter than the lab's
// 1/30000 s), negative, zero and large sources, and a start below the end.
struct Circuit {
    char const* name;
    FirstOrderCircuit values; // L, C, R1, R2, R3, Us, Us1, Us2
};

Circuit const kCircuits[] = {
    { "Defaults", { 0.1, 2e-5, 100, 150, 100, 60, 5, 5 } },
    { "DistinctResistors", { 0.3, 1e-5, 200, 300, 50, 30, 8, 2 } },
    { "NegativeStartLargeEnd", { 0.1, 2e-5, 100, 150, 100, -60, -5, 10 } },
    { "LargeSources", { 0.1, 2e-5, 100, 150, 100, 100, 1000, -250 } },
    { "ZeroSources", { 0.1, 2e-5, 100, 150, 100, 0, 0, 0 } },
    { "ShortTimeConstants", { 1e-5, 1e-9, 100, 150, 100, 12, 3, -7 } },
    { "LongTimeConstants", { 500, 0.1, 100, 150, 100, 5, 1, 2 } },
    { "MicroampCurrents", { 2, 1e-7, 2.2e6, 1e6, 4.7e6, 1.5, 0.2, 0.7 } },
};

struct Case {
    Button button;
    Circuit circuit;
};

void PrintTo(Case const& c, std::ostream* out) { *out << c.button.name << " " << c.circuit.name; }

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (auto const& button : kButtons)
        for (auto const& circuit : kCircuits)
            cases.push_back({ button, circuit });
    return cases;
}

class FirstOrderPlot : public testing::TestWithParam<Case> { };

}

// The plotted samples of every button hold the whole response in round axes,
// at least five time constants wide, and read the closed form at t = tau.
TEST_P(FirstOrderPlot, ShowsTheWholeResponseOverFiveTimeConstants)
{
    auto const& [button, circuit] = GetParam();
    auto const response = button.response(circuit.values);
    auto const curve = SampledExponentialResponse(button.scale(circuit.values));
    ExpectTimeResponse(curve, [&](double t) { return response.At(t); }, response.tau);
}

INSTANTIATE_TEST_SUITE_P(ButtonsAndCircuits, FirstOrderPlot, testing::ValuesIn(AllCases()),
    [](testing::TestParamInfo<Case> const& info) {
        return std::string("Button") + info.param.button.name + "_" + info.param.circuit.name;
    });

// The defaults hold Us1 = Us2 = 5 V: the capacitor already holds the voltage
// it settles at, and the flat line is drawn inside the frame at 5 V.
TEST(FirstOrderPlot, FullResponseOfTheDefaultsIsFlatAtFiveVolts)
{
    auto const curve = SampledExponentialResponse(FullResponseScale(kCircuits[0].values));
    ASSERT_NE(curve.UsableScale(), nullptr);
    for (auto const& value : curve.values)
        EXPECT_NEAR(curve.scale->ValueOf(*value), 5.0, 1e-12);
}
