#include "GorSetNForm.h"

#include "CreateZUU.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "GorSetNRanges.h"
#include "GridParts.h"
#include "GridVertScheme.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "LayerGrid.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamFit.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>

QString TGorSetNForm::AName = QStringLiteral("Длина ячейки, м");
QString TGorSetNForm::BName = QStringLiteral("Ширина ячейки, м");
QString TGorSetNForm::NgName = QStringLiteral("Количество ячеек по горизонтали, шт.");
QString TGorSetNForm::NvName = QStringLiteral("Количество ячеек по вертикали, шт.");
QString TGorSetNForm::TName = QStringLiteral("Глубина заложения, м");

namespace gorsetform {

Geometry geometry(const Grid& g)
{
    Geometry geo;
    geo.s = num::round(g.a * g.b * g.ng * g.nv, 2);
    geo.l = num::round(g.a * g.ng * (g.nv + 1) + g.b * g.nv * (g.ng + 1), 2);
    // An area that comes out 0 at its 2 decimals gives no density (the checks refuse it).
    geo.lS = geo.s > 0 ? num::round(geo.l / std::sqrt(geo.s), 5) : 0;
    return geo;
}

void moveLinked(Grid& g, Input changed, double he1)
{
    const auto moveSide = [&](bool sideA, bool density) {
        double& x = sideA ? g.a : g.b;
        if (density)
            if (const auto r = gorsetn::SideDensity(sideA, g.a, g.b, int(g.ng), int(g.nv))) {
                if (x < r->lo) x = r->lo;
                if (x > r->hi) x = r->hi;
            }
        const gorsetn::Bounds d = gorsetn::SideDepth(he1 - g.t, (sideA ? g.b : g.a) * g.ng * g.nv);
        if (d.lo > x) x = d.lo;
        if (d.hi < x) x = d.hi;
    };
    const auto moveCount = [&](bool countG, bool density) {
        double& n = countG ? g.ng : g.nv;
        if (density)
            if (const auto r = gorsetn::CountDensity(countG, g.a, g.b, int(g.ng), int(g.nv))) {
                if (n < r->lo) n = r->lo;
                if (n > r->hi) n = r->hi;
            }
        const gorsetn::Bounds d = gorsetn::CountDepth(he1 - g.t, g.a * g.b * (countG ? g.nv : g.ng));
        if (d.lo > n) n = d.lo;
        if (d.hi < n) n = d.hi;
        if (n < 1) n = 1;
    };
    const auto moveT = [&] {
        const double root = std::sqrt(g.a * g.b * g.ng * g.nv);
        const double lo = num::round(he1 - 100 * root, 3), hi = num::round(he1 - 0.00625 * root, 3);
        if (lo > g.t) g.t = lo;
        if (g.t < 0.1) g.t = 0.1;
        if (hi < g.t) g.t = hi;
    };
    if (changed == Input::T) {
        moveSide(true, false);
        moveSide(false, false);
        moveCount(true, false);
        moveCount(false, false);
        return;
    }
    moveT();
    if (changed != Input::A) moveSide(true, true);
    if (changed != Input::B) moveSide(false, true);
    if (changed != Input::Ng) moveCount(true, true);
    if (changed != Input::Nv) moveCount(false, true);
}

bool gorsetPositive(const QLineEdit* e) { return CheckPositiveFloat(const_cast<QLineEdit*>(e), QString(), false); }
bool gorsetCount(const QLineEdit* e) { return CheckPositiveInteger(const_cast<QLineEdit*>(e), QString(), false); }

}  // namespace gorsetform

TGorSetNForm::TGorSetNForm(const Texts& texts, QWidget* parent)
    : TLayeredGridForm(texts.caption, texts.conditions, texts.notes, texts.coefTab, {164, 55, 34, 50, 41, 51, 29}, parent),
      texts_(texts)
{
    // The grid's inputs with their spin buttons and range labels.
    auto* inputsBox = new QWidget(this);
    inputs_ = new QGridLayout(inputsBox);
    inputs_->setContentsMargins(0, 0, 0, 0);
    const QString rangeHint = QStringLiteral("Ориентировочный диапазон допустимых значений ");
    const auto row = [&](const QString& name, const QString& label, const QString& text, QLabel** range, const QString& what,
                         bool real, bool cap30) {
        QLineEdit* e = MakeInputEdit(inputsBox, name, text);
        const int r = inputs_->rowCount();
        inputs_->addWidget(MakeLabel(inputsBox, QStringLiteral("lbl") + name.mid(4), label), r, 0);
        inputs_->addWidget(e, r, 1);
        *range = grids::makeRangeLabel(inputsBox, QStringLiteral("lblRange") + name.mid(4),
                                       rangeHint + what + QStringLiteral(" для текущих значений остальных параметров"));
        inputs_->addWidget(*range, r, 5);
        const QString base = QStringLiteral("btn") + name.mid(4);
        if (real) {
            int c = 2;
            for (auto [suffix, step] : {std::pair{"1", 1.0}, std::pair{"01", 0.1}, std::pair{"001", 0.01}}) {
                TSpinButton* s = cap30 ? MakeRangeSpin(inputsBox, base + QLatin1String(suffix), e, step, step, 30)
                                       : MakeSpin(inputsBox, base + QLatin1String(suffix), e, step);
                inputs_->addWidget(s, r, c++);
            }
            BindFloatExitCheck(e);
        } else {
            InstallIntegerKeyFilter(e);
            inputs_->addWidget(MakeSpin(inputsBox, base + QStringLiteral("1"), e, 1), r, 2);
        }
        return e;
    };
    EditA = row(QStringLiteral("EditA"), QStringLiteral("A - длина ячейки сетки, м:"), QStringLiteral("3"), &lblRangeA,
                QStringLiteral("длины ячейки сетки"), true, true);
    EditB = row(QStringLiteral("EditB"), QStringLiteral("В - ширина ячейки сетки, м:"), QStringLiteral("2"), &lblRangeB,
                QStringLiteral("ширины ячейки сетки"), true, true);
    EditNg = row(QStringLiteral("EditNg"), QStringLiteral("Nг - кол-во ячеек по горизонтали, шт.:"), QStringLiteral("5"),
                 &lblRangeNg, QStringLiteral("количества ячеек сетки по горизонтали"), false, false);
    EditNv = row(QStringLiteral("EditNv"), QStringLiteral("Nв - кол-во ячеек по вертикали, шт.:"), QStringLiteral("5"),
                 &lblRangeNv, QStringLiteral("количества ячеек сетки по вертикали"), false, false);
    EditT = row(QStringLiteral("EditT"), QStringLiteral("T - глубина заложения сетки, м:"), QStringLiteral("0,7"), &lblRangeT,
                QStringLiteral("глубины заложения сетки"), true, false);

    // Derived values and results.
    auto* resultsBox = new QWidget(this);
    results_ = new QGridLayout(resultsBox);
    results_->setContentsMargins(0, 0, 0, 0);
    const auto out = [&](const QString& name, const QString& label, const QString& hint, int r, int c) {
        return addResultCell(resultsBox, name, label, hint, r, c);
    };
    EditS = out(QStringLiteral("EditS"), QStringLiteral("S, м2:"), QStringLiteral("Площадь горизонтальной сетки, м2"), 0, 0);
    EditL = out(QStringLiteral("EditL"), QStringLiteral("L, м:"), QStringLiteral("Длина горизонтальных проводников сетки, м"), 0, 2);
    EditL_S = out(QStringLiteral("EditL_S"), QStringLiteral("L/Корень(S):"), QStringLiteral("Плотность горизонтальной сетки"), 1, 0);
    EditH_T_S = out(QStringLiteral("EditH_T_S"), QStringLiteral("(Н1э-Т)/Корень(S):"),
                    QStringLiteral("Относительная глубина заложения горизонтальной сетки"), 1, 2);
    EditPe_Pe2 = out(QStringLiteral("EditPe_Pe2"), QStringLiteral("pэ/р2э:"), QString(), 2, 0);
    EditPe = out(QStringLiteral("EditPe"), QStringLiteral("pэ, Ом м:"),
                 QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта"), 2, 2);
    lblSinhrPe = MakeLabel(resultsBox, QStringLiteral("lblSinhrPe"), QString());
    results_->addWidget(lblSinhrPe, 2, 4);

    const grids::ResultRow resultParts = grids::setUpResultRow(this);
    grids::setUpFormulaPanel(this, texts.formula, false);

    layOutGridForm(inputsBox, resultsBox, resultParts.row);

    // The skeleton's declarations.
    declareGridResult(texts.picture, texts.tip, texts.defaultName);
    for (QWidget* w : {static_cast<QWidget*>(EditA), static_cast<QWidget*>(EditB), static_cast<QWidget*>(EditNg),
                       static_cast<QWidget*>(EditNv)})
        addRequiredField(w);
    addRequiredCondition([this] { return LayerGrid1->hasLayers(); });

    // Fitting: the grid's sides and counts; T and the layer cells in sweeps only.
    const QString up = QStringLiteral("начальное значение меньше конечного");
    const auto param = [this](const FitOffer& o, bool sweepOnly = false) { addGridFitParam(o, sweepOnly); };
    param({AName, "1", "30", "1", "double", "0,1", "30", up, 2, "A, м", "A, м - длина ячейки, м"});
    param({BName, "1", "30", "1", "double", "0,1", "30", up, 2, "В, м", "В, м - ширина ячейки, м"});
    param({NgName, "1", "16", "1", "integer", "1", QString(), up, 3, "Nг, шт.", "Nг, шт. - количество ячеек по горизонтали, шт."});
    param({NvName, "1", "16", "1", "integer", "1", QString(), up, 3, "Nв, шт.", "Nв, шт. - количество ячеек по вертикали, шт."});
    param({TName, "0,5", "1", "0,1", "double", QString(), QString(), up, 2, "T, м", "T, м - глубина заложения, м"}, true);
    for (auto [field, kind, name] : {std::tuple{EditA, 2, AName}, std::tuple{EditB, 2, BName}, std::tuple{EditNg, 3, NgName},
                                     std::tuple{EditNv, 3, NvName}, std::tuple{EditT, 2, TName}})
        addFitRangeField(field, kind, name);
    attachSweepPopup({EditA, EditB, EditNg, EditNv, EditT});

    for (QLineEdit* e : {EditA, EditB, EditNg, EditNv, EditT})
        connect(e, &QLineEdit::textChanged, this, [this, e] { userChange(e); });
    connect(btnModel, &QPushButton::clicked, this, [this] { btnModelClick(); });
    LayerGrid1->afterAction = [this](LayerAction action) {
        if (action == LayerAction::IncH) {
            UpdateAreaAndLength();
            reduceIfValid(true);
            if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
            else ClearResult();
            UpdateButtons();
            LayerGrid1->UpdateButtons();
            return;
        }
        afterInputChange();
    };
    resize(1300, 680);
}

void TGorSetNForm::addGridSiblings(const QString& ownClass)
{
    const QString rd = QStringLiteral("Руководство по защите электрических сетей 6-1150 кВ от грозовых и внутренних "
                                      "перенапряжений РД 153-34.3-35.125-99. Разработан АО НИИПТ и АО ВНИИЭ. 1999.");
    const QString book = QStringLiteral("Электробезопасность при эксплуатации электроустановок напряжением до 1000 В. "
                                        "Справочник. М.: Военное издательство. 1988.");
    const struct {
        QString item, caption, cls, hint;
    } items[] = {
        {QStringLiteral("popGorSetNF"), QStringLiteral("Горизонтальная сетка в многослойной земле (2-слойная модель)..."),
         QStringLiteral("TGorSetNF"), rd},
        {QStringLiteral("popGorSetN1F"), QStringLiteral("Горизонтальная сетка в многослойной земле 1 (2-слойная модель)..."),
         QStringLiteral("TGorSetN1F"), rd},
        {QStringLiteral("popHorSet2F"), QStringLiteral("Горизонтальная сетка в двухслойной земле..."), QStringLiteral("THorSet2F"),
         QStringLiteral("Заземляющие устройства электроустановок. М.: Энергоатомиздат. 1987.")},
        {QStringLiteral("popSet1_Frm"), QStringLiteral("Сетка из горизонтальных электродов в земле..."), QStringLiteral("TSet1_Frm"),
         book},
        {QStringLiteral("popSet3_Frm"), QStringLiteral("Горизонтальная прямоугольная решетка, размещенная на глубине..."),
         QStringLiteral("TSet3_Frm"), book}};
    for (const auto& i : items)
        if (i.cls != ownClass) addSibling(i.item, i.caption, i.cls, i.hint);
}

gorsetform::Grid TGorSetNForm::grid() const
{
    return {FieldNumber(EditA), FieldNumber(EditB), FieldNumber(EditNg), FieldNumber(EditNv), FieldNumber(EditT)};
}

// --- geometry, model and ranges ----------------------------------------------------------------

void TGorSetNForm::UpdateAreaAndLength()
{
    using namespace gorsetform;
    programWrite([&] {
        const bool given = gorsetPositive(EditA) && gorsetPositive(EditB) && gorsetCount(EditNg) && gorsetCount(EditNv);
        const Geometry geo = given ? gorsetform::geometry(grid()) : Geometry{};
        // A size typed beyond any grid (1e308) gives no area to show.
        if (given && std::isfinite(geo.s) && std::isfinite(geo.l) && std::isfinite(geo.lS)) {
            EditS->setText(num::computed(geo.s));
            EditL->setText(num::computed(geo.l));
            EditL_S->setText(num::computed(geo.lS));
            geometryExtra(true);
        } else {
            for (QLineEdit* e : {EditS, EditL, EditL_S}) e->clear();
            geometryExtra(false);
        }
    });
}

void TGorSetNForm::UpdateRanges()
{
    using namespace gorsetform;
    const bool a = gorsetPositive(EditA), b = gorsetPositive(EditB), ng = gorsetCount(EditNg), nv = gorsetCount(EditNv);
    const bool t = gorsetPositive(EditT), he1 = gorsetPositive(EditHe1);
    const gorsetform::Grid g = grid();
    const double h = FieldNumber(EditHe1);
    const QString unknown = QStringLiteral("?");
    lblRangeA->setText(b && ng && nv ? gorsetn::RangeA(g.a, g.b, int(g.ng), int(g.nv), t && he1, g.t, h) : unknown);
    lblRangeB->setText(a && ng && nv ? gorsetn::RangeB(g.a, g.b, int(g.ng), int(g.nv), t && he1, g.t, h) : unknown);
    lblRangeNg->setText(a && b && nv ? gorsetn::RangeNg(g.a, g.b, int(g.ng), int(g.nv), t && he1, g.t, h) : unknown);
    lblRangeNv->setText(a && b && ng ? gorsetn::RangeNv(g.a, g.b, int(g.ng), int(g.nv), t && he1, g.t, h) : unknown);
    double cap = 0;
    num::tryParse(kitdata::paramText(QStringLiteral("HrasMaxGorSet")), cap);
    // Without a model for want of layers the depth's range is the cap's; inputs that are no
    // numbers leave no model and the range unknown.
    if (!he1 && reductionInputsValid()) lblRangeT->setText(gorsetn::RangeTWithoutModel(cap));
    else lblRangeT->setText(a && b && ng && nv && he1 ? gorsetn::RangeT(g.a, g.b, int(g.ng), int(g.nv), h, cap) : unknown);
}

bool TGorSetNForm::reductionInputsValid() const
{
    double t = 0;
    return gorsetform::gorsetPositive(EditS) && gorsetform::gorsetPositive(EditL) && num::tryParse(EditT->text(), t);
}

void TGorSetNForm::ReduceToTwoLayerModel(bool adjustLastLayer)
{
    layers::ModelInput in;
    in.electrode = layers::Electrode::Horizontal;
    in.rows = LayerGrid1->rows();
    in.L = FieldNumber(EditL);
    in.To = FieldNumber(EditT);
    in.gridArea = FieldNumber(EditS);
    in.settings = layers::gorSettings(QStringLiteral("HrasMaxGorSet"));
    in.adjustLastLayer = adjustLastLayer;
    model_ = layers::reduce(in);
    applyModel();
}

void TGorSetNForm::applyModel()
{
    showModelFields(EditH_T_S);
    LayerGrid1->showModel(model_);
    if (model_.status == layers::Status::Empty) ClearResult();
    UpdateRanges();
    SyncInstallationRo();
}

void TGorSetNForm::addGridChecks()
{
    addCheck(EditA, Check::PositiveFloat, QStringLiteral("длины ячейки"));
    addCheck(EditB, Check::PositiveFloat, QStringLiteral("ширины ячейки"));
    addCheck(EditNg, Check::PositiveInteger, QStringLiteral("количества ячеек по горизонтали (длине) сетки"));
    addCheck(EditNv, Check::PositiveInteger, QStringLiteral("количества ячеек по вертикали (ширине) сетки"));
    addCheck(EditT, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addCondition([this](const FormValues& v) {
        // S to 0,01 м2, which the density and R divide by by its root: a grid too small for it has none.
        const gorsetform::Geometry geo = gorsetform::geometry({v(EditA), v(EditB), v(EditNg), v(EditNv), v(EditT)});
        return refuseUnless(geo.s > 0, ZeroRefusal(QStringLiteral("значение площади сетки S")));
    });
    addCondition([this](const FormValues& v) {
        // The settings' table read once a run, not at every step.
        const double cap = v.fixed("gorSetHrasMax", [] {
            double c = 0;
            num::tryParse(kitdata::paramText(QStringLiteral("HrasMaxGorSet")), c);
            return c;
        });
        if (!(v(EditT) > cap)) return FormRefusal();
        return refuseUnless(false, [&] {
            return QStringLiteral(
                       "Глубина заложения горизонтальной сетки превышает максимально допустимую расчетную глубину "
                       "двухслойной модели земли (Нрасч.макс. = ")
                   + kitdata::paramText(QStringLiteral("HrasMaxGorSet"))
                   + QStringLiteral(
                       " м, см. диалог \"Параметры программы\", вкладка \"Двухслойные модели\", панель "
                       "\"Двухслойная модель земли для заземляющих устройств, содержащих только "
                       "горизонтальные проводники\").");
        });
    });
    addCustomCheck([this](bool show) { return LayerGrid1->checkFilled(show); }, LayerGrid1);
    addDerivedCheck([this](bool show) {
        // The geometry and the model of the inputs as they stand, also after the program wrote them.
        UpdateAreaAndLength();
        reduceIfValid(true);
        return grids::checkModel(model_, EditPe1->text(), EditPe2->text(), show);
    });
}

// --- changes ---------------------------------------------------------------------------------

void TGorSetNForm::userChange(QLineEdit* field)
{
    if (programWrite_ > 0 || !HasInputFocus(field)) return;
    linkedChange(field);
    UpdateAreaAndLength();
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    AutoStep();
    UpdateRanges();
    UpdateButtons();
}

// With the link on, the other inputs move into the bounds the changed one leaves them, in turn;
// a change of T moves the others by the depth bound only.
void TGorSetNForm::linkedChange(QLineEdit* changed)
{
    using namespace gorsetform;
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    if (!(gorsetPositive(EditHe1) && gorsetPositive(EditT) && gorsetPositive(EditA) && gorsetPositive(EditB)
          && gorsetCount(EditNg) && gorsetCount(EditNv)))
        return;
    gorsetform::Grid g = grid();
    const Input which = changed == EditA ? Input::A : changed == EditB ? Input::B : changed == EditNg ? Input::Ng
                        : changed == EditNv                            ? Input::Nv
                                                                       : Input::T;
    moveLinked(g, which, FieldNumber(EditHe1));
    programWrite([&] {
        if (changed != EditA) EditA->setText(num::general(g.a));
        if (changed != EditB) EditB->setText(num::general(g.b));
        if (changed != EditNg) EditNg->setText(num::general(std::round(g.ng)));
        if (changed != EditNv) EditNv->setText(num::general(std::round(g.nv)));
        if (changed != EditT) EditT->setText(num::general(g.t));
    });
    UpdateAreaAndLength();
    UpdateRanges();
}

void TGorSetNForm::afterInputChange()
{
    UpdateAreaAndLength();
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    AutoStep();
    ShowSyncMarks();
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    UpdateButtons();
    LayerGrid1->UpdateButtons();
}

void TGorSetNForm::ButtonFrame1btnAutoScoreClick()
{
    UpdateAreaAndLength();
    TLayeredGridForm::ButtonFrame1btnAutoScoreClick();
}

// The constructor's equivalent grid: square cells of side b, m of them each way.
void TGorSetNForm::btnModelClick()
{
    const std::optional<zu::ModelTexts> m = zu::ShowCreateZU(zu::kModeGrid);
    if (!m) return;
    programWrite([&] {
        EditA->setText(m->B);
        EditB->setText(m->B);
        EditNg->setText(m->M);
        EditNv->setText(m->M);
    });
    // S and L follow from the copied cells, as the calculation takes them.
    recalculate();
}

// --- the store and the buffer -------------------------------------------------------------------

layerstore::Inputs TGorSetNForm::inputs() const
{
    layerstore::Inputs in;
    in.rows = LayerGrid1->rows();
    in.L = EditNg->text();
    in.T = EditNv->text();
    return in;
}

QStringList TGorSetNForm::values() const { return {EditA->text(), EditB->text(), EditNg->text(), EditNv->text(), EditT->text()}; }

// Load and paste: the layers and the inputs, then the geometry, the model with the last layer
// thickened and one calculation, automatic mode released meanwhile.
void TGorSetNForm::restoreInputs(const layerstore::Inputs& in, const QStringList& v)
{
    restoreGrid([&] {
        programWrite([&] {
            LayerGrid1->setRows(in.rows);
            EditA->setText(v.value(0));
            EditB->setText(v.value(1));
            giveCount(EditNg, QStringLiteral("L"), QStringLiteral("Nг - кол-во ячеек по горизонтали, шт.:"), v.value(2));
            giveCount(EditNv, QStringLiteral("T"), QStringLiteral("Nв - кол-во ячеек по вертикали, шт.:"), v.value(3));
            EditT->setText(v.value(4));
        });
        restoreExtra(in);
    });
}

hist::Values TGorSetNForm::storeExtra() const
{
    return {{QStringLiteral("Grunt_nap"), QString()}, {QStringLiteral("Ro0_nap"), EditA->text()},
            {QStringLiteral("Kp_nap"), EditB->text()}, {QStringLiteral("Da"), EditT->text()}, {QStringLiteral("BtnNum"), QVariant()}};
}

void TGorSetNForm::ButtonFrame1btnSaveClick()
{
    if (!ResultOnCurrentData()) return;
    if (!CheckInputs(true)) return;
    layerstore::saveAsked(texts_.tip, texts_.defaultName, inputs(), EditVS1->text(), storeExtra());
}

layerstore::LoadSetup TGorSetNForm::loadSetup() const
{
    layerstore::LoadSetup setup;
    setup.caption = texts_.loadCaption;
    setup.columns = {QStringLiteral("Name"), QStringLiteral("Ro0_nap"), QStringLiteral("Kp_nap"), QStringLiteral("L"),
                     QStringLiteral("T"),    QStringLiteral("Da"),      QStringLiteral("R")};
    setup.titles = {{QStringLiteral("Ro0_nap"), QStringLiteral("А, м")}, {QStringLiteral("Kp_nap"), QStringLiteral("В, м")},
                    {QStringLiteral("L"), QStringLiteral("Nг, шт.")},    {QStringLiteral("T"), QStringLiteral("Nв, шт.")},
                    {QStringLiteral("Da"), QStringLiteral("Т, м")}};
    setup.legend = {QStringLiteral(" Наименование - наименование заземляющего устройства."),
                    QStringLiteral(" А, м - длина ячейки сетки, м."), QStringLiteral(" В, м - ширина ячейки сетки, м."),
                    QStringLiteral(" Nг, шт. - количество ячеек сетки по горизонтали, шт."),
                    QStringLiteral(" Nв, шт. - количество ячеек сетки по вертикали, шт."),
                    QStringLiteral(" Т, м - глубина заложения сетки, м."),
                    QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")};
    setup.extraFields = {QStringLiteral("Ro0_nap"), QStringLiteral("Kp_nap"), QStringLiteral("Da")};
    setup.lengthLegend = gridLengthLegend();
    return setup;
}

QString TGorSetNForm::gridLengthLegend() { return QStringLiteral("Li, м - длина проводников сетки в слое, м."); }

QStringList TGorSetNForm::loadedValues(const layerstore::Inputs& in) const
{
    return {in.extra.value(QStringLiteral("Ro0_nap")), in.extra.value(QStringLiteral("Kp_nap")), in.L, in.T,
            in.extra.value(QStringLiteral("Da"))};
}

void TGorSetNForm::ButtonFrame1btnLoadClick()
{
    const std::optional<layerstore::Inputs> in = layerstore::load(texts_.tip, loadSetup());
    if (!in) return;
    restoreInputs(*in, loadedValues(*in));
}

void TGorSetNForm::ButtonFrame1btnCopyClick()
{
    if (!CheckInputs(true)) return;
    buffer_.copy(inputs());
    bufferValues_ = values();
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TGorSetNForm::ButtonFrame1btnPasteClick()
{
    if (!buffer_.filled()) return;
    restoreInputs(buffer_.paste(), bufferValues_);
}

// --- fitting ------------------------------------------------------------------------------------

QString TGorSetNForm::fitNameOf(const QLineEdit* field) const
{
    const std::pair<const QLineEdit*, const QString*> names[] = {
        {EditA, &AName}, {EditB, &BName}, {EditNg, &NgName}, {EditNv, &NvName}, {EditT, &TName}};
    for (const auto& [edit, name] : names)
        if (edit == field) return *name;
    return QString();
}

void TGorSetNForm::ButtonFrame1btnPodborClick()
{
    FitHost host = fitHost();
    std::erase_if(host.offers, [](const FitOffer& o) { return o.name == TName || o.name.isEmpty(); });
    RunParameterFitting(host, frmEU1->EditRtreb->text());
}

void TGorSetNForm::FitStart()
{
    fit_ = grid();
    fitRows_ = LayerGrid1->rows();
    fitRow_ = LayerGrid1->currentRow() - 1;
    fitSettings_ = layers::gorSettings(QStringLiteral("HrasMaxGorSet"));
    fitHe1_ = FieldNumber(EditHe1);
}

void TGorSetNForm::FitSet(const QString& name, double value)
{
    using gorsetform::Input;
    fitHe1Now_ = false;
    std::optional<Input> grid;
    if (name == AName) fit_.a = value, grid = Input::A;
    else if (name == BName) fit_.b = value, grid = Input::B;
    else if (name == NgName) fit_.ng = std::round(value), grid = Input::Ng;
    else if (name == NvName) fit_.nv = std::round(value), grid = Input::Nv;
    else if (name == TName) fit_.t = value, grid = Input::T;
    else layerfit::setCell(fitRows_, fitRow_, name, value);
    // A sweep of a grid value in linked mode moves the others as a typed change does, by the
    // H1э last computed.
    if (grid && sweeping_ && ButtonFrame1->btnLinkParam->isChecked() && fit_.a > 0 && fit_.b > 0 && fit_.ng >= 1
        && fit_.nv >= 1 && fit_.t > 0 && fitHe1_ > 0)
        gorsetform::moveLinked(fit_, *grid, fitHe1_);
}

// A step breaks the conditions before the model when a side exceeds 30 m, the density lies
// outside 4..34 or (in a sweep) T reaches HrasMaxGorSet; the form judges the rest.
FitStep TGorSetNForm::FitCompute()
{
    if (!(fit_.a > 0 && fit_.b > 0 && fit_.ng > 0 && fit_.nv > 0 && fit_.t > 0)) return FitStep::violated();
    const gorsetform::Geometry geo = gorsetform::geometry(fit_);
    if (!(geo.s > 0)) return FitStep::violated(ZeroRefusal(QStringLiteral("значение площади сетки S")));
    if (num::round(fit_.a, 4) > 30 || num::round(fit_.b, 4) > 30 || !fitGeometryHolds(fit_, geo)) return FitStep::violated();
    if (sweeping_ && !(num::round(fit_.t, 3) < fitSettings_.hMax)) return FitStep::violated();
    layers::ModelInput in;
    in.electrode = layers::Electrode::Horizontal;
    in.rows = fitRows_;
    in.L = geo.l;
    in.To = fit_.t;
    in.gridArea = geo.s;
    in.settings = fitSettings_;
    in.adjustLastLayer = true;
    in.numbersOnly = true;
    const layers::Model m = layers::reduce(in);
    // The thickened last layer stays, as the form's reduction leaves it in the grid.
    if (m.thickenedTo) fitRows_ = m.rows;
    if (!m.sufficient()) return FitStep::violated();
    fitHe1_ = m.he1Value;
    fitHe1Now_ = true;
    return fitStep(fit_, geo, m);
}

bool TGorSetNForm::fitGeometryHolds(const gorsetform::Grid&, const gorsetform::Geometry& geo) const
{
    return geo.lS >= 4 && geo.lS <= 34;
}

std::vector<FitHost::SweepColumn> TGorSetNForm::SweepColumns(const QString& name)
{
    if (name != AName && name != BName && name != NgName && name != NvName && name != TName) return {};
    const std::vector<FitHost::SweepColumn> all{
        {QStringLiteral("A, м"), QStringLiteral("A, м - длина ячейки, м"), [this] { return num::general(fit_.a); }, EditA,
         [this] { return fit_.a; }},
        {QStringLiteral("B, м"), QStringLiteral("B, м - ширина ячейки, м"), [this] { return num::general(fit_.b); }, EditB,
         [this] { return fit_.b; }},
        {QStringLiteral("Nг, шт."), QStringLiteral("Nг, шт. - количество ячеек по горизонтали, шт."),
         [this] { return num::general(std::round(fit_.ng)); }, EditNg, [this] { return std::round(fit_.ng); }},
        {QStringLiteral("Nв, шт."), QStringLiteral("Nв, шт. - количество ячеек по вертикали, шт."),
         [this] { return num::general(std::round(fit_.nv)); }, EditNv, [this] { return std::round(fit_.nv); }},
        {QStringLiteral("T, м"), QStringLiteral("T, м - глубина заложения, м"), [this] { return num::general(fit_.t); }, EditT,
         [this] { return fit_.t; }}};
    const QString names[] = {AName, BName, NgName, NvName, TName};
    std::vector<FitHost::SweepColumn> columns;
    for (int i = 0; i < 5; ++i)
        if (names[i] != name) columns.push_back(all[size_t(i)]);
    columns.push_back({QStringLiteral("H1э, м"), QStringLiteral("Н1э, м - толщина верхнего слоя двухслойной модели, м"),
                       [this] { return fitHe1Now_ ? num::general(fitHe1_) : QString(); }});
    return columns;
}

void TGorSetNForm::FitWriteBack(const FitOutcome& outcome)
{
    programWrite([this] {
        EditA->setText(num::general(fit_.a));
        EditB->setText(num::general(fit_.b));
        EditNg->setText(num::general(std::round(fit_.ng)));
        EditNv->setText(num::general(std::round(fit_.nv)));
        EditT->setText(num::general(fit_.t));
        LayerGrid1->setRows(fitRows_);
    });
    UpdateAreaAndLength();
    showFitOutcome(outcome);
    UpdateRanges();
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
}

// --- scheme -------------------------------------------------------------------------------------

std::vector<draw::Bitmap> TGorSetNForm::DrawSchemeViews(int scale)
{
    gridscheme::Device d;
    d.to = FieldNumber(EditT);
    d.a = FieldNumber(EditA);
    d.b = FieldNumber(EditB);
    d.nx = std::max(int(FieldNumber(EditNg)), 1);
    d.ny = std::max(int(FieldNumber(EditNv)), 1);
    d.automatic = false;  // no rods
    d.conductor = schemeConductor();
    const layers::LayerRows rows = LayerGrid1->rows();
    // The plan takes the colour of the layer that holds the grid.
    d.soil = rows.isEmpty() ? QString() : rows.front().soil;
    for (const layers::LayerRow& r : rows)
        if (!r.li.isEmpty() && r.li != QLatin1String("0")) {
            d.soil = r.soil;
            break;
        }
    const draw::LayerGrid layersGrid = schemeLayerGrid(rows);
    const double total = std::max({num::parseOr(LayerGrid1->EditSH->text(), 0), draw::LayersDepth(layersGrid), d.to});
    // The two-layer model beside each section.
    const auto strip = [&](draw::Bitmap& bm) {
        if (!EditPe1->text().isEmpty())
            draw::DrawTwoLayerModelStrip(bm, EditPe1->text(), EditPe2->text(), num::parseOr(EditHe1->text(), 0),
                                         num::parseOr(EditHe2->text(), 0), 30, scale);
    };
    return gridscheme::drawViews(
        d, scale,
        [&](draw::Bitmap& bm, int, double spacing, double length, int& margin, int& px, bool& broken) {
            draw::DrawRowSectionLayered(bm, layersGrid, 0, d.to, length, d.conductor, 0, 0, spacing, total, scale, margin, px,
                                        false, broken);
        },
        {}, strip);
}

// --- report -------------------------------------------------------------------------------------

int TGorSetNForm::ReportSteps() const { return LayerGrid1->layerCount() + 7; }

void TGorSetNForm::writeAfterDepth(ReportWriter& word) { WordTypeText(QStringLiteral("\r"), word); }

void TGorSetNForm::writeRelativeDepth(ReportWriter& word, bool numbers)
{
    const QString sqrtS = QStringLiteral("1/2");
    WordTypeText(QStringLiteral("L/(S)"), word);
    WordTypeSuperscript(sqrtS, word);
    if (numbers) {
        WordTypeText(QStringLiteral(" = ") + EditL->text() + QStringLiteral(" / (") + EditS->text() + u')', word);
        WordTypeSuperscript(sqrtS, word);
        WordTypeText(QStringLiteral(" = ") + EditL_S->text()
                         + QStringLiteral(".\rОтносительная глубина заложения горизонтальной сетки:\r(H"),
                     word);
    } else {
        WordTypeText(QStringLiteral("=") + EditL_S->text() + QStringLiteral("; (H"), word);
    }
    WordTypeSubscript(QStringLiteral("1Э"), word);
    WordTypeText(QStringLiteral("-T)/(S)"), word);
    WordTypeSuperscript(sqrtS, word);
    if (numbers) {
        WordTypeText(QStringLiteral(" = (") + EditHe1->text() + u'-' + EditT->text() + QStringLiteral(") / (") + EditS->text() + u')',
                     word);
        WordTypeSuperscript(sqrtS, word);
        WordTypeText(QStringLiteral(" = ") + EditH_T_S->text() + QStringLiteral(".\r"), word);
    } else {
        WordTypeText(QStringLiteral("=") + EditH_T_S->text(), word);
    }
}

void TGorSetNForm::writeGridAndModel(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance)
{
    const QString a = EditA->text(), b = EditB->text(), ng = EditNg->text(), nv = EditNv->text();
    const auto centred = [&](const std::function<void()>& lines) {
        word.alignCenter();
        lines();
        word.alignLeft();
    };
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой горизонтальную сетку, состоящую из ячеек длиной А = ")
                     + a + QStringLiteral(" м и шириной В = ") + b
                     + QStringLiteral(" м. Количество ячеек по горизонтали (длине сетки) Nг = ") + ng
                     + QStringLiteral(" шт.; количество ячеек по вертикали (ширине сетки) Nв = ") + nv + QStringLiteral(" шт.\r"),
                 word);
    advance();
    writeAfterDescription(word, advance);
    WordTypeText(QStringLiteral("Площадь сетки:\r"), word);
    centred([&] {
        WordTypeText(QStringLiteral("S = A*B*Nг*Nв, м"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(";\rS = ") + a + u'*' + b + u'*' + ng + u'*' + nv + QStringLiteral(" = ") + EditS->text()
                         + QStringLiteral(" м"),
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(".\r"), word);
    });
    advance();
    WordTypeText(QStringLiteral("Длина горизонтальных проводников сетки:\r"), word);
    centred([&] {
        WordTypeText(QStringLiteral("L = A*Nг*(Nв+1) + В*Nв*(Nг+1), м;\rL = ") + a + u'*' + ng + u'*' + u'(' + nv
                         + QStringLiteral("+1) + ") + b + u'*' + nv + u'*' + u'(' + ng + QStringLiteral("+1) = ") + EditL->text()
                         + QStringLiteral(" м.\r"),
                     word);
    });
    advance();
    writeAfterLength(word, pictures, counter);
    WordTypeText(QStringLiteral("Глубина заложения горизонтальной сетки: Т = ") + EditT->text() + QStringLiteral(" м.\r"), word);
    writeAfterDepth(word);
    const layers::LayerRows rows = LayerGrid1->rows();
    writeLayerList(word, rows, QStringLiteral(" м; \r"), advance, false);
    WordTypeText(QStringLiteral("\r"), word);

    layerreport::ConductorModel c{model_,
                                  rows,
                                  layerreport::modelValues(model_, EditPe1_Pe2->text(), EditPe_Pe2->text(), EditPe->text()),
                                  EditHe1->text(),
                                  EditHe2->text(),
                                  ratioDepthHeading(),
                                  [&] {
                                      layerreport::writeCappedDepth(word, model_, kitdata::paramText(QStringLiteral("HrasMaxGorSet")),
                                                                    EditL->text(), EditT->text());
                                  },
                                  [&] { writeRelativeDepth(word, true); },
                                  [&] { writeRelativeDepth(word, false); }};
    c.leadingBreak = false;  // the blank line after the layers is there
    layerreport::writeConductorModel(word, pictures, counter, advance, c);
}
