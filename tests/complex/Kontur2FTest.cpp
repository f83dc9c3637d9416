#include "ComplexFixture.h"
#include "Database.h"
#include "EUFrame.h"
#include "Kontur2U.h"
#include "KonturCalc.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "btnFrame.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class Kontur2 : public ComplexFixture<TKontur2F> {
protected:
    void SetUp() override
    {
        ComplexFixture<TKontur2F>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        setSoil(form->pFrame1, "суглинок", "50");
        form->EditH->setText("3");
        form->EditS->setText("100");
    }
    QStringList memo() const { return form->Memo1->toPlainText().split('\n'); }
};

}  // namespace

TEST(Kontur2Calc, EquivalentResistivityByTheMoreResistiveLayer)
{
    struct Case {
        double ro1, ro2, h, s, d, b, pe, r;
    };
    for (const Case& c : {Case{100, 50, 3, 100, 0.3, 0.1198111926, 83.51, 4.34},
                          // R from ρэ as rounded: 0,52·177,21/10 (177,2138 gave 9,22).
                          Case{200, 100, 4, 100, 0.4, 0.1032046122, 177.21, 9.21},
                          Case{50, 100, 0.1, 10000, 0.001, 0.0025158168, 95.95, 0.5},
                          // 84·d = 25,2: B is next to nothing, kept with its significant digits (not
                          // rounded to 0), and the lower layer adds as little.
                          Case{50, 100, 3, 100, 0.3, 3.407e-12, 50, 2.6},
                          // Equal layers: ρэ is the layers' own, whatever H.
                          Case{100, 100, 0.5, 100, 0.05, 0, 100, 5.2}}) {
        const kontur2::Result r = kontur2::Calculate(c.ro1, 1, c.ro2, 1, c.h, c.s);
        ASSERT_TRUE(r.ok) << c.ro1 << " " << c.h;
        EXPECT_DOUBLE_EQ(r.d, c.d);
        EXPECT_DOUBLE_EQ(r.b, c.b);
        EXPECT_DOUBLE_EQ(r.pe, c.pe);
        EXPECT_DOUBLE_EQ(r.r, c.r);
    }
    // Equal design resistivities from different measured ones take the equal branch, ρ1 not
    // rounded again.
    EXPECT_DOUBLE_EQ(kontur2::Calculate(100, 1.2, 120, 1, 3, 100).pe, 120);
    EXPECT_DOUBLE_EQ(kontur2::Calculate(100.12345, 1, 100.12345, 1, 3, 100).pe, 100.12345);
    // A ρэ that rounds to 0 is no result: the guard says why.
    const kontur2::Result tiny = kontur2::Calculate(0.001, 1, 0.002, 1, 3, 100);
    EXPECT_FALSE(tiny.ok);
    EXPECT_TRUE(tiny.zeroPe);
    EXPECT_EQ(tiny.problem, konturcalc::ZeroPekvName());
}

TEST(Kontur2Calc, LayerTooThinForTheAreaHasNoResult)
{
    // H/√S = 0,000001 rounds to 0: no logarithm, no division by zero.
    const kontur2::Result r = kontur2::Calculate(100, 1, 50, 1, 0.0001, 10000);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.problem, kontur2::ZeroDepthMessage());
    // Equal layers need no d.
    EXPECT_TRUE(kontur2::Calculate(100, 1, 100, 1, 0.0001, 10000).ok);
}

TEST_F(Kontur2, CalculationAndItsOrder)
{
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPekv->text(), "83,51");
    EXPECT_EQ(form->EditVS1->text(), "4,34");
    const QStringList lines = memo();
    EXPECT_TRUE(lines.contains("Площадь заземляющего устройства: S = 100 м2."));
    EXPECT_TRUE(lines.contains("d = 3 / 100**1/2 = 0,3."));
    EXPECT_TRUE(lines.contains("B = -2,3*0,3*Lg(1-e**(-3,7 * 0,3)) = 0,1198111926."));
    EXPECT_TRUE(lines.contains("pэ = 100*(1-e**(-3,7 * 0,3)) + 50*(1-e**(-0,1198111926 / 0,3)) = 83,51 Ом м."));
    EXPECT_TRUE(lines.contains("Rз = 0,52 * 83,51 / 100**1/2 = 4,34 Ом."));
    EXPECT_FALSE(form->Memo1->toPlainText().contains("Kп1"));
    // The triples follow the text: ρэ once, R last.
    EXPECT_EQ(MemoParamList.mid(MemoParamList.size() - 3), (QStringList{"Сопротивление растеканию заземлителя", "Rз", "4,34"}));

    // A coefficient other than "1" adds both correction lines of its layer.
    form->pFrame1->EditPKV->setText("1,0");
    form->btnScore->click();
    EXPECT_TRUE(memo().contains("Удельное сопротивлением нижнего слоя с учетом поправочного коэффициента: p2 = 50*1,0 = 50 Ом м."));

    // Equal layers: no d and no B, ρэ the shared value.
    setSoil(form->pFrame1, "суглинок", "100");
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "5,2");
    EXPECT_TRUE(memo().contains("pэ = p1 = p2 = 100 Ом м."));
    EXPECT_FALSE(form->Memo1->toPlainText().contains("Параметр d:"));
    // Their ρ is ρэ as it stands, on screen before the calculation too.
    setSoil(form->pFrame, "суглинок", "100,12345");
    setSoil(form->pFrame1, "суглинок", "100,12345");
    EXPECT_EQ(form->EditPekv->text(), "100,12345");
    form->btnScore->click();
    EXPECT_EQ(form->EditPekv->text(), "100,12345");
    EXPECT_TRUE(memo().contains("Rз = 0,52 * 100,12345 / 100**1/2 = 5,21 Ом."));
}

TEST_F(Kontur2, ChecksAndTheThinLayer)
{
    form->EditS->clear();
    EXPECT_FALSE(form->btnScore->isEnabled());
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Введите значение площади контурного заземлителя."});
    rec.clear();
    form->EditS->setText("10000");
    form->EditH->setText("0,0001");
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{kontur2::ZeroDepthMessage()});
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditPekv->text(), "");

    // Coefficients that leave ρэ below half a hundredth: refused as the guard words it.
    form->EditH->setText("3");
    form->EditS->setText("100");
    form->pFrame->EditPKV->setText("0,00001");
    form->pFrame1->EditPKV->setText("0,00001");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{form->ZeroRefusal(konturcalc::ZeroPekvName())});
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
}

TEST_F(Kontur2, SidesAndAreaStayTogether)
{
    type(form->EditA, "12,5");
    EXPECT_EQ(form->EditS->text(), "100");  // b still empty
    type(form->EditB, "8");
    EXPECT_EQ(form->EditS->text(), "100");
    type(form->EditA, "5,55");
    EXPECT_EQ(form->EditS->text(), "44,4");
    type(form->EditS, "120");
    EXPECT_EQ(form->EditA->text(), "");
    EXPECT_EQ(form->EditB->text(), "");
    // ρэ follows S at once with automatic mode off, the result is cleared.
    form->btnScore->click();
    type(form->EditS, "400");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditPekv->text(), num::general(num::round(*kontur2::Pekv(100, 50, 3, 400), 2)));
}

TEST_F(Kontur2, FittingWritesBackTheSidesAndAreaFollows)
{
    type(form->EditA, "10");
    type(form->EditB, "10");
    FitHost host = form->fitHost();
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_TRUE(names.contains(KonturArea::LengthName));
    EXPECT_FALSE(names.contains(KonturArea::AreaName));
    host.start();
    host.setValue(KonturArea::LengthName, 5.55);
    host.setValue(KonturArea::WidthName, 6.15);
    const FitStep step = host.compute();
    ASSERT_TRUE(step.valid);
    FitOutcome out;
    out.end = FitEnd::Found;
    out.r = step.r;
    out.evaluations = 1;
    host.finish(out);
    // a·b = 34,1325: the fitted sides stay and S takes their product to 2 decimals.
    EXPECT_EQ(form->EditA->text(), "5,55");
    EXPECT_EQ(form->EditB->text(), "6,15");
    EXPECT_EQ(form->EditS->text(), "34,13");
    EXPECT_EQ(form->EditVS1->text(), num::general(step.r));
    EXPECT_EQ(step.r, kontur2::Calculate(100, 1, 50, 1, 3, 34.13).r);
}

TEST_F(Kontur2, SweepOfASideNeedsTheOther)
{
    form->frmEU1->EditRtreb->setText("4");
    type(form->EditA, "10");
    form->SweepParameter(form->EditA, false);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Перед подбором параметра \"Длина заземлителя, м\" (поле \"а - длина "
                                       "заземлителя, м\") заполните поле \"b - ширина заземлителя, м\"."});
}

TEST_F(Kontur2, SaveAndLoadKeepEmptySides)
{
    form->btnScore->click();
    rec.queueInput(QString("Контур К2"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 200").toDouble(), 3);
    form->EditH->setText("5");
    type(form->EditA, "10");
    type(form->EditB, "20");
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditH->text(), "3");
    EXPECT_EQ(form->EditS->text(), "100");
    EXPECT_EQ(form->EditA->text(), "");
    EXPECT_EQ(form->EditB->text(), "");
    EXPECT_EQ(form->EditVS1->text(), "4,34");
}

TEST_F(Kontur2, ReportsTypeOrDrawTheFormulas)
{
    form->btnScore->click();
    const QString text = report(false);
    EXPECT_TRUE(text.contains("Площадь заземляющего устройства: S = 100 м 2.")) << text.toStdString();
    EXPECT_TRUE(text.contains("d = 3 / 100 1/2 = 0,3."));
    EXPECT_TRUE(text.contains(") = 0,1198111926."));
    EXPECT_TRUE(text.contains(" = 4,34 Ом."));
    const QString pictures = report(true);
    EXPECT_FALSE(pictures.contains("d = 3 / 100"));
    EXPECT_TRUE(pictures.contains("Параметр d:"));
}

TEST(Kontur2Drawers, PicturesAreCutToTheirContent)
{
    for (auto* drawer : {&TKontur2F::DrawFormulaD, &TKontur2F::DrawFormulaPekv_P1Greater, &TKontur2F::DrawFormulaB_P1Less,
                         &TKontur2F::DrawFormulaR}) {
        draw::Bitmap bm(2000, 10);
        drawer(bm);
        EXPECT_GT(bm.width(), 40);
        EXPECT_LT(bm.width(), 1000);
    }
}
