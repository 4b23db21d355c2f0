#pragma once

// The measurement record of one experiment: a row per press of a computing or
// plotting button, with the time, the button's caption and every field's text
// as shown after the press. It outlives the dialog (Enter ends four of the
// six) and the program: each row is appended to a CSV file in the user's data
// folder as it is made, and the next opening or start continues from there.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct ExperimentInfo;
struct ShownField;

struct RecordRow {
    QString time;   // hh:mm:ss, local
    QString button; // the caption pressed
    QStringList texts; // one per column, as the fields showed them

    // The row as the record's file has it: the time, the button, the texts.
    QStringList Line() const { return QStringList { time, button } + texts; }
};

class MeasurementRecord {
public:
    // Reads what the file at path holds, if anything.
    explicit MeasurementRecord(QString path);

    QString const& Path() const { return m_path; }
    // The fields' names, one per column after the time and the button.
    QStringList const& Columns() const { return m_columns; }
    std::vector<RecordRow> const& Rows() const { return m_rows; }

    // Adds the row and appends it to the file; false when the file cannot be
    // written (the row is kept for this run all the same). A record whose
    // columns differ from the row's (the dialog changed) starts afresh.
    bool Append(QStringList const& columns, RecordRow row);
    // Starts a new, empty record; the file so far is kept beside it, renamed
    // with the date and time it was last written.
    void Clear();

    QStringList HeaderLine() const;
    // Every row's Line(), in order.
    QList<QStringList> Lines() const;
    QByteArray ToCsv() const;
    QString ToTabSeparated() const;

private:
    QString m_path;
    QStringList m_columns;
    std::vector<RecordRow> m_rows;
};

// The record's column names for a dialog's fields: each field's name, made
// unique where two fields share one (circuit a and b, table a and b) by the
// number of its occurrence: "R1=", "R1= (2)".
QStringList RecordColumns(std::vector<ShownField> const& fields);

// The one record of an experiment in this run, read from its file on first use.
MeasurementRecord& RecordOf(ExperimentInfo const& experiment);
// Forgets the records read so far, as a new start of the program would (tests).
void ForgetLoadedRecords();
