/*
 * Runs the input form: it checks the fields, hands their values to the luchvert2 functions and
 * shows the coefficients, R and the formula with numbers. A typed geometric value passes through
 * geometryChanged, which refreshes the ratios and ranges, moves the dependent inputs when linking
 * is on and then lets the automatic step calculate. The flag linking_ marks writes made by the
 * form itself, so that they start no further moves. Fitting and sweeps work on the copies fit_ and
 * fitSoil_ between FitStart and FitWriteBack, and the fields receive the values at the end.
 */
#include "LuchVert2U.h"

#include "CountEdit.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

namespace luchvert2form {

// These names double as keys: addFitParam offers them, and FitSet and SweepColumns compare against
// them to tell which value a step changes. A text spelled out separately in one place could stop
// matching.
const QString NameH = QStringLiteral("Толщина (мощность) верхнего слоя земли, м");
const QString NameL = QStringLiteral("Длина луча, м");
const QString NameN = QStringLiteral("Количество лучей, шт.");
const QString NameLv = QStringLiteral("Длина вертикального электрода, м");
const QString NameA = QStringLiteral("Расстояние между вертикальными электродами, м");

QLabel* rangeLabel(QWidget* parent, const QString& name, const QString& text, const QString& hint)
{
    QLabel* l = MakeLabel(parent, name, text);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    l->setPalette(pal);
    l->setToolTip(hint);
    return l;
}

// A coefficient table's page: its navigator, the grid of its columns and the note.
void tablePage(QTabWidget* pages, const QString& sheet, const QString& caption, DbNavigator*& nav, const QString& navName,
               DbGrid*& grid, const QString& gridName, const QStringList& notes)
{
    // The page is made without a parent; addTab below hands it to the tab widget, which then owns
    // it together with its navigator, grid and note.
    auto* page = new QWidget;
    page->setObjectName(sheet);
    nav = new DbNavigator(page);
    nav->setObjectName(navName);
    dlg::setupNavigator(nav);
    nav->setConfirmDelete(false);
    grid = new DbGrid(page);
    grid->setObjectName(gridName);
    auto* note = new QGroupBox(QStringLiteral(" Примечание "), page);
    auto* noteLayout = new QVBoxLayout(note);
    noteLayout->addWidget(dlg::noteLabel(note, notes));
    auto* box = new QVBoxLayout(page);
    box->addWidget(nav);
    box->addWidget(grid, 1);
    box->addWidget(note);
    pages->addTab(page, caption);
}

dlg::Column column(const QString& field, const QString& title, const QStringList& picks = {})
{
    dlg::Column c(field, title, 60);
    c.pickList = picks;
    c.dropDownRows = int(picks.size());
    return c;
}

// The grids' columns, set once their tables are open.
QVector<dlg::Column> columnsA()
{
    // The picks for D/L and N run over the range of the method's limits, 0,00025 .. 0,004 and 2 ..
    // 6; the coefficient itself has no pick list.
    return {column(QStringLiteral("D_L"), QStringLiteral("D/L"), {"0,00025", "0,0005", "0,001", "0,002", "0,004"}),
            column(QStringLiteral("N"), QStringLiteral("N, шт."), {"2", "3", "4", "5", "6"}),
            column(QStringLiteral("A"), QStringLiteral("A"))};
}

QVector<dlg::Column> columnsB()
{
    return {column(QStringLiteral("Lv_N_L"), QStringLiteral("Lв/(N*L)"),
                      {"0,02", "0,04", "0,06", "0,08", "0,1", "0,2", "0,3", "0,5", "0,8", "1"}),
            column(QStringLiteral("A_Lv"), QStringLiteral("а/Lв"), {"0,5", "1", "2", "4", "8"}),
            column(QStringLiteral("B"), QStringLiteral("Sв"))};
}

QVector<dlg::Column> columnsPe()
{
    return {column(QStringLiteral("P1_P2"), QStringLiteral("p1/p2"),
                      {"1", "2", "3", "4", "5", "6", "8", "10", "20", "30", "50", "100"}),
            column(QStringLiteral("H_t_Lv"), QStringLiteral("(H-T)/Lв"),
                      {"0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "0,95", "1"}),
            column(QStringLiteral("Pe_P2"), QStringLiteral("pэ/p2"))};
}

// CheckPositiveFloat takes a pointer to a non-const edit, hence the cast. The result decides
// whether a derived field is filled, so a half-typed number just leaves it blank.
bool positive(const QLineEdit* e) { return CheckPositiveFloat(const_cast<QLineEdit*>(e), QString(), false); }

}  // namespace luchvert2form

// Builds the widgets first, then connects them, then declares checks, stored fields and fitting
// offers. Values set while building reach neither UpdateRatios nor UpdateRanges, because those
// connections come after; this matters, as both read nearly all inputs and would meet pointers not
// yet assigned.
TLuchVert2F::TLuchVert2F(QWidget* parent) : TCalcForm(parent)
{
    namespace f = luchvert2form;
    setObjectName(QStringLiteral("LuchVert2F"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Многолучевой заземлитель с вертикальными электродами в двухслойной земле."));
    ButtonFrame1->cmbScale->setCurrentText(QStringLiteral("400"));

    // The pages on the left: the conditions, then the tables A, Sв and ρэ/ρ2.
    TablePagesTexts pages;
    pages.conditionsTitle = QStringLiteral(" Условия применения формул ");
    pages.conditions = {QStringLiteral("Для полосы шириной B:  D = 0,5 B"), QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
                        QStringLiteral("p1/p2 = 1 .. 100 "), QStringLiteral("D/L = 0,00025 .. 0,004 "), QStringLiteral("N = 2 .. 6 шт. "),
                        QStringLiteral("Lв/(N*L) = 0,02 .. 1 "), QStringLiteral("a/Lв = 0,5 .. 8 "),
                        QStringLiteral("(H-T)/Lв = 0,1 .. 1 ")};
    pages.noteTitle = QStringLiteral(" Примечание ");
    pages.tableTab = QStringLiteral("   А");
    pages.notes = {QStringLiteral("D/L - отношение диаметра луча заземлителя к длине луча."),
                   QStringLiteral("N, шт. - количество лучей заземлителя."), QStringLiteral("А - коэффициент А.")};
    setUpTablePages(this, pages);
    dlg::setupNavigator(DBNavigator1);
    DBNavigator1->setConfirmDelete(false);
    chkCenterVert = new QCheckBox(QStringLiteral("Центральный вертикальный электрод"), GroupBox1);
    chkCenterVert->setObjectName(QStringLiteral("chkCenterVert"));
    chkCenterVert->setToolTip(QStringLiteral("Наличие вертикального электрода в точке соединения горизонтальных лучей"));
    chkCenterVert->setChecked(true);
    GroupBox1->layout()->addWidget(chkCenterVert);
    f::tablePage(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("   Sв"), DBNavigator2, QStringLiteral("DBNavigator2"),
                 DBGrid2, QStringLiteral("DBGrid2"),
                 {QStringLiteral("Lв/(N*L) - отношение длины вертикального электрода к суммарной длине лучей заземлителя."),
                  QStringLiteral("а/Lв - отношение расстояния между вертикальными электродами к длине вертикального электрода."),
                  QStringLiteral("Sв - коэффициент Sв.")});
    f::tablePage(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("рэ/р2"), DBNavigator3, QStringLiteral("DBNavigator3"),
                 DBGrid3, QStringLiteral("DBGrid3"),
                 {QStringLiteral("p1/p2 - отношение удельных сопротивлений верхнего и нижнего слоев земли."),
                  QStringLiteral("(H-T)/Lv - отношение разницы толщины верхнего слоя земли и глубины заложения заземлителя к длине "
                                 "вертикального электрода."),
                  QStringLiteral("рэ/р2 - отношение эквивалентного удельного сопротивления земли к удельному сопротивлению нижнего "
                                 "слоя.")});

    soil = new TwoLayerSoil(this);
    // pFrame is the upper layer and pFrame1 the lower one throughout the form; both are soil's own
    // frames, and these members are shortcuts to them.
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    frmSech1 = new TfrmSech(this);
    frmEU1 = new TfrmEU(this);

    // The inputs with their spin buttons and range labels.
    auto* inputsBox = new QWidget(this);
    auto* grid = new QGridLayout(inputsBox);
    grid->setContentsMargins(0, 0, 0, 0);
    // A row holds up to three spin buttons. QList::value returns a null pointer for a missing
    // index, so T with two buttons and N with none go through the same call; the range label takes
    // column 5.
    const auto addRow = [&](const char* labelName, const QString& caption, QWidget* field, QList<TSpinButton*> spins,
                            QLabel* range) {
        const int row = AddInputGridRow(grid, MakeLabel(inputsBox, QString::fromUtf8(labelName), caption), field,
                                        spins.value(0), spins.value(1), spins.value(2));
        grid->addWidget(range, row, 5);
    };
    EditH = MakeInputEdit(inputsBox, QStringLiteral("EditH"), QStringLiteral("2"));
    btnH1 = MakeSpin(inputsBox, QStringLiteral("btnH1"), EditH, 1);
    btnH01 = MakeSpin(inputsBox, QStringLiteral("btnH01"), EditH, 0.1);
    btnH001 = MakeSpin(inputsBox, QStringLiteral("btnH001"), EditH, 0.01);
    lblRangeH = f::rangeLabel(inputsBox, QStringLiteral("lblRangeH"), QStringLiteral("( 1,2 <= Н <= 3,2 )"),
                              QStringLiteral("Диапазон допустимых значений толщины (мощности) верхнего слоя земли для текущих "
                                             "значений глубины заложения и длины вертикального электрода"));
    addRow("Label1", QStringLiteral("Н - толщина верхнего слоя земли, м:"), EditH, {btnH1, btnH01, btnH001}, lblRangeH);
    EditGlub = MakeInputEdit(inputsBox, QStringLiteral("EditGlub"), QStringLiteral("0,7"));
    btnT01 = new TSpinButton(inputsBox, QStringLiteral("btnT01"));
    btnT001 = new TSpinButton(inputsBox, QStringLiteral("btnT001"));
    // T is wired by hand because its down step goes through SpinDownToZero, while up uses the
    // ordinary SpinUp. The step is copied into each lambda, as the loop variable is gone when a
    // button is clicked.
    for (auto [b, step] : {std::pair{btnT01, 0.1}, {btnT001, 0.01}}) {
        b->setFocusControl(EditGlub);
        b->setStep(step);
        connect(b, &TSpinButton::upClick, this, [s = step](TSpinButton* sender) { SpinUp(sender, s); });
        connect(b, &TSpinButton::downClick, this, [s = step](TSpinButton* sender) { SpinDownToZero(sender, s); });
    }
    lblRangeT = f::rangeLabel(inputsBox, QStringLiteral("lblRangeT"), QStringLiteral("( 0 <= T < 1,2 )"),
                              QStringLiteral("Диапазон допустимых значений глубины заложения для текущих значений толщины "
                                             "(мощности) верхнего слоя земли и длины вертикального электрода"));
    addRow("Label3", QStringLiteral("T - глубина заложения, м:"), EditGlub, {btnT01, btnT001}, lblRangeT);
    EditDlina = MakeInputEdit(inputsBox, QStringLiteral("EditDlina"), QStringLiteral("10"));
    btnL1 = MakeSpin(inputsBox, QStringLiteral("btnL1"), EditDlina, 1);
    btnL01 = MakeSpin(inputsBox, QStringLiteral("btnL01"), EditDlina, 0.1);
    btnL001 = MakeSpin(inputsBox, QStringLiteral("btnL001"), EditDlina, 0.01);
    lblRangeL = f::rangeLabel(inputsBox, QStringLiteral("lblRangeL"), QStringLiteral("( 5 <= L <= 62,5 )"),
                              QStringLiteral("Диапазон допустимых значений длины луча для текущих значений расчетного диаметра "
                                             "луча, количества лучей и длины вертикального электрода"));
    addRow("lblDV", QStringLiteral("L - длина луча, м:"), EditDlina, {btnL1, btnL01, btnL001}, lblRangeL);
    SpinN = new TCountEdit(inputsBox, QStringLiteral("SpinN"), 2, 6, 2, QStringLiteral("лучей"));
    lblRangeN = f::rangeLabel(inputsBox, QStringLiteral("lblRangeN"), QStringLiteral("( 2 <= N <= 6 )"),
                              QStringLiteral("Диапазон допустимых значений количества лучей для текущих значений длины луча и "
                                             "длины вертикального электрода"));
    addRow("lblN", QStringLiteral("N - количество лучей, шт.:"), SpinN, {}, lblRangeN);
    EditLv = MakeInputEdit(inputsBox, QStringLiteral("EditLv"), QStringLiteral("5"));
    btnLv1 = MakeSpin(inputsBox, QStringLiteral("btnLv1"), EditLv, 1);
    btnLv01 = MakeSpin(inputsBox, QStringLiteral("btnLv01"), EditLv, 0.1);
    btnLv001 = MakeSpin(inputsBox, QStringLiteral("btnLv001"), EditLv, 0.01);
    lblRangeLv = f::rangeLabel(inputsBox, QStringLiteral("lblRangeLv"), QStringLiteral("( 1,25 <= Lв <= 3 )"),
                               QStringLiteral("Диапазон допустимых значений длины вертикального электрода для текущих значений "
                                              "всех остальных параметров"));
    addRow("Label5", QStringLiteral("Lв - длина электрода, м:"), EditLv, {btnLv1, btnLv01, btnLv001}, lblRangeLv);
    EditA = MakeInputEdit(inputsBox, QStringLiteral("EditA"), QStringLiteral("5"));
    btnA1 = MakeSpin(inputsBox, QStringLiteral("btnA1"), EditA, 1);
    btnA01 = MakeSpin(inputsBox, QStringLiteral("btnA01"), EditA, 0.1);
    btnA001 = MakeSpin(inputsBox, QStringLiteral("btnA001"), EditA, 0.01);
    lblRangeA = f::rangeLabel(inputsBox, QStringLiteral("lblRangeA"), QStringLiteral("( 1,25 <= a <= 5 )"),
                              QStringLiteral("Диапазон допустимых значений расстояния между вертикальными электродами для "
                                             "текущих значений длины луча и длины вертикального электрода"));
    addRow("Label6", QStringLiteral("а - расстояние между электродами, м:"), EditA, {btnA1, btnA01, btnA001}, lblRangeA);
    for (QLineEdit* e : {EditH, EditGlub, EditDlina, EditLv, EditA}) BindFloatExitCheck(e);

    // The ratios, coefficients and Nв right of the inputs.
    auto* ratiosBox = new QWidget(this);
    auto* ratios = new QGridLayout(ratiosBox);
    ratios->setContentsMargins(0, 0, 0, 0);
    const auto ratioRow = [&](const QString& name, const QString& caption, const QString& hint) {
        QLineEdit* e = MakeResultEdit(ratiosBox, name, QString(), 80);
        e->setToolTip(hint);
        // mid(4) drops the "Edit" of the field's name, so EditKoefA gets the label lblKoefA; a
        // name without that prefix would lose four other letters.
        QLabel* l = MakeLabel(ratiosBox, QStringLiteral("lbl") + name.mid(4), caption);
        l->setToolTip(hint);
        const int row = ratios->rowCount();
        ratios->addWidget(l, row, 0);
        ratios->addWidget(e, row, 1);
        return e;
    };
    EditP1_P2 = ratioRow(QStringLiteral("EditP1_P2"), QStringLiteral("p1/p2: "),
                         QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев земли"));
    EditD_L = ratioRow(QStringLiteral("EditD_L"), QStringLiteral("D/L: "),
                       QStringLiteral("Отношение расчетного диаметра горизонтального луча к его длине"));
    EditLv_N_L = ratioRow(QStringLiteral("EditLv_N_L"), QStringLiteral("Lв/(N*L): "),
                          QStringLiteral("Отношение длины вертикального электрода к суммарной длине всех лучей заземлителя"));
    EditA_Lv = ratioRow(QStringLiteral("EditA_Lv"), QStringLiteral("a/Lв: "),
                        QStringLiteral("Отношение расстояния между соседними вертикальными электродами к длине вертикального "
                                       "электрода заземлителя"));
    EditH_T_Lv = ratioRow(QStringLiteral("EditH_T_Lv"), QStringLiteral("(H-T)/Lв: "),
                          QStringLiteral("Отношение разницы толщины верхнего слоя земли и глубины заложения к длине "
                                         "вертикального электрода заземлителя"));
    EditKoefA = ratioRow(QStringLiteral("EditKoefA"), QStringLiteral("А: "), QStringLiteral("Коэффициент А (коэффициент подобия)"));
    EditSb = ratioRow(QStringLiteral("EditSb"), QStringLiteral("Sв: "), QStringLiteral("Коэффициент Sв"));
    EditPe_P2 = ratioRow(QStringLiteral("EditPe_P2"), QStringLiteral("pэ/p2: "),
                         QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойной земли рэ и удельного "
                                        "сопротивления нижнего слоя двухслойной земли р2"));
    EditNv = ratioRow(QStringLiteral("EditNv"), QStringLiteral("Nв - количество электродов, шт.:"),
                      QStringLiteral("Количество вертикальных электродов заземлителя, шт."));
    ratios->setRowStretch(ratios->rowCount(), 1);

    const ResistanceResult resistance = MakeResistanceResult(this);
    EditVS1 = resistance.result;
    btnScore = MakeScoreButton(this);
    const CalculationPanelParts calculation =
        MakeCalculationPanel(this, QStringLiteral("Label7"), QStringLiteral("Расчетная формула:   R = pэ/р2 * А * Sв * р2/L, Ом"),
                             QStringLiteral("Label8"));
    PanelRaschet = calculation.frame;
    EditRaschet = calculation.line;

    // The soils and the construction above the inputs, the ratios beside them (three columns
    // side by side would not fit a 1366 pixels wide screen).
    auto* right = new QVBoxLayout;
    right->addWidget(soil->PageControl2);
    right->addWidget(MakeLabel(this, QStringLiteral("Label9"), QStringLiteral("Конструкция луча.")));
    right->addWidget(frmSech1);
    auto* inputsRow = new QHBoxLayout;
    inputsRow->addWidget(inputsBox);
    inputsRow->addSpacing(12);
    inputsRow->addWidget(ratiosBox);
    inputsRow->addStretch();
    right->addLayout(inputsRow);
    auto* resultRow = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(resistance.label), static_cast<QWidget*>(EditVS1), static_cast<QWidget*>(btnScore)})
        resultRow->addWidget(w);
    resultRow->addStretch();
    right->addLayout(resultRow);
    right->addStretch();
    layOutForm(this, ButtonFrame1, PageControl1, right, PanelRaschet, frmEU1);

    // The derived fields follow every change; a typed geometric input links and recalculates.
    soil->onValueChanged = [this](TFrameP*, bool) {
        UpdateRatios();
        UpdateRanges();
    };
    // The pairs need one common type, hence the cast of SpinN. `e = e` and `what = what` copy the
    // structured bindings into the lambda, which outlives the loop.
    for (auto [e, what] : {std::pair{EditH, luchvert2::Changed::H}, {EditGlub, luchvert2::Changed::T},
                           {EditDlina, luchvert2::Changed::L}, {static_cast<QLineEdit*>(SpinN), luchvert2::Changed::N},
                           {EditLv, luchvert2::Changed::Lv}, {EditA, luchvert2::Changed::A}})
        connect(e, &QLineEdit::textChanged, this, [this, e = e, what = what] { geometryChanged(e, what); });
    // The junction's electrode changes Nв and no other ratio: Geometry has no field for it, so R
    // stays the same and no recalculation is needed.
    connect(chkCenterVert, &QCheckBox::toggled, this, [this] { UpdateRatios(); });
    // Before the skeleton's automatic step (addSectionFrame), so that it sees the linked L.
    connect(frmSech1->cmbSech, &QComboBox::activated, this, [this] { sectionChanged(); });
    // activated is emitted for a choice made by the user and not for setCurrentIndex, so a list
    // set by the program does not start the link.
    connect(frmSech1->cmbDiam, &QComboBox::activated, this, [this] { sectionChanged(); });
    for (auto* b : {frmSech1->btnAllMat, frmSech1->btnRecMat, frmSech1->btnDopMat})
        connect(b, &QToolButton::clicked, this, [this] { sectionChanged(); });

    // The skeleton's declarations, in the order of the checks and the stored fields.
    soil->declare();
    addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), pFrame);
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("LuchVert2.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(402, QStringLiteral("Многолучевой заземлитель с вертикальными электродами в двухслойной земле 1."));
    for (QWidget* w : {static_cast<QWidget*>(frmSech1->cmbSech), static_cast<QWidget*>(frmSech1->cmbDiam),
                       static_cast<QWidget*>(EditH), static_cast<QWidget*>(EditGlub), static_cast<QWidget*>(EditDlina),
                       static_cast<QWidget*>(SpinN), static_cast<QWidget*>(EditLv), static_cast<QWidget*>(EditA)})
        addRequiredField(w);

    soil->addChecks();
    addSectionChecks(frmSech1);
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины верхнего слоя земли"));
    addCheck(EditGlub, Check::Depth, QStringLiteral("глубины заложения"));
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины луча"));
    addCondition([this](const FormValues& v) { return refuseUnless(v.count(SpinN) > 0, QString()); });
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("длины электрода"));
    addCheck(EditA, Check::PositiveFloat, QStringLiteral("расстояния между электродами"));
    soil->addRangeChecks();
    addCondition([this](const FormValues& v) {
        // ρ1/ρ2 is rounded to 3 decimals before the test, so 100,0004 counts as 100 and passes.
        // This condition comes last because it divides and relies on fields that have passed their
        // own checks.
        const double ratio = num::round(v(pFrame->EditRo) / v(pFrame1->EditRo), 3);
        const QString problem = luchvert2::LimitProblem(ratio, geometry(v));
        return refuseUnless(problem.isEmpty(), problem);
    });

    addStoredSoil(pFrame);
    // Mind the keys: "P1" and "KP1" hold the lower layer, which the formulas call ρ2, not ρ1.
    addStoredSoil(pFrame1, QStringLiteral("Grunt1"), QStringLiteral("P1"), QStringLiteral("KP1"));
    addStoredSection(frmSech1, QStringLiteral("Размер луча, м:"));
    // D1 stores the layer thickness H, not a diameter; the name is used again in the history list
    // below.
    addStoredEdit(EditH, QStringLiteral("D1"), QStringLiteral("Толщина верхнего слоя грунта, м:"));
    addStoredEdit(EditDlina, QStringLiteral("L"), QStringLiteral("Длина луча, м:"));
    addStoredEdit(EditGlub, QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"));
    addStored(QStringLiteral("Gor"), QStringLiteral("Количество лучей:"), [this] { return QVariant(SpinN->value()); },
              [this](const QString& t) { SpinN->setValue(int(num::parseOr(t, 0))); });
    addStoredEdit(EditLv, QStringLiteral("Vert"), QStringLiteral("Длина вертикального электрода, м:"));
    addStoredEdit(EditA, QStringLiteral("A"), QStringLiteral("Расстояние между вертикальными электродами, м:"));
    // The box is stored as 1 or 0 under D2; on loading, anything but 1 clears it, an unreadable
    // text included. Its caption is empty and the history list below does not name it.
    addStored(QStringLiteral("D2"), QString(), [this] { return QVariant(chkCenterVert->isChecked() ? 1 : 0); },
              [this](const QString& t) { chkCenterVert->setChecked(num::parseOr(t, 0) == 1); });
    // The list alternates caption and field name, so entries have to be added in twos. mid(0, 6)
    // takes the first three pairs from the two-layer soil; the lower layer's pairs follow with the
    // keys given to addStoredSoil above.
    setHistoryList(TwoLayerSoil::historyPairs().mid(0, 6)
                   << QStringLiteral("Тип грунта нижнего слоя:") << QStringLiteral("Grunt1")
                   << QStringLiteral("Удельное сопротивление нижнего слоя, Ом м:") << QStringLiteral("P1")
                   << QStringLiteral("Коэффициент поправки:") << QStringLiteral("KP1")
                   << QStringLiteral("Толщина верхнего слоя грунта, м:") << QStringLiteral("D1")
                   << QStringLiteral("Глубина заложения, м:") << QStringLiteral("T") << QStringLiteral("Конструкция луча:")
                   << QStringLiteral("Construct") << QStringLiteral("Размер луча, м:") << QStringLiteral("Razmer")
                   << QStringLiteral("Длина луча, м:") << QStringLiteral("L") << QStringLiteral("Количество лучей:")
                   << QStringLiteral("Gor") << QStringLiteral("Длина вертикального электрода, м:") << QStringLiteral("Vert")
                   << QStringLiteral("Расстояние между вертикальными электродами, м:") << QStringLiteral("A"));

    soil->addFitParams();
    const QString down = QStringLiteral("начальное значение больше конечного");
    const QString up = QStringLiteral("начальное значение меньше конечного");
    addFitParam(FitOffer{f::NameH, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("double"), {}, {},
                         down, 2, QStringLiteral("H, м"), QStringLiteral("H, м - толщина (мощность) верхнего слоя земли, м")},
                EditH);
    addFitParam(FitOffer{f::NameL, QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("double"), {}, {},
                         up, 2, QStringLiteral("L, м"), QStringLiteral("L, м - длина луча, м")},
                EditDlina);
    // Of these five offers N is the one marked integer and the one with bounds, 2 and 6, the same
    // as SpinN's.
    addFitParam(FitOffer{f::NameN, QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("integer"),
                         QStringLiteral("2"), QStringLiteral("6"), up, 3, QStringLiteral("N, шт."),
                         QStringLiteral("N, шт. - количество лучей, шт.")},
                SpinN);
    addFitParam(FitOffer{f::NameLv, QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("double"), {},
                         {}, up, 2, QStringLiteral("Lв, м"), QStringLiteral("Lв, м - длина вертикального электрода, м")},
                EditLv);
    addFitParam(FitOffer{f::NameA, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("double"), {}, {},
                         down, 2, QStringLiteral("a, м"), QStringLiteral("a, м - расстояние между вертикальными электродами, м")},
                EditA);
    addFitRangeField(EditH, 2, f::NameH);
    addFitRangeField(EditDlina, 2, f::NameL);
    addFitRangeField(SpinN, 3, f::NameN);
    addFitRangeField(EditLv, 2, f::NameLv);
    addFitRangeField(EditA, 2, f::NameA);

    addSibling(QStringLiteral("popGreben2F"), QStringLiteral("Сложный заземлитель в виде \"гребенки\" в двухслойной земле..."),
               QStringLiteral("TGreben2F"),
               QStringLiteral("Бургсдорф В.В., Якобс А.И. Заземляющие устройства электроустановок. - М.: Энергоатомиздат, 1987."));
    resize(1150, 680);
}

// A text that does not parse gives 0, which switches off the diameter rule in Link instead of
// moving L.
double TLuchVert2F::diameter() const { return num::parseOr(frmSech1->designDiameterText(), 0); }

// Strips and angles, recognised by a word in the selected section's caption, take D from EditDiam;
// the rest take it from EditDiam0. Rewording those captions would send them to the second field
// without any error.
QLineEdit* TLuchVert2F::ratioDiameterField() const
{
    const QString c = frmSech1->cmbSech->currentText();
    return c.contains(QStringLiteral("полосовая")) || c.contains(QStringLiteral("угловая")) ? frmSech1->EditDiam
                                                                                            : frmSech1->EditDiam0;
}

// The one mapping from fields to Geometry, shared by the checks, the ranges, the link and the
// calculation. D is no single edit, so it goes through v.fixed under its own key with a function
// that reads it.
luchvert2::Geometry TLuchVert2F::geometry(const FormValues& v) const
{
    luchvert2::Geometry g;
    g.h = v(EditH);
    g.t = v(EditGlub);
    g.d = v.fixed("diameter", [this] { return diameter(); });
    g.l = v(EditDlina);
    g.n = v.count(SpinN);
    g.lv = v(EditLv);
    g.a = v(EditA);
    return g;
}

// Binds the three table pages if the data module exists; a missing table leaves its page unbound,
// and the ratios and ranges are refreshed in any case.
void TLuchVert2F::ActivateFields()
{
    if (DataModule1)
        for (auto [grid, nav, table, columns] :
             {std::tuple{DBGrid1, DBNavigator1, DataModule1->tblLuch_A, luchvert2form::columnsA()},
              {DBGrid2, DBNavigator2, DataModule1->tblLuchVert_B, luchvert2form::columnsB()},
              {DBGrid3, DBNavigator3, DataModule1->tblLuchVert_PeP2, luchvert2form::columnsPe()}})
            if (table) {
                if (!table->isActive()) table->open();
                grid->setTable(table);
                nav->setTable(table);
                dlg::setColumns(grid, columns);
            }
    UpdateRatios();
    UpdateRanges();
}

// Each of these fields is either filled or emptied on a pass, so no ratio of earlier inputs
// remains on display.
void TLuchVert2F::UpdateRatios()
{
    namespace f = luchvert2form;
    // A ratio that overflows (a length typed as 1e-308) is not shown; one too small for its
    // decimals keeps its significant digits.
    const auto show = [](QLineEdit* e, bool ok, double v) { e->setText(ok && std::isfinite(v) ? num::computed(v) : QString()); };
    const bool n = SpinN->SpinNExit(false);  // a count within its range: none derived from 1 ray
    // The quotient is worked out even when a field is empty or 0; division by 0 in doubles yields
    // infinity or NaN and raises no error, and show then writes an empty text.
    show(EditP1_P2, f::positive(pFrame->EditRo) && f::positive(pFrame1->EditRo),
         num::roundVisible(FieldNumber(pFrame->EditRo) / FieldNumber(pFrame1->EditRo), 4));
    QLineEdit* d = ratioDiameterField();
    // The decimals 8, 6, 4 and 4 of the geometric ratios equal those luchVert2Holds compares with,
    // so a shown value can be read against the limits directly.
    show(EditD_L, f::positive(EditDlina) && f::positive(d), num::roundVisible(FieldNumber(d) / FieldNumber(EditDlina), 8));
    show(EditLv_N_L, f::positive(EditLv) && f::positive(EditDlina) && n,
         num::roundVisible(FieldNumber(EditLv) / (SpinN->value() * FieldNumber(EditDlina)), 6));
    show(EditA_Lv, f::positive(EditLv) && f::positive(EditA), num::roundVisible(FieldNumber(EditA) / FieldNumber(EditLv), 4));
    show(EditH_T_Lv, f::positive(EditH) && f::positive(EditGlub) && f::positive(EditLv),
         num::roundVisible((FieldNumber(EditH) - FieldNumber(EditGlub)) / FieldNumber(EditLv), 4));
    const bool nv = f::positive(EditDlina) && f::positive(EditA) && n;
    // L = 10, a = 4 and N = 3 give 3 per ray, so 9, or 10 with the junction's electrode.
    EditNv->setText(nv ? QString::number(luchvert2::RodCount(FieldNumber(EditDlina), FieldNumber(EditA), SpinN->value(),
                                                             chkCenterVert->isChecked()))
                       : QString());
}

// A range is shown once the other inputs it depends on are valid; the input it belongs to is left
// out of the condition. The label therefore still guides the user while that field is empty or
// wrong.
void TLuchVert2F::UpdateRanges()
{
    namespace f = luchvert2form;
    const luchvert2::Geometry g = geometry();
    const bool h = f::positive(EditH), t = f::positive(EditGlub), l = f::positive(EditDlina), lv = f::positive(EditLv),
               a = f::positive(EditA), n = SpinN->SpinNExit(false), d = f::positive(ratioDiameterField());
    // L's range takes the diameter from the field behind D/L, so that label and ratio rest on the
    // same number; the other ranges do not use D.
    luchvert2::Geometry gl = g;
    gl.d = FieldNumber(ratioDiameterField());
    const auto set = [](QLabel* label, bool ok, const luchvert2::Range& r, const QString& name) {
        label->setText(ok ? luchvert2::RangeText(r, name) : QString());
    };
    set(lblRangeH, t && lv, luchvert2::RangeH(g), QStringLiteral("H"));
    set(lblRangeT, h && lv, luchvert2::RangeT(g), QStringLiteral("T"));
    set(lblRangeL, lv && n && d && a, luchvert2::RangeL(gl), QStringLiteral("L"));
    set(lblRangeN, lv && l, luchvert2::RangeN(g), QStringLiteral("N"));
    set(lblRangeLv, h && t && l && n && a, luchvert2::RangeLv(g), QStringLiteral("Lв"));
    set(lblRangeA, lv && l, luchvert2::RangeA(g), QStringLiteral("a"));
}

// Ratios and ranges follow any change, whoever made it; linking and the automatic step follow just
// a change in the focused field.
void TLuchVert2F::geometryChanged(QLineEdit* edit, luchvert2::Changed what)
{
    UpdateRatios();
    UpdateRanges();
    // A change made by the program (load, paste, a linked move, fitting) does nothing further.
    if (linking_ || activating() || !HasInputFocus(edit)) return;
    // Linking precedes AutoStep, so the calculation sees the inputs after their move and not
    // before it. applyLink's writes come back here through textChanged and stop at the linking_
    // test above.
    if (ButtonFrame1->btnLinkParam->isChecked()) applyLink(what);
    AutoStep();
}

// Runs Link on a copy of the inputs and writes back what moved. Either all inputs the rule needs
// are valid or nothing is changed.
void TLuchVert2F::applyLink(luchvert2::Changed what)
{
    namespace f = luchvert2form;
    using C = luchvert2::Changed;
    // The inputs each rule needs.
    QList<QLineEdit*> needs;
    // These lists name the edits Link reads for the case; N is tested apart below. D needs L
    // alone, as Link itself skips the rule without a diameter.
    switch (what) {
    case C::L: needs = {EditDlina, EditLv, EditA}; break;
    case C::N: needs = {EditDlina, EditLv}; break;
    case C::Lv: needs = {EditH, EditGlub, EditDlina, EditLv, EditA}; break;
    case C::A: needs = {EditDlina, EditLv, EditA}; break;
    case C::H:
    case C::T: needs = {EditH, EditGlub, EditLv}; break;
    case C::D: needs = {EditDlina}; break;
    }
    for (QLineEdit* e : needs)
        if (!f::positive(e)) return;
    // N is a divisor in the rules for N and Lв, and the bounds of Lв are multiples of it; a count
    // of 0 would give infinite or zero bounds.
    if ((what == C::L || what == C::N || what == C::Lv) && SpinN->value() <= 0) return;
    luchvert2::Geometry g = geometry();
    // The copy tells afterwards which values moved. An exact comparison is enough, as Link leaves
    // a value within its bounds untouched.
    const luchvert2::Geometry before = g;
    luchvert2::Link(g, what);
    // setText emits textChanged at once, in the middle of the writing; the flag keeps
    // geometryChanged from linking again from a half-moved geometry.
    linking_ = true;
    // An unmoved field is not rewritten, so its text stays as typed, for example 2,50 rather than
    // 2,5.
    const auto write = [](QLineEdit* e, double was, double now) {
        if (now != was) e->setText(num::general(num::round(now, 3)));
    };
    write(EditH, before.h, g.h);
    write(EditGlub, before.t, g.t);
    write(EditDlina, before.l, g.l);
    if (g.n != before.n) SpinN->setValue(g.n);
    write(EditLv, before.lv, g.lv);
    write(EditA, before.a, g.a);
    linking_ = false;
    UpdateRatios();
    UpdateRanges();
}

// A new section changes D, and the rule for D moves L. The ratios and ranges are refreshed even
// with the link off, since D/L and the range of L depend on the diameter.
void TLuchVert2F::sectionChanged()
{
    if (!activating() && ButtonFrame1->btnLinkParam->isChecked()) applyLink(luchvert2::Changed::D);
    UpdateRatios();
    UpdateRanges();
}

// Acts when the link is switched on, not when it is switched off: inputs typed without it are
// adapted to each other at once.
void TLuchVert2F::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    // With T focused the value being edited is kept and the others adapt to it; otherwise L is the
    // reference.
    if (HasInputFocus(EditGlub)) {
        applyLink(luchvert2::Changed::T);
        AutoStep();
        return;
    }
    QWidget* kept = focusWidget();
    EditDlina->setFocus();
    applyLink(luchvert2::Changed::L);
    AutoStep();
    if (kept) kept->setFocus();
}

// ρ0 and Kп are passed apart, since CalcResistance multiplies and rounds them itself. A missing
// table cell shows the lookup's message and returns false before any result field is written.
bool TLuchVert2F::Compute()
{
    const luchvert2::Result r = luchvert2::CalcResistance(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), pFrame1->GetRo0(),
                                                          FieldNumber(pFrame1->EditPKV), geometry());
    if (!r.ok) {
        msg::error(r.problem);
        return false;
    }
    showResult(r);
    return true;
}

// The order line comes last because it is put together from the texts just written. Compute and
// FitWriteBack both show their result here, so a fitted one looks the same as a calculated one.
void TLuchVert2F::showResult(const luchvert2::Result& r)
{
    EditKoefA->setText(num::general(r.a));
    EditSb->setText(num::general(r.sb));
    EditPe_P2->setText(num::general(r.pe));
    EditVS1->setText(num::general(r.r));
    WriteCalcOrder();
}

// EditVS1 is not among them, as the skeleton knows it through setResult; a coefficient field added
// to showResult has to be added here too, or it would outlast its calculation.
void TLuchVert2F::ClearResultExtra()
{
    for (QLineEdit* e : {EditKoefA, EditSb, EditPe_P2, EditRaschet}) e->clear();
}

void TLuchVert2F::WriteCalcOrder()
{
    EditRaschet->setText(luchvert2::CalculationLine(EditPe_P2->text(), EditKoefA->text(), EditSb->text(), pFrame1->EditRo->text(),
                                                    EditDlina->text(), EditVS1->text()));
}

void TLuchVert2F::SyncInstallationRo() { soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this)); }

bool TLuchVert2F::PopupMenu1Popup()
{
    // The upper layer's pair follows the construction list's mode; the lower one is never held.
    return CheckInputs(true) && CheckFitPreconditions(frmEU1->EditRtreb, pFrame->EditRo0, pFrame->EditPKV, pFrame1->EditRo0,
                                                      pFrame1->EditPKV, frmSech1->GetListMode() == 0, true);
}

void TLuchVert2F::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

void TLuchVert2F::ButtonFrame1btnSpecifikationClick()
{
    frmSech1->ShowSpecification(windowTitle(), nullptr, 0, 0, frmSech1, FieldNumber(EditDlina), SpinN->value());
}

// --- fitting -----------------------------------------------------------------------------------

void TLuchVert2F::FitStart()
{
    fitSoil_ = soil->values();
    fit_ = geometry();
    fitResult_ = {};
}

// One name sets one value: the soil gets the first try and the geometry the rest; an unknown name
// is ignored. Linking is applied just to the swept name, so a step without a linked sweep changes
// nothing but its own value.
void TLuchVert2F::FitSet(const QString& name, double value)
{
    namespace f = luchvert2form;
    using C = luchvert2::Changed;
    if (TwoLayerSoil::setValue(fitSoil_, name, value)) return;
    C what;
    if (name == f::NameH) {
        fit_.h = value;
        what = C::H;
    } else if (name == f::NameL) {
        fit_.l = value;
        what = C::L;
    } else if (name == f::NameN) {
        // Steps arrive as doubles, so 2,9999999 has to become 3; a plain cast would cut it to 2.
        fit_.n = int(std::lround(value));
        what = C::N;
    } else if (name == f::NameLv) {
        fit_.lv = value;
        what = C::Lv;
    } else if (name == f::NameA) {
        fit_.a = value;
        what = C::A;
    } else {
        return;
    }
    // A sweep with the link on moves the dependent values as a typed change would; the rules
    // of H, T and Lв need a depth above 0.
    if (sweepLinked_ && name == sweepName_ && !((what == C::H || what == C::Lv) && !(fit_.t > 0))) luchvert2::Link(fit_, what);
}

FitStep TLuchVert2F::FitCompute()
{
    // Cleared first, so a refused step leaves ok = false and FitWriteBack does not show the result
    // of the step before.
    fitResult_ = {};
    // With ρ0₁ = 200, Kп1 = 1,5, ρ0₂ = 50 and Kп2 = 1 the ratio is 300/50 = 6. The limits are
    // tested before the tables are asked, and a limit broken by the step is reported as refused
    // rather than as a missing cell.
    const double ratio = num::round(fitSoil_.ro01 * fitSoil_.k1 / (fitSoil_.ro02 * fitSoil_.k2), 4);
    if (const QString p = luchvert2::LimitProblem(ratio, fit_); !p.isEmpty()) return FitStep::refused(p);
    fitResult_ = luchvert2::CalcResistance(fitSoil_.ro01, fitSoil_.k1, fitSoil_.ro02, fitSoil_.k2, fit_);
    // A step without a table cell is never a success: refused in the calculation's words.
    if (!fitResult_.ok) return FitStep::missing(fitResult_.problem);
    return FitStep::result(fitResult_.r);
}

// Order matters: the fields are written first, because showResult builds the calculation line from
// L and ρ2 as displayed.
void TLuchVert2F::FitWriteBack(const FitOutcome& outcome)
{
    // The link belongs to the sweep that ends here; left on, it would also act in a later fitting
    // of the same name.
    sweepLinked_ = false;
    // ρ1 and ρ2 are formed again from the final ρ0 and Kп, to the 5 decimals CalcResistance uses.
    fitSoil_.ro1 = num::roundVisible(fitSoil_.ro01 * fitSoil_.k1, 5);
    fitSoil_.ro2 = num::roundVisible(fitSoil_.ro02 * fitSoil_.k2, 5);
    linking_ = true;
    soil->writeBack(fitSoil_);
    EditH->setText(num::general(fit_.h));
    EditGlub->setText(num::general(fit_.t));
    EditDlina->setText(num::general(fit_.l));
    SpinN->setValue(fit_.n);
    EditLv->setText(num::general(fit_.lv));
    EditA->setText(num::general(fit_.a));
    linking_ = false;
    // Here the inputs stay as fitted while the result is emptied, so no R stands beside inputs it
    // was not calculated for.
    if (outcome.violated || !fitResult_.ok) {
        ClearResult();
        return;
    }
    showResult(fitResult_);
}

// Besides building the columns it arms the sweep: FitSet reads the two members set here, so this
// has to run before the first step.
std::vector<FitHost::SweepColumn> TLuchVert2F::SweepColumns(const QString& name)
{
    namespace f = luchvert2form;
    sweepLinked_ = ButtonFrame1->btnLinkParam->isChecked();
    sweepName_ = name;
    // Each cell is its number as num::general writes it.
    const auto col = [](const char* title, const char* legend, std::function<double()> value, QWidget* field) {
        return FitHost::SweepColumn{QString::fromUtf8(title), QString::fromUtf8(legend), [value] { return num::general(value()); },
                                    field, value};
    };
    const auto h = col("H, м", "H, м - толщина (мощность) верхнего слоя земли, м", [this] { return fit_.h; }, EditH);
    const auto t = col("T, м", "T, м - глубина заложения, м", [this] { return fit_.t; }, EditGlub);
    const auto l = col("L, м", "L, м - длина луча, м", [this] { return fit_.l; }, EditDlina);
    const FitHost::SweepColumn n{QStringLiteral("N, шт."), QStringLiteral("N, шт. - количество лучей, шт."),
                                 [this] { return QString::number(fit_.n); }, SpinN, [this] { return double(fit_.n); }};
    const auto lv = col("Lв, м", "Lв, м - длина вертикального электрода, м", [this] { return fit_.lv; }, EditLv);
    const auto a = col("a, м", "a, м - расстояние между вертикальными электродами, м", [this] { return fit_.a; }, EditA);
    // A sweep of H shows T and Lв, the two inputs Link moves after H; the column of H itself is
    // not in the list.
    if (name == f::NameH) return {t, lv};
    if (name == f::NameL) return {n, lv, a};
    if (name == f::NameN) return {l, lv};
    // Lв is tied to H, T, L, N and a alike, so its sweep shows them all.
    if (name == f::NameLv) return {h, t, l, n, a};
    if (name == f::NameA) return {lv};
    return {};
}

// Null when the lookup yields no form or one of another class, so callers have to test it.
TLuchVert2F* LuchVert2F() { return qobject_cast<TLuchVert2F*>(app::formByClass(QStringLiteral("TLuchVert2F"))); }

namespace complex {

void registerLuchVert2F()
{
    // The name must equal the class name LuchVert2F() asks for. The factory gives the form no
    // parent.
    app::bindForm(QStringLiteral("TLuchVert2F"), [] { return new TLuchVert2F; });
    app::bindDrawer(QStringLiteral("TLuchVert2F.DrawFormulaR"), [](draw::Bitmap& bm, int) { TLuchVert2F::DrawFormulaR(bm); });
}

}  // namespace complex
