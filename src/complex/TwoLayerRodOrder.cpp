/*
 * Writes the lines of a calculation order that deal with a vertical rod: where it lies, its
 * equivalent resistivity, its resistance and its conductance. WrittenElement first turns the
 * computed numbers into texts, and WriteRodOrder then puts those texts into the formulas. No
 * electrical value is computed here; the split and the results come in ready, so a line shows the
 * same text wherever a number is reused. Results go both to the order's lines and to
 * MemoParamList.
 */
#include "TwoLayerRodOrder.h"

#include "MemoUnit.h"
#include "NumText.h"

namespace twolayerrod {

ElementTexts WrittenElement(double pe, double r, double g, const QString& deviceR)
{
    ElementTexts t;
    // The texts are made backwards, from the result to its inputs: G gets the digits that the
    // device's R line needs, R those that G needs, and ρэ and π those that R needs. Each step
    // reads the text made before it, so the order can't be changed.
    t.g = num::detailed(g, 3, deviceR);
    t.r = num::detailed(r, 2, t.g);
    t.pe = num::detailed(pe, 2, t.r);
    t.pi = num::pi(t.r);
    return t;
}

void WriteRodOrder(KonturOrder& o, const RodSplit& split, const ElementTexts& rod, const RodOrderTexts& x)
{
    // The lengths become texts once and are reused in the split, in the ρэ_в line and in the
    // parameter list, so the three agree.
    const QString l1 = num::computed(split.l1), l2 = num::computed(split.l2);
    const QString upperPart = QStringLiteral("Длина части вертикального электрода в верхнем слое земли");
    const QString lowerPart = QStringLiteral("Длина части вертикального электрода в нижнем слое земли");
    switch (split.kind) {
    case RodSplit::BothLayers:
        o.line(QStringLiteral("Вертикальный электрод располагается в двух слоях земли."));
        o.line(upperPart + u':');
        o.line(QStringLiteral("L1в = H-T = ") + x.h + u'-' + x.t + QStringLiteral(" = ") + l1 + QStringLiteral(" м."));
        o.line(lowerPart + u':');
        // L2в is shown as a subtraction from the L1в text just written, for example 5-2 = 3.
        o.line(QStringLiteral("L2в = Lв-L1в = ") + x.lv + u'-' + l1 + QStringLiteral(" = ") + l2 + QStringLiteral(" м."));
        break;
    case RodSplit::UpperOnly:
        o.line(QStringLiteral("Вертикальный электрод полностью располагается в верхнем слое земли"));
        o.line(upperPart + u':');
        o.line(QStringLiteral("L1в = Lв = ") + x.lvQuoted + QStringLiteral(" м."));
        o.line(lowerPart + u':');
        o.line(QStringLiteral("L2в = 0."));
        break;
    case RodSplit::LowerOnly:
        o.line(QStringLiteral("Вертикальный электрод полностью располагается в нижнем слое земли"));
        o.line(upperPart + u':');
        o.line(QStringLiteral("L1в = 0."));
        o.line(lowerPart + u':');
        o.line(QStringLiteral("L2в = Lв = ") + x.lvQuoted + QStringLiteral(" м."));
        break;
    }
    // Three entries go in per length: description, symbol, value. Both lengths are added for every
    // kind of split, so a rod in one layer still adds six entries.
    MemoParamList << upperPart << QStringLiteral("L1в") << l1 << lowerPart << QStringLiteral("L2в") << l2;

    const QString &pe = rod.pe, &r = rod.r, &g = rod.g;
    const QString& lv = x.lv;
    const QString& t = x.t;
    o.line(QStringLiteral("Эквивалентное удельное сопротивление земли для вертикальных электродов:"));
    o.line(QStringLiteral("pэ_в = Lв /(L1в/p1+L2в/p2), Ом м;"));
    // Both terms are written even when one length is 0; RodResistivity leaves such a term out,
    // which gives the same sum.
    o.both(QStringLiteral("pэ_в = ") + x.lvQuoted + QStringLiteral(" / (") + l1 + u'/' + x.ro1 + u'+' + l2 + u'/' + x.ro2
               + QStringLiteral(") = ") + pe + QStringLiteral(" Ом м."),
           QStringLiteral("Эквивалентное удельное сопротивление земли для вертикальных электродов"), QStringLiteral("pэ_в"), pe);
    o.line(QStringLiteral("Сопротивление вертикального электрода:"));
    o.line(QStringLiteral("Rв = pэ_в / (2*П*Lв*Lв) * [Lв*Ln(4*Lв/Dв) + (Lв+T)*Ln((Lв+T) / (Lв+2*T)) + T*Ln(2*T/(Lв+2*T)) - "
                          "0,307*Lв], Ом;"));
    // π is written with the digits chosen for this R, and ρэ_в is the same text as in the line
    // above, so the written numbers lead to the written result.
    o.both(QStringLiteral("Rв = ") + pe + QStringLiteral(" / (2*") + rod.pi + u'*' + lv + u'*' + lv + QStringLiteral(") * [") + lv
               + QStringLiteral("*Ln(4*") + lv + u'/' + x.dv + QStringLiteral(") + (") + lv + u'+' + t + QStringLiteral(")*Ln((")
               + lv + u'+' + t + QStringLiteral(")/(") + lv + QStringLiteral("+2*") + t + QStringLiteral(")) + ") + t
               + QStringLiteral("*Ln(2*") + t + QStringLiteral("/(") + lv + QStringLiteral("+2*") + t
               + QStringLiteral(")) - 0,307*") + lv + QStringLiteral("] = ") + r + QStringLiteral(" Ом."),
           QStringLiteral("Сопротивление вертикального электрода"), QStringLiteral("Rв"), r);
    o.line(QStringLiteral("Проводимость вертикального электрода:"));
    o.both(QStringLiteral("Gв = 1 / Rв = 1 / ") + r + QStringLiteral(" = ") + g + QStringLiteral(" 1/Ом."),
           QStringLiteral("Проводимость вертикального электрода"), QStringLiteral("Gв"), g);
}

}  // namespace twolayerrod
