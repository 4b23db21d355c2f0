#include "resources/resources.h"

#include "experiments/thevenin/thevenin_dialog.h"
#include "resources/experiment_titles.h"
#include "resources/templates/experiment_header.h"

// Dialog 132, the Thevenin experiment. The order of the rows is the creation order and therefore
// the tab order: the input fields, "则有" and its results Uoc, Isc and Ro, then the two buttons
// "测量" that fill the tables, then the tables' cells row by row, as they are read: each row from
// its short-circuit column (RL = 0) to its open circuit.

namespace {

using enum ControlKind;
using namespace ControlStyle;
using namespace thevenin;

constexpr ControlTemplate Field(int id, int x, int y) { return NumberField(id, x, y, 36, 13); }

// The tables' rows: label column, then one cell per load step.
constexpr int kCellX[kLoadSteps] = { 67, 90, 114, 138, 161, 183, 206, 228 };
constexpr int kTableBShortCellX = 68;
constexpr int kRowYa[] = { 195, 208, 221 };
constexpr int kRowYb[] = { 261, 274, 287 };
constexpr int kHeaderYa = 182;
constexpr int kHeaderYb = 247;

// The tables only show what the buttons "测量" compute.
constexpr ControlTemplate Cell(int id, int x, int y) { return ResultField(id, x, y, 20, 9); }

// The heading of the tables' first row, the load resistances.
constexpr char kLoadHeading[] = "RL(Ω)";

// Cell k of a row in the columns that both tables share (k = 1 to 7).
constexpr ControlTemplate Cell(RowIds const& row, int k, int y)
{
    return Cell(row[k], kCellX[k], y);
}

constexpr char kConclusion[] =
    QT_TRANSLATE_NOOP("Resources", "实验结论：如左边表格数据，按照戴维南等效出来的电路与原电路得出来的数据是一样的，在实际实验中由于电流表"
    "与电压表的内阻存在所以数据会稍微有误差，在本仿真实验中，由于程序设计中电流表电阻视为0而电压表电阻视为"
    "无穷所以得出来的数据是一模一样的，但程序内部是按照节点法计算过程的，得出结果与理论相符合，证明了戴维南定理。");

constexpr ControlTemplate kControls[] = {
    HeaderNote(),
    HeaderEscapeHint(),
    HeaderTitle(kTheveninTitle),
    { kNoId, Bitmap, "137", 7, 23, 200, 136 },

    // Input parameters.
    Field(IDC_R1, 245, 46),
    Field(IDC_R2, 245, 63),
    Field(IDC_R3, 245, 81),
    Label("R1=", 229, 49, 15),
    Label("R2=", 229, 65, 15),
    Label("R3=", 229, 84, 15),
    Label(QT_TRANSLATE_NOOP("Resources", "欧"), 283, 49, 9),
    Label(QT_TRANSLATE_NOOP("Resources", "欧"), 283, 65, 9),
    Label(QT_TRANSLATE_NOOP("Resources", "欧"), 283, 84, 9),
    Field(IDC_R4, 245, 98),
    Field(IDC_R5, 245, 115),
    Label("R4=", 229, 98, 15),
    Label("R5=", 229, 117, 15),
    Label(QT_TRANSLATE_NOOP("Resources", "欧"), 283, 101, 9),
    Label(QT_TRANSLATE_NOOP("Resources", "欧"), 283, 116, 9),
    Field(IDC_U1, 245, 132),
    Label("U1=", 229, 134, 15),
    Label(QT_TRANSLATE_NOOP("Resources", "伏"), 283, 136, 9),
    Label(QT_TRANSLATE_NOOP("Resources", "输入参数"), 241, 31, 33),

    // The equivalent source.
    { IDC_COMPUTE, PushButton, QT_TRANSLATE_NOOP("Resources", "则有"), 305, 81, 33, 15, TabStop },
    Field(IDC_UOC, 361, 62),
    Field(IDC_ISC, 361, 78),
    Label("Uoc=", 343, 65, 18),
    Label("Isc=", 343, 81, 16),
    Label(QT_TRANSLATE_NOOP("Resources", "伏"), 399, 65, 9),
    Label(QT_TRANSLATE_NOOP("Resources", "安"), 399, 81, 9),
    Label(QT_TRANSLATE_NOOP("Resources", "Ro="), 343, 100, 15),
    Label(QT_TRANSLATE_NOOP("Resources", "欧"), 399, 100, 9),
    Label(QT_TRANSLATE_NOOP("Resources", "按图a接入可变电阻RL,改变RL阻值，测量有源二端网络的外特性。"), 17, 170, 232),

    // Table a without its short-circuit column.
    Label(kLoadHeading, 45, kHeaderYa, 20),
    Label("100", 92, kHeaderYa, 13),
    Label("200", 116, kHeaderYa, 13),
    Label("300", 140, kHeaderYa, 13),
    Label("400", 163, kHeaderYa, 13),
    Label("500", 185, kHeaderYa, 13),
    Label("600", 209, kHeaderYa, 13),
    Label("∞", 233, kHeaderYa, 8),
    Label(QT_TRANSLATE_NOOP("Resources", "U(v)"), 45, kRowYa[0], 20),
    Label("I(mA)", 45, kRowYa[1], 20),
    Label("P(W)", 45, kRowYa[2], 20),
    Field(IDC_RO, 361, 97),
    { IDC_MEASURE_NETWORK, PushButton, QT_TRANSLATE_NOOP("Resources", "测量"), 14, 198, 30, 11, TabStop },
    { IDC_MEASURE_EQUIVALENT, PushButton, QT_TRANSLATE_NOOP("Resources", "测量"), 15, 265, 30, 11, TabStop },
    Cell(IDC_Ua[0], kCellX[0], kRowYa[0]),
    Cell(IDC_Ua, 1, kRowYa[0]),
    Cell(IDC_Ua, 2, kRowYa[0]),
    Cell(IDC_Ua, 3, kRowYa[0]),
    Cell(IDC_Ua, 4, kRowYa[0]),
    Cell(IDC_Ua, 5, kRowYa[0]),
    Cell(IDC_Ua, 6, kRowYa[0]),
    Cell(IDC_Ua, 7, kRowYa[0]),
    Cell(IDC_Ia[0], kCellX[0], kRowYa[1]),
    Cell(IDC_Ia, 1, kRowYa[1]),
    Cell(IDC_Ia, 2, kRowYa[1]),
    Cell(IDC_Ia, 3, kRowYa[1]),
    Cell(IDC_Ia, 4, kRowYa[1]),
    Cell(IDC_Ia, 5, kRowYa[1]),
    Cell(IDC_Ia, 6, kRowYa[1]),
    Cell(IDC_Ia, 7, kRowYa[1]),
    Cell(IDC_Pa[0], kCellX[0], kRowYa[2]),
    Cell(IDC_Pa, 1, kRowYa[2]),
    Cell(IDC_Pa, 2, kRowYa[2]),
    Cell(IDC_Pa, 3, kRowYa[2]),
    Cell(IDC_Pa, 4, kRowYa[2]),
    Cell(IDC_Pa, 5, kRowYa[2]),
    Cell(IDC_Pa, 6, kRowYa[2]),
    Cell(IDC_Pa, 7, kRowYa[2]),

    // Table b's instruction and row labels.
    Label(QT_TRANSLATE_NOOP("Resources", "按图b设计电路,改变RL阻值，测量有源二端网络的外特性，验证戴维南定理。"), 7, 235, 272),
    Label(kLoadHeading, 47, 248, 20),
    Label(QT_TRANSLATE_NOOP("Resources", "U(v)"), 47, kRowYb[0], 20),
    Label("I(mA)", 47, kRowYb[1], 20),
    Label("P(W)", 47, kRowYb[2], 20),

    // Table a's short-circuit column heading; its cells open the table's rows.
    Label("0", 75, kHeaderYa, 8),

    // Table b without its short-circuit column.
    Label("100", 92, kHeaderYb, 13),
    Label("200", 116, kHeaderYb, 13),
    Label("300", 140, kHeaderYb, 13),
    Label("400", 163, kHeaderYb, 13),
    Label("500", 185, kHeaderYb, 13),
    Label("600", 209, kHeaderYb, 13),
    Label("∞", 233, kHeaderYb, 8),
    Cell(IDC_Ub[0], kTableBShortCellX, kRowYb[0]),
    Cell(IDC_Ub, 1, kRowYb[0]),
    Cell(IDC_Ub, 2, kRowYb[0]),
    Cell(IDC_Ub, 3, kRowYb[0]),
    Cell(IDC_Ub, 4, kRowYb[0]),
    Cell(IDC_Ub, 5, kRowYb[0]),
    Cell(IDC_Ub, 6, kRowYb[0]),
    Cell(IDC_Ub, 7, kRowYb[0]),
    Cell(IDC_Ib[0], kTableBShortCellX, kRowYb[1]),
    Cell(IDC_Ib, 1, kRowYb[1]),
    Cell(IDC_Ib, 2, kRowYb[1]),
    Cell(IDC_Ib, 3, kRowYb[1]),
    Cell(IDC_Ib, 4, kRowYb[1]),
    Cell(IDC_Ib, 5, kRowYb[1]),
    Cell(IDC_Ib, 6, kRowYb[1]),
    Cell(IDC_Ib, 7, kRowYb[1]),
    Cell(IDC_Pb[0], kTableBShortCellX, kRowYb[2]),
    Cell(IDC_Pb, 1, kRowYb[2]),
    Cell(IDC_Pb, 2, kRowYb[2]),
    Cell(IDC_Pb, 3, kRowYb[2]),
    Cell(IDC_Pb, 4, kRowYb[2]),
    Cell(IDC_Pb, 5, kRowYb[2]),
    Cell(IDC_Pb, 6, kRowYb[2]),
    Cell(IDC_Pb, 7, kRowYb[2]),

    // Table b's short-circuit column heading, one unit further right than
    // table a's; its cells open the table's rows.
    Label("0", 76, kHeaderYb, 8),

    { kNoId, Static, kConclusion, 281, 185, 131, 85, Border },
};

// The two tables and their buttons "测量" are alike: each is named with its figure.
constexpr DialogPart kParts[] = {
    { 7, 168, 275, 62, QT_TRANSLATE_NOOP("Resources", "图(a)") },
    { 7, 233, 275, 70, QT_TRANSLATE_NOOP("Resources", "图(b)") },
};

// The tables' cells row by row: U, I and P at each load.
constexpr std::array<int, 3 * kLoadSteps> TableCells(RowIds const& U, RowIds const& I, RowIds const& P)
{
    std::array<int, 3 * kLoadSteps> cells {};
    for (std::size_t k = 0; k < kLoadSteps; ++k) {
        cells[k] = U[k];
        cells[kLoadSteps + k] = I[k];
        cells[2 * kLoadSteps + k] = P[k];
    }
    return cells;
}
constexpr auto kNetworkCells = TableCells(IDC_Ua, IDC_Ia, IDC_Pa);
constexpr auto kEquivalentCells = TableCells(IDC_Ub, IDC_Ib, IDC_Pb);

constexpr TableTemplate kTables[] = {
    { QT_TRANSLATE_NOOP("Resources", "测量表 1"), kLoadHeading, kLoadSteps, kNetworkCells, IDC_MEASURE_NETWORK },
    { QT_TRANSLATE_NOOP("Resources", "测量表 2"), kLoadHeading, kLoadSteps, kEquivalentCells, IDC_MEASURE_EQUIVALENT },
};

}

DialogTemplate const kTheveninTemplate = ExperimentDialog(IDD_THEVENIN, kControls, kParts, {}, kTables);
