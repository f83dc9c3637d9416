// The standard device in multi-layer soil as TStandNFm fits it, without widgets: every step
// reduces both layer tables, looks up ρэ/ρ2э of both models and both utilisation coefficients.
// S 3..12,9 by 0,1 × Nв 2..51: 5 000 combinations within S/Lв 0,5 .. 6, none meets the target.
// And one calculation over ten layers.
#include "Database.h"
#include "FitEngine.h"
#include "NumText.h"
#include "SeedStore.h"
#include "StandNCalc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds count layers whose ro cycles through 100, 170, 240 and 310. Only the last gets h "30":
// for three layers h is 0,8, 0,8 and 30. A count of 1 gives just the thick layer, and 0 an empty
// table.
layers::LayerRows standNBenchLayers(int count)
{
    layers::LayerRows out;
    for (int i = 0; i < count; ++i) {
        const QString ro = QString::number(100 + 70 * (i % 4)), h = i + 1 == count ? QStringLiteral("30") : QStringLiteral("0,8");
        out << layers::LayerRow{QStringLiteral("суглинок"), ro, QStringLiteral("1"), ro, h, {}, {}};
    }
    return out;
}

standn::Inputs standNBenchInputs(int layers)
{
    standn::Inputs in;
    in.placement = stand::Row;
    in.nv = 5;
    in.lv = 3;
    in.dv = 0.016;
    in.depth = 0.7;
    in.s = 3;
    in.dg = 0.016;
    // Both models start from the same layers, so they differ only through the vert and gor
    // settings below.
    in.rowsV = in.rowsG = standNBenchLayers(layers);
    in.vert.kHras = 1.3;
    in.gor.kHras = 0.3;
    in.gor.hMax = 30;
    return in;
}

// Has to outlive the timed loop, since the calculations read the coefficient tables from this
// database; it is closed before its directory goes.
struct StandNBenchStore {
    QTemporaryDir dir;
    StandNBenchStore()
    {
        store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
        db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    }
    ~StandNBenchStore() { db::close(); }
};

void BM_StandNFit5k(benchmark::State& state)
{
    StandNBenchStore store;
    standn::Inputs in = standNBenchInputs(3);
    const stand::Settings settings;
    FitHooks hooks;
    hooks.setValue = [&](const QString& name, double v) {
        if (name == QStringLiteral("S")) in.s = v;
        else in.nv = int(v);
        // Derived from both inputs, so it is refreshed on every change rather than left to go
        // stale: S = 4.5 with in.lv = 3 gives 1.5. Over the whole range it runs from 1 to 4.3.
        in.ratio = num::round(in.s / in.lv, 5);
    };
    hooks.compute = [&] {
        // Evaluate reads the inputs that setValue has just changed. The resistance is taken only
        // when no condition is violated.
        const standn::FitEval e = standn::Evaluate(in, 0, settings);
        return e.violated ? FitStep::violated() : FitStep::result(e.result.r);
    };
    hooks.advance = [] {};
    hooks.yield = [] {};
    bool stop = false;
    hooks.breakFlag = &stop;
    // S gives 100 values and N gives 50. N moves in whole steps, so the cast to int in the hook
    // loses nothing.
    const std::vector<FitRange> ranges{{QStringLiteral("S"), 3, 12.9, 0.1}, {QStringLiteral("N"), 2, 51, 1}};
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, 0.0001, hooks);
        benchmark::DoNotOptimize(out);
        state.counters["evaluations"] = double(out.evaluations);
    }
}
BENCHMARK(BM_StandNFit5k)->Unit(benchmark::kMillisecond);

void BM_StandNTenLayers(benchmark::State& state)
{
    StandNBenchStore store;
    // The inputs do not change between passes, so every iteration repeats the same full
    // calculation.
    const standn::Inputs in = standNBenchInputs(10);
    for (auto _ : state) {
        const standn::Result r = standn::Compute(in);
        benchmark::DoNotOptimize(r.r);
    }
}
BENCHMARK(BM_StandNTenLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
