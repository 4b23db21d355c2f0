// Comparison benchmark: how long the curve comparison window takes to draw
// ten kept curves of 335 samples each (target: under 16 ms, one frame), and
// how long the readout under the mouse takes to follow it.
//
// 实验五's resonance curve is plotted and kept for ten values of R; the
// window is opened at 660 x 470 pixels. Each run makes the window draw its
// plot anew (as after a resize or a new curve) and paints it; then moves the
// mouse to a new column and paints the readout over the kept picture. Median
// and slowest of RUNS runs each.
//
// usage: comparison_bench [--smoke] [RUNS]   (default 200; --smoke: 5 runs;
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise). It runs in
// a home of its own and gives up after a time limit (bench_guard.h).

#include "bench_application.h"

#include "bench_timing.h"

#include "core/number_text.h"
#include "experiments/resonance/resonance_dialog.h"
#include "platform/app.h"
#include "platform/resources.h"
#include "report/comparison_window.h"
#include "report/experiments.h"
#include "report/plot_window.h"
#include "report/report_commands.h"
#include "resources/resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    bool const smoke = TakeSmokeFlag(argc, argv);
    BenchApplication const bench(argc, argv, "comparison_bench", 900);
    int const runs = smoke ? 5 : argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    InstallLabReport();

    CMyDlg2 dialog;
    dialog.Create();
    auto const& experiment = *FindExperiment(dialog.TemplateId());
    for (int k = 1; k <= 10; ++k) {
        auto* r = qobject_cast<QLineEdit*>(dialog.GetDlgItem(resonance::IDC_R)->Widget());
        r->setText(QString::number(50 * k));
        qobject_cast<QAbstractButton*>(dialog.GetDlgItem(resonance::IDC_SIMULATE)->Widget())->click();
        KeepPanelCurve(dialog, resonance::IDC_CURVE_PANEL, experiment);
    }
    QWidget* window = PlotWindowOf(dialog);
    if (!window) {
        std::fprintf(stderr, "the comparison window did not open\n");
        return 1;
    }
    window->resize(660, 470);
    QApplication::processEvents();
    QWidget* canvas = window->findChild<QWidget*>(QStringLiteral("plotCanvas"));

    std::vector<double> draws, readouts;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        RefreshPlotWindow(dialog);
        canvas->repaint();
        draws.push_back(Milliseconds(Clock::now() - start));

        QPointF const at(40 + (run * 7) % (canvas->width() - 80), canvas->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        start = Clock::now();
        QApplication::sendEvent(canvas, &move);
        canvas->repaint();
        readouts.push_back(Milliseconds(Clock::now() - start));
    }
    std::printf("comparison window, 10 curves x 335 samples, %d runs\n", runs);
    std::printf("  draw the plot anew: median %.2f ms, slowest %.2f ms (target < 16 ms)\n", Median(draws),
        *std::ranges::max_element(draws));
    std::printf("  readout under the mouse: median %.2f ms, slowest %.2f ms\n", Median(readouts),
        *std::ranges::max_element(readouts));
    dialog.EndDialog(IDCANCEL);
    UninstallLabReport();
    return 0;
}
