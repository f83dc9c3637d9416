// Fitting of the standard device in multi-layer soil: Lв, Nв and S in the fitting dialog, the
// one-parameter sweeps of Lв, S, Nв, To and the current layer's cells of both grids, with the
// linked moves of Lв, S and To; every step is the resistance of StandNCalc on working copies.
#include "StandNBase.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "TwoModelFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

namespace {

// The value kind follows from the table number: table 3 yields an integer offer, any other number
// a double. The step starts at 1 for every offer built here, and the limits are passed on as
// given, so a default-constructed string leaves that limit blank.
FitOffer standNOffer(const QString& name, const QString& begin, const QString& end, const QString& minimum,
                     const QString& maximum, int table, const QString& column, const QString& legend)
{
    FitOffer o;
    o.name = name;
    o.begin = begin;
    o.end = end;
    o.step = QStringLiteral("1");
    o.type = table == 3 ? QStringLiteral("integer") : QStringLiteral("double");
    o.minimum = minimum;
    o.maximum = maximum;
    o.recommendation = QStringLiteral("начальное значение меньше конечного");
    o.table = table;
    o.column = column;
    o.legend = legend;
    return o;
}

QString standNDepthColumn() { return QStringLiteral("Tо, м"); }
QString standNDepthLegend() { return QStringLiteral("Tо, м - глубина заложения, м"); }
QString standNWhose() { return QStringLiteral("вертикальных электродов"); }

}  // namespace

void TStandNBase::declareFitOffers()
{
    addFitParam(standNOffer(lengthName(), QStringLiteral("3"), QStringLiteral("10"), {}, {}, 2, lengthColumn(),
                            lengthLegend()));
    // The count's offer is produced by a callback, unlike the two fixed offers around it, because
    // it depends on the layout. The callback reads layout() at the moment it runs, so changing the
    // layout needs no new registration.
    addDynamicFitParam(
        [this](bool) {
            return twomodelfit::countOffer(layout(), standNWhose(), QStringLiteral("Nв"),
                                           QStringLiteral("начальное значение меньше конечного"));
        },
        nullptr);
    addFitParam(standNOffer(spacingName(), QStringLiteral("3"), QStringLiteral("15"), {}, {}, 2, spacingColumn(),
                            spacingLegend()));
}

void TStandNBase::declareFitting()
{
    // The dialog's parameters: Lв, Nв but in rows, S.
    if (!texts_.ownFitOffers) declareFitOffers();
    // These bindings pair a field with its range table and parameter name. SpinNV has none, since
    // its name changes with the layout; ButtonFrame1btnParPodborClick picks that name when the
    // button is pressed.
    addFitRangeField(EditLv, 2, lengthName());
    addFitRangeField(EditRasV, 2, spacingName());
    if (tops()) addFitRangeField(EditGlub, 2, depthName());

    // One menu serves all the fields below, so the handler can't know its field by itself. It
    // reads popupSource_ when an item is chosen, which is why attachSweepPopup has to store the
    // source beforehand.
    popup_ = layerfit::sweepMenu(this, [this](bool withTable) { SweepFrom(popupSource_, withTable); });
    QList<QWidget*> fields{EditLv, EditRasV, SpinNV, EditLg, StringGrid_v, StringGrid_g};
    if (tops()) fields << EditGlub;
    for (QWidget* f : fields) attachSweepPopup(f);
}

void TStandNBase::attachSweepPopup(QWidget* field)
{
    // popupSource_ has to be stored before PopupMenu1Popup runs, because that check judges the
    // field held there, and SweepFrom later receives the same pointer from the menu.
    layerfit::attachPopup(field, popup_, [this](QWidget* source) {
        popupSource_ = source;
        return PopupMenu1Popup();
    });
}

void TStandNBase::ButtonFrame1btnPodborClick()
{
    // The host is a local copy, so dropping offers here leaves the registered ones alone. Offers
    // without a name are removed before the dialog opens, which lets a dynamic offer withdraw
    // itself by leaving its name empty.
    FitHost host = fitHost();
    std::erase_if(host.offers, [](const FitOffer& o) { return o.name.isEmpty(); });
    RunParameterFitting(host, frmEU1->EditRtreb->text());
}

// --- the popup and the sweeps ------------------------------------------------------------------------

bool TStandNBase::PopupMenu1Popup()
{
    // The gates go from general to specific: the form's inputs, the required resistance, the
    // presence of layers, then the one control. The first that fails returns false and the later
    // ones aren't run, so the code below may rely on layers being there.
    if (!CheckInputs(true)) return false;
    if (!CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true)) return false;
    if (!Layers->hasLayers()) {
        msg::error(QStringLiteral("Для подбора параметров диалогового окна необходимо заполнить таблицу слоев многослойного "
                                  "грунта."));
        return false;
    }
    // The control the menu was opened on is the one judged (a right click focuses it).
    QWidget* source = popupSource_;
    const QString electrodes = QStringLiteral("панели выбора конструкции вертикального электрода");
    const QString conductor = QStringLiteral("панели выбора конструкции горизонтального проводника");
    // Returns the state it was given and shows the message only when that state is false. It can
    // therefore stand directly in a return statement or behind a || without a second test.
    const auto allSizes = [](bool all, const QString& param, const QString& field, const QString& panel) {
        if (all) return true;
        msg::error(QStringLiteral("Для подбора параметра \"%1\" (поле \"%2\") необходимо, чтобы были доступны все "
                                  "конструкции и размеры заземлителей %3.")
                       .arg(param, field, panel));
        return false;
    };
    if (source == EditLv)
        return allSizes(frmSechV->btnAllMat->isChecked(), lengthName(), QStringLiteral("Lв - длина вертикального электрода, м"),
                        electrodes);
    // The depth needs both panels open to all sizes, while Lв needs the electrode's alone: a
    // change of depth moves the electrodes and the conductor together.
    if (source == EditGlub)
        return allSizes(frmSechV->btnAllMat->isChecked() && frmSechG->btnAllMat->isChecked(), depthName(),
                        QStringLiteral("То - глубина заложения, м"),
                        QStringLiteral("панелей выбора конструкций вертикального электрода и горизонтального проводника"));
    // Fields that reach this line outside the grids, such as S, Nв and Lг, pass without a test of
    // the panels. From here on the source is known to be one of the two grids, which makes the
    // cast below valid.
    if (source != StringGrid_v && source != StringGrid_g) return true;
    const bool v = source == StringGrid_v;
    const bool all = (v ? frmSechV : frmSechG)->btnAllMat->isChecked();
    const QString panel = v ? electrodes : conductor;
    switch (static_cast<QTableWidget*>(source)->currentColumn()) {
    case 1: return allSizes(all, layerfit::ro0Param(), QStringLiteral("р0і, Ом м"), panel);
    case 2:
        // With KorGrunt other than 1 the first operand is true and the panel isn't asked, so no
        // message appears. With 1 the correction column needs all sizes, like the resistivity and
        // thickness columns.
        return kitdata::paramInt(QStringLiteral("KorGrunt")) != 1
               || allSizes(all, v ? kvName() : kgName(), v ? QStringLiteral("Кпі_в") : QStringLiteral("Кпі_г"), panel);
    case 4: return allSizes(all, layerfit::hParam(), QStringLiteral("Ні, м"), panel);
    default: return false;
    }
}

void TStandNBase::SweepFrom(QWidget* source, bool withTable)
{
    // Builds the offers and the swept name for one field, then runs the sweep. Its branches must
    // accept the same fields and grid columns as PopupMenu1Popup, or a menu that was allowed would
    // end in one of the silent returns.
    twomodelfit::Sweep sweep{fitHost(true), {}};
    if (!twomodelfit::beginSweep(sweep, frmEU1->EditRtreb)) return;
    // Both are references into sweep, so what sweep.offer() stores and what the branches below
    // assign end up in the same host and name that are passed to RunParameterSweep.
    FitHost& host = sweep.host;
    QString& name = sweep.name;
    if (source == EditLv) {
        sweep.offer(lengthName(), 2, lengthColumn(), lengthLegend());
    } else if (source == EditRasV) {
        sweep.offer(spacingName(), 2, spacingColumn(), spacingLegend());
    } else if (source == EditGlub && tops()) {
        sweep.offer(depthName(), 2, standNDepthColumn(), standNDepthLegend());
        // Tied to two real layers the depth stays above the first one's bottom.
        if (depthTied()) {
            // The bottom is read once and captured by value, so the limit stays the one on the
            // form at the start. The end is one step short of it: with a first layer of 2 m and a
            // step of 0.1 m the range ends at 1.9 m.
            const double h1 = num::parseOr(Layers->LayerGrid_v->row(1).h, 0);
            host.adjustRange = [h1](FitRange& r) { r.end = h1 - r.step; };
        }
    } else if (source == SpinNV) {
        if (!twomodelfit::countSweep(host, layout(), standNWhose(), QStringLiteral("Nв"), name)) return;
    } else if (source == StringGrid_v || source == StringGrid_g) {
        const bool v = source == StringGrid_v;
        switch (static_cast<QTableWidget*>(source)->currentColumn()) {
        case 1: name = layerfit::ro0Param(); break;
        case 2: name = v ? kvName() : kgName(); break;
        case 4: name = layerfit::hParam(); break;
        default: return;
        }
        // The soil is taken from the electrode grid whichever grid was clicked. The row number is
        // used here as the grid counts it, from 1, whereas FitStart subtracts 1 to index the
        // working rows.
        if (!layerfit::addSweepOffers(host, name, Layers->LayerGrid_v->row(Layers->currentRow()).soil)) return;
        // The common correction offer can't serve here, because the electrode and the conductor
        // have separate coefficients. It is replaced by two offers with their own names, which
        // FitSet tells apart to change one model's rows and leave the other's.
        std::erase_if(host.offers, [](const FitOffer& o) { return o.name == layerfit::kParam(); });
        host.offers.push_back(layerfit::sweepOffer(kvName(), 2, QStringLiteral("Кпi_в"),
                                                   QStringLiteral("Кпi_в - коэффициент поправки слоя грунта для "
                                                                  "вертикального электрода")));
        host.offers.push_back(layerfit::sweepOffer(kgName(), 2, QStringLiteral("Кпi_г"),
                                                   QStringLiteral("Кпi_г - коэффициент поправки слоя грунта для "
                                                                  "горизонтального проводника")));
    } else if (!sweepOwnField(source, name, host)) {
        return;  // Lг carries the menu but sweeps nothing
    }
    // The flag must be up before the sweep runs, because FitStart derives the linked and tied
    // moves from it. A fit started from the dialog leaves it down, so there the parameters don't
    // drag each other along. Both members are reset once the sweep returns.
    sweeping_ = true;
    sweptName_ = name;
    RunParameterSweep(host, name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
    sweptName_.clear();
    sweeping_ = false;
}

std::vector<FitHost::SweepColumn> TStandNBase::SweepColumns(const QString& name)
{
    // The getters keep references to members of fit_, not copies, so a column reports the working
    // value of the moment each time it is asked. This holds because FitStart assigns a new value
    // to fit_ in place; if fit_ became a reallocated object, the references would dangle.
    const auto number = [](const double& v) { return [&v] { return num::general(v); }; };
    const auto value = [](const double& v) { return [&v] { return v; }; };
    std::vector<FitHost::SweepColumn> columns;
    // The columns mirror the linked moves in FitSet: Lв drags S and, when tied, the depth; S drags
    // Lв alone; a tied depth drags Lв alone. A new link there needs its column here, or the table
    // would hide a value that moved.
    const bool tied = depthTied();
    if (name == lengthName()) {
        columns.push_back({spacingColumn(), spacingLegend(), number(fit_.in.s), EditRasV, value(fit_.in.s)});
        if (tied)
            columns.push_back({standNDepthColumn(), standNDepthLegend(), number(fit_.in.depth), EditGlub, value(fit_.in.depth)});
    } else if (name == spacingName()) {
        columns.push_back({lengthColumn(), lengthLegend(), number(fit_.in.lv), EditLv, value(fit_.in.lv)});
    } else if (name == depthName() && tied) {
        columns.push_back({lengthColumn(), lengthLegend(), number(fit_.in.lv), EditLv, value(fit_.in.lv)});
    }
    return columns;
}

void TStandNBase::ButtonFrame1btnParPodborClick()
{
    // A grid without the focus gives -1, so a remembered current column in the other grid isn't
    // mistaken for the user's choice. The electrode grid is asked first, and cv also decides which
    // correction name is opened for column 2.
    const auto tableColumn = [](QTableWidget* t) { return HasInputFocus(t) ? t->currentColumn() : -1; };
    const int cv = tableColumn(StringGrid_v), cg = tableColumn(StringGrid_g);
    const int column = cv >= 0 ? cv : cg;
    if (column == 1) return ShowFitRangesDialog(FormCode(), 1, layerfit::ro0Param());
    if (column == 2) return ShowFitRangesDialog(FormCode(), 2, cv >= 0 ? kvName() : kgName());
    if (column == 4) return ShowFitRangesDialog(FormCode(), 2, layerfit::hParam());
    if (column >= 0) return ShowFitRangesDialog(FormCode(), 1, QString());
    // Only the single row has its own count parameter; every other layout, several rows included,
    // goes to the contour's.
    if (HasInputFocus(SpinNV))
        return ShowFitRangesDialog(FormCode(), 3, layout() == stand::Row ? countRowName() : countContourName());
    TCalcForm::ButtonFrame1btnParPodborClick();
}

// --- the working values ----------------------------------------------------------------------------

bool TStandNBase::depthTied() const { return tops() && twoLayerCase(); }

void TStandNBase::FitStart()
{
    // Takes a full working copy of the form, so the steps that follow change fit_ and leave the
    // fields alone until FitWriteBack. Settings are read once here, and all steps of a fit are
    // evaluated with the same ones.
    settings_ = stand::Settings::fromParams();
    fit_ = {};
    fit_.in = calcInputs();
    // FitSet repeats this formula after each change, so the ratio always belongs to the current
    // pair. With S = 5 and Lв = 3 it is 1.66667.
    fit_.in.ratio = num::round(fit_.in.s / fit_.in.lv, 5);
    fit_.row = Layers->currentRow() - 1;
    fit_.linked = sweeping_ && ButtonFrame1->btnLinkParam->isChecked();
    fit_.tied = sweeping_ && depthTied();
    fit_.h1 = num::parseOr(Layers->LayerGrid_v->row(1).h, 0);
    fitViolated_ = false;
    ShowKIMessages = false;
}

void TStandNBase::FitSet(const QString& name, double value)
{
    // Sets one parameter and then whatever is linked to it. The links go one way and one level
    // deep: when the depth shortens Lв, S isn't moved in turn, and when S moves Lв, the depth
    // stays.
    standn::Inputs& in = fit_.in;
    const bool linked = fit_.linked, tied = linked && fit_.tied;
    if (name == lengthName()) {
        in.lv = value;
        // S follows from the new Lв and its own previous value, so the linked values build up from
        // step to step within a sweep instead of restarting from the form.
        if (linked) in.s = stand::followS(in.lv, in.s);
        if (tied) in.depth = standn::TiedDepth(fit_.h1, in.lv, in.depth);
    } else if (name == spacingName()) {
        in.s = value;
        if (linked) in.lv = stand::followLv(in.lv, in.s);
    } else if (name == depthName()) {
        in.depth = value;
        if (tied) in.lv = standn::TiedLength(fit_.h1, in.depth, in.lv);
    } else if (name.startsWith(QStringLiteral("Количество вертикальных электродов"))) {
        // Fitting works in doubles, so the count is rounded to the nearest whole number; plain
        // truncation would turn 3.9999 into 3.
        in.nv = int(std::lround(value));
    } else if (name == layerfit::ro0Param() || name == layerfit::hParam()) {
        // Resistivity and thickness belong to the soil, so both models' rows must receive them.
        // The corrections below belong to one model and go into one set of rows.
        layerfit::setCell(in.rowsV, fit_.row, name, value);
        layerfit::setCell(in.rowsG, fit_.row, name, value);
    } else if (name == kvName()) {
        layerfit::setCell(in.rowsV, fit_.row, layerfit::kParam(), value);
    } else if (name == kgName()) {
        layerfit::setCell(in.rowsG, fit_.row, layerfit::kParam(), value);
    }
    in.ratio = num::round(in.s / in.lv, 5);
}

FitStep TStandNBase::FitCompute()
{
    // Starts as violated and is cleared on the one successful path at the end, so no early return
    // can leave a stale good state.
    fitViolated_ = true;
    fit_.eval = standn::Evaluate(fit_.in, 0, settings_);
    // The reductions thicken the working layers as they do on the form.
    if (layers::hasLayers(fit_.eval.result.modelV.rows)) fit_.in.rowsV = fit_.eval.result.modelV.rows;
    // The test for layers keeps the present working rows when a reduction delivers none. Otherwise
    // one failed step would wipe the soil for the steps after it.
    if (layers::hasLayers(fit_.eval.result.modelG.rows)) fit_.in.rowsG = fit_.eval.result.modelG.rows;
    // Three refusals are told apart: a zero value carries its own text, a missing cell is reported
    // as missing with the problem named, and the rest are plain violations. The zero case is
    // tested first and therefore wins over a missing cell.
    if (fit_.eval.violated) {
        const standn::Result& r = fit_.eval.result;
        if (r.zero) return FitStep::violated(ZeroRefusal(r.problem));
        return r.noCell ? FitStep::missing(r.problem) : FitStep::violated();
    }
    fitViolated_ = false;
    return FitStep::result(fit_.eval.result.r);
}

void TStandNBase::FitWriteBack(const FitOutcome& outcome)
{
    // Hands finishFit three actions: writing the working values to the form, recomputing the
    // conductor's length and both models from it, and showing the outcome. The marks and commands
    // after the call are refreshed whatever the fit's verdict was.
    const standn::Inputs& in = fit_.in;
    finishFit(
        outcome.violated,
        [&] {
            EditLv->setText(num::general(in.lv));
            EditGlub->setText(num::general(in.depth));
            EditRasV->setText(num::general(in.s));
            {
                const QSignalBlocker quiet(SpinNV);
                // A spin box clamps setValue() to its range, so the range is widened first: with
                // limits 2 to 20 and a fitted 25 it becomes 2 to 25. The range change is silent,
                // while the setValue() after the block does signal.
                SpinNV->setRange(std::min(SpinNV->minimum(), in.nv), std::max(SpinNV->maximum(), in.nv));
            }
            SpinNV->setValue(in.nv);
            FillRowSizes();
            Layers->setRows(in.rowsV, in.rowsG);
            writeDepthMiddle();
            fitWriteOwnFields();
        },
        [this] {
            ComputeLg();
            reduceV(true);
            reduceG(true);
        },
        [this] {
            // The evaluation of the last step is shown as it stands, without another calculation,
            // and last_ is set to the same result so that the two agree.
            last_ = fit_.eval.result;
            showResults(fit_.eval.result);
        });
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    ShowSynchronisationMarks();
    UpdateCommands();
}
