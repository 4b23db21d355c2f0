#include "platform/resources.h"

#include "platform/interface_text.h"
#include "platform/startup_trace.h"
#include "platform/translations.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QRegularExpression>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <utility>
#include <cassert>

namespace {

ResourceTable g_resources;

QString BitmapPath(int id) { return QStringLiteral(":/pictures/%1.svg").arg(id); }

// A picture's SVG with its words (">节点1<") in the interface's language; its
// symbols stay as they are.
QByteArray PictureSvg(int id)
{
    QFile file(BitmapPath(id));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString svg = QString::fromUtf8(file.readAll());
    static QRegularExpression const words(QStringLiteral(">([^<]*[\\x{4e00}-\\x{9fff}][^<]*)<"));
    QString translated;
    qsizetype done = 0;
    for (auto const& match : words.globalMatch(svg)) {
        translated += svg.mid(done, match.capturedStart(1) - done);
        translated += ResourceText(match.captured(1).toUtf8().constData()).toHtmlEscaped();
        done = match.capturedEnd(1);
    }
    translated += svg.mid(done);
    return translated.toUtf8();
}

// An icon drawn from an SVG file when a size of it is asked for, as Qt's SVG
// icon engine draws it: the picture at its own proportions within the size,
// on a transparent image, and for a mode other than Normal what the style
// makes of that. Qt's engine is a plugin, and loading it took a few
// milliseconds of every start before the first paint; this one is part of
// the program, and draws nothing until the window system asks.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path)
        : m_path(std::move(path))
    {
    }

    QSize actualSize(QSize const& size, QIcon::Mode, QIcon::State) override
    {
        QSize actual = QSvgRenderer(m_path).defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(QSize const& size, QIcon::Mode mode, QIcon::State) override
    {
        QSvgRenderer renderer(m_path);
        if (!renderer.isValid())
            return {};
        QSize actual = renderer.defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        if (actual.isEmpty())
            return {};
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QPixmap pixmap = QPixmap::fromImage(image);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    void paint(QPainter* painter, QRect const& rect, QIcon::Mode mode, QIcon::State state) override
    {
        qreal const ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }
    QString key() const override { return QStringLiteral("drel-svg"); }

private:
    QString m_path;
};

// Drawing a picture from its SVG takes longer than anything else in opening a
// dialog or choosing a circuit, and gives the same pixels every time: each
// picture is drawn once per pixel ratio and kept. An image is plain memory,
// free of the window system, so keeping it for the whole run is safe.
QImage const& RenderedBitmap(int id, qreal devicePixelRatio)
{
    static std::map<std::pair<int, qreal>, QImage> rendered;
    auto const key = std::pair { id, devicePixelRatio };
    if (auto const it = rendered.find(key); it != rendered.end())
        return it->second;
    QImage image;
    QSvgRenderer renderer(PictureSvg(id));
    if (renderer.isValid()) {
        auto const size = renderer.defaultSize();
        image = QImage((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        image.setDevicePixelRatio(devicePixelRatio);
    }
    return rendered.emplace(key, std::move(image)).first->second;
}

}

void RegisterResources(ResourceTable const& table)
{
    // Two templates with one number would make a dialog open the wrong window.
    for ([[maybe_unused]] auto const* a : table.dialogs)
        assert(std::ranges::count_if(table.dialogs, [&](auto const* b) { return a->id == b->id; }) == 1);
    g_resources = table;
    MarkStartupStep("libraries, resources");
}

ResourceTable const& Resources() { return g_resources; }

QString LoadString(int id)
{
    auto const it = std::ranges::find(g_resources.strings, id, &StringResource::id);
    // The framework's own strings (its messages, the file prompts' titles)
    // come in the user's language where a translation is installed.
    if (it == g_resources.strings.end())
        return {};
    // The program's own strings ("就绪") are resource texts.
    QString const framework = FrameworkText(it->text);
    return framework == QString::fromUtf8(it->text) ? ResourceText(it->text) : framework;
}

PictureText const* FindPictureText(int id)
{
    auto const it = std::ranges::find(g_resources.pictureTexts, id, &PictureText::id);
    return it == g_resources.pictureTexts.end() ? nullptr : &*it;
}

DialogTemplate const* FindDialogTemplate(int id)
{
    auto const it = std::ranges::find(g_resources.dialogs, id, &DialogTemplate::id);
    return it == g_resources.dialogs.end() ? nullptr : *it;
}

QSize BitmapSize(int id)
{
    auto const& image = RenderedBitmap(id, 1.0);
    return image.isNull() ? QSize() : image.size();
}

bool RenderBitmap(int id, QPainter& painter, QRectF const& target)
{
    QSvgRenderer renderer(PictureSvg(id));
    if (!renderer.isValid())
        return false;
    renderer.render(&painter, target);
    return true;
}

QPixmap LoadBitmap(int id, qreal devicePixelRatio) { return QPixmap::fromImage(RenderedBitmap(id, devicePixelRatio)); }

QImage LoadBitmapImage(int id, qreal devicePixelRatio) { return RenderedBitmap(id, devicePixelRatio); }

QIcon LoadIcon(int id)
{
    if (id != IDR_MAINFRAME)
        return {};
    return QIcon(new SvgIconEngine(QStringLiteral(":/icon/drel.svg")));
}
