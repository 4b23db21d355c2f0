#include "report/verification.h"

#include "drawing/curve_readout.h"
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
#include "platform/number_text.h"
#include "report/lab_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace {

// A field's value, not-a-number when its text is no number.
double ValueOf(ShownTexts const& texts, int id)
{
    auto const found = texts.find(id);
    if (found == texts.end())
        return NAN;
    return ParseNumber(found->second.toStdString()).value_or(NAN);
}

QString Si(double value, char const* unit) { return QString::fromStdString(FormatSi(value, unit)); }

// A sum that should be zero, with three significant digits: "5.55e-17".
QString Sum(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    std::array<char, 32> buffer {};
    auto const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 3).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data()).replace(QLatin1Char('-'), QChar(0x2212));
}

QString Percent(double share)
{
    std::array<char, 32> buffer {};
    auto const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), 100 * share, std::chars_format::fixed, 1).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data()) + QStringLiteral(" %");
}

bool AllZero(std::initializer_list<double> values)
{
    for (double value : values)
        if (value != 0)
            return false;
    return true;
}

// The fields show 15 significant digits: a law that holds leaves a sum within
// a few units of the 15th digit of its largest term.
bool Vanishes(double sum, double largestTerm) { return std::fabs(sum) <= 1e-12 * largestTerm; }

void KirchhoffCircuit(std::vector<QString>& lines, QString const& circuit, BranchCurrents const& currents,
    KirchhoffSums const& sums, std::array<char const*, 3> nodes, std::array<char const*, 3> loops, double largestVoltage)
{
    std::initializer_list<double> const all { currents.I1, currents.I2, currents.I3, currents.I4, currents.I5,
        currents.I6 };
    if (AllZero(all)) {
        lines.push_back(QStringLiteral("%1：尚未计算支路电流。").arg(circuit));
        return;
    }
    if (!std::ranges::all_of(all, [](double current) { return std::isfinite(current); })) {
        lines.push_back(QStringLiteral("%1：有的电流不是有限数（电阻为零或电路无解），无法验证。").arg(circuit));
        return;
    }
    double largestCurrent = 0;
    for (double current : all)
        largestCurrent = std::max(largestCurrent, std::fabs(current));
    bool holds = true;
    lines.push_back(QStringLiteral("%1：流入各节点的电流之和（KCL）与沿各回路的电压之和（KVL）：").arg(circuit));
    for (std::size_t i = 0; i < 3; ++i) {
        holds = holds && Vanishes(sums.nodes[i], largestCurrent);
        lines.push_back(QStringLiteral("    节点%1：%2 = %3 A").arg(i + 1).arg(QString::fromUtf8(nodes[i]), Sum(sums.nodes[i])));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        holds = holds && Vanishes(sums.loops[i], largestVoltage);
        lines.push_back(QStringLiteral("    回路%1：%2 = %3 V").arg(i + 1).arg(QString::fromUtf8(loops[i]), Sum(sums.loops[i])));
    }
    lines.push_back(holds ? QStringLiteral("    在显示的 15 位有效数字内各和均为零，符合基尔霍夫定律。")
                          : QStringLiteral("    有的和不为零：显示的电流不是由这些参数算出的，请再按“计算结果”。"));
}

std::vector<QString> Kirchhoff(ShownTexts const& t)
{
    using namespace kirchhoff;
    std::vector<QString> lines;
    BranchCurrents const a { ValueOf(t, IDC_I1A), ValueOf(t, IDC_I2A), ValueOf(t, IDC_I3A), ValueOf(t, IDC_I4A),
        ValueOf(t, IDC_I5A), ValueOf(t, IDC_I6A) };
    double const R1a = ValueOf(t, IDC_R1A), R2a = ValueOf(t, IDC_R2A), R3a = ValueOf(t, IDC_R3A);
    double const U1a = ValueOf(t, IDC_U1A), U2 = ValueOf(t, IDC_U2), U3 = ValueOf(t, IDC_U3);
    KirchhoffCircuit(lines, QStringLiteral("电路(a)"), a, CircuitASums(R1a, R2a, R3a, U1a, U2, U3, a),
        { "I1 + I3 + I4", "I2 + I5 − I1", "I6 − I2 − I3" },
        { "U2 − R1·I1 − U1", "U3 − R2·I2 − U2", "R1·I1 + R2·I2 − R3·I3" },
        std::max({ std::fabs(U1a), std::fabs(U2), std::fabs(U3), std::fabs(R1a * a.I1), std::fabs(R2a * a.I2),
            std::fabs(R3a * a.I3) }));

    BranchCurrents const b { ValueOf(t, IDC_I1B), ValueOf(t, IDC_I2B), ValueOf(t, IDC_I3B), ValueOf(t, IDC_I4B),
        ValueOf(t, IDC_I5B), ValueOf(t, IDC_I6B) };
    double const R1 = ValueOf(t, IDC_R1B), R2 = ValueOf(t, IDC_R2B), R3 = ValueOf(t, IDC_R3B), R4 = ValueOf(t, IDC_R4),
                 R5 = ValueOf(t, IDC_R5), R6 = ValueOf(t, IDC_R6), U1 = ValueOf(t, IDC_U1B);
    KirchhoffCircuit(lines, QStringLiteral("电路(b)"), b, CircuitBSums(R1, R2, R3, R4, R5, R6, U1, b),
        { "I4 − I1 − I3", "I3 + I5 − I2", "I6 − I4 − I5" },
        { "R1·I1 − R3·I3 − R2·I2", "R4·I4 + R3·I3 − R5·I5", "U1 − R6·I6 − R4·I4 − R1·I1" },
        std::max({ std::fabs(U1), std::fabs(R1 * b.I1), std::fabs(R2 * b.I2), std::fabs(R3 * b.I3),
            std::fabs(R4 * b.I4), std::fabs(R5 * b.I5), std::fabs(R6 * b.I6) }));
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
    double const RL = LoadResistance(column);
    return std::isinf(RL) ? QStringLiteral("∞") : QString::number(RL);
}

bool Measured(MeasurementTable const& table)
{
    for (std::size_t k = 0; k < kLoadSteps; ++k)
        if (table.U[k] != 0 || table.I[k] != 0 || table.P[k] != 0)
            return true;
    return false;
}

std::vector<QString> Thevenin(ShownTexts const& t)
{
    using namespace thevenin;
    auto const network = TableOf(t, IDC_Ua, IDC_Ia, IDC_Pa);
    auto const equivalent = TableOf(t, IDC_Ub, IDC_Ib, IDC_Pb);
    if (!Measured(network) || !Measured(equivalent))
        return { QStringLiteral("两张测量表尚未都测量：按两个“测量”后即可比较原网络与戴维南等效电路。") };
    std::vector<QString> lines;
    auto const d = CompareTables(network, equivalent);
    lines.push_back(QStringLiteral("测量表 1（原网络）与测量表 2（戴维南等效电路）同一负载下之差的最大值："));
    lines.push_back(QStringLiteral("    U：%1（RL = %2 Ω）；I：%3（RL = %4 Ω）；P：%5（RL = %6 Ω）")
                        .arg(Si(d.U.largest, "V"), Load(d.U.column), Si(d.I.largest / 1000, "A"), Load(d.I.column),
                            Si(d.P.largest, "W"), Load(d.P.column)));
    // Agreement to the digits shown: each difference within 1e-12 of its row's largest value.
    auto const largest = [](std::array<double, kLoadSteps> const& row) {
        double most = 0;
        for (double value : row)
            most = std::max(most, std::fabs(value));
        return most;
    };
    bool const agree = d.U.largest <= 1e-12 * largest(network.U) && d.I.largest <= 1e-12 * largest(network.I)
        && d.P.largest <= 1e-12 * largest(network.P);
    lines.push_back(agree ? QStringLiteral("    两表在显示精度内一致，验证了戴维南定理。")
                          : QStringLiteral("    两表不一致：请用同一组参数先按“则有”，再按两个“测量”。"));
    double const Uoc = ValueOf(t, IDC_UOC), Ro = ValueOf(t, IDC_RO);
    auto const peak = LargestMeasuredPower(network);
    lines.push_back(QStringLiteral("功率最大的负载：RL = %1 Ω，P = %2；等效电阻 R0 = %3，Pmax = Uoc²/(4·R0) = %4。")
                        .arg(Load(peak.column), Si(peak.P, "W"), Si(Ro, "Ω"), Si(MaximumPower(Uoc, Ro), "W")));
    lines.push_back(QStringLiteral("    负载电阻等于 R0 时功率最大；所测负载中以最接近 R0 者功率最大，且不超过 Pmax。"));
    return lines;
}

std::vector<QString> TimeConstants(std::vector<ReportCurve> const& curves, QString const& none)
{
    std::vector<QString> lines;
    for (auto const& shown : curves) {
        auto const* scale = shown.curve.UsableScale();
        if (!scale || !scale->step || !scale->timeConstant) {
            lines.push_back(QStringLiteral("%1：参数不能给出有效的时间常数，无法验证。").arg(shown.caption));
            continue;
        }
        double const tau = *scale->timeConstant;
        std::vector<double> samples;
        for (auto const& value : shown.curve.values)
            samples.push_back(value ? scale->ValueOf(*value) : NAN);
        double const atTau = SampleAtTime(samples, scale->perSample, tau);
        QString line = QStringLiteral("%1：时间常数 τ = %2").arg(shown.caption, Si(tau, "s"));
        if (!std::isfinite(atTau)) {
            lines.push_back(line + QStringLiteral("，超出曲线的时间范围，无法在曲线上读出。"));
            continue;
        }
        auto const check = CheckTimeConstant(scale->step->initial, scale->step->final, atTau);
        QString const symbol = QString::fromStdString(scale->symbol);
        if (std::isnan(check.share)) {
            lines.push_back(line + QStringLiteral("；%1 没有变化（初值等于终值），无从验证。").arg(symbol));
            continue;
        }
        std::string const u = scale->unit;
        line += QStringLiteral("；t = τ 时曲线上 %1 = %2，").arg(symbol, Si(atTau, u.c_str()));
        line += check.decay ? QStringLiteral("为初值 %1 的 %2（理论 %3）。")
                                  .arg(Si(scale->step->initial, u.c_str()), Percent(check.share), Percent(check.expectedShare))
                            : QStringLiteral("已完成从 %1 到 %2 的阶跃的 %3（理论 %4）。")
                                  .arg(Si(scale->step->initial, u.c_str()), Si(scale->step->final, u.c_str()),
                                      Percent(check.share), Percent(check.expectedShare));
        lines.push_back(line);
    }
    if (lines.empty())
        lines.push_back(none);
    return lines;
}

std::vector<QString> SeriesResonance(ShownTexts const& t)
{
    using namespace resonance;
    double const R = ValueOf(t, IDC_R), L = ValueOf(t, IDC_L), C = ValueOf(t, IDC_C), Us = ValueOf(t, IDC_US);
    auto const computed = ComputeResonance(R, L, C);
    double const bandwidth = HalfPowerBandwidth(computed.omega0, computed.Q);
    return {
        QStringLiteral("谐振角频率 ω0 = 1/√(LC) = %1（显示 %2 rad/s）；品质因数 Q = √(L/C)/R = %3（显示 %4）。")
            .arg(Si(computed.omega0, "rad/s"), t.count(IDC_OMEGA0) ? t.at(IDC_OMEGA0) : QString(),
                QString::number(computed.Q, 'g', 6), t.count(IDC_Q) ? t.at(IDC_Q) : QString()),
        QStringLiteral("半功率带宽 Δω = ω0/Q = %1：在 ω0 ± Δω/2 附近电流降为最大值的 1/√2。").arg(Si(bandwidth, "rad/s")),
        QStringLiteral("谐振时只有 R 限制电流：Us/R = %1，显示的电流最大值 Imax = %2 A。")
            .arg(Si(ResonanceCurrent(R, Us), "A"), t.count(IDC_IMAX) ? t.at(IDC_IMAX) : QString()),
    };
}

// The natural frequencies depend only on the loss, L and C: the fields the
// chosen circuit shows say which loss it has (R in series, G in parallel,
// none in the lossless loop).
std::vector<QString> SecondOrder(ShownTexts const& t, std::vector<ReportCurve> const& curves)
{
    using namespace second_order;
    if (curves.empty())
        return { QStringLiteral("尚未画出曲线：按“GO”画出后即可验证。") };
    auto const shown = [&t](int id) { return t.count(id) ? t.at(id) : QString(); };
    SecondOrderCircuit circuit;
    circuit.L = ValueOf(t, IDC_L);
    circuit.C = ValueOf(t, IDC_C);
    circuit.source = 1;
    QString lossName;
    if (t.count(IDC_G)) {
        circuit.kind = SecondOrderCircuitKind::ParallelStep;
        circuit.G = ValueOf(t, IDC_G);
        lossName = QStringLiteral("α = G/(2C)");
    } else if (t.count(IDC_R)) {
        circuit.kind = SecondOrderCircuitKind::SeriesStep;
        circuit.R = ValueOf(t, IDC_R);
        lossName = QStringLiteral("α = R/(2L)");
    } else {
        circuit.kind = SecondOrderCircuitKind::LosslessDischarge;
        lossName = QStringLiteral("无电阻，α = 0");
    }
    if (auto const why = CheckCircuit(circuit))
        return { QString::fromStdString(*why) };
    auto const natural = ComputeNaturalFrequencies(circuit);
    auto const number = [](double value) { return QString::number(value, 'g', 6); };
    std::vector<QString> lines {
        QStringLiteral("衰减系数 %1 = %2 1/s（显示 %3），谐振角频率 ω0 = 1/√(LC) = %4 rad/s（显示 %5）。")
            .arg(lossName, number(natural.alpha), shown(IDC_ALPHA), number(natural.omega0), shown(IDC_OMEGA0)),
        QStringLiteral("α 与 ω0 相比，响应为%1（显示 %2）。")
            .arg(QString::fromUtf8(DampingName(natural.damping)), shown(IDC_RESPONSE)),
    };
    if (natural.omegaD) {
        QString line = QStringLiteral("振荡角频率 ωd = √(ω0² − α²) = %1 rad/s（显示 %2）")
                           .arg(number(*natural.omegaD), shown(IDC_OMEGAD));
        if (auto const ratio = SuccessivePeakRatio(natural))
            line += QStringLiteral("；相邻两个同向峰值之比 e^(−α·2π/ωd) = %1。").arg(number(*ratio));
        lines.push_back(line);
    } else if (natural.s1 && natural.s2) {
        lines.push_back(QStringLiteral("两个固有频率 s1 = %1 1/s，s2 = %2 1/s。").arg(number(*natural.s1), number(*natural.s2)));
    }
    return lines;
}

}

std::vector<QString> VerificationLines(int templateId, ShownTexts const& texts, std::vector<ReportCurve> const& curves)
{
    switch (templateId) {
    case kirchhoff::IDD_KIRCHHOFF:
        return Kirchhoff(texts);
    case thevenin::IDD_THEVENIN:
        return Thevenin(texts);
    case first_order::IDD_FIRST_ORDER:
        return TimeConstants(curves, QStringLiteral("尚未画出曲线：按“GO”画出后即可验证时间常数。"));
    case impulse::IDD_IMPULSE:
        return TimeConstants(curves, QStringLiteral("尚未画出曲线：按“仿真”画出后即可验证时间常数。"));
    case resonance::IDD_RESONANCE:
        return SeriesResonance(texts);
    case second_order::IDD_SECOND_ORDER:
        return SecondOrder(texts, curves);
    default:
        return {};
    }
}
