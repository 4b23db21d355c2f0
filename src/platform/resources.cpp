#include "platform/resources.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cassert>

namespace {

ResourceTable g_resources;

QString BitmapPath(int id) { return QStringLiteral(":/pictures/%1.svg").arg(id); }

}

void RegisterResources(ResourceTable const& table)
{
    // Two templates with one number would make a dialog open the wrong window.
    for ([[maybe_unused]] auto const* a : table.dialogs)
        assert(std::ranges::count_if(table.dialogs, [&](auto const* b) { return a->id == b->id; }) == 1);
    g_resources = table;
}

ResourceTable const& Resources() { return g_resources; }

QString LoadString(int id)
{
    auto const it = std::ranges::find(g_resources.strings, id, &StringResource::id);
    return it == g_resources.strings.end() ? QString() : QString::fromUtf8(it->text);
}

DialogTemplate const* FindDialogTemplate(int id)
{
    auto const it = std::ranges::find(g_resources.dialogs, id, &DialogTemplate::id);
    return it == g_resources.dialogs.end() ? nullptr : *it;
}

QSize BitmapSize(int id)
{
    QSvgRenderer renderer(BitmapPath(id));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

bool RenderBitmap(int id, QPainter& painter, QRectF const& target)
{
    QSvgRenderer renderer(BitmapPath(id));
    if (!renderer.isValid())
        return false;
    renderer.render(&painter, target);
    return true;
}

QPixmap LoadBitmap(int id, qreal devicePixelRatio)
{
    QSvgRenderer renderer(BitmapPath(id));
    if (!renderer.isValid())
        return {};
    auto const size = renderer.defaultSize();
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

QIcon LoadIcon(int id)
{
    if (id != IDR_MAINFRAME)
        return {};
    return QIcon(QStringLiteral(":/icon/drel.svg"));
}
