#pragma once
// The arithmetic of the reinforced-concrete foundation form: one foundation from its
// equivalent diameters, the whole foundation from N foundations and the utilisation
// coefficient of their scheme. Each step reads the rounded results of the steps before it:
// the diameters and the resistances to 2 decimals, ρ to 5.
#include <QString>
#include <QStringList>

namespace fund {

enum class Kind { Prefab = 0, Pile = 1 };

// A row of the foundation catalogue: h, c and, for the prefabricated kind, a, b, d.
struct Row {
    double h = 0, c = 0, a = 0, b = 0, d = 0;
};

struct Result {
    double ro = 0;   // ρ0·K
    double dst = 0;  // Dст (Dф of a pile)
    double rst = 0;  // Rст (prefabricated only)
    double dpl = 0, rpl = 0;
    double rf = 0;   // one foundation
    double r = 0;    // the whole foundation
    // A diameter or resistance that came out 0 where a later step divides by it (or takes the
    // logarithm of a ratio to it), as the result guard names its field; nothing further is
    // computed then.
    QString zero;
};

// byPerimeter: the equivalent diameter 2·(a + b)/π instead of √(4·a·b/π).
Result ComputePrefab(double ro0, double k, double l, double c, double a, double b, int n, double ki, bool byPerimeter);
Result ComputePile(double ro0, double k, double l, double c, int n, double ki, bool byPerimeter);
Result Compute(Kind kind, double ro0, double k, double l, const Row& row, int n, double ki, bool byPerimeter);

// The number of foundations of a scheme 1 to 5.
int SchemeCount(int scheme);
// The deepest the kind may be laid: h − d (prefabricated) or h (pile).
double DepthLimit(Kind kind, const Row& row);
// The smallest spacing of the scheme as the form shows it ("" for scheme 1).
QString SmallestSpacing(Kind kind, int scheme, const Row& row, const QString& aText, const QString& bText,
                        const QString& cText);

// The depth parameter's name in fitting, by kind.
QString DepthParam(Kind kind);

}  // namespace fund
