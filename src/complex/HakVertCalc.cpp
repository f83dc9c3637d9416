/*
 * Supplies the shared two-model arithmetic with what is particular to vertical electrodes in fill:
 * the message words, a function for the resistance of one electrode, and the limits on depth, S/Lв
 * and diameters. Compute runs the calculation, CheckModels answers with the text of a broken
 * limit, and Evaluate tests the limits without any text before it calculates a fitting step.
 * Nothing is kept between calls except the word set, which is built on first use.
 */
#include "HakVertCalc.h"

#include "NumText.h"

#include <cmath>
#include <numbers>

namespace hakvert {

namespace {

const twomodel::Words& hakVertWords()
{
    static const twomodel::Words w{QStringLiteral("для вертикальных электродов заземляющего устройства"),
                                   QStringLiteral("для вертикального электрода"), QStringLiteral("вертикального электрода"),
                                   QStringLiteral("(H1э_г-Tо)/Lг"), ElectrodesKIMessage(), ConductorKIMessage()};
    return w;
}

twomodel::ElementResistance hakVertElectrode(const Inputs& in)
{
    // The lambda holds its own copy of the inputs, so it outlives the caller's Inputs; only the
    // soil resistivity pe is left for the shared arithmetic to supply.
    return [in](double pe) { return ElectrodeResistance(in.formula, in.c, in.lv, in.dv, in.da, pe, FillResistivity(in)); };
}

// The conditions that need no calculation: the depth, the diameters, S/Lв and the count.
bool hakVertAdmissible(const Inputs& in, const stand::Settings& settings)
{
    if (num::round(in.t, 4) < 0.5) return false;
    if (!RatioInRange(twomodel::Ratio(in)) || !stand::countAllowed(in.placement, in.nv, settings)) return false;
    const double da = num::round(in.da, 4);
    return da > num::round(in.dv, 4) && da >= 0.15;
}

}  // namespace

double FillResistivity(const Inputs& in) { return num::roundVisible(in.ro0n * in.kpn, 5); }

double ElectrodeResistance(int formula, double c, double lv, double dv, double da, double pe, double pn)
{
    const double k = c / (2 * std::numbers::pi * lv);
    if (formula == 1) {
        const double q = std::sqrt(lv * lv + da * da / 4);
        // q exceeds lv only through da, so da must not be zero, or the divisor q - lv vanishes.
        return k * (pn * std::log(4 * lv / dv) + 0.5 * (pe - pn) * std::log((q + lv) / (q - lv)));
    }
    // When soil and fill have equal resistivity the da logarithms cancel and k*pe*(ln(8*lv/dv)-1)
    // remains: c 0.2, lv 3, dv 0.05 and 100 for both give about 5.49.
    return k * (pe * (std::log(8 * lv / da) - 1) + pn * (std::log(8 * lv / dv) - 1) - pn * (std::log(8 * lv / da) - 1));
}

Result Compute(const Inputs& in) { return twomodel::Compute(in, hakVertWords(), hakVertElectrode(in)); }

QString CheckModels(const Inputs& in, const layers::Model& v, const layers::Model& g, double lgShown)
{
    return twomodel::CheckModels(in, hakVertWords(), v, g, lgShown, [&in]() -> QString {
        if (num::round(in.t, 3) < 0.5) return DepthMessage();
        if (!(num::round(in.dv, 3) < num::round(in.da, 3))) return FillDiameterMessage();
        if (num::round(in.da, 3) < 0.15) return FillMinimumMessage();
        return {};
    });
}

bool RatioInRange(double sOverLv)
{
    const double r = num::round(sOverLv, 5);
    // The open bounds lie just outside the limits, so 2.2 and 6 themselves pass: S 6.6 with Lв 3
    // is accepted, S 6.3 gives 2.1 and is not.
    return r > 2.19999 && r < 6.00001;
}

QString RatioMessage()
{
    return QStringLiteral(
        "Ошибка. Отношение расстояния между вертикальными электродами к их длине должно быть в пределах от 2,2 до 6.");
}

QString DepthMessage()
{
    return QStringLiteral("Ошибка. Глубина заложения горизонтального проводника должна быть не менее 0,5 м.");
}

QString FillDiameterMessage()
{
    return QStringLiteral("Ошибка. Диаметр наполнителя вертикального электрода должен быть больше диаметра электрода.");
}

QString FillMinimumMessage()
{
    return QStringLiteral("Ошибка. Диаметр наполнителя вертикального электрода должен быть не менее 0,15 м.");
}

FitEval Evaluate(const Inputs& in, double rtreb, const stand::Settings& settings)
{
    if (!hakVertAdmissible(in, settings)) return {};
    return twomodel::Evaluate(in, hakVertWords(), hakVertElectrode(in), rtreb);
}

QString ElectrodesKIMessage()
{
    return QStringLiteral("Коэффициент использования вертикальных электродов не найден. Расчет невозможен.");
}

QString ConductorKIMessage()
{
    return QStringLiteral("Коэффициент использования горизонтального проводника не найден. Расчет невозможен.");
}

}  // namespace hakvert
