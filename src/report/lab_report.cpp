#include "report/lab_report.h"

#include "drawing/circuit_picture.h"
#include "drawing/curve_readout.h"
#include "drawing/plot_curve.h"
#include "platform/dialog.h"
#include "platform/dialog_contents.h"
#include "platform/dialog_template.h"
#include "platform/page_flow.h"
#include "report/experiments.h"
#include "report/measurement_record.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A section's heading is not left alone at the foot of a page: it goes on
// with room for its first lines.
constexpr double kHeadingWithFirstLines = 56;

// Table cells of one measurement table lie 13 units apart; tables are further apart.
constexpr int kTableRowGap = 20;

bool Contains(std::span<int const> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

std::vector<ReportTable> CollectTables(std::vector<ShownField> const& cells)
{
    // Rows by their y, tables by the gaps between rows, columns by x.
    std::map<int, std::vector<ShownField const*>> rows;
    for (auto const& cell : cells)
        rows[cell.y].push_back(&cell);
    std::vector<ReportTable> tables;
    int previousY = 0;
    std::vector<int> columnXs;
    for (auto& [y, row] : rows) {
        std::ranges::sort(row, {}, &ShownField::x);
        if (tables.empty() || y - previousY > kTableRowGap) {
            tables.push_back({ QStringLiteral("测量表 %1").arg(tables.size() + 1), {}, {} });
            columnXs.clear();
            for (auto const* cell : row) {
                tables.back().columns << cell->heading;
                columnXs.push_back(cell->x);
            }
        }
        QStringList texts;
        for (int x : columnXs) {
            auto const it = std::ranges::find(row, x, &ShownField::x);
            texts << (it == row.end() ? QString() : (*it)->text);
        }
        tables.back().rows.push_back({ row.front()->label, texts });
        previousY = y;
    }
    return tables;
}

}

LabReport CollectReport(CDialog const& dialog, ExperimentInfo const& experiment)
{
    LabReport report;
    report.title = QString::fromUtf8(experiment.title);
    report.made = QDateTime::currentDateTime();
    for (auto const* control : PictureControls(dialog))
        if (auto const picture = PictureShown(dialog, *control))
            report.pictures.push_back(*picture);

    auto const fields = ShownFields(dialog);
    auto const names = RecordColumns(fields);
    std::vector<ShownField> cells;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto const& field = fields[i];
        if (field.panelCaption)
            continue; // shown with its curve
        if (!field.heading.isEmpty())
            cells.push_back(field);
        else if (Contains(experiment.resultFields, field.id))
            report.results.push_back({ names[qsizetype(i)], field.text });
        else
            report.inputs.push_back({ names[qsizetype(i)], field.text });
    }
    report.tables = CollectTables(cells);

    for (auto const* panel : CurvePanelControls(dialog)) {
        if (auto const* curve = CurveOnPanel(dialog, panel->id)) {
            QString caption = CaptionAbove(dialog, *panel);
            // A panel without a caption is named by what its curve shows.
            if (caption.isEmpty() && curve->UsableScale())
                caption = QString::fromStdString(curve->scale->name + " " + curve->scale->symbol);
            if (caption.isEmpty())
                caption = QStringLiteral("曲线 %1").arg(report.curves.size() + 1);
            report.curves.push_back({ caption, *curve });
        }
    }
    report.paragraphs = ShownParagraphs(dialog);

    auto const& record = RecordOf(experiment);
    report.recordHeader = record.HeaderLine();
    auto excerpt = RowsOfDay(record, report.made.date());
    report.recordRows = std::move(excerpt.lines);
    report.recordSpan = std::move(excerpt.span);
    return report;
}

QStringList AbscissaTicks(PlottedCurve const& curve)
{
    QStringList ticks;
    auto const* scale = curve.UsableScale();
    for (int line = 0; line < kPlotVerticalLines; ++line) {
        if (!scale) {
            ticks << QString();
            continue;
        }
        double const value = scale->AbscissaAt(line * kPlotGridStep);
        bool const time = scale->abscissa == CurveScale::Abscissa::Time;
        ticks << QString::fromStdString(FormatSi(value, time ? "s" : "rad/s"));
    }
    return ticks;
}

QStringList OrdinateTicks(PlottedCurve const& curve)
{
    QStringList ticks;
    auto const* scale = curve.UsableScale();
    int const nearEdge = PlotZeroLine(curve.placement);
    int const away = PlotGridStepAway(curve.placement);
    for (int line = 0; line < kPlotHorizontalLines; ++line) {
        if (!scale) {
            ticks << QString();
            continue;
        }
        ticks << QString::fromStdString(FormatSi(scale->ValueOf(nearEdge + line * away), scale->unit));
    }
    return ticks;
}

namespace {

void DrawNamedValues(PageFlow& flow, QString const& heading, std::vector<std::pair<QString, QString>> const& values)
{
    if (values.empty())
        return;
    flow.Reserve(kHeadingWithFirstLines);
    flow.Text(heading, { 11, true }, 0, 3);
    // Two name-and-value pairs side by side keep the table short.
    QStringList const header { QStringLiteral("名称"), QStringLiteral("显示值"), QStringLiteral("名称"),
        QStringLiteral("显示值") };
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < values.size(); i += 2) {
        QStringList row { values[i].first, values[i].second };
        if (i + 1 < values.size())
            row << values[i + 1].first << values[i + 1].second;
        else
            row << QString() << QString();
        rows.push_back(row);
    }
    flow.Table(header, rows, 9);
}

void DrawPictures(PageFlow& flow, std::vector<unsigned> const& pictures)
{
    if (pictures.empty())
        return;
    // A picture is 300 x 221 pixels on the screen: 225 x 166 points at 96 dpi.
    double const gap = 12;
    double width = kCircuitPictureWidth * 72.0 / 96.0;
    if (pictures.size() > 1)
        width = std::min(width, (flow.Width() - gap * double(pictures.size() - 1)) / double(pictures.size()));
    double const height = width * kCircuitPictureHeight / kCircuitPictureWidth;
    flow.Reserve(height);
    double x = 0;
    for (unsigned picture : pictures) {
        QRectF const target(x, flow.Y(), width, height);
        flow.Drawing(target, [picture](CDC& dc, CRect rect) { DrawCircuitPicture(dc, rect, picture); });
        x += width + gap;
    }
    flow.Advance(height + 8);
}

void DrawCurve(PageFlow& flow, ReportCurve const& shown)
{
    auto const& curve = shown.curve;
    auto const* scale = curve.UsableScale();
    TextStyle const tickStyle { 7 };
    TextStyle const labelStyle { 8 };
    TextStyle const captionStyle { 10, true };
    // The plot at its true size: 3.8 x 2.3 inches, room left of it for the
    // values and below it for the abscissa.
    constexpr double kLeft = 48, kPlotWidth = 3.8 * 72, kPlotHeight = 2.3 * 72, kBelow = 34;
    double const captionHeight = flow.TextHeight(shown.caption, captionStyle, flow.Width());
    flow.Reserve(captionHeight + 4 + kPlotHeight + kBelow);
    flow.Text(shown.caption, captionStyle, 0, 4);

    QRectF const target(kLeft, flow.Y(), kPlotWidth, kPlotHeight);
    PlotLayout layout;
    flow.Drawing(target, [&](CDC& dc, CRect rect) { layout = DrawPlot(dc, rect, curve); });

    // Ticks at the grid lines, from the layout the plot was drawn with.
    int const nearEdge = PlotZeroLine(curve.placement);
    int const away = PlotGridStepAway(curve.placement);
    auto const point = [&](double panelX, double panelY) {
        return flow.PointFromDevice(QPointF(layout.DeviceX(panelX), layout.DeviceY(panelY)));
    };
    QPointF const corner = point(kPlotFrameLeft, nearEdge);
    QPointF const far = point(kPlotFrameLeft + (kPlotVerticalLines - 1) * kPlotGridStep,
        nearEdge + (kPlotHorizontalLines - 1) * away);
    double const frameBottom = std::max(corner.y(), far.y());
    auto const xTicks = AbscissaTicks(curve);
    for (int line = 0; line < kPlotVerticalLines; ++line) {
        QPointF const at = point(kPlotFrameLeft + line * kPlotGridStep, nearEdge);
        // Every other value one line lower, so wide values do not run together.
        double const row = (line % 2) * 8;
        flow.Label(QRectF(at.x() - 30, frameBottom + 2 + row, 60, 10), Qt::AlignHCenter | Qt::AlignTop, xTicks[line],
            tickStyle);
    }
    auto const yTicks = OrdinateTicks(curve);
    for (int line = 0; line < kPlotHorizontalLines; ++line) {
        QPointF const at = point(kPlotFrameLeft, nearEdge + line * away);
        flow.Label(QRectF(at.x() - kLeft - 2, at.y() - 5, kLeft, 10), Qt::AlignRight | Qt::AlignVCenter, yTicks[line],
            tickStyle);
    }
    QString xName = QStringLiteral("样本 n");
    QString yName = QStringLiteral("面板单位");
    if (scale) {
        bool const time = scale->abscissa == CurveScale::Abscissa::Time;
        xName = time ? QStringLiteral("时间 t") : QStringLiteral("角频率 ω");
        yName = QStringLiteral("%1 %2 (%3)").arg(QString::fromStdString(scale->name),
            QString::fromStdString(scale->symbol), QString::fromStdString(scale->unit));
    }
    double const right = std::max(corner.x(), far.x());
    flow.Label(QRectF(corner.x(), frameBottom + 20, right - corner.x(), 12), Qt::AlignHCenter, xName, labelStyle);
    double const frameTop = std::min(corner.y(), far.y());
    flow.Label(QRectF(right + 4, frameTop, flow.Width() - right - 4, 24), Qt::AlignLeft | Qt::TextWordWrap, yName,
        labelStyle);
    flow.Advance(std::max(kPlotHeight, frameBottom - flow.Y() + kBelow));
}

}

void ComposeReport(LabReport const& report, PageCanvas& canvas)
{
    PageFlow flow(canvas, QString::fromUtf16(kReportFontFamily));
    flow.Text(report.title + QStringLiteral(" 实验报告"), { 16, true }, 0, 2);
    flow.Text(QStringLiteral("日期：%1").arg(report.made.toString(QStringLiteral("yyyy-MM-dd HH:mm"))), { 9 }, 0, 10);

    DrawPictures(flow, report.pictures);
    DrawNamedValues(flow, QStringLiteral("输入参数"), report.inputs);
    DrawNamedValues(flow, QStringLiteral("计算结果"), report.results);
    for (auto const& table : report.tables) {
        flow.Reserve(kHeadingWithFirstLines);
        flow.Text(table.caption, { 11, true }, 0, 3);
        QStringList header { QString() };
        header += table.columns;
        std::vector<QStringList> rows;
        for (auto const& [label, cells] : table.rows)
            rows.push_back(QStringList { label } + cells);
        flow.Table(header, rows, 8);
    }
    if (!report.curves.empty())
        flow.Text(QStringLiteral("曲线"), { 11, true }, 0, 3);
    for (auto const& curve : report.curves)
        DrawCurve(flow, curve);
    if (!report.paragraphs.empty()) {
        flow.Reserve(kHeadingWithFirstLines);
        flow.Text(QStringLiteral("说明与结论"), { 11, true }, 0, 3);
        for (auto const& paragraph : report.paragraphs)
            flow.Text(paragraph, { 9 });
        flow.Advance(6);
    }

    flow.Reserve(kHeadingWithFirstLines);
    flow.Text(QStringLiteral("测量记录"), { 11, true }, 0, 3);
    if (!report.recordSpan.isEmpty())
        flow.Text(report.recordSpan, { 9 }, 0, 3);
    if (report.recordRows.empty()) {
        flow.Text(QStringLiteral("（尚无记录）"), { 9 });
        return;
    }
    // A record of many fields does not fit across a page as columns: each
    // row then lists its fields as "name = text" in one wrapped cell.
    constexpr qsizetype kMostColumns = 11;
    if (report.recordHeader.size() <= kMostColumns) {
        flow.Table(report.recordHeader, report.recordRows, 7);
        return;
    }
    std::vector<QStringList> rows;
    for (auto const& row : report.recordRows) {
        QStringList pairs;
        for (qsizetype c = 2; c < row.size() && c < report.recordHeader.size(); ++c)
            pairs << report.recordHeader[c] + QStringLiteral(" ") + row[c];
        rows.push_back(QStringList { row.value(0), row.value(1), pairs.join(QStringLiteral("；  ")) });
    }
    flow.Table(QStringList { report.recordHeader.value(0), report.recordHeader.value(1), QStringLiteral("各字段") }, rows,
        7);
}
