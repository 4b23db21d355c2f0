#pragma once

// A field is heard as it takes the focus, empty or not.
//
// Tab into a line edit selects its text and puts the caret at its end, and
// Qt sends the events of that caret and selection before it sends the focus
// event. A screen reader that meets a caret moving in a focused field it did
// not follow yet follows it there silently (Orca 43 does), and the focus
// event after it finds the field already followed: a field whose caret moves
// for the first time as it takes the focus (an empty field Tab reaches for
// the first time) is never named. So the focus event goes first, as the field
// takes the focus and before its caret moves, and Qt's own one after it is
// not sent again: a screen reader that sees the focus twice in a row drops
// the first (Orca does), and the second then again comes after the caret.

// Sends the focus event first for every line edit of the program; later
// calls do nothing. Called before the application object exists, it takes
// effect once it does.
void AnnounceFieldFocusFirst();
