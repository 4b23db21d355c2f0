#pragma once

// A press's result, heard at once while the focus stays on the button.
//
// Qt 6.4 sends a changed name or description with the object, not the new
// text, and Orca drops such an event. What it does say at once is a
// notification that shows: each pressed button has one such object, never
// painted and out of the mouse's way, which is shown anew with each result as
// its name. It is the button's child, not the dialog's, so the dialog's own
// children stay one per template row. The button's description keeps the
// result for "where am I".

#include <QString>

class QWidget;

// Shows the button's notification anew, named `text`.
void ShowPressNotice(QWidget* button, QString const& text);
