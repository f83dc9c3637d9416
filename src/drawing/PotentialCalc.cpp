#include "PotentialCalc.h"

#include "FieldChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pot {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();

double r3(double v) { return roundTo(v, 3); }
double r5(double v) { return roundTo(v, 5); }

// ln[(P + √(r² + P²)) / (Q + √(r² + Q²))]: a segment of the z axis seen from a point at the
// horizontal distance r. Written with asinh so that it stays exact far below or above the
// segment, where the plain quotient loses every digit.
double lambda(double P, double Q, double r)
{
    if (r > 0) return std::asinh(P / r) - std::asinh(Q / r);
    if (P > 0 && Q > 0) return std::log(P / Q);
    if (P < 0 && Q < 0) return std::log(Q / P);
    return kInf;  // on the segment itself
}

// ln[((L − u) + √((L − u)² + v² + c²)) / (−u + √(u² + v² + c²))]: a conductor of length L
// along x seen from the offsets u (along), v (across) and c (vertical). A point on the axis of
// an image is taken at the conductor's radius `floor`, so an image never turns into a pole.
double mu(double c, double u, double v, double L, double floor)
{
    const double rho = std::max(std::sqrt(v * v + c * c), floor);
    if (rho > 0) return std::asinh((L - u) / rho) + std::asinh(u / rho);
    if (u < 0) return std::log((L - u) / -u);
    if (u > L) return std::log(u / (u - L));
    return kInf;
}

double reflection(const Inputs& in) { return (in.ro2 - in.ro) / (in.ro2 + in.ro); }

Inputs withCurrent(const Inputs& in, double current)
{
    Inputs copy = in;
    copy.I = current;
    copy.R = 0;  // Rз is the whole device's, not a share's
    return copy;
}

// The rod positions of the contour: (i, j) steps of s from the ring's corner.
template <typename F>
void forEachContourRod(const Inputs& in, F&& f)
{
    const double x1 = in.A / 2 - in.konturA / 2;
    const double y1 = in.B / 2 - in.konturB / 2;
    int ni = 0, nj = 0;
    switch (in.N) {
    case 4: ni = 2; nj = 2; break;
    case 6: ni = 3; nj = 2; break;
    case 8: ni = 3; nj = 3; break;
    case 12:
        if (in.konturA != in.konturB) { ni = 5; nj = 3; }
        else { ni = 4; nj = 4; }
        break;
    default: return;
    }
    for (int i = 0; i < ni; ++i)
        for (int j = 0; j < nj; ++j) {
            const bool inner = i > 0 && i < ni - 1 && j > 0 && j < nj - 1;
            if (inner) continue;  // the ring leaves its middle empty
            f(x1 + i * in.s, y1 + j * in.s);
        }
}

// Where a point lying in the contour is taken: the middle rod of the first row.
Point contourMovedPoint(const Inputs& in, double x, double y)
{
    const double a = in.A / 2, b = in.B / 2, s = in.s;
    switch (in.N) {
    case 4: return {r3(a - s / 2), r3(b - s / 2), in.T};
    case 6: return {r3(a), r3(b - s / 2), in.T};
    case 8: return {r3(a), r3(b - s), in.T};
    case 12:
        if (in.konturA != in.konturB) return {r3(a), r3(b - s), in.T};
        return {r3(a - s / 2), r3(b - 3 * s / 2), in.T};
    default: return {x, y, in.T};
    }
}

double firstStripY(const Inputs& in)
{
    if (in.N % 2 != 0) return r3(in.B / 2 - in.s * (in.N / 2));
    return r3(in.B / 2 - in.s / 2 - in.s * (in.N / 2 - 1));
}

double combFirstRodX(const Inputs& in)
{
    if (in.N % 2 != 0) return r3(in.A / 2 - in.s * (in.N / 2));
    return r3(in.A / 2 - in.s / 2 - in.s * (in.N / 2 - 1));
}

std::string greaterThanZero(const char* name) { return std::string("Значение ") + name + " должно быть больше 0."; }
std::string notAbove(const char* name, double maximum)
{
    return std::string("Значение ") + name + " должно быть не больше " + std::to_string(static_cast<long long>(maximum)) + '.';
}

// The inputs each formula reads, for the checks.
struct Uses {
    bool twoLayer = false, L = false, D = false, T = false, device = false, contour = false;
    const char* roName = "удельного сопротивления земли";
    const char* lName = "длины заземлителя";
    const char* dName = "диаметра заземлителя";
};

Uses usesOf(Formula f)
{
    Uses u;
    switch (f) {
    case Formula::VerticalAtSurface: case Formula::HorizontalOnSurface: u.L = u.D = true; break;
    case Formula::VerticalInGround: case Formula::HorizontalInGround: case Formula::Rays:
        u.L = u.D = u.T = true; break;
    case Formula::Hemisphere: case Formula::RoundPlate: u.D = true; break;
    case Formula::Sphere: u.D = u.T = true; break;
    case Formula::VerticalAtSurfaceTwoLayer: u.twoLayer = u.L = u.D = true; break;
    case Formula::VerticalTwoLayer: case Formula::HorizontalTwoLayer: u.twoLayer = u.L = u.D = u.T = true; break;
    case Formula::ParallelStrips: u.L = u.D = u.T = u.device = true; break;
    case Formula::ParallelStripsTwoLayer: u.twoLayer = u.L = u.D = u.T = u.device = true; break;
    case Formula::CombTwoLayer: u.twoLayer = u.L = u.D = u.T = u.device = true; break;
    case Formula::ContourTwoLayer: u.twoLayer = u.L = u.D = u.T = u.device = u.contour = true; break;
    case Formula::None: break;
    }
    if (u.twoLayer) u.roName = "удельного сопротивления верхнего слоя";
    if (f == Formula::CombTwoLayer || f == Formula::ContourTwoLayer) {
        u.lName = "длины электрода";
        u.dName = "диаметра электрода";
    }
    return u;
}

// A rod from depth T to T + L crossing the boundary of two-layer soil. The rod is at one
// potential, so each layer takes the current its part conducts: per metre in proportion to the
// layer's conductivity (the split behind ρэ of the forms). Each part spreads with the images of
// its own layer, for a point above or below the boundary. Returns the potential in volts.
double crossingRodPotential(const Inputs& in, double T, double r, double z)
{
    const double H = in.H, k = reflection(in), ro1 = in.ro, ro2 = in.ro2;
    const double l1 = H - T, l2 = T + in.L - H;
    // ρ·q of either part, q its current per metre: I / (l1/ρ1 + l2/ρ2), kept finite for any ratio.
    const double roq = in.I * ro1 / (l1 + l2 * (ro1 / ro2));
    const auto lam = [r](double P, double Q) { return lambda(P, Q, r); };
    const double a1 = T, b1 = H, a2 = H, b2 = T + in.L;  // the upper and the lower part
    double upper = 0, lower = 0;
    if (z <= H) {
        upper = lam(z - a1, z - b1) + lam(z + b1, z + a1);
        for (int n = 1; n <= 2; ++n) {
            const double m = 2 * n * H;
            upper += std::pow(k, n) * (lam(z - a1 - m, z - b1 - m) + lam(z + b1 - m, z + a1 - m) +
                                       lam(z - a1 + m, z - b1 + m) + lam(z + b1 + m, z + a1 + m));
        }
        for (int n = 0; n <= 2; ++n) {
            const double m = 2 * n * H;
            lower += std::pow(k, n) * (lam(z - a2 - m, z - b2 - m) + lam(z + b2 + m, z + a2 + m));
        }
        // the lower part seen from the upper layer: ρ1·(1 + k)·q2 = 2ρ1/(ρ1 + ρ2)·ρ2·q2
        return roq / (4 * kPi) * (upper + 2 / (1 + ro2 / ro1) * lower);
    }
    for (int n = 0; n <= 2; ++n) {
        const double m = 2 * n * H;
        upper += std::pow(k, n) * (lam(z - a1 + m, z - b1 + m) + lam(z + b1 + m, z + a1 + m));
    }
    lower = lam(z - a2, z - b2) - k * lam(z + b2 - 2 * H, z + a2 - 2 * H);
    double series = 0;
    for (int n = 0; n <= 2; ++n) {
        const double m = 2 * n * H;
        series += std::pow(k, n) * lam(z + b2 + m, z + a2 + m);
    }
    lower += (1 - k * k) * series;
    // the upper part seen from the lower layer: ρ1·(1 + k)·q1 = 2ρ2/(ρ1 + ρ2)·ρ1·q1
    return roq / (4 * kPi) * (2 / (1 + ro1 / ro2) * upper + lower);
}

}  // namespace

double roundTo(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    const double p = std::pow(10.0, decimals);
    return std::nearbyint(value * p) / p;
}

Formula formulaOf(std::string_view t)
{
    using namespace type;
    if (t == kVerticalAtSurface) return Formula::VerticalAtSurface;
    if (t == kVerticalInGround) return Formula::VerticalInGround;
    if (t == kHemisphere) return Formula::Hemisphere;
    if (t == kHorizontalInGround) return Formula::HorizontalInGround;
    if (t == kHorizontalOnSurface) return Formula::HorizontalOnSurface;
    if (t == kRoundPlate) return Formula::RoundPlate;
    if (t == kSphere) return Formula::Sphere;
    if (t == kVerticalAtSurfaceTwoLayer || t == kVerticalAtSurfaceMultiLayer) return Formula::VerticalAtSurfaceTwoLayer;
    if (t == kVerticalTwoLayer || t == kVerticalMultiLayer) return Formula::VerticalTwoLayer;
    if (t == kHorizontalTwoLayer) return Formula::HorizontalTwoLayer;
    if (t == kParallelStrips) return Formula::ParallelStrips;
    if (t == kParallelStripsTwoLayer) return Formula::ParallelStripsTwoLayer;
    if (t == kComb) return Formula::CombTwoLayer;
    if (t == kContour) return Formula::ContourTwoLayer;
    if (t == kRays) return Formula::Rays;
    return Formula::None;
}

bool contourHasLayout(int N) { return N == 4 || N == 6 || N == 8 || N == 12; }

std::string validate(Formula f, const Inputs& in, std::string_view typeText)
{
    if (f == Formula::None)
        return "Расчет потенциалов для заземлителя типа \"" + std::string(typeText) + "\" не предусмотрен.";
    if (!(in.I > 0)) return greaterThanZero("тока, стекающего в землю");
    if (!(in.A > 0)) return greaterThanZero("длины зоны");
    if (!(in.B > 0)) return greaterThanZero("ширины зоны");
    // The window's own inputs are held to the largest input of a form: a current of 1E308 A puts a
    // potential beyond any number on the window.
    if (in.I > MaxCurrent) return notAbove("тока, стекающего в землю", MaxCurrent);
    if (in.A > MaxInputValue) return notAbove("длины зоны", MaxInputValue);
    if (in.B > MaxInputValue) return notAbove("ширины зоны", MaxInputValue);
    const Uses u = usesOf(f);
    if (!(in.ro > 0)) return greaterThanZero(u.roName);
    if (u.twoLayer) {
        if (!(in.ro2 > 0)) return greaterThanZero("удельного сопротивления нижнего слоя");
        if (!(in.H > 0)) return greaterThanZero("толщины верхнего слоя земли");
    }
    if (u.L && !(in.L > 0)) return greaterThanZero(u.lName);
    if (u.D && !(in.D > 0)) return greaterThanZero(u.dName);
    if (u.T && !(in.T >= 0)) return "Значение глубины заложения заземлителя не может быть меньше 0.";
    if (u.device) {
        if (in.N < 1) return greaterThanZero("количества электродов");
        if (in.N > 1 && !(in.s > 0)) return greaterThanZero("расстояния между электродами");
    }
    if (u.contour) {
        if (!contourHasLayout(in.N))
            return "Расчет потенциалов для контура из " + std::to_string(in.N) +
                   " электродов не предусмотрен: размещение электродов задано для 4, 6, 8 и 12 электродов.";
        if (!(in.konturA > 0)) return greaterThanZero("длины контура");
        if (!(in.konturB > 0)) return greaterThanZero("ширины контура");
    }
    if (in.digits < 0 || in.digits > 3) return "Точность расчета потенциала должна быть от 0 до 3 знаков.";
    return {};
}

double PotentialVerticalAtSurface(const Inputs& in, double xc, double yc, double x, double y, double z)
{
    double r = std::hypot(x - xc, y - yc);
    if (z <= in.L && r <= in.D / 2) {  // in the rod: its own potential
        r = in.D / 2;
        z = 0;
    }
    return roundTo(in.ro * in.I / (4 * kPi * in.L) * lambda(z + in.L, z - in.L, r), in.digits);
}

double PotentialVerticalInGround(const Inputs& in, double xc, double yc, double x, double y, double z)
{
    const double T = in.T, L = in.L;
    const auto V = [&](double w, double q) {
        return roundTo(in.ro * in.I / (4 * kPi * L) * (lambda(w - T, w - T - L, q) + lambda(w + T + L, w + T, q)),
                       in.digits);
    };
    // The rod is at one potential: the larger of its values at the top and at the middle.
    const double own = std::max(V(T, in.D / 2), V(T + L / 2, in.D / 2));
    double r = std::hypot(x - xc, y - yc);
    if (T <= z && z <= T + L && r <= in.D / 2) return own;
    if (r == 0) r = in.D / 2;
    return std::min(V(z, r), own);
}

double PotentialHemisphere(const Inputs& in, double xc, double yc, double x, double y, double)
{
    const double R = (std::abs(x - xc) <= in.D / 2 && std::abs(y - yc) <= in.D / 2) ? in.D / 2 : std::hypot(x - xc, y - yc);
    return roundTo(in.ro * in.I / (2 * kPi * R), in.digits);
}

double PotentialHorizontalInGround(const Inputs& in, double xc, double yc, double x, double y, double& z)
{
    const double L = in.L, T = in.T;
    double u = r3(x - (xc - L / 2));
    double v = r3(y - yc);
    const double d = r3(in.D / 2);
    if ((u < 0 || u > L) && v == 0 && z == T) v = d;  // on the extended axis
    if (u >= 0 && u <= L && r3(std::hypot(v, z - T)) <= d) {  // in the conductor
        u = L / 2;
        v = d;
        z = T;
    }
    const double sum = mu(z - T, u, v, L, d) + mu(z + T, u, v, L, d);
    return roundTo(in.ro * in.I / (4 * kPi * L) * sum, in.digits);
}

double PotentialHorizontalOnSurface(const Inputs& in, double xc, double yc, double x, double y, double)
{
    const double L = in.L, d = in.D / 2;
    const double k1 = in.ro * in.I / (kPi * L);
    const double k2 = in.ro * in.I / (2 * kPi * L);
    const double b = std::abs(x - xc), e = std::abs(y - yc);
    if (b <= L / 2 && e <= d) return roundTo(k1 * std::log((std::sqrt(L * L + 4 * d * d) + L) / (2 * d)), in.digits);
    if (b == 0) return roundTo(k1 * std::log((std::sqrt(L * L + 4 * e * e) + L) / (2 * e)), in.digits);
    if (e == 0) return roundTo(k2 * std::log((2 * b + L) / (2 * b - L)), in.digits);
    // The equipotential through the point is the prolate spheroid with foci at the ends:
    // step its half minor axis q out until the point lies inside, then back in finer steps.
    const auto w = [L](double q) {
        const double K = std::pow((std::sqrt(L * L + 4 * q * q) + L) / (2 * q), 2);
        return (K + 1) * L / (2 * (K - 1));
    };
    const auto Uq = [&](double wq) { return roundTo(k2 * std::log((2 * wq + L) / (2 * wq - L)), in.digits); };
    double q = e, ww = w(e), U = 0;
    while (b * b / (ww * ww) + e * e / (q * q) > 1) {
        ww = w(q);
        U = Uq(ww);
        q += 0.1;
    }
    while (b * b / (ww * ww) + e * e / (q * q) < 1) {
        ww = w(q);
        U = Uq(ww);
        q -= 0.01;
    }
    return U;
}

double PotentialRoundPlate(const Inputs& in, double xc, double yc, double x, double y, double)
{
    const double r = std::hypot(x - xc, y - yc);
    if (r3(r) <= r3(in.D / 2)) return roundTo(in.ro * in.I / (2 * in.D), in.digits);
    return roundTo(in.ro * in.I / (kPi * in.D) * std::asin(in.D / (2 * r)), in.digits);
}

double PotentialSphere(const Inputs& in, double xc, double yc, double x, double y, double z)
{
    const double R0 = in.D / 2, T = in.T;
    const double c = in.ro * in.I / (4 * kPi);
    const double own = roundTo(c * (1 / R0 + 1 / std::sqrt(R0 * R0 + 4 * T * T)), in.digits);
    const double r = std::hypot(x - xc, y - yc);
    if (r3(std::hypot(r, z - T)) <= r3(R0)) return own;
    const double U = roundTo(c * (1 / std::hypot(r, z - T) + 1 / std::hypot(r, z + T)), in.digits);
    return std::min(U, own);
}

namespace {

// The rod from the surface in two-layer soil at the depth z and the horizontal distance r.
double surfaceRodTwoLayer(const Inputs& in, double r, double z)
{
    const double L = in.L, H = in.H, k = reflection(in);
    if (r5(H) < r5(L)) return crossingRodPotential(in, 0, r, z);  // the rod crosses the boundary
    double sum = lambda(z + L, z - L, r);  // the rod lies in the upper layer
    for (int n = 1; n <= 2; ++n)
        sum += std::pow(k, n) * (lambda(2 * n * H + L + z, 2 * n * H - L - z, r) +
                                 lambda(2 * n * H + L - z, 2 * n * H - L + z, r));
    return in.ro * in.I / (4 * kPi * L) * sum;
}

// The rod from depth T to T + L in two-layer soil at the depth z and the horizontal distance r.
double buriedRodTwoLayer(const Inputs& in, double r, double z)
{
    const double L = in.L, H = in.H, T = in.T, k = reflection(in);
    const auto lam = [r](double P, double Q) { return lambda(P, Q, r); };
    double sum = lam(z - T, z - T - L) + lam(z + T + L, z + T);
    double ro = in.ro;
    const double h5 = r5(H), t5 = r5(T), tl5 = r5(T + L);
    if (tl5 <= h5) {  // in the upper layer
        for (int n = 1; n <= 2; ++n) {
            const double m = 2 * n * H;
            sum += std::pow(k, n) * (lam(z + T + L - m, z + T - m) + lam(z - T + m, z - T - L + m) +
                                     lam(z - T - m, z - T - L - m) + lam(z + T + L + m, z + T + m));
        }
    } else if (t5 <= h5) {  // crossing the boundary; a top lying on it counts here too
        return crossingRodPotential(in, T, r, z);
    } else {  // in the lower layer
        ro = in.ro2;
        for (int n = 1; n <= 2; ++n) {
            const double m = 2 * n * H, m2 = 2 * (n - 2) * H;
            sum += std::pow(k, n) * (lam(z + T + L + m, z + T + m) + lam(z + T + m2, z + T + L + m2));
        }
    }
    return ro * in.I / (4 * kPi * L) * sum;
}

}  // namespace

namespace {

// ρэ of a rod from depth `top`: the resistivity whose homogeneous soil takes the current of the
// rod as its two parts do, each by its length over its layer's resistivity.
double rodEquivalentRo(const Inputs& in, double top)
{
    const double l1 = std::clamp(in.H - top, 0.0, in.L), l2 = in.L - l1;
    return in.L * in.ro / (l1 + l2 * (in.ro / in.ro2));  // finite for any ratio of the layers
}

// The electrode in two-layer soil is at one potential: I·R of its form where the window has the
// form's Rз (the forms find R by methods of their own: tables, all the layers), else that of the
// rod in soil of its ρэ. The ground around it takes the shape of the layered spread (`layered`,
// at the electrode's own point), brought to that potential, and no point stands above it.
double twoLayerOwnPotential(const Inputs& in, double withoutR, double layeredOwn, double layeredHere)
{
    const double ownExact = in.R > 0 ? in.I * in.R : withoutR;
    const double own = roundTo(ownExact, in.digits);
    if (!(layeredOwn > 0)) return own;
    return std::min(roundTo(layeredHere * (ownExact / layeredOwn), in.digits), own);
}

}  // namespace

double PotentialVerticalAtSurfaceTwoLayer(const Inputs& in, double xc, double yc, double x, double y, double z)
{
    const double d = in.D / 2;
    // the rod's own potential: at the surface, the middle of the rod and its mirror image
    const double homogeneous = rodEquivalentRo(in, 0) * in.I / (4 * kPi * in.L) * lambda(in.L, -in.L, d);
    double r = std::hypot(x - xc, y - yc);
    if (std::abs(x - xc) <= d && std::abs(y - yc) <= d) {
        if (z <= in.L) return twoLayerOwnPotential(in, homogeneous, 0, 0);
        r = d;
    }
    return twoLayerOwnPotential(in, homogeneous, surfaceRodTwoLayer(in, d, 0), surfaceRodTwoLayer(in, r, z));
}

double PotentialVerticalTwoLayer(const Inputs& in, double xc, double yc, double x, double y, double z)
{
    const double T = in.T, L = in.L, d = in.D / 2;
    // the rod's own potential: the larger of its values at the top and at the middle (the middle
    // deep in the ground, the top as the rod reaches up to the surface)
    const auto homogeneousAt = [&](double w) {
        return rodEquivalentRo(in, T) * in.I / (4 * kPi * L) * (lambda(w - T, w - T - L, d) + lambda(w + T + L, w + T, d));
    };
    const bool middle = homogeneousAt(T + L / 2) >= homogeneousAt(T);
    const double ownAt = middle ? T + L / 2 : T;
    const double homogeneous = homogeneousAt(ownAt);
    double r = std::hypot(x - xc, y - yc);
    if (std::abs(x - xc) <= d && std::abs(y - yc) <= d) {
        if (T <= z && z <= T + L) return twoLayerOwnPotential(in, homogeneous, 0, 0);
        r = d;
    }
    return twoLayerOwnPotential(in, homogeneous, buriedRodTwoLayer(in, d, ownAt), buriedRodTwoLayer(in, r, z));
}

namespace {

// The layered spread of the conductor along x from xc - L/2, unrounded.
double horizontalTwoLayer(const Inputs& in, double xc, double yc, double x, double y, double z)
{
    const double L = in.L, H = in.H, T = in.T, k = reflection(in), d = in.D / 2;
    double u = x - (xc - L / 2);
    double v = y - yc;
    if (u >= 0 && u <= L && std::hypot(v, z - T) <= d) {
        u = L / 2;
        v = d;
    }
    if ((u < 0 || u > L) && v == 0 && z == T) v = d;
    const auto m = [&](double c) { return mu(c, u, v, L, d); };
    double sum = 0, ro = in.ro;
    if (r5(T) <= r5(H)) {  // in the upper layer
        sum = m(z - T) + m(z + T);
        for (int n = 1; n <= 2; ++n) {
            const double h = 2 * n * H;
            sum += std::pow(k, n) * (m(h + z - T) + m(h + z + T) + m(h - z + T) + m(h - z - T));
        }
    } else {  // in the lower layer: its image in the boundary, and the surface image
        ro = in.ro2;  // with its reflections in the boundary (from the mirror itself, n = 0)
        sum = m(z - T) - k * m(z + T - 2 * H);
        double series = 0;
        for (int n = 0; n <= 2; ++n) series += std::pow(k, n) * m(2 * n * H + z + T);
        sum += (1 - k * k) * series;
    }
    return ro * in.I / (4 * kPi * L) * sum;
}

}  // namespace

double PotentialHorizontalTwoLayer(const Inputs& in, double xc, double yc, double x, double y, double z)
{
    const double here = horizontalTwoLayer(in, xc, yc, x, y, z);
    if (!(in.R > 0)) return roundTo(here, in.digits);
    return twoLayerOwnPotential(in, 0, horizontalTwoLayer(in, xc, yc, xc, yc, in.T), here);
}

double PotentialParallelStrips(const Inputs& in, double x, double y, double z, bool twoLayer)
{
    if (in.N < 1) return 0;
    const double xs = r3(in.A / 2), y0 = firstStripY(in);
    // a point on a strip takes the device's own point
    const Point own{xs, in.N % 2 != 0 ? r3(in.B / 2) : r3(in.B / 2 - in.s / 2), in.T};
    if (in.A / 2 - in.L / 2 <= x && x <= in.A / 2 + in.L / 2) {
        for (int j = 0; j < in.N; ++j)
            if (std::hypot(y - (y0 + j * in.s), z - in.T) <= in.D / 2) {
                x = own.x;
                y = own.y;
                z = own.z;
                break;
            }
    }
    const Inputs one = withCurrent(in, in.I / in.N);
    const auto sumAt = [&](double px, double py, double pz) {
        double U = 0;
        for (int j = 0; j < in.N; ++j) {
            double zj = pz;
            U += twoLayer ? PotentialHorizontalTwoLayer(one, xs, y0 + j * in.s, px, py, zj)
                          : PotentialHorizontalInGround(one, xs, y0 + j * in.s, px, py, zj);
        }
        return U;
    };
    const double U = sumAt(x, y, z);
    if (!twoLayer || !(in.R > 0)) return U;
    return twoLayerOwnPotential(in, 0, sumAt(own.x, own.y, own.z), U);
}

double PotentialCombTwoLayer(const Inputs& in, double x, double y, double z)
{
    if (in.N < 1) return 0;
    const double a = in.A / 2, b = in.B / 2;
    bool inside = a - in.Lg / 2 <= x && x <= a + in.Lg / 2 && std::hypot(y - b, z - in.T) <= in.Dg / 2;
    if (!inside && in.T <= z && z <= in.T + in.L)
        for (int i = 0; i < in.N && !inside; ++i)
            inside = std::hypot(a - in.Lg / 2 + i * in.s - x, b - y) <= in.D / 2;
    if (inside) {
        x = in.N % 2 != 0 ? r3(a) : r3(a - in.s / 2);
        y = r3(b);
        z = in.T;
    }
    const Inputs one = withCurrent(in, in.I / in.N);
    const double x0 = combFirstRodX(in), yr = r3(b);
    double U = 0;
    for (int i = 0; i < in.N; ++i) U += PotentialVerticalTwoLayer(one, x0 + i * in.s, yr, x, y, z);
    return U;
}

double PotentialContourTwoLayer(const Inputs& in, double x, double y, double z)
{
    if (!contourHasLayout(in.N)) return 0;
    const double x1 = in.A / 2 - in.konturA / 2, y1 = in.B / 2 - in.konturB / 2;
    const double g = in.Dg / 2, dz = z - in.T;
    bool inside = (x1 <= x && x <= x1 + in.konturA &&
                   (std::hypot(y - y1, dz) <= g || std::hypot(y - y1 - in.konturB, dz) <= g)) ||
                  (y1 <= y && y <= y1 + in.konturB &&
                   (std::hypot(dz, x - x1 - in.konturA) <= g || std::hypot(dz, x - x1) <= g));
    if (!inside && in.T <= z && z <= in.T + in.L)
        forEachContourRod(in, [&](double xr, double yr) { inside = inside || std::hypot(x - xr, y - yr) <= in.D / 2; });
    if (inside) {
        const Point p = contourMovedPoint(in, x, y);
        x = p.x;
        y = p.y;
        z = p.z;
    }
    const Inputs one = withCurrent(in, in.I / in.N);
    double U = 0;
    forEachContourRod(in, [&](double xr, double yr) { U += PotentialVerticalTwoLayer(one, xr, yr, x, y, z); });
    return U;
}

double PotentialRays(const Inputs& in, double x, double y, double z)
{
    const double c0 = r3(in.A / 2 - in.L / 2), yr = r3(in.B / 2);
    const Inputs one = withCurrent(in, in.I / 2);
    double U = 0;
    for (int j = 0; j < 2; ++j) U += PotentialHorizontalInGround(one, c0 + j * in.L, yr, x, y, z);  // z moves on
    return U;
}

double PotentialAt(Formula f, const Inputs& in, double x, double y, double z)
{
    const double xc = r3(in.A / 2), yc = r3(in.B / 2);
    switch (f) {
    case Formula::VerticalAtSurface: return PotentialVerticalAtSurface(in, xc, yc, x, y, z);
    case Formula::VerticalInGround: return PotentialVerticalInGround(in, xc, yc, x, y, z);
    case Formula::Hemisphere: return PotentialHemisphere(in, xc, yc, x, y, z);
    case Formula::HorizontalInGround: return PotentialHorizontalInGround(in, xc, yc, x, y, z);
    case Formula::HorizontalOnSurface: return PotentialHorizontalOnSurface(in, xc, yc, x, y, z);
    case Formula::RoundPlate: return PotentialRoundPlate(in, xc, yc, x, y, z);
    case Formula::Sphere: return PotentialSphere(in, xc, yc, x, y, z);
    case Formula::VerticalAtSurfaceTwoLayer: return PotentialVerticalAtSurfaceTwoLayer(in, xc, yc, x, y, z);
    case Formula::VerticalTwoLayer: return PotentialVerticalTwoLayer(in, xc, yc, x, y, z);
    case Formula::HorizontalTwoLayer: return PotentialHorizontalTwoLayer(in, xc, yc, x, y, z);
    case Formula::ParallelStrips: return PotentialParallelStrips(in, x, y, z, false);
    case Formula::ParallelStripsTwoLayer: return PotentialParallelStrips(in, x, y, z, true);
    case Formula::CombTwoLayer: return PotentialCombTwoLayer(in, x, y, z);
    case Formula::ContourTwoLayer: return PotentialContourTwoLayer(in, x, y, z);
    case Formula::Rays: return PotentialRays(in, x, y, z);
    case Formula::None: break;
    }
    return 0;
}

Point characteristicPoint(Formula f, const Inputs& in)
{
    const double xc = r3(in.A / 2), yc = r3(in.B / 2);
    switch (f) {
    case Formula::VerticalInGround: return {xc, yc, in.T + in.L / 2};
    case Formula::VerticalTwoLayer: case Formula::HorizontalInGround: case Formula::HorizontalTwoLayer:
    case Formula::Sphere:
        return {xc, yc, in.T};
    case Formula::Rays: return {xc - in.L / 2, yc, in.T};
    case Formula::ParallelStrips: case Formula::ParallelStripsTwoLayer: return {xc, firstStripY(in), in.T};
    case Formula::CombTwoLayer:
        return {in.N % 2 != 0 ? r3(in.A / 2) : r3(in.A / 2 - in.s / 2), r3(in.B / 2), in.T};
    case Formula::ContourTwoLayer: return contourMovedPoint(in, xc, yc);
    default: return {xc, yc, 0};
    }
}

double electrodePotential(Formula f, const Inputs& in)
{
    const Point p = characteristicPoint(f, in);
    return PotentialAt(f, in, p.x, p.y, p.z);
}

}  // namespace pot
