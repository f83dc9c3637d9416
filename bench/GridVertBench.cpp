// The grids with vertical electrodes: the three views of the square grid at N = 1000 (4000
// rods), and both multi-layer calculations without widgets, alone and in fitting runs of
// 10 000 steps (the reduction and the table lookups at every step).
#include "Database.h"
#include "FitEngine.h"
#include "GridVertScheme.h"
#include "LayerModel.h"
#include "NumText.h"
#include "RowSections.h"
#include "SeedStore.h"
#include "VertSetCalc.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The square grid is stated by hand: 1000 on both sides, with d.nv at 4 × 1000 = 4000, so nv has
// to follow when nx or ny changes. The device is filled before the loop and only the drawing is
// timed.
void BM_Set2SchemeN1000(benchmark::State& state)
{
    gridscheme::Device d;
    d.to = 0.7;
    d.a = d.b = 2;
    d.nx = d.ny = 1000;
    d.lv = 3;
    d.nv = 4000;
    d.automatic = true;
    d.soil = QStringLiteral("суглинок");
    for (auto _ : state) {
        // drawViews calls this lambda back for the row section and supplies count, spacing and
        // length, while soil, d.to and d.lv come from the captured device. The capture is by
        // reference, so d has to live through the call.
        const std::vector<draw::Bitmap> views = gridscheme::drawViews(
            d, 200, [&](draw::Bitmap& bm, int count, double spacing, double length, int& margin, int& px, bool& broken) {
                draw::DrawRowSectionHomogeneous(bm, d.soil, QStringLiteral("100"), d.to, length, 0, d.lv, 0, spacing, count,
                                                200, margin, px, broken);
            });
        benchmark::DoNotOptimize(views);
    }
}
BENCHMARK(BM_Set2SchemeN1000)->Unit(benchmark::kMillisecond);

// Loam over sand, thick enough for every step.
const layers::LayerRows& gridBenchRows()
{
    // Built on the first call and then shared, so the returned reference stays valid for the whole
    // run and the fitting steps do not rebuild the strings.
    static const layers::LayerRows rows{{"суглинок", "100", "1", "100", "3", "", ""}, {"песок", "300", "1", "300", "40", "", ""}};
    return rows;
}

// The reduction depends on g.lv, g.t and the caller's lg, so a model holds for one grid only and
// is made anew at every step.
layers::Model gridBenchModel(const vertset::Grid& g, double lg)
{
    layers::ModelInput in;
    in.rows = gridBenchRows();
    in.L = g.lv;
    in.To = g.t;
    in.Lg = lg;
    in.adjustLastLayer = true;
    in.numbersOnly = true;  // as the forms' fitting steps read it
    return layers::reduce(in);
}

// The geometry comes first because its lg feeds the reduction; the same geo then goes on to
// ComputeK, which keeps both on one grid.
double gridBenchK(const vertset::Grid& g)
{
    const vertset::Geometry geo = vertset::geometry(g, 2, 3);
    const layers::Model m = gridBenchModel(g, geo.lg);
    return vertset::ComputeK(m.pe1Value, m.pe2Value, m.he1Value, g, geo).r;
}

// Both g.lv and g.t are divided by the root of geo.s, so geo.s must be above zero. With geo.s =
// 30, g.lv = 5 and g.t = 0.7 the rounded arguments are 0.912871 and 0.1278.
double gridBenchMethod1(const vertset::Grid& g)
{
    const vertset::Geometry geo = vertset::geometry(g);
    const layers::Model m = gridBenchModel(g, geo.lg);
    const double mm = vertset::Frequency(geo.s, geo.lg);
    return vertset::ComputeMethod1(m.pe1Value, m.pe2Value, m.he1Value, g, geo.s, mm, geo.cLv,
                                   num::round(g.lv / std::sqrt(geo.s), 6), num::round(g.t / std::sqrt(geo.s), 5), 0.02)
        .r;
}

// Ties the open database to a scope. The destructor body closes it before the member dir is
// destroyed and removes the directory, so the file is no longer open by then.
struct GridBenchStore {
    QTemporaryDir dir;
    GridBenchStore()
    {
        store::ensure(dir.filePath(QStringLiteral("bench.sqlite")));
        db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    }
    ~GridBenchStore() { db::close(); }
};

void BM_VertSetFCalculation(benchmark::State& state)
{
    // Declared before the loop and alive to the end of the function, because the timed calculation
    // looks its coefficients up in this database.
    GridBenchStore s;
    const vertset::Grid g{5, 5, 4, 4, 0.7, 5, 16};
    for (auto _ : state) benchmark::DoNotOptimize(gridBenchK(g));
}
BENCHMARK(BM_VertSetFCalculation);

void BM_VertSetN1Calculation(benchmark::State& state)
{
    GridBenchStore s;
    const vertset::Grid g{3, 2, 5, 5, 0.7, 2, 20};
    for (auto _ : state) benchmark::DoNotOptimize(gridBenchMethod1(g));
}
BENCHMARK(BM_VertSetN1Calculation);

// A 1..100 by 1 × Lв 1..10,9 by 0,1: 10 000 steps, none meets the target.
void gridBenchFit(benchmark::State& state, double (*compute)(const vertset::Grid&), vertset::Grid g)
{
    GridBenchStore s;
    FitHooks hooks;
    // Any name other than "A" lands in g.lv, so a third range would need its own branch. The hook
    // writes to this function's own copy of the grid, which compute reads by reference.
    hooks.setValue = [&](const QString& name, double v) { (name == QStringLiteral("A") ? g.a : g.lv) = v; };
    hooks.compute = [&] { return FitStep::result(compute(g)); };
    hooks.advance = [] {};
    bool stop = false;
    hooks.breakFlag = &stop;
    // A takes 100 values and Lv (10.9 − 1) / 0.1 + 1 = 100, hence 100 × 100 steps.
    const std::vector<FitRange> ranges{{QStringLiteral("A"), 1, 100, 1}, {QStringLiteral("Lv"), 1, 10.9, 0.1}};
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        benchmark::DoNotOptimize(out);
        // Assigned rather than added up, so the counter shows the steps of one run however many
        // iterations are made.
        state.counters["evaluations"] = double(out.evaluations);
    }
}

void BM_VertSetFFit10k(benchmark::State& state) { gridBenchFit(state, gridBenchK, {5, 5, 4, 4, 0.7, 5, 16}); }
BENCHMARK(BM_VertSetFFit10k)->Unit(benchmark::kMillisecond);

void BM_VertSetN1Fit10k(benchmark::State& state) { gridBenchFit(state, gridBenchMethod1, {3, 2, 5, 5, 0.7, 2, 20}); }
BENCHMARK(BM_VertSetN1Fit10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The platform is read when QApplication is constructed, so the variable must be set before
    // it. A value already given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed before any benchmark runs, since painting needs the application object. It also
    // takes Qt's own options out of argv before the benchmark library parses the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
