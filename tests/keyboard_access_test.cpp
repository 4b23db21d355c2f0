// The experiments from the keyboard: radio groups with one tab stop and the
// arrow keys, curve panels and pictures that take the focus once they show
// something and open their context menu by Shift+F10 or the Menu key, and a
// readout tooltip that stays on the screen and out of the way. The real
// display tier (tests/e2e) repeats the main paths with real key events.

#include "drawing/circuit_picture.h"
#include "drawing/plot_curve.h"
#include "experiment_dialogs.h"
#include "platform/dialog_builder.h"
#include "platform/panel.h"
#include "report/rendering.h"
#include "report_test_support.h"
#include "test_support.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace {

// ---- Radio groups -------------------------------------------------------------

struct RadioGroupCase {
    char const* name;
    int dialog;
    int placeholder;
    std::array<int, 4> radios;
    std::array<unsigned, 4> pictures;
};

void PrintTo(RadioGroupCase const& group, std::ostream* out) { *out << group.name; }

class RadioGroup : public testing::TestWithParam<RadioGroupCase> {
protected:
    void SetUp() override
    {
        m_dialog = MakeExperiment(GetParam().dialog);
        Open(*m_dialog);
    }
    void TearDown() override { m_dialog->EndDialog(IDCANCEL); }

    QRadioButton* Radio(std::size_t index) const
    {
        return qobject_cast<QRadioButton*>(m_dialog->GetDlgItem(GetParam().radios[index])->Widget());
    }
    // The buttons that Tab stops at.
    std::vector<std::size_t> TabStops() const
    {
        std::vector<std::size_t> stops;
        for (std::size_t i = 0; i < 4; ++i)
            if (Radio(i)->focusPolicy() & Qt::TabFocus)
                stops.push_back(i);
        return stops;
    }

    MessageLog m_messages;
    std::unique_ptr<CDialog> m_dialog;
};

TEST_P(RadioGroup, TakesOneTabStopTheCheckedButtonElseTheFirst)
{
    EXPECT_EQ(TabStops(), std::vector<std::size_t> { 0 });
    Click(*m_dialog, GetParam().radios[2]);
    EXPECT_EQ(TabStops(), std::vector<std::size_t> { 2 });
    // The circuit is chosen first: the group holds the focus at opening.
    m_dialog->EndDialog(IDCANCEL);
    m_dialog = MakeExperiment(GetParam().dialog);
    Open(*m_dialog);
    EXPECT_EQ(qobject_cast<QRadioButton*>(QApplication::focusWidget()), Radio(0));
}

// Each arrow key moves to the neighbour in template order, round at the
// ends, and chooses it as a click would: checked, its picture painted.
TEST_P(RadioGroup, ArrowKeysMoveAndChooseRoundTheGroup)
{
    struct Step {
        Qt::Key key;
        std::size_t to;
    };
    Step const steps[] = { { Qt::Key_Down, 1 }, { Qt::Key_Right, 2 }, { Qt::Key_Down, 3 }, { Qt::Key_Down, 0 },
        { Qt::Key_Up, 3 }, { Qt::Key_Left, 2 }, { Qt::Key_Up, 1 } };
    Radio(0)->setFocus(Qt::TabFocusReason);
    for (auto const& step : steps) {
        SCOPED_TRACE(testing::Message() << "to button " << step.to);
        PressKey(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), Radio(step.to));
        EXPECT_TRUE(Radio(step.to)->isChecked());
        EXPECT_EQ(PictureOnPlaceholder(*m_dialog, GetParam().placeholder), GetParam().pictures[step.to]);
        EXPECT_EQ(TabStops(), std::vector<std::size_t> { step.to });
    }
    EXPECT_TRUE(m_messages.requests.empty());
}

RadioGroupCase const kRadioGroups[] = {
    { "FirstOrder", first_order::IDD_FIRST_ORDER, first_order::IDC_CIRCUIT_PICTURE,
        { first_order::IDC_ZERO_INPUT, first_order::IDC_ZERO_STATE, first_order::IDC_FULL_RESPONSE,
            first_order::IDC_STEP_RESPONSE },
        { first_order::IDB_ZERO_INPUT, first_order::IDB_ZERO_STATE, first_order::IDB_FULL_RESPONSE,
            first_order::IDB_STEP_RESPONSE } },
    { "SecondOrder", second_order::IDD_SECOND_ORDER, second_order::IDC_CIRCUIT_PICTURE,
        { second_order::IDC_OVERDAMPED, second_order::IDC_CRITICAL, second_order::IDC_UNDERDAMPED,
            second_order::IDC_UNDAMPED },
        { 143, 144, 145, 146 } },
};

INSTANTIATE_TEST_SUITE_P(Experiments, RadioGroup, testing::ValuesIn(kRadioGroups),
    [](auto const& info) { return std::string(info.param.name); });

// ---- Panels and pictures from the keyboard ------------------------------------

StaticControl& Control(CDialog const& dialog, int id)
{
    return *dynamic_cast<StaticControl*>(dialog.GetDlgItem(id)->Widget());
}

// The texts of the menu open now, which is closed again; empty when none is.
QStringList OpenMenuTexts()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    if (!menu)
        return texts;
    for (auto* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    menu->close();
    return texts;
}

using PanelKeyboard = ReportFixture;

TEST_F(PanelKeyboard, APanelTakesTheFocusByTabOnceItShowsACurveAndDrawsAFrameOnTheScreenOnly)
{
    CMyDlg2 dialog;
    Open(dialog);
    auto& panel = Control(dialog, resonance::IDC_CURVE_PANEL);
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
    auto* simulate = dialog.GetDlgItem(resonance::IDC_SIMULATE)->Widget();
    simulate->setFocus(Qt::TabFocusReason);
    PressKey(simulate, Qt::Key_Return);
    ASSERT_NE(CurveOnPanel(dialog, resonance::IDC_CURVE_PANEL), nullptr);
    EXPECT_EQ(panel.focusPolicy(), Qt::TabFocus);

    QImage const unfocused = panel.grab().toImage();
    PressKey(simulate, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &panel);
    EXPECT_NE(panel.grab().toImage(), unfocused) << "no focus frame";
    // A copied or saved image shows the curve, not the focus frame.
    ControlTemplate const* const control = dialog.ControlOf(&panel);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GrabControl(dialog, *control), unfocused);
    dialog.EndDialog(IDCANCEL);
}

// Shift+F10 and the Menu key (a keyboard context menu event, as the window
// system sends it) open the focused control's menu; a number field keeps
// its own.
TEST_F(PanelKeyboard, ShiftF10AndTheMenuKeyOpenTheFocusedControlsMenu)
{
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    auto& panel = Control(dialog, resonance::IDC_CURVE_PANEL);
    panel.setFocus(Qt::TabFocusReason);
    QStringList const panelItems { "复制图像(&I)", "保存图像(&G)...", "复制数据(&D)", "导出数据(&E)...", "-" };

    // Both keys are taken while the mouse rests elsewhere (over the field R).
    QTest::mouseMove(Field(dialog, resonance::IDC_R));
    PressKey(&panel, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(OpenMenuTexts().mid(0, 5), panelItems);
    QPoint const centre = panel.rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, panel.mapToGlobal(centre));
    QApplication::sendEvent(&panel, &menuKey);
    EXPECT_EQ(OpenMenuTexts().mid(0, 5), panelItems);

    auto* field = Field(dialog, resonance::IDC_R);
    field->setFocus(Qt::TabFocusReason);
    PressKey(field, Qt::Key_F10, Qt::ShiftModifier);
    QStringList const fieldMenu = OpenMenuTexts();
    EXPECT_FALSE(fieldMenu.isEmpty()) << "no menu on the field";
    EXPECT_FALSE(fieldMenu.join(' ').contains(QStringLiteral("实验报告")));
    dialog.EndDialog(IDCANCEL);
}

// A picture placeholder takes the focus once a circuit is painted over it,
// and gives it up when the circuit is cleared away.
TEST_F(PanelKeyboard, APlaceholderTakesTheFocusWhileItShowsAPicture)
{
    CMyDlg4 dialog;
    Open(dialog);
    auto& placeholder = Control(dialog, first_order::IDC_CIRCUIT_PICTURE);
    EXPECT_EQ(placeholder.focusPolicy(), Qt::NoFocus);
    Click(dialog, first_order::IDC_FULL_RESPONSE);
    EXPECT_EQ(placeholder.focusPolicy(), Qt::TabFocus);
    placeholder.setFocus(Qt::TabFocusReason);
    PressKey(&placeholder, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(OpenMenuTexts().mid(0, 3), (QStringList { "复制图像(&I)", "保存图像(&G)...", "-" }));
    ClearPanel(dialog.GetDlgItem(first_order::IDC_CIRCUIT_PICTURE));
    EXPECT_EQ(placeholder.focusPolicy(), Qt::NoFocus);
    EXPECT_NE(QApplication::focusWidget(), &placeholder);
    dialog.EndDialog(IDCANCEL);
}

// A small "GO" button (33 x 7 dialog units) reached by Tab shows a mark that
// cannot be missed: its whole edge in the selection colour.
TEST(ButtonFocusMark, RunsRoundTheEdgeOfASmallGoButton)
{
    CMyDlg4 dialog;
    Open(dialog);
    auto* go = dialog.GetDlgItem(first_order::IDC_GO_ZERO_INPUT_CAPACITOR)->Widget();
    QColor const highlight = go->palette().color(QPalette::Active, QPalette::Highlight);
    auto const edgeInHighlight = [&](QImage const& image) {
        int marked = 0, edge = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y : { 1, image.height() - 2 }) {
                ++edge;
                marked += image.pixelColor(x, y) == highlight;
            }
        for (int y = 0; y < image.height(); ++y)
            for (int x : { 1, image.width() - 2 }) {
                ++edge;
                marked += image.pixelColor(x, y) == highlight;
            }
        return double(marked) / edge;
    };
    go->clearFocus();
    EXPECT_LT(edgeInHighlight(go->grab().toImage()), 0.1);
    go->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(go->hasFocus());
    EXPECT_GT(edgeInHighlight(go->grab().toImage()), 0.9) << "the focus mark is not plain to see";
    dialog.EndDialog(IDCANCEL);
}

// ---- The readout's tooltip ------------------------------------------------------

struct TipCase {
    char const* name;
    QPoint pointer;
    bool towardRight;
    QPoint expected;
};

void PrintTo(TipCase const& tip, std::ostream* out) { *out << tip.name; }

class ReadoutTip : public testing::TestWithParam<TipCase> { };

// A 200 x 30 tip on a 1280 x 900 screen, 16 pixels from the pointer.
TEST_P(ReadoutTip, StaysOnTheScreenFlippingToTheOtherSideOfThePointer)
{
    QRect const screen(0, 0, 1280, 900);
    QSize const tip(200, 30);
    QPoint const place = ReadoutTipPlace(GetParam().pointer, tip, GetParam().towardRight, screen);
    EXPECT_EQ(place, GetParam().expected);
    EXPECT_TRUE(screen.contains(QRect(place, tip)));
}

TipCase const kTips[] = {
    { "RightOfThePointerInTheOpen", { 400, 300 }, true, { 416, 316 } },
    { "LeftOfThePointerInTheOpen", { 400, 300 }, false, { 184, 316 } },
    { "FlippedLeftAtTheRightEdge", { 1200, 300 }, true, { 984, 316 } },
    { "FlippedRightAtTheLeftEdge", { 100, 300 }, false, { 116, 316 } },
    { "AboveThePointerAtTheBottom", { 600, 880 }, false, { 384, 834 } },
    { "BothFlippedInTheCorner", { 1270, 890 }, true, { 1054, 844 } },
};

INSTANTIATE_TEST_SUITE_P(Places, ReadoutTip, testing::ValuesIn(kTips),
    [](auto const& info) { return std::string(info.param.name); });

// A tip that fits inside the dialog stays inside it, on whichever side of
// the pointer that takes; a tip wider than the dialog still keeps to the
// screen.
TEST(ReadoutTipArea, IsTheDialogWhereTheTipFitsElseTheScreen)
{
    QRect const screen(0, 0, 1280, 900);
    QRect const dialog(300, 100, 650, 530);
    EXPECT_EQ(ReadoutTipArea(dialog, { 300, 30 }, screen), dialog);
    EXPECT_EQ(ReadoutTipArea(dialog, { 700, 30 }, screen), screen);
    EXPECT_EQ(ReadoutTipArea(QRect(1000, 100, 650, 530), { 200, 30 }, screen), QRect(1000, 100, 280, 530));
}

// 实验三's right panel read left of its middle, with room on the screen to
// the dialog's right: the tip would run past the dialog's right edge toward
// the panel's middle, so it flips to the left.
TEST(ReadoutTipArea, KeepsTheRightPanelsTipInsideTheDialog)
{
    CMyDlg4 dialog;
    Open(dialog);
    dialog.GetDlgItem(first_order::IDC_RIGHT_PANEL)->Widget()->window()->move(0, 0);
    Click(dialog, first_order::IDC_GO_ZERO_INPUT_INDUCTOR);
    auto& panel = Control(dialog, first_order::IDC_RIGHT_PANEL);
    auto const layout = LayoutOnPanel(dialog, first_order::IDC_RIGHT_PANEL);
    ASSERT_TRUE(layout);
    QPoint const onCurve(int(layout->DeviceX(15 + 60)), panel.height() / 2);
    ASSERT_LT(onCurve.x(), panel.width() / 2);
    QTest::mouseMove(&panel, onCurve);
    auto const tip = panel.ReadoutTipGeometry();
    ASSERT_TRUE(tip) << "no readout on the curve";
    EXPECT_TRUE(panel.window()->frameGeometry().contains(*tip))
        << "tip at " << tip->x() << "," << tip->y() << " " << tip->width() << "x" << tip->height() << " dialog "
        << panel.window()->frameGeometry().x() << "," << panel.window()->frameGeometry().width() << " screen "
        << panel.screen()->availableGeometry().width();
    QTest::mouseMove(&panel, { panel.width() + 5, 5 });
    dialog.EndDialog(IDCANCEL);
}

// The tip goes when a mouse button is pressed and when a message opens.
TEST(ReadoutTipHides, AtAMouseButtonAndWhenAMessageOpens)
{
    MessageLog messages;
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    auto& panel = Control(dialog, resonance::IDC_CURVE_PANEL);
    auto const layout = LayoutOnPanel(dialog, resonance::IDC_CURVE_PANEL);
    ASSERT_TRUE(layout);
    QPoint const onCurve(int(layout->DeviceX(15 + 100)), panel.height() / 2);
    auto const readoutShown = [&] { return !PanelReadoutText(dialog.GetDlgItem(resonance::IDC_CURVE_PANEL)).empty(); };

    QTest::mouseMove(&panel, onCurve);
    ASSERT_TRUE(readoutShown());
    QTest::mousePress(&panel, Qt::LeftButton, {}, onCurve);
    EXPECT_FALSE(readoutShown()) << "the tip stayed at a mouse press";
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, onCurve);

    QTest::mouseMove(&panel, onCurve + QPoint(1, 0));
    ASSERT_TRUE(readoutShown());
    QMessageBox box(
        QMessageBox::Information, QStringLiteral("drel"), QStringLiteral("x"), QMessageBox::Ok, dialog.Widget());
    box.show();
    EXPECT_FALSE(readoutShown()) << "the tip stayed over a message";
    box.close();
    dialog.EndDialog(IDCANCEL);
}

}
