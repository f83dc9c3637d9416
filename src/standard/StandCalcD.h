#pragma once
// Arithmetic of the standard device in two-layer soil (TStandFmD): one rod and the conductor
// each as a table coefficient times the lower layer's design resistivity, rв = A·ρв2 and
// rг = B·ρг2, combined through the utilisation coefficients of the shared core. The form, its
// fitting and its tests call it; the lookups are passed in so a test can take one away.
#include "CoefLookup.h"
#include "StandCore.h"

#include <QString>
#include <functional>

namespace standcalcd {

// The ranges the tables hold for (bounds included).
constexpr double HMin = 1, HMax = 5;
constexpr double LvMin = 5, LvMax = 20;
constexpr double LgMin = 5, LgMax = 100;
constexpr double RatioMin = 0.5, RatioMax = 10;

struct Inputs {
    double ro01 = 0, kv1 = 1, kg1 = 1;  // upper layer: ρ1 and the coefficients for rods and conductor
    double ro02 = 0, kv2 = 1, kg2 = 1;  // lower layer
    double h = 0;                       // thickness of the upper layer
    double lv = 0, dv = 0, s = 0, to = 0.5;
    int nv = 0;
    QString layout = stand::Row;
    stand::RowSize size;  // "ряды"
};

struct Result {
    bool ok = false;
    QString message;  // why there is none
    bool noCell = false;       // a coefficient table without the cell
    bool utilisation = false;  // the table is of the utilisation coefficients
    double rov1 = 0, rov2 = 0, rog1 = 0, rog2 = 0;
    double ratioV = 0, ratioG = 0;  // 2 decimals, as the lookups receive them
    double lg = 0, a = 0, rv1 = 0, kiv = 0, rv = 0, b = 0, rg1 = 0, kig = 0, rg = 0, r = 0;
};

// A of vz2land at (D, L, H1, ρ1/ρ2) and B of gz2land at (L, H1, ρ1/ρ2, T).
using CoefLookupA = std::function<coef::Result(double d, double l, double h1, double p1p2)>;
using CoefLookupB = std::function<coef::Result(double l, double h1, double p1p2, double t)>;
struct Lookups {
    CoefLookupA a;
    CoefLookupB b;
    stand::KILookup ki;
    static Lookups tables();
};

// The twelve steps; the ratio S/Lв as the form passes it, rounded to 5 decimals. Stops at
// the first coefficient not found, with the lookup's message.
Result Compute(const Inputs& in, const stand::Settings& st, const Lookups& lookups);

// Lг as shown: every layout rounded to 3 decimals, 0 for "ряды" without a row size.
double ShownLg(const Inputs& in);

// The checks after the fields and the soils' ranges, in the form's order: the two ratios, H,
// Lв, Lг (the shown value), S/Lв and the count of the layout. Empty when all are met. A
// fitting step must meet the same.
QString ConditionMessage(const Inputs& in, double lgShown, const stand::Settings& st);

// The range labels: "(lower .. upper)", "?" when they cross. Lв for S; S for Lв and the count
// (and the row size of "ряды"); Nв for S. Empty when their inputs are missing.
QString RangeLvText(double s);
QString RangeSText(double lv, int nv, const QString& layout, stand::RowSize size);
// The hint of the count's label, with the counts "ряды" can take listed.
QString RangeNvText(double s, const QString& layout, stand::RowSize size, const stand::Settings& st, QString* hint);

// The linked parameters: S from Lв and Nв, Lв from S, Nв from S.
double FitSToLv(int nv, double lv, double s, const QString& layout);
double FitLvToS(double s, double lv);
int FitNvToS(double s, int nv, const QString& layout, stand::RowSize size, const stand::Settings& st);

}  // namespace standcalcd
