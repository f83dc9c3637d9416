// A running sweep is a state of every registered form: while it runs, every control but the break
// button and the help is unavailable (the swept field's popup started a second sweep inside the
// first, the field stayed editable); Esc breaks it as the break button does, the break is said in
// its table's words, and the form stays with each control as it was (Esc closed the form and the
// sweep ran on). Closed under a sweep, the form breaks it and closes, its table never shown; a
// close refused (a similar calculation it opened is shown) leaves the sweep running.
#include "CalcForm.h"
#include "DiagForm.h"
#include "EUFrame.h"
#include "FormPopups.h"
#include "FormState.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// The controls a user works the form with: edits, lists, spin boxes, buttons, tables.
QList<QWidget*> runStateControls(TCalcForm* form)
{
    QList<QWidget*> controls;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->window() != form) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && (e->isReadOnly() || qobject_cast<QAbstractSpinBox*>(e->parentWidget()) ||
                                                     qobject_cast<QComboBox*>(e->parentWidget())))
            continue;  // a result, or the edit of a spin box or a list, which stands for it
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w))
            controls << w;
    }
    return controls;
}

// Each control's availability and, of a toggle, whether it is down (the link button went up when
// the run made it unavailable).
QHash<QWidget*, QString> runStateEnabled(TCalcForm* form)
{
    QHash<QWidget*, QString> enabled;
    for (QWidget* w : runStateControls(form)) {
        auto* b = qobject_cast<QAbstractButton*>(w);
        enabled.insert(w, QString(w->isEnabled() ? u'+' : u'-') + (b && b->isCheckable() ? (b->isChecked() ? u'v' : u'^') : u' '));
    }
    return enabled;
}

class RunStateWalk : public RegisteredFormWalk {
protected:
    void TearDown() override
    {
        FitBreak = false;
        RegisteredFormWalk::TearDown();
    }

    // The first spot whose popup offers `item`, chosen; `before` runs as the popup shows (a table's
    // popup chooses its cell), `during` once the run is under way.
    bool sweepFirstSpot(const QString& item, const std::function<void()>& before, const std::function<void()>& during)
    {
        for (const PopupSpot& spot : popupSpots(form)) {
            bool chosen = false, seen = false;
            QTimer watch;  // the run's first turn of the event loop comes before its first step
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (seen || !runUnderWay()) return;
                seen = true;
                during();
            });
            watch.start(0);
            rec.clear();  // what an earlier spot's gate said
            openPopup(spot, [&](QMenu* menu) {
                for (QAction* a : offeredItems(menu))
                    if (QString(a->text()).remove(u'&') == item) {
                        chosen = true;
                        menu->close();
                        before();
                        a->trigger();
                        return;
                    }
                menu->close();
            });
            if (!chosen || !seen) continue;  // not seen: its gate refused it (it said why)
            sweptAt = (text + " / " + spot.where()).toStdString();
            return true;
        }
        return false;
    }

    // What the user sees of a run: its break button.
    bool runUnderWay() const { return form->ButtonFrame1->btnBreak->isVisibleTo(form); }

    std::string sweptAt;
};

TEST_P(RunStateWalk, EscBreaksTheRunningSweepAndTheFormStaysAsItWas)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    if (form->frmEU1) form->frmEU1->EditRtreb->setText(QStringLiteral("0,0001"));  // never met
    if (form->ButtonFrame1->btnLinkParam->isEnabled()) form->ButtonFrame1->btnLinkParam->setChecked(true);
    activate();
    QHash<QWidget*, QString> before;
    QStringList state, available;
    rec.clear();
    const bool ran = sweepFirstSpot(QStringLiteral("Подбор параметра"), [&] {
        before = runStateEnabled(form);
        state = FormWidgetState(form);
    }, [&] {
        for (QWidget* w : runStateControls(form))
            if (w->isEnabled() && w != form->ButtonFrame1->btnBreak && w != form->ButtonFrame1->SpeedButton1)
                available << w->objectName();
        QWidget* keys = QApplication::focusWidget() && QApplication::focusWidget()->window() == form ? QApplication::focusWidget()
                                                                                                   : form;
        QTest::keyClick(keys, Qt::Key_Escape);
    });
    if (!ran) GTEST_SKIP() << "no sweep without a table ran";
    EXPECT_EQ(available.join(u' '), QString()) << sweptAt << ": available during the sweep";
    EXPECT_TRUE(form->isVisible()) << sweptAt << ": Esc closed the form";
    EXPECT_FALSE(runUnderWay()) << sweptAt;
    ASSERT_FALSE(rec.texts().isEmpty()) << sweptAt << ": the break said nothing";
    EXPECT_TRUE(rec.texts().constLast().startsWith(QStringLiteral("Подбор параметра прерван при ")))
        << sweptAt << ": " << rec.texts().join(u'|').toStdString();
    EXPECT_EQ(changedLines(state, FormWidgetState(form)), QString()) << sweptAt << ": the broken sweep changed the form";
    QStringList changed;
    const QHash<QWidget*, QString> after = runStateEnabled(form);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value()) changed << it.key()->objectName() + u' ' + it.value() + QStringLiteral(" -> ") + after.value(it.key());
    EXPECT_EQ(changed.join(u' '), QString()) << sweptAt << ": not back as it was";
}

TEST_P(RunStateWalk, ClosedUnderASweepTheFormBreaksItAndClosesWithoutItsTable)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    if (form->frmEU1) form->frmEU1->EditRtreb->setText(QStringLiteral("0,0001"));
    activate();
    bool tableShown = false;
    QTimer tableWatch;
    QObject::connect(&tableWatch, &QTimer::timeout, [&] {
        if (DiagForm()->isVisible()) {
            tableShown = true;
            DiagForm()->reject();
        }
    });
    tableWatch.start(0);
    rec.clear();
    const bool ran = sweepFirstSpot(QStringLiteral("Подбор параметра с выводом данных..."), [] {}, [this] { form->close(); });
    if (!ran) GTEST_SKIP() << "no sweep with a table ran";
    EXPECT_FALSE(runUnderWay()) << sweptAt;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }, 30000)) << sweptAt << ": the form stayed";
    EXPECT_FALSE(tableShown) << sweptAt << ": the table came after the form was closed";
    EXPECT_EQ(rec.texts().join(u'|'), QString()) << sweptAt;
}

// Closed under a sweep while a similar calculation it opened is shown (the grid with rods beside
// its similar, Alt+F4): the close is refused in its own words and the sweep goes on, to be broken
// by Esc and said in its words (the close broke it without a word, then was refused).
TEST_P(RunStateWalk, ACloseItsSimilarCalculationRefusesLeavesTheSweepRunning)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    if (form->frmEU1) form->frmEU1->EditRtreb->setText(QStringLiteral("0,0001"));
    QMenu* similars = form->ButtonFrame1->PopupMenuScore;
    form->ButtonFrame1PopupMenuScorePopup(similars);
    const QList<QAction*> items = similars->actions();
    const auto item = std::find_if(items.begin(), items.end(), [](const QAction* a) { return a->isVisible() && a->isEnabled(); });
    if (item == items.end()) GTEST_SKIP() << "no similar calculation";
    (*item)->trigger();
    QList<QPointer<QWidget>> opened;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TCalcForm*>(w) && w != form && w->isVisible()) opened << w;
    ASSERT_FALSE(opened.isEmpty()) << (*item)->text().toStdString() << " opened nothing";
    const auto closeOpened = qScopeGuard([&] {
        for (const auto& w : opened)
            if (w) w->close();
    });
    activate();
    bool goingOn = false, stayed = false;
    QStringList saidAtClose;
    rec.clear();
    const bool ran = sweepFirstSpot(QStringLiteral("Подбор параметра"), [] {}, [&] {
        form->close();
        goingOn = runUnderWay() && !FitBreak;
        stayed = form->isVisible();
        saidAtClose = rec.texts();
        rec.clear();
        QWidget* keys = QApplication::focusWidget() && QApplication::focusWidget()->window() == form ? QApplication::focusWidget()
                                                                                                   : form;
        QTest::keyClick(keys, Qt::Key_Escape);
    });
    if (!ran) GTEST_SKIP() << "no sweep without a table ran";
    EXPECT_TRUE(goingOn) << sweptAt << ": the refused close broke the sweep";
    EXPECT_TRUE(stayed) << sweptAt;
    EXPECT_EQ(saidAtClose.join(u'|'), QStringLiteral("Завершение работы с расчетным диалогом \"%1\" возможно только после закрытия "
                                                     "всех расчетных диалогов, вызванных из него.")
                                          .arg(form->closeVetoName()))
        << sweptAt;
    EXPECT_FALSE(runUnderWay()) << sweptAt;
    EXPECT_TRUE(form->isVisible()) << sweptAt;
    ASSERT_FALSE(rec.texts().isEmpty()) << sweptAt << ": the break said nothing";
    EXPECT_TRUE(rec.texts().constLast().startsWith(QStringLiteral("Подбор параметра прерван при ")))
        << sweptAt << ": " << rec.texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registered, RunStateWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
