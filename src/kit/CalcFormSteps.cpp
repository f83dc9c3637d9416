// The skeleton's check of a fitting or sweep step: the form's own ordered checks, as "Расчет" runs
// them, with the step's values in the fields that show them.
#include "CalcForm.h"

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
    run.fields.clear();
    for (const auto& p : fitParams_)
        if (p.field)
            if (const FitOffer o = p.offer(sweep); !o.name.isEmpty()) run.fields.insert(o.name, p.field);
    for (auto it = fitParamFields_.cbegin(); it != fitParamFields_.cend(); ++it) run.fields.insert(it.key(), it.value());
    run.swept = sweep ? sweptField_ : nullptr;
    run.grids.clear();
    for (const TLayerGrid* g : findChildren<TLayerGrid*>()) run.grids << g;
    run.values.clear();
    run.placedFor = -1;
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

std::optional<QString> TCalcForm::RefusedStep(StepCheck& run)
{
    // No check shows or focuses its field under the user's hand, and none says a word.
    const FocusHeld held;
    const msg::Recorder quiet;
    std::vector<std::unique_ptr<StepText>> placed;  // each edit once
    QSet<QLineEdit*> edits;
    const auto place = [&](QWidget* field, const QString& text) {
        QLineEdit* e = field ? calcFormStepEdit(field) : nullptr;
        if (!e || edits.contains(e)) return;
        edits.insert(e);
        placed.push_back(std::make_unique<StepText>(e, text));
    };
    for (auto it = run.values.cbegin(); it != run.values.cend(); ++it)
        place(run.fields.contains(it.key()) ? run.fields.value(it.key()) : run.swept, num::general(it.value()));
    for (const FitHost::SweepColumn& c : run.columns)
        if (c.field) place(c.field, c.cell());

    // A check of a field no step changes says the same at every step: it runs once a run.
    if (edits.size() != run.placedFor) {
        run.placedFor = edits.size();
        run.live.clear();
        run.standing.reset();
        for (int i = 0; i < run.checks.size(); ++i) {
            const QWidget* f = run.checks[i].field;
            const bool reads = !f || std::any_of(edits.cbegin(), edits.cend(), [f](const QLineEdit* e) {
                return f == e || f->isAncestorOf(e) || e->isAncestorOf(f);
            });
            if (reads) run.live << i;
            else if (!run.standing && !run.checks[i].run(false)) run.standing = i;
        }
        run.gridsRefuse = std::any_of(run.grids.cbegin(), run.grids.cend(),
                                      [](const TLayerGrid* g) { return !g->checkCoefficients(false); });
    }
    // The first check in order that refuses, in its words (a check may say one of several); one
    // that focuses its field itself gives the focus back.
    const auto words = [this, &run](int i) {
        const QPointer<QWidget> focus = focusWidget();
        const msg::Recorder spoken;
        run.checks[i].run(true);
        if (focus && focusWidget() != focus) FocusWithoutExitCheck(focus, Qt::OtherFocusReason);
        return spoken.texts().value(0);
    };
    for (int i : run.live) {
        if (run.standing && *run.standing < i) return words(*run.standing);
        if (!run.checks[i].run(false)) return words(i);
    }
    if (run.standing) return words(*run.standing);
    if (run.gridsRefuse) return QString();
    return std::nullopt;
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
