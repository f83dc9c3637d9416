// The skeleton's check of a fitting or sweep step: the form's own ordered checks, as "Расчет" runs
// them, with the step's values in the fields that show them.
#include "CalcForm.h"

#include "FieldChecks.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

void TCalcForm::BeginStepCheck(StepCheck& run, bool sweep) const
{
    // The texts that are no numbers, the form's own checks, then the counts, as CheckInputs
    // orders them; the records chosen were followed when the run began.
    QList<CheckEntry> texts, counts;
    for (const CheckEntry& c : numberTextChecks()) (c.count ? counts : texts) << c;
    run.checks.clear();
    for (const CheckEntry& c : texts + checks_ + counts)
        if (c.steps) run.checks << c;
    run.values = {};
    run.params.clear();
    run.againName = nullptr;
    run.againSize = -1;
    const auto declare = [&run](const QString& name, QWidget* field) {
        for (const auto& p : run.params)
            if (p.name == name) return;
        run.params.push_back({name, run.values.addSwept(field), field});
    };
    for (const auto& p : fitParams_)
        if (p.field)
            if (const FitOffer o = p.offer(sweep); !o.name.isEmpty()) declare(o.name, p.field);
    for (auto it = fitParamFields_.cbegin(); it != fitParamFields_.cend(); ++it) declare(it.key(), it.value());
    run.swept = sweep ? sweptField_ : nullptr;
    run.sweep = sweep;
    run.grids.clear();
    for (const TLayerGrid* g : findChildren<TLayerGrid*>()) run.grids << g;
    run.prepared = false;
}

void TCalcForm::SetStepValue(StepCheck& run, const QString& name, double value) const
{
    // The name is most often the one set last (the innermost level), given as the same text.
    std::size_t at = run.lastParam;
    if (at >= run.params.size() || run.params[at].name.constData() != name.constData()
        || run.params[at].name.size() != name.size())
        for (at = 0; at < run.params.size() && run.params[at].name != name;) ++at;
    if (at < run.params.size()) {
        auto& p = run.params[at];
        run.lastParam = at;
        p.value = value;
        if (p.slot >= 0) run.values.set(p.slot, value);
        if (!p.given) {
            // Its checks are asked at every step from now on.
            p.given = true;
            if (p.slot >= 0) run.values.vary(p.slot);
            run.prepared = false;
        }
        run.againName = p.name.constData();
        run.againSize = p.name.size();
        run.againSlot = p.slot;
        return;
    }
    // A parameter no field declares shows in the field its sweep was opened on.
    QWidget* field = run.swept;
    run.params.push_back({name, field ? run.values.addSwept(field) : -1, field, value, true});
    if (field) {
        run.values.set(run.params.back().slot, value);
        run.values.vary(run.params.back().slot);
    }
    run.lastParam = run.params.size() - 1;
    run.againName = run.params.back().name.constData();
    run.againSize = run.params.back().name.size();
    run.againSlot = run.params.back().slot;
    run.prepared = false;
}

namespace {

// The edit that holds a field's text (a spin box's own).
QLineEdit* calcFormStepEdit(QWidget* field)
{
    if (auto* e = qobject_cast<QLineEdit*>(field)) return e;
    if (qobject_cast<QAbstractSpinBox*>(field)) return field->findChild<QLineEdit*>();
    return nullptr;
}

// The field's text for the moment of a check, put back as it was when it goes; the form's change
// handlers hear of neither.
class StepText {
public:
    StepText(QLineEdit* edit, const QString& text) : edit_(edit), kept_(edit->text()), cursor_(edit->cursorPosition())
    {
        const QSignalBlocker quiet(edit);
        edit->setText(text);
    }
    ~StepText()
    {
        const QSignalBlocker quiet(edit_);
        edit_->setText(kept_);
        edit_->setCursorPosition(cursor_);
    }
    StepText(const StepText&) = delete;
    StepText& operator=(const StepText&) = delete;

private:
    QLineEdit* edit_;
    QString kept_;
    int cursor_;
};

}  // namespace

void TCalcForm::PrepareStepCheck(StepCheck& run)
{
    run.prepared = true;
    // A sweep's inputs that follow its parameter (a linked depth), also where no table asked for them.
    if (run.sweep && !run.columnsKnown)
        for (const auto& p : run.params)
            if (p.given) {
                run.columns = SweepColumns(p.name);
                run.columnsKnown = true;
                break;
            }
    for (const FitHost::SweepColumn& c : run.columns)
        if (c.field) run.values.addFollowing(c.field, c.cell, c.number, c.source);
    run.live.clear();
    run.plan.clear();
    run.standing.reset();
    run.standingWords.clear();
    // A check that reads no field the steps change says the same at every step: it runs once a
    // run, from the widgets. One from the values tells what it reads by reading it; the reads of
    // those a step asks make the order its values are looked up in.
    const FocusHeld held;
    const msg::Recorder quiet;
    std::vector<int> reads, trace;
    run.values.setTrace({});  // recorded afresh
    for (int i = 0; i < run.checks.size(); ++i) {
        const CheckEntry& c = std::as_const(run.checks)[i];
        bool reads_swept = false;
        if (c.refuses) {
            reads.clear();
            run.values.record(&reads);
            c.refuses(FormValues(run.values));
            run.values.record(nullptr);
            reads_swept = std::any_of(reads.cbegin(), reads.cend(), [&run](int slot) { return run.values.swept(slot); });
        } else {
            reads_swept = !c.field || run.values.swept(c.field);
        }
        if (!reads_swept) {
            if (!run.standing && !c.run(false)) run.standing = i;
            continue;
        }
        run.live << i;
        // What follows the first standing refusal is never reached.
        if (run.standing) continue;
        StepCheck::Test t;
        t.check = i;
        if (c.refuses) t.condition = &c.refuses;
        const StepTest& test = c.test;
        if (c.refuses && test.kind == StepTest::Kind::None) continue;
        if (c.refuses && test.kind == StepTest::Kind::Relation) {
            // Where a field is missing, the condition judges (it reads what it reads).
            if (const StepRelation& r = test.relation; r.a && (r.b || r.fixed)) {
                t.relation = true;
                t.slot = run.values.slotOf(r.a);
                if (r.b) t.other = run.values.slotOf(r.b);
                else t.fixed = FormValues(run.values).fixed(r.key, r.fixed);
                t.lo = test.relation.p;
                t.hi = test.relation.q;
                t.orEqual = test.relation.orEqual;
                t.words = &test.words;
            } else {
                trace.insert(trace.end(), reads.cbegin(), reads.cend());
            }
        } else if (c.refuses && test.kind != StepTest::Kind::General && test.field) {
            t.slot = run.values.slotOf(test.field);
            t.integer = test.integer;
            std::tie(t.lo, t.hi) = test.range();
        } else if (c.refuses) {
            trace.insert(trace.end(), reads.cbegin(), reads.cend());
        }
        run.plan.push_back(t);
    }
    run.values.setTrace(trace);
    run.fresh.clear();
    for (const StepCheck::Test& t : run.plan)
        for (const int slot : {t.slot, t.other})
            if (slot >= 0 && run.values.follows(slot) && std::find(run.fresh.begin(), run.fresh.end(), slot) == run.fresh.end())
                run.fresh.push_back(slot);
    if (run.standing) {
        run.standingWords = StepWordsFromWidgets(run, *run.standing, false).value_or(QString());
        // Silent, it leaves the words to the first count that refuses.
        for (int k = *run.standing + 1; run.standingWords.isEmpty() && k < run.checks.size(); ++k)
            if (std::as_const(run.checks)[k].count && !run.live.contains(k))
                run.standingWords = StepWordsFromWidgets(run, k, true).value_or(QString());
    }

    run.gridsRefuse = std::any_of(run.grids.cbegin(), run.grids.cend(),
                                  [](const TLayerGrid* g) { return !g->checkCoefficients(false); });
}

std::optional<QString> TCalcForm::StepWordsFromWidgets(StepCheck& run, int check, bool stepValues)
{
    // No check shows or focuses its field under the user's hand, and none says a word but to the
    // recorder; the step's values stand in their fields for the moment (each edit once).
    const FocusHeld held;
    const msg::Recorder quiet;
    std::vector<std::unique_ptr<StepText>> placed;
    QSet<QLineEdit*> edits;
    const auto place = [&](QWidget* field, const QString& text) {
        QLineEdit* e = field ? calcFormStepEdit(field) : nullptr;
        if (!e || edits.contains(e)) return;
        edits.insert(e);
        placed.push_back(std::make_unique<StepText>(e, text));
    };
    if (stepValues) {
        for (const auto& p : run.params)
            if (p.field && p.given) place(p.field, num::general(p.slot >= 0 ? run.values.slotNumber(p.slot) : p.value));
        for (const FitHost::SweepColumn& c : run.columns)
            if (c.field) place(c.field, c.cell());
        if (std::as_const(run.checks)[check].run(false)) return std::nullopt;
    }
    // The check in its words (a check may say one of several); one that focuses its field itself
    // gives the focus back.
    const QPointer<QWidget> focus = focusWidget();
    const msg::Recorder spoken;
    std::as_const(run.checks)[check].run(true);
    if (focus && focusWidget() != focus) FocusWithoutExitCheck(focus, Qt::OtherFocusReason);
    return std::optional<QString>(spoken.texts().value(0));
}

std::optional<QString> TCalcForm::CountWordsAfter(StepCheck& run, int at)
{
    // A check that refuses without a word leaves the words to the counts, as in "Расчет".
    const FormValues values(run.values);
    for (int k = at + 1; k < run.checks.size(); ++k) {
        const CheckEntry& c = std::as_const(run.checks)[k];
        if (!c.count) continue;
        if (run.live.contains(k) && c.refuses) {
            if (FormRefusal counted = c.refuses(values); counted && !counted->isEmpty()) return counted;
        } else if (std::optional<QString> counted = StepWordsFromWidgets(run, k, true); counted && !counted->isEmpty()) {
            return counted;
        }
    }
    return QString();
}

FitStep TCalcForm::RefusedStep(QString words)
{
    // Without a word, the formula's own verdict on it: its words where it refuses the step too.
    if (words.isEmpty())
        if (FitStep step = FitCompute(); !step.valid) return step;
    return FitStep::refused(std::move(words));  // a check's words, not the lookup's
}

FitStep TCalcForm::RefuseStep(StepCheck& run, int check, QString words)
{
    // A check that refuses without a word leaves the words to the counts after it.
    if (words.isEmpty())
        if (std::optional<QString> counted = CountWordsAfter(run, check)) words = std::move(*counted);
    return RefusedStep(std::move(words));
}

FitStep TCalcForm::CheckedStep(StepCheck& run)
{
    // What the form's own checks refuse is no answer, whatever the formula gives for it, and it
    // is refused in their words, as "Расчет" refuses it before it calculates: the formula is
    // asked only where the checks take the step, or refuse it without a word; what the formula
    // itself refuses, in its own.
    if (!run.prepared) PrepareStepCheck(run);
    run.values.nextStep();
    for (const int slot : run.fresh) run.values.slotValue(slot);
    // The first check in order that refuses, in its words: from the step's numbers where the check
    // is a condition over the values, else from the widgets with the step's values in them.
    const FormValues values(run.values);
    for (const StepCheck::Test& t : run.plan) {
        if (t.slot >= 0) {
            const double x = run.values.slotNumber(t.slot);
            if (t.relation) {
                // Two numbers that relate as the condition asks: it takes them; else it refuses in its words.
                if (t.relates(x, t.other >= 0 ? run.values.slotNumber(t.other) : t.fixed)) continue;
                if (!t.words->isEmpty()) return FitStep::refused(*t.words);
            } else if (t.holds(x)) {
                // A number within its bounds: the check takes it, no word asked.
                continue;
            }
        }
        FormRefusal refused = t.relation ? FormRefusal(QString())
                              : t.condition ? (*t.condition)(values) : StepWordsFromWidgets(run, t.check, true);
        if (!refused) continue;
        return RefuseStep(run, t.check, std::move(*refused));
    }
    if (run.standing) return RefusedStep(run.standingWords);
    if (run.gridsRefuse) return RefusedStep(QString());
    FitStep step = FitCompute();
    if (step.valid && !UsableResistance(step.r)) step = FitStep::violated(ResistanceRefusal(step.r));
    return step;
}

std::vector<std::optional<QString>> TCalcForm::SweepVerdicts(const QString& name, const std::vector<double>& values,
                                                             QWidget* field)
{
    std::vector<std::optional<QString>> verdicts;
    FitHost host = fitHost(true);
    const bool offered = fitParamFields_.contains(name) ||
                         std::any_of(host.offers.begin(), host.offers.end(), [&name](const FitOffer& o) { return o.name == name; });
    if (!offered || values.empty()) return verdicts;
    const QPointer<QWidget> swept = std::exchange(sweptField_, field);
    host.start();
    for (double v : values) {
        host.setValue(name, v);
        const FitStep step = host.compute();
        verdicts.push_back(step.valid ? std::nullopt : std::optional<QString>(step.reason));
    }
    host.ended();
    sweptField_ = swept;
    return verdicts;
}
