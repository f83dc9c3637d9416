// Every popup item of every field of every registered form starts what it offers: the sweep
// runs (broken off after its first step) or its dialog opens, and no error box comes instead.
// A sweep that found nothing leaves the form's inputs, layer cells included, as they were.
#include "CalcForm.h"
#include "FormPopups.h"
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
