// Fitting of the deep electrode: L in the fitting dialog, the one-parameter sweeps of L, T and
// the grid's cells (ρ0, Кп and the thickness of the current layer).
#include "DGlubUnt.h"

#include "EUFrame.h"
#include "InputChecks.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"

#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

namespace {

// These two texts are also the keys of the parameters: sweepTarget returns them, FitSet compares
// against them and the ranges dialog is opened with them, so they must stay the same in all three
// uses.
const QString kLength = QStringLiteral("Длина заземлителя, м");
const QString kDepth = QStringLiteral("Глубина заложения, м");

}  // namespace

// The field is stored in popupSource_ before the check runs, because PopupMenu1Popup takes no
// argument and learns from that member which field was clicked.
void TDGlubFrm::addPopupField(QWidget* field)
{
    layerfit::attachPopup(field, PopupMenuG, [this](QWidget* source) {
        popupSource_ = source;
        return PopupMenu1Popup();
    });
}

// The parameter a sweep of `source` runs over and the name its message gives (empty: none).
QPair<QString, QString> TDGlubFrm::sweepTarget(QWidget* source) const
{
    if (source == EditDlina) return {kLength, QStringLiteral("L - длина заземлителя")};
    if (source == EditGlub) return {kDepth, QStringLiteral("Т - глубина заложения")};
    if (source == LayerGrid1->StringGrid1) {
        // Columns other than 1, 2 and 4 give an empty pair, which PopupMenu1Popup and SweepFrom
        // both take as nothing to sweep.
        switch (LayerGrid1->currentColumn()) {
        case 1: return {layerfit::ro0Param(), QStringLiteral("Удельное сопротивление слоя грунта")};
        case 2: return {layerfit::kParam(), QStringLiteral("Коэффициент поправки слоя грунта")};
        case 4: return {layerfit::hParam(), QStringLiteral("Толщина слоя грунта")};
        default: return {};
        }
    }
    return {};
}

// Decides whether the popup may open. A grid column without a parameter is turned down silently
// and first, so that no message about inputs appears for it; the later checks need a valid form.
bool TDGlubFrm::PopupMenu1Popup()
{
    const auto [name, title] = sweepTarget(popupSource_);
    if (name.isEmpty()) return false;  // another column of the grid
    if (!CheckInputs(true)) return false;
    if (!CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true)) return false;
    if (!LayerGrid1->hasLayers()) {
        msg::error(QStringLiteral("Для подбора параметров диалогового окна необходимо заполнить таблицу слоев многослойного "
                                  "грунта."));
        return false;
    }
    if (layerfit::needsAllSizes(name) && !frmSech1->btnAllMat->isChecked()) {
        msg::error(QStringLiteral("Для подбора параметра \"%1\" необходимо, чтобы были доступны все конструкции и размеры "
                                  "заземлителей панели выбора конструкции заземлителя.")
                       .arg(title));
        return false;
    }
    return true;
}

void TDGlubFrm::SweepFrom(QWidget* source, bool withTable)
{
    // Checked here as well, since the text is parsed below with 0 as its fallback and the sweep
    // would then aim at 0.
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    const QString name = sweepTarget(source).first;
    if (name.isEmpty()) return;
    FitHost host = fitHost(true);
    // The offer for T is added to this local host alone, before those that addSweepOffers adds for
    // the parameter and the soil of the current row; if that returns false, no sweep starts.
    host.offers.push_back(layerfit::sweepOffer(kDepth, 2, QStringLiteral("T, м"), QStringLiteral("T, м - глубина заложения, м")));
    if (!layerfit::addSweepOffers(host, name, LayerGrid1->row(LayerGrid1->currentRow()).soil)) return;
    RunParameterSweep(host, name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
}

// Takes a snapshot of the form. FitSet and FitCompute then work on the fit members without
// touching the fields, and FitWriteBack puts the final values back.
void TDGlubFrm::FitStart()
{
    fitL_ = num::parseOr(EditDlina->text(), 0);
    fitT_ = num::parseOr(EditGlub->text(), 0);
    fitD_ = diameter();
    fitPsr_ = 0;
    fitRows_ = LayerGrid1->rows();
    // The grid counts its rows one ahead of the list: grid row 3 is entry 2 of fitRows_.
    fitRow_ = LayerGrid1->currentRow() - 1;
}

// A name that is neither the length nor the depth is taken as a cell of the row that was current
// at FitStart.
void TDGlubFrm::FitSet(const QString& name, double value)
{
    if (name == kLength) {
        fitL_ = value;
        return;
    }
    if (name == kDepth) {
        fitT_ = value;
        return;
    }
    layerfit::setCell(fitRows_, fitRow_, name, value);
}

// One trial: layer lengths first, then R from the rows they return, since ComputeR reads the
// column Li.
FitStep TDGlubFrm::FitCompute()
{
    // Cleared before the first return, so a trial that fails leaves 0 and FitWriteBack does not
    // show the Pср of an earlier trial.
    fitPsr_ = 0;
    // L equal to the diameter is a violation too, and the negated form also catches a value that
    // is no number.
    if (!(fitL_ > fitD_)) return FitStep::violated();
    const dglub::Lengths lengths = dglub::ComputeLayerLengths(fitRows_, true, fitL_, fitT_);
    if (!lengths.problem.isEmpty()) return FitStep::refused(lengths.problem);
    fitRows_ = lengths.rows;  // an extended last layer stays, as on the form
    const dglub::Result res = dglub::ComputeR(fitRows_, fitL_, fitD_, fitT_);
    // No table cell never counts as a solution: refused in the calculation's words.
    if (!res.ok()) return res.noCell ? FitStep::missing(res.problem) : FitStep::refused(res.problem);
    fitPsr_ = res.psr;
    return FitStep::result(res.r);
}

// The fields are written first because lengthInputsValid takes no values and judges the form as it
// stands.
void TDGlubFrm::FitWriteBack(const FitOutcome& outcome)
{
    LayerGrid1->setRows(fitRows_);
    EditDlina->setText(num::general(fitL_));
    EditGlub->setText(num::general(fitT_));
    if (lengthInputsValid()) ComputeLayerLengths(false);
    else GroupBox2->clearAverages();
    // A fitPsr_ of 0 means that the last trial gave no resistance, so the old result is cleared
    // instead of being paired with the new inputs.
    if (outcome.violated || fitPsr_ == 0) {
        ClearResult();
    } else {
        EditPsr->setText(num::general(fitPsr_));
        EditVS1->setText(num::general(outcome.r));
        ShowCalculationLine();
    }
    MarkSyncAverage();
    updateAll();
}

void TDGlubFrm::ButtonFrame1btnParPodborClick()
{
    if (HasInputFocus(EditDlina)) {
        ShowFitRangesDialog(FormCode(), 2, kLength);
        return;
    }
    if (HasInputFocus(EditGlub)) {
        ShowFitRangesDialog(FormCode(), 2, kDepth);
        return;
    }
    if (HasInputFocus(LayerGrid1->StringGrid1)) {
        // A column without a parameter falls through to the general dialog at the end, which is
        // opened with no name.
        if (const QString cell = layerfit::paramOfColumn(LayerGrid1->currentColumn()); !cell.isEmpty()) {
            ShowFitRangesDialog(FormCode(), layerfit::rangeTable(cell), cell);
            return;
        }
    }
    ShowFitRangesDialog(FormCode(), 1, QString());
}
