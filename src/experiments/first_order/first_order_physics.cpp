#include "experiments/first_order/first_order_physics.h"

#include <cmath>

// Time constant of the zero-state circuit in seconds: after the switching the
// capacitor sees R3 in series with the source side, where R1 and R2 are parallel.
static double ZeroStateTimeConstant(const FirstOrderCircuit& c)
{
    return (c.R1 * c.R2 / (c.R1 + c.R2) + c.R3) * c.C;
}

double ZeroInputCapacitorCurrentCurve(const FirstOrderCircuit& c, int n)
{
    return -200 * std::exp(-n / ((c.C * c.R3) * 30000)) - 21;
}

double ZeroInputInductorCurrentCurve(const FirstOrderCircuit& c, int n)
{
    return 200 * std::exp(-(n * c.R1) / (c.L * 30000)) + 15;
}

double ZeroStateCapacitorCurrentCurve(const FirstOrderCircuit& c, int n)
{
    const double T = ZeroStateTimeConstant(c);
    return 200 * std::exp(-n / (T * 30000)) + 15;
}

double ZeroStateCapacitorVoltageCurve(const FirstOrderCircuit& c, int n)
{
    const double T = ZeroStateTimeConstant(c);
    return 200 * (1 - std::exp(-n / (T * 30000))) + 15;
}

double FullResponseCurve(const FirstOrderCircuit& c, int n)
{
    return 10 * (c.Us2 + (c.Us1 - c.Us2) * std::exp(-n / ((c.R1 * c.C) * 30000))) + 15;
}

double StepResponseCurve(const FirstOrderCircuit& c, int n)
{
    return 3.16 * c.Us * (1 - std::exp(-n / ((c.C * c.R1) * 30000))) + 15;
}
