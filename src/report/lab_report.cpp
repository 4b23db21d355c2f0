/*
 * CollectReport takes a snapshot of an open dialog and its experiment and stores it in a
 * LabReport. The snapshot holds the pictures, the visible fields split into inputs and results,
 * the tables, each panel's curve, the comparison plots, the verification lines, the explanation
 * paragraphs and today's excerpt of the measurement record. ComposeReport then draws only that
 * snapshot through one PageFlow, in a fixed order: title block, pictures, inputs, results, tables,
 * curves, comparisons, verification, explanation, record. Each drawing helper reserves the height
 * of its block before drawing, and Heading reserves room for a heading together with its first
 * lines.
 */
#include "report/lab_report.h"

#include "description/dialog_description.h"
#include "drawing/circuit_picture.h"
#include "drawing/plot_curve.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/interface_text.h"
#include "platform/resources.h"
#include "report/curve_comparison.h"
#include "report/curve_plot.h"
#include "report/record_wording.h"
#include "report/experiments.h"
#include "report/measurement_record.h"
#include "report/page_flow.h"
#include "report/verification.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

// A section's heading is not left alone at the foot of a page: it goes on
// with room for its first lines.
constexpr double kHeadingWithFirstLines = 56;

bool Contains(std::span<int const> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}

QString PanelCurveCaption(QString const& captionAbove, PlottedCurve const& curve)
{
    // An empty label above the panel is replaced by the translated "曲线" before CurveCaption is
    // called, so CurveCaption always gets a non-empty fallback.
    return CurveCaption(curve, captionAbove.isEmpty() ? QCoreApplication::translate("LabReport", "曲线") : captionAbove);
}

LabReport CollectReport(CDialog const& dialog, ExperimentInfo const& experiment)
{
    auto const described = DescribeDialog(dialog);
    LabReport report;
    report.title = described.title;
    // The time is taken once and used twice: it is printed as the report's date, and it picks
    // which day's record rows are excerpted below, so the two always agree.
    report.made = QDateTime::currentDateTime();
    report.student = LoadStudentInfo();
    report.note = described.note;
    for (auto const* control : described.pictures)
        if (auto const picture = PictureShown(dialog, *control))
            report.pictures.push_back(*picture);

    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    // When no template is found, the span is empty and inTable is false for every id, so every
    // visible field falls through to inputs or results.
    std::span<TableTemplate const> const tables = dialogTemplate ? dialogTemplate->tables : std::span<TableTemplate const> {};
    auto const inTable = [&tables](int id) {
        return std::ranges::any_of(tables, [id](TableTemplate const& table) { return Contains(table.cells, id); });
    };
    ShownTexts texts;
    for (auto const& field : described.fields) {
        // Every visible field goes into texts, including panel captions and table cells, because
        // the verification reads shown values by id. That is why this assignment comes before the
        // skip below.
        if (!field.hidden)
            texts[field.id] = field.text; // what the chosen circuit shows
        if (field.panelCaption || field.hidden || inTable(field.id))
            continue; // a caption goes with its curve, a cell with its table; a hidden field is not shown
        ReportValue value { field.caption, field.text, field.unit };
        // A field is a result only if its id is listed in experiment.resultFields; every other
        // field is an input. Both lists keep the dialog's field order.
        if (Contains(experiment.resultFields, field.id))
            report.results.push_back(std::move(value));
        else
            report.inputs.push_back(std::move(value));
    }
    report.tables = described.tables;
    // The note on example values is added only when there are both pictures and input values it
    // can refer to.
    if (!report.pictures.empty() && !report.inputs.empty())
        report.pictureValues = QCoreApplication::translate("LabReport",
            "电路图只示意电路的结构，图上标注的元件数值是示例；计算所用的数值是下面“输入参数”中的数值。");

    // A panel for which CurveOnPanel finds no curve adds nothing, so report.curves can be shorter
    // than described.panels.
    for (auto const& panel : described.panels)
        if (auto const* curve = CurveOnPanel(dialog, panel.control->id))
            report.curves.push_back({ PanelCurveCaption(panel.caption, *curve), *curve });
    auto const& comparison = ComparisonOf(experiment);
    for (auto const& plot : comparison.plots)
        report.comparisons.push_back(
            { ComparisonCaption(plot, comparison.normalised), ComparisonPlotData(plot, comparison.normalised) });
    // This must come after the curves are collected, because the verification is computed from
    // them as well as from the shown texts and the dialog's presses.
    report.verification = VerificationLines(dialog.TemplateId(), texts, report.curves, PressesOf(dialog));
    report.paragraphs = described.paragraphs;
    // An experiment with its own explanation replaces the dialog's paragraphs entirely rather than
    // adding to them.
    if (experiment.reportExplanation)
        report.paragraphs = { ResourceText(experiment.reportExplanation) };

    auto const& record = RecordOf(experiment);
    RecordWording const wording(experiment, &dialog);
    report.recordHeader = wording.Header(record.HeaderLine());
    // The excerpt holds at most kMostRecordRowsInReport lines, while total counts all of the day's
    // rows. For example, with 250 rows today it holds 100 lines and total is 250, and DrawRecord
    // then prints the "共 250 行" notice.
    auto excerpt = RowsOfDay(record, report.made.date(), kMostRecordRowsInReport);
    report.recordTotal = excerpt.total;
    for (auto const& line : excerpt.lines)
        report.recordRows.push_back(wording.Line(line));
    report.recordSpan = std::move(excerpt.span);
    return report;
}

namespace {

void Heading(PageFlow& flow, QString const& text)
{
    flow.Reserve(kHeadingWithFirstLines);
    flow.Text(text, { 11, true }, 0, 3);
}

void DrawNamedValues(PageFlow& flow, QString const& heading, std::vector<ReportValue> const& values)
{
    if (values.empty())
        return;
    Heading(flow, heading);
    // A dialog that writes its units into the labels ("R1（欧）") has no unit column.
    bool const units = std::ranges::any_of(values, [](ReportValue const& value) { return !value.unit.isEmpty(); });
    auto const cells = [units](ReportValue const& value) {
        QStringList cells { value.name, value.text };
        if (units)
            cells << value.unit;
        return cells;
    };
    // Two fields side by side keep the table short.
    QStringList header { QCoreApplication::translate("LabReport", "名称"), QCoreApplication::translate("LabReport", "显示值") };
    if (units)
        header << QCoreApplication::translate("LabReport", "单位");
    // The header is doubled because each table row holds two values side by side. With units, 3
    // columns become 6.
    header += header;
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < values.size(); i += 2) {
        QStringList row = cells(values[i]);
        // With an odd count, the last row is padded with as many empty cells as one value takes.
        // For example, 5 values with units give 3 rows, the last being name, text, unit and three
        // empty cells, so every row is as wide as the header.
        row += i + 1 < values.size() ? cells(values[i + 1]) : QStringList(row.size(), QString());
        rows.push_back(row);
    }
    flow.Table(header, rows, 9);
}

// A table as the dialog shows it, or turned when it has more columns than
// rows, so that its numbers keep their full width across an A4 page: the
// load steps of a measurement table then run down the page.
void DrawTable(PageFlow& flow, ReportTable const& table)
{
    Heading(flow, table.caption);
    QStringList header { table.corner };
    std::vector<QStringList> rows;
    // The table is turned when it has fewer row labels than columns. For example, 2 row labels and
    // 8 columns give a header of the corner plus 2 labels, and 8 rows, each a column name followed
    // by cell c of every original row. value(c) yields an empty string where a row is short.
    if (qsizetype(table.rowLabels.size()) < table.columns.size()) {
        for (auto const& label : table.rowLabels)
            header << label;
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            QStringList row { table.columns[c] };
            for (auto const& cells : table.cells)
                row << cells.value(c);
            rows.push_back(row);
        }
    } else {
        header += table.columns;
        for (std::size_t r = 0; r < table.rowLabels.size(); ++r)
            rows.push_back(QStringList { table.rowLabels[r] } + table.cells[r]);
    }
    flow.Table(header, rows, 9);
}

void DrawPictures(PageFlow& flow, std::vector<unsigned> const& pictures, QString const& note, QString const& values)
{
    if (pictures.empty())
        return;
    // A picture is 300 x 221 pixels on the screen: 225 x 166 points at 96 dpi.
    double const gap = 12;
    // This line converts 300 screen pixels to 225 points.
    double width = kCircuitPictureWidth * 72.0 / 96.0;
    if (pictures.size() > 1)
        width = std::min(width, (flow.Width() - gap * double(pictures.size() - 1)) / double(pictures.size()));
    // The height keeps the picture's proportions, so a width of 225 gives 166.
    double const height = width * kCircuitPictureHeight / kCircuitPictureWidth;
    // The reservation covers the pictures plus the start of the note. The flow then advances only
    // height + 3, leaving the rest for the note's first line.
    flow.Reserve(height + 16);
    double x = 0;
    for (unsigned picture : pictures) {
        // Every picture is placed at the same Y, and only x moves. The flow advances once, after
        // the loop.
        QRectF const target(x, flow.Y(), width, height);
        flow.Drawing(target, [picture](CDC& dc, CRect rect) { DrawCircuitPicture(dc, rect, picture); });
        x += width + gap;
    }
    flow.Advance(height + 3);
    // The arrows in the picture give the currents their signs.
    flow.Text(note, { 9 }, 0, values.isEmpty() ? 8 : 2);
    if (!values.isEmpty())
        flow.Text(values, { 9 }, 0, 8);
}

void DrawCurve(PageFlow& flow, ReportCurve const& shown)
{
    flow.Reserve(kCurvePlotSize.height() + 8);
    QRectF const box(0, flow.Y(), kCurvePlotSize.width(), kCurvePlotSize.height());
    // The one curve is passed as a one-element span over its own address.
    DrawCurvePlot(flow.Painter(), box, flow.FontFamily(), shown.caption, std::span(&shown.curve, 1));
    flow.Advance(kCurvePlotSize.height() + 8);
}

void DrawComparison(PageFlow& flow, ReportComparison const& shown)
{
    // Unlike a single curve's fixed kCurvePlotSize, a comparison's size depends on its plot and
    // font. So it is measured before reserving.
    QSizeF const size = CurvePlotSizeFor(shown.plot, flow.FontFamily());
    flow.Reserve(size.height() + 8);
    DrawCurvePlot(flow.Painter(), QRectF(QPointF(0, flow.Y()), size), flow.FontFamily(), shown.caption, shown.plot);
    flow.Advance(size.height() + 8);
}

QString StudentLine(StudentInfo const& student)
{
    // An empty student field prints a blank to be filled in by hand.
    auto const or_blank = [](QString const& text) { return text.isEmpty() ? QCoreApplication::translate("LabReport", "＿＿＿＿") : text; };
    return QCoreApplication::translate("LabReport", "姓名：%1　　学号：%2　　班级：%3")
        .arg(or_blank(student.name), or_blank(student.number), or_blank(student.className));
}

void DrawRecord(PageFlow& flow, LabReport const& report)
{
    Heading(flow, QCoreApplication::translate("LabReport", "测量记录"));
    // The span line is printed even when there are no rows, because it says what the record holds
    // for other days.
    if (!report.recordSpan.isEmpty())
        flow.Text(report.recordSpan, { 9 }, 0, 3);
    if (report.recordRows.empty()) {
        flow.Text(QCoreApplication::translate("LabReport", "（尚无记录）"), { 9 });
        return;
    }
    // The "latest rows" notice appears only when the day has more rows than are listed.
    if (report.recordTotal > report.recordRows.size())
        flow.Text(QCoreApplication::translate("LabReport", "记录共 %1 行，这里列出最近的 %2 行；完整的记录可用“导出测量记录”保存为表格。")
                      .arg(report.recordTotal)
                      .arg(report.recordRows.size()),
            { 9 }, 0, 4);
    // The whole record is tried as a table first, in a 7-point size. Only when it does not fit is
    // the block layout below used.
    if (flow.TableFits(report.recordHeader, report.recordRows, 7)) {
        flow.Table(report.recordHeader, report.recordRows, 7);
        return;
    }
    // A record of many fields does not fit across a page as columns: each
    // row is a block, its time and button, then its fields as "name text"
    // pairs that wrap between pairs, never inside one.
    for (auto const& row : report.recordRows) {
        flow.Reserve(24);
        // value() returns an empty string for a missing cell, so a short row still prints its time
        // and button line.
        flow.Text(row.value(0) + QCoreApplication::translate("LabReport", "　") + row.value(1), { 7, true }, 0, 1);
        QStringList pairs;
        // Column 2 onward holds the fields. The loop is bounded by both the row and the header, so
        // cells beyond the header's names are not printed.
        for (qsizetype c = 2; c < row.size() && c < report.recordHeader.size(); ++c)
        {
            // "电路(a) R1（欧）：100"; a field the press did not use is left out.
            if (!row[c].isEmpty())
                pairs << report.recordHeader[c] + QCoreApplication::translate("LabReport", "：") + row[c];
        }
        flow.Items(pairs, { 7 }, 10, 4);
    }
}

}

void ComposeReport(LabReport const& report, PageCanvas& canvas)
{
    // All drawing goes through this one flow, and the order of the calls below is the order on the
    // page.
    PageFlow flow(canvas, QString::fromUtf16(kReportFontFamily));
    flow.Text(report.title + QCoreApplication::translate("LabReport", " 实验报告"), { 16, true }, 0, 4);
    flow.Text(StudentLine(report.student), { 10 }, 0, 2);
    flow.Text(QCoreApplication::translate("LabReport", "日期：%1").arg(report.made.toString(QStringLiteral("yyyy-MM-dd HH:mm"))), { 9 }, 0, 10);

    DrawPictures(flow, report.pictures, report.note, report.pictureValues);
    DrawNamedValues(flow, QCoreApplication::translate("LabReport", "输入参数"), report.inputs);
    DrawNamedValues(flow, QCoreApplication::translate("LabReport", "计算结果"), report.results);
    for (auto const& table : report.tables)
        DrawTable(flow, table);
    if (int const curves = static_cast<int>(report.curves.size()); curves > 0)
        Heading(flow, QCoreApplication::translate("LabReport", "曲线", "heading over the curves", curves));
    for (auto const& curve : report.curves)
        DrawCurve(flow, curve);
    if (!report.comparisons.empty())
        Heading(flow, QCoreApplication::translate("LabReport", "曲线比较"));
    for (auto const& comparison : report.comparisons)
        DrawComparison(flow, comparison);
    if (!report.verification.empty()) {
        Heading(flow, QCoreApplication::translate("LabReport", "验证"));
        for (auto const& line : report.verification)
            flow.Text(line, { 9 }, 0, 2);
        // This extra gap separates the section from the next heading.
        flow.Advance(6);
    }
    if (!report.paragraphs.empty()) {
        Heading(flow, QCoreApplication::translate("LabReport", "说明与结论"));
        for (auto const& paragraph : report.paragraphs)
            flow.Text(paragraph, { 9 });
        flow.Advance(6);
    }
    // The record section is always drawn. With no rows it says so rather than being left out.
    DrawRecord(flow, report);
}
