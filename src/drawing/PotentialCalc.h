#pragma once
// The potential that a grounding electrode raises in the ground, point by point.
// Line sources (rods, strips), a sphere, a hemisphere or a disc in soil of constant
// resistivity with the ground surface as a mirror; two-layer soil by a series of images
// cut after two terms. Devices of several electrodes are the sum of their electrodes,
// each carrying an equal share of the current. Nothing here keeps state.
//
// Coordinates in metres: x along the zone's length A, y along its width B (downward on the
// plan), z the depth (0 on the surface, positive downward). Texts are UTF-8.
#include <string>
#include <string_view>

namespace pot {

// The fifteen formulas; None for a type text that has none.
enum class Formula {
    None,
    VerticalAtSurface,
    VerticalInGround,
    Hemisphere,
    HorizontalInGround,
    HorizontalOnSurface,
    RoundPlate,
    Sphere,
    VerticalAtSurfaceTwoLayer,
    VerticalTwoLayer,
    HorizontalTwoLayer,
    ParallelStrips,
    ParallelStripsTwoLayer,
    CombTwoLayer,
    ContourTwoLayer,
    Rays,
};

// The seventeen electrode type texts, as the calculation forms write them.
namespace type {
inline constexpr std::string_view kVerticalAtSurface = "Вертикальный заземлитель у поверхности земли";
inline constexpr std::string_view kVerticalInGround = "Вертикальный заземлитель в земле";
inline constexpr std::string_view kHemisphere = "Полусферический заземлитель в земле";
inline constexpr std::string_view kHorizontalInGround = "Горизонтальный заземлитель в земле";
inline constexpr std::string_view kHorizontalOnSurface = "Горизонтальный заземлитель на поверхности земли";
inline constexpr std::string_view kRoundPlate = "Круглая пластина на поверхности земли";
inline constexpr std::string_view kSphere = "Сферический заземлитель в земле";
inline constexpr std::string_view kVerticalAtSurfaceTwoLayer =
    "Вертикальный заземлитель у поверхности двухслойной земли";
inline constexpr std::string_view kVerticalAtSurfaceMultiLayer =
    "Вертикальный заземлитель у поверхности многослойной земли (2-слойная модель)";
inline constexpr std::string_view kVerticalTwoLayer = "Вертикальный заземлитель в двухслойной земле";
inline constexpr std::string_view kVerticalMultiLayer =
    "Вертикальный заземлитель в многослойной земле (2-слойная модель)";
inline constexpr std::string_view kHorizontalTwoLayer = "Горизонтальный заземлитель в двухслойной земле";
inline constexpr std::string_view kParallelStrips = "Параллельно уложенные горизонтальные полосовые электроды";
inline constexpr std::string_view kParallelStripsTwoLayer =
    "Параллельно уложенные горизонтальные полосовые электроды в двухслойной земле";
inline constexpr std::string_view kComb = "Сложный заземлитель в виде \"гребенки\" в двухслойной земле";
inline constexpr std::string_view kContour = "Сложный заземлитель в виде \"контура\" в двухслойной земле";
inline constexpr std::string_view kRays = "Лучевой заземлитель в земле";
}  // namespace type

// The formula of a type text, compared whole and case-sensitively.
Formula formulaOf(std::string_view typeText);

// The electrode's description and the zone, as the window's fields hold them.
struct Inputs {
    double ro = 100;      // ρ, or ρ1 of the upper layer, Ом м
    double ro2 = 50;      // ρ2 of the lower layer, Ом м
    double H = 1;         // thickness of the upper layer, m
    double L = 5;         // length of the electrode (one rod, one ray), m
    double D = 0.02;      // diameter of the electrode, m
    double T = 0.7;       // depth: top of a buried rod, axis of a conductor, centre of a sphere, m
    int N = 1;            // number of strips or rods
    double s = 5;         // distance between strips or rods, m
    double Lg = 5;        // length of the conductor of a comb or contour, m
    double Dg = 0.02;     // its diameter, m
    double I = 100;       // current into the ground, A
    double A = 40;        // length of the zone along x, m
    double B = 40;        // width of the zone along y, m
    double konturA = 0;   // sides of the rectangular contour along x and y, m
    double konturB = 0;
    int digits = 0;       // decimals of every potential, 0 to 3
    double R = 0;         // Rз of the form, Ом; given (> 0), a two-layer electrode stands at I·R
};

struct Point {
    double x = 0, y = 0, z = 0;
};

// The largest current the window takes: far beyond any fault, and small enough that no
// potential of an electrode a form accepts leaves the numbers (a current of 1E308 A did).
constexpr double MaxCurrent = 1e12;

// Checks, once per run, that the inputs the formula uses can be evaluated. Returns the
// message to show, or an empty string when the inputs are fine. The current and the zone
// are checked for every formula; Formula::None is reported with the type text.
std::string validate(Formula f, const Inputs& in, std::string_view typeText = {});

// The potential in volts at (x, y, z), the electrode placed at the zone's centre.
// The inputs must have passed validate(); None gives 0.
double PotentialAt(Formula f, const Inputs& in, double x, double y, double z);

// The point at which the electrode's own potential Uз is taken.
Point characteristicPoint(Formula f, const Inputs& in);
// Uз: the potential at the characteristic point.
double electrodePotential(Formula f, const Inputs& in);

// Rounding of every potential: value·10ⁿ to the nearest integer, ties to even.
double roundTo(double value, int decimals);

// The single formulas: (xc, yc) is the electrode's centre in plan; they use the inputs
// named in their comments and round to in.digits.
double PotentialVerticalAtSurface(const Inputs& in, double xc, double yc, double x, double y, double z);    // ρ I L D
double PotentialVerticalInGround(const Inputs& in, double xc, double yc, double x, double y, double z);    // ρ I L D T
double PotentialHemisphere(const Inputs& in, double xc, double yc, double x, double y, double z);          // ρ I D
double PotentialHorizontalInGround(const Inputs& in, double xc, double yc, double x, double y, double& z);  // ρ I L D T
double PotentialHorizontalOnSurface(const Inputs& in, double xc, double yc, double x, double y, double z);  // ρ I L D
double PotentialRoundPlate(const Inputs& in, double xc, double yc, double x, double y, double z);          // ρ I D
double PotentialSphere(const Inputs& in, double xc, double yc, double x, double y, double z);              // ρ I D T
double PotentialVerticalAtSurfaceTwoLayer(const Inputs& in, double xc, double yc, double x, double y, double z);  // ρ1 ρ2 H I L D
double PotentialVerticalTwoLayer(const Inputs& in, double xc, double yc, double x, double y, double z);    // ρ1 ρ2 H I L D T
double PotentialHorizontalTwoLayer(const Inputs& in, double xc, double yc, double x, double y, double z);  // ρ1 ρ2 H I L D T
// The devices are placed by the zone's sizes A and B and use N, s (and Lg, Dg, KonturA, KonturB).
double PotentialParallelStrips(const Inputs& in, double x, double y, double z, bool twoLayer);
double PotentialCombTwoLayer(const Inputs& in, double x, double y, double z);
double PotentialContourTwoLayer(const Inputs& in, double x, double y, double z);
double PotentialRays(const Inputs& in, double x, double y, double z);

// Rod positions of the contour for its N (empty when N has no layout).
bool contourHasLayout(int N);

}  // namespace pot
