// The series resonance dialog driven as a student would: its defaults, the
// three computing buttons, the resonance curve, Enter, Esc and Tab.

#include "experiments/resonance/resonance_dialog.h"

#include "drawing/plot_curve.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_units.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace resonance;

// Every number field, in exchange order.
constexpr int kFields[] = { IDC_R, IDC_C, IDC_L, IDC_OMEGA0, IDC_Q, IDC_IMAX, IDC_US, IDC_OMEGA, IDC_I };

class ResonanceDialog : public testing::Test {
protected:
    void SetUp() override { Open(m_dialog); }

    std::map<int, QString> Snapshot() const
    {
        std::map<int, QString> texts;
        for (int id : kFields)
            texts[id] = FieldText(m_dialog, id);
        return texts;
    }

    MessageLog m_messages;
    CMyDlg2 m_dialog;
};

TEST_F(ResonanceDialog, OpensWithConsistentDefaultsAndTheFocusOnR)
{
    char const* const defaults[] = { "5", "1e-007", "0.1", "10000", "200", "1", "5", "0", "0" };
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        EXPECT_EQ(FieldText(m_dialog, kFields[i]), defaults[i]) << "field " << kFields[i];
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_R));
}

TEST_F(ResonanceDialog, TabVisitsFieldsAndButtonsInCreationOrder)
{
    // The circuit picture takes the focus too, in its place in the template.
    FocusStop const kTabOrder[] = { { IDC_R }, { IDC_C }, { IDC_L }, { IDC_OMEGA0 }, { IDC_Q },
        { IDC_COMPUTE_RESONANCE }, StaticPicture(134), { IDC_US }, { IDC_SIMULATE }, { IDC_OMEGA },
        { IDC_COMPUTE_IMAX }, { IDC_IMAX }, { IDC_COMPUTE_I }, { IDC_I } };
    ExpectTabOrder(m_dialog, kTabOrder);
}

// One press of a computing button: what the student typed first, and the texts
// of the button's own result fields afterwards. Every other field must show
// what it showed before the press, so the typed texts are written as the
// fields show numbers.
struct Press {
    char const* name;
    std::vector<std::pair<int, char const*>> typed;
    int button;
    std::map<int, char const*> results;
};

void PrintTo(Press const& press, std::ostream* out) { *out << press.name; }

class ResonancePress : public ResonanceDialog, public testing::WithParamInterface<Press> { };

TEST_P(ResonancePress, ShowsItsResultsAndLeavesEveryOtherField)
{
    Press const& press = GetParam();
    for (auto const& [id, text] : press.typed)
        TypeInto(m_dialog, id, text);
    auto const before = Snapshot();

    Click(m_dialog, press.button);

    EXPECT_TRUE(m_messages.requests.empty());
    for (auto const& [id, text] : before) {
        auto const result = press.results.find(id);
        EXPECT_EQ(FieldText(m_dialog, id), result != press.results.end() ? result->second : text) << "field " << id;
    }
}

// The loop currents, checked against 5 / |5 + j(0.1 w - 1/(1e-7 w))|: the
// current at 5000 rad/s equals that at 20000 rad/s, where the reactance has
// the same size and the other sign. A zero in a result field before the press
// shows that the button, not the default, put the result there.
INSTANTIATE_TEST_SUITE_P(Buttons, ResonancePress,
    testing::Values(
        Press { "ResonanceOfTheDefaults", { { IDC_OMEGA0, "0" }, { IDC_Q, "0" } }, IDC_COMPUTE_RESONANCE,
            { { IDC_OMEGA0, "10000" }, { IDC_Q, "200" } } },
        Press { "ResonanceOfALowQLoop", { { IDC_R, "50" }, { IDC_L, "0.02" }, { IDC_C, "2e-006" } },
            IDC_COMPUTE_RESONANCE, { { IDC_OMEGA0, "5000" }, { IDC_Q, "2" } } },
        Press { "MaximumCurrentOfTheDefaults", { { IDC_IMAX, "0" } }, IDC_COMPUTE_IMAX, { { IDC_IMAX, "1" } } },
        Press { "MaximumCurrentScalesWithUs", { { IDC_US, "3" } }, IDC_COMPUTE_IMAX, { { IDC_IMAX, "0.6" } } },
        Press { "MaximumCurrentAtTheOmega0TheFieldShows", { { IDC_OMEGA0, "5000" } }, IDC_COMPUTE_IMAX,
            { { IDC_IMAX, "0.00333331481496913" } } },
        Press { "CurrentAtZero", { { IDC_I, "7" } }, IDC_COMPUTE_I, { { IDC_I, "0" } } },
        Press { "CurrentAtResonance", { { IDC_OMEGA, "10000" } }, IDC_COMPUTE_I, { { IDC_I, "1" } } },
        Press { "CurrentAtResonanceScalesWithUs", { { IDC_OMEGA, "10000" }, { IDC_US, "3" } }, IDC_COMPUTE_I,
            { { IDC_I, "0.6" } } },
        Press { "CurrentAtHalfOmega0", { { IDC_OMEGA, "5000" } }, IDC_COMPUTE_I,
            { { IDC_I, "0.00333331481496913" } } },
        Press { "CurrentAtTwiceOmega0", { { IDC_OMEGA, "20000" } }, IDC_COMPUTE_I,
            { { IDC_I, "0.00333331481496913" } } },
        Press { "CurrentAtTenTimesOmega0", { { IDC_OMEGA, "100000" } }, IDC_COMPUTE_I,
            { { IDC_I, "0.000505050440637383" } } }),
    [](testing::TestParamInfo<Press> const& info) { return std::string(info.param.name); });

// An unreadable C stops the press: nothing is computed or written, every
// field keeps its text, and the message names the field.
TEST_F(ResonanceDialog, UnreadableFieldStopsThePressAndKeepsEveryText)
{
    QString const omega0 = FieldText(m_dialog, IDC_OMEGA0);
    TypeInto(m_dialog, IDC_R, "50");
    TypeInto(m_dialog, IDC_C, "abc");
    TypeInto(m_dialog, IDC_Q, "0");
    Click(m_dialog, IDC_COMPUTE_RESONANCE);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_EQ(m_messages.requests[0].text, "电容C：“abc”不是数值，请输入一个数，例如 4700 或 4.7k。");
    EXPECT_EQ(QApplication::focusWidget(), Field(m_dialog, IDC_C));
    EXPECT_EQ(FieldText(m_dialog, IDC_R), "50");
    EXPECT_EQ(FieldText(m_dialog, IDC_C), "abc");
    EXPECT_EQ(FieldText(m_dialog, IDC_OMEGA0), omega0);
    EXPECT_EQ(FieldText(m_dialog, IDC_Q), "0");
}

// R = 0 is the ideal LC loop: it resonates at a finite omega0 with Q and the
// current at omega0 infinite, shown as such; its curve cannot be drawn to
// the scale of an infinite Imax and is refused with the reason. A negative R
// is no loop at all. What the fields show reads back as shown.
TEST_F(ResonanceDialog, IdealLoopShowsInfiniteQAndImaxAndNegativeRIsRefused)
{
    TypeInto(m_dialog, IDC_R, "0");
    TypeInto(m_dialog, IDC_C, "100n");
    TypeInto(m_dialog, IDC_L, "10m");
    Click(m_dialog, IDC_COMPUTE_RESONANCE);
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_EQ(FieldText(m_dialog, IDC_OMEGA0), "31622.7766016838");
    EXPECT_EQ(FieldText(m_dialog, IDC_Q), "\u221E");
    Click(m_dialog, IDC_COMPUTE_IMAX);
    EXPECT_TRUE(m_messages.requests.empty());
    EXPECT_EQ(FieldText(m_dialog, IDC_Q), "\u221E");
    EXPECT_EQ(FieldText(m_dialog, IDC_IMAX), "\u221E");
    Click(m_dialog, IDC_SIMULATE);
    ASSERT_EQ(m_messages.requests.size(), 1u);
    EXPECT_TRUE(m_messages.requests[0].text.startsWith("电阻R为零时是理想的LC回路")) << m_messages.requests[0].text.toStdString();

    TypeInto(m_dialog, IDC_R, "-1");
    Click(m_dialog, IDC_COMPUTE_RESONANCE);
    ASSERT_EQ(m_messages.requests.size(), 2u);
    EXPECT_EQ(m_messages.requests[1].text, "电阻R不能为负。");
    EXPECT_EQ(FieldText(m_dialog, IDC_Q), "\u221E");
}

// Enter in a number field neither reads the fields (no message, the text
// stays) nor closes the dialog.
TEST_F(ResonanceDialog, EnterInAFieldDoesNothing)
{
    for (int id : { IDC_R, IDC_I }) {
        SCOPED_TRACE(id);
        TypeInto(m_dialog, id, "abc");
        auto const before = Snapshot();
        PressKey(Field(m_dialog, id), Qt::Key_Return);
        EXPECT_TRUE(m_dialog.IsOpen());
        EXPECT_TRUE(m_messages.requests.empty());
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(ResonanceDialog, EscapeClosesAtOnceWithoutReading)
{
    TypeInto(m_dialog, IDC_C, "abc");
    PressKey(Field(m_dialog, IDC_C), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog.IsOpen());
    EXPECT_EQ(m_dialog.Result(), IDCANCEL);
    EXPECT_TRUE(m_messages.requests.empty());
}

// ---- The resonance curve ----------------------------------------------------

// The curve is read back as the panel keeps it: its samples in SI units
// against omega.
class ResonanceCurve : public ResonanceDialog {
protected:
    struct Peak {
        double omega, current;
    };
    Peak PeakOfPlot()
    {
        auto const* curve = CurveOnPanel(m_dialog, IDC_CURVE_PANEL);
        EXPECT_TRUE(curve && curve->UsableScale());
        Peak peak { NAN, -1 };
        if (!curve || !curve->UsableScale())
            return peak;
        for (int n = 0; n <= kLastSample; ++n) {
            double const current = curve->scale->ValueOf(*curve->values[std::size_t(n)]);
            if (current > peak.current)
                peak = { curve->scale->AbscissaAt(n), current };
        }
        return peak;
    }
    double Cell() const { return CurveOnPanel(m_dialog, IDC_CURVE_PANEL)->scale->perSample * kPlotGridStep; }
};

// With the defaults the window holds the narrow resonance: the peak of 1 A
// (Us / R) at omega0 = 10000 rad/s, read on the curve within a sample.
TEST_F(ResonanceCurve, DefaultsPeakAtOmega0WithTheCurrentUsOverR)
{
    TypeInto(m_dialog, IDC_R, "5 ohm");
    Click(m_dialog, IDC_SIMULATE);

    auto const peak = PeakOfPlot();
    EXPECT_NEAR(peak.omega, 10000, Cell() / kPlotGridStep);
    EXPECT_NEAR(peak.current, 1, 1e-3);
    EXPECT_LT(Cell(), 100) << "the 50 rad/s band is not a sliver of the window";
    EXPECT_TRUE(m_messages.requests.empty());
    // The fields are written back after the plot.
    EXPECT_EQ(FieldText(m_dialog, IDC_R), "5");
    EXPECT_EQ(FieldText(m_dialog, IDC_OMEGA0), "10000");
}

// L = 0.4 moves the resonance to 5000 rad/s, but without "则有" the field
// still shows omega0 = 10000: the window holds both, and the peak stands at
// the true resonance, where the current is still Us / R.
TEST_F(ResonanceCurve, StaleOmega0StaysInTheWindowBesideTheTrueResonance)
{
    TypeInto(m_dialog, IDC_L, "0.4");
    Click(m_dialog, IDC_SIMULATE);

    auto const peak = PeakOfPlot();
    EXPECT_NEAR(peak.omega, 5000, Cell() / kPlotGridStep);
    EXPECT_NEAR(peak.current, 1, 0.05);
    auto const& scale = *CurveOnPanel(m_dialog, IDC_CURVE_PANEL)->scale;
    EXPECT_LE(scale.AbscissaAt(0), 5000);
    EXPECT_GE(scale.AbscissaAt(6 * kPlotGridStep), 10000);
    EXPECT_EQ(scale.omega0, 10000);
    EXPECT_EQ(FieldText(m_dialog, IDC_L), "0.4");
    EXPECT_EQ(FieldText(m_dialog, IDC_OMEGA0), "10000");
}

}
