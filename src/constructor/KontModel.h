#pragma once
// The standard grounding device (a contour or a row of electrodes) apart from its widgets:
// electrodes ordered along conductors and contour sides, conductors joined into branches, the
// model totals and the scheme test that guards them.
#include "ProjectStore.h"
#include "ZuPlan.h"

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace kont {

enum class DeviceType { Contour, Row };

using Path = std::vector<QPointF>;

// The electrodes on the path in the order the path meets them; one met twice (at a corner)
// is listed once.
Path OrderElectrodesAlongPath(const Path& path, const std::vector<zu::Electrode>& electrodes);
// Conductors joined end to end: each branch a chain of points. A conductor that meets a branch
// elsewhere than at one of its free ends starts a branch of its own.
std::vector<Path> BuildBranches(const std::vector<zu::Segment>& conductors);
// Sum of the straight distances between consecutive points.
double PathSpacing(const Path& points);
// The electrodes joined in the order the model counts their spacings: for a contour device the
// ring along the contours, closed back to its first electrode; for a row device the electrodes
// of each branch, branches with fewer than two left out.
std::vector<Path> SpacingChains(const zu::Plan& plan, DeviceType type);

struct Totals {
    double Lg = 0;   // conductor length, contour perimeters included
    int Nv = 0;      // electrodes
    double LvSr = 0; // mean electrode length
    double Lsv = 0;  // total spacing between neighbouring electrodes
    double a = 0;    // mean spacing
    // As the model page shows them.
    QString LgText() const;
    QString NvText() const;
    QString LvSrText() const;
    QString LsvText() const;
    QString aText() const;
};

// Only for a scheme that passed the test; none when the plan lacks what the device needs.
std::optional<Totals> ComputeTotals(const zu::Plan& plan, DeviceType type);

enum class FaultShape { None, GorProv, VertElek, Vetv };

struct SchemeFault {
    int rule = 0;
    QString message;
    FaultShape shape = FaultShape::None;  // rules 1 to 5 point at no element
    int index = -1;                       // the conductor or electrode in table order
    Path points;                          // the ends, the position or the branch drawn red
};

std::optional<SchemeFault> TestScheme(const zu::Plan& plan, DeviceType type);

}  // namespace kont
