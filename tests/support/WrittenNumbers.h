#pragma once
// Whether the numbers a window writes read back as the numbers they stand for: none beyond the
// largest double ("1,79769313486232E308" for 1,7976931348623157E308), none with a decimal point,
// and a value the user typed written as typed (1E-320, not "9,99988867182683E-321").
#include <QStringList>
#include <functional>

class QLineEdit;
class QWidget;

namespace testsupport {

// The largest and the smallest numbers a double holds, as the user types them.
inline const char* const kNumberExtremes[] = {"1,7976931348623157E308", "1E308", "1E-320"};

// The numbers written in `text` that no double holds, or that stand for one of `typed` written
// otherwise than it was typed.
QStringList writtenOtherwise(const QString& text, const QStringList& typed);
// `look` given every text the window shows: its fields, labels, text boxes and table cells (the
// first 200 rows, as shown and as edited).
void eachShownText(QWidget* window, const std::function<void(const QWidget*, const QString&)>& look);
// writtenOtherwise over every text the window shows.
QStringList writtenOtherwiseIn(QWidget* window, const QStringList& typed);
// `field` given `typed` and stepped up by its smallest spin step, as Up steps it: empty where it
// keeps `typed` (the step refused) or reads the value stepped, else what it reads; empty for a
// field without spin buttons. The field holds what the step left.
QString steppedOtherwise(QLineEdit* field, const QString& typed);

}  // namespace testsupport
