/*
 * Sums advances character by character, measuring those from 128 up afresh at each occurrence.
 */
#include "TextAdvances.h"

TextAdvances::TextAdvances(const QFontMetricsF& metrics) : metrics_(metrics) { ascii_.fill(-1); }

qreal TextAdvances::sum(const QString& text)
{
    qreal total = 0;
    for (const QChar c : text) {
        if (c.unicode() >= ascii_.size()) {
            total += metrics_.horizontalAdvance(c);
            continue;
        }
        qreal& a = ascii_[c.unicode()];
        // Negative marks an advance not yet measured.
        if (a < 0) a = metrics_.horizontalAdvance(c);
        total += a;
    }
    return total;
}
