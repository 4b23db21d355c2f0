/*
 * Turns table rows into CSV bytes or clipboard tab-separated text, and reads CSV rows back. Each
 * written field first passes SpreadsheetCell, which prefixes an apostrophe to a cell a spreadsheet
 * would run as a formula, and then CSV quoting. SpreadsheetText removes only an apostrophe
 * SpreadsheetCell could have added, and ReadCsvRow parses one row from a moving position.
 */
#include "report/csv.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Whether a spreadsheet reads the whole text as a number: a decimal or
// exponent form, with an optional sign.
bool ReadsAsNumber(QString const& text)
{
    std::string const digits = text.toStdString();
    char const* first = digits.data();
    char const* const last = first + digits.size();
    // std::from_chars takes a minus but no plus, so either sign is stepped over by hand.
    if (first != last && (*first == '+' || *first == '-'))
        ++first;
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '.'))
        return false; // no "inf" or "nan": a spreadsheet reads those as names
    double value = 0;
    auto const [end, error] = std::from_chars(first, last, value);
    // The whole rest must parse and be finite: "1e999" fails as out of range, and "5 V" stops at
    // the space.
    return error == std::errc() && end == last && std::isfinite(value);
}

// Leading apostrophes are looked through, so "'=1" also needs one and is written "''=1"; "-5"
// needs none because it reads as a number.
bool NeedsApostrophe(QString const& text)
{
    if (text.isEmpty())
        return false;
    QChar const first = text.front();
    if (first == QLatin1Char('\''))
        return NeedsApostrophe(text.mid(1));
    // A tab or carriage return before a formula is skipped by some
    // spreadsheets, which then run the formula all the same.
    bool const formula = first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
        || first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
    return formula && !ReadsAsNumber(text);
}

// A field with a comma, quote, line feed or carriage return is quoted with its inner quotes
// doubled: a"b becomes "a""b".
QString Quoted(QString const& field)
{
    bool const needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}

QString SpreadsheetCell(QString const& text) { return NeedsApostrophe(text) ? QLatin1Char('\'') + text : text; }

// "'abc" stays "'abc": the rest needs no apostrophe, so none was added.
QString SpreadsheetText(QString const& cell)
{
    bool const guarded = cell.startsWith(QLatin1Char('\'')) && NeedsApostrophe(cell.mid(1));
    return guarded ? cell.mid(1) : cell;
}

QByteArray CsvLine(QStringList const& fields)
{
    QStringList quoted;
    for (auto const& field : fields)
        quoted << Quoted(SpreadsheetCell(field));
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

// Tabs and line feeds become spaces, so a field stays one cell on one line when pasted.
QString TabSeparatedLine(QStringList const& fields)
{
    QStringList cleaned;
    for (QString field : fields)
        cleaned << SpreadsheetCell(field).replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cleaned.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

QByteArray CsvTable(QStringList const& header, QList<QStringList> const& rows)
{
    QByteArray csv = QByteArray(kUtf8ByteOrderMark) + CsvLine(header);
    for (auto const& row : rows)
        csv += CsvLine(row);
    return csv;
}

QString TabSeparatedTable(QStringList const& header, QList<QStringList> const& rows)
{
    QString text = TabSeparatedLine(header);
    for (auto const& row : rows)
        text += TabSeparatedLine(row);
    return text;
}

// Text a,"b""c" followed by CRLF and d, read from 0, gives cells a and b"c and leaves `at` on d. A
// quote anywhere outside quotes opens quoting; empty text gives one empty cell.
CsvRow ReadCsvRow(QStringView text, qsizetype& at)
{
    CsvRow row;
    QString cell;
    for (; at < text.size(); ++at) {
        QChar const c = text[at];
        if (row.quoteOpen) {
            if (c != QLatin1Char('"'))
                cell += c;
            else if (at + 1 < text.size() && text[at + 1] == QLatin1Char('"'))
                cell += text[++at];
            else
                row.quoteOpen = false;
        } else if (c == QLatin1Char('"')) {
            row.quoteOpen = true;
        } else if (c == QLatin1Char(',')) {
            row.cells << cell;
            cell.clear();
        } else if (c == QLatin1Char('\n')) {
            ++at;
            break;
        } else if (c == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n')) {
            at += 2;
            break;
        } else {
            cell += c;
        }
    }
    row.cells << cell;
    return row;
}
