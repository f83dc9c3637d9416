#pragma once
// The one loop of parameter fitting and of the one-parameter sweeps. A form drives it with
// the ranges chosen by the user, a setter of its working values and its computation.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace fit {
class SweepRows;
}

// One loop level: the parameter's name (as the form offers it) and its range.
struct FitRange {
    QString name;
    double begin = 0;
    double end = 0;
    double step = 0;
};

// What one computation gave: no R when the geometry condition failed or a coefficient
// was out of its table (such a step is never a success).
struct FitStep {
    bool valid = false;
    double r = 0;
    QString reason;  // of a violated step, when the form names it: what its sweep row shows
    bool missingCoefficient = false;  // refused for a coefficient its table has no cell for

    static FitStep result(double r) { return {true, r, {}}; }
    static FitStep violated(QString reason = {}) { return {false, 0, std::move(reason)}; }
    // A step the form's own check refuses, with the message the check would show; a failed
    // run names the message refusing most steps.
    static FitStep refused(QString message) { return {false, 0, std::move(message)}; }
    // A step whose coefficient lookup finds no whole cell, in the words "Расчет" says it: a
    // sweep's row names the table and its rows missing.
    static FitStep missing(QString message) { return {false, 0, std::move(message), true}; }
};

struct FitHooks {
    // Sets the form's working value of the named parameter (required).
    std::function<void(const QString& name, double value)> setValue;
    // Computes R from the working values (required).
    std::function<FitStep()> compute;
    // Advances the progress by one value of any level.
    std::function<void()> advance;
    // Lets events run between steps, before the first one and then once fit::EventInterval has
    // passed; empty means QCoreApplication::processEvents.
    std::function<void()> yield;
    // Cleared when a run starts and tested after each computation.
    bool* breakFlag = nullptr;
    // Cells of a sweep's table row between the value and R (inputs the form shows beside
    // the swept one); empty: none.
    std::function<QStringList()> rowCells;
};

enum class FitEnd { Found, Broken, Exhausted };

struct FitOutcome {
    FitEnd end = FitEnd::Exhausted;
    bool violated = false;        // the last combination tried had no R
    double r = -1000;             // the last R computed
    long long evaluations = 0;    // combinations tried
    std::vector<double> values;   // the last value set at each level (its begin if none)
    // The closest the run came: the least R computed and the values that gave it (empty
    // when no step had an R); the violated steps and the reason named most often.
    double bestR = -1;
    std::vector<double> bestValues;
    long long violations = 0;
    QString commonReason;
    bool found() const { return end == FitEnd::Found; }
};

namespace fit {

// Milliseconds between two turns of the event loop during a run.
constexpr qint64 EventInterval = 25;

// Success test of every loop.
constexpr double Tolerance = 0.00001;
inline bool meets(double target, double r) { return target + Tolerance >= r; }

// Rounding digit of a level: the smaller of GetRoundDigits(begin) and GetRoundDigits(step).
int digits(double begin, double step);

// The values a level runs through, in order (begin to end, step negated when begin > end).
std::vector<double> levelValues(const FitRange& range);

// The k-th of them (0: begin) as the loop takes it; none past the end.
std::optional<double> levelValue(const FitRange& range, long long k);

// Number of values of a range: Round(|end − begin| / step) + 1.
long long valueCount(const FitRange& range);

// The product of the levels' value counts (the gauge's maximum of a fitting run).
long long countCombinations(const std::vector<FitRange>& ranges);

// An error text when a step cannot advance its value (0, or too small for the rounding
// digit); empty when every range can run.
QString checkRanges(const std::vector<FitRange>& ranges);

// Nested search, row 0 outermost. Stops at the first R with target + 0.00001 ≥ R, on the
// break flag, or when the outermost level is exhausted. Ranges must pass checkRanges.
FitOutcome run(const std::vector<FitRange>& levels, double target, const FitHooks& hooks);

// The R cell of a sweep's row whose step has no R.
inline const QString ViolatedText = QStringLiteral("Нарушение условий");

// One-parameter sweep on the same loop; when `table` is given, appends a row per value tried
// (SweepRows.h).
FitOutcome sweep(const FitRange& range, double target, const FitHooks& hooks, SweepRows* table = nullptr);

// Box texts of a failed run.
QString fitFailedText();
QString sweepFailedText(const QString& name);
// A check's message as the reason after "чаще всего: ": without "Ошибка." and the full stop,
// a leading word in lower case ("Ошибка. Длина ... 30 м." gives "длина ... 30 м").
QString reasonClause(const QString& message);
// Why a run failed, for the box after its text: the least R reached with its values, the
// ranges worth widening and the violated steps. `label` gives a parameter's short name and
// unit ("L, м") or nothing, for the name itself ("Длина стержня, м").
QString failureDetails(const FitOutcome& out, const std::vector<FitRange>& ranges,
                       const std::function<QString(const QString& name)>& label = {});

// The result line of a sweep broken off (after "Результат: "): the value it stopped at, how many
// of the range's values it tried, and the least R found up to there with its value.
QString sweepBrokenText(const FitOutcome& out, const FitRange& range, const QString& label = {});
// The same of a fitting over several parameters: the combination it stopped at, how many of the
// combinations it tried, the least R with its values. `label` as failureDetails takes it.
QString fitBrokenText(const FitOutcome& out, const std::vector<FitRange>& ranges,
                      const std::function<QString(const QString& name)>& label = {});

}  // namespace fit
