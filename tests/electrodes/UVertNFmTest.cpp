/*
 * Checks the form that reduces layered soil to a two-layer model and then to one equivalent
 * resistivity for a rod at the surface. The fixture supplies the rod, and a test fills the layer
 * table, calculates, and follows the numbers into the fields, the report, the saved row and the
 * potential window. The correction ρэ/ρ2э is read from a database table, so a result depends on
 * that table as well as on the inputs.
 */
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "Formula.h"
#include "HistGlubU.h"
#include "KartaFrm.h"
#include "ReportWindow.h"
#include "UVertFixtureSupport.h"
#include "UVertNUn.h"
#include "VertNFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

class UVertN : public VertNFixture<TUVertNFm> {
protected:
    // The base set-up must come first, because it prepares the form that setSection then fills.
    // The expected lines below take L = 5 and D = 0,016 from the fixture.
    void SetUp() override
    {
        VertNFixture<TUVertNFm>::SetUp();
        setSection();
    }
};

TEST_F(UVertN, ExampleOfTheHomogeneousModel)
{
    // One layer below Hрасч: ρэ = 80 · (ρэ/ρ2э at 1 and 1, which is 1).
    setLayers({{"суглинок", "80", "1", "80", "20"}});
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPe->text(), "80");
    EXPECT_EQ(form->EditVS1->text(), "18,16");
    EXPECT_EQ(form->EditRaschet->text(), "R = 80 / (2*3,1416*5) * Ln(4*5/0,016) = 18,16 Ом");
}

// The calculation depth is 1,3·5 = 6,5 м. The first 5 м form the upper layer and the remaining 1,5
// м the lower one.
TEST_F(UVertN, FourLayersFromTheSurface)
{
    setLayers(kFourLayers);
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditHe1->text(), "5");
    EXPECT_EQ(form->EditHe2->text(), "1,5");
    // Thickness that each row gives to the upper layer: 2 + 3 = 5 м, and nothing from the two rows
    // below it.
    EXPECT_EQ(column(5), QStringList({"2", "3", "0", "0"}));
    // The upper layer is averaged by conductance, 5/(2/100 + 3/50) = 62,5; the lower by thickness,
    // (50·1 + 30·0,5)/1,5 = 43,33.
    EXPECT_EQ(form->EditPe1->text(), "62,5");
    EXPECT_EQ(form->EditPe2->text(), "43,33");
    EXPECT_EQ(form->lblH_T_L->text(), "Н1э/L:");
    EXPECT_EQ(form->EditH_T_L->text(), "1");
    // This is the ratio of the final ρэ to ρ2э, 60,23/43,33 = 1,39, not that of the two layers,
    // which would be 1,44.
    EXPECT_EQ(form->EditPe_Pe2->text(), "1,39");
    EXPECT_EQ(form->EditPe->text(), "60,23");
    EXPECT_EQ(form->EditVS1->text(), "13,67");
    // Pictures for viewing are written only when the variable is set; no expectation depends on
    // them.
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) {
        form->grab().save("/tmp/uvertn-form.png");
        form->DrawScheme(100).image.save("/tmp/uvertn-scheme.png");
    }

    // Reports append to the open document: this report is what follows the earlier text.
    const QString text = reportText();
    for (const char* line :
         {"Вертикальный заземлитель у поверхности многослойного грунта.",
          "Заземляющее устройство представляет собой вертикальный заземлитель длиной L = 5 м, расположенный у "
          "поверхности многослойного грунта.",
          "Hрасч. = 1,3*L = 1,3*5 = 6,5 м.", "H1Э = L = 5 м.", "ρ1Э = 5 / (2/100 + 3/50) = 62,5 Ом м.",
          "ρ2Э = (50*1 + 30*0,5) / 1,5 = 43,33 Ом м.", "H1Э/L = 5/5 = 1.",
          "R = ρЭ / (2*П*L) * Ln(4*L/D), Ом;", "R = 60,23/(2*3,1416*5) * Ln(4*5/0,016) = 13,67 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // The rod starts at the surface, so the report must not mention a burial depth.
    EXPECT_FALSE(text.contains("To")) << text.toStdString();
}

// With real layers H1 = 2, and the limits 0,05 and 4 for H1/L give L from 2/4 = 0,5 to 2/0,05 =
// 40. A length of 50 gives 0,04 and is refused.
TEST_F(UVertN, RealLayersAndTheRangeOfL)
{
    setLayers({{"суглинок", "100", "1", "100", "2"}, {"глина", "50", "1", "50", "100"}});
    form->chkNoCreateModel->click();
    EXPECT_EQ(form->lblH_T_L->text(), "Н1/L:");
    EXPECT_EQ(form->lblRangeL->text(), "(0,5<=L<=40 )");
    form->EditDlina->setText("50");
    form->btnScore->click();
    EXPECT_EQ(rec.texts().join("|").toStdString(),
              "Ошибка. Относительная глубина заложения вертикального заземлителя (H1-Tо)/L должна быть в пределах от "
              "0,05 до 4.");
    EXPECT_EQ(form->EditVS1->text(), "");
    form->chkNoCreateModel->click();
    EXPECT_EQ(form->lblH_T_L->text(), "Н1э/L:");
    EXPECT_TRUE(form->lblRangeL->isHidden());
}

TEST_F(UVertN, MissingTableCellGivesNoResult)
{
    // Uniform soil looks up exactly this cell, with both ratios equal to 1, so removing it must
    // end in a message and not in a made-up resistance.
    db::exec("DELETE FROM vert_2land1 WHERE P1_P2 = 1 AND H_T_Lv = 1");
    setLayers({{"суглинок", "80", "1", "80", "20"}});
    form->btnScore->click();
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. В таблице коэффициентов")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(UVertN, SavedUnderItsOwnTipWithoutT)
{
    setLayers(kFourLayers);
    form->btnScore->click();
    rec.queueInput(QString("У поверхности"));
    form->ButtonFrame1btnSaveClick();
    // The depth column stays NULL rather than 0, because this kind of rod has no depth to store.
    EXPECT_TRUE(db::scalar("SELECT T FROM DGlubNap0 WHERE Tip = 23").isNull());
    // Replaces the four rows by one, so that four rows after loading can only come from the saved
    // record.
    setLayers({{"суглинок", "80", "1", "80", "20"}});
    onNextModal([] {
        DataModule1->tblDGlubNap0->locate("Name", QString("У поверхности"));
        HistGlubF->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(column(0).size(), 4);
    EXPECT_EQ(form->EditVS1->text(), "13,67");
}

TEST_F(UVertN, PotentialsOfTheModelWithoutTo)
{
    setLayers(kFourLayers);
    form->btnScore->click();
    // The expectations inside the callback run only if the window opens; this flag makes a window
    // that never opened fail the test.
    bool shown = false;
    onNextModal([&shown] {
        shown = true;
        TKartaFrm* karta = TCalcForm::PotentialWindow();
        EXPECT_EQ(karta->EditTipZaz->text(), "Вертикальный заземлитель у поверхности многослойной земли (2-слойная модель)");
        EXPECT_EQ(karta->EditRo_->text(), "62,5");
        EXPECT_EQ(karta->EditRo2_->text(), "43,33");
        EXPECT_EQ(karta->EditH_->text(), "5");
        EXPECT_EQ(karta->EditRz_->text(), "13,67");
        karta->close();
    });
    form->btnPotencial->click();
    EXPECT_TRUE(shown);
    draw::Bitmap bm = NewFormulaBitmap();
    TUVertNFm::DrawFormulaR(bm);
    EXPECT_GT(bm.width(), 150);
    EXPECT_LT(bm.width(), 1000);
}

// Two layers used as they are: ρ1/ρ2 = 2 and H1/L = 0,4 select the coefficient 1,2272, and
// 1,2272·50 = 61,36.
TEST_F(UVertN, ReportOfTwoRealLayers)
{
    setLayers({{"суглинок", "100", "1", "100", "2"}, {"глина", "50", "1", "50", "100"}});
    form->chkNoCreateModel->click();
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    const QString text = reportText();
    for (const char* line :
         {"Двухслойный грунт не приводится к двухслойной модели земли.",
          "Отношение удельных сопротивлений верхнего и нижнего слоев двухслойного грунта:", "ρ1/ρ2 = 100 / 50 = 2.",
          "H1/L = 2/5 = 0,4.", "(при ρ1/ρ2=2; H1/L=0,4):", "ρЭ/ρ2 = 1,2272.",
          "Эквивалентное удельное сопротивление двухслойного грунта:", "ρЭ = ρЭ/ρ2 * ρ2 = 1,2272*50 = 61,36 Ом м."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // The index of the equivalent lower layer belongs to the model, which this report must not
    // mention.
    EXPECT_FALSE(text.contains("2Э")) << text.toStdString();
}
