#include "SchemeTest.h"

#include "BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace zu {

namespace {
bool eq(double a, double b) { return r3(a) == r3(b); }
bool lt(double a, double b) { return r3(a) < r3(b); }
bool le(double a, double b) { return r3(a) <= r3(b); }
}  // namespace

Seg Seg::ordered(QPointF a, QPointF b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

bool Seg::horizontal() const { return eq(y1, y2); }
bool Seg::vertical() const { return eq(x1, x2); }

bool SegmentsTouch(const Seg& t, const Seg& o)
{
    if (t.horizontal() && o.horizontal() && eq(t.y1, o.y1))
        return (le(t.x1, o.x1) && le(o.x1, t.x2)) || (le(o.x1, t.x1) && le(t.x1, o.x2));
    if (t.horizontal() && o.vertical())
        return le(t.x1, o.x1) && le(o.x1, t.x2) && le(o.y1, t.y1) && le(t.y1, o.y2);
    if (t.vertical() && o.horizontal())
        return le(o.x1, t.x1) && le(t.x1, o.x2) && le(t.y1, o.y1) && le(o.y1, t.y2);
    if (t.vertical() && o.vertical() && eq(t.x1, o.x1))
        return (le(t.y1, o.y1) && le(o.y1, t.y2)) || (le(o.y1, t.y1) && le(t.y1, o.y2));
    return false;
}

bool SegmentsOverlap(const Seg& t, const Seg& o)
{
    if (t.horizontal() && o.horizontal() && eq(t.y1, o.y1))
        return eq(t.x1, o.x1) || (lt(t.x1, o.x1) && lt(o.x1, t.x2)) || (lt(o.x1, t.x1) && lt(t.x1, o.x2));
    if (t.vertical() && o.vertical() && eq(t.x1, o.x1))
        return eq(t.y1, o.y1) || (lt(t.y1, o.y1) && lt(o.y1, t.y2)) || (lt(o.y1, t.y1) && lt(t.y1, o.y2));
    return false;
}

bool PointOnSegment(double x, double y, const Seg& s)
{
    if (s.horizontal() && eq(y, s.y1) && le(s.x1, x) && le(x, s.x2))
        return true;
    return s.vertical() && eq(x, s.x1) && le(s.y1, y) && le(y, s.y2);
}

bool SegmentsCross(const Seg& a, const Seg& b)
{
    const Seg* h = nullptr;
    const Seg* v = nullptr;
    if (a.horizontal() && b.vertical() && !a.vertical() && !b.horizontal()) {
        h = &a;
        v = &b;
    } else if (a.vertical() && b.horizontal() && !a.horizontal() && !b.vertical()) {
        h = &b;
        v = &a;
    } else {
        return false;
    }
    return lt(h->x1, v->x1) && lt(v->x1, h->x2) && lt(v->y1, h->y1) && lt(h->y1, v->y2);
}

std::vector<Seg> contourSides(const Contour& c)
{
    const Outline o = outline(c);
    std::vector<Seg> sides;
    for (std::size_t i = 0; i + 1 < o.size(); ++i)
        sides.push_back(Seg::ordered(o[i], o[i + 1]));
    return sides;
}

namespace {

bool strictlyBetween(double v, double a, double b) { return std::min(a, b) < v && v < std::max(a, b); }

}  // namespace

bool OutlinesIntersect(const Outline& A, const Outline& B)
{
    for (std::size_t s = 0; s + 1 < A.size(); ++s) {
        const double x1 = A[s].x(), y1 = A[s].y(), x2 = A[s + 1].x(), y2 = A[s + 1].y();
        // The vertex after the side's end; for the closing side the outline's second vertex.
        const QPointF next = s + 2 < A.size() ? A[s + 2] : A[1];
        const double x3 = next.x(), y3 = next.y();
        const bool aH = y1 == y2 && x1 != x2, aV = x1 == x2 && y1 != y2;
        for (std::size_t t = 0; t + 1 < B.size(); ++t) {
            const double u1 = B[t].x(), v1 = B[t].y(), u2 = B[t + 1].x(), v2 = B[t + 1].y();
            const bool bH = v1 == v2 && u1 != u2, bV = u1 == u2 && v1 != v2;
            if ((aH && bV && y1 != v1 && y1 != v2) || (aV && bH && x1 != u1 && x1 != u2)) {
                if (SegmentsCross(Seg::ordered(A[s], A[s + 1]), Seg::ordered(B[t], B[t + 1])))
                    return true;
            }
            if (aH && bV) {
                if ((v1 == y1 && v2 == y3 && strictlyBetween(u1, x1, x2)) ||
                    (v2 == y1 && v1 == y3 && strictlyBetween(u2, x1, x2)))
                    return true;
            }
            if (aV && bH) {
                if ((u1 == x1 && u2 == x3 && strictlyBetween(v1, y1, y2)) ||
                    (u2 == x1 && u1 == x3 && strictlyBetween(v2, y1, y2)))
                    return true;
            }
        }
    }
    return false;
}

namespace {

// Crossing-number test of a point that lies on no side.
bool strictlyInside(const Outline& o, double px, double py)
{
    bool in = false;
    for (std::size_t i = 0; i + 1 < o.size(); ++i) {
        const QPointF a = o[i], b = o[i + 1];
        if ((a.y() > py) != (b.y() > py)) {
            const double x = a.x() + (py - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (px < x)
                in = !in;
        }
    }
    return in;
}

// A point half a millimetre inside the outline, beside the middle of its longest side. Plan
// coordinates keep three decimals, so such a point lies on no side of any contour.
std::optional<QPointF> innerPoint(const Outline& o)
{
    std::size_t best = 0;
    double bestLen = -1;
    for (std::size_t i = 0; i + 1 < o.size(); ++i) {
        const double len = std::hypot(o[i + 1].x() - o[i].x(), o[i + 1].y() - o[i].y());
        if (len > bestLen) {
            bestLen = len;
            best = i;
        }
    }
    if (!(bestLen > 0.001))
        return std::nullopt;
    const QPointF a = o[best], b = o[best + 1];
    const QPointF mid = (a + b) / 2;
    const QPointF n(-(b.y() - a.y()) / bestLen * 0.0005, (b.x() - a.x()) / bestLen * 0.0005);
    for (const QPointF& p : {mid + n, mid - n})
        if (strictlyInside(o, p.x(), p.y()))
            return p;
    return std::nullopt;
}

// A box of no numbers (met by every look) when the outline has a point that is not one.
Box outlineBox(const Outline& o)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (o.empty())
        return {none, none, none, none};
    Box b{o[0].x(), o[0].y(), o[0].x(), o[0].y()};
    for (const QPointF& p : o) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return {none, none, none, none};
        b.x1 = std::min(b.x1, p.x());
        b.y1 = std::min(b.y1, p.y());
        b.x2 = std::max(b.x2, p.x());
        b.y2 = std::max(b.y2, p.y());
    }
    return b;
}

Box segBox(const Seg& s) { return {s.x1, s.y1, s.x2, s.y2}; }

// The first pair (i < j, in order) of outlines meeting the rule. Outlines that cross, or one
// inside the other, share points of their boxes, so only boxes that meet are looked at.
template <class Rule>
std::optional<std::pair<int, int>> firstContourPair(const std::vector<Contour>& contours, Rule rule)
{
    std::vector<Outline> outlines;
    std::vector<Box> boxes;
    for (const Contour& c : contours) {
        outlines.push_back(outline(c));
        boxes.push_back(outlineBox(outlines.back()));
    }
    const BoxGrid grid(boxes);
    for (int i = 0; i < int(contours.size()); ++i)
        for (int j : grid.near(boxes[std::size_t(i)]))
            if (j > i && rule(outlines[std::size_t(i)], outlines[std::size_t(j)]))
                return std::make_pair(i, j);
    return std::nullopt;
}

Seg segOf(const Segment& s) { return Seg::ordered(s.start(), s.end()); }

}  // namespace

std::optional<std::pair<int, int>> ContoursIntersect(const std::vector<Contour>& contours)
{
    return firstContourPair(contours, [](const Outline& a, const Outline& b) { return OutlinesIntersect(a, b); });
}

bool ContourInsideContour(const Outline& a, const Outline& b)
{
    const auto p = innerPoint(a);
    return p && strictlyInside(b, p->x(), p->y());
}

std::optional<std::pair<int, int>> ContoursNested(const std::vector<Contour>& contours)
{
    return firstContourPair(contours, [](const Outline& a, const Outline& b) {
        return ContourInsideContour(a, b) || ContourInsideContour(b, a);
    });
}

SchemeFault ContoursCrossFault(int i, int j)
{
    return {FaultKind::Kontur,
            QStringLiteral("Не должно быть пересечения площадей контуров заземляющего устройства. Контуры могут "
                           "только соприкасаться. Пересекающиеся контуры выделены красным цветом."),
            i, j};
}

SchemeFault ContoursNestedFault(int i, int j)
{
    return {FaultKind::Kontur,
            QStringLiteral("Не должно быть полного вхождения контуров заземляющего устройства друг в друга. Контуры "
                           "выделены красным цветом."),
            i, j};
}

SchemeFault LooseConductorFault(int i)
{
    return {FaultKind::GorProv,
            QStringLiteral("Горизонтальный проводник должен быть соединен хотя бы с одним из контуров или хотя бы с "
                           "одним из горизонтальных проводников заземляющего устройства. Проводник выделен красным "
                           "цветом."),
            i};
}

SchemeFault ConductorOnSideFault(int i)
{
    return {FaultKind::GorProv,
            QStringLiteral("Горизонтальный проводник не должен накладываться на сторону контура заземляющего "
                           "устройства. Проводник выделен красным цветом."),
            i};
}

SchemeFault ConductorOnConductorFault(int i)
{
    return {FaultKind::GorProv,
            QStringLiteral("Горизонтальный проводник не должен накладываться на другой горизонтальный проводник "
                           "заземляющего устройства. Один из этих проводников выделен красным цветом."),
            i};
}

SchemeFault NoElectrodesFault()
{
    return {FaultKind::NoElectrodes,
            QStringLiteral("Схема заземляющего устройства обязательно должна содержать вертикальные электроды.")};
}

SchemeFault LooseElectrodeFault(int i)
{
    return {FaultKind::VertElek,
            QStringLiteral("Вертикальный электрод должен быть соединен либо с одним из контуров, либо с одним из "
                           "горизонтальных проводников заземляющего устройства. Электрод выделен красным цветом."),
            i};
}

SchemeFault ElectrodesAtOnePointFault(int i, int j)
{
    return {FaultKind::VertElek,
            QStringLiteral("Вертикальный электрод не должен накладываться на другой вертикальный электрод "
                           "заземляющего устройства (координаты нескольких электродов совпадают). Один из этих "
                           "электродов выделен красным цветом."),
            i, j};
}

std::optional<std::pair<int, int>> ElectrodesAtOnePoint(const std::vector<Electrode>& v)
{
    struct PointKey {
        double x, y;
        bool operator==(const PointKey& o) const { return x == o.x && y == o.y; }
    };
    struct PointHash {
        std::size_t operator()(const PointKey& k) const
        {
            return std::hash<double>()(k.x) * 31 + std::hash<double>()(k.y);
        }
    };
    // Per point its first two electrodes.
    std::unordered_map<PointKey, std::pair<int, int>, PointHash> at;
    at.reserve(v.size());
    for (int i = 0; i < int(v.size()); ++i) {
        const double x = v[std::size_t(i)].left, y = v[std::size_t(i)].top;
        if (std::isnan(x) || std::isnan(y))
            continue;  // equal to nothing
        // +0.0 and -0.0 are one point.
        const auto [it, added] = at.try_emplace(PointKey{x + 0.0, y + 0.0}, i, -1);
        if (!added && it->second.second < 0)
            it->second.second = i;
    }
    // The first electrode (in order) that shares its point, with the first other one there.
    std::optional<std::pair<int, int>> first;
    for (const auto& [point, pair] : at)
        if (pair.second >= 0 && (!first || pair.first < first->first))
            first = pair;
    return first;
}

std::optional<SchemeFault> TestScheme(const Plan& plan, bool withElectrodes)
{
    if (auto p = ContoursIntersect(plan.contours))
        return ContoursCrossFault(p->first, p->second);
    if (auto p = ContoursNested(plan.contours))
        return ContoursNestedFault(p->first, p->second);

    // Every contour side and conductor in one index; an item is a side of contour `contour`,
    // or conductor `conductor`.
    struct Item {
        Seg s;
        int contour = -1, conductor = -1;
    };
    std::vector<Item> items;
    for (int c = 0; c < int(plan.contours.size()); ++c)
        for (const Seg& s : contourSides(plan.contours[std::size_t(c)]))
            items.push_back({s, c, -1});
    const auto& g = plan.conductors;
    for (int i = 0; i < int(g.size()); ++i)
        items.push_back({segOf(g[std::size_t(i)]), -1, i});
    std::vector<Box> boxes;
    for (const Item& it : items)
        boxes.push_back(segBox(it.s));
    const BoxGrid grid(boxes);

    for (int i = 0; i < int(g.size()); ++i) {
        const Seg t = segOf(g[std::size_t(i)]);
        bool joined = false;
        for (int k : grid.near(segBox(t))) {
            const Item& it = items[std::size_t(k)];
            if (it.conductor != i && SegmentsTouch(t, it.s)) {
                joined = true;
                break;
            }
        }
        if (!joined)
            return LooseConductorFault(i);
    }
    for (int i = 0; i < int(g.size()); ++i) {
        const Seg t = segOf(g[std::size_t(i)]);
        bool onSide = false, onConductor = false;
        for (int k : grid.near(segBox(t))) {
            const Item& it = items[std::size_t(k)];
            if (it.contour >= 0) {
                // A polygon side whose ends coincide has no length to lie along.
                if (plan.contours[std::size_t(it.contour)].polygon() && it.s.horizontal() && it.s.vertical())
                    continue;
                onSide = onSide || SegmentsOverlap(t, it.s);
            } else if (it.conductor != i) {
                onConductor = onConductor || SegmentsOverlap(t, it.s);
            }
        }
        if (onSide)
            return ConductorOnSideFault(i);
        if (onConductor)
            return ConductorOnConductorFault(i);
    }
    if (!withElectrodes)
        return std::nullopt;
    const auto& v = plan.electrodes;
    if (v.empty())
        return NoElectrodesFault();
    for (int i = 0; i < int(v.size()); ++i) {
        const double x = v[std::size_t(i)].left, y = v[std::size_t(i)].top;
        bool on = false;
        for (int k : grid.near({x, y, x, y}))
            if (PointOnSegment(x, y, items[std::size_t(k)].s)) {
                on = true;
                break;
            }
        if (!on)
            return LooseElectrodeFault(i);
    }
    if (auto p = ElectrodesAtOnePoint(v))
        return ElectrodesAtOnePointFault(p->first, p->second);
    return std::nullopt;
}

}  // namespace zu
