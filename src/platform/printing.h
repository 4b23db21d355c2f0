#pragma once

// Drawing code run on the pages of a printer or of a PDF: the page canvas and
// the print calls. The drawing code gets a device context (CDC::ForDevice)
// and its target rectangle in that device's units, so the panel, the files
// and the printer all run the same recipe.

#include "platform/wnd.h"

#include <QRectF>
#include <QSizeF>

#include <functional>

class CDC;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

using DeviceDrawing = std::function<void(CDC& dc, CRect target)>;

// A rectangle in a device's units, rounded to its pixels.
CRect DeviceRectOf(QRectF const& rect);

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

using PageComposer = std::function<void(PageCanvas&)>;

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
