#include "experiments/kirchhoff/kirchhoff_physics.h"

// No input is checked: a zero resistance or a singular circuit gives the infinities and
// not-a-numbers of IEEE arithmetic, which the result fields show as they are.

BranchCurrents ComputeCircuitACurrents(double R1, double R2, double R3, double U1, double U2, double U3)
{
    // Every source fixes its node's voltage above node 0, so each resistor current follows from the
    // two voltages at its ends and each source current from the current law at its node.
    BranchCurrents currents;
    currents.I1 = (U2 - U1) / R1;
    currents.I2 = (U3 - U2) / R2;
    currents.I3 = (U3 - U1) / R3;
    // Written as a subtraction from zero, not a negation, so that no current at all shows "0", not "-0".
    currents.I4 = 0.0 - (currents.I1 + currents.I3);
    currents.I5 = currents.I1 - currents.I2;
    currents.I6 = currents.I2 + currents.I3;
    return currents;
}

BranchCurrents ComputeCircuitBCurrents(double R1, double R2, double R3, double R4, double R5, double R6,
                                       double U1)
{
    // Node 3 is eliminated: the voltages V1 and V2 of nodes 1 and 2 above node 0 solve the voltage
    // balances of the paths from node 0 through U1, R6 and node 3 on to node 1 (through R4) and on to
    // node 2 (through R5). Both balances are scaled by R1·R2·R3 to P·V1 + Q·V2 = F and
    // S·V1 + T·V2 = F and solved by Cramer's rule. The sums keep their order: the result fields show
    // 15 digits, where a reordered sum would be visible.
    const double Q = (R6 * R3 - R4 * R2) * R1;
    const double P = (R3 * R1 + R6 * R3 + R4 * R1 + R4 * R3) * R2;
    const double T = (R3 * R2 + R6 * R3 + R5 * R3 + R5 * R2) * R1;
    const double S = (R6 * R3 - R5 * R1) * R2;
    const double F = R3 * R2 * R1 * U1;
    const double V1 = (T * F - Q * F) / (T * P - S * Q);
    const double V2 = (S * F - P * F) / (S * Q - T * P);

    BranchCurrents currents;
    currents.I1 = V1 / R1;
    currents.I2 = V2 / R2;
    currents.I3 = (V1 - V2) / R3;
    currents.I4 = currents.I1 + currents.I3;
    currents.I5 = currents.I2 - currents.I3;
    currents.I6 = currents.I1 + currents.I2;
    return currents;
}

KirchhoffSums CircuitASums(double R1, double R2, double R3, double U1, double U2, double U3,
                           BranchCurrents const& c)
{
    KirchhoffSums sums;
    sums.nodes = { c.I1 + c.I3 + c.I4, c.I2 + c.I5 - c.I1, c.I6 - c.I2 - c.I3 };
    sums.loops = { U2 - R1 * c.I1 - U1, U3 - R2 * c.I2 - U2, R1 * c.I1 + R2 * c.I2 - R3 * c.I3 };
    return sums;
}

KirchhoffSums CircuitBSums(double R1, double R2, double R3, double R4, double R5, double R6, double U1,
                           BranchCurrents const& c)
{
    KirchhoffSums sums;
    sums.nodes = { c.I4 - c.I1 - c.I3, c.I3 + c.I5 - c.I2, c.I6 - c.I4 - c.I5 };
    sums.loops = { R1 * c.I1 - R3 * c.I3 - R2 * c.I2, R4 * c.I4 + R3 * c.I3 - R5 * c.I5,
        U1 - R6 * c.I6 - R4 * c.I4 - R1 * c.I1 };
    return sums;
}
