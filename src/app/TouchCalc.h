#pragma once
// The touch-voltage check of a grounding grid with vertical electrodes: the table lookups
// (allowed touch voltage, coefficients M and d) and the arithmetic of the check.
#include <QString>
#include <optional>

namespace touch {

// Bracketing lookups by one key with linear interpolation between the two nearest keys
// (rounded to 2 decimals for Uпр.доп, 3 for M and d); a key outside the table takes the
// nearest row's value. Nothing when the table has no row to take.
std::optional<double> LookupUprDop(double tv);   // Upr_dop.db: above 1 kV, grounded neutral
std::optional<double> LookupUprDop1(double tv);  // Upr_dop1.db: the other installations
std::optional<double> LookupKoefM(double p1p2);  // Koef_M.db
std::optional<double> LookupKoefD(double h);     // Koef_D.DB

// The installation type whose allowed touch voltage comes from Upr_dop.db.
const QString& GroundedAbove1kV();

// The tables as the dialog's tab "Справочники" titles them (its messages name them so too).
enum class RefTable { UprDop, UprDop1, KoefM, KoefD };
QString RefTableTitle(RefTable t);

struct Inputs {
    double iz = 0, tv = 0;
    std::optional<double> h;  // upper-layer thickness; none in homogeneous soil
    double p1 = 0, p2 = 0, p1p2 = 1;
    double lg = 0, lv = 0, a = 0, s = 0, rz = 0;
    std::optional<double> rop;  // resistivity of the fill, when a fill is applied
    QString type;               // installation type text
};

struct Result {
    double uprDop = 0, m = 0, b = 0, kp = 0, uz = 0, rzDop = 0, upr = 0, izMax = 0;
    std::optional<double> d;  // exponent d, when the soil under the feet uses it
    double rho = 0;           // resistivity under the feet
    double rc = 0;            // spreading resistance of the feet 1,42·ρ, rounded to 3 decimals
};

// The check; on failure an error message and no result.
struct Outcome {
    std::optional<Result> result;
    QString error;
};
Outcome Calculate(const Inputs& in);

// The resistivity under the feet: the fill, else ρ1 for homogeneous soil or H > 2, else
// ρ2·(ρ1/ρ2)^d with d given.
double FeetResistivity(const Inputs& in, std::optional<double> d);
// Whether the d coefficient is needed (no fill and 0 <= H <= 2).
bool UsesKoefD(const Inputs& in);

}  // namespace touch
