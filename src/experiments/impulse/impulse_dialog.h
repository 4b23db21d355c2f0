#pragma once

// The impulse response dialog: an RL loop driven by a unit impulse. The
// student types R and L; one "仿真" plots the loop current, the other the
// inductor voltage, each on its own curve panel. Only the time constant L / R
// shapes the curves.

#include "drawing/plot_curve.h"
#include "platform/dialog.h"

class CMyDlg6 : public CDialog {
public:
    explicit CMyDlg6(CWnd* parent = nullptr);
    ~CMyDlg6() override = default;

    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }
    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    // In exchange order. Both start at 0: the student types the circuit in.
    double m_R { 0 }; // ohms
    double m_L { 0 }; // henries

    void OnPlotCurrent();         // "仿真" beside the current's panel
    void OnPlotInductorVoltage(); // "仿真" beside the inductor voltage's panel

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // Plots the response the scale of R and L as read describes, in a window
    // of its time constant, or refuses values that make none.
    void Plot(int panel, CurveScale scale);
};

// Identifiers of the dialog's template and controls, shared by the template
// table and the tests.
namespace impulse {

inline constexpr int IDD_IMPULSE = 135;

enum : int {
    IDC_PLOT_CURRENT = 1002,
    IDC_PLOT_INDUCTOR_VOLTAGE = 1003,
    IDC_R = 1006,
    IDC_L = 1007,
    IDC_CURRENT_PANEL = 1043,
    IDC_INDUCTOR_VOLTAGE_PANEL = 1044,
};

}
