#include "resources/resources.h"

#include "experiments/first_order/first_order_dialog.h"
#include "resources/experiment_titles.h"
#include "resources/templates/experiment_header.h"

// Dialog 133, the first-order circuit experiment. The order of the rows is the
// creation order and therefore the tab order: the circuit is chosen first, so
// the radio group (one tab stop) comes first and holds the focus at opening;
// then the picture, the two caption fields, the four left-hand buttons "GO",
// the number fields column by column, each from the top, and last the two right-hand buttons "GO".

namespace {

using enum ControlKind;
using namespace ControlStyle;
using namespace first_order;

// The field labels are bordered boxes, centred but for the first.
constexpr ControlTemplate BoxLabel(char const* text, int x, int y, int cx, std::uint32_t align = Center)
{
    return Label(text, x, y, cx, 10, align | Border);
}

constexpr ControlTemplate Field(int id, int x, int y) { return NumberField(id, x, y, 42, 9); }

// Two buttons share a row: each is told apart by the curve it plots.
constexpr ControlTemplate Go(int id, int x, int y, char const* curve)
{
    return { id, PushButton, "GO", x, y, 33, 7, TabStop, curve };
}

constexpr ControlTemplate kControls[] = {
    HeaderNote(),
    HeaderEscapeHint(),
    HeaderTitle(kFirstOrderTitle),

    { kNoId, GroupBox, QT_TRANSLATE_NOOP("Resources", "请选择实验电路"), 209, 24, 194, 73 },
    { IDC_ZERO_INPUT, RadioButton, QT_TRANSLATE_NOOP("Resources", "一阶电路零输入响应"), 221, 36, 88, 10, TabStop },
    { IDC_ZERO_STATE, RadioButton, QT_TRANSLATE_NOOP("Resources", "一阶电路零状态响应"), 221, 50, 88, 10, TabStop },
    { IDC_FULL_RESPONSE, RadioButton, QT_TRANSLATE_NOOP("Resources", "一阶电路全响应"), 221, 64, 72, 10, TabStop },
    { IDC_STEP_RESPONSE, RadioButton, QT_TRANSLATE_NOOP("Resources", "一阶电路阶跃响应"), 221, 78, 80, 10, TabStop },

    { IDC_CIRCUIT_PICTURE, Static, nullptr, 7, 28, 202, 137, Border },
    { IDC_LEFT_PANEL, BlackFrame, nullptr, 7, 185, 205, 118 },
    { IDC_RIGHT_PANEL, BlackFrame, nullptr, 218, 185, 205, 118 },
    // The captions above the panels: the handlers write them, nothing reads them.
    { IDC_LEFT_CAPTION, Edit, nullptr, 75, 169, 75, 14, TabStop | ShowsResult },
    { IDC_RIGHT_CAPTION, Edit, nullptr, 288, 169, 78, 15, TabStop | ShowsResult },

    Go(IDC_GO_ZERO_INPUT_CAPACITOR, 312, 38, QT_TRANSLATE_NOOP("Resources", "零输入响应 电容电流 i_C")),
    Go(IDC_GO_ZERO_STATE_CURRENT, 311, 52, QT_TRANSLATE_NOOP("Resources", "零状态响应 电容电流 i_C")),
    Go(IDC_GO_FULL_RESPONSE, 312, 66, QT_TRANSLATE_NOOP("Resources", "全响应 电容电压 u_C")),
    Go(IDC_GO_STEP_RESPONSE, 312, 78, QT_TRANSLATE_NOOP("Resources", "阶跃响应 电容电压 u_C")),

    BoxLabel(QT_TRANSLATE_NOOP("Resources", "电感L（H）"), 224, 100, 41, None),
    BoxLabel(QT_TRANSLATE_NOOP("Resources", "电容C（F）"), 327, 101, 44),
    BoxLabel(QT_TRANSLATE_NOOP("Resources", "R1（欧）"), 224, 113, 41),
    BoxLabel(QT_TRANSLATE_NOOP("Resources", "R2（欧）"), 224, 127, 41),
    BoxLabel(QT_TRANSLATE_NOOP("Resources", "R3（欧）"), 224, 139, 41),
    BoxLabel(QT_TRANSLATE_NOOP("Resources", "Us（伏）"), 329, 113, 41),
    BoxLabel(QT_TRANSLATE_NOOP("Resources", "Us1（伏）"), 329, 127, 41),
    BoxLabel(QT_TRANSLATE_NOOP("Resources", "Us2（伏）"), 329, 139, 41),

    Field(IDC_L, 273, 100),
    Field(IDC_R1, 273, 113),
    Field(IDC_R2, 273, 126),
    Field(IDC_R3, 273, 139),
    Field(IDC_C, 373, 100),
    Field(IDC_US, 373, 113),
    Field(IDC_US1, 373, 127),
    Field(IDC_US2, 373, 139),

    Go(IDC_GO_ZERO_INPUT_INDUCTOR, 361, 39, QT_TRANSLATE_NOOP("Resources", "零输入响应 电感电流 i_L")),
    Go(IDC_GO_ZERO_STATE_VOLTAGE, 362, 52, QT_TRANSLATE_NOOP("Resources", "零状态响应 电容电压 u_C")),
};

// Six buttons "GO", each plotting one quantity of one circuit.
constexpr int kZeroInputCapacitor[] = { IDC_GO_ZERO_INPUT_CAPACITOR };
constexpr int kZeroInputInductor[] = { IDC_GO_ZERO_INPUT_INDUCTOR };
constexpr int kZeroStateCurrent[] = { IDC_GO_ZERO_STATE_CURRENT };
constexpr int kZeroStateVoltage[] = { IDC_GO_ZERO_STATE_VOLTAGE };
constexpr int kFullResponse[] = { IDC_GO_FULL_RESPONSE };
constexpr int kStepResponse[] = { IDC_GO_STEP_RESPONSE };
constexpr PressGroup kPressGroups[] = {
    { QT_TRANSLATE_NOOP("Resources", "零输入响应 电容电流"), kZeroInputCapacitor },
    { QT_TRANSLATE_NOOP("Resources", "零输入响应 电感电流"), kZeroInputInductor },
    { QT_TRANSLATE_NOOP("Resources", "零状态响应 电容电流"), kZeroStateCurrent },
    { QT_TRANSLATE_NOOP("Resources", "零状态响应 电容电压"), kZeroStateVoltage },
    { QT_TRANSLATE_NOOP("Resources", "全响应 电容电压"), kFullResponse },
    { QT_TRANSLATE_NOOP("Resources", "阶跃响应 电容电压"), kStepResponse },
};

}

DialogTemplate const kFirstOrderTemplate = ExperimentDialog(IDD_FIRST_ORDER, kControls, {}, kPressGroups);
