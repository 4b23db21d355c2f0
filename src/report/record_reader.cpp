#include "report/record_reader.h"

#include "report/csv.h"

#include <QTime>

#include <algorithm>

namespace {

// How one row's bytes end, judged from the bytes alone.
struct RowBytes {
    qsizetype end { -1 };      // after its line break; -1: the bytes end first
    qsizetype lineEnd { -1 };  // after the first line feed from its start, -1: none
    qsizetype cells { 1 };
    bool tooLong { false };    // a quoted cell runs on too far past its first line
    bool zero { false };       // a zero byte, as a power cut leaves them
    bool undecided { false };  // the bytes end where the next byte would decide
};

RowBytes JudgeRow(QByteArrayView bytes, qsizetype start)
{
    RowBytes row;
    bool quoted = false;
    qsizetype const size = bytes.size();
    for (qsizetype i = start; i < size; ++i) {
        char const c = bytes[i];
        if (c == '\0')
            row.zero = true;
        if (c == '\n' && row.lineEnd < 0)
            row.lineEnd = i + 1;
        if (quoted) {
            if (c == '"') {
                if (i + 1 == size) {
                    row.undecided = true; // a doubled quote or the cell's end
                    return row;
                }
                if (bytes[i + 1] == '"')
                    ++i;
                else
                    quoted = false;
            } else if (row.lineEnd >= 0 && i - row.lineEnd > RecordScanner::kLongestContinuation) {
                row.tooLong = true;
                return row;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            ++row.cells;
        } else if (c == '\n') {
            row.end = i + 1;
            return row;
        }
    }
    return row;
}

bool EndsWithCrlf(QByteArrayView bytes, qsizetype start, qsizetype end)
{
    return end - start >= 2 && bytes[end - 2] == '\r';
}

bool StartsWithMark(QByteArrayView bytes, qsizetype at)
{
    return bytes.size() - at >= 3 && bytes.sliced(at, 3) == QByteArrayView(kUtf8ByteOrderMark, 3);
}

QStringList Cells(QByteArrayView bytes)
{
    QString const text = QString::fromUtf8(bytes);
    qsizetype at = 0;
    auto row = ReadCsvRow(text, at);
    for (auto& cell : row.cells)
        cell = SpreadsheetText(cell);
    return std::move(row.cells);
}

int Digits(QByteArrayView bytes, qsizetype at)
{
    char const tens = bytes[at], ones = bytes[at + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
        return -1;
    return (tens - '0') * 10 + (ones - '0');
}

}

qsizetype RecordScanner::Scan(QByteArrayView bytes, qsizetype at, bool fileStart, bool final,
    std::function<void(RecordPiece, qsizetype, qsizetype)> const& piece)
{
    while (at < bytes.size() && m_state != State::NoHeader) {
        bool const firstByte = fileStart && at == 0;
        if (firstByte && m_state == State::Header && bytes.size() < 3 && !final)
            return at; // perhaps a byte-order mark not read whole yet
        qsizetype const start = firstByte && StartsWithMark(bytes, 0) ? 3 : at;
        if (m_state == State::Rows && StartsWithMark(bytes, at)) {
            qsizetype const lineEnd = bytes.indexOf('\n', at);
            if (lineEnd < 0 && !final)
                return at;
            qsizetype const next = lineEnd < 0 ? bytes.size() : lineEnd + 1;
            piece(RecordPiece::JoinedHeader, at, next);
            at = next;
            continue;
        }
        auto const row = JudgeRow(bytes, start);
        if (row.end < 0 && !row.tooLong && !final)
            return at;
        if (row.undecided && !final)
            return at;
        if (m_state == State::Header) {
            bool const whole = row.end >= 0 && !row.zero && row.cells >= 2;
            if (!whole) {
                m_state = State::NoHeader;
                return bytes.size();
            }
            m_crlf = EndsWithCrlf(bytes, start, row.end);
            m_columns = Cells(bytes.sliced(start, row.end - start)).mid(2);
            m_cells = row.cells;
            m_state = State::Rows;
            at = row.end;
            continue;
        }
        if (row.end >= 0) {
            qsizetype const length = row.end - at;
            if ((length == 1 && bytes[at] == '\n') || (length == 2 && bytes[at] == '\r' && bytes[at + 1] == '\n')) {
                piece(RecordPiece::Blank, at, row.end);
                at = row.end;
                continue;
            }
            if (!row.zero && row.cells == m_cells && EndsWithCrlf(bytes, at, row.end) == m_crlf) {
                piece(RecordPiece::Row, at, row.end);
                at = row.end;
                continue;
            }
        }
        // Damaged: one line of it.
        qsizetype const next = row.lineEnd >= 0 ? row.lineEnd : bytes.size();
        piece(RecordPiece::Damaged, at, next);
        at = next;
    }
    return m_state == State::NoHeader ? bytes.size() : at;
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

RecordContents ParseRecord(QByteArray const& bytes)
{
    RecordContents contents;
    RecordScanner scanner;
    scanner.Scan(bytes, 0, true, true, [&](RecordPiece kind, qsizetype start, qsizetype end) {
        if (kind == RecordPiece::Row)
            contents.rows.push_back(RecordRowAt(QByteArrayView(bytes).sliced(start, end - start)));
        else if (kind == RecordPiece::Damaged)
            ++contents.damagedRows;
    });
    contents.columns = scanner.Columns();
    contents.crlf = scanner.Crlf();
    return contents;
}

RecordRow RecordRowAt(QByteArrayView bytes)
{
    QStringList cells = Cells(bytes);
    RecordRow row;
    row.time = cells.value(0);
    row.button = cells.value(1);
    row.texts = cells.mid(2);
    return row;
}

RowDay RowDayReader::Of(QByteArrayView row)
{
    // "yyyy-MM-ddTHH:mm:ss," as the record writes a time; a quoted or
    // apostrophed time reads through the cells.
    if (row.size() < 20 || row[19] != ',') {
        if (!row.isEmpty() && (row[0] == '"' || row[0] == '\'')) {
            auto const whole = RecordRowAt(row);
            RowDay day { whole.Day(), {} };
            QByteArray const clock = whole.ClockTime().toLatin1();
            std::copy_n(clock.constData(), std::min<qsizetype>(clock.size(), 8), day.clock.begin());
            return day;
        }
        return {};
    }
    if (row[10] != 'T' || row[13] != ':' || row[16] != ':')
        return {};
    int const hour = Digits(row, 11), minute = Digits(row, 14), second = Digits(row, 17);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return {};
    QByteArrayView const date = row.first(10);
    if (date != m_lastDate) {
        m_lastDate = date.toByteArray();
        m_lastDay = QDate::fromString(QString::fromLatin1(m_lastDate), Qt::ISODate);
    }
    if (!m_lastDay.isValid())
        return {};
    RowDay day { m_lastDay, {} };
    std::copy_n(row.constData() + 11, 8, day.clock.begin());
    return day;
}
