// Fitting of the rods in multi-layer soil: L in the fitting dialog, the one-parameter sweeps
// of L, To and the grid's cells (ρ0, Кп and the thickness of the current layer).
#include "VertNForm.h"

#include "Database.h"
#include "EUFrame.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>

namespace {

// These texts are captions and keys at once: sweepTarget returns them, FitSet compares against
// them and the ranges dialog is opened with them. Use the constants, since a literal that differs
// in one character would match no branch of FitSet.
const QString kLength = QStringLiteral("Длина заземлителя, м");
const QString kRo0 = QStringLiteral("Удельное сопротивление слоя грунта, Ом м");
const QString kK = QStringLiteral("Коэффициент поправки слоя грунта");
const QString kH = QStringLiteral("Толщина слоя грунта, м");

FitOffer offer(const QString& name, int table, const QString& column, const QString& legend)
{
    FitOffer o;
    o.name = name;
    o.table = table;
    o.column = column;
    o.legend = legend;
    return o;
}

}  // namespace

const QString& TVertNForm::lengthParam() { return kLength; }

void TVertNForm::addLengthFitting()
{
    FitOffer l{kLength, QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("double"),
               QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("начальное значение меньше конечного"), 2,
               QStringLiteral("L, м"), QStringLiteral("L, м - длина заземлителя, м")};
    addFitParam(l);
}

// --- the popup of the fitted fields and cells --------------------------------------------------

void TVertNForm::buildPopup()
{
    PopupMenuN = new QMenu(this);
    PopupMenuN->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* n1 = PopupMenuN->addAction(QStringLiteral("Подбор параметра"));
    n1->setObjectName(QStringLiteral("N1"));
    QAction* n2 = PopupMenuN->addAction(QStringLiteral("Подбор параметра с выводом данных..."));
    n2->setObjectName(QStringLiteral("N2"));
    // Both actions read popupSource_ when triggered, not when connected, so one menu serves all
    // the fields registered with addPopupField.
    connect(n1, &QAction::triggered, this, [this] { SweepFrom(popupSource_, false); });
    connect(n2, &QAction::triggered, this, [this] { SweepFrom(popupSource_, true); });
    addPopupField(EditDlina);
    addPopupField(LayerGrid1->StringGrid1);
}

// The order inside the handler matters: popupSource_ is set before PopupMenu1Popup, which reads it
// to decide whether the menu may open.
void TVertNForm::addPopupField(QWidget* field)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& pos) {
        field->setFocus();
        popupSource_ = field;
        if (!PopupMenu1Popup()) return;
        PopupMenuN->exec(field->mapToGlobal(pos));
    });
}

// The parameter and the caption of the field a sweep of `source` runs over (empty: none).
QPair<QString, QString> TVertNForm::sweepTarget(QWidget* source) const
{
    if (source == EditDlina) return {kLength, QStringLiteral("L - длина вертикального заземлителя, м")};
    if (source == LayerGrid1->StringGrid1) {
        // Columns 1, 2 and 4 hold the values that can be swept; any other column gives an empty
        // pair, which the callers take as nothing to fit.
        switch (LayerGrid1->StringGrid1->currentColumn()) {
        case 1: return {kRo0, QStringLiteral("р0і, Ом м")};
        case 2: return {kK, QStringLiteral("Кпі")};
        case 4: return {kH, QStringLiteral("Ні, м")};
        default: return {};
        }
    }
    return extraSweepTarget(source);
}

// Returns true only when a sweep may start. The test for a target comes first and is silent, so a
// click on a grid column that cannot be swept brings up no complaints about other inputs.
bool TVertNForm::PopupMenu1Popup()
{
    QWidget* source = popupSource_;
    const auto [name, caption] = sweepTarget(source);
    if (name.isEmpty()) return false;  // another column of the grid
    if (!CheckInputs(true)) return false;
    if (!CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true)) return false;
    if (!layers::hasLayers(gridRows())) {
        msg::error(QStringLiteral("Для подбора параметров диалогового окна необходимо заполнить таблицу слоев многослойного "
                                  "грунта."));
        return false;
    }
    // A sweep of Кп with KorGrunt other than 1 is the one case that may run with the choice of
    // constructions restricted. L, ρ0 and H need btnAllMat switched on whatever KorGrunt is.
    const bool sizesMatter = name != kK || kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
    if (sizesMatter && !frmSech1->btnAllMat->isChecked()) {
        msg::error(QStringLiteral("Для подбора параметра \"%1\" (поле \"%2\") необходимо, чтобы были доступны все "
                                  "конструкции и размеры заземлителей панели выбора конструкции заземлителя.")
                       .arg(name, caption));
        return false;
    }
    return true;
}

void TVertNForm::SweepFrom(QWidget* source, bool withTable)
{
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    const QString name = sweepTarget(source).first;
    if (name.isEmpty()) return;
    // host is a local object, so the offers for the grid's cells added below exist for this sweep
    // and do not pile up from one run to the next.
    FitHost host = fitHost(true);
    host.offers.push_back(offer(kRo0, 1, QStringLiteral("p, Ом м"), QStringLiteral("p, Ом м - удельное сопротивление слоя грунта, Ом м")));
    host.offers.push_back(offer(kK, 2, QStringLiteral("Кп"), QStringLiteral("Кп - коэффициент поправки слоя грунта")));
    host.offers.push_back(offer(kH, 2, QStringLiteral("Hi, м"), QStringLiteral("Hi, м - толщина слоя грунта, м")));
    addExtraSweepOffers(host);
    // The range of ρ0 depends on the soil named in the current row. If P_udel has no such soil,
    // the sweep ends here with a message, before sweeping_ is raised.
    if (name == kRo0) {
        const QString soil = LayerGrid1->row(LayerGrid1->currentRow()).soil;
        QSqlQuery q = db::query(QStringLiteral("SELECT PMin, PMax FROM P_udel WHERE Grunt = ?"), {soil});
        if (!q.next()) {
            msg::error(QStringLiteral("Грунт \"%1\" в таблице грунтов не найден.").arg(soil));
            return;
        }
        // The limits are copied into the lambda because the query goes out of scope with this
        // block, while the sweep runs after it.
        const std::pair<double, double> range{q.value(0).toDouble(), q.value(1).toDouble()};
        host.soilRange = [range] { return range; };
    }
    // The flag covers just the run itself; the early returns all lie above, so none of them can
    // leave it raised.
    sweeping_ = true;
    RunParameterSweep(host, name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
    sweeping_ = false;
}

// --- the working values ------------------------------------------------------------------------

void TVertNForm::FitStart()
{
    // Takes a snapshot of the fields. The steps change these copies, and the form gets them back
    // through FitWriteBack. The index of the current layer is part of the snapshot, so FitSet
    // keeps addressing the same row throughout the run.
    fitL_ = num::parseOr(EditDlina->text(), 0);
    fitTo_ = topDepth();
    fitD_ = diameter();
    fitRows_ = gridRows();
    fitRow_ = currentLayer();
    fitEq_ = {};
}

void TVertNForm::FitSet(const QString& name, double value)
{
    if (name == kLength) {
        fitL_ = value;
        return;
    }
    // Every parameter except L belongs to a layer; without a valid current row the value is
    // dropped.
    if (fitRow_ < 0 || fitRow_ >= fitRows_.size()) return;
    layers::LayerRow& row = fitRows_[fitRow_];
    if (name == kRo0) {
        row.ro0 = num::general(value);
        // ρ is stored as its own text, so it must be recomputed whenever either factor changes.
        // With Кп = 1,3 a step to ρ0 = 120 gives ρ = 156; the Кп branch does the same with the
        // roles swapped. The thickness does not enter the product, so its branch leaves ρ alone.
        row.ro = num::general(num::round(num::parseOr(row.k, 0) * value, 5));
    } else if (name == kK) {
        row.k = num::general(value);
        row.ro = num::general(num::round(num::parseOr(row.ro0, 0) * value, 5));
    } else if (name == kH) {
        row.h = num::general(value);
    }
}

FitStep TVertNForm::FitCompute() { return fitResistance(); }

// One step: reduces the layers to the two-layer model, derives ρэ from it and computes R. Each
// stage can end the step as violated, and the later ones rely on the earlier ones having passed.
FitStep TVertNForm::fitResistance()
{
    // Cleared first, so a rejected step cannot leave the ρэ of the previous one for FitWriteBack
    // to show.
    fitEq_ = {};
    if (!(fitL_ > fitD_)) return FitStep::violated();
    layers::ModelInput in;
    in.rows = fitRows_;
    in.L = fitL_;
    in.To = fitTo_;
    in.settings = layers::vertSettings();
    in.noCreateModel = chkNoCreateModel->isChecked();
    in.adjustLastLayer = true;
    in.roundRowsFirst = roundRowsFirst();
    const layers::Model m = layers::reduce(in);
    // This happens before the sufficiency test, so the rows are replaced even if the step is then
    // rejected, and the next step starts from them.
    fitRows_ = m.rows;  // a thickened last layer stays, as on the form
    if (!m.sufficient()) return FitStep::violated();
    const layers::Equivalent eq = layers::equivalent(m, fitTo_, fitL_);
    // No table cell or a step outside the model's limits never counts as a solution.
    if (!eq.ok() || !layers::withinLimits(eq.p1p2, eq.htl)) return FitStep::violated();
    fitEq_ = eq;
    const double r = resistance(eq.pe, fitL_, fitD_, fitTo_);
    // Written as a negation so that NaN, which vertn::ComputeR returns for 4T ≤ L, is rejected
    // along with zero and negative values.
    if (!(r > 0)) return FitStep::violated();
    return FitStep::result(r);
}

void TVertNForm::writeBackInputs()
{
    LayerGrid1->setRows(fitRows_);
    EditDlina->setText(num::general(fitL_));
}

// The inputs go back to the form even when the run ended in violation; only the results are then
// cleared. ρэ and the ratios come from the last FitCompute but R comes from the outcome, so both
// must belong to the same step.
void TVertNForm::FitWriteBack(const FitOutcome& outcome)
{
    programWrite([this] { writeBackInputs(); });
    // The model is rebuilt from the fields, so it has to follow the writing of the inputs.
    if (reductionInputsValid()) ReduceToTwoLayerModel(true);
    if (outcome.violated || !fitEq_.ok() || !(fitEq_.pe > 0)) {
        ClearResult();
    } else {
        EditVS1->setText(num::general(outcome.r));
        EditH_T_L->setText(num::general(fitEq_.htl));
        EditPe_Pe2->setText(num::general(fitEq_.pep2));
        EditPe1_Pe2->setText(num::general(fitEq_.p1p2));
        EditPe->setText(num::general(fitEq_.pe));
        ShowCalculationLine(fitD_);
    }
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    showSyncMark();
    updateLayerButtons();
}

// Opens the ranges for whatever has the focus. The numbers passed for the grid's parameters match
// the tables of their offers in SweepFrom: 1 for ρ0, 2 for Кп and H.
void TVertNForm::ButtonFrame1btnParPodborClick()
{
    if (HasInputFocus(EditDlina)) {
        ShowFitRangesDialog(FormCode(), 2, kLength);
        return;
    }
    if (HasInputFocus(LayerGrid1->StringGrid1)) {
        switch (LayerGrid1->StringGrid1->currentColumn()) {
        case 1: ShowFitRangesDialog(FormCode(), 1, kRo0); return;
        case 2: ShowFitRangesDialog(FormCode(), 2, kK); return;
        case 4: ShowFitRangesDialog(FormCode(), 2, kH); return;
        default: break;
        }
    }
    // A grid column without a range of its own also arrives here, and if no extra field has the
    // focus either, the dialog opens with no parameter selected.
    if (const QString extra = focusedExtraRange(); !extra.isEmpty()) {
        ShowFitRangesDialog(FormCode(), 2, extra);
        return;
    }
    ShowFitRangesDialog(FormCode(), 1, QString());
}
