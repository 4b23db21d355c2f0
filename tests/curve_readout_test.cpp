// The readout under the mouse and the screen reader's summary of a plot, in
// experiments 3, 5 and 6 as a student uses them, and on a test panel for the
// cases no experiment draws by default (a gap, a curve without a scale).
//
// At 96 dpi a panel unit is 0.8125 pixel, so 335 samples share 272 columns:
// the tests point at the column a sample is drawn in and first check that
// the column reads back as that sample.

#include "drawing/curve_readout.h"
#include "drawing/plot_curve.h"
#include "drawing/scaled_axes.h"
#include "experiment_dialogs.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_units.h"
#include "platform/panel.h"
#include "test_support.h"

#include <QAccessible>
#include <cstring>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Readout {
    QString tooltip;          // empty: none shown
    std::optional<int> cursor; // column of the cursor line
};

StaticControl& PanelControl(CDialog const& dialog, int panel)
{
    return *dynamic_cast<StaticControl*>(dialog.GetDlgItem(panel)->Widget());
}

// The client column where sample n is drawn.
int ColumnOf(CDialog const& dialog, int panel, int n)
{
    auto const layout = LayoutOnPanel(dialog, panel);
    EXPECT_TRUE(layout);
    return layout ? int(std::floor(layout->DeviceX(15 + n) + 0.5)) : -1;
}

Readout MoveTo(CDialog const& dialog, int panel, QPoint client)
{
    auto& control = PanelControl(dialog, panel);
    QTest::mouseMove(&control, control.contentsRect().topLeft() + client);
    return { QString::fromStdString(PanelReadoutText(dialog.GetDlgItem(panel))), PanelCursor(dialog.GetDlgItem(panel)) };
}

// Points the mouse at the column of sample n, halfway down the panel.
Readout MoveToSample(CDialog const& dialog, int panel, int n)
{
    int const column = ColumnOf(dialog, panel, n);
    auto const layout = LayoutOnPanel(dialog, panel);
    EXPECT_EQ(layout ? layout->SampleAt(column) : std::nullopt, n) << "sample " << n << " has no column of its own";
    return MoveTo(dialog, panel, { column, PanelControl(dialog, panel).contentsRect().height() / 2 });
}

// Moves the mouse off the panel onto another control of the dialog.
void Leave(CDialog const& dialog, int elsewhere) { QTest::mouseMove(dialog.GetDlgItem(elsewhere)->Widget()); }

QString Described(CDialog const& dialog, int panel)
{
    return QAccessible::queryAccessibleInterface(dialog.GetDlgItem(panel)->Widget())->text(QAccessible::Description);
}

QImage Shown(CDialog const& dialog, int panel) { return PanelControl(dialog, panel).grab().toImage(); }

// ---- What a student reads off a default plot -------------------------------

struct Sample {
    int n;
    char const* tooltip;
};

struct PlotCase {
    char const* name;
    int dialog; // the template of experiment 3, 5 or 6
    int button;
    int panel;
    std::vector<Sample> samples;
    char const* description;
};

void PrintTo(PlotCase const& c, std::ostream* out) { *out << c.name; }

std::unique_ptr<CDialog> OpenExperiment(int templateId)
{
    auto dialog = MakeExperiment(templateId);
    Open(*dialog);
    if (templateId == impulse::IDD_IMPULSE) {
        // Experiment 6 opens with R = L = 0, which draws no curve; tau = 2 ms.
        TypeInto(*dialog, impulse::IDC_R, "1000");
        TypeInto(*dialog, impulse::IDC_L, "2");
    }
    return dialog;
}

class DefaultPlot : public testing::TestWithParam<PlotCase> { };

// Expected texts worked out by hand from the circuits: zero-input i_C(0+) =
// -60 V · 100 / 250 / 100 ohms = -0.24 A, e^-1 of it at one time constant,
// 2 ms, 50 samples of the 2 ms cells; zero-state u_C(inf) = 36 V, with
// tau = 3.2 ms in cells of 3 ms: 36 (1 - e^-(3/3.2)) V after 50 samples; each
// time curve ends at sample 334 of its window (13.36 ms and 20.04 ms);
// Imax = 1 A at omega0, in a window of 9900 to 10200 rad/s, one rad/s a
// sample: 5 V / |5 + j(990.1 - 1010.0)| ohms = 243.7 mA at 9901 rad/s,
// 5 V / |5 + j0.2| ohms at 10001 rad/s (10000 shares its column) and
// near 1/sqrt(2) of Imax at 10025 rad/s, by the band's edge; i(0+) = 1 V·s / 2 H =
// 0.5 A and u_L(0+) = -1000 / 2 V.
PlotCase const kPlots[] = {
    { "FirstOrderZeroInputCapacitorCurrent", first_order::IDD_FIRST_ORDER,
        first_order::IDC_GO_ZERO_INPUT_CAPACITOR, first_order::IDC_LEFT_PANEL,
        { { 0, "t = 0 s，i_C = −240.0 mA（i_C(0+) 的 100 %）" }, { 50, "t = 2.000 ms，i_C = −88.29 mA（i_C(0+) 的 36.8 %）" } },
        "电容电流 i_C 从 −240.0 mA 衰减到 −301.4 µA，时间常数 2.000 ms" },
    { "FirstOrderZeroStateCapacitorVoltage", first_order::IDD_FIRST_ORDER,
        first_order::IDC_GO_ZERO_STATE_VOLTAGE, first_order::IDC_RIGHT_PANEL,
        { { 50, "t = 3.000 ms，u_C = 21.90 V（u_C(∞) 的 60.8 %）" } },
        "电容电压 u_C 从 0 V 上升到 35.93 V，时间常数 3.200 ms" },
    { "FirstOrderFullResponse", first_order::IDD_FIRST_ORDER, first_order::IDC_GO_FULL_RESPONSE,
        first_order::IDC_LEFT_PANEL,
        { { 50, "t = 2.000 ms，u_C = 5.000 V" } }, "电容电压 u_C 保持为 5.000 V，时间常数 2.000 ms" },
    { "Resonance", resonance::IDD_RESONANCE, resonance::IDC_SIMULATE, resonance::IDC_CURVE_PANEL,
        { { 1, "ω = 0.9901 ω0 = 9901 rad/s，I = 243.7 mA（Imax 的 24.4 %）" },
            { 101, "ω = 1.000 ω0 = 10001 rad/s，I = 999.2 mA（Imax 的 99.9 %）" },
            { 125, "ω = 1.002 ω0 = 10025 rad/s，I = 707.5 mA（Imax 的 70.8 %）" } },
        "回路电流 I 从 241.4 mA 升至最大 1.000 A（ω = 10000 rad/s），再降到 107.4 mA；"
        "谐振角频率 ω0 = 10000 rad/s，半功率带宽 50 rad/s" },
    { "ImpulseCurrent", impulse::IDD_IMPULSE, impulse::IDC_PLOT_CURRENT, impulse::IDC_CURRENT_PANEL,
        { { 0, "t = 0 s，i = 500.0 mA（i(0+) 的 100 %）" }, { 50, "t = 2.000 ms，i = 183.9 mA（i(0+) 的 36.8 %）" } },
        "回路电流 i 从 500.0 mA 衰减到 627.9 µA，时间常数 2.000 ms" },
    { "ImpulseInductorVoltage", impulse::IDD_IMPULSE, impulse::IDC_PLOT_INDUCTOR_VOLTAGE,
        impulse::IDC_INDUCTOR_VOLTAGE_PANEL,
        { { 50, "t = 2.000 ms，u_L = −183.9 V（u_L(0+) 的 36.8 %）" } },
        "电感电压 u_L 从 −500.0 V 衰减到 −627.9 mV，时间常数 2.000 ms" },
};

TEST_P(DefaultPlot, TooltipShowsTheSampleUnderTheMouseInPhysicalUnits)
{
    auto const& c = GetParam();
    MessageLog messages;
    auto dialog = OpenExperiment(c.dialog);
    Click(*dialog, c.button);
    for (auto const& sample : c.samples) {
        SCOPED_TRACE(sample.n);
        auto const readout = MoveToSample(*dialog, c.panel, sample.n);
        EXPECT_EQ(readout.tooltip, QString::fromUtf8(sample.tooltip));
        EXPECT_EQ(readout.cursor, ColumnOf(*dialog, c.panel, sample.n));
    }
    EXPECT_TRUE(messages.requests.empty());
}

TEST_P(DefaultPlot, ScreenReaderHearsASummaryAfterThePlot)
{
    auto const& c = GetParam();
    MessageLog messages;
    auto dialog = OpenExperiment(c.dialog);
    QString const before = Described(*dialog, c.panel);
    Click(*dialog, c.button);
    EXPECT_EQ(Described(*dialog, c.panel), QString::fromUtf8(c.description));
    EXPECT_NE(Described(*dialog, c.panel), before);
}

INSTANTIATE_TEST_SUITE_P(Experiments, DefaultPlot, testing::ValuesIn(kPlots),
    [](auto const& info) { return std::string(info.param.name); });

// ---- The cursor line is an overlay -----------------------------------------

// The line is painted over the panel's picture, never into it: once the mouse
// has left, the panel shows exactly what it showed before the mouse came.
TEST(ReadoutOverlay, PanelIsByteIdenticalAfterTheMouseLeft)
{
    MessageLog messages;
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    auto& panel = PanelControl(dialog, resonance::IDC_CURVE_PANEL);
    QImage const backingBefore = panel.BackingImage().copy();
    QImage const shownBefore = Shown(dialog, resonance::IDC_CURVE_PANEL);

    auto const readout = MoveToSample(dialog, resonance::IDC_CURVE_PANEL, 120);
    ASSERT_TRUE(readout.cursor);
    QImage const shownWithCursor = Shown(dialog, resonance::IDC_CURVE_PANEL);
    EXPECT_NE(shownWithCursor, shownBefore);
    // A thin line: one column changes, from the top of the panel to its bottom.
    for (int row : { 2, 100, shownBefore.height() - 3 })
        EXPECT_EQ(shownWithCursor.pixel(*readout.cursor, row), qRgb(0, 0, 255)) << row;
    EXPECT_EQ(shownWithCursor.copy(0, 0, *readout.cursor, shownBefore.height()),
        shownBefore.copy(0, 0, *readout.cursor, shownBefore.height()));
    EXPECT_EQ(panel.BackingImage(), backingBefore);

    Leave(dialog, resonance::IDC_R);
    EXPECT_FALSE(PanelCursor(dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)));
    EXPECT_EQ(PanelReadoutText(dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)), "");
    QImage const shownAfter = Shown(dialog, resonance::IDC_CURVE_PANEL);
    ASSERT_EQ(shownAfter.sizeInBytes(), shownBefore.sizeInBytes());
    EXPECT_EQ(std::memcmp(shownAfter.constBits(), shownBefore.constBits(), std::size_t(shownBefore.sizeInBytes())), 0);
    EXPECT_EQ(panel.BackingImage(), backingBefore);
}

// A new plot is read at once; values typed since the plot are not.
TEST(ReadoutOverlay, ShowsWhatWasDrawnNotFieldsEditedSince)
{
    MessageLog messages;
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    TypeInto(dialog, resonance::IDC_R, "300");
    TypeInto(dialog, resonance::IDC_OMEGA0, "5000");
    EXPECT_EQ(MoveToSample(dialog, resonance::IDC_CURVE_PANEL, 101).tooltip,
        QString::fromUtf8("ω = 1.000 ω0 = 10001 rad/s，I = 999.2 mA（Imax 的 99.9 %）"));
    EXPECT_EQ(CurveOnPanel(dialog, resonance::IDC_CURVE_PANEL)->scale->omega0, 10000);
}

// ---- Where there is nothing to read ----------------------------------------

enum : int { IDD_READOUT_TEST = 9102, IDC_PANEL = 1041, IDC_OTHER = 1042 };

constexpr ControlTemplate kControls[] = {
    { IDC_PANEL, ControlKind::BlackFrame, nullptr, 7, 185, 205, 118 },
    { IDC_OTHER, ControlKind::BlackFrame, nullptr, 218, 185, 205, 118 },
};

DialogTemplate const kReadoutTemplate { IDD_READOUT_TEST, "Readout", 430, 310, true, 8, kControls };

class NoReadout : public testing::Test {
protected:
    void SetUp() override { Open(m_dialog); }
    void TearDown() override { m_dialog.EndDialog(IDCANCEL); }

    // A current of 1 mA per unit above the bottom edge, in time.
    static CurveScale Milliamperes()
    {
        CurveScale scale;
        scale.perSample = 1.0 / 30000;
        scale.symbol = "i";
        scale.unit = "A";
        scale.name = "电流";
        scale.zeroLine = 15;
        scale.siPerUnit = 1e-3;
        return scale;
    }

    ScopedTestTemplates m_templates { &kReadoutTemplate };
    CDialog m_dialog { IDD_READOUT_TEST };
};

TEST_F(NoReadout, OnAnEmptyPanel)
{
    EXPECT_EQ(CurveOnPanel(m_dialog, IDC_PANEL), nullptr);
    auto const readout = MoveTo(m_dialog, IDC_PANEL, { 100, 90 });
    EXPECT_TRUE(readout.tooltip.isEmpty());
    EXPECT_FALSE(readout.cursor);
}

// Samples 100 to 199 are not finite and draw nothing: no readout there, and
// the readout returns on either side.
TEST_F(NoReadout, OverAGap)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    PlotCurve(m_dialog, { IDC_PANEL, PlotRequest::Placement::Bottom, 0,
                            [&](int n) { return n >= 100 && n < 200 ? nan : 115.0; }, Milliamperes() });
    EXPECT_EQ(MoveToSample(m_dialog, IDC_PANEL, 60).tooltip, QString::fromUtf8("t = 2.000 ms，i = 100.0 mA"));
    auto const inGap = MoveToSample(m_dialog, IDC_PANEL, 150);
    EXPECT_TRUE(inGap.tooltip.isEmpty());
    EXPECT_FALSE(inGap.cursor);
    EXPECT_FALSE(MoveToSample(m_dialog, IDC_PANEL, 250).tooltip.isEmpty());
    // Beyond the samples, left of the frame and right of the last sample.
    EXPECT_FALSE(MoveTo(m_dialog, IDC_PANEL, { 5, 90 }).cursor);
    EXPECT_FALSE(MoveTo(m_dialog, IDC_PANEL, { 300, 90 }).cursor);
    EXPECT_EQ(CurveOnPanel(m_dialog, IDC_PANEL)->values[150], std::nullopt);
}

// A curve whose scale the fields leave without meaning is drawn as always and
// offers no readout; a later plot without a scale also ends an earlier one's.
TEST_F(NoReadout, WithoutAUsableScale)
{
    auto unusable = Milliamperes();
    unusable.siPerUnit = std::numeric_limits<double>::infinity();
    PlotCurve(m_dialog, { IDC_PANEL, PlotRequest::Placement::Bottom, 0, [](int) { return 115.0; }, unusable });
    EXPECT_FALSE(MoveToSample(m_dialog, IDC_PANEL, 60).cursor);
    EXPECT_EQ(Described(m_dialog, IDC_PANEL), QString::fromUtf8("电流 i：已绘制，但输入值给不出有限的刻度，没有读数"));

    PlotCurve(m_dialog, { IDC_PANEL, PlotRequest::Placement::Bottom, 0, [](int) { return 115.0; }, Milliamperes() });
    EXPECT_TRUE(MoveToSample(m_dialog, IDC_PANEL, 61).cursor);
    PlotCurve(m_dialog, { IDC_PANEL, PlotRequest::Placement::Bottom, 0, [](int) { return 115.0; } });
    EXPECT_FALSE(MoveToSample(m_dialog, IDC_PANEL, 64).cursor);
}

// ---- A new plot under a resting mouse --------------------------------------

class RestingMouse : public NoReadout { };

// The plot is read where the mouse rests as soon as it is on the screen, not
// before: the tip is a window of its own, and making it must not hold up the
// paint that shows the plot.
TEST_F(RestingMouse, ReadsTheNewPlotOnceItIsPainted)
{
    PlotCurve(m_dialog, { IDC_PANEL, PlotRequest::Placement::Bottom, 0, [](int) { return 115.0; }, Milliamperes() });
    auto const before = MoveToSample(m_dialog, IDC_PANEL, 60).tooltip;
    ASSERT_EQ(before, QString::fromUtf8("t = 2.000 ms，i = 100.0 mA"));
    CWnd* const panel = m_dialog.GetDlgItem(IDC_PANEL);
    struct ReadoutAtPaint : QObject {
        CWnd* panel {};
        std::vector<QString> shown;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                shown.push_back(QString::fromStdString(PanelReadoutText(panel)));
            return false;
        }
    } paints;
    paints.panel = panel;
    panel->Widget()->installEventFilter(&paints);

    PlotFittedCurve(m_dialog, IDC_PANEL,
        FittedTimeCurve(std::vector<double>(kLastSample + 1, 0.2), 1.0 / 30000, { "i", "A", "电流" }));
    EXPECT_EQ(QString::fromStdString(PanelReadoutText(panel)), before);
    QCoreApplication::processEvents();
    ASSERT_FALSE(paints.shown.empty()) << "the new plot was never painted";
    EXPECT_EQ(paints.shown.front(), before) << "the tip changed before the plot was painted";
    auto const after = QString::fromStdString(PanelReadoutText(panel));
    EXPECT_TRUE(after.startsWith(QString::fromUtf8("t = 2.000 ms，i = 200"))) << after.toStdString();
    panel->Widget()->removeEventFilter(&paints);
}

// ---- Numbers with SI prefixes ----------------------------------------------

TEST(FormatSi, FourSignificantDigitsWithAPrefix)
{
    struct Case {
        double value;
        char const* unit;
        char const* text;
    };
    Case const cases[] = {
        { 0.0183939, "A", "18.39 mA" },
        { -0.5, "A", "−500.0 mA" },
        { 0, "V", "0 V" },
        { 0.002, "s", "2.000 ms" },
        { 1e-4, "A", "100.0 µA" },
        { 999.96, "V", "1.000 kV" }, // rounding carries into the next prefix
        { 999.94, "V", "999.9 V" },
        { 12345678, "V", "12.35 MV" },
        { 1.5e-13, "A", "150.0 fA" },
        { 4.2e-19, "A", "4.200e-19 A" }, // below the prefixes
        { std::numeric_limits<double>::infinity(), "A", "—" },
    };
    for (auto const& c : cases)
        EXPECT_EQ(FormatSi(c.value, c.unit), c.text) << c.value;
}

}
