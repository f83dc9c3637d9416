/*
 * Names plan elements, measures contours and writes the hint texts. Polygon corners are kept
 * relative to left and top; outline() puts them in plan coordinates, where SharedContourLength
 * compares the sides of different contours, while area and perimeter can use the relative corners
 * because an offset changes neither. Whether two coordinates are the same is decided at 3 decimals
 * through r3. storeCorners goes the other way, from typed plan coordinates to a reference corner
 * and offsets.
 */
#include "ZuPlan.h"

#include "NumShown.h"
#include "NumText.h"
#include "PlanSheet.h"

#include <algorithm>
#include <cmath>

namespace zu {

// Segment::along() matches this text exactly; a segment with any other orientation text runs along
// Y.
const QString kAlong = QStringLiteral("продольный");
const QString kAcross = QStringLiteral("поперечный");
const QString kRectForm = QStringLiteral("прямоугольная");
const QString kEllipseForm = QStringLiteral("эллипсоидная");

QString shapePrefix(Kind kind)
{
    switch (kind) {
    case Kind::Region: return QStringLiteral("shpRegion");
    case Kind::Object: return QStringLiteral("shpObject");
    case Kind::GorProv: return QStringLiteral("shpGorProv");
    case Kind::VertElek: return QStringLiteral("shpVertElek");
    case Kind::Ograda: return QStringLiteral("shpOgrada");
    }
    return {};
}

QString elementNoun(Kind kind)
{
    switch (kind) {
    case Kind::Region: return QStringLiteral("контур");
    case Kind::Object: return QStringLiteral("объект");
    case Kind::GorProv: return QStringLiteral("горизонтальный проводник");
    case Kind::VertElek: return QStringLiteral("вертикальный электрод");
    case Kind::Ograda: return QStringLiteral("участок ограждения");
    }
    return {};
}

std::optional<Kind> kindOfShape(const QString& name)
{
    // No prefix is the start of another, so the order of the kinds does not affect the answer.
    // What follows the prefix is not looked at.
    for (Kind k : {Kind::Region, Kind::Object, Kind::GorProv, Kind::VertElek, Kind::Ograda})
        if (name.startsWith(shapePrefix(k)))
            return k;
    return std::nullopt;
}

QString shapeName(Kind kind, qint64 kod) { return shapePrefix(kind) + QString::number(kod); }

double r3(double x) { return num::round(x, 3); }

// Evens out sums that differ only in their last binary digits: 0.1 + 0.2 and 0.3 both become 0.3.
// Infinities and NaN pass unchanged.
double viaText(double x) { return std::isfinite(x) ? num::fifteenDigits(x) : x; }

std::vector<QPointF> absoluteCorners(const Contour& c)
{
    if (!c.polygon())
        return {{viaText(c.left), viaText(c.top)},
                {viaText(c.left + c.L), viaText(c.top)},
                {viaText(c.left + c.L), viaText(c.top + c.S)},
                {viaText(c.left), viaText(c.top + c.S)}};
    std::vector<QPointF> out;
    out.reserve(c.corners.size());
    for (const QPointF& p : c.corners)
        out.emplace_back(viaText(c.left + p.x()), viaText(c.top + p.y()));
    return out;
}

std::vector<QPointF> outline(const Contour& c)
{
    std::vector<QPointF> out = absoluteCorners(c);
    if (!out.empty())
        out.push_back(out.front());
    return out;
}

namespace {

// 1.0004 and 1 are the same here; 1.0006 is not, as it rounds to 1.001.
bool same(double a, double b) { return r3(a) == r3(b); }
bool samePoint(const QPointF& a, double x, double y) { return same(a.x(), x) && same(a.y(), y); }

// Before the first corner with the same X and a greater Y, or with a greater X.
void insertSorted(std::vector<QPointF>& list, const QPointF& p)
{
    // Keeps the order ContourArea sorted by, since each of its passes takes the first two entries
    // as the left side.
    auto it = std::find_if(list.begin(), list.end(), [&](const QPointF& q) {
        return (same(q.x(), p.x()) && r3(q.y()) > r3(p.y())) || r3(q.x()) > r3(p.x());
    });
    list.insert(it, p);
}

void removeFirst(std::vector<QPointF>& list, double x, double y)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const QPointF& q) { return samePoint(q, x, y); });
    if (it != list.end())
        list.erase(it);
}

}  // namespace

// Sorted by x, then y, the first two corners are the ends of the leftmost side. Each pass cuts the
// rectangle from that side to the nearest change on its right and puts the new left side in the
// list. The L (0,0) (4,0) (4,2) (2,2) (2,5) (0,5) loses 2 x 5 = 10 first; the 2 x 2 = 4 left over
// is added after the loop, 14 in all.
double ContourArea(const std::vector<QPointF>& corners)
{
    std::vector<QPointF> list = corners;
    std::stable_sort(list.begin(), list.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    double area = 0;
    // Each pass removes the two leftmost corners; a polygon of the dialog shrinks to a
    // rectangle, and a malformed one can never loop longer than its corners allow.
    for (std::size_t guard = 0; list.size() > 4 && guard <= corners.size(); ++guard) {
        const double x0 = list[0].x(), y0 = list[0].y(), y1 = list[1].y();
        // NaN stands for "not found": xa is the first corner to the right at height y0, xb the
        // first at height y1.
        double xa = NAN, xb = NAN;
        for (const QPointF& p : list) {
            if (std::isnan(xa) && r3(p.x()) > r3(x0) && same(p.y(), y0)) xa = p.x();
            if (std::isnan(xb) && r3(p.x()) > r3(x0) && same(p.y(), y1)) xb = p.x();
        }
        // With no corner to the right at one of the heights nothing can be cut, and the area
        // summed so far is the result.
        if (std::isnan(xa) || std::isnan(xb))
            break;
        double r = xa, yf = y1;
        // The shorter of the two edges limits the rectangle, and yf is the height of the one that
        // goes on. In the L above xa = 4 and xb = 2, so r = 2 and yf = 0.
        if (!(r3(xb) >= r3(xa))) {
            r = xb;
            yf = y0;
        }
        // A corner strictly between the two heights and left of r is a recess from the right. The
        // list is in order of x, so the first one found is the leftmost.
        bool notch = false;
        for (const QPointF& p : list)
            if (r3(p.x()) < r3(r) && r3(p.y()) > r3(y0) && r3(p.y()) < r3(y1)) {
                r = p.x();
                notch = true;
                break;
            }
        area = r3(area + r3(r - x0) * r3(y1 - y0));
        list.erase(list.begin(), list.begin() + 2);
        // This case takes out two corners and puts in two, so the list does not shrink; hence the
        // guard count on the loop.
        if (notch) {
            insertSorted(list, {r, y0});
            insertSorted(list, {r, y1});
        } else if (!same(xa, xb)) {
            // The corner where the shorter edge ended gives way to one on the longer edge: in the
            // L, (2,5) goes and (2,0) comes, leaving (2,0) (2,2) (4,0) (4,2).
            auto it = std::find_if(list.begin(), list.end(),
                                   [&](const QPointF& q) { return samePoint(q, r, y0) || samePoint(q, r, y1); });
            if (it != list.end())
                list.erase(it);
            insertSorted(list, {r, yf});
        } else {
            // Both edges end at r, so the cut rectangle takes its two right corners with it.
            removeFirst(list, r, y0);
            removeFirst(list, r, y1);
        }
    }
    // In sorted order entries 0 and 3 are opposite corners. Fewer than four corners give 0.
    if (list.size() == 4)
        area = r3(area + r3(list[3].x() - list[0].x()) * r3(list[3].y() - list[0].y()));
    return area;
}

double ContourPerimeter(const std::vector<QPointF>& corners)
{
    double p = 0;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& a = corners[i];
        // The index wraps to 0, which brings in the closing side.
        const QPointF& b = corners[(i + 1) % n];
        p += r3(std::fabs(b.x() - a.x()) + std::fabs(b.y() - a.y()));
    }
    return p;
}

namespace {

// The overlap of [a1, a2] and [c1, c2] as the length rule counts it.
double overlap(double a1, double a2, double c1, double c2)
{
    // [0, 10] with [4, 12] gives 6 and with itself 10; intervals that only touch, such as [0, 10]
    // and [10, 15], give 0.
    if (a1 <= c1 && c1 < a2 && a2 <= c2) return a2 - c1;
    if (c1 < a1 && c2 >= a2) return a2 - a1;
    if (c1 >= a1 && c2 < a2) return c2 - c1;
    if (c1 < a1 && a1 < c2 && c2 < a2) return c2 - a1;
    return 0;
}

}  // namespace

double SharedContourLength(const std::vector<Contour>& contours)
{
    double total = 0;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const auto a = outline(contours[i]);
        // Starting at i + 1 takes a pair once: two contours with a common 20 m side give 20, and
        // computeModel, subtracting that from the summed perimeters, leaves the side counted once.
        for (std::size_t j = i + 1; j < contours.size(); ++j) {
            const auto b = outline(contours[j]);
            for (std::size_t s = 0; s + 1 < a.size(); ++s) {
                const double ax1 = std::min(a[s].x(), a[s + 1].x()), ax2 = std::max(a[s].x(), a[s + 1].x());
                const double ay1 = std::min(a[s].y(), a[s + 1].y()), ay2 = std::max(a[s].y(), a[s + 1].y());
                for (std::size_t t = 0; t + 1 < b.size(); ++t) {
                    const double bx1 = std::min(b[t].x(), b[t + 1].x()), bx2 = std::max(b[t].x(), b[t + 1].x());
                    const double by1 = std::min(b[t].y(), b[t + 1].y()), by2 = std::max(b[t].y(), b[t + 1].y());
                    // A side of zero length is both vertical and horizontal, and the negated tests
                    // below drop it.
                    const bool aV = same(ax1, ax2), bV = same(bx1, bx2);
                    const bool aH = same(ay1, ay2), bH = same(by1, by2);
                    double add = 0;
                    if (aV && bV && !aH && !bH && same(ax1, bx1))
                        add = overlap(ay1, ay2, by1, by2);
                    else if (aH && bH && !aV && !bV && same(ay1, by1))
                        add = overlap(ax1, ax2, bx1, bx2);
                    if (add != 0)
                        total = r3(total + add);
                }
            }
        }
    }
    return total;
}

StoredCorners storeCorners(const std::vector<QPointF>& absolute, double snap)
{
    StoredCorners out;
    if (absolute.empty())
        return out;
    double x0 = 1000, y0 = 1000;
    for (const QPointF& p : absolute) {
        x0 = std::min(x0, p.x());
        y0 = std::min(y0, p.y());
    }
    out.left = draw::SnapToStep(x0, snap);
    out.top = draw::SnapToStep(y0, snap);
    // Since the offsets do not depend on the snapped corner, snapping moves the contour as a whole
    // and its sides keep their lengths: corners at 2.4 and 7.4 store 0 and 5 whatever left
    // becomes.
    for (const QPointF& p : absolute)
        out.corners.emplace_back(num::parseOr(num::format(QStringLiteral("0.###"), p.x() - x0), 0),
                                 num::parseOr(num::format(QStringLiteral("0.###"), p.y() - y0), 0));
    return out;
}

namespace {
QString g(double v) { return num::general(viaText(v)); }
QString lines(std::initializer_list<QString> parts) { return QStringList(parts).join(QLatin1Char('\n')); }
}  // namespace

QString contourHint(const Contour& c)
{
    const QString head = QStringLiteral("Контур; ");
    const QString corner = QStringLiteral("координаты левого верхнего угла: Х=%1 м, Y=%2 м; ").arg(g(c.left), g(c.top));
    if (c.polygon())
        return lines({head, corner, QStringLiteral("площадь: S=%1 м2; ").arg(g(ContourArea(c.corners))),
                      QStringLiteral("периметр: P=%1 м").arg(g(ContourPerimeter(c.corners)))});
    return lines({head, corner, QStringLiteral("длина: A=%1 м; ").arg(g(c.L)),
                  QStringLiteral("ширина: B=%1 м; ").arg(g(c.S)),
                  QStringLiteral("площадь: S=%1 м2; ").arg(g(r3(c.L * c.S))),
                  QStringLiteral("периметр: P=%1 м").arg(g(r3(2 * c.L + 2 * c.S)))});
}

QString objectHint(const PlanObject& o)
{
    return lines({QStringLiteral("Объект: %1; ").arg(o.name),
                  QStringLiteral("координаты левого верхнего угла: Х=%1 м, Y=%2 м; ").arg(g(o.left), g(o.top)),
                  QStringLiteral("длина: L=%1 м; ").arg(g(o.L)), QStringLiteral("ширина: S=%1 м").arg(g(o.S))});
}

namespace {
// Conductors and fence sections share this text; only the head differs.
QString segmentHint(const QString& head, const Segment& s)
{
    return lines({head, QStringLiteral("ориентация: %1; ").arg(s.orient),
                  QStringLiteral("координаты левого (верхнего) края: Х=%1 м, Y=%2 м; ").arg(g(s.left), g(s.top)),
                  QStringLiteral("длина: L=%1 м").arg(g(s.L))});
}
}  // namespace

QString conductorHint(const Segment& s) { return segmentHint(QStringLiteral("Горизонтальный проводник; "), s); }
QString fenceHint(const Segment& s) { return segmentHint(QStringLiteral("Участок ограждения; "), s); }

QString electrodeHint(const Electrode& e)
{
    return lines({QStringLiteral("Вертикальный электрод; "),
                  QStringLiteral("координаты: Х=%1 м, Y=%2 м; ").arg(g(e.left), g(e.top)),
                  QStringLiteral("длина: L=%1 м").arg(g(e.L))});
}

}  // namespace zu
