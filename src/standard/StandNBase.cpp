/*
 * Builds the form for vertical electrodes and a conductor in multilayer soil and keeps its fields
 * consistent while the user edits. A typical edit handler applies the link between Lв, S and the
 * depth, rewrites Lг, reduces the layer tables to the two-layer models shownV_ and shownG_, and
 * ends in tail(). Compute() repeats both reductions with thickening, electrodes before conductor,
 * and writes the result. programWrite_ marks writes the form makes itself, so that some handlers
 * skip their work. tops() separates the variant whose electrodes start at depth To from the one
 * that counts them from the surface.
 */
#include "StandNBase.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "ShorterColumn.h"
#include "SpinStep.h"
#include "StandSiblings.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QScrollArea>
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

const QColor StandNGreen(0xC0, 0xDC, 0xC0);

void standNGreen(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, StandNGreen);
    w->setPalette(pal);
}

// Used in the two-layer case, when the bounds of Lв also depend on the upper layer; UpdateRangeTo
// swaps it with the plain hint.
QString standNLvHintTwoLayers()
{
    return QStringLiteral("Ориентировочный диапазон допустимых значений длины вертикального электрода для текущих "
                          "значений толщины верхнего слоя двухслойной земли для вертикальных электродов, расстояния "
                          "между электродами и глубины заложения");
}

QString standNLvHintPlain()
{
    return QStringLiteral("Ориентировочный диапазон допустимых значений длины вертикального электрода для текущего "
                          "значения расстояния между электродами");
}

}  // namespace

// The order of building matters: the fields from TStandBase get their names, then the frames and
// model fields are created, then the pages and layouts that hold them. declareSkeleton registers
// pointers to these widgets, so it must follow, and the derived fields are filled last.
TStandNBase::TStandNBase(QWidget* parent, standn::Variant variant, const Texts& texts)
    : TStandBase(parent, QStringLiteral("3"), QStringLiteral("3")), variant_(variant), texts_(texts)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(texts.caption);
    ButtonFrame1->setObjectName(QStringLiteral("ButtonFrame1"));
    ButtonFrame1->btnLinkParam->setToolTip(QStringLiteral("Синхронизация изменения связанных параметров"));
    ButtonFrame1->btnAutoScore->setToolTip(QStringLiteral("Режим авторасчета"));
    offerUtilisationTables();
    ButtonFrame1->btnSpecifikation->setEnabled(true);
    settings_ = stand::Settings::fromParams();

    // The shared fields under the names of these forms.
    EditLv = EditDlinaV;
    EditLv->setObjectName(QStringLiteral("EditLv"));
    EditRasV = EditRasSt;
    EditRasV->setObjectName(QStringLiteral("EditRasV"));
    BindFloatExitCheck(EditRasV);
    btnRasV1 = btnRasSt1, btnRasV01 = btnRasSt01, btnRasV001 = btnRasSt001;
    btnRasV1->setObjectName(QStringLiteral("btnRasV1"));
    btnRasV01->setObjectName(QStringLiteral("btnRasV01"));
    btnRasV001->setObjectName(QStringLiteral("btnRasV001"));
    EditLg = EditDlinaG;
    EditLg->setObjectName(QStringLiteral("EditLg"));
    EditVS1 = EditR;
    EditVS1->setObjectName(QStringLiteral("EditVS1"));
    EditVS1->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{EditLv, EditRasV, SpinNV}) standNGreen(w);

    frmEU1 = new TfrmEU(this);
    frmSechV = new TfrmSech(this, QStringLiteral("frmSechV"));
    frmSechG = new TfrmSech(this, QStringLiteral("frmSechG"));
    Layers = new TLayerGridPair(this, {QStringLiteral("Параметры слоев для вертикальных электродов"),
                                       QStringLiteral("Параметры слоев для горизонтального проводника"),
                                       QStringLiteral("для вертикальных электродов"),
                                       QStringLiteral("для горизонтального проводника")});
    Layers->ShowMinimaV();
    StringGrid_v = Layers->StringGrid_v;
    StringGrid_g = Layers->StringGrid_g;
    modelV = TModelFields::build(Layers->LayerGrid_v, QStringLiteral("_v"));
    modelG = TModelFields::build(Layers->LayerGrid_g, QStringLiteral("_g"));
    // Short names for the fields held in the model structures; upperDepth, the links and
    // showResults read or write through them. They have to be taken after build(), which returns
    // the pointers.
    EditHe1_v = modelV.EditHe1, EditPe1_v = modelV.EditPe1, EditPe2_v = modelV.EditPe2,
    EditPe1_Pe2_v = modelV.EditPe1_Pe2, EditH_T_L_v = modelV.EditH_T_L, EditPe_Pe2_v = modelV.EditPe_Pe2,
    EditPe_v = modelV.EditPe;
    EditHe1_g = modelG.EditHe1, EditPe1_g = modelG.EditPe1, EditPe2_g = modelG.EditPe2,
    EditPe1_Pe2_g = modelG.EditPe1_Pe2, EditH_T_L_g = modelG.EditH_T_L, EditPe_Pe2_g = modelG.EditPe_Pe2,
    EditPe_g = modelG.EditPe;
    const QString gCaptions[8] = {QStringLiteral("Н1э_г, м:"),    QStringLiteral("p1э_г, Ом м:"),
                                  QStringLiteral("Н2э_г, м:"),    QStringLiteral("р2э_г, Ом м:"),
                                  QStringLiteral("p1э_г/р2э_г:"), tops() ? QStringLiteral("(Н1э_г-То)/Lг:") : QStringLiteral("(Н1э_г-Т)/Lг:"),
                                  QStringLiteral("pэ_г/р2э_г:"),  QStringLiteral("pэ_г, Ом м:")};
    QLabel* gLabels[8] = {modelG.lblHe1,     modelG.lblPe1,   modelG.lblHe2,    modelG.lblPe2,
                          modelG.lblPe1_Pe2, modelG.lblH_T_L, modelG.lblPe_Pe2, modelG.lblPe};
    // Captions and labels are paired by position, so both arrays must keep the same order; entry 5
    // alone depends on the variant, with To or T in the formula.
    for (int i = 0; i < 8; ++i) gLabels[i]->setText(gCaptions[i]);
    modelV.lblPe->setText(QStringLiteral("pэ_в, Ом м:"));

    // buildInputs has to run before the layout below, as it creates EditGlub, chkNoCreateModel
    // and, for the tops() variant, lblRangeTo. In the other variant lblRangeTo is not created
    // there, and later code tests the pointer.
    QWidget* inputs = buildInputs();
    buildPages();

    // The results beside the inputs.
    EditT = tops() ? MakeResultEdit(this, QStringLiteral("EditT"), QString()) : nullptr;
    QList<ResultLine> lines;
    // EditT is null in the variant without tops(), which shows no middle depth; writeDepthMiddle
    // and showResults test the pointer before writing.
    if (EditT) lines.append({QStringLiteral("lblT"), QStringLiteral("T, м:"), EditT});
    lines.append({QStringLiteral("lblLg"), QStringLiteral("Lг, м:"), EditLg});
    lines.append({QStringLiteral("lblRV1"), QStringLiteral("rв, Ом:"), EditRV1});
    lines.append({QStringLiteral("lblKIV"), QStringLiteral("Кив:"), EditKIV});
    lines.append({QStringLiteral("lblRV"), QStringLiteral("Rв, Ом:"), EditRV});
    lines.append({QStringLiteral("lblRG1"), QStringLiteral("rг, Ом:"), EditRG1});
    lines.append({QStringLiteral("lblKIG"), QStringLiteral("Киг:"), EditKIG});
    lines.append({QStringLiteral("lblRG"), QStringLiteral("Rг, Ом:"), EditRG});
    QWidget* results = resultsPanel(lines);

    auto* lblR = MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = lblR->font();
    bold.setBold(true);
    lblR->setFont(bold);
    EditVS1->setFont(bold);
    EditVS1->setMinimumWidth(70);
    // "Расчет" under R: beside it, the row would be the widest of the form and wrap its label.
    auto* resultRow = new QGridLayout;
    resultRow->addWidget(lblR, 0, 0);
    resultRow->addWidget(EditVS1, 0, 1);
    resultRow->addWidget(btnScore, 1, 0, 1, 2);

    // Bar; [inputs | constructions] over [layers | results, resistance and order | pages]; the
    // installation.
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->addTab(frmSechV, QStringLiteral("Конструкция вертикальных электродов"));
    PageControl2->addTab(frmSechG, QStringLiteral("Конструкция горизонтального проводника"));
    auto* constructions = new QVBoxLayout;
    constructions->addWidget(PageControl2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(inputs, 1);
    top->addLayout(constructions, 1);
    // On a screen too short for all: the reduction's switch leaves the inputs' column for the
    // room under the constructions, then the model's fields and tables take their shorter forms.
    addShorterStep([this, constructions] {
        // The step reports true only when it moved the checkbox. It looks for the checkbox
        // directly in its parent's layout; once moved into the nested column it is no longer found
        // there, and a second call does nothing.
        QLayout* from = chkNoCreateModel->parentWidget() ? chkNoCreateModel->parentWidget()->layout() : nullptr;
        if (!from || from->indexOf(chkNoCreateModel) < 0) return false;
        from->removeWidget(chkNoCreateModel);
        constructions->addWidget(chkNoCreateModel);
        return true;
    });
    for (auto& step : ModelFieldsShorter({modelV, modelG})) addShorterStep(step);
    auto* centre = new QVBoxLayout;
    centre->addWidget(results);
    centre->addLayout(resultRow);
    centre->addStretch();
    QWidget* orderPanel = MakeOrderPanel(this, QStringLiteral("Label21"), Memo1);
    // Six lines at least: where the body scrolls, the order's first lines (the device and the
    // installation it serves) stay in view as the form opens.
    Memo1->setMinimumHeight(6 * Memo1->fontMetrics().lineSpacing() + 2 * int(Memo1->document()->documentMargin()) +
                            2 * Memo1->frameWidth());
    auto* soil = new QGroupBox(QStringLiteral("Многослойный грунт"), this);
    soil->setObjectName(QStringLiteral("GroupBoxSoil"));
    auto* soilBox = new QVBoxLayout(soil);
    soilBox->setContentsMargins(2, 2, 2, 2);
    soilBox->addWidget(MakeLabel(soil, QStringLiteral("lblParamSloy"), QStringLiteral("Параметры слоев грунта для заземлителей")));
    soilBox->addWidget(Layers, 1);
    // The layers beside the results, and the pages beside them (the inputs and the constructions
    // take the whole width): the calculation order under whichever of the two is the shorter, in
    // the height the other leaves (the layers' table keeps to its rows; where the screen is short
    // the pages' conditions give way and the order stands under them).
    auto* layersAndResults = new QHBoxLayout;
    layersAndResults->addWidget(soil, 3);
    layersAndResults->addLayout(centre, 1);
    auto* beside = new QVBoxLayout;
    beside->addLayout(layersAndResults);
    beside->addStretch();
    auto* pages = new QVBoxLayout;
    pages->addWidget(PageControl1, 1);
    auto* lower = new QHBoxLayout;
    lower->addLayout(beside, 1);
    lower->addLayout(pages);
    KeepUnderShorterColumnTakingRoom(orderPanel, beside, pages);
    auto* body = new QVBoxLayout;
    body->addLayout(top);
    body->addLayout(lower, 1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(2);
    main->addWidget(ButtonFrame1);
    main->addLayout(body, 1);
    main->addWidget(frmEU1);

    declareSkeleton();
    declareFitting();
    standard::AddStandSiblings(*this, texts.className);

    // The handlers of the fields TStandBase does not connect.
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });
    connect(chkNoCreateModel, &QCheckBox::clicked, this, [this] { chkNoCreateModelClick(); });
    for (TfrmSech* f : {frmSechV, frmSechG})
        connect(f->cmbDiam, qOverload<int>(&QComboBox::activated), this, [this] {
            ComputeLg();
            UpdateCommands();
        });
    Layers->afterAction = [this](LayerAction a) { layerAction(a); };
    connect(Layers, &TLayerGridPair::currentLayerChanged, this, [this] { UpdateCommands(); });

    // The derived fields agree with the inputs from the start.
    FillRowSizes();
    // Lг of the layout in rows needs the row size, so the sizes are filled before this call.
    ComputeLg();
    writeDepthMiddle();
    showModelCaptions(false);
    resize(1340, 720);
}

QWidget* TStandNBase::buildInputs()
{
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    int row = 0;
    // Puts a label in column 0, the field in column 1 and the extra widgets from column 2 on, then
    // moves to the next row. Whatever joins the same row afterwards has to use row - 1, as
    // lblRangeNv does below.
    const auto addRow = [&](const QString& labelName, const QString& caption, QWidget* field,
                            std::initializer_list<QWidget*> more) {
        auto* l = MakeLabel(box, labelName, caption);
        g->addWidget(l, row, 0);
        g->addWidget(field, row, 1);
        int col = 2;
        for (QWidget* w : more) g->addWidget(w, row, col++);
        ++row;
        return l;
    };
    const QString hint1 = QStringLiteral("Изменение значения параметра на 1"),
                  hint01 = QStringLiteral("Изменение значения параметра на 0,1"),
                  hint001 = QStringLiteral("Изменение значения параметра на 0,01");
    // The button pointers come in by reference, so the members of the form are set here. Each
    // field passed in gets three buttons for steps of 1, 0.1 and 0.01, named by the prefix plus 1,
    // 01 or 001.
    const auto spins = [&](QWidget* field, const QString& prefix, TSpinButton*& s1, TSpinButton*& s01, TSpinButton*& s001) {
        s1 = MakeSpin(box, prefix + QStringLiteral("1"), field, 1);
        s01 = MakeSpin(box, prefix + QStringLiteral("01"), field, 0.1);
        s001 = MakeSpin(box, prefix + QStringLiteral("001"), field, 0.01);
        s1->setToolTip(hint1);
        s01->setToolTip(hint01);
        s001->setToolTip(hint001);
    };

    spins(EditLv, QStringLiteral("SpinButtonL"), SpinButtonL1, SpinButtonL01, SpinButtonL001);
    addRow(QStringLiteral("lblLv"), QStringLiteral("Lв - длина вертикального электрода, м:"), EditLv,
           {SpinButtonL1, SpinButtonL01, SpinButtonL001, lblRangeLv});
    EditGlub = MakeInputEdit(box, QStringLiteral("EditGlub"), QStringLiteral("0,7"));
    BindFloatExitCheck(EditGlub);
    if (tops()) standNGreen(EditGlub);
    EditGlub->setToolTip(tops() ? QStringLiteral("Глубина заложения заземляющего устройства (расстояние от поверхности "
                                                 "земли до горизонтального проводника или до верхнего края электродов), м")
                                : QStringLiteral("Глубина заложения горизонтального проводника, м"));
    spins(EditGlub, QStringLiteral("SpinButtonT"), SpinButtonT1, SpinButtonT01, SpinButtonT001);
    QList<QWidget*> depthMore{SpinButtonT1, SpinButtonT01, SpinButtonT001};
    // Only this variant limits the depth by the upper layer, so only here is there a label for its
    // range; it stays hidden until UpdateRangeTo finds the two-layer case.
    if (tops()) {
        lblRangeTo = MakeLabel(box, QStringLiteral("lblRangeTo"), QString());
        lblRangeTo->setToolTip(QStringLiteral("Ориентировочный диапазон допустимых значений глубины заложения для "
                                              "текущих значений толщины верхнего слоя двухслойной земли для "
                                              "вертикальных электродов и длины вертикального электрода"));
        lblRangeTo->hide();
    }
    lblGlub = MakeLabel(box, QStringLiteral("lblGlub"),
                        tops() ? QStringLiteral("Tо - глубина заложения, м:") : QStringLiteral("T - глубина заложения проводника, м:"));
    g->addWidget(lblGlub, row, 0);
    g->addWidget(EditGlub, row, 1);
    g->addWidget(SpinButtonT1, row, 2);
    g->addWidget(SpinButtonT01, row, 3);
    g->addWidget(SpinButtonT001, row, 4);
    if (lblRangeTo) g->addWidget(lblRangeTo, row, 5);
    ++row;
    addRow(QStringLiteral("lblRazm"), QStringLiteral("Размещение электродов:"), ComboRazm, {});
    lblRazmerRyad->setToolTip(QStringLiteral("b - количество электродов в ряду, a - количество рядов"));
    g->addWidget(lblRazmerRyad, row, 0);
    g->addWidget(cmbRazmerRyad, row++, 1);
    addRow(QStringLiteral("lblRasV"), QStringLiteral("S - расстояние между электродами, м:"), EditRasV,
           {btnRasV1, btnRasV01, btnRasV001, lblRangeS});
    for (TSpinButton* s : {btnRasV1, btnRasV01, btnRasV001})
        s->setToolTip(s == btnRasV1 ? hint1 : s == btnRasV01 ? hint01 : hint001);
    addRow(QStringLiteral("lblNV"), QStringLiteral("Nв - количество электродов, шт.:"), SpinNV, {});
    g->addWidget(lblRangeNv, row - 1, 2, 1, 4);
    lblRangeS->setToolTip(QStringLiteral("Ориентировочный диапазон допустимых значений расстояния между вертикальными "
                                         "электродами для текущего значения длины электродов"));
    lblRangeNv->setToolTip(QStringLiteral("Диапазон допустимых значений количества вертикальных электродов для "
                                          "выбранного порядка их размещения"));
    // In the tops() variant the hint starts plain and UpdateRangeTo later switches it; in the
    // other the text already names the upper layer and stays as set.
    lblRangeLv->setToolTip(tops() ? standNLvHintPlain()
                                  : QStringLiteral("Ориентировочный диапазон допустимых значений длины вертикального "
                                                   "электрода для текущих значений толщины верхнего слоя двухслойной "
                                                   "модели земли для вертикальных электродов, расстояния между "
                                                   "электродами и глубины заложения"));
    for (QLabel* l : {lblRangeLv, lblRangeS}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
        l->setPalette(pal);
    }
    if (lblRangeTo) lblRangeTo->setPalette(lblRangeLv->palette());
    chkNoCreateModel = new QCheckBox(QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли"), box);
    chkNoCreateModel->setObjectName(QStringLiteral("chkNoCreateModel"));
    chkNoCreateModel->setToolTip(
        QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли для вертикальных электродов"));
    g->addWidget(chkNoCreateModel, row++, 0, 1, 6);
    g->setColumnStretch(5, 1);
    return box;
}

void TStandNBase::buildPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setUsesScrollButtons(true);
    PageControl1->setMaximumWidth(330);
    auto* conditionsPage = new QWidget(PageControl1);
    conditionsPage->setObjectName(QStringLiteral("TabSheet1"));
    Image1 = MakeLabel(conditionsPage, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    // Scaled down on a short screen before the calculation order under the pages leaves the view.
    Image1->setMinimumSize(240, 100);
    // The list is shown as text and takes no part in the checks. Its Lг formulas worked for S = 5:
    // four electrodes in a row give (4-1)*5 = 15, in a contour 4*5 = 20, and rows with b = 3 and a
    // = 2 give [(3-1)*2+(2-1)*3]*5 = 35.
    QStringList lines;
    if (tops()) lines << QStringLiteral("T = To+Lв/2");
    lines << QStringLiteral("Nв = 2 .. 100 (ряд)") << QStringLiteral("Nв = 4 .. 300 (контур)")
          << QStringLiteral("Nв = 6 .. 300 (ряды)") << QStringLiteral("S = (0,5 .. 6)*Lв")
          << QStringLiteral("Lг = (Nв-1)*S (ряд)") << QStringLiteral("Lг = Nв*S (контур)")
          << QStringLiteral("Lг = [(b-1)*a+(a-1)*b]*S (ряды)") << QStringLiteral("Для полосы шириной B:  D = 0,5 B")
          << QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B") << QStringLiteral("p1э_в/p2э_в = 0,01 .. 100")
          << QStringLiteral("p1э_г/p2э_г = 0,01 .. 100")
          << (tops() ? QStringLiteral("(H1э_в-To)/Lв = 0,05 .. 4") : QStringLiteral("H1э_в/Lв = 0,05 .. 4"))
          << (tops() ? QStringLiteral("(H1э_г-Tо)/Lг = 0 .. 1") : QStringLiteral("(H1э_г-T)/Lг = 0 .. 1"));
    auto* conditions = new QGroupBox(QStringLiteral("Условия применения формул"), conditionsPage);
    conditions->setObjectName(QStringLiteral("GroupBox1"));
    auto* conditionLines = new QVBoxLayout;
    conditionLines->setSpacing(0);
    QScrollArea* reference = MakeReferencePanel(conditions, conditionLines);
    (new QVBoxLayout(conditions))->addWidget(reference);
    for (int i = 0; i < lines.size(); ++i)
        conditionLines->addWidget(MakeLabel(reference->widget(), QStringLiteral("lblCondition%1").arg(i + 1), lines[i]));
    auto* conditionsLayout = new QVBoxLayout(conditionsPage);
    conditionsLayout->setContentsMargins(2, 2, 2, 2);
    conditionsLayout->addWidget(Image1, 1);
    conditionsLayout->addWidget(conditions);
    PageControl1->addTab(conditionsPage, QStringLiteral("Условия"));

    // The two ratio tables the reductions read, with their pick lists.
    const QStringList p1p2{"0,01", "0,05", "0,1", "0,2", "0,3", "0,5", "1", "2", "3", "5", "10", "30", "50", "100"};
    // Builds one table page. titles holds the headings of the three columns in order, and the
    // third serves as the tab's caption too. Both pages share p1p2, while the pick list of depths
    // differs; p1p2 is captured by reference, so the lambda must not outlive this function.
    const auto page = [this, &p1p2](const QString& n, DbTable* table, const QStringList& titles, const QStringList& depths,
                                    const QStringList& notes) {
        const QString& tab = titles[2];
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QStringLiteral("TabSheet") + n);
        auto* navigator = dlg::navigator(w, QStringLiteral("DBNavigator") + n, table);
        navigator->setConfirmDelete(false);
        auto* grid = dlg::grid(w, QStringLiteral("DBGrid") + n, table);
        grid->verticalHeader()->hide();
        if (table) {
            dlg::Column a(QStringLiteral("P1_P2"), titles[0], 70);
            a.pickList = p1p2;
            a.dropDownRows = int(p1p2.size());
            dlg::Column b(QStringLiteral("H_T_Lv"), titles[1], 80);
            b.pickList = depths;
            b.dropDownRows = int(depths.size());
            dlg::setColumns(grid, {a, b, dlg::Column(QStringLiteral("Pe_P2"), titles[2], 70)});
        }
        QGroupBox* note = MakeNotesBox(w, QStringLiteral("Примечание"), notes);
        auto* l = new QVBoxLayout(w);
        l->addWidget(navigator);
        l->addWidget(grid, 1);
        l->addWidget(note);
        PageControl1->addTab(w, tab);
    };
    const QStringList titlesV = standn::RatioTitles(true, tops()), titlesG = standn::RatioTitles(false, tops());
    const QString &depthV = titlesV[1], &depthG = titlesG[1];
    page(QStringLiteral("2"), DataModule1 ? DataModule1->tblVertLand2_1 : nullptr, titlesV,
         {"0,05", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "0,95", "1", "1,25", "2", "4"},
         {QStringLiteral("p1э_в/p2э_в - отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                         "двухслойной модели земли для вертикального электрода."),
          QStringLiteral("рэ_в/р2э_в - отношение эквивалентных удельных сопротивлений многослойной земли и нижнего слоя "
                         "двухслойной модели для вертикального электрода."),
          depthV + QStringLiteral(" - относительная глубина заложения вертикального электрода.")});
    page(QStringLiteral("3"), DataModule1 ? DataModule1->tblGorLand2_1 : nullptr, titlesG, {"0", "0,01", "0,03", "0,05", "0,1", "0,125", "0,5", "1"},
         {QStringLiteral("p1э_г/p2э_г - отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                         "двухслойной модели земли для горизонтального проводника."),
          QStringLiteral("рэ_г/р2э_г - отношение эквивалентных удельных сопротивлений многослойной земли и нижнего слоя "
                         "двухслойной модели для горизонтального проводника."),
          depthG + QStringLiteral(" - относительная глубина заложения горизонтального проводника.")});
}

void TStandNBase::declareSkeleton()
{
    addSectionFrame(frmSechV, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), nullptr);
    addSectionFrame(frmSechG, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), nullptr);
    setInstallationFrame(frmEU1);
    setPicture(Image1, texts_.picture);
    setResult(EditVS1, btnScore);
    addResultField(EditPe_v, QStringLiteral("эквивалентное удельное сопротивление грунта для вертикального электрода"));
    addResultField(EditPe_g, QStringLiteral("эквивалентное удельное сопротивление грунта для горизонтального проводника"));
    addResultResistance(EditRV1, QStringLiteral("сопротивление одного вертикального электрода"));
    addResultResistance(EditRG1, QStringLiteral("сопротивление горизонтального проводника"));
    setInapplicableAdvice(QStringLiteral("Проверьте параметры вертикальных электродов и горизонтального проводника."));
    setSavedCalculation(texts_.code, QStringLiteral("Заземляющее устройство 1."));
    for (QWidget* f : std::initializer_list<QWidget*>{frmSechV->cmbSech, frmSechV->cmbDiam, frmSechG->cmbSech,
                                                      frmSechG->cmbDiam, EditGlub, EditLv, EditRasV})
        addRequiredField(f);
    addRequiredCondition([this] { return Layers->hasLayers() && Layers->LayerGrid_g->hasLayers(); });
    addRequiredCondition([this] { return layout() != stand::Rows || !cmbRazmerRyad->currentText().isEmpty(); });
    addRequiredCondition([this] { return !SpinNV->text().isEmpty(); });
    // With ownChecks set, none of the checks below is registered. The depth rule is a parameter of
    // declareGeometryChecks; here the depth gets PositiveDepth, while the lengths and diameters
    // get PositiveFloat.
    if (texts_.ownChecks) return;

    // The checks in their order.
    declareGeometryChecks(Check::PositiveDepth);
    declareSoilChecks();
}

void TStandNBase::declareGeometryChecks(Check depthCheck)
{
    addCheck(frmSechV->cmbSech, Check::Filled, QStringLiteral("конструкции вертикального электрода"));
    addCheck(frmSechV->cmbDiam, Check::Filled, QStringLiteral("размеров вертикального электрода"));
    addCheck(frmSechV->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра вертикального электрода"));
    addCheck(frmSechG->cmbSech, Check::Filled, QStringLiteral("конструкции горизонтального проводника"));
    addCheck(frmSechG->cmbDiam, Check::Filled, QStringLiteral("размеров горизонтального проводника"));
    addCheck(frmSechG->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра горизонтального проводника"));
    addCheck(EditGlub, depthCheck,
             tops() ? QStringLiteral("глубины заложения") : QStringLiteral("глубины заложения горизонтального проводника"));
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("длины вертикального электрода"));
    addCheck(EditRasV, Check::PositiveFloat, QStringLiteral("расстояния между вертикальными электродами"));
    addCountCheck();
}

// Three steps that build on each other: a row size for the layout in rows, layers in the grids,
// and last the models, since checkModelsNow reduces those layers before it judges them.
void TStandNBase::declareSoilChecks()
{
    addCondition([this](const FormValues&) {
        return refuseUnless(layout() != stand::Rows || !cmbRazmerRyad->currentText().isEmpty(), stand::rowSizeMessage());
    });
    addCondition([this](const FormValues&) {
        return refuseUnless(Layers->hasLayers(), QStringLiteral("Заполните таблицы параметров слоев грунта."));
    });
    addDerivedCheck([this](bool show) { return checkModelsNow(show); });
}

bool TStandNBase::checkModelsNow(bool show)
{
    // The models as the grids stand now (a grid may have been filled without its toolbar),
    // thickened only where a handler already did.
    double lg = 0;
    // false keeps this check from thickening layers. The conductor is reduced after the electrodes
    // and only with a positive Lг, as that is the length its model is taken over.
    reduceV(false);
    if (PositiveFieldNumber(EditLg, lg)) reduceG(false);
    // An empty text means the models pass. The message box appears only on show, so the same check
    // can run silently.
    const QString problem = standn::CheckModels(calcInputs(), shownV_, shownG_, num::parseOr(EditLg->text(), 0));
    if (problem.isEmpty()) return true;
    if (show) msg::error(problem);
    return false;
}

// --- the inputs ---------------------------------------------------------------------------------------

standn::Inputs TStandNBase::calcInputs() const
{
    // Takes a fresh snapshot of the form and the settings. A length, depth or diameter that is no
    // number becomes 0 and is not reported here, so callers that need a real value test the field
    // first, as reduceV and reduceG do.
    standn::Inputs in;
    in.variant = variant_;
    num::tryParseInt(SpinNV->text(), in.nv);
    in.placement = layout();
    in.rowSize = rowSize();
    in.lv = num::parseOr(EditLv->text(), 0);
    in.dv = num::parseOr(frmSechV->designDiameterText(), 0);
    in.depth = num::parseOr(EditGlub->text(), 0);
    in.s = num::parseOr(EditRasV->text(), 0);
    in.dg = num::parseOr(frmSechG->designDiameterText(), 0);
    in.noCreateModel = chkNoCreateModel->isChecked();
    in.rowsV = Layers->rows(TLayerGridPair::V);
    in.rowsG = Layers->rows(TLayerGridPair::G);
    in.vert = layers::vertSettings();
    in.gor = layers::gorSettings();
    in.rowsAs = kitdata::paramText(QStringLiteral("SelectKIManyRyad"));
    return in;
}

bool TStandNBase::twoLayerCase() const
{
    // Fills only what is handed over for this question: the variant, the depth, the checkbox and
    // the electrodes' layers. The remaining members keep their defaults, so this Inputs is not fit
    // for a calculation.
    standn::Inputs in;
    in.variant = variant_;
    in.depth = num::parseOr(EditGlub->text(), 0);
    in.noCreateModel = chkNoCreateModel->isChecked();
    in.rowsV = Layers->rows(TLayerGridPair::V);
    return standn::TwoLayerCase(in);
}

std::optional<double> TStandNBase::upperDepth() const
{
    // The part of the upper layer the electrodes can use: H1 less To when they start at the depth,
    // H1 itself when they are counted from the surface. With H1 = 2 and To = 0.7 that is 1.3 or 2.
    // Empty outside the two-layer case or when a needed field is not positive. A To below the
    // layer's end gives a negative value, which is returned as it is.
    double h1 = 0, to = 0;
    if (!twoLayerCase() || !PositiveFieldNumber(EditHe1_v, h1)) return std::nullopt;
    if (!tops()) return h1;
    if (!PositiveFieldNumber(EditGlub, to)) return std::nullopt;
    return h1 - to;
}

// Runs a write while programWrite_ is above 0. It is a counter and not a flag, so a write nested
// in another does not end the mark early. SpinNVChange, ComboRazmChange and cmbRazmerRyadChange
// test it directly.
void TStandNBase::programWrite(const std::function<void()>& write)
{
    ++programWrite_;
    write();
    --programWrite_;
}

// --- reductions ----------------------------------------------------------------------------------------

void TStandNBase::ReduceToTwoLayerModelV(bool adjust, double l, double to)
{
    standn::Inputs in = calcInputs();
    in.lv = l;
    // The depth is taken from the argument for the tops() variant alone; reduceV passes 0 in the
    // other, which must not replace the depth entered for the conductor.
    if (tops()) in.depth = to;
    shownV_ = standn::ReduceElectrodes(in, adjust);
    Layers->showModel(TLayerGridPair::V, shownV_);
    modelV.show(shownV_);
    showModelCaptions(shownV_.realLayers);
    if (!layers::hasLayers(in.rowsV)) ClearResult();
    if (shownV_.realLayers) {
        UpdateRangeLv();
        if (tops()) UpdateRangeTo();
    }
    SyncInstallationRo();
}

// Reduces the conductor's layers over the length l at the depth to. Lв is not an argument but
// comes along from the field through calcInputs(), so the field has to hold the current Lв when
// this is called.
void TStandNBase::ReduceToTwoLayerModelG(bool adjust, double l, double to)
{
    standn::Inputs in = calcInputs();
    in.depth = to;
    shownG_ = standn::ReduceConductor(in, l, adjust);
    Layers->showModel(TLayerGridPair::G, shownG_);
    modelG.show(shownG_);
    if (!layers::hasLayers(in.rowsG)) ClearResult();
    SyncInstallationRo();
    UpdateRangeLv();
    enableAdviceButtons();
}

// Without the length or depth a model is reduced over, its fields show none; the conductor's
// layers end where the electrodes' reduction thickened them, so Lв counts for both.
void TStandNBase::reduceV(bool adjust)
{
    // Without Lв both models lose their fields; without the depth, in the tops() variant, just the
    // electrodes' model does.
    double lv = 0, to = 0;
    if (!PositiveFieldNumber(EditLv, lv)) {
        modelV.clear();
        modelG.clear();
    } else if (!tops()) {
        ReduceToTwoLayerModelV(adjust, lv, 0);
    } else if (PositiveFieldNumber(EditGlub, to)) {
        ReduceToTwoLayerModelV(adjust, lv, to);
    } else {
        modelV.clear();
    }
}

void TStandNBase::reduceG(bool adjust)
{
    // All three numbers must be positive; one missing clears the conductor's fields and leaves the
    // electrodes' model alone. Call it after Lг has been rewritten, as it reads EditLg.
    double lg = 0, t = 0, lv = 0;
    if (PositiveFieldNumber(EditLg, lg) && PositiveFieldNumber(EditGlub, t) && PositiveFieldNumber(EditLv, lv))
        ReduceToTwoLayerModelG(adjust, lg, t);
    else modelG.clear();
}

// Rewrites the electrodes' labels and hints; the conductor's captions are set in the constructor.
// For real layers the letter э is dropped, so "Н1э_в, м:" becomes "Н1_в, м:", and the hints speak
// of the soil and not of its model.
void TStandNBase::showModelCaptions(bool real)
{
    // Two real layers or the model, for the vertical electrodes.
    const QString e = real ? QString() : QStringLiteral("э");
    const QString of = real ? QStringLiteral("двухслойного грунта") : QStringLiteral("двухслойной модели земли");
    const QString what = QStringLiteral(" для вертикальных электродов");
    const auto set = [](QLabel* l, const QString& text, const QString& hint) {
        l->setText(text);
        l->setToolTip(hint);
    };
    set(modelV.lblHe1, QStringLiteral("Н1%1_в, м:").arg(e), QStringLiteral("Толщина верхнего слоя ") + of + what + QStringLiteral(", м"));
    set(modelV.lblPe1, QStringLiteral("p1%1_в, Ом м:").arg(e),
        (real ? QStringLiteral("Удельное сопротивление верхнего слоя ") : QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя "))
            + of + what + QStringLiteral(", Ом м"));
    set(modelV.lblHe2, QStringLiteral("Н2%1_в, м:").arg(e), QStringLiteral("Толщина нижнего слоя ") + of + what + QStringLiteral(", м"));
    set(modelV.lblPe2, real ? QStringLiteral("p2_в, Ом м:") : QStringLiteral("р2э_в, Ом м:"),
        (real ? QStringLiteral("Удельное сопротивление нижнего слоя ") : QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя "))
            + of + what + QStringLiteral(", Ом м"));
    set(modelV.lblPe1_Pe2, real ? QStringLiteral("p1_в/р2_в:") : QStringLiteral("p1э_в/р2э_в:"),
        (real ? QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев ")
              : QStringLiteral("Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "))
            + of + what);
    set(modelV.lblPe_Pe2, real ? QStringLiteral("pэ_в/р2_в:") : QStringLiteral("pэ_в/р2э_в:"),
        real ? QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и удельного "
                              "сопротивления его нижнего слоя для вертикальных электродов")
             : QStringLiteral("Отношение эквивалентного удельного сопротивления многослойного грунта и эквивалентного "
                              "удельного сопротивления нижнего слоя двухслойной модели земли для вертикальных электродов"));
    const QString h = real ? QStringLiteral("Н1_в") : QStringLiteral("Н1э_в");
    modelV.lblH_T_L->setText(tops() ? u'(' + h + QStringLiteral("-То)/Lв:") : h + QStringLiteral("/Lв:"));
}

// --- derived fields and range labels -------------------------------------------------------------------

void TStandNBase::ComputeLg()
{
    int nv = 0;
    if (!SpinCount(SpinNV, nv)) {  // no length from a count the calculation refuses (Nв 0 gave -3)
        EditLg->clear();
        return;
    }
    // Lг is written as the text stand::conductorLengthText makes of the layout, the count, S and
    // the row size; reduceG later reads the field, so Lг has to be up to date before a conductor
    // reduction.
    EditLg->setText(stand::conductorLengthText(layout(), SpinNV->text(), EditRasV->text(), rowSize()));
}

// T is the depth of the electrode's middle: a depth of 0.7 and Lв = 5 give 0.7 + 2.5 = 3.2. The
// format keeps up to three decimals, and a missing number empties the field instead of leaving an
// old T.
void TStandNBase::writeDepthMiddle()
{
    if (!EditT) return;
    double lv = 0, to = 0;
    if (PositiveFieldNumber(EditLv, lv) && PositiveFieldNumber(EditGlub, to))
        EditT->setText(num::format(QStringLiteral("0.###"), to + lv / 2));
    else
        EditT->clear();
}

void TStandNBase::setCountLimits()
{
    settings_ = stand::Settings::fromParams();
    const stand::CountRange r = stand::countLimits(layout(), settings_);
    setCountRange(r);
}

// Does nothing in the variant without the label. Outside the two-layer case the label is hidden
// and the hint of Lв turns plain; within it both come back, and a missing H1 or Lв leaves the
// label visible but empty.
void TStandNBase::UpdateRangeTo()
{
    if (!lblRangeTo) return;
    if (!twoLayerCase()) {
        lblRangeTo->hide();
        lblRangeLv->setToolTip(standNLvHintPlain());
        return;
    }
    lblRangeTo->show();
    lblRangeLv->setToolTip(standNLvHintTwoLayers());
    double h1 = 0, lv = 0;
    if (!PositiveFieldNumber(EditHe1_v, h1) || !PositiveFieldNumber(EditLv, lv)) {
        lblRangeTo->clear();
        return;
    }
    // (H1-To)/Lв has to lie within 0,05 .. 4, so To lies between H1 - 4·Lв and H1 - 0,05·Lв, both
    // cut at 0. H1 = 2 and Lв = 5 give -18, cut to 0, and 1.75. With H1 = 0.2 the upper bound is
    // -0.05, cut to 0, and the label shows "?" as no depth above 0 fits.
    const double lo = std::max(0.0, num::round(h1 - 4 * lv, 3)), hi = std::max(0.0, num::round(h1 - 0.05 * lv, 5));
    lblRangeTo->setText(lo > hi || hi == 0 ? QStringLiteral("?") : stand::rangeLabel(lo, hi));
}

void TStandNBase::UpdateRangeLv()
{
    double s = 0;
    // The range follows from S and, in the two-layer case, from the upper layer as well; when
    // upperDepth() gives no value, S alone counts.
    lblRangeLv->setText(PositiveFieldNumber(EditRasV, s) ? stand::lvRangeLabel(s, upperDepth()) : QString());
}

void TStandNBase::UpdateRangeS()
{
    double lv = 0;
    lblRangeS->setText(PositiveFieldNumber(EditLv, lv) ? stand::sRangeLabel(lv) : QString());
}

void TStandNBase::UpdateRangeNv() { lblRangeNv->setText(stand::countRangeLabel(layout(), settings_)); }

void TStandNBase::UpdateRanges()
{
    UpdateRangeTo();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeNv();
}

void TStandNBase::UpdateCommands()
{
    UpdateButtons();
    Layers->UpdateButtons();
    enableAdviceButtons();
}

// Each construction's two advice buttons follow the EditRoMin of its own grid: with the
// electrodes' value empty and the conductor's filled, only the horizontal frame offers advice.
void TStandNBase::enableAdviceButtons()
{
    const bool v = !Layers->LayerGrid_v->EditRoMin->text().isEmpty(), g = !Layers->LayerGrid_g->EditRoMin->text().isEmpty();
    frmSechV->btnRecMat->setEnabled(v);
    frmSechV->btnDopMat->setEnabled(v);
    frmSechG->btnRecMat->setEnabled(g);
    frmSechG->btnDopMat->setEnabled(g);
}

void TStandNBase::ShowSynchronisationMarks()
{
    Layers->ShowLinkMarks(modelV.lblSinhrPe1, modelV.lblSinhrPe, modelG.lblSinhrPe1, modelG.lblSinhrPe);
}

void TStandNBase::SyncInstallationRo()
{
    Layers->SyncInstallationFrom(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), EditPe1_v, EditPe_v, EditPe1_g, EditPe_g);
}

// --- linked parameters ------------------------------------------------------------------------------

bool TStandNBase::linkAfterLength()
{
    // Answers whether S or the depth moved; lengthEdited uses that to decide if the conductor has
    // to be worked out again. With the link off, or Lв or S not a positive number, nothing moves
    // and the answer is false.
    double lv = 0, s = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !PositiveFieldNumber(EditLv, lv) || !PositiveFieldNumber(EditRasV, s)) return false;
    // S back into 0,5·Lв .. 6·Lв; from the surface the lower bound is never undercut.
    const double n = tops() && !texts_.followLinkedS ? stand::coupleS(lv, s).value_or(s) : stand::followS(lv, s);
    // The bounds named above are 5 and 60 for Lв = 10. A value left as it was is not rewritten, so
    // the text the user typed is kept.
    bool moved = n != s;
    if (moved) programWrite([&] { EditRasV->setText(num::general(n)); });
    double h1 = 0, to = 0;
    if (tops() && twoLayerCase() && PositiveFieldNumber(EditHe1_v, h1) && PositiveFieldNumber(EditGlub, to)) {
        // The depth is then tied to the new Lв, which matters in the two-layer case alone, where
        // (H1-To)/Lв has to stay in its range. T is rewritten in the same program write, as it
        // contains both values.
        const double was = to;
        to = standn::TiedDepth(h1, lv, to);
        moved = moved || to != was;
        programWrite([&] {
            EditGlub->setText(num::general(to));
            writeDepthMiddle();
        });
    }
    UpdateRangeLv();
    return moved;
}

// The opposite direction of linkAfterLength: an edited S stays and Lв gives way. For S = 6 the
// bounds are 1 and 12. T is rewritten with Lв because it contains half of it, and no value from
// coupleLv leaves the fields untouched.
void TStandNBase::linkAfterSpacing()
{
    double lv = 0, s = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !PositiveFieldNumber(EditLv, lv) || !PositiveFieldNumber(EditRasV, s)) return;
    // Lв back into S/6 .. 2·S on the 0,01 grid.
    if (const std::optional<double> n = stand::coupleLv(lv, s); n && *n != lv)
        programWrite([&] {
            EditLv->setText(num::general(*n));
            writeDepthMiddle();
        });
    UpdateRangeTo();
    UpdateRangeS();
}

// Here the edited depth stays and Lв is fitted to it. It takes effect in the two-layer case only,
// with the link on and Lв, H1 and the depth all positive; otherwise it returns before the range
// labels too.
void TStandNBase::linkAfterDepth()
{
    double lv = 0, h1 = 0, to = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !twoLayerCase() || !PositiveFieldNumber(EditLv, lv)
        || !PositiveFieldNumber(EditHe1_v, h1) || !PositiveFieldNumber(EditGlub, to))
        return;
    lv = standn::TiedLength(h1, to, lv);
    programWrite([&] { EditLv->setText(num::general(lv)); });
    UpdateRangeTo();
    UpdateRangeS();
}

// --- handlers ----------------------------------------------------------------------------------------

void TStandNBase::tail()
{
    // The closing steps of the edit handlers. step() goes first, and the labels and buttons are
    // then renewed from whatever it leaves in the fields.
    step();
    UpdateRanges();
    UpdateCommands();
}

void TStandNBase::EditLvChange()
{
    if (userEditing(EditLv, {SpinButtonL1, SpinButtonL01, SpinButtonL001})) lengthEdited();
}

void TStandNBase::lengthEdited()
{
    // The conductor follows S and To moved by the link at once, not at the next calculation.
    const bool conductor = linkAfterLength() || !tops();
    const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
    // conductor is true when the link moved something, or in any case in the variant without
    // tops(). The link stands first in that expression, so it runs in both variants.
    if (conductor) ComputeLg();
    // The argument allows thickening only while automatic calculation is on. The conductor is
    // reduced afterwards and over the Lг rewritten just above.
    reduceV(automatic);
    if (tops()) writeDepthMiddle();
    if (conductor) reduceG(automatic);
    tail();
}

// In the tops() variant the depth shifts the electrodes too, so Lв is tied to it and both models
// are redone. Otherwise the electrodes are counted from the surface and the depth concerns the
// conductor alone.
void TStandNBase::EditGlubChange()
{
    if (!userEditing(EditGlub, {SpinButtonT1, SpinButtonT01, SpinButtonT001})) return;
    const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
    if (tops()) {
        linkAfterDepth();
        // Both models or, while a length or the depth is no number, neither.
        double lv = 0, lg = 0, to = 0;
        if (PositiveFieldNumber(EditLv, lv) && PositiveFieldNumber(EditLg, lg) && PositiveFieldNumber(EditGlub, to)) {
            reduceV(automatic);
            reduceG(automatic);
        } else {
            modelV.clear();
            modelG.clear();
        }
        writeDepthMiddle();
    } else {
        reduceG(automatic);
    }
    tail();
}

// An edited S is linked first, then Lг is rewritten from it, and only then is the conductor
// reduced over the new Lг; another order would reduce over the old length.
void TStandNBase::EditRasVChange()
{
    if (!userEditing(EditRasV, {btnRasV1, btnRasV01, btnRasV001})) return;
    linkAfterSpacing();
    ComputeLg();
    reduceG(ButtonFrame1->btnAutoScore->isChecked());
    tail();
}

// Returns at once during a program write, so a count set by the form starts no chain of its own.
// The row sizes are refilled for the new count and Lг depends on the row size, hence the order of
// the calls.
void TStandNBase::SpinNVChange()
{
    if (programWrite_ > 0) return;
    FillRowSizes();
    ComputeLg();
    reduceG(ButtonFrame1->btnAutoScore->isChecked());
    tail();
}

void TStandNBase::SpinNVExit()
{
    checkCountOnExit();
}

// A new layout has its own count limits, so these come before the row sizes, and the sizes before
// Lг. All three follow even a program write; just the reduction and the tail are left out then.
void TStandNBase::ComboRazmChange()
{
    setCountLimits();
    FillRowSizes();
    ComputeLg();
    if (programWrite_ > 0) return;
    reduceG(ButtonFrame1->btnAutoScore->isChecked());
    tail();
}

void TStandNBase::cmbRazmerRyadChange()
{
    ComputeLg();
    if (programWrite_ > 0) return;
    tail();
}

// The switch concerns the electrodes' model, so the conductor is left alone. In the tops() variant
// reduceV tests the depth itself; the other variant tests it here, as reduceV passes 0 there.
void TStandNBase::chkNoCreateModelClick()
{
    double t = 0;
    if (tops() || PositiveFieldNumber(EditGlub, t)) reduceV(ButtonFrame1->btnAutoScore->isChecked());
    tail();
}

void TStandNBase::ButtonFrame1btnAutoScoreClick()
{
    // Both models are reduced again in either direction, with thickening when the mode goes on and
    // without it when the mode goes off. Only switching on starts a calculation, after the models
    // are ready.
    const bool on = ButtonFrame1->btnAutoScore->isChecked();
    reduceV(on);
    reduceG(on);
    if (on) RunCalculation(true);
    UpdateRanges();
    UpdateCommands();
}

void TStandNBase::layerAction(LayerAction action)
{
    if (action == LayerAction::IncH) {
        // Both models thickened; the last layer equal in both grids.
        reduceV(true);
        // The thickness text after the first reduction is kept to compare with the one after the
        // second and the equalising. Unless the later number is greater, the earlier text returns:
        // 1,5 followed by 0 or by 1,5 shows 1,5, and 1,5 followed by 2 shows 2.
        const QString afterV = Layers->EditSH->text();
        reduceG(true);
        Layers->equaliseLastThickness();
        if (!(num::parseOr(Layers->EditSH->text(), 0) > num::parseOr(afterV, 0))) Layers->EditSH->setText(afterV);
    } else {
        if (action == LayerAction::Delete && !Layers->hasLayers())
            for (TfrmSech* f : {frmSechV, frmSechG})
                if (f->btnRecMat->isChecked() || f->btnDopMat->isChecked()) f->SetListMode(0);  // its advice is gone
        if (!Layers->hasLayers()) {
            shownV_ = shownG_ = {};
            modelV.clear();
            modelG.clear();
        }
        const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
        reduceV(automatic);
        reduceG(automatic);
    }
    step();
    UpdateRanges();
    ShowSynchronisationMarks();
    UpdateCommands();
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
}

// --- activation and the construction frames -------------------------------------------------------

void TStandNBase::ActivateFields()
{
    // A missing utilisation coefficient is reported again from every activation.
    ShowKIMessages = true;
    // Parameters and tables may have changed while another form was active, so the settings are
    // read again, tables still closed are opened, and the derived fields and labels are worked out
    // afresh.
    settings_ = stand::Settings::fromParams();
    for (DbGrid* g : PageControl1->findChildren<DbGrid*>())
        if (g->table() && !g->table()->isActive()) g->table()->open();
    ShowSynchronisationMarks();
    ComputeLg();
    writeDepthMiddle();
    UpdateRanges();
    UpdateCommands();
}

void TStandNBase::ApplySectionAdvice()
{
    Layers->InitSectionAdvice(TLayerGridPair::V, frmSechV, QStringLiteral("вертикальный"));
    Layers->InitSectionAdvice(TLayerGridPair::G, frmSechG, QStringLiteral("горизонтальный"));
    enableAdviceButtons();
}

// --- the calculation ---------------------------------------------------------------------------------

bool TStandNBase::Compute()
{
    // The calculation always thickens (Adjust true) and mirrors the thickening.
    reduceV(true);
    // Lг is rewritten between the reductions because reduceG reads it from the field and would
    // otherwise work over a stale length.
    ComputeLg();
    reduceG(true);
    const standn::Result r = computeDevice();
    last_ = r;
    if (!r.ok()) {
        // A missing utilisation coefficient stays silent while fitting asks so.
        if (!r.kiMissing || ShowKIMessages) msg::error(r.zero ? ZeroRefusal(r.problem) : r.problem);
        return false;
    }
    showResults(r);
    showOwnResults();
    FillCalcOrder();
    return true;
}

// Writes the values of the calculation over the derived fields too, so Lг, T and the model ratios
// on show are the ones R was computed with. T is skipped in the variant without its field.
void TStandNBase::showResults(const standn::Result& r)
{
    EditVS1->setText(num::general(r.r));
    EditLg->setText(num::general(r.lg));
    if (EditT) EditT->setText(num::general(r.t));
    EditH_T_L_v->setText(num::general(r.eqV.htl));
    EditPe_Pe2_v->setText(num::general(r.eqV.pep2));
    EditPe1_Pe2_v->setText(num::general(r.eqV.p1p2));
    EditPe_v->setText(num::general(r.eqV.pe));
    EditH_T_L_g->setText(num::general(r.eqG.htl));
    EditPe_Pe2_g->setText(num::general(r.eqG.pep2));
    EditPe1_Pe2_g->setText(num::general(r.eqG.p1p2));
    EditPe_g->setText(num::general(r.eqG.pe));
    EditRV1->setText(num::general(r.rv1));
    EditKIV->setText(num::general(r.kiv));
    EditRV->setText(num::general(r.rv));
    EditRG1->setText(num::general(r.rg1));
    EditKIG->setText(num::general(r.kig));
    EditRG->setText(num::general(r.rg));
}

// Of the model fields just the ratio pэ/p2э and pэ itself are cleared here, as showResults fills
// them from the calculation; H1, p1 and p2 are left, since they describe the soil model. The base
// part follows.
void TStandNBase::ClearResultExtra()
{
    for (QLineEdit* e : {EditPe_Pe2_v, EditPe_v, EditPe_Pe2_g, EditPe_g}) e->clear();
    TStandBase::ClearResultExtra();
}

// --- bill of materials ---------------------------------------------------------------------------------

void TStandNBase::ButtonFrame1btnSpecifikationClick()
{
    showStandSpecification(frmSechV, frmSechG, QStringLiteral("длины вертикального электрода"), [this] { ComputeLg(); });
}

// --- references -----------------------------------------------------------------------------------

void TStandNBase::ButtonFrame1btnGruntClick()
{
    // The reference opens on the soil of the electrodes' current layer, whichever page is shown.
    if (Layers->hasLayers() && DataModule1 && DataModule1->TableUde)
        DataModule1->TableUde->locate(QStringLiteral("Grunt"), Layers->LayerGrid_v->row(Layers->currentRow()).soil);
    // The record is located before the base handler runs, so the reference opens on it; without
    // layers or without the table the handler still runs from wherever the table stands.
    TCalcForm::ButtonFrame1btnGruntClick();
    UpdateCommands();
}

void TStandNBase::ButtonFrame1btnMaterialClick()
{
    // Tab 1 holds the conductor's construction; any other index means the vertical electrodes.
    materialsOf(PageControl2->currentIndex() == 1 ? frmSechG : frmSechV);
    UpdateCommands();
}
