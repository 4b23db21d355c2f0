#include "experiments/thevenin/thevenin_physics.h"

#include <cmath>

// No input is checked: zero resistances give the infinities and not-a-numbers of IEEE arithmetic,
// which the fields show as they are. Every expression keeps its order and grouping, because the
// fields show 15 digits and a regrouped expression would change the last of them.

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
        const double U = VT - (J / R1 - c * VT) / b;
        const double I = (U * 1000.0) / RL;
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
