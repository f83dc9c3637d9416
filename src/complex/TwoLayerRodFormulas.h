#pragma once
// The brackets of Rв and Rг of the rods and horizontal elements in two-layer soil, drawn alike
// in the methods reference and in the reports with formula pictures, with the symbols or with
// the numbers put in.
#include "Formula.h"

namespace twolayerrod {

// " * [ Lв*Ln(4*Lв/Dв) + (Lв+T)*Ln((Lв+T)/(Lв+2*T)) + T*Ln(2*T/(Lв+2*T)) - 0,307*Lв ]" with its
// fractions, from the texts of Lв, T and Dв.
void DrawRodBracket(draw::Bitmap& bm, int y, int& x, const QString& lv, const QString& t, const QString& dv);
// " * [ Ln(L²/(Dг*T)) + 2*T/L - 0,5*(2*T/L)² - 0,61 ]": `top` is L squared's base, `under` the
// denominator of the logarithm, `twoT` and `length` those of the two fractions 2T/L.
void DrawElementBracket(draw::Bitmap& bm, int y, int& x, const QString& top, const QString& under, const QString& twoT,
                        const QString& length);

}  // namespace twolayerrod
