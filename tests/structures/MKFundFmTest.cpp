#include "CountEdit.h"
#include "Database.h"
#include "Canvas.h"
#include "EUFrame.h"
#include "FormState.h"
#include "Formula.h"
#include "HistUntMK.h"
#include "MKFundUt.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "PekvUnit.h"
#include "ReportWindow.h"
#include "StructureFixture.h"
#include "btnFrame.h"
#include "pFrame.h"
#include "StructureSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>

namespace {

using MKFund = StructureFixture<TMKFundFm>;

// The worked example: two bolts 0,3 m apart, ρэ 120.
void mkFundExample(TMKFundFm* form)
{
    form->SpinNb->setText("2");
    form->EditPekv->setText("120");
    form->setDistanceRows({{"", "", "0,3", ""}});
}

QString mkFundCell(TMKFundFm* form, int row, int column)
{
    const QTableWidgetItem* it = form->StringGrid1->item(row, column);
    return it ? it->text() : QString();
}

}  // namespace

// The default eight bolts (corners and middles of a 0,6 m square) calculate; an emptied grid
// stops at its first row.
TEST_F(MKFund, DefaultGridCalculatesAndAnEmptyOneStopsAtItsFirstRow)
{
    EXPECT_EQ(form->StringGrid1->rowCount(), 7);
    EXPECT_EQ(mkFundCell(form, 0, 0), "2");
    EXPECT_EQ(mkFundCell(form, 6, 0), "8");
    EXPECT_EQ((QStringList{mkFundCell(form, 3, 1), mkFundCell(form, 3, 2), mkFundCell(form, 6, 1), mkFundCell(form, 6, 2)}),
              (QStringList{"0,6", "0,6", "0", "0,3"}));
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditVS1->text(), "57,14");
    form->btnClear->click();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Заполнение хотя бы одной из ячеек строки в столбцах 2 .. 4 (Xi, Yi, Zi) обязательно."});
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(MKFund, WorkedExampleShowsEveryResult)
{
    mkFundExample(form);
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(mkFundCell(form, 0, 4), "17,94");
    EXPECT_EQ(form->EditKp->text(), "17,94");
    EXPECT_EQ(form->EditRb->text(), "148,43");
    EXPECT_EQ(form->EditDk->text(), "0,0022");
    EXPECT_EQ(form->EditSRb->text(), "89,53");
    EXPECT_EQ(form->EditDekv->text(), "0,04");
    EXPECT_EQ(form->EditC->text(), "10,047");
    EXPECT_EQ(form->EditVS1->text(), "120,56");
    const QStringList memo = form->Memo1->toPlainText().split('\n');
    EXPECT_TRUE(memo.contains("R2 = 0,3 м.")) << memo.join('\n').toStdString();
    EXPECT_TRUE(memo.contains("Kп = 17,94 = 17,94."));
    EXPECT_TRUE(memo.contains("Rр = 10,047*120/Корень(100) = 120,56 Ом."));

    // Concrete of 155 Ом м: Dк is formed from rб as shown (124,96 gives 0,0067; kept whole, 0,0066),
    // and Rб from that Dк.
    form->EditPb->setText("155");
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    for (auto [e, text] : {std::pair{form->EditRb, "124,96"}, {form->EditDk, "0,0067"}, {form->EditSRb, "77,72"},
                           {form->EditDekv, "0,06"}, {form->EditC, "8,971"}, {form->EditVS1, "107,65"}})
        EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
    const QString order = form->Memo1->toPlainText();
    EXPECT_TRUE(order.contains("*0,6*124,96/80) = 0,0067 м.")) << order.toStdString();

    // Concrete of 2000 Ом м leaves no apparent diameter.
    form->EditPb->setText("2000");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Для данного набора параметров кажущийся диаметр электрода в земле Dк равен 0. "
                                       "Расчет невозможен."});
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditRb->text(), "");

    // Dэ rounding to 0 is refused the same way rather than taking ln(8Lб/0).
    form->EditPb->setText("320");
    form->setDistanceRows({{"", "", "0,1", ""}});
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Для данного набора параметров эквивалентный диаметр анкерного болта Dэ равен 0. "
                                       "Расчет невозможен."});
    EXPECT_EQ(form->EditVS1->text(), "");
}

// nб takes part in R: a result of another count does not stand beside it.
TEST_F(MKFund, BoltCountSetsTheGridRowsAndClearsTheResult)
{
    form->setDistanceRows({{"3", "4", "", ""}, {"0,3", "", "", ""}, {"", "", "0,6", ""}, {"", "", "1", ""}});
    form->SpinNb->setText("4");
    EXPECT_EQ(form->StringGrid1->rowCount(), 3);
    EXPECT_EQ(mkFundCell(form, 2, 0), "4");
    EXPECT_EQ(mkFundCell(form, 2, 3), "0,6");
    form->btnScore1->click();
    EXPECT_EQ(mkFundCell(form, 0, 3), "5");
    EXPECT_EQ(mkFundCell(form, 1, 1), "");
    EXPECT_EQ(mkFundCell(form, 1, 3), "0,3");
    EXPECT_FALSE(form->EditKp->text().isEmpty());
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    form->SpinNb->setText("3");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditSRb->text(), "");
    form->btnClearClick();
    EXPECT_EQ(mkFundCell(form, 0, 1), "");
    EXPECT_EQ(mkFundCell(form, 1, 0), "3");
}

// The distances take part in Kп and R: a distance typed into the grid, or the grid cleared,
// leaves no result of the old ones beside it; only the calculation's own Zi and Ki leave it.
TEST_F(MKFund, ADistanceTypedOrClearedClearsTheResult)
{
    form->show();
    const auto calculated = [this] {
        rec.clear();
        form->btnScore->click();
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        return form->EditVS1->text();
    };
    ASSERT_EQ(calculated(), "57,14");
    EXPECT_EQ(mkFundCell(form, 0, 3), "0,3");  // written by the calculation, which keeps its result

    // Typed as the user types: the cell's editor, then Return.
    QTableWidget* grid = form->StringGrid1;
    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "1");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits a Return once the editor has done with it
    EXPECT_EQ(mkFundCell(form, 0, 1), "1");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditSRb->text(), "");
    EXPECT_EQ(form->EditKp->text(), "");

    const QString other = calculated();
    ASSERT_FALSE(other.isEmpty());
    EXPECT_NE(other, "57,14");
    form->btnClear->click();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditKp->text(), "");
}

// Zi and Ki are the calculation's, derived from the row's distances and Lб: a distance typed
// into a row leaves no Zi or Ki of the old one in it (Zi stays where the user typed it as the
// row's distance), a length of the bolt typed leaves no Ki of the old one; the other rows keep
// theirs.
TEST_F(MKFund, ZiAndKiGoWithTheDistancesAndLengthTheyCameFrom)
{
    form->show();
    const auto calculate = [this] {
        rec.clear();
        form->btnScore->click();
        ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        ASSERT_FALSE(form->EditVS1->text().isEmpty());
    };
    QTableWidget* grid = form->StringGrid1;
    const auto type = [grid](int row, int column, const QString& text) {
        grid->setCurrentCell(row, column);
        grid->editItem(grid->item(row, column));
        QLineEdit* editor = nullptr;  // the one open: a closed one may wait for its deletion
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    };
    struct Case {
        int row, column;
        const char* text;
        bool ziGoes;  // Zi came from the distances typed over
    };
    // The default rows give Xi and Yi; the calculation writes Zi and Ki of each.
    for (const Case& c : {Case{0, 1, "1", true}, Case{2, 2, "0,5", true}, Case{3, 3, "2", false}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        ASSERT_NO_FATAL_FAILURE(calculate());
        const QString otherZi = mkFundCell(form, 1, 3), otherKi = mkFundCell(form, 1, 4);
        ASSERT_FALSE(otherKi.isEmpty());
        ASSERT_NO_FATAL_FAILURE(type(c.row, c.column, c.text));
        EXPECT_EQ(mkFundCell(form, c.row, c.column), c.text);
        EXPECT_EQ(mkFundCell(form, c.row, 4), "");
        EXPECT_EQ(mkFundCell(form, c.row, 3), c.ziGoes ? "" : c.text);
        EXPECT_EQ(mkFundCell(form, 1, 3), otherZi);
        EXPECT_EQ(mkFundCell(form, 1, 4), otherKi);
    }
    ASSERT_NO_FATAL_FAILURE(calculate());
    const QString zi = mkFundCell(form, 1, 3);
    form->EditL->setFocus();
    form->EditL->selectAll();
    QTest::keyClicks(form->EditL, "0,8");
    for (int r = 0; r < grid->rowCount(); ++r) EXPECT_EQ(mkFundCell(form, r, 4), "") << "row " << r;
    EXPECT_EQ(mkFundCell(form, 1, 3), zi);
    ASSERT_NO_FATAL_FAILURE(calculate());
    EXPECT_FALSE(mkFundCell(form, 1, 4).isEmpty());
}

TEST_F(MKFund, SidesAndTheTwoLayerDialog)
{
    form->EditA->setText("12,5");
    form->EditB->setText("8");
    EXPECT_EQ(form->EditS->text(), "100");
    struct Case {
        const char *k1, *k2, *pekv, *p1;
    };
    for (const Case& c : {Case{"2", "0,5", "122,32", "200"}, Case{"0,5", "2", "52,98", "50"}}) {
        SCOPED_TRACE(c.pekv);
        onNextModal([c] { acceptTwoLayers(c.k1, c.k2); });
        form->btnPekvClick();
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        EXPECT_EQ(form->EditPekv->text(), c.pekv);
        EXPECT_EQ(form->EditP1->text(), c.p1);
        EXPECT_TRUE(form->chkPekv->isEnabled());
    }
    form->EditS->setText("120");
    EXPECT_EQ(form->EditA->text(), "");
    EXPECT_EQ(form->EditB->text(), "");
    EXPECT_EQ(form->EditPekv->text(), "52,98");
    EXPECT_FALSE(form->chkPekv->isEnabled());
}

TEST_F(MKFund, SavedFieldComesBackWithItsDistances)
{
    mkFundExample(form);
    form->SpinNb->setText("3");
    form->setDistanceRows({{"", "", "0,3", ""}, {"0,2", "0,2", "", ""}});
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    rec.queueInput(QString("Цех 2"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM histmk1").toInt(), 2);
    EXPECT_TRUE(db::scalar("SELECT Zi FROM histmk1 WHERE Xi IS NOT NULL").isNull());

    form->SpinNb->setText("2");
    form->EditPekv->setText("150");
    onNextModal([] {
        auto* dlg = qobject_cast<THistFrmMK*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->SpinNb->text(), "3");
    EXPECT_EQ(form->EditPekv->text(), "120");
    EXPECT_EQ(mkFundCell(form, 1, 1), "0,2");
    EXPECT_EQ(form->EditVS1->text(), r);

    // The copy buffer gives the same back.
    form->ButtonFrame1btnCopyClick();
    form->EditPekv->setText("90");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditPekv->text(), "120");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(MKFund, FittedBoltLengthAgreesWithTheFormsOwnCalculation)
{
    mkFundExample(form);
    form->frmEU1->EditRtreb->setText("110");
    form->N1Click(form->EditL);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    const QString l = form->EditL->text(), r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    EXPECT_LE(num::parseOr(r, 999), 110);
    form->btnScore->click();
    EXPECT_EQ(form->EditL->text(), l);
    EXPECT_EQ(form->EditVS1->text(), r);

    // The count of foundations runs over its integer range.
    form->EditL->setText("0,6");
    form->frmEU1->EditRtreb->setText("60");
    form->N1Click(form->SpinNf);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    const QString n = form->SpinNf->text(), rn = form->EditVS1->text();
    EXPECT_GT(form->SpinNf->value(), 1);
    EXPECT_LE(num::parseOr(rn, 999), 60);
    form->btnScore->click();
    EXPECT_EQ(form->SpinNf->text(), n);
    EXPECT_EQ(form->EditVS1->text(), rn);
}

// A fitting that is cancelled or finds nothing leaves the bolts' distances and Kп as they
// were: Zi of bolts given by Xi and Yi stays empty.
TEST_F(MKFund, FailedOrCancelledFittingLeavesTheDistanceGridAsItWas)
{
    form->btnScore->click();
    form->frmEU1->EditRtreb->setText("0,0001");
    ASSERT_TRUE(form->CheckDistanceGrid(false));  // the normalised grid, as every popup finds it
    form->EditKp->clear();
    const QStringList before = FormWidgetState(form);
    ASSERT_EQ(mkFundCell(form, 0, 3), "");

    onNextModal([] { Param1Fm()->reject(); });
    form->ButtonFrame1btnPodborClick();
    EXPECT_EQ(FormWidgetState(form), before);

    fit({QStringLiteral("Длина анкерного болта, м")});
    EXPECT_TRUE(rec.texts().value(0).startsWith("Подбор параметров неудачен.")) << rec.texts().join("|").toStdString();
    EXPECT_EQ(FormWidgetState(form), before);

    rec.clear();
    form->N1Click(form->EditL);
    EXPECT_TRUE(rec.texts().value(0).startsWith("Подбор параметра \"Длина анкерного болта, м\" неудачен."))
        << rec.texts().join("|").toStdString();
    EXPECT_EQ(FormWidgetState(form), before);
}

TEST_F(MKFund, ReportsTellTheDerivationAndTheVerdict)
{
    mkFundExample(form);
    form->frmEU1->EditRtreb->setText("4");
    form->btnScore->click();
    for (bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        const QString text = ReportWindow::instance().document()->toPlainText();
        EXPECT_TRUE(text.startsWith("Железобетонный фундамент здания с металлическими колоннами.")) << text.toStdString();
        // The picture report draws the formulas instead of typing them.
        EXPECT_EQ(text.contains("= 200/2/3,14159/0,6*Ln(4*0,6/0,042) - 200/2/3,14159/0,6*Ln(4*0,6/0,3) + "
                                "80/2/3,14159/0,6*Ln(4*0,6/0,3) = 148,43 Ом."),
                  !pictures);
        EXPECT_TRUE(text.contains("Сопротивление растеканию фундаментного поля здания:"));
        EXPECT_TRUE(text.contains("фундаментное поле здания нельзя использовать"));
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST(MKFundDrawers, OneLineAndFractionHeightsWithTheWidthCutAfterThePieces)
{
    draw::Bitmap probe(10, 10);
    SetFormulaFont(probe);
    const int line = draw::textHeight(probe, QStringLiteral("r = "));
    using Drawer = void (*)(draw::Bitmap&);
    const Drawer fractions[] = {&TMKFundFm::DrawFormulaA,    &TMKFundFm::DrawFormulaB,  &TMKFundFm::DrawFormulaRb,
                                &TMKFundFm::DrawFormulaDk,   &TMKFundFm::DrawFormulaE1, &TMKFundFm::DrawFormulaKi,
                                &TMKFundFm::DrawFormulaSRb,  &TMKFundFm::DrawFormulaDekv, &TMKFundFm::DrawFormulaE2,
                                &TMKFundFm::DrawFormulaC,    &TMKFundFm::DrawFormulaR};
    for (Drawer d : fractions) {
        draw::Bitmap bm(1200, 5);
        d(bm);
        EXPECT_EQ(bm.height(), 2 * line + 16);
        EXPECT_GT(bm.width(), 40);
        EXPECT_LT(bm.width(), 1000);
    }
    draw::Bitmap bm(1200, 300);
    TMKFundFm::DrawFormulaPekv(bm);
    EXPECT_EQ(bm.height(), line + 10);
    EXPECT_LT(bm.width(), 1000);
}

TEST_F(MKFund, ScreenshotWhenAsked)
{
    shotWhenAsked(form, "MKFundFm");
}
