/*
 * Turns the layer table and the electrode rows into resistances, with computeKont running the
 * whole chain on its own copy of the soil. A reduction may thicken the last layer in that copy, so
 * later electrodes and the conductor start from the table the earlier ones left. The electrodes
 * come first and give Rv, then the conductor gives Rg, and the two are joined in parallel at the
 * end. Many intermediate figures are read back from their rounded cell texts, so that rounding is
 * part of the result. A refusal returns what was filled in up to then together with its message.
 */
#include "KontCalc.h"

#include "CoefLookup.h"
#include "Inapplicable.h"
#include "NumText.h"
#include "StandCore.h"

#include <cmath>
#include <numbers>

namespace kont {

namespace {

QString kontCalcCell(const QStringList& row, int c) { return c < row.size() ? row[c] : QString(); }
// Text that does not parse counts as 0. The ratio and depth checks of step 9 rely on this: an
// empty cell falls below their lower limits and is refused.
double kontCalcNum(const QString& text) { return num::parseOr(text, 0); }
QString kontCalc2(double v) { return num::format(QStringLiteral("0.##"), v); }
QString kontCalc3(double v) { return num::format(QStringLiteral("0.###"), v); }
QString kontCalcR(double v, int decimals) { return num::general(num::round(v, decimals)); }

const QString kNoLayersText = QStringLiteral("Заполните таблицу слоев многослойного грунта. Расчет невозможен.");

QString kontThinText(bool conductor)
{
    return QStringLiteral("Общая толщина слоев многослойного грунта недостаточна для выполнения расчета сопротивления "
                          "растеканию %1. Добавьте слои грунта или увеличьте толщину имеющихся слоев.")
        .arg(conductor ? QStringLiteral("горизонтального проводника") : QStringLiteral("вертикальных электродов"));
}

// Why a reduction gave no model: the soil missing, a cell it cannot take, or too thin.
QString kontReductionText(const layers::Model& m, bool conductor)
{
    // The order matters: missing layers come first, then a specific problem of the reduction. Its
    // general "insufficient" text is replaced by one that names the electrode or the conductor.
    if (m.status == layers::Status::Empty) return kNoLayersText;
    if (!m.problem.isEmpty() && m.problem != layers::insufficientText()) return m.problem;
    return kontThinText(conductor);
}

layers::Model kontReduce(SoilTable& soil, layers::ModelInput in)
{
    const layers::Model m = layers::reduce(in);
    // The new thickness goes into the caller's table, column 6 (H) of the last layer, so the next
    // reduction of the same table already sees it. A last row too short to have that column is
    // left alone.
    if (m.thickenedTo && !soil.empty() && soil.back().size() > 6) soil.back()[6] = *m.thickenedTo;
    return m;
}

}  // namespace

// Only the name cell of the first row decides; an empty table and the single row of empty cells
// both count as no layers.
bool kontHasLayers(const SoilTable& soil) { return !soil.empty() && !kontCalcCell(soil.front(), 0).isEmpty(); }

layers::LayerRows kontLayerRows(const SoilTable& soil, bool conductor)
{
    layers::LayerRows rows;
    // The electrodes take columns 2 and 3, the conductor columns 4 and 5; name, ρ0 and H are
    // shared.
    for (const QStringList& r : soil)
        rows.push_back({kontCalcCell(r, 0), kontCalcCell(r, 1), kontCalcCell(r, conductor ? 4 : 2),
                        kontCalcCell(r, conductor ? 5 : 3), kontCalcCell(r, 6), {}, {}});
    // The reduction gets at least one row, so an empty table looks the same to it as a table with
    // one empty row.
    if (rows.isEmpty()) rows.push_back({});
    return rows;
}

QString kontThicknessSum(const SoilTable& soil)
{
    if (!kontHasLayers(soil)) return {};
    double total = 0;
    for (const QStringList& r : soil) {
        double h = 0;
        // One unreadable thickness voids the whole sum; a partial total would pass for the real
        // one.
        if (!num::tryParse(r.value(6), h) || !std::isfinite(h)) return {};
        total += h;
    }
    return std::isfinite(total) ? num::computed(total) : QString();
}

layers::Model reduceKontRod(SoilTable& soil, double L, double To, const SoilOptions& o)
{
    layers::ModelInput in;
    in.electrode = layers::Electrode::Rod;
    in.rows = kontLayerRows(soil, false);
    in.L = L;
    in.To = To;
    in.settings = o.vert;
    in.noCreateModel = o.noCreateModel;
    in.adjustLastLayer = o.adjustLastLayer;
    return kontReduce(soil, in);
}

layers::Model reduceKontConductor(SoilTable& soil, double Lg, double To, const SoilOptions& o)
{
    // The noCreateModel option is not handed on here, so that field keeps its default for the
    // conductor.
    layers::ModelInput in;
    in.electrode = layers::Electrode::Horizontal;
    in.rows = kontLayerRows(soil, true);
    in.L = Lg;
    in.To = To;
    in.settings = o.gor;
    in.adjustLastLayer = o.adjustLastLayer;
    return kontReduce(soil, in);
}

void putRodModel(QStringList& row, const layers::Model& m)
{
    while (row.size() < 14) row << QString();
    // Columns 0 to 2 (X, Y, L) survive; the rest is cleared so that no figure of an earlier model
    // stays beside the new one. Columns 9 and 11 to 13 are left for computeKont to fill.
    for (int c = 3; c < 14; ++c) row[c].clear();
    row[3] = m.he1;
    row[5] = m.he2;
    if (!m.sufficient()) return;
    row[4] = m.pe1;
    row[6] = m.pe2;
    row[7] = m.pe1Pe2;
    row[8] = m.hTL;
    row[10] = m.pe;
}

ConductorTexts conductorTexts(const layers::Model& m)
{
    ConductorTexts t;
    t.roMin0 = m.roMin0;
    t.roMin = m.roMin;
    if (!m.sufficient()) return t;
    t.he1 = m.he1;
    t.pe1 = m.pe1;
    t.he2 = m.he2;
    t.pe2 = m.pe2;
    t.pe1Pe2 = m.pe1Pe2;
    t.hTL = m.hTL;
    // With inLayer1 set the ratio is 1 and ρэ comes straight from the model. computeKont later
    // replaces or clears both texts according to its own lookup.
    if (m.steps.inLayer1) {
        t.pePe2 = QStringLiteral("1");
        t.pe = m.pe;
    }
    return t;
}

double kontRodResistance(double pe, double L, double t, double d)
{
    // Needs 4t > L, or the second logarithm has no value. With t = To + L/2, as computeKont passes
    // it, 4t - L is 4To + L and stays positive. Example: ρэ 100, L 3, t 2, d 0.016 give 5.305 *
    // (5.927 + 0.394), about 33.53.
    return pe / (2 * std::numbers::pi * L) * (std::log(2 * L / d) + 0.5 * std::log((4 * t + L) / (4 * t - L)));
}

KontCalcResult computeKont(const KontCalcInput& in)
{
    KontCalcResult res;
    res.soil = in.soil;
    // Returns a copy of the result as it stands, so the cells and totals already computed can
    // still be shown next to the error.
    auto fail = [&](const QString& text, CalcFocus focus = CalcFocus::None, int row = -1, int column = -1) {
        res.message = text;
        res.focus = focus;
        res.focusRow = row;
        res.focusColumn = column;
        return res;
    };

    // Step 5: the grid and the distinct lengths.
    for (const QStringList& e : in.electrodes) {
        QStringList row{kontCalcCell(e, 0), kontCalcCell(e, 1), kontCalcCell(e, 2)};
        while (row.size() < 14) row << QString();
        res.grid.push_back(row);
        // Lengths are compared as texts, so "3" and "3,0" count as two and lead step 10 to the sum
        // of conductances.
        if (!res.lengths.contains(row[2])) res.lengths << row[2];
    }

    // Step 6: one model per electrode, its ρэ and its resistance.
    double roMin0 = 0, roMin = 0;
    // Remembered per row because step 9 words its errors differently for real layers and for an
    // equivalent model.
    std::vector<bool> realLayers(res.grid.size(), false);
    res.values.rodG.assign(res.grid.size(), std::nan(""));
    QString lookupProblem;
    int lookupRow = -1, zeroRow = -1;
    for (size_t r = 0; r < res.grid.size(); ++r) {
        QStringList& row = res.grid[r];
        const double L = kontCalcNum(row[2]);
        const layers::Model m = reduceKontRod(res.soil, L, in.toV, in.options);
        putRodModel(row, m);
        // A missing model ends the calculation at once, while a failed lookup or a zero resistance
        // below is only noted and reported after the other rows are filled.
        if (!m.sufficient()) return fail(kontReductionText(m, false));
        realLayers[r] = m.realLayers;
        // The smallest positive value over the electrodes; 0 stands for "none yet" and leaves the
        // text empty in step 7.
        if (m.roMin0Value > 0 && (roMin0 == 0 || m.roMin0Value < roMin0)) roMin0 = m.roMin0Value;
        if (m.roMinValue > 0 && (roMin == 0 || m.roMinValue < roMin)) roMin = m.roMinValue;
        // ρэ as the standard form takes it: the table's ρэ/ρ2э of the model's ratios times the
        // whole ρ2э. A ratio the table cannot bracket gives no ρэ: the electrode keeps no resistance.
        const layers::Equivalent eq = layers::equivalent(m, in.toV, L);
        if (!eq.ok() || eq.pep2 < 0) {
            // Only the first failing row is kept, as the one the focus goes to.
            if (lookupRow < 0) {
                lookupRow = int(r);
                lookupProblem = eq.problem;
            }
            // putRodModel may have put the model's own ρэ here; without a ratio it must not stay.
            row[10].clear();
            continue;
        }
        row[9] = num::computed(eq.pep2);
        row[10] = kontCalc2(eq.pe);
        row[11] = kontCalc3(in.toV + L / 2);
        // ρэ and t as the cells show them; rв,r to 2 decimals as its cell, and gв,r = 1/rв,r of
        // that: a conductance stays whole (its cell shows 5 decimals), since at high ρ those
        // decimals would cut its digits.
        const double rv = num::round(kontRodResistance(kontCalcNum(row[10]), L, kontCalcNum(row[11]), in.dV), 2);
        row[12] = num::general(rv);
        // Reached when the resistance is below half a hundredth. The row then keeps NaN in rodG
        // and an empty column 13.
        if (rv == 0) {
            if (zeroRow < 0) zeroRow = int(r);
            continue;
        }
        res.values.rodG[r] = 1 / rv;
        row[13] = kontCalcR(res.values.rodG[r], 5);
    }

    // Step 7.
    res.roMin0V = roMin0 > 0 ? num::computed(roMin0) : QString();
    res.roMinV = roMin > 0 ? num::computed(roMin) : QString();

    // Step 8.
    const double aLv = kontCalcNum(in.A) / kontCalcNum(in.LvSr);
    int nv = 0;
    num::tryParseInt(in.Nv, nv);

    // Step 9: the limits of the tables, electrode by electrode.
    for (size_t r = 0; r < res.grid.size(); ++r) {
        const QStringList& row = res.grid[r];
        // Rounding comes before the comparison, so 0.00996 becomes 0.01 and passes while 0.0099 is
        // refused.
        const double p = num::round(kontCalcNum(row[7]), 4);
        if (p < 0.01 || p > 100)
            return fail(realLayers[r] ? QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и "
                                                       "нижнего слоев двухслойного грунта для вертикального электрода "
                                                       "p1_в/p2_в должно быть в пределах от 0,01 до 100.")
                                      : QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и "
                                                       "нижнего слоев двухслойной модели земли для вертикального электрода "
                                                       "p1э_в/p2э_в должно быть в пределах от 0,01 до 100."),
                        CalcFocus::RodCell, int(r), 7);
        const double h = num::round(kontCalcNum(row[8]), 5);
        if (h < 0.05 || h > 4)
            return fail(realLayers[r] ? QStringLiteral("Ошибка. Относительная глубина заложения вертикального электрода "
                                                       "(H1_в-Tо)/Lв должна быть в пределах от 0,05 до 4.")
                                      : QStringLiteral("Ошибка. Относительная глубина заложения вертикального электрода "
                                                       "(H1э_в-Tо)/Lв должна быть в пределах от 0,05 до 4."),
                        CalcFocus::RodCell, int(r), 8);
    }
    // Comes after the limits of the whole grid, so a ratio or depth out of range is named first,
    // even in a later row.
    if (lookupRow >= 0)
        return fail(lookupProblem.isEmpty()
                        ? QStringLiteral("Ошибка. Отношение pэ_в/р2э_в не найдено в таблице двухслойной модели земли.")
                        : lookupProblem,
                    CalcFocus::RodCell, lookupRow, 9);
    // An electrode of rв,r 0 within its decimals has no conductance 1/rв,r.
    if (zeroRow >= 0)
        return fail(inapplicable::zeroText(QStringLiteral("сопротивление вертикального электрода")), CalcFocus::RodCell,
                    zeroRow, 12);
    // Must stand before grid[0] is read and before the division by nv.
    if (res.grid.empty() || nv <= 0) return fail(QStringLiteral("Ошибка. В проекте нет вертикальных электродов."));

    // Step 10: one length, rв,1/Nв; else the inverse of the whole conductances' sum, rounded.
    const bool oneLength = res.lengths.size() == 1;
    const double rv1Row = kontCalcNum(res.grid[0][12]);
    double rv = 0;
    // With one length the first row stands for the others: 33.54 over 10 electrodes gives 3.35.
    // With several lengths, rows of 20 and 30 give 1 / (0.05 + 0.0333) = 12.
    if (oneLength) {
        rv = num::round(rv1Row / nv, 2);
    } else {
        double g = 0;
        // No row that skipped its conductance gets this far, as steps 6 and 9 have refused it, so
        // those NaN marks cannot enter the sum.
        for (const double gr : res.values.rodG) g += gr;
        rv = num::round(1 / g, 2);
    }
    res.rv1 = num::general(rv);

    // Step 11.
    if (in.contour ? (nv < 4 || nv > 300) : (nv < 2 || nv > 100))
        return fail(in.contour ? QStringLiteral("Ошибка. Допустимые значения количества вертикальных электродов для "
                                                "контурного заземляющего устройства - 4 .. 300.")
                               : QStringLiteral("Ошибка. Допустимые значения количества вертикальных электродов для "
                                                "рядного заземляющего устройства - 2 .. 100."),
                    CalcFocus::Nv);
    // Step 12.
    if (!in.allowALv && !(aLv > 0.49999 && aLv < 6.00001))
        return fail(QStringLiteral("Ошибка. Отношение среднего расстояния между вертикальными электродами к их средней "
                                   "длине должно быть в пределах от 0,5 до 6."),
                    CalcFocus::A);

    // Step 13.
    const QString razm = in.contour ? QStringLiteral("контур") : QStringLiteral("ряд");
    const coef::Result kiv = coef::utilisation(
        {QStringLiteral("kivz"), razm, nv, aLv, razm,
         QStringLiteral("Коэффициент использования вертикальных электродов не найден. Расчет невозможен.")});
    // A zero coefficient is refused as well, because the resistance is divided by it next.
    if (!kiv.value || *kiv.value == 0) return fail(kiv.problem);
    res.kiv = num::computed(*kiv.value);

    // Step 14.
    const double Rv = num::round(oneLength ? rv1Row / nv / *kiv.value : rv / *kiv.value, 2);
    // With one length Rv was taken from the unrounded quotient, so it can differ from the shown
    // rv1 over kiv: 3.354 / 0.5 gives 6.71, where 3.35 / 0.5 would give 6.7.
    res.rv = num::general(Rv);

    // Step 15: a conductor without a model leaves the electrodes' results.
    const double Lg = kontCalcNum(in.Lg);
    const layers::Model gm = reduceKontConductor(res.soil, Lg, in.toG, in.options);
    res.g = conductorTexts(gm);
    // The reason goes into conductorMessage and not into message, so ok() stays true while rg1,
    // kig, rg and r remain empty.
    if (!gm.sufficient()) {
        res.conductorMessage = kontReductionText(gm, true);
        return res;
    }
    // Set before the limits below, so it stays true even if one of them refuses the conductor.
    res.conductorBuilt = true;

    // Steps 16 and 17: the ratios of the model's whole resistivities and depth, as the form.
    const layers::Equivalent eqG = layers::equivalent(gm, in.toG, Lg);
    // A failed lookup is held back until the ratio and depth limits are checked, since those
    // errors say more precisely what is out of range.
    const bool pep2gFound = eqG.ok() && eqG.pep2 >= 0;
    if (pep2gFound) {
        res.g.pePe2 = num::computed(eqG.pep2);
        res.g.pe = kontCalc2(eqG.pe);
    } else {
        res.g.pePe2.clear();
        res.g.pe.clear();
    }

    // Step 19.
    const double p1p2g = num::round(eqG.p1p2, 4);
    if (p1p2g < 0.01 || p1p2g > 100)
        return fail(QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                   "двухслойной модели земли для горизонтального проводника p1э_г/p2э_г должно быть в "
                                   "пределах от 0,01 до 100."),
                    CalcFocus::Pe1Pe2G);
    if (num::round(eqG.htl, 5) > 1)
        return fail(QStringLiteral("Ошибка. Относительная глубина заложения горизонтального проводника (H1э_г-Tо)/Lг "
                                   "должна быть в пределах от 0 до 1."),
                    CalcFocus::HTLG);
    if (!pep2gFound)
        return fail(eqG.problem.isEmpty()
                        ? QStringLiteral("Ошибка. Отношение pэ_г/р2э_г не найдено в таблице двухслойной модели земли.")
                        : eqG.problem,
                    CalcFocus::Pe1Pe2G);

    // Step 20: from ρэ_г as its field shows it.
    const double rg1 = num::round(kontCalcNum(res.g.pe) / (2 * std::numbers::pi * Lg) * std::log(Lg * Lg / (in.toG * in.dG)), 2);
    // The formula is ρэ / (2π Lг) * ln(Lг² / (To d)). Example: ρэ 100, Lг 20, depth 0.5 and d 0.02
    // give 0.7958 * ln 40000, about 8.43.
    res.rg1 = num::general(rg1);

    // Step 21.
    const coef::Result kig = coef::utilisation(
        {QStringLiteral("kigz"), razm, nv, aLv, razm,
         QStringLiteral("Коэффициент использования горизонтального проводника не найден. Расчет невозможен.")});
    if (!kig.value || *kig.value == 0) return fail(kig.problem);
    res.kig = num::computed(*kig.value);
    // Starts from rg1 already rounded to 2 decimals, unlike Rv of a single length.
    const double Rg = num::round(rg1 / *kig.value, 2);
    res.rg = num::general(Rg);
    const double R = stand::parallelResistance(Rv, Rg);
    // A device of no resistance within its decimals is refused as the forms refuse it.
    if (R == 0) return fail(inapplicable::zeroText(QStringLiteral("сопротивление растеканию")));
    res.r = num::general(R);
    return res;
}

}  // namespace kont
