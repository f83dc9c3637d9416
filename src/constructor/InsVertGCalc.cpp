/*
 * Places vertical electrodes on axis-parallel conductors, either the selected one or all of them,
 * and proposes spacings that divide their length evenly. PlaceElectrodes refuses unusable input,
 * then lets the mode produce candidate points for one InsVertSink, which snaps them and sorts out
 * taken and repeated positions. Ends, offsets, centres and crossings are found conductor by
 * conductor, while a count or a spacing is walked by distance along whole branches.
 * FittingSpacings only proposes values, and PlaceElectrodes does not require the spacing to be one
 * of them.
 */
#include "InsVertGCalc.h"

#include "NumText.h"
#include "PlanSheet.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kont {

namespace {

using zu::r3;

// Adding the two differences gives the true length only because one of them is 0 on an
// axis-parallel piece.
double insVertLength(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()); }

// The point at distance e from a toward b on an axis-parallel piece.
QPointF insVertAlong(QPointF a, QPointF b, double e)
{
    if (a.x() != b.x())
        return {a.x() < b.x() ? a.x() + e : a.x() - e, a.y()};
    return {a.x(), a.y() < b.y() ? a.y() + e : a.y() - e};
}

// The point at distance e along a branch; a joint belongs to the earlier piece.
std::optional<QPointF> insVertOnBranch(const Path& points, double e)
{
    double c = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double before = c;
        // The running length is rounded at each piece, so distances are compared at 3 decimals
        // throughout. On (0; 0), (10; 0), (10; 5) with e = 12 the second piece spans 10 to 15, and
        // the point lies 3 before its end, at (10; 2).
        c = r3(c + r3(insVertLength(points[i], points[i + 1])));
        if (r3(before) <= r3(e) && r3(e) <= c) {
            const QPointF s = points[i], end = points[i + 1];
            if (s.y() == end.y())
                return QPointF(s.x() < end.x() ? end.x() - (c - e) : end.x() + (c - e), s.y());
            return QPointF(s.x(), s.y() < end.y() ? end.y() - (c - e) : end.y() + (c - e));
        }
    }
    // Reached when e is negative or past the end, or when the branch has fewer than two points.
    return std::nullopt;
}

// Holds the input by reference, so the input has to outlive it.
struct InsVertSink {
    const PlacementInput& in;
    Placement out;
    QStringList skippedAt;

    void add(QPointF p)
    {
        // Snapping comes before both comparisons, which are exact: an electrode counts as in the
        // way only when it stands precisely on the snapped position.
        p = {draw::SnapToStep(p.x(), in.snap), draw::SnapToStep(p.y(), in.snap)};
        for (QPointF e : in.electrodes)
            if (e.x() == p.x() && e.y() == p.y()) {
                ++out.skipped;
                skippedAt << QStringLiteral("(%1; %2)").arg(num::general(p.x()), num::general(p.y()));
                return;
            }
        for (QPointF e : out.points)
            if (e.x() == p.x() && e.y() == p.y())
                return;
        out.points.push_back(p);
    }
};

std::vector<zu::Segment> insVertWorking(const PlacementInput& in)
{
    return in.toAll ? in.conductors : std::vector<zu::Segment>{in.selected};
}

// Walks from q by `step` to `length`; the candidate after `lastAt` steps lands on the end.
void insVertWalk(InsVertSink& sink, const Path& points, double length, double start, double step, int lastAt)
{
    // The step has to be above 0 or the loop would not end; the callers check that. With lastAt =
    // 0 the walk simply stops at the last step that fits: length 12, start 1 and step 5 give 1, 6
    // and 11.
    int j = 0;
    for (double e = start; r3(e) <= r3(length);) {
        if (auto p = insVertOnBranch(points, e)) {
            sink.add(*p);
            ++j;
        }
        // The rounded step can overshoot. Four electrodes on 11 m have a step of 3.667 and would
        // reach 0, 3.667, 7.334 and 11.001, past the end, so after three steps the distance is set
        // to the length itself.
        e = (lastAt > 0 && j == lastAt) ? length : r3(e + step);
        if (lastAt > 0 && j > lastAt)
            break;
    }
}

void insVertCrossings(InsVertSink& sink, const std::vector<zu::Segment>& working, const std::vector<zu::Segment>& all,
                      double snap)
{
    auto sn = [&](double v) { return r3(draw::SnapToStep(v, snap)); };
    for (const zu::Segment& a : working)
        for (const zu::Segment& b : all) {
            const double xa1 = sn(a.start().x()), ya1 = sn(a.start().y()), xa2 = sn(a.end().x()), ya2 = sn(a.end().y());
            const double xb1 = sn(b.start().x()), yb1 = sn(b.start().y()), xb2 = sn(b.end().x()), yb2 = sn(b.end().y());
            // The working conductor has to be crossed strictly between its ends, while the other
            // one may just touch it with an end. A working conductor from (0; 0) to (10; 0) and
            // another from (4; 0) to (4; 6) give (4; 0); a corner where two conductors meet end to
            // end gives nothing.
            if (yb1 == yb2 && xa1 == xa2 && xb1 <= xa1 && xa1 <= xb2 && ya1 < yb1 && yb1 < ya2)
                sink.add({xa1, yb1});
            else if (xb1 == xb2 && ya1 == ya2 && xa1 < xb1 && xb1 < xa2 && yb1 <= ya1 && ya1 <= yb2)
                sink.add({xb1, ya1});
        }
}

// The electrodes of each branch when N are shared out by usable length; none when nothing is usable.
std::optional<std::vector<int>> insVertShares(const std::vector<Branch>& branches, double q, int N)
{
    double U = 0;
    for (const Branch& b : branches)
        U += b.length - q;
    if (!(U > 0))
        return std::nullopt;
    std::vector<int> n;
    std::vector<double> r;
    int total = 0;
    for (const Branch& b : branches) {
        // Each branch first gets the whole part of its share, and the spare electrodes follow the
        // largest remainders. Four electrodes over usable lengths 10 and 5 are 2.667 and 1.333, so
        // 2 and 1, and the spare one makes it 3 and 1.
        const double share = N * (b.length - q) / U;
        n.push_back(int(std::floor(share)));
        r.push_back(share - std::floor(share));
        total += n.back();
    }
    int last = 0;
    while (total < N) {
        int best = -1;
        double bestR = 0;
        // Branches with a whole part of 0 are left out of this search. When no remainder is left,
        // the spare goes to the branch served last, or to the first branch if none has been
        // served.
        for (std::size_t i = 0; i < n.size(); ++i)
            if (n[i] > 0 && r[i] > bestR) {
                best = int(i);
                bestR = r[i];
            }
        if (best >= 0)
            last = best;
        ++n[last];
        r[last] = 0;
        ++total;
    }
    return n;
}

}  // namespace

std::vector<Branch> BranchesOf(const std::vector<zu::Segment>& conductors)
{
    std::vector<Branch> out;
    for (Path& p : BuildBranches(conductors)) {
        Branch b;
        // The length has to be summed before the points are moved out of p.
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            b.length += r3(std::hypot(p[i + 1].x() - p[i].x(), p[i + 1].y() - p[i].y()));
        b.points = std::move(p);
        out.push_back(std::move(b));
    }
    return out;
}

std::vector<double> FittingSpacings(const PlacementInput& in)
{
    // Whole hundredths of a metre: h/(k·t) whole is then exact.
    const long long T = std::llround(in.snap * 100);
    if (T <= 0 || !(in.L > 0))
        return {};
    const double smin = 0.5 * in.L, smax = 6 * in.L;
    auto candidates = [&](double h) {
        std::vector<double> out;
        const long long H = std::llround(h * 100);
        if (H <= 0)
            return out;
        // Running k downward makes the spacings rise. With h = 10, snap 1 and L = 3, the counts 5,
        // 2 and 1 give 2, 5 and 10; k = 4 gives 2.5, no whole number of steps, and k = 10 gives 1,
        // below 1.5.
        for (long long k = std::min<long long>(H / T, 300); k >= 1; --k) {
            const double s = r3(h / double(k));
            if (smin <= s && s <= smax && H % (k * T) == 0)
                out.push_back(s);
        }
        return out;
    };
    if (!in.toAll)
        return candidates(insVertLength(in.selected.start(), in.selected.end()) - in.q);
    int counted = 0;
    std::vector<std::pair<double, int>> tally;
    for (const Branch& b : BranchesOf(in.conductors)) {
        const double h = b.length - in.q;
        // A branch too short for even the smallest spacing is not counted, or it would empty the
        // list for all the others.
        if (h < smin)
            continue;
        ++counted;
        for (double s : candidates(h)) {
            auto it = std::find_if(tally.begin(), tally.end(), [&](const auto& t) { return t.first == s; });
            if (it == tally.end())
                tally.push_back({s, 1});
            else
                ++it->second;
        }
    }
    std::vector<double> out;
    // Only spacings that fit every counted branch remain: usable lengths 10 and 15 with snap 1 and
    // L = 3 share just 5. Such a spacing was entered by the first counted branch, so the order
    // still rises.
    for (const auto& [s, n] : tally)
        if (n == counted)
            out.push_back(s);
    return out;
}

std::variant<Placement, QString> PlaceElectrodes(const PlacementInput& in)
{
    if (!(in.L > 0))
        return QStringLiteral("Значение длины вертикального электрода должно быть больше 0.");
    if (in.mode == PlaceMode::Count && in.N < 2)
        // Two is enough (one at each end): the step divides by N - 1.
        return QStringLiteral("Ошибка. Значение количества вертикальных электродов должно быть не меньше 2.");
    if (in.mode == PlaceMode::Count && in.N > kMaxPlaced)
        return QStringLiteral("Ошибка. Значение количества вертикальных электродов должно быть не больше %1.")
            .arg(kMaxPlaced);
    if (in.mode == PlaceMode::Spacing && !(in.s > 0))
        return QStringLiteral("Значение расстояния между вертикальными электродами должно быть больше 0.");
    // A step that rounds to 0 would never move on.
    if (in.mode == PlaceMode::Spacing && !(r3(in.s) > 0))
        return QStringLiteral("Значение расстояния между вертикальными электродами должно быть не меньше 0,001 м.");

    InsVertSink sink{in, {}, {}};
    const auto working = insVertWorking(in);
    switch (in.mode) {
    case PlaceMode::Ends:
        // Conductors that share an end propose it twice; the sink keeps one.
        for (const zu::Segment& g : working) {
            sink.add(g.start());
            sink.add(g.end());
        }
        break;
    case PlaceMode::Offset:
        // With q = 2 a conductor of 4 m takes both points on its middle, which become one
        // electrode, and one of 3 m is passed over.
        for (const zu::Segment& g : working)
            if (2 * in.q <= insVertLength(g.start(), g.end())) {
                sink.add(insVertAlong(g.start(), g.end(), in.q));
                sink.add(insVertAlong(g.end(), g.start(), in.q));
            }
        break;
    case PlaceMode::Centre:
        for (const zu::Segment& g : working)
            sink.add((g.start() + g.end()) / 2);
        break;
    case PlaceMode::Count:
    case PlaceMode::Spacing: {
        // A selected conductor is treated as a branch of one piece, so both cases share the walk
        // below.
        std::vector<Branch> branches;
        if (in.toAll)
            branches = BranchesOf(in.conductors);
        else
            branches.push_back({{in.selected.start(), in.selected.end()}, r3(in.selected.L)});
        std::vector<int> shares;
        if (in.mode == PlaceMode::Count) {
            if (!in.toAll) {
                shares = {in.N};
            } else if (auto s = insVertShares(branches, in.q, in.N)) {
                shares = *s;
            } else {
                return QStringLiteral("Длина проводников за вычетом отступа должна быть больше 0.");
            }
        }
        for (std::size_t i = 0; i < branches.size(); ++i) {
            const Branch& b = branches[i];
            if (in.mode == PlaceMode::Spacing) {
                if (in.toAll && b.length < in.q)
                    continue;
                // Checked before walking, so a tiny spacing cannot start a huge loop. 50 m at 0.5
                // m without an offset would make 101 and is refused. The sink is local, so a
                // refusal here hands out no partial placement.
                if (std::floor((b.length - in.q) / r3(in.s)) + 1 > kMaxPlaced)
                    return QStringLiteral("Слишком малое расстояние между вертикальными электродами: на проводнике "
                                          "разместится более %1 электродов.").arg(kMaxPlaced);
                insVertWalk(sink, b.points, b.length, in.q, r3(in.s), 0);
                continue;
            }
            const int nb = shares[i];
            if (nb == 0)
                continue;
            // A single electrode is handled apart because the step below divides by nb - 1.
            if (nb == 1) {
                if (auto p = insVertOnBranch(b.points, r3(b.length / 2) + in.q))
                    sink.add(*p);
                continue;
            }
            // The offset is kept at the start only, and the last electrode stands on the end: 10 m
            // with an offset of 1 and 4 electrodes gives a step of 3 and the distances 1, 4, 7 and
            // 10.
            const double p = r3((b.length - in.q) / (nb - 1));
            if (!(p > 0))
                return QStringLiteral("Длина проводника за вычетом отступа слишком мала для %1 электродов.").arg(nb);
            insVertWalk(sink, b.points, b.length, in.q, p, nb - 1);
        }
        break;
    }
    case PlaceMode::Crossings:
        insVertCrossings(sink, working, in.conductors, in.snap);
        break;
    }

    // Only out is moved from; sink.skippedAt is still intact for the report below.
    Placement out = std::move(sink.out);
    out.report << QStringLiteral("Добавлено вертикальных электродов - %1 шт.").arg(out.points.size()) << QString();
    if (out.skipped > 0)
        out.report << QStringLiteral("Проигнорировано добавление вертикальных электродов из-за совпадения их "
                                     "координат с координатами существующих электродов проекта - %1 шт.")
                          .arg(out.skipped)
                   << QStringLiteral("Координаты электродов - %1.").arg(sink.skippedAt.join(QStringLiteral(", ")));
    return out;
}

}  // namespace kont
