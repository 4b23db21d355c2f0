#pragma once

// The lab report of one experiment as the student hands it in: its title, who
// hands it in and when, the circuit pictures as shown with the note on the
// current directions, the input and result fields with their texts exactly
// as shown and their units, the measurement tables, each curve that is shown
// drawn again in physical units, the plots of kept curves with their legends,
// the verification computed from the values
// shown, the dialog's explanation and the measurement record.
//
// CollectReport takes everything at once from the open dialog; the report is
// then composed onto pages (PDF or printer) from that snapshot alone.

#include "description/dialog_description.h"
#include "drawing/plot_curve.h"
#include "report/curve_plot.h"
#include "report/student_info.h"
#include "platform/dialog_units.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

class CDialog;
class PageCanvas;
struct ExperimentInfo;

struct ReportValue {
    QString name;
    QString text; // as shown
    QString unit; // as the dialog shows it beside the field, else empty
};

using ReportTable = ShownTable;

struct ReportCurve {
    QString caption;
    PlottedCurve curve;
};

// A plot of kept curves with its legend (the curve comparison).
struct ReportComparison {
    QString caption;
    CurvePlotData plot;
};

struct LabReport {
    QString title;
    QDateTime made;
    StudentInfo student;
    QString note; // what gives a current's sign its meaning
    std::vector<unsigned> pictures;
    // Under the pictures: the values they print are examples, the values
    // used are the table's. Empty for a dialog without input values.
    QString pictureValues;
    std::vector<ReportValue> inputs;
    std::vector<ReportValue> results;
    std::vector<ReportTable> tables;
    std::vector<ReportCurve> curves;
    std::vector<ReportComparison> comparisons;
    std::vector<QString> verification;
    std::vector<QString> paragraphs;
    QStringList recordHeader;
    std::vector<QStringList> recordRows; // today's, the latest kMostRecordRowsInReport of them
    std::size_t recordTotal {};          // today's rows in all
    QString recordSpan;                  // which rows those are, and what else the record holds
};

// A report lists this many of the day's latest rows at most and says how
// many there are in all: a term's record runs to hundreds of pages, and the
// export keeps the whole of it.
inline constexpr std::size_t kMostRecordRowsInReport = 100;

// The report's one font, the program's own, embedded in the PDF.
inline constexpr auto const& kReportFontFamily = kChineseFontFamily;

LabReport CollectReport(CDialog const& dialog, ExperimentInfo const& experiment);

// Lays the report out on A4 pages, breaking pages between blocks and inside
// paragraphs and tables too long for what is left of a page (a table's
// heading row is repeated); a text longer than a line breaks between words,
// or inside a word longer than the line.
void ComposeReport(LabReport const& report, PageCanvas& canvas);

// The caption of the curve a panel shows: what its scale says the curve is,
// else the fixed label above the panel (CaptionAbove), else "曲线".
QString PanelCurveCaption(QString const& captionAbove, PlottedCurve const& curve);
