#pragma once
// The two-layer ratio tables on the pages of the model forms: vert_2land1 for vertical
// elements, gor_2land1 for a conductor or a horizontal electrode.
#include <QString>

class DbGrid;
class DbNavigator;

namespace twomodeltables {

// The table of a rod (`rod`) or of a horizontal electrode, opened, in `grid` and `navigator`,
// its key columns offering the points of its grid; `htl` titles the relative depth.
void showRatioTable(DbGrid* grid, DbNavigator* navigator, bool rod, const QString& htl);

}  // namespace twomodeltables
