// The grids in multi-layer soil without widgets: the reduction by the grid's rule and the
// lookup of ρэ/ρ2э (method 1: the three lookups Aп, dH, ρэ/ρ2э), alone and in a fitting run of
// 10 000 steps over A and Nг × Nв.
#include "Database.h"
#include "FitEngine.h"
#include "GorSetN1Calc.h"
#include "GorSetNForm.h"
#include "GorSetNU.h"
#include "LayerModel.h"
#include "NumText.h"
#include "SeedStore.h"

#include <QTemporaryDir>
#include <functional>
#include <benchmark/benchmark.h>

namespace {

struct GorSetNBenchStore {
    QTemporaryDir dir;
    GorSetNBenchStore()
    {
        store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
        db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    }
    ~GorSetNBenchStore() { db::close(); }
};

// The model of loam (of `h1` m) over sand for the grid, the settings read once as a fitting run
// does (its steps read the model's numbers only, as the calculation's do here too).
layers::Model gorSetNBenchModel(const gorsetform::Grid& g, double s, double l, const char* h1)
{
    const layers::LayerRows rows{{"суглинок", "100", "1", "100", h1, "", ""}, {"песок", "300", "1", "300", "40", "", ""}};
    layers::ModelInput in;
    in.electrode = layers::Electrode::Horizontal;
    in.rows = rows;
    in.L = l;
    in.To = g.t;
    in.gridArea = s;
    static const layers::ModelSettings settings = layers::gorSettings(QStringLiteral("HrasMaxGorSet"));
    in.settings = settings;
    in.adjustLastLayer = true;
    in.numbersOnly = true;
    return layers::reduce(in);
}

double gorSetNBenchR(const gorsetform::Grid& g)
{
    const gorsetform::Geometry geo = gorsetform::geometry(g);
    const layers::Model m = gorSetNBenchModel(g, geo.s, geo.l, "2");
    return gorsetnf::compute(m.pe1Value, m.pe2Value, m.he1Value, g.t, geo.s, geo.l, geo.lS).r;
}

void BM_GorSetNFCalculation(benchmark::State& state)
{
    GorSetNBenchStore s;
    const gorsetform::Grid g{3, 2, 5, 5, 0.7};
    for (auto _ : state) benchmark::DoNotOptimize(gorSetNBenchR(g));
}
BENCHMARK(BM_GorSetNFCalculation);

// A 1..25 by 1, Nг 1..20 and Nв 1..20: 25 · 20 · 20 = 10 000 steps, none meets the target.
void gorSetNBenchFit(benchmark::State& state, const std::function<FitStep(const gorsetform::Grid&)>& step)
{
    GorSetNBenchStore s;
    gorsetform::Grid g{3, 2, 5, 5, 0.7};
    FitHooks hooks;
    hooks.setValue = [&](const QString& name, double v) {
        if (name == QStringLiteral("A")) g.a = v;
        else if (name == QStringLiteral("Ng")) g.ng = v;
        else g.nv = v;
    };
    hooks.compute = [&] { return step(g); };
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

void BM_GorSetNFFit10k(benchmark::State& state)
{
    gorSetNBenchFit(state, [](const gorsetform::Grid& g) { return FitStep::result(gorSetNBenchR(g)); });
}
BENCHMARK(BM_GorSetNFFit10k)->Unit(benchmark::kMillisecond);

// Method 1 with a round conductor of 12 mm over 1,5 m of loam, or a violated step.
FitStep gorSetN1BenchStep(const gorsetform::Grid& g)
{
    const gorsetn1::Geometry geo = gorsetn1::geometry(g, 0.012);
    if (!gorsetn1::geometryProblem(g.a, g.b, geo.m, geo.dS, geo.tS).isEmpty()) return FitStep::violated();
    const layers::Model m = gorSetNBenchModel(g, geo.s, geo.l, "1,5");
    const gorsetn1::Result r = gorsetn1::compute(m.pe1Value, m.pe2Value, m.he1Value, g.t, geo.s, geo.m, geo.dS, geo.tS);
    if (!r.ok() || !gorsetn1::ratioProblem(r.p1p2).isEmpty() || !gorsetn1::depthProblem(r.hTS).isEmpty())
        return FitStep::violated();
    return FitStep::result(r.r);
}

void BM_GorSetN1FCalculation(benchmark::State& state)
{
    GorSetNBenchStore s;
    const gorsetform::Grid g{3, 2, 5, 5, 0.7};
    for (auto _ : state) benchmark::DoNotOptimize(gorSetN1BenchStep(g));
}
BENCHMARK(BM_GorSetN1FCalculation);

// The three lookups alone.
void BM_GorSetN1FLookups(benchmark::State& state)
{
    GorSetNBenchStore s;
    for (auto _ : state) benchmark::DoNotOptimize(gorsetn1::compute(100, 300, 1.5, 0.7, 150, 5.124, 0.0009798, 0.05715));
}
BENCHMARK(BM_GorSetN1FLookups);

void BM_GorSetN1FFit10k(benchmark::State& state) { gorSetNBenchFit(state, gorSetN1BenchStep); }
BENCHMARK(BM_GorSetN1FFit10k)->Unit(benchmark::kMillisecond);

}  // namespace
