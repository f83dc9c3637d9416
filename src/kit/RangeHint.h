#pragma once
// The range hints of the calculation forms: the maroon labels that show the range of a field
// for the current values of the others. A hint names its field as its buddy where it does not
// stand on the field's row. What a hint shows is a range the form's checks hold, unless it is
// marked advisory: a typical range or a design condition the user switches on, which the
// method does not check.
class QLabel;

void MarkAdvisoryRange(QLabel* hint);
bool IsAdvisoryRange(const QLabel* hint);
