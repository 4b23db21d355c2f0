#include "resources/resources.h"

#include "experiments/second_order/second_order_dialog.h"
#include "resources/experiment_titles.h"
#include "resources/templates/experiment_header.h"

// Dialog 134, the second-order responses. The circuit is chosen first: the
// radio group (one tab stop) comes first and holds the focus at opening, then
// the picture it paints, the four "GO", the fields and "状态轨迹".
//
// Under the group box two columns of five rows: the circuit's values and its
// critical loss on the left, the response's kind and frequencies on the
// right. Where fields share a place (R or G; Us, i_S or U0; ωd or s1 and
// s2; Rc or Gc) only the chosen circuit's or response's show, each named in
// its template entry, and one label beside them says which shows.

namespace {

using enum ControlKind;
using namespace ControlStyle;
using namespace second_order;

constexpr int kRow[] = { 110, 122, 134, 146, 158 };

// The left column: label, field, unit.
constexpr int kLeftLabel = 214, kLeftField = 251, kLeftUnit = 297;
// The right column.
constexpr int kRightLabel = 314, kRightField = 335, kRightUnit = 405;

constexpr ControlTemplate Name(int id, char const* text, int x, int row, int cx)
{
    return { id, Static, text, x, kRow[row] + 1, cx, 8 };
}

// A field that shares its place names itself and its unit.
constexpr ControlTemplate Input(int id, int row, char const* name = nullptr, char const* unit = nullptr)
{
    return { id, Edit, name, kLeftField, kRow[row], 44, 10, TabStop, nullptr, unit };
}

// A result the student can select and copy but not change.
constexpr ControlTemplate Result(int id, int x, int row, int cx, char const* name = nullptr, char const* unit = nullptr)
{
    return { id, Edit, name, x, kRow[row], cx, 10, TabStop | NotEditable, nullptr, unit };
}

constexpr ControlTemplate kControls[] = {
    HeaderNote(),
    HeaderEscapeHint(),
    HeaderTitle(kSecondOrderTitle),
    { kNoId, GroupBox, QT_TRANSLATE_NOOP("Resources", "请选择实验电路"), 237, 33, 163, 72 },
    { IDC_OVERDAMPED, RadioButton, QT_TRANSLATE_NOOP("Resources", "二阶电路过阻尼"), 249, 46, 72, 10, TabStop },
    { IDC_CRITICAL, RadioButton, QT_TRANSLATE_NOOP("Resources", "二阶电路临界"), 249, 59, 64, 10, TabStop },
    { IDC_UNDERDAMPED, RadioButton, QT_TRANSLATE_NOOP("Resources", "二阶电路欠阻尼"), 249, 73, 72, 10, TabStop },
    { IDC_UNDAMPED, RadioButton, QT_TRANSLATE_NOOP("Resources", "无阻尼等幅振荡"), 249, 87, 72, 10, TabStop },
    // The picture placeholder: empty until a radio button paints over it.
    { IDC_CIRCUIT_PICTURE, Static, nullptr, 7, 28, 202, 137, Border },
    { IDC_GO_OVERDAMPED, PushButton, "GO", 340, 47, 33, 7, TabStop },
    { IDC_GO_CRITICAL, PushButton, "GO", 339, 62, 33, 7, TabStop },
    { IDC_GO_UNDERDAMPED, PushButton, "GO", 340, 75, 33, 7, TabStop },
    { IDC_GO_UNDAMPED, PushButton, "GO", 340, 87, 33, 7, TabStop },

    // The circuit's values.
    Name(IDC_LOSS_LABEL, QT_TRANSLATE_NOOP("Resources", "电阻R="), kLeftLabel, 0, 36),
    Input(IDC_R, 0, QT_TRANSLATE_NOOP("Resources", "电阻R="), QT_TRANSLATE_NOOP("Resources", "欧")),
    Input(IDC_G, 0, QT_TRANSLATE_NOOP("Resources", "电导G="), QT_TRANSLATE_NOOP("Resources", "西")),
    Name(IDC_LOSS_UNIT, QT_TRANSLATE_NOOP("Resources", "欧"), kLeftUnit, 0, 14),
    Name(kNoId, QT_TRANSLATE_NOOP("Resources", "电感L="), kLeftLabel, 1, 36),
    Input(IDC_L, 1),
    Name(kNoId, QT_TRANSLATE_NOOP("Resources", "亨"), kLeftUnit, 1, 14),
    Name(kNoId, QT_TRANSLATE_NOOP("Resources", "电容C="), kLeftLabel, 2, 36),
    Input(IDC_C, 2),
    Name(kNoId, QT_TRANSLATE_NOOP("Resources", "法"), kLeftUnit, 2, 14),
    Name(IDC_SOURCE_LABEL, QT_TRANSLATE_NOOP("Resources", "电压Us="), kLeftLabel, 3, 36),
    Input(IDC_US, 3, QT_TRANSLATE_NOOP("Resources", "电压Us="), QT_TRANSLATE_NOOP("Resources", "伏")),
    Input(IDC_IS, 3, QT_TRANSLATE_NOOP("Resources", "电流iS="), QT_TRANSLATE_NOOP("Resources", "安")),
    Input(IDC_U0, 3, QT_TRANSLATE_NOOP("Resources", "电压U0="), QT_TRANSLATE_NOOP("Resources", "伏")),
    Name(IDC_SOURCE_UNIT, QT_TRANSLATE_NOOP("Resources", "伏"), kLeftUnit, 3, 14),
    Name(IDC_CRITICAL_LABEL, QT_TRANSLATE_NOOP("Resources", "临界电阻="), kLeftLabel, 4, 36),
    Result(IDC_RC, kLeftField, 4, 44, QT_TRANSLATE_NOOP("Resources", "临界电阻Rc="), QT_TRANSLATE_NOOP("Resources", "欧")),
    Result(IDC_GC, kLeftField, 4, 44, QT_TRANSLATE_NOOP("Resources", "临界电导Gc="), QT_TRANSLATE_NOOP("Resources", "西")),
    Name(IDC_CRITICAL_UNIT, QT_TRANSLATE_NOOP("Resources", "欧"), kLeftUnit, 4, 14),

    // The response.
    Name(kNoId, QT_TRANSLATE_NOOP("Resources", "响应："), kRightLabel, 0, 20),
    Result(IDC_RESPONSE, kRightField, 0, 88, QT_TRANSLATE_NOOP("Resources", "响应类型")),
    Name(kNoId, "α=", kRightLabel, 1, 20),
    Result(IDC_ALPHA, kRightField, 1, 68),
    Name(kNoId, "1/s", kRightUnit, 1, 21),
    Name(kNoId, "ω0=", kRightLabel, 2, 20),
    Result(IDC_OMEGA0, kRightField, 2, 68),
    Name(kNoId, "rad/s", kRightUnit, 2, 21),
    Name(IDC_ROOT1_LABEL, "s1=", kRightLabel, 3, 20),
    Result(IDC_S1, kRightField, 3, 68, "s1=", "1/s"),
    Result(IDC_OMEGAD, kRightField, 3, 68, "ωd=", "rad/s"),
    Name(IDC_ROOT1_UNIT, "1/s", kRightUnit, 3, 21),
    Name(IDC_ROOT2_LABEL, "s2=", kRightLabel, 4, 20),
    Result(IDC_S2, kRightField, 4, 68, "s2=", "1/s"),
    Name(IDC_ROOT2_UNIT, "1/s", kRightUnit, 4, 21),

    // The curves, with captions that name the quantity and a grid cell's value.
    { IDC_VOLTAGE_CAPTION, Static, QT_TRANSLATE_NOOP("Resources", "电容电压 u_C"), 12, 173, 196, 9 },
    { IDC_CURRENT_CAPTION, Static, QT_TRANSLATE_NOOP("Resources", "电流 i"), 222, 173, 150, 9 },
    { IDC_TRAJECTORY, CheckBox, QT_TRANSLATE_NOOP("Resources", "状态轨迹"), 376, 172, 47, 10, TabStop },
    { IDC_VOLTAGE_PANEL, BlackFrame, nullptr, 7, 185, 205, 118 },
    { IDC_CURRENT_PANEL, BlackFrame, nullptr, 218, 185, 205, 118 },
};

}

DialogTemplate const kSecondOrderTemplate = ExperimentDialog(IDD_SECOND_ORDER, kControls);
