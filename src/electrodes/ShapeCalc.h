#pragma once
// Arithmetic of the plates, rings and spheres: ρ = ρ0·Кп to 5 decimals, then each form's
// formula to 2 decimals, π in full precision. No checks: the callers keep the bounds.
#include <QString>

namespace shape {

double Rho(double ro0, double k);
// Sphere of diameter D with its centre at the depth T: ρ/(2πD)·(1 + D/(4T)).
double SphereR(double ro, double d, double t);
// Hemisphere at the surface: ρ/(πD).
double HemisphereR(double ro, double d);
// Round plate at the surface: ρ/(2D).
double SurfaceDiscR(double ro, double d);
// Round plate at the depth To: ρ/(4D)·(1 + 2/π·arcsin(D/√(16To² + D²))).
double BuriedDiscR(double ro, double d, double to);
// Rectangular plate a × b at the surface: ρ/(πa)·ln(4a/b).
double SurfacePlateR(double ro, double a, double b);
// Square plate of side b at the surface: 0,444·ρ/b.
double SquarePlateR(double ro, double b);
// Ring of diameter D from a conductor of diameter d at the surface: ρ/(π²D)·ln(8D/d).
double SurfaceRingR(double ro, double bigD, double d);
// The same ring at the depth T: ρ/(2π²D)·ln(4πD²/(dT)).
double BuriedRingR(double ro, double bigD, double d, double t);
// Plate on edge (length b, width a, upper edge at To): ρ/(2πa)·(ln(4a/b) + a/(k·To)), k = 4
// or (`half`) 2.
double EdgePlateR(double ro, double a, double b, double to, bool half);

// The width a of a plate on edge from the depth To split at the layer boundary H into a1
// above and a2 below (3 decimals).
void EdgeSplit(double h, double to, double a, double& a1, double& a2);
// ρэ = a/(a1/ρ1 + a2/ρ2), 2 decimals (above 0 it keeps its digits, as ρ does); a part of width
// 0 adds nothing.
double EquivalentRho(double a, double a1, double a2, double ro1, double ro2);

}  // namespace shape
