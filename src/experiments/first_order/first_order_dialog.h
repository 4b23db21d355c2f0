#pragma once

// The first-order circuit experiment: four circuits chosen by radio buttons,
// each painting its picture and naming the left curve panel, and six buttons
// "GO" that plot exponential responses on the two panels below.

#include "drawing/plot_curve.h"
#include "experiments/first_order/first_order_physics.h"
#include "platform/dialog.h"

namespace first_order {

// Template 133 and its controls. The numbers follow the order in which the
// controls were first placed, not their places on the screen.
enum : int {
    IDD_FIRST_ORDER = 133,
    IDC_LEFT_CAPTION = 1003,  // above the left panel
    IDC_RIGHT_CAPTION = 1004, // above the right panel
    IDC_L = 1006,
    IDC_R1 = 1007,
    IDC_R3 = 1008,
    IDC_GO_ZERO_INPUT_CAPACITOR = 1009,
    IDC_GO_ZERO_STATE_CURRENT = 1010,
    IDC_GO_FULL_RESPONSE = 1011,
    IDC_GO_STEP_RESPONSE = 1012,
    IDC_R2 = 1013,
    IDC_C = 1014,
    IDC_US = 1015,
    IDC_US1 = 1016,
    IDC_US2 = 1017,
    IDC_GO_ZERO_INPUT_INDUCTOR = 1018,
    IDC_GO_ZERO_STATE_VOLTAGE = 1019,
    IDC_ZERO_INPUT = 1035,
    IDC_ZERO_STATE = 1036,
    IDC_FULL_RESPONSE = 1037,
    IDC_STEP_RESPONSE = 1038,
    IDC_CIRCUIT_PICTURE = 1039,
    IDC_RIGHT_PANEL = 1040,
    IDC_LEFT_PANEL = 1041,
};

// The circuit pictures, one per radio button.
enum : unsigned {
    IDB_ZERO_INPUT = 139,
    IDB_ZERO_STATE = 140,
    IDB_FULL_RESPONSE = 141,
    IDB_STEP_RESPONSE = 142,
};

}

class CMyDlg4 : public CDialog {
public:
    explicit CMyDlg4(CWnd* parent = nullptr);
    ~CMyDlg4() override = default;

    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }
    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    // In exchange order. The defaults are the values printed on the
    // zero-input picture; the other pictures print values of their own.
    double m_L { 0.1 };   // henries
    double m_C { 2e-05 }; // farads
    double m_R1 { 100 };  // ohms
    double m_R2 { 150 };
    double m_R3 { 100 };
    double m_Us { 60 };   // volts
    double m_Us1 { 5 };
    double m_Us2 { 5 };

    // Radio buttons: paint the circuit and name the left panel's curve.
    void OnZeroInput();
    void OnZeroState();
    void OnFullResponse();
    void OnStepResponse();
    // Buttons "GO": plot one curve each.
    void OnPlotZeroInputCapacitorCurrent();
    void OnPlotZeroInputInductorCurrent();
    void OnPlotZeroStateCapacitorCurrent();
    void OnPlotZeroStateCapacitorVoltage();
    void OnPlotFullResponse();
    void OnPlotStepResponse();

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // Paints the circuit's picture and names the left panel's curve.
    void ShowCircuit(unsigned picture, char const* leftCaption);

    using Scale = CurveScale (*)(FirstOrderCircuit const&);
    using Check = Refusal (*)(FirstOrderCircuit const&);
    // Plots the response the scale of the members describes, as the reading
    // pass left them, in a window of its own time constant, or refuses values
    // that make no curve with a message and draws nothing; true when it plotted.
    bool Plot(int panel, Scale scale, Check check);
};
