#include "platform/panel.h"

#include "platform/accessible_names.h"
#include "platform/dialog_builder.h"
#include "platform/wnd.h"

namespace {

StaticControl* Control(CWnd const* panel) { return panel ? dynamic_cast<StaticControl*>(panel->Widget()) : nullptr; }

}

void SetPanelReadout(CWnd* panel, PanelReadoutFunction readout)
{
    if (auto* control = Control(panel))
        control->SetReadout(std::move(readout));
}

void SetPanelDescription(CWnd* panel, std::string_view description)
{
    if (auto* control = Control(panel))
        control->Describe(QString::fromUtf8(description.data(), qsizetype(description.size())));
}

void ClearPanel(CWnd* panel)
{
    if (auto* control = Control(panel))
        control->Clear();
}

void SetPanelCurveName(CWnd* panel, std::string_view caption, std::string_view quantity)
{
    if (auto* control = Control(panel))
        NamePanelCurve(control, QString::fromUtf8(caption.data(), qsizetype(caption.size())),
            QString::fromUtf8(quantity.data(), qsizetype(quantity.size())));
}

void SetPlaceholderPicture(CWnd* placeholder, int picture)
{
    if (auto* control = Control(placeholder))
        NamePicture(control, picture);
}

std::string PanelDescription(CWnd const* panel)
{
    auto const* control = Control(panel);
    return control ? control->accessibleDescription().toStdString() : std::string();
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
