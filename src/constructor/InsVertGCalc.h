#pragma once
// Placement of vertical electrodes along a conductor or along every branch of conductors,
// apart from the dialog: the spacings that fit, the six placement modes, the report.
#include "KontModel.h"

#include <QStringList>
#include <variant>

namespace kont {

enum class PlaceMode { Ends, Offset, Centre, Count, Spacing, Crossings };

struct Branch {
    Path points;
    double length = 0;  // each piece at 3 decimals
};
std::vector<Branch> BranchesOf(const std::vector<zu::Segment>& conductors);

struct PlacementInput {
    PlaceMode mode = PlaceMode::Ends;
    bool toAll = false;      // every conductor (or branch) instead of the selected one
    double L = 3;            // length of the new electrodes
    double q = 0;            // offset from the ends
    int N = 8;               // electrodes in all
    double s = 5;            // spacing
    double snap = 1;         // the project's snap step
    zu::Segment selected;
    std::vector<zu::Segment> conductors;  // every conductor of the project
    std::vector<QPointF> electrodes;      // the project's electrodes
};

// The most electrodes one placement may share out.
constexpr int kMaxPlaced = 100;

// The spacings offered for the electrode length and offset, rising; empty without a snap step.
std::vector<double> FittingSpacings(const PlacementInput& in);

struct Placement {
    std::vector<QPointF> points;  // the new electrodes, snapped, each once
    int skipped = 0;              // points where an electrode already stands
    QStringList report;           // the lines of the report memo
};
// The placement, or the message that refuses the input.
std::variant<Placement, QString> PlaceElectrodes(const PlacementInput& in);

}  // namespace kont
