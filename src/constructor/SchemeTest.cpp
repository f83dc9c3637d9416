#include "SchemeTest.h"

#include <algorithm>
#include <cmath>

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

bool outlinesIntersect(const Outline& A, const Outline& B)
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

}  // namespace

std::optional<std::pair<int, int>> ContoursIntersect(const std::vector<Contour>& contours)
{
    for (std::size_t i = 0; i < contours.size(); ++i)
        for (std::size_t j = i + 1; j < contours.size(); ++j)
            if (outlinesIntersect(outline(contours[i]), outline(contours[j])))
                return std::make_pair(int(i), int(j));
    return std::nullopt;
}

bool ContourInsideContour(const Outline& a, const Outline& b)
{
    const auto p = innerPoint(a);
    return p && strictlyInside(b, p->x(), p->y());
}

std::optional<std::pair<int, int>> ContoursNested(const std::vector<Contour>& contours)
{
    for (std::size_t i = 0; i < contours.size(); ++i)
        for (std::size_t j = i + 1; j < contours.size(); ++j) {
            const Outline a = outline(contours[i]), b = outline(contours[j]);
            if (ContourInsideContour(a, b) || ContourInsideContour(b, a))
                return std::make_pair(int(i), int(j));
        }
    return std::nullopt;
}

namespace {
Seg segOf(const Segment& s) { return Seg::ordered(s.start(), s.end()); }
}  // namespace

std::optional<SchemeFault> TestScheme(const Plan& plan, bool withElectrodes)
{
    if (auto p = ContoursIntersect(plan.contours))
        return SchemeFault{FaultKind::Kontur,
                           QStringLiteral("Не должно быть пересечения площадей контуров заземляющего устройства. "
                                          "Контуры могут только соприкасаться. Пересекающиеся контуры выделены "
                                          "красным цветом."),
                           p->first, p->second};
    if (auto p = ContoursNested(plan.contours))
        return SchemeFault{FaultKind::Kontur,
                           QStringLiteral("Не должно быть полного вхождения контуров заземляющего устройства друг "
                                          "в друга. Контуры выделены красным цветом."),
                           p->first, p->second};

    std::vector<std::vector<Seg>> sides;
    for (const Contour& c : plan.contours)
        sides.push_back(contourSides(c));
    const auto& g = plan.conductors;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const Seg t = segOf(g[i]);
        bool joined = false;
        for (const auto& cs : sides)
            for (const Seg& s : cs)
                joined = joined || SegmentsTouch(t, s);
        for (std::size_t j = 0; !joined && j < g.size(); ++j)
            joined = j != i && SegmentsTouch(t, segOf(g[j]));
        if (!joined)
            return SchemeFault{FaultKind::GorProv,
                               QStringLiteral("Горизонтальный проводник должен быть соединен хотя бы с одним из "
                                              "контуров или хотя бы с одним из горизонтальных проводников "
                                              "заземляющего устройства. Проводник выделен красным цветом."),
                               int(i)};
    }
    for (std::size_t i = 0; i < g.size(); ++i) {
        const Seg t = segOf(g[i]);
        for (std::size_t c = 0; c < sides.size(); ++c)
            for (const Seg& s : sides[c]) {
                // A polygon side whose ends coincide has no length to lie along.
                if (plan.contours[c].polygon() && s.horizontal() && s.vertical())
                    continue;
                if (SegmentsOverlap(t, s))
                    return SchemeFault{FaultKind::GorProv,
                                       QStringLiteral("Горизонтальный проводник не должен накладываться на сторону "
                                                      "контура заземляющего устройства. Проводник выделен красным "
                                                      "цветом."),
                                       int(i)};
            }
        for (std::size_t j = 0; j < g.size(); ++j)
            if (j != i && SegmentsOverlap(t, segOf(g[j])))
                return SchemeFault{FaultKind::GorProv,
                                   QStringLiteral("Горизонтальный проводник не должен накладываться на другой "
                                                  "горизонтальный проводник заземляющего устройства. Один из этих "
                                                  "проводников выделен красным цветом."),
                                   int(i)};
    }
    if (!withElectrodes)
        return std::nullopt;
    const auto& v = plan.electrodes;
    if (v.empty())
        return SchemeFault{FaultKind::NoElectrodes,
                           QStringLiteral("Схема заземляющего устройства обязательно должна содержать вертикальные "
                                          "электроды.")};
    for (std::size_t i = 0; i < v.size(); ++i) {
        bool on = false;
        for (const auto& cs : sides)
            for (const Seg& s : cs)
                on = on || PointOnSegment(v[i].left, v[i].top, s);
        for (const Segment& c : g)
            on = on || PointOnSegment(v[i].left, v[i].top, segOf(c));
        if (!on)
            return SchemeFault{FaultKind::VertElek,
                               QStringLiteral("Вертикальный электрод должен быть соединен либо с одним из контуров, "
                                              "либо с одним из горизонтальных проводников заземляющего устройства. "
                                              "Электрод выделен красным цветом."),
                               int(i)};
    }
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = 0; j < v.size(); ++j)
            if (j != i && v[i].left == v[j].left && v[i].top == v[j].top)
                return SchemeFault{FaultKind::VertElek,
                                   QStringLiteral("Вертикальный электрод не должен накладываться на другой "
                                                  "вертикальный электрод заземляющего устройства (координаты "
                                                  "нескольких электродов совпадают). Один из этих электродов "
                                                  "выделен красным цветом."),
                                   int(i), int(j)};
    return std::nullopt;
}

}  // namespace zu
