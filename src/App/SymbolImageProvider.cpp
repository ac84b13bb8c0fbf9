/*
 * Draws each symbol on a square whose side is the larger requested dimension, or 32 when no size
 * is requested.
 */
#include "App/SymbolImageProvider.h"

#include <QPainter>
#include <QPainterPath>

SymbolImageProvider::SymbolImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SymbolImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const int side = requestedSize.isValid() ? std::max(requestedSize.width(), requestedSize.height()) : 32;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size)
        *size = image.size();
    // Any name other than "globe" gets an empty transparent square of that size.
    if (id != QLatin1String("globe"))
        return image;

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing uses a 24-unit grid. For a side of 48 the scale is 2, so the radius-9 circle
    // spans 36 pixels.
    p.scale(side / 24.0, side / 24.0);
    QPen pen(Qt::black, 1.8);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawEllipse(QPointF(12, 12), 4, 9);
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
    p.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
    return image;
}
