/*
 * Converts a polygonal contour between two table forms, corner coordinates and side angles with
 * lengths, and checks either form before it is used. Cells are texts; conversions parse them,
 * compute, and write them back at 3 decimals. The tests return the first fault found, with a
 * message and, where one cell is to blame, its row and column, or nothing when the table passes.
 * They check that cells are filled and numeric before any geometry, because the parser used here
 * turns unreadable text into 0. The side that closes the contour is implied and never listed.
 */
#include "ContourTables.h"

#include "NumText.h"
#include "ZuPlan.h"

#include <cmath>

namespace zu {

namespace {

// Unreadable text becomes 0 without a signal, so a table should pass its filled and numeric checks
// before its numbers are relied on.
double numOf(const QString& t) { return num::parseOr(t, 0); }
QString f3(double v) { return num::format(QStringLiteral("0.###"), v); }
QString g(double v) { return num::general(v); }

bool numeric(const QString& t)
{
    double v;
    return num::tryParse(t, v);
}

const QString kAngleList = QStringLiteral("0, 90, 180 и 270 градусов.");

}  // namespace

// Gives the direction from corner `row` to the next one in degrees, counterclockwise from the X
// axis, from 0 up to 360. Row + 1 has to exist.
double SideAngle(const TableRows& v, int row)
{
    const double x1 = numOf(v[row][0]), y1 = numOf(v[row][1]);
    const double x2 = numOf(v[row + 1][0]), y2 = numOf(v[row + 1][1]);
    // Directions are chosen on coordinates rounded to 3 decimals, so a side that is off by less
    // than that still gets an exact 0, 90, 180 or 270. The slanted cases use the unrounded values.
    const double X1 = r3(x1), Y1 = r3(y1), X2 = r3(x2), Y2 = r3(y2);
    const double k = 180 / M_PI;
    if (X2 > X1 && Y2 == Y1) return 0;
    if (X2 == X1 && Y2 > Y1) return 90;
    if (X2 < X1 && Y2 == Y1) return 180;
    if (X2 == X1 && Y2 < Y1) return 270;
    if (X2 > X1 && Y2 > Y1) return num::round(std::atan((y2 - y1) / (x2 - x1)) * k, 2);
    // Each quadrant arranges its quotient so that both differences are positive, then adds the
    // quadrant's start. From (0;0) to (-3;4) this gives atan(3 / 4) = 36.87, plus 90 = 126.87.
    if (X2 < X1 && Y2 > Y1) return num::round(std::atan((x1 - x2) / (y2 - y1)) * k + 90, 2);
    if (X2 < X1 && Y2 < Y1) return num::round(std::atan((y1 - y2) / (x1 - x2)) * k + 180, 2);
    if (X2 > X1 && Y2 < Y1) return num::round(std::atan((x2 - x1) / (y1 - y2)) * k + 270, 2);
    return 0;  // coincident corners: the vertex test refuses them
}

double SideLength(const TableRows& v, int row)
{
    const double dx = numOf(v[row][0]) - numOf(v[row + 1][0]);
    const double dy = numOf(v[row][1]) - numOf(v[row + 1][1]);
    // The length is formatted and parsed again, so the number equals what the table shows.
    return numOf(f3(std::sqrt(dx * dx + dy * dy)));
}

// Gives a plain yes or no, without the message that filledAndNumeric builds. A table with no rows
// counts as filled.
bool TableFilled(const TableRows& rows)
{
    for (const auto& r : rows)
        for (const QString& c : r)
            if (c.trimmed().isEmpty() || !numeric(c))
                return false;
    return true;
}

SideTable VerticesToSides(const TableRows& v)
{
    SideTable out;
    // One blank row is the result for an empty vertex table, and also for a single vertex, which
    // sets only the starting point.
    out.sides = {{QString(), QString()}};
    if (v.empty() || v[0][0].isEmpty())
        return out;
    out.xb = v[0][0];
    out.yb = v[0][1];
    if (v.size() == 1)
        return out;
    out.sides.clear();
    // Six vertices give five sides, since the side from the last vertex back to the first is left
    // out. TestSideTable's odd count of at least 5 matches this.
    for (int i = 0; i + 1 < int(v.size()); ++i)
        out.sides.push_back({f3(SideAngle(v, i)), f3(SideLength(v, i))});
    return out;
}

// Walks the sides from the starting point and adds one vertex per side, so the result has one row
// more than `sides`. A missing start gives a blank row, and a blank first side gives the start
// alone.
TableRows SidesToVertices(const QString& xb, const QString& yb, const TableRows& sides)
{
    if (xb.isEmpty() || yb.isEmpty())
        return {{QString(), QString()}};
    TableRows out{{xb, yb}};
    if (sides.empty() || sides[0][0].isEmpty())
        return out;
    double X = numOf(xb), Y = numOf(yb);
    for (const auto& s : sides) {
        const double a = numOf(s[0]) * M_PI / 180, L = numOf(s[1]);
        // The position is rounded at every step and carried on from the rounded value. This
        // removes the tiny remainder of cos(90°): from (0;0), a side of 5 at 90 degrees ends at X
        // = 0, Y = 5.
        X = numOf(f3(L * std::cos(a) + X));
        Y = numOf(f3(L * std::sin(a) + Y));
        out.push_back({g(X), g(Y)});
    }
    return out;
}

namespace {

std::optional<TableFault> filledAndNumeric(const TableRows& rows)
{
    // Blank cells are looked for in the whole table before any number is checked, column by
    // column. A blank in the second column is therefore reported ahead of a wrong number in the
    // first.
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < int(rows.size()); ++r)
            if (rows[r][c].trimmed().isEmpty())
                return TableFault{QStringLiteral("Заполнение всех ячеек таблицы обязательно."), r, c};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < int(rows.size()); ++r)
            if (!numeric(rows[r][c]))
                return TableFault{QStringLiteral("Ошибочное значение для числового параметра в ячейке таблицы - \"%1\".")
                                      .arg(rows[r][c]),
                                  r, c};
    return std::nullopt;
}

}  // namespace

std::optional<TableFault> TestSideTable(const TableRows& sides)
{
    if (auto f = filledAndNumeric(sides))
        return f;
    const int k = int(sides.size());
    if (k < 5)
        return TableFault{QStringLiteral("Ошибка. Количество сторон сложного многоугольного контура равно %1 "
                                         "(количество сторон должно быть не менее 5).")
                              .arg(k)};
    // A closed contour with only right-angle turns has an even number of sides; with the closing
    // side unlisted, the table has to hold an odd number.
    if (k % 2 == 0)
        return TableFault{QStringLiteral("Ошибка. Количество сторон сложного многоугольного контура равно %1 "
                                         "(количество сторон должно быть нечетным - 5, 7, 9 и т.д.).")
                              .arg(k)};
    for (int r = 0; r < k; ++r) {
        int a = 0;
        const bool whole = num::tryParseInt(sides[r][0], a);
        // Only these four values pass, so equivalents such as 360 or -90 are refused.
        if (!whole || (a != 0 && a != 90 && a != 180 && a != 270))
            return TableFault{QStringLiteral("Ошибочное значение угла стороны контура - \"%1\". Углы сторон контура "
                                             "могут принимать значения ")
                                      .arg(sides[r][0]) +
                                  kAngleList,
                              r, 0};
    }
    return std::nullopt;
}

// Tells whether a horizontal and a vertical side pass through each other. Two sides of the same
// direction, or a slanted one, give false.
bool SidesCross(QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    const bool aX = r3(a1.y()) == r3(a2.y()), bY = r3(b1.x()) == r3(b2.x());
    const bool aY = r3(a1.x()) == r3(a2.x()), bX = r3(b1.y()) == r3(b2.y());
    QPointF h1, h2, v1, v2;
    // The sides are sorted into h (horizontal) and v (vertical), so the comparison below needs
    // only one form whichever was passed first.
    if (aX && bY) {
        h1 = a1; h2 = a2; v1 = b1; v2 = b2;
    } else if (aY && bX) {
        h1 = b1; h2 = b2; v1 = a1; v2 = a2;
    } else {
        return false;
    }
    const double hx1 = r3(std::min(h1.x(), h2.x())), hx2 = r3(std::max(h1.x(), h2.x()));
    const double vy1 = r3(std::min(v1.y(), v2.y())), vy2 = r3(std::max(v1.y(), v2.y()));
    const double vx = r3(v1.x()), hy = r3(h1.y());
    // The comparisons are strict, so touching is not crossing. For a side from (0;0) to (4;0), a
    // vertical at x = 2 from -1 to 1 crosses it, but one at x = 4 does not.
    return hx1 < vx && vx < hx2 && vy1 < hy && hy < vy2;
}

bool SidesOverlap(QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    double p1, p2, q1, q2;
    // Sides on one common line are reduced to two intervals along it, X for horizontal sides and Y
    // for vertical ones.
    if (r3(a1.y()) == r3(a2.y()) && r3(b1.y()) == r3(b2.y()) && r3(a1.y()) == r3(b1.y())) {
        p1 = a1.x(); p2 = a2.x(); q1 = b1.x(); q2 = b2.x();
    } else if (r3(a1.x()) == r3(a2.x()) && r3(b1.x()) == r3(b2.x()) && r3(a1.x()) == r3(b1.x())) {
        p1 = a1.y(); p2 = a2.y(); q1 = b1.y(); q2 = b2.y();
    } else {
        return false;
    }
    const double A1 = r3(std::min(p1, p2)), A2 = r3(std::max(p1, p2));
    const double B1 = r3(std::min(q1, q2)), B2 = r3(std::max(q1, q2));
    // Sides meeting end to end don't overlap: 0 to 4 and 4 to 6 give false, while 0 to 4 and 3 to
    // 6 give true. Equal starts need their own test because the others are strict.
    return A1 == B1 || (A1 < B1 && B1 < A2) || (B1 < A1 && A1 < B2);
}

// Keeps the row order, so a corner's index is also its table row; TestVertexTable relies on this
// when it reports a fault.
std::vector<QPointF> cornersOf(const TableRows& v)
{
    std::vector<QPointF> out;
    for (const auto& r : v)
        out.emplace_back(numOf(r[0]), numOf(r[1]));
    return out;
}

namespace {

QString sidesMessage(const QString& head, const QString& what, QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    return head + QStringLiteral("\n") + what + QStringLiteral("\n") +
           QStringLiteral("1-я сторона - вершина начала (%1;%2), вершина конца (%3;%4); ")
               .arg(g(a1.x()), g(a1.y()), g(a2.x()), g(a2.y())) +
           QStringLiteral("\n") +
           QStringLiteral("2-я сторона - вершина начала (%1;%2), вершина конца (%3;%4).")
               .arg(g(b1.x()), g(b1.y()), g(b2.x()), g(b2.y()));
}

}  // namespace

// The tests build on one another: filled cells, count, right angles, distinct corners, and last
// the comparison of sides.
std::optional<TableFault> TestVertexTable(const TableRows& v)
{
    if (auto f = filledAndNumeric(v))
        return f;
    const int n = int(v.size());
    // This comes before the counts so that the user is told about the repeated start. Six corners
    // plus the repeat would otherwise be reported as an odd count of 7.
    if (n > 1 && v[n - 1][0] == v[0][0] && v[n - 1][1] == v[0][1])
        return TableFault{QStringLiteral("Ошибка. Повторный ввод координат вершины начала сложного многоугольного "
                                         "контура в последней строке таблицы. Удалите эту строку из таблицы."),
                          n - 1, 0};
    if (n < 6)
        return TableFault{QStringLiteral("Ошибка. Количество вершин сложного многоугольного контура равно %1 "
                                         "(количество вершин должно быть не менее 6).")
                              .arg(n)};
    if (n % 2 != 0)
        return TableFault{QStringLiteral("Ошибка. Количество вершин сложного многоугольного контура равно %1 "
                                         "(количество верщин должно быть четным - 6, 8, 10 и т.д.).")
                              .arg(n)};
    const QString angleFault = QStringLiteral("Ошибочное расположение вершин контура. Угол между смежными сторонами "
                                              "контура должен быть 90 или 270 градусов.");
    // Rows are 0-based here: row i of the rule is v[i - 1].
    if (v[0][0] != v[1][0] && v[0][1] != v[1][1])
        return TableFault{angleFault, 1, 0};
    // If the first side is horizontal, Y (column 1) has to match along sides 1, 3, 5 and X along
    // sides 2, 4, 6; for a vertical first side the columns swap.
    const int first = v[0][1] == v[1][1] ? 1 : 0;  // column equal along odd sides
    const int other = 1 - first;
    // With n = 6 this checks row pairs 0-1, 2-3 and 4-5, and the next loop checks 1-2 and 3-4.
    for (int i = 1; i <= n - 1; i += 2)
        if (v[i - 1][first] != v[i][first])
            return TableFault{angleFault, i, first};
    for (int i = 2; i <= n - 2; i += 2)
        if (v[i - 1][other] != v[i][other])
            return TableFault{angleFault, i, other};
    // The closing side from the last corner to the first has an even number, so it follows the
    // even sides' column.
    if (v[0][other] != v[n - 1][other])
        return TableFault{angleFault, n - 1, other};

    const auto c = cornersOf(v);
    // The later of the two equal corners is the one reported.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (c[i] == c[j])
                return TableFault{QStringLiteral("Ошибка. Имеются накладывающиеся друг на друга вершины контура. "
                                                 "Координаты накладывающихся вершин - (%1;%2).")
                                      .arg(g(c[i].x()), g(c[i].y())),
                                  j, 0};
    for (int a = 0; a < n; ++a) {
        // The remainder wraps the last corner to the first, so the closing side is tested too.
        const QPointF a1 = c[a], a2 = c[(a + 1) % n];
        for (int b = 0; b < n; ++b) {
            if (b == a)
                continue;
            const QPointF b1 = c[b], b2 = c[(b + 1) % n];
            const bool aX = a1.y() == a2.y(), aY = a1.x() == a2.x();
            const bool bX = b1.y() == b2.y(), bY = b1.x() == b2.x();
            // Sides whose level matches an end of the other, as with neighbours sharing a corner,
            // are left out before SidesCross is asked.
            if (((aX && bY && a1.y() != b1.y() && a1.y() != b2.y()) ||
                 (aY && bX && a1.x() != b1.x() && a1.x() != b2.x())) &&
                SidesCross(a1, a2, b1, b2))
                return TableFault{sidesMessage(QStringLiteral("Ошибка. Имеются пересечения сторон контура. "),
                                               QStringLiteral("Координаты вершин пересекающихся сторон: "), a1, a2,
                                               b1, b2)};
            // Only sides on the same line can overlap. The fault concerns two sides, so it carries
            // their corners in the message and names no cell.
            if (((aY && bY && a1.x() == b1.x()) || (aX && bX && a1.y() == b1.y())) && SidesOverlap(a1, a2, b1, b2))
                return TableFault{sidesMessage(QStringLiteral("Ошибка. Имеются наложения сторон контура друг на друга. "),
                                               QStringLiteral("Координаты вершин накладывающихся сторон: "), a1, a2,
                                               b1, b2)};
        }
    }
    return std::nullopt;
}

}  // namespace zu
