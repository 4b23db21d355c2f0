#include "report/measurement_record.h"

#include "description/dialog_description.h"
#include "platform/interface_text.h"
#include "report/csv.h"
#include "report/experiments.h"
#include "report/files_and_clipboard.h"
#include "report/record_reader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <deque>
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

QString RecordTimeNow() { return QDateTime::currentDateTime().toString(kTimeFormat); }

namespace {

// A report shows at most this many of a day's rows, the latest: where they
// lie in the file is kept, so that they are read from its end.
constexpr std::size_t kLatestRowsKept = 100;
// The file is read in pieces of this size.
constexpr qsizetype kReadPiece = 1 << 20;

struct DaySpan {
    std::size_t rows {};
    std::array<char, 8> first {}, last {};
};

QString Clock(std::array<char, 8> const& clock)
{
    return clock[0] ? QString::fromLatin1(clock.data(), 8) : QString();
}

bool ReadAt(int fd, char* into, qsizetype size, off_t at)
{
    qsizetype done = 0;
    while (done < size) {
        auto const got = ::pread(fd, into + done, std::size_t(size - done), at + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

}

struct MeasurementRecord::Seen {
    bool everRead { false };
    std::optional<Identity> identity; // the file as last read; nullopt: missing or never read
    QString readError;
    RecordScanner scanner;
    off_t readTo { 0 };          // judged up to here; a last line without its break is judged again
    std::size_t rows { 0 };
    int damaged { 0 };
    int damagedTail { 0 };       // the last line, without its line break
    std::map<QDate, DaySpan> days;
    std::deque<std::pair<off_t, off_t>> latest; // the latest rows' bytes in the file
    RowDayReader dayReader;

    // The last bytes judged: a file saved again in place (the same inode,
    // as long or longer) must be read whole, not from where this one ended.
    QByteArray endRead;
    void NoteEndRead(int fd)
    {
        off_t const from = std::max<off_t>(0, readTo - 64);
        endRead.resize(qsizetype(readTo - from));
        if (!ReadAt(fd, endRead.data(), endRead.size(), from))
            endRead.clear();
    }
    bool EndReadIs(int fd) const
    {
        off_t const from = std::max<off_t>(0, readTo - 64);
        QByteArray now(qsizetype(readTo - from), Qt::Uninitialized);
        return now.size() == endRead.size() && ReadAt(fd, now.data(), now.size(), from) && now == endRead;
    }

    void Reset()
    {
        auto const keptError = readError;
        *this = Seen {};
        readError = keptError;
    }
};

bool MeasurementRecord::Identity::operator==(Identity const& other) const
{
    return inode == other.inode && size == other.size && modified.tv_sec == other.modified.tv_sec
        && modified.tv_nsec == other.modified.tv_nsec;
}

MeasurementRecord::MeasurementRecord(QString path)
    : m_path(std::move(path))
    , m_seen(std::make_unique<Seen>())
{
}

MeasurementRecord::~MeasurementRecord() = default;

std::optional<MeasurementRecord::Identity> MeasurementRecord::FileIdentity() const
{
    struct stat status { };
    if (::stat(QFile::encodeName(m_path).constData(), &status) != 0)
        return std::nullopt;
    return Identity { status.st_ino, status.st_size, status.st_mtim };
}

void MeasurementRecord::Refresh() const
{
    if (m_seen->everRead && FileIdentity() == m_seen->identity)
        return;
    Reload();
}

void MeasurementRecord::Reload() const
{
    // Under the lock, so that a row another drel is writing at this moment
    // is read whole, not as a damaged line. Where no lock can be taken (a
    // folder nobody may write in) the file is read all the same.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(kLockWaitMs);
    ReadFile();
}

// Reads what the file gained since the last read; all of it when it is
// another file, shorter than read, or had no whole header.
void MeasurementRecord::ReadFile() const
{
    auto& seen = *m_seen;
    auto const before = seen.identity;
    bool const everRead = seen.everRead;
    seen.readError.clear();
    QString error;
    int const fd = OpenRegularFile(m_path, FileAccess::Read, error);
    std::optional<Identity> now;
    if (fd >= 0) {
        struct stat status { };
        ::fstat(fd, &status);
        now = Identity { status.st_ino, status.st_size, status.st_mtim };
    } else if (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink()) {
        seen.readError = error;
        now = FileIdentity();
    }
    bool const goesOn = everRead && before && now && fd >= 0 && before->inode == now->inode
        && now->size >= seen.readTo && seen.scanner.HeaderRead() && seen.EndReadIs(fd);
    if (!goesOn)
        seen.Reset();
    seen.everRead = true;
    seen.identity = now;
    // Another file at the path (a clear, here or in another drel): its
    // damaged lines are news.
    if (!before || !now || before->inode != now->inode)
        m_damagedSaid = 0;
    if (fd >= 0) {
        ReadOn(fd, seen.readTo, now->size);
        ::close(fd);
    }
}

// Judges the file's bytes from `from` (the start of a line) to `size`, or,
// when `written` is given, those bytes up to where they were written and
// then `written`, which need not be read back.
void MeasurementRecord::ReadOn(int fd, off_t from, off_t size, QByteArray const& written) const
{
    auto& seen = *m_seen;
    off_t const fileEnd = written.isEmpty() ? size : size - off_t(written.size());
    QByteArray buffer;
    off_t base = from;
    qsizetype at = 0;
    seen.damagedTail = 0;
    bool tail = false;
    off_t tailStart = 0;
    auto const piece = [&](RecordPiece kind, qsizetype start, qsizetype end) {
        off_t const first = base + start, last = base + end;
        if (kind == RecordPiece::Damaged) {
            if (last == size && buffer[end - 1] != '\n') {
                tail = true; // may yet be ended by the next append
                tailStart = first;
                seen.damagedTail = 1;
            } else {
                ++seen.damaged;
            }
            return;
        }
        if (kind != RecordPiece::Row)
            return;
        ++seen.rows;
        seen.latest.emplace_back(first, last);
        if (seen.latest.size() > kLatestRowsKept)
            seen.latest.pop_front();
        auto const day = seen.dayReader.Of(QByteArrayView(buffer).sliced(start, end - start));
        if (!day.day.isValid())
            return;
        auto& span = seen.days[day.day];
        if (span.rows++ == 0)
            span.first = day.clock;
        span.last = day.clock;
    };
    bool failed = false;
    for (;;) {
        off_t const have = base + buffer.size();
        if (have < fileEnd) {
            qsizetype const want = qsizetype(std::min<off_t>(kReadPiece, fileEnd - have));
            qsizetype const old = buffer.size();
            buffer.resize(old + want);
            if (!ReadAt(fd, buffer.data() + old, want, have)) {
                buffer.resize(old);
                failed = true;
            }
        } else if (!written.isEmpty() && have == fileEnd) {
            buffer += written;
        }
        bool const final = failed || base + buffer.size() >= size;
        at = seen.scanner.Scan(buffer, at, base == 0, final, piece);
        if (final || seen.scanner.NoHeader())
            break;
        // Keep only the piece the bytes end inside of.
        buffer.remove(0, at);
        base += at;
        at = 0;
    }
    seen.readTo = tail ? tailStart : base + at;
    if (failed)
        seen.readError = Reason(errno);
    // The bytes just written are the last judged, without reading them back.
    if (qsizetype const kept = qsizetype(std::min<off_t>(64, seen.readTo)); seen.readTo == size && written.size() >= kept)
        seen.endRead = written.right(kept);
    else
        seen.NoteEndRead(fd);
}

MeasurementRecord::DayRows MeasurementRecord::RowsOf(QDate day, std::size_t most) const
{
    Refresh();
    DayRows rows;
    auto const& seen = *m_seen;
    if (auto const found = seen.days.find(day); found != seen.days.end()) {
        rows.total = found->second.rows;
        rows.first = Clock(found->second.first);
        rows.last = Clock(found->second.last);
    }
    std::vector<RecordRow> fileRows;
    if (rows.total > 0) {
        for (auto& row : LatestFileRows())
            if (row.Day() == day)
                fileRows.push_back(std::move(row));
        // The day's rows are not all among the latest (a clock set back):
        // the file is read whole for them.
        if (fileRows.size() < std::min(rows.total, most)) {
            fileRows.clear();
            ForEachFileRow([&](RecordRow const& row) {
                if (row.Day() == day)
                    fileRows.push_back(row);
            });
        }
    }
    QStringList const& columns = Columns();
    for (auto const& unwritten : m_unwritten)
        if (unwritten.columns == columns)
            for (auto const& row : unwritten.rows)
                if (row.Day() == day) {
                    fileRows.push_back(row);
                    if (rows.total++ == 0)
                        rows.first = row.ClockTime();
                    rows.last = row.ClockTime();
                }
    std::size_t const shown = std::min(fileRows.size(), most);
    rows.latest.assign(std::make_move_iterator(fileRows.end() - std::ptrdiff_t(shown)), std::make_move_iterator(fileRows.end()));
    return rows;
}

std::vector<RecordRow> MeasurementRecord::LatestFileRows() const
{
    auto const& seen = *m_seen;
    std::vector<RecordRow> rows;
    if (seen.latest.empty())
        return rows;
    QString error;
    int const fd = OpenRegularFile(m_path, FileAccess::Read, error);
    if (fd < 0)
        return rows;
    off_t const from = seen.latest.front().first;
    QByteArray bytes(qsizetype(seen.latest.back().second - from), Qt::Uninitialized);
    if (ReadAt(fd, bytes.data(), bytes.size(), from))
        for (auto const& [first, last] : seen.latest)
            rows.push_back(RecordRowAt(QByteArrayView(bytes).sliced(qsizetype(first - from), qsizetype(last - first))));
    ::close(fd);
    return rows;
}

void MeasurementRecord::ForEachRow(std::function<void(RecordRow const&)> const& take) const
{
    Refresh();
    ForEachFileRow(take);
    QStringList const& columns = Columns();
    for (auto const& unwritten : m_unwritten)
        if (unwritten.columns == columns)
            for (auto const& row : unwritten.rows)
                take(row);
}

// The rows of the file as last read, read again from its start in pieces.
void MeasurementRecord::ForEachFileRow(std::function<void(RecordRow const&)> const& take) const
{
    auto const& seen = *m_seen;
    QString error;
    if (int const fd = seen.scanner.HeaderRead() ? OpenRegularFile(m_path, FileAccess::Read, error) : -1; fd >= 0) {
        RecordScanner scanner;
        QByteArray buffer;
        off_t base = 0;
        qsizetype at = 0;
        off_t const end = seen.readTo;
        for (;;) {
            off_t const have = base + buffer.size();
            bool failed = false;
            if (have < end) {
                qsizetype const want = qsizetype(std::min<off_t>(kReadPiece, end - have));
                qsizetype const old = buffer.size();
                buffer.resize(old + want);
                if (!ReadAt(fd, buffer.data() + old, want, have)) {
                    buffer.resize(old);
                    failed = true;
                }
            }
            bool const final = failed || base + buffer.size() >= end;
            at = scanner.Scan(buffer, at, base == 0, final, [&](RecordPiece kind, qsizetype start, qsizetype stop) {
                if (kind == RecordPiece::Row)
                    take(RecordRowAt(QByteArrayView(buffer).sliced(start, stop - start)));
            });
            if (final)
                break;
            buffer.remove(0, at);
            base += at;
            at = 0;
        }
        ::close(fd);
    }
}

std::vector<RecordRow> MeasurementRecord::Rows() const
{
    std::vector<RecordRow> rows;
    ForEachRow([&rows](RecordRow const& row) { rows.push_back(row); });
    return rows;
}

QStringList const& MeasurementRecord::Columns() const
{
    Refresh();
    // Rows not written yet show after the file's, when they fit its columns.
    if (m_seen->scanner.Columns().isEmpty() && !m_unwritten.empty())
        return m_unwritten.back().columns;
    return m_seen->scanner.Columns();
}

std::size_t MeasurementRecord::RowCount() const
{
    QStringList const& columns = Columns();
    std::size_t rows = m_seen->rows;
    for (auto const& unwritten : m_unwritten)
        if (unwritten.columns == columns)
            rows += unwritten.rows.size();
    return rows;
}

int MeasurementRecord::DamagedRows() const
{
    Refresh();
    return m_seen->damaged + m_seen->damagedTail;
}

QString const& MeasurementRecord::ReadError() const
{
    Refresh();
    return m_seen->readError;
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
        auto& seen = *m_seen;
        bool const asRead = seen.everRead && seen.identity == Identity { status.st_ino, status.st_size, status.st_mtim }
            && seen.scanner.HeaderRead();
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

        // The file holds what was read and these bytes: only they are
        // judged, from memory, with the last line if it had no line break.
        // When another drel wrote since the last read, the next read takes
        // its rows and these.
        if (sizeBefore == 0 || asRead) {
            if (sizeBefore == 0) {
                seen.Reset();
                m_damagedSaid = 0;
            }
            seen.everRead = true;
            seen.readError.clear();
            seen.identity = Identity { status.st_ino, status.st_size, status.st_mtim };
            ReadOn(fd, seen.readTo, status.st_size, bytes);
        }
        ::close(fd);
        m_unwritten.erase(m_unwritten.begin());
    }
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
    header += Columns();
    return header;
}

QList<QStringList> MeasurementRecord::Lines() const
{
    QList<QStringList> lines;
    ForEachRow([&lines](RecordRow const& row) { lines << row.Line(); });
    return lines;
}

QByteArray MeasurementRecord::ToCsv() const
{
    QByteArray csv;
    WriteCsv([&csv](QByteArray const& piece) {
        csv += piece;
        return true;
    });
    return csv;
}

bool MeasurementRecord::WriteCsv(std::function<bool(QByteArray const&)> const& put) const
{
    QByteArray piece = QByteArray(kUtf8ByteOrderMark) + CsvLine(HeaderLine());
    bool written = true;
    ForEachRow([&](RecordRow const& row) {
        if (!written)
            return;
        piece += CsvLine(row.Line());
        if (piece.size() >= kReadPiece) {
            written = put(piece);
            piece.clear();
        }
    });
    return written && put(piece);
}

QString MeasurementRecord::ToTabSeparated() const
{
    QString text = TabSeparatedLine(HeaderLine());
    ForEachRow([&text](RecordRow const& row) { text += TabSeparatedLine(row.Line()); });
    return text;
}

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

RecordExcerpt RowsOfDay(MeasurementRecord const& record, QDate day, std::size_t most)
{
    RecordExcerpt excerpt;
    auto rows = record.RowsOf(day, most);
    for (auto const& row : rows.latest)
        excerpt.lines.push_back(row.Line());
    excerpt.total = rows.total;
    QString const date = day.toString(Qt::ISODate);
    auto const shown = qsizetype(rows.total);
    if (shown == 0)
        excerpt.span = QCoreApplication::translate("MeasurementRecord", "今天（%1）尚无记录").arg(date);
    else if (shown == 1)
        excerpt.span = QCoreApplication::translate("MeasurementRecord", "今天（%1）%2 的 1 行记录").arg(date, rows.first);
    else
        excerpt.span = QCoreApplication::translate("MeasurementRecord", "今天（%1）%2 至 %3 的 %4 行记录").arg(date, rows.first, rows.last).arg(shown);
    if (auto const others = qsizetype(record.RowCount()) - shown; others > 0)
        excerpt.span += QCoreApplication::translate("MeasurementRecord", "；其他日期的 %1 行未列出，“导出测量记录”可导出全部记录").arg(others);
    excerpt.span += QCoreApplication::translate("MeasurementRecord", "。");
    return excerpt;
}
namespace {

// A file name of the title and words: no character that another system's
// file system refuses ("Exp. 5: …" becomes "Exp. 5 …").
QString RecordFileName(QString const& title, QString const& words)
{
    static QRegularExpression const refused(QStringLiteral("\\s*[:*?\"<>|/\\\\]+\\s*"));
    return QString(title).replace(refused, QStringLiteral(" ")).trimmed() + QLatin1Char(' ') + words
        + QStringLiteral(".csv");
}

constexpr char kRecordWords[] = QT_TRANSLATE_NOOP("MeasurementRecord", "测量记录");

}

QString RecordFilePath(ExperimentInfo const& experiment, QString const& folder)
{
    QDir const dir(folder);
    QString const path = dir.filePath(RecordFileName(ResourceText(experiment.title),
        QCoreApplication::translate("MeasurementRecord", kRecordWords)));
    if (QFileInfo::exists(path))
        return path;
    QStringList others { dir.filePath(RecordFileName(QString::fromUtf8(experiment.title), QString::fromUtf8(kRecordWords))) };
    QTranslator english;
    if (english.load(QStringLiteral(":/i18n/drel_en")))
        others << dir.filePath(RecordFileName(english.translate(kResourceContext, experiment.title),
                      english.translate("MeasurementRecord", kRecordWords)));
    for (auto const& other : others)
        if (other != path && QFileInfo::exists(other))
            return QFile::rename(other, path) ? path : other;
    return path;
}



MeasurementRecord& RecordOf(ExperimentInfo const& experiment)
{
    auto& record = LoadedRecords()[experiment.templateId];
    if (!record)
        record = std::make_unique<MeasurementRecord>(RecordFilePath(experiment, UserDataFolder()));
    // Nothing is read here: a press only appends, and every look at the
    // rows reads what changed first.
    return *record;
}

void ForgetLoadedRecords() { LoadedRecords().clear(); }
