// Press cost: the work of one press of an experiment 4 button and the paint
// that shows it, in drel's dialog or in the interaction benchmark's bare
// baseline dialog, counted where it is repeatable on a busy machine: run under
//   valgrind --tool=callgrind --collect-atstart=no build/bench/press_cost drel radio
// callgrind counts only the presses (their instructions, "Ir"). Without
// valgrind it prints the median wall time of a press and its paint.
//
// usage: press_cost drel|baseline radio|go [PRESSES]   (default 20; Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise)
// Each press is made on a new dialog, shown and painted first, as in
// interaction_bench: the radio button or "GO" of the under-damped circuit.

#include "bench_application.h"
#include "bench_timing.h"
#include "interaction_bench_baseline.h"

#include "experiments/second_order/second_order_dialog.h"
#include "platform/app.h"
#include "platform/dialog_units.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/resources.h"

#include <valgrind/callgrind.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// What a press shows besides its target, as interaction_bench lists it.
std::vector<ShownText> const kRadioShown { { second_order::IDC_UNDERDAMPED, nullptr }, { second_order::IDC_R, "400" } };
std::vector<ShownText> const kGoShown { { second_order::IDC_UNDERDAMPED, nullptr }, { second_order::IDC_R, "400" },
    { second_order::IDC_RC, "2000" }, { second_order::IDC_RESPONSE, "欠阻尼" }, { second_order::IDC_ALPHA, "200" },
    { second_order::IDC_OMEGA0, "1000" }, { second_order::IDC_ROOT1_LABEL, "ωd=" },
    { second_order::IDC_OMEGAD, "979.795897113271" }, { second_order::IDC_ROOT1_UNIT, "rad/s" },
    { second_order::IDC_VOLTAGE_CAPTION, "电容电压 u_C（每格 5 V，3 ms）" },
    { second_order::IDC_CURRENT_CAPTION, "电流 i（每格 5 mA，3 ms）" } };

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The widget of control `id`: one child per template row, in template order.
QWidget* ControlWidget(QWidget* dialog, int id)
{
    auto const& controls = FindDialogTemplate(second_order::IDD_SECOND_ORDER)->controls;
    auto const row = std::ranges::find(controls, id, &ControlTemplate::id);
    return dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).at(row - controls.begin());
}

}

int main(int argc, char** argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "drel") != 0 && std::strcmp(argv[1], "baseline") != 0)
        || (std::strcmp(argv[2], "radio") != 0 && std::strcmp(argv[2], "go") != 0)) {
        std::fprintf(stderr, "usage: %s drel|baseline radio|go [PRESSES]\n", argv[0]);
        return 2;
    }
    bool const drel = std::strcmp(argv[1], "drel") == 0;
    bool const go = std::strcmp(argv[2], "go") == 0;
    int const presses = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
    BenchApplication const bench(argc, argv, "press_cost", 900);
    QFont font(QString::fromUtf16(kChineseFontFamily));
    font.setPointSize(QApplication::font().pointSize());
    QApplication::setFont(font);
    ScopedMessageResponder answer([](MessageRequest const& request) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(request.text));
        std::_Exit(3);
        return MessageResult::Ok;
    });

    int const button = go ? second_order::IDC_GO_UNDERDAMPED : second_order::IDC_UNDERDAMPED;
    int const target = go ? second_order::IDC_VOLTAGE_PANEL : second_order::IDC_CIRCUIT_PICTURE;
    std::vector<double> times;
    for (int press = -1; press < presses; ++press) { // one unmeasured press first
        std::unique_ptr<CMyDlg5> drelDialog;
        std::unique_ptr<BaselineDialog> baselineDialog;
        QWidget* dialog = nullptr;
        if (drel) {
            drelDialog = std::make_unique<CMyDlg5>();
            drelDialog->Create();
            dialog = drelDialog->Widget();
        } else {
            baselineDialog = std::make_unique<BaselineDialog>(*FindDialogTemplate(second_order::IDD_SECOND_ORDER),
                button, target, go ? PressResult::ChooseAndPlot : PressResult::Choose, second_order::IDB_UNDERDAMPED,
                go ? kGoShown : kRadioShown, nullptr);
            baselineDialog->show();
            dialog = baselineDialog.get();
        }
        if (!QTest::qWaitForWindowExposed(dialog))
            return 3;
        QApplication::processEvents();
        if (baselineDialog)
            baselineDialog->ShowOneOfEachStack();
        QApplication::processEvents();
        auto* pressed = static_cast<QAbstractButton*>(ControlWidget(dialog, button));
        PaintCounter counter;
        ControlWidget(dialog, target)->installEventFilter(&counter);

        auto const start = Clock::now();
        if (press >= 0)
            CALLGRIND_TOGGLE_COLLECT;
        pressed->click();
        // Until the pass that paints the result has ended.
        while (counter.paints == 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (press >= 0)
            CALLGRIND_TOGGLE_COLLECT;
        if (press >= 0)
            times.push_back(Milliseconds(Clock::now() - start));
        if (drelDialog)
            drelDialog->EndDialog(IDCANCEL);
        dialog->close();
        QApplication::processEvents();
    }
    std::printf("%s %s: %d presses, median %.2f ms (wall, press and its paint)\n", argv[1], argv[2], presses,
        Median(times));
    return 0;
}
