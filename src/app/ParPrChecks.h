#pragma once
// The checks of the program settings before they are saved, apart from the dialog: every
// minimum, coefficient and drawing value the dialog saves must be a number greater than 0,
// the design-depth factors within their ranges, the pixel diameters even and the electrode
// count of multi-row configurations within 6 (9) .. 300.
#include <QHash>
#include <QString>
#include <optional>

namespace parpr {

struct Failure {
    QString field;    // the params.db field whose edit takes the focus
    QString message;  // shown in an error box
};

// `texts`: the edits' texts by params.db field name (a missing field counts as empty).
std::optional<Failure> CheckSettings(const QHash<QString, QString>& texts, bool allowTwoRows);

// The fields checked, in the order of the checks.
QStringList CheckedFields();

}  // namespace parpr
