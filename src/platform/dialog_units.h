#pragma once

// Dialog units: the dialog templates' coordinates. One unit is 1.5 pixels
// across and 1.625 pixels down at 96 dpi (a 200 x 136 unit picture frame is
// 300 x 221 pixels), scaled with the screen's logical dpi. This is the one
// place that turns dialog units, and the plots' hundredths of an inch, into
// pixels.

#include <QFont>
#include <QRect>

QRect MapDialogRect(int x, int y, int cx, int cy);
QSize MapDialogSize(int cx, int cy);

// MM_LOENGLISH units (0.01 inch) in pixels, unrounded: half a vertical dialog
// unit each, so that a curve panel 118 dialog units high is 236 units high.
double LoEnglishToPixels(double units);

// The program's one font family, for its windows and its lab report:
// Simplified Chinese glyph shapes whatever the user's locale.
inline constexpr char16_t kChineseFontFamily[] = u"Noto Sans CJK SC";

// The dialog font, of that family.
QFont DialogFont(int points);
