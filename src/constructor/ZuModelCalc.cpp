/*
 * Turns a drawn plan into a square grid of the same area, with conductor length as close as whole
 * cells allow. Area and perimeter are summed over the contours, conductor lengths are added and
 * sides shared by contours are taken off; the side, the cell count and the spacings follow from
 * these in turn. Nv, the side and the cell count are each checked before anything divides by them,
 * and a failed check returns a message with the texts still empty.
 */
#include "ZuModelCalc.h"

#include "Inapplicable.h"
#include "NumText.h"

#include <cmath>

namespace zu {

const QString kModeGrid = QStringLiteral("GorGrid");
const QString kModeGridElectrodes = QStringLiteral("GorGridVertElek");

ModelOutcome computeModel(const Plan& plan, bool withElectrodes)
{
    ModelOutcome out;
    double S = 0, P = 0;
    for (const Contour& c : plan.contours) {
        if (c.polygon()) {
            S += ContourArea(c.corners);
            P += ContourPerimeter(c.corners);
        } else {
            S += c.L * c.S;
            P += 2 * c.L + 2 * c.S;
        }
    }
    for (const Segment& g : plan.conductors)
        P += g.L;
    int Nv = 0;
    double LvSr = 0;
    if (withElectrodes) {
        Nv = int(plan.electrodes.size());
        double sum = 0;
        for (const Electrode& e : plan.electrodes)
            sum += e.L;
        // Tested before the average length and the spacing a, which both divide by Nv.
        if (Nv == 0) {
            out.message = QStringLiteral("Схема заземляющего устройства обязательно должна содержать вертикальные электроды.");
            return out;
        }
        LvSr = num::round(sum / Nv, 3);
    }
    // Only lengths shared between contours come off; conductors count in full.
    const double Lg = P - SharedContourLength(plan.contours);
    // Written as a negation so that a NaN area is turned away as well.
    if (!(S > 0)) {
        out.message = QStringLiteral("Площадь контуров заземляющего устройства равна 0: расчетная модель не может быть построена.");
        return out;
    }
    const double rootS = num::round(std::sqrt(S), 2);
    // The side to 0,01 м, which m and b divide by: contours too small for it give no model.
    if (!(rootS > 0)) {
        out.message = inapplicable::text(inapplicable::zero(QStringLiteral("значение стороны сетки модели Корень(S) при "
                                                                            "площади %1 м2").arg(num::computed(S))),
                                         QStringLiteral("Проверьте размеры контуров заземляющего устройства."));
        return out;
    }
    // A grid of m cells per side has m + 1 lines each way, so 2(m + 1) sides of conductor; this
    // solves that for m. A 20 x 20 contour with two 20 m conductors has Lg = 120 and gives 120/40
    // - 1 = 2.
    const double mReal = std::nearbyint(Lg / (2 * rootS) - 1);
    // Contours lying on one another leave too little conductor for one cell per side.
    if (!(mReal >= 1)) {
        out.message = QStringLiteral(
            "Расчетная модель не может быть построена: количество ячеек на сторону модели получается "
            "равным %1. Проверьте, не накладываются ли контуры заземляющего устройства друг на друга.")
                          .arg(num::computed(mReal));
        return out;
    }
    // The cell to 0,01 м: more cells than a side holds at that give none.
    const double b = num::round(rootS / mReal, 2);
    const double a = withElectrodes ? num::round(4 * rootS / Nv, 2) : 0;
    if (!(b > 0)) {
        out.message = inapplicable::text(inapplicable::zero(QStringLiteral("значение размера ячейки модели b = Корень(S)/m = "
                                                                            "%1/%2").arg(num::computed(rootS), num::computed(mReal))),
                                         QStringLiteral("Проверьте длину горизонтальных проводников заземляющего устройства."));
        return out;
    }
    if (withElectrodes && !(a > 0)) {
        out.message = inapplicable::text(inapplicable::zero(QStringLiteral("значение расстояния между электродами a = "
                                                                            "4*Корень(S)/Nв = 4*%1/%2").arg(num::computed(rootS), QString::number(Nv))),
                                         QStringLiteral("Проверьте количество вертикальных электродов заземляющего устройства."));
        return out;
    }
    const int m = int(mReal);
    ModelTexts& t = out.texts;
    t.S = num::computed(S);
    t.Lg = num::computed(Lg);
    t.RootS = num::computed(rootS);
    t.M = QString::number(m);
    // The length of the model's own lines, which departs from Lg when m was rounded: two 20 x 20
    // contours side by side have Lg = 140 and m = 1, but 4 * 28.28 = 113.12 here.
    t.Lgm = num::computed(num::round((2.0 * m + 2) * rootS, 2));
    t.B = num::computed(b);
    // Without electrodes Nv, LvSr and A stay empty.
    if (withElectrodes) {
        t.Nv = QString::number(Nv);
        t.LvSr = num::computed(LvSr);
        t.A = num::computed(a);
    }
    out.ok = true;
    return out;
}

}  // namespace zu
