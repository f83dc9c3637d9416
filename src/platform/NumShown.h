#pragma once
// Numbers as their texts show them, without making the texts: what the reductions and lookups
// read back from a mask or the general format, at a fraction of the cost.

namespace num {

// The number a mask of n optional decimals ("0.##") shows, read back:
// parseOr(format("0.##…", value), 0) without the text (halves away from zero on the 15-digit
// decimal text; not finite gives 0).
double shown(double value, int decimals);
// The number general() shows, read back (15 significant digits; not finite gives 0).
double shownGeneral(double value);

}  // namespace num
