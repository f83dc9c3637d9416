// The sweep's table and chart read whole at any size: every cell (a number, or the message of a
// step the form refused) within its column, and every label of the chart's axes whole, as the
// window opens, maximised and narrowed again. A range from 1E-10 to 10⁶ in steps of 100 gave
// "10000…", "Нар…", a first row of 0 for 1E-10 and axis labels that were all "…".
#include "FormsWalkFixture.h"
#include "NumberRoom.h"
#include "SweepRoom.h"
#include "WindowWalk.h"

#include "CalcForm.h"
#include "Database.h"
#include "DiagForm.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "SweepTable.h"
#include "TestSupport.h"
#include "ValidCase.h"

#include <QLineEdit>
#include <QTableWidget>
#include <iostream>

namespace {

struct SweepTableCase {
    const char* what;
    double begin, end, step;
    const char* firstValue;  // the first cell as the table writes it
    const char* lastValue;   // the last row's
};

class SweepTableWalk : public walk::FormsWalk {
protected:
    static void TearDownTestSuite()
    {
        std::cout << "[ sweeps   ] " << sweeps << " sweeps measured at " << walk::sweepSizesMeasured()
                  << " sizes: " << walk::numbersMeasured()
                  << " cells, " << walk::axisLabelsMeasured() << " axis labels\n";
    }

    // The sweep of `field` (the parameter `param`) of the form of `record` over the range, measured
    // at each size.
    void sweep(int record, const char* field, const char* param, const SweepTableCase& c)
    {
        const app::CalcForm* entry = app::calcFormByRecord(record);
        ASSERT_TRUE(entry);
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(entry->listText()));
        ASSERT_TRUE(form);
        msg::Recorder rec;
        form->show();
        walk::settle(form);
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
        auto* required = form->findChild<QLineEdit*>(QStringLiteral("EditRtreb"));
        ASSERT_TRUE(required);
        required->setText(QStringLiteral("0,01"));  // never met: the sweep runs to the end of its range
        auto* input = form->findChild<QLineEdit*>(QLatin1String(field));
        ASSERT_TRUE(input);
        ASSERT_EQ(db::query(QStringLiteral("UPDATE rparpod1 SET BValue = ?, EValue = ?, Shag = ? WHERE Param = ? AND Kod0 = "
                                           "(SELECT Kod FROM parpod0 WHERE KodTip = ? ORDER BY Kod LIMIT 1)"),
                            {c.begin, c.end, c.step, QString::fromUtf8(param), entry->fittingCode})
                      .numRowsAffected(),
                  1);
        const QString where = entry->listText() + " / " + field + " / " + c.what;
        bool shown = false;
        TDiagForm* diag = DiagForm();
        testsupport::whenShown(diag, [&] {
            shown = true;
            ++sweeps;
            const testsupport::SweepTable t = testsupport::readSweepTable(diag);
            ASSERT_GT(t.rowCount(), 0);
            EXPECT_EQ(t.cell(0, 0), QString::fromUtf8(c.firstValue)) << where.toStdString();
            EXPECT_EQ(t.cell(t.rowCount() - 1, 0), QString::fromUtf8(c.lastValue)) << where.toStdString();
            const QStringList cut = walk::sweepNotWhole(diag);
            EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << ", " << cut.size() << " not whole:\n"
                                       << cut.mid(0, 12).join(u'\n').toStdString() << (cut.size() > 12 ? "\n..." : "");
            diag->reject();
        });
        form->N2Click(input);
        EXPECT_TRUE(shown) << where.toStdString() << ": " << rec.texts().join(u'|').toStdString();
        form->close();
    }

    static inline int sweeps = 0;
};

TEST_F(SweepTableWalk, EveryCellAndAxisLabelReadsWholeAtAnySize)
{
    const SweepTableCase cases[] = {
        // Ten thousand steps of S from 1E-10 up: values of 15 digits, R from 1,56·10⁷ down.
        {"1E-10 .. 1000000 step 100", 1e-10, 1e6, 100, "0,0000000001", "1000000"},
        // Four steps pass the end by the begin, 1E-10: the end is listed all the same.
        {"1E-10 .. 1000000 step 250000", 1e-10, 1e6, 250000, "0,0000000001", "1000000"},
        // A first step the form refuses: its message stands in the R column.
        {"0 .. 1000 step 50", 0, 1000, 50, "0", "1000"},
        {"the stored range", 50, 2500, 10, "50", "2500"},
        {"1E-5 .. 0,001 step 1E-5", 1e-5, 0.001, 1e-5, "0,00001", "0,001"},
    };
    // The two-layer contour's area.
    for (const SweepTableCase& c : cases) sweep(48, "EditS", "Площадь заземлителя, м2", c);
}

}  // namespace
