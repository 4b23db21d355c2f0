/*
 * Builds the impulse experiment's refusal check and its two curve scales from R and L. Both curves
 * jump to their t = 0+ value and settle at 0 with the time constant L / R.
 */
#include "experiments/impulse/impulse_physics.h"
#include "core/text_marks.h"

Refusal CheckImpulseCircuit(double R, double L)
{
    return FirstRefusal({
        MustBeFinite({ R, L }),
        MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R"), R }),
        MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电阻R"), R }, { QT_TRANSLATE_NOOP("Physics", "电感L"), L } }),
    });
}

CurveScale ImpulseCurrentScale(double R, double L)
{
    // With R = 10 and L = 0.5, the current starts at 1 / L = 2 A and decays with τ = L / R = 0.05
    // s.
    auto scale = FixedHeightTimeCurveScale("i", "A", QT_TRANSLATE_NOOP("Physics", "回路电流"), 15, "i(0+)", 1 / L, L / R);
    scale.step = CurveScale::Step { 1 / L, 0 };
    return scale;
}

CurveScale InductorVoltageScale(double R, double L)
{
    auto scale = FixedHeightTimeCurveScale("u_L", "V", QT_TRANSLATE_NOOP("Physics", "电感电压"), -21, "u_L(0+)", -R / L, L / R);
    scale.step = CurveScale::Step { -R / L, 0 };
    return scale;
}
