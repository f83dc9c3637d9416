/*
 * Supplies the stand-specific parts of a calculation that twomodel carries out: the wording of
 * messages, the resistance formula of one stand and the range check of S/Lв. Compute and Evaluate
 * pass the words and the formula along with the inputs, and twomodel does the reductions and sums.
 * Evaluate adds its own gate on the ratio and the stand count before it hands over.
 */
#include "FundSvNCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace fundsvn {

namespace {

const twomodel::Words& fundSvnWords()
{
    static const twomodel::Words w{QStringLiteral("для железобетонных стоек заземляющего устройства"),
                                   QStringLiteral("для железобетонной стойки"), QStringLiteral("железобетонной стойки"),
                                   QStringLiteral("(H1э_г-T)/Lг"), StandsKIMessage(), ConductorKIMessage()};
    return w;
}

twomodel::ElementResistance fundSvnStand(const Inputs& in)
{
    // Kб, Lв and Dв are copied into the closure, so it stays valid after the inputs change or go
    // away; only ρэ is supplied later. Lв and Dв must be above zero.
    return [kb = in.kb, lv = in.lv, dv = in.dv](double pe) {
        return kb * pe / (2 * std::numbers::pi * lv) * std::log(4 * lv / dv);
    };
}

}  // namespace

double StandDiameter(double side, int formula)
{
    // For a side of 0.2 m formula 1 gives 0.255 and the other 0.226. The value goes through its
    // text form so that the calculation uses the same 3 decimals as the display.
    const double d = formula == 1 ? 4 * side / std::numbers::pi : std::sqrt(4 * side * side / std::numbers::pi);
    return num::parseOr(num::format(QStringLiteral("0.###"), d), d);
}

double Ratio(const Inputs& in) { return twomodel::Ratio(in); }

layers::Model ReduceStands(const Inputs& in, bool adjust) { return twomodel::ReduceElements(in, adjust); }

layers::Model ReduceConductor(const Inputs& in, double lg, bool adjust) { return twomodel::ReduceConductor(in, lg, adjust); }

double ConductorLength(const Inputs& in) { return twomodel::ConductorLength(in); }

Result Compute(const Inputs& in) { return twomodel::Compute(in, fundSvnWords(), fundSvnStand(in)); }

QString CheckModels(const Inputs& in, const layers::Model& v, const layers::Model& g, double lgShown)
{
    return twomodel::CheckModels(in, fundSvnWords(), v, g, lgShown);
}

bool RatioInRange(double sOverLv) { return stand::ratioInRange(sOverLv); }

QString RatioMessage()
{
    return QStringLiteral(
        "Ошибка. Отношение расстояния между железобетонными стойками к их длине должно быть в пределах от 0,5 до 6.");
}

FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings)
{
    // A step outside these limits returns a default FitEval and never reaches the model
    // calculation.
    if (!RatioInRange(Ratio(in)) || !stand::countAllowed(in.placement, in.nv, settings)) return {};
    return twomodel::Evaluate(in, fundSvnWords(), fundSvnStand(in), rtreb);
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
