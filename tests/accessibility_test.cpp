// What a screen reader says about the experiment dialogs: each number field is
// named by the label a sighted student reads beside it, a table cell also by
// its column, and curve panels and pictures are described. Everything is read
// back through Qt's accessibility interface, the one an assistive technology
// queries, on the real templates.

#include "experiment_dialogs.h"
#include "test_support.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kExperiments[] = { kirchhoff::IDD_KIRCHHOFF, resonance::IDD_RESONANCE, thevenin::IDD_THEVENIN,
    first_order::IDD_FIRST_ORDER, second_order::IDD_SECOND_ORDER, impulse::IDD_IMPULSE };

QString Spoken(QWidget* widget, QAccessible::Text text)
{
    auto* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QStringLiteral("<not accessible>");
}

struct Announcement {
    char const* name;
    int dialog;
    int control;
    char const* accessibleName; // nullptr: not looked at (panels and pictures have none)
    char const* description;
};

void PrintTo(Announcement const& announcement, std::ostream* out) { *out << announcement.name; }

class ControlAnnouncement : public testing::TestWithParam<Announcement> { };

TEST_P(ControlAnnouncement, SaysWhatTheStudentReadsBesideIt)
{
    auto const& expected = GetParam();
    MessageLog messages;
    auto dialog = MakeExperiment(expected.dialog);
    Open(*dialog);
    auto* item = dialog->GetDlgItem(expected.control);
    ASSERT_NE(item, nullptr);
    if (expected.accessibleName) {
        EXPECT_EQ(Spoken(item->Widget(), QAccessible::Name), QString::fromUtf8(expected.accessibleName));
    }
    EXPECT_EQ(Spoken(item->Widget(), QAccessible::Description), QString::fromUtf8(expected.description));
}

// The rows name the cases that could go wrong: a label two units off its
// field's row (Kirchhoff U3 sits just below U2), a unit label on the field's
// right ("欧"), a button as the label, table cells far from their row label,
// and a panel with a button but no label above it.
Announcement const kAnnouncements[] = {
    { "KirchhoffCircuitAR1", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_R1A, "R1=", "" },
    { "KirchhoffCircuitAU3BelowU2", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_U3, "U3=", "" },
    { "KirchhoffCircuitAResultI1", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_I1A, "R1上电流I1=", "" },
    { "KirchhoffCircuitBR1", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_R1B, "R1=", "" },
    { "KirchhoffCircuitBResultI6", kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_I6B, "R6上电流I6=", "" },
    { "TheveninUoc", thevenin::IDD_THEVENIN, thevenin::IDC_UOC, "Uoc=", "" },
    { "TheveninRo", thevenin::IDD_THEVENIN, thevenin::IDC_RO, "Ro=", "" },
    { "TheveninTableAShortCircuitU", thevenin::IDD_THEVENIN, thevenin::IDC_Ua[0], "U(v)", "0" },
    { "TheveninTableAIAt300Ohms", thevenin::IDD_THEVENIN, thevenin::IDC_Ia[3], "I(mA)", "300" },
    { "TheveninTableBOpenCircuitP", thevenin::IDD_THEVENIN, thevenin::IDC_Pb[7], "P(W)", "∞" },
    { "ResonanceOmega0", resonance::IDD_RESONANCE, resonance::IDC_OMEGA0, "谐振角频率ω0=", "" },
    { "ResonanceCurrentAfterItsButton", resonance::IDD_RESONANCE, resonance::IDC_I, "则电流值=", "" },
    { "FirstOrderInductance", first_order::IDD_FIRST_ORDER, first_order::IDC_L, "电感L（H）", "" },
    { "FirstOrderUs2", first_order::IDD_FIRST_ORDER, first_order::IDC_US2, "Us2（伏）", "" },
    { "ImpulseResistance", impulse::IDD_IMPULSE, impulse::IDC_R, "电阻R（欧）", "" },
    { "ImpulseCurrentPanel", impulse::IDD_IMPULSE, impulse::IDC_CURRENT_PANEL, nullptr, "电流随时间变化曲线" },
    { "ImpulseVoltagePanel", impulse::IDD_IMPULSE, impulse::IDC_INDUCTOR_VOLTAGE_PANEL, nullptr,
        "电感上电压随时间变化曲线" },
    { "ResonancePanelUnderAButton", resonance::IDD_RESONANCE, resonance::IDC_CURVE_PANEL, nullptr, "曲线 1034" },
    { "FirstOrderLeftPanelUnderItsCaptionField", first_order::IDD_FIRST_ORDER, first_order::IDC_LEFT_PANEL, nullptr,
        "曲线 1041" },
    { "FirstOrderPicturePlaceholder", first_order::IDD_FIRST_ORDER, first_order::IDC_CIRCUIT_PICTURE, nullptr,
        "电路图" },
    { "SecondOrderPicturePlaceholder", second_order::IDD_SECOND_ORDER, second_order::IDC_CIRCUIT_PICTURE, nullptr,
        "电路图" },
};

INSTANTIATE_TEST_SUITE_P(Dialogs, ControlAnnouncement, testing::ValuesIn(kAnnouncements),
    [](auto const& info) { return std::string(info.param.name); });

// The template's pictures have no control number; each is described by its own.
TEST(PictureAnnouncement, EachPictureByItsNumber)
{
    struct Case {
        int dialog;
        QStringList pictures;
    };
    Case const cases[] = {
        { kirchhoff::IDD_KIRCHHOFF, { "电路图 131", "电路图 132" } },
        { resonance::IDD_RESONANCE, { "电路图 134" } },
        { thevenin::IDD_THEVENIN, { "电路图 137" } },
        { impulse::IDD_IMPULSE, { "电路图 147" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.dialog);
        MessageLog messages;
        auto dialog = MakeExperiment(c.dialog);
        Open(*dialog);
        QStringList described;
        for (auto* label : dialog->Widget()->findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                described << Spoken(label, QAccessible::Description);
        EXPECT_EQ(described, c.pictures);
    }
}

// A template whose label stands a little too far from its field would leave
// the student typing into a field the screen reader cannot name.
TEST(FieldAnnouncement, EveryNumberFieldOfEveryExperimentHasAName)
{
    for (int id : kExperiments) {
        SCOPED_TRACE(id);
        MessageLog messages;
        auto dialog = MakeExperiment(id);
        Open(*dialog);
        for (auto const& control : FindDialogTemplate(id)->controls) {
            // The first-order caption fields show a curve's title; they are no number fields.
            bool const caption = id == first_order::IDD_FIRST_ORDER
                && (control.id == first_order::IDC_LEFT_CAPTION || control.id == first_order::IDC_RIGHT_CAPTION);
            if (control.kind != ControlKind::Edit || caption)
                continue;
            EXPECT_FALSE(Spoken(dialog->GetDlgItem(control.id)->Widget(), QAccessible::Name).isEmpty())
                << "field " << control.id;
        }
    }
}

}
