#pragma once

// What a curve panel offers besides its picture, for the drawing code that
// knows what the picture means: a record of what was drawn, a readout under
// the mouse and a description for screen readers. The framework does the
// mouse tracking, the tooltip and the cursor line, once for every panel;
// the cursor line is painted over the panel's picture, never into it, so the
// picture is exactly as before once the mouse has left.

#include "platform/panel_readout.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

class CWnd;

// Each does nothing on a window that is not a static control.
void SetPanelReadout(CWnd* panel, PanelReadoutFunction readout);
void SetPanelDescription(CWnd* panel, std::string_view description);
// Names a panel after the curve just plotted: the caption shown above it
// (empty: the panel's own name) and the curve's quantity.
void SetPanelCurveName(CWnd* panel, std::string_view caption, std::string_view quantity);
// Names and describes a picture placeholder after the picture painted on it.
void SetPlaceholderPicture(CWnd* placeholder, int picture);

// Forgets what was drawn on a panel or picture placeholder: it shows nothing,
// keeps no record, offers no readout and takes no focus, as before the first
// drawing.
void ClearPanel(CWnd* panel);

// Wipes what was drawn on a panel, keeping what it records, so that a new
// drawing replaces the whole client area rather than only what it covers.
void ErasePanel(CWnd* panel);

// What the drawing code keeps with a panel (the curve it plotted, the
// picture it painted); nullptr for a window that keeps nothing.
std::any* PanelRecord(CWnd const* panel);

// The column of the cursor line and the readout's text shown now, if any.
std::optional<int> PanelCursor(CWnd const* panel);
std::string PanelReadoutText(CWnd const* panel);
