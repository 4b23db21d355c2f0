#include "report/measurement_record.h"

#include "description/dialog_description.h"
#include "platform/interface_text.h"
#include "report/csv.h"
#include "report/experiments.h"
#include "report/files_and_clipboard.h"
#include "report/record_wording.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>

#include <algorithm>
#include <map>
#include <memory>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The record's own columns, kept in the source texts; a report shows them
// translated.
QString const kTimeColumn = QStringLiteral(QT_TRANSLATE_NOOP("LabReport", "时间"));
QString const kButtonColumn = QStringLiteral(QT_TRANSLATE_NOOP("LabReport", "按钮"));
QString const kTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss");

// Another drel appends a row in well under a millisecond; waiting longer
// than this means it hangs, and the row is kept in memory instead.
constexpr int kLockWaitMs = 3000;

std::map<int, std::unique_ptr<MeasurementRecord>>& LoadedRecords()
{
    static std::map<int, std::unique_ptr<MeasurementRecord>> records;
    return records;
}

// Whether every line break of a row, the one that ends it and any inside a
// quoted cell, is the file's: CRLF, or a line feed alone.
bool BreaksAre(QStringView row, bool crlf)
{
    for (qsizetype i = row.indexOf(u'\n'); i >= 0; i = row.indexOf(u'\n', i + 1))
        if ((i > 0 && row[i - 1] == u'\r') != crlf)
            return false;
    return true;
}

// Line breaks would split the row's line in two.
QString OneLine(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString Reason(int error) { return QString::fromLocal8Bit(::strerror(error)); }

// What the record says to the student, in the interface's language.
QString Text(char const* source) { return QCoreApplication::translate("MeasurementRecord", source); }

bool WriteAll(int fd, QByteArray const& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        auto const written = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The file from its first byte up to and with its first line break, or all
// of it when it has none (a header cut short).
QByteArray FirstLine(int fd)
{
    QByteArray line;
    char buffer[4096];
    for (off_t at = 0; line.size() < (1 << 20);) {
        auto const got = ::pread(fd, buffer, sizeof buffer, at);
        if (got <= 0)
            break;
        QByteArray const chunk(buffer, got);
        if (auto const end = chunk.indexOf('\n'); end >= 0)
            return line + chunk.left(end + 1);
        line += chunk;
        at += got;
    }
    return line;
}

QByteArray ReadAll(int fd)
{
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        auto const got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

// Why no folder can be made at folder: what the system says when a file is
// made in the nearest folder above it that exists.
QString WhyNoFolder(QString const& folder)
{
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot())
        existing = QFileInfo(existing.absolutePath());
    QString const reason = WhyNoFileIn(existing.absoluteFilePath());
    return reason.isEmpty() ? Text(QT_TRANSLATE_NOOP("MeasurementRecord", "原因不明")) : reason;
}


}

// The time is written as yyyy-MM-ddTHH:mm:ss. Qt's ISO readers of a date and
// of a clock time take a small part of what a general format parse costs,
// and a report reads the day of every row of its record.
QDate RecordRow::Day() const
{
    if (time.size() != 19 || time[10] != u'T' || !QTime::fromString(time.mid(11), Qt::ISODate).isValid())
        return {};
    return QDate::fromString(time.left(10), Qt::ISODate);
}

QString RecordRow::ClockTime() const { return Day().isValid() ? time.mid(11) : QString(); }

QString RecordTimeNow() { return QDateTime::currentDateTime().toString(kTimeFormat); }

RecordContents ParseRecord(QByteArray const& bytes)
{
    QString const text = QString::fromUtf8(bytes.startsWith(kUtf8ByteOrderMark) ? bytes.mid(3) : bytes);
    RecordContents contents;
    bool header = true;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype const start = at;
        qsizetype const lineBreak = text.indexOf(u'\n', start);
        qsizetype const lineEnd = lineBreak >= 0 ? lineBreak + 1 : text.size();
        // The header's line break is the file's: CRLF as this program writes
        // it, or a bare line feed as an editor may save it again.
        bool const crlf = header ? lineBreak > start && text[lineBreak - 1] == u'\r' : contents.crlf;
        auto row = ReadCsvRow(text, at);
        QStringView const span = QStringView(text).mid(start, at - start);
        // A row without its line break was cut short; one ended by the other
        // line break was cut short and ended by the next append. A power cut
        // can leave zeros where the last bytes should be. A quoted cell may
        // hold the file's own line break, as a spreadsheet writes a cell of
        // two lines.
        bool const whole = !row.quoteOpen && span.endsWith(u'\n') && BreaksAre(span, crlf) && !span.contains(QChar(u'\0'));
        bool const fits = whole && (header ? row.cells.size() >= 2 : row.cells.size() == 2 + contents.columns.size());
        // A damaged row is one line: a quote left open by a cut must not
        // take the rows after it into one cell.
        if (!fits)
            at = std::min(at, lineEnd);
        for (auto& cell : row.cells)
            cell = SpreadsheetText(cell);
        if (header) {
            header = false;
            if (!fits)
                return contents;
            contents.crlf = crlf;
            contents.columns = row.cells.mid(2);
            continue;
        }
        if (span == u"\n" || span == u"\r\n")
            continue;
        if (!fits) {
            ++contents.damagedRows;
            continue;
        }
        contents.rows.push_back({ row.cells[0], row.cells[1], row.cells.mid(2) });
    }
    return contents;
}

bool MeasurementRecord::Identity::operator==(Identity const& other) const
{
    return inode == other.inode && size == other.size && modified.tv_sec == other.modified.tv_sec
        && modified.tv_nsec == other.modified.tv_nsec;
}

MeasurementRecord::MeasurementRecord(QString path)
    : m_path(std::move(path))
{
}

std::optional<MeasurementRecord::Identity> MeasurementRecord::FileIdentity() const
{
    struct stat status { };
    if (::stat(QFile::encodeName(m_path).constData(), &status) != 0)
        return std::nullopt;
    return Identity { status.st_ino, status.st_size, status.st_mtim };
}

void MeasurementRecord::Refresh()
{
    if (m_everRead && FileIdentity() == m_read)
        return;
    Reload();
}

void MeasurementRecord::Reload()
{
    // Under the lock, so that a row another drel is writing at this moment
    // is read whole, not as a damaged line. Where no lock can be taken (a
    // folder nobody may write in) the file is read all the same.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(kLockWaitMs);
    ReadFile();
}

void MeasurementRecord::ReadFile()
{
    auto const before = m_read;
    m_everRead = true;
    m_read.reset();
    m_readError.clear();
    RecordContents contents;
    QString error;
    int const fd = OpenRegularFile(m_path, FileAccess::Read, error);
    if (fd >= 0) {
        struct stat status { };
        ::fstat(fd, &status);
        m_read = Identity { status.st_ino, status.st_size, status.st_mtim };
        contents = ParseRecord(ReadAll(fd));
        ::close(fd);
    } else if (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink()) {
        m_readError = error;
        m_read = FileIdentity();
    }
    // Another file at the path (a clear, here or in another drel): its
    // damaged lines are news.
    if (!before || !m_read || before->inode != m_read->inode)
        m_damagedSaid = 0;
    m_damagedRows = contents.damagedRows;
    m_fileColumns = contents.columns;
    m_fileRows = std::move(contents.rows);
    Rebuild();
}

void MeasurementRecord::Rebuild()
{
    m_columns = m_fileColumns;
    m_rows = m_fileRows;
    // Rows not written yet show after the file's, when they fit its columns.
    if (m_columns.isEmpty() && !m_unwritten.empty())
        m_columns = m_unwritten.back().columns;
    for (auto const& unwritten : m_unwritten)
        if (unwritten.columns == m_columns)
            m_rows.insert(m_rows.end(), unwritten.rows.begin(), unwritten.rows.end());
}

std::size_t MeasurementRecord::UnwrittenRows() const
{
    std::size_t rows = 0;
    for (auto const& unwritten : m_unwritten)
        rows += unwritten.rows.size();
    return rows;
}

bool MeasurementRecord::TakeLock(QLockFile& lock, QString& error) const
{
    QString const folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = Text(QT_TRANSLATE_NOOP("MeasurementRecord", "无法建立文件夹 %1（%2）")).arg(QDir::toNativeSeparators(folder), WhyNoFolder(folder));
        return false;
    }
    if (lock.tryLock(kLockWaitMs))
        return true;
    qint64 holder = 0;
    QString host, application;
    if (lock.error() == QLockFile::LockFailedError && lock.getLockInfo(&holder, &host, &application))
        error = Text(QT_TRANSLATE_NOOP("MeasurementRecord", "另一个 drel（进程 %1）一直占用着它")).arg(holder);
    else if (lock.error() == QLockFile::LockFailedError)
        error = Text(QT_TRANSLATE_NOOP("MeasurementRecord", "另一个 drel 一直占用着它"));
    else
        error = Text(QT_TRANSLATE_NOOP("MeasurementRecord", "无法在文件夹 %1 中建立锁文件（%2）"))
                    .arg(QDir::toNativeSeparators(folder), WhyNoFolder(folder));
    return false;
}

RecordOutcome MeasurementRecord::Append(QStringList const& columns, RecordRow row)
{
    row.button = OneLine(row.button);
    for (auto& text : row.texts)
        text = OneLine(text);
    if (m_unwritten.empty() || m_unwritten.back().columns != columns)
        m_unwritten.push_back({ columns, {} });
    m_unwritten.back().rows.push_back(std::move(row));

    QLockFile lock(m_path + QStringLiteral(".lock"));
    QString error;
    if (!TakeLock(lock, error)) {
        ReadFile();
        return { false, error, {} };
    }
    return WriteUnwritten();
}

// With the lock held: writes the rows not written yet, those of one set of
// columns after another, each set into a file of its columns. On failure
// the rows not written stay, and the file as it was.
RecordOutcome MeasurementRecord::WriteUnwritten()
{
    QString keptPath;
    bool readAgain = false;
    auto const failed = [&](QString const& error) {
        ReadFile();
        return RecordOutcome { false, error, keptPath };
    };
    while (!m_unwritten.empty()) {
        auto const& unwritten = m_unwritten.front();
        QString error;
        int fd = OpenRegularFile(m_path, FileAccess::Append, error);
        if (fd < 0)
            return failed(error);
        struct stat status { };
        ::fstat(fd, &status);
        bool const asRead = m_everRead && m_read == Identity { status.st_ino, status.st_size, status.st_mtim };
        bool crlf = true;
        if (status.st_size > 0) {
            auto const header = ParseRecord(FirstLine(fd));
            crlf = header.crlf;
            if (header.columns != unwritten.columns) {
                // Another layout: rows of two layouts in one file would not read back.
                ::close(fd);
                auto const kept = KeepAside(ProposedKeptPath());
                if (!kept.ok)
                    return failed(kept.error);
                keptPath = kept.keptPath;
                fd = OpenRegularFile(m_path, FileAccess::Append, error);
                if (fd < 0)
                    return failed(error);
                ::fstat(fd, &status);
                crlf = true;
            }
        }
        off_t const sizeBefore = status.st_size;
        QByteArray bytes;
        if (sizeBefore == 0) {
            bytes = CsvTable(QStringList { kTimeColumn, kButtonColumn } + unwritten.columns, {});
        } else {
            char last = '\n';
            // Ends a row cut short with the line break the file does not use,
            // which marks it as damaged.
            if (::pread(fd, &last, 1, sizeBefore - 1) == 1 && last != '\n')
                bytes = crlf ? "\n" : "\r\n";
        }
        for (auto const& row : unwritten.rows) {
            QByteArray line = CsvLine(row.Line());
            if (!crlf)
                line.replace("\r\n", "\n"); // a line holds no other line break
            bytes += line;
        }
        if (!WriteAll(fd, bytes)) {
            QString const reason = Reason(errno);
            // Nothing half-written stays behind (the lock keeps everyone else out).
            [[maybe_unused]] int const truncated = ::ftruncate(fd, sizeBefore);
            ::close(fd);
            return failed(reason);
        }
        SyncSoon(fd, m_path);
        if (sizeBefore == 0)
            SyncFolderSoon(QFileInfo(m_path).absolutePath());
        ::fstat(fd, &status);
        ::close(fd);

        if (sizeBefore == 0 || asRead) {
            // The file holds what was read plus these rows: no need to read it all again.
            if (sizeBefore == 0) {
                m_fileRows.clear();
                m_damagedRows = 0;
                m_damagedSaid = 0;
            }
            m_fileColumns = unwritten.columns;
            m_fileRows.insert(m_fileRows.end(), unwritten.rows.begin(), unwritten.rows.end());
            m_read = Identity { status.st_ino, status.st_size, status.st_mtim };
            m_everRead = true;
            m_readError.clear();
        } else {
            readAgain = true;
        }
        m_unwritten.erase(m_unwritten.begin());
    }
    if (readAgain)
        ReadFile();
    else
        Rebuild();
    return { true, {}, keptPath };
}

RecordOutcome MeasurementRecord::Clear(QString const& keptPath)
{
    QLockFile lock(m_path + QStringLiteral(".lock"));
    QString error;
    if (!TakeLock(lock, error)) {
        ReadFile();
        return { false, error, {} };
    }
    // Rows not written yet go into the file kept, or nothing is cleared.
    if (std::size_t const unwritten = UnwrittenRows(); unwritten > 0) {
        auto const written = WriteUnwritten();
        if (!written.ok)
            return { false,
                Text(QT_TRANSLATE_NOOP("MeasurementRecord", "有 %1 行记录还没能写入文件（%2），清空会丢失它们")).arg(unwritten).arg(written.error),
                {} };
    }
    RecordOutcome outcome;
    if (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink())
        outcome = KeepAside(keptPath);
    ReadFile();
    return outcome;
}

RecordOutcome MeasurementRecord::KeepAside(QString keptPath)
{
    keptPath = FreeFileName(keptPath, QStringLiteral("csv"));
    QFile file(m_path);
    if (!file.rename(keptPath))
        return { false, Text(QT_TRANSLATE_NOOP("MeasurementRecord", "未能改名为 %1（%2）")).arg(QDir::toNativeSeparators(keptPath), file.errorString()),
            {} };
    SyncFolderSoon(QFileInfo(m_path).absolutePath());
    return { true, {}, keptPath };
}

QString MeasurementRecord::ProposedKeptPath() const
{
    QFileInfo const file(m_path);
    QDateTime const written = file.exists() ? file.lastModified() : QDateTime::currentDateTime();
    return FreeFileName(file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char(' ')
            + written.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".csv"),
        QStringLiteral("csv"));
}

QStringList MeasurementRecord::HeaderLine() const
{
    QStringList header { kTimeColumn, kButtonColumn };
    header += m_columns;
    return header;
}

QList<QStringList> MeasurementRecord::Lines() const
{
    QList<QStringList> lines;
    for (auto const& row : m_rows)
        lines << row.Line();
    return lines;
}

QByteArray MeasurementRecord::ToCsv() const { return CsvTable(HeaderLine(), Lines()); }

QString MeasurementRecord::ToTabSeparated() const { return TabSeparatedTable(HeaderLine(), Lines()); }

QStringList SourceRecordColumns(CDialog const& dialog)
{
    SourceTexts const source;
    return RecordColumns(DescribeDialog(dialog).fields);
}

QStringList RecordColumns(std::vector<ShownField> const& fields)
{
    QStringList columns;
    QHash<QString, int> seen;
    for (auto const& field : fields) {
        QString name = field.name;
        if (name.isEmpty())
            name = QStringLiteral("字段 %1").arg(field.id);
        int const occurrence = ++seen[name];
        columns << (occurrence == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(occurrence));
    }
    return columns;
}

RecordExcerpt RowsOfDay(MeasurementRecord const& record, QDate day)
{
    RecordExcerpt excerpt;
    QString first, last;
    for (auto const& row : record.Rows()) {
        if (row.Day() != day)
            continue;
        excerpt.lines.push_back(row.Line());
        QString const time = row.ClockTime();
        if (first.isEmpty())
            first = time;
        last = time;
    }
    QString const date = day.toString(Qt::ISODate);
    auto const shown = qsizetype(excerpt.lines.size());
    if (shown == 0)
        excerpt.span = QCoreApplication::translate("MeasurementRecord", "今天（%1）尚无记录").arg(date);
    else if (shown == 1)
        excerpt.span = QCoreApplication::translate("MeasurementRecord", "今天（%1）%2 的 1 行记录").arg(date, first);
    else
        excerpt.span = QCoreApplication::translate("MeasurementRecord", "今天（%1）%2 至 %3 的 %4 行记录").arg(date, first, last).arg(shown);
    if (auto const others = qsizetype(record.Rows().size()) - shown; others > 0)
        excerpt.span += QCoreApplication::translate("MeasurementRecord", "；其他日期的 %1 行未列出，“导出测量记录”可导出全部记录").arg(others);
    excerpt.span += QCoreApplication::translate("MeasurementRecord", "。");
    return excerpt;
}

MeasurementRecord& RecordOf(ExperimentInfo const& experiment)
{
    auto& record = LoadedRecords()[experiment.templateId];
    if (!record)
        record = std::make_unique<MeasurementRecord>(RecordFilePath(experiment, UserDataFolder()));
    record->Refresh();
    return *record;
}

void ForgetLoadedRecords() { LoadedRecords().clear(); }
