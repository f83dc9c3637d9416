#pragma once
// The picture of one element on the plan, normal or highlighted, and where its top left
// corner lies against the element's own position. An element is painted where it is in view,
// never held as an image: a conductor 100 km long spans 760 000 points at 1 : 500.
#include "ZuPlan.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>

class QPainter;

namespace zu {

// The side of the square that stands for a conductor of no length (a point a 4 px line would
// show as a 1 × 4 px mark on a grid crossing), in plan pixels.
constexpr int kPointMarkSide = 8;
// That square, centred on `at`, in `colour`.
void DrawPointMark(QPainter& g, QPoint at, const QColor& colour);


struct ShapeDrawing {
    QSize size;     // the picture's size
    QPoint corner;  // offset of the picture's top left from (px(DLeft), px(DTop))
    // Paints the part within `area`, both in the picture's own pixels (0, 0 at its top left).
    std::function<void(QPainter&, const QRectF& area)> paint;
};

ShapeDrawing contourDrawing(const Contour& c, int scale, bool highlighted);
ShapeDrawing objectDrawing(const PlanObject& o, int scale, bool highlighted);
ShapeDrawing conductorDrawing(const Segment& s, int scale, bool highlighted);
ShapeDrawing electrodeDrawing(const Electrode& e, bool highlighted);
ShapeDrawing fenceDrawing(const Segment& s, int scale, bool highlighted);

// A small drawing as an image (the legends' markers).
QImage drawingImage(const ShapeDrawing& d);

struct ShapePicture {
    QImage image;
    QPoint corner;  // offset of the picture's top left from (px(DLeft), px(DTop))
};
// The electrode as the plan shows it, and the aqua marker of one about to be placed, shown in
// the dialogs' previews.
ShapePicture electrodePicture(const Electrode& e, bool highlighted);
ShapePicture electrodePreview();

}  // namespace zu
