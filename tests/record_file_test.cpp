// The measurement record's file as the one truth: rows cut short by a crash,
// two drel windows on one file, clearing that fails or would drop rows, a
// lock that cannot be taken, a pipe where the file should be, a file saved
// again by an editor, rows waiting for the disk, the day a report shows, and
// cells a spreadsheet would take for formulas.

#include "report_test_support.h"

#include "experiments/resonance/resonance_dialog.h"
#include "platform/app.h"
#include "report/csv.h"
#include "description/dialog_description.h"
#include "report/experiments.h"
#include "report/files_and_clipboard.h"
#include "report/lab_report.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QStringList const kColumns { QStringLiteral("R="), QStringLiteral("L=") };

RecordRow Row(QString const& time, QString const& r, QString const& l = QStringLiteral("0.1"))
{
    return { time, QStringLiteral("则有"), { r, l } };
}

QString TodayAt(QString const& time) { return QDate::currentDate().toString(Qt::ISODate) + QLatin1Char('T') + time; }

QStringList RsOf(MeasurementRecord const& record)
{
    QStringList rs;
    for (auto const& row : record.Rows())
        rs << row.texts.value(0);
    return rs;
}

void WriteBytes(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void AppendBytes(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(bytes);
}

using RecordFileTest = ReportFixture;

// A record file as a crash can leave it: complete rows around one cut short.
struct DamagedFile {
    char const* name;
    QByteArray tail; // after the header and rows "1" and "2"
    QStringList kept;
    int damaged;
};

QByteArray const kHead = QByteArray(kUtf8ByteOrderMark) + "时间,按钮,R=,L=\r\n"
    + "2026-03-05T10:00:00,则有,1,0.1\r\n" + "2026-03-05T10:00:01,则有,2,0.1\r\n";

DamagedFile const kDamagedFiles[] = {
    { "CutInsideAPlainCell", "2026-03-05T10:00:02,则有,3,0.", { "1", "2" }, 1 },
    { "CutInsideAQuotedCell", "2026-03-05T10:00:02,则有,\"3,5", { "1", "2" }, 1 },
    { "CutBeforeTheLastCell", "2026-03-05T10:00:02,则有,3,", { "1", "2" }, 1 },
    { "CutBetweenCarriageReturnAndLineFeed", "2026-03-05T10:00:02,则有,3,0.1\r", { "1", "2" }, 1 },
    // A cut row with the next row written straight after it, as a writer
    // that does not end the cut line leaves it.
    { "NextRowGluedOn", "2026-03-05T10:00:02,则有,3,0.2026-03-05T10:00:03,则有,4,0.1\r\n"
                        "2026-03-05T10:00:04,则有,5,0.1\r\n",
        { "1", "2", "5" }, 1 },
    // The same inside quotes: read as CSV, the rest of the file would be one cell.
    { "OpenQuoteBeforeLaterRows", "2026-03-05T10:00:02,则有,\"3,5\r\n2026-03-05T10:00:04,则有,5,0.1\r\n",
        { "1", "2", "5" }, 1 },
    // A power cut can leave zeros where the last row's bytes should be.
    { "ZerosAfterAPowerCut", QByteArray("\0\0\0\0\r\n", 6) + "2026-03-05T10:00:04,则有,5,0.1\r\n", { "1", "2", "5" }, 1 },
    { "Intact", "2026-03-05T10:00:02,则有,3,0.1\r\n", { "1", "2", "3" }, 0 },
    // A spreadsheet that saves the record again quotes a cell of two lines
    // and keeps the file's line break inside it.
    { "CellOfTwoLinesFromASpreadsheet", "2026-03-05T10:00:02,则有,\"3\r\nkΩ\",0.1\r\n", { "1", "2", "3\r\nkΩ" }, 0 },
    // Cut inside such a cell and ended by the other line break, as the next
    // append ends a cut row: the rows after it still read.
    { "CellOfTwoLinesCutShort", "2026-03-05T10:00:02,则有,\"3\r\nk\n2026-03-05T10:00:04,则有,5,0.1\r\n", { "1", "2", "5" }, 2 },
    { "OpenQuoteBeforeAQuotedCell", "2026-03-05T10:00:02,则有,\"3,5\r\n2026-03-05T10:00:04,则有,\"4,5\",0.1\r\n"
                                    "2026-03-05T10:00:05,则有,5,0.1\r\n",
        { "1", "2", "4,5", "5" }, 1 },
};

class RecordReadsDamagedFiles : public testing::TestWithParam<DamagedFile> { };

TEST_P(RecordReadsDamagedFiles, KeepsEveryCompleteRowAndCountsTheDamagedOnes)
{
    auto const& file = GetParam();
    auto const contents = ParseRecord(kHead + file.tail);
    EXPECT_EQ(contents.columns, kColumns);
    QStringList rs;
    for (auto const& row : contents.rows)
        rs << row.texts.value(0);
    EXPECT_EQ(rs, file.kept);
    EXPECT_EQ(contents.damagedRows, file.damaged);
}

INSTANTIATE_TEST_SUITE_P(Cuts, RecordReadsDamagedFiles, testing::ValuesIn(kDamagedFiles),
    [](auto const& info) { return std::string(info.param.name); });

// A row cut short, then more rows appended by a later run: each complete
// row reads back, the cut one is left out, and the student is told once.
TEST_F(RecordFileTest, RowsAppendedAfterACutRowAllReadBackAndTheCutOneIsSaidOnce)
{
    auto const& experiment = *FindExperiment(resonance::IDD_RESONANCE);
    QString const path = RecordOf(experiment).Path();
    auto const columns = RecordOf(experiment).Columns(); // none yet
    ASSERT_TRUE(columns.isEmpty());

    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
    Click(dialog, resonance::IDC_COMPUTE_IMAX);
    // Killed while writing its third row, inside a quoted cell.
    AppendBytes(path, "2026-03-05T10:00:02,仿真,\"5");
    ForgetLoadedRecords(); // a new start
    {
        MessageLog messages;
        Click(dialog, resonance::IDC_COMPUTE_I);
        Click(dialog, resonance::IDC_SIMULATE);
        CopyRecord(experiment);
        ASSERT_EQ(messages.requests.size(), 1u);
        EXPECT_TRUE(messages.requests[0].text.contains(QStringLiteral("1 行不完整"))) << messages.requests[0].text.toStdString();
    }
    ForgetLoadedRecords(); // and another
    auto const& record = RecordOf(experiment);
    QStringList buttons;
    for (auto const& row : record.Rows())
        buttons << row.button;
    EXPECT_EQ(buttons, (QStringList { QStringLiteral("则有"), QStringLiteral("则电流最大值="), QStringLiteral("则电流值="),
                           QStringLiteral("仿真") }));
    EXPECT_EQ(record.DamagedRows(), 1);
    dialog.EndDialog(IDCANCEL);
}

// Two drel windows on one experiment are two record objects on one file.
TEST_F(RecordFileTest, TwoRecordsOnOneFileSeeEachOthersRowsAndClears)
{
    QString const path = DataPath(QStringLiteral("shared.csv"));
    MeasurementRecord first(path);
    MeasurementRecord second(path);
    first.Refresh();
    second.Refresh(); // both find no file: only one header may be written
    ASSERT_TRUE(first.Append(kColumns, Row(TodayAt("10:00:00"), "1")).ok);
    ASSERT_TRUE(second.Append(kColumns, Row(TodayAt("10:00:01"), "2")).ok);
    ASSERT_TRUE(first.Append(kColumns, Row(TodayAt("10:00:02"), "3")).ok);
    second.Refresh();
    first.Refresh();
    EXPECT_EQ(RsOf(first), (QStringList { "1", "2", "3" }));
    EXPECT_EQ(RsOf(second), (QStringList { "1", "2", "3" }));
    EXPECT_EQ(ParseRecord(ReadFile(path)).damagedRows, 0);
    EXPECT_EQ(ReadFile(path).count("时间,按钮"), 1);

    auto const cleared = first.Clear(first.ProposedKeptPath());
    ASSERT_TRUE(cleared.ok) << cleared.error.toStdString();
    second.Refresh();
    EXPECT_TRUE(second.Rows().empty()) << "the other window still shows the cleared rows";
    ASSERT_TRUE(second.Append(kColumns, Row(TodayAt("10:00:03"), "4")).ok);
    first.Refresh();
    EXPECT_EQ(RsOf(first), (QStringList { "4" }));
    MeasurementRecord kept(cleared.keptPath);
    kept.Refresh();
    EXPECT_EQ(RsOf(kept), (QStringList { "1", "2", "3" }));
}

TEST_F(RecordFileTest, AClearThatCannotRenameSaysWhyAndKeepsTheRecord)
{
    QString const path = DataPath(QStringLiteral("record.csv"));
    MeasurementRecord record(path);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:00"), "1")).ok);
    QByteArray const before = ReadFile(path);
    auto const outcome = record.Clear(DataPath(QStringLiteral("no such folder/kept.csv")));
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(RsOf(record), QStringList { "1" });
    EXPECT_EQ(ReadFile(path), before);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:01"), "2")).ok);
    MeasurementRecord restarted(path);
    restarted.Refresh();
    EXPECT_EQ(RsOf(restarted), (QStringList { "1", "2" }));
}

// A new layout of the dialog starts a new file; the old one is kept whole,
// so no file ever holds rows of two layouts.
TEST_F(RecordFileTest, NewColumnsKeepTheOldFileAsideAndNeverMixLayouts)
{
    QString const path = DataPath(QStringLiteral("record.csv"));
    MeasurementRecord record(path);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:00"), "1")).ok);
    QByteArray const old = ReadFile(path);
    QStringList const wider = kColumns + QStringList { QStringLiteral("C=") };
    auto const outcome = record.Append(wider, { TodayAt("10:00:01"), QStringLiteral("则有"), { "2", "0.1", "1e-007" } });
    ASSERT_TRUE(outcome.ok);
    ASSERT_FALSE(outcome.keptPath.isEmpty());
    EXPECT_EQ(ReadFile(outcome.keptPath), old);
    auto const now = ParseRecord(ReadFile(path));
    EXPECT_EQ(now.columns, wider);
    ASSERT_EQ(now.rows.size(), 1u);
    EXPECT_EQ(now.rows[0].texts.value(0), QStringLiteral("2"));
}

// A named pipe at the record's path would make open() wait for a writer for
// ever, with the program frozen.
TEST_F(RecordFileTest, APipeAtTheRecordsPathIsRefusedAtOnce)
{
    QString const path = DataPath(QStringLiteral("pipe.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    MeasurementRecord record(path);
    record.Refresh();
    EXPECT_FALSE(record.ReadError().isEmpty());
    auto const outcome = record.Append(kColumns, Row(TodayAt("10:00:00"), "1"));
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("不是普通文件"))) << outcome.error.toStdString();
    // Kept for this run all the same.
    EXPECT_EQ(RsOf(record), QStringList { "1" });
    EXPECT_LT(timer.elapsed(), 2000);
}

// A row is the system's once the press returns, and on the disk when the
// program quits, even right after the press: the file's rows, and the
// folder's entry of the file just made.
TEST_F(RecordFileTest, RowsWaitingForTheDiskAreSyncedWhenTheProgramQuits)
{
    CWinApp app;
    SyncPendingFiles(); // what earlier tests left waiting, with no event loop to run it
    QString const path = DataPath(QStringLiteral("record.csv"));
    MeasurementRecord record(path);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:00"), "1")).ok);
    EXPECT_TRUE(AwaitsSync(path));
    EXPECT_TRUE(AwaitsSync(m_data.path()));
    EXPECT_EQ(FilesAwaitingSync(), 2);
    app.ExitInstance();
    EXPECT_EQ(FilesAwaitingSync(), 0);
}

// The sync waits on the file written, not on its name: after a clear (in
// this window or another) or a change of columns, the new file at the path
// is synced as well as the one renamed, and so is the folder that holds both.
TEST_F(RecordFileTest, EachFileWrittenIsSyncedWhateverTakesItsPathMeanwhile)
{
    CWinApp app;
    SyncPendingFiles();
    QString const path = DataPath(QStringLiteral("record.csv"));
    MeasurementRecord record(path);
    MeasurementRecord other(path); // another drel on the same record
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:00"), "1")).ok);
    SyncPendingFiles();

    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:01"), "2")).ok);
    auto const cleared = record.Clear(record.ProposedKeptPath());
    ASSERT_TRUE(cleared.ok) << cleared.error.toStdString();
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:02"), "3")).ok);
    EXPECT_TRUE(AwaitsSync(cleared.keptPath));
    EXPECT_TRUE(AwaitsSync(path));
    EXPECT_TRUE(AwaitsSync(m_data.path()));
    EXPECT_EQ(FilesAwaitingSync(), 3);
    SyncPendingFiles();

    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:03"), "4")).ok);
    auto const clearedThere = other.Clear(other.ProposedKeptPath());
    ASSERT_TRUE(clearedThere.ok) << clearedThere.error.toStdString();
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:04"), "5")).ok);
    EXPECT_TRUE(AwaitsSync(clearedThere.keptPath));
    EXPECT_TRUE(AwaitsSync(path));
    EXPECT_EQ(FilesAwaitingSync(), 3);
    SyncPendingFiles();

    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:05"), "6")).ok);
    auto const changed
        = record.Append(kColumns + QStringList { QStringLiteral("C=") }, { TodayAt("10:00:06"), "则有", { "7", "0.1", "1e-007" } });
    ASSERT_TRUE(changed.ok);
    EXPECT_TRUE(AwaitsSync(changed.keptPath));
    EXPECT_TRUE(AwaitsSync(path));
    EXPECT_EQ(FilesAwaitingSync(), 3);
    app.ExitInstance();
    EXPECT_EQ(FilesAwaitingSync(), 0);
}

// A text editor or spreadsheet may save the record again with bare line
// feeds and no byte-order mark: every row reads, the next press is appended
// with the file's own line breaks, and a row cut short in it still shows as
// damaged.
TEST_F(RecordFileTest, ARecordSavedAgainWithBareLineFeedsReadsWholeAndTakesTheNextRows)
{
    QString const path = DataPath(QStringLiteral("record.csv"));
    WriteBytes(path, "时间,按钮,R=,L=\n2026-03-05T10:00:00,则有,1,0.1\n2026-03-05T10:00:01,则有,2,0.1\n");
    MeasurementRecord record(path);
    record.Refresh();
    EXPECT_EQ(record.Columns(), kColumns);
    EXPECT_EQ(RsOf(record), (QStringList { "1", "2" }));
    EXPECT_EQ(record.DamagedRows(), 0);

    auto const appended = record.Append(kColumns, Row(TodayAt("10:00:02"), "3"));
    ASSERT_TRUE(appended.ok) << appended.error.toStdString();
    EXPECT_TRUE(appended.keptPath.isEmpty()) << "set aside as if the columns had changed";
    EXPECT_FALSE(ReadFile(path).contains("\r\n"));
    AppendBytes(path, "2026-03-05T10:00:03,则有,4,0."); // killed while writing
    MeasurementRecord restarted(path);
    ASSERT_TRUE(restarted.Append(kColumns, Row(TodayAt("10:00:04"), "5")).ok);
    EXPECT_EQ(RsOf(restarted), (QStringList { "1", "2", "3", "5" }));
    auto const contents = ParseRecord(ReadFile(path));
    EXPECT_EQ(contents.rows.size(), 4u);
    EXPECT_EQ(contents.damagedRows, 1);
}

// Whole record files as other programs write them, and as crashes and
// joins leave them: the rows each must read, and its damaged lines.
struct WholeFile {
    char const* name;
    QByteArray bytes;
    QStringList kept; // the first text of each row read
    int damaged;
};

QByteArray const kMark(kUtf8ByteOrderMark);
QByteArray const kCrlfHeader = kMark + "时间,按钮,R=,L=\r\n";

WholeFile const kWholeFiles[] = {
    // A spreadsheet or Python's csv module: CRLF rows, a cell of two lines
    // (Alt+Enter) holding a bare line feed.
    { "CrlfRowsWithALineFeedInAQuotedCell",
        kCrlfHeader + "2026-03-05T10:00:00,则有,\"1\nkΩ\",0.1\r\n2026-03-05T10:00:01,则有,2,0.1\r\n",
        { "1\nkΩ", "2" }, 0 },
    { "LineFeedRowsWithACrlfInAQuotedCell",
        "时间,按钮,R=,L=\n2026-03-05T10:00:00,则有,\"1\nkΩ\",0.1\n2026-03-05T10:00:01,则有,\"2\r\nkΩ\",0.1\n"
        "2026-03-05T10:00:02,则有,3,0.1\n",
        { "1\nkΩ", "2\r\nkΩ", "3" }, 0 },
    { "LineFeedsOnly", "时间,按钮,R=,L=\n2026-03-05T10:00:00,则有,1,0.1\n2026-03-05T10:00:01,则有,2,0.1\n", { "1", "2" }, 0 },
    // Two records joined: the second's mark and header are no row.
    { "AMarkInTheMiddle",
        kCrlfHeader + "2026-03-05T10:00:00,则有,1,0.1\r\n" + kCrlfHeader + "2026-03-05T10:00:01,则有,2,0.1\r\n",
        { "1", "2" }, 0 },
    { "ARowEndedByTheOtherLineBreak",
        kCrlfHeader + "2026-03-05T10:00:00,则有,1,0.1\n2026-03-05T10:00:01,则有,2,0.1\r\n", { "2" }, 1 },
    { "CutRowsInsideAndOutsideQuotes",
        kCrlfHeader + "2026-03-05T10:00:00,则有,\"1,\n2026-03-05T10:00:01,则有,2,0.1\r\n2026-03-05T10:00:02,则有,3,",
        { "2" }, 2 },
    // A quote inside a plain cell opens a quoted part (as spreadsheets read
    // it), here running to the next row's quote: one damaged line each.
    { "StrayQuotes",
        kCrlfHeader + "2026-03-05T10:00:00,则\"有,1,0.1\r\n2026-03-05T10:00:01,则有,2\",0.1\r\n2026-03-05T10:00:02,则有,3,0.1\r\n",
        { "3" }, 2 },
    { "BlankLinesAreNoRows", kCrlfHeader + "\r\n2026-03-05T10:00:00,则有,1,0.1\r\n\n", { "1" }, 0 },
};

class RecordReadsWholeFiles : public testing::TestWithParam<WholeFile> { };

TEST_P(RecordReadsWholeFiles, ReadsItsRowsAndCountsItsDamagedLines)
{
    auto const& file = GetParam();
    auto const contents = ParseRecord(file.bytes);
    EXPECT_EQ(contents.columns, kColumns);
    QStringList rs;
    for (auto const& row : contents.rows)
        rs << row.texts.value(0);
    EXPECT_EQ(rs, file.kept);
    EXPECT_EQ(contents.damagedRows, file.damaged);
}

INSTANTIATE_TEST_SUITE_P(Files, RecordReadsWholeFiles, testing::ValuesIn(kWholeFiles),
    [](auto const& info) { return std::string(info.param.name); });

// A report's rows of a day come from the end of the file; where the day's
// rows are not among the latest (a clock set back, rows of a later date
// after them), they are found all the same, and the counts hold.
TEST_F(RecordFileTest, TheRowsOfADayAreFoundWhereverTheyLie)
{
    QString const path = DataPath(QStringLiteral("record.csv"));
    QByteArray bytes = kCrlfHeader;
    QString const today = QDate::currentDate().toString(Qt::ISODate);
    QString const later = QDate::currentDate().addDays(3).toString(Qt::ISODate);
    for (int n = 0; n < 3; ++n)
        bytes += QStringLiteral("%1T10:00:0%2,则有,%2,0.1\r\n").arg(today).arg(n).toUtf8();
    for (int n = 0; n < 150; ++n)
        bytes += QStringLiteral("%1T11:%2:00,则有,x,0.1\r\n").arg(later).arg(n % 60, 2, 10, QLatin1Char('0')).toUtf8();
    WriteBytes(path, bytes);
    MeasurementRecord record(path);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("12:00:00"), "3")).ok);

    auto const excerpt = RowsOfDay(record, QDate::currentDate(), 2);
    EXPECT_EQ(excerpt.total, 4u);
    QStringList rs;
    for (auto const& line : excerpt.lines)
        rs << line.value(2);
    EXPECT_EQ(rs, (QStringList { "2", "3" }));
    EXPECT_TRUE(excerpt.span.contains(QStringLiteral("10:00:00 至 12:00:00 的 4 行"))) << excerpt.span.toStdString();
    EXPECT_TRUE(excerpt.span.contains(QStringLiteral("其他日期的 150 行"))) << excerpt.span.toStdString();
}

// A file saved again in place (the same inode, no shorter) is read whole
// again, not from where the last read ended.
TEST_F(RecordFileTest, AFileSavedAgainInPlaceIsReadWhole)
{
    QString const path = DataPath(QStringLiteral("record.csv"));
    MeasurementRecord record(path);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:00"), "1")).ok);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:01"), "2")).ok);
    ASSERT_EQ(RsOf(record), (QStringList { "1", "2" }));
    WriteBytes(path, "时间,按钮,R=,L=\n2026-03-05T10:00:00,则有,7,0.1\n2026-03-05T10:00:01,则有,8,0.1\n"
                     "2026-03-05T10:00:02,则有,9,0.1\n2026-03-05T10:00:03,则有,10,0.1\n");
    EXPECT_EQ(RsOf(record), (QStringList { "7", "8", "9", "10" }));
    EXPECT_EQ(record.RowCount(), 4u);
    EXPECT_EQ(record.DamagedRows(), 0);
}

// A press appends its row's bytes and nothing else: the bytes before stay
// as they were, and none of them is read again. Here an earlier row is
// spoiled in place behind the record's back (size and time kept): a record
// that read the file again would count it as damaged.
TEST_F(RecordFileTest, AnAppendWritesOnlyItsOwnBytesAndReadsNoneBefore)
{
    QString const path = DataPath(QStringLiteral("record.csv"));
    MeasurementRecord record(path);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:00"), "1")).ok);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:01"), "2")).ok);
    ASSERT_EQ(record.RowCount(), 2u);
    QByteArray before = ReadFile(path);
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    qsizetype const firstRow = before.indexOf("2026"); // the time of row "1"
    ASSERT_GT(firstRow, 0);
    before[firstRow] = '\0';
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(firstRow));
        file.write("\0", 1);
    }
    timespec const times[2] = { status.st_atim, status.st_mtim };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

    RecordRow const third = Row(TodayAt("10:00:02"), "3");
    ASSERT_TRUE(record.Append(kColumns, third).ok);
    EXPECT_EQ(ReadFile(path), before + CsvLine(third.Line()));
    EXPECT_EQ(record.RowCount(), 3u);
    EXPECT_EQ(record.DamagedRows(), 0);
    // A record that reads the file anew finds the spoiled row.
    MeasurementRecord fresh(path);
    EXPECT_EQ(fresh.DamagedRows(), 1);
    EXPECT_EQ(RsOf(fresh), (QStringList { "2", "3" }));
}

// Rows a press could not write (something else at the record's path) are
// never dropped by a clear: it refuses, saying why, while they cannot be
// written, and writes them into the file it keeps once they can.
TEST_F(RecordFileTest, AClearNeverDropsRowsNotWrittenYet)
{
    auto const& experiment = *FindExperiment(resonance::IDD_RESONANCE);
    QString const path = RecordOf(experiment).Path();
    ASSERT_TRUE(QDir().mkpath(path));
    CMyDlg2 dialog;
    Open(dialog);
    {
        MessageLog yes(MessageResult::Yes);
        Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
        Click(dialog, resonance::IDC_COMPUTE_IMAX);
        ClearRecord(experiment);
        ASSERT_FALSE(yes.requests.empty());
        QString const said = yes.requests.back().text;
        EXPECT_TRUE(said.contains(QStringLiteral("2 行记录还没能写入"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("记录保持原样"))) << said.toStdString();
    }
    EXPECT_EQ(RecordOf(experiment).Rows().size(), 2u);
    EXPECT_TRUE(QFileInfo(path).isDir());

    ASSERT_TRUE(QDir().rmdir(path));
    {
        MessageLog yes(MessageResult::Yes);
        ClearRecord(experiment);
        ASSERT_EQ(yes.requests.size(), 1u) << yes.requests.back().text.toStdString(); // the question alone
    }
    EXPECT_TRUE(RecordOf(experiment).Rows().empty());
    auto const kept = QDir(QFileInfo(path).absolutePath())
                          .entryList({ QStringLiteral("实验五 串联谐振电路 测量记录 2*.csv") });
    ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
    auto const contents = ParseRecord(ReadFile(QFileInfo(path).absolutePath() + QLatin1Char('/') + kept.front()));
    ASSERT_EQ(contents.rows.size(), 2u);
    EXPECT_EQ(contents.rows[0].button, QStringLiteral("则有"));
    EXPECT_EQ(contents.rows[1].button, QStringLiteral("则电流最大值="));
    dialog.EndDialog(IDCANCEL);
}

// A lock that cannot be taken says why: a file where the folder should be,
// or another drel holding it. A missing folder is made first, as appending
// makes it; rows that cannot be written stay for this run.
TEST_F(RecordFileTest, ALockThatCannotBeTakenSaysWhy)
{
    WriteBytes(DataPath(QStringLiteral("not a folder")), "");
    MeasurementRecord blocked(DataPath(QStringLiteral("not a folder/record.csv")));
    QString const notAFolder = QString::fromLocal8Bit(::strerror(ENOTDIR));
    auto const appended = blocked.Append(kColumns, Row(TodayAt("10:00:00"), "1"));
    EXPECT_FALSE(appended.ok);
    EXPECT_TRUE(appended.error.contains(notAFolder)) << appended.error.toStdString();
    EXPECT_EQ(RsOf(blocked), QStringList { "1" });
    auto const cleared = blocked.Clear(DataPath(QStringLiteral("kept.csv")));
    EXPECT_FALSE(cleared.ok);
    EXPECT_TRUE(cleared.error.contains(notAFolder)) << cleared.error.toStdString();
    EXPECT_EQ(RsOf(blocked), QStringList { "1" });

    MeasurementRecord elsewhere(DataPath(QStringLiteral("new folder/record.csv")));
    auto const clearedThere = elsewhere.Clear(elsewhere.ProposedKeptPath());
    EXPECT_TRUE(clearedThere.ok) << clearedThere.error.toStdString();

    QString const path = DataPath(QStringLiteral("record.csv"));
    QLockFile held(path + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock(0));
    MeasurementRecord record(path);
    auto const waited = record.Append(kColumns, Row(TodayAt("10:00:00"), "1"));
    EXPECT_FALSE(waited.ok);
    EXPECT_TRUE(waited.error.contains(QStringLiteral("另一个 drel")) && waited.error.contains(QString::number(QCoreApplication::applicationPid())))
        << waited.error.toStdString();
    EXPECT_EQ(RsOf(record), QStringList { "1" });
}

// "不完整" is said once per file: a file made after a clear has its own
// damaged rows, said when they come.
TEST_F(RecordFileTest, DamagedRowsOfTheFileAfterAClearAreSaidAfresh)
{
    auto const& experiment = *FindExperiment(resonance::IDD_RESONANCE);
    QString const path = RecordOf(experiment).Path();
    CMyDlg2 dialog;
    Open(dialog);
    auto const damagedSaid = [](MessageLog const& log) {
        return std::ranges::count_if(
            log.requests, [](MessageRequest const& request) { return request.text.contains(QStringLiteral("1 行不完整")); });
    };
    {
        MessageLog yes(MessageResult::Yes);
        Click(dialog, resonance::IDC_COMPUTE_RESONANCE);
        AppendBytes(path, "2026-03-05T10:00:02,仿真,\"5");
        Click(dialog, resonance::IDC_COMPUTE_IMAX);
        CopyRecord(experiment);
        EXPECT_EQ(damagedSaid(yes), 1);
        ClearRecord(experiment);
    }
    MessageLog log;
    Click(dialog, resonance::IDC_COMPUTE_I);
    AppendBytes(path, "2026-03-05T10:00:03,仿真,\"5");
    Click(dialog, resonance::IDC_SIMULATE);
    CopyRecord(experiment);
    EXPECT_EQ(damagedSaid(log), 1);
    dialog.EndDialog(IDCANCEL);
}

// Reading takes the lock: a row another drel is writing at that moment is
// read whole once written, not counted as damaged.
TEST_F(RecordFileTest, ARowAnotherDrelIsWritingIsReadWholeNotAsDamaged)
{
    QString const path = DataPath(QStringLiteral("record.csv"));
    MeasurementRecord record(path);
    ASSERT_TRUE(record.Append(kColumns, Row(TodayAt("10:00:00"), "1")).ok);
    QLockFile writing(path + QStringLiteral(".lock"));
    ASSERT_TRUE(writing.tryLock(0));
    AppendBytes(path, "2026-03-05T10:00:01,则有,2,0");
    std::thread writer([&path, &writing] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(".1\r\n");
        file.close();
        writing.unlock();
    });
    record.Refresh();
    writer.join();
    EXPECT_EQ(RsOf(record), (QStringList { "1", "2" }));
    EXPECT_EQ(record.DamagedRows(), 0);
}

TEST_F(RecordFileTest, TheReportShowsTodaysRowsAndSaysWhatElseTheRecordHolds)
{
    auto const& experiment = *FindExperiment(resonance::IDD_RESONANCE);
    QString const path = RecordOf(experiment).Path();
    CMyDlg2 dialog;
    Open(dialog);
    Click(dialog, resonance::IDC_COMPUTE_RESONANCE); // writes the header for this dialog
    auto const columns = RecordOf(experiment).Columns();
    QString const yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate) + QStringLiteral("T23:59:00");
    QStringList line { yesterday, QStringLiteral("仿真") };
    for (qsizetype i = 0; i < columns.size(); ++i)
        line << QStringLiteral("7");
    QByteArray const bytes = ReadFile(path);
    // Yesterday's row before today's, as a record that spans days holds them.
    auto const split = bytes.indexOf('\n') + 1;
    WriteBytes(path, bytes.left(split) + CsvLine(line) + bytes.mid(split));
    Click(dialog, resonance::IDC_COMPUTE_IMAX);

    auto const report = CollectReport(dialog, experiment);
    ASSERT_EQ(report.recordRows.size(), 2u);
    EXPECT_EQ(report.recordRows[0].value(1), QStringLiteral("则有"));
    EXPECT_EQ(report.recordRows[1].value(1), QStringLiteral("则电流最大值="));
    EXPECT_TRUE(report.recordSpan.contains(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_TRUE(report.recordSpan.contains(QStringLiteral("2 行"))) << report.recordSpan.toStdString();
    EXPECT_TRUE(report.recordSpan.contains(QStringLiteral("其他日期的 1 行"))) << report.recordSpan.toStdString();

    // The export offers the whole record.
    QString const exported = DataPath(QStringLiteral("whole.csv"));
    {
        FileAnswer answer(exported);
        ExportRecord(experiment);
    }
    EXPECT_EQ(ParseRecord(ReadFile(exported)).rows.size(), 3u);
    dialog.EndDialog(IDCANCEL);
}

struct SpreadsheetCase {
    char const* text;
    char const* written;
};

// What a student can type into a field and a spreadsheet would run.
SpreadsheetCase const kSpreadsheetCases[] = {
    { "=1+1", "'=1+1" },
    { "+A1", "'+A1" },
    { "-A1*2", "'-A1*2" },
    { "@SUM(A1)", "'@SUM(A1)" },
    { "-1.#INF", "'-1.#INF" },
    { "-5", "-5" },
    { "+5", "+5" },
    { "-1e-007", "-1e-007" },
    { "1e-007", "1e-007" },
    { "-.5", "-.5" },
    { "'=x", "''=x" }, // typed with its own apostrophe: reads back as typed
    { "'x", "'x" },
    { "5 Ohm", "5 Ohm" },
    { "", "" },
    // Some spreadsheets skip a tab or carriage return before a formula.
    { "\t=1+1", "'\t=1+1" },
    { "\r@SUM(A1)", "'\r@SUM(A1)" },
    { "\t5", "'\t5" },
};

class SpreadsheetCells : public testing::TestWithParam<SpreadsheetCase> { };

TEST_P(SpreadsheetCells, FormulasGetAnApostropheAndReadBackAsTyped)
{
    auto const& cell = GetParam();
    QString const text = QString::fromUtf8(cell.text);
    EXPECT_EQ(SpreadsheetCell(text), QString::fromUtf8(cell.written));
    EXPECT_EQ(SpreadsheetText(SpreadsheetCell(text)), text);
    // In the record's file, its exports and the clipboard alike.
    EXPECT_EQ(ParseCsv(CsvLine({ text })).value(0).value(0), QString::fromUtf8(cell.written));
    // On the clipboard a tab inside a cell would start the next one.
    EXPECT_EQ(TabSeparatedLine({ text }), QString::fromUtf8(cell.written).replace(QLatin1Char('\t'), QLatin1Char(' ')) + QLatin1Char('\n'));
    auto const record = ParseRecord(CsvTable({ "时间", "按钮", "R=" }, { { "2026-03-05T10:00:00", "则有", text } }));
    ASSERT_EQ(record.rows.size(), 1u);
    EXPECT_EQ(record.rows[0].texts.value(0), text);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpreadsheetCells, testing::ValuesIn(kSpreadsheetCases));

// The record's columns are named from the template and its labels, as screen
// readers are first told, whatever a widget's accessible name says later: a
// new accessible name must not start a new record file.
TEST_F(RecordFileTest, ColumnsComeFromTheTemplateNotFromAccessibleNames)
{
    CMyDlg2 dialog;
    Open(dialog);
    auto const before = RecordColumns(DescribeDialog(dialog).fields);
    ASSERT_EQ(before.value(0), QStringLiteral("电阻R（欧）"));
    for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls)
        if (control.kind == ControlKind::Edit)
            dialog.GetDlgItem(control.id)->Widget()->setAccessibleName(QStringLiteral("renamed"));
    EXPECT_EQ(RecordColumns(DescribeDialog(dialog).fields), before);
    dialog.EndDialog(IDCANCEL);
}

}
