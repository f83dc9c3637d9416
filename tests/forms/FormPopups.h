#pragma once
// The popups of a registered form's fields, opened as a user right-clicks them: where they are
// and the items they offer.
#include <QAction>
#include <QApplication>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <functional>

// Where a user right-clicks a field: a table once on each column of its first row.
struct PopupSpot {
    QWidget* field;
    int column;  // -1: not a table
    QString where() const
    {
        return field->objectName() + (column >= 0 ? QStringLiteral("[0,%1]").arg(column) : QString());
    }
};

inline QList<PopupSpot> popupSpots(QWidget* form)
{
    QList<PopupSpot> spots;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->contextMenuPolicy() != Qt::CustomContextMenu || !w->isVisibleTo(form) || !w->isEnabled()) continue;
        if (auto* t = qobject_cast<QTableWidget*>(w)) {
            if (t->rowCount() > 0)
                for (int c = 0; c < t->columnCount(); ++c) spots.append({w, c});
        } else {
            spots.append({w, -1});
        }
    }
    return spots;
}

// Opens the popup at the spot; `onMenu` gets the menu while it is shown (it must close it or
// choose an item). False when no menu came up.
inline bool openPopup(const PopupSpot& spot, const std::function<void(QMenu*)>& onMenu)
{
    QPoint pos(2, 2);
    if (auto* t = qobject_cast<QTableWidget*>(spot.field)) {
        t->setCurrentCell(0, spot.column);
        pos = t->viewport()->mapTo(t, t->visualRect(t->model()->index(0, spot.column)).center());
    }
    bool shown = false;
    QPointer<QMenu> handled;
    QTimer watch;  // runs until the popup's handler returns: a menu left open is closed
    QObject::connect(&watch, &QTimer::timeout, [&shown, &handled, onMenu] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        if (menu == handled) {
            menu->close();
            return;
        }
        handled = menu;
        shown = true;
        onMenu(menu);
    });
    watch.start(0);
    emit spot.field->customContextMenuRequested(pos);
    return shown;
}

inline QList<QAction*> offeredItems(QMenu* menu)
{
    QList<QAction*> items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->menu()) items << a;
    return items;
}
