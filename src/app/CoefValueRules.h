#pragma once
// What the value of each coefficient table can be: a utilisation coefficient lies in (0; 1], a
// ratio or a factor is above 0. The record checks refuse a row whose value is outside it, and a
// lookup takes no such row.
#include <QString>
#include <optional>
#include <vector>

namespace coefrules {

struct ValueRule {
    const char* table;    // the SQL table
    const char* field;    // its value field
    const char* meaning;  // the quantity, as a message explains it
    std::optional<double> atMost;  // none: any value above 0
};

// The rule of `table` (its SQL name, letter case ignored) for `field`, or of its first value field
// when `field` is empty; none for a table without one.
const ValueRule* ruleOf(const QString& table, const QString& field = {});
// Every rule, for the checks and the walks.
const std::vector<ValueRule>& rules();
bool accepts(const ValueRule& rule, double value);
// "больше 0 и не больше 1"
QString boundsText(const ValueRule& rule);
// "коэффициент использования должен быть больше 0 и не больше 1"
QString ruleText(const ValueRule& rule);

}  // namespace coefrules
