// Fitting of the deep electrodes with fill: the fill's ρ0 and Кп, L, Da (and the form's own
// inputs) in the fitting dialog; the sweeps of those, of the top's depth and of the current
// layer's ρ0, Кп and thickness.
#include "GlubNapForm.h"

#include "EUFrame.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

// These names are also the keys by which FitSet tells the parameters apart. The offers, the range
// fields and FitSet must share them, since a name that matches none of them falls through to
// setExtraFitValue.
const QString GlubNapFillRo = QStringLiteral("Удельное сопротивление грунта-наполнителя, Ом м");
const QString GlubNapFillK = QStringLiteral("Коэффициент поправки грунта-наполнителя");
const QString GlubNapLength = QStringLiteral("Длина заземлителя, м");
const QString GlubNapDa = QStringLiteral("Диаметр наполнителя, м");
const QString GlubNapDepth = QStringLiteral("Глубина заложения, м");

// The shared cell names of the layer grid's working rows for the form's own names.
QString glubNapSharedCell(const QString& name)
{
    // An empty answer means the name is not a layer's, and FitSet relies on it to pass such a name
    // on to the form's own parameters.
    if (name == TGlubNapForm::layerRoParam()) return layerfit::ro0Param();
    if (name == TGlubNapForm::layerKParam()) return layerfit::kParam();
    if (name == TGlubNapForm::layerHParam()) return layerfit::hParam();
    return {};
}

}  // namespace

// The order of the calls is the order in which the parameters are declared: ρ0, Кп, L, the form's
// own through addExtraFitting, then Da and the depth.
void TGlubNapForm::addStandardFitting()
{
    const QString down = QStringLiteral("начальное значение больше конечного");
    const QString up = QStringLiteral("начальное значение меньше конечного");
    addFitParam(FitOffer{GlubNapFillRo, QString(), QString(), QStringLiteral("0,1"), QStringLiteral("double"), QString(),
                         QString(), down, 1, QStringLiteral("pа, Ом м"),
                         QStringLiteral("pа, Ом м - удельное сопротивление грунта-наполнителя, Ом м")},
                pFrame->EditRo0, pFrame);
    addFitParam(FitOffer{GlubNapFillK, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"),
                         QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("10"), down, 2, QStringLiteral("Кпа"),
                         QStringLiteral("Кпa - коэффициент поправки грунта-наполнителя")},
                pFrame->EditPKV, pFrame);
    addFitParam(FitOffer{GlubNapLength, QStringLiteral("11"), QStringLiteral("100"), QStringLiteral("1"),
                         QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("100"), up, 2, QStringLiteral("L, м"),
                         QStringLiteral("L, м - длина заземлителя, м")},
                EditDlina);
    addExtraFitting();
    // The range of Da comes from the texts, so the message on a wrong direction is chosen by
    // comparing its ends. A range from 0,5 to 0,1 takes the falling wording, one from 0,1 to 0,5
    // the rising one. An empty or unreadable end counts as 0, and equal ends take the rising
    // wording.
    const bool daDown = num::parseOr(texts_.fitDaBegin, 0) > num::parseOr(texts_.fitDaEnd, 0);
    addFitParam(FitOffer{GlubNapDa, texts_.fitDaBegin, texts_.fitDaEnd, QStringLiteral("0,1"), QStringLiteral("double"),
                         QStringLiteral("0,1"), QStringLiteral("10"), daDown ? down : up, 2, QStringLiteral("Da, м"),
                         QStringLiteral("Da, м - диаметр наполнителя, м")},
                EditDa);
    if (EditGlub) {
        // The depth is swept only.
        addDynamicFitParam(
            [](bool sweep) {
                // Outside a sweep the offer is empty and without a name, which keeps the depth out
                // of the fitting dialog.
                if (!sweep) return FitOffer{};
                FitOffer o;
                o.name = GlubNapDepth;
                o.column = QStringLiteral("T, м");
                o.legend = QStringLiteral("T, м - глубина заложения, м");
                return o;
            },
            EditGlub);
    }
    // The numbers 1 and 2 repeat those in the offers above and in ButtonFrame1btnParPodborClick: 1
    // goes with ρ0, 2 with the other parameters.
    addFitRangeField(pFrame->EditRo0, 1, GlubNapFillRo);
    addFitRangeField(pFrame->EditPKV, 2, GlubNapFillK);
    addFitRangeField(EditDlina, 2, GlubNapLength);
    addFitRangeField(EditDa, 2, GlubNapDa);
    if (EditGlub) addFitRangeField(EditGlub, 2, GlubNapDepth);
}

QString TGlubNapForm::popupTitle(QWidget* field) const
{
    // PopupMenu1Popup takes an empty title as a field that does not need the whole list of
    // constructions. A field named here can be fitted only while btnAllMat is checked.
    if (field == EditDlina) return QStringLiteral("L - длина заземлителя");
    if (EditGlub && field == EditGlub) return texts_.depthPopupTitle;
    return {};
}

bool TGlubNapForm::PopupMenu1Popup()
{
    // While a cell is being edited the focus is in a child of the table, so both the table and its
    // descendants count as the grid.
    QWidget* source = focusWidget();
    const bool onGrid = source == LayerGrid1->StringGrid1 || LayerGrid1->StringGrid1->isAncestorOf(source);
    const int column = LayerGrid1->currentColumn();
    // Only the columns of ρ0 (1), Кп (2) and thickness (4) hold a parameter to sweep. Other
    // columns are turned away before the checks, so no message appears for them.
    if (onGrid && column != 1 && column != 2 && column != 4) return false;
    if (!CheckInputs(true)) return false;
    if (!CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true)) return false;
    if (frmSech1->btnAllMat->isChecked()) return true;
    QString title;
    // Кп gets a title only with KorGrunt equal to 1. Otherwise the title stays empty and the menu
    // opens with a limited list of constructions too.
    if (onGrid) {
        if (column == 1) title = QStringLiteral("Удельное сопротивление слоя грунта");
        else if (column == 4) title = QStringLiteral("Толщина слоя грунта");
        else if (kitdata::paramInt(QStringLiteral("KorGrunt")) == 1) title = QStringLiteral("Коэффициент поправки слоя грунта");
    } else {
        title = popupTitle(source);
    }
    if (title.isEmpty()) return true;
    msg::error(QStringLiteral("Для подбора параметра \"%1\" необходимо, чтобы были доступны все конструкции и размеры "
                              "заземлителей панели выбора конструкции заземлителя.")
                   .arg(title));
    return false;
}

bool TGlubNapForm::addLayerSweepOffers(FitHost& host, const QString& param)
{
    // All three layer parameters are offered whichever cell is current. The argument decides only
    // whether the range of the current layer's soil is added, which ρ0 alone needs; if that fails,
    // the sweep does not start.
    host.offers.push_back(layerfit::sweepOffer(layerRoParam(), 1, QStringLiteral("p, Ом м"),
                                               QStringLiteral("p, Ом м - удельное сопротивление слоя основного грунта, Ом м")));
    host.offers.push_back(layerfit::sweepOffer(layerKParam(), 2, QStringLiteral("Кп"),
                                               QStringLiteral("Кп - коэффициент поправки слоя основного грунта")));
    host.offers.push_back(layerfit::sweepOffer(layerHParam(), 2, QStringLiteral("Hi, м"),
                                               QStringLiteral("Hi, м - толщина слоя основного грунта, м")));
    if (param != layerRoParam()) return true;
    return layerfit::addSoilRange(host, LayerGrid1->row(LayerGrid1->currentRow()).soil);
}

void TGlubNapForm::SweepGridCell(bool withTable)
{
    // The required resistance is handed to the sweep as its target and would be read as 0 if it
    // were empty, so it is checked before anything is built.
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    QString name;
    switch (LayerGrid1->currentColumn()) {
    case 1: name = layerRoParam(); break;
    case 2: name = layerKParam(); break;
    case 4: name = layerHParam(); break;
    default: return;
    }
    // The host is a local copy, so the layer offers added to it last for this one sweep.
    FitHost host = fitHost(true);
    if (!addLayerSweepOffers(host, name)) return;
    RunParameterSweep(host, name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
}

void TGlubNapForm::FitStart()
{
    // The form is read once here. FitSet and FitCompute then work on fit_ without touching the
    // fields until FitWriteBack.
    fit_ = values();
    fitOut_ = {};
    // The grid counts layers from 1 and the list of rows from 0: the third layer gives 2.
    fitRow_ = LayerGrid1->currentRow() - 1;
}

void TGlubNapForm::FitSet(const QString& name, double value)
{
    if (name == GlubNapFillRo) fit_.ro0a = value;
    else if (name == GlubNapFillK) fit_.ka = value;
    else if (name == GlubNapDa) fit_.da = value;
    else if (name == GlubNapLength || name == GlubNapDepth) {
        (name == GlubNapLength ? fit_.l : fit_.to) = value;
        // The middle of the electrode depends on both L and the depth of its top, so either change
        // renews it. With L = 11 and a top at 0,7 it is 11 / 2 + 0,7 = 6,2.
        fit_.t = num::round(fit_.l / 2 + fit_.to, 3);
        // The fill length follows L but not the depth: L = 11 with an overhang of 0,5 at each end
        // gives 12.
        if (name == GlubNapLength) fit_.la = fit_.l + 2 * fit_.dl;
    } else if (const QString cell = glubNapSharedCell(name); !cell.isEmpty()) layerfit::setCell(fit_.rows, fitRow_, cell, value);
    else setExtraFitValue(fit_, name, value);
}

FitStep TGlubNapForm::FitCompute()
{
    fitOut_ = {};
    // The dash marks a step that has not reached a result. It stays when the conditions or the
    // layer lengths stop the step, and FitWriteBack then clears the result instead of showing an
    // old one.
    fitOut_.problem = QStringLiteral("-");
    // The rod must be longer than its diameter. The negated comparison also refuses a value that
    // is not a number.
    if (!(fit_.l > fit_.d) || !fitConditions(fit_)) return FitStep::violated();
    const dglub::Lengths lengths = dglub::ComputeLayerLengths(fit_.rows, true, fit_.l, fit_.to,
                                                              atSurface() ? dglub::Top::Surface : dglub::Top::Buried);
    if (!lengths.problem.isEmpty()) return FitStep::refused(lengths.problem);
    fit_.rows = lengths.rows;  // a thickened last layer stays, as on the form
    fitOut_ = resistance(fit_, lengths);
    // No table cell never counts as a solution: refused in the calculation's words.
    if (!fitOut_.problem.isEmpty()) return fitOut_.noCell ? FitStep::missing(fitOut_.problem) : FitStep::refused(fitOut_.problem);
    return FitStep::result(fitOut_.r);
}

void TGlubNapForm::FitWriteBack(const FitOutcome& outcome)
{
    const Outcome last = fitOut_;
    // The rows go in before L and the depth, because the handlers of those fields recompute the
    // layer lengths from the grid.
    LayerGrid1->setRows(fit_.rows);
    pFrame->EditRo0->setText(num::general(fit_.ro0a));
    pFrame->EditPKV->setText(num::general(fit_.ka));
    EditDlina->setText(num::general(fit_.l));
    if (EditGlub) EditGlub->setText(num::general(fit_.to));
    EditDa->setText(num::general(fit_.da));
    writeBackExtra(fit_);
    // The last layer is not adjusted again, since the rows of fit_ already hold the lengths of the
    // last step that got that far.
    ComputeLayerLengths(false);
    if (outcome.violated || !last.problem.isEmpty()) {
        ClearResult();
    } else {
        // The result is written last: setting L, the depth or Da above runs their change handlers,
        // which clear or recalculate Pср and the result.
        if (!psrIsMean()) EditPsr->setText(num::general(last.psr));
        EditVS1->setText(num::general(outcome.r));
        EditRaschet->setText(calculationLine(fit_.d));
    }
    MarkSyncAverage();
    updateAll();
}

void TGlubNapForm::ButtonFrame1btnParPodborClick()
{
    // The grid is served here by its current column. A column without a fitted parameter opens the
    // dialog with no name chosen, and any other field is left to the base class.
    if (HasInputFocus(LayerGrid1->StringGrid1)) {
        switch (LayerGrid1->currentColumn()) {
        case 1: ShowFitRangesDialog(FormCode(), 1, layerRoParam()); return;
        case 2: ShowFitRangesDialog(FormCode(), 2, layerKParam()); return;
        case 4: ShowFitRangesDialog(FormCode(), 2, layerHParam()); return;
        default: ShowFitRangesDialog(FormCode(), 1, QString()); return;
        }
    }
    TCalcForm::ButtonFrame1btnParPodborClick();
}
