// Record benchmark: what a press costs, and how much memory the program
// takes at its peak while pressing, with a measurement record of 0, 10,000,
// 100,000 and 1.7 million rows (a term's presses are about 10,000).
//
// For each size the record of 实验一 is made first (one press through the
// dialog for its header and first row, copies of that row for the rest) and
// kept aside. Then, round after round, each size's record in turn is put at
// the record's path, a new run is played by forgetting the records read so
// far, and "计算结果" of circuit (a) is pressed four times on an open dialog:
// the first press of a run and three after it. Going round the sizes lets
// the machine's load weigh on each alike. Measured is the processor time of
// the press's thread from the click to the click's return (the handler, the
// record's row, the observer's work), and the growth of the process's peak
// resident memory over all the presses (the peak is reset before them).
// Then, for information only, the processor time of the first look at each
// whole record (its row count), which reads the file once, and the peak
// memory that takes.
//
// Targets: at every size, the median first press and the median press after
// it at most 1.1 times those with an empty record, and the peak memory of
// the presses at most 20 MB over the memory before them.
//
// usage: record_bench [--smoke] [PRESSES]   (presses per size after the
// first of a run, default 90; --smoke: 30, the targets checked all the same;
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise)

#include "bench_application.h"

#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "platform/message_box.h"
#include "report/experiments.h"
#include "report/measurement_record.h"
#include "report/report_commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

double ThreadMilliseconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(char const* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    std::string const wanted = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(wanted, 0) == 0)
            return std::atol(line.c_str() + wanted.size());
    return -1;
}

// Starts the peak resident memory afresh from what is resident now.
bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return bool(clear);
}

struct SizeResult {
    long rows {};
    double fileMb {};
    double firstPress {}; // ms of processor time, median over runs
    double press {};      // the same, of the presses after the first
    double peakMb {};     // peak growth over the presses
    double readAll {};    // ms, the first look at the whole record
    double readPeakMb {};
};

}

int main(int argc, char** argv)
{
    bool const smoke = TakeSmokeFlag(argc, argv);
    int const presses = argc > 1 ? std::max(3, std::atoi(argv[1])) : smoke ? 30 : 90;
    BenchApplication const bench(argc, argv, "record_bench", 900);
    InstallLabReport();
    ScopedMessageResponder answer([](MessageRequest const& request) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(request.text));
        std::_Exit(3);
        return MessageResult::Ok;
    });

    auto const& experiment = *FindExperiment(kirchhoff::IDD_KIRCHHOFF);
    QString const path = RecordOf(experiment).Path();
    CMydlg1 dialog;
    dialog.Create();
    // Circuit (a) as a student types it: with the opening R1 = 0 its two
    // sources would stand in parallel, and the press is refused.
    dialog.GetDlgItem(kirchhoff::IDC_R1A)->SetWindowText("10");
    dialog.GetDlgItem(kirchhoff::IDC_R2A)->SetWindowText("20");
    dialog.GetDlgItem(kirchhoff::IDC_R3A)->SetWindowText("30");
    QApplication::processEvents();
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(kirchhoff::IDC_COMPUTE_A)->Widget());
    if (!button) {
        std::fprintf(stderr, "no button 计算结果\n");
        return 3;
    }
    auto const press = [&] {
        double const start = ThreadMilliseconds();
        button->click();
        return ThreadMilliseconds() - start;
    };
    // Whatever a first press of the program does once, outside the figures.
    press();
    press();

    // The records of each size, made first and kept beside the record's
    // path; a batch of presses renames one into place. The batches go round
    // the sizes, so that the machine's load weighs on every size alike.
    std::vector<long> const sizes { 0L, 10'000L, 100'000L, 1'700'000L };
    auto const kept = [&path](long rows) { return path + QStringLiteral(".bench-%1").arg(rows); };
    std::vector<SizeResult> results;
    for (long const rows : sizes) {
        QFile::remove(path);
        QFile::remove(kept(rows));
        ForgetLoadedRecords();
        SizeResult result;
        result.rows = rows;
        results.push_back(result);
        if (rows == 0)
            continue;
        press(); // the header and the first row
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no record at %s\n", qPrintable(path));
            return 3;
        }
        QByteArray const bytes = file.readAll();
        file.close();
        QByteArray const row = bytes.mid(bytes.indexOf('\n') + 1);
        QByteArray block;
        for (int i = 0; i < 10'000; ++i)
            block += row;
        if (!file.open(QIODevice::Append))
            return 3;
        for (long written = 1; written < rows;) {
            long const now = std::min<long>(10'000, rows - written);
            QByteArrayView const piece = QByteArrayView(block).first(qsizetype(now) * row.size());
            if (file.write(piece.data(), piece.size()) != piece.size()) {
                std::fprintf(stderr, "cannot write the record %s\n", qPrintable(path));
                return 3;
            }
            written += now;
        }
        file.close();
        results.back().fileMb = double(file.size()) / 1e6;
        if (!QFile::rename(path, kept(rows)))
            return 3;
    }

    constexpr int kBatch = 4; // a first press of a run and the presses after it
    int const rounds = std::max(1, presses / (kBatch - 1));
    std::vector<std::vector<double>> firsts(sizes.size()), after(sizes.size());
    long const residentBefore = StatusKb("VmRSS");
    if (!ResetPeak())
        std::fprintf(stderr, "cannot reset the peak memory: the peak figure is the process's\n");
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t size = 0; size < sizes.size(); ++size) {
            QFile::remove(path);
            if (sizes[size] > 0 && !QFile::rename(kept(sizes[size]), path))
                return 3;
            ForgetLoadedRecords(); // a new start of the program
            firsts[size].push_back(press());
            for (int i = 1; i < kBatch; ++i)
                after[size].push_back(press());
            if (sizes[size] > 0 && !QFile::rename(path, kept(sizes[size])))
                return 3;
        }
    }
    double const peakMb = double(StatusKb("VmHWM") - residentBefore) / 1024;

    for (std::size_t size = 0; size < sizes.size(); ++size) {
        auto& result = results[size];
        result.firstPress = Median(firsts[size]);
        result.press = Median(after[size]);
        result.peakMb = peakMb;
        if (sizes[size] == 0)
            continue;
        QFile::remove(path);
        QFile::rename(kept(sizes[size]), path);
        long const residentRead = StatusKb("VmRSS");
        ResetPeak();
        ForgetLoadedRecords();
        double const readStart = ThreadMilliseconds();
        std::size_t const counted = RecordOf(experiment).RowCount();
        result.readAll = ThreadMilliseconds() - readStart;
        result.readPeakMb = double(StatusKb("VmHWM") - residentRead) / 1024;
        if (std::size_t const expected = std::size_t(sizes[size]) + std::size_t(rounds * kBatch); counted != expected) {
            std::fprintf(stderr, "the record holds %zu rows, not %zu\n", counted, expected);
            return 3;
        }
        QFile::remove(path);
    }
    dialog.EndDialog(IDCANCEL);

    std::printf("record of 实验一, processor time of a press (ms, median), peak memory growth over the presses\n");
    std::printf("%10s %9s %12s %12s %10s %14s %12s\n", "rows", "file MB", "first press", "press after", "peak MB*",
        "read whole ms", "its peak MB");
    bool met = true;
    auto const& empty = results.front();
    for (auto const& result : results) {
        bool const ok = result.firstPress <= 1.1 * empty.firstPress && result.press <= 1.1 * empty.press
            && result.peakMb <= 20;
        met = met && ok;
        std::printf("%10ld %9.1f %12.3f %12.3f %10.1f %14.0f %12.1f%s\n", result.rows, result.fileMb, result.firstPress,
            result.press, result.peakMb, result.readAll, result.readPeakMb, ok ? "" : "  over target");
    }
    std::printf("* over all the presses, of every size\ntargets: a press at most 1.1 times the empty record's, first press included; peak growth at most "
                "20 MB\n%s\n",
        met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
