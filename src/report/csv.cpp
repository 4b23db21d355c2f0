#include "report/csv.h"

namespace {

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

QByteArray CsvLine(QStringList const& fields)
{
    QStringList quoted;
    for (auto const& field : fields)
        quoted << Quoted(field);
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QString TabSeparatedLine(QStringList const& fields)
{
    QStringList cleaned;
    for (QString field : fields)
        cleaned << field.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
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

QList<QStringList> ParseCsv(QByteArray const& bytes)
{
    QString const text = QString::fromUtf8(bytes.startsWith(kUtf8ByteOrderMark) ? bytes.mid(3) : bytes);
    QList<QStringList> lines;
    QStringList line;
    QString field;
    bool quoted = false;
    bool lineStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar const c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            lineStarted = true;
        } else if (c == QLatin1Char(',')) {
            line << field;
            field.clear();
            lineStarted = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            line << field;
            lines << line;
            line.clear();
            field.clear();
            lineStarted = false;
        } else {
            field += c;
            lineStarted = true;
        }
    }
    if (lineStarted) {
        line << field;
        lines << line;
    }
    return lines;
}
