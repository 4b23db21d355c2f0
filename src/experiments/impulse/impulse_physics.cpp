#include "experiments/impulse/impulse_physics.h"

#include <cmath>

double ImpulseTimeScale(double R, double L)
{
    return (L / R) * 30000.0;
}

double ImpulseCurrentCurve(double T, int n)
{
    return 200.0 * std::exp(-n / T) + 15.0;
}

double InductorVoltageCurve(double T, int n)
{
    return -200.0 * std::exp(-n / T) - 21.0;
}
