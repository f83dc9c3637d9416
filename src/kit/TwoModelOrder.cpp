/*
 * Turns finished results into the lines of the calculation memo and, beside them,
 * name/symbol/value triples for the viewer; both collect in one Order that is passed from function
 * to function, so the order of calls is the order of the text. The figures arrive as texts or
 * model fields, and apart from rounding a few depths and thicknesses nothing is calculated here.
 * modelSections leads the account of the two models: it has modelLines tell how the soil was
 * reduced and adds ratioLines where the two layers differ. sumLines then carries the story from
 * the utilisation coefficients to Rо, while the remaining functions describe the conductor, the
 * layers and the placement.
 */
#include "TwoModelOrder.h"

#include "LayerNarration.h"
#include "NumText.h"

#include <algorithm>
#include <utility>

namespace twomodelorder {

// The report rounds its depths and thicknesses with the same expression, so a change of precision
// here alone would make the memo and the report show different figures for one model.
QString twoModelG(double v) { return num::general(num::round(v, 3)); }

// Replaces only ρэ, ρ1э and ρ2э; thicknesses, ratio, relative depth and ρэ/ρ2э pass through as
// shown. `shown` is taken by value and moved, so the caller's texts stay as they were.
ModelTexts writtenTexts(const layers::Model& m, ModelTexts shown, const QString& pe)
{
    ModelTexts t = std::move(shown);
    t.pe = pe;
    // With ρ1э or ρ2э empty there is no pair to rewrite, so both stay as shown and ρэ alone is
    // set.
    if (t.pe1.isEmpty() || t.pe2.isEmpty()) return t;
    const layers::WrittenResistivities w = layers::writtenResistivities(m, t.p1p2, pe);
    t.pe1 = w.pe1;
    t.pe2 = w.pe2;
    // The conductor's ρэ is its ρ1э there: one number, one text.
    if (!m.steps.inLayer1 && m.steps.upperToDepth) t.pe1 = pe;
    return t;
}

// Goes from the design depth to the layer thicknesses and then the resistivities, following the
// flags in m.steps. There are two early exits: a model wholly in soil layer 1 ends with ρэ = ρ1,
// and a conductor whose upper layer fills the whole depth ends with ρэ = ρ1э. Otherwise ρ2э comes
// last and ρэ is left to ratioLines. `depth` and `hMax` are read for the conductor only, `top` for
// the elements only.
void modelLines(Order& o, const layers::Model& m, const ModelTexts& f, const layers::LayerRows& rows, bool stands,
                const QString& k, const QString& length, const QString& depth, double hMax, const Words& w,
                const QString& top)
{
    // The suffix is glued to the symbols in lines and triples alike, which keeps the elements' and
    // the conductor's values apart in the viewer.
    const QString s = stands ? QStringLiteral("_в") : QStringLiteral("_г");
    const QString forWhom = stands ? w.forV : QStringLiteral("для горизонтального проводника");
    const layers::ModelSteps& st = m.steps;
    // Layer numbers count from 1 as in the text. A number outside the rows gives an empty text
    // instead of an access past the list.
    const auto ro = [&](int layer) { return layer >= 1 && layer <= rows.size() ? rows[layer - 1].ro : QString(); };
    o.add(QStringLiteral("Приведение многослойного грунта к двухслойной модели ") + forWhom + u'.');
    const QString depthTitle = QStringLiteral("Расчетная глубина двухслойной модели земли ") + forWhom;
    if (stands) {
        o.add(depthTitle + u':');
        // All texts go into one arg() call, so they are substituted in a single pass. With K = 2,
        // Lв = 3, To = 0,5 and a model depth of 7 the second form reads 2*(3+0,5) = 7 м.
        if (top.isEmpty()) o.add(QStringLiteral("Hрасч.в = %1*Lв = %1*%2 = %3 м.").arg(k, length, twoModelG(m.hRasch)));
        else o.add(QStringLiteral("Hрасч.в = %1*(Lв+To) = %1*(%2+%3) = %4 м.").arg(k, length, top, twoModelG(m.hRasch)));
        o.triple(depthTitle, QStringLiteral("Hрасч.в"), twoModelG(m.hRasch));
        o.add(QStringLiteral("Толщина верхнего слоя двухслойной модели земли %1:").arg(w.forV));
        if (top.isEmpty()) o.add(QStringLiteral("H1э_в = Lв = %1 м.").arg(m.he1));
        else o.add(QStringLiteral("H1э_в = Lв+To = %1+%2 = %3 м.").arg(length, top, m.he1));
        o.triple(QStringLiteral("Толщина верхнего слоя двухслойной модели земли %1").arg(w.forV),
                 QStringLiteral("H1э_в"), m.he1);
        o.add(QStringLiteral("Толщина нижнего слоя двухслойной модели земли %1:").arg(w.forV));
        // The difference is not worked out here: H2э is the model's own text, shown beside the
        // rounded depth and H1э, for example 7-3,5 = 3,5.
        o.add(QStringLiteral("H2э_в = Hрасч.в-H1э_в = %1-%2 = %3 м.").arg(twoModelG(m.hRasch), m.he1, m.he2));
        o.triple(QStringLiteral("Толщина нижнего слоя двухслойной модели земли %1").arg(w.forV),
                 QStringLiteral("H2э_в"), m.he2);
    } else {
        o.add(depthTitle + u':');
        // The placeholders are numbered by argument and not by place: %3, the depth symbol, stands
        // before %2, the limit.
        o.add(QStringLiteral("Hрасч.г = %1*Lг+%3, м, но не более %2 м;").arg(k, num::general(hMax), w.t));
        // This line shows hRasch0, the depth before the limit, while the triple below takes
        // hRasch. With K = 1, Lг = 40, T = 0,7 and a limit of 30 the line gives 40,7, the next one
        // cuts it to 30, and 30 is what the viewer gets.
        o.add(QStringLiteral("Hрасч.г = %1*%2+%3 = %4 м.").arg(k, length, depth, twoModelG(m.hRasch0)));
        if (m.capped())
            o.add(QStringLiteral("Так как Hрасч.г > %1 м, то Hрасч.г = %1 м.").arg(num::general(hMax)));
        o.triple(depthTitle, QStringLiteral("Hрасч.г"), twoModelG(m.hRasch));
    }
    // With the whole model in soil layer 1 there is nothing to average: ρэ is that layer's ρ1, and
    // the return skips ρ1э and ρ2э.
    if (st.inLayer1) {
        const QString title = QStringLiteral("Эквивалентное удельное сопротивление грунта ") + forWhom;
        // The conductor's reason is a sentence of its own; for the elements it goes in brackets
        // after the title.
        if (!stands) o.add(QStringLiteral("Так как Hрасч.г<=H1, то двухслойная модель земли полностью располагается в слое грунта № 1."));
        o.add(stands ? title + QStringLiteral(" (двухслойная модель полностью располагается в слое грунта № 1):") : title + u':');
        o.add(QStringLiteral("pэ%1 = p1%1 = %2 Ом м.").arg(s, ro(1)));
        o.triple(title, QStringLiteral("pэ") + s, ro(1));
        return;
    }
    // The upper model layer.
    const QString upperTitle = QStringLiteral("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели ") + forWhom;
    // The upper model layer lies in one soil layer, so ρ1э is simply ρ1. The elements' H1э has
    // been written above; the conductor's is written here, because it follows from H1 and not from
    // a length.
    if (st.upperInLayer1()) {
        if (stands) {
            o.add(upperTitle + QStringLiteral(" (верхний слой двухслойной модели полностью располагается в слое грунта № 1):"));
        } else {
            o.add(QStringLiteral("Так как %1<H1, то верхний слой двухслойной модели земли полностью располагается в слое № 1 "
                                 "многослойного грунта.")
                      .arg(w.tSentence));
            o.add(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника:"));
            o.add(QStringLiteral("H1э_г = H1 = %1 м.").arg(m.he1));
            o.triple(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника"),
                     QStringLiteral("H1э_г"), m.he1);
            o.add(upperTitle + u':');
        }
        o.add(QStringLiteral("p1э%1 = p1%1 = %2 Ом м.").arg(s, ro(1)));
    } else {
        // The conductor's upper layer spans several soil layers, so H1э_г is told as a sum, first
        // in symbols and then in numbers. Both lists are filled in one loop to keep their summands
        // in the same order.
        if (!stands) {
            QStringList symbols, numbers;
            for (const layers::Term& t : st.upper) {
                symbols << layernarration::symbol(t, s);
                // A term's ready text wins over its number; the report's thicknessText follows the
                // same rule, so both documents show equal summands.
                numbers << (t.thicknessText.isEmpty() ? twoModelG(t.thickness) : t.thicknessText);
            }
            o.add(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника:"));
            o.add(QStringLiteral("H1э_г = %1, м;").arg(symbols.join(u'+')));
            o.add(QStringLiteral("H1э_г = %1 = %2 м.").arg(numbers.join(u'+'), m.he1));
            o.triple(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника"),
                     QStringLiteral("H1э_г"), m.he1);
        }
        o.add(upperTitle + u':');
        // The `false` stands where the lower layer passes st.weighted: the upper layer's mean has
        // just one form, the thickness divided by the sum of the terms.
        for (const QString& l : layernarration::meanLines(QStringLiteral("p1э") + s, QStringLiteral("H1э") + s, m.he1,
                                                         st.upper, s, false, f.pe1))
            o.add(l);
    }
    o.triple(upperTitle, QStringLiteral("p1э") + s, f.pe1);
    // The lower model layer.
    if (!stands && st.upperToDepth) {
        o.add(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника равна ее "
                             "расчетной глубине:"));
        o.add(QStringLiteral("H1э_г = Hрасч.г."));
        o.triple(QStringLiteral("Толщина верхнего слоя двухслойной модели земли для горизонтального проводника"),
                 QStringLiteral("H1э_г"), m.he1);
        o.add(QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта для горизонтального проводника "
                             "совпадает с эквивалентным удельным сопротивлением верхнего слоя двухслойной модели:"));
        o.add(QStringLiteral("pэ_г = p1э_г = %1 Ом м.").arg(f.pe));
        o.triple(QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта для горизонтального проводника"),
                 QStringLiteral("pэ_г"), f.pe);
        return;
    }
    // The elements' H2э was already written together with their depth.
    if (!stands) {
        o.add(QStringLiteral("Толщина нижнего слоя двухслойной модели земли для горизонтального проводника:"));
        o.add(QStringLiteral("H2э_г = Hрасч.г-H1э_г, м;"));
        o.add(QStringLiteral("H2э_г = %1-%2 = %3 м.").arg(twoModelG(m.hRasch), m.he1, m.he2));
        o.triple(QStringLiteral("Толщина нижнего слоя двухслойной модели земли для горизонтального проводника"),
                 QStringLiteral("H2э_г"), m.he2);
    }
    const QString model = stands ? QStringLiteral("двухслойной модели") : QStringLiteral("двухслойной модели земли");
    const QString lowerTitle = QStringLiteral("Эквивалентное удельное сопротивление нижнего слоя ") + model + u' ' + forWhom;
    if (st.lowerInOneLayer) {
        // This `k` hides the parameter of the same name: here it is the number of the soil layer
        // that holds the lower model layer, not the depth coefficient. With layer 3 the line below
        // reads p2э_в = p3_в.
        const QString k = QString::number(st.boundary);
        if (stands) {
            o.add(lowerTitle + QStringLiteral(" (нижний слой двухслойной модели полностью располагается в слое грунта № ") + k
                  + QStringLiteral("):"));
        } else {
            o.add(QStringLiteral("Нижний слой двухслойной модели земли для горизонтального проводника полностью "
                                 "располагается в слое № ")
                  + k + QStringLiteral(" многослойного грунта."));
            o.add(lowerTitle + u':');
        }
        o.add(QStringLiteral("p2э%1 = p%2%1 = %3 Ом м.").arg(s, k, f.pe2));
    } else {
        o.add(lowerTitle + u':');
        for (const QString& l : layernarration::meanLines(QStringLiteral("p2э") + s, QStringLiteral("H2э") + s, m.he2,
                                                         st.lower, s, st.weighted, f.pe2))
            o.add(l);
    }
    o.triple(lowerTitle, QStringLiteral("p2э") + s, f.pe2);
}

// Writes four steps that build on each other: ρ1/ρ2, the relative depth, the ratio looked up from
// these two, and ρэ as that ratio times ρ2. `real` is meant for the elements only, as its
// lower-layer symbol has a fixed _в. `modelDepth` is read only for the elements of a reduced
// model.
void ratioLines(Order& o, bool stands, bool real, const QString& pe1, const QString& pe2, const QString& ratio,
                const QString& depthLine, const QString& htl, const QString& pep2, const QString& pe, const Words& w,
                const QString& modelDepth)
{
    const QString s = stands ? QStringLiteral("_в") : QStringLiteral("_г");
    // Real soil layers are written p1_в and p2_в, the layers of a reduced model p1э_в and p2э_в;
    // this letter is the whole difference.
    const QString e = real ? QString() : QStringLiteral("э");
    const QString forWhom = stands ? w.forV : QStringLiteral("для горизонтального проводника");
    const QString soil = real ? QStringLiteral("двухслойного грунта") : QStringLiteral("двухслойной модели земли");
    const QString ratioTitle = (real ? QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев ")
                                     : QStringLiteral("Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "))
                               + soil + u' ' + forWhom;
    const QString r = QStringLiteral("p1%1%2/p2%1%2").arg(e, s);
    o.add(ratioTitle + u':');
    o.add(QStringLiteral("%1 = %2 / %3 = %4.").arg(r, pe1, pe2, ratio));
    o.triple(ratioTitle, r, ratio);
    const QString depthTitle = stands ? QStringLiteral("Относительная глубина заложения ") + w.depthV
                                      : QStringLiteral("Относительная глубина заложения горизонтального проводника");
    const QString h = stands ? (real ? w.realDepth : modelDepth) : QStringLiteral("(H1э_г-%1)/Lг").arg(w.t);
    // The lookup's condition may name the depth differently from the depth line, but only for two
    // real layers; in the other cases both use the same symbol.
    const QString hCondition = stands && real ? w.realDepthCondition : h;
    o.add(depthTitle + u':');
    o.add(depthLine);
    o.triple(depthTitle, h, htl);
    const QString lower = real ? QStringLiteral("p2_в") : QStringLiteral("p2э") + s;
    const QString tableTitle = real ? QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойного грунта и "
                                                     "удельного сопротивления его нижнего слоя ")
                                          + w.forV
                                    : QStringLiteral("Отношение эквивалентных удельных сопротивлений многослойного грунта и "
                                                     "нижнего слоя двухслойной модели ")
                                          + forWhom;
    o.add(tableTitle + QStringLiteral(" (при %1=%2; %3=%4):").arg(r, ratio, hCondition, htl));
    o.add(QStringLiteral("pэ%1/%2 = %3.").arg(s, lower, pep2));
    o.triple(tableTitle, QStringLiteral("pэ%1/%2").arg(s, lower), pep2);
    const QString peTitle = (real ? QStringLiteral("Эквивалентное удельное сопротивление двухслойного грунта ")
                                  : QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта "))
                            + forWhom;
    o.add(peTitle + u':');
    // The looked-up ratio is multiplied back by ρ2: with a ratio of 1,5 and ρ2 = 100 the line
    // reads 1,5*100 = 150.
    o.add(QStringLiteral("pэ%1 = pэ%1/%2 * %2 = %3*%4 = %5 Ом м.").arg(s, lower, pep2, pe2, pe));
    o.triple(peTitle, QStringLiteral("pэ") + s, pe);
}

// The case is chosen by words in the construction's name. Strips and angles get Dг from their
// width and take the finished `equivalent`; square steel takes its side; any other name is treated
// as round, with the size as its diameter.
void conductorLines(Order& o, const QString& construct, const QString& sizeText, const QString& equivalent)
{
    const QString dgTitle = QStringLiteral("Расчетный диаметр горизонтального проводника");
    if (construct.contains(QStringLiteral("угловая")) || construct.contains(QStringLiteral("полосовая"))) {
        const bool angle = construct.contains(QStringLiteral("угловая"));
        if (angle) o.add(QStringLiteral("Размеры угловой стали: %1 м.").arg(sizeText));
        else if (construct.contains(QStringLiteral("оцинк"))) o.add(QStringLiteral("Размеры полосовой оцинкованной стали: %1 м.").arg(sizeText));
        else if (construct.contains(QStringLiteral("медь"))) o.add(QStringLiteral("Размеры полосовой меди: %1 м.").arg(sizeText));
        else o.add(QStringLiteral("Размеры полосовой стали: %1 м.").arg(sizeText));
        // The width is the part of the size before the first x, so 0,04x0,004 gives B = 0,04 and,
        // for a strip, Dг = 0,5*0,04 = 0,02. A size without an x is taken whole.
        o.add((angle ? QStringLiteral("Ширина полки: В = %1 м.") : QStringLiteral("Ширина полосы: В = %1 м.")).arg(sizeText.section(u'x', 0, 0)));
        o.add(QStringLiteral("%1: Dг = %2*B = %3 м.").arg(dgTitle, angle ? QStringLiteral("0,95") : QStringLiteral("0,5"), equivalent));
        o.triple(dgTitle, QStringLiteral("Dг"), equivalent);
    } else if (construct == QStringLiteral("сталь квадратная")) {
        o.add(QStringLiteral("Сторона квадрата стали: %1 м.").arg(sizeText));
        o.add(QStringLiteral("%1: Dг = %2 м.").arg(dgTitle, sizeText));
        o.triple(dgTitle, QStringLiteral("Dг"), sizeText);
    } else {
        o.add(QStringLiteral("Диаметр горизонтального проводника: Dг = %1 м.").arg(sizeText));
        o.triple(QStringLiteral("Диаметр горизонтального проводника"), QStringLiteral("Dг"), sizeText);
    }
}

// Writes nothing when layers::hasLayers rejects the elements' rows. Soil, ρ0, thickness and
// working length come from the elements' rows; the conductor's rows supply only its own
// coefficient and corrected ρ.
void layerLines(Order& o, const layers::LayerRows& rowsV, const layers::LayerRows& rowsG, const Words& w, bool withConductor)
{
    for (int i = 0; i < rowsV.size() && layers::hasLayers(rowsV); ++i) {
        const QString n = QString::number(i + 1);
        const layers::LayerRow& v = rowsV[i];
        // When the conductor has fewer rows, the elements' row stands in for the missing one.
        const layers::LayerRow g = i < rowsG.size() ? rowsG[i] : v;
        o.add(QStringLiteral("%1-й слой:").arg(n));
        o.add(QStringLiteral("- тип грунта: %1;").arg(v.soil));
        o.add(QStringLiteral("- удельное сопротивление %1-го слоя: p%1 = %2 Ом м;").arg(n, v.ro0));
        o.triple(QStringLiteral("удельное сопротивление %1-го слоя").arg(n), u'p' + n, v.ro0);
        const auto coefficient = [&](const layers::LayerRow& r, const QString& s2, const QString& whom, bool last) {
            const QString end = last ? QStringLiteral(" Ом м.") : QStringLiteral(" Ом м;");
            // The coefficient is compared as text, so exactly "1" takes the short form p1_в = p1.
            // Any other text gets a line for Кп and one for the product, such as 100*1,5 = 150.
            if (r.k != u"1") {
                o.add(QStringLiteral("- поправочный коэффициент %1-го слоя %2: Кп%1%3 = %4;").arg(n, whom, s2, r.k));
                o.triple(QStringLiteral("поправочный коэффициент %1-го слоя %2").arg(n, whom), QStringLiteral("Кп") + n + s2, r.k);
                o.add(QStringLiteral("- удельное сопротивление %1-го слоя %2 с учетом поправочного коэффициента: p%1%3 = "
                                     "p%1*Кп%1%3 = %4*%5 = %6")
                          .arg(n, whom, s2, r.ro0, r.k, r.ro)
                      + end);
                o.triple(QStringLiteral("удельное сопротивление %1-го слоя %2 с учетом поправочного коэффициента").arg(n, whom),
                         u'p' + n + s2, r.ro);
            } else {
                o.add(QStringLiteral("- удельное сопротивление %1-го слоя %2: p%1%3 = p%1 = %4").arg(n, whom, s2, r.ro0) + end);
                o.triple(QStringLiteral("удельное сопротивление %1-го слоя %2").arg(n, whom), u'p' + n + s2, r.ro0);
            }
        };
        // Without the conductor this is the last line of the layer, so it ends with a full stop,
        // and the `continue` leaves out thickness and length.
        coefficient(v, QStringLiteral("_в"), w.forV, !withConductor);
        if (!withConductor) continue;
        coefficient(g, QStringLiteral("_г"), QStringLiteral("для горизонтального проводника"), false);
        o.add(QStringLiteral("- толщина %1-го слоя: H%1 = %2 м;").arg(n, v.h));
        o.triple(QStringLiteral("толщина %1-го слоя").arg(n), u'H' + n, v.h);
        o.add(QStringLiteral("- длина рабочей части %1 %2-го слоя: L%2_в = %3 м.").arg(w.depthV, n, v.li));
        o.triple(QStringLiteral("длина рабочей части %1 %2-го слоя").arg(w.depthV, n), u'L' + n + QStringLiteral("_в"), v.li);
    }
}

// Applies to the placement in rows; for the others it adds nothing. `b` counts the elements in a
// row and `a` the rows.
void rowSizeLines(Order& o, const QString& placement, const stand::RowSize& size, const QString& noun)
{
    if (placement != stand::Rows) return;
    const QString b = QString::number(size.b), a = QString::number(size.a);
    o.add(QStringLiteral("Количество %1 в одном ряду: b = %2 шт.").arg(noun, b));
    o.triple(QStringLiteral("Количество %1 в одном ряду").arg(noun), QStringLiteral("b"), b);
    o.add(QStringLiteral("Количество рядов %1: a = %2 шт.").arg(noun, a));
    o.triple(QStringLiteral("Количество рядов %1").arg(noun), QStringLiteral("a"), a);
}

// The length is the number of gaps times s. Five elements at 3 m make 4 gaps and 12 m in a row,
// but 5 gaps and 15 m in a closed contour. Every other placement is handled as a grid: b = 4 and a
// = 3 give 3*3 + 2*4 = 17 gaps, or 51 m.
void conductorLengthLines(Order& o, const QString& placement, const stand::RowSize& size, const QString& nv,
                          const QString& s, const QString& lg)
{
    if (placement == stand::Row)
        o.add(QStringLiteral("Длина горизонтального проводника: Lг = (Nв - 1) * s = (%1 - 1) * %2 = %3 м.").arg(nv, s, lg));
    else if (placement == stand::Contour)
        o.add(QStringLiteral("Длина горизонтального проводника: Lг = Nв * s = %1 * %2 = %3 м.").arg(nv, s, lg));
    else
        o.add(QStringLiteral("Длина горизонтального проводника: Lг = [(b-1)*a + (a-1)*b] * s = [(%1-1)*%2 + (%2-1)*%1] * %3 = %4 м.")
                  .arg(QString::number(size.b), QString::number(size.a), s, lg));
    o.triple(QStringLiteral("Длина горизонтального проводника"), QStringLiteral("Lг"), lg);
}

// `s.v` has to be set in every case, `s.g` only with the conductor. The result is false both
// without a conductor and when the conductor's layers are equal.
bool modelSections(Order& o, const ModelSections& s, const Words& w)
{
    const layers::ModelSettings vs = layers::vertSettings(), gs = layers::gorSettings();
    // The elements' relative depth: H1/Lв from the surface, (H1 − To)/Lв below it.
    const auto depthLine = [&](const QString& symbol) {
        // With H1э = 3,5, To = 0,5 and Lв = 3 the second form reads (3,5-0,5)/3 = 1.
        return s.top.isEmpty() ? QStringLiteral("%1 = %2/%3 = %4.").arg(symbol, s.fv.he1, s.lv, s.fv.htl)
                               : QStringLiteral("%1 = (%2-%3)/%4 = %5.").arg(symbol, s.fv.he1, s.top, s.lv, s.fv.htl);
    };
    const QString modelDepth = s.top.isEmpty() ? QStringLiteral("H1э_в/Lв") : QStringLiteral("(H1э_в-To)/Lв");
    // Soil with two real layers needs no reduction, so the ratio lines follow at once, without
    // comparing the layers first.
    if (s.v->realLayers) {
        o.add(QStringLiteral("Двухслойный грунт %1 не приводится к двухслойной модели земли.").arg(w.forV));
        ratioLines(o, true, true, s.fv.pe1, s.fv.pe2, s.fv.p1p2, depthLine(w.realDepth), s.fv.htl, s.fv.pep2, s.fv.pe, w);
    } else {
        // The empty depth and the zero limit are placeholders: for the elements modelLines reads
        // neither.
        modelLines(o, *s.v, s.fv, s.rowsV, true, num::general(vs.kHras), s.lv, {}, 0, w, s.top);
        // The layers differ as the model's fields show them.
        if (s.v->pe1 != s.v->pe2)
            ratioLines(o, true, false, s.fv.pe1, s.fv.pe2, s.fv.p1p2, depthLine(modelDepth), s.fv.htl, s.fv.pep2, s.fv.pe, w,
                       modelDepth);
    }
    if (!s.withConductor) return false;
    o.add({});
    modelLines(o, *s.g, s.fg, s.rowsG, false, num::general(gs.kHras), s.lg, s.depth, gs.hMax, w);
    // Equal layers need no lookup, so the conductor's section ends with what modelLines wrote.
    if (s.g->pe1 == s.g->pe2) return false;
    ratioLines(o, false, false, s.fg.pe1, s.fg.pe2, s.fg.p1p2,
               QStringLiteral("(H1э_г-%1)/Lг = (%2-%3)/%4 = %5.").arg(w.t, s.fg.he1, s.depth, s.lg, s.fg.htl), s.fg.htl,
               s.fg.pep2, s.fg.pe, w);
    return true;
}

// Strings together texts that are already calculated, so a figure that disagrees with its formula
// has to be traced to the caller. The conductor's three blocks, rг, Kиг and Rг, are written only
// when it takes part.
void sumLines(Order& o, const SumTexts& t, bool withConductor)
{
    o.add({});
    o.add(QStringLiteral("Коэффициент использования %1:").arg(t.all));
    o.add(QStringLiteral("Kив = F(Nв; s/Lв) = F(%1; %2/%3) = %4.").arg(t.nv, t.s, t.lv, t.kiv));
    o.triple(QStringLiteral("Коэффициент использования %1").arg(t.all), QStringLiteral("Kив"), t.kiv);
    o.add({});
    o.add(QStringLiteral("Общее сопротивление %1:").arg(t.all));
    o.add(QStringLiteral("Rв = rв / (Nв * Kив), Ом;"));
    // For example rв = 30, Nв = 5 and Kив = 0,75 give 30 / (5 * 0,75) = 8 Ом.
    o.add(QStringLiteral("Rв = %1 / (%2 * %3) = %4 Ом.").arg(t.rv1, t.nv, t.kiv, t.rv));
    o.triple(QStringLiteral("Общее сопротивление %1").arg(t.all), QStringLiteral("Rв"), t.rv);
    if (withConductor) {
        o.add({});
        o.add(QStringLiteral("Сопротивление только горизонтального проводника:"));
        o.add(t.rgFormula);
        // arg() matches texts to placeholders by rank, so a template that leaves out one of the
        // six numbers shifts the texts after it. The text of π is obtained from that of rг.
        o.add(QString(t.rgNumbers).arg(t.peG, t.lg, t.dg, t.depth, t.rg1, num::pi(t.rg1)));
        o.triple(QStringLiteral("Сопротивление только горизонтального проводника"), QStringLiteral("rг"), t.rg1);
        o.add({});
        o.add(QStringLiteral("Коэффициент использования горизонтального проводника:"));
        o.add(QStringLiteral("Kиг = F(Nв; s/Lв) = F(%1; %2/%3) = %4.").arg(t.nv, t.s, t.lv, t.kig));
        o.triple(QStringLiteral("Коэффициент использования горизонтального проводника"), QStringLiteral("Kиг"), t.kig);
        o.add({});
        const QString rgTitle = QStringLiteral("Сопротивление горизонтального проводника c учетом влияния %1").arg(t.all);
        o.add(rgTitle + u':');
        o.add(QStringLiteral("Rг = rг / Kиг, Ом;"));
        o.add(QStringLiteral("Rг = %1 / %2 = %3 Ом.").arg(t.rg1, t.kig, t.rg));
        o.triple(rgTitle, QStringLiteral("Rг"), t.rg);
    }
    o.add({});
    o.add(QStringLiteral("Общее сопротивление сложного заземлителя:"));
    // Elements and conductor act in parallel: Rв = 6 and Rг = 3 give 6*3 / (6+3) = 2 Ом. Without
    // the conductor Rо is just Rв.
    if (withConductor) {
        o.add(QStringLiteral("Rо = Rв*Rг / (Rв +Rг), Ом;"));
        o.add(QStringLiteral("Rо = %1*%2 / (%1+%2) = %3 Ом.").arg(t.rv, t.rg, t.r));
    } else {
        o.add(QStringLiteral("Rо = Rв, Ом;"));
        o.add(QStringLiteral("Rо = %1 Ом.").arg(t.r));
    }
    o.triple(QStringLiteral("Общее сопротивление сложного заземлителя"), QStringLiteral("Rо"), t.r);
}

}  // namespace twomodelorder
