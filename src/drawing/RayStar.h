#pragma once
// The star of equal horizontal rays joined at one centre, drawn in three views: the section
// through the ray at 180° and the first ray, the section across it and the plan. Rays longer
// than GraphicGorLuchDlinaMax pixels are drawn at that length with a break mark; with
// GraphicLuchInColor on every ray keeps its own colour in all views.
#include "Canvas.h"

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace draw {

struct RaySettings {
    bool inColour = false;               // GraphicLuchInColor
    std::array<QColor, 12> colours{};    // GraphicLuchColor1 .. 12
    int lengthMax = 300;                 // GraphicGorLuchDlinaMax
};
RaySettings raySettings();
// The pen in colour number `c` (1 .. 12) with colours on, else black.
void SetRayPen(Bitmap& bm, const RaySettings& rs, int c);

// The angles of a buried star of n rays: step 360/n and, for odd n, the first ray at half
// of it (3 decimals); one ray always at 180°.
std::vector<double> BuriedStarAngles(int n);
// The angles of a star at the surface: an odd count whose half step has a fraction starts
// at 180 − (n div 2)·step, so that one ray lies at 180° exactly.
std::vector<double> SurfaceStarAngles(int n);
// The colour number (1 .. 6) of the buried star's ray at `angle`.
int StarRayColour(double angle, int n);

// A ray seen end-on: a square of side `side` (made even) centred on (x, y), pen 2 pixels.
void DrawRayEndSquare(Bitmap& bm, int x, int y, int side);

struct StarViews {
    Bitmap main, left, top;
};

// What a buried star's drawing takes: its geometry, the left margin (where the ray at 180°
// starts), the room right of the drawing and the ground of each view (0 main, 1 left,
// 2 top; the top view's ground is drawn from its top edge before it is made 30 pixels lower).
struct BuriedStar {
    int n = 3;
    double l = 0, t = 0, d = 0;
    int scale = 400;
    int x0 = 50;
    int margin = 60;
    int mainHeight = 0;  // 0: tT + 110
    std::function<void(Bitmap&, int view)> ground;
};
StarViews DrawBuriedStar(const BuriedStar& s);

// A star at the surface (depth 0), its rays in the colours of their order.
struct SurfaceStar {
    int n = 3;
    double l = 0, d = 0;
    int scale = 400;
    std::function<void(Bitmap&, int view)> ground;
};
StarViews DrawSurfaceStar(const SurfaceStar& s);

// Puts the views into the scheme viewer and shows it with the caption and scale text.
void ShowSchemeViews(const StarViews& views, const QString& caption, const QString& scaleText);

}  // namespace draw
