#pragma once
// The contour configurations on which N electrodes stand at one spacing, one at each corner
// and the rest evenly along the sides: enumeration, sizes and outlines.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

namespace selkont {

enum class Shape { Rectangle, Triangle, Trapezium, Pentagon, Hexagon };

struct Config {
    Shape shape;
    std::vector<int> sides;  // the counts of strings 1..4 (a, b / k / a, a−1, c / p, q / p, q, r, s)
    double length = 0, width = 0;  // metres, rounded to 1 decimal
    int pixelWidth = 0, pixelHeight = 0;
};

struct Shapes {
    bool triangles = true, rectangles = true, trapezia = true, pentagons = false, hexagons = false;
};

// Every configuration of n electrodes, in the order of the picker, measured with the
// spacing d metres and px pixels.
std::vector<Config> Enumerate(int n, Shapes shapes, double d, int px);

// The seven strings of a configuration.
QStringList Strings(const Config& c);

// The outline in spacing units (x right, y down, from 0) and the spacing count of each side
// (side i runs from vertex i to vertex i + 1).
struct Outline {
    std::vector<QPointF> vertices;
    std::vector<int> intervals;
};
Outline OutlineOf(const Config& c);

}  // namespace selkont
