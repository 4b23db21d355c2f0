// The second-order responses dialog driven as a student would: the four radio
// buttons paint their circuit pictures over the placeholder, the four "GO"
// buttons and Enter do nothing, and no drawing object is left behind.

#include "experiments/second_order/second_order_dialog.h"
#include "platform/dialog_builder.h"
#include "platform/gdi.h"
#include "test_support.h"

#include <QRadioButton>

#include <gtest/gtest.h>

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

    MessageLog m_messages;
    CMyDlg5 m_dialog;
};

TEST_F(SecondOrderDialog, OpensWithNothingCheckedABlankPlaceholderAndFocusOnTheFirstGo)
{
    EXPECT_TRUE(Checked().empty());
    EXPECT_FALSE(Placeholder().HasBackingImage());
    EXPECT_EQ(QApplication::focusWidget(), m_dialog.GetDlgItem(IDC_GO_OVERDAMPED)->Widget());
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

TEST_F(SecondOrderDialog, GoButtonsChangeNothing)
{
    Click(m_dialog, IDC_UNDERDAMPED);
    QImage const before = Placeholder().BackingImage().copy();
    for (int go : kGoButtons) {
        SCOPED_TRACE(testing::Message() << "button " << go);
        Click(m_dialog, go);
        EXPECT_TRUE(m_dialog.IsOpen());
        EXPECT_EQ(Checked(), std::vector<int> { IDC_UNDERDAMPED });
        EXPECT_TRUE(Placeholder().BackingImage() == before) << "the placeholder changed";
    }
    EXPECT_TRUE(m_messages.requests.empty());
}

// Enter presses the focused first "GO", which does nothing: the OK command is
// not sent and the dialog stays open.
TEST_F(SecondOrderDialog, EnterAtOpeningPressesTheFirstGoAndNothingHappens)
{
    PressKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_EQ(m_dialog.Result(), 0);
    EXPECT_TRUE(Checked().empty());
    EXPECT_FALSE(Placeholder().HasBackingImage());
    EXPECT_TRUE(m_messages.requests.empty());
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

}
