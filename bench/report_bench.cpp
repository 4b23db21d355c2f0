// Report benchmark: how long exporting takes after a typical use, against the
// time to open the same experiment's dialog in the same run.
//
// For each experiment: open the dialog (Create until shown, then close),
// and, on a dialog whose every push button was pressed once, export the lab
// report as PDF and each shown curve's data as CSV, through the same commands
// the context menu runs (file prompts answered with a name in a temporary
// folder). Median of RUNS runs each; the report's time is also split into
// collecting what the dialog shows, composing and writing the PDF in memory,
// and saving the file.
//
// Then, per experiment, the report with a 2,000-row measurement record: the
// time to collect and to compose the PDF, and its pages.
//
// usage: report_bench [RUNS]   (default 20; Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise)

#include "bench_timing.h"

#include "drawing/plot_curve.h"
#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "platform/app.h"
#include "platform/dialog_contents.h"
#include "platform/message_box.h"
#include "platform/output_files.h"
#include "platform/resources.h"
#include "platform/vector_output.h"
#include "report/experiments.h"
#include "report/lab_report.h"
#include "report/measurement_record.h"
#include "report/report_commands.h"
#include "resources/resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

template<typename Action>
double Time(Action&& action)
{
    auto const start = Clock::now();
    action();
    return Milliseconds(Clock::now() - start);
}

struct Experiment {
    char const* name;
    std::function<std::unique_ptr<CDialog>()> make;
};

template<typename Dialog>
Experiment Make(char const* name)
{
    return { name, [] { return std::make_unique<Dialog>(); } };
}

void PressEveryButton(CDialog& dialog)
{
    for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls)
        if (control.kind == ControlKind::PushButton && control.id != kNoId)
            if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(control.id)->Widget()))
                button->click();
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication application(argc, argv);
    InitializeNumberLocale();
    RegisterResources(DrelResources());
    InstallLabReport();
    int const runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QString const target = home.filePath(QStringLiteral("out"));
    ScopedFilePromptResponder answer([&target](FilePromptRequest const& request) -> std::optional<QString> {
        return target + (request.filter.contains(QStringLiteral("*.pdf")) ? QStringLiteral(".pdf") : QStringLiteral(".csv"));
    });

    Experiment const experiments[] = { Make<CMydlg1>("实验一"), Make<CMyDlg3>("实验二"), Make<CMyDlg4>("实验三"),
        Make<CMyDlg5>("实验四"), Make<CMyDlg2>("实验五"), Make<CMyDlg6>("实验六") };
    std::printf("median of %d runs, ms    open   report  ratio   collect  pdf   save    curve data (each) ratio\n", runs);
    for (auto const& experiment : experiments) {
        std::vector<double> open, report, collect, render, save, data;
        for (int run = 0; run < runs; ++run) {
            auto dialog = experiment.make();
            open.push_back(Time([&] {
                dialog->Create();
                QApplication::processEvents();
            }));
            PressEveryButton(*dialog);
            QApplication::processEvents();
            auto const* info = FindExperiment(dialog->TemplateId());
            report.push_back(Time([&] { ExportReport(*dialog, *info); }));

            // The same export in its three parts.
            LabReport collected;
            collect.push_back(Time([&] { collected = CollectReport(*dialog, *info); }));
            QByteArray pdf;
            render.push_back(Time([&] {
                pdf = RenderPdf(collected.title, [&](PageCanvas& canvas) { ComposeReport(collected, canvas); },
                    QString::fromUtf16(kReportFontFamily));
            }));
            save.push_back(Time([&] { SaveWholeFile(target + QStringLiteral(".pdf"), pdf); }));

            for (auto const* panel : CurvePanelControls(*dialog))
                if (CurveOnPanel(*dialog, panel->id))
                    data.push_back(Time([&] { ExportCurveData(*dialog, panel->id, *info); }));
            dialog->EndDialog(IDCANCEL);
            QApplication::processEvents();
            ClearRecord(*info); // every run starts from a record of one press per button
        }
        double const opening = Median(open);
        double const exporting = Median(report);
        std::printf("%-22s %7.2f %7.2f %6.2f %8.2f %6.2f %6.2f", experiment.name, opening, exporting, exporting / opening,
            Median(collect), Median(render), Median(save));
        if (data.empty())
            std::printf("    (no curve)\n");
        else
            std::printf("    %7.2f %6.2f\n", Median(data), Median(data) / opening);
    }

    // The report of a long record: 2,000 rows of every field, as a term of
    // lab work leaves it (target: under 0.5 s to collect and compose).
    constexpr int kLongRecord = 2000;
    std::printf("\nreport with a %d-row record, median of %d runs, ms    collect   pdf   total  pages\n", kLongRecord,
        std::max(1, runs / 4));
    for (auto const& experiment : experiments) {
        auto dialog = experiment.make();
        dialog->Create();
        QApplication::processEvents();
        PressEveryButton(*dialog);
        auto const* info = FindExperiment(dialog->TemplateId());
        auto& record = RecordOf(*info);
        ClearRecord(*info);
        auto const fields = ShownFields(*dialog);
        auto const columns = RecordColumns(fields);
        QStringList texts;
        for (auto const& field : fields)
            texts << field.text;
        for (int row = 0; row < kLongRecord; ++row)
            record.Append(columns, { QStringLiteral("10:%1:%2").arg(row / 60 % 60, 2, 10, QLatin1Char('0')).arg(row % 60, 2, 10, QLatin1Char('0')),
                                       QStringLiteral("计算结果"), texts });
        std::vector<double> collect, render, total;
        int pages = 0;
        for (int run = 0; run < std::max(1, runs / 4); ++run) {
            LabReport collected;
            QByteArray pdf;
            double const c = Time([&] { collected = CollectReport(*dialog, *info); });
            double const r = Time([&] {
                pdf = RenderPdf(collected.title, [&](PageCanvas& canvas) { ComposeReport(collected, canvas); },
                    QString::fromUtf16(kReportFontFamily));
            });
            collect.push_back(c);
            render.push_back(r);
            total.push_back(c + r);
            pages = int(pdf.count("/Type /Page\n"));
        }
        std::printf("%-22s %7.0f %7.0f %7.0f %5d\n", experiment.name, Median(collect), Median(render), Median(total), pages);
        dialog->EndDialog(IDCANCEL);
        QApplication::processEvents();
        ClearRecord(*info);
    }
    return 0;
}
