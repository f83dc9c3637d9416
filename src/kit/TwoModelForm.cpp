/*
 * Builds the shared part of a form that calculates elements joined by a conductor, and keeps its
 * fields in step with each other. An edit passes through a handler to afterChange, which reduces
 * the affected models, lets the automatic calculation run and refreshes ranges, marks and buttons.
 * A full calculation goes through computeShown, and a fitted one returns through finishWriteBack.
 * The fields are themselves shared state: Lг and H1 are read back from their texts, so the order
 * of the steps matters. The elements come before the conductor throughout, because thickening
 * their last layer changes the conductor's layers as well.
 */
#include "TwoModelForm.h"

#include "CountEdit.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "KitData.h"
#include "LayerModelFields.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "ShorterColumn.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <QToolButton>
#include <cmath>

namespace {

QLabel* twoModelLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

// A result can be clicked and copied but not edited, and click-only focus keeps it out of the Tab
// order.
QLineEdit* twoModelField(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(80);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

// Limits that contradict each other, such as 5 and 3, give "?", while 2 and 10 give "(2 .. 10)".
QString twoModelRange(double lo, double hi)
{
    return lo > hi ? QStringLiteral("?") : u'(' + num::general(lo) + QStringLiteral(" .. ") + num::general(hi) + u')';
}

}  // namespace

TTwoModelForm::TTwoModelForm(QWidget* parent) : TCalcForm(parent) {}

// Creates both layer grids and the model fields under them. It must run before any reduction,
// since the reductions write to these fields without testing that they exist.
void TTwoModelForm::buildLayers(const Texts& texts)
{
    texts_ = texts;
    Layers = new TLayerGridPair(this, texts.pair);
    // The model's values in the rows of the grid's sums under its table (TModelFields).
    const auto fields = [](TLayerGrid* page, const QString& s, QLabel** labels, QLineEdit** edits, QLabel*& mark1,
                           QLabel*& mark) {
        const TModelFields f = TModelFields::build(page, s);
        // The table takes the height its page has and asks none of its own: a height it would
        // prefer made the page taller than what stands beside it, and a body scroll with it.
        QSizePolicy grows = page->StringGrid1->sizePolicy();
        grows.setVerticalPolicy(QSizePolicy::Ignored);
        page->StringGrid1->setSizePolicy(grows);
        page->StringGrid1->setMinimumHeight(std::max(page->StringGrid1->minimumHeight(), 96));
        // The order of these two arrays is the contract with the assignments below, which pick the
        // members by index: 0 is H1, 1 is ρ1, 4 is ρ1/ρ2 and 7 is ρэ. A field moved here must move
        // there and in the conductor's captions too.
        QLabel* const l[8] = {f.lblHe1, f.lblPe1, f.lblHe2, f.lblPe2, f.lblPe1_Pe2, f.lblH_T_L, f.lblPe_Pe2, f.lblPe};
        QLineEdit* const e[8] = {f.EditHe1,     f.EditPe1,   f.EditHe2,    f.EditPe2,
                                 f.EditPe1_Pe2, f.EditH_T_L, f.EditPe_Pe2, f.EditPe};
        std::copy(std::begin(l), std::end(l), labels);
        std::copy(std::begin(e), std::end(e), edits);
        mark1 = f.lblSinhrPe1;
        mark = f.lblSinhrPe;
        return f;
    };
    QLabel* lv[8];
    QLineEdit* ev[8];
    const TModelFields v = fields(Layers->LayerGrid_v, QStringLiteral("_v"), lv, ev, lblSinhrPe1_v, lblSinhrPe_v);
    lblHe1_v = lv[0], lblPe1_v = lv[1], lblHe2_v = lv[2], lblPe2_v = lv[3], lblPe1_Pe2_v = lv[4], lblH_T_L_v = lv[5],
    lblPe_Pe2_v = lv[6], lblPe_v = lv[7];
    EditHe1_v = ev[0], EditPe1_v = ev[1], EditHe2_v = ev[2], EditPe2_v = ev[3], EditPe1_Pe2_v = ev[4],
    EditH_T_L_v = ev[5], EditPe_Pe2_v = ev[6], EditPe_v = ev[7];
    // The conductor's labels stay local: their captions are set once below, whereas the elements'
    // captions change with the model and need members.
    QLabel* lg[8];
    QLineEdit* eg[8];
    const TModelFields g = fields(Layers->LayerGrid_g, QStringLiteral("_g"), lg, eg, lblSinhrPe1_g, lblSinhrPe_g);
    for (auto& step : ModelFieldsShorter({v, g})) addShorterStep(step);
    EditHe1_g = eg[0], EditPe1_g = eg[1], EditHe2_g = eg[2], EditPe2_g = eg[3], EditPe1_Pe2_g = eg[4],
    EditH_T_L_g = eg[5], EditPe_Pe2_g = eg[6], EditPe_g = eg[7];
    const QString gCaptions[8] = {QStringLiteral("Н1э_г, м:"),      QStringLiteral("p1э_г, Ом м:"),
                                  QStringLiteral("Н2э_г, м:"),      QStringLiteral("р2э_г, Ом м:"),
                                  QStringLiteral("p1э_г/р2э_г:"),   QStringLiteral("(Н1э_г-Т)/Lг:"),
                                  QStringLiteral("pэ_г/р2э_г:"),    QStringLiteral("pэ_г, Ом м:")};
    for (int i = 0; i < 8; ++i) lg[i]->setText(gCaptions[i]);
    Layers->afterAction = [this](LayerAction a) { layerAction(a); };
    connect(Layers, &TLayerGridPair::currentLayerChanged, this, [this] { UpdateButtons(); });
    // The elements' labels have to be assigned by now, as this writes to each of them.
    showModelCaptions();
}

// Drops the "э" from the captions when the model is the soil's own two layers: "Н1э_в, м:" becomes
// "Н1_в, м:". It depends on modelV_ alone and is repeated after each reduction of the elements.
void TTwoModelForm::showModelCaptions()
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
    const QString& whom = texts_.pair.forV;
    EditHe1_v->setToolTip(QStringLiteral("Толщина верхнего слоя %1 %2, м").arg(model, whom));
    EditHe2_v->setToolTip(QStringLiteral("Толщина нижнего слоя %1 %2, м").arg(model, whom));
    const QString resistivity = real ? QStringLiteral("Удельное сопротивление") : QStringLiteral("Эквивалентное удельное сопротивление");
    EditPe1_v->setToolTip(QStringLiteral("%1 верхнего слоя %2 %3, Ом м").arg(resistivity, model, whom));
    EditPe2_v->setToolTip(QStringLiteral("%1 нижнего слоя %2 %3, Ом м").arg(resistivity, model, whom));
}

void TTwoModelForm::addRatioTables(QTabWidget* pages, DbGrid* grid, DbNavigator* navigator, const QString& htl,
                                   const QStringList& notes)
{
    // Without the data module both pages are still built, with no table behind them and no columns
    // set.
    DbTable* vTable = DataModule1 ? DataModule1->tblVertLand2_1 : nullptr;
    grid->setTable(vTable);
    navigator->setTable(vTable);
    // The titles come from the same functions Compute hands to the lookups, so a message about a
    // missing cell names the columns seen here.
    const QStringList v = twomodel::RodRatioTitles(), g = twomodel::ConductorRatioTitles(htl);
    if (vTable)
        dlg::setColumns(grid, {dlg::col(QStringLiteral("P1_P2"), v[0]), dlg::col(QStringLiteral("H_T_Lv"), v[1]),
                               dlg::col(QStringLiteral("Pe_P2"), v[2])});
    addGridPage(pages, QStringLiteral("3"), g[2], DataModule1 ? DataModule1->tblGorLand2_1 : nullptr,
                {dlg::col(QStringLiteral("P1_P2"), g[0]), dlg::col(QStringLiteral("H_T_Lv"), g[1]), dlg::col(QStringLiteral("Pe_P2"), g[2])},
                notes);
}

TTwoModelForm::GridPage TTwoModelForm::addGridPage(QTabWidget* pages, const QString& number, const QString& tab,
                                                   DbTable* table, const QVector<dlg::Column>& columns,
                                                   const QStringList& notes)
{
    // Created without a parent; addTab hands the page to the tab widget, which then owns it along
    // with the grid and navigator returned to the caller.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet") + number);
    GridPage p{nullptr, dlg::navigator(page, QStringLiteral("DBNavigator") + number, table)};
    p.grid = dlg::grid(page, QStringLiteral("DBGrid") + number, table);
    p.grid->verticalHeader()->hide();
    if (table) dlg::setColumns(p.grid, columns);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(p.navigator);
    layout->addWidget(p.grid, 1);
    if (!notes.isEmpty()) layout->addWidget(dlg::noteLabel(page, notes));
    pages->addTab(page, tab);
    return p;
}

QLayout* TTwoModelForm::inputsColumn(QWidget* inputs)
{
    auto* column = new QVBoxLayout;
    column->addWidget(inputs);
    column->addWidget(frmSechG);
    // The stretch takes the spare height, so the inputs and the conductor's section stay together
    // at the top.
    column->addStretch(1);
    return column;
}

// Assembles the window from parts made earlier. Memo1 comes from buildResults, so that call has to
// precede this one even when the form places the results itself and passes null here.
void TTwoModelForm::layOutForm(QLayout* top, QWidget* layers, QWidget* results)
{
    auto* order = new QVBoxLayout;
    if (results) order->addWidget(results);  // none: the form placed them
    order->addWidget(MakeLabel(this, QStringLiteral("lblMemo"), QStringLiteral("Порядок расчета:")));
    order->addWidget(Memo1, 1);
    LetOrderTakeRoom(Memo1);
    auto* left = new QVBoxLayout;
    left->addWidget(layers, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(left, 5);
    bottom->addLayout(order, 3);
    addShorterStep([this, left] {
        // The step reports false once the section frame already stands under the layers, which
        // tells the caller that there is nothing more to gain from it.
        if (left->indexOf(frmSechG) >= 0) return false;
        // Taken out of its present layout first, so that two layouts never place the same frame.
        if (QLayout* from = layoutHolding(this, frmSechG)) from->removeWidget(frmSechG);
        left->addWidget(frmSechG);
        return true;
    });
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(2);
    main->addWidget(ButtonFrame1);
    for (QLayout* part : {top, static_cast<QLayout*>(bottom)}) main->addLayout(part, 1);
    main->addWidget(frmEU1);
}

QWidget* TTwoModelForm::buildResults(const ResultWords& w)
{
    auto* results = new QWidget(this);
    auto* r = new QGridLayout(results);
    r->setContentsMargins(0, 0, 0, 0);
    r->setVerticalSpacing(2);
    // The electrodes' results beside the conductor's: in one column they would push R below the fold.
    int rr = 0, rc = 0;
    // Each call fills the next row of the current column: `rr` advances inside, and the caller
    // changes `rc` to start another column.
    const auto result = [&](const QString& name, const QString& caption, const QString& hint) {
        QLineEdit* e = twoModelField(results, name);
        e->setMinimumWidth(70);  // numbers stay readable however narrow the window opens
        e->setToolTip(hint);
        // The label's name is the field's without "Edit": "EditRV1" gives "lblRV1".
        QLabel* l = twoModelLabel(results, QStringLiteral("lbl") + name.mid(4));
        l->setText(caption);
        l->setToolTip(hint);
        r->addWidget(l, rr, rc);
        r->addWidget(e, rr++, rc + 1);
        return e;
    };
    EditRV1 = result(QStringLiteral("EditRV1"), QStringLiteral("rв, Ом:"), QStringLiteral("Сопротивление %1, Ом").arg(w.one));
    EditKIV = result(QStringLiteral("EditKIV"), w.k + QStringLiteral("ив:"), QStringLiteral("Коэффициент использования ") + w.all);
    EditRV = result(QStringLiteral("EditRV"), QStringLiteral("Rв, Ом:"), QStringLiteral("Общее сопротивление %1, Ом").arg(w.all));
    // Back to the top row for the second pair of columns. The first column took rows 0 to 2, this
    // one takes 0 to 3, so `rr` ends at 4: the button goes into the free place in row 3 and R into
    // row 4.
    rr = 0;
    rc = 2;
    EditLg = result(QStringLiteral("EditLg"), QStringLiteral("Lг, м:"), QStringLiteral("Длина горизонтального проводника, м"));
    EditRG1 = result(QStringLiteral("EditRG1"), QStringLiteral("rг, Ом:"), QStringLiteral("Сопротивление только горизонтального проводника, Ом"));
    EditKIG = result(QStringLiteral("EditKIG"), w.k + QStringLiteral("иг:"), QStringLiteral("Коэффициент использования горизонтального проводника"));
    EditRG = result(QStringLiteral("EditRG"), QStringLiteral("Rг, Ом:"),
                    QStringLiteral("Сопротивление горизонтального проводника c учетом влияния %1, Ом").arg(w.all));
    QLabel* lblR = twoModelLabel(results, QStringLiteral("Label10"));
    lblR->setText(QStringLiteral("Сопротивление, Ом:"));
    EditVS1 = twoModelField(results, QStringLiteral("EditVS1"));
    EditVS1->setMinimumWidth(70);
    QFont bold = lblR->font();
    bold.setBold(true);
    lblR->setFont(bold);
    EditVS1->setFont(bold);
    btnScore = MakeScoreButton(results);
    r->setColumnMinimumWidth(1, 70);
    r->setHorizontalSpacing(8);
    // "Расчет" in the electrodes' column beside Rг, where it has room: no row of its own under R.
    r->addWidget(btnScore, rr - 1, 0, 1, 2);
    r->addWidget(lblR, rr, 0, 1, 3, Qt::AlignRight);
    r->addWidget(EditVS1, rr, 3);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Follows the creation of Memo1, because the button is tied to that very widget.
    EnableWithOrder(ButtonFrame1->btnMemo, Memo1);
    return results;
}

// --- checks, fitting steps ------------------------------------------------------------------------

void TTwoModelForm::addPlacementAndModelChecks(const QString& rowsMessage, std::function<QString()> models,
                                               std::function<bool(double)> ratioInRange, const QString& ratioMessage)
{
    // The row size matters for placement in rows alone; for the others the list is empty and must
    // not block the calculation.
    addCondition([this, rowsMessage](const FormValues&) {
        return refuseUnless(ComboRazm->currentText() != stand::Rows || !cmbRazmerRyad->currentText().isEmpty(), rowsMessage);
    });
    addCondition([this](const FormValues&) {
        return refuseUnless(Layers->hasLayers(), QStringLiteral("Заполните таблицы параметров слоев грунта."));
    });
    addDerivedCheck([this, models](bool show) {
        // The models of the layers as they stand now (a grid may have been filled without its
        // toolbar), thickened only where a handler already did.
        reduceBoth(false);
        // Asked for after the reduction, so the answer concerns the current layers and not those
        // of an earlier state. With `show` false the verdict is the same but no message appears.
        const QString problem = models();
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });
    addCondition([this, ratioInRange, ratioMessage](const FormValues& v) {
        const double lv = v(EditLv), s = v(EditRasV);
        // Lв is tested before the division, so an empty or zero length ends in the same message as
        // a ratio out of range.
        return refuseUnless(lv > 0 && ratioInRange(s / lv), ratioMessage);
    });
}

// Turns an evaluation into the step the fitting understands and carries the thickened layers into
// `in`, so the next step starts from them.
FitStep TTwoModelForm::fitStep(const twomodel::FitEval& eval, twomodel::Inputs& in)
{
    // The reductions thicken the working layers as they do on the form.
    if (layers::hasLayers(eval.result.modelV.rows)) in.rowsV = eval.result.modelV.rows;
    if (layers::hasLayers(eval.result.modelG.rows)) in.rowsG = eval.result.modelG.rows;
    // A missing table cell is told apart from an ordinary violation, because it brings a message
    // with it. A resistance that is merely too high still counts as a result.
    if (eval.violated) return eval.result.noCell ? FitStep::missing(eval.result.problem) : FitStep::violated();
    return FitStep::result(eval.result.r);
}

void TTwoModelForm::finishWriteBack(bool violated, const twomodel::Result& result)
{
    // Reduced before the results are shown: the reduction writes the models' texts into some of
    // the same fields, and would overwrite the calculated values if it came later.
    reduceBoth(true);
    showRanges();
    if (violated) {
        ClearResult();
    } else {
        last_ = result;
        showResults(result);
        WriteCalculationOrder();
    }
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    ShowLinkMarks();
    updateAllButtons();
}

// --- sweeps over the current layer ------------------------------------------------------------------

bool TTwoModelForm::layerSweepOffers(FitHost& host, QTableWidget* grid, const QString& kv, const QString& kg,
                                     const QString& whomV, QString& name)
{
    // Both grids list the same layers, so the grid matters just for column 2, where each has its
    // own correction coefficient.
    const bool v = grid == Layers->StringGrid_v;
    switch (grid->currentColumn()) {
    case 1: name = layerfit::ro0Param(); break;
    case 2: name = v ? kv : kg; break;
    case 4: name = layerfit::hParam(); break;
    // The remaining columns cannot be swept; `name` and the offers stay untouched.
    default: return false;
    }
    if (!layerfit::addSweepOffers(host, name, Layers->LayerGrid_v->row(Layers->currentRow()).soil)) return false;
    // Each grid has its own Кп.
    host.offers.erase(std::remove_if(host.offers.begin(), host.offers.end(),
                                     [](const FitOffer& o) { return o.name == layerfit::kParam(); }),
                      host.offers.end());
    // Both coefficients are offered whichever grid is current. setLayerCell later recognises them
    // by these names.
    host.offers.push_back(layerfit::sweepOffer(kv, 2, QStringLiteral("Кпi_в"),
                                               QStringLiteral("Кпi_в - коэффициент поправки слоя грунта для ") + whomV));
    host.offers.push_back(layerfit::sweepOffer(kg, 2, QStringLiteral("Кпi_г"),
                                               QStringLiteral("Кпi_г - коэффициент поправки слоя грунта для горизонтального "
                                                              "проводника")));
    return true;
}

// Writes one swept value into the working copy of the layers. Resistivity and thickness belong to
// the soil and go to both sets of rows; a coefficient goes to the one it was named for. An unknown
// name changes nothing.
void TTwoModelForm::setLayerCell(twomodel::Inputs& in, int row, const QString& name, double value, const QString& kv,
                                 const QString& kg)
{
    if (name == layerfit::ro0Param() || name == layerfit::hParam()) {
        layerfit::setCell(in.rowsV, row, name, value);
        layerfit::setCell(in.rowsG, row, name, value);
    } else if (name == kv) {
        // The form's own name is translated back to the common one, which setCell is given for
        // either set.
        layerfit::setCell(in.rowsV, row, layerfit::kParam(), value);
    } else if (name == kg) {
        layerfit::setCell(in.rowsG, row, layerfit::kParam(), value);
    }
}

// --- small helpers ------------------------------------------------------------------------------

void TTwoModelForm::programWrite(const std::function<void()>& write)
{
    // A counter and not a flag, so that writes may nest: it runs 1, 2, 1, 0, and the end of the
    // inner write does not end the outer one.
    ++programWrite_;
    write();
    --programWrite_;
}

double TTwoModelForm::conductorDiameter() const { return num::parseOr(frmSechG->designDiameterText(), 0); }

// --- reductions ----------------------------------------------------------------------------------

void TTwoModelForm::ReduceToTwoLayerModelV(bool adjust)
{
    // Taken once, before anything is shown, so the test for layers further down concerns the same
    // rows the model was made from.
    const twomodel::Inputs in = modelInputs();
    modelV_ = twomodel::ReduceElements(in, adjust);
    Layers->showModel(TLayerGridPair::V, modelV_);
    EditHe1_v->setText(modelV_.he1);
    EditHe2_v->setText(modelV_.he2);
    EditPe1_v->setText(modelV_.pe1);
    EditPe2_v->setText(modelV_.pe2);
    EditPe1_Pe2_v->setText(modelV_.pe1Pe2);
    EditH_T_L_v->setText(modelV_.hTL);
    EditPe_v->setText(modelV_.pe);
    // Follows the assignment of modelV_, whose realLayers decides the wording.
    showModelCaptions();
    if (!layers::hasLayers(in.rowsV)) ClearResult();
    // With real layers H1 can narrow the range of Lв, and its field has just been rewritten.
    if (modelV_.realLayers) ShowRangeLv();
    // Reads the resistivities from the fields, so it has to come after they are filled.
    SyncInstallationRo();
}

void TTwoModelForm::ReduceToTwoLayerModelG(bool adjust)
{
    const twomodel::Inputs in = modelInputs();
    // Lг is taken from its field, so a change of count, spacing or placement must pass through
    // ComputeLg before this. An unreadable length counts as 0.
    modelG_ = twomodel::ReduceConductor(in, num::parseOr(EditLg->text(), 0), adjust);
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
    // The advice buttons follow the minimum resistivity shown in the conductor's grid, which a new
    // model may change.
    enableAdviceButtons();
}

// Without the length or depth a model is reduced over, its fields show none.
void TTwoModelForm::reduceVIfValid(bool adjust)
{
    double v = 0;
    // When the length is missing just the fields are emptied; modelV_ still holds the last
    // reduction.
    if (PositiveFieldNumber(EditLv, v)) ReduceToTwoLayerModelV(adjust);
    else
        for (QLineEdit* e : {EditHe1_v, EditHe2_v, EditPe1_v, EditPe2_v, EditPe1_Pe2_v, EditH_T_L_v, EditPe_v}) e->clear();
}

void TTwoModelForm::reduceGIfValid(bool adjust)
{
    // The conductor's layers end where the elements' reduction thickened them: Lв counts too.
    double lg = 0, t = 0, v = 0;
    if (PositiveFieldNumber(EditLg, lg) && PositiveFieldNumber(EditGlub, t) && PositiveFieldNumber(EditLv, v)) ReduceToTwoLayerModelG(adjust);
    else
        for (QLineEdit* e : {EditHe1_g, EditHe2_g, EditPe1_g, EditPe2_g, EditPe1_Pe2_g, EditH_T_L_g, EditPe_g}) e->clear();
}

// The elements go first: with `adjust` their thickening reaches the conductor's layers through the
// grids, and the conductor's model has to be built on the result.
void TTwoModelForm::reduceBoth(bool adjust)
{
    reduceVIfValid(adjust);
    reduceGIfValid(adjust);
}

void TTwoModelForm::showRanges()
{
    ShowRangeLv();
    ShowRangeS();
    ShowRangeNv();
}

// The common end of the change handlers; the flags say which models depend on what was changed.
// Both reductions precede AutoStep, so an automatic calculation meets fresh models.
void TTwoModelForm::afterChange(bool elements, bool conductor, bool ranges)
{
    // Layers are thickened on a mere edit when automatic calculation is on; otherwise the user's
    // thicknesses stay as typed.
    const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
    if (elements) reduceVIfValid(automatic);
    if (conductor) reduceGIfValid(automatic);
    AutoStep();
    if (ranges) showRanges();
    ShowLinkMarks();
    updateAllButtons();
}

void TTwoModelForm::updateAllButtons()
{
    UpdateButtons();
    Layers->UpdateButtons();
    enableAdviceButtons();
}

// Advice on the conductor's material rests on the minimum resistivity, so without one both buttons
// are off.
void TTwoModelForm::enableAdviceButtons()
{
    const bool minimum = !Layers->LayerGrid_g->EditRoMin->text().isEmpty();
    frmSechG->btnRecMat->setEnabled(minimum);
    frmSechG->btnDopMat->setEnabled(minimum);
}

// --- derived inputs -------------------------------------------------------------------------------

void TTwoModelForm::ComputeLg()
{
    // A spacing or count that cannot be used empties Lг, and the empty field in turn keeps
    // reduceGIfValid from building a model on an old length.
    double s = 0;
    if (!PositiveFieldNumber(EditRasV, s) || !SpinNV->SpinNExit(false)) {  // a count the calculation takes
        EditLg->clear();
        return;
    }
    // The last argument is true here and false in twomodel::ConductorLength: the field has its own
    // value for display, while Compute works out Lг again from the count and spacing.
    const double lg = stand::conductorLength(ComboRazm->currentText(), SpinNV->value(), s,
                                             stand::parseRowSize(cmbRazmerRyad->currentText()), true);
    // A spacing beyond any number gives no length.
    if (std::isfinite(lg)) EditLg->setText(num::computed(lg));
    else EditLg->clear();
}

// Refills the row sizes for the present count and selects the first one, so an earlier choice is
// lost. Outside rows the list is left empty and disabled.
void TTwoModelForm::FillRowSizes()
{
    cmbRazmerRyad->clear();
    const bool rows = ComboRazm->currentText() == stand::Rows;
    cmbRazmerRyad->setEnabled(rows);
    lblRazmerRyad->setEnabled(rows);
    if (!rows) return;
    cmbRazmerRyad->addItems(stand::rowSizes(SpinNV->value(), stand::Settings::fromParams()));
    if (cmbRazmerRyad->count() > 0) cmbRazmerRyad->setCurrentIndex(0);
}

void TTwoModelForm::setCountLimits()
{
    const stand::CountRange r = stand::countLimits(ComboRazm->currentText(), stand::Settings::fromParams());
    // The count may be changed below, and the handler must not answer in the middle of this:
    // ComboRazmChange refreshes the row sizes and Lг itself afterwards.
    const QSignalBlocker block(SpinNV);
    SpinNV->setRange(r.min, r.max);
    // A count outside moves to the nearer limit.
    int nv = 0;
    // Clamping requires the lower limit not to exceed the upper one, hence the test. In a range of
    // 2 to 100 a typed 150 becomes 100; a text that is no number is left alone.
    if (num::tryParseInt(SpinNV->text().trimmed(), nv) && r.min <= r.max) SpinNV->setValue(std::clamp(nv, r.min, r.max));
}

void TTwoModelForm::ShowRangeLv()
{
    double s = 0;
    if (!PositiveFieldNumber(EditRasV, s)) {
        lblRangeLv->clear();
        return;
    }
    // S/Lв may run from ratioLow to 6, so Lв runs from S/6 to S/ratioLow: S = 6 and a ratioLow of
    // 1 give (1 .. 6).
    double lo = num::round(s / 6, 3), hi = num::round(s / texts_.ratioLow, 3);
    double h1 = 0;
    if (chkNoCreateModel->isChecked() && layers::layerCount(Layers->rows(TLayerGridPair::V)) == 2
        && PositiveFieldNumber(EditHe1_v, h1)) {
        // The limits of 0.05 to 4 for H1/Lв, which CheckModels applies, turned round to bound Lв.
        // H1 = 8 raises the lower limit to 2 and allows at most 160, so the stricter upper limit
        // from the spacing stays.
        lo = std::max(lo, num::round(h1 / 4, 3));
        hi = std::min(hi, num::round(h1 / 0.05, 3));
    }
    // A longest element of zero or less means that there is no such limit.
    if (const double longest = longestElement(); longest > 0) hi = std::min(hi, num::round(longest, 3));
    lblRangeLv->setText(twoModelRange(lo, hi));
}

void TTwoModelForm::ShowRangeS()
{
    double lv = 0;
    if (!PositiveFieldNumber(EditLv, lv)) {
        lblRangeS->clear();
        return;
    }
    // The same condition solved for S: Lв = 3 and a ratioLow of 1 give (3 .. 18).
    lblRangeS->setText(twoModelRange(num::round(texts_.ratioLow * lv, 3), num::round(6 * lv, 3)));
}

void TTwoModelForm::ShowRangeNv()
{
    const stand::CountRange r = stand::countLimits(ComboRazm->currentText(), stand::Settings::fromParams());
    lblRangeNv->setText(r.min > r.max ? QStringLiteral("?") : QStringLiteral("(%1 .. %2)").arg(r.min).arg(r.max));
}

void TTwoModelForm::ShowLinkMarks()
{
    // All four are emptied first, since at most one carries the asterisk and it may have moved to
    // the other model or layer.
    for (QLabel* l : {lblSinhrPe1_v, lblSinhrPe_v, lblSinhrPe1_g, lblSinhrPe_g}) l->clear();
    const auto mark = Layers->linkMark();
    if (!mark) return;
    QLabel* target = mark->side == TLayerGridPair::V ? (mark->upper ? lblSinhrPe1_v : lblSinhrPe_v)
                                                     : (mark->upper ? lblSinhrPe1_g : lblSinhrPe_g);
    target->setText(QStringLiteral("*"));
}

void TTwoModelForm::SyncInstallationRo()
{
    // Index 0 is the elements' model and index 1 the conductor's. The texts are read from the
    // fields, so the callers fill those first.
    const QString pe1[2] = {EditPe1_v->text(), EditPe1_g->text()}, pe[2] = {EditPe_v->text(), EditPe_g->text()};
    Layers->SyncInstallation(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1 && frmEU1->isVisible(), pe1, pe);
}

// --- handlers -------------------------------------------------------------------------------------

void TTwoModelForm::EditGlubChange()
{
    // While the program fills the form, changes are not followed one by one; the code that writes
    // does the refresh at its end. The depth T concerns the conductor's model alone.
    if (writingByProgram()) return;
    afterChange(false, true);
}

void TTwoModelForm::SpinNVChange()
{
    if (writingByProgram()) return;
    // The sizes come before the length, because ComputeLg reads the selected row size.
    FillRowSizes();
    ComputeLg();
    afterChange(false, true);
}

void TTwoModelForm::ComboRazmChange()
{
    // Limits, row sizes and Lг are renewed even during a write by the program, as they must match
    // the placement before other values are put in. The guard stops just the reductions and the
    // calculation.
    setCountLimits();
    FillRowSizes();
    ComputeLg();
    if (writingByProgram()) return;
    afterChange(false, true);
}

void TTwoModelForm::cmbRazmerRyadChange()
{
    ComputeLg();
    if (writingByProgram()) return;
    afterChange(false, false);
}

void TTwoModelForm::chkNoCreateModelClick()
{
    // The option enters the elements' reduction and not the conductor's.
    if (writingByProgram()) return;
    afterChange(true, false);
}

void TTwoModelForm::layerAction(LayerAction action)
{
    // Thickening has its own order of steps and does its own refresh, so it skips the rest.
    if (action == LayerAction::IncH) {
        thickenLastLayer();
        return;
    }
    if (action == LayerAction::Delete && !Layers->hasLayers()
        && (frmSechG->btnRecMat->isChecked() || frmSechG->btnDopMat->isChecked()))
        frmSechG->SetListMode(0);  // its advice rested on a layer that is gone
    // With the last layer gone the models are reset as well as the fields. Otherwise modelV_ would
    // go on calling its layers real if no reduction follows.
    if (!Layers->hasLayers()) {
        modelV_ = modelG_ = {};
        for (QLineEdit* e : {EditHe1_v, EditPe1_v, EditHe2_v, EditPe2_v, EditPe1_Pe2_v, EditH_T_L_v, EditPe_v, EditHe1_g,
                             EditPe1_g, EditHe2_g, EditPe2_g, EditPe1_Pe2_g, EditH_T_L_g, EditPe_g})
            e->clear();
    }
    afterChange(true, true);
    // The reductions synchronise when they run, but without Lв both are skipped; an inserted layer
    // still has to reach the installation's resistivity.
    if (action == LayerAction::Insert && ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
}

// Thickens for both models at once and keeps the larger need. The conductor's reduction may set
// EditSH to less than the elements asked for, so the earlier text is remembered and compared.
void TTwoModelForm::thickenLastLayer()
{
    double v = 0, lg = 0, t = 0;
    if (PositiveFieldNumber(EditLv, v)) ReduceToTwoLayerModelV(true);
    const QString afterElements = Layers->EditSH->text();
    if (PositiveFieldNumber(EditLg, lg) && PositiveFieldNumber(EditGlub, t)) ReduceToTwoLayerModelG(true);
    Layers->equaliseLastThickness();
    // If the elements left 3 and the conductor then 2, the 3 is put back; a 4 would stay. An
    // unreadable text counts as 0 and gives way too.
    if (!(num::parseOr(Layers->EditSH->text(), 0) > num::parseOr(afterElements, 0))) Layers->EditSH->setText(afterElements);
    AutoStep();
    showRanges();
    updateAllButtons();
}

void TTwoModelForm::ButtonFrame1btnAutoScoreClick()
{
    const bool on = ButtonFrame1->btnAutoScore->isChecked();
    // Switching on thickens the layers and calculates at once; switching off reduces again without
    // further thickening and leaves the calculation to the button.
    reduceBoth(on);
    if (on) Calculate(true);
    showRanges();
    updateAllButtons();
}

// --- activation and the construction frame ----------------------------------------------------------

void TTwoModelForm::ActivateFields()
{
    // Refreshes what is derived from the fields, without reducing the models or calculating.
    ShowLinkMarks();
    ComputeLg();
    showRanges();
    updateAllButtons();
}

// The advice is drawn from the conductor's side of the grids; the buttons are set last, as they
// depend on what the grid shows.
void TTwoModelForm::ApplySectionAdvice()
{
    Layers->InitSectionAdvice(TLayerGridPair::G, frmSechG, QStringLiteral("горизонтальный"));
    enableAdviceButtons();
}

// --- results ------------------------------------------------------------------------------------------

void TTwoModelForm::showResults(const twomodel::Result& r)
{
    // Puts the numbers the calculation really used over the texts left by the reduction, so the
    // form agrees with R.
    EditVS1->setText(num::general(r.r));
    EditH_T_L_v->setText(num::general(r.eqV.htl));
    EditPe_Pe2_v->setText(num::general(r.eqV.pep2));
    EditPe1_Pe2_v->setText(num::general(r.eqV.p1p2));
    EditPe_v->setText(num::general(r.eqV.pe));
    EditRV1->setText(num::general(r.rv1));
    EditKIV->setText(num::general(r.kiv));
    EditRV->setText(num::general(r.rv));
    // Needs a value from the ratio table. Without one the texts of the conductor's reduction
    // remain, which can happen in a calculation that leaves the conductor out.
    if (r.eqG.ok() && r.eqG.pe > 0) {
        EditH_T_L_g->setText(num::general(r.eqG.htl));
        EditPe_Pe2_g->setText(num::general(r.eqG.pep2));
        EditPe1_Pe2_g->setText(num::general(r.eqG.p1p2));
        EditPe_g->setText(num::general(r.eqG.pe));
    }
    // Without the conductor's part its fields are emptied, so that values of an earlier
    // calculation do not stand beside a new R.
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

void TTwoModelForm::ClearResultExtra()
{
    // Just what a calculation yields is emptied here; H1, ρ1 and the ratios known from the layers
    // alone stay visible.
    for (QLineEdit* e : {EditPe_Pe2_v, EditPe_v, EditPe_Pe2_g, EditPe_g, EditRV1, EditKIV, EditRV, EditRG1, EditKIG, EditRG})
        e->clear();
    Memo1->clear();
}

bool TTwoModelForm::ButtonFrame1btnMemoClick()
{
    // An empty order means that nothing has been calculated, so no window opens.
    if (Memo1->toPlainText().isEmpty()) return true;
    // Written anew before it is copied, so the window receives the present text and not an older
    // one.
    WriteCalculationOrder();
    TMemoForm memo(this);
    memo.setLines(Memo1->toPlainText().split(QLatin1Char('\n')));
    memo.exec();
    return true;
}

// Brings the form to the state a calculation needs, then runs it through `compute` and shows the
// outcome. True means that R is on the form; a refusal has already been reported.
bool TTwoModelForm::computeShown(const std::function<twomodel::Result()>& compute)
{
    // The calculation always thickens (Adjust true) and mirrors the thickening.
    ReduceToTwoLayerModelV(true);
    // Sits between the reductions because the conductor's model is built over Lг as its field
    // shows it.
    ComputeLg();
    ReduceToTwoLayerModelG(true);
    const twomodel::Result r = compute();
    // Kept before the test, so last_ holds a refused result as well; its readers have to look at
    // ok().
    last_ = r;
    if (!r.ok()) {
        msg::error(r.problem);
        return false;
    }
    showResults(r);
    WriteCalculationOrder();
    return true;
}

namespace {
const QColor TwoModelInputGreen(0xC0, 0xDC, 0xC0);

void twoModelPaintGreen(QWidget* w)
{
    // Starts from the widget's own palette, so the colours other than the field's background are
    // kept.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, TwoModelInputGreen);
    w->setPalette(pal);
}
}  // namespace

QLineEdit* TTwoModelForm::numberEdit(QWidget* parent, const QString& name, const QString& text, bool green)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaximumWidth(80);
    InstallFloatKeyFilter(e);
    if (green) twoModelPaintGreen(e);
    return e;
}

void TTwoModelForm::createCountSpin(QWidget* parent, int count, const QString& noun)
{
    // Any count may be typed; leaving the field refuses one outside the placement's bounds and
    // keeps it for the user to mend.
    SpinNV = new TCountEdit(parent, QStringLiteral("SpinNV"), 2, 100, count, noun);
    SpinNV->setKeepOnExit(true);
    twoModelPaintGreen(SpinNV);
    // Connected after the initial count is set, so building the form does not start the handler,
    // which uses widgets that may not exist yet.
    connect(SpinNV, &QLineEdit::textChanged, this, [this] { SpinNVChange(); });
}

void TTwoModelForm::addCountCondition()
{
    addCondition(
        [this](const FormValues& v) -> FormRefusal {
            const double n = v(SpinNV);
            // The bounds of the placement are examined for a positive count; zero or less gives a
            // refusal without words of its own.
            return n > 0 ? SpinNV->CountRefusal(n) : FormRefusal(QString());
        },
        SpinNV);
}

void TTwoModelForm::createNoModelCheck(QWidget* parent, const QString& hint)
{
    chkNoCreateModel = new QCheckBox(QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли"), parent);
    chkNoCreateModel->setObjectName(QStringLiteral("chkNoCreateModel"));
    chkNoCreateModel->setToolTip(hint);
}

// Reads the form into `in`. A number that cannot be read becomes 0, so the checks have to run
// before a calculation. The ratio, the use of the conductor and the lookup function are not set
// here and keep what the caller gave them.
void TTwoModelForm::fillModelInputs(twomodel::Inputs& in, const QLineEdit* diameter) const
{
    in.nv = SpinNV->value();
    in.placement = ComboRazm->currentText();
    in.rowSize = stand::parseRowSize(cmbRazmerRyad->currentText());
    in.lv = num::parseOr(EditLv->text(), 0);
    in.dv = num::parseOr(diameter->text(), 0);
    in.t = num::parseOr(EditGlub->text(), 0);
    in.s = num::parseOr(EditRasV->text(), 0);
    in.dg = conductorDiameter();
    in.noCreateModel = chkNoCreateModel->isChecked();
    // These are the grids' current rows, including any thickening a reduction has already shown
    // there.
    in.rowsV = Layers->rows(TLayerGridPair::V);
    in.rowsG = Layers->rows(TLayerGridPair::G);
    in.vert = layers::vertSettings();
    in.gor = layers::gorSettings();
    in.rowsAs = kitdata::paramText(QStringLiteral("SelectKIManyRyad"));
}
