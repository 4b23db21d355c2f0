#include "shell/main_frame.h"

#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "shell/command_ids.h"

CRuntimeClass const CMainFrame::runtimeClass { "CMainFrame", []() -> CCmdTarget* { return new CMainFrame; }, nullptr };

namespace {

// Each experiment command runs its dialog on the stack: every opening starts
// from the defaults, and nothing survives the dialog.
template<typename Dialog>
void RunExperiment()
{
    Dialog dialog;
    dialog.DoModal();
}

MessageMapEntry const kEntries[] = {
    OnCommand(ID_EXPERIMENT_KIRCHHOFF, &CMainFrame::OnExperimentKirchhoff),
    OnCommand(ID_EXPERIMENT_THEVENIN, &CMainFrame::OnExperimentThevenin),
};

}

MessageMap const CMainFrame::messageMap { nullptr, kEntries };

void CMainFrame::OnExperimentKirchhoff() { RunExperiment<CMydlg1>(); }

void CMainFrame::OnExperimentThevenin() { RunExperiment<CMyDlg3>(); }
