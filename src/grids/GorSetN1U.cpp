#include "GorSetN1U.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "GorSetNRanges.h"
#include "GridParts.h"
#include "InputChecks.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "btnFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>


TGorSetN1F::TGorSetN1F(QWidget* parent)
    : TGorSetNForm(
          {QStringLiteral("Горизонтальная сетка в многослойной земле 1 (2-слойная модель)."), QStringLiteral("GorSetNto2.bmp"),
           QStringLiteral("Расчетная формула:   R = Aп * dH * pэ / Корень(S), Ом"), QStringLiteral("   Aп "),
           QStringLiteral("Горизонтальная сетка 1."), QStringLiteral("Загрузка горизонтальной сетки."),
           {QStringLiteral("p1э/p2э = 0,125 .. 8 "), QStringLiteral("A <= 30 м; B <= 30 м"), QStringLiteral("m = 1 .. 16 "),
            QStringLiteral("D/Корень(S) = 0,000125 .. 0,002 "), QStringLiteral("T/Корень(S) = 0,001 .. 0,2 "),
            QStringLiteral("(H1э-T)/Корень(S) = 0,005 .. 0,1 ")},
           {QStringLiteral("D/Корень(S) - отношение диаметра горизонтального проводника сетки к корню квадратному из "
                           "площади сетки."),
            QStringLiteral("m - число ячеек на сторону горизонтальной сетки."), QStringLiteral("Ап - коэффициент подобия.")},
           30,
           600},
          parent)
{
    setObjectName(QStringLiteral("GorSetN1F"));
    // No linked moves in this method; the conductor has its material, corrosivity and bill.
    ButtonFrame1->btnLinkParam->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1->btnMaterial), static_cast<QWidget*>(ButtonFrame1->btnKorGrunt),
                       static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        w->setEnabled(true);

    // The tables of dH and ρэ/ρ2э after that of Aп.
    const QString noteTitle = QStringLiteral(" Примечание ");
    const TablePage dh = addTablePage(
        PageControl1, QStringLiteral("TabSheet5"), QStringLiteral("2"), QStringLiteral("   dH "), noteTitle,
        {QStringLiteral("T/Корень(S) - отношение глубины заложения горизонтальной сетки к корню квадратному из площади "
                        "сетки."),
         QStringLiteral("m - число ячеек на сторону горизонтальной сетки."),
         QStringLiteral("dH - коэффициент, учитывающий снижение сопротивления горизонтальной сетки при ее заглублении.")});
    DBGrid2 = dh.grid;
    DBNavigator2 = dh.navigator;
    const TablePage pe = addTablePage(
        PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("4"), QStringLiteral(" рэ/р2э "), noteTitle,
        {QStringLiteral("p1э/p2э - отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной "
                        "модели."),
         QStringLiteral("m - число ячеек на сторону горизонтальной сетки."),
         QStringLiteral("(H1э-T)/V(S) - относительная глубина заложения горизонтальной сетки.*"),
         QStringLiteral("рэ/р2э - отношение эквивалентных удельных сопротивлений многослойной земли и нижнего слоя "
                        "двухслойной модели."),
         QStringLiteral("* V(S) - корень квадратный из площади горизонтальной сетки.")});
    DBGrid4 = pe.grid;
    DBNavigator4 = pe.navigator;
    for (DbNavigator* n : {DBNavigator2, DBNavigator4}) dlg::setupNavigator(n);


    frmSech1 = new TfrmSech(this);
    frmSech1->setToolTip(QStringLiteral("Панель выбора конструкции проводников горизонтальной сетки"));
    inputs_->addWidget(frmSech1, inputs_->rowCount(), 0, 1, 6);

    // The derived values of the method in place of the density.
    QWidget* box = results_->parentWidget();
    for (const char* name : {"lblL_S", "EditL_S"})
        if (QWidget* w = box->findChild<QWidget*>(QString::fromLatin1(name))) w->hide();
    const auto relabel = [box](const char* name, const QString& text, const QString& hint) {
        if (auto* l = box->findChild<QLabel*>(QString::fromLatin1(name))) {
            l->setText(text);
            l->setToolTip(hint);
        }
    };
    relabel("lblS", QStringLiteral("S, м2:"), QStringLiteral("S - площадь сетки, м2"));
    relabel("lblL", QStringLiteral("L, м:"), QStringLiteral("L - длина проводников сетки, м"));
    const auto out = [this, box](const QString& name, const QString& label, const QString& hint, int r, int c) {
        QLineEdit* e = MakeResultEdit(box, name, QString(), 90);
        e->setMinimumWidth(80);
        QLabel* l = MakeLabel(box, QStringLiteral("lbl") + name.mid(4), label);
        l->setToolTip(hint);
        results_->addWidget(l, r, c);
        results_->addWidget(e, r, c + 1);
        return e;
    };
    EditM = out(QStringLiteral("EditM"), QStringLiteral("m:"), QStringLiteral("Расчетное число ячеек на сторону горизонтальной сетки"),
                1, 0);
    EditD_S = out(QStringLiteral("EditD_S"), QStringLiteral("D/Корень(S):"),
                  QStringLiteral("Отношение диаметра проводника горизонтальной сетки к корню квадратному из ее площади"), 3, 0);
    EditT_S = out(QStringLiteral("EditT_S"), QStringLiteral("T/Корень(S):"),
                  QStringLiteral("Отношение глубины заложения горизонтальной сетки к корню квадратному из ее площади"), 3, 2);
    EditKoefA = out(QStringLiteral("EditKoefA"), QStringLiteral("Ап:"), QStringLiteral("Коэффициент подобия"), 4, 0);
    EditdH = out(QStringLiteral("EditdH"), QStringLiteral("dH:"),
                 QStringLiteral("Коэффициент, учитывающий снижение сопротивления горизонтальной сетки при ее заглублении"), 4, 2);

    // A new construction or size changes D/√S before the skeleton calculates or clears.
    for (QComboBox* c : {frmSech1->cmbSech, frmSech1->cmbDiam})
        connect(c, &QComboBox::activated, this, [this] { UpdateAreaAndLength(); });
    addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), nullptr);
    addRequiredField(frmSech1->cmbSech);
    addRequiredField(frmSech1->cmbDiam);
    setSpecification(nullptr, {}, 0, frmSech1, [this] { return FieldNumber(EditL); }, 1);
    for (QLineEdit* e : {LayerGrid1->EditRoMin, LayerGrid1->EditRoMin0})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!frmSech1->btnAllMat->isChecked()) frmSech1->FillConstructions();
            enableAdviceButtons();
        });
    // Deleting the last layer leaves no resistivity to advise by.
    const std::function<void(LayerAction)> afterLayers = LayerGrid1->afterAction;
    LayerGrid1->afterAction = [this, afterLayers](LayerAction action) {
        if (action == LayerAction::Delete && !LayerGrid1->hasLayers() && frmSech1->GetListMode() != 0) frmSech1->SetListMode(0);
        afterLayers(action);
        ShowSyncMarks();
    };

    addGridSiblings(QStringLiteral("TGorSetN1F"));

    addResultField(EditKoefA, QStringLiteral("коэффициент подобия"));
    addResultField(EditdH, QStringLiteral("коэффициент dH"));
    addResultField(EditPe_Pe2, QStringLiteral("отношение рэ/р2э"));
    addCheck(frmSech1->cmbSech, Check::Filled, QStringLiteral("конструкции заземлителя"));
    addCheck(frmSech1->cmbDiam, Check::Filled, QStringLiteral("размеров заземлителя"));
    addCheck(frmSech1->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра заземлителя"));
    addGridChecks();
    // The method's conditions on the values the geometry and the model show.
    addDerivedCheck([this](bool show) {
        const double root = std::sqrt(FieldNumber(EditS));
        const auto shown = [](const char* mask, double v) { return num::parseOr(num::format(QString::fromLatin1(mask), v), 0); };
        const double dS = shown("0.########", diameter() / root);
        const double tS = shown("0.#####", FieldNumber(EditT) / root);
        const double hTS = shown("0.#######", (FieldNumber(EditHe1) - FieldNumber(EditT)) / root);
        QString problem = gorsetn1::ratioProblem(FieldNumber(EditPe1_Pe2));
        if (problem.isEmpty())
            problem = gorsetn1::geometryProblem(FieldNumber(EditA), FieldNumber(EditB), FieldNumber(EditM), dS, tS);
        if (problem.isEmpty()) problem = gorsetn1::depthProblem(hTS);
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });
    // A grid of 25 × 25 m: (H1э − T)/√S stays within 0,1 for an upper layer down to 3,2 m, where
    // the common 15 × 10 m grid needs one thinner than 1,9 m.
    EditA->setText(QStringLiteral("5"));
    EditB->setText(QStringLiteral("5"));
    resize(1340, 690);  // the method's derived values beside the inputs
}

double TGorSetN1F::diameter() const { return num::parseOr(frmSech1->designDiameterText(), 0); }

// --- geometry and ranges ------------------------------------------------------------------------

void TGorSetN1F::geometryExtra(bool valid)
{
    if (!valid) {
        for (QLineEdit* e : {EditM, EditD_S, EditT_S}) e->clear();
        return;
    }
    const gorsetn1::Geometry geo = gorsetn1::geometry(grid(), diameter());
    EditM->setText(grids::shownNumber(geo.m));
    double t = 0;
    EditD_S->setText(diameter() > 0 ? grids::shownNumber(geo.dS) : QString());
    EditT_S->setText(num::tryParse(EditT->text(), t) ? grids::shownNumber(geo.tS) : QString());
}

void TGorSetN1F::UpdateRanges()
{
    const auto positive = [](QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); };
    const auto count = [](QLineEdit* e) { return CheckPositiveInteger(e, QString(), false); };
    gorsetn::Inputs1 in;
    const gorsetform::Grid g = grid();
    in.a = g.a;
    in.b = g.b;
    in.ng = g.ng;
    in.nv = g.nv;
    in.t = g.t;
    in.he1 = FieldNumber(EditHe1);
    in.d = diameter();
    in.aOk = positive(EditA);
    in.bOk = positive(EditB);
    in.ngOk = count(EditNg);
    in.nvOk = count(EditNv);
    in.tOk = positive(EditT);
    in.he1Ok = positive(EditHe1);
    in.dOk = in.d > 0;
    lblRangeA->setText(gorsetn::Range1A(in));
    lblRangeB->setText(gorsetn::Range1B(in));
    lblRangeNg->setText(gorsetn::Range1Ng(in));
    lblRangeNv->setText(gorsetn::Range1Nv(in));
    lblRangeT->setText(gorsetn::Range1T(in));
}

// --- construction ---------------------------------------------------------------------------------

void TGorSetN1F::ApplySectionAdvice()
{
    LayerGrid1->AdviseSection(frmSech1, QStringLiteral("горизонтальный"));
    enableAdviceButtons();
}

void TGorSetN1F::enableAdviceButtons()
{
    const bool advice = !LayerGrid1->EditRoMin->text().isEmpty();
    frmSech1->btnRecMat->setEnabled(advice);
    frmSech1->btnDopMat->setEnabled(advice);
}

// --- calculation --------------------------------------------------------------------------------

bool TGorSetN1F::Compute()
{
    UpdateAreaAndLength();
    const gorsetn1::Result r =
        gorsetn1::compute(FieldNumber(EditPe1), FieldNumber(EditPe2), FieldNumber(EditHe1), FieldNumber(EditT), FieldNumber(EditS),
                          FieldNumber(EditM), FieldNumber(EditD_S), FieldNumber(EditT_S));
    return acceptResult(r.zero.isEmpty() ? r.problem : ZeroRefusal(r.zero), [this, &r] { showResult(r); });
}

void TGorSetN1F::showResult(const gorsetn1::Result& r)
{
    EditVS1->setText(num::general(r.r));
    EditH_T_S->setText(num::general(r.hTS));
    EditKoefA->setText(num::general(r.ap));
    EditdH->setText(num::general(r.dh));
    EditPe_Pe2->setText(num::general(r.pep2));
    EditPe1_Pe2->setText(num::general(r.p1p2));
    EditPe->setText(num::general(r.pe));
    BuildCalculationOrder();
}

void TGorSetN1F::BuildCalculationOrder()
{
    EditRaschet->setText(QStringLiteral("R = ") + EditKoefA->text() + QStringLiteral(" * ") + EditdH->text() + QStringLiteral(" * ")
                         + EditPe->text() + QStringLiteral(" / Корень(") + EditS->text() + QStringLiteral(") = ")
                         + EditVS1->text() + QStringLiteral(" Ом"));
}

void TGorSetN1F::setUpTablePage()
{
    if (!DataModule1) return;
    const auto bind = [](DbGrid* grid, DbNavigator* nav, DbTable* t, const QList<dlg::Column>& columns) {
        if (!t) return;
        if (!t->isActive()) t->open();
        grid->setTable(t);
        nav->setTable(t);
        dlg::setColumns(grid, columns);
    };
    const auto picked = [](const char* field, const QString& title, const char* values) {
        dlg::Column c(QString::fromLatin1(field), title);
        c.pickList = QString::fromLatin1(values).split(u' ');
        return c;
    };
    const dlg::Column m9 = picked("M", QStringLiteral("m"), "1 2 3 4 5 6 7 8 16");
    const dlg::Column m5 = picked("M", QStringLiteral("m"), "1 2 4 8 16");
    bind(DBGrid1, DBNavigator1, DataModule1->tblGorSetN1_A,
         {picked("D_S", QStringLiteral("D/Корень(S)"), "0,000125 0,00025 0,0005 0,001 0,002"), m9,
          dlg::Column(QStringLiteral("A"), QStringLiteral("Ап"))});
    bind(DBGrid2, DBNavigator2, DataModule1->tblGorSetN1_dH,
         {picked("T_S", QStringLiteral("T/Корень(S)"), "0,001 0,002 0,005 0,01 0,02 0,03 0,04 0,05 0,1 0,2"), m5,
          dlg::Column(QStringLiteral("DH"), QStringLiteral("dH"))});
    bind(DBGrid4, DBNavigator4, DataModule1->tblGorSetN1_Pe,
         {picked("P1_P2", QStringLiteral("p1э/p2э"), "0,125 0,25 0,5 1 2 4 8"), m5,
          picked("H_T_S", QStringLiteral("(H1э-T)/V(S)"), "0,005 0,01 0,02 0,04 0,06 0,08 0,1"),
          dlg::Column(QStringLiteral("Pe_P2"), QStringLiteral("рэ/р2э"))});
}

// --- fitting ------------------------------------------------------------------------------------

bool TGorSetN1F::fitGeometryHolds(const gorsetform::Grid& g, const gorsetform::Geometry&) const
{
    const gorsetn1::Geometry geo = gorsetn1::geometry(g, diameter());
    return gorsetn1::geometryProblem(g.a, g.b, geo.m, geo.dS, geo.tS).isEmpty();
}

// ρ1э/ρ2э and the relative depth break the conditions after the model; a missing table cell too.
FitStep TGorSetN1F::fitStep(const gorsetform::Grid& g, const gorsetform::Geometry&, const layers::Model& m)
{
    const gorsetn1::Geometry geo = gorsetn1::geometry(g, diameter());
    const gorsetn1::Result r = gorsetn1::compute(m.pe1Value, m.pe2Value, m.he1Value, g.t, geo.s, geo.m, geo.dS, geo.tS);
    if (!r.zero.isEmpty()) return FitStep::violated(ZeroRefusal(r.zero));
    if (!r.ok()) return FitStep::missing(r.problem);
    if (const QString p = gorsetn1::ratioProblem(r.p1p2); !p.isEmpty()) return FitStep::refused(p);
    if (const QString p = gorsetn1::depthProblem(r.hTS); !p.isEmpty()) return FitStep::refused(p);
    fitResult_ = r;
    return FitStep::result(r.r);
}

void TGorSetN1F::showFitResult() { showResult(fitResult_); }

// --- store and buffer ---------------------------------------------------------------------------

layerstore::Inputs TGorSetN1F::inputs() const
{
    layerstore::Inputs in;
    in.rows = LayerGrid1->rows();
    in.construct = frmSech1->cmbSech->currentText();
    in.razmer = frmSech1->cmbDiam->currentText();
    in.listMode = frmSech1->GetListMode();
    in.L = EditA->text();
    in.T = EditB->text();
    in.extra = {{QStringLiteral("Da"), EditNg->text()}, {QStringLiteral("A"), EditNv->text()}, {QStringLiteral("B"), EditT->text()}};
    return in;
}

hist::Values TGorSetN1F::storeExtra() const
{
    return {{QStringLiteral("Grunt_nap"), QString()}, {QStringLiteral("Ro0_nap"), QVariant()}, {QStringLiteral("Kp_nap"), QVariant()}};
}

layerstore::LoadSetup TGorSetN1F::loadSetup() const
{
    layerstore::LoadSetup setup;
    setup.caption = texts_.loadCaption;
    setup.columns = {QStringLiteral("Name"), QStringLiteral("Construct"), QStringLiteral("Razmer"), QStringLiteral("L"),
                     QStringLiteral("T"),    QStringLiteral("Da"),        QStringLiteral("A"),      QStringLiteral("B"),
                     QStringLiteral("BtnNum"), QStringLiteral("R")};
    setup.titles = {{QStringLiteral("L"), QStringLiteral("А, м")},     {QStringLiteral("T"), QStringLiteral("В, м")},
                    {QStringLiteral("Da"), QStringLiteral("Nг, шт.")}, {QStringLiteral("A"), QStringLiteral("Nв, шт.")},
                    {QStringLiteral("B"), QStringLiteral("Т, м")}};
    setup.legend = {QStringLiteral(" Наименование - наименование заземляющего устройства."),
                    QStringLiteral(" Конструкция - конструкция проводника сетки."),
                    QStringLiteral(" Размер - размер проводника сетки."),
                    QStringLiteral(" А, м - длина ячейки сетки, м."),
                    QStringLiteral(" В, м - ширина ячейки сетки, м."),
                    QStringLiteral(" Nг, шт. - количество ячеек сетки по горизонтали, шт."),
                    QStringLiteral(" Nв, шт. - количество ячеек сетки по вертикали, шт."),
                    QStringLiteral(" Т, м - глубина заложения сетки, м."),
                    QStringLiteral(" N - состояние кнопок выбора конструкции проводника сетки."),
                    QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")};
    setup.extraFields = {QStringLiteral("Da"), QStringLiteral("A"), QStringLiteral("B")};
    setup.lengthLegend = gridLengthLegend();
    return setup;
}

QStringList TGorSetN1F::loadedValues(const layerstore::Inputs& in) const
{
    return {in.L, in.T, in.extra.value(QStringLiteral("Da")), in.extra.value(QStringLiteral("A")),
            in.extra.value(QStringLiteral("B"))};
}

void TGorSetN1F::restoreExtra(const layerstore::Inputs& in)
{
    frmSech1->SetListMode(in.listMode);
    if (TfrmSech::selectText(frmSech1->cmbSech, in.construct)) frmSech1->cmbSechChange();
    giveStoredSize(frmSech1, QStringLiteral("Razmer"), QStringLiteral("Размер заземлителя, м:"), in.razmer);
}

// --- registration -------------------------------------------------------------------------------

namespace grids {

void registerGorSetN1F()
{
    app::bindForm(QStringLiteral("TGorSetN1F"), [] { return new TGorSetN1F; });
    TLayerModelForm::bindMethodDrawers(QStringLiteral("TGorSetN1F"));
    grids::bindDrawers(QStringLiteral("TGorSetN1F"),
                       {{"DrawFormulaM", &TGorSetN1F::DrawFormulaM}, {"DrawFormulaR", &TGorSetN1F::DrawFormulaR}});
}

}  // namespace grids
