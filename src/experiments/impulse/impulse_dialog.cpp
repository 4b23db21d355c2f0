#include "experiments/impulse/impulse_dialog.h"

#include "drawing/physics_text.h"
#include "drawing/plot_curve.h"
#include "experiments/sampled_curves.h"
#include "experiments/impulse/impulse_physics.h"
#include "platform/panel.h"

using namespace impulse;

namespace {

MessageMapEntry const kEntries[] = {
    OnClicked(IDC_PLOT_CURRENT, &CMyDlg6::OnPlotCurrent),
    OnClicked(IDC_PLOT_INDUCTOR_VOLTAGE, &CMyDlg6::OnPlotInductorVoltage),
};

}

CRuntimeClass const CMyDlg6::runtimeClass { "CMyDlg6", nullptr, nullptr };
MessageMap const CMyDlg6::messageMap { nullptr, kEntries };

CMyDlg6::CMyDlg6(CWnd* parent)
    : CDialog(IDD_IMPULSE, parent)
{
}

void CMyDlg6::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_R, m_R);
    DDX_Text(dx, IDC_L, m_L);
}

// Neither plot writes the fields back, so they keep the text as typed ("1e3"
// stays "1e3"). A field that cannot be read, or one that reads as a value
// that is not finite, stops the plot with its field named. Values no RL
// circuit has are refused with a message, and the panel is emptied: no curve
// of earlier values stays beside them.
void CMyDlg6::Plot(int panel, CurveScale scale)
{
    if (auto const refusal
        = FirstRefusal({ CheckImpulseCircuit(m_R, m_L), MustBeDrawable(IsDrawableTimeCurve(scale)) })) {
        ClearPanel(GetDlgItem(panel));
        RefuseValues(RefusalText(*refusal));
        return;
    }
    PlotFittedCurve(*this, panel, SampledExponentialResponse(std::move(scale)));
}

void CMyDlg6::OnPlotCurrent()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R, IDC_L }))
        return;
    Plot(IDC_CURRENT_PANEL, ImpulseCurrentScale(m_R, m_L));
}

void CMyDlg6::OnPlotInductorVoltage()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R, IDC_L }))
        return;
    Plot(IDC_INDUCTOR_VOLTAGE_PANEL, InductorVoltageScale(m_R, m_L));
}
