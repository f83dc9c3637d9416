/*
 * Builds and runs the dialog that calculates an earthing device of vertical electrolytic
 * electrodes joined by a horizontal conductor. The constructor puts widgets, checks, fitting
 * parameters and handlers onto the skeleton of TTwoModelForm. An edit then travels in a fixed
 * order: the field itself, the linked spacing if the product changed, the conductor length from
 * ComputeLg, and last the models and result through afterChange or AutoStep. calcInputs gathers
 * the fields into one structure, read both by the model check and by Compute. Handlers on
 * textChanged give way to writingByProgram, so writes made under programWrite do not start a
 * second round.
 */
#include "HakVertU.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "HakelParts.h"
#include "InputChecks.h"
#include "KitData.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "PrNapUnt.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "SpecUnit.h"
#include "SpinStep.h"
#include "pFrame.h"
#include "TwoModelFit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

namespace {

// The editable numbers are checked when the field is left.
QLineEdit* hakVertInput(QWidget* parent, const QString& name, const QString& text, bool green = false)
{
    QLineEdit* e = TTwoModelForm::numberEdit(parent, name, text, green);
    // The check is bound to leaving the field, so a half-typed number such as "0," is not judged
    // while the user is still typing.
    BindFloatExitCheck(e);
    return e;
}

// A spin button that steps its field down no lower than `minimum`.
TSpinButton* hakVertFloorSpin(QWidget* parent, const QString& name, QLineEdit* field, double step, double minimum)
{
    auto* b = new TSpinButton(parent, name);
    b->setFocusControl(field);
    b->setStep(step);
    // Only the way down is bounded. With step 0.1 and minimum 0.5 a depth can be raised freely,
    // while the down button stops at 0.5.
    QObject::connect(b, &TSpinButton::upClick, b, [step](TSpinButton* s) { SpinUp(s, step); });
    QObject::connect(b, &TSpinButton::downClick, b, [step, minimum](TSpinButton* s) { SpinDownInRange(s, step, minimum); });
    return b;
}

}  // namespace

// The order of the blocks matters: fields are created before the checks and lists that take their
// pointers, and the handlers are connected near the end, so the default texts set here trigger no
// calculation. The product codes are filled in later, by ActivateFields.
THakVertF::THakVertF(QWidget* parent) : TTwoModelForm(parent)
{
    setObjectName(QStringLiteral("HakVertF"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Вертикальные электролитические электроды Hakel (2-слойная модель)."));
    frmEU1 = new TfrmEU(this);

    // The electrode, its placement and the fill.
    auto* inputsBox = new QWidget(this);
    hakel::InputRows rows(inputsBox);
    QGridLayout* g = rows.grid;
    // A reference, not a copy: rows.add and the direct addWidget calls advance the same counter.
    // With a copy, later rows would land on top of earlier ones.
    int& row = rows.row;
    rows.addCodeRow(MakeLabel(inputsBox, QStringLiteral("lblShifrElektrod"), QStringLiteral("Шифр электрода:")),
                    cmbShifrElektrod, btnRefreshShifr);
    EditMaterialElektrod = MakeResultEdit(inputsBox, QStringLiteral("EditMaterialElektrod"), {}, 80);
    EditMaterialElektrod->setMaximumWidth(200);
    g->addWidget(MakeLabel(inputsBox, QStringLiteral("lblMaterialElektrod"), QStringLiteral("Материал электрода:")), row, 0);
    g->addWidget(EditMaterialElektrod, row++, 1, 1, 4);
    EditDv = MakeResultEdit(inputsBox, QStringLiteral("EditDv"), {}, 80);
    rows.add(MakeLabel(inputsBox, QStringLiteral("lblDv"), QStringLiteral("Dв - диаметр электрода, м:")), EditDv);
    EditLv = MakeResultEdit(inputsBox, QStringLiteral("EditLv"), {}, 80);
    lblRangeLv = MakeLabel(inputsBox, QStringLiteral("lblRangeLv"), {});
    lblRangeLv->setToolTip(QStringLiteral("Ориентировочный диапазон допустимых значений длины вертикального электрода "
                                             "для текущих значений толщины верхнего слоя двухслойной модели земли для "
                                             "вертикальных электродов и расстояния между электродами"));
    rows.add(MakeLabel(inputsBox, QStringLiteral("lblLv"), QStringLiteral("Lв - длина электрода, м:")), EditLv, {}, lblRangeLv);
    EditGlub = hakVertInput(inputsBox, QStringLiteral("EditGlub"), QStringLiteral("0,5"), true);
    // The floor of 0.5 m repeats the condition Tо >= 0,5 м shown on the conditions page; the three
    // buttons differ only in their step.
    SpinButtonT1 = hakVertFloorSpin(inputsBox, QStringLiteral("SpinButtonT1"), EditGlub, 1, 0.5);
    SpinButtonT01 = hakVertFloorSpin(inputsBox, QStringLiteral("SpinButtonT01"), EditGlub, 0.1, 0.5);
    SpinButtonT001 = hakVertFloorSpin(inputsBox, QStringLiteral("SpinButtonT001"), EditGlub, 0.01, 0.5);
    lblRangeTo = MakeLabel(inputsBox, QStringLiteral("lblRangeTo"), QStringLiteral("(0,5 .. )"));
    rows.add(MakeLabel(inputsBox, QStringLiteral("lblGlub"), QStringLiteral("Tо - глубина заложения проводника, м:")), EditGlub,
           {SpinButtonT1, SpinButtonT01, SpinButtonT001}, lblRangeTo);
    ComboRazm = new QComboBox(inputsBox);
    ComboRazm->setObjectName(QStringLiteral("ComboRazm"));
    // These texts also serve as keys: the handlers, the checks and the loading code compare
    // currentText with the same stand constants, so the items have to be exactly those.
    ComboRazm->addItems({stand::Row, stand::Contour, stand::Rows});
    rows.add(MakeLabel(inputsBox, QStringLiteral("lblRazm"), QStringLiteral("Размещение электродов:")), ComboRazm);
    cmbRazmerRyad = new QComboBox(inputsBox);
    cmbRazmerRyad->setObjectName(QStringLiteral("cmbRazmerRyad"));
    lblRazmerRyad = MakeLabel(inputsBox, QStringLiteral("lblRazmerRyad"), QStringLiteral("Размеры рядов (b x a):"));
    rows.add(lblRazmerRyad, cmbRazmerRyad);
    // The starting spacing satisfies S = (2,2 .. 6)*Lв for electrodes from 1.1 m (6.6 / 6) to 3 m
    // (6.6 / 2.2) long.
    EditRasV = hakVertInput(inputsBox, QStringLiteral("EditRasV"), QStringLiteral("6,6"), true);
    lblRangeS = MakeLabel(inputsBox, QStringLiteral("lblRangeS"), {});
    rows.add(MakeLabel(inputsBox, QStringLiteral("lblRasV"), QStringLiteral("S - расстояние между электродами, м:")), EditRasV,
           {MakeSpin(inputsBox, QStringLiteral("btnRasV1"), EditRasV, 1), MakeSpin(inputsBox, QStringLiteral("btnRasV01"), EditRasV, 0.1),
            MakeSpin(inputsBox, QStringLiteral("btnRasV001"), EditRasV, 0.01)},
           lblRangeS);
    // Creates SpinNV, which the row below places; the call therefore has to come before it.
    createCountSpin(inputsBox, 3);
    lblRangeNv = MakeLabel(inputsBox, QStringLiteral("lblRangeNv"), {});
    rows.add(MakeLabel(inputsBox, QStringLiteral("lblNV"), QStringLiteral("Nв - количество электродов, шт.:")), SpinNV, {}, lblRangeNv);
    Edit_dLv = hakVertInput(inputsBox, QStringLiteral("Edit_dLv"), QStringLiteral("0,15"));
    rows.add(MakeLabel(inputsBox, QStringLiteral("lbl_dLv"), QStringLiteral("dL_в - разность полудлин для электрода, м:")),
           Edit_dLv, {MakeSpin(inputsBox, QStringLiteral("SpinButton2"), Edit_dLv, 0.1), MakeSpin(inputsBox, QStringLiteral("SpinButton3"), Edit_dLv, 0.01)});
    EditDa_v = hakVertInput(inputsBox, QStringLiteral("EditDa_v"), QStringLiteral("0,15"), true);
    // The buttons stop at 0.15 m, the smallest fill diameter for which the conditions page allows
    // the formulas.
    SpinButtonDa_v01 = hakVertFloorSpin(inputsBox, QStringLiteral("SpinButtonDa_v01"), EditDa_v, 0.1, 0.15);
    SpinButtonDa_v001 = hakVertFloorSpin(inputsBox, QStringLiteral("SpinButtonDa_v001"), EditDa_v, 0.01, 0.15);
    btnParPrNap = new QToolButton(inputsBox);
    btnParPrNap->setObjectName(QStringLiteral("btnParPrNap"));
    btnParPrNap->setText(QStringLiteral("..."));
    btnParPrNap->setToolTip(QStringLiteral("Расчетный диаметр прямоугольного наполнителя..."));
    lblRangeDa_v = MakeLabel(inputsBox, QStringLiteral("lblRangeDa_v"), QStringLiteral("(0,15 .. )"));
    rows.add(MakeLabel(inputsBox, QStringLiteral("lblDa_v"), QStringLiteral("Da_в - диаметр наполнителя электрода, м:")), EditDa_v,
           {SpinButtonDa_v01, SpinButtonDa_v001, btnParPrNap}, lblRangeDa_v);
    EditC = hakVertInput(inputsBox, QStringLiteral("EditC"), QStringLiteral("0,2"));
    rows.add(MakeLabel(inputsBox, QStringLiteral("lblC"), QStringLiteral("C - коэффициент солевой обработки:")), EditC,
           {MakeSpin(inputsBox, QStringLiteral("SpinButton1"), EditC, 0.1), MakeSpin(inputsBox, QStringLiteral("SpinButton4"), EditC, 0.01)});
    // Creates chkNoCreateModel, which is placed on the next line and connected further down.
    createNoModelCheck(inputsBox, QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли для вертикальных электродов"));
    g->addWidget(chkNoCreateModel, row++, 0, 1, 8);
    g->setColumnMinimumWidth(6, 70);
    g->setColumnStretch(7, 1);
    frmSechG = new TfrmSech(this, QStringLiteral("frmSechG"));

    // The layers with both models, and the fill.
    buildLayers({{QStringLiteral("Параметры слоев для вертикальных электродов"),
                  QStringLiteral("Параметры слоев для горизонтального проводника"),
                  QStringLiteral("для вертикальных электродов"), QStringLiteral("для горизонтального проводника")},
                 2.2});
    reportWords_.whom = QStringLiteral("вертикального электрода");
    reportWords_.realDepthIndex = QStringLiteral("1");
    reportWords_.depthO = true;
    reportWords_.blockEnd.clear();
    reportWords_.conductorLead = QStringLiteral("\r");
    PageControl3 = new QTabWidget(this);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    // Has no parent yet: addTab hands the page to the tab widget, which then owns it together with
    // the layers placed on it.
    auto* layersPage = new QWidget;
    auto* layersLayout = new QVBoxLayout(layersPage);
    layersLayout->setContentsMargins(2, 2, 2, 2);
    layersLayout->addWidget(MakeLabel(layersPage, QStringLiteral("lblLayers"), QStringLiteral("Параметры слоев грунта для заземлителей")));
    layersLayout->addWidget(Layers, 1);
    PageControl3->addTab(layersPage, QStringLiteral("Основной многослойный грунт"));
    pFrameNap = hakel::AddFillPage(this, PageControl3, QStringLiteral("вертикальных"));

    // The results.
    QWidget* results = buildResults({QStringLiteral("одного вертикального электрода"), QStringLiteral("вертикальных электродов"),
                                     QStringLiteral("К")});

    // Pages: conditions with the picture, the two ratio tables, the products, the rв formula.
    TablePagesTexts pagesTexts;
    pagesTexts.conditionsTitle = QStringLiteral(" Условия применения формул ");
    // Texts for the user only; changing them changes no check. The conductor lengths for 12
    // electrodes show how much the placement matters: a row gives 11*S, a contour 12*S, and rows
    // with b = 3 and a = 4 give (2*4 + 3*3)*S = 17*S.
    pagesTexts.conditions = {QStringLiteral("p1э_в/p2э_в = 0,01 .. 100 "), QStringLiteral("p1э_г/p2э_г = 0,01 .. 100 "),
                             QStringLiteral("H1э_в/Lв = 0,05 .. 4 "), QStringLiteral("(H1э_г-Tо)/Lг = 0 .. 1 "),
                             QStringLiteral("Tо >= 0,5 м "), QStringLiteral("Nв = 2 .. 100 (ряд)"),
                             QStringLiteral("Nв = 4 .. 300 (контур)"), QStringLiteral("Nв = 6 .. 300 (ряды)"),
                             QStringLiteral("S = (2,2 .. 6)*Lв "), QStringLiteral("Dа_в >= 0,15 м "),
                             QStringLiteral("Lг = (Nв-1)*S (ряд)"), QStringLiteral("Lг = Nв*S (контур)"),
                             QStringLiteral("Lг = [(b-1)*a+(a-1)*b]*S (ряды)"),
                             QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                             QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")};
    pagesTexts.noteTitle = QStringLiteral(" Примечание ");
    pagesTexts.tableTab = QStringLiteral("рэ_в/р2э_в");
    pagesTexts.notes = {QStringLiteral("p1э_в/p2э_в - отношение эквивалентных удельных сопротивлений слоев двухслойной модели;"),
                        QStringLiteral("H1э_в/Lв - относительная глубина заложения вертикального электрода."),
                        QStringLiteral("рэ_в/р2э_в - отношение эквивалентного удельного сопротивления к р2э_в.")};
    // The returned parts are kept in members, because the ratio tables, the product grid and the
    // picture below are attached to these same pages.
    const TablePages pages = buildTablePages(this, pagesTexts);
    PageControl1 = pages.pages;
    Image1 = pages.image;
    addRatioTables(PageControl1, pages.grid, pages.navigator, QStringLiteral("(H1э_г-Tо)/Lг"),
                   {QStringLiteral("p1э_г/p2э_г - отношение эквивалентных удельных сопротивлений слоев двухслойной модели;"),
                    QStringLiteral("(H1э_г-Tо)/Lг - относительная глубина заложения горизонтального проводника."),
                    QStringLiteral("рэ_г/р2э_г - отношение эквивалентного удельного сопротивления к р2э_г.")});
    // Without a data module the page is still built, only with no table behind its grid; the same
    // test guards the other uses of the product table in this constructor.
    const GridPage products = addGridPage(
        PageControl1, QStringLiteral("4"), QStringLiteral(" Электроды "), DataModule1 ? DataModule1->tblHakVert : nullptr,
        hakel::FittedColumns({dlg::col(QStringLiteral("Name"), QStringLiteral("Шифр")),
                              dlg::col(QStringLiteral("Material"), QStringLiteral("Материал")),
                              dlg::col(QStringLiteral("D"), QStringLiteral("D, м")), dlg::col(QStringLiteral("L"), QStringLiteral("L, м")),
                              dlg::col(QStringLiteral("Massa"), QStringLiteral("Вес, кг "))}),
        {});
    DBGridHak = products.grid;
    DBNavigatorHak = products.navigator;
    auto* formulaPage = new QWidget;
    formulaPage->setObjectName(QStringLiteral("TabSheet5"));
    // The order of the two formulas is part of the calculation: calcInputs passes the index of the
    // chosen one on as a number, so swapping the texts would leave each caption over the other
    // formula. In the first, the two terms with pн_в reduce to pн_в*Ln(Dа_в/Dв), the share of the
    // fill: for Dа_в = 0.15 and Dв = 0.05 it is pн_в*Ln(3), about 1.1*pн_в, and it vanishes when
    // the diameters are equal.
    rdgFormulaRv = new TRadioGroup(formulaPage, QStringLiteral("rdgFormulaRv"),
                                   QStringLiteral(" Выбор формулы расчета сопротивления одного вертикального "
                                                  "электролитического электрода: "),
                                   {QStringLiteral("rв = C/(2*П*Lв)*[pэ_в*(Ln(8*Lв/Dа_в)-1)+pн_в*(Ln(8*Lв/Dв)-1)-pн_в*(Ln(8*Lв/Dа_в)-1)]"),
                                    QStringLiteral("rв = С/(2*П*Lв)*[pн_в*Ln(4*Lв/Dв)+0,5*(рэ_в-рн_в)*Ln((Корень(Lв*Lв+Da_в*Da_в/4)+Lв)/"
                                                   "(Корень(Lв*Lв+Da_в*Da_в/4)-Lв))]")});
    auto* formulaLayout = new QVBoxLayout(formulaPage);
    formulaLayout->addWidget(rdgFormulaRv);
    formulaLayout->addStretch(1);
    // The formulas are long: their page stands with the layers, where the form is widest.
    PageControl3->addTab(formulaPage, QStringLiteral("Формула rв"));

    // Layout: bar; inputs with the conductor | pages; layers and fill | results and order; installation.
    auto* top = new QHBoxLayout;
    top->addLayout(inputsColumn(inputsBox), 1);
    // The pages keep to the picture's width: the inputs and the conductor's frame take the rest.
    PageControl1->setMaximumWidth(500);
    top->addWidget(PageControl1);
    layOutForm(top, PageControl3, results);

    // The skeleton: frames, result, required fields, checks in their order, the store.
    addSoilFrame(pFrameNap, QStringLiteral("Elektrolit_Nap"));
    addSectionFrame(frmSechG, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), nullptr);
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("HakVertF.bmp"));
    setResult(EditVS1, btnScore);
    addResultField(EditPe_v, QStringLiteral("эквивалентное удельное сопротивление грунта для вертикального электрода"));
    addResultResistance(EditRV1, QStringLiteral("сопротивление одного вертикального электрода"));
    setInapplicableAdvice(QStringLiteral("Проверьте параметры вертикальных электродов, наполнителя и горизонтального проводника."));
    // The same hakvert::Tip is used when saving and loading; the values must stay equal for a
    // calculation saved here to be found again.
    setSavedCalculation(hakvert::Tip, QStringLiteral("Заземляющее устройство 1."));
    // The utilisation coefficients the calculation reads, and the scheme's first scale.
    offerUtilisationTables();
    // If the list has no "150", findText gives -1 and the scale is left unchosen.
    ButtonFrame1->cmbScale->setCurrentIndex(ButtonFrame1->cmbScale->findText(QStringLiteral("150")));
    // The product combo is not in the list; EditDv and EditLv, which a located code fills in,
    // stand for it. A code without product data therefore does not count as ready.
    for (QWidget* f : std::initializer_list<QWidget*>{pFrameNap->ComboGrunt, pFrameNap->EditRo0, pFrameNap->EditPKV,
                                                      frmSechG->cmbSech, frmSechG->cmbDiam, EditC, EditGlub, EditDv, EditLv,
                                                      EditRasV, Edit_dLv, EditDa_v})
        addRequiredField(f);
    // Both layer sets have to be present, since the vertical electrodes and the conductor each get
    // a two-layer model of their own.
    addRequiredCondition([this] { return Layers->hasLayers() && Layers->LayerGrid_g->hasLayers(); });
    // A placement in rows is complete only with a size chosen, while a row or a contour needs
    // none. An empty combo matches no constant and so counts as unfilled.
    addRequiredCondition([this] {
        const QString p = ComboRazm->currentText();
        return p == stand::Row || p == stand::Contour || (p == stand::Rows && !cmbRazmerRyad->currentText().isEmpty());
    });
    addRequiredCondition([this] { return !SpinNV->text().isEmpty(); });

    hakel::AddFillChecks(this, pFrameNap, QStringLiteral(" для вертикального электрода"));
    addCheck(frmSechG->cmbSech, Check::Filled, QStringLiteral("конструкции горизонтального проводника"));
    addCheck(frmSechG->cmbDiam, Check::Filled, QStringLiteral("размеров горизонтального проводника"));
    addCheck(frmSechG->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра горизонтального проводника"));
    // C = 0 would make R = 0: the coefficient is checked as a positive number.
    addCheck(EditC, Check::PositiveFloat, QStringLiteral("коэффициента солевой обработки"));
    addCheck(EditGlub, Check::Float, QStringLiteral("глубины заложения"));
    addCheck(cmbShifrElektrod, Check::Filled, QStringLiteral("шифра электрода"));
    addCheck(EditDv, Check::PositiveFloat, QStringLiteral("диаметра вертикального электрода"));
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("длины вертикального электрода"));
    addCheck(EditRasV, Check::PositiveFloat, QStringLiteral("расстояния между вертикальными электродами"));
    addCountCondition();
    addCheck(Edit_dLv, Check::PositiveFloat, QStringLiteral("разности полудлин наполнителя и вертикального электрода"));
    addCheck(EditDa_v, Check::PositiveFloat, QStringLiteral("диаметра наполнителя для вертикального электрода"));
    // Comes after the field checks because calcInputs does not report an unreadable number but
    // turns it into 0; the models are to be judged on numbers already checked. The lambda reads
    // the fields when the check runs, not when the form is built.
    addPlacementAndModelChecks(
        QStringLiteral("Ошибка. Заданное количество вертикальных электродов не может быть размещено в виде рядов."),
        [this] { return hakvert::CheckModels(calcInputs(), modelV_, modelG_, num::parseOr(EditLg->text(), 0)); },
        hakvert::RatioInRange, hakvert::RatioMessage());
    addSibling(QStringLiteral("popHakGorF"), QStringLiteral("Горизонтальные электролитические электроды Hakel (2-слойная модель)..."),
               QStringLiteral("THakGorF"));
    // The fitting dialog's parameters.
    const QString falling = QStringLiteral("начальное значение больше конечного");
    const QString rising = QStringLiteral("начальное значение меньше конечного");
    // The offers are functions, not values, so the dialog gets limits worked out from the fields
    // as they stand when it asks.
    addDynamicFitParam([this, falling](bool) { return hakel::FillRoOffer(pFrameNap, 2, falling); }, nullptr);
    addDynamicFitParam([falling](bool) { return hakel::FillKOffer(hakvert::FillWords(), falling); }, nullptr);
    addDynamicFitParam(
        [this, rising](bool) {
            // The limits of the count depend on the placement, which is why the present combo text
            // is passed in.
            return twomodelfit::countOffer(ComboRazm->currentText(), QStringLiteral("вертикальных электродов"),
                                           QStringLiteral("Nв"), rising);
        },
        nullptr);
    addDynamicFitParam(
        [this, rising](bool) {
            // The sweep covers the permitted spacing for the current length: Lв = 3 gives 6.6 to
            // 18 m in steps of 1. An unreadable length counts as 0 and makes both ends 0.
            const double lv = num::parseOr(EditLv->text(), 0);
            const QString lo = num::general(num::round(2.2 * lv, 3)), hi = num::general(num::round(6 * lv, 3));
            return FitOffer{QStringLiteral("Расстояние между вертикальными электродами, м"), lo, hi, QStringLiteral("1"),
                            QStringLiteral("double"), lo, hi, rising, 2, QStringLiteral("S, м"),
                            QStringLiteral("S, м - расстояние между вертикальными электродами, м")};
        },
        nullptr);
    addDynamicFitParam(
        [this, rising](bool) {
            // The fill starts on the 0,05 grid above the electrode.
            const double dv = num::parseOr(EditDv->text(), 0);
            // Finds the first value on the grid that is larger than Dв: Dв = 0.05 leaves 0.15,
            // exactly 0.15 moves on to 0.2, and 0.22 gives 0.25. Each comparison uses the rounded
            // value, because repeated adding of 0.05 gathers binary error and could otherwise make
            // an equal diameter look larger.
            double d = 0.15;
            while (dv >= 0.15 && !(num::round(d, 2) > dv)) d += 0.05;
            const QString begin = num::general(num::round(d, 2));
            return FitOffer{QStringLiteral("Диаметр наполнителя для вертикального электрода, м"), begin, QStringLiteral("1"),
                            QStringLiteral("0,05"), QStringLiteral("double"), begin, {}, rising, 2, QStringLiteral("Da_в, м"),
                            QStringLiteral("Da_в, м - диаметр наполнителя для вертикального электрода, м")};
        },
        nullptr);

    // The handlers.
    connect(cmbShifrElektrod, qOverload<int>(&QComboBox::activated), this, [this] { cmbShifrElektrodChange(); });
    connect(btnRefreshShifr, &QPushButton::clicked, this, [this] { CreateShifrList(); });
    // missingCode_ is handed over by address here, as it is when the list is filled and when a
    // stored code is restored, so all of them work on the same record of a code gone from the
    // table.
    hakel::FollowTable(cmbShifrElektrod, DataModule1 ? DataModule1->tblHakVert : nullptr, &missingCode_);
    // textChanged fires for program writes as well as for typing, which is why the handlers behind
    // it test writingByProgram. The activated signals of the combos come from the user alone, so
    // program code that sets a combo must call the change method directly.
    connect(EditRasV, &QLineEdit::textChanged, this, [this] { EditRasVChange(); });
    connect(EditGlub, &QLineEdit::textChanged, this, [this] {
        if (writingByProgram()) return;
        ComputeLg();
        afterChange(true, true);
    });
    // These three inputs change neither the conductor length nor the layer models, so ComputeLg
    // and afterChange are left out and only the result and the buttons follow.
    for (QLineEdit* e : {Edit_dLv, EditC, EditDa_v})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (writingByProgram()) return;
            AutoStep();
            updateAllButtons();
        });
    for (QLineEdit* e : {pFrameNap->EditRo0, pFrameNap->EditPKV})
        connect(e, &QLineEdit::textChanged, this, [this] { fillChange(); });
    connect(ComboRazm, qOverload<int>(&QComboBox::activated), this, [this] { ComboRazmChange(); });
    connect(cmbRazmerRyad, qOverload<int>(&QComboBox::activated), this, [this] { cmbRazmerRyadChange(); });
    connect(rdgFormulaRv, &TRadioGroup::clicked, this, [this] {
        if (!writingByProgram()) AutoStep();
    });
    connect(chkNoCreateModel, &QCheckBox::clicked, this, [this] { chkNoCreateModelClick(); });
    // The chosen size can alter what ComputeLg derives, so the length is renewed before the
    // automatic step reads it.
    connect(frmSechG->cmbDiam, qOverload<int>(&QComboBox::activated), this, [this] {
        ComputeLg();
        AutoStep();
    });
    // On acceptance the diameter is written as ordinary input, outside programWrite: the
    // textChanged handler of EditDa_v then carries on with the automatic step. Cancelling leaves
    // the field alone.
    connect(btnParPrNap, &QToolButton::clicked, this, [this] {
        TPrNapFrm* dialog = PrNapFrm();
        if (dialog->exec() == QDialog::Accepted) EditDa_v->setText(dialog->EditDa->text());
    });

    // One menu serves all the fields attached below; popupSource_ tells the sweep which of them it
    // was opened on. The lambda reads it when an item is chosen, not now.
    popup_ = layerfit::sweepMenu(this, [this](bool withTable) { SweepFrom(popupSource_, withTable); });
    for (QWidget* f : std::initializer_list<QWidget*>{EditMaterialElektrod, EditDv, EditLv, Layers->StringGrid_v,
                                                      Layers->StringGrid_g, pFrameNap->EditRo0, pFrameNap->EditPKV, EditGlub,
                                                      EditRasV, SpinNV, EditDa_v, EditLg})
        layerfit::attachPopup(f, popup_, [this](QWidget* source) {
            // Stored before PopupMenu1Popup runs, so that by the time a menu item is chosen the
            // source is the field just clicked and not the previous one.
            popupSource_ = source;
            return PopupMenu1Popup();
        });

    // Brings the dependent parts into line with the default texts: the row sizes and count limits
    // follow the placement and count, and the length comes after them.
    FillRowSizes();
    setCountLimits();
    ComputeLg();
    showModelCaptions();
}

// --- inputs ---------------------------------------------------------------------------------------

hakvert::Inputs THakVertF::calcInputs() const
{
    hakvert::Inputs in;
    // Fills the part common to the two-model forms; the lines after it add what only the
    // electrolytic electrode has, its salt coefficient and its fill.
    fillModelInputs(in, EditDv);
    // Unreadable text becomes 0 without a message, here and in the next three fields, so the
    // checks must have run before a result is relied on.
    in.c = num::parseOr(EditC->text(), 0);
    in.da = num::parseOr(EditDa_v->text(), 0);
    in.ro0n = num::parseOr(pFrameNap->EditRo0->text(), 0);
    in.kpn = num::parseOr(pFrameNap->EditPKV->text(), 0);
    // The index follows the order in which the formulas were given to rdgFormulaRv.
    in.formula = rdgFormulaRv->itemIndex();
    return in;
}

// Moves the product table to the chosen code and tells whether it was found. Although const for
// the form, it shifts the current record of a table that the grid on the products page shows too.
// It has to return false when there is no data module, because cmbShifrElektrodChange uses the
// table untested after a true.
bool THakVertF::locateProduct() const
{
    return hakel::LocateCode(DataModule1 ? DataModule1->tblHakVert : nullptr, cmbShifrElektrod->currentText());
}

void THakVertF::CreateShifrList()
{
    hakel::FillCodes(cmbShifrElektrod, DataModule1 ? DataModule1->tblHakVert : nullptr, &missingCode_);
    // Refilling the list by program emits no activated signal, so the material, diameter and
    // length are brought up to date explicitly.
    cmbShifrElektrodChange();
}

bool THakVertF::FollowOwnRecords(bool show)
{
    return hakel::FollowCode(cmbShifrElektrod, DataModule1 ? DataModule1->tblHakVert : nullptr, missingCode_, show);
}

// Used for a user's choice, after a refill and while stored inputs are restored. If the code is
// not found, the shown product data and missingCode_ stay as they are, and the remaining steps
// still run.
void THakVertF::cmbShifrElektrodChange()
{
    if (locateProduct()) {
        missingCode_.clear();
        programWrite([&] { hakel::ShowProduct(DataModule1->tblHakVert, EditMaterialElektrod, EditDv, EditLv); });
    }
    // The spacing is corrected before the length is computed, since Lг is a multiple of S.
    applyLinkedS();
    ComputeLg();
    // During a restore the caller does the reductions and the calculation itself, once the
    // remaining fields are in.
    if (writingByProgram()) return;
    afterChange(true, true);
}

// Works only while the link button is pressed and both Lв and S are positive numbers; otherwise it
// returns without touching the spacing or the range label.
void THakVertF::applyLinkedS()
{
    double lv = 0, s = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !PositiveFieldNumber(EditLv, lv) || !PositiveFieldNumber(EditRasV, s)) return;
    // S back into 2,2·Lв .. 6·Lв.
    const double lo = num::round(2.2 * lv, 3), hi = num::round(6 * lv, 3);
    // With Lв = 3 the limits are 6.6 and 18: S = 5 becomes 6.6, 20 becomes 18, and 10 stays. S is
    // rounded to three places for the lower test because the limit is rounded too: for Lв = 1.2345
    // the limit is 2.716, and a typed 2.7159 is accepted instead of being rewritten.
    double n = s;
    if (num::round(s, 3) < lo) n = lo;
    if (hi < s) n = hi;
    // Written only when the value changed, so the user's own notation survives. programWrite keeps
    // EditRasVChange from reacting; the caller computes the length and updates the models
    // afterwards.
    if (n != s) programWrite([&] { EditRasV->setText(num::general(n)); });
    ShowRangeLv();
}

// Runs on every keystroke, so the length is renewed even for intermediate numbers. It comes before
// afterChange, so what follows works with the new Lг.
void THakVertF::EditRasVChange()
{
    if (writingByProgram()) return;
    ComputeLg();
    afterChange(false, true);
}

void THakVertF::fillChange()
{
    if (writingByProgram()) return;
    ComputeLg();
    AutoStep();
    updateAllButtons();
    // Last, once the form's own result has been dealt with, the installation frame is brought into
    // step with the changed fill.
    SyncInstallationRo();
}

void THakVertF::ActivateFields()
{
    // The codes are filled before the base class activates the rest, so that it already finds a
    // product with its diameter and length in the fields.
    CreateShifrList();
    TTwoModelForm::ActivateFields();
}

QString THakVertF::closeVetoName() const { return QStringLiteral("Вертикальные электролитические электроды Hakel (2-слойная модель)"); }

// --- the calculation ------------------------------------------------------------------------------

bool THakVertF::Compute()
{
    // The inputs are gathered inside the lambda, when computeShown calls it, so they are the field
    // values of that moment.
    return computeShown([this] { return hakvert::Compute(calcInputs()); });
}

// --- the bill of materials ----------------------------------------------------------------------------


void THakVertF::ButtonFrame1btnSpecifikationClick()
{
    // The conductor enters the bill with the length shown in EditLg, and an unreadable length
    // counts as 0. missingCode_ goes along so that a code gone from the table is known there.
    hakel::ShowBill(windowTitle(), cmbShifrElektrod, DataModule1 ? DataModule1->tblHakVert : nullptr, missingCode_,
                    QStringLiteral("Вертикальный"), SpinNV->value(), frmSechG, num::parseOr(EditLg->text(), 0));
}

namespace complex {

// Must run before the form is asked for by its name. Each call of the factory makes a new form
// without a parent, so whoever asks for it has to see to its lifetime. The name is a lookup key of
// the same kind as the "THakGorF" given to addSibling, and must match what callers use.
void registerHakVertF()
{
    app::bindForm(QStringLiteral("THakVertF"), [] { return new THakVertF; });
    registerHakVertFDrawers();
}

}  // namespace complex
