/*
 * Finds a control's untyped record and puts a default PanelState in an empty one before casting.
 */
#include "drawing/panel_state.h"

#include "platform/panel.h"

PanelState* StateOf(CWnd const* control)
{
    auto* record = PanelRecord(control);
    if (!record)
        return nullptr;
    if (!record->has_value())
        *record = PanelState {};
    return std::any_cast<PanelState>(record);
}
