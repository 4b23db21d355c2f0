#pragma once

// The series resonance dialog: R, C and L give the resonance angular frequency
// and the quality factor ("则有"), the source's r.m.s. voltage Us gives the loop
// current at omega0 and at any omega the student enters, and "仿真" plots the
// resonance curve, one grid cell across per omega0.

#include "platform/dialog.h"

class CMyDlg2 : public CDialog {
public:
    explicit CMyDlg2(CWnd* parent = nullptr);
    ~CMyDlg2() override = default;

    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }
    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    // In exchange order. The defaults agree with one another: 1/sqrt(C·L) =
    // 10000 rad/s, sqrt(L/C)/R = 200, and at resonance only R limits the
    // current, 5 V / 5 ohms = 1 A.
    double m_R { 5 };          // ohms
    double m_C { 1e-07 };      // farads
    double m_L { 0.1 };        // henries
    double m_omega0 { 10000 }; // rad/s
    double m_Q { 200 };
    double m_Imax { 1 };       // amperes, at omega0
    double m_Us { 5 };         // volts, r.m.s.
    double m_omega { 0 };      // rad/s
    double m_I { 0 };          // amperes, at omega

    void OnComputeResonance();      // "则有"
    void OnComputeMaximumCurrent(); // "则电流最大值="
    void OnComputeCurrent();        // "则电流值="
    void OnSimulate();              // "仿真"
    // The OK command (IDOK) reads no field and closes nothing, so only Esc
    // leaves the dialog; Enter never sends it, as the dialog has no default
    // button.
    void OnOkCommand();

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

// Identifiers of the dialog's template and controls, shared by the template
// table and the tests.
namespace resonance {

inline constexpr int IDD_RESONANCE = 131;

enum : int {
    IDC_COMPUTE_RESONANCE = 1002, // "则有"
    IDC_R = 1003,
    IDC_OMEGA0 = 1004,
    IDC_C = 1005,
    IDC_Q = 1006,
    IDC_L = 1007,
    IDC_SIMULATE = 1009,          // "仿真"
    IDC_COMPUTE_IMAX = 1010,      // "则电流最大值="
    IDC_COMPUTE_I = 1011,         // "则电流值="
    IDC_US = 1013,
    IDC_IMAX = 1014,
    IDC_OMEGA = 1015,
    IDC_I = 1016,
    IDC_CURVE_PANEL = 1034,
};

}
