/*
 * Draws the plan sheet and its two rulers from a project's record, and snaps metres to a step. The
 * drawing routines copy the record, or the defaults, and walk gridPositions(), so grid lines,
 * ruler ticks and labels fall on the same pixels. The Show functions draw into a local Bitmap and
 * hand its picture to a label. PaintPlanGrid() repeats the dots of DrawPlanGrid() for a visible
 * area alone, so a change to the pattern of one has to be made in the other.
 */
#include "PlanSheet.h"

#include "NumText.h"
#include "SchemeBase.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace draw {

namespace {

PlanProject projectOrDefaults(const PlanProject* project)
{
    return project ? *project : PlanProject{};
}

// Grid positions k·step (k = 1, 2, ...) while they lie within `limit` pixels.
template <typename Visit>
void gridPositions(const PlanProject& p, int limit, Visit visit)
{
    // Written as a negated test so that a NaN step is refused along with zero and negative ones.
    if (!(p.gridStep > 0))
        return;
    double at = 0;
    for (int k = 1; k <= kMaxDrawnItems; ++k) {
        // The position is a running sum, while rulerLabel() multiplies, so the two may differ in
        // the last bits. Bitmap and painter agree because both take their pixels from here.
        at += p.gridStep;
        const int px = MetersToPixels(p.scale, at);
        // A position exactly at the limit is still visited; the visitor ends the walk early by
        // returning false.
        if (px > limit || !visit(k, px))
            break;
    }
}

void rulerFont(Bitmap& bm, const PlanProject& p)
{
    bm.canvas.fontName = p.fontName;
    bm.canvas.fontSize = p.fontSize;
    bm.canvas.fontColor = p.fontColor;
}

QString rulerLabel(const PlanProject& p, int k)
{
    // The spaces count in the measured width, so they also take part in centring the label and in
    // deciding whether it overhangs the ruler's end.
    return QLatin1Char(' ') + num::computed(k * p.gridStep) + QLatin1Char(' ');
}

void show(QLabel* image, const Bitmap& bm)
{
    if (!image)
        return;
    image->setPixmap(QPixmap::fromImage(bm.image));
    image->resize(bm.image.size());
}

}  // namespace

void DrawPlanGrid(Bitmap& bm, const PlanProject* project, int width, int height)
{
    const PlanProject p = projectOrDefaults(project);
    // The sheet in the window colour, filled once: a large plan takes up to a gigabyte, and each
    // pass over it costs more than the whole grid. It is drawn on the picture the bitmap holds
    // when that is as large (its memory at hand, not taken anew), else on a new one, the old
    // picture going first.
    const QColor brush = bm.canvas.brushColor;
    bm.keptCanvas = std::move(bm.image);
    bm.canvas.brushColor = clWindow();
    bm.renew(width ? width : MetersToPixels(p.scale, p.length),
             height ? height : MetersToPixels(p.scale, p.width));
    // The sheet is filled by now, so the caller's brush colour returns. The pen is not kept the
    // same way: it stays grey and one pixel wide after the call.
    bm.canvas.brushColor = brush;
    bm.canvas.penColor = QColor(128, 128, 128);
    bm.canvas.penStyle = PenStyle::Dot;
    bm.canvas.penWidth = 1;
    gridPositions(p, bm.height(), [&](int, int y) {
        line(bm, 0, y, bm.width(), y);
        return true;
    });
    gridPositions(p, bm.width(), [&](int, int x) {
        line(bm, x, 0, x, bm.height());
        return true;
    });
    bm.canvas.penStyle = PenStyle::Solid;
}

QSize PlanGridSize(const PlanProject* project, int width, int height)
{
    const PlanProject p = projectOrDefaults(project);
    // A negative side becomes 0 and an oversized one kMaxBitmapSide.
    const auto side = [](int v) { return std::clamp(v, 0, kMaxBitmapSide); };
    return QSize(side(width ? width : MetersToPixels(p.scale, p.length)),
                 side(height ? height : MetersToPixels(p.scale, p.width)));
}

void PaintPlanGrid(QPainter& g, const PlanProject* project, QSize size, const QRect& area)
{
    const QRect r = area & QRect(QPoint(0, 0), size);
    if (r.isEmpty())
        return;
    const PlanProject p = projectOrDefaults(project);
    g.fillRect(r, clWindow());
    // The dotted lines of the bitmap: every other point from the sheet's edge, the last one out.
    QPolygon dots;
    // Dots stand on even coordinates counted from the sheet's corner, not from the area's: an area
    // starting at 7 gets dots at 8, 10, 12. Areas painted separately therefore join without a
    // break in the pattern.
    const auto even = [](int v) { return v % 2 == 0 ? v : v + 1; };
    gridPositions(p, size.height(), [&](int, int y) {
        // Lines come from the top down, so the first one below the area ends the walk, while those
        // above it are merely skipped.
        if (y > r.bottom())
            return false;
        if (y >= r.top())
            for (int x = even(r.left()); x <= r.right() && x < size.width(); x += 2)
                dots << QPoint(x, y);
        return true;
    });
    gridPositions(p, size.width(), [&](int, int x) {
        if (x > r.right())
            return false;
        if (x >= r.left())
            for (int y = even(r.top()); y <= r.bottom() && y < size.height(); y += 2)
                dots << QPoint(x, y);
        return true;
    });
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is a cosmetic pen, one device pixel under any scaling of the painter.
    g.setPen(QPen(QColor(128, 128, 128), 0));
    g.drawPoints(dots);
    g.restore();
}

void ShowPlanGrid(QLabel* image, const PlanProject* project)
{
    Bitmap bm;
    DrawPlanGrid(bm, project, 0, 0);
    show(image, bm);
}

void DrawVerticalRuler(Bitmap& bm, const PlanProject* project, int height)
{
    const PlanProject p = projectOrDefaults(project);
    // The font has to be set before the ruler is measured, since its width follows from the text
    // height.
    rulerFont(bm, p);
    const int w = textHeight(bm, QStringLiteral("1")) + 6;
    const int h = height ? height : MetersToPixels(p.scale, p.width);
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clBtnFace();
    bm.setSize(w, h);
    fillRect(bm, 0, 0, w, h);
    bm.canvas.penColor = Qt::black;
    bm.canvas.penStyle = PenStyle::Solid;
    bm.canvas.penWidth = 1;
    gridPositions(p, h, [&](int, int y) {
        line(bm, w / 2 - 2, y, w / 2 + 2, y);
        return true;
    });
    // A labelling interval of 0 or less would break the remainder below, so it counts as 1.
    const int every = std::max(1, p.labelEvery);
    gridPositions(p, h, [&](int k, int y) {
        if (k % every != 0)
            return true;
        const QString text = rulerLabel(p, k);
        const int tw = textWidth(bm, text);
        // A label reaching past the end lengthens the ruler and is the last one. With a height of
        // 200, a tick at 195 and a text 20 wide, 195 + 10 = 205 becomes the new height.
        const bool last = y + tw / 2 > bm.height();
        if (last)
            bm.setSize(w, y + tw / 2);
        // The text is written level on a bitmap of its own, with a pixel of margin all round, then
        // turned and copied centred on its tick.
        Bitmap label(tw + 2, textHeight(bm, text) + 2);
        rulerFont(label, p);
        label.canvas.brushColor = bm.canvas.brushColor;
        fillRect(label, 0, 0, label.width(), label.height(), bm.canvas.brushColor);
        textOut(label, 1, 1, text);
        RotateBitmap90(label);
        const int lw = label.width(), lh = label.height();
        copyRect(bm, w / 2 - lw / 2 - 1, y - lh / 2, w / 2 + lw / 2, y + lh / 2 + 1, label,
                 0, 0, lw, lh);
        return !last;
    });
}

void ShowVerticalRuler(QLabel* image, const PlanProject* project)
{
    Bitmap bm;
    DrawVerticalRuler(bm, project, 0);
    show(image, bm);
}

void DrawHorizontalRuler(Bitmap& bm, const PlanProject* project, int width)
{
    const PlanProject p = projectOrDefaults(project);
    rulerFont(bm, p);
    const int th = textHeight(bm, QStringLiteral("1"));
    const int h = th + 6;
    const int w = width ? width : MetersToPixels(p.scale, p.length);
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clBtnFace();
    bm.setSize(w, h);
    fillRect(bm, 0, 0, w, h);
    bm.canvas.penColor = Qt::black;
    bm.canvas.penStyle = PenStyle::Solid;
    bm.canvas.penWidth = 1;
    gridPositions(p, w, [&](int, int x) {
        line(bm, x, h / 2 - 2, x, h / 2 + 2);
        return true;
    });
    // As on the vertical ruler, the interval is at least 1; an interval of 2 with a step of 5 m
    // labels 10, 20, 30.
    const int every = std::max(1, p.labelEvery);
    gridPositions(p, w, [&](int k, int x) {
        if (k % every != 0)
            return true;
        const QString text = rulerLabel(p, k);
        const int tw = textWidth(bm, text);
        const bool last = x + tw / 2 > bm.width();
        if (last)
            bm.setSize(x + tw / 2, h);
        textOut(bm, x - tw / 2, h / 2 - th / 2 - 1, text);
        return !last;
    });
}

void ShowHorizontalRuler(QLabel* image, const PlanProject* project)
{
    Bitmap bm;
    DrawHorizontalRuler(bm, project, 0);
    show(image, bm);
}

double SnapToStep(double x, double step)
{
    const double whole = std::trunc(x);
    // Whole hundredths keep binary fractions out of the quotient and remainder: 12.37 with a step
    // of 0.25 gives f = 37, s = 25, q = 1, r = 12.
    const long f = std::lround(std::nearbyint((x - whole) * 100));
    const long s = std::lround(std::nearbyint(step * 100));
    if (s <= 0)  // a step below half a hundredth snaps nothing
        return x;
    const long q = f / s, r = f % s;
    // Multiples are counted from the whole part, not from zero: 1.95 with a step of 0.3 gives 1 +
    // 3 · 0.3 = 1.9.
    double result = whole + step * double(q);
    // For 12.37 the rest is 12 / 25 = 0.48, so 12.25 stands; 12.38 leaves 13 / 25 = 0.52 and goes
    // up to 12.5.
    if (double(r) / double(s) >= 0.5)
        result += step;
    return result;
}

double PixelsToMetersSnapped(int pixels, int scale, bool snap, double step)
{
    const double m = PixelsToMeters(pixels, scale);
    return snap ? SnapToStep(m, step) : m;
}

}  // namespace draw
