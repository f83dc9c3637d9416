/*
 * Finds the closed contours whose sides, counted in whole spacings, add up to n, and describes
 * them for the picker. Enumerate solves the side equation of each shape switched on, then measures
 * the results through extent. OutlineOf rebuilds the same geometry as vertices, so its bounds must
 * stay equal to what extent returns, or the drawing no longer fits its thumbnail.
 */
#include "SelKontCalc.h"

#include "NumText.h"

#include <cmath>

namespace selkont {
namespace {

const double Sin60 = std::sqrt(3.0) / 2;

int pixels(double v) { return static_cast<int>(std::nearbyint(v)); }  // ties to even

// Extent in spacings: along the length and across.
void extent(const Config& c, double& along, double& across)
{
    const auto& s = c.sides;
    switch (c.shape) {
    case Shape::Rectangle: along = s[0]; across = s[1]; break;
    case Shape::Triangle: along = s[0]; across = s[0] * Sin60; break;
    case Shape::Trapezium: {
        // The bases differ by one spacing, so each slanted side c leans in by half a spacing: the
        // cosine is 0.5/c.
        const double cosU = 1.0 / (2 * s[2]);
        along = s[0];
        across = s[2] * std::sqrt(1 - cosU * cosU);
        break;
    }
    case Shape::Pentagon: along = s[0] + s[1] * Sin60; across = s[1]; break;
    case Shape::Hexagon: {
        const double cosU = double(s[1] - s[2]) / (2 * s[3]);
        along = s[0] + s[3] * std::sqrt(1 - cosU * cosU);
        across = s[1];
        break;
    }
    }
}

}  // namespace

std::vector<Config> Enumerate(int n, Shapes shapes, double d, int px)
{
    // Rectangles: a + b = n/2, starting from the longest and stopping at a = b or just before, so
    // no pair comes twice. For n = 8 that gives 3x1 and 2x2.
    std::vector<Config> out;
    if (shapes.rectangles && n % 2 == 0)
        for (int a = n / 2 - 1; a >= (n + 3) / 4 && a >= 1; --a)
            if (n / 2 - a >= 1) out.push_back({Shape::Rectangle, {a, n / 2 - a}});
    if (shapes.triangles && n % 3 == 0 && n > 0) out.push_back({Shape::Triangle, {n / 3}});
    // Trapezia: a + (a - 1) + 2c = n, which only an odd n can satisfy. For n = 9 the sides are 4,
    // 3, 1 and then 3, 2, 2.
    if (shapes.trapezia && n % 2 == 1 && n > 0)
        for (int a = (n + 1) / 2 - 1; a >= (n + 4) / 4 && a >= 1; --a) out.push_back({Shape::Trapezium, {a, a - 1, (n - 2 * a + 1) / 2}});
    // Pentagons are a p by q rectangle with an equilateral triangle on one end: 2p + 3q = n, so n
    // = 8 gives p = 1, q = 2.
    if (shapes.pentagons && n >= 5)
        for (int p = 1; 2 * p < n; ++p)
            if ((n - 2 * p) % 3 == 0 && (n - 2 * p) / 3 >= 1) out.push_back({Shape::Pentagon, {p, (n - 2 * p) / 3}});
    if (shapes.hexagons && n >= 7)
        for (int p = 1; 2 * p < n; ++p)
            for (int q = 1; q < n; ++q)
                for (int r = 1; r < q; ++r) {
                    const int rest = n - 2 * p - q - r;
                    if (rest < 2 || rest % 2) continue;
                    const int s = rest / 2;
                    // The slanted sides must be longer than half the difference q - r, or they
                    // could not meet the shorter side; this also keeps the square root in extent
                    // above zero.
                    if (q < r + 2 * s) out.push_back({Shape::Hexagon, {p, q, r, s}});
                }
    for (Config& c : out) {
        double along = 0, across = 0;
        extent(c, along, across);
        // Metres depend on d and pixels on px alone. A 3x1 rectangle with d = 3 and px = 10 is 9
        // by 3 m and 50 by 30 pixels, the extra 20 being the margin.
        c.length = num::round(along * d, 1);
        c.width = num::round(across * d, 1);
        c.pixelWidth = pixels(along * px) + 20;
        c.pixelHeight = pixels(across * px) + 20;
    }
    return out;
}

QStringList Strings(const Config& c)
{
    static const char* names[] = {"прямоугольник", "треугольник", "трапеция", "пятиугольник", "шестиугольник"};
    QStringList s{QString::fromUtf8(names[static_cast<int>(c.shape)])};
    // Absent counts become empty strings, which keeps length and width at positions 5 and 6 for
    // every shape.
    for (int i = 0; i < 4; ++i) s << (i < static_cast<int>(c.sides.size()) ? QString::number(c.sides[i]) : QString());
    s << num::general(c.length) << num::general(c.width);
    return s;
}

Outline OutlineOf(const Config& c)
{
    const auto& s = c.sides;
    Outline o;
    switch (c.shape) {
    case Shape::Rectangle:
        o.vertices = {{0, 0}, {double(s[0]), 0}, {double(s[0]), double(s[1])}, {0, double(s[1])}};
        o.intervals = {s[0], s[1], s[0], s[1]};
        break;
    case Shape::Triangle: {
        const double h = s[0] * Sin60;
        o.vertices = {{0, h}, {double(s[0]), h}, {s[0] / 2.0, 0}};
        o.intervals = {s[0], s[0], s[0]};
        break;
    }
    case Shape::Trapezium: {
        const double cosU = 1.0 / (2 * s[2]);
        const double h = s[2] * std::sqrt(1 - cosU * cosU);
        // Works out to half a spacing for any c, so the top side runs from 0.5 to a - 0.5 and is a
        // - 1 long.
        const double off = s[2] * cosU;
        o.vertices = {{0, h}, {double(s[0]), h}, {s[0] - off, 0}, {off, 0}};
        o.intervals = {s[0], s[2], s[1], s[2]};
        break;
    }
    case Shape::Pentagon:
        o.vertices = {{0, 0}, {double(s[0]), 0}, {s[0] + s[1] * Sin60, s[1] / 2.0}, {double(s[0]), double(s[1])}, {0, double(s[1])}};
        o.intervals = {s[0], s[1], s[1], s[0], s[1]};
        break;
    case Shape::Hexagon: {
        const double cosU = double(s[1] - s[2]) / (2 * s[3]);
        const double x = s[0] + s[3] * std::sqrt(1 - cosU * cosU);
        const double y0 = (s[1] - s[2]) / 2.0;
        o.vertices = {{0, 0}, {double(s[0]), 0}, {x, y0}, {x, y0 + s[2]}, {double(s[0]), double(s[1])}, {0, double(s[1])}};
        // The intervals follow the order of the vertices and add up to n, here p + s + r + s + p +
        // q.
        o.intervals = {s[0], s[3], s[2], s[3], s[0], s[1]};
        break;
    }
    }
    return o;
}

}  // namespace selkont
