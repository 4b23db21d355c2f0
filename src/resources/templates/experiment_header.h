#pragma once

// The header every experiment dialog shares: the note on current directions,
// the experiment's title and the hint to leave with Esc. Each template lists
// these at its own place in the control order; they take no focus.

#include "platform/dialog_template.h"

inline constexpr int IDD_EXPERIMENT_WIDTH = 430;
inline constexpr int IDD_EXPERIMENT_HEIGHT = 310;

// The note that gives a negative current its meaning; the report prints it
// with the circuit.
inline constexpr char kHeaderNoteText[] = QT_TRANSLATE_NOOP("Resources", "备注：电流正方向为箭头所示");

constexpr ControlTemplate HeaderNote()
{
    using namespace ControlStyle;
    return { kNoId, ControlKind::Static, kHeaderNoteText, 7, 7, 136, 18,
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
    return { kNoId, ControlKind::Static, QT_TRANSLATE_NOOP("Resources", "按ESC键退出"), 353, 7, 70, 16, Center | CenterImage | ClientEdge };
}

// A plain left-aligned label, 8 units high unless said otherwise.
constexpr ControlTemplate Label(char const* text, int x, int y, int cx, int cy = 8,
    std::uint32_t style = ControlStyle::None)
{
    return { kNoId, ControlKind::Static, text, x, y, cx, cy, style };
}

// A number field: an edit control that Tab visits.
constexpr ControlTemplate NumberField(int id, int x, int y, int cx, int cy)
{
    return { id, ControlKind::Edit, nullptr, x, y, cx, cy, ControlStyle::TabStop };
}

// A number field that shows a result the dialog never reads back: editable,
// read-only to screen readers (see ControlStyle::ShowsResult).
constexpr ControlTemplate ResultField(int id, int x, int y, int cx, int cy)
{
    return { id, ControlKind::Edit, nullptr, x, y, cx, cy, ControlStyle::TabStop | ControlStyle::ShowsResult };
}

// The experiment's title: the text of the header's title control.
constexpr char const* ExperimentTitle(std::span<ControlTemplate const> controls)
{
    constexpr ControlTemplate title = HeaderTitle("");
    for (auto const& control : controls)
        if (control.kind == title.kind && control.x == title.x && control.y == title.y)
            return control.text;
    return nullptr;
}

// An experiment dialog's frame: titled with its experiment, 430 x 310 units,
// minimize box, 8 points; screen readers hear the same title.
constexpr DialogTemplate ExperimentDialog(int id, std::span<ControlTemplate const> controls,
    std::span<DialogPart const> parts = {}, std::span<PressGroup const> pressGroups = {},
    std::span<TableTemplate const> tables = {})
{
    return { id, ExperimentTitle(controls), IDD_EXPERIMENT_WIDTH, IDD_EXPERIMENT_HEIGHT, true, 8, controls, ExperimentTitle(controls),
        parts, pressGroups, tables };
}
