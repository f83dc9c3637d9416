#include "VertNasCalc.h"

#include "NumText.h"

#include <cmath>

namespace vertnas {

namespace {

// 1/(2π), stored as the method gives it rather than computed at run time.
constexpr double K = 0.15915494309189534;

}  // namespace

double ComputeR(double ro0, double k, double ro0n, double kn, double l, double d, double r, double& ro, double& ron)
{
    ro = num::roundVisible(ro0 * k, 5);
    ron = num::roundVisible(ro0n * kn, 5);
    const double m = std::hypot(l, r);
    // (L + m)/(m − L) = (L + m)²/r²: the plain difference m − L cancels to 0 for a pit far
    // narrower than the rod is long, and r² underflows to 0 for a tiny r; as a difference of
    // logarithms it stays finite.
    const double logRatio = 2 * (std::log(l + m) - std::log(r));
    return num::round((ron * std::log(4 * l / d) + 0.5 * (ro - ron) * logRatio) * K / l, 2);
}

QString CalculationLine(const QString& ro, const QString& ron, const QString& l, const QString& r, double d,
                        const QString& result)
{
    const QString root = QStringLiteral("Корень(") + l + u'*' + l + u'+' + r + u'*' + r + u')';
    return QStringLiteral("R = 1 / (2*") + num::pi(result) + QStringLiteral("*") + l + QStringLiteral(") * [") + ron + QStringLiteral("*Ln(4*") + l + u'/'
           + num::general(d) + QStringLiteral(") + 0,5*(") + ro + u'-' + ron + QStringLiteral(")*Ln((") + root + u'+' + l
           + QStringLiteral(")/(") + root + u'-' + l + QStringLiteral("))] = ") + result + QStringLiteral(" Ом");
}


}  // namespace vertnas
