#pragma once

#include "experiments/circuit_checks.h"

#include <array>

// The bridge network has R1 from T to A, R2 from A to G, R4 from T to B, R5 from B to G, and U1 in
// series with R3 from A to B with the source's positive terminal at A; T and G are its terminals.
struct TheveninEquivalent {
    double Uoc {}; // volts
    double Isc {}; // amperes
    double Ro {};  // ohms
};

// Load steps of the measurement tables: RL = 0, 100, ..., 600 ohms, then the open circuit.
inline constexpr int kLoadSteps = 8;

// One measurement table, U in volts, I in milliamperes and P in watts per load step.
struct MeasurementTable {
    std::array<double, kLoadSteps> U {};
    std::array<double, kLoadSteps> I {};
    std::array<double, kLoadSteps> P {};
};

// Values no bridge can have: a negative resistance ("电阻R1不能为负。"), or zeros that short the
// source U1 (a loop of an ideal source and shorts has no solution). Nothing for a bridge that is fine.
Refusal CheckBridge(double R1, double R2, double R3, double R4, double R5, double U1);

// Uoc is the potential of T above G with the terminals open, Isc the current out of T through a
// short into G, and Ro = Uoc / Isc. A zero resistance, or a source of zero (where Uoc / Isc is 0/0),
// is solved by the bridge's branch equations: Ro is then the resistance between the terminals with
// U1 at zero. Where the network itself shorts T to G, Isc is not fixed (not-a-number) and Ro is 0.
TheveninEquivalent ComputeTheveninEquivalent(double R1, double R2, double R3, double R4, double R5, double U1);

// Table a, the bridge loaded with RL between T and G solved node by node (U the potential of T above
// G, I the current out of T through RL); the short and open columns take the given Isc and Uoc.
MeasurementTable MeasureNetworkTable(double R1, double R2, double R3, double R4, double R5, double U1,
                                     double Uoc, double Isc);

// Table b, the source Uoc in series with Ro loaded with RL (U across RL with the source's positive
// terminal on top, I through RL); the short column takes the given Isc.
MeasurementTable MeasureEquivalentTable(double Uoc, double Isc, double Ro);

// The load resistance of column k in ohms: 100·k; column 0 is the short and the last column the
// open circuit, which no RL stands for (infinite).
double LoadResistance(int k);

// The theorem's check: the largest absolute difference between the network's table and its
// equivalent's in each row (U in volts, I in milliamperes, P in watts), with the column where it lies.
struct TableDifference {
    double largest {};
    int column {};
};
struct TableDifferences {
    TableDifference U, I, P;
};
TableDifferences CompareTables(MeasurementTable const& network, MeasurementTable const& equivalent);

// The loaded column with the largest power, from 100 to 600 ohms (the short and the open circuit
// take none), and the largest power any load can take, Pmax = Uoc² / (4·Ro) watts, which a load
// RL = Ro takes.
struct PowerPeak {
    int column {};
    double P {};
};
PowerPeak LargestMeasuredPower(MeasurementTable const& table);
double MaximumPower(double Uoc, double Ro);

// Where Ro lies among the load steps: the column of the nearest load at or
// below it and of the nearest at or above it (one column when Ro is a load;
// column 0 is the short, and above 600 ohms the open circuit is the load
// above). The load power Uoc²·RL/(Ro + RL)² rises up to RL = Ro and falls
// after it, so the largest power of a table lies at one of these two.
// For a positive, finite Ro.
struct LoadsAround {
    int below {};
    int above {};
};
LoadsAround LoadsAroundResistance(double Ro);
