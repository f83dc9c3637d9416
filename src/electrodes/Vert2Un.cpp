/*
 * Runs the form for one vertical rod in two-layer soil whose resistance is a table coefficient
 * times the lower layer's resistivity. The constructor builds the two pages and declares inputs,
 * checks, stored fields and fitting parameters to the base form. Compute reads the fields, calls
 * vert2::ComputeR and writes the results back as text, which the calculation line, the report and
 * the potentials form then reuse. Fitting works on the fit members instead: FitStart copies the
 * fields, FitSet changes a value, FitCompute evaluates a step, and FitWriteBack alone touches the
 * widgets again.
 */
#include "Vert2Un.h"

#include "Canvas.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "GorizCalc.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "InputRows.h"
#include "KartaFrm.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "pFrame.h"
#include "RodForm.h"
#include "SchemeBase.h"
#include "SizeList.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {


const QColor MoneyGreen(0xC0, 0xDC, 0xC0);
const QString LengthName = QStringLiteral("Длина заземлителя, м");

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, const QString& text, bool readOnly)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    e->setReadOnly(readOnly);
    // The green background sets the fields that can be typed into apart from the read-only ones,
    // which keep the default palette.
    if (!readOnly) {
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, MoneyGreen);
        e->setPalette(pal);
    }
    return e;
}

}  // namespace

TVert2Fm::TVert2Fm(QWidget* parent) : TCalcForm(parent)
{
    setObjectName(QStringLiteral("Vert2Fm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Вертикальный заземлитель в двухслойной земле 1."));
    ButtonFrame1->cmbScale->setCurrentIndex(6);
    for (QToolButton* b : {ButtonFrame1->btnLinkParam, ButtonFrame1->btnKorGrunt, ButtonFrame1->btnSpecifikation})
        b->setEnabled(false);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Условия"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Таблица коэффициентов A"));

    soil = new TwoLayerSoil(this);
    // pFrame is the upper layer and pFrame1 the lower one. The order matters throughout: the ratio
    // is upper over lower, and R is multiplied by the lower layer's resistivity.
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    // The ratio field is read-only, so it has to be refreshed from here whenever a value of either
    // soil frame changes.
    soil->onValueChanged = [this](TFrameP*, bool) { UpdateDerivedValues(); };
    frmEU1 = new TfrmEU(this);

    // Page 1: the layers | the inputs, result and conditions | the picture.
    Panel3 = new QFrame(TabSheet1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameShape(QFrame::StyledPanel);
    Image1 = label(Panel3, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(180, 180);
    (new QVBoxLayout(Panel3))->addWidget(Image1);

    auto* inputsBox = new QWidget(TabSheet1);
    InputRows rows{new QGridLayout(inputsBox)};
    Label3 = label(inputsBox, QStringLiteral("Label3"), QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"));
    EditH = edit(inputsBox, QStringLiteral("EditH"), QStringLiteral("3"), false);
    Label11 = label(inputsBox, QStringLiteral("Label11"), QStringLiteral("( 1 .. 5 )"));
    // Three spin buttons serve one edit and differ only in their step of 1, 0.1 or 0.01 m. They
    // get the same bounds as the range check declared further down, so stepping and checking
    // agree.
    btnH1 = MakeRangeSpin(inputsBox, QStringLiteral("btnH1"), EditH, 1, vert2::HMin, vert2::HMax);
    btnH01 = MakeRangeSpin(inputsBox, QStringLiteral("btnH01"), EditH, 0.1, vert2::HMin, vert2::HMax);
    btnH001 = MakeRangeSpin(inputsBox, QStringLiteral("btnH001"), EditH, 0.01, vert2::HMin, vert2::HMax);
    rows.add(Label3, EditH, Label11, {btnH1, btnH01, btnH001});
    lblDV = label(inputsBox, QStringLiteral("lblDV"), QStringLiteral("L - длина заземлителя, м:"));
    EditL = edit(inputsBox, QStringLiteral("EditL"), QStringLiteral("5"), false);
    Label2 = label(inputsBox, QStringLiteral("Label2"), QStringLiteral("( 5 .. 20 )"));
    btnL1 = MakeRangeSpin(inputsBox, QStringLiteral("btnL1"), EditL, 1, vert2::LMin, vert2::LMax);
    btnL01 = MakeRangeSpin(inputsBox, QStringLiteral("btnL01"), EditL, 0.1, vert2::LMin, vert2::LMax);
    btnL001 = MakeRangeSpin(inputsBox, QStringLiteral("btnL001"), EditL, 0.01, vert2::LMin, vert2::LMax);
    rows.add(lblDV, EditL, Label2, {btnL1, btnL01, btnL001});
    Label1 = label(inputsBox, QStringLiteral("Label1"), QStringLiteral("D - диаметр заземлителя, м:"));
    cmbDiam = new QComboBox(inputsBox);
    cmbDiam->setObjectName(QStringLiteral("cmbDiam"));
    cmbDiam->setMaxVisibleItems(25);
    cmbDiam->setMinimumWidth(90);
    Label4 = label(inputsBox, QStringLiteral("Label4"), QStringLiteral("( 0,02 ... 0,04 )"));
    rows.add(Label1, cmbDiam, Label4, {});
    Label12 = label(inputsBox, QStringLiteral("Label12"), QStringLiteral("Tо - глубина заложения, м:"));
    // The depth of the top is fixed because the coefficients hold for it alone. The same 0.5 m
    // stands as vert2::To in DrawScheme and as literal text in the conditions box and in
    // WriteReport, so these places have to change together.
    EditT = edit(inputsBox, QStringLiteral("EditT"), QStringLiteral("0,5"), true);
    EditT->setFocusPolicy(Qt::ClickFocus);
    rows.add(Label12, EditT, nullptr, {});
    Label9 = label(inputsBox, QStringLiteral("Label9"), QStringLiteral("р1 / р2 - отношение удельных сопротивлений р1 к р2:"));
    EditP1_P2 = edit(inputsBox, QStringLiteral("EditP1_P2"), QStringLiteral("1"), true);
    Label8 = label(inputsBox, QStringLiteral("Label8"), QStringLiteral("( 0,5 .. 10 )"));
    Label14 = label(inputsBox, QStringLiteral("Label14"), QString());
    rows.add(Label9, EditP1_P2, Label8, {});
    rows.grid->addWidget(Label14, rows.row - 1, 6);
    Label13 = label(inputsBox, QStringLiteral("Label13"), QStringLiteral("А - табличный коэффициент:"));
    EditA = edit(inputsBox, QStringLiteral("EditA"), QString(), true);
    rows.add(Label13, EditA, nullptr, {});
    for (QLineEdit* e : {EditL, EditH, EditP1_P2}) {
        InstallFloatKeyFilter(e);
        BindFloatExitCheck(e);
    }

    const ResistanceResult resistance = MakeResistanceResult(TabSheet1);
    Label10 = resistance.label;
    EditVS1 = resistance.result;
    btnScore = MakeScoreButton(TabSheet1);
    btnPotencial = MakePotentialButton(TabSheet1);

    GroupBox1 = MakeConditionsBox(TabSheet1, {QStringLiteral("D = 0,02 ... 0,04 м"), QStringLiteral("L = 5 .. 20 м"),
                                              QStringLiteral("Н = 1 .. 5 м"), QStringLiteral("р1 / р2 = 0,5 .. 10"),
                                              QStringLiteral("Tо = 0,5 м")});
    const CalculationPanelParts calculation = MakeCalculationPanel(
        TabSheet1, QStringLiteral("Label5"), QStringLiteral("Расчетная формула:   R = А * p2, Ом"), QStringLiteral("Label6"));
    PanelRaschet = calculation.frame;
    Label5 = calculation.formula;
    Label6 = calculation.order;
    EditRaschet = calculation.line;

    QVBoxLayout* centre = MakeResultColumn(inputsBox, Label10, EditVS1, btnScore, btnPotencial, GroupBox1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(soil->PageControl2, 3);
    middle->addLayout(centre, 4);
    middle->addWidget(Panel3, 2);
    auto* page1 = new QVBoxLayout(TabSheet1);
    page1->setContentsMargins(2, 2, 2, 2);
    page1->addLayout(middle, 1);
    page1->addWidget(PanelRaschet);
    page1->addWidget(frmEU1);

    buildTablePage();

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(ButtonFrame1);
    main->addWidget(PageControl1, 1);

    // The skeleton's declarations, in the order of the checks and the stored fields.
    soil->declare();
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("vert2.bmp"));
    setResult(EditVS1, btnScore);
    // Declared as a result next to EditVS1, because A belongs to the last calculation and not to
    // the inputs.
    addResultField(EditA, QStringLiteral("табличный коэффициент А"));
    setPotentialButton(btnPotencial);
    setSavedCalculation(36, QStringLiteral("Вертикальный заземлитель в двухслойной земле 1."));
    for (QWidget* f : {static_cast<QWidget*>(EditH), static_cast<QWidget*>(EditL), static_cast<QWidget*>(cmbDiam)})
        addRequiredField(f);
    bindInput(EditL);
    bindInput(EditH);
    // QComboBox emits activated only for a choice made by the user. Refilling the list or
    // restoring a stored record changes the index from code and therefore does not start
    // cmbDiamChange.
    connect(cmbDiam, &QComboBox::activated, this, [this] { cmbDiamChange(); });
    // The filter keeps only diameters of 0.02 to 0.04 m, bounds included. That is why the diameter
    // gets a positive-number check below but no range check of its own.
    diameters_ = new TSizeList(cmbDiam, QStringLiteral("st_krug"), QStringLiteral("Diam"),
                               [](double d) { return d >= vert2::DMin && d <= vert2::DMax; });
    addSizeList(diameters_, QStringLiteral("диаметр заземлителя"));
    setStepOnActivation(true);

    // The checks go from single fields to combinations: first that each value is a positive
    // number, then the ranges, and last the ratio, which is meaningful only when both
    // resistivities are usable.
    soil->addChecks();
    addCheck(EditL, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    addCheck(cmbDiam, Check::PositiveFloat, QStringLiteral("диаметра заземлителя"));
    soil->addRangeChecks();
    addCondition([this](const FormValues& v) {
        const double l = v(EditL);
        // The bounds come from the constants, but the message spells them out, as do the label
        // beside the field, the conditions box and the fitting offer. A new range needs all of
        // these edited.
        return refuseUnless(l >= vert2::LMin && l <= vert2::LMax, QStringLiteral("Ошибка. Длина заземлителя должна быть в пределах 5 .. 20 м."));
    });
    soil->addThicknessRangeCheck(EditH, vert2::HMin, vert2::HMax);
    addDerivedCheck([this](bool show) {
        // The ratio is computed afresh from the two resistivity fields instead of being read from
        // EditP1_P2. The rounded value is what gets compared: 100 over 300 gives 0.33 and is
        // refused, while 1000.4 over 100 gives 10.004, rounds to 10 and passes.
        const double ratio =
            vert2::Ratio(num::parseOr(pFrame->EditRo->text(), 0), num::parseOr(pFrame1->EditRo->text(), 0));
        if (ratio >= vert2::RatioMin && ratio <= vert2::RatioMax) return true;
        // The show flag separates a silent test from one that reports, so the message must stay
        // behind it.
        if (show) msg::error(goriz2::RatioRefusal());
        return false;
    });

    soil->addStored();
    addStoredEdit(EditL, QStringLiteral("L"), QStringLiteral("Длина заземлителя, м:"));
    // The diameter is stored as its text and found again by that text. If the list no longer has
    // it, findText returns -1, which leaves the combo without a selection, and diameter() then
    // falls back to 0.
    addStored(QStringLiteral("D2"), QStringLiteral("Диаметр заземлителя, м:"), [this] { return QVariant(cmbDiam->currentText()); },
              [this](const QString& t) { cmbDiam->setCurrentIndex(cmbDiam->findText(t)); });
    // The key A holds the thickness of the upper layer, not the coefficient. The keys are what
    // ties stored values to the fields, so renaming one would cut off the records already saved
    // under it.
    addStoredEdit(EditH, QStringLiteral("A"), QStringLiteral("Толщина верхнего слоя земли, м:"));
    // The list runs in pairs of caption and key. Both have to match the captions and keys given to
    // the stored fields above.
    setHistoryList(TwoLayerSoil::historyPairs()
                   + QStringList{QStringLiteral("Толщина верхнего слоя земли, м:"), QStringLiteral("A"),
                                 QStringLiteral("Длина заземлителя, м:"), QStringLiteral("L"),
                                 QStringLiteral("Диаметр заземлителя, м:"), QStringLiteral("D2")});

    soil->addFitParams();
    // The parameter's name is also its key: FitSet recognises the length by comparing with the
    // same LengthName, so the constant must be used in both places.
    addFitParam(FitOffer{LengthName, QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("double"),
                         QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("начальное значение меньше конечного"), 2,
                         QStringLiteral("L, м"), QStringLiteral("L, м - длина заземлителя, м")},
                EditL);
    addFitRangeField(EditL, 2, LengthName);
    // FitSet recognises the thickness by the beginning of its name, unlike the length, which it
    // compares as a whole.
    soil->addThicknessParam(EditH, QStringLiteral("1"), QStringLiteral("5"));

    AddVerticalRodSiblings(*this, QStringLiteral("TVert2Fm"));
    resize(860, 520);
}

void TVert2Fm::buildTablePage()
{
    // The page is built even without a data module; the navigator and the grid are then given a
    // null table.
    DbTable* table = DataModule1 ? DataModule1->TableVZ2Land : nullptr;
    DBNavigator1 = dlg::navigator(TabSheet2, QStringLiteral("DBNavigator1"), table);
    DBGrid1 = dlg::grid(TabSheet2, QStringLiteral("DBGrid1"), table);
    const auto column = [](const QString& field, const QString& title, const QStringList& picks) {
        dlg::Column c(field, title);
        c.pickList = picks;
        return c;
    };
    dlg::Column d = column(QStringLiteral("D"), QStringLiteral("D, м"), {QStringLiteral("0,02"), QStringLiteral("0,04")});
    // Marks the column as one to be filled from its list only. The event filter installed below
    // backs this up by discarding typed keys in it.
    d.pickOnly = true;
    dlg::setColumns(DBGrid1, {d, column(QStringLiteral("L"), QStringLiteral("L, м"), {"5", "10", "20"}),
                              column(QStringLiteral("H1"), QStringLiteral("H, м"), {"1", "3", "5"}),
                              column(QStringLiteral("P1_P2"), QStringLiteral("р1/р2"), {"0,5", "1", "5", "10"}),
                              column(QStringLiteral("A"), QString(), {})});
    // Routes the grid's events through eventFilter of this form, where the keys of the column D
    // are held back.
    DBGrid1->installEventFilter(this);
    GroupBox2 = dlg::noteBox(TabSheet2, {QStringLiteral("D, м - диаметр заземлителя."), QStringLiteral("L, м - длина заземлителя."),
                                         QStringLiteral("Н - толщина (мощность) верхнего слоя земли."),
                                         QStringLiteral("р1/р2 - отношение р верхнего слоя земли к р нижнего слоя земли."),
                                         QStringLiteral("А - значение коэффициента А.")});
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* page = new QVBoxLayout(TabSheet2);
    page->addWidget(DBNavigator1);
    page->addWidget(DBGrid1, 1);
    page->addWidget(GroupBox2);
}

// In the column D only a diameter of the pick list may be entered: every key but those that
// move (Tab out of the table, the arrows and the paging keys between the cells) is discarded there.
bool TVert2Fm::eventFilter(QObject* watched, QEvent* event)
{
    // Both event types are needed. Qt sends ShortcutOverride before the key press, and accepting
    // it keeps the key from firing a shortcut; the KeyPress that follows is then swallowed as
    // well.
    if (watched == DBGrid1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        static const QList<int> moves{Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                      Qt::Key_Down, Qt::Key_Home,    Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
        // A digit typed in column D stops here, while the same digit in column L goes on to the
        // base class. With no current cell the index is invalid and its column is -1, so the
        // validity test lets the key through.
        if (!moves.contains(key->key())
            && dlg::columnOf(DBGrid1, QStringLiteral("D")) == DBGrid1->currentIndex().column()
            && DBGrid1->currentIndex().isValid()) {
            event->accept();
            return true;
        }
    }
    return TCalcForm::eventFilter(watched, event);
}

double TVert2Fm::InterpolateCoefA(double d, double l, double h1, double p1p2)
{
    // The lookup's message is dropped on this path, so a caller can tell a missing cell only by
    // the -1.
    return vert2::InterpolateCoefA(d, l, h1, p1p2).value.value_or(-1);
}

// An empty or unreadable selection gives 0, which the positive-number check on cmbDiam refuses.
double TVert2Fm::diameter() const { return num::parseOr(cmbDiam->currentText(), 0); }

bool TVert2Fm::FillDiameters(const QString& kept)
{
    diameters_->Refill(kept);
    // Success is judged by the text selected after the refill. The comparison is of strings, so
    // the same size written differently, such as 0.02 for 0,02, counts as not found.
    return cmbDiam->currentText() == kept;
}

void TVert2Fm::cmbDiamChange()
{
    // Without this test a size change during activation would run a step of its own in addition to
    // the one at the end.
    if (activating()) return;  // activation ends with one automatic step
    AutoStep();
}

void TVert2Fm::ActivateFields()
{
    diameters_->Refill();
    UpdateDerivedValues();
}

// This follows edits of the soil frames between calculations; Compute later overwrites the field
// with the ratio it actually used for the lookup.
void TVert2Fm::UpdateDerivedValues() { EditP1_P2->setText(soil->ratioText()); }

void TVert2Fm::SyncInstallationRo()
{
    // isVisibleTo asks whether the frame would be visible if the form were shown, so a form that
    // is still hidden does not count as one without the frame. isVisible would report false in
    // that case.
    soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this));
}

bool TVert2Fm::Compute()
{
    // The layers are passed as base resistivity and factor, and ComputeR forms the products
    // itself. For example, 100 with factor 1.5 over 50 with factor 1 gives 150 and 50, hence a
    // ratio of 3; if the table yields A = 0.2, then R = 0.2 * 50 = 10.
    const vert2::Outcome o = vert2::ComputeR(pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0),
                                             pFrame1->GetRo0(), num::parseOr(pFrame1->EditPKV->text(), 0), diameter(),
                                             num::parseOr(EditL->text(), 0), num::parseOr(EditH->text(), 0));
    // Written before the outcome is tested, so that after a failed lookup the field shows the
    // ratio for which no coefficient was found.
    EditP1_P2->setText(num::general(o.p1p2));
    if (!o.found()) {
        msg::error(o.problem);
        return false;
    }
    EditA->setText(num::general(o.a));
    EditVS1->setText(num::general(o.r));
    // The line is put together from the texts of EditA and EditVS1, so it must follow both
    // assignments; earlier it would repeat the previous result.
    ShowCalculationLine();
    return true;
}

// The calculation line is not among the fields declared with setResult or addResultField, so it is
// emptied here; otherwise it would outlive the result it explains.
void TVert2Fm::ClearResultExtra() { EditRaschet->clear(); }

void TVert2Fm::ShowCalculationLine()
{
    // The second factor is the lower layer's resistivity as its frame shows it. The line therefore
    // repeats displayed texts and does no arithmetic of its own.
    EditRaschet->setText(vert2::CalculationLine(EditA->text(), pFrame1->EditRo->text(), EditVS1->text()));
}

// --- reference dialogs -----------------------------------------------------------------------

void TVert2Fm::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

void TVert2Fm::ButtonFrame1btnMaterialClick()
{
    // Remembered before the dialog and the refill, because both can change the list and with it
    // the selection.
    const QString kept = cmbDiam->currentText();
    // The hook may be unset, in which case no dialog opens but the list is still reread.
    if (kithooks::materialsDialog) kithooks::materialsDialog(QStringLiteral("сталь круглая"), kept);
    diameters_->Refill();
    if (cmbDiam->currentText() != kept) cmbDiamChange();  // edited or gone: as a size chosen
    UpdateButtons();
}

// --- fitting ---------------------------------------------------------------------------------

bool TVert2Fm::PopupMenu1Popup()
{
    // The inputs are checked first, and the short-circuit skips the fitting preconditions when an
    // input has already been refused.
    return CheckInputs(true) && CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true);
}

void TVert2Fm::FitStart()
{
    // From here on fitting works on copies, so the widgets keep their values until FitWriteBack.
    fit_ = soil->values();
    fitL_ = num::parseOr(EditL->text(), 0);
    fitH_ = num::parseOr(EditH->text(), 0);
    // The diameter is read once and stays constant during the fit, since FitSet has no branch for
    // it.
    fitD_ = diameter();
    fitP1P2_ = vert2::Ratio(fit_.ro1, fit_.ro2);
    // No coefficient is known until a step has been computed, hence the same -1 that Outcome uses
    // for none.
    fitA_ = -1;
}

void TVert2Fm::FitSet(const QString& name, double value)
{
    // setValue returns true when the name belongs to a soil parameter. The ratio is then rebuilt
    // from base values and factors, because fit_.ro1 and fit_.ro2 still belong to the previous
    // step until FitCompute renews them. Length and thickness do not enter the ratio, so their
    // branches leave it alone. A name that matches nothing is ignored.
    if (TwoLayerSoil::setValue(fit_, name, value)) fitP1P2_ = vert2::Ratio(fit_.ro01 * fit_.k1, fit_.ro02 * fit_.k2);
    else if (name == LengthName) fitL_ = value;
    else if (name.startsWith(TwoLayerSoil::thicknessName())) fitH_ = value;
}

FitStep TVert2Fm::FitCompute()
{
    // Fitting can move the values outside the method's limits, so the ranges are tested again at
    // each step, before any table lookup.
    const bool valid = fitL_ >= vert2::LMin && fitL_ <= vert2::LMax && fitH_ >= vert2::HMin && fitH_ <= vert2::HMax;
    if (!valid) return FitStep::violated();  // the checks say it in their words
    // The accepted range is negated instead of testing for values outside it. Comparisons with NaN
    // are false, so an undefined ratio is refused too. This refusal carries its own message,
    // unlike the violated result above.
    if (!(fitP1P2_ >= vert2::RatioMin && fitP1P2_ <= vert2::RatioMax)) return FitStep::refused(goriz2::RatioRefusal());
    const vert2::Outcome o = vert2::ComputeR(fit_.ro01, fit_.k1, fit_.ro02, fit_.k2, fitD_, fitL_, fitH_);
    // The products, the ratio and the coefficient of this step are kept even when no cell was
    // found, so that the members describe the values last tried.
    fit_.ro1 = o.ro1;
    fit_.ro2 = o.ro2;
    fitP1P2_ = o.p1p2;
    fitA_ = o.a;
    // A step without a table cell is never a success; the loop reports once at its end.
    if (!o.found()) return FitStep::missing(o.problem);
    return FitStep::result(o.r);
}

void TVert2Fm::FitWriteBack(const FitOutcome& outcome)
{
    // The soil goes back first: ShowCalculationLine at the end reads the lower layer's resistivity
    // from its frame and would otherwise print the old one.
    soil->writeBack(fit_);
    EditL->setText(num::general(fitL_));
    EditH->setText(num::general(fitH_));
    EditP1_P2->setText(num::general(fitP1P2_));
    // The inputs are written in either case, but after a violated limit no result belongs to them.
    // The result fields are cleared instead of keeping figures from earlier inputs.
    if (outcome.violated) {
        ClearResult();
        return;
    }
    EditA->setText(num::general(fitA_));
    EditVS1->setText(num::general(outcome.r));
    ShowCalculationLine();
}

// --- report, scheme, potentials -------------------------------------------------------------

void TVert2Fm::WriteReport(ReportWriter& word, bool, const std::function<void()>& advance)
{
    // The report quotes the displayed texts and calculates nothing again, so its numbers cannot
    // differ from those on the form.
    const QString a = EditA->text(), r = EditVS1->text();
    soil->writeSoilParagraph(word, EditH->text());
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ")
                     + EditL->text() + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Конструкция электрода - сталь круглая диаметром D = ") + cmbDiam->currentText()
                     + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения вертикального заземлителя: То = 0,5 м.\r"), word);
    soil->writeRatioSentence(word, EditP1_P2->text());
    soil->writeCoefficientR(word, a, r);
    advance();
}

void TVert2Fm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    const QString text = QStringLiteral("R = A * r2, Ом,");
    FormulaMarks marks;
    // The marks count characters from 1. In this text the letter r is the 9th and is drawn in the
    // Symbol font, where it appears as a rho; the 2 after it is the 10th and becomes its
    // subscript. Changing the text means counting again.
    formula::mark(marks, 9, QStringLiteral("Symbol"));
    formula::mark(marks, 10, QStringLiteral("Sub"));
    const int h = draw::textHeight(bm, text);
    // The bitmap starts wider than needed, because the width of text in mixed fonts is known only
    // once it is drawn. x then stands at its end, and the last line trims the bitmap to it with a
    // margin of 10 pixels.
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    int x = 10;
    DrawCenteredFormulaText(bm, bm.height() / 2, text, marks, x);
    bm.setSize(x + 10, bm.height());
}

draw::Bitmap TVert2Fm::DrawScheme(int scale)
{
    const double l = num::parseOr(EditL->text(), 0), h = num::parseOr(EditH->text(), 0);
    const double to = vert2::To;
    const QString upper = TwoLayerSoil::schemeLabel(pFrame), lower = TwoLayerSoil::schemeLabel(pFrame1);
    // The final bitmap's size depends on text widths, so a small throwaway bitmap with the same
    // font is used for measuring first.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    // g is the x of the rod's axis. The wider of the two layer labels decides it, so that both
    // have room to its left.
    const int g = std::max(draw::textWidth(probe, draw::resistivityLabel(upper)),
                           draw::textWidth(probe, draw::resistivityLabel(lower)))
                  + 37;
    // The part of the rod below the layer boundary, with its label in millimetres.
    const double m = l - h + to;
    // With L = 5, H = 3 and the top at 0.5 the part in the lower layer is 5 - 3 + 0.5 = 2.5 m.
    const QString mText = draw::mmText(m);
    // True when the label, with a little slack, is shorter than the stretch it measures. Bitmap
    // width and dimension offset both depend on this test: 100 and 70 pixels, or 125 and 95, which
    // leaves 30 pixels to the right edge either way.
    const bool narrow = draw::textWidth(probe, mText) + 4 < draw::MetersToPixels(scale, l + to - h) - 1;

    // Depth and length are converted to pixels separately and then added, exactly as for y2 below.
    // Converting their sum could round differently and shift the rod's end by a pixel against its
    // dimension.
    draw::Bitmap bm(narrow ? g + 100 : g + 125,
                    draw::MetersToPixels(scale, to) + draw::MetersToPixels(scale, l) + 50);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawTwoLayerSoil(bm, pFrame->ComboGrunt->currentText(), upper, pFrame1->ComboGrunt->currentText(), lower, h, g,
                           30, g + 70, scale);
    draw::DrawVerticalElectrode(bm, g, 30, g + 45, scale, diameter(), to, l);
    // A rod that ends at or above the boundary has no part in the lower layer to measure.
    if (m > 0) {
        const int y1 = 30 + draw::MetersToPixels(scale, h);
        const int y2 = 30 + draw::MetersToPixels(scale, to) + draw::MetersToPixels(scale, l) - 1;
        if (narrow) draw::DrawVerticalDimension(bm, g, y1, g + 70, y2, mText, false, true);
        else draw::DrawVerticalDimension(bm, g, y1, g + 95, y2, mText, true, true);
    }
    return bm;
}

bool TVert2Fm::FillPotentials(TKartaFrm& karta)
{
    karta.EditTipZaz->setText(QStringLiteral("Вертикальный заземлитель в двухслойной земле"));
    karta.SetTwoLayerInputs(true, true, true);
    // The resistivities handed over are the design values also used for the ratio, not the base
    // values that GetRo0 returns.
    karta.EditRo_->setText(pFrame->EditRo->text());
    karta.EditRo2_->setText(pFrame1->EditRo->text());
    karta.EditH_->setText(EditH->text());
    karta.EditL_->setText(EditL->text());
    karta.EditD_->setText(cmbDiam->currentText());
    karta.EditTo_->setText(EditT->text());
    karta.EditRz_->setText(EditVS1->text());
    return true;
}

// qobject_cast gives null when the registry returns no form or one of another class, so callers
// have to allow for that.
TVert2Fm* Vert2Fm() { return qobject_cast<TVert2Fm*>(app::formByClass(QStringLiteral("TVert2Fm"))); }

namespace electrodes {

void registerVert2Fm()
{
    app::bindForm(QStringLiteral("TVert2Fm"), [] { return new TVert2Fm; });
    // DrawFormulaR is static, so the formula can be drawn by name without creating the form. The
    // integer argument has no effect on it.
    app::bindDrawer(QStringLiteral("TVert2Fm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TVert2Fm::DrawFormulaR(bm); });
}

}  // namespace electrodes
