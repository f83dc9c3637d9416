/*
 * Drives the two-layer combined earth electrode form through its widgets and checks what a user
 * would see: result fields, range labels, memo lines, messages, reports and saved records. The
 * fixture fills in one valid geometry, and the tests then change a field or a soil, press the
 * calculate button and compare texts, so expected numbers follow from that starting state. Other
 * tests drive the fitting host and the dialog that sums up S, L and a. Displayed numbers use a
 * decimal comma, and messages are compared as whole lists.
 */
#include "ComplexFixture.h"
#include "Database.h"
#include "EUFrame.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "SLAUnit.h"
#include "SlKomb2U.h"
#include "btnFrame.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Starting state for the tests: H 3,5, T 0,5, S 400, L 400, Lв 5, a 5 and soils of 100 over 125,
// so the ratio is 0,8 and lies in the first coefficient range. Changing any of these values shifts
// nearly all expected numbers below.
class SlKomb2 : public ComplexFixture<TSlKomb2F> {
protected:
    void SetUp() override
    {
        // The base step runs first because the lines after it already use the form.
        ComplexFixture<TSlKomb2F>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        setSoil(form->pFrame1, "суглинок", "125");
        // The one spelled-out std::pair fixes the element type; the bare braces after it are
        // converted to that type.
        for (auto [e, t] : {std::pair{form->EditH, "3,5"}, {form->EditT, "0,5"}, {form->EditS, "400"}, {form->EditL, "400"},
                            {form->EditLv, "5"}, {form->EditA, "5"}})
            e->setText(t);
    }
};

// Resizes the grid to exactly the given rows, so rows left from an earlier fill disappear. Only
// the supplied columns are overwritten; the table takes ownership of the new items and deletes
// those they replace.
void slkomb2Fill(QTableWidget* g, const QList<QStringList>& rows)
{
    g->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) g->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

}  // namespace

TEST_F(SlKomb2, CalculationDerivedFieldsAndOrder)
{
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditVS1->text(), "2,053");
    EXPECT_EQ(form->EditP1_P2->text(), "0,8");
    EXPECT_EQ(form->EditQ->text(), "20");
    EXPECT_EQ(form->lblQ->text(), "(0,5 .. 40)");
    EXPECT_EQ(form->EditA_Lv->text(), "1");
    EXPECT_EQ(form->EditL_RootS->text(), "20");
    EXPECT_EQ((QStringList{form->lblRangeH->text(), form->lblRangeT->text(), form->lblRangeS->text(),
                           form->lblRangeL->text(), form->lblRangeLv->text(), form->lblRangeA->text()}),
              (QStringList{"(1<=H<=5)", "(0,4<=T<=0,8)", "(400<=S<=10000)", "(79,99<=L<=800,01)", "(5<=Lв<=10)",
                           "(2,5<=a<=20,002)"}));
    const QStringList lines = memo();
    EXPECT_TRUE(lines.contains("Выполняется условие: 0,5 <= p1/p2 <= 1."));
    // Up to a ratio of 2, Q = Lв*L / (a*√S), here 5*400 / (5*20) = 20. Lв and a are both 5, so
    // they cancel out.
    EXPECT_TRUE(lines.contains("Q = 5*400 / [5*Корень(400)] = 20."));
    // The exponents, B1 and B2 as the calculation takes them, B1 and B2 with the digits R's line
    // needs: the line gives R from its own numbers.
    EXPECT_TRUE(lines.contains("E1 = 0,153+0,0467*H = 0,153+0,0467*3,5 = 0,31645;")) << lines.join(u'\n').toStdString();
    // 0,8 to the power 0,31645 is about 0,9318, and times 0,52 that gives 0,484547. R then follows
    // as 125*0,484547 / (1,4749*20) = 2,053.
    EXPECT_TRUE(lines.contains("B1 = C1*(p1/p2)**E1 = 0,52*(0,8)**0,31645 = 0,484547."));
    EXPECT_TRUE(lines.contains("B2 = C2*(p1/p2)**E2 = 0,149*(0,8)**0,62125 = 0,129712."));
    EXPECT_TRUE(lines.contains("Rз = 125*0,484547 / [20**0,129712 * Корень(400)] = 2,053 Ом."));
    EXPECT_FALSE(form->Memo1->toPlainText().contains("Kп1"));
    EXPECT_EQ(MemoParamList.mid(MemoParamList.size() - 3), (QStringList{"Сопротивление растеканию заземлителя", "Rз", "2,053"}));

    // x = 2: the second set, its exponents written whole, the E2 line ends with a full stop.
    setSoil(form->pFrame1, "суглинок", "50");
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "0,971");
    EXPECT_TRUE(memo().contains("E2 = 0,338+0,0425*H = 0,338+0,0425*3,5 = 0,48675."));
}

TEST_F(SlKomb2, ChecksOfTheMethod)
{
    expectCheckMessages({
        {form->EditT, "0,39", "Ошибка. Глубина заложения заземлителя должна быть в пределах от 0,4 до 0,8 м."},
        {form->EditS, "10001", "Ошибка. Площадь горизонтальной сетки должна быть в пределах от 400 до 10000 м2."},
        {form->EditH, "5,5", "Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах от 1 до 5 м."},
        {form->EditL, "0", "Значение общей длины горизонтальныхи элементов должно быть больше 0."},
    });
    // Every ratio passes but Q = 80.
    form->EditL->setText("800");
    // With Lв 10 and a 5, Q = 10*800 / (5*20) = 80, while a/Lв is 0,5 and L/√S is 40, both still
    // accepted.
    form->EditLv->setText("10");
    // The recorder keeps earlier messages, and the comparison is with the whole list, so it is
    // emptied before each click.
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Обобщенный параметр должен быть в пределах от 0,5 до 40."});
    // The ratio out of 0,5..10.
    form->EditL->setText("400");
    form->EditLv->setText("5");
    // 40/150 is about 0,267, below the lower limit of 0,5.
    setSoil(form->pFrame, "глина", "40");
    setSoil(form->pFrame1, "суглинок", "150");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно быть "
                                       "в пределах от 0,5 до 10."});
    // Neither formula of Q holds the ratio: no Q, not a Q of 0.
    EXPECT_EQ(form->EditQ->text(), "");
}

// The bounds of a are multiples of Lв (0,5*5 = 2,5 and about 4*5 = 20). When Lв is emptied that
// label keeps its last text, whereas the values computed from Lв are blanked and the calculate
// button is disabled.
TEST_F(SlKomb2, EmptyingLvKeepsTheBoundsOfA)
{
    form->UpdateDerivedValues();
    form->EditLv->clear();
    EXPECT_EQ(form->lblRangeA->text(), "(2,5<=a<=20,002)");
    EXPECT_EQ(form->EditA_Lv->text(), "");
    EXPECT_EQ(form->EditQ->text(), "");
    EXPECT_EQ(form->lblQ->text(), "");
    EXPECT_FALSE(form->btnScore->isEnabled());
}

// A trial value outside the limits must give an invalid step rather than a resistance. L = 1000
// gives Q = 5*1000 / (5*20) = 50, above 40; L = 600 gives 30 and is accepted.
TEST_F(SlKomb2, FittingSkipsCombinationsOutsideTheMethod)
{
    FitHost host = form->fitHost();
    host.start();
    host.setValue("Общая длина горизонтальных элементов заземлителя, м", 1000);  // Q 50
    EXPECT_FALSE(host.compute().valid);
    host.setValue("Общая длина горизонтальных элементов заземлителя, м", 600);
    const FitStep step = host.compute();
    ASSERT_TRUE(step.valid);
    // No search runs here: the outcome is put together by hand from the accepted step, and finish
    // must carry the host's values over to the form's fields.
    FitOutcome out;
    out.end = FitEnd::Found;
    out.r = step.r;
    out.evaluations = 2;
    host.finish(out);
    EXPECT_EQ(form->EditL->text(), "600");
    EXPECT_EQ(form->EditQ->text(), "30");
    EXPECT_EQ(form->EditVS1->text(), num::general(step.r));
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_EQ(names.size(), 9);
    EXPECT_FALSE(names.contains("Глубина заложения заземлителя, м"));
}

TEST_F(SlKomb2, SaveAndLoad)
{
    form->btnScore->click();
    // The answer to the name prompt is queued before saving, because the prompt comes up inside
    // the save call.
    rec.queueInput(QString("Комбинированный"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT S FROM hist1 WHERE KodTip = 301").toDouble(), 400);
    EXPECT_EQ(db::scalar("SELECT Vert FROM hist1 WHERE KodTip = 301").toDouble(), 5);
    form->EditL->setText("600");
    form->EditT->setText("0,7");
    // Armed before loading, since the modal dialog blocks the load call until something accepts
    // it. L and T were changed above, so their old values can only come from the record.
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditL->text(), "400");
    EXPECT_EQ(form->EditT->text(), "0,5");
    EXPECT_EQ(form->EditVS1->text(), "2,053");
}

TEST_F(SlKomb2, SectionDialog)
{
    TSLAForm* d = TSLAForm::instance();
    // Column 3 receives the product of each row and the field their sum: 20*20 + 10*15,5 = 400 +
    // 155 = 555.
    slkomb2Fill(d->GridS, {{"20", "20"}, {"10", "15,5"}});
    d->btnScoreS->click();
    EXPECT_EQ(d->GridS->item(0, 2)->text(), "400");
    EXPECT_EQ(d->GridS->item(1, 2)->text(), "155");
    EXPECT_EQ(d->EditS->text(), "555");
    slkomb2Fill(d->GridL, {{"20", "4"}, {"15,5", "3"}});
    d->btnScoreL->click();
    EXPECT_EQ(d->EditL->text(), "126,5");
    // The spacing is an average weighted by the second column: (5*10 + 6*4) / 14 = 5,2857, shown
    // as 5,29.
    slkomb2Fill(d->GridA, {{"5", "10"}, {"6", "4"}});
    d->btnScoreA->click();
    EXPECT_EQ(d->EditA->text(), "5,29");
    // Each panel shows what its column 3 shows: 0,333² counts as 0,11.
    slkomb2Fill(d->GridS, {{"0,333", "0,333"}});
    d->btnScoreS->click();
    EXPECT_EQ(d->EditS->text(), "0,11");

    // Emptiness of every cell is tested before any conversion.
    slkomb2Fill(d->GridL, {{"20", ""}, {"x", "3"}});
    rec.clear();
    d->btnScoreL->click();
    EXPECT_EQ(rec.texts(), QStringList{"Заполнение ячеек 1-го и 2-го столбцов обязательно."});
    EXPECT_EQ(d->EditL->text(), "126,5");
    slkomb2Fill(d->GridL, {{"20", "0"}});
    rec.clear();
    d->btnScoreL->click();
    EXPECT_EQ(rec.texts(), QStringList{"В ячейке должно быть значение больше 0."});

    // OK takes the filled results only.
    d->Clear(d->GridS);
    d->Clear(d->GridA);
    EXPECT_EQ(d->EditKolS->text(), "1");
    EXPECT_EQ(d->GridS->rowCount(), 1);
    // Replaces the modal run with a stub that accepts only if OK is enabled. The hook is static,
    // so it is reset right after use; otherwise it would stay in force for later tests.
    TSLAForm::runDialog = [](TSLAForm* f) { return f->btnOK->isEnabled(); };
    form->Button1Click();
    TSLAForm::runDialog = nullptr;
    EXPECT_EQ(form->EditL->text(), "126,5");
    EXPECT_EQ(form->EditS->text(), "400");
    EXPECT_EQ(form->EditA->text(), "5");
}

TEST_F(SlKomb2, ReportsQuoteTheRatioRange)
{
    // ρ1/ρ2 = 2,667: the third range with the form's default geometry.
    setSoil(form->pFrame, "суглинок", "80");
    setSoil(form->pFrame1, "глина", "30");
    form->btnScore->click();
    ASSERT_EQ(form->EditP1_P2->text(), "2,667");
    const QString text = report(false);
    EXPECT_TRUE(text.contains("Выполняется условие: 2 < ")) << text.toStdString();
    EXPECT_TRUE(text.contains("C1 = 0,575-0,015*H = 0,575-0,015*3,5 = 0,5225;"));
    EXPECT_TRUE(text.contains(") = 8."));
    // This value depends on the ratio being rounded first: 0,5225 * 2,667**0,30975 = 0,70802,
    // whereas the unrounded 80/30 would give about 0,70800.
    EXPECT_TRUE(text.contains(" = 0,70802"));
    EXPECT_TRUE(text.contains(" = 0,1931"));
    EXPECT_TRUE(text.contains(") = " + form->EditVS1->text() + " Ом."));
    // Pictures replace the formulas; the parameter lines stay as text.
    const QString pictures = report(true);
    EXPECT_FALSE(pictures.contains("Q = (0,5+5-3,5)"));
    EXPECT_TRUE(pictures.contains("Обобщенный параметр:"));
    EXPECT_TRUE(pictures.contains(" = 0,575-0,015*H = 0,575-0,015*3,5 = 0,5225;"));
}

TEST(SlKomb2Drawers, PicturesAreCutToTheirContent)
{
    for (auto* drawer : {&TSlKomb2F::DrawFormulaQLowRatio, &TSlKomb2F::DrawFormulaQHighRatio, &TSlKomb2F::DrawFormulaB1,
                         &TSlKomb2F::DrawFormulaR}) {
        draw::Bitmap bm(2000, 10);
        drawer(bm);
        const int width = bm.width();
        EXPECT_GT(width, 40);
        EXPECT_LT(width, 1000);
        // A second pass starts from the already cropped bitmap and must end at the same width, so
        // the result may not depend on the width passed in.
        drawer(bm);
        EXPECT_EQ(bm.width(), width);
    }
}
