#include "report/rendering.h"

#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/dialog_builder.h"

#include <QBuffer>
#include <QPageLayout>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kScreenDpi = 96;

}

QByteArray RenderSvg(QSize size, QString const& title, Painting const& paint)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kScreenDpi);
    generator.setTitle(title);
    QPainter painter(&generator);
    paint(painter, QSizeF(size));
    painter.end();
    return svg;
}

QByteArray RenderSvg(QSize size, QString const& title, DeviceDrawing const& draw)
{
    return RenderSvg(size, title, Painting([&draw, size](QPainter& painter, QSizeF) {
        // The device context gives the painter back as it found it before the painter ends.
        auto dc = CDC::ForDevice(&painter);
        draw(*dc, { 0, 0, size.width(), size.height() });
    }));
}

namespace {

// A white image of size x scale pixels that knows its resolution, 96 x scale
// dots per inch, so a program it is pasted into shows it at the size shown.
QImage BlankImage(QSize size, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    int const dotsPerMetre = static_cast<int>(std::lround(kScreenDpi * scale / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

}

QImage RenderImage(QSize size, int scale, Painting const& paint)
{
    QImage image = BlankImage(size, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter, QSizeF(size));
    painter.end();
    return image;
}

QImage RenderImage(QSize size, int scale, DeviceDrawing const& draw)
{
    QImage image = BlankImage(size, scale);
    QPainter painter(&image);
    {
        auto dc = CDC::ForDevice(&painter);
        draw(*dc, { 0, 0, image.width(), image.height() });
    }
    painter.end();
    return image;
}

QByteArray EncodePng(QImage const& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

namespace {

// The CJK font draws many radicals (U+2E80 to U+2FDF) with the same glyph as
// the ideograph they stand for, and the PDF writer names each glyph after
// the lowest character that uses it: "日" would be copied and searched as the
// radical "⽇". This finds, per radical, the ideograph with the same glyph.
QHash<uint, uint> const& IdeographsOfRadicals(QString const& family)
{
    static QHash<QString, QHash<uint, uint>> cache;
    auto it = cache.find(family);
    if (it != cache.end())
        return *it;
    QHash<uint, uint> radicals;
    QRawFont const font = QRawFont::fromFont(QFont(family));
    if (font.isValid()) {
        auto const glyphOf = [&font](uint code) {
            QChar const character(static_cast<char16_t>(code));
            quint32 glyph = 0;
            int count = 1;
            return font.glyphIndexesForChars(&character, 1, &glyph, &count) && count == 1 ? glyph : 0u;
        };
        QHash<quint32, uint> ideographs;
        for (uint code = 0x4E00; code <= 0x9FFF; ++code)
            if (quint32 const glyph = glyphOf(code))
                ideographs.insert(glyph, code);
        for (uint code = 0x2E80; code <= 0x2FDF; ++code) {
            auto const found = ideographs.find(glyphOf(code));
            if (found != ideographs.end() && found.key() != 0)
                radicals.insert(code, *found);
        }
    }
    return *cache.insert(family, std::move(radicals));
}

// Rewrites the four-digit character codes of the ToUnicode maps in place
// (same length, so no offset in the file moves).
void NameGlyphsByTheirIdeographs(QByteArray& pdf, QString const& family)
{
    auto const& radicals = IdeographsOfRadicals(family);
    if (radicals.isEmpty())
        return;
    qsizetype from = 0;
    while ((from = pdf.indexOf("beginbfrange", from)) >= 0) {
        qsizetype const end = pdf.indexOf("endcmap", from);
        if (end < 0)
            break;
        for (qsizetype i = from; i + 6 <= end; ++i) {
            if (pdf[i] != '<' || pdf[i + 5] != '>' || pdf[i + 1] != '2')
                continue;
            bool ok = false;
            uint const code = pdf.mid(i + 1, 4).toUInt(&ok, 16);
            auto const ideograph = ok ? radicals.find(code) : radicals.end();
            if (ideograph != radicals.end())
                pdf.replace(i + 1, 4, QByteArray::number(*ideograph, 16).toUpper().rightJustified(4, '0'));
        }
        from = end;
    }
}

}

QByteArray RenderPdf(QString const& title, PageComposer const& compose, QString const& cjkFamily,
    QString const& author)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        // Qt's writer has no author field: the author is written as the
        // creator and that entry renamed below.
        writer.setCreator(author.isEmpty() ? QStringLiteral("drel") : author);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
            QPageLayout::Millimeter));
        QPainter painter(&writer);
        PageCanvas canvas(painter, writer);
        compose(canvas);
        painter.end();
    }
    NameGlyphsByTheirIdeographs(pdf, cjkFamily);
    if (!author.isEmpty()) {
        // "/Author " is as long as "/Creator", so no offset in the file moves.
        qsizetype const at = pdf.indexOf("/Creator");
        if (at >= 0)
            pdf.replace(at, 8, "/Author ");
    }
    return pdf;
}

QImage GrabControl(CDialog const& dialog, ControlTemplate const& control)
{
    auto* widget = dialog.ControlWidget(control);
    if (auto* drawn = dynamic_cast<StaticControl*>(widget))
        return drawn->GrabAsDrawn();
    return widget ? widget->grab().toImage() : QImage {};
}
