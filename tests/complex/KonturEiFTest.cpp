/*
 * Checks the grounding resistance of a contour in soil whose resistivity changes with depth at a
 * rate K, where ρэ needs the exponential integral Ei interpolated from the table ei. The first
 * test calls the calculation directly; the others drive the form and read its fields, messages,
 * order text, report and database. They start from ρ0 = 100, K = 0,01 and S = 100, so r0 =
 * 0,307·√100 = 3,07 and the argument of Ei is −0,0307.
 */
#include "CoefLookup.h"
#include "ComplexFixture.h"
#include "Database.h"
#include "EUFrame.h"
#include "KonturCalc.h"
#include "KonturEiU.h"
#include "NumText.h"
#include "SpinStep.h"
#include "btnFrame.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

namespace {

class KonturEi : public ComplexFixture<TKonturEiF> {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the lines after it already write into the form.
        ComplexFixture<TKonturEiF>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        form->EditK->setText("0,01");
        form->EditS->setText("100");
    }
};

// The argument at which the table's Ei interpolates to −1 between −0,265 and −0,26.
double konturEiMinusOneArgument()
{
    // Ei at the nodes −0,265 and −0,26. The line between them crosses −1 about 0,052 of the way
    // along, so the argument returned is about −0,26474.
    const double e1 = -0.9992381363, e2 = -1.013888737;
    return -0.265 + 0.005 * (-1 - e1) / (e2 - e1);
}

}  // namespace

TEST_F(KonturEi, ExponentialIntegralFromTheTable)
{
    // A node gives its own value to 6 decimals; between nodes the value is linear.
    EXPECT_DOUBLE_EQ(TKonturEiF::InterpolateEi(-0.27), -0.984933);
    // Halfway between the nodes −0,27 and −0,265 the linear value is the mean of the two,
    // −0,992086.
    EXPECT_DOUBLE_EQ(TKonturEiF::InterpolateEi(-0.2675), num::round((-0.9849331013 - 0.9992381363) / 2, 6));
    // −1 is a value like any other, not the sign of a missing cell.
    const coef::Result minusOne = coef::InterpolateEi(konturEiMinusOneArgument());
    ASSERT_TRUE(minusOne.value.has_value());
    EXPECT_DOUBLE_EQ(*minusOne.value, -1);
    // S = 100 gives r0 = 3,07, so dividing by 3,07 yields the K whose −K·r0 is the wanted argument
    // x. With Ei = −1 the term K·r0·Ei equals x, which leaves ρэ = 100·(e^x + x), about 50,27.
    const konturei::Result r = konturei::Calculate(100, 1, -konturEiMinusOneArgument() / 3.07, 100);
    EXPECT_TRUE(r.found);
    EXPECT_DOUBLE_EQ(num::round(r.pe, 2), num::round(100 * (std::exp(konturEiMinusOneArgument()) + konturEiMinusOneArgument()), 2));
    // Beyond the rows: no value, and the message names the table and the argument.
    const konturei::Result beyond = konturei::Calculate(100, 1, 10, 100);
    // K = 10 makes the argument −10·3,07 = −30,7, below the lowest row at −10.
    EXPECT_FALSE(beyond.found);
    EXPECT_EQ(beyond.problem, "Значение интегральной показательной функции не найдено. В таблице коэффициентов "
                              "\"ei.db\" нет ячейки для -x = -30,7: значение -x = -30,7 вне диапазона таблицы (-10 .. -1E-6).");
}

TEST_F(KonturEi, CalculationAndItsOrder)
{
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // ρэ = 100·(e^(−0,0307) + 0,0307·Ei(−0,0307)) with Ei −2,936871, R = ρэ/(2π·3,07).
    EXPECT_DOUBLE_EQ(TKonturEiF::InterpolateEi(-0.0307), -2.936871);
    EXPECT_EQ(form->EditR0->text(), "3,07");
    EXPECT_EQ(form->EditPekv->text(), "87,96");
    EXPECT_EQ(form->EditVS1->text(), "4,56");
    const QStringList lines = form->Memo1->toPlainText().split('\n');
    EXPECT_TRUE(lines.contains("r0 = 0,307 * 100**1/2 = 3,07 м."));
    EXPECT_TRUE(lines.contains("pэ = 100*[e**(-0,01*3,07) + 0,01*3,07*Ei(-0,01*3,07)] = 87,96 Ом м."));
    EXPECT_FALSE(form->Memo1->toPlainText().contains("Kп"));
    // R from ρэ as rounded: 117,95/(2π·3,07) (117,95497 gave 6,12).
    setSoil(form->pFrame, "суглинок", "134,1");
    form->btnScore->click();
    EXPECT_EQ(form->EditPekv->text(), "117,95");
    EXPECT_EQ(form->EditVS1->text(), "6,11");
}

TEST_F(KonturEi, ArgumentBeyondTheTableLeavesTheRadiusOnly)
{
    // Removes the nodes below −0,03, so −0,0307 has no lower neighbour to interpolate from. r0
    // depends on S alone and is still shown, while ρэ and R stay empty.
    ASSERT_TRUE(db::exec("DELETE FROM ei WHERE X < -0.03"));
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Значение интегральной показательной функции не найдено. В таблице "
                                          "коэффициентов \"ei.db\" нет ячейки для -x = -0,0307"))
        << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditR0->text(), "3,07");
    EXPECT_EQ(form->EditPekv->text(), "");
    EXPECT_EQ(form->EditVS1->text(), "");
    // Fitting never counts such a step.
    FitHost host = form->fitHost();
    host.start();
    // The step is reported as invalid instead of carrying a resistance.
    EXPECT_FALSE(host.compute().valid);
}

TEST_F(KonturEi, SteppedRateKeepsFiveDecimalsAndStoresAsL)
{
    form->btnK0001->clickUp();
    EXPECT_EQ(form->EditK->text(), "0,011");
    form->btnScore->click();
    rec.queueInput(QString("Контур Ei"));
    form->ButtonFrame1btnSaveClick();
    // Column L holds the rate K for records of type 202; the two-layer contour, type 200, keeps
    // its depth H there.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 202").toDouble(), 0.011);
}

TEST_F(KonturEi, FittingOffersTheAreaOrTheSides)
{
    // Builds a new host at each call, because the offers depend on which fields are filled at that
    // moment.
    const auto names = [this] {
        QStringList n;
        for (const FitOffer& o : form->fitHost().offers) n << o.name;
        return n;
    };
    EXPECT_EQ(names(), (QStringList{"Удельное сопротивление грунта, Ом м", "Коэффициент поправки",
                                    "Коэффициент скорости изменения удельного сопротивления по глубине",
                                    "Площадь заземлителя, м2"}));
    type(form->EditA, "10");
    type(form->EditB, "12");
    EXPECT_EQ(form->EditS->text(), "120");
    // The first three offers, about the soil and K, are unchanged. With both sides filled, length
    // and width take the place of the area, which is now their product 10·12 = 120.
    EXPECT_EQ(names().mid(3), (QStringList{"Длина заземлителя, м", "Ширина заземлителя, м"}));
}

TEST_F(KonturEi, ReportWritesTheNumbersOfTheSoil)
{
    form->pFrame->EditRo0->setText("100,0");
    form->btnScore->click();
    const QString text = report(false);
    // The report writes ρ0 as a number; the order keeps the typed text.
    EXPECT_TRUE(text.contains("с удельным сопротивлением на поверхности ρ = 100 Ом м.")) << text.toStdString();
    EXPECT_TRUE(form->Memo1->toPlainText().contains("p0 = 100,0 Ом м."));
    EXPECT_TRUE(text.contains(" = 0,307 * 100 1/2 = 3,07 м."));
    // The expected line is put together from the form's own fields, so the report must agree with
    // the screen.
    EXPECT_TRUE(text.contains("R = " + form->EditPekv->text() + " / (2*П*3,07) = " + form->EditVS1->text() + " Ом."));
}
