#pragma once
// A form of the horizontal grids on the shipped database (FormFixture), and the answers to
// the dialogs the tests pass through.
#include "DiagForm.h"
#include "FormFixture.h"
#include "GridForms.h"
#include "LineChart.h"
#include "Param1Fm.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

template <class Form>
using GridFixture = FormFixture<Form, grids::registerForms>;

// Runs `action` when a modal dialog is up (its own loop then runs the timer).
inline void gridOnNextModal(std::function<void()> action)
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

// Fits the parameter `name` through the fitting dialog with its offered range.
inline void gridFitInDialog(TCalcForm* form, const char* name)
{
    gridOnNextModal([name] {
        TParam1Fm* dlg = Param1Fm();
        dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems(name, Qt::MatchExactly).value(0));
        dlg->btnAdd->click();
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnPodborClick();
}

// The sweep table's headers and rows ("cell|cell|..."), and the chart's labels.
struct GridSweepTable {
    QStringList headers, rows, charted;
};
inline void gridReadNextSweepTable(GridSweepTable& t)
{
    gridOnNextModal([&t] {
        TDiagForm* diag = DiagForm();
        QTableWidget* g = diag->StringGrid1;
        for (int c = 0; c < g->columnCount(); ++c) t.headers << g->horizontalHeaderItem(c)->text();
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->columnCount(); ++c) cells << (g->item(r, c) ? g->item(r, c)->text() : QString());
            t.rows << cells.join('|');
        }
        t.charted = diag->Chart1->labels();
        diag->reject();
    });
}
