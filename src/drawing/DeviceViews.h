#pragma once
// The view from the left and the plan of a device of vertical elements (stands, electrodes in
// filler) joined by a conductor, in a row, in rows or on a contour of one of the five shapes:
// the sides of StandGeometry drawn through the device's own section of a side, the elements of
// other sides standing behind it, and the plan over the soil of the upper layer, with a filler
// circle round each element where the device has one. The multi-layer forms draw their main view
// themselves and these two with it.
#include "Canvas.h"
#include "StandGeometry.h"

#include <functional>
#include <vector>

namespace draw {

struct DeviceView {
    int scale = 150;
    int lenMax = 400;           // GraphicGorZazDlinaMax: the longest side drawn unbroken
    int dv = 4, dg = 4;         // element and conductor, px
    double dvM = 0, dgM = 0;    // element and conductor, m
    int ra = 0;                 // half the filler circle, px (0: no filler)
    double daM = 0;             // filler diameter, m
    QColor filler;              // the filler's colour
    QString fillerRo;           // the filler's resistivity text (the rows plan's label)
    QString planSoil, planRo;   // the soil under the plan
    QColor planColor;
    // The section of one side: conductor length l (m), spacing s (m), n elements; `breaking`
    // lets it shorten the side. Sets x0, the drawn length and the break flag.
    std::function<void(Bitmap& bm, double l, double s, int n, bool breaking, int& drawn, bool& broken)> section;
    // Elements of other sides standing behind the drawn conductor, at these x.
    std::function<void(Bitmap& bm, const std::vector<int>& xs)> rear;
    // A row seen from the left: one element.
    std::function<void(Bitmap& bm)> single;
    // The pentagon's and the hexagon's main view, drawn from pieces: the left margin the layer
    // labels need, the bitmap sized to `width` with the ground and the layers (their thickness
    // dimensions from x1), and one element with its filler from the ground at x.
    std::function<int(const Bitmap& bm)> margin;
    std::function<void(Bitmap& bm, int x1, int width)> soil;
    std::function<void(Bitmap& bm, int x)> column;
    double toM = 0, lvM = 0;  // the conductor's depth and the element's length, m
    // Plain rods (the standard devices): the pentagon's and the hexagon's main view leaves no
    // room for elements beside the sides and dimensions the first rod's diameter; `column` may
    // then stay empty. With `fromSurface` the rods start at the ground line, their length
    // dimensioned beyond the device.
    bool plainRods = false;
    bool fromSurface = false;
    // The pentagon's and hexagon's main view: elements drawn from the ground line (else from the
    // conductor's depth) and the px their dimension lines drop further below the elements, on
    // side a and on the projected side.
    bool elementsFromGround = false;
    int mainDimOffset = 0, tipDimOffset = 0;
    // Filled columns round plain rods in that main view: their width decides the sides' breaks
    // (strictly, clear of the middle by half a column), the room beyond the projected side
    // (`sideMargin`, also between its end and its dimensions), and `band` lays the conductor's
    // fill from x along the drawn length before the columns.
    int columnPx = 0, sideMargin = 0;
    std::function<void(Bitmap& bm, int x, int length)> band;
    // That main view over two soils: the conductor's diameter dimensioned, and the boundary's
    // depth and the rods' part below it (m) given to the rods' dimensions.
    bool conductorDimensioned = false;
    double boundaryM = 0, lowerM = 0;
    int x0 = 0;  // the left margin the last section set
};

// The view from the left; the drawn lengths and break flags of the sides it draws are kept in `d`.
void DrawDeviceLeftView(Bitmap& bm, StandSides& d, DeviceView& v);
// The plan: conductors, filler circles and elements of every side, S and the sides' lengths.
void DrawDevicePlan(Bitmap& bm, StandSides& d, const DeviceView& v);
// The main view of the pentagon and the hexagon: side a and, beyond its right end, the tip (the
// pentagon's two sides at 30°) or the slanted sides (the hexagon's, at the angle d.u) projected on
// the front; their drawn lengths and break flags are kept in `d`.
void DrawDeviceSlantedMain(Bitmap& bm, StandSides& d, DeviceView& v);
// The rear elements of the triangle and the trapezium in the main view, after the section of
// side a was drawn from v.x0.
std::vector<int> DeviceMainRearElements(const StandSides& d, const DeviceView& v);

}  // namespace draw
