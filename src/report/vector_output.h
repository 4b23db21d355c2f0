#pragma once

// Drawing code run on other devices than the screen: an SVG generator, an
// image at a chosen density, the pages of a PDF or of a printer. The drawing
// code gets a device context (CDC::ForDevice) and its target rectangle in
// that device's units, so the panel, the SVG, the PDF and the printer all run
// the same recipe.

#include "platform/wnd.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class CDC;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

using DeviceDrawing = std::function<void(CDC& dc, CRect target)>;

// An SVG of size pixels at the screen's 96 dpi, drawn as vectors.
QByteArray RenderSvg(QSize size, QString const& title, DeviceDrawing const& draw);
// An image of size x scale pixels on white, at 96 x scale dpi, so the drawing
// keeps its proportions at scale times the detail.
QImage RenderImage(QSize size, int scale, DeviceDrawing const& draw);
QByteArray EncodePng(QImage const& image);

// The same for drawing code that paints with a QPainter in its own units:
// size in pixels at 96 dpi, the painter scaled so that one unit is one of
// those pixels whatever the image's density.
using Painting = std::function<void(QPainter& painter, QSizeF size)>;
QByteArray RenderSvg(QSize size, QString const& title, Painting const& paint);
QImage RenderImage(QSize size, int scale, Painting const& paint);

// The pages of a report being written. The painter works in points (1/72
// inch) from the top-left corner of the page's printable area.
class PageCanvas {
public:
    PageCanvas(QPainter& painter, QPagedPaintDevice& device);

    QPainter& Painter() { return m_painter; }
    QSizeF Size() const { return m_size; }
    void NewPage();
    // Runs a drawing through a device context on the page, its target the
    // given rectangle in points, clipped to it.
    void DrawThroughDC(QRectF target, DeviceDrawing const& draw);

private:
    void SetUpPoints();

    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    QSizeF m_size;
};

using PageComposer = std::function<void(PageCanvas&)>;

// A4 portrait, 15 mm margins; fonts are embedded. Text in cjkFamily copies
// and searches as the ideographs it shows. A non-empty author fills the
// document's author field.
QByteArray RenderPdf(QString const& title, PageComposer const& compose, QString const& cjkFamily,
    QString const& author = {});
enum class PrintOutcome { Printed, NotStarted, StoppedEarly };
// Prints on the printer as it is set up and says nothing; false when nothing
// could be printed.
PrintOutcome PrintComposed(QPrinter& printer, PageComposer const& compose);
bool PrintPages(QPrinter& printer, PageComposer const& compose);
// The one message of every failed printing, the document's and the report's.
void SayPrintOutcome(PrintOutcome outcome);
// Qt's print dialog, then printing; and Qt's print preview. parent: the dialog
// asking. A failure shows the message above.
void PrintWithDialog(QPrinter& printer, CWnd* parent, PageComposer const& compose);
void PreviewWithDialog(QPrinter& printer, CWnd* parent, PageComposer const& compose);
