// What reaches the screen, beyond the backing images that the drawing tests
// read: a circuit picture or a plot must show as soon as its handler returns,
// without anything else repainting the dialog. The window is read back from
// its own backing store, which is what the offscreen platform grabs.

#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "platform/dialog_builder.h"
#include "test_support.h"

#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Drawing {
    char const* name;
    std::function<std::unique_ptr<CDialog>()> make;
    int button;  // the control the student clicks
    int control; // the placeholder or panel drawn on
};

void PrintTo(Drawing const& drawing, std::ostream* out) { *out << drawing.name; }

class OnScreen : public testing::TestWithParam<Drawing> { };

// Every opaque pixel of the control's backing image must be on the screen, and
// the drawing must have some: a blank image would pass the first check alone.
TEST_P(OnScreen, DrawingShowsWhenItsHandlerReturns)
{
    MessageLog messages;
    auto dialog = GetParam().make();
    Open(*dialog);
    QWidget* window = dialog->Widget();
    auto* control = dynamic_cast<StaticControl*>(dialog->GetDlgItem(GetParam().control)->Widget());
    ASSERT_NE(control, nullptr);
    QCoreApplication::processEvents();

    Click(*dialog, GetParam().button);
    QCoreApplication::processEvents();

    ASSERT_TRUE(control->HasBackingImage());
    QImage const drawn = control->BackingImage().convertToFormat(QImage::Format_ARGB32);
    QImage const screen = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    qreal const ratio = drawn.devicePixelRatio();
    QPoint const origin = control->mapTo(window, control->contentsRect().topLeft()) * ratio;
    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            QRgb const pixel = drawn.pixel(x, y);
            if (qAlpha(pixel) != 255)
                continue;
            ++opaque;
            if (screen.pixel(origin.x() + x, origin.y() + y) != pixel)
                ++differing;
        }
    }
    EXPECT_GT(opaque, 1000);
    EXPECT_EQ(differing, 0) << "of " << opaque << " drawn pixels";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, OnScreen,
    testing::Values(
        Drawing { "SecondOrderPicture", [] { return std::make_unique<CMyDlg5>(); }, second_order::IDC_UNDERDAMPED,
            second_order::IDC_CIRCUIT_PICTURE },
        Drawing { "FirstOrderPicture", [] { return std::make_unique<CMyDlg4>(); }, first_order::IDC_ZERO_INPUT,
            first_order::IDC_CIRCUIT_PICTURE },
        Drawing { "ImpulsePlot",
            [] {
                auto dialog = std::make_unique<CMyDlg6>();
                dialog->m_R = 1000; // the defaults, both 0, make no curve
                dialog->m_L = 1;
                return dialog;
            },
            impulse::IDC_PLOT_CURRENT, impulse::IDC_CURRENT_PANEL }),
    [](auto const& info) { return std::string(info.param.name); });

}
