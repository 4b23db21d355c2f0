#pragma once

// The measurement record of one experiment: a row per press of a computing or
// plotting button, with the date and time, the button's caption and every
// field's text as shown after the press. It outlives the dialog (Esc closes
// it) and the program: each row is appended to a CSV file in the user's data
// folder as it is made.
//
// The file is the one truth, also for two drel windows on one experiment:
// appending, clearing and reading take a lock beside it, and whoever shows,
// copies or exports the record reads the file again when it changed. A row is
// one line (line breaks inside a text become spaces), so a line cut short by a
// full disk, a power cut or a killed program damages no other: the reader
// keeps every complete row and leaves out, and counts, the damaged ones. A
// file saved again by a text editor or spreadsheet with bare line feeds reads
// as well, and rows are appended to it with its own line breaks; a cell of
// two lines that a spreadsheet or a script wrote quoted, with either line
// break inside, reads in its row (record_reader).
//
// The record grows all term, so nothing here holds its rows: a press
// appends its row's bytes and nothing else, a read judges only the bytes
// the file gained since the last, and what a report shows is read from the
// end of the file.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CDialog;
class QLockFile;
struct ExperimentInfo;
struct ShownField;

struct RecordRow {
    QString time;      // local date and time, ISO 8601: "2026-03-05T14:07:31"
    QString button;    // the caption pressed
    QStringList texts; // one per column, as the fields showed them

    // The row as the record's file has it: the time, the button, the texts.
    QStringList Line() const { return QStringList { time, button } + texts; }
    // The day of its time; invalid for a row kept before rows had a date.
    QDate Day() const;
    // "HH:mm:ss" of the time; empty when the time is not one the record writes.
    QString ClockTime() const;
};

// The time of a row made now.
QString RecordTimeNow();

// What a record file holds. Columns are empty when the file has no complete
// header line.
struct RecordContents {
    QStringList columns;
    std::vector<RecordRow> rows;
    int damagedRows { 0 }; // lines left out: cut short, or not of the header's shape
    bool crlf { true };    // the header's line break, which every row must end with
};
RecordContents ParseRecord(QByteArray const& bytes);

// How a change of the record went: on failure, the reason, and the record
// stays as it was.
struct RecordOutcome {
    bool ok { true };
    QString error;
    QString keptPath; // where a clear or a change of columns put the old file
};

class MeasurementRecord {
public:
    // Reads nothing yet: the first look at what it holds does.
    explicit MeasurementRecord(QString path);
    ~MeasurementRecord();
    MeasurementRecord(MeasurementRecord const&) = delete;
    MeasurementRecord& operator=(MeasurementRecord const&) = delete;

    QString const& Path() const { return m_path; }
    // Reads what the file gained since the last read (another drel's rows
    // too), or all of it when it is another file or shorter than read; one
    // stat when it did not change. Every look at what the record holds
    // does this first. A read keeps no rows: their count, the days they
    // are of, and where the latest lie in the file.
    void Refresh() const;
    // The fields' names, one per column after the time and the button.
    QStringList const& Columns() const;
    // The file's rows, then any this run could not write: read from the file
    // whole, row by row, for a whole record's export or copy.
    void ForEachRow(std::function<void(RecordRow const&)> const& take) const;
    // The same rows in one list (small records and tests).
    std::vector<RecordRow> Rows() const;
    std::size_t RowCount() const;
    // The rows of a day (the file's, then those not written yet), the
    // latest `most` of them, read from the end of the file; with how many
    // the day has and the clock times of its first and last.
    struct DayRows {
        std::vector<RecordRow> latest;
        std::size_t total {};
        QString first, last;
    };
    DayRows RowsOf(QDate day, std::size_t most) const;
    // Damaged lines of the file left out at the last read, and why the file
    // could not be read at all (empty when it could, or is missing).
    int DamagedRows() const;
    QString const& ReadError() const;

    // Appends the row to the file, writing only the row's bytes and reading
    // none of the rows before it. When the file's columns differ from the
    // row's (the dialog changed), the old file is first kept aside as a clear
    // keeps it. On failure the row is kept for this run and written with the
    // next row that can be.
    RecordOutcome Append(QStringList const& columns, RecordRow row);
    // Starts a new, empty record; the file so far, with any rows not written
    // yet, is renamed to keptPath (or, when that is taken by now, the next
    // free name like it). When those rows cannot be written, nothing is
    // cleared and the error says why.
    RecordOutcome Clear(QString const& keptPath);
    // Rows this run could not write to the file yet.
    std::size_t UnwrittenRows() const;
    // "<name> <yyyy-MM-dd HH-mm-ss>.csv" beside the file, from the time it was
    // last written, and not taken yet.
    QString ProposedKeptPath() const;

    QStringList HeaderLine() const;
    // Every row's Line(), in order.
    QList<QStringList> Lines() const;
    QByteArray ToCsv() const;
    // The same CSV handed to put in pieces of about a megabyte, read from
    // the file row by row; false when put failed.
    bool WriteCsv(std::function<bool(QByteArray const&)> const& put) const;
    QString ToTabSeparated() const;

    // How many damaged lines of the file now at the path the student has
    // been told of (by the commands); none yet for a new file.
    int DamagedRowsSaid() const { return m_damagedSaid; }
    void SetDamagedRowsSaid(int rows) { m_damagedSaid = rows; }

private:
    struct Identity {
        ino_t inode {};
        off_t size {};
        timespec modified {};
        bool operator==(Identity const& other) const;
    };
    // Rows not written yet that share their columns, in the order made.
    struct Unwritten {
        QStringList columns;
        std::vector<RecordRow> rows;
    };
    // What the reads of the file so far found in it.
    struct Seen;
    std::optional<Identity> FileIdentity() const;
    bool TakeLock(QLockFile& lock, QString& error) const;
    RecordOutcome WriteUnwritten();
    RecordOutcome KeepAside(QString keptPath);
    void Reload() const;
    void ReadFile() const;
    void ReadOn(int fd, off_t from, off_t size, QByteArray const& written = {}) const;
    std::vector<RecordRow> LatestFileRows() const;
    void ForEachFileRow(std::function<void(RecordRow const&)> const& take) const;

    QString m_path;
    std::unique_ptr<Seen> m_seen;
    std::vector<Unwritten> m_unwritten;
    mutable int m_damagedSaid { 0 };
};

// The record's column names for a dialog's fields: each field's name as a
// screen reader says it, with its part of the dialog and its unit
// ("电路(b) R1（欧）", "图(a) U(v)，RL=100Ω"); those names differ, but
// should two ever meet, the later gets the number of its occurrence.
QStringList RecordColumns(std::vector<ShownField> const& fields);
// The record's column names for what a dialog shows now, in the source
// texts whatever the interface's language, so that a record reads under
// every language.
QStringList SourceRecordColumns(CDialog const& dialog);

// The rows a report of today shows: the latest of the given day, and a sentence
// that says which they are and how many more the record holds.
struct RecordExcerpt {
    std::vector<QStringList> lines; // the latest `most` of the day's
    std::size_t total {};           // the day's rows in all
    QString span;
};
RecordExcerpt RowsOfDay(MeasurementRecord const& record, QDate day, std::size_t most);

// Where an experiment's record is kept in the folder: named in the
// interface's language ("实验五 串联谐振电路 测量记录.csv", "Exp. 5 Series
// Resonance measurement record.csv"). A record kept under the other
// language's name is renamed to it, so that one record goes on whatever the
// language; while it cannot be renamed, its own name is used.
QString RecordFilePath(ExperimentInfo const& experiment, QString const& folder);

// The one record of an experiment in this run. Nothing is read here: its
// first look at what the file holds does.
MeasurementRecord& RecordOf(ExperimentInfo const& experiment);
// Forgets the records read so far, as a new start of the program would (tests).
void ForgetLoadedRecords();
