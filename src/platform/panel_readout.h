#pragma once

// The readout a curve panel shows under the mouse (panel.h): what the drawing
// code gives the framework's static control.

#include <functional>
#include <optional>
#include <string>

struct PanelReadout {
    int cursorX {};   // the cursor line's column, in the client area's pixels
    std::string text; // the tooltip
};

// Called with the mouse's position in the client area's pixels; nothing
// means no readout there (no cursor line, no tooltip).
using PanelReadoutFunction = std::function<std::optional<PanelReadout>(int x, int y)>;
