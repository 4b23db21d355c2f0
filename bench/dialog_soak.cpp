// Soak: opens and closes each of the six experiment dialogs many times as the
// main frame does (constructed on the stack, run by DoModal, closed with Esc),
// pressing every push button and radio button on each opening, with every
// message box answered at once. Reports how much resident memory the process
// kept and the drawing objects and device contexts still alive at the end.
// Targets: growth under 2 MB, nothing left alive.
//
// usage: dialog_soak [--smoke] [OPENINGS_PER_DIALOG]   (default 1000;
// --smoke: 2 openings and no target checked)
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise, in a
// home of its own, and gives up after a time limit (bench_guard.h).

#include "bench_application.h"

#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "platform/app.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "resources/resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct Memory {
    long residentKb = 0; // VmRSS
    long peakKb = 0;     // VmHWM, the resident high-water mark
};

Memory ReadMemory()
{
    // Widgets deleted later are deleted now, so that they do not count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    std::string unit;
    while (status >> key) {
        if (key == "VmRSS:" && status >> value >> unit)
            memory.residentKb = value;
        else if (key == "VmHWM:" && status >> value >> unit)
            memory.peakKb = value;
    }
    return memory;
}

int g_messagesAnswered = 0;
long g_presses = 0;

// Every push button and radio button, in template order, then Esc.
void PressEverythingAndClose(CDialog& dialog)
{
    for (auto* button : dialog.Widget()->findChildren<QAbstractButton*>()) {
        button->click();
        ++g_presses;
    }
    QTest::keyClick(dialog.Widget(), Qt::Key_Escape);
}

template<typename Dialog>
void OpenPressClose()
{
    Dialog dialog;
    QTimer::singleShot(0, qApp, [&dialog] { PressEverythingAndClose(dialog); });
    dialog.DoModal();
}

void OneRound()
{
    OpenPressClose<CMydlg1>(); // experiment 1, Kirchhoff
    OpenPressClose<CMyDlg3>(); // experiment 2, Thevenin
    OpenPressClose<CMyDlg4>(); // experiment 3, first order
    OpenPressClose<CMyDlg5>(); // experiment 4, second order
    OpenPressClose<CMyDlg2>(); // experiment 5, resonance
    OpenPressClose<CMyDlg6>(); // experiment 6, impulse
}

}

int main(int argc, char** argv)
{
    bool const smoke = TakeSmokeFlag(argc, argv);
    int const openings = smoke ? 2 : argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    BenchApplication const bench(argc, argv, "dialog_soak", 3600);
    ScopedMessageResponder answer([](MessageRequest const& request) {
        ++g_messagesAnswered;
        return request.buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok;
    });

    // One round first, so that fonts, pictures and Qt's own caches are in
    // place before the first measurement.
    OneRound();
    auto const before = ReadMemory();
    auto const start = std::chrono::steady_clock::now();
    for (int round = 1; round <= openings; ++round) {
        OneRound();
        if (round % 100 == 0 || round == openings)
            std::printf("round %5d: VmRSS %ld kB\n", round, ReadMemory().residentKb);
    }
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto const after = ReadMemory();
    auto const live = LiveGdiObjects();

    long const growthKb = after.residentKb - before.residentKb;
    std::printf("%d openings of each of 6 dialogs in %.1f s (%.2f ms per opening), %ld presses, "
                "%d message boxes answered\n",
        openings, seconds, seconds * 1000 / (6.0 * openings), g_presses, g_messagesAnswered);
    std::printf("VmRSS  %ld kB -> %ld kB: growth %ld kB (target under 2048 kB)\n", before.residentKb,
        after.residentKb, growthKb);
    std::printf("VmHWM  %ld kB -> %ld kB: growth %ld kB\n", before.peakKb, after.peakKb,
        after.peakKb - before.peakKb);
    std::printf("live at the end: %d window DCs, %d memory DCs, %d pens, %d brushes, %d bitmaps (target 0)\n",
        live.windowDCs, live.memoryDCs, live.pens, live.brushes, live.bitmaps);
    if (smoke) {
        std::printf("smoke run: targets not checked\n");
        return 0;
    }
    bool const met = growthKb < 2048 && live == GdiCounts {};
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
