#pragma once
// The scheme test: whether a drawn device can be reduced to an equivalent grid. Contours may
// touch but not overlap or contain one another; conductors join the device and lie on no side
// or other conductor; electrodes (with the electrode mode) stand on a side or conductor, no
// two at one point.
#include "ZuPlan.h"

#include <QLineF>
#include <QString>
#include <optional>

namespace zu {

// An axis-parallel piece with ordered ends (x1 <= x2, y1 <= y2).
struct Seg {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    static Seg ordered(QPointF a, QPointF b);
    bool horizontal() const;
    bool vertical() const;
};

bool SegmentsTouch(const Seg& t, const Seg& o);
bool SegmentsOverlap(const Seg& t, const Seg& o);
bool PointOnSegment(double x, double y, const Seg& s);
bool SegmentsCross(const Seg& a, const Seg& b);

// The sides of a contour, each with ordered ends, the closing side included.
std::vector<Seg> contourSides(const Contour& c);

using Outline = std::vector<QPointF>;
// Whether two closed outlines cross or run into each other (touching from outside is allowed).
bool OutlinesIntersect(const Outline& a, const Outline& b);
// The first pair of contours whose areas overlap.
std::optional<std::pair<int, int>> ContoursIntersect(const std::vector<Contour>& contours);
// Whether the inside of A lies within B.
bool ContourInsideContour(const Outline& a, const Outline& b);
std::optional<std::pair<int, int>> ContoursNested(const std::vector<Contour>& contours);

enum class FaultKind { Kontur, GorProv, VertElek, NoElectrodes };

struct SchemeFault {
    FaultKind kind = FaultKind::Kontur;
    QString message;
    int first = -1, second = -1;  // indexes in the element list of the kind
};

// The faults of the rules, one message each.
SchemeFault ContoursCrossFault(int i, int j);
SchemeFault ContoursNestedFault(int i, int j);
SchemeFault LooseConductorFault(int i);
SchemeFault ConductorOnSideFault(int i);
SchemeFault ConductorOnConductorFault(int i);
SchemeFault NoElectrodesFault();
SchemeFault LooseElectrodeFault(int i);
SchemeFault ElectrodesAtOnePointFault(int i, int j);

// The first electrode (in order) that stands where another does, with the first other one.
std::optional<std::pair<int, int>> ElectrodesAtOnePoint(const std::vector<Electrode>& v);

// The first fault of the scheme. Each rule looks at an element's neighbours on the plan only
// (a grid over the plan), so a plan of n elements costs about n looks, not n².
std::optional<SchemeFault> TestScheme(const Plan& plan, bool withElectrodes);
// The same rules over every pair of elements: the reference the quick test is held to.
std::optional<SchemeFault> PlainTestScheme(const Plan& plan, bool withElectrodes);

}  // namespace zu
