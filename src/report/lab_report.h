#pragma once

// The lab report of one experiment as the student hands it in: its title,
// date and time, the circuit pictures as shown, a table of the input fields
// and one of the result fields with their texts exactly as shown, the
// measurement tables, each curve that is shown drawn again with axes in
// physical units, the dialog's explanation and the measurement record.
//
// CollectReport takes everything at once from the open dialog; the report is
// then composed onto pages (PDF or printer) from that snapshot alone.

#include "drawing/plot_curve.h"
#include "platform/dialog_units.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class CDialog;
class PageCanvas;
struct ExperimentInfo;

struct ReportTable {
    QString caption;
    QStringList columns;                            // the columns' headings
    std::vector<std::pair<QString, QStringList>> rows; // a row's label and its cells
};

struct ReportCurve {
    QString caption;
    PlottedCurve curve;
};

struct LabReport {
    QString title;
    QDateTime made;
    std::vector<unsigned> pictures;
    std::vector<std::pair<QString, QString>> inputs;  // name and text as shown
    std::vector<std::pair<QString, QString>> results;
    std::vector<ReportTable> tables;
    std::vector<ReportCurve> curves;
    std::vector<QString> paragraphs;
    QStringList recordHeader;
    std::vector<QStringList> recordRows; // today's
    QString recordSpan;                  // which rows those are, and what else the record holds
};

// The report's one font, the program's own, embedded in the PDF.
inline constexpr auto const& kReportFontFamily = kChineseFontFamily;

LabReport CollectReport(CDialog const& dialog, ExperimentInfo const& experiment);

// Lays the report out on A4 pages, breaking pages between blocks and inside
// long tables (whose heading row is repeated).
void ComposeReport(LabReport const& report, PageCanvas& canvas);

// The x-axis and y-axis tick labels of a curve's plot, at its grid lines:
// values with SI prefixes from the curve's scale, empty without one.
QStringList AbscissaTicks(PlottedCurve const& curve);
QStringList OrdinateTicks(PlottedCurve const& curve);
