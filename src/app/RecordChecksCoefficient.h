#pragma once
// Record checks of the coefficient tables: every argument inside the range that the table
// is tabulated over, with the roundings of each test, and the value one its quantity can take
// (CoefValueRules).
#include <QString>

class DbTable;
class TDataModule1;

namespace recordchecks {

// lo <= v <= hi; with `digits` >= 0 the value and both bounds are first rounded to that many
// decimals (so 0.0250000001 passes a bound of 0.025).
bool inRange(double v, double lo, double hi, int digits = -1);

// The first refusal of the argument-range tests of a coefficient table row (by the table's
// file name, e.g. "vz2land.DB"); empty when the row is accepted or the table has no tests.
QString rangeError(const DbTable& row);

// The two-layer model tables word their refusals for the form that edits them (its class
// name); empty when accepted.
QString vertLand2_1Error(double p1p2, double hTLv, const QString& editingForm);
QString gorLand2_1Error(double p1p2, double hTLv, const QString& editingForm);

// The range handler of the coefficient tables (k1.db and k2.DB share it as tblK1BeforePost).
bool CoefficientRangeBeforePost(DbTable& t);
bool tblVertLand2_1BeforePost(DbTable& t);
bool tblGorLand2_1BeforePost(DbTable& t);
// The values of the row (its coefficient) as its quantity can be; else the row refused naming
// the cell, the user put in it (false).
bool coefficientValuesAccepted(DbTable& t);

void bindCoefficientChecks(TDataModule1* m);

}  // namespace recordchecks
