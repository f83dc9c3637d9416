// The grounding device constructor on a project of 300 elements: 20 polygonal contours,
// 150 conductors, 120 electrodes and 10 fence sections.
#include "CreateZUU.h"
#include "BenchStore.h"
#include "Messages.h"
#include "PlanPicture.h"
#include "ProjectStore.h"
#include "SchemeBase.h"
#include "SchemeTest.h"
#include "ZuModelCalc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times reading, drawing, checking, modelling, copying and editing a grounding project. Benchmarks
// that need stored data call openStore, which fills one database on the first call and leaves its
// id in `project`, so they share the same rows. Work placed before the `for (auto _ : state)` loop
// is not timed; only the loop body is. The scheme test runs instead on plans that schemePlan
// builds in memory at growing sizes.
QTemporaryDir* dir = nullptr;
qint64 project = 0;

void openStore()
{
    // Google Benchmark may call a benchmark function several times while it seeks an iteration
    // count, so the filling must happen once only.
    if (project)
        return;
    // A local QTemporaryDir would remove its folder on return, while later benchmarks still read
    // the database in it.
    dir = new QTemporaryDir;
    openBenchStore(*dir);
    zu::ProjectStore store;
    zu::ProjectSettings p;
    p.name = QStringLiteral("300 элементов");
    p.length = 160;
    p.width = 130;
    project = *store.createProject(p);
    int conductors = 0;
    for (int k = 0; k < 20; ++k) {
        // Five contours to a row: k = 7 gives column 2, row 1, so x0 = 65 and y0 = 35. A 20 m
        // shape on a 30 m pitch leaves 10 m free between neighbours.
        const double x0 = 5 + (k % 5) * 30, y0 = 5 + (k / 5) * 30;
        zu::Contour c;
        c.left = x0;
        c.top = y0;
        c.corners = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
        store.addContour(project, c);
        for (const QPointF& v : c.corners) {
            zu::Electrode e{0, {}, x0 + v.x(), y0 + v.y(), 3};
            store.addElectrode(project, e);
        }
        // The second condition stops at 150: contours 0 to 17 take 8 each (144), the next takes 6
        // and the last none. For i = 3 the conductor starts at (x0, y0 + 6) along X, for i = 6 at
        // (x0 + 4, y0) along Y.
        for (int i = 1; i <= 8 && conductors < 150; ++i, ++conductors) {
            // Four cross-links along X in the upper part, four along Y in the left part.
            zu::Segment g{0, {}, x0 + (i <= 4 ? 0 : 2 * (i - 4)), y0 + (i <= 4 ? 2 * i : 0), 20,
                          i <= 4 ? zu::kAlong : zu::kAcross};
            store.addConductor(project, g);
        }
    }
    // Sections lie end to end from x = 2 to x = 152 at y = 1, clear of the contours, which begin
    // at y = 5.
    for (int i = 0; i < 10; ++i) {
        zu::Segment f{0, {}, 2.0 + 15 * i, 1, 15, zu::kAlong};
        store.addFence(project, f);
    }
}

void BM_OpenPlan(benchmark::State& state)
{
    openStore();
    zu::ProjectStore store;
    for (auto _ : state) {
        // Settings and plan are read again in each iteration, so the time covers the database as
        // well as the drawing.
        const auto p = store.project(project);
        const zu::Plan plan = store.loadPlan(project);
        benchmark::DoNotOptimize(zu::DrawProjectPlan(&*p, plan));
    }
}
BENCHMARK(BM_OpenPlan)->Unit(benchmark::kMillisecond);

void BM_TestAndModel(benchmark::State& state)
{
    openStore();
    zu::ProjectStore store;
    // Loaded once, outside the timed loop, so only the test and the model are measured.
    const zu::Plan plan = store.loadPlan(project);
    for (auto _ : state) {
        const auto fault = zu::TestScheme(plan, true);
        if (fault)
            state.SkipWithError(fault->message.toStdString().c_str());
        benchmark::DoNotOptimize(zu::computeModel(plan, true));
    }
}
BENCHMARK(BM_TestAndModel)->Unit(benchmark::kMillisecond);

// A plan of n elements in memory: n / 15 L-shaped contours 30 m apart, each with 8
// conductors joined to it and an electrode in each of its 6 corners.
zu::Plan schemePlan(int n)
{
    zu::Plan plan;
    // One contour, 6 electrodes and 8 conductors make 15 elements, so 150 gives 10 contours. The
    // division rounds down, and n below 15 gives an empty plan.
    for (int k = 0; k < n / 15; ++k) {
        const double x0 = 5 + (k % 10) * 30, y0 = 5 + (k / 10) * 30;
        zu::Contour c;
        c.left = x0;
        c.top = y0;
        c.corners = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
        plan.contours.push_back(c);
        for (const QPointF& v : c.corners)
            plan.electrodes.push_back({0, {}, x0 + v.x(), y0 + v.y(), 3});
        for (int i = 1; i <= 8; ++i)
            plan.conductors.push_back({0, {}, x0 + (i <= 4 ? 0 : 2 * (i - 4)), y0 + (i <= 4 ? 2 * i : 0), 20,
                                       i <= 4 ? zu::kAlong : zu::kAcross});
    }
    return plan;
}

// The scheme test that runs on every check of the plan, against the rule over every pair it
// replaced.
template <std::optional<zu::SchemeFault> (*Test)(const zu::Plan&, bool)>
void BM_SchemeTest(benchmark::State& state)
{
    const zu::Plan plan = schemePlan(int(state.range(0)));
    for (auto _ : state) {
        // The plan is built to pass. A fault is reported as an error, because a test that returns
        // early would give a misleading time.
        const auto fault = Test(plan, true);
        if (fault)
            state.SkipWithError(fault->message.toStdString().c_str());
    }
}
BENCHMARK(BM_SchemeTest<zu::PlainTestScheme>)
    ->Name("BM_SchemeTest/pairs")
    ->Arg(150)->Arg(300)->Arg(600)->Arg(1200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemeTest<zu::TestScheme>)
    ->Name("BM_SchemeTest/grid")
    ->Arg(150)->Arg(300)->Arg(600)->Arg(1200)
    ->Unit(benchmark::kMillisecond);

void BM_SaveAsAndDelete(benchmark::State& state)
{
    openStore();
    zu::ProjectStore store;
    for (auto _ : state) {
        // Each copy is deleted in the same iteration, so the database does not fill up with
        // projects as the iterations go on.
        const auto copy = store.saveAs(project, QStringLiteral("Копия"));
        store.deleteProject(*copy);
    }
}
BENCHMARK(BM_SaveAsAndDelete)->Unit(benchmark::kMillisecond);

void BM_EditorOpenAndDragStep(benchmark::State& state)
{
    openStore();
    msg::Recorder boxes;
    zu::TCreateZUF form;
    form.CreateZUTipZU = zu::kModeGridElectrodes;
    form.show();
    const QString shape = form.plan().conductors.front().shape;
    // The press point is the first conductor's own start in pixels, to go with its shape name.
    // front() needs a plan with at least one conductor.
    const QPoint at(draw::MetersToPixels(500, form.plan().conductors.front().left),
                    draw::MetersToPixels(500, form.plan().conductors.front().top));
    int step = 8;
    for (auto _ : state) {
        form.planPress(at, Qt::LeftButton, shape);
        form.planMove(at + QPoint(step, 0));
        form.planRelease(at + QPoint(step, 0));
        // Drags alternate 8 pixels right and 8 left, so the conductor does not wander off over
        // many iterations.
        step = -step;
    }
}
BENCHMARK(BM_EditorOpenAndDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
