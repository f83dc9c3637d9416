#pragma once
// A scheme bitmap's drawing as vectors: every canvas operation recorded beside the pixels it set,
// in the bitmap's layout pixels, so that a vector picture file holds lines, areas and text.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <memory>
#include <variant>
#include <vector>

class QPainter;

namespace draw {

struct Bitmap;

namespace vec {

// An area filled and an outline stroked (either may be left out), within `clip` unless it is empty.
struct Shape {
    QPainterPath path;
    QColor brush;  // invalid: not filled
    QColor pen;    // invalid: not stroked
    double width = 1;
    bool dotted = false;
    QPainterPath clip;
};
struct Text {
    QPointF baseline;
    QFont font;
    QColor colour;
    QString text;
};
// Pixels no vector stands for (a picture copied in from elsewhere).
struct Pixels {
    QRectF target;
    QImage image;
};
struct Drawing;
// Another drawing copied in: `transform` takes its layout pixels into these, within `clip`.
struct Placed {
    std::shared_ptr<const Drawing> drawing;
    QTransform transform;
    QRectF clip;
};
using Op = std::variant<Shape, Text, Pixels, Placed>;
struct Drawing {
    std::vector<Op> ops;
};

// Paints the drawing in its order.
void paint(QPainter& painter, const Drawing& drawing);
// Its texts in the order drawn, those of drawings copied in too.
QStringList texts(const Drawing& drawing);

}  // namespace vec

// The bitmap's drawing as vectors; null once its pixels were changed past the canvas, when
// only the pixels stand for it.
std::shared_ptr<const vec::Drawing> vectorsOf(const Bitmap& bm);
// For a routine that sets the pixels itself: whether the record stands for them (asked before),
// and the operation recorded after (the record dropped when it did not stand).
bool vectorsHeld(const Bitmap& bm);
void recordVector(Bitmap& bm, bool held, vec::Op op);
// The record begun anew: the bitmap all `colour`.
void restartVectors(Bitmap& bm, const QColor& colour);

}  // namespace draw
