/*
 * Turns a kind number from 0 to 9 and the typed lengths into what the form needs: captions, the
 * total electrode length, the length for the coefficient lookup and the resistance R. The
 * functions hold no state and branch on the same kind numbers, so a change to the kinds has to be
 * carried through these chains together. The total from TotalLengthText, read back as a number,
 * goes on into LookupLength and ComputeR, while the fitting and sweep names serve the form as keys
 * that tell which length a value belongs to.
 */
#include "UglGorCalc.h"

#include "NumText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace uglgor {

namespace {

// The position in this table is the kind number, so the order must agree with the tests below. The
// wording matters as well: the form stores a calculation with this text and finds the kind again
// by it.
const char* const uglGorTypeTexts[TypeCount] = {
    "Одиночный луч вдоль стороны фундамента здания",
    "Два луча одинаковой длины вдоль сторон фундамента здания (ширина фундамента не более 20 м)",
    "Два луча различной длины вдоль сторон фундамента здания (ширина фундамента не более 20 м)",
    "Два луча одинаковой длины вдоль сторон фундамента здания (ширина фундамента более 20 м)",
    "Два луча различной длины вдоль сторон фундамента здания (ширина фундамента более 20 м)",
    "Квадратный контур вдоль сторон фундамента здания",
    "Прямоугольный контур вдоль сторон фундамента здания",
    "Два луча одинаковой длины в виде прямого угла вдоль сторон фундамента здания",
    "Два луча различной длины в виде прямого угла вдоль сторон фундамента здания",
    "Кольцевой заземлитель вокруг фундамента здания"};

// Two rays of one length: the total is 2*L1 and there is no second input. Together with the next
// test and the kinds 0, 5, 6 and 9 this covers the range without overlap.
bool uglGorTwoEqualRays(int type) { return type == 1 || type == 3 || type == 7; }
bool uglGorTwoRays(int type) { return type == 2 || type == 4 || type == 8; }

}  // namespace

QString TypeText(int type) { return type >= 0 && type < TypeCount ? QString::fromUtf8(uglGorTypeTexts[type]) : QString(); }

QString TypePicture(int type) { return QStringLiteral("UglZaz%1.bmp").arg(type + 1); }

QString FirstCaption(int type)
{
    if (uglGorTwoRays(type)) return QStringLiteral("L1 - длина горизонтального луча 1, м:");
    switch (type) {
    case 5: return QStringLiteral("А - длина стороны квадрата, м:");
    case 6: return QStringLiteral("A - длина прямоугольника, м:");
    case 9: return QStringLiteral("D1 - диаметр заземлителя, м:");
    default: return QStringLiteral("L1 - длина горизонтального луча, м:");
    }
}

bool HasSecond(int type) { return uglGorTwoRays(type) || type == 6; }

QString SecondCaption(int type)
{
    return type == 6 ? QStringLiteral("B - ширина прямоугольника, м:") : QStringLiteral("L2 - длина горизонтального луча 2, м:");
}

QString LengthRule(int type)
{
    QString rule = QStringLiteral("L1");
    if (uglGorTwoEqualRays(type)) rule = QStringLiteral("2*L1");
    else if (uglGorTwoRays(type)) rule = QStringLiteral("L1+L2");
    else if (type == 5) rule = QStringLiteral("4*A");
    else if (type == 6) rule = QStringLiteral("2*(A+B)");
    else if (type == 9) rule = QStringLiteral("П*D1");
    return QStringLiteral("Длина заземлителя: L = ") + rule;
}

QString LengthHint(int type)
{
    if (type == 5 || type == 6) return QStringLiteral("Суммарная длина заземлителя, м");
    if (type == 9) return QStringLiteral("Длина заземлителя, м");
    return QStringLiteral("Суммарная длина лучей заземлителя, м");
}

QString TotalLengthText(int type, double l1, double l2, const QString& l1Text)
{
    const QString mask = QStringLiteral("0.###");
    // A single ray gives the typed text back unchanged, so L reads exactly as L1 does. The other
    // kinds are rounded by a mask: a ring with D1 = 5 is 15.708 m long and gives 15.71.
    if (type == 0) return l1Text;
    if (uglGorTwoEqualRays(type)) return num::format(mask, 2 * l1);
    if (uglGorTwoRays(type)) return num::format(mask, l1 + l2);
    if (type == 5) return num::format(mask, 4 * l1);
    if (type == 6) return num::format(mask, 2 * l1 + 2 * l2);
    return num::format(QStringLiteral("0.##"), std::numbers::pi * l1);
}

double LookupLength(int type, double l1, double l2, double l)
{
    // The ring is looked up by its circumference, the rectangle and the unequal right angle by the
    // shorter side, so 12 and 8 give 8. The other kinds use L1 and not the total: a square of side
    // 5 is looked up at 5 although its L is 20.
    if (type == 9) return l;
    if (type == 6 || type == 8) return l1 > l2 ? l2 : l1;
    return l1;
}

double ComputeR(double roE, double l, double t, double d, double ki, double kf)
{
    // The negated comparisons refuse NaN as well as zero and negative sizes.
    if (!(l > 0) || !(t > 0) || !(d > 0) || ki * kf == 0) return std::nan("");
    // With roE = 100, l = 10, t = 2.5, d = 0.02 and both coefficients 1 the logarithm is ln(2000)
    // = 7.601, and 760.1 / 62.83 gives 12.1.
    return num::round(std::log(l * l / t / d) * roE / (2 * std::numbers::pi * l * ki * kf), 2);
}

QString CalculationLine(const QString& roE, const QString& l, const QString& ki, const QString& kf, const QString& t,
                        double d, const QString& r)
{
    return QStringLiteral("R = ") + roE + QStringLiteral(" / (2*") + num::pi(r) + QStringLiteral("*") + l + u'*' + ki + u'*' + kf
           + QStringLiteral(") * Ln[") + l + u'*' + l + QStringLiteral("/ (") + t + u'*' + num::general(d)
           + QStringLiteral(")] = ") + r + QStringLiteral(" Ом");
}

QString FitParam(int type, bool second)
{
    if (second) return type == 6 ? QStringLiteral("Ширина прямоугольного контура, м") : QStringLiteral("Длина луча 2, м");
    if (uglGorTwoRays(type)) return QStringLiteral("Длина луча 1, м");
    switch (type) {
    case 5: return QStringLiteral("Длина стороны квадратного контура, м");
    case 6: return QStringLiteral("Длина прямоугольного контура, м");
    case 9: return QStringLiteral("Диаметр кольцевого заземлителя, м");
    default: return QStringLiteral("Длина луча, м");
    }
}

QString SweepParam(int type, bool second)
{
    if (second)
        return type == 6 ? QStringLiteral("Ширина прямоугольного контура, м")
                         : QStringLiteral("Длина горизонтального луча 2, м (2-лучевой заземлитель)");
    if (type == 0) return QStringLiteral("Длина горизонтального луча, м (1-лучевой заземлитель)");
    if (uglGorTwoEqualRays(type)) return QStringLiteral("Длина горизонтального луча, м (2-лучевой заземлитель)");
    if (uglGorTwoRays(type)) return QStringLiteral("Длина горизонтального луча 1, м (2-лучевой заземлитель)");
    // Square, rectangle and ring have one name for fitting and sweep; for rays the two differ, so
    // the form's FitSet compares with both.
    return FitParam(type, false);
}

QString SweepColumn(int type, bool second)
{
    if (second) return type == 6 ? QStringLiteral("В, м") : QStringLiteral("L2, м");
    if (type == 5 || type == 6) return QStringLiteral("А, м");
    if (type == 9) return QStringLiteral("D1, м");
    return QStringLiteral("L1, м");
}

QString SweepLegend(int type, bool second)
{
    if (second)
        return type == 6 ? QStringLiteral("В, м - ширина прямоугольного контура, м")
                         : QStringLiteral("L2, м - длина горизонтального луча 2, м");
    if (type == 5) return QStringLiteral("А, м - длина стороны квадратного контура, м");
    if (type == 6) return QStringLiteral("А, м - длина прямоугольного контура, м");
    if (type == 9) return QStringLiteral("D1, м - диаметр кольцевого заземлителя, м");
    if (uglGorTwoRays(type)) return QStringLiteral("L1, м - длина горизонтального луча 1, м");
    return QStringLiteral("L1, м - длина горизонтального луча, м");
}

}  // namespace uglgor
