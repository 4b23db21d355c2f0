#include "experiments/first_order/first_order_physics.h"
#include "core/text_marks.h"

#include <cmath>

// Time constant of the zero-state circuit in seconds: after the switching the
// capacitor sees R3 in series with the source side, where R1 and R2 are parallel.
static double ZeroStateTimeConstant(const FirstOrderCircuit& c)
{
    return (c.R1 * c.R2 / (c.R1 + c.R2) + c.R3) * c.C;
}

namespace {

Refusal NoResistanceNegative(const FirstOrderCircuit& c)
{
    return FirstRefusal({ MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R1"), c.R1 }), MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R2"), c.R2 }),
        MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R3"), c.R3 }) });
}

// R1 and R2 both zero short-circuit the source before the switching.
Refusal SourceNotShorted(const FirstOrderCircuit& c)
{
    if (c.R1 == 0 && c.R2 == 0)
        return QT_TRANSLATE_NOOP("Physics", "电阻R1和R2不能同时为零。");
    return std::nullopt;
}

// The circuit of one resistance R1 and a capacitor: the full and step responses.
Refusal CheckR1C(const FirstOrderCircuit& c, std::initializer_list<double> sources)
{
    return FirstRefusal({ MustBeFinite(sources), MustBeFinite({ c.R1, c.C }), MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电容C"), c.C } }),
        MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R1"), c.R1 }), MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电阻R1"), c.R1 } }) });
}

}

Refusal CheckZeroInputCapacitorCurrent(const FirstOrderCircuit& c)
{
    return FirstRefusal({ MustBeFinite({ c.Us, c.R1, c.R2, c.R3, c.C }), MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电容C"), c.C } }),
        NoResistanceNegative(c), MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电阻R3"), c.R3 } }), SourceNotShorted(c) });
}

Refusal CheckZeroInputInductorCurrent(const FirstOrderCircuit& c)
{
    return FirstRefusal({ MustBeFinite({ c.Us, c.R1, c.R2, c.L }), MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电感L"), c.L } }),
        MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R1"), c.R1 }), MustNotBeNegative({ QT_TRANSLATE_NOOP("Physics", "电阻R2"), c.R2 }),
        MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电阻R1"), c.R1 } }) });
}

// The capacitor charges through R3 and R1 parallel R2: with R3 zero, a zero R1
// puts the source straight across it and a zero R2 short-circuits it.
Refusal CheckZeroState(const FirstOrderCircuit& c)
{
    Refusal const timeConstant = c.R3 == 0 && (c.R1 == 0 || c.R2 == 0)
        ? Refusal(QT_TRANSLATE_NOOP("Physics", "电阻R3为零时，R1和R2都必须大于零。"))
        : std::nullopt;
    return FirstRefusal({ MustBeFinite({ c.Us, c.R1, c.R2, c.R3, c.C }), MustBePositive({ { QT_TRANSLATE_NOOP("Physics", "电容C"), c.C } }),
        NoResistanceNegative(c), SourceNotShorted(c), timeConstant });
}

Refusal CheckFullResponse(const FirstOrderCircuit& c) { return CheckR1C(c, { c.Us1, c.Us2 }); }

Refusal CheckStepResponse(const FirstOrderCircuit& c) { return CheckR1C(c, { c.Us }); }

// The scales. Their step and time constant are the closed form the plot
// samples; the plot replaces their panel units with its fitted axes.

// Picture 139 before the switching: the capacitor blocks, so the source drives
// Us / (R1 + R2) through R2, the inductor and R1; the capacitor, whose right
// plate reaches the bottom wire through R3, holds the voltage across R1,
// u_C(0-) = Us·R1 / (R1 + R2). The closed switch grounds the top junction: the
// capacitor discharges through R3 against its arrow, i_C(0+) = -u_C(0-) / R3,
// with the time constant R3·C.
CurveScale ZeroInputCapacitorCurrentScale(const FirstOrderCircuit& c)
{
    double const initialVoltage = c.Us * c.R1 / (c.R1 + c.R2);
    auto scale = FixedHeightTimeCurveScale("i_C", "A", QT_TRANSLATE_NOOP("Physics", "电容电流"), -21, "i_C(0+)", -initialVoltage / c.R3, c.R3 * c.C);
    scale.step = CurveScale::Step { scale.reference->value, 0 };
    return scale;
}

// The inductor carries the same Us / (R1 + R2) before the switching and then
// decays through R1 alone, with the time constant L / R1.
CurveScale ZeroInputInductorCurrentScale(const FirstOrderCircuit& c)
{
    auto scale = FixedHeightTimeCurveScale("i_L", "A", QT_TRANSLATE_NOOP("Physics", "电感电流"), 15, "i_L(0+)", c.Us / (c.R1 + c.R2), c.L / c.R1);
    scale.step = CurveScale::Step { scale.reference->value, 0 };
    return scale;
}

// Picture 140 seen from the capacitor: a source Us·R2 / (R1 + R2) behind
// R1 parallel R2 plus R3. The uncharged capacitor takes all of that source's
// voltage at first, and ends charged to it.
CurveScale ZeroStateCapacitorCurrentScale(const FirstOrderCircuit& c)
{
    double const current = c.Us * c.R2 / (c.R1 * c.R2 + (c.R1 + c.R2) * c.R3);
    auto scale = FixedHeightTimeCurveScale("i_C", "A", QT_TRANSLATE_NOOP("Physics", "电容电流"), 15, "i_C(0+)", current, ZeroStateTimeConstant(c));
    scale.step = CurveScale::Step { current, 0 };
    return scale;
}

CurveScale ZeroStateCapacitorVoltageScale(const FirstOrderCircuit& c)
{
    double const finalVoltage = c.Us * c.R2 / (c.R1 + c.R2);
    auto scale = FixedHeightTimeCurveScale("u_C", "V", QT_TRANSLATE_NOOP("Physics", "电容电压"), 15, "u_C(∞)", finalVoltage, ZeroStateTimeConstant(c));
    scale.step = CurveScale::Step { 0, finalVoltage };
    return scale;
}

CurveScale FullResponseScale(const FirstOrderCircuit& c)
{
    auto scale = TimeCurveScale("u_C", "V", QT_TRANSLATE_NOOP("Physics", "电容电压"), 15, 1 / 10.0, c.R1 * c.C);
    scale.step = CurveScale::Step { c.Us1, c.Us2 };
    return scale;
}

CurveScale StepResponseScale(const FirstOrderCircuit& c)
{
    auto scale = TimeCurveScale("u_C", "V", QT_TRANSLATE_NOOP("Physics", "电容电压"), 15, 1 / 3.16, c.C * c.R1);
    scale.reference = CurveScale::Reference { "Us", c.Us };
    scale.step = CurveScale::Step { 0, c.Us };
    return scale;
}
