#pragma once
// The caption a window shows for one of its fields.
#include <QString>

class QWidget;

// The label made the field's buddy, or the label the layouts put before it (to its left in its
// row, or above it), or failing layouts the nearest label on its line to the left; without the
// colon. Empty where none reads.
QString FieldLabelOf(QWidget* field);
