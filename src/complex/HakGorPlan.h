#pragma once
// Where the plan of the horizontal electrolytic electrodes puts its dimensions: worked out apart
// from the drawing so that the places can be checked without reading pixels.
#include <vector>

class QString;
namespace draw {
class Bitmap;
}

namespace hakgorplan {

enum class Shape { Row, Rows, Rectangle, Triangle, Trapezium };

// The plan as drawn: counts and lengths in metres, places and drawn lengths in pixels.
struct Frame {
    Shape shape = Shape::Row;
    int p = 0, q = 0, w = 0;           // electrodes on side A (the row), B, the trapezium's laterals
    double s = 0, a = 0, b = 0, h = 0;  // spacing, sides A and B (the triangle's height), trapezium's height
    double alpha = 90;                 // the trapezium's base angle, degrees
    double drawnAlpha = 90;            // its angle as drawn (a shortened lateral changes it)
    int x0 = 0, y0 = 0;                // the plan's first corner
    int sPx = 0, pa = 0, pb = 0;       // spacing, drawn side A, drawn height (side B, triangle, trapezium)
    int shortBase = 0;                 // the trapezium's drawn short base
    int ra = 0, le = 0, dg = 0;        // half the filler, the electrode's horizontal part, the conductor
};

// One dimension: for a horizontal one `from`/`to` are x and the references y (below or above),
// for a vertical one `from`/`to` are y and the references x. Each end has its own reference,
// so an extension line reaches a point that does not lie on the other end's line.
struct Dimension {
    bool vertical = false;
    int from = 0, to = 0;
    int refFrom = 0, refTo = 0;
    int line = 0;
    double metres = 0;
};

std::vector<Dimension> planDimensions(const Frame& f);
void drawDimension(draw::Bitmap& bm, const Dimension& d);

}  // namespace hakgorplan
