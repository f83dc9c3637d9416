/*
 * Tests the scheme of a grounding device and computes its totals, both from nothing but the plan
 * passed in. Conductors are chained into branches, electrodes are ordered along those branches or
 * along the contours, and the resulting chains give the spacing that the totals sum and average.
 * The scheme test uses the same branches and ordering, so what it accepts matches what the totals
 * count. It stops at the first broken rule and returns its number, message and the element to
 * mark. The totals don't run the test themselves; the caller has to do so first.
 */
#include "KontModel.h"

#include "NumText.h"
#include "SchemeTest.h"

#include <algorithm>
#include <cmath>

namespace kont {

using zu::Seg;

namespace {

// Conductors may be drawn in either direction; the geometry tests get them all in ordered form.
Seg kontSeg(const zu::Segment& s) { return Seg::ordered(s.start(), s.end()); }

// Looks for p among the listed points only, not on the lines between them. The coordinates are
// compared exactly, whereas QPointF's own == accepts nearly equal values.
bool kontOnPath(const Path& points, QPointF p)
{
    return std::any_of(points.begin(), points.end(), [&](QPointF q) { return q.x() == p.x() && q.y() == p.y(); });
}

// The corners of a contour closed by its first one, at the 3 decimals the path keeps.
Path kontClosedCorners(const zu::Contour& c)
{
    Path out;
    for (QPointF p : zu::outline(c))
        out.push_back({num::round(p.x(), 3), num::round(p.y(), 3)});
    return out;
}

// Tries each segment of one branch against each of the other, so a branch that meets the middle of
// another also counts as touching. A path of fewer than two points has no segments and touches
// nothing.
bool kontBranchesTouch(const Path& a, const Path& b)
{
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        for (std::size_t j = 0; j + 1 < b.size(); ++j)
            if (zu::SegmentsTouch(Seg::ordered(a[i], a[i + 1]), Seg::ordered(b[j], b[j + 1])))
                return true;
    return false;
}

// Leaves shape, index and points at their defaults, which is all that a fault of the whole scheme
// needs; the three helpers below add the element. The texts are Cyrillic literals and are read as
// UTF-8.
SchemeFault kontFault(int rule, const char* text)
{
    SchemeFault f;
    f.rule = rule;
    f.message = QString::fromUtf8(text);
    return f;
}

// `i` must be a valid index into `g`, since it is used unchecked. It is also reported as the
// conductor's position in the table.
SchemeFault kontConductorFault(int rule, const char* text, const std::vector<zu::Segment>& g, std::size_t i)
{
    SchemeFault f = kontFault(rule, text);
    f.shape = FaultShape::GorProv;
    f.index = int(i);
    f.points = {g[i].start(), g[i].end()};
    return f;
}

SchemeFault kontElectrodeFault(int rule, const char* text, const std::vector<zu::Electrode>& v, std::size_t i)
{
    SchemeFault f = kontFault(rule, text);
    f.shape = FaultShape::VertElek;
    f.index = int(i);
    f.points = {QPointF(v[i].left, v[i].top)};
    return f;
}

// The index stays -1, because a branch is put together from several conductors and has no table
// row of its own.
SchemeFault kontBranchFault(int rule, const char* text, const Path& branch)
{
    SchemeFault f = kontFault(rule, text);
    f.shape = FaultShape::Vetv;
    f.points = branch;
    return f;
}

}  // namespace

// Works segment by segment: collects the electrodes on it, sorts them by distance from its start
// and appends those not yet listed. For the path (0,0), (10,0), (10,5) and electrodes at (10,0),
// (4,0), (10,5) the result is (4,0), (10,0), (10,5); the corner is met again by the second segment
// and skipped.
Path OrderElectrodesAlongPath(const Path& path, const std::vector<zu::Electrode>& electrodes)
{
    Path out;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const Seg s = Seg::ordered(path[k], path[k + 1]);
        std::vector<std::pair<double, QPointF>> met;
        // The distance runs from path[k] and not from the start of `s`, because ordering may have
        // swapped the ends and the walk would then go backwards.
        for (const zu::Electrode& e : electrodes)
            if (zu::PointOnSegment(e.left, e.top, s))
                met.push_back({zu::r3(std::hypot(path[k].x() - e.left, path[k].y() - e.top)), {e.left, e.top}});
        // Distances are equal to the millimetre for electrodes at one spot; the stable sort keeps
        // those in table order.
        std::stable_sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& m : met)
            if (!kontOnPath(out, m.second))
                out.push_back(m.second);
    }
    return out;
}

// Starts a branch with the first conductor left and extends it at either end until nothing more
// fits. From 0–5, 10–15 and 5–10 along one line, the second can't join at first, the third does,
// and the next scan takes the second, giving 0, 5, 10, 15. Where several conductors meet at one
// end, the first in table order continues the branch.
std::vector<Path> BuildBranches(const std::vector<zu::Segment>& conductors)
{
    std::vector<std::pair<QPointF, QPointF>> left;
    for (const zu::Segment& s : conductors)
        left.push_back({s.start(), s.end()});
    std::vector<Path> branches;
    while (!left.empty()) {
        Path b{left.front().first, left.front().second};
        left.erase(left.begin());
        // After each addition the scan starts over, since the new free end may fit a conductor
        // that was passed over before. Every round removes one conductor, so the loop ends.
        for (bool attached = true; attached;) {
            attached = false;
            for (auto it = left.begin(); it != left.end(); ++it) {
                const QPointF s = it->first, e = it->second;
                if (b.back() == s)
                    b.push_back(e);
                else if (b.back() == e)
                    b.push_back(s);
                else if (b.front() == s)
                    b.insert(b.begin(), e);
                else if (b.front() == e)
                    b.insert(b.begin(), s);
                else
                    continue;
                // Erasing invalidates `it`, so the scan must be left at once.
                left.erase(it);
                attached = true;
                break;
            }
        }
        branches.push_back(std::move(b));
    }
    return branches;
}

// Gives 0 for fewer than two points. The points (0,0), (3,4), (3,10) give 5 + 6 = 11.
double PathSpacing(const Path& points)
{
    double sum = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        sum += std::hypot(points[i + 1].x() - points[i].x(), points[i + 1].y() - points[i].y());
    return sum;
}

std::vector<Path> SpacingChains(const zu::Plan& plan, DeviceType type)
{
    std::vector<Path> chains;
    if (type == DeviceType::Contour) {
        Path path;
        // All contours go into a single path, so a device with several of them still yields one
        // ring.
        for (const zu::Contour& c : plan.contours) {
            const Path corners = kontClosedCorners(c);
            path.insert(path.end(), corners.begin(), corners.end());
        }
        Path ring = OrderElectrodesAlongPath(path, plan.electrodes);
        // front() needs at least one electrode. Repeating the first adds the closing distance:
        // four electrodes at the corners of a 10 m square give five points and a spacing of 40 m.
        if (!ring.empty()) {
            ring.push_back(ring.front());
            chains.push_back(std::move(ring));
        }
        return chains;
    }
    // An electrode where two branches meet is listed in both chains, so the spacings on either
    // side of it are counted.
    for (const Path& b : BuildBranches(plan.conductors)) {
        Path rods = OrderElectrodesAlongPath(b, plan.electrodes);
        if (rods.size() >= 2) chains.push_back(std::move(rods));
    }
    return chains;
}

QString Totals::LgText() const { return num::computed(Lg); }
QString Totals::NvText() const { return QString::number(Nv); }
QString Totals::LvSrText() const { return num::format(QStringLiteral("0.##"), LvSr); }
QString Totals::LsvText() const { return num::format(QStringLiteral("0.##"), Lsv); }
QString Totals::aText() const { return num::format(QStringLiteral("0.##"), a); }

// A contour device and a row device differ in what the mean spacing is divided by. The early
// returns for too few electrodes also protect the divisions by Nv and by Nv - 1.
std::optional<Totals> ComputeTotals(const zu::Plan& plan, DeviceType type)
{
    Totals t;
    t.Nv = int(plan.electrodes.size());
    if (type == DeviceType::Contour) {
        if ((plan.contours.empty() && plan.conductors.empty()) || t.Nv == 0)
            return std::nullopt;
        for (const zu::Contour& c : plan.contours)
            t.Lg += c.polygon() ? zu::ContourPerimeter(c.corners) : 2 * c.L + 2 * c.S;
        for (const zu::Segment& g : plan.conductors)
            t.Lg += g.L;
        // Conductors inside the contour add to Lg but not to the spacing, which follows the
        // contours alone. With conductors and no contour there is no ring, and Lsv and a remain 0.
        for (const Path& ring : SpacingChains(plan, type))
            t.Lsv += PathSpacing(ring);
        double sum = 0;
        for (const zu::Electrode& e : plan.electrodes)
            sum += e.L;
        t.LvSr = sum / t.Nv;
        // A closed ring has as many spacings as electrodes: 40 m over four electrodes is 10 m.
        t.a = t.Lsv / t.Nv;
        return t;
    }
    if (plan.conductors.empty() || t.Nv < 2)
        return std::nullopt;
    // The sum is rounded to the millimetre at each step so that binary errors don't build up.
    for (const zu::Segment& g : plan.conductors)
        t.Lg = zu::r3(t.Lg + g.L);
    double sum = 0;
    for (const zu::Electrode& e : plan.electrodes)
        sum = zu::r3(sum + e.L);
    for (const Path& b : SpacingChains(plan, type))
        t.Lsv += PathSpacing(b);
    t.LvSr = sum / t.Nv;
    // An open chain has one spacing fewer than electrodes: three in a row at 5 m give 10 / 2 = 5.
    // This also holds for joined branches sharing an electrode: two with three each have five
    // electrodes and four spacings.
    t.a = t.Lsv / (t.Nv - 1);
    return t;
}

// Checks run from the general to the particular: required elements, electrode count, conductors,
// electrode positions, branches, duplicates. Only the first fault is returned, so changing the
// order changes which message the user sees; an empty result means the scheme passed.
std::optional<SchemeFault> TestScheme(const zu::Plan& plan, DeviceType type)
{
    const bool row = type == DeviceType::Row;
    const auto& g = plan.conductors;
    const auto& v = plan.electrodes;
    if (row && g.empty())
        return kontFault(1, "Схема рядного заземляющего устройства обязательно должна содержать хотя бы один "
                            "горизонтальный проводник.");
    if (!row && plan.contours.empty())
        return kontFault(2, "Схема контурного заземляющего устройства обязательно должна содержать контур.");
    if (v.empty())
        return kontFault(3, "Схема заземляющего устройства обязательно должна содержать вертикальные электроды.");
    if (!row && (v.size() < 4 || v.size() > 300))
        return kontFault(4, "Схема контурного заземляющего устройства должна содержать количество вертикальных "
                            "электродов от 4 до 300 шт.");
    if (row && (v.size() < 2 || v.size() > 100))
        return kontFault(5, "Схема рядного заземляющего устройства должна содержать количество вертикальных "
                            "электродов от 2 до 100 шт.");

    // Kept parallel to plan.contours, because the overlap check below uses the same index for
    // both.
    std::vector<std::vector<Seg>> sides;
    for (const zu::Contour& c : plan.contours)
        sides.push_back(zu::contourSides(c));

    // The only conductor of a row has nothing to join and is exempt. In a contour device even a
    // single conductor must touch a contour side.
    if (!(row && g.size() == 1))
        for (std::size_t i = 0; i < g.size(); ++i) {
            const Seg t = kontSeg(g[i]);
            bool joined = false;
            for (const auto& cs : sides)
                for (const Seg& s : cs)
                    joined = joined || zu::SegmentsTouch(t, s);
            // A conductor would touch itself, hence j != i.
            for (std::size_t j = 0; !joined && j < g.size(); ++j)
                joined = j != i && zu::SegmentsTouch(t, kontSeg(g[j]));
            if (!joined)
                return kontConductorFault(
                    6,
                    row ? "Горизонтальный проводник должен быть соединен хотя бы с одним другим горизонтальным "
                          "проводником заземляющего устройства. Проводник выделен красным цветом."
                        : "Горизонтальный проводник должен быть соединен с контуром или хотя бы с одним из "
                          "горизонтальных проводников заземляющего устройства. Проводник выделен красным цветом.",
                    g, i);
        }

    for (std::size_t i = 0; i < g.size(); ++i) {
        const Seg t = kontSeg(g[i]);
        for (std::size_t c = 0; c < sides.size(); ++c)
            for (const Seg& s : sides[c]) {
                // A polygon side that is both horizontal and vertical has shrunk to a point, so
                // there is no length to lie on.
                if (plan.contours[c].polygon() && s.horizontal() && s.vertical())
                    continue;
                if (zu::SegmentsOverlap(t, s))
                    return kontConductorFault(7,
                                              "Горизонтальный проводник не должен накладываться на сторону контура "
                                              "заземляющего устройства. Проводник выделен красным цветом.",
                                              g, i);
            }
        for (std::size_t j = 0; j < g.size(); ++j)
            if (j != i && zu::SegmentsOverlap(t, kontSeg(g[j])))
                return kontConductorFault(7,
                                          "Горизонтальный проводник не должен накладываться на другой "
                                          "горизонтальный проводник заземляющего устройства. Один из этих "
                                          "проводников выделен красным цветом.",
                                          g, i);
    }

    // What counts as support depends on the device: in a contour device only the contour's sides,
    // so an electrode standing on an inner conductor alone breaks rule 8; in a row any conductor
    // will do.
    for (std::size_t i = 0; i < v.size(); ++i) {
        bool on = false;
        if (!row) {
            for (const auto& cs : sides)
                for (const Seg& s : cs)
                    on = on || zu::PointOnSegment(v[i].left, v[i].top, s);
        } else {
            for (const zu::Segment& c : g)
                on = on || zu::PointOnSegment(v[i].left, v[i].top, kontSeg(c));
        }
        if (!on)
            return row ? kontElectrodeFault(9,
                                            "Вертикальный электрод должен быть обязательно соединен с одним из "
                                            "горизонтальных проводников заземляющего устройства. Электрод выделен "
                                            "красным цветом.",
                                            v, i)
                       : kontElectrodeFault(8,
                                            "Вертикальный электрод должен быть обязательно соединен с контуром "
                                            "заземляющего устройства. Электрод выделен красным цветом.",
                                            v, i);
    }

    if (row) {
        const std::vector<Path> branches = BuildBranches(g);
        // A single branch has nothing to be torn from, so the check needs at least two.
        for (std::size_t i = 0; branches.size() > 1 && i < branches.size(); ++i) {
            bool touches = false;
            for (std::size_t j = 0; !touches && j < branches.size(); ++j)
                touches = j != i && kontBranchesTouch(branches[i], branches[j]);
            if (!touches)
                return kontBranchFault(10,
                                       "Отдельная ветвь рядного заземляющего устройства не должна быть оторвана от "
                                       "других ветвей. Ветвь выделена красным цветом.",
                                       branches[i]);
        }
        // Branches without electrodes take no part in rule 11. The pointers refer to elements of
        // `branches`, which must stay unchanged while this list is in use.
        std::vector<std::pair<const Path*, Path>> carrying;
        for (const Path& b : branches) {
            Path on = OrderElectrodesAlongPath(b, v);
            if (!on.empty())
                carrying.push_back({&b, std::move(on)});
        }
        // Without a shared electrode the distance across the joint would belong to no chain and
        // the division by Nv - 1 would not match. Both lists hold the electrodes' own coordinates,
        // so exact comparison finds the common one.
        for (std::size_t i = 0; carrying.size() > 1 && i < carrying.size(); ++i) {
            bool shared = false;
            for (std::size_t j = 0; !shared && j < carrying.size(); ++j)
                if (j != i)
                    for (QPointF p : carrying[i].second)
                        shared = shared || kontOnPath(carrying[j].second, p);
            if (!shared)
                return kontBranchFault(11,
                                       "В точке соединения ветвей рядного заземляющего устройства, имеющих "
                                       "вертикальные электроды, должен обязательно располагаться вертикальный "
                                       "электрод. Одна из этих ветвей выделена красным цветом.",
                                       *carrying[i].first);
        }
    }

    // Ordering along a path lists coinciding electrodes once while Nv counts them all, so a
    // duplicate would lower the mean: positions 0, 5, 5 give 5 / 2 = 2.5 instead of 5.
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = 0; j < v.size(); ++j)
            if (j != i && v[i].left == v[j].left && v[i].top == v[j].top)
                return kontElectrodeFault(12,
                                          "Вертикальный электрод не должен накладываться на другой вертикальный "
                                          "электрод заземляющего устройства (координаты нескольких электродов "
                                          "совпадают). Один из этих электродов выделен красным цветом.",
                                          v, i);
    return std::nullopt;
}

}  // namespace kont
