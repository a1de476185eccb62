/*
 * Keeps an off-screen RGB32 picture the size of the widget; a size change rebuilds it in the
 * button colour with the old picture kept at the top-left, and each paint copies only the exposed
 * rectangle.
 */
#include "app/clientarea.h"

#include <QPaintEvent>
#include <QPainter>

namespace tobrel
{

ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ClientArea"));
    // Every paint covers its rectangle from the surface, so no background erase is needed.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& ClientArea::surface()
{
    if (surface_.size() != size()) {
        QImage grown(size(), QImage::Format_RGB32);
        grown.fill(palette().color(QPalette::Button));
        if (!surface_.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, surface_);
        }
        surface_ = grown;
    }
    return surface_;
}

void ClientArea::resizeEvent(QResizeEvent*)
{
    surface();
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect(), surface(), event->rect());
}

} // namespace tobrel
