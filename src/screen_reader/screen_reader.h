#pragma once

// Screen readers follow every dialog through the framework's dialog observer:
// once a dialog's controls exist they are named and described (the dialog by
// its experiment's title), every press is announced on the pressed button
// after its handler, and a panel or placeholder is named and described anew
// whenever it shows a new curve or picture. Number fields answer text queries
// through their own accessible interface (accessible_edit.h).

// Adds the screen readers' dialog observer and the number fields' accessible
// interface; later calls do nothing. Called before the lab report is
// installed, so that the names are in place when the report is told.
void InstallScreenReaderSupport();
