/*
 * Drives the form of a grid with rods in two-layer soil through its own fields and buttons, then
 * checks the shown texts, the messages and the stored records. The form tests start from the
 * fixture's soils, loam of 100 over loam of 50; rec gathers the message texts and supplies queued
 * answers to input dialogs. The same calculation is also reached through FitHost, where start
 * comes first, then setValue and compute, then finish or ended. The exponent rules are checked
 * directly, without a form.
 */
#include "CreateZUU.h"
#include "Database.h"
#include "EUFrame.h"
#include "GridFixture.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "Set6Calc.h"
#include "Set6_Unt.h"
#include "TwoLayerSoil.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>

namespace {

class Set6 : public GridFixture<TSet6_Frm> {
protected:
    void SetUp() override
    {
        // The base set-up goes first because setSoils writes into the form's two soil frames.
        GridFixture<TSet6_Frm>::SetUp();
        setSoils("суглинок", "100", "суглинок", "50");
    }
    void setSoils(const char* upper, const char* ro1, const char* lower, const char* ro2)
    {
        for (auto [frame, soilName, ro] : {std::tuple{form->pFrame, upper, ro1}, std::tuple{form->pFrame1, lower, ro2}}) {
            frame->selectSoil(QString::fromUtf8(soilName));
            // The change handler is called by hand after the soil is selected and before the two
            // texts are set, so nothing it fills in can replace the resistivity and the factor
            // asked for here.
            frame->ComboGruntChange();
            frame->EditRo0->setText(ro);
            // A factor of 1 leaves the resistivity as given, so 100 over 50 has the ratio 2.
            frame->EditPKV->setText("1");
        }
    }
};

}  // namespace

TEST(Set6Calc, ExponentRuleFollowsTheRatio)
{
    // 0,999 takes the rule of the thickness, 1 the rule of the spacing.
    EXPECT_DOUBLE_EQ(set6::Exponent(0.999, 2, 0.7, 5, 1), num::round(0.19 * (std::log10(4.8 * 2 / 5) + 1), 3));
    // With H 2, To 0,7 and Lв 5 the rule above gives 0,19·(lg 1,92 + 1) = 0,244 and this one
    // 0,43·0,26 = 0,112. The last argument is c/Lв = 1, whose logarithm is zero, so the term
    // 0,27·lg(c/Lв) adds nothing.
    EXPECT_DOUBLE_EQ(set6::Exponent(1, 2, 0.7, 5, 1), num::round(0.43 * 1.3 / 5, 3));
    // Equal layers give the homogeneous soil by the exponent: 1^D = 1.
    set6::Inputs in{100, 1, 100, 1, 2, 0.7, 400, 200, 5, 16, 5, 0.285, false};
    EXPECT_DOUBLE_EQ(set6::Compute(in).pe, 100);
}

// The derived fields follow from a 20 by 20 m grid with 5 conductors each way: Lг = 5·20 + 5·20 =
// 200, Nв = 2·5 + 2·5 - 4 = 16, c = 2·(20+20)/16 = 5 and Тотн = (5+0,7)/√400 = 0,285.
TEST_F(Set6, DefaultsAndHints)
{
    EXPECT_EQ(form->EditLg->text(), "200");
    EXPECT_EQ(form->EditS->text(), "400");
    EXPECT_EQ(form->EditNv->text(), "16");
    EXPECT_EQ(form->EditCellA->text(), "5");
    EXPECT_EQ(form->EditCellB->text(), "5");
    EXPECT_EQ(form->EditCellGor->text(), "4");
    EXPECT_EQ(form->EditC->text(), "5");
    EXPECT_EQ(form->EditC_Lv->text(), "1");
    EXPECT_EQ(form->EditTotn->text(), "0,285");
    EXPECT_EQ(form->EditP1_P2->text(), "2");
    // The checks compare to 4 decimals: each bound is the last value they take.
    EXPECT_EQ(form->lblRangeH->text(), "(0,82475<=H<=5,45025 )");
    // Half of the fourth decimal is added on either side: To reaches 0,00005 past 0,5 and 0,8, and
    // for H above, (0,82475-0,7)/5 = 0,02495 still rounds to 0,025.
    EXPECT_EQ(form->lblRangeTo->text(), "(0,49995<=To<=0,80005)");
    EXPECT_EQ(form->lblRangeS->text(), "(S>=129,935)");
    // c/Lв = 80/(5·Nв) must stay within 1 to 4, which gives 16 rods at one end and 4 at the other.
    EXPECT_EQ(form->lblRangeNv->text(), "(4<=Nв<=16 )");
    EXPECT_EQ(form->lblRangeA->text(), "(19,99601<=A<=120,002)");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPe->text(), "55,15");
    // R = 0,31375·55,15/20 + 55,15/280 = 0,865 + 0,197.
    EXPECT_EQ(form->EditVS1->text(), "1,062");
    EXPECT_EQ(form->EditRaschet->text(), "R = (0,385-0,25*0,285)*55,15/ Корень(400) + 55,15 / (200+16*5) = 1,062 Ом");
}

TEST_F(Set6, LinkedDepthFollowsTheLayer)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditH, "0,8");
    // With To left at 0,7, (0,8-0,7)/5 = 0,02 would be under the limit of 0,025. Raising the grid
    // to 0,675 gives 0,125/5, exactly that limit, and the rods keep their length.
    EXPECT_EQ(form->EditTo->text(), "0,675");
    EXPECT_EQ(form->EditLv->text(), "5");
    // The count typed by hand: Na keeps Nв and its hint shows the lower bound only.
    form->chkAutoScoreNv->click();
    type(form->EditNa, "6");
    // Counted rods would have become 2·6 + 2·5 - 4 = 18.
    EXPECT_EQ(form->EditNv->text(), "16");
    EXPECT_TRUE(form->lblRangeNa->text().startsWith("(Na>="));
}

TEST_F(Set6, RatioLimitsDependOnTheMethod)
{
    const QString table = "Ошибка. При определении рэ табличным методом отношение удельных сопротивлений верхнего и нижнего "
                          "слоев земли p1/p2 должно быть в пределах от 0,125 до 10.";
    const QString computed = "Ошибка. При определении рэ расчетным методом отношение удельных сопротивлений верхнего и нижнего "
                             "слоев земли p1/p2 должно быть в пределах от 0,1 до 10.";
    struct Case {
        const char* ro1;
        int method;
        bool refused;
    };
    // 12/100 = 0,12 lies between the two lower limits, so just the table method refuses it;
    // 9,9/100 = 0,099 is under both.
    for (const Case& c : {Case{"12", 0, true}, Case{"12", 1, false}, Case{"9,9", 0, true}, Case{"9,9", 1, true}}) {
        setSoils("глина", c.ro1, "суглинок", "100");
        form->rdgScorePe->item(c.method)->click();
        // Messages from the case before must not count for this one.
        rec.clear();
        form->btnScore->click();
        const QString expected = c.method == 0 ? table : computed;
        EXPECT_EQ(rec.texts().contains(expected), c.refused) << c.ro1 << " " << c.method;
    }
}

TEST_F(Set6, ChecksOfTheGridAndTheSpacing)
{
    // c/Lв = 0,99996 is 1 at four decimals.
    form->EditLv->setText("5,0002");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());

    // One conductor forms no cell: refused by name, nothing divides by zero.
    type(form->EditNa, "1");
    // The cell divides by Na - 1, zero here, so the field is left empty.
    EXPECT_EQ(form->EditCellB->text(), "");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Количество продольных проводников сетки Na должно быть не менее 2."});
    // A refusal also wipes the result of the earlier calculation.
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(Set6, MissingTableCellStopsWithItsMessage)
{
    // The default inputs ask for ρ1/ρ2 = 2, c/Lв = 1 and (2-0,7)/5 = 0,26, so the interpolation
    // needs the row at 0,2 as its lower neighbour.
    ASSERT_TRUE(db::exec("DELETE FROM HorSetVert WHERE P1_P2 = 2 AND A_Lv = 1 AND H_T_Lv = 0.2"));
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. В таблице коэффициентов \"HorSetVert.DB\" нет ячейки")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    FitHost host = form->fitHost();
    host.start();
    EXPECT_FALSE(host.compute().valid);
}

TEST_F(Set6, ModelGivesASquareGridWithItsRodCount)
{
    // The dialog blocks inside btnModelClick, so its answers are armed beforehand.
    onNextModal([] {
        zu::TCreateZUF* c = zu::CreateZUF();
        c->EditRootS_->setText("20");
        c->EditM_->setText("4");
        c->EditLv_sr_->setText("5");
        c->EditNv_->setText("12");
        c->accept();
    });
    form->btnModelClick();
    EXPECT_EQ(form->EditA->text(), "20");
    EXPECT_EQ(form->EditB->text(), "20");
    // Na counts conductors here: 4 cells a side need 5.
    EXPECT_EQ(form->EditNa->text(), "5");
    EXPECT_EQ(form->EditNb->text(), "5");
    // Counting would give 16 rods, so it has to be off for the dialog's 12 to stay.
    EXPECT_FALSE(form->chkAutoScoreNv->isChecked());
    EXPECT_EQ(form->EditNv->text(), "12");
}

TEST_F(Set6, SavePasteAndFittingWriteBack)
{
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    // The names differ in letter case alone and must end up as one record, Cyrillic letters
    // included.
    for (const char* name : {"Сетка", "СЕТКА"}) {
        rec.queueInput(QString(name));
        form->ButtonFrame1btnSaveClick();
    }
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 405").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT Grunt1 FROM hist1 WHERE KodTip = 405").toString(), "суглинок");
    // P1 in the record holds 50, the resistivity of the lower layer, not the 100 of the upper one.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT P1 FROM hist1 WHERE KodTip = 405").toDouble(), 50);

    form->ButtonFrame1btnCopyClick();
    // Both a grid field and a soil field are changed after the copy, so the paste has to restore
    // each of them.
    type(form->EditA, "25");
    form->pFrame1->EditRo0->setText("60");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditA->text(), "20");
    EXPECT_EQ(form->pFrame1->EditRo0->text(), "50");
    EXPECT_EQ(form->EditVS1->text(), r);

    // Fitting the upper coefficient: the values are written, then the result shown once.
    form->frmEU1->EditRtreb->setText("10");
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    rec.clear();
    FitHost host = form->fitHost();
    host.start();
    host.setValue("Коэффициент поправки верхнего слоя", 1.5);
    const FitStep step = host.compute();
    ASSERT_TRUE(step.valid);
    FitOutcome out;
    out.end = FitEnd::Found;
    out.r = step.r;
    out.evaluations = 1;
    host.finish(out);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->pFrame->EditPKV->text(), "1,5");
    EXPECT_EQ(form->EditVS1->text(), num::general(step.r));
}

TEST_F(Set6, ALinkedSweepCountsTheRodsOfEveryRowRefusedRowsToo)
{
    // A swept with the inputs linked moves Na and Nb; the rods counted by the form follow them at
    // every row, also where a check refuses the row (no calculation runs for it).
    ASSERT_TRUE(form->chkAutoScoreNv->isChecked());
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    FitHost host = form->fitHost(true);
    const QString a = QStringLiteral("Длина горизонтальной сетки, м");
    const std::vector<FitHost::SweepColumn> columns = host.sweepColumns(a);
    ASSERT_EQ(columns.size(), 6u);
    const auto cell = [&columns](const char* title) {
        for (const auto& c : columns)
            if (c.title == QString::fromUtf8(title)) return num::parseOr(c.cell(), std::nan(""));
        // NaN equals nothing, itself included, so a missing column or an unreadable cell fails the
        // comparison below instead of passing it.
        return std::nan("");
    };
    host.start();
    int refused = 0, rows = 0;
    // Steps of 25 % from 0,5 m give 39 rows, spread from grids far too small to grids far too
    // large.
    for (double v = 0.5; v <= 3000; v *= 1.25, ++rows) {
        host.setValue(a, v);
        refused += !host.compute().valid;
        // Rods stand at the outer nodes, and the four corners belong to two sides each, hence the
        // 4 taken off.
        EXPECT_EQ(cell("Nв, шт."), 2 * cell("Na, шт.") + 2 * cell("Nb, шт.") - 4) << "A = " << v;
    }
    host.ended();
    EXPECT_GT(refused, 0);
    // Both kinds of row must occur, or the rule would be proved for one kind only.
    EXPECT_LT(refused, rows);
}
