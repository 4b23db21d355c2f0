// The exported lab report, read back with poppler's tools: every text is real
// text, every font embedded, and nothing is lost on the way from the dialog.

#include "experiment_dialogs.h"
#include "report_test_support.h"

#include "platform/app.h"
#include "platform/dialog_contents.h"
#include "platform/vector_output.h"
#include "report/experiments.h"
#include "report/lab_report.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

namespace {

QString RunTool(QString const& tool, QStringList const& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HaveTool(QString const& tool) { return !QStandardPaths::findExecutable(tool).isEmpty(); }

// pdftotext breaks lines and spaces words where the layout does: compare
// without any white space.
QString WithoutSpaces(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

struct ExperimentCase {
    char const* name;
    int templateId;
};

void PrintTo(ExperimentCase const& c, std::ostream* out) { *out << c.name; }

class ReportPdfTest : public ReportFixture, public ::testing::WithParamInterface<ExperimentCase> { };

TEST_P(ReportPdfTest, HoldsTitleLabelsFieldTextsAndRecordAsTextInEmbeddedFonts)
{
    if (!HaveTool(QStringLiteral("pdftotext")) || !HaveTool(QStringLiteral("pdffonts")))
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-machine installs them)";
    auto dialog = MakeExperiment(GetParam().templateId);
    Open(*dialog);
    PressEveryButton(*dialog);
    auto const* experiment = FindExperiment(dialog->TemplateId());
    ASSERT_NE(experiment, nullptr);

    QString const path = DataPath(QStringLiteral("report.pdf"));
    {
        FileAnswer answer(path);
        ExportReport(*dialog, *experiment);
    }
    ASSERT_TRUE(QFileInfo::exists(path));
    QString const text = WithoutSpaces(RunTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }));
    ASSERT_FALSE(text.isEmpty());

    EXPECT_TRUE(text.contains(WithoutSpaces(QString::fromUtf8(experiment->title))));
    for (auto const& field : ShownFields(*dialog)) {
        // A panel's caption field is shown as the caption of its curve.
        if (!field.panelCaption) {
            EXPECT_TRUE(text.contains(WithoutSpaces(field.label))) << "label of field " << field.id;
        }
        if (!field.heading.isEmpty()) {
            EXPECT_TRUE(text.contains(WithoutSpaces(field.heading))) << "heading of field " << field.id;
        }
        EXPECT_TRUE(text.contains(WithoutSpaces(field.text))) << "text of field " << field.id;
    }
    auto const& record = RecordOf(*experiment);
    for (auto const& row : record.Rows()) {
        EXPECT_TRUE(text.contains(row.time)) << row.time.toStdString();
        EXPECT_TRUE(text.contains(WithoutSpaces(row.button)));
    }

    // pdffonts: two heading lines, then one line per font whose "emb" column
    // (the fifth from the right: emb sub uni object ID) says yes.
    auto const fonts = RunTool(QStringLiteral("pdffonts"), { path }).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    for (qsizetype i = 2; i < fonts.size(); ++i) {
        auto const columns = fonts[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5);
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << fonts[i].toStdString();
        EXPECT_TRUE(fonts[i].contains(QStringLiteral("NotoSansCJK"))) << fonts[i].toStdString();
    }
    dialog->EndDialog(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(EveryExperiment, ReportPdfTest,
    ::testing::Values(ExperimentCase { "kirchhoff", kirchhoff::IDD_KIRCHHOFF },
        ExperimentCase { "thevenin", thevenin::IDD_THEVENIN },
        ExperimentCase { "first_order", first_order::IDD_FIRST_ORDER },
        ExperimentCase { "second_order", second_order::IDD_SECOND_ORDER },
        ExperimentCase { "resonance", resonance::IDD_RESONANCE },
        ExperimentCase { "impulse", impulse::IDD_IMPULSE }),
    [](auto const& info) { return std::string(info.param.name); });

using ReportFileTest = ReportFixture;

TEST_F(ReportFileTest, ASaveThatCannotBeWrittenShowsOneMessageAndLeavesNoFile)
{
    CMyDlg2 dialog;
    Open(dialog);
    auto const* experiment = FindExperiment(dialog.TemplateId());
    // A missing folder, and a folder nobody may write in, root included.
    for (QString const& path : { DataPath(QStringLiteral("missing/folder/report.pdf")),
             QStringLiteral("/proc/drel-report.pdf") }) {
        MessageLog messages;
        {
            FileAnswer answer(path);
            ExportReport(dialog, *experiment);
        }
        ASSERT_EQ(messages.requests.size(), 1u) << path.toStdString();
        EXPECT_TRUE(messages.requests.front().text.contains(path)) << messages.requests.front().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_TRUE(QDir(DataPath({})).entryList(QDir::Files | QDir::Hidden).isEmpty());
    dialog.EndDialog(IDCANCEL);
}

TEST_F(ReportFileTest, PromptProposesTitleAndTimeInTheFolderLastUsedForThatKind)
{
    CWinApp app; // its profile keeps the folders
    app.SetRegistryKey(QStringLiteral("drel report test"));
    CMyDlg2 dialog;
    Open(dialog);
    auto const* experiment = FindExperiment(dialog.TemplateId());
    QString const path = DataPath(QStringLiteral("first.pdf"));
    FileAnswer answer(path);
    MessageLog replace(MessageResult::Yes); // the second export replaces the first
    ExportReport(dialog, *experiment);
    ExportReport(dialog, *experiment);
    ASSERT_EQ(answer.requests.size(), 2u);
    QRegularExpression const proposed(QStringLiteral("^(.*)/实验五 串联谐振电路 \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d\\.pdf$"));
    auto const first = proposed.match(answer.requests[0].initialName);
    ASSERT_TRUE(first.hasMatch()) << answer.requests[0].initialName.toStdString();
    auto const second = proposed.match(answer.requests[1].initialName);
    ASSERT_TRUE(second.hasMatch()) << answer.requests[1].initialName.toStdString();
    EXPECT_NE(first.captured(1), QFileInfo(path).absolutePath());
    EXPECT_EQ(second.captured(1), QFileInfo(path).absolutePath());
    // Another kind of file keeps its own folder.
    FileAnswer csv(DataPath(QStringLiteral("record.csv")));
    RecordOf(*experiment).Append({ QStringLiteral("R") }, { QStringLiteral("10:00:00"), QStringLiteral("则有"), { QStringLiteral("5") } });
    ExportRecord(*experiment);
    ASSERT_EQ(csv.requests.size(), 1u);
    EXPECT_FALSE(csv.requests[0].initialName.startsWith(QFileInfo(path).absolutePath()));
    EXPECT_TRUE(answer.requests[0].filter.contains(QStringLiteral("*.pdf")));
    dialog.EndDialog(IDCANCEL);
}

// The first-order panels are captioned by the fields above them, whose text
// changes with the circuit: the report's curves carry those texts, and the
// caption fields are not listed as inputs.
TEST_F(ReportFileTest, CurvesCarryTheCaptionsShownAboveTheirPanels)
{
    CMyDlg4 dialog;
    Open(dialog);
    Click(dialog, first_order::IDC_ZERO_INPUT);
    Click(dialog, first_order::IDC_GO_ZERO_INPUT_CAPACITOR);
    Click(dialog, first_order::IDC_GO_ZERO_INPUT_INDUCTOR);
    auto const report = CollectReport(dialog, *FindExperiment(dialog.TemplateId()));
    ASSERT_EQ(report.curves.size(), 2u);
    EXPECT_EQ(report.curves[0].caption, FieldText(dialog, first_order::IDC_LEFT_CAPTION));
    EXPECT_EQ(report.curves[1].caption, FieldText(dialog, first_order::IDC_RIGHT_CAPTION));
    EXPECT_NE(report.curves[0].caption, report.curves[1].caption);
    for (auto const& [name, text] : report.inputs)
        EXPECT_NE(text, report.curves[0].caption) << name.toStdString();
    EXPECT_EQ(report.inputs.size(), 8u); // L, C, R1 to R3, Us, Us1, Us2
    dialog.EndDialog(IDCANCEL);
}

// The printer runs the same composition: printed to a PDF file, the pages say
// what the exported report says.
TEST_F(ReportFileTest, PrintingComposesTheSamePagesOnThePrinter)
{
    if (!HaveTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-machine installs them)";
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    auto const* experiment = FindExperiment(dialog.TemplateId());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QString const path = DataPath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(path);
    auto const report = CollectReport(dialog, *experiment);
    ASSERT_TRUE(PrintPages(printer, [&report](PageCanvas& canvas) { ComposeReport(report, canvas); }));
    QString const text = WithoutSpaces(RunTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }));
    EXPECT_TRUE(text.contains(QStringLiteral("实验五串联谐振电路实验报告")));
    EXPECT_TRUE(text.contains(QStringLiteral("电阻R=5")));
    EXPECT_TRUE(text.contains(QStringLiteral("16.67mA")) || text.contains(QStringLiteral("1.000A")));
    dialog.EndDialog(IDCANCEL);
}

}
