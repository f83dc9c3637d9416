/*
 * Calculates the resistance of a reinforced-concrete foundation in two-layer soil for three types:
 * one stand, four stands or four footings. The type selects the catalogue table, the
 * form-coefficient table and the distances in use; the catalogue row supplies the height and cross
 * size. A user's edit goes through a change handler that may move linked dimensions, then
 * refreshes the ratios and range hints and offers an automatic recalculation. Compute reads the
 * fields, while fitting and sweeps work on a copy in fit_ and write the fields back at the end.
 * Changes made by code are wrapped in a Writing guard, so the handlers do not take them for
 * typing.
 */
#include "FundUnt2.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "FundParts.h"
#include "InputChecks.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "RodForm.h"
#include "SpinStep.h"
#include "StructureParts.h"
#include "TableRoutines.h"
#include "TwoLayerSoil.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <utility>
#include <limits>

namespace fundunt2 {

// These names are also keys: the fitting offers carry them, FitSet and SweepColumns compare
// against them, and the range dialog is opened by them. Using the constants keeps the places in
// step; a differing text would match no branch in FitSet and the value would be dropped.
const QString HName = QStringLiteral("Толщина (мощность) верхнего слоя земли, м");
const QString LvName = QStringLiteral("Глубина заложения фундамента, м");
const QString AName = QStringLiteral("Расстояние между стойками, м");
const QString A1Name = QStringLiteral("Расстояние между подножниками в ряду, м");
const QString A2Name = QStringLiteral("Расстояние между рядами подножников, м");

// Pick-list texts from `from` by `step` up to `to`.
QStringList steps(double from, double to, double step)
{
    QStringList list;
    // Each value is computed from the index, so rounding errors do not add up along the list, and
    // the 1e-9 keeps the end value when floating point lands just above it. From 0.02 to 0.2 by
    // 0.02 the index runs 0 to 9 and gives ten texts, the last being 0.2.
    for (int i = 0; from + i * step <= to + 1e-9; ++i) list << num::general(num::round(from + i * step, 5));
    return list;
}

// Without picks the cell has an empty pick list, which the result columns rely on; rows stays 0
// unless the caller wants a particular drop-down height.
dlg::Column column(const QString& field, const QString& title, int width, const QStringList& picks = {}, int rows = 0)
{
    dlg::Column c(field, title, width);
    c.centered = true;
    c.pickList = picks;
    c.dropDownRows = rows;
    return c;
}

// A column of a value the fitting keeps (the form's own): its cell and, for a step, its number.
FitHost::SweepColumn sweepColumn(const QString& title, const QString& legend, const double& value, QWidget* field)
{
    // Both lambdas hold a reference to the caller's number, not its value at this moment, so a
    // column shows what the number has become at each step. The number must outlive the column:
    // pass a member such as fit_.in.lv, not a temporary.
    return {title, legend, [&value] { return num::general(value); }, field, [&value] { return value; }};
}

}  // namespace fundunt2

// The soils and frames come first because later parts place and read them, the checks follow the
// fields they name, and the change signals are connected near the end, so the starting texts do
// not run the handlers. The type is applied last, when the widgets it relabels exist.
TFundFrm2::TFundFrm2(QWidget* parent) : TCalcForm(parent)
{
    using structures::makeInput;
    using structures::makeLabel;
    using structures::makeOutput;
    setObjectName(QStringLiteral("FundFrm2"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Железобетонные фундаменты в двухслойной земле."));
    // findText returns -1 when the list has no such entry, and the box would then show no scale.
    ButtonFrame1->cmbScale->setCurrentIndex(ButtonFrame1->cmbScale->findText(QStringLiteral("200")));
    for (QToolButton* b : {ButtonFrame1->btnMaterial, ButtonFrame1->btnKorGrunt, ButtonFrame1->btnSpecifikation})
        b->setEnabled(false);

    soil = new TwoLayerSoil(this);
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    // Resistivities enter only p1/p2 among the ratios and none of the range hints, so a soil
    // change refreshes the ratios alone.
    soil->onValueChanged = [this](TFrameP*, bool) { UpdateRatios(); };
    frmEU1 = new TfrmEU(this);

    rdgTip = new TRadioGroup(this, QStringLiteral("rdgTip"), QStringLiteral(" Тип железобетонного фундамента: "),
                             {QStringLiteral("одиночная стойка"), QStringLiteral("четыре стойки"),
                              QStringLiteral("четыре грибовидных подножника")});

    // Inputs with their spin buttons and range hints, then the ratios and the results.
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto range = [inputs](const QString& name) {
        QLabel* l = makeLabel(inputs, name, QString());
        l->setStyleSheet(QStringLiteral("color: maroon"));
        // Room for bounds of 5 decimals on both sides, as the ratios' rounding gives them.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("(1,99993<=Lв<=3,00005)")) + 6);
        return l;
    };
    // Hints share column 5, which takes the stretch below. A row without a hint passes nullptr, as
    // the elevation does.
    const auto row = [grid](QLabel* label, QWidget* field, std::initializer_list<TSpinButton*> spins, QLabel* hint) {
        const int r = structures::addRow(grid, label, field, spins);
        if (hint) grid->addWidget(hint, r, 5);
    };
    lblH = makeLabel(inputs, QStringLiteral("lblH"), QStringLiteral("Н - толщина верхнего слоя земли, м:"));
    // With the starting depth of 3 m this gives H/Lв = 2.5 / 3, about 0.83, inside the permitted
    // 0.2 to 1.25.
    EditH = makeInput(inputs, QStringLiteral("EditH"), QStringLiteral("2,5"));
    // The three spin buttons of an edit, steps 1, 0,1 and 0,01.
    const auto spins = [inputs](QLineEdit* e, TSpinButton*& b1, TSpinButton*& b01, TSpinButton*& b001, const QString& n1,
                                const QString& n01, const QString& n001) {
        // The buttons come in as references to the members, so the members are set here. The call
        // must therefore stand before row(), which copies the pointers into its list.
        b1 = MakeSpin(inputs, n1, e, 1);
        b01 = MakeSpin(inputs, n01, e, 0.1);
        b001 = MakeSpin(inputs, n001, e, 0.01);
    };
    spins(EditH, btnH1, btnH01, btnH001, QStringLiteral("btnH1"), QStringLiteral("btnH01"), QStringLiteral("btnH001"));
    lblRangeH = range(QStringLiteral("lblRangeH"));
    lblRangeH->setToolTip(QStringLiteral("Диапазон допустимых значений толщины верхнего слоя земли для текущего значения "
                                         "глубины заложения фундамента"));
    row(lblH, EditH, {btnH1, btnH01, btnH001}, lblRangeH);
    lblC = makeLabel(inputs, QStringLiteral("lblC"), QString());
    // An output: its text comes from the catalogue row. The calculation takes the cross size from
    // the row through crossSize(), while the depth hint and the linking read this field.
    EditC = makeOutput(inputs, QStringLiteral("EditC"));
    EditC->setText(QStringLiteral("2"));
    lblRangeC = range(QStringLiteral("lblRangeC"));
    row(lblC, EditC, {}, lblRangeC);
    lblLv = makeLabel(inputs, QStringLiteral("lblLv"), QStringLiteral("Lв - глубина заложения, м:"));
    EditLv = makeInput(inputs, QStringLiteral("EditLv"), QStringLiteral("3"));
    // Up to the height of the stand or footing while the reference table shows one.
    const auto depthSpin = [this, inputs](const QString& name, double step) {
        // MakeSpin has already connected its own upward step. It is cut off here, since otherwise
        // one click would run both that step and the limited one; the downward step stays as
        // MakeSpin set it.
        TSpinButton* b = MakeSpin(inputs, name, EditLv, step);
        disconnect(b, &TSpinButton::upClick, nullptr, nullptr);
        connect(b, &TSpinButton::upClick, this, [this, step](TSpinButton* s) {
            // The height is read at the moment of the click, so the limit follows the current row.
            // That is also why the lambda may use catalogue_ although it is created further down.
            if (catalogue_->browsing()) SpinUpInRange(s, step, height());
            else SpinUp(s, step);
        });
        return b;
    };
    btnLv1 = depthSpin(QStringLiteral("btnLv1"), 1);
    btnLv01 = depthSpin(QStringLiteral("btnLv01"), 0.1);
    btnLv001 = depthSpin(QStringLiteral("btnLv001"), 0.01);
    lblRangeLv = range(QStringLiteral("lblRangeLv"));
    row(lblLv, EditLv, {btnLv1, btnLv01, btnLv001}, lblRangeLv);
    lblLo = makeLabel(inputs, QStringLiteral("lblLo"), QStringLiteral("Lо - возвышение над землей, м:"));
    // Derived as height minus depth, so it is read-only: the user changes the depth and
    // setElevation works out this value.
    EditLo = makeOutput(inputs, QStringLiteral("EditLo"));
    EditLo->setText(QStringLiteral("0"));
    row(lblLo, EditLo, {}, nullptr);
    lblA1 = makeLabel(inputs, QStringLiteral("lblA1"), QStringLiteral("а - расстояние между стойками, м:"));
    EditA1 = makeInput(inputs, QStringLiteral("EditA1"), QStringLiteral("5"));
    spins(EditA1, btnA1_1, btnA1_01, btnA1_001, QStringLiteral("btnA1_1"), QStringLiteral("btnA1_01"), QStringLiteral("btnA1_001"));
    lblRangeA1 = range(QStringLiteral("lblRangeA1"));
    row(lblA1, EditA1, {btnA1_1, btnA1_01, btnA1_001}, lblRangeA1);
    lblA2 = makeLabel(inputs, QStringLiteral("lblA2"), QStringLiteral("а2 - расстояние между рядами, м:"));
    EditA2 = makeInput(inputs, QStringLiteral("EditA2"), QStringLiteral("5"));
    spins(EditA2, btnA2_1, btnA2_01, btnA2_001, QStringLiteral("btnA2_1"), QStringLiteral("btnA2_01"), QStringLiteral("btnA2_001"));
    lblRangeA2 = range(QStringLiteral("lblRangeA2"));
    row(lblA2, EditA2, {btnA2_1, btnA2_01, btnA2_001}, lblRangeA2);
    grid->setColumnStretch(5, 1);

    auto* outputs = new QWidget(this);
    auto* out = new QGridLayout(outputs);
    out->setContentsMargins(0, 0, 0, 0);
    // The argument c counts label and field pairs, not grid columns: pair c takes columns 2c and
    // 2c + 1. The resistance, with r = 2 and c = 1, lands in columns 2 and 3, and the score button
    // at row 3, column 3 sits right under its field.
    const auto result = [outputs, out](QLabel*& label, QLineEdit*& edit, const QString& lname, const QString& text,
                                        const QString& ename, int r, int c) {
        label = makeLabel(outputs, lname, text);
        edit = makeOutput(outputs, ename);
        out->addWidget(label, r, 2 * c);
        out->addWidget(edit, r, 2 * c + 1);
    };
    result(lblP1_P2, EditP1_P2, QStringLiteral("lblP1_P2"), QStringLiteral("p1/p2:"), QStringLiteral("EditP1_P2"), 0, 0);
    result(lblH_Lv, EditH_Lv, QStringLiteral("lblH_Lv"), QStringLiteral("H/Lв:"), QStringLiteral("EditH_Lv"), 1, 0);
    result(lblC_Lv, EditC_Lv, QStringLiteral("lblC_Lv"), QStringLiteral("с/Lв:"), QStringLiteral("EditC_Lv"), 2, 0);
    result(lblA_Lv, EditA_Lv, QStringLiteral("lblA_Lv"), QStringLiteral("а/Lв:"), QStringLiteral("EditA_Lv"), 3, 0);
    result(lblA2_A1, EditA2_A1, QStringLiteral("lblA2_A1"), QStringLiteral("а2/a1:"), QStringLiteral("EditA2_A1"), 4, 0);
    result(lblPe_P2, EditPe_P2, QStringLiteral("lblPe_P2"), QStringLiteral("pэ/р2:"), QStringLiteral("EditPe_P2"), 0, 1);
    result(lblKf, EditKf, QStringLiteral("lblKf"), QStringLiteral("Кф:"), QStringLiteral("EditKf"), 1, 1);
    result(Label10, EditVS1, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"), QStringLiteral("EditVS1"), 2, 1);
    EditVS1->setText(QStringLiteral("0.00"));
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    EditVS1->setFont(bold);
    btnScore = MakeScoreButton(outputs);
    out->addWidget(btnScore, 3, 3);
    out->setColumnStretch(4, 1);

    const CalculationPanelParts calculation = MakeCalculationPanel(
        this, QStringLiteral("lblFormula"), QStringLiteral("Расчетная формула:   R = pэ/р2 * Кф * р2/Lв, Ом"),
        QStringLiteral("lblRaschet"));
    PanelRaschet = calculation.frame;
    lblFormula = calculation.formula;
    lblRaschet = calculation.order;
    EditRaschet = calculation.line;

    // Pages: the conditions with the picture, ρэ/ρ2 and the form coefficient of the type.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* conditions = new QWidget;
    conditions->setObjectName(QStringLiteral("TabSheet1"));
    Image1 = makeLabel(conditions, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(160, 150);
    GroupBox1 = new QGroupBox(QStringLiteral(" Условия применения формул "), conditions);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* uslov = new QVBoxLayout(GroupBox1);
    lblUslov1 = makeLabel(GroupBox1, QStringLiteral("lblUslov1"), QStringLiteral("p1/p2 = 1 .. 50 "));
    lblUslov2 = makeLabel(GroupBox1, QStringLiteral("lblUslov2"), QStringLiteral("H/Lв = 0,2 .. 1,25 "));
    lblUslov3 = makeLabel(GroupBox1, QStringLiteral("lblUslov3"), QString());
    lblUslov4 = makeLabel(GroupBox1, QStringLiteral("lblUslov4"), QString());
    lblUslov5 = makeLabel(GroupBox1, QStringLiteral("lblUslov5"), QString());
    for (QLabel* l : {lblUslov1, lblUslov2, lblUslov3, lblUslov4, lblUslov5}) uslov->addWidget(l);
    auto* conditionsLayout = new QHBoxLayout(conditions);
    conditionsLayout->addWidget(Image1, 1);
    conditionsLayout->addWidget(GroupBox1);
    PageControl1->addTab(conditions, QStringLiteral("Условия"));
    // Needs PageControl1 for its tabs, and must run before applyTypeWidgets, which fills the
    // coefficient grid and the notes created there.
    buildTablePages();

    // The reference of stands or footings.
    auto* reference = new QGroupBox(QStringLiteral("Справка."), this);
    reference->setObjectName(QStringLiteral("PanelSpravka"));
    lblStoyka = makeLabel(reference, QStringLiteral("lblStoyka"), QStringLiteral("Стойки."));
    // The catalogue calls back into DataSource1DataChange, the single place where a chosen stand
    // or footing reaches the cross size, the depth and the elevation.
    catalogue_ = new fund::Catalogue(reference, [this] { DataSource1DataChange(); });
    catalogue_->giveWayWhenShort();  // it stands over the inputs, R and the order
    DBGrid2 = catalogue_->grid;
    DBNavigator2 = catalogue_->navigator;
    Memo1 = catalogue_->legend;
    // Both tables are watched from the start because switching the type only changes which of them
    // is shown. Without a data module there is nothing to watch and referenceTable returns
    // nullptr.
    if (DataModule1)
        for (DbTable* t : {DataModule1->tblSvFund, DataModule1->tblSbFund}) catalogue_->watch(t);
    auto* referenceGrid = new QGridLayout(reference);
    referenceGrid->setContentsMargins(4, 4, 4, 4);
    referenceGrid->addWidget(lblStoyka, 0, 0);
    referenceGrid->addWidget(DBNavigator2, 0, 1);
    referenceGrid->addWidget(DBGrid2, 1, 0, 1, 2);
    referenceGrid->addWidget(Memo1, 1, 2);
    referenceGrid->setColumnStretch(1, 1);
    referenceGrid->setColumnStretch(2, 1);
    // Lifts the limit on the legend's height so it can fill the grid row; only its width stays
    // bounded.
    Memo1->setMaximumHeight(QWIDGETSIZE_MAX);
    Memo1->setMaximumWidth(240);

    // Layout: bar; soils over the reference | pages; inputs | type and results; calculation;
    // installation.
    auto* results = new QVBoxLayout;
    results->addWidget(rdgTip);
    results->addWidget(outputs);
    results->addStretch(1);
    // The reference of stands under the soil, beside the pages: the soil's pages are no taller
    // than their frame (they stood as high as the picture beside them, 110 px empty).
    auto* soilColumn = new QVBoxLayout;
    soilColumn->addWidget(soil->PageControl2);
    soilColumn->addWidget(reference, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(soilColumn, 5);
    top->addWidget(PageControl1, 4);
    auto* middle = new QHBoxLayout;
    middle->addWidget(inputs, 4);
    middle->addLayout(results, 3);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(ButtonFrame1);
    main->addLayout(top, 1);
    main->addLayout(middle, 1);
    main->addWidget(PanelRaschet);
    main->addWidget(frmEU1);

    // The skeleton's declarations, in the order of the checks.
    soil->declare();
    setInstallationFrame(frmEU1);
    setResult(EditVS1, btnScore);
    addResultField(EditPe_P2, QStringLiteral("отношение pэ/р2"));
    addResultField(EditKf, QStringLiteral("коэффициент формы Кф"));
    setSavedCalculation(404, QStringLiteral("Железобетонный фундамент в двухслойной земле 1."));
    setStepOnActivation(true);
    addRequiredField(EditH);
    addRequiredField(EditLv);
    // Height and cross size exist only in the catalogue row, so filled fields alone are not enough
    // for a calculation.
    addRequiredCondition([this] { return hasRecord(); });
    // The distances count only for the types that use them: one stand needs none, four stands need
    // the first, four footings need both. An empty a2 therefore does not hold up four stands.
    addRequiredCondition([this] {
        return type() == fund2::Type::SingleStand
               || (!EditA1->text().isEmpty() && (type() == fund2::Type::FourStands || !EditA2->text().isEmpty()));
    });

    // The order of the checks matters. The number checks stand before the ratio conditions, which
    // divide by the depth, so an empty or zero depth is refused by its own message first.
    soil->addChecks();
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("глубины заложения стойки (подножника)"));
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины верхнего слоя земли"));
    soil->addRangeChecks();
    // Returns false even when silent, so a check can end in "accepted or refuse(...)" and yield
    // the right answer with or without the message.
    const auto refuse = [](bool show, const QString& text) {
        if (show) msg::error(text);
        return false;
    };
    const auto footings = [this] { return type() == fund2::Type::FourFootings; };
    // Stands before the height and cross-size conditions, because both read the current row.
    addCondition([this, footings](const FormValues&) {
        return refuseUnless(hasRecord(), footings() ? QStringLiteral("Ошибка. Заполните справочную таблицу грибовидных подножников.")
                                                    : QStringLiteral("Ошибка. Заполните справочную таблицу стоек."));
    });
    // Both sides are rounded to 4 decimals so that a depth equal to the height passes despite
    // floating-point noise; a stand sunk to its full height is permitted.
    addCondition([this, footings](const FormValues& v) {
        return refuseUnless(num::round(v(EditLv), 4) <= num::round(height(), 4),
                            footings() ? QStringLiteral("Ошибка. Глубина заложения фундамента не может быть больше высоты "
                                                        "грибовидного подножника.")
                                       : QStringLiteral("Ошибка. Глубина заложения фундамента не может быть больше высоты "
                                                        "стойки."));
    });
    // Reads the derived resistivity of each layer from EditRo, not the entered one from EditRo0.
    // An empty text from RatioRefusal means the pair is accepted.
    addDerivedCheck([this, refuse](bool show) {
        const QString refused = fund2::RatioRefusal(FieldNumber(pFrame->EditRo), FieldNumber(pFrame1->EditRo));
        return refused.isEmpty() || refuse(show, refused);
    });
    // For a depth of 3 m this admits an upper layer of 0.6 to 3.75 m.
    addCondition([this](const FormValues& v) {
        return refuseUnless(fund2::Within(v(EditH) / v(EditLv), 0.2, 1.25),
                            QStringLiteral("Ошибка. Отношение толщины верхнего слоя земли к глубине заложения фундамента "
                                           "H/Lв должно быть в пределах от 0,2 до 1,25."));
    });
    // The limits depend on the type, so the upper one is printed from the bounds for stands, where
    // one and four differ, while the footings have a fixed text. The size compared is that of the
    // row, not the text of EditC.
    addCondition([this](const FormValues& v) {
        const fund2::Bounds c = fund2::CRange(type());
        return refuseUnless(fund2::Within(crossSize() / v(EditLv), c.lo, c.hi),
                            type() == fund2::Type::FourFootings
                                ? QStringLiteral("Ошибка. Отношение длины стороны стержня грибовидного подножника к глубине "
                                                 "заложения фундамента c/Lв должно быть в пределах от 0,08 до 0,22.")
                                : QStringLiteral("Ошибка. Отношение длины стороны стойки к глубине заложения фундамента c/Lв "
                                                 "должно быть в пределах от 0,02 до ")
                                      + num::general(c.hi) + u'.');
    });
    // The other types pass at once through the first half of the condition. The starting values
    // give 5 / 3, about 1.67, inside 0.4 to 2.2.
    addCondition([this](const FormValues& v) {
        return refuseUnless(type() != fund2::Type::FourStands || fund2::Within(v(EditA1) / v(EditLv), 0.4, 2.2),
                            QStringLiteral("Ошибка. Отношение расстояния между стойками к глубине заложения фундамента "
                                           "a/Lв должно быть в пределах от 0,4 до 2,2."));
    });
    // An empty optional means accepted; the return type is spelled out because the branches return
    // different types. The row spacing is compared with the depth first, then with the spacing in
    // the row: 5, 5 and 3 m give 1.67 and 1, and both pass.
    addCondition([this](const FormValues& v) -> FormRefusal {
        if (type() != fund2::Type::FourFootings) return std::nullopt;
        const double a1 = v(EditA1), a2 = v(EditA2);
        if (!fund2::Within(a2 / v(EditLv), 1.2, 2.7))
            return QStringLiteral("Ошибка. Отношение расстояния между стержнями грибовидных подножников к "
                                  "глубине заложения фундамента a2/Lв должно быть в пределах от 1,2 до 2,7.");
        return refuseUnless(fund2::Within(a2 / a1, 0.6, 1),
                            QStringLiteral("Ошибка. Отношение расстояний между стержнями грибовидных подножников a2/a1 "
                                           "должно быть в пределах от 0,6 до 1."));
    });

    // Stored inputs in the order load and paste restore them.
    addStoredSoil(pFrame);
    addStoredSoil(pFrame1, QStringLiteral("Grunt1"), QStringLiteral("P1"), QStringLiteral("KP1"));
    // The type is restored before the catalogue key, the depth and the distances, since it decides
    // in which table the key is looked up and which distances are written. An unreadable text
    // becomes 0 and a number outside 0 to 2 is clamped, so some type is always selected.
    addStored(QStringLiteral("Schema"), QString(), [this] { return QVariant(rdgTip->itemIndex()); },
              [this](const QString& t) {
                  rdgTip->setItemIndex(std::clamp(int(num::parseOr(t, 0)), 0, 2));
                  rdgTipClick();
              });
    // Saved as readable text for the history list only; the type itself comes back through Schema,
    // so the setter ignores this one.
    addStored(QStringLiteral("Razmer"), QString(), [this] { return QVariant(rdgTip->item(rdgTip->itemIndex())->text()); },
              [](const QString&) {});
    addStoredEdit(EditH, QStringLiteral("D2"), QString());
    // The key is only kept here. Locating the row waits for the next entry, the depth, because
    // restoreRecord needs the two together.
    addStored(QStringLiteral("N"), QString(), [this] { return QVariant(catalogue_->kod()); },
              [this](const QString& kod) { savedKod_ = kod; });
    // Must stay after N: it uses the key that entry has just put into savedKod_.
    addStored(QStringLiteral("T"), QString(), [this] { return QVariant(EditLv->text()); },
              [this](const QString& lv) { restoreRecord(savedKod_, lv); });
    // Saved empty for a single stand and not written back for it, so the field keeps what it held.
    // The setter can test the type because Schema has already been restored.
    addStored(QStringLiteral("A"), QString(),
              [this] { return QVariant(type() == fund2::Type::SingleStand ? QString() : EditA1->text()); },
              [this](const QString& a) {
                  if (type() != fund2::Type::SingleStand) EditA1->setText(a);
              });
    addStored(QStringLiteral("B"), QString(),
              [this] { return QVariant(type() == fund2::Type::FourFootings ? EditA2->text() : QString()); },
              [this](const QString& b) {
                  if (type() == fund2::Type::FourFootings) EditA2->setText(b);
              });
    // Mark, height and cross size are saved for display. On loading they are ignored, since the
    // located row supplies them afresh.
    const auto shown = [this](int position) { return [this, position] { return QVariant(catalogue_->text(position)); }; };
    const auto ignore = [](const QString&) {};
    addStored(QStringLiteral("Construct"), QString(), shown(1), ignore);
    addStored(QStringLiteral("L"), QString(), shown(2), ignore);
    addStored(QStringLiteral("D1"), QString(), shown(3), ignore);
    // Pairs of caption and stored key; a key must be spelled as in the addStored calls above for
    // its value to be found.
    setHistoryList(TwoLayerSoil::historyPairsOwnFields()
                   << QStringList{QStringLiteral("Тип фундамента:"), QStringLiteral("Razmer"),
                    QStringLiteral("Марка стойки (грибовидного подножника):"), QStringLiteral("Construct"),
                    QStringLiteral("Высота стойки (грибовидного подножника), м:"), QStringLiteral("L"),
                    QStringLiteral("Длина стороны стойки (стержня грибовидного подножника), м:"), QStringLiteral("D1"),
                    QStringLiteral("Толщина верхнего слоя земли, м:"), QStringLiteral("D2"),
                    QStringLiteral("Глубина заложения фундамента, м:"), QStringLiteral("T"),
                    QStringLiteral("Расстояние между стойками (подножниками в ряду), м:"), QStringLiteral("A"),
                    QStringLiteral("Расстояние между рядами подножников, м:"), QStringLiteral("B")});

    // Fitting and the sweeps: the two layers, H, Lв and the distances of the type.
    using fundunt2::A1Name;
    using fundunt2::A2Name;
    using fundunt2::AName;
    using fundunt2::HName;
    using fundunt2::LvName;
    // Each text states the order the range must have: the upper layer runs downward from 5 to 1,
    // the depth upward from 1 to the height.
    const QString down = QStringLiteral("начальное значение больше конечного");
    const QString up = QStringLiteral("начальное значение меньше конечного");
    soil->addFitParams();
    addFitParam(FitOffer{HName, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("double"), QString(),
                         QString(), down, 2, QStringLiteral("H, м"), QStringLiteral("H, м - толщина (мощность) верхнего слоя земли, м")},
                EditH);
    // Built on demand because the upper end is the height of the current row; a fixed offer would
    // keep the height of an earlier stand.
    addDynamicFitParam(
        [this, up](bool) {
            const QString l = num::general(height());
            FitOffer o{LvName, QStringLiteral("1"), l, QStringLiteral("0,1"), QStringLiteral("double"), QStringLiteral("1"), l, up, 1,
                       QStringLiteral("Lв, м"), QStringLiteral("Lв, м - глубина заложения фундамента, м")};
            o.ownBounds = true;
            return o;
        },
        EditLv);
    // The ends follow from the current depth and the permitted ratios. At 3 m four stands get 0.4
    // * 3 = 1.2 up to 2.2 * 3 = 6.6 m. Footings run downward from 2.7 * 3 / 0.6 = 13.5 to 8.1 m,
    // the spacings at which the largest a2 gives a2/a1 of 0.6 and 1. A single stand returns an
    // offer without a name, which ButtonFrame1btnPodborClick drops.
    addDynamicFitParam(
        [this, up, down](bool) {
            const double lv = FieldNumber(EditLv);
            if (type() == fund2::Type::FourStands)
                return FitOffer{AName, num::computed(0.4 * lv), num::computed(2.2 * lv), QStringLiteral("0,1"),
                                QStringLiteral("double"), QString(), QString(), up, 2, QStringLiteral("а, м"),
                                QStringLiteral("а, м - расстояние между стойками, м")};
            if (type() == fund2::Type::FourFootings)
                return FitOffer{A1Name, num::format(QStringLiteral("0.#"), 2.7 * lv / 0.6), num::computed(2.7 * lv),
                                QStringLiteral("0,1"), QStringLiteral("double"), QString(), QString(), down, 2,
                                QStringLiteral("а1, м"), QStringLiteral("а1, м - расстояние между подножниками в ряду, м")};
            return FitOffer{};
        },
        EditA1);
    // At a depth of 3 m the range is 1.2 * 3 = 3.6 to 2.7 * 3 = 8.1 m. Types other than the
    // footings return an offer without a name.
    addDynamicFitParam(
        [this, up](bool) {
            const double lv = FieldNumber(EditLv);
            if (type() != fund2::Type::FourFootings) return FitOffer{};
            return FitOffer{A2Name, num::computed(1.2 * lv), num::computed(2.7 * lv), QStringLiteral("0,1"), QStringLiteral("double"),
                            QString(), QString(), up, 2, QStringLiteral("а2, м"),
                            QStringLiteral("а2, м - расстояние между рядами подножников, м")};
        },
        EditA2);

    addSibling(QStringLiteral("popFundForm"), QStringLiteral("Железобетонные фундаменты..."), QStringLiteral("TFundForm"),
               QStringLiteral("РД 153-34.3-35.125-99"));
    addSibling(QStringLiteral("popFundSvNF"),
               QStringLiteral("Железобетонные фундаменты в многослойной земле (2-слойная модель)..."),
               QStringLiteral("TFundSvNF"), QStringLiteral("РД 153-34.3-35.125-99"));

    // Connected after the starting texts are set. The handler of EditC differs from the others:
    // the field is an output, so its changes come from the catalogue row and not from typing.
    connect(rdgTip, &TRadioGroup::clicked, this, [this] { rdgTipClick(); });
    connect(EditLv, &QLineEdit::textChanged, this, [this] { EditLvChange(); });
    connect(EditH, &QLineEdit::textChanged, this, [this] { EditHChange(); });
    connect(EditC, &QLineEdit::textChanged, this, [this] { EditCChange(); });
    connect(EditA1, &QLineEdit::textChanged, this, [this] { EditA1Change(); });
    connect(EditA2, &QLineEdit::textChanged, this, [this] { EditA2Change(); });
    applyTypeWidgets();
    resize(1340, 700);
}

// The page of equivalent resistivity serves every type with one table and is finished here. The
// form-coefficient page gets only empty widgets, because its table, columns and notes depend on
// the type and are set by applyTypeWidgets.
void TFundFrm2::buildTablePages()
{
    auto* ratioPage = new QWidget;
    ratioPage->setObjectName(QStringLiteral("TabSheet2"));
    // Without the data module the grid and navigator are created with no table, so the form can
    // still be built.
    DbTable* vert = DataModule1 ? DataModule1->tblVertLand2 : nullptr;
    DBNavigator4 = dlg::navigator(ratioPage, QStringLiteral("DBNavigator4"), vert);
    DBNavigator4->setConfirmDelete(false);
    DBGrid4 = dlg::grid(ratioPage, QStringLiteral("DBGrid4"), vert);
    dlg::setColumns(DBGrid4,
                    {fundunt2::column(QStringLiteral("P1_P2"), QStringLiteral("p1/p2"), 70,
                                      {"1", "2", "3", "4", "5", "6", "7", "9", "10", "20", "30", "50"}),
                     fundunt2::column(QStringLiteral("H_Lv"), QStringLiteral("H/Lв"), 70,
                                      {"0,2", "0,4", "0,6", "0,8", "0,9", "0,95", "1", "1,25"}),
                     fundunt2::column(QStringLiteral("Pe_P2"), QStringLiteral("рэ/р2"), 70)});
    auto* ratioLayout = new QVBoxLayout(ratioPage);
    ratioLayout->addWidget(DBNavigator4);
    ratioLayout->addWidget(DBGrid4, 1);
    ratioLayout->addWidget(dlg::noteLabel(
        ratioPage, {QStringLiteral("p1/p2 - отношение удельных сопротивлений верхнего и нижнего слоев земли"),
                    QStringLiteral("H/Lв - отношение толщины верхнего слоя земли к глубине заложения фундамента"),
                    QStringLiteral("рэ/р2 - отношение эквивалентного удельного сопротивления земли к удельному "
                                   "сопротивлению нижнего слоя")}));
    PageControl1->addTab(ratioPage, QStringLiteral("рэ/р2"));

    auto* kfPage = new QWidget;
    kfPage->setObjectName(QStringLiteral("TabSheet3"));
    DBNavigator1 = dlg::navigator(kfPage, QStringLiteral("DBNavigator1"), nullptr);
    DBNavigator1->setConfirmDelete(false);
    DBGrid1 = dlg::grid(kfPage, QStringLiteral("DBGrid1"), nullptr);
    MemoKfPrim = new QPlainTextEdit(kfPage);
    MemoKfPrim->setObjectName(QStringLiteral("MemoKfPrim"));
    MemoKfPrim->setReadOnly(true);
    MemoKfPrim->setMaximumHeight(90);
    auto* kfLayout = new QVBoxLayout(kfPage);
    kfLayout->addWidget(DBNavigator1);
    kfLayout->addWidget(DBGrid1, 1);
    kfLayout->addWidget(MemoKfPrim);
    PageControl1->addTab(kfPage, QStringLiteral("  Кф"));
}

// --- the type and the chosen stand or footing ----------------------------------------------

fund2::Type TFundFrm2::type() const { return static_cast<fund2::Type>(std::clamp(rdgTip->itemIndex(), 0, 2)); }

// One and four stands share a table, so switching between them keeps the same catalogue; only the
// footings have their own. Returns nullptr without a data module, and the caller passes that on to
// the catalogue.
DbTable* TFundFrm2::referenceTable() const
{
    if (!DataModule1) return nullptr;
    return type() == fund2::Type::FourFootings ? DataModule1->tblSbFund : DataModule1->tblSvFund;
}

bool TFundFrm2::hasRecord() const { return catalogue_->hasRow(); }
// Height is at position 2 and cross size at position 3 for stands and footings alike, so the
// calculation need not know which table is shown. The stored L and D1 use the same positions.
double TFundFrm2::height() const { return catalogue_->value(2); }
double TFundFrm2::crossSize() const { return catalogue_->value(3); }

// Refits the form to the selected type: conditions, tables, captions, enabled fields and tooltips.
// It calculates nothing; rdgTipClick calls it first and then brings the values up to date.
void TFundFrm2::applyTypeWidgets()
{
    using fundunt2::column;
    using fundunt2::steps;
    const fund2::Type t = type();
    const bool stands = t != fund2::Type::FourFootings;
    // Skipped while the form is hidden, as during construction; ActivateFields goes through
    // rdgTipClick and comes here again. The files are numbered from 1, so the first type, value 0,
    // loads Fund2F_1.bmp.
    if (isVisible()) LoadPictureFile(Image1, QStringLiteral("Fund2F_%1.bmp").arg(int(t) + 1));

    // Conditions, the form coefficient table and its notes.
    DbTable* kf = nullptr;
    // The number of key columns grows with the type: c/Lв alone for one stand, a/Lв and c/Lв for
    // four, and a2/Lв, a2/a1 and c/Lв for the footings. The coefficient itself is in R1 each time.
    QVector<dlg::Column> kfColumns;
    QStringList kfNotes;
    const QString cNote = QStringLiteral("c/Lв - отношение поперечного размера стойки к глубине ее заложения");
    const QString kfNote = QStringLiteral("Кф - коэффициент формы");
    if (t == fund2::Type::SingleStand) {
        lblUslov3->setText(QStringLiteral("с/Lв = 0,02 .. 0,2"));
        lblUslov4->clear();
        lblUslov5->clear();
        kf = DataModule1 ? DataModule1->tblFund1 : nullptr;
        // The pick list has ten values, 0.02 to 0.2, and the drop-down shows ten rows, so it opens
        // without scrolling.
        kfColumns = {column(QStringLiteral("C_Lv"), QStringLiteral("с/Lв"), 75, steps(0.02, 0.2, 0.02), 10),
                     column(QStringLiteral("R1"), QStringLiteral("Кф"), 75)};
        kfNotes = {cNote, kfNote};
    } else if (t == fund2::Type::FourStands) {
        lblUslov3->setText(QStringLiteral("a/Lв = 0,4 .. 2,2"));
        lblUslov4->setText(QStringLiteral("с/Lв = 0,02 .. 0,07"));
        lblUslov5->clear();
        kf = DataModule1 ? DataModule1->tblFund4 : nullptr;
        kfColumns = {column(QStringLiteral("A_Lv"), QStringLiteral("а/Lв"), 60, steps(0.4, 2.2, 0.2), 10),
                     column(QStringLiteral("C_Lv"), QStringLiteral("с/Lв"), 60, steps(0.02, 0.07, 0.01)),
                     column(QStringLiteral("R1"), QStringLiteral("Кф"), 60)};
        kfNotes = {QStringLiteral("а/Lв - отношение расстояния между стойками к глубине их заложения"), cNote, kfNote};
    } else {
        lblUslov3->setText(QStringLiteral("a2/Lв = 1,2 .. 2,7"));
        lblUslov4->setText(QStringLiteral("a2/a1 = 0,6 .. 1"));
        lblUslov5->setText(QStringLiteral("с/Lв = 0,08 .. 0,22"));
        kf = DataModule1 ? DataModule1->tblFund4gr : nullptr;
        // The last value, 2.7, is off the 0.2 grid and is appended by hand: eight steps from 1.2
        // to 2.6 plus one make the nine rows of the drop-down.
        kfColumns = {column(QStringLiteral("A2_Lv"), QStringLiteral("а2/Lв"), 48, steps(1.2, 2.6, 0.2) << QStringLiteral("2,7"), 9),
                     column(QStringLiteral("A2_A1"), QStringLiteral("а2/а1"), 48, {QStringLiteral("0,6"), QStringLiteral("1")}),
                     column(QStringLiteral("C_Lv"), QStringLiteral("с/Lв"), 48,
                            {QStringLiteral("0,08"), QStringLiteral("0,1"), QStringLiteral("0,2"), QStringLiteral("0,22")}),
                     column(QStringLiteral("R1"), QStringLiteral("Кф"), 48)};
        kfNotes = {QStringLiteral("а2/Lв - отношение расстояния между рядами подножников к глубине заложения подножников"),
                   QStringLiteral("а2/а1 - отношение расстояния между рядами подножников к расстоянию между подножниками в ряду"),
                   QStringLiteral("c/Lв - отношение поперечного размера стержня подножника к глубине заложения подножника"),
                   kfNote};
    }
    // The table goes in before its columns. When there is none, the grid and navigator are
    // detached and the column setup is skipped.
    DBGrid1->setTable(kf);
    DBNavigator1->setTable(kf);
    if (kf) dlg::setColumns(DBGrid1, kfColumns);
    MemoKfPrim->setPlainText(kfNotes.join(QLatin1Char('\n')));

    // The reference table of the type.
    lblStoyka->setText(stands ? QStringLiteral("Стойки.") : QStringLiteral("Подножники."));
    QVector<dlg::Column> refColumns;
    if (stands)
        refColumns = {column(QStringLiteral("Marka"), QStringLiteral("Марка"), 70), column(QStringLiteral("Dlina"), QStringLiteral("L, м"), 70),
                      column(QStringLiteral("Diam"), QStringLiteral("с, м"), 70)};
    else
        refColumns = {column(QStringLiteral("Marka"), QStringLiteral("Марка"), 45), column(QStringLiteral("DlinaSt"), QStringLiteral("L, м"), 35),
                      column(QStringLiteral("DiamSt"), QStringLiteral("с, м"), 35), column(QStringLiteral("DlinaPl"), QStringLiteral("с1, м"), 35),
                      column(QStringLiteral("ShirPl"), QStringLiteral("c2, м"), 35), column(QStringLiteral("VusPl"), QStringLiteral("d, м"), 35)};
    catalogue_->show(referenceTable(), refColumns,
                     stands ? QStringLiteral("Марка - марка стойки\nL, м - полная высота стойки\nc, м - поперечный размер стойки")
                            : QStringLiteral("Марка - марка подножника\nL, м - полная высота подножника\n"
                                             "c, м - поперечный размер стержня подножника\nc1, м - длина плиты подножника\n"
                                             "c2, м - ширина плиты подножника\nd, м - высота плиты подножника"));
    lblC->setText(stands ? QStringLiteral("c - поперечный размер стойки, м:") : QStringLiteral("c - поперечный размер стержня, м:"));

    // The distances the type uses.
    const bool a = t != fund2::Type::SingleStand, a2 = t == fund2::Type::FourFootings;
    // The field for the ratio to the depth belongs to this group although footings show a2/Lв in
    // it: it is in use for both four-part types.
    for (QWidget* w : {static_cast<QWidget*>(lblA1), static_cast<QWidget*>(EditA1), static_cast<QWidget*>(btnA1_1),
                       static_cast<QWidget*>(btnA1_01), static_cast<QWidget*>(btnA1_001), static_cast<QWidget*>(lblA_Lv),
                       static_cast<QWidget*>(EditA_Lv)})
        w->setEnabled(a);
    for (QWidget* w : {static_cast<QWidget*>(lblA2), static_cast<QWidget*>(EditA2), static_cast<QWidget*>(btnA2_1),
                       static_cast<QWidget*>(btnA2_01), static_cast<QWidget*>(btnA2_001), static_cast<QWidget*>(lblA2_A1),
                       static_cast<QWidget*>(EditA2_A1)})
        w->setEnabled(a2);
    lblA1->setText(a2 ? QStringLiteral("а1 - расстояние в ряду, м:") : QStringLiteral("а - расстояние между стойками, м:"));
    // One field serves two ratios, so its caption must change together with the branch in
    // UpdateRatios that fills it.
    lblA_Lv->setText(a2 ? QStringLiteral("а2/Lв:") : QStringLiteral("а/Lв:"));
    lblA2_A1->setText(QStringLiteral("а2/a1:"));

    lblC_Lv->setToolTip(stands ? QStringLiteral("Отношение поперечного размера стойки к глубине заложения фундамента")
                               : QStringLiteral("Отношение поперечного размера стержня подножника к глубине заложения фундамента"));
    lblA_Lv->setToolTip(stands ? QStringLiteral("Отношение расстояния между стойками к глубине заложения фундамента")
                               : QStringLiteral("Отношение расстояния между рядами подножников к глубине заложения фундамента"));
    lblRangeC->setToolTip(stands ? QStringLiteral("Диапазон допустимых значений поперечного размера стойки для текущего значения "
                                                  "глубины заложения фундамента")
                                 : QStringLiteral("Диапазон допустимых значений поперечного размера стержня подножника для "
                                                  "текущего значения глубины заложения фундамента"));
    const QString lvHint = QStringLiteral("Диапазон допустимых значений глубины заложения фундамента для текущих значений "
                                          "толщины верхнего слоя земли, ");
    lblRangeLv->setToolTip(
        t == fund2::Type::SingleStand ? lvHint + QStringLiteral("полной высоты стойки и поперечного размера стойки")
        : t == fund2::Type::FourStands
            ? lvHint + QStringLiteral("полной высоты стойки, поперечного размера стойки и расстояния между стойками")
            : lvHint + QStringLiteral("полной высоты подножника, поперечного размера стержня подножника и расстояния между рядами "
                                      "подножников"));
    lblRangeA1->setToolTip(t == fund2::Type::SingleStand ? QString()
                           : t == fund2::Type::FourStands
                               ? QStringLiteral("Диапазон допустимых значений расстояния между стойками для текущего значения "
                                                "глубины заложения фундамента")
                               : QStringLiteral("Диапазон допустимых значений расстояния между подножниками в ряду для текущего "
                                                "значения расстояния между рядами подножников"));
    // Set only for footings; for the other types ShowRangeA2 leaves this hint blank, so it needs
    // no tooltip of its own.
    if (a2)
        lblRangeA2->setToolTip(QStringLiteral("Диапазон допустимых значений расстояния между рядами подножников для текущих "
                                              "значений глубины заложения фундамента и расстояния между подножниками в ряду"));
}

// With a current row DataSource1DataChange does the whole refresh. An empty table gives it no
// stand to take over, so the ratios, the automatic step and the ranges are done here. While the
// form is being activated no automatic step is started.
void TFundFrm2::rdgTipClick()
{
    applyTypeWidgets();
    DataSource1DataChange();
    if (!hasRecord()) {
        UpdateRatios();
        if (!activating()) AutoStep();
        ShowRanges();
    }
}

// Takes the current row over into the form: cross size, then depth and elevation, then the ratios
// and hints. While the catalogue is not browsing, the dimensions stay untouched and only the
// buttons are refreshed.
void TFundFrm2::DataSource1DataChange()
{
    if (!catalogue_->browsing()) {
        UpdateButtons();
        return;
    }
    // A text that differs fires EditCChange, which may move the depth while linking is on. The
    // depth is therefore settled below, after this line.
    EditC->setText(catalogue_->text(3));
    // Identifies the stand by type, key and height, so an edited height counts as another stand
    // although the key is the same, while an edited cross size does not. The exchange below stores
    // the new text on every pass, not only on activation, so the next opening compares with the
    // row last shown.
    const QString stand = QString::number(int(type())) + u' ' + catalogue_->kod() + u' ' + catalogue_->text(2);
    // The elevation stays; the depth follows the chosen height. Without an elevation (the depth
    // was no number) the stand stands on the ground.
    const bool same = std::exchange(standShown_, stand) == stand;
    if (activating() && same) {
        // Opened again on the stand it showed: the depth stays as the user left it.
    } else if (EditLo->text().isEmpty()) {
        // Without the guard the change of depth could pass for typing if the depth field has the
        // focus, and EditLvChange would start moving the linked dimensions.
        const Writing writing(writing_);
        EditLv->setText(catalogue_->text(2));
        EditLo->setText(QStringLiteral("0"));
    } else if (CheckFloat(EditLo, QStringLiteral("возвышения над землей"), true)) {
        // A height of 3.5 m with an elevation of 0.5 m gives a depth of 3 m. An elevation of 4 m
        // would leave nothing in the ground, so the stand is then sunk to its full 3.5 m and the
        // elevation returns to 0.
        const double l = height(), lo = num::parseOr(EditLo->text(), 0);
        if (l > lo) {
            setDim(EditLv, l - lo);
        } else {
            const Writing writing(writing_);
            EditLv->setText(catalogue_->text(2));
            EditLo->setText(QStringLiteral("0"));
        }
    }
    // Done explicitly because the depth was written under the guard and its own handler returned
    // early.
    UpdateRatios();
    if (!activating()) AutoStep();
    ShowRanges();
}

// Finds the saved stand and then writes the depth, in that order, since a change of row can set a
// depth of its own. If the key is empty or gone but another row is current, a message is shown and
// that row is taken at full depth. With no row at all the fields stay as they are.
void TFundFrm2::restoreRecord(const QString& kod, const QString& lv)
{
    const Writing writing(writing_);
    if (!kod.isEmpty() && catalogue_->locate(kod)) {
        EditLv->setText(lv);
        // The elevation is worked out from the height of the row just located, so it may only
        // follow a successful locate and the new depth.
        setElevation();
    } else if (hasRecord()) {
        const bool footing = type() == fund2::Type::FourFootings;
        msg::error(fund::VanishedText(fromBuffer_, footing ? QStringLiteral("грибовидный подножник") : QStringLiteral("стойка"),
                                      !footing));
        EditLv->setText(catalogue_->text(2));
        EditLo->setText(QStringLiteral("0"));
    }
}

// --- linked dimensions ---------------------------------------------------------------------

bool TFundFrm2::fromUser(QLineEdit* edit) const { return !writing_ && focusWidget() == edit; }

// A silent test for a positive number. On failure v is left untouched, so callers start it at 0
// and either test the result or pass that 0 on as "no value".
bool TFundFrm2::valid(QLineEdit* edit, double& v) const
{
    if (!CheckPositiveFloat(edit, QString(), false)) return false;
    v = FieldNumber(edit);
    return true;
}

// Writes a dimension the program has worked out, rounded to the millimetre. The guard keeps one
// linked field from driving the next and starting a chain of changes.
void TFundFrm2::setDim(QLineEdit* edit, double v)
{
    const Writing writing(writing_);
    edit->setText(num::general(num::round(v, 3)));
}

// Height 3.5 and depth 3 give 0.5. A depth beyond the height gives a negative elevation here; the
// refusal comes later, from the checks. Does nothing while the catalogue is not browsing.
void TFundFrm2::setElevation()
{
    double lv = 0;
    if (!catalogue_->browsing()) return;
    const Writing writing(writing_);
    // No elevation stands for a depth that is no number.
    if (num::tryParse(EditLv->text(), lv)) EditLo->setText(num::general(num::round(height() - lv, 3)));
    else EditLo->clear();
}

namespace {

// The height that caps the depth; none without a stand or footing.
double fundunt2Cap(bool has, double l) { return has ? l : std::numeric_limits<double>::infinity(); }

}  // namespace

// Linking needs a valid number in every dimension the type uses; with one missing nothing is
// moved, but the elevation, ratios and hints are still refreshed. A depth that is no number thus
// blanks the elevation instead of leaving an old one.
void TFundFrm2::EditLvChange()
{
    if (!fromUser(EditLv)) return;
    fund2::Dims d;
    const fund2::Type t = type();
    if (ButtonFrame1->btnLinkParam->isChecked() && valid(EditLv, d.lv) && valid(EditH, d.h)
        && (t != fund2::Type::FourStands || valid(EditA1, d.a1))
        && (t != fund2::Type::FourFootings || (valid(EditA1, d.a1) && valid(EditA2, d.a2)))) {
        // The depth leads and the others follow: the upper layer for every type, plus the spacing
        // for four stands or the row spacing for footings. For footings a1 is read but not written
        // back.
        fund2::LinkFromLv(t, d);
        setDim(EditH, d.h);
        if (t == fund2::Type::FourStands) setDim(EditA1, d.a1);
        if (t == fund2::Type::FourFootings) setDim(EditA2, d.a2);
    }
    setElevation();
    UpdateRatios();
    AutoStep();
    ShowRanges();
}

// The depth follows the layer, limited by the height of the current row; without a row the limit
// is infinite. A moved depth changes the elevation too, so setElevation stands inside the branch.
void TFundFrm2::EditHChange()
{
    if (!fromUser(EditH)) return;
    fund2::Dims d;
    if (ButtonFrame1->btnLinkParam->isChecked() && valid(EditH, d.h) && valid(EditLv, d.lv)) {
        fund2::LinkFromH(d, fundunt2Cap(hasRecord(), height()));
        setDim(EditLv, d.lv);
        setElevation();
    }
    UpdateRatios();
    AutoStep();
    ShowRanges();
}

// Has no test for typing, because the field is written by DataSource1DataChange and a user cannot
// edit it. It starts no automatic step either: that method does so itself once the depth is
// settled.
void TFundFrm2::EditCChange()
{
    fund2::Dims d;
    double c = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !valid(EditC, c) || !valid(EditLv, d.lv)) return;
    fund2::LinkFromC(type(), d, c, fundunt2Cap(hasRecord(), height()));
    setDim(EditLv, d.lv);
    UpdateRatios();
    ShowRanges();
}

// What follows the spacing depends on the type. For four stands it is the depth and with it the
// elevation; for footings it is the row spacing, and the depth stays, which is why no height limit
// is handed over there.
void TFundFrm2::EditA1Change()
{
    if (!fromUser(EditA1)) return;
    fund2::Dims d;
    const fund2::Type t = type();
    if (ButtonFrame1->btnLinkParam->isChecked() && valid(EditA1, d.a1)) {
        if (t == fund2::Type::FourStands && valid(EditLv, d.lv)) {
            fund2::LinkFromA1(t, d, fundunt2Cap(hasRecord(), height()));
            setDim(EditLv, d.lv);
            setElevation();
        } else if (t == fund2::Type::FourFootings && valid(EditA2, d.a2)) {
            fund2::LinkFromA1(t, d, 0);
            setDim(EditA2, d.a2);
        }
    }
    UpdateRatios();
    AutoStep();
    ShowRanges();
}

// For footings the row spacing is tied to the depth on one side and to the spacing in the row on
// the other, so both are moved. All three must be valid numbers first. The other types only get
// the refresh.
void TFundFrm2::EditA2Change()
{
    if (!fromUser(EditA2)) return;
    fund2::Dims d;
    if (ButtonFrame1->btnLinkParam->isChecked() && type() == fund2::Type::FourFootings && valid(EditA2, d.a2)
        && valid(EditLv, d.lv) && valid(EditA1, d.a1)) {
        fund2::LinkFromA2(d, fundunt2Cap(hasRecord(), height()));
        setDim(EditLv, d.lv);
        setElevation();
        setDim(EditA1, d.a1);
    }
    UpdateRatios();
    AutoStep();
    ShowRanges();
}

// When linking is switched on, the dimension in focus leads and the others adapt to it. Switching
// it off changes nothing.
void TFundFrm2::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    QWidget* f = focusWidget();
    if (f && (f == rdgTip || rdgTip->isAncestorOf(f))) rdgTipClick();
    else if (f == EditH) EditHChange();
    else if (f == EditA1) EditA1Change();
    else if (f == EditA2) EditA2Change();
    else {
        // EditLvChange ignores a field without the focus, so the depth must receive it first or
        // the call would have no effect.
        EditLv->setFocus();
        EditLvChange();
    }
}

// --- ratios and range hints ----------------------------------------------------------------

void TFundFrm2::UpdateRatios()
{
    // Gives an empty field, not a zero, when an input is missing or the quotient is not finite. A
    // value is rounded before it is tested and turned into text; 2.5 over 3 becomes 0.8333.
    const auto show = [](QLineEdit* out, bool ok, double numerator, double denominator) {
        const double v = ok ? num::roundVisible(numerator / denominator, 4) : 0;
        out->setText(ok && std::isfinite(v) ? num::computed(v) : QString());
    };
    double r1 = 0, r2 = 0, h = 0, lv = 0, a1 = 0, a2 = 0;
    const double c = crossSize();
    // Uses the derived resistivities, the same ones the check of the layer ratio reads, so the
    // ratio shown is the one that is judged.
    const bool rOk = valid(pFrame->EditRo, r1) && valid(pFrame1->EditRo, r2);
    const bool lvOk = valid(EditLv, lv), hOk = valid(EditH, h), a1Ok = valid(EditA1, a1), a2Ok = valid(EditA2, a2);
    show(EditP1_P2, rOk, r1, r2);
    show(EditH_Lv, lvOk && hOk, h, lv);
    show(EditC_Lv, lvOk && hasRecord() && c > 0, c, lv);
    // Four stands and footings share this field: the first show a/Lв, the second a2/Lв, as the
    // caption set by applyTypeWidgets says.
    if (type() == fund2::Type::FourStands) show(EditA_Lv, lvOk && a1Ok, a1, lv);
    if (type() == fund2::Type::FourFootings) {
        show(EditA_Lv, lvOk && a2Ok, a2, lv);
        show(EditA2_A1, a2Ok && a1Ok, a2, a1);
    }
}

// The result of valid is not tested: an unreadable depth reaches RangeH as 0, which must stand for
// "no depth". The other range methods pass missing values in the same way.
void TFundFrm2::ShowRangeH()
{
    double lv = 0;
    valid(EditLv, lv);
    lblRangeH->setText(fund2::RangeH(lv));
}

void TFundFrm2::ShowRangeC()
{
    double lv = 0;
    valid(EditLv, lv);
    lblRangeC->setText(fund2::RangeC(type(), lv));
}

// Every dimension of the type limits the depth, and so does the height of the row. Without a row
// there is no such height, so the hint is blank.
void TFundFrm2::ShowRangeLv()
{
    double h = 0, c = 0, a1 = 0, a2 = 0;
    valid(EditH, h);
    valid(EditC, c);
    valid(EditA1, a1);
    valid(EditA2, a2);
    lblRangeLv->setText(hasRecord() ? fund2::RangeLv(type(), h, c, a1, a2, height()) : QString());
}

void TFundFrm2::ShowRangeA1()
{
    double lv = 0, a2 = 0;
    valid(EditLv, lv);
    valid(EditA2, a2);
    lblRangeA1->setText(fund2::RangeA1(type(), lv, a2));
}

// The row spacing has a meaning for footings only; the blank text clears a hint left from them
// when the type changes.
void TFundFrm2::ShowRangeA2()
{
    double lv = 0, a1 = 0;
    valid(EditLv, lv);
    valid(EditA1, a1);
    lblRangeA2->setText(type() == fund2::Type::FourFootings ? fund2::RangeA2(lv, a1) : QString());
}

// A single change can shift several ranges, as the depth enters those of the upper layer, the
// cross size and the distances, so they are refreshed together.
void TFundFrm2::ShowRanges()
{
    ShowRangeH();
    ShowRangeC();
    ShowRangeLv();
    ShowRangeA1();
    ShowRangeA2();
}

// --- calculation ---------------------------------------------------------------------------

void TFundFrm2::ActivateFields() { rdgTipClick(); }

// Collects the fields for fund2::Compute. The distances are filled only for types that use them
// and otherwise keep their defaults, so a disabled field has no influence. When the lookup finds
// no value, its message is shown and false is returned with the result fields unwritten.
bool TFundFrm2::Compute()
{
    fund2::Inputs in;
    in.ro01 = pFrame->GetRo0();
    in.k1 = FieldNumber(pFrame->EditPKV);
    in.ro02 = pFrame1->GetRo0();
    in.k2 = FieldNumber(pFrame1->EditPKV);
    in.h = FieldNumber(EditH);
    in.lv = FieldNumber(EditLv);
    in.c = crossSize();
    if (type() != fund2::Type::SingleStand) in.a1 = FieldNumber(EditA1);
    if (type() == fund2::Type::FourFootings) in.a2 = FieldNumber(EditA2);
    const fund2::Result r = fund2::Compute(type(), in);
    if (!r.found()) {
        msg::error(r.problem);
        return false;
    }
    showResult(r);
    return true;
}

// Shared by the calculation and the fitting. The three fields must be written before the
// calculation line, which is put together from their texts.
void TFundFrm2::showResult(const fund2::Result& r)
{
    EditVS1->setText(num::general(r.r));
    EditPe_P2->setText(num::general(r.peP2));
    EditKf->setText(num::general(r.kf));
    WriteCalculationOrder();
}

void TFundFrm2::ClearResultExtra() { EditRaschet->clear(); }

void TFundFrm2::WriteCalculationOrder()
{
    // Takes the texts as shown, so the line agrees with the fields to the last digit. With pэ/р2 =
    // 1.5, Кф = 0.4, р2 = 100 and a depth of 3, the formula gives 1.5 * 0.4 * 100 / 3 = 20 Ом.
    EditRaschet->setText(fund2::CalculationLine(EditPe_P2->text(), EditKf->text(), pFrame1->EditRo->text(), EditLv->text(),
                                                EditVS1->text()));
}

// --- soils, load, copy, paste --------------------------------------------------------------

void TFundFrm2::ButtonFrame1btnGruntClick()
{
    // The dialog may give a layer another resistivity, so p1/p2 is refreshed once it returns.
    soil->soilsDialog();
    UpdateRatios();
}

void TFundFrm2::ButtonFrame1btnLoadClick()
{
    // Selects the wording restoreRecord uses when the saved stand is no longer in the table: a
    // stored calculation here, the copy buffer when pasting.
    fromBuffer_ = false;
    {
        // Keeps the change handlers quiet while fields are restored one by one; otherwise a
        // half-restored set could be linked and overwrite saved values. The block ends before the
        // refresh, which is then done once for the complete set.
        const Writing writing(writing_);
        TCalcForm::ButtonFrame1btnLoadClick();
    }
    UpdateRatios();
    ShowRanges();
}

void TFundFrm2::ButtonFrame1btnCopyClick() { TCalcForm::ButtonFrame1btnCopyClick(); }

void TFundFrm2::ButtonFrame1btnPasteClick()
{
    // Set only for the length of the paste and cleared afterwards, so that a later message does
    // not speak of the buffer.
    fromBuffer_ = true;
    {
        const Writing writing(writing_);
        TCalcForm::ButtonFrame1btnPasteClick();
    }
    fromBuffer_ = false;
    UpdateRatios();
    ShowRanges();
}

// --- fitting and the sweeps ----------------------------------------------------------------

void TFundFrm2::ButtonFrame1btnParPodborClick()
{
    // Opens the ranges of the parameter whose field has the focus. The name must match the one
    // FitSet compares, and for the dimensions the number must match that of the offer: 2 for the
    // layer and the distances, 1 for the depth. A distance the type does not use opens nothing.
    QWidget* f = focusWidget();
    const fund2::Type t = type();
    if (f == pFrame->EditRo0) ShowFitRangesDialog(FormCode(), 1, QStringLiteral("Удельное сопротивление верхнего слоя грунта, Ом м"));
    else if (f == pFrame->EditPKV) ShowFitRangesDialog(FormCode(), 2, QStringLiteral("Коэффициент поправки верхнего слоя"));
    else if (f == pFrame1->EditRo0) ShowFitRangesDialog(FormCode(), 1, QStringLiteral("Удельное сопротивление нижнего слоя грунта, Ом м"));
    else if (f == pFrame1->EditPKV) ShowFitRangesDialog(FormCode(), 2, QStringLiteral("Коэффициент поправки нижнего слоя"));
    else if (f == EditH) ShowFitRangesDialog(FormCode(), 2, fundunt2::HName);
    else if (f == EditLv) ShowFitRangesDialog(FormCode(), 1, fundunt2::LvName);
    else if (f == EditA1 && t == fund2::Type::FourStands) ShowFitRangesDialog(FormCode(), 2, fundunt2::AName);
    else if (f == EditA1 && t == fund2::Type::FourFootings) ShowFitRangesDialog(FormCode(), 2, fundunt2::A1Name);
    else if (f == EditA2 && t == fund2::Type::FourFootings) ShowFitRangesDialog(FormCode(), 2, fundunt2::A2Name);
}

void TFundFrm2::ButtonFrame1btnPodborClick()
{
    // Only the distances of the type are offered.
    FitHost host = fitHost();
    // An unnamed offer marks a distance without meaning for the type: a single stand loses both,
    // four stands lose a2, and footings keep both.
    std::erase_if(host.offers, [](const FitOffer& o) { return o.name.isEmpty(); });
    RunParameterFitting(host, frmEU1->EditRtreb->text());
}

bool TFundFrm2::PopupMenu1Popup()
{
    // The fitting conditions are tested only after the inputs pass, so a refused input ends it
    // there.
    return CheckInputs(true) && CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true);
}

void TFundFrm2::SweepParameter(QLineEdit* field, bool withTable)
{
    // The distances the type does not use have no sweep.
    if ((field == EditA1 && type() == fund2::Type::SingleStand) || (field == EditA2 && type() != fund2::Type::FourFootings))
        return;
    // Tells FitSet that a sweep is running, in which linked dimensions move along with the swept
    // one. Ordinary fitting leaves the flag off and changes only the parameter it was given. It
    // must be cleared after the call, or the next fitting would link as well.
    sweeping_ = true;
    TCalcForm::SweepParameter(field, withTable);
    sweeping_ = false;
}

// Copies the fields into fit_, on which the steps then work without touching the form. Starting
// from a fresh Fit also drops the result of an earlier run. Cross size and height are taken once,
// since neither is a fitted parameter.
void TFundFrm2::FitStart()
{
    fit_ = Fit{};
    fit_.in.ro01 = FieldNumber(pFrame->EditRo0);
    fit_.in.k1 = FieldNumber(pFrame->EditPKV);
    fit_.in.ro02 = FieldNumber(pFrame1->EditRo0);
    fit_.in.k2 = FieldNumber(pFrame1->EditPKV);
    fit_.in.h = FieldNumber(EditH);
    fit_.in.lv = FieldNumber(EditLv);
    fit_.in.c = crossSize();
    if (type() != fund2::Type::SingleStand) fit_.in.a1 = FieldNumber(EditA1);
    if (type() == fund2::Type::FourFootings) fit_.in.a2 = FieldNumber(EditA2);
    fit_.l = height();
}

// Puts one trial value into the copy, chosen by the parameter's name; an unknown name changes
// nothing. The spacing of four stands and that of footings in a row have different names but share
// in.a1, as only one of them applies to a type.
void TFundFrm2::FitSet(const QString& name, double value)
{
    fund2::Inputs& in = fit_.in;
    const fund2::Type t = type();
    if (name == QStringLiteral("Удельное сопротивление верхнего слоя грунта, Ом м")) in.ro01 = value;
    else if (name == QStringLiteral("Коэффициент поправки верхнего слоя")) in.k1 = value;
    else if (name == QStringLiteral("Удельное сопротивление нижнего слоя грунта, Ом м")) in.ro02 = value;
    else if (name == QStringLiteral("Коэффициент поправки нижнего слоя")) in.k2 = value;
    else if (name == fundunt2::HName) in.h = value;
    else if (name == fundunt2::LvName) in.lv = value;
    else if (name == fundunt2::AName || name == fundunt2::A1Name) in.a1 = value;
    else if (name == fundunt2::A2Name) in.a2 = value;
    // The sweeps move the linked dimensions along while linking is on.
    if (!sweeping_ || !ButtonFrame1->btnLinkParam->isChecked()) return;
    // The values are listed in the order layer, depth, a1, a2, which must agree with the members
    // of Dims. The trial value is already in the copy, so the link functions start from it.
    fund2::Dims d{in.h, in.lv, in.a1, in.a2};
    if (name == fundunt2::HName) fund2::LinkFromH(d, fit_.l);
    else if (name == fundunt2::LvName) fund2::LinkFromLv(t, d);
    else if (name == fundunt2::AName || name == fundunt2::A1Name) fund2::LinkFromA1(t, d, fit_.l);
    else if (name == fundunt2::A2Name) fund2::LinkFromA2(d, fit_.l);
    // Everything is copied back, whichever dimension led, so the next FitCompute and the extra
    // sweep columns see the moved values.
    in.h = d.h;
    in.lv = d.lv;
    in.a1 = d.a1;
    in.a2 = d.a2;
}

FitStep TFundFrm2::FitCompute()
{
    // Cleared before anything can return, so a refused step cannot pass off the result of the
    // previous one as its own.
    fit_.computed = false;
    // Outside the tables, or a lookup without a cell: a violated step, never an answer.
    if (!fund2::Applicable(type(), fit_.in, fit_.l)) {
        // The ratio of the layers the step derives, which the check reads as the form shows it.
        QString refused = fund2::RatioRefusal(num::roundVisible(fit_.in.ro01 * fit_.in.k1, 5),
                                              num::roundVisible(fit_.in.ro02 * fit_.in.k2, 5));
        // The step may have failed on a dimension and not on the layers. RatioRefusal then gives
        // no text and the step counts as plainly violated; only a refused layer ratio carries its
        // reason along.
        return refused.isEmpty() ? FitStep::violated() : FitStep::refused(std::move(refused));
    }
    // Reached only with inputs the tables cover. A lookup can still come back without a value,
    // which is reported as missing together with the problem text.
    const fund2::Result r = fund2::Compute(type(), fit_.in);
    if (!r.found()) return FitStep::missing(r.problem);
    // Kept so that FitWriteBack can show the last step without calculating it again.
    fit_.result = r;
    fit_.computed = true;
    return FitStep::result(r.r);
}

// Puts the final state of the copy into the form. The distances are written only for the types
// that use them, so a disabled field keeps its text.
void TFundFrm2::FitWriteBack(const FitOutcome& outcome)
{
    const fund2::Inputs& in = fit_.in;
    {
        // With the guard on, the written values stay exactly as the fitting found them; linking
        // would otherwise shift them again. The elevation follows the depth inside the same block.
        const Writing writing(writing_);
        pFrame->EditRo0->setText(num::general(in.ro01));
        pFrame->EditPKV->setText(num::general(in.k1));
        pFrame1->EditRo0->setText(num::general(in.ro02));
        pFrame1->EditPKV->setText(num::general(in.k2));
        EditH->setText(num::general(in.h));
        EditLv->setText(num::general(in.lv));
        setElevation();
        if (type() != fund2::Type::SingleStand) EditA1->setText(num::general(in.a1));
        if (type() == fund2::Type::FourFootings) EditA2->setText(num::general(in.a2));
    }
    UpdateRatios();
    ShowRanges();
    // A violated outcome or a step without a result leaves no valid resistance for the dimensions
    // now shown, so the old one is cleared instead of staying beside them.
    if (outcome.violated || !fit_.computed) ClearResult();
    else showResult(fit_.result);
}

// Names the dimensions that move along with the swept one, so the table can show them: the same
// ones the link functions change. The columns refer into fit_.in and stay valid when FitStart
// resets fit_, since that assigns to the same object.
std::vector<FitHost::SweepColumn> TFundFrm2::SweepColumns(const QString& name)
{
    using fundunt2::sweepColumn;
    const auto lv = sweepColumn(QStringLiteral("Lв, м"), QStringLiteral("Lв, м - глубина заложения фундамента, м"),
                                fit_.in.lv, EditLv);
    if (name == fundunt2::HName) return {lv};
    if (name == fundunt2::AName) return {lv};
    const auto a2 = sweepColumn(QStringLiteral("а2, м"), QStringLiteral("а2, м - расстояние между рядами подножников, м"),
                                fit_.in.a2, EditA2);
    // Footings keep their depth when the spacing in the row leads, so only the row spacing is
    // added.
    if (name == fundunt2::A1Name) return {a2};
    if (name == fundunt2::A2Name)
        return {lv, sweepColumn(QStringLiteral("а1, м"), QStringLiteral("а1, м - расстояние между подножниками в ряду, м"),
                                fit_.in.a1, EditA1)};
    // The depth moves the upper layer for every type, and also the spacing for four stands or the
    // row spacing for footings; a single stand has just the one extra column.
    if (name == fundunt2::LvName) {
        std::vector<FitHost::SweepColumn> cols{
            sweepColumn(QStringLiteral("H, м"), QStringLiteral("H, м - толщина (мощность) верхнего слоя земли, м"),
                        fit_.in.h, EditH)};
        if (type() == fund2::Type::FourStands)
            cols.push_back(sweepColumn(QStringLiteral("а, м"), QStringLiteral("а, м - расстояние между стойками, м"),
                                       fit_.in.a1, EditA1));
        if (type() == fund2::Type::FourFootings) cols.push_back(a2);
        return cols;
    }
    // Soil parameters move no dimension, so their tables get no extra columns.
    return {};
}

// Gives nullptr when the registry returns no form or one of another class, so callers must test
// it.
TFundFrm2* FundFrm2() { return qobject_cast<TFundFrm2*>(app::formByClass(QStringLiteral("TFundFrm2"))); }

namespace structures {

void registerFundFrm2()
{
    // The class name is the key under which FundFrm2 looks the form up, so the two texts must
    // agree. The lambda builds a form when it is called, not at registration.
    app::bindForm(QStringLiteral("TFundFrm2"), [] { return new TFundFrm2; });
    // The drawer is bound as a static method, so the formula can be drawn without an open form;
    // the number passed along is not used.
    app::bindDrawer(QStringLiteral("TFundFrm2.DrawFormulaR"), [](draw::Bitmap& bm, int) { TFundFrm2::DrawFormulaR(bm); });
}

}  // namespace structures
