#pragma once
// What the fields of each reference table can be, in one list (as CoefValueRules.h says it of
// the coefficient tables): the bounds of a number, the sizes that stand once within their
// table's kind and the ranges that do not overlap. The record checks refuse a row outside it,
// in the cell it names.
#include <QString>
#include <optional>
#include <vector>

class DbTable;
class TDataModule1;
class TDataModule2;

namespace refrules {

struct FieldBounds {
    const char* file;   // the table's file name
    const char* field;
    double low;
    bool lowIncluded;
    std::optional<double> high;  // included; none: no upper bound
    const char* label = nullptr;    // the title the message gives, where the forms head it otherwise
    const char* meaning = nullptr;  // said after the title, in brackets
};
// Fields whose values together name a size of the table's kind: a second row with them is refused.
struct SizeFields {
    const char* file;
    std::vector<const char*> fields;
};
// A range [from; to] that no other row's range may overlap (touching is allowed).
struct RangeFields {
    const char* file;
    const char* from;
    const char* to;
};

const std::vector<FieldBounds>& bounds();
const std::vector<SizeFields>& sizes();
const std::vector<RangeFields>& ranges();
// "больше 0", "не меньше 0 и не больше 366"
QString boundsText(const FieldBounds& b);

// The listed bounds of the row's fields (the first outside refused naming its cell); the tables'
// own checks call it where a bound comes before what they derive from the field.
bool withinBounds(DbTable& t);
// The row as the list allows; else refused naming the cell (the user put in it), false.
bool rowAccepted(DbTable& t);
// The check after each listed table's own.
void bind(TDataModule1* m);
void bind(TDataModule2* m);

}  // namespace refrules
