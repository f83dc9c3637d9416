// The ray electrodes in homogeneous soil: the multi-ray star in the ground, the star at the
// surface and the seven layouts.
#include "CountEdit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DiagForm.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "HistUnt1.h"
#include "KitHooks.h"
#include "Luch2Unt.h"
#include "LuchUnit.h"
#include "LuchUnt1.h"
#include "MissingCoefficient.h"
#include "NumText.h"
#include "ParPodFm.h"
#include "ReportWindow.h"
#include "SpecUnit.h"
#include "SpinStep.h"
#include "ULuchUnt.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"
#include "pFrame.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QAbstractItemModel>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <utility>

namespace {

class LuchFrm1Test : public VertFixture<TLuchFrm1> {
protected:
    // The star of the method's example: ρ 100, l 5, T 0,7, D 0,01, N 3 with k 0,8.
    void example()
    {
        db::exec("UPDATE Kiluch1 SET KI = 0.8 WHERE N = 3 AND Diam = 0.01 AND Dlina = 5");
        setRod(form, "100", "1", "сталь круглая", "0,01", "5");
        form->EditGlub->setText("0,7");
        form->SpinN->setText("3");
    }
};

}  // namespace

TEST_F(LuchFrm1Test, ResultAndCalculationLine)
{
    example();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditKI->text(), "0,8");
    EXPECT_EQ(form->EditVS1->text(), "10,85");
    EXPECT_EQ(form->EditRaschet->text(), "R = [100 / (2*3,1416*5) * Ln(5*5/(0,7*0,01))] / [3*0,8] = 10,85 Ом");
}

TEST_F(LuchFrm1Test, BoundsOfLengthDepthAndCount)
{
    struct Case {
        const char *l, *t, *n, *message;  // message empty: accepted
    };
    const Case cases[] = {
        {"2,5", "0,6", "3", ""},
        {"2,4999", "0,6", "3", "Ошибка. Длина луча должна быть пределах от 2,5 до 30 м."},
        {"2,8", "0,7", "3", "Ошибка. Длина луча должна быть больше глубины заложения более чем в 4 раза."},
        {"2,81", "0,7", "3", ""},
        // l > 4T reads T to three decimals, as the depth's range does: 0,70249 is 0,702 there.
        {"2,809", "0,70249", "3", ""},
        {"2,5", "0,6249", "3", "Ошибка. Длина луча должна быть больше глубины заложения более чем в 4 раза."},
        {"30,001", "0,7", "3", "Ошибка. Длина луча должна быть пределах от 2,5 до 30 м."},
        {"5", "0,8004", "3", ""},
        {"5", "0,8006", "3", "Ошибка. Глубина заложения должна быть пределах от 0,3 до 0,8 м."},
        {"5", "0,7", "7", "Ошибка. Количество лучей заземлителя должно быть пределах от 2 до 6 шт."},
        {"0,01", "0,001", "3", "Ошибка. Длина луча должна быть больше диаметра."},
    };
    for (const Case& c : cases) {
        setRod(form, "100", "1", "сталь круглая", "0,01", c.l);
        form->EditGlub->setText(c.t);
        form->SpinN->setText(c.n);
        rec.clear();
        form->btnScore->click();
        EXPECT_EQ(rec.texts().join("|"), QString::fromUtf8(c.message)) << c.l << " " << c.t << " " << c.n;
        EXPECT_EQ(form->EditVS1->text().isEmpty(), *c.message != 0) << c.l;
    }
}

TEST_F(LuchFrm1Test, MissingCoefficientStopsWithTheTableMessage)
{
    example();
    db::exec("DELETE FROM Kiluch1 WHERE N = 3 AND Diam = 0.01 AND Dlina = 5");
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("Kiluch1.DB")) << rec.texts()[0].toStdString();
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->EditKI->text().isEmpty());
}

TEST_F(LuchFrm1Test, LinkedLengthAndDepthAndRangeLabels)
{
    example();
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    form->EditDlina->setFocus();
    form->EditDlina->setText("2,5");
    EXPECT_EQ(form->EditGlub->text(), "0,525");
    EXPECT_EQ(form->lblRangeT->text(), "( T < 0,625 )");
    form->EditDlina->setText("3");
    form->EditGlub->setFocus();
    form->EditGlub->setText("0,8");
    EXPECT_EQ(form->EditDlina->text(), "3,3");
    EXPECT_EQ(form->lblRangeL->text(), "( l > 3,2 )");
}

TEST_F(LuchFrm1Test, SpinButtonsKeepTheirBoundsAndLeaveTextAlone)
{
    example();
    form->EditDlina->setText("29,5");
    form->findChild<TSpinButton*>("btnL1")->clickUp();
    EXPECT_EQ(form->EditDlina->text(), "29,5");
    form->findChild<TSpinButton*>("btnL01")->clickUp();
    EXPECT_EQ(form->EditDlina->text(), "29,6");
    form->EditDlina->setText("");
    form->findChild<TSpinButton*>("btnL1")->clickDown();
    form->SpinN->setText("x");
    form->SpinN->arrows()->clickUp();
    EXPECT_EQ(form->EditDlina->text(), "");
    EXPECT_EQ(form->SpinN->text(), "x");
    form->SpinN->setText("6");
    form->SpinN->arrows()->clickUp();
    EXPECT_EQ(form->SpinN->text(), "6");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // Leaving the count checks it.
    for (auto [text, message] : {std::pair{"9", "Ошибка. Допустимые значения количества лучей - 2 .. 6."},
                                 {"", "Ошибка. Ввод значения обязателен."}}) {
        form->SpinN->setText(text);
        rec.clear();
        EXPECT_FALSE(form->SpinN->SpinNExit(true));
        EXPECT_EQ(rec.texts(), QStringList{message});
    }
}

TEST_F(LuchFrm1Test, SavedWithItsCountAndLoaded)
{
    example();
    form->SpinN->setText("4");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    rec.queueInput(QString("Звезда"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT Gor FROM hist1 WHERE KodTip = 47").toInt(), 4);
    form->SpinN->setText("2");
    form->EditGlub->setText("0,5");
    loadInDialog(form);
    EXPECT_EQ(form->SpinN->text(), "4");
    EXPECT_EQ(form->EditGlub->text(), "0,7");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(LuchFrm1Test, SchemeReportAndBillOfMaterials)
{
    example();
    form->SpinN->setText("4");
    form->EditDlina->setText("10");
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty());
    const draw::StarViews v = form->DrawSchemeViews(400);
    EXPECT_EQ(v.main.width(), 2 * 95 + 50 + 60);
    EXPECT_EQ(v.left.width(), 2 * 95 + 50 + 60);
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("Количество лучей заземляющего устройства N = 4 шт.")) << text.toStdString();
    EXPECT_TRUE(text.contains("R = [100/(2*3,142*10) * Ln(10")) << text.toStdString();
    onNextModal([] {
        QTableWidget* grid = SpecForm()->StringGrid1;
        EXPECT_TRUE(grid->item(0, 1)->text().contains("N = 4 шт.")) << grid->item(0, 1)->text().toStdString();
        EXPECT_EQ(grid->item(0, 4)->text(), "40");
        SpecForm()->reject();
    });
    form->ButtonFrame1btnSpecifikationClick();
}

// --- the star at the surface -----------------------------------------------------------------

using ULuchTest = VertFixture<TULuchFrm>;

TEST_F(ULuchTest, ResultFunctionAndCountRange)
{
    setRod(form, "100", "1", "сталь круглая", "0,01", "5");
    form->SpinN->setText("3");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditVS1->text(), "17,28");
    EXPECT_EQ(form->EditN_n->text(), "1,54");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (3,1416*5*3) * [Ln(4*5/0,01)-1+1,54] = 17,28 Ом");
    // A count beyond the range, however long, is refused before any sum is taken.
    for (const char* n : {"101", "99999999999999999999"}) {
        form->SpinN->setText(n);
        rec.clear();
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения количества лучей - 2 .. 100."}) << n;
        EXPECT_TRUE(form->EditVS1->text().isEmpty());
    }
    EXPECT_EQ(form->ButtonFrame1->PopupMenuScore->actions().value(0)->objectName(), "popUGorizFm");
}

TEST_F(ULuchTest, LeavingTheCountOutOfRangeBringsTheNearerBound)
{
    setRod(form, "100", "1", "сталь круглая", "0,01", "5");
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    for (auto [typed, bound, nn] : {std::tuple{"101", "100", "111,32"}, {"1", "2", "0,69"}}) {
        form->SpinN->setText(typed);
        rec.clear();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(form->SpinN, &out);
        EXPECT_EQ(rec.texts().value(0), "Ошибка. Допустимые значения количества лучей - 2 .. 100.") << typed;
        EXPECT_EQ(form->SpinN->text(), bound);
        EXPECT_EQ(form->EditN_n->text(), nn);  // calculated with the bound
        EXPECT_FALSE(form->EditVS1->text().isEmpty());
    }
}

TEST_F(ULuchTest, ReportWritesEveryTermOfTheFunction)
{
    setRod(form, "100", "1", "сталь круглая", "0,01", "5");
    form->SpinN->setText("2");
    form->btnScore->click();
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("N(n) = Ln[(1+sin(3,142/2))/sin(3,142/2)] = 0,69;")) << text.toStdString();
    // The drawing of many rays keeps their colours and fits its bitmap.
    form->SpinN->setText("20");
    const draw::StarViews v = form->DrawSchemeViews(400);
    EXPECT_GT(v.top.height(), 0);
}

// --- the seven layouts -------------------------------------------------------------------------

using LuchFormTest = VertFixture<TLuchForm>;

TEST_F(LuchFormTest, LayoutsBoundTheLengthAndSetTheCount)
{
    setRod(form, "100", "1", "сталь круглая", "0,01", "5");
    form->EditGlub->setText("0,7");
    form->Image1Click(1);
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditN->text(), "2");
    // Layout 3 refuses 5 m without moving it.
    form->Image1Click(3);
    EXPECT_EQ(form->EditN->text(), "4");
    EXPECT_EQ(form->EditDlina->text(), "10");
    form->EditDlina->setText("5");
    form->btnScore->click();
    EXPECT_EQ(rec.texts().value(0), "Ошибка. Длина луча должна быть пределах от 10 до 40 м.");
    // 12 m between the rows of 10 and 15 m of layout 3.
    form->EditDlina->setText("12");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(form->EditKI->text(), "0,67");
    // Choosing layout 2 with 50 m holds l at 40; layout 1 keeps it.
    form->EditDlina->setText("50");
    form->Image1Click(2);
    EXPECT_EQ(form->EditDlina->text(), "40");
    EXPECT_EQ(form->lblL->text(), "(10 .. 40)");
    form->Image1Click(1);
    EXPECT_EQ(form->EditDlina->text(), "40");
    EXPECT_TRUE(form->lblL->text().isEmpty());
    // Layout 1 has no bound, but its rows end at 100 m: no cell beyond.
    form->EditDlina->setText("150");
    rec.clear();
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("Kiluch.DB")) << rec.texts()[0].toStdString();
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

// A coefficient stored below 0,005 is 0 to its 2 decimals: R is refused, never divided by it.
TEST_F(LuchFormTest, CoefficientRoundedToZeroIsRefused)
{
    db::exec("UPDATE Kiluch SET KI = 0.004 WHERE N = 1");
    setRod(form, "100", "1", "сталь круглая", "0,01", "10");
    form->EditGlub->setText("0,7");
    form->Image1Click(1);
    rec.clear();
    form->btnScore->click();
    const QString refusal = "Ошибка. При заданных значениях расчетная формула неприменима: коэффициент использования "
                            "получается равным нулю в пределах точности формы.";
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith(refusal)) << rec.texts()[0].toStdString();
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    const std::vector<std::optional<QString>> verdicts = form->SweepVerdicts("Длина луча, м", {10, 20});
    ASSERT_EQ(verdicts.size(), 2u);
    for (const auto& v : verdicts) EXPECT_TRUE(v && v->startsWith(refusal)) << v.value_or("R").toStdString();
}

TEST_F(LuchFormTest, LinkAndTheConnectorOfLayoutFive)
{
    setRod(form, "100", "1", "сталь круглая", "0,01", "10");
    form->EditGlub->setText("0,7");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    form->EditGlub->setFocus();
    form->EditGlub->setText("3");
    EXPECT_EQ(form->EditDlina->text(), "12,1");
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    form->EditDlina->setText("20");
    form->EditGlub->setText("0,7");
    form->Image1Click(5);
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    onNextModal([] {
        QTableWidget* grid = SpecForm()->StringGrid1;
        // The 10-m conductor and six rays of 20 m, not seven rays.
        EXPECT_EQ(grid->item(0, 4)->text(), "10");
        EXPECT_EQ(grid->item(1, 4)->text(), "120");
        SpecForm()->reject();
    });
    form->ButtonFrame1btnSpecifikationClick();
    const draw::StarViews v = form->DrawSchemeViews(400);
    EXPECT_EQ(v.main.width(), 2 * 190 + 95 + 110);
}

// --- the star in two-layer soil ------------------------------------------------------------------

namespace {

class Luch2Test : public VertFixture<TLuch2Frm> {
protected:
    void layers(const char* upperSoil, const char* ro1, const char* lowerSoil, const char* ro2)
    {
        for (auto [frame, soilName, ro] : {std::tuple{form->pFrame, upperSoil, ro1}, {form->pFrame1, lowerSoil, ro2}}) {
            frame->selectSoil(QString::fromUtf8(soilName));
            frame->ComboGruntChange();
            frame->EditRo0->setText(ro);
            frame->EditPKV->setText("1");
        }
    }
    // A = 0,5 and k = 0,8 where the example looks them up: L 10, H 3, ρ1/ρ2 2, To 0,5, N 3, D 0,01.
    void example()
    {
        db::exec("UPDATE gz2land SET A = 0.5 WHERE L = 10 AND H1 = 3 AND P1_P2 = 2 AND T = 0.5");
        db::exec("UPDATE Kiluch1 SET KI = 0.8 WHERE N = 3 AND Diam = 0.01 AND Dlina = 10");
        layers("суглинок", "100", "суглинок", "50");
        form->EditH->setText("3");
        form->EditTo->setText("0,5");
        form->EditL->setText("10");
        form->cmbDiam->setCurrentIndex(form->cmbDiam->findText("0,01"));
        form->SpinN->setText("3");
    }
};

}  // namespace

TEST_F(Luch2Test, ResultFromBothTables)
{
    example();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditP1_P2->text(), "2");
    EXPECT_EQ(form->EditA->text(), "0,5");
    EXPECT_EQ(form->EditKI->text(), "0,8");
    EXPECT_EQ(form->EditVS1->text(), "10,42");
    EXPECT_EQ(form->EditRaschet->text(), "R = (0,5*50) / (3*0,8) = 10,42 Ом");
    // Only the round-steel diameters of 0,01 .. 0,04 m are offered.
    EXPECT_EQ(form->cmbDiam->itemText(0), "0,01");
    EXPECT_EQ(form->cmbDiam->findText("0,045"), -1);
    EXPECT_EQ(form->cmbDiam->itemText(form->cmbDiam->count() - 1), "0,04");
}

TEST_F(Luch2Test, BoundsOfTheInputs)
{
    struct Case {
        const char *ro1, *ro2, *h, *to, *l, *message;
    };
    const Case cases[] = {
        {"100", "50", "3", "0,8", "10", ""},
        {"100", "50", "3", "0,8002", "10", "Ошибка. Глубина заложения должна быть в пределах 0,5 .. 0,8 м."},
        {"100", "50", "5,01", "0,5", "10", "Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах 1 .. 5 м."},
        {"100", "50", "3", "0,5", "4,99", "Ошибка. Длина отдельного луча должна быть в пределах 5 .. 30 м."},
        {"40", "100", "3", "0,5", "10",
         "Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно быть в пределах 0,5 .. 10."},
    };
    for (const Case& c : cases) {
        example();
        layers("суглинок", c.ro1, "суглинок", c.ro2);
        form->EditH->setText(c.h);
        form->EditTo->setText(c.to);
        form->EditL->setText(c.l);
        rec.clear();
        form->btnScore->click();
        EXPECT_EQ(rec.texts().join("|"), QString::fromUtf8(c.message)) << c.ro1 << " " << c.to << " " << c.h << " " << c.l;
    }
    EXPECT_EQ(form->EditP1_P2->text(), "0,4");
}

TEST_F(Luch2Test, MissingCoefficientAIsToldAndFittingCountsItViolated)
{
    example();
    db::exec("DELETE FROM gz2land WHERE L = 10 AND H1 = 3 AND P1_P2 = 2 AND T = 0.5");
    // A fitting step there has no result, whatever R would have been.
    expectMissingCoefficientStops(form, rec, "gz2land", {form->EditA, form->EditVS1}, "Длина отдельного луча, м", 10,
                                  20);
}

TEST_F(Luch2Test, BillOfMaterialsAndSavedCalculation)
{
    example();
    db::exec("UPDATE st_krug SET Massa = 0.888 WHERE Diam = 0.012");
    form->cmbDiam->setCurrentIndex(form->cmbDiam->findText("0,012"));
    form->SpinN->setText("6");
    onNextModal([] {
        QTableWidget* grid = SpecForm()->StringGrid1;
        EXPECT_EQ(grid->item(0, 1)->text(), "сталь круглая d = 12 мм (L = 10000 мм; N = 6 шт.)");
        EXPECT_EQ(grid->item(0, 4)->text(), "60");
        EXPECT_EQ(grid->item(0, 5)->text(), "53,28");
        SpecForm()->reject();
    });
    form->ButtonFrame1btnSpecifikationClick();

    form->cmbDiam->setCurrentIndex(form->cmbDiam->findText("0,01"));
    form->SpinN->setText("3");
    form->btnScore->click();
    rec.queueInput(QString("Два слоя"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_DOUBLE_EQ(db::scalar("SELECT A FROM hist1 WHERE KodTip = 702").toDouble(), 3);
    EXPECT_EQ(db::scalar("SELECT Grunt1 FROM hist1 WHERE KodTip = 702").toString(), "суглинок");
    form->EditH->setText("4");
    form->SpinN->setText("5");
    onNextModal([] { qobject_cast<THistFrm1*>(QApplication::activeModalWidget())->btnOK->click(); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditH->text(), "3");
    EXPECT_EQ(form->SpinN->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "10,42");
    const draw::StarViews v = form->DrawSchemeViews(400);
    EXPECT_GT(v.main.width(), 2 * 95 + 80);
}

TEST_F(LuchFrm1Test, FittingAndTheSweepOfTheCount)
{
    example();
    form->frmEU1->EditRtreb->setText("11");
    fitInDialog(form, "Количество лучей, шт.");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->SpinN->text(), "3");
    EXPECT_EQ(form->EditKI->text(), "0,8");
    EXPECT_EQ(form->EditVS1->text(), "10,85");
    // The sweep takes the stored range of the count (2 .. 6) and stops at the first success.
    form->SpinN->setText("2");
    form->N1Click(form->SpinN);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->SpinN->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "10,85");
}

// A ray of 2,5 м at 0,7 м lies within 2,5 .. 30 м and is refused by l > 4T: each length stands
// under the condition that refuses it (the editor listed 2,5 under the range of lengths).
TEST_F(LuchFrm1Test, EachRefusedLengthStandsUnderItsOwnCondition)
{
    example();
    const std::vector<double> values{1, 2.5, 3, 31, 35};
    const std::vector<std::optional<QString>> verdicts = form->SweepVerdicts("Длина луча, м", values);
    ASSERT_EQ(verdicts.size(), values.size());
    EXPECT_EQ(verdicts[1].value_or("R"), "Ошибка. Длина луча должна быть больше глубины заложения более чем в 4 раза.");
    EXPECT_FALSE(verdicts[2]);
    EXPECT_EQ(verdicts[3].value_or("R"), "Ошибка. Длина луча должна быть пределах от 2,5 до 30 м.");
    EXPECT_EQ(ParPodLimitsLine("Длина луча, м", values, verdicts),
              "Длина луча, м: 1 .. 2,5 (длина луча должна быть больше глубины заложения более чем в 4 раза).\n"
              "Длина луча, м: 31 .. 35 (длина луча должна быть пределах от 2,5 до 30 м).");
}

TEST_F(Luch2Test, CoefficientGridsShowTheirOwnColumnTitles)
{
    // Titled before their tables were open, the grids showed the raw field names.
    for (auto [grid, field, title] : {std::tuple{form->DBGrid1, "P1_P2", "р1/р2"}, {form->DBGrid1, "T", "To, м"},
                                      {form->DBGrid2, "KI", "Ки"}}) {
        const int shown = dlg::columnOf(grid, field);
        ASSERT_GE(shown, 0) << field;
        const int col = grid->horizontalHeader()->logicalIndex(shown);
        EXPECT_EQ(grid->model()->headerData(col, Qt::Horizontal).toString(), QString::fromUtf8(title));
    }
}

// The count stored as 1 .. 8 (the range editor takes it): the sweep's table lists 1, 7 and 8 as
// refused by the form's own check, never as R computed with the six-ray coefficient; a required
// resistance only 7 rays would meet is not met, nothing is written back, and the failure names the
// check. The range editor says which values of the range the form does not take.
TEST_F(LuchFrm1Test, ACountTheFormRefusesIsNoStepOfTheSweep)
{
    example();
    form->btnScore->click();
    ASSERT_EQ(form->EditVS1->text(), "10,85");
    db::exec("UPDATE iparpod1 SET BValue = 1, EValue = 8, Shag = 1 WHERE Param = 'Количество лучей, шт.' AND Kod0 = "
             "(SELECT Kod FROM parpod0 WHERE KodTip = 111 ORDER BY Kod LIMIT 1)");
    // In the words "Расчет" refuses the count in.
    const QString refused = QStringLiteral("Количество лучей заземлителя должно быть пределах от 2 до 6 шт");
    form->frmEU1->EditRtreb->setText("0,01");
    QStringList values, results;
    whenShown(DiagForm(), [&] {
        const QAbstractItemModel* m = DiagForm()->StringGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            values << m->index(r, 0).data().toString();
            results << m->index(r, m->columnCount() - 1).data().toString();
        }
        DiagForm()->reject();
    });
    form->N2Click(form->SpinN);
    EXPECT_EQ(values, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    ASSERT_EQ(results.size(), 8);
    for (int i : {0, 6, 7}) EXPECT_EQ(results[i], refused) << values[i].toStdString();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(num::isNumberText(results[i])) << values[i].toStdString();
    EXPECT_EQ(form->SpinN->text(), "3");

    // Met only beyond six rays: no success, the form as it was, the check named.
    form->frmEU1->EditRtreb->setText(num::general(num::parseOr(results[5], 0) - 0.01));
    rec.clear();
    form->N1Click(form->SpinN);
    EXPECT_EQ(form->SpinN->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "10,85");
    ASSERT_EQ(rec.boxes().size(), 1u) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметра \"Количество лучей, шт.\" неудачен.")) << rec.texts()[0].toStdString();
    EXPECT_TRUE(rec.texts()[0].contains("Сочетаний, не удовлетворяющих условиям расчета: 3 из 8; чаще всего: количество лучей "
                                        "заземлителя должно быть пределах от 2 до 6 шт."))
        << rec.texts()[0].toStdString();

    // The range editor, opened on the count, says where its range leaves the form's values.
    const auto installed = std::exchange(kithooks::fitRangesDialog, ShowParPodDialog);
    QString said;
    whenShown(ParPodFm(), [&said] {
        said = ParPodFm()->lblLimits->isVisible() ? ParPodFm()->lblLimits->text() : QString();
        ParPodFm()->btnClose->click();
    });
    form->SpinN->setFocus();
    form->ButtonFrame1btnParPodborClick();
    kithooks::fitRangesDialog = installed;
    EXPECT_TRUE(said.contains("Количество лучей, шт.: 1; 7 .. 8 (количество лучей заземлителя должно быть пределах от 2 до 6 шт)."))
        << said.toStdString();
    EXPECT_FALSE(said.contains("Длина луча")) << said.toStdString();
    EXPECT_EQ(form->SpinN->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "10,85");
}
