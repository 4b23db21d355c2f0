/*
 * Builds the verification lines of a lab report. For each experiment dialog it reads the field
 * texts visible now and the texts recorded after each button press, recomputes what the
 * experiment's physics gives, and writes sentences saying whether the shown results obey the law
 * (Kirchhoff, Thevenin, first-order time constant, series resonance, second-order damping) or came
 * from other inputs. KeepShownAfterPress stores per dialog the visible texts after a press,
 * keeping only the latest press of each button, and PressesOf hands them back. VerificationLines
 * dispatches on the dialog template id. OutOfDate and CurvesOutOfDate compare the latest relevant
 * press with now to name the inputs that changed.
 */
#include "report/verification.h"

#include "core/number_text.h"
#include "description/dialog_description.h"
#include "drawing/curve_readout.h"
#include "drawing/physics_text.h"
#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/kirchhoff/kirchhoff_physics.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/resonance/resonance_physics.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/second_order/second_order_physics.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "experiments/thevenin/thevenin_physics.h"
#include "experiments/time_constant_check.h"
#include "platform/interface_text.h"
#include "platform/dialog.h"
#include "report/lab_report.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

namespace {

// Looks up text in the "Verification" translation context; the literals passed in are marked with
// QT_TRANSLATE_NOOP so they are extracted under that context.
QString Text(char const* text) { return QCoreApplication::translate("Verification", text); }

// A field's value, not-a-number when its text is no number.
double ValueOf(ShownTexts const& texts, int id)
{
    // An id is missing when its field was hidden, because VisibleTexts leaves hidden fields out.
    // Such fields read as NaN here.
    auto const found = texts.find(id);
    if (found == texts.end())
        return NAN;
    // Text that does not parse reads as NaN, so every ordered comparison with it is false.
    return ParseNumber(found->second.toStdString()).value_or(NAN);
}

QString Shown(ShownTexts const& texts, int id)
{
    auto const found = texts.find(id);
    return found == texts.end() ? QString() : found->second;
}

QString Si(double value, char const* unit) { return QString::fromStdString(FormatSi(value, unit)); }

// A value with the 15 significant digits a field shows it with.
QString Digits(double value) { return NumberText(value); }

// A sum that should be zero, with three significant digits: "5.55e-17".
QString Sum(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // 32 chars hold any double in general format with three significant digits. Every hyphen, the
    // exponent's included, becomes U+2212: −5.551e-17 reads "−5.55e−17".
    std::array<char, 32> buffer {};
    auto const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 3).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data()).replace(QLatin1Char('-'), QChar(0x2212));
}

QString Percent(double share, int decimals = 1)
{
    // Fixed format of the share times 100: a share of 0.36788 with one decimal gives "36.8 %", and
    // −0.0384 with three decimals gives "−3.840 %".
    std::array<char, 32> buffer {};
    auto const end
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), 100 * share, std::chars_format::fixed, decimals).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data()).replace(QLatin1Char('-'), QChar(0x2212))
        + QStringLiteral(" %");
}

// Exact zeros in every branch current mean the compute button has not filled them yet. NaN
// compares unequal to zero, so an unparseable value does not count as zero here.
bool AllZero(std::initializer_list<double> values)
{
    for (double value : values)
        if (value != 0)
            return false;
    return true;
}

// A sum of terms rounded a few times is zero to within this share of its
// largest term when the law holds; the sentences say so in these words.
constexpr double kRoundingShare = 1e-12;
// Example: a sum of 5.55e-17 against a largest term of 0.5 passes, since 0.5e-12 is larger. A NaN
// sum always fails, because comparisons with NaN are false.
bool Vanishes(double sum, double largestTerm) { return std::fabs(sum) <= kRoundingShare * largestTerm; }

// An input field a result is computed from: its symbol and SI unit.
struct Input {
    int id;
    char const* symbol;
    char const* unit;
};

// "R = 300 Ω": the value the field's text reads as, with the digits a field
// shows; the text itself when it reads as no number.
QString Term(ShownTexts const& texts, Input const& input)
{
    double const value = ValueOf(texts, input.id);
    // A NaN value means the text is not a number, so the trimmed raw text is shown instead: "R =
    // abc Ω".
    QString const text = std::isnan(value) ? Shown(texts, input.id).trimmed() : Digits(value);
    QString const unit = QString::fromUtf8(input.unit);
    // An empty unit adds no trailing space.
    return QStringLiteral("%1 = %2").arg(QString::fromUtf8(input.symbol), unit.isEmpty() ? text : text + ' ' + unit);
}

// A term set off by spaces from the Chinese around it where it begins or ends
// with a symbol: "显示的 Imax 是", "显示的测量表 1 是", "显示的电流是".
QString Spaced(QString const& what)
{
    // Code points from U+2E80 up count as CJK here; any other first or last character gets a space
    // on that side. Examples: "Imax" becomes " Imax ", "测量表 1" becomes "测量表 1 ", and "电流" stays as
    // it is. Empty text stays empty.
    auto const cjk = [](QChar c) { return c.unicode() >= 0x2E80; };
    if (what.isEmpty())
        return what;
    return (cjk(what.front()) ? QString() : QStringLiteral(" ")) + what + (cjk(what.back()) ? QString() : QStringLiteral(" "));
}

// Takes any range, so both vectors and initializer lists of ids can be searched.
template <typename Ids> bool Holds(Ids const& ids, int id) { return std::ranges::find(ids, id) != std::ranges::end(ids); }

// The sentence for results the press of `press` would now compute anew. The
// latest press of one of `buttons` computed them, unless the student typed
// over them since; the inputs that differ between that press and now are
// named with both values.
QString OutOfDate(QString const& what, std::vector<int> const& results, std::vector<int> const& buttons,
    std::vector<Input> const& inputs, ShownTexts const& now, Presses const& presses, QString const& press)
{
    // Walks from the latest press backwards, but the break after the first matching press means
    // only the most recent press of a listed button is considered.
    for (auto pressed = presses.rbegin(); pressed != presses.rend(); ++pressed) {
        if (!Holds(buttons, pressed->button))
            continue;
        // That press explains the results only if they still show exactly the text it left. If the
        // student typed over one of them, the press is not used to name changed inputs.
        bool const untouched = std::ranges::all_of(results, [&](int id) { return Shown(pressed->texts, id) == Shown(now, id); });
        QStringList then, current;
        for (auto const& input : inputs) {
            double const before = ValueOf(pressed->texts, input.id), after = ValueOf(now, input.id);
            // Two unparseable texts both read as NaN and count as unchanged. A number on one side
            // and NaN on the other counts as changed.
            if (before != after && !(std::isnan(before) && std::isnan(after))) {
                then << Term(pressed->texts, input);
                current << Term(now, input);
            }
        }
        // Both old and new values are named only when the press still explains the results and at
        // least one input moved.
        if (untouched && !then.isEmpty())
            return Text(QT_TRANSLATE_NOOP("Verification", "显示的%1是按 %2 算的，当前 %3：请再按“%4”。"))
                .arg(Spaced(what), then.join(Text(QT_TRANSLATE_NOOP("Verification", "、"))), current.join(Text(QT_TRANSLATE_NOOP("Verification", "、"))), press);
        break;
    }
    QStringList names;
    for (auto const& input : inputs)
        names << QString::fromUtf8(input.symbol);
    // Reached when there is no matching press, when the results were typed over, or when no input
    // differs. The sentence then lists the symbol of every input without values.
    return Text(QT_TRANSLATE_NOOP("Verification", "显示的%1不是按当前的 %2 算的：请再按“%3”。")).arg(Spaced(what), names.join(Text(QT_TRANSLATE_NOOP("Verification", "、"))), press);
}

// The sentence for curves drawn from other values than the fields show now:
// the latest press of one of `buttons` drew them; nothing when its values
// are those shown (or no curve was drawn by them).
std::optional<QString> CurvesOutOfDate(std::vector<int> const& buttons, std::vector<Input> const& inputs,
    ShownTexts const& now, Presses const& presses, QString const& press)
{
    // Only the latest press of the listed buttons matters: the first match returns either way.
    for (auto pressed = presses.rbegin(); pressed != presses.rend(); ++pressed) {
        if (!Holds(buttons, pressed->button))
            continue;
        bool const changed = std::ranges::any_of(inputs, [&](Input const& input) {
            double const before = ValueOf(pressed->texts, input.id), after = ValueOf(now, input.id);
            return before != after && !(std::isnan(before) && std::isnan(after));
        });
        // Inputs that match the press mean the curves fit the fields, so nothing is said.
        if (!changed)
            return std::nullopt;
        // With no result ids, all_of in OutOfDate holds trivially. Because OutOfDate finds this
        // same press, it produces the sentence naming old and new values of the changed inputs.
        return OutOfDate(Text(QT_TRANSLATE_NOOP("Verification", "曲线")), {}, buttons, inputs, now, presses, press);
    }
    return std::nullopt;
}

void KirchhoffCircuit(std::vector<QString>& lines, QString const& circuit, BranchCurrents const& currents,
    KirchhoffSums const& sums, std::array<char const*, 3> nodes, std::array<char const*, 3> loops, double largestVoltage,
    QString const& outOfDate)
{
    // The six branch currents as shown. Hidden or unparseable ones are NaN, which fails the finite
    // check below.
    std::initializer_list<double> const all { currents.I1, currents.I2, currents.I3, currents.I4, currents.I5,
        currents.I6 };
    // Checked before finiteness: exact zeros mean no computation yet, and NaN never counts as
    // zero.
    if (AllZero(all)) {
        lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "%1：尚未计算支路电流。")).arg(circuit));
        return;
    }
    if (!std::ranges::all_of(all, [](double current) { return std::isfinite(current); })) {
        lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "%1：有的电流不是有限数（电阻为零或电路无解），无法验证。")).arg(circuit));
        return;
    }
    // KCL sums are judged against the largest current magnitude, KVL sums against the voltage
    // scale the caller passes.
    double largestCurrent = 0;
    for (double current : all)
        largestCurrent = std::max(largestCurrent, std::fabs(current));
    bool holds = true;
    lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "%1：流入各节点的电流之和（KCL）与沿各回路的电压之和（KVL）：")).arg(circuit));
    for (std::size_t i = 0; i < 3; ++i) {
        // Every node's line is pushed, even after holds turns false; once false it stays false.
        holds = holds && Vanishes(sums.nodes[i], largestCurrent);
        lines.push_back(QStringLiteral("    ") + Text(QT_TRANSLATE_NOOP("Verification", "节点%1：%2 = %3 A")).arg(i + 1).arg(QString::fromUtf8(nodes[i]), Sum(sums.nodes[i])));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        holds = holds && Vanishes(sums.loops[i], largestVoltage);
        lines.push_back(QStringLiteral("    ") + Text(QT_TRANSLATE_NOOP("Verification", "回路%1：%2 = %3 V")).arg(i + 1).arg(QString::fromUtf8(loops[i]), Sum(sums.loops[i])));
    }
    // outOfDate is appended only when some sum fails, offering stale currents as the explanation.
    lines.push_back(QStringLiteral("    ")
        + (holds ? Text(QT_TRANSLATE_NOOP("Verification", "各和的绝对值都不超过其中最大一项的 10^(−12)，即在舍入误差之内为零，符合基尔霍夫定律。"))
                 : Text(QT_TRANSLATE_NOOP("Verification", "有的和不为零。")) + outOfDate));
}

std::vector<QString> Kirchhoff(ShownTexts const& t, Presses const& presses)
{
    using namespace kirchhoff;
    std::vector<QString> lines;
    // Circuit (a) has its own R1–R3 and U1 fields, while U2 and U3 each have a single field.
    BranchCurrents const a { ValueOf(t, IDC_I1A), ValueOf(t, IDC_I2A), ValueOf(t, IDC_I3A), ValueOf(t, IDC_I4A),
        ValueOf(t, IDC_I5A), ValueOf(t, IDC_I6A) };
    double const R1a = ValueOf(t, IDC_R1A), R2a = ValueOf(t, IDC_R2A), R3a = ValueOf(t, IDC_R3A);
    double const U1a = ValueOf(t, IDC_U1A), U2 = ValueOf(t, IDC_U2), U3 = ValueOf(t, IDC_U3);
    QString const compute = Text(QT_TRANSLATE_NOOP("Verification", "计算结果"));
    // sums.nodes[i] and sums.loops[i] are printed beside the i-th label, so the label order pairs
    // with the order in which CircuitASums fills its sums. The voltage scale is the largest of
    // each |U| and each |Rk·Ik|.
    KirchhoffCircuit(lines, Text(QT_TRANSLATE_NOOP("Verification", "电路(a)")), a, CircuitASums(R1a, R2a, R3a, U1a, U2, U3, a),
        { "I1 + I3 + I4", "I2 + I5 − I1", "I6 − I2 − I3" },
        { "U2 − R1·I1 − U1", "U3 − R2·I2 − U2", "R1·I1 + R2·I2 − R3·I3" },
        std::max({ std::fabs(U1a), std::fabs(U2), std::fabs(U3), std::fabs(R1a * a.I1), std::fabs(R2a * a.I2),
            std::fabs(R3a * a.I3) }),
        OutOfDate(Text(QT_TRANSLATE_NOOP("Verification", "电流")), { IDC_I1A, IDC_I2A, IDC_I3A, IDC_I4A, IDC_I5A, IDC_I6A }, { IDC_COMPUTE_A },
            { { IDC_R1A, "R1", "Ω" }, { IDC_R2A, "R2", "Ω" }, { IDC_R3A, "R3", "Ω" }, { IDC_U1A, "U1", "V" },
                { IDC_U2, "U2", "V" }, { IDC_U3, "U3", "V" } },
            t, presses, compute));

    // Circuit (b) has one source U1 and six resistors. Its loop scale is the largest of |U1| and
    // each |Rk·Ik| of the shown currents.
    BranchCurrents const b { ValueOf(t, IDC_I1B), ValueOf(t, IDC_I2B), ValueOf(t, IDC_I3B), ValueOf(t, IDC_I4B),
        ValueOf(t, IDC_I5B), ValueOf(t, IDC_I6B) };
    double const R1 = ValueOf(t, IDC_R1B), R2 = ValueOf(t, IDC_R2B), R3 = ValueOf(t, IDC_R3B), R4 = ValueOf(t, IDC_R4),
                 R5 = ValueOf(t, IDC_R5), R6 = ValueOf(t, IDC_R6), U1 = ValueOf(t, IDC_U1B);
    KirchhoffCircuit(lines, Text(QT_TRANSLATE_NOOP("Verification", "电路(b)")), b, CircuitBSums(R1, R2, R3, R4, R5, R6, U1, b),
        { "I4 − I1 − I3", "I3 + I5 − I2", "I6 − I4 − I5" },
        { "R1·I1 − R3·I3 − R2·I2", "R4·I4 + R3·I3 − R5·I5", "U1 − R6·I6 − R4·I4 − R1·I1" },
        std::max({ std::fabs(U1), std::fabs(R1 * b.I1), std::fabs(R2 * b.I2), std::fabs(R3 * b.I3),
            std::fabs(R4 * b.I4), std::fabs(R5 * b.I5), std::fabs(R6 * b.I6) }),
        OutOfDate(Text(QT_TRANSLATE_NOOP("Verification", "电流")), { IDC_I1B, IDC_I2B, IDC_I3B, IDC_I4B, IDC_I5B, IDC_I6B }, { IDC_COMPUTE_B },
            { { IDC_R1B, "R1", "Ω" }, { IDC_R2B, "R2", "Ω" }, { IDC_R3B, "R3", "Ω" }, { IDC_R4, "R4", "Ω" },
                { IDC_R5, "R5", "Ω" }, { IDC_R6, "R6", "Ω" }, { IDC_U1B, "U1", "V" } },
            t, presses, compute));
    return lines;
}

MeasurementTable TableOf(ShownTexts const& t, thevenin::RowIds const& U, thevenin::RowIds const& I,
    thevenin::RowIds const& P)
{
    MeasurementTable table;
    for (std::size_t k = 0; k < kLoadSteps; ++k) {
        table.U[k] = ValueOf(t, U[k]);
        table.I[k] = ValueOf(t, I[k]);
        table.P[k] = ValueOf(t, P[k]);
    }
    return table;
}

QString Load(int column)
{
    // An infinite load prints as ∞; other loads use QString::number's default format.
    double const RL = LoadResistance(column);
    return std::isinf(RL) ? QStringLiteral("∞") : QString::number(RL);
}

// Any nonzero cell counts as measured. A NaN cell also counts, since NaN != 0 is true.
bool Measured(MeasurementTable const& table)
{
    for (std::size_t k = 0; k < kLoadSteps; ++k)
        if (table.U[k] != 0 || table.I[k] != 0 || table.P[k] != 0)
            return true;
    return false;
}

// Whether every cell shows what its "测量" would show now.
bool ShowsTable(MeasurementTable const& shown, MeasurementTable const& now)
{
    // ShowSameNumber compares values as the fields would show them, so differences below the shown
    // digits do not count.
    for (std::size_t k = 0; k < kLoadSteps; ++k)
        if (!ShowSameNumber(shown.U[k], now.U[k]) || !ShowSameNumber(shown.I[k], now.I[k])
            || !ShowSameNumber(shown.P[k], now.P[k]))
            return false;
    return true;
}

// Flattens the row id arrays in order, so press snapshots can be compared cell by cell.
std::vector<int> CellsOf(std::initializer_list<thevenin::RowIds> rows)
{
    std::vector<int> cells;
    for (auto const& row : rows)
        cells.insert(cells.end(), row.begin(), row.end());
    return cells;
}

// The largest power of the table against the theorem: where Ro lies among
// the loads, and whether the table's largest power lies beside it and under
// Pmax, as it must when the table and Uoc, Ro belong to one network.
std::vector<QString> LargestPower(MeasurementTable const& network, double Uoc, double Ro)
{
    std::vector<QString> lines;
    auto const peak = LargestMeasuredPower(network);
    // A table with all powers zero has no peak to report, so the theorem is not compared.
    if (std::ranges::all_of(network.P, [](double P) { return P == 0; })) {
        lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "测量表 1 中各负载的功率都为零，没有功率最大的负载。")));
        return lines;
    }
    lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "测量表 1 中功率最大的负载：RL = %1 Ω，P = %2。")).arg(Load(peak.column), Si(peak.P, "W")));
    // !(Ro > 0) also rejects a NaN R0; infinite R0 or Uoc are rejected by the finiteness tests.
    if (!(Ro > 0) || !std::isfinite(Ro) || !std::isfinite(Uoc)) {
        lines.push_back(QStringLiteral("    ")
            + Text(QT_TRANSLATE_NOOP("Verification", "显示的 R0 = %1 不是正的有限数，最大功率传输定理无从比较。")).arg(Si(Ro, "Ω")));
        return lines;
    }
    auto const around = LoadsAroundResistance(Ro);
    QString where;
    // Equal neighbours mean R0 equals a measured load. When the upper neighbour is the last
    // column, only the lower load is named.
    if (around.below == around.above)
        where = Text(QT_TRANSLATE_NOOP("Verification", "等于所测负载 %1 Ω")).arg(Load(around.below));
    else if (around.above == kLoadSteps - 1)
        where = Text(QT_TRANSLATE_NOOP("Verification", "大于所测的最大负载 %1 Ω")).arg(Load(around.below));
    else
        where = Text(QT_TRANSLATE_NOOP("Verification", "介于所测负载 %1 Ω 与 %2 Ω 之间")).arg(Load(around.below), Load(around.above));
    double const Pmax = MaximumPower(Uoc, Ro);
    lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "等效电阻 R0 = %1，%2。")).arg(Si(Ro, "Ω"), where));
    lines.push_back(QStringLiteral("    ")
        + Text(QT_TRANSLATE_NOOP("Verification", "定理：RL = R0 时负载功率最大，Pmax = Uoc²/(4·R0) = %1；P 随 RL 先增后减，"
               "所以表中功率最大的负载是 R0 两侧最近的负载之一，且各负载的功率都不超过 Pmax。"))
              .arg(Si(Pmax, "W")));
    // The theorem puts the peak on one of R0's two neighbouring loads, since P rises and then
    // falls as RL grows.
    bool const beside = peak.column == around.below || peak.column == around.above;
    // Each power may exceed Pmax by the rounding share, so rounding alone does not fail the check.
    bool const underPmax = std::ranges::all_of(network.P, [Pmax](double P) { return P <= Pmax * (1 + kRoundingShare); });
    if (beside && underPmax)
        lines.push_back(QStringLiteral("    ") + Text(QT_TRANSLATE_NOOP("Verification", "测量表 1 与此相符。")));
    else
        lines.push_back(QStringLiteral("    ")
            + Text(QT_TRANSLATE_NOOP("Verification", "测量表 1 与此不符：表中的数据与显示的 Uoc、R0 不是按同一组参数算的，请先按“则有”，再按“测量”。")));
    return lines;
}

// Whether the latest press of the button left the cells as they show now: a
// table of zeros (a source of zero drives no load) is measured all the same.
bool PressedAsShown(Presses const& presses, int button, std::vector<int> const& cells, ShownTexts const& now)
{
    // Only the latest press of this button is looked at. With no press at all the answer is false.
    for (auto pressed = presses.rbegin(); pressed != presses.rend(); ++pressed)
        if (pressed->button == button)
            return std::ranges::all_of(cells, [&](int id) { return Shown(pressed->texts, id) == Shown(now, id); });
    return false;
}

bool AllFinite(MeasurementTable const& table)
{
    auto const finite = [](double value) { return std::isfinite(value); };
    return std::ranges::all_of(table.U, finite) && std::ranges::all_of(table.I, finite) && std::ranges::all_of(table.P, finite);
}

std::vector<QString> Thevenin(ShownTexts const& t, Presses const& presses)
{
    using namespace thevenin;
    auto const network = TableOf(t, IDC_Ua, IDC_Ia, IDC_Pa);
    auto const equivalent = TableOf(t, IDC_Ub, IDC_Ib, IDC_Pb);
    // An all-zero table counts as measured only when the latest press of its button left exactly
    // those cells, so an untouched empty table is not taken for a measurement.
    bool const networkMeasured
        = Measured(network) || PressedAsShown(presses, IDC_MEASURE_NETWORK, CellsOf({ IDC_Ua, IDC_Ia, IDC_Pa }), t);
    bool const equivalentMeasured = Measured(equivalent)
        || PressedAsShown(presses, IDC_MEASURE_EQUIVALENT, CellsOf({ IDC_Ub, IDC_Ib, IDC_Pb }), t);
    // Without both tables there is nothing to compare, and this single line is the whole section.
    if (!networkMeasured || !equivalentMeasured)
        return { Text(QT_TRANSLATE_NOOP("Verification", "两张测量表尚未都测量：按两个“测量”后即可比较原网络与戴维南等效电路。")) };
    std::vector<QString> lines;
    double const R1 = ValueOf(t, IDC_R1), R2 = ValueOf(t, IDC_R2), R3 = ValueOf(t, IDC_R3), R4 = ValueOf(t, IDC_R4),
                 R5 = ValueOf(t, IDC_R5), U1 = ValueOf(t, IDC_U1);
    double const Uoc = ValueOf(t, IDC_UOC), Isc = ValueOf(t, IDC_ISC), Ro = ValueOf(t, IDC_RO);
    std::vector<Input> const networkInputs { { IDC_R1, "R1", "Ω" }, { IDC_R2, "R2", "Ω" }, { IDC_R3, "R3", "Ω" },
        { IDC_R4, "R4", "Ω" }, { IDC_R5, "R5", "Ω" }, { IDC_U1, "U1", "V" } };
    Input const uoc { IDC_UOC, "Uoc", "V" }, isc { IDC_ISC, "Isc", "A" }, ro { IDC_RO, "R0", "Ω" };
    QString const compute = Text(QT_TRANSLATE_NOOP("Verification", "则有")), measure = Text(QT_TRANSLATE_NOOP("Verification", "测量"));

    // Recomputed from the network fields as they are now and compared with the shown Uoc, Isc and
    // R0 at the shown precision.
    auto const now = ComputeTheveninEquivalent(R1, R2, R3, R4, R5, U1);
    if (!ShowSameNumber(now.Uoc, Uoc) || !ShowSameNumber(now.Isc, Isc) || !ShowSameNumber(now.Ro, Ro))
        lines.push_back(OutOfDate(Text(QT_TRANSLATE_NOOP("Verification", "Uoc、Isc 和 R0")), { IDC_UOC, IDC_ISC, IDC_RO }, { IDC_COMPUTE }, networkInputs, t,
            presses, compute));
    // Table 1 is measured from the network fields and the shown Uoc and Isc, so those two join its
    // inputs when naming what changed.
    if (!ShowsTable(network, MeasureNetworkTable(R1, R2, R3, R4, R5, U1, Uoc, Isc))) {
        auto inputs = networkInputs;
        inputs.insert(inputs.end(), { uoc, isc });
        lines.push_back(OutOfDate(Text(QT_TRANSLATE_NOOP("Verification", "测量表 1")), CellsOf({ IDC_Ua, IDC_Ia, IDC_Pa }), { IDC_MEASURE_NETWORK }, inputs,
            t, presses, measure));
    }
    // Table 2 depends only on the shown Uoc, Isc and R0, so those are its only inputs.
    if (!ShowsTable(equivalent, MeasureEquivalentTable(Uoc, Isc, Ro)))
        lines.push_back(OutOfDate(Text(QT_TRANSLATE_NOOP("Verification", "测量表 2")), CellsOf({ IDC_Ub, IDC_Ib, IDC_Pb }), { IDC_MEASURE_EQUIVALENT },
            { uoc, isc, ro }, t, presses, measure));

    // Non-finite cells would make the differences meaningless. The section stops here, and any
    // out-of-date lines already pushed are kept.
    if (!AllFinite(network) || !AllFinite(equivalent)) {
        lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "测量表中有的数值不是有限数（显示为 ∞ 或 无定义），两表无法逐格比较。")));
        return lines;
    }
    // For each row, largest is the biggest difference between the two tables and column is the
    // load where it occurs.
    auto const d = CompareTables(network, equivalent);
    lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "测量表 1（原网络）与测量表 2（戴维南等效电路）同一负载下之差的最大值：")));
    lines.push_back(QStringLiteral("    ")
        + Text(QT_TRANSLATE_NOOP("Verification", "U：%1（RL = %2 Ω）；I：%3（RL = %4 Ω）；P：%5（RL = %6 Ω）"))
              .arg(Si(d.U.largest, "V"), Load(d.U.column), Si(d.I.largest / 1000, "A"), Load(d.I.column),
                  Si(d.P.largest, "W"), Load(d.P.column)));
    auto const largest = [](std::array<double, kLoadSteps> const& row) {
        double most = 0;
        for (double value : row)
            most = std::max(most, std::fabs(value));
        return most;
    };
    // Each row's largest difference is judged against that row's largest magnitude in table 1,
    // with the same 10^(−12) share as the Kirchhoff sums.
    bool const agree = d.U.largest <= kRoundingShare * largest(network.U)
        && d.I.largest <= kRoundingShare * largest(network.I) && d.P.largest <= kRoundingShare * largest(network.P);
    lines.push_back(QStringLiteral("    ")
        + (agree ? Text(QT_TRANSLATE_NOOP("Verification", "每行之差都不超过该行最大值的 10^(−12)，两表在舍入误差之内一致，验证了戴维南定理。"))
                 : Text(QT_TRANSLATE_NOOP("Verification", "两表不一致：请用同一组参数先按“则有”，再按两个“测量”。"))));
    // The maximum-power lines are appended whether or not the two tables agreed.
    auto const power = LargestPower(network, Uoc, Ro);
    lines.insert(lines.end(), power.begin(), power.end());
    return lines;
}

// Each curve needs a usable scale with a step and a time constant. The curve is read at t = τ and
// compared with the theoretical share. Each curve adds exactly one line.
std::vector<QString> TimeConstants(std::vector<ReportCurve> const& curves, QString const& none)
{
    std::vector<QString> lines;
    for (auto const& shown : curves) {
        auto const* scale = shown.curve.UsableScale();
        if (!scale || !scale->step || !scale->timeConstant) {
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "%1：参数不能给出有效的时间常数，无法验证。")).arg(shown.caption));
            continue;
        }
        double const tau = *scale->timeConstant;
        // A curve sampled more coarsely than its time constant cannot show
        // its value at t = τ: a straight line between two samples is no
        // reading of it.
        if (tau < 2 * scale->perSample) {
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "%1：时间常数 τ = %2，不到曲线两个采样间隔（每个 %3），曲线上读不出 t = τ 处的值，无法在曲线上验证。"))
                                .arg(shown.caption, Si(tau, "s"), Si(scale->perSample, "s")));
            continue;
        }
        std::vector<double> samples;
        // Missing values stay in place as NaN, so each index still matches its time step ×
        // perSample.
        for (auto const& value : shown.curve.values)
            samples.push_back(value ? scale->ValueOf(*value) : NAN);
        double const atTau = SampleAtTime(samples, scale->perSample, tau);
        QString line = Text(QT_TRANSLATE_NOOP("Verification", "%1：时间常数 τ = %2")).arg(shown.caption, Si(tau, "s"));
        // A non-finite reading is reported as τ lying beyond the curve's time range.
        if (!std::isfinite(atTau)) {
            lines.push_back(line + Text(QT_TRANSLATE_NOOP("Verification", "，超出曲线的时间范围，无法在曲线上读出。")));
            continue;
        }
        auto const check = CheckTimeConstant(scale->step->initial, scale->step->final, atTau);
        QString const symbol = QString::fromStdString(scale->symbol);
        // A NaN share is reported as a step whose initial value equals its final value.
        if (std::isnan(check.share)) {
            lines.push_back(line + Text(QT_TRANSLATE_NOOP("Verification", "；%1 没有变化（初值等于终值），无从验证。")).arg(symbol));
            continue;
        }
        std::string const u = scale->unit;
        line += Text(QT_TRANSLATE_NOOP("Verification", "；t = τ 时曲线上 %1 = %2，")).arg(symbol, Si(atTau, u.c_str()));
        // A decaying curve is given as a share of its initial value; any other curve as the share
        // of the step from initial to final already completed.
        line += check.decay ? Text(QT_TRANSLATE_NOOP("Verification", "为初值 %1 的 %2（理论 %3）。"))
                                  .arg(Si(scale->step->initial, u.c_str()), Percent(check.share), Percent(check.expectedShare))
                            : Text(QT_TRANSLATE_NOOP("Verification", "已完成从 %1 到 %2 的阶跃的 %3（理论 %4）。"))
                                  .arg(Si(scale->step->initial, u.c_str()), Si(scale->step->final, u.c_str()),
                                      Percent(check.share), Percent(check.expectedShare));
        lines.push_back(line);
    }
    // `none` appears only when there are no curves at all, since every curve adds a line.
    if (lines.empty())
        lines.push_back(none);
    return lines;
}

// ω0 and Q, the half-power points and Imax from R, L, C and Us as the fields
// show them now. ω0, Q and Imax keep their values until "则有" and
// "则电流最大值" compute them again, so each is checked against what its
// button would show now, and an out-of-date one says from what it was computed.
std::vector<QString> SeriesResonance(ShownTexts const& t, Presses const& presses)
{
    using namespace resonance;
    double const R = ValueOf(t, IDC_R), L = ValueOf(t, IDC_L), C = ValueOf(t, IDC_C), Us = ValueOf(t, IDC_US);
    double const omega0Shown = ValueOf(t, IDC_OMEGA0), QShown = ValueOf(t, IDC_Q), ImaxShown = ValueOf(t, IDC_IMAX);
    Input const r { IDC_R, "R", "Ω" }, l { IDC_L, "L", "H" }, c { IDC_C, "C", "F" }, us { IDC_US, "Us", "V" },
        omega0 { IDC_OMEGA0, "ω0", "rad/s" };
    // Finiteness is checked before CheckResonance, so infinite or unparseable inputs get their own
    // sentence.
    if (!std::isfinite(R) || !std::isfinite(L) || !std::isfinite(C) || !std::isfinite(Us))
        return { Text(QT_TRANSLATE_NOOP("Verification", "R、L、C 或 Us 不是有限数（显示为 ∞ 或 无定义，或不是数字），无法验证。")) };
    // A refusal from CheckResonance means no resonance; RefusalText words the reason, and the
    // section ends there.
    if (auto const refusal = CheckResonance(R, L, C))
        return { Text(QT_TRANSLATE_NOOP("Verification", "%1这样的电路没有谐振，无法验证。")).arg(RefusalText(*refusal)) };
    std::vector<QString> lines;
    auto const now = ComputeResonance(R, L, C);
    // Q and Us/R are infinite here, so the half-power and current checks below are skipped by
    // returning after this case.
    if (R == 0) {
        // The ideal loop: nothing limits the current at omega0.
        lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "R = 0 是理想的 LC 回路：谐振角频率 ω0 = 1/√(LC) = %1；"
                             "品质因数 Q = √(L/C)/R 与谐振电流 Us/R 都是无穷大，半功率点与 ω0 重合，带宽为零。"))
                            .arg(Si(now.omega0, "rad/s")));
        if (!ShowSameNumber(now.omega0, omega0Shown) || !ShowSameNumber(now.Q, QShown))
            lines.push_back(QStringLiteral("    ")
                + OutOfDate(Text(QT_TRANSLATE_NOOP("Verification", "ω0 和 Q")), { IDC_OMEGA0, IDC_Q }, { IDC_COMPUTE_RESONANCE }, { r, l, c }, t,
                    presses, Text(QT_TRANSLATE_NOOP("Verification", "则有"))));
        return lines;
    }
    // ω0 and Q are compared separately, so the out-of-date sentence names only the stale one or
    // both.
    bool const omega0Current = ShowSameNumber(now.omega0, omega0Shown), QCurrent = ShowSameNumber(now.Q, QShown);
    QString const resonance = Text(QT_TRANSLATE_NOOP("Verification", "谐振角频率 ω0 = 1/√(LC) = %1，品质因数 Q = √(L/C)/R = %2"))
                                  .arg(Si(now.omega0, "rad/s"), QString::number(now.Q, 'g', 6));
    if (omega0Current && QCurrent) {
        lines.push_back(resonance + Text(QT_TRANSLATE_NOOP("Verification", "，与显示的 ω0、Q 的 15 位有效数字相同。")));
    } else {
        lines.push_back(resonance + Text(QT_TRANSLATE_NOOP("Verification", "。")));
        QString const what = !omega0Current && !QCurrent ? Text(QT_TRANSLATE_NOOP("Verification", "ω0 和 Q")) : !omega0Current ? Text("ω0") : Text("Q");
        lines.push_back(QStringLiteral("    ")
            + OutOfDate(what, { IDC_OMEGA0, IDC_Q }, { IDC_COMPUTE_RESONANCE }, { r, l, c }, t, presses, Text(QT_TRANSLATE_NOOP("Verification", "则有"))));
    }

    // The half-power points come from the recomputed ω0 and Q, not from the shown values.
    auto const half = HalfPowerFrequencies(now.omega0, now.Q);
    lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "半功率点 ω1,2 = ω0·(√(1 + 1/(4Q²)) ∓ 1/(2Q)) = %1 和 %2，带宽 Δω = ω2 − ω1 = ω0/Q = %3。"))
                        .arg(Si(half.lower, "rad/s"), Si(half.upper, "rad/s"),
                            Si(HalfPowerBandwidth(now.omega0, now.Q), "rad/s")));
    double const Imax = ResonanceCurrent(R, Us);
    // A zero Imax would make both shares divide by zero, so the half-power currents are only
    // computed when it is nonzero.
    if (Imax != 0) {
        double const lower = ComputeSeriesCurrent(R, L, C, Us, half.lower), upper = ComputeSeriesCurrent(R, L, C, Us, half.upper);
        // At a very large Q the half-power points lie within a few rounding
        // steps of omega0, where the reactance computed is no longer ±R: the
        // sentence then says what was computed and why it proves nothing.
        // Resolved, the two currents agree to the digits shown for every Q:
        // one number then, not the same one twice.
        double const halfPower = 1 / std::numbers::sqrt2;
        // Both ratios must lie within 1e-6 of 1/√2 ≈ 0.7071068 for the half-power points to count
        // as resolved.
        bool const resolved = std::fabs(lower / Imax - halfPower) <= 1e-6 && std::fabs(upper / Imax - halfPower) <= 1e-6;
        QString const lowerText = Si(lower, "A"), upperText = Si(upper, "A");
        QString const lowerShare = Percent(lower / Imax, 2), upperShare = Percent(upper / Imax, 2);
        // When both currents and both shares print identically, one number is given instead of the
        // same one twice.
        if (resolved && lowerText == upperText && lowerShare == upperShare)
            lines.push_back(QStringLiteral("    ")
                + Text(QT_TRANSLATE_NOOP("Verification", "在 ω1 与 ω2 处电抗为 ∓R，两点的电流都是 %1，是谐振电流 Imax = Us/R = %2 的 %3，"
                       "即 1/√2，对任何 Q 都如此。"))
                      .arg(lowerText, Si(Imax, "A"), lowerShare));
        else if (resolved)
            lines.push_back(QStringLiteral("    ")
                + Text(QT_TRANSLATE_NOOP("Verification", "在 ω1 与 ω2 处电抗为 ∓R，电流为 %1 和 %2，是谐振电流 Imax = Us/R = %3 的 %4 和 %5，"
                       "即 1/√2，对任何 Q 都如此。"))
                      .arg(lowerText, upperText, Si(Imax, "A"), lowerShare, upperShare));
        else
            lines.push_back(QStringLiteral("    ")
                + Text(QT_TRANSLATE_NOOP("Verification", "在 ω1 与 ω2 处算得的电流是谐振电流 Imax = Us/R = %1 的 %2 和 %3，不是 1/√2：Q = %4 太大，"
                       "ω1、ω2 与 ω0 只差 ω0/(2Q)，双精度算术分辨不出那里的电抗，半功率点在这里无法验证。"))
                      .arg(Si(Imax, "A"), Percent(lower / Imax, 2), Percent(upper / Imax, 2), QString::number(now.Q, 'g', 6)));
    }

    // "则电流值=" computes at ω as its field shows it; checked once pressed.
    double const omegaShown = ValueOf(t, IDC_OMEGA), IShown = ValueOf(t, IDC_I);
    // Any recorded press of the current button counts, not only the latest; a nonzero, parseable
    // shown current also triggers the check.
    bool const currentPressed = std::ranges::any_of(presses, [](auto const& press) { return press.button == IDC_COMPUTE_I; });
    if (currentPressed || (IShown != 0 && !std::isnan(IShown))) {
        // Computed at the ω the field shows now, so a newly typed ω without a new press shows up
        // as out of date.
        if (ShowSameNumber(ComputeSeriesCurrent(R, L, C, Us, omegaShown), IShown))
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "在 ω = %1 处电流 I = Us/|Z(ω)| = %2，与显示的电流值相同。"))
                                .arg(Si(omegaShown, "rad/s"), Si(IShown, "A")));
        else
            lines.push_back(OutOfDate(Text(QT_TRANSLATE_NOOP("Verification", "电流值")), { IDC_I }, { IDC_COMPUTE_I },
                { r, l, c, us, { IDC_OMEGA, "ω", "rad/s" } }, t, presses, Text(QT_TRANSLATE_NOOP("Verification", "则电流值="))));
    }

    // "则电流最大值" computes at ω0 as its field shows it.
    double const pressedNow = ComputeSeriesCurrent(R, L, C, Us, omega0Shown);
    // Imax is checked in order: first whether its button would still give the shown value at the
    // shown ω0, then whether that value equals Us/R within the rounding share, then the reason it
    // does not.
    if (!ShowSameNumber(pressedNow, ImaxShown)) {
        lines.push_back(OutOfDate(QStringLiteral("Imax"), { IDC_IMAX }, { IDC_COMPUTE_IMAX }, { r, l, c, us, omega0 }, t,
            presses, Text(QT_TRANSLATE_NOOP("Verification", "则电流最大值"))));
    } else if (std::fabs(ImaxShown - Imax) <= kRoundingShare * std::fabs(Imax)) {
        lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "谐振时电抗相消，只有 R 限制电流：Us/R = %1，与显示的 Imax 之差不超过其 10^(−12)。"))
                            .arg(Si(Imax, "A")));
    } else if (!omega0Current) {
        lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "显示的 Imax = %1 是在显示的 ω0 = %2 处算的，而当前 L、C 的谐振角频率是 %3，"
                             "所以它不是谐振电流 Us/R = %4：请先按“则有”，再按“则电流最大值”。"))
                            .arg(Si(ImaxShown, "A"), Si(omega0Shown, "rad/s"), Si(now.omega0, "rad/s"), Si(Imax, "A")));
    } else {
        // Here ω0 is current, but the reactance at its 15 shown digits does not quite cancel; the
        // gap is printed as a percentage with three decimals.
        lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "显示的 Imax = %1 与谐振电流 Us/R = %2 相差 %3：在显示的 15 位 ω0 处电抗没有完全相消。"))
                            .arg(Si(ImaxShown, "A"), Si(Imax, "A"), Percent((ImaxShown - Imax) / Imax, 3)));
    }
    return lines;
}

// The plotted curve that oscillates about zero: the loop current i of a
// series circuit (its time curve, or the trajectory, whose values are i in
// time order), u_C of the parallel one. Its samples in SI units.
std::optional<std::pair<ReportCurve const*, std::vector<double>>> ZeroCentredCurve(std::vector<ReportCurve> const& curves,
    bool parallel)
{
    // A series circuit looks for the curve whose symbol is i, a parallel one for u_C. The first
    // curve with that symbol and a usable scale is used.
    std::string const symbol = parallel ? "u_C" : "i";
    for (auto const& shown : curves) {
        auto const* scale = shown.curve.UsableScale();
        if (!scale || scale->symbol != symbol)
            continue;
        std::vector<double> samples;
        for (auto const& value : shown.curve.values)
            samples.push_back(value ? scale->ValueOf(*value) : NAN);
        return std::pair { &shown, std::move(samples) };
    }
    return std::nullopt;
}

// Successive peaks read off the plotted samples against e^(−α·2π/ωd) of the
// response shown (α and ωd as their fields show them, which go with the curves).
QString PeakRatio(ShownTexts const& t, std::vector<ReportCurve> const& curves, bool parallel)
{
    using namespace second_order;
    NaturalFrequencies shown;
    shown.alpha = ValueOf(t, IDC_ALPHA);
    shown.omega0 = ValueOf(t, IDC_OMEGA0);
    shown.omegaD = ValueOf(t, IDC_OMEGAD);
    // Without an expected ratio or a zero-centred curve the result is empty, and SecondOrder then
    // adds no line.
    auto const expected = SuccessivePeakRatio(shown);
    auto const curve = ZeroCentredCurve(curves, parallel);
    if (!expected || !curve)
        return {};
    auto const& [report, samples] = *curve;
    auto const* scale = report->curve.UsableScale();
    std::string const unit = scale->unit;
    QString const theory = Text("e^(−α·2π/ωd) = %1").arg(QString::number(*expected, 'g', 6));
    auto const peaks = FirstTwoPeaks(samples);
    // Half a plot unit is less than a pixel: a smaller peak cannot be read.
    if (!peaks || !(peaks->second >= 0.5 * scale->siPerUnit))
        return Text(QT_TRANSLATE_NOOP("Verification", "%1：读不出两个同向峰值（第二个峰值不到半个绘图单位），相邻峰值之比理论上为 %2。"))
            .arg(report->caption, theory);
    // Example: peaks of 0.52 and 0.26 give a ratio of 0.5. Against a theoretical 0.52 the
    // deviation 0.5/0.52 − 1 prints as "−3.846 %".
    double const ratio = peaks->second / peaks->first;
    return Text(QT_TRANSLATE_NOOP("Verification", "%1：相邻两个同向峰值 t = %2 时为 %3，t = %4 时为 %5，相隔 %6（2π/ωd = %7）；"
                "两峰之比 %8，理论 %9，相差 %10。"))
        .arg(report->caption, Si(peaks->firstAt * scale->perSample, "s"), Si(peaks->first, unit.c_str()),
            Si(peaks->secondAt * scale->perSample, "s"), Si(peaks->second, unit.c_str()),
            Si((peaks->secondAt - peaks->firstAt) * scale->perSample, "s"), Si(2 * std::numbers::pi / *shown.omegaD, "s"),
            QString::number(ratio, 'g', 6), theory, Percent(ratio / *expected - 1, 3));
}

// The natural frequencies depend only on the loss, L and C: the fields the
// chosen circuit shows say which loss it has (R in series, G in parallel,
// none in the lossless loop). The results and curves are those of the
// latest "GO"; when the fields give other results now, that is said first,
// and the peaks are read with the results shown.
std::vector<QString> SecondOrder(ShownTexts const& t, std::vector<ReportCurve> const& curves, Presses const& presses)
{
    using namespace second_order;
    if (curves.empty())
        return { Text(QT_TRANSLATE_NOOP("Verification", "尚未画出曲线：按“GO”画出后即可验证。")) };
    // The circuit kind follows the visible loss field: G is tested first, then R, and with neither
    // the lossless discharge is assumed.
    SecondOrderCircuit circuit;
    circuit.L = ValueOf(t, IDC_L);
    circuit.C = ValueOf(t, IDC_C);
    circuit.source = 1;
    std::vector<Input> inputs;
    double loss = 0;
    if (t.count(IDC_G)) {
        circuit.kind = SecondOrderCircuitKind::ParallelStep;
        circuit.G = loss = ValueOf(t, IDC_G);
        inputs.push_back({ IDC_G, "G", "S" });
    } else if (t.count(IDC_R)) {
        circuit.kind = SecondOrderCircuitKind::SeriesStep;
        circuit.R = loss = ValueOf(t, IDC_R);
        inputs.push_back({ IDC_R, "R", "Ω" });
    } else {
        circuit.kind = SecondOrderCircuitKind::LosslessDischarge;
    }
    inputs.push_back({ IDC_L, "L", "H" });
    inputs.push_back({ IDC_C, "C", "F" });
    bool const parallel = circuit.kind == SecondOrderCircuitKind::ParallelStep;

    std::vector<QString> lines;
    auto const why = CheckCircuit(circuit);
    auto const natural = ComputeNaturalFrequencies(circuit);
    // The shown results count as current only if CheckCircuit raises no objection, the shown
    // response name matches the computed damping, and α and ω0 agree at the shown digits.
    bool const current = !why && Shown(t, IDC_RESPONSE) == ResourceText(DampingName(natural.damping))
        && ShowSameNumber(natural.alpha, ValueOf(t, IDC_ALPHA)) && ShowSameNumber(natural.omega0, ValueOf(t, IDC_OMEGA0));
    if (!current) {
        // Any of the four GO buttons may have produced the results; OutOfDate uses the latest
        // press among them.
        lines.push_back(OutOfDate(Text(QT_TRANSLATE_NOOP("Verification", "结果和曲线")), { IDC_RESPONSE, IDC_ALPHA, IDC_OMEGA0 },
            { IDC_GO_OVERDAMPED, IDC_GO_CRITICAL, IDC_GO_UNDERDAMPED, IDC_GO_UNDAMPED }, inputs, t, presses,
            QStringLiteral("GO")));
        if (why)
            lines.push_back(QStringLiteral("    ") + Text(QT_TRANSLATE_NOOP("Verification", "当前的数值给不出响应：%1")).arg(QString::fromStdString(*why)));
    } else {
        auto const number = [](double value) { return QString::number(value, 'g', 6); };
        if (circuit.kind == SecondOrderCircuitKind::LosslessDischarge)
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "衰减系数 α = 0（无电阻），谐振角频率 ω0 = 1/√(LC) = %1 rad/s，与显示的结果的 15 位有效数字相同。"))
                                .arg(number(natural.omega0)));
        else
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "衰减系数 %1 = %2 1/s，谐振角频率 ω0 = 1/√(LC) = %3 rad/s，与显示的结果的 15 位有效数字相同。"))
                                .arg(parallel ? Text("α = G/(2C)") : Text("α = R/(2L)"), number(natural.alpha), number(natural.omega0)));
        QString const lossTerm = parallel ? Text("G = %1 S").arg(Digits(loss)) : Text("R = %1 Ω").arg(Digits(loss));
        QString const criticalTerm = parallel ? Text(QT_TRANSLATE_NOOP("Verification", "临界电导 Gc = 2√(C/L) = %1 S")).arg(Digits(natural.critical))
                                              : Text(QT_TRANSLATE_NOOP("Verification", "临界电阻 Rc = 2√(L/C) = %1 Ω")).arg(Digits(natural.critical));
        // The loss value is compared with the critical one in the sentence for the damping case
        // computed.
        switch (natural.damping) {
        case Damping::Critical:
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "%1，%2，两者的 15 位有效数字相同（α = ω0），响应为临界阻尼。")).arg(lossTerm, criticalTerm));
            break;
        case Damping::Overdamped:
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "%1，大于%2（α > ω0），响应为过阻尼。")).arg(lossTerm, criticalTerm));
            break;
        case Damping::Underdamped:
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "%1，小于%2（α < ω0），响应为欠阻尼。")).arg(lossTerm, criticalTerm));
            break;
        case Damping::Undamped:
            lines.push_back(circuit.kind != SecondOrderCircuitKind::LosslessDischarge
                    ? Text(QT_TRANSLATE_NOOP("Verification", "%1，α = 0，响应为无阻尼等幅振荡。")).arg(lossTerm)
                    : Text(QT_TRANSLATE_NOOP("Verification", "电路中没有电阻，α = 0，响应为无阻尼等幅振荡。")));
            break;
        }
        // ωd is reported when present; otherwise the double root for critical damping, or both
        // roots when both exist.
        if (natural.omegaD)
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "振荡角频率 ωd = √(ω0² − α²) = %1 rad/s。")).arg(number(*natural.omegaD)));
        else if (natural.damping == Damping::Critical && natural.s1)
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "二重固有频率 s1 = s2 = −α = %1 1/s。")).arg(number(*natural.s1)));
        else if (natural.s1 && natural.s2)
            lines.push_back(Text(QT_TRANSLATE_NOOP("Verification", "两个固有频率 s1 = %1 1/s，s2 = %2 1/s。")).arg(number(*natural.s1), number(*natural.s2)));
    }
    // Peaks are read only when the ωd field is visible; PeakRatio returns empty text when it
    // cannot compare.
    if (t.count(IDC_OMEGAD)) {
        QString const peaks = PeakRatio(t, curves, parallel);
        if (!peaks.isEmpty())
            lines.push_back(peaks);
    }
    return lines;
}

}

// Hidden fields are left out, so ValueOf reads them as NaN and Shown as empty text. A repeated id
// keeps the text of its last field.
ShownTexts VisibleTexts(std::vector<ShownField> const& fields)
{
    ShownTexts texts;
    for (auto const& field : fields)
        if (!field.hidden)
            texts[field.id] = field.text;
    return texts;
}

namespace {

// The presses live on a child of the dialog's window, so they go with it.
class PressMemory : public QObject {
public:
    // Parented to the dialog's window, so Qt deletes the memory and its presses together with that
    // window.
    explicit PressMemory(QObject* window)
        : QObject(window)
    {
        setObjectName(QStringLiteral("drel-presses"));
    }
    Presses presses;
};

// Searches only the window's direct children, by type. `make` decides whether a missing memory is
// created; without a widget nothing is kept.
PressMemory* MemoryOf(CDialog const& dialog, bool make)
{
    QWidget* const window = dialog.Widget();
    if (!window)
        return nullptr;
    for (auto* child : window->children())
        if (auto* memory = dynamic_cast<PressMemory*>(child))
            return memory;
    return make ? new PressMemory(window) : nullptr;
}

}

void KeepShownAfterPress(CDialog const& dialog, int button, std::vector<ShownField> const& fields)
{
    auto* memory = MemoryOf(dialog, true);
    if (!memory)
        return;
    // Keeps one entry per button: the old snapshot is erased and the new one appended, so the
    // order follows each button's latest press, which the reverse walks rely on.
    std::erase_if(memory->presses, [button](ShownAfterPress const& press) { return press.button == button; });
    memory->presses.push_back({ button, VisibleTexts(fields) });
}

Presses PressesOf(CDialog const& dialog)
{
    auto const* memory = MemoryOf(dialog, false);
    // Returns a copy of the presses, or an empty list when none were recorded.
    return memory ? memory->presses : Presses {};
}

std::vector<QString> VerificationLines(int templateId, ShownTexts const& texts, std::vector<ReportCurve> const& curves,
    Presses const& presses)
{
    // Templates without a case give no verification lines.
    switch (templateId) {
    case kirchhoff::IDD_KIRCHHOFF:
        return Kirchhoff(texts, presses);
    case thevenin::IDD_THEVENIN:
        return Thevenin(texts, presses);
    case first_order::IDD_FIRST_ORDER: {
        using namespace first_order;
        auto lines = TimeConstants(curves, Text(QT_TRANSLATE_NOOP("Verification", "尚未画出曲线：按“GO”画出后即可验证时间常数。")));
        // The stale-curve check runs only when there are curves; with none, TimeConstants has
        // already asked for GO to be pressed.
        if (auto const stale = curves.empty() ? std::nullopt
                                              : CurvesOutOfDate({ IDC_GO_ZERO_INPUT_CAPACITOR, IDC_GO_ZERO_INPUT_INDUCTOR,
                                                                    IDC_GO_ZERO_STATE_CURRENT, IDC_GO_ZERO_STATE_VOLTAGE,
                                                                    IDC_GO_FULL_RESPONSE, IDC_GO_STEP_RESPONSE },
                                                  { { IDC_L, "L", "H" }, { IDC_C, "C", "F" }, { IDC_R1, "R1", "Ω" },
                                                      { IDC_R2, "R2", "Ω" }, { IDC_R3, "R3", "Ω" }, { IDC_US, "Us", "V" },
                                                      { IDC_US1, "Us1", "V" }, { IDC_US2, "Us2", "V" } },
                                                  texts, presses, QStringLiteral("GO")))
            lines.push_back(*stale);
        return lines;
    }
    case impulse::IDD_IMPULSE: {
        using namespace impulse;
        auto lines = TimeConstants(curves, Text(QT_TRANSLATE_NOOP("Verification", "尚未画出曲线：按“仿真”画出后即可验证时间常数。")));
        if (auto const stale = curves.empty() ? std::nullopt
                                              : CurvesOutOfDate({ IDC_PLOT_CURRENT, IDC_PLOT_INDUCTOR_VOLTAGE },
                                                  { { IDC_R, "R", "Ω" }, { IDC_L, "L", "H" } }, texts, presses,
                                                  Text(QT_TRANSLATE_NOOP("Verification", "仿真"))))
            lines.push_back(*stale);
        return lines;
    }
    case resonance::IDD_RESONANCE:
        return SeriesResonance(texts, presses);
    case second_order::IDD_SECOND_ORDER:
        return SecondOrder(texts, curves, presses);
    default:
        return {};
    }
}
