#pragma once
// Small coefficient tables for the standard-device calculation, each cell filled by a linear
// rule so a bracket is easy to follow by hand: ρэ/ρ2э of rods 0,5 + 0,2·p + 0,1·h, of the
// conductor 0,4 + 0,3·p + h; Kи of rods 0,6 .. 0,9 and of the conductor 0,4 .. 0,75 over
// a/Lв 0,5 .. 4, the same for every count.
#include "Database.h"
#include "KontCalc.h"

#include <QString>
#include <gtest/gtest.h>

namespace kontcoef {

// The reduction's settings of the tests: KHrasVert 2, KHrasGor 0,1, HrasMaxGor 10, the weighted
// mean below a rising boundary and the harmonic one below a falling boundary.
inline kont::SoilOptions kontOptions()
{
    kont::SoilOptions o;
    o.vert.kHras = 2;
    o.vert.incRoFormula = 1;
    o.vert.decRoFormula = 0;
    o.gor.kHras = 0.1;
    o.gor.hMax = 10;
    o.gor.incRoFormula = 1;
    o.gor.decRoFormula = 0;
    return o;
}

// Two layers: 2 m of clay at 100 Ом м over 10 m of sand at 50 Ом м.
inline const QStringList kClay{"Глина", "100", "1", "100", "1", "100", "2"};
inline const QStringList kSand{"Песок", "50", "1", "50", "1", "50", "10"};

// The same settings in the settings record, for the window.
inline void insertKontParams()
{
    ASSERT_TRUE(db::exec("INSERT INTO params (KHrasVert, KHrasGor, HrasMaxGor, IncRoFormulaVert, DecRoFormulaVert, "
                         "IncRoFormulaGor, DecRoFormulaGor) VALUES (2, 0.1, 10, 1, 0, 1, 0)"));
}

inline void fillKontCoefTables(bool create)
{
    if (create) {
        for (const char* t : {"vert_2land1", "gor_2land1"})
            ASSERT_TRUE(db::exec(QStringLiteral("CREATE TABLE %1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)").arg(t)));
        for (const char* t : {"Kivz", "KIGZ"})
            ASSERT_TRUE(db::exec(QStringLiteral("CREATE TABLE %1 (Razm TEXT, N INTEGER, Otnosh REAL, KI REAL)").arg(t)));
    }
    for (double p : {0.01, 1.0, 2.0, 100.0})
        for (double h : {0.05, 1.0, 4.0})
            db::exec("INSERT INTO vert_2land1 VALUES (?, ?, ?)", {p, h, 0.5 + 0.2 * p + 0.1 * h});
    for (double p : {0.01, 1.0, 2.0, 3.0, 100.0})
        for (double h : {0.0, 0.1, 1.0})
            db::exec("INSERT INTO gor_2land1 VALUES (?, ?, ?)", {p, h, 0.4 + 0.3 * p + h});
    for (const char* razm : {"контур", "ряд"}) {
        const QString r = QString::fromUtf8(razm);
        for (int n : {2, 300}) {
            db::exec("INSERT INTO Kivz VALUES (?, ?, ?, ?)", {r, n, 0.5, 0.6});
            db::exec("INSERT INTO Kivz VALUES (?, ?, ?, ?)", {r, n, 4.0, 0.9});
            db::exec("INSERT INTO KIGZ VALUES (?, ?, ?, ?)", {r, n, 0.5, 0.4});
            db::exec("INSERT INTO KIGZ VALUES (?, ?, ?, ?)", {r, n, 4.0, 0.75});
        }
    }
}

}  // namespace kontcoef
