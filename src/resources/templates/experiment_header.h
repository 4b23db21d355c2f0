#pragma once

// The header every experiment dialog shares: the note on current directions,
// the experiment's title and the hint to leave with Esc. Each template lists
// these at its own place in the control order; they take no focus.

#include "platform/dialog_template.h"

inline constexpr int IDD_EXPERIMENT_WIDTH = 430;
inline constexpr int IDD_EXPERIMENT_HEIGHT = 310;

constexpr ControlTemplate HeaderNote()
{
    using namespace ControlStyle;
    return { kNoId, ControlKind::Static, "备注：电流正方向为箭头所示", 7, 7, 136, 18,
        Center | CenterImage | Sunken | Border };
}

constexpr ControlTemplate HeaderTitle(char const* title)
{
    using namespace ControlStyle;
    return { kNoId, ControlKind::Static, title, 163, 7, 105, 18, Center | CenterImage | Sunken | Border };
}

constexpr ControlTemplate HeaderEscapeHint()
{
    using namespace ControlStyle;
    return { kNoId, ControlKind::Static, "按ESC键退出", 353, 7, 70, 16, Center | CenterImage | ClientEdge };
}

// An experiment dialog's frame: "Dialog", 430 x 310 units, minimize box, 8 points.
constexpr DialogTemplate ExperimentDialog(int id, std::span<ControlTemplate const> controls)
{
    return { id, "Dialog", IDD_EXPERIMENT_WIDTH, IDD_EXPERIMENT_HEIGHT, true, 8, controls };
}
