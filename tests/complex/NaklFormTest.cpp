/*
 * Checks the form that calculates a grounding of 2 to 4 inclined electrodes in homogeneous soil.
 * The fixture sets D = 0,02, L = 10 and N = 2; the form looks up An by N in nakl_elek and shows R
 * = ρ/(2π*N*L) * [Ln(2*L/D)+An], which the tests compare as text. Others change the table, drive
 * the fitting by hand, or follow a result through saving, loading and the reports.
 */
#include "CoefRayTables.h"
#include "ComplexFixture.h"
#include "CountEdit.h"
#include "Database.h"
#include "DbGrid.h"
#include "EUFrame.h"
#include "NaklUnit.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "StarShots.h"
#include "btnFrame.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <numbers>

namespace {

class Nakl : public ComplexFixture<TNaklForm> {
protected:
    void SetUp() override
    {
        ComplexFixture<TNaklForm>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        TfrmSech::selectText(form->frmSech1->cmbSech, "сталь круглая");
        form->frmSech1->cmbSechChange();
        TfrmSech::selectText(form->frmSech1->cmbDiam, "0,02");
        form->frmSech1->cmbDiamChange();
        form->EditDlina->setText("10");
        form->SpinN->setValue(2);
    }
};

}  // namespace

TEST_F(Nakl, ResistanceAndCalculationLine)
{
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditAn->text(), "1,926");
    // (Ln(2*10/0,02) + 1,926) * 100/(2π*2*10)
    EXPECT_EQ(form->EditVS1->text(), "7,03");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (2*3,142*2*10) * [Ln(2*10/0,02)+1,926] = 7,03 Ом");
    // The table's page titles its columns.
    EXPECT_EQ(form->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), "N, шт.");
}

TEST_F(Nakl, Checks)
{
    // The first row makes L equal to D, which is refused because L has to be greater. 151 is just
    // above the range of this soil.
    expectCheckMessages({
        {form->EditDlina, "0,02", "Ошибка. Длина электрода должна быть больше его диаметра."},
        {form->SpinN, "5", "Ошибка. Количество электродов заземлителя должно быть в пределах от 2 до 4."},
        {form->EditDlina, "", "Введите значение длины электрода."},
        {form->pFrame->EditRo0, "151", "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."},
    }, {form->EditAn});
    // A diameter just below the length passes ("L >> D" is advice); a strip counts as 0,5*B.
    form->EditDlina->setText("0,021");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    TfrmSech::selectText(form->frmSech1->cmbSech, "сталь полосовая");
    form->frmSech1->cmbSechChange();
    TfrmSech::selectText(form->frmSech1->cmbDiam, "0,04x0,004");
    form->frmSech1->cmbDiamChange();
    form->EditDlina->setText("10");
    form->btnScore->click();
    // Half of the 0,04 m width is 0,02 again, so the logarithm has the same argument as with the
    // round bar.
    EXPECT_TRUE(form->EditRaschet->text().contains("[Ln(2*10/0,02)+")) << form->EditRaschet->text().toStdString();
}

TEST_F(Nakl, CoefficientAnOverTheTable)
{
    // N between two stored counts is interpolated; beyond them the nearest row holds.
    ASSERT_TRUE(db::exec("DELETE FROM nakl_elek WHERE N = 3"));
    coef::Result an = coef::InterpolateNaklAn(3);
    ASSERT_TRUE(an.value.has_value());
    EXPECT_EQ(an.rows, 2);
    // N = 3 lies half-way between 2 and 4: (1,926+4,87)/2 = 3,398. The stored value is 3,397, so
    // the last digit tells interpolation from a row that was not deleted.
    EXPECT_DOUBLE_EQ(*an.value, num::round((1.926 + 4.87) / 2, 3));
    // The row of 3 goes back in before that of 2 is removed. It is then the lowest count left, and
    // N = 2 takes its 3,397.
    ASSERT_TRUE(db::exec("INSERT INTO nakl_elek (N, An) VALUES (3, 3.397)"));
    ASSERT_TRUE(db::exec("DELETE FROM nakl_elek WHERE N = 2"));
    an = coef::InterpolateNaklAn(2);
    ASSERT_TRUE(an.value.has_value());
    EXPECT_DOUBLE_EQ(*an.value, 3.397);
    // An empty table gives no coefficient: a message and no result, not R from the logarithm.
    ASSERT_TRUE(db::exec("DELETE FROM nakl_elek"));
    rec.clear();
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. В таблице коэффициентов \"nakl_elek.db\" нет ячейки")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    FitHost host = form->fitHost();
    host.start();
    EXPECT_FALSE(host.compute().valid);
}

TEST_F(Nakl, FittingEndsOnTheLastCombination)
{
    FitHost host = form->fitHost();
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_EQ(names, (QStringList{"Удельное сопротивление грунта, Ом м", "Коэффициент поправки", "Длина электрода, м",
                                  "Количество электродов, шт."}));
    host.start();
    host.setValue("Количество электродов, шт.", 3);
    const FitStep ok = host.compute();
    // This step has to succeed first; without results on the way, the empty edits at the end would
    // prove nothing.
    ASSERT_TRUE(ok.valid);
    // A last combination with L not above D clears the results; the edits show it.
    host.setValue("Длина электрода, м", 0.02);
    EXPECT_FALSE(host.compute().valid);
    FitOutcome out;
    // The run ends on a combination the checks refuse, so out.r is left unset. The inputs still
    // keep the last values tried.
    out.end = FitEnd::Exhausted;
    out.violated = true;
    out.evaluations = 2;
    host.finish(out);
    EXPECT_EQ(form->EditDlina->text(), "0,02");
    EXPECT_EQ(form->SpinN->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditAn->text(), "");
}

TEST_F(Nakl, SaveLoadAndReports)
{
    form->SpinN->setValue(3);
    form->btnScore->click();
    // R is kept as the shown text, about 5,47, so loading and the report both have to repeat the
    // form's own rounding.
    const QString r = form->EditVS1->text();
    rec.queueInput(QString("Наклонные"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT Vert FROM hist1 WHERE KodTip = 403").toDouble(), 3);
    EXPECT_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 403").toDouble(), 10);
    form->SpinN->setValue(2);
    form->EditDlina->setText("5");
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->SpinN->text(), "3");
    EXPECT_EQ(form->EditDlina->text(), "10");
    EXPECT_EQ(form->EditVS1->text(), r);

    const QString text = report(false);
    for (const QString& line : {QString("Количество электродов заземляющего устройства N = 3 шт."),
                                QString("Коэффициент An = F(N) = F(3) = 3,397."), QString("/(2*П*N*L) * [Ln(2*L/D)+An], Ом."),
                                "R = 100/(2*3,142*3*10) * [Ln(2*10/0,02)+3,397] = " + r + " Ом."})
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    // Leaving out the installation removes its section and also the conclusion that compares R
    // with the required value.
    form->frmEU1->chkInclude->setChecked(false);
    const QString pictures = report(true);
    EXPECT_FALSE(pictures.contains("R = 100/(2*3,14"));
    EXPECT_FALSE(pictures.contains("Тип электроустановки"));
    EXPECT_FALSE(pictures.contains("Так как R"));
}

TEST_F(Nakl, SchemeViewsAndFormula)
{
    // L = 10 m at 1 : 400: w = 95 pixels, its projection 67.
    form->SpinN->setValue(2);
    draw::StarViews v = form->DrawSchemeViews(400);
    // The projection is 95*cos 45° = 67. Two electrodes lie side by side in the front view, 134
    // plus margins of 110, and add no width to the side view.
    EXPECT_EQ(v.main.width(), 2 * 67 + 110);
    EXPECT_EQ(v.left.width(), 110);
    form->SpinN->setValue(3);
    v = form->DrawSchemeViews(400);
    // 34 is half of 67, rounded up: with three electrodes the front view has a full projection on
    // one side and half of one on the other.
    EXPECT_EQ(v.main.width(), 67 + 34 + 110);
    EXPECT_EQ(v.left.width(), 2 * 67 + 90);
    form->SpinN->setValue(4);
    v = form->DrawSchemeViews(400);
    EXPECT_EQ(v.left.width(), 2 * 67 + 110);
    EXPECT_EQ(v.top.height(), 67 + 30 + 67 + 55 - 30);
    draw::Bitmap bm(2000, 10);
    TNaklForm::DrawFormulaR(bm);
    EXPECT_GT(bm.width(), 100);
    EXPECT_LT(bm.width(), 1000);
}

TEST_F(Nakl, ScreenshotsWhenAsked)
{
    const QString folder = starShotsFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    saveStarShots(form, folder, "NaklForm", 1, {2, 3, 4});
}
