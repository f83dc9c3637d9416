#pragma once
// The range hints of the calculation forms: the maroon labels that show the range of a field
// for the current values of the others. A hint names its field as its buddy where it does not
// stand on the field's row. What a hint shows is a range the form's checks hold, unless it is
// marked advisory: a typical range or a design condition the user switches on, which the
// method does not check.
#include <functional>
#include <optional>

class QLabel;

void MarkAdvisoryRange(QLabel* hint);
bool IsAdvisoryRange(const QLabel* hint);

namespace rangehint {

// The bound a hint writes where the check reads a value rounded (a ratio to 4 decimals, an area
// to 0,01): the greatest (least) value of `decimals` decimals that `takes`, sought from `estimate`,
// the bound of the condition unrounded, outward while `takes` holds and inward until it does.
// Where the estimate is refused, a value `taken` (the field's own, while the checks take it) is
// the place to start from: the range then holds it. `takes` holds below (above) the bound and
// fails beyond it. A search that cannot settle (no value taken near the estimate, none refused
// beyond) leaves the estimate rounded the safe way.
double greatestTaken(double estimate, int decimals, const std::function<bool(double)>& takes,
                     std::optional<double> taken = std::nullopt);
double leastTaken(double estimate, int decimals, const std::function<bool(double)>& takes,
                  std::optional<double> taken = std::nullopt);

// Both bounds of a range from their estimates: where one estimate is refused, the other bound,
// where it is taken, is the place to start from.
struct Span {
    double lo = 0, hi = 0;
};
Span takenSpan(double lo, double hi, int decimals, const std::function<bool(double)>& takes,
               std::optional<double> taken = std::nullopt);

}  // namespace rangehint
