// "Проводник" > "Двухслойная модель земли...": the conductor's front and side sections in the
// layered soil with its two-layer model, and the top view on the soil it lies in.
#include "KontConductorView.h"

#include "CreateKontU.h"
#include "DrawSettings.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SechFrame.h"
#include "SoilSections.h"

#include <QLineEdit>
#include <algorithm>

namespace kont {

namespace {

// Row of the ground surface in both sections. The soil, the bar, the squares, the chain and the
// model strip are all placed from it, so a depth means the same row for each of them.
constexpr int kConductorGroundY = 30;

// The drawn thickness: never thinner than the settings' smallest.
int kontConductorPx(int scale, double d) { return std::max(draw::MetersToPixels(scale, d), draw::drawSettings().diamVertMin); }

// Pixel sizes shared by the three pictures, filled in once by DrawKontConductorViews. It keeps
// `in` by reference, so a layout must not outlive the views it was built from. `h` is half the
// drawn thickness in whole pixels: dPx 7 gives h 3.
struct KontConductorLayout {
    const KontConductorViews& in;
    draw::LayerGrid grid;
    int margin = 0;  // M: right of the widest layer label
    int dPx = 0, h = 0, toPx = 0;
    int px(double m) const { return draw::MetersToPixels(in.scale, m); }
    // The drawn length of a section: the conductor's thickness when it has no piece.
    int ePx(const KontSection& s) const { return s.bar.empty() ? dPx : px(s.e); }
};

// The conductor seen end on at x: its square with the thickness across and up, and the depth.
void kontConductorEndOn(draw::Bitmap& bm, const KontConductorLayout& l, int x)
{
    // The square is centred on y, so the depth is that of the conductor's axis and not of its
    // upper edge.
    const int y = kConductorGroundY + l.toPx, h = l.h;
    bm.canvas.penWidth = 2;
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    bm.canvas.brushColor = draw::clWindow();
    draw::rectangle(bm, x - h, y - h, x + h, y + h);
    bm.canvas.penWidth = 1;
    const QString d = draw::mmText(l.in.d);
    draw::DrawHorizontalDimension(bm, x - h - 1, y, x + h - 1, y + 25, d, true, true);
    draw::DrawVerticalDimension(bm, x + h, kConductorGroundY - 1, x + h + 25, y - 1, draw::mmText(l.in.to), true, true);
    draw::DrawVerticalDimension(bm, x, y - h - 1, x - h - 15, y + h - 1, d, true, true);
}

// A section: the soil, the bar or the end-on square, the conductors along the line of sight
// where they come out in front, the chain, and the model strip.
draw::Bitmap kontConductorSection(const KontConductorLayout& l, const KontSection& a, int height)
{
    const int m = l.margin, ePx = l.ePx(a);
    int width = m + ePx + 80;
    {
        // Text can only be measured with the scheme font set on a bitmap, so a small scratch one
        // serves before the section's own bitmap is created.
        draw::Bitmap probe(200, 40);
        draw::SetSchemeFont(probe);
        draw::MeasureLayerDimensions(probe, l.grid, m + ePx + 60, kConductorGroundY, l.in.scale, width);
    }
    draw::Bitmap bm(width, height);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, kConductorGroundY);
    draw::DrawLayeredSoil(bm, l.grid, m + ePx + 50, kConductorGroundY, l.in.scale);
    // A bar no longer than the conductor is thick would not read as a bar, so the square stands in
    // for it. This also covers a section without any piece.
    if (a.e > l.in.d)
        DrawProjectedConductor(bm, m, kConductorGroundY, a.bar, l.in.d, a.e, l.in.to, l.in.scale, 15, 25);
    else
        kontConductorEndOn(bm, l, m);
    // Both branches above leave the pen at width 1, so the thick outline has to be set again for
    // the squares.
    bm.canvas.penWidth = 2;
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    bm.canvas.brushColor = draw::clWindow();
    const int y = kConductorGroundY + l.toPx;
    // Drawn after the bar and filled solid, so that a conductor in front hides the part of the bar
    // behind it. Positions are taken from the section's origin, like those of the chain.
    for (double c : a.endOn) {
        const int xc = m + l.px(c - a.origin);
        draw::rectangle(bm, xc - l.h, y - l.h, xc + l.h, y + l.h);
    }
    bm.canvas.penWidth = 1;
    // The chain may make the bitmap taller, so the model strip is drawn after it, on the final
    // height.
    DrawDimensionChain(bm, m, kConductorGroundY, a.chain, a.origin, l.in.scale, l.toPx);
    draw::DrawTwoLayerModelStrip(bm, l.in.rho1, l.in.rho2, l.in.h1, l.in.h2, kConductorGroundY, l.in.scale);
    return bm;
}

// The soil at the conductor's depth under the whole top view; a conductor on a layer's bottom
// lies in the layer below.
void kontConductorTopSoil(draw::Bitmap& bm, const KontConductorViews& in)
{
    // A nonzero setting labels the soil with column 5 of the row, zero with column 1.
    const bool design = draw::drawSettings().gruntRoUdel != 0;
    // Depth of the current layer's top. A thickness that can't be read counts as 0, so that layer
    // is passed over; if the conductor lies below the last layer, no soil is drawn.
    double z = 0;
    for (const QStringList& r : in.soil) {
        const double t = zu::r3(num::parseOr(r.value(6), 0));
        // The strict comparison puts a boundary in the lower layer: with layers of 0.5 and 2 m and
        // a depth of 0.5, 0.5 < 0.5 fails and 0.5 < 2.5 takes the second. Rounding to the
        // millimetre keeps summing errors from moving the boundary.
        if (zu::r3(in.to) < zu::r3(z + t)) {
            bm.canvas.brushColor = draw::clWindow();
            draw::DrawHomogeneousSoil(bm, r.value(0), design ? r.value(5) : r.value(1), 0);
            return;
        }
        z = zu::r3(z + t);
    }
}

// Takes both sections because the front one gives the picture its width and x origin, the side one
// its height and y origin.
draw::Bitmap kontConductorTop(const KontConductorLayout& l, const KontSection& fa, const KontSection& sa)
{
    const int sidePx = l.ePx(sa);
    draw::Bitmap bm(l.margin + l.ePx(fa) + 80, sidePx > l.dPx ? 40 + sidePx + 60 : 140);
    draw::SetSchemeFont(bm);
    kontConductorTopSoil(bm, l.in);
    bm.canvas.brushColor = draw::clWindow();
    // The soil was drawn on a bitmap 30 rows taller, which is now cut back: a side length of 100
    // pixels gives 200 rows, then 170. The cut must follow the soil and precede the conductors.
    bm.setSize(bm.width(), bm.height() - 30);

    // Same margin and origin as in the front section, so a point of the plan stands in the same
    // column in both pictures.
    auto X = [&](double x) { return l.margin + l.px(x - fa.origin); };
    auto Y = [&](double y) { return 40 + l.px(y - sa.origin); };
    const int h = l.h;
    // An element's strip and, in the second pass, its axis in the window colour, so that
    // conductors that meet read as one strip.
    auto outline = [&](double x1, double y1, double x2, double y2) {
        // The ends are sorted because a side may run in either direction. The strip reaches h past
        // both ends, which fills the corner where two strips meet at a right angle.
        if (x1 == x2)
            draw::rectangle(bm, X(x1) - h, Y(std::min(y1, y2)) - h, X(x2) + h, Y(std::max(y1, y2)) + h);
        else
            draw::rectangle(bm, X(std::min(x1, x2)) - h, Y(y1) - h, X(std::max(x1, x2)) + h, Y(y2) + h);
    };
    // Unlike the strip, the axis stops at the ends themselves, so the outline across a free end
    // stays whole.
    auto axis = [&](double x1, double y1, double x2, double y2) {
        if (x1 == x2)
            draw::rectangle(bm, X(x1) - 1, Y(std::min(y1, y2)), X(x1), Y(std::max(y1, y2)));
        else
            draw::rectangle(bm, X(std::min(x1, x2)), Y(y1) - 1, X(std::max(x1, x2)), Y(y1));
    };
    // Calls `side` for each contour side and conductor, so both passes cover exactly the same
    // elements. A rectangular contour is taken apart into its four sides; a polygon's outline
    // already returns to its first corner, so consecutive pairs close it.
    auto walk = [&](const auto& side) {
        for (const zu::Contour& c : l.in.plan.contours) {
            if (c.polygon()) {
                const std::vector<QPointF> o = zu::outline(c);
                for (std::size_t i = 0; i + 1 < o.size(); ++i) side(o[i].x(), o[i].y(), o[i + 1].x(), o[i + 1].y());
                continue;
            }
            const double x1 = c.left, y1 = c.top, x2 = c.left + c.L, y2 = c.top + c.S;
            side(x1, y1, x2, y1);
            side(x2, y1, x2, y2);
            side(x1, y2, x2, y2);
            side(x1, y1, x1, y2);
        }
        for (const zu::Segment& g : l.in.plan.conductors) {
            const QPointF e = g.end();
            side(g.left, g.top, e.x(), e.y());
        }
    };
    bm.canvas.penWidth = 2;
    bm.canvas.penColor = Qt::black;
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    bm.canvas.brushColor = draw::clWindow();
    // All strips must be finished before the first axis: a strip drawn later would cover an axis
    // with its own outline, and the line across the joint would show again.
    walk(outline);
    bm.canvas.penWidth = 1;
    bm.canvas.penColor = draw::clWindow();
    bm.canvas.brushColor = Qt::white;
    walk(axis);
    bm.canvas.penColor = Qt::black;
    return bm;
}

}  // namespace

void DrawProjectedConductor(draw::Bitmap& bm, int x0px, int groundY, const std::vector<double>& points, double d,
                            double e, double to, int scale, int dimLeft, int dimRight)
{
    const int ya = groundY + draw::MetersToPixels(scale, to);
    const int h = kontConductorPx(scale, d) / 2;
    const int ePx = draw::MetersToPixels(scale, e);
    bm.canvas.penWidth = 2;
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    bm.canvas.brushColor = draw::clWindow();
    draw::rectangle(bm, x0px, ya - h, x0px + ePx, ya + h);
    // Writing the bound as i + 1 < size keeps an empty list from wrapping the unsigned size.
    // Points 0, 2 and 5 give one tick, at 2.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const int x = x0px + draw::MetersToPixels(scale, points[i] - points[0]);
        draw::line(bm, x, ya - h, x, ya + h - 1);
    }
    bm.canvas.penWidth = 1;
    // A conductor at the surface has no depth to show, so its dimension is left out even with an
    // offset given.
    if (to > 0 && dimRight != 0)
        draw::DrawVerticalDimension(bm, x0px + ePx, groundY - 1, x0px + ePx + dimRight, ya - 1, draw::mmText(to), true,
                                    true);
    if (d != 0 && dimLeft != 0)
        draw::DrawVerticalDimension(bm, x0px, ya - h - 1, x0px - dimLeft, ya + h - 1, draw::mmText(d), true, true);
}

void DrawDimensionChain(draw::Bitmap& bm, int x0px, int groundY, const std::vector<double>& points, double x0,
                        int scale, int toPx)
{
    // A single point bounds no segment, and points.back() below needs a list that isn't empty.
    if (points.size() < 2) return;
    bm.canvas.penWidth = 1;
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    bm.canvas.brushColor = draw::clWindow();
    auto px = [scale](double m) { return draw::MetersToPixels(scale, m); };
    const int base = groundY + toPx;
    // Only ever enlarges the bitmap, and is called before each line is drawn so that the line
    // isn't cut off at the lower edge.
    auto raise = [&bm](int height) {
        if (bm.height() < height) bm.setSize(bm.width(), height);
    };
    int level = 1, deepest = 1, rightPx = 0;
    for (std::size_t k = points.size() - 1; k-- > 0;) {
        // Rounding drops binary noise from the label: 0.3 - 0.1 is slightly below 0.2 and becomes
        // 0.2.
        const double length = num::round(points[k + 1] - points[k], 3);
        const QString label = draw::mmText(length);
        const int p = px(length), w = draw::textWidth(bm, label) + 6;
        // rightPx is the width of the segment to the right. With segments of 100, 20 and 15 pixels
        // and labels of 30, the last takes level 1; the middle one fits neither itself nor its
        // neighbour and goes to 2; the first fits and returns to 1. A label that fits over its
        // neighbour just alternates between the first two levels.
        if (w <= p || k + 2 == points.size())
            level = 1;
        else if (w > rightPx)
            ++level;
        else
            level = level == 1 ? 2 : 1;
        deepest = std::max(deepest, level);
        rightPx = p;
        raise(base + 25 * level + 10);
        draw::DrawHorizontalDimension(bm, x0px + px(points[k] - x0) - 1, base, x0px + px(points[k + 1] - x0) - 1,
                                      base + 25 * level, label, true, true);
    }
    // With two points the overall length would repeat the only segment. In the example above
    // deepest is 2, so this line lies 75 pixels under the axis.
    if (points.size() > 2) {
        const int line = base + 25 * (deepest + 1);
        raise(line + 10);
        draw::DrawHorizontalDimension(bm, x0px + px(points.front() - x0) - 1, base, x0px + px(points.back() - x0) - 1,
                                      line, draw::mmText(num::round(points.back() - points.front(), 3)), true, true);
    }
}

KontConductorPictures DrawKontConductorViews(const KontConductorViews& in)
{
    // The order of the assignments below matters: px() needs only the scale, but h is derived from
    // dPx.
    KontConductorLayout l{in, {}, 0, 0, 0, 0};
    const layers::LayerRows rows = kontLayerRows(in.soil, true);
    l.grid = schemeLayerGrid(rows);
    l.margin = kontHasLayers(in.soil) ? schemeLabelWidth(rows) + 62 : 0;
    l.dPx = kontConductorPx(in.scale, in.d);
    l.h = l.dPx / 2;
    l.toPx = l.px(in.to);

    const KontSection fa = SectionOf(in.plan, true, in.current, in.d);
    const KontSection sa = SectionOf(in.plan, false, in.current, in.d);
    KontConductorPictures out;
    // Kept as a bitmap because its chain may have raised the height; the side section starts from
    // that final height and can still grow further.
    const draw::Bitmap front = kontConductorSection(l, fa, l.px(in.sh) + 40);
    out.front = front.image;
    out.side = kontConductorSection(l, sa, front.height()).image;
    out.top = kontConductorTop(l, fa, sa).image;
    return out;
}

}  // namespace kont

namespace kont {

// Reads the window's fields into one structure and draws only when all of them are usable. The
// first check covers the two-layer model, the second the conductor and the scale, each with its
// own message.
void TCreateKontF::mnTwoSloyGorProvClick()
{
    KontConductorViews in;
    in.scale = DBEditScale->text().toInt();
    in.soil = soilTable();
    in.plan = plan_;
    in.rho1 = EditPe1_g->text();
    in.rho2 = EditPe2_g->text();
    const QString failed = QStringLiteral("Двухслойная модель земли для горизонтального проводника не построена. ");
    if (!num::tryParse(EditHe1_g->text(), in.h1) || !num::tryParse(EditHe2_g->text(), in.h2) || in.rho1.isEmpty() ||
        in.rho2.isEmpty()) {
        msg::error(failed + QStringLiteral("Проверьте схему проекта, таблицу слоев многослойного грунта и глубину "
                                           "заложения проводника."));
        return;
    }
    // toInt() gives 0 for text that isn't a number, so the test for a positive scale also catches
    // an unreadable one.
    if (!num::tryParse(EditTo_g->text(), in.to) || !num::tryParse(EditSH->text(), in.sh) ||
        !num::tryParse(frmSechG->designDiameterText(), in.d) || in.scale <= 0) {
        msg::error(failed + QStringLiteral("Проверьте глубину заложения и конструкцию горизонтального проводника."));
        return;
    }
    // A view with no conductor piece starts at the current conductor: the selected one, else the first.
    const zu::Segment* current = plan_.conductors.empty() ? nullptr : &plan_.conductors.front();
    // With nothing selected the first conductor stays current; with no conductors at all
    // in.current keeps its default, the plan's origin.
    for (const zu::Segment& g : plan_.conductors)
        if (g.shape == selected_) current = &g;
    if (current) in.current = current->start();
    const KontConductorPictures p = DrawKontConductorViews(in);
    showTwoLayerViews(p.front, p.side, p.top,
                      QStringLiteral(" Двухслойная модель земли для горизонтального проводника."));
}

}  // namespace kont
