// The exported lab report, read back with poppler's tools: every text is real
// text, every font embedded, and nothing is lost on the way from the dialog.

#include "experiment_dialogs.h"
#include "report_test_support.h"

#include "core/number_text.h"
#include "platform/app.h"
#include "description/dialog_description.h"
#include "report/experiments.h"
#include "report/lab_report.h"
#include "report/rendering.h"
#include "report/student_info.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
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
    for (auto const& field : DescribeDialog(*dialog).fields) {
        // A panel's caption field is shown as the caption of its curve.
        // A value is named with its part of the dialog, a table cell by its row.
        if (!field.panelCaption && !field.hidden) {
            QString const name = field.heading.isEmpty() ? field.caption : field.label;
            EXPECT_TRUE(text.contains(WithoutSpaces(name))) << "name of field " << field.id;
        }
        if (!field.heading.isEmpty()) {
            EXPECT_TRUE(text.contains(WithoutSpaces(field.heading))) << "heading of field " << field.id;
        }
        EXPECT_TRUE(text.contains(WithoutSpaces(field.text))) << "text of field " << field.id;
    }
    // Under a picture that prints example values: the values used are the table's.
    if (auto const collected = CollectReport(*dialog, *experiment); !collected.pictures.empty()) {
        EXPECT_TRUE(text.contains(WithoutSpaces(collected.pictureValues)) && !collected.pictureValues.isEmpty());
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

// A curve is captioned by what it is, its scale's quantity, never by the
// caption field above its panel, which the student can type into: the right
// curve stays the capacitor voltage whatever its field says.
TEST_F(ReportFileTest, CurvesAreCaptionedByTheirQuantityNotByTheFieldAboveThePanel)
{
    CMyDlg4 dialog;
    Open(dialog);
    Click(dialog, first_order::IDC_ZERO_STATE);
    Click(dialog, first_order::IDC_GO_ZERO_STATE_CURRENT);
    Click(dialog, first_order::IDC_GO_ZERO_STATE_VOLTAGE);
    TypeInto(dialog, first_order::IDC_RIGHT_CAPTION, QStringLiteral("电感L电流变化曲线"));
    auto const report = CollectReport(dialog, *FindExperiment(dialog.TemplateId()));
    ASSERT_EQ(report.curves.size(), 2u);
    EXPECT_EQ(report.curves[0].caption, QStringLiteral("电容电流 i_C 随时间变化曲线"));
    EXPECT_EQ(report.curves[1].caption, QStringLiteral("电容电压 u_C 随时间变化曲线"));
    for (auto const& value : report.inputs)
        EXPECT_NE(value.text, FieldText(dialog, first_order::IDC_LEFT_CAPTION)) << value.name.toStdString();
    EXPECT_EQ(report.inputs.size(), 8u); // L, C, R1 to R3, Us, Us1, Us2
    // Each curve checked at one time constant: the decay against 36.8 %, the rise against 63.2 %.
    ASSERT_EQ(report.verification.size(), 2u);
    EXPECT_TRUE(report.verification[0].startsWith(report.curves[0].caption));
    EXPECT_TRUE(report.verification[0].contains(QStringLiteral("的 36.8 %（理论 36.8 %）")))
        << report.verification[0].toStdString();
    EXPECT_TRUE(report.verification[1].contains(QStringLiteral("的 63.2 %（理论 63.2 %）")))
        << report.verification[1].toStdString();
    dialog.EndDialog(IDCANCEL);
}

// What a teacher reads off pdftotext: the lines of the report as laid out on
// the page, and the report as one text without spaces.
struct ReportText {
    QStringList lines;
    QString joined;
};

ReportText ReadReport(QString const& path)
{
    QString const text = RunTool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    return { text.split(QLatin1Char('\n')), WithoutSpaces(text) };
}

bool OnOneLine(QStringList const& lines, QString const& text)
{
    return std::ranges::any_of(lines, [&text](QString const& line) { return line.contains(text); });
}

// 实验二 with both tables measured: who hands it in (also the PDF's author),
// every field beside its unit, and every table number whole on one line.
TEST_F(ReportFileTest, TheveninReportCarriesTheStudentUnitsAndWholeNumbers)
{
    if (!HaveTool(QStringLiteral("pdftotext")) || !HaveTool(QStringLiteral("pdfinfo")))
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-machine installs them)";
    CWinApp app; // its profile keeps the student's name
    app.SetRegistryKey(QStringLiteral("drel report test"));
    SaveStudentInfo({});
    int asked = 0;
    ScopedStudentInfoResponder student([&asked](StudentInfo const&) {
        ++asked;
        return std::optional<StudentInfo> { { QStringLiteral("王小明"), QStringLiteral("2024123456"),
            QStringLiteral("电气2班") } };
    });
    CMyDlg3 dialog;
    Open(dialog);
    int const inputs[] = { thevenin::IDC_R1, thevenin::IDC_R2, thevenin::IDC_R3, thevenin::IDC_R4, thevenin::IDC_R5,
        thevenin::IDC_U1 };
    for (int i = 0; i < 6; ++i)
        TypeInto(dialog, inputs[i], QString::number(i < 5 ? 100 * (i + 1) : 10));
    Click(dialog, thevenin::IDC_COMPUTE);
    Click(dialog, thevenin::IDC_MEASURE_NETWORK);
    Click(dialog, thevenin::IDC_MEASURE_EQUIVALENT);
    auto const* experiment = FindExperiment(dialog.TemplateId());
    QString const path = DataPath(QStringLiteral("thevenin.pdf"));
    {
        FileAnswer answer(path);
        ExportReport(dialog, *experiment);
        ExportReport(dialog, *experiment);
    }
    EXPECT_EQ(asked, 1);
    auto const report = ReadReport(path);
    EXPECT_TRUE(report.joined.contains(QStringLiteral("姓名：王小明学号：2024123456班级：电气2班")));
    QRegularExpression const author(QStringLiteral("^Author:\\s+王小明$"), QRegularExpression::MultilineOption);
    EXPECT_TRUE(author.match(RunTool(QStringLiteral("pdfinfo"), { path })).hasMatch())
        << RunTool(QStringLiteral("pdfinfo"), { path }).toStdString();

    int cells = 0;
    for (auto const& field : DescribeDialog(dialog).fields) {
        if (!field.heading.isEmpty()) {
            ++cells;
            // A measured 15-digit number, never broken across lines.
            EXPECT_TRUE(OnOneLine(report.lines, field.text)) << field.Name().toStdString() << " " << field.text.toStdString();
        } else {
            ASSERT_FALSE(field.unit.isEmpty()) << field.Name().toStdString();
            QRegularExpression const withUnit(QRegularExpression::escape(field.text) + QStringLiteral("\\s+")
                + QRegularExpression::escape(field.unit));
            EXPECT_TRUE(std::ranges::any_of(report.lines, [&](QString const& line) { return line.contains(withUnit); }))
                << field.Name().toStdString() << " " << field.text.toStdString() << " " << field.unit.toStdString();
        }
    }
    EXPECT_EQ(cells, 48);
    // The check from both tables: they agree, and the largest power measured
    // (at RL = 200 ohms, beside Ro = 223.9 ohms) stands beside Pmax.
    EXPECT_TRUE(report.joined.contains(QStringLiteral("两表在舍入误差之内一致"))) << report.joined.toStdString();
    EXPECT_TRUE(report.joined.contains(QStringLiteral("功率最大的负载：RL=200Ω"))) << report.joined.toStdString();
    EXPECT_TRUE(report.joined.contains(QStringLiteral("Pmax=Uoc²/(4·R0)=199.3µW")));
    // The tables' first heading cell says what the rows and columns are.
    EXPECT_TRUE(OnOneLine(report.lines, QStringLiteral("RL(Ω)")));
    dialog.EndDialog(IDCANCEL);
    SaveStudentInfo({});
}

// The verification sections from the student's own numbers: both circuits'
// node sums in 实验一, the bandwidth in 实验五.
TEST_F(ReportFileTest, VerificationShowsTheNodeSumsAndTheBandwidth)
{
    if (!HaveTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-machine installs them)";
    CMydlg1 kirchhoff;
    Open(kirchhoff);
    int const a[] = { kirchhoff::IDC_R1A, kirchhoff::IDC_R2A, kirchhoff::IDC_R3A, kirchhoff::IDC_U1A, kirchhoff::IDC_U2,
        kirchhoff::IDC_U3 };
    int const b[] = { kirchhoff::IDC_R1B, kirchhoff::IDC_R2B, kirchhoff::IDC_R3B, kirchhoff::IDC_R4, kirchhoff::IDC_R5,
        kirchhoff::IDC_R6, kirchhoff::IDC_U1B };
    double const valuesA[] = { 10, 20, 30, 5, 12, 3 };
    double const valuesB[] = { 1, 2, 3, 4, 5, 6, 10 };
    for (int i = 0; i < 6; ++i)
        TypeInto(kirchhoff, a[i], QString::number(valuesA[i]));
    for (int i = 0; i < 7; ++i)
        TypeInto(kirchhoff, b[i], QString::number(valuesB[i]));
    Click(kirchhoff, kirchhoff::IDC_COMPUTE_A);
    Click(kirchhoff, kirchhoff::IDC_COMPUTE_B);
    QString const first = DataPath(QStringLiteral("kirchhoff.pdf"));
    {
        FileAnswer answer(first);
        ExportReport(kirchhoff, *FindExperiment(kirchhoff.TemplateId()));
    }
    auto const text = ReadReport(first).joined;
    // Each node's sum, read back as a number near zero: the currents obey KCL.
    for (auto const* node : { "I1+I3+I4", "I2+I5−I1", "I6−I2−I3", "I4−I1−I3", "I3+I5−I2", "I6−I4−I5" }) {
        QRegularExpression const sum(QRegularExpression::escape(QString::fromUtf8(node)) + QStringLiteral("=([^A]+)A"));
        auto const match = sum.match(text);
        ASSERT_TRUE(match.hasMatch()) << node;
        auto const value = ParseNumber(match.captured(1).replace(QChar(0x2212), QLatin1Char('-')).toStdString());
        ASSERT_TRUE(value.has_value()) << node << " = " << match.captured(1).toStdString();
        EXPECT_LT(std::fabs(*value), 1e-12) << node;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("电路(a)：流入各节点的电流之和（KCL）")));
    EXPECT_TRUE(text.contains(QStringLiteral("电路(b)：流入各节点的电流之和（KCL）")));
    kirchhoff.EndDialog(IDCANCEL);

    CMyDlg2 resonance;
    Open(resonance);
    TypeInto(resonance, resonance::IDC_R, QStringLiteral("300"));
    Click(resonance, resonance::IDC_COMPUTE_RESONANCE);
    QString const second = DataPath(QStringLiteral("resonance.pdf"));
    {
        FileAnswer answer(second);
        ExportReport(resonance, *FindExperiment(resonance.TemplateId()));
    }
    // R / L = 300 / 0.1 = 3000 rad/s.
    EXPECT_TRUE(ReadReport(second).joined.contains(QStringLiteral("带宽Δω=ω2−ω1=ω0/Q=3.000krad/s")));
    resonance.EndDialog(IDCANCEL);
}

// The words pdftotext -bbox finds on each page of a PDF, with their boxes
// in points from the page's top-left corner.
struct PdfWord {
    QRectF box;
    QString text;
};
struct PdfPage {
    QSizeF size;
    std::vector<PdfWord> words;
};

std::vector<PdfPage> PdfWords(QString const& path)
{
    QString const boxes = RunTool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), path, QStringLiteral("-") });
    QRegularExpression const page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">(.*?)</page>"),
        QRegularExpression::DotMatchesEverythingOption);
    QRegularExpression const word(
        QStringLiteral("<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    std::vector<PdfPage> pages;
    for (auto const& p : page.globalMatch(boxes)) {
        PdfPage& read = pages.emplace_back();
        read.size = QSizeF(p.captured(1).toDouble(), p.captured(2).toDouble());
        for (auto const& w : word.globalMatch(p.captured(3)))
            read.words.push_back({ QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                      QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                w.captured(5) });
    }
    return pages;
}

// Every word lies inside its page (pdftotext keeps what is drawn past the
// edge, with its box there).
void ExpectEveryWordInsideItsPage(std::vector<PdfPage> const& pages)
{
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (auto const& word : pages[p].words)
            EXPECT_TRUE(QRectF(QPointF(0, 0), pages[p].size).contains(word.box))
                << word.text.toStdString() << " on page " << p + 1;
}

void WriteReportPdf(QString const& path, LabReport const& report)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RenderPdf(report.title, [&report](PageCanvas& canvas) { ComposeReport(report, canvas); },
        QString::fromUtf16(kReportFontFamily)));
}

// A long record of wide rows breaks across pages: the table's heading row
// comes again on every page it continues on, and no text runs off a page or
// breaks inside a number (pdftotext -bbox gives each word's box in points).
TEST_F(ReportFileTest, ALongWideRecordStaysOnItsPagesWithItsHeadingRepeated)
{
    if (!HaveTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-machine installs them)";
    // Four fields make a table; forty, blocks of name-value pairs per row.
    for (int columns : { 4, 40 }) {
        LabReport report;
        report.title = QStringLiteral("实验一 KL定律的验证");
        report.recordHeader = QStringList { QStringLiteral("时间"), QStringLiteral("按钮") };
        for (int c = 0; c < columns; ++c)
            report.recordHeader << QStringLiteral("R%1上电流I%1=").arg(c + 1);
        for (int r = 0; r < 80; ++r) {
            QStringList row { QStringLiteral("10:00:%1").arg(r % 60, 2, 10, QLatin1Char('0')),
                QStringLiteral("电路(a) 计算结果") };
            for (int c = 0; c < columns; ++c)
                row << QStringLiteral("-0.%1").arg(QString::number(123456789012345LL + r * 1000 + c));
            report.recordRows.push_back(row);
        }
        QString const path = DataPath(QStringLiteral("long.pdf"));
        WriteReportPdf(path, report);
        auto const pages = PdfWords(path);
        ExpectEveryWordInsideItsPage(pages);
        for (std::size_t p = 0; p < pages.size(); ++p)
            EXPECT_TRUE(std::ranges::any_of(pages[p].words, [columns](PdfWord const& word) {
                return columns == 4 ? word.text == QStringLiteral("时间") : word.text.startsWith(QStringLiteral("10:00:"));
            })) << "page " << p + 1 << " of " << columns << " columns";
        EXPECT_GT(pages.size(), 1u) << columns << " columns";
        // Every number whole: as a word of its own, or after its name and a colon.
        auto const words = RunTool(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") })
                               .split(QRegularExpression(QStringLiteral("[\\s：]+")), Qt::SkipEmptyParts);
        QSet<QString> const whole(words.begin(), words.end());
        for (auto const& row : report.recordRows)
            for (qsizetype c = 2; c < row.size(); ++c)
                ASSERT_TRUE(whole.contains(row[c])) << row[c].toStdString() << " of " << columns << " columns";
    }
}

// Texts with no break point and texts longer than a page: a name, a field's
// text, a paragraph and a record row's field. Each breaks where its line
// ends and goes on on the next page where its page ends, every character in
// the PDF and every word inside its page.
TEST_F(ReportFileTest, LongTextsBreakAndGoOnOnTheNextPageLosingNoCharacter)
{
    if (!HaveTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler-utils are not installed (scripts/setup-machine installs them)";
    auto const repeated = [](QString const& piece, int length) {
        QString text;
        while (text.size() < length)
            text += piece;
        return text.left(length);
    };
    LabReport report;
    report.title = QStringLiteral("实验五 串联谐振电路");
    report.student = { repeated(QStringLiteral("Wolfeschlegelsteinhausenbergerdorff"), 120),
        repeated(QStringLiteral("2024000001"), 64), repeated(QStringLiteral("自动化一班"), 64) };
    // A field's text as a student can type it: no break point, many lines.
    QString const field = repeated(QStringLiteral("31415926535897932384626433832795"), 9000);
    report.inputs = { { QStringLiteral("电阻R="), field, QStringLiteral("欧") },
        { QStringLiteral("电容C="), QStringLiteral("1e-007"), QStringLiteral("法") } };
    // A paragraph taller than a page, words and ideographs mixed.
    QString const paragraph = repeated(QStringLiteral("谐振时回路电流最大 resonance current maximum；"), 5000);
    report.paragraphs = { paragraph };
    report.recordHeader = QStringList { QStringLiteral("时间"), QStringLiteral("按钮") };
    QStringList row { QStringLiteral("2026-03-05T10:00:00"), QStringLiteral("则有") };
    for (int c = 0; c < 40; ++c) {
        report.recordHeader << QStringLiteral("R%1=").arg(c + 1);
        row << (c == 7 ? repeated(QStringLiteral("2718281828459045"), 7000) : QStringLiteral("5"));
    }
    report.recordRows = { row };
    report.recordTotal = 1;

    QString const path = DataPath(QStringLiteral("long texts.pdf"));
    WriteReportPdf(path, report);
    ExpectEveryWordInsideItsPage(PdfWords(path));
    // In the order drawn, line breaks and page breaks taken out.
    QString const text = WithoutSpaces(RunTool(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), path, QStringLiteral("-") }));
    for (QString const& whole : { report.student.name, report.student.number, report.student.className, field,
             WithoutSpaces(paragraph), QStringLiteral("R8=：") + row[9] })
        EXPECT_TRUE(text.contains(whole)) << whole.left(40).toStdString() << "... (" << whole.size() << " characters)";
}

// 文件 → 学生信息: Enter keeps what the fields say, trimmed, in the profile;
// the dialog opens again with it; Esc keeps what was there.
TEST_F(ReportFileTest, StudentInfoDialogKeepsWhatTheStudentEnters)
{
    CWinApp app;
    app.SetRegistryKey(QStringLiteral("drel report test"));
    SaveStudentInfo({});
    {
        CStudentInfoDlg dialog;
        Open(dialog);
        TypeInto(dialog, student_info::IDC_NAME, QStringLiteral(" 李华 "));
        TypeInto(dialog, student_info::IDC_NUMBER, QStringLiteral("2024000001"));
        TypeInto(dialog, student_info::IDC_CLASS, QStringLiteral("自动化1班"));
        Field(dialog, student_info::IDC_CLASS)->setFocus();
        PressKey(Field(dialog, student_info::IDC_CLASS), Qt::Key_Return);
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_EQ(dialog.Result(), IDOK);
    }
    auto const kept = LoadStudentInfo();
    EXPECT_EQ(kept.name, QStringLiteral("李华"));
    EXPECT_EQ(kept.number, QStringLiteral("2024000001"));
    EXPECT_EQ(kept.className, QStringLiteral("自动化1班"));
    {
        CStudentInfoDlg dialog;
        Open(dialog);
        EXPECT_EQ(FieldText(dialog, student_info::IDC_NAME), QStringLiteral("李华"));
        TypeInto(dialog, student_info::IDC_NAME, QStringLiteral("别人"));
        PressKey(Field(dialog, student_info::IDC_NAME), Qt::Key_Escape);
        EXPECT_FALSE(dialog.IsOpen());
    }
    EXPECT_EQ(LoadStudentInfo().name, QStringLiteral("李华"));
    SaveStudentInfo({});
}

// Each field takes 64 characters, typed or pasted; a longer text in the
// profile (edited by hand) comes back cut to that, never half a character.
TEST_F(ReportFileTest, StudentInfoFieldsTakeAtMostSixtyFourCharacters)
{
    CWinApp app;
    app.SetRegistryKey(QStringLiteral("drel report test"));
    SaveStudentInfo({});
    {
        CStudentInfoDlg dialog;
        Open(dialog);
        TypeInto(dialog, student_info::IDC_NAME, QString(100, QLatin1Char('a')));
        EXPECT_EQ(FieldText(dialog, student_info::IDC_NAME), QString(64, QLatin1Char('a')));
        Field(dialog, student_info::IDC_NAME)->setFocus();
        PressKey(Field(dialog, student_info::IDC_NAME), Qt::Key_Return);
        EXPECT_FALSE(dialog.IsOpen());
    }
    EXPECT_EQ(LoadStudentInfo().name, QString(64, QLatin1Char('a')));

    SaveStudentInfo({ QString(63, QLatin1Char('b')) + QStringLiteral("𠀀𠀀"), QString(200, QLatin1Char('1')),
        QStringLiteral("自动化1班") });
    auto const loaded = LoadStudentInfo();
    EXPECT_EQ(loaded.name, QString(63, QLatin1Char('b')));
    EXPECT_EQ(loaded.number, QString(64, QLatin1Char('1')));
    EXPECT_EQ(loaded.className, QStringLiteral("自动化1班"));
    SaveStudentInfo({});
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
    EXPECT_TRUE(text.contains(QStringLiteral("电阻R5欧"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("16.67mA")) || text.contains(QStringLiteral("1.000A")));
    dialog.EndDialog(IDCANCEL);
}

}
