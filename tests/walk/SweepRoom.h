#pragma once
// Whether the sweep's window reads whole at any size: every cell of its table (a number, or the
// message of a step the form refused) within its column, every label of its chart's axes whole.
#include <QStringList>

class TDiagForm;

namespace walk {

// One line per cell or axis label that does not read whole, with the window's size: as it
// stands, maximised and narrowed (the window is left as it stood).
QStringList sweepNotWhole(TDiagForm* diag);
// The sizes measured so far.
int sweepSizesMeasured();

}  // namespace walk
