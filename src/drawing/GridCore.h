#pragma once
// The one grid renderer behind every grid plan: conductors forming cells, electrodes or piles
// at the nodes, filler bands along the conductors and filler circles round the nodes.
// A shortened grid is drawn directly at its shortened size: the whole cells at both ends,
// one cut cell between them holding the gap with its break marks.
#include "Canvas.h"

#include <vector>

namespace draw {

struct GridAxis {
    std::vector<int> lines;  // conductor lines (node positions) after shortening
    int cut = -1;            // the cell between lines[cut] and lines[cut + 1] holds the gap
    int gap = 0;             // middle of the gap
    int first() const { return lines.front(); }
    int last() const { return lines.back(); }
};

// Lines at origin + i·cellPx, the last at origin + totalPx; shortened to maxPx when asked
// and longer than that.
GridAxis gridAxis(int origin, int cells, int cellPx, int totalPx, bool shorten, int maxPx);

enum class CutMarks { Plain, Filled, Dotted };

struct GridSpec {
    GridAxis cols, rows;
    QColor back;
    int conductorPx = 0;  // 0: no conductors (piles)
    int electrodePx = 0;  // 0: no electrodes
    QString placement = QStringLiteral("S");  // "S" every node, "P" the perimeter
    int bandPx = 0;       // filler band along the conductors, 0: none
    int circlePx = 0;     // filler circle round every node ("S" only), 0: none
    QColor filler;
    CutMarks marks = CutMarks::Plain;
};

// Paints the device's rectangle with the background and draws the grid; leaves a 1-pixel pen
// and the window brush.
void drawGrid(Bitmap& bm, const GridSpec& g);
// Half the widest thing drawn along a conductor line.
int gridHalfWidth(const GridSpec& g);

// Filler circle round (nx, ny) of radius r, drawn only outside the given strips (each a
// rectangle that the circle must not cover).
void drawCircleCap(Bitmap& bm, int nx, int ny, int r, const std::vector<QRect>& strips,
                   const QColor& filler);

// A filler rectangle (inclusive corners) drawn only outside the given strips, 1-pixel black edge.
void drawClippedRect(Bitmap& bm, const QRect& rect, const std::vector<QRect>& strips,
                     const QColor& filler);

}  // namespace draw
