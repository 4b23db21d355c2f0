/*
 * Each check gives nothing when its values pass and otherwise a sentence marked for translation
 * that names what is wrong. FirstRefusal keeps the first refusal of a list, so callers list their
 * checks from the most basic to the most specific.
 */
#include "experiments/circuit_checks.h"

#include <algorithm>
#include <cmath>

Refusal MustBeFinite(std::initializer_list<double> values)
{
    // An empty list passes, since all_of holds over no values.
    if (std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        return std::nullopt;
    return QT_TRANSLATE_NOOP("Physics", "输入的数值必须是有限的数，请检查各个参数。");
}

Refusal MustBePositive(std::initializer_list<NamedValue> values)
{
    if (std::ranges::all_of(values, [](NamedValue const& named) { return named.value > 0; }))
        return std::nullopt;
    std::string names;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Names are joined with "、", and with "和" before the last one: three names A, B, C give
        // "A、B和C必须大于零。".
        if (it != values.begin())
            names += it + 1 == values.end() ? QT_TRANSLATE_NOOP("Physics", "和") : QT_TRANSLATE_NOOP("Physics", "、");
        names += it->name;
    }
    return names + QT_TRANSLATE_NOOP("Physics", "必须大于零。");
}

Refusal MustNotBeNegative(NamedValue value)
{
    // Zero passes; only a value below zero is refused.
    if (!(value.value < 0))
        return std::nullopt;
    return std::string(value.name) + QT_TRANSLATE_NOOP("Physics", "不能为负。");
}

Refusal MustBeDrawable(bool drawable)
{
    if (drawable)
        return std::nullopt;
    return QT_TRANSLATE_NOOP("Physics", "这组数值的响应超出了可以计算和绘制的范围，请检查各个参数。");
}

bool IsDrawableTimeCurve(CurveScale const& scale)
{
    bool const timeConstant = scale.timeConstant && std::isfinite(*scale.timeConstant) && *scale.timeConstant > 0;
    // A scale without a reference value counts as drawable on this point.
    bool const reference = !scale.reference || std::isfinite(scale.reference->value);
    return timeConstant && reference && std::isfinite(scale.siPerUnit) && std::isfinite(scale.zeroLine);
}

Refusal FirstRefusal(std::initializer_list<Refusal> refusals)
{
    auto const first = std::ranges::find_if(refusals, [](Refusal const& refusal) { return refusal.has_value(); });
    return first == refusals.end() ? std::nullopt : *first;
}
