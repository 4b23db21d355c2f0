#include "experiments/second_order/second_order_dialog.h"

#include "drawing/circuit_picture.h"

using namespace second_order;

namespace {

// The four "GO" buttons have no entry: pressing one does nothing.
MessageMapEntry const kEntries[] = {
    OnClicked(IDC_OVERDAMPED, &CMyDlg5::OnShowOverdamped),
    OnClicked(IDC_CRITICAL, &CMyDlg5::OnShowCriticallyDamped),
    OnClicked(IDC_UNDERDAMPED, &CMyDlg5::OnShowUnderdamped),
    OnClicked(IDC_UNDAMPED, &CMyDlg5::OnShowUndampedOscillation),
};

}

CRuntimeClass const CMyDlg5::runtimeClass { "CMyDlg5", nullptr, nullptr };
MessageMap const CMyDlg5::messageMap { nullptr, kEntries };

CMyDlg5::CMyDlg5(CWnd* parent)
    : CDialog(IDD_SECOND_ORDER, parent)
{
}

// The dialog has no number fields, so both passes have nothing to do and the
// reading pass of each radio button always succeeds.
void CMyDlg5::DoDataExchange(CDataExchange&) { }

// Every click paints the picture anew, also when the button was already
// checked; nothing records which picture shows.
void CMyDlg5::OnShowOverdamped()
{
    UpdateData(true);
    ShowCircuitPicture(*this, IDC_CIRCUIT_PICTURE, IDB_OVERDAMPED);
}

void CMyDlg5::OnShowCriticallyDamped()
{
    UpdateData(true);
    ShowCircuitPicture(*this, IDC_CIRCUIT_PICTURE, IDB_CRITICAL);
}

void CMyDlg5::OnShowUnderdamped()
{
    UpdateData(true);
    ShowCircuitPicture(*this, IDC_CIRCUIT_PICTURE, IDB_UNDERDAMPED);
}

void CMyDlg5::OnShowUndampedOscillation()
{
    UpdateData(true);
    ShowCircuitPicture(*this, IDC_CIRCUIT_PICTURE, IDB_UNDAMPED);
}
