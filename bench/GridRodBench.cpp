// The grid-and-rod devices: the scheme of the largest grid the checks accept (100 × 100 cells
// with 1000 electrodes along the perimeter) and a fitting of the complex device over 10 000
// cells, each step with its two coefficient lookups.
#include "Database.h"
#include "FitEngine.h"
#include "GridRodCalc.h"
#include "GridRodScheme.h"
#include "SeedStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_GridRodScheme(benchmark::State& state)
{
    gridrod::SchemeInputs in;
    in.scale = 200;
    in.t = 0.7;
    in.a = in.b = 3;
    in.ng = in.nv = 100;
    in.A = in.B = 300;
    in.lv = 3;
    in.ne = 1000;
    in.placement = int(state.range(0));
    in.dg = 0.01;
    in.dv = 0.016;
    in.soil = QStringLiteral("суглинок");
    in.resistivity = QStringLiteral("100");
    for (auto _ : state) {
        const std::vector<draw::Bitmap> views = gridrod::drawScheme(in);
        benchmark::DoNotOptimize(views);
    }
}
BENCHMARK(BM_GridRodScheme)->Arg(gridrod::PerimeterNodes)->Arg(gridrod::AlongPerimeter)->Unit(benchmark::kMillisecond);

// a 2..3,98 by 0,02 × b 2..3,98 by 0,02 on a grid of 3 × 2 cells at 0,7 m: 10 000 steps within
// the method's conditions, each with both lookups; none meets the target.
void BM_Set5Fit10k(benchmark::State& state)
{
    QTemporaryDir dir;
    store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
    db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    double a = 3, b = 2;
    FitHooks hooks;
    hooks.setValue = [&](const QString& name, double v) { (name == QStringLiteral("a") ? a : b) = v; };
    hooks.compute = [&] {
        const int ng = 3, nv = 2, ne = 12;
        const double t = 0.7;
        if (!gridrod::conditionMessage(a, b, ng, nv, t, true).isEmpty()) return FitStep::violated();
        const gridrod::Geometry g = gridrod::shownGeometry(a, b, ng, nv, t).g;
        const gridrod::ComplexResult r = gridrod::complexResistance(100, 1, 0.01, 0.016, g.S, g.Lg, t, 3, ne, g.e, g.Kts);
        return r.ok ? FitStep::result(r.r) : FitStep::violated();
    };
    hooks.advance = [] {};
    hooks.yield = [] {};
    bool stop = false;
    hooks.breakFlag = &stop;
    const std::vector<FitRange> ranges{{QStringLiteral("a"), 2, 3.98, 0.02}, {QStringLiteral("b"), 2, 3.98, 0.02}};
    long long evaluations = 0, computed = 0;
    const auto compute = hooks.compute;
    hooks.compute = [&] {
        const FitStep s = compute();
        computed += s.valid;
        return s;
    };
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        evaluations += out.evaluations;
        benchmark::DoNotOptimize(out);
    }
    state.counters["evaluations_per_s"] = benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate);
    state.counters["computed"] = benchmark::Counter(double(computed), benchmark::Counter::kAvgIterations);
    db::close();
}
BENCHMARK(BM_Set5Fit10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
