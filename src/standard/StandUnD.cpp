#include "StandUnD.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "KIUnit.h"
#include "KitData.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "SizeList.h"
#include "SpinStep.h"
#include "StandScheme.h"
#include "StandSiblings.h"
#include "btnFrame.h"
#include "pFrameGV.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

TStandFmD::TStandFmD(QWidget* parent) : TStandBase(parent, QStringLiteral("5"), QStringLiteral("5"))
{
    setObjectName(QStringLiteral("StandFmD"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Стандартное заземляющее устройство в двухслойной земле."));
    ButtonFrame1->btnKorGrunt->setEnabled(false);
    ButtonFrame1->btnSpecifikation->setEnabled(false);
    ButtonFrame1->btnLinkParam->setToolTip(QStringLiteral("Синхронизация изменения связанных параметров"));

    // The two layers and the installation.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    FrameP_GV1 = new TFrameP_GV(PageControl1, QStringLiteral("FrameP_GV1"));
    FrameP_GV2 = new TFrameP_GV(PageControl1, QStringLiteral("FrameP_GV2"));
    FrameP_GV1->Label18->setText(QStringLiteral("р1в - расчетное удельное сопротивление грунта (воды), Ом м:"));
    FrameP_GV1->Label2->setText(QStringLiteral("р1г - расчетное удельное сопротивление грунта (воды), Ом м:"));
    FrameP_GV2->Label18->setText(QStringLiteral("р2в - расчетное удельное сопротивление грунта (воды), Ом м:"));
    FrameP_GV2->Label2->setText(QStringLiteral("р2г - расчетное удельное сопротивление грунта (воды), Ом м:"));
    PageControl1->addTab(FrameP_GV1, QStringLiteral("Верхний слой"));
    PageControl1->addTab(FrameP_GV2, QStringLiteral("Нижний слой"));
    frmEU1 = new TfrmEU(this);

    // The conditions with the picture, and the two coefficient tables.
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto* conditionsPage = new QWidget(PageControl2);
    Image1 = MakeLabel(conditionsPage, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(300, 260);
    auto* conditions = new QGroupBox(QStringLiteral("Условия применения формул"), conditionsPage);
    conditions->setObjectName(QStringLiteral("GroupBox1"));
    auto* conditionLines = new QVBoxLayout(conditions);
    conditionLines->setSpacing(0);
    const QStringList lines{QStringLiteral("р1в / р2в = 0,5 .. 10"), QStringLiteral("р1г / р2г = 0,5 .. 10"),
                            QStringLiteral("Н = 1 .. 5 м"),          QStringLiteral("Tо = 0,5 м"),
                            QStringLiteral("Lг = 5 .. 100 м"),       QStringLiteral("Dв = 0,02 .. 0,04 м"),
                            QStringLiteral("Lв = 5 .. 20 м"),        QStringLiteral("S = (0,5 .. 6) * Lв "),
                            QStringLiteral("Nв = 2 .. 100  (ряд)"),  QStringLiteral("Nв = 4 .. 300  (контур)"),
                            QStringLiteral("Nв = 6 .. 300 шт. (ряды)"), QStringLiteral("Lг = (Nв-1)*S (ряд)"),
                            QStringLiteral("Lг = Nв*S (контур)"),    QStringLiteral("Lг = [(b-1)*a+(a-1)*b]*S (ряды)")};
    for (int i = 0; i < lines.size(); ++i)
        conditionLines->addWidget(MakeLabel(conditions, QStringLiteral("lblCondition%1").arg(i + 1), lines[i]));
    auto* conditionsLayout = new QVBoxLayout(conditionsPage);
    conditionsLayout->setContentsMargins(2, 2, 2, 2);
    conditionsLayout->addWidget(Image1, 1);
    conditionsLayout->addWidget(conditions);
    PageControl2->addTab(conditionsPage, QStringLiteral("Условия"));
    buildTablePages();
    PageControl2->setUsesScrollButtons(true);
    // The tables scroll inside their pages: the form keeps within the screen.
    PageControl2->setMaximumWidth(380);

    QWidget* inputsBox = buildInputs();

    // The results.
    const auto resultEdit = [this](const char* name) { return MakeResultEdit(this, QLatin1String(name), QString()); };
    EditP1v_P2v = resultEdit("EditP1v_P2v");
    EditP1g_P2g = resultEdit("EditP1g_P2g");
    EditA = resultEdit("EditA");
    EditB = resultEdit("EditB");
    QWidget* results = resultsPanel({{QStringLiteral("lblP1v_P2v"), QStringLiteral("p1в/р2в:"), EditP1v_P2v},
                                     {QStringLiteral("lblP1g_P2g"), QStringLiteral("p1г/р2г:"), EditP1g_P2g},
                                     {QStringLiteral("lblA"), QStringLiteral("A:"), EditA},
                                     {QStringLiteral("lblRV1"), QStringLiteral("rв, Ом:"), EditRV1},
                                     {QStringLiteral("lblKIV"), QStringLiteral("Кив:"), EditKIV},
                                     {QStringLiteral("lblRV"), QStringLiteral("Rв, Ом:"), EditRV},
                                     {QStringLiteral("lblB"), QStringLiteral("B:"), EditB},
                                     {QStringLiteral("lblRG1"), QStringLiteral("rг, Ом:"), EditRG1},
                                     {QStringLiteral("lblKIG"), QStringLiteral("Киг:"), EditKIG},
                                     {QStringLiteral("lblRG"), QStringLiteral("Rг, Ом:"), EditRG}});

    // The bar; the layers over the inputs | the results over the calculation order | the
    // conditions and the tables; the installation.
    auto* left = new QVBoxLayout;
    left->addWidget(PageControl1);
    left->addWidget(inputsBox);
    left->addStretch();
    layOutStand(left, results, PageControl2, 3, false);

    // The skeleton's declarations.
    addSoilFrame(FrameP_GV1, QStringLiteral("2Sloy_Verh"));
    addSoilFrame(FrameP_GV2, QStringLiteral("2Sloy_Niz"));
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("StandFmD.bmp"));
    setResult(EditR, btnScore);
    setSavedCalculation(kCode, QStringLiteral("Заземляющее устройство 1"));
    setStepOnActivation(true);
    for (TFrameP_GV* f : {FrameP_GV1, FrameP_GV2})
        for (QWidget* w : std::initializer_list<QWidget*>{f->ComboGrunt, f->EditRo0, f->EditPKV, f->EditPKG})
            addRequiredField(w);
    for (QWidget* w : std::initializer_list<QWidget*>{EditH, cmbDiamV, EditDlinaV, EditGlub, EditRasSt, SpinNV})
        addRequiredField(w);
    addRequiredCondition([this] { return layout() != stand::Rows || !cmbRazmerRyad->currentText().isEmpty(); });
    declareChecks();
    declareStored();
    standard::AddStandSiblings(*this, QStringLiteral("TStandFmD"));
    declareFitting();

    // The conductor's coefficient is no field of the skeleton's soil frames.
    for (TFrameP_GV* f : {FrameP_GV1, FrameP_GV2})
        connect(f->EditPKG, &QLineEdit::textChanged, this, [this] {
            if (activating() || programWrite_ > 0) return;
            ComputeRatiosAndLg();
            SyncInstallationRo();
            step();
        });
    for (TFrameP_GV* f : {FrameP_GV1, FrameP_GV2})
        for (QLineEdit* e : {f->EditRo0, f->EditPKV})
            connect(e, &QLineEdit::textChanged, this, [this] { ComputeRatiosAndLg(); });
    resize(1300, 700);
}

QWidget* TStandFmD::buildInputs()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(2, 2, 2, 2);
    int row = 0;
    const auto addRow = [&](const QString& labelName, const QString& caption, QWidget* field, QLabel* range,
                            std::initializer_list<TSpinButton*> spins) {
        grid->addWidget(MakeLabel(box, labelName, caption), row, 0);
        grid->addWidget(field, row, 1);
        int col = 2;
        for (TSpinButton* s : spins) grid->addWidget(s, row, col++);
        // A spin box narrower than the fields: its hint beside it, not 80 px off in the column.
        const bool narrow = qobject_cast<QAbstractSpinBox*>(field);
        if (range) grid->addWidget(range, row, narrow ? col : 5, 1, narrow ? 6 - col : 1);
        ++row;
    };
    const auto rangeLabel = [box](const QString& name, const QString& text) { return MakeLabel(box, name, text); };

    EditH = MakeInputEdit(box, QStringLiteral("EditH"), QStringLiteral("3"));
    BindFloatExitCheck(EditH);
    btnH1 = MakeRangeSpin(box, QStringLiteral("btnH1"), EditH, 1, standcalcd::HMin, standcalcd::HMax);
    btnH01 = MakeRangeSpin(box, QStringLiteral("btnH01"), EditH, 0.1, standcalcd::HMin, standcalcd::HMax);
    btnH001 = MakeRangeSpin(box, QStringLiteral("btnH001"), EditH, 0.01, standcalcd::HMin, standcalcd::HMax);
    addRow(QStringLiteral("Label1"), QStringLiteral("Н - толщина (мощность) верхнего слоя, м:"), EditH,
           rangeLabel(QStringLiteral("Label11"), QStringLiteral("(1 .. 5)")), {btnH1, btnH01, btnH001});

    EditGlub = MakeResultEdit(box, QStringLiteral("EditGlub"), QStringLiteral("0,5"));
    EditGlub->setToolTip(QStringLiteral("Глубина заложения заземляющего устройства"));
    addRow(QStringLiteral("lblGlub"), QStringLiteral("То - глубина заложения, м:"), EditGlub,
           rangeLabel(QStringLiteral("Label5"), QStringLiteral("(То = 0,5)")), {});

    cmbDiamV = new QComboBox(box);
    cmbDiamV->setObjectName(QStringLiteral("cmbDiamV"));
    cmbDiamV->setMaxVisibleItems(25);
    addRow(QStringLiteral("lblDiamV"), QStringLiteral("Dв - диаметр вертикального электрода, м:"), cmbDiamV,
           rangeLabel(QStringLiteral("Label7"), QStringLiteral("(0,02 .. 0,04)")), {});

    btnLv1 = MakeRangeSpin(box, QStringLiteral("btnLv1"), EditDlinaV, 1, standcalcd::LvMin, standcalcd::LvMax);
    btnLv01 = MakeRangeSpin(box, QStringLiteral("btnLv01"), EditDlinaV, 0.1, standcalcd::LvMin, standcalcd::LvMax);
    btnLv001 = MakeRangeSpin(box, QStringLiteral("btnLv001"), EditDlinaV, 0.01, standcalcd::LvMin, standcalcd::LvMax);
    lblRangeLv->setToolTip(QStringLiteral("Ориентировочный диапазон допустимых значений длины вертикального электрода "
                                          "для текущего значения расстояния между электродами"));
    addRow(QStringLiteral("lblDlinaV"), QStringLiteral("Lв - длина вертикального электрода, м:"), EditDlinaV, lblRangeLv,
           {btnLv1, btnLv01, btnLv001});

    addRow(QStringLiteral("lblRazm"), QStringLiteral("Размещение электродов:"), ComboRazm, nullptr, {});
    grid->addWidget(lblRazmerRyad, row, 0);
    grid->addWidget(cmbRazmerRyad, row++, 1);

    BindFloatExitCheck(EditRasSt);
    lblRangeS->setToolTip(QStringLiteral("Ориентировочный диапазон допустимых значений расстояния между электродами для "
                                         "текущих значений их длины и количества"));
    addRow(QStringLiteral("lblRasSt"), QStringLiteral("S - расстояние между электродами, м:"), EditRasSt, lblRangeS,
           {btnRasSt1, btnRasSt01, btnRasSt001});

    addRow(QStringLiteral("lblNV"), QStringLiteral("Nв - количество электродов, шт.:"), SpinNV, lblRangeNv, {});

    addRow(QStringLiteral("lblDlinaG"), QStringLiteral("Lг - длина горизонтального проводника, м:"), EditDlinaG,
           rangeLabel(QStringLiteral("Label12"), QStringLiteral("(5 .. 100)")), {});
    grid->setColumnStretch(5, 1);

    connect(cmbDiamV, &QComboBox::activated, this, [this] {
        chosenDiameter_ = cmbDiamV->currentText();
        step();
    });
    diameters_ = new TSizeList(cmbDiamV, QStringLiteral("st_krug"), QStringLiteral("Diam"),
                               [](double d) { return d >= 0.02 - 1e-9 && d <= 0.04 + 1e-9; });
    addSizeList(diameters_, QStringLiteral("диаметр вертикального электрода"));
    connect(EditH, &QLineEdit::textChanged, this, [this] {
        if (programWrite_ == 0) step();
    });
    return box;
}

void TStandFmD::buildTablePages()
{
    // The coefficient's column holds five decimals.
    const auto column = [](const QString& field, const QString& title, const QStringList& picks) {
        dlg::Column c(field, title, picks.isEmpty() ? 72 : 54);
        c.pickList = picks;
        c.dropDownRows = int(picks.size());
        return c;
    };
    const auto page = [this](const QString& tab, const QString& name, DbGrid*& grid, DbNavigator*& navigator,
                             const QVector<dlg::Column>& columns, const QStringList& notes) {
        auto* w = new QWidget(PageControl2);
        w->setObjectName(name);
        grid = new DbGrid(w);
        grid->setObjectName(QStringLiteral("DBGrid") + tab);
        tableColumns_.append(columns);
        navigator = new DbNavigator(w);
        navigator->setObjectName(QStringLiteral("DBNavigator") + tab);
        for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
            navigator->setButtonVisible(b, false);
        navigator->setConfirmDelete(false);
        auto* note = new QGroupBox(QStringLiteral("Примечание"), w);
        auto* noteLines = new QVBoxLayout(note);
        for (const QString& n : notes) {
            auto* l = new QLabel(n, note);
            l->setWordWrap(true);
            noteLines->addWidget(l);
        }
        auto* l = new QVBoxLayout(w);
        l->addWidget(navigator);
        l->addWidget(grid, 1);
        l->addWidget(note);
        PageControl2->addTab(w, tab == u"A" ? QStringLiteral("А") : QStringLiteral("В"));
    };
    page(QStringLiteral("A"), QStringLiteral("TabSheetA"), DBGridA, DBNavigatorA,
         {column(QStringLiteral("D"), QStringLiteral("Dв, м"), {"0,02", "0,04"}),
          column(QStringLiteral("L"), QStringLiteral("Lв, м"), {"5", "10", "20"}),
          column(QStringLiteral("H1"), QStringLiteral("H, м"), {"1", "3", "5"}),
          column(QStringLiteral("P1_P2"), QStringLiteral("р1в/р2в"), {"0,5", "1", "5", "10"}),
          column(QStringLiteral("A"), QStringLiteral("A"), {})},
         {QStringLiteral("Dв, м - диаметр вертикального электрода."), QStringLiteral("Lв, м - длина вертикального электрода."),
          QStringLiteral("Н - толщина (мощность) верхнего слоя земли."),
          QStringLiteral("р1в/р2в - отношение расчетных удельных сопротивлений слоев для вертикального электрода."),
          QStringLiteral("А - значение коэффициента А.")});
    QStringList lengths{QStringLiteral("5")};
    for (int l = 10; l <= 100; l += 10) lengths << QString::number(l);
    page(QStringLiteral("B"), QStringLiteral("TabSheetB"), DBGridB, DBNavigatorB,
         {column(QStringLiteral("L"), QStringLiteral("Lг, м"), lengths),
          column(QStringLiteral("P1_P2"), QStringLiteral("р1г/р2г"), {"0,5", "1", "2", "5", "10"}),
          column(QStringLiteral("H1"), QStringLiteral("H, м"), {"1", "3", "5"}),
          column(QStringLiteral("T"), QStringLiteral("To, м"), {"0,5", "0,8"}), column(QStringLiteral("A"), QStringLiteral("В"), {})},
         {QStringLiteral("Lг, м - длина горизонтального проводника."),
          QStringLiteral("р1г/р2г - отношение расчетных удельных сопротивлений слоев для горизонтального проводника."),
          QStringLiteral("Н - толщина (мощность) верхнего слоя земли."), QStringLiteral("To, м - глубина заложения."),
          QStringLiteral("В - значение коэффициента В.")});
}

standcalcd::Inputs TStandFmD::readInputs(const FormValues& v) const
{
    standcalcd::Inputs in;
    in.ro01 = v(FrameP_GV1->EditRo0);
    in.kv1 = v(FrameP_GV1->EditPKV);
    in.kg1 = v(FrameP_GV1->EditPKG);
    in.ro02 = v(FrameP_GV2->EditRo0);
    in.kv2 = v(FrameP_GV2->EditPKV);
    in.kg2 = v(FrameP_GV2->EditPKG);
    in.h = v(EditH);
    in.lv = v(EditDlinaV);
    in.dv = v(cmbDiamV);
    in.s = v(EditRasSt);
    in.to = v(EditGlub);
    in.nv = v.count(SpinNV);
    in.layout = layout();
    in.size = rowSize();
    return in;
}

// --- the layout ---------------------------------------------------------------------------------------

void TStandFmD::ComboRazmChange()
{
    settings_ = stand::Settings::fromParams();
    const stand::CountRange r = stand::countLimits(layout(), settings_);
    setCountRange(r);
    FillRowSizes();
    cmbRazmerRyadChange();
}

// Also the common end of the other layout reactions: Lг and the ratios, the step, the range
// labels and the buttons.
void TStandFmD::cmbRazmerRyadChange()
{
    ComputeRatiosAndLg();
    step();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeNv();
    UpdateButtons();
}

void TStandFmD::SpinNVChange()
{
    if (!userEditing(SpinNV, {})) return;
    link(Linked::Count);
    FillRowSizes();
    ComputeRatiosAndLg();
    step();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateButtons();
}

void TStandFmD::SpinNVExit()
{
    checkCountOnExit();
}

void TStandFmD::EditDlinaVChange()
{
    if (userEditing(EditDlinaV, {btnLv1, btnLv01, btnLv001})) lengthEdited();
}

void TStandFmD::lengthEdited()
{
    link(Linked::Length);
    cmbRazmerRyadChange();
}

void TStandFmD::EditRasStChange()
{
    if (!userEditing(EditRasSt, {btnRasSt1, btnRasSt01, btnRasSt001})) return;
    link(Linked::Spacing);
    cmbRazmerRyadChange();
}

void TStandFmD::ComputeRatiosAndLg()
{
    const auto ratio = [](const QLineEdit* top, const QLineEdit* bottom) {
        double a = 0, b = 0;
        // A ratio beyond any number (a bottom layer of next to nothing) shows nothing.
        const double r = PositiveFieldNumber(top, a) && PositiveFieldNumber(bottom, b) ? num::roundVisible(a / b, 3) : NAN;
        return std::isfinite(r) ? num::computed(r) : QString();
    };
    EditP1v_P2v->setText(ratio(FrameP_GV1->EditRoV, FrameP_GV2->EditRoV));
    EditP1g_P2g->setText(ratio(FrameP_GV1->EditRoG, FrameP_GV2->EditRoG));
    double s = 0;
    int nv = 0;
    if (PositiveFieldNumber(EditRasSt, s) && SpinCount(SpinNV, nv))
        EditDlinaG->setText(num::computed(stand::conductorLength(layout(), nv, s, rowSize(), true)));
    else
        EditDlinaG->clear();
}

void TStandFmD::UpdateRangeLv()
{
    double s = 0;
    lblRangeLv->setText(PositiveFieldNumber(EditRasSt, s) ? standcalcd::RangeLvText(s) : QString());
}

void TStandFmD::UpdateRangeS()
{
    double lv = 0;
    int nv = 0;
    // The range S takes from Lг needs a count the calculation takes: none for a refused one.
    lblRangeS->setText(PositiveFieldNumber(EditDlinaV, lv) && SpinCount(SpinNV, nv)
                           ? standcalcd::RangeSText(lv, nv, layout(), rowSize())
                           : QString());
}

void TStandFmD::UpdateRangeNv()
{
    double s = 0;
    QString hint;
    const QString text = PositiveFieldNumber(EditRasSt, s)
                             ? standcalcd::RangeNvText(s, layout(), rowSize(), settings_, &hint)
                             : QString();
    lblRangeNv->setText(text);
    if (!hint.isEmpty()) lblRangeNv->setToolTip(hint);
}

// --- linked parameters --------------------------------------------------------------------------------

void TStandFmD::writeLinked(double lv, double s, int nv)
{
    ++programWrite_;
    if (num::parseOr(EditDlinaV->text(), -1) != lv) EditDlinaV->setText(num::general(lv));
    if (num::parseOr(EditRasSt->text(), -1) != s) EditRasSt->setText(num::general(s));
    int was = 0;
    if (!num::tryParseInt(SpinNV->text(), was) || was != nv) {
        {
            const QSignalBlocker quiet(SpinNV);
            SpinNV->setRange(std::min(SpinNV->minimum(), nv), std::max(SpinNV->maximum(), nv));
        }
        SpinNV->setValue(nv);
    }
    --programWrite_;
}

void TStandFmD::link(Linked changed)
{
    double lv = 0, s = 0;
    int nv = 0;
    const bool count = num::tryParseInt(SpinNV->text(), nv);
    if (!ButtonFrame1->btnLinkParam->isChecked() || !PositiveFieldNumber(EditDlinaV, lv)
        || !PositiveFieldNumber(EditRasSt, s))
        return;
    switch (changed) {
    case Linked::Length:
        if (!count || nv == 0) return;
        s = standcalcd::FitSToLv(nv, lv, s, layout());
        nv = standcalcd::FitNvToS(s, nv, layout(), rowSize(), settings_);
        break;
    case Linked::Spacing:
        lv = standcalcd::FitLvToS(s, lv);
        nv = standcalcd::FitNvToS(s, nv, layout(), rowSize(), settings_);
        break;
    case Linked::Count:
        if (!count) return;
        s = standcalcd::FitSToLv(nv, lv, s, layout());
        lv = standcalcd::FitLvToS(s, lv);
        break;
    }
    writeLinked(lv, s, nv);
    // A new count for rows takes its row sizes along.
    if (changed != Linked::Count && layout() == stand::Rows) FillRowSizes();
}

// --- activation, calculation ------------------------------------------------------------------------

void TStandFmD::FillDiameters()
{
    // The diameter chosen by its record; one the list does not show (a load's) by the text chosen last.
    if (cmbDiamV->currentIndex() >= 0 || !diameters_->missing().isEmpty() || chosenDiameter_.isEmpty()) diameters_->Refill();
    else diameters_->Refill(chosenDiameter_);
    chosenDiameter_ = cmbDiamV->currentText();
}

void TStandFmD::ActivateFields()
{
    ComboRazmChange();
    ShowKIMessages = true;
    FillDiameters();
    int page = 0;
    for (auto [grid, nav, table] : {std::tuple{DBGridA, DBNavigatorA, DataModule1 ? DataModule1->TableVZ2Land : nullptr},
                                    std::tuple{DBGridB, DBNavigatorB, DataModule1 ? DataModule1->TableGZ2land : nullptr}}) {
        const QVector<dlg::Column> columns = tableColumns_.value(page++);
        if (!table) continue;
        if (!table->isActive()) table->open();
        grid->setTable(table);
        nav->setTable(table);
        // The tables are shared with the single-electrode forms: the titles are set anew here.
        dlg::setColumns(grid, columns);
    }
    offerUtilisationTables();
    ComputeRatiosAndLg();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeNv();
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
}

bool TStandFmD::Compute()
{
    const standcalcd::Result r = standcalcd::Compute(readInputs(), settings_, lookups);
    if (!r.ok) {
        // The coefficient tables always speak; the utilisation coefficients only while allowed.
        if (!r.utilisation || ShowKIMessages) msg::error(r.message);
        return false;
    }
    writeResults(r);
    FillCalcOrder();
    return true;
}

void TStandFmD::writeResults(const standcalcd::Result& r)
{
    EditA->setText(num::general(r.a));
    EditRV1->setText(num::general(r.rv1));
    EditKIV->setText(num::general(r.kiv));
    EditRV->setText(num::general(r.rv));
    EditDlinaG->setText(num::general(r.lg));
    EditB->setText(num::general(r.b));
    EditRG1->setText(num::general(r.rg1));
    EditKIG->setText(num::general(r.kig));
    EditRG->setText(num::general(r.rg));
    EditR->setText(num::general(r.r));
}

void TStandFmD::ClearResultExtra()
{
    EditA->clear();
    EditB->clear();
    TStandBase::ClearResultExtra();
}

void TStandFmD::SyncInstallationRo()
{
    const bool lower = kitdata::paramInt(QStringLiteral("SinhrSloy")) != 0;
    const bool design = kitdata::paramInt(QStringLiteral("SinhrUdel")) != 0;
    const TFrameP_GV* f = lower ? FrameP_GV2 : FrameP_GV1;
    const QString layer = lower ? QStringLiteral("нижнего") : QStringLiteral("верхнего");
    QString ro = f->EditRo0->text(), what = QStringLiteral("удельному сопротивлению ") + layer + QStringLiteral(" слоя двухслойной земли");
    if (design) {
        const double v = num::parseOr(f->EditRoV->text(), 0), g = num::parseOr(f->EditRoG->text(), 0);
        const bool vertical = v < g;
        ro = (vertical ? f->EditRoV : f->EditRoG)->text();
        what = QStringLiteral("расчетному удельному сопротивлению ") + layer + QStringLiteral(" слоя грунта для ")
               + (vertical ? QStringLiteral("вертикальных электродов") : QStringLiteral("горизонтального проводника"));
    }
    frmEU1->SyncRoText(ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this), ro, what);
}

// --- checks and stored fields -------------------------------------------------------------------------

void TStandFmD::declareChecks()
{
    const auto layer = [this](TFrameP_GV* f, const QString& which) {
        addCheck(f->ComboGrunt, Check::Filled, QStringLiteral("типа грунта ") + which + QStringLiteral(" слоя"));
        addCheck(f->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта ") + which + QStringLiteral(" слоя"));
        addCheck(f->EditPKV, Check::PositiveFloat,
                 QStringLiteral("коэффициента поправки ") + which + QStringLiteral(" слоя грунта для вертикального электрода"));
        addCheck(f->EditPKG, Check::PositiveFloat,
                 QStringLiteral("коэффициента поправки ") + which + QStringLiteral(" слоя грунта для горизонтального проводника"));
    };
    layer(FrameP_GV1, QStringLiteral("верхнего"));
    layer(FrameP_GV2, QStringLiteral("нижнего"));
    addCheck(cmbDiamV, Check::PositiveFloat, QStringLiteral("диаметра вертикального электрода"));
    addCheck(EditDlinaV, Check::PositiveFloat, QStringLiteral("длины вертикальных электродов"));
    addCheck(EditRasSt, Check::PositiveFloat, QStringLiteral("расстояния между вертикальными электродами"));
    addCountCheck();
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    for (TFrameP_GV* f : {FrameP_GV1, FrameP_GV2})
        addCondition([f](const FormValues& v) {
            const double ro0 = v(f->EditRo0);
            return refuseUnless(ro0 >= f->RMin && ro0 <= f->RMax, [&] {
                return QStringLiteral("Ошибка. Допустимые значения удельного сопротивления грунта: %1 .. %2.")
                    .arg(num::general(f->RMin), num::general(f->RMax));
            });
        });
    addCondition([this](const FormValues&) {
        return refuseUnless(layout() != stand::Rows || rowSize().valid(), stand::rowSizeMessage());
    });
    addCondition([this](const FormValues& v) {
        const standcalcd::Inputs in = readInputs(v);
        // The conductor's length as the spacing and the count give it, where the field that shows it
        // gives one: a spacing its check takes and a count within its range.
        const bool given = in.s > 0 && !FieldNumberRefusal(EditRasSt, QString(), in.s, true, false)
                           && !CountRefusal(v, SpinNV);
        const double lg = given ? num::parseOr(num::computed(stand::conductorLength(in.layout, in.nv, in.s, in.size, true)), 0) : 0;
        const QString m = standcalcd::ConditionMessage(in, lg, settings_);
        return refuseUnless(m.isEmpty(), m);
    });
}

void TStandFmD::declareStored()
{
    const auto text = [](QWidget* w) { return [w] { return QVariant(FieldText(w)); }; };
    const auto setText = [this](QWidget* w) {
        return [this, w](const QString& v) {
            ++programWrite_;
            SetFieldText(w, v);
            --programWrite_;
        };
    };
    const auto soil = [&](TFrameP_GV* f, const QString& grunt, const QString& gruntCaption, const QString& p,
                          const QString& pCaption, const QString& kp, const QString& kpCaption, const QString& d,
                          const QString& dCaption) {
        addStored(grunt, gruntCaption, text(f->ComboGrunt), [f](const QString& v) {
            f->selectSoil(v);
            f->ComboGruntChange();
        });
        addStored(p, pCaption, text(f->EditRo0), setText(f->EditRo0));
        addStored(kp, kpCaption, text(f->EditPKG), setText(f->EditPKG));
        addStored(d, dCaption, text(f->EditPKV), setText(f->EditPKV));
    };
    soil(FrameP_GV1, QStringLiteral("Grunt"), QStringLiteral("Тип грунта верхнего слоя:"), QStringLiteral("P"),
         QStringLiteral("Удельное сопротивление верхнего слоя, Ом м:"), QStringLiteral("KP"),
         QStringLiteral("Коэффициент поправки верхнего слоя грунта для горизонтального проводника:"), QStringLiteral("D1"),
         QStringLiteral("Коэффициент поправки верхнего слоя грунта для вертикальных электродов:"));
    soil(FrameP_GV2, QStringLiteral("Grunt1"), QStringLiteral("Тип грунта нижнего слоя:"), QStringLiteral("P1"),
         QStringLiteral("Удельное сопротивление нижнего слоя, Ом м:"), QStringLiteral("KP1"),
         QStringLiteral("Коэффициент поправки нижнего слоя грунта для горизонтального проводника:"), QStringLiteral("D2"),
         QStringLiteral("Коэффициент поправки нижнего слоя грунта для вертикальных электродов:"));
    addStored(QStringLiteral("A"), QStringLiteral("Толщина (мощность) верхнего слоя земли, м:"), text(EditH), setText(EditH));
    addStored(QStringLiteral("B"), QStringLiteral("Диаметр вертикального электрода, м:"), text(cmbDiamV), [this](const QString& v) {
        const int at = cmbDiamV->findText(v);
        cmbDiamV->setCurrentIndex(at);
        if (at >= 0) chosenDiameter_ = v;
    });
    addStored(QStringLiteral("L"), QStringLiteral("Длина вертикального электрода, м:"), text(EditDlinaV), setText(EditDlinaV));
    addStored(QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"), text(EditGlub), setText(EditGlub));
    addStored(QStringLiteral("N"), QStringLiteral("Количество вертикальных электродов, шт.:"),
              [this] { return QVariant(SpinNV->value()); },
              [this](const QString& v) {
                  // The count may lie outside the bounds of the layout shown now: the layout's own
                  // bounds follow with it.
                  ++programWrite_;
                  {
                      const QSignalBlocker quiet(SpinNV);
                      SpinNV->setRange(0, 100000);
                  }
                  SetFieldText(SpinNV, v);
                  --programWrite_;
              });
    addStored(QStringLiteral("S"), QStringLiteral("Расстояние между вертикальными электродами, м:"), text(EditRasSt),
              setText(EditRasSt));
    addStored(QStringLiteral("Razmer"), QStringLiteral("Размещение вертикальных электродов:"), text(ComboRazm),
              [this](const QString& v) {
                  ComboRazm->setCurrentIndex(ComboRazm->findText(v));
                  ComboRazmChange();
              });
    const auto rowPart = [this](bool first) {
        return [this, first] {
            if (layout() != stand::Rows) return QVariant(QString());
            return QVariant(cmbRazmerRyad->currentText().section(QLatin1Char('x'), first ? 0 : 1, first ? 0 : 1));
        };
    };
    addStored(QStringLiteral("Gor"), QStringLiteral("Количество электродов в ряду, шт. (для рядов):"), rowPart(true),
              [this](const QString& v) { pendingRowB_ = v; });
    addStored(QStringLiteral("Vert"), QStringLiteral("Количество рядов электродов, шт. (для рядов):"), rowPart(false),
              [this](const QString& v) {
                  if (layout() == stand::Rows) {
                      cmbRazmerRyad->setCurrentIndex(cmbRazmerRyad->findText(pendingRowB_ + u'x' + v));
                      cmbRazmerRyadChange();
                  }
                  pendingRowB_.clear();
                  ComputeRatiosAndLg();
                  UpdateRangeLv();
                  UpdateRangeS();
                  UpdateRangeNv();
              });
}

// --- commands ------------------------------------------------------------------------------------------

void TStandFmD::ButtonFrame1btnGruntClick()
{
    // The reference opens on the soil of the layer shown.
    (PageControl1->currentIndex() == 1 ? FrameP_GV2 : FrameP_GV1)->LocateSoil();
    TCalcForm::ButtonFrame1btnGruntClick();
}

void TStandFmD::ButtonFrame1btnMaterialClick()
{
    if (kithooks::materialsDialog) kithooks::materialsDialog(QStringLiteral("сталь круглая"), cmbDiamV->currentText());
    const QString was = cmbDiamV->currentText();
    FillDiameters();
    if (!was.isEmpty()) step();  // kept, edited or gone: the result follows it
    UpdateButtons();
}

// --- scheme --------------------------------------------------------------------------------------------

std::vector<draw::Bitmap> TStandFmD::drawSchemeViews(int scale, bool& cancelled)
{
    standard::StandSchemeInput in = schemeInput(num::parseOr(EditGlub->text(), 0));
    in.dv = num::parseOr(cmbDiamV->currentText(), 0);
    in.h = num::parseOr(EditH->text(), 0);
    const auto label = [](const TFrameP_GV* f) {
        if (kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) == 0) return f->EditRo0->text();
        return (kitdata::paramInt(QStringLiteral("GraphicGruntRoUdelV_or_G")) != 0 ? f->EditRoG : f->EditRoV)->text();
    };
    in.soilUp = FrameP_GV1->ComboGrunt->currentText();
    in.roUp = label(FrameP_GV1);
    in.soilLow = FrameP_GV2->ComboGrunt->currentText();
    in.roLow = label(FrameP_GV2);
    // The plan lies in the layer that holds the conductor.
    const bool upper = in.to < in.h;
    in.planSoil = upper ? in.soilUp : in.soilLow;
    in.planRo = upper ? in.roUp : in.roLow;
    return standard::DrawStandViews(in, scale, cancelled);
}

namespace standard {

void registerStandFmD()
{
    app::bindForm(QStringLiteral("TStandFmD"), [] { return new TStandFmD; });
    app::bindDrawer(QStringLiteral("TStandFmD.DrawFormulaRV"), [](draw::Bitmap& bm, int) { TStandFmD::DrawFormulaRV(bm); });
    app::bindDrawer(QStringLiteral("TStandFmD.DrawFormulaRG"), [](draw::Bitmap& bm, int) { TStandFmD::DrawFormulaRG(bm); });
    app::bindDrawer(QStringLiteral("TStandFmD.DrawFormulaR"), [](draw::Bitmap& bm, int) { TStandFmD::DrawFormulaR(bm); });
}

}  // namespace standard
