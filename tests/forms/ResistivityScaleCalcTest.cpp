// The calculations that once rounded an element's resistance or ρэ before R was formed, run on
// the shipped tables with every resistivity of their inputs multiplied by k over 0,01 … 200
// (1 … 20 000 Ом·м from a base of 100): R must follow k within what the rounded steps carry, one
// unit of each step's last digit taken through the rest of the calculation, and no more.
#include "FormData.h"
#include "FundCalc.h"
#include "FundSvNCalc.h"
#include "GorSetN1Calc.h"
#include "GorSetNU.h"
#include "GorizCalc.h"
#include "HakGorCalc.h"
#include "HakVertCalc.h"
#include "KonturCalc.h"
#include "MKFundCalc.h"
#include "NumText.h"
#include "RoundingAllowance.h"
#include "Set6Calc.h"
#include "ShapeCalc.h"
#include "StandCalc.h"
#include "StandNCalc.h"
#include "UVert2Calc.h"
#include "Vert2_1Calc.h"
#include "VertSetCalc.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Two real layers of k·100 and k·300 Ом·м (thicknesses in м), as the layer dialog stores them.
layers::LayerRows scaledLayers(double k, double h1 = 2, double h2 = 50)
{
    // The rows hold their numbers as text, so each value goes through num::general here. At k =
    // 0,5 the two resistivities are 50 and 150 Ом·м, while the thicknesses stay as given.
    layers::LayerRows rows;
    for (auto [ro, h] : {std::pair{100 * k, h1}, {300 * k, h2}}) {
        const QString r = num::general(ro);
        // With a Кп of 1 the resistivity before and after the factor is the same, so one text
        // fills both fields.
        rows << layers::LayerRow{QStringLiteral("слой"), r, QStringLiteral("1"), r, num::general(h), {}, {}};
    }
    return rows;
}

// Gives 0,8 for the table kivz and 0,9 for other names, whatever the remaining arguments, so a
// change in R between two factors cannot come from this lookup.
std::optional<double> fixedKI(const QString& table, const QString&, int, double)
{
    return table == QStringLiteral("kivz") ? 0.8 : 0.9;
}

// R of one method at the factor k; nullopt when the method refuses (a failure of the case).
struct ScaleCase {
    const char* name;
    // Called repeatedly with the same k by the probe, so a case builds its inputs afresh each time
    // and lets nothing carry over from one call to the next.
    std::function<std::optional<double>(double k)> r;
};

// Turns a method's own success flag into the nullopt that expectFollowsScale reports; the number
// that comes with a refusal is dropped and never compared.
std::optional<double> okOr(bool ok, double r)
{
    if (!ok) return std::nullopt;
    return r;
}

// Fills the fields that the foundation stands and the salted rods have in common, which is why it
// is a template over their input types. It sets no resistivity and no layers: the caller adds
// those, scaled by k, to the returned copy.
template <class In>
In twoModelBase(In in)
{
    in.nv = 5;
    in.placement = stand::Row;
    in.lv = 3;
    in.dv = 0.05;
    in.t = 0.7;
    in.s = 9;
    in.dg = 0.016;
    in.vert.kHras = 2;
    in.gor.kHras = 1;
    in.gor.hMax = 100;
    in.ki = fixedKI;
    return in;
}

std::vector<ScaleCase> scaleCases()
{
    return {
        {"standard device", [](double k) {
             standcalc::Inputs in;
             // Only the resistivities carry k. The geometry stays fixed, since R is proportional
             // to ρ only while the lengths do not move.
             in.ro0v = in.ro0g = 100 * k;
             in.lv = 3, in.dv = 0.012, in.to = 0.7, in.s = 3, in.nv = 5, in.dg = 0.02;
             const auto r = standcalc::Compute(in, stand::Settings{},
                                               [](const QString& t, const QString& l, int n, double x) {
                                                   // This method expects a coef::Result instead of a
                                                   // bare number, so the constant from fixedKI is
                                                   // wrapped in one.
                                                   return coef::Result{fixedKI(t, l, n, x), 1, {}, {}};
                                               });
             return okOr(r.ok, r.r);
         }},
        {"standard device in layers", [](double k) {
             standn::Inputs in;
             in.nv = 5, in.lv = 3, in.dv = 0.012, in.depth = 0.7, in.s = 3, in.dg = 0.02;
             in.rowsV = in.rowsG = scaledLayers(k);
             in.vert.kHras = 1.2, in.gor.kHras = 0.3, in.gor.hMax = 20;
             in.ki = fixedKI;
             const auto r = standn::Compute(in);
             return okOr(r.ok(), r.r);
         }},
        {"stands of a foundation", [](double k) {
             fundsvn::Inputs in = twoModelBase(fundsvn::Inputs{});
             // Must come after twoModelBase, which would otherwise put its own 0,05 back.
             in.dv = fundsvn::StandDiameter(0.3, 0);
             in.rowsV = in.rowsG = scaledLayers(k);
             const auto r = fundsvn::Compute(in);
             return okOr(r.ok(), r.r);
         }},
        {"salted rods", [](double k) {
             hakvert::Inputs in = twoModelBase(hakvert::Inputs{});
             // A third resistivity beside the two layers. It has to scale with them: left at 20 it
             // would make R follow a mixture of scaled and fixed soils.
             in.ro0n = 20 * k;
             in.da = 0.15;
             in.rowsV = in.rowsG = scaledLayers(k);
             const auto r = hakvert::Compute(in);
             return okOr(r.ok(), r.r);
         }},
        {"salted strips", [](double k) {
             hakgor::Inputs in;
             in.d = 0.054, in.l = 3, in.t = 0.5, in.to = 0.5, in.s = 6.6, in.n = 2, in.dl = 0.15, in.da = 0.15;
             in.ro0n = 20 * k;
             in.rows = scaledLayers(k);
             in.settings.model.kHras = 0.3, in.settings.model.hMax = 10;
             in.ki = fixedKI;
             const auto r = hakgor::Compute(in);
             return okOr(r.ok(), r.r);
         }},
        {"prefabricated foundation",
         [](double k) -> std::optional<double> { return fund::ComputePrefab(100 * k, 1, 2.5, 0.4, 1.8, 1.8, 4, 0.8, false).r; }},
        {"bolted foundation field", [](double k) -> std::optional<double> {
             mkfund::FieldInput in;
             in.nb = 2, in.n = 1, in.l = 0.6, in.db = 0.042, in.dbb = 0.3, in.s = 100, in.kp = 17.94;
             // All three resistivities take the same k, from bases of 120, 200 and 80 Ом·м. No
             // success flag is read here, so this case never gives nullopt.
             in.pekv = 120 * k, in.pb = 200 * k, in.p1 = 80 * k;
             return mkfund::ComputeField(in).r;
         }},
        {"contour over two layers", [](double k) {
             const auto r = kontur2::Calculate(100 * k, 1, 300 * k, 1, 2, 100);
             return okOr(r.ok, r.r);
         }},
        {"contour in soil growing with depth", [](double k) {
             const auto r = konturei::Calculate(100 * k, 1, 0.1, 100);
             return okOr(r.found, r.r);
         }},
        {"contour over layers", [](double k) {
             // The lower layer is 3 m here, not the default 50 m.
             layers::LayerRows rows = scaledLayers(k, 2, 3);
             const auto r = konturn::Calculate(rows, 100);
             return okOr(r.ok, r.r);
         }},
        {"strip through two layers", [](double k) {
             // Success is told by an empty problem text here, not by a flag.
             const auto o = goriz2::ComputeR1(100 * k, 1, 300 * k, 1, 0.016, 20, 2, 0.7);
             return okOr(o.problem.isEmpty(), o.r);
         }},
        {"rod from the surface through two layers", [](double k) -> std::optional<double> {
             uvert2::Parts p;
             return uvert2::ComputeR(100 * k, 1, 300 * k, 1, 0.016, 5, 1.3, p);
         }},
        {"rod at a depth through two layers", [](double k) -> std::optional<double> {
             // The method fills p with its partial results; the call needs it, but only the
             // returned R is compared.
             vert2_1::Parts p;
             return vert2_1::ComputeR(100 * k, 1, 300 * k, 1, 1.7, 0.7, 5, 0.016, p);
         }},
        {"edge plate across two layers", [](double k) -> std::optional<double> {
             double a1 = 0, a2 = 0;
             // Writes the two shares into a1 and a2, which EquivalentRho then weighs against the
             // layers' resistivities. They come from geometry alone, so they are the same at each
             // k.
             shape::EdgeSplit(1.1, 0.7, 1, a1, a2);
             return shape::EdgePlateR(shape::EquivalentRho(1, a1, a2, 100 * k, 300 * k), 1, 0.004, 0.7, false);
         }},
    };
}

// The case at k against the case at 200 (where R has many digits) scaled by k/200: the difference
// may be what the rounded steps of both runs carry.
void expectFollowsScale(const ScaleCase& c, std::initializer_list<double> factors)
{
    using namespace testsupport;
    // Wraps the case at one k as the probe wants it, a call without arguments that returns a list
    // of values. The inner lambda keeps its own k, because the outer parameter is gone when the
    // probe calls it.
    const auto at = [&c](double k) -> ProbedCalculation {
        return [&c, k]() -> std::optional<std::vector<double>> {
            const std::optional<double> r = c.r(k);
            if (!r) return std::nullopt;
            return std::vector<double>{*r};
        };
    };
    const ProbedRun top = probedRun(at(200));
    // A zero or negative reference would make the expected values below meaningless, so the case
    // stops here.
    ASSERT_TRUE(top.values && top.values->front() > 0) << c.name;
    for (const double k : factors) {
        const ProbedRun run = probedRun(at(k));
        ASSERT_TRUE(run.values) << c.name << " ×" << k;
        // The two lists are not interchangeable: topSteps indexes the steps of the run at 200,
        // steps those of the run at k.
        const auto [topSteps, steps] = scaleDependentSteps(top, run);
        const auto shifts = nudgedShifts(at(k), run, steps);
        // Both runs were rounded, so both allowances count. The one at 200 is brought down by
        // k/200 like R itself: at k = 0,5 the ratio is 0,0025, and a shift of 0,01 there allows
        // 0,000025 here.
        const double allowed = shiftSum(shifts, 1).front() + roundingAllowance(at(200), top, topSteps).front() * k / 200;
        // A conductance rounded on its way to R is no rounding R may carry (it cuts its digits as ρ rises).
        for (const int step : conductanceSteps(top, run, k / 200)) {
            // The shifts lie in the order of steps, not by step number, so the position of the
            // step has to be found first. A step that is not in the list has no shift to judge.
            const auto at = std::find(steps.begin(), steps.end(), step);
            if (at != steps.end() && shifts[at - steps.begin()].front() > 0)
                ADD_FAILURE() << c.name << " ×" << k << ": a conductance " << run.steps[step].value << " rounded to "
                              << run.steps[step].decimals << " decimals moves R";
        }
        const double expected = top.values->front() * k / 200;
        // The relative 1e-12 covers the noise of double arithmetic, which remains even where no
        // rounded step allows anything. For a reference R of 400 at 200, the value expected at k =
        // 0,5 is 1.
        EXPECT_NEAR(run.values->front(), expected, allowed + 1e-12 * expected) << c.name << " ×" << k;
    }
}

class ResistivityScaleCalc : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // A fatal failure here keeps the test body from running without its tables; TearDown still
        // runs.
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
    }
    void TearDown() override { testsupport::FormData::close(); }
    testsupport::FormData data;
};

}  // namespace

TEST_F(ResistivityScaleCalc, ResistanceFollowsTheSoilsScale)
{
    // A fatal failure inside expectFollowsScale ends that call only, so the remaining cases are
    // still checked.
    for (const ScaleCase& c : scaleCases())
        expectFollowsScale(c, {0.01, 0.013, 0.02, 0.03, 0.05, 0.07, 0.1, 0.13, 0.2, 0.3, 0.5, 0.7, 1.0, 2.0, 5.0, 20.0, 50.0});
}

// ρэ itself, where a method forms it from rounded values: the layer model's ρ1э and ρ2э and the
// grids' ρэ follow k within what their rounded steps carry, as R does.
TEST_F(ResistivityScaleCalc, EquivalentResistivityFollowsTheSoilsScale)
{
    // Returns the whole result, so that a case can pick the rods' eqV or the conductor's eqG. Only
    // the upper thickness varies; the lower layer stays 50 m.
    const auto standLayers = [](double k, double h1) {
        standn::Inputs in;
        in.nv = 5, in.lv = 3, in.dv = 0.012, in.depth = 0.7, in.s = 3, in.dg = 0.02;
        in.rowsV = in.rowsG = scaledLayers(k, h1, 50);
        in.vert.kHras = 1.2, in.gor.kHras = 0.3, in.gor.hMax = 20;
        in.ki = fixedKI;
        return standn::Compute(in);
    };
    const vertset::Grid grid{5, 5, 4, 4, 0.7, 3, 16};
    // Computed once, outside the probed calls: it does not depend on k, and its own rounding is
    // therefore not among the steps the probe sees.
    const vertset::Geometry geo = vertset::geometry(grid);
    const std::vector<ScaleCase> cases{
        {"rods' model, upper layer 2 m", [&](double k) { return std::optional(standLayers(k, 2).eqV.pe); }},
        {"rods' model, upper layer 3,3 m", [&](double k) { return std::optional(standLayers(k, 3.3).eqV.pe); }},
        {"conductor's model, upper layer 0,5 m", [&](double k) { return std::optional(standLayers(k, 0.5).eqG.pe); }},
        {"grid by method 1", [](double k) {
             const auto r = gorsetn1::compute(100 * k, 300 * k, 2, 0.7, 400, 4, 0.001, 0.035);
             return okOr(r.ok(), r.pe);
         }},
        {"grid", [](double k) {
             const auto r = gorsetnf::compute(100 * k, 300 * k, 2, 0.7, 400, 200, 10);
             return okOr(r.ok(), r.pe);
         }},
        {"grid with rods by K", [&](double k) {
             const auto r = vertset::ComputeK(100 * k, 300 * k, 2, grid, geo);
             return okOr(r.ok(), r.pe);
         }},
        {"grid with rods by method 1", [&](double k) {
             // The lengths go in divided by √s, as ratios free of k; only the two resistivities
             // scale.
             const auto r = vertset::ComputeMethod1(100 * k, 300 * k, 2, grid, geo.s, vertset::Frequency(geo.s, geo.lg),
                                                    geo.cLv, grid.lv / std::sqrt(geo.s), grid.t / std::sqrt(geo.s), 0.02);
             return okOr(r.ok(), r.pe);
         }},
        {"grid with rods in two layers", [&](double k) {
             // Filled by position, so the order of the values must match the members of
             // set6::Inputs.
             set6::Inputs in{100 * k, 1, 300 * k, 1, 2, 0.7, geo.s, geo.lg, grid.lv, grid.nv, geo.c, geo.totn, true};
             const auto r = set6::Compute(in);
             return okOr(r.ok(), r.pe);
         }},
    };
    for (const ScaleCase& c : cases) expectFollowsScale(c, {0.01, 0.013, 0.02, 0.03, 0.05, 0.1, 1.0, 50.0});
}
