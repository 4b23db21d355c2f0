// The first-order circuit dialog driven as a student would: choosing circuits,
// pressing the six buttons "GO", typing into fields and captions. Plots and
// pictures are read back from the images the panels and the placeholder keep.
//
// At 96 dpi (the offscreen screen) each panel's client area is 308 x 192
// pixels and a hundredth of an inch is 0.8125 pixel, rounded to the nearest.
// A curve is read back as the panel keeps it: its samples in SI units and the
// pixel each is drawn on.

#include "drawing/plot_curve.h"
#include "experiments/first_order/first_order_dialog.h"
#include "experiments/time_constant_check.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_units.h"
#include "platform/panel.h"
#include "report/experiments.h"
#include "report/lab_report.h"
#include "test_support.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace first_order;

constexpr QRgb kBlack = 0xff000000;

// The number fields in exchange order, with what they show on opening.
struct OpeningField {
    int id;
    char const* text;
};
constexpr OpeningField kOpeningFields[] = { { IDC_L, "0.1" }, { IDC_C, "2e-005" }, { IDC_R1, "100" },
    { IDC_R2, "150" }, { IDC_R3, "100" }, { IDC_US, "60" }, { IDC_US1, "5" }, { IDC_US2, "5" } };

constexpr int kRadioButtons[] = { IDC_ZERO_INPUT, IDC_ZERO_STATE, IDC_FULL_RESPONSE, IDC_STEP_RESPONSE };

// The radio group (on its first button while none is checked) opens the order:
// the circuit is chosen first.
constexpr int kTabOrder[] = { IDC_ZERO_INPUT, IDC_LEFT_CAPTION, IDC_RIGHT_CAPTION, IDC_GO_ZERO_INPUT_CAPACITOR,
    IDC_GO_ZERO_STATE_CURRENT, IDC_GO_FULL_RESPONSE, IDC_GO_STEP_RESPONSE, IDC_L, IDC_R1, IDC_R2, IDC_R3, IDC_C,
    IDC_US, IDC_US1, IDC_US2, IDC_GO_ZERO_INPUT_INDUCTOR, IDC_GO_ZERO_STATE_VOLTAGE };

class FirstOrderDialog : public testing::Test {
protected:
    void SetUp() override
    {
        Open(m_dialog);
        ASSERT_EQ(LoEnglishToPixels(16), 13.0) << "the pixel positions below assume a 96 dpi screen";
        for (int panel : { IDC_LEFT_PANEL, IDC_RIGHT_PANEL }) {
            CRect client;
            m_dialog.GetDlgItem(panel)->GetClientRect(&client);
            ASSERT_EQ(client.Width(), 308);
            ASSERT_EQ(client.Height(), 192);
        }
    }
    void TearDown() override { m_dialog.EndDialog(IDCANCEL); }

    StaticControl& Control(int id) { return *dynamic_cast<StaticControl*>(m_dialog.GetDlgItem(id)->Widget()); }
    QRadioButton& Radio(int id) { return *qobject_cast<QRadioButton*>(m_dialog.GetDlgItem(id)->Widget()); }
    bool NothingDrawnOn(int id) { return !Control(id).HasBackingImage(); }

    // The curve on a panel starts at `start` (SI), has come 1 - 1/e of the
    // way to `limit` at t = tau, and its samples are drawn in black.
    void ExpectResponse(int panel, double start, double limit, double tau)
    {
        auto const* curve = CurveOnPanel(m_dialog, panel);
        ASSERT_TRUE(curve && curve->UsableScale());
        auto const& scale = *curve->scale;
        std::vector<double> samples;
        for (auto const& value : curve->values)
            samples.push_back(scale.ValueOf(value.value_or(NAN)));
        double const step = std::fabs(start - limit);
        EXPECT_NEAR(samples[0], start, 1e-9 * step);
        EXPECT_NEAR(SampleAtTime(samples, scale.perSample, tau), limit + (start - limit) * std::exp(-1.0), 1e-3 * step);
        auto const layout = LayoutOnPanel(m_dialog, panel);
        ASSERT_TRUE(layout);
        QImage const& image = Control(panel).BackingImage();
        for (int n : { 10, 50, 100, 200 }) {
            QPoint const pixel(int(std::floor(layout->DeviceX(std::floor(curve->PanelX(n) + 0.5)) + 0.5)),
                int(std::floor(layout->DeviceY(std::floor(*curve->values[std::size_t(n)] + 0.5)) + 0.5)));
            EXPECT_EQ(image.pixel(pixel), kBlack) << "sample " << n;
        }
    }
    bool NoRadioChecked()
    {
        return std::ranges::none_of(kRadioButtons, [&](int id) { return Radio(id).isChecked(); });
    }

    // The placeholder shows the picture from its top-left client pixel, all
    // but the picture's last row.
    void ExpectPicture(int picture)
    {
        QImage const expected = LoadBitmap(picture).toImage();
        ASSERT_EQ(expected.size(), QSize(300, 221));
        ASSERT_FALSE(NothingDrawnOn(IDC_CIRCUIT_PICTURE));
        QImage const& shown = Control(IDC_CIRCUIT_PICTURE).BackingImage();
        for (int y = 0; y < 220; y += 3)
            for (int x = 0; x < 300; x += 3)
                ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y)) << "picture " << picture << " at " << x << "," << y;
    }

    MessageLog m_messages;
    CMyDlg4 m_dialog;
};

TEST_F(FirstOrderDialog, OpensWithDefaultsEmptyCaptionsAndNothingChosenOrDrawnWithTheFocusOnTheCircuits)
{
    for (auto const& field : kOpeningFields)
        EXPECT_EQ(FieldText(m_dialog, field.id), field.text) << "field " << field.id;
    EXPECT_EQ(FieldText(m_dialog, IDC_LEFT_CAPTION), "");
    EXPECT_EQ(FieldText(m_dialog, IDC_RIGHT_CAPTION), "");
    EXPECT_TRUE(NoRadioChecked());
    EXPECT_TRUE(NothingDrawnOn(IDC_CIRCUIT_PICTURE));
    EXPECT_TRUE(NothingDrawnOn(IDC_LEFT_PANEL));
    EXPECT_TRUE(NothingDrawnOn(IDC_RIGHT_PANEL));
    EXPECT_EQ(QApplication::focusWidget(), m_dialog.GetDlgItem(IDC_ZERO_INPUT)->Widget());
}

// Tab visits the radio group, once, then the captions, the left-hand buttons,
// the fields as they are read (a column from the top, then the next) and
// the right-hand buttons; the blank picture
// takes no focus.
TEST_F(FirstOrderDialog, TabVisitsCircuitsCaptionsButtonsAndFieldsInTemplateOrder)
{
    ExpectTabOrder(m_dialog, kTabOrder);
}

// ---- Choosing a circuit ---------------------------------------------------

struct CircuitChoice {
    int radio;
    int picture;
    char const* leftCaption;
};

void PrintTo(CircuitChoice const& c, std::ostream* out) { *out << "radio " << c.radio; }

class FirstOrderCircuitChoice : public FirstOrderDialog, public testing::WithParamInterface<CircuitChoice> { };

// Each choice paints its picture and names the left panel's curve, also over
// a caption the student typed; the right caption is not the choice's.
TEST_P(FirstOrderCircuitChoice, PaintsItsPictureAndNamesTheLeftCurve)
{
    auto const& choice = GetParam();
    TypeInto(m_dialog, IDC_LEFT_CAPTION, "我的曲线");
    TypeInto(m_dialog, IDC_RIGHT_CAPTION, "我的曲线");

    Click(m_dialog, choice.radio);

    EXPECT_TRUE(Radio(choice.radio).isChecked());
    ExpectPicture(choice.picture);
    EXPECT_EQ(FieldText(m_dialog, IDC_LEFT_CAPTION), choice.leftCaption);
    // A circuit other than the one shown (none) starts with empty captions.
    EXPECT_EQ(FieldText(m_dialog, IDC_RIGHT_CAPTION), "");
    EXPECT_TRUE(NothingDrawnOn(IDC_LEFT_PANEL));
    EXPECT_TRUE(NothingDrawnOn(IDC_RIGHT_PANEL));
    EXPECT_TRUE(m_messages.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(FourCircuits, FirstOrderCircuitChoice,
    testing::Values(CircuitChoice { IDC_ZERO_INPUT, IDB_ZERO_INPUT, "电容C电流变化曲线" },
        CircuitChoice { IDC_ZERO_STATE, IDB_ZERO_STATE, "电容C电流变化曲线" },
        CircuitChoice { IDC_FULL_RESPONSE, IDB_FULL_RESPONSE, "电容C电压变化曲线" },
        CircuitChoice { IDC_STEP_RESPONSE, IDB_STEP_RESPONSE, "电容C电压变化曲线" }),
    [](auto const& info) { return std::to_string(info.param.radio); });

// Choosing another circuit replaces the picture; choosing the first again
// paints it again.
TEST_F(FirstOrderDialog, AnotherChoiceReplacesThePicture)
{
    Click(m_dialog, IDC_STEP_RESPONSE);
    Click(m_dialog, IDC_ZERO_STATE);
    ExpectPicture(IDB_ZERO_STATE);
    EXPECT_FALSE(Radio(IDC_STEP_RESPONSE).isChecked());
    Click(m_dialog, IDC_STEP_RESPONSE);
    ExpectPicture(IDB_STEP_RESPONSE);
}

// The student plots both zero-state curves and then turns to the zero-input
// circuit: nothing of the zero-state circuit is left under its captions, for
// the readout, the exports or the report.
TEST_F(FirstOrderDialog, AnotherCircuitClearsBothPanelsAndTheirCaptions)
{
    // What a screen reader is told of each panel.
    std::map<int, QString> descriptionsAtOpening;
    for (int panel : { IDC_LEFT_PANEL, IDC_RIGHT_PANEL })
        descriptionsAtOpening[panel] = Control(panel).accessibleDescription();
    Click(m_dialog, IDC_ZERO_STATE);
    Click(m_dialog, IDC_GO_ZERO_STATE_CURRENT);
    Click(m_dialog, IDC_GO_ZERO_STATE_VOLTAGE);
    ASSERT_NE(CurveOnPanel(m_dialog, IDC_RIGHT_PANEL), nullptr);
    ASSERT_EQ(FieldText(m_dialog, IDC_RIGHT_CAPTION), "电容C电压变化曲线");
    auto* right = m_dialog.GetDlgItem(IDC_RIGHT_PANEL);
    QTest::mouseMove(right->Widget(), right->Widget()->rect().center());
    ASSERT_FALSE(PanelReadoutText(right).empty());

    Click(m_dialog, IDC_ZERO_INPUT);
    ExpectPicture(IDB_ZERO_INPUT);
    EXPECT_EQ(FieldText(m_dialog, IDC_LEFT_CAPTION), "电容C电流变化曲线");
    EXPECT_EQ(FieldText(m_dialog, IDC_RIGHT_CAPTION), "");
    for (int panel : { IDC_LEFT_PANEL, IDC_RIGHT_PANEL }) {
        SCOPED_TRACE(panel);
        EXPECT_TRUE(NothingDrawnOn(panel));
        EXPECT_EQ(CurveOnPanel(m_dialog, panel), nullptr);
        EXPECT_EQ(PanelReadoutText(m_dialog.GetDlgItem(panel)), "");
        EXPECT_EQ(PanelCursor(m_dialog.GetDlgItem(panel)), std::nullopt);
        EXPECT_EQ(Control(panel).focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(Control(panel).accessibleDescription(), descriptionsAtOpening[panel]);
    }
    // The readout under a resting mouse is gone, and stays gone as it moves.
    QTest::mouseMove(right->Widget(), right->Widget()->rect().center() + QPoint(3, 0));
    EXPECT_EQ(PanelReadoutText(right), "");
    EXPECT_TRUE(CollectReport(m_dialog, *FindExperiment(IDD_FIRST_ORDER)).curves.empty());
}

// Choosing the circuit already shown clears nothing.
TEST_F(FirstOrderDialog, TheSameCircuitAgainKeepsCurvesAndCaptions)
{
    Click(m_dialog, IDC_ZERO_INPUT);
    Click(m_dialog, IDC_GO_ZERO_INPUT_CAPACITOR);
    Click(m_dialog, IDC_GO_ZERO_INPUT_INDUCTOR);
    QImage const left = Control(IDC_LEFT_PANEL).BackingImage();
    Click(m_dialog, IDC_ZERO_INPUT);
    EXPECT_EQ(Control(IDC_LEFT_PANEL).BackingImage(), left);
    EXPECT_NE(CurveOnPanel(m_dialog, IDC_LEFT_PANEL), nullptr);
    EXPECT_NE(CurveOnPanel(m_dialog, IDC_RIGHT_PANEL), nullptr);
    EXPECT_EQ(FieldText(m_dialog, IDC_LEFT_CAPTION), "电容C电流变化曲线");
    EXPECT_EQ(FieldText(m_dialog, IDC_RIGHT_CAPTION), "电感L电流变化曲线");
    EXPECT_EQ(CollectReport(m_dialog, *FindExperiment(IDD_FIRST_ORDER)).curves.size(), 2u);
}

// Only the zero-input choice reads the fields: it reports the bad field once
// and still paints; it writes nothing back, so the bad text stays.
TEST_F(FirstOrderDialog, BadFieldIsReportedOnlyByTheZeroInputChoice)
{
    TypeInto(m_dialog, IDC_C, "abc");

    Click(m_dialog, IDC_ZERO_STATE);
    EXPECT_TRUE(m_messages.requests.empty());
    ExpectPicture(IDB_ZERO_STATE);

    Click(m_dialog, IDC_ZERO_INPUT);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, "电容C（F）：“abc”不是数值，请输入一个数，例如 4700 或 4.7k。");
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_C));
    ExpectPicture(IDB_ZERO_INPUT);
    EXPECT_EQ(FieldText(m_dialog, IDC_LEFT_CAPTION), "电容C电流变化曲线");
    EXPECT_EQ(FieldText(m_dialog, IDC_C), "abc");
}

// ---- Plotting -------------------------------------------------------------

// One button "GO" with the defaults, except Us1 = 15 for the full response,
// whose curve would otherwise be a flat line. Each response from the circuit
// worked by hand: i_C(0+) = -24 V / 100 ohms, i_L(0+) = 60 V / 250 ohms, the
// zero-state source 36 V behind 160 ohms; time constants C R3 = R1 C = 2 ms,
// L / R1 = 1 ms and (R1 R2 / (R1 + R2) + R3) C = 3.2 ms.
struct PlotCase {
    int button;
    int panel;
    double start, limit, tau;
    std::optional<char const*> rightCaption; // nothing: the typed caption stays
    bool writesBack;
};

void PrintTo(PlotCase const& c, std::ostream* out) { *out << "button " << c.button; }

class FirstOrderGoButton : public FirstOrderDialog, public testing::WithParamInterface<PlotCase> { };

// The curve lands on its panel, the other panel stays empty, and no circuit
// becomes chosen. Every row types "1e2" into R1 (100, the default): a button
// that writes the members back shows "100" there.
TEST_P(FirstOrderGoButton, DrawsItsCurveOnItsPanelAndSetsItsCaption)
{
    auto const& c = GetParam();
    TypeInto(m_dialog, IDC_LEFT_CAPTION, "我的曲线");
    TypeInto(m_dialog, IDC_RIGHT_CAPTION, "我的曲线");
    TypeInto(m_dialog, IDC_R1, "1e2");
    if (c.button == IDC_GO_FULL_RESPONSE)
        TypeInto(m_dialog, IDC_US1, "15");

    Click(m_dialog, c.button);

    int const otherPanel = c.panel == IDC_LEFT_PANEL ? IDC_RIGHT_PANEL : IDC_LEFT_PANEL;
    ASSERT_FALSE(NothingDrawnOn(c.panel));
    EXPECT_TRUE(NothingDrawnOn(otherPanel));
    ExpectResponse(c.panel, c.start, c.limit, c.tau);

    EXPECT_EQ(FieldText(m_dialog, IDC_LEFT_CAPTION), "我的曲线");
    EXPECT_EQ(FieldText(m_dialog, IDC_RIGHT_CAPTION), c.rightCaption.value_or("我的曲线"));
    EXPECT_EQ(FieldText(m_dialog, IDC_R1), c.writesBack ? "100" : "1e2");
    EXPECT_TRUE(NoRadioChecked());
    EXPECT_TRUE(NothingDrawnOn(IDC_CIRCUIT_PICTURE));
    EXPECT_TRUE(m_messages.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(SixButtons, FirstOrderGoButton,
    testing::Values(
        // The capacitor current flows against its arrow: negative.
        PlotCase { IDC_GO_ZERO_INPUT_CAPACITOR, IDC_LEFT_PANEL, -0.24, 0, 2e-3, "电感L电流变化曲线", true },
        PlotCase { IDC_GO_ZERO_INPUT_INDUCTOR, IDC_RIGHT_PANEL, 0.24, 0, 1e-3, std::nullopt, false },
        // The zero-state current falls while the voltage beside it rises.
        PlotCase { IDC_GO_ZERO_STATE_CURRENT, IDC_LEFT_PANEL, 0.225, 0, 3.2e-3, "电容C电压变化曲线", false },
        PlotCase { IDC_GO_ZERO_STATE_VOLTAGE, IDC_RIGHT_PANEL, 0, 36, 3.2e-3, std::nullopt, false },
        PlotCase { IDC_GO_FULL_RESPONSE, IDC_LEFT_PANEL, 15, 5, 2e-3, "", true },
        PlotCase { IDC_GO_STEP_RESPONSE, IDC_LEFT_PANEL, 0, 60, 2e-3, std::nullopt, false }),
    [](auto const& info) { return std::to_string(info.param.button); });

// A bad field stops the plot, even one the curve does not need: nothing is
// drawn or written, and every text typed stays for the student to mend.
TEST_F(FirstOrderDialog, BadFieldStopsThePlotAndKeepsEveryText)
{
    TypeInto(m_dialog, IDC_R3, "50");
    TypeInto(m_dialog, IDC_US2, "x");

    Click(m_dialog, IDC_GO_ZERO_INPUT_CAPACITOR);

    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, "Us2（伏）：“x”不是数值，请输入一个数，例如 4700 或 4.7k。");
    EXPECT_EQ(CurveOnPanel(m_dialog, IDC_LEFT_PANEL), nullptr);
    EXPECT_EQ(FieldText(m_dialog, IDC_R3), "50");
    EXPECT_EQ(FieldText(m_dialog, IDC_US2), "x");
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_US2));
}

// Values that make a button's curve meaningless: one message naming what is
// wrong, nothing drawn, the captions and the fields' texts as they were.
struct RefusalCase {
    int button;
    std::vector<std::pair<int, char const*>> typed;
    char const* message;
};

void PrintTo(RefusalCase const& c, std::ostream* out) { *out << "button " << c.button << ": " << c.message; }

class FirstOrderRefusal : public FirstOrderDialog, public testing::WithParamInterface<RefusalCase> { };

TEST_P(FirstOrderRefusal, SaysWhyAndDrawsNothing)
{
    auto const& c = GetParam();
    TypeInto(m_dialog, IDC_RIGHT_CAPTION, "我的曲线");
    for (auto const& [field, text] : c.typed)
        TypeInto(m_dialog, field, text);

    Click(m_dialog, c.button);

    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(m_messages.requests[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(NothingDrawnOn(IDC_LEFT_PANEL));
    EXPECT_TRUE(NothingDrawnOn(IDC_RIGHT_PANEL));
    EXPECT_EQ(FieldText(m_dialog, IDC_RIGHT_CAPTION), "我的曲线");
    for (auto const& [field, text] : c.typed)
        EXPECT_EQ(FieldText(m_dialog, field), text);
}

INSTANTIATE_TEST_SUITE_P(Fields, FirstOrderRefusal,
    testing::Values(RefusalCase { IDC_GO_ZERO_INPUT_CAPACITOR, { { IDC_C, "0" } }, "电容C必须大于零。" },
        RefusalCase { IDC_GO_ZERO_INPUT_CAPACITOR, { { IDC_R3, "-100" } }, "电阻R3不能为负。" },
        RefusalCase { IDC_GO_ZERO_INPUT_CAPACITOR, { { IDC_R3, "0" } }, "电阻R3必须大于零。" },
        RefusalCase { IDC_GO_ZERO_INPUT_CAPACITOR, { { IDC_R1, "0" }, { IDC_R2, "0" } }, "电阻R1和R2不能同时为零。" },
        RefusalCase { IDC_GO_ZERO_INPUT_CAPACITOR, { { IDC_US, "1e308" }, { IDC_R1, "1e10" } },
            "这组数值的响应超出了可以计算和绘制的范围，请检查各个参数。" },
        RefusalCase { IDC_GO_ZERO_INPUT_INDUCTOR, { { IDC_L, "-0.1" } }, "电感L必须大于零。" },
        RefusalCase { IDC_GO_ZERO_INPUT_INDUCTOR, { { IDC_R1, "0" } }, "电阻R1必须大于零。" },
        RefusalCase { IDC_GO_ZERO_STATE_CURRENT, { { IDC_R2, "-150" } }, "电阻R2不能为负。" },
        RefusalCase { IDC_GO_ZERO_STATE_VOLTAGE, { { IDC_R3, "0" }, { IDC_R1, "0" } },
            "电阻R3为零时，R1和R2都必须大于零。" },
        RefusalCase { IDC_GO_FULL_RESPONSE, { { IDC_C, "-2e-5" } }, "电容C必须大于零。" },
        RefusalCase { IDC_GO_STEP_RESPONSE, { { IDC_R1, "0" } }, "电阻R1必须大于零。" }),
    [](auto const& info) { return std::to_string(info.index); });

// A zero resistance that leaves a curve its meaning is no refusal: R3 = 0 in
// the zero-state row only drops R3 from the time constant.
TEST_F(FirstOrderDialog, AZeroResistanceThatKeepsTheTimeConstantIsPlotted)
{
    TypeInto(m_dialog, IDC_R3, "0");
    Click(m_dialog, IDC_GO_ZERO_STATE_VOLTAGE);
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_FALSE(NothingDrawnOn(IDC_RIGHT_PANEL));
}

}
