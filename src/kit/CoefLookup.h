#pragma once
// Lookup of a coefficient table whose rows are the nodes of a grid over two to four keys:
// for each key the nodes that bracket the input (the greatest not above and the smallest not
// below), the rows of those nodes in the order of the keys, then linear interpolation from the
// last bracketed key outward. An input outside the table is held at its edge. The rows come
// from the table's in-memory copy (CoefTable.h), re-read after any write to the store.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace coef {

struct Table {
    QString table;        // SQL table name
    QString caption;      // the table as the messages name it ("vz2land.DB")
    QStringList keys;     // key fields in the order of the query
    QString value;        // value field
    std::vector<int> counts;  // row counts the member handles
    int decimals = 3;
    bool roundEveryStep = true;  // false: only the final value is rounded
    // Two rows that differ in no key: the value of the second row (false) or no cell (true).
    bool samePairIsNoCell = false;
    double noCell = -1;   // the member's error result
};

// The members of the family.
const Table& vz2land();     // A over L, H1, P1_P2, D
const Table& vert2land1();  // Pe_P2 over P1_P2, H_T_Lv
const Table& psr();         // Psr over H_L, D_L

struct Result {
    std::optional<double> value;  // none when the rows do not form a grid cell
    int rows = 0;
    QString problem;  // the message for a missing cell
};

// `args` follow t.keys.
Result lookup(const Table& t, const std::vector<double>& args);
// The member's plain result: the value, or t.noCell.
double lookupValue(const Table& t, const std::vector<double>& args);

// The members with their callers' arguments.
Result InterpolateCoefA(double d, double l, double h1, double p1p2);
Result InterpolatePeP2(double p1p2, double htl);
// H_L := T/L (3 decimals), D_L := D/L (4 decimals, at least 0.001).
Result InterpolatePsr(double t, double l, double d);

}  // namespace coef
