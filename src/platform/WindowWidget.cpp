#include "WindowWidget.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

QWidget* widgetOfWindow(const QWindow* window)
{
    if (!window) return nullptr;
    // Looked up by its native id where it has one: the list of top-level widgets is made from
    // every widget of the program, and the forms live until the end.
    if (window->handle()) {
        QWidget* w = QWidget::find(window->winId());
        return w && w->isWindow() && w->windowHandle() == window ? w : nullptr;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}
