#include "resources/resources.h"

#include "experiments/first_order/first_order_dialog.h"
#include "resources/experiment_titles.h"
#include "resources/templates/experiment_header.h"

// Dialog 133, the first-order circuit experiment. The order of the rows is the
// creation order and therefore the tab order: the two caption fields come
// first, then the four left-hand buttons "GO", the number fields (R3 before
// R2) and last the two right-hand buttons "GO".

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

constexpr ControlTemplate Go(int id, int x, int y)
{
    return { id, PushButton, "GO", x, y, 33, 7, TabStop };
}

constexpr ControlTemplate kControls[] = {
    HeaderNote(),
    HeaderEscapeHint(),
    HeaderTitle(kFirstOrderTitle),

    { kNoId, GroupBox, "请选择实验电路", 209, 24, 194, 73 },
    { IDC_ZERO_INPUT, RadioButton, "一阶电路零输入响应", 221, 36, 88, 10 },
    { IDC_ZERO_STATE, RadioButton, "一阶电路零状态响应", 221, 50, 88, 10 },
    { IDC_FULL_RESPONSE, RadioButton, "一阶电路全响应", 221, 64, 72, 10 },
    { IDC_STEP_RESPONSE, RadioButton, "一阶电路阶跃响应", 221, 78, 80, 10 },

    { IDC_CIRCUIT_PICTURE, Static, nullptr, 7, 28, 202, 137, Border },
    { IDC_LEFT_PANEL, BlackFrame, nullptr, 7, 185, 205, 118 },
    { IDC_RIGHT_PANEL, BlackFrame, nullptr, 218, 185, 205, 118 },
    { IDC_LEFT_CAPTION, Edit, nullptr, 75, 169, 75, 14, TabStop },
    { IDC_RIGHT_CAPTION, Edit, nullptr, 288, 169, 78, 15, TabStop },

    Go(IDC_GO_ZERO_INPUT_CAPACITOR, 312, 38),
    Go(IDC_GO_ZERO_STATE_CURRENT, 311, 52),
    Go(IDC_GO_FULL_RESPONSE, 312, 66),
    Go(IDC_GO_STEP_RESPONSE, 312, 78),

    BoxLabel("电感L（H）", 224, 100, 41, None),
    BoxLabel("电容C（F）", 327, 101, 44),
    BoxLabel("R1（欧）", 224, 113, 41),
    BoxLabel("R2（欧）", 224, 127, 41),
    BoxLabel("R3（欧）", 224, 139, 41),
    BoxLabel("Us（伏）", 329, 113, 41),
    BoxLabel("Us1（伏）", 329, 127, 41),
    BoxLabel("Us2（伏）", 329, 139, 41),

    Field(IDC_L, 273, 100),
    Field(IDC_R1, 273, 113),
    Field(IDC_R3, 273, 139),
    Field(IDC_R2, 273, 126),
    Field(IDC_C, 373, 100),
    Field(IDC_US, 373, 113),
    Field(IDC_US1, 373, 127),
    Field(IDC_US2, 373, 139),

    Go(IDC_GO_ZERO_INPUT_INDUCTOR, 361, 39),
    Go(IDC_GO_ZERO_STATE_VOLTAGE, 362, 52),
};

}

DialogTemplate const kFirstOrderTemplate = ExperimentDialog(IDD_FIRST_ORDER, kControls);
