// Both constructors on a contour 100 km long (760 000 points at 1 : 500) with an electrode every
// 250 m along its long sides: the window opened, scrolled along the contour and painted, and the
// commands that show the plan. Each should answer within 100 ms and the process keep near the
// memory of a small plan ("rss_mb", the peak so far).
#include "BenchStore.h"
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "KontStore.h"
#include "Messages.h"

#include <QFile>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QTemporaryDir* largeDir = nullptr;

double largePeakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void largeOpenStore()
{
    if (largeDir)
        return;
    largeDir = new QTemporaryDir;
    openBenchStore(*largeDir);
    constexpr double kLength = 100000, kWidth = 10;
    zu::ProjectSettings p;
    p.name = QStringLiteral("Контур 100 км");
    zu::ProjectStore grounding;
    kont::KontStore standard;
    for (zu::ProjectStore* s : {&grounding, static_cast<zu::ProjectStore*>(&standard)}) {
        const qint64 kod = s == &grounding ? *grounding.createProject(p)
                                           : *standard.createProject(p, {kont::DeviceType::Contour, false});
        zu::Contour c;
        c.left = c.top = 5;
        c.L = kLength;
        c.S = kWidth;
        s->addContour(kod, c);
        for (double x = 0; x <= kLength; x += 250)
            for (double y : {0.0, kWidth}) {
                zu::Electrode e{0, {}, 5 + x, 5 + y, 3};
                s->addElectrode(kod, e);
            }
    }
}

struct LargeWindow {
    msg::Recorder boxes;
    std::unique_ptr<zu::TCreateZUF> form;
    explicit LargeWindow(bool standard)
    {
        largeOpenStore();
        if (standard) {
            form = std::make_unique<kont::TCreateKontF>();
        } else {
            form = std::make_unique<zu::TCreateZUF>();
            form->CreateZUTipZU = zu::kModeGridElectrodes;
        }
        // A dialog is shown, painted and cancelled.
        form->runDialog = [](QDialog* d) {
            d->show();
            d->grab();
            d->hide();
            return false;
        };
        form->resize(1280, 720);
        form->show();
    }
};

void largeCounters(benchmark::State& state) { state.counters["rss_mb"] = largePeakMb(); }

void BM_LargePlanOpen(benchmark::State& state)
{
    LargeWindow w(state.range(0) != 0);
    for (auto _ : state) {
        w.form->close();
        w.form->show();
        w.form->grab();
    }
    largeCounters(state);
}
BENCHMARK(BM_LargePlanOpen)->Arg(0)->Arg(1)->ArgName("standard")->Unit(benchmark::kMillisecond);

// A page of the scroll bar along the contour, the view painted at once.
void BM_LargePlanScroll(benchmark::State& state)
{
    LargeWindow w(state.range(0) != 0);
    QScrollBar* bar = w.form->ScrollBox1->horizontalScrollBar();
    const int step = std::max(1, bar->pageStep());
    if (bar->maximum() < 700000)
        state.SkipWithError("the view does not reach the contour's far end");
    for (auto _ : state) {
        bar->setValue(bar->value() + step > bar->maximum() ? 0 : bar->value() + step);
        w.form->ScrollBox1->viewport()->grab();
    }
    largeCounters(state);
}
BENCHMARK(BM_LargePlanScroll)->Arg(0)->Arg(1)->ArgName("standard")->Unit(benchmark::kMillisecond);

// The contour's dialog with the plan in its preview, shown, painted and cancelled.
void BM_LargePlanContourDialog(benchmark::State& state)
{
    LargeWindow w(state.range(0) != 0);
    w.form->SelectShape(w.form->plan().contours.front().shape);
    for (auto _ : state)
        w.form->editElement(zu::Kind::Region);
    largeCounters(state);
}
BENCHMARK(BM_LargePlanContourDialog)->Arg(0)->Arg(1)->ArgName("standard")->Unit(benchmark::kMillisecond);

// The contour moved by the move buttons' step and back, the view painted.
void BM_LargePlanMoveContour(benchmark::State& state)
{
    LargeWindow w(state.range(0) != 0);
    w.form->SelectShape(w.form->plan().contours.front().shape);
    double step = 1;
    for (auto _ : state) {
        w.form->MoveSelected(0, step);
        w.form->ScrollBox1->viewport()->grab();
        step = -step;
    }
    largeCounters(state);
}
BENCHMARK(BM_LargePlanMoveContour)->Arg(0)->Arg(1)->ArgName("standard")->Unit(benchmark::kMillisecond);

}  // namespace
