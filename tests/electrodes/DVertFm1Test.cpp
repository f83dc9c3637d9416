/*
 * Drives the form of a vertical rod in the ground from typed input to result, calculation line,
 * report, scheme, saving and fitting. The DVert1 fixture adds the form's registration to
 * VertFixture, and the tests work through `form` and through `rec`, which records message texts
 * and answers prompts. They compare displayed texts with decimal commas, so rounding is part of
 * what is checked. An answer or a dialog callback has to be queued before the call that opens the
 * dialog.
 */
#include "Database.h"
#include "DVertUn1.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "Formula.h"
#include "HistUnt1.h"
#include "KartaFrm.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SchemeBase.h"
#include "SpinStep.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

class DVert1 : public VertFixture<TDVertFm1> {
protected:
    // The base fixture is set up first and the form class is registered after it, before every
    // test body, so no test depends on another one having run earlier.
    void SetUp() override
    {
        VertFixture<TDVertFm1>::SetUp();
        electrodes::registerDVertFm1();
    }
};

TEST_F(DVert1, ResultsAndCalculationLine)
{
    struct Case {
        const char *soil, *ro0, *k, *size, *l, *t, *r;
    };
    // The last row traced: 5*Ln(1250) = 35,65, the two depth terms give about -0,10 and -0,33, and
    // 0,307*5 takes off 1,535, which leaves 33,69. Multiplied by 100/(2*3,1416*25) = 0,637 this is
    // 21,45. The second and fourth rows differ from the first only in depth, so they show R
    // falling as the rod goes deeper.
    for (const Case& c : {Case{"суглинок", "100", "1", "0,016", "5", "0,7", "20,62"},
                          Case{"суглинок", "100", "1", "0,016", "5", "3", "18,94"},
                          Case{"супесь", "300", "1,5", "0,012", "3", "0,5", "148,35"},
                          // No 0,5 m minimum on this form: a shallow top is computed.
                          Case{"суглинок", "100", "1", "0,016", "5", "0,1", "21,45"}}) {
        setRod(form, c.ro0, c.k, "сталь круглая", c.size, c.l);
        form->pFrame->selectSoil(c.soil);
        form->pFrame->ComboGruntChange();
        // ρ0 is written again after the soil has been chosen, so the row's own value stands
        // whatever the soil change puts into the field.
        form->pFrame->EditRo0->setText(c.ro0);
        form->EditGlub->setText(c.t);
        form->btnScore->click();
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.t;
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The line belongs to the last row of the loop, so adding or reordering rows changes the text
    // expected here.
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 100 / (2*3,1416*5*5) * [5*Ln(4*5/0,016) + (5+0,1)*Ln((5+0,1)/(5+2*0,1)) + 0,1*Ln(2*0,1/(5+2*0,1))"
              " - 0,307*5] = 21,45 Ом");
}

TEST_F(DVert1, ChecksInOrder)
{
    setRod(form, "100", "1", "сталь круглая", "0,012", "3");
    form->EditGlub->setText("0");
    form->Calculate(true);
    form->EditGlub->setText("0,7");
    // Length equal to the diameter is still refused: the rod has to be strictly longer. The depth
    // is back at 0,7, so the length is the only wrong value.
    form->EditDlina->setText("0,012");
    form->Calculate(true);
    // With L = 0,013 and D = 0,012 the terms are about 0,019 - 0,488 - 0,006 - 0,004 = -0,48. The
    // length check passes, and the refusal comes from the sign of the result.
    form->EditDlina->setText("0,013");
    form->Calculate(true);
    form->pFrame->EditRo0->setText("100000");
    form->Calculate(true);
    // K takes no letter typed; one pasted is refused by the calculation, not on leaving.
    form->pFrame->EditPKV->setText("1");
    // The cursor goes to the end so that the letter lands after the 1 and the refused text reads
    // "1a".
    form->pFrame->EditPKV->end(false);
    QTest::keyClicks(form->pFrame->EditPKV, "a");
    EXPECT_EQ(form->pFrame->EditPKV->text(), "1");
    EXPECT_FALSE(HasExitCheck(form->pFrame->EditPKV));
    form->pFrame->EditPKV->insert("a");
    form->Calculate(true);
    const QStringList texts = rec.texts();
    // Each of the five calculations stops at its first failed check and leaves one text, so
    // texts[i] belongs to the i-th call. The size is asserted because the indexing below needs it.
    ASSERT_EQ(texts.size(), 5) << texts.join("|").toStdString();
    EXPECT_EQ(texts[0], "Значение расстояния от поверхности земли должно быть больше 0.");
    EXPECT_EQ(texts[1], "Ошибка. Длина вертикального стержня должна быть больше диаметра.");
    // A rod just longer than its diameter, 0,7 m down: the formula's sum is below 0.
    EXPECT_EQ(texts[2], "Ошибка. При заданных значениях расчетная формула неприменима: сопротивление растеканию "
                        "получается не больше нуля. Проверьте исходные данные.");
    EXPECT_TRUE(texts[3].startsWith("Ошибка. Допустимые значения удельного сопротивления грунта: ")) << texts[3].toStdString();
    EXPECT_EQ(texts[4], "\"1a\" - некорректное значение для коэффициента поправки.");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditRaschet->text(), "");
}

TEST_F(DVert1, DepthSpinsLikeTheLength)
{
    form->EditGlub->setText("0,3");
    form->SpinButtonT01->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,2");
    form->SpinButtonT01->clickDown();
    // The first of these clicks gives 0,1. The second would reach 0, a depth the calculation
    // refuses, and leaves the text as it is.
    form->SpinButtonT01->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,1");
    form->SpinButtonT1->clickUp();
    EXPECT_EQ(form->EditGlub->text(), "1,1");
}

TEST_F(DVert1, SavedUnderItsCodeAndLoaded)
{
    setRod(form, "100", "1", "сталь круглая", "0,016", "5");
    form->EditGlub->setText("3");
    form->btnScore->click();
    // Saving asks for a name; the answer has to be waiting before the handler runs.
    rec.queueInput(QString("Мелкий"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT T FROM hist1 WHERE KodTip = 302").toString(), "3");
    // The depth is changed after saving, so the 3 expected below can only come from the stored
    // record.
    form->EditGlub->setText("0,7");
    loadInDialog(form, {{6, "Расстояние от поверхности земли до заземлителя, м:"}});
    EXPECT_EQ(form->EditGlub->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "18,94");
}

TEST_F(DVert1, FittingKeepsTheDepth)
{
    setRod(form, "100", "1", "сталь круглая", "0,016", "1");
    form->EditGlub->setText("0,2");
    form->frmEU1->EditRtreb->setText("30");
    // Fitting lengthens the rod until R is no more than 30: 3 m gives about 32,39 and 4 m gives
    // 25,59, so 4 is kept.
    fitInDialog(form, "Длина стержня, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "4");
    EXPECT_EQ(form->EditGlub->text(), "0,2");
    // Recalculating from the fitted fields has to give a result that matches the length written
    // back.
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "25,59");
}

TEST_F(DVert1, ReportHeadingHasNoOneAndSquaredLength)
{
    setRod(form, "100", "1", "сталь круглая", "0,016", "5");
    form->EditGlub->setText("0,7");
    form->btnScore->click();
    form->ButtonFrame1->btnPicture->setChecked(false);
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();  // reports append
    form->ButtonFrame1btnReportClick();
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.startsWith("Вертикальный заземлитель в земле.\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Расстояние от поверхности земли до верхнего края заземлителя: Т = 0,7 м.")) << text.toStdString();
    // "52" is 5 squared: plain text drops the raised position of the exponent. The calculation
    // line on the form writes 5*5 instead.
    EXPECT_TRUE(text.contains("R = 100 / (2*3,1416*52) * [5*Ln(4*5/0,016) + (5+0,7)*Ln((5+0,7)/(5+2*0,7)) + "
                              "0,7*Ln(2*0,7/(5+2*0,7)) - 0,307*5] = 20,62 Ом."))
        << text.toStdString();
    EXPECT_EQ(form->windowTitle(), "Вертикальный заземлитель в земле 1.");
    // The height of the scheme is the depth of the top plus the rod length, each scaled
    // separately, plus 60 pixels of margins. Scaling the sum 5,7 at once could round differently.
    EXPECT_EQ(form->DrawScheme(200).height(), draw::MetersToPixels(200, 0.7) + draw::MetersToPixels(200, 5) + 60);
}

TEST_F(DVert1, PotentialsTakeTheTopDepth)
{
    setRod(form, "100", "1", "сталь круглая", "0,016", "5");
    form->EditGlub->setText("0,7");
    form->btnScore->click();
    // The flag proves that the callback ran; without it a dialog that never opened would skip the
    // checks inside unnoticed.
    bool shown = false;
    onNextModal([&shown] {
        shown = true;
        TKartaFrm* karta = TCalcForm::PotentialWindow();
        EXPECT_EQ(karta->lblTo->text(), "Т - расстояние от поверхности земли, м:");
        EXPECT_EQ(karta->EditTo_->text(), "0,7");
        EXPECT_EQ(karta->EditRz_->text(), "20,62");
        karta->close();
    });
    form->btnPotencial->click();
    EXPECT_TRUE(shown);
}

TEST_F(DVert1, FormulaPicturesAreCutToTheirText)
{
    draw::Bitmap bm = NewFormulaBitmap();
    TDVertFm1::DrawFormulaR(bm);
    EXPECT_GT(bm.width(), 300);
    EXPECT_LT(bm.width(), 1000);
    setRod(form, "100", "1", "сталь круглая", "0,016", "5");
    form->btnScore->click();
    form->ButtonFrame1->btnPicture->setChecked(false);
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();  // reports append
    form->ButtonFrame1btnNewReportClick();
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.startsWith("Вертикальный заземлитель в земле.\n")) << text.toStdString();
    // Qt puts one object replacement character into plain text for each embedded image, so this
    // counts two pictures although btnPicture is off.
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 2) << text.toStdString();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}
