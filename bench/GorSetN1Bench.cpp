// The grid in multi-layer soil by method 1 without widgets: the reduction by the grid's rule and
// the three lookups (Aп, dH, ρэ/ρ2э), alone and in a fitting run of 10 000 steps over A, Nг, Nв.
#include "Database.h"
#include "FitEngine.h"
#include "GorSetN1Calc.h"
#include "LayerModel.h"
#include "NumText.h"
#include "SeedStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct GorSetN1BenchStore {
    QTemporaryDir dir;
    GorSetN1BenchStore()
    {
        store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
        db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    }
    ~GorSetN1BenchStore() { db::close(); }
};

// R of the grid with a round conductor of 12 mm over loam and sand, or a violated step.
FitStep gorSetN1BenchStep(const gorsetform::Grid& g)
{
    static const layers::LayerRows rows{{"суглинок", "100", "1", "100", "1,5", "", ""}, {"песок", "300", "1", "300", "40", "", ""}};
    const gorsetn1::Geometry geo = gorsetn1::geometry(g, 0.012);
    if (!gorsetn1::geometryProblem(g.a, g.b, geo.m, geo.dS, geo.tS).isEmpty()) return FitStep::violated();
    layers::ModelInput in;
    in.electrode = layers::Electrode::Horizontal;
    in.rows = rows;
    in.L = geo.l;
    in.To = g.t;
    in.gridArea = geo.s;
    static const layers::ModelSettings settings = layers::gorSettings(QStringLiteral("HrasMaxGorSet"));
    in.settings = settings;
    in.adjustLastLayer = true;
    const layers::Model m = layers::reduce(in);
    const gorsetn1::Result r = gorsetn1::compute(num::parseOr(m.pe1, 0), num::parseOr(m.pe2, 0), num::parseOr(m.he1, 0), g.t,
                                                 geo.s, geo.m, geo.dS, geo.tS);
    if (!r.ok() || !gorsetn1::ratioProblem(r.p1p2).isEmpty() || !gorsetn1::depthProblem(r.hTS).isEmpty())
        return FitStep::violated();
    return FitStep::result(r.r);
}

void BM_GorSetN1FCalculation(benchmark::State& state)
{
    GorSetN1BenchStore s;
    const gorsetform::Grid g{3, 2, 5, 5, 0.7};
    for (auto _ : state) benchmark::DoNotOptimize(gorSetN1BenchStep(g));
}
BENCHMARK(BM_GorSetN1FCalculation);

// The model and the three lookups without the geometric gate: every step looks up.
void BM_GorSetN1FCalculationLookups(benchmark::State& state)
{
    GorSetN1BenchStore s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gorsetn1::compute(100, 300, 1.5, 0.7, 150, 5.124, 0.0009798, 0.05715));
    }
}
BENCHMARK(BM_GorSetN1FCalculationLookups);

// A 1..25 by 1, Nг 1..20 and Nв 1..20: 25 · 20 · 20 = 10 000 steps, none meets the target.
void BM_GorSetN1FFit10k(benchmark::State& state)
{
    GorSetN1BenchStore s;
    gorsetform::Grid g{3, 2, 5, 5, 0.7};
    FitHooks hooks;
    hooks.setValue = [&](const QString& name, double v) {
        if (name == QStringLiteral("A")) g.a = v;
        else if (name == QStringLiteral("Ng")) g.ng = v;
        else g.nv = v;
    };
    hooks.compute = [&] { return gorSetN1BenchStep(g); };
    hooks.advance = [] {};
    bool stop = false;
    hooks.breakFlag = &stop;
    const std::vector<FitRange> ranges{
        {QStringLiteral("A"), 1, 25, 1}, {QStringLiteral("Ng"), 1, 20, 1}, {QStringLiteral("Nv"), 1, 20, 1}};
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        benchmark::DoNotOptimize(out);
        state.counters["evaluations"] = double(out.evaluations);
    }
}
BENCHMARK(BM_GorSetN1FFit10k)->Unit(benchmark::kMillisecond);

}  // namespace
