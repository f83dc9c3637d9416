#pragma once
// Answering the modal dialogs a test passes through: the next one that shows, and the fitting
// dialog with one offered parameter.
#include "CalcForm.h"
#include "Param1Fm.h"
#include "TestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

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
