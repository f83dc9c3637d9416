/*
 * Turns plan elements into small pictures in two stages: size and corner offset are worked out at
 * once, while the painting is left to a closure that is run later. The closures hold copies of
 * what they need, so a drawing doesn't depend on the element it was made from. They paint from (0,
 * 0), and the corner offset brings the result back to the element's position. Highlighting changes
 * only a colour, never the size or the offset.
 */
#include "ShapePictures.h"

#include "SchemeBase.h"
#include "WinColor.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zu {

namespace {
const QColor kGrey(128, 128, 128);
int px(int scale, double m) { return draw::MetersToPixels(scale, m); }
// An element too small for the scale still gets one pixel each way, since a size of 0 would leave
// an empty picture.
QSize atLeastOne(int w, int h) { return QSize(std::max(1, w), std::max(1, h)); }
}  // namespace

ShapeDrawing contourDrawing(const Contour& c, int scale, bool highlighted)
{
    const QPen pen(highlighted ? QColor(Qt::red) : QColor(Qt::blue), 4);
    if (!c.polygon()) {
        // The 4 px pen reaches past the outline, so 3 px are added on each side: a contour of 100
        // × 50 px gets a picture of 106 × 56, and the corner (-3, -3) cancels the margin.
        const QSize size = atLeastOne(px(scale, c.L) + 6, px(scale, c.S) + 6);
        return {size, {-3, -3}, [pen, size](QPainter& g, const QRectF&) {
                    g.setPen(pen);
                    g.setBrush(Qt::NoBrush);
                    g.drawRect(QRect(QPoint(3, 3), QPoint(size.width() - 3, size.height() - 3)));
                }};
    }
    // The extent is measured from the contour's own origin, so the corners are expected at
    // coordinates of zero or more.
    double mx = 0, my = 0;
    QPolygon poly;
    for (const QPointF& k : c.corners) {
        mx = std::max(mx, k.x());
        my = std::max(my, k.y());
        poly << QPoint(px(scale, k.x()) + 3, px(scale, k.y()) + 3);
    }
    return {atLeastOne(px(scale, mx) + 6, px(scale, my) + 6), {-3, -3}, [pen, poly](QPainter& g, const QRectF&) {
                g.setPen(pen);
                g.setBrush(Qt::NoBrush);
                g.drawPolygon(poly);
            }};
}

ShapeDrawing objectDrawing(const PlanObject& o, int scale, bool highlighted)
{
    const QSize size = atLeastOne(px(scale, o.L), px(scale, o.S));
    const QColor fill = highlighted ? QColor(Qt::red) : wincolor::toColor(o.color, kGrey);
    const bool rect = o.forma == kRectForm;
    return {size, {0, 0}, [size, fill, rect](QPainter& g, const QRectF&) {
                g.setPen(QPen(Qt::black, 1));
                g.setBrush(fill);
                // A 1 px outline covers one pixel more than the rectangle's width, so a 40 px
                // picture takes a 39 px rectangle and its right edge falls on the last column, 39.
                const QRect r(0, 0, size.width() - 1, size.height() - 1);
                if (rect)
                    g.drawRect(r);
                else
                    g.drawEllipse(r);
            }};
}

void DrawPointMark(QPainter& g, QPoint at, const QColor& colour)
{
    // With a side of 8, a mark at (20, 20) fills pixels 16 to 23 both ways.
    g.fillRect(QRect(at - QPoint(kPointMarkSide / 2, kPointMarkSide / 2), QSize(kPointMarkSide, kPointMarkSide)), colour);
}

ShapeDrawing conductorDrawing(const Segment& s, int scale, bool highlighted)
{
    const int l = px(scale, s.L);
    const QColor c = highlighted ? QColor(Qt::red) : kGrey;
    // The test is on pixels, not metres: a conductor with some length that comes to 0 px at this
    // scale also gets the square.
    if (l == 0)
        return {QSize(kPointMarkSide, kPointMarkSide), {-kPointMarkSide / 2, -kPointMarkSide / 2},
                [c](QPainter& g, const QRectF&) { DrawPointMark(g, QPoint(kPointMarkSide / 2, kPointMarkSide / 2), c); }};
    const QSize size = s.along() ? atLeastOne(l, 4) : atLeastOne(4, l);
    // The strip is 4 px thick and moved back by 2, so the conductor's axis runs through its
    // middle. Filling only the part shared with the area keeps the painted rectangle small however
    // long the conductor is.
    return {size, s.along() ? QPoint(0, -2) : QPoint(-2, 0),
            [size, c](QPainter& g, const QRectF& area) { g.fillRect(area & QRectF(QPointF(0, 0), size), c); }};
}

ShapeDrawing electrodeDrawing(const Electrode&, bool highlighted)
{
    const QColor fill = highlighted ? QColor(Qt::red) : draw::clWindow();
    return {QSize(10, 10), {-5, -5}, [fill](QPainter& g, const QRectF&) {
                // The whole square is cleared first, so lines passing under the electrode don't
                // show around the circle.
                g.fillRect(QRect(0, 0, 10, 10), draw::clWindow());
                g.setRenderHint(QPainter::Antialiasing);
                g.setPen(QPen(kGrey, 1));
                g.setBrush(fill);
                // The half pixel inset keeps the 1 px pen inside the 10 px picture: the stroke
                // runs from 0 to 10 instead of being cut at the edges.
                g.drawEllipse(QRectF(0.5, 0.5, 9, 9));
            }};
}

ShapeDrawing fenceDrawing(const Segment& s, int scale, bool highlighted)
{
    const int l = px(scale, s.L);
    const bool along = s.along();
    // The 4 extra pixels hold a post at the far end, which starts at l - 2 and reaches l + 3.
    const QSize size = along ? atLeastOne(l + 4, 6) : atLeastOne(6, l + 4);
    const QColor c = highlighted ? QColor(Qt::red) : kGrey;
    const double L = s.L;
    return {size, along ? QPoint(0, -1) : QPoint(-1, 0), [=](QPainter& g, const QRectF& area) {
                g.fillRect(area & QRectF(QPointF(0, 0), size), draw::clWindow());
                g.setPen(QPen(c, 3));
                g.drawLine(along ? QLine(0, 2, l, 2) : QLine(2, 0, 2, l));
                g.setPen(QPen(c, 1));
                g.setBrush(draw::clWindow());
                // The posts every 1,5 m, only those in view: a long fence has a hundred thousand.
                const double from = along ? area.left() : area.top(), to = along ? area.right() : area.bottom();
                // Starts a little before the view so that a post cut by its edge is still drawn.
                // At 1 : 500, about 7.6 px to the metre, a view from pixel 800 gives 792 px, about
                // 104 m, which is 69 whole steps, so k starts at 68.
                int k = std::max(0, int(std::floor(draw::PixelsToMeters(std::max(0, int(from) - 8), scale) / 1.5)) - 1);
                for (; k * 1.5 <= L; ++k) {
                    // Each place is computed from k instead of adding up pixel steps, so rounding
                    // doesn't pile up along the fence.
                    const int d = px(scale, k * 1.5);
                    if (d > to + 8)
                        break;
                    g.drawEllipse(along ? QRect(d - 3 + 1, 0, 5, 5) : QRect(0, d - 3 + 1, 5, 5));
                }
            }};
}

QImage drawingImage(const ShapeDrawing& d)
{
    QImage img(d.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before painting.
    img.fill(Qt::transparent);
    QPainter g(&img);
    d.paint(g, QRectF(img.rect()));
    return img;
}

ShapePicture electrodePicture(const Electrode& e, bool highlighted)
{
    const ShapeDrawing d = electrodeDrawing(e, highlighted);
    return {drawingImage(d), d.corner};
}

ShapePicture electrodePreview()
{
    // 11 px because the outline of a 10 px ellipse covers one pixel more.
    QImage img(11, 11, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setPen(QPen(kGrey, 1));
    g.setBrush(QColor(0, 255, 255));
    g.drawEllipse(QRect(0, 0, 10, 10));
    return {img, {-5, -5}};
}

}  // namespace zu
