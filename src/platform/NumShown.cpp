#include "NumShown.h"

#include "RoundingProbe.h"

#include "NumText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace num {

namespace {

double numShown(double value, int decimals)
{
    if (!std::isfinite(value)) return 0;
    static constexpr double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (decimals >= 0 && decimals <= 9) {
        // Below 10⁹ units of the last decimal the 15-digit text and the product stay within
        // 10⁻⁶ of the exact value: only a fraction that close to one half needs the text.
        const double p = powers[decimals];
        const double y = std::fabs(value) * p;
        if (y < 1e9) {
            const double whole = std::floor(y), fraction = y - whole;
            if (std::fabs(fraction - 0.5) > 1e-5) {
                const double k = fraction > 0.5 ? whole + 1 : whole;
                if (k == 0) return 0;
                return std::signbit(value) ? -(k / p) : k / p;
            }
        }
    }
    const RoundingProbe::Quiet quiet;  // one step, counted by shown()
    return parseOr(format(QStringLiteral("0.") + QString(std::max(decimals, 0), u'#'), value), 0);
}

}  // namespace

double shown(double value, int decimals)
{
    // A probe's nudge: the value shown a unit of its last decimal larger.
    if (RoundingProbe::take(value, decimals)) return numShown(value, decimals) + std::pow(10.0, -decimals);
    return numShown(value, decimals);
}

double fifteenDigits(double value)
{
    if (!std::isfinite(value) || value == 0) return 0;
    // The nearest double to a decimal of at most 15 digits rounds to that decimal and reads back
    // as itself: so do the reductions' depths and thicknesses.
    const double micro = std::nearbyint(std::fabs(value) * 1e6);
    if (micro < 1e15 && micro / 1e6 == std::fabs(value)) return value;
    // A fitting step asks again for the value of the step before (one ratio for many counts).
    thread_local double lastValue = 0, lastShown = 0;
    if (value == lastValue) return lastShown;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    lastValue = value;
    lastShown = std::strtod(buf, nullptr);
    // The largest doubles have no 15-digit neighbour within the range: they stay.
    if (!std::isfinite(lastShown)) lastShown = value;
    return lastShown;
}

}  // namespace num
