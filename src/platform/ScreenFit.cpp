#include "ScreenFit.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

void ScrollWhenTooLarge(QWidget* window, QSize limit)
{
    auto* old = qobject_cast<QBoxLayout*>(window->layout());
    if (!old) return;
    const QSize minimum = old->totalMinimumSize();
    if (minimum.width() <= limit.width() && minimum.height() <= limit.height()) return;

    auto* content = new QWidget;
    content->setObjectName(window->objectName() + QStringLiteral("Content"));
    auto* moved = new QBoxLayout(old->direction(), content);
    moved->setContentsMargins(old->contentsMargins());
    moved->setSpacing(old->spacing());
    while (old->count() > 0) {
        const int stretch = old->stretch(0);
        QLayoutItem* item = old->takeAt(0);
        if (QWidget* w = item->widget()) {
            const bool hidden = w->isHidden();
            w->setParent(content);  // hides it
            moved->addWidget(w, stretch, item->alignment());
            w->setVisible(!hidden);
            delete item;
        } else if (QLayout* l = item->layout()) {
            moved->addLayout(l, stretch);  // its widgets follow it
        } else {
            moved->addItem(item);
        }
    }
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(window->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    old->setContentsMargins(0, 0, 0, 0);
    old->addWidget(scroll);
    // The window took its size from the layout before it showed: no larger than the screen.
    const auto fit = [window, limit] {
        window->resize(std::min(window->width(), limit.width()), std::min(window->height(), limit.height()));
    };
    fit();
    QTimer::singleShot(0, window, fit);
}
