#include "FocusRules.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

bool hasFocusWithin(const QWidget* w)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

// The wheel event `event` of `input` given to the widgets around it, innermost first, until one
// takes it (a scroll area that can still scroll), as Qt passes on a wheel turn a widget ignores.
void passWheelOn(QWidget* input, QWheelEvent* event)
{
    QPointF pos = event->position();
    bool taken = false;
    for (QWidget* w = input; !taken && !w->isWindow() && !w->testAttribute(Qt::WA_NoMousePropagation);) {
        pos += w->pos();
        w = w->parentWidget();
        if (!w) break;
        QWheelEvent passed(pos, event->globalPosition(), event->pixelDelta(), event->angleDelta(), event->buttons(),
                           event->modifiers(), event->phase(), event->inverted(), event->source(), event->pointingDevice());
        passed.setTimestamp(event->timestamp());
        QCoreApplication::sendEvent(w, &passed);
        taken = passed.isAccepted();
    }
    event->setAccepted(taken);
}

}  // namespace

void BringIntoView(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(p);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(w)) continue;
        const QRect whole(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
        const QSize room = area->viewport()->size();
        if (qobject_cast<QAbstractItemView*>(w) || whole.width() > room.width() || whole.height() > room.height())
            area->ensureWidgetVisible(w, 8, 8);
        else
            area->ensureVisible(whole.center().x(), whole.center().y(), whole.width() / 2 + 8, whole.height() / 2 + 8);
    }
}

namespace {

class FocusRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Polish:
            // A wheel turn that gave the focus would let the input under the pointer take it.
            if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
            break;
        case QEvent::Wheel:
            if (ChangesWithWheel(w) && !hasFocusWithin(w)) {
                passWheelOn(w, static_cast<QWheelEvent*>(event));
                return true;
            }
            break;
        case QEvent::FocusIn:
            if (w == QApplication::focusWidget()) {
                BringIntoView(w);
                // Again once the layouts have settled (a body that has just moved into its scroll area).
                QTimer::singleShot(0, w, [w] {
                    if (w == QApplication::focusWidget()) BringIntoView(w);
                });
            }
            break;
        case QEvent::KeyPress:
            // What the user types goes where the user sees it, also after the body was scrolled away.
            if (w == QApplication::focusWidget()) BringIntoView(w);
            break;
        default: break;
        }
        return false;
    }
};

}  // namespace

bool ChangesWithWheel(const QWidget* w)
{
    if (qobject_cast<const QScrollBar*>(w)) return false;
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

QObject* InstallFocusRules()
{
    auto* rules = new FocusRules(qApp);
    qApp->installEventFilter(rules);
    return rules;
}
