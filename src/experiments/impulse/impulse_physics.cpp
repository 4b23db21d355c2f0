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

namespace {

CurveScale ImpulseScale(char const* symbol, char const* unit, char const* name, double zeroLine,
    char const* reference, double start, double R, double L)
{
    CurveScale scale;
    scale.perSample = 1.0 / 30000;
    scale.symbol = symbol;
    scale.unit = unit;
    scale.name = name;
    scale.zeroLine = zeroLine;
    // The voltage hangs below the top edge: -200 units there are its start.
    scale.siPerUnit = (zeroLine < 0 ? -start : start) / 200;
    scale.reference = CurveScale::Reference { reference, start };
    scale.timeConstant = L / R;
    return scale;
}

}

CurveScale ImpulseCurrentScale(double R, double L)
{
    return ImpulseScale("i", "A", "回路电流", 15, "i(0+)", 1 / L, R, L);
}

CurveScale InductorVoltageScale(double R, double L)
{
    return ImpulseScale("u_L", "V", "电感电压", -21, "u_L(0+)", -R / L, R, L);
}
