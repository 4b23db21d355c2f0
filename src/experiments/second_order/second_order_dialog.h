#pragma once

// The second-order responses dialog: four circuits, one per kind of damping.
// A radio button chooses a circuit: it paints the circuit's picture and, when
// the circuit changes, empties both panels and loads its default values into
// the fields it has. The
// Values typed for a circuit come back when it is chosen again. The
// "GO" beside a circuit chooses it as well and plots its response with the
// values in the fields: u_C(t) on the left panel, the current (or, with
// "状态轨迹" checked, the state trajectory) on the right, on axes fitted to
// the values; the kind of response, α, ω0, ωd or s1 and s2 and the critical
// resistance (conductance) show in read-only fields.

#include "experiments/second_order/second_order_physics.h"
#include "platform/dialog.h"

#include <map>
#include <optional>
#include <vector>

class CMyDlg5 : public CDialog {
public:
    explicit CMyDlg5(CWnd* parent = nullptr);
    ~CMyDlg5() override = default;

    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }
    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    // In exchange order. The fields open with the over-damped circuit's
    // values, as its picture prints them; each circuit loads its own.
    double m_R { 4000 };   // ohms
    double m_G { 0.004 };  // siemens
    double m_L { 1 };      // henries
    double m_C { 1e-06 };  // farads
    double m_Us { 10 };    // volts
    double m_iS { 0.01 };  // amperes
    double m_U0 { 10 };    // volts

    void OnShowOverdamped();
    void OnShowCriticallyDamped();
    void OnShowUnderdamped();
    void OnShowUndampedOscillation();
    void OnGoOverdamped();
    void OnGoCriticallyDamped();
    void OnGoUnderdamped();
    void OnGoUndampedOscillation();
    void OnTrajectory(); // "状态轨迹": the right panel shows i against u_C

    // The texts typed for each circuit not chosen now, under keys such as
    // "SeriesStep/1013" (the circuit, then the field's identifier).
    std::map<QString, QString> KeptTexts() const override;
    void RestoreKeptTexts(std::map<QString, QString> const& kept) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    // The response at the plotted instants, sample n at n * perSample seconds.
    struct Samples {
        SecondOrderCircuit circuit;
        double perSample {};
        std::vector<double> voltage; // u_C, V
        std::vector<double> current; // i or i_L, A
    };
    static Samples SampleResponse(SecondOrderCircuit const& circuit);

    // False when a field could not be read: nothing was chosen.
    bool Choose(SecondOrderCircuitKind kind);
    void Go(SecondOrderCircuitKind kind);
    void ShowFieldsOf(SecondOrderCircuitKind kind);
    void ShowResults(NaturalFrequencies const& natural);
    void ClearResults();
    void ClearCurves();
    SecondOrderCircuit CircuitOfFields(SecondOrderCircuitKind kind) const;
    bool PlotResponse(SecondOrderCircuit const& circuit);
    void PlotRightPanel();

    // The circuit whose fields show (the over-damped one's at opening), and
    // the one whose picture shows (none at opening).
    SecondOrderCircuitKind m_fieldsOf { SecondOrderCircuitKind::SeriesDischarge };
    std::optional<SecondOrderCircuitKind> m_pictureOf;
    // The response shown, for "状态轨迹" to draw the right panel again.
    std::optional<Samples> m_plotted;
    // What was typed into the fields of each circuit when another was chosen.
    std::map<SecondOrderCircuitKind, std::map<int, QString>> m_typed;
};

// Identifiers of the dialog's template and controls, shared by the template
// table and the tests. The first-order dialog uses the same numbers, so they
// live in a namespace of their own.
namespace second_order {

inline constexpr int IDD_SECOND_ORDER = 134;

enum : int {
    IDC_GO_OVERDAMPED = 1009, // "GO" beside each radio button: chooses and plots
    IDC_GO_CRITICAL = 1010,
    IDC_GO_UNDERDAMPED = 1011,
    IDC_GO_UNDAMPED = 1012,
    // Number fields; two or three share a place and only the chosen
    // circuit's show: R or G, and Us, i_S or U0.
    IDC_R = 1013,
    IDC_G = 1014,
    IDC_L = 1015,
    IDC_C = 1016,
    IDC_US = 1017,
    IDC_IS = 1018,
    IDC_U0 = 1019,
    // Results, read-only; ωd or s1 and s2, Rc or Gc show.
    IDC_RESPONSE = 1020,
    IDC_ALPHA = 1021,
    IDC_OMEGA0 = 1022,
    IDC_OMEGAD = 1023,
    IDC_S1 = 1024,
    IDC_S2 = 1025,
    IDC_RC = 1026,
    IDC_GC = 1027,
    // Labels that change with the circuit or the response.
    IDC_LOSS_LABEL = 1028,
    IDC_LOSS_UNIT = 1029,
    IDC_SOURCE_LABEL = 1030,
    IDC_SOURCE_UNIT = 1031,
    IDC_CRITICAL_LABEL = 1032,
    IDC_CRITICAL_UNIT = 1033,
    IDC_ROOT1_LABEL = 1034,
    IDC_ROOT1_UNIT = 1044,
    IDC_ROOT2_LABEL = 1045,
    IDC_ROOT2_UNIT = 1046,
    IDC_OVERDAMPED = 1035,  // "二阶电路过阻尼"
    IDC_CRITICAL = 1036,    // "二阶电路临界"
    IDC_UNDERDAMPED = 1037, // "二阶电路欠阻尼"
    IDC_UNDAMPED = 1038,    // "无阻尼等幅振荡"
    IDC_CIRCUIT_PICTURE = 1040,
    IDC_VOLTAGE_PANEL = 1041, // u_C(t)
    IDC_CURRENT_PANEL = 1042, // the current, or the state trajectory
    IDC_VOLTAGE_CAPTION = 1043,
    IDC_CURRENT_CAPTION = 1047,
    IDC_TRAJECTORY = 1048, // check box "状态轨迹"
};

// The circuit pictures, in radio-button order.
inline constexpr unsigned IDB_OVERDAMPED = 143;
inline constexpr unsigned IDB_CRITICAL = 144;
inline constexpr unsigned IDB_UNDERDAMPED = 145;
inline constexpr unsigned IDB_UNDAMPED = 146;

}
