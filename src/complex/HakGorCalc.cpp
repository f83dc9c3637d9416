/*
 * Works out the resistance R of the electrode group, checks the inputs behind it and words the
 * messages and range labels. Compute runs one chain: the soil layers become a two-layer model, the
 * model gives ρэ, ρэ gives r of one electrode, and Ки with N turns r into R. A stage that fails
 * writes its reason to Result::problem and ends the chain, so the later numbers stay at 0.
 * CheckInputs returns the message of the first condition that fails, while Evaluate tests the
 * geometry without wording it and then calls Compute for one fitting step.
 */
#include "HakGorCalc.h"

#include "CoefLookup.h"
#include "KitData.h"
#include "NumText.h"

#include <cmath>
#include <numbers>

namespace hakgor {

namespace {

// Text that does not parse counts as 0, so in CheckInputs an unreadable ρ1/ρ2 falls below 0.01 and
// ends in RatioMessage.
double hakGorValue(const QString& text) { return num::parseOr(text, 0); }

// The conditions a fitting step checks before it calculates.
bool hakGorAdmissible(const Inputs& in, bool sweep)
{
    // Equal diameters are refused as well: Ln(Da/D) would be 0 and the fill would drop out of the
    // formula.
    if (sweep && !(num::round(in.d, 4) < num::round(in.da, 4))) return false;
    if (num::round(in.da, 4) < 0.15) return false;
    // The fill's radius may equal the depth but not exceed it: Da = 0.5 at T = 0.25 passes, Da =
    // 0.6 does not.
    if (num::round(in.da / 2, 3) > num::round(in.t, 3)) return false;
    // The bounds lie 0.00001 outside 2.2 and 6, so the strict comparisons still admit both ends
    // after rounding. With L = 2.5, S = 5.5 gives 2.2 and passes; S = 5.4 gives 2.16 and fails.
    const double ratio = num::round(in.s / in.l, 5);
    if (!(ratio > 2.19999 && ratio < 6.00001)) return false;
    return stand::countAllowed(in.placement, in.n, in.settings.stand);
}

}  // namespace

Settings Settings::fromParams()
{
    Settings s;
    // The general settings come first, because the next line replaces their kHras with this
    // electrode's own coefficient, 0.3 when the parameter does not parse.
    s.model = layers::gorSettings();
    s.model.kHras = num::parseOr(kitdata::paramText(QStringLiteral("KHrasGorHakel")), 0.3);
    s.stand = stand::Settings::fromParams();
    return s;
}

// The two depths go to different places: t becomes the model's To, while the parameter to only
// sets minimaDepth, where a negative value counts as 0.
layers::Model Reduce(const layers::LayerRows& rows, double t, double l, double to, const layers::ModelSettings& s,
                     bool adjust)
{
    layers::ModelInput m;
    m.electrode = layers::Electrode::Horizontal;
    m.rows = rows;
    m.L = l;
    m.To = t;
    m.settings = s;
    m.adjustLastLayer = adjust;
    m.minimaDepth = std::max(to, 0.0);
    return layers::reduce(m);
}

// The fill extends beyond both ends of the electrode, hence twice dL: 2.5 + 2·0.1 = 2.7.
double FillLength(double l, double dl) { return num::round(l + 2 * dl, 3); }

double ConductorLength(const QString& placement, int n, double s, stand::RowSize size)
{
    return stand::conductorLength(placement, n, s, size, true);
}

double FillResistivity(double ro0n, double kpn) { return num::roundVisible(ro0n * kpn, 5); }

// The formula choice changes the divisor alone; the logarithms use La either way. With C = 0.2, ρэ
// = 100, La = 3, Da = 0.3, T = 1, ρн = 10 and D = 0.06 the sum is ln 20 + ln 2 + 0.1·ln 5 ≈ 3.85.
// Dividing by La gives r ≈ 4.08, dividing by L = 2.5 gives r ≈ 4.90. The lengths, the diameters, T
// and ρэ must be above 0.
double ElectrodeResistance(int formula, double c, double pe, double l, double la, double da, double t, double pn,
                           double d)
{
    const double x = formula == 0 ? l : la;
    const double sum = std::log(2 * la / da) + std::log((la + std::sqrt(la * la + 16 * t * t)) / (4 * t)) +
                       pn / pe * std::log(da / d);
    return c * pe / (2 * std::numbers::pi * x) * sum;
}

Result Compute(const Inputs& in)
{
    Result r;
    r.model = Reduce(in.rows, in.t, in.l, in.to, in.settings.model, true);
    r.la = FillLength(in.l, in.dl);
    // The soil check comes before the table lookup, so a model it rejects never reaches
    // layers::equivalent.
    if (const QString soil = layers::checkSoil(r.model); !soil.isEmpty()) {
        r.problem = soil;
        return r;
    }
    r.eq = layers::equivalent(r.model, in.t, in.l, layers::ratioTitles(RatioDepthTitle()));
    if (!r.eq.ok()) {
        r.problem = r.eq.problem;
        r.noCell = r.eq.noCell;
        return r;
    }
    // ρэ as "0.##" shows it: one that reads 0 cannot divide ρн.
    if (!(r.eq.pe > 0)) {
        r.problem = ZeroResistivityName();
        r.zeroPe = true;
        return r;
    }
    r.pn = FillResistivity(in.ro0n, in.kpn);
    // r is rounded before it is divided further, so R follows from the same two-decimal r that
    // Result carries.
    r.r1 = num::round(ElectrodeResistance(in.formula, in.c, r.eq.pe, in.l, r.la, in.da, in.t, r.pn, in.d), 2);
    // A ratio of 0 or more from the caller takes precedence; the default of -1 makes the lookup
    // use S/L unrounded.
    const coef::Result ki = stand::utilisationOf(QStringLiteral("kivz"), in.placement, in.n, in.ratio >= 0 ? in.ratio : in.s / in.l,
                                                 in.settings.stand.selectKIManyRyad, in.ki);
    // Ки is a divisor below, so a value of 0 or less is treated like a missing one.
    if (!ki.value || !(*ki.value > 0)) {
        // The lookup's own message names Kivz.DB and the rows of the cell it lacks.
        r.problem = ki.problem.isEmpty() ? QStringLiteral("Коэффициент использования горизонтальных электродов в таблице "
                                                          "Kivz.DB не найден. Расчет невозможен.")
                                         : ki.problem;
        r.noCell = true;
        return r;
    }
    r.ki = *ki.value;
    // With r = 4.08, N = 10 and Ки = 0.6, R = 4.08 / 6 = 0.68. N must be above 0.
    r.r = num::round(r.r1 / (in.n * r.ki), 2);
    return r;
}

QString ZeroResistivityName() { return QStringLiteral("эквивалентное удельное сопротивление грунта"); }

QString RowsMessage()
{
    return QStringLiteral("Ошибка. Заданное количество горизонтальных электродов не может быть размещено в виде рядов.");
}
QString EmptyGridMessage() { return QStringLiteral("Заполните таблицу параметров слоев основного грунта."); }
QString NoModelMessage()
{
    return QStringLiteral("Общая толщина слоев основного многослойного грунта недостаточна для построения двухслойной "
                          "модели земли для горизонтальных электродов заземляющего устройства. Добавьте слои грунта или "
                          "увеличьте толщину имеющихся слоев.");
}
QString RatioMessage()
{
    return QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной "
                          "модели земли для горизонтального электрода p1э/p2э должно быть в пределах от 0,01 до 100.");
}
QString DepthMessage()
{
    return QStringLiteral("Ошибка. Относительная глубина заложения горизонтального электрода (H1э-T)/L должна быть в "
                          "пределах от 0 до 1.");
}
QString DiameterMessage()
{
    return QStringLiteral("Ошибка. Диаметр наполнителя горизонтального электрода должен быть больше диаметра электрода.");
}
QString FillMinimumMessage()
{
    return QStringLiteral("Ошибка. Диаметр наполнителя горизонтального электрода должен быть не менее 0,15 м.");
}
QString FillRadiusMessage()
{
    return QStringLiteral("Ошибка. Радиус наполнителя горизонтального электрода не должен превышать глубину заложения "
                          "электрода.");
}
QString SpacingMessage()
{
    return QStringLiteral("Ошибка. Отношение расстояния между горизонтальными электродами к их длине должно быть в "
                          "пределах от 2,2 до 6.");
}

// The order matters: the model's texts are parsed only after the layers, the model's own problem
// and empty resistivities have been ruled out, so a missing model gets its own message and not the
// one about the ratio. The model is the caller's; nothing is reduced here.
QString CheckInputs(const Inputs& in, const layers::Model& shown)
{
    if (in.placement == stand::Rows && !in.rowSize.valid()) return RowsMessage();
    if (!layers::hasLayers(in.rows)) return EmptyGridMessage();
    if (!shown.problem.isEmpty()) return shown.problem;
    if (shown.pe1.isEmpty() || shown.pe2.isEmpty()) return NoModelMessage();
    const double p = num::round(hakGorValue(shown.pe1Pe2), 4);
    if (p < 0.01 || p > 100) return RatioMessage();
    // The depth passes through its five-decimal text before the comparison. For H1э = 1.5, T = 1
    // and L = 2.5 it is 0.2.
    const double htl = num::round(num::parseOr(num::format(QStringLiteral("0.#####"), (hakGorValue(shown.he1) - in.t) / in.l), 0), 5);
    if (htl > 1) return DepthMessage();
    if (num::round(in.d, 3) >= num::round(in.da, 3)) return DiameterMessage();
    if (num::round(in.da, 3) < 0.15) return FillMinimumMessage();
    if (num::round(in.da / 2, 3) > num::round(in.t, 3)) return FillRadiusMessage();
    // S is compared with multiples of L, which avoids a division: L = 2.5 allows 5.5 to 15, both
    // ends included.
    const double s = num::round(in.s, 5);
    if (s < num::round(2.2 * in.l, 5) || s > num::round(6 * in.l, 5)) return SpacingMessage();
    return {};
}

FitEval Evaluate(const Inputs& in, double rtreb, bool sweep)
{
    FitEval e;
    // FitEval starts as violated, and the early returns rely on that. A refused geometry leaves
    // the result empty, while the later returns carry the computed one.
    if (!hakGorAdmissible(in, sweep)) return e;
    e.result = Compute(in);
    if (!e.result.ok()) return e;
    if (!layers::withinLimits(layers::Electrode::Horizontal, e.result.eq.p1p2, e.result.eq.htl)) return e;
    e.violated = false;
    // The small allowance keeps an R equal to the required value a success. A step with too high
    // an R is not violated, just unsuccessful.
    e.success = rtreb + 0.00001 >= e.result.r;
    return e;
}

// The limits swap when S is given and L is sought: S = 11 gives L from 11/6 = 1.833 to 11/2.2 = 5.
QString RangeLeText(double s) { return stand::rangeLabel(num::round(s / 6, 3), num::round(s / 2.2, 3)); }
QString RangeSText(double l) { return stand::rangeLabel(num::round(2.2 * l, 3), num::round(6 * l, 3)); }
QString RangeNText(const QString& placement, const stand::Settings& s)
{
    if (placement.isEmpty()) return QStringLiteral("(0 .. 0)");
    return stand::countRangeLabel(placement, s);
}
QString RangeToText(double t) { return QStringLiteral("(0 .. ") + num::general(num::round(t, 3)) + u')'; }
// The upper end is the Da/2 ≤ T rule solved for Da: T = 1.5 allows up to 3.
QString RangeDaText(double t) { return QStringLiteral("(0,15 .. ") + num::general(num::round(2 * t, 3)) + u')'; }

}  // namespace hakgor
