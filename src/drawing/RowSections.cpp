/*
 * Draws vertical sections through a row of rods, piles or electrodes joined by a horizontal
 * conductor, in homogeneous, two-layer or layered ground. Each drawing function turns metres into
 * pixels with makeRow, sets the left margin from the widest soil label, and lets shorten decide
 * whether the conductor is cut to the maximum length. Only then can the bitmap be sized and
 * cleared, because its width depends on both. Painting goes from back to front: soil, filler if
 * there is one, conductor, rods, dimensions. Dimension texts come from the values in metres, so
 * they stay true on a shortened row. Left margin, drawn conductor length and break flag go back to
 * the caller through reference parameters.
 */
#include "RowSections.h"

#include "DrawSettings.h"
#include "NumText.h"
#include "PlanViews.h"
#include "SchemeBase.h"
#include "SoilSections.h"

#include <algorithm>

namespace draw {

// Tells whether the conductor is drawn at maxPx pixels with a break instead of at its scaled
// length. `g` is the half width in pixels of whatever surrounds a rod: the rod itself, a filler
// column or a band end. A length of exactly maxPx is not broken.
bool rowIsBroken(int lengthPx, int n, int spacingPx, int g, bool noBreak, int maxPx)
{
    if (noBreak || lengthPx <= maxPx)
        return false;
    // Two rods have nothing between them that a break could hit, so a row that is too long is
    // broken whatever its spacing.
    if (n == 2)
        return true;
    // With four or more rods the second one, its half width g and 4 more pixels must fit in the
    // left half, clear of the middle. For maxPx 300 and g 5 the limit is 150 - 5 - 4 = 141:
    // spacing 140 breaks, 141 does not. A row of one or three rods ends up false here and keeps
    // its full length, even beyond maxPx.
    return n > 3 && spacingPx < maxPx / 2 - g - 4;
}

namespace {

// The y of the ground line in pixels. The space above it holds the rod diameter dimension; only
// the pile section moves the line lower.
constexpr int kGround = 30;

// What every row section works out first.
struct Row {
    DrawSettings s;
    int n = 0;
    int l = 0;      // drawn conductor length (after shortening)
    // Stays at full scale when the row is broken; only `l` is cut.
    int sp = 0;     // drawn spacing
    // Zero after makeRow. Each drawing function sets it from its label widths before it uses end()
    // or rodXs.
    int lm = 0;     // left margin
    int c2 = 0;     // conductor half diameter
    int e2 = 0;     // electrode half diameter
    bool broken = false;
    // The x of the conductor's right end. It is final only once `lm` is set and shorten has run,
    // so a value taken earlier would be wrong on a broken row.
    int end() const { return lm + l; }
};

// Fills in what depends on scale and settings alone. `lm` and `broken` are left for the caller and
// for shorten.
Row makeRow(int scale, int n, double conductorLength, double conductorDiameter, double spacing,
            double electrodeDiameter)
{
    Row r;
    r.s = drawSettings();
    r.n = n;
    r.l = MetersToPixels(scale, conductorLength);
    r.sp = MetersToPixels(scale, spacing);
    // The minimum is applied before halving so that thin parts stay visible. Integer halving drops
    // an odd pixel: 7 pixels give a half of 3 and a drawn width of 6.
    r.c2 = std::max(MetersToPixels(scale, conductorDiameter), r.s.diamVertMin) / 2;
    r.e2 = std::max(MetersToPixels(scale, electrodeDiameter), r.s.diamVertMin) / 2;
    return r;
}

// Cuts `l` to the maximum if the row has to be broken and hands the drawn length and the flag to
// the caller. It must run before the bitmap is sized and before any rod position is worked out.
void shorten(Row& r, int g, bool noBreak, int& conductorPx, bool& broken)
{
    r.broken = rowIsBroken(r.l, r.n, r.sp, g, noBreak, r.s.gorZazDlinaMax);
    if (r.broken)
        r.l = r.s.gorZazDlinaMax;
    conductorPx = r.l;
    broken = r.broken;
}

// The x of each rod's axis on the bitmap, from positions relative to the conductor's left end. `g`
// must be the value given to shorten, as it is in every caller here, so that the break test and
// the placing assume the same half width.
std::vector<int> rodXs(const Row& r, int g)
{
    std::vector<int> xs;
    for (int p : rowPositions(r.l, r.n, r.sp, r.broken, g))
        xs.push_back(r.lm + p);
    return xs;
}

// Width of the widest layer label, measured with the bitmap's current font before the bitmap gets
// its final size. Row 0 of the grid is skipped, and a grid with no further row gives 0.
int widestLayerLabel(const Bitmap& bm, const LayerGrid& grid, int gruntRoUdel)
{
    int w = 0;
    for (int row = 1; row < grid.rowCount(); ++row)
        w = std::max(w, textWidth(bm, layerLabel(grid, row, gruntRoUdel)));
    return w;
}

// Resizes and clears the whole bitmap, so it has to come before all painting.
void prepare(Bitmap& bm, int width, int height, int groundY)
{
    bm.setSize(width, height);
    fillRect(bm, 0, 0, bm.width(), bm.height());
    DrawGroundSurface(bm, groundY);
}

// Sizes and clears the bitmap for a layered section. Callers keep two distances: dryX is 10 pixels
// right of the x they later pass to DrawLayeredSoil, and maxX is 20 pixels right of dryX. Move all
// three together.
void sizeLayered(Bitmap& bm, const LayerGrid& grid, int maxX, int dryX, int height, int scale,
                 int groundY = kGround)
{
    // Measuring comes first because prepare takes the bitmap's width from maxX as it stands after
    // this call.
    MeasureLayerDimensions(bm, grid, dryX, groundY, scale, maxX);
    prepare(bm, maxX, height, groundY);
}

// Paints the rods as opaque boxes, covering the soil, filler and conductor behind them. The pen
// goes back to 1 pixel for the dimensions, but the brush stays solid in the window colour.
void rodBodies(Bitmap& bm, const std::vector<int>& xs, int half, int top, int bottom)
{
    bm.canvas.penWidth = 2;
    bm.canvas.brushStyle = BrushStyle::Solid;
    bm.canvas.brushColor = clWindow();
    for (int x : xs)
        rectangle(bm, x - half, top, x + half, bottom);
    bm.canvas.penWidth = 1;
}

// The rods of the skeleton hanging from the conductor, with their dimensions.
void hangingRods(Bitmap& bm, const Row& r, int g, int yc, int rodPx, double rodLength,
                 double rodDiameter, double spacing, int rodDimX)
{
    // Rods start at the conductor's upper edge, not at its axis, so their lower end is c2 pixels
    // higher than axis plus rod length. With yc 100, c2 3 and rodPx 200 they run from 97 to 297.
    const int yt = yc - r.c2, yb = yt + rodPx;
    rodBodies(bm, rodXs(r, g), r.e2, yt, yb);
    // The spacing takes the first dimension row, 25 pixels below the rods. With one or two rods it
    // is left out, which is why callers reserve 25 pixels less below.
    if (r.n > 2)
        DrawHorizontalDimension(bm, r.lm - 1, yb, r.lm + r.sp - 1, yb + 25, mmText(spacing), true,
                                true);
    DrawVerticalDimension(bm, r.end(), yc, rodDimX, yb - 1, mmText(rodLength), false, true);
    if (rodDiameter > 0)
        DrawHorizontalDimension(bm, r.lm - r.e2 - 1, yt, r.lm + r.e2 - 1, yt - 15,
                                mmText(rodDiameter), true, true);
}

}  // namespace

void DrawRowSectionHomogeneous(Bitmap& bm, const QString& soil, const QString& resistivityText,
                               double conductorDepth, double conductorLength,
                               double conductorDiameter, double rodLength, double rodDiameter,
                               double spacing, int n, int scale, int& leftMargin,
                               int& conductorPx, bool& broken)
{
    Row r = makeRow(scale, n, conductorLength, conductorDiameter, spacing, rodDiameter);
    // Labels are measured before the bitmap is sized, since the margin is part of its width.
    r.lm = leftMargin = textWidth(bm, resistivityLabel(resistivityText)) + 37;
    shorten(r, r.e2, false, conductorPx, broken);
    const int z = MetersToPixels(scale, conductorDepth), rod = MetersToPixels(scale, rodLength);
    // The last term is the room for dimensions under the rods. With z 40 and rod 200 the height is
    // 30 + 40 + 200 + 55 = 325 for two rods and 350 for four.
    prepare(bm, r.lm + r.l + 80, kGround + z + rod + (n < 3 ? 55 : 80), kGround);
    DrawHomogeneousSoil(bm, soil, resistivityText, kGround);
    // rod - r.c2 is how far the rods reach below the conductor's axis. The 25 added to it grows to
    // 50 when the spacing dimension already takes the first row.
    DrawHorizontalElectrode(bm, r.lm, kGround, 25, 15, rod - r.c2 + (n < 3 ? 25 : 50), scale,
                            conductorDepth, conductorLength, conductorDiameter, r.broken);
    hangingRods(bm, r, r.e2, kGround + z, rod, rodLength, rodDiameter, spacing, r.end() + 25);
}

void DrawRowSectionTwoLayer(Bitmap& bm, const QString& upperSoil,
                            const QString& upperResistivityText, const QString& lowerSoil,
                            const QString& lowerResistivityText, double conductorDepth,
                            double conductorLength, double conductorDiameter, double rodLength,
                            double rodDiameter, double spacing, double upperThickness,
                            double lowerPart, int n, int scale, int& leftMargin,
                            int& conductorPx, bool noBreak, bool& broken)
{
    Row r = makeRow(scale, n, conductorLength, conductorDiameter, spacing, rodDiameter);
    r.lm = leftMargin = std::max(textWidth(bm, resistivityLabel(upperResistivityText)),
                                 textWidth(bm, resistivityLabel(lowerResistivityText)))
                        + 62;
    shorten(r, r.e2, noBreak, conductorPx, broken);
    const int z = MetersToPixels(scale, conductorDepth), rod = MetersToPixels(scale, rodLength);
    const int h1 = MetersToPixels(scale, upperThickness);
    const int yc = kGround + z, yb = yc - r.c2 + rod;
    // The text of this dimension runs along its vertical line, so its width plus 4 pixels is
    // compared with the height of the rod's part below the layer boundary.
    const bool lowerFits = textWidth(bm, mmText(lowerPart)) + 4
                           < yb - (kGround + h1);
    // A label that does not fit moves its dimension 25 pixels further right, and the bitmap is
    // widened by the same amount.
    prepare(bm, r.lm + r.l + 80 + (lowerPart > 0 && !lowerFits ? 25 : 0),
            kGround + z + rod + (n < 3 ? 55 : 80), kGround);
    DrawTwoLayerSoil(bm, upperSoil, upperResistivityText, lowerSoil, lowerResistivityText,
                     upperThickness, r.lm, kGround, r.end() + 50, scale);
    DrawHorizontalElectrode(bm, r.lm, kGround, 25, 15, rod - r.c2 + (n < 3 ? 25 : 50), scale,
                            conductorDepth, conductorLength, conductorDiameter, r.broken);
    hangingRods(bm, r, r.e2, yc, rod, rodLength, rodDiameter, spacing, r.end() + 25);
    if (lowerPart > 0) {
        // lowerPart decides whether and where this dimension is drawn; the figure shown is worked
        // out here. Depth 0.5, rod 3 and upper layer 2 give 1.5 m.
        const QString label = mmText(conductorDepth + rodLength - upperThickness);
        const int e = r.end();
        if (lowerFits)
            DrawVerticalDimension(bm, e, kGround + h1, e + 50, yb - 1, label, false, true);
        else
            DrawVerticalDimension(bm, e + 25, kGround + h1, e + 75, yb - 1, label, true, true);
    }
}

void DrawRowSectionLayered(Bitmap& bm, const LayerGrid& grid, int n, double conductorDepth,
                           double conductorLength, double conductorDiameter, double rodLength,
                           double rodDiameter, double spacing, double totalDepth, int scale,
                           int& leftMargin, int& conductorPx, bool noBreak, bool& broken)
{
    Row r = makeRow(scale, n, conductorLength, conductorDiameter, spacing, rodDiameter);
    r.lm = leftMargin = widestLayerLabel(bm, grid, r.s.gruntRoUdel) + 62;
    shorten(r, r.e2, noBreak, conductorPx, broken);
    const int z = MetersToPixels(scale, conductorDepth), rod = MetersToPixels(scale, rodLength);
    const int t = MetersToPixels(scale, totalDepth);
    // With fewer than three rods totalDepth alone sets the height, so it has to take in the rods
    // and their dimensions. From three rods on, the rod ends plus 60 pixels count too: t 400, z
    // 40, rod 380 and c2 3 give max(440, 507) = 507.
    const int height = n < 3 ? t + 40 : std::max(t + 40, kGround + z + rod - r.c2 + 60);
    sizeLayered(bm, grid, r.lm + r.l + 80, r.end() + 60, height, scale);
    DrawLayeredSoil(bm, grid, r.end() + 50, kGround, scale);
    DrawHorizontalElectrode(bm, r.lm, kGround, 25, 15, rod - r.c2 + (n < 3 ? 25 : 50), scale,
                            conductorDepth, conductorLength, conductorDiameter, r.broken);
    hangingRods(bm, r, r.e2, kGround + z, rod, rodLength, rodDiameter, spacing, r.end() + 25);
}

// Like DrawRowSectionLayered, but the rods start at the ground line instead of at the conductor.
// Their length dimension stands at end() + 50 instead of + 25, so the soil column and the right
// edge are 25 pixels further out as well.
void DrawRowSectionLayeredFromSurface(Bitmap& bm, const LayerGrid& grid, int n,
                                      double conductorDepth, double conductorLength,
                                      double conductorDiameter, double rodLength,
                                      double rodDiameter, double spacing, double totalDepth,
                                      int scale, int& leftMargin, int& conductorPx, bool noBreak,
                                      bool& broken)
{
    Row r = makeRow(scale, n, conductorLength, conductorDiameter, spacing, rodDiameter);
    r.lm = leftMargin = widestLayerLabel(bm, grid, r.s.gruntRoUdel) + 62;
    shorten(r, r.e2, noBreak, conductorPx, broken);
    const int z = MetersToPixels(scale, conductorDepth), rod = MetersToPixels(scale, rodLength);
    const int t = MetersToPixels(scale, totalDepth);
    const int height = n < 3 ? t + 40 : std::max(t + 40, rod + 90 - r.c2);
    sizeLayered(bm, grid, r.lm + r.l + 105, r.end() + 85, height, scale);
    DrawLayeredSoil(bm, grid, r.end() + 75, kGround, scale);
    // z is taken off because the rods are measured from the ground line and this distance from the
    // conductor's axis.
    DrawHorizontalElectrode(bm, r.lm, kGround, 25, 15, rod - z - r.c2 + (n < 3 ? 25 : 50), scale,
                            conductorDepth, conductorLength, conductorDiameter, r.broken);
    const int yb = kGround + rod;
    rodBodies(bm, rodXs(r, r.e2), r.e2, kGround, yb);
    if (n > 2)
        DrawHorizontalDimension(bm, r.lm - 1, yb, r.lm + r.sp - 1, yb + 25, mmText(spacing), true,
                                true);
    DrawVerticalDimension(bm, r.end(), kGround, r.end() + 50, yb - 1, mmText(rodLength), true,
                          true);
    if (rodDiameter > 0)
        DrawHorizontalDimension(bm, r.lm - r.e2 - 1, kGround, r.lm + r.e2 - 1, 20,
                                mmText(rodDiameter), true, true);
}

// Draws piles that may stand out of the ground, with or without a conductor. pileLength counts
// only the part below ground; pileAbove comes on top of it.
void DrawPileRowSectionLayered(Bitmap& bm, const LayerGrid& grid, int n, double conductorDepth,
                               double conductorLength, double conductorDiameter,
                               double pileLength, double pileAbove, double pileDiameter,
                               double spacing, double totalDepth, int scale, int& leftMargin,
                               int& conductorPx, bool withConductor, bool noBreak,
                               bool& broken)
{
    Row r = makeRow(scale, n, conductorLength, conductorDiameter, spacing, pileDiameter);
    r.lm = leftMargin = widestLayerLabel(bm, grid, r.s.gruntRoUdel) + 62;
    shorten(r, r.e2, noBreak, conductorPx, broken);
    const int above = MetersToPixels(scale, pileAbove), pile = MetersToPixels(scale, pileLength);
    const int z = MetersToPixels(scale, conductorDepth), t = MetersToPixels(scale, totalDepth);
    // The ground line sinks by the part above ground, so pile tops always lie at kGround.
    // Everything below is placed from `g`.
    const int g = kGround + above, e = r.end();
    // Keeps the soil column 25 pixels right of the pile length dimension; the cases must match
    // those of pileDimX below.
    const int column = withConductor ? (pileAbove > 0 ? e + 100 : e + 75) : e + 50;
    const int height = n < 3 ? g + t + 10 : std::max(g + t + 10, g + pile - r.c2 + 60);
    sizeLayered(bm, grid, column + 10 + 20, column + 10, height, scale, g);
    DrawLayeredSoil(bm, grid, column, g, scale);
    if (withConductor)
        DrawHorizontalElectrode(bm, r.lm, g, pileAbove > 0 ? 50 : 25, 15,
                                pile - z - r.c2 + (n < 3 ? 25 : 50), scale, conductorDepth,
                                conductorLength, conductorDiameter, r.broken);
    const int top = g - above, bottom = g + pile;
    rodBodies(bm, rodXs(r, r.e2), r.e2, top, bottom);
    // Without a conductor there is nothing to carry the break mark, so a dotted line at the middle
    // of the drawn length shows the break. The pen must be solid again before the dimensions.
    if (r.broken && !withConductor) {
        bm.canvas.penStyle = PenStyle::Dot;
        line(bm, r.lm + r.l / 2, top, r.lm + r.l / 2, bottom);
        bm.canvas.penStyle = PenStyle::Solid;
    }
    if (n > 2)
        DrawHorizontalDimension(bm, r.lm - 1, bottom, r.lm + r.sp - 1, bottom + 25,
                                mmText(spacing), true, true);
    // Normally the conductor's length is dimensioned along with the conductor; without one it is
    // drawn here, below the spacing if there is one.
    if (!withConductor)
        DrawHorizontalDimension(bm, r.lm - 1, bottom, e - 1, bottom + (n < 3 ? 25 : 50),
                                mmText(conductorLength), true, true);
    // Without a conductor this shares its x with the dimension of the part above ground. The two
    // do not collide, as one ends at the ground line where the other begins.
    const int pileDimX = !withConductor ? e + 25 : (pileAbove > 0 ? e + 75 : e + 50);
    DrawVerticalDimension(bm, e + r.e2, g, pileDimX, bottom - 1, mmText(pileLength), true, true);
    if (pileAbove > 0)
        DrawVerticalDimension(bm, e + r.e2, top - 1, e + 25, g - 1, mmText(pileAbove), true, true);
    DrawHorizontalDimension(bm, r.lm - r.e2 - 1, top, r.lm + r.e2 - 1, top - 10,
                            mmText(pileDiameter), true, true);
}

// Draws a row whose rods stand in filler columns and whose conductor lies in a filler band.
void DrawFilledRowSectionLayered(Bitmap& bm, const LayerGrid& grid, const QString& fillerSoil,
                                 double conductorDepth, double conductorLength,
                                 double conductorDiameter, double rodLength, double rodDiameter,
                                 double spacing, double totalDepth, double columnDiameter,
                                 double columnOverhang, double bandHeight, double bandOverhang,
                                 int n, int scale, const QString& fillerResistivityText,
                                 bool showFillerLabel, int& leftMargin, int& conductorPx,
                                 bool noBreak, bool& broken)
{
    Row r = makeRow(scale, n, conductorLength, conductorDiameter, spacing, rodDiameter);
    const int cd = std::max(MetersToPixels(scale, columnDiameter), r.s.diamNapMin);
    const int co = MetersToPixels(scale, columnOverhang);
    const int bh = std::max(MetersToPixels(scale, bandHeight), r.s.diamNapMin);
    const int bo = MetersToPixels(scale, bandOverhang);
    // The filler's furthest reach beyond the conductor's ends, by half a column or by the band's
    // overhang. It widens the left margin and pushes the dimensions and the soil column on the
    // right outwards.
    const int u = std::max(cd / 2, bo);
    r.lm = leftMargin = widestLayerLabel(bm, grid, r.s.gruntRoUdel) + u + 62;
    // The filler column is wider than the rod, so half of it is what must stay clear of the break.
    shorten(r, cd / 2, noBreak, conductorPx, broken);
    const int z = MetersToPixels(scale, conductorDepth), rod = MetersToPixels(scale, rodLength);
    const int t = MetersToPixels(scale, totalDepth);
    const int yc = kGround + z, yt = yc - r.c2, yb = yt + rod, e = r.end();
    // Below the columns come rows at 25 (column diameter), 50 (spacing) and 75 pixels (conductor
    // length), with 10 to spare. Without the spacing the last is at 50, hence 60.
    const int height = std::max(kGround + t + 10, yb + co + (n < 3 ? 60 : 85));
    sizeLayered(bm, grid, r.lm + r.l + u + 80, e + u + 60, height, scale);
    DrawLayeredSoil(bm, grid, e + u + 50, kGround, scale);

    fillerBrush(bm, fillerSoil);
    // A band that would rise above the ground is cut off at the ground line. With z 10 and bh 30,
    // 10 < 15, so its top is kGround instead of 5 pixels higher.
    rectangle(bm, r.lm - bo - 1, z < bh / 2 ? kGround : yc - bh / 2, e + bo, yc + bh / 2);
    const std::vector<int> xs = rodXs(r, cd / 2);
    for (int x : xs)
        rectangle(bm, x - cd / 2 - 1, yt - co, x + cd / 2, yb + co);
    // The filler's colour must not carry over into the conductor and the dimensions drawn next.
    bm.canvas.brushColor = clWindow();

    DrawHorizontalElectrode(bm, r.lm, kGround, u + 25, u + 15,
                            rod + co - r.c2 + (n < 3 ? 50 : 75), scale, conductorDepth,
                            conductorLength, conductorDiameter, r.broken);
    rodBodies(bm, xs, r.e2, yt, yb);
    if (n > 2)
        DrawHorizontalDimension(bm, r.lm - 1, yb, r.lm + r.sp - 1, yb + co + 50, mmText(spacing),
                                true, true);
    DrawVerticalDimension(bm, e, yc, e + u + 25, yb - 1, mmText(rodLength), false, true);
    if (rodDiameter > 0)
        DrawHorizontalDimension(bm, r.lm - r.e2 - 1, yt, r.lm + r.e2 - 1, yt - 15,
                                mmText(rodDiameter), true, true);
    DrawHorizontalDimension(bm, r.lm - cd / 2 - 1, yb + co, r.lm + cd / 2 - 1, yb + co + 25,
                            mmText(columnDiameter), true, true);
    if (showFillerLabel)
        drawVerticalFillerLabelAt(bm, fillerResistivityText, r.lm, yb, cd, 2 * r.e2, 5);
    DrawVerticalDimension(bm, r.lm, yb - 1, r.lm - cd / 2 - 10, yb + co - 1,
                          mmText(columnOverhang), true, true);
}

// Draws vertical electrodes reaching down from the surface, each in a filler column that goes
// fillerBelow deeper than the electrode.
void DrawElectrolyticVerticalSection(Bitmap& bm, const LayerGrid& grid,
                                     const QString& fillerSoil, double conductorDepth,
                                     double conductorLength, double conductorDiameter,
                                     double electrodeLength, double electrodeDiameter,
                                     double spacing, double totalDepth, double fillerDiameter,
                                     double fillerBelow, int n, int scale,
                                     const QString& fillerResistivityText, bool showFillerLabel,
                                     int& leftMargin, int& conductorPx, bool noBreak,
                                     bool& broken)
{
    Row r = makeRow(scale, n, conductorLength, conductorDiameter, spacing, electrodeDiameter);
    const int f2 = std::max(MetersToPixels(scale, fillerDiameter), r.s.diamNapMin) / 2;
    r.lm = leftMargin = widestLayerLabel(bm, grid, r.s.gruntRoUdel) + f2 + 62;
    shorten(r, f2, noBreak, conductorPx, broken);
    const int z = MetersToPixels(scale, conductorDepth);
    const int el = MetersToPixels(scale, electrodeLength), fb = MetersToPixels(scale, fillerBelow);
    const int t = MetersToPixels(scale, totalDepth);
    const int e = r.end(), ye = kGround + el;
    const int height = std::max(kGround + t + 10, kGround + el + fb + (n < 3 ? 60 : 85));
    sizeLayered(bm, grid, r.lm + r.l + f2 + 105, e + f2 + 85, height, scale);
    DrawLayeredSoil(bm, grid, e + f2 + 75, kGround, scale);

    const std::vector<int> xs = rodXs(r, f2);
    fillerBrush(bm, fillerSoil);
    // Columns go in before the conductor and electrodes, which would otherwise disappear behind
    // the filler.
    for (int x : xs)
        rectangle(bm, x - f2, kGround, x + f2, ye + fb);
    bm.canvas.brushColor = clWindow();
    DrawHorizontalElectrode(bm, r.lm, kGround, f2 + 25, f2 + 15, el + fb - z + (n < 3 ? 50 : 75),
                            scale, conductorDepth, conductorLength, conductorDiameter, r.broken);
    rodBodies(bm, xs, r.e2, kGround, ye);
    if (n > 2)
        DrawHorizontalDimension(bm, r.lm - 1, ye, r.lm + r.sp - 1, ye + fb + 50, mmText(spacing),
                                true, true);
    DrawVerticalDimension(bm, e, kGround, e + f2 + 50, ye - 1, mmText(electrodeLength), true,
                          true);
    DrawHorizontalDimension(bm, r.lm - r.e2 - 1, kGround, r.lm + r.e2 - 1, kGround - 15,
                            mmText(electrodeDiameter), true, true);
    DrawHorizontalDimension(bm, r.lm - f2 - 1, ye + fb, r.lm + f2 - 1, ye + fb + 25,
                            mmText(fillerDiameter), true, true);
    if (showFillerLabel)
        drawVerticalFillerLabelAt(bm, fillerResistivityText, r.lm, ye, 2 * f2, 2 * r.e2, 5);
    DrawVerticalDimension(bm, r.lm, ye - 1, r.lm - f2 - 10, ye + fb - 1, mmText(fillerBelow),
                          true, true);
}

// Shows horizontal electrodes end-on: a filler circle and a square at electrodeDepth, with a
// vertical part up to the surface. The filler's overhang and resistivity are accepted but have no
// effect in this view.
void DrawElectrolyticHorizontalFrontView(Bitmap& bm, const LayerGrid& grid,
                                         const QString& fillerSoil, double conductorDepth,
                                         double conductorLength, double conductorDiameter,
                                         double electrodeDepth, double electrodeDiameter,
                                         double spacing, double totalDepth,
                                         double fillerDiameter, double /*fillerOverhang*/, int n,
                                         int scale, const QString& /*fillerResistivityText*/,
                                         int& leftMargin, int& conductorPx, bool noBreak,
                                         bool& broken)
{
    Row r = makeRow(scale, n, conductorLength, conductorDiameter, spacing, electrodeDiameter);
    const int f2 = std::max(MetersToPixels(scale, fillerDiameter), r.s.diamNapMin) / 2;
    r.lm = leftMargin = widestLayerLabel(bm, grid, r.s.gruntRoUdel) + f2 + 62;
    shorten(r, f2, noBreak, conductorPx, broken);
    const int ed = MetersToPixels(scale, electrodeDepth), t = MetersToPixels(scale, totalDepth);
    const int e = r.end(), yd = kGround + ed;
    const int height = std::max(kGround + t + 20, kGround + ed + f2 + (n < 3 ? 70 : 95));
    sizeLayered(bm, grid, r.lm + r.l + f2 + 105, e + f2 + 85, height, scale);
    DrawLayeredSoil(bm, grid, e + f2 + 75, kGround, scale);

    const std::vector<int> xs = rodXs(r, f2);
    fillerBrush(bm, fillerSoil);
    for (int x : xs)
        ellipse(bm, x - f2, yd - f2, x + f2, yd + f2);
    bm.canvas.brushColor = clWindow();
    DrawHorizontalElectrode(bm, r.lm, kGround, f2 + 25, f2 + 15, f2 + ed + (n < 3 ? 50 : 75),
                            scale, conductorDepth, conductorLength, conductorDiameter, r.broken);
    rodBodies(bm, xs, r.e2, kGround, yd);
    // rodBodies leaves the pen at 1 pixel, so the width is set again. The squares follow the
    // vertical parts because those are opaque and would cover their upper half.
    bm.canvas.penWidth = 2;
    for (int x : xs)
        rectangle(bm, x - r.e2, yd - r.e2, x + r.e2, yd + r.e2);
    bm.canvas.penWidth = 1;
    if (n > 2)
        DrawHorizontalDimension(bm, r.lm - 1, yd + r.e2, r.lm + r.sp - 1, yd + f2 + 50,
                                mmText(spacing), true, true);
    DrawVerticalDimension(bm, e + r.e2, kGround, e + f2 + 50, yd - 1, mmText(electrodeDepth),
                          true, true);
    DrawHorizontalDimension(bm, r.lm - r.e2 - 1, kGround, r.lm + r.e2 - 1, kGround - 15,
                            mmText(electrodeDiameter), true, true);
    DrawHorizontalDimension(bm, r.lm - f2 - 1, yd, r.lm + f2 - 1, yd + f2 + 25,
                            mmText(fillerDiameter), true, true);
}

// Shows the same kind of electrodes from the side, each running right from its vertical part. The
// last one extends past the conductor's end, so its length is added to everything on the right.
void DrawElectrolyticHorizontalSideView(Bitmap& bm, const LayerGrid& grid,
                                        const QString& fillerSoil, double conductorDepth,
                                        double conductorLength, double conductorDiameter,
                                        double electrodeDepth, double electrodeDiameter,
                                        double electrodeLength, double spacing,
                                        double totalDepth, double fillerDiameter,
                                        double fillerOverhang, int n, int scale,
                                        const QString& /*fillerResistivityText*/,
                                        int& leftMargin, int& conductorPx, bool noBreak,
                                        bool& broken)
{
    Row r = makeRow(scale, n, conductorLength, conductorDiameter, spacing, electrodeDiameter);
    const int f2 = std::max(MetersToPixels(scale, fillerDiameter), r.s.diamNapMin) / 2;
    const int o = MetersToPixels(scale, fillerOverhang);
    const int tl = MetersToPixels(scale, electrodeLength);
    r.lm = leftMargin = widestLayerLabel(bm, grid, r.s.gruntRoUdel) + f2 + 62;
    // To the left of a rod's axis lie half the electrode and the filler's overhang; that sum is
    // the half width to keep clear of the break.
    shorten(r, r.e2 + o, noBreak, conductorPx, broken);
    const int ed = MetersToPixels(scale, electrodeDepth), t = MetersToPixels(scale, totalDepth);
    const int e = r.end(), yd = kGround + ed;
    const int height = std::max(kGround + t + 10, kGround + ed + o + (n < 3 ? 60 : 85));
    sizeLayered(bm, grid, r.lm + r.l + f2 + tl + 105, e + tl + f2 + 85, height, scale);
    DrawLayeredSoil(bm, grid, e + tl + f2 + 75, kGround, scale);

    const std::vector<int> xs = rodXs(r, r.e2 + o);
    const int cutAt = r.lm + r.l / 2 - f2;  // bands left of the break stop short of it
    // True for a band that starts left of the cut and would run past it on a broken row. With lm
    // 200, l 300 and f2 15 the cut is at 335: a band from 260 to 390 is cut, one starting at 500
    // is not.
    auto clipped = [&](int x, int right) { return r.broken && x < cutAt && right > cutAt; };
    fillerBrush(bm, fillerSoil);
    for (int x : xs) {
        const int right = x + tl + o;
        rectangle(bm, x - r.e2 - o, yd - f2, clipped(x, right) ? cutAt : right, yd + f2);
    }
    bm.canvas.brushColor = clWindow();
    DrawHorizontalElectrode(bm, r.lm, kGround, tl + f2 + 25, f2 + 15, 0, scale, conductorDepth,
                            conductorLength, conductorDiameter, r.broken);
    rodBodies(bm, xs, r.e2, kGround, yd);
    bm.canvas.penWidth = 2;
    for (int x : xs) {
        // Tested apart from the filler, whose end lies further right. With the cut at 335, x 260,
        // tl 70 and o 10 the filler (340) is cut while the electrode (330) keeps its full length.
        const int right = x + tl;
        rectangle(bm, x - r.e2, yd - r.e2, clipped(x, right) ? cutAt + 1 : right, yd + r.e2);
    }
    bm.canvas.penWidth = 1;
    if (n > 2)
        DrawHorizontalDimension(bm, r.lm - 1, yd + r.e2, r.lm + r.sp - 1, yd + f2 + 25,
                                mmText(spacing), true, true);
    // Moves to the second row unless there are exactly two rods, as the spacing takes the first
    // row from three rods on.
    DrawHorizontalDimension(bm, r.lm - 1, yd, e - 1, yd + f2 + (n == 2 ? 25 : 50),
                            mmText(conductorLength), true, true);
    DrawVerticalDimension(bm, e + tl, kGround, e + tl + f2 + 50, yd - 1, mmText(electrodeDepth),
                          true, true);
    DrawHorizontalDimension(bm, r.lm - r.e2 - 1, kGround, r.lm + r.e2 - 1, kGround - 15,
                            mmText(electrodeDiameter), true, true);
    // Electrode length and filler overhang share one row end to end, the second starting where the
    // first stops, to the right of the conductor's own dimensions.
    DrawHorizontalDimension(bm, e - 1, yd, e + tl - 1, yd + f2 + 25, mmText(electrodeLength),
                            true, true);
    DrawHorizontalDimension(bm, e + tl - 1, yd, e + tl + o - 1, yd + f2 + 25,
                            mmText(fillerOverhang), true, true);
}

}  // namespace draw
