/*
 * Refuses coefficient rows whose values lie outside the limits of their table, before they are
 * posted. bindCoefficientChecks() gives the tables listed in rangeTables() one common handler, and
 * the two tables whose wording depends on the editing form a handler each. A handler first demands
 * a filled row, then asks an error function for a text; an empty text accepts the row, any other
 * goes to refuse(). Last of all, tables with a rule in coefrules get a second check wrapped round
 * the handler they have by then, so it runs only on rows that handler accepted.
 */
#include "RecordChecksCoefficient.h"

#include "CoefValueRules.h"
#include "DataUnit.h"
#include "NumText.h"
#include "RecordChecks.h"
#include "RecordChecksCommon.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace recordchecks {

// Both bounds are included. With digits of 0 or more the value and the bounds are rounded alike,
// so noise from a computed ratio does not refuse a limit value: for 0.02 .. 1 at 5 digits,
// 0.019999 becomes 0.02 and passes, while 0.01999 stays as it is and fails. Negative digits
// compare the raw numbers. Digits must cover the decimals of the bounds, or the bounds themselves
// move: 0.000125 needs 6.
bool inRange(double v, double lo, double hi, int digits)
{
    if (digits >= 0) {
        v = num::round(v, digits);
        lo = num::round(lo, digits);
        hi = num::round(hi, digits);
    }
    return lo <= v && v <= hi;
}

namespace {

// Whether the row's value of a field is accepted.
using Accepts = std::function<bool(const DbTable& row, const QString& field)>;

// One condition on one field with the text shown when it fails. The limits are written twice, in
// accepts and in message, so a change to one needs the other. The field name is read as Latin-1
// and the message as UTF-8. The same field may appear in several rules of a table.
struct RangeRule {
    const char* field;
    Accepts accepts;
    const char* message;
};

// A set of rules shared by each file named in files, as k1.db and k2.DB do. The order of the rules
// is the order of checking, and so decides which message a row with several bad values gets.
struct RangeTable {
    std::vector<QString> files;
    std::vector<RangeRule> rules;
};

// The limits are captured by value, since the returned function outlives this call and is kept in
// the static list of rangeTables().
Accepts between(double lo, double hi, int digits)
{
    return [=](const DbTable& t, const QString& f) { return inRange(t.asFloat(f), lo, hi, digits); };
}

// Tests the upper limit only; no rule built with it refuses a value for being small. It rounds in
// every case, without the raw comparison inRange() offers for negative digits. With a limit of 5
// at 5 digits, 5.000004 passes and 5.00001 does not.
Accepts atMost(double hi, int digits)
{
    return [=](const DbTable& t, const QString& f) { return num::round(t.asFloat(f), digits) <= num::round(hi, digits); };
}

// Compares exactly, which suits the whole numbers it is used for (4, 6, 8, 12 and 1, 2), since a
// double holds them without error. Fractions such as 0.02 need nearOneOf().
Accepts oneOf(std::initializer_list<double> values)
{
    // The values are copied into a vector because the array behind an initializer_list is gone
    // once the calling expression ends, while the lambda is called much later.
    const std::vector<double> list(values);
    return [=](const DbTable& t, const QString& f) {
        for (double v : list)
            if (t.asFloat(f) == v) return true;
        return false;
    };
}

// Within `tolerance` of one of the values (bounds excluded).
Accepts nearOneOf(std::initializer_list<double> values, double tolerance)
{
    const std::vector<double> list(values);
    // With 0.02 and a tolerance of 0.00001, 0.020005 is accepted and 0.02002 is refused.
    return [=](const DbTable& t, const QString& f) {
        for (double v : list)
            if (v - tolerance < t.asFloat(f) && t.asFloat(f) < v + tolerance) return true;
        return false;
    };
}

// The whole text must be equal, letter case included, so "Вдоль оси" is refused where "вдоль оси"
// is listed.
Accepts textOneOf(std::initializer_list<QString> values)
{
    const std::vector<QString> list(values);
    return [=](const DbTable& t, const QString& f) {
        for (const QString& v : list)
            if (t.asString(f) == v) return true;
        return false;
    };
}

// The grid coefficients take e up to 8 at a zero depth ratio, up to 4 above it.
Accepts eWhenHs(bool zeroHs, double lo, double hi)
{
    // Needs the whole row, not just its own field, because H_S decides which limit applies. The
    // rule is listed twice for E, once for each case, and a rule whose case does not hold accepts
    // the row and leaves the decision to the other. With H_S = 0.1 and E = 6 the zero case steps
    // aside and the second refuses, as 6 is above 4; with H_S = 0 the same E passes.
    return [=](const DbTable& t, const QString& f) {
        const double hs = t.asFloat(QStringLiteral("H_S"));
        // A negative H_S makes both cases step aside. That does not let the row through, because
        // the H_S rule stands before them in the list and has already refused it.
        if (zeroHs ? hs != 0 : !(hs > 0)) return true;
        return inRange(t.asFloat(f), lo, hi);
    };
}

// The list is built on the first call and never changed afterwards, so tableOf() may hand out
// pointers into it. An entry added here is also bound by bindCoefficientChecks(), which walks the
// same list. If a file name appeared in two entries, only the first would be used.
const std::vector<RangeTable>& rangeTables()
{
    // Bounds such as 0.49999 or 0.80001 go with digits of -1: the comparison is raw, so the slack
    // is put into the bound and a stored 0.5 that is a hair too small still passes. Entries that
    // give a number of digits keep the exact bounds and leave the slack to rounding.
    static const std::vector<RangeTable> tables = {
        {{"vz2land.DB"},
         {
          {"D", nearOneOf({0.02, 0.04}, 0.00001), "Ошибка. Значение поля \"D, м\" (диаметр заземлителя) может принимать значения 0,02 или 0,04 м."},
          {"L", between(5, 20, -1), "Ошибка. Значение поля \"L, м\" (длина заземлителя) должно быть в интервале 5 .. 20 м."},
          {"H1", between(1, 5, -1), "Ошибка. Значение поля \"H, м\" (толщина (мощность) верхнего слоя земли) должно быть в интервале 1 .. 5 м."},
          {"P1_P2", between(0.49999, 10, -1), "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в интервале 0,5 .. 10."},
         }},
        {{"gz2land.DB"},
         {
          {"L", between(5, 100, -1), "Ошибка. Значение поля \"L, м\" (длина заземлителя) должно быть в интервале 5 .. 100 м."},
          {"H1", between(1, 5, -1), "Ошибка. Значение поля \"H, м\" (толщина (мощность) верхнего слоя земли) должно быть в интервале 1 .. 5 м."},
          {"P1_P2", between(0.49999, 10, -1), "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в интервале 0,5 .. 10."},
          {"T", between(0.49999, 0.80001, -1), "Ошибка. Значение поля \"То, м\" (глубина заложения заземлителя) должно быть в интервале 0,5 .. 0,8 м."},
         }},
        {{"gz2_1land.DB"},
         {
          {"L", between(5, 200, -1), "Ошибка. Значение поля \"L, м\" (длина заземлителя) должно быть в интервале 5 .. 200 м."},
          {"H", between(1, 5, -1), "Ошибка. Значение поля \"H, м\" (толщина (мощность) верхнего слоя земли) должно быть в интервале 1 .. 5 м."},
          {"P1_P2", between(0.49999, 20, -1), "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в интервале 0,5 .. 20."},
          {"T", between(0.49999, 0.80001, -1), "Ошибка. Значение поля \"Т, м\" (глубина заложения заземлителя) должно быть в интервале 0,5 .. 0,8 м."},
         }},
        {{"Kipp.DB"},
         {
          {"Dlina", between(15, 200, -1), "Ошибка. Значение поля \"L, м\" (длина полосы) должно быть в диапазоне 15 .. 200 м."},
          {"N", between(2, 20, -1), "Ошибка. Значение поля \"N, шт.\" (количество полос) должно быть в диапазоне 2 .. 20 шт."},
          {"Ras", between(1, 15, -1), "Ошибка. Значение поля \"S, м\" (расстояние между полосами) должно быть в диапазоне 1 .. 15 м."},
         }},
        {{"kifund.db"},
         {
          {"Schema", between(1, 5, -1), "Ошибка. Поле \"Номер\" (номер схемы расположения фундаметов) может принимать значения в интервале 1 .. 5."},
         }},
        {{"Kiluch.DB"},
         {
          {"N", between(1, 7, -1), "Ошибка. Поле \"Тип\" (тип лучевого заземлителя) может принимать значения в интервале 1 .. 7."},
         }},
        {{"Kiluch1.DB"},
         {
          {"N", between(2, 6, -1), "Ошибка. Значение поля \"N, шт.\" (количество лучей) должно быть в диапазоне 2 .. 6 шт."},
          {"Diam", between(0.01, 0.04001, -1), "Ошибка. Значение поля \"D, м\" (диаметр луча) должно быть в диапазоне 0,01 .. 0,04 м."},
          {"Dlina", between(2.5, 30, -1), "Ошибка. Значение поля \"l, м\" (длина луча) должно быть в диапазоне 2,5 .. 30 м."},
         }},
        {{"k1.db", "k2.DB"},
         {
          {"H_S", between(0, 0.167, -1), "Ошибка. Поле \"Ктs\" должно принимать значения от 0 до 0,167 включительно."},
          {"E", eWhenHs(true, 1, 8), "Ошибка. При значении поля \"Ктs\", равном 0, поле \"e\"  должно принимать значения от 1 до 8 включительно."},
          {"E", eWhenHs(false, 1, 4), "Ошибка. При значении поля \"Ктs\", большем 0, поле \"e\"  должно принимать значения от 1 до 4 включительно."},
         }},
        {{"ki_vesk.DB"},
         {
          {"P1_P2", between(0.49999, 10, -1), "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в интервале 0,5 .. 10."},
          {"M", oneOf({4, 6, 8, 12}), "Ошибка. Значение поля \"М, шт.\" (количество вертикальных электродов) должно принимать значения 4, 6, 8, 12 шт."},
          {"A_B", oneOf({1, 2}), "Ошибка. Значение поля \"А/В\" (отношение длины контура к его ширине) должно принимать значения 1 или 2."},
          {"H_Lv", between(0.19999, 1, -1), "Ошибка. Значение поля \"H/Lв\" (отношение толщины (мощности) верхнего слоя земли к длине вертикальных электродов) должно быть в интервале 0,2 .. 1."},
          {"S_Lv", between(0.49999, 2, -1), "Ошибка. Значение поля \"S/Lв\" (отношение расстояния между соседними вертикальными электродами к их длине) должно быть в интервале 0,5 .. 2."},
         }},
        {{"ki_plast.db"},
         {
          {"Orient", textOneOf({QStringLiteral("вдоль оси"), QStringLiteral("поперек оси")}), "Ошибка. Поле \"Ориентация\" должно иметь значения \"вдоль оси\" или \"поперек оси\"."},
          {"N", between(2, 10, -1), "Ошибка. Значение поля \"n, шт.\" (количество пластин заземлителя) должно быть в пределах от 2 до 10 шт."},
          {"S_A", between(2, 4, -1), "Ошибка. Значение поля \"s/b\" (отношение расстояния между пластинами заземлителя к длине отдельной пластины) должно принимать значения в пределах от 2 до 4."},
         }},
        {{"Luch_A.db"},
         {
          {"D_L", between(0.00025, 0.004, 7), "Ошибка. Значение поля \"D/L\" (отношение расчетного диаметра луча к его длине) должно быть в пределах от 0,00025 до 0,004."},
          {"N", between(2, 6, -1), "Ошибка. Поле \"N, шт.\" (количество лучей) должно иметь значения от 2 до 6."},
         }},
        {{"LuchVert_B.db"},
         {
          {"Lv_N_L", between(0.02, 1, 5), "Ошибка. Значение поля \"Lв/(N*L)\" (отношение длины вертикального электрода к суммарной длине всех лучей) должно быть в пределах от 0,02 до 1."},
          {"A_Lv", between(0.5, 8, 5), "Ошибка. Значение поля \"a/Lв\" (отношение расстояния между соседними вертикальными электродами к длине вертикального электрода) должно быть в пределах от 0,5 до 8."},
         }},
        {{"LuchVert_PeP2.db"},
         {
          {"P1_P2", between(1, 100, 5), "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в пределах от 1 до 100."},
          {"H_t_Lv", between(0.1, 1, 5), "Ошибка. Значение поля \"(H-T)/Lв\" (отношение разницы толщины верхнего слоя земли и глубины заложения к длине вертикального электрода) должно быть в пределах от 0,1 до 1."},
         }},
        {{"nakl_elek.db"},
         {
          {"N", between(2, 4, -1), "Ошибка. Значение поля \"N, шт.\" (количество наклонных электродов) должно быть в пределах от 2 до 4."},
         }},
        {{"vert_2land.db"},
         {
          {"P1_P2", between(1, 50, -1), "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в пределах от 1 до 50."},
          {"H_Lv", between(0.2, 1.25, 5), "Ошибка. Поле \"H/Lв\" (отношение толщины верхнего слоя земли к глубине заложения фундамента) должно иметь значения от 0,2 до 1,25."},
         }},
        {{"fund1_land2.db"},
         {
          {"C_Lv", between(0.02, 0.2, 5), "Ошибка. Поле \"c/Lв\" (отношение поперечного размера стойки к глубине заложения фундамента) должно иметь значения от 0,02 до 0,2."},
         }},
        {{"fund4_land2.db"},
         {
          {"A_Lv", between(0.4, 2.2, 5), "Ошибка. Поле \"a/Lв\" (отношение расстояния между стойками к глубине заложения фундамента) должно иметь значения от 0,4 до 2,2."},
          {"C_Lv", between(0.02, 0.07, 5), "Ошибка. Поле \"c/Lв\" (отношение поперечного размера стойки к глубине заложения фундамента) должно иметь значения от 0,02 до 0,07."},
         }},
        {{"fund4gr_land2.db"},
         {
          {"A2_Lv", between(1.2, 2.7, 5), "Ошибка. Поле \"a2/Lв\" (отношение расстояния между рядами подножников к глубине заложения фундамента) должно иметь значения от 1,2 до 2,7."},
          {"A2_A1", between(0.6, 1, 5), "Ошибка. Поле \"a2/a1\" (отношение расстояния между рядами подножников к расстоянию между подножниками в ряду) должно иметь значения от 0,6 до 1."},
          {"C_Lv", between(0.08, 0.22, 5), "Ошибка. Поле \"c/Lв\" (отношение поперечного размера стержня подножника к глубине заложения фундамента) должно иметь значения от 0,08 до 0,22."},
         }},
        {{"HorSetVert.DB"},
         {
          {"P1_P2", between(0.125, 10, 5), "Ошибка. Поле \"р1/р2\" (отношение удельных сопротивлений верхнего и нижнего слоёв земли) должно иметь значения от 0,125 до 10."},
          {"A_Lv", between(1, 4, 5), "Ошибка. Поле \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине электрода) должно иметь значения от 1 до 4."},
          {"H_T_Lv", between(0.025, 0.95, 5), "Ошибка. Поле \"(H-To)/Lв\" (отношение разницы толщины верхнего слоя земли и глубины заложения сетки к длине вертикального электрода) должно иметь значения от 0,025 до 0,95."},
         }},
        {{"HorSetVert1.DB"},
         {
          {"P1_P2", between(0.125, 10, 5), "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,125 до 10."},
          {"A_Lv", between(1, 4, 5), "Ошибка. Поле \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине электрода) должно иметь значения от 1 до 4."},
          {"H_T_Lv", between(0.025, 1, 5), "Ошибка. Поле \"(H1э-T)/Lв\" (относительная глубина заложения вертикальных электродов) должно иметь значения в пределах от 0,025 до 1."},
         }},
        {{"Koef_M.db"},
         {
          {"P1_P2", between(0.1, 10, 5), "Ошибка. Поле \"р1/р2\" (отношение удельных сопротивлений верхнего и нижнего слоёв земли) должно иметь значения от 0,1 до 10."},
         }},
        {{"Koef_D.DB"},
         {
          {"H", between(0, 2, 5), "Ошибка. Поле \"H, м\" (толщина верхнего слоя земли) должно иметь значения от 0 до 2 м."},
         }},
        {{"Upr_dop.db", "Upr_dop1.db"},
         {
          {"Tv", atMost(5, 5), "Ошибка. Поле \"Тв, с\" (длительность воздействия) должно иметь значения не более 5."},
         }},
        {{"gor_setka.DB"},
         {
          {"P1_P2", between(0.125, 8, -1), "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,125 до 8."},
          {"L_S", between(4, 34, 5), "Ошибка. Поле \"L/V(S)\" (плотность горизонтальной сетки) должно иметь значения в пределах от 4 до 34."},
          {"H_T_S", between(0.00625, 100, 5), "Ошибка. Поле \"(H1э-T)/V(S)\" (относительная глубина заложения горизонтальной сетки) должно иметь значения в пределах от 0,00625 до 100."},
         }},
        {{"gorset1_A.DB"},
         {
          {"D_S", between(0.000125, 0.002, 6), "Ошибка. Значение поля \"D/Корень(S)\" (отношение диаметра горизонтального проводника сетки к корню квадратному из площади сетки) должно быть в пределах от 0,000125 до 0,002."},
          {"M", between(1, 16, -1), "Ошибка. Поле \"m\" (число ячеек на сторону горизонтальной сетки) должно иметь значения в пределах от 1 до 16."},
         }},
        {{"gorset1_dH.DB"},
         {
          {"T_S", between(0.001, 0.2, 5), "Ошибка. Значение поля \"T/Корень(S)\" (отношение глубины заложения горизонтальной сетки к корню квадратному из площади сетки) должно быть в пределах от 0,001 до 0,2."},
          {"M", between(1, 16, -1), "Ошибка. Поле \"m\" (число ячеек на сторону горизонтальной сетки) должно иметь значения в пределах от 1 до 16."},
         }},
        {{"gorset1_Pe.DB"},
         {
          {"P1_P2", between(0.125, 8, -1), "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,125 до 8."},
          {"M", between(1, 16, -1), "Ошибка. Поле \"m\" (число ячеек на сторону горизонтальной сетки) должно иметь значения в пределах от 1 до 16."},
          {"H_T_S", between(0.005, 0.1, 5), "Ошибка. Поле \"(H1э-T)/V(S)\" (относительная глубина заложения горизонтальной сетки) должно иметь значения в пределах от 0,005 до 0,1."},
         }},
        {{"vertset1_d.DB"},
         {
          {"Lv_S", between(0.0312, 0.5, 6), "Ошибка. Значение поля \"Lв/Корень(S)\" (отношение длины вертикального электрода к корню квадратному из площади горизонтальной сетки) должно быть в пределах от 0,0312 до 0,5."},
          {"A_Lv", between(1, 4, 5), "Ошибка. Значение поля \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине вертикального электрода) должно быть в пределах от 1 до 4."},
          {"M", between(1, 16, -1), "Ошибка. Поле \"m\" (число ячеек на сторону горизонтальной сетки) должно иметь значения в пределах от 1 до 16."},
         }},
        {{"vertset1_dH.DB"},
         {
          {"T_S", between(0.001, 0.1, 5), "Ошибка. Значение поля \"T/Корень(S)\" (отношение глубины заложения горизонтальной сетки к корню квадратному из ее площади) должно быть в пределах от 0,001 до 0,1."},
          {"A_Lv", between(1, 4, 5), "Ошибка. Значение поля \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине вертикального электрода) должно быть в пределах от 1 до 4."},
         }},
        {{"vertset1_Pe.DB"},
         {
          {"P1_P2", between(0.0625, 10, -1), "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,0625 до 10."},
          {"A_Lv", between(1, 4, 5), "Ошибка. Значение поля \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине вертикального электрода) должно быть в пределах от 1 до 4."},
          {"H_T_Lv", between(0.025, 1, 5), "Ошибка. Поле \"(H1э-T)/Lв\" (относительная глубина заложения вертикальных электродов) должно иметь значения в пределах от 0,025 до 1."},
         }},
        {{"KoefK_a3_a2_a1.db"},
         {
          {"A3_A2", between(0.1, 1, 5), "Ошибка. Значение поля \"С/B\" (отношение высоты фундамента к его ширине) должно быть в пределах от 0,1 до 1."},
          {"A2_A1", between(0.1, 1, 5), "Ошибка. Значение поля \"B/A\" (отношение ширины фундамента к его длине) должно быть в пределах от 0,1 до 1."},
         }},
    };
    return tables;
}

// File names are compared with letter case, so an entry must be spelled just as
// DbTable::fileName() returns it ("Kipp.DB", not "kipp.db"). A name that is not found gives
// nullptr, which rangeError() treats as a table without limits.
const RangeTable* tableOf(const QString& fileName)
{
    for (const RangeTable& t : rangeTables())
        for (const QString& f : t.files)
            if (f == fileName) return &t;
    return nullptr;
}

// The comparison is exact, so an empty form name, meaning no form has set itself, matches none of
// these classes and the caller falls through to its general wording.
bool isOneOf(const QString& form, std::initializer_list<const char*> classes)
{
    for (const char* c : classes)
        if (form == QLatin1String(c)) return true;
    return false;
}

// The ratio message for forms without a wording of their own, used by both the vertical and the
// horizontal check. Its limits of 0.01 and 100 repeat the numbers those two functions test.
QString generalP1P2Message()
{
    return QStringLiteral("Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего "
                          "и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,01 до 100.");
}

}  // namespace

// Stops at the first rule that fails, so a row gets one message at a time. A k1.db row with H_S =
// 0.2 and E = 9 is refused for H_S; E is reported only once H_S has been corrected. An empty
// result means that the row is accepted or that its table has no entry.
QString rangeError(const DbTable& row)
{
    const RangeTable* table = tableOf(row.fileName());
    if (!table) return {};
    for (const RangeRule& r : table->rules)
        if (!r.accepts(row, QString::fromLatin1(r.field))) return QString::fromUtf8(r.message);
    return {};
}

// The form only chooses the wording; the limits are the same for every form. The ratio is tested
// before the depth, so with p1p2 = 0.005 and hTLv = 5 the message is about the ratio. The depth is
// compared at 5 digits: 4.000004 still counts as 4, while 4.00001 is refused.
QString vertLand2_1Error(double p1p2, double hTLv, const QString& form)
{
    // These three forms share the ratio text, but not the depth text: THakVertF has one of its own
    // further down.
    const bool standard = isOneOf(form, {"TStandNFm", "TStanNapNF", "THakVertF"});
    if (!inRange(p1p2, 0.01, 100)) {
        if (standard)
            return QStringLiteral("Ошибка. Значение поля \"p1э_в/p2э_в\" (отношение эквивалентных удельных "
                                  "сопротивлений верхнего и нижнего слоев двухслойной модели земли для вертикального "
                                  "электрода) должно быть в пределах от 0,01 до 100.");
        return generalP1P2Message();
    }
    if (!inRange(hTLv, 0.05, 4, 5)) {
        if (form == u"TVertNFrm")
            return QStringLiteral("Ошибка. Поле \"(H1э-Tо)/L\" (относительная глубина заложения вертикального "
                                  "заземлителя) должно иметь значения от 0,05 до 4.");
        if (form == u"TUVertNFm")
            return QStringLiteral("Ошибка. Поле \"H1э/L\" (относительная глубина заложения вертикального "
                                  "заземлителя) должно иметь значения от 0,05 до 4.");
        // Tests two names instead of using the flag above, because the third form of that group
        // has its own depth wording in the next branch.
        if (isOneOf(form, {"TStandNFm", "TStanNapNF"}))
            return QStringLiteral("Ошибка. Поле \"(H1э_в-Tо)/Lв\" (относительная глубина заложения вертикального "
                                  "электрода) должно иметь значения от 0,05 до 4.");
        if (form == u"THakVertF")
            return QStringLiteral("Ошибка. Поле \"H1э_в/Lв\" (относительная глубина заложения вертикального "
                                  "электрода) должно иметь значения от 0,05 до 4.");
        if (form == u"TUBakNFm")
            return QStringLiteral("Ошибка. Поле \"H1э/L\" (относительная глубина заложения металлического бака) "
                                  "должно иметь значения от 0,05 до 4.");
        // The other forms (the pile foundations, the second standard device, the constructor).
        return QStringLiteral("Ошибка. Поле \"(H1э-Tо)/Lв\" (относительная глубина заложения вертикального "
                              "электрода) должно иметь значения от 0,05 до 4.");
    }
    return {};
}

// Works like vertLand2_1Error() with the same ratio limits, but the depth has to lie within 0 ..
// 1: a depth of 2 passes there and is refused here. The lower limit of 0 is itself accepted.
QString gorLand2_1Error(double p1p2, double hTLv, const QString& form)
{
    const bool standard = isOneOf(form, {"TStandNFm", "TStanNapNF", "THakVertF"});
    if (!inRange(p1p2, 0.01, 100)) {
        if (standard)
            return QStringLiteral("Ошибка. Значение поля \"p1э_г/p2э_г\" (отношение эквивалентных удельных "
                                  "сопротивлений верхнего и нижнего слоев двухслойной модели земли для "
                                  "горизонтального проводника) должно быть в пределах от 0,01 до 100.");
        if (form == u"THakGorF")
            return QStringLiteral("Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений "
                                  "верхнего и нижнего слоев двухслойной модели земли для горизонтальных электродов) "
                                  "должно быть в пределах от 0,01 до 100.");
        return generalP1P2Message();
    }
    if (!inRange(hTLv, 0, 1, 5)) {
        // Unlike in the vertical check, all three forms of the group share the depth text as well,
        // so the flag serves both messages.
        if (standard)
            return QStringLiteral("Ошибка. Поле \"(H1э_г-Tо)/Lг\" (относительная глубина заложения горизонтального "
                                  "проводника) должно иметь значения от 0 до 1.");
        if (form == u"THakGorF")
            return QStringLiteral("Ошибка. Поле \"(H1э-T)/L\" (относительная глубина заложения горизонтального "
                                  "электрода) должно иметь значения от 0 до 1.");
        // This form has a wording for the depth only; for a bad ratio it gets the general message
        // above.
        if (form == u"TFundNFrm")
            return QStringLiteral("Ошибка. Поле \"(H1э-T)/A\" (относительная глубина заложения фундамента) должно "
                                  "иметь значения от 0 до 1.");
        return QStringLiteral("Ошибка. Поле \"(H1э-T)/L\" (относительная глубина заложения горизонтального "
                              "заземлителя) должно иметь значения от 0 до 1.");
    }
    return {};
}

// One handler serves every listed table, because rangeError() finds the rules by the row's file
// name. requireFilled() comes first so that the numeric rules are not applied to a row with empty
// fields it refuses. The result of refuse() is passed on as the veto.
bool CoefficientRangeBeforePost(DbTable& t)
{
    if (!requireFilled(t)) return false;
    const QString e = rangeError(t);
    return e.isEmpty() ? true : refuse(e);
}

// The form name is read at the moment of posting, not when the handler is bound, so the wording
// follows whichever form last set itself for this table with setEditingForm().
bool tblVertLand2_1BeforePost(DbTable& t)
{
    if (!requireFilled(t)) return false;
    const QString e = vertLand2_1Error(t.asFloat(QStringLiteral("P1_P2")), t.asFloat(QStringLiteral("H_T_Lv")),
                                       editingForm(&t));
    return e.isEmpty() ? true : refuse(e);
}

// The twin of the handler above with the limits and wordings for horizontal electrodes. The two
// tables use the same field names, so only the error function tells them apart.
bool tblGorLand2_1BeforePost(DbTable& t)
{
    if (!requireFilled(t)) return false;
    const QString e = gorLand2_1Error(t.asFloat(QStringLiteral("P1_P2")), t.asFloat(QStringLiteral("H_T_Lv")),
                                      editingForm(&t));
    return e.isEmpty() ? true : refuse(e);
}

// Goes through all the rules and skips those for other tables, unknown fields, blank fields and
// accepted values. A blank is therefore no error here; demanding a filled row is left to the
// table's own handler. The first value refused ends the check.
bool coefficientValuesAccepted(DbTable& t)
{
    for (const coefrules::ValueRule& rule : coefrules::rules()) {
        const QString field = QString::fromLatin1(rule.field);
        // The order of the tests matters: the field's existence is settled before blank() and
        // asFloat() read it. Table names are compared without regard to case, unlike the file
        // names in tableOf().
        if (t.tableName().compare(QLatin1String(rule.table), Qt::CaseInsensitive) != 0 || t.fieldIndex(field) < 0
            || blank(t, field) || coefrules::accepts(rule, t.asFloat(field)))
            continue;
        // The field is marked before refuse() is called, so the mark is already in place when the
        // message goes out.
        t.markRefused(field);
        // simplified() turns line breaks and runs of spaces in a column label into single spaces,
        // which keeps the sentence in one piece. The three texts are passed to one arg() call, so
        // a percent sign with a digit inside a label is not taken for a placeholder.
        return refuse(QStringLiteral("Ошибка. Значение поля \"%1\" (%2) должно быть %3.")
                          .arg(t.displayLabel(t.fieldIndex(field)).simplified(), QString::fromUtf8(rule.meaning),
                               coefrules::boundsText(rule)));
    }
    return true;
}

// Works in a fixed order: the plain handlers are set first and the value check is wrapped round
// them last. Turned round, the plain setBeforePost() calls would replace the wrappers and the
// value check would be lost for those tables. A listed file that the module does not have is
// skipped.
void bindCoefficientChecks(TDataModule1* m)
{
    for (const RangeTable& r : rangeTables())
        for (const QString& file : r.files)
            if (DbTable* t = m->tableByFileName(file)) t->setBeforePost(CoefficientRangeBeforePost);
    // These two tables are used without a null test, so the module must have created them before
    // it binds the checks.
    m->tblVertLand2_1->setBeforePost(tblVertLand2_1BeforePost);
    m->tblGorLand2_1->setBeforePost(tblGorLand2_1BeforePost);
    // A coefficient its quantity cannot take is refused in its cell, after the table's own checks.
    for (DbTable* t : m->tables()) {
        // A table without a value rule keeps its handler as it is, which spares it a walk through
        // the rules on each post.
        if (!coefrules::ruleOf(t->tableName())) continue;
        // The present handler is copied before it is replaced. Fetching it inside the lambda
        // instead would return the wrapper itself and recurse without end.
        const DbTable::Veto own = t->beforePost();
        // A table without a handler goes straight to the value check. Where there is one and it
        // refuses, the && stops there, so the user does not get a second message for the same
        // post.
        t->setBeforePost([own](DbTable& row) { return (!own || own(row)) && coefficientValuesAccepted(row); });
    }
}

}  // namespace recordchecks
