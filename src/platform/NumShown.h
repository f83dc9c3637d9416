#pragma once
// Numbers as their texts show them, without making the texts: what the reductions and lookups
// read back from a mask or from 15 significant digits, at a fraction of the cost.

namespace num {

// The number a mask of n optional decimals ("0.##") shows, read back:
// parseOr(format("0.##…", value), 0) without the text (halves away from zero on the 15-digit
// decimal text; not finite gives 0).
double shown(double value, int decimals);
// The value to 15 significant digits, the double nearest to them (not finite gives 0): the last
// bits binary arithmetic leaves taken away (0,7 − 0,3 gives 0,4, not 0,39999999999999997), as a
// value worked out is written; a double of 15 digits or fewer (every number typed so) stays, and
// so does one whose 15 digits pass the largest double.
double fifteenDigits(double value);

}  // namespace num
