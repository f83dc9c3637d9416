/*
 * Builds and runs the calculation of a horizontal electrode in two-layer soil, where R is a table
 * coefficient A times the lower layer's ρ. The form is described by a Texts value, so a derived
 * form can reuse the whole construction with other limits, another table and an optional
 * construction frame. A normal calculation goes from the fields through Compute, evaluate and
 * showOutcome. Fitting calls the same evaluate but works on copies: FitStart takes them from the
 * fields, FitSet and FitCompute change and test them, and FitWriteBack returns them to the fields
 * at the end. Report, scheme and potentials read the fields again, so they show what stands there
 * at that moment.
 */
#include "Goriz2Un.h"

#include "Canvas.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DrawSettings.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "HorizForm.h"
#include "InputChecks.h"
#include "InputRows.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "NumText.h"
#include "pFrame.h"
#include "RodForm.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "Vert2Calc.h"
#include "VertNForm.h"
#include "WordReport.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {

const QColor MoneyGreen(0xC0, 0xDC, 0xC0);
// Key as well as caption: the constructor offers the length for fitting under this text and FitSet
// recognises it by the same text, so both must use this constant.
const QString LengthName = QStringLiteral("Длина заземлителя, м");

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QString& hint = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    if (!hint.isEmpty()) l->setToolTip(hint);
    return l;
}

// Read-only fields take focus by click only, so Tab passes them by while their text can still be
// selected and copied. Editable ones are tinted green and get the number key filter and the check
// on leaving the field.
QLineEdit* edit(QWidget* parent, const QString& name, const QString& text, bool readOnly)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMinimumWidth(60);
    e->setMaximumWidth(90);
    e->setReadOnly(readOnly);
    if (readOnly) {
        e->setFocusPolicy(Qt::ClickFocus);
    } else {
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, MoneyGreen);
        e->setPalette(pal);
        InstallFloatKeyFilter(e);
        BindFloatExitCheck(e);
    }
    return e;
}

}  // namespace

// Delegates to the protected constructor with texts built on the spot. Code, help, limits and the
// section flag keep the defaults from Texts, so this form has no construction frame.
TGoriz2Fm::TGoriz2Fm(QWidget* parent)
    : TGoriz2Fm(
          [] {
              Texts t;
              t.caption = QStringLiteral("Горизонтальный заземлитель в двухслойной земле.");
              t.picture = QStringLiteral("goriz2.bmp");
              t.defaultName = QStringLiteral("Горизонтальный заземлитель в двухслойной земле 1.");
              t.reportHeading = t.caption;
              t.toLabel = QStringLiteral("To - глубина заложения, м:");
              t.formula = QStringLiteral("Расчетная формула:   R = А * p2, Ом");
              // These lines are only shown. The checks use the goriz2 constants with lMax and
              // ratioMax, so a changed limit has to be changed in both places.
              t.conditions = {QStringLiteral("L = 5 .. 100 м"), QStringLiteral("Н = 1 .. 5 м"),
                              QStringLiteral("р1 / р2 = 0,5 .. 10"), QStringLiteral("Tо = 0,5 .. 0,8 м")};
              t.tableTab = QStringLiteral("Таблица коэффициентов A");
              // A function instead of a pointer, so the table is looked up when ActivateFields
              // runs. It yields null while DataModule1 does not exist.
              t.table = [] { return DataModule1 ? DataModule1->TableGZ2land : nullptr; };
              const QStringList lengths{"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
              t.columns = {tableColumn(QStringLiteral("L"), QStringLiteral("L, м"), 44, lengths),
                           tableColumn(QStringLiteral("P1_P2"), QStringLiteral("р1/р2"), 44, {"0,5", "1", "2", "5", "10"}),
                           tableColumn(QStringLiteral("H1"), QStringLiteral("H, м"), 44, {"1", "3", "5"}),
                           tableColumn(QStringLiteral("T"), QStringLiteral("To, м"), 44, {"0,5", "0,8"}),
                           tableColumn(QStringLiteral("A"), QStringLiteral("A"), 44, {})};
              t.notes = {QStringLiteral("L, м - длина заземлителя."),
                         QStringLiteral("Н - толщина (мощность) верхнего слоя земли."),
                         QStringLiteral("р1/р2 - отношение р верхнего слоя земли к р нижнего слоя земли."),
                         QStringLiteral("To, м - глубина заложения."), QStringLiteral("А - значение коэффициента А.")};
              return t;
          }(),
          parent)
{
    // Runs after the whole shared construction. A derived form that calls the protected
    // constructor does not pass here and has to set its own name and siblings.
    setObjectName(QStringLiteral("Goriz2Fm"));
    AddHorizontalSiblings(*this, QStringLiteral("TGoriz2Fm"), true);
}

// Shared construction for this form and those derived from it. The order matters: widgets first,
// then the layout, then the declarations that refer to those widgets. A virtual method called from
// here would run in this class's version, not in the derived one.
TGoriz2Fm::TGoriz2Fm(const Texts& texts, QWidget* parent) : TCalcForm(parent), texts_(texts)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(texts.caption);
    ButtonFrame1->cmbScale->setCurrentIndex(6);
    ButtonFrame1->btnLinkParam->setEnabled(false);
    // Without a construction frame these three buttons are switched off.
    if (!texts.section)
        for (QToolButton* b : {ButtonFrame1->btnMaterial, ButtonFrame1->btnKorGrunt, ButtonFrame1->btnSpecifikation})
            b->setEnabled(false);

    TablePagesTexts pageTexts;
    pageTexts.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    pageTexts.conditions = texts.conditions;
    pageTexts.noteTitle = QStringLiteral("Примечание");
    pageTexts.noteName = QStringLiteral("GroupBox2");
    pageTexts.notes = texts.notes;
    pageTexts.tableTab = texts.tableTab;
    // Has to precede the lines below, which already use PageControl1 and DBNavigator1; neither
    // pointer has an initial value in the class.
    setUpTablePages(this, pageTexts);
    // Both tab captions and the conditions show whole.
    PageControl1->setMinimumWidth(std::max(PageControl1->sizeHint().width(), PageControl1->tabBar()->sizeHint().width() + 12));
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
        DBNavigator1->setButtonVisible(b, false);
    DBNavigator1->setConfirmDelete(false);

    soil = new TwoLayerSoil(this);
    // Shortcuts into soil: pFrame is the upper layer (ρ1), pFrame1 the lower (ρ2). Swapping them
    // would invert the ratio and take R from the wrong layer.
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    // The callback writes EditP1_P2, which is created further down, so the soil values must not
    // change before that point.
    soil->onValueChanged = [this](TFrameP*, bool) { UpdateRatio(); };
    // Stays null without a section, which is why each later use tests it first.
    if (texts.section) frmSech1 = new TfrmSech(this);
    frmEU1 = new TfrmEU(this);

    auto* inputsBox = new QWidget(this);
    InputRows rows{new QGridLayout(inputsBox)};
    const double lMax = texts.lMax;
    // The length and ratio limits are turned into text once, so the hints and the length message
    // follow Texts. The bounds of H and To are written out as literals in their labels.
    const QString lText = num::general(lMax), ratioText = num::general(texts.ratioMax);
    Label1 = label(inputsBox, QStringLiteral("Label1"), QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"));
    EditH = edit(inputsBox, QStringLiteral("EditH"), QStringLiteral("3"), false);
    Label11 = label(inputsBox, QStringLiteral("Label11"), QStringLiteral("( 1 .. 5 )"),
                    QStringLiteral("Диапазон допустимых значений толщины (мощности) верхнего слоя земли"));
    // Three spin buttons act on one field with steps 1, 0,1 and 0,01, all held to the same range.
    btnH1 = MakeRangeSpin(inputsBox, QStringLiteral("btnH1"), EditH, 1, goriz2::HMin, goriz2::HMax, true);
    btnH01 = MakeRangeSpin(inputsBox, QStringLiteral("btnH01"), EditH, 0.1, goriz2::HMin, goriz2::HMax, true);
    btnH001 = MakeRangeSpin(inputsBox, QStringLiteral("btnH001"), EditH, 0.01, goriz2::HMin, goriz2::HMax, true);
    rows.add(Label1, EditH, Label11, {btnH1, btnH01, btnH001});
    lblDV = label(inputsBox, QStringLiteral("lblDV"), QStringLiteral("L - длина заземлителя, м:"));
    EditL = edit(inputsBox, QStringLiteral("EditL"), QStringLiteral("5"), false);
    Label2 = label(inputsBox, QStringLiteral("Label2"), QStringLiteral("( 5 .. ") + lText + QStringLiteral(" )"),
                   QStringLiteral("Диапазон допустимых значений длины заземлителя"));
    btnL1 = MakeRangeSpin(inputsBox, QStringLiteral("btnL1"), EditL, 1, goriz2::LMin, lMax, true);
    btnL01 = MakeRangeSpin(inputsBox, QStringLiteral("btnL01"), EditL, 0.1, goriz2::LMin, lMax, true);
    btnL001 = MakeRangeSpin(inputsBox, QStringLiteral("btnL001"), EditL, 0.01, goriz2::LMin, lMax, true);
    rows.add(lblDV, EditL, Label2, {btnL1, btnL01, btnL001});
    Label3 = label(inputsBox, QStringLiteral("Label3"), texts.toLabel);
    EditTo = edit(inputsBox, QStringLiteral("EditTo"), QStringLiteral("0,5"), false);
    Label4 = label(inputsBox, QStringLiteral("Label4"), QStringLiteral("( 0,5 .. 0,8 )"),
                   QStringLiteral("Диапазон допустимых значений глубины заложения"));
    // No step of 1 here: it would leap over the whole 0,5 .. 0,8 range.
    btnT01 = MakeRangeSpin(inputsBox, QStringLiteral("btnT01"), EditTo, 0.1, goriz2::ToMin, goriz2::ToMax, true);
    btnT001 = MakeRangeSpin(inputsBox, QStringLiteral("btnT001"), EditTo, 0.01, goriz2::ToMin, goriz2::ToMax, true);
    rows.add(Label3, EditTo, Label4, {btnT01, btnT001});
    Label9 = label(inputsBox, QStringLiteral("Label9"), QStringLiteral("р1 / р2 - отношение удельных сопротивлений р1 к р2:"));
    // Read-only because the ratio is derived: UpdateRatio, Compute and FitWriteBack fill it.
    EditP1_P2 = edit(inputsBox, QStringLiteral("EditP1_P2"), QStringLiteral("1"), true);
    Label8 = label(inputsBox, QStringLiteral("Label8"), QStringLiteral("( 0,5 .. ") + ratioText + QStringLiteral(" )"),
                   QStringLiteral("Диапазон допустимых значений отношения удельных сопротивлений верхнего и нижнего "
                                  "слоев земли"));
    rows.add(Label9, EditP1_P2, Label8, {});
    Label13 = label(inputsBox, QStringLiteral("Label13"), QStringLiteral("А - табличный коэффициент:"));
    EditA = edit(inputsBox, QStringLiteral("EditA"), QString(), true);
    rows.add(Label13, EditA, nullptr, {});

    const ResistanceResult resistance = MakeResistanceResult(this);
    Label10 = resistance.label;
    EditVS1 = resistance.result;
    btnScore = MakeScoreButton(this);
    btnPotencial = MakePotentialButton(this);
    const CalculationPanelParts calculation =
        MakeCalculationPanel(this, QStringLiteral("Label5"), texts.formula, QStringLiteral("Label6"));
    PanelRaschet = calculation.frame;
    Label5 = calculation.formula;
    Label6 = calculation.order;
    EditRaschet = calculation.line;

    // The pages | the layers (and the construction) over the inputs and the result.
    auto* layers = new QVBoxLayout;
    layers->addWidget(soil->PageControl2);
    if (frmSech1) layers->addWidget(frmSech1);
    auto* resultRow = new QHBoxLayout;
    // The casts give the braced list a single element type; the compiler could not deduce one from
    // label, edit and button pointers together.
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(EditVS1), static_cast<QWidget*>(btnScore),
                       static_cast<QWidget*>(btnPotencial)})
        resultRow->addWidget(w);
    resultRow->addStretch();
    auto* centre = new QVBoxLayout;
    centre->addWidget(inputsBox);
    centre->addLayout(resultRow);
    centre->addStretch();
    // The layers above the inputs: side by side they would not fit a 1366 pixels wide screen.
    auto* right = new QVBoxLayout;
    right->addLayout(layers);
    right->addLayout(centre, 1);
    layOutForm(this, ButtonFrame1, PageControl1, right, PanelRaschet, frmEU1);
    buildTablePage();

    // The skeleton's declarations, in the order of the checks and the stored fields.
    soil->declare();
    if (frmSech1) {
        addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), pFrame);
        addRequiredField(frmSech1->cmbSech);
        addRequiredField(frmSech1->cmbDiam);
        // The length is read from EditL at each call, so the specification follows later edits;
        // text that is not a number counts as 0.
        setSpecification(nullptr, {}, 0, frmSech1, [this] { return num::parseOr(EditL->text(), 0); }, 1);
    }
    setInstallationFrame(frmEU1);
    setPicture(Image1, texts.picture);
    setResult(EditVS1, btnScore);
    setPotentialButton(btnPotencial);
    setSavedCalculation(texts.code, texts.defaultName);
    for (QWidget* f : {static_cast<QWidget*>(EditH), static_cast<QWidget*>(EditL), static_cast<QWidget*>(EditTo)})
        addRequiredField(f);
    bindInput(EditL);
    bindInput(EditH);
    bindInput(EditTo);

    // Number checks are declared before range checks, so an entry that is no positive number is
    // met by its own message before any limit is compared.
    soil->addChecks();
    if (frmSech1) addSectionChecks(frmSech1);
    addCheck(EditL, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    addCheck(EditTo, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    soil->addRangeChecks();
    // lMax and lText are captured by value, because the check runs long after the constructor's
    // locals are gone. Both ends are allowed: 5 passes, 4,99 is refused.
    addCondition([this, lMax, lText](const FormValues& v) {
        const double l = v(EditL);
        return refuseUnless(l >= goriz2::LMin && l <= lMax, [&] {
            return QStringLiteral("Ошибка. Длина заземлителя должна быть в пределах 5 .. ") + lText + QStringLiteral(" м.");
        });
    });
    soil->addThicknessRangeCheck(EditH, goriz2::HMin, goriz2::HMax);
    // Works from both ρ fields and not from the text in EditP1_P2. For ρ1 = 200 and ρ2 = 100 the
    // ratio 2 passes; for 100 and 400 the ratio 0,25 is refused. With show off it only answers and
    // stays silent.
    addDerivedCheck([this](bool show) {
        const double ratio =
            goriz2::Ratio(num::parseOr(pFrame->EditRo->text(), 0), num::parseOr(pFrame1->EditRo->text(), 0));
        if (ratio >= goriz2::RatioMin && ratio <= texts_.ratioMax) return true;
        if (show) msg::error(goriz2::RatioRefusal(texts_.ratioMax));
        return false;
    });
    addCondition([this](const FormValues& v) {
        return refuseUnless(goriz2::DepthInRange(v(EditTo)), QStringLiteral("Ошибка. Глубина заложения должна быть в пределах 0,5 .. 0,8."));
    });

    soil->addStored();
    // A flat list of pairs, caption first and stored field name second. Adding a single string
    // would shift every pair after it, and the names must match those given to the addStored
    // calls.
    QStringList history = TwoLayerSoil::historyPairs();
    if (frmSech1) {
        addStoredSection(frmSech1, QStringLiteral("Размер заземлителя, м:"), QStringLiteral("N"), QStringLiteral("Construct1"),
                         QStringLiteral("Razmer1"));
        history << QStringLiteral("Конструкция заземлителя:") << QStringLiteral("Construct1")
                << QStringLiteral("Размер заземлителя, м:") << QStringLiteral("Razmer1");
    }
    addStoredEdit(EditL, QStringLiteral("L"), QStringLiteral("Длина заземлителя, м:"));
    // The stored names do not follow the form's letters: the depth To goes into D2, and the A of
    // the next line holds the thickness H, not the coefficient. Renaming them would cut the link
    // to calculations already saved.
    addStoredEdit(EditTo, QStringLiteral("D2"), QStringLiteral("Глубина заложения, м:"));
    addStoredEdit(EditH, QStringLiteral("A"), QStringLiteral("Толщина верхнего слоя земли, м:"));
    history << QStringLiteral("Толщина верхнего слоя земли, м:") << QStringLiteral("A") << QStringLiteral("Длина заземлителя, м:")
            << QStringLiteral("L") << QStringLiteral("Глубина заложения, м:") << QStringLiteral("D2");
    setHistoryList(history);

    soil->addFitParams();
    // The offered range 5 .. lMax is the one FitCompute accepts, so a trial length within it is
    // not turned down for its length.
    addFitParam(FitOffer{LengthName, QStringLiteral("5"), lText, QStringLiteral("1"), QStringLiteral("double"),
                         QStringLiteral("5"), lText, QStringLiteral("начальное значение меньше конечного"), 2,
                         QStringLiteral("L, м"), QStringLiteral("L, м - длина заземлителя, м")},
                EditL);
    addFitRangeField(EditL, 2, LengthName);
    soil->addThicknessParam(EditH, QStringLiteral("1"), QStringLiteral("5"));
    resize(880, 560);
}

// The drop-down is as long as its list, so all picks show without scrolling. Column A gets an
// empty list, since its values are not from a fixed set.
dlg::Column TGoriz2Fm::tableColumn(const QString& field, const QString& title, int width, const QStringList& picks)
{
    dlg::Column c(field, title, width);
    c.pickList = picks;
    c.dropDownRows = int(picks.size());
    return c;
}

void TGoriz2Fm::buildTablePage()
{
    // Only the columns are set here; the table itself is attached later, in ActivateFields.
    dlg::setColumns(DBGrid1, dlg::lastTakesRoom(texts_.columns));
}

double TGoriz2Fm::InterpolateCoefA(double l, double h1, double p1p2, double t)
{
    // Callers must test for -1 before multiplying. The explanation that comes with a failed lookup
    // is dropped here, while Compute shows it.
    return goriz2::InterpolateCoefA(l, h1, p1p2, t).value.value_or(-1);
}

// Without a construction frame the diameter is 0. That leaves R unchanged, because this class's
// evaluate does not read d.
double TGoriz2Fm::diameter() const { return frmSech1 ? num::parseOr(frmSech1->designDiameterText(), 0) : 0; }

// Here the fallback is 0,02 and not the 0 of diameter(), because FillPotentials passes this text
// on as the electrode's diameter.
QString TGoriz2Fm::diameterText() const { return frmSech1 ? frmSech1->designDiameterText() : QStringLiteral("0,02"); }

void TGoriz2Fm::ActivateFields()
{
    UpdateRatio();
    // Two things may be absent: the function in Texts and the table it returns. In either case the
    // page stays without data and the rest of the form still works.
    if (DbTable* t = texts_.table ? texts_.table() : nullptr) {
        if (!t->isActive()) t->open();
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
    }
}

void TGoriz2Fm::UpdateRatio() { EditP1_P2->setText(soil->ratioText()); }

void TGoriz2Fm::SyncInstallationRo()
{
    // isVisibleTo asks whether the frame would show once the form does, so the answer is also
    // right while the form itself is still hidden.
    soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this));
}

// The one place where inputs become a result, for both the button and the fitting. D is left out
// here; an override can use it, since Inputs carries it.
goriz2::Outcome TGoriz2Fm::evaluate(const Inputs& in) const
{
    return goriz2::ComputeR(in.ro01, in.k1, in.ro02, in.k2, in.l, in.h, in.to);
}

void TGoriz2Fm::showOutcome(const goriz2::Outcome& o)
{
    EditA->setText(num::general(o.coef));
    EditVS1->setText(num::general(o.r));
    // Must come last: the line is composed from the texts of EditA and EditVS1 set just above.
    ShowCalculationLine();
}

// Gathers the fields, evaluates and shows. With ρ0 = 100 and factor 1,5 above, 50 and 1 below, ρ1
// is 150, ρ2 is 50 and the ratio 3; a coefficient of 0,2 would then give R = 10 Ом.
bool TGoriz2Fm::Compute()
{
    Inputs in;
    in.ro01 = pFrame->GetRo0();
    in.k1 = num::parseOr(pFrame->EditPKV->text(), 0);
    in.ro02 = pFrame1->GetRo0();
    in.k2 = num::parseOr(pFrame1->EditPKV->text(), 0);
    in.l = num::parseOr(EditL->text(), 0);
    in.h = num::parseOr(EditH->text(), 0);
    in.to = num::parseOr(EditTo->text(), 0);
    in.d = diameter();
    const goriz2::Outcome o = evaluate(in);
    // Written before the test below, so the user sees the ratio for which no coefficient was
    // found.
    EditP1_P2->setText(num::general(o.p1p2));
    // A table without the cell stops the calculation with its message.
    if (!o.found()) {
        msg::error(o.problem);
        return false;
    }
    showOutcome(o);
    return true;
}

void TGoriz2Fm::ClearResultExtra()
{
    // These two fields belong to this form; the result field itself was handed to the base through
    // setResult.
    EditA->clear();
    EditRaschet->clear();
}

void TGoriz2Fm::ShowCalculationLine()
{
    // Takes ρ from pFrame1, because the formula multiplies A by the lower layer's value.
    EditRaschet->setText(vert2::CalculationLine(EditA->text(), pFrame1->EditRo->text(), EditVS1->text()));
}

// --- reference dialogs -----------------------------------------------------------------------

void TGoriz2Fm::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

// --- fitting ---------------------------------------------------------------------------------

void TGoriz2Fm::FitStart()
{
    fitSoil_ = soil->values();
    // Filled by position, in the order of the members of Inputs. All are doubles, so a reordered
    // struct would still compile and mix up the values.
    fit_ = {fitSoil_.ro01, fitSoil_.k1, fitSoil_.ro02, fitSoil_.k2, num::parseOr(EditL->text(), 0),
            num::parseOr(EditH->text(), 0), num::parseOr(EditTo->text(), 0), diameter()};
    fitOutcome_ = {};
    // The ratio must be ready now: FitCompute tests it before evaluating, and FitSet renews it
    // only when a soil value changes.
    fitOutcome_.p1p2 = goriz2::Ratio(fitSoil_.ro1, fitSoil_.ro2);
}

void TGoriz2Fm::FitSet(const QString& name, double value)
{
    // True means the name belonged to the soil. All four soil numbers are then copied, whichever
    // of them changed, and the ratio is formed anew from the rounded products: 100 * 1,5 over 50 *
    // 1 gives 3.
    if (TwoLayerSoil::setValue(fitSoil_, name, value)) {
        fit_.ro01 = fitSoil_.ro01;
        fit_.k1 = fitSoil_.k1;
        fit_.ro02 = fitSoil_.ro02;
        fit_.k2 = fitSoil_.k2;
        fitOutcome_.p1p2 = goriz2::Ratio(num::roundVisible(fit_.ro01 * fit_.k1, 5), num::roundVisible(fit_.ro02 * fit_.k2, 5));
    } else if (name == LengthName) {
        fit_.l = value;
    } else if (name.startsWith(TwoLayerSoil::thicknessName())) {
        fit_.h = value;
    }
}

FitStep TGoriz2Fm::FitCompute()
{
    const double ratio = fitOutcome_.p1p2;
    // The same inclusive limits as the form's checks, applied to the copies, since the trial
    // values are not in the fields yet.
    const bool valid = fit_.l >= goriz2::LMin && fit_.l <= texts_.lMax && fit_.h >= goriz2::HMin && fit_.h <= goriz2::HMax
                       && goriz2::DepthInRange(fit_.to);
    // A step that returns early must not keep the coefficient of the step before; -1 is also what
    // InterpolateCoefA gives when there is no cell.
    fitOutcome_.coef = -1;
    if (!valid) return FitStep::violated();  // the checks say it in their words
    // Written as a negated "inside" test, so a ratio that is not a number is refused too;
    // comparing for "outside" would let it through.
    if (!(ratio >= goriz2::RatioMin && ratio <= texts_.ratioMax)) return FitStep::refused(goriz2::RatioRefusal(texts_.ratioMax));
    // Replaces the whole outcome, ratio included. If the next step changes only L or H, it tests
    // the ratio that evaluate returned here.
    fitOutcome_ = evaluate(fit_);
    fitSoil_.ro1 = fitOutcome_.ro1;
    fitSoil_.ro2 = fitOutcome_.ro2;
    // A step without a table cell is never a success; the loop reports once at its end.
    if (!fitOutcome_.found()) return FitStep::missing(fitOutcome_.problem);
    return FitStep::result(fitOutcome_.r);
}

// Puts the last trial values into the fields even when the fit failed, then shows or clears the
// result to match them. To is not written, as fitting does not vary it.
void TGoriz2Fm::FitWriteBack(const FitOutcome& outcome)
{
    // Computed again because FitCompute refreshes ro1 and ro2 only when it gets as far as
    // evaluate; a step stopped earlier would leave older values.
    fitSoil_.ro1 = num::roundVisible(fit_.ro01 * fit_.k1, 5);
    fitSoil_.ro2 = num::roundVisible(fit_.ro02 * fit_.k2, 5);
    soil->writeBack(fitSoil_);
    EditL->setText(num::general(fit_.l));
    EditH->setText(num::general(fit_.h));
    EditP1_P2->setText(num::general(fitOutcome_.p1p2));
    if (outcome.violated || !fitOutcome_.found()) {
        ClearResult();
        return;
    }
    // Comes after the soil is written back, because the calculation line reads ρ2 from the field
    // of pFrame1.
    showOutcome(fitOutcome_);
}

// --- report, scheme, potentials -------------------------------------------------------------

void TGoriz2Fm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    soil->writeSoilParagraph(word, EditH->text());
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой горизонтальный заземлитель длиной L = ")
                     + EditL->text() + QStringLiteral(" м.\r"),
                 word);
    // With a construction frame the size paragraph comes first and the depth is called Т; without
    // one there is no such paragraph and the depth is called То.
    if (frmSech1) {
        WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
        WordTypeText(QStringLiteral("Глубина заложения горизонтального заземлителя: Т = ") + EditTo->text()
                         + QStringLiteral(" м.\r"),
                     word);
    } else {
        WordTypeText(QStringLiteral("Глубина заложения горизонтального заземлителя: То = ") + EditTo->text()
                         + QStringLiteral(" м.\r"),
                     word);
    }
    soil->writeRatioSentence(word, EditP1_P2->text());
    writeResult(word, pictures);
    advance();
}

// This version writes the same lines with or without pictures; the flag is there for overrides.
void TGoriz2Fm::writeResult(ReportWriter& word, bool) { soil->writeCoefficientR(word, EditA->text(), EditVS1->text()); }

draw::Bitmap TGoriz2Fm::DrawScheme(int scale)
{
    // Empty or unreadable fields count as 0, so a scheme can be drawn before the inputs are
    // complete.
    const double l = num::parseOr(EditL->text(), 0), h = num::parseOr(EditH->text(), 0),
                 to = num::parseOr(EditTo->text(), 0);
    const QString upper = TwoLayerSoil::schemeLabel(pFrame), lower = TwoLayerSoil::schemeLabel(pFrame1);
    // The bitmap's size depends on the label widths, and measuring them needs a bitmap with the
    // scheme font, so a small throwaway one serves for that.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    // Room on the left for the wider label and, with a construction, the diameter's dimension.
    const int m = std::max(draw::textWidth(probe, draw::resistivityLabel(upper)),
                           draw::textWidth(probe, draw::resistivityLabel(lower)))
                  + (frmSech1 ? 62 : 37);
    // The drawn length is capped by the drawing settings, so a long electrode does not stretch the
    // picture without limit.
    const int pl = std::min(draw::MetersToPixels(scale, l), draw::drawSettings().gorZazDlinaMax);
    const int ph = draw::MetersToPixels(scale, h), pto = draw::MetersToPixels(scale, to);
    // The deeper of layer boundary and electrode sets the height, and 30 is the surface line used
    // in the calls below. With labels 40 pixels wide, no frame and pl = 200, m is 77, the width
    // 357, and the soil ends at 327, which leaves a margin of 30.
    draw::Bitmap bm(m + pl + 80, ph > pto ? 30 + ph + 60 : 30 + pto + 80);
    // The font belongs to a bitmap, so the new one needs it set again.
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawTwoLayerSoil(bm, pFrame->ComboGrunt->currentText(), upper, pFrame1->ComboGrunt->currentText(), lower, h, m,
                           30, m + pl + 50, scale);
    draw::DrawHorizontalElectrode(bm, m, 30, 25, 15, 30, scale, to, l, diameter(), true);
    return bm;
}

bool TGoriz2Fm::FillPotentials(TKartaFrm& karta)
{
    karta.EditTipZaz->setText(QStringLiteral("Горизонтальный заземлитель в двухслойной земле"));
    karta.SetTwoLayerInputs(true, true, true);
    karta.EditRo_->setText(pFrame->EditRo->text());
    karta.EditRo2_->setText(pFrame1->EditRo->text());
    karta.EditH_->setText(EditH->text());
    karta.EditL_->setText(EditL->text());
    karta.EditD_->setText(diameterText());
    karta.EditTo_->setText(EditTo->text());
    // Passes on the result as displayed, so R has to be calculated before the potentials are
    // opened.
    karta.EditRz_->setText(EditVS1->text());
    return true;
}

// Null if the registry has no form under this name or one of another class. The name must match
// the one bound in registerGoriz2Fm.
TGoriz2Fm* Goriz2Fm() { return qobject_cast<TGoriz2Fm*>(app::formByClass(QStringLiteral("TGoriz2Fm"))); }

namespace electrodes {

void registerGoriz2Fm() { app::bindForm(QStringLiteral("TGoriz2Fm"), [] { return new TGoriz2Fm; }); }

}  // namespace electrodes
