// Every window of the program from the keyboard: Tab from the field the window opens in goes
// round the window through every enabled field of its focus chain and comes back, Shift+Tab
// the same way back; a table is left like any field (no Tab walks its cells), nothing the window
// shows changes on the way, no message comes up, and every stop shows where the focus is: its own
// pixels change when it takes the focus, with a contrast of at least 3 : 1 against what was there
// (also as the window opens, and after Ctrl+Tab has turned a page); Return and keypad Enter on each
// push or tool button it reaches press that button alone. Every control the user works
// (a combo box, a table with rows, a group of picture choices, a read-only text) is a Tab stop.
// A group of picture choices keeps its chosen picture in sight and drawn whole, as Tab reaches
// it and as the arrows, Home and End choose another.
#include "../forms/RegisteredFormWalk.h"
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "FocusPixels.h"
#include "FormState.h"
#include "KontStore.h"
#include "MainUnt.h"
#include "FormData.h"
#include "FormsWalkFixture.h"
#include "PictureChoices.h"
#include "ShellWindows.h"
#include "ShortcutSteps.h"
#include "SubMenuU.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QHash>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QWidgetAction>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <tuple>
#include <gtest/gtest.h>

namespace tabwalk {

QString nameOf(const QWidget* w)
{
    return w ? w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + u')'
             : QStringLiteral("nothing");
}

// An item view without rows: no cell to show the focus on, Tab passes it by.
bool emptyTable(const QWidget* w)
{
    auto* v = qobject_cast<const QAbstractItemView*>(w);
    return v && (!v->model() || v->model()->rowCount(v->rootIndex()) == 0);
}

// Where Tab may stop in `window`: every widget of its focus chain that takes the focus by Tab,
// shown and enabled (a page a tab widget hides is not shown), but an empty table.
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
            w->isEnabled() && !emptyTable(w))
            stops << w;
    return stops;
}

// A widget that shows the user it has the focus: an input, a button, a table on a cell in sight,
// a tab bar, a text the keyboard moves in, a reading area, a widget of its own that takes Tab
// (a group of picture choices); not a container, a frame, a page or a scroll area around a body.
bool drawsFocus(const QWidget* w)
{
    constexpr Qt::TextInteractionFlags keys =
        Qt::TextEditable | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByKeyboard;
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->textInteractionFlags() & keys;
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->textInteractionFlags() & keys;
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->textInteractionFlags() & keys;
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->isCheckable();
    // A table shows the focus on its current cell: one that is shown.
    if (auto* v = qobject_cast<const QAbstractItemView*>(w))
        return v->viewport()->rect().intersects(v->visualRect(v->currentIndex()));
    if (qobject_cast<const QAbstractScrollArea*>(w)) return w->focusPolicy() & Qt::TabFocus;
    if (w->metaObject() == &QWidget::staticMetaObject) return w->focusPolicy() & Qt::TabFocus;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

// The widget whole within every widget around it up to its window; one larger than what holds
// it (a tall table in a scrolled body) at least in part.
bool inSight(const QWidget* w)
{
    QRect shown = w->rect();
    bool larger = false;
    for (const QWidget* p = w; !p->isWindow(); p = p->parentWidget()) {
        shown.translate(p->pos());
        const QRect room = p->parentWidget()->rect();
        larger = larger || p->width() > room.width() || p->height() > room.height();
        shown &= room;
    }
    return larger ? !shown.isEmpty() : shown.size() == w->size();
}

// Why the user cannot see where the focus is, or an empty text.
QString focusUnseen(const QWidget* f, const QWidget* window)
{
    if (!f) return QStringLiteral("nothing has the focus");
    if (f->window() != window) return nameOf(f) + QStringLiteral(" in another window");
    if (!f->isVisible() || f->width() <= 0 || f->height() <= 0) return nameOf(f) + QStringLiteral(" not shown");
    if (!inSight(f)) return nameOf(f) + QStringLiteral(" out of sight");
    if (!drawsFocus(f)) return nameOf(f) + QStringLiteral(" shows no focus");
    return {};
}

// A button of an exclusive group (the radio buttons of one choice, the mode buttons of a bar) is
// reached through its group: Tab stops at the checked one, the arrows move in the group.
const QObject* tabStopGroup(const QWidget* w)
{
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b || !b->isCheckable()) return w;
    if (b->group() && b->group()->exclusive()) return b->group();
    return b->autoExclusive() ? b->parentWidget() : w;
}

// The current row of each table of the window that has one (a table without one takes its first
// row with the focus, and a cell in a hidden column gives way to a shown one of its row).
QStringList currentRows(const QWidget* window)
{
    QStringList out;
    for (const QAbstractItemView* v : window->findChildren<QAbstractItemView*>())
        if (v->window() == window && v->currentIndex().isValid())
            out << v->objectName() + QStringLiteral(" at row ") + QString::number(v->currentIndex().row());
    return out;
}

// What the walk has seen of the focus on the screen, over the executable's run.
struct FocusCounts {
    int windows = 0;
    int stops = 0;    // stops grabbed without and with the focus
    int changed = 0;  // of them, the stops whose own pixels change
    int buttons = 0;  // buttons pressed by Return and Enter
    double weakest = 21;
    QString weakestStop;
};

FocusCounts& focusCounts()
{
    static FocusCounts counts;
    return counts;
}

void printFocusCounts()
{
    const FocusCounts& c = focusCounts();
    std::cout << "Tab walk: " << c.windows << " windows, " << c.stops << " stops, " << c.changed
              << " change their pixels with the focus, " << c.buttons << " buttons pressed by Return, the weakest contrast " << QString::number(c.weakest, 'f', 2).toStdString()
              << " : 1 (" << c.weakestStop.toStdString() << ")" << std::endl;
}

// The focus on `stop` seen against `without`, a picture of it without the focus; the stop counted.
// Why it is not seen, or an empty text.
QString focusFaint(QWidget* stop, const QImage& without, const QImage& with)
{
    const focuspixels::Change change = focuspixels::compare(without, with);
    FocusCounts& counts = focusCounts();
    ++counts.stops;
    if (change.pixels > 0) ++counts.changed;
    if (change.contrast < counts.weakest) {
        counts.weakest = change.contrast;
        counts.weakestStop = nameOf(stop) + u' ' + stop->window()->windowTitle();
    }
    return change.seen() ? QString() : nameOf(stop) + QStringLiteral(": ") + change.text();
}

// Pixels of `a` and `b` (of one size) whose colours differ by more than smoothing does.
int differentPixels(const QImage& a, const QImage& b)
{
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (most > 24) ++differ;
        }
    return differ;
}

// Why the picture that the group of picture choices `stop` has chosen is not seen whole: out of
// sight, or drawn in its window otherwise than its picture is, where the label shows it (scaled
// down to the label's room, never up): empty, shifted or cut. An empty text for another stop.
QString choiceUnseen(QWidget* stop)
{
    auto* choices = stop ? stop->findChild<PictureChoices*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    QLabel* picture = choices ? choices->chosenPicture() : nullptr;
    if (!picture) return {};
    const QString name = nameOf(stop) + QStringLiteral(", the chosen ") + picture->objectName();
    if (focuspixels::partInSight(picture) != picture->rect()) return name + QStringLiteral(" out of sight");
    const QPixmap pm = picture->pixmap();
    if (pm.isNull()) return name + QStringLiteral(" without a picture");
    const QRect room = picture->contentsRect();
    const QSize size = pm.width() <= room.width() && pm.height() <= room.height()
                           ? pm.size() : pm.size().scaled(room.size(), Qt::KeepAspectRatio);
    const QRect at = QStyle::alignedRect(picture->layoutDirection(), picture->alignment(), size, room);
    QImage expected(at.size(), QImage::Format_RGB32);
    expected.fill(picture->palette().color(QPalette::Window));
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(expected.rect(), pm);
    }
    // The whole window as it paints itself: a part of it alone may be drawn otherwise.
    QWidget* window = picture->window();
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(
        at.translated(picture->mapTo(window, QPoint(0, 0))));
    const int differ = differentPixels(expected, drawn);
    if (differ > expected.width() * expected.height() / 50)
        return name + QStringLiteral(" drawn otherwise than its picture: %1 of %2 px differ")
                          .arg(differ)
                          .arg(expected.width() * expected.height());
    return {};
}

// A picture the user clicks to choose it (its cursor says so).
bool pictureChoice(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) && w->testAttribute(Qt::WA_SetCursor) &&
           w->cursor().shape() == Qt::PointingHandCursor;
}

// A scroll area with more than it shows: what the mouse can scroll.
bool scrolls(const QAbstractScrollArea* area)
{
    return area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
}

// What a text to read is made of: labels, read-only fields and what holds them.
bool partOfText(const QWidget* w)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->isReadOnly();
    return qobject_cast<const QLabel*>(w) || w->metaObject() == &QWidget::staticMetaObject ||
           w->metaObject() == &QFrame::staticMetaObject || w->metaObject() == &QGroupBox::staticMetaObject;
}

// A read-only text with more than it shows: a text box, or a scroll area that holds a text
// (labels, read-only fields) and nothing else, as the method text.
bool scrolledText(const QWidget* w)
{
    if (auto* text = qobject_cast<const QTextEdit*>(w)) return text->isReadOnly() && scrolls(text);
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->isReadOnly() && scrolls(plain);
    auto* area = qobject_cast<const QScrollArea*>(w);
    if (!area || !area->widget() || !scrolls(area)) return false;
    const QList<QWidget*> parts = area->widget()->findChildren<QWidget*>();
    const QList<QLabel*> labels = area->widget()->findChildren<QLabel*>();
    return std::all_of(parts.begin(), parts.end(), partOfText) &&
           std::any_of(labels.begin(), labels.end(), [](const QLabel* l) { return !l->text().isEmpty(); });
}

// The controls of `window` that the user works, shown and enabled: combo boxes, tables with rows,
// picture choices and read-only texts to scroll. Spin buttons are reached through their field.
QList<QWidget*> workedControls(QWidget* window)
{
    QList<QWidget*> worked;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
        const bool table = qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QHeaderView*>(w) && !emptyTable(w);
        if (qobject_cast<QComboBox*>(w) || table || pictureChoice(w) || scrolledText(w)) worked << w;
    }
    return worked;
}

// Return and keypad Enter on the focused push or tool button `button` of `window` press it and no
// other button (not the window's default, not «Расчет» of a form): why not, or an empty text. What
// a press would do is held back (the buttons' signals blocked from their press on), so the walk
// goes on in the window as it was; a button that checks takes both keys, and so checks back.
QString returnPressesOnly(QWidget* window, QAbstractButton* button)
{
    QStringList out;
    for (const auto& [key, modifiers, name] : {std::tuple{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier), "Return"},
                                               std::tuple{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier), "Enter"}}) {
        QList<QAbstractButton*> pressed, held;
        QList<QMetaObject::Connection> spies;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->window() != window || !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))) continue;
            spies << QObject::connect(b, &QAbstractButton::pressed, b, [&pressed, &held, b] {
                pressed << b;
                for (QObject* o : {static_cast<QObject*>(b), static_cast<QObject*>(b->group())})
                    if (o && !o->signalsBlocked()) {
                        o->blockSignals(true);
                        held << b;
                    }
            });
        }
        QTest::keyClick(button, key, modifiers);
        for (const auto& c : spies) QObject::disconnect(c);
        for (QAbstractButton* b : held) {
            b->blockSignals(false);
            if (b->group()) b->group()->blockSignals(false);
        }
        if (pressed != QList<QAbstractButton*>{button}) {
            QStringList names;
            for (const QAbstractButton* b : pressed) names << nameOf(b);
            out << QStringLiteral("%1 on %2 pressed %3").arg(QLatin1String(name), nameOf(button),
                                                           names.isEmpty() ? QStringLiteral("nothing") : names.join(QStringLiteral(", ")));
        }
    }
    return out.join(QStringLiteral("; "));
}

// Tab (or Shift+Tab) from the focused field until the focus comes back to it; going forward, each
// stop is grabbed as the focus arrives and again once it has left, and Return and Enter press each
// push or tool button it reaches.
void tabRound(QWidget* window, bool forward)
{
    SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
    const QList<QWidget*> stops = tabStops(window);
    QWidget* start = QApplication::focusWidget();
    ASSERT_TRUE(start && start->window() == window) << nameOf(start).toStdString();
    const QStringList before = FormWidgetState(window);
    const QStringList rowsBefore = currentRows(window);
    const QList<QWidget*> worked = forward ? workedControls(window) : QList<QWidget*>();
    QList<QWidget*> reached{start};
    QStringList unseen, faint, notPressed;
    QHash<QWidget*, QImage> focused;
    if (forward) focused.insert(start, focuspixels::shot(start));
    bool round = false;
    for (int i = 0; i < 2 * stops.size() + 4 && !round; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f || f->window() != window) break;
        // Shift+Tab as the X server gives it: Backtab without a text.
        if (forward) QTest::keyClick(f, Qt::Key_Tab);
        else QTest::sendKeyEvent(QTest::Click, f, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        QApplication::processEvents();  // the body scrolls the field into view
        QWidget* left = f;
        f = QApplication::focusWidget();
        if (const QString why = focusUnseen(f, window); !why.isEmpty())
            unseen << QStringLiteral("Tab %1, from %2: %3").arg(i + 1).arg(nameOf(reached.last()), why);
        if (const QString why = choiceUnseen(f); !why.isEmpty())
            unseen << QStringLiteral("Tab %1: %2").arg(i + 1).arg(why);
        if (forward && left != f && !focused.value(left).isNull()) {
            const QImage with = focused.value(left);
            if (const QString why = focusFaint(left, focuspixels::shotAs(left, with), with); !why.isEmpty())
                faint << why;
            focused.insert(left, QImage());  // judged
        }
        if (forward && f && !focused.contains(f)) {
            focused.insert(f, focuspixels::shot(f));
            if (auto* b = qobject_cast<QAbstractButton*>(f); b && (qobject_cast<QPushButton*>(f) || qobject_cast<QToolButton*>(f))) {
                ++focusCounts().buttons;
                if (const QString why = returnPressesOnly(window, b); !why.isEmpty()) notPressed << why;
            }
        }
        reached << f;
        round = f == start;
    }
    QList<const QObject*> groups;
    for (const QWidget* w : reached) groups << tabStopGroup(w);
    QStringList missed;
    for (const QWidget* w : stops)
        if (!groups.contains(tabStopGroup(w))) missed << nameOf(w);
    QStringList out;
    for (const QWidget* w : worked)
        if (std::none_of(reached.begin(), reached.end(), [w](const QWidget* r) { return r && (r == w || r->isAncestorOf(w)); }))
            out << nameOf(w);
    QStringList last;
    for (const QWidget* w : reached.mid(std::max<qsizetype>(0, reached.size() - 4))) last << nameOf(w);
    EXPECT_TRUE(round) << "the focus does not come round; the last stops: " << last.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(missed.isEmpty()) << "never reached: " << missed.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(out.isEmpty()) << "worked by the user, out of the keyboard's reach: " << out.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(unseen.isEmpty()) << unseen.join(u'\n').toStdString();
    EXPECT_TRUE(faint.isEmpty()) << "the focus faint or not drawn:\n" << faint.join(u'\n').toStdString();
    EXPECT_TRUE(notPressed.isEmpty()) << notPressed.join(u'\n').toStdString();
    EXPECT_EQ(changedLines(before, FormWidgetState(window)), QString());
    const QStringList rowsAfter = currentRows(window);
    for (const QString& row : rowsBefore) EXPECT_TRUE(rowsAfter.contains(row)) << "moved from " << row.toStdString();
}

// The keys of each group of picture choices in view, from the first choice: End, Up, Home, Down,
// Right and Left each choose another picture, which stays in sight and drawn whole; the first is
// chosen again at the end, and the window shows what it showed before.
void pictureKeysRound(QWidget* window)
{
    for (PictureChoices* choices : window->findChildren<PictureChoices*>()) {
        auto* strip = static_cast<QWidget*>(choices->parent());
        if (strip->window() != window || !strip->isVisible() || !strip->isEnabled()) continue;
        SCOPED_TRACE(("the keys in " + nameOf(strip->parentWidget()->parentWidget())).toStdString());
        QLabel* first = choices->chosenPicture();
        strip->setFocus(Qt::TabFocusReason);
        QTest::keyClick(strip, Qt::Key_Home);
        QApplication::processEvents();
        const QStringList before = FormWidgetState(window);
        QStringList unseen, stuck;
        const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_End, "End"},   {Qt::Key_Up, "Up"},
                                                        {Qt::Key_Home, "Home"}, {Qt::Key_Down, "Down"},
                                                        {Qt::Key_Right, "Right"}, {Qt::Key_Left, "Left"}};
        for (const auto& [key, keyName] : keys) {
            QLabel* was = choices->chosenPicture();
            QTest::keyClick(strip, key);
            QApplication::processEvents();
            if (choices->chosenPicture() == was) stuck << QString::fromLatin1(keyName);
            if (const QString why = choiceUnseen(strip); !why.isEmpty())
                unseen << QString::fromLatin1(keyName) + QStringLiteral(": ") + why;
        }
        QTest::keyClick(strip, Qt::Key_Home);
        QApplication::processEvents();
        EXPECT_TRUE(stuck.isEmpty()) << "the choice stays at " << stuck.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(unseen.isEmpty()) << unseen.join(u'\n').toStdString();
        EXPECT_EQ(changedLines(before, FormWidgetState(window)), QString());
        for (int i = 0; i < 10 && choices->chosenPicture() != first; ++i) QTest::keyClick(strip, Qt::Key_Down);
        QApplication::processEvents();
    }
}

// Ctrl+Tab turns every page of each tab widget in view, from a field on its page (or its tab bar
// when the page has none): the focus lands where it shows.
void ctrlTabRound(QWidget* window)
{
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (tabs->window() != window || !tabs->isVisible() || !tabs->isEnabled() || tabs->count() < 2) continue;
        SCOPED_TRACE(("Ctrl+Tab in " + nameOf(tabs)).toStdString());
        const int page = tabs->currentIndex();
        QWidget* from = tabs;
        for (QWidget* s : tabStops(window))
            if (tabs->currentWidget()->isAncestorOf(s)) {
                from = s;
                break;
            }
        from->setFocus(Qt::TabFocusReason);
        QStringList unseen, faint;
        for (int i = 0; i < tabs->count(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QApplication::processEvents();
            QWidget* f = QApplication::focusWidget();
            if (const QString why = focusUnseen(f, window); !why.isEmpty()) {
                unseen << tabs->tabText(tabs->currentIndex()) + QStringLiteral(": ") + why;
                continue;
            }
            const QImage with = focuspixels::shot(f);
            f->clearFocus();
            const QImage without = focuspixels::shotAs(f, with);
            f->setFocus(Qt::TabFocusReason);
            if (const QString why = focusFaint(f, without, with); !why.isEmpty())
                faint << tabs->tabText(tabs->currentIndex()) + QStringLiteral(": ") + why;
        }
        tabs->setCurrentIndex(page);
        EXPECT_TRUE(unseen.isEmpty()) << unseen.join(u'\n').toStdString();
        EXPECT_TRUE(faint.isEmpty()) << "the focus faint or not drawn:\n" << faint.join(u'\n').toStdString();
    }
}

// The window shown and active, walked both ways, no message on the way; a window whose chain
// holds nothing is passed.
void walkTabs(QWidget* window, msg::Recorder& boxes)
{
    ASSERT_TRUE(window);
    SCOPED_TRACE((window->objectName() + u' ' + window->windowTitle()).toStdString());
    // As it opens, no key has moved the focus yet: it shows all the same.
    window->setAttribute(Qt::WA_KeyboardFocusChange, false);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    formactivation::windowActivated(window);
    QApplication::processEvents();
    if (tabStops(window).isEmpty()) return;
    ++focusCounts().windows;
    boxes.clear();  // what opening the window said is not the keys' business
    // Opened with the focus nowhere, or in an empty table (which shows no focus and Tab passes
    // by): from the first stop Tab reaches.
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
        QTest::keyClick(window, Qt::Key_Tab);
    else if (emptyTable(QApplication::focusWidget()))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* opened = QApplication::focusWidget();
    tabRound(window, true);
    if (QApplication::focusWidget() != opened) opened->setFocus(Qt::TabFocusReason);
    tabRound(window, false);
    pictureKeysRound(window);
    ctrlTabRound(window);
    if (QApplication::focusWidget() != opened) opened->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
}

}  // namespace tabwalk

namespace {

class TabWalk : public RegisteredFormWalk {
protected:
    static void TearDownTestSuite() { tabwalk::printFocusCounts(); }
};

TEST_P(TabWalk, TabGoesRoundEveryFieldBothWays)
{
    tabwalk::walkTabs(form, rec);
}

INSTANTIATE_TEST_SUITE_P(Registered, TabWalk, ::testing::Range(1, 81), registeredFormName);

class TabWalkShell : public walk::FormsData {
protected:
    static void TearDownTestSuite() { tabwalk::printFocusCounts(); }
    void walk(QWidget* window)
    {
        tabwalk::walkTabs(window, boxes);
        window->hide();
        boxes.clear();
    }
    msg::Recorder boxes;
};

TEST_F(TabWalkShell, EveryShellWindow)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { walk(window); });
}

TEST_F(TabWalkShell, BothConstructors)
{
    walk::eachConstructor([this](QWidget* window) { walk(window); });
}

}  // namespace

// Every command of the program's windows whose shortcut its menu shows acts by it, on every
// desktop: the keys pressed in its window reach the command.
namespace {

// One line per item of the window's menus (the titles of its menu bar, the items of every menu
// it holds, popups included) shown without a key of its own, or with the key of another item
// shown in the same menu: Alt and its letter reach it no more.
QStringList menuKeyFaults(QWidget* window)
{
    QList<QWidget*> menus;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) menus << bar;
    for (QMenu* menu : window->findChildren<QMenu*>()) menus << menu;
    QStringList faults;
    for (QWidget* menu : menus) {
        const QString where = window->objectName() + QStringLiteral(": ") +
                              (qobject_cast<QMenuBar*>(menu) ? QStringLiteral("the menu bar")
                                                             : u'"' + static_cast<QMenu*>(menu)->title() + u'"' +
                                                                   (menu->objectName().isEmpty() ? QString() : u' ' + menu->objectName()));
        QHash<QKeySequence, QString> taken;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || a->text().isEmpty() || qobject_cast<QWidgetAction*>(a)) continue;
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            if (key.isEmpty())
                faults << where + QStringLiteral(": no key for \"") + a->text() + u'"';
            else if (taken.contains(key))
                faults << where + QStringLiteral(": \"") + a->text() + QStringLiteral("\" shares its key with \"") +
                              taken.value(key) + u'"';
            else
                taken.insert(key, a->text());
        }
    }
    return faults;
}

class MenuShortcutWalk : public walk::FormsData {
protected:
    void walk(QWidget* window)
    {
        const QStringList keys = menuKeyFaults(window);
        menuKeyLines += keys;
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->shortcuts().isEmpty() || !action->isEnabled()) continue;
            for (const QKeySequence& keys : action->shortcuts()) {
                ++tried;
                EXPECT_TRUE(testsupport::shortcutReaches(window, action, keys))
                    << window->objectName().toStdString() << ": \"" << action->text().toStdString() << "\" by "
                    << keys.toString().toStdString();
            }
        }
        window->hide();
    }
    int tried = 0;
    QStringList menuKeyLines;
};

TEST_F(MenuShortcutWalk, EveryShownShortcutActsInItsWindow)
{
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { walk(window); });
    walk::eachConstructor([this](QWidget* window) { walk(window); });
    EXPECT_GT(tried, 0);
    EXPECT_TRUE(menuKeyLines.isEmpty()) << menuKeyLines.size() << " items:\n" << menuKeyLines.join(u'\n').toStdString();
}

// The calculation forms' menus (similar calculations, fitting, sweeps) as the forms are built.
TEST_F(MenuShortcutWalk, EveryFormsMenusHaveKeys)
{
    msg::Recorder quiet;
    QStringList faults;
    int forms = 0;
    for (const QString& text : app::registeredForms())
        if (QWidget* form = app::formByListText(text)) {
            ++forms;
            faults += menuKeyFaults(form);
        }
    EXPECT_EQ(forms, 80);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " items:\n" << faults.join(u'\n').toStdString();
}

}  // namespace
