/*
 * Calculates the resistance of a grid joined with vertical electrodes, and the limits and
 * corrections that keep its dimensions within the method. The typed sizes become a geometry, which
 * is rounded to its shown texts and read back; the resistance functions take plain numbers such as
 * these and return a result with its intermediate values. The electrode limits solve the same
 * formulas for the number of electrodes, so a change to a coefficient or a rounding has to be made
 * in both places. The fitting functions change their reference arguments and return whether they
 * did. Nothing is remembered between calls. The ratio limits 4 and 8 stand both in sideLimit and,
 * as literals, in conditionMessage.
 */
#include "GridRodCalc.h"

#include "CoefLookup.h"
#include "NumText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gridrod {

namespace {

// The text of "0.##" read back: two decimals, halves away from zero.
double gridRodRound2(double x) { return num::parseOr(num::format(QStringLiteral("0.##"), x), x); }

// The integer part, plus 1 when a fraction remains.
double gridRodCeil(double x) { return std::ceil(x); }

// The smaller root of u·x² + r·x + v = 0 squared and cut to a whole number; none without roots.
std::optional<int> gridRodRootCount(double u, double r, double v)
{
    // Without a usable x² term there is no quadratic to solve, and dividing by 2·u would fail.
    if (u == 0 || !std::isfinite(u)) return std::nullopt;
    const double d = r * r - 4 * u * v;
    // Written as a negated comparison so that a NaN from r or v is turned away along with a
    // negative discriminant.
    if (!(d >= 0)) return std::nullopt;
    const double x1 = (-r - std::sqrt(d)) / (2 * u), x2 = (-r + std::sqrt(d)) / (2 * u);
    const double x = std::min(x1, x2);
    const double n = std::trunc(x * x);
    // The bound comes before the cast, since converting a double beyond the range of int is
    // undefined. A count that large is treated as no limit.
    if (!std::isfinite(n) || n > 1e9) return std::nullopt;
    return int(n);
}

std::optional<int> gridRodSmaller(std::optional<int> n1, std::optional<int> n2)
{
    // A condition without a root sets no limit of its own, so the other one decides: 120 and none
    // give 120. Only two missing values give none.
    if (n1 && n2) return std::min(*n1, *n2);
    return n1 ? n1 : n2;
}

}  // namespace

Geometry geometry(double a, double b, int ng, int nv, double t)
{
    Geometry g;
    g.A = a * ng;
    g.B = b * nv;
    g.S = g.A * g.B;
    // For 2 × 3 cells of 5 × 5 this is 5·2·4 + 5·3·3 = 85, with A = 10, B = 15 and S = 150. Both
    // sides must be above 0, as e and Kтs divide by them.
    g.Lg = a * ng * (nv + 1) + b * nv * (ng + 1);
    g.e = g.A >= g.B ? g.A / g.B : g.B / g.A;
    g.Kts = t / std::sqrt(g.S);
    return g;
}

ShownGeometry shownGeometry(double a, double b, int ng, int nv, double t)
{
    const Geometry raw = geometry(a, b, ng, nv, t);
    ShownGeometry s;
    s.A = num::format(QStringLiteral("0.##"), raw.A);
    s.B = num::format(QStringLiteral("0.##"), raw.B);
    s.S = num::format(QStringLiteral("0.##"), raw.S);
    s.Lg = num::format(QStringLiteral("0.##"), raw.Lg);
    s.e = num::format(QStringLiteral("0.###"), raw.e);
    s.Kts = num::format(QStringLiteral("0.####"), raw.Kts);
    // The order must follow the members of Geometry. With S = 150 and T = 0.5 the raw Kтs 0.040825
    // is shown as 0.0408, and 0.0408 is what goes on. The raw value stands in if a text can't be
    // read back.
    s.g = {num::parseOr(s.A, raw.A), num::parseOr(s.B, raw.B), num::parseOr(s.S, raw.S),
           num::parseOr(s.Lg, raw.Lg), num::parseOr(s.e, raw.e), num::parseOr(s.Kts, raw.Kts)};
    return s;
}

int nodeCount(int placement, int ng, int nv)
{
    // For 2 × 3 cells the area has 3·4 = 12 nodes and the perimeter 2·2 + 2·3 = 10; the difference
    // is the 2 inner nodes.
    if (placement == AreaNodes) return (ng + 1) * (nv + 1);
    if (placement == PerimeterNodes) return 2 * ng + 2 * nv;
    return -1;
}

double sideLimit(double t) { return t > 0 ? 4 : 8; }

QString conditionMessage(double a, double b, int ng, int nv, double t, bool surfaceLimit8)
{
    const double bigA = a * ng, bigB = b * nv;
    const double e = bigA >= bigB ? bigA / bigB : bigB / bigA;
    if (surfaceLimit8 && t == 0 && (e > 8 || e < 1))
        return QStringLiteral("Ошибка. Отношение большего размера сетки к ее меньшему размеру должно быть в пределах от 1 до 8.");
    // The contour device comes here at any depth, the complex one only when buried, since the test
    // above has dealt with it at T = 0. The ratio is judged before the depth, so its message wins
    // when both are broken.
    if ((!surfaceLimit8 || t > 0) && (e > 4 || e < 1))
        return QStringLiteral("Ошибка. Отношение большего размера сетки к ее меньшему размеру должно быть в пределах от 1 до 4.");
    const double kts = t / std::sqrt(a * ng * b * nv);
    // Negating the whole range also catches NaN, which sides of 0 at T = 0 would give, and a
    // negative depth.
    if (!(kts >= 0 && kts <= MaxKts))
        return QStringLiteral("Ошибка. Отношение глубины заложения сетки к к корню квадратному из ее площади должно быть "
                              "в пределах от 0 до 0,167.");
    return {};
}

QString countRangeMessage()
{
    return QStringLiteral("Ошибка. Допустимые значения количества вертикальных электродов - 1 .. %1.").arg(MaxElectrodes);
}

QString countMessage(int placement, int ng, int nv)
{
    const int n = nodeCount(placement, ng, nv);
    // The typed placement gives -1 and so passes here. 30 × 31 cells have 992 nodes and pass; 31 ×
    // 31 have 1024 and give the message.
    return n > MaxElectrodes ? countRangeMessage() : QString();
}

QString zeroGrid(double s, double lg)
{
    // The negated test takes NaN and negative values as well as 0. The text is a phrase naming the
    // value, not a whole sentence, and S is named first if both fail.
    if (!(s > 0)) return QStringLiteral("значение площади сетки S");
    if (!(lg > 0)) return QStringLiteral("значение длины проводников горизонтальной сетки Lг");
    return {};
}

QString formulaProblem(double numerator, double denominator)
{
    if (!(numerator > 0)) return QStringLiteral("числитель формулы общего сопротивления получается не больше нуля");
    if (!(denominator > 0)) return QStringLiteral("знаменатель формулы общего сопротивления получается не больше нуля");
    return {};
}

// --- the complex device ---------------------------------------------------------------------

double depthDiameter(double t, double dg) { return t > 0 ? num::round(2 * std::sqrt(t * dg), 3) : dg; }

ComplexResult complexResistance(double ro0, double kp, double dg, double dv, double s, double lg, double t, double lv,
                                double ne, double e, double kts)
{
    ComplexResult r;
    // Set before the first exit, so a result that stops early still has its ρ; `ok` stays false on
    // these exits.
    r.rho = num::round(ro0 * kp, 5);
    r.zero = zeroGrid(s, lg);
    if (!r.zero.isEmpty()) return r;
    r.dg1 = depthDiameter(t, dg);
    const coef::Result k1 = coef::InterpolateK(coef::k1(), kts, e);
    if (!k1.value) {
        r.message = k1.problem;
        r.noCell = true;
        return r;
    }
    const coef::Result k2 = coef::InterpolateK(coef::k2(), kts, e);
    if (!k2.value) {
        r.message = k2.problem;
        r.noCell = true;
        return r;
    }
    r.k1 = *k1.value;
    r.k2 = *k2.value;
    const double rootS = std::sqrt(s);
    // The coefficients are rounded here and go on rounded, so R follows from the two-decimal
    // values kept in the result.
    r.c11 = num::round(std::log(4 * lg / r.dg1) + r.k1 * lg / rootS - r.k2, 2);
    // One electrode gives 0, which removes the term for the electrodes' effect on each other; 16
    // electrodes give 3, squared 9.
    const double rootN = std::sqrt(ne) - 1;
    r.c22 = num::round(0.5 * (std::log(8 * lv / dv) - 1 + 2 * r.k1 * lv / rootS * rootN * rootN), 2);
    r.c12 = num::round(std::log(2 * lg / lv) + r.k1 * lg / rootS - r.k2 + 1, 2);
    // The length of the grid's conductors against that of all electrodes together: 85 against 12·3
    // gives about 2.36.
    const double m = lg / (ne * lv);
    const double numerator = m * r.c11 * r.c22 - r.c12 * r.c12;
    const double denominator = r.c11 + m * r.c22 - 2 * r.c12;
    r.message = formulaProblem(numerator, denominator);
    if (!r.message.isEmpty()) return r;
    r.r = num::round(r.rho / (std::numbers::pi * lg) * numerator / denominator, 2);
    // A positive value below 0.005 rounds to 0 and leaves `ok` false with an empty message, so
    // callers must test `ok` and not the message alone.
    r.ok = std::isfinite(r.r) && r.r > 0;
    return r;
}

std::optional<int> complexMaxElectrodes(double dg, double dv, double t, double lv, double lg, double s, double e,
                                        double kts)
{
    // Zero or NaN in any input gives no limit, so a grid at T = 0 gets none here, although
    // complexResistance accepts that depth.
    for (double v : {dg, dv, t, lv, lg, s, e, kts})
        if (!(v > 0)) return std::nullopt;
    const double dg1 = depthDiameter(t, dg);
    const coef::Result k1 = coef::InterpolateK(coef::k1(), kts, e);
    const coef::Result k2 = coef::InterpolateK(coef::k2(), kts, e);
    if (!k1.value || !k2.value) return std::nullopt;
    const double rootS = std::sqrt(s);
    // The same expressions and roundings as in complexResistance; if they differed, the limit
    // would no longer belong to the R that is calculated.
    const double c11 = num::round(std::log(4 * lg / dg1) + *k1.value * lg / rootS - *k2.value, 2);
    const double c12 = num::round(std::log(2 * lg / lv) + *k1.value * lg / rootS - *k2.value + 1, 2);
    // The unknown is x = √Nэ. With C22 written out unrounded and C11 above 0, multiplying by Nэ
    // turns "numerator above 0" into a1·x² + b·x + c < 0, and "denominator above 0" into the same
    // with a2. Both share b and c, as these come from C22 alone.
    const double k = 2 * *k1.value * lv / rootS;
    const double b = 4 * *k1.value * lv / rootS;
    const double c = 1 - std::log(8 * lv / dv) - k;
    const double a1 = 2 * lv * c12 * c12 / (lg * c11) - k;
    const double a2 = 2 * lv * (2 * c12 - c11) / lg - k;
    return gridRodSmaller(gridRodRootCount(a1, b, c), gridRodRootCount(a2, b, c));
}

// --- the contour device ---------------------------------------------------------------------

ContourResult contourResistance(double ro0, double kp, double dg, double dv, double s, double lg, double t, double lv,
                                double ne)
{
    constexpr double pi = std::numbers::pi;
    ContourResult r;
    r.rho = num::round(ro0 * kp, 5);
    r.zero = zeroGrid(s, lg);
    if (!r.zero.isEmpty()) return r;
    const double rootS = std::sqrt(s);
    // T stands under the root that divides in the logarithm, so this formula needs a depth above
    // 0; there is no switch to Dг as in depthDiameter.
    r.r11 = num::round(r.rho / (pi * lg) * (std::log(2 * lg / std::sqrt(2 * dg * t)) + 1.37 * lg / rootS - 5.6), 2);
    const double rootN = std::sqrt(ne) - 1;
    r.r22 = num::round(
        r.rho / (2 * pi * ne * lv) * (std::log(8 * lv / dv) - 1 + 2.75 * lv / rootS * rootN * rootN), 2);
    r.r12 = num::round(r.rho / (pi * lg) * (std::log(2 * lg / lv) + 1.37 * lg / rootS - 4.6), 2);
    // Two resistances in parallel with a mutual part. For R11 = 4, R22 = 6 and R12 = 2 the result
    // is 20 / 6 = 3.33. The three are already in ohms, so no factor with ρ follows as it does for
    // the complex device.
    const double numerator = r.r11 * r.r22 - r.r12 * r.r12;
    const double denominator = r.r11 + r.r22 - 2 * r.r12;
    r.message = formulaProblem(numerator, denominator);
    if (!r.message.isEmpty()) return r;
    r.r = num::round(numerator / denominator, 2);
    r.ok = std::isfinite(r.r) && r.r > 0;
    return r;
}

std::optional<int> contourMaxElectrodes(double rho, double dg, double dv, double t, double lv, double lg, double s)
{
    for (double v : {rho, dg, dv, t, lv, lg, s})
        if (!(v > 0)) return std::nullopt;
    constexpr double pi = std::numbers::pi;
    const double rootS = std::sqrt(s);
    const double r11 = num::round(rho / (pi * lg) * (std::log(2 * lg / std::sqrt(2 * dg * t)) + 1.37 * lg / rootS - 5.6), 2);
    const double r12 = num::round(rho / (pi * lg) * (std::log(2 * lg / lv) + 1.37 * lg / rootS - 4.6), 2);
    // Again x = √Nэ, now with the conditions as u·x² + r·x + v > 0 for the numerator and g in
    // place of u for the denominator. The signs are opposite to those in complexMaxElectrodes,
    // which leaves the roots unchanged. r is -2·k, so 5.5 must stay twice 2.75.
    const double k = 2.75 * lv / rootS;
    const double r = -5.5 * lv / rootS;
    const double v = std::log(8 * lv / dv) + k - 1;
    const double u = k - r12 * r12 * 2 * pi * lv / (rho * r11);
    const double g = k + 2 * pi * lv * r11 / rho - 4 * pi * lv * r12 / rho;
    return gridRodSmaller(gridRodRootCount(u, r, v), gridRodRootCount(g, r, v));
}

double electrodeSpacing(int placement, double a, double b, int ng, int nv, double lg, int ne)
{
    // Lг divided by the number of cell sides is their mean length: 85 / (2·4 + 3·3) = 5 for 2 × 3
    // cells of 5 × 5. The other placements spread the perimeter over Ne, which must not be 0:
    // 2·(10 + 15) / 10 = 5.
    if (placement == AreaNodes) return lg / (ng * (nv + 1) + nv * (ng + 1));
    return 2 * (a * ng + b * nv) / ne;
}

// --- range hints ------------------------------------------------------------------------------

Range sideRange(double other, double t)
{
    const double h = sideLimit(t);
    // The smallest area that keeps Kтs within its limit. For T = 0.5 it is about 8.96, so with the
    // other side at 10 the minimum is the larger of 0.896 and 10 / 4 = 2.5, and the maximum is 40.
    const double area = (t / MaxKts) * (t / MaxKts);
    return {std::max(area / other, other / h), other * h};
}

Range countRange(const Range& side, double cell)
{
    // Rounded inwards so that both end counts keep the side in range: 2.5..40 with a cell of 3
    // gives 1..13. If no whole count fits, min comes out above max.
    return {gridRodCeil(side.min / cell), std::trunc(side.max / cell)};
}

// --- linked parameters ------------------------------------------------------------------------

namespace {

bool gridRodRatioBroken(double bigA, double bigB, double h)
{
    // A ratio exactly at the limit is not broken, so the fitting functions leave it alone.
    return bigA >= bigB ? bigA / bigB > h : bigB / bigA > h;
}

}  // namespace

bool fitCellWidthToRatio(double& b, double t, int nv, int ng, double a)
{
    const double h = sideLimit(t), bigA = a * ng, bigB = b * nv;
    if (!gridRodRatioBroken(bigA, bigB, h)) return false;
    if (bigA >= bigB) {
        // B is too short and has to grow, so a rounding that fell below the bound is raised by one
        // step. For A = 25, Nв = 3 and h = 4, x = 2.0833 rounds to 2.08 and becomes 2.09.
        const double x = bigA / h / nv;
        b = gridRodRound2(x);
        if (x > b) b += 0.01;
    } else {
        // Here B is too long and has to shrink, so the correction goes down: x = 6.6667 rounds to
        // 6.67 and becomes 6.66.
        const double x = bigA * h / nv;
        b = gridRodRound2(x);
        if (x < b) b -= 0.01;
    }
    return true;
}

bool fitCellLengthToRatio(double& a, double t, int nv, int ng, double b)
{
    const double h = sideLimit(t), bigA = a * ng, bigB = b * nv;
    if (!gridRodRatioBroken(bigA, bigB, h)) return false;
    if (bigA >= bigB) {
        // The mirror of fitCellWidthToRatio: a belongs to the side that is too long in this
        // branch, so it is cut, and rounded down if need be.
        const double x = bigB * h / ng;
        a = gridRodRound2(x);
        if (x < a) a -= 0.01;
    } else {
        const double x = bigB / h / ng;
        a = gridRodRound2(x);
        if (x > a) a += 0.01;
    }
    return true;
}

bool fitVertCellsToRatio(int ng, int& nv, double t, double b, double a)
{
    const double h = sideLimit(t), bigA = a * ng, bigB = b * nv;
    if (!gridRodRatioBroken(bigA, bigB, h)) return false;
    // A count that has to grow is rounded up and one that has to shrink is cut, so the new side
    // lands within the limit. For A = 25, b = 2 and h = 4, 3.125 becomes 4 cells and the ratio 25
    // / 8.
    nv = int(bigA >= bigB ? gridRodCeil(bigA / (h * b)) : std::trunc(bigA * h / b));
    return true;
}

bool fitHorzCellsToRatio(int nv, int& ng, double t, double b, double a)
{
    const double h = sideLimit(t), bigA = a * ng, bigB = b * nv;
    if (!gridRodRatioBroken(bigA, bigB, h)) return false;
    ng = int(bigA >= bigB ? std::trunc(bigB * h / a) : gridRodCeil(bigB / (h * a)));
    return true;
}

bool fitDepthToArea(double& t, int nv, int ng, double b, double a)
{
    const double rootS = std::sqrt(a * ng * b * nv);
    if (!(t / rootS > MaxKts)) return false;
    t = gridRodRound2(rootS * MaxKts);
    // Rounding may lift the depth back over the limit. For S = 150 the bound is 2.0453, which
    // rounds to 2.05 and gives a ratio of 0.1674, so T ends at 2.04.
    if (t / rootS > MaxKts) t -= 0.01;
    return true;
}

bool fitGridToDepth(double& a, double& b, int& nv, int& ng, double t)
{
    const double h = sideLimit(t);
    bool changed = false;
    const double bigA = a * ng, bigB = b * nv;
    if (bigA >= bigB && bigA / bigB > h) {
        // r tells how many times the long side exceeds its limit. The cut is shared, √r for the
        // count and √r for the cell: 10 cells of 5 against B = 5 give r = 2.5, hence 6 cells of
        // 3.16. If fewer than 2 cells would remain, the count stays and the cell takes all of r.
        const double r = bigA / (bigB * h);
        if (const double n = std::trunc(ng / std::sqrt(r)); n > 1) {
            ng = int(n);
            a = gridRodRound2(a / std::sqrt(r));
        } else {
            a = gridRodRound2(a / r);
        }
        // Uses the new ng, so it must follow the branch above; it takes back a rounding that went
        // up past the limit.
        if (a > bigB * h / ng) a = gridRodRound2(a - 0.01);
        changed = true;
    } else if (bigB > bigA && bigB / bigA > h) {
        const double r = bigB / (bigA * h);
        if (const double n = std::trunc(nv / std::sqrt(r)); n > 1) {
            nv = int(n);
            b = gridRodRound2(b / std::sqrt(r));
        } else {
            b = gridRodRound2(b / r);
        }
        if (b > bigA * h / nv) b = gridRodRound2(b - 0.01);
        changed = true;
    }
    // Tested after the ratio, with the values just changed, because shortening a side also reduces
    // the area and can push Kтs over its limit.
    if (t / std::sqrt(ng * a * b * nv) > MaxKts) {
        // Grown together in centimetres; the bound keeps an absurd depth from freezing the form.
        for (int i = 0; i < 1000000 && t / std::sqrt(ng * a * b * nv) > MaxKts; ++i) {
            // Rounded at each step so that a long run of additions stays on whole hundredths and
            // doesn't gather binary error.
            a = gridRodRound2(a + 0.01);
            b = gridRodRound2(b + 0.01);
        }
        // Equal steps on the cells lengthen A by 0.01·Nг and B by 0.01·Nв, so with unequal counts
        // the ratio can move past h; the longer side's cell then goes back one step.
        const double na = a * ng, nb = b * nv;
        if (na >= nb && na > nb * h) a = gridRodRound2(a - 0.01);
        if (na < nb && nb > na * h) b = gridRodRound2(b - 0.01);
        changed = true;
    }
    return changed;
}

}  // namespace gridrod
