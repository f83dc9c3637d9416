// Record checks of the coefficient tables: every argument inside the range the table is
// tabulated over, with the roundings of each test, the two-layer model tables whose refusals
// are worded for the form that edits them, and every coefficient one its quantity can take.
#include "CoefValueRules.h"
#include "DataUnit.h"
#include "Database.h"
#include "RecordChecks.h"
#include "RecordChecksCoefficient.h"
#include "RecordChecksFixture.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>

using namespace checkstest;

namespace {

// "F1 v1;F2 v2" -> the row.
Row row(const char* fields)
{
    // Filled in the order the fields are written, with names and values kept as text. Decimal
    // commas therefore reach the table the way a user would type them, and no number is parsed
    // here.
    Row r;
    // The literals hold Cyrillic values, so the bytes are decoded as UTF-8 before the split. There
    // must be no semicolon after the last field: split keeps empty parts, and one would add a pair
    // with an empty name.
    for (const QString& item : QString::fromUtf8(fields).split(u';')) {
        // Just the first space separates the name from the value, so a value may contain spaces
        // itself: "Orient вдоль оси" gives the field Orient with the value "вдоль оси".
        const int space = item.indexOf(u' ');
        // Each item needs its space. Without one indexOf gives -1, left(-1) and mid(0) both return
        // the whole item, and the name would also be stored as the value.
        r.emplace_back(item.left(space), item.mid(space + 1));
    }
    return r;
}

// A valid row of each table; a case changes some of its fields.
const std::map<QString, Row> kValid = {
    {"vz2land.DB", row("D 0,02;L 5;H1 1;P1_P2 0,5;A 0,1")},
    {"gz2land.DB", row("L 5;H1 1;P1_P2 0,5;T 0,8;A 0,1")},
    {"gz2_1land.DB", row("L 5;P1_P2 0,5;H 1;T 0,5;Pe_P2 1")},
    {"Kipp.DB", row("Dlina 15;N 2;Ras 1;KI 0,9")},
    {"kifund.db", row("Schema 1;KI 0,5")},
    {"Kiluch.DB", row("N 1;Dlina 5;KI 0,5")},
    {"Kiluch1.DB", row("N 2;Diam 0,01;Dlina 2,5;KI 0,5")},
    {"k1.db", row("H_S 0;E 8;K 1")},
    {"k2.DB", row("H_S 0,1;E 4;K 1")},
    {"ki_vesk.DB", row("P1_P2 0,5;M 4;A_B 1;H_Lv 0,2;S_Lv 0,5;KI 0,7")},
    {"ki_plast.db", row("Orient вдоль оси;N 2;S_A 2;KI 0,5")},
    {"Luch_A.db", row("D_L 0,00025;N 2;A 1")},
    {"LuchVert_B.db", row("Lv_N_L 0,02;A_Lv 0,5;B 1")},
    {"LuchVert_PeP2.db", row("P1_P2 1;H_t_Lv 0,1;Pe_P2 1")},
    {"nakl_elek.db", row("N 2;An 1")},
    {"vert_2land.db", row("P1_P2 1;H_Lv 0,2;Pe_P2 1")},
    {"fund1_land2.db", row("C_Lv 0,02;R1 1")},
    {"fund4_land2.db", row("A_Lv 0,4;C_Lv 0,02;R1 1")},
    {"fund4gr_land2.db", row("A2_Lv 1,2;A2_A1 0,6;C_Lv 0,08;R1 1")},
    {"HorSetVert.DB", row("P1_P2 0,125;A_Lv 1;H_T_Lv 0,025;Pe_P2 1")},
    {"HorSetVert1.DB", row("P1_P2 0,125;A_Lv 1;H_T_Lv 1;Pe_P2 1")},
    {"Koef_M.db", row("P1_P2 0,1;M 1")},
    {"Koef_D.DB", row("H 0;D 1")},
    {"Upr_dop.db", row("Tv 5;Upr_dop 100")},
    {"Upr_dop1.db", row("Tv 5;Upr_dop 100")},
    {"gor_setka.DB", row("P1_P2 0,125;L_S 4;H_T_S 0,00625;Pe_P2 1")},
    {"gorset1_A.DB", row("D_S 0,000125;M 1;A 1")},
    {"gorset1_dH.DB", row("T_S 0,001;M 16;DH 1")},
    {"gorset1_Pe.DB", row("P1_P2 8;M 1;H_T_S 0,005;Pe_P2 1")},
    {"vertset1_d.DB", row("Lv_S 0,0312;A_Lv 4;M 1;D 1")},
    {"vertset1_dH.DB", row("T_S 0,1;A_Lv 1;DH 1")},
    {"vertset1_Pe.DB", row("P1_P2 0,0625;A_Lv 1;H_T_Lv 0,025;Pe_P2 1")},
    {"KoefK_a3_a2_a1.db", row("A3_A2 0,1;A2_A1 1;K 1")},
};

// One attempt to post a row, written as the differences from the valid row of its table. A refusal
// can then be traced to the changed fields, because everything else in the row is known to post.
struct Case {
    // Must match a key of kValid letter for letter, case included: the names mix .db and .DB, and
    // the map compares them case-sensitively.
    const char* file;
    // Pairs of field and new value. An empty list posts the valid row as it stands, and an empty
    // value clears the field.
    Row changes;
    // The cases that write {} here also get nullptr, since that value-initialises the pointer, so
    // {} and nullptr mean the same outcome.
    const char* message;  // nullptr: the row posts
};

// Per table: the valid row posts; each range test fails with its own message.
const std::vector<Case> kCases = {
    // vz2land.DB
    {"vz2land.DB", {}, {}},
    {"vz2land.DB", {{"D", "0,03"}}, "Ошибка. Значение поля \"D, м\" (диаметр заземлителя) может принимать значения 0,02 или 0,04 м."},
    {"vz2land.DB", {{"L", "21,5"}}, "Ошибка. Значение поля \"L, м\" (длина заземлителя) должно быть в интервале 5 .. 20 м."},
    {"vz2land.DB", {{"H1", "5,4"}}, "Ошибка. Значение поля \"H, м\" (толщина (мощность) верхнего слоя земли) должно быть в интервале 1 .. 5 м."},
    {"vz2land.DB", {{"P1_P2", "10,950001"}}, "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в интервале 0,5 .. 10."},
    // gz2land.DB
    {"gz2land.DB", {}, {}},
    {"gz2land.DB", {{"L", "109,5"}}, "Ошибка. Значение поля \"L, м\" (длина заземлителя) должно быть в интервале 5 .. 100 м."},
    {"gz2land.DB", {{"H1", "5,4"}}, "Ошибка. Значение поля \"H, м\" (толщина (мощность) верхнего слоя земли) должно быть в интервале 1 .. 5 м."},
    {"gz2land.DB", {{"P1_P2", "10,950001"}}, "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в интервале 0,5 .. 10."},
    {"gz2land.DB", {{"T", "0,830012"}}, "Ошибка. Значение поля \"То, м\" (глубина заложения заземлителя) должно быть в интервале 0,5 .. 0,8 м."},
    // gz2_1land.DB
    {"gz2_1land.DB", {}, {}},
    {"gz2_1land.DB", {{"L", "219,5"}}, "Ошибка. Значение поля \"L, м\" (длина заземлителя) должно быть в интервале 5 .. 200 м."},
    {"gz2_1land.DB", {{"H", "5,4"}}, "Ошибка. Значение поля \"H, м\" (толщина (мощность) верхнего слоя земли) должно быть в интервале 1 .. 5 м."},
    {"gz2_1land.DB", {{"P1_P2", "21,950001"}}, "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в интервале 0,5 .. 20."},
    {"gz2_1land.DB", {{"T", "0,830012"}}, "Ошибка. Значение поля \"Т, м\" (глубина заложения заземлителя) должно быть в интервале 0,5 .. 0,8 м."},
    // Kipp.DB
    {"Kipp.DB", {}, {}},
    {"Kipp.DB", {{"Dlina", "218,5"}}, "Ошибка. Значение поля \"L, м\" (длина полосы) должно быть в диапазоне 15 .. 200 м."},
    {"Kipp.DB", {{"N", "21"}}, "Ошибка. Значение поля \"N, шт.\" (количество полос) должно быть в диапазоне 2 .. 20 шт."},
    {"Kipp.DB", {{"Ras", "16,4"}}, "Ошибка. Значение поля \"S, м\" (расстояние между полосами) должно быть в диапазоне 1 .. 15 м."},
    // kifund.db
    {"kifund.db", {}, {}},
    {"kifund.db", {{"Schema", "0"}}, "Ошибка. Поле \"Номер\" (номер схемы расположения фундаметов) может принимать значения в интервале 1 .. 5."},
    // Kiluch.DB
    {"Kiluch.DB", {}, {}},
    {"Kiluch.DB", {{"N", "8"}}, "Ошибка. Поле \"Тип\" (тип лучевого заземлителя) может принимать значения в интервале 1 .. 7."},
    // Kiluch1.DB
    {"Kiluch1.DB", {}, {}},
    {"Kiluch1.DB", {{"N", "1"}}, "Ошибка. Значение поля \"N, шт.\" (количество лучей) должно быть в диапазоне 2 .. 6 шт."},
    {"Kiluch1.DB", {{"Diam", "0,043011"}}, "Ошибка. Значение поля \"D, м\" (диаметр луча) должно быть в диапазоне 0,01 .. 0,04 м."},
    {"Kiluch1.DB", {{"Dlina", "32,75"}}, "Ошибка. Значение поля \"l, м\" (длина луча) должно быть в диапазоне 2,5 .. 30 м."},
    // k1.db, k2.DB
    {"k1.db", {}, {}},
    {"k2.DB", {}, {}},
    {"k2.DB", {{"H_S", "0,1837"}}, "Ошибка. Поле \"Ктs\" должно принимать значения от 0 до 0,167 включительно."},
    {"k1.db", {{"E", "8,5"}}, "Ошибка. При значении поля \"Ктs\", равном 0, поле \"e\"  должно принимать значения от 1 до 8 включительно."},
    {"k2.DB", {{"E", "5"}}, "Ошибка. При значении поля \"Ктs\", большем 0, поле \"e\"  должно принимать значения от 1 до 4 включительно."},
    // ki_vesk.DB
    {"ki_vesk.DB", {}, {}},
    {"ki_vesk.DB", {{"P1_P2", "10,950001"}}, "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в интервале 0,5 .. 10."},
    {"ki_vesk.DB", {{"M", "5"}}, "Ошибка. Значение поля \"М, шт.\" (количество вертикальных электродов) должно принимать значения 4, 6, 8, 12 шт."},
    {"ki_vesk.DB", {{"A_B", "1,5"}}, "Ошибка. Значение поля \"А/В\" (отношение длины контура к его ширине) должно принимать значения 1 или 2."},
    {"ki_vesk.DB", {{"H_Lv", "1,080001"}}, "Ошибка. Значение поля \"H/Lв\" (отношение толщины (мощности) верхнего слоя земли к длине вертикальных электродов) должно быть в интервале 0,2 .. 1."},
    {"ki_vesk.DB", {{"S_Lv", "2,150001"}}, "Ошибка. Значение поля \"S/Lв\" (отношение расстояния между соседними вертикальными электродами к их длине) должно быть в интервале 0,5 .. 2."},
    // ki_plast.db
    {"ki_plast.db", {}, {}},
    {"ki_plast.db", {{"Orient", "вдоль"}}, "Ошибка. Поле \"Ориентация\" должно иметь значения \"вдоль оси\" или \"поперек оси\"."},
    {"ki_plast.db", {{"N", "11"}}, "Ошибка. Значение поля \"n, шт.\" (количество пластин заземлителя) должно быть в пределах от 2 до 10 шт."},
    {"ki_plast.db", {{"S_A", "4,2"}}, "Ошибка. Значение поля \"s/b\" (отношение расстояния между пластинами заземлителя к длине отдельной пластины) должно принимать значения в пределах от 2 до 4."},
    // Luch_A.db
    {"Luch_A.db", {}, {}},
    {"Luch_A.db", {{"D_L", "0,004375"}}, "Ошибка. Значение поля \"D/L\" (отношение расчетного диаметра луча к его длине) должно быть в пределах от 0,00025 до 0,004."},
    {"Luch_A.db", {{"N", "7"}}, "Ошибка. Поле \"N, шт.\" (количество лучей) должно иметь значения от 2 до 6."},
    // LuchVert_B.db
    {"LuchVert_B.db", {}, {}},
    {"LuchVert_B.db", {{"Lv_N_L", "1,098"}}, "Ошибка. Значение поля \"Lв/(N*L)\" (отношение длины вертикального электрода к суммарной длине всех лучей) должно быть в пределах от 0,02 до 1."},
    {"LuchVert_B.db", {{"A_Lv", "8,75"}}, "Ошибка. Значение поля \"a/Lв\" (отношение расстояния между соседними вертикальными электродами к длине вертикального электрода) должно быть в пределах от 0,5 до 8."},
    // LuchVert_PeP2.db
    {"LuchVert_PeP2.db", {}, {}},
    {"LuchVert_PeP2.db", {{"P1_P2", "109,9"}}, "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в пределах от 1 до 100."},
    {"LuchVert_PeP2.db", {{"H_t_Lv", "1,09"}}, "Ошибка. Значение поля \"(H-T)/Lв\" (отношение разницы толщины верхнего слоя земли и глубины заложения к длине вертикального электрода) должно быть в пределах от 0,1 до 1."},
    // nakl_elek.db
    {"nakl_elek.db", {}, {}},
    {"nakl_elek.db", {{"N", "5"}}, "Ошибка. Значение поля \"N, шт.\" (количество наклонных электродов) должно быть в пределах от 2 до 4."},
    // vert_2land.db
    {"vert_2land.db", {}, {}},
    {"vert_2land.db", {{"P1_P2", "54,9"}}, "Ошибка. Значение поля \"p1/p2\" (отношение удельных сопротивлений верхнего и нижнего слоев земли) должно быть в пределах от 1 до 50."},
    {"vert_2land.db", {{"H_Lv", "1,355"}}, "Ошибка. Поле \"H/Lв\" (отношение толщины верхнего слоя земли к глубине заложения фундамента) должно иметь значения от 0,2 до 1,25."},
    // fund1_land2.db
    {"fund1_land2.db", {}, {}},
    {"fund1_land2.db", {{"C_Lv", "0,218"}}, "Ошибка. Поле \"c/Lв\" (отношение поперечного размера стойки к глубине заложения фундамента) должно иметь значения от 0,02 до 0,2."},
    // fund4_land2.db
    {"fund4_land2.db", {}, {}},
    {"fund4_land2.db", {{"A_Lv", "2,38"}}, "Ошибка. Поле \"a/Lв\" (отношение расстояния между стойками к глубине заложения фундамента) должно иметь значения от 0,4 до 2,2."},
    {"fund4_land2.db", {{"C_Lv", "0,075"}}, "Ошибка. Поле \"c/Lв\" (отношение поперечного размера стойки к глубине заложения фундамента) должно иметь значения от 0,02 до 0,07."},
    // fund4gr_land2.db
    {"fund4gr_land2.db", {}, {}},
    {"fund4gr_land2.db", {{"A2_Lv", "2,85"}}, "Ошибка. Поле \"a2/Lв\" (отношение расстояния между рядами подножников к глубине заложения фундамента) должно иметь значения от 1,2 до 2,7."},
    {"fund4gr_land2.db", {{"A2_A1", "1,04"}}, "Ошибка. Поле \"a2/a1\" (отношение расстояния между рядами подножников к расстоянию между подножниками в ряду) должно иметь значения от 0,6 до 1."},
    {"fund4gr_land2.db", {{"C_Lv", "0,234"}}, "Ошибка. Поле \"c/Lв\" (отношение поперечного размера стержня подножника к глубине заложения фундамента) должно иметь значения от 0,08 до 0,22."},
    // HorSetVert.DB
    {"HorSetVert.DB", {}, {}},
    {"HorSetVert.DB", {{"P1_P2", "10,9875"}}, "Ошибка. Поле \"р1/р2\" (отношение удельных сопротивлений верхнего и нижнего слоёв земли) должно иметь значения от 0,125 до 10."},
    {"HorSetVert.DB", {{"A_Lv", "4,3"}}, "Ошибка. Поле \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине электрода) должно иметь значения от 1 до 4."},
    {"HorSetVert.DB", {{"H_T_Lv", "1,0425"}}, "Ошибка. Поле \"(H-To)/Lв\" (отношение разницы толщины верхнего слоя земли и глубины заложения сетки к длине вертикального электрода) должно иметь значения от 0,025 до 0,95."},
    // HorSetVert1.DB
    {"HorSetVert1.DB", {}, {}},
    {"HorSetVert1.DB", {{"P1_P2", "10,9875"}}, "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,125 до 10."},
    {"HorSetVert1.DB", {{"A_Lv", "4,3"}}, "Ошибка. Поле \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине электрода) должно иметь значения от 1 до 4."},
    {"HorSetVert1.DB", {{"H_T_Lv", "1,0975"}}, "Ошибка. Поле \"(H1э-T)/Lв\" (относительная глубина заложения вертикальных электродов) должно иметь значения в пределах от 0,025 до 1."},
    // Koef_M.db
    {"Koef_M.db", {}, {}},
    {"Koef_M.db", {{"P1_P2", "10,99"}}, "Ошибка. Поле \"р1/р2\" (отношение удельных сопротивлений верхнего и нижнего слоёв земли) должно иметь значения от 0,1 до 10."},
    // Koef_D.DB
    {"Koef_D.DB", {}, {}},
    {"Koef_D.DB", {{"H", "2,2"}}, "Ошибка. Поле \"H, м\" (толщина верхнего слоя земли) должно иметь значения от 0 до 2 м."},
    // Upr_dop.db, Upr_dop1.db
    {"Upr_dop.db", {}, {}},
    {"Upr_dop1.db", {}, {}},
    {"Upr_dop1.db", {{"Tv", "5,1"}}, "Ошибка. Поле \"Тв, с\" (длительность воздействия) должно иметь значения не более 5."},
    // gor_setka.DB
    {"gor_setka.DB", {}, {}},
    {"gor_setka.DB", {{"P1_P2", "8,7875"}}, "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,125 до 8."},
    {"gor_setka.DB", {{"L_S", "37"}}, "Ошибка. Поле \"L/V(S)\" (плотность горизонтальной сетки) должно иметь значения в пределах от 4 до 34."},
    {"gor_setka.DB", {{"H_T_S", "109,99938"}}, "Ошибка. Поле \"(H1э-T)/V(S)\" (относительная глубина заложения горизонтальной сетки) должно иметь значения в пределах от 0,00625 до 100."},
    // gorset1_A.DB
    {"gorset1_A.DB", {}, {}},
    {"gorset1_A.DB", {{"D_S", "0,0021875"}}, "Ошибка. Значение поля \"D/Корень(S)\" (отношение диаметра горизонтального проводника сетки к корню квадратному из площади сетки) должно быть в пределах от 0,000125 до 0,002."},
    {"gorset1_A.DB", {{"M", "17"}}, "Ошибка. Поле \"m\" (число ячеек на сторону горизонтальной сетки) должно иметь значения в пределах от 1 до 16."},
    // gorset1_dH.DB
    {"gorset1_dH.DB", {}, {}},
    {"gorset1_dH.DB", {{"T_S", "0,2199"}}, "Ошибка. Значение поля \"T/Корень(S)\" (отношение глубины заложения горизонтальной сетки к корню квадратному из площади сетки) должно быть в пределах от 0,001 до 0,2."},
    {"gorset1_dH.DB", {{"M", "17"}}, "Ошибка. Поле \"m\" (число ячеек на сторону горизонтальной сетки) должно иметь значения в пределах от 1 до 16."},
    // gorset1_Pe.DB
    {"gorset1_Pe.DB", {}, {}},
    {"gorset1_Pe.DB", {{"P1_P2", "8,7875"}}, "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,125 до 8."},
    {"gorset1_Pe.DB", {{"M", "17"}}, "Ошибка. Поле \"m\" (число ячеек на сторону горизонтальной сетки) должно иметь значения в пределах от 1 до 16."},
    {"gorset1_Pe.DB", {{"H_T_S", "0,1095"}}, "Ошибка. Поле \"(H1э-T)/V(S)\" (относительная глубина заложения горизонтальной сетки) должно иметь значения в пределах от 0,005 до 0,1."},
    // vertset1_d.DB
    {"vertset1_d.DB", {}, {}},
    {"vertset1_d.DB", {{"Lv_S", "0,54688"}}, "Ошибка. Значение поля \"Lв/Корень(S)\" (отношение длины вертикального электрода к корню квадратному из площади горизонтальной сетки) должно быть в пределах от 0,0312 до 0,5."},
    {"vertset1_d.DB", {{"A_Lv", "4,3"}}, "Ошибка. Значение поля \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине вертикального электрода) должно быть в пределах от 1 до 4."},
    {"vertset1_d.DB", {{"M", "17"}}, "Ошибка. Поле \"m\" (число ячеек на сторону горизонтальной сетки) должно иметь значения в пределах от 1 до 16."},
    // vertset1_dH.DB
    {"vertset1_dH.DB", {}, {}},
    {"vertset1_dH.DB", {{"T_S", "0,1099"}}, "Ошибка. Значение поля \"T/Корень(S)\" (отношение глубины заложения горизонтальной сетки к корню квадратному из ее площади) должно быть в пределах от 0,001 до 0,1."},
    {"vertset1_dH.DB", {{"A_Lv", "4,3"}}, "Ошибка. Значение поля \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине вертикального электрода) должно быть в пределах от 1 до 4."},
    // vertset1_Pe.DB
    {"vertset1_Pe.DB", {}, {}},
    {"vertset1_Pe.DB", {{"P1_P2", "10,99375"}}, "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,0625 до 10."},
    {"vertset1_Pe.DB", {{"A_Lv", "4,3"}}, "Ошибка. Значение поля \"c/Lв\" (отношение среднего расстояния между вертикальными электродами к длине вертикального электрода) должно быть в пределах от 1 до 4."},
    {"vertset1_Pe.DB", {{"H_T_Lv", "1,0975"}}, "Ошибка. Поле \"(H1э-T)/Lв\" (относительная глубина заложения вертикальных электродов) должно иметь значения в пределах от 0,025 до 1."},
    // KoefK_a3_a2_a1.db
    {"KoefK_a3_a2_a1.db", {}, {}},
    {"KoefK_a3_a2_a1.db", {{"A3_A2", "1,09"}}, "Ошибка. Значение поля \"С/B\" (отношение высоты фундамента к его ширине) должно быть в пределах от 0,1 до 1."},
    {"KoefK_a3_a2_a1.db", {{"A2_A1", "1,09"}}, "Ошибка. Значение поля \"B/A\" (отношение ширины фундамента к его длине) должно быть в пределах от 0,1 до 1."},

    // Bounds and roundings.
    {"vz2land.DB", {{"D", "0,020005"}}, nullptr},
    {"vz2land.DB", {{"D", "0,04"}}, nullptr},
    {"vz2land.DB", {{"L", "4,9"}}, "Ошибка. Значение поля \"L, м\" (длина заземлителя) должно быть в интервале 5 .. 20 м."},
    {"gz2land.DB", {{"T", "0,81"}}, "Ошибка. Значение поля \"То, м\" (глубина заложения заземлителя) должно быть в интервале 0,5 .. 0,8 м."},
    {"Kipp.DB", {{"Ras", "0,9"}}, "Ошибка. Значение поля \"S, м\" (расстояние между полосами) должно быть в диапазоне 1 .. 15 м."},
    {"Kiluch1.DB", {{"Diam", "0,0099"}}, "Ошибка. Значение поля \"D, м\" (диаметр луча) должно быть в диапазоне 0,01 .. 0,04 м."},
    {"ki_plast.db", {{"Orient", "поперек оси"}}, nullptr},
    {"ki_vesk.DB", {{"M", "12"}, {"A_B", "2"}}, nullptr},
    {"ki_vesk.DB", {{"H_Lv", "0,19"}}, "Ошибка. Значение поля \"H/Lв\" (отношение толщины (мощности) верхнего слоя земли к длине вертикальных электродов) должно быть в интервале 0,2 .. 1."},
    {"Luch_A.db", {{"D_L", "0,0040000004"}}, nullptr},  // 7 decimals
    {"Luch_A.db", {{"D_L", "0,0040001"}}, "Ошибка. Значение поля \"D/L\" (отношение расчетного диаметра луча к его длине) должно быть в пределах от 0,00025 до 0,004."},
    {"HorSetVert.DB", {{"H_T_Lv", "0,950004"}}, nullptr},  // 5 decimals
    {"gor_setka.DB", {{"P1_P2", "8,000001"}}, "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,125 до 8."},
    {"gorset1_A.DB", {{"D_S", "0,0020004"}}, nullptr},  // 6 decimals
    {"vertset1_d.DB", {{"Lv_S", "0,0311996"}}, nullptr},
    {"Koef_D.DB", {{"H", "-0,1"}}, "Ошибка. Поле \"H, м\" (толщина верхнего слоя земли) должно иметь значения от 0 до 2 м."},
    {"Upr_dop.db", {{"Tv", "5,000004"}}, nullptr},
    // An empty field is reported, and named, before any range.
    {"ki_vesk.DB", {{"M", "5"}, {"KI", ""}}, "Ошибка. Заполнение всех полей обязательно.\nНе заполнено поле \"KI\"."},
    {"HorSetVert1.DB", {{"Pe_P2", ""}}, "Ошибка. Заполнение всех полей обязательно.\nНе заполнено поле \"Pe_P2\"."},
};

// Applies the changes to a copy of the row. The row is taken by value, so the shared entries of
// kValid stay as they are for the following cases.
Row changed(Row row, const Row& changes)
{
    // Field names are compared exactly, and a name the row doesn't have is passed over without a
    // word. A misspelt field in a case therefore leaves the valid row untouched, and a case that
    // expects a refusal would post instead. If a field is listed twice, the later value wins.
    for (const auto& [f, v] : changes)
        for (auto& [rf, rv] : row)
            if (rf == f) rv = v;
    // The order and number of fields are those of the valid row, because values are replaced in
    // place and nothing is added or removed.
    return row;
}

}  // namespace

// Runs the whole of kCases against the tables. Many values sit close to a bound to show the
// rounding: for Luch_A.db 0,0040000004 becomes 0,004 at seven decimals and posts, while 0,0040001
// keeps its last digit and is refused. The limit for E depends on H_S: 8 posts in k1.db where H_S
// is 0, but 5 is refused in k2.DB where H_S is 0,1.
TEST_F(RecordChecksTest, CoefficientRowsAreRefusedOutsideTheirRanges)
{
    // The list comes from the keys of kValid, so a table added there is emptied here without
    // another edit.
    QStringList files;
    for (const auto& [file, row] : kValid) files << file;
    // Done once, ahead of the loop and not between cases, so the posts start without the shipped
    // rows but the cases of one table follow each other on the same table.
    emptyTables(files);
    // The cases run in the order they are written, so the plain valid row of a table is tried
    // before its changed versions. If that first one fails, the failures after it say little about
    // the ranges.
    for (const Case& c : kCases) {
        // Decoded once and used both as the key into kValid and as the table name for the post.
        const QString file = QString::fromUtf8(c.file);
        // An ASSERT and not an EXPECT, because kValid.at would throw for an unknown file in the
        // next statement. It ends the test and prints the name that has no valid row.
        ASSERT_EQ(kValid.count(file), 1u) << c.file;
        // A null message becomes an empty expected text, which stands for a row that posts. As an
        // example, the ki_vesk.DB case with M 5 and KI empty expects the text about the empty
        // field, although 5 is not one of 4, 6, 8, 12, and this pins the order of the two checks.
        expectPost(file, changed(kValid.at(file), c.changes), c.message ? QString::fromUtf8(c.message) : QString());
    }
}

// Checks the two tables whose messages depend on the form in use, by posting real rows. The form
// is attached to the table and not to the row, so it holds for the posts that follow until it is
// set again. The order of the steps below is therefore part of the test.
TEST_F(RecordChecksTest, TwoLayerModelRowsAreWordedForTheEditingForm)
{
    using recordchecks::setEditingForm;
    // Both checked quantities are well inside their ranges, so each later change to this row is
    // the single reason for a refusal.
    const Row vert = row("P1_P2 1;H_T_Lv 1;Pe_P2 1");
    // The editing form has to be set on the data module's own table objects. A separate DbTable
    // opened on the same file would be a different object from the one used here.
    DbTable* v = DataModule1->tblVertLand2_1;
    DbTable* g = DataModule1->tblGorLand2_1;
    // These two tables are not in kValid, so they are named by hand, here and in the test of the
    // shipped rows.
    emptyTables({"vert_2land1.db", "gor_2land1.DB"});
    // Posted before this test has chosen a form, so a valid row must not need one.
    expectPost("vert_2land1.db", vert, {});
    // The value 0 is the lower bound of the horizontal range, 0 to 1, and must post. It is a
    // number and not an empty field, while the vertical table would refuse it, since its range
    // begins at 0,05.
    expectPost("gor_2land1.DB", row("P1_P2 1;H_T_Lv 0;Pe_P2 1"), {});
    // The empty field is reported with no form chosen by this test, and its text comes from
    // leftEmpty, apart from the wording of the ranges.
    expectPost("vert_2land1.db", changed(vert, {{"Pe_P2", ""}}), leftEmpty("Ошибка. Заполнение всех полей обязательно.", "Pe_P2"));

    // From here on the vertical table answers in the words of this form, which names the quantity
    // "H1э_в/Lв".
    setEditingForm(v, "THakVertF");
    // 4,1 is above the upper bound of 4 at five decimals too, so rounding can't save it. The ratio
    // P1_P2 stays at 1, which leaves the depth as the one reason to refuse.
    expectPost("vert_2land1.db", changed(vert, {{"H_T_Lv", "4,1"}}),
               QStringLiteral("Ошибка. Поле \"H1э_в/Lв\" (относительная глубина заложения вертикального электрода) "
                              "должно иметь значения от 0,05 до 4."));
    // At five decimals 4,000004 is 4,00000, equal to the bound, and the bound belongs to the
    // range.
    expectPost("vert_2land1.db", changed(vert, {{"H_T_Lv", "4,000004"}}), {});  // rounded to 5 decimals
    // Set on the horizontal table alone; the vertical one keeps the form it was given above.
    setEditingForm(g, "TFundNFrm");
    // 1,1 is over the horizontal limit of 1, though the vertical table would take it, as its limit
    // is 4. The wording divides by A here, while the field is still H_T_Lv.
    expectPost("gor_2land1.DB", row("P1_P2 1;H_T_Lv 1,1;Pe_P2 1"),
               QStringLiteral("Ошибка. Поле \"(H1э-T)/A\" (относительная глубина заложения фундамента) должно иметь "
                              "значения от 0 до 1."));
    // An empty name takes the form away again, so the next refusal must use the general wording.
    setEditingForm(g, {});
    // The depth of 0,5 is inside its range, so the refusal can come just from the ratio: 100,1
    // against a limit of 100.
    expectPost("gor_2land1.DB", row("P1_P2 100,1;H_T_Lv 0,5;Pe_P2 1"),
               QStringLiteral("Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений "
                              "верхнего и нижнего слоев двухслойной модели земли) должно быть в пределах от 0,01 до 100."));
}

// Calls the two message functions directly with numbers, so it needs neither the fixture nor a
// table. In each refused case one of the two quantities is outside its range and the other inside,
// so the expected text also shows which check answered.
TEST(TwoLayerModelMessages, EachFormHasItsWording)
{
    using recordchecks::gorLand2_1Error;
    using recordchecks::vertLand2_1Error;
    // The general wording of the ratio, expected from both functions: for TVertNFrm in the
    // vertical one and for TGorNFrm in the horizontal one.
    const QString p1p2 = QStringLiteral(
        "Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
        "двухслойной модели земли) должно быть в пределах от 0,01 до 100.");
    // Expected from the vertical function for the three forms that mark the quantity with "в". The
    // limits are the same as in the general wording; the names of the quantities differ.
    const QString p1p2v = QStringLiteral(
        "Ошибка. Значение поля \"p1э_в/p2э_в\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего "
        "слоев двухслойной модели земли для вертикального электрода) должно быть в пределах от 0,01 до 100.");
    // The horizontal counterpart. THakVertF gets this text from the horizontal function and the
    // one above from the vertical function, so a form name alone doesn't decide the wording.
    const QString p1p2g = QStringLiteral(
        "Ошибка. Значение поля \"p1э_г/p2э_г\" (отношение эквивалентных удельных сопротивлений верхнего и нижнего "
        "слоев двухслойной модели земли для горизонтального проводника) должно быть в пределах от 0,01 до 100.");
    // Shared by TStandNFm and TStanNapNF. THakVertF is worded differently for the depth, which the
    // test with real rows covers.
    const QString hVert = QStringLiteral(
        "Ошибка. Поле \"(H1э_в-Tо)/Lв\" (относительная глубина заложения вертикального электрода) должно иметь "
        "значения от 0,05 до 4.");
    // The text TStandNFm gets from the horizontal function, where the depth may be 0 and ends at
    // 1, against 0,05 to 4 for the vertical one.
    const QString hGor = QStringLiteral(
        "Ошибка. Поле \"(H1э_г-Tо)/Lг\" (относительная глубина заложения горизонтального проводника) должно иметь "
        "значения от 0 до 1.");
    // An unnamed local type is enough, as the table is used just by the loop below it. The
    // messages are QString and not const char*, so that the shared texts above can be used in it.
    const struct {
        // Picks the function under test, and with it the range of the depth: 0,05 to 4 when true,
        // 0 to 1 when false.
        bool vertical;
        // The ratio, with limits 0,01 and 100 in both functions, and then the relative depth. They
        // correspond to the fields P1_P2 and H_T_Lv of the tables.
        double p1p2, h;
        // Latin letters only, because the loop decodes it as Latin-1.
        const char* form;
        // Empty when the values are accepted. That is expected for 0,01 with 0,05, both exactly on
        // their lower bounds, and for 100 with 1,000004, where the depth rounds to 1,00000.
        QString message;
    } cases[] = {
        {true, 0.0099, 1, "TVertNFrm", p1p2},
        {true, 100.1, 1, "TStandNFm", p1p2v},
        {true, 100.1, 1, "TStanNapNF", p1p2v},
        {true, 100.1, 1, "THakVertF", p1p2v},
        {true, 1, 0.04, "TVertNFrm",
         QStringLiteral("Ошибка. Поле \"(H1э-Tо)/L\" (относительная глубина заложения вертикального заземлителя) "
                        "должно иметь значения от 0,05 до 4.")},
        {true, 1, 0.04, "TUVertNFm",
         QStringLiteral("Ошибка. Поле \"H1э/L\" (относительная глубина заложения вертикального заземлителя) должно "
                        "иметь значения от 0,05 до 4.")},
        {true, 1, 4.5, "TStandNFm", hVert},
        {true, 1, 4.5, "TStanNapNF", hVert},
        {true, 1, 4.5, "TUBakNFm",
         QStringLiteral("Ошибка. Поле \"H1э/L\" (относительная глубина заложения металлического бака) должно иметь "
                        "значения от 0,05 до 4.")},
        // The forms without a wording of their own (the pile foundations, the second standard device).
        {true, 1, 4.5, "TFundSvNF",
         QStringLiteral("Ошибка. Поле \"(H1э-Tо)/Lв\" (относительная глубина заложения вертикального электрода) "
                        "должно иметь значения от 0,05 до 4.")},
        {true, 0.01, 0.05, "TVertNFrm", {}},
        {false, 100.1, 0.5, "THakVertF", p1p2g},
        {false, 100.1, 0.5, "THakGorF",
         QStringLiteral("Ошибка. Значение поля \"p1э/p2э\" (отношение эквивалентных удельных сопротивлений верхнего и "
                        "нижнего слоев двухслойной модели земли для горизонтальных электродов) должно быть в пределах "
                        "от 0,01 до 100.")},
        {false, 100.1, 0.5, "TGorNFrm", p1p2},
        {false, 1, 1.1, "TStandNFm", hGor},
        {false, 1, -0.1, "THakGorF",
         QStringLiteral("Ошибка. Поле \"(H1э-T)/L\" (относительная глубина заложения горизонтального электрода) "
                        "должно иметь значения от 0 до 1.")},
        {false, 1, 1.1, "TLuchNFrm",
         QStringLiteral("Ошибка. Поле \"(H1э-T)/L\" (относительная глубина заложения горизонтального заземлителя) "
                        "должно иметь значения от 0 до 1.")},
        {false, 100, 1.000004, "TGorNFrm", {}},
    };
    // A mismatch doesn't stop the loop, so one run lists each form whose wording has changed.
    for (const auto& c : cases) {
        const QString form = QString::fromLatin1(c.form);
        // Both functions take the same arguments in the same order, ratio first and depth second.
        // Swapped values would still compile, since both are double.
        const QString got = c.vertical ? vertLand2_1Error(c.p1p2, c.h, form) : gorLand2_1Error(c.p1p2, c.h, form);
        // The texts are compared as UTF-8 std::string, which GoogleTest can print. The form and
        // both numbers are added because several cases expect the same text.
        EXPECT_EQ(got.toStdString(), c.message.toStdString()) << c.form << ' ' << c.p1p2 << ' ' << c.h;
    }
}

// Shows the effect of the last argument, the number of decimals to which a value is rounded before
// it is compared, and that the bounds themselves are inside the range.
TEST(CoefficientRanges, RoundedComparison)
{
    using recordchecks::inRange;
    // At five decimals the value is 0,02500, equal to the lower bound.
    EXPECT_TRUE(inRange(0.0250000001, 0.025, 1, 5));
    // The same value against a higher lower bound: 0,02500 is below 0,026, so rounding doesn't
    // widen the range by more than the last kept decimal.
    EXPECT_FALSE(inRange(0.0250000001, 0.026, 1, 5));
    // Without the decimals argument the small shortfall of 0,0000001 counts, and the value is
    // refused.
    EXPECT_FALSE(inRange(0.0249999, 0.025, 1));
    // Differs from the call above just in the argument 5: 0,0249999 becomes 0,02500 and is
    // accepted. A check that loses this argument would begin to refuse such values.
    EXPECT_TRUE(inRange(0.0249999, 0.025, 1, 5));
    // The upper bound is included, and the integers convert to the parameter types.
    EXPECT_TRUE(inRange(4, 1, 4));
}

// Guards against a range that is narrower than the data it is meant for. It needs the tables with
// their shipped rows, so it can't share its data with the tests that empty them: over an empty
// table the loops would run no checks at all.
TEST_F(RecordChecksTest, ShippedCoefficientRowsPassTheirChecks)
{
    // Just the file names are taken from kValid; its rows play no part here.
    for (const auto& [file, valid] : kValid) {
        DbTable t(file);  // every row, whatever filter the data module keeps
        // Without an open table there are no rows to check, so the test ends here, whereas a bad
        // row below is reported and the loop goes on.
        ASSERT_TRUE(t.open()) << qPrintable(file);
        // The checks read the current record of t, so the table has to stand on a row when they
        // are called. The loop tests eof before each pass for that reason.
        for (t.first(); !t.eof(); t.next()) {
            // Emptiness is tested on its own, in the same order as in a post, where an empty field
            // is reported ahead of the ranges.
            EXPECT_FALSE(HasEmptyField(&t)) << qPrintable(file) << ' ' << t.recNo();
            // An empty text means that the row is inside its ranges. Comparing the text, and not
            // just whether there is one, puts the refusal itself in the test output, next to the
            // record number.
            EXPECT_EQ(recordchecks::rangeError(t).toStdString(), "") << qPrintable(file) << ' ' << t.recNo();
        }
    }
    // Kept apart from the loop above because the messages of these two tables come from functions
    // that take the numbers and a form name.
    for (const char* file : {"vert_2land1.db", "gor_2land1.DB"}) {
        DbTable t(QString::fromLatin1(file));
        ASSERT_TRUE(t.open()) << file;
        // Decides which function checks the rows. The wrong one would use the wrong depth range: a
        // vertical depth of 4 is allowed, but the horizontal function stops at 1.
        const bool vertical = t.fileName() == "vert_2land1.db";
        for (t.first(); !t.eof(); t.next()) {
            // Both tables use the same two field names, so one pair of reads serves them both.
            const double p = t.asFloat("P1_P2"), h = t.asFloat("H_T_Lv");
            // The form name is left empty. It affects the wording of a refusal, and here no
            // refusal is expected.
            const QString e = vertical ? recordchecks::vertLand2_1Error(p, h, {}) : recordchecks::gorLand2_1Error(p, h, {});
            EXPECT_EQ(e.toStdString(), "") << file << ' ' << t.recNo();
        }
    }
}

// A coefficient is refused where it is typed when its quantity cannot take it: a utilisation
// coefficient outside (0; 1], a ratio or a factor not above 0; the message names the cell by
// its title and the user is put in it. Every table with a value rule, from one of its shipped rows.
TEST_F(RecordChecksTest, ACoefficientItsQuantityCannotTakeIsRefusedInItsCell)
{
    // Counts the rules whose checks ran to the end, for the test after the loop.
    int tables = 0;
    // Driven by the list of rules itself, so a new rule is tested without an edit here, as long as
    // its table is in the data module and has a row to copy.
    for (const coefrules::ValueRule& rule : coefrules::rules()) {
        // Adds the table name to each failure inside this pass, including those raised in the
        // lambda, which would otherwise not say which rule was being tried.
        SCOPED_TRACE(rule.table);
        // Starts as null in each pass, so a table found for the previous rule can't be used for
        // this one.
        DbTable* t = nullptr;
        // Names are matched without regard to case, so the rule and the data module may spell a
        // table differently.
        for (DbTable* candidate : DataModule1->tables())
            if (candidate->tableName().compare(QLatin1String(rule.table), Qt::CaseInsensitive) == 0) t = candidate;
        // A rule that names a table outside the data module ends the test here, before the pointer
        // is used.
        ASSERT_TRUE(t);
        // Reads one row straight from the database, so a filter on the data module's table has no
        // influence. Without an ORDER BY it may be any row, and the test must not depend on which.
        QSqlQuery q = db::query(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(db::quoted(t->tableName())));
        // Moves the query onto its row, which has to happen before the record is read. A table
        // without rows ends the test, since there is nothing to copy.
        ASSERT_TRUE(q.next());
        // A copy that holds the values themselves, so it outlives the DELETE below. It has to be
        // taken first.
        const QSqlRecord shipped = q.record();
        // After this the copied row has no twin in the table, so what is typed below is judged by
        // its values and not as a repeat of an existing row.
        ASSERT_TRUE(db::exec("DELETE FROM " + db::quoted(t->tableName())));
        // The DELETE went past the DbTable, so the object has to read the table again before a row
        // is appended to it.
        ASSERT_TRUE(t->refresh());
        const QString field = QString::fromLatin1(rule.field);
        // Used twice below: for the title expected in the message and for the column the refusal
        // signal must carry.
        const int index = t->fieldIndex(field);
        // Starts a new row and fills it like a user who retypes the shipped row with one value
        // changed. The row is left unposted, so the caller decides between post and cancel.
        const auto typed = [&](const QVariant& value) {
            EXPECT_TRUE(t->append());
            // The field Kod is skipped, so the new row doesn't carry over the Kod of the deleted
            // one.
            for (int i = 0; i < shipped.count(); ++i)
                if (shipped.fieldName(i).compare("Kod", Qt::CaseInsensitive) != 0) t->setFieldValue(shipped.fieldName(i), shipped.value(i));
            // Has to come after the loop, which also writes the shipped value into this same field
            // and would overwrite the one under test.
            t->setFieldValue(field, value);
        };
        // 0 is in the list because the lower limit is open: a coefficient must be above 0, not
        // equal to it. The negative values cover a small and a large miss.
        std::vector<double> wrong{0, -0.3, -100};
        // Not every rule has an upper limit, so the optional is tested before it is read. With a
        // limit of 1 the added value is 1,5.
        if (rule.atMost) wrong.push_back(*rule.atMost + 0.5);
        for (double v : wrong) {
            // Cleared before typing and not just before the post, so a box that appears while the
            // fields are being filled would also break the comparison below.
            boxes.clear();
            typed(v);
            // Made anew for each value and after the typing, so it holds just the signals of this
            // post. It must exist before post is called, since a spy records nothing from earlier.
            QSignalSpy refusedField(t, &DbTable::fieldRefused);
            // The refusal has to come from post itself, with the row still unsaved, which is why
            // it is cancelled at the end of the pass.
            EXPECT_FALSE(t->post()) << v;
            // Exactly one box is allowed, so a second message for the same cell would fail too.
            // The title is passed through simplified, which turns line breaks and runs of spaces
            // into single spaces. All three parts go into one arg call, so a percent sign inside a
            // title is not taken for a placeholder.
            EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Ошибка. Значение поля \"%1\" (%2) должно быть %3.")
                                                     .arg(t->displayLabel(index).simplified(), QString::fromUtf8(rule.meaning),
                                                          coefrules::boundsText(rule))})
                << v;
            // The first argument of the signal is the column index. The test for an empty spy
            // comes first, because last() on an empty list is not allowed.
            EXPECT_TRUE(!refusedField.isEmpty() && refusedField.last().at(0).toInt() == index) << v;
            // Drops the refused row, so the next value starts from a fresh append and not from a
            // row still being edited.
            t->cancel();
        }
        // The box of the last refusal would otherwise still be there when the output of the next
        // check is printed.
        boxes.clear();
        // The counter-check: the same row with its own shipped value. If it posts, the refusals
        // above were caused by the value and not by some other field of the copied row.
        typed(shipped.value(field));
        EXPECT_TRUE(t->post()) << shown();
        // Reached just when none of the ASSERTs above ended the test, once for each rule.
        ++tables;
    }
    // With an empty or shortened list of rules the loop would check little or nothing and still
    // pass. This lower limit makes such a loss visible, while rules can be added freely.
    EXPECT_GE(tables, 40);
}
