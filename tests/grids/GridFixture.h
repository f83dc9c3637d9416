#pragma once
// A grid form on the real shipped database (FormFixture), and the helpers its tests share:
// the dialogs the tests pass through, typing as the user does, loam of 100 Ом м.
#include "DiagForm.h"
#include "FieldChecks.h"
#include "FormFixture.h"
#include "GridForms.h"
#include "LineChart.h"
#include "ModalSteps.h"
#include "Param1Fm.h"
#include "SweepTable.h"
#include "pFrame.h"

#include <QApplication>
#include <QLineSeries>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

template <class Form>
class GridFixture : public FormFixture<Form, grids::registerForms> {
protected:
    // Types into an input as the user does: the field has the focus.
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        SetFieldText(field, text);
    }
    static void loam(TFrameP* soil)
    {
        soil->selectSoil(QStringLiteral("суглинок"));
        soil->ComboGruntChange();
        soil->EditRo0->setText("100");
        soil->EditPKV->setText("1");
    }
};

// The sweep table's headers and rows ("cell|cell|..."), and the labels of the chart's points (a
// refused row holds its label's place without one).
struct GridSweepTable {
    QStringList headers, rows, charted;
};
inline void gridReadNextSweepTable(GridSweepTable& t)
{
    onNextModal([&t] {
        TDiagForm* diag = DiagForm();
        const testsupport::SweepTable seen = testsupport::readSweepTable(diag);
        t.headers = seen.titles;
        for (const QStringList& cells : seen.rows) t.rows << cells.join('|');
        const QStringList labels = diag->Chart1->labels();
        for (QAbstractSeries* series : diag->Chart1->chart()->series())
            for (const QPointF& p : static_cast<QLineSeries*>(series)->points())
                if (!t.charted.contains(labels.value(int(p.x())))) t.charted << labels.value(int(p.x()));
        diag->reject();
    });
}
