#include "experiments/impulse/impulse_physics.h"
#include "experiments/sampled_curves.h"
#include "sampled_curve_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace sampled_curve_checks;

namespace {

// RL loops from the lab's 1 ms to 2.2 kΩ with 47 mH (21 µs, shorter than the
// lab's old sample of 1/30000 s), a tenth of a microsecond and a minute.
struct Loop {
    char const* name;
    double R, L;
};

Loop const kLoops[] = {
    { "OneMillisecond", 1000, 1 },
    { "TwentyOneMicroseconds", 2200, 0.047 },
    { "TenthOfAMicrosecond", 1e4, 1e-3 },
    { "OneMinute", 0.01, 0.6 },
    { "LargeCurrent", 1, 1e-6 },
};

struct Curve {
    char const* name;
    CurveScale (*scale)(double R, double L);
    // The closed form: i = e^(-Rt/L) / L after a 1 V·s impulse, u_L = -R·i.
    double (*exact)(Loop const&, double t);
};

Curve const kCurves[] = {
    { "Current", ImpulseCurrentScale, [](Loop const& l, double t) { return std::exp(-l.R * t / l.L) / l.L; } },
    { "InductorVoltage", InductorVoltageScale,
        [](Loop const& l, double t) { return -l.R * std::exp(-l.R * t / l.L) / l.L; } },
};

struct Case {
    Curve curve;
    Loop loop;
};

void PrintTo(Case const& c, std::ostream* out) { *out << c.curve.name << " " << c.loop.name; }

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (auto const& curve : kCurves)
        for (auto const& loop : kLoops)
            cases.push_back({ curve, loop });
    return cases;
}

class ImpulsePlot : public testing::TestWithParam<Case> { };

}

TEST_P(ImpulsePlot, ShowsTheWholeDecayOverFiveTimeConstants)
{
    auto const& [curve, loop] = GetParam();
    auto const plotted = SampledExponentialResponse(curve.scale(loop.R, loop.L));
    ExpectTimeResponse(plotted, [&](double t) { return curve.exact(loop, t); }, loop.L / loop.R);
}

INSTANTIATE_TEST_SUITE_P(CurvesAndLoops, ImpulsePlot, testing::ValuesIn(AllCases()),
    [](testing::TestParamInfo<Case> const& info) {
        return std::string(info.param.curve.name) + "_" + info.param.loop.name;
    });

// Without a resistance nothing decays: the time constant is infinite and
// there is no window to show it in; the curve has no usable scale.
TEST(ImpulsePlot, WithoutResistanceThereIsNoWindow)
{
    EXPECT_EQ(SampledExponentialResponse(ImpulseCurrentScale(0, 1)).UsableScale(), nullptr);
    EXPECT_EQ(SampledExponentialResponse(InductorVoltageScale(1000, 0)).UsableScale(), nullptr);
}
