#pragma once
// The window of the program a QWindow (a focus or activation change, a transient parent) is the
// handle of.
class QWidget;
class QWindow;

// The top-level widget whose window handle `window` is; null for none (or a null window).
QWidget* widgetOfWindow(const QWindow* window);
