/*
 * Computes the resistance of the device with fill by handing the fill's rв and rг to the
 * calculation of the device without fill as callbacks, so the rest of that arithmetic is not
 * repeated here. Compute serves a single calculation and Evaluate a fitting step; both go through
 * the same callbacks and the same rounded lengths and resistivities, which keeps their R alike.
 */
#include "StanNapNCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace stanapn {

namespace {

// The device's inputs with the fill's formulas of rв and rг.
standn::Inputs stanNapNWithFill(const Inputs& in)
{
    // The callbacks hold their own copy of `in`, so the inputs returned stay usable after the
    // caller's are gone.
    standn::Inputs dev = in.dev;
    dev.variant = standn::Variant::Tops;
    dev.electrodeR = [in](double pe) { return ElectrodeR(in, pe); };
    dev.conductorR = [in](double pe, double lg) { return ConductorR(in, pe, lg); };
    return dev;
}

}  // namespace

double FillResistivity(double ro0, double k) { return num::roundVisible(ro0 * k, 5); }

double ElectrodeFillLength(double lv, double dlv) { return num::round(lv + 2 * dlv, 3); }

// With Lг 15 and dL_г 0,5 a row gives 16; any other placement ignores dL_г and returns Lг
// unrounded.
double ConductorFillLength(const QString& placement, double lg, double dlg)
{
    return placement == stand::Row ? num::round(lg + 2 * dlg, 3) : lg;
}

// ρэ cancels in the last term, so the fill adds ρн·ln(Da_в/dв)/(2π·Lв) whatever the soil. The
// second logarithm needs La_в below 4·T.
double ElectrodeR(const Inputs& in, double pe)
{
    const double lv = in.dev.lv, t = standn::MiddleDepth(in.dev.depth, lv);
    const double la = ElectrodeFillLength(lv, in.dlv), da = in.dav;
    const double ron = FillResistivity(in.ro0, in.kv);
    return num::round(pe / (2 * std::numbers::pi * lv)
                          * (std::log(2 * la / da) + 0.5 * std::log((4 * t + la) / (4 * t - la))
                             + ron / pe * std::log(da / in.dev.dv)),
                      2);
}

// `formula` changes only the length in the denominator: the logarithms take La_г in both cases.
// Outside a row La_г is Lг, so both formulas give the same rг. To divides, so it must be above 0.
double ConductorR(const Inputs& in, double pe, double lg)
{
    const double to = in.dev.depth, da = in.dag;
    const double la = ConductorFillLength(in.dev.placement, lg, in.dlg);
    const double x = in.formula == Formula::ByConductor ? lg : la;
    const double ron = FillResistivity(in.ro0, in.kg);
    return num::round(pe / (2 * std::numbers::pi * x)
                          * (std::log(2 * la / da) + std::log((la + std::sqrt(la * la + 16 * to * to)) / (4 * to))
                             + ron / pe * std::log(da / in.dev.dg)),
                      2);
}

Result Compute(const Inputs& in)
{
    Result r;
    r.rov = FillResistivity(in.ro0, in.kv);
    r.rog = FillResistivity(in.ro0, in.kg);
    r.dev = standn::Compute(stanNapNWithFill(in));
    r.lav = ElectrodeFillLength(in.dev.lv, in.dlv);
    // La_г needs the Lг the device's calculation finds; it stays 0 when that fails.
    if (r.dev.ok()) r.lag = ConductorFillLength(in.dev.placement, r.dev.lg, in.dlg);
    return r;
}

// Equality passes, and rounding both sides keeps binary noise from refusing it: Da_г 1,4 with To
// 0,7 fits. Only the first failure is reported.
QString CheckFill(const Inputs& in)
{
    const double to = num::round(in.dev.depth, 3);
    if (num::round(in.dlv, 3) > to)
        return QStringLiteral("Ошибка. Разность полудлин наполнителя и вертикального электрода не должна быть больше "
                              "расстояния от поверхности земли до верхнего края электрода.");
    if (num::round(in.dag / 2, 3) > to)
        return QStringLiteral("Ошибка. Радиус наполнителя горизонтального проводника не должен быть больше глубины "
                              "заложения проводника.");
    return {};
}

bool FillFits(const Inputs& in) { return CheckFill(in).isEmpty(); }

// A step refused by these first conditions returns the defaults: violated, with an empty result.
FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings)
{
    FitEval e;
    if (!stand::ratioInRange(standn::Ratio(in.dev)) || !stand::countAllowed(in.dev.placement, in.dev.nv, settings)
        || !FillFits(in))
        return e;
    const standn::FitEval dev = standn::Evaluate(stanNapNWithFill(in), rtreb, settings);
    e.violated = dev.violated;
    e.success = dev.success;
    e.result.dev = dev.result;
    e.result.rov = FillResistivity(in.ro0, in.kv);
    e.result.rog = FillResistivity(in.ro0, in.kg);
    e.result.lav = ElectrodeFillLength(in.dev.lv, in.dlv);
    e.result.lag = ConductorFillLength(in.dev.placement, dev.result.lg, in.dlg);
    return e;
}

}  // namespace stanapn
