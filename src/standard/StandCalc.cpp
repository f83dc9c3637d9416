/*
 * Works out the resistance of an earthing device made of vertical electrodes joined by a
 * horizontal conductor, and tests the conditions its inputs must meet. ConditionMessage runs the
 * electrode checks, then the conductor's, and returns the first message met. Compute repeats none
 * of them: it derives rв and rг, then stand::combine joins the two through the coefficients that
 * `ki` supplies.
 */
#include "StandCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace standcalc {

QString DiameterVMessage() { return QStringLiteral("Ошибка. Длина вертикального электрода должна быть больше диаметра."); }
QString DepthMessage() { return QStringLiteral("Ошибка. Глубина заложения должна быть больше либо равна 0,5 м."); }
QString DiameterGMessage()
{
    return QStringLiteral("Ошибка. Длина горизонтального проводника должна быть больше диаметра.");
}
QString DepthLgMessage()
{
    return QStringLiteral("Ошибка. Длина горизонтального проводника должна быть больше глубины заложения более чем в 4 раза.");
}

QString ElectrodeConditionMessage(const Inputs& in)
{
    if (in.layout == stand::Rows && !in.size.valid()) return stand::rowSizeMessage();
    // Refused before the ratio is formed: with a diameter of zero or more, this also keeps a zero
    // Lв out of the division below.
    if (in.dv >= in.lv) return DiameterVMessage();
    if (in.to < 0.5) return DepthMessage();
    if (!stand::ratioInRange(in.s / in.lv)) return stand::ratioMessage();
    return QString();
}

QString ConductorConditionMessage(const Inputs& in, double lgShown, const stand::Settings& s)
{
    if (in.dg >= lgShown) return DiameterGMessage();
    if (lgShown <= 4 * in.to) return DepthLgMessage();
    if (!stand::countAllowed(in.layout, in.nv, s)) return stand::countMessage(in.layout, s);
    return QString();
}

QString ConditionMessage(const Inputs& in, const stand::Settings& s)
{
    const QString m = ElectrodeConditionMessage(in);
    if (!m.isEmpty()) return m;
    return ConductorConditionMessage(in, stand::conductorLength(in.layout, in.nv, in.s, in.size, true), s);
}

double ElectrodeR(double rov, double lv, double dv, double t)
{
    // Compute passes t = To + Lв/2, so 4t − Lв = 4·To + Lв stays positive. With ρ = 100, Lв = 3,
    // Dв = 0,016 and t = 2: 5,305·(5,927 + 0,394) gives 33,53.
    return num::round(rov / (2 * std::numbers::pi * lv) * (std::log(2 * lv / dv) + 0.5 * std::log((4 * t + lv) / (4 * t - lv))), 2);
}

double ConductorR(double rog, double lg, double dg, double to)
{
    // Dг < Lг and Lг > 4·To together make Lг² more than four times Dг·To, so the logarithm is
    // positive.
    return num::round(rog / (2 * std::numbers::pi * lg) * std::log(lg * lg / (dg * to)), 2);
}

Result Compute(const Inputs& in, const stand::Settings& s, const stand::KILookup& ki)
{
    Result r;
    r.rov = num::roundVisible(in.ro0v * in.kv, 5);
    r.t = in.to + in.lv / 2;
    r.rv1 = ElectrodeR(r.rov, in.lv, in.dv, r.t);
    r.rog = num::roundVisible(in.ro0g * in.kg, 5);
    r.lg = stand::conductorLength(in.layout, in.nv, in.s, in.size, false);
    r.rg1 = ConductorR(r.rog, r.lg, in.dg, in.to);
    const stand::Combination c =
        stand::combine(r.rv1, r.rg1, in.nv, in.s / in.lv, stand::coefficientLayout(in.layout, s), ki);
    // Copied whether or not the combination succeeded: `ok` must be read before the values are
    // used.
    r.kiv = c.kiv;
    r.rv = c.rv;
    r.kig = c.kig;
    r.rg = c.rg;
    r.r = c.r;
    r.message = c.message;
    r.ok = c.ok;
    return r;
}

}  // namespace standcalc
