#pragma once

// Drawing code run into the bytes of a file, in memory: an SVG, an image at
// a chosen density (and its PNG), the pages of a PDF. Nothing here writes a
// file, prints or shows a message. The drawing code gets a device context
// (CDC::ForDevice) and its target rectangle in that device's units, so the
// panel, the SVG, the PDF and the printer (platform/printing) all run the
// same recipe.

#include "platform/printing.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class CDialog;
class QPainter;
struct ControlTemplate;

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

// A4 portrait, 15 mm margins; fonts are embedded. Text in cjkFamily copies
// and searches as the ideographs it shows. A non-empty author fills the
// document's author field.
QByteArray RenderPdf(QString const& title, PageComposer const& compose, QString const& cjkFamily,
    QString const& author = {});

// The control as it is on screen now, at the screen's pixel density; any
// control of the dialog's template, with an identifier or without.
QImage GrabControl(CDialog const& dialog, ControlTemplate const& control);
