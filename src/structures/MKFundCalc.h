#pragma once
// Arithmetic of the foundation field of a building with metal columns (TMKFundFm): the anchor
// bolts of the columns in their concrete sleeves as the electrodes, their mutual influence
// from the distances between the bolts of one foundation, and the field of N foundations over
// the building's area S.
#include <QString>
#include <QVector>

namespace mkfund {

// One data row of the distance grid: Xi, Yi, Zi and Ki as the cells show them.
struct DistanceRow {
    QString x, y, z, k;
    bool operator==(const DistanceRow&) const = default;
};
using DistanceRows = QVector<DistanceRow>;

// The first fault of the grid: its row (0-based), its column (1 Xi, 2 Yi, 3 Zi) and message.
struct GridProblem {
    int row = -1, column = 0;
    QString message;
    bool ok() const { return row < 0; }
};
// Checks the grid and brings each row to Zi alone or to Xi and Yi with Zi empty.
GridProblem CheckDistanceGrid(DistanceRows& rows);
// Zi of the rows with Xi and Yi, Ki of every row, and Kп (the product of the Ki texts) as
// "0.##" texts; rows already checked.
QString ComputeKp(DistanceRows& rows, double l);

struct FieldInput {
    int nb = 0, n = 0;
    double pekv = 0, l = 0, pb = 0, db = 0, dbb = 0, p1 = 0, s = 0, kp = 1;
};
struct Field {
    double rb = 0, dk = 0, srb = 0, dekv = 0, c = 0, r = 0;
};
// Each step reads the rounded results of the steps before it: rб and Rб to 2 decimals, Dк to 4,
// Dэ to 2, C to 3.
Field ComputeField(const FieldInput& in);
// rб and Dк alone (the check before the calculation).
double ComputeDk(const FieldInput& in);
// The messages of a field whose formulas have no value: Dк or Dэ rounded to 0.
QString DkZeroText();
QString DekvZeroText();

}  // namespace mkfund
