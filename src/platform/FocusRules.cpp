#include "FocusRules.h"

#include "FocusStyle.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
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

// The widget a scroll area scrolls itself (a strip of pictures).
bool scrolledByArea(const QWidget* w)
{
    const QWidget* viewport = w->parentWidget();
    auto* area = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == w;
}

}  // namespace

void BringIntoView(QWidget* w)
{
    // The widget an area scrolls (a strip of pictures) brings the part that shows its focus into
    // view itself: the areas centred on all of it would scroll that part away.
    if (scrolledByArea(w)) return;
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

// QWidget::focusNextPrevChild is protected: a member pointer taken here reaches it on any widget.
struct FocusRulesMover : QWidget {
    static void next(QWidget* w) { (w->*(&FocusRulesMover::focusNextPrevChild))(true); }
};

// 1 for Tab, -1 for Shift+Tab, 0 for any other key (Ctrl+Tab too).
int tabDirection(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    if (key->key() == Qt::Key_Backtab) return -1;
    if (key->key() == Qt::Key_Tab) return key->modifiers() & Qt::ShiftModifier ? -1 : 1;
    return 0;
}

// The Tab stop before `from` in its window's focus chain: the nearest widget back that takes the
// focus by Tab itself (not through another), shown and enabled. Qt's own Shift+Tab stops at the
// viewport of a text box where the text box stood before the reading order moved it, and gives
// the focus to the text box from there.
QWidget* previousTabStop(QWidget* from)
{
    QWidget* window = from->window();
    for (QWidget* w = from->previousInFocusChain(); w && w != from; w = w->previousInFocusChain())
        if (w != window && w->window() == window && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisibleTo(window) && w->isEnabled())
            return w;
    return nullptr;
}

void moveTabStop(QWidget* from, int direction)
{
    if (direction > 0) {
        // Qt's own Tab from the widget a scroll area scrolls has the area centred on all of it once
        // the focus has gone (the area still names it its focus), the part it showed scrolled away:
        // the window moves the focus on.
        FocusRulesMover::next(scrolledByArea(from) ? from->window() : from);
    } else if (QWidget* before = previousTabStop(from)) {
        before->setFocus(Qt::BacktabFocusReason);
    }
}

// The table `w` is, or whose cell editor (or a part of it) `w` is; the editor in `editor`.
QAbstractItemView* tableAround(QWidget* w, QWidget** editor)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) return view;
    for (QWidget* child = w; !child->isWindow() && child->parentWidget(); child = child->parentWidget()) {
        QWidget* viewport = child->parentWidget();
        auto* view = qobject_cast<QAbstractItemView*>(viewport->parentWidget());
        if (view && view->viewport() == viewport) {
            *editor = child;
            return view;
        }
    }
    return nullptr;
}

// Shift+Tab goes to the Tab stop before; Tab and Shift+Tab leave a table or the editor of its
// cell (its value kept) for the next field or the one before, above the table's own filters and
// its delegate that would keep them in the cells; the arrows move between the cells. Tab leaves
// the widget a scroll area scrolls with the area as it stands. Ctrl+Tab in
// an editor closes it and goes on to the table, which passes it on as Qt's item views do.
// False: the key is left to the widget.
bool moveByTab(QWidget* w, const QKeyEvent* key)
{
    if (w->window()->windowType() == Qt::Popup) return false;  // an open list of a combo box
    const int direction = tabDirection(key);
    QWidget* editor = nullptr;
    QAbstractItemView* view = tableAround(w, &editor);
    const bool ctrlTab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                         (key->modifiers() & Qt::ControlModifier);
    if (editor && (direction != 0 || ctrlTab)) {
        if (QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex())) {
            emit delegate->commitData(editor);
            emit delegate->closeEditor(editor);
        }
        if (ctrlTab) {
            QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(view, &again);
            return true;
        }
    }
    // Qt's own Tab serves every other field.
    if (direction == 0 || (direction > 0 && !view && !scrolledByArea(w))) return false;
    moveTabStop(view ? view : w, direction);
    return true;
}

// Return and Enter in the editor of a cell end the edit there, its value kept, and go no further:
// neither the form's calculation nor a dialog's default button runs on a cell not yet stored
// (Qt's delegate stores it later, after the key has gone on to the window). A text of several
// lines keeps its Return.
bool endCellEdit(QWidget* w, const QKeyEvent* key)
{
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || w->window()->windowType() == Qt::Popup)
        return false;
    QWidget* editor = nullptr;
    QAbstractItemView* view = tableAround(w, &editor);
    if (!editor || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return false;
    if (QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex())) {
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor);
    }
    view->setFocus(Qt::OtherFocusReason);
    return true;
}

// Return and Enter on a focused button press it, as Space does, in every window: a form's
// «Расчет» and «Изменить...» too (Qt presses on Return only the buttons of a dialog that may be
// its default), never the window's default action instead.
bool pressFocusedButton(QWidget* w, const QKeyEvent* key)
{
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || !(qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) || w->window()->focusWidget() != w) return false;
    if (!key->isAutoRepeat()) button->click();
    return true;
}

// Alt (or the Windows key) with a letter is a shortcut or nothing: in the editor of a cell it
// types nothing, as in a number field (Qt's editor would type the letter where no shortcut of its
// window took the key).
bool altLetterInCell(QWidget* w, const QKeyEvent* key)
{
    const QString text = key->text();
    if (!(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) || text.isEmpty() || !text.at(0).isPrint()) return false;
    QWidget* editor = nullptr;
    return tableAround(w, &editor) && editor;
}

const char* const kReadingArea = "focusRulesReadingArea";
// A shown window that gave the activation away (to a dialog it opened, to another window).
const char* const kLeftActive = "focusRulesLeftActive";

bool readingArea(const QWidget* w) { return w->property(kReadingArea).toBool(); }

// A widget that takes the focus and would not show it: a scroll area around a body, a picture or
// a chart (not a table, a text box nor a reading area).
bool focusUnshown(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QAbstractItemView*>(w) &&
           !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QPlainTextEdit*>(w) && !readingArea(w);
}

// Home and End take a reading area to its top and its end (the scroll area's own keys do the rest).
bool scrollReadingArea(QWidget* w, const QKeyEvent* key)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area || !readingArea(w) || (key->key() != Qt::Key_Home && key->key() != Qt::Key_End)) return false;
    area->verticalScrollBar()->triggerAction(key->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                        : QAbstractSlider::SliderToMaximum);
    return true;
}

// A page of a tab widget that took the focus itself, having no field to give it to (Ctrl+Tab
// turned to it): the focus goes on to the tab bar, which shows it on the page's tab. True when
// it went.
bool passPageToTabBar(QWidget* w)
{
    if (w->focusPolicy() != Qt::NoFocus || w->isWindow()) return false;
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(p) >= 0) {
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            return QApplication::focusWidget() != w;
        }
    }
    return false;
}

// A table shows the focus on its current cell: one in a shown column (a table keeps its record's
// key in a hidden one), in view; a table without one takes its first cell, as Qt's tables do on
// the focus unless a current cell was ever set. The row stays: the record is not changed.
void showCurrentCell(QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model || !view->selectionModel() || model->rowCount() == 0) return;
    QModelIndex current = view->currentIndex();
    if (auto* table = qobject_cast<QTableView*>(view)) {
        const int row = current.isValid() ? current.row() : 0;
        int column = current.isValid() && !table->isColumnHidden(current.column()) ? current.column() : -1;
        for (int visual = 0; column < 0 && visual < model->columnCount(); ++visual)
            if (const int logical = table->horizontalHeader()->logicalIndex(visual); !table->isColumnHidden(logical))
                column = logical;
        if (column < 0) return;
        current = model->index(row, column, view->rootIndex());
    } else if (!current.isValid()) {
        current = model->index(0, 0, view->rootIndex());
    }
    if (current != view->currentIndex()) view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    view->scrollTo(current);
}

bool emptyTable(const QWidget* w)
{
    auto* view = qobject_cast<const QAbstractItemView*>(w);
    return view && (!view->model() || view->model()->rowCount(view->rootIndex()) == 0);
}

// An empty table has no cell to show the focus on: Tab and Shift+Tab pass it by, and the empty
// tables after it (a window of nothing else keeps the focus in the first). True when the focus
// went on.
bool passEmptyTable(QWidget* w, Qt::FocusReason reason)
{
    static bool passing = false;
    if (passing || !emptyTable(w) || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)) return false;
    passing = true;
    for (QWidget* at = w; at;) {
        moveTabStop(at, reason == Qt::TabFocusReason ? 1 : -1);
        QWidget* now = QApplication::focusWidget();
        at = now != at && now != w && emptyTable(now) ? now : nullptr;
    }
    passing = false;
    return QApplication::focusWidget() != w;
}

// A text box that is read only shows where the focus is by its cursor, which the keys move.
void showTextCursor(QWidget* w)
{
    constexpr auto keys = Qt::TextSelectableByKeyboard;
    if (auto* t = qobject_cast<QTextEdit*>(w); t && t->isReadOnly())
        t->setTextInteractionFlags(t->textInteractionFlags() | keys);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && p->isReadOnly())
        p->setTextInteractionFlags(p->textInteractionFlags() | keys);
}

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
            if (focusUnshown(w)) w->setFocusPolicy(Qt::NoFocus);
            // Tab leaves a table and a text box; Ctrl+Tab goes on to what is around a table.
            if (auto* view = qobject_cast<QAbstractItemView*>(w)) view->setTabKeyNavigation(false);
            if (auto* text = qobject_cast<QTextEdit*>(w)) text->setTabChangesFocus(true);
            if (auto* text = qobject_cast<QPlainTextEdit*>(w)) text->setTabChangesFocus(true);
            break;
        case QEvent::Wheel:
            if (ChangesWithWheel(w) && !hasFocusWithin(w)) {
                passWheelOn(w, static_cast<QWheelEvent*>(event));
                return true;
            }
            break;
        case QEvent::WindowDeactivate:
            if (w->isWindow() && w->isVisible()) w->setProperty(kLeftActive, true);
            break;
        case QEvent::Hide:
            if (w->isWindow()) w->setProperty(kLeftActive, QVariant());
            break;
        case QEvent::FocusIn:
            if (w == QApplication::focusWidget()) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (passPageToTabBar(w)) return true;
                if (passEmptyTable(w, reason)) return true;
                showTextCursor(w);
                if (auto* view = qobject_cast<QAbstractItemView*>(w)) showCurrentCell(view);
                // Back with its window (a layer added through the table's "+" and its dialog): the
                // body stays where the user scrolled it, the layer table in view; a key brings the
                // field back.
                if (reason == Qt::ActiveWindowFocusReason && w->window()->property(kLeftActive).toBool()) break;
                BringIntoView(w);
                // Again once the layouts have settled (a body that has just moved into its scroll area).
                QTimer::singleShot(0, w, [w] {
                    if (w == QApplication::focusWidget()) BringIntoView(w);
                });
            }
            break;
        case QEvent::KeyPress:
            if (pressFocusedButton(w, static_cast<QKeyEvent*>(event))) return true;
            if (w != QApplication::focusWidget()) break;
            if (moveByTab(w, static_cast<QKeyEvent*>(event))) return true;
            if (endCellEdit(w, static_cast<QKeyEvent*>(event))) return true;
            if (altLetterInCell(w, static_cast<QKeyEvent*>(event))) return true;
            if (scrollReadingArea(w, static_cast<QKeyEvent*>(event))) return true;
            // What the user types goes where the user sees it, also after the body was scrolled away.
            BringIntoView(w);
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

void MakeReadingArea(QAbstractScrollArea* area)
{
    area->setProperty(kReadingArea, true);
    // Reached with Tab, never taken by a click; no stop while all of it is in view.
    const auto follow = [area] {
        const bool more = area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
        area->setFocusPolicy(more ? Qt::TabFocus : Qt::NoFocus);
    };
    QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, area, follow);
    QObject::connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, area, follow);
    follow();
}

QObject* InstallFocusRules()
{
    InstallFocusStyle();
    auto* rules = new FocusRules(qApp);
    qApp->installEventFilter(rules);
    return rules;
}
