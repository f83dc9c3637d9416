// The grid in multi-layer soil without widgets: the reduction by the grid's rule and the
// lookup of ρэ/ρ2э, alone and in a fitting run of 10 000 steps over A and Nг × Nв.
#include "Database.h"
#include "FitEngine.h"
#include "GorSetNForm.h"
#include "GorSetNU.h"
#include "LayerModel.h"
#include "NumText.h"
#include "SeedStore.h"

#include <QTemporaryDir>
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

double gorSetNBenchR(const gorsetform::Grid& g)
{
    static const layers::LayerRows rows{{"суглинок", "100", "1", "100", "2", "", ""}, {"песок", "300", "1", "300", "40", "", ""}};
    const gorsetform::Geometry geo = gorsetform::geometry(g);
    layers::ModelInput in;
    in.electrode = layers::Electrode::Horizontal;
    in.rows = rows;
    in.L = geo.l;
    in.To = g.t;
    in.gridArea = geo.s;
    // The settings as a fitting run takes them, once.
    static const layers::ModelSettings settings = layers::gorSettings(QStringLiteral("HrasMaxGorSet"));
    in.settings = settings;
    in.adjustLastLayer = true;
    const layers::Model m = layers::reduce(in);
    return gorsetnf::compute(num::parseOr(m.pe1, 0), num::parseOr(m.pe2, 0), num::parseOr(m.he1, 0), g.t, geo.s, geo.l, geo.lS).r;
}

void BM_GorSetNFCalculation(benchmark::State& state)
{
    GorSetNBenchStore s;
    const gorsetform::Grid g{3, 2, 5, 5, 0.7};
    for (auto _ : state) benchmark::DoNotOptimize(gorSetNBenchR(g));
}
BENCHMARK(BM_GorSetNFCalculation);

// A 1..25 by 1, Nг 1..20 and Nв 1..20: 25 · 20 · 20 = 10 000 steps, none meets the target.
void BM_GorSetNFFit10k(benchmark::State& state)
{
    GorSetNBenchStore s;
    gorsetform::Grid g{3, 2, 5, 5, 0.7};
    FitHooks hooks;
    hooks.setValue = [&](const QString& name, double v) {
        if (name == QStringLiteral("A")) g.a = v;
        else if (name == QStringLiteral("Ng")) g.ng = v;
        else g.nv = v;
    };
    hooks.compute = [&] { return FitStep::result(gorSetNBenchR(g)); };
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
BENCHMARK(BM_GorSetNFFit10k)->Unit(benchmark::kMillisecond);

}  // namespace
