/*
 * Declares every control of the series resonance dialog as constant data and passes the array to
 * ExperimentDialog, which yields kResonanceTemplate. Rows are built either with the helpers
 * NumberField, ResultField, Label and the Header functions, or written out as ControlTemplate
 * initializers of id, kind, text, x, y, width, height and style. Texts are wrapped in
 * QT_TRANSLATE_NOOP under the "Resources" context, which only marks them so they can be looked up
 * for translation later.
 */
#include "resources/resources.h"

#include "experiments/resonance/resonance_dialog.h"
#include "resources/experiment_titles.h"
#include "resources/templates/experiment_header.h"

// Dialog 131, the series resonance experiment. The order of the rows is the
// creation order and therefore the tab order: the five fields of the circuit
// and "则有" come first, then Us, "仿真", omega and the two current buttons,
// each followed by its result field.

namespace {

using enum ControlKind;
using namespace ControlStyle;
using namespace resonance;

// The two adjacent literals are joined into one string by the compiler, so the whole paragraph is
// marked as one translatable text for the static box at the end of kControls.
constexpr char kExplanation[] =
    QT_TRANSLATE_NOOP("Resources", "在左图的曲线中，横坐标为角频率ω，纵坐标为回路电流，每条格线的数值和单位标在坐标轴上。在RLC串联谐振电路中，"
    "当输出电压的角频率达到一个值的时候，回路电流将会有最大值，这个值就是谐振角频率w0，在左图中可以很清楚的得到证明。");

// The bitmap row names its image by the text "134" rather than by an id, and the black frame has
// no text; it only reserves the area with id IDC_CURVE_PANEL.
constexpr ControlTemplate kControls[] = {
    NumberField(IDC_R, 249, 49, 39, 13),
    NumberField(IDC_C, 249, 65, 39, 13),
    NumberField(IDC_L, 249, 79, 39, 13),
    NumberField(IDC_OMEGA0, 363, 50, 39, 13),
    ResultField(IDC_Q, 363, 77, 39, 13),
    { IDC_COMPUTE_RESONANCE, PushButton, QT_TRANSLATE_NOOP("Resources", "则有"), 337, 33, 34, 12, TabStop | Flat },
    HeaderNote(),
    HeaderEscapeHint(),
    HeaderTitle(kResonanceTitle),
    { kNoId, Bitmap, "134", 7, 25, 200, 136 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "选择参数"), 233, 33, 55, 12, Center },
    Label(QT_TRANSLATE_NOOP("Resources", "电阻R="), 219, 51, 27, 10),
    Label(QT_TRANSLATE_NOOP("Resources", "欧"), 292, 51, 10),
    Label(QT_TRANSLATE_NOOP("Resources", "电容C="), 219, 65, 27, 10),
    Label(QT_TRANSLATE_NOOP("Resources", "法"), 292, 65, 10),
    Label(QT_TRANSLATE_NOOP("Resources", "电感L="), 219, 82, 27, 10),
    Label(QT_TRANSLATE_NOOP("Resources", "谐振角频率ω0="), 305, 52, 56),
    Label(QT_TRANSLATE_NOOP("Resources", "品质因素Q="), 312, 80, 44),
    Label("rad/s", 404, 52, 18),
    Label(QT_TRANSLATE_NOOP("Resources", "信号源输出正弦波"), 219, 106, 65),
    Label(QT_TRANSLATE_NOOP("Resources", "亨"), 292, 80, 10),
    NumberField(IDC_US, 327, 104, 32, 12),
    Label(QT_TRANSLATE_NOOP("Resources", "伏"), 363, 105, 9),
    Label(QT_TRANSLATE_NOOP("Resources", "输出电压角频率ω="), 259, 145, 68),
    { IDC_SIMULATE, PushButton, QT_TRANSLATE_NOOP("Resources", "仿真"), 7, 167, 44, 15, TabStop },
    { IDC_CURVE_PANEL, BlackFrame, nullptr, 7, 185, 205, 118 },
    Label(QT_TRANSLATE_NOOP("Resources", "有效值Us="), 289, 106, 38),
    NumberField(IDC_OMEGA, 328, 143, 32, 12),
    Label("rad/s", 362, 145, 18),
    { IDC_COMPUTE_IMAX, PushButton, QT_TRANSLATE_NOOP("Resources", "则电流最大值="), 266, 122, 60, 15, TabStop },
    ResultField(IDC_IMAX, 327, 123, 32, 12),
    Label(QT_TRANSLATE_NOOP("Resources", "安"), 363, 124, 9),
    { IDC_COMPUTE_I, PushButton, QT_TRANSLATE_NOOP("Resources", "则电流值="), 268, 160, 60, 15, TabStop },
    ResultField(IDC_I, 329, 161, 32, 12),
    Label(QT_TRANSLATE_NOOP("Resources", "安"), 365, 162, 9),
    { kNoId, Static, kExplanation, 222, 186, 201, 117, ClientEdge },
};

}

// The shared header rows come from experiment_header.h, and ExperimentDialog joins the dialog id
// IDD_RESONANCE with this control array.
DialogTemplate const kResonanceTemplate = ExperimentDialog(IDD_RESONANCE, kControls);
