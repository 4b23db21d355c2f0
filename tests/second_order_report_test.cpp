// The lab report and the curve data of 实验四 after a "GO": the circuit, the
// fields that circuit has and every result, both curves on physical axes,
// and a u_C column that is the closed-form response at every sample.

#include "report_test_support.h"

#include "experiments/second_order/second_order_dialog.h"
#include "report/curve_data.h"
#include "report/experiments.h"
#include "report/lab_report.h"

#include <cmath>
#include <map>

namespace {

using namespace second_order;

class SecondOrderReport : public ReportFixture { };

QStringList Names(std::vector<ReportValue> const& values)
{
    QStringList names;
    for (auto const& value : values)
        names << value.name;
    return names;
}

TEST_F(SecondOrderReport, HoldsTheCircuitItsFieldsResultsAndBothCurves)
{
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, IDC_GO_UNDERDAMPED);
    auto const report = CollectReport(dialog, *FindExperiment(IDD_SECOND_ORDER));

    EXPECT_EQ(report.pictures, std::vector<unsigned> { IDB_UNDERDAMPED });
    // The fields circuit 145 shows, not those it hides (G, i_S, U0, Gc, s1, s2).
    EXPECT_EQ(Names(report.inputs), (QStringList { "电阻R", "电感L", "电容C", "电压Us" }));
    EXPECT_EQ(Names(report.results), (QStringList { "临界电阻Rc", "响应类型", "α", "ω0", "ωd" }));
    EXPECT_EQ(report.results[1].text, QStringLiteral("欠阻尼"));

    ASSERT_EQ(report.curves.size(), 2u);
    for (auto const& curve : report.curves) {
        ASSERT_NE(curve.curve.UsableScale(), nullptr) << curve.caption.toStdString();
        // Plotted against time in volts or amperes.
        auto const* scale = curve.curve.UsableScale();
        EXPECT_EQ(scale->abscissa, CurveScale::Abscissa::Time);
        EXPECT_TRUE(scale->unit == "V" || scale->unit == "A") << scale->unit;
    }
    EXPECT_TRUE(report.curves[0].caption.startsWith(QStringLiteral("电容电压 u_C")))
        << report.curves[0].caption.toStdString();
    // The check, from the shown R = 400 Ω, L = 1 H, C = 1 μF: α = 200 1/s,
    // ω0 = 1000 rad/s, ωd = sqrt(ω0² − α²) and the peak ratio e^(−α·2π/ωd).
    double const omegaD = std::sqrt(1e6 - 4e4);
    QString const verification = report.verification.empty() ? QString() : QStringList(
        QList<QString>(report.verification.begin(), report.verification.end())).join(u'\n');
    EXPECT_TRUE(verification.contains(QStringLiteral("= 200 1/s"))) << verification.toStdString();
    EXPECT_TRUE(verification.contains(QStringLiteral("= 1000 rad/s"))) << verification.toStdString();
    EXPECT_TRUE(verification.contains(QStringLiteral("响应为欠阻尼"))) << verification.toStdString();
    EXPECT_TRUE(verification.contains(QString::number(omegaD, 'g', 6))) << verification.toStdString();
    EXPECT_TRUE(verification.contains(QString::number(std::exp(-200 * 2 * M_PI / omegaD), 'g', 6)))
        << verification.toStdString();
    EXPECT_TRUE(messages.requests.empty());
    dialog.EndDialog(IDCANCEL);
}

// Each value's unit is the one the dialog shows beside it for the circuit
// chosen: the parallel circuit's G and i_S are in siemens and amperes, an
// oscillation's ωd in rad/s.
struct UnitCase {
    char const* name;
    int go;
    std::vector<std::pair<char const*, char const*>> units; // name, unit
};

void PrintTo(UnitCase const& c, std::ostream* out) { *out << c.name; }

class SecondOrderUnits : public ReportFixture, public ::testing::WithParamInterface<UnitCase> { };

TEST_P(SecondOrderUnits, EachValueHasTheUnitTheDialogShowsBesideIt)
{
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, GetParam().go);
    auto const report = CollectReport(dialog, *FindExperiment(IDD_SECOND_ORDER));
    std::map<QString, QString> units;
    for (auto const* values : { &report.inputs, &report.results })
        for (auto const& value : *values)
            units[value.name] = value.unit;
    for (auto const& [name, unit] : GetParam().units) {
        ASSERT_TRUE(units.contains(QString::fromUtf8(name))) << name;
        EXPECT_EQ(units[QString::fromUtf8(name)], QString::fromUtf8(unit)) << name;
    }
    // The screen reader hears the same unit beside each field that shows.
    for (auto const& [name, unit] : GetParam().units) {
        bool heard = false;
        for (int id = IDC_R; id <= IDC_GC; ++id) {
            auto* widget = dialog.GetDlgItem(id)->Widget();
            heard = heard || (!widget->isHidden()
                && widget->accessibleName() == QString::fromUtf8(name) + QStringLiteral("（%1）").arg(QString::fromUtf8(unit)));
        }
        EXPECT_TRUE(heard) << name;
    }
    dialog.EndDialog(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Circuits, SecondOrderUnits,
    ::testing::Values(UnitCase { "parallel", IDC_GO_CRITICAL,
                          { { "电导G", "西" }, { "电流iS", "安" }, { "电感L", "亨" }, { "临界电导Gc", "西" },
                              { "s1", "1/s" } } },
        UnitCase { "series", IDC_GO_UNDERDAMPED,
            { { "电阻R", "欧" }, { "电压Us", "伏" }, { "临界电阻Rc", "欧" }, { "ωd", "rad/s" }, { "α", "1/s" } } },
        UnitCase { "lossless", IDC_GO_UNDAMPED, { { "电压U0", "伏" }, { "电容C", "法" }, { "ωd", "rad/s" } } }),
    [](auto const& info) { return std::string(info.param.name); });

// The circuit picture prints example values; the report says the values
// used are those of its table.
TEST_F(SecondOrderReport, SaysUnderThePictureThatTheValuesUsedAreThoseOfTheTable)
{
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    TypeInto(dialog, IDC_R, QStringLiteral("1000"));
    Click(dialog, IDC_GO_OVERDAMPED); // picture 143 prints R 4kΩ
    auto const report = CollectReport(dialog, *FindExperiment(IDD_SECOND_ORDER));
    ASSERT_EQ(report.pictures, std::vector<unsigned> { IDB_OVERDAMPED });
    EXPECT_TRUE(report.pictureValues.contains(QStringLiteral("“输入参数”"))) << report.pictureValues.toStdString();
    ASSERT_FALSE(report.inputs.empty());
    EXPECT_EQ(report.inputs[0].text, QStringLiteral("1000"));
    dialog.EndDialog(IDCANCEL);
}

// One circuit in a report: after another circuit is chosen, or values are
// refused, no curve of earlier values stands beside its picture and fields,
// and the check says nothing of results that are not shown.
TEST_F(SecondOrderReport, NeverMixesOneCircuitsCurvesWithAnothersPictureOrEmptiedResults)
{
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    auto const& experiment = *FindExperiment(IDD_SECOND_ORDER);
    Click(dialog, IDC_GO_OVERDAMPED);
    ASSERT_EQ(CollectReport(dialog, experiment).curves.size(), 2u);
    Click(dialog, IDC_CRITICAL);
    auto report = CollectReport(dialog, experiment);
    EXPECT_EQ(report.pictures, std::vector<unsigned> { IDB_CRITICAL });
    EXPECT_TRUE(report.curves.empty());

    Click(dialog, IDC_GO_UNDERDAMPED);
    TypeInto(dialog, IDC_R, QStringLiteral("-5"));
    Click(dialog, IDC_GO_UNDERDAMPED);
    ASSERT_EQ(messages.requests.size(), 1u);
    report = CollectReport(dialog, experiment);
    EXPECT_TRUE(report.curves.empty());
    for (auto const& line : report.verification)
        EXPECT_FALSE(line.contains(QStringLiteral("（显示 ）"))) << line.toStdString();
    dialog.EndDialog(IDCANCEL);
}

// u_C = 10·(1 − e^(−αt)·(cos ωd·t + α/ωd·sin ωd·t)) V with α = 200 1/s and
// ωd = sqrt(1e6 − 4e4) rad/s, at the time each row gives.
TEST_F(SecondOrderReport, TheVoltagesCurveDataIsTheClosedFormResponse)
{
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, IDC_GO_UNDERDAMPED);
    auto const* curve = CurveOnPanel(dialog, IDC_VOLTAGE_PANEL);
    ASSERT_NE(curve, nullptr);
    auto const table = TabulateCurve(*curve);
    EXPECT_EQ(table.header, (QStringList { "样点 n", "t (s)", "面板纵坐标（绘图单位）", "u_C (V)" }));
    ASSERT_EQ(table.rows.size(), 335);
    double const alpha = 200, omegaD = std::sqrt(1e6 - 4e4);
    for (auto const& row : table.rows) {
        double const t = row[1].toDouble();
        double const expected
            = 10 * (1 - std::exp(-alpha * t) * (std::cos(omegaD * t) + alpha / omegaD * std::sin(omegaD * t)));
        // The table shows 15 significant digits.
        ASSERT_NEAR(row[3].toDouble(), expected, 1e-12) << "n = " << row[0].toStdString();
    }
    dialog.EndDialog(IDCANCEL);
}

// The trajectory's data has its x and both quantities on every row.
TEST_F(SecondOrderReport, TheTrajectorysDataHasTimeAndBothQuantities)
{
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, IDC_TRAJECTORY);
    Click(dialog, IDC_GO_UNDERDAMPED);
    auto const* curve = CurveOnPanel(dialog, IDC_CURRENT_PANEL);
    ASSERT_NE(curve, nullptr);
    auto const table = TabulateCurve(*curve);
    EXPECT_EQ(table.header,
        (QStringList { "样点 n", "t (s)", "面板横坐标（绘图单位）", "面板纵坐标（绘图单位）", "u_C (V)", "i (A)" }));
    ASSERT_EQ(table.rows.size(), 335);
    auto const* scale = curve->UsableScale();
    ASSERT_NE(scale, nullptr);
    for (int n : { 0, 50, 334 }) {
        auto const state = ResponseAt({ SecondOrderCircuitKind::SeriesStep, 400, 0, 1, 1e-6, 10 }, scale->AbscissaAt(n));
        EXPECT_NEAR(table.rows[n][4].toDouble(), state.uC, 1e-9);
        EXPECT_NEAR(table.rows[n][5].toDouble(), state.current, 1e-12);
    }
    dialog.EndDialog(IDCANCEL);
}

}
