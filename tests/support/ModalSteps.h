#pragma once
// Answering the modal dialogs a test passes through: the next one that shows, and the fitting
// dialog with one offered parameter.
#include "CalcForm.h"
#include "Param1Fm.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Runs `action` when a modal dialog is up (its own loop then runs the timer).
inline void onNextModal(std::function<void()> action)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (!QApplication::activeModalWidget()) return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(10);
}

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
