#pragma once
// A form of the horizontal grids on the shipped database (FormFixture), and the answers to
// the dialogs the tests pass through.
#include "DiagForm.h"
#include "FormFixture.h"
#include "GridForms.h"
#include "ModalSteps.h"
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

// The sweep table's headers and rows ("cell|cell|..."), and the chart's labels.
struct GridSweepTable {
    QStringList headers, rows, charted;
};
inline void gridReadNextSweepTable(GridSweepTable& t)
{
    onNextModal([&t] {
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
