#include "resources/resources.h"

#include "experiments/second_order/second_order_dialog.h"
#include "resources/experiment_titles.h"
#include "resources/templates/experiment_header.h"

// Dialog 134, the second-order responses. The radio buttons take no tab stop,
// so the first control that takes the focus is the first "GO" button.

namespace {

using enum ControlKind;
using namespace ControlStyle;
using namespace second_order;

constexpr ControlTemplate kControls[] = {
    HeaderNote(),
    HeaderEscapeHint(),
    HeaderTitle(kSecondOrderTitle),
    // The picture placeholder: empty until a radio button paints over it.
    { IDC_CIRCUIT_PICTURE, Static, nullptr, 7, 28, 202, 137, Border },
    { kNoId, GroupBox, "请选择实验电路", 237, 33, 163, 72 },
    { IDC_OVERDAMPED, RadioButton, "二阶电路过阻尼", 249, 46, 72, 10 },
    { IDC_CRITICAL, RadioButton, "二阶电路临界", 249, 59, 64, 10 },
    { IDC_UNDERDAMPED, RadioButton, "二阶电路欠阻尼", 249, 73, 72, 10 },
    { IDC_UNDAMPED, RadioButton, "无阻尼等幅振荡", 249, 87, 72, 10 },
    { IDC_GO_OVERDAMPED, PushButton, "GO", 340, 47, 33, 7, TabStop },
    { IDC_GO_CRITICAL, PushButton, "GO", 339, 62, 33, 7, TabStop },
    { IDC_GO_UNDERDAMPED, PushButton, "GO", 340, 75, 33, 7, TabStop },
    { IDC_GO_UNDAMPED, PushButton, "GO", 340, 87, 33, 7, TabStop },
};

}

DialogTemplate const kSecondOrderTemplate = ExperimentDialog(IDD_SECOND_ORDER, kControls);
