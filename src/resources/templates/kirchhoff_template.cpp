/*
 * The Kirchhoff dialog puts circuit (a) on the left and circuit (b) on the right, each with its
 * picture, its resistor and source fields, six current fields and a 计算结果 button; ShowsResult marks
 * the current fields as results the dialog does not read back. The rows run in tab order, a's
 * inputs, currents and button, then b's, so Tab never crosses back; labels, pictures and the
 * header follow. Both circuits label fields R1=, R2=, R3=, U1= and I1 to I3, but the identifiers
 * differ, such as IDC_R1A and IDC_R1B.
 */
#include "resources/resources.h"

#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "resources/experiment_titles.h"
#include "resources/templates/experiment_header.h"

using namespace kirchhoff;

namespace {

using enum ControlKind;
using namespace ControlStyle;

// The fields and buttons come first, circuit a before circuit b, because the
// table order is the tab order; the labels follow, as they take no focus.
constexpr ControlTemplate kControls[] = {
    { IDC_R1A, Edit, nullptr, 31, 191, 36, 13, TabStop },
    { IDC_R2A, Edit, nullptr, 31, 208, 36, 13, TabStop },
    { IDC_R3A, Edit, nullptr, 31, 226, 36, 13, TabStop },
    { IDC_U1A, Edit, nullptr, 31, 243, 36, 13, TabStop },
    { IDC_U2, Edit, nullptr, 31, 260, 36, 13, TabStop },
    { IDC_U3, Edit, nullptr, 31, 275, 36, 13, TabStop },
    { IDC_I1A, Edit, nullptr, 154, 191, 36, 13, TabStop | ShowsResult },
    { IDC_I2A, Edit, nullptr, 154, 206, 36, 13, TabStop | ShowsResult },
    { IDC_I3A, Edit, nullptr, 154, 223, 36, 13, TabStop | ShowsResult },
    { IDC_I4A, Edit, nullptr, 154, 239, 36, 13, TabStop | ShowsResult },
    { IDC_I5A, Edit, nullptr, 154, 255, 36, 13, TabStop | ShowsResult },
    { IDC_I6A, Edit, nullptr, 154, 272, 36, 13, TabStop | ShowsResult },
    { IDC_COMPUTE_A, PushButton, QT_TRANSLATE_NOOP("Resources", "计算结果"), 136, 168, 64, 15, TabStop | ModalFrame },

    { IDC_R1B, Edit, nullptr, 241, 191, 36, 13, TabStop },
    { IDC_R2B, Edit, nullptr, 241, 205, 36, 13, TabStop },
    { IDC_R3B, Edit, nullptr, 241, 221, 36, 13, TabStop },
    { IDC_R4, Edit, nullptr, 241, 236, 36, 13, TabStop },
    { IDC_R5, Edit, nullptr, 241, 251, 36, 13, TabStop },
    { IDC_R6, Edit, nullptr, 241, 266, 36, 13, TabStop },
    { IDC_U1B, Edit, nullptr, 241, 281, 36, 13, TabStop },
    { IDC_I1B, Edit, nullptr, 370, 191, 36, 13, TabStop | ShowsResult },
    { IDC_I2B, Edit, nullptr, 370, 206, 36, 13, TabStop | ShowsResult },
    { IDC_I3B, Edit, nullptr, 370, 223, 36, 13, TabStop | ShowsResult },
    { IDC_I4B, Edit, nullptr, 370, 239, 36, 13, TabStop | ShowsResult },
    { IDC_I5B, Edit, nullptr, 370, 255, 36, 13, TabStop | ShowsResult },
    { IDC_I6B, Edit, nullptr, 370, 270, 36, 13, TabStop | ShowsResult },
    { IDC_COMPUTE_B, PushButton, QT_TRANSLATE_NOOP("Resources", "计算结果"), 342, 168, 64, 15, TabStop | ModalFrame },

    // Circuit a: labels and units.
    { kNoId, Static, "R1=", 16, 191, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "欧"), 69, 194, 9, 8 },
    { kNoId, Static, "R2=", 16, 210, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "欧"), 70, 209, 9, 8 },
    { kNoId, Static, "R3=", 16, 228, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "欧"), 70, 229, 9, 8 },
    { kNoId, Static, "U1=", 16, 245, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "伏"), 70, 247, 9, 8 },
    { kNoId, Static, "U2=", 16, 261, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "伏"), 70, 263, 9, 8 },
    { kNoId, Static, "U3=", 16, 276, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "伏"), 70, 279, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "R1上电流I1="), 108, 193, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 191, 194, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "R2上电流I2="), 108, 208, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 191, 207, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "R3上电流I3="), 108, 224, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 191, 223, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "U1上电流I4="), 108, 242, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 191, 241, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "U2上电流I5="), 108, 258, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 191, 257, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "U3上电流I6="), 108, 273, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 191, 273, 9, 8 },

    // Circuit b: labels and units.
    { kNoId, Static, "R1=", 223, 191, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "欧"), 283, 195, 9, 8 },
    { kNoId, Static, "R2=", 223, 207, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "欧"), 283, 207, 9, 8 },
    { kNoId, Static, "R3=", 223, 223, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "欧"), 283, 222, 9, 8 },
    { kNoId, Static, "R4=", 223, 239, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "欧"), 283, 238, 9, 8 },
    { kNoId, Static, "R5=", 223, 254, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "欧"), 283, 253, 9, 8 },
    { kNoId, Static, "R6=", 223, 269, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "欧"), 283, 267, 9, 8 },
    { kNoId, Static, "U1=", 223, 283, 15, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "伏"), 283, 282, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "R1上电流I1="), 323, 193, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 407, 194, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "R2上电流I2="), 323, 208, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 407, 207, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "R3上电流I3="), 323, 224, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 407, 223, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "R4上电流I4="), 323, 240, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 407, 241, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "R5上电流I5="), 323, 258, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 407, 257, 9, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "R6上电流I6="), 323, 272, 46, 8 },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "安"), 407, 273, 9, 8 },

    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "请在下面填入参数"), 7, 168, 76, 16, ModalFrame | Center | CenterImage },
    { kNoId, Static, QT_TRANSLATE_NOOP("Resources", "请在下面填入参数"), 223, 168, 76, 16, ModalFrame | Center | CenterImage },
    // The pictures take their own 300 x 221 pixels; the template size is not used.
    { kNoId, Bitmap, "131", 7, 25, 200, 136 },
    { kNoId, Bitmap, "132", 223, 25, 200, 136 },
    HeaderNote(),
    HeaderTitle(kKirchhoffTitle),
    HeaderEscapeHint(),
};

// Both circuits have fields R1, U1 and I1 to I3 and a button "计算结果":
// each is named with its circuit.
constexpr DialogPart kParts[] = {
    { 7, 165, 200, 140, QT_TRANSLATE_NOOP("Resources", "电路(a)") },
    { 223, 165, 200, 140, QT_TRANSLATE_NOOP("Resources", "电路(b)") },
};

}

// ExperimentDialog takes the window title from the first Static at the title's place, x 163 and y
// 7, so HeaderTitle may stand last here, and another Static put there earlier would take over the
// title. The parts' rectangles, x 7 to 207 and 223 to 423, y 165 to 305, enclose each circuit's
// fields (a's at x 31 and 154, b's at 241 and 370) and its button at y 168; no press groups or
// tables are passed.
DialogTemplate const kKirchhoffTemplate = ExperimentDialog(IDD_KIRCHHOFF, kControls, kParts);
