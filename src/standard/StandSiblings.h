#pragma once
// The similar calculations every standard-device form offers: the other standard devices and
// the comb and contour in two-layer soil, each with the book of its method.
#include <QString>

class TCalcForm;

namespace standard {

// Adds the items of the bar's popup for every form of the family but `ownClass`, in one order.
void AddStandSiblings(TCalcForm& form, const QString& ownClass);

}  // namespace standard
