/*
 * Builds a form for an earthing device whose electrodes and conductor lie in fill, adding a fill
 * soil, four fill sizes and a choice of conductor formula to the shared multi-layer form. Edits
 * refresh the derived lengths La_в and La_г and, unless the program itself is writing, go on to a
 * calculation step. The calculation gathers the widgets into one stanapn::Inputs, keeps the whole
 * result in lastFill_ and returns its device part, while the fill lengths are shown from
 * lastFill_. The constructor's order matters: the size fields are created, moved to their pages,
 * and then connected.
 */
#include "StanNapNU.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "KitData.h"
#include "LayerGridPair.h"
#include "Messages.h"
#include "NumText.h"
#include "PrNapUnt.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "btnFrame.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

QString stanNapNFillTab() { return QStringLiteral("Грунт - наполнитель"); }

}  // namespace

// Virtual calls made while the base was under construction could not reach this class's overrides,
// so ComputeLg() is called at the end, when the fields it reads and writes exist.
TStanNapNF::TStanNapNF(QWidget* parent)
    : TStandNBase(parent, standn::Variant::Tops,
                  [] {
                      Texts t{QStringLiteral("Стандартное заземляющее устройство в многослойной земле с наполнителем "
                                             "(2-слойная модель)."),
                              QStringLiteral("StanNapNF.bmp"), QStringLiteral("TStanNapNF"), stanapn::Tip};
                      t.ownChecks = true;
                      t.ownFitOffers = true;
                      t.followLinkedS = true;
                      return t;
                  }())
{
    setObjectName(QStringLiteral("StanNapNF"));
    pFrameNap = new TFrameP_GV(this, QStringLiteral("pFrameNap"));
    pFrameNap->Label3->setText(
        QStringLiteral("рн_0 - удельное сопротивление грунта (воды), Ом м (при температуре 20 град. Цельсия):"));
    pFrameNap->Label3->setWordWrap(true);
    pFrameNap->Label18->setText(QStringLiteral("рн_в - расчетное удельное сопротивление грунта (воды), Ом м:"));
    pFrameNap->Label2->setText(QStringLiteral("рн_г - расчетное удельное сопротивление грунта (воды), Ом м:"));
    pFrameNap->EditRo0->setToolTip(
        QStringLiteral("рн_0 - удельное сопротивление грунта (воды), Ом м (при температуре 20 град. Цельсия)"));
    pFrameNap->EditRoV->setToolTip(QStringLiteral("рн_в - расчетное удельное сопротивление грунта (воды), Ом м"));
    pFrameNap->EditRoG->setToolTip(QStringLiteral("рн_г - расчетное удельное сопротивление грунта (воды), Ом м"));
    // The fill frame scrolls rather than widen the constructions' pages past the inputs.
    auto* fillPage = new QScrollArea(PageControl2);
    fillPage->setObjectName(QStringLiteral("TabSheetNap"));
    fillPage->setWidget(pFrameNap);
    fillPage->setWidgetResizable(true);
    fillPage->setFrameShape(QFrame::NoFrame);
    PageControl2->addTab(fillPage, stanNapNFillTab());
    // Three tabs in view, each named in full by its hint.
    PageControl2->setUsesScrollButtons(false);
    PageControl2->setElideMode(Qt::ElideRight);

    // Each fill's sizes below the construction it surrounds: the input column has no height
    // left for them.
    buildFillInputs();
    // Swaps a construction's tab for a new page that holds the frame on top and a grid of fill
    // sizes under it. The fields and buttons were created among the inputs by buildFillInputs(),
    // so they are reparented here. Returns the label of the first row, or null when there are no
    // rows.
    const auto sizesBelow = [this](int tab, TfrmSech* frame, std::initializer_list<std::tuple<const char*, const char*, QLineEdit*, std::initializer_list<QWidget*>>> rows) {
        auto* page = new QWidget(PageControl2);
        page->setObjectName(QStringLiteral("TabSheetSech%1").arg(tab + 1));
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(0, 0, 0, 0);
        // Read before removeTab(), since the caption goes with the tab. Removing a tab does not
        // delete its page, so the frame can be put in the new one.
        const QString text = PageControl2->tabText(tab);
        PageControl2->removeTab(tab);
        box->addWidget(frame);
        frame->show();  // the tab hid it on its way out
        auto* grid = new QGridLayout;
        grid->setContentsMargins(6, 0, 6, 4);
        QLabel* first = nullptr;
        int r = 0;
        for (const auto& [name, caption, edit, more] : rows) {
            auto* l = MakeLabel(page, QLatin1String(name), QString::fromUtf8(caption));
            if (!first) first = l;
            edit->setParent(page);
            grid->addWidget(l, r, 0);
            grid->addWidget(edit, r, 1);
            // Columns 0 and 1 hold the caption and the field, the extras start at 2. The longest
            // row has three of them and ends at column 4, so the empty column 5 can take the spare
            // width.
            int c = 2;
            for (QWidget* w : more) {
                w->setParent(page);
                grid->addWidget(w, r, c++);
            }
            ++r;
        }
        grid->setColumnStretch(5, 1);
        box->addLayout(grid);
        box->addStretch();
        // Goes back to the index it came from, which keeps the fill page at index 2, the number
        // ButtonFrame1btnGruntClick() tests.
        PageControl2->insertTab(tab, page, text);
        return first;
    };
    sizesBelow(0, frmSechV,
               {{"lbl_dLv", "dL_в - разность полудлин для электрода, м:", Edit_dLv, {SpinButton_dLv01, SpinButton_dLv001}},
                {"lblDa_v", "Da_в - диаметр наполнителя электрода, м:", EditDa_v,
                 {SpinButton_Dav01, SpinButton_Dav001, btnParPrNap}}});
    lbl_dLg = sizesBelow(1, frmSechG,
                         {{"lbl_dLg", "dL_г - разность полудлин для проводника, м:", Edit_dLg,
                           {SpinButton_dLg01, SpinButton_dLg001}},
                          {"lblDa_g", "Da_г - диаметр наполнителя проводника, м:", EditDa_g,
                           {SpinButton_Dag01, SpinButton_Dag001, BitBtn1}}});
    PageControl2->setCurrentIndex(0);
    // The constructions' pages take a little more of the width than the inputs.
    for (QHBoxLayout* l : findChildren<QHBoxLayout*>())
        if (l->indexOf(PageControl2) == 1) {
            l->setStretch(0, 20);
            l->setStretch(1, 23);
        }
    // Set after the tabs were swapped: a hint belongs to its tab and would be lost with a removed
    // one.
    for (int i = 0; i < PageControl2->count(); ++i) PageControl2->setTabToolTip(i, PageControl2->tabText(i));

    // La_в and La_г with the results.
    EditLa_v = MakeResultEdit(this, QStringLiteral("EditLa_v"), QString());
    EditLa_g = MakeResultEdit(this, QStringLiteral("EditLa_g"), QString());
    addResultLines({{QStringLiteral("lblLa_v"), QStringLiteral("La_в, м:"), EditLa_v},
                    {QStringLiteral("lblLa_g"), QStringLiteral("La_г, м:"), EditLa_g}});
    buildFillPages();

    // The fill's handlers before the skeleton's own, so a refilled construction list is what the
    // step calculates with.
    connect(pFrameNap->EditRo0, &QLineEdit::textChanged, this, [this] { pFrameNapEditRo0Change(); });
    connect(pFrameNap->EditPKV, &QLineEdit::textChanged, this, [this] { pFrameNapEditPKVChange(false); });
    connect(pFrameNap->EditPKG, &QLineEdit::textChanged, this, [this] {
        pFrameNapEditPKVChange(true);
        if (programWrite_ == 0) fillTail();
    });
    addSoilFrame(pFrameNap, QStringLiteral("Nap_Nap"));
    for (QLineEdit* e : {Edit_dLv, Edit_dLg}) connect(e, &QLineEdit::textChanged, this, [this] { Edit_dLvChange(); });
    for (QLineEdit* e : {EditDa_v, EditDa_g}) connect(e, &QLineEdit::textChanged, this, [this] { EditDa_vChange(); });
    // activated() comes from a choice by the user and not from setCurrentIndex(), so
    // cmbFormulaChange() needs no programWrite_ test.
    connect(cmbFormula, qOverload<int>(&QComboBox::activated), this, [this] { cmbFormulaChange(); });

    for (QWidget* f : std::initializer_list<QWidget*>{pFrameNap->ComboGrunt, pFrameNap->EditRo0, pFrameNap->EditPKG,
                                                      pFrameNap->EditPKV, Edit_dLv, EditDa_v, Edit_dLg, EditDa_g})
        addRequiredField(f);
    declareFillChecks();
    declareFillFitting();
    ComputeLg();
}

// Creates the four size fields with their default values, a coarse and a fine spin button for
// each, and the two diameter buttons. They start out in the parent of EditLv, and the constructor
// then moves them to the construction pages, so this must run before sizesBelow.
QWidget* TStanNapNF::buildFillInputs()
{
    QWidget* box = EditLv->parentWidget();
    const auto edit = [box](const char* name, const char* text, const char* hint) {
        QLineEdit* e = MakeInputEdit(box, QLatin1String(name), QString::fromUtf8(text));
        BindFloatExitCheck(e);
        e->setToolTip(QString::fromUtf8(hint));
        return e;
    };
    Edit_dLv = edit("Edit_dLv", "0,15", "Разность полудлин наполнителя и вертикального электрода, м");
    EditDa_v = edit("EditDa_v", "0,25", "Диаметр наполнителя для вертикального электрода, м");
    Edit_dLg = edit("Edit_dLg", "0,25", "Разность полудлин наполнителя и горизонтального проводника, м");
    EditDa_g = edit("EditDa_g", "0,3", "Диаметр наполнителя для горизонтального проводника, м");
    const auto spins = [box](QLineEdit* field, const QString& prefix, TSpinButton*& s01, TSpinButton*& s001) {
        s01 = MakeSpin(box, prefix + QStringLiteral("01"), field, 0.1);
        s001 = MakeSpin(box, prefix + QStringLiteral("001"), field, 0.01);
        s01->setToolTip(QStringLiteral("Изменение значения параметра на 0,1"));
        s001->setToolTip(QStringLiteral("Изменение значения параметра на 0,01"));
    };
    spins(Edit_dLv, QStringLiteral("SpinButton_dLv"), SpinButton_dLv01, SpinButton_dLv001);
    spins(EditDa_v, QStringLiteral("SpinButton_Dav"), SpinButton_Dav01, SpinButton_Dav001);
    spins(Edit_dLg, QStringLiteral("SpinButton_dLg"), SpinButton_dLg01, SpinButton_dLg001);
    spins(EditDa_g, QStringLiteral("SpinButton_Dag"), SpinButton_Dag01, SpinButton_Dag001);
    btnParPrNap = MakeFillDiameterButton(box, QStringLiteral("btnParPrNap"), EditDa_v);
    BitBtn1 = MakeFillDiameterButton(box, QStringLiteral("BitBtn1"), EditDa_g);
    return box;
}

void TStanNapNF::buildFillPages()
{
    // The conditions of the fill beside those of the device.
    if (auto* conditions = PageControl1->findChild<QScrollArea*>(QStringLiteral("ReferencePanel"))) {
        QWidget* lines = conditions->widget();
        // Numbering goes on from the labels already there: with four present, the new ones are
        // lblCondition5 to lblCondition7.
        int n = lines->findChildren<QLabel*>().size();
        for (const char* line : {"Lа_в = Lв+2*dL_в", "Lа_г = Lг+2*dL_г (ряд)", "Lа_г = Lг (контур или ряды)"})
            lines->layout()->addWidget(MakeLabel(lines, QStringLiteral("lblCondition%1").arg(++n), QString::fromUtf8(line)));
    }
    // The conductor's formula in a row of the form's whole width: its items are long.
    auto* row = new QHBoxLayout;
    auto* caption = MakeLabel(this, QStringLiteral("lblFormula"),
                              QStringLiteral("Формула расчета сопротивления растеканию горизонтального проводника в "
                                             "грунте-наполнителе:"));
    cmbFormula = new QComboBox(this);
    cmbFormula->setObjectName(QStringLiteral("cmbFormula"));
    const QString tail = QStringLiteral(") * [Ln(2*La_г/Da_г)+Ln((La_г+Корень(La_г*La_г+16*Tо*Tо))/(4*Tо))+рн_г/рэ_г*"
                                        "Ln(Da_г/Dг)], Ом");
    // The order of the items is a contract: withFill() takes index 0 as ByConductor and anything
    // else as ByFill.
    cmbFormula->addItems({QStringLiteral("rг = pэ_г / (2*П*Lг") + tail, QStringLiteral("rг = pэ_г / (2*П*Lа_г") + tail});
    cmbFormula->setCurrentIndex(1);
    row->addWidget(caption);
    row->addWidget(cmbFormula, 1);
    // QWidget::layout() is named in full because TStandBase::layout() hides it and returns the
    // text of the placement. The row goes just above frmEU1.
    if (auto* main = qobject_cast<QVBoxLayout*>(QWidget::layout())) main->insertLayout(main->indexOf(frmEU1), row);
}

void TStanNapNF::declareFillChecks()
{
    addCheck(pFrameNap->ComboGrunt, Check::Filled, QStringLiteral("типа грунта-наполнителя"));
    addCheck(pFrameNap->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта-наполнителя"));
    addCheck(pFrameNap->EditPKG, Check::PositiveFloat,
             QStringLiteral("коэффициента поправки грунта-наполнителя для горизонтального проводника"));
    addCheck(pFrameNap->EditPKV, Check::PositiveFloat,
             QStringLiteral("коэффициента поправки грунта-наполнителя для вертикального электрода"));
    // To above 0 keeps every logarithm of rг defined.
    declareGeometryChecks(Check::PositiveFloat);
    addCheck(Edit_dLv, Check::PositiveFloat, QStringLiteral("разности полудлин наполнителя и вертикального электрода"));
    addCheck(EditDa_v, Check::PositiveFloat, QStringLiteral("диаметра наполнителя для вертикального электрода"));
    addCheck(Edit_dLg, Check::PositiveFloat,
             QStringLiteral("разности полудлин наполнителя и горизонтального проводника"));
    addCheck(EditDa_g, Check::PositiveFloat, QStringLiteral("диаметра наполнителя для горизонтального проводника"));
    declareSoilChecks();
    // CheckFill() looks at the values in combination and answers with a message, empty when there
    // is nothing to object to. The lambda ignores the values it is handed and reads the widgets
    // through fillInputs().
    addCondition([this](const FormValues&) {
        const QString problem = stanapn::CheckFill(fillInputs());
        return refuseUnless(problem.isEmpty(), problem);
    });
}

// --- the inputs ---------------------------------------------------------------------------------------

stanapn::Inputs TStanNapNF::withFill(const standn::Inputs& dev) const
{
    // Joins device inputs given by the caller with the fill fields as shown now, so the device
    // part need not come from the widgets. Text that is not a number becomes 0 here.
    stanapn::Inputs in;
    in.dev = dev;
    in.ro0 = num::parseOr(pFrameNap->EditRo0->text(), 0);
    in.kv = num::parseOr(pFrameNap->EditPKV->text(), 0);
    in.kg = num::parseOr(pFrameNap->EditPKG->text(), 0);
    in.dlv = num::parseOr(Edit_dLv->text(), 0);
    in.dav = num::parseOr(EditDa_v->text(), 0);
    in.dlg = num::parseOr(Edit_dLg->text(), 0);
    in.dag = num::parseOr(EditDa_g->text(), 0);
    in.formula = cmbFormula->currentIndex() == 0 ? stanapn::Formula::ByConductor : stanapn::Formula::ByFill;
    return in;
}

stanapn::Inputs TStanNapNF::fillInputs() const { return withFill(calcInputs()); }

// --- derived fields -----------------------------------------------------------------------------------

void TStanNapNF::ComputeLg()
{
    TStandNBase::ComputeLg();
    double lv = 0, dlv = 0, lg = 0, dlg = 0;
    // A length beyond any number is no length (as Lг).
    const auto text = [](bool given, double l) { return given && std::isfinite(l) ? num::general(l) : QString(); };
    // La_в needs both numbers to be positive, else its field is left blank. By the condition line
    // shown on the form, Lв = 3 and dL_в = 0,15 give La_в = 3 + 2*0,15 = 3,3.
    const bool v = PositiveFieldNumber(EditLv, lv) && PositiveFieldNumber(Edit_dLv, dlv);
    // By the same lines, Lг = 12 and dL_г = 0,25 give 12,5 for a row, but 12 for a contour or
    // several rows. A positive dL_г is needed for a length to appear in each case.
    const bool g = PositiveFieldNumber(EditLg, lg) && PositiveFieldNumber(Edit_dLg, dlg);
    EditLa_v->setText(text(v, v ? stanapn::ElectrodeFillLength(lv, dlv) : 0));
    EditLa_g->setText(text(g, g ? stanapn::ConductorFillLength(layout(), lg, dlg) : 0));
}

void TStanNapNF::enableConductorFill()
{
    // dL_г applies to a row only.
    const bool row = layout() == stand::Row;
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_dLg, Edit_dLg, SpinButton_dLg01, SpinButton_dLg001})
        w->setEnabled(row);
}

void TStanNapNF::ComboRazmChange()
{
    enableConductorFill();
    TStandNBase::ComboRazmChange();
}

// --- handlers -----------------------------------------------------------------------------------------

void TStanNapNF::lengthEdited()
{
    TStandNBase::lengthEdited();
    // La_в follows Lв (Lг and La_г followed a linked S in the base).
    ComputeLg();
}

void TStanNapNF::fillTail()
{
    step();
    UpdateCommands();
}

// La_в and La_г are refreshed even when code writes the field, so they keep up with it. A
// calculation step follows just when programWrite_ is 0.
void TStanNapNF::Edit_dLvChange()
{
    ComputeLg();
    if (programWrite_ == 0) fillTail();
}

void TStanNapNF::EditDa_vChange()
{
    if (programWrite_ == 0) fillTail();
}

void TStanNapNF::cmbFormulaChange() { fillTail(); }

// Presses the button itself, so a call from code takes the same path as a click by the user. A
// target other than EditDa_v means the conductor.
void TStanNapNF::rectangularFill(QLineEdit* target)
{
    (target == EditDa_v ? btnParPrNap : BitBtn1)->click();
}

// Ro0 is common to electrode and conductor, so both construction lists are refilled, save one
// whose btnAllMat is pressed. The coefficient's handler below deals with one list instead.
void TStanNapNF::pFrameNapEditRo0Change()
{
    ComputeLg();
    // The constructions advised by the fill follow its resistivity.
    for (TfrmSech* f : {frmSechV, frmSechG})
        if (!f->btnAllMat->isChecked()) f->FillConstructions();
    SyncInstallationRo();
}

void TStanNapNF::pFrameNapEditPKVChange(bool conductor)
{
    ComputeLg();
    TfrmSech* f = conductor ? frmSechG : frmSechV;
    // The coefficient matters to the list when KorGrunt is 1, the setting under which
    // ApplySectionAdvice() takes the calculated resistivity as its basis. Otherwise the advice
    // rests on Ro0, which this edit leaves alone.
    if (!f->btnAllMat->isChecked() && kitdata::paramInt(QStringLiteral("KorGrunt")) == 1) f->FillConstructions();
    SyncInstallationRo();
}

// --- activation -------------------------------------------------------------------------------------

void TStanNapNF::ActivateFields()
{
    TStandNBase::ActivateFields();
    // A placement set by code does not raise activated(), so ComboRazmChange() may not have run;
    // the dL_г fields are matched to the placement here.
    enableConductorFill();
}

void TStanNapNF::ApplySectionAdvice()
{
    // By the fill's soil when the settings say so, else by the layers' least resistivities.
    if (kitdata::paramInt(QStringLiteral("Kor_NSloy_Nap")) == 0) {
        TStandNBase::ApplySectionAdvice();
        return;
    }
    // With KorGrunt at 1 the electrode is advised by рн_в and the conductor by рн_г; with another
    // value both go by рн_0. The basis text says which kind was used.
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
    const QString basis = design ? QStringLiteral("по расчетному удельному сопротивлению грунта-наполнителя")
                                 : QStringLiteral("по удельному сопротивлению грунта-наполнителя");
    frmSechV->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), basis,
                          design ? pFrameNap->EditRoV : pFrameNap->EditRo0);
    frmSechG->InitSection(QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), basis,
                          design ? pFrameNap->EditRoG : pFrameNap->EditRo0);
    enableAdviceButtons();
}

void TStanNapNF::ButtonFrame1btnGruntClick()
{
    // Index 2 is the fill page. There the call skips TStandNBase and goes straight to TCalcForm,
    // after LocateSoil() has dealt with the fill's soil.
    if (PageControl2->currentIndex() != 2) return TStandNBase::ButtonFrame1btnGruntClick();
    pFrameNap->LocateSoil();
    TCalcForm::ButtonFrame1btnGruntClick();
    UpdateCommands();
}

// --- the calculation ---------------------------------------------------------------------------------

standn::Result TStanNapNF::computeDevice()
{
    // The whole result is kept because lav and lag sit outside the returned device part.
    // showOwnResults() takes them from lastFill_, so it shows the values of the latest call.
    lastFill_ = stanapn::Compute(fillInputs());
    return lastFill_.dev;
}

void TStanNapNF::showOwnResults() { showFillResults(lastFill_); }

// Writes the same two fields as ComputeLg(), here with the lengths the calculation returned.
void TStanNapNF::showFillResults(const stanapn::Result& r)
{
    EditLa_v->setText(num::general(r.lav));
    EditLa_g->setText(num::general(r.lag));
}

namespace standard {

void registerStanNapNF()
{
    app::bindForm(QStringLiteral("TStanNapNF"), [] { return new TStanNapNF; });
    registerStanNapNFDrawers();
}

}  // namespace standard
