/*
 * Lets callers act on a panel through its CWnd: each function finds the StaticControl behind the
 * window and does nothing, or gives an empty answer, when the pointer is null or its widget is of
 * another kind. Some calls change the control itself (readout, clearing, erasing); others only
 * pass through to the Notify functions so observers learn what the panel shows.
 */
#include "platform/panel.h"

#include "platform/dialog_builder.h"
#include "platform/dialog_observer.h"
#include "platform/wnd.h"

namespace {

// dynamic_cast gives null for a widget of another type, which every caller treats like a null
// panel.
StaticControl* Control(CWnd const* panel) { return panel ? dynamic_cast<StaticControl*>(panel->Widget()) : nullptr; }

}

void SetPanelReadout(CWnd* panel, PanelReadoutFunction readout)
{
    if (auto* control = Control(panel))
        control->SetReadout(std::move(readout));
}

void SetPanelDescription(CWnd* panel, std::string_view description)
{
    if (auto* control = Control(panel)) {
        control->KeepBuiltDescription();
        // The built description is kept before observers hear the new one.
        NotifyPanelDescribed(*panel, description);
    }
}

void ClearPanel(CWnd* panel)
{
    if (auto* control = Control(panel))
        control->Clear();
}

void ErasePanel(CWnd* panel)
{
    if (auto* control = Control(panel))
        control->EraseBackingImage();
}

void SetPanelCurveName(CWnd* panel, std::string_view caption, std::string_view quantity)
{
    if (Control(panel))
        NotifyPanelCurveShown(*panel, caption, quantity);
}

void SetPlaceholderPicture(CWnd* placeholder, int picture)
{
    if (Control(placeholder))
        NotifyPicturePainted(*placeholder, picture);
}

std::any* PanelRecord(CWnd const* panel)
{
    auto* control = Control(panel);
    return control ? &control->Record() : nullptr;
}

std::optional<int> PanelCursor(CWnd const* panel)
{
    auto const* control = Control(panel);
    return control ? control->CursorX() : std::nullopt;
}

std::string PanelReadoutText(CWnd const* panel)
{
    auto const* control = Control(panel);
    return control ? control->ReadoutText().toStdString() : std::string();
}
