#include "platform/resources.h"

#include "platform/startup_trace.h"
#include "platform/translations.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <utility>
#include <cassert>

namespace {

ResourceTable g_resources;

QString BitmapPath(int id) { return QStringLiteral(":/pictures/%1.svg").arg(id); }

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
    QSvgRenderer renderer(BitmapPath(id));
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
    return it == g_resources.strings.end() ? QString() : FrameworkText(it->text);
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
    QSvgRenderer renderer(BitmapPath(id));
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
    return QIcon(QStringLiteral(":/icon/drel.svg"));
}
