#include "PotentialCalc.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace pot;

namespace {

constexpr double kPi = std::numbers::pi;

// Independent evaluations in the plain logarithmic form of the formulas.
double lamPlain(double P, double Q, double r)
{
    return std::log((P + std::sqrt(r * r + P * P)) / (Q + std::sqrt(r * r + Q * Q)));
}
double muPlain(double c, double u, double v, double L)
{
    const double s = v * v + c * c;
    return std::log(((L - u) + std::sqrt((L - u) * (L - u) + s)) / (-u + std::sqrt(u * u + s)));
}

Inputs base(int digits = 3)
{
    Inputs in;
    in.digits = digits;
    return in;  // ρ 100, ρ2 50, H 1, L 5, D 0,02, T 0,7, I 100, zone 40 × 40
}

const std::vector<Formula> kAll = {
    Formula::VerticalAtSurface, Formula::VerticalInGround, Formula::Hemisphere, Formula::HorizontalInGround,
    Formula::HorizontalOnSurface, Formula::RoundPlate, Formula::Sphere, Formula::VerticalAtSurfaceTwoLayer,
    Formula::VerticalTwoLayer, Formula::HorizontalTwoLayer, Formula::ParallelStrips,
    Formula::ParallelStripsTwoLayer, Formula::CombTwoLayer, Formula::ContourTwoLayer, Formula::Rays};

Inputs deviceInputs(Formula f)
{
    Inputs in = base();
    in.N = f == Formula::ContourTwoLayer ? 8 : 3;
    in.konturA = in.konturB = 10;
    in.Lg = 10;
    return in;
}

}  // namespace

TEST(PotentialTypes, SeventeenTextsSelectFifteenFormulasAndNothingElse)
{
    const std::pair<std::string_view, Formula> cases[] = {
        {type::kVerticalAtSurface, Formula::VerticalAtSurface},
        {type::kVerticalInGround, Formula::VerticalInGround},
        {type::kHemisphere, Formula::Hemisphere},
        {type::kHorizontalInGround, Formula::HorizontalInGround},
        {type::kHorizontalOnSurface, Formula::HorizontalOnSurface},
        {type::kRoundPlate, Formula::RoundPlate},
        {type::kSphere, Formula::Sphere},
        {type::kVerticalAtSurfaceTwoLayer, Formula::VerticalAtSurfaceTwoLayer},
        {type::kVerticalAtSurfaceMultiLayer, Formula::VerticalAtSurfaceTwoLayer},
        {type::kVerticalTwoLayer, Formula::VerticalTwoLayer},
        {type::kVerticalMultiLayer, Formula::VerticalTwoLayer},
        {type::kHorizontalTwoLayer, Formula::HorizontalTwoLayer},
        {type::kParallelStrips, Formula::ParallelStrips},
        {type::kParallelStripsTwoLayer, Formula::ParallelStripsTwoLayer},
        {type::kComb, Formula::CombTwoLayer},
        {type::kContour, Formula::ContourTwoLayer},
        {type::kRays, Formula::Rays},
    };
    for (const auto& [text, f] : cases) {
        EXPECT_EQ(formulaOf(text), f) << text;
        EXPECT_EQ(formulaOf(std::string(text) + "."), Formula::None) << text;
        EXPECT_EQ(formulaOf(" " + std::string(text)), Formula::None) << text;
    }
    EXPECT_EQ(formulaOf("Сложный заземлитель в виде гребенки в двухслойной земле"), Formula::None);
    // No formula is a clear message, not a silent 0.
    EXPECT_EQ(validate(Formula::None, base(), "Кольцевой заземлитель"),
              "Расчет потенциалов для заземлителя типа \"Кольцевой заземлитель\" не предусмотрен.");
}

TEST(PotentialFormulas, RodFromTheSurfaceGivesTheKnownValues)
{
    Inputs in = base(0);  // ρ 100, L 5, D 0,02, I 100
    EXPECT_EQ(PotentialAt(Formula::VerticalAtSurface, in, 20, 20, 0), 2199);  // in the rod
    EXPECT_EQ(PotentialAt(Formula::VerticalAtSurface, in, 21, 20, 0), 736);
    EXPECT_EQ(electrodePotential(Formula::VerticalAtSurface, in), 2199);
    in.digits = 3;
    EXPECT_NEAR(PotentialAt(Formula::VerticalAtSurface, in, 23, 24, 2),
                100.0 * 100 / (4 * kPi * 5) * lamPlain(2 + 5, 2 - 5, 5), 6e-4);
}

TEST(PotentialFormulas, SingleElectrodesAgreeWithIndependentEvaluation)
{
    const Inputs in = base();
    const double c = 100.0 * 100 / (4 * kPi * 5);  // ρI/(4πL)
    // buried rod from 0,7 to 5,7 m: the rod and its mirror image
    for (auto [x, y, z] : {std::tuple{23.0, 24.0, 0.0}, {20.0, 20.0, 8.0}, {21.0, 20.0, 3.0}}) {
        const double r = std::hypot(x - 20, y - 20) == 0 ? 0.01 : std::hypot(x - 20, y - 20);
        const double own = c * (lamPlain(0, -5, 0.01) + lamPlain(6.4, 1.4, 0.01));
        const double v = c * (lamPlain(z - 0.7, z - 5.7, r) + lamPlain(z + 5.7, z + 0.7, r));
        EXPECT_NEAR(PotentialAt(Formula::VerticalInGround, in, x, y, z), std::min(v, own), 1e-3) << x << " " << z;
    }
    // hemisphere, round plate, sphere
    EXPECT_NEAR(PotentialAt(Formula::Hemisphere, in, 23, 24, 0), 100.0 * 100 / (2 * kPi * 5), 6e-4);
    EXPECT_NEAR(PotentialAt(Formula::Hemisphere, in, 20.005, 19.995, 0), 100.0 * 100 / (2 * kPi * 0.01), 6e-4);
    EXPECT_NEAR(PotentialAt(Formula::RoundPlate, in, 20, 20, 0), 100.0 * 100 / (2 * 0.02), 6e-4);
    EXPECT_NEAR(PotentialAt(Formula::RoundPlate, in, 23, 24, 0), 100.0 * 100 / (kPi * 0.02) * std::asin(0.02 / 10), 6e-4);
    EXPECT_NEAR(PotentialAt(Formula::Sphere, in, 23, 24, 1),
                100.0 * 100 / (4 * kPi) * (1 / std::hypot(5, 0.3) + 1 / std::hypot(5, 1.7)), 6e-4);
    // buried conductor along x from 17,5 to 22,5 m at 0,7 m: u, v relative to its start
    EXPECT_NEAR(PotentialAt(Formula::HorizontalInGround, in, 21, 23, 0),
                c * (muPlain(-0.7, 3.5, 3, 5) + muPlain(0.7, 3.5, 3, 5)), 6e-4);
    EXPECT_NEAR(PotentialAt(Formula::HorizontalInGround, in, 20, 20, 0.7),  // in it: the middle of its surface
                c * (muPlain(0, 2.5, 0.01, 5) + muPlain(1.4, 2.5, 0.01, 5)), 6e-4);
    EXPECT_NEAR(PotentialAt(Formula::HorizontalInGround, in, 30, 20, 0.7),  // on its extended axis
                c * (muPlain(0, 12.5, 0.01, 5) + muPlain(1.4, 12.5, 0.01, 5)), 6e-4);
}

TEST(PotentialFormulas, ConductorOnTheSurface)
{
    Inputs in = base();
    in.L = 10;
    const double k2 = 100.0 * 100 / (2 * kPi * 10);
    // on the axis beyond the end at b = 3L/2: ρI/(2πL)·ln 2
    EXPECT_NEAR(PotentialAt(Formula::HorizontalOnSurface, in, 35, 20, 0), roundTo(k2 * std::log(2.0), 3), 1e-9);
    EXPECT_NEAR(PotentialAt(Formula::HorizontalOnSurface, in, 20, 25, 0),
                2 * k2 * std::log((std::sqrt(100.0 + 100) + 10) / 10), 6e-4);
    // elsewhere the spheroid search approaches the closed form ρI/(2πL)·ln[(r1 + r2 + L)/(r1 + r2 − L)]
    for (auto [x, y] : {std::pair{27.0, 21.0}, {30.0, 25.0}, {22.0, 20.5}, {40.0, 40.0}, {12.0, 33.0}}) {
        const double s = std::hypot(x - 15, y - 20) + std::hypot(x - 25, y - 20);
        const double exact = k2 * std::log((s + 10) / (s - 10));
        EXPECT_NEAR(PotentialAt(Formula::HorizontalOnSurface, in, x, y, 0), exact, 0.005 * exact) << x << " " << y;
    }
    // the search lands on the same steps for mirror points
    EXPECT_EQ(PotentialAt(Formula::HorizontalOnSurface, in, 27, 21, 0), PotentialAt(Formula::HorizontalOnSurface, in, 13, 19, 0));
}

TEST(PotentialFormulas, TwoLayerRodAndConductorAgreeWithTheirImageSeries)
{
    Inputs in = base();
    in.H = 8;
    in.ro2 = 300;  // k = 0,5; rods and conductor within the upper layer
    const double k = 0.5;
    const double c = 100.0 * 100 / (4 * kPi * 5);
    const double r = 5, z = 1;
    // rod from the surface: the segment [−L, L] and its images shifted by ±2nH
    double sum = lamPlain(z + 5, z - 5, r);
    for (int n = 1; n <= 2; ++n)
        sum += std::pow(k, n) * (lamPlain(z + 2 * n * 8 + 5, z + 2 * n * 8 - 5, r) + lamPlain(z - 2 * n * 8 + 5, z - 2 * n * 8 - 5, r));
    // brought to the rod's own potential, ρ1·I·λ(L, −L)/(4πL), from the series' own value there
    double own = lamPlain(5, -5, 0.01);
    for (int n = 1; n <= 2; ++n)
        own += std::pow(k, n) * (lamPlain(2 * n * 8 + 5, 2 * n * 8 - 5, 0.01) + lamPlain(-2 * n * 8 + 5, -2 * n * 8 - 5, 0.01));
    EXPECT_NEAR(PotentialAt(Formula::VerticalAtSurfaceTwoLayer, in, 23, 24, z), c * sum * lamPlain(5, -5, 0.01) / own, 1e-3);
    // buried conductor: its images at depths ±T ± 2nH
    const double u = 3.5, v = 3;
    sum = muPlain(z - 0.7, u, v, 5) + muPlain(z + 0.7, u, v, 5);
    for (int n = 1; n <= 2; ++n)
        for (double depth : {0.7 + 16.0 * n, 0.7 - 16.0 * n, -0.7 + 16.0 * n, -0.7 - 16.0 * n})
            sum += std::pow(k, n) * muPlain(z - depth, u, v, 5);
    EXPECT_NEAR(PotentialAt(Formula::HorizontalTwoLayer, in, 21, 23, z), c * sum, 1e-3);
    // buried rod at T = 0 is the rod from the surface
    in.T = 0;
    for (double x : {20.0, 21.0, 25.0, 33.0})
        EXPECT_EQ(PotentialAt(Formula::VerticalTwoLayer, in, x, 20, 0), PotentialAt(Formula::VerticalAtSurfaceTwoLayer, in, x, 20, 0));
}

TEST(PotentialFormulas, EqualLayersGiveTheHomogeneousResult)
{
    Inputs in = base();
    in.ro2 = in.ro;  // k = 0
    for (double H : {10.0, 2.0, 0.3}) {  // rods and conductor in the upper layer, crossing, in the lower layer
        in.H = H;
        for (auto [x, y, z] : {std::tuple{21.0, 20.0, 0.0}, {23.0, 24.0, 0.0}, {25.0, 20.0, 3.0}}) {
            double zz = z;
            EXPECT_NEAR(PotentialAt(Formula::VerticalAtSurfaceTwoLayer, in, x, y, z), PotentialAt(Formula::VerticalAtSurface, in, x, y, z), 1e-9) << H;
            EXPECT_NEAR(PotentialAt(Formula::VerticalTwoLayer, in, x, y, z), PotentialVerticalInGround(in, 20, 20, x, y, z), 1e-3) << H;
            EXPECT_NEAR(PotentialHorizontalTwoLayer(in, 20, 20, x, y + 0.5, z), PotentialHorizontalInGround(in, 20, 20, x, y + 0.5, zz), 1e-3) << H;
        }
    }
}

// A rod crossing the layer boundary: each part of it with the images of its own layer, so the
// potential stays positive, continuous across the boundary and continuous in H and T.
TEST(PotentialFormulas, RodCrossingTheBoundaryIsSound)
{
    Inputs in = base(3);
    in.H = 2;
    for (double ro2 : {300.0, 30.0}) {
        in.ro2 = ro2;
        in.T = 0.7;
        EXPECT_GT(electrodePotential(Formula::VerticalTwoLayer, in), 0);
        for (double x : {20.5, 21.0, 25.0}) {
            const double above = PotentialAt(Formula::VerticalTwoLayer, in, x, 20, 2 - 1e-9);
            const double below = PotentialAt(Formula::VerticalTwoLayer, in, x, 20, 2 + 1e-9);
            EXPECT_NEAR(above, below, 0.1 * above) << ro2 << " " << x;
        }
        in.T = 0;
        in.H = 5;  // a rod just reaching the boundary and one just crossing it
        const double reaching = electrodePotential(Formula::VerticalAtSurfaceTwoLayer, in);
        in.H = 4.999;
        EXPECT_NEAR(electrodePotential(Formula::VerticalAtSurfaceTwoLayer, in), reaching, 0.001 * reaching);
        in.H = 2;
        in.T = 2;  // top on the boundary: defined, between its neighbours
        const double onBoundary = electrodePotential(Formula::VerticalTwoLayer, in);
        in.T = 1.999;
        EXPECT_NEAR(electrodePotential(Formula::VerticalTwoLayer, in), onBoundary, 0.01 * onBoundary);
    }
}

// A rod at one potential: each layer takes the current its part conducts, so the rod's own
// potential is I·R of the forms' equivalent resistivity (ρ1 300 over ρ2 40, H 3, L 5 gave 5 901 V
// at 100 A against I·R 1 892 V), and no point of the ground, in the layers or on the boundary,
// stands above it.
TEST(PotentialFormulas, RodPotentialIsCurrentTimesResistanceAtAnyLayer)
{
    const auto rE = [](const Inputs& in, double top) {
        const double l1 = std::clamp(in.H - top, 0.0, in.L), l2 = in.L - l1;
        return in.L / (l1 / in.ro + l2 / in.ro2);
    };
    for (auto [ro1, ro2] : {std::pair{300.0, 40.0}, {40.0, 300.0}, {100.0, 100.0}})
        for (double H : {1.0, 2.5, 3.0, 4.0, 4.9, 5.0, 6.0, 10.0}) {
            Inputs in = base(0);
            in.ro = ro1;
            in.ro2 = ro2;
            in.H = H;
            in.D = 0.016;
            const std::string what = std::to_string(ro1) + "/" + std::to_string(ro2) + " H " + std::to_string(H);
            // at the surface: R = ρэ/(2πL)·ln(4L/d)
            const double atSurface = in.I * rE(in, 0) / (2 * kPi * in.L) * std::log(4 * in.L / in.D);
            const double own = electrodePotential(Formula::VerticalAtSurfaceTwoLayer, in);
            EXPECT_NEAR(own, atSurface, 0.05 * atSurface) << what;
            // buried: R = ρэ/(2πL)·[ln(2L/d) + ½·ln((4t + L)/(4t − L))], t the depth of the middle
            in.T = 0.7;
            const double t = in.T + in.L / 2;
            const double buried = in.I * rE(in, in.T) / (2 * kPi * in.L) *
                                  (std::log(2 * in.L / in.D) + 0.5 * std::log((4 * t + in.L) / (4 * t - in.L)));
            const double ownBuried = electrodePotential(Formula::VerticalTwoLayer, in);
            EXPECT_NEAR(ownBuried, buried, 0.05 * buried) << what;
            for (double x : {20.0, 20.008, 20.05, 20.5, 22.0})
                for (double z = 0; z <= 8; z += 0.25) {
                    EXPECT_LE(PotentialAt(Formula::VerticalAtSurfaceTwoLayer, in, x, 20, z), own) << what << " x " << x << " z " << z;
                    EXPECT_LE(PotentialAt(Formula::VerticalTwoLayer, in, x, 20, z), ownBuried) << what << " x " << x << " z " << z;
                }
        }
}

// Given the form's Rз, a two-layer electrode stands at Iз·Rз whatever method found R (the tables'
// rod stood 24 % above it), and no point of the ground above that; a device's rods and strips
// share the current, not Rз.
TEST(PotentialFormulas, TwoLayerElectrodeStandsAtCurrentTimesTheFormsResistance)
{
    for (Formula f : {Formula::VerticalAtSurfaceTwoLayer, Formula::VerticalTwoLayer, Formula::HorizontalTwoLayer,
                      Formula::ParallelStripsTwoLayer})
        for (auto [ro1, ro2] : {std::pair{300.0, 40.0}, {40.0, 300.0}})
            for (double H : {2.5, 5.0, 10.0}) {
                Inputs in = deviceInputs(f);
                in.ro = ro1;
                in.ro2 = ro2;
                in.H = H;
                in.R = 13.57;
                in.digits = 1;
                const std::string what = std::to_string(int(f)) + " " + std::to_string(ro1) + " H " + std::to_string(H);
                const double own = electrodePotential(f, in);
                EXPECT_DOUBLE_EQ(own, 1357) << what;
                for (double x = 10; x <= 30; x += 0.5)
                    for (double z : {0.0, 0.7, 3.0, 6.0})
                        EXPECT_LE(PotentialAt(f, in, x, 20.25, z), own) << what << " x " << x << " z " << z;
                // the field keeps its shape: 2 m off the electrode it is the same share of Uз
                Inputs noR = in;
                noR.R = 0;
                noR.digits = 3;
                in.digits = 3;
                const double share = PotentialAt(f, noR, 20, 22, 0) / electrodePotential(f, noR);
                EXPECT_NEAR(PotentialAt(f, in, 20, 22, 0) / own, share, 1e-3) << what;
            }
    // the comb's rods carry shares of the current: Rз of the whole does not reach them
    Inputs comb = deviceInputs(Formula::CombTwoLayer);
    const double without = electrodePotential(Formula::CombTwoLayer, comb);
    comb.R = 1000;
    EXPECT_DOUBLE_EQ(electrodePotential(Formula::CombTwoLayer, comb), without);
}

TEST(PotentialFormulas, ValueAtTheElectrodeIsItsMaximum)
{
    for (Formula f : kAll) {
        const Inputs in = deviceInputs(f);
        const double own = electrodePotential(f, in);
        EXPECT_GT(own, 0) << int(f);
        for (double x = 0; x <= 40; x += 0.75)
            for (double y = 0; y <= 40; y += 1.25)
                EXPECT_LE(PotentialAt(f, in, x, y, 0), own * 1.0001 + 1e-9) << int(f) << " " << x << " " << y;
    }
    // points inside a buried rod and a sphere give their own potential
    const Inputs in = base();
    EXPECT_EQ(PotentialAt(Formula::VerticalInGround, in, 20, 20, 4), electrodePotential(Formula::VerticalInGround, in));
    EXPECT_EQ(PotentialAt(Formula::Sphere, in, 20.005, 20, 0.7), electrodePotential(Formula::Sphere, in));
}

TEST(PotentialFormulas, SymmetryAndFarFieldDecay)
{
    for (Formula f : kAll) {
        const Inputs in = deviceInputs(f);
        for (auto [dx, dy] : {std::pair{1.5, 2.25}, {6.0, 0.5}, {0.25, 7.0}}) {
            const double u = PotentialAt(f, in, 20 + dx, 20 + dy, 0);
            EXPECT_NEAR(PotentialAt(f, in, 20 - dx, 20 + dy, 0), u, 1.5e-3) << int(f);
            EXPECT_NEAR(PotentialAt(f, in, 20 + dx, 20 - dy, 0), u, 1.5e-3) << int(f);
        }
        // homogeneous far field ρI/(2πr), and two-layer potentials falling off with distance
        Inputs far = in;
        far.A = far.B = 4000;
        far.konturA = far.konturB = 10;
        const double u1 = PotentialAt(f, far, 2000 + 300, 2000 + 400, 0);
        const double u2 = PotentialAt(f, far, 2000 + 600, 2000 + 800, 0);
        EXPECT_NEAR(u1 / u2, 2.0, 0.02) << int(f);
        far.ro2 = far.ro;
        EXPECT_NEAR(PotentialAt(f, far, 2000 + 300, 2000 + 400, 0) * 2 * kPi * 500 / (100 * 100), 1.0, 0.01) << int(f);
    }
    // axisymmetric electrodes: the same value at the same distance
    for (Formula f : {Formula::VerticalAtSurface, Formula::VerticalInGround, Formula::RoundPlate, Formula::Sphere,
                      Formula::VerticalTwoLayer})
        EXPECT_NEAR(PotentialAt(f, base(), 23, 24, 0), PotentialAt(f, base(), 25, 20, 0), 1e-9) << int(f);
}

TEST(PotentialFormulas, PinnedValuesOfEveryFormula)
{
    // ρ 100, ρ2 50, H 1, L 5, D 0,02, T 0,7, I 100, zone 40 × 40, N 3 (contour 8 on 10 × 10), s 5
    struct Case { Formula f; double own, a, b, c; };
    const Case cases[] = {
        {Formula::VerticalAtSurface, 2199, 736, 281, 152},
        {Formula::VerticalInGround, 2109, 569, 267, 149},
        {Formula::Hemisphere, 159155, 1592, 318, 159},
        {Formula::HorizontalInGround, 2406, 1215, 315, 160},
        {Formula::HorizontalOnSurface, 3956, 3956, 318, 163},
        {Formula::RoundPlate, 250000, 1592, 318, 159},
        {Formula::Sphere, 80146, 1304, 315, 157},
        {Formula::VerticalAtSurfaceTwoLayer, 1222, 402, 149, 78},
        {Formula::VerticalTwoLayer, 1087, 312, 140, 76},
        {Formula::HorizontalTwoLayer, 1973, 842, 174, 89},
        {Formula::ParallelStrips, 1002, 605, 352, 147},
        {Formula::ParallelStripsTwoLayer, 768, 391, 204, 82},
        {Formula::CombTwoLayer, 456, 200, 127, 88},
        {Formula::ContourTwoLayer, 226, 122, 124, 80},
        {Formula::Rays, 1373, 842, 303, 171},
    };
    for (const Case& c : cases) {
        Inputs in = deviceInputs(c.f);
        in.digits = 0;
        EXPECT_EQ(electrodePotential(c.f, in), c.own) << int(c.f);
        EXPECT_EQ(PotentialAt(c.f, in, 21, 20, 0), c.a) << int(c.f);
        EXPECT_EQ(PotentialAt(c.f, in, 23, 24, 0), c.b) << int(c.f);
        EXPECT_EQ(PotentialAt(c.f, in, 30, 20, 1.5), c.c) << int(c.f);
    }
}

TEST(PotentialFormulas, DevicesAreTheSumOfTheirElectrodes)
{
    Inputs in = base();
    in.N = 3;
    Inputs one = in;
    one.I = in.I / 3;
    double sum = 0;
    for (double y : {15.0, 20.0, 25.0}) {
        double z = 0;
        sum += PotentialHorizontalInGround(one, 20, y, 23, 24, z);
    }
    EXPECT_NEAR(PotentialAt(Formula::ParallelStrips, in, 23, 24, 0), sum, 1e-9);
    // a comb of one rod is that rod
    in.N = 1;
    in.H = 10;
    EXPECT_EQ(PotentialAt(Formula::CombTwoLayer, in, 23, 24, 0), PotentialAt(Formula::VerticalTwoLayer, in, 23, 24, 0));
    // the contour's Uз is taken on the middle rod of its first row
    in.N = 12;
    in.konturA = 20;
    in.konturB = 10;
    const Point p = characteristicPoint(Formula::ContourTwoLayer, in);
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 15);
    EXPECT_EQ(p.z, 0.7);
    in.konturA = 15;
    in.konturB = 15;
    EXPECT_EQ(characteristicPoint(Formula::ContourTwoLayer, in).x, 17.5);
    EXPECT_EQ(characteristicPoint(Formula::ContourTwoLayer, in).y, 12.5);
}

TEST(PotentialValidation, ReportsTheFirstInputThatCannotBeEvaluated)
{
    struct Case { Formula f; void (*change)(Inputs&); const char* message; };
    const Case cases[] = {
        {Formula::VerticalAtSurface, [](Inputs& i) { i.I = 0; }, "Значение тока, стекающего в землю должно быть больше 0."},
        {Formula::VerticalAtSurface, [](Inputs& i) { i.B = -1; }, "Значение ширины зоны должно быть больше 0."},
        // A current or a zone at the largest numbers a double holds: no INF for a potential.
        {Formula::VerticalAtSurface, [](Inputs& i) { i.I = 1e308; }, "Значение тока, стекающего в землю должно быть не больше 1000000000000."},
        // A current of a dozen digits is still a current the window shows potentials of.
        {Formula::VerticalAtSurface, [](Inputs& i) { i.I = 999999999999; }, ""},
        {Formula::Rays, [](Inputs& i) { i.A = std::numeric_limits<double>::max(); }, "Значение длины зоны должно быть не больше 1000000."},
        {Formula::Sphere, [](Inputs& i) { i.B = 1000001; }, "Значение ширины зоны должно быть не больше 1000000."},
        {Formula::VerticalAtSurface, [](Inputs& i) { i.L = 0; }, "Значение длины заземлителя должно быть больше 0."},
        {Formula::Hemisphere, [](Inputs& i) { i.D = 0; }, "Значение диаметра заземлителя должно быть больше 0."},
        {Formula::Sphere, [](Inputs& i) { i.T = -0.5; }, "Значение глубины заложения заземлителя не может быть меньше 0."},
        {Formula::VerticalTwoLayer, [](Inputs& i) { i.H = 0; }, "Значение толщины верхнего слоя земли должно быть больше 0."},
        {Formula::HorizontalTwoLayer, [](Inputs& i) { i.ro = 0; }, "Значение удельного сопротивления верхнего слоя должно быть больше 0."},
        {Formula::ParallelStrips, [](Inputs& i) { i.N = 0; }, "Значение количества электродов должно быть больше 0."},
        {Formula::CombTwoLayer, [](Inputs& i) { i.N = 4; i.s = 0; }, "Значение расстояния между электродами должно быть больше 0."},
        {Formula::ContourTwoLayer, [](Inputs& i) { i.N = 10; i.konturA = i.konturB = 10; },
         "Расчет потенциалов для контура из 10 электродов не предусмотрен: размещение электродов задано для 4, 6, 8 и 12 электродов."},
        {Formula::ContourTwoLayer, [](Inputs& i) { i.N = 4; i.konturA = 0; }, "Значение длины контура должно быть больше 0."},
    };
    for (const Case& c : cases) {
        Inputs in = base();
        c.change(in);
        EXPECT_EQ(validate(c.f, in), c.message);
    }
    // inputs a formula does not read are not checked
    Inputs in = base();
    in.H = 0;
    in.N = 0;
    EXPECT_EQ(validate(Formula::VerticalAtSurface, in), "");
    in.N = 1;
    in.s = 0;
    EXPECT_EQ(validate(Formula::ParallelStrips, in), "");  // one strip needs no spacing
}

TEST(PotentialFormulas, NoPoleAnywhereInTheZone)
{
    // points on axes, on image axes and above the surface stay finite
    for (Formula f : kAll) {
        Inputs in = deviceInputs(f);
        in.T = 2;  // the conductor's image in the boundary then lies on the surface
        in.H = 1;
        for (double z : {-1.0, 0.0, 1.0, 2.0, 3.0})
            for (double x = 10; x <= 30; x += 0.5)
                for (double y : {15.0, 19.99, 20.0, 20.01, 25.0})
                    EXPECT_TRUE(std::isfinite(PotentialAt(f, in, x, y, z))) << int(f) << " " << x << " " << y << " " << z;
    }
}
