#include "experiments/resonance/resonance_dialog.h"

#include "core/number_text.h"
#include "drawing/physics_text.h"
#include "drawing/plot_curve.h"
#include "experiments/resonance/resonance_physics.h"
#include "experiments/sampled_curves.h"
#include "platform/panel.h"

using namespace resonance;

namespace {

MessageMapEntry const kEntries[] = {
    OnClicked(IDC_COMPUTE_RESONANCE, &CMyDlg2::OnComputeResonance),
    OnClicked(IDC_SIMULATE, &CMyDlg2::OnSimulate),
    OnClicked(IDC_COMPUTE_IMAX, &CMyDlg2::OnComputeMaximumCurrent),
    OnClicked(IDC_COMPUTE_I, &CMyDlg2::OnComputeCurrent),
    OnCommand(IDOK, &CMyDlg2::OnOkCommand),
};

}

CRuntimeClass const CMyDlg2::runtimeClass { "CMyDlg2", nullptr, nullptr };
MessageMap const CMyDlg2::messageMap { nullptr, kEntries };

CMyDlg2::CMyDlg2(CWnd* parent)
    : CDialog(IDD_RESONANCE, parent)
{
}

void CMyDlg2::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_R, m_R);
    DDX_Text(dx, IDC_C, m_C);
    DDX_Text(dx, IDC_L, m_L);
    DDX_Text(dx, IDC_OMEGA0, m_omega0);
    DDX_Text(dx, IDC_Q, m_Q);
    DDX_Text(dx, IDC_IMAX, m_Imax);
    DDX_Text(dx, IDC_US, m_Us);
    DDX_Text(dx, IDC_OMEGA, m_omega);
    DDX_Text(dx, IDC_I, m_I);
}

// A field that cannot be read stops the press: nothing is computed or
// written. A value the press computes from that is not finite ("∞") is
// refused with its field named.

void CMyDlg2::OnComputeResonance()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R, IDC_C, IDC_L }))
        return;
    if (auto const refusal = CheckResonance(m_R, m_L, m_C)) {
        RefuseValues(RefusalText(*refusal));
        return;
    }
    auto const resonance = ComputeResonance(m_R, m_L, m_C);
    m_omega0 = resonance.omega0;
    m_Q = resonance.Q;
    UpdateData(false);
}

// The maximum current and the plot take omega0 as its field shows it, so after
// changing L or C the student presses "则有" first; a stale omega0 is used as is.
void CMyDlg2::OnComputeMaximumCurrent()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R, IDC_C, IDC_L, IDC_US, IDC_OMEGA0 }))
        return;
    if (auto const refusal = CheckResonance(m_R, m_L, m_C)) {
        RefuseValues(RefusalText(*refusal));
        return;
    }
    // The ideal loop at its resonance: nothing limits the current. The 15
    // digits ω0 shows would leave a rounding's worth of reactance and so a
    // huge finite current that no circuit has.
    if (m_R == 0 && ShowSameNumber(m_omega0, ComputeResonance(m_R, m_L, m_C).omega0))
        m_Imax = ResonanceCurrent(m_R, m_Us);
    else
        m_Imax = ComputeSeriesCurrent(m_R, m_L, m_C, m_Us, m_omega0);
    UpdateData(false);
}

void CMyDlg2::OnComputeCurrent()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R, IDC_C, IDC_L, IDC_US, IDC_OMEGA }))
        return;
    if (auto const refusal = CheckResonance(m_R, m_L, m_C)) {
        RefuseValues(RefusalText(*refusal));
        return;
    }
    m_I = ComputeSeriesCurrent(m_R, m_L, m_C, m_Us, m_omega);
    UpdateData(false);
}

void CMyDlg2::OnSimulate()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R, IDC_C, IDC_L, IDC_US, IDC_OMEGA0 }))
        return;
    if (auto const refusal = CheckResonanceCurve(m_R, m_L, m_C)) {
        // No curve of earlier values stays beside the values refused.
        ClearPanel(GetDlgItem(IDC_CURVE_PANEL));
        RefuseValues(RefusalText(*refusal));
        return;
    }
    PlotFittedCurve(*this, IDC_CURVE_PANEL, SampledResonanceCurve(m_R, m_L, m_C, m_omega0, m_Us));
    UpdateData(false);
}

void CMyDlg2::OnOkCommand() { }
