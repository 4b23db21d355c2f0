#pragma once

// Dialog templates: a dialog is described as a constant table of controls, with
// positions and sizes in dialog units, and built by one generic builder. The
// order of the table is the creation order, which is also the tab order.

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
    ReadOnly = 1 << 10,     // an edit control that shows a result: selectable, not editable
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
};

struct DialogTemplate {
    int id;
    char const* caption;
    int cx, cy; // dialog units
    bool minimizeBox;
    int fontPoints; // 8 for the experiment dialogs, 9 for the About box
    std::span<ControlTemplate const> controls;
};
