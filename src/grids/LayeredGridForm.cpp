/*
 * Builds the common part of a form for a grid in multi-layer soil and drives the steps that a
 * concrete grid fills in through virtual methods. Recalculation goes from the grid's derived sizes
 * to the reduction of the layers into model_ and then to the result. The fields of the two-layer
 * model are written from model_, or cleared together when the inputs allow no reduction. The sweep
 * popup keeps the widget it was opened on in popupSource_, and the swept parameter is found from
 * it. A subclass has to create its own fields and layouts before it calls the helpers that arrange
 * or register them.
 */
#include "LayeredGridForm.h"

#include "DbNavigator.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "GridParts.h"
#include "LayerModelBox.h"
#include "InputChecks.h"
#include "GridVertScheme.h"
#include "LayerGrid.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamFit.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

TLayeredGridForm::TLayeredGridForm(const QString& caption, const QStringList& conditions, const QStringList& notes,
                                   const QString& coefTab, const QList<int>& layerColumns, QWidget* parent)
    : TCalcForm(parent)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(caption);
    ButtonFrame1->cmbScale->setCurrentIndex(6);
    for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1->btnMaterial), static_cast<QWidget*>(ButtonFrame1->btnKorGrunt),
                       static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        w->setEnabled(false);

    TablePagesTexts pageTexts;
    pageTexts.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    pageTexts.conditions = conditions;
    pageTexts.noteTitle = QStringLiteral(" Примечание ");
    pageTexts.notes = notes;
    pageTexts.tableTab = coefTab;
    setUpTablePages(this, pageTexts);
    dlg::setupNavigator(DBNavigator1);

    // The grid shows a few layers while the screen has the room, and scrolls through many.
    const LayerModelBox layerBox = MakeLayerModelBox(this, layerColumns, 110);
    layerBox.LayerGrid1->StringGrid1->setMaximumHeight(140);
    SetUpLayerModelBox(this, layerBox);
    for (auto& step : LayerModelBoxShorter(layerBox)) addShorterStep(step);
    frmEU1 = new TfrmEU(this);
    // The buttons depend on the current layer, so both the form's own and those of the layer grid
    // are refreshed when it changes.
    connect(LayerGrid1, &TLayerGrid::currentLayerChanged, this, [this] {
        UpdateButtons();
        LayerGrid1->UpdateButtons();
    });
}

QLineEdit* TLayeredGridForm::addResultCell(QWidget* box, const QString& name, const QString& label, const QString& hint,
                                           int row, int column)
{
    QLineEdit* e = MakeResultEdit(box, name, QString(), 90);
    e->setMinimumWidth(70);
    // The label's object name is the edit's with its first four letters replaced, so EditPe1 gets
    // lblPe1; `name` must therefore start with a four-letter prefix such as Edit.
    QLabel* l = MakeLabel(box, QStringLiteral("lbl") + name.mid(4), label);
    if (!hint.isEmpty()) l->setToolTip(hint);
    // A cell takes two grid columns, so the next one in the same row starts at column + 2.
    // results_ must already be set by the subclass.
    results_->addWidget(l, row, column);
    results_->addWidget(e, row, column + 1);
    return e;
}

void TLayeredGridForm::layOutGridForm(QWidget* inputsBox, QWidget* resultsBox, QHBoxLayout* resultRow)
{
    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox2);
    auto* lower = new QHBoxLayout;
    lower->addWidget(inputsBox, 3);
    // R and "Расчет" under the results beside the inputs, not under the taller inputs: in view
    // on a short screen. The buttons after "Расчет" go on a row of their own below, so the
    // column stays as narrow as its cells.
    auto* buttons = new QHBoxLayout;
    // Removing a widget moves the next item to index i, so i advances only past items that hold no
    // widget, such as spacers, which stay in resultRow. With btnScore at 1, a spacer at 2 and two
    // buttons after it, i stops at 3 and both buttons leave from there. The count is read again on
    // each pass because it shrinks.
    for (int i = resultRow->indexOf(btnScore) + 1; i < resultRow->count();) {
        QWidget* w = resultRow->itemAt(i)->widget();
        if (!w) {
            ++i;
            continue;
        }
        resultRow->removeWidget(w);
        buttons->addWidget(w);
    }
    buttons->addStretch();
    auto* column = new QVBoxLayout;
    column->addWidget(resultsBox);
    column->addLayout(resultRow);
    column->addLayout(buttons);
    column->addStretch();
    lower->addLayout(column, 2);
    right->addLayout(lower, 1);
    PageControl1->setMaximumWidth(300);
    layOutForm(this, ButtonFrame1, PageControl1, right, PanelRaschet, frmEU1);
}

void TLayeredGridForm::declareGridResult(const QString& picture, int tip, const QString& defaultName)
{
    // EditVS1, btnScore, EditPe and Image1 are handed over as pointers here, so the subclass must
    // have created them by now.
    setInstallationFrame(frmEU1);
    setPicture(Image1, picture);
    setResult(EditVS1, btnScore);
    addResultField(EditPe, QStringLiteral("эквивалентное удельное сопротивление земли"));
    setSavedCalculation(tip, defaultName);
}

void TLayeredGridForm::addGridFitParam(const FitOffer& offer, bool sweepOnly)
{
    // The offer is asked for anew with the purpose of the request, and sweeping_ remembers that
    // purpose as a side effect. A sweep-only parameter answers fitting with an empty offer.
    addDynamicFitParam([this, offer, sweepOnly](bool sweep) {
        sweeping_ = sweep;
        return sweepOnly && !sweep ? FitOffer{} : offer;
    },
                       nullptr);
}

void TLayeredGridForm::attachSweepPopup(std::initializer_list<QWidget*> fields)
{
    // For the layer table the cast to QLineEdit gives null, which tells SweepParameter to take the
    // parameter from the current column.
    popup_ = layerfit::sweepMenu(this, [this](bool withTable) { SweepParameter(qobject_cast<QLineEdit*>(popupSource_), withTable); });
    QList<QWidget*> all(fields);
    all.append(LayerGrid1->StringGrid1);
    for (QWidget* w : all)
        layerfit::attachPopup(w, popup_, [this](QWidget* source) {
            // The source is stored before the check, since PopupMenu1Popup and later the menu's
            // action both read it.
            popupSource_ = source;
            return PopupMenu1Popup();
        });
}

void TLayeredGridForm::programWrite(const std::function<void()>& write)
{
    // A counter and not a flag, so that a nested write (1, 2, back to 1) leaves the outer one
    // still marked as the program's.
    ++programWrite_;
    write();
    --programWrite_;
}

void TLayeredGridForm::reduceIfValid(bool adjustLastLayer)
{
    if (reductionInputsValid()) {
        ReduceToTwoLayerModel(adjustLastLayer);
        return;
    }
    // relativeDepth_ is null until showModelFields has run for the first time, hence the test on
    // each pointer.
    for (QLineEdit* e : {EditHe1, EditHe2, EditPe1, EditPe2, EditPe1_Pe2, EditPe, relativeDepth_})
        if (e) e->clear();
}

void TLayeredGridForm::showModelFields(QLineEdit* relativeDepth)
{
    // Kept so that reduceIfValid can clear this field along with the others when the inputs stop
    // being valid.
    relativeDepth_ = relativeDepth;
    EditHe1->setText(model_.he1);
    EditHe2->setText(model_.he2);
    EditPe1->setText(model_.pe1);
    EditPe2->setText(model_.pe2);
    EditPe1_Pe2->setText(model_.pe1Pe2);
    relativeDepth->setText(model_.hTL);
    // A ρэ left from an earlier model would not belong to the values just shown.
    if (!model_.sufficient()) EditPe->clear();
}

void TLayeredGridForm::ShowSyncMarks()
{
    LayerGrid1->ShowModelSyncMark(lblSinhrPe1, lblSinhrPe);
}

void TLayeredGridForm::SyncInstallationRo()
{
    if (!frmEU1) return;
    LayerGrid1->SyncInstallationToModel(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this),
                                        EditPe1->text(), EditPe->text());
}

void TLayeredGridForm::ActivateFields()
{
    ShowSyncMarks();
    // The table page is set up before the sizes and ranges are worked out, and the layer buttons
    // come last.
    setUpTablePage();
    updateGeometry();
    UpdateRanges();
    LayerGrid1->UpdateButtons();
}

void TLayeredGridForm::ClearResultExtra()
{
    EditPe_Pe2->clear();
    EditRaschet->clear();
}

void TLayeredGridForm::recalculate()
{
    // The order matters: the reduction works over the grid's inputs and sizes, and the calculation
    // needs the reduced model.
    updateGeometry();
    reduceIfValid(true);
    Calculate(true);
    UpdateRanges();
}

void TLayeredGridForm::restoreGrid(const std::function<void()>& fill)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    // With automatic mode released, the many writes of `fill` do not each start a calculation; one
    // follows at the end if storedTaken() agrees. The button gets its former state back only after
    // that, whether or not anything was calculated.
    autoScore->setChecked(false);
    beginStoredLoad();
    fill();
    if (storedTaken()) recalculate();
    autoScore->setChecked(wasDown);
    ShowSyncMarks();
    LayerGrid1->UpdateButtons();
}

void TLayeredGridForm::ButtonFrame1btnAutoScoreClick()
{
    // The button's new state also decides whether the last layer is adjusted: pressed, the model
    // is reduced with the adjustment and calculated; released, it is reduced without it and no
    // calculation follows.
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
}

void TLayeredGridForm::ButtonFrame1btnGruntClick()
{
    LayerGrid1->showSoilsOnCurrentLayer();
    UpdateButtons();
}

// --- fitting ------------------------------------------------------------------------------------

bool TLayeredGridForm::PopupMenu1Popup()
{
    // A column of the layer table that stands for no fitted parameter has nothing to sweep, so the
    // inputs are not even checked.
    if (popupSource_ == LayerGrid1->StringGrid1 && layerfit::paramOfColumn(LayerGrid1->StringGrid1->currentColumn()).isEmpty())
        return false;
    if (!CheckInputs(true)) return false;
    return CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true);
}

// A grid input sweeps its own parameter; the layer grid the parameter of the current column.
void TLayeredGridForm::SweepParameter(QLineEdit* field, bool withTable)
{
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    QString name = field ? fitNameOf(field) : QString();
    // The host is a local copy, so the offers added below for a layer cell last for this sweep
    // alone.
    FitHost host = fitHost(true);
    if (name.isEmpty()) {
        name = layerfit::paramOfColumn(LayerGrid1->StringGrid1->currentColumn());
        if (name.isEmpty()) return;
        // The offers are made for the soil of the current layer; if none can be added, the sweep
        // does not start.
        if (!layerfit::addSweepOffers(host, name, LayerGrid1->row(LayerGrid1->currentRow()).soil)) return;
    }
    RunParameterSweep(host, name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
}

bool TLayeredGridForm::acceptResult(const QString& problem, const std::function<void()>& show)
{
    if (!problem.isEmpty()) {
        msg::error(problem);
        return false;
    }
    // `show` comes before the sync because SyncInstallationRo reads EditPe1 and EditPe from the
    // form.
    show();
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    return true;
}

void TLayeredGridForm::showFitOutcome(const FitOutcome& outcome)
{
    // Without a single evaluation there is no R to show, so this case ends like a violated one.
    if (outcome.violated || outcome.evaluations == 0) {
        ClearResult();
        return;
    }
    // The inputs already hold the fitted values here, so the model is reduced again to match them
    // before R is shown.
    reduceIfValid(true);
    EditVS1->setText(num::general(outcome.r));
    showFitResult();
}

// --- scheme -------------------------------------------------------------------------------------

draw::Bitmap TLayeredGridForm::DrawScheme(int scale) { return DrawSchemeViews(scale).front(); }

void TLayeredGridForm::ButtonFrame1btnViewSchemaClick()
{
    gridscheme::showViews(DrawSchemeViews(ButtonFrame1->scale()), windowTitle(), ButtonFrame1->cmbScale->currentText());
}
