#include "experiments/kirchhoff/kirchhoff_physics.h"

#include "experiments/resistive_network.h"

#include <cmath>

namespace {

// Circuit b as a network: R1 from node 1 to 0, R2 from 2 to 0, R3 from 1 to 2, R4 from 3 to 1, R5
// from 3 to 2, and U1 with R6 from node 0 to node 3, its positive terminal at node 3.
std::vector<NetworkBranch> CircuitB(double R1, double R2, double R3, double R4, double R5, double R6, double U1)
{
    return { { 1, 0, R1, 0 }, { 2, 0, R2, 0 }, { 1, 2, R3, 0 }, { 3, 1, R4, 0 }, { 3, 2, R5, 0 }, { 0, 3, R6, U1 } };
}

Refusal NoResistanceNegative(std::initializer_list<NamedValue> resistances)
{
    for (auto const& resistance : resistances)
        if (auto refusal = MustNotBeNegative(resistance))
            return refusal;
    return std::nullopt;
}

}

Refusal CheckCircuitA(double R1, double R2, double R3)
{
    if (auto refusal = NoResistanceNegative({ { QT_TRANSLATE_NOOP("Physics", "电阻R1"), R1 },
            { QT_TRANSLATE_NOOP("Physics", "电阻R2"), R2 }, { QT_TRANSLATE_NOOP("Physics", "电阻R3"), R3 } }))
        return refusal;
    if (R1 == 0)
        return QT_TRANSLATE_NOOP("Physics", "电阻R1为零时，电压源U1和U2直接并联成回路：理想电压源不能并联，这样的电路不存在。");
    if (R2 == 0)
        return QT_TRANSLATE_NOOP("Physics", "电阻R2为零时，电压源U2和U3直接并联成回路：理想电压源不能并联，这样的电路不存在。");
    if (R3 == 0)
        return QT_TRANSLATE_NOOP("Physics", "电阻R3为零时，电压源U1和U3直接并联成回路：理想电压源不能并联，这样的电路不存在。");
    return std::nullopt;
}

Refusal CheckCircuitB(double R1, double R2, double R3, double R4, double R5, double R6, double U1)
{
    if (auto refusal = NoResistanceNegative({ { QT_TRANSLATE_NOOP("Physics", "电阻R1"), R1 },
            { QT_TRANSLATE_NOOP("Physics", "电阻R2"), R2 }, { QT_TRANSLATE_NOOP("Physics", "电阻R3"), R3 },
            { QT_TRANSLATE_NOOP("Physics", "电阻R4"), R4 }, { QT_TRANSLATE_NOOP("Physics", "电阻R5"), R5 },
            { QT_TRANSLATE_NOOP("Physics", "电阻R6"), R6 } }))
        return refusal;
    if (!SolveNetwork(4, CircuitB(R1, R2, R3, R4, R5, R6, U1)))
        return QT_TRANSLATE_NOOP("Physics", "电压源U1经零电阻短接成回路：理想电压源不能短接，这样的电路不存在，请检查各个电阻。");
    return std::nullopt;
}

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
    bool const shortInside = R1 == 0 || R2 == 0 || R3 == 0 || R4 == 0 || R5 == 0;
    bool const finite = std::isfinite(currents.I1) && std::isfinite(currents.I2) && std::isfinite(currents.I3)
        && std::isfinite(currents.I4) && std::isfinite(currents.I5) && std::isfinite(currents.I6);
    if (!shortInside && finite)
        return currents;
    auto const solved = SolveNetwork(4, CircuitB(R1, R2, R3, R4, R5, R6, U1));
    if (!solved)
        return { NAN, NAN, NAN, NAN, NAN, NAN };
    // Adding zero shows no current at all as "0", not "-0".
    auto const& I = solved->currents;
    return { I[0] + 0.0, I[1] + 0.0, I[2] + 0.0, I[3] + 0.0, I[4] + 0.0, I[5] + 0.0 };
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
