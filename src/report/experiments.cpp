/*
 * Lists the six experiments in menu order, each with its dialog template, title, result fields
 * and, for 实验五 only, a report explanation. The first-order and impulse entries give an empty span:
 * none of their fields count as results. The result arrays live at namespace scope, so each
 * entry's span stays valid for the program's life. FindExperiment looks an entry up by template
 * id; AllExperiments hands out the whole table.
 */
#include "report/experiments.h"

#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "core/text_marks.h"
#include "resources/experiment_titles.h"

#include <algorithm>

namespace {

constexpr int kKirchhoffResults[] = {
    kirchhoff::IDC_I1A, kirchhoff::IDC_I2A, kirchhoff::IDC_I3A, kirchhoff::IDC_I4A, kirchhoff::IDC_I5A, kirchhoff::IDC_I6A,
    kirchhoff::IDC_I1B, kirchhoff::IDC_I2B, kirchhoff::IDC_I3B, kirchhoff::IDC_I4B, kirchhoff::IDC_I5B, kirchhoff::IDC_I6B,
};
constexpr int kResonanceResults[] = { resonance::IDC_OMEGA0, resonance::IDC_Q, resonance::IDC_IMAX, resonance::IDC_I };
constexpr int kTheveninResults[] = { thevenin::IDC_UOC, thevenin::IDC_ISC, thevenin::IDC_RO };
constexpr int kSecondOrderResults[] = { second_order::IDC_RESPONSE, second_order::IDC_ALPHA, second_order::IDC_OMEGA0,
    second_order::IDC_OMEGAD, second_order::IDC_S1, second_order::IDC_S2, second_order::IDC_RC, second_order::IDC_GC };

// 实验五's explanation without its first sentence, which reads the grid of
// the dialog's plot on the left.
constexpr char kResonanceReportExplanation[] = QT_TRANSLATE_NOOP("Resources",
    "在RLC串联谐振电路中，当输出电压的角频率达到一个值的时候，回路电流将会有最大值，这个值就是谐振角频率ω0。");

// In the menu's order.
ExperimentInfo const kExperiments[] = {
    { kirchhoff::IDD_KIRCHHOFF, kKirchhoffTitle, kKirchhoffResults },
    { thevenin::IDD_THEVENIN, kTheveninTitle, kTheveninResults },
    { first_order::IDD_FIRST_ORDER, kFirstOrderTitle, {} },
    { second_order::IDD_SECOND_ORDER, kSecondOrderTitle, kSecondOrderResults },
    { resonance::IDD_RESONANCE, kResonanceTitle, kResonanceResults, kResonanceReportExplanation },
    { impulse::IDD_IMPULSE, kImpulseTitle, {} },
};

}

ExperimentInfo const* FindExperiment(int templateId)
{
    // The projection compares each entry's templateId with the one asked for, and the first match
    // wins, so a repeated id would hide later entries.
    auto const it = std::ranges::find(kExperiments, templateId, &ExperimentInfo::templateId);
    // A template missing from the table, such as the About box, gives nullptr, which callers must
    // check.
    return it == std::end(kExperiments) ? nullptr : &*it;
}

// The span covers all six entries of the static array and never dangles.
std::span<ExperimentInfo const> AllExperiments() { return kExperiments; }
