// The horizontal electrode on the surface and the pipeline in the ground.
#include "Canvas.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "ReportWindow.h"
#include "TruboUn.h"
#include "UGorisUn.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolButton>

using UGoriz = VertFixture<TUGorizFm>;

// R = ρ/(πL)·ln(2L/D) = 6,3662·ln 500 = 39,56. Both constructions reach the formula with the same
// D, so one expected line serves both.
TEST_F(UGoriz, ResultsAndCalculationLine)
{
    struct Case {
        const char *ro0, *construct, *size, *l, *r;
    };
    for (const Case& c : {Case{"100", "сталь круглая", "0,02", "5", "39,56"},
                          // A strip 0,04 m wide enters with D = 0,02.
                          Case{"100", "сталь полосовая", "0,04x0,004", "5", "39,56"}}) {
        setRod(form, c.ro0, "1", c.construct, c.size, c.l);
        form->btnScore->click();
        EXPECT_EQ(form->EditVS1->text(), c.r);
        EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (3,1416*5) * Ln(2*5/0,02) = 39,56 Ом");
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->ButtonFrame1->btnLinkParam->isEnabled());
    // L equal to D is refused, a step above it accepted.
    setRod(form, "100", "1", "сталь круглая", "0,02", "0,02");
    // The recorder is not cleared between the two clicks, so the single message expected below
    // proves both that L 0,02 is refused and that L 0,03 passes.
    form->btnScore->click();
    setRod(form, "100", "1", "сталь круглая", "0,02", "0,03");
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Длина горизонтального заземлителя должна быть больше диаметра."});
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(UGoriz, ReportSchemeAndSibling)
{
    setRod(form, "100", "1", "сталь круглая", "0,02", "5");
    form->btnScore->click();
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("R = 100/(3,1416*5) * Ln(2*5/0,02) = 39,56 Ом.")) << text.toStdString();
    // The electrode lies on the surface, so its report must not have a line about depth.
    EXPECT_FALSE(text.contains("Глубина заложения"));
    const draw::Bitmap bm = form->DrawScheme(200);
    // At 1 : 200 a metre takes 19 pixels, so L 5 accounts for 95 of the width.
    EXPECT_EQ(bm.width(), 95 + 85);
    EXPECT_EQ(bm.height(), 110);
    EXPECT_EQ(form->ButtonFrame1->PopupMenuScore->actions().value(0)->objectName(), "popULuchFrm");
}

// --- the pipeline ----------------------------------------------------------------------------

namespace {

// Fixture for the pipeline form. The diameter is chosen from a list filled from the database, not
// typed, so a test can use just the sizes that the list holds.
class Trubo : public VertFixture<TTruboFm> {
protected:
    // The base SetUp goes first because the rest needs the form. After the inserts the table is
    // refreshed and then the list refilled; in another order the new sizes could be missing from
    // cmbDiam.
    void SetUp() override
    {
        VertFixture<TTruboFm>::SetUp();
        // Pipes the examples need, added to the shipped list as a user adds sizes.
        for (double d : {0.1, 1.42}) db::exec("INSERT INTO truboprov (Diam, Tol) VALUES (?, 0.004)", {d});
        DataModule1->TableTruboprov->refresh();
        form->FillDiameters();
    }
    // The soil is chosen before ρ0 is written, so the test's value is the last one in that field.
    // For a diameter not in the list findText returns -1, which leaves the list without a choice
    // and raises no error.
    void set(const QString& d, const QString& l, const QString& t)
    {
        form->pFrame->selectSoil(QStringLiteral("суглинок"));
        form->pFrame->ComboGruntChange();
        form->pFrame->EditRo0->setText("100");
        form->pFrame->EditPKV->setText("1");
        form->cmbDiam->setCurrentIndex(form->cmbDiam->findText(d));
        form->EditDlina->setText(l);
        form->EditGlub->setText(t);
    }
};

}  // namespace

TEST_F(Trubo, ResultFromThePipeList)
{
    ASSERT_GE(form->cmbDiam->findText("0,1"), 0);
    set("0,1", "10", "0,7");
    form->btnScore->click();
    // 10/√(0,7·0,1) = 37,80, its logarithm is 3,632, and 100/(3,1416·10)·3,632 = 11,56.
    EXPECT_EQ(form->EditVS1->text(), "11,56");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100/(3,1416*10) * Ln[10/Корень(0,7*0,1)] = 11,56 Ом");
    EXPECT_EQ(form->lblRangeL->text(), "( L > 0,1 )");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// L 1,43 exceeds D 1,42, so the length check passes, but 1,43² = 2,04 is below T·D = 2,84 and the
// logarithm would be negative. The limits on single sizes do not catch this.
TEST_F(Trubo, ShortWidePipeLaidDeepHasNoResult)
{
    // L² ≤ T·D: the logarithm is not positive.
    set("1,42", "1,43", "2");
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. При заданных значениях расчетная формула неприменима"));
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
    // Fitting counts it violated: a sweep over the depth never shows it as a result.
    rec.clear();
    set("1,42", "1,42", "2");
    form->btnScore->click();
    // L equal to D stops at the length check. 1,42² = 2,02 is below 2,84 as well, yet the
    // formula's own message does not follow.
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Длина трубопровода должна быть больше диаметра трубы."});
}

TEST_F(Trubo, LinkLengthensThePipelineToAWiderPipe)
{
    set("1,42", "1", "0,7");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    form->cmbDiam->setCurrentIndex(form->cmbDiam->findText("1,42"));
    // set() has already chosen 1,42, so setting the same index again emits no change signal and
    // the handler is called directly. L 1 is not above D and becomes D + 0,1 = 1,52.
    form->cmbDiamChange();
    EXPECT_EQ(form->EditDlina->text(), "1,52");
    EXPECT_EQ(form->lblRangeL->text(), "( L > 1,42 )");
}

TEST_F(Trubo, SaveLoadReportAndScheme)
{
    set("0,1", "10", "0,7");
    form->btnScore->click();
    // The text for the input prompt has to be queued before the save that asks for it.
    rec.queueInput(QString("Трасса"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_DOUBLE_EQ(db::scalar("SELECT D1 FROM hist1 WHERE KodTip = 15").toDouble(), 0.1);
    set("1,42", "3", "1");
    // The form holds other values by now, so the checks after loading show that the record was
    // read back. The dialog is accepted by method name, without knowing its class.
    onNextModal([] {
        auto* dlg = QApplication::activeModalWidget();
        ASSERT_TRUE(dlg);
        QMetaObject::invokeMethod(dlg, "accept");
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->cmbDiam->currentText(), "0,1");
    EXPECT_EQ(form->EditDlina->text(), "10");
    EXPECT_EQ(form->EditGlub->text(), "0,7");
    EXPECT_EQ(form->EditVS1->text(), "11,56");

    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.startsWith("Металлический неизолированный трубопровод в земле.")) << text.toStdString();
    EXPECT_TRUE(text.contains("R = 100/(3,1416*10) * Ln[10/(0,7*0,1) 1/2] = 11,56 Ом.")) << text.toStdString();
    const draw::Bitmap bm = form->DrawScheme(200);
    // 10 m at 19 pixels a metre is 190; the depth gives 0,7·19 = 13,3, drawn as 13.
    EXPECT_EQ(bm.width(), 190 + 100);
    EXPECT_EQ(bm.height(), 13 + 4 / 2 + 110);
}
