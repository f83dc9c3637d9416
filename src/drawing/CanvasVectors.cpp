/*
 * Replays a recorded drawing through a QPainter and gathers its texts. paint starts a recursive
 * walk with an identity transform and no bounds; at a placed drawing it goes one level down with
 * the transforms joined and the bounds narrowed, and collectTexts descends likewise. A drawing
 * must not contain itself, even through others, or the recursion would not end.
 */
#include "CanvasVectors.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <cmath>

namespace draw::vec {

namespace {

QPen vectorPen(const Shape& shape, double stretch)
{
    QPen pen(shape.pen, shape.width * stretch, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (shape.dotted) pen.setDashPattern({1, 1});  // whole pixels, one on, one off
    return pen;
}

// `area`, in the painter's coordinates, bounds what is painted when it is not empty (a picture
// file need not know clipping: the shapes are cut to it).
void paintDrawing(QPainter& painter, const Drawing& drawing, const QTransform& onto, const QPainterPath& area)
{
    // One factor for pen widths, the root of the area scale: a stretch of 2 by 8 has determinant
    // 16 and gives 4, so a pen of 3 becomes 12.
    const double stretch = std::sqrt(std::abs(onto.determinant()));
    for (const Op& op : drawing.ops) {
        if (const auto* shape = std::get_if<Shape>(&op)) {
            const QPainterPath path = onto.map(shape->path);
            QPainterPath within = area;
            if (!shape->clip.isEmpty()) within = within.isEmpty() ? onto.map(shape->clip) : within.intersected(onto.map(shape->clip));
            if (shape->brush.isValid())
                painter.fillPath(within.isEmpty() ? path : path.intersected(within), shape->brush);
            if (!shape->pen.isValid()) continue;
            const QPen pen = vectorPen(*shape, stretch);
            if (within.isEmpty()) {
                painter.strokePath(path, pen);
            } else {
                QPainterPathStroker stroker(pen);
                // A stroke cannot be intersected with an area, so its outline is made a path,
                // dashes included, then cut and filled with the pen colour.
                painter.fillPath(stroker.createStroke(path).intersected(within), shape->pen);
            }
        } else if (const auto* text = std::get_if<Text>(&op)) {
            painter.save();
            painter.setTransform(onto, true);
            painter.setFont(text->font);
            painter.setPen(text->colour);
            painter.drawText(text->baseline, text->text);
            painter.restore();
        } else if (const auto* pixels = std::get_if<Pixels>(&op)) {
            painter.save();
            // Set before the transform: the area is already in the painter's coordinates and would
            // otherwise go through `onto` a second time.
            if (!area.isEmpty()) painter.setClipPath(area, Qt::IntersectClip);
            painter.setTransform(onto, true);
            painter.drawImage(pixels->target, pixels->image);
            painter.restore();
        } else if (const auto* placed = std::get_if<Placed>(&op)) {
            if (!placed->drawing) continue;
            QPainterPath clip;
            clip.addRect(placed->clip);
            clip = onto.map(clip);
            // The left factor applies first: an inner shift of 10 under an outer scale of 2 takes
            // x = 5 to 15, then 30.
            paintDrawing(painter, *placed->drawing, placed->transform * onto, area.isEmpty() ? clip : area.intersected(clip));
        }
    }
}

void collectTexts(const Drawing& drawing, QStringList& out)
{
    for (const Op& op : drawing.ops) {
        if (const auto* text = std::get_if<Text>(&op)) out << text->text;
        else if (const auto* placed = std::get_if<Placed>(&op); placed && placed->drawing) collectTexts(*placed->drawing, out);
    }
}

}  // namespace

void paint(QPainter& painter, const Drawing& drawing) { paintDrawing(painter, drawing, QTransform(), QPainterPath()); }

QStringList texts(const Drawing& drawing)
{
    QStringList out;
    collectTexts(drawing, out);
    return out;
}

}  // namespace draw::vec
