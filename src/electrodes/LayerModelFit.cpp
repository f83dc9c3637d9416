// Fitting of the rods in multi-layer soil: L in the fitting dialog, the one-parameter sweeps
// of L, To and the grid's cells (ρ0, Кп and the thickness of the current layer).
#include "LayerModelForm.h"

#include "EUFrame.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "KitHooks.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

void TLayerModelForm::addLengthFitting()
{
    // The 2 is the range table that ButtonFrame1btnParPodborClick opens for the length, so the two
    // must change together.
    FitOffer l{lengthParam(), QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("double"),
               QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("начальное значение меньше конечного"), 2,
               QStringLiteral("L, м"), QStringLiteral("L, м - длина заземлителя, м")};
    addFitParam(l);
}

// --- the popup of the fitted fields and cells --------------------------------------------------

void TLayerModelForm::buildPopup()
{
    // The menu has to exist before the fields are added, because addPopupField hands PopupMenuN
    // on. Its callback reads popupSource_ when a command is chosen, not now.
    PopupMenuN = layerfit::sweepMenu(this, [this](bool withTable) { SweepFrom(popupSource_, withTable); });
    addPopupField(EditDlina);
    addFitField(lengthParam(), EditDlina);
    addPopupField(LayerGrid1->StringGrid1);
}

void TLayerModelForm::addPopupField(QWidget* field)
{
    // The source is stored before the check runs: PopupMenu1Popup reads it at once, and the menu
    // command reads it again afterwards.
    layerfit::attachPopup(field, PopupMenuN, [this](QWidget* source) {
        popupSource_ = source;
        return PopupMenu1Popup();
    });
}

// The parameter and the caption of the field a sweep of `source` runs over (empty: none).
QPair<QString, QString> TLayerModelForm::sweepTarget(QWidget* source) const
{
    if (source == EditDlina) return {lengthParam(), texts_.lengthCaption};
    if (source == LayerGrid1->StringGrid1) {
        // Only columns 1, 2 and 4 can be swept. A click in column 3, for instance, gives an empty
        // name, and PopupMenu1Popup then refuses without a message.
        switch (LayerGrid1->StringGrid1->currentColumn()) {
        case 1: return {layerfit::ro0Param(), QStringLiteral("р0і, Ом м")};
        case 2: return {layerfit::kParam(), QStringLiteral("Кпі")};
        case 4: return {layerfit::hParam(), QStringLiteral("Ні, м")};
        default: return {};
        }
    }
    return extraSweepTarget(source);
}

// Registers one more field for sweeping: the popup, the fit field, its range and the entry that
// the three lookups below walk through. The field is found again by its pointer, so it must live
// as long as the form.
void TLayerModelForm::addExtraSweep(const ExtraSweep& sweep)
{
    addPopupField(sweep.edit);
    addFitField(sweep.name, sweep.edit);
    addFitRangeField(sweep.edit, 2, sweep.name);
    extraSweeps_.push_back(sweep);
}

QPair<QString, QString> TLayerModelForm::extraSweepTarget(QWidget* source) const
{
    for (const ExtraSweep& e : extraSweeps_)
        if (source == e.edit) return {e.name, e.caption};
    return {};
}

void TLayerModelForm::addExtraSweepOffers(FitHost& host) const
{
    // Each offer sets just these four members and leaves the rest as FitOffer initialises them.
    // Table 2 matches the one opened for an extra field in ButtonFrame1btnParPodborClick.
    for (const ExtraSweep& e : extraSweeps_) {
        FitOffer o;
        o.name = e.name;
        o.table = 2;
        o.column = e.column;
        o.legend = e.legend;
        host.offers.push_back(o);
    }
}

QString TLayerModelForm::focusedExtraRange() const
{
    for (const ExtraSweep& e : extraSweeps_)
        if (HasInputFocus(e.edit)) return e.name;
    return QString();
}

// Decides whether a sweep may be offered for popupSource_. The tests stop at the first failure, so
// the user gets one message at a time; true means that the inputs, the required resistance, the
// layers and, where needed, the full list of sizes are all there.
bool TLayerModelForm::PopupMenu1Popup()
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
    // Some parameters can be swept only while the construction frame offers all its sizes;
    // sweepNeedsAllSizes tells which.
    if (sweepNeedsAllSizes(name) && !frmSech1->btnAllMat->isChecked()) {
        msg::error(QStringLiteral("Для подбора параметра \"%1\" (поле \"%2\") необходимо, чтобы были доступны все "
                                  "конструкции и размеры заземлителей панели выбора конструкции заземлителя.")
                       .arg(name, caption));
        return false;
    }
    return true;
}

void TLayerModelForm::SweepFrom(QWidget* source, bool withTable)
{
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    // The target is worked out again from the grid's current column, so the sweep follows the cell
    // that is current now.
    const QString name = sweepTarget(source).first;
    if (name.isEmpty()) return;
    FitHost host = fitHost(true);
    if (!layerfit::addSweepOffers(host, name, LayerGrid1->row(LayerGrid1->currentRow()).soil)) return;
    // The form's own extra fields join the host after the standard offers and before the run,
    // which takes its parameters from host.
    addExtraSweepOffers(host);
    sweeping_ = true;
    RunParameterSweep(host, name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
    sweeping_ = false;
}

// --- the working values ------------------------------------------------------------------------

void TLayerModelForm::FitStart()
{
    // The steps work on these copies, so the form stays as it was until FitWriteBack. FitStart
    // must run before the first FitSet, or the steps would use values of an earlier fitting.
    fitL_ = num::parseOr(EditDlina->text(), 0);
    fitTo_ = topDepth();
    fitD_ = diameter();
    fitRows_ = gridRows();
    fitRow_ = currentLayer();
    fitEq_ = {};
}

void TLayerModelForm::FitSet(const QString& name, double value)
{
    if (name == lengthParam()) {
        fitL_ = value;
        return;
    }
    // Any name other than the length goes to a cell of the layer that was current at FitStart,
    // even if the grid's selection has moved since.
    layerfit::setCell(fitRows_, fitRow_, name, value);
}

FitStep TLayerModelForm::FitCompute() { return fitResistance(); }

// Computes R for the working values: reduce the layers, look up the equivalent resistivity, then
// apply the form's formula. The steps' outcomes differ: violated for bad geometry, refused for a
// broken model rule, missing for an absent table value, result for a usable R.
FitStep TLayerModelForm::fitResistance()
{
    // Cleared before any early return, so a step that fails cannot leave the equivalent of the
    // step before it for FitWriteBack to show.
    fitEq_ = {};
    if (!fitGeometryValid()) return FitStep::violated();
    layers::ModelInput in;
    in.rows = fitRows_;
    in.L = modelLength(fitL_, true);
    in.To = fitTo_;
    in.adjustLastLayer = true;
    completeModelInput(in);
    const layers::Model m = layers::reduce(in);
    fitRows_ = m.rows;  // a thickened last layer stays, as on the form
    // The form's model check names what a refused step broke.
    const auto refused = [this, &m] { return FitStep::refused(layers::checkModel(m, fitTo_, fitL_, realLayerMode())); };
    if (!m.sufficient()) return refused();
    const layers::Equivalent eq = layers::equivalent(m, fitTo_, modelLength(fitL_, true), layers::ratioTitles(texts_.htlTitle));
    // No table cell or a step outside the model's limits never counts as a solution; each is
    // refused in the calculation's words, the limits first as the calculation checks them.
    if (!eq.ok() && !eq.noCell) return FitStep::refused(eq.problem);
    if (!layers::withinLimits(m.electrode, eq.p1p2, eq.htl)) return refused();
    if (!eq.ok()) return FitStep::missing(eq.problem);
    // Kept only once the problems and limits are passed; FitWriteBack takes the model fields from
    // here.
    fitEq_ = eq;
    const double r = resistance(eq.pe, fitL_, fitD_, fitTo_);
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(r > 0)) {
        const QString missing = missingCoefficient();
        return missing.isEmpty() ? FitStep::violated() : FitStep::missing(missing);
    }
    return FitStep::result(r);
}

void TLayerModelForm::writeBackInputs()
{
    LayerGrid1->setRows(fitRows_);
    EditDlina->setText(num::general(fitL_));
}

void TLayerModelForm::FitWriteBack(const FitOutcome& outcome)
{
    // Marked as a program write, so that handlers which test writingByProgram can tell it from
    // typing.
    programWrite([this] { writeBackInputs(); });
    // The reduction fills the model fields from the rows just written, so it must come before the
    // fitted equivalents below, which overwrite some of them.
    reduceIfValid(true);
    if (outcome.violated || !fitEq_.ok() || !(fitEq_.pe > 0)) {
        ClearResult();
    } else {
        EditVS1->setText(num::general(outcome.r));
        EditH_T_L->setText(num::general(fitEq_.htl));
        EditPe_Pe2->setText(num::general(fitEq_.pep2));
        EditPe1_Pe2->setText(num::general(fitEq_.p1p2));
        EditPe->setText(num::computed(fitEq_.pe));
        ShowCalculationLine(fitD_);
    }
    // Repeated here because the reduction synchronised the installation before EditPe held the
    // fitted value.
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    showSyncMark();
    updateLayerButtons();
}

// The focused input chooses the dialog: the length and the extra fields open table 2 on their own
// row, a grid cell the table of its parameter. With the focus elsewhere, or in a column that
// cannot be fitted, control falls through to table 1 with no parameter selected.
void TLayerModelForm::ButtonFrame1btnParPodborClick()
{
    if (HasInputFocus(EditDlina)) {
        ShowFitRangesDialog(FormCode(), 2, lengthParam());
        return;
    }
    if (HasInputFocus(LayerGrid1->StringGrid1)) {
        if (const QString cell = layerfit::paramOfColumn(LayerGrid1->currentColumn()); !cell.isEmpty()) {
            ShowFitRangesDialog(FormCode(), layerfit::rangeTable(cell), cell);
            return;
        }
    }
    if (const QString extra = focusedExtraRange(); !extra.isEmpty()) {
        ShowFitRangesDialog(FormCode(), 2, extra);
        return;
    }
    ShowFitRangesDialog(FormCode(), 1, QString());
}
