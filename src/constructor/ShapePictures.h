#pragma once
// The picture of one element on the plan, normal or highlighted, and where its top left
// corner lies against the element's own position.
#include "ZuPlan.h"

#include <QImage>
#include <QPoint>

namespace zu {

struct ShapePicture {
    QImage image;
    QPoint corner;  // offset of the picture's top left from (px(DLeft), px(DTop))
};

ShapePicture contourPicture(const Contour& c, int scale, bool highlighted);
ShapePicture objectPicture(const PlanObject& o, int scale, bool highlighted);
ShapePicture conductorPicture(const Segment& s, int scale, bool highlighted);
ShapePicture electrodePicture(const Electrode& e, bool highlighted);
ShapePicture fencePicture(const Segment& s, int scale, bool highlighted);
// The aqua marker of an electrode about to be placed, shown in the dialogs' previews.
ShapePicture electrodePreview();

}  // namespace zu
