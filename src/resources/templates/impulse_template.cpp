#include "resources/resources.h"

#include "experiments/impulse/impulse_dialog.h"
#include "resources/experiment_titles.h"
#include "resources/templates/experiment_header.h"

// Dialog 135, the impulse response. Tab visits R, L, the current's "仿真"
// and then the inductor voltage's "仿真"; the focus starts in R.

namespace {

using enum ControlKind;
using namespace ControlStyle;
using namespace impulse;

constexpr char kCurrentCaption[] = QT_TRANSLATE_NOOP("Resources", "电流随时间变化曲线");
constexpr char kVoltageCaption[] = QT_TRANSLATE_NOOP("Resources", "电感上电压随时间变化曲线");

constexpr ControlTemplate kControls[] = {
    HeaderNote(),
    HeaderEscapeHint(),
    HeaderTitle(kImpulseTitle),
    // The picture takes its own 300 x 221 pixels; the template size is not used.
    { kNoId, Bitmap, "147", 7, 28, 200, 136, Border },
    { kNoId, Static,
        QT_TRANSLATE_NOOP("Resources", "在电子电路中还经常遇到冲激函数。冲激函数可用于描述某些物理现象。这些现象所涉及的物理量作用时间极短，"
        "数值极大而效果有限。例如力学中瞬间作用的冲击力，作用力极大，作用时间极短，而冲量为有限值。又如，"
        "电路中电容电压发生突变时，所需的电流极大，作用时间极短，而给予电容的电荷为有限值。"
        "引入冲击响应的主要原因是为了提供一种求解任意输入作用下电路响应的方法。"),
        213, 33, 202, 67, Border },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "请输入参数"), 215, 121, 44, 10 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "电阻R（欧）"), 258, 110, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "电感L（H）"), 260, 130, 41, 8 },
    { IDC_R, Edit, nullptr, 309, 110, 42, 10, TabStop },
    { IDC_L, Edit, nullptr, 309, 130, 42, 10, TabStop },
    { IDC_PLOT_CURRENT, PushButton, QT_TRANSLATE_NOOP("Resources", "仿真"), 161, 169, 39, 14, TabStop },
    { IDC_CURRENT_PANEL, BlackFrame, nullptr, 7, 185, 205, 118 },
    { IDC_INDUCTOR_VOLTAGE_PANEL, BlackFrame, nullptr, 218, 185, 205, 118 },
    { kNoId, Static, kCurrentCaption, 73, 173, 73, 8 },
    { kNoId, Static, kVoltageCaption, 281, 172, 97, 8 },
    { IDC_PLOT_INDUCTOR_VOLTAGE, PushButton, QT_TRANSLATE_NOOP("Resources", "仿真"), 384, 168, 39, 14, TabStop },
};

// The two buttons "仿真", named by the curve each plots.
constexpr int kCurrentButtons[] = { IDC_PLOT_CURRENT };
constexpr int kVoltageButtons[] = { IDC_PLOT_INDUCTOR_VOLTAGE };
constexpr PressGroup kPressGroups[] = {
    { kCurrentCaption, kCurrentButtons },
    { kVoltageCaption, kVoltageButtons },
};

}

DialogTemplate const kImpulseTemplate = ExperimentDialog(IDD_IMPULSE, kControls, {}, kPressGroups);
