#pragma once
// Arithmetic of the deepened electrodes near a building foundation (TUglGorNF): the ten kinds
// of electrode with their lengths, and R = ρэ/(2π·L·Ки·Кф)·ln(L²/(T·D)).
#include <QString>

namespace uglgor {

constexpr int TypeCount = 10;

// The kind's item text (also its key in ugl_zaz0.db), picture and captions.
QString TypeText(int type);
QString TypePicture(int type);
QString FirstCaption(int type);
// The second length is an input of the kinds 2, 4, 6 and 8 only.
bool HasSecond(int type);
QString SecondCaption(int type);
QString LengthRule(int type);  // lblScoreL
QString LengthHint(int type);  // the hint of "L, м:"

// L of the kind as EditDlina shows it ("0.###"; the ring "0.##"; a single ray its own text).
QString TotalLengthText(int type, double l1, double l2, const QString& l1Text);
// The length at which Ки and Кф are looked up.
double LookupLength(int type, double l1, double l2, double l);

// R to 2 decimals; NaN where the logarithm or the division has no value.
double ComputeR(double roE, double l, double t, double d, double ki, double kf);
// "R = <ρэ> / (2*<π>*<L>*<Ки>*<Кф>) * Ln[<L>*<L>/ (<T>*<D>)] = <R> Ом".
QString CalculationLine(const QString& roE, const QString& l, const QString& ki, const QString& kf, const QString& t,
                        double d, const QString& r);

// Names of the fitted lengths: in the fitting dialog and in the sweep of a field.
QString FitParam(int type, bool second);
QString SweepParam(int type, bool second);
QString SweepColumn(int type, bool second);
QString SweepLegend(int type, bool second);

}  // namespace uglgor
