#include "drawing/plotted_curve.h"

#include <cmath>

std::optional<int> PlotLayout::SampleAt(double deviceX) const
{
    if (unitsX <= 0)
        return std::nullopt;
    // Where samples are denser than columns (0.81 pixels per unit on the
    // screen) a column shows the sample whose x rounds to it.
    double const panelX = (deviceX - originX) / unitsX;
    double const n = std::floor(panelX - kPlotFrameLeft + 0.5);
    if (!(n >= 0 && n <= kLastSample))
        return std::nullopt;
    return static_cast<int>(n);
}
