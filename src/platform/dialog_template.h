#pragma once

// Dialog templates: a dialog is described as a constant table of controls, with
// positions and sizes in dialog units, and built by one generic builder. The
// order of the table is the creation order, which is also the tab order.

#include "core/text_marks.h"

#include <cstdint>
#include <span>

inline constexpr int kNoId = -1;

enum class ControlKind {
    Edit,        // single-line number field
    PushButton,
    RadioButton, // automatic radio button; all radio buttons of a dialog form one group
    GroupBox,
    Static,      // static text
    BlackFrame,  // empty static control with a black frame (a curve panel)
    Bitmap,      // static picture shown at the picture's own size; text names the picture
    Icon,        // static icon; text names the icon
    CheckBox,    // automatic check box
};

// Style flags; only those that change what the student sees or how the
// keyboard moves.
namespace ControlStyle {
enum : std::uint32_t {
    None = 0,
    TabStop = 1 << 0,
    Center = 1 << 1,        // text centred horizontally
    CenterImage = 1 << 2,   // text centred vertically
    Border = 1 << 3,        // thin black border
    Sunken = 1 << 4,        // sunken edge
    ClientEdge = 1 << 5,    // deeper sunken edge
    ModalFrame = 1 << 6,    // raised double edge
    Flat = 1 << 7,          // flat push button
    DefaultButton = 1 << 8, // default push button (the About box's "确定")
    NoPrefix = 1 << 9,      // "&" shows as itself
    // Two ideas for an edit control, each read by one place:
    // NotEditable: the student can select and copy its text but not change
    // it (the builder makes the widget read-only; a screen reader then hears
    // it read-only, as of any read-only line edit).
    NotEditable = 1 << 10,
    // ShowsResult: the dialog writes its value and never reads it back for a
    // computation. The student can still type into it, as into every field;
    // the screen reader's naming marks the field (TextField::SetShowsResult)
    // so that assistive technology is told it is read-only.
    ShowsResult = 1 << 11,
};
}

struct ControlTemplate {
    int id;
    ControlKind kind;
    // UTF-8; for Bitmap and Icon the resource number; for an Edit, if given,
    // the name a screen reader says and records use (for a field whose label
    // shares its place with another's, so the geometry cannot tell).
    char const* text;
    int x, y, cx, cy; // dialog units
    std::uint32_t style = ControlStyle::None;
    // What the control does where neither its text nor its neighbours say
    // it, for screen readers: six buttons "GO" differ only by the curve each
    // plots.
    char const* purpose = nullptr;
    // For an Edit that names itself (text given): the unit of its value. The
    // unit label beside a shared place shows the unit of whichever field
    // shows there ("西" for G, "欧" for R), so the geometry cannot tell it.
    char const* unit = nullptr;
};

// A part of a dialog, an area the student reads as one ("电路(a)", "图(b)"):
// every control whose centre lies in it is named with the part's text first,
// by screen readers, the measurement record and the report ("电路(a) R1（欧）",
// "电路(a) 计算结果").
struct DialogPart {
    int x, y, cx, cy; // dialog units
    char const* text;
};

// Buttons that lie in no part of the dialog and share a caption: the
// measurement record names a press of one of them with the group's name
// first ("零输入响应 电容电流 GO"), as neither the caption nor a part tells
// them apart. Screen readers tell them apart by their purpose or the label
// on their row instead; only the record reads this.
struct PressGroup {
    char const* name;
    std::span<int const> controls;
};

// A table of number fields, its cells row by row. Each row is named by the
// label the dialog shows to its left and each column by the heading above it;
// corner is the heading of the row labels' column. button fills the table.
struct TableTemplate {
    char const* name;
    char const* corner;
    int columns;
    std::span<int const> cells;
    int button { kNoId };
};

struct DialogTemplate {
    int id;
    char const* caption;
    int cx, cy; // dialog units
    bool minimizeBox;
    int fontPoints; // 8 for the experiment dialogs, 9 for the About box
    std::span<ControlTemplate const> controls;
    // The name screen readers announce instead of the caption ("Dialog"
    // tells nothing): the experiment's title.
    char const* title = nullptr;
    std::span<DialogPart const> parts = {};
    std::span<PressGroup const> pressGroups {};
    std::span<TableTemplate const> tables {};
};

// A picture: a static picture, or a placeholder a handler paints a picture
// over (an empty bordered static).
constexpr bool IsPictureControl(ControlTemplate const& control)
{
    return control.kind == ControlKind::Bitmap
        || (control.kind == ControlKind::Static && (!control.text || !*control.text)
            && (control.style & ControlStyle::Border));
}
