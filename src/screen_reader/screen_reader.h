#pragma once

// Screen readers follow every dialog through the framework's dialog observer:
// once a dialog's controls exist they are named and described (the dialog by
// its experiment's title), every press is announced on the pressed button
// after its handler, and a panel or placeholder is named and described anew
// whenever it shows a new curve or picture. Every line edit, the number
// fields and Qt's own dialogs' alike, answers text queries through an
// accessible interface of its own (accessible_edit.h).

// Adds the screen readers' dialog observer and the line edits' accessible
// interface; later calls do nothing. Called before the lab report is
// installed, so that the names are in place when the report is told.
void InstallScreenReaderSupport();
