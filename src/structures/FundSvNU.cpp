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
#include "LayerModelFields.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "SpinStep.h"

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

const QColor FundSvnGreen(0xC0, 0xDC, 0xC0);

QLabel* fundSvnLabel(QWidget* parent, const QString& name, const QString& text, const QString& hint = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setToolTip(hint);
    return l;
}

QLineEdit* fundSvnEdit(QWidget* parent, const QString& name, const QString& text, bool readOnly, bool green = false)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaximumWidth(80);
    e->setReadOnly(readOnly);
    if (readOnly) e->setFocusPolicy(Qt::ClickFocus);
    else InstallFloatKeyFilter(e);
    if (green) {
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, FundSvnGreen);
        e->setPalette(pal);
    }
    return e;
}

bool fundSvnPositive(const QLineEdit* e, double& v) { return num::tryParse(e->text(), v) && v > 0; }

}  // namespace

TFundSvNF::TFundSvNF(QWidget* parent) : TCalcForm(parent)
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
    const auto addRow = [&](QLabel* l, QWidget* field, std::initializer_list<QWidget*> more = {}) {
        g->addWidget(l, row, 0);
        g->addWidget(field, row, 1);
        int col = 2;
        for (QWidget* w : more) g->addWidget(w, row, col++);
        ++row;
    };
    EditLv = fundSvnEdit(inputsBox, QStringLiteral("EditLv"), QStringLiteral("3"), false, true);
    SpinButtonLv1 = new TSpinButton(inputsBox, QStringLiteral("SpinButtonLv1"));
    SpinButtonLv01 = new TSpinButton(inputsBox, QStringLiteral("SpinButtonLv01"));
    SpinButtonLv001 = new TSpinButton(inputsBox, QStringLiteral("SpinButtonLv001"));
    for (auto [b, step] : {std::pair{SpinButtonLv1, 1.0}, {SpinButtonLv01, 0.1}, {SpinButtonLv001, 0.01}}) {
        b->setFocusControl(EditLv);
        connect(b, &TSpinButton::upClick, this, [this, step](TSpinButton* s) {
            const double l = standHeight();
            if (l > 0) SpinUpInRange(s, step, l);
            else SpinUp(s, step);
        });
        connect(b, &TSpinButton::downClick, this, [step](TSpinButton* s) { SpinDownPositive(s, step); });
    }
    lblRangeLv = fundSvnLabel(inputsBox, QStringLiteral("lblRangeLv"), {});
    addRow(fundSvnLabel(inputsBox, QStringLiteral("lblLv"), QStringLiteral("Lв - глубина заложения стойки, м:")), EditLv,
           {SpinButtonLv1, SpinButtonLv01, SpinButtonLv001, lblRangeLv});
    EditLo = fundSvnEdit(inputsBox, QStringLiteral("EditLo"), QStringLiteral("0"), true);
    EditLo->setToolTip(QStringLiteral("Возвышение железобетонной стойки над землей, м"));
    addRow(fundSvnLabel(inputsBox, QStringLiteral("lblLo"), QStringLiteral("Lо - возвышение стойки над землей, м:")), EditLo);
    EditDst = fundSvnEdit(inputsBox, QStringLiteral("EditDst"), QStringLiteral("0"), true);
    addRow(fundSvnLabel(inputsBox, QStringLiteral("lblDst"), QStringLiteral("Dв - эквивалентный диаметр стойки, м:")), EditDst);
    EditKb = fundSvnEdit(inputsBox, QStringLiteral("EditKb"), QStringLiteral("1,75"), false);
    EditKb->setToolTip(QStringLiteral("Коэффициент, учитывающий наличие бетонного слоя стойки и его промерзание"));
    addRow(fundSvnLabel(inputsBox, QStringLiteral("lblKb"), QStringLiteral("Kб - коэффициент бетонного слоя:")), EditKb,
           {MakeSpin(inputsBox, QStringLiteral("SpinButtonKb01"), EditKb, 0.1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonKb001"), EditKb, 0.01)});
    EditGlub = fundSvnEdit(inputsBox, QStringLiteral("EditGlub"), QStringLiteral("0,7"), false);
    addRow(fundSvnLabel(inputsBox, QStringLiteral("lblGlub"), QStringLiteral("T - глубина заложения проводника, м:")), EditGlub,
           {MakeSpin(inputsBox, QStringLiteral("SpinButtonT1"), EditGlub, 1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonT01"), EditGlub, 0.1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonT001"), EditGlub, 0.01)});
    ComboRazm = new QComboBox(inputsBox);
    ComboRazm->setObjectName(QStringLiteral("ComboRazm"));
    ComboRazm->addItems({stand::Row, stand::Contour, stand::Rows});
    addRow(fundSvnLabel(inputsBox, QStringLiteral("lblRazm"), QStringLiteral("Размещение стоек:")), ComboRazm);
    cmbRazmerRyad = new QComboBox(inputsBox);
    cmbRazmerRyad->setObjectName(QStringLiteral("cmbRazmerRyad"));
    lblRazmerRyad = fundSvnLabel(inputsBox, QStringLiteral("lblRazmerRyad"), QStringLiteral("Размеры рядов (b x a):"));
    addRow(lblRazmerRyad, cmbRazmerRyad);
    EditRasV = fundSvnEdit(inputsBox, QStringLiteral("EditRasV"), QStringLiteral("3"), false, true);
    lblRangeS = fundSvnLabel(inputsBox, QStringLiteral("lblRangeS"), {});
    addRow(fundSvnLabel(inputsBox, QStringLiteral("lblRasV"), QStringLiteral("S - расстояние между стойками, м:")), EditRasV,
           {MakeSpin(inputsBox, QStringLiteral("SpinButtonS1"), EditRasV, 1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonS01"), EditRasV, 0.1),
            MakeSpin(inputsBox, QStringLiteral("SpinButtonS001"), EditRasV, 0.01), lblRangeS});
    SpinNV = new QSpinBox(inputsBox);
    SpinNV->setObjectName(QStringLiteral("SpinNV"));
    SpinNV->setRange(2, 100);
    SpinNV->setValue(5);
    QPalette pal = SpinNV->palette();
    pal.setColor(QPalette::Base, FundSvnGreen);
    SpinNV->setPalette(pal);
    lblRangeNv = fundSvnLabel(inputsBox, QStringLiteral("lblRangeNv"), {});
    addRow(fundSvnLabel(inputsBox, QStringLiteral("lblNV"), QStringLiteral("Nв - количество стоек, шт.:")), SpinNV,
           {lblRangeNv});
    chkUseGorProv = new QCheckBox(QStringLiteral("При расчете учитывать сопротивление растеканию тока горизонтального "
                                                 "проводника"),
                                  inputsBox);
    chkUseGorProv->setObjectName(QStringLiteral("chkUseGorProv"));
    chkUseGorProv->setChecked(true);
    g->addWidget(chkUseGorProv, row++, 0, 1, 7);
    chkNoCreateModel = new QCheckBox(QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли"), inputsBox);
    chkNoCreateModel->setObjectName(QStringLiteral("chkNoCreateModel"));
    chkNoCreateModel->setToolTip(
        QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли для железобетонных стоек"));
    g->addWidget(chkNoCreateModel, row++, 0, 1, 7);
    g->setColumnStretch(6, 1);

    rdgFormulaDekv = new TRadioGroup(this, QStringLiteral("rdgFormulaDekv"),
                                     QStringLiteral(" При расчете Dв применять формулу: "),
                                     {QStringLiteral("Dв = Корень(4*с*с/П)"), QStringLiteral("Dв = 4*с/П")});
    frmSechG = new TfrmSech(this, QStringLiteral("frmSechG"));

    // The layers, both models and the results.
    Layers = new TLayerGridPair(this, {QStringLiteral("Параметры слоев для железобетонных стоек"),
                                       QStringLiteral("Параметры слоев для горизонтального проводника"),
                                       QStringLiteral("для железобетонных стоек"),
                                       QStringLiteral("для горизонтального проводника")});
    buildModelFields(Layers->LayerGrid_v, Layers->LayerGrid_g);

    auto* results = new QWidget(this);
    auto* r = new QGridLayout(results);
    r->setContentsMargins(0, 0, 0, 0);
    r->setVerticalSpacing(2);
    int rr = 0;
    const auto result = [&](const QString& name, const QString& caption, const QString& hint) {
        QLineEdit* e = fundSvnEdit(results, name, {}, true);
        e->setToolTip(hint);
        r->addWidget(fundSvnLabel(results, QStringLiteral("lbl") + name.mid(4), caption, hint), rr, 0);
        r->addWidget(e, rr++, 1);
        return e;
    };
    EditRV1 = result(QStringLiteral("EditRV1"), QStringLiteral("rв, Ом:"), QStringLiteral("Сопротивление одной железобетонной стойки, Ом"));
    EditKIV = result(QStringLiteral("EditKIV"), QStringLiteral("Kив:"), QStringLiteral("Коэффициент использования железобетонных стоек"));
    EditRV = result(QStringLiteral("EditRV"), QStringLiteral("Rв, Ом:"), QStringLiteral("Общее сопротивление железобетонных стоек, Ом"));
    EditLg = result(QStringLiteral("EditLg"), QStringLiteral("Lг, м:"), QStringLiteral("Длина горизонтального проводника, м"));
    EditRG1 = result(QStringLiteral("EditRG1"), QStringLiteral("rг, Ом:"), QStringLiteral("Сопротивление только горизонтального проводника, Ом"));
    EditKIG = result(QStringLiteral("EditKIG"), QStringLiteral("Kиг:"), QStringLiteral("Коэффициент использования горизонтального проводника"));
    EditRG = result(QStringLiteral("EditRG"), QStringLiteral("Rг, Ом:"),
                    QStringLiteral("Сопротивление горизонтального проводника c учетом влияния железобетонных стоек, Ом"));
    auto* lblR = fundSvnLabel(results, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    EditVS1 = fundSvnEdit(results, QStringLiteral("EditVS1"), {}, true);
    QFont bold = lblR->font();
    bold.setBold(true);
    lblR->setFont(bold);
    EditVS1->setFont(bold);
    btnScore = MakeScoreButton(results);
    r->addWidget(lblR, rr, 0);
    r->addWidget(EditVS1, rr, 1);
    r->addWidget(btnScore, ++rr, 0, 1, 2);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);

    // Pages: conditions with the picture; the two ratio tables.
    TablePagesTexts pagesTexts;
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
    DbTable* vTable = DataModule1 ? DataModule1->tblVertLand2_1 : nullptr;
    pages.grid->setTable(vTable);
    pages.navigator->setTable(vTable);
    if (vTable)
        dlg::setColumns(pages.grid, {dlg::col(QStringLiteral("P1_P2"), QStringLiteral("p1э_в/p2э_в")),
                                     dlg::col(QStringLiteral("H_T_Lv"), QStringLiteral("H1э_в/Lв")),
                                     dlg::col(QStringLiteral("Pe_P2"), QStringLiteral("рэ_в/р2э_в"))});
    auto* gPage = new QWidget;
    gPage->setObjectName(QStringLiteral("TabSheet3"));
    DbTable* gTable = DataModule1 ? DataModule1->tblGorLand2_1 : nullptr;
    auto* gNavigator = dlg::navigator(gPage, QStringLiteral("DBNavigator3"), gTable);
    auto* gGrid = dlg::grid(gPage, QStringLiteral("DBGrid3"), gTable);
    gGrid->verticalHeader()->hide();
    if (gTable)
        dlg::setColumns(gGrid, {dlg::col(QStringLiteral("P1_P2"), QStringLiteral("p1э_г/p2э_г")),
                                dlg::col(QStringLiteral("H_T_Lv"), QStringLiteral("(H1э_г-T)/Lг")),
                                dlg::col(QStringLiteral("Pe_P2"), QStringLiteral("рэ_г/р2э_г"))});
    auto* gLayout = new QVBoxLayout(gPage);
    gLayout->addWidget(gNavigator);
    gLayout->addWidget(gGrid, 1);
    gLayout->addWidget(dlg::noteLabel(gPage, {QStringLiteral("p1э_г/p2э_г - отношение удельных сопротивлений слоев двухслойной модели;"),
                                              QStringLiteral("(H1э_г-T)/Lг - относительная глубина заложения проводника;"),
                                              QStringLiteral("рэ_г/р2э_г - отношение эквивалентного удельного сопротивления к р2э_г.")}));
    PageControl1->addTab(gPage, QStringLiteral("рэ_г/р2э_г"));

    // Layout: bar; stands | inputs | pages; layers with the models | results and order; installation.
    auto* standsBox = new QVBoxLayout;
    standsBox->addWidget(DBNavigator2);
    standsBox->addWidget(DBGrid2, 1);
    standsBox->addWidget(MemoStands);
    standsBox->addWidget(rdgFormulaDekv);
    auto* inputsColumn = new QVBoxLayout;
    inputsColumn->addWidget(inputsBox);
    inputsColumn->addWidget(frmSechG);
    inputsColumn->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(standsBox, 2);
    top->addLayout(inputsColumn, 4);
    top->addWidget(PageControl1, 3);
    auto* order = new QVBoxLayout;
    order->addWidget(results);
    order->addWidget(fundSvnLabel(this, QStringLiteral("lblMemo"), QStringLiteral("Порядок расчета:")));
    order->addWidget(Memo1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Layers, 5);
    bottom->addLayout(order, 3);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(2);
    main->addWidget(ButtonFrame1);
    main->addLayout(top, 1);
    main->addLayout(bottom, 1);
    main->addWidget(frmEU1);

    // The skeleton: frames, result, required fields, checks in their order, the store.
    addSectionFrame(frmSechG, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), nullptr);
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("FundSvNF.bmp"));
    setResult(EditVS1, btnScore);
    addResultField(EditPe_v, QStringLiteral("эквивалентное удельное сопротивление грунта для железобетонной стойки"));
    addResultField(EditRV1, QStringLiteral("сопротивление одной железобетонной стойки"));
    setInapplicableAdvice(QStringLiteral("Проверьте параметры железобетонных стоек и горизонтального проводника."));
    setSavedCalculation(fundsvn::Tip, QStringLiteral("Железобетонные фундаменты в многослойной земле 1."));
    for (QWidget* f : std::initializer_list<QWidget*>{frmSechG->cmbSech, frmSechG->cmbDiam, EditGlub, EditKb, EditLv,
                                                      EditRasV})
        addRequiredField(f);
    addRequiredCondition([this] { return Layers->hasLayers() && Layers->LayerGrid_g->hasLayers(); });
    addRequiredCondition([this] { return catalogue->hasRow(); });
    addRequiredCondition([this] { return ComboRazm->currentText() != stand::Rows || !cmbRazmerRyad->currentText().isEmpty(); });
    addRequiredCondition([this] { return !SpinNV->text().isEmpty(); });

    addCheck(frmSechG->cmbSech, Check::Filled, QStringLiteral("конструкции горизонтального проводника"));
    addCheck(frmSechG->cmbDiam, Check::Filled, QStringLiteral("размеров горизонтального проводника"));
    addCheck(frmSechG->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра горизонтального проводника"));
    addCheck(EditGlub, Check::PositiveDepth, QStringLiteral("глубины заложения горизонтального проводника"));
    addCheck(EditKb, Check::PositiveFloat, QStringLiteral("коэффициента учета наличия бетонного слоя"));
    addCheck(EditLv, Check::PositiveDepth, QStringLiteral("глубины заложения железобетонной стойки"));
    addCustomCheck([this](bool show) {
        // A stand deeper than it is long would stand above the ground with a negative height.
        const double l = standHeight(), lv = num::parseOr(EditLv->text(), 0);
        if (l <= 0 || lv <= num::round(l, 3)) return true;
        if (show)
            msg::error(QStringLiteral("Ошибка. Глубина заложения железобетонной стойки не может быть больше ее полной "
                                      "высоты (%1 м).")
                           .arg(num::general(l)));
        return false;
    });
    addCheck(EditDst, Check::PositiveFloat, QStringLiteral("эквивалентного диаметра железобетонной стойки"));
    addCheck(EditRasV, Check::PositiveFloat, QStringLiteral("расстояния между железобетонными стойками"));
    addCustomCheck([this](bool) { return SpinNV->value() > 0 && !SpinNV->text().isEmpty(); });
    addCustomCheck([this](bool show) {
        if (ComboRazm->currentText() != stand::Rows || !cmbRazmerRyad->currentText().isEmpty()) return true;
        if (show)
            msg::error(QStringLiteral("Ошибка. Заданное количество железобетонных стоек не может быть размещено в виде "
                                      "рядов."));
        return false;
    });
    addCustomCheck([this](bool show) {
        if (Layers->hasLayers()) return true;
        if (show) msg::error(QStringLiteral("Заполните таблицы параметров слоев грунта."));
        return false;
    });
    addCustomCheck([this](bool show) {
        // The models of the layers as they stand now (a grid may have been filled without its
        // toolbar), thickened only where a handler already did.
        reduceBoth(false);
        const QString problem = fundsvn::CheckModels(calcInputs(), modelV_, modelG_, num::parseOr(EditLg->text(), 0));
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });
    addCustomCheck([this](bool show) {
        const double lv = num::parseOr(EditLv->text(), 0), s = num::parseOr(EditRasV->text(), 0);
        if (lv > 0 && fundsvn::RatioInRange(s / lv)) return true;
        if (show) msg::error(fundsvn::RatioMessage());
        return false;
    });
    setSpecification(nullptr, {}, 0, frmSechG, [this] { return num::parseOr(EditLg->text(), 0); }, 1);
    addSibling(QStringLiteral("popFundForm"), QStringLiteral("Железобетонные фундаменты..."), QStringLiteral("TFundForm"),
               QStringLiteral("РД 153-34.3-35.125-99"));
    addSibling(QStringLiteral("popFundFrm2"), QStringLiteral("Железобетонные фундаменты в двухслойной земле..."),
               QStringLiteral("TFundFrm2"), QStringLiteral("РД 153-34.3-35.125-99"));
    // The fitting dialog's parameters: Lв up to the stand's height, Nв but in rows, S.
    const QString condition = QStringLiteral("начальное значение меньше конечного");
    addDynamicFitParam(
        [this, condition](bool) {
            const QString l = num::general(standHeight());
            return FitOffer{QStringLiteral("Глубина заложения железобетонной стойки, м"), QStringLiteral("0,5"), l,
                            QStringLiteral("0,1"), QStringLiteral("double"), QStringLiteral("0,5"), l, condition, 2,
                            QStringLiteral("Lв, м"), QStringLiteral("Lв, м - глубина заложения железобетонной стойки, м")};
        },
        nullptr);
    addDynamicFitParam(
        [this, condition](bool) {
            const QString placement = ComboRazm->currentText();
            if (placement == stand::Rows) return FitOffer{};
            const bool row = placement == stand::Row;
            return FitOffer{QStringLiteral("Количество железобетонных стоек, шт."), row ? QStringLiteral("2") : QStringLiteral("4"),
                            row ? QStringLiteral("20") : QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("integer"),
                            row ? QStringLiteral("2") : QStringLiteral("4"), row ? QStringLiteral("100") : QStringLiteral("300"),
                            condition, 3, QStringLiteral("Nв, шт."),
                            QStringLiteral("Nв, шт. - количество железобетонных стоек, шт.")};
        },
        nullptr);
    addDynamicFitParam(
        [condition](bool) {
            return FitOffer{QStringLiteral("Расстояние между железобетонными стойками, м"), QStringLiteral("3"),
                            QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("double"), {}, {}, condition, 2,
                            QStringLiteral("S, м"), QStringLiteral("S, м - расстояние между железобетонными стойками, м")};
        },
        nullptr);
    addFitRangeField(EditLv, 2, QStringLiteral("Глубина заложения железобетонной стойки, м"));
    addFitRangeField(EditRasV, 2, QStringLiteral("Расстояние между железобетонными стойками, м"));

    // The handlers.
    connect(EditLv, &QLineEdit::textChanged, this, [this] { EditLvChange(); });
    connect(EditRasV, &QLineEdit::textChanged, this, [this] { EditRasVChange(); });
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });
    connect(EditKb, &QLineEdit::textChanged, this, [this] {
        if (!writingByProgram()) AutoStep();
    });
    connect(SpinNV, qOverload<int>(&QSpinBox::valueChanged), this, [this] { SpinNVChange(); });
    connect(ComboRazm, qOverload<int>(&QComboBox::activated), this, [this] { ComboRazmChange(); });
    connect(cmbRazmerRyad, qOverload<int>(&QComboBox::activated), this, [this] { cmbRazmerRyadChange(); });
    connect(rdgFormulaDekv, &TRadioGroup::clicked, this, [this] { rdgFormulaDekvClick(); });
    connect(chkUseGorProv, &QCheckBox::clicked, this, [this] { AutoStep(); });
    connect(chkNoCreateModel, &QCheckBox::clicked, this, [this] { chkNoCreateModelClick(); });
    connect(frmSechG->cmbDiam, qOverload<int>(&QComboBox::activated), this, [this] {
        ComputeLg();
        AutoStep();
    });
    Layers->afterAction = [this](LayerAction a) { layerAction(a); };
    connect(Layers, &TLayerGridPair::currentLayerChanged, this, [this] { UpdateButtons(); });

    popup_ = layerfit::sweepMenu(this, [this](bool withTable) { SweepFrom(popupSource_, withTable); });
    for (QWidget* f : std::initializer_list<QWidget*>{EditLv, EditRasV, SpinNV, EditLg, EditLo, EditDst,
                                                      Layers->StringGrid_v, Layers->StringGrid_g})
        layerfit::attachPopup(f, popup_, [this](QWidget* source) {
            popupSource_ = source;
            return PopupMenu1Popup();
        });

    FillRowSizes();
    setCountLimits();
    StandChange();
    ComputeLg();
    showModelCaptions();
}

void TFundSvNF::buildModelFields(QWidget* pageV, QWidget* pageG)
{
    const TModelFields v = TModelFields::build(static_cast<TLayerGrid*>(pageV), QStringLiteral("_v"));
    lblHe1_v = v.lblHe1, lblPe1_v = v.lblPe1, lblHe2_v = v.lblHe2, lblPe2_v = v.lblPe2, lblPe1_Pe2_v = v.lblPe1_Pe2,
    lblH_T_L_v = v.lblH_T_L, lblPe_Pe2_v = v.lblPe_Pe2, lblPe_v = v.lblPe;
    EditHe1_v = v.EditHe1, EditPe1_v = v.EditPe1, EditHe2_v = v.EditHe2, EditPe2_v = v.EditPe2,
    EditPe1_Pe2_v = v.EditPe1_Pe2, EditH_T_L_v = v.EditH_T_L, EditPe_Pe2_v = v.EditPe_Pe2, EditPe_v = v.EditPe;
    lblSinhrPe1_v = v.lblSinhrPe1, lblSinhrPe_v = v.lblSinhrPe;
    const TModelFields g = TModelFields::build(static_cast<TLayerGrid*>(pageG), QStringLiteral("_g"));
    QLabel* lg[8] = {g.lblHe1, g.lblPe1, g.lblHe2, g.lblPe2, g.lblPe1_Pe2, g.lblH_T_L, g.lblPe_Pe2, g.lblPe};
    EditHe1_g = g.EditHe1, EditPe1_g = g.EditPe1, EditHe2_g = g.EditHe2, EditPe2_g = g.EditPe2,
    EditPe1_Pe2_g = g.EditPe1_Pe2, EditH_T_L_g = g.EditH_T_L, EditPe_Pe2_g = g.EditPe_Pe2, EditPe_g = g.EditPe;
    lblSinhrPe1_g = g.lblSinhrPe1, lblSinhrPe_g = g.lblSinhrPe;
    const QString gCaptions[8] = {QStringLiteral("Н1э_г, м:"),      QStringLiteral("p1э_г, Ом м:"),
                                  QStringLiteral("Н2э_г, м:"),      QStringLiteral("р2э_г, Ом м:"),
                                  QStringLiteral("p1э_г/р2э_г:"),   QStringLiteral("(Н1э_г-Т)/Lг:"),
                                  QStringLiteral("pэ_г/р2э_г:"),    QStringLiteral("pэ_г, Ом м:")};
    for (int i = 0; i < 8; ++i) lg[i]->setText(gCaptions[i]);
}

void TFundSvNF::showModelCaptions()
{
    const bool real = modelV_.realLayers;
    const QString e = real ? QString() : QStringLiteral("э");
    lblHe1_v->setText(QStringLiteral("Н1%1_в, м:").arg(e));
    lblPe1_v->setText(QStringLiteral("p1%1_в, Ом м:").arg(e));
    lblHe2_v->setText(QStringLiteral("Н2%1_в, м:").arg(e));
    lblPe2_v->setText(QStringLiteral("р2%1_в, Ом м:").arg(e));
    lblPe1_Pe2_v->setText(real ? QStringLiteral("p1_в/р2_в:") : QStringLiteral("p1э_в/р2э_в:"));
    lblH_T_L_v->setText(real ? QStringLiteral("Н1_в/Lв:") : QStringLiteral("Н1э_в/Lв:"));
    lblPe_Pe2_v->setText(real ? QStringLiteral("pэ_в/р2_в:") : QStringLiteral("pэ_в/р2э_в:"));
    lblPe_v->setText(QStringLiteral("pэ_в, Ом м:"));
    const QString model = real ? QStringLiteral("двухслойного грунта") : QStringLiteral("двухслойной модели земли");
    EditHe1_v->setToolTip(QStringLiteral("Толщина верхнего слоя %1 для железобетонных стоек, м").arg(model));
    EditHe2_v->setToolTip(QStringLiteral("Толщина нижнего слоя %1 для железобетонных стоек, м").arg(model));
}

// --- small helpers ------------------------------------------------------------------------------

void TFundSvNF::programWrite(const std::function<void()>& write)
{
    ++programWrite_;
    write();
    --programWrite_;
}

double TFundSvNF::standHeight() const { return catalogue->hasRow() ? catalogue->value(2) : 0; }

double TFundSvNF::conductorDiameter() const { return num::parseOr(frmSechG->designDiameterText(), 0); }

fundsvn::Inputs TFundSvNF::calcInputs() const
{
    fundsvn::Inputs in;
    in.nv = SpinNV->value();
    in.placement = ComboRazm->currentText();
    in.rowSize = stand::parseRowSize(cmbRazmerRyad->currentText());
    in.kb = num::parseOr(EditKb->text(), 0);
    in.lv = num::parseOr(EditLv->text(), 0);
    in.dv = num::parseOr(EditDst->text(), 0);
    in.t = num::parseOr(EditGlub->text(), 0);
    in.s = num::parseOr(EditRasV->text(), 0);
    in.dg = conductorDiameter();
    in.useConductor = chkUseGorProv->isChecked();
    in.noCreateModel = chkNoCreateModel->isChecked();
    in.rowsV = Layers->rows(TLayerGridPair::V);
    in.rowsG = Layers->rows(TLayerGridPair::G);
    in.vert = layers::vertSettings();
    in.gor = layers::gorSettings();
    in.rowsAs = kitdata::paramText(QStringLiteral("SelectKIManyRyad"));
    return in;
}

// --- reductions ----------------------------------------------------------------------------------

void TFundSvNF::ReduceToTwoLayerModelV(bool adjust)
{
    fundsvn::Inputs in = calcInputs();
    modelV_ = fundsvn::ReduceStands(in, adjust);
    Layers->showModel(TLayerGridPair::V, modelV_);
    EditHe1_v->setText(modelV_.he1);
    EditHe2_v->setText(modelV_.he2);
    EditPe1_v->setText(modelV_.pe1);
    EditPe2_v->setText(modelV_.pe2);
    EditPe1_Pe2_v->setText(modelV_.pe1Pe2);
    EditH_T_L_v->setText(modelV_.hTL);
    EditPe_v->setText(modelV_.pe);
    showModelCaptions();
    if (!layers::hasLayers(in.rowsV)) ClearResult();
    if (modelV_.realLayers) ShowRangeLv();
    SyncInstallationRo();
}

void TFundSvNF::ReduceToTwoLayerModelG(bool adjust)
{
    fundsvn::Inputs in = calcInputs();
    modelG_ = fundsvn::ReduceConductor(in, num::parseOr(EditLg->text(), 0), adjust);
    Layers->showModel(TLayerGridPair::G, modelG_);
    EditHe1_g->setText(modelG_.he1);
    EditHe2_g->setText(modelG_.he2);
    EditPe1_g->setText(modelG_.pe1);
    EditPe2_g->setText(modelG_.pe2);
    EditPe1_Pe2_g->setText(modelG_.pe1Pe2);
    EditH_T_L_g->setText(modelG_.hTL);
    EditPe_g->setText(modelG_.pe);
    if (!layers::hasLayers(in.rowsG)) ClearResult();
    SyncInstallationRo();
    ShowRangeLv();
    enableAdviceButtons();
}

void TFundSvNF::reduceBoth(bool adjust)
{
    double v = 0;
    if (fundSvnPositive(EditLv, v)) ReduceToTwoLayerModelV(adjust);
    double lg = 0, t = 0;
    if (fundSvnPositive(EditLg, lg) && fundSvnPositive(EditGlub, t)) ReduceToTwoLayerModelG(adjust);
}

void TFundSvNF::afterChange(bool stands, bool conductor, bool ranges)
{
    const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
    double v = 0, lg = 0, t = 0;
    if (stands && fundSvnPositive(EditLv, v)) ReduceToTwoLayerModelV(automatic);
    if (conductor && fundSvnPositive(EditLg, lg) && fundSvnPositive(EditGlub, t)) ReduceToTwoLayerModelG(automatic);
    AutoStep();
    if (ranges) {
        ShowRangeLv();
        ShowRangeS();
        ShowRangeNv();
    }
    ShowLinkMarks();
    updateAllButtons();
}

void TFundSvNF::updateAllButtons()
{
    UpdateButtons();
    Layers->UpdateButtons();
    enableAdviceButtons();
}

void TFundSvNF::enableAdviceButtons()
{
    const bool minimum = !Layers->LayerGrid_g->EditRoMin->text().isEmpty();
    frmSechG->btnRecMat->setEnabled(minimum);
    frmSechG->btnDopMat->setEnabled(minimum);
}

// --- derived inputs -------------------------------------------------------------------------------

void TFundSvNF::ComputeLg()
{
    // A spacing beyond any number gives no length.
    EditLg->setText(stand::conductorLengthText(ComboRazm->currentText(), SpinNV->text(), EditRasV->text(),
                                               stand::parseRowSize(cmbRazmerRyad->currentText())));
}

void TFundSvNF::FillRowSizes()
{
    cmbRazmerRyad->clear();
    const bool rows = ComboRazm->currentText() == stand::Rows;
    cmbRazmerRyad->setEnabled(rows);
    lblRazmerRyad->setEnabled(rows);
    if (!rows) return;
    cmbRazmerRyad->addItems(stand::rowSizes(SpinNV->value(), stand::Settings::fromParams()));
    if (cmbRazmerRyad->count() > 0) cmbRazmerRyad->setCurrentIndex(0);
}

void TFundSvNF::setCountLimits()
{
    const stand::CountRange r = stand::countLimits(ComboRazm->currentText(), stand::Settings::fromParams());
    const QSignalBlocker block(SpinNV);
    SpinNV->setRange(r.min, r.max);  // a value outside moves to the nearer limit
}

void TFundSvNF::ShowRangeLv()
{
    double s = 0, h1 = 0;
    if (!fundSvnPositive(EditRasV, s)) {
        lblRangeLv->clear();
        return;
    }
    const bool real = chkNoCreateModel->isChecked() && layers::layerCount(Layers->rows(TLayerGridPair::V)) == 2
                      && fundSvnPositive(EditHe1_v, h1);
    lblRangeLv->setText(stand::lvRangeLabel(s, real ? std::optional<double>(h1) : std::nullopt));
}

void TFundSvNF::ShowRangeS()
{
    double lv = 0;
    lblRangeS->setText(fundSvnPositive(EditLv, lv) ? stand::sRangeLabel(lv) : QString());
}

void TFundSvNF::ShowRangeNv()
{
    lblRangeNv->setText(stand::countRangeLabel(ComboRazm->currentText(), stand::Settings::fromParams()));
}

void TFundSvNF::ShowLinkMarks() { Layers->ShowLinkMarks(lblSinhrPe1_v, lblSinhrPe_v, lblSinhrPe1_g, lblSinhrPe_g); }

void TFundSvNF::SyncInstallationRo()
{
    Layers->SyncInstallationFrom(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), EditPe1_v, EditPe_v, EditPe1_g, EditPe_g);
}

// --- linked parameters ----------------------------------------------------------------------------

void TFundSvNF::applyLinkedS()
{
    double lv = 0, s = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !fundSvnPositive(EditLv, lv) || !fundSvnPositive(EditRasV, s)) return;
    // S back into 0,5·Lв .. 6·Lв on the 0,01 grid.
    const double n = stand::followS(lv, s);
    if (n != s) programWrite([&] { EditRasV->setText(num::general(n)); });
}

void TFundSvNF::applyLinkedLv()
{
    double lv = 0, s = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !fundSvnPositive(EditLv, lv) || !fundSvnPositive(EditRasV, s)) return;
    // Lв back into S/6 .. 2·S on the 0,01 grid; Lо follows.
    const std::optional<double> n = stand::coupleLv(lv, s);
    if (!n || *n == lv) return;
    programWrite([&] {
        EditLv->setText(num::general(*n));
        if (catalogue->browsing()) EditLo->setText(num::general(num::round(standHeight() - *n, 3)));
    });
}

// --- handlers -------------------------------------------------------------------------------------

void TFundSvNF::EditLvChange()
{
    if (writingByProgram()) return;
    applyLinkedS();
    double lv = 0;
    if (catalogue->browsing() && num::tryParse(EditLv->text(), lv))
        programWrite([&] { EditLo->setText(num::general(num::round(standHeight() - lv, 3))); });
    ComputeLg();
    afterChange(true, true);
}

void TFundSvNF::EditRasVChange()
{
    if (writingByProgram()) return;
    applyLinkedLv();
    ComputeLg();
    afterChange(true, true);
}

void TFundSvNF::EditGlubChange()
{
    if (writingByProgram()) return;
    afterChange(false, true);
}

void TFundSvNF::SpinNVChange()
{
    if (writingByProgram()) return;
    FillRowSizes();
    ComputeLg();
    afterChange(false, true);
}

void TFundSvNF::ComboRazmChange()
{
    setCountLimits();
    FillRowSizes();
    ComputeLg();
    if (writingByProgram()) return;
    afterChange(false, true);
}

void TFundSvNF::cmbRazmerRyadChange()
{
    ComputeLg();
    if (writingByProgram()) return;
    afterChange(false, false);
}

void TFundSvNF::StandChange()
{
    if (!catalogue->browsing()) return;
    const double c = catalogue->value(3);
    programWrite([&] {
        EditLv->setText(num::general(standHeight()));
        EditLo->setText(QStringLiteral("0"));
        EditDst->setText(num::general(fundsvn::StandDiameter(c, rdgFormulaDekv->itemIndex())));
    });
    applyLinkedS();
    ComputeLg();
    if (writingByProgram()) return;
    afterChange(true, true);
}

void TFundSvNF::rdgFormulaDekvClick()
{
    if (!catalogue->browsing()) return;
    EditDst->setText(num::general(fundsvn::StandDiameter(catalogue->value(3), rdgFormulaDekv->itemIndex())));
    if (!writingByProgram()) AutoStep();
}

void TFundSvNF::chkNoCreateModelClick()
{
    if (writingByProgram()) return;
    afterChange(true, false);
}

void TFundSvNF::layerAction(LayerAction action)
{
    if (action == LayerAction::IncH) {
        thickenLastLayer();
        return;
    }
    if (action == LayerAction::Delete && !Layers->hasLayers()
        && (frmSechG->btnRecMat->isChecked() || frmSechG->btnDopMat->isChecked()))
        frmSechG->SetListMode(0);  // its advice rested on a layer that is gone
    if (!Layers->hasLayers()) {
        modelV_ = modelG_ = {};
        for (QLineEdit* e : {EditHe1_v, EditPe1_v, EditHe2_v, EditPe2_v, EditPe1_Pe2_v, EditH_T_L_v, EditPe_v, EditHe1_g,
                             EditPe1_g, EditHe2_g, EditPe2_g, EditPe1_Pe2_g, EditH_T_L_g, EditPe_g})
            e->clear();
    }
    afterChange(true, true);
    if (action == LayerAction::Insert && ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
}

void TFundSvNF::thickenLastLayer()
{
    double v = 0, lg = 0, t = 0;
    if (fundSvnPositive(EditLv, v)) ReduceToTwoLayerModelV(true);
    const QString afterStands = Layers->EditSH->text();
    if (fundSvnPositive(EditLg, lg) && fundSvnPositive(EditGlub, t)) ReduceToTwoLayerModelG(true);
    Layers->equaliseLastThickness();
    if (!(num::parseOr(Layers->EditSH->text(), 0) > num::parseOr(afterStands, 0))) Layers->EditSH->setText(afterStands);
    AutoStep();
    ShowRangeLv();
    ShowRangeS();
    ShowRangeNv();
    updateAllButtons();
}

void TFundSvNF::ButtonFrame1btnAutoScoreClick()
{
    const bool on = ButtonFrame1->btnAutoScore->isChecked();
    reduceBoth(on);
    if (on) Calculate(true);
    ShowRangeLv();
    ShowRangeS();
    ShowRangeNv();
    updateAllButtons();
}

// --- activation and the construction frame ----------------------------------------------------------

void TFundSvNF::ActivateFields()
{
    ShowLinkMarks();
    ComputeLg();
    ShowRangeLv();
    ShowRangeS();
    ShowRangeNv();
    updateAllButtons();
}

void TFundSvNF::ApplySectionAdvice()
{
    Layers->InitSectionAdvice(TLayerGridPair::G, frmSechG, QStringLiteral("горизонтальный"));
    enableAdviceButtons();
}

QString TFundSvNF::closeVetoName() const
{
    return QStringLiteral("Железобетонные фундаменты в многослойной земле (2-слойная модель)");
}

// --- the calculation ----------------------------------------------------------------------------------

bool TFundSvNF::Compute()
{
    // The calculation always thickens (Adjust true) and mirrors the thickening.
    ReduceToTwoLayerModelV(true);
    ComputeLg();
    ReduceToTwoLayerModelG(true);
    fundsvn::Inputs in = calcInputs();
    const fundsvn::Result r = fundsvn::Compute(in);
    last_ = r;
    if (!r.ok()) {
        msg::error(r.problem);
        return false;
    }
    showResults(r);
    WriteCalculationOrder();
    return true;
}

void TFundSvNF::showResults(const fundsvn::Result& r)
{
    EditVS1->setText(num::general(r.r));
    EditH_T_L_v->setText(num::general(r.eqV.htl));
    EditPe_Pe2_v->setText(num::general(r.eqV.pep2));
    EditPe1_Pe2_v->setText(num::general(r.eqV.p1p2));
    EditPe_v->setText(num::general(r.eqV.pe));
    EditRV1->setText(num::general(r.rv1));
    EditKIV->setText(num::general(r.kiv));
    EditRV->setText(num::general(r.rv));
    if (r.eqG.ok() && r.eqG.pe > 0) {
        EditH_T_L_g->setText(num::general(r.eqG.htl));
        EditPe_Pe2_g->setText(num::general(r.eqG.pep2));
        EditPe1_Pe2_g->setText(num::general(r.eqG.p1p2));
        EditPe_g->setText(num::general(r.eqG.pe));
    }
    if (r.conductorDone) {
        EditRG1->setText(num::general(r.rg1));
        EditKIG->setText(num::general(r.kig));
        EditRG->setText(num::general(r.rg));
    } else {
        EditRG1->clear();
        EditKIG->clear();
        EditRG->clear();
    }
}

void TFundSvNF::ClearResultExtra()
{
    for (QLineEdit* e : {EditPe_Pe2_v, EditPe_v, EditPe_Pe2_g, EditPe_g, EditRV1, EditKIV, EditRV, EditRG1, EditKIG, EditRG})
        e->clear();
    Memo1->clear();
}

bool TFundSvNF::ButtonFrame1btnMemoClick()
{
    if (Memo1->toPlainText().isEmpty()) return true;
    WriteCalculationOrder();
    TMemoForm memo(this);
    memo.setLines(Memo1->toPlainText().split(QLatin1Char('\n')));
    memo.exec();
    return true;
}

namespace structures {

void registerFundSvNF()
{
    app::bindForm(QStringLiteral("TFundSvNF"), [] { return new TFundSvNF; });
    const std::pair<const char*, void (*)(draw::Bitmap&)> drawers[] = {
        {"DrawFormulaPe1_v", &TFundSvNF::DrawFormulaPe1_v},
        {"DrawFormulaPe2_vByResistivity", &TFundSvNF::DrawFormulaPe2_vByResistivity},
        {"DrawFormulaPe2_vByConductivity", &TFundSvNF::DrawFormulaPe2_vByConductivity},
        {"DrawFormulaPe1_g", &TFundSvNF::DrawFormulaPe1_g},
        {"DrawFormulaPe2_gByResistivity", &TFundSvNF::DrawFormulaPe2_gByResistivity},
        {"DrawFormulaPe2_gByConductivity", &TFundSvNF::DrawFormulaPe2_gByConductivity},
        {"DrawFormulaDstByArea", &TFundSvNF::DrawFormulaDstByArea},
        {"DrawFormulaDstByPerimeter", &TFundSvNF::DrawFormulaDstByPerimeter},
        {"DrawFormulaRV1", &TFundSvNF::DrawFormulaRV1},
        {"DrawFormulaRV", &TFundSvNF::DrawFormulaRV},
        {"DrawFormulaRG1", &TFundSvNF::DrawFormulaRG1},
        {"DrawFormulaRG", &TFundSvNF::DrawFormulaRG},
        {"DrawFormulaR", &TFundSvNF::DrawFormulaR},
    };
    for (const auto& [name, draw] : drawers)
        app::bindDrawer(QStringLiteral("TFundSvNF.") + QString::fromLatin1(name), [draw](draw::Bitmap& bm, int) { draw(bm); });
}

}  // namespace structures
