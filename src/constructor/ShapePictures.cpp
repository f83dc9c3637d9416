#include "ShapePictures.h"

#include "SchemeBase.h"
#include "WinColor.h"

#include <QPainter>
#include <algorithm>

namespace zu {

namespace {
const QColor kGrey(128, 128, 128);
QImage blank(int w, int h, bool transparent)
{
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(transparent ? QColor(Qt::transparent) : draw::clWindow());
    return img;
}
int px(int scale, double m) { return draw::MetersToPixels(scale, m); }
}  // namespace

ShapePicture contourPicture(const Contour& c, int scale, bool highlighted)
{
    const QPen pen(highlighted ? QColor(Qt::red) : QColor(Qt::blue), 4);
    if (!c.polygon()) {
        QImage img = blank(px(scale, c.L) + 6, px(scale, c.S) + 6, true);
        QPainter g(&img);
        g.setPen(pen);
        g.drawRect(QRect(QPoint(3, 3), QPoint(img.width() - 3, img.height() - 3)));
        return {img, {-3, -3}};
    }
    double mx = 0, my = 0;
    for (const QPointF& k : c.corners) {
        mx = std::max(mx, k.x());
        my = std::max(my, k.y());
    }
    QImage img = blank(px(scale, mx) + 6, px(scale, my) + 6, true);
    QPainter g(&img);
    g.setPen(pen);
    QPolygon poly;
    for (const QPointF& k : c.corners)
        poly << QPoint(px(scale, k.x()) + 3, px(scale, k.y()) + 3);
    g.drawPolygon(poly);
    return {img, {-3, -3}};
}

ShapePicture objectPicture(const PlanObject& o, int scale, bool highlighted)
{
    QImage img = blank(px(scale, o.L), px(scale, o.S), true);
    QPainter g(&img);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(highlighted ? QColor(Qt::red) : wincolor::toColor(o.color, kGrey));
    const QRect r(0, 0, img.width() - 1, img.height() - 1);
    if (o.forma == kRectForm)
        g.drawRect(r);
    else
        g.drawEllipse(r);
    return {img, {0, 0}};
}

ShapePicture conductorPicture(const Segment& s, int scale, bool highlighted)
{
    const int l = px(scale, s.L);
    QImage img = s.along() ? blank(l, 4, false) : blank(4, l, false);
    img.fill(highlighted ? QColor(Qt::red) : kGrey);
    return {img, s.along() ? QPoint(0, -2) : QPoint(-2, 0)};
}

ShapePicture electrodePicture(const Electrode&, bool highlighted)
{
    QImage img = blank(10, 10, false);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kGrey, 1));
    g.setBrush(highlighted ? QColor(Qt::red) : draw::clWindow());
    g.drawEllipse(QRectF(0.5, 0.5, 9, 9));
    return {img, {-5, -5}};
}

ShapePicture electrodePreview()
{
    QImage img = blank(11, 11, true);
    QPainter g(&img);
    g.setPen(QPen(kGrey, 1));
    g.setBrush(QColor(0, 255, 255));
    g.drawEllipse(QRect(0, 0, 10, 10));
    return {img, {-5, -5}};
}

ShapePicture fencePicture(const Segment& s, int scale, bool highlighted)
{
    const int l = px(scale, s.L);
    const bool along = s.along();
    QImage img = along ? blank(l + 4, 6, false) : blank(6, l + 4, false);
    QPainter g(&img);
    const QColor c = highlighted ? QColor(Qt::red) : kGrey;
    g.setPen(QPen(c, 3));
    g.drawLine(along ? QLine(0, 2, l, 2) : QLine(2, 0, 2, l));
    g.setPen(QPen(c, 1));
    g.setBrush(draw::clWindow());
    for (int k = 0; k * 1.5 <= s.L; ++k) {
        const int d = px(scale, k * 1.5);
        g.drawEllipse(along ? QRect(d - 3 + 1, 0, 5, 5) : QRect(0, d - 3 + 1, 5, 5));
    }
    return {img, along ? QPoint(0, -1) : QPoint(-1, 0)};
}

}  // namespace zu
