#pragma once

#include "experiments/thevenin/thevenin_physics.h"
#include "platform/dialog.h"

#include <array>

// The Thevenin experiment: the bridge network's R1 to R5 and U1 give Uoc, Isc and Ro ("则有"), and
// two measurement tables over the load steps RL = 0, 100, ..., 600 ohms and the open circuit: table a
// from the loaded bridge, table b from the equivalent source Uoc in series with Ro (each "测量").
class CMyDlg3 : public CDialog {
public:
    explicit CMyDlg3(CWnd* parent = nullptr);

    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }
    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    // In exchange order. Every value starts at 0: the student types the circuit in.
    double m_R1 { 0 };  // ohms
    double m_R2 { 0 };
    double m_R3 { 0 };
    double m_R4 { 0 };
    double m_R5 { 0 };
    double m_U1 { 0 };  // volts
    double m_Uoc { 0 }; // volts
    double m_Isc { 0 }; // amperes
    double m_Ro { 0 };  // ohms
    // Table rows, one cell per load step: U in volts, I in milliamperes, P in watts.
    std::array<double, kLoadSteps> m_Ua {};
    std::array<double, kLoadSteps> m_Ia {};
    std::array<double, kLoadSteps> m_Pa {};
    std::array<double, kLoadSteps> m_Ub {};
    std::array<double, kLoadSteps> m_Ib {};
    std::array<double, kLoadSteps> m_Pb {};

    void OnComputeEquivalent();        // "则有"
    void OnMeasureNetwork();           // "测量" beside table a
    void OnMeasureEquivalentCircuit(); // "测量" beside table b

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

// Identifiers of the dialog's template and controls, shared by the template table and the tests.
namespace thevenin {

inline constexpr int IDD_THEVENIN = 132;

enum : int {
    IDC_COMPUTE = 1002,            // "则有"
    IDC_R1 = 1003,
    IDC_R4 = 1004,
    IDC_UOC = 1005,
    IDC_R3 = 1010,
    IDC_R2 = 1011,
    IDC_R5 = 1012,
    IDC_ISC = 1013,
    IDC_U1 = 1014,
    IDC_RO = 1015,
    IDC_MEASURE_NETWORK = 1033,    // "测量" of table a
    IDC_MEASURE_EQUIVALENT = 1081, // "测量" of table b
};

// Cells of the table rows in load-step order. The short-circuit column (k = 0) has identifiers
// apart from the rest of its row.
using RowIds = std::array<int, kLoadSteps>;
inline constexpr RowIds IDC_Ua { 1054, 1006, 1007, 1008, 1009, 1016, 1017, 1018 };
inline constexpr RowIds IDC_Ia { 1055, 1019, 1020, 1021, 1022, 1023, 1024, 1025 };
inline constexpr RowIds IDC_Pa { 1056, 1026, 1027, 1028, 1029, 1030, 1031, 1032 };
inline constexpr RowIds IDC_Ub { 1078, 1057, 1058, 1059, 1060, 1061, 1062, 1063 };
inline constexpr RowIds IDC_Ib { 1079, 1064, 1065, 1066, 1067, 1068, 1069, 1070 };
inline constexpr RowIds IDC_Pb { 1080, 1071, 1072, 1073, 1074, 1075, 1076, 1077 };

}
