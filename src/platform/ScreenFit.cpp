#include "ScreenFit.h"

#include "ColumnStack.h"
#include "FocusRules.h"
#include "NumText.h"
#include "TableColumns.h"

#include <QAbstractSpinBox>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextLayout>
#include <QBoxLayout>
#include <QGridLayout>
#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace {

// A maximised or full-screen window is sized by the desktop. Resized by the program, it leaves
// that state, and the desktop may then give it back the size it had before (a main window shown
// maximised at its start came back at 200 x 100).
bool sizedByDesktop(const QWidget* window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// The window's fitting resizes it only where the desktop does not size it.
void resizeFitted(QWidget* window, const QSize& size)
{
    if (!sizedByDesktop(window)) window->resize(size);
}

// Tells when the watched widget's layout changes.
class ContentWatch : public QObject {
public:
    ContentWatch(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

// The least height a part of the body takes at `width`. Qt takes a widget's preferred height
// for a width for its least: a tab widget whose page holds a wrapped label would ask the height
// of its tallest page's pictures at their own size, and what scrolls would be that much taller.
int leastHeight(QLayoutItem* item, int width)
{
    if (item->isEmpty()) return 0;
    const int own = item->minimumSize().height();
    if (!item->hasHeightForWidth()) return own;
    if (auto* box = qobject_cast<QBoxLayout*>(item->layout())) {
        const QMargins m = box->contentsMargins();
        if (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft) {
            // Side by side, each part at the width the row gives it now.
            int tallest = 0;
            for (int i = 0; i < box->count(); ++i) {
                QLayoutItem* part = box->itemAt(i);
                tallest = std::max(tallest, leastHeight(part, part->geometry().width() > 0 ? part->geometry().width() : width));
            }
            return std::max(own, tallest + m.top() + m.bottom());
        }
        // One under another: the sum, with the spacing between the parts shown.
        int sum = 0, parts = 0;
        for (int i = 0; i < box->count(); ++i)
            if (QLayoutItem* part = box->itemAt(i); !part->isEmpty()) {
                sum += leastHeight(part, width - m.left() - m.right());
                ++parts;
            }
        return std::max(own, sum + std::max(0, parts - 1) * std::max(0, box->spacing()) + m.top() + m.bottom());
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(item->widget()); tabs && tabs->currentWidget()) {
        // The tab bar and frame around the tallest page's least: as laid out on the screen, or,
        // before it shows (its page at a child's first size of 100 x 30), what it asks beyond
        // its pages.
        const QWidget* shown = tabs->currentWidget();
        const QWidget* stack = shown->parentWidget();
        const bool laid = shown->isVisible();
        const QSize chrome = laid ? tabs->size() - shown->size() : tabs->minimumSizeHint() - stack->minimumSizeHint();
        const int pageWidth = laid ? shown->width() : width - chrome.width();
        int page = 0;
        for (int i = 0; i < tabs->count(); ++i)
            if (const QLayout* l = tabs->widget(i)->layout())
                page = std::max({page, l->totalMinimumHeightForWidth(pageWidth), tabs->widget(i)->minimumSizeHint().height()});
        return std::max(own, page + chrome.height());
    }
    // A control without a layout of its own takes as little height for a width as it prefers:
    // its item keeps that height for the widths last asked, where the least is worked out anew
    // at each asking (a wrapped label lays its text out again).
    if (const QWidget* w = item->widget(); w && !w->layout()) return std::max(own, item->heightForWidth(width));
    return std::max(own, item->minimumHeightForWidth(width));
}

// The body's layout: the scroll area lays the body out at its minimum height (what scrolls is
// no taller than it must be), never at the height its wrapped labels would prefer.
class BodyLayout : public QBoxLayout {
public:
    using QBoxLayout::QBoxLayout;
    // What laying it out at `width` takes: every part at the least it takes for the width (a
    // picture scaled down, wrapped labels in the lines they need); its preferred height (a
    // picture at its own size beside a column that asked nothing of it) would leave what scrolls
    // too tall.
    int heightForWidth(int width) const override
    {
        if (direction() != TopToBottom) return QBoxLayout::heightForWidth(width);
        int height = 0;
        for (const Part& p : parts(width)) height += p.least;
        return height + spacingAndMargins();
    }
    // Laid out at less than its parts prefer, each part gets the least it takes and a share of
    // the rest as it prefers more (QBoxLayout's own least height of a row for a width leaves out
    // the parts of the row that do not wrap, and squeezed them under their least).
    void setGeometry(const QRect& rect) override
    {
        const QList<Part> all = direction() == TopToBottom ? parts(rect.width()) : QList<Part>();
        int least = 0, preferred = 0;
        for (const Part& p : all) {
            least += p.least;
            preferred += p.preferred;
        }
        const int room = rect.height() - spacingAndMargins();
        if (all.isEmpty() || room >= preferred) {
            QBoxLayout::setGeometry(rect);
            return;
        }
        QLayout::setGeometry(rect);
        const QRect inner = rect.marginsRemoved(contentsMargins());
        const int extra = std::max(0, room - least), wanted = std::max(1, preferred - least);
        int y = inner.top(), given = 0, asked = 0;
        for (const Part& p : all) {
            asked += p.preferred - p.least;
            const int share = int(qint64(extra) * asked / wanted) - given;  // no pixel lost to rounding
            given += share;
            const int h = p.least + share;
            QRect at(inner.left(), y, inner.width(), h);
            if (const Qt::Alignment a = p.item->alignment() & Qt::AlignHorizontal_Mask) {
                const int w = std::clamp(p.item->sizeHint().width(), p.item->minimumSize().width(), inner.width());
                at = QStyle::alignedRect(Qt::LeftToRight, a | Qt::AlignTop, QSize(w, h), at);
            }
            p.item->setGeometry(at);
            y += h + std::max(0, spacing());
        }
    }

private:
    struct Part {
        QLayoutItem* item;
        int least, preferred;
    };
    QList<Part> parts(int width) const
    {
        const QMargins m = contentsMargins();
        const int inner = width - m.left() - m.right();
        QList<Part> out;
        for (int i = 0; i < count(); ++i) {
            QLayoutItem* item = itemAt(i);
            if (item->isEmpty()) continue;
            const int w = std::clamp(inner, item->minimumSize().width(), std::max(item->minimumSize().width(), item->maximumSize().width()));
            const int least = leastHeight(item, w);
            const int preferred = item->hasHeightForWidth() ? std::max(item->heightForWidth(w), least)
                                                            : std::max(item->sizeHint().height(), least);
            out.append({item, least, preferred});
        }
        return out;
    }
    // Only the parts shown count, not their heights.
    int spacingAndMargins() const
    {
        const QMargins m = contentsMargins();
        int shown = 0;
        for (int i = 0; i < count(); ++i) shown += itemAt(i)->isEmpty() ? 0 : 1;
        return m.top() + m.bottom() + std::max(0, shown - 1) * std::max(0, spacing());
    }
};

}  // namespace

namespace {

// A row of the window that holds a push button or a dialog's button box beside what else
// (the constructors show the cursor's coordinates there): the row that closes the window.
bool isButtonRow(QLayoutItem* item)
{
    if (QWidget* w = item->widget()) {
        if (qobject_cast<QDialogButtonBox*>(w) || qobject_cast<QPushButton*>(w)) return true;
        return w->layout() && isButtonRow(w->layout());
    }
    auto* row = qobject_cast<QBoxLayout*>(item->layout());
    if (!row || row->direction() != QBoxLayout::LeftToRight) return false;
    for (int i = 0; i < row->count(); ++i) {
        QWidget* w = row->itemAt(i)->widget();
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QDialogButtonBox*>(w)) return true;
    }
    return false;
}

// The last item of a box layout that is no spacer; -1 where none is.
int lastItemOf(const QBoxLayout* box)
{
    for (int i = box->count() - 1; i >= 0; --i)
        if (!box->itemAt(i)->spacerItem()) return i;
    return -1;
}

// Columns side by side whose last column, laid out top to bottom, ends in a row of buttons.
bool lastColumnEndsInButtonRow(const QBoxLayout* box)
{
    if (box->direction() != QBoxLayout::LeftToRight) return false;
    const int last = lastItemOf(box);
    const auto* column = last < 0 ? nullptr : qobject_cast<const QBoxLayout*>(box->itemAt(last)->layout());
    if (!column || column->direction() != QBoxLayout::TopToBottom) return false;
    const int foot = lastItemOf(column);
    return foot >= 0 && isButtonRow(column->itemAt(foot));
}

const char* const kStaysInView = "staysInView";

// The parts of the window's layout that StayInViewWhenScrolling marked.
QList<QLayoutItem*> markedToStay(QBoxLayout* box)
{
    QList<QLayoutItem*> stays;
    for (int i = 0; i < box->count(); ++i)
        if (const QWidget* w = box->itemAt(i)->widget(); w && w->property(kStaysInView).toBool()) stays << box->itemAt(i);
    return stays;
}

// What stays in view when the body of a window laid out top to bottom scrolls: its tool bars
// on top and the row of buttons at its foot ("ОК", "Отмена", ...).
QList<QLayoutItem*> staysInView(QBoxLayout* box)
{
    QList<QLayoutItem*> stays;
    if (box->direction() != QBoxLayout::TopToBottom) return stays;
    for (int i = 0; i < box->count() && qobject_cast<QToolBar*>(box->itemAt(i)->widget()); ++i)
        stays << box->itemAt(i);
    for (int i = box->count() - 1; i >= stays.size(); --i) {
        QLayoutItem* item = box->itemAt(i);
        if (item->spacerItem()) continue;
        if (isButtonRow(item)) stays << item;
        break;
    }
    return stays;
}

// The windows Qt makes itself (message boxes, file dialogs, ...) lay themselves out again at
// will: their layout is theirs.
bool isQtDialog(const QWidget* w)
{
    for (const char* kind : {"QMessageBox", "QFileDialog", "QInputDialog", "QProgressDialog", "QErrorMessage",
                             "QColorDialog", "QFontDialog", "QWizard", "QAbstractPrintDialog", "QPrintPreviewDialog",
                             "QPageSetupDialog"})
        if (w->inherits(kind)) return true;
    return false;
}

// Moves what the box layout `old` holds, but `fixed` (or else what stays in view), into `content`'s
// own box layout; returns where the scroll area goes in `old` and whether anything stayed.
int moveBoxBody(QBoxLayout* old, QWidget* content, QWidget* fixed, bool& kept)
{
    const QList<QLayoutItem*> stays = (fixed ? QList<QLayoutItem*>() : staysInView(old)) + markedToStay(old);
    auto* moved = new BodyLayout(old->direction(), content);
    kept = (fixed && old->indexOf(fixed) >= 0) || !stays.isEmpty();
    // Kept parts hold the window's margins around the scroll area; the body keeps one on its
    // right, beside the scroll bar, as it had beside the window's edge: a frame against the bar
    // reads as cut by it.
    const QMargins own = old->contentsMargins();
    moved->setContentsMargins(kept ? QMargins(0, 0, std::max(own.right(), 4), 0) : own);
    moved->setSpacing(old->spacing());
    // What stays is where it is; the scroll area takes the place of what it holds.
    int place = -1;
    for (int index = 0; old->count() > index;) {
        QLayoutItem* at = old->itemAt(index);
        if (stays.contains(at) || (fixed && at->widget() == fixed)) {
            ++index;
            continue;
        }
        if (place < 0) place = index;
        const int stretch = old->stretch(index);
        QLayoutItem* item = old->takeAt(index);
        if (QWidget* w = item->widget()) {
            const bool hidden = w->isHidden();
            const Qt::Alignment alignment = item->alignment();
            // The old item goes first: a widget tells only its first layout item that its size
            // changed, and the new one would keep the size it read once.
            delete item;
            w->setParent(content);  // hides it
            moved->addWidget(w, stretch, alignment);
            w->setVisible(!hidden);
        } else if (QLayout* l = item->layout()) {
            moved->addLayout(l, stretch);  // its widgets follow it
        } else {
            moved->addItem(item);
        }
    }
    return place < 0 ? old->count() : place;
}

// Every widget the layout manages, at any depth, with whether it was hidden.
void collectLaidOut(QLayout* layout, QList<QPair<QWidget*, bool>>& out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget()) out.append({w, w->isHidden()});
        else if (QLayout* l = item->layout()) collectLaidOut(l, out);
    }
}

}  // namespace

void ScrollWhenTooLarge(QWidget* window, QSize limit, QWidget* fixed)
{
    if (limit.isEmpty()) limit = ScreenRoom(window);
    QLayout* layout = window->layout();
    if (!layout || ScrolledContent(window)) return;
    QSize minimum = layout->totalMinimumSize();
    // Wrapped labels need the height of their lines even at the widest the window can be.
    if (layout->hasHeightForWidth())
        minimum.setHeight(std::max(minimum.height(), layout->totalHeightForWidth(std::max(minimum.width(), limit.width()))));
    if (minimum.width() <= limit.width() && minimum.height() <= limit.height()) return;

    // Moved into the scroll area, the field that has the focus would lose it.
    const QPointer<QWidget> focus = window->focusWidget();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(window->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    QWidget* content = nullptr;
    QLayout* outer = layout;  // the window's layout once the body scrolls
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        // A main window's central widget scrolls between its bars.
        if (!main->centralWidget()) {
            delete scroll;
            return;
        }
        content = main->takeCentralWidget();
        scroll->setWidget(content);
        main->setCentralWidget(scroll);
    } else if (auto* old = qobject_cast<QBoxLayout*>(layout); old && !lastColumnEndsInButtonRow(old)) {
        // A child of the window from the start: what moves into it keeps its place in the
        // window's Tab order instead of joining it behind what stays in view.
        content = new QWidget(window);
        content->setObjectName(window->objectName() + QStringLiteral("Content"));
        bool kept = false;
        const int place = moveBoxBody(old, content, fixed, kept);
        scroll->setParent(window);
        scroll->setWidget(content);
        if (!kept) old->setContentsMargins(0, 0, 0, 0);
        old->insertWidget(place, scroll, 1);
    } else {
        // A grid or a form: the whole layout moves into the scrolled body with its widgets.
        content = new QWidget(window);  // its widgets keep their Tab order, as above
        content->setObjectName(window->objectName() + QStringLiteral("Content"));
        // A row of buttons across the foot of a grid, or at the foot of the last of the columns
        // side by side (OK, Отмена and Справка... under a preview), stays in view below it.
        QLayoutItem* row = nullptr;
        if (auto* columns = qobject_cast<QBoxLayout*>(layout)) {
            auto* last = static_cast<QBoxLayout*>(columns->itemAt(lastItemOf(columns))->layout());
            row = last->takeAt(lastItemOf(last));
        } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            for (int i = 0; i < grid->count() && !row; ++i) {
                int r = 0, c = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &r, &c, &rows, &columns);
                if (r + rows == grid->rowCount() && c == 0 && columns == grid->columnCount() &&
                    isButtonRow(grid->itemAt(i)))
                    row = grid->takeAt(i);
            }
        }
        const QMargins margins = layout->contentsMargins();
        QList<QPair<QWidget*, bool>> widgets;
        collectLaidOut(layout, widgets);
        content->setLayout(layout);  // takes it from the window, its widgets with it
        for (const auto& [w, hidden] : widgets) w->setVisible(!hidden);
        scroll->setWidget(content);
        auto* column = new QVBoxLayout(window);
        outer = column;
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(scroll, 1);
        if (row) {
            layout->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
            auto* foot = new QVBoxLayout;
            foot->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
            if (QWidget* w = row->widget()) {
                delete row;
                foot->addWidget(w);
            } else if (QLayout* l = row->layout()) {
                l->setParent(nullptr);  // the grid's no more
                foot->addLayout(l);
            }
            column->addLayout(foot);
        }
    }
    // Shown at once with what it holds: a widget that moved with its layout is otherwise hidden
    // until the events run, and the form's rules read visibility.
    if (window->isVisible()) scroll->show();
    if (focus && focus->window() == window && window->focusWidget() != focus) focus->setFocus(Qt::OtherFocusReason);
    // The scroll area is as wide as its content beside the vertical scroll bar (within the
    // screen), so that it scrolls down only; it follows the content's layout as it changes.
    const int room = limit.width() - outer->contentsMargins().left() - outer->contentsMargins().right();
    const auto widen = [room, scroll, content] {
        const QLayout* inner = content->layout();
        const int need = (inner ? inner->totalMinimumSize().width() : content->minimumSizeHint().width()) +
                         scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth();
        scroll->setMinimumWidth(std::min(need, room));
    };
    widen();
    // Once for all the layout changes of one turn of the events: a fitting measures the body
    // many times over, and each request left waiting is read past by every later measure.
    auto due = std::make_shared<bool>(false);
    content->installEventFilter(new ContentWatch(content, [scroll, widen, due] {
        if (*due) return;
        *due = true;
        QTimer::singleShot(0, scroll, [widen, due] {
            *due = false;
            widen();
        });
    }));
    // The window took its size from the layout before it showed: no larger than the screen
    // (once its minimum fell to the scroll area's, which a resize may not go below).
    outer->activate();
    const auto fit = [window, limit] {
        resizeFitted(window, {std::min(window->width(), limit.width()), std::min(window->height(), limit.height())});
    };
    fit();
    QTimer::singleShot(0, window, fit);
    // The field that has the focus is in view once the body is laid out in its scroll area at
    // the window's new size (no focus change brings it there).
    if (focus && focus->window() == window) {
        QTimer::singleShot(0, focus, [window, w = focus.data()] {
            if (window->focusWidget() != w) return;
            // Laid out, and the scroll bars told the body's size (a posted request).
            if (window->layout()) window->layout()->activate();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            BringIntoView(w);
        });
    }
}

QRect ScreenArea(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1366, 728);  // no screen at all: a laptop's
}

QSize ScreenRoom(const QWidget* window) { return ScreenArea(window).size().shrunkBy(WindowFrameMargins(window)); }

QWidget* ScrolledContent(const QWidget* window)
{
    if (!window) return nullptr;
    const auto* scroll =
        window->findChild<QScrollArea*>(window->objectName() + QStringLiteral("Scroll"), Qt::FindDirectChildrenOnly);
    return scroll ? scroll->widget() : nullptr;
}

namespace {

// The layout requests of other objects that a fitting took out of the posted events, posted
// again once the outermost fitting ends. Posted again at each of its tens of measurings, each
// would be compared with every event still posted (Qt keeps one layout request an object), and
// where the program has many windows that list is long: most of a form's opening went there.
struct Withheld {
    int depth = 0;
    QList<QObject*> order;
    QHash<QObject*, QPointer<QObject>> objects;
};

Withheld& withheld()
{
    static Withheld w;
    return w;
}

void postLayoutRequest(QObject* o) { QCoreApplication::postEvent(o, new QEvent(QEvent::LayoutRequest)); }

// Holds the requests back for as long as it lives (the outermost one posts them).
class WithholdOthers {
public:
    WithholdOthers() { ++withheld().depth; }
    ~WithholdOthers()
    {
        Withheld& w = withheld();
        if (--w.depth > 0) return;
        const QList<QObject*> order = std::exchange(w.order, {});
        const QHash<QObject*, QPointer<QObject>> objects = std::exchange(w.objects, {});
        for (QObject* key : order)
            if (QObject* o = objects.value(key)) postLayoutRequest(o);
    }
    WithholdOthers(const WithholdOthers&) = delete;
    WithholdOthers& operator=(const WithholdOthers&) = delete;
};

// Delivers the layout requests posted to `receivers` in one pass over the posted events, and
// leaves every other object's request posted. One call per widget would walk the whole list of
// posted events once per widget, and that list grows for as long as a fitting runs.
class LayoutRequestsOf : public QObject {
public:
    explicit LayoutRequestsOf(const QList<QWidget*>& receivers) : receivers_(receivers.cbegin(), receivers.cend()) {}
    void deliver()
    {
        Withheld& w = withheld();
        // Held back by a fitting within this one (a dialog the window owns): delivered here.
        for (auto key = w.order.begin(); key != w.order.end();) {
            if (!receivers_.contains(*key)) {
                ++key;
                continue;
            }
            if (QObject* o = w.objects.take(*key)) postLayoutRequest(o);
            key = w.order.erase(key);
        }
        qApp->installEventFilter(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        qApp->removeEventFilter(this);
        for (const QPointer<QObject>& o : std::as_const(kept)) {
            if (!o) continue;
            if (w.depth == 0) {
                postLayoutRequest(o);
            } else if (QPointer<QObject>& held = w.objects[o.data()]; !held) {
                // A new object where a deleted one stood is another object.
                if (!w.order.contains(o.data())) w.order << o.data();
                held = o;
            }
        }
        kept.clear();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::LayoutRequest || receivers_.contains(o)) return false;
        kept << o;
        return true;
    }

private:
    QSet<QObject*> receivers_;
    QList<QPointer<QObject>> kept;
};

int layoutMinimumWidth(QWidget* window)
{
    QLayout* layout = window->layout();
    if (!layout) return window->minimumSizeHint().width();
    // Every layout of the window measures afresh (a changed label would tell only its own before
    // the window shows and the layout requests travel up).
    // A widget without a layout of its own (a scroll area's viewport) hears of its children's
    // change by a posted request; the window's own request is left for whoever fits it.
    // The layouts above a container keep its sizes as they last read them (a tab widget's page
    // narrowed by a wrap went on counting at its old width): each container tells them afresh.
    // A control with no children told its own changes as they came, so the heights its layout
    // item keeps for the widths asked stay: told again, every wrapped label would lay its text out
    // anew at each measuring, and a fitting measures tens of times.
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    LayoutRequestsOf requests(widgets);
    requests.deliver();
    for (QWidget* w : widgets)
        if (w->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->updateGeometry();
    const QList<QLayout*> all = window->findChildren<QLayout*>();
    for (QLayout* l : all) l->invalidate();
    for (QLayout* l : all)
        if (l->parentWidget() && l->parentWidget()->layout() == l) l->activate();
    // A tab widget learns its page's new minimum only from the request its page's layout posted
    // as it activated: delivered, and the layouts above it measure again.
    requests.deliver();
    for (QLayout* l : all)
        if (l->parentWidget() && l->parentWidget()->layout() == l) l->activate();
    return layout->totalMinimumSize().width();
}

// What a text measures in a font with the numbers it was measured for. A fitting asks the same of
// every label tens of times over, and laying a text out is most of what a fitting costs.
struct TextMeasure {
    QString text;
    QFont font;
    QList<int> numbers;
    bool operator==(const TextMeasure&) const = default;
};

size_t qHash(const TextMeasure& m, size_t seed = 0) { return qHashMulti(seed, m.text, m.font, m.numbers); }

template <class Value, class Measure>
Value remembered(QHash<TextMeasure, Value>& seen, TextMeasure key, Measure measure)
{
    if (const auto it = seen.constFind(key); it != seen.cend()) return *it;
    if (seen.size() >= 4096) seen.clear();  // the program's labels at the widths its windows take
    const Value value = measure();
    seen.insert(std::move(key), value);
    return value;
}

int labelTextWidth(const QLabel* label)
{
    if (Qt::mightBeRichText(label->text())) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        return int(std::ceil(doc.idealWidth()));
    }
    int widest = 0;
    for (const QString& line : label->text().split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    return widest;
}

}  // namespace

namespace {

// The widths of the lines a plain text breaks into at `width`.
QList<qreal> lineWidths(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<qreal> widths;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widths << line.naturalTextWidth();
    }
    layout.endLayout();
    return widths;
}

// The least width at which the label reads in `lines` lines; 0 where it has fewer words, or,
// `even`, where those lines would end in a short last word under long ones ("Ом:" under
// "Сопротивление,").
int measureWrapWidth(const QLabel* label, int lines, int text, int word, bool even)
{
    if (Qt::mightBeRichText(label->text())) return std::max(text / lines, word) + 8;
    const QString plain = QString(label->text()).remove(u'&');
    int low = std::max(word, text / lines), high = text + 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (lineWidths(plain, label->font(), mid).size() <= lines) high = mid;
        else low = mid + 1;
    }
    const QList<qreal> widths = lineWidths(plain, label->font(), high);
    if (widths.size() < lines) return 0;  // no more lines than it has words
    const qreal widest = *std::max_element(widths.begin(), widths.end());
    if (even && widths.last() * 3 < widest) return 0;
    return high + 8;
}

int wrapWidth(const QLabel* label, int lines, int text, int word, bool even)
{
    static QHash<TextMeasure, int> seen;
    return remembered(seen, {label->text(), label->font(), {label->logicalDpiY(), lines, text, word, even}},
                      [&] { return measureWrapWidth(label, lines, text, word, even); });
}

// Sets the label to read in `lines` lines (one: as it was before any wrapping), no word cut,
// `even` only where its last line keeps company. False, and the label as it was, where it cannot.
bool wrapLabelInto(QLabel* label, int lines, int text, int word, bool even = true)
{
    const int width = lines > 1 ? wrapWidth(label, lines, text, word, even) : 0;
    if (lines > 1 && width == 0) return false;
    if (!label->property("wrapLines").isValid()) {
        label->setProperty("minimumBeforeWrap", label->minimumSize());
        label->setProperty("maximumBeforeWrap", label->maximumWidth());
    }
    label->setProperty("wrapLines", lines);
    label->setProperty("wrappedToFit", lines > 1);
    label->setWordWrap(lines > 1);
    const QSize before = label->property("minimumBeforeWrap").toSize();
    if (lines > 1) {
        label->setMinimumWidth(width);
        // No wider than its lines: given the whole row, a label would fill its first line and
        // leave its last word alone on the next.
        label->setMaximumWidth(std::min(label->property("maximumBeforeWrap").toInt(), width + 8));
    } else {
        label->setMinimumSize(before);
        label->setMaximumWidth(label->property("maximumBeforeWrap").toInt());
    }
    return true;
}

// The label's whole text and its longest word, as wide as they read.
QPair<int, int> textAndWordWidths(const QLabel* label)
{
    static QHash<TextMeasure, QPair<int, int>> seen;
    return remembered(seen, {label->text(), label->font(), {label->logicalDpiY()}}, [label] {
        const int text = labelTextWidth(label);
        int word = 0;
        if (text > 120)
            for (const QString& w : label->text().split(u' ', Qt::SkipEmptyParts))
                word = std::max(word, label->fontMetrics().horizontalAdvance(w));
        return qMakePair(text, word);
    });
}

}  // namespace

int WrapLabelsToFit(QWidget* window, int width, int mostLines)
{
    const WithholdOthers others;
    // A window whose body scrolls is as wide as what it scrolls.
    QWidget* measured = ScrolledContent(window) ? ScrolledContent(window) : window;
    // Measured again only once a label changed: measured twice as it stands, the window reads the
    // same width, and each measuring lays out every layout it has.
    int measuredWidth = 0;
    bool changed = true;
    const auto measure = [&] {
        if (changed) measuredWidth = layoutMinimumWidth(measured);
        changed = false;
        return measuredWidth;
    };
    const auto wrap = [&changed](QLabel* label, int lines, int text, int word, bool even) {
        const bool done = wrapLabelInto(label, lines, text, word, even);
        changed = changed || done;
        return done;
    };
    int now = measure();
    // A window that fits as its labels stand may have them wrapped for a width it no longer
    // needs (its body has started to scroll, a frame has narrowed): they are wrapped afresh.
    const QList<QLabel*> all = window->findChildren<QLabel*>();
    const bool wrapped = std::any_of(all.begin(), all.end(), [](const QLabel* l) { return l->property("wrapLines").toInt() > 1; });
    if (now <= width && !wrapped) return now;
    struct Candidate {
        QLabel* label;
        int text, word;  // the whole text and its longest word
        int lines;
    };
    QList<Candidate> labels;
    for (QLabel* l : all) {
        const bool ours = l->property("wrappedToFit").toBool();
        if ((l->wordWrap() && !ours) || l->text().isEmpty() || l->window() != window) continue;
        const auto [text, word] = textAndWordWidths(l);
        if (text > 120) labels.append({l, text, std::min(word, text), ours ? l->property("wrapLines").toInt() : 1});
    }
    std::sort(labels.begin(), labels.end(), [](const Candidate& a, const Candidate& b) { return a.text > b.text; });
    // Wrapped afresh for what the window holds now: what an earlier fitting left says nothing
    // of which rows are the widest today.
    for (Candidate& c : labels) {
        if (c.lines > 1) wrap(c.label, 1, c.text, c.word, true);
        c.lines = 1;
    }
    now = measure();
    // Widest first until the window fits; one wrap alone may not narrow a row that holds two.
    // A short last word under long lines only where nothing else narrows the window.
    for (bool even : {true, false}) {
        for (int lines : {2, 3}) {
            if (lines > mostLines) break;
            for (Candidate& c : labels) {
                if (now <= width) break;
                if (c.lines >= lines || !wrap(c.label, lines, c.text, c.word, even)) continue;
                c.lines = lines;
                now = measure();
            }
        }
    }
    // Only as far as the room asks: a label whose row is not the one too wide reads in fewer
    // lines again (a three-line label beside a band of empty room), also where the window stays
    // too wide (a formula 140 px wide in three lines over a row that the field beside sets).
    for (auto c = labels.rbegin(); c != labels.rend(); ++c) {
        while (c->lines > 1) {
            int fewer = c->lines - 1;
            while (!wrap(c->label, fewer, c->text, c->word, false)) --fewer;  // one line always reads
            const int need = measure();
            if (need > std::max(width, now)) {
                wrap(c->label, c->lines, c->text, c->word, false);
                break;
            }
            now = need;
            c->lines = fewer;
        }
    }
    // A label that starts to keep its lines' height changes too.
    changed = changed || std::any_of(all.begin(), all.end(), [](const QLabel* l) {
                  return l->wordWrap() && !l->property("heightHeld").toBool();
              });
    HoldWrappedLabelsWhole(window);
    // Measured once more as the labels stand: a label wrapped back after a trial is otherwise
    // still counted at its trial width by the layouts above it.
    return measure();
}

namespace {

// The height the lines of a wrapped label need at `width`. A label never reports less than its
// own minimum height, which is what is held here, so a twin without it measures.
int measureLinesHeight(const QLabel* label, int width)
{
    QLabel twin;
    twin.setFont(label->font());
    twin.setTextFormat(label->textFormat());
    twin.setText(label->text());
    twin.setWordWrap(true);
    twin.setAlignment(label->alignment());
    twin.setMargin(label->margin());
    twin.setIndent(label->indent());
    twin.setFrameStyle(label->frameStyle());
    twin.setLineWidth(label->lineWidth());
    twin.setMidLineWidth(label->midLineWidth());
    twin.setContentsMargins(label->contentsMargins());
    twin.setMinimumWidth(label->minimumWidth());
    return twin.heightForWidth(width);
}

int wrappedLinesHeight(const QLabel* label, int width)
{
    static QHash<TextMeasure, int> seen;
    const QMargins m = label->contentsMargins();
    return remembered(seen,
                      {label->text(), label->font(),
                       {int(label->textFormat()), int(label->alignment()), label->margin(), label->indent(), label->frameStyle(),
                        label->lineWidth(), label->midLineWidth(), m.left(), m.top(), m.right(), m.bottom(),
                        label->minimumWidth(), width}},
                      [&] { return measureLinesHeight(label, width); });
}

// Keeps a wrapped label at least as high as its lines need at the width it was given, and no
// higher once they need less (wider, it takes back the lines it gave up).
class WrappedLabelHeight : public QObject {
public:
    explicit WrappedLabelHeight(QLabel* label) : QObject(label), base_(label->minimumHeight())
    {
        label->installEventFilter(this);
        // Laid out and shown already; a hidden page's label measures when it shows.
        if (label->isVisible() && label->testAttribute(Qt::WA_Resized)) hold(label);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) hold(static_cast<QLabel*>(watched));
        return false;
    }

private:
    void hold(QLabel* label) const
    {
        const int need = label->wordWrap() ? std::max(base_, wrappedLinesHeight(label, label->width())) : base_;
        if (need != label->minimumHeight()) label->setMinimumHeight(need);
    }

    int base_;
};

}  // namespace

void HoldWrappedLabelsWhole(QWidget* window)
{
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->wordWrap() || l->property("heightHeld").toBool()) continue;
        l->setProperty("heightHeld", true);
        new WrappedLabelHeight(l);
    }
}

namespace {

// The width `edit` needs to show `text` whole: the text, the frame, the edit's own margins and
// the 2 px it keeps on either side of its text.
int editTextNeed(const QLineEdit* edit, const QString& text)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.rect = QRect(0, 0, 1000, edit->sizeHint().height());
    const int frame = opt.rect.width() - edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width();
    const QMargins margins = edit->textMargins();
    return edit->fontMetrics().horizontalAdvance(text) + frame + margins.left() + margins.right() + 4;
}

const char* const kNumberLeast = "numberLeastWidth";

// A field the program writes numbers in widens with a number longer than it (however large or
// small, the general format writes no more than 24 characters; a number beyond the range of a
// double too, at its first change as at any other), a width the form fixed too, and
// stays that wide; the window's own rules give it the room (labels wrap, at last the body
// scrolls). Where the layout already gives it the room (a last pixel of side bearing short, as
// the eye reads it), the window keeps its size.
void widenWithNumber(QLineEdit* edit)
{
    if (edit->property(kNumberLeast).isValid()) return;
    edit->setProperty(kNumberLeast, edit->maximumWidth());
    const auto widen = [edit](const QString& text) {
        if (!num::isNumberText(text)) return;
        const int need = editTextNeed(edit, text);
        if (need <= edit->minimumWidth() || (edit->isVisible() && need <= edit->width() + 1)) return;
        edit->setMaximumWidth(std::max(edit->property(kNumberLeast).toInt(), need));
        edit->setMinimumWidth(need);
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, widen);
    widen(edit->text());  // what it was given before its window showed
}

const char* const kNumberColumns = "numberColumnsWiden";

// A column of the table widens to show a number put in one of its cells whole (a computed layer
// thickness, a sweep's resistance); the table's own rules then give it the room.
void widenColumnsWithNumbers(QTableWidget* table)
{
    if (table->property(kNumberColumns).isValid()) return;
    table->setProperty(kNumberColumns, true);
    const auto widen = [table](int top, int left, int bottom, int right) {
        for (int c = left; c <= right; ++c) {
            int need = 0;
            for (int r = top; r <= bottom; ++r) {
                const QModelIndex index = table->model()->index(r, c);
                double value = 0;
                if (num::tryParse(index.data().toString(), value)) need = std::max(need, CellWidthNeeded(table, index));
            }
            if (need > table->columnWidth(c)) table->setColumnWidth(c, need);
        }
    };
    QObject::connect(table->model(), &QAbstractItemModel::dataChanged, table,
                     [widen](const QModelIndex& from, const QModelIndex& to) { widen(from.row(), from.column(), to.row(), to.column()); });
    widen(0, 0, table->rowCount() - 1, table->columnCount() - 1);  // what it held before its window showed
}

}  // namespace

int CellWidthNeeded(const QTableView* table, const QModelIndex& index)
{
    return table->sizeHintForIndex(index).width() + (table->showGrid() ? 1 : 0);
}

void HoldNumbersWhole(QWidget* window)
{
    for (QTableWidget* t : window->findChildren<QTableWidget*>()) widenColumnsWithNumbers(t);
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget())) continue;
        if (e->minimumWidth() == 0) {
            const int number = e->fontMetrics().horizontalAdvance(QStringLiteral("00000,00")) + 12;
            e->setMinimumWidth(std::min(number, e->maximumWidth()));
        }
        // What the program writes there (a result, a value derived from the inputs) reads whole.
        if (e->isReadOnly()) widenWithNumber(e);
    }
}

void HoldTextsWhole(QLineEdit* edit, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, editTextNeed(edit, text) + 2);
    edit->setMinimumWidth(widest);
}

namespace {

// The width the window's layout (or its scrolled body's) needs as it stands.
int fitNeed(const QWidget* window)
{
    const QWidget* content = ScrolledContent(window);
    const QWidget* measured = content ? content : window;
    const QLayout* layout = measured->layout();
    return layout ? layout->totalMinimumSize().width() : measured->minimumSizeHint().width();
}

// The width that need may take on the screen: room is kept for a vertical scroll bar.
int fitWidth(const QWidget* window)
{
    int width = ScreenRoom(window).width() - window->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
    // A scrolled body has the window's margins beside it.
    if (ScrolledContent(window) && window->layout())
        width -= window->layout()->contentsMargins().left() + window->layout()->contentsMargins().right();
    return width;
}

}  // namespace

namespace {

// The edit of a grid's row, right of its caption, takes a row of its own under it across the
// grid, the rows below one lower; false where it stands so already or in no grid.
bool lineUnderCaption(QLineEdit* edit)
{
    auto* grid = edit->parentWidget() ? qobject_cast<QGridLayout*>(edit->parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(edit) : -1;
    if (at < 0) return false;
    int lineRow = 0, lineColumn = 0, rs = 0, cs = 0;
    grid->getItemPosition(at, &lineRow, &lineColumn, &rs, &cs);
    if (lineColumn == 0) return false;
    struct Placed {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    QList<Placed> placed;
    const int columns = grid->columnCount();
    while (grid->count() > 0) {
        Placed p{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(0, &p.row, &p.column, &p.rows, &p.columns);
        p.item = grid->takeAt(0);
        if (p.item->widget() == edit) p = {p.item, lineRow + 1, 0, 1, columns};
        else if (p.row > lineRow) ++p.row;
        placed << p;
    }
    for (const Placed& p : placed) grid->addItem(p.item, p.row, p.column, p.rows, p.columns);
    return true;
}

}  // namespace

void WidenWithText(QLineEdit* edit, int widest)
{
    const int base = edit->minimumWidth();
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, widest, base](const QString& text) {
        const int need = edit->fontMetrics().horizontalAdvance(text) + 16;
        // Beside what else its row holds, within the screen's room.
        const QWidget* window = edit->window();
        const auto room = [&] { return edit->minimumWidth() + fitWidth(window) - fitNeed(window); };
        // Too long for the room beside its caption (a narrow screen): under the caption, across.
        if (need > std::max(edit->width(), std::min(widest, room())) && need <= fitWidth(window) &&
            !edit->property("underCaption").toBool() &&
            lineUnderCaption(edit)) {
            edit->setProperty("underCaption", true);
            edit->parentWidget()->layout()->activate();
        }
        const int most = edit->property("underCaption").toBool() ? fitWidth(window) : widest;
        edit->setMinimumWidth(std::max(base, std::min({need, most, room()})));
    });
}

void WidenToShowWhole(QAbstractScrollArea* area, int width)
{
    if (!area->property("leastBeforeWhole").isValid()) area->setProperty("leastBeforeWhole", area->minimumWidth());
    const int base = area->property("leastBeforeWhole").toInt();
    const int need = width + 2 * area->frameWidth() + area->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Beside what else its window holds, within the screen's room; on a narrow screen the window's
    // labels wrap and its parts stack to give it that room (KeepWithinScreenRoom).
    const QWidget* window = area->window();
    const int room = area->minimumWidth() + fitWidth(window) - fitNeed(window);
    const int wrapped = fitWidth(window) / 2;
    area->setMinimumWidth(std::max(base, std::min(need, std::max(room, wrapped))));
}

namespace {

const char* const kTableLeast = "tableLeastBeforeRoom";
const char* const kTableSizedByWindow = "tableSizedByItsWindow";
const char* const kTableWidenPending = "tableWidenPending";

// The width the window's layout (or its scrolled body's) needs, every layout measured afresh.
int measuredNeed(QWidget* window)
{
    QWidget* content = ScrolledContent(window);
    return layoutMinimumWidth(content ? content : window);
}

const char* const kOwnWidths = "widthsBeforeTable";

// Gives the table the least width `wide`, and the containers above it that the form gave widths
// of their own (a column of pages) what they need with it, no less than the form gave them.
void holdTableWidth(QTableView* table, int wide)
{
    table->setMinimumWidth(wide);
    // The layouts above a page that is not in view hear of it only from its containers.
    for (QWidget* p = table->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        p->updateGeometry();
        if (!p->property(kOwnWidths).isValid()) {
            if (p->maximumWidth() == QWIDGETSIZE_MAX && p->minimumWidth() == 0) continue;
            p->setProperty(kOwnWidths, QSize(p->minimumWidth(), p->maximumWidth()));
        }
        const QSize own = p->property(kOwnWidths).toSize();
        const int hint = p->minimumSizeHint().width();
        p->setMaximumWidth(std::max(own.height(), hint));
        if (own.width() > 0) p->setMinimumWidth(std::max(own.width(), hint));
    }
}

// The table as wide as its columns need, as far as its window has room on its screen beside
// what else it holds (a body that scrolls keeps room for its scroll bar); never narrower than it
// was made. A table in a panel that scrolls on its own is left to the panel.
void widenTableIntoRoom(QTableView* table)
{
    if (!table->model() || table->isHidden()) return;
    QWidget* window = table->window();
    const QWidget* body = ScrolledContent(window);
    // A panel that scrolls down only is as wide as what it holds (ScrollDownOnly): no bound.
    for (const QWidget* p = table->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p);
            area && !(body && p->isAncestorOf(body)) &&
            !(qobject_cast<const QScrollArea*>(area) && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
              area->property("scrollsDownOnly").toBool()))
            return;
    const int need = ColumnsWidth(table);
    if (need <= std::max(table->minimumWidth(), table->minimumSizeHint().width())) return;
    const int least = table->property(kTableLeast).toInt();
    // What the window may need: the room, or what it needs already where that is more.
    const int room = std::max(body ? fitWidth(window) : ScreenRoom(window).width(), measuredNeed(window));
    int wide = need;
    for (int round = 0; round < 3; ++round) {
        holdTableWidth(table, wide);
        const int over = measuredNeed(window) - room;
        if (over <= 0 || wide == least) break;
        wide = std::max(least, wide - over);
    }
    // The window grows with it once its fitting hears of it.
    QCoreApplication::postEvent(window, new QEvent(QEvent::LayoutRequest));
}

// The window's tables widen into its room now, and again whenever their columns change; where
// the room is short, their columns narrow to what they hold.
void widenTablesIntoRoom(QWidget* window)
{
    for (QTableView* table : window->findChildren<QTableView*>()) {
        if (table->window() != window || table->property(kTableSizedByWindow).toBool()) continue;
        if (!table->property(kTableLeast).isValid()) {
            table->setProperty(kTableLeast, table->minimumWidth());
            QHeaderView* header = table->horizontalHeader();
            // Once for all the columns set in one go: each widening measures the whole window.
            const auto again = [table] {
                if (table->property(kTableWidenPending).toBool()) return;
                table->setProperty(kTableWidenPending, true);
                QTimer::singleShot(0, table, [table] {
                    table->setProperty(kTableWidenPending, false);
                    widenTableIntoRoom(table);
                });
            };
            QObject::connect(header, &QHeaderView::sectionCountChanged, table, again);
            // A column stretched over the room left follows the table, and one that gives way
            // counts at its least whatever its width: no need of their own; nor have columns
            // narrowed to the room the table has.
            QObject::connect(header, &QHeaderView::sectionResized, table, [table, header, again](int section) {
                if (!ColumnsGivingWayToView(table) && header->sectionResizeMode(section) != QHeaderView::Stretch &&
                    !(header->stretchLastSection() && header->visualIndex(section) == header->count() - 1) &&
                    GivesWayDownTo(table, section) < 0)
                    again();
            });
        }
        widenTableIntoRoom(table);
        // Where the room is short of them, its columns give up what they have to spare.
        ColumnsGiveWayToView(table);
    }
}

}  // namespace

void TableSizedByItsWindow(QTableView* table) { table->setProperty(kTableSizedByWindow, true); }

namespace {

// Paints the label's picture scaled into its contents, centred as the label aligns it.
class PictureFit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint) return false;
        const QPixmap pm = label->pixmap();
        const QRect room = label->contentsRect();
        if (pm.isNull() || (pm.width() <= room.width() && pm.height() <= room.height())) return false;
        const QSize size = pm.size().scaled(room.size(), Qt::KeepAspectRatio);
        const QRect target = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
        QPainter p(label);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(target, pm);
        return true;
    }
};

}  // namespace

void ShowPictureWhole(QLabel* image)
{
    // Found by name: without a meta-object of its own any child would pass for the filter.
    if (!image || image->findChild<QObject*>(QStringLiteral("pictureFit"), Qt::FindDirectChildrenOnly)) return;
    auto* fit = new PictureFit(image);
    fit->setObjectName(QStringLiteral("pictureFit"));
    image->installEventFilter(fit);
}

void FitPictureToLabel(QLabel* image)
{
    if (!image) return;
    ShowPictureWhole(image);
    if (image->minimumWidth() <= 0) image->setMinimumWidth(160);
    if (image->minimumHeight() <= 0) image->setMinimumHeight(120);
}

namespace {

// The height the window needs to show its scrolled body whole; 0 when nothing scrolls.
int scrolledHeight(QWidget* window)
{
    QWidget* content = ScrolledContent(window);
    if (!content || !content->layout() || !window->layout()) return 0;
    auto* area = static_cast<QScrollArea*>(content->parentWidget()->parentWidget());
    const int beside = window->layout()->totalMinimumSize().height() - area->minimumSizeHint().height();
    const QLayout* inner = content->layout();
    const QSize body = inner->totalMinimumSize();
    // A body wider than the screen scrolls sideways too, under a scroll bar of its own.
    const int viewport = area->maximumViewportSize().width();
    const int sideways = body.width() > viewport ? area->horizontalScrollBar()->sizeHint().height() : 0;
    // Wrapped labels need the height their lines take at the width the body is given.
    const int tall = inner->hasHeightForWidth()
                         ? std::max(body.height(), inner->totalHeightForWidth(std::max(body.width(), viewport)))
                         : body.height();
    return beside + tall + sideways + 2 * area->frameWidth();
}

// Whether the window's scrolled body is wider than the room its scroll area gives it.
bool scrollsSideways(QWidget* window)
{
    QWidget* content = ScrolledContent(window);
    if (!content || !content->layout()) return false;
    const auto* area = static_cast<QScrollArea*>(content->parentWidget()->parentWidget());
    return content->layout()->totalMinimumSize().width() > area->maximumViewportSize().width();
}

const char* const kGrownFrom = "grownFromHeight";

// The height the window's content needs: its scrolled body's, or its layout's with its wrapped
// labels at the widest the window can be.
int heightNeed(QWidget* window, const QSize& room)
{
    if (ScrolledContent(window)) return scrolledHeight(window);
    QLayout* layout = window->layout();
    if (!layout) return 0;
    const QSize minimum = layout->totalMinimumSize();
    // Wrapped labels at the widest the window can be take the lines they need there; a tab
    // widget's page asks its least, not its pictures at their own size.
    return layout->hasHeightForWidth() ? std::max(minimum.height(), leastHeight(layout, std::max(minimum.width(), room.width())))
                                       : minimum.height();
}

// The boxes that grew into the room as the window showed give it back once the window's other
// parts need it (results shown, lists filled) and it lets the window fit: a grown calculation
// order kept the installation frame below the window's edge, and the wheel over the form turned
// the order. Where the window scrolls all the same, they keep it.
bool giveBackGrownRoom(QWidget* window, int over)
{
    QList<QAbstractScrollArea*> grown;
    int given = 0;
    for (QAbstractScrollArea* box : window->findChildren<QAbstractScrollArea*>()) {
        const QVariant from = box->property(kGrownFrom);
        if (!from.isValid() || box->minimumHeight() <= from.toInt()) continue;
        grown << box;
        given += box->minimumHeight() - from.toInt();
    }
    if (grown.isEmpty() || given < over) return false;
    for (QAbstractScrollArea* box : grown) box->setMinimumHeight(box->property(kGrownFrom).toInt());
    return true;
}

// Defined with the boxes that grow into the room.
void showTextsWholeInScrollingBody(QWidget* window);
void growIntoRoom(QWidget* window);

const char* const kGivesWay = "givesWayDownTo";
const char* const kGaveWay = "gaveWay";

// The containers between the part and its window take its new height in now, innermost first:
// the layouts above them read their sizes as they last heard them (a group box counted a box in
// it at the height it had before it grew, and was laid out lower than it). A container without
// a layout of its own (a tab widget) tells its parent's layout too: the layout kept its size.
void measureAfresh(QWidget* part, QWidget* window)
{
    for (QWidget* w = part->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (QLayout* l = w->layout()) {
            l->invalidate();
            l->activate();
        }
        w->updateGeometry();
    }
}

// The panels of reference (GiveWayWhenShort) take the least height they may, the window too
// tall for the room; false when none had more to give.
bool referencesGiveWay(QWidget* window)
{
    bool gave = false;
    for (QScrollArea* panel : window->findChildren<QScrollArea*>()) {
        const QVariant least = panel->property(kGivesWay);
        if (!least.isValid() || panel->property(kGaveWay).toBool()) continue;
        panel->setProperty(kGaveWay, true);
        // Framed as a box that scrolls (its frame rings the focus the keys scroll it with), and
        // as wide beside the scroll bar it may show now.
        const int frameBefore = panel->frameWidth();
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumWidth(panel->minimumWidth() + 2 * (panel->frameWidth() - frameBefore) +
                               panel->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        if (panel->minimumHeight() <= least.toInt()) continue;
        panel->setMinimumHeight(least.toInt());
        // A page in a column beside the window's pictures: the column counts it afresh.
        measureAfresh(panel, window);
        gave = true;
    }
    return gave;
}

const char* const kBoxGivesWay = "boxGivesWayDownTo";

// The tables and text boxes that give way (BoxGivesWayWhenShort) take the least height they may, the
// window too tall for the room; false when none had more to give.
bool boxesGiveWay(QWidget* window)
{
    bool gave = false;
    for (QAbstractScrollArea* box : window->findChildren<QAbstractScrollArea*>()) {
        const QVariant least = box->property(kBoxGivesWay);
        if (!least.isValid() || box->minimumHeight() <= least.toInt()) continue;
        box->setMinimumHeight(least.toInt());
        measureAfresh(box, window);
        gave = true;
    }
    return gave;
}

// Fits the window into the room whenever its content asks for more than the room.
class RoomKeeper : public QObject {
public:
    RoomKeeper(QWidget* window, QWidget* fixed, std::function<bool()> narrower, std::function<bool()> shorter)
        : QObject(window), window_(window), fixed_(fixed), narrower_(std::move(narrower)), shorter_(std::move(shorter))
    {
        window->installEventFilter(this);
    }

    void fit(bool measure = false)
    {
        if (busy_) return;
        const WithholdOthers others;
        busy_ = true;
        const QSize room = ScreenRoom(window_);
        // Measured as the layouts stand once they took every change in.
        for (QWidget* w : {window_, ScrolledContent(window_)})
            if (QLayout* layout = w ? w->layout() : nullptr) layout->activate();
        // Room for a vertical scroll bar is kept: a body too tall for the screen scrolls down only.
        const int width = fitWidth(window_);
        QWidget* content = ScrolledContent(window_);
        if (measure || (fitNeed(window_) > width && fitNeed(window_) != unfit_)) {
            // Labels in two lines; then the parts arranged more narrowly, which take room below
            // rather than squeezing a caption into three lines beside it; three lines last.
            int now = WrapLabelsToFit(window_, width, 2);
            while (now > width && narrower_ && narrower_()) now = WrapLabelsToFit(window_, width, 2);
            if (now > width) now = WrapLabelsToFit(window_, width);
            // Still too wide: rows of parts put their last part under the others (a window that
            // divides its room by a splitter, as the load dialogs do, keeps its own rule).
            QWidget* measured = ScrolledContent(window_) ? ScrolledContent(window_) : window_;
            while (now > width && !window_->findChild<QSplitter*>() && StackColumnToFit(measured, width, [measured] { return layoutMinimumWidth(measured); })) {
                now = WrapLabelsToFit(window_, width, 2);
                if (now > width) now = WrapLabelsToFit(window_, width);
            }
            unfit_ = now > width ? now : -1;  // what no wrapping narrows is not tried again
        }
        // Too tall: what grew into the room gives it back, then the parts take their shorter
        // arrangements, before the body scrolls.
        // Measured afresh: a part's new least height reaches the window's layout only through
        // the layout requests still to come.
        const auto activate = [this] {
            for (QWidget* w : {ScrolledContent(window_), window_})
                if (QLayout* layout = w ? w->layout() : nullptr) {
                    layout->invalidate();
                    layout->activate();
                }
        };
        if (const int over = heightNeed(window_, room) - room.height(); over > 0 && giveBackGrownRoom(window_, over)) activate();
        bool shortened = false;
        while (shorter_ && heightNeed(window_, room) > room.height() && shorter_()) {
            activate();
            shortened = true;
        }
        // As tall as the shorter arrangement needs, its boxes grown into the room it leaves: the
        // height the taller one had would stand empty beside the part that moved.
        if (shortened && window_->isVisible()) {
            // Laid out at that height first: a box measures what it hides where it now stands.
            if (const int need = std::min(room.height(), heightNeed(window_, room)); need != window_->height()) {
                resizeFitted(window_, {window_->width(), need});
                activate();
            }
            growIntoRoom(window_);
        }
        if (heightNeed(window_, room) > room.height() && referencesGiveWay(window_)) activate();
        if (heightNeed(window_, room) > room.height() && boxesGiveWay(window_)) activate();
        if (!content) {
            ScrollWhenTooLarge(window_, room, fixed_);
            if ((content = ScrolledContent(window_))) {
                content->installEventFilter(this);
                // The body measures without the window's margins: still what no wrapping narrows.
                if (unfit_ >= 0) unfit_ = fitNeed(window_);
            }
        }
        showTextsWholeInScrollingBody(window_);
        // A smallest size the window asked for beyond what its layout needs is a wish: the
        // screen it is on decides.
        const QLayout* layout = window_->layout();
        const QSize laid = layout ? layout->totalMinimumSize() : QSize();
        if (window_->minimumWidth() > room.width() && (!layout || laid.width() <= room.width()))
            window_->setMinimumWidth(room.width());
        if (window_->minimumHeight() > room.height() && (!layout || laid.height() <= room.height()))
            window_->setMinimumHeight(room.height());
        if (window_->width() > room.width() || window_->height() > room.height())
            resizeFitted(window_, window_->size().boundedTo(room));
        // A window is as large as its layout needs (a window's size may have been set below it,
        // and a layout's wrapped labels do not set it), as far as the room lets it; one whose body
        // scrolls down, as wide as the body needs.
        if (layout) {
            QSize need = layout->totalMinimumSize();
            if (ScrolledContent(window_)) need.setHeight(0);
            else if (layout->hasHeightForWidth())
                need.setHeight(std::max(need.height(), layout->totalHeightForWidth(std::max(window_->width(), need.width()))));
            need = need.boundedTo(room);
            if (window_->width() < need.width() || window_->height() < need.height())
                resizeFitted(window_, window_->size().expandedTo(need));
        }
        // A body that scrolls has the whole height of the screen first,
        if (const int want = std::min(room.height(), scrolledHeight(window_)); window_->height() < want)
            resizeFitted(window_, {window_->width(), want});
        // and, when it scrolls sideways too, the whole width.
        if (window_->width() < room.width() && scrollsSideways(window_)) resizeFitted(window_, {room.width(), window_->height()});
        busy_ = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) fit();
        return false;
    }

private:
    QWidget* window_;
    QWidget* fixed_;
    std::function<bool()> narrower_, shorter_;
    int unfit_ = -1;
    bool busy_ = false;
};

}  // namespace

namespace {

const char* const kGrowsIntoRoom = "growsIntoRoom";
const char* const kGrowLines = "growsToLines";

// What the box hides below what it shows: a panel's layout beyond its height, a text's lines
// beyond its scroll bar's page (a plain text box scrolls by lines).
int hiddenBelow(const QAbstractScrollArea* box)
{
    if (const auto* area = qobject_cast<const QScrollArea*>(box)) {
        const QLayout* l = area->widget() ? area->widget()->layout() : nullptr;
        if (!l) return 0;
        const int frame = 2 * box->frameWidth();
        const int need = std::max(l->totalMinimumSize().height(),
                                  l->hasHeightForWidth() ? l->totalHeightForWidth(box->width() - frame) : 0);
        return need - (box->height() - frame);
    }
    const int hidden = box->verticalScrollBar()->maximum();
    if (qobject_cast<const QPlainTextEdit*>(box)) return hidden * box->fontMetrics().lineSpacing();
    return qobject_cast<const QTextEdit*>(box) ? hidden : 0;
}

// What the box wants beyond what it shows: what it hides, or, for a box whose text comes later
// (a calculation's order), the lines it is to show at least. Such a box shown again still holds
// the text of the last calculation, which the form clears as it activates: grown to show it
// whole, it stood empty over the whole screen's height and made the body scroll.
int wantedBelow(const QAbstractScrollArea* box)
{
    const int lines = box->property(kGrowLines).toInt();
    if (lines <= 0) return hiddenBelow(box);
    const auto* text = qobject_cast<const QPlainTextEdit*>(box);
    const int margin = text ? 2 * int(std::ceil(text->document()->documentMargin())) : 0;
    return lines * box->fontMetrics().lineSpacing() + margin - box->viewport()->height();
}

// The box grows into the room its window has left on the screen, the window with it; never by
// more than that room, even where the window has not taken its new height yet.
void growBoxIntoRoom(QWidget* window, QAbstractScrollArea* box)
{
    QLayout* layout = window->layout();
    if (!layout || !box->isVisibleTo(window)) return;
    const QSize room = ScreenRoom(window);
    // The room beyond what the window needs: on the screen, or in the window where it is as tall
    // as the screen already (a picture beside the box holding more than it shows); a body that
    // scrolls has none, one that fits all it holds may.
    int budget = room.height() - heightNeed(window, room);
    // Once more where the text wraps anew at the width the box kept.
    for (int round = 0; round < 3; ++round) {
        const int left = std::min(budget, room.height() - heightNeed(window, room));
        const int hidden = wantedBelow(box);
        if (left <= 0 || hidden <= 0) break;
        const int grown = std::min(hidden, left);
        budget -= grown;
        const int least = std::max(box->minimumHeight(), box->minimumSizeHint().height());
        if (!box->property(kGrownFrom).isValid()) box->setProperty(kGrownFrom, box->minimumHeight());
        int tall = box->height() + grown;
        box->setMaximumHeight(std::max(box->maximumHeight(), tall));
        box->setMinimumHeight(tall);
        const auto activate = [window, box] {
            measureAfresh(box, window);
            for (QWidget* w : {ScrolledContent(window), window})
                if (QLayout* l = w ? w->layout() : nullptr) {
                    l->invalidate();
                    l->activate();
                }
        };
        activate();
        // Never beyond the room: a box that stood taller than it asked counts from where it stood.
        if (const int over = heightNeed(window, room) - room.height(); over > 0) {
            tall = std::max(least, tall - over);
            box->setMinimumHeight(tall);
            activate();
        }
        const int need = ScrolledContent(window) ? heightNeed(window, room) : layout->totalMinimumSize().height();
        resizeFitted(window, {window->width(), std::min(room.height(), std::max(window->height(), need))});
    }
}

// A box whose text the window opens with (a reference, a legend) shows it whole once the
// window's body scrolls: scrolled inside what scrolls, it cut its lines at its edge and took the
// wheel from the form.
void showTextsWholeInScrollingBody(QWidget* window)
{
    QWidget* body = ScrolledContent(window);
    if (!body) return;
    for (QAbstractScrollArea* box : body->findChildren<QAbstractScrollArea*>()) {
        if (!box->property(kGrowsIntoRoom).toBool() || box->property(kGrowLines).toInt() > 0 || !box->isVisibleTo(window))
            continue;
        if (const int hidden = hiddenBelow(box); hidden > 0) {
            box->setMaximumHeight(std::max(box->maximumHeight(), box->height() + hidden));
            box->setMinimumHeight(box->height() + hidden);
        }
    }
}

// The boxes that grow into the room: each as far as the room left goes, the window with them.
// Shown, so that a text box's scroll bar has taken its size.
void growIntoRoom(QWidget* window)
{
    for (QAbstractScrollArea* box : window->findChildren<QAbstractScrollArea*>())
        if (box->property(kGrowsIntoRoom).toBool()) growBoxIntoRoom(window, box);
}

}  // namespace

void GiveWayWhenShort(QScrollArea* panel, int least)
{
    panel->setFrameShape(QFrame::NoFrame);
    panel->setWidgetResizable(true);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setProperty(kGivesWay, least);
    // Whole while the room lets it: as tall and as wide as what it holds; once it gave way, as
    // wide beside the scroll bar it shows.
    QWidget* content = panel->widget();
    const auto hold = [panel, content] {
        const QLayout* l = content->layout();
        const QSize need = l ? l->totalMinimumSize() : content->minimumSizeHint();
        const bool gave = panel->property(kGaveWay).toBool();
        const int bar = gave ? panel->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        panel->setMinimumWidth(need.width() + 2 * panel->frameWidth() + bar);
        if (!gave) panel->setMinimumHeight(need.height() + 2 * panel->frameWidth());
    };
    hold();
    content->installEventFilter(new ContentWatch(panel, hold));
}

void BoxGivesWayWhenShort(QAbstractScrollArea* box, int least) { box->setProperty(kBoxGivesWay, least); }

void StayInViewWhenScrolling(QWidget* part) { part->setProperty(kStaysInView, true); }

void GiveBackGrownRoom(QAbstractScrollArea* box)
{
    if (const QVariant from = box->property(kGrownFrom); from.isValid() && box->minimumHeight() > from.toInt())
        box->setMinimumHeight(from.toInt());
}

void GrowIntoRoom(QAbstractScrollArea* box, int lines)
{
    box->setProperty(kGrowsIntoRoom, true);
    if (lines > 0) box->setProperty(kGrowLines, lines);
}

void ScrollDownOnly(QScrollArea* area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setProperty("scrollsDownOnly", true);
    QWidget* panel = area->widget();
    const auto hold = [area, panel] {
        const int width = std::max(panel->minimumWidth(), panel->layout() ? panel->layout()->totalMinimumSize().width()
                                                                            : panel->minimumSizeHint().width());
        area->setMinimumWidth(width + 2 * area->frameWidth() + area->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    };
    hold();
    panel->installEventFilter(new ContentWatch(area, hold));
}

void KeepWithinScreenRoom(QWidget* window, QWidget* fixed, std::function<bool()> narrower, std::function<bool()> shorter)
{
    if (window->property("roomKept").toBool()) return;
    window->setProperty("roomKept", true);
    (new RoomKeeper(window, fixed, std::move(narrower), std::move(shorter)))->fit(true);  // before it showed: measured afresh
}

QRect FrameInside(QRect frame, const QRect& room)
{
    frame.setWidth(std::min(frame.width(), room.width()));
    frame.setHeight(std::min(frame.height(), room.height()));
    frame.moveLeft(std::clamp(frame.left(), room.left(), room.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), room.top(), room.bottom() + 1 - frame.height()));
    return frame;
}

bool IsPlacedWindow(const QWidget* w)
{
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow: return false;
    default: return true;
    }
}

QRect PlaceShownWindow(const QRect& client, bool moved, const QRect& last, const QMargins& frame, const QRect& room)
{
    QRect at = client;
    if (!moved && !last.isNull()) {  // shown before: where it was
        at.moveTopLeft(last.topLeft());
        moved = true;
    }
    const QRect outer = at + frame;
    const QRect inside = FrameInside(outer, room);
    if (inside == outer) return moved ? at : QRect();
    if (moved) return inside - frame;
    if (inside.size() == outer.size()) return {};  // the desktop places it
    // Shrunk: in the middle of the room, as the desktop would place it.
    QRect centred(QPoint(), inside.size());
    centred.moveCenter(room.center());
    return centred - frame;
}

namespace {

const char* const kLastShown = "screenPlacementLastShown";
const char* const kDesktopPlaced = "screenPlacementDesktopPlaced";
const char* const kRestored = "screenPlacementRestored";  // from maximised, until the desktop sized it
const char* const kExposed = "screenPlacementExposed";

// The frame the desktop drew around the windows shown last.
std::optional<QMargins>& lastFrameSeen()
{
    static std::optional<QMargins> margins;
    return margins;
}

// The frame of a shown window; none when it has none yet. A window the desktop has not shown
// yet (not exposed) may report the frame of its first size around its new one (a message box
// that sized itself once shown said 337 px on the right), so it is not measured.
std::optional<QMargins> measureFrame(const QWindow* handle)
{
    if (!handle || !handle->isVisible() || !handle->isExposed() || (handle->flags() & Qt::FramelessWindowHint))
        return std::nullopt;
    // A maximised or full-screen window's frame lacks the borders the desktop draws around the others.
    if (handle->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return std::nullopt;
    switch (handle->type()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop: return std::nullopt;
    default: break;
    }
    const QMargins m = handle->frameMargins();
    if (m.isNull()) return std::nullopt;
    return m;
}

// The frame of the shown windows, kept for the windows shown while none is.
std::optional<QMargins> shownWindowsFrame()
{
    QList<QMargins> frames;
    for (const QWindow* shown : QGuiApplication::topLevelWindows())
        if (const std::optional<QMargins> m = measureFrame(shown)) frames << *m;
    if (const std::optional<QMargins> common = CommonFrame(frames)) lastFrameSeen() = common;
    return lastFrameSeen();
}

}  // namespace

std::optional<QMargins> CommonFrame(const QList<QMargins>& frames)
{
    QList<QPair<QMargins, int>> seen;
    for (const QMargins& m : frames) {
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == m; });
        if (it == seen.end()) seen.append({m, 1});
        else ++it->second;
    }
    if (seen.isEmpty()) return std::nullopt;
    // The most frequent; of as many, the narrowest: a frame read while the desktop still drew the
    // window at another size is wider than it.
    const auto size = [](const QMargins& m) { return m.left() + m.top() + m.right() + m.bottom(); };
    return std::max_element(seen.begin(), seen.end(), [&](const auto& a, const auto& b) {
               return a.second != b.second ? a.second < b.second : size(a.first) > size(b.first);
           })->first;
}

namespace {

class ScreenPlacement : public QObject {
public:
    ScreenPlacement(QObject* parent, const QRect& room) : QObject(parent), room_(room) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose) {
            firstExposed(qobject_cast<QWindow*>(watched));
            return false;
        }
        if (type == QEvent::WindowStateChange) {
            noteRestored(qobject_cast<QWidget*>(watched), static_cast<QWindowStateChangeEvent*>(event)->oldState());
            return false;
        }
        const bool resized = type == QEvent::Resize;
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move && !resized) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !IsPlacedWindow(w)) return false;
        // Qt's own boxes centre themselves on the window they answer, within the screen: what the
        // desktop says of one as it maps it (a reparenting desktop first reports the screen's
        // corner) is no place to move it to.
        if (isQtDialog(w) && (type == QEvent::Move || resized)) return false;
        if (type == QEvent::Show) {
            HoldWrappedLabelsWhole(w);
            // Before it is placed: a window larger than the room wraps, then scrolls its body.
            if (!isQtDialog(w) && !event->spontaneous()) {
                HoldNumbersWhole(w);  // as the calculation forms hold theirs
                KeepWithinScreenRoom(w);
                growIntoRoom(w);
                widenTablesIntoRoom(w);
            }
        }
        if (w->isMaximized() || w->isFullScreen() || (resized && !w->isVisible())) return false;
        // Restored from maximised by the desktop: its size comes while its position still reads
        // the maximised one's (a pixel above the screen's corner), and moving it "back" from
        // there put it in the corner, not where it stood, which the desktop puts it back to.
        if (event->spontaneous() && (resized || type == QEvent::Move) && w->property(kRestored).toBool()) {
            w->setProperty(kRestored, false);
            return false;
        }
        if (type == QEvent::Hide) {
            // Where it was shown last, by its client area (closed, not minimised).
            if (!event->spontaneous()) {
                w->setProperty(kLastShown, w->geometry());
                w->setProperty(kDesktopPlaced, false);
                w->setProperty(kExposed, false);
            }
            return false;
        }
        // Until the desktop says where it put a window the program did not place, the window's
        // position is the guess it started with (the screen's corner), not a place to keep it
        // from: a window that grew as it showed was moved by that guess on a slow machine only.
        const bool firstPlaced = type == QEvent::Move && event->spontaneous() && !w->testAttribute(Qt::WA_Moved) &&
                                 w->windowHandle() && w->windowHandle()->isVisible() && !w->property(kDesktopPlaced).toBool();
        // A later move that leaves the title bar above the room is brought back too, whenever it
        // comes: under load the desktop's last word on a new window came after the one taken as its
        // place, and the window stayed with its title bar off the screen.
        const bool titleLost = type == QEvent::Move && event->spontaneous() && !firstPlaced && titleAboveRoom(w);
        if (type == QEvent::Move && !firstPlaced && !titleLost) return false;
        if (firstPlaced) w->setProperty(kDesktopPlaced, true);
        if (!resized && !firstPlaced && !titleLost && event->spontaneous()) return false;  // restored by the desktop
        const QRect room = roomOf(w);
        if (room.isEmpty()) return false;
        if (resized || firstPlaced || titleLost) {
            // Sized as it shows (a message box fits its text then), before the dialog centres
            // itself on its parent: not a window that grew off the screen.
            if (!w->windowHandle() || !w->windowHandle()->isVisible()) return false;
            // Placed by the desktop with the size it has then; grown beyond the screen before,
            // it is moved back once placed. On the screen (exposed), wherever it stands is where
            // the program or the desktop put it: a dialog centres itself on its parent and keeps
            // no mark of it, and one that grew as the user typed went over the screen's edge.
            if (!w->testAttribute(Qt::WA_Moved) && !w->property(kDesktopPlaced).toBool() && !w->windowHandle()->isExposed())
                return false;
            keepFrameInside(w, room);
            return false;
        }
        // Shown again and not placed by the program meanwhile: where it was. A dialog centres
        // itself by its frame at every showing, and a reparenting desktop then added the frame
        // once more (one title bar lower), and the user's move was lost.
        const bool moved = w->testAttribute(Qt::WA_Moved);
        const QRect last = moved ? QRect() : w->property(kLastShown).toRect();
        const QRect placed = PlaceShownWindow(w->geometry(), moved, last, WindowFrameMargins(w), room);
        if (!placed.isNull() && (placed != w->geometry() || !last.isNull())) w->setGeometry(placed);
        return false;
    }

private:
    QRect roomOf(const QWidget* w) const
    {
        if (!room_.isEmpty()) return room_;
        const QScreen* screen = w->screen() ? w->screen() : QApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }

    // The window's frame stands above the room: its title bar, which moves it, out of reach.
    bool titleAboveRoom(const QWidget* w) const
    {
        const QRect room = roomOf(w);
        return !room.isEmpty() && (w->geometry() + WindowFrameMargins(w)).top() < room.top();
    }

    // A window that grew (its lists filled, a preview widened as the user typed) is moved back
    // onto the screen with its frame; one that grew larger than the room has its left and top
    // edges in it (its own fitting then limits it to the room).
    static void keepFrameInside(QWidget* w, const QRect& room)
    {
        const QMargins m = WindowFrameMargins(w);
        const QRect frame = w->geometry() + m;
        const QRect inside = FrameInside(frame, room);
        if (inside == frame) return;
        if (inside.size() == frame.size()) w->setGeometry(inside - m);
        else if (inside.topLeft() != frame.topLeft()) w->setGeometry(w->geometry().translated(inside.topLeft() - frame.topLeft()));
    }

    static void noteRestored(QWidget* w, Qt::WindowStates old)
    {
        const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (w && w->isWindow() && (old & large) && !(w->windowState() & large)) w->setProperty(kRestored, true);
    }

    // The first time the window is on the screen after it showed, where the program or the
    // desktop put it with the size it has then: a dialog centres itself before its own show
    // grows it (a preview drawn), and no resize comes once it is up.
    void firstExposed(QWindow* handle)
    {
        if (!handle || !handle->isExposed() || !handle->isTopLevel()) return;
        QWidget* w = QWidget::find(handle->winId());
        // Qt's own boxes centre themselves on their parent, within the screen as Qt reads it.
        if (!w || w->windowHandle() != handle || !IsPlacedWindow(w) || isQtDialog(w) || w->property(kExposed).toBool()) return;
        w->setProperty(kExposed, true);
        if (sizedByDesktop(w) || w->isMinimized()) return;
        if (const QRect room = roomOf(w); !room.isEmpty()) keepFrameInside(w, room);
    }

    QRect room_;
};

}  // namespace

QMargins WindowFrameMargins(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    if (const std::optional<QMargins> own = measureFrame(window->windowHandle())) return *own;
    // Not shown yet: the desktop draws the frame of the windows it shows now (a guess of the
    // usual title bar and borders would place a window by a frame it does not have).
    return shownWindowsFrame().value_or(QMargins(8, 32, 8, 8));
}

QObject* KeepWindowsOnScreen(const QRect& room)
{
    auto* placement = new ScreenPlacement(qApp, room);
    qApp->installEventFilter(placement);
    return placement;
}
