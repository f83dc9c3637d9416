// The fitting loop's own cost per evaluation, measured on a computation that costs nothing, and
// a simple form's fitting as the program runs it: the ranges dialog, the gauge, the break
// button and the events.
#include "DVertCalc.h"
#include "FitEngine.h"
#include "Messages.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "ParamFit.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Drives fit::run through hooks for the bare loop, and RunParameterFitting through a real dialog
// for the whole path. In both, setValue writes a swept value into local variables captured by
// reference and compute reads them back, so those locals must outlive the run. The targets are out
// of reach, so a run goes through all its combinations and the counters can relate evaluations to
// time.
void runFit(benchmark::State& state, bool letEventsRun)
{
    const double n = double(state.range(0));
    double sink = 0;
    FitHooks hooks;
    hooks.setValue = [&](const QString&, double v) { sink += v; };
    // The sum of positive values stays above zero, so it cannot meet the target of -1.
    hooks.compute = [&] { return FitStep::result(sink); };
    hooks.advance = [] {};
    // With letEventsRun the yield that FitHooks starts with stays in place; otherwise an empty one
    // removes its cost.
    if (!letEventsRun) hooks.yield = [] {};
    bool stop = false;
    hooks.breakFlag = &stop;
    // Two levels that never meet the target: n × n evaluations.
    const std::vector<FitRange> ranges{{"a", 1, n, 1}, {"b", 0.01, n / 100, 0.01}};
    long long evaluations = 0;
    for (auto _ : state) {
        const FitOutcome out = fit::run(ranges, -1, hooks);
        evaluations += out.evaluations;
        benchmark::DoNotOptimize(out);
    }
    benchmark::DoNotOptimize(sink);
    // kIsRate divides the count by the elapsed seconds and kInvert turns that over: 10 000
    // evaluations in 0.01 s show as 1 µs each.
    state.counters["per_eval"] =
        benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FitEngine(benchmark::State& state) { runFit(state, false); }
void BM_FitEngineWithEvents(benchmark::State& state) { runFit(state, true); }

// The rod of TDVertFm: ρ 1..2000 by 1 × L 0,5..100 by 0,5, 400 000 steps chosen in the ranges
// dialog, none meets the target.
void BM_RodFitInTheProgramsLoop(benchmark::State& state)
{
    msg::Recorder boxes;  // the failure's box
    double ro0 = 100, l = 1;
    QProgressBar gauge;
    QPushButton stop, report;
    gauge.show();
    FitHost host;
    host.offers = {{QStringLiteral("Удельное сопротивление грунта, Ом м"), QStringLiteral("1"), QStringLiteral("2000"),
                    QStringLiteral("1"), QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("10000"), {}, 2, {}, {}},
                   {QStringLiteral("Длина стержня, м"), QStringLiteral("0,5"), QStringLiteral("100"), QStringLiteral("0,5"),
                    QStringLiteral("double"), QStringLiteral("0,5"), QStringLiteral("100"), {}, 2, {}, {}}};
    // Names are told apart by their first word; one that does not begin with it sets ro0, so a
    // third offer would need its own branch.
    host.setValue = [&](const QString& name, double v) { (name.startsWith(QStringLiteral("Длина")) ? l : ro0) = v; };
    host.compute = [&] {
        double ro = 0;
        // The fifth argument follows the swept length, so it is worked out anew at each step: l =
        // 3 gives 3 / 2 + 0.7 = 2.2.
        return FitStep::result(dvert::ComputeR(ro0, 1, l, 0.012, num::round(l / 2 + 0.7, 2), ro));
    };
    host.gauge = &gauge;
    host.breakButton = &stop;
    host.runBegins = [&report] { report.setEnabled(false); };
    host.runEnds = [&report] { report.setEnabled(true); };
    long long steps = 0;
    for (auto _ : state) {
        // The timer must be running before RunParameterFitting is called, since the dialog is
        // answered from inside that call. It lives on the heap and deletes itself once it has done
        // its work.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer] {
            TParam1Fm* dlg = Param1Fm();
            // Ticks that come before the dialog is shown do nothing, and the next one tries again.
            if (!dlg->isVisible()) return;
            // Stopped before the clicks, so that events handled during them cannot start a second
            // round of choices.
            timer->stop();
            timer->deleteLater();
            for (const char* name : {"Удельное сопротивление грунта, Ом м", "Длина стержня, м"}) {
                // The match is exact, so these names must stay the same as the offers' names
                // above.
                dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems(QString::fromUtf8(name), Qt::MatchExactly).value(0));
                dlg->btnAdd->click();
            }
            dlg->btnOK->click();
        });
        timer->start(1);
        const auto out = RunParameterFitting(host, QStringLiteral("0,001"));
        if (!out) {
            // SkipWithError does not leave a range-based loop by itself; the break does, and keeps
            // the empty result from being read below.
            state.SkipWithError("no run");
            break;
        }
        steps += out->evaluations;
    }
    // The time includes opening and filling in the dialog, spread over all the steps of a run.
    state.counters["steps_per_s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_RodFitInTheProgramsLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitEngine)->Arg(100);
BENCHMARK(BM_FitEngineWithEvents)->Arg(100);
