// The standard-device constructor on a contour device of about 400 elements: a 60-corner
// polygon, 250 electrodes on its sides, 100 conductors, 10 objects and 40 fence sections.
#include "CreateKontU.h"
#include "BenchStore.h"
#include "KontStore.h"
#include "Messages.h"
#include "PlanPicture.h"
#include "SchemeBase.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

QTemporaryDir* kontDir = nullptr;
// Zero means that the store has not been opened yet; the key of the created project then serves
// every benchmark here.
qint64 kontProject = 0;

// The staircase: the top side, 29 steps down to the left, the left side back up.
std::vector<QPointF> kontStaircase()
{
    // Two corners here and two for each of the 29 steps make 60. The last is (0, 145), and the
    // left side back to (0, 0) is implied, not stored.
    std::vector<QPointF> c{{0, 0}, {145, 0}};
    for (int k = 0; k < 29; ++k) {
        c.push_back({145.0 - 5 * k, 5.0 * (k + 1)});
        c.push_back({145.0 - 5 * (k + 1), 5.0 * (k + 1)});
    }
    return c;
}

void kontOpenStore()
{
    if (kontProject)
        return;
    kontDir = new QTemporaryDir;
    openBenchStore(*kontDir);
    kont::KontStore store;
    zu::ProjectSettings p;
    p.name = QStringLiteral("400 элементов");
    p.length = 170;
    p.width = 170;
    kontProject = *store.createProject(p, {kont::DeviceType::Contour, true});
    const double x0 = 10, y0 = 10;
    zu::Contour c;
    c.left = x0;
    c.top = y0;
    c.corners = kontStaircase();
    store.addContour(kontProject, c);
    // Every 2 m along the closed outline.
    std::vector<QPointF> ring = zu::absoluteCorners(c);
    // Repeats the first corner at the end so that the walk below also covers the closing side.
    ring.push_back(ring.front());
    int placed = 0;
    // The distance into the next side at which the next electrode falls. The 145 m top side ends
    // with one at 144, so carry is 1; the next 5 m side takes 1 and 3 and leaves 0. A side no
    // longer than carry would take none and leave carry unreduced, but the shortest here is 5 m
    // and carry stays below 2.
    double carry = 0;
    // The outline is 145 + 290 + 145 = 580 m long, which would take 290 electrodes, so the limit
    // of 250 ends the walk on the left side, 498 m from the start.
    for (std::size_t i = 0; i + 1 < ring.size() && placed < 250; ++i) {
        const QPointF a = ring[i], b = ring[i + 1];
        // Adding both differences gives the true length only because every side runs parallel to
        // an axis.
        const double len = std::abs(b.x() - a.x()) + std::abs(b.y() - a.y());
        for (double d = carry; d < len && placed < 250; d += 2, ++placed) {
            const QPointF at = a + (b - a) * (d / len);
            zu::Electrode e{0, {}, at.x(), at.y(), 3};
            store.addElectrode(kontProject, e);
            carry = d + 2 - len;
        }
    }
    // The starting points go from 10.5 to 149.1, within the top side's 10 to 155.
    for (int i = 0; i < 100; ++i) {
        zu::Segment g{0, {}, x0 + 0.5 + 1.4 * i, y0, 5, zu::kAcross};
        store.addConductor(kontProject, g);
    }
    for (int i = 0; i < 10; ++i) {
        zu::PlanObject o{0, {}, QStringLiteral("Объект"), 10.0 + 15 * i, 160, 5, 4, 0x00FF00, zu::kRectForm, -1};
        store.addObject(kontProject, o);
    }
    // Sections of 4 at a pitch of 4 join into one line from 2 to 162, clear of the contour, which
    // begins at 10.
    for (int i = 0; i < 40; ++i) {
        zu::Segment f{0, {}, 2.0 + 4 * i, 2, 4, zu::kAlong};
        store.addFence(kontProject, f);
    }
}

// The recorder is declared first, so it exists before the form and outlives it. The form is
// constructed before the constructor body opens the store, so the project is there by show() but
// not earlier.
struct KontBenchWindow {
    msg::Recorder boxes;
    kont::TCreateKontF form;
    KontBenchWindow()
    {
        kontOpenStore();
        form.show();
    }
};

void BM_KontOpenAndShow(benchmark::State& state)
{
    KontBenchWindow w;
    if (w.form.EditA_->text().isEmpty())
        state.SkipWithError("the scheme does not pass its test");
    // The first showing, in the constructor of w, is not timed; the loop measures reopening the
    // same form.
    for (auto _ : state) {
        w.form.close();
        w.form.show();
    }
}
BENCHMARK(BM_KontOpenAndShow)->Unit(benchmark::kMillisecond);

void BM_KontDropWithRefreshChain(benchmark::State& state)
{
    KontBenchWindow w;
    // An electrode on the top side, dropped one metre along it and back: two drops a round.
    const zu::Electrode e = w.form.plan().electrodes[3];
    const QPoint at(draw::MetersToPixels(500, e.left), draw::MetersToPixels(500, e.top));
    for (auto _ : state)
        for (int step : {8, -8}) {
            // The second drop starts 8 pixels along, where the first one ended, so each round
            // leaves the electrode where it began.
            const QPoint from = step > 0 ? at : at + QPoint(8, 0);
            w.form.planPress(from, Qt::LeftButton, e.shape);
            w.form.planMove(from + QPoint(step, 0));
            w.form.planRelease(from + QPoint(step, 0));
        }
    // Checked after the timing: drops that spoiled the scheme would make the measurement
    // meaningless.
    if (const auto fault = kont::TestScheme(w.form.plan(), kont::DeviceType::Contour))
        state.SkipWithError(fault->message.toStdString().c_str());
}
BENCHMARK(BM_KontDropWithRefreshChain)->Unit(benchmark::kMillisecond);

void BM_KontSnapAll(benchmark::State& state)
{
    KontBenchWindow w;
    // Nothing moves the elements back between passes, so later passes start from the plan the
    // first one left.
    for (auto _ : state)
        w.form.mnLinkToGridClick();
}
BENCHMARK(BM_KontSnapAll)->Unit(benchmark::kMillisecond);

void BM_KontFastInputClick(benchmark::State& state)
{
    KontBenchWindow w;
    w.form.button(QStringLiteral("btnSpeedVvod"))->click();
    w.form.button(QStringLiteral("btnSpeedVertElek"))->click();
    // The middle of the first 5 m side below the top right corner, at (155, 12.5) in the plan.
    const QPoint at(draw::MetersToPixels(500, 10 + 145), draw::MetersToPixels(500, 10 + 2.5));
    for (auto _ : state) {
        w.form.planPress(at, Qt::LeftButton, {});
        // The deletion is kept out of the time and stops the plan from growing, so each click
        // meets the same number of electrodes.
        state.PauseTiming();
        w.form.deleteElement(zu::Kind::VertElek);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KontFastInputClick)->Unit(benchmark::kMillisecond);

void BM_KontDrawProjectPlan(benchmark::State& state)
{
    KontBenchWindow w;
    for (auto _ : state)
        benchmark::DoNotOptimize(zu::OpaqueImage(w.form.DrawProjectPlan(true)));
}
BENCHMARK(BM_KontDrawProjectPlan)->Unit(benchmark::kMillisecond);

}  // namespace
