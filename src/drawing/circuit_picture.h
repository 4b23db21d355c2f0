#pragma once

// ShowCircuitPicture: paints a circuit picture over a picture placeholder,
// its top-left pixel on the placeholder's top-left client pixel, unscaled.
// The copy is 320 x 220 pixels, so of a 300 x 221 picture the bottom row does
// not show; the placeholder's client area clips the rest. The placeholder
// remembers which picture it shows.

#include "platform/wnd.h"

#include <optional>

class CDC;
class CDialog;
struct ControlTemplate;

// The circuit pictures are drawn for 300 x 221 pixels.
inline constexpr int kCircuitPictureWidth = 300;
inline constexpr int kCircuitPictureHeight = 221;

void ShowCircuitPicture(CDialog& dialog, int placeholder, unsigned picture);

// Draws a circuit picture scaled into target (device units of dc), keeping
// its proportions; on a vector device (SVG, PDF, printer) the picture stays
// a vector drawing. Nothing is drawn for a picture that cannot be loaded.
void DrawCircuitPicture(CDC& dc, CRect target, unsigned picture);

// The picture a placeholder shows, or nothing before one is painted.
std::optional<unsigned> PictureOnPlaceholder(CDialog const& dialog, int placeholder);

// The picture a picture control shows: a static picture's own, or the one
// painted over a placeholder; nothing for another control or before a
// placeholder is painted.
std::optional<unsigned> PictureShown(CDialog const& dialog, ControlTemplate const& control);
