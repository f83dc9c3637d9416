/*
 * Works out where vertical electrodes stand along a closed contour, treated as made of horizontal
 * and vertical sides, and which counts and spacings to propose for it. placeElectrodes turns the
 * chosen rule into candidate points and hands them to a Placer, which adds a point, refuses it
 * because an electrode stands there, or drops it as a repeat. The proposals and the fault texts
 * work on plain numbers apart from the placement, so a dialog can call them first; placeElectrodes
 * repeats none of their checks.
 */
#include "InsVertCalc.h"

#include "NumText.h"
#include "PlanSheet.h"

#include <algorithm>
#include <cmath>

namespace zu {

namespace {

double r3(double x) { return num::round(x, 3); }
constexpr int kMaxCount = 300;

bool countFits(double P, double snap, double L, int N)
{
    const double a = r3(P / N);
    const double q = P / (N * snap);
    return 0.5 * L <= a && a <= 6 * L && std::fabs(q - std::round(q)) < 1e-9;
}

int countLimit(double P, double snap)
{
    // The negated tests catch NaN as well; a limit of 0 leaves both proposal loops without a turn.
    if (!(snap > 0) || !(P > 0))
        return 0;
    // The cap is applied while the value is still a double, so a huge P / snap cannot overflow the
    // int.
    return int(std::min<double>(std::trunc(P / snap), kMaxCount));
}

class Placer {
public:
    Placer(const InsVertInput& in, double L) : in_(in), L_(L) {}

    // Positions are compared exactly, without a tolerance. Existing electrodes come first: a taken
    // position is counted and listed on every attempt, while a repeat among the new ones is
    // dropped silently.
    void add(double x, double y)
    {
        for (const QPointF& e : in_.electrodes)
            if (e.x() == x && e.y() == y) {
                ++out.refused;
                out.refusedPoints << QStringLiteral("(%1; %2)").arg(num::general(x), num::general(y));
                return;
            }
        for (const InsVertPosition& p : out.added)
            if (p.x == x && p.y == y)
                return;
        out.added.push_back({x, y, L_});
    }
    double snap(double v) const { return draw::SnapToStep(v, in_.snap); }

    InsVertOutcome out;

private:
    // Held by reference, so the input has to outlive the Placer.
    const InsVertInput& in_;
    double L_;
};

}  // namespace

QStringList InsVertOutcome::report() const
{
    QStringList lines{QStringLiteral("Добавлено вертикальных электродов - %1 шт.").arg(added.size()), QString()};
    if (refused > 0) {
        lines << QStringLiteral("Проигнорировано добавление вертикальных электродов из-за совпадения их координат с "
                                "координатами существующих электродов проекта - %1 шт.")
                     .arg(refused);
        lines << QStringLiteral("Координаты электродов - %1.").arg(refusedPoints.join(QStringLiteral(", ")));
    }
    return lines;
}

QStringList proposedCounts(double P, double snap, double L)
{
    QStringList out;
    for (int N = 4; N <= countLimit(P, snap); ++N)
        if (countFits(P, snap, L, N))
            out << QString::number(N);
    return out;
}

QStringList proposedSpacings(double P, double snap, double L)
{
    QStringList out;
    // Counting N down makes the spacings rise: for P = 40, snap 1 and L = 3 the counts 20, 10, 8,
    // 5, 4 give 2, 4, 5, 8, 10.
    for (int N = countLimit(P, snap); N >= 4; --N)
        if (countFits(P, snap, L, N))
            out << num::general(r3(P / N));
    return out;
}

QString countFault(int count)
{
    if (count < 4)
        return QStringLiteral("Ошибка. Значение количества вертикальных электродов должно быть не меньше 4.");
    if (count > kMaxCount)
        return QStringLiteral("Ошибка. Значение количества вертикальных электродов должно быть не больше %1.")
            .arg(kMaxCount);
    return {};
}

QString spacingFault(double spacing, double snap)
{
    if (spacing < snap)
        return QStringLiteral("Ошибка. Расстояние между вертикальными электродами должно быть не меньше шага "
                              "привязки (%1 м).")
            .arg(num::general(snap));
    return {};
}

InsVertOutcome placeElectrodes(const InsVertInput& in, const InsVertParams& p)
{
    Placer pl(in, p.length);
    const auto& c = in.contour;
    const int n = int(c.size());
    // The walk below reads c[0], so an empty contour has to leave here.
    if (n == 0)
        return pl.out;
    // Side i from corner i to i + 1; the closing side with corner 1 first and corner n second.
    auto side = [&](int i) { return i < n - 1 ? std::make_pair(c[i], c[i + 1]) : std::make_pair(c[0], c[n - 1]); };
    switch (p.rule) {
    case InsVertRule::Corners:
        for (const QPointF& q : c)
            pl.add(pl.snap(q.x()), pl.snap(q.y()));
        break;
    case InsVertRule::Offset: {
        const double o = p.offset;
        for (int i = 0; i < n; ++i) {
            const auto [a, b] = side(i);
            const double X1 = a.x(), Y1 = a.y(), X2 = b.x(), Y2 = b.y();
            // On a side shorter than two offsets the two points would pass each other, so it gets
            // none. With an offset of 1, a side of length 2 puts both on its middle and one is
            // kept.
            if (!((std::fabs(X2 - X1) + std::fabs(Y2 - Y1)) / o >= 2))
                continue;
            if (X2 != X1) {
                const double s = X2 <= X1 ? -o : o;
                pl.add(pl.snap(X1 + s), pl.snap(Y1));
                pl.add(pl.snap(X2 - s), pl.snap(Y2));
            } else {
                const double s = Y2 <= Y1 ? -o : o;
                pl.add(pl.snap(X1), pl.snap(Y1 + s));
                pl.add(pl.snap(X2), pl.snap(Y2 - s));
            }
        }
        break;
    }
    case InsVertRule::Midpoints:
        for (int i = 0; i < n; ++i) {
            const auto [a, b] = side(i);
            pl.add(pl.snap((a.x() + b.x()) / 2), pl.snap((a.y() + b.y()) / 2));
        }
        break;
    case InsVertRule::Count:
    case InsVertRule::Spacing: {
        // The walk adds up the same rounded sides in the same order, so its last E equals this P.
        double P = 0;
        for (int i = 0; i < n; ++i) {
            const auto [a, b] = side(i);
            P += r3(std::fabs(b.x() - a.x()) + std::fabs(b.y() - a.y()));
        }
        const double a = p.rule == InsVertRule::Count ? r3(P / p.count) : p.spacing;
        pl.add(c[0].x(), c[0].y());
        // A count can round the step to 0, which would divide by zero below; only the first corner
        // is placed then.
        if (!(a > 0))
            break;
        // Each k searches the contour from the first corner for the distance k * a; the product
        // keeps rounding errors from piling up as in a running sum. With P = 40 and a spacing of
        // 15 the distances are 0, 15 and 30, and the last gap is 10.
        for (long k = 1; k * a <= P && k <= long(P / a) + 1; ++k) {
            const double s = k * a;
            double D = 0;
            bool placed = false;
            for (int i = 0; i + 1 < n && !placed; ++i) {
                const QPointF A = c[i], B = c[i + 1];
                const double E = D + r3(std::fabs(B.x() - A.x()) + std::fabs(B.y() - A.y()));
                if (D < s && s <= E) {
                    // The point is measured back from the end of the side: from (0; 0) to (10; 0)
                    // with s = 7, back is 3 and x is 7.
                    const double back = E - s;
                    if (B.x() != A.x())
                        pl.add(pl.snap(B.x() <= A.x() ? B.x() + back : B.x() - back), pl.snap(A.y()));
                    else
                        pl.add(pl.snap(A.x()), pl.snap(B.y() <= A.y() ? B.y() + back : B.y() - back));
                    placed = true;
                }
                D = E;
            }
            if (placed)
                continue;
            const QPointF F = c[0], Nn = c[n - 1];
            const double E = D + r3(std::fabs(Nn.x() - F.x()) + std::fabs(Nn.y() - F.y()));
            // Unlike on the other sides the end is excluded: s = E is the first corner again, and
            // an electrode standing there would be counted as refused twice.
            if (D < s && s < E) {
                const double back = E - s;
                if (F.x() != Nn.x())
                    pl.add(pl.snap(F.x() <= Nn.x() ? F.x() + back : F.x() - back), pl.snap(F.y()));
                else
                    pl.add(pl.snap(F.x()), pl.snap(F.y() <= Nn.y() ? F.y() + back : F.y() - back));
            }
        }
        break;
    }
    case InsVertRule::Crossings:
        for (int i = 0; i < n; ++i) {
            const auto [a, b] = side(i);
            // Both lines are snapped and rounded first, because the tests below compare
            // coordinates for equality.
            const double ax = r3(pl.snap(a.x())), ay = r3(pl.snap(a.y()));
            const double bx = r3(pl.snap(b.x())), by = r3(pl.snap(b.y()));
            const double xmin = std::min(ax, bx), xmax = std::max(ax, bx);
            const double ymin = std::min(ay, by), ymax = std::max(ay, by);
            for (const QLineF& g : in.conductors) {
                const double X1 = r3(pl.snap(g.x1())), Y1 = r3(pl.snap(g.y1()));
                const double X2 = r3(pl.snap(g.x2())), Y2 = r3(pl.snap(g.y2()));
                // The ranges include their ends, so touching is enough. A side from (10; 0) to
                // (10; 10) and a conductor from (4; 5) to (12; 5) give (10; 5).
                if (Y1 == Y2 && xmin == xmax) {
                    if (X1 <= xmin && xmin <= X2 && ymin <= Y1 && Y1 <= ymax)
                        pl.add(xmin, Y1);
                } else if (X1 == X2 && ymin == ymax) {
                    if (xmin <= X1 && X1 <= xmax && Y1 <= ymin && ymin <= Y2)
                        pl.add(X1, ymin);
                }
            }
        }
        break;
    }
    return pl.out;
}

}  // namespace zu
