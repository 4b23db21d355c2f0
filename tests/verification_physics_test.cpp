// The checks the lab report prints under "验证", each against its closed form
// or a worked example: the sums of Kirchhoff's laws, the comparison of the two
// Thevenin tables and the largest power, the time-constant share of a
// first-order response, and the resonance bandwidth.

#include "experiments/first_order/first_order_physics.h"
#include "experiments/impulse/impulse_physics.h"
#include "experiments/kirchhoff/kirchhoff_physics.h"
#include "experiments/resonance/resonance_physics.h"
#include "experiments/sampled_curves.h"
#include "experiments/thevenin/thevenin_physics.h"
#include "experiments/time_constant_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Sums of terms of the size of a few amperes or volts, each rounded a few
// times: far within 1e-12 of zero when the law holds.
constexpr double kZero = 1e-12;

TEST(KirchhoffSums, VanishForComputedCurrentsOfBothCircuits)
{
    auto const a = CircuitASums(10, 20, 30, 5, 12, 3, ComputeCircuitACurrents(10, 20, 30, 5, 12, 3));
    auto const b = CircuitBSums(1, 2, 3, 4, 5, 6, 10, ComputeCircuitBCurrents(1, 2, 3, 4, 5, 6, 10));
    for (auto const& sums : { a, b }) {
        for (double node : sums.nodes)
            EXPECT_NEAR(node, 0, kZero);
        for (double loop : sums.loops)
            EXPECT_NEAR(loop, 0, kZero);
    }
}

// A current that is off by delta shows in the sums of exactly the nodes it
// joins and the loops it runs through, by delta and by its resistor's drop.
TEST(KirchhoffSums, ACurrentOffByDeltaShowsInItsNodesAndLoops)
{
    double const delta = 0.125;
    auto currents = ComputeCircuitACurrents(10, 20, 30, 5, 12, 3);
    currents.I3 += delta; // R3 runs from node 3 to node 1
    auto const a = CircuitASums(10, 20, 30, 5, 12, 3, currents);
    EXPECT_NEAR(a.nodes[0], delta, kZero);
    EXPECT_NEAR(a.nodes[1], 0, kZero);
    EXPECT_NEAR(a.nodes[2], -delta, kZero);
    EXPECT_NEAR(a.loops[0], 0, kZero);
    EXPECT_NEAR(a.loops[1], 0, kZero);
    EXPECT_NEAR(a.loops[2], -30 * delta, kZero);

    auto bCurrents = ComputeCircuitBCurrents(1, 2, 3, 4, 5, 6, 10);
    bCurrents.I4 += delta; // R4 runs from node 3 to node 1
    auto const b = CircuitBSums(1, 2, 3, 4, 5, 6, 10, bCurrents);
    EXPECT_NEAR(b.nodes[0], delta, kZero);
    EXPECT_NEAR(b.nodes[1], 0, kZero);
    EXPECT_NEAR(b.nodes[2], -delta, kZero);
    EXPECT_NEAR(b.loops[0], 0, kZero);
    EXPECT_NEAR(b.loops[1], 4 * delta, kZero);
    EXPECT_NEAR(b.loops[2], -4 * delta, kZero);
}

TEST(TheveninCheck, TablesOfOneNetworkAgreeAndADifferingCellIsFound)
{
    auto const equivalent = ComputeTheveninEquivalent(100, 200, 300, 400, 500, 10);
    auto const network = MeasureNetworkTable(100, 200, 300, 400, 500, 10, equivalent.Uoc, equivalent.Isc);
    auto const thevenin = MeasureEquivalentTable(equivalent.Uoc, equivalent.Isc, equivalent.Ro);
    auto const same = CompareTables(network, thevenin);
    for (auto const& row : { same.U, same.I, same.P })
        EXPECT_LT(row.largest, 1e-12);

    auto changed = thevenin;
    changed.I[4] += 0.5;
    changed.U[2] -= 0.25;
    auto const differences = CompareTables(network, changed);
    EXPECT_NEAR(differences.I.largest, 0.5, 1e-12);
    EXPECT_EQ(differences.I.column, 4);
    EXPECT_NEAR(differences.U.largest, 0.25, 1e-12);
    EXPECT_EQ(differences.U.column, 2);

    changed.P[6] = NAN;
    EXPECT_TRUE(std::isnan(CompareTables(network, changed).P.largest));
    EXPECT_EQ(CompareTables(network, changed).P.column, 6);
}

// The equivalent source delivers Uoc² RL / (Ro + RL)², largest at RL = Ro,
// where it is Uoc² / (4 Ro).
TEST(TheveninCheck, LargestPowerLiesAtTheLoadNearestRoAndStaysBelowPmax)
{
    struct Case {
        double Ro;
        int column;
    };
    for (auto const [Ro, column] : { Case { 300, 3 }, Case { 120, 1 }, Case { 540, 5 }, Case { 5000, 6 } }) {
        double const Uoc = 6;
        auto const table = MeasureEquivalentTable(Uoc, Uoc / Ro, Ro);
        auto const peak = LargestMeasuredPower(table);
        EXPECT_EQ(peak.column, column) << "Ro = " << Ro;
        double const RL = LoadResistance(column);
        EXPECT_NEAR(peak.P, Uoc * Uoc * RL / ((Ro + RL) * (Ro + RL)), 1e-12) << "Ro = " << Ro;
        EXPECT_LE(peak.P, MaximumPower(Uoc, Ro) * (1 + 1e-15)) << "Ro = " << Ro;
    }
    EXPECT_DOUBLE_EQ(MaximumPower(6, 300), 0.03);
    EXPECT_TRUE(std::isinf(LoadResistance(kLoadSteps - 1)));
}

TEST(ResonanceCheck, BandwidthIsROverLAndTheCurrentAtOmega0IsUsOverR)
{
    for (double const R : { 5.0, 300.0, 1e4 }) {
        auto const resonance = ComputeResonance(R, 0.1, 1e-7);
        EXPECT_NEAR(HalfPowerBandwidth(resonance.omega0, resonance.Q), R / 0.1, 1e-9 * R / 0.1) << "R = " << R;
        EXPECT_NEAR(ResonanceCurrent(R, 5), ComputeSeriesCurrent(R, 0.1, 1e-7, 5, resonance.omega0), 1e-12);
        // At the band's edges the current is Imax / sqrt(2).
        double const bandwidth = HalfPowerBandwidth(resonance.omega0, resonance.Q);
        double const upper = bandwidth / 2 + std::sqrt(bandwidth * bandwidth / 4 + resonance.omega0 * resonance.omega0);
        EXPECT_NEAR(ComputeSeriesCurrent(R, 0.1, 1e-7, 5, upper), ResonanceCurrent(R, 5) / std::sqrt(2.0), 1e-9)
            << "R = " << R;
    }
}

// The half-power points are where the reactance is ∓R, so the current is
// Imax/sqrt(2) at any Q; at a tiny Q the lower one keeps its digits.
TEST(ResonanceCheck, HalfPowerPointsAreWhereTheReactanceIsMinusAndPlusR)
{
    double const L = 0.1, C = 1e-7;
    for (double const Q : { 1e-6, 0.5, 1.0, 10.0, 100.0, 1e6 }) {
        double const R = std::sqrt(L / C) / Q;
        auto const resonance = ComputeResonance(R, L, C);
        auto const half = HalfPowerFrequencies(resonance.omega0, resonance.Q);
        auto const reactance = [&](double omega) { return L * omega - 1 / (C * omega); };
        EXPECT_NEAR(reactance(half.lower), -R, 1e-9 * R) << "Q = " << Q;
        EXPECT_NEAR(reactance(half.upper), R, 1e-9 * R) << "Q = " << Q;
        EXPECT_NEAR(half.upper - half.lower, resonance.omega0 / resonance.Q, 1e-9 * resonance.omega0 / resonance.Q)
            << "Q = " << Q;
        EXPECT_NEAR(ComputeSeriesCurrent(R, L, C, 5, half.lower), 5 / R / std::sqrt(2.0), 1e-9 * 5 / R) << "Q = " << Q;
    }
}

// The curves as drawn, sampled over five time constants, reach 63.2 % of a
// rise and keep 36.8 % of a decay one time constant after the switching; the
// share is read between samples, so it agrees to the curve's curvature over a
// sample.
TEST(TimeConstantCheck, ExponentialCurvesOfBothExperimentsMeetTheirShareAtTau)
{
    FirstOrderCircuit const circuit { 0.1, 2e-05, 100, 150, 100, 60, 2, 8 };
    struct Case {
        char const* name;
        CurveScale scale;
        bool decay;
    };
    Case const cases[] = {
        { "zero-input i_C", ZeroInputCapacitorCurrentScale(circuit), true },
        { "zero-input i_L", ZeroInputInductorCurrentScale(circuit), true },
        { "zero-state i_C", ZeroStateCapacitorCurrentScale(circuit), true },
        { "zero-state u_C", ZeroStateCapacitorVoltageScale(circuit), false },
        { "full response", FullResponseScale(circuit), false },
        { "step", StepResponseScale(circuit), false },
        { "impulse i", ImpulseCurrentScale(1000, 1), true },
        { "impulse u_L", InductorVoltageScale(1000, 1), true },
    };
    for (auto const& c : cases) {
        auto const curve = SampledExponentialResponse(c.scale);
        auto const* scale = curve.UsableScale();
        ASSERT_TRUE(scale && scale->step && scale->timeConstant) << c.name;
        std::vector<double> samples;
        for (auto const& value : curve.values)
            samples.push_back(scale->ValueOf(*value));
        EXPECT_NEAR(samples[0], scale->step->initial, 1e-9 * std::fabs(scale->step->initial) + 1e-12) << c.name;
        auto const result = CheckTimeConstant(scale->step->initial, scale->step->final,
            SampleAtTime(samples, scale->perSample, *scale->timeConstant));
        EXPECT_EQ(result.decay, c.decay) << c.name;
        EXPECT_NEAR(result.share, result.expectedShare, 1e-4) << c.name;
        EXPECT_NEAR(result.expectedShare, c.decay ? 0.36787944117 : 0.63212055883, 1e-10) << c.name;
    }
}

TEST(TimeConstantCheck, NoStepOrATauBeyondTheSamplesGivesNoShare)
{
    EXPECT_TRUE(std::isnan(CheckTimeConstant(5, 5, 5).share));
    std::vector<double> const samples { 0, 1, 2 };
    EXPECT_DOUBLE_EQ(SampleAtTime(samples, 0.5, 0.75), 1.5);
    EXPECT_TRUE(std::isnan(SampleAtTime(samples, 0.5, 1.25)));
    EXPECT_TRUE(std::isnan(SampleAtTime(samples, 0.5, NAN)));
}

}
