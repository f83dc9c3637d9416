// The plate on edge in two-layer soil.
#include "DPlRebro2U.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "ShapeFixture.h"
#include "TwoLayerSoil.h"

#include <QLineEdit>
#include <QTextDocument>

namespace {

class DPlRebro2 : public VertFixture<TDPlRebro2F> {
protected:
    // Loam over loam: ρ0 of each layer (40 .. 150), Кп 1.
    void layers(const QString& ro1, const QString& ro2)
    {
        for (auto [f, ro] : {std::pair{form->pFrame, ro1}, {form->pFrame1, ro2}}) {
            f->selectSoil(QStringLiteral("суглинок"));
            f->ComboGruntChange();
            f->EditRo0->setText(ro);
            f->EditPKV->setText("1");
        }
    }
    // H, To, b, a.
    void plate(const QString& h, const QString& to, const QString& b, const QString& a)
    {
        form->btnScore->setFocus();
        form->EditH->setText(h);
        form->EditGlub->setText(to);
        form->EditDlina->setText(b);
        form->EditShir->setText(a);
    }
    QString calc()
    {
        rec.clear();
        form->btnScore->click();
        return form->EditVS1->text();
    }
};

}  // namespace

// The plate opens as its method gives it: b 2 and a 1 (it opened with b 1 and a 0,5), H 1, To 0,7.
TEST_F(DPlRebro2, OpensWithItsOwnSizes)
{
    const struct {
        QLineEdit* field;
        const char* text;
    } defaults[] = {{form->EditDlina, "2"}, {form->EditShir, "1"}, {form->EditH, "1"}, {form->EditGlub, "0,7"}};
    for (const auto& d : defaults) EXPECT_EQ(d.field->text(), d.text) << d.field->objectName().toStdString();
    // With the default soils (sandy loam 300 over clay 40): ρэ = 1 / (0,3/300 + 0,7/40) = 54,054…
    // enters R as 54,05 (9,04 from the whole number).
    EXPECT_EQ(calc(), "9,03");
    EXPECT_EQ(form->EditPekv->text(), "54,05");
    EXPECT_EQ(form->EditRaschet->text(), "R = 54,05/(2*3,142*1) * [Ln(4*1/2)+1/(4*0,7)] = 9,03 Ом");
}

TEST_F(DPlRebro2, SplitAtTheBoundaryAndTheEquivalentResistivity)
{
    struct Case {
        const char *ro1, *ro2, *h, *to, *a1, *a2, *pekv, *r;
    };
    for (const Case& c : {Case{"100", "50", "1", "0,7", "0,3", "0,7", "58,82", "9,83"},
                          Case{"100", "50", "2", "0,7", "1", "0", "100", "16,72"},
                          Case{"100", "50", "0,7", "0,7", "0", "1", "50", "8,36"},
                          Case{"100", "50", "0,5", "0,7", "0", "1", "50", "8,36"},
                          // ρэ = 44,655581… enters R as 44,66 (7,46 from the whole number).
                          Case{"40", "47", "1", "0,7", "0,3", "0,7", "44,66", "7,47"}}) {
        layers(c.ro1, c.ro2);
        plate(c.h, c.to, "2", "1");
        EXPECT_EQ(calc(), c.r) << c.h;
        EXPECT_EQ(form->EditA1->text(), c.a1) << c.h;
        EXPECT_EQ(form->EditA2->text(), c.a2) << c.h;
        EXPECT_EQ(form->EditPekv->text(), c.pekv) << c.h;
    }
    layers("100", "50");
    plate("1", "0,7", "2", "1");
    ASSERT_EQ(calc(), "9,83");
    EXPECT_EQ(form->EditRaschet->text(), "R = 58,82/(2*3,142*1) * [Ln(4*1/2)+1/(4*0,7)] = 9,83 Ом");
    form->rdgFormula->setItemIndex(1);
    form->rdgFormulaClick();
    EXPECT_EQ(calc(), "13,18");
}

TEST_F(DPlRebro2, WorseUpperLayer)
{
    layers("100", "50");
    form->pFrame1->selectSoil(QStringLiteral("супесь"));
    form->pFrame1->ComboGruntChange();
    form->pFrame1->EditRo0->setText("300");
    plate("1,2", "0,5", "2", "1");
    const QString r = calc();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditA1->text(), "0,7");
    EXPECT_EQ(form->EditPekv->text(), "125");
    EXPECT_EQ(r, "23,74");
}

TEST_F(DPlRebro2, ThicknessRefreshesTheSplitWithoutTheFocus)
{
    layers("100", "50");
    plate("1", "0,7", "2", "1");
    form->EditH->setText("2");
    EXPECT_EQ(form->EditA1->text(), "1");
    EXPECT_EQ(form->EditPekv->text(), "100");
    form->EditH->setText("");
    EXPECT_EQ(form->EditA1->text(), "");
    EXPECT_EQ(form->EditPekv->text(), "");
    EXPECT_FALSE(form->btnScore->isEnabled());
    rec.clear();
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Введите значение толщины (мощности) верхнего слоя земли."});
}

TEST_F(DPlRebro2, UpperRangeIsCheckedBeforeTheLower)
{
    layers("151", "151");
    plate("1", "0,7", "2", "1");
    calc();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."});
}

TEST_F(DPlRebro2, ReportWritesTheSplit)
{
    layers("100", "50");
    plate("1", "0,7", "2", "1");
    ASSERT_EQ(calc(), "9,83");
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("Пластина располагается в двух слоях земли:")) << text.toStdString();
    EXPECT_TRUE(text.contains(" = H - To = 1 - 0,7 = 0,3 м;")) << text.toStdString();
    EXPECT_TRUE(text.contains(" = 1 / (0,3/100 + 0,7/50) = 58,82 Ом м.")) << text.toStdString();
    EXPECT_TRUE(text.contains("R = 58,82/(2*3,142*1) * [Ln(4*1/2)+1/(4*0,7)] = 9,83 Ом.")) << text.toStdString();
    // The picture report inserts its formulas.
    form->Report(true);
    EXPECT_GT(ReportWindow::instance().document()->toPlainText().size(), text.size());
}
