// The rectangular lattice on the shipped database: its types, sizes and ranges, the link of
// the cell sizes, m and the result, the missing table row, the store, fitting and sweeps,
// the bill of materials and the report.
#include "NumText.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "GridFixture.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "Set3_Unt.h"
#include "SpecUnit.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Tests drive the real form through its edits and handlers; set() brings it to a known lattice,
// calculate() presses the button and hands back the messages, and type() imitates a user's own
// edit. The split between set() and type() matters because the form's link between cell sizes
// reacts to focus.
class Set3 : public GridFixture<TSet3_Frm> {
protected:
    // Soil resistivity 100 and correction 1 are the same for each case, so the 100 at the head of
    // the expected formulas comes from here. The handlers of the combo boxes are called by hand
    // after each selection. The construction goes before the size because the sizes used differ by
    // construction: 0,02 for a round bar, 0,04x0,004 for a strip.
    void set(int type, const char* c, const char* w, const char* construct = "сталь круглая", const char* size = "0,02")
    {
        form->pFrame->selectSoil(QStringLiteral("суглинок"));
        form->pFrame->ComboGruntChange();
        form->pFrame->EditRo0->setText("100");
        form->pFrame->EditPKV->setText("1");
        TfrmSech::selectText(form->frmSech1->cmbSech, construct);
        form->frmSech1->cmbSechChange();
        TfrmSech::selectText(form->frmSech1->cmbDiam, size);
        form->frmSech1->cmbDiamChange();
        form->EditT->setText("0,7");
        form->EditDlina->setText(c);
        form->EditShir->setText(w);
        // The type is chosen last, when both cell sizes are already in, so the final state is the
        // one derived for the requested picture.
        form->Image1Click(type);
    }
    // The recorder is emptied first, so the returned texts belong to this click alone. An empty
    // list means that the calculation raised no message.
    QStringList calculate()
    {
        rec.clear();
        form->btnScore->click();
        return rec.texts();
    }
    // The user types into a cell size: the edit holds the focus.
    void type(QLineEdit* edit, const char* text)
    {
        edit->setFocus();
        edit->setText(text);
    }
};

}  // namespace

// The five pictures are lattices of 1x1, 2x1, 2x2, 3x1 and 3x3 cells. With cells of 2 m, type 4
// gives b = 3·2 = 6 and a = 2; it has two bars of length b and four of length a, so L = 2·6 + 4·2
// = 20. Type 5 has four of each: 4·6 + 4·6 = 48.
TEST_F(Set3, PicturesChooseTheTypeAndItsSizes)
{
    struct Case {
        int type;
        const char *b, *a, *ratio, *l;
    };
    for (const Case& c : {Case{1, "2", "2", "1", "8"}, Case{2, "4", "2", "2", "14"}, Case{3, "4", "4", "1", "24"},
                          Case{4, "6", "2", "3", "20"}, Case{5, "6", "6", "1", "48"}}) {
        set(c.type, "2", "2");
        EXPECT_EQ(form->LatticeType(), c.type);
        EXPECT_EQ(form->lblTip->text(), QString::number(c.type));
        EXPECT_EQ(form->EditB->text(), c.b);
        EXPECT_EQ(form->EditA->text(), c.a);
        EXPECT_EQ(form->EditB_A->text(), c.ratio);
        EXPECT_EQ(form->EditL->text(), c.l);
        // The coefficient table must follow the picture, otherwise the grid on the form would show
        // rows of another lattice type.
        EXPECT_EQ(DataModule1->MTable->filter().front().value.toInt(), c.type);
    }
    set(1, "2", "2");
    // The limits follow from b/a between 1 and 4 at the current sizes of 2 m: b from 1·2 to 4·2, a
    // from 2/4 to 2/1. Both upper limits and the lower one of b are shown widened by 0,0001.
    EXPECT_EQ(form->lblRangeB->text(), "( 1,9999 =< b =< 8,0001 )");
    EXPECT_EQ(form->lblRangeA->text(), "( 0,5 =< a =< 2,0001 )");
    EXPECT_EQ(form->lblBY->text(), "b - длина ячейки, м:");
    // A width of 0 leaves no lattice: its sizes, b/a and L are empty.
    form->EditShir->setText("0");
    EXPECT_TRUE(form->EditB_A->text().isEmpty());
    EXPECT_TRUE(form->EditL->text().isEmpty());
    EXPECT_EQ(form->EditB->text(), "");
    EXPECT_EQ(form->EditA->text(), "");
    EXPECT_TRUE(form->lblRangeB->text().isEmpty());
}

// Expected R for one 2 m cell: 100/(2·3,1416·8) = 1,989; Ln(64/0,014) = 8,43; 1,989·(8,43 + 0,93)
// = 18,62.
TEST_F(Set3, ResultWithMOfTheTableAndTheDiameterOfItsConstruction)
{
    set(1, "2", "2");
    EXPECT_TRUE(calculate().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditM->text(), "0,93");
    EXPECT_EQ(form->EditVS1->text(), "18,62");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100/(2*П*8) * [Ln(8*8/(0,7*0,02)) + 0,93] = 18,62 Ом");
    EXPECT_TRUE(form->ButtonFrame1->btnSpecifikation->isEnabled());
    // A strip enters with half its width.
    set(1, "2", "2", "сталь полосовая", "0,04x0,004");
    // The strip is 0,04 wide, so its half is 0,02, the same number as the full diameter of the
    // round bar above. The denominator 0,7*0,02 therefore has to come out unchanged.
    EXPECT_TRUE(calculate().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(form->EditRaschet->text().contains("/(0,7*0,02)) + 0,93]")) << form->EditRaschet->text().toStdString();
    // Between rows of the table m is interpolated: type 1, b/a = 2,5 lies between 1,09 and 1,31.
    set(1, "5", "2");
    EXPECT_TRUE(calculate().isEmpty());
    // The ratio 2,5 gives the midpoint of the two neighbours: (1,09 + 1,31)/2 = 1,2.
    EXPECT_EQ(form->EditM->text(), "1,2");
}

TEST_F(Set3, RatioOutOfTheMethodIsRefusedBeforeTheLookup)
{
    set(1, "9", "2");
    EXPECT_EQ(form->EditB_A->text(), "4,5");
    EXPECT_EQ(calculate(), QStringList{"Ошибка. Отношение b/a должно быть в пределах от 1 до 4."});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    // The bill of materials needs no result: the bars of the lattice on show, 2·9 + 2·2 m.
    ASSERT_TRUE(form->ButtonFrame1->btnSpecifikation->isEnabled());
    QString length;
    // The callback is set before the click, because the click returns only after the dialog has
    // closed. It copies the length out and rejects the dialog, so the check can follow outside.
    onNextModal([&length] {
        length = SpecForm()->StringGrid1->item(0, 4)->text();
        SpecForm()->reject();
    });
    form->ButtonFrame1->btnSpecifikation->click();
    EXPECT_EQ(length, "22");
}

// With the link on, the other size moves just far enough to bring b/a back to the nearer limit.
// Length 9 at width 2 would give 4,5, so the width grows to 9/4 = 2,25; length 1 would then give
// less than 1, so the width drops to 1.
TEST_F(Set3, LinkFollowsOnlyTheUsersOwnChange)
{
    set(1, "2", "2");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditDlina, "9");
    EXPECT_EQ(form->EditShir->text(), "2,25");
    EXPECT_EQ(form->EditB_A->text(), "4");
    type(form->EditDlina, "1");
    EXPECT_EQ(form->EditShir->text(), "1");
    set(4, "2", "1");
    type(form->EditDlina, "2");
    // Type 4 is three cells long: b = 3·2 = 6, and the limit 4 asks for a width of at least 6/4 =
    // 1,5.
    EXPECT_EQ(form->EditShir->text(), "1,5");
    type(form->EditShir, "0,25");
    // The link works in the other direction as well: width 0,25 allows b up to 1, and a third of
    // it is 0,33. Written with two decimals it gives 0,99/0,25 = 3,96, still within the limit.
    EXPECT_EQ(form->EditDlina->text(), "0,33");
    // A value the program writes leaves the other size alone.
    form->btnScore->setFocus();
    form->EditDlina->setText("20");
    // Length 20 makes b = 60, which would have needed a width of 15 had the link acted.
    EXPECT_EQ(form->EditShir->text(), "0,25");
}

TEST_F(Set3, MissingRowOfTheTableClearsTheResultAndFailsTheFitting)
{
    set(1, "7", "2");
    // The ratio here is 7/2 = 3,5, which needs a row on either side of it. Without the row for 4
    // there is no upper neighbour, and the lookup has to refuse instead of taking the nearest row.
    ASSERT_TRUE(db::exec("DELETE FROM m WHERE N = 1 AND Otn = 4"));
    // An old result must not survive the refused calculation.
    form->EditVS1->setText("1");
    const QStringList texts = calculate();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("Ошибка. В таблице коэффициентов \"m.DB\" нет ячейки для Тип = 1, Отношение = 3,5"))
        << texts[0].toStdString();
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
    // Cell lengths 1 .. 5 with w = 1: b/a 4 and 5 find no m; nothing meets 0,01 Ом.
    set(1, "1", "1");
    form->frmEU1->EditRtreb->setText("0,01");
    // The refusal above is still recorded; without this the count of one message below would not
    // hold.
    rec.clear();
    fitInDialog(form, "Длина ячейки, м");
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditDlina->text(), "1");  // as entered: nothing written back
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    // A failed fitting must leave the form as a successful one does: no gauge, no break button and
    // no override cursor left on the application's stack.
    EXPECT_FALSE(form->ButtonFrame1->Gauge1->isVisible());
    EXPECT_FALSE(form->ButtonFrame1->btnBreak->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Cells of 3 by 2 m in type 3 give b = 6 and a = 4, hence b/a = 1,5 and L = 3·6 + 3·4 = 30. These
// numbers show below that the type came back together with the cell sizes.
TEST_F(Set3, LoadingATypeThreeRecordSelectsItsPictureAndFiltersTheTable)
{
    set(3, "3", "2");
    calculate();
    const QString saved = form->EditVS1->text();
    // The answer to the name prompt is queued before saving, since the prompt appears inside the
    // save handler.
    rec.queueInput(QString("Решетка 3"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT Schema FROM hist1 WHERE KodTip = 22").toInt(), 3);
    set(1, "2", "2");
    form->chkFilter->setChecked(true);
    // The slot is called by name on whatever dialog is active, so the test needs no knowledge of
    // the dialog's class.
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->LatticeType(), 3);
    EXPECT_EQ(form->lblTip->text(), "3");
    EXPECT_EQ(form->EditDlina->text(), "3");
    EXPECT_EQ(form->EditB_A->text(), "1,5");
    EXPECT_EQ(form->EditVS1->text(), saved);
    EXPECT_TRUE(DataModule1->MTable->filtered());
    EXPECT_EQ(DataModule1->MTable->filter().front().value.toInt(), 3);
    // The copy and paste carry the type too.
    set(3, "3", "2");
    form->ButtonFrame1btnCopyClick();
    // Another type is chosen between copy and paste; otherwise type 3 would be there without the
    // paste having done anything.
    form->Image1Click(5);
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->LatticeType(), 3);
    EXPECT_EQ(form->EditL->text(), "30");
}

TEST_F(Set3, SweepOfTheCellLengthWithAndWithoutTheLink)
{
    set(1, "2", "2");
    form->frmEU1->EditRtreb->setText("0,1");
    GridSweepTable off;
    // The reader has to be in place before N2Click, which opens the table.
    gridReadNextSweepTable(off);
    form->N2Click(form->EditDlina);
    EXPECT_EQ(off.headers.join('|'), "b, м|a, м|R, Ом");
    ASSERT_GE(off.rows.size(), 10);
    // A refused row says why, as "Расчет" does.
    EXPECT_EQ(off.rows[0], "1|2|Отношение b/a должно быть в пределах от 1 до 4");
    EXPECT_EQ(off.rows[1], "2|2|18,62");
    EXPECT_EQ(off.rows[8], "9|2|Отношение b/a должно быть в пределах от 1 до 4");
    EXPECT_FALSE(off.charted.contains("1"));
    EXPECT_FALSE(off.charted.contains("9"));
    // 8/2 = 4 is the limit itself and still counts, so this point is on the chart while 9 is not.
    EXPECT_TRUE(off.charted.contains("8"));

    set(1, "2", "2");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    GridSweepTable on;
    gridReadNextSweepTable(on);
    form->N2Click(form->EditDlina);
    ASSERT_GE(on.rows.size(), 9);
    EXPECT_TRUE(on.rows[0].startsWith("1|1|")) << on.rows[0].toStdString();
    // The linked width carries over from step to step. Step 1 lowers it from 2 to 1, and step 5
    // has to raise it to 5/4 = 1,25. Had each step started from the entered 2, then 5/2 = 2,5
    // would be in range and the width would have stayed 2.
    EXPECT_TRUE(on.rows[4].startsWith("5|1,25|")) << on.rows[4].toStdString();
    EXPECT_TRUE(on.rows[8].startsWith("9|2,25|")) << on.rows[8].toStdString();
    // With the link on no step leaves the range, so the last column must hold a number in each row
    // and never a reason.
    for (const QString& row : on.rows) EXPECT_TRUE(num::isNumberText(row.section(u'|', -1))) << row.toStdString();
    // Without the table a failed sweep of the lattice is an error.
    rec.clear();
    form->N1Click(form->EditDlina);
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error);
    EXPECT_TRUE(rec.boxes()[0].text.startsWith("Подбор параметра \"Длина ячейки, м\" неудачен."));
}

TEST_F(Set3, ReportOfTheLattice)
{
    set(2, "2", "2");
    calculate();
    form->ButtonFrame1->btnPicture->setChecked(false);
    // The report window is one shared instance, so text from an earlier report would satisfy the
    // checks below. It may have no document yet.
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    for (const char* line : {"Контурный заземлитель в виде горизонтальной прямоугольной решетки из прутков, размещенной на глубине.",
                             "Заземляющее устройство представляет собой прямоугольную решетку длиной b = 4 м и шириной а = 2 м "
                             "(длина ячейки - 2 м, ширина ячейки - 2 м).",
                             "Отношение сторон решетки b/a = 4/2 = 2.", "L = 2 * b + 3 * a, м;", "L = 2 * 4 + 3 * 2 = 14 м.",
                             "Глубина заложения решетки То = 0,7 м.", "Для b/a = 2 коэффициент m = 2,27."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // In the plain text of the report the square of L reads "14 2", where the line on the form
    // writes the product out, as in 8*8.
    EXPECT_TRUE(text.contains("R = 100/(2*" + num::pi(form->EditVS1->text()) + "*14) * [Ln(14 2/(0,7*0,02)) + 2,27] = " + form->EditVS1->text() + " Ом."))
        << text.toStdString();
}

// L to 2 decimals, which R divides by: cells of 1 mm give L 0, refused in the guard's words (R
// was INF, refused as no finite number).
TEST_F(Set3, ALengthThatRoundsToZeroIsRefusedNotDividedBy)
{
    set(1, "0,001", "0,001");
    // Two sides of each kind give L = 4·0,001 = 0,004 m, which is 0 to two decimals. The ratio is
    // 1, so the check of b/a lets these sizes through and the guard on L has to stop them.
    EXPECT_EQ(form->EditL->text(), "0");
    const QStringList said = calculate();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("Ошибка. При заданных значениях расчетная формула неприменима: значение суммарной длины "
                                   "проводников решетки L получается равным нулю в пределах точности формы."))
        << said[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}
