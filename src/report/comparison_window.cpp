/*
 * Records which inputs drew each curve that a dialog's panels show, keeps chosen curves in the
 * experiment's comparison, and builds the plot window that shows them. A press stores one note per
 * newly drawn plot in a process-wide map keyed weakly by the plot. It also stores the note per
 * panel widget, so a curve redrawn without a press inherits the panel's last note; KeepPanelCurve
 * reads that note when it adds the curve. WindowContent gives the plot window callbacks that
 * re-read the comparison on each call and share one WindowState: paint fills it, and overlay and
 * menu read it, so readouts and nearest-curve lookups need the page to have been painted first.
 * The image, SVG, clipboard and file commands take a plot index and yield nothing for an index out
 * of range.
 */
#include "report/comparison_window.h"

#include "drawing/curve_readout.h"
#include "description/dialog_description.h"
#include "description/field_names.h"
#include "drawing/panel_state.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/interface_text.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "report/csv.h"
#include "report/experiments.h"
#include "report/files_and_clipboard.h"
#include "report/lab_report.h"
#include "report/page_flow.h"
#include "report/plot_window.h"
#include "report/press_names.h"
#include "report/rendering.h"
#include "report/report_commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// What a press left beside each curve it drew: the inputs as shown then.
struct PressNote {
    // Label, text and unit of each input field as the dialog showed it, filtered by InputFields.
    std::vector<KeptField> fields;
    // The name PressName gave; empty when KeepPanelCurve had to build the note itself.
    QString press;
    QDateTime pressed;
};

// Keyed by the plot a panel keeps: a curve drawn anew is another plot, so a
// note never names a curve another press drew.
using PressNotes = std::map<std::weak_ptr<PanelPlot const>, PressNote, std::owner_less<>>;

// One map for the whole process; owner_less orders the weak keys by control block, so an expired
// key still sorts and NotePress can erase it.
PressNotes& Notes()
{
    static PressNotes notes;
    return notes;
}

// The note of the last curve each panel showed, for a curve drawn anew on it
// from the same press's values.
struct PanelNote {
    // QPointer becomes null when the widget is destroyed, and NotePanel then drops the entry.
    QPointer<QWidget> panel;
    PressNote note;
};

std::vector<PanelNote>& PanelNotes()
{
    static std::vector<PanelNote> notes;
    return notes;
}

// Keeps at most one entry per live panel: entries of destroyed panels and any older entry for this
// panel go before the new one is appended.
void NotePanel(QWidget* panel, PressNote const& note)
{
    auto& notes = PanelNotes();
    std::erase_if(notes, [panel](PanelNote const& kept) { return !kept.panel || kept.panel == panel; });
    notes.push_back({ panel, note });
}

// A field is skipped when it is a panel caption, is hidden, carries a heading, is among the
// experiment's result fields or has no label, so only labelled visible inputs remain, in the
// description's order.
std::vector<KeptField> InputFields(DialogDescription const& shown, ExperimentInfo const& experiment)
{
    std::vector<KeptField> fields;
    for (auto const& field : shown.fields) {
        bool const result = std::ranges::find(experiment.resultFields, field.id) != experiment.resultFields.end();
        if (field.panelCaption || field.hidden || !field.heading.isEmpty() || result || field.label.isEmpty())
            continue;
        fields.push_back({ field.label, field.text, field.unit });
    }
    return fields;
}

// Null both when the control has no panel state and when its state holds no plot.
std::shared_ptr<PanelPlot const> PlotOn(CDialog const& dialog, int panel)
{
    auto const* state = StateOf(dialog.GetDlgItem(panel));
    return state ? state->plot : nullptr;
}

QString Note()
{
    return QCoreApplication::translate("ComparisonWindow", "比较的曲线保留到程序退出为止，不会存入文件；要留下它们，请导出数据或保存图像，"
                                     "或导出实验报告。");
}

QString FontFamily() { return QString::fromUtf16(kReportFontFamily); }

// The window's plot at 1.4 times its size in points.
constexpr double kScreenZoom = 1.4;

// An image of the plot: its natural proportions at 1.6 times its size in
// points, so its texts read as on a printed page.
constexpr double kImageZoom = 1.6;

// An empty size for an index past the last plot, which ComparisonImage, ComparisonSvg and
// SaveComparisonImage take as nothing to render.
QSize ImageSize(ExperimentInfo const& experiment, std::size_t plot)
{
    auto const& comparison = ComparisonOf(experiment);
    if (plot >= comparison.plots.size())
        return {};
    auto const data = ComparisonPlotData(comparison.plots[plot], comparison.normalised);
    return (CurvePlotSizeFor(data, FontFamily()) * kImageZoom).toSize();
}

// The lambda holds the experiment by reference and re-reads the comparison when it paints, so it
// checks the index again. It scales uniformly by the smaller ratio and lays out in size/scale:
// natural 500×300 in 800×600 gives scale min(1.6, 2) = 1.6 and a 500×375 layout.
Painting ImagePainting(ExperimentInfo const& experiment, std::size_t plot)
{
    return [&experiment, plot](QPainter& painter, QSizeF size) {
        auto const& comparison = ComparisonOf(experiment);
        if (plot >= comparison.plots.size())
            return;
        auto const& shown = comparison.plots[plot];
        auto const data = ComparisonPlotData(shown, comparison.normalised);
        QSizeF const natural = CurvePlotSizeFor(data, FontFamily());
        double const scale = std::min(size.width() / natural.width(), size.height() / natural.height());
        painter.save();
        painter.scale(scale, scale);
        DrawCurvePlot(painter, QRectF(QPointF(), size / scale), FontFamily(),
            ComparisonCaption(shown, comparison.normalised), data);
        painter.restore();
    };
}

// What the window keeps between drawing a page and the mouse moving over
// it: the page's data and where its frame fell.
struct WindowState {
    // Both maps are keyed by page index and filled only by the paint callback.
    std::map<int, CurvePlotData> data;
    std::map<int, PlotFrame> frames;
};

// Nothing is drawn unless the frame was drawn and the mouse is inside it. lines[0] is a heading in
// both branches; line k+1 belongs to the curve whose index is shown[k], which is how the legend
// loop below pairs text with pen.
void DrawReadout(QPainter& painter, QSizeF size, CurvePlotData const& data, PlotFrame const& frame, QPointF mouse)
{
    if (!frame.drawn || !frame.frame.contains(mouse))
        return;
    double const x = frame.ValueX(mouse.x());
    QStringList lines;
    std::vector<std::size_t> shown;
    std::vector<QPointF> marks; // on paths: each path's point nearest the mouse
    if (data.paths) {
        // A trajectory passes one abscissa many times: each path is read at
        // its point nearest the mouse.
        lines << QCoreApplication::translate("ComparisonWindow", "各曲线上离鼠标最近的点");
        // A path for which NearestPointOnPath finds no point gets neither a line nor a mark.
        for (std::size_t i = 0; i < data.lines.size(); ++i)
            if (auto const point = NearestPointOnPath(data.lines[i], frame, mouse)) {
                lines << QCoreApplication::translate("ComparisonWindow", "%1：%2 = %3，%4 = %5")
                             .arg(data.lines[i].legend, AxisSymbol(data.x), AxisValueText(point->x(), data.x),
                                 AxisSymbol(data.y), AxisValueText(point->y(), data.y));
                shown.push_back(i);
                marks.push_back(frame.Map(*point));
            }
    } else {
        lines << QStringLiteral("%1 = %2").arg(AxisSymbol(data.x), AxisValueText(x, data.x));
        for (std::size_t i = 0; i < data.lines.size(); ++i)
            if (auto const value = LineValueAt(data.lines[i], x)) {
                lines << QCoreApplication::translate("ComparisonWindow", "%1：%2 = %3").arg(data.lines[i].legend, AxisSymbol(data.y), AxisValueText(*value, data.y));
                shown.push_back(i);
            }
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (data.paths) {
        for (std::size_t k = 0; k < marks.size(); ++k) {
            painter.setPen(QPen(LineColour(data.lines[shown[k]].pen), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(marks[k], 4, 4);
        }
    } else {
        painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
        painter.drawLine(QPointF(mouse.x(), frame.frame.top()), QPointF(mouse.x(), frame.frame.bottom()));
    }
    // Each value beside a stretch of its curve's pen, in its colour.
    QFontMetricsF const metrics(painter.font());
    constexpr double kSwatch = 18, kPad = 5;
    double width = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        width = std::max(width, metrics.horizontalAdvance(lines[i]) + (i > 0 ? kSwatch + 4 : 0));
    QSizeF const box(width + 2 * kPad, lines.size() * metrics.height() + 2 * kPad);
    QPointF corner = mouse + QPointF(14, 14);
    // The box goes 14 px right of and below the mouse. It flips to the left on crossing the right
    // edge and rises to the bottom edge on crossing it, clamped at 0. Width 400, mouse x 350, box
    // 120: 350+14+120 = 484 > 400, so x = 350−14−120 = 216.
    if (corner.x() + box.width() > size.width())
        corner.setX(std::max(0.0, mouse.x() - 14 - box.width()));
    if (corner.y() + box.height() > size.height())
        corner.setY(std::max(0.0, size.height() - box.height()));
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(QRectF(corner, box));
    painter.setPen(Qt::black);
    double y = corner.y() + kPad;
    painter.drawText(QRectF(corner.x() + kPad, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, lines[0]);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        y += metrics.height();
        std::size_t const pen = data.lines[shown[k]].pen;
        QColor const colour = LineColour(pen);
        // The stretch uses the curve's pen at width 2; the text takes only its colour.
        painter.setPen(LinePen(pen, 2));
        double const middle = y + metrics.height() / 2;
        painter.drawLine(QPointF(corner.x() + kPad, middle), QPointF(corner.x() + kPad + kSwatch, middle));
        painter.setPen(colour);
        painter.drawText(QRectF(corner.x() + kPad + kSwatch + 4, y, width, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, lines[qsizetype(k + 1)]);
    }
    painter.restore();
}

// A stretch of a curve's pen, as its legend shows it.
QIcon PenSwatch(std::size_t pen)
{
    // Used as the icon of each row of the window's table.
    QPixmap swatch(28, 12);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(LinePen(pen, 2));
    painter.drawLine(QPointF(1, 6), QPointF(27, 6));
    painter.end();
    return QIcon(swatch);
}

QString DescribePlot(ComparisonPlot const& plot, bool normalised)
{
    return QCoreApplication::translate("ComparisonWindow", "%1，共 %2 条曲线：%3")
        .arg(ComparisonCaption(plot, normalised))
        .arg(plot.curves.size())
        .arg(Legends(plot).join(QCoreApplication::translate("ComparisonWindow", "；")));
}

// Every callback re-reads ComparisonOf(experiment), so the window follows curves added, removed or
// normalised without being rebuilt. The callbacks hold the dialog and experiment by reference and
// share `state` through a shared_ptr.
PlotWindowContent WindowContent(CDialog& dialog, ExperimentInfo const& experiment)
{
    auto const state = std::make_shared<WindowState>();
    PlotWindowContent content;
    content.title = QCoreApplication::translate("ComparisonWindow", "曲线比较 - %1").arg(ResourceText(experiment.title));
    content.note = Note();
    // Page i is plot i; KeepPanelCurve opens the window on a page by this name.
    content.pages = [&experiment] {
        QStringList pages;
        for (auto const& plot : ComparisonOf(experiment).plots)
            pages << plot.name;
        return pages;
    };
    content.paint = [&experiment, state](QPainter& painter, QSizeF size, int page) {
        auto const& comparison = ComparisonOf(experiment);
        if (page < 0 || std::size_t(page) >= comparison.plots.size())
            return;
        auto const& plot = comparison.plots[std::size_t(page)];
        auto data = ComparisonPlotData(plot, comparison.normalised);
        // The plot's texts are sized in points for a page: on the screen
        // they are drawn larger, the frame filling what the window leaves.
        painter.save();
        // In a 700×420 window the plot is laid out at (6, 6) in 700/1.4−12 = 488 by 420/1.4−12 =
        // 288 points, then drawn 1.4 times larger.
        painter.scale(kScreenZoom, kScreenZoom);
        auto frame = DrawCurvePlot(painter, QRectF(QPointF(6, 6), size / kScreenZoom - QSizeF(12, 12)), FontFamily(),
            ComparisonCaption(plot, comparison.normalised), data);
        painter.restore();
        // DrawCurvePlot returns the frame in scaled coordinates; multiplying its corners by the
        // zoom gives window pixels, in which overlay and menu receive mouse positions.
        frame.frame = QRectF(frame.frame.topLeft() * kScreenZoom, frame.frame.bottomRight() * kScreenZoom);
        state->frames[page] = frame;
        state->data[page] = std::move(data);
    };
    // Draws nothing for a page whose paint has not yet stored data and frame.
    content.overlay = [state](QPainter& painter, QSizeF size, int page, QPointF mouse) {
        auto const data = state->data.find(page);
        auto const frame = state->frames.find(page);
        if (data != state->data.end() && frame != state->frames.end())
            DrawReadout(painter, size, data->second, frame->second, mouse);
    };
    content.describe = [&experiment](int page) {
        auto const& comparison = ComparisonOf(experiment);
        return page >= 0 && std::size_t(page) < comparison.plots.size()
            ? DescribePlot(comparison.plots[std::size_t(page)], comparison.normalised)
            : QString();
    };
    // One summary row per kept curve in plot order, and one icon pushed per curve in the same
    // order, so each row's icon is its own curve's pen.
    content.table = [&experiment](int page) {
        auto const& comparison = ComparisonOf(experiment);
        PlotWindowTable table;
        if (page < 0 || std::size_t(page) >= comparison.plots.size())
            return table;
        auto const& plot = comparison.plots[std::size_t(page)];
        auto const summary = ComparisonSummary(plot, comparison.normalised);
        table.name = QCoreApplication::translate("ComparisonWindow", "曲线数值：%1").arg(plot.name);
        table.description = QCoreApplication::translate("ComparisonWindow",
            "每条比较曲线一行：图例，起点和终点的值，最大值和最小值，括号里是取得该值的横坐标");
        table.header = summary.header;
        table.rows = summary.rows;
        for (auto const& kept : plot.curves)
            table.rowIcons.push_back(PenSwatch(kept.pen));
        return table;
    };
    // A negative page becomes a huge size_t in `plot`, so every plot < size test fails and no
    // curve is chosen for removal.
    content.menu = [&dialog, &experiment, state](int page, std::optional<QPointF> at) {
        auto const plot = std::size_t(page);
        auto& comparison = ComparisonOf(experiment);
        bool const normalisable = plot < comparison.plots.size() && CanNormalise(comparison.plots[plot]);
        std::vector<ContextMenuSection> sections;
        sections.push_back({
            { QCoreApplication::translate("ComparisonWindow", "复制图像(&I)"), [&experiment, plot] { CopyComparisonImage(experiment, plot); } },
            { QCoreApplication::translate("ComparisonWindow", "保存图像(&G)..."), [&experiment, plot] { SaveComparisonImage(experiment, plot); } },
            { QCoreApplication::translate("ComparisonWindow", "复制数据(&D)"), [&experiment, plot] { CopyComparisonData(experiment, plot); } },
            { QCoreApplication::translate("ComparisonWindow", "导出数据(&E)..."), [&experiment, plot] { ExportComparisonData(experiment, plot); } },
        });
        // The curve nearest the mouse; from the keyboard, the one whose row of
        // the table has the focus (a row per curve, in their order), else the
        // one added last.
        std::optional<std::size_t> removed;
        // The focused table's current row picks the curve only when in range; any other focus
        // leaves the last curve.
        if (plot < comparison.plots.size() && !comparison.plots[plot].curves.empty()) {
            removed = comparison.plots[plot].curves.size() - 1;
            auto const* table = qobject_cast<QTableWidget const*>(QApplication::focusWidget());
            if (table && table->currentRow() >= 0
                && std::size_t(table->currentRow()) < comparison.plots[plot].curves.size())
                removed = std::size_t(table->currentRow());
        }
        // A mouse position overrides the keyboard choice; no curve is chosen when the page was not
        // painted or NearestLine finds none, which disables the remove entry.
        if (at) {
            auto const data = state->data.find(page);
            auto const frame = state->frames.find(page);
            removed = data != state->data.end() && frame != state->frames.end()
                ? NearestLine(data->second, frame->second, *at)
                : std::nullopt;
        }
        ContextMenuSection curves {
            { QCoreApplication::translate("ComparisonWindow", "移除曲线(&R)"),
                [&dialog, &experiment, plot, removed] {
                    // Reachable only through the entry enabled by removed.has_value(), so the
                    // dereference always has a value.
                    RemoveFromComparison(ComparisonOf(experiment), plot, *removed);
                    RefreshPlotWindow(dialog);
                },
                removed.has_value() },
            { QCoreApplication::translate("ComparisonWindow", "全部清除(&L)"),
                [&dialog, &experiment] {
                    // ClearComparison asks first; the window is refreshed only when the curves
                    // really went.
                    if (ClearComparison(experiment))
                        RefreshPlotWindow(dialog);
                } },
        };
        // Offered only for a plot CanNormalise accepts, checked when on; it flips the single flag
        // all plots share.
        if (normalisable)
            curves.push_back({ QCoreApplication::translate("ComparisonWindow", "归一化(&N)"),
                [&dialog, &experiment] {
                    auto& kept = ComparisonOf(experiment);
                    kept.normalised = !kept.normalised;
                    RefreshPlotWindow(dialog);
                },
                true, {}, comparison.normalised });
        sections.push_back(std::move(curves));
        return sections;
    };
    // Decided once, when the content is built, from the plots kept at that time.
    bool const normalisable = std::ranges::any_of(ComparisonOf(experiment).plots, CanNormalise);
    if (normalisable)
        content.choice = PlotWindowContent::Choice { QCoreApplication::translate("ComparisonWindow", "归一化(&N)"),
            [&experiment] { return ComparisonOf(experiment).normalised; },
            [&experiment](bool on) { ComparisonOf(experiment).normalised = on; } };
    return content;
}

}

// A plot already in Notes keeps its note, so panels this press did not redraw keep the press that
// drew them. The note is built lazily on the first new plot and shared by every panel the press
// redrew, each of which also records it for NoteRedrawnCurves.
void NotePress(CDialog const& dialog, DialogDescription const& shown, int button, ExperimentInfo const& experiment)
{
    auto& notes = Notes();
    std::erase_if(notes, [](auto const& note) { return note.first.expired(); });
    std::optional<PressNote> note;
    for (auto const& panel : shown.panels) {
        auto const plot = PlotOn(dialog, panel.control->id);
        if (!plot || notes.contains(plot))
            continue;
        if (!note)
            note = PressNote { InputFields(shown, experiment), PressName(dialog, shown, button), QDateTime::currentDateTime() };
        notes[plot] = *note;
        NotePanel(dialog.GetDlgItem(panel.control->id)->Widget(), *note);
    }
}

// For each curve panel of the dialog's template whose plot has no note, copies the note last
// recorded for that widget; a panel with no recorded note leaves its plot without one. Nothing
// happens for an unknown template id.
void NoteRedrawnCurves(CDialog const& dialog)
{
    auto& notes = Notes();
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    if (!dialogTemplate)
        return;
    for (auto const* panel : CurvePanels(dialogTemplate->controls)) {
        auto const plot = PlotOn(dialog, panel->id);
        if (!plot || notes.contains(plot))
            continue;
        QWidget* widget = dialog.GetDlgItem(panel->id)->Widget();
        // Entries of destroyed widgets project to a null pointer and cannot match.
        auto const last = std::ranges::find(PanelNotes(), widget, [](PanelNote const& kept) { return kept.panel.data(); });
        if (last != PanelNotes().end())
            notes[plot] = last->note;
    }
}

// Nothing is kept when the panel shows no plot or CanCompare refuses its curve. NoteRedrawnCurves
// runs first, so a curve redrawn since the last press takes that press's note rather than the
// fallback.
void KeepPanelCurve(CDialog& dialog, int panel, ExperimentInfo const& experiment)
{
    auto const plot = PlotOn(dialog, panel);
    if (!plot || !CanCompare(plot->curve))
        return;
    NoteRedrawnCurves(dialog);
    auto const note = Notes().find(plot);
    // A curve drawn by no press (none today) is named by the fields as they are.
    PressNote const pressed = note != Notes().end()
        ? note->second
        : PressNote { InputFields(DescribeDialog(dialog), experiment), QString(), QDateTime::currentDateTime() };
    auto& comparison = ComparisonOf(experiment);
    auto const index = AddToComparison(comparison, { plot->curve, pressed.fields, pressed.press, pressed.pressed });
    // AddToComparison's index is the plot that took the curve; the window opens on that plot's
    // page.
    ShowPlotWindow(dialog, WindowContent(dialog, experiment), comparison.plots[index].name);
}

void ShowComparison(CDialog& dialog, ExperimentInfo const& experiment)
{
    if (ComparisonOf(experiment).CurveCount() > 0)
        ShowPlotWindow(dialog, WindowContent(dialog, experiment));
}

// A null image when the index is out of range.
QImage ComparisonImage(ExperimentInfo const& experiment, std::size_t plot)
{
    QSize const size = ImageSize(experiment, plot);
    return size.isEmpty() ? QImage() : RenderImage(size, 2, ImagePainting(experiment, plot));
}

QByteArray ComparisonSvg(ExperimentInfo const& experiment, std::size_t plot)
{
    QSize const size = ImageSize(experiment, plot);
    return size.isEmpty() ? QByteArray() : RenderSvg(size, QString(), ImagePainting(experiment, plot));
}

void CopyComparisonImage(ExperimentInfo const& experiment, std::size_t plot)
{
    QImage const image = ComparisonImage(experiment, plot);
    // The clipboard gets the raster image and the SVG of the same plot together.
    if (!image.isNull())
        CopyImageToClipboard(image, ComparisonSvg(experiment, plot));
}

void SaveComparisonImage(ExperimentInfo const& experiment, std::size_t plot)
{
    if (ImageSize(experiment, plot).isEmpty())
        return;
    // The encoders run only when SaveImageAs calls them; they capture this call's arguments by
    // reference.
    SaveImageAs(
        experiment, [&] { return EncodePng(ComparisonImage(experiment, plot)); },
        [&] { return ComparisonSvg(experiment, plot); });
}

namespace {

// nullopt for an index out of range; otherwise the table in the current normalised state.
std::optional<CurveTable> TableOf(ExperimentInfo const& experiment, std::size_t plot)
{
    auto const& comparison = ComparisonOf(experiment);
    if (plot >= comparison.plots.size())
        return std::nullopt;
    return ComparisonTable(comparison.plots[plot], comparison.normalised);
}

}

void CopyComparisonData(ExperimentInfo const& experiment, std::size_t plot)
{
    if (auto const table = TableOf(experiment, plot))
        CopyTextToClipboard(TabSeparatedTable(table->header, table->rows));
}

// The same table CopyComparisonData copies, written as CSV for a file instead.
void ExportComparisonData(ExperimentInfo const& experiment, std::size_t plot)
{
    auto const table = TableOf(experiment, plot);
    if (table)
        SaveTableAs(experiment, [&table] { return CsvTable(table->header, table->rows); });
}

// Returns false without asking when nothing is kept, and false unless the answer is Yes, No being
// the default. The count goes in as %n for plural forms; all plots are dropped, not just their
// curves.
bool ClearComparison(ExperimentInfo const& experiment)
{
    auto& comparison = ComparisonOf(experiment);
    if (comparison.CurveCount() == 0)
        return false;
    int const curves = static_cast<int>(comparison.CurveCount());
    auto const answer = AfxMessageBox(
        QCoreApplication::translate("ComparisonWindow", "要清除全部 %n 条比较曲线吗？清除后不能恢复。", "", curves),
        MessageIcon::Question, MessageButtons::YesNo, MessageResult::No);
    if (answer != MessageResult::Yes)
        return false;
    comparison.plots.clear();
    return true;
}
