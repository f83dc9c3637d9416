#pragma once
// The values a dialog's user set, by the names of its fields: edits, lists, choices, check
// boxes and counts. Both constructors keep a copy of each shared dialog; the values of its last
// use travel from one copy to the other through these.
#include <QVariantHash>

class QWidget;

namespace zu {

QVariantHash DialogValues(const QWidget* dialog);
// Sets what differs, as the user would: a choice changed raises its `clicked`.
void SetDialogValues(QWidget* dialog, const QVariantHash& values);

}  // namespace zu
