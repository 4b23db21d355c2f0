#pragma once

// The one reader of a measurement record's bytes, in pieces as they come
// from the file: the header line, then rows, damaged lines and lines that
// are no rows. It judges a row from its bytes alone (quotes, commas, line
// breaks), so a record of any size is counted without making texts of its
// rows; a row's texts are made only for the rows shown (RecordRowAt).
//
// A row is whole when it ends with the file's line break (the header's:
// CRLF as this program writes it, or a bare line feed as an editor may save
// it again), holds no zero byte and has the header's number of cells. A
// quoted cell may hold line breaks of either kind, as a spreadsheet or a
// script writes a cell of two lines. A row that is not whole is damaged and
// is one line, so that a quote left open by a cut does not take the rows
// after it into one cell; nor may a quoted cell run on past its first line
// for longer than kLongestContinuation bytes. A line that starts with a
// byte-order mark after the start of the file is the header of a record
// joined on: it is no row. Blank lines are neither rows nor damaged.

#include "report/measurement_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <functional>

enum class RecordPiece { Row, Damaged, Blank, JoinedHeader };

class RecordScanner {
public:
    // How far a quoted cell may run on past the line its row starts on.
    static constexpr qsizetype kLongestContinuation = 64 * 1024;

    // Judges the pieces of bytes from at, which starts a line; bytes[0] is
    // the file's first byte when fileStart is set. Calls piece with each
    // piece's kind and its offsets in bytes (its line break included), and
    // returns where it stopped: the end of bytes, or, unless final, the start
    // of a piece that the bytes end inside of, to be judged when more bytes
    // come. A last line without its line break at the end of final bytes is
    // damaged. After a header that is not whole, nothing is read.
    qsizetype Scan(QByteArrayView bytes, qsizetype at, bool fileStart, bool final,
        std::function<void(RecordPiece, qsizetype, qsizetype)> const& piece);

    bool HeaderRead() const { return m_state == State::Rows; }
    // The bytes began with no whole header: nothing after it is read.
    bool NoHeader() const { return m_state == State::NoHeader; }
    // The header's fields after the time and the button; empty when there is
    // no whole header.
    QStringList const& Columns() const { return m_columns; }
    bool Crlf() const { return m_crlf; }

private:
    enum class State { Header, Rows, NoHeader };
    State m_state { State::Header };
    QStringList m_columns;
    qsizetype m_cells { 0 };
    bool m_crlf { true };
};

// The row whose bytes are given (a Row piece), cells as the reader keeps them.
RecordRow RecordRowAt(QByteArrayView bytes);

// The day of a row's time from the row's bytes, as RecordRow::Day would give
// it, and its clock time ("HH:mm:ss"); invalid and empty when the time is
// not one the record writes. Cheap for a run of rows of one day.
struct RowDay {
    QDate day;
    std::array<char, 8> clock {};
};
class RowDayReader {
public:
    RowDay Of(QByteArrayView row);

private:
    QByteArray m_lastDate;
    QDate m_lastDay;
};
