#pragma once
// Foundation of the scheme drawings: the scale, the quarter turn of a label, dimension
// lines, break marks, the scheme font, the ground surface and the dry run of the
// layer-thickness dimensions.
#include "Canvas.h"
#include "LayerGrid.h"

#include <QString>
#include <vector>

namespace draw {

enum class BreakKind { Horiz, Vert };  // Horiz: the broken object runs horizontally

// Toolkit colours the drawings use.
QColor clWindow();
QColor clSkyBlue();
QColor cl3DDkShadow();
QColor clBtnFace();

// A length of `metres` at the scale 1 : scale, 38 pixels to the centimetre, ties to even.
int MetersToPixels(int scale, double metres);
// Back to metres, rounded to 3 decimals.
double PixelsToMeters(int pixels, int scale);
// A length in metres as its dimension label shows it: millimetres, to the thousandth ("0.###"),
// the one text of every dimension of a scheme.
QString mmText(double metres);

// Turns the bitmap a quarter turn counter-clockwise (left-to-right text then reads upward).
void RotateBitmap90(Bitmap& bm);
void DrawVerticalDimension(Bitmap& bm, int x0, int y1, int xLine, int y2, const QString& text,
                           bool markFirst, bool markSecond);
void DrawHorizontalDimension(Bitmap& bm, int x1, int y0, int x2, int yLine, const QString& text,
                             bool markFirst, bool markSecond);
void DrawBreakMark(Bitmap& bm, int x, int y, int size, BreakKind kind);
void DrawFilledBreakMark(Bitmap& bm, int x, int y, int conductorSize, int fillerSize,
                         const QColor& fill, BreakKind kind);
void SetSchemeFont(Bitmap& bm);
void DrawGroundSurface(Bitmap& bm, int groundY);
// The depth the layers of the grid reach: the sum of their thicknesses, as DrawLayeredSoil draws
// them whatever the form's total field shows.
double LayersDepth(const LayerGrid& grid);
// Raises maxX to the rightmost x the layer-thickness dimensions of DrawLayeredSoil will need.
void MeasureLayerDimensions(Bitmap& bm, const LayerGrid& grid, int dimX, int groundY, int scale,
                            int& maxX);

// One layer's thickness dimension as the placement puts it.
struct LayerDimension {
    int top = 0;
    int bottom = 0;
    int lineX = 0;
    QString label;
};
// The layer-thickness placement shared by DrawLayeredSoil and MeasureLayerDimensions;
// raises *maxX (when given) for every outer column taken or appended.
std::vector<LayerDimension> placeLayerDimensions(const Bitmap& bm, const LayerGrid& grid,
                                                 int dimX, int groundY, int scale, int* maxX);

// A label rendered as the scheme routines render theirs: on its own bitmap with the target's
// font name and size, filled with the target's brush colour, text at (1, 1).
Bitmap renderLabel(const Bitmap& target, const QString& text, int extraWidth = 2);

// Caps a count of drawn things so that a wild input cannot freeze the drawing.
constexpr int kMaxDrawnItems = 20000;

}  // namespace draw
