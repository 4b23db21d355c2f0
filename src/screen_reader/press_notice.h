#pragma once

// A press's result, heard at once while the focus stays on the button.
//
// Qt 6.4 sends a changed name or description with the object, not the new
// text, and Orca drops such an event. What it does say at once is a
// notification that shows: each dialog has one such object, never painted
// and out of the mouse's way, which is shown anew with each result as its
// name. The button's description keeps the result for "where am I".

#include <QString>

class QWidget;

// Shows the notification of the window `within` belongs to, named `text`.
void ShowPressNotice(QWidget* within, QString const& text);
