// Fitting of the standard device with fill: the fill's resistivity and coefficients, Lв, Nв, S
// and the four fill sizes in the fitting dialog; the sweeps of the fill's fields beside the
// device's. A step is the calculation's own arithmetic (StanNapNCalc) on working copies, with
// S/Lв and Lг as the calculation takes them.
#include "StanNapNU.h"

#include "LayerGrid.h"
#include "NumText.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// `downwards` only picks the recommendation's wording; the bounds are neither checked nor swapped,
// so a caller passing true must also give a begin above the end, such as "2" and "1". Table 3
// makes the parameter an integer, any other a double.
FitOffer stanNapNOffer(const QString& name, const char* begin, const char* end, const char* step, const char* minimum,
                       const char* maximum, bool downwards, const QString& column, const QString& legend, int table = 2)
{
    FitOffer o;
    o.name = name;
    o.begin = QString::fromUtf8(begin);
    o.end = QString::fromUtf8(end);
    o.step = QString::fromUtf8(step);
    o.type = table == 3 ? QStringLiteral("integer") : QStringLiteral("double");
    o.minimum = QString::fromUtf8(minimum);
    o.maximum = QString::fromUtf8(maximum);
    o.recommendation = downwards ? QStringLiteral("начальное значение больше конечного")
                                 : QStringLiteral("начальное значение меньше конечного");
    o.table = table;
    o.column = column;
    o.legend = legend;
    return o;
}

struct StanNapNSweep {
    QString column, legend;
};

// Column heading and legend for one of the fill's parameters, found by its name; both are empty
// for any other name. dL_г is matched by its beginning, because its sweep name carries the
// formula's number after it.
StanNapNSweep stanNapNSweepOf(const QString& name)
{
    if (name == TStanNapNF::fillRoName())
        return {QStringLiteral("pа, Ом м"), QStringLiteral("pа, Ом м - удельное сопротивление наполнителя, Ом м")};
    if (name == TStanNapNF::fillKvName())
        return {QStringLiteral("Кпн_в"),
                QStringLiteral("Кпн_в - коэффициент поправки наполнителя для вертикальных электродов")};
    if (name == TStanNapNF::fillKgName())
        return {QStringLiteral("Кпн_г"),
                QStringLiteral("Кпн_г - коэффициент поправки наполнителя для горизонтального проводника")};
    if (name == TStanNapNF::dlvName())
        return {QStringLiteral("dL_в, м"),
                QStringLiteral("dL_в, м - разность полудлин наполнителя и вертикального электрода, м")};
    if (name == TStanNapNF::davName())
        return {QStringLiteral("Da_в, м"), QStringLiteral("Da_в, м - диаметр наполнителя для вертикального электрода, м")};
    if (name.startsWith(TStanNapNF::dlgName()))
        return {QStringLiteral("dL_г, м"),
                QStringLiteral("dL_г, м - разность полудлин наполнителя и горизонтального проводника, м")};
    if (name == TStanNapNF::dagName())
        return {QStringLiteral("Da_г, м"),
                QStringLiteral("Da_г, м - диаметр наполнителя для горизонтального проводника, м")};
    return {};
}

}  // namespace

// Index 0 of the list gives "(формула 1)", any other "(формула 2)", so sweeps of dL_г made with
// different formulas have different names. Code that recognises the name must compare its
// beginning, as FitSet and stanNapNSweepOf do.
QString TStanNapNF::dlgSweepName() const
{
    return dlgName() + (cmbFormula->currentIndex() == 0 ? QStringLiteral(" (формула 1)") : QStringLiteral(" (формула 2)"));
}

// Declares the fill's parameters among the device's, then ties the fill's fields to them. The
// names used here are those FitSet tells apart; one it does not know would go to the base class.
void TStanNapNF::declareFillFitting()
{
    // Takes heading and legend from stanNapNSweepOf, so that fitting and sweeping one parameter
    // label it alike.
    const auto offer = [](const QString& name, const char* b, const char* e, const char* s, const char* lo,
                          const char* hi, bool down, int table = 2) {
        const StanNapNSweep sweep = stanNapNSweepOf(name);
        return stanNapNOffer(name, b, e, s, lo, hi, down, sweep.column, sweep.legend, table);
    };
    // The fill's ρ0 walks its soil's range downwards (the skeleton sets the bounds).
    addFitParam(offer(fillRoName(), "", "", "1", "", "", true, 1), nullptr, pFrameNap);
    // Walks down from 2 to 1 by 0,1, eleven values, as a smaller coefficient lowers ρн and with it
    // rв.
    addFitParam(offer(fillKvName(), "2", "1", "0,1", "1", "10", true));
    addFitParam(offer(fillKgName(), "2", "1", "0,1", "1", "10", true));
    addFitParam(stanNapNOffer(lengthName(), "3", "10", "1", "", "", false, lengthColumn(), lengthLegend()));
    // The offer is made by a callback because it depends on the placement: a row takes 2 to 20
    // electrodes within 2 to 100, the other placements 4 to 100 within 4 to 300, and stand::Rows
    // gets an offer without a name.
    addDynamicFitParam(
        [this](bool) {
            if (layout() == stand::Rows) return FitOffer{};
            const bool row = layout() == stand::Row;
            return stanNapNOffer(QStringLiteral("Количество вертикальных электродов, шт."), row ? "2" : "4",
                                 row ? "20" : "100", "1", row ? "2" : "4", row ? "100" : "300", false,
                                 QStringLiteral("Nв, шт."),
                                 QStringLiteral("Nв, шт. - количество вертикальных электродов, шт."), 3);
        },
        nullptr);
    addFitParam(stanNapNOffer(spacingName(), "3", "30", "1", "", "", false, spacingColumn(), spacingLegend()));
    // Downwards, because La_в stands only in the logarithms of rв: a longer column at the same Lв
    // raises it.
    addFitParam(offer(dlvName(), "1", "0,1", "0,05", "0", "", true));
    // Upwards, as a wider column lowers rв while ρн is below ρэ.
    addFitParam(offer(davName(), "0,2", "1", "0,05", "0,2", "", false));
    // dL_г shortens rг of the first formula and lengthens the band of the second.
    addDynamicFitParam(
        [this, offer](bool) {
            // With the first formula La_г is in the logarithms alone, so a smaller dL_г lowers rг;
            // with the second it also divides, so the walk goes up. The list is read inside the
            // callback, not once at declaration.
            return cmbFormula->currentIndex() == 0 ? offer(dlgName(), "1", "0,1", "0,05", "0", "", true)
                                                   : offer(dlgName(), "0,1", "1", "0,05", "0", "", false);
        },
        nullptr);
    addFitParam(offer(dagName(), "0,2", "1", "0,05", "0,2", "", false));

    // The numbers, 1 for ρ0 and 2 for the rest, agree with the tables of the offers above and with
    // those in sweepOwnField; change them together.
    addFitRangeField(pFrameNap->EditRo0, 1, fillRoName());
    addFitRangeField(pFrameNap->EditPKV, 2, fillKvName());
    addFitRangeField(pFrameNap->EditPKG, 2, fillKgName());
    addFitRangeField(Edit_dLv, 2, dlvName());
    addFitRangeField(EditDa_v, 2, davName());
    // A callback instead of a fixed name, since the name follows the formula chosen.
    addFitRangeField(Edit_dLg, 2, [this] { return dlgSweepName(); });
    addFitRangeField(EditDa_g, 2, dagName());
    for (QWidget* f : std::initializer_list<QWidget*>{pFrameNap->EditRo0, pFrameNap->EditPKV, pFrameNap->EditPKG,
                                                      Edit_dLv, EditDa_v, Edit_dLg, EditDa_g})
        attachSweepPopup(f);
}

// False has two meanings: the field is not one of the fill's, and then `name` and `host` are
// untouched, or the soil gave no range for ρ0, and then both have already been filled.
bool TStanNapNF::sweepOwnField(QWidget* source, QString& name, FitHost& host)
{
    if (source == pFrameNap->EditRo0) name = fillRoName();
    else if (source == pFrameNap->EditPKV) name = fillKvName();
    else if (source == pFrameNap->EditPKG) name = fillKgName();
    else if (source == Edit_dLv) name = dlvName();
    else if (source == EditDa_v) name = davName();
    else if (source == Edit_dLg) name = dlgSweepName();
    else if (source == EditDa_g) name = dagName();
    else return false;
    const StanNapNSweep s = stanNapNSweepOf(name);
    const bool soil = name == fillRoName();
    host.offers.push_back(layerfit::sweepOffer(name, soil ? 1 : 2, s.column, s.legend));
    // The fill's ρ0 walks its soil's range (a message when the soil is not in the table).
    return !soil || layerfit::addSoilRange(host, pFrameNap->ComboGrunt->currentText());
}

// --- the working values ----------------------------------------------------------------------------

void TStanNapNF::FitStart()
{
    // The base goes first, so that the ratio set below is not overwritten by its start values.
    TStandNBase::FitStart();
    // S/Lв as the calculation takes it, so a success written back recalculates to its R.
    fit_.in.ratio = -1;
    // Only the fill's part of this copy is used later: FitCompute replaces its `dev` with fit_.in,
    // where the base keeps the device's working values.
    fitFill_ = fillInputs();
    fitFillResult_ = {};
}

// Handles the fill's own names and leaves the rest, such as Lв and S, to the base class.
void TStanNapNF::FitSet(const QString& name, double value)
{
    if (name == fillRoName()) fitFill_.ro0 = value;
    else if (name == fillKvName()) fitFill_.kv = value;
    else if (name == fillKgName()) fitFill_.kg = value;
    else if (name == dlvName()) fitFill_.dlv = value;
    else if (name == davName()) fitFill_.dav = value;
    else if (name.startsWith(dlgName())) fitFill_.dlg = value;
    else if (name == dagName()) fitFill_.dag = value;
    else TStandNBase::FitSet(name, value);
    // Reset after the base's FitSet as well: a new Lв or S would otherwise be calculated with the
    // ratio of the former sizes.
    fit_.in.ratio = -1;
}

// Runs one step on the working values and leaves the form's fields alone. Rтреб is passed as 0, so
// `success` says nothing about the resistance wanted; R itself goes back in the step.
FitStep TStanNapNF::FitCompute()
{
    // Stays true on every early return below; only a step that yields R clears it.
    fitViolated_ = true;
    stanapn::Inputs in = fitFill_;
    in.dev = fit_.in;
    const stanapn::FitEval e = stanapn::Evaluate(in, 0, settings_);
    fitFillResult_ = e.result;
    fit_.eval.violated = e.violated;
    fit_.eval.success = e.success;
    fit_.eval.result = e.result.dev;
    // The reductions thicken the working layers as they do on the form.
    if (layers::hasLayers(e.result.dev.modelV.rows)) fit_.in.rowsV = e.result.dev.modelV.rows;
    // A step refused before the calculation has no layers, and the check then keeps the working
    // ones instead of emptying them.
    if (layers::hasLayers(e.result.dev.modelG.rows)) fit_.in.rowsG = e.result.dev.modelG.rows;
    // A zero is asked about first, as it has a refusal text of its own; then a missing table cell,
    // which names the problem; anything else is a plain violation.
    if (e.violated) {
        const standn::Result& r = e.result.dev;
        if (r.zero) return FitStep::violated(ZeroRefusal(r.problem));
        return r.noCell ? FitStep::missing(r.problem) : FitStep::violated();
    }
    fitViolated_ = false;
    return FitStep::result(e.result.dev.r);
}

// Writes the working values of the fill back to the seven fields.
void TStanNapNF::fitWriteOwnFields()
{
    pFrameNap->EditRo0->setText(num::general(fitFill_.ro0));
    pFrameNap->EditPKV->setText(num::general(fitFill_.kv));
    pFrameNap->EditPKG->setText(num::general(fitFill_.kg));
    Edit_dLv->setText(num::general(fitFill_.dlv));
    EditDa_v->setText(num::general(fitFill_.dav));
    Edit_dLg->setText(num::general(fitFill_.dlg));
    EditDa_g->setText(num::general(fitFill_.dag));
    // This result belongs to the last FitCompute, so the fields and lastFill_ agree only if no
    // FitSet came after it.
    lastFill_ = fitFillResult_;
}
