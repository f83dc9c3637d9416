#pragma once
// What a form's widgets show, as one list of texts: every edit, list, table cell and
// checkable button under it in its own window (not in the windows it owns, such as its
// report). Two equal lists mean the form shows the same inputs and results.
#include <QStringList>

class QWidget;

QStringList FormWidgetState(const QWidget* form);
