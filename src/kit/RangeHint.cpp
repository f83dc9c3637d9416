#include "RangeHint.h"

#include <QLabel>

namespace {

constexpr const char* kAdvisoryRange = "advisoryRange";

}  // namespace

void MarkAdvisoryRange(QLabel* hint) { hint->setProperty(kAdvisoryRange, true); }

bool IsAdvisoryRange(const QLabel* hint) { return hint->property(kAdvisoryRange).toBool(); }
