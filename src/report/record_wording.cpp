/*
 * Turns a record's source-language texts into the interface's language. A RecordWording is built
 * from the experiment's template and, when given, an open dialog. Each is described twice: once
 * with a SourceTexts in scope, for the source texts, and once without, for the shown ones. Learn
 * pairs the two descriptions by position into four lookup tables. Header, Line, Button and Text
 * map each cell through those tables or through Qt's translation. The CSV and tab-separated
 * writers run the header and then every row of a record through them.
 */
#include "report/record_wording.h"

#include "description/dialog_description.h"
#include "platform/dialog.h"
#include "platform/interface_text.h"
#include "platform/resources.h"
#include "report/csv.h"
#include "report/experiments.h"
#include "report/press_names.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The forms PressName adds after a button's name, as written in the source.
constexpr char kChoiceForm[] = QT_TRANSLATE_NOOP("PressNames", "（%1）");
constexpr char kNotANumberForm[] = QT_TRANSLATE_NOOP("PressNames", "（“%1”不是数字，未计算）");
// Rows of earlier versions, which computed with the previous value.
constexpr char kOldNotANumberForm[] = QT_TRANSLATE_NOOP("PressNames", "（“%1”不是数字，按此前的值计算）");
constexpr char kRefusedForm[] = QT_TRANSLATE_NOOP("PressNames", "（未计算：%1）");

// Translates under "PressNames", the context the QT_TRANSLATE_NOOP marks above use, so each form
// is found as marked.
QString PressForm(char const* form) { return QCoreApplication::translate("PressNames", form); }

// Source texts are Chinese: a cell with no Chinese in it (a number, a time,
// a text from an earlier English run) has nothing to translate.
bool HasChinese(QString const& text)
{
    // Any code unit at or above U+2E80 counts, so the fullwidth brackets of the press forms count
    // too; "12.5" or "10:31:07" has none and comes back untouched.
    for (QChar const c : text)
        if (c.unicode() >= 0x2e80)
            return true;
    return false;
}

}

// The SourceTexts lives until the row is made, so the description, PressName and PressedFieldTexts
// all give source texts.
RecordRow SourceRecordRow(CDialog const& dialog, int button)
{
    SourceTexts const source;
    auto const shown = DescribeDialog(dialog);
    return { RecordTimeNow(), PressName(dialog, shown, button), PressedFieldTexts(shown, button) };
}

// The template is learned first and the dialog second; QHash::insert replaces, so for one source
// name the dialog's shown name wins.
RecordWording::RecordWording(ExperimentInfo const& experiment, CDialog const* dialog)
{
    if (auto const* dialogTemplate = FindDialogTemplate(experiment.templateId)) {
        // Described inside its own block so the SourceTexts is gone before the second, shown
        // description is made.
        DialogDescription source;
        {
            SourceTexts const sourceTexts;
            source = DescribeTemplate(*dialogTemplate);
        }
        Learn(source, DescribeTemplate(*dialogTemplate));
    }
    if (dialog) {
        DialogDescription source;
        {
            SourceTexts const sourceTexts;
            source = DescribeDialog(*dialog);
        }
        Learn(source, DescribeDialog(*dialog));
    }
}

void RecordWording::Learn(DialogDescription const& source, DialogDescription const& shown)
{
    // Pairs are made by position and stop at the shorter list; if a source name repeats, its last
    // pair is kept.
    QStringList const sourceColumns = RecordColumns(source.fields), shownColumns = RecordColumns(shown.fields);
    for (qsizetype i = 0; i < sourceColumns.size() && i < shownColumns.size(); ++i)
        m_columns.insert(sourceColumns[i], shownColumns[i]);
    for (std::size_t i = 0; i < source.fields.size() && i < shown.fields.size(); ++i)
        m_fieldNames.insert(source.fields[i].name, shown.fields[i].name);
    for (std::size_t i = 0; i < source.buttons.size() && i < shown.buttons.size(); ++i) {
        // A press is keyed by the whole pressed name; the caption alone is kept for the choice
        // forms Button reads after it.
        m_presses.insert(PressedButtonName(source.buttons[i]), PressedButtonName(shown.buttons[i]));
        m_captions.insert(source.buttons[i].caption, shown.buttons[i].caption);
    }
}

QStringList RecordWording::Header(QStringList const& source) const
{
    // A column not learned falls to the translator, which gives the name back unchanged when it
    // has no translation.
    QStringList header;
    header.reserve(source.size());
    for (auto const& name : source) {
        auto const it = m_columns.constFind(name);
        // 时间 and 按钮, and a column of an older form of the dialog.
        header << (it != m_columns.cend() ? *it : QCoreApplication::translate("LabReport", name.toUtf8().constData()));
    }
    return header;
}

// Cell 0, the time, is kept as it is, cell 1 is the button and every later cell a text; an empty
// source gives an empty line.
QStringList RecordWording::Line(QStringList const& source) const
{
    QStringList line;
    line.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i)
        line << (i == 0 ? source[i] : i == 1 ? Button(source[i]) : Text(source[i]));
    return line;
}

QString RecordWording::Text(QString const& source) const
{
    if (!HasChinese(source))
        return source;
    // Result words of the cells translate under kResourceContext.
    return QCoreApplication::translate(kResourceContext, source.toUtf8().constData());
}

QString RecordWording::Button(QString const& source) const
{
    if (!HasChinese(source))
        return source;
    // The longest known name that begins the text, then what PressName added.
    QString best;
    // The longest key wins so that a known name which begins a longer one does not take the longer
    // one's press: with keys "A" and "A B", the text "A B（x）" maps through "A B".
    for (auto it = m_presses.cbegin(); it != m_presses.cend(); ++it)
        if (it.key().size() > best.size() && source.startsWith(it.key()))
            best = it.key();
    // With no known name the whole text stays as recorded.
    if (best.isEmpty())
        return source;
    QString shown = m_presses.value(best);
    QString rest = source.mid(best.size());
    // Static, so each pattern is compiled once for every row of every record.
    static QRegularExpression const notANumber(
        QStringLiteral("^（“(.*?)”不是数字，(未计算|按此前的值计算)）"), QRegularExpression::UseUnicodePropertiesOption);
    // The lazy reason ends at the first "）" followed by "（" or the end, so "（未计算：a）b）" keeps "a）b"
    // as its reason.
    static QRegularExpression const refused(QStringLiteral("^（未计算：(.*?)）(?=（|$)"));
    // A choice is one bracket pair holding no bracket; it is rewritten only when its caption was
    // learned.
    static QRegularExpression const choice(QStringLiteral("^（([^（）]*)）"));
    // Each known form at the head of rest is worded and cut off; the first unknown piece is
    // appended with everything after it, as recorded, and ends the loop.
    while (!rest.isEmpty()) {
        QRegularExpressionMatch match;
        if ((match = notANumber.match(rest)).hasMatch()) {
            // "未计算" is three characters and "按此前的值计算" seven, so a capture of size 3 picks the
            // current form; the field name is mapped when learned, kept otherwise.
            shown += PressForm(match.captured(2).size() == 3 ? kNotANumberForm : kOldNotANumberForm)
                         .arg(m_fieldNames.value(match.captured(1), match.captured(1)));
        } else if ((match = refused.match(rest)).hasMatch()) {
            // The reason is the message as the student saw it, in the language of that run.
            shown += PressForm(kRefusedForm).arg(match.captured(1));
        } else if ((match = choice.match(rest)).hasMatch() && m_captions.contains(match.captured(1))) {
            shown += PressForm(kChoiceForm).arg(m_captions.value(match.captured(1)));
        } else {
            shown += rest;
            break;
        }
        // capturedLength() is the whole match, so rest moves past the form just worded.
        rest = rest.mid(match.capturedLength());
    }
    return shown;
}

namespace {

}

// Pieces are handed to put once they reach 1,048,576 bytes, so a piece may run past that by one
// line. After a put fails, later rows are skipped. The last piece, possibly empty, is put at the
// end; false when any put failed.
bool WriteShownRecordCsv(MeasurementRecord const& record, ExperimentInfo const& experiment,
    std::function<bool(QByteArray const&)> const& put)
{
    // Pieces of about a megabyte: the record is read and written row by row.
    constexpr qsizetype kPiece = 1 << 20;
    // Worded from the template alone, with no open dialog.
    RecordWording const wording(experiment);
    QByteArray piece = QByteArray(kUtf8ByteOrderMark) + CsvLine(wording.Header(record.HeaderLine()));
    bool written = true;
    record.ForEachRow([&](RecordRow const& row) {
        if (!written)
            return;
        piece += CsvLine(wording.Line(row.Line()));
        if (piece.size() >= kPiece) {
            written = put(piece);
            piece.clear();
        }
    });
    return written && put(piece);
}

QByteArray ShownRecordCsv(MeasurementRecord const& record, ExperimentInfo const& experiment)
{
    QByteArray csv;
    // Every put succeeds here, so the whole CSV, byte-order mark and header included, ends up in
    // memory.
    WriteShownRecordCsv(record, experiment, [&csv](QByteArray const& piece) {
        csv += piece;
        return true;
    });
    return csv;
}

QString ShownRecordTabSeparated(MeasurementRecord const& record, ExperimentInfo const& experiment)
{
    // No byte-order mark here; the whole text is built in memory.
    RecordWording const wording(experiment);
    QString text = TabSeparatedLine(wording.Header(record.HeaderLine()));
    record.ForEachRow([&](RecordRow const& row) { text += TabSeparatedLine(wording.Line(row.Line())); });
    return text;
}
