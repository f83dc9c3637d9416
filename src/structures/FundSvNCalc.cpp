#include "FundSvNCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace fundsvn {

namespace {

double fundSvnValue(const QString& text)
{
    double v = 0;
    return num::tryParse(text, v) ? v : std::nan("");
}

std::optional<double> fundSvnKI(const Inputs& in, const QString& table)
{
    return stand::utilisationOf(table, in.placement, in.nv, Ratio(in), in.rowsAs, in.ki);
}

// The model cannot give ρэ: its own problem, or too few layers for it.
QString fundSvnModelProblem(const layers::Model& m, bool stands)
{
    return stand::modelProblem(m, stands ? QStringLiteral("для железобетонных стоек")
                                         : QStringLiteral("для горизонтального проводника"));
}

}  // namespace

double StandDiameter(double side, int formula)
{
    const double d = formula == 1 ? 4 * side / std::numbers::pi : std::sqrt(4 * side * side / std::numbers::pi);
    return num::parseOr(num::format(QStringLiteral("0.###"), d), d);
}

double Ratio(const Inputs& in) { return in.ratio >= 0 ? in.ratio : in.s / in.lv; }

layers::Model ReduceStands(const Inputs& in, bool adjust)
{
    return stand::reduceVertical(in.rowsV, in.lv, 0, in.vert, in.noCreateModel, adjust);
}

layers::Model ReduceConductor(const Inputs& in, double lg, bool adjust)
{
    return stand::reduceConductor(in.rowsG, lg, in.t, in.gor, adjust);
}

double ConductorLength(const Inputs& in) { return stand::conductorLength(in.placement, in.nv, in.s, in.rowSize, false); }

Result Compute(const Inputs& given)
{
    Result r;
    Inputs in = given;
    r.modelV = ReduceStands(in, true);
    // The thickening is one layer of both grids.
    if (r.modelV.thickenedTo && !in.rowsG.isEmpty()) in.rowsG.last().h = *r.modelV.thickenedTo;
    r.lg = ConductorLength(in);
    r.modelG = ReduceConductor(in, r.lg, true);
    if (const QString p = fundSvnModelProblem(r.modelV, true); !p.isEmpty()) {
        r.problem = p;
        return r;
    }
    r.eqV = layers::equivalent(r.modelV, 0, in.lv);
    if (!r.eqV.ok()) {
        r.problem = r.eqV.problem;
        return r;
    }
    r.rv1 = num::round(in.kb * r.eqV.pe / (2 * std::numbers::pi * in.lv) * std::log(4 * in.lv / in.dv), 2);
    const auto kiv = fundSvnKI(in, QStringLiteral("kivz"));
    if (!kiv || !(*kiv > 0) || in.nv <= 0) {
        r.problem = StandsKIMessage();
        return r;
    }
    r.kiv = *kiv;
    r.rv = num::round(r.rv1 / in.nv / r.kiv, 2);
    if (fundSvnModelProblem(r.modelG, false).isEmpty()) r.eqG = layers::equivalent(r.modelG, in.t, r.lg);
    if (!in.useConductor) {
        r.r = num::round(r.rv, 2);
        return r;
    }
    if (const QString p = fundSvnModelProblem(r.modelG, false); !p.isEmpty()) {
        r.problem = p;
        return r;
    }
    if (!r.eqG.ok()) {
        r.problem = r.eqG.problem;
        return r;
    }
    r.rg1 = num::round(r.eqG.pe / (2 * std::numbers::pi * r.lg) * std::log(r.lg * r.lg / (in.t * in.dg)), 2);
    const auto kig = fundSvnKI(in, QStringLiteral("kigz"));
    if (!kig || !(*kig > 0)) {
        r.problem = ConductorKIMessage();
        return r;
    }
    r.kig = *kig;
    r.rg = num::round(r.rg1 / r.kig, 2);
    r.conductorDone = true;
    r.r = r.rv + r.rg == 0 ? 0 : num::round(r.rv * r.rg / (r.rv + r.rg), 2);
    return r;
}

QString CheckModels(const Inputs& in, const layers::Model& v, const layers::Model& g, double lgShown)
{
    if (const QString p = fundSvnModelProblem(v, true); !p.isEmpty()) return p;
    if (in.useConductor)
        if (const QString p = fundSvnModelProblem(g, false); !p.isEmpty()) return p;
    const bool real = v.realLayers;
    const auto outside = [](double x, double lo, double hi) { return !(x >= lo && x <= hi); };
    const double pV = num::round(fundSvnValue(v.pe1Pe2.isEmpty() ? num::format(QStringLiteral("0.###"), fundSvnValue(v.pe1) / fundSvnValue(v.pe2))
                                                                  : v.pe1Pe2),
                                 4);
    if (outside(pV, 0.01, 100))
        return real ? QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                     "двухслойного грунта для железобетонной стойки p1_в/p2_в должно быть в пределах "
                                     "от 0,01 до 100.")
                    : QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                     "двухслойной модели земли для железобетонной стойки p1э_в/p2э_в должно быть в "
                                     "пределах от 0,01 до 100.");
    if (in.useConductor) {
        const double pG = num::round(fundSvnValue(g.pe1) / fundSvnValue(g.pe2), 4);
        if (outside(pG, 0.01, 100))
            return QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                  "двухслойной модели земли для горизонтального проводника p1э_г/p2э_г должно быть в "
                                  "пределах от 0,01 до 100.");
    }
    const double hV = num::round(fundSvnValue(num::format(QStringLiteral("0.#####"), fundSvnValue(v.he1) / in.lv)), 5);
    if (outside(hV, 0.05, 4))
        return real ? QStringLiteral("Ошибка. Относительная глубина заложения железобетонной стойки H1_в/Lв должна быть в "
                                     "пределах от 0,05 до 4.")
                    : QStringLiteral("Ошибка. Относительная глубина заложения железобетонной стойки H1э_в/Lв должна быть "
                                     "в пределах от 0,05 до 4.");
    if (in.useConductor) {
        const double hG = num::round(fundSvnValue(num::format(QStringLiteral("0.#####"), (fundSvnValue(g.he1) - in.t) / lgShown)), 5);
        if (outside(hG, 0, 1))
            return QStringLiteral("Ошибка. Относительная глубина заложения горизонтального проводника (H1э_г-T)/Lг "
                                  "должна быть в пределах от 0 до 1.");
    }
    return {};
}

bool RatioInRange(double sOverLv) { return stand::ratioInRange(sOverLv); }

QString RatioMessage()
{
    return QStringLiteral(
        "Ошибка. Отношение расстояния между железобетонными стойками к их длине должно быть в пределах от 0,5 до 6.");
}

FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings)
{
    FitEval e;
    if (!RatioInRange(Ratio(in)) || !stand::countAllowed(in.placement, in.nv, settings)) return e;
    e.result = Compute(in);
    if (!e.result.ok() || !(e.result.r > 0) || !std::isfinite(e.result.r)) return e;
    const layers::Equivalent &v = e.result.eqV, &g = e.result.eqG;
    if (!layers::withinLimits(layers::Electrode::Rod, v.p1p2, v.htl)) return e;
    if (in.useConductor && !layers::withinLimits(layers::Electrode::Horizontal, g.p1p2, g.htl)) return e;
    e.violated = false;
    e.success = rtreb + 0.00001 >= e.result.r;
    return e;
}

QString StandsKIMessage()
{
    return QStringLiteral("Коэффициент использования железобетонных стоек не найден. Расчет невозможен.");
}

QString ConductorKIMessage()
{
    return QStringLiteral("Коэффициент использования горизонтального проводника не найден. Расчет невозможен.");
}

}  // namespace fundsvn
