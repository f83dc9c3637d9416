// The constructor window and the modeless windows of the program beside it (the auxiliary
// calculation, help): focus leaving for one of them stores the project's settings and frees the
// element images; focus coming back loads the project again. Modal dialogs and message boxes
// of the window take the focus without either.
#include "CreateKontU.h"

#include <QApplication>
#include <QEvent>

namespace kont {

namespace {

bool kontTakesFocusAsModeless(const QWidget* w, const QWidget* self)
{
    if (!w || w == self || !w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) return false;
    return w->windowModality() == Qt::NonModal;
}

}  // namespace

void TCreateKontF::changeEvent(QEvent* e)
{
    zu::TCreateZUF::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isVisible()) return;
    if (isActiveWindow()) {
        if (leftForWindow_) FormActivate();
        return;
    }
    if (!leftForWindow_ && kontTakesFocusAsModeless(QApplication::activeWindow(), this)) {
        leftForWindow_ = true;
        FormDeactivate();
    }
}

}  // namespace kont
