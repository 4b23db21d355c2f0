#pragma once

// Where the program's start-up time goes. With
//   QT_LOGGING_RULES="drel.startup.debug=true"
// each step of the start logs its own time and the time since the process
// began, up to the first paint of the main window; otherwise a step costs a
// check of the category.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// Logs that `step` has just ended: how long since the previous step ended
// (or since the process began, for the first) and since the process began.
void MarkStartupStep(char const* step);
