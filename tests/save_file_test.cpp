// Saving what leaves a dialog: the kind of file is the one the typed ending
// names, else the one chosen in the prompt; an existing file is replaced only
// when the student says so, and No or a failed write bring the prompt back
// with the name kept; the proposed name is never one already taken, and a
// save that fails says the system's reason. Printing the report that fails
// says so as printing the document does.

#include "report_test_support.h"

#include "experiments/resonance/resonance_dialog.h"
#include "platform/app.h"
#include "report/experiments.h"
#include "report/files_and_clipboard.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace {

using SaveFileTest = ReportFixture;

QString const kPng = QStringLiteral("PNG 图像 (*.png)");
QString const kSvg = QStringLiteral("SVG 图像 (*.svg)");
QString const kImageFilter = kPng + QStringLiteral(";;") + kSvg;

struct NameCase {
    char const* typed;
    QString filter; // the entry chosen; empty: the first
    char const* saved;
    char const* ending;
};

// A typed ending the prompt offers decides the kind; any other name takes
// the chosen filter entry's kind and ending.
NameCase const kNameCases[] = {
    { "curve", {}, "curve.png", "png" },
    { "curve", kSvg, "curve.svg", "svg" },
    { "curve.svg", kSvg, "curve.svg", "svg" },
    { "curve.SVG", kSvg, "curve.SVG", "svg" },
    { "curve.svg", kPng, "curve.svg", "svg" },
    { "curve.PNG", kSvg, "curve.PNG", "png" },
    { "curve.pdf", kSvg, "curve.pdf.svg", "svg" },
    { "R=2.5", kPng, "R=2.5.png", "png" },
    { "R=2.5.", kSvg, "R=2.5.svg", "svg" },
    { "curve.png", {}, "curve.png", "png" },
};

class SavedNames : public SaveFileTest, public testing::WithParamInterface<NameCase> { };

TEST_P(SavedNames, TakeTheEndingOfTheKindChosen)
{
    auto const& name = GetParam();
    FileAnswer answer(DataPath(QString::fromUtf8(name.typed)), name.filter);
    auto const target = AskForFileToWrite({ FilePromptKind::Save, QStringLiteral("另存为"), kImageFilter, {} });
    ASSERT_TRUE(target);
    EXPECT_EQ(target->path, DataPath(QString::fromUtf8(name.saved)));
    EXPECT_EQ(target->ending, QString::fromUtf8(name.ending));
}

INSTANTIATE_TEST_SUITE_P(Typed, SavedNames, testing::ValuesIn(kNameCases));

// An SVG chosen under a name without an ending is an SVG, and ".svg" typed
// while PNG is chosen saves SVG bytes under that name.
TEST_F(SaveFileTest, SavedImageBytesAreOfTheKindChosen)
{
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_SIMULATE);
    auto const& experiment = *FindExperiment(dialog.TemplateId());
    ControlTemplate const* panel = nullptr;
    for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls)
        if (control.id == resonance::IDC_CURVE_PANEL)
            panel = &control;
    ASSERT_TRUE(panel);
    {
        FileAnswer answer(DataPath(QStringLiteral("curve.svg")), kPng);
        SaveImage(dialog, *panel, experiment);
    }
    EXPECT_FALSE(QFile::exists(DataPath(QStringLiteral("curve.svg.png"))));
    EXPECT_TRUE(ReadFile(DataPath(QStringLiteral("curve.svg"))).contains("<svg"));
    {
        FileAnswer answer(DataPath(QStringLiteral("R=2.5")), kSvg);
        SaveImage(dialog, *panel, experiment);
    }
    EXPECT_TRUE(ReadFile(DataPath(QStringLiteral("R=2.5.svg"))).contains("<svg"));
    dialog.EndDialog(IDCANCEL);
}

// Replacing is asked for the final name with its ending, No being the
// default; No leaves the file exactly as it was and brings the prompt back
// with that name and its kind.
TEST_F(SaveFileTest, AnExistingFileIsReplacedOnlyWhenTheStudentSaysYes)
{
    CMyDlg2 dialog;
    Open(dialog);
    auto const& experiment = *FindExperiment(dialog.TemplateId());
    QString const path = DataPath(QStringLiteral("report.pdf"));
    QByteArray const earlier("an earlier report");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    FileAnswer answer(DataPath(QStringLiteral("report"))); // the ending comes from the kind
    {
        MessageLog no(MessageResult::No);
        ExportReport(dialog, experiment);
        ASSERT_EQ(no.requests.size(), 1u);
        EXPECT_EQ(no.requests[0].text, QStringLiteral("report.pdf 已存在。要替换它吗？"));
        EXPECT_EQ(no.requests[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(no.requests[0].defaultButton, MessageResult::No);
    }
    ASSERT_EQ(answer.requests.size(), 2u);
    EXPECT_EQ(answer.requests[1].initialName, path);
    EXPECT_EQ(answer.requests[1].selectedFilter, QStringLiteral("PDF 文档 (*.pdf)"));
    EXPECT_EQ(ReadFile(path), earlier);
    {
        MessageLog yes(MessageResult::Yes);
        ExportReport(dialog, experiment);
        EXPECT_EQ(yes.requests.size(), 1u);
    }
    EXPECT_TRUE(ReadFile(path).startsWith("%PDF"));
    dialog.EndDialog(IDCANCEL);
}

// A write that fails is said once and the prompt comes back with the name
// kept; the name given then is written.
TEST_F(SaveFileTest, AFailedWriteBringsThePromptBackWithTheNameKept)
{
    CMyDlg2 dialog;
    Open(dialog);
    QString const missing = DataPath(QStringLiteral("missing/report.pdf"));
    QString const written = DataPath(QStringLiteral("report.pdf"));
    std::vector<FilePromptRequest> prompts;
    ScopedFilePromptResponder responder([&](FilePromptRequest const& request) -> std::optional<FilePromptAnswer> {
        prompts.push_back(request);
        return FilePromptAnswer { prompts.size() == 1 ? missing : written };
    });
    MessageLog messages;
    ExportReport(dialog, *FindExperiment(dialog.TemplateId()));

    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1].initialName, missing);
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_TRUE(messages.requests[0].text.contains(QStringLiteral("report.pdf")));
    EXPECT_TRUE(ReadFile(written).startsWith("%PDF"));
    dialog.EndDialog(IDCANCEL);
}

// The real prompt: choosing SVG while the proposed PNG name shows proposes
// the name free for SVG, which needs no number when only the PNG exists; a
// name the student edited keeps its own stem.
TEST_F(SaveFileTest, AnotherKindProposesTheNameFreeForThatKind)
{
    QString const png = DataPath(QStringLiteral("curve.png"));
    {
        QFile file(png);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto const freeName = [this](QString const& ending) {
        QString const plain = DataPath(QStringLiteral("curve.") + ending);
        return QFileInfo::exists(plain) ? DataPath(QStringLiteral("curve (2).") + ending) : plain;
    };
    struct Seen {
        QString before, after;
    };
    auto const chooseSvg = [](Seen& seen, QString const& typed) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen, typed, ticks = 0]() mutable {
            auto* prompt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!prompt)
                return;
            auto* name = prompt->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* kinds = prompt->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (!name || !kinds) {
                timer->deleteLater();
                prompt->reject();
                return;
            }
            // The student works in the name field: it has the focus (given
            // a moment for the prompt to become the active window).
            prompt->activateWindow();
            name->setFocus(Qt::OtherFocusReason);
            if (!name->hasFocus() && ++ticks < 50)
                return;
            timer->deleteLater();
            if (!typed.isEmpty())
                name->setText(typed);
            seen.before = name->text();
            kinds->setCurrentIndex(1);
            emit kinds->activated(1);
            emit kinds->textActivated(kinds->currentText());
            seen.after = name->text();
            prompt->reject();
        });
        timer->start(20);
    };
    FilePromptRequest request { FilePromptKind::Save, QStringLiteral("另存为"), kImageFilter, freeName("png") };
    request.proposedNameFor = freeName;

    Seen proposed;
    chooseSvg(proposed, {});
    EXPECT_FALSE(AskForFileToWrite(request));
    EXPECT_EQ(proposed.before, QStringLiteral("curve (2).png"));
    EXPECT_EQ(proposed.after, QStringLiteral("curve.svg"));

    Seen edited;
    chooseSvg(edited, QStringLiteral("mine (2).png"));
    EXPECT_FALSE(AskForFileToWrite(request));
    EXPECT_EQ(edited.after, QStringLiteral("mine (2).svg"));
}

// Two exports within a minute: Enter on the proposed name must not replace
// the first.
TEST_F(SaveFileTest, TheProposedNameIsNeverOneAlreadyTaken)
{
    CWinApp app;
    app.SetRegistryKey(QStringLiteral("drel save test"));
    auto const& experiment = *FindExperiment(resonance::IDD_RESONANCE);
    QString const first = ProposedFileName(experiment, QStringLiteral("pdf"), QStringLiteral("ReportFolder"));
    QDir().mkpath(QFileInfo(first).absolutePath());
    {
        QFile file(first);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString const second = ProposedFileName(experiment, QStringLiteral("pdf"), QStringLiteral("ReportFolder"));
    QFile::remove(first);
    EXPECT_NE(second, first);
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_TRUE(second.endsWith(QStringLiteral(" (2).pdf"))) << second.toStdString();
}

// Holds the size a file may grow to (the system stops a write there, part
// way, as a full disk does) while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // else the process ends
        rlimit const limit { bytes, m_before.rlim_max };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(FileSizeLimit const&) = delete;
    FileSizeLimit& operator=(FileSizeLimit const&) = delete;

private:
    rlimit m_before {};
    void (*m_signal)(int) {};
};

QString SystemReason(int error) { return QString::fromLocal8Bit(::strerror(error)); }

// Whatever stops a save, the one message gives the system's reason, and
// the file is not written in part: a folder that is missing, a file where
// the folder should be, a folder where the file should be, and a write cut
// short by the system's limit, of a file larger and of one smaller than
// what is written at once.
TEST_F(SaveFileTest, AFailedSaveSaysTheSystemsReasonAndLeavesNoPartOfTheFile)
{
    {
        QFile file(DataPath(QStringLiteral("file")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkpath(DataPath(QStringLiteral("folder.csv"))));
    struct Case {
        QString path;
        qsizetype size;
        int error;
    };
    Case const cases[] = {
        { DataPath(QStringLiteral("missing/data.csv")), 100, ENOENT },
        { DataPath(QStringLiteral("file/data.csv")), 100, ENOTDIR },
        { DataPath(QStringLiteral("folder.csv")), 100, EISDIR },
        { DataPath(QStringLiteral("large.csv")), 50000, EFBIG },
        { DataPath(QStringLiteral("small.csv")), 5000, EFBIG },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        MessageLog messages;
        bool saved = true;
        {
            FileSizeLimit const limit(1000);
            saved = SaveWholeFileOrSayWhy(c.path, QByteArray(c.size, 'x'));
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(messages.requests.size(), 1u);
        EXPECT_TRUE(messages.requests[0].text.contains(SystemReason(c.error))) << messages.requests[0].text.toStdString();
        EXPECT_FALSE(QFileInfo(c.path).isFile());
    }
    // Nothing left beside them either.
    EXPECT_EQ(QDir(DataPath({})).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("file") });
}

// The print dialog is accepted as it is, with the printer it was given.
void AcceptPrintDialogSoon()
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialog->done(QDialog::Accepted);
            timer->deleteLater();
        }
    });
    timer->start(20);
}

TEST_F(SaveFileTest, AReportThatCannotBePrintedSaysSoAsTheDocumentDoes)
{
    CWinApp app;
    app.Printer().setOutputFormat(QPrinter::PdfFormat);
    app.Printer().setOutputFileName(DataPath(QStringLiteral("no such folder/report.pdf")));
    CMyDlg2 dialog;
    Open(dialog);
    MessageLog messages;
    AcceptPrintDialogSoon();
    PrintReport(dialog, *FindExperiment(dialog.TemplateId()));
    ASSERT_EQ(messages.requests.size(), 1u);
    EXPECT_EQ(messages.requests[0].text, QStringLiteral("The printer could not be started."));
    dialog.EndDialog(IDCANCEL);
}

}
