#pragma once
// The scheme bitmap: an image with the pen, brush and font that the drawing routines set and
// leave for each other, and the few canvas operations they are written against. The rules of
// those operations are the toolkit's: a line leaves out its end point, a rectangle leaves out
// its right and bottom edges, a copy stretches the source onto the destination.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QVector>
#include <memory>

namespace draw {

namespace vec {
struct Drawing;
}

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid, Clear };

struct Canvas {
    QColor penColor = Qt::black;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    QColor brushColor = Qt::white;
    BrushStyle brushStyle = BrushStyle::Solid;
    QString fontName = QStringLiteral("MS Sans Serif");
    int fontSize = 8;  // points
    QColor fontColor = Qt::black;
    bool fontBold = false;
};

// Coordinates, sizes and pens are in pixels of the screen the pictures were laid out on; a
// bitmap drawn for print holds `scale` image pixels for each of them, so the same drawing
// routines give a sharp picture on paper. Text is measured at screen size and drawn scaled.
struct Bitmap {
    QImage image;
    Canvas canvas;
    int scale = 1;
    // A bitmap drawn picture after picture (the formulas) keeps the image a cut leaves behind,
    // to draw the next picture of that size on it instead of a new one.
    bool keepsCanvas = false;
    QImage keptCanvas;
    // The drawing as vectors (CanvasVectors.h), standing for the image while the image is the
    // one of `vectorsKey`: a routine that sets pixels past the canvas leaves the pixels alone.
    std::shared_ptr<vec::Drawing> vectors;
    qint64 vectorsKey = 0;

    Bitmap() = default;
    Bitmap(int width, int height, int scale = 1);
    int width() const { return image.width() / scale; }
    int height() const { return image.height() / scale; }
    // Resizes keeping the old picture at the top left; new area takes the brush colour.
    void setSize(int width, int height);
    // A new picture of this size all in the brush colour (on the kept image when it fits).
    void renew(int width, int height);
    QColor pixel(int x, int y) const;
    // The image with its pixel ratio set, for a document to place at the layout size.
    QImage printImage() const;

private:
    void resizeImage(int width, int height);
};

// The largest side a scheme bitmap may take; wilder sizes are cut to it.
constexpr int kMaxBitmapSide = 16000;

QFont canvasFont(const Canvas& canvas, int scale = 1);
int textWidth(const Bitmap& bm, const QString& text);
int textHeight(const Bitmap& bm, const QString& text);

// Line from (x1, y1) to (x2, y2) in the pen; a 1-pixel pen leaves out the end point.
void line(Bitmap& bm, int x1, int y1, int x2, int y2);
// Brush fill of x1..x2-1 by y1..y2-1 and the pen outline round it.
void rectangle(Bitmap& bm, int x1, int y1, int x2, int y2);
// Brush fill of x1..x2-1 by y1..y2-1, no outline.
void fillRect(Bitmap& bm, int x1, int y1, int x2, int y2);
void fillRect(Bitmap& bm, int x1, int y1, int x2, int y2, const QColor& colour);
// Ellipse in the bounding box x1..x2-1 by y1..y2-1, brush inside, pen outline.
void ellipse(Bitmap& bm, int x1, int y1, int x2, int y2);
void polygon(Bitmap& bm, const QVector<QPoint>& points);
// Fills with the brush colour from (x, y) up to pixels of the border colour.
void floodFillBorder(Bitmap& bm, int x, int y, const QColor& border);
// Fills with the brush colour the area of the colour found at (x, y).
void floodFillSurface(Bitmap& bm, int x, int y);
// Copies the source rectangle sx1..sx2 by sy1..sy2 (right and bottom out) onto the
// destination rectangle, stretching by the difference; the source may be the destination.
void copyRect(Bitmap& dst, int x1, int y1, int x2, int y2,
              const QImage& src, int sx1, int sy1, int sx2, int sy2);
// The same from another bitmap, in its layout pixels: its drawing goes in as vectors where it has them.
void copyRect(Bitmap& dst, int x1, int y1, int x2, int y2,
              const Bitmap& src, int sx1, int sy1, int sx2, int sy2);
// Text with its top left at (x, y) on the brush colour (transparent with a clear brush).
void textOut(Bitmap& bm, int x, int y, const QString& text);

}  // namespace draw
