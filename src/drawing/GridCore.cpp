/*
 * Draws a grid plan as layers on one bitmap, each over the one before: background, filler band,
 * conductors, circles round the nodes, node squares, then the gaps. gridAxis first turns each
 * direction into line positions, already shortened, and drawGrid works from those alone, so a cut
 * cell is painted like a whole one until its gap is erased at the end. The pen and brush belong to
 * the bitmap's canvas and carry over from step to step. The clipped shapes bypass that canvas:
 * QPainter paints them and they are recorded as vectors too.
 */
#include "GridCore.h"

#include "CanvasVectors.h"
#include "SchemeBase.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace draw {

namespace {
// More cells than this along a side cannot show at any bitmap size.
constexpr int kMaxCells = 300;
}

// Lays out cells + 1 lines, then, for a shortened axis, keeps p whole cells at each end and moves
// the far group back by the length removed. With origin 0, 10 cells of 30, total 300 and maxPx
// 200, p is 3: the lines are 0, 30, 60, 90, then 110, 140, 170, 200, with cut 3 and gap 100.
GridAxis gridAxis(int origin, int cells, int cellPx, int totalPx, bool shorten, int maxPx)
{
    GridAxis a;
    cells = std::clamp(cells, 0, kMaxCells);
    // Adds in 64 bits and limits the result, so a huge size cannot overflow the int positions.
    auto at = [origin](long long d) {
        return int(std::clamp<long long>(origin + d, -1000000000LL, 1000000000LL));
    };
    std::vector<int> full;
    for (int i = 0; i < cells; ++i)
        full.push_back(at(static_cast<long long>(i) * cellPx));
    // The last line comes from the total, so rounding a cell to whole pixels does not move the far
    // edge: 3 cells of 33 with a total of 100 give 0, 33, 66, 100. With 0 cells this is the only
    // line.
    full.push_back(at(totalPx));
    if (!shorten || cells < 2 || maxPx <= 0 || totalPx <= maxPx) {
        // Lines that fall on one another (cells narrower than a pixel) are drawn once.
        full.erase(std::unique(full.begin(), full.end()), full.end());
        a.lines = full;
        return a;
    }
    const int half = maxPx / 2;
    int p = 0;
    // The near group stops more than 3 pixels short of the middle, because drawGrid erases a strip
    // that begins 3 pixels before it. When even one cell is too wide, p stays 0 and just the two
    // end lines remain.
    while (cellPx > 0 && p < cells && (p + 1) * cellPx < half - 3)
        ++p;
    if (cells - p <= p)
        p = (cells - 1) / 2;
    const int shift = totalPx - maxPx;
    for (int i = 0; i <= p; ++i)
        a.lines.push_back(full[size_t(i)]);
    for (int i = cells - p; i <= cells; ++i)
        a.lines.push_back(full[size_t(i)] - shift);
    a.cut = p;
    a.gap = origin + half;
    return a;
}

// The background margin in drawGrid rests on this, so a new part drawn along the lines has to be
// counted here too.
int gridHalfWidth(const GridSpec& g)
{
    return std::max({g.conductorPx / 2, g.electrodePx / 2, g.bandPx / 2, g.circlePx / 2});
}

// Paints the circle through a clip, then records the same circle with the same clip as a vector. A
// null image, a radius of 0 or less, or a circle away from the image paints and records nothing.
void drawCircleCap(Bitmap& bm, int nx, int ny, int r, const std::vector<QRect>& strips,
                   const QColor& filler)
{
    if (bm.image.isNull() || r <= 0)
        return;
    QPainterPath allowed;
    allowed.addRect(QRectF(nx - r - 2, ny - r - 2, 2 * r + 4, 2 * r + 4));
    const QRect near(nx - r - 2, ny - r - 2, 2 * r + 4, 2 * r + 4);
    if (!near.intersects(bm.image.rect()))
        return;
    QPainterPath covered;
    for (const QRect& s : strips)
        if (s.intersects(near))
            covered.addRect(QRectF(s));
    allowed = allowed.subtracted(covered);
    // Read before the image is painted and handed to recordVector afterwards, so it holds the
    // bitmap's state from before this circle.
    const bool held = vectorsHeld(bm);
    {
        QPainter p(&bm.image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipPath(allowed);
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(filler);
        p.drawEllipse(QRect(nx - r, ny - r, 2 * r, 2 * r));
    }
    vec::Shape cap;
    // Half a pixel moves the path onto pixel centres, where the one-pixel raster outline runs.
    cap.path.addEllipse(QRectF(nx - r + 0.5, ny - r + 0.5, 2 * r, 2 * r));
    cap.brush = filler;
    cap.pen = Qt::black;
    cap.clip = allowed;
    recordVector(bm, held, std::move(cap));
}

// Works like drawCircleCap, but records fill and edge as two shapes because they are placed
// differently: the fill on pixel boundaries, the edge half a pixel further.
void drawClippedRect(Bitmap& bm, const QRect& rect, const std::vector<QRect>& strips,
                     const QColor& filler)
{
    if (bm.image.isNull() || rect.isEmpty())
        return;
    QPainterPath allowed;
    // drawRect puts the right and bottom lines one pixel beyond the QRect, so the clip is grown by
    // a pixel to keep them.
    allowed.addRect(QRectF(rect.adjusted(-1, -1, 1, 1)));
    if (!rect.intersects(bm.image.rect()))
        return;
    QPainterPath covered;
    for (const QRect& s : strips)
        if (s.intersects(rect.adjusted(-1, -1, 1, 1)))
            covered.addRect(QRectF(s));
    allowed = allowed.subtracted(covered);
    const bool held = vectorsHeld(bm);
    {
        QPainter p(&bm.image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipPath(allowed);
        p.fillRect(rect, filler);
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect);
    }
    vec::Shape area;
    area.path.addRect(QRectF(rect));
    area.brush = filler;
    area.clip = allowed;
    recordVector(bm, held, std::move(area));
    vec::Shape edge;
    edge.path.addRect(QRectF(rect).translated(0.5, 0.5));
    edge.pen = Qt::black;
    edge.clip = allowed;
    recordVector(bm, held, std::move(edge));
}

void drawGrid(Bitmap& bm, const GridSpec& g)
{
    const auto& xs = g.cols.lines;
    const auto& ys = g.rows.lines;
    // front() and back() below need at least one line; a default GridAxis has none.
    if (xs.empty() || ys.empty())
        return;
    const int c = g.conductorPx / 2, e = g.electrodePx / 2, b = g.bandPx / 2, r = g.circlePx / 2;
    const int x0 = xs.front(), y0 = ys.front(), xe = xs.back(), ye = ys.back();
    const bool cut = g.cols.cut >= 0 || g.rows.cut >= 0;
    const int m = gridHalfWidth(g) + (cut ? 3 : 1);
    fillRect(bm, x0 - m, y0 - m, xe + m + 1, ye + m + 1, g.back);

    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.penColor = Qt::black;
    if (g.bandPx > 0) {
        bm.canvas.penWidth = 1;
        bm.canvas.brushColor = g.filler;
        rectangle(bm, x0 - b - 1, y0 - b - 1, xe + b + 2, ye + b + 2);
    }
    if (g.conductorPx > 0) {
        bm.canvas.penWidth = 2;
        bm.canvas.brushColor = clWindow();
        // The conductors start as one filled block and the cells are painted over it; what stays
        // between the cells is the conductors, so crossings need no joining.
        rectangle(bm, x0 - c, y0 - c, xe + c, ye + c);
        for (size_t i = 0; i + 1 < xs.size(); ++i)
            for (size_t j = 0; j + 1 < ys.size(); ++j) {
                bm.canvas.penWidth = 2;
                bm.canvas.brushColor = g.bandPx > 0 ? g.filler : g.back;
                rectangle(bm, xs[i] + c - 1, ys[j] + c - 1, xs[i + 1] - c + 1, ys[j + 1] - c + 1);
                // The opening appears only where the bands on both sides leave room. With bandPx
                // 20, b is 10: a cell 22 pixels wide stays filler throughout, one of 23 gets an
                // opening 3 wide.
                if (g.bandPx > 0 && xs[i + 1] - xs[i] > 2 * b + 2 && ys[j + 1] - ys[j] > 2 * b + 2) {
                    bm.canvas.penWidth = 1;
                    bm.canvas.brushColor = g.back;
                    rectangle(bm, xs[i] + b, ys[j] + b, xs[i + 1] - b, ys[j + 1] - b);
                }
            }
    }

    // For 2 x 2 cells "S" gives all 9 nodes and "P" the outer 8; other text gives no electrodes.
    auto placed = [&](size_t i, size_t j) {
        if (g.placement == QLatin1String("S"))
            return true;
        if (g.placement == QLatin1String("P"))
            return i == 0 || j == 0 || i + 1 == xs.size() || j + 1 == ys.size();
        return false;
    };

    // Filler circles: only the parts outside the bands (or the conductors) show.
    const int strip = g.bandPx > 0 ? b : c;
    // The circle has to reach at least a pixel past the strip: with strip 10, r must be 11 or
    // more.
    if (g.circlePx > 0 && g.placement == QLatin1String("S") && 2 * r >= 2 * strip + 2) {
        std::vector<QRect> strips;
        for (int y : ys)
            strips.push_back(QRect(QPoint(x0 - strip - 1, y - strip - 1),
                                   QPoint(xe + strip, y + strip)));
        for (int x : xs)
            strips.push_back(QRect(QPoint(x - strip - 1, y0 - strip - 1),
                                   QPoint(x + strip, ye + strip)));
        // The corner where two strips meet lies strip * sqrt(2) from the node. With strip 10 that
        // rounds to 14, so corner pieces are drawn from r = 16 and masked for 11 to 15.
        const bool quadrants = r > int(std::lround(strip * std::sqrt(2.0))) + 1;
        for (size_t i = 0; i < xs.size(); ++i)
            for (size_t j = 0; j < ys.size(); ++j) {
                std::vector<QRect> out = strips;
                if (!quadrants) {
                    // Between two strips meeting at the node the caps are too small to show.
                    for (int sx : {-1, 1})
                        for (int sy : {-1, 1}) {
                            // A corner is masked only if the grid goes on in both directions
                            // there; at the plan's edge the circle may bulge outwards.
                            const bool hx = sx < 0 ? i > 0 : i + 1 < xs.size();
                            const bool hy = sy < 0 ? j > 0 : j + 1 < ys.size();
                            if (!hx || !hy)
                                continue;
                            const int qx = sx < 0 ? xs[i] - r - 2 : xs[i] + strip;
                            const int qy = sy < 0 ? ys[j] - r - 2 : ys[j] + strip;
                            out.push_back(QRect(qx, qy, r + 3 - strip, r + 3 - strip));
                        }
                }
                drawCircleCap(bm, xs[i], ys[j], r, out, g.filler);
            }
    }

    // Drawn after the circles so that the squares lie over them.
    if (g.electrodePx > 0) {
        bm.canvas.penWidth = 2;
        bm.canvas.penColor = Qt::black;
        bm.canvas.brushColor = clWindow();
        for (size_t i = 0; i < xs.size(); ++i)
            for (size_t j = 0; j < ys.size(); ++j)
                if (placed(i, j))
                    rectangle(bm, xs[i] - e, ys[j] - e, xs[i] + e, ys[j] + e);
    }

    // Half the width a plain break mark has to span; the circles are not counted in it.
    const int reach = std::max(e, strip);
    auto cutMarks = [&](const GridAxis& axis, bool across) {
        if (axis.cut < 0)
            return;
        const int gp = axis.gap;
        // The strip crosses the whole plan and its margins, wiping whatever lies in the gap, so it
        // has to follow every other part.
        if (across)
            fillRect(bm, gp - 3, y0 - m, gp + 2, ye + m + 1, g.back);
        else
            fillRect(bm, x0 - m, gp - 3, xe + m + 1, gp + 2, g.back);
        if (g.marks == CutMarks::Dotted) {
            bm.canvas.penWidth = 1;
            bm.canvas.penStyle = PenStyle::Dot;
            bm.canvas.penColor = Qt::black;
            if (across)
                line(bm, gp, y0 - e, gp, ye + e);
            else
                line(bm, x0 - e, gp, xe + e, gp);
            // The reset at the end of drawGrid leaves the pen style alone, so a dotted pen kept
            // here would carry over to later drawing.
            bm.canvas.penStyle = PenStyle::Solid;
            bm.canvas.penWidth = 2;
            return;
        }
        // A gap between columns cuts the horizontal lines, so its marks stand at each of ys; a gap
        // between rows has them at each of xs.
        for (int at : across ? ys : xs) {
            const int px = across ? gp : at, py = across ? at : gp;
            const BreakKind kind = across ? BreakKind::Horiz : BreakKind::Vert;
            if (g.marks == CutMarks::Filled && g.bandPx > 0)
                DrawFilledBreakMark(bm, px, py, g.conductorPx, g.bandPx, g.filler, kind);
            else
                DrawBreakMark(bm, px, py, std::max(g.conductorPx, 2 * reach), kind);
        }
    };
    cutMarks(g.cols, true);
    cutMarks(g.rows, false);

    bm.canvas.penWidth = 1;
    bm.canvas.penColor = Qt::black;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
}

}  // namespace draw
