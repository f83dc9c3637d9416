// The vertical rod in the ground as its form computes it (no widgets), the lookups of the
// two-layer coefficient table and of the standard devices' utilisation coefficient, and
// fitting runs of about 100 000 combinations.
#include "CoefLookup.h"
#include "DVertCalc.h"
#include "Database.h"
#include "FitEngine.h"
#include "NumText.h"
#include "SeedStore.h"
#include "Vert2Calc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One calculation of TDVertFm: T, R, the texts of EditT, EditVS1 and the calculation line.
void BM_DVertCalculation(benchmark::State& state)
{
    for (auto _ : state) {
        const double ro0 = 100, k = 1.5, l = 3.3, to = 0.777, d = 0.012;
        double ro = 0;
        const QString t = dvert::DepthText(to, l);
        const double r = dvert::ComputeR(ro0, k, l, d, l / 2 + to, ro);
        const QString line = dvert::CalculationLine(num::general(ro), num::general(l), d, t, num::general(r));
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_DVertCalculation);

// vz2land.DB from the shipped seed; inputs between nodes in all four keys (16 rows).
void BM_LookupVz2land(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sqlite"));
    store::ensure(path);
    db::open(path);
    double x = 0;
    for (auto _ : state) {
        const auto r = coef::InterpolateCoefA(0.03, 7.5, 2, 3);
        x += r.value.value_or(0);
    }
    benchmark::DoNotOptimize(x);
    db::close();
}
BENCHMARK(BM_LookupVz2land);

// The utilisation coefficient of the standard devices (Kivz.DB) between counts and ratios: four rows.
void BM_InterpolateKI(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.sqlite"));
    store::ensure(path);
    db::open(path);
    const QString table = QStringLiteral("kivz"), razm = QStringLiteral("ряд");
    double x = 0;
    for (auto _ : state) x += coef::InterpolateKI(table, razm, 7, 1.37);
    if (!(x > 0)) state.SkipWithError("no cell");
    benchmark::DoNotOptimize(x);
    db::close();
}
BENCHMARK(BM_InterpolateKI);

// ρ0 1..1000 by 1 × L 0,5..50 by 0,5: 100 000 rods, none meets the target.
void BM_DVertFit100k(benchmark::State& state)
{
    double ro0 = 0, l = 0;
    const double to = 0.7, d = 0.012;
    FitHooks hooks;
    hooks.setValue = [&](const QString& name, double v) {
        if (name == QStringLiteral("p")) ro0 = v;
        else l = v;
    };
    hooks.compute = [&] {
        double ro = 0;
        return FitStep::result(dvert::ComputeR(ro0, 1, l, d, num::round(l / 2 + to, 2), ro));
    };
    hooks.advance = [] {};
    bool stop = false;
    hooks.breakFlag = &stop;
    const std::vector<FitRange> ranges{{QStringLiteral("p"), 1, 1000, 1}, {QStringLiteral("L"), 0.5, 50, 0.5}};
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        benchmark::DoNotOptimize(out);
        state.counters["evaluations"] = double(out.evaluations);
    }
}
BENCHMARK(BM_DVertFit100k)->Unit(benchmark::kMillisecond);

// The rod in two-layer soil as TVert2Fm fits it: every step looks up vz2land.
// ρ0 of the upper layer 50..1000 by 1 × L 5..19,85 by 0,15: 95 100 rods, none meets the target.
void BM_Vert2Fit(benchmark::State& state)
{
    QTemporaryDir dir;
    store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
    db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    double ro01 = 0, l = 0;
    FitHooks hooks;
    hooks.setValue = [&](const QString& name, double v) {
        if (name == QStringLiteral("p")) ro01 = v;
        else l = v;
    };
    hooks.compute = [&] {
        const vert2::Outcome o = vert2::ComputeR(ro01, 1, 100, 1, 0.02, l, 2.5);
        return o.found() ? FitStep::result(o.r) : FitStep::violated();
    };
    hooks.advance = [] {};
    hooks.yield = [] {};
    bool stop = false;
    hooks.breakFlag = &stop;
    const std::vector<FitRange> ranges{{QStringLiteral("p"), 50, 1000, 1}, {QStringLiteral("L"), 5, 19.85, 0.15}};
    long long evaluations = 0;
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        evaluations += out.evaluations;
        benchmark::DoNotOptimize(out);
    }
    state.counters["evaluations_per_s"] = benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate);
    db::close();
}
BENCHMARK(BM_Vert2Fit)->Unit(benchmark::kMillisecond);

}  // namespace
