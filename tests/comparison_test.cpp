// Curves kept for comparison: the legend, the data, the plots per quantity,
// the window and its commands, and the comparison in the lab report.

#include "experiment_dialogs.h"
#include "report_test_support.h"

#include "core/number_text.h"
#include "drawing/plot_curve.h"
#include "report/comparison_window.h"
#include "report/csv.h"
#include "report/experiments.h"
#include "report/lab_report.h"
#include "report/plot_window.h"
#include "report/rendering.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

KeptCurve Kept(std::vector<KeptField> fields, QString press = {}, QTime time = QTime(14, 7, 31))
{
    KeptCurve kept;
    kept.fields = std::move(fields);
    kept.press = std::move(press);
    kept.pressed = QDateTime(QDate(2026, 12, 17), time);
    return kept;
}

ComparisonPlot PlotOf(std::vector<KeptCurve> curves)
{
    ComparisonPlot plot;
    plot.curves = std::move(curves);
    return plot;
}

struct LegendCase {
    char const* name;
    std::vector<KeptCurve> curves;
    QStringList legends;
};

void PrintTo(LegendCase const& c, std::ostream* out) { *out << c.name; }

class LegendTest : public ::testing::TestWithParam<LegendCase> { };

TEST_P(LegendTest, NamesEachCurveByExactlyTheFieldsThatDiffer)
{
    EXPECT_EQ(Legends(PlotOf(GetParam().curves)), GetParam().legends);
}

KeptField const kC { "电容C=", "1e-006", "法" };
KeptField const kL { "电感L=", "0.01", "亨" };

INSTANTIATE_TEST_SUITE_P(Cases, LegendTest,
    ::testing::Values(
        LegendCase { "OneFieldDiffers",
            { Kept({ { "电阻R=", "100", "欧" }, kC, kL }), Kept({ { "电阻R=", "300", "欧" }, kC, kL }) },
            { "R = 100 Ω", "R = 300 Ω" } },
        LegendCase { "TwoFieldsDifferWithPrefixes",
            { Kept({ { "电阻R=", "1000", "欧" }, { "电容C=", "4.7e-006", "法" }, kL }),
                Kept({ { "电阻R=", "2200", "欧" }, { "电容C=", "1e-007", "法" }, kL }) },
            { "R = 1 kΩ, C = 4.7 µF", "R = 2.2 kΩ, C = 100 nF" } },
        LegendCase { "UnitInBracketsAfterTheSymbol",
            { Kept({ { "R1（欧）", "10", "" }, { "Us（伏）", "5", "" } }),
                Kept({ { "R1（欧）", "10", "" }, { "Us（伏）", "-12", "" } }) },
            { "Us = 5 V", "Us = −12 V" } },
        LegendCase { "NothingDiffersNamesTheValuesAndThePressTime",
            { Kept({ kC, kL }, {}, QTime(9, 0, 5)), Kept({ kC, kL }, {}, QTime(9, 1, 0)) },
            { "C = 1 µF, L = 10 mH (09:00:05)", "C = 1 µF, L = 10 mH (09:01:00)" } },
        LegendCase { "ALoneCurveIsNamedByItsValues",
            { Kept({ { "电导G=", "0.004", "西" }, { "电流iS=", "0.01", "安" } }) }, { "G = 4 mS, iS = 10 mA" } },
        LegendCase { "SameValuesTwiceAreToldApartByTime",
            { Kept({ { "电阻R=", "100", "欧" } }, {}, QTime(9, 0, 5)),
                Kept({ { "电阻R=", "300", "欧" } }, {}, QTime(9, 0, 9)),
                Kept({ { "电阻R=", "100", "欧" } }, {}, QTime(9, 0, 12)) },
            { "R = 100 Ω (09:00:05)", "R = 300 Ω", "R = 100 Ω (09:00:12)" } },
        LegendCase { "ADifferentButtonIsNamed",
            { Kept({ kC }, "零状态响应 电容电压"), Kept({ kC }, "全响应 电容电压") },
            { "零状态响应 电容电压", "全响应 电容电压" } },
        LegendCase { "TextThatIsNoNumberStaysAsShown",
            { Kept({ { "电阻R=", "abc", "欧" } }), Kept({ { "电阻R=", "5", "欧" } }) }, { "R = abc Ω", "R = 5 Ω" } }));

// The program's number text has 15 significant digits.
bool SameNumber(double written, double value) { return std::fabs(written - value) <= 1e-14 * std::fabs(value); }

// ---- With the dialogs ------------------------------------------------------------

class ComparisonTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        ForgetAllComparisons();
    }
    void TearDown() override
    {
        ForgetAllComparisons();
        ReportFixture::TearDown();
    }

    static ExperimentInfo const& Experiment(CDialog const& dialog) { return *FindExperiment(dialog.TemplateId()); }

    // 实验五's curve for each R, each kept.
    static void KeepResonanceCurves(CMyDlg2& dialog, QStringList const& resistances)
    {
        for (auto const& r : resistances) {
            TypeInto(dialog, resonance::IDC_R, r);
            Click(dialog, resonance::IDC_SIMULATE);
            KeepPanelCurve(dialog, resonance::IDC_CURVE_PANEL, Experiment(dialog));
        }
    }
};

// The legend says what the press that drew the curve had, not what the
// fields say after being edited since.
TEST_F(ComparisonTest, KeepsTheCurveWithTheFieldsOfThePressThatDrewIt)
{
    CMyDlg2 dialog;
    Open(dialog);
    KeepResonanceCurves(dialog, { "100" });
    TypeInto(dialog, resonance::IDC_R, QStringLiteral("300"));
    Click(dialog, resonance::IDC_SIMULATE);
    TypeInto(dialog, resonance::IDC_R, QStringLiteral("555"));
    KeepPanelCurve(dialog, resonance::IDC_CURVE_PANEL, Experiment(dialog));

    auto const& comparison = ComparisonOf(Experiment(dialog));
    ASSERT_EQ(comparison.plots.size(), 1u);
    EXPECT_EQ(Legends(comparison.plots[0]), (QStringList { "R = 100 Ω", "R = 300 Ω" }));
    // The curve is the one shown, as data.
    EXPECT_EQ(comparison.plots[0].curves[1].curve.values, CurveOnPanel(dialog, resonance::IDC_CURVE_PANEL)->values);

    QWidget* window = PlotWindowOf(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("曲线比较 - ") + QString::fromUtf8(Experiment(dialog).title));
    EXPECT_TRUE(window->isWindow());
    dialog.EndDialog(IDCANCEL);
}

// Every value column of the CSV is its curve's physical value at every
// sample, beside the omega of that sample: the windows follow each curve's
// half-power band, so R = 100 and 300 ohms have their own omega columns.
TEST_F(ComparisonTest, DataHoldsEveryKeptCurvesPhysicalValuesAtEverySample)
{
    CMyDlg2 dialog;
    Open(dialog);
    KeepResonanceCurves(dialog, { "100", "300" });
    auto const& plot = ComparisonOf(Experiment(dialog)).plots.at(0);
    auto const rows = ParseCsv(CsvTable(ComparisonTable(plot, false).header, ComparisonTable(plot, false).rows));
    ASSERT_EQ(rows.size(), 2 + kLastSample); // header, samples 0 to 334
    EXPECT_EQ(rows[0],
        (QStringList { "ω (rad/s) R = 100 Ω", "I (A) R = 100 Ω", "ω (rad/s) R = 300 Ω", "I (A) R = 300 Ω" }));
    for (std::size_t c = 0; c < 2; ++c) {
        auto const& curve = plot.curves[c].curve;
        auto const& scale = *curve.UsableScale();
        for (int n = 0; n <= kLastSample; ++n) {
            auto const& row = rows[n + 1];
            ASSERT_TRUE(SameNumber(ParseNumber(row[qsizetype(2 * c)].toStdString()).value_or(NAN), scale.AbscissaAt(n))) << n;
            auto const value = ParseNumber(row[qsizetype(2 * c + 1)].toStdString());
            ASSERT_TRUE(value) << n;
            EXPECT_TRUE(SameNumber(*value, scale.ValueOf(*curve.values[std::size_t(n)]))) << c << ' ' << n;
        }
    }
    dialog.EndDialog(IDCANCEL);
}

// 实验四's fitted time windows differ with R: each curve gets its own
// abscissa column.
TEST_F(ComparisonTest, CurvesWithOwnSamplesGetAnAbscissaColumnEach)
{
    CMyDlg5 dialog;
    Open(dialog);
    for (auto const* r : { "4000", "40000" }) {
        Click(dialog, second_order::IDC_GO_OVERDAMPED);
        TypeInto(dialog, second_order::IDC_R, QString::fromUtf8(r));
        Click(dialog, second_order::IDC_GO_OVERDAMPED);
        KeepPanelCurve(dialog, second_order::IDC_VOLTAGE_PANEL, Experiment(dialog));
    }
    auto const& plot = ComparisonOf(Experiment(dialog)).plots.at(0);
    auto const table = ComparisonTable(plot, false);
    ASSERT_EQ(table.header.size(), 4);
    EXPECT_EQ(table.header[0], QStringLiteral("t (s) R = 4 kΩ"));
    EXPECT_EQ(table.header[3], QStringLiteral("u_C (V) R = 40 kΩ"));
    for (std::size_t c = 0; c < 2; ++c) {
        auto const& curve = plot.curves[c].curve;
        auto const& scale = *curve.UsableScale();
        int row = 0;
        for (int n = std::max(0, curve.firstSample); n <= kLastSample; ++n, ++row) {
            auto const& cells = table.rows[row];
            EXPECT_TRUE(SameNumber(ParseNumber(cells[qsizetype(2 * c)].toStdString()).value_or(NAN), scale.AbscissaAt(n)));
            EXPECT_TRUE(SameNumber(ParseNumber(cells[qsizetype(2 * c + 1)].toStdString()).value_or(NAN),
                scale.ValueOf(*curve.values[std::size_t(n)])));
        }
    }
    dialog.EndDialog(IDCANCEL);
}

// A curve of another quantity opens a plot of its own, never a second axis:
// 实验三's capacitor current and voltage.
TEST_F(ComparisonTest, ACurveOfAnotherQuantityOpensASecondPlot)
{
    CMyDlg4 dialog;
    Open(dialog);
    Click(dialog, first_order::IDC_ZERO_STATE);
    Click(dialog, first_order::IDC_GO_ZERO_STATE_CURRENT);
    Click(dialog, first_order::IDC_GO_ZERO_STATE_VOLTAGE);
    auto const& experiment = Experiment(dialog);
    KeepPanelCurve(dialog, first_order::IDC_LEFT_PANEL, experiment);
    KeepPanelCurve(dialog, first_order::IDC_RIGHT_PANEL, experiment);
    auto const& comparison = ComparisonOf(experiment);
    ASSERT_EQ(comparison.plots.size(), 2u);
    EXPECT_EQ(comparison.plots[0].name, QStringLiteral("电容电流 i_C"));
    EXPECT_EQ(comparison.plots[1].name, QStringLiteral("电容电压 u_C"));
    // The window shows the plot of the curve just added, and a tab per plot.
    EXPECT_EQ(PlotWindowPage(dialog), 1);
    auto* tabs = PlotWindowOf(dialog)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    // A second current goes with the first.
    TypeInto(dialog, first_order::IDC_R2, QStringLiteral("20"));
    Click(dialog, first_order::IDC_GO_ZERO_STATE_CURRENT);
    KeepPanelCurve(dialog, first_order::IDC_LEFT_PANEL, experiment);
    EXPECT_EQ(comparison.plots.size(), 2u);
    EXPECT_EQ(comparison.plots[0].curves.size(), 2u);
    EXPECT_EQ(PlotWindowPage(dialog), 0);
    dialog.EndDialog(IDCANCEL);
}

// The colours of an image of the plot: each kept curve draws in its own.
TEST_F(ComparisonTest, AnImageOfTwoCurvesHoldsTwoCurveColours)
{
    CMyDlg2 dialog;
    Open(dialog);
    KeepResonanceCurves(dialog, { "100" });
    auto const& experiment = Experiment(dialog);
    auto const colours = [](QImage const& image) {
        QSet<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QRgb const pixel = image.pixel(x, y) & 0xFFFFFF;
                for (std::size_t i = 0; i < 2; ++i)
                    if (pixel == (LineColour(i).rgb() & 0xFFFFFF))
                        found << pixel;
            }
        return found.size();
    };
    EXPECT_EQ(colours(ComparisonImage(experiment, 0)), 1);
    KeepResonanceCurves(dialog, { "300" });
    EXPECT_EQ(colours(ComparisonImage(experiment, 0)), 2);
    EXPECT_NE(LineColour(0), LineColour(1));
    EXPECT_NE(LineDashes(0), LineDashes(1));
    dialog.EndDialog(IDCANCEL);
}

// A lone curve is named by all its values: 实验三's eight fields make a name
// wider than the plot, which goes on in lines under its swatch (breaking
// after a term's comma) and stays inside the plot's width.
TEST_F(ComparisonTest, ALongLegendGoesOnInLinesInsideThePlot)
{
    CMyDlg4 dialog;
    Open(dialog);
    Click(dialog, first_order::IDC_ZERO_INPUT);
    Click(dialog, first_order::IDC_GO_ZERO_INPUT_CAPACITOR);
    KeepPanelCurve(dialog, first_order::IDC_LEFT_PANEL, Experiment(dialog));
    auto const& comparison = ComparisonOf(Experiment(dialog));
    ASSERT_EQ(comparison.plots.size(), 1u);
    auto const data = ComparisonPlotData(comparison.plots[0], false);
    ASSERT_EQ(data.lines.size(), 1u);
    EXPECT_GE(data.lines[0].legend.count(QStringLiteral(", ")), 7) << data.lines[0].legend.toStdString();
    QString const family = QString::fromUtf16(kReportFontFamily);
    QSizeF const size = CurvePlotSizeFor(data, family);
    EXPECT_EQ(size.width(), kCurvePlotSize.width());
    // Drawn at its size on a page twice as wide: nothing right of the plot.
    QImage page(QSize(int(size.width()) * 2, int(size.height()) + 1), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        DrawCurvePlot(painter, QRectF(QPointF(), size), family, comparison.plots[0].caption, data);
    }
    int outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = int(size.width()) + 1; x < page.width(); ++x)
            outside += page.pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_EQ(outside, 0);
    // Every term is drawn whole on some line: the legend's height holds them.
    EXPECT_GT(size.height(), kCurvePlotSize.height() + 2 * QFontMetricsF(QFont(family, 7)).height());
    dialog.EndDialog(IDCANCEL);
}

// The universal resonance curve: I/Imax against omega/omega0, every curve
// peaking at 1 where omega = omega0.
TEST_F(ComparisonTest, NormalisedResonanceCurvesPeakAtOneAtOmega0)
{
    CMyDlg2 dialog;
    Open(dialog);
    KeepResonanceCurves(dialog, { "100", "300" });
    auto const& plot = ComparisonOf(Experiment(dialog)).plots.at(0);
    ASSERT_TRUE(CanNormalise(plot));
    auto const data = ComparisonPlotData(plot, true);
    EXPECT_EQ(data.x.name, QStringLiteral("ω/ω0"));
    EXPECT_EQ(data.y.name, QStringLiteral("I/Imax"));
    EXPECT_FALSE(data.y.unit.has_value());
    for (auto const& line : data.lines) {
        QPointF peak(0, -1);
        for (auto const& stretch : line.stretches)
            for (auto const& point : stretch)
                if (point.y() > peak.y())
                    peak = point;
        EXPECT_NEAR(peak.y(), 1.0, 1e-12) << line.legend.toStdString();
        EXPECT_NEAR(peak.x(), 1.0, 1e-12) << line.legend.toStdString();
    }
    EXPECT_EQ(ComparisonTable(plot, true).header[1], QStringLiteral("I/Imax R = 100 Ω"));
    // A time curve has no normalised view.
    CMyDlg4 other;
    Open(other);
    Click(other, first_order::IDC_GO_ZERO_STATE_CURRENT);
    KeepPanelCurve(other, first_order::IDC_LEFT_PANEL, Experiment(other));
    EXPECT_FALSE(CanNormalise(ComparisonOf(Experiment(other)).plots.at(0)));
    other.EndDialog(IDCANCEL);
    dialog.EndDialog(IDCANCEL);
}

// Where the window draws its plots.
QWidget* Canvas(CDialog const& dialog) { return PlotWindowOf(dialog)->findChild<QWidget*>(QStringLiteral("plotCanvas")); }

// Opens the canvas's menu from the keyboard; the menu open then.
QMenu* OpenWindowMenu(CDialog const& dialog)
{
    QWidget* canvas = Canvas(dialog);
    if (!canvas)
        ADD_FAILURE() << "no canvas";
    if (!canvas)
        return nullptr;
    QPoint const centre = canvas->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, canvas->mapToGlobal(centre));
    QApplication::sendEvent(canvas, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList WindowMenu(CDialog const& dialog)
{
    QStringList texts;
    if (auto* menu = OpenWindowMenu(dialog)) {
        for (auto* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-")
                                            : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        menu->close();
    }
    return texts;
}

// A curve keeps its colour and dash when another goes, and a curve added
// later takes a pen no curve of its plot has.
TEST_F(ComparisonTest, EachCurveKeepsItsPenWhenAnotherIsRemoved)
{
    CMyDlg2 dialog;
    Open(dialog);
    auto const& experiment = Experiment(dialog);
    KeepResonanceCurves(dialog, { "100", "300", "1000" });
    auto& comparison = ComparisonOf(experiment);
    RemoveFromComparison(comparison, 0, 0);
    auto const pens = [&comparison] {
        std::vector<std::size_t> pens;
        for (auto const& line : ComparisonPlotData(comparison.plots.at(0), false).lines)
            pens.push_back(line.pen);
        return pens;
    };
    EXPECT_EQ(pens(), (std::vector<std::size_t> { 1, 2 }));
    KeepResonanceCurves(dialog, { "50" });
    EXPECT_EQ(pens(), (std::vector<std::size_t> { 1, 2, 0 }));
    dialog.EndDialog(IDCANCEL);
}

// "状态轨迹" draws the trajectory again from the last press's response: kept,
// it is named by that press's values, not by the fields edited since.
TEST_F(ComparisonTest, ATrajectoryRedrawnByItsCheckBoxKeepsThePressValues)
{
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, second_order::IDC_GO_UNDERDAMPED); // R = 400
    TypeInto(dialog, second_order::IDC_R, QStringLiteral("100"));
    Click(dialog, second_order::IDC_TRAJECTORY);
    KeepPanelCurve(dialog, second_order::IDC_CURRENT_PANEL, Experiment(dialog));
    auto const& comparison = ComparisonOf(Experiment(dialog));
    ASSERT_EQ(comparison.plots.size(), 1u);
    ASSERT_EQ(comparison.plots[0].curves.size(), 1u);
    EXPECT_TRUE(ComparisonPlotData(comparison.plots[0], false).paths);
    auto const legend = Legends(comparison.plots[0]).value(0);
    EXPECT_TRUE(legend.contains(QStringLiteral("R = 400 Ω"))) << legend.toStdString();
    EXPECT_TRUE(comparison.plots[0].curves[0].press.startsWith(QStringLiteral("GO"))) << comparison.plots[0].curves[0].press.toStdString();
    dialog.EndDialog(IDCANCEL);
}

// The parallel circuit's values are in the units its dialog shows: siemens
// and amperes.
TEST_F(ComparisonTest, TheParallelCircuitsCurveIsNamedInSiemensAndAmperes)
{
    CMyDlg5 dialog;
    Open(dialog);
    Click(dialog, second_order::IDC_GO_CRITICAL);
    KeepPanelCurve(dialog, second_order::IDC_VOLTAGE_PANEL, Experiment(dialog));
    auto const& comparison = ComparisonOf(Experiment(dialog));
    ASSERT_EQ(comparison.plots.size(), 1u);
    EXPECT_EQ(Legends(comparison.plots[0]), QStringList { QStringLiteral("G = 4 mS, L = 1 H, C = 4 µF, iS = 10 mA") });
    dialog.EndDialog(IDCANCEL);
}

// On paths a curve passes one abscissa many times: the readout and "移除曲线"
// take each path's point nearest the mouse, not its first crossing of the
// mouse's abscissa. Path A runs along the bottom, up the right side and back
// along the top of the plot; path B across its middle. The mouse just under
// the top edge is nearest A, whose first crossing of its column is at the
// bottom.
TEST(ComparisonPaths, TheNearestPathAndPointAreTakenByDistance)
{
    CurvePlotData data;
    data.paths = true;
    PlotLine a, b;
    a.stretches = { { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } } };
    b.stretches = { { { 0, 5 }, { 10, 5 } } };
    data.lines = { a, b };
    PlotFrame frame;
    frame.frame = QRectF(0, 0, 100, 100);
    frame.xMin = 0, frame.xMax = 10, frame.yMin = 0, frame.yMax = 10;
    frame.drawn = true;
    QPointF const mouse = frame.Map({ 2, 9.5 });
    EXPECT_EQ(NearestLine(data, frame, mouse), std::optional<std::size_t>(0));
    auto const point = NearestPointOnPath(data.lines[0], frame, mouse);
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x(), 2, 1e-9);
    EXPECT_NEAR(point->y(), 10, 1e-9);
    // Near the middle line B is nearest.
    EXPECT_EQ(NearestLine(data, frame, frame.Map({ 2, 5.5 })), std::optional<std::size_t>(1));
}

// The kept curves outlive the dialog: a dialog of the experiment opened
// later shows them again; removing and clearing take them away.
TEST_F(ComparisonTest, KeptCurvesOutliveTheDialogAndGoWhenRemovedOrCleared)
{
    {
        CMyDlg2 dialog;
        Open(dialog);
        KeepResonanceCurves(dialog, { "100", "300", "1000" });
        EXPECT_EQ(WindowMenu(dialog),
            (QStringList { "复制图像(&I)", "保存图像(&G)...", "复制数据(&D)", "导出数据(&E)...", "-", "移除曲线(&R)",
                "全部清除(&L)", "归一化(&N)" }));
        dialog.EndDialog(IDCANCEL);
    }
    CMyDlg2 dialog;
    Open(dialog);
    auto const& experiment = Experiment(dialog);
    EXPECT_EQ(PlotWindowOf(dialog), nullptr);
    ShowComparison(dialog, experiment);
    ASSERT_NE(PlotWindowOf(dialog), nullptr);
    ASSERT_EQ(ComparisonOf(experiment).CurveCount(), 3u);
    // Without a mouse position the curve added last goes.
    auto* popup = OpenWindowMenu(dialog);
    ASSERT_NE(popup, nullptr);
    for (auto* action : popup->actions())
        if (action->text() == QStringLiteral("移除曲线(&R)"))
            action->trigger();
    EXPECT_EQ(Legends(ComparisonOf(experiment).plots.at(0)), (QStringList { "R = 100 Ω", "R = 300 Ω" }));

    // Clearing asks first; No keeps them.
    {
        MessageLog log(MessageResult::No);
        EXPECT_FALSE(ClearComparison(experiment));
        EXPECT_EQ(log.requests.size(), 1u);
    }
    EXPECT_EQ(ComparisonOf(experiment).CurveCount(), 2u);
    {
        MessageLog log(MessageResult::Yes);
        EXPECT_TRUE(ClearComparison(experiment));
    }
    EXPECT_EQ(ComparisonOf(experiment).CurveCount(), 0u);
    RefreshPlotWindow(dialog);
    QApplication::processEvents();
    EXPECT_EQ(PlotWindowOf(dialog), nullptr);
    dialog.EndDialog(IDCANCEL);
}

// The dialog's context menu offers to add the panel's curve and to show the
// comparison, each only when it can.
TEST_F(ComparisonTest, TheDialogMenuAddsACurveAndShowsTheComparison)
{
    CMyDlg2 dialog;
    Open(dialog);
    QWidget* panel = dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)->Widget();
    auto const menuOf = [](QWidget* widget) {
        QPoint const at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    auto const itemTexts = [](QMenu* menu) {
        QStringList texts;
        for (auto* action : menu->actions())
            texts << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return texts;
    };
    QMenu* menu = menuOf(panel);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(itemTexts(menu).contains(QStringLiteral("加入比较(&A) (off)")));
    EXPECT_TRUE(itemTexts(menu).contains(QStringLiteral("显示曲线比较(&M) (off)")));
    menu->close();

    Click(dialog, resonance::IDC_SIMULATE);
    menu = menuOf(panel);
    ASSERT_NE(menu, nullptr);
    for (auto* action : menu->actions())
        if (action->text() == QStringLiteral("加入比较(&A)"))
            action->trigger();
    menu->close();
    EXPECT_EQ(ComparisonOf(Experiment(dialog)).CurveCount(), 1u);
    ASSERT_NE(PlotWindowOf(dialog), nullptr);
    PlotWindowOf(dialog)->close();
    QApplication::processEvents();
    menu = menuOf(dialog.GetDlgItem(resonance::IDC_R)->Widget()->parentWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(itemTexts(menu).contains(QStringLiteral("显示曲线比较(&M)")));
    menu->close();
    dialog.EndDialog(IDCANCEL);
}

// Copy and export through the window: the whole plot's table, one CSV.
TEST_F(ComparisonTest, CopyAndExportTheWholePlot)
{
    CMyDlg2 dialog;
    Open(dialog);
    KeepResonanceCurves(dialog, { "100", "300" });
    auto const& experiment = Experiment(dialog);
    CopyComparisonData(experiment, 0);
    QString const copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("ω (rad/s) R = 100 Ω\tI (A) R = 100 Ω\tω (rad/s) R = 300 Ω\tI (A) R = 300 Ω")))
        << copied.left(80).toStdString();
    QString const path = DataPath(QStringLiteral("compare.csv"));
    {
        FileAnswer answer(path);
        ExportComparisonData(experiment, 0);
        ASSERT_EQ(answer.requests.size(), 1u);
        EXPECT_TRUE(answer.requests[0].filter.contains(QStringLiteral("*.csv")));
    }
    auto const rows = ParseCsv(ReadFile(path));
    ASSERT_EQ(rows.size(), 2 + kLastSample);
    EXPECT_EQ(rows[0].size(), 4);
    // An image as PNG and SVG.
    QString const svg = DataPath(QStringLiteral("compare.svg"));
    FileAnswer answer(svg, QStringLiteral("SVG 图像 (*.svg)"));
    SaveComparisonImage(experiment, 0);
    EXPECT_TRUE(ReadFile(svg).contains("<svg"));
    dialog.EndDialog(IDCANCEL);
}

// The lab report holds each comparison plot after the single curves, its
// legend as text.
TEST_F(ComparisonTest, TheReportHoldsEachLegendEntry)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-machine installs them)";
    CMyDlg2 dialog;
    Open(dialog);
    KeepResonanceCurves(dialog, { "100", "300", "1000" });
    auto const& experiment = Experiment(dialog);
    auto const report = CollectReport(dialog, experiment);
    ASSERT_EQ(report.comparisons.size(), 1u);
    EXPECT_EQ(report.comparisons[0].plot.lines.size(), 3u);

    QString const path = DataPath(QStringLiteral("report.pdf"));
    {
        FileAnswer answer(path);
        ExportReport(dialog, experiment);
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    ASSERT_TRUE(process.waitForFinished(60000));
    QString const text = QString::fromUtf8(process.readAllStandardOutput());
    qsizetype const comparison = text.indexOf(QStringLiteral("曲线比较"));
    EXPECT_GT(comparison, text.indexOf(QStringLiteral("回路电流"))) << "the comparison comes after the single curves";
    for (auto const* legend : { "R = 100 Ω", "R = 300 Ω", "R = 1 kΩ" })
        EXPECT_GT(text.indexOf(QString::fromUtf8(legend), comparison), comparison) << legend;
    dialog.EndDialog(IDCANCEL);
}

}

// The key values of each kept curve. A series circuit's current peaks at
// Us / R at omega0 = 1 / sqrt(LC) (实验五's Us = 5 V, L = 0.1 H, C = 0.1 µF:
// 10 krad/s). Each window starts on a round cell below the half-power band
// less one bandwidth: 8 krad/s for R = 100 ohms (band 1 krad/s), 4 krad/s for
// 300 ohms (band 3 krad/s), where Us / |R + j(omega L - 1/(omega C))| is 10.85 mA and
// 2.357 mA. Normalised, every curve peaks at 1 where omega/omega0 = 1.
TEST_F(ComparisonTest, TheSummaryListsEachCurvesStartEndAndExtremesWhereItHasThem)
{
    CMyDlg2 dialog;
    Open(dialog);
    KeepResonanceCurves(dialog, { "100", "300" });
    auto const& plot = ComparisonOf(Experiment(dialog)).plots.at(0);
    auto const summary = ComparisonSummary(plot, false);
    EXPECT_EQ(summary.header, (QStringList { "曲线", "起点 I", "终点 I", "最大值 I", "最小值 I" }));
    ASSERT_EQ(summary.rows.size(), 2);
    QString const starts[] = { QStringLiteral("10.85 mA（ω = 8.000 krad/s）"), QStringLiteral("2.357 mA（ω = 4.000 krad/s）") };
    for (qsizetype i = 0; i < 2; ++i) {
        ASSERT_EQ(summary.rows[i].size(), 5);
        EXPECT_EQ(summary.rows[i][0], Legends(plot)[i]);
        EXPECT_EQ(summary.rows[i][1], starts[i]);
        // The current falls on both sides of the peak: the smallest is at an end.
        EXPECT_TRUE(summary.rows[i][4] == summary.rows[i][1] || summary.rows[i][4] == summary.rows[i][2])
            << summary.rows[i][4].toStdString();
    }
    EXPECT_EQ(summary.rows[0][3], QStringLiteral("50.00 mA（ω = 10.00 krad/s）"));
    EXPECT_EQ(summary.rows[1][3], QStringLiteral("16.67 mA（ω = 10.00 krad/s）"));
    auto const normalised = ComparisonSummary(plot, true);
    ASSERT_EQ(normalised.rows.size(), 2);
    EXPECT_EQ(normalised.header[3], QStringLiteral("最大值 I/Imax"));
    for (auto const& row : normalised.rows)
        EXPECT_EQ(row.value(3), QStringLiteral("1.000（ω/ω0 = 1.000）"));
    dialog.EndDialog(IDCANCEL);
}

// The window lists the summary in a table a screen reader reads cell by
// cell, named and described, that Tab reaches from the plot and leaves
// again; it follows the curves as one is removed.
// From the keyboard the window's menu opens with its first item active (a
// screen reader says it at once), and "移除曲线" takes the curve whose row of
// the table has the focus, not the one added last.
TEST_F(ComparisonTest, TheMenuKeyOnATableRowRemovesThatRowsCurve)
{
    CMyDlg2 dialog;
    Open(dialog);
    KeepResonanceCurves(dialog, { "100", "300", "1000" });
    auto& comparison = ComparisonOf(Experiment(dialog));
    auto* table = PlotWindowOf(dialog)->findChild<QTableWidget*>(QStringLiteral("plotTable"));
    ASSERT_NE(table, nullptr);
    QApplication::setActiveWindow(PlotWindowOf(dialog));
    table->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), table);
    table->setCurrentCell(0, 0);
    QPoint const centre = table->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, table->mapToGlobal(centre));
    QApplication::sendEvent(table, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction(), menu->actions().value(0));
    auto const actions = menu->actions();
    auto const remove = std::ranges::find(actions, QStringLiteral("移除曲线(&R)"), &QAction::text);
    ASSERT_NE(remove, actions.end());
    (*remove)->trigger();
    menu->close();
    auto const rows = ComparisonSummary(comparison.plots.at(0), false).rows;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows.value(0).value(0).startsWith(QStringLiteral("R = 300 Ω"))) << rows.value(0).value(0).toStdString();
    EXPECT_TRUE(rows.value(1).value(0).startsWith(QStringLiteral("R = 1 kΩ"))) << rows.value(1).value(0).toStdString();
    dialog.EndDialog(IDCANCEL);
}

TEST_F(ComparisonTest, TheWindowsTableGivesEachCurvesValuesToAScreenReader)
{
    CMyDlg2 dialog;
    Open(dialog);
    KeepResonanceCurves(dialog, { "100", "300" });
    auto& comparison = ComparisonOf(Experiment(dialog));
    auto* table = PlotWindowOf(dialog)->findChild<QTableWidget*>(QStringLiteral("plotTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisibleTo(PlotWindowOf(dialog)));
    auto* accessible = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Table);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("曲线数值：回路电流 I"));
    EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty());
    auto* cells = accessible->tableInterface();
    ASSERT_NE(cells, nullptr);
    auto const read = [cells] {
        QList<QStringList> rows;
        for (int r = 0; r < cells->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < cells->columnCount(); ++c)
                row << (cells->cellAt(r, c) ? cells->cellAt(r, c)->text(QAccessible::Name) : QString());
            rows << row;
        }
        return rows;
    };
    EXPECT_EQ(read(), ComparisonSummary(comparison.plots.at(0), false).rows);
    // Each column is described by its header. (A cell's own header cells Qt
    // makes anew for each call and never deletes: not asked here.)
    EXPECT_EQ(cells->columnDescription(3), QStringLiteral("最大值 I"));

    // Tab goes from the plot to the table and on, never from cell to cell.
    EXPECT_EQ(Canvas(dialog)->nextInFocusChain(), table);
    EXPECT_FALSE(table->tabKeyNavigation());
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Read from the widget here: Qt renews the interface's cells on a change
    // of the table only while a screen reader listens.
    RemoveFromComparison(comparison, 0, 0);
    RefreshPlotWindow(dialog);
    ASSERT_EQ(table->rowCount(), 1);
    QStringList left;
    for (int c = 0; c < table->columnCount(); ++c)
        left << table->item(0, c)->data(Qt::AccessibleTextRole).toString();
    EXPECT_EQ(left, ComparisonSummary(comparison.plots.at(0), false).rows.value(0));
    EXPECT_EQ(left.value(0), QStringLiteral("R = 300 Ω, C = 100 nF, L = 100 mH, Us = 5 V, ω = 0 rad/s"));
    dialog.EndDialog(IDCANCEL);
}
