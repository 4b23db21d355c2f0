#include "experiments/thevenin/thevenin_dialog.h"

#include "drawing/physics_text.h"

using namespace thevenin;

namespace {

MessageMapEntry const kEntries[] = {
    OnClicked(IDC_COMPUTE, &CMyDlg3::OnComputeEquivalent),
    OnClicked(IDC_MEASURE_NETWORK, &CMyDlg3::OnMeasureNetwork),
    OnClicked(IDC_MEASURE_EQUIVALENT, &CMyDlg3::OnMeasureEquivalentCircuit),
};

void ExchangeRow(CDataExchange& dx, RowIds const& ids, std::array<double, kLoadSteps>& row)
{
    for (int k = 0; k < kLoadSteps; ++k)
        DDX_Text(dx, ids[k], row[k]);
}

}

CRuntimeClass const CMyDlg3::runtimeClass { "CMyDlg3", nullptr, nullptr };
MessageMap const CMyDlg3::messageMap { nullptr, kEntries };

CMyDlg3::CMyDlg3(CWnd* parent)
    : CDialog(IDD_THEVENIN, parent)
{
}

void CMyDlg3::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_R1, m_R1);
    DDX_Text(dx, IDC_R2, m_R2);
    DDX_Text(dx, IDC_R3, m_R3);
    DDX_Text(dx, IDC_R4, m_R4);
    DDX_Text(dx, IDC_R5, m_R5);
    DDX_Text(dx, IDC_U1, m_U1);
    DDX_Text(dx, IDC_UOC, m_Uoc);
    DDX_Text(dx, IDC_ISC, m_Isc);
    DDX_Text(dx, IDC_RO, m_Ro);
    ExchangeRow(dx, IDC_Ua, m_Ua);
    ExchangeRow(dx, IDC_Ia, m_Ia);
    ExchangeRow(dx, IDC_Pa, m_Pa);
    ExchangeRow(dx, IDC_Ub, m_Ub);
    ExchangeRow(dx, IDC_Ib, m_Ib);
    ExchangeRow(dx, IDC_Pb, m_Pb);
}

// A field that cannot be read stops the press: nothing is computed or
// written. A value the press computes from that is not finite ("∞") is
// refused with its field named.

void CMyDlg3::OnComputeEquivalent()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R1, IDC_R2, IDC_R3, IDC_R4, IDC_R5, IDC_U1 }))
        return;
    if (auto const refusal = CheckBridge(m_R1, m_R2, m_R3, m_R4, m_R5, m_U1)) {
        RefuseValues(RefusalText(*refusal));
        return;
    }
    auto const equivalent = ComputeTheveninEquivalent(m_R1, m_R2, m_R3, m_R4, m_R5, m_U1);
    m_Uoc = equivalent.Uoc;
    m_Isc = equivalent.Isc;
    m_Ro = equivalent.Ro;
    UpdateData(false);
}

// The tables take Uoc and Isc (and Ro) from the fields as they show them, so the student presses
// "则有" first or types the equivalent in.
void CMyDlg3::OnMeasureNetwork()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_R1, IDC_R2, IDC_R3, IDC_R4, IDC_R5, IDC_U1, IDC_UOC, IDC_ISC }))
        return;
    if (auto const refusal = CheckBridge(m_R1, m_R2, m_R3, m_R4, m_R5, m_U1)) {
        RefuseValues(RefusalText(*refusal));
        return;
    }
    auto const table = MeasureNetworkTable(m_R1, m_R2, m_R3, m_R4, m_R5, m_U1, m_Uoc, m_Isc);
    m_Ua = table.U;
    m_Ia = table.I;
    m_Pa = table.P;
    UpdateData(false);
}

void CMyDlg3::OnMeasureEquivalentCircuit()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_UOC, IDC_ISC, IDC_RO }))
        return;
    auto const table = MeasureEquivalentTable(m_Uoc, m_Isc, m_Ro);
    m_Ub = table.U;
    m_Ib = table.I;
    m_Pb = table.P;
    UpdateData(false);
}
