#pragma once
// What every standard grounding device shares, whatever its soil: the three layouts of the
// vertical electrodes and their count limits, the row sizes of "ряды", the conductor length,
// the range of S/Lв and the coupling of Lв and S, and the combination of the electrodes' and
// the conductor's resistances through the utilisation coefficients. Plain arithmetic: the
// forms, their fitting and the constructor call it alike.
#include "CoefLookup.h"
#include "LayerModel.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace stand {

inline const QString Row = QStringLiteral("ряд");
inline const QString Contour = QStringLiteral("контур");
inline const QString Rows = QStringLiteral("ряды");

// The settings of params.db the layouts read.
struct Settings {
    bool allowTwoRyad = true;  // rows of two electrodes allowed
    int minNvManyRyad = 12;    // smallest count of "ряды"
    QString selectKIManyRyad = Contour;  // whose coefficient rows "ряды" reads
    static Settings fromParams();
};

// The count limits of a layout.
struct CountRange {
    int min = 2, max = 100;
};
CountRange countLimits(const QString& layout, const Settings& s);
// The bounds of the count field from the electrodes' coefficient rows of the layout
// ("контур" for "ряды", whose smallest count is the setting's); 2 .. 20 without rows.
CountRange tableCountLimits(const QString& layout, const Settings& s);
bool countAllowed(const QString& layout, int nv, const Settings& s);
// The check's message for a count outside its layout's limits.
QString countMessage(const QString& layout, const Settings& s);
// "( 2 .. 100 )" and its kin.
QString countRangeText(const QString& layout, const Settings& s);

// A row size "bxa": b electrodes in a row, a rows.
struct RowSize {
    int b = 0, a = 0;
    bool valid() const { return b > 0 && a > 0; }
    QString text() const;
};
RowSize parseRowSize(const QString& text);
// Every b x a = nv with b and a at least 2 (3 when rows of two are not allowed), by growing
// b; empty below the layout's smallest count.
QStringList rowSizes(int nv, const Settings& s);
QString rowSizeMessage();

// Lг of the layout: (Nв − 1)·S, Nв·S, or [(b − 1)·a + (a − 1)·b]·S rounded to 3 decimals
// (0 without a row size). `rounded` rounds the first two to 3 decimals too, as shown.
double conductorLength(const QString& layout, int nv, double s, RowSize size, bool rounded);
// Lг as the forms show it (rounded) from the texts of S and Nв; empty when S is no number
// above 0, Nв is empty or the length is beyond any number.
QString conductorLengthText(const QString& layout, const QString& nvText, const QString& sText, RowSize size);

// S/Lв must lie in 0,5 .. 6, with a tolerance.
bool ratioInRange(double ratio);
QString ratioMessage();
// The range labels: Lв allowed for S, S allowed for Lв.
QString rangeLvText(double s);
QString rangeSText(double lv);
// The same labels of the multi-layer forms, "(lo .. hi)" or "?" when lo > hi: Lв for S (S/6 ..
// 2·S to 3 decimals, narrowed to h/4 .. h/0,05 by the thickness h of two real layers' upper one
// below the tops, when given), S for Lв (0,5·Lв .. 6·Lв) and Nв for the layout.
QString rangeLabel(double lo, double hi);
QString lvRangeLabel(double s, std::optional<double> h = std::nullopt);
QString sRangeLabel(double lv);
QString countRangeLabel(const QString& layout, const Settings& s);

// The coupling while the user types: S after a new Lв, Lв after a new S (nothing when the pair
// already fits).
std::optional<double> coupleS(double lv, double s);
std::optional<double> coupleLv(double lv, double s);
// The same as a fitting step keeps the pair: S following a swept Lв, Lв following a swept S.
double followS(double lv, double s);
double followLv(double lv, double s);

// The layout whose coefficient rows are read.
QString coefficientLayout(const QString& layout, const Settings& s);

// The utilisation coefficient of the electrodes ("kivz") or the conductor ("kigz"); no value when
// none can be formed, with the lookup's detail of what is missing.
using KILookup = std::function<coef::Result(const QString& table, const QString& razm, int n, double ratio)>;
KILookup tableLookup();

struct Combination {
    bool ok = false;
    QString message;  // why there is no result: the form's words, then what the table lacks
    double kiv = 0, rv = 0, kig = 0, rg = 0, r = 0;
};
// Rв = rв/Nв/Кив, Rг = rг/Киг and R = Rв·Rг/(Rв + Rг), each to 2 decimals, R from the rounded Rв
// and Rг; stops at the first coefficient not found.
// R = Rв·Rг/(Rв + Rг) to 2 decimals; 0 (refused by the guard) when both parts are 0.
double parallelResistance(double rv, double rg);
Combination combine(double rv1, double rg1, int nv, double ratio, const QString& razm, const KILookup& ki);
QString electrodeCoefficientMessage();
QString conductorCoefficientMessage();

// The utilisation coefficient of the devices in multi-layer soil by coef::utilisation, or by
// `given` when set (table, layout, count, ratio); none for a missing cell, with the lookup's
// detail for the form's message (coef::refusal).
using KIOverride = std::function<std::optional<double>(const QString& table, const QString& layout, int n, double ratio)>;
coef::Result utilisationOf(const QString& table, const QString& placement, int nv, double ratio, const QString& rowsAs,
                           const KIOverride& given);
// The two reductions of a device of vertical elements (tops at `top`, length `l`) joined by a
// conductor of length `lg` at the depth `t` (Adjust: thicken the last layer; a fitting step
// asks for the models' numbers only).
layers::Model reduceVertical(const layers::LayerRows& rows, double l, double top, const layers::ModelSettings& settings,
                             bool noCreateModel, bool adjust, bool numbersOnly = false);
layers::Model reduceConductor(const layers::LayerRows& rows, double lg, double t, const layers::ModelSettings& settings,
                              bool adjust, bool numbersOnly = false);
// Why a two-layer model cannot give ρэ: its own problem, or too few layers to build it for
// `forWhom` ("для вертикальных электродов"); empty when it can.
QString modelProblem(const layers::Model& m, const QString& forWhom);

}  // namespace stand
