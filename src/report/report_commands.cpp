#include "report/report_commands.h"

#include "drawing/circuit_picture.h"
#include "drawing/plot_curve.h"
#include "platform/app.h"
#include "platform/context_menu.h"
#include "platform/dialog.h"
#include "platform/dialog_contents.h"
#include "platform/dialog_observer.h"
#include "platform/message_box.h"
#include "platform/output_files.h"
#include "platform/vector_output.h"
#include "report/curve_data.h"
#include "report/curve_plot.h"
#include "report/experiments.h"
#include "report/lab_report.h"
#include "report/measurement_record.h"
#include "report/press_names.h"
#include "report/student_info.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPainter>

namespace {

// Profile entries (section Settings) of the folder last used per kind of file.
QString const kSettings = QStringLiteral("Settings");
QString const kReportFolder = QStringLiteral("ReportFolder");
QString const kImageFolder = QStringLiteral("ImageFolder");
QString const kDataFolder = QStringLiteral("DataFolder");

QString const kPdfFilter = QStringLiteral("PDF 文档 (*.pdf)");
QString const kCsvFilter = QStringLiteral("CSV 表格 (*.csv)");
QString const kImageFilter = QStringLiteral("PNG 图像 (*.png);;SVG 图像 (*.svg)");

QKeySequence const kExportReportKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
QKeySequence const kPrintReportKeys(Qt::CTRL | Qt::Key_P);
QKeySequence const kCopyRecordKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

// A picture as shown is 300 x 221 pixels from the control's top-left corner,
// clipped by the control.
constexpr CRect kPictureShown { 0, 0, kCircuitPictureWidth, kCircuitPictureHeight };

Profile* UserProfile() { return AfxGetApp() ? &AfxGetApp()->UserProfile() : nullptr; }

std::optional<QString> AskForFile(ExperimentInfo const& experiment, QString const& ending, QString const& kind,
    QString const& filter)
{
    FilePromptRequest const request { FilePromptKind::Save, QStringLiteral("另存为"), filter,
        ProposedFileName(experiment, ending, kind) };
    auto name = PromptForFileName(request);
    if (!name || name->isEmpty())
        return std::nullopt;
    if (QFileInfo(*name).suffix().isEmpty())
        *name += QLatin1Char('.') + ending;
    return name;
}

void RememberFolder(QString const& kind, QString const& path)
{
    if (auto* profile = UserProfile())
        profile->WriteString(kSettings, kind, QFileInfo(path).absolutePath());
}

// Writes the file and remembers its folder; one message when it fails.
void Save(QString const& kind, QString const& path, QByteArray const& contents)
{
    if (SaveWholeFile(path, contents))
        RememberFolder(kind, path);
}

CRect ClientRect(CDialog& dialog, int id)
{
    CRect client;
    if (auto* item = dialog.GetDlgItem(id))
        item->GetClientRect(&client);
    return client;
}

bool IsPanel(ControlTemplate const& control) { return control.kind == ControlKind::BlackFrame; }

bool ShowsSomething(CDialog const& dialog, ControlTemplate const& control)
{
    return IsPanel(control) ? CurveOnPanel(dialog, control.id) != nullptr : PictureShown(dialog, control).has_value();
}

// A panel's curve as the report plots it, filling the size asked for.
Painting PlotOf(CDialog const& dialog, ControlTemplate const& panel)
{
    auto const* shown = CurveOnPanel(dialog, panel.id);
    if (!shown)
        return {};
    return [curve = *shown, caption = PanelCurveCaption(dialog, panel, *shown)](QPainter& painter, QSizeF size) {
        DrawCurvePlotScaled(painter, size, QString::fromUtf16(kReportFontFamily), caption, std::span(&curve, 1));
    };
}

// A picture as it is shown over its placeholder, on any device.
DeviceDrawing PictureDrawing(CDialog const& dialog, ControlTemplate const& control)
{
    auto const picture = PictureShown(dialog, control);
    if (!picture)
        return {};
    return [picture = *picture](CDC& dc, CRect target) { DrawCircuitPicture(dc, target, picture); };
}

QSize ControlSize(CDialog& dialog, ControlTemplate const& control)
{
    if (control.id != kNoId) {
        auto const client = ClientRect(dialog, control.id);
        return { client.Width(), client.Height() };
    }
    return GrabControl(dialog, control).deviceIndependentSize().toSize();
}

class LabReportObserver : public DialogObserver {
public:
    void DialogBuilt(CDialog& dialog) override
    {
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

    void ButtonHandled(CDialog& dialog, int id) override
    {
        auto const* experiment = FindExperiment(dialog.TemplateId());
        if (!experiment)
            return;
        auto const fields = ShownFields(dialog);
        RecordRow row { QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), PressName(dialog, id), {} };
        for (auto const& field : fields)
            row.texts << field.text;
        auto& record = RecordOf(*experiment);
        if (!record.Append(RecordColumns(fields), std::move(row)) && !m_failureShown) {
            m_failureShown = true;
            AfxMessageBox(QStringLiteral("无法写入测量记录 %1，本次运行的记录只保留在内存中。")
                              .arg(QDir::toNativeSeparators(record.Path())),
                MessageIcon::Exclamation);
        }
    }

private:
    static std::vector<ContextMenuSection> MenuFor(CDialog& dialog, ExperimentInfo const& experiment,
        ControlTemplate const* under)
    {
        std::vector<ContextMenuSection> sections;
        if (under && IsPanel(*under)) {
            bool const shown = ShowsSomething(dialog, *under);
            int const panel = under->id;
            sections.push_back({
                { QStringLiteral("复制图像(&I)"), [&dialog, under] { CopyImage(dialog, *under); }, shown },
                { QStringLiteral("保存图像(&G)..."), [&dialog, under, &experiment] { SaveImage(dialog, *under, experiment); },
                    shown },
                { QStringLiteral("复制数据(&D)"), [&dialog, panel] { CopyCurveData(dialog, panel); }, shown },
                { QStringLiteral("导出数据(&E)..."),
                    [&dialog, panel, &experiment] { ExportCurveData(dialog, panel, experiment); }, shown },
            });
        } else if (under && IsPictureControl(*under)) {
            bool const shown = ShowsSomething(dialog, *under);
            sections.push_back({
                { QStringLiteral("复制图像(&I)"), [&dialog, under] { CopyImage(dialog, *under); }, shown },
                { QStringLiteral("保存图像(&G)..."), [&dialog, under, &experiment] { SaveImage(dialog, *under, experiment); },
                    shown },
            });
        }
        bool const recorded = !RecordOf(experiment).Rows().empty();
        sections.push_back({
            { QStringLiteral("导出实验报告(&R)..."), [&dialog, &experiment] { ExportReport(dialog, experiment); }, true,
                kExportReportKeys },
            { QStringLiteral("打印实验报告(&P)..."), [&dialog, &experiment] { PrintReport(dialog, experiment); }, true,
                kPrintReportKeys },
            { QStringLiteral("打印预览(&V)..."), [&dialog, &experiment] { PreviewReport(dialog, experiment); } },
        });
        sections.push_back({
            { QStringLiteral("复制测量记录(&C)"), [&experiment] { CopyRecord(experiment); }, recorded, kCopyRecordKeys },
            { QStringLiteral("导出测量记录(&X)..."), [&experiment] { ExportRecord(experiment); }, recorded },
            { QStringLiteral("清空测量记录(&L)"), [&experiment] { ClearRecord(experiment); }, recorded },
        });
        return sections;
    }

    bool m_failureShown { false };
};

PageComposer ReportComposer(CDialog const& dialog, ExperimentInfo const& experiment)
{
    return [report = CollectReport(dialog, experiment)](PageCanvas& canvas) { ComposeReport(report, canvas); };
}

}

void InstallLabReport()
{
    static LabReportObserver observer;
    SetDialogObserver(&observer);
}

QString ProposedFileName(ExperimentInfo const& experiment, QString const& ending, QString const& kind)
{
    QString folder;
    if (auto* profile = UserProfile())
        folder = profile->GetString(kSettings, kind);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = DocumentsFolder();
    QString const name = QStringLiteral("%1 %2.%3")
                             .arg(QString::fromUtf8(experiment.title),
                                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm")), ending);
    return QDir(folder).filePath(name);
}

void ExportReport(CDialog& dialog, ExperimentInfo const& experiment)
{
    AskForStudentInfoOnce(&dialog);
    auto const path = AskForFile(experiment, QStringLiteral("pdf"), kReportFolder, kPdfFilter);
    if (!path)
        return;
    Save(kReportFolder, *path, RenderPdf(QString::fromUtf8(experiment.title), ReportComposer(dialog, experiment),
                                   QString::fromUtf16(kReportFontFamily), LoadStudentInfo().name));
}

void PrintReport(CDialog& dialog, ExperimentInfo const& experiment)
{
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
    auto const& record = RecordOf(experiment);
    if (!record.Rows().empty())
        CopyTextToClipboard(record.ToTabSeparated());
}

void ExportRecord(ExperimentInfo const& experiment)
{
    auto const path = AskForFile(experiment, QStringLiteral("csv"), kDataFolder, kCsvFilter);
    if (path)
        Save(kDataFolder, *path, RecordOf(experiment).ToCsv());
}

void ClearRecord(ExperimentInfo const& experiment) { RecordOf(experiment).Clear(); }

QByteArray ControlSvg(CDialog& dialog, ControlTemplate const& control)
{
    QSize const size = ControlSize(dialog, control);
    if (IsPanel(control)) {
        auto const plot = PlotOf(dialog, control);
        return plot ? RenderSvg(size, QString(), plot) : QByteArray();
    }
    auto const draw = PictureDrawing(dialog, control);
    if (!draw)
        return {};
    return RenderSvg(size, QString(), [&draw](CDC& dc, CRect) { draw(dc, kPictureShown); });
}

namespace {

// Twice the shown size, drawn anew rather than enlarged.
constexpr int kImageScale = 2;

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
    QImage const image = IsPanel(control) ? PanelImage(dialog, control) : GrabControl(dialog, control);
    CopyImageToClipboard(image, ControlSvg(dialog, control));
}

void SaveImage(CDialog& dialog, ControlTemplate const& control, ExperimentInfo const& experiment)
{
    if (!ShowsSomething(dialog, control))
        return;
    auto const path = AskForFile(experiment, QStringLiteral("png"), kImageFolder, kImageFilter);
    if (!path)
        return;
    if (QFileInfo(*path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        Save(kImageFolder, *path, ControlSvg(dialog, control));
        return;
    }
    if (IsPanel(control)) {
        Save(kImageFolder, *path, EncodePng(PanelImage(dialog, control)));
        return;
    }
    auto const draw = PictureDrawing(dialog, control);
    QImage const image = RenderImage(ControlSize(dialog, control), kImageScale, [&draw](CDC& dc, CRect) {
        draw(dc, { 0, 0, kPictureShown.right * kImageScale, kPictureShown.bottom * kImageScale });
    });
    Save(kImageFolder, *path, EncodePng(image));
}

void CopyCurveData(CDialog& dialog, int panel)
{
    if (auto const* curve = CurveOnPanel(dialog, panel))
        CopyTextToClipboard(CurveTabSeparated(*curve));
}

void ExportCurveData(CDialog& dialog, int panel, ExperimentInfo const& experiment)
{
    auto const* shown = CurveOnPanel(dialog, panel);
    if (!shown)
        return;
    PlottedCurve const curve = *shown;
    auto const path = AskForFile(experiment, QStringLiteral("csv"), kDataFolder, kCsvFilter);
    if (path)
        Save(kDataFolder, *path, CurveCsv(curve));
}
