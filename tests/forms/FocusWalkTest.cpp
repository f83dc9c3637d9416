// Every registered form as a user meets it on a small screen, its body scrolling: it opens with
// the focus in its first field, and the focused field is always in view; Tab leaves every field
// without a word, a field holding "abc" is refused once and let go once mended; and a wheel turn
// over an input that has not the focus changes no input and scrolls the body instead.
#include "CalcForm.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FocusRules.h"
#include "FormState.h"
#include "RegisteredFormWalk.h"
#include "ScreenFit.h"
#include "TabOrder.h"
#include "btnFrame.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() + " (" + w->metaObject()->className() + ')' : "nothing"; }

// A field the user types into: shown, enabled and not read-only.
bool typedFocusField(const QWidget* w, const QWidget* form)
{
    if (!w->isVisibleTo(form) || !w->isEnabled()) return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return !s->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    return false;
}

// The edit a user can paste any text into: a line edit or an editable combo box.
QLineEdit* pasteTarget(QWidget* field)
{
    if (auto* c = qobject_cast<QComboBox*>(field)) return c->lineEdit();
    if (qobject_cast<QAbstractSpinBox*>(field)) return nullptr;
    return qobject_cast<QLineEdit*>(field);
}

// An input the wheel would change.
bool wheelInput(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

bool focusWithin(const QWidget* w)
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

// The whole widget inside the visible part of the scroll area (its top, when it is taller).
bool inView(const QScrollArea* area, const QWidget* w)
{
    const QRect shown = area->viewport()->rect();
    QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    if (r.height() > shown.height()) r.setHeight(shown.height());
    return shown.contains(r);
}

// Counts the wheel events that reach a widget.
class WheelCount : public QObject {
public:
    using QObject::QObject;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel) ++count;
        return false;
    }
};

class FocusWalk : public RegisteredFormWalk {
protected:
    // The form active, its body in a scroll area of a window half as tall as the form needs.
    QScrollArea* scrollingBody()
    {
        activate();
        if (!ScrolledContent(form)) {
            const QSize need = form->layout() ? form->layout()->totalMinimumSize() : form->minimumSizeHint();
            ScrollWhenTooLarge(form, QSize(std::max(need.width(), form->width()), std::max(160, need.height() / 2)), form->ButtonFrame1);
        }
        QCoreApplication::processEvents();
        QWidget* content = ScrolledContent(form);
        return content ? qobject_cast<QScrollArea*>(content->parentWidget()->parentWidget()) : nullptr;
    }
    // The fields the user types into, in reading order: the installation frame and the button bar
    // last, the fields of the page a tab widget shows where the tab widget stands.
    QList<QWidget*> typedFields() const
    {
        const QList<QWidget*> last{form->frmEU1, form->ButtonFrame1};
        const auto lastOnes = [&last](const QWidget* w) {
            return std::any_of(last.begin(), last.end(), [w](const QWidget* l) { return l && (l == w || l->isAncestorOf(w)); });
        };
        QList<QWidget*> fields;
        const std::function<void(QWidget*)> take = [&](QWidget* root) {
            for (QWidget* w : ReadingOrder(root, last)) {
                if (root != form && lastOnes(w)) continue;
                if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && tabs->currentWidget() && tabs->isVisibleTo(form))
                    take(tabs->currentWidget());
                else if (typedFocusField(w, form) && !fields.contains(w))
                    fields << w;
            }
        };
        take(form);
        return fields;
    }
    void firstFieldAndFocusInView(QScrollArea* area);
    void tabThroughEveryField();
    void wheelOverEveryInput(QScrollArea* area);
    // Every input's value, the pages shown included.
    QStringList inputs() const
    {
        QStringList out = FormWidgetState(form);
        for (const QTabBar* t : form->findChildren<QTabBar*>()) out << t->objectName() + u'=' + QString::number(t->currentIndex());
        for (const QStackedWidget* s : form->findChildren<QStackedWidget*>()) out << s->objectName() + u'=' + QString::number(s->currentIndex());
        return out;
    }
};

// The form opens with the focus in its first field, in view; a field given the focus comes
// into view.
void FocusWalk::firstFieldAndFocusInView(QScrollArea* area)
{
    const QList<QWidget*> fields = typedFields();
    ASSERT_FALSE(fields.isEmpty());
    for (const char* step : {"opened", "reopened"}) {
        SCOPED_TRACE(step);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == fields[0] || fields[0]->isAncestorOf(focus)))
            << nameOf(focus) << " instead of " << nameOf(fields[0]);
        EXPECT_TRUE(inView(area, fields[0])) << nameOf(fields[0]);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        form->close();
        form->show();
        activate();
    }
    // A check gives the focus to a field scrolled out of sight: the body brings it into view.
    QScrollBar* bar = area->verticalScrollBar();
    for (QWidget* f : fields) {
        if (!area->widget()->isAncestorOf(f)) continue;
        const bool upper = f->mapTo(area->widget(), QPoint(0, 0)).y() < area->widget()->height() / 2;
        bar->setValue(upper ? bar->maximum() : 0);
        FocusField(f);
        EXPECT_TRUE(inView(area, f)) << nameOf(f) << " out of view";
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// Tab leaves every field without a word; a wrong text is refused once.
void FocusWalk::tabThroughEveryField()
{
    QWidget* start = QApplication::focusWidget();
    ASSERT_TRUE(start);
    rec.clear();
    // Tab round the window, nothing typed.
    bool round = false;
    for (int i = 0; i < 300 && !round; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f) << "the focus left the window after " << i << " Tabs";
        QTest::keyClick(f, Qt::Key_Tab);
        round = QApplication::focusWidget() == start;
    }
    EXPECT_TRUE(round) << "Tab does not come round, stuck in " << nameOf(QApplication::focusWidget());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();

    // A field holding "abc" (pasted) says so once and keeps the focus; mended, it lets the user
    // go on. A field without an exit check lets the user go, the calculation names it.
    for (QWidget* field : typedFields()) {
        QLineEdit* edit = pasteTarget(field);
        if (!edit) continue;
        SCOPED_TRACE(nameOf(field));
        const bool checks = HasExitCheck(field);
        field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focusWithin(field));
        const QString before = edit->text();
        edit->setText(QStringLiteral("abc"));
        rec.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(rec.boxes().size(), checks ? 1u : 0u) << rec.texts().join("|").toStdString();
        EXPECT_EQ(focusWithin(field), checks) << "the focus is in " << nameOf(QApplication::focusWidget());
        edit->setText(before);
        rec.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        EXPECT_FALSE(focusWithin(field)) << "mended, the field still holds the focus";
    }
}

// A wheel turn over an input without the focus changes no input and goes to the scroll area
// around it.
void FocusWalk::wheelOverEveryInput(QScrollArea* area)
{
    QList<QWidget*> controls;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (wheelInput(w) && w->window() == form) controls << w;
    for (QWidget* control : controls) {
        // On a page not shown, the page is shown first.
        for (QWidget* p = control; p && p != form && !control->isVisible(); p = p->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget())) stack->setCurrentWidget(p);
        if (!control->isVisible() || !control->isEnabled()) continue;
        SCOPED_TRACE(nameOf(control));
        const bool inBody = area->widget()->isAncestorOf(control);
        if (inBody) BringIntoView(control);
        if (QWidget* f = QApplication::focusWidget(); f && focusWithin(control)) f->clearFocus();
        QRect r(control->mapTo(form, QPoint(0, 0)), control->size());
        if (inBody) r &= QRect(area->viewport()->mapTo(form, QPoint(0, 0)), area->viewport()->size());
        const QPoint at = r.center();
        QWidget* under = form->childAt(at);
        if (!under || !(under == control || control->isAncestorOf(under))) continue;  // covered
        // The wheel goes to the scroll area nearest around the input.
        QAbstractScrollArea* around = nullptr;
        for (QWidget* p = control->parentWidget(); p && !around; p = p->parentWidget()) around = qobject_cast<QAbstractScrollArea*>(p);
        WheelCount reached;
        if (around) around->viewport()->installEventFilter(&reached);
        for (const int delta : {-120, 120}) {
            // The body the first turn scrolled may have brought another widget under the pointer
            // (a picture in a scroll area of its own, which takes the wheel).
            if (QWidget* now = form->childAt(at); !now || !(now == control || control->isAncestorOf(now))) break;
            const QStringList before = inputs();
            const int reachedBefore = reached.count;
            QWheelEvent turn(QPointF(at), QPointF(form->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&turn);
            qApp->notify(form->windowHandle(), &turn);
            EXPECT_EQ(changedLines(before, inputs()), QString()) << "wheel " << delta;
            EXPECT_FALSE(focusWithin(control)) << "the wheel gave the focus";
            if (around) {
                EXPECT_GT(reached.count, reachedBefore) << "the scroll area around did not get the wheel";
            }
        }
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_P(FocusWalk, TheFocusTheWheelAndLeavingEveryField)
{
    QScrollArea* area = scrollingBody();
    ASSERT_TRUE(area);
    {
        SCOPED_TRACE("first field");
        firstFieldAndFocusInView(area);
    }
    {
        SCOPED_TRACE("Tab");
        tabThroughEveryField();
    }
    {
        SCOPED_TRACE("wheel");
        wheelOverEveryInput(area);
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, FocusWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
