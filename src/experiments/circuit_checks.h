#pragma once

// Values a circuit cannot have, refused in the student's words before
// anything is computed or drawn: each experiment checks the fields a result
// reads with these, shows the first sentence that applies in a message
// (CDialog::RefuseValues) and draws nothing. A check that passes gives
// nothing.
//
// Plain strings and doubles, no window: the physics files call them.

#include "core/curve_scale.h"
#include "core/text_marks.h"

#include <initializer_list>
#include <optional>
#include <string>

using Refusal = std::optional<std::string>;

// A field's value with the name the sentences give it: "电阻R1", "电感L".
struct NamedValue {
    char const* name;
    double value;
};

// "输入的数值必须是有限的数，请检查各个参数。" when one of the values is not.
Refusal MustBeFinite(std::initializer_list<double> values);

// "电感L和电容C必须大于零。" when one of them is not: all the names given, so
// that values a formula needs together are named together.
Refusal MustBePositive(std::initializer_list<NamedValue> values);

// "电阻R不能为负。"
Refusal MustNotBeNegative(NamedValue value);

// For values that pass every check and still give a response beyond what a
// double holds or the plot can draw: "这组数值的响应超出了可以计算和绘制的范围，请检查各个参数。"
Refusal MustBeDrawable(bool drawable);

// A time curve's scale is drawable when its time constant is a positive
// finite number of seconds and its units and named value are finite.
bool IsDrawableTimeCurve(CurveScale const& scale);

// The first refusal of the list, in its order; nothing when none refuses.
Refusal FirstRefusal(std::initializer_list<Refusal> refusals);
