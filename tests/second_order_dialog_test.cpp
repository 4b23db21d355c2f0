// The second-order responses dialog driven as a student would: the four radio
// buttons paint their circuit pictures over the placeholder and load each
// circuit's values, the four "GO" buttons choose and plot, and no drawing
// object is left behind.

#include "core/number_text.h"
#include "drawing/plot_curve.h"
#include "experiments/second_order/second_order_dialog.h"
#include "platform/dialog_builder.h"
#include "platform/gdi.h"
#include "platform/panel.h"
#include "test_support.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRegularExpression>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace second_order;

struct Circuit {
    int radio;
    unsigned picture;
};

constexpr Circuit kCircuits[] = {
    { IDC_OVERDAMPED, IDB_OVERDAMPED },
    { IDC_CRITICAL, IDB_CRITICAL },
    { IDC_UNDERDAMPED, IDB_UNDERDAMPED },
    { IDC_UNDAMPED, IDB_UNDAMPED },
};

constexpr int kGoButtons[] = { IDC_GO_OVERDAMPED, IDC_GO_CRITICAL, IDC_GO_UNDERDAMPED, IDC_GO_UNDAMPED };

class SecondOrderDialog : public testing::Test {
protected:
    void SetUp() override { Open(m_dialog); }
    void TearDown() override { m_dialog.EndDialog(IDCANCEL); }

    StaticControl& Placeholder()
    {
        return *dynamic_cast<StaticControl*>(m_dialog.GetDlgItem(IDC_CIRCUIT_PICTURE)->Widget());
    }
    QRadioButton& Radio(int id) { return *qobject_cast<QRadioButton*>(m_dialog.GetDlgItem(id)->Widget()); }

    // The radio buttons that show a check mark.
    std::vector<int> Checked()
    {
        std::vector<int> checked;
        for (auto const& circuit : kCircuits)
            if (Radio(circuit.radio).isChecked())
                checked.push_back(circuit.radio);
        return checked;
    }

    // The picture's top-left pixel is the placeholder's top-left client pixel;
    // its last row (220) is not copied and stays blank.
    void ExpectPictureShown(unsigned picture)
    {
        ASSERT_TRUE(Placeholder().HasBackingImage());
        QImage const& shown = Placeholder().BackingImage();
        QImage const expected = LoadBitmap(int(picture)).toImage();
        ASSERT_EQ(expected.size(), QSize(300, 221));
        ASSERT_GE(shown.width(), 300);
        ASSERT_EQ(shown.height(), 221);
        for (int y = 0; y < 220; ++y)
            for (int x = 0; x < 300; ++x)
                ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y)) << "picture " << picture << " at " << x << "," << y;
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(qAlpha(shown.pixel(x, 220)), 0) << "row 220 at column " << x;
    }

    // Both panels empty, with empty captions.
    void ExpectNoCurves()
    {
        EXPECT_EQ(CurveOnPanel(m_dialog, IDC_VOLTAGE_PANEL), nullptr);
        EXPECT_EQ(CurveOnPanel(m_dialog, IDC_CURRENT_PANEL), nullptr);
        for (int caption : { IDC_VOLTAGE_CAPTION, IDC_CURRENT_CAPTION })
            EXPECT_TRUE(dynamic_cast<StaticControl*>(m_dialog.GetDlgItem(caption)->Widget())->Text().isEmpty()) << caption;
    }

    MessageLog m_messages;
    CMyDlg5 m_dialog;
};

TEST_F(SecondOrderDialog, OpensWithNothingCheckedABlankPlaceholderAndFocusOnTheCircuits)
{
    EXPECT_TRUE(Checked().empty());
    EXPECT_FALSE(Placeholder().HasBackingImage());
    EXPECT_EQ(QApplication::focusWidget(), &Radio(IDC_OVERDAMPED));
}

// The circuit is chosen first: Tab goes from the radio group to the picture
// it painted (a blank placeholder takes no focus), then to the first "GO";
// from "状态轨迹", the last stop, it comes round to the circuits.
TEST_F(SecondOrderDialog, TabGoesFromTheCircuitsToTheirPictureAndTheButtons)
{
    auto const keyFrom = [&](int id, Qt::Key key) {
        QWidget* from = m_dialog.GetDlgItem(id)->Widget();
        from->setFocus(Qt::TabFocusReason);
        PressKey(from, key);
        return QApplication::focusWidget();
    };
    QWidget* const firstGo = m_dialog.GetDlgItem(IDC_GO_OVERDAMPED)->Widget();
    EXPECT_EQ(keyFrom(IDC_OVERDAMPED, Qt::Key_Tab), firstGo);
    EXPECT_EQ(keyFrom(IDC_TRAJECTORY, Qt::Key_Tab), &Radio(IDC_OVERDAMPED));
    Click(m_dialog, IDC_UNDERDAMPED);
    EXPECT_EQ(keyFrom(IDC_UNDERDAMPED, Qt::Key_Tab), &Placeholder());
    EXPECT_EQ(keyFrom(IDC_CIRCUIT_PICTURE, Qt::Key_Tab), firstGo);
    EXPECT_EQ(keyFrom(IDC_CIRCUIT_PICTURE, Qt::Key_Backtab), &Radio(IDC_UNDERDAMPED));
}

// Each button checks itself alone and paints its own picture over the one
// before; clicking it a second time paints the same picture again.
TEST_F(SecondOrderDialog, EachRadioButtonShowsItsPictureAndUnchecksTheOthers)
{
    for (auto const& circuit : kCircuits) {
        SCOPED_TRACE(testing::Message() << "radio button " << circuit.radio);
        Click(m_dialog, circuit.radio);
        EXPECT_EQ(Checked(), std::vector<int> { circuit.radio });
        ExpectPictureShown(circuit.picture);
        QImage const first = Placeholder().BackingImage().copy();

        Click(m_dialog, circuit.radio);
        EXPECT_EQ(Checked(), std::vector<int> { circuit.radio });
        EXPECT_TRUE(Placeholder().BackingImage() == first) << "the second click changed the picture";
    }
    EXPECT_TRUE(m_messages.requests.empty());
}

// A field that cannot be read keeps the circuit shown: another choice or
// its "GO" stops with the field named, the radio button goes back to the
// circuit shown, and the text typed stays.
TEST_F(SecondOrderDialog, AnUnreadableFieldKeepsTheCircuitAndTheText)
{
    Click(m_dialog, IDC_UNDERDAMPED);
    TypeInto(m_dialog, IDC_L, "1,5");
    for (int id : { IDC_OVERDAMPED, IDC_GO_OVERDAMPED }) {
        SCOPED_TRACE(id);
        m_messages.requests.clear();
        Click(m_dialog, id);
        ASSERT_EQ(m_messages.requests.size(), 1u);
        EXPECT_TRUE(m_messages.requests[0].text.contains("无法识别“1,5”中的逗号")) << m_messages.requests[0].text.toStdString();
        EXPECT_EQ(Checked(), std::vector<int> { IDC_UNDERDAMPED });
        ExpectPictureShown(IDB_UNDERDAMPED);
        EXPECT_EQ(FieldText(m_dialog, IDC_L), "1,5");
        EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_L));
    }
}

TEST_F(SecondOrderDialog, ClicksLeaveNoDrawingObjectBehind)
{
    GdiCounts const before = LiveGdiObjects();
    for (int round = 0; round < 5; ++round)
        for (auto const& circuit : kCircuits) {
            Click(m_dialog, circuit.radio);
            Click(m_dialog, kGoButtons[round % std::size(kGoButtons)]);
        }
    ASSERT_TRUE(Placeholder().HasBackingImage());
    EXPECT_EQ(LiveGdiObjects(), before);
}


// What a "GO" press shows, for each circuit with its printed values: its
// radio button checked, its picture, u_C(t) and the current on fitted axes,
// each plotted value the response at the sample's time, and the results.
struct GoCase {
    int go, radio;
    unsigned picture;
    SecondOrderCircuit circuit; // the values the picture prints
    char const* response;
    char const* currentSymbol;
};

GoCase const kGoCases[] = {
    { IDC_GO_OVERDAMPED, IDC_OVERDAMPED, IDB_OVERDAMPED,
        { SecondOrderCircuitKind::SeriesDischarge, 4000, 0, 1, 1e-6, 10 }, "过阻尼", "i" },
    { IDC_GO_CRITICAL, IDC_CRITICAL, IDB_CRITICAL, { SecondOrderCircuitKind::ParallelStep, 0, 0.004, 1, 4e-6, 0.01 },
        "临界阻尼", "i_L" },
    { IDC_GO_UNDERDAMPED, IDC_UNDERDAMPED, IDB_UNDERDAMPED,
        { SecondOrderCircuitKind::SeriesStep, 400, 0, 1, 1e-6, 10 }, "欠阻尼", "i" },
    { IDC_GO_UNDAMPED, IDC_UNDAMPED, IDB_UNDAMPED,
        { SecondOrderCircuitKind::LosslessDischarge, 0, 0, 0.5, 2e-6, 10 }, "无阻尼等幅振荡", "i" },
};

void ExpectCurveIsTheResponse(PlottedCurve const* curve, SecondOrderCircuit const& circuit, bool voltage)
{
    ASSERT_NE(curve, nullptr);
    auto const* scale = curve->UsableScale();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(curve->recipe, PlottedCurve::Recipe::Fitted);
    double largest = 0;
    for (int n = 0; n <= kLastSample; ++n) {
        auto const state = ResponseAt(circuit, scale->AbscissaAt(n));
        largest = std::max(largest, std::fabs(voltage ? state.uC : state.current));
    }
    for (int n = 0; n <= kLastSample; ++n) {
        auto const state = ResponseAt(circuit, scale->AbscissaAt(n));
        ASSERT_TRUE(curve->values[std::size_t(n)].has_value()) << n;
        EXPECT_NEAR(scale->ValueOf(*curve->values[std::size_t(n)]), voltage ? state.uC : state.current, 1e-12 * largest)
            << "sample " << n;
    }
}

TEST_F(SecondOrderDialog, EachGoChoosesItsCircuitAndPlotsItsResponse)
{
    for (auto const& c : kGoCases) {
        SCOPED_TRACE(testing::Message() << "button " << c.go);
        Click(m_dialog, c.go);
        EXPECT_EQ(Checked(), std::vector<int> { c.radio });
        ExpectPictureShown(c.picture);
        ExpectCurveIsTheResponse(CurveOnPanel(m_dialog, IDC_VOLTAGE_PANEL), c.circuit, true);
        ExpectCurveIsTheResponse(CurveOnPanel(m_dialog, IDC_CURRENT_PANEL), c.circuit, false);
        EXPECT_EQ(CurveOnPanel(m_dialog, IDC_CURRENT_PANEL)->scale->symbol, c.currentSymbol);
        EXPECT_EQ(FieldText(m_dialog, IDC_RESPONSE), QString::fromUtf8(c.response));
        auto const natural = ComputeNaturalFrequencies(c.circuit);
        EXPECT_EQ(FieldText(m_dialog, IDC_ALPHA), QString::fromStdString(FormatNumber(natural.alpha)));
        EXPECT_EQ(FieldText(m_dialog, IDC_OMEGA0), QString::fromStdString(FormatNumber(natural.omega0)));
        int const critical = c.circuit.kind == SecondOrderCircuitKind::ParallelStep ? IDC_GC : IDC_RC;
        EXPECT_EQ(FieldText(m_dialog, critical), QString::fromStdString(FormatNumber(natural.critical)));
        EXPECT_FALSE(m_dialog.GetDlgItem(critical)->Widget()->isHidden());
        // The captions name the quantity and a grid cell's round value.
        auto const left = QString::fromStdString(m_dialog.GetDlgItem(IDC_VOLTAGE_CAPTION)->GetWindowText());
        EXPECT_TRUE(left.startsWith(QStringLiteral("电容电压 u_C（每格 "))) << left.toStdString();
    }
    EXPECT_TRUE(m_messages.requests.empty());
}

// What a screen reader hears of each panel after "GO": the extremes with
// their times wherever the curve goes beyond its ends, and whether the
// response oscillates. The figures are the circuits' own, worked out by hand
// (under-damped: α = 200 1/s, ωd = 979.8 rad/s, u_C peaks at π/ωd = 3.206 ms
// at 10·(1 + e^(−απ/ωd)) = 15.27 V, i at atan(ωd/α)/ωd = 1.398 ms at
// 7.56 mA and dips to −3.98 mA half a period later; critical: u_C peaks at
// 1/α = 2 ms at 0.01 A / 4 μF · 2 ms · e^−1 = 1.839 V; undamped: ω0 = 1000
// rad/s, u_C swings between ±10 V, reaching −10 V at π/ω0 = 3.142 ms and
// again 2π/ω0 later). A value or time may differ in its last digits with
// the sampling, never by more than a sample.
struct SummaryCase {
    int go;
    int panel;
    std::vector<char const*> said; // patterns that must all match
};

SummaryCase const kSummaries[] = {
    { IDC_GO_UNDERDAMPED, IDC_VOLTAGE_PANEL,
        { R"(^电容电压 u_C 从 0 V 变到 )", R"(最大 15\.2\d* V（t = 3\.[12]\d\d ms），最小 0 V（t = 0 s）)",
            R"(；衰减振荡，ωd = 979\.8 rad/s$)" } },
    { IDC_GO_UNDERDAMPED, IDC_CURRENT_PANEL,
        { R"(最大 7\.5\d* mA（t = 1\.[34]\d\d ms），最小 −3\.9\d* mA（t = 4\.[56]\d\d ms）)",
            R"(；衰减振荡，ωd = 979\.8 rad/s$)" } },
    { IDC_GO_CRITICAL, IDC_VOLTAGE_PANEL,
        { R"(最大 1\.8[34]\d* V（t = (1\.9\d\d|2\.0\d\d) ms），最小 0 V（t = 0 s）)", R"(；不振荡$)" } },
    { IDC_GO_UNDAMPED, IDC_VOLTAGE_PANEL,
        { R"(最大 10\.00 V（t = 0 s），最小 −(9\.99\d|10\.00) V（t = (3\.1|9\.4)\d\d ms）)",
            R"(；等幅振荡，ωd = 1000 rad/s$)" } },
    { IDC_GO_OVERDAMPED, IDC_VOLTAGE_PANEL, { R"(^电容电压 u_C 从 10\.00 V 衰减到 .*；不振荡$)" } },
};

TEST_F(SecondOrderDialog, PanelSummariesSayTheExtremesAndWhetherTheResponseOscillates)
{
    for (auto const& c : kSummaries) {
        Click(m_dialog, c.go);
        auto const said
            = QAccessible::queryAccessibleInterface(m_dialog.GetDlgItem(c.panel)->Widget())->text(QAccessible::Description);
        for (auto const* pattern : c.said)
            EXPECT_TRUE(QRegularExpression(QString::fromUtf8(pattern)).match(said).hasMatch())
                << "button " << c.go << ", panel " << c.panel << ": " << said.toStdString() << "\nlacks " << pattern;
    }
    EXPECT_TRUE(m_messages.requests.empty());
}

// The printed values load with each circuit, into the fields that circuit
// has; the others hide and keep their texts.
TEST_F(SecondOrderDialog, ChoosingACircuitLoadsItsValuesIntoItsFields)
{
    struct Shown {
        int radio;
        std::vector<std::pair<int, char const*>> fields;
        std::vector<int> hidden;
    };
    Shown const cases[] = {
        { IDC_CRITICAL, { { IDC_G, "0.004" }, { IDC_L, "1" }, { IDC_C, "4e-006" }, { IDC_IS, "0.01" } },
            { IDC_R, IDC_US, IDC_U0, IDC_RC } },
        { IDC_UNDERDAMPED, { { IDC_R, "400" }, { IDC_L, "1" }, { IDC_C, "1e-006" }, { IDC_US, "10" } },
            { IDC_G, IDC_IS, IDC_U0, IDC_GC } },
        { IDC_UNDAMPED, { { IDC_L, "0.5" }, { IDC_C, "2e-006" }, { IDC_U0, "10" } },
            { IDC_R, IDC_G, IDC_US, IDC_IS, IDC_LOSS_LABEL } },
        { IDC_OVERDAMPED, { { IDC_R, "4000" }, { IDC_L, "1" }, { IDC_C, "1e-006" }, { IDC_US, "10" } },
            { IDC_G, IDC_IS, IDC_U0 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << "radio " << c.radio);
        Click(m_dialog, c.radio);
        for (auto const& [id, text] : c.fields) {
            EXPECT_EQ(FieldText(m_dialog, id), QString::fromUtf8(text)) << id;
            EXPECT_FALSE(m_dialog.GetDlgItem(id)->Widget()->isHidden()) << id;
        }
        for (int id : c.hidden)
            EXPECT_TRUE(m_dialog.GetDlgItem(id)->Widget()->isHidden()) << id;
        EXPECT_TRUE(FieldText(m_dialog, IDC_RESPONSE).isEmpty());
    }
}

// One circuit on screen: choosing another, by its radio button or its "GO"
// (which then draws its own), empties both panels and their captions;
// choosing the one shown keeps them.
TEST_F(SecondOrderDialog, AnotherCircuitStartsFromEmptyPanels)
{
    Click(m_dialog, IDC_GO_UNDERDAMPED);
    Click(m_dialog, IDC_UNDERDAMPED);
    EXPECT_NE(CurveOnPanel(m_dialog, IDC_VOLTAGE_PANEL), nullptr) << "the same circuit chosen again";
    Click(m_dialog, IDC_CRITICAL);
    ExpectNoCurves();

    Click(m_dialog, IDC_GO_UNDERDAMPED);
    TypeInto(m_dialog, IDC_L, QStringLiteral("0")); // the next GO is another circuit's: its own values load
    Click(m_dialog, IDC_GO_UNDAMPED);
    auto const* curve = CurveOnPanel(m_dialog, IDC_VOLTAGE_PANEL);
    ASSERT_NE(curve, nullptr);
    ExpectCurveIsTheResponse(curve, { SecondOrderCircuitKind::LosslessDischarge, 0, 0, 0.5, 2e-6, 10 }, true);
    EXPECT_TRUE(m_messages.requests.empty());
}

// Lowering R in circuit 143 takes the response from over-damped through the
// critical point to under-damped; a second press keeps the typed R.
TEST_F(SecondOrderDialog, LoweringRTurnsTheResponseFromOverdampedToUnderdamped)
{
    struct Step {
        char const* R;
        char const* response;
        bool oscillates;
    };
    Step const steps[] = { { "4000", "过阻尼", false }, { "2000", "临界阻尼", false }, { "1999.9", "欠阻尼", true },
        { "200", "欠阻尼", true }, { "0", "无阻尼等幅振荡", true } };
    Click(m_dialog, IDC_OVERDAMPED);
    for (auto const& step : steps) {
        SCOPED_TRACE(step.R);
        TypeInto(m_dialog, IDC_R, QString::fromUtf8(step.R));
        Click(m_dialog, IDC_GO_OVERDAMPED);
        EXPECT_EQ(FieldText(m_dialog, IDC_R), QString::fromUtf8(step.R)) << "GO reloaded the printed values";
        EXPECT_EQ(FieldText(m_dialog, IDC_RESPONSE), QString::fromUtf8(step.response));
        EXPECT_EQ(m_dialog.GetDlgItem(IDC_OMEGAD)->Widget()->isHidden(), !step.oscillates);
        EXPECT_EQ(m_dialog.GetDlgItem(IDC_S1)->Widget()->isHidden(), step.oscillates);
        EXPECT_EQ(m_dialog.GetDlgItem(IDC_S2)->Widget()->isHidden(), step.oscillates);
        SecondOrderCircuit const circuit { SecondOrderCircuitKind::SeriesDischarge, std::stod(step.R), 0, 1, 1e-6, 10 };
        ExpectCurveIsTheResponse(CurveOnPanel(m_dialog, IDC_VOLTAGE_PANEL), circuit, true);
    }
    EXPECT_EQ(FieldText(m_dialog, IDC_OMEGAD), QStringLiteral("1000"));
    EXPECT_TRUE(m_messages.requests.empty());
}

// L = 0.1 H and C = 1 µF show the critical resistance 632.455532033676 Ω,
// which 2·sqrt(L/C) misses in the last bits: typed into R it gives the
// critical response, and one unit off in the 15th digit the other kinds.
TEST_F(SecondOrderDialog, TheShownCriticalResistanceTypedIntoRIsCritical)
{
    Click(m_dialog, IDC_OVERDAMPED);
    TypeInto(m_dialog, IDC_L, QStringLiteral("0.1"));
    Click(m_dialog, IDC_GO_OVERDAMPED);
    QString const critical = FieldText(m_dialog, IDC_RC);
    ASSERT_EQ(critical, QStringLiteral("632.455532033676"));
    struct Step {
        QString R;
        char const* response;
    };
    for (auto const& step : { Step { critical, "临界阻尼" }, Step { QStringLiteral("632.455532033677"), "过阻尼" },
             Step { QStringLiteral("632.455532033675"), "欠阻尼" } }) {
        TypeInto(m_dialog, IDC_R, step.R);
        Click(m_dialog, IDC_GO_OVERDAMPED);
        EXPECT_EQ(FieldText(m_dialog, IDC_RESPONSE), QString::fromUtf8(step.response)) << step.R.toStdString();
    }
    EXPECT_TRUE(m_messages.requests.empty());
}

// Values that give no response are refused with one message: nothing is
// drawn, the fields keep what the student typed, and the results, both
// panels and their captions empty, so no curve of earlier values stays
// beside the emptied results.
TEST_F(SecondOrderDialog, BadValuesGiveAMessageAndNoPlot)
{
    struct Bad {
        int field;
        char const* text;
    };
    Bad const cases[] = { { IDC_L, "0" }, { IDC_C, "-1e-6" }, { IDC_R, "-5" }, { IDC_US, "1e999" } };
    for (auto const& bad : cases) {
        SCOPED_TRACE(bad.text);
        Click(m_dialog, IDC_UNDERDAMPED);
        Click(m_dialog, IDC_GO_UNDERDAMPED);
        ASSERT_NE(CurveOnPanel(m_dialog, IDC_VOLTAGE_PANEL), nullptr);
        TypeInto(m_dialog, bad.field, QString::fromUtf8(bad.text));
        m_messages.requests.clear();
        Click(m_dialog, IDC_GO_UNDERDAMPED);
        ASSERT_EQ(m_messages.requests.size(), 1u);
        EXPECT_NE(m_messages.requests[0].text, QStringLiteral("Please enter a number."));
        EXPECT_EQ(FieldText(m_dialog, bad.field), QString::fromUtf8(bad.text));
        EXPECT_TRUE(FieldText(m_dialog, IDC_RESPONSE).isEmpty());
        ExpectNoCurves();
        // "状态轨迹" has no response to draw again.
        Click(m_dialog, IDC_TRAJECTORY);
        Click(m_dialog, IDC_TRAJECTORY);
        ExpectNoCurves();
        TypeInto(m_dialog, bad.field, bad.field == IDC_R ? QStringLiteral("400") : QStringLiteral("1"));
    }
}

// "状态轨迹" draws i against u_C on the right panel from the response shown,
// from the initial state to the final one, and the readout names the time
// of the point under the mouse with both values.
TEST_F(SecondOrderDialog, TheTrajectoryTakesTheRightPanelAndReadsTimeAndBothValues)
{
    Click(m_dialog, IDC_GO_UNDERDAMPED);
    Click(m_dialog, IDC_TRAJECTORY);
    ASSERT_TRUE(m_dialog.IsDlgButtonChecked(IDC_TRAJECTORY));
    auto const* curve = CurveOnPanel(m_dialog, IDC_CURRENT_PANEL);
    ASSERT_NE(curve, nullptr);
    auto const* scale = curve->UsableScale();
    ASSERT_NE(scale, nullptr);
    ASSERT_TRUE(scale->abscissaQuantity.has_value());
    SecondOrderCircuit const circuit = kGoCases[2].circuit;
    for (int n : { 0, 100, kLastSample }) {
        auto const state = ResponseAt(circuit, scale->AbscissaAt(n));
        EXPECT_NEAR(scale->abscissaQuantity->ValueOf(curve->PanelX(n)), state.uC, 1e-9);
        EXPECT_NEAR(scale->ValueOf(*curve->values[std::size_t(n)]), state.current, 1e-12);
    }
    auto const caption = QString::fromStdString(m_dialog.GetDlgItem(IDC_CURRENT_CAPTION)->GetWindowText());
    EXPECT_TRUE(caption.startsWith(QStringLiteral("状态轨迹 i–u_C"))) << caption.toStdString();

    // The mouse over the point of sample 100.
    auto* panel = m_dialog.GetDlgItem(IDC_CURRENT_PANEL);
    auto const layout = LayoutOnPanel(m_dialog, IDC_CURRENT_PANEL);
    ASSERT_TRUE(layout.has_value());
    QPoint const at(int(std::lround(layout->DeviceX(curve->PanelX(100)))),
        int(std::lround(layout->DeviceY(*curve->values[100]))));
    QTest::mouseMove(panel->Widget(), at + panel->Widget()->contentsRect().topLeft());
    auto const readout = QString::fromStdString(PanelReadoutText(panel));
    EXPECT_TRUE(readout.startsWith(QStringLiteral("t = "))) << readout.toStdString();
    EXPECT_TRUE(readout.contains(QStringLiteral("u_C = "))) << readout.toStdString();
    EXPECT_TRUE(readout.contains(QStringLiteral("，i = "))) << readout.toStdString();

    // Unchecked: the current against time again, with no new press.
    Click(m_dialog, IDC_TRAJECTORY);
    EXPECT_FALSE(CurveOnPanel(m_dialog, IDC_CURRENT_PANEL)->scale->abscissaQuantity.has_value());
    ExpectCurveIsTheResponse(CurveOnPanel(m_dialog, IDC_CURRENT_PANEL), circuit, false);
}

// Tab from the circuits at opening, then Enter presses the first "GO": the
// over-damped circuit is chosen and plotted, and the dialog stays open.
TEST_F(SecondOrderDialog, TabAndEnterAtOpeningPressTheFirstGo)
{
    PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    PressKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_EQ(Checked(), std::vector<int> { IDC_OVERDAMPED });
    EXPECT_EQ(FieldText(m_dialog, IDC_RESPONSE), QStringLiteral("过阻尼"));
    EXPECT_NE(CurveOnPanel(m_dialog, IDC_VOLTAGE_PANEL), nullptr);
    EXPECT_TRUE(m_messages.requests.empty());
}

}
