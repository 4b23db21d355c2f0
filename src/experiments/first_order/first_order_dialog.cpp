#include "experiments/first_order/first_order_dialog.h"

#include "drawing/circuit_picture.h"
#include "drawing/physics_text.h"
#include "experiments/sampled_curves.h"
#include "platform/interface_text.h"
#include "platform/panel.h"

using namespace first_order;

namespace {

MessageMapEntry const kEntries[] = {
    OnClicked(IDC_ZERO_INPUT, &CMyDlg4::OnZeroInput),
    OnClicked(IDC_ZERO_STATE, &CMyDlg4::OnZeroState),
    OnClicked(IDC_FULL_RESPONSE, &CMyDlg4::OnFullResponse),
    OnClicked(IDC_STEP_RESPONSE, &CMyDlg4::OnStepResponse),
    OnClicked(IDC_GO_ZERO_INPUT_CAPACITOR, &CMyDlg4::OnPlotZeroInputCapacitorCurrent),
    OnClicked(IDC_GO_ZERO_INPUT_INDUCTOR, &CMyDlg4::OnPlotZeroInputInductorCurrent),
    OnClicked(IDC_GO_ZERO_STATE_CURRENT, &CMyDlg4::OnPlotZeroStateCapacitorCurrent),
    OnClicked(IDC_GO_ZERO_STATE_VOLTAGE, &CMyDlg4::OnPlotZeroStateCapacitorVoltage),
    OnClicked(IDC_GO_FULL_RESPONSE, &CMyDlg4::OnPlotFullResponse),
    OnClicked(IDC_GO_STEP_RESPONSE, &CMyDlg4::OnPlotStepResponse),
};

constexpr char const* kCapacitorCurrentCaption = QT_TRANSLATE_NOOP("Resources", "电容C电流变化曲线");
constexpr char const* kCapacitorVoltageCaption = QT_TRANSLATE_NOOP("Resources", "电容C电压变化曲线");
constexpr char const* kInductorCurrentCaption = QT_TRANSLATE_NOOP("Resources", "电感L电流变化曲线");

}

CRuntimeClass const CMyDlg4::runtimeClass { "CMyDlg4", nullptr, nullptr };
MessageMap const CMyDlg4::messageMap { nullptr, kEntries };

CMyDlg4::CMyDlg4(CWnd* parent)
    : CDialog(IDD_FIRST_ORDER, parent)
{
}

void CMyDlg4::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_L, m_L);
    DDX_Text(dx, IDC_C, m_C);
    DDX_Text(dx, IDC_R1, m_R1);
    DDX_Text(dx, IDC_R2, m_R2);
    DDX_Text(dx, IDC_R3, m_R3);
    DDX_Text(dx, IDC_US, m_Us);
    DDX_Text(dx, IDC_US1, m_Us1);
    DDX_Text(dx, IDC_US2, m_Us2);
}

// The curves and captions of one circuit do not belong under another: a
// different circuit starts from empty panels and captions. Choosing the one
// already shown keeps everything.
void CMyDlg4::ShowCircuit(unsigned picture, char const* leftCaption)
{
    if (PictureOnPlaceholder(*this, IDC_CIRCUIT_PICTURE) != picture) {
        ClearPanel(GetDlgItem(IDC_LEFT_PANEL));
        ClearPanel(GetDlgItem(IDC_RIGHT_PANEL));
        GetDlgItem(IDC_RIGHT_CAPTION)->SetWindowText("");
    }
    ShowCircuitPicture(*this, IDC_CIRCUIT_PICTURE, picture);
    GetDlgItem(IDC_LEFT_CAPTION)->SetWindowText(ResourceTextUtf8(leftCaption));
}

// Only the zero-input button reads the fields before painting; it writes
// nothing back, so a bad field keeps its text after the message.
void CMyDlg4::OnZeroInput()
{
    UpdateData(true);
    ShowCircuit(IDB_ZERO_INPUT, kCapacitorCurrentCaption);
}

void CMyDlg4::OnZeroState() { ShowCircuit(IDB_ZERO_STATE, kCapacitorCurrentCaption); }

void CMyDlg4::OnFullResponse() { ShowCircuit(IDB_FULL_RESPONSE, kCapacitorVoltageCaption); }

void CMyDlg4::OnStepResponse() { ShowCircuit(IDB_STEP_RESPONSE, kCapacitorVoltageCaption); }

// The plotting buttons draw whichever circuit is chosen, even none. A field
// that cannot be read stops them before anything is drawn or written, and so
// does a value the curve needs that is not finite ("∞"), with its field named.
// Values that make no curve are refused: the panel is emptied, no caption set
// and nothing written back, so the fields keep their texts.

bool CMyDlg4::Plot(int panel, Scale scale, Check check)
{
    FirstOrderCircuit const circuit { m_L, m_C, m_R1, m_R2, m_R3, m_Us, m_Us1, m_Us2 };
    auto plotScale = scale(circuit);
    if (auto const refusal = FirstRefusal({ check(circuit), MustBeDrawable(IsDrawableTimeCurve(plotScale)) })) {
        ClearPanel(GetDlgItem(panel));
        RefuseValues(RefusalText(*refusal));
        return false;
    }
    PlotFittedCurve(*this, panel, SampledExponentialResponse(std::move(plotScale)));
    return true;
}

// The capacitor current of the zero-input circuit flows against its arrow, so
// it is negative and its axis runs below zero.
void CMyDlg4::OnPlotZeroInputCapacitorCurrent()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_US, IDC_R1, IDC_R2, IDC_R3, IDC_C }))
        return;
    if (!Plot(IDC_LEFT_PANEL, ZeroInputCapacitorCurrentScale, CheckZeroInputCapacitorCurrent))
        return;
    GetDlgItem(IDC_RIGHT_CAPTION)->SetWindowText(ResourceTextUtf8(kInductorCurrentCaption));
    UpdateData(false);
}

void CMyDlg4::OnPlotZeroInputInductorCurrent()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_US, IDC_R1, IDC_R2, IDC_L }))
        return;
    Plot(IDC_RIGHT_PANEL, ZeroInputInductorCurrentScale, CheckZeroInputInductorCurrent);
}

// The left caption ("电容C电流变化曲线", set by the zero-state radio button)
// names this curve; the right caption is set here for the voltage beside it.
void CMyDlg4::OnPlotZeroStateCapacitorCurrent()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_US, IDC_R1, IDC_R2, IDC_R3, IDC_C }))
        return;
    if (Plot(IDC_LEFT_PANEL, ZeroStateCapacitorCurrentScale, CheckZeroState))
        GetDlgItem(IDC_RIGHT_CAPTION)->SetWindowText(ResourceTextUtf8(kCapacitorVoltageCaption));
}

void CMyDlg4::OnPlotZeroStateCapacitorVoltage()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_US, IDC_R1, IDC_R2, IDC_R3, IDC_C }))
        return;
    Plot(IDC_RIGHT_PANEL, ZeroStateCapacitorVoltageScale, CheckZeroState);
}

// The full response has no curve on the right panel, so its caption is emptied.
void CMyDlg4::OnPlotFullResponse()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_US1, IDC_US2, IDC_R1, IDC_C }))
        return;
    if (!Plot(IDC_LEFT_PANEL, FullResponseScale, CheckFullResponse))
        return;
    GetDlgItem(IDC_RIGHT_CAPTION)->SetWindowText("");
    UpdateData(false);
}

void CMyDlg4::OnPlotStepResponse()
{
    if (!UpdateData(true) || RefuseNotFinite({ IDC_US, IDC_R1, IDC_C }))
        return;
    Plot(IDC_LEFT_PANEL, StepResponseScale, CheckStepResponse);
}
