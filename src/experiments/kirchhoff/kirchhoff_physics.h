#pragma once

#include "experiments/circuit_checks.h"

#include <array>

// Branch currents of the two resistive circuits of the Kirchhoff experiment, in amperes.
// Each current counts positive in the direction of its arrow in the circuit's picture.
struct BranchCurrents {
    double I1 {};
    double I2 {};
    double I3 {};
    double I4 {};
    double I5 {};
    double I6 {};
};

// Values circuit a cannot have: a negative resistance ("电阻R1不能为负。"), or a zero one, which
// joins two of the ideal sources in parallel (a loop of ideal sources has no solution, or no single
// one when they are equal). Nothing for a circuit that is fine.
Refusal CheckCircuitA(double R1, double R2, double R3);

// Values circuit b cannot have: a negative resistance, or zeros that short the source U1.
Refusal CheckCircuitB(double R1, double R2, double R3, double R4, double R5, double R6, double U1);

// Circuit a, where sources U1, U2, U3 hold nodes 1, 2, 3 above the grounded node 0: I1 flows in R1
// from node 2 to node 1, I2 in R2 from node 3 to node 2, I3 in R3 from node 3 to node 1, and I4, I5,
// I6 flow out of sources U1, U2, U3 into nodes 1, 2, 3.
BranchCurrents ComputeCircuitACurrents(double R1, double R2, double R3, double U1, double U2, double U3);

// Circuit b, the bridge fed by U1 in series with R6 from node 0 to node 3: I1 flows in R1 from node 1
// to node 0, I2 in R2 from node 2 to node 0, I3 in R3 from node 1 to node 2, I4 in R4 from node 3 to
// node 1, I5 in R5 from node 3 to node 2, and I6 in R6 and the source towards node 3. Where the
// written expression divides by a zero resistance (a short across a branch) the circuit is solved by
// its branch equations instead; a current whose division between shorts is not fixed is
// not-a-number.
BranchCurrents ComputeCircuitBCurrents(double R1, double R2, double R3, double R4, double R5, double R6,
                                       double U1);

// The laws the experiment verifies, as sums that are zero when the currents obey them: at each node
// the currents flowing in less those flowing out (KCL), and around each loop the source voltages less
// the voltage drops in the direction of travel (KVL), in amperes and volts.
struct KirchhoffSums {
    std::array<double, 3> nodes {}; // nodes 1, 2, 3
    std::array<double, 3> loops {};
};

// Circuit a. Nodes: I1 + I3 + I4, I2 + I5 - I1, I6 - I2 - I3. Loops: U2 - R1·I1 - U1 (through U1, R1
// and U2), U3 - R2·I2 - U2 (U2, R2, U3) and R1·I1 + R2·I2 - R3·I3 (R1, R2, R3).
KirchhoffSums CircuitASums(double R1, double R2, double R3, double U1, double U2, double U3,
                           BranchCurrents const& currents);

// Circuit b. Nodes: I4 - I1 - I3, I3 + I5 - I2, I6 - I4 - I5. Loops: R1·I1 - R3·I3 - R2·I2 (R1, R3,
// R2), R4·I4 + R3·I3 - R5·I5 (R4, R3, R5) and U1 - R6·I6 - R4·I4 - R1·I1 (U1, R6, R4, R1).
KirchhoffSums CircuitBSums(double R1, double R2, double R3, double R4, double R5, double R6, double U1,
                           BranchCurrents const& currents);
