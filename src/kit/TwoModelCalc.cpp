/*
 * Computes the resistance of a group of elements with its connecting conductor, and judges whether
 * the two-layer models behind it lie in the permitted ranges. Compute reduces both sets of layers,
 * looks up ρэ and the utilisation coefficients, and rounds at each stage so that later stages
 * start from the rounded values. Evaluate wraps it for fitting and adds the range limits, while
 * CheckModels gives the same kind of judgement as messages, working from the models' texts. A
 * failure travels as text in Result::problem; nothing here shows a message itself.
 */
#include "TwoModelCalc.h"

#include "CoefLookup.h"
#include "NumText.h"

#include <cmath>
#include <numbers>

namespace twomodel {

namespace {

double twoModelValue(const QString& text)
{
    // An unreadable text becomes NaN, which fails every range test in CheckModels and so ends in a
    // message instead of passing as a zero.
    double v = 0;
    return num::tryParse(text, v) ? v : std::nan("");
}

}  // namespace

QStringList RodRatioTitles() { return {QStringLiteral("p1э_в/p2э_в"), QStringLiteral("H1э_в/Lв"), QStringLiteral("рэ_в/р2э_в")}; }

QStringList ConductorRatioTitles(const QString& depth)
{
    return {QStringLiteral("p1э_г/p2э_г"), depth, QStringLiteral("рэ_г/р2э_г")};
}

namespace {

coef::Result twoModelKI(const Inputs& in, const QString& table)
{
    return stand::utilisationOf(table, in.placement, in.nv, Ratio(in), in.rowsAs, in.ki);
}

QString twoModelThicknessText(const Words& w, bool elements)
{
    return QStringLiteral("Общая толщина слоев многослойного грунта недостаточна для построения двухслойной модели "
                          "земли ")
           + (elements ? w.thicknessV : QStringLiteral("для горизонтального проводника заземляющего устройства"))
           + QStringLiteral(". Добавьте слои грунта или увеличьте толщину имеющихся слоев.");
}

// The model cannot give ρэ: its own problem, or too few layers for it.
QString twoModelProblem(const Words& w, const layers::Model& m, bool elements)
{
    if (!m.problem.isEmpty()) return m.problem;
    if (!m.hasResistivities()) return twoModelThicknessText(w, elements);
    return {};
}

// The elements' model of a fitting step. The steps change the count and the spacing, not the
// elements' layers and length: a step with the same ones takes the model of the step before.
layers::Model twoModelElements(const Inputs& in, bool numbersOnly)
{
    // The stored model has numbers without texts, so a calculation for display goes past it and
    // reduces afresh.
    if (!numbersOnly) return ReduceElements(in, true);
    struct Last {
        bool held = false;
        layers::LayerRows rows;
        double lv = 0;
        layers::ModelSettings settings;
        bool noCreateModel = false;
        layers::Model model;
    };
    // One store per thread, so sweeps on several threads need no lock. The comparison below covers
    // exactly the inputs ReduceElements reads; an input added there has to be added here too, or a
    // stale model would be returned.
    thread_local Last last;
    if (last.held && last.lv == in.lv && last.noCreateModel == in.noCreateModel && last.settings == in.vert
        && last.rows == in.rowsV)
        return last.model;
    last = {true, in.rowsV, in.lv, in.vert, in.noCreateModel, ReduceElements(in, true, true)};
    return last.model;
}

}  // namespace

// A ratio of zero or more set by the caller wins; with the default of -1, S = 6 and Lв = 3 give 2.
double Ratio(const Inputs& in) { return in.ratio >= 0 ? in.ratio : in.s / in.lv; }

// Goes through the text on purpose: 123.456 is written as 123.46 and read back as that number. If
// the text cannot be read, the unrounded value stays.
double EquivalentResistivity(double pe) { return num::parseOr(num::format(QStringLiteral("0.##"), pe), pe); }

layers::Model ReduceElements(const Inputs& in, bool adjust, bool numbersOnly)
{
    return stand::reduceVertical(in.rowsV, in.lv, 0, in.vert, in.noCreateModel, adjust, numbersOnly);
}

layers::Model ReduceConductor(const Inputs& in, double lg, bool adjust, bool numbersOnly)
{
    return stand::reduceConductor(in.rowsG, lg, in.t, in.gor, adjust, numbersOnly);
}

double ConductorLength(const Inputs& in) { return stand::conductorLength(in.placement, in.nv, in.s, in.rowSize, false); }

Result Compute(const Inputs& given, const Words& words, const ElementResistance& rv1, bool numbersOnly)
{
    Result r;
    Inputs in = given;
    r.modelV = twoModelElements(in, numbersOnly);
    // The thickening is one layer of both grids.
    if (r.modelV.thickenedTo && !in.rowsG.isEmpty()) in.rowsG.last().h = *r.modelV.thickenedTo;
    // The elements are reduced first because their thickening has just changed the last conductor
    // layer, which the conductor's reduction must see.
    r.lg = ConductorLength(in);
    r.modelG = ReduceConductor(in, r.lg, true, numbersOnly);
    if (const QString p = twoModelProblem(words, r.modelV, true); !p.isEmpty()) {
        r.problem = p;
        return r;
    }
    // The ratio tables' keys are named as the form's grids title them.
    r.eqV = layers::equivalent(r.modelV, 0, in.lv, RodRatioTitles());
    if (!r.eqV.ok()) {
        r.problem = r.eqV.problem;
        r.noCell = r.eqV.noCell;
        return r;
    }
    r.eqV.pe = EquivalentResistivity(r.eqV.pe);
    r.rv1 = num::round(rv1(r.eqV.pe), 2);
    const coef::Result kiv = twoModelKI(in, QStringLiteral("kivz"));
    // The negated comparison also refuses NaN, and the count is tested before the division by it.
    if (!kiv.value || !(*kiv.value > 0) || in.nv <= 0) {
        r.problem = coef::refusal(kiv, words.kiV);
        r.noCell = true;
        return r;
    }
    r.kiv = *kiv.value;
    // The elements work in parallel and hinder each other: rв = 40, Nв = 4 and a coefficient of
    // 0.8 give 40 / 4 / 0.8 = 12.5.
    r.rv = num::round(r.rv1 / in.nv / r.kiv, 2);
    // Worked out before the conductor is known to count, so its values can be shown in both cases;
    // a failure here is raised only after the useConductor test.
    if (twoModelProblem(words, r.modelG, false).isEmpty())
        r.eqG = layers::equivalent(r.modelG, in.t, r.lg, ConductorRatioTitles(words.depthG));
    r.eqG.pe = EquivalentResistivity(r.eqG.pe);
    if (!in.useConductor) {
        r.r = num::round(r.rv, 2);
        return r;
    }
    if (const QString p = twoModelProblem(words, r.modelG, false); !p.isEmpty()) {
        r.problem = p;
        return r;
    }
    if (!r.eqG.ok()) {
        r.problem = r.eqG.problem;
        r.noCell = r.eqG.noCell;
        return r;
    }
    // With ρэ = 100, Lг = 10, T = 0.5 and dг = 0.02 this is 100 / 62.83 · ln(100 / 0.01) = 14.66.
    // Lг, T and dг must be above zero.
    r.rg1 = num::round(r.eqG.pe / (2 * std::numbers::pi * r.lg) * std::log(r.lg * r.lg / (in.t * in.dg)), 2);
    const coef::Result kig = twoModelKI(in, QStringLiteral("kigz"));
    if (!kig.value || !(*kig.value > 0)) {
        r.problem = coef::refusal(kig, words.kiG);
        r.noCell = true;
        return r;
    }
    r.kig = *kig.value;
    r.rg = num::round(r.rg1 / r.kig, 2);
    r.conductorDone = true;
    r.r = stand::parallelResistance(r.rv, r.rg);
    return r;
}

QString CheckModels(const Inputs& in, const Words& w, const layers::Model& v, const layers::Model& g, double lgShown,
                    const std::function<QString()>& between)
{
    if (const QString p = twoModelProblem(w, v, true); !p.isEmpty()) return p;
    if (in.useConductor)
        if (const QString p = twoModelProblem(w, g, false); !p.isEmpty()) return p;
    const bool real = v.realLayers;
    // Written as "not inside" rather than "below or above", so that NaN counts as outside.
    const auto outside = [](double x, double lo, double hi) { return !(x >= lo && x <= hi); };
    // The ratio is taken from the model's own text when there is one, otherwise from the two
    // resistivities: 50 and 200 give 0.25.
    const double pV = num::round(twoModelValue(v.pe1Pe2.isEmpty() ? num::format(QStringLiteral("0.###"), twoModelValue(v.pe1) / twoModelValue(v.pe2))
                                                                   : v.pe1Pe2),
                                 4);
    if (outside(pV, 0.01, 100))
        return real ? QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                     "двухслойного грунта %1 p1_в/p2_в должно быть в пределах от 0,01 до 100.")
                          .arg(w.ratioV)
                    : QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                     "двухслойной модели земли %1 p1э_в/p2э_в должно быть в пределах от 0,01 до 100.")
                          .arg(w.ratioV);
    if (in.useConductor) {
        const double pG = num::round(twoModelValue(g.pe1) / twoModelValue(g.pe2), 4);
        if (outside(pG, 0.01, 100))
            return QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                  "двухслойной модели земли для горизонтального проводника p1э_г/p2э_г должно быть в "
                                  "пределах от 0,01 до 100.");
    }
    if (between)
        if (const QString p = between(); !p.isEmpty()) return p;
    // Rounded to 5 decimals before the test, so a ratio on the limit is not refused for a stray
    // digit: H1 = 2 and Lв = 5 give 0.4.
    const double hV = num::round(twoModelValue(num::format(QStringLiteral("0.#####"), twoModelValue(v.he1) / in.lv)), 5);
    if (outside(hV, 0.05, 4))
        return real ? QStringLiteral("Ошибка. Относительная глубина заложения %1 H1_в/Lв должна быть в пределах от 0,05 "
                                     "до 4.")
                          .arg(w.depthV)
                    : QStringLiteral("Ошибка. Относительная глубина заложения %1 H1э_в/Lв должна быть в пределах от "
                                     "0,05 до 4.")
                          .arg(w.depthV);
    if (in.useConductor) {
        // The depth is counted from the conductor, not from the surface: H1 = 1.5, T = 0.5 and Lг
        // = 20 give 0.05. An upper layer ending above the conductor gives a negative value and is
        // refused.
        const double hG = num::round(twoModelValue(num::format(QStringLiteral("0.#####"), (twoModelValue(g.he1) - in.t) / lgShown)), 5);
        if (outside(hG, 0, 1))
            return QStringLiteral("Ошибка. Относительная глубина заложения горизонтального проводника %1 должна быть в "
                                  "пределах от 0 до 1.")
                .arg(w.depthG);
    }
    return {};
}

FitEval Evaluate(const Inputs& in, const Words& words, const ElementResistance& rv1, double rtreb)
{
    FitEval e;
    e.result = Compute(in, words, rv1, true);
    // The step starts as violated, and each early return leaves it so; the partial result stays in
    // it for the caller to read the problem.
    if (!e.result.ok() || !(e.result.r > 0) || !std::isfinite(e.result.r)) return e;
    const layers::Equivalent &v = e.result.eqV, &g = e.result.eqG;
    if (!layers::withinLimits(layers::Electrode::Rod, v.p1p2, v.htl)) return e;
    if (in.useConductor && !layers::withinLimits(layers::Electrode::Horizontal, g.p1p2, g.htl)) return e;
    e.violated = false;
    // The small allowance lets a resistance equal to the required one pass despite binary
    // rounding.
    e.success = rtreb + 0.00001 >= e.result.r;
    return e;
}

}  // namespace twomodel
