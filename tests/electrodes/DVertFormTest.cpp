/*
 * Checks the vertical rod form whose calculation uses the depth of the rod's middle, T = To + L/2,
 * next to the depth To of its top. Tests change To or L and expect EditT, the result, the report
 * and the stored record to agree. Sweeps and fitting try other lengths on the same form, so the
 * tests also check which rod is left in the fields after success and after failure. Dialog
 * callbacks are registered before the call that opens the dialog.
 */
#include "Canvas.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "Database.h"
#include "DVertUn.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "HistUnt1.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SpinStep.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

using DVert = VertFixture<TDVertFm>;

TEST_F(DVert, ResultsDepthAndCalculationLine)
{
    struct Case {
        const char *k, *size, *l, *to, *t, *r;
    };
    // First row: T = 0,5 + 3/2 = 2, and 150/(2*3,1416*3) = 7,958 times (Ln(500) + 0,5*Ln(11/5)) =
    // 6,609 gives 52,59. The empty result in the last row means that no number is fixed for it;
    // the calculation line below is checked against the displayed R.
    for (const Case& c : {Case{"1,5", "0,012", "3", "0,5", "2", "52,59"}, Case{"1", "0,016", "5", "0,7", "3,2", "21,81"},
                          Case{"1", "0,012", "3,3", "0,777", "2,43", ""}}) {
        setRod(form, "100", c.k, "сталь круглая", c.size, c.l);
        form->EditGlub->setText(c.to);
        // EditT has to follow L and To before any calculation, so it is read ahead of the click.
        EXPECT_EQ(form->EditT->text(), c.t);
        form->btnScore->click();
        if (*c.r) {
            EXPECT_EQ(form->EditVS1->text(), c.r);
        }
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // R uses T = 2,4275 while the line prints EditT.
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (2*3,1416*3,3) * [Ln(2*3,3/0,012) + 0,5*Ln((4*2,43+3,3) / (4*2,43-3,3))] = "
                                         + form->EditVS1->text() + " Ом");
}

TEST_F(DVert, DepthAndLengthChecks)
{
    setRod(form, "100", "1", "сталь круглая", "0,012", "3");
    form->EditGlub->setText("0,4");
    form->Calculate(true);
    // The bound itself is accepted: this calculation adds no text, which is why four calls leave
    // three messages.
    form->EditGlub->setText("0,5");
    form->Calculate(true);
    form->EditDlina->setText("0,01");
    // Length and depth are both wrong here and only the length is reported, so the length check
    // comes first. The zero ρ0 set next is reported ahead of both.
    form->EditGlub->setText("0,4");
    form->Calculate(true);
    form->pFrame->EditRo0->setText("0");
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList({"Ошибка. Глубина заложения должна быть больше либо равна 0,5 м.",
                                        "Ошибка. Длина вертикального стержня должна быть больше диаметра.",
                                        "Значение удельного сопротивления грунта должно быть больше 0."}));
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(DVert, DownSpinOfTheDepthStopsAtHalfAMetre)
{
    form->EditGlub->setText("0,6");
    form->SpinButtonT01->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,5");
    form->EditGlub->setText("0,55");
    // 0,55 - 0,1 = 0,45 would pass the lower bound, so the click leaves the text alone instead of
    // moving it to 0,5.
    form->SpinButtonT01->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,55");
    form->SpinButtonT01->clickUp();
    EXPECT_EQ(form->EditGlub->text(), "0,65");
    // K takes no letter typed; one pasted is refused by the calculation, not on leaving.
    form->pFrame->EditPKV->setText("1");
    // With the cursor at the end, typed and inserted letters both go after the 1.
    form->pFrame->EditPKV->end(false);
    QTest::keyClicks(form->pFrame->EditPKV, "a");
    EXPECT_EQ(form->pFrame->EditPKV->text(), "1");
    EXPECT_FALSE(HasExitCheck(form->pFrame->EditPKV));
    form->pFrame->EditPKV->insert("a");
    form->Calculate(true);
    EXPECT_EQ(rec.texts().value(0), "\"1a\" - некорректное значение для коэффициента поправки.");
}

TEST_F(DVert, SavedDepthComesBackOnLoad)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "3");
    form->EditGlub->setText("0,5");
    form->btnScore->click();
    rec.queueInput(QString("Глубокий"));
    form->ButtonFrame1btnSaveClick();
    // The record keeps To, not T: 0,5 is stored, and EditT is expected to be 0,5 + 3/2 = 2 again
    // after loading.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT T FROM hist1 WHERE KodTip = 4").toDouble(), 0.5);
    form->EditGlub->setText("2");
    loadInDialog(form, {{6, "Расстояние от поверхности земли до заземлителя, м:"}});
    EXPECT_EQ(form->EditGlub->text(), "0,5");
    EXPECT_EQ(form->EditT->text(), "2");
    EXPECT_EQ(form->EditVS1->text(), "52,59");
}

TEST_F(DVert, FittingWritesBackLengthDepthAndT)
{
    setRod(form, "100", "1", "сталь круглая", "0,012", "1");
    form->EditGlub->setText("0,7");
    form->frmEU1->EditRtreb->setText("30");
    // At 3 m the result would be about 34,85, still above 30; at 4 m, with T = 0,7 + 4/2 = 2,7, it
    // is 27,42. T has to be written back together with L, or the fields would not match the
    // result.
    fitInDialog(form, "Длина стержня, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "4");
    EXPECT_EQ(form->EditT->text(), "2,7");
    EXPECT_EQ(form->EditVS1->text(), "27,42");
}

// The rod of 5 m cannot reach 4 Ом: the sweeps and the fitting fail, say why, and the form
// keeps the rod the user entered; a row taken from the sweep's table is written back.
TEST_F(DVert, AFailedSweepOrFittingKeepsTheRodAndSaysWhy)
{
    setRod(form, "100", "1", "сталь круглая", "0,016", "5");
    form->EditGlub->setText("0,7");
    form->btnScore->click();
    ASSERT_EQ(form->EditVS1->text(), "21,81");
    form->frmEU1->EditRtreb->setText("4");
    // Checked after each failed attempt: L, T and R have to be those of the 5 m rod, and saving
    // has to stay enabled because that result is still valid.
    const auto expectTheRodAsEntered = [this](const char* after) {
        EXPECT_EQ(form->EditDlina->text(), "5") << after;
        EXPECT_EQ(form->EditT->text(), "3,2") << after;
        EXPECT_EQ(form->EditVS1->text(), "21,81") << after;
        EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled()) << after;
    };

    TDiagForm* diag = DiagForm();
    // The sweep with a table opens a dialog that has to be closed from a callback, so the callback
    // is set before N2Click.
    whenShown(diag, [diag] { diag->btnClose->click(); });
    form->N2Click(form->EditDlina);
    EXPECT_EQ(diag->lblItog->text(), "подбор параметра неудачен.");
    expectTheRodAsEntered("the sweep with its table");
    // The sweep with a table reports its failure in the dialog's label, so no message box may have
    // appeared up to this point. The sweep without a table and the fitting use boxes instead.
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();

    form->N1Click(form->EditDlina);
    expectTheRodAsEntered("the sweep");
    fitInDialog(form, "Длина стержня, м");
    expectTheRodAsEntered("the fitting");
    // Each message names the best value of its own attempt: 12,1 at 10 m for the sweep, 21,81 at 5
    // m for the fitting.
    EXPECT_EQ(rec.texts(), (QStringList{"Подбор параметра \"Длина стержня, м\" неудачен. Наименьшее полученное сопротивление "
                                        "12,1 Ом при L = 10 м; расширьте диапазон L.",
                                        "Подбор параметров неудачен. Наименьшее полученное сопротивление 21,81 Ом при L = 5 м; "
                                        "расширьте диапазон L."}));

    // A double click on the row of 8 m takes it into the form.
    whenShown(diag, [diag] {
        // indexOf gives -1 when no row shows 8, and the assertion below keeps that out of the
        // model index.
        const int row = int(testsupport::readSweepTable(diag).column(0).indexOf("8"));
        ASSERT_GE(row, 0);
        emit diag->StringGrid1->doubleClicked(diag->StringGrid1->model()->index(row, 0));
        // The double click may already have closed the dialog, so the button is used only while it
        // is still visible.
        if (diag->isVisible()) diag->btnClose->click();
    });
    form->N2Click(form->EditDlina);
    EXPECT_EQ(form->EditDlina->text(), "8");
    // T follows the row taken: 0,7 + 8/2 = 4,7.
    EXPECT_EQ(form->EditT->text(), "4,7");
    EXPECT_EQ(form->EditVS1->text(), "14,65");
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "14,65");  // as a calculation of the rod gives it
}

TEST_F(DVert, ReportHasTheDepthLines)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "3");
    form->EditGlub->setText("0,5");
    form->btnScore->click();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("Глубина заложения заземлителя: Т = То+L/2 = 0,5+3/2 = 2 м.")) << text.toStdString();
    // The numerator 150 is 100 multiplied by the correction factor 1,5, and T = 2 comes from the
    // line checked above.
    EXPECT_TRUE(text.contains("R = 150/(2*3,1416*3) * [Ln(2*3/0,012) + 0,5*Ln((4*2+3)/(4*2-3))] = 52,59 Ом."))
        << text.toStdString();
    const draw::Bitmap bm = form->DrawScheme(200);
    EXPECT_EQ(bm.height(), 10 + 57 + 60);
}
