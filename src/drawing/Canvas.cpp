/*
 * Paints lines, shapes, fills, copies and text into a Bitmap's image and keeps a list of the same
 * operations as vectors. Callers give layout pixels; the image holds `scale` pixels for each of
 * them along a side. An operation asks vectorsHeld() before it touches the image, paints, then
 * hands its vector to recordVector(), which stores the image's new cacheKey(). If the image was
 * changed by other means in between, the keys differ and the next recorded operation drops the
 * list, so vectorsOf() gives a drawing only while it matches the pixels.
 */
#include "Canvas.h"

#include "CanvasVectors.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace draw {

namespace {

// Image pixels of a side of `v` layout pixels; the image stays within the largest side.
int imageSide(int v, int scale) { return std::clamp(v, 0, kMaxBitmapSide / scale) * scale; }
// The image pixel at the middle of layout pixel `v`.
int imageCoord(int v, int scale) { return v * scale + scale / 2; }

// scanLine() changes the image's cacheKey(), which is why vectorsHeld() has to be asked before any
// pixel is set. The cast needs four-byte pixels, as Format_RGB32 has them.
void setPixelSafe(QImage& img, int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        reinterpret_cast<QRgb*>(img.scanLine(y))[x] = c;
}

// A pen of width w covers the offsets -(w/2) .. w-1-w/2 across its path.
void stamp(QImage& img, int x, int y, int w, QRgb c)
{
    // Width 1 covers only 0, width 2 covers -1 and 0, width 3 covers -1 to 1, so an even pen
    // reaches one pixel further up and left.
    const int lo = -(w / 2), hi = w - 1 - w / 2;
    for (int dy = lo; dy <= hi; ++dy)
        for (int dx = lo; dx <= hi; ++dx)
            setPixelSafe(img, x + dx, y + dy, c);
}

// Bresenham points from (x1, y1) to (x2, y2), both included.
std::vector<QPoint> linePoints(int x1, int y1, int x2, int y2)
{
    std::vector<QPoint> pts;
    const long dx = std::abs(long(x2) - x1), dy = -std::abs(long(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long err = dx + dy;
    long x = x1, y = y1;
    pts.reserve(size_t(std::max(dx, -dy)) + 1);
    for (;;) {
        pts.emplace_back(int(x), int(y));
        if (x == x2 && y == y2)
            break;
        const long e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    return pts;
}

// Lines never need to run further than a little beyond the largest bitmap.
int clampCoord(int v) { return std::clamp(v, -2 * kMaxBitmapSide, 3 * kMaxBitmapSide); }

// Paints pixels and records nothing; the callers record one vector for the whole figure. Without
// the end, a line from 0 to 3 at scale 2 has image points 1 to 7 and drops two; a pen 2 image
// pixels wide over 1 to 5 then fills image pixels 0 to 5, which are layout pixels 0 to 2.
void strokeLine(Bitmap& bm, int x1, int y1, int x2, int y2, bool withEnd)
{
    if (bm.image.isNull())
        return;
    const int s = bm.scale;
    x1 = imageCoord(clampCoord(x1), s); y1 = imageCoord(clampCoord(y1), s);
    x2 = imageCoord(clampCoord(x2), s); y2 = imageCoord(clampCoord(y2), s);
    const QRgb c = bm.canvas.penColor.rgb();
    const int w = std::max(1, bm.canvas.penWidth) * s;
    const auto pts = linePoints(x1, y1, x2, y2);
    // Leaving out the end point leaves out the last layout pixel: `s` image steps.
    const size_t n = withEnd ? pts.size() : pts.size() > size_t(s) ? pts.size() - size_t(s) : 0;
    for (size_t i = 0; i < n; ++i) {
        // Dots are whole layout pixels, one on, one off.
        if (bm.canvas.penStyle == PenStyle::Dot && (i % size_t(s) != 0 || (i / size_t(s)) % 2 == 1))
            continue;
        stamp(bm.image, pts[i].x(), pts[i].y(), w, c);
    }
}

// Right and bottom are exclusive: (2, 3, 5, 7) becomes columns 2 to 4 and rows 3 to 6, whichever
// corner comes first. Equal x or equal y gives an empty rectangle.
QRect normalized(int x1, int y1, int x2, int y2)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = clampCoord(x1); x2 = clampCoord(x2); y1 = clampCoord(y1); y2 = clampCoord(y2);
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));  // may be empty
}

QString familyFor(const QString& name)
{
    // The fonts of the original desktop, by their metric twins that ship with the program.
    if (name == QLatin1String("MS Sans Serif") || name == QLatin1String("Arial")
        || name == QLatin1String("Microsoft Sans Serif") || name == QLatin1String("Tahoma"))
        return QStringLiteral("Liberation Sans");
    if (name == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (name == QLatin1String("Courier New"))
        return QStringLiteral("Liberation Mono");
    return name;
}

// The vectors of the operations, in layout pixels: a pixel's middle is at + 0,5.
QPointF pixelMiddle(int x, int y) { return QPointF(x + 0.5, y + 0.5); }

vec::Shape strokeShape(const Canvas& c, QPainterPath path)
{
    vec::Shape shape;
    shape.path = std::move(path);
    shape.pen = c.penColor;
    shape.width = std::max(1, c.penWidth);
    shape.dotted = c.penStyle == PenStyle::Dot;
    return shape;
}

vec::Shape lineShape(const Canvas& c, int x1, int y1, int x2, int y2)
{
    QPainterPath path(pixelMiddle(clampCoord(x1), clampCoord(y1)));
    path.lineTo(pixelMiddle(clampCoord(x2), clampCoord(y2)));
    return strokeShape(c, std::move(path));
}

vec::Shape areaShape(const QRectF& area, const QColor& colour)
{
    vec::Shape shape;
    shape.path.addRect(area);
    shape.brush = colour;
    return shape;
}

}  // namespace

// QImage changes its cacheKey() when its pixels are opened for writing, so a stored key that still
// matches means nothing was painted since the last recorded vector.
bool vectorsHeld(const Bitmap& bm) { return bm.vectors && bm.vectorsKey == bm.image.cacheKey(); }

// `held` is the answer of vectorsHeld() from before the painting, as afterwards the key no longer
// matches. When it is false the list lacks some change to the image, and appending to it would
// give a drawing that differs from the pixels.
void recordVector(Bitmap& bm, bool held, vec::Op op)
{
    if (!held) {
        bm.vectors.reset();
        return;
    }
    // Drawings handed out by vectorsOf(), also those placed in another bitmap, share this pointer;
    // copying first keeps them as they were when taken.
    if (bm.vectors.use_count() > 1) bm.vectors = std::make_shared<vec::Drawing>(*bm.vectors);  // a copy's own from here
    bm.vectors->ops.push_back(std::move(op));
    bm.vectorsKey = bm.image.cacheKey();
}

// Call it once the image has its size and colour: the background area and the key are taken from
// the image as it is now.
void restartVectors(Bitmap& bm, const QColor& colour)
{
    bm.vectors = std::make_shared<vec::Drawing>();
    bm.vectors->ops.push_back(areaShape(QRectF(0, 0, bm.width(), bm.height()), colour));
    bm.vectorsKey = bm.image.cacheKey();
}

std::shared_ptr<const vec::Drawing> vectorsOf(const Bitmap& bm)
{
    if (!vectorsHeld(bm)) return nullptr;
    return bm.vectors;
}

Bitmap::Bitmap(int width, int height, int scale_)
    : scale(std::clamp(scale_, 1, 8))
{
    image = QImage(imageSide(width, scale), imageSide(height, scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    restartVectors(*this, Qt::white);
}

void Bitmap::setSize(int width, int height)
{
    // Read before resizeImage(), which replaces the image and with it the key and the size.
    const bool held = vectorsHeld(*this), blank = image.isNull();
    const int wasWidth = this->width(), wasHeight = this->height();
    resizeImage(width, height);
    if (blank && !image.isNull()) {  // a bitmap sized first: all in the brush colour
        restartVectors(*this, canvas.brushColor);
        return;
    }
    // The room the picture gained, in the brush colour; what a cut took lies outside the picture.
    const QColor brush = canvas.brushColor;
    // From 10 x 10 to 15 x 12 the right strip is 5 x 12 at (10, 0) and the lower one 10 x 2 at (0,
    // 10), so they do not overlap. When a bitmap grows again after a cut, the strips also cover
    // what older vectors still draw there.
    if (held && this->width() > wasWidth)
        recordVector(*this, true, areaShape(QRectF(wasWidth, 0, this->width() - wasWidth, this->height()), brush));
    if (held && this->height() > wasHeight)
        recordVector(*this, true,
                     areaShape(QRectF(0, wasHeight, std::min(wasWidth, this->width()), this->height() - wasHeight), brush));
    // A mere cut adds no vector but makes a new image; without its key here the next operation
    // would drop the drawing.
    if (held && vectors) vectorsKey = image.cacheKey();
}

void Bitmap::resizeImage(int width, int height)
{
    width = imageSide(width, scale);
    height = imageSide(height, scale);
    if (width == image.width() && height == image.height())
        return;
    // A cut keeps the top left pixels as they are.
    if (!image.isNull() && image.format() == QImage::Format_RGB32 && width <= image.width() && height <= image.height()
        && width > 0 && height > 0) {
        QImage cut = image.copy(0, 0, width, height);
        // The larger image is kept so that renew() can take its memory instead of allocating.
        if (keepsCanvas) keptCanvas = std::move(image);
        image = std::move(cut);
        return;
    }
    QImage next(width, height, QImage::Format_RGB32);
    if (next.isNull()) {
        image = QImage();
        return;
    }
    next.fill(canvas.brushColor.rgb());
    if (!image.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image);
    }
    image = next;
}

void Bitmap::renew(int width, int height)
{
    // With the image null, setSize() below sees a blank bitmap and carries over none of the old
    // pixels.
    image = QImage();
    QImage kept = std::move(keptCanvas);
    keptCanvas = QImage();
    // The kept image serves only at exactly the wanted size and when nothing else shares its data;
    // a shared one would be copied by fill(), which saves nothing.
    if (!kept.isNull() && kept.isDetached() && kept.format() == QImage::Format_RGB32
        && kept.width() == imageSide(width, scale) && kept.height() == imageSide(height, scale)) {
        kept.fill(canvas.brushColor.rgb());
        image = std::move(kept);
        restartVectors(*this, canvas.brushColor);
        return;
    }
    // Released before setSize() allocates, so that two large images are not held at once.
    kept = QImage();
    setSize(width, height);
    restartVectors(*this, canvas.brushColor);
}

QColor Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return QColor();
    // Reads the middle of the block: at scale 4, layout pixel 3 is image pixel 14.
    return QColor(image.pixel(imageCoord(x, scale), imageCoord(y, scale)));
}

QImage Bitmap::printImage() const
{
    QImage out = image;
    // Set on the copy, so the bitmap's own image and key stay as they are. At scale 4 an image of
    // 800 pixels is painted 200 units wide.
    out.setDevicePixelRatio(scale);
    return out;
}

// The size is rounded to whole pixels before scaling: 8 points are 10.67, so 11, and 44 at scale
// 4. Text in the image thus stays in proportion to the layout font.
QFont canvasFont(const Canvas& canvas, int scale)
{
    QFont f(familyFor(canvas.fontName));
    // Points at the 96 dots per inch of the screen the schemes were laid out on.
    f.setPixelSize(std::max(1, int(std::lround(canvas.fontSize * 96.0 / 72.0))) * scale);
    f.setBold(canvas.fontBold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

int textWidth(const Bitmap& bm, const QString& text)
{
    return QFontMetrics(canvasFont(bm.canvas)).horizontalAdvance(text);
}

int textHeight(const Bitmap& bm, const QString&)
{
    return QFontMetrics(canvasFont(bm.canvas)).height();
}

void line(Bitmap& bm, int x1, int y1, int x2, int y2)
{
    if (bm.image.isNull())
        return;
    const bool held = vectorsHeld(bm);
    // A pen of width 1 leaves out the end point; a wider one paints it.
    strokeLine(bm, x1, y1, x2, y2, bm.canvas.penWidth > 1);
    recordVector(bm, held, lineShape(bm.canvas, x1, y1, x2, y2));
}

void fillRect(Bitmap& bm, int x1, int y1, int x2, int y2, const QColor& colour)
{
    if (bm.image.isNull())
        return;
    const QRect l = normalized(x1, y1, x2, y2);
    const int s = bm.scale;
    const QRect r = QRect(l.left() * s, l.top() * s, l.width() * s, l.height() * s).intersected(bm.image.rect());
    if (r.isEmpty())
        return;
    const bool held = vectorsHeld(bm);
    {
        QPainter p(&bm.image);
        p.fillRect(r, colour);
    }
    recordVector(bm, held, areaShape(QRectF(l.left(), l.top(), l.width(), l.height()), colour));
}

void fillRect(Bitmap& bm, int x1, int y1, int x2, int y2)
{
    if (bm.canvas.brushStyle == BrushStyle::Solid)
        fillRect(bm, x1, y1, x2, y2, bm.canvas.brushColor);
}

void rectangle(Bitmap& bm, int x1, int y1, int x2, int y2)
{
    if (bm.image.isNull())
        return;
    const QRect r = normalized(x1, y1, x2, y2);
    if (r.isEmpty())
        return;
    fillRect(bm, x1, y1, x2, y2);
    // Asked after fillRect(), which has recorded its own area; the four sides go in as one further
    // shape on top.
    const bool held = vectorsHeld(bm);
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    strokeLine(bm, l, t, rt, t, true);
    strokeLine(bm, rt, t, rt, b, true);
    strokeLine(bm, rt, b, l, b, true);
    strokeLine(bm, l, b, l, t, true);
    QPainterPath outline;
    outline.addRect(QRectF(pixelMiddle(l, t), pixelMiddle(rt, b)));
    recordVector(bm, held, strokeShape(bm.canvas, outline));
}

void ellipse(Bitmap& bm, int x1, int y1, int x2, int y2)
{
    if (bm.image.isNull())
        return;
    const QRect l = normalized(x1, y1, x2, y2);
    if (l.isEmpty())
        return;
    const int s = bm.scale;
    const QRect r(l.left() * s, l.top() * s, l.width() * s, l.height() * s);
    const double cx = (r.left() + r.right() + 1) / 2.0, cy = (r.top() + r.bottom() + 1) / 2.0;
    const double rx = r.width() / 2.0, ry = r.height() / 2.0;
    auto inside = [&](int px, int py) {
        const double ux = (px + 0.5 - cx) / rx, uy = (py + 0.5 - cy) / ry;
        return ux * ux + uy * uy <= 1.0;
    };
    const bool held = vectorsHeld(bm);
    // Only pixels within the image are walked, but the edge is judged by the ellipse itself, so a
    // part cut off by the image's border gets no outline there.
    const QRect vis = r.intersected(bm.image.rect());
    const QRgb brush = bm.canvas.brushColor.rgb(), pen = bm.canvas.penColor.rgb();
    const bool fill = bm.canvas.brushStyle == BrushStyle::Solid;
    // The direct neighbours are tested first, then up to w steps further, so the outline is as
    // thick as the pen times the scale: pen 2 at scale 1 gives w = 1 and looks 2 pixels away.
    const int w = std::max(1, bm.canvas.penWidth) * s - 1;
    for (int py = vis.top(); py <= vis.bottom(); ++py)
        for (int px = vis.left(); px <= vis.right(); ++px) {
            if (!inside(px, py))
                continue;
            bool edge = !inside(px - 1, py) || !inside(px + 1, py) || !inside(px, py - 1)
                        || !inside(px, py + 1);
            for (int d = 1; !edge && d <= w; ++d)
                edge = !inside(px - 1 - d, py) || !inside(px + 1 + d, py)
                       || !inside(px, py - 1 - d) || !inside(px, py + 1 + d);
            if (edge)
                setPixelSafe(bm.image, px, py, pen);
            else if (fill)
                setPixelSafe(bm.image, px, py, brush);
        }
    // The pen inside the box, as the pixels have it.
    const double inset = std::max(1, bm.canvas.penWidth) / 2.0;
    // A pen of 3 moves the path in by 1.5, so the outer half of the stroke ends on the box.
    vec::Shape shape = strokeShape(bm.canvas, QPainterPath());
    shape.path.addEllipse(QRectF(l).adjusted(inset, inset, -inset, -inset));
    if (fill) shape.brush = bm.canvas.brushColor;
    recordVector(bm, held, std::move(shape));
}

void polygon(Bitmap& bm, const QVector<QPoint>& points)
{
    if (bm.image.isNull() || points.size() < 2)
        return;
    const bool held = vectorsHeld(bm);
    QVector<QPoint> pts;
    QPolygonF outline;
    for (const QPoint& p : points) {
        pts.append(QPoint(clampCoord(p.x()), clampCoord(p.y())));
        outline << pixelMiddle(pts.back().x(), pts.back().y());
    }
    if (bm.canvas.brushStyle == BrushStyle::Solid) {
        QPainter p(&bm.image);
        // The flood fills compare exact colours, and blended edge pixels would be neither the
        // border's colour nor the surface's.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(bm.canvas.brushColor);
        QVector<QPoint> inImage;
        for (const QPoint& q : pts) inImage.append(QPoint(imageCoord(q.x(), bm.scale), imageCoord(q.y(), bm.scale)));
        p.drawPolygon(inImage.constData(), int(inImage.size()));
    }
    for (int i = 0; i < pts.size(); ++i) {
        // The index wraps, so the last side closes the figure. Sides come after the fill and lie
        // on top of it.
        const QPoint a = pts[i], b = pts[(i + 1) % pts.size()];
        strokeLine(bm, a.x(), a.y(), b.x(), b.y(), true);
    }
    vec::Shape shape = strokeShape(bm.canvas, QPainterPath());
    shape.path.addPolygon(outline);
    shape.path.closeSubpath();
    if (bm.canvas.brushStyle == BrushStyle::Solid) shape.brush = bm.canvas.brushColor;
    recordVector(bm, held, std::move(shape));
}

namespace {

// Paints from (x, y) through the four side neighbours while `fillable` accepts the old colour, and
// returns the painted area in layout pixels for the vector. Its own stack takes the place of
// recursion, whose depth would grow with the area. A start outside the image or on a colour not
// accepted gives an empty path.
template <typename Pred>
QPainterPath floodFill(QImage& img, int x, int y, QRgb fill, Pred fillable, int scale)
{
    if (!img.rect().contains(x, y))
        return {};
    const int w = img.width(), h = img.height();
    // `seen` is needed because a painted pixel can still pass `fillable`: in a border fill the
    // brush colour is usually not the border's, and the walk would never end.
    std::vector<bool> seen(size_t(w) * size_t(h), false), filled(size_t(w) * size_t(h), false);
    QRect reach;
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        const size_t i = size_t(p.y()) * size_t(w) + size_t(p.x());
        if (seen[i])
            continue;
        seen[i] = true;
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(p.y()));
        if (!fillable(row[p.x()]))
            continue;
        row[p.x()] = fill;
        filled[i] = true;
        reach |= QRect(p, QSize(1, 1));
        stack.emplace_back(p.x() + 1, p.y());
        stack.emplace_back(p.x() - 1, p.y());
        stack.emplace_back(p.x(), p.y() + 1);
        stack.emplace_back(p.x(), p.y() - 1);
    }
    // The area filled as rectangles: the runs of a row, each carried down the rows that repeat it.
    struct Run {
        // x1 is one past the last column, and y0 is the row where the run began.
        int x0, x1, y0;
    };
    QPainterPath area;
    const auto close = [&area, scale](const Run& r, int y) {
        area.addRect(QRectF(double(r.x0) / scale, double(r.y0) / scale, double(r.x1 - r.x0) / scale, double(y - r.y0) / scale));
    };
    std::vector<Run> open, next;
    // The extra turn after the last row finds no runs and so closes those still open. At scale 1,
    // columns 2 to 4 in rows 0 and 1 and columns 2 to 6 in row 2 give 3 x 2 at (2, 0) and 5 x 1 at
    // (2, 2).
    for (int row = reach.top(); reach.isValid() && row <= reach.bottom() + 1; ++row) {
        next.clear();
        size_t o = 0;
        for (int col = reach.left(); row <= reach.bottom() && col <= reach.right();) {
            if (!filled[size_t(row) * size_t(w) + size_t(col)]) {
                ++col;
                continue;
            }
            const int from = col;
            while (col <= reach.right() && filled[size_t(row) * size_t(w) + size_t(col)]) ++col;
            while (o < open.size() && open[o].x0 < from) close(open[o++], row);
            // A run with the same ends is carried on with its old y0. One that differs starts anew
            // at this row, and the old one is closed by the loops around this line.
            if (o < open.size() && open[o].x0 == from && open[o].x1 == col) next.push_back(open[o++]);
            else next.push_back({from, col, row});
        }
        while (o < open.size()) close(open[o++], row);
        open.swap(next);
    }
    return area;
}

// The pixels of a copy: the source rectangle read (white outside the source) and put onto the
// destination rectangle, in image pixels; false when there is nothing to copy.
bool copyPixels(Bitmap& dst, int x1, int y1, int x2, int y2, const QImage& src, int sx1, int sy1, int sx2, int sy2,
                QImage& part)
{
    if (dst.image.isNull() || src.isNull())
        return false;
    // A copy within the bitmap reads its image pixels; another picture is read as it is.
    const int k = dst.scale, ks = &src == &dst.image ? k : 1;
    // Multiplied in 64 bits and held to half the int range, so that differences such as x2 - x1
    // below still fit an int.
    const auto up = [](int v, int by) {
        return int(std::clamp<long long>(1LL * v * by, std::numeric_limits<int>::min() / 2,
                                         std::numeric_limits<int>::max() / 2));
    };
    x1 = up(x1, k); y1 = up(y1, k); x2 = up(x2, k); y2 = up(y2, k);
    sx1 = up(sx1, ks); sy1 = up(sy1, ks); sx2 = up(sx2, ks); sy2 = up(sy2, ks);
    const int w = x2 - x1, h = y2 - y1, sw = sx2 - sx1, sh = sy2 - sy1;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || w > 3 * kMaxBitmapSide || h > 3 * kMaxBitmapSide)
        return false;
    // Outside the source the copy reads white, as a fresh bitmap would hold.
    part = QImage(sw, sh, QImage::Format_RGB32);
    part.fill(Qt::white);
    const QRect from = QRect(sx1, sy1, sw, sh).intersected(src.rect());
    if (!from.isEmpty()) {
        QPainter p(&part);
        p.drawImage(QPoint(from.left() - sx1, from.top() - sy1), src, from);
    }
    // Going through `part` lets source and destination overlap in one image: the source is read in
    // full before the first pixel is written. Callers also store `part` as the vector when there
    // is no drawing to place.
    QPainter p(&dst.image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (w == sw && h == sh)
        p.drawImage(QPoint(x1, y1), part);
    else
        p.drawImage(QRect(x1, y1, w, h), part);
    return true;
}

// A drawing copied in: the source rectangle of its layout pixels onto the destination's, on white.
void recordPlaced(Bitmap& dst, bool held, std::shared_ptr<const vec::Drawing> drawing, const QRectF& to, const QRectF& from)
{
    recordVector(dst, held, areaShape(to, Qt::white));
    // The leftmost transform acts first: from (10, 0, 20, 10) onto (0, 0, 40, 20), x = 15 becomes
    // 5 and then 10. The source size is not zero here, as copyPixels() has refused such copies.
    const QTransform onto = QTransform::fromTranslate(-from.left(), -from.top()) *
                            QTransform::fromScale(to.width() / from.width(), to.height() / from.height()) *
                            QTransform::fromTranslate(to.left(), to.top());
    recordVector(dst, held, vec::Placed{std::move(drawing), onto, to});
}

}  // namespace

void floodFillBorder(Bitmap& bm, int x, int y, const QColor& border)
{
    if (bm.image.isNull())
        return;
    const bool held = vectorsHeld(bm);
    // The alpha bits are set on both sides of the comparison, so only red, green and blue count.
    const QRgb b = border.rgb() | 0xFF000000u;
    x = imageCoord(x, bm.scale);
    y = imageCoord(y, bm.scale);
    QPainterPath area = floodFill(bm.image, x, y, bm.canvas.brushColor.rgb(),
                                  [b](QRgb c) { return (c | 0xFF000000u) != b; }, bm.scale);
    vec::Shape shape;
    shape.path = std::move(area);
    shape.brush = bm.canvas.brushColor;
    recordVector(bm, held, std::move(shape));
}

void floodFillSurface(Bitmap& bm, int x, int y)
{
    x = imageCoord(x, bm.scale);
    y = imageCoord(y, bm.scale);
    if (bm.image.isNull() || !bm.image.rect().contains(x, y))
        return;
    const bool held = vectorsHeld(bm);
    // The colour at the start is the surface: the fill spreads over connected pixels of exactly
    // this colour, which has to be read before they are repainted.
    const QRgb s = bm.image.pixel(x, y) | 0xFF000000u;
    QPainterPath area = floodFill(bm.image, x, y, bm.canvas.brushColor.rgb(),
                                  [s](QRgb c) { return (c | 0xFF000000u) == s; }, bm.scale);
    vec::Shape shape;
    shape.path = std::move(area);
    shape.brush = bm.canvas.brushColor;
    recordVector(bm, held, std::move(shape));
}

void copyRect(Bitmap& dst, int x1, int y1, int x2, int y2,
              const QImage& src, int sx1, int sy1, int sx2, int sy2)
{
    const bool held = vectorsHeld(dst);
    const bool within = &src == &dst.image;
    // Taken before the copy: the drawing as it stood is what the copy repeats.
    const std::shared_ptr<const vec::Drawing> before = within ? vectorsOf(dst) : nullptr;
    QImage part;
    if (!copyPixels(dst, x1, y1, x2, y2, src, sx1, sy1, sx2, sy2, part))
        return;
    const QRectF to(x1, y1, x2 - x1, y2 - y1);
    if (within && before) {
        // The placed drawing is a copy of its own, so the new entry does not refer to the list it
        // is added to.
        recordPlaced(dst, held, std::make_shared<vec::Drawing>(*before), to, QRectF(sx1, sy1, sx2 - sx1, sy2 - sy1));
        return;
    }
    recordVector(dst, held, vec::Pixels{to, part});
}

void copyRect(Bitmap& dst, int x1, int y1, int x2, int y2,
              const Bitmap& src, int sx1, int sy1, int sx2, int sy2)
{
    const bool held = vectorsHeld(dst);
    const int s = src.scale;
    QImage part;
    // copyPixels() takes a separate picture in its own image pixels, so the source coordinates are
    // scaled here, while those of the placed drawing stay in layout pixels.
    if (!copyPixels(dst, x1, y1, x2, y2, src.image, sx1 * s, sy1 * s, sx2 * s, sy2 * s, part))
        return;
    const QRectF to(x1, y1, x2 - x1, y2 - y1);
    if (std::shared_ptr<const vec::Drawing> drawing = vectorsOf(src)) {
        recordPlaced(dst, held, std::move(drawing), to, QRectF(sx1, sy1, sx2 - sx1, sy2 - sy1));
        return;
    }
    recordVector(dst, held, vec::Pixels{to, part});
}

void textOut(Bitmap& bm, int x, int y, const QString& text)
{
    if (bm.image.isNull() || text.isEmpty())
        return;
    const bool held = vectorsHeld(bm);
    const QFont f = canvasFont(bm.canvas, bm.scale);
    const QFontMetrics fm(f);
    {
        QPainter p(&bm.image);
        if (bm.canvas.brushStyle == BrushStyle::Solid)
            p.fillRect(QRect(x * bm.scale, y * bm.scale, fm.horizontalAdvance(text), fm.height()), bm.canvas.brushColor);
        p.setFont(f);
        p.setPen(bm.canvas.fontColor);
        // drawText() takes the baseline, so the ascent is added to put the top of the text at y.
        p.drawText(QPoint(x * bm.scale, y * bm.scale + fm.ascent()), text);
    }
    // Measured at the layout's size, as the scheme was laid out.
    const QFont layoutFont = canvasFont(bm.canvas);
    const QFontMetrics lm(layoutFont);
    // The background goes in before the text, as it was painted. `held` serves both records, since
    // nothing is painted between them.
    if (bm.canvas.brushStyle == BrushStyle::Solid)
        recordVector(bm, held, areaShape(QRectF(x, y, lm.horizontalAdvance(text), lm.height()), bm.canvas.brushColor));
    recordVector(bm, held, vec::Text{QPointF(x, y + lm.ascent()), layoutFont, bm.canvas.fontColor, text});
}

}  // namespace draw
