#pragma once
// What the settings dialog's page builders share with its loading and saving.
#include <QColor>

class QFrame;

namespace parprui {

// Fills a colour sample.
void paintSample(QFrame* sample, const QColor& colour);

}  // namespace parprui
