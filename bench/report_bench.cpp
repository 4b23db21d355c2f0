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
// Targets: every experiment's report after a typical use under 100 ms; the report of
// a 2,000-row record under 0.5 s to collect and compose.
//
// It runs with a home of its own (bench_guard.h): no profile, so no question
// for the student's details; every export gets a new file name, so no
// question to replace a file; records are emptied without the command's
// question. Any other message box is answered, said on stderr, and fails the
// run: the export measured was then not the usual one.
//
// usage: report_bench [--smoke] [RUNS]   (default 20; --smoke: 2 runs and no
// target checked; Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise)

#include "bench_application.h"
#include "bench_timing.h"

#include "drawing/plot_curve.h"
#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "platform/app.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "report/csv.h"
#include "description/dialog_description.h"
#include "report/experiments.h"
#include "report/files_and_clipboard.h"
#include "report/lab_report.h"
#include "report/measurement_record.h"
#include "report/rendering.h"
#include "report/report_commands.h"
#include "resources/resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QFile>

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

// Empties the experiment's record as 清空测量记录 does, without its
// question: the old file is kept aside in the temporary home.
void EmptyRecord(ExperimentInfo const& experiment)
{
    auto& record = RecordOf(experiment);
    if (auto const outcome = record.Clear(record.ProposedKeptPath()); !outcome.ok) {
        std::fprintf(stderr, "cannot empty the record %s: %s\n", qPrintable(record.Path()), qPrintable(outcome.error));
        std::exit(3);
    }
}

constexpr double kTypicalReportMs = 100;
constexpr double kLongReportMs = 500;

void PressEveryButton(CDialog& dialog)
{
    // 实验六 opens with R = 0 and L = 0, values its circuit cannot have and
    // refuses: a student types values first, as the lab's sheet gives them.
    if (dialog.TemplateId() == impulse::IDD_IMPULSE) {
        dialog.GetDlgItem(impulse::IDC_R)->SetWindowText("1000");
        dialog.GetDlgItem(impulse::IDC_L)->SetWindowText("1");
    }
    // 实验一's circuit (a) opens with R1 = 0, where its two sources would
    // stand in parallel: refused likewise.
    if (dialog.TemplateId() == kirchhoff::IDD_KIRCHHOFF) {
        dialog.GetDlgItem(kirchhoff::IDC_R1A)->SetWindowText("10");
        dialog.GetDlgItem(kirchhoff::IDC_R2A)->SetWindowText("20");
        dialog.GetDlgItem(kirchhoff::IDC_R3A)->SetWindowText("30");
    }
    for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls)
        if (control.kind == ControlKind::PushButton && control.id != kNoId)
            if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(control.id)->Widget()))
                button->click();
}

}

int main(int argc, char** argv)
{
    bool const smoke = TakeSmokeFlag(argc, argv);
    BenchApplication const bench(argc, argv, "report_bench", 900);
    InstallLabReport();
    int const runs = smoke ? 2 : argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QString const target = QString::fromStdString(bench.Home()) + QStringLiteral("/out");
    int exports = 0;
    ScopedFilePromptResponder answer([&target, &exports](FilePromptRequest const& request) -> std::optional<QString> {
        return target + QString::number(++exports)
            + (request.filter.contains(QStringLiteral("*.pdf")) ? QStringLiteral(".pdf") : QStringLiteral(".csv"));
    });
    int messages = 0;
    ScopedMessageResponder answerMessages([&messages](MessageRequest const& request) {
        ++messages;
        std::fprintf(stderr, "message box answered: %s\n", qPrintable(request.text));
        return request.buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok;
    });
    std::vector<double> reports;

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
            save.push_back(Time([&] { SaveWholeFileOrSayWhy(target + QStringLiteral(".pdf"), pdf); }));

            for (auto const& panel : DescribeDialog(*dialog).panels)
                if (CurveOnPanel(*dialog, panel.control->id))
                    data.push_back(Time([&] { ExportCurveData(*dialog, panel.control->id, *info); }));
            dialog->EndDialog(IDCANCEL);
            QApplication::processEvents();
            EmptyRecord(*info); // every run starts from a record of one press per button
        }
        double const opening = Median(open);
        double const exporting = Median(report);
        reports.push_back(exporting);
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
    int const longRuns = std::max(1, runs / 4);
    std::printf("\nreport with a %d-row record, median of %d runs, ms    collect   pdf   total  pages\n", kLongRecord,
        longRuns);
    double slowestLong = 0;
    for (auto const& experiment : experiments) {
        auto dialog = experiment.make();
        dialog->Create();
        QApplication::processEvents();
        PressEveryButton(*dialog);
        auto const* info = FindExperiment(dialog->TemplateId());
        auto& record = RecordOf(*info);
        EmptyRecord(*info);
        auto const fields = DescribeDialog(*dialog).fields;
        auto const columns = RecordColumns(fields);
        QStringList texts;
        for (auto const& field : fields)
            texts << field.text;
        // Today's rows, so that the report lists the latest of them: the first
        // through the record (its header), the others written at once, as
        // appending each with its lock would take minutes on a slow disk.
        QString const today = QDate::currentDate().toString(Qt::ISODate);
        auto const row = [&](int n) {
            return RecordRow { QStringLiteral("%1T%2:%3:%4")
                                   .arg(today)
                                   .arg(8 + n / 3600, 2, 10, QLatin1Char('0'))
                                   .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                                   .arg(n % 60, 2, 10, QLatin1Char('0')),
                QStringLiteral("计算结果"), texts };
        };
        record.Append(columns, row(0));
        QByteArray rest;
        for (int n = 1; n < kLongRecord; ++n)
            rest += CsvLine(row(n).Line());
        if (QFile file(record.Path()); !file.open(QIODevice::Append) || file.write(rest) != rest.size()) {
            std::fprintf(stderr, "cannot write the record %s\n", qPrintable(record.Path()));
            return 3;
        }
        record.Refresh();
        if (record.RowCount() != std::size_t(kLongRecord)) {
            std::fprintf(stderr, "the record %s holds %zu rows, not %d\n", qPrintable(record.Path()),
                record.RowCount(), kLongRecord);
            return 3;
        }
        std::vector<double> collect, render, total;
        int pages = 0;
        for (int run = 0; run < longRuns; ++run) {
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
        slowestLong = std::max(slowestLong, Median(total));
        dialog->EndDialog(IDCANCEL);
        QApplication::processEvents();
        EmptyRecord(*info);
    }

    double const typical = *std::ranges::max_element(reports);
    std::printf("\nslowest report after a typical use %.1f ms, target under %.0f ms\n", typical, kTypicalReportMs);
    std::printf("slowest %d-row report %.0f ms, target under %.0f ms\n", kLongRecord, slowestLong, kLongReportMs);
    if (messages > 0)
        std::printf("%d message boxes came up and were answered: the exports measured were not the usual ones\n",
            messages);
    bool const met = typical < kTypicalReportMs && slowestLong < kLongReportMs;
    if (smoke) {
        std::printf("smoke run: targets not checked\n");
        return messages == 0 ? 0 : 1;
    }
    std::printf("%s\n", met && messages == 0 ? "targets met" : "TARGETS MISSED");
    return met && messages == 0 ? 0 : 1;
}
