#pragma once

// The lab's recovery file: shortly after each change (within about a second)
// the lab is written to "lab-<process id>.drel" in drel's folder of the
// user's state folder ($XDG_STATE_HOME/drel, else ~/.local/state/drel), with
// a lock file beside it held while the program runs, so two drel processes
// never write or remove each other's. An exit with nothing unsaved removes
// it; an end by a signal, a crash or a power loss leaves it, and the next
// start offers to bring the lab back, saying when it was written.

#include "lab/lab_state.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The folder the recovery files are written to.
QString RecoveryFolder();

// Starts writing this process's recovery file after each change of the lab;
// unsaved() tells at exit whether the lab has changes nobody saved (then the
// file stays, written once more, for the next start).
void StartLabRecovery(std::function<bool()> unsaved);

// Writes the recovery file now, if a change waits for it (tests, and the exit).
void WriteRecoveryNow();
// This process's recovery file.
QString OwnRecoveryFile();

// A lab a process that ended without cleaning up left, the newest one.
struct LeftLab {
    QString path;
    QDateTime written;
};
std::optional<LeftLab> FindLeftLab();

// Asks whether to bring the lab back; yes reads it into the lab and returns
// true. Either way the file is removed, so it is offered once.
bool OfferLeftLab(LeftLab const& left);
