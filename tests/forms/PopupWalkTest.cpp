// Every popup item of every field of every registered form starts what it offers: the sweep
// runs (broken off after its first step) or its dialog opens, and no error box comes instead.
// A sweep that found nothing leaves the form's inputs, layer cells included, as they were.
#include "CalcForm.h"
#include "RegisteredFormWalk.h"
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "ElectrodeForms.h"
#include "EUFrame.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "FormState.h"
#include "ValidCase.h"
#include "GridForms.h"
#include "Messages.h"
#include "StandardForms.h"
#include "StructureForms.h"
#include "btnFrame.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Where a user right-clicks a field: a table once on each column of its first row.
struct PopupSpot {
    QWidget* field;
    int column;  // -1: not a table
    QString where() const
    {
        return field->objectName() + (column >= 0 ? QStringLiteral("[0,%1]").arg(column) : QString());
    }
};

QList<PopupSpot> popupSpots(TCalcForm* form)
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
bool openPopup(const PopupSpot& spot, const std::function<void(QMenu*)>& onMenu)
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
    watch.start(5);
    emit spot.field->customContextMenuRequested(pos);
    return shown;
}

QList<QAction*> offeredItems(QMenu* menu)
{
    QList<QAction*> items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->menu()) items << a;
    return items;
}

// While an item runs: its loop stops after the first step, its dialogs close as they open.
class ItemRun {
public:
    ItemRun()
    {
        QObject::connect(&breaker_, &QTimer::timeout, [] { FitBreak = true; });
        breaker_.start(0);
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            if (dialog != last_) opened << dialog->objectName();
            last_ = dialog;
            dialog->reject();
        });
        closer_.start(10);
    }
    QStringList opened;

private:
    QTimer breaker_, closer_;
    QPointer<QDialog> last_;
};

// The entries of the form's state that differ.
class PopupWalk : public RegisteredFormWalk {
protected:
    void TearDown() override
    {
        FitBreak = false;
        RegisteredFormWalk::TearDown();
    }
};

TEST_P(PopupWalk, EveryFieldPopupItemStartsItsWorkAndAFailedSweepKeepsTheInputs)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    // A resistance no step reaches: every sweep fails and must change nothing.
    if (form->frmEU1) form->frmEU1->EditRtreb->setText(QStringLiteral("0,0001"));

    const QList<PopupSpot> spots = popupSpots(form);
    for (const PopupSpot& spot : spots) {
        rec.clear();
        int count = 0;
        QStringList names;
        openPopup(spot, [&](QMenu* menu) {
            for (QAction* a : offeredItems(menu)) names << a->text();
            count = int(names.size());
            menu->close();
        });
        const std::string where = (text + " / " + spot.where()).toStdString();
        // A popup refused until the construction list shows every size says so: no fault.
        QStringList gateErrors;
        for (const msg::Box& b : rec.boxes())
            if (b.kind == msg::Kind::Error && !b.text.startsWith(QStringLiteral("Для подбора параметра")))
                gateErrors << b.text;
        EXPECT_TRUE(gateErrors.isEmpty()) << where << ": " << gateErrors.join("|").toStdString();
        for (int i = 0; i < count; ++i) {
            const std::string item = where + " / " + names.value(i).toStdString();
            const QStringList before = FormWidgetState(form);
            rec.clear();
            ItemRun run;
            openPopup(spot, [i](QMenu* menu) {
                const QList<QAction*> items = offeredItems(menu);
                if (i >= items.size()) {
                    menu->close();
                    return;
                }
                menu->setActiveAction(items[i]);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            // A sweep that first needs another field filled says which: that is no fault.
            QStringList errors;
            for (const msg::Box& b : rec.boxes())
                if (b.kind == msg::Kind::Error && !b.text.startsWith(QStringLiteral("Подбор параметра"))
                    && !b.text.startsWith(QStringLiteral("Ошибка. Перед подбором параметра")))
                    errors << b.text;
            EXPECT_TRUE(errors.isEmpty()) << item << ": " << errors.join("|").toStdString();
            EXPECT_EQ(changedLines(before, FormWidgetState(form)), QString()) << item << ": a failed sweep changed the form";
        }
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, PopupWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
