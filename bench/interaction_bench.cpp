// Interaction benchmark: how long a student waits for what the screen shows.
// For each of the six experiments it measures
//   opening: from the menu command to the end of the dialog's first paint,
//   press:   from a press of one button to the end of the paint that shows
//            its result (the rewritten fields, the plot or the picture),
// and the same two figures for a baseline beside it: a bare QDialog with the
// same number and kind of child widgets (interaction_bench_baseline.h),
// opened as a modal dialog over the main window and pressed by the same
// harness. Each run opens, presses once and closes with Esc; drel and the
// baseline alternate. Prints the medians and the ratios.
// The baseline's press does the work drel's does: where drel's rewrites the
// fields, the baseline's fields start with the texts drel's showed before
// its press and are rewritten with the texts drel's showed after it, and
// each press appends a row to a file, as drel's appends one to the
// experiment's measurement record. All runs are made twice: with the records
// a new home has, then with every record 10,000 rows long (a term's presses)
// and the baseline's files as long in bytes.
// Targets (wall time): opening at most 1.3 times the baseline's opening, a
// press at most 1.3 times the baseline's press; exit status 0 when every
// experiment holds both.
//
// usage: interaction_bench [--smoke] [RUNS]   (runs per experiment and
// variant, default 25; --smoke: five runs, and only the openings checked,
// on the processor time, which the machine's load disturbs far less)
// It needs a real window system; without a desktop:
//   xvfb-run -a -s "-screen 0 1280x900x24" build/bench/interaction_bench
// It runs with a home of its own (bench_guard.h), so the program's profile is
// a new one in a temporary folder, and gives up after a time limit.
//
// How the ends are found: the application object's notify() sees every event
// delivered. A paint of the watched widget marks the event that caused it (the
// window's expose, the update request of a repaint pass, or the click whose
// handler repainted at once); when the delivery of that event returns, every
// widget of the pass is painted and the pass flushed to the window. That
// moment ends the measurement.

#include "bench_guard.h"
#include "bench_timing.h"
#include "interaction_bench_baseline.h"

#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "platform/app.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "report/csv.h"
#include "report/experiments.h"
#include "report/files_and_clipboard.h"
#include "report/measurement_record.h"
#include "screen_reader/screen_reader.h"
#include "shell/command_ids.h"
#include "shell/drel_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The processor time of this process, all threads, in ms. Beside the wall
// time it shows how much of a wait was our own work: on a busy machine the
// wall time also holds the time other processes had the processor.
double ProcessCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Between the steps of a run the event loop runs this long, so that each
// measurement starts from a quiet window (no paint or X reply still pending).
constexpr int kSettleMs = 60;
// A step that has not painted after this long is a fault of the benchmark or
// of the program; it stops the run rather than hanging.
constexpr int kStallMs = 10000;

struct Experiment {
    char const* name;
    int command;
    int templateId;
    int button;   // the button pressed
    int target;   // the control whose repaint shows the press's result
    PressResult result;
    int picture;  // for PressResult::Picture and ChooseAndPlot
    std::vector<std::pair<int, char const*>> inputs; // typed before the press, outside the measurement
    // What the press shows besides its target (Choose, ChooseAndPlot): the baseline
    // shows the same in the same controls, and after each press the benchmark
    // checks that both show exactly this.
    std::vector<ShownText> shown {};
};

// One press per experiment, each of the kind its buttons mostly are: the two
// computing experiments rewrite every field, three plot (two of them also
// rewrite their fields), one shows a picture; experiment 4 also with a "GO"
// that plots. Inputs a student would type
// where the defaults compute nothing to show.
std::vector<Experiment> const& Experiments()
{
    static std::vector<Experiment> const experiments {
        { "1 Kirchhoff", ID_EXPERIMENT_KIRCHHOFF, kirchhoff::IDD_KIRCHHOFF, kirchhoff::IDC_COMPUTE_A,
            kirchhoff::IDC_I1A, PressResult::Fields, 0,
            { { kirchhoff::IDC_R1A, "10" }, { kirchhoff::IDC_R2A, "20" }, { kirchhoff::IDC_R3A, "30" },
                { kirchhoff::IDC_U1A, "6" }, { kirchhoff::IDC_U2, "12" }, { kirchhoff::IDC_U3, "3" } } },
        { "2 Thevenin", ID_EXPERIMENT_THEVENIN, thevenin::IDD_THEVENIN, thevenin::IDC_COMPUTE, thevenin::IDC_UOC,
            PressResult::Fields, 0,
            { { thevenin::IDC_R1, "100" }, { thevenin::IDC_R2, "200" }, { thevenin::IDC_R3, "300" },
                { thevenin::IDC_R4, "400" }, { thevenin::IDC_R5, "500" }, { thevenin::IDC_U1, "10" } } },
        { "3 first order", ID_EXPERIMENT_FIRST_ORDER, first_order::IDD_FIRST_ORDER,
            first_order::IDC_GO_FULL_RESPONSE, first_order::IDC_LEFT_PANEL, PressResult::PlotAndFields, 0, {} },
        // The radio button of the under-damped circuit: shows its picture and
        // loads its resistance into the field.
        { "4 second order", ID_EXPERIMENT_SECOND_ORDER, second_order::IDD_SECOND_ORDER,
            second_order::IDC_UNDERDAMPED, second_order::IDC_CIRCUIT_PICTURE, PressResult::Choose,
            second_order::IDB_UNDERDAMPED, {}, { { second_order::IDC_UNDERDAMPED, nullptr }, { second_order::IDC_R, "400" } } },
        // "GO" of the under-damped circuit: chooses it, loads its resistance,
        // plots both panels and shows the results and the cells' values.
        { "4 second GO", ID_EXPERIMENT_SECOND_ORDER, second_order::IDD_SECOND_ORDER,
            second_order::IDC_GO_UNDERDAMPED, second_order::IDC_VOLTAGE_PANEL, PressResult::ChooseAndPlot,
            second_order::IDB_UNDERDAMPED, {},
            { { second_order::IDC_UNDERDAMPED, nullptr }, { second_order::IDC_R, "400" },
                { second_order::IDC_RC, "2000" }, { second_order::IDC_RESPONSE, "欠阻尼" },
                { second_order::IDC_ALPHA, "200" }, { second_order::IDC_OMEGA0, "1000" },
                { second_order::IDC_ROOT1_LABEL, "ωd=" }, { second_order::IDC_OMEGAD, "979.795897113271" },
                { second_order::IDC_ROOT1_UNIT, "rad/s" },
                { second_order::IDC_VOLTAGE_CAPTION, "电容电压 u_C（每格 5 V，3 ms）" },
                { second_order::IDC_CURRENT_CAPTION, "电流 i（每格 5 mA，3 ms）" } } },
        { "5 resonance", ID_EXPERIMENT_RESONANCE, resonance::IDD_RESONANCE, resonance::IDC_SIMULATE,
            resonance::IDC_CURVE_PANEL, PressResult::PlotAndFields, 0, {} },
        { "6 impulse", ID_EXPERIMENT_IMPULSE, impulse::IDD_IMPULSE, impulse::IDC_PLOT_CURRENT,
            impulse::IDC_CURRENT_PANEL, PressResult::Plot, 0, { { impulse::IDC_R, "1000" }, { impulse::IDC_L, "1" } } },
    };
    return experiments;
}

// The widget built from control `id`: both our builder and the baseline make
// one child per template row, in template order.
QWidget* ControlWidget(QWidget* dialog, DialogTemplate const& dialogTemplate, int id)
{
    auto const children = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto const& controls = dialogTemplate.controls;
    auto const row = std::ranges::find(controls, id, &ControlTemplate::id);
    if (children.size() != qsizetype(controls.size()) || row == controls.end()) {
        std::fprintf(stderr, "dialog %d: %lld child widgets for %zu template rows; cannot find control %d\n",
            dialogTemplate.id, static_cast<long long>(children.size()), controls.size(), id);
        std::_Exit(3);
    }
    return children[row - controls.begin()];
}

class PaintClock : public QApplication {
public:
    using QApplication::QApplication;
    using Match = std::function<bool(QWidget*)>;
    // `begin` is when the widget's paint event came, `end` when its pass ended.
    using Done = std::function<void(QWidget* painted, Clock::time_point begin, Clock::time_point end)>;

    // Waits for the first paint of a widget that `match` accepts; `done` gets
    // that widget and the time at which its paint pass ended.
    void Watch(Match match, Done done)
    {
        m_match = std::move(match);
        m_done = std::move(done);
        m_painted = nullptr;
    }

    // With tracing on, every paint while a watch is set, and every delivery of
    // a mouse release (a click's handler runs in it), is noted with its time.
    struct Note {
        Clock::time_point begin, end;
        QString what;
    };
    void NoteEvents(bool on) { m_noting = on; }
    std::vector<Note> TakeNotes() { return std::exchange(m_notes, {}); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_noting && m_match && receiver->isWidgetType()
            && (event->type() == QEvent::Paint || event->type() == QEvent::MouseButtonRelease)) {
            auto const begin = Clock::now();
            auto const size = static_cast<QWidget*>(receiver)->size();
            QString const what = QStringLiteral("%1 %2 %3x%4")
                                     .arg(event->type() == QEvent::Paint ? "paint" : "click")
                                     .arg(receiver->metaObject()->className())
                                     .arg(size.width())
                                     .arg(size.height());
            bool const handled = Deliver(receiver, event);
            m_notes.push_back({ begin, Clock::now(), what });
            return handled;
        }
        return Deliver(receiver, event);
    }

private:
    bool Deliver(QObject* receiver, QEvent* event)
    {
        int const depth = ++m_depth;
        if (m_match && !m_painted && event->type() == QEvent::Paint && receiver->isWidgetType()
            && m_match(static_cast<QWidget*>(receiver))) {
            m_painted = static_cast<QWidget*>(receiver);
            m_paintBegin = Clock::now();
            m_passDepth = depth > 1 ? depth - 1 : depth;
        }
        bool const handled = QApplication::notify(receiver, event);
        --m_depth;
        if (m_painted && depth == m_passDepth) {
            auto const end = Clock::now();
            auto done = std::move(m_done);
            QWidget* painted = std::exchange(m_painted, nullptr);
            m_match = nullptr;
            done(painted, m_paintBegin, end);
        }
        return handled;
    }

    int m_depth { 0 };
    bool m_noting { false };
    std::vector<Note> m_notes;
    int m_passDepth { 0 };
    QWidget* m_painted { nullptr };
    Clock::time_point m_paintBegin;
    Match m_match;
    Done m_done;
};

struct Samples {
    std::vector<double> opening, press;       // wall time
    std::vector<double> openingCpu, pressCpu; // processor time
};

// Runs open, press, close for each (experiment, variant) in turn, from the
// main window's event loop and, once a dialog is open, from its modal loop.
class Driver {
public:
    // baselineRows: the file each experiment's baseline appends its rows to.
    Driver(PaintClock& clock, CFrameWnd& frame, int runs, std::function<QString(int templateId)> baselineRows)
        : m_clock(clock)
        , m_frame(frame)
        , m_baselineRows(std::move(baselineRows))
    {
        m_stall.setSingleShot(true);
        m_stall.setInterval(kStallMs);
        QObject::connect(&m_stall, &QTimer::timeout, [this] {
            std::fprintf(stderr, "run %zu stalled: no paint within %d ms\n", m_next, kStallMs);
            std::_Exit(3);
        });
        // One unmeasured round first: fonts, pictures and Qt's own caches
        // are then in place for both variants alike.
        auto const count = Experiments().size();
        for (int round = -1; round < runs; ++round) {
            for (std::size_t experiment = 0; experiment < count; ++experiment) {
                if (!Chosen(experiment))
                    continue;
                // Which variant goes first alternates, so neither always runs
                // right after the other's window closed.
                bool const baselineFirst = (round + int(experiment)) % 2 != 0;
                m_runs.push_back({ experiment, baselineFirst, round < 0 });
                m_runs.push_back({ experiment, !baselineFirst, round < 0 });
            }
        }
        m_samples.resize(count);
        m_fieldTexts.resize(count);
    }

    void Start()
    {
        RestPointerAway();
        QTimer::singleShot(kSettleMs, &m_clock, [this] { Open(); });
    }

    // INTERACTION_BENCH_ONLY=TEXT runs only the experiments whose name holds it.
    static bool Chosen(std::size_t experiment)
    {
        auto const only = qEnvironmentVariable("INTERACTION_BENCH_ONLY");
        return only.isEmpty() || QString::fromUtf8(Experiments()[experiment].name).contains(only);
    }

    // What comes after the last run, instead of the end of the event loop.
    void Then(std::function<void()> next) { m_then = std::move(next); }

    Samples const& Drel(std::size_t experiment) const { return m_samples[experiment][0]; }
    Samples const& Baseline(std::size_t experiment) const { return m_samples[experiment][1]; }

private:
    struct Run {
        std::size_t experiment;
        bool baseline;
        bool warmUp;
    };

    Experiment const& Current() const { return Experiments()[m_runs[m_next].experiment]; }
    DialogTemplate const& Template() const { return *FindDialogTemplate(Current().templateId); }

    void Record(std::vector<double> Samples::*wall, std::vector<double> Samples::*cpu, Clock::time_point end,
        double endCpu)
    {
        auto const& run = m_runs[m_next];
        if (run.warmUp)
            return;
        auto& samples = m_samples[run.experiment][run.baseline ? 1 : 0];
        (samples.*wall).push_back(Milliseconds(end - m_start));
        (samples.*cpu).push_back(endCpu - m_startCpu);
    }

    // Under valgrind --tool=callgrind --collect-atstart=no, with
    // INTERACTION_BENCH_COUNT=drel or baseline: the instructions of that
    // variant's measured presses (after the warm-up), from the click to the
    // end of the pass that showed the result.
    void ToggleCount() const
    {
        auto const& run = m_runs[m_next];
        if (!run.warmUp && m_count == (run.baseline ? "baseline" : "drel"))
            CALLGRIND_TOGGLE_COLLECT;
    }

    // With INTERACTION_BENCH_TRACE set: when the watched paint came and its
    // pass ended, and for a press each paint and the click, in order of start.
    void Trace(char const* step, Clock::time_point begin, Clock::time_point end) const
    {
        auto notes = m_clock.TakeNotes();
        if (!m_trace)
            return;
        auto const& run = m_runs[m_next];
        std::fprintf(stderr, "%-16s %-8s %-5s paint came at %7.2f ms, pass ended at %7.2f ms%s\n", Current().name,
            run.baseline ? "baseline" : "drel", step, Milliseconds(begin - m_start), Milliseconds(end - m_start),
            run.warmUp ? " (warm-up)" : "");
        std::ranges::sort(notes, {}, &PaintClock::Note::begin);
        for (auto const& note : notes)
            std::fprintf(stderr, "    %7.2f .. %7.2f ms  %s\n", Milliseconds(note.begin - m_start),
                Milliseconds(note.end - m_start), qPrintable(note.what));
    }

    // A dialog opens with the pointer away from where either variant's
    // dialog lies: what opens under the pointer gets enter events.
    void RestPointerAway() const { QCursor::setPos(m_frame.Widget()->screen()->geometry().topLeft()); }

    // Returns only when the dialog has been closed again.
    void Open()
    {
        auto const& experiment = Current();
        QWidget* const frame = m_frame.Widget();
        auto const isNewDialog = [frame](QWidget* widget) {
            return widget->isWindow() && widget != frame && qobject_cast<QDialog*>(widget);
        };
        m_clock.Watch(isNewDialog,
            [this](QWidget* dialog, Clock::time_point begin, Clock::time_point end) { Opened(dialog, begin, end); });
        m_stall.start();
        m_startCpu = ProcessCpuMilliseconds();
        m_start = Clock::now();
        if (m_runs[m_next].baseline) {
            BaselineDialog dialog(Template(), experiment.button, experiment.target, experiment.result,
                experiment.picture, experiment.shown, frame);
            // What drel's fields showed before and after its press, once a
            // drel run of this experiment has been made (the warm-up's).
            auto const& [before, after] = m_fieldTexts[m_runs[m_next].experiment];
            dialog.TakeFieldTexts(before, after);
            dialog.AppendRowsTo(m_baselineRows(experiment.templateId));
            dialog.exec();
        } else {
            m_frame.OnCmdMsg(Notification::Command, experiment.command);
        }
        m_dialog = nullptr;
        if (++m_next < m_runs.size())
            QTimer::singleShot(kSettleMs, &m_clock, [this] { Open(); });
        else if (m_then)
            QTimer::singleShot(kSettleMs, &m_clock, m_then);
        else
            QTimer::singleShot(kSettleMs, &m_clock, &QApplication::quit);
    }

    void Opened(QWidget* dialog, Clock::time_point begin, Clock::time_point end)
    {
        double const endCpu = ProcessCpuMilliseconds();
        m_stall.stop();
        Trace("open", begin, end);
        Record(&Samples::opening, &Samples::openingCpu, end, endCpu);
        m_dialog = dialog;
        QTimer::singleShot(kSettleMs, dialog, [this] { TypeInputs(); });
    }

    void TypeInputs()
    {
        if (auto* baseline = dynamic_cast<BaselineDialog*>(m_dialog); baseline && !Current().shown.empty())
            baseline->ShowOneOfEachStack();
        for (auto const& [id, text] : Current().inputs)
            static_cast<QLineEdit*>(ControlWidget(m_dialog, Template(), id))->setText(QString::fromUtf8(text));
        // The pointer rests on the button it is about to click, as a
        // student's does: the two variants' dialogs need not open at the
        // same place, and what lies under the pointer decides what a shown
        // or hidden widget costs (enter and leave events, a pointer query).
        QWidget* const button = ControlWidget(m_dialog, Template(), Current().button);
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        QTimer::singleShot(kSettleMs, m_dialog, [this] { Press(); });
    }

    void Press()
    {
        QWidget* const target = ControlWidget(m_dialog, Template(), Current().target);
        QWidget* const button = ControlWidget(m_dialog, Template(), Current().button);
        m_before = target->grab().toImage();
        if (!m_runs[m_next].baseline)
            m_fieldTexts[m_runs[m_next].experiment].first = FieldTexts();
        m_clock.Watch([target](QWidget* widget) { return widget == target; },
            [this](QWidget*, Clock::time_point begin, Clock::time_point end) { Pressed(begin, end); });
        m_stall.start();
        m_clock.NoteEvents(m_trace);
        ToggleCount();
        m_startCpu = ProcessCpuMilliseconds();
        m_start = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void Pressed(Clock::time_point begin, Clock::time_point end)
    {
        double const endCpu = ProcessCpuMilliseconds();
        ToggleCount();
        m_stall.stop();
        m_clock.NoteEvents(false);
        Trace("press", begin, end);
        Record(&Samples::press, &Samples::pressCpu, end, endCpu);
        // The paint that ended the measurement must have shown something new.
        QWidget* const target = ControlWidget(m_dialog, Template(), Current().target);
        if (target->grab().toImage() == m_before) {
            std::fprintf(stderr, "experiment %s (%s): the press changed nothing on the screen\n", Current().name,
                m_runs[m_next].baseline ? "baseline" : "drel");
            std::_Exit(3);
        }
        CheckShown();
        if (!m_runs[m_next].baseline)
            m_fieldTexts[m_runs[m_next].experiment].second = FieldTexts();
        RestPointerAway();
        QTimer::singleShot(kSettleMs, m_dialog, [this] { QTest::keyClick(m_dialog, Qt::Key_Escape); });
    }

    // Every field's text, in template order.
    QStringList FieldTexts() const
    {
        QStringList texts;
        for (auto* field : m_dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            texts << field->text();
        return texts;
    }

    // Both variants must show what the table says, or the baseline's work is
    // no longer the same as drel's.
    void CheckShown() const
    {
        for (auto const& [id, text] : Current().shown) {
            QWidget* const widget = ControlWidget(m_dialog, Template(), id);
            QString shown;
            if (auto* field = qobject_cast<QLineEdit*>(widget))
                shown = field->isVisible() ? field->text() : QStringLiteral("(hidden)");
            else if (auto* label = qobject_cast<QLabel*>(widget))
                shown = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                shown = button->isChecked() ? QString() : QStringLiteral("(not checked)");
            if (shown != QString::fromUtf8(text ? text : "")) {
                std::fprintf(stderr, "experiment %s (%s): control %d shows \"%s\", not \"%s\"\n", Current().name,
                    m_runs[m_next].baseline ? "baseline" : "drel", id, qPrintable(shown), text ? text : "");
                std::_Exit(3);
            }
        }
    }

    PaintClock& m_clock;
    CFrameWnd& m_frame;
    QTimer m_stall;
    std::vector<Run> m_runs;
    std::size_t m_next { 0 };
    std::vector<std::array<Samples, 2>> m_samples;
    Clock::time_point m_start;
    double m_startCpu { 0 };
    QWidget* m_dialog { nullptr };
    QImage m_before;
    std::function<QString(int)> m_baselineRows;
    std::function<void()> m_then;
    std::vector<std::pair<QStringList, QStringList>> m_fieldTexts; // per experiment: drel's before and after
    bool const m_trace { !qEnvironmentVariableIsEmpty("INTERACTION_BENCH_TRACE") };
    QByteArray const m_count { qgetenv("INTERACTION_BENCH_COUNT") };
};

// A term's presses: the records of the second round of runs are this long.
constexpr long kTermRows = 10'000;

// Makes every experiment's record `rows` rows long, with copies of its last
// row, and the baseline's file of that experiment as long in bytes. The
// records were made by the first round of runs.
bool FillRecords(long rows, std::function<QString(int)> const& baselineRows)
{
    for (auto const& experiment : AllExperiments()) {
        auto& record = RecordOf(experiment);
        long const have = long(record.RowCount());
        QFile file(record.Path());
        if (have == 0)
            continue; // an experiment left out (INTERACTION_BENCH_ONLY)
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
            std::fprintf(stderr, "no record of %d to make longer at %s\n", experiment.templateId, qPrintable(record.Path()));
            return false;
        }
        QByteArray const row = CsvLine(record.Rows().back().Line());
        QByteArray more;
        for (long n = have; n < rows; ++n)
            more += row;
        bool written = file.write(more) == more.size();
        qint64 const size = file.size();
        file.close();
        QFile baseline(baselineRows(experiment.templateId));
        written = written && baseline.open(QIODevice::WriteOnly | QIODevice::Append);
        if (written && baseline.size() < size)
            written = baseline.write(QByteArray(size - baseline.size(), 'x').append("\r\n")) > 0;
        if (!written) {
            std::fprintf(stderr, "cannot make the records longer\n");
            return false;
        }
    }
    // A new start: nothing of the records read yet.
    ForgetLoadedRecords();
    return true;
}

// Opening and press each at most 1.3 times the baseline's.
constexpr double kOpeningRatio = 1.3;
constexpr double kPressRatio = 1.3;

// Prints one table of medians; returns whether every experiment is within
// the targets, and in openingsMet whether every opening is.
bool PrintTable(Driver const& driver, char const* title, std::vector<double> Samples::*opening,
    std::vector<double> Samples::*press, bool* openingsMet = nullptr)
{
    bool met = true;
    std::printf("\n%s\n", title);
    std::printf("%-16s %10s %10s %7s   %10s %10s %10s\n", "experiment", "open drel", "open base", "ratio",
        "press drel", "press base", "ratio");
    for (std::size_t i = 0; i < Experiments().size(); ++i) {
        if (!Driver::Chosen(i))
            continue;
        double const openDrel = Median(driver.Drel(i).*opening), openBase = Median(driver.Baseline(i).*opening);
        double const pressDrel = Median(driver.Drel(i).*press), pressBase = Median(driver.Baseline(i).*press);
        double const openRatio = openDrel / openBase, pressRatio = pressDrel / pressBase;
        bool const missed = !(openRatio <= kOpeningRatio && pressRatio <= kPressRatio);
        met = met && !missed;
        if (openingsMet && !(openRatio <= kOpeningRatio))
            *openingsMet = false;
        std::printf("%-16s %10.2f %10.2f %7.2f   %10.2f %10.2f %10.2f%s\n", Experiments()[i].name, openDrel,
            openBase, openRatio, pressDrel, pressBase, pressRatio, missed ? "  over target" : "");
    }
    return met;
}

}

int main(int argc, char** argv)
{
    bool const smoke = TakeSmokeFlag(argc, argv);
    int const runs = smoke ? 5 : argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qgetenv("QT_QPA_PLATFORM") == "xcb") {
        std::fprintf(stderr, "interaction_bench needs an X display; without one run it as\n"
                             "  xvfb-run -a -s \"-screen 0 1280x900x24\" %s\n",
            argv[0]);
        return 2;
    }
    GiveUpAfter(BenchTimeLimitSeconds(900), "interaction_bench");
    // The program's profile and records are read and written, but never the user's own.
    FreshHome const home;

    PaintClock clock(argc, argv);
    InitializeNumberLocale();
    InstallScreenReaderSupport();
    // As the program's entry sets it up: for both variants, which share
    // this process.
    KeepFreedMemoryForTheNextDialog();
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(QApplication::font().pointSize());
    QApplication::setFont(font);
    int messages = 0;
    ScopedMessageResponder answer([&messages](MessageRequest const&) {
        ++messages;
        return MessageResult::Ok;
    });

    // The application object ends before Qt's, with every window it made.
    auto drel = std::make_unique<CdrelApp>();
    drel->SetArguments({ QStringLiteral("drel") });
    if (!drel->InitInstance()) {
        std::fprintf(stderr, "drel did not start\n");
        return 3;
    }
    CFrameWnd& frame = *drel->DocTemplate()->Frame();
    if (!QTest::qWaitForWindowExposed(frame.Widget())) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 3;
    }
    // The baseline's rows go to a file of its own per experiment, beside drel's records.
    auto const baselineRows = [](int templateId) {
        return UserDataFolder() + QStringLiteral("/baseline %1.csv").arg(templateId);
    };
    // First with records as a new home has them (empty, then the runs'
    // rows), then with every record a term long, and the baseline's files
    // as long in bytes.
    Driver fresh(clock, frame, runs, baselineRows);
    Driver term(clock, frame, runs, baselineRows);
    fresh.Then([&] {
        if (!FillRecords(kTermRows, baselineRows))
            std::_Exit(3);
        term.Start();
    });
    fresh.Start();
    QApplication::exec();
    drel->ExitInstance();
    drel.reset();

    std::printf("interaction_bench on %s: median of %d runs per experiment and variant, in ms%s\n",
        qPrintable(QGuiApplication::platformName()), runs, runs < 20 ? " (under 20 runs: a rough look only)" : "");
    bool met = true;
    // Each record size is a measurement of its own; an opening that does too
    // much of its own work is over in both, where a cold first opening of a
    // run is over in one only.
    bool openingsOwnWorkMet = false;
    for (auto const& [driver, records] : { std::pair<Driver const*, char const*> { &fresh, "records new" },
             std::pair<Driver const*, char const*> { &term, "records of 10,000 rows" } }) {
        std::printf("\n== %s\n", records);
        met = PrintTable(*driver, "wall time (what the student waits; the targets)", &Samples::opening, &Samples::press)
            && met;
        bool openingsMetHere = true;
        PrintTable(*driver, "processor time of the process (our own work, whatever else runs)", &Samples::openingCpu,
            &Samples::pressCpu, &openingsMetHere);
        openingsOwnWorkMet = openingsOwnWorkMet || openingsMetHere;
    }
    std::printf("\ntargets (wall time): opening ratio <= %.2f, press ratio <= %.2f\n", kOpeningRatio, kPressRatio);
    if (messages > 0)
        std::printf("%d message boxes came up and were answered: the presses were not the ones measured\n", messages);
    if (smoke) {
        // A few runs on a shared machine: the wall times are too noisy to
        // judge, but an opening that does more of its own work than the
        // target allows shows in the processor time, and fails the run.
        std::printf("smoke run: openings checked on the processor time (ratio <= %.2f, with either record size): %s\n",
            kOpeningRatio, openingsOwnWorkMet ? "met" : "OVER TARGET");
        return messages == 0 && openingsOwnWorkMet ? 0 : 1;
    }
    std::printf("%s\n", met && messages == 0 ? "targets met" : "TARGETS MISSED");
    return met && messages == 0 ? 0 : 1;
}
