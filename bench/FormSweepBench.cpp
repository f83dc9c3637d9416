// A step of every registered form's sweep, checked as a sweep checks it (the form's conditions over
// the step's values) and alone (the form's arithmetic only): each form from the case the walks
// start it from, its first offered parameter swept 100 000 times over the offer's range (or as
// many times as 4 s take, for a form whose step is that slow). Both are measured in turn, five
// times each while a form's rounds take less than 4 s, and the least time of each is kept: a
// busy machine takes the processor away for milliseconds, as long as a whole measurement of a
// cheap form. Printed per form: a step's microseconds checked and alone, their ratio and the
// share of steps refused checked and alone (by the arithmetic's own bounds); the
// summary gives the largest ratio and its form, and lists the forms over 1,5 ×. Run it on one
// core (taskset -c N). FORM_SWEEP_CLASS=<class name> measures that form alone, FORM_SWEEP_ROUNDS
// the rounds.
#include "AllForms.h"
#include "CalcForm.h"
#include "FormRegistry.h"
#include "NumText.h"
#include "ParamFit.h"
#include "TestEntry.h"
#include "ValidCase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// FORM_SWEEP_STEPS asks for more (a profile of one form's step).
const int kFormSweepSteps = qEnvironmentVariableIsSet("FORM_SWEEP_STEPS") ? qEnvironmentVariableIntValue("FORM_SWEEP_STEPS") : 100000;

// The offer's range as numbers, 1 .. 5 where it gives none.
std::pair<double, double> formSweepBounds(const FitOffer& offer)
{
    double lo = 0, hi = 0;
    if (!num::tryParse(offer.begin, lo)) lo = 1;
    if (!num::tryParse(offer.end, hi) || hi == lo) hi = lo + 4;
    return {lo, hi};
}

// A form slow enough that 100 000 steps take more than this is measured over the steps until then,
// and its rounds end once they took as long.
constexpr qint64 kFormSweepMs = 4000;
const int kFormSweepRounds = qEnvironmentVariableIsSet("FORM_SWEEP_ROUNDS") ? qEnvironmentVariableIntValue("FORM_SWEEP_ROUNDS") : 5;

// Microseconds a step, over the steps; the value runs over 1000 points of the range, again and again.
double formSweepStep(FitHost& host, const FitOffer& offer, bool checked, int& steps, int& refused)
{
    const auto [lo, hi] = formSweepBounds(offer);
    const bool whole = offer.table == 3;
    // As a sweep runs: its columns asked for first (a form links the inputs that follow the swept
    // one then), both ways alike.
    if (host.sweepColumns) host.sweepColumns(offer.name);
    if (host.start) host.start();
    QElapsedTimer clock;
    clock.start();
    double sink = 0;
    int i = 0;
    refused = 0;
    for (; i < kFormSweepSteps && (i % 256 != 0 || clock.elapsed() < kFormSweepMs); ++i) {
        double v = lo + (hi - lo) * (i % 1000) / 999.0;
        if (whole) v = std::round(v);
        (checked ? host.setValue : host.setAlone)(offer.name, v);
        const FitStep step = (checked ? host.compute : host.computeAlone)();
        sink += step.valid ? step.r : 0;
        refused += !step.valid;
    }
    const double us = clock.nsecsElapsed() / 1000.0 / std::max(1, i);
    steps = i;
    if (host.ended) host.ended();
    benchmark::DoNotOptimize(sink);
    return us;
}

void BM_EveryFormsSweepStepCheckedAndAlone(benchmark::State& state)
{
    QTemporaryDir dir;
    QString error;
    if (!app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) qFatal("%s", qUtf8Printable(error));
    testsupport::registerAllForms();
    msg::Recorder boxes;
    double worst = 0;
    int forms = 0;
    QString worstForm;
    QStringList over;  // the forms whose checked step takes more than 1,5 times its arithmetic
    for (auto _ : state) {
        std::printf("%-8s %-52s %10s %10s %7s %9s\n", "record", "form / parameter", "checked", "alone", "ratio", "refused");
        // FORM_SWEEP_CLASS=TSet2_Frm measures one form.
        const QString only = qEnvironmentVariable("FORM_SWEEP_CLASS");
        for (const app::CalcForm& entry : app::calcForms()) {
            if (!only.isEmpty() && entry.className != only) continue;
            // What the forms before posted is delivered: a queue left growing makes every post
            // search it (a form's window fitting posts layout requests).
            QApplication::processEvents();
            auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(entry.listText()));
            if (!form) continue;
            form->show();
            formactivation::windowActivated(form);
            if (!testsupport::giveValidCase(form, boxes)) {
                std::printf("%-8d %-52s (no valid case)\n", entry.record, qUtf8Printable(entry.className));
                form->close();
                continue;
            }
            FitHost host = form->fitHost(true);
            if (host.offers.empty()) {
                form->close();
                continue;
            }
            const FitOffer offer = host.offers.front();
            int aloneSteps = 0, checkedSteps = 0, aloneRefused = 0, checkedRefused = 0;
            double alone = 0, checked = 0;
            QElapsedTimer rounds;
            rounds.start();
            for (int round = 0; round < std::max(1, kFormSweepRounds) && (round == 0 || rounds.elapsed() < kFormSweepMs); ++round) {
                const double a = formSweepStep(host, offer, false, aloneSteps, aloneRefused);
                const double c = formSweepStep(host, offer, true, checkedSteps, checkedRefused);
                alone = round == 0 ? a : std::min(alone, a);
                checked = round == 0 ? c : std::min(checked, c);
            }
            const double ratio = alone > 0 ? checked / alone : 0;
            ++forms;
            if (ratio > 1.5) over << QStringLiteral("%1 %2x").arg(entry.className).arg(ratio, 0, 'f', 2);
            if (ratio > worst) {
                worst = ratio;
                worstForm = entry.className + QStringLiteral(" / ") + offer.name;
            }
            std::printf("%-8d %-52s %8.3f us %8.3f us %6.2fx %3d%%/%3d%%%s\n", entry.record,
                        qUtf8Printable(entry.className + QStringLiteral(" / ") + offer.name.left(30)), checked, alone, ratio,
                        int(std::lround(100.0 * checkedRefused / std::max(1, checkedSteps))),
                        int(std::lround(100.0 * aloneRefused / std::max(1, aloneSteps))),
                        std::min(aloneSteps, checkedSteps) < kFormSweepSteps ? qUtf8Printable(QStringLiteral("  (%1 steps)").arg(std::min(aloneSteps, checkedSteps))) : "");
            std::fflush(stdout);
            form->close();
        }
    }
    state.counters["forms"] = forms;
    state.counters["worst_ratio"] = worst;
    std::printf("largest ratio %.2fx: %s\n", worst, qUtf8Printable(worstForm));
    std::printf("over 1.5x (%d of %d forms): %s\n", int(over.size()), forms, qUtf8Printable(over.join(QStringLiteral(", "))));
    app::tearDownData();
}

}  // namespace

BENCHMARK(BM_EveryFormsSweepStepCheckedAndAlone)->Unit(benchmark::kSecond)->Iterations(1);
