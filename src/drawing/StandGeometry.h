#pragma once
// The measures of a standard device's scheme, as plain numbers: the sides of a row, of rows
// or of a contour shape with their counts, lengths and drawn lengths, the angles of the
// slanted sides, and where the electrodes of other sides stand behind a drawn section. The
// standard-device forms and the constructor draw with them.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace draw {

enum class StandShape { Row, Rows, Rectangle, Triangle, Trapezium, Pentagon, Hexagon };

struct StandSides {
    StandShape shape = StandShape::Row;
    int scale = 100;
    double s = 0;  // spacing, m
    int sp = 0;    // spacing, px
    // "ряд": the count and the conductor.
    int nv = 0;
    double lg = 0;
    int lgPx = 0;
    // The sides a to d: counts, lengths (m, 3 decimals) and drawn lengths (px).
    int na = 0, nb = 0, nc = 0, nd = 0;
    double la = 0, lb = 0, lc = 0, ld = 0;
    int wa = 0, wb = 0, wc = 0, wd = 0;
    // The angle of the slanted sides (degrees; trapezium and hexagon), the trapezium's height
    // and the spacing of its lateral side seen from the left.
    double u = 0, ht = 0, st = 0;
    int wh = 0;
    // Break flags: the row, then the sides a to d.
    bool br = false, ba = false, bb = false, bc = false, bd = false;
};

// A row of nv electrodes with the conductor lg.
StandSides standRow(int scale, double s, int nv, double lg);
// Rows of b electrodes, a rows: side a one row, side b across the rows.
StandSides standRows(int scale, double s, int b, int a);
// A contour from the picker's strings of one configuration: the shape name and the interval
// counts of the sides a to d. Nothing for an unknown shape or counts that make no figure.
std::optional<StandSides> standContour(int scale, double s, const QString& shape, const QStringList& intervals);

// "half" of the scheme routines: integer division by 2.
inline int half(int n) { return n / 2; }

// The break of a side in the main view of the pentagon and the hexagon: longer than maxPx
// and either of 2 electrodes or of more than 3 with room for a spacing in half the length.
bool slantedSideBroken(int w, int n, int sp, int dv, int maxPx);
// The hexagon's side b may be broken unless that would leave side c, shortened by as many
// pixels, shorter than dv + 20.
bool hexagonSideBMayBreak(int wb, int wc, int dv, int maxPx);

// The trapezium's slanted sides in the plan once its height broke: the angle (degrees) and the
// drawn length that join the drawn bases wa and wb at the drawn height wh. Bases less than
// 2 px apart leave u and wc as they are.
void trapeziumJoiningSlant(int wa, int wb, int wh, double& u, int& wc);

// Rear electrodes midway between those of a drawn side from x0 of drawn length w and n
// electrodes; with a break only those clear of the middle mark.
std::vector<int> midwayElectrodes(int x0, int w, int sp, int n, bool broken, int dv);
// Rear electrodes of a shorter side of n electrodes centred over a longer one: `offset` px
// from each end; without a break the shorter side's drawn length decides the start.
std::vector<int> centredElectrodes(int x0, int w, int wShort, int offset, int sp, int n, bool broken, int dv);
// The inner electrodes of the trapezium's lateral sides in the main view.
std::vector<int> trapeziumLateralElectrodes(int x0, int wa, int sp, int nc, double u);
// The inner electrodes of the hexagon's d sides in the view from the left: those more than
// 2 px away from every electrode of side b.
std::vector<int> hexagonDElectrodes(int x0, int wb, int sp, int nd, double u);

}  // namespace draw
