#pragma once
// The two tables of a polygonal contour (corners; start point with side directions and
// lengths), the conversions between them and their tests.
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zu {

// Data rows of a two-column table (the header row is not part of it).
using TableRows = std::vector<std::array<QString, 2>>;

// Direction (degrees from +X toward +Y) and length of the side from corner `row` to corner
// `row` + 1 (0-based rows).
double SideAngle(const TableRows& vertices, int row);
double SideLength(const TableRows& vertices, int row);

// Every cell filled and numeric.
bool TableFilled(const TableRows& rows);

struct SideTable {
    QString xb, yb;   // start point
    TableRows sides;  // one empty row when there are none
};
SideTable VerticesToSides(const TableRows& vertices);
// An empty start point gives one empty row; a start with no sides, the start alone.
TableRows SidesToVertices(const QString& xb, const QString& yb, const TableRows& sides);

// The first fault a test finds: its message and the cell it points at (0-based row, column).
struct TableFault {
    QString message;
    int row = -1, column = -1;
};
std::optional<TableFault> TestSideTable(const TableRows& sides);
std::optional<TableFault> TestVertexTable(const TableRows& vertices);

bool SidesCross(QPointF a1, QPointF a2, QPointF b1, QPointF b2);
bool SidesOverlap(QPointF a1, QPointF a2, QPointF b1, QPointF b2);

// The corners of a table whose cells are all numbers.
std::vector<QPointF> cornersOf(const TableRows& vertices);

}  // namespace zu
