#pragma once
// The horizontal conductor of a standard device in its layered soil: a front section along the
// plan's x axis (seen from the plan's lower edge), a side section along its y axis (seen from
// the left edge) and the top view, each section with the conductor's two-layer model joined on
// the right. In a section the conductors across the line of sight make one bar; only the parts
// nearest to the viewer count for its breaks and its chain of dimensions.
#include "Canvas.h"
#include "KontCalc.h"
#include "ZuPlan.h"

#include <QImage>
#include <optional>
#include <vector>

namespace kont {

// A conductor piece in plan metres, x1 ≤ x2 and y1 ≤ y2.
struct KontSeg {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const KontSeg&) const = default;
};
using KontSegs = std::vector<KontSeg>;

// The sections' collected segments: the front view's along x, nearest (largest y) first; the
// side view's along y, nearest (smallest x) first. Equal keys keep the order of arrival.
void AddLongitudinalSegment(KontSegs& list, double x1, double y1, double x2, double y2);
void AddTransverseSegment(KontSegs& list, double x1, double y1, double x2, double y2);
KontSegs FrontSegments(const zu::Plan& plan);
KontSegs SideSegments(const zu::Plan& plan);

// Appends to `list` the parts of `b` that `a` does not cover (both along x or both along y,
// compared to the millimetre); a pair of other directions appends nothing.
void SubtractSegment(KontSegs& list, const KontSeg& b, const KontSeg& a);
// The parts of the collected segments that nothing nearer hides, front to back.
KontSegs VisiblePieces(const KontSegs& collected);
// A value into the ascending break points unless one equal to the millimetre is there.
void AddBreakPoint(std::vector<double>& points, double v);
// The ends of the visible pieces along the view's axis (x for the front view, y for the side).
std::vector<double> BreakPoints(const KontSegs& visible, bool alongX);

// A section's axis: the visible pieces and the bar's break points; the conductors seen end on
// that come out in front of the bar (their squares stand at `endOn`) join the chain's points.
// With no piece the view starts at the current conductor's anchor and is as long as the
// conductor is thick.
struct KontSection {
    KontSegs visible;
    std::vector<double> bar, chain, endOn;
    double origin = 0;
    double e = 0;
};
KontSection SectionOf(const zu::Plan& plan, bool front, QPointF current, double d);

// What the views are drawn from: the window's texts already read as numbers.
struct KontConductorViews {
    int scale = 100;
    SoilTable soil;          // the layer table's rows (seven texts each)
    zu::Plan plan;           // its contours and conductors are drawn
    double to = 0, d = 0, sh = 0;
    QString rho1, rho2;      // the conductor's two-layer model
    double h1 = 0, h2 = 0;
    QPointF current;         // the anchor of the current conductor: a view with no piece starts there
};
struct KontConductorPictures {
    QImage front, side, top;
};
KontConductorPictures DrawKontConductorViews(const KontConductorViews& in);

// The bar of a section: one rectangle from the first break point to the last, a tick at each
// inner one, the depth on the right and the thickness on the left (an offset 0 leaves one out).
void DrawProjectedConductor(draw::Bitmap& bm, int x0px, int groundY, const std::vector<double>& points, double d,
                            double e, double to, int scale, int dimLeft, int dimRight);
// The chain under the bar from the last segment back to the first, a label that does not fit
// stepping a line down; with more than two points the overall length one line below the deepest.
void DrawDimensionChain(draw::Bitmap& bm, int x0px, int groundY, const std::vector<double>& points, double x0,
                        int scale, int toPx);

}  // namespace kont
