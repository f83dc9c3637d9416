#pragma once
// What a form's widgets show, as one list of texts: every edit, list, table cell and
// checkable button under it. Two equal lists mean the form shows the same inputs and results.
#include <QStringList>

class QWidget;

QStringList FormWidgetState(const QWidget* form);
