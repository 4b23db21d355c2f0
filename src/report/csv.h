#pragma once

// CSV as spreadsheets read it: UTF-8 with a byte-order mark (so the Chinese
// headers read right on any system), comma separated, lines ended by CRLF,
// a field quoted when it holds a comma, a quote or a line break, and a quote
// inside doubled (RFC 4180).
//
// A spreadsheet takes a cell that starts with "=", "+", "-" or "@" (or a tab
// or carriage return, which some skip before one) for a formula, and a
// student can type anything into a field: such a cell is written with a
// leading apostrophe, which spreadsheets read as "text follows", unless the
// whole cell reads as a number ("-5", "1e-007").

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

inline constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// The cell as written for a spreadsheet, and back; SpreadsheetText(Text(x))
// is x again for every text, also one that starts with an apostrophe itself.
QString SpreadsheetCell(QString const& text);
QString SpreadsheetText(QString const& cell);

QByteArray CsvLine(QStringList const& fields);
// The same fields separated by tabs for the clipboard, one line.
QString TabSeparatedLine(QStringList const& fields);
// A whole table: the byte-order mark, the header line and a line per row;
// and the same lines tab-separated for the clipboard.
QByteArray CsvTable(QStringList const& header, QList<QStringList> const& rows);
QString TabSeparatedTable(QStringList const& header, QList<QStringList> const& rows);

// The one reader of CSV text (RFC 4180): the row that starts at `at`, whose
// cells come back as written, apostrophes included; `at` moves past the row
// and its line break. A quoted cell holds commas, doubled quotes and line
// breaks. A row ends at a line feed outside quotes, with the carriage return
// before it; a carriage return alone is text, as neither this program nor a
// spreadsheet writes one outside quotes.
struct CsvRow {
    QStringList cells;
    bool quoteOpen { false }; // the text ended inside a quoted cell
};
CsvRow ReadCsvRow(QStringView text, qsizetype& at);
