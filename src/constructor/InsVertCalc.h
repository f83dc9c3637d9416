#pragma once
// Electrodes along a contour: the positions of the six placement rules on the snap grid,
// skipping positions already taken, and the proposed counts and spacings.
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

namespace zu {

struct InsVertInput {
    std::vector<QPointF> contour;     // corners in order, the first not repeated
    double perimeter = 0;
    double snap = 1;
    std::vector<QPointF> electrodes;  // existing electrodes
    std::vector<QLineF> conductors;   // ends ordered (x1 <= x2, y1 <= y2)
};

enum class InsVertRule { Corners, Offset, Midpoints, Count, Spacing, Crossings };

struct InsVertParams {
    InsVertRule rule = InsVertRule::Corners;
    double length = 3;   // electrode length
    double offset = 1;   // rule Offset
    int count = 4;       // rule Count
    double spacing = 5;  // rule Spacing
};

struct InsVertPosition {
    double x = 0, y = 0, L = 0;
};

struct InsVertOutcome {
    std::vector<InsVertPosition> added;
    int refused = 0;
    QStringList refusedPoints;  // "(5; 5)"
    QStringList report() const;
};

// Counts from 4 to min(P / snap, 300) whose spacing is 0,5 L to 6 L and a whole number of
// snap steps; the spacings of those counts, ascending.
QStringList proposedCounts(double perimeter, double snap, double length);
QStringList proposedSpacings(double perimeter, double snap, double length);

// The limits of the count and the spacing, checked before a walk: an empty text when the
// value may be used, else the message.
QString countFault(int count);
QString spacingFault(double spacing, double snap);

// The positions of the rule; the inputs are assumed checked.
InsVertOutcome placeElectrodes(const InsVertInput& in, const InsVertParams& p);

}  // namespace zu
