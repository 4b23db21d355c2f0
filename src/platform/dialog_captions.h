#pragma once

// What a sighted student reads as a control's caption: the label or field
// right above it. The curve panels are named by theirs.

#include "platform/dialog_template.h"

#include <QString>

#include <span>

class CDialog;

// The label or field that overlaps the control's columns and ends at most 10
// dialog units above it, else nullptr.
ControlTemplate const* CaptionControl(std::span<ControlTemplate const> controls, ControlTemplate const& control);

// The fixed label right above a control (a curve panel's caption) as it shows
// now, empty when none; a field above it does not count.
QString CaptionAbove(CDialog const& dialog, ControlTemplate const& control);
