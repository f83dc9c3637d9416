#pragma once
// Answering the modal dialogs a test passes through: the next one that shows, the fitting
// dialog with one offered parameter and the load dialog of a saved calculation.
#include "CalcForm.h"
#include "HistUnt1.h"
#include "Param1Fm.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

using testsupport::onNextModal;

// Fits the parameter `name` of the form to the required resistance through the fitting dialog.
inline void fitInDialog(TCalcForm* form, const char* name)
{
    onNextModal([name] {
        TParam1Fm* dlg = Param1Fm();
        dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems(name, Qt::MatchExactly).value(0));
        dlg->btnAdd->click();
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnPodborClick();
}

// Loads the saved calculation the form's load dialog offers first (whichever dialog the form
// has); the list of saved calculations must show each caption at its row (1-based) on the way.
inline void loadInDialog(TCalcForm* form, std::vector<std::pair<int, const char*>> captions = {})
{
    onNextModal([captions] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!captions.empty()) {
            auto* dlg = qobject_cast<THistFrm1*>(dialog);
            ASSERT_TRUE(dlg);
            for (const auto& [row, caption] : captions) EXPECT_EQ(dlg->Label[row]->text(), caption) << row;
        }
        auto* ok = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("btnOK")) : nullptr;
        ASSERT_TRUE(ok);
        ok->click();
    });
    form->ButtonFrame1btnLoadClick();
}
