// The horizontal grids: the three scheme views of the largest grid the counts allow, and
// fittings of 10 000 combinations of the grid and of the lattice (whose every step looks m up).
#include "Database.h"
#include "FitEngine.h"
#include "HorGridParts.h"
#include "SeedStore.h"
#include "Set1Calc.h"
#include "Set3Calc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 100 × 100 cells of 3 × 2 m at 1 : 200, both sides broken.
void BM_Set1Scheme100x100(benchmark::State& state)
{
    horgrid::GridScheme g;
    g.scale = 200;
    g.cellLength = 3;
    g.cellWidth = 2;
    g.along = g.across = 100;
    g.length = 300;
    g.width = 200;
    g.soil = QStringLiteral("суглинок");
    g.roText = QStringLiteral("100");
    for (auto _ : state) {
        const auto views = horgrid::DrawGridViews(g);
        benchmark::DoNotOptimize(views);
    }
}
BENCHMARK(BM_Set1Scheme100x100)->Unit(benchmark::kMillisecond);

FitHooks gridBenchHooks(std::function<void(const QString&, double)> set, std::function<FitStep()> compute, bool& stop)
{
    FitHooks hooks;
    hooks.setValue = std::move(set);
    hooks.compute = std::move(compute);
    hooks.advance = [] {};
    hooks.yield = [] {};
    hooks.breakFlag = &stop;
    return hooks;
}

// A 1..10 × B 1..10 × Nг 1..100: 10 000 grids, none meets the target.
void BM_Set1Fit10k(benchmark::State& state)
{
    double a = 0, b = 0, ng = 1;
    bool stop = false;
    const FitHooks hooks = gridBenchHooks(
        [&](const QString& name, double v) {
            if (name == QStringLiteral("A")) a = v;
            else if (name == QStringLiteral("B")) b = v;
            else ng = v;
        },
        [&] {
            const set1::Sizes s = set1::GridSizes(a, b, int(ng), 3);
            double ro = 0;
            return FitStep::result(set1::ComputeR(100, 1, s.s, s.l, ro));
        },
        stop);
    const std::vector<FitRange> ranges{{QStringLiteral("A"), 1, 10, 1}, {QStringLiteral("B"), 1, 10, 1}, {QStringLiteral("N"), 1, 100, 1}};
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        benchmark::DoNotOptimize(out);
        state.counters["evaluations"] = double(out.evaluations);
    }
}
BENCHMARK(BM_Set1Fit10k)->Unit(benchmark::kMillisecond);

// Type 3, cell length 5..14,9 × width 5..14,9 by 0,1: 10 000 lattices, m looked up in the
// shipped m.DB for every one whose b/a is within 1 .. 4.
void BM_Set3Fit10k(benchmark::State& state)
{
    QTemporaryDir dir;
    store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
    db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    double c = 0, w = 0;
    bool stop = false;
    const FitHooks hooks = gridBenchHooks(
        [&](const QString& name, double v) {
            if (name == QStringLiteral("c")) c = v;
            else w = v;
        },
        [&] {
            const set3::Lattice t = set3::Sizes(3, c, w);
            if (!set3::RatioAllowed(t.ratio)) return FitStep::violated();
            const set3::Outcome o = set3::ComputeR(3, 100, 1, t.ratio, t.l, 0.7, 0.02);
            return o.found() ? FitStep::result(o.r) : FitStep::violated();
        },
        stop);
    const std::vector<FitRange> ranges{{QStringLiteral("c"), 5, 14.9, 0.1}, {QStringLiteral("w"), 5, 14.9, 0.1}};
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        benchmark::DoNotOptimize(out);
        state.counters["evaluations"] = double(out.evaluations);
    }
    db::close();
}
BENCHMARK(BM_Set3Fit10k)->Unit(benchmark::kMillisecond);

}  // namespace
