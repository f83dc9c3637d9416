/*
 * Builds and runs the form of a deep electrode in a column of fill within layered main soil. A
 * changed length, depth or layer leads to ComputeLayerLengths, which keeps lengths_ and the
 * averages, and then to a new calculation or a cleared result, depending on the automatic mode.
 * Compute renews the lengths, reads the fields into Values and passes both to resistance, whose
 * Outcome fills the result fields. The depth field and the table of Pср exist only where the texts
 * ask for them, so EditGlub and DBGrid1 must be tested before use. Loading and pasting both end in
 * restore, which looks up the fields that fillStored names.
 */
#include "GlubNapForm.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "Inapplicable.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "PrNapUnt.h"
#include "SchemeBase.h"
#include "ShorterColumn.h"
#include "SoilSections.h"
#include "Canvas.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

const QString GlubNapFill = QStringLiteral("грунта-наполнителя");

// Chooses which ρ of the fill the installation follows in SyncInstallationRo: the design value if
// the setting is not 0, the entered ρ0 otherwise.
bool glubNapDesign() { return kitdata::paramInt(QStringLiteral("SinhrUdel")) != 0; }

}  // namespace

// The text serves both as a caption and as a key: the sweep offers, the ranges dialog and
// glubNapSharedCell compare or pass this same string. The reference stays valid because the string
// is static.
const QString& TGlubNapForm::layerRoParam()
{
    static const QString s = QStringLiteral("Удельное сопротивление слоя основного грунта, Ом м");
    return s;
}

const QString& TGlubNapForm::layerKParam()
{
    static const QString s = QStringLiteral("Коэффициент поправки слоя основного грунта");
    return s;
}

const QString& TGlubNapForm::layerHParam()
{
    static const QString s = QStringLiteral("Толщина слоя основного грунта");
    return s;
}

QLabel* TGlubNapForm::makeLabel(const QString& name, const QString& text) { return MakeLabel(this, name, text); }

void TGlubNapForm::placePsrRow(int row)
{
    // addInputRow reads this number to find the place for the next row, so Pср must be moved
    // through this method and not in the layout directly.
    psrRow_ = row;
    inputs_->addWidget(lblPsr, row, 0);
    inputs_->addWidget(EditPsr, row, 1);
}

QLineEdit* TGlubNapForm::makeInput(const QString& name, const QString& text)
{
    QLineEdit* e = MakeInputEdit(this, name, text);
    e->setMinimumWidth(60);
    e->setMaximumWidth(80);
    BindFloatExitCheck(e);
    return e;
}

// While psrRow_ is negative a row simply goes to the end. Afterwards it takes the place of Pср:
// with Pср in row 3 the new field gets row 3 and Pср moves to row 4. The spin buttons fill the
// columns from 2 on, and the returned row lets the caller put more widgets beside them.
int TGlubNapForm::addInputRow(QLabel* label, QLineEdit* edit, std::initializer_list<TSpinButton*> spins)
{
    // The row of Pср (or of the mean ρ) stays the last of the column: it moves a row down.
    const int row = psrRow_ >= 0 ? psrRow_ : inputs_->rowCount();
    if (psrRow_ >= 0) {
        inputs_->removeWidget(lblPsr);
        inputs_->removeWidget(EditPsr);
        placePsrRow(row + 1);
    }
    inputs_->addWidget(label, row, 0);
    inputs_->addWidget(edit, row, 1);
    int c = 2;
    for (TSpinButton* s : spins) inputs_->addWidget(s, row, c++);
    return row;
}

TGlubNapForm::TGlubNapForm(const Texts& texts, QWidget* parent) : TDGlubLayerForm(parent), texts_(texts)
{
    setObjectName(texts.objectName);
    setWindowFlag(Qt::Dialog);
    setWindowTitle(texts.caption);
    ButtonFrame1->cmbScale->setCurrentIndex(6);

    // Pages on the left: the picture with the conditions, and the table of Pср where it is used.
    TablePagesTexts pageTexts;
    pageTexts.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    pageTexts.conditions = texts.conditions;
    pageTexts.noteTitle = QStringLiteral(" Примечание ");
    pageTexts.noteName = QStringLiteral("GroupBox4");
    pageTexts.notes = QStringList{QStringLiteral("T/L - отношение глубины заложения заземлителя к его длине."),
                                  QStringLiteral("Da/L - отношение диаметра грунта- наполнителя к длине заземлителя."),
                                  QStringLiteral("Рср - габаритный коэффициент.")};
    pageTexts.tableTab = QStringLiteral("Коэффициент Рср");
    const TablePages pages = buildTablePages(this, pageTexts);
    PageControl1 = pages.pages;
    Image1 = pages.image;
    GroupBox1 = pages.conditions;
    if (texts.psrTable) {
        DBGrid1 = pages.grid;
        DBNavigator1 = pages.navigator;
        setUpPsrNavigator();
    } else {
        // removeTab takes the page out of the tabs without deleting it, so its pointer is fetched
        // first and the page deleted by hand. DBGrid1 and DBNavigator1 are not set in this case.
        QWidget* page = PageControl1->widget(1);
        PageControl1->removeTab(1);
        delete page;
    }

    // The main soil's layers and the fill.
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto* layerPage = new QWidget;
    layerPage->setObjectName(QStringLiteral("TabSheet3"));
    makeLayerGrid(layerPage, {242, 55, 40, 50, 41, 39, 37});
    PageControl2->addTab(layerPage, QStringLiteral("Основной многослойный грунт"));
    auto* fillPage = new QWidget;
    fillPage->setObjectName(QStringLiteral("TabSheet4"));
    pFrame = new TFrameP(fillPage, QStringLiteral("pFrame"));
    pFrame->Label18->setText(QStringLiteral("рa - расчетное удельное сопротивление грунта (воды), Ом м:"));
    auto* fillLayout = new QVBoxLayout(fillPage);
    fillLayout->addWidget(pFrame);
    fillLayout->addStretch();
    PageControl2->addTab(fillPage, QStringLiteral("Грунт - наполнитель"));

    frmSech1 = new TfrmSech(this);
    frmEU1 = new TfrmEU(this);

    // The electrode's inputs.
    auto* inputsBox = new QWidget(this);
    inputs_ = new QGridLayout(inputsBox);
    inputs_->setContentsMargins(0, 0, 0, 0);
    lblDlina = makeLabel(QStringLiteral("lblDlina"), QStringLiteral("L - длина заземлителя, м:"));
    EditDlina = makeInput(QStringLiteral("EditDlina"), QStringLiteral("11"));
    makeLengthSpins(inputsBox);
    addInputRow(lblDlina, EditDlina, {SpinButtonA1, SpinButtonA01, SpinButtonA001});
    // An empty caption means a form without a depth field. top() then gives 0 and topValid()
    // accepts it.
    if (!texts.depthCaption.isEmpty()) {
        lblGlub = makeLabel(QStringLiteral("lblGlub"), texts.depthCaption);
        EditGlub = makeInput(QStringLiteral("EditGlub"), QStringLiteral("0,7"));
        // The top may come up to the surface where the form allows it.
        makeDepthSpins(inputsBox, texts.depthMayBeZero);
        addInputRow(lblGlub, EditGlub, {SpinButtonT1, SpinButtonT01, SpinButtonT001});
    }
    lblDa = makeLabel(QStringLiteral("lblDa"), QStringLiteral("Da - диаметр наполнителя, м:"));
    EditDa = makeInput(QStringLiteral("EditDa"), QStringLiteral("0,25"));
    SpinButton1 = MakeSpin(inputsBox, QStringLiteral("SpinButton1"), EditDa, 1);
    SpinButton2 = MakeSpin(inputsBox, QStringLiteral("SpinButton2"), EditDa, 0.1);
    SpinButton3 = MakeSpin(inputsBox, QStringLiteral("SpinButton3"), EditDa, 0.01);
    const int daRow = addInputRow(lblDa, EditDa, {SpinButton1, SpinButton2, SpinButton3});
    btnParPrNap = new QToolButton(inputsBox);
    btnParPrNap->setObjectName(QStringLiteral("btnParPrNap"));
    btnParPrNap->setText(QStringLiteral("..."));
    btnParPrNap->setToolTip(QStringLiteral("Расчетный диаметр прямоугольного наполнителя..."));
    // Column 5 is the first free one: the label and the field take 0 and 1, the three spin buttons
    // 2 to 4.
    inputs_->addWidget(btnParPrNap, daRow, 5);
    connect(btnParPrNap, &QToolButton::clicked, this, [this] {
        TPrNapFrm* dialog = PrNapFrm();
        // The diameter is taken over as text, which fires the change handler of EditDa just as
        // typing does. A cancelled dialog leaves the field alone.
        if (dialog->exec() == QDialog::Accepted) EditDa->setText(dialog->EditDa->text());
    });
    lblPsr = makeLabel(QStringLiteral("lblPsr"), texts.psrCaption);
    makePsrEdit(inputsBox);
    inputs_->setColumnStretch(6, 1);
    // Rows the form adds go between Da and EditPsr, in the column of the fields.
    placePsrRow(inputs_->rowCount());

    QHBoxLayout* resultRow = makeResultParts(QStringLiteral(" Параметры грунта "), QStringLiteral("основного грунта"), texts.formula);
    auto* electrode = new QVBoxLayout;
    electrode->addWidget(inputsBox);
    electrode->addLayout(resultRow);
    electrode->addStretch();
    // The construction beside the electrode, the soil parameters under whichever is the shorter:
    // the form stays narrow, and no band stays empty under the other.
    auto* aside = new QVBoxLayout;
    aside->addWidget(frmSech1);
    aside->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addLayout(aside, 1);
    lower->addLayout(electrode, 1);
    GroupBox2->InTwoRows();
    KeepUnderShorterColumn(GroupBox2, aside, electrode);
    auto* right = new QVBoxLayout;
    right->addWidget(PageControl2, 1);
    right->addLayout(lower);
    layOutForm(this, ButtonFrame1, PageControl1, right, PanelRaschet, frmEU1);
    resize(861, 512);

    // The skeleton's declarations; the checks in the order the form runs them.
    addSoilFrame(pFrame, QStringLiteral("Nap_Nap"));
    addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), pFrame);
    setInstallationFrame(frmEU1);
    setPicture(Image1, texts.picture);
    setResult(EditVS1, btnScore);
    setSavedCalculation(texts.tip, texts.defaultName);
    // These fields and the depth, where there is one, are declared as required. A form with inputs
    // of its own has to declare them itself.
    for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                       static_cast<QWidget*>(pFrame->EditPKV), static_cast<QWidget*>(frmSech1->cmbSech),
                       static_cast<QWidget*>(frmSech1->cmbDiam), static_cast<QWidget*>(EditDlina),
                       static_cast<QWidget*>(EditDa)})
        addRequiredField(f);
    if (EditGlub) addRequiredField(EditGlub);
    // No condition on the layers: the grid has no status line, so "Расчет" says what is missing.
    addCheck(pFrame->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
    addCheck(pFrame->ComboGrunt, Check::Filled, QStringLiteral("типа грунта"));
    addCheck(pFrame->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта"));
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));

    // The handlers are connected once all the parts exist, because they reach the grid, the
    // averages, Pср and the result. The starting values set above therefore run none of them.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { lengthChanged(); });
    if (EditGlub) connect(EditGlub, &QLineEdit::textChanged, this, [this] { lengthChanged(); });
    // Da does not change the layer lengths, so they are not recomputed. A mean ρ shown in EditPsr
    // stays, as it does not depend on Da, while a coefficient from the table does and is cleared
    // unless the calculation is about to renew it.
    connect(EditDa, &QLineEdit::textChanged, this, [this] {
        if (!psrIsMean() && !ButtonFrame1->btnAutoScore->isChecked()) EditPsr->clear();
        recalcOrClear();
    });
    LayerGrid1->afterAction = [this](LayerAction action) { afterLayerAction(action); };
    connect(LayerGrid1, &TLayerGrid::currentLayerChanged, this, [this] { updateAll(); });
    GroupBox2->followAdvice(frmSech1, [this] { enableAdviceButtons(); });
    // The length is read when the specification asks for it, so a later change of L is taken into
    // account.
    setSpecification(frmSech1, [this] { return num::parseOr(EditDlina->text(), 0); }, 1);

    PopupMenuG = layerfit::sweepMenu(this, [this](bool withTable) { SweepGridCell(withTable); });
    layerfit::attachPopup(LayerGrid1->StringGrid1, PopupMenuG, [this](QWidget*) { return PopupMenu1Popup(); });
}

// To be called after the form has declared its own checks, since these are meant to come last.
void TGlubNapForm::addTailChecks()
{
    addCondition([this](const FormValues&) {
        return refuseUnless(LayerGrid1->hasLayers(), QStringLiteral("Заполните таблицу параметров слоев основного грунта."));
    });
    addSoilRangeCheck(pFrame);
    addDiameterCheck();
}

void TGlubNapForm::addGuideSibling(const QString& item, const QString& caption, const QString& className)
{
    addSibling(item, caption, className,
               QStringLiteral("Нормы проектирования электрохимической защиты магистральных трубопроводов и площадок МН. "
                              "РД 153-39.4-039-99. Москва. 1999."));
}

bool TGlubNapForm::topValid() const
{
    if (!EditGlub) return true;
    // The conditional covers the whole of the second line: where a zero depth is not allowed, the
    // value must be both positive and within the maximum.
    return texts_.depthMayBeZero ? CheckDepth(EditGlub, QString(), false, false)
                                 : CheckPositiveFloat(EditGlub, QString(), false) && CheckInputMaximum(EditGlub, QString(), false);
}

double TGlubNapForm::top() const { return EditGlub ? num::parseOr(EditGlub->text(), 0) : 0; }

void TGlubNapForm::enableAdviceButtons()
{
    // Advice by the fill needs no layers. Advice by the main soil needs the minimum ρ0 of the
    // layers, so with that setting and an empty field both buttons are disabled.
    const bool on = kitdata::paramInt(QStringLiteral("Kor_NSloy_Nap")) == 1 || !EditRoMin0->text().isEmpty();
    frmSech1->btnRecMat->setEnabled(on);
    frmSech1->btnDopMat->setEnabled(on);
}

// --- the layer lengths, the soil parameters and the marks ---------------------------------------

void TGlubNapForm::ComputeLayerLengths(bool adjustLastLayer)
{
    // With layers in the grid but an unusable L or depth there is nothing to measure: the averages
    // are cleared and the method returns before lengths_ is replaced. Clearing the result is left
    // to the caller, as lengthChanged does through recalcOrClear. An empty grid goes on, so that
    // its empty state is shown as well.
    const bool valid = CheckPositiveFloat(EditDlina, QString(), false) && CheckInputMaximum(EditDlina, QString(), false)
                       && topValid();
    if (!valid && LayerGrid1->hasLayers()) {
        GroupBox2->clearAverages();
        if (psrIsMean()) EditPsr->clear();
        return;
    }
    // With adjustLastLayer the last layer may be thickened to reach the electrode's end. Compute
    // asks for it; plain edits, loading and FitWriteBack do not, so typing a length leaves the
    // entered thicknesses alone.
    lengths_ = dglub::ComputeLayerLengths(LayerGrid1->rows(), adjustLastLayer, num::parseOr(EditDlina->text(), 0), top(),
                                          atSurface() ? dglub::Top::Surface : dglub::Top::Buried);
    GroupBox2->showLengths(LayerGrid1, lengths_, false);
    if (psrIsMean()) EditPsr->setText(lengths_.roSr);
    if (!lengths_.filled) ClearResult();
    // The installation comes last because it may follow the averages that have just been shown.
    SyncInstallationRo();
}

void TGlubNapForm::recalcOrClear()
{
    // Either way no old result is left beside a changed input: the automatic mode replaces it, the
    // manual mode clears it.
    if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
    else ClearResult();
    updateAll();
}

void TGlubNapForm::lengthChanged()
{
    updateDerived();
    // The lengths are renewed here even though Compute does it again, because with the automatic
    // mode off no calculation follows and the averages would stay those of the old length.
    ComputeLayerLengths(false);
    // With the automatic mode on, Compute writes or clears the coefficient itself. With it off,
    // the coefficient of the old length would remain in the field.
    if (!psrIsMean() && !ButtonFrame1->btnAutoScore->isChecked()) EditPsr->clear();
    recalcOrClear();
}

void TGlubNapForm::afterLayerAction(LayerAction action)
{
    // runLayerAction decides which of these steps an action needs and in what order. The automatic
    // mode is read once, before the action runs, and the marks are renewed only if it reports
    // true.
    deepsoil::LayerTail tail;
    tail.lengths = [this](bool adjust) { ComputeLayerLengths(adjust); };
    tail.calculate = [this] { Calculate(true); };
    tail.clear = [this] { ClearResult(); };
    tail.automatic = ButtonFrame1->btnAutoScore->isChecked();
    if (deepsoil::runLayerAction(action, LayerGrid1, frmSech1, tail)) MarkSyncAverage();
    updateAll();
}

void TGlubNapForm::SyncInstallationRo()
{
    if (!frmEU1) return;
    const bool design = glubNapDesign();
    // isVisibleTo asks whether the frame would show together with the form, so the answer is right
    // even before the form itself is on the screen; isVisible would be false then.
    const bool linked = ButtonFrame1->btnLinkRo->isChecked(), shown = frmEU1->isVisibleTo(this);
    // The fill is followed only if the link is pressed, the frame is shown and the setting chooses
    // the fill. In every other case, an unlinked one included, syncToMeanResistivity takes over.
    if (linked && shown && kitdata::paramInt(QStringLiteral("SinhrNSloyNap")) != 0) {
        // The installation follows the fill.
        frmEU1->EditP->setText(design ? pFrame->EditRo->text() : pFrame->EditRo0->text());
        frmEU1->EditP->setToolTip(
            QStringLiteral("Удельное сопротивление грунта электроустановки. ") + QChar(13)
            + (design ? QStringLiteral("Синхронизация по расчетному удельному сопротивлению грунта-наполнителя.")
                      : QStringLiteral("Синхронизация по удельному сопротивлению грунта-наполнителя.")));
        QString rdop, rtreb;
        // CalcRdopRtreb reads ρ from EditP, so it has to run after EditP has received the new
        // value.
        frmEU1->CalcRdopRtreb(frmEU1->EditTip->text(), frmEU1->EditIzo->text(), frmEU1->EditUlin->text(),
                              frmEU1->EditS->text(), frmEU1->EditP->text(), frmEU1->EditRsu->text(), rdop, rtreb);
        frmEU1->EditRtreb->setText(rtreb);
        frmEU1->setRdop(rdop);
        return;
    }
    syncToMeanResistivity(QStringLiteral("основного грунта"));
}

void TGlubNapForm::ApplySectionAdvice()
{
    // Two settings act independently: one chooses the fill or the main soil, the other the design
    // ρ or the entered ρ0. That gives four combinations of source field and explanation.
    const bool onFill = kitdata::paramInt(QStringLiteral("Kor_NSloy_Nap")) != 0;
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) != 0;
    // Both marks are cleared first, so at most one minimum carries the asterisk, and none does
    // when the advice follows the fill.
    lblRoMin0->clear();
    lblRoMin->clear();
    QLineEdit* ro = nullptr;
    QString text;
    if (onFill) {
        ro = design ? pFrame->EditRo : pFrame->EditRo0;
        text = design ? QStringLiteral("по расчетному удельному сопротивлению грунта-наполнителя")
                      : QStringLiteral("по удельному сопротивлению грунта-наполнителя");
    } else {
        ro = design ? EditRoMin : EditRoMin0;
        text = design ? QStringLiteral("по минимальному расчетному удельному сопротивлению слоя основного грунта")
                      : QStringLiteral("по минимальному удельному сопротивлению слоя основного грунта");
        (design ? lblRoMin : lblRoMin0)->setText(QStringLiteral("*"));
    }
    frmSech1->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), text, ro);
    // The buttons are enabled after InitSection, so that their state follows the current settings.
    enableAdviceButtons();
}

void TGlubNapForm::ActivateFields()
{
    // When the advice follows the main soil but no minimum ρ0 is known, a list filtered by advice
    // has nothing to go by, so the frame returns to mode 0.
    if (!kitdata::paramInt(QStringLiteral("Kor_NSloy_Nap")) && frmSech1->GetListMode() != 0 && EditRoMin0->text().isEmpty())
        frmSech1->SetListMode(0);
    MarkSyncAverage();
    updateAll();
    if (DBGrid1) deepsoil::showPsrTable(DBGrid1, DBNavigator1, QStringLiteral("Da / L"));
}

void TGlubNapForm::ButtonFrame1btnGruntClick()
{
    // On the page of the layers the soil list opens at the current layer's soil. The fill frame
    // remembers its soil before the dialog and is set up again after it, as the list may have been
    // edited meanwhile. An empty grid or the fill page uses the base class.
    if (PageControl2->currentIndex() == 0 && LayerGrid1->hasLayers()) {
        deepsoil::locateLayerSoil(LayerGrid1);
        pFrame->RememberSoil();
        if (kithooks::soilsDialog) kithooks::soilsDialog();
        pFrame->InitSoil(QStringLiteral("Nap_Nap"));
    } else {
        TCalcForm::ButtonFrame1btnGruntClick();
    }
    updateAll();
}

void TGlubNapForm::ButtonFrame1btnMaterialClick()
{
    TCalcForm::ButtonFrame1btnMaterialClick();
    updateAll();
}

// --- calculation -------------------------------------------------------------------------------

TGlubNapForm::Values TGlubNapForm::values() const
{
    // An empty or unreadable field becomes 0 here without a message, so callers must have run the
    // checks. readExtra comes last and finds the common values already filled in.
    Values v;
    v.l = num::parseOr(EditDlina->text(), 0);
    v.to = top();
    v.d = diameter();
    v.da = num::parseOr(EditDa->text(), 0);
    v.ro0a = num::parseOr(pFrame->EditRo0->text(), 0);
    v.ka = num::parseOr(pFrame->EditPKV->text(), 0);
    v.rows = LayerGrid1->rows();
    readExtra(v);
    return v;
}

bool TGlubNapForm::meanResistivity(const dglub::Lengths& lengths, Outcome& out)
{
    // The mean arrives as text, and text that is no number means the electrode crosses no layer.
    double ro = 0;
    if (!num::tryParse(lengths.roSr, ro)) {
        out.problem = QStringLiteral("Ошибка. Заземлитель не проходит ни через один слой грунта.");
        return false;
    }
    // The mean to 2 decimals divides ρа: layers of next to no resistivity take it to 0.
    if (!(ro > 0)) {
        out.problem =
            inapplicable::zeroText(QStringLiteral("среднее расчетное удельное сопротивление грунта вдоль заземлителя"));
        return false;
    }
    // The mean goes out in the same member as the coefficient, so Compute and FitWriteBack can
    // treat both kinds of form alike and use psrIsMean to decide whether to write the field.
    out.psr = ro;
    return true;
}

bool TGlubNapForm::Compute()
{
    // The lengths are computed before values() reads the grid, so that the rows and lengths_
    // handed to resistance belong together.
    ComputeLayerLengths(true);
    if (!lengths_.problem.isEmpty()) {
        msg::error(lengths_.problem);
        return false;
    }
    Values v = values();
    const Outcome out = resistance(v, lengths_);
    if (!out.problem.isEmpty()) {
        // No table cell or no layer along the electrode: no result, never a part of one.
        msg::error(out.problem);
        // A coefficient from an earlier calculation must not stay beside a refusal. A mean ρ is
        // kept, since ComputeLayerLengths has just set it from the layers.
        if (!psrIsMean()) EditPsr->clear();
        return false;
    }
    EditVS1->setText(num::general(out.r));
    if (!psrIsMean()) EditPsr->setText(num::general(out.psr));
    EditRaschet->setText(calculationLine(v.d));
    return true;
}

// --- saved calculations and the input buffer ----------------------------------------------------

void TGlubNapForm::restore(const layerstore::Inputs& in, const std::function<QString(const QString&)>& field)
{
    // The lookup gives a stored text by its field name, whether it comes from a table record or
    // from the buffer. The common inputs are in the first argument.
    restoreInputs(in, [this, &in, &field] {
        // ρ0 and Кп are written after the soil, so the stored values, possibly typed by hand, are
        // the ones that remain.
        giveStoredSoil(pFrame, QStringLiteral("Grunt_nap"), field(QStringLiteral("Grunt_nap")));
        pFrame->EditRo0->setText(field(QStringLiteral("Ro0_nap")));
        pFrame->EditPKV->setText(field(QStringLiteral("Kp_nap")));
        EditDlina->setText(in.L);
        if (EditGlub) EditGlub->setText(in.T);
        EditDa->setText(field(QStringLiteral("Da")));
        restoreExtra(field);
        // The lengths need the restored L and depth, so they come last, and the stored thickness
        // of the last layer is kept.
        ComputeLayerLengths(false);
    });
}

void TGlubNapForm::ButtonFrame1btnSaveClick()
{
    // A result that no longer matches the inputs stops the saving before the inputs are checked.
    if (!ResultOnCurrentData() || !CheckInputs(true)) return;
    layerstore::saveAsked(texts_.tip, texts_.defaultName, storedInputs(), EditVS1->text(), fillStored());
}

hist::Values TGlubNapForm::fillStored() const
{
    // The field names must match those that restore asks for and the columns of the load dialog. A
    // field added here but not there would be stored and then not come back.
    return hist::Values{{QStringLiteral("Grunt_nap"), pFrame->ComboGrunt->currentText()},
                        {QStringLiteral("Ro0_nap"), pFrame->EditRo0->text()},
                        {QStringLiteral("Kp_nap"), pFrame->EditPKV->text()},
                        {QStringLiteral("Da"), EditDa->text()}}
           + extraStored();
}

void TGlubNapForm::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = QStringLiteral("Загрузка глубинного заземлителя.");
    setup.columns = QStringList{QStringLiteral("Name"), QStringLiteral("Grunt_nap"), QStringLiteral("Ro0_nap"),
                                QStringLiteral("Kp_nap"), QStringLiteral("Construct"), QStringLiteral("Razmer"),
                                QStringLiteral("L")};
    // Depth is listed only on forms that have the field, and the same test guards its legend
    // below. The form's own columns stand between Da and the button state.
    if (EditGlub) setup.columns << QStringLiteral("T");
    setup.columns << QStringLiteral("Da") << extraLoadColumns() << QStringLiteral("BtnNum") << QStringLiteral("R");
    setup.titles = extraLoadTitles();
    setup.legend = QStringList{QStringLiteral(" Наименование - наименование заземлителя."),
                               QStringLiteral(" Тип грунта - тип грунта - наполнителя."),
                               QStringLiteral(" р0н, Ом м - удельное сопротивление грунта - наполнителя, Ом м."),
                               QStringLiteral(" Кпн - коэффициент поправки р0 для грунта - наполнителя."),
                               QStringLiteral(" Конструкция - конструкция заземлителя."),
                               QStringLiteral(" Размер - размер заземлителя."),
                               QStringLiteral(" L, м - длина заземлителя, м.")};
    if (EditGlub) setup.legend << texts_.depthLegend;
    setup.legend << QStringLiteral(" Dа, м - диаметр грунта - наполнителя, м.") << extraLoadLegend()
                 << QStringLiteral(" N - состояние кнопок выбора конструкции заземлителя.")
                 << QStringLiteral(" R, Ом - сопротивление заземлителя, Ом.");
    const auto in = layerstore::load(texts_.tip, setup);
    // Without a chosen record nothing has been changed yet, and the form stays as it is.
    if (!in) return;
    // The common inputs come back in the returned structure; the fill's fields are read by name
    // from the table.
    DbTable* t = DataModule1->tblDGlubNap0;
    restore(*in, [t](const QString& f) { return t->asString(f); });
}

void TGlubNapForm::ButtonFrame1btnCopyClick()
{
    if (!CheckInputs(true)) return;
    // The inputs are kept in two parts, the common ones in buffer_ and the fill's in bufferExtra_.
    // Both must be written together, because a paste reads both.
    buffer_.copy(storedInputs());
    bufferExtra_ = fillStored();
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TGlubNapForm::ButtonFrame1btnPasteClick()
{
    if (!buffer_.filled()) return;
    // The lookup works on its own copy of the stored pairs and gives an empty string for a name
    // that was not stored.
    const hist::Values extra = bufferExtra_;
    restore(buffer_.paste(), [extra](const QString& f) {
        for (const hist::Value& v : extra)
            if (v.field == f) return v.value.toString();
        return QString();
    });
}

// --- drawing -----------------------------------------------------------------------------------

double TGlubNapForm::schemeOverhang() const { return kitdata::paramValue(QStringLiteral("Graphic_dLa_Def")).toDouble(); }

draw::Bitmap TGlubNapForm::DrawScheme(int scale)
{
    draw::LayerGrid grid;
    // The headings are row 0 of the drawn grid, so the loop over the resistivities starts at 1.
    // Column 1 holds ρ0 and column 3 the design ρ.
    grid.rows.append({QStringLiteral("Тип грунта"), QStringLiteral("р0i, Ом м"), QStringLiteral("Кпi"),
                      QStringLiteral("рi, Ом м"), QStringLiteral("Нi, м"), QStringLiteral("Li, м"), QStringLiteral("p->p")});
    double total = 0;
    for (const layers::LayerRow& r : LayerGrid1->rows()) {
        grid.rows.append(r.cells());
        total += num::parseOr(r.h, 0);
    }
    const double l = num::parseOr(EditDlina->text(), 0), t = top(), da = num::parseOr(EditDa->text(), 0), d = diameter();
    const double overhang = schemeOverhang();
    const bool design = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0;
    const QString label = design ? pFrame->EditRo->text() : pFrame->EditRo0->text();
    // A narrow fill is widened to the minimum of the settings so that it stays visible: 12 px by
    // scale with a minimum of 20 gives 20.
    const int fillPx = std::max(draw::MetersToPixels(scale, da), kitdata::paramInt(QStringLiteral("GraphicDiamNapMin")));
    // The drawing takes three bitmaps: this one only measures texts, the second measures the
    // dimensions to find the full width, and the third is painted.
    draw::Bitmap probe(200, 200);
    draw::SetSchemeFont(probe);
    int w = 0;
    for (int i = 1; i < grid.rows.size(); ++i)
        w = std::max(w, draw::textWidth(probe, draw::resistivityLabel(grid.rows[i][design ? 3 : 1])));
    // A dimension of the middle's depth left of the column takes 25 px more.
    const std::optional<double> middle = schemeMiddleDepth();
    // The axis of the electrode leaves room on its left for the widest layer label. With a label
    // of 60 px and a fill of 40 px it lies at 60 + 50 + 20 = 130, or at 155 with the middle's
    // dimension.
    const int x = w + (middle ? 75 : 50) + fillPx / 2;
    const int labelH = draw::textHeight(probe, draw::resistivityLabel(label));
    // If half the fill is too narrow for the label, the label stands to the right of it and moves
    // the edge. With the axis at 130, a fill of 40 px and a label height of 14, 24 exceeds 20 and
    // the edge is 130 + 20 + 5 + 14 + 4 = 173.
    const int xr = labelH + 10 > fillPx / 2 ? x + fillPx / 2 + 5 + labelH + 4 : x + fillPx / 2;
    const int xd = xr + 50;
    // The picture reaches down to the deeper of the layers and the fill's lower end. If a metre
    // took 20 px, 10 m of layers would need 200 px, but a top at 0,7 m, a length of 11 m and an
    // overhang of 0,5 m need 14 + 220 + 10 + 25 = 269.
    const int depthPx = std::max(draw::MetersToPixels(scale, total),
                                 draw::MetersToPixels(scale, t) + draw::MetersToPixels(scale, l)
                                     + draw::MetersToPixels(scale, overhang) + 25);
    draw::Bitmap sized(200, depthPx + 40);
    draw::SetSchemeFont(sized);
    // This is the least width; measuring the dimensions may enlarge it before the final bitmap is
    // created.
    int width = xd + 30;
    draw::MeasureLayerDimensions(sized, grid, xd, 30, scale, width);
    draw::Bitmap bm(width, depthPx + 40);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    // Painting goes from back to front: the soil, then the fill over it, then the electrode. In
    // another order the soil or the fill would cover what stands in it.
    draw::DrawLayeredSoil(bm, grid, xd, 30, scale);
    if (middle) {
        const int left = x - fillPx / 2;
        draw::DrawVerticalDimension(bm, left, 30, left - 35, 30 + draw::MetersToPixels(scale, *middle),
                                    draw::mmText(*middle), true, true);
    }
    bool inside = false;
    draw::DrawVerticalFiller(bm, pFrame->ComboGrunt->currentText(), label, x, 30, scale, d, t, l, da, overhang, true, inside);
    draw::DrawVerticalElectrode(bm, x, 30, xd - 25, scale, d, t, l);
    return bm;
}
