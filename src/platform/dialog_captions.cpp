/*
 * Picks the caption a sighted student reads above a control, the nearest text label or field over
 * its columns, and turns it into the text a fixed label shows now.
 */
#include "platform/dialog_captions.h"

#include "platform/dialog.h"
#include "platform/dialog_builder.h"
#include "platform/resources.h"

namespace {

std::span<ControlTemplate const> Controls(CDialog const& dialog)
{
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    return dialogTemplate ? dialogTemplate->controls : std::span<ControlTemplate const> {};
}

}

ControlTemplate const* CaptionControl(std::span<ControlTemplate const> controls, ControlTemplate const& control)
{
    ControlTemplate const* nearest = nullptr;
    // Starting at 11 admits gaps of 0 to 10 units: a label at y 20 with cy 10 above a panel at y
    // 35 has gap 5 and counts, while one ending at 24 has gap 11 and does not.
    int nearestGap = 11;
    for (auto const& other : controls) {
        bool const text = (other.kind == ControlKind::Static && !IsPictureControl(other)) || other.kind == ControlKind::Edit;
        if (!text || &other == &control)
            continue;
        bool const overlaps = other.x < control.x + control.cx && control.x < other.x + other.cx;
        int const gap = control.y - (other.y + other.cy);
        // A negative gap (a text below or overlapping the control) never wins, and the strict
        // comparison keeps the earlier control of the table on a tie.
        if (overlaps && gap >= 0 && gap < nearestGap) {
            nearest = &other;
            nearestGap = gap;
        }
    }
    return nearest;
}

QString CaptionAbove(CDialog const& dialog, ControlTemplate const& control)
{
    // A field above a panel holds whatever was typed into it or set for
    // another curve: only a fixed label names what the panel shows.
    auto const* caption = CaptionControl(Controls(dialog), control);
    if (!caption || caption->kind != ControlKind::Static)
        return {};
    auto* label = dynamic_cast<StaticControl*>(dialog.ControlWidget(*caption));
    return label ? label->Text() : QString {};
}
