#pragma once

// A measurement record keeps its texts in the source language whatever the
// language it was written under (the column names, the buttons pressed, the
// result words in its cells), so that a record written under one language
// reads whole under the other. Whoever shows it (the copy, the export, the
// lab report) words it in the interface's language here.

#include "report/measurement_record.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class CDialog;
struct DialogDescription;
struct ExperimentInfo;

// The row a press makes, in the source texts: the button's name with the
// circuit chosen, and every field's text as shown.
RecordRow SourceRecordRow(CDialog const& dialog, int button);

class RecordWording {
public:
    // The names of the experiment's template and, when given, those its open
    // dialog shows now (a dialog may relabel a shared place).
    explicit RecordWording(ExperimentInfo const& experiment, CDialog const* dialog = nullptr);

    // The record's header (时间, 按钮, the columns) in the interface's language.
    QStringList Header(QStringList const& source) const;
    // A row's line (time, button, texts) in the interface's language.
    QStringList Line(QStringList const& source) const;
    QString Button(QString const& source) const;
    QString Text(QString const& source) const;

private:
    void Learn(DialogDescription const& source, DialogDescription const& shown);

    QHash<QString, QString> m_columns;
    QHash<QString, QString> m_fieldNames;
    QHash<QString, QString> m_presses;  // "测量表 1 测量" -> "Measurement table 1 Measure"
    QHash<QString, QString> m_captions; // a radio button's caption, for the circuit chosen
};

// The whole record as the export writes it and as the copy puts it on the
// clipboard, in the interface's language. The export hands it to put in
// pieces, read from the file row by row; false when put failed.
bool WriteShownRecordCsv(MeasurementRecord const& record, ExperimentInfo const& experiment,
    std::function<bool(QByteArray const&)> const& put);
QByteArray ShownRecordCsv(MeasurementRecord const& record, ExperimentInfo const& experiment);
QString ShownRecordTabSeparated(MeasurementRecord const& record, ExperimentInfo const& experiment);
