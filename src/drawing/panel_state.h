#pragma once

// What the drawing layer keeps with a control it drew on: the circuit picture
// painted over a placeholder, or the curve plotted on a curve panel with
// where it lies. The framework gives each static control an untyped slot;
// this is the one place that knows what the drawing layer puts there.

#include "drawing/plotted_curve.h"

#include <memory>
#include <optional>

class CWnd;

// A plot as the panel shows it; the readout shares it with the panel.
struct PanelPlot {
    PlottedCurve curve;
    PlotLayout layout;
};

struct PanelState {
    std::optional<unsigned> picture;        // painted by ShowCircuitPicture
    std::shared_ptr<PanelPlot const> plot; // drawn by PlotCurve
};

// The state kept with a control, made empty on first use; nullptr for a
// window that keeps nothing (no static control, or no window at all).
PanelState* StateOf(CWnd const* control);
