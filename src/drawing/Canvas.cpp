#include "Canvas.h"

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

void setPixelSafe(QImage& img, int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        reinterpret_cast<QRgb*>(img.scanLine(y))[x] = c;
}

// A pen of width w covers the offsets -(w/2) .. w-1-w/2 across its path.
void stamp(QImage& img, int x, int y, int w, QRgb c)
{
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

}  // namespace

Bitmap::Bitmap(int width, int height, int scale_)
    : scale(std::clamp(scale_, 1, 8))
{
    image = QImage(imageSide(width, scale), imageSide(height, scale), QImage::Format_RGB32);
    image.fill(Qt::white);
}

void Bitmap::setSize(int width, int height)
{
    width = imageSide(width, scale);
    height = imageSide(height, scale);
    if (width == image.width() && height == image.height())
        return;
    // A cut keeps the top left pixels as they are.
    if (!image.isNull() && image.format() == QImage::Format_RGB32 && width <= image.width() && height <= image.height()
        && width > 0 && height > 0) {
        QImage cut = image.copy(0, 0, width, height);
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
    image = QImage();
    QImage kept = std::move(keptCanvas);
    keptCanvas = QImage();
    if (!kept.isNull() && kept.isDetached() && kept.format() == QImage::Format_RGB32
        && kept.width() == imageSide(width, scale) && kept.height() == imageSide(height, scale)) {
        kept.fill(canvas.brushColor.rgb());
        image = std::move(kept);
        return;
    }
    kept = QImage();
    setSize(width, height);
}

QColor Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return QColor();
    return QColor(image.pixel(imageCoord(x, scale), imageCoord(y, scale)));
}

QImage Bitmap::printImage() const
{
    QImage out = image;
    out.setDevicePixelRatio(scale);
    return out;
}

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
    strokeLine(bm, x1, y1, x2, y2, bm.canvas.penWidth > 1);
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
    QPainter p(&bm.image);
    p.fillRect(r, colour);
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
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    strokeLine(bm, l, t, rt, t, true);
    strokeLine(bm, rt, t, rt, b, true);
    strokeLine(bm, rt, b, l, b, true);
    strokeLine(bm, l, b, l, t, true);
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
    const QRect vis = r.intersected(bm.image.rect());
    const QRgb brush = bm.canvas.brushColor.rgb(), pen = bm.canvas.penColor.rgb();
    const bool fill = bm.canvas.brushStyle == BrushStyle::Solid;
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
}

void polygon(Bitmap& bm, const QVector<QPoint>& points)
{
    if (bm.image.isNull() || points.size() < 2)
        return;
    QVector<QPoint> pts;
    for (const QPoint& p : points)
        pts.append(QPoint(clampCoord(p.x()), clampCoord(p.y())));
    if (bm.canvas.brushStyle == BrushStyle::Solid) {
        QPainter p(&bm.image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(bm.canvas.brushColor);
        QVector<QPoint> inImage;
        for (const QPoint& q : pts) inImage.append(QPoint(imageCoord(q.x(), bm.scale), imageCoord(q.y(), bm.scale)));
        p.drawPolygon(inImage.constData(), int(inImage.size()));
    }
    for (int i = 0; i < pts.size(); ++i) {
        const QPoint a = pts[i], b = pts[(i + 1) % pts.size()];
        strokeLine(bm, a.x(), a.y(), b.x(), b.y(), true);
    }
}

namespace {

template <typename Pred>
void floodFill(QImage& img, int x, int y, QRgb fill, Pred fillable)
{
    if (!img.rect().contains(x, y))
        return;
    const int w = img.width(), h = img.height();
    std::vector<bool> seen(size_t(w) * size_t(h), false);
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
        stack.emplace_back(p.x() + 1, p.y());
        stack.emplace_back(p.x() - 1, p.y());
        stack.emplace_back(p.x(), p.y() + 1);
        stack.emplace_back(p.x(), p.y() - 1);
    }
}

}  // namespace

void floodFillBorder(Bitmap& bm, int x, int y, const QColor& border)
{
    if (bm.image.isNull())
        return;
    const QRgb b = border.rgb() | 0xFF000000u;
    x = imageCoord(x, bm.scale);
    y = imageCoord(y, bm.scale);
    floodFill(bm.image, x, y, bm.canvas.brushColor.rgb(),
              [b](QRgb c) { return (c | 0xFF000000u) != b; });
}

void floodFillSurface(Bitmap& bm, int x, int y)
{
    x = imageCoord(x, bm.scale);
    y = imageCoord(y, bm.scale);
    if (bm.image.isNull() || !bm.image.rect().contains(x, y))
        return;
    const QRgb s = bm.image.pixel(x, y) | 0xFF000000u;
    floodFill(bm.image, x, y, bm.canvas.brushColor.rgb(),
              [s](QRgb c) { return (c | 0xFF000000u) == s; });
}

void copyRect(Bitmap& dst, int x1, int y1, int x2, int y2,
              const QImage& src, int sx1, int sy1, int sx2, int sy2)
{
    if (dst.image.isNull() || src.isNull())
        return;
    // A copy within the bitmap reads its image pixels; another picture is read as it is.
    const int k = dst.scale, ks = &src == &dst.image ? k : 1;
    const auto up = [](int v, int by) {
        return int(std::clamp<long long>(1LL * v * by, std::numeric_limits<int>::min() / 2,
                                         std::numeric_limits<int>::max() / 2));
    };
    x1 = up(x1, k); y1 = up(y1, k); x2 = up(x2, k); y2 = up(y2, k);
    sx1 = up(sx1, ks); sy1 = up(sy1, ks); sx2 = up(sx2, ks); sy2 = up(sy2, ks);
    const int w = x2 - x1, h = y2 - y1, sw = sx2 - sx1, sh = sy2 - sy1;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || w > 3 * kMaxBitmapSide || h > 3 * kMaxBitmapSide)
        return;
    // Outside the source the copy reads white, as a fresh bitmap would hold.
    QImage part(sw, sh, QImage::Format_RGB32);
    part.fill(Qt::white);
    const QRect from = QRect(sx1, sy1, sw, sh).intersected(src.rect());
    if (!from.isEmpty()) {
        QPainter p(&part);
        p.drawImage(QPoint(from.left() - sx1, from.top() - sy1), src, from);
    }
    QPainter p(&dst.image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (w == sw && h == sh)
        p.drawImage(QPoint(x1, y1), part);
    else
        p.drawImage(QRect(x1, y1, w, h), part);
}

void textOut(Bitmap& bm, int x, int y, const QString& text)
{
    if (bm.image.isNull() || text.isEmpty())
        return;
    const QFont f = canvasFont(bm.canvas, bm.scale);
    const QFontMetrics fm(f);
    x *= bm.scale;
    y *= bm.scale;
    QPainter p(&bm.image);
    if (bm.canvas.brushStyle == BrushStyle::Solid)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), bm.canvas.brushColor);
    p.setFont(f);
    p.setPen(bm.canvas.fontColor);
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

}  // namespace draw
