// The grid in two-layer soil: the three scheme views of the densest grid its checks accept
// (S 10000 m², H 1 m, ρ1/ρ2 in the first branch, where Q = lg(L/100) allows any L: 1000 × 1000
// elements, 999 × 999 cells), and the formula over a fitting of 10 000 combinations.
#include "Database.h"
#include "FitEngine.h"
#include "HorSet2Calc.h"
#include "HorSet2Scheme.h"
#include "SeedStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_HorSet2SchemeDensest(benchmark::State& state)
{
    QTemporaryDir dir;
    store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
    db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    horset2::SchemeInput in;
    in.scale = 200;
    in.t = 0.5;
    in.h = 1;
    in.grid = horset2::SchemeGridOf(true, 100, 100, true, 1000, 1000, 10000, horset2::Length(1000, 100, 1000, 100));
    in.upperSoil = QStringLiteral("глина");
    in.upperLabel = QStringLiteral("40");
    in.lowerSoil = QStringLiteral("суглинок");
    in.lowerLabel = QStringLiteral("100");
    for (auto _ : state) {
        const auto views = horset2::DrawSchemeViews(in);
        benchmark::DoNotOptimize(views);
    }
    db::close();
}
BENCHMARK(BM_HorSet2SchemeDensest)->Unit(benchmark::kMillisecond);

// a 20..119 × Na 5..104 with b 70, Nb 10: 10 000 grids, none meets the target.
void BM_HorSet2Fit10k(benchmark::State& state)
{
    double a = 0, na = 0;
    bool stop = false;
    FitHooks hooks;
    hooks.setValue = [&](const QString& name, double v) {
        if (name == QStringLiteral("a")) a = v;
        else na = v;
    };
    hooks.compute = [&] {
        const double s = a * 70, l = a * na + 70 * 10;
        const horset2::Branch b = horset2::BranchOf(0.227, 3.5, s, l);
        if (!horset2::AreaInRange(s) || b.q < b.qMin || b.q > b.qMax) return FitStep::violated();
        return FitStep::result(horset2::ComputeR(22.7, 1, 100, 1, 3.5, s, l, false).r);
    };
    hooks.advance = [] {};
    hooks.yield = [] {};
    hooks.breakFlag = &stop;
    const std::vector<FitRange> ranges{{QStringLiteral("a"), 20, 119, 1}, {QStringLiteral("Na"), 5, 104, 1}};
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        benchmark::DoNotOptimize(out);
        state.counters["evaluations"] = double(out.evaluations);
    }
}
BENCHMARK(BM_HorSet2Fit10k)->Unit(benchmark::kMillisecond);

}  // namespace
