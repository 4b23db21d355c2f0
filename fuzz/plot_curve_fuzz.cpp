// The plot path with curve values from any doubles: NaN, infinities, huge and
// tiny values, negative zero. PlotCurve must draw without crashing, must never
// turn a value that has no int coordinate into one (the sanitizer builds trap
// such a conversion as undefined behaviour), and must give back every drawing
// object and device context it took.
//
// Input: the first byte picks the placement (bit 0) and the first sample
// (bit 1); every following 8 bytes are one curve value's bit pattern, and the
// samples cycle through them.

#include "drawing/plot_curve.h"
#include "fuzz_check.h"
#include "platform/app.h"
#include "platform/gdi.h"
#include "test_support.h"

#include <QApplication>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

enum : int { IDD_PLOT_FUZZ = 9201, IDC_PANEL = 1041 };

// The curve panel of the experiment dialogs: a black frame of 205 x 118 dialog units.
constexpr ControlTemplate kControls[] = {
    { IDC_PANEL, ControlKind::BlackFrame, nullptr, 7, 185, 205, 118 },
};
DialogTemplate const kPlotTemplate { IDD_PLOT_FUZZ, "Plot", 430, 310, true, 8, kControls };

// The application, the test template and the dialog with the panel, made
// once and kept for the whole run (a Qt application cannot be made twice).
struct PlotSetting {
    PlotSetting(int& argc, char** argv)
        : application(argc, argv)
    {
        InitializeNumberLocale();
        dialog.Create();
    }
    QApplication application;
    ScopedTestTemplates templates { &kPlotTemplate };
    CDialog dialog { IDD_PLOT_FUZZ };
};

PlotSetting* g_setting = nullptr;

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_setting = new PlotSetting(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::vector<double> values((size - 1) / sizeof(double));
    if (values.empty())
        values.push_back(0.0);
    else
        std::memcpy(values.data(), data + 1, values.size() * sizeof(double));

    PlotRequest const request { IDC_PANEL,
        (data[0] & 1) ? PlotRequest::Placement::Top : PlotRequest::Placement::Bottom, (data[0] >> 1) & 1,
        [&values](int n) { return values[std::size_t(n) % values.size()]; } };
    PlotCurve(g_setting->dialog, request);

    FUZZ_CHECK(LiveGdiObjects() == GdiCounts {}, "PlotCurve left drawing objects or device contexts behind");
    return 0;
}
