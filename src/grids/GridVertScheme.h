#pragma once
// The three views of a square grid with vertical electrodes along its perimeter: a section
// along one side, a section along the next one and the plan with the rods. The section of a
// row over the soil is drawn by the caller's routine, so the grids in homogeneous, two-layer
// and multi-layer soil draw the same device.
#include "Canvas.h"

#include <functional>
#include <vector>

namespace gridscheme {

struct Device {
    double to = 0;  // depth of the grid and of the rods' tops, m
    double a = 0, b = 0;  // cell width (along the main view) and height, m
    int nx = 1, ny = 1;   // cells across and down
    double lv = 0;  // rod length, m
    int nv = 0;     // rods
    bool automatic = true;  // a rod at every perimeter node
    QString soil;           // soil name (plan colour)
    double conductor = 0;   // the conductor's size, m (0: drawn GraphicDiamVertMin wide)
};

// The sections of a hand-typed count: `draw` sizes the bitmap for the drawn side length and
// draws the ground and the soil under the ground line 30; the rods are then drawn from the left
// margin, those of the far side behind the conductor. `boundary` and `lowerPart` dimension a
// rod's part below the upper layer.
struct HandSoil {
    int margin = 0;
    std::function<void(draw::Bitmap& bm, int drawnPx)> draw;
    double boundary = 0, lowerPart = 0;
};

// Draws the section of one side: `count` rods at `spacing` on a conductor of `length` at the
// depth To; gives back the left margin, the drawn length and whether it was broken. The main
// view shows the side of width A = nx·a, the view from the left the side B = ny·b.
using Section = std::function<void(draw::Bitmap& bm, int count, double spacing, double length, int& margin,
                                   int& drawnPx, bool& broken)>;

// A side longer than `maxPx` is drawn shortened to it: one cell always, two never, more when
// half the limit still holds a whole cell beside the break. Returns whether it was.
bool shortenSide(int& lengthPx, int cells, int cellPx, int conductorPx, int maxPx);

// The rods of a hand-typed count on the plan of a grid drawn at (x, top), drawnA × drawnB pixels
// for sideA × sideB metres: each side's rods from its first offset at the spacing, drawn
// `rodSize` metres wide (at least GraphicDiamVertMin).
struct PerimeterPlan {
    int x = 0, top = 0, drawnA = 0, drawnB = 0;
    double sideA = 0, sideB = 0, spacing = 0, rodSize = 0;
    bool brokenA = false, brokenB = false;
};
void drawPerimeterRods(draw::Bitmap& bm, const PerimeterPlan& p, int scale);

// The spacing of the rods round the perimeter and the rods on a side of `length` as the
// section shows it (the cell side with the automatic count).
struct SideRods {
    double spacing = 0;
    int count = 0;
};
SideRods sideRods(const Device& d, double length, double cell, int cells);

// Views 0 main, 1 from the left, 2 from above, at the scale 1 : scale. The automatic count
// draws each section with `section`, a hand-typed one over `hand` when given; `finish` then
// draws on each section (the model strip).
std::vector<draw::Bitmap> drawViews(const Device& d, int scale, const Section& section, const HandSoil& hand = {},
                                    const std::function<void(draw::Bitmap&)>& finish = {});

// The views in the scheme viewer under the form's caption and scale, shown modally.
void showViews(const std::vector<draw::Bitmap>& views, const QString& caption, const QString& scaleText);

}  // namespace gridscheme
