/*
 * Computes the resistance of a grounding device in layered soil, from one set of inputs to a
 * single rounded result. The electrodes' soil is reduced first, because a thickening of its last
 * layer is carried into the conductor's soil before that is reduced in turn. Each stage takes the
 * rounded value of the one before it, and the first stage that fails puts its message in the
 * result and ends the run. A separate check reads the models' texts and applies the range limits,
 * while the fitting step repeats such limits on the numbers alone. The functions keep no state
 * between calls.
 */
#include "StandNCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace standn {

namespace {

// Text that does not parse becomes NaN rather than 0, so a bad field fails the later comparisons
// instead of passing as a real thickness or ratio.
double standNValue(const QString& text)
{
    double v = 0;
    return num::tryParse(text, v) ? v : std::nan("");
}

// Formats and parses the number again, so the next step works with the digits the mask keeps; if
// the text cannot be parsed, x itself is returned.
double standNReadBack(const char* mask, double x) { return num::parseOr(num::format(QLatin1String(mask), x), x); }

// Both coefficients, of the electrodes and of the conductor, go through here with the same
// placement, count and ratio; only the table name differs.
coef::Result standNKI(const Inputs& in, const QString& table)
{
    return stand::utilisationOf(table, in.placement, in.nv, Ratio(in), in.rowsAs, in.ki);
}

// The model cannot give ρэ: its own problem, or too few layers for it.
QString standNModelProblem(const layers::Model& m, bool electrodes)
{
    return stand::modelProblem(m, electrodes ? QStringLiteral("для вертикальных электродов")
                                             : QStringLiteral("для горизонтального проводника"));
}

QString standNLgMessage()
{
    return QStringLiteral("Ошибка. Длина горизонтального проводника Lг должна быть больше 0. Проверьте количество "
                          "вертикальных электродов, их размещение и расстояние между ними.");
}

// Written as a negated "inside" test so that NaN counts as outside; x < lo || x > hi would let NaN
// through.
bool standNOutside(double x, double lo, double hi) { return !(x >= lo && x <= hi); }

// A bound to 3 decimals, a step of 0,001 back inside when the rounding crossed it; the bound is
// compared at 9 decimals, so binary noise (5 - 4,9 = 0,0999...) crosses nothing.
double standNLowerBound(double bound)
{
    // For 1.2344 the rounding gives 1.234, which is below the bound, so 1.235 is returned. For 5 -
    // 4.9 both roundings give 0.1 and no step is added.
    const double r = num::round(bound, 3);
    return r < num::round(bound, 9) ? num::round(r + 0.001, 3) : r;
}

double standNUpperBound(double bound)
{
    // The mirror case: 1.2346 rounds up to 1.235, above the bound, so 1.234 is returned.
    const double r = num::round(bound, 3);
    return r > num::round(bound, 9) ? num::round(r - 0.001, 3) : r;
}

Result& standNZero(Result& r, const QString& what)
{
    r.problem = what;
    r.zero = true;
    return r;
}

}  // namespace

QString ZeroElectrodeResistivity() { return QStringLiteral("эквивалентное удельное сопротивление грунта для вертикального электрода"); }
QString ZeroConductorResistivity()
{
    return QStringLiteral("эквивалентное удельное сопротивление грунта для горизонтального проводника");
}

double ElectrodeTop(const Inputs& in) { return in.variant == Variant::Tops ? in.depth : 0; }

QStringList RatioTitles(bool rod, bool tops)
{
    if (rod)
        return {QStringLiteral("p1э_в/p2э_в"), tops ? QStringLiteral("(H1э_в-To)/Lв") : QStringLiteral("H1э_в/Lв"),
                QStringLiteral("рэ_в/р2э_в")};
    return {QStringLiteral("p1э_г/p2э_г"), tops ? QStringLiteral("(H1э_г-Tо)/Lг") : QStringLiteral("(H1э_г-T)/Lг"),
            QStringLiteral("рэ_г/р2э_г")};
}

// A negative ratio means "not given"; a given 0 is used as it stands. Without a given ratio, lv
// must not be 0.
double Ratio(const Inputs& in) { return in.ratio >= 0 ? in.ratio : in.s / in.lv; }

bool TwoLayerCase(const Inputs& in)
{
    // The count of two is tested first, so first() below is reached only with rows present.
    if (!in.noCreateModel || layers::layerCount(in.rowsV) != 2) return false;
    // The comparison is strict: a first layer ending exactly at the tops, or one whose thickness
    // does not parse, does not count as the two-layer case.
    return in.variant == Variant::Surface || standNValue(in.rowsV.first().h) > in.depth;
}

layers::Model ReduceElectrodes(const Inputs& in, bool adjust, bool numbersOnly)
{
    return stand::reduceVertical(in.rowsV, in.lv, ElectrodeTop(in), in.vert, in.noCreateModel, adjust, numbersOnly);
}

layers::Model ReduceConductor(const Inputs& in, double lg, bool adjust, bool numbersOnly)
{
    // Unlike the electrodes' reduction, this one is not given noCreateModel, so the switch has no
    // effect on the conductor.
    return stand::reduceConductor(in.rowsG, lg, in.depth, in.gor, adjust, numbersOnly);
}

double ConductorLength(const Inputs& in) { return stand::conductorLength(in.placement, in.nv, in.s, in.rowSize, false); }

double MiddleDepth(double to, double lv) { return standNReadBack("0.###", to + lv / 2); }

// Moves the depth only when it breaks a bound. With h1 = 10, lv = 2 and to = 0.7 the lower bound
// is 10 - 8 = 2, so 2 is returned and (10 - 2)/2 = 4. The floor of 0.1 comes last and outranks
// both bounds.
double TiedDepth(double h1, double lv, double to)
{
    if (num::round(h1 - 4 * lv, 3) > to) to = standNLowerBound(h1 - 4 * lv);
    if (num::round(h1 - 0.05 * lv, 3) < to) to = standNUpperBound(h1 - 0.05 * lv);
    return to < 0.1 ? 0.1 : to;
}

// The same link solved for the length. With h1 = 5 and to = 0.7, h is 4.3 and the length may run
// from 1.075 to 86, so lv = 1 becomes 1.075. It needs h1 > to: otherwise the upper bound is not
// positive and pulls lv down with it.
double TiedLength(double h1, double to, double lv)
{
    const double h = h1 - to;
    if (num::round(h / 4, 3) > lv) lv = standNLowerBound(h / 4);
    if (num::round(h / 0.05, 3) < lv) lv = standNUpperBound(h / 0.05);
    return lv;
}

// With pe = 100, lv = 3 and dv = 0.016, an electrode from the surface gives 5.305·ln(750) = 35.12.
// With its top at 0.7 the middle lies at 2.2 and the result is 5.305·(ln(375) + 0.5·ln(11.8/5.8))
// = 33.33.
double ElectrodeR(const Inputs& in, double pe)
{
    const double lv = in.lv, k = pe / (2 * std::numbers::pi * lv);
    if (in.variant == Variant::Surface) return num::round(k * std::log(4 * lv / in.dv), 2);
    const double t = MiddleDepth(in.depth, lv);
    return num::round(k * (std::log(2 * lv / in.dv) + 0.5 * std::log((4 * t + lv) / (4 * t - lv))), 2);
}

// With pe = 100, lg = 12, depth = 0.7 and dg = 0.016 this is 1.326·ln(144/0.0112) = 12.55. Length,
// depth and diameter must all be above 0.
double ConductorR(double pe, double lg, double depth, double dg)
{
    return num::round(pe / (2 * std::numbers::pi * lg) * std::log(lg * lg / (depth * dg)), 2);
}

double EquivalentResistivity(const layers::Equivalent& eq) { return standNReadBack("0.##", eq.pe); }

QString CapMessage(const Inputs& in)
{
    const double cap = in.gor.hMax;
    // A cap of 0 or less turns the check off. A depth equal to the cap at 3 decimals is refused:
    // with a cap of 5, 5 fails and 4.999 passes.
    if (!(cap > 0) || num::round(in.depth, 3) < num::round(cap, 3)) return {};
    const QString symbol = in.variant == Variant::Tops ? QStringLiteral("Tо") : QStringLiteral("T");
    // The cap named as the settings dialog shows it: the user never sees the field's name.
    return QStringLiteral("Ошибка. Глубина заложения горизонтального проводника %1 = %2 м должна быть меньше "
                          "максимальной расчетной глубины для одиночного горизонтального заземлителя (Нрасч.макс. = "
                          "%3 м, см. диалог \"Параметры программы\", вкладка \"Двухслойные модели\", панель "
                          "\"Двухслойная модель земли для заземляющих устройств, содержащих только горизонтальные "
                          "проводники\").")
        .arg(symbol, num::general(in.depth), num::general(cap));
}

Result Compute(const Inputs& given, bool numbersOnly)
{
    Result r;
    // A working copy, because the conductor's last layer may be overwritten below and the caller's
    // rows must stay as they are.
    Inputs in = given;
    r.modelV = ReduceElectrodes(in, true, numbersOnly);
    // The thickening is one layer of both grids.
    if (r.modelV.thickenedTo && !in.rowsG.isEmpty()) in.rowsG.last().h = *r.modelV.thickenedTo;
    if (const QString p = standNModelProblem(r.modelV, true); !p.isEmpty()) {
        r.problem = p;
        return r;
    }
    // The ratio tables' keys are named as the form's grids title them.
    const bool tops = in.variant == Variant::Tops;
    r.eqV = layers::equivalent(r.modelV, ElectrodeTop(in), in.lv, RatioTitles(true, tops));
    if (!r.eqV.ok()) {
        r.problem = r.eqV.problem;
        r.noCell = r.eqV.noCell;
        return r;
    }
    // Replaces the raw value, so the formulas below and whoever reads the result see the same
    // two-decimal number.
    r.eqV.pe = EquivalentResistivity(r.eqV);
    if (in.variant == Variant::Tops) r.t = MiddleDepth(in.depth, in.lv);
    // The exact comparison with 0 works because the value was read back from two decimals: 0.004
    // has already become 0. The built-in formula multiplies by it and needs no such guard.
    if (in.electrodeR) {
        // The fill's formula divides by ρэ: one that comes out 0 within its decimals is refused.
        if (r.eqV.pe == 0) return standNZero(r, ZeroElectrodeResistivity());
        r.rv1 = num::round(in.electrodeR(r.eqV.pe), 2);
    } else {
        r.rv1 = ElectrodeR(in, r.eqV.pe);
    }
    const coef::Result kiv = standNKI(in, QStringLiteral("kivz"));
    // A count of 0 or less is refused here together with a missing coefficient, since both are
    // divisors below. The values found so far stay in the result.
    if (!kiv.value || !(*kiv.value > 0) || in.nv <= 0) {
        r.problem = coef::refusal(kiv, ElectrodeKIMessage());
        r.kiMissing = r.noCell = true;
        return r;
    }
    r.kiv = *kiv.value;
    // With rv1 = 33.33, five electrodes and a coefficient of 0.7 this is 33.33/5/0.7 = 9.52.
    r.rv = num::round(r.rv1 / in.nv / r.kiv, 2);
    r.lg = ConductorLength(in);
    // One electrode in a row gives a length of (1 - 1)·S = 0. The run must stop before the
    // conductor's reduction and formula, which use this length.
    if (!(r.lg > 0) || !std::isfinite(r.lg)) {
        r.problem = standNLgMessage();
        return r;
    }
    if (const QString p = CapMessage(in); !p.isEmpty()) {
        r.problem = p;
        return r;
    }
    // Takes the rows from the working copy, so a thickening made for the electrodes is already in
    // them.
    r.modelG = ReduceConductor(in, r.lg, true, numbersOnly);
    if (const QString p = standNModelProblem(r.modelG, false); !p.isEmpty()) {
        r.problem = p;
        return r;
    }
    r.eqG = layers::equivalent(r.modelG, in.depth, r.lg, RatioTitles(false, tops));
    if (!r.eqG.ok()) {
        r.problem = r.eqG.problem;
        r.noCell = r.eqG.noCell;
        return r;
    }
    r.eqG.pe = EquivalentResistivity(r.eqG);
    if (in.conductorR) {
        if (r.eqG.pe == 0) return standNZero(r, ZeroConductorResistivity());
        r.rg1 = num::round(in.conductorR(r.eqG.pe, r.lg), 2);
    } else {
        r.rg1 = ConductorR(r.eqG.pe, r.lg, in.depth, in.dg);
    }
    const coef::Result kig = standNKI(in, QStringLiteral("kigz"));
    if (!kig.value || !(*kig.value > 0)) {
        r.problem = coef::refusal(kig, ConductorKIMessage());
        r.kiMissing = r.noCell = true;
        return r;
    }
    r.kig = *kig.value;
    // There is one conductor, so only the coefficient divides: 12.55/0.8 = 15.69. In parallel with
    // 9.52 that gives about 5.92.
    r.rg = num::round(r.rg1 / r.kig, 2);
    r.r = stand::parallelResistance(r.rv, r.rg);
    return r;
}

// Reads the thickness and ratio texts of the models, so they must come from reductions run without
// numbersOnly; an empty text would fail as out of range.
QString CheckModels(const Inputs& in, const layers::Model& v, const layers::Model& g, double lgShown)
{
    if (const QString p = standNModelProblem(v, true); !p.isEmpty()) return p;
    // Lг = 0 (one electrode typed in automatic mode) would divide below.
    if (!(lgShown > 0) || !std::isfinite(lgShown)) return standNLgMessage();
    if (const QString p = CapMessage(in); !p.isEmpty()) return p;
    if (const QString p = standNModelProblem(g, false); !p.isEmpty()) return p;
    const bool real = TwoLayerCase(in);
    const bool tops = in.variant == Variant::Tops;
    // Rounding comes before the comparison, so 0.00996 becomes 0.01 and passes.
    const double pV = num::round(standNValue(v.pe1Pe2), 4);
    if (standNOutside(pV, 0.01, 100))
        return real ? QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                     "двухслойного грунта для вертикального электрода p1_в/p2_в должно быть в пределах "
                                     "от 0,01 до 100.")
                    : QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                     "двухслойной модели земли для вертикального электрода p1э_в/p2э_в должно быть в "
                                     "пределах от 0,01 до 100.");
    const double pG = num::round(standNValue(g.pe1Pe2), 4);
    if (standNOutside(pG, 0.01, 100))
        return QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                              "двухслойной модели земли для горизонтального проводника p1э_г/p2э_г должно быть в "
                              "пределах от 0,01 до 100.");
    // Measured from the electrodes' tops: he1 = 5, a top at 0.7 and lv = 3 give 4.3/3 = 1.43333,
    // inside the range.
    const double hV = num::round(standNReadBack("0.#####", (standNValue(v.he1) - ElectrodeTop(in)) / in.lv), 5);
    if (standNOutside(hV, 0.05, 4)) {
        const QString h = (real ? QStringLiteral("H1_в") : QStringLiteral("H1э_в"));
        const QString d = tops ? QStringLiteral("(") + h + QStringLiteral("-Tо)/Lв") : h + QStringLiteral("/Lв");
        return QStringLiteral("Ошибка. Относительная глубина заложения вертикального электрода %1 должна быть в "
                              "пределах от 0,05 до 4.")
            .arg(d);
    }
    // Only the upper limit is tested, although the message names a range from 0. NaN needs its own
    // test because hG > 1 is false for it.
    const double hG = num::round(standNReadBack("0.#####", (standNValue(g.he1) - in.depth) / lgShown), 5);
    if (hG > 1 || std::isnan(hG))
        return QStringLiteral("Ошибка. Относительная глубина заложения горизонтального проводника (H1э_г-%1)/Lг должна "
                              "быть в пределах от 0 до 1.")
            .arg(tops ? QStringLiteral("Tо") : QStringLiteral("T"));
    // Uses the spacing and length directly and ignores a ratio supplied by the caller, unlike the
    // fitting step.
    if (!stand::ratioInRange(in.s / in.lv)) return stand::ratioMessage();
    return {};
}

FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings)
{
    FitEval e;
    // These two tests need no soil model, so a step that fails them is rejected before the costly
    // part. Every early return leaves violated as true.
    if (!stand::ratioInRange(Ratio(in)) || !stand::countAllowed(in.placement, in.nv, settings)) return e;
    // With numbersOnly the texts are empty, so the limits below are checked on the numeric fields
    // of the two equivalents, not through CheckModels.
    e.result = Compute(in, true);
    if (!e.result.ok() || !(e.result.r > 0) || !std::isfinite(e.result.r)) return e;
    const layers::Equivalent &v = e.result.eqV, &g = e.result.eqG;
    if (!layers::withinLimits(layers::Electrode::Rod, v.p1p2, v.htl)) return e;
    // The conductor's relative depth is bounded above only.
    if (standNOutside(num::round(g.p1p2, 4), 0.01, 100) || num::round(g.htl, 5) > 1) return e;
    // Cleared only after every limit has passed. A step can then be valid without success: for
    // rtreb = 4, a result of 4.00 succeeds and 4.01 does not.
    e.violated = false;
    e.success = rtreb + 0.00001 >= e.result.r;
    return e;
}

QString ElectrodeKIMessage() { return stand::electrodeCoefficientMessage(); }

QString ConductorKIMessage()
{
    return QStringLiteral("Коэффициент использования горизонтального проводника не найден. Расчет невозможен.");
}

}  // namespace standn
