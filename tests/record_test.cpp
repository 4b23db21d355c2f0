// The measurement record: one row per press of a computing or plotting
// button, kept per experiment beyond the dialog and the program, in a CSV
// file a spreadsheet reads.

#include "report_test_support.h"

#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"
#include "report/csv.h"
#include "description/dialog_description.h"
#include "report/experiments.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

using RecordTest = ReportFixture;

TEST_F(RecordTest, EachPressAddsTheTimeTheCaptionAndEveryFieldAsShownAfterThePress)
{
    CMyDlg2 dialog;
    Open(dialog);
    TypeInto(dialog, resonance::IDC_R, QStringLiteral("10"));
    Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
    // Enter on the focused button counts as its press.
    dialog.GetDlgItem(resonance::IDC_SIMULATE)->Widget()->setFocus();
    PressKey(dialog.GetDlgItem(resonance::IDC_SIMULATE)->Widget(), Qt::Key_Return);
    // Neither Enter in a field nor Esc is a press.
    Field(dialog, resonance::IDC_R)->setFocus();
    PressKey(Field(dialog, resonance::IDC_R), Qt::Key_Return);

    auto const& record = RecordOf(*FindExperiment(resonance::IDD_RESONANCE));
    ASSERT_EQ(record.Rows().size(), 2u);
    EXPECT_EQ(record.Rows()[0].button, QStringLiteral("则有"));
    EXPECT_EQ(record.Rows()[1].button, QStringLiteral("仿真"));
    // Local date and time, ISO 8601: the record spans days.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                    .match(record.Rows()[0].time)
                    .hasMatch())
        << record.Rows()[0].time.toStdString();
    EXPECT_EQ(record.Rows()[0].Day(), QDate::currentDate());
    EXPECT_EQ(record.Columns().front(), QStringLiteral("电阻R（欧）"));
    auto const fields = DescribeDialog(dialog).fields;
    ASSERT_EQ(record.Columns().size(), qsizetype(fields.size()));
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(record.Rows()[1].texts[qsizetype(i)], fields[i].text) << fields[i].label.toStdString();
    // The first press already wrote omega0 for R = 10: what the field showed after it.
    EXPECT_EQ(record.Rows()[0].texts[0], QStringLiteral("10"));
    EXPECT_EQ(record.Rows()[0].texts[record.Columns().indexOf(QStringLiteral("品质因素Q"))], QStringLiteral("100"));

    PressKey(Field(dialog, resonance::IDC_R), Qt::Key_Escape);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(record.Rows().size(), 2u);
}

// Buttons of one caption are told apart by their group or table, the circuit
// chosen goes with the press, and a press whose reading pass stopped at a
// field that is no number says so: it computed nothing.
struct PressCase {
    char const* name;
    std::function<std::unique_ptr<CDialog>()> make;
    std::vector<int> clicks;   // radio buttons and buttons, in order
    std::vector<char const*> rows; // the record's buttons
};

void PrintTo(PressCase const& c, std::ostream* out) { *out << c.name; }

class RecordPressTest : public ReportFixture, public ::testing::WithParamInterface<PressCase> { };

TEST_P(RecordPressTest, RowsSayWhichButtonOfWhichPartWasPressed)
{
    auto dialog = GetParam().make();
    Open(*dialog);
    for (int id : GetParam().clicks)
        Click(*dialog, id);
    auto const& record = RecordOf(*FindExperiment(dialog->TemplateId()));
    QStringList buttons;
    for (auto const& row : record.Rows())
        buttons << row.button;
    QStringList expected;
    for (auto const* row : GetParam().rows)
        expected << QString::fromUtf8(row);
    EXPECT_EQ(buttons, expected);
    dialog->EndDialog(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Experiments, RecordPressTest,
    ::testing::Values(
        PressCase { "kirchhoff", [] { return std::make_unique<CMydlg1>(); },
            { kirchhoff::IDC_COMPUTE_A, kirchhoff::IDC_COMPUTE_B },
            // Circuit a opens with zero resistances, which join its sources in parallel: refused.
            { "电路(a) 计算结果（未计算：电阻R1为零时，电压源U1和U2直接并联成回路：理想电压源不能并联，这样的电路不存在。）",
                "电路(b) 计算结果" } },
        PressCase { "thevenin", [] { return std::make_unique<CMyDlg3>(); },
            { thevenin::IDC_COMPUTE, thevenin::IDC_MEASURE_NETWORK, thevenin::IDC_MEASURE_EQUIVALENT },
            { "则有", "测量表 1 测量", "测量表 2 测量" } },
        PressCase { "first_order", [] { return std::make_unique<CMyDlg4>(); },
            { first_order::IDC_GO_FULL_RESPONSE, first_order::IDC_ZERO_INPUT, first_order::IDC_GO_ZERO_INPUT_CAPACITOR,
                first_order::IDC_ZERO_STATE, first_order::IDC_GO_ZERO_STATE_VOLTAGE },
            { "全响应 电容电压 GO", "零输入响应 电容电流 GO（一阶电路零输入响应）",
                "零状态响应 电容电压 GO（一阶电路零状态响应）" } },
        PressCase { "impulse", [] { return std::make_unique<CMyDlg6>(); },
            // R and L open at 0, which no coil has: both presses are refused.
            { impulse::IDC_PLOT_CURRENT, impulse::IDC_PLOT_INDUCTOR_VOLTAGE },
            { "电流随时间变化曲线 仿真（未计算：电阻R和电感L必须大于零。）",
                "电感上电压随时间变化曲线 仿真（未计算：电阻R和电感L必须大于零。）" } }),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(RecordTest, APressWhoseReadingStoppedSaysAtWhichField)
{
    CMydlg1 dialog;
    Open(dialog);
    TypeInto(dialog, kirchhoff::IDC_R1A, QStringLiteral("10"));
    TypeInto(dialog, kirchhoff::IDC_R3A, QStringLiteral("30"));
    TypeInto(dialog, kirchhoff::IDC_R2A, QStringLiteral("abc"));
    {
        MessageLog messages; // "电路(a) R2：“abc”不是数值，……"
        Click(dialog, kirchhoff::IDC_COMPUTE_A);
        EXPECT_EQ(messages.requests.size(), 1u);
    }
    TypeInto(dialog, kirchhoff::IDC_R2A, QStringLiteral("20"));
    Click(dialog, kirchhoff::IDC_COMPUTE_A);
    auto const& rows = RecordOf(*FindExperiment(dialog.TemplateId())).Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].button, QStringLiteral("电路(a) 计算结果（“电路(a) R2（欧）”不是数字，未计算）"));
    EXPECT_EQ(rows[1].button, QStringLiteral("电路(a) 计算结果"));
    dialog.EndDialog(IDCANCEL);
}

TEST_F(RecordTest, RadioButtonsAddNothingButAGoPressDoes)
{
    CMyDlg5 dialog; // four circuits by radio button, each "GO" plots
    Open(dialog);
    Click(dialog, second_order::IDC_UNDERDAMPED);
    auto const& record = RecordOf(*FindExperiment(second_order::IDD_SECOND_ORDER));
    EXPECT_TRUE(record.Rows().empty());
    Click(dialog, second_order::IDC_GO_UNDERDAMPED);
    ASSERT_EQ(record.Rows().size(), 1u);
    // A column for every field, also those the chosen circuit hides, so the
    // columns stay the same whichever circuit is chosen.
    auto const fields = DescribeDialog(dialog).fields;
    ASSERT_EQ(record.Columns().size(), qsizetype(fields.size()));
    EXPECT_TRUE(record.Columns().contains(QStringLiteral("电导G（西）")));
    EXPECT_EQ(record.Rows()[0].texts[record.Columns().indexOf(QStringLiteral("响应类型"))], QStringLiteral("欠阻尼"));
    Click(dialog, second_order::IDC_GO_CRITICAL);
    ASSERT_EQ(record.Rows().size(), 2u);
    EXPECT_EQ(record.Rows()[1].texts[record.Columns().indexOf(QStringLiteral("电导G（西）"))], QStringLiteral("0.004"));
    dialog.EndDialog(IDCANCEL);
}

// A row holds the fields of the circuit its press used, each column named
// as a screen reader names the field, with its part of the dialog and unit;
// the fields of another circuit or table, and those the circuit hides, stay
// empty in that row.
struct UsedFieldsCase {
    char const* name;
    std::function<std::unique_ptr<CDialog>()> make;
    int button;
    std::vector<char const*> filled; // columns the row fills
    std::vector<char const*> empty;  // columns it leaves empty
};

void PrintTo(UsedFieldsCase const& c, std::ostream* out) { *out << c.name; }

class RecordUsedFieldsTest : public ReportFixture, public ::testing::WithParamInterface<UsedFieldsCase> { };

TEST_P(RecordUsedFieldsTest, ARowHoldsTheFieldsOfWhatThePressUsedUnderTheirSpokenNames)
{
    MessageLog messages;
    auto dialog = GetParam().make();
    Open(*dialog);
    Click(*dialog, GetParam().button);
    auto const& record = RecordOf(*FindExperiment(dialog->TemplateId()));
    ASSERT_EQ(record.Rows().size(), 1u);
    auto const row = record.Rows()[0]; // read from the file: a copy
    // The screen reader's name of each field is its column.
    auto const fields = DescribeDialog(*dialog).fields;
    ASSERT_EQ(record.Columns().size(), qsizetype(fields.size()));
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(record.Columns()[qsizetype(i)], dialog->GetDlgItem(fields[i].id)->Widget()->accessibleName());
    for (auto const* column : GetParam().filled) {
        auto const at = record.Columns().indexOf(QString::fromUtf8(column));
        ASSERT_GE(at, 0) << column << " in " << record.Columns().join(u'|').toStdString();
        EXPECT_FALSE(row.texts[at].isEmpty()) << column;
    }
    for (auto const* column : GetParam().empty) {
        auto const at = record.Columns().indexOf(QString::fromUtf8(column));
        ASSERT_GE(at, 0) << column << " in " << record.Columns().join(u'|').toStdString();
        EXPECT_TRUE(row.texts[at].isEmpty()) << column << " = " << row.texts[at].toStdString();
    }
    dialog->EndDialog(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Experiments, RecordUsedFieldsTest,
    ::testing::Values(
        UsedFieldsCase { "kirchhoff_b", [] { return std::make_unique<CMydlg1>(); }, kirchhoff::IDC_COMPUTE_B,
            { "电路(b) R1（欧）", "电路(b) U1（伏）", "电路(b) R1上电流I1（安）" },
            { "电路(a) R1（欧）", "电路(a) U1（伏）", "电路(a) R1上电流I1（安）" } },
        UsedFieldsCase { "thevenin_table_1", [] { return std::make_unique<CMyDlg3>(); }, thevenin::IDC_MEASURE_NETWORK,
            { "R1（欧）", "U1（伏）", "图(a) U(v)，RL=100Ω" }, { "图(b) U(v)，RL=100Ω", "图(b) P(W)，RL=∞" } },
        UsedFieldsCase { "second_order_parallel", [] { return std::make_unique<CMyDlg5>(); },
            second_order::IDC_GO_CRITICAL,
            { "电导G（西）", "电流iS（安）", "电感L（亨）", "临界电导Gc（西）", "s1（1/s）" },
            { "电阻R（欧）", "电压Us（伏）", "电压U0（伏）", "临界电阻Rc（欧）", "ωd（rad/s）" } },
        UsedFieldsCase { "second_order_underdamped", [] { return std::make_unique<CMyDlg5>(); },
            second_order::IDC_GO_UNDERDAMPED, { "电阻R（欧）", "电压Us（伏）", "ωd（rad/s）", "α（1/s）" },
            { "电导G（西）", "电流iS（安）", "s1（1/s）", "s2（1/s）" } }),
    [](auto const& info) { return std::string(info.param.name); });

// A press the dialog refused says why, in the words of its message.
TEST_F(RecordTest, ARefusedPressIsRecordedWithTheReasonItsMessageGave)
{
    MessageLog messages;
    CMyDlg5 dialog;
    Open(dialog);
    TypeInto(dialog, second_order::IDC_R, QStringLiteral("-5"));
    Click(dialog, second_order::IDC_GO_OVERDAMPED);
    ASSERT_EQ(messages.requests.size(), 1u);
    Click(dialog, second_order::IDC_GO_UNDERDAMPED);
    auto const& rows = RecordOf(*FindExperiment(dialog.TemplateId())).Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].button, QStringLiteral("GO（二阶电路过阻尼）（未计算：%1）").arg(messages.requests[0].text));
    // The next press was not refused.
    EXPECT_EQ(rows[1].button, QStringLiteral("GO（二阶电路欠阻尼）"));
    dialog.EndDialog(IDCANCEL);
}

TEST_F(RecordTest, SurvivesClosingTheDialogAReopeningAndARestart)
{
    auto const& experiment = *FindExperiment(thevenin::IDD_THEVENIN);
    {
        CMyDlg3 dialog;
        Open(dialog);
        TypeInto(dialog, thevenin::IDC_R1, QStringLiteral("100"));
        Click(dialog, thevenin::IDC_COMPUTE);
        Field(dialog, thevenin::IDC_R1)->setFocus();
        PressKey(Field(dialog, thevenin::IDC_R1), Qt::Key_Escape); // ends this dialog
        EXPECT_FALSE(dialog.IsOpen());
    }
    ASSERT_EQ(RecordOf(experiment).Rows().size(), 1u);
    {
        CMyDlg3 dialog; // opens with its defaults, the record goes on
        Open(dialog);
        EXPECT_EQ(FieldText(dialog, thevenin::IDC_R1), QStringLiteral("0"));
        Click(dialog, thevenin::IDC_MEASURE_NETWORK);
        dialog.EndDialog(IDCANCEL);
    }
    ASSERT_EQ(RecordOf(experiment).Rows().size(), 2u);
    QString const path = RecordOf(experiment).Path();
    EXPECT_TRUE(path.startsWith(m_data.path()));

    ForgetLoadedRecords(); // as a new start of the program
    auto const& restarted = RecordOf(experiment);
    ASSERT_EQ(restarted.Rows().size(), 2u);
    EXPECT_EQ(restarted.Rows()[0].button, QStringLiteral("则有"));
    EXPECT_EQ(restarted.Rows()[0].texts[restarted.Columns().indexOf(QStringLiteral("R1（欧）"))], QStringLiteral("100"));
    EXPECT_EQ(restarted.Rows()[1].button, QStringLiteral("测量表 1 测量"));
    // The file a spreadsheet opens: byte-order mark, header, one line per row.
    auto const lines = ParseCsv(ReadFile(path));
    ASSERT_TRUE(ReadFile(path).startsWith(kUtf8ByteOrderMark));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].mid(0, 3), (QStringList { QStringLiteral("时间"), QStringLiteral("按钮"), QStringLiteral("R1（欧）") }));
    // Both tables' cells are named by their table, row and column.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("图(a) U(v)，RL=100Ω")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("图(b) U(v)，RL=100Ω")));
    EXPECT_EQ(lines[0].size(), 2 + 57);
}

TEST_F(RecordTest, ClearingAsksThenStartsAfreshAndKeepsTheOldFileWhereItSaid)
{
    auto const& experiment = *FindExperiment(resonance::IDD_RESONANCE);
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
    Click(dialog, resonance::IDC_COMPUTE_IMAX);
    QString const path = RecordOf(experiment).Path();
    QByteArray const before = ReadFile(path);

    {
        MessageLog no(MessageResult::No);
        ClearRecord(experiment);
        ASSERT_EQ(no.requests.size(), 1u);
        EXPECT_EQ(no.requests[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(no.requests[0].defaultButton, MessageResult::No);
    }
    EXPECT_EQ(RecordOf(experiment).Rows().size(), 2u);
    EXPECT_EQ(ReadFile(path), before);

    MessageLog yes(MessageResult::Yes);
    ClearRecord(experiment);
    ASSERT_EQ(yes.requests.size(), 1u);
    EXPECT_TRUE(RecordOf(experiment).Rows().empty());
    EXPECT_FALSE(QFile::exists(path));
    auto const kept = QDir(QFileInfo(path).absolutePath())
                          .entryList({ QStringLiteral("实验五 串联谐振电路 测量记录 2*.csv") });
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(" \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.csv$")).match(kept.front()).hasMatch())
        << kept.front().toStdString();
    // The question said where the old record goes, and it went there whole.
    QString const keptPath = QFileInfo(path).absolutePath() + QLatin1Char('/') + kept.front();
    EXPECT_TRUE(yes.requests[0].text.contains(QDir::toNativeSeparators(keptPath))) << yes.requests[0].text.toStdString();
    EXPECT_EQ(ReadFile(keptPath), before);

    Click(dialog, resonance::IDC_COMPUTE_I);
    ForgetLoadedRecords();
    ASSERT_EQ(RecordOf(experiment).Rows().size(), 1u);
    EXPECT_EQ(RecordOf(experiment).Rows()[0].button, QStringLiteral("则电流值="));
    dialog.EndDialog(IDCANCEL);
}

TEST_F(RecordTest, CopyShortcutWorksFromANumberFieldAndPutsTheRowsTabSeparated)
{
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
    QApplication::clipboard()->clear();
    auto* field = Field(dialog, resonance::IDC_R);
    field->setFocus();
    PressKey(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    auto const lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("时间\t按钮\t电阻R（欧）\t")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\t则有\t5\t1e-007\t0.1\t10000\t200\t")));
    // The field's own text was left alone by the shortcut.
    EXPECT_EQ(field->text(), QStringLiteral("5"));
    dialog.EndDialog(IDCANCEL);
}

// RFC 4180 quoting, as the record's texts can hold anything a student types.
TEST(Csv, QuotesWhatNeedsItAndReadsItBack)
{
    QStringList const fields { QStringLiteral("plain"), QStringLiteral("a,b"), QStringLiteral("say \"hi\""),
        QStringLiteral("two\nlines"), QString(), QStringLiteral("电阻R=") };
    QByteArray const line = CsvLine(fields);
    EXPECT_EQ(line, QByteArray("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",,") + QStringLiteral("电阻R=").toUtf8() + "\r\n");
    auto const read = ParseCsv(QByteArray(kUtf8ByteOrderMark) + line + line);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0], fields);
    EXPECT_EQ(read[1], fields);
}

}

// A row's day and clock time are read from the time the record writes,
// yyyy-MM-ddTHH:mm:ss, and from nothing else: a hand-edited or cut time
// belongs to no day, and the report leaves its row out.
TEST(RecordRowTime, IsReadOnlyInTheFormTheRecordWrites)
{
    struct Case {
        char const* time;
        QDate day;
        char const* clock;
    };
    Case const cases[] = {
        { "2026-12-17T09:05:03", QDate(2026, 12, 17), "09:05:03" },
        { "2024-02-29T23:59:59", QDate(2024, 2, 29), "23:59:59" },
        { "2026-12-17 09:05:03", {}, "" },
        { "2026-02-30T10:00:00", {}, "" },
        { "2026-12-17T25:00:00", {}, "" },
        { "2026-12-17T09:05", {}, "" },
        { "2026-12-17T09:05:03.5", {}, "" },
        { "", {}, "" },
    };
    for (auto const& c : cases) {
        RecordRow row { QString::fromUtf8(c.time), QStringLiteral("则有"), {} };
        EXPECT_EQ(row.Day(), c.day) << c.time;
        EXPECT_EQ(row.ClockTime(), QString::fromUtf8(c.clock)) << c.time;
    }
}
