/*
 * Checks the form that calculates rays with vertical electrodes in two-layer soil against worked
 * numbers. The fixture fills in one example with R = 2,6 Ом; the tests change single inputs, click
 * the score button, and read results from the edits and messages from rec. Fitting goes through a
 * FitHost instead: start, then setValue and compute for a step, then finish to write the outcome
 * to the form. The coefficient lookups are also called directly, and one test deletes a table row
 * to see the form refuse a result.
 */
#include "CoefRayTables.h"
#include "ComplexFixture.h"
#include "CountEdit.h"
#include "Database.h"
#include "DbGrid.h"
#include "EUFrame.h"
#include "LuchVert2U.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "StarShots.h"
#include "btnFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

class LuchVert2 : public ComplexFixture<TLuchVert2F> {
protected:
    void SetUp() override
    {
        ComplexFixture<TLuchVert2F>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        setSoil(form->pFrame1, "глина", "50");
        // Strip 40x4: D = 0,02.
        TfrmSech::selectText(form->frmSech1->cmbSech, "сталь полосовая");
        // The handlers are called by hand after each choice. The section type goes first, because
        // the size looked up next, 0,04x0,004, is one of strip steel.
        form->frmSech1->cmbSechChange();
        TfrmSech::selectText(form->frmSech1->cmbDiam, "0,04x0,004");
        form->frmSech1->cmbDiamChange();
        // These inputs give D/L = 0,02/10 = 0,002; Lв/(N*L) = 5/(2*10) = 0,25; a/Lв = 5/5 = 1 and
        // (H-T)/Lв = (2-0,7)/5 = 0,26, all inside the checked ranges.
        for (auto [e, t] : {std::pair{form->EditH, "2"}, {form->EditGlub, "0,7"}, {form->EditDlina, "10"},
                            {form->EditLv, "5"}, {form->EditA, "5"}})
            e->setText(t);
        form->SpinN->setValue(2);
        form->chkCenterVert->setChecked(true);
        form->UpdateRatios();
        form->UpdateRanges();
    }
    QStringList ranges() const
    {
        // The expected lists in RangeLabels rely on this order: H, T, L, N, Lв, a.
        return {form->lblRangeH->text(), form->lblRangeT->text(), form->lblRangeL->text(),
                form->lblRangeN->text(), form->lblRangeLv->text(), form->lblRangeA->text()};
    }
};

}  // namespace

TEST_F(LuchVert2, RatiosCountAndResistance)
{
    EXPECT_EQ(form->EditP1_P2->text(), "2");
    EXPECT_EQ(form->EditD_L->text(), "0,002");
    EXPECT_EQ(form->EditLv_N_L->text(), "0,25");
    EXPECT_EQ(form->EditA_Lv->text(), "1");
    EXPECT_EQ(form->EditH_T_Lv->text(), "0,26");
    // Two rays of 10 m with an electrode every 5 m give 4, and the centre one makes 5.
    EXPECT_EQ(form->EditNv->text(), "5");
    EXPECT_EQ(form->DBGrid2->model()->headerData(0, Qt::Horizontal).toString(), "Lв/(N*L)");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // A of the node (0,002; 2) as stored; Sв between Lв/(N*L) 0,2 and 0,3; ρэ/ρ2 over both keys.
    EXPECT_EQ(form->EditKoefA->text(), "0,7668");
    EXPECT_EQ(form->EditSb->text(), "0,567");
    EXPECT_EQ(form->EditPe_P2->text(), "1,196");
    // The product is 2,59996, shown as 2,6; the 50 in it is the resistivity of the lower layer.
    EXPECT_EQ(form->EditVS1->text(), "2,6");
    EXPECT_EQ(form->EditRaschet->text(), "R = 1,196 * 0,7668 * 0,567 * 50/10 = 2,6 Ом");
    // The centre electrode changes Nв only.
    form->chkCenterVert->setChecked(false);
    EXPECT_EQ(form->EditNv->text(), "4");
    EXPECT_EQ(form->EditVS1->text(), "2,6");
    // Rays at the surface pass; the shown (H-T)/Lв treats T = 0 as not given.
    form->EditGlub->setText("0");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditH_T_Lv->text(), "");
    EXPECT_NE(form->EditVS1->text(), "");
}

TEST_F(LuchVert2, TableLookups)
{
    // A node as stored, unrounded.
    coef::Result r = coef::InterpolateLuchA(0.002, 2);
    ASSERT_TRUE(r.value.has_value());
    EXPECT_EQ(r.rows, 1);
    EXPECT_DOUBLE_EQ(*r.value, 0.7668);
    // Between nodes in both keys: four rows, each step to 3 decimals.
    // (1; 0,2..0,3) gives 1, (1,5; 0,2..0,3) gives 1,116, and half-way between them 1,058.
    r = coef::InterpolateLuchVertPeP2(1.25, 0.25);
    ASSERT_TRUE(r.value.has_value());
    EXPECT_EQ(r.rows, 4);
    EXPECT_DOUBLE_EQ(*r.value, 1.058);
    // Beyond the last node the edge holds.
    const coef::Result edge = coef::InterpolateLuchVertB(0.25, 20);
    // The first key is the same in both calls, so they differ in a/Lв alone; 8 is also the highest
    // a/Lв the form accepts.
    const coef::Result last = coef::InterpolateLuchVertB(0.25, 8);
    ASSERT_TRUE(edge.value && last.value);
    EXPECT_DOUBLE_EQ(*edge.value, *last.value);
}

TEST_F(LuchVert2, ChecksOfTheMethod)
{
    // Each row puts one value into one input and names the message that must follow. The helper
    // puts the old value back: the last row empties L, yet the calculation below passes. Where
    // several checks would fail, the first one speaks: Lв = 0,3 gives Lв/(N*L) = 0,015 and also
    // a/Lв = 16,7, and the former is reported.
    expectCheckMessages({
        {form->EditDlina, "100", "Ошибка. Отношение диаметра луча к его длине D/L должно быть в пределах от 0,00025 до 0,004."},
        {form->EditLv, "0,3", "Ошибка. Отношение длины вертикального электрода к суммарной длине всех лучей Lв/(N*L) должно быть в "
                              "пределах от 0,02 до 1."},
        {form->EditA, "1", "Ошибка. Отношение расстояния между вертикальными электродами к длине вертикального электрода A/Lв должно "
                           "быть в пределах от 0,5 до 8."},
        {form->EditH, "1", "Ошибка. Отношение разницы толщины верхнего слоя земли и глубины заложения к длине вертикального "
                           "электрода (H-T)/Lв должно быть в пределах от 0,1 до 1."},
        {form->SpinN, "7", "Ошибка. Количество лучей заземлителя должно быть пределах от 2 до 6 шт."},
        {form->EditA, "10,001", "Ошибка. Длина отдельного луча заземлителя не должна быть меньше расстояния между соседними "
                                "вертикальными электродами."},
        {form->EditDlina, "", "Введите значение длины луча."},
    });
    // The bounds belong to the ranges: L equal to a, (H-T)/Lв = 1 and a/Lв = 2.
    form->EditA->setText("10");
    form->EditH->setText("5,7");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_NE(form->EditVS1->text(), "");
    // ρ1/ρ2 below 1.
    setSoil(form->pFrame, "суглинок", "40");
    rec.clear();
    form->btnScore->click();
    // 40/50 = 0,8 is below the bound of 1. Comparing the whole list also proves that no second
    // message follows.
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли p1/p2 должно "
                                       "быть в пределах от 1 до 100."});
}

TEST_F(LuchVert2, RangeLabels)
{
    // The ratios are checked rounded: each bound is the last value of 5 decimals they take.
    EXPECT_EQ(ranges(), (QStringList{"( 1,19975 <= H <= 5,70025 )", "( 0 <= T <= 1,50024 )", "( 5 <= L <= 80,0016 )",
                                     "( 2 <= N <= 6 )", "( 1,29994 <= Lв <= 10,001 )", "( 2,49975 <= a <= 10,00005 )"}));
    // The labels of a bound that needs a depth are empty at T = 0; a range whose low lies above
    // its high reads "?".
    form->EditGlub->setText("0");
    form->EditDlina->setText("0,5");
    // To keep Lв/(N*L) at 1 or less N would have to be 5/0,5 = 10, above the limit of 6; a would
    // have to reach 2,5 with L only 0,5. T keeps its label, since its bound comes from H and Lв.
    EXPECT_EQ(ranges(), (QStringList{"", "( 0 <= T <= 1,50024 )", "( 5 <= L <= 80,0016 )", "?", "", "?"}));
}

TEST_F(LuchVert2, LinkedInputsMoveOnTypedChangesOnly)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    // L from 10 to 2: N is raised to Ceil(5/2), a lowered to L; Lв stays within [0,12; 6].
    type(form->EditDlina, "2");
    EXPECT_EQ(form->SpinN->text(), "3");
    EXPECT_EQ(form->EditA->text(), "2");
    EXPECT_EQ(form->EditLv->text(), "5");
    // a: L is raised to it, Lв kept within [a/8; 2a].
    type(form->EditA, "12");
    EXPECT_EQ(form->EditDlina->text(), "12");
    EXPECT_EQ(form->EditLv->text(), "5");
    type(form->EditA, "2");
    EXPECT_EQ(form->EditDlina->text(), "12");
    // The limits [2/8; 2*2] = [0,25; 4] cut Lв from 5 to 4. L stays at 12, because this rule
    // raises it to a but does not lower it.
    EXPECT_EQ(form->EditLv->text(), "4");
    // A change made by the program moves nothing.
    form->EditDlina->clearFocus();
    // The focus is taken away first so that the new text does not count as typed; a typed 1 would
    // lower a from 2 to 1.
    form->EditDlina->setText("1");
    EXPECT_EQ(form->EditA->text(), "2");
    // With T = 0 the rules of H, T and Lв need a depth and move nothing.
    form->EditDlina->setText("12");
    type(form->EditGlub, "0");
    // With a depth given, (H-T)/Lв near 20/4 = 5 would be above 1 and would call for a longer Lв.
    type(form->EditH, "20");
    EXPECT_EQ(form->EditLv->text(), "4");
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    type(form->EditDlina, "1");
    EXPECT_EQ(form->EditA->text(), "2");
}

TEST_F(LuchVert2, MissingTableCellGivesNoResult)
{
    // The example asks for Lв/(N*L) = 0,25 at a/Lв = 1, between the rows 0,2 and 0,3. With one of
    // the two gone the lookup must not make do with the other.
    ASSERT_TRUE(db::exec("DELETE FROM LuchVert_B WHERE Lv_N_L = 0.3 AND A_Lv = 1"));
    rec.clear();
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. В таблице коэффициентов \"LuchVert_B.db\" нет ячейки")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditSb->text(), "");
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
    // Fitting counts the step as violated, never as a success.
    FitHost host = form->fitHost();
    host.start();
    EXPECT_FALSE(host.compute().valid);
}

TEST_F(LuchVert2, FittingSkipsLengthsBelowTheSpacing)
{
    FitHost host = form->fitHost();
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_EQ(names, (QStringList{"Удельное сопротивление верхнего слоя грунта, Ом м", "Коэффициент поправки верхнего слоя",
                                  "Удельное сопротивление нижнего слоя грунта, Ом м", "Коэффициент поправки нижнего слоя",
                                  "Толщина (мощность) верхнего слоя земли, м", "Длина луча, м", "Количество лучей, шт.",
                                  "Длина вертикального электрода, м", "Расстояние между вертикальными электродами, м"}));
    host.start();
    // 3 and 4 m are shorter than a = 5. The 5 m tried next equals a and gives D/L = 0,02/5 =
    // 0,004, the top of that range, so it is accepted.
    for (double l : {3.0, 4.0}) {
        host.setValue("Длина луча, м", l);
        EXPECT_FALSE(host.compute().valid) << l;
    }
    host.setValue("Длина луча, м", 5);
    const FitStep step = host.compute();
    ASSERT_TRUE(step.valid);
    FitOutcome out;
    out.end = FitEnd::Found;
    out.r = step.r;
    out.evaluations = 3;
    host.finish(out);
    EXPECT_EQ(form->EditDlina->text(), "5");
    EXPECT_EQ(form->EditVS1->text(), num::general(step.r));
    // The 3 stands for the characters of " Ом", so the line has to end with exactly the number
    // shown as the result.
    EXPECT_EQ(form->EditRaschet->text().right(form->EditVS1->text().size() + 3), form->EditVS1->text() + " Ом");
}

TEST_F(LuchVert2, SweepOfRaysWithTheLinkMovesLengths)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    form->EditLv->setText("1");
    FitHost host = form->fitHost(true);
    // The columns show the lengths that the link moves along with N. They are fetched before the
    // run, but cell is called after setValue and gives the values of that moment.
    const auto columns = host.sweepColumns("Количество лучей, шт.");
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].title, "L, м");
    EXPECT_EQ(columns[1].title, "Lв, м");
    host.start();
    // N = 6 with Lв = 1: L is lowered to Lв/(0,02*6); Lв then meets 0,02*N*L.
    host.setValue("Количество лучей, шт.", 6);
    // 1/(0,02*6) = 8,333. The former L = 10 would give Lв/(N*L) = 1/60 = 0,017, below the bound of
    // 0,02.
    EXPECT_EQ(columns[0].cell(), "8,333");
    EXPECT_EQ(columns[1].cell(), "1");
}

TEST_F(LuchVert2, SaveAndLoad)
{
    form->chkCenterVert->setChecked(false);
    form->btnScore->click();
    // The queued text answers the question for a name, so it has to be there before the save
    // click.
    rec.queueInput(QString("Лучи"));
    form->ButtonFrame1btnSaveClick();
    // The unchecked centre box is stored as 0. Vert holds 5 and so is not the count Nв, which is 4
    // here.
    EXPECT_EQ(db::scalar("SELECT D2 FROM hist1 WHERE KodTip = 402").toDouble(), 0);
    EXPECT_EQ(db::scalar("SELECT Gor FROM hist1 WHERE KodTip = 402").toDouble(), 2);
    EXPECT_EQ(db::scalar("SELECT Vert FROM hist1 WHERE KodTip = 402").toDouble(), 5);
    EXPECT_EQ(db::scalar("SELECT Grunt1 FROM hist1 WHERE KodTip = 402").toString(), "глина");
    form->EditDlina->setText("20");
    form->chkCenterVert->setChecked(true);
    // A modal dialog holds its caller until it is closed, so the answer is arranged before the
    // load click.
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditDlina->text(), "10");
    EXPECT_FALSE(form->chkCenterVert->isChecked());
    EXPECT_EQ(form->EditNv->text(), "4");
    EXPECT_EQ(form->EditVS1->text(), "2,6");
}

TEST_F(LuchVert2, CopyAndPaste)
{
    form->chkCenterVert->setChecked(false);
    form->frmSech1->SetListMode(0);
    form->ButtonFrame1btnCopyClick();
    EXPECT_TRUE(form->ButtonFrame1->btnPaste->isEnabled());
    form->chkCenterVert->setChecked(true);
    form->EditA->setText("4");
    form->SpinN->setValue(3);
    form->ButtonFrame1btnPasteClick();
    EXPECT_FALSE(form->chkCenterVert->isChecked());
    EXPECT_EQ(form->EditA->text(), "5");
    EXPECT_EQ(form->SpinN->text(), "2");
    EXPECT_EQ(form->frmSech1->GetListMode(), 0);
    // The score button is not clicked in this test, so the result comes from pasting itself.
    EXPECT_EQ(form->EditVS1->text(), "2,6");
}

TEST_F(LuchVert2, Reports)
{
    form->btnScore->click();
    QString text = report(false);
    for (const char* line : {"Грунт в месте расположения заземляющего устройства:", "Длина отдельного луча: L = 10 м.",
                             "Количество вертикальных электродов: Nв = 5 шт.", "D/L = 0,02/10 = 0,002.",
                             "Lв/(N*L) = 5/(2*10) = 0,25.", "(H-T)/Lв = (2-0,7)/5 = 0,26.", "A = F(D/L; N) = F(0,002; 2) = 0,7668.",
                             "Sв = F(Lв/(N*L); a/Lв) = F(0,25; 1) = 0,567.", "R = 1,196 * 0,7668 * 0,567 * 50/10 = 2,6 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(text.contains("поправочный коэффициент"));
    // "1,0" is no "1": the correction sentence is written.
    form->pFrame1->EditPKV->setText("1,0");
    form->btnScore->click();
    text = report(true);
    EXPECT_TRUE(text.contains("поправочный коэффициент 1,0")) << text.toStdString();
    EXPECT_FALSE(text.contains("R = 1,196 * 0,7668"));
    EXPECT_TRUE(text.contains("Сопротивление сложного заземлителя:"));
}

TEST_F(LuchVert2, SchemeViewsAndFormula)
{
    // L = 10 at 1 : 400 is 95 pixels; N = 2 draws both rays whole beside the margin.
    form->SpinN->setValue(2);
    const draw::StarViews two = form->DrawSchemeViews(400);
    const int u = draw::MetersToPixels(400, 10);
    EXPECT_EQ(u, 95);
    // The scale is linear, 9,5 pixels per metre.
    EXPECT_EQ(draw::MetersToPixels(400, 40), 380);
    form->SpinN->setValue(4);
    const draw::StarViews four = form->DrawSchemeViews(400);
    EXPECT_EQ(four.main.width(), two.main.width());
    // Four rays widen the side view by at least 2*95 = 190 pixels.
    EXPECT_GT(four.left.width(), two.left.width() + 2 * u - 1);
    // 2000 is only room to draw in: DrawFormulaR changes the bitmap's width to fit the formula,
    // and the two bounds catch one left uncut or cut to almost nothing.
    draw::Bitmap bm(2000, 10);
    TLuchVert2F::DrawFormulaR(bm);
    EXPECT_GT(bm.width(), 100);
    EXPECT_LT(bm.width(), 1000);
}

TEST_F(LuchVert2, ScreenshotsWhenAsked)
{
    const QString folder = starShotsFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    saveStarShots(form, folder, "LuchVert2F", 2, {2, 3, 5});
}
