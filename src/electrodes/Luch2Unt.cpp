/*
 * Builds the dialog that computes the resistance of a star of rays in two-layer soil, and lets the
 * same calculation run step by step for a fit. The constructor lays out the widgets and then
 * declares checks, stored fields and fit parameters to the base form, which calls back through the
 * overridden methods. Input texts are gathered into a Values record, evaluate() looks up A and k
 * and derives R, and the results go to read-only fields. The calculation line and the report are
 * built from those fields' texts, so they need a finished calculation. A fit works on its own copy
 * of the numbers and touches the widgets only when it writes back.
 */
#include "Luch2Unt.h"

#include "Canvas.h"
#include "CountEdit.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DrawSettings.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "GorizCalc.h"
#include "KitData.h"
#include "LuchCalc.h"
#include "Messages.h"
#include "NumText.h"
#include "RayForm.h"
#include "RodForm.h"
#include "SchemeBase.h"
#include "SizeList.h"
#include "KitHooks.h"
#include "SoilSections.h"
#include "SpecUnit.h"
#include "SpinStep.h"
#include "TwoLayerStar.h"
#include "VertNForm.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {

// These two names are both offered to the fit and compared in FitSet(), so each has to stay one
// shared constant; a differing text there would make the fit's value go nowhere.
const QString Luch2LengthName = QStringLiteral("Длина отдельного луча, м");
const QString Luch2CountName = QStringLiteral("Количество лучей, шт.");

// An editable field gets a green base, a key filter and an exit check. A read-only one takes focus
// by click only, so Tab passes over it while its text can still be selected and copied.
QLineEdit* luch2Edit(QWidget* parent, const QString& name, const QString& text, bool readOnly)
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
        pal.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));
        e->setPalette(pal);
        InstallFloatKeyFilter(e);
        BindFloatExitCheck(e);
    }
    return e;
}

// The drop-down is as tall as its pick list, so all choices show without scrolling; an empty list
// gives zero rows.
dlg::Column luch2Column(const char* field, const char* title, const QStringList& picks)
{
    dlg::Column c(QString::fromUtf8(field), QString::fromUtf8(title), 44);
    c.pickList = picks;
    c.dropDownRows = int(picks.size());
    return c;
}

void luch2Navigator(DbNavigator* n)
{
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
        n->setButtonVisible(b, false);
    n->setConfirmDelete(false);
}

}  // namespace

TLuch2Frm::TLuch2Frm(QWidget* parent) : TCalcForm(parent)
{
    setObjectName(QStringLiteral("Luch2Frm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Лучевой заземлитель в двухслойной земле."));
    ButtonFrame1->cmbScale->setCurrentIndex(6);
    ButtonFrame1->btnLinkParam->setEnabled(false);
    ButtonFrame1->btnKorGrunt->setEnabled(false);

    // The pages: conditions, the table A and the table Ки.
    TablePagesTexts pages;
    pages.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    pages.conditions = {QStringLiteral("р1 / р2 = 0,5 .. 10"), QStringLiteral("Н = 1 .. 5 м"), QStringLiteral("Tо = 0,5 .. 0,8 м"),
                        QStringLiteral("L = 5 .. 30 м"), QStringLiteral("D = 0,01 .. 0,04 м"), QStringLiteral("N = 2 .. 6 шт.")};
    pages.noteTitle = QStringLiteral("Примечание");
    pages.noteName = QStringLiteral("GroupBox2");
    pages.tableTab = QStringLiteral("   A");
    pages.notes = {QStringLiteral("L, м - длина луча."), QStringLiteral("р1/р2 - отношение р верхнего слоя земли к р нижнего слоя земли."),
                   QStringLiteral("Н - толщина (мощность) верхнего слоя земли."), QStringLiteral("To, м - глубина заложения."),
                   QStringLiteral("А - значение коэффициента А.")};
    setUpTablePages(this, pages);
    TablePagesTexts kiTexts = pages;
    kiTexts.noteName = QStringLiteral("GroupBox3");
    kiTexts.tableTab = QStringLiteral("  Ки");
    kiTexts.notes = {QStringLiteral("N, шт. - количество лучей."), QStringLiteral("D, м - диаметр луча."),
                     QStringLiteral("L, м - длина луча."), QStringLiteral("Ки - коэффициент использования.")};
    // The helper builds a whole second set of pages, of which only the table page is wanted; its
    // grid and navigator are kept through the pointers taken here.
    const TablePages ki = buildTablePages(this, kiTexts);
    DBGrid2 = ki.grid;
    DBNavigator2 = ki.navigator;
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
    // addTab() takes the page over as a child of PageControl1, which removes it from ki.pages.
    // Only after that may ki.pages be deleted: the other way round, DBGrid2 and DBNavigator2 would
    // be destroyed with it.
    PageControl1->addTab(ki.pages->widget(1), kiTexts.tableTab);
    delete ki.pages;
    luch2Navigator(DBNavigator1);
    luch2Navigator(DBNavigator2);
    // The width is measured after the third tab is in place, so that the tab bar with all its
    // titles counts towards the minimum.
    PageControl1->setMinimumWidth(std::max(PageControl1->sizeHint().width(), PageControl1->tabBar()->sizeHint().width() + 12));

    soil = new TwoLayerSoil(this);
    // Both pointers are aliases into soil: pFrame is the upper layer, whose resistivity is ρ1, and
    // pFrame1 the lower one with ρ2. Swapping them would invert the ratio.
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    // Which frame changed does not matter, because the ratio is derived anew from both layers.
    soil->onValueChanged = [this](TFrameP*, bool) { UpdateResistivityRatio(); };
    frmEU1 = new TfrmEU(this);

    auto* inputsBox = new QWidget(this);
    auto* grid = new QGridLayout(inputsBox);
    int row = 0;
    // Column 0 holds the caption, column 1 the field, columns 2 onwards the step buttons and
    // column 5 the range text. There is thus room for three buttons; a fourth would land in the
    // cell of the range.
    const auto addRow = [&](const char* name, const QString& caption, QWidget* field, const QString& range,
                            std::initializer_list<TSpinButton*> spins) {
        grid->addWidget(MakeLabel(inputsBox, QString::fromUtf8(name), caption), row, 0);
        grid->addWidget(field, row, 1);
        int col = 2;
        for (TSpinButton* s : spins) grid->addWidget(s, row, col++);
        if (!range.isEmpty()) grid->addWidget(MakeLabel(inputsBox, QString::fromUtf8(name) + QStringLiteral("Range"), range), row, 5);
        ++row;
    };
    EditH = luch2Edit(inputsBox, QStringLiteral("EditH"), QStringLiteral("3"), false);
    btnH1 = MakeRangeSpin(inputsBox, QStringLiteral("btnH1"), EditH, 1, goriz2::HMin, goriz2::HMax, true);
    btnH01 = MakeRangeSpin(inputsBox, QStringLiteral("btnH01"), EditH, 0.1, goriz2::HMin, goriz2::HMax, true);
    btnH001 = MakeRangeSpin(inputsBox, QStringLiteral("btnH001"), EditH, 0.01, goriz2::HMin, goriz2::HMax, true);
    addRow("Label1", QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"), EditH, QStringLiteral("(1 .. 5)"),
           {btnH1, btnH01, btnH001});
    EditTo = luch2Edit(inputsBox, QStringLiteral("EditTo"), QStringLiteral("0,5"), false);
    btnT01 = MakeRangeSpin(inputsBox, QStringLiteral("btnT01"), EditTo, 0.1, goriz2::ToMin, goriz2::ToMax, true);
    btnT001 = MakeRangeSpin(inputsBox, QStringLiteral("btnT001"), EditTo, 0.01, goriz2::ToMin, goriz2::ToMax, true);
    addRow("Label3", QStringLiteral("To - глубина заложения заземлителя, м:"), EditTo, QStringLiteral("(0,5 .. 0,8)"),
           {btnT01, btnT001});
    EditL = luch2Edit(inputsBox, QStringLiteral("EditL"), QStringLiteral("5"), false);
    // The bounds 5 and 30 of the length are written out here, in the caption, in the range
    // condition, in the fit offer and in FitCompute(). They have to be changed together, or the
    // buttons, the checks and the fit will disagree.
    btnL1 = MakeRangeSpin(inputsBox, QStringLiteral("btnL1"), EditL, 1, 5, 30, true);
    btnL01 = MakeRangeSpin(inputsBox, QStringLiteral("btnL01"), EditL, 0.1, 5, 30, true);
    btnL001 = MakeRangeSpin(inputsBox, QStringLiteral("btnL001"), EditL, 0.01, 5, 30, true);
    addRow("lblDV", QStringLiteral("L - длина отдельного луча, м:"), EditL, QStringLiteral("(5 .. 30)"), {btnL1, btnL01, btnL001});
    cmbDiam = new QComboBox(inputsBox);
    cmbDiam->setObjectName(QStringLiteral("cmbDiam"));
    cmbDiam->setMaxVisibleItems(25);
    addRow("Label7", QStringLiteral("D - диаметр луча, м:"), cmbDiam, QStringLiteral("(0,01 .. 0,04)"), {});
    SpinN = new TCountEdit(inputsBox, QStringLiteral("SpinN"), 2, 6, 3, QStringLiteral("лучей"));
    addRow("lblN", QStringLiteral("N - количество лучей, шт.:"), SpinN, QStringLiteral("(2 .. 6)"), {});
    EditP1_P2 = luch2Edit(inputsBox, QStringLiteral("EditP1_P2"), QStringLiteral("1"), true);
    addRow("Label9", QStringLiteral("р1 / р2 - отношение удельных сопротивлений р1 к р2:"), EditP1_P2, QStringLiteral("(0,5 .. 10)"),
           {});
    // A and k start empty and are filled by Compute() or FitWriteBack(); ClearResultExtra()
    // empties them again.
    EditA = luch2Edit(inputsBox, QStringLiteral("EditA"), QString(), true);
    addRow("Label13", QStringLiteral("А - табличный коэффициент:"), EditA, QString(), {});
    EditKI = luch2Edit(inputsBox, QStringLiteral("EditKI"), QString(), true);
    addRow("lblKI", QStringLiteral("k - коэффициент использования:"), EditKI, QString(), {});

    QLabel* resultLabel = MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = resultLabel->font();
    bold.setBold(true);
    resultLabel->setFont(bold);
    EditVS1 = new QLineEdit(QStringLiteral("0.00"), this);
    EditVS1->setObjectName(QStringLiteral("EditVS1"));
    EditVS1->setReadOnly(true);
    EditVS1->setFont(bold);
    EditVS1->setFocusPolicy(Qt::ClickFocus);
    EditVS1->setMinimumWidth(80);
    EditVS1->setMaximumWidth(110);
    btnScore = MakeScoreButton(this);
    const CalculationPanelParts calculation = MakeCalculationPanel(
        this, QStringLiteral("Label5"), QStringLiteral("Расчетная формула:   R = (А*p2) / (N*k), Ом"), QStringLiteral("Label6"));
    PanelRaschet = calculation.frame;
    EditRaschet = calculation.line;

    auto* resultRow = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(resultLabel), static_cast<QWidget*>(EditVS1), static_cast<QWidget*>(btnScore)})
        resultRow->addWidget(w);
    resultRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(soil->PageControl2);
    right->addWidget(inputsBox);
    right->addLayout(resultRow);
    right->addStretch();
    layOutForm(this, ButtonFrame1, PageControl1, right, PanelRaschet, frmEU1);

    // The skeleton's declarations, in the order of the checks and the stored fields.
    soil->declare();
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("Luch2Frm.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(702, QStringLiteral("Лучевой заземлитель в двухслойной земле 1."));
    for (QWidget* f : {static_cast<QWidget*>(EditH), static_cast<QWidget*>(EditTo), static_cast<QWidget*>(EditL),
                       static_cast<QWidget*>(cmbDiam), static_cast<QWidget*>(SpinN)})
        addRequiredField(f);
    // The cast gives the list one element type, since SpinN is a TCountEdit. The diameter is a
    // combo box and is bound separately below.
    for (QLineEdit* e : {EditL, EditH, EditTo, static_cast<QLineEdit*>(SpinN)}) bindInput(e);
    // The activated signal comes from a choice by the user, not from setCurrentIndex(), so
    // refilling the list or loading a stored calculation does not set off a step through this
    // connection.
    connect(cmbDiam, &QComboBox::activated, this, [this] { AutoStep(); });
    // The filter admits diameters from 0,01 to 0,04 m. The margin of 1e-12 keeps the two end sizes
    // in the list when their binary values fall a hair outside the bounds.
    diameters_ = new TSizeList(cmbDiam, QStringLiteral("st_krug"), QStringLiteral("Diam"),
                               [](double d) { return d >= 0.01 - 1e-12 && d <= 0.04 + 1e-12; });
    addSizeList(diameters_, QStringLiteral("диаметр луча"));

    soil->addChecks();
    addCheck(EditL, Check::PositiveFloat, QStringLiteral("длины луча"));
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    addCheck(EditTo, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addCheck(cmbDiam, Check::PositiveFloat, QStringLiteral("диаметра луча"));
    // An empty count is refused with an empty message, ahead of the range condition that reads the
    // count as a number.
    addCondition([this](const FormValues&) { return refuseUnless(!SpinN->text().trimmed().isEmpty(), QString()); });
    soil->addRangeChecks();
    // The predicate and the message are captured by value, because the stored condition outlives
    // this constructor's locals; a reference capture would dangle. The predicates themselves
    // capture this and read the fields through v.
    const auto range = [this](std::function<bool(const FormValues&)> ok, const QString& message) {
        addCondition([ok, message](const FormValues& v) { return refuseUnless(ok(v), message); });
    };
    range([this](const FormValues& v) {
        // The ratio is rounded to 3 decimals before the comparison, just as evaluate() rounds it,
        // so the check and the table lookup judge the same number. With a lower bound of 0,5, for
        // example, 499,8 / 1000 = 0,4998 becomes 0,5 and passes. A ρ2 of zero gives ratio 0
        // instead of a division by zero.
        const double ro1 = v(pFrame->EditRo), ro2 = v(pFrame1->EditRo);
        const double ratio = ro2 > 0 ? num::round(ro1 / ro2, 3) : 0;
        return ratio >= goriz2::RatioMin && ratio <= goriz2::RatioMax;
    }, goriz2::RatioRefusal());
    range([this](const FormValues& v) {
        const double h = v(EditH);
        return h >= goriz2::HMin && h <= goriz2::HMax;
    }, QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах 1 .. 5 м."));
    range([this](const FormValues& v) { return goriz2::DepthInRange(v(EditTo)); },
          QStringLiteral("Ошибка. Глубина заложения должна быть в пределах 0,5 .. 0,8 м."));
    range([this](const FormValues& v) {
        const double l = v(EditL);
        return l >= 5 && l <= 30;
    }, QStringLiteral("Ошибка. Длина отдельного луча должна быть в пределах 5 .. 30 м."));
    range([this](const FormValues& v) { return v.count(SpinN) >= 2 && v.count(SpinN) <= 6; },
          QStringLiteral("Ошибка. Количество лучей заземлителя должно быть в пределах от 2 до 6."));

    addStoredSoil(pFrame);
    // The lower layer needs keys of its own, as the upper one is stored under the defaults. The
    // keys appear again in setHistoryList() and must match there.
    addStoredSoil(pFrame1, QStringLiteral("Grunt1"), QStringLiteral("P1"), QStringLiteral("KP1"));
    // The key "A" holds the thickness of the upper layer, not the coefficient A. The coefficient
    // is not stored, since it follows from the inputs.
    addStoredEdit(EditH, QStringLiteral("A"), QStringLiteral("Толщина верхнего слоя земли, м:"));
    addStoredEdit(EditTo, QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"));
    addStoredEdit(EditL, QStringLiteral("L"), QStringLiteral("Длина отдельного луча, м:"));
    // The stored text is parsed and formatted again before the search, so that a differently
    // written number still finds its item. A diameter that is not listed gives index -1, which
    // leaves the combo box without a choice.
    addStored(QStringLiteral("D1"), QStringLiteral("Диаметр луча, м:"), [this] { return QVariant(cmbDiam->currentText()); },
              [this](const QString& t) { cmbDiam->setCurrentIndex(cmbDiam->findText(num::general(num::parseOr(t, 0)))); });
    addStored(QStringLiteral("N"), QStringLiteral("Количество лучей, шт.:"), [this] { return QVariant(SpinN->value()); },
              [this](const QString& t) { SpinN->setText(QString::number(int(num::parseOr(t, 0)))); });
    // The list runs in pairs of title and stored key, so an entry must be added or removed as a
    // pair, with the key used in the declarations above.
    setHistoryList({QStringLiteral("Тип грунта верхнего слоя:"), QStringLiteral("Grunt"),
                    QStringLiteral("Удельное сопротивление верхнего слоя, Ом м:"), QStringLiteral("P"),
                    QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"), QStringLiteral("Тип грунта нижнего слоя:"),
                    QStringLiteral("Grunt1"), QStringLiteral("Удельное сопротивление нижнего слоя, Ом м:"), QStringLiteral("P1"),
                    QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP1"),
                    QStringLiteral("Толщина верхнего слоя земли, м:"), QStringLiteral("A"), QStringLiteral("Глубина заложения, м:"),
                    QStringLiteral("T"), QStringLiteral("Длина отдельного луча, м:"), QStringLiteral("L"),
                    QStringLiteral("Диаметр луча, м:"), QStringLiteral("D1"), QStringLiteral("Количество лучей, шт.:"),
                    QStringLiteral("N")});

    soil->addFitParams();
    // The parameter and its range field are tied by the same name and the same number, here 2 and
    // for the count 3; change them in both calls.
    addFitParam(FitOffer{Luch2LengthName, QStringLiteral("5"), QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("double"),
                         QStringLiteral("5"), QStringLiteral("30"), QStringLiteral("начальное значение меньше конечного"), 2,
                         QStringLiteral("L, м"), QStringLiteral("L, м - длина отдельного луча, м")},
                EditL);
    addFitRangeField(EditL, 2, Luch2LengthName);
    soil->addThicknessParam(EditH, QStringLiteral("1"), QStringLiteral("5"));
    addFitParam(FitOffer{Luch2CountName, QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("integer"),
                         QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("начальное значение меньше конечного"), 3,
                         QStringLiteral("N, шт."), QStringLiteral("N, шт. - количество лучей, шт.")},
                SpinN);
    addFitRangeField(SpinN, 3, Luch2CountName);
    AddRaySiblings(*this, QStringLiteral("TLuch2Frm"));
    FillDiameters();
    resize(900, 600);
}

void TLuch2Frm::FillDiameters() { diameters_->Refill(); }

// The list and the ratio are brought up to date before the tables are attached. Without a data
// module the table pointers are null, and the grids are left without a table rather than failing.
void TLuch2Frm::ActivateFields()
{
    FillDiameters();
    UpdateResistivityRatio();
    for (auto [grid, nav, table] : {std::tuple{DBGrid1, DBNavigator1, DataModule1 ? DataModule1->TableGZ2land : nullptr},
                                    {DBGrid2, DBNavigator2, DataModule1 ? DataModule1->LuchTable1 : nullptr}})
        if (table) {
            // The tables belong to the data module, so one may already be open; it is opened only
            // when it is not.
            if (!table->isActive()) table->open();
            grid->setTable(table);
            nav->setTable(table);
        }
    // The columns' titles and pick lists take hold only once the grids have their tables.
    dlg::setColumns(DBGrid1,
                    dlg::lastTakesRoom({luch2Column("L", "L, м", {"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}),
                                        luch2Column("P1_P2", "р1/р2", {"0,5", "1", "2", "5", "10"}),
                                        luch2Column("H1", "H, м", {"1", "3", "5"}), luch2Column("T", "To, м", {"0,5", "0,8"}),
                                        luch2Column("A", "A", {})}));
    dlg::setColumns(DBGrid2, dlg::lastTakesRoom({luch2Column("N", "N, шт.", {}), luch2Column("Diam", "D, м", {}),
                                                 luch2Column("Dlina", "L, м", {"2,5", "5", "10", "15", "30"}),
                                                 luch2Column("KI", "Ки", {})}));
}

void TLuch2Frm::UpdateResistivityRatio() { EditP1_P2->setText(soil->ratioText(3)); }

// Looks up A by length, thickness, ratio and depth, then k by count, diameter and length, and
// combines them with ρ2. Callers must rule out ρ2 = 0 beforehand, as it is a divisor here. On
// failure v is only partly updated: the ratio is new, and A too if the second lookup was the one
// that failed, so a, k and r count only when found is true.
bool TLuch2Frm::evaluate(Values& v, double ro1, double ro2, QString* problem) const
{
    // Cleared first, so that either early return leaves the record marked as having no result.
    v.found = false;
    v.ratio = num::round(ro1 / ro2, 3);
    const coef::Result a = goriz2::InterpolateCoefA(v.l, v.h, v.ratio, v.to);
    if (!a.value) {
        if (problem) *problem = a.problem;
        return false;
    }
    v.a = *a.value;
    const coef::Result k = coef::InterpolateKIStar(v.n, v.d, v.l);
    // Without k there is no resistance even though A was found; the message of this lookup is
    // passed on only if the caller gave a place for it.
    if (!k.value) {
        if (problem) *problem = k.problem;
        return false;
    }
    v.k = *k.value;
    v.r = luch::ComputeR2(ro2, v.a, v.n, v.k);
    v.found = true;
    return true;
}

// Reads the fields, runs evaluate() and shows the outcome. When a lookup fails, its message is
// displayed and false is returned before A, k and R are written.
bool TLuch2Frm::Compute()
{
    const TwoLayerSoil::Values s = soil->values();
    // The initialisers go by position: l, h, to, d, n, in the order of the members of Values. All
    // are doubles, so reordering the struct would mix them up without a compile error. The
    // remaining members keep their defaults.
    Values v{num::parseOr(EditL->text(), 0), num::parseOr(EditH->text(), 0), num::parseOr(EditTo->text(), 0),
             num::parseOr(cmbDiam->currentText(), 0), double(SpinN->value())};
    QString problem;
    const bool ok = evaluate(v, s.ro1, s.ro2, &problem);
    // Shown before the success test, because evaluate() sets the ratio even when a table has no
    // cell for it.
    EditP1_P2->setText(num::general(v.ratio));
    if (!ok) {
        msg::error(problem);
        return false;
    }
    EditA->setText(num::general(v.a));
    EditKI->setText(num::general(v.k));
    EditVS1->setText(num::general(v.r));
    // Has to follow the three assignments above, since it reads the texts of those fields.
    ShowCalculationLine();
    return true;
}

// Empties what depends on the last calculation besides EditVS1, which the constructor handed to
// setResult(). The ratio stays, as it depends on the soil and not on the result.
void TLuch2Frm::ClearResultExtra()
{
    EditA->clear();
    EditKI->clear();
    EditRaschet->clear();
}

// Composed from the displayed texts rather than from the numbers, so the line shows the very
// figures seen in the fields. ρ2 comes from the lower layer's frame.
void TLuch2Frm::ShowCalculationLine()
{
    EditRaschet->setText(
        luch::CalculationLine2(EditA->text(), pFrame1->EditRo->text(), SpinN->text(), EditKI->text(), EditVS1->text()));
}

// isVisibleTo(this) tells whether the installation frame would show once the form does, so the
// answer holds even while the form itself is still hidden.
void TLuch2Frm::SyncInstallationRo() { soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this)); }

// The fit's own preconditions are examined only after the ordinary input checks have passed.
bool TLuch2Frm::PopupMenu1Popup() { return CheckInputs(true) && soil->fitPreconditions(frmEU1->EditRtreb, true); }

void TLuch2Frm::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

void TLuch2Frm::ButtonFrame1btnMaterialClick()
{
    // The choice is remembered as text, because the refill after the dialog may rebuild the items
    // and shift their indexes.
    const QString kept = cmbDiam->currentText();
    // The dialog is an optional hook; when none is installed, the list is merely refilled.
    if (kithooks::materialsDialog) kithooks::materialsDialog(QStringLiteral("сталь круглая"), kept);
    FillDiameters();
    if (cmbDiam->currentText() != kept) AutoStep();  // edited or gone: as a size chosen
    UpdateButtons();
}

// Takes a snapshot of the form. The steps then change fit_ and fitSoil_ only, and the fields keep
// their texts until FitWriteBack().
void TLuch2Frm::FitStart()
{
    fitSoil_ = soil->values();
    fit_ = Values{num::parseOr(EditL->text(), 0), num::parseOr(EditH->text(), 0), num::parseOr(EditTo->text(), 0),
                  num::parseOr(cmbDiam->currentText(), 0), double(SpinN->value())};
    // A ρ2 of zero yields ratio 0, which the range test in FitCompute() is there to refuse before
    // evaluate() divides.
    fit_.ratio = fitSoil_.ro2 > 0 ? num::round(fitSoil_.ro1 / fitSoil_.ro2, 3) : 0;
}

void TLuch2Frm::FitSet(const QString& name, double value)
{
    // Soil parameters are tried first. The ratio is handed over as well, because a new resistivity
    // changes it and FitCompute() tests it before evaluate() derives it again.
    if (TwoLayerSoil::setValueWithRatio(fitSoil_, name, value, fit_.ratio)) return;
    // The thickness is recognised by the beginning of its name, the other two by the full name; an
    // unknown name changes nothing. The count is rounded because FitWriteBack() truncates it: a
    // step arriving as 2,9999 becomes 3 and not 2.
    if (name == Luch2LengthName) fit_.l = value;
    else if (name.startsWith(TwoLayerSoil::thicknessName())) fit_.h = value;
    else if (name == Luch2CountName) fit_.n = std::round(value);
}

// Tests the plain limits first, then the ratio, then the tables, and each stage has its own kind
// of refusal. The diameter is not tested, since FitSet() never changes it and the list it came
// from is filtered.
FitStep TLuch2Frm::FitCompute()
{
    // The early returns below never reach evaluate(), so without this reset a step out of range
    // would keep the found flag, and the results, of the step before.
    fit_.found = false;
    const bool valid = fit_.l >= 5 && fit_.l <= 30 && fit_.h >= goriz2::HMin && fit_.h <= goriz2::HMax
                       && goriz2::DepthInRange(fit_.to) && fit_.n >= 2 && fit_.n <= 6;
    if (!valid) return FitStep::violated();  // the checks say it in their words
    // The ratio of the layers the step derives, which the check reads as the form shows it.
    if (!(fit_.ratio >= goriz2::RatioMin && fit_.ratio <= goriz2::RatioMax)) return FitStep::refused(goriz2::RatioRefusal());
    // A step without a table cell is never a success; it is refused in the calculation's words.
    QString problem;
    // A failed lookup with a message is reported as missing along with its text; one without a
    // message counts as a plain violation.
    if (!evaluate(fit_, fitSoil_.ro1, fitSoil_.ro2, &problem))
        return problem.isEmpty() ? FitStep::violated() : FitStep::missing(problem);
    return FitStep::result(fit_.r);
}

// The fitted inputs are written back whatever the outcome. A, k and R follow only if the last step
// gave a result; otherwise the result is cleared, so no old resistance stands beside new inputs.
void TLuch2Frm::FitWriteBack(const FitOutcome& outcome)
{
    soil->writeBack(fitSoil_);
    EditL->setText(num::general(fit_.l));
    EditH->setText(num::general(fit_.h));
    SpinN->setValue(int(fit_.n));
    EditP1_P2->setText(num::general(fit_.ratio));
    if (outcome.violated || !fit_.found) {
        ClearResult();
        return;
    }
    EditA->setText(num::general(fit_.a));
    EditKI->setText(num::general(fit_.k));
    EditVS1->setText(num::general(fit_.r));
    ShowCalculationLine();
}

void TLuch2Frm::ButtonFrame1btnSpecifikationClick()
{
    // The mass is found by comparing the formatted diameter of each section with the text of the
    // combo box, so both need the same number format. The first match is taken; with no match the
    // mass stays 0.
    const QString d = cmbDiam->currentText();
    double mass = 0;
    for (const QSqlRecord& r : kitdata::sectionRows(QStringLiteral("st_krug")))
        if (num::general(r.value(QStringLiteral("Diam")).toDouble()) == d) {
            mass = r.value(QStringLiteral("Massa")).toDouble();
            break;
        }
    const double l = num::parseOr(EditL->text(), 0);
    // Metres become millimetres in the text: d = 0,012 gives 12 mm and L = 5 gives 5000 mm. The
    // last field of the row keeps the length in metres.
    const QString material = QStringLiteral("сталь круглая d = ") + num::general(num::parseOr(d, 0) * 1000) + QStringLiteral(" мм (")
                             + QStringLiteral("L = ") + num::computed(l * 1000) + QStringLiteral(" мм; N = ") + SpinN->text()
                             + QStringLiteral(" шт.)");
    TSpecForm* spec = SpecForm();
    spec->fill(windowTitle(), {SpecRow{material, mass, SpinN->value(), l}});
    spec->exec();
}

void TLuch2Frm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // The texts are copied from the fields, so the report repeats what the form shows, including
    // A, k and R; the order of the calls below is the order of the document.
    const QString h = EditH->text(), to = EditTo->text(), l = EditL->text(), d = cmbDiam->currentText(), n = SpinN->text(),
                  a = EditA->text(), k = EditKI->text(), r = EditVS1->text(), ratio = EditP1_P2->text();
    soil->writeSoilParagraph(word, h);
    advance();
    soil->writeRatioParagraph(word, ratio);
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой лучевой заземлитель с длиной отдельного луча L = ") + l
                     + QStringLiteral(" м и диаметром луча D = ") + d + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Тo = ") + to + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Количество лучей заземляющего устройства: N = ") + n + QStringLiteral(" шт.\r"), word);
    soil->writeTableA(word, l, ratio, h, to, a);
    WordTypeText(QStringLiteral("Коэффициент использования лучей:\r"), word);
    word.alignCenter();
    WordTypeText(QStringLiteral("Ки = F(N; D; L);\r"), word);
    WordTypeText(QStringLiteral("Ки = F(") + n + QStringLiteral("; ") + d + QStringLiteral("; ") + l + QStringLiteral(") = ") + k
                     + QStringLiteral(".\r"),
                 word);
    // Ends the centring begun for the two formula lines; otherwise the next paragraph would be
    // centred too.
    word.alignLeft();
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию лучевого заземлителя:\r"), word);
    soil->writeAOverNK(word, pictures, a, n, k, r);
    word.alignLeft();
    advance();
}

// Static, because it is registered as a drawer by name and has to work without any instance of the
// form.
void TLuch2Frm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    FormulaMarks sub;
    formula::mark(sub, 2, QStringLiteral("Sub"));
    int x = 0;
    const int y = BeginRFormula(bm, QStringLiteral("Rл"), {}, QStringLiteral("N*Ки"), {}, x);
    EndRFormula(bm, y, QStringLiteral(", Ом,"), x);
}

// Reads the fields directly, without checks; unreadable numbers become 0. DrawScheme() takes just
// the main view from the result, while the viewer gets them all.
draw::StarViews TLuch2Frm::DrawSchemeViews(int scale)
{
    draw::BuriedStar s;
    s.n = SpinN->value();
    s.l = num::parseOr(EditL->text(), 0);
    s.t = num::parseOr(EditTo->text(), 0);
    s.d = num::parseOr(cmbDiam->currentText(), 0);
    s.scale = scale;
    s.margin = 80;
    const double h = num::parseOr(EditH->text(), 0);
    SetTwoLayerStarGround(s, *soil, h);
    const int th = draw::MetersToPixels(scale, h), tto = draw::MetersToPixels(scale, s.t);
    // The picture must reach below the deeper of the layer boundary and the star. With th = 150
    // and tto = 25 pixels the height is 240; with the thickness blank, th = 0 and tto = 25, it is
    // 135. Equal depths take the second branch.
    s.mainHeight = tto < th ? th + 90 : tto + 110;
    return draw::DrawBuriedStar(s);
}

draw::Bitmap TLuch2Frm::DrawScheme(int scale) { return DrawSchemeViews(scale).main; }

void TLuch2Frm::ButtonFrame1btnViewSchemaClick()
{
    draw::ShowSchemeViews(DrawSchemeViews(ButtonFrame1->scale()), windowTitle(), ButtonFrame1->cmbScale->currentText());
}

// Gives null when no such form is found or the object is of another class, so the caller has to
// test it.
TLuch2Frm* Luch2Frm() { return qobject_cast<TLuch2Frm*>(app::formByClass(QStringLiteral("TLuch2Frm"))); }

namespace electrodes {

// The class name is the key under which Luch2Frm() looks the form up, so both strings must agree.
// The form is created without a parent, and the drawer ignores its integer argument.
void registerLuch2Frm()
{
    app::bindForm(QStringLiteral("TLuch2Frm"), [] { return new TLuch2Frm; });
    app::bindDrawer(QStringLiteral("TLuch2Frm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TLuch2Frm::DrawFormulaR(bm); });
}

}  // namespace electrodes
