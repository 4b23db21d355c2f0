// The report's "验证" sentences, each read back against its own numbers: the
// largest power of 实验二 for equivalent resistances between two loads
// (including those where the nearest load is not the one with the most
// power), the exact half-power points of 实验五 at low and high Q, results
// that are out of date naming the values they were computed from, and the
// peak ratio of 实验四 read off the plotted samples.

#include "report_test_support.h"

#include "core/number_text.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/resonance/resonance_physics.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "experiments/thevenin/thevenin_physics.h"
#include "description/dialog_description.h"
#include "report/experiments.h"
#include "report/lab_report.h"
#include "report/verification.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

QString Joined(std::vector<QString> const& lines) { return QStringList(lines.begin(), lines.end()).join(u'\n'); }

QString Text(double value) { return QString::fromStdString(FormatNumber(value)); }
double Read(QString const& text) { return *ParseNumber(text.toStdString()); }

// "8.612 krad/s", "−500.0 mA" as the sentences print them (four significant
// digits, an SI prefix) back to a number in SI units.
std::optional<double> ReadSi(QString text)
{
    static QRegularExpression const pattern(QStringLiteral("^\\s*([−\\-]?[0-9.]+(?:e[−\\-+]?[0-9]+)?)\\s*([fpnµmkMGT]?)"));
    auto const match = pattern.match(text.replace(QChar(0x2212), QLatin1Char('-')));
    if (!match.hasMatch())
        return std::nullopt;
    double value = Read(match.captured(1));
    static QString const prefixes = QStringLiteral("fpnµm kMGT");
    if (!match.captured(2).isEmpty())
        value *= std::pow(10.0, 3 * (prefixes.indexOf(match.captured(2)) - 5));
    return value;
}

// The numbers a sentence prints between a text and the next, e.g. after
// "和 " and before "，".
std::optional<double> NumberAfter(QString const& line, QString const& before)
{
    auto const at = line.indexOf(before);
    if (at < 0)
        return std::nullopt;
    return ReadSi(line.mid(at + before.size()));
}

QString LineWith(std::vector<QString> const& lines, QString const& part)
{
    for (auto const& line : lines)
        if (line.contains(part))
            return line;
    return {};
}

// 实验二 as the dialog shows it after "则有" and both "测量" with these
// values: every result read back from its 15-digit text, as the next press
// reads it.
ShownTexts TheveninShown(std::array<double, 6> const& values)
{
    using namespace thevenin;
    auto const [R1, R2, R3, R4, R5, U1] = values;
    ShownTexts t;
    int const inputs[] = { IDC_R1, IDC_R2, IDC_R3, IDC_R4, IDC_R5, IDC_U1 };
    for (std::size_t i = 0; i < 6; ++i)
        t[inputs[i]] = Text(values[i]);
    auto const eq = ComputeTheveninEquivalent(R1, R2, R3, R4, R5, U1);
    t[IDC_UOC] = Text(eq.Uoc);
    t[IDC_ISC] = Text(eq.Isc);
    t[IDC_RO] = Text(eq.Ro);
    double const Uoc = Read(t[IDC_UOC]), Isc = Read(t[IDC_ISC]), Ro = Read(t[IDC_RO]);
    auto const put = [&t](MeasurementTable const& table, RowIds const& U, RowIds const& I, RowIds const& P) {
        for (std::size_t k = 0; k < kLoadSteps; ++k) {
            t[U[k]] = Text(table.U[k]);
            t[I[k]] = Text(table.I[k]);
            t[P[k]] = Text(table.P[k]);
        }
    };
    put(MeasureNetworkTable(R1, R2, R3, R4, R5, U1, Uoc, Isc), IDC_Ua, IDC_Ia, IDC_Pa);
    put(MeasureEquivalentTable(Uoc, Isc, Ro), IDC_Ub, IDC_Ib, IDC_Pb);
    return t;
}

struct PowerCase {
    char const* name;
    double scale; // of the network R1..R5 = 50, 150, 50, 100, 400 Ω, whose R0 is 142.55 Ω
};

void PrintTo(PowerCase const& c, std::ostream* out) { *out << c.name; }

class TheveninPower : public testing::TestWithParam<PowerCase> { };

// The sentence names the load with the most power in the table, the two loads
// R0 lies between, and says the table agrees with the theorem only when the
// most power lies at one of them and no power exceeds Uoc²/(4·R0).
TEST_P(TheveninPower, SaysWhereTheMostPowerIsAndWhereR0Lies)
{
    double const k = GetParam().scale;
    auto const t = TheveninShown({ 50 * k, 150 * k, 50 * k, 100 * k, 400 * k, 10 });
    auto const lines = VerificationLines(thevenin::IDD_THEVENIN, t, {});
    SCOPED_TRACE(Joined(lines).toStdString());

    double const Ro = Read(t.at(thevenin::IDC_RO)), Uoc = Read(t.at(thevenin::IDC_UOC));
    int most = 1;
    for (int column = 2; column <= 6; ++column)
        if (Read(t.at(thevenin::IDC_Pa[std::size_t(column)])) > Read(t.at(thevenin::IDC_Pa[std::size_t(most)])))
            most = column;
    EXPECT_FALSE(LineWith(lines, QStringLiteral("测量表 1 中功率最大的负载：RL = %1 Ω，").arg(100 * most)).isEmpty());

    int const below = int(std::floor(Ro / 100));
    QString const where = Ro > 600 ? QStringLiteral("大于所测的最大负载 600 Ω")
                                   : QStringLiteral("介于所测负载 %1 Ω 与 %2 Ω 之间").arg(100 * below).arg(100 * (below + 1));
    EXPECT_FALSE(LineWith(lines, where).isEmpty());
    EXPECT_TRUE(most == below || most == below + 1 || (Ro > 600 && most == 6));

    auto const pmax = NumberAfter(LineWith(lines, QStringLiteral("Pmax = Uoc²/(4·R0) = ")), QStringLiteral("Pmax = Uoc²/(4·R0) = "));
    ASSERT_TRUE(pmax.has_value());
    EXPECT_NEAR(*pmax, Uoc * Uoc / (4 * Ro), 5e-4 * *pmax);
    EXPECT_FALSE(LineWith(lines, QStringLiteral("测量表 1 与此相符。")).isEmpty());
    for (auto const* never : { "不符", "请再按", "最接近" })
        EXPECT_TRUE(LineWith(lines, QString::fromUtf8(never)).isEmpty()) << never;
}

// R0 in each gap between the geometric mean of two loads and their midpoint,
// where the nearest load is not the one with the most power, and beside them
// R0 below the first load and above the last.
PowerCase const kPowerCases[] = {
    { "R0_142_55_Between141_4And150", 1 },
    { "R0_246_6_Between244_9And250", 1.73 },
    { "R0_347_8_Between346_4And350", 2.44 },
    { "R0_449_0_Between447_2And450", 3.15 },
    { "R0_548_8_Between547_7And550", 3.85 },
    { "R0_71_3_BelowTheFirstLoad", 0.5 },
    { "R0_171_1_NearerItsLoad", 1.2 },
    { "R0_712_8_AboveTheLastLoad", 5 },
};

INSTANTIATE_TEST_SUITE_P(Gaps, TheveninPower, testing::ValuesIn(kPowerCases),
    [](auto const& info) { return std::string(info.param.name); });

// The fixture's gaps are real: there the nearest load has less power than
// the load on R0's other side.
TEST(TheveninPowerGaps, TheNearestLoadIsNotTheOneWithTheMostPower)
{
    for (double const k : { 1.0, 1.73, 2.44, 3.15, 3.85 }) {
        auto const eq = ComputeTheveninEquivalent(50 * k, 150 * k, 50 * k, 100 * k, 400 * k, 10);
        int const below = int(std::floor(eq.Ro / 100));
        EXPECT_GT(eq.Ro, std::sqrt(100.0 * below * 100.0 * (below + 1))) << k;
        EXPECT_LT(eq.Ro, 100 * below + 50) << k;
        EXPECT_EQ(LargestMeasuredPower(MeasureEquivalentTable(eq.Uoc, eq.Isc, eq.Ro)).column, below + 1) << k;
    }
}

// A table measured before R1 changed is out of date, and the sentence no
// longer calls it in agreement with the theorem.
TEST(TheveninPowerGaps, TablesOfOtherValuesAreNotCalledInAgreement)
{
    using namespace thevenin;
    auto t = TheveninShown({ 50, 150, 50, 100, 400, 10 });
    Presses const presses { { IDC_COMPUTE, t }, { IDC_MEASURE_NETWORK, t }, { IDC_MEASURE_EQUIVALENT, t } };
    t[IDC_R1] = QStringLiteral("500");
    auto const lines = VerificationLines(IDD_THEVENIN, t, {}, presses);
    SCOPED_TRACE(Joined(lines).toStdString());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("显示的 Uoc、Isc 和 R0 是按 R1 = 50 Ω 算的，当前 R1 = 500 Ω：请再按“则有”。"))
                     .isEmpty());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("显示的测量表 1 是按 R1 = 50 Ω 算的，当前 R1 = 500 Ω：请再按“测量”。"))
                     .isEmpty());
    // Table 2 follows Uoc, Isc and R0 as shown, which did not change.
    EXPECT_TRUE(LineWith(lines, QStringLiteral("测量表 2 是按")).isEmpty());
}

// 实验五 as the dialog shows it after "则有" and "则电流最大值".
ShownTexts ResonanceShown(double R, double L, double C, double Us)
{
    using namespace resonance;
    ShownTexts t { { IDC_R, Text(R) }, { IDC_L, Text(L) }, { IDC_C, Text(C) }, { IDC_US, Text(Us) } };
    auto const resonance = ComputeResonance(R, L, C);
    t[IDC_OMEGA0] = Text(resonance.omega0);
    t[IDC_Q] = Text(resonance.Q);
    t[IDC_IMAX] = Text(ComputeSeriesCurrent(R, L, C, Us, Read(t[IDC_OMEGA0])));
    return t;
}

// Where |Z| = R·sqrt(2) on one side of ω0, found by bisection on the
// impedance alone: the half-power points by their definition.
double HalfPowerBySearch(double R, double L, double C, double low, double high)
{
    bool const rising = SeriesImpedance(R, L, C, low) < SeriesImpedance(R, L, C, high);
    for (int i = 0; i < 200; ++i) {
        double const middle = 0.5 * (low + high);
        bool const below = SeriesImpedance(R, L, C, middle) < R * std::sqrt(2.0);
        ((below == rising) ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

class ResonanceHalfPower : public testing::TestWithParam<double> { };

// sqrt(L/C) = 1000 Ω, so R = 1000/Q. The sentence gives the frequencies where
// the current is Imax/√2, and the currents there, as 70.71 % of Imax at any Q.
TEST_P(ResonanceHalfPower, PointsAreWhereTheCurrentIsImaxOverRootTwo)
{
    double const Q = GetParam(), L = 0.1, C = 1e-7, R = 1000 / Q, Us = 5, omega0 = 10000;
    auto const lines = VerificationLines(resonance::IDD_RESONANCE, ResonanceShown(R, L, C, Us), {});
    SCOPED_TRACE(Joined(lines).toStdString());
    QString const points = LineWith(lines, QStringLiteral("半功率点 ω1,2 = ω0·(√(1 + 1/(4Q²)) ∓ 1/(2Q)) = "));
    auto const lower = NumberAfter(points, QStringLiteral("(2Q)) = "));
    auto const upper = NumberAfter(points, QStringLiteral("rad/s 和 "));
    auto const band = NumberAfter(points, QStringLiteral("ω0/Q = "));
    ASSERT_TRUE(lower && upper && band);
    // Four significant digits: within 5e-4 of the value.
    EXPECT_NEAR(*lower, HalfPowerBySearch(R, L, C, 1e-3, omega0), 5e-4 * *lower);
    EXPECT_NEAR(*upper, HalfPowerBySearch(R, L, C, omega0, 1e9), 5e-4 * *upper);
    EXPECT_NEAR(*band, omega0 / Q, 5e-4 * *band);

    // The two currents agree to the digits shown: said once.
    QString const currents = LineWith(lines, QStringLiteral("在 ω1 与 ω2 处电抗为 ∓R，两点的电流都是 "));
    auto const atLower = NumberAfter(currents, QStringLiteral("电流都是 "));
    auto const Imax = NumberAfter(currents, QStringLiteral("Imax = Us/R = "));
    ASSERT_TRUE(atLower && Imax);
    EXPECT_NEAR(*Imax, Us / R, 5e-4 * *Imax);
    EXPECT_NEAR(*atLower, Us / R / std::sqrt(2.0), 5e-4 * *atLower);
    EXPECT_TRUE(currents.contains(QStringLiteral("的 70.71 %，即 1/√2"))) << currents.toStdString();
    EXPECT_FALSE(LineWith(lines, QStringLiteral("与显示的 ω0、Q 的 15 位有效数字相同")).isEmpty());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("与显示的 Imax 之差不超过其 10^(−12)")).isEmpty());
    EXPECT_TRUE(LineWith(lines, QStringLiteral("附近")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Q, ResonanceHalfPower, testing::Values(0.5, 1.0, 10.0, 100.0));

// At a Q so large that double arithmetic cannot tell ω1 and ω2 from ω0 the
// currents computed there are not Imax/√2: the sentence says what was
// computed and that the points cannot be checked, never "即 1/√2".
TEST(ResonanceEdges, UnresolvedHalfPowerPointsAreSaidToBeUncheckable)
{
    for (double const R : { 1e-12, 1e-13 }) {
        auto const lines = VerificationLines(resonance::IDD_RESONANCE, ResonanceShown(R, 0.1, 1e-7, 5), {});
        SCOPED_TRACE(Joined(lines).toStdString());
        EXPECT_TRUE(LineWith(lines, QStringLiteral("1/√2，对任何 Q 都如此")).isEmpty());
        EXPECT_FALSE(LineWith(lines, QStringLiteral("半功率点在这里无法验证")).isEmpty());
    }
    // A high Q the arithmetic still resolves keeps the check.
    auto const lines = VerificationLines(resonance::IDD_RESONANCE, ResonanceShown(1e-3, 0.1, 1e-7, 5), {});
    EXPECT_FALSE(LineWith(lines, QStringLiteral("两点的电流都是 3.536 kA，是谐振电流 Imax = Us/R = 5.000 kA 的 70.71 %，即 1/√2")).isEmpty())
        << Joined(lines).toStdString();
}

// R = 0 is the ideal LC loop, which resonates: ω0 with Q and Imax infinite.
// A field that shows "∞" or "无定义" is read as such and said to be no
// finite number, never computed from.
TEST(ResonanceEdges, IdealLoopAndNonFiniteFieldsSayWhatTheyAre)
{
    using namespace resonance;
    auto const ideal = VerificationLines(IDD_RESONANCE, ResonanceShown(0, 0.01, 1e-7, 1), {});
    ASSERT_EQ(ideal.size(), 1u) << Joined(ideal).toStdString();
    EXPECT_TRUE(ideal[0].startsWith(QStringLiteral("R = 0 是理想的 LC 回路：谐振角频率 ω0 = 1/√(LC) = 31.62 krad/s；")))
        << ideal[0].toStdString();

    auto shown = ResonanceShown(300, 0.1, 1e-7, 5);
    shown[IDC_R] = QStringLiteral("\u221E");
    auto const infinite = VerificationLines(IDD_RESONANCE, shown, {});
    ASSERT_EQ(infinite.size(), 1u);
    EXPECT_TRUE(infinite[0].contains(QStringLiteral("不是有限数"))) << infinite[0].toStdString();

    shown[IDC_R] = QStringLiteral("-5");
    auto const negative = VerificationLines(IDD_RESONANCE, shown, {});
    ASSERT_EQ(negative.size(), 1u);
    EXPECT_EQ(negative[0], QStringLiteral("电阻R不能为负。这样的电路没有谐振，无法验证。"));
}

// Currents shown as "无定义" (a circuit refused or not fixed) read back as
// not-a-number: the sums are not computed from them.
TEST(KirchhoffEdges, CurrentsThatAreNotFiniteAreNotSummed)
{
    using namespace kirchhoff;
    ShownTexts t;
    for (int id : { IDC_R1A, IDC_R2A, IDC_R3A, IDC_U1A, IDC_U2, IDC_U3 })
        t[id] = QStringLiteral("1");
    for (int id : { IDC_I1A, IDC_I2A, IDC_I3A, IDC_I4A, IDC_I5A, IDC_I6A })
        t[id] = QStringLiteral("无定义");
    auto const lines = VerificationLines(IDD_KIRCHHOFF, t, {});
    EXPECT_FALSE(LineWith(lines, QStringLiteral("电路(a)：有的电流不是有限数")).isEmpty()) << Joined(lines).toStdString();
    EXPECT_TRUE(LineWith(lines, QStringLiteral("节点1")).isEmpty()) << Joined(lines).toStdString();
}

// U1 = 0: every load takes no power, and both tables pressed are all zeros;
// they are measured all the same and compared, and the power sentence says
// no load takes any.
TEST(TheveninEdges, TablesOfASourceOfZeroAreMeasured)
{
    using namespace thevenin;
    auto const t = TheveninShown({ 330, 470, 1000, 680, 220, 0 });
    Presses const presses { { IDC_COMPUTE, t }, { IDC_MEASURE_NETWORK, t }, { IDC_MEASURE_EQUIVALENT, t } };
    auto const lines = VerificationLines(IDD_THEVENIN, t, {}, presses);
    SCOPED_TRACE(Joined(lines).toStdString());
    EXPECT_TRUE(LineWith(lines, QStringLiteral("尚未都测量")).isEmpty());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("两表在舍入误差之内一致")).isEmpty());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("各负载的功率都为零")).isEmpty());
    // Without the presses a table of zeros is one not measured yet.
    auto const unpressed = VerificationLines(IDD_THEVENIN, t, {});
    EXPECT_FALSE(LineWith(unpressed, QStringLiteral("尚未都测量")).isEmpty());
}

class DialogVerification : public ReportFixture { };

std::vector<QString> VerificationOf(CDialog const& dialog)
{
    return CollectReport(dialog, *FindExperiment(dialog.TemplateId())).verification;
}

// ω0, Q and Imax keep their values until their buttons are pressed again:
// the check says which R they were computed with, not two numbers side by side.
TEST_F(DialogVerification, ResonanceSaysWhichValuesTheShownResultsWereComputedWith)
{
    using namespace resonance;
    CMyDlg2 dialog;
    Open(dialog);
    TypeInto(dialog, IDC_R, QStringLiteral("300"));
    Click(dialog, IDC_COMPUTE_RESONANCE);
    Click(dialog, IDC_COMPUTE_IMAX);
    auto lines = VerificationOf(dialog);
    EXPECT_TRUE(LineWith(lines, QStringLiteral("请再按")).isEmpty()) << Joined(lines).toStdString();

    TypeInto(dialog, IDC_R, QStringLiteral("1000"));
    lines = VerificationOf(dialog);
    SCOPED_TRACE(Joined(lines).toStdString());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("显示的 Q 是按 R = 300 Ω 算的，当前 R = 1000 Ω：请再按“则有”。")).isEmpty());
    EXPECT_FALSE(
        LineWith(lines, QStringLiteral("显示的 Imax 是按 R = 300 Ω 算的，当前 R = 1000 Ω：请再按“则电流最大值”。")).isEmpty());
    // The physics is that of R = 1000 Ω: Q = 1, Imax = Us/R = 5 mA.
    EXPECT_FALSE(LineWith(lines, QStringLiteral("品质因数 Q = √(L/C)/R = 1。")).isEmpty());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("Imax = Us/R = 5.000 mA")).isEmpty());
    dialog.EndDialog(IDCANCEL);
}

// Curves drawn before L changed are called out of date with the values they
// were drawn with; a short time constant (R = 2.2 kΩ, L = 47 mH: τ = 21.36 µs,
// shorter than a step of the old fixed window) gets a window of its own, so
// the value at t = τ is read off samples that resolve it: e^−1 of the start.
TEST_F(DialogVerification, ImpulseCurvesOfOldValuesAreSaidAsSuchAndShortTimeConstantsAreResolved)
{
    using namespace impulse;
    CMyDlg6 dialog;
    Open(dialog);
    TypeInto(dialog, IDC_R, QStringLiteral("1000"));
    TypeInto(dialog, IDC_L, QStringLiteral("1"));
    Click(dialog, IDC_PLOT_CURRENT);
    auto lines = VerificationOf(dialog);
    EXPECT_TRUE(LineWith(lines, QStringLiteral("请再按")).isEmpty()) << Joined(lines).toStdString();
    TypeInto(dialog, IDC_L, QStringLiteral("2"));
    lines = VerificationOf(dialog);
    EXPECT_FALSE(LineWith(lines, QStringLiteral("显示的曲线是按 L = 1 H 算的，当前 L = 2 H：请再按“仿真”。")).isEmpty())
        << Joined(lines).toStdString();

    TypeInto(dialog, IDC_R, QStringLiteral("2.2k"));
    TypeInto(dialog, IDC_L, QStringLiteral("47m"));
    Click(dialog, IDC_PLOT_CURRENT);
    lines = VerificationOf(dialog);
    SCOPED_TRACE(Joined(lines).toStdString());
    EXPECT_TRUE(LineWith(lines, QStringLiteral("曲线上读不出 t = τ 处的值，无法在曲线上验证")).isEmpty());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("时间常数 τ = 21.36 µs；t = τ 时曲线上 i = 7.828 A，为初值 21.28 A 的 36.8 %（理论 36.8 %）")).isEmpty());
    EXPECT_TRUE(LineWith(lines, QStringLiteral("请再按")).isEmpty());
    dialog.EndDialog(IDCANCEL);
}

// "则电流值=" is checked too: against what it would show now, or named as
// out of date with the ω it was computed at.
TEST_F(DialogVerification, ResonanceCurrentAtOmegaIsCheckedOrCalledOutOfDate)
{
    using namespace resonance;
    CMyDlg2 dialog;
    Open(dialog);
    TypeInto(dialog, IDC_R, QStringLiteral("300"));
    TypeInto(dialog, IDC_OMEGA, QStringLiteral("5000"));
    Click(dialog, IDC_COMPUTE_I);
    auto lines = VerificationOf(dialog);
    EXPECT_FALSE(LineWith(lines, QStringLiteral("与显示的电流值相同")).isEmpty()) << Joined(lines).toStdString();
    TypeInto(dialog, IDC_OMEGA, QStringLiteral("30000"));
    lines = VerificationOf(dialog);
    EXPECT_FALSE(LineWith(lines, QStringLiteral("显示的电流值是按 ω = 5000 rad/s 算的，当前 ω = 30000 rad/s：请再按“则电流值=”。")).isEmpty())
        << Joined(lines).toStdString();
    dialog.EndDialog(IDCANCEL);
}

// A new L without "则有": ω0 is out of date, and an Imax pressed at that ω0
// is said not to be the resonance current, with the reason.
TEST_F(DialogVerification, ResonanceImaxAtAnOutOfDateOmega0SaysWhy)
{
    using namespace resonance;
    CMyDlg2 dialog;
    Open(dialog);
    TypeInto(dialog, IDC_L, QStringLiteral("0.4"));
    auto lines = VerificationOf(dialog);
    // Nothing pressed since the dialog opened: no values to name.
    EXPECT_FALSE(LineWith(lines, QStringLiteral("显示的 ω0 和 Q 不是按当前的 R、L、C 算的：请再按“则有”。")).isEmpty())
        << Joined(lines).toStdString();
    EXPECT_FALSE(LineWith(lines, QStringLiteral("显示的 Imax 不是按当前的 R、L、C、Us、ω0 算的")).isEmpty())
        << Joined(lines).toStdString();

    Click(dialog, IDC_COMPUTE_IMAX);
    lines = VerificationOf(dialog);
    SCOPED_TRACE(Joined(lines).toStdString());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("显示的 Imax = ")).isEmpty());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("是在显示的 ω0 = 10.00 krad/s 处算的，而当前 L、C 的谐振角频率是 5.000 krad/s"))
                     .isEmpty());
    dialog.EndDialog(IDCANCEL);
}

// Curves and results of 实验四 come from the latest "GO": an R typed since is
// named against the R they were computed with.
TEST_F(DialogVerification, SecondOrderSaysWhichRTheCurvesWereDrawnWith)
{
    using namespace second_order;
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, IDC_GO_UNDERDAMPED);
    TypeInto(dialog, IDC_R, QStringLiteral("100"));
    auto const lines = VerificationOf(dialog);
    SCOPED_TRACE(Joined(lines).toStdString());
    EXPECT_FALSE(LineWith(lines, QStringLiteral("显示的结果和曲线是按 R = 400 Ω 算的，当前 R = 100 Ω：请再按“GO”。")).isEmpty());
    EXPECT_TRUE(LineWith(lines, QStringLiteral("（显示")).isEmpty());
    dialog.EndDialog(IDCANCEL);
}

// The critical resistance typed back into R is reported critical, with both
// texts, which are the same.
TEST_F(DialogVerification, SecondOrderReportsTheShownCriticalResistanceAsCritical)
{
    using namespace second_order;
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, IDC_OVERDAMPED);
    TypeInto(dialog, IDC_L, QStringLiteral("0.1"));
    TypeInto(dialog, IDC_R, QStringLiteral("632.455532033676"));
    Click(dialog, IDC_GO_OVERDAMPED);
    auto const lines = VerificationOf(dialog);
    EXPECT_FALSE(LineWith(lines, QStringLiteral("R = 632.455532033676 Ω，临界电阻 Rc = 2√(L/C) = 632.455532033676 Ω，"
                                                "两者的 15 位有效数字相同（α = ω0），响应为临界阻尼。"))
                     .isEmpty())
        << Joined(lines).toStdString();
    dialog.EndDialog(IDCANCEL);
}

// The ratio of successive peaks is read off the plotted current: it agrees
// with e^(−α·2π/ωd) for the curve drawn, and a curve whose later samples are
// drawn higher gives another ratio, which the sentence shows.
TEST_F(DialogVerification, SecondOrderReadsThePeakRatioOffThePlottedSamples)
{
    using namespace second_order;
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, IDC_GO_UNDERDAMPED);
    auto const report = CollectReport(dialog, *FindExperiment(IDD_SECOND_ORDER));
    auto const texts = VisibleTexts(DescribeDialog(dialog).fields);
    dialog.EndDialog(IDCANCEL);
    auto const ratios = [](std::vector<QString> const& lines) {
        QString const line = LineWith(lines, QStringLiteral("两峰之比 "));
        static QRegularExpression const pattern(QStringLiteral("两峰之比 ([0-9.e-]+)，理论 e\\^\\(−α·2π/ωd\\) = ([0-9.e-]+)"));
        auto const match = pattern.match(line);
        EXPECT_TRUE(match.hasMatch()) << Joined(lines).toStdString();
        return std::pair { Read(match.captured(1)), Read(match.captured(2)) };
    };
    auto const [read, theory] = ratios(report.verification);
    EXPECT_NEAR(theory, std::exp(-200 * 2 * std::numbers::pi / std::sqrt(1e6 - 4e4)), 1e-6);
    EXPECT_NEAR(read, theory, 1e-3 * theory);

    auto curves = report.curves;
    for (auto& curve : curves) {
        auto const* scale = curve.curve.UsableScale();
        if (!scale || scale->symbol != "i")
            continue;
        // Each sample's distance from the zero line grows by 1 % per 10 samples.
        for (std::size_t n = 0; n < curve.curve.values.size(); ++n)
            if (auto& value = curve.curve.values[n])
                *value = scale->zeroLine + (*value - scale->zeroLine) * std::pow(1.01, double(n) / 10);
    }
    auto const [tampered, same] = ratios(VerificationLines(IDD_SECOND_ORDER, texts, curves));
    EXPECT_EQ(same, theory);
    EXPECT_GT(tampered, read * 1.05);
}

}
