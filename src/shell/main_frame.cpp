/*
 * Lets the main frame's menu open each experiment dialog and the student-information editor. The
 * message table maps each command id to a frame handler. Each handler makes its dialog type
 * through RunExperiment. The dialog runs modally on the stack and is destroyed when it returns.
 * What it shows comes back from the lab.
 */
#include "shell/main_frame.h"

#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "report/student_info.h"
#include "shell/command_ids.h"

CRuntimeClass const CMainFrame::runtimeClass { "CMainFrame", []() -> CCmdTarget* { return new CMainFrame; }, nullptr };

namespace {

// Each experiment command runs its dialog on the stack; the lab (src/lab)
// brings back what it showed when it was last closed.
template<typename Dialog>
void RunExperiment()
{
    // The dialog lives only for this call, so nothing of it outlasts its closing except what the
    // lab keeps.
    Dialog dialog;
    // Blocks until the student closes the dialog, so only one experiment is open at a time.
    dialog.DoModal();
}

// Seven entries: six experiments and the student-information command. Each id comes from
// command_ids.h.
MessageMapEntry const kEntries[] = {
    OnCommand(ID_EXPERIMENT_KIRCHHOFF, &CMainFrame::OnExperimentKirchhoff),
    OnCommand(ID_EXPERIMENT_THEVENIN, &CMainFrame::OnExperimentThevenin),
    OnCommand(ID_EXPERIMENT_FIRST_ORDER, &CMainFrame::OnExperimentFirstOrder),
    OnCommand(ID_EXPERIMENT_SECOND_ORDER, &CMainFrame::OnExperimentSecondOrder),
    OnCommand(ID_EXPERIMENT_RESONANCE, &CMainFrame::OnExperimentResonance),
    OnCommand(ID_EXPERIMENT_IMPULSE, &CMainFrame::OnExperimentImpulse),
    OnCommand(ID_STUDENT_INFO, &CMainFrame::OnStudentInfo),
};

}

// Unlike the application's table, this one names no base table.
MessageMap const CMainFrame::messageMap { nullptr, kEntries };

// The dialog classes follow the order they were written, not the menu order. Kirchhoff is CMydlg1,
// with a lowercase d.
void CMainFrame::OnExperimentKirchhoff() { RunExperiment<CMydlg1>(); }

void CMainFrame::OnExperimentThevenin() { RunExperiment<CMyDlg3>(); }

void CMainFrame::OnExperimentFirstOrder() { RunExperiment<CMyDlg4>(); }

void CMainFrame::OnExperimentSecondOrder() { RunExperiment<CMyDlg5>(); }

// Resonance is fifth in the menu but uses CMyDlg2.
void CMainFrame::OnExperimentResonance() { RunExperiment<CMyDlg2>(); }

void CMainFrame::OnExperimentImpulse() { RunExperiment<CMyDlg6>(); }

// The frame itself is passed to EditStudentInfo.
void CMainFrame::OnStudentInfo() { EditStudentInfo(this); }
