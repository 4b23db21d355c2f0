#pragma once

// The Kirchhoff's-laws dialog: two resistive circuits side by side, each with its
// inputs, its six branch currents and its own "计算结果" button.

#include "platform/dialog.h"

// Template 130 and its controls. Field numbers are not in screen order: they
// follow the order in which the fields were first drawn.
namespace kirchhoff {
enum : int {
    IDD_KIRCHHOFF = 130,
    IDC_COMPUTE_A = 1002,
    IDC_R1A = 1003,
    IDC_COMPUTE_B = 1009,
    IDC_R3A = 1010,
    IDC_R2A = 1011,
    IDC_U3 = 1012,
    IDC_U1A = 1013,
    IDC_U2 = 1014,
    IDC_I1A = 1015,
    IDC_I2A = 1016,
    IDC_I3A = 1017,
    IDC_I4A = 1018,
    IDC_I5A = 1019,
    IDC_I6A = 1020,
    IDC_R1B = 1021,
    IDC_R3B = 1022,
    IDC_R2B = 1023,
    IDC_R4 = 1024,
    IDC_R6 = 1025,
    IDC_R5 = 1026,
    IDC_I1B = 1028,
    IDC_I2B = 1029,
    IDC_I3B = 1030,
    IDC_I4B = 1031,
    IDC_I5B = 1032,
    IDC_I6B = 1033,
    IDC_U1B = 1034,
};
}

class CMydlg1 : public CDialog {
public:
    explicit CMydlg1(CWnd* parent = nullptr);
    ~CMydlg1() override = default;

    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }
    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    // Circuit a: resistances (ohms), source voltages (volts), branch currents (amperes).
    double m_R1a { 0 };
    double m_R2a { 0 };
    double m_R3a { 0 };
    double m_U1a { 0 };
    double m_U2 { 0 };
    double m_U3 { 0 };
    double m_I1a { 0 };
    double m_I2a { 0 };
    double m_I3a { 0 };
    double m_I4a { 0 };
    double m_I5a { 0 };
    double m_I6a { 0 };
    // Circuit b: resistances (ohms), source voltage (volts), branch currents (amperes).
    double m_R1b { 0 };
    double m_R2b { 0 };
    double m_R3b { 0 };
    double m_R4 { 0 };
    double m_R5 { 0 };
    double m_R6 { 0 };
    double m_U1b { 0 };
    double m_I1b { 0 };
    double m_I2b { 0 };
    double m_I3b { 0 };
    double m_I4b { 0 };
    double m_I5b { 0 };
    double m_I6b { 0 };

    // Typing into fields 1020, 1024 and 1033 is routed here, and nothing happens.
    void OnFieldChanged();
    void OnComputeCircuitA();
    void OnComputeCircuitB();

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
