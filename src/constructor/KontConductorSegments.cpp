// The hidden-line step of the conductor's sections: which conductor parts the viewer sees and
// where the bar breaks. Plain geometry in plan metres.
#include "KontConductorView.h"

#include <algorithm>

namespace kont {

namespace {

// The comparison is exact, so both ends must carry the very same coordinate. A segment of zero
// length counts as lying along both axes.
bool kontSegAlongX(const KontSeg& s) { return s.y1 == s.y2; }
bool kontSegAlongY(const KontSeg& s) { return s.x1 == s.x2; }

// The five cases of covering on one axis: b from b1 to b2, a from a1 to a2 (rounded to the
// millimetre). Appends b's uncovered parts through `piece`(from, to).
template <typename Piece>
void kontSegUncovered(double b1, double b2, double a1, double a2, double rawB1, double rawB2, double rawA1,
                      double rawA2, Piece piece)
{
    // The first case is a beside b; merely touching ends cover nothing. Rounded values choose the
    // case, but the raw ones are passed on, so coordinates are not altered. With b 0..10, an a of
    // 3..6 leaves 0..3 and 6..10, and an a of 6..12 leaves 0..6.
    if ((a1 > b1 && a1 >= b2) || (a2 <= b1 && a2 < b2)) {
        piece(rawB1, rawB2);
    } else if (a1 <= b1 && a2 >= b2) {
        // covered whole
    } else if (a1 > b1 && a2 >= b2) {
        piece(rawB1, rawA1);
    } else if (a1 <= b1 && a2 < b2) {
        piece(rawA2, rawB2);
    } else {
        piece(rawB1, rawA1);
        piece(rawA2, rawB2);
    }
}

}  // namespace

// Keeps the list in falling y, nearest to the front viewer first, which VisiblePieces depends on.
// Equal y keep their order of arrival.
void AddLongitudinalSegment(KontSegs& list, double x1, double y1, double x2, double y2)
{
    const KontSeg s{std::min(x1, x2), y1, std::max(x1, x2), y2};
    auto at = list.begin();
    while (at != list.end() && !(at->y1 < s.y1)) ++at;
    list.insert(at, s);
}

// Keeps the list in rising x, nearest to the side viewer first. The segment is forced onto x1.
void AddTransverseSegment(KontSegs& list, double x1, double y1, double x2, double y2)
{
    (void)x2;
    const KontSeg s{x1, std::min(y1, y2), x1, std::max(y1, y2)};
    auto at = list.begin();
    while (at != list.end() && !(at->x1 > s.x1)) ++at;
    list.insert(at, s);
}

KontSegs FrontSegments(const zu::Plan& plan)
{
    KontSegs list;
    for (const zu::Contour& c : plan.contours) {
        // Only the side at top + S is needed: the opposite one has the same x range and lies
        // wholly behind it.
        if (!c.polygon()) {
            AddLongitudinalSegment(list, c.left, c.top + c.S, c.left + c.L, c.top + c.S);
            continue;
        }
        const std::vector<QPointF> o = zu::outline(c);
        for (std::size_t i = 0; i + 1 < o.size(); ++i)
            if (o[i].y() == o[i + 1].y()) AddLongitudinalSegment(list, o[i].x(), o[i].y(), o[i + 1].x(), o[i + 1].y());
    }
    for (const zu::Segment& g : plan.conductors)
        if (g.orient == zu::kAlong) AddLongitudinalSegment(list, g.left, g.top, g.left + g.L, g.top);
    return list;
}

KontSegs SideSegments(const zu::Plan& plan)
{
    KontSegs list;
    for (const zu::Contour& c : plan.contours) {
        // The left side alone is enough here, as it hides the right one over the same y range.
        if (!c.polygon()) {
            AddTransverseSegment(list, c.left, c.top, c.left, c.top + c.S);
            continue;
        }
        const std::vector<QPointF> o = zu::outline(c);
        for (std::size_t i = 0; i + 1 < o.size(); ++i)
            if (o[i].x() == o[i + 1].x()) AddTransverseSegment(list, o[i].x(), o[i].y(), o[i + 1].x(), o[i + 1].y());
    }
    for (const zu::Segment& g : plan.conductors)
        if (g.orient == zu::kAcross) AddTransverseSegment(list, g.left, g.top, g.left, g.top + g.L);
    return list;
}

// Appends to list what a, the nearer segment, leaves of b. Both must lie along the same axis;
// otherwise nothing is appended and b is lost.
void SubtractSegment(KontSegs& list, const KontSeg& b, const KontSeg& a)
{
    using zu::r3;
    if (kontSegAlongX(b) && kontSegAlongX(a)) {
        kontSegUncovered(r3(b.x1), r3(b.x2), r3(a.x1), r3(a.x2), b.x1, b.x2, a.x1, a.x2,
                         [&](double from, double to) { list.push_back({from, b.y1, to, b.y1}); });
    } else if (kontSegAlongY(b) && kontSegAlongY(a)) {
        kontSegUncovered(r3(b.y1), r3(b.y2), r3(a.y1), r3(a.y2), b.y1, b.y2, a.y1, a.y2,
                         [&](double from, double to) { list.push_back({b.x1, from, b.x1, to}); });
    }
}

// Expects segments from near to far. Example from the front: 2..6 at y 8, then 0..10 at y 5, give
// the pieces 2..6, 0..2 and 6..10.
KontSegs VisiblePieces(const KontSegs& collected)
{
    KontSegs visible;
    for (const KontSeg& s : collected) {
        KontSegs work{s};
        // Testing against visible pieces is enough: whatever was hidden of a nearer segment lies
        // behind one of them.
        for (const KontSeg& p : visible) {
            KontSegs rest;
            for (const KontSeg& w : work) SubtractSegment(rest, w, p);
            work.swap(rest);
            if (work.empty()) break;
        }
        // Added only after the loop, so a segment never hides itself and the list does not change
        // while it is being walked.
        visible.insert(visible.end(), work.begin(), work.end());
    }
    return visible;
}

// Keeps points ascending and distinct to the millimetre; of two that round alike the earlier one
// stays.
void AddBreakPoint(std::vector<double>& points, double v)
{
    for (double p : points)
        if (zu::r3(p) == zu::r3(v)) return;
    auto at = points.begin();
    while (at != points.end() && !(*at > v)) ++at;
    points.insert(at, v);
}

// Pieces that meet share one point, so 2..6, 0..2 and 6..10 give 0, 2, 6, 10.
std::vector<double> BreakPoints(const KontSegs& visible, bool alongX)
{
    std::vector<double> points;
    for (const KontSeg& s : visible) {
        AddBreakPoint(points, alongX ? s.x1 : s.y1);
        AddBreakPoint(points, alongX ? s.x2 : s.y2);
    }
    return points;
}

}  // namespace kont

namespace kont {

KontSection SectionOf(const zu::Plan& plan, bool front, QPointF current, double d)
{
    KontSection s;
    s.visible = VisiblePieces(front ? FrontSegments(plan) : SideSegments(plan));
    s.bar = BreakPoints(s.visible, front);
    // With nothing visible, the section still gets an origin from the current point and the extent
    // d.
    if (s.bar.empty()) {
        s.origin = front ? current.x() : current.y();
        s.e = d;
    } else {
        s.origin = s.bar.front();
        s.e = zu::r3(s.bar.back() - s.bar.front());
    }
    // The chain starts as the bar's breaks and gains the conductor ends below, while bar itself
    // stays as it is.
    s.chain = s.bar;
    // The front view looks from large y, the side view from small x: a conductor along the line
    // of sight shows where its near end lies in front of the first piece over it.
    for (const zu::Segment& g : plan.conductors) {
        if (g.orient != (front ? zu::kAcross : zu::kAlong)) continue;
        const double c = zu::r3(front ? g.left : g.top);
        const double nearEnd = zu::r3(front ? g.top + g.L : g.left);
        // The pieces keep their near-to-far order, so where two meet at this coordinate the nearer
        // one is found.
        const auto piece = std::find_if(s.visible.begin(), s.visible.end(), [&](const KontSeg& p) {
            return zu::r3(front ? p.x1 : p.y1) <= c && c <= zu::r3(front ? p.x2 : p.y2);
        });
        if (piece == s.visible.end()) continue;
        // Seen from the front, a conductor from y 3 to 7 shows before a piece at y 5; one ending
        // at y 5 or less does not.
        if (front ? zu::r3(piece->y1) >= nearEnd : zu::r3(piece->x1) <= nearEnd) continue;
        // endOn takes each shown end, even at a repeated coordinate, whereas the chain takes a
        // coordinate once.
        s.endOn.push_back(front ? g.left : g.top);
        AddBreakPoint(s.chain, s.endOn.back());
    }
    return s;
}

}  // namespace kont
