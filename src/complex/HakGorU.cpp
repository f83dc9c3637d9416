/*
 * Builds and runs the form that calculates the resistance of a grounding device made of horizontal
 * electrolytic electrodes in layered soil. The constructor lays out the fields, registers required
 * values and checks with the base form, and connects the handlers. A change of input goes through
 * derived lengths, then a reduction of the layers to a two-layer model, then AutoStep, and these
 * steps keep that order. calcInputs turns the widgets into one plain value set, which the hakgor
 * functions reduce or calculate; model_ and last_ keep their answers. Fields the form fills itself
 * are written through programWrite, so that their change signals start no further calculation.
 */
#include "HakGorU.h"

#include "NumberSpin.h"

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
#include "HakelParts.h"
#include "InputChecks.h"
#include "KitData.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "PrNapUnt.h"
#include "RangeHint.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "btnFrame.h"
#include "pFrame.h"
#include "TwoModelFit.h"
#include "TwoModelTables.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

const QColor HakGorGreen(0xC0, 0xDC, 0xC0);

// A typed number: the key filter, the check on leaving; green for what the fitting varies.
QLineEdit* hakGorInput(QWidget* parent, const QString& name, const QString& text, bool green)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaximumWidth(80);
    if (green) {
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, HakGorGreen);
        e->setPalette(pal);
    }
    InstallFloatKeyFilter(e);
    BindFloatExitCheck(e);
    return e;
}

// No key filter or exit check is attached here. Some of these fields are still inputs of the
// calculation: EditDe, EditLe and EditGlub are read back as numbers by calcInputs. Text that code
// puts into them therefore has to be in a form the num functions can parse, or it counts as 0
// there.
QLineEdit* hakGorOutput(QWidget* parent, const QString& name, int width = 70)
{
    QLineEdit* e = MakeResultEdit(parent, name, {}, width);
    e->setMaximumWidth(width);
    return e;
}

QLabel* hakGorLabel(QWidget* parent, const QString& name, const QString& text, const QString& hint = {})
{
    QLabel* l = MakeLabel(parent, name, text);
    if (!hint.isEmpty()) l->setToolTip(hint);
    return l;
}

}  // namespace

// Starting values are set before the connections near the end, so building the form runs none of
// the handlers connected there. The checks, fit offers and menu actions are lambdas over this and
// read the widgets when they are called, not now; a widget has to exist by then, but its value may
// change freely in between.
THakGorF::THakGorF(QWidget* parent) : TCalcForm(parent)
{
    setObjectName(QStringLiteral("HakGorF"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Горизонтальные электролитические электроды Hakel (2-слойная модель)."));
    frmEU1 = new TfrmEU(this);

    // The product, its placement and the fill.
    auto* inputsBox = new QWidget(this);
    hakel::InputRows rows(inputsBox);
    QGridLayout* g = rows.grid;
    int& row = rows.row;
    rows.addCodeRow(hakGorLabel(inputsBox, QStringLiteral("lblShifrElektrod"), QStringLiteral("Шифр электрода:")),
                    cmbShifrElektrod, btnRefreshShifr);
    EditMaterialElektrod = hakGorOutput(inputsBox, QStringLiteral("EditMaterialElektrod"), 200);
    g->addWidget(hakGorLabel(inputsBox, QStringLiteral("lblMaterialElektrod"), QStringLiteral("Материал электрода:")), row, 0);
    g->addWidget(EditMaterialElektrod, row++, 1, 1, 5);
    EditDe = hakGorOutput(inputsBox, QStringLiteral("EditDe"), 80);
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblDe"), QStringLiteral("D - диаметр электрода, м:")), EditDe);
    EditLe = hakGorOutput(inputsBox, QStringLiteral("EditLe"), 80);
    lblRangeLe = hakGorLabel(inputsBox, QStringLiteral("lblRangeLe"), QStringLiteral("(2,2 .. 3)"),
                             QStringLiteral("Ориентировочный диапазон допустимых значений длины электрода для текущего "
                                            "расстояния между электродами"));
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblLe"), QStringLiteral("L - длина электрода, м:")), EditLe, {}, lblRangeLe);
    EditGlub = hakGorOutput(inputsBox, QStringLiteral("EditGlub"), 80);
    EditGlub->setText(QStringLiteral("0,6"));
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblGlub"), QStringLiteral("T - глубина заложения электрода, м:")), EditGlub);
    EditTo = hakGorInput(inputsBox, QStringLiteral("EditTo"), QStringLiteral("0,5"), false);
    lblRangeTo = hakGorLabel(inputsBox, QStringLiteral("lblRangeTo"), QStringLiteral("(0 .. 0,6)"));
    // The conductor meets the electrodes no deeper than they lie; its depth only chooses the layer
    // of its construction advice, so the method checks no bound of it.
    MarkAdvisoryRange(lblRangeTo);
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblTo"), QStringLiteral("То - глубина заложения проводника, м:")), EditTo,
           {MakeSpin(inputsBox, QStringLiteral("SpinButton7"), EditTo, 1), MakeSpin(inputsBox, QStringLiteral("SpinButton8"), EditTo, 0.1),
            MakeSpin(inputsBox, QStringLiteral("SpinButton9"), EditTo, 0.01)},
           lblRangeTo);
    EditC = hakGorInput(inputsBox, QStringLiteral("EditC"), QStringLiteral("0,2"), false);
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblC"), QStringLiteral("C - коэффициент солевой обработки:")), EditC,
           {MakeSpin(inputsBox, QStringLiteral("SpinButton1"), EditC, 0.1), MakeSpin(inputsBox, QStringLiteral("SpinButton4"), EditC, 0.01)});
    // The placement and the fill in a second column beside the product.
    g->setColumnMinimumWidth(6, 50);
    auto* placementBox = new QWidget(this);
    // From here rows and g mean the second grid. The widgets below are still created with
    // inputsBox as parent; a Qt layout hands the widgets placed in it to its own parent widget, so
    // they end up in placementBox. The parent named in the constructor call does not decide where
    // they appear.
    rows = hakel::InputRows(placementBox);
    g = rows.grid;
    ComboRazm = new QComboBox(inputsBox);
    ComboRazm->setObjectName(QStringLiteral("ComboRazm"));
    ComboRazm->addItems({stand::Row, stand::Contour, stand::Rows});
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblRazm"), QStringLiteral("Размещение электродов:")), ComboRazm);
    cmbRazmerRyad = new QComboBox(inputsBox);
    cmbRazmerRyad->setObjectName(QStringLiteral("cmbRazmerRyad"));
    lblRazmerRyad = hakGorLabel(inputsBox, QStringLiteral("lblRazmerRyad"), QStringLiteral("Размеры рядов (b x a):"),
                                QStringLiteral("b - количество электродов в ряду, a - количество рядов"));
    cmbRazmerRyad->setToolTip(lblRazmerRyad->toolTip());
    rows.add(lblRazmerRyad, cmbRazmerRyad);
    EditRasE = hakGorInput(inputsBox, QStringLiteral("EditRasE"), QStringLiteral("6,6"), true);
    lblRangeS = hakGorLabel(inputsBox, QStringLiteral("lblRangeS"), QStringLiteral("(6,6 .. 9)"));
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblRasE"), QStringLiteral("S - расстояние между электродами, м:")), EditRasE,
           {MakeSpin(inputsBox, QStringLiteral("btnRasV1"), EditRasE, 1), MakeSpin(inputsBox, QStringLiteral("btnRasV01"), EditRasE, 0.1),
            MakeSpin(inputsBox, QStringLiteral("btnRasV001"), EditRasE, 0.01)},
           lblRangeS);
    SpinNe = new TNumberSpin(inputsBox);
    SpinNe->setObjectName(QStringLiteral("SpinNe"));
    // These limits hold only until activation: setCountLimits then replaces them with the range
    // for the chosen placement, taken from the settings. A change of placement replaces them
    // again.
    SpinNe->setRange(2, 20);
    SpinNe->setValue(2);
    InstallIntegerKeyFilter(SpinNe);
    SetSpinRangeName(SpinNe, QStringLiteral("количества вертикальных электродов"));
    SpinNe->setMaximumWidth(80);
    QPalette green = SpinNe->palette();
    green.setColor(QPalette::Base, HakGorGreen);
    SpinNe->setPalette(green);
    lblRangeNe = hakGorLabel(inputsBox, QStringLiteral("lblRangeNe"), QStringLiteral("(2 .. )"));
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblNe"), QStringLiteral("N - количество электродов, шт.:")), SpinNe, {}, lblRangeNe);
    Edit_dL = hakGorInput(inputsBox, QStringLiteral("Edit_dL"), QStringLiteral("0,15"), true);
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lbl_dL"), QStringLiteral("dL - разность полудлин, м:"),
                       QStringLiteral("Разность полудлин наполнителя и электрода, м")),
           Edit_dL,
           {MakeSpin(inputsBox, QStringLiteral("SpinButton2"), Edit_dL, 0.1), MakeSpin(inputsBox, QStringLiteral("SpinButton3"), Edit_dL, 0.01)});
    EditDa = hakGorInput(inputsBox, QStringLiteral("EditDa"), QStringLiteral("0,15"), true);
    btnParPrNap = new QToolButton(inputsBox);
    btnParPrNap->setObjectName(QStringLiteral("btnParPrNap"));
    btnParPrNap->setText(QStringLiteral("..."));
    btnParPrNap->setToolTip(QStringLiteral("Расчетный диаметр прямоугольного наполнителя..."));
    lblRangeDa = hakGorLabel(inputsBox, QStringLiteral("lblRangeDa"), QStringLiteral("(0,15 .. 1,2)"));
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblDa"), QStringLiteral("Da - диаметр наполнителя, м:")), EditDa,
           {MakeSpin(inputsBox, QStringLiteral("SpinButton5"), EditDa, 0.1), MakeSpin(inputsBox, QStringLiteral("SpinButton6"), EditDa, 0.01),
            btnParPrNap},
           lblRangeDa);
    EditLa = hakGorOutput(inputsBox, QStringLiteral("EditLa"), 80);
    // The two starting texts match the other defaults. By the formulas listed on the conditions
    // page, La = L+2*dL gives 3 + 2·0.15 = 3.3 for an electrode of 3 m, and Lг = (N-1)*S gives
    // (2-1)·6.6 = 6.6 for a row. UpdateLaLg replaces both as soon as it runs.
    EditLa->setText(QStringLiteral("3,3"));
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblLa"), QStringLiteral("La - длина наполнителя, м:")), EditLa);
    EditLg = hakGorOutput(inputsBox, QStringLiteral("EditLg"), 80);
    EditLg->setText(QStringLiteral("6,6"));
    rows.add(hakGorLabel(inputsBox, QStringLiteral("lblLg"), QStringLiteral("Lг - длина проводника, м:")), EditLg);
    g->setColumnMinimumWidth(6, 50);
    g->setColumnStretch(7, 1);
    frmSech1 = new TfrmSech(this, QStringLiteral("frmSech1"));

    // The layers and the two-layer model; the fill.
    PageControl3 = new QTabWidget(this);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    auto* layersPage = new QWidget;
    layersPage->setObjectName(QStringLiteral("TabSheetLayers"));
    LayerGrid1 = new TLayerGrid(layersPage, TLayerGrid::Summary::Model, QStringLiteral("LayerGrid1"));
    LayerGrid1->setColumnWidths({150, 70, 40, 70, 50, 45, 40});
    LayerGrid1->StringGrid1->setMinimumHeight(80);
    LayerGrid1->lblRoMin0Caption->setText(QStringLiteral("p0_гп, Ом м:"));
    LayerGrid1->lblRoMinCaption->setText(QStringLiteral("p_гп, Ом м:"));
    LayerGrid1->EditRoMin0->setToolTip(QStringLiteral("Удельное сопротивление слоя грунта, в котором размещен "
                                                      "горизонтальный проводник, Ом м"));
    LayerGrid1->EditRoMin->setToolTip(QStringLiteral("Расчетное удельное сопротивление слоя грунта, в котором размещен "
                                                     "горизонтальный проводник, Ом м"));
    const layers::ModelCaptions caps = layers::captions(false);
    auto* modelBox = new QGridLayout;
    // Puts a label and its field side by side in columns col and col + 1. The field pointer is
    // taken by reference, so the call itself sets the member. Column 4 is skipped by the callers
    // because the synchronisation marks of row 0 and row 2 stand there.
    const auto modelField = [&](const QString& name, const layers::Caption& c, int r, int col, QLineEdit*& edit) {
        modelBox->addWidget(hakGorLabel(layersPage, QStringLiteral("lbl") + name, c.text, c.hint), r, col);
        edit = hakGorOutput(layersPage, QStringLiteral("Edit") + name);
        modelBox->addWidget(edit, r, col + 1);
    };
    modelField(QStringLiteral("He1"), caps.he1, 0, 0, EditHe1);
    modelField(QStringLiteral("Pe1"), caps.pe1, 0, 2, EditPe1);
    lblSinhrPe1 = hakGorLabel(layersPage, QStringLiteral("lblSinhrPe1"), {});
    modelBox->addWidget(lblSinhrPe1, 0, 4);
    modelField(QStringLiteral("Pe1_Pe2"), caps.pe1Pe2, 0, 5, EditPe1_Pe2);
    modelField(QStringLiteral("He2"), caps.he2, 1, 0, EditHe2);
    modelField(QStringLiteral("Pe2"), caps.pe2, 1, 2, EditPe2);
    modelField(QStringLiteral("H_T_L"), {QStringLiteral("(H1э-T)/L:"), QStringLiteral("Относительная глубина заложения "
                                                                                    "горизонтального электрода")},
               1, 5, EditH_T_L);
    modelBox->setColumnStretch(7, 1);
    auto* layersLayout = new QVBoxLayout(layersPage);
    layersLayout->setContentsMargins(2, 2, 2, 2);
    layersLayout->addWidget(LayerGrid1, 1);
    PageControl3->addTab(layersPage, QStringLiteral("Основной многослойный грунт"));
    pFrameNap = hakel::AddFillPage(this, PageControl3, QStringLiteral("горизонтальных"));

    // The results and the formula; the results in the rows of the model's values, their fields in
    // its columns.
    QGridLayout* results = modelBox;
    // Works like modelField but returns the field instead of setting it, and uses the form as
    // parent. Rows 0 and 1 belong to the model, so the callers start at row 2; a new value needs a
    // free pair of columns in this shared grid.
    const auto resultField = [&](const QString& label, const QString& text, const QString& hint, const QString& name,
                                 int r, int col) {
        results->addWidget(hakGorLabel(this, label, text, hint), r, col);
        QLineEdit* e = hakGorOutput(this, name, 80);
        e->setMinimumWidth(60);
        results->addWidget(e, r, col + 1);
        return e;
    };
    EditPe_Pe2 = resultField(QStringLiteral("lblPe_Pe2"), caps.pep2.text, caps.pep2.hint, QStringLiteral("EditPe_Pe2"), 2, 0);
    EditPe = resultField(QStringLiteral("lblPe"), QStringLiteral("pэ, Ом м:"),
                         QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта"), QStringLiteral("EditPe"), 2, 2);
    lblSinhrPe = hakGorLabel(this, QStringLiteral("lblSinhrPe"), {});
    results->addWidget(lblSinhrPe, 2, 4);
    EditRe1 = resultField(QStringLiteral("lblRe1"), QStringLiteral("r, Ом:"),
                          QStringLiteral("Сопротивление растеканию одного горизонтального электрода"), QStringLiteral("EditRe1"), 3, 0);
    EditKi = resultField(QStringLiteral("lblKi"), QStringLiteral("Ки:"),
                         QStringLiteral("Коэффициент использования горизонтальных электродов"), QStringLiteral("EditKi"), 3, 2);
    QLabel* lblVS1 = hakGorLabel(this, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = lblVS1->font();
    bold.setBold(true);
    lblVS1->setFont(bold);
    EditVS1 = hakGorOutput(this, QStringLiteral("EditVS1"), 110);
    EditVS1->setFont(bold);
    btnScore = MakeScoreButton(this);
    results->addWidget(lblVS1, 4, 0);
    results->addWidget(EditVS1, 4, 1);
    results->addWidget(btnScore, 4, 2, 1, 2);
    cmbFormula = new QComboBox(this);
    cmbFormula->setObjectName(QStringLiteral("cmbFormula"));
    // The order of the two items is part of the calculation: calcInputs passes the index on as the
    // formula number, and the dL offer of the fitting tests for index 1. The texts differ in the
    // divisor, L in the first and La in the second. Adding or moving an item means changing both
    // readers too.
    cmbFormula->addItems({QStringLiteral("R = С*pэ / (2*П*L) * [Ln(2*La/Da)+Ln((La+Корень(La*La+16*T*T))/(4*T))+рн/рэ*Ln(Da/D)] / (N*Ки), Ом"),
                          QStringLiteral("R = С*pэ / (2*П*La) * [Ln(2*La/Da)+Ln((La+Корень(La*La+16*T*T))/(4*T))+рн/рэ*Ln(Da/D)] / (N*Ки), Ом")});
    cmbFormula->setCurrentIndex(1);
    cmbFormula->setMinimumWidth(200);
    cmbFormula->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    EditRaschet = new QLineEdit(this);
    EditRaschet->setObjectName(QStringLiteral("EditRaschet"));
    EditRaschet->setReadOnly(true);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PanelRaschet"));
    auto* panelLayout = new QGridLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(hakGorLabel(panel, QStringLiteral("Label3"), QStringLiteral("Расчетная формула:")), 0, 0);
    panelLayout->addWidget(cmbFormula, 0, 1);
    panelLayout->addWidget(hakGorLabel(panel, QStringLiteral("Label5"), QStringLiteral("Порядок расчета:")), 1, 0);
    panelLayout->addWidget(EditRaschet, 1, 1);
    panelLayout->setColumnStretch(1, 1);

    // Pages: conditions with the picture, the ratio table, the products.
    TablePagesTexts pagesTexts;
    pagesTexts.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    // These lines are text for the user and check nothing. The bounds of S also stand as the
    // numbers 2.2 and 6 in applyLinkedS and in the offer for S of the fitting, so a change of one
    // has to be carried to the others.
    pagesTexts.conditions = {QStringLiteral("p1э/p2э = 0,01 .. 100 "), QStringLiteral("(H1э-T)/L = 0 .. 1 "),
                             QStringLiteral("N = 2 .. 100 (ряд)"), QStringLiteral("N = 4 .. 300 (контур)"),
                             QStringLiteral("N = 6 .. 300 (ряды)"), QStringLiteral("S = (2,2 .. 6)*L "),
                             QStringLiteral("Dа >= 0,15 м "), QStringLiteral("La = L+2*dL"),
                             QStringLiteral("Lг = (N-1)*S (ряд)"), QStringLiteral("Lг = N*S (контур)"),
                             QStringLiteral("Lг = [(b-1)*a+(a-1)*b]*S (ряды)"),
                             QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                             QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")};
    pagesTexts.noteTitle = QStringLiteral(" Примечание ");
    pagesTexts.tableTab = QStringLiteral("рэ/р2э");
    pagesTexts.notes = {QStringLiteral("p1э/p2э - отношение эквивалентных удельных сопротивлений слоев двухслойной модели;"),
                        QStringLiteral("(H1э-T)/L - относительная глубина заложения горизонтального электрода;"),
                        QStringLiteral("рэ/р2э - отношение эквивалентного удельного сопротивления к р2э.")};
    const TablePages pages = buildTablePages(this, pagesTexts);
    PageControl1 = pages.pages;
    Image1 = pages.image;
    DBGrid1 = pages.grid;
    DBNavigator1 = pages.navigator;
    dlg::setupNavigator(DBNavigator1);
    const TablePage products = addTablePage(
        PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Hak"), QStringLiteral("Электроды"), QStringLiteral(" Примечание "),
        {QStringLiteral("Шифр - шифр горизонтального электролитичес- кого электрода согласно каталога Хакель-Рос (далее - "
                        "электрода)."),
         QStringLiteral("Материал - материал электрода."), QStringLiteral("D, м - диаметр электрода, м."),
         QStringLiteral("L, м - длина горизонтальной части электрода, м."),
         QStringLiteral("Lв, м - длина вертикальной части электрода, м."), QStringLiteral("Вес, кг - вес электрода, кг.")});
    DBGridHak = products.grid;
    DBNavigatorHak = products.navigator;
    dlg::setupNavigator(DBNavigatorHak);
    PageControl1->setMaximumWidth(400);

    // The inputs in two columns with the conductor and the layers under them, the pages with
    // the picture, the model and the results on the right; the calculation and the installation
    // below both.
    auto* inputsRow = new QHBoxLayout;
    inputsRow->addWidget(inputsBox, 1);
    inputsRow->addWidget(placementBox, 1);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(inputsRow);
    leftColumn->addWidget(frmSech1);
    leftColumn->addWidget(PageControl3, 1);
    // The two-layer model and the results under the pages.
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(PageControl1, 1);
    // The grid has no parent until the layouts are joined under main. Qt then moves its widgets to
    // the form, including the model fields that were created as children of the layers page. The
    // model thus stays visible whichever tab of PageControl3 is open.
    rightColumn->addLayout(modelBox);
    auto* top = new QHBoxLayout;
    top->addLayout(leftColumn, 1);
    top->addLayout(rightColumn);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(2);
    main->addWidget(ButtonFrame1);
    main->addLayout(top, 1);
    // The calculation line and the installation across the whole form: the line reads whole.
    main->addWidget(panel);
    main->addWidget(frmEU1);

    // The skeleton: frames, result, required fields, checks in their order, the store.
    addSoilFrame(pFrameNap, QStringLiteral("Elektrolit_Nap"));
    addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), nullptr);
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("HakGorF.bmp"));
    setResult(EditVS1, btnScore);
    addResultField(EditPe, QStringLiteral("эквивалентное удельное сопротивление грунта"));
    addResultResistance(EditRe1, QStringLiteral("сопротивление одного горизонтального электрода"));
    setInapplicableAdvice(QStringLiteral("Проверьте параметры горизонтальных электродов и наполнителя."));
    setSavedCalculation(hakgor::Tip, QStringLiteral("Заземляющее устройство 1."));
    // The utilisation coefficients the calculation reads, and the scheme's first scale.
    offerUtilisationTables();
    // If the scale list holds no such entry, findText returns -1 and the combo is left without a
    // selection.
    ButtonFrame1->cmbScale->setCurrentIndex(ButtonFrame1->cmbScale->findText(QStringLiteral("150")));
    for (QWidget* f : std::initializer_list<QWidget*>{pFrameNap->ComboGrunt, pFrameNap->EditRo0, pFrameNap->EditPKV,
                                                      frmSech1->cmbSech, frmSech1->cmbDiam, EditC, EditGlub, EditTo, EditDe,
                                                      EditLe, EditRasE, Edit_dL, EditDa})
        addRequiredField(f);
    addRequiredCondition([this] { return LayerGrid1->hasLayers(); });
    // A row or a contour needs no further choice. Several rows need a size b x a as well, since
    // the conductor length cannot be worked out without it; the condition stays unmet while
    // stand::rowSizes offers nothing for the current N.
    addRequiredCondition([this] {
        const QString p = ComboRazm->currentText();
        return p == stand::Row || p == stand::Contour || (p == stand::Rows && !cmbRazmerRyad->currentText().isEmpty());
    });
    // The text is tested rather than the value because a spin box whose text has been deleted can
    // still return its last number from value(). Without this, calcInputs would go on with a count
    // the user no longer sees.
    addRequiredCondition([this] { return !SpinNe->text().isEmpty(); });

    hakel::AddFillChecks(this, pFrameNap, {});
    addCheck(cmbShifrElektrod, Check::Filled, QStringLiteral("шифра электрода"));
    addCheck(EditDe, Check::PositiveFloat, QStringLiteral("диаметра горизонтального электрода"));
    addCheck(EditLe, Check::PositiveFloat, QStringLiteral("длины горизонтального электрода"));
    addCheck(frmSech1->cmbSech, Check::Filled, QStringLiteral("конструкции горизонтального проводника"));
    addCheck(frmSech1->cmbDiam, Check::Filled, QStringLiteral("размеров горизонтального проводника"));
    addCheck(frmSech1->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра горизонтального проводника"));
    // C = 0 would give R = 0 as a result: the coefficient must be above 0.
    addCheck(EditC, Check::PositiveFloat, QStringLiteral("коэффициента солевой обработки"));
    // T = 0 puts a zero under the logarithm of the formula.
    addCheck(EditGlub, Check::PositiveDepth, QStringLiteral("глубины заложения горизонтального электрода"));
    addCheck(EditTo, Check::Depth, QStringLiteral("глубины заложения горизонтального проводника"));
    addCheck(EditRasE, Check::PositiveFloat, QStringLiteral("расстояния между горизонтальными электродами"));
    // The count is accepted only if the collected form values contain SpinNe and its text is not
    // blank. It stands between S and dL so that the checks follow the order of the fields on the
    // form.
    addCondition([this](const FormValues& v) { return refuseUnless(v.count(SpinNe) > 0 && !SpinNe->text().isEmpty(), QString()); });
    addCheck(Edit_dL, Check::PositiveFloat, QStringLiteral("разности полудлин наполнителя и горизонтального электрода"));
    addCheck(EditDa, Check::PositiveFloat, QStringLiteral("диаметра наполнителя горизонтального электрода"));
    // This check works on the values together, after the single-field checks above. It compares
    // the current inputs with model_, the result of the latest reduction or calculation, so model_
    // has to be brought up to date before the check can judge a changed layer grid. With show
    // false it gives the same verdict without a message.
    addDerivedCheck([this](bool show) {
        const QString problem = hakgor::CheckInputs(calcInputs(), model_);
        if (!problem.isEmpty() && show) msg::error(problem);
        return problem.isEmpty();
    });
    addSibling(QStringLiteral("popHakVertF"), QStringLiteral("Вертикальные электролитические электроды Hakel (2-слойная модель)..."),
               QStringLiteral("THakVertF"), QStringLiteral("Hakel. Каталог продукции 2014. Заземляющие устройства"));

    // The fitting dialog's parameters.
    const QString falling = QStringLiteral("начальное значение больше конечного");
    const QString rising = QStringLiteral("начальное значение меньше конечного");
    addDynamicFitParam([this, falling](bool) { return hakel::FillRoOffer(pFrameNap, 1, falling); }, nullptr);
    addDynamicFitParam([falling](bool) { return hakel::FillKOffer(hakgor::FillWords(), falling); }, nullptr);
    addDynamicFitParam(
        [this, rising](bool) {
            return twomodelfit::countOffer(ComboRazm->currentText(), QStringLiteral("горизонтальных электродов"),
                                           QStringLiteral("N"), rising);
        },
        nullptr);
    // The bounds follow the electrode length at the moment the offer is asked for. For L = 3 they
    // are 2.2·3 = 6.6 and 6·3 = 18. With no readable length parseOr gives 0, and both bounds
    // become 0.
    addDynamicFitParam(
        [this, rising](bool) {
            const double l = num::parseOr(EditLe->text(), 0);
            const QString lo = num::computed(2.2 * l), hi = num::computed(6 * l);
            return FitOffer{QStringLiteral("Расстояние между горизонтальными электродами, м"), lo, hi, QStringLiteral("1"),
                            QStringLiteral("double"), lo, hi, rising, 2, QStringLiteral("S, м"),
                            QStringLiteral("S, м - расстояние между горизонтальными электродами, м")};
        },
        nullptr);
    addDynamicFitParam(
        [rising](bool) {
            return FitOffer{QStringLiteral("Диаметр наполнителя горизонтального электрода, м"), QStringLiteral("0,15"),
                            QStringLiteral("1"), QStringLiteral("0,05"), QStringLiteral("double"), QStringLiteral("0,15"), {},
                            rising, 2, QStringLiteral("Da, м"),
                            QStringLiteral("Da, м - диаметр наполнителя горизонтального электрода, м")};
        },
        nullptr);
    // The direction depends on the formula. In the first one La stands only under logarithms, so a
    // smaller dL, which shortens La = L+2*dL, lowers R, and the sweep goes from 1 down to 0.1. In
    // the second La also divides, and the sweep goes from 0.1 up to 1. The message about a wrong
    // order of start and end is swapped along with the bounds.
    addDynamicFitParam(
        [this, rising, falling](bool) {
            const bool second = cmbFormula->currentIndex() == 1;
            return FitOffer{QStringLiteral("Разность полудлин наполнителя и электрода, м"),
                            second ? QStringLiteral("0,1") : QStringLiteral("1"), second ? QStringLiteral("1") : QStringLiteral("0,1"),
                            QStringLiteral("0,05"), QStringLiteral("double"), QStringLiteral("0"), {}, second ? rising : falling, 2,
                            QStringLiteral("dL, м"), QStringLiteral("dL, м - разность полудлин наполнителя и электрода, м")};
        },
        nullptr);

    // The handlers.
    connect(cmbShifrElektrod, qOverload<int>(&QComboBox::activated), this, [this] { cmbShifrElektrodChange(); });
    connect(btnRefreshShifr, &QPushButton::clicked, this, [this] { FillProductCodes(); });
    hakel::FollowTable(cmbShifrElektrod, DataModule1 ? DataModule1->tblHakGor : nullptr, &missingCode_);
    connect(ComboRazm, qOverload<int>(&QComboBox::activated), this, [this] { ComboRazmChange(); });
    connect(cmbRazmerRyad, qOverload<int>(&QComboBox::activated), this, [this] { cmbRazmerRyadChange(); });
    connect(SpinNe, &QSpinBox::textChanged, this, [this] { SpinNeChange(); });
    BindExitHandler(SpinNe, [this] { SpinNeExit(); });
    connect(EditRasE, &QLineEdit::textChanged, this, [this] { EditRasEChange(); });
    connect(Edit_dL, &QLineEdit::textChanged, this, [this] { Edit_dLChange(); });
    connect(EditTo, &QLineEdit::textChanged, this, [this] { EditToChange(); });
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });
    // Neither Da nor C is an argument of hakgor::Reduce, so the two-layer model stays valid and a
    // recalculation step is enough.
    for (QLineEdit* e : {EditDa, EditC})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (writingByProgram()) return;
            AutoStep();
        });
    connect(cmbFormula, qOverload<int>(&QComboBox::activated), this, [this] { AutoStep(); });
    // The resistivity of the fill does not enter the reduction either. The installation frame is
    // brought in line last, after AutoStep has had the chance to write a new equivalent
    // resistivity into EditPe, which SyncInstallationRo reads.
    for (QLineEdit* e : {pFrameNap->EditRo0, pFrameNap->EditPKV})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (writingByProgram()) return;
            AutoStep();
            SyncInstallationRo();
        });
    connect(frmSech1->cmbDiam, qOverload<int>(&QComboBox::activated), this, [this] { AutoStep(); });
    connect(btnParPrNap, &QToolButton::clicked, this, [] {});  // no action on this form
    LayerGrid1->afterAction = [this](LayerAction action) { afterLayerAction(action); };
    connect(LayerGrid1, &TLayerGrid::currentLayerChanged, this, [this] { updateLayerButtons(); });
    // The design resistivity of the conductor's layer governs the advice on the conductor. Each
    // change of it reloads the constructions, unless btnAllMat is checked, and sets the advice
    // buttons anew.
    for (QLineEdit* e : {LayerGrid1->EditRoMin, LayerGrid1->EditRoMin0})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!frmSech1->btnAllMat->isChecked()) frmSech1->FillConstructions();
            enableAdviceButtons();
        });

    // One menu serves all the attached fields. The lambda given to attachPopup records which
    // widget opened it, and the sweep reads popupSource_ when an item is chosen, so the record
    // must be made before the menu is shown.
    popup_ = layerfit::sweepMenu(this, [this](bool withTable) { SweepFrom(popupSource_, withTable); });
    for (QWidget* f : std::initializer_list<QWidget*>{LayerGrid1->StringGrid1, pFrameNap->EditRo0, pFrameNap->EditPKV, EditRasE,
                                                      SpinNe, Edit_dL, EditDa, EditLg, EditDe, EditLe, EditMaterialElektrod})
        layerfit::attachPopup(f, popup_, [this](QWidget* source) {
            popupSource_ = source;
            return PopupMenu1Popup();
        });

    // Nothing has been activated yet, so this direct call brings the size combo into line with the
    // starting placement, enabled or disabled as it requires.
    FillRowSizes();
}

// --- inputs -----------------------------------------------------------------------------------------

hakgor::Inputs THakGorF::calcInputs() const
{
    hakgor::Inputs in;
    in.d = num::parseOr(EditDe->text(), 0);
    in.l = num::parseOr(EditLe->text(), 0);
    in.t = num::parseOr(EditGlub->text(), 0);
    in.to = num::parseOr(EditTo->text(), 0);
    in.c = num::parseOr(EditC->text(), 0);
    in.placement = ComboRazm->currentText();
    in.rowSize = stand::parseRowSize(cmbRazmerRyad->currentText());
    in.s = num::parseOr(EditRasE->text(), 0);
    in.n = SpinNe->value();
    in.dl = num::parseOr(Edit_dL->text(), 0);
    in.da = num::parseOr(EditDa->text(), 0);
    in.ro0n = num::parseOr(pFrameNap->EditRo0->text(), 0);
    in.kpn = num::parseOr(pFrameNap->EditPKV->text(), 0);
    in.formula = cmbFormula->currentIndex();
    in.rows = LayerGrid1->rows();
    in.settings = hakgor::Settings::fromParams();
    return in;
}

// A counter rather than a flag, so a nested call does not end the protection of the outer one. Qt
// delivers textChanged directly within setText, so the handlers run while the count is still
// raised. FillRowSizes reads the counter too, to tell a write by code from a change made by the
// user.
void THakGorF::programWrite(const std::function<void()>& write)
{
    ++programWrite_;
    write();
    --programWrite_;
}

// Guards the reduction against the zeros calcInputs puts in place of unreadable text. L must be
// above 0 because the relative depth (H1э-T)/L divides by it. T and To only have to be numbers
// here; whether they are acceptable is left to the checks.
bool THakGorF::reductionInputsValid() const
{
    double l = 0, t = 0, to = 0;
    return PositiveFieldNumber(EditLe, l) && num::tryParse(EditGlub->text(), t) && num::tryParse(EditTo->text(), to);
}

// The method is const for the form only. On success the table stands on the record of the chosen
// code, and cmbShifrElektrodChange reads its fields right afterwards, so nothing that moves the
// table may come between the two.
bool THakGorF::locateProduct() const
{
    return hakel::LocateCode(DataModule1 ? DataModule1->tblHakGor : nullptr, cmbShifrElektrod->currentText());
}

// Refilling the combo by code sends no activated signal, so the change handler is called directly
// to bring the product fields in line with the code now shown.
void THakGorF::FillProductCodes()
{
    hakel::FillCodes(cmbShifrElektrod, DataModule1 ? DataModule1->tblHakGor : nullptr, &missingCode_);
    cmbShifrElektrodChange();
}

bool THakGorF::FollowOwnRecords(bool show)
{
    return hakel::FollowCode(cmbShifrElektrod, DataModule1 ? DataModule1->tblHakGor : nullptr, missingCode_, show);
}

// Runs for a choice by the user and after each refill of the codes. First the product's values,
// then S, then the lengths, because La needs L and Lг needs S. The part after the writingByProgram
// test reduces and calculates once, with all values in place. If the code is not found, this
// method leaves the product fields as they were. It relies on locateProduct returning false when
// there is no data module.
void THakGorF::cmbShifrElektrodChange()
{
    if (locateProduct()) {
        missingCode_.clear();
        DbTable* t = DataModule1->tblHakGor;
        programWrite([&] {
            hakel::ShowProduct(t, EditMaterialElektrod, EditDe, EditLe);
            // The depth T is not typed here but follows from the product: the length of its
            // vertical part, Lv, is how deep the horizontal part lies. The surrounding
            // programWrite keeps EditGlubChange from reducing the model while the fields still mix
            // two products.
            EditGlub->setText(hakel::ShownNumber(t->asFloat(QStringLiteral("Lv"))));
        });
    }
    applyLinkedS();
    UpdateLaLg();
    ShowRangeTo();
    ShowRangeDa();
    if (writingByProgram()) return;
    afterChange(true);
    UpdateLaLg();
    ShowRangeLe();
    ShowRangeS();
    ShowRangeN();
}

// Acts only while the link button is pressed and both L and S are positive numbers. For L = 3 the
// limits are 6.6 and 18: S = 5 becomes 6.6, S = 20 becomes 18, and S = 10 stays. The lower
// comparison rounds S to three places, so 6.5996 counts as 6.6 and the user's text is not
// rewritten.
void THakGorF::applyLinkedS()
{
    double l = 0, s = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !PositiveFieldNumber(EditLe, l) || !PositiveFieldNumber(EditRasE, s)) return;
    // S back into 2,2·L .. 6·L.
    const double lo = num::round(2.2 * l, 3), hi = num::round(6 * l, 3);
    double n = s;
    if (num::round(s, 3) < lo) n = lo;
    if (n > hi) n = hi;
    if (n != s) programWrite([&] { EditRasE->setText(num::general(n)); });
}

// Setting the limits can move N into the new range. The signals are blocked so that SpinNeChange
// does not run halfway; the callers therefore have to run FillRowSizes and UpdateLaLg afterwards,
// and both do.
void THakGorF::setCountLimits()
{
    const stand::CountRange r = stand::countLimits(ComboRazm->currentText(), hakgor::Settings::fromParams().stand);
    const QSignalBlocker block(SpinNe);
    SpinNe->setCountRange(r.min, r.max);
}

// The list of sizes depends on the placement and on N, so it is rebuilt after either changes. For
// a row or a contour it is emptied and disabled, and parseRowSize then gets an empty text. The
// shown size has to be read before clear(), or there would be nothing to look for in the new list.
void THakGorF::FillRowSizes()
{
    const bool rows = ComboRazm->currentText() == stand::Rows;
    cmbRazmerRyad->setEnabled(rows);
    lblRazmerRyad->setEnabled(rows);
    const QString shown = cmbRazmerRyad->currentText();
    const QSignalBlocker block(cmbRazmerRyad);
    cmbRazmerRyad->clear();
    if (!rows) return;
    cmbRazmerRyad->addItems(stand::rowSizes(SpinNe->value(), hakgor::Settings::fromParams().stand));
    // A count the user changes starts again at the first size; activation keeps the one chosen.
    const int kept = cmbRazmerRyad->findText(shown);
    // The former size is kept only if it is still in the list and the change came from code or
    // from activation. Otherwise the first size is taken, and -1 when the list is empty, which
    // leaves the required condition on the rows unmet.
    cmbRazmerRyad->setCurrentIndex(kept >= 0 && (programWrite_ > 0 || activating()) ? kept : (cmbRazmerRyad->count() > 0 ? 0 : -1));
}

// For L = 3 and dL = 0.15 the listed formulas give La = 3.3. With S = 6.6 and N = 4, Lг is 3·6.6 =
// 19.8 for a row and 4·6.6 = 26.4 for a contour; three electrodes in each of two rows give (2·2 +
// 1·3)·6.6 = 46.2. Missing or invalid inputs empty the field instead of leaving an old length
// beside new values.
void THakGorF::UpdateLaLg()
{
    double l = 0, dl = 0, s = 0;
    // A length beyond any number is shown as none.
    const double fill = PositiveFieldNumber(EditLe, l) && PositiveFieldNumber(Edit_dL, dl) ? hakgor::FillLength(l, dl) : 0;
    const QString la = std::isfinite(fill) && fill > 0 ? num::general(fill) : QString();
    QString lg;
    int n = 0;
    if (PositiveFieldNumber(EditRasE, s) && SpinCount(SpinNe, n)) {
        const double v = hakgor::ConductorLength(ComboRazm->currentText(), n, s,
                                                 stand::parseRowSize(cmbRazmerRyad->currentText()));
        // For several rows a length of 0 or less is shown as none, for example when no usable size
        // is chosen. The empty field matters beyond the display: ComboRazmChange and
        // cmbRazmerRyadChange skip the reduction when EditLg is blank.
        if (std::isfinite(v) && (ComboRazm->currentText() != stand::Rows || v > 0)) lg = num::general(v);
    }
    programWrite([&] {
        EditLa->setText(la);
        EditLg->setText(lg);
    });
}

// L and S bound each other: this range comes from S, while ShowRangeS takes its range from L. A
// handler that changes either of them therefore refreshes both labels. The ranges of To and Da
// depend on T instead. A source that is not a positive number leaves the label blank.
void THakGorF::ShowRangeLe()
{
    double s = 0;
    lblRangeLe->setText(PositiveFieldNumber(EditRasE, s) ? hakgor::RangeLeText(s) : QString());
}

void THakGorF::ShowRangeS()
{
    double l = 0;
    lblRangeS->setText(PositiveFieldNumber(EditLe, l) ? hakgor::RangeSText(l) : QString());
}

void THakGorF::ShowRangeN()
{
    lblRangeNe->setText(hakgor::RangeNText(ComboRazm->currentText(), hakgor::Settings::fromParams().stand));
}

void THakGorF::ShowRangeTo()
{
    double t = 0;
    lblRangeTo->setText(PositiveFieldNumber(EditGlub, t) ? hakgor::RangeToText(t) : QString());
}

void THakGorF::ShowRangeDa()
{
    double t = 0;
    lblRangeDa->setText(PositiveFieldNumber(EditGlub, t) ? hakgor::RangeDaText(t) : QString());
}

// --- the handlers -------------------------------------------------------------------------------------

void THakGorF::afterChange(bool reduce)
{
    if (reduce && reductionInputsValid()) ReduceToTwoLayerModel(ButtonFrame1->btnAutoScore->isChecked());
    AutoStep();
    updateLayerButtons();
}

// The order matters: the limits may change N, the sizes are listed for that N, and the conductor
// length needs both. All three run even during a write by code, so the fields stay consistent;
// reducing and calculating are left to changes by the user.
void THakGorF::ComboRazmChange()
{
    setCountLimits();
    FillRowSizes();
    UpdateLaLg();
    if (writingByProgram()) return;
    afterChange(!EditLg->text().isEmpty());
    ShowRangeLe();
    ShowRangeS();
    ShowRangeN();
}

void THakGorF::cmbRazmerRyadChange()
{
    UpdateLaLg();
    if (writingByProgram()) return;
    afterChange(!EditLg->text().isEmpty());
}

// N decides the row sizes and the conductor length but is not an argument of hakgor::Reduce, so
// the model is kept and only the calculation step follows. Edit_dLChange leaves out the reduction
// for the same reason.
void THakGorF::SpinNeChange()
{
    FillRowSizes();
    UpdateLaLg();
    if (writingByProgram()) return;
    AutoStep();
    ShowRangeLe();
    ShowRangeS();
    updateLayerButtons();
}

bool THakGorF::SpinNeExit() { return CheckSpinCount(SpinNe, true); }

void THakGorF::EditRasEChange()
{
    UpdateLaLg();
    if (writingByProgram()) return;
    afterChange(true);
    ShowRangeLe();
    ShowRangeS();
}

void THakGorF::Edit_dLChange()
{
    UpdateLaLg();
    if (writingByProgram()) return;
    AutoStep();
}

void THakGorF::EditToChange()
{
    // To only moves the conductor's layer of the construction advice, R stays; automatic mode
    // calculates again all the same, so a To the calculation refuses leaves no R beside it.
    if (writingByProgram()) return;
    if (reductionInputsValid()) ReduceToTwoLayerModel(ButtonFrame1->btnAutoScore->isChecked());
    if (ButtonFrame1->btnAutoScore->isChecked()) AutoStep();
}

// The focus test lets only typing in the field start a calculation. A new product also sets this
// field, but cmbShifrElektrodChange calculates by itself once all of its values are written.
void THakGorF::EditGlubChange()
{
    if (writingByProgram() || !EditGlub->hasFocus()) return;
    afterChange(true);
}

void THakGorF::afterLayerAction(LayerAction action)
{
    // Here adjust is passed as true whatever the state of the automatic mode, because the user has
    // asked for the layer change by this very action. In the other actions below it follows the
    // automatic mode button.
    if (action == LayerAction::IncH) {
        if (reductionInputsValid()) ReduceToTwoLayerModel(true);
        AutoStep();
        updateLayerButtons();
        return;
    }
    // With the last layer gone there is no soil left to choose a construction by, so the list of
    // the section frame goes back to mode 0.
    if (action == LayerAction::Delete && !LayerGrid1->hasLayers() && frmSech1->GetListMode() != 0)
        frmSech1->SetListMode(0);
    // The reduction reports the state of the grid through showModel. When L, T or To is unreadable
    // it does not run, and the text for an empty grid has to be set here, or the status would
    // still describe the deleted layers.
    if (reductionInputsValid()) ReduceToTwoLayerModel(ButtonFrame1->btnAutoScore->isChecked());
    else if (!LayerGrid1->hasLayers()) LayerGrid1->setStatus(layers::emptyGridText(), false);
    AutoStep();
    ShowSyncMark();
    // The reduction already synchronises the installation. This call covers an inserted layer when
    // the reduction was skipped because its inputs are not valid.
    if (action == LayerAction::Insert && ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    updateLayerButtons();
}

// Switching on reduces with adjustment and calculates at once, without waiting for the next change
// of a field. Switching off only repeats the reduction without adjustment.
void THakGorF::ButtonFrame1btnAutoScoreClick()
{
    const bool on = ButtonFrame1->btnAutoScore->isChecked();
    if (reductionInputsValid()) ReduceToTwoLayerModel(on);
    if (on) Calculate(true);
    ShowRangeLe();
    ShowRangeS();
    ShowRangeN();
    updateLayerButtons();
}

void THakGorF::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    // The depth field is handled first and directly: EditGlubChange acts only while that field has
    // the focus, and the detour through EditLe below would take the focus away.
    if (HasInputFocus(EditGlub)) {
        EditGlubChange();
        return;
    }
    // Passing the focus through L and back lets the field being typed in finish its entry.
    RunFocused(EditLe, [] {});
}

void THakGorF::ButtonFrame1btnGruntClick()
{
    LayerGrid1->showSoilsOnCurrentLayer();
    UpdateButtons();
    updateLayerButtons();
}

void THakGorF::ButtonFrame1btnMaterialClick()
{
    // After the materials the frame advises by the design resistivity of the conductor's layer.
    materialAdvice_ = true;
    // The flag is raised only for the length of this call. ApplySectionAdvice passes it on to the
    // layer grid, so an advice asked for at another time gets false.
    TCalcForm::ButtonFrame1btnMaterialClick();
    materialAdvice_ = false;
}

void THakGorF::updateLayerButtons()
{
    UpdateButtons();
    LayerGrid1->UpdateButtons();
    enableAdviceButtons();
}

// EditRoMin is the design resistivity the advice is based on. While it is blank there is nothing
// to advise by, and both buttons stay disabled.
void THakGorF::enableAdviceButtons()
{
    const bool minimum = !LayerGrid1->EditRoMin->text().isEmpty();
    frmSech1->btnRecMat->setEnabled(minimum);
    frmSech1->btnDopMat->setEnabled(minimum);
}

void THakGorF::ApplySectionAdvice()
{
    LayerGrid1->AdviseSection(frmSech1, QStringLiteral("горизонтальный"), materialAdvice_);
    enableAdviceButtons();
}

// Brings the form in line with the database and the settings when it is activated. The product
// codes come before the ranges because they supply L and T. The count limits come before the row
// sizes, and those before the lengths, as in ComboRazmChange.
void THakGorF::ActivateFields()
{
    // The ratio table's page offers the grid points of its keys.
    twomodeltables::showRatioTable(DBGrid1, DBNavigator1, false, hakgor::RatioDepthTitle());
    // Without a data module or its table the product page is left without data and the rest of the
    // activation still runs. A table that is already open is not opened again.
    if (DbTable* t = DataModule1 ? DataModule1->tblHakGor : nullptr) {
        if (!t->isActive()) t->open();
        DBGridHak->setTable(t);
        DBNavigatorHak->setTable(t);
        dlg::Column material(QStringLiteral("Material"), QStringLiteral("Материал"));
        material.pickList = {QStringLiteral("сталь нержавеющая"), QStringLiteral("сталь оцинкованная"), QStringLiteral("медь")};
        dlg::Column d(QStringLiteral("D"), QStringLiteral("D, м"));
        d.pickList = {QStringLiteral("0,054"), QStringLiteral("0,06"), QStringLiteral("0,076")};
        dlg::Column l(QStringLiteral("L"), QStringLiteral("L, м"));
        l.pickList = {QStringLiteral("3"), QStringLiteral("6")};
        dlg::setColumns(DBGridHak, hakel::FittedColumns({dlg::Column(QStringLiteral("Name"), QStringLiteral("Шифр")), material, d, l,
                                                         dlg::Column(QStringLiteral("Lv"), QStringLiteral("Lв, м")),
                                                         dlg::Column(QStringLiteral("Massa"), QStringLiteral("Вес, кг"))}));
    }
    FillProductCodes();
    ShowSyncMark();
    setCountLimits();
    FillRowSizes();
    UpdateLaLg();
    ShowRangeLe();
    ShowRangeS();
    ShowRangeN();
    ShowRangeTo();
    ShowRangeDa();
    updateLayerButtons();
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
}

QString THakGorF::closeVetoName() const
{
    return QStringLiteral("Горизонтальные электролитические электроды Hakel (2-слойная модель)");
}

QString THakGorF::ReportHeading() const
{
    return QStringLiteral("Горизонтальные электролитические электроды компании \"Хакель Рос\" в многослойной земле.");
}

// --- the model and the calculation --------------------------------------------------------------------

void THakGorF::ReduceToTwoLayerModel(bool adjust)
{
    const hakgor::Inputs in = calcInputs();
    model_ = hakgor::Reduce(in.rows, in.t, in.l, in.to, in.settings.model, adjust);
    EditHe1->setText(model_.he1);
    EditHe2->setText(model_.he2);
    EditPe1->setText(model_.pe1);
    EditPe2->setText(model_.pe2);
    EditPe1_Pe2->setText(model_.pe1Pe2);
    EditH_T_L->setText(model_.hTL);
    // ρэ stands here before the calculation only where the model lies in layer 1.
    if (!model_.sufficient()) EditPe->clear();
    else if (!model_.pe.isEmpty()) EditPe->setText(model_.pe);
    LayerGrid1->showModel(model_);
    if (model_.status == layers::Status::Empty) ClearResult();
    // This has to follow the writes to EditPe1 and EditPe, as SyncInstallationRo reads the texts
    // of these fields and not model_.
    SyncInstallationRo();
    ShowRangeLe();
    ShowRangeS();
    enableAdviceButtons();
}

// Takes the inputs afresh and lets hakgor::Compute make its own model, which replaces the one from
// the last reduction. That model is shown before the outcome is tested, so after a refusal the
// user still sees the layers the refusal refers to. Both paths synchronise the installation; on
// success this waits until showResult has written EditPe.
bool THakGorF::Compute()
{
    const hakgor::Inputs in = calcInputs();
    last_ = hakgor::Compute(in);
    model_ = last_.model;
    // The calculation thickens the layers as it needs them.
    LayerGrid1->showModel(model_);
    EditHe1->setText(model_.he1);
    EditHe2->setText(model_.he2);
    EditPe1->setText(model_.pe1);
    EditPe2->setText(model_.pe2);
    if (!last_.ok()) {
        msg::error(last_.zeroPe ? ZeroRefusal(last_.problem) : last_.problem);
        SyncInstallationRo();
        return false;
    }
    showResult(last_);
    SyncInstallationRo();
    return true;
}

// The ratios here overwrite the texts left by the reduction, so they belong to the same
// calculation as R. EditPe and EditRe1 go through ShowPart; they are the two values the
// constructor registered as partial results.
void THakGorF::showResult(const hakgor::Result& r)
{
    EditVS1->setText(num::computed(r.r));
    EditH_T_L->setText(num::computed(r.eq.htl));
    EditPe_Pe2->setText(num::computed(r.eq.pep2));
    EditPe1_Pe2->setText(num::computed(r.eq.p1p2));
    ShowPart(EditPe, r.eq.pe);
    ShowPart(EditRe1, r.r1);
    EditKi->setText(num::computed(r.ki));
    ShowCalculationLine();
}

// EditVS1, EditPe and EditRe1 were registered with the base form in the constructor; these three
// were not and are cleared here. The layer model's own fields are left, as they describe the soil
// and not the result. A new result field that is not registered has to be added to this list.
void THakGorF::ClearResultExtra()
{
    for (QLineEdit* e : {EditPe_Pe2, EditKi, EditRaschet}) e->clear();
}

void THakGorF::SyncInstallationRo()
{
    if (!frmEU1) return;
    // isVisibleTo asks whether the frame would be visible once the form is shown. Unlike isVisible
    // it gives the right answer while the form itself is still hidden, for example during
    // activation.
    LayerGrid1->SyncInstallationToModel(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this),
                                        EditPe1->text(), EditPe->text());
}

void THakGorF::ShowSyncMark() { LayerGrid1->ShowModelSyncMark(lblSinhrPe1, lblSinhrPe); }

// --- the bill of materials ----------------------------------------------------------------------------


void THakGorF::ButtonFrame1btnSpecifikationClick()
{
    // The bill takes the count from the spin box and the conductor length from EditLg as shown. If
    // UpdateLaLg has left that field blank, the length is passed as 0.
    hakel::ShowBill(windowTitle(), cmbShifrElektrod, DataModule1 ? DataModule1->tblHakGor : nullptr, missingCode_,
                    QStringLiteral("Горизонтальный"), SpinNe->value(), frmSech1, num::parseOr(EditLg->text(), 0));
}

namespace complex {

// The names are lookup keys. The one for the form has to match the name other forms pass to
// addSibling, and the drawers are found by the class name followed by the drawing's name. The form
// is created without a parent, so whoever calls the factory has to take ownership. DrawFormulaRe1
// receives the variant number, while DrawFormulaR has a single picture and ignores it.
void registerHakGorF()
{
    app::bindForm(QStringLiteral("THakGorF"), [] { return new THakGorF; });
    TLayerModelForm::bindMethodDrawers(QStringLiteral("THakGorF"));
    app::bindDrawer(QStringLiteral("THakGorF.DrawFormulaRe1"), [](draw::Bitmap& bm, int v) { THakGorF::DrawFormulaRe1(bm, v); });
    app::bindDrawer(QStringLiteral("THakGorF.DrawFormulaR"), [](draw::Bitmap& bm, int) { THakGorF::DrawFormulaR(bm); });
}

}  // namespace complex
