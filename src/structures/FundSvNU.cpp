/*
 * Builds and runs the form that calculates the earthing resistance of reinforced-concrete stands,
 * with or without a horizontal conductor, in layered soil reduced to two-layer models. The
 * constructor makes the fields and registers the result, required fields, checks, fitting
 * parameters and handlers with the base form. The handlers keep Lв, Lо, Dв, S and Lг in step and
 * then pass on to afterChange or AutoStep. Values the code sets while handlers are connected
 * mostly go through programWrite, and the text handlers return while writingByProgram() holds, so
 * that one field does not set off another. Compute hands calcInputs to fundsvn::Compute.
 */
#include "FundSvNU.h"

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
#include "KitData.h"
#include "LayerModelForm.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "TwoModelReport.h"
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

// Order counts here: widgets come first, then their layout, then the registrations that refer to
// them, then the signal connections, and last the first fill, which needs the fields, the layers
// and the limits in place.
TFundSvNF::TFundSvNF(QWidget* parent) : TTwoModelForm(parent)
{
    setObjectName(QStringLiteral("FundSvNF"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Железобетонные фундаменты в многослойной земле (2-слойная модель)."));
    frmEU1 = new TfrmEU(this);

    // The stands table.
    catalogue = new fund::Catalogue(this, [this] { StandChange(); });
    DBGrid2 = catalogue->grid;
    DBNavigator2 = catalogue->navigator;
    MemoStands = catalogue->legend;
    MemoStands->setMaximumHeight(64);
    DbTable* stands = DataModule1 ? DataModule1->tblSvFund : nullptr;
    catalogue->watch(stands);
    // The rest of the form reads these columns by number, in this order: text(1) the mark,
    // value(2) the full height, value(3) the side of the square. Moving a column means changing
    // those numbers too.
    catalogue->show(stands,
                    {dlg::col(QStringLiteral("Marka"), QStringLiteral("Марка")),
                     dlg::col(QStringLiteral("Dlina"), QStringLiteral("L, м")),
                     dlg::col(QStringLiteral("Diam"), QStringLiteral("с, м"))},
                    QStringLiteral("Марка - марка железобетонной стойки;\nL, м - полная высота (длина) стойки, м;\n"
                                   "с, м - размер поперечного сечения (сторона квадрата) стойки, м."));

    // The device's inputs.
    auto* inputsBox = new QWidget(this);
    auto* g = new QGridLayout(inputsBox);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    int row = 0;
    // Label, field, its spin buttons, and its range hint after the three spin buttons' columns,
    // so that it widens none of them.
    const auto addRow = [&](QLabel* l, QWidget* field, std::initializer_list<QWidget*> spins = {}, QLabel* hint = nullptr) {
        // Grid columns: 0 the label, 1 the field, 2 to 4 the spin buttons, 5 the hint, 6 the
        // stretch. A fourth spin button would land in the hint's column.
        g->addWidget(l, row, 0);
        g->addWidget(field, row, 1);
        int col = 2;
        for (QWidget* w : spins) g->addWidget(w, row, col++);
        if (hint) g->addWidget(hint, row, 5);
        ++row;
    };
    EditLv = numberEdit(inputsBox, QStringLiteral("EditLv"), QStringLiteral("3"), true);
    SpinButtonLv1 = new TSpinButton(inputsBox, QStringLiteral("SpinButtonLv1"));
    SpinButtonLv01 = new TSpinButton(inputsBox, QStringLiteral("SpinButtonLv01"));
    SpinButtonLv001 = new TSpinButton(inputsBox, QStringLiteral("SpinButtonLv001"));
    for (auto [b, step] : {std::pair{SpinButtonLv1, 1.0}, {SpinButtonLv01, 0.1}, {SpinButtonLv001, 0.01}}) {
        b->setFocusControl(EditLv);
        b->setStep(step);
        // The height is read at the click, so the upper limit follows the stand chosen at that
        // moment. Without a stand standHeight() is 0, which means no limit and not a limit of
        // zero.
        connect(b, &TSpinButton::upClick, this, [this, step](TSpinButton* s) {
            const double l = standHeight();
            if (l > 0) SpinUpInRange(s, step, l);
            else SpinUp(s, step);
        });
        connect(b, &TSpinButton::downClick, this, [step](TSpinButton* s) { SpinDownPositive(s, step); });
    }
    lblRangeLv = MakeLabel(inputsBox, QStringLiteral("lblRangeLv"), {});
    addRow(MakeLabel(inputsBox, QStringLiteral("lblLv"), QStringLiteral("Lв - глубина заложения стойки, м:")), EditLv,
           {SpinButtonLv1, SpinButtonLv01, SpinButtonLv001}, lblRangeLv);
    // Lо is not typed in: the handlers derive it as the stand's height less Lв, so whatever writes
    // Lв from the program has to write Lо as well.
    EditLo = MakeResultEdit(inputsBox, QStringLiteral("EditLo"), QStringLiteral("0"), 80);
    EditLo->setToolTip(QStringLiteral("Возвышение железобетонной стойки над землей, м"));
    addRow(MakeLabel(inputsBox, QStringLiteral("lblLo"), QStringLiteral("Lо - возвышение стойки над землей, м:")), EditLo);
    EditDst = MakeResultEdit(inputsBox, QStringLiteral("EditDst"), QStringLiteral("0"), 80);
    addRow(MakeLabel(inputsBox, QStringLiteral("lblDst"), QStringLiteral("Dв - эквивалентный диаметр стойки, м:")), EditDst);
    EditKb = numberEdit(inputsBox, QStringLiteral("EditKb"), QStringLiteral("1,75"), false);
    EditKb->setToolTip(QStringLiteral("Коэффициент, учитывающий наличие бетонного слоя стойки и его промерзание"));
    addRow(MakeLabel(inputsBox, QStringLiteral("lblKb"), QStringLiteral("Kб - коэффициент бетонного слоя:")), EditKb,
           {MakeSpin(inputsBox, QStringLiteral("SpinButtonKb01"), EditKb, 0.1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonKb001"), EditKb, 0.01)});
    EditGlub = numberEdit(inputsBox, QStringLiteral("EditGlub"), QStringLiteral("0,7"), false);
    addRow(MakeLabel(inputsBox, QStringLiteral("lblGlub"), QStringLiteral("T - глубина заложения проводника, м:")), EditGlub,
           {MakeSpin(inputsBox, QStringLiteral("SpinButtonT1"), EditGlub, 1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonT01"), EditGlub, 0.1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonT001"), EditGlub, 0.01)});
    ComboRazm = new QComboBox(inputsBox);
    ComboRazm->setObjectName(QStringLiteral("ComboRazm"));
    // These texts are also keys: the code compares currentText() with stand::Rows, and the store
    // keeps the text itself and finds it again by findText. A changed wording would no longer
    // match stored records.
    ComboRazm->addItems({stand::Row, stand::Contour, stand::Rows});
    addRow(MakeLabel(inputsBox, QStringLiteral("lblRazm"), QStringLiteral("Размещение стоек:")), ComboRazm);
    cmbRazmerRyad = new QComboBox(inputsBox);
    cmbRazmerRyad->setObjectName(QStringLiteral("cmbRazmerRyad"));
    lblRazmerRyad = MakeLabel(inputsBox, QStringLiteral("lblRazmerRyad"), QStringLiteral("Размеры рядов (b x a):"));
    addRow(lblRazmerRyad, cmbRazmerRyad);
    EditRasV = numberEdit(inputsBox, QStringLiteral("EditRasV"), QStringLiteral("3"), true);
    lblRangeS = MakeLabel(inputsBox, QStringLiteral("lblRangeS"), {});
    addRow(MakeLabel(inputsBox, QStringLiteral("lblRasV"), QStringLiteral("S - расстояние между стойками, м:")), EditRasV,
           {MakeSpin(inputsBox, QStringLiteral("SpinButtonS1"), EditRasV, 1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonS01"), EditRasV, 0.1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonS001"), EditRasV, 0.01)},
           lblRangeS);
    // Makes SpinNV, which the row below places in the grid, so it has to come first.
    createCountSpin(inputsBox, 5, QStringLiteral("железобетонных стоек"));
    lblRangeNv = MakeLabel(inputsBox, QStringLiteral("lblRangeNv"), {});
    addRow(MakeLabel(inputsBox, QStringLiteral("lblNV"), QStringLiteral("Nв - количество стоек, шт.:")), SpinNV, {},
           lblRangeNv);
    chkUseGorProv = new QCheckBox(QStringLiteral("При расчете учитывать сопротивление растеканию тока горизонтального "
                                                 "проводника"),
                                  inputsBox);
    chkUseGorProv->setObjectName(QStringLiteral("chkUseGorProv"));
    chkUseGorProv->setChecked(true);
    g->addWidget(chkUseGorProv, row++, 0, 1, 7);
    createNoModelCheck(inputsBox, QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли для железобетонных стоек"));
    g->addWidget(chkNoCreateModel, row++, 0, 1, 7);
    g->setColumnStretch(6, 1);

    // The order of the buttons is part of the data: index 0 is the root, 1 the perimeter formula,
    // and StandDiameter, both reports and the stored BtnNum go by that index.
    rdgFormulaDekv = new TRadioGroup(this, QStringLiteral("rdgFormulaDekv"),
                                     QStringLiteral(" При расчете Dв применять формулу: "),
                                     {QStringLiteral("Dв = Корень(4*с*с/П)"), QStringLiteral("Dв = 4*с/П")});
    frmSechG = new TfrmSech(this, QStringLiteral("frmSechG"));

    // The layers, both models and the results.
    buildLayers({{QStringLiteral("Параметры слоев для железобетонных стоек"),
                  QStringLiteral("Параметры слоев для горизонтального проводника"),
                  QStringLiteral("для железобетонных стоек"), QStringLiteral("для горизонтального проводника")},
                 0.5});
    reportWords_.whom = QStringLiteral("железобетонной стойки");

    QWidget* results = buildResults({QStringLiteral("одной железобетонной стойки"), QStringLiteral("железобетонных стоек"),
                                     QStringLiteral("K")});

    // Pages: conditions with the picture; the two ratio tables.
    TablePagesTexts pagesTexts;
    // Texts for the reader; the checks are registered further down, so a changed limit has to be
    // changed in both. The length for rows, worked for 3x4 at S = 3: [(3-1)*4+(4-1)*3]*3 = 17*3 =
    // 51 m.
    pagesTexts.conditionsTitle = QStringLiteral(" Условия ");
    pagesTexts.conditions = {QStringLiteral("Nв = 2 .. 100 (ряд)"), QStringLiteral("Nв = 4 .. 300 (контур)"),
                             QStringLiteral("S = (0,5 .. 6)*Lв"), QStringLiteral("Lг = (Nв-1)*S (ряд)"),
                             QStringLiteral("Lг = Nв*S (контур)"), QStringLiteral("Nв = 6 .. 300 (ряды)"),
                             QStringLiteral("Lг = [(b-1)*a+(a-1)*b]*S (ряды)"),
                             QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                             QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
                             QStringLiteral("p1э_в/p2э_в = 0,01 .. 100"), QStringLiteral("p1э_г/p2э_г = 0,01 .. 100"),
                             QStringLiteral("H1э_в/Lв = 0,05 .. 4"), QStringLiteral("(H1э_г-T)/Lг = 0 .. 1")};
    pagesTexts.noteTitle = QStringLiteral(" Примечание ");
    pagesTexts.tableTab = QStringLiteral("рэ_в/р2э_в");
    pagesTexts.notes = {QStringLiteral("p1э_в/p2э_в - отношение удельных сопротивлений слоев двухслойной модели;"),
                        QStringLiteral("H1э_в/Lв - относительная глубина заложения стойки;"),
                        QStringLiteral("рэ_в/р2э_в - отношение эквивалентного удельного сопротивления к р2э_в.")};
    const TablePages pages = buildTablePages(this, pagesTexts);
    PageControl1 = pages.pages;
    Image1 = pages.image;
    addRatioTables(PageControl1, pages.grid, pages.navigator, QStringLiteral("(H1э_г-T)/Lг"),
                   {QStringLiteral("p1э_г/p2э_г - отношение удельных сопротивлений слоев двухслойной модели;"),
                    QStringLiteral("(H1э_г-T)/Lг - относительная глубина заложения проводника;"),
                    QStringLiteral("рэ_г/р2э_г - отношение эквивалентного удельного сопротивления к р2э_г.")});

    // Layout: bar; stands | inputs | pages; layers with the models | results and order; installation.
    auto* standsBox = new QVBoxLayout;
    standsBox->addWidget(DBNavigator2);
    standsBox->addWidget(DBGrid2, 1);
    standsBox->addWidget(MemoStands);
    standsBox->addWidget(rdgFormulaDekv);
    auto* top = new QHBoxLayout;
    top->addLayout(standsBox, 2);
    // The results under the inputs and the construction, where the column beside the stands
    // and the pages has room for them, not over the order.
    auto* column = static_cast<QBoxLayout*>(inputsColumn(inputsBox));
    column->insertWidget(column->count() - 1, results);
    top->addLayout(column, 4);
    top->addWidget(PageControl1, 3);
    layOutForm(top, Layers, nullptr);

    // The skeleton: frames, result, required fields, checks in their order, the store.
    addSectionFrame(frmSechG, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), nullptr);
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("FundSvNF.bmp"));
    // The save handler looks at this field through resultField() to tell whether a result stands.
    setResult(EditVS1, btnScore);
    addResultField(EditPe_v, QStringLiteral("эквивалентное удельное сопротивление грунта для железобетонной стойки"));
    addResultResistance(EditRV1, QStringLiteral("сопротивление одной железобетонной стойки"));
    setInapplicableAdvice(QStringLiteral("Проверьте параметры железобетонных стоек и горизонтального проводника."));
    // Type and title are the ones ButtonFrame1btnSaveClick passes to saveAsked; the two places
    // have to agree.
    setSavedCalculation(fundsvn::Tip, QStringLiteral("Железобетонные фундаменты в многослойной земле 1."));
    // The utilisation coefficients the calculation reads, and the scheme's first scale.
    offerUtilisationTables();
    // Chosen by its text; if the list has no "200", findText gives -1 and no scale is selected.
    ButtonFrame1->cmbScale->setCurrentIndex(ButtonFrame1->cmbScale->findText(QStringLiteral("200")));
    // The conductor's section, size and depth are required even while chkUseGorProv is off.
    for (QWidget* f : std::initializer_list<QWidget*>{frmSechG->cmbSech, frmSechG->cmbDiam, EditGlub, EditKb, EditLv,
                                                      EditRasV})
        addRequiredField(f);
    // The stands and the conductor have layer grids of their own, and both must hold layers.
    addRequiredCondition([this] { return Layers->hasLayers() && Layers->LayerGrid_g->hasLayers(); });
    addRequiredCondition([this] { return catalogue->hasRow(); });
    // A row size is asked for in rows alone; a single row or a contour passes with the box empty.
    addRequiredCondition([this] { return ComboRazm->currentText() != stand::Rows || !cmbRazmerRyad->currentText().isEmpty(); });
    addRequiredCondition([this] { return !SpinNV->text().isEmpty(); });

    addCheck(frmSechG->cmbSech, Check::Filled, QStringLiteral("конструкции горизонтального проводника"));
    addCheck(frmSechG->cmbDiam, Check::Filled, QStringLiteral("размеров горизонтального проводника"));
    addCheck(frmSechG->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра горизонтального проводника"));
    addCheck(EditGlub, Check::PositiveDepth, QStringLiteral("глубины заложения горизонтального проводника"));
    addCheck(EditKb, Check::PositiveFloat, QStringLiteral("коэффициента учета наличия бетонного слоя"));
    addCheck(EditLv, Check::PositiveDepth, QStringLiteral("глубины заложения железобетонной стойки"));
    addCondition([this](const FormValues& v) {
        // A stand deeper than it is long would stand above the ground with a negative height.
        const double l = standHeight(), lv = v(EditLv);
        // Equality is allowed, a stand fully in the ground. At a height of 3,5 a depth of 3,5
        // passes and 3,6 is refused. A height of 0 means no stand to compare with, so the
        // condition lets it through.
        return refuseUnless(l <= 0 || lv <= num::round(l, 3), [&] {
            return QStringLiteral(
                       "Ошибка. Глубина заложения железобетонной стойки не может быть больше ее полной "
                       "высоты (%1 м).")
                .arg(num::general(l));
        });
    });
    addCheck(EditDst, Check::PositiveFloat, QStringLiteral("эквивалентного диаметра железобетонной стойки"));
    addCheck(EditRasV, Check::PositiveFloat, QStringLiteral("расстояния между железобетонными стойками"));
    addCountCondition();
    // The lambda takes the inputs, both models and Lг when the check runs, not when it is
    // registered. An Lг that is no number counts as 0.
    addPlacementAndModelChecks(
        QStringLiteral("Ошибка. Заданное количество железобетонных стоек не может быть размещено в виде рядов."),
        [this] { return fundsvn::CheckModels(calcInputs(), modelV_, modelG_, num::parseOr(EditLg->text(), 0)); },
        fundsvn::RatioInRange, fundsvn::RatioMessage());
    setSpecification(nullptr, {}, 0, frmSechG, [this] { return num::parseOr(EditLg->text(), 0); }, 1);
    addSibling(QStringLiteral("popFundForm"), QStringLiteral("Железобетонные фундаменты..."), QStringLiteral("TFundForm"),
               QStringLiteral("РД 153-34.3-35.125-99"));
    addSibling(QStringLiteral("popFundFrm2"), QStringLiteral("Железобетонные фундаменты в двухслойной земле..."),
               QStringLiteral("TFundFrm2"), QStringLiteral("РД 153-34.3-35.125-99"));
    // The fitting dialog's parameters: Lв up to the stand's height, Nв but in rows, S.
    const QString condition = QStringLiteral("начальное значение меньше конечного");
    // The offer is made when it is asked for, so its end follows the current stand: a height of
    // 3,5 offers 0,5 to 3,5 by 0,1, which is 31 depths. The same two values are given again as the
    // bounds.
    addDynamicFitParam(
        [this, condition](bool) {
            const QString l = num::general(standHeight());
            return FitOffer{QStringLiteral("Глубина заложения железобетонной стойки, м"), QStringLiteral("0,5"), l,
                            QStringLiteral("0,1"), QStringLiteral("double"), QStringLiteral("0,5"), l, condition, 2,
                            QStringLiteral("Lв, м"), QStringLiteral("Lв, м - глубина заложения железобетонной стойки, м")};
        },
        nullptr);
    // What is offered for the count depends on the placement, so its current text is passed at the
    // time of asking.
    addDynamicFitParam(
        [this, condition](bool) {
            return twomodelfit::countOffer(ComboRazm->currentText(), QStringLiteral("железобетонных стоек"),
                                           QStringLiteral("Nв"), condition);
        },
        nullptr);
    addDynamicFitParam(
        [condition](bool) {
            // S is offered from 3 to 15 by 1, 13 values, and its two bounds are left empty, unlike
            // those of Lв.
            return FitOffer{QStringLiteral("Расстояние между железобетонными стойками, м"), QStringLiteral("3"),
                            QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("double"), {}, {}, condition, 2,
                            QStringLiteral("S, м"), QStringLiteral("S, м - расстояние между железобетонными стойками, м")};
        },
        nullptr);
    // The captions repeat the names in the offers above letter for letter; change them together.
    addFitRangeField(EditLv, 2, QStringLiteral("Глубина заложения железобетонной стойки, м"));
    addFitRangeField(EditRasV, 2, QStringLiteral("Расстояние между железобетонными стойками, м"));

    // The handlers.
    connect(EditLv, &QLineEdit::textChanged, this, [this] { EditLvChange(); });
    // textChanged also comes when the program sets a text, so these handlers have to test
    // writingByProgram() themselves.
    connect(EditRasV, &QLineEdit::textChanged, this, [this] { EditRasVChange(); });
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });
    connect(EditKb, &QLineEdit::textChanged, this, [this] {
        if (!writingByProgram()) AutoStep();
    });
    // activated and clicked come from the user and not from setCurrentIndex or setChecked.
    // restoreInputs can therefore set these controls without starting their handlers, and has to
    // do the dependent steps itself.
    connect(ComboRazm, qOverload<int>(&QComboBox::activated), this, [this] { ComboRazmChange(); });
    connect(cmbRazmerRyad, qOverload<int>(&QComboBox::activated), this, [this] { cmbRazmerRyadChange(); });
    connect(rdgFormulaDekv, &TRadioGroup::clicked, this, [this] { rdgFormulaDekvClick(); });
    connect(chkUseGorProv, &QCheckBox::clicked, this, [this] { AutoStep(); });
    connect(chkNoCreateModel, &QCheckBox::clicked, this, [this] { chkNoCreateModelClick(); });
    // A new conductor size leaves the soil and the stands as they are, so Lг and the calculation
    // step are enough.
    connect(frmSechG->cmbDiam, qOverload<int>(&QComboBox::activated), this, [this] {
        ComputeLg();
        AutoStep();
    });

    popup_ = layerfit::sweepMenu(this, [this](bool withTable) { SweepFrom(popupSource_, withTable); });
    // The field under the menu is noted before PopupMenu1Popup runs, because the menu's action
    // later reads popupSource_ to know which quantity to sweep. One menu serves all these fields.
    for (QWidget* f : std::initializer_list<QWidget*>{EditLv, EditRasV, SpinNV, EditLg, EditLo, EditDst,
                                                      Layers->StringGrid_v, Layers->StringGrid_g})
        layerfit::attachPopup(f, popup_, [this](QWidget* source) {
            popupSource_ = source;
            return PopupMenu1Popup();
        });

    // First fill. StandChange replaces the depth of 3 given above by the height of the current
    // stand. It returns at once when there is no stand to browse, so ComputeLg is also called here
    // in its own right.
    FillRowSizes();
    setCountLimits();
    StandChange();
    ComputeLg();
    showModelCaptions();
}

// --- small helpers ------------------------------------------------------------------------------

double TFundSvNF::standHeight() const { return catalogue->hasRow() ? catalogue->value(2) : 0; }

// Used by the model check and by Compute, so both see the same inputs. fillModelInputs gives the
// shared part; a Kб that is no number becomes 0, which the check for a positive Kб turns away.
fundsvn::Inputs TFundSvNF::calcInputs() const
{
    fundsvn::Inputs in;
    fillModelInputs(in, EditDst);
    in.kb = num::parseOr(EditKb->text(), 0);
    in.useConductor = chkUseGorProv->isChecked();
    return in;
}

// --- reductions ----------------------------------------------------------------------------------

// --- derived inputs -------------------------------------------------------------------------------

// --- linked parameters ----------------------------------------------------------------------------


void TFundSvNF::applyLinkedS()
{
    double lv = 0, s = 0;
    // Nothing is coupled while the link button is up or while either field holds no positive
    // number, for instance in the middle of typing.
    if (!ButtonFrame1->btnLinkParam->isChecked() || !PositiveFieldNumber(EditLv, lv) || !PositiveFieldNumber(EditRasV, s)) return;
    // S back into 0,5·Lв .. 6·Lв on the 0,01 grid.
    const double n = stand::followS(lv, s);
    // With Lв = 2 the range is 1 to 12, so an S of 13 becomes 12 and an S of 5 is left untouched.
    // programWrite keeps EditRasVChange from answering and moving Lв in its turn.
    if (n != s) programWrite([&] { EditRasV->setText(num::general(n)); });
}

// The reverse of applyLinkedS: here S was edited and Lв gives way. At S = 3 the range is 0,5 to 6,
// so a depth of 8 becomes 6.
void TFundSvNF::applyLinkedLv()
{
    double lv = 0, s = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !PositiveFieldNumber(EditLv, lv) || !PositiveFieldNumber(EditRasV, s)) return;
    // Lв back into S/6 .. 2·S on the 0,01 grid; Lо follows.
    const std::optional<double> n = stand::coupleLv(lv, s);
    // No value and an unchanged value both leave the field alone, so its text is not rewritten for
    // nothing.
    if (!n || *n == lv) return;
    programWrite([&] {
        // EditLvChange stays silent during a program write, so the elevation it would have set is
        // written here.
        EditLv->setText(num::general(*n));
        if (catalogue->browsing()) EditLo->setText(num::general(num::round(standHeight() - *n, 3)));
    });
}

// --- handlers -------------------------------------------------------------------------------------

void TFundSvNF::EditLvChange()
{
    // Texts set by the program end here; whoever set them does the dependent steps.
    if (writingByProgram()) return;
    // S is settled first, because ComputeLg below needs the final spacing: Lг is a multiple of S.
    applyLinkedS();
    double lv = 0;
    if (catalogue->browsing())  // no elevation stands for a length that is no number
        programWrite([&] {
            // With a height of 3,5 and Lв 3,2 the elevation is 0,3; rounding to 3 places drops the
            // tail that binary subtraction leaves.
            if (num::tryParse(EditLv->text(), lv)) EditLo->setText(num::general(num::round(standHeight() - lv, 3)));
            else EditLo->clear();
        });
    ComputeLg();
    afterChange(true, true);
}

void TFundSvNF::EditRasVChange()
{
    if (writingByProgram()) return;
    // The field being edited keeps its value and the other one follows: here S stays and Lв moves,
    // in EditLvChange the other way round.
    applyLinkedLv();
    ComputeLg();
    afterChange(true, true);
}

// Runs when the catalogue reports another stand, and once from the constructor. A new stand starts
// fully in the ground, so an earlier depth is not kept.
void TFundSvNF::StandChange()
{
    if (!catalogue->browsing()) return;
    const double c = catalogue->value(3);
    // Written as one group: otherwise the new Lв would start EditLvChange while Dв still belonged
    // to the previous stand.
    programWrite([&] {
        EditLv->setText(num::general(standHeight()));
        EditLo->setText(QStringLiteral("0"));
        EditDst->setText(num::general(fundsvn::StandDiameter(c, rdgFormulaDekv->itemIndex())));
    });
    applyLinkedS();
    ComputeLg();
    // The inner write is over by now, so this holds when an outer programWrite is running, as in
    // restoreInputs. The fields are filled then, and the follow-up is left to that caller.
    if (writingByProgram()) return;
    afterChange(true, true);
}

// Only Dв depends on this choice, so the soil models stay and AutoStep is enough. By the formulas
// on the buttons a side of 0,3 gives 0,339 for the root and 0,382 for 4*с/П.
void TFundSvNF::rdgFormulaDekvClick()
{
    if (!catalogue->browsing()) return;
    EditDst->setText(num::general(fundsvn::StandDiameter(catalogue->value(3), rdgFormulaDekv->itemIndex())));
    if (!writingByProgram()) AutoStep();
}

// --- activation and the construction frame ----------------------------------------------------------

bool TFundSvNF::conductorInReport() const { return chkUseGorProv->isChecked(); }

QString TFundSvNF::closeVetoName() const
{
    return QStringLiteral("Железобетонные фундаменты в многослойной земле (2-слойная модель)");
}

// --- the calculation ----------------------------------------------------------------------------------

bool TFundSvNF::Compute()
{
    // The calculation is passed as a lambda, so the inputs are gathered when computeShown runs it.
    return computeShown([this] { return fundsvn::Compute(calcInputs()); });
}

namespace structures {

void registerFundSvNF()
{
    // Each call of the factory makes a new form without a parent.
    app::bindForm(QStringLiteral("TFundSvNF"), [] { return new TFundSvNF; });
    // The pointer type admits static members alone; a drawer that needs a form's fields cannot be
    // listed here.
    const std::pair<const char*, void (*)(draw::Bitmap&)> drawers[] = {
        {"DrawFormulaDstByArea", &TFundSvNF::DrawFormulaDstByArea},
        {"DrawFormulaDstByPerimeter", &TFundSvNF::DrawFormulaDstByPerimeter},
        {"DrawFormulaRV1", &TFundSvNF::DrawFormulaRV1},
        {"DrawFormulaRV", &TFundSvNF::DrawFormulaRV},
        {"DrawFormulaRG1", &TFundSvNF::DrawFormulaRG1},
        {"DrawFormulaRG", &TFundSvNF::DrawFormulaRG},
        {"DrawFormulaR", &TFundSvNF::DrawFormulaR},
    };
    // The drawers of the layer formulas come from twomodelreport and are bound under this form's
    // prefix, so they are found in the same way as its own.
    for (const auto& [name, draw] : twomodelreport::layerDrawers())
        app::bindDrawer(QStringLiteral("TFundSvNF.") + QString::fromLatin1(name), [draw](draw::Bitmap& bm, int) { draw(bm); });
    // The key is the prefix and the name, as in "TFundSvNF.DrawFormulaRV1". The pointer is
    // captured by value because the array is gone once this function returns; the integer a drawer
    // is given is not used.
    for (const auto& [name, draw] : drawers)
        app::bindDrawer(QStringLiteral("TFundSvNF.") + QString::fromLatin1(name), [draw](draw::Bitmap& bm, int) { draw(bm); });
}

}  // namespace structures
