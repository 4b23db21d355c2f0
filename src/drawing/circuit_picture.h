#pragma once

// ShowCircuitPicture: paints a circuit picture over a picture placeholder,
// its top-left pixel on the placeholder's top-left client pixel, unscaled.
// The copy is 320 x 220 pixels, so of a 300 x 221 picture the bottom row does
// not show; the placeholder's client area clips the rest.

class CDialog;

void ShowCircuitPicture(CDialog& dialog, int placeholder, unsigned picture);
