/*
 * Turns metres into pixels and draws the shared parts of a scheme: labels, dimension lines, break
 * marks, the ground line and the places of the layer dimensions. Callers convert a length with
 * MetersToPixels, word it with mmText and pass both to a dimension routine, which finds room for
 * the label by itself. A vertical label is rendered as horizontal text on a small bitmap, turned
 * by RotateBitmap90 and copied in. The canvas of the bitmap is shared state: the dimension
 * routines put the pen colour back, while the break marks and the ground surface leave their own
 * pen and brush settings behind.
 */
#include "SchemeBase.h"

#include "CanvasVectors.h"
#include "NumText.h"
#include "WinColor.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace draw {

QColor clWindow() { return wincolor::toColor(wincolor::clWindow); }
QColor clSkyBlue() { return wincolor::toColor(wincolor::clSkyBlue); }
QColor cl3DDkShadow() { return wincolor::toColor(wincolor::cl3DDkShadow); }
QColor clBtnFace() { return wincolor::toColor(wincolor::clBtnFace); }

int MetersToPixels(int scale, double metres)
{
    // A scale of zero or below, or a length that is infinite or not a number, becomes 0 pixels, so
    // nothing is divided by zero and no such value reaches the cast to int.
    if (scale <= 0 || !std::isfinite(metres))
        return 0;
    // Example: 2.5 m at scale 100 is 2.5 cm on paper, and 2.5 · 38 = 95 pixels. The tie 1.25 m
    // gives 47.5, which goes to the even 48.
    const double px = std::nearbyint(metres * 100.0 / scale * 38.0);
    // Far beyond any bitmap; kept well inside int so that sums of lengths cannot overflow.
    constexpr double kLimit = 1e8;
    return int(std::clamp(px, -kLimit, kLimit));
}

double PixelsToMeters(int pixels, int scale)
{
    // The inverse of the above up to rounding: 95 pixels at scale 100 give 95 / 38 / 100 · 100 =
    // 2.5 m.
    return num::round(double(pixels) / 38.0 / 100.0 * scale, 3);
}

// A length worked out (a cell of 20/3 m) is no "6666,66666666667".
QString mmText(double metres) { return num::format(QStringLiteral("0.###"), metres * 1000.0); }

void RotateBitmap90(Bitmap& bm)
{
    const QImage& old = bm.image;
    if (old.isNull())
        return;
    // What describes the unturned picture is read before bm.image is replaced: the recorded
    // drawing, and the width that the transform below needs as its offset.
    const bool held = vectorsHeld(bm);
    const std::shared_ptr<const vec::Drawing> drawing = vectorsOf(bm);
    const int layoutWidth = bm.width();
    const int w = old.width(), h = old.height();
    QImage turned(h, w, QImage::Format_RGB32);
    // Row y of the result is column w - 1 - y of the source, so the right edge becomes the top.
    // The cast to QRgb relies on the 32-bit format chosen for the new image.
    for (int y = 0; y < w; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(turned.scanLine(y));
        for (int x = 0; x < h; ++x)
            row[x] = old.pixel(w - 1 - y, x);
    }
    bm.image = turned;
    // The drawing turned alike: (x, y) goes to (y, width - x).
    if (!held) {
        // With no drawing held there is nothing to turn, and what is stored in vectors is dropped
        // with the old image.
        bm.vectors.reset();
        return;
    }
    // A fresh drawing takes the old one as a single placed item, and its key is taken from the new
    // image, so this must follow the assignment of bm.image.
    bm.vectors = std::make_shared<vec::Drawing>();
    bm.vectorsKey = bm.image.cacheKey();
    recordVector(bm, true,
                 vec::Placed{drawing, QTransform(0, -1, 1, 0, 0, layoutWidth), QRectF(0, 0, bm.width(), bm.height())});
}

// The text is measured with the target's font, so the same name and size must be set on the label
// before the text is drawn, or it would not fit its bitmap. The background is the target's current
// brush colour, which the caller therefore chooses.
Bitmap renderLabel(const Bitmap& target, const QString& text, int extraWidth)
{
    Bitmap label(textWidth(target, text) + extraWidth, textHeight(target, text) + 2);
    label.canvas.fontName = target.canvas.fontName;
    label.canvas.fontSize = target.canvas.fontSize;
    label.canvas.brushColor = target.canvas.brushColor;
    fillRect(label, 0, 0, label.width(), label.height(), target.canvas.brushColor);
    textOut(label, 1, 1, text);
    return label;
}

// A length of zero (a part the device does not have) is no dimension: its "0" only stood on
// the dimension beside it.
static bool isZeroDimension(const QString& text) { return text == QLatin1String("0"); }

// Expects y1 above y2. Extension lines run from x0 to 5 pixels beyond xLine, on whichever side
// that lies, and the label stands left of the line. The pen width is the caller's, since only the
// colour is set here.
void DrawVerticalDimension(Bitmap& bm, int x0, int y1, int xLine, int y2, const QString& text,
                           bool markFirst, bool markSecond)
{
    if (isZeroDimension(text))
        return;
    const QColor oldPen = bm.canvas.penColor;
    bm.canvas.penColor = Qt::black;
    const int extEnd = xLine > x0 ? xLine + 5 : xLine - 5;
    if (markFirst)
        line(bm, x0, y1, extEnd, y1);
    if (markSecond)
        line(bm, x0, y2, extEnd, y2);

    Bitmap label = renderLabel(bm, text);
    RotateBitmap90(label);
    const int w = label.width(), h = label.height();
    // After the quarter turn h is the length of the text. With y1 = 100, y2 = 200 and h = 40 the
    // label fits and starts at 100 + (100 - 40) / 2 = 130. One that does not fit goes above, also
    // when there is room neither above nor below.
    if (h + 2 < y2 - y1) {
        const int t = y1 + (y2 - y1 - h) / 2;
        copyRect(bm, xLine - w - 1, t, xLine - 1, t + h, label, 0, 0, w, h);
    } else if (y1 - h - 1 >= 0 || y2 + h + 1 > bm.height()) {
        copyRect(bm, xLine - w - 1, y1 - h - 1, xLine - 1, y1 - 1, label, 0, 0, w, h);
        line(bm, xLine, y1, xLine, y1 - h - 3);
    } else {
        // Below the dimension where the picture has no room above it: a label over the
        // picture's top edge read «1033,» in place of «1033,3».
        copyRect(bm, xLine - w - 1, y2 + 1, xLine - 1, y2 + h + 1, label, 0, 0, w, h);
        line(bm, xLine, y2, xLine, y2 + h + 3);
    }
    line(bm, xLine, y1 - 5, xLine, y2 + 5);
    if (markFirst)
        line(bm, xLine - 4, y1 + 4, xLine + 4, y1 - 4);
    if (markSecond)
        line(bm, xLine - 4, y2 + 4, xLine + 4, y2 - 4);
    bm.canvas.penColor = oldPen;
}

// Expects x1 left of x2. The label stands on the line, over a patch in the current brush colour
// that hides what lies behind it.
void DrawHorizontalDimension(Bitmap& bm, int x1, int y0, int x2, int yLine, const QString& text,
                             bool markFirst, bool markSecond)
{
    if (isZeroDimension(text))
        return;
    const QColor oldPen = bm.canvas.penColor;
    bm.canvas.penColor = Qt::black;
    const int extEnd = yLine > y0 ? yLine + 5 : yLine - 5;
    if (markFirst)
        line(bm, x1, y0, x1, extEnd);
    if (markSecond)
        line(bm, x2, y0, x2, extEnd);

    const int w = textWidth(bm, text), h = textHeight(bm, text);
    // With x1 = 100, x2 = 200 and w = 30 the text is centred on 150 and starts at 135. A text too
    // wide goes to the right, and to the left only when the right side lacks room and the left has
    // it; the line is lengthened under it.
    if (w + 1 < x2 - x1) {
        const int c = x1 + (x2 - x1) / 2;
        fillRect(bm, c - w / 2, yLine - h, c + w / 2 + 1, yLine);
        textOut(bm, c - w / 2, yLine - h, text);
    } else if (x2 + 5 + w <= bm.width() || x1 - 5 - w < 0) {
        fillRect(bm, x2 + 3, yLine - h, x2 + 5 + w, yLine);
        textOut(bm, x2 + 3, yLine - h, text);
        line(bm, x2, yLine, x2 + 5 + w, yLine);
    } else {
        // Left of the dimension where the picture has no room right of it.
        fillRect(bm, x1 - 5 - w, yLine - h, x1 - 3, yLine);
        textOut(bm, x1 - 4 - w, yLine - h, text);
        line(bm, x1 - 5 - w, yLine, x1, yLine);
    }
    line(bm, x1 - 5, yLine, x2 + 5, yLine);
    if (markFirst)
        line(bm, x1 - 4, yLine + 4, x1 + 4, yLine - 4);
    if (markSecond)
        line(bm, x2 - 4, yLine + 4, x2 + 4, yLine - 4);
    bm.canvas.penColor = oldPen;
}

// Draws two bars across the object, 5 pixels apart and reaching past its edges. The pen stays
// black and 2 wide afterwards, so a caller that goes on with thin lines has to reset it.
void DrawBreakMark(Bitmap& bm, int x, int y, int size, BreakKind kind)
{
    const int s = size / 2;
    bm.canvas.penColor = Qt::black;
    bm.canvas.penWidth = 2;
    if (kind == BreakKind::Horiz) {
        line(bm, x - 3, y - s - 3, x - 3, y + s + 2);
        line(bm, x + 2, y - s - 3, x + 2, y + s + 2);
    } else {
        line(bm, x - s - 4, y - 3, x + s + 1, y - 3);
        line(bm, x - s - 4, y + 2, x + s + 1, y + 2);
    }
}

// Opens the conductor but not the filler around it: the filler's edges are drawn through and the
// gap is painted in the filler's colour. Pen width 2 and the brush colour fill remain set on
// return.
void DrawFilledBreakMark(Bitmap& bm, int x, int y, int conductorSize, int fillerSize,
                         const QColor& fill, BreakKind kind)
{
    const int f = fillerSize / 2, c = conductorSize / 2;
    bm.canvas.penWidth = 1;
    if (kind == BreakKind::Horiz) {
        line(bm, x - f - 1, y - f - 1, x + f + 1, y - f - 1);
        line(bm, x - f - 1, y + f, x + f + 1, y + f);
        bm.canvas.brushColor = fill;
        bm.canvas.penColor = fill;
        // The patch comes before the bars because it covers the same columns. With a filler of 40
        // and a conductor of 10 it spans y - 20 to y + 20, and the bars y - 8 to y + 7.
        fillRect(bm, x - 3, y - f, x + 2, y + f);
        bm.canvas.penColor = Qt::black;
        bm.canvas.penWidth = 2;
        line(bm, x - 3, y - c - 3, x - 3, y + c + 2);
        line(bm, x + 2, y - c - 3, x + 2, y + c + 2);
    } else {
        line(bm, x - f - 1, y - f - 1, x - f - 1, y + f + 1);
        line(bm, x + f, y - f - 1, x + f, y + f + 1);
        bm.canvas.brushColor = fill;
        bm.canvas.penColor = fill;
        fillRect(bm, x - f, y - 3, x + f, y + 2);
        bm.canvas.penColor = Qt::black;
        bm.canvas.penWidth = 2;
        line(bm, x - c - 3, y - 3, x + c + 2, y - 3);
        line(bm, x - c - 4, y + 2, x + c + 2, y + 2);
    }
}

void SetSchemeFont(Bitmap& bm)
{
    bm.canvas.fontName = QStringLiteral("MS Sans Serif");
    bm.canvas.fontSize = 8;
    bm.canvas.fontBold = false;
}

// Goes by the present width of the bitmap, so the bitmap must have its final size first. It paints
// over everything above groundY between the 10-pixel margins and leaves the sky colour in the
// brush.
void DrawGroundSurface(Bitmap& bm, int groundY)
{
    bm.canvas.penWidth = 2;
    bm.canvas.brushColor = clSkyBlue();
    bm.canvas.brushStyle = BrushStyle::Solid;
    fillRect(bm, 10, 0, bm.width() - 10, groundY);
    line(bm, 10, groundY, bm.width() - 11, groundY);
}

// Walks the layers downward from groundY, each top being the bottom before it, and skips row 0 of
// the grid. A thickness that cannot be read counts as 0. The font of bm must be set, since the
// choice of column depends on the measured text.
std::vector<LayerDimension> placeLayerDimensions(const Bitmap& bm, const LayerGrid& grid,
                                                 int dimX, int groundY, int scale, int* maxX)
{
    struct Column {
        int x;
        int bottom;
    };
    std::vector<Column> columns;  // the outer columns, the k-th (from 1) at dimX + 25·k
    std::vector<LayerDimension> dims;
    int top = groundY;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const double t = num::parseOr(grid.cell(4, r), 0.0);
        const int h = MetersToPixels(scale, t);
        LayerDimension d;
        d.top = top;
        d.bottom = top + h;
        d.label = mmText(t);
        const int w = textWidth(bm, d.label) + 6;
        // The first layer and any layer tall enough for its label stay on the inner line. If a
        // label needs 30 pixels with its margin, a layer of 0.5 m at scale 100 is 19 pixels high
        // and moves to dimX + 25, which raises maxX to at least dimX + 45.
        if (r == 1 || h >= w) {
            d.lineX = dimX;
        } else {
            int taken = -1;
            // The search goes from the inside out. A column is taken again only if its last use
            // ends more than w above this layer, because a label that does not fit its span is put
            // above it.
            for (int k = 0; k < int(columns.size()); ++k) {
                const int colX = dimX + 25 * (k + 1);
                if (columns[size_t(k)].bottom < colX && columns[size_t(k)].bottom < top - w) {
                    taken = k;
                    break;
                }
            }
            if (taken >= 0) {
                // The new extension lines cross the inner columns: block them down to here.
                for (int k = 0; k <= taken; ++k)
                    columns[size_t(k)].bottom = d.bottom;
            } else {
                columns.push_back({0, d.bottom});
                taken = int(columns.size()) - 1;
            }
            d.lineX = dimX + 25 * (taken + 1);
            if (maxX)
                *maxX = std::max(*maxX, d.lineX + 20);
        }
        dims.push_back(d);
        top = d.bottom;
    }
    return dims;
}

// A negative or unreadable thickness adds nothing to the depth.
double LayersDepth(const LayerGrid& grid)
{
    double total = 0;
    for (int r = 1; r < grid.rowCount(); ++r)
        total += std::max(num::parseOr(grid.cell(4, r), 0.0), 0.0);
    return total;
}

// Runs the real placement and drops its result, so the room measured cannot drift from the places
// used. maxX is raised, never lowered, and needs a starting value.
void MeasureLayerDimensions(Bitmap& bm, const LayerGrid& grid, int dimX, int groundY, int scale,
                            int& maxX)
{
    placeLayerDimensions(bm, grid, dimX, groundY, scale, &maxX);
}

}  // namespace draw
