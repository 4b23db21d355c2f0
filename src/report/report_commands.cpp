/*
 * Hooks lab-report commands into the dialogs of experiments. InstallLabReport registers one
 * LabReportObserver, which, for each built dialog whose template is an experiment, installs a
 * context menu and three shortcuts, notes presses and appends each press's row to the experiment's
 * record. The menu and the shortcuts run the report, record, image and curve commands. Those read
 * the record through RecordWithProblemsSaid, so damage is told before the record is used. They
 * write through AskAndSave or AskAndSaveWith, which propose names from the folder remembered per
 * kind of file. Images of a panel are drawn anew from its curve; a picture is drawn from what it
 * shows or grabbed.
 */
#include "report/report_commands.h"

#include "description/dialog_description.h"
#include "description/field_names.h"
#include "drawing/circuit_picture.h"
#include "drawing/plot_curve.h"
#include "platform/app.h"
#include "platform/context_menu.h"
#include "platform/dialog.h"
#include "platform/dialog_observer.h"
#include "platform/interface_text.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "report/comparison_window.h"
#include "report/curve_data.h"
#include "report/curve_plot.h"
#include "report/experiments.h"
#include "report/files_and_clipboard.h"
#include "report/lab_report.h"
#include "report/measurement_record.h"
#include "report/press_names.h"
#include "report/record_wording.h"
#include "report/rendering.h"
#include "report/student_info.h"
#include "report/verification.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QDir>
#include <QPushButton>
#include <QFileInfo>
#include <QKeySequence>
#include <QPainter>

namespace {

// Profile entries (section Settings) of the folder last used per kind of file.
QString const kSettings = QStringLiteral("Settings");
// Each is both the profile key and the kind passed to ProposedFileName.
QString const kReportFolder = QStringLiteral("ReportFolder");
QString const kImageFolder = QStringLiteral("ImageFolder");
QString const kDataFolder = QStringLiteral("DataFolder");

// Translated at each call, so a filter follows the interface's language when the prompt opens.
QString PdfFilter() { return QCoreApplication::translate("ReportCommands", "PDF 文档 (*.pdf)"); }
QString CsvFilter() { return QCoreApplication::translate("ReportCommands", "CSV 表格 (*.csv)"); }
QString ImageFilter() { return QCoreApplication::translate("ReportCommands", "PNG 图像 (*.png);;SVG 图像 (*.svg)"); }

// The same sequences are shown beside the menu items, so menu and shortcuts agree.
QKeySequence const kExportReportKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
QKeySequence const kPrintReportKeys(Qt::CTRL | Qt::Key_P);
QKeySequence const kCopyRecordKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

// A picture as shown is 300 x 221 pixels from the control's top-left corner,
// clipped by the control.
constexpr CRect kPictureShown { 0, 0, kCircuitPictureWidth, kCircuitPictureHeight };


// The folder of the file is kept, not the file; with no running profile nothing is kept.
void RememberFolder(QString const& kind, QString const& path)
{
    if (auto* profile = RunningProfile())
        profile->WriteString(kSettings, kind, QFileInfo(path).absolutePath());
}

// Asks where to write, proposing a free name in the folder last used for
// that kind, and writes the file. A write that fails is said in one message
// and brings the prompt back with the name kept, until one succeeds (the
// folder is remembered) or the student cancels.
void AskAndSaveWith(ExperimentInfo const& experiment, QString const& ending, QString const& kind, QString const& filter,
    std::function<bool(FileToWrite const&)> const& save)
{
    FilePromptRequest request { FilePromptKind::Save, QCoreApplication::translate("ReportCommands", "另存为"), filter,
        ProposedFileName(experiment, ending, kind) };
    // A name for another ending, when the prompt asks for one; it captures experiment by reference
    // and is used only while this call runs.
    request.proposedNameFor = [&experiment, kind](QString const& other) {
        return ProposedFileName(experiment, other, kind);
    };
    // An empty answer, the student cancelling, ends the loop.
    while (auto const target = AskForFileToWrite(request)) {
        if (save(*target)) {
            RememberFolder(kind, target->path);
            return;
        }
        // The failed path is proposed again.
        request.initialName = target->path;
        request.selectedFilter.clear();
    }
}

void AskAndSave(ExperimentInfo const& experiment, QString const& ending, QString const& kind, QString const& filter,
    std::function<QByteArray(FileToWrite const&)> const& contents)
{
    // contents runs again on each attempt, so the file's bytes are made anew after a failed write.
    AskAndSaveWith(experiment, ending, kind, filter,
        [&contents](FileToWrite const& target) { return SaveWholeFileOrSayWhy(target.path, contents(target)); });
}

CRect ClientRect(CDialog& dialog, int id)
{
    // Empty when the dialog has no item with that id.
    CRect client;
    if (auto* item = dialog.GetDlgItem(id))
        item->GetClientRect(&client);
    return client;
}

bool IsPanel(ControlTemplate const& control) { return control.kind == ControlKind::BlackFrame; }

bool ShowsSomething(CDialog const& dialog, ControlTemplate const& control)
{
    // A panel shows something when it holds a curve, any other control when a picture is shown
    // over it.
    return IsPanel(control) ? CurveOnPanel(dialog, control.id) != nullptr : PictureShown(dialog, control).has_value();
}

// A panel's curve as the report plots it, filling the size asked for.
Painting PlotOf(CDialog const& dialog, ControlTemplate const& panel)
{
    auto const* shown = CurveOnPanel(dialog, panel.id);
    if (!shown)
        return {};
    // The curve and its caption are copied into the painting, so it draws what the panel held when
    // PlotOf ran; with no curve the painting is empty and callers test it.
    return [curve = *shown, caption = PanelCurveCaption(CaptionAbove(dialog, panel), *shown)](QPainter& painter, QSizeF size) {
        DrawCurvePlotScaled(painter, size, QString::fromUtf16(kReportFontFamily), caption, std::span(&curve, 1));
    };
}

// A picture as it is shown over its placeholder, on any device.
DeviceDrawing PictureDrawing(CDialog const& dialog, ControlTemplate const& control)
{
    auto const picture = PictureShown(dialog, control);
    if (!picture)
        return {};
    // The picture is copied in the same way; empty when none is shown.
    return [picture = *picture](CDC& dc, CRect target) { DrawCircuitPicture(dc, target, picture); };
}

QSize ControlSize(CDialog& dialog, ControlTemplate const& control)
{
    // A control with an id is measured by its client rectangle; one without by a grab, in
    // device-independent pixels.
    if (control.id != kNoId) {
        auto const client = ClientRect(dialog, control.id);
        return { client.Width(), client.Height() };
    }
    return GrabControl(dialog, control).deviceIndependentSize().toSize();
}

// The experiment's record, after a message box has said, once per run and
// record, what the student must know to trust it: that damaged lines were
// left out, or that the file cannot be read at all.
MeasurementRecord& RecordWithProblemsSaid(ExperimentInfo const& experiment)
{
    auto& record = RecordOf(experiment);
    // Paths already told as unreadable in this run; each is told once.
    static QStringList unreadableSaid;
    if (!record.ReadError().isEmpty() && !unreadableSaid.contains(record.Path())) {
        unreadableSaid << record.Path();
        AfxMessageBox(QCoreApplication::translate("ReportCommands", "无法读取测量记录 %1：%2")
                          .arg(QDir::toNativeSeparators(record.Path()), record.ReadError()),
            MessageIcon::Exclamation);
    }
    // Told only when the count has risen past what was said: with 3 said and 5 now, the message
    // names 5 and 5 becomes said.
    if (record.DamagedRows() > record.DamagedRowsSaid()) {
        record.SetDamagedRowsSaid(record.DamagedRows());
        AfxMessageBox(QCoreApplication::translate("ReportCommands", "测量记录 %1 中有 %2 行不完整（写入时程序被结束、断电或磁盘已满），"
                                     "这些行已略去；其余记录完好。")
                          .arg(QDir::toNativeSeparators(record.Path()))
                          .arg(record.DamagedRows()),
            MessageIcon::Exclamation);
    }
    return record;
}

class LabReportObserver : public DialogObserver {
public:
    void DialogBuilt(CDialog& dialog) override
    {
        // Dialogs of templates that are no experiment get no menu or shortcuts.
        auto const* experiment = FindExperiment(dialog.TemplateId());
        if (!experiment)
            return;
        CDialog* const target = &dialog;
        InstallContextMenu(dialog, [target, experiment](ControlTemplate const* under) {
            return MenuFor(*target, *experiment, under);
        });
        AddDialogShortcut(dialog, kExportReportKeys, [target, experiment] { ExportReport(*target, *experiment); });
        AddDialogShortcut(dialog, kPrintReportKeys, [target, experiment] { PrintReport(*target, *experiment); });
        AddDialogShortcut(dialog, kCopyRecordKeys, [experiment] { CopyRecord(*experiment); });
    }

    void ChoiceHandled(CDialog& dialog, int) override
    {
        if (FindExperiment(dialog.TemplateId()))
            NoteRedrawnCurves(dialog);
    }

    // A curve drawn again when an experiment opens as it was left is named,
    // in a comparison, by the values of the press that drew it, as it was
    // the first time; a choice draws again from them.
    void ButtonReplayed(CDialog& dialog, int id) override
    {
        auto const* experiment = FindExperiment(dialog.TemplateId());
        auto const* item = dialog.GetDlgItem(id);
        if (!experiment || !item)
            return;
        // A push button is noted as a press of the dialog as it shows now; any other control
        // replayed only notes the curves drawn again.
        if (qobject_cast<QPushButton*>(item->Widget()))
            NotePress(dialog, DescribeDialog(dialog), id, *experiment);
        else
            NoteRedrawnCurves(dialog);
    }

    void ButtonHandled(CDialog& dialog, int id) override
    {
        auto const* experiment = FindExperiment(dialog.TemplateId());
        if (!experiment)
            return;
        // Described once for the note and the values kept; the record's row is made apart, in
        // source texts.
        auto const shown = DescribeDialog(dialog);
        NotePress(dialog, shown, id, *experiment);
        KeepShownAfterPress(dialog, id, shown.fields);
        RecordRow row = SourceRecordRow(dialog, id);
        // A press only appends: what the file holds (and any damage in it)
        // is read, and said, when the record is shown, copied or exported.
        auto& record = RecordOf(*experiment);
        auto const outcome = record.Append(SourceRecordColumns(dialog), std::move(row));
        // One observer serves the whole run, so a failed write is told once per run however many
        // presses fail.
        if (!outcome.ok && !m_failureShown) {
            m_failureShown = true;
            AfxMessageBox(QCoreApplication::translate("ReportCommands", "无法写入测量记录 %1：%2\n本次运行的记录先保留在内存中，能写入时再写入文件。")
                              .arg(QDir::toNativeSeparators(record.Path()), outcome.error),
                MessageIcon::Exclamation);
        }
        // A non-empty kept path means the record was started again and the old file renamed.
        if (!outcome.keptPath.isEmpty())
            AfxMessageBox(QCoreApplication::translate("ReportCommands", "实验的字段已改变，测量记录从头开始；原记录已改名保存为 %1。")
                              .arg(QDir::toNativeSeparators(outcome.keptPath)),
                MessageIcon::Exclamation);
    }

private:
    // A panel gets four image and data items, a picture control two; items are disabled when the
    // control shows nothing. A comparison section follows for templates with curve panels, then
    // the report items and the record items.
    static std::vector<ContextMenuSection> MenuFor(CDialog& dialog, ExperimentInfo const& experiment,
        ControlTemplate const* under)
    {
        std::vector<ContextMenuSection> sections;
        if (under && IsPanel(*under)) {
            bool const shown = ShowsSomething(dialog, *under);
            int const panel = under->id;
            sections.push_back({
                { QCoreApplication::translate("ReportCommands", "复制图像(&I)"), [&dialog, under] { CopyImage(dialog, *under); }, shown },
                { QCoreApplication::translate("ReportCommands", "保存图像(&G)..."), [&dialog, under, &experiment] { SaveImage(dialog, *under, experiment); },
                    shown },
                { QCoreApplication::translate("ReportCommands", "复制数据(&D)"), [&dialog, panel] { CopyCurveData(dialog, panel); }, shown },
                { QCoreApplication::translate("ReportCommands", "导出数据(&E)..."),
                    [&dialog, panel, &experiment] { ExportCurveData(dialog, panel, experiment); }, shown },
            });
        } else if (under && IsPictureControl(*under)) {
            bool const shown = ShowsSomething(dialog, *under);
            sections.push_back({
                { QCoreApplication::translate("ReportCommands", "复制图像(&I)"), [&dialog, under] { CopyImage(dialog, *under); }, shown },
                { QCoreApplication::translate("ReportCommands", "保存图像(&G)..."), [&dialog, under, &experiment] { SaveImage(dialog, *under, experiment); },
                    shown },
            });
        }
        auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
        // No comparison section for a template without curve panels.
        if (dialogTemplate && !CurvePanels(dialogTemplate->controls).empty()) {
            ContextMenuSection comparison;
            if (under && IsPanel(*under)) {
                auto const* curve = CurveOnPanel(dialog, under->id);
                int const panel = under->id;
                comparison.push_back({ QCoreApplication::translate("ReportCommands", "加入比较(&A)"),
                    [&dialog, panel, &experiment] { KeepPanelCurve(dialog, panel, experiment); },
                    curve && CanCompare(*curve) });
            }
            comparison.push_back({ QCoreApplication::translate("ReportCommands", "显示曲线比较(&M)"),
                [&dialog, &experiment] { ShowComparison(dialog, experiment); },
                ComparisonOf(experiment).CurveCount() > 0 });
            sections.push_back(std::move(comparison));
        }
        // Read when the menu is built, so the record items follow the row count at that moment.
        bool const recorded = RecordOf(experiment).RowCount() > 0;
        sections.push_back({
            { QCoreApplication::translate("ReportCommands", "导出实验报告(&R)..."), [&dialog, &experiment] { ExportReport(dialog, experiment); }, true,
                kExportReportKeys },
            { QCoreApplication::translate("ReportCommands", "打印实验报告(&P)..."), [&dialog, &experiment] { PrintReport(dialog, experiment); }, true,
                kPrintReportKeys },
            { QCoreApplication::translate("ReportCommands", "打印预览(&V)..."), [&dialog, &experiment] { PreviewReport(dialog, experiment); } },
        });
        sections.push_back({
            { QCoreApplication::translate("ReportCommands", "复制测量记录(&C)"), [&experiment] { CopyRecord(experiment); }, recorded, kCopyRecordKeys },
            { QCoreApplication::translate("ReportCommands", "导出测量记录(&X)..."), [&experiment] { ExportRecord(experiment); }, recorded },
            { QCoreApplication::translate("ReportCommands", "清空测量记录(&L)"), [&experiment] { ClearRecord(experiment); }, recorded },
        });
        return sections;
    }

    bool m_failureShown { false };
};

PageComposer ReportComposer(CDialog const& dialog, ExperimentInfo const& experiment)
{
    // Problems are told before the report is collected; the report is collected now and captured
    // by value, so a later print or preview composes the state of this call.
    RecordWithProblemsSaid(experiment);
    return [report = CollectReport(dialog, experiment)](PageCanvas& canvas) { ComposeReport(report, canvas); };
}

LabReportObserver& TheObserver()
{
    // One static observer, so InstallLabReport and UninstallLabReport add and remove the same one.
    static LabReportObserver observer;
    return observer;
}

}

// The static flag runs AddExitTask once, however often InstallLabReport is called.
void InstallLabReport()
{
    AddDialogObserver(TheObserver());
    // Rows the student recorded a moment ago reach the disk before the
    // program ends, not only a moment later.
    static bool const syncAtExit = (AddExitTask([] { SyncPendingFiles(); }), true);
    (void)syncAtExit;
}

void UninstallLabReport() { RemoveDialogObserver(TheObserver()); }

QString ProposedFileName(ExperimentInfo const& experiment, QString const& ending, QString const& kind)
{
    QString folder;
    if (auto* profile = RunningProfile())
        folder = profile->GetString(kSettings, kind);
    // A folder that is missing or no longer a directory falls back to the documents folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = DocumentsFolder();
    // The file may travel to a USB stick or another system: no character
    // their file systems refuse ("Exp. 1: …" becomes "Exp. 1 …").
    static QRegularExpression const refused(QStringLiteral("\\s*[:*?\"<>|/\\\\]+\\s*"));
    // A run of refused characters and the spaces around it becomes one space and the ends are
    // trimmed; the stem adds the date and time as yyyy-MM-dd HH-mm, and FreeFileName picks a name
    // not taken.
    QString const title = ResourceText(experiment.title).replace(refused, QStringLiteral(" ")).trimmed();
    QString const stem = title + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    return FreeFileName(QDir(folder).filePath(stem + QLatin1Char('.') + ending), ending);
}

void ExportReport(CDialog& dialog, ExperimentInfo const& experiment)
{
    // The student's details are asked for before the prompt; their name becomes the PDF's author.
    AskForStudentInfoOnce(&dialog);
    AskAndSave(experiment, QStringLiteral("pdf"), kReportFolder, PdfFilter(), [&](FileToWrite const&) {
        return RenderPdf(ResourceText(experiment.title), ReportComposer(dialog, experiment),
            QString::fromUtf16(kReportFontFamily), LoadStudentInfo().name);
    });
}

void PrintReport(CDialog& dialog, ExperimentInfo const& experiment)
{
    // With no application object nothing is printed or previewed.
    if (auto* app = AfxGetApp())
        PrintWithDialog(app->Printer(), &dialog, ReportComposer(dialog, experiment));
}

void PreviewReport(CDialog& dialog, ExperimentInfo const& experiment)
{
    if (auto* app = AfxGetApp())
        PreviewWithDialog(app->Printer(), &dialog, ReportComposer(dialog, experiment));
}

void CopyRecord(ExperimentInfo const& experiment)
{
    auto const& record = RecordWithProblemsSaid(experiment);
    // An empty record puts nothing on the clipboard.
    if (record.RowCount() > 0)
        CopyTextToClipboard(ShownRecordTabSeparated(record, experiment));
}

void ExportRecord(ExperimentInfo const& experiment)
{
    // The whole record, every day of it, as the file holds it now, read and
    // written row by row: a term's record need not be in memory.
    AskAndSaveWith(experiment, QStringLiteral("csv"), kDataFolder, CsvFilter(), [&experiment](FileToWrite const& target) {
        // The record is read inside the save, so its problems are told after a file is chosen, and
        // again for each attempt.
        auto const& record = RecordWithProblemsSaid(experiment);
        return SaveFileInPiecesOrSayWhy(
            target.path, [&](PutPiece const& put) { return WriteShownRecordCsv(record, experiment, put); });
    });
}

void ClearRecord(ExperimentInfo const& experiment)
{
    auto& record = RecordWithProblemsSaid(experiment);
    // The kept path is proposed before asking, shown in the question, and that same path is given
    // to Clear.
    QString const kept = record.ProposedKeptPath();
    // The default answer is No, so Enter alone clears nothing.
    auto const answer = AfxMessageBox(QCoreApplication::translate("ReportCommands", "要清空“%1”的测量记录吗？\n\n现有的 %2 行记录不会删除，"
                                                     "而是改名保存为：\n%3")
                                          .arg(ResourceText(experiment.title))
                                          .arg(record.RowCount())
                                          .arg(QDir::toNativeSeparators(kept)),
        MessageIcon::Question, MessageButtons::YesNo, MessageResult::No);
    if (answer != MessageResult::Yes)
        return;
    auto const outcome = record.Clear(kept);
    if (!outcome.ok)
        AfxMessageBox(QCoreApplication::translate("ReportCommands", "无法清空测量记录 %1：%2。记录保持原样。")
                          .arg(QDir::toNativeSeparators(record.Path()), outcome.error),
            MessageIcon::Exclamation);
}

QByteArray ControlSvg(CDialog& dialog, ControlTemplate const& control)
{
    QSize const size = ControlSize(dialog, control);
    // A panel's plot fills the control's size; with no curve the SVG is empty.
    if (IsPanel(control)) {
        auto const plot = PlotOf(dialog, control);
        return plot ? RenderSvg(size, QString(), plot) : QByteArray();
    }
    auto const draw = PictureDrawing(dialog, control);
    if (!draw)
        return {};
    // The picture is drawn into its 300 x 221 rectangle whatever the target, so a smaller control
    // clips it as on screen.
    return RenderSvg(size, QString(), [&draw](CDC& dc, CRect) { draw(dc, kPictureShown); });
}

namespace {

// Twice the shown size, drawn anew rather than enlarged.
constexpr int kImageScale = 2;

// Drawn anew at twice the control's size, not enlarged from a grab.
QImage PanelImage(CDialog& dialog, ControlTemplate const& panel)
{
    auto const plot = PlotOf(dialog, panel);
    return plot ? RenderImage(ControlSize(dialog, panel), kImageScale, plot) : QImage();
}

}

void CopyImage(CDialog& dialog, ControlTemplate const& control)
{
    if (!ShowsSomething(dialog, control))
        return;
    // A panel is rendered; a picture control is grabbed at the screen's density, with its SVG put
    // on the clipboard beside it.
    QImage const image = IsPanel(control) ? PanelImage(dialog, control) : GrabControl(dialog, control);
    CopyImageToClipboard(image, ControlSvg(dialog, control));
}

void SaveImageAs(ExperimentInfo const& experiment, std::function<QByteArray()> const& png,
    std::function<QByteArray()> const& svg)
{
    // The ending the student chose decides: "svg" writes the SVG, any other ending the PNG.
    AskAndSave(experiment, QStringLiteral("png"), kImageFolder, ImageFilter(),
        [&](FileToWrite const& target) { return target.ending == QStringLiteral("svg") ? svg() : png(); });
}

void SaveTableAs(ExperimentInfo const& experiment, std::function<QByteArray()> const& csv)
{
    AskAndSave(experiment, QStringLiteral("csv"), kDataFolder, CsvFilter(), [&](FileToWrite const&) { return csv(); });
}

void SaveImage(CDialog& dialog, ControlTemplate const& control, ExperimentInfo const& experiment)
{
    if (!ShowsSomething(dialog, control))
        return;
    SaveImageAs(
        experiment,
        [&] {
            if (IsPanel(control))
                return EncodePng(PanelImage(dialog, control));
            auto const draw = PictureDrawing(dialog, control);
            // The image is twice the control's size, so the picture's rectangle is doubled too:
            // 300 x 221 becomes a target of 600 x 442.
            return EncodePng(RenderImage(ControlSize(dialog, control), kImageScale, [&draw](CDC& dc, CRect) {
                draw(dc, { 0, 0, kPictureShown.right * kImageScale, kPictureShown.bottom * kImageScale });
            }));
        },
        [&] { return ControlSvg(dialog, control); });
}

void CopyCurveData(CDialog& dialog, int panel)
{
    // Nothing is copied when the panel holds no curve.
    if (auto const* curve = CurveOnPanel(dialog, panel))
        CopyTextToClipboard(CurveTabSeparated(*curve));
}

void ExportCurveData(CDialog& dialog, int panel, ExperimentInfo const& experiment)
{
    auto const* shown = CurveOnPanel(dialog, panel);
    if (!shown)
        return;
    // Copied before the prompt opens, so the file holds what the panel showed when the command
    // ran.
    PlottedCurve const curve = *shown;
    SaveTableAs(experiment, [&curve] { return CurveCsv(curve); });
}
