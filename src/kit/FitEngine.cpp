#include "FitEngine.h"

#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "SweepRows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <cmath>
#include <limits>
#include <optional>

namespace fit {
namespace {

struct Level {
    FitRange range;
    int digit = 0;       // values are rounded to -digit decimals
    double step = 0;     // signed: negative for a falling range
    // The range's count of steps when it is whole up to the rounding of begin + n·step (1E-10
    // to 1000000 by 250000 passes the end by 1E-10): the n-th value is then the end itself.
    long long wholeSteps = -1;
};

Level makeLevel(const FitRange& r)
{
    Level l{r, digits(r.begin, r.step), r.step};
    if (r.begin > r.end) l.step = -l.step;
    const double count = std::fabs(r.end - r.begin) / std::fabs(r.step);
    if (std::isfinite(count) && count < 1e15) {
        const double n = std::round(count);
        // What the doubles of begin, end and step leave of the count, and a little more.
        const double slack = 1e-9 + 8 * std::numeric_limits<double>::epsilon() *
                                        (std::fabs(r.begin) + std::fabs(r.end)) / std::fabs(r.step);
        if (std::fabs(count - n) <= slack) l.wholeSteps = static_cast<long long>(n);
    }
    return l;
}

double rounded(double v, int digit) { return num::round(v, -digit); }

bool inRange(double v, const Level& l)
{
    const double rv = rounded(v, l.digit);
    const double re = rounded(l.range.end, l.digit);
    return (re >= rv && l.step > 0) || (re <= rv && l.step < 0);
}

// The i-th value of a level, begin + i·step rounded to its digit (not a running sum, whose
// errors add up), or none past its end. `previous` is the value before it: a step the digit
// swallows ends the level rather than repeating a value forever.
std::optional<double> valueAt(const Level& l, long long i, double previous)
{
    if (i == l.wholeSteps) return l.range.end;
    if (l.wholeSteps >= 0 && i > l.wholeSteps) return std::nullopt;
    const double v = l.range.begin + static_cast<double>(i) * l.step;
    if (!inRange(v, l)) return std::nullopt;
    const double value = rounded(v, l.digit);
    if (i > 0 && value == previous) return std::nullopt;
    return value;
}

class Runner {
public:
    Runner(const std::vector<FitRange>& ranges, double target, const FitHooks& hooks, SweepRows* table)
        : target_(target), hooks_(hooks), table_(table)
    {
        for (const FitRange& r : ranges) levels_.push_back(makeLevel(r));
        out_.values.assign(levels_.size(), std::numeric_limits<double>::quiet_NaN());
    }

    FitOutcome run()
    {
        if (hooks_.breakFlag) *hooks_.breakFlag = false;
        const bool over = !levels_.empty() && runLevel(0);
        if (!over) out_.end = FitEnd::Exhausted;
        return out_;
    }

private:
    // True when the search is over (found or broken off), false when the level is exhausted.
    bool runLevel(std::size_t i)
    {
        const Level& l = levels_[i];
        double value = 0;
        for (long long k = 0;; ++k) {
            const std::optional<double> next = valueAt(l, k, value);
            if (!next) return false;
            value = *next;
            letEventsRun();
            out_.values[i] = value;
            hooks_.setValue(l.range.name, value);
            if (i + 1 == levels_.size()) {
                if (computeStep(value)) return true;
            } else if (runLevel(i + 1)) {
                return true;
            }
            if (hooks_.advance) hooks_.advance();
        }
    }

    // Events cost far more than a step of most forms: they run before the first step and then
    // once the interval has passed, which keeps the break button and the gauge live.
    void letEventsRun()
    {
        if (sinceEvents_.isValid() && sinceEvents_.elapsed() < EventInterval) return;
        if (hooks_.yield) hooks_.yield();
        else QCoreApplication::processEvents();
        sinceEvents_.start();
    }

    bool computeStep(double value)
    {
        const FitStep step = hooks_.compute();
        ++out_.evaluations;
        const bool valid = step.valid && std::isfinite(step.r);
        out_.violated = !valid;
        bool found = false;
        if (valid) {
            out_.r = step.r;
            found = meets(target_, step.r);
            if (out_.bestValues.empty() || step.r < out_.bestR) {
                out_.bestR = step.r;
                out_.bestValues = out_.values;
            }
        } else {
            ++out_.violations;
            countReason(step.reason);
        }
        if (table_)
            table_->append(value, hooks_.rowCells ? hooks_.rowCells() : QStringList(),
                           valid ? std::optional<double>(step.r) : std::nullopt,
                           valid ? QString() : step.reason);
        if (found) {
            out_.end = FitEnd::Found;
            return true;
        }
        if (hooks_.breakFlag && *hooks_.breakFlag) {
            out_.end = FitEnd::Broken;
            return true;
        }
        return false;
    }

    // The reason named most often: a run mostly refuses its steps in the words of the step before
    // (the same text), which is counted without looking it up.
    void countReason(const QString& reason)
    {
        if (reason.isEmpty()) return;
        if (!lastCount_ || lastReason_.constData() != reason.constData() || lastReason_.size() != reason.size()) {
            lastCount_ = &reasons_[reason];  // a reason new to the run moves the others, not this one
            lastReason_ = reason;
            lastIsCommon_ = reason == out_.commonReason;
        }
        if (++*lastCount_ > commonCount_ && !lastIsCommon_) {
            out_.commonReason = reason;
            lastIsCommon_ = true;
        }
        if (lastIsCommon_) commonCount_ = *lastCount_;
    }

    std::vector<Level> levels_;
    double target_;
    const FitHooks& hooks_;
    SweepRows* table_;
    FitOutcome out_;
    QElapsedTimer sinceEvents_;
    QHash<QString, long long> reasons_;
    QString lastReason_;
    long long* lastCount_ = nullptr;
    bool lastIsCommon_ = false;
    long long commonCount_ = 0;  // of out_.commonReason
};

}  // namespace

int digits(double begin, double step) { return std::min(GetRoundDigits(begin), GetRoundDigits(step)); }

std::vector<double> levelValues(const FitRange& range)
{
    std::vector<double> values;
    const Level l = makeLevel(range);
    if (l.step == 0) return values;
    double value = 0;
    for (long long k = 0;; ++k) {
        const std::optional<double> next = valueAt(l, k, value);
        if (!next) return values;
        value = *next;
        values.push_back(value);
    }
}

std::optional<double> levelValue(const FitRange& range, long long k)
{
    const Level l = makeLevel(range);
    if (l.step == 0 || k < 0) return k == 0 ? std::optional<double>(range.begin) : std::nullopt;
    return valueAt(l, k, std::numeric_limits<double>::quiet_NaN());
}

long long valueCount(const FitRange& range)
{
    if (range.step == 0) return 1;
    return static_cast<long long>(num::round(std::fabs(range.end - range.begin) / range.step, 0)) + 1;
}

long long countCombinations(const std::vector<FitRange>& ranges)
{
    long long n = 1;
    for (const FitRange& r : ranges) n *= valueCount(r);
    return n;
}

QString checkRanges(const std::vector<FitRange>& ranges)
{
    for (const FitRange& r : ranges) {
        if (r.step == 0 || !std::isfinite(r.step))
            return QStringLiteral("Ошибка. Шаг параметра \"%1\" равен 0.").arg(r.name);
        // The values keep the decimals of the begin and the step, so only a number too large for the
        // step to change it in a double (1E20 + 1) swallows the step: the larger end of the range shows it.
        const Level l = makeLevel(r);
        const double far = rounded(std::fabs(r.end) > std::fabs(r.begin) ? r.end : r.begin, l.digit);
        if (rounded(far + l.step, l.digit) == far)
            return QStringLiteral("Ошибка. Шаг параметра \"%1\" слишком мал: значение параметра %2 с шагом %3 "
                                  "не изменяется.")
                .arg(r.name, num::general(far), num::general(r.step));
    }
    return {};
}

FitOutcome run(const std::vector<FitRange>& levels, double target, const FitHooks& hooks)
{
    return Runner(levels, target, hooks, nullptr).run();
}

FitOutcome sweep(const FitRange& range, double target, const FitHooks& hooks, SweepRows* table)
{
    // Every value but the range's own end is rounded to the level's digit.
    if (table) table->setValueDecimals(std::max(0, -digits(range.begin, range.step)));
    return Runner({range}, target, hooks, table).run();
}

QString fitFailedText() { return QStringLiteral("Подбор параметров неудачен."); }

QString sweepFailedText(const QString& name)
{
    return QStringLiteral("Подбор параметра \"%1\" неудачен.").arg(name);
}

namespace {

// "L = 5 м" from the label "L, м" (or the name "Длина стержня, м").
QString fitValueText(const QString& label, double value)
{
    const qsizetype comma = label.lastIndexOf(QStringLiteral(", "));
    if (comma < 0) return label + QStringLiteral(" = ") + num::decimal(value);
    return label.left(comma) + QStringLiteral(" = ") + num::decimal(value) + u' ' + label.mid(comma + 2);
}

QString fitShortName(const QString& label)
{
    const qsizetype comma = label.lastIndexOf(QStringLiteral(", "));
    return comma < 0 ? label : label.left(comma);
}

}  // namespace

QString reasonClause(const QString& message)
{
    QString r = message.trimmed();
    static const QString error = QStringLiteral("Ошибка.");
    if (r.startsWith(error)) r = r.mid(error.size()).trimmed();
    if (r.endsWith(u'.')) r.chop(1);
    // A word, not a symbol ("L ≤ D", "A <= 30"), takes the lower case inside the sentence; so does a
    // Russian preposition of one letter ("В таблице").
    const bool preposition = r.size() > 1 && r[1] == u' ' && r[0].script() == QChar::Script_Cyrillic;
    if (r.size() > 1 && r[0].isUpper() && (r[1].isLower() || preposition)) r[0] = r[0].toLower();
    return r;
}

QString failureDetails(const FitOutcome& out, const std::vector<FitRange>& ranges,
                       const std::function<QString(const QString&)>& label)
{
    const auto labelOf = [&label](const QString& name) {
        const QString l = label ? label(name) : QString();
        return l.isEmpty() ? name : l;
    };
    QStringList sentences;
    if (!out.bestValues.empty()) {
        QStringList values, widen;
        for (std::size_t i = 0; i < ranges.size() && i < out.bestValues.size(); ++i) {
            const FitRange& r = ranges[i];
            const double v = out.bestValues[i];
            if (!std::isfinite(v)) continue;
            values << fitValueText(labelOf(r.name), v);
            // The least R at an end of a range: beyond that end it may fall further.
            const std::vector<double> all = levelValues(r);
            if (!all.empty() && (v == all.front() || v == all.back())) widen << fitShortName(labelOf(r.name));
        }
        QString best = QStringLiteral("Наименьшее полученное сопротивление %1 Ом").arg(num::general(num::round(out.bestR, 2)));
        if (!values.isEmpty()) best += QStringLiteral(" при ") + values.join(QStringLiteral(", "));
        if (!widen.isEmpty()) best += QStringLiteral("; расширьте диапазон ") + widen.join(QStringLiteral(", "));
        sentences << msg::sentence(best);
    }
    if (out.violations > 0) {
        QString v = out.bestValues.empty()
                        ? QStringLiteral("Ни одно из проверенных сочетаний (%1) не удовлетворяет условиям расчета")
                              .arg(out.violations)
                        : QStringLiteral("Сочетаний, не удовлетворяющих условиям расчета: %1 из %2")
                              .arg(out.violations)
                              .arg(out.evaluations);
        if (const QString reason = reasonClause(out.commonReason); !reason.isEmpty())
            v += QStringLiteral("; чаще всего: ") + reason;
        sentences << v + u'.';
    }
    return sentences.join(u' ');
}

namespace {

// "L = 3 м, Кп = 1,2" of the values at each level, those not set left out.
QString fitValuesText(const std::vector<double>& values, const std::vector<FitRange>& ranges,
                      const std::function<QString(const QString&)>& labelOf)
{
    QStringList texts;
    for (std::size_t i = 0; i < ranges.size() && i < values.size(); ++i)
        if (std::isfinite(values[i])) texts << fitValueText(labelOf(ranges[i].name), values[i]);
    return texts.join(QStringLiteral(", "));
}

// The line of a run broken off that `head` names ("подбор параметра прерван").
QString brokenRunText(QString text, const FitOutcome& out, const std::vector<FitRange>& ranges,
                      const std::function<QString(const QString&)>& label)
{
    const auto labelOf = [&label](const QString& name) {
        const QString l = label ? label(name) : QString();
        return l.isEmpty() ? name : l;
    };
    const bool one = ranges.size() == 1;
    if (const QString at = fitValuesText(out.values, ranges, labelOf); !at.isEmpty()) text += QStringLiteral(" при ") + at;
    text += (one ? QStringLiteral(": проверено значений %1 из %2") : QStringLiteral(": проверено сочетаний %1 из %2"))
                .arg(out.evaluations)
                .arg(countCombinations(ranges));
    if (const QString best = fitValuesText(out.bestValues, ranges, labelOf); !out.bestValues.empty() && !best.isEmpty())
        text += QStringLiteral("; наименьшее полученное сопротивление %1 Ом при ").arg(num::general(num::round(out.bestR, 2))) + best;
    else if (out.evaluations > 0)
        text += QStringLiteral("; ни одно из них не удовлетворяет условиям расчета");
    return text + u'.';
}

}  // namespace

QString fitBrokenText(const FitOutcome& out, const std::vector<FitRange>& ranges,
                      const std::function<QString(const QString&)>& label)
{
    return brokenRunText(QStringLiteral("подбор параметров прерван"), out, ranges, label);
}

QString sweepBrokenText(const FitOutcome& out, const FitRange& range, const QString& label)
{
    return brokenRunText(QStringLiteral("подбор параметра прерван"), out, {range}, [&label](const QString&) { return label; });
}

}  // namespace fit
