#pragma once

// The second-order responses dialog: four circuits, one per kind of damping.
// Each radio button paints its circuit's picture over the placeholder; the
// dialog has no number fields, computes nothing and plots nothing.

#include "platform/dialog.h"

class CMyDlg5 : public CDialog {
public:
    explicit CMyDlg5(CWnd* parent = nullptr);
    ~CMyDlg5() override = default;

    static CRuntimeClass const runtimeClass;
    CRuntimeClass const* GetRuntimeClass() const override { return &runtimeClass; }
    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    void OnShowOverdamped();
    void OnShowCriticallyDamped();
    void OnShowUnderdamped();
    void OnShowUndampedOscillation();

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

// Identifiers of the dialog's template and controls, shared by the template
// table and the tests. The first-order dialog uses the same numbers, so they
// live in a namespace of their own.
namespace second_order {

inline constexpr int IDD_SECOND_ORDER = 134;

enum : int {
    IDC_GO_OVERDAMPED = 1009, // "GO" beside each radio button; none has a behaviour
    IDC_GO_CRITICAL = 1010,
    IDC_GO_UNDERDAMPED = 1011,
    IDC_GO_UNDAMPED = 1012,
    IDC_OVERDAMPED = 1035,  // "二阶电路过阻尼"
    IDC_CRITICAL = 1036,    // "二阶电路临界"
    IDC_UNDERDAMPED = 1037, // "二阶电路欠阻尼"
    IDC_UNDAMPED = 1038,    // "无阻尼等幅振荡"
    IDC_CIRCUIT_PICTURE = 1040,
};

// The circuit pictures, in radio-button order.
inline constexpr unsigned IDB_OVERDAMPED = 143;
inline constexpr unsigned IDB_CRITICAL = 144;
inline constexpr unsigned IDB_UNDERDAMPED = 145;
inline constexpr unsigned IDB_UNDAMPED = 146;

}
