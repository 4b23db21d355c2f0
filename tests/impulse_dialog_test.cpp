// The impulse response dialog driven as a student would: typing R and L,
// pressing the two "仿真" buttons, Esc. The plots are read back from the
// images the curve panels keep.
//
// A curve is read back as the panel keeps it: its samples in SI units and
// the pixels they are drawn on.

#include "drawing/plot_curve.h"
#include "experiments/impulse/impulse_dialog.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_units.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace impulse;

constexpr QRgb kBlack = 0xff000000;
struct PlotCase {
    char const* name;
    int button;
    int panel;
    int otherPanel;
    // The worked example R = 1000, L = 1: 1 A and -1000 V at t = 0+,
    // decaying with tau = 1 ms.
    double start;
};

void PrintTo(PlotCase const& c, std::ostream* out) { *out << c.name; }

class ImpulseDialog : public testing::Test {
protected:
    void SetUp() override
    {
        Open(m_dialog);
        ASSERT_EQ(LoEnglishToPixels(16), 13.0) << "the pixel positions below assume a 96 dpi screen";
    }
    void TearDown() override { m_dialog.EndDialog(IDCANCEL); }

    StaticControl& Panel(int id) { return *dynamic_cast<StaticControl*>(m_dialog.GetDlgItem(id)->Widget()); }

    MessageLog m_messages;
    CMyDlg6 m_dialog;
};

TEST_F(ImpulseDialog, OpensWithZerosEmptyPanelsAndFocusInR)
{
    EXPECT_EQ(FieldText(m_dialog, IDC_R), "0");
    EXPECT_EQ(FieldText(m_dialog, IDC_L), "0");
    EXPECT_FALSE(Panel(IDC_CURRENT_PANEL).HasBackingImage());
    EXPECT_FALSE(Panel(IDC_INDUCTOR_VOLTAGE_PANEL).HasBackingImage());
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_R));
}

class ImpulsePlot : public ImpulseDialog, public testing::WithParamInterface<PlotCase> { };

// R typed as "1e3" is read as 1000, and as nothing is written back the field
// keeps the text as typed. The other panel is not touched.
TEST_P(ImpulsePlot, DrawsTheWorkedExampleOnItsOwnPanelOnly)
{
    PlotCase const& c = GetParam();
    TypeInto(m_dialog, IDC_R, "1e3");
    TypeInto(m_dialog, IDC_L, "1");
    Click(m_dialog, c.button);

    ASSERT_TRUE(Panel(c.panel).HasBackingImage());
    auto const* curve = CurveOnPanel(m_dialog, c.panel);
    auto const layout = LayoutOnPanel(m_dialog, c.panel);
    ASSERT_TRUE(curve && curve->UsableScale() && layout);
    auto const& scale = *curve->scale;
    QImage const& image = Panel(c.panel).BackingImage();
    for (int n : { 0, 20, 60, 150, 334 }) {
        SCOPED_TRACE(n);
        double const t = scale.AbscissaAt(n);
        EXPECT_NEAR(scale.ValueOf(*curve->values[std::size_t(n)]), c.start * std::exp(-t / 1e-3), 1e-9 * std::fabs(c.start));
        if (n == 0 || n == kLastSample)
            continue; // a polyline's ends may lie under the frame's outline
        QPoint const pixel(int(std::floor(layout->DeviceX(std::floor(curve->PanelX(n) + 0.5)) + 0.5)),
            int(std::floor(layout->DeviceY(std::floor(*curve->values[std::size_t(n)] + 0.5)) + 0.5)));
        EXPECT_EQ(image.pixel(pixel), kBlack);
    }
    // Five time constants or more in the six columns a panel shows.
    EXPECT_GE(300 * scale.perSample, 5e-3);
    EXPECT_FALSE(Panel(c.otherPanel).HasBackingImage());
    EXPECT_EQ(FieldText(m_dialog, IDC_R), "1e3");
    EXPECT_EQ(FieldText(m_dialog, IDC_L), "1");
    EXPECT_TRUE(m_messages.requests.empty());
}

// Values no RL circuit driven by an impulse has, the defaults included: one
// message in the words of the second-order experiment, the panel emptied of
// the curve drawn before, the other untouched, the fields as typed.
struct Refusal {
    char const* R;
    char const* L;
    char const* message;
};

TEST_P(ImpulsePlot, RefusesValuesThatMakeNoCurveAndDrawsNothing)
{
    PlotCase const& c = GetParam();
    Refusal const refusals[] = {
        { "0", "0", "电阻R和电感L必须大于零。" },
        { "-5", "1", "电阻R不能为负。" },
        { "0", "1", "电阻R和电感L必须大于零。" },
        { "1000", "0", "电阻R和电感L必须大于零。" },
        { "1000", "-1", "电阻R和电感L必须大于零。" },
        { "1e308", "1e-308", "这组数值的响应超出了可以计算和绘制的范围，请检查各个参数。" },
    };
    for (auto const& refusal : refusals) {
        SCOPED_TRACE(std::string("R = ") + refusal.R + ", L = " + refusal.L);
        // A curve of a coil first: the refused values must not stand beside it.
        TypeInto(m_dialog, IDC_R, "1000");
        TypeInto(m_dialog, IDC_L, "1");
        Click(m_dialog, c.button);
        ASSERT_TRUE(Panel(c.panel).HasBackingImage());
        m_messages.requests.clear();
        TypeInto(m_dialog, IDC_R, refusal.R);
        TypeInto(m_dialog, IDC_L, refusal.L);
        Click(m_dialog, c.button);
        ASSERT_EQ(m_messages.requests.size(), 1u);
        EXPECT_EQ(m_messages.requests[0].text, QString::fromUtf8(refusal.message));
        EXPECT_EQ(m_messages.requests[0].icon, MessageIcon::Exclamation);
        EXPECT_FALSE(Panel(c.panel).HasBackingImage());
        EXPECT_FALSE(Panel(c.otherPanel).HasBackingImage());
        EXPECT_EQ(FieldText(m_dialog, IDC_R), refusal.R);
        EXPECT_EQ(FieldText(m_dialog, IDC_L), refusal.L);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ImpulsePlot,
    testing::Values(
        PlotCase { "Current", IDC_PLOT_CURRENT, IDC_CURRENT_PANEL, IDC_INDUCTOR_VOLTAGE_PANEL, 1 },
        PlotCase { "InductorVoltage", IDC_PLOT_INDUCTOR_VOLTAGE, IDC_INDUCTOR_VOLTAGE_PANEL, IDC_CURRENT_PANEL,
            -1000 }),
    [](testing::TestParamInfo<PlotCase> const& info) { return info.param.name; });

TEST_F(ImpulseDialog, EscapeClosesWithoutReading)
{
    TypeInto(m_dialog, IDC_L, "abc");
    PressKey(Field(m_dialog, IDC_L), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog.IsOpen());
    EXPECT_EQ(m_dialog.Result(), IDCANCEL);
    EXPECT_TRUE(m_messages.requests.empty());
}

}
