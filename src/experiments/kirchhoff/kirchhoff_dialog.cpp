#include "experiments/kirchhoff/kirchhoff_dialog.h"

#include "drawing/physics_text.h"
#include "experiments/kirchhoff/kirchhoff_physics.h"

using namespace kirchhoff;

namespace {

MessageMapEntry const kEntries[] = {
    OnChanged(IDC_I6A, &CMydlg1::OnFieldChanged),
    OnChanged(IDC_R4, &CMydlg1::OnFieldChanged),
    OnChanged(IDC_I6B, &CMydlg1::OnFieldChanged),
    OnClicked(IDC_COMPUTE_A, &CMydlg1::OnComputeCircuitA),
    OnClicked(IDC_COMPUTE_B, &CMydlg1::OnComputeCircuitB),
};

}

CRuntimeClass const CMydlg1::runtimeClass { "CMydlg1", nullptr, nullptr };
MessageMap const CMydlg1::messageMap { nullptr, kEntries };

CMydlg1::CMydlg1(CWnd* parent)
    : CDialog(IDD_KIRCHHOFF, parent)
{
}

// The exchange order is the reading order: circuit a's fields come first, so an
// unreadable circuit a field keeps every circuit b field from being read.
void CMydlg1::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_R1A, m_R1a);
    DDX_Text(dx, IDC_R2A, m_R2a);
    DDX_Text(dx, IDC_R3A, m_R3a);
    DDX_Text(dx, IDC_U1A, m_U1a);
    DDX_Text(dx, IDC_U2, m_U2);
    DDX_Text(dx, IDC_U3, m_U3);
    DDX_Text(dx, IDC_I1A, m_I1a);
    DDX_Text(dx, IDC_I2A, m_I2a);
    DDX_Text(dx, IDC_I3A, m_I3a);
    DDX_Text(dx, IDC_I4A, m_I4a);
    DDX_Text(dx, IDC_I5A, m_I5a);
    DDX_Text(dx, IDC_I6A, m_I6a);
    DDX_Text(dx, IDC_R1B, m_R1b);
    DDX_Text(dx, IDC_R2B, m_R2b);
    DDX_Text(dx, IDC_R3B, m_R3b);
    DDX_Text(dx, IDC_R4, m_R4);
    DDX_Text(dx, IDC_R5, m_R5);
    DDX_Text(dx, IDC_R6, m_R6);
    DDX_Text(dx, IDC_U1B, m_U1b);
    DDX_Text(dx, IDC_I1B, m_I1b);
    DDX_Text(dx, IDC_I2B, m_I2b);
    DDX_Text(dx, IDC_I3B, m_I3b);
    DDX_Text(dx, IDC_I4B, m_I4b);
    DDX_Text(dx, IDC_I5B, m_I5b);
    DDX_Text(dx, IDC_I6B, m_I6b);
}

void CMydlg1::OnFieldChanged() { }

// Both buttons read and rewrite all 25 fields; every field reads back as the
// value it shows. A field that cannot be read stops the press: nothing is
// computed or written. A circuit value that is not finite ("∞") is refused
// with its field named.
void CMydlg1::OnComputeCircuitA()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R1A, IDC_R2A, IDC_R3A, IDC_U1A, IDC_U2, IDC_U3 }))
        return;
    if (auto const refusal = CheckCircuitA(m_R1a, m_R2a, m_R3a)) {
        RefuseValues(RefusalText(*refusal));
        return;
    }
    BranchCurrents const currents = ComputeCircuitACurrents(m_R1a, m_R2a, m_R3a, m_U1a, m_U2, m_U3);
    m_I1a = currents.I1;
    m_I2a = currents.I2;
    m_I3a = currents.I3;
    m_I4a = currents.I4;
    m_I5a = currents.I5;
    m_I6a = currents.I6;
    UpdateData(false);
}

void CMydlg1::OnComputeCircuitB()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R1B, IDC_R2B, IDC_R3B, IDC_R4, IDC_R5, IDC_R6, IDC_U1B }))
        return;
    if (auto const refusal = CheckCircuitB(m_R1b, m_R2b, m_R3b, m_R4, m_R5, m_R6, m_U1b)) {
        RefuseValues(RefusalText(*refusal));
        return;
    }
    BranchCurrents const currents = ComputeCircuitBCurrents(m_R1b, m_R2b, m_R3b, m_R4, m_R5, m_R6, m_U1b);
    m_I1b = currents.I1;
    m_I2b = currents.I2;
    m_I3b = currents.I3;
    m_I4b = currents.I4;
    m_I5b = currents.I5;
    m_I6b = currents.I6;
    UpdateData(false);
}
