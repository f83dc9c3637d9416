#pragma once
// The Tab key in reading order: left to right, top to bottom, the fields of one frame or box
// together before the next one.
#include <QList>

class QWidget;

// Chains the focusable widgets under `root` in reading order; the widgets of `last` (with
// everything inside them) come after all others, in the order given.
void SetReadingTabOrder(QWidget* root, const QList<QWidget*>& last = {});
// The chain SetReadingTabOrder builds (tests read it).
QList<QWidget*> ReadingOrder(QWidget* root, const QList<QWidget*>& last = {});
