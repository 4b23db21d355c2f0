#include "experiments/thevenin/thevenin_physics.h"

#include "experiments/resistive_network.h"

#include <cmath>

// Every expression keeps its order and grouping, because the fields show 15 digits and a regrouped
// expression would change the last of them. Where an expression divides by a resistance that is
// zero (a short across a branch, which the circuit has no trouble with) the bridge is solved by its
// branch equations instead, which a short does not make singular.

namespace {

// The bridge as a network: G is node 0, T node 1, A node 2 and B node 3; the source U1 with R3 runs
// from B to A, its positive terminal at A.
std::vector<NetworkBranch> Bridge(double R1, double R2, double R3, double R4, double R5, double U1)
{
    return { { 1, 2, R1, 0 }, { 2, 0, R2, 0 }, { 1, 3, R4, 0 }, { 3, 0, R5, 0 }, { 3, 2, R3, U1 } };
}

// The equivalent from the network: Uoc the potential of T with the terminals open, Isc the current
// through a short from T to G, and Ro what a 1 V source between the terminals drives with U1 at
// zero. A short the network already has between T and G leaves Isc open (not-a-number: how the
// current divides between two shorts is not fixed) and makes Ro zero.
TheveninEquivalent EquivalentByNetwork(double R1, double R2, double R3, double R4, double R5, double U1)
{
    TheveninEquivalent equivalent { NAN, NAN, NAN };
    auto bridge = Bridge(R1, R2, R3, R4, R5, U1);
    // Adding zero shows no voltage or current at all as "0", not "-0".
    if (auto const open = SolveNetwork(4, bridge))
        equivalent.Uoc = open->potentials[1] + 0.0;
    bridge.push_back({ 1, 0, 0, 0 });
    if (auto const shorted = SolveNetwork(4, bridge))
        equivalent.Isc = shorted->currents.back() + 0.0;
    auto quiet = Bridge(R1, R2, R3, R4, R5, 0);
    quiet.push_back({ 0, 1, 0, 1.0 });
    if (auto const driven = SolveNetwork(4, quiet))
        equivalent.Ro = 1.0 / driven->currents.back();
    else if (SolveNetwork(4, Bridge(R1, R2, R3, R4, R5, 0)))
        equivalent.Ro = 0;
    return equivalent;
}

}

Refusal CheckBridge(double R1, double R2, double R3, double R4, double R5, double U1)
{
    if (auto const negative = FirstRefusal({ MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R1"), R1 }),
            MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R2"), R2 }),
            MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R3"), R3 }),
            MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R4"), R4 }),
            MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R5"), R5 }) }))
        return negative;
    if (!SolveNetwork(4, Bridge(R1, R2, R3, R4, R5, U1)))
        return QT_TRANSLATE_NOOP("Physics", "电压源U1经零电阻短接成回路：理想电压源不能短接，这样的电路不存在，请检查各个电阻。");
    return std::nullopt;
}

double LoadResistance(int k)
{
    return k == kLoadSteps - 1 ? INFINITY : 100.0 * k;
}

// The short and open columns are not measured through RL: a zero or infinite RL has no place in the
// formulas, so those columns show the short-circuit current and open-circuit voltage as the dialog
// holds them.
static void FillShortAndOpenColumns(MeasurementTable& table, double Uoc, double Isc)
{
    table.U[0] = 0.0;
    table.I[0] = 1000.0 * Isc;
    table.P[0] = 0.0;
    table.U[kLoadSteps - 1] = Uoc;
    table.I[kLoadSteps - 1] = 0.0;
    table.P[kLoadSteps - 1] = 0.0;
}

TheveninEquivalent ComputeTheveninEquivalent(double R1, double R2, double R3, double R4, double R5, double U1)
{
    // Open terminals: the branches R1-R4 (through T), R2-R5 (through G) and U1-R3 lie in parallel
    // between A and B, and the divider of each outer branch sets the potential of its terminal.
    const double gA = 1.0 / (R4 + R1);
    const double gB = 1.0 / (R2 + R5);
    const double Vab = U1 - ((gA + gB) * U1) / (gA + (gB + 1.0 / R3));

    TheveninEquivalent equivalent;
    equivalent.Uoc = (R2 * Vab) / (R2 + R5) - (Vab * R1) / (R4 + R1);

    // Shorted terminals: the circuit is one loop of U1, R1 parallel R2, the short, R4 parallel R5 and
    // R3. F is the voltage across R3 and h·F the potential of the short above node X, where
    // h = 1 + (R4 parallel R5) / R3.
    const double h = ((R4 * R3 + R5 * R3) + R4 * R5) / ((R4 + R5) * R3);
    const double s = 1.0 / R2 + 1.0 / R1;
    const double F = (s * U1) / ((h - 1.0) * (1.0 / R4 + 1.0 / R5) + s * h);
    // What leaves G through R5 minus what arrives through R2 must come through the short.
    equivalent.Isc = (h * F - F) / R5 - (U1 - h * F) / R2;

    equivalent.Ro = equivalent.Uoc / equivalent.Isc;
    bool const shortInside = R1 == 0 || R2 == 0 || R3 == 0 || R4 == 0 || R5 == 0;
    if (shortInside || !std::isfinite(equivalent.Uoc) || !std::isfinite(equivalent.Isc) || !std::isfinite(equivalent.Ro))
        return EquivalentByNetwork(R1, R2, R3, R4, R5, U1);
    return equivalent;
}

MeasurementTable MeasureNetworkTable(double R1, double R2, double R3, double R4, double R5, double U1,
                                     double Uoc, double Isc)
{
    MeasurementTable table;
    for (int k = 1; k < kLoadSteps - 1; ++k) {
        const double RL = LoadResistance(k);
        // Node X is the reference and the source holds A at U1, which leaves the potentials of T, G
        // and B to solve for; B is eliminated first, every coefficient scaled by its self-conductance.
        const double Gb = (1.0 / R5 + 1.0 / R4) + 1.0 / R3;
        const double Gg = (1.0 / RL + 1.0 / R5) + 1.0 / R2;
        const double Gt = (1.0 / R4 + 1.0 / RL) + 1.0 / R1;
        const double mGB = -1.0 / R5;
        const double mTB = -1.0 / R4;
        const double mTG = -1.0 / RL;
        const double a = Gg * Gb - mGB * mGB;
        const double b = mTG * Gb - mGB * mTB;
        const double c = Gt * Gb - mTB * mTB;
        const double J = U1 * Gb;
        const double VT = ((a / R1 - b / R2) * J) / (a * c - b * b);
        // The second term is the potential of G, taken from the reduced balance of node T.
        double U = VT - (J / R1 - c * VT) / b;
        double I = (U * 1000.0) / RL;
        bool const shortInside = R1 == 0 || R2 == 0 || R3 == 0 || R4 == 0 || R5 == 0;
        if (shortInside || !std::isfinite(U) || !std::isfinite(I)) {
            auto loaded = Bridge(R1, R2, R3, R4, R5, U1);
            loaded.push_back({ 1, 0, RL, 0 });
            auto const solved = SolveNetwork(4, loaded);
            U = solved ? solved->potentials[1] : NAN;
            I = solved ? solved->currents.back() * 1000.0 : NAN;
        }
        table.U[k] = U;
        table.I[k] = I;
        table.P[k] = (U * I) / 1000.0;
    }
    FillShortAndOpenColumns(table, Uoc, Isc);
    return table;
}

MeasurementTable MeasureEquivalentTable(double Uoc, double Isc, double Ro)
{
    MeasurementTable table;
    for (int k = 1; k < kLoadSteps - 1; ++k) {
        const double RL = LoadResistance(k);
        const double U = (RL * Uoc) / (Ro + RL);
        const double I = (Uoc * 1000.0) / (Ro + RL);
        table.U[k] = U;
        table.I[k] = I;
        table.P[k] = (I * U) / 1000.0;
    }
    FillShortAndOpenColumns(table, Uoc, Isc);
    return table;
}

namespace {

TableDifference LargestDifference(std::array<double, kLoadSteps> const& a, std::array<double, kLoadSteps> const& b)
{
    TableDifference difference;
    for (int k = 0; k < kLoadSteps; ++k) {
        double const d = std::fabs(a[std::size_t(k)] - b[std::size_t(k)]);
        // A not-a-number difference is the largest of all: the tables then do not agree.
        if (std::isnan(d) || d > difference.largest) {
            difference = { d, k };
            if (std::isnan(d))
                break;
        }
    }
    return difference;
}

}

TableDifferences CompareTables(MeasurementTable const& network, MeasurementTable const& equivalent)
{
    return { LargestDifference(network.U, equivalent.U), LargestDifference(network.I, equivalent.I),
        LargestDifference(network.P, equivalent.P) };
}

PowerPeak LargestMeasuredPower(MeasurementTable const& table)
{
    PowerPeak peak { 1, table.P[1] };
    for (int k = 2; k < kLoadSteps - 1; ++k)
        if (table.P[std::size_t(k)] > peak.P)
            peak = { k, table.P[std::size_t(k)] };
    return peak;
}

double MaximumPower(double Uoc, double Ro)
{
    return (Uoc * Uoc) / (4.0 * Ro);
}

LoadsAround LoadsAroundResistance(double Ro)
{
    int const lastLoad = kLoadSteps - 2;
    double const steps = Ro / LoadResistance(1);
    if (steps > lastLoad)
        return { lastLoad, kLoadSteps - 1 };
    return { int(std::floor(steps)), int(std::ceil(steps)) };
}
