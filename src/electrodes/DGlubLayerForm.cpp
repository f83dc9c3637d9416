/*
 * Builds the widgets that the deep electrode forms for layered soil have in common, and moves
 * their inputs to and from the store. A derived form calls the make methods it needs, and these
 * fill the member pointers the other methods use. EditDlina must exist before makeLengthSpins,
 * EditGlub before makeDepthSpins. storedInputs and restoreInputs are a pair over
 * layerstore::Inputs, and updateAll closes a restore by bringing the buttons up to date.
 */
#include "DGlubLayerForm.h"

#include "DbNavigator.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TDGlubLayerForm::TDGlubLayerForm(QWidget* parent) : TCalcForm(parent)
{
    // Nothing of this form follows another input: the link button has nothing to do here.
    ButtonFrame1->btnLinkParam->setEnabled(false);
}

// Read from the construction panel at each call; a text that is no number gives 0.
double TDGlubLayerForm::diameter() const { return num::parseOr(frmSech1->designDiameterText(), 0); }

void TDGlubLayerForm::ClearResultExtra() { EditRaschet->clear(); }

void TDGlubLayerForm::setUpPsrNavigator()
{
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
        DBNavigator1->setButtonVisible(b, false);
}

// The new QVBoxLayout installs itself on `parent`, so `parent` must not have a layout yet.
void TDGlubLayerForm::makeLayerGrid(QWidget* parent, const QList<int>& columnWidths)
{
    LayerGrid1 = new TLayerGrid(parent, TLayerGrid::Summary::Thickness, QStringLiteral("LayerGrid1"));
    LayerGrid1->setColumnWidths(columnWidths);
    LayerGrid1->EditSH->setToolTip(QStringLiteral("Общая толщина многослойного грунта, м"));
    (new QVBoxLayout(parent))->addWidget(LayerGrid1);
}

void TDGlubLayerForm::makeLengthSpins(QWidget* box)
{
    SpinButtonA1 = MakeSpin(box, QStringLiteral("SpinButtonA1"), EditDlina, 1);
    SpinButtonA01 = MakeSpin(box, QStringLiteral("SpinButtonA01"), EditDlina, 0.1);
    SpinButtonA001 = MakeSpin(box, QStringLiteral("SpinButtonA001"), EditDlina, 0.01);
}

void TDGlubLayerForm::makeDepthSpins(QWidget* box, bool mayBeZero)
{
    SpinButtonT1 = MakeSpin(box, QStringLiteral("SpinButtonT1"), EditGlub, 1);
    SpinButtonT01 = MakeSpin(box, QStringLiteral("SpinButtonT01"), EditGlub, 0.1);
    SpinButtonT001 = MakeSpin(box, QStringLiteral("SpinButtonT001"), EditGlub, 0.01);
    if (!mayBeZero) return;
    for (auto [button, step] : {std::pair{SpinButtonT1, 1.0}, {SpinButtonT01, 0.1}, {SpinButtonT001, 0.01}}) {
        // Drops whatever was connected to the down click before; otherwise one click could step
        // the field twice. The up click is left as it was.
        disconnect(button, &TSpinButton::downClick, nullptr, nullptr);
        // `step` is captured by value, as the handler outlives the loop.
        connect(button, &TSpinButton::downClick, this, [step](TSpinButton* s) { SpinDownToZero(s, step); });
    }
}

void TDGlubLayerForm::makePsrEdit(QWidget* box)
{
    EditPsr = new QLineEdit(box);
    EditPsr->setObjectName(QStringLiteral("EditPsr"));
    EditPsr->setReadOnly(true);
    EditPsr->setFocusPolicy(Qt::NoFocus);
    EditPsr->setMaximumWidth(70);
}

// The returned row belongs to no layout yet: the caller has to place it. The soil box and the
// panel are not in the row and are reached through their members.
QHBoxLayout* TDGlubLayerForm::makeResultParts(const QString& title, const QString& soil, const QString& formula)
{
    const ResistanceResult result = MakeResistanceResult(this);
    Label10 = result.label;
    EditVS1 = result.result;
    EditVS1->clear();
    btnScore = MakeScoreButton(this);
    auto* row = new QHBoxLayout;
    // The casts give the three pointers one type, without which the list would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(EditVS1), static_cast<QWidget*>(btnScore)})
        row->addWidget(w);
    row->addStretch();

    GroupBox2 = new TDeepSoilBox(this, title, soil);
    GroupBox2->adoptInto(this);

    const CalculationPanelParts panel = MakeCalculationPanel(this, QStringLiteral("Label3"), formula, QStringLiteral("Label5"));
    PanelRaschet = panel.frame;
    Label3 = panel.formula;
    Label5 = panel.order;
    EditRaschet = panel.line;
    return row;
}

void TDGlubLayerForm::addDiameterCheck()
{
    // The limit is passed as a function, so a check compares L with the diameter chosen at that
    // moment and not with the one at construction.
    addRelation(StepRelation::above(EditDlina, "diameter", [this] { return diameter(); }),
                dglub::DiameterMessage());
}

void TDGlubLayerForm::syncToMeanResistivity(const QString& soil)
{
    if (!frmEU1) return;
    // The same flag picks the value and the wording: nonzero takes the mean from EditRoSr and adds
    // the word for "design", 0 takes it from EditRoSr0.
    const bool design = kitdata::paramInt(QStringLiteral("SinhrUdel")) != 0;
    // isVisibleTo(this) asks whether the panel would show once the form is shown, so a form that
    // is still hidden does not count it as hidden.
    LayerGrid1->SyncInstallation(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this),
                                 design ? EditRoSr->text() : EditRoSr0->text(),
                                 QStringLiteral("Синхронизация по среднему ") + (design ? QStringLiteral("расчетному ") : QString())
                                     + QStringLiteral("удельному сопротивлению ") + soil
                                     + QStringLiteral(" по глубине скважины."));
}

layerstore::Inputs TDGlubLayerForm::storedInputs() const
{
    layerstore::Inputs in;
    in.construct = frmSech1->cmbSech->currentText();
    in.razmer = frmSech1->cmbDiam->currentText();
    in.L = EditDlina->text();
    // EditGlub stays null in a form without a depth; hasT records that, so an absent T differs
    // from an empty one. The fields are kept as texts, as typed.
    in.hasT = EditGlub != nullptr;
    if (EditGlub) in.T = EditGlub->text();
    in.listMode = frmSech1->GetListMode();
    in.rows = LayerGrid1->rows();
    return in;
}

void TDGlubLayerForm::restoreInputs(const layerstore::Inputs& in, const std::function<void()>& fill)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    // The state of the button is kept and put back below, so a restore does not change the user's
    // mode.
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    beginStoredLoad();
    LayerGrid1->ClearLayerGrid();
    LayerGrid1->setRows(in.rows);
    fill();
    // Keep this order: list mode, construction, its change handler, then the size, which is given
    // for the construction just selected.
    frmSech1->SetListMode(in.listMode);
    TfrmSech::selectText(frmSech1->cmbSech, in.construct);
    frmSech1->cmbSechChange();
    giveStoredSize(frmSech1, QStringLiteral("Razmer"), QStringLiteral("Размер заземлителя, м:"), in.razmer);
    // The calculation is skipped when storedTaken() says no; the button state, the mark and the
    // buttons are brought up to date in both cases.
    if (storedTaken()) Calculate(true);
    autoScore->setChecked(wasDown);
    MarkSyncAverage();
    updateAll();
}

// Calls the pure virtual enableAdviceButtons, so it must not be reached from this class's
// constructor.
void TDGlubLayerForm::updateAll()
{
    UpdateButtons();
    LayerGrid1->UpdateButtons();
    enableAdviceButtons();
}

void TDGlubLayerForm::MarkSyncAverage() { GroupBox2->markSyncAverage(LayerGrid1); }
