/*
 * Keeps a picture as a size and a shared drawing function, which runs only over the part asked
 * for. Stacking wraps two paintings in a new function. The widget and the image both go through
 * the same paint(), so a window and a file show one picture.
 */
#include "PlanPainting.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

namespace zu {

PlanPainting::PlanPainting(QSize size, Painter paint)
    : size_(size.expandedTo(QSize(0, 0))), paint_(std::make_shared<const Painter>(std::move(paint)))
{
}

void PlanPainting::paint(QPainter& g, const QRect& area) const
{
    const QRect within = area & QRect(QPoint(0, 0), size_);
    if (isNull() || within.isEmpty())
        return;
    g.save();
    // Intersecting keeps the clip the caller has set, so a painting nested in another cannot draw
    // outside it.
    g.setClipRect(within, Qt::IntersectClip);
    (*paint_)(g, within);
    g.restore();
}

PlanPainting PlanPainting::under(const PlanPainting& over) const
{
    if (over.isNull())
        return *this;
    if (isNull())
        return over;
    const PlanPainting below = *this;
    // Both are held by value, which costs a size and a shared pointer each; each one clips to its
    // own size again.
    return PlanPainting(size_.expandedTo(over.size()), [below, over](QPainter& g, const QRect& area) {
        below.paint(g, area);
        over.paint(g, area);
    });
}

QImage PlanPainting::toImage() const
{
    if (isNull())
        return {};
    QImage img(size_, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull())
        return {};
    img.fill(Qt::transparent);
    QPainter g(&img);
    paint(g, img.rect());
    return img;
}

PlanPainting PlainPainting(QSize size, const QColor& colour)
{
    return PlanPainting(size, [colour](QPainter& g, const QRect& area) { g.fillRect(area, colour); });
}

TPaintedImage::TPaintedImage(QWidget* parent) : QWidget(parent) {}

void TPaintedImage::setPainting(const PlanPainting& p)
{
    painting_ = p;
    resize(p.size());
    update();
}

void TPaintedImage::paintEvent(QPaintEvent* e)
{
    QPainter g(this);
    painting_.paint(g, e->rect());
}

}  // namespace zu
