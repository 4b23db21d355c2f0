/*
 * Runs page-composing code on a printer or in Qt's print preview, through a painter that works in
 * points, and turns the result into at most one message. PrintComposed opens the painter and
 * builds a PageCanvas, whose constructor sets the point scaling and the page size, then hands that
 * canvas to the composer. Each further page goes through NewPage so that the scaling and size are
 * set again. DrawThroughDC lets device-context drawing run in device units inside the same canvas.
 * The dialog functions call PrintComposed and report through SayPrintOutcome.
 */
#include "platform/printing.h"

#include "platform/dc.h"
#include "platform/message_box.h"
#include "platform/translations.h"

#include <QPainter>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include <cmath>

// Each edge is rounded on its own, so the width can differ from the rounded width: left 0.5 and
// right 10.4 give 1 and 10, a width of 9.
CRect DeviceRectOf(QRectF const& rect)
{
    auto const round = [](double v) { return static_cast<int>(std::lround(v)); };
    return { round(rect.left()), round(rect.top()), round(rect.right()), round(rect.bottom()) };
}

PageCanvas::PageCanvas(QPainter& painter, QPagedPaintDevice& device)
    : m_painter(painter)
    , m_device(device)
{
    SetUpPoints();
}

// Resetting first keeps a second call, from NewPage, from multiplying the scale. At 600 dpi a page
// 4800 device units wide is 4800 * 72 / 600 = 576 points.
void PageCanvas::SetUpPoints()
{
    m_painter.resetTransform();
    double const perPoint = m_device.logicalDpiY() / 72.0;
    m_painter.scale(m_device.logicalDpiX() / 72.0, perPoint);
    m_size = QSizeF(m_device.width() * 72.0 / m_device.logicalDpiX(), m_device.height() * 72.0 / m_device.logicalDpiY());
}

void PageCanvas::NewPage()
{
    m_device.newPage();
    SetUpPoints();
}

// The clip is set after the reset, so it is in device units. The restore brings back the point
// scaling and the earlier clip.
void PageCanvas::DrawThroughDC(QRectF target, DeviceDrawing const& draw)
{
    // The device context speaks the device's own units: the rectangle goes
    // from points to those, and the painter's point scaling is set aside.
    QRectF const device = m_painter.transform().mapRect(target);
    m_painter.save();
    m_painter.resetTransform();
    m_painter.setClipRect(device);
    auto dc = CDC::ForDevice(&m_painter);
    draw(*dc, DeviceRectOf(device));
    m_painter.restore();
}

// When begin fails, the composer never runs.
PrintOutcome PrintComposed(QPrinter& printer, PageComposer const& compose)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::NotStarted;
    PageCanvas canvas(painter, printer);
    compose(canvas);
    // end() sends the job; a printer that fails here has printed nothing.
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::StoppedEarly;
}

bool PrintPages(QPrinter& printer, PageComposer const& compose)
{
    return PrintComposed(printer, compose) == PrintOutcome::Printed;
}

// Printed shows nothing, so callers may pass any outcome.
void SayPrintOutcome(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::NotStarted:
        AfxMessageBox(FrameworkText("The printer could not be started."), MessageIcon::Exclamation);
        break;
    case PrintOutcome::StoppedEarly:
        AfxMessageBox(FrameworkText("The document could not be printed: the printer stopped before the end."),
            MessageIcon::Exclamation);
        break;
    case PrintOutcome::Printed: break;
    }
}

void PrintWithDialog(QPrinter& printer, CWnd* parent, PageComposer const& compose)
{
    QPrintDialog dialog(&printer, parent ? parent->Widget() : nullptr);
    if (dialog.exec() == QDialog::Accepted)
        SayPrintOutcome(PrintComposed(printer, compose));
}

// The lambda holds references to compose and failed. This holds only because exec blocks until the
// preview is closed within this scope. failed starts as Printed, meaning no failure, and keeps the
// last failing outcome.
void PreviewWithDialog(QPrinter& printer, CWnd* parent, PageComposer const& compose)
{
    QPrintPreviewDialog preview(&printer, parent ? parent->Widget() : nullptr);
    // The preview paints again on every change of its settings: one message
    // per failure is enough, after the preview closes.
    PrintOutcome failed = PrintOutcome::Printed;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&compose, &failed](QPrinter* target) {
        if (auto const outcome = PrintComposed(*target, compose); outcome != PrintOutcome::Printed)
            failed = outcome;
    });
    preview.exec();
    SayPrintOutcome(failed);
}
