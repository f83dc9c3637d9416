#include "RangeHint.h"

#include "NumText.h"

#include <QLabel>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr const char* kAdvisoryRange = "advisoryRange";

// The last value taken on the grid in the direction `sign` (+1 up, −1 down), in steps k from the
// estimate rounded inward of it (k > 0 beyond it): from a value taken the steps double until one is
// refused, then halve between the last taken and the first refused.
double rangeHintSearch(double estimate, int decimals, int sign, const std::function<bool(double)>& takes,
                       std::optional<double> taken)
{
    const double start = sign > 0 ? num::roundDown(estimate, decimals) : num::roundUp(estimate, decimals);
    if (!std::isfinite(start)) return start;
    const double unit = std::pow(10.0, -decimals);
    const auto at = [&](std::int64_t k) { return num::round(start + double(sign * k) * unit, decimals); };
    constexpr std::int64_t far = std::int64_t(1) << 40;
    // `in` is taken and `out` refused.
    std::int64_t in = 0, out = 0;
    bool found = takes(start);
    if (!found && taken && std::isfinite(*taken)) {
        // The value known taken, or the grid's next one to it, where the estimate is not.
        const double steps = sign * (*taken - start) / unit;
        if (std::fabs(steps) < double(far))
            for (const double k : {std::floor(steps), std::ceil(steps)})
                if (takes(at(std::int64_t(k)))) {
                    in = std::int64_t(k);
                    found = true;
                    break;
                }
    }
    if (found && in < 0) {
        out = 0;  // the estimate lies beyond
    } else if (found) {
        std::int64_t step = 1;
        while (step < far && takes(at(in + step))) in += step, step *= 2;
        if (step >= far) return start;
        out = in + step;
    } else {
        std::int64_t k = -1;
        while (-k < far && !takes(at(k))) out = k, k *= 2;
        if (-k >= far) return start;
        in = k;
    }
    while (std::llabs(out - in) > 1) {
        const std::int64_t mid = in + (out - in) / 2;
        (takes(at(mid)) ? in : out) = mid;
    }
    return at(in);
}

}  // namespace

void MarkAdvisoryRange(QLabel* hint) { hint->setProperty(kAdvisoryRange, true); }

bool IsAdvisoryRange(const QLabel* hint) { return hint->property(kAdvisoryRange).toBool(); }

namespace rangehint {

double greatestTaken(double estimate, int decimals, const std::function<bool(double)>& takes, std::optional<double> taken)
{
    return rangeHintSearch(estimate, decimals, +1, takes, taken);
}

double leastTaken(double estimate, int decimals, const std::function<bool(double)>& takes, std::optional<double> taken)
{
    return rangeHintSearch(estimate, decimals, -1, takes, taken);
}

Span takenSpan(double lo, double hi, int decimals, const std::function<bool(double)>& takes, std::optional<double> taken)
{
    Span r{leastTaken(lo, decimals, takes, taken), 0};
    const bool loTaken = takes(r.lo);
    r.hi = greatestTaken(hi, decimals, takes, loTaken ? std::optional<double>(r.lo) : taken);
    if (!loTaken && takes(r.hi)) r.lo = leastTaken(lo, decimals, takes, r.hi);
    return r;
}

}  // namespace rangehint
