#pragma once
// Arithmetic of the vertical rod buried in multi-layer soil (TVertNFrm) once the soil is
// reduced to ρэ (layers::reduce and layers::equivalent): the buried-rod formula.
#include <QString>

namespace vertn {

// "Ошибка. Длина вертикального заземлителя должна быть больше его диаметра."
QString DiameterMessage();

// T := To + L/2 ("0.##"); R = ρэ/(2πL)·[ln(2L/D) + 0,5·ln((4T+L)/(4T−L))], 2 decimals;
// NaN where the formula has no value (4T ≤ L).
double DepthT(double to, double l);
double ComputeR(double roE, double l, double d, double t);
// The shown T: To + L/2 printed with "0.###".
QString DepthText(double to, double l);
QString CalculationLine(const QString& roE, const QString& l, double d, const QString& t, const QString& r);

}  // namespace vertn
