// The chemical electrodes of ERICO in backfill: the manufacturer's formula, the product
// lengths, the checks of both soils, saving, fitting, the reports and the scheme.
#include "ChemVert.h"
#include "ChemVertCalc.h"
#include "ComplexFixture.h"
#include "Database.h"
#include "EUFrame.h"
#include "HistUnt1.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// Checks the calculation twice over: first the bare formula, then the form that feeds it from its
// edits, two soil frames and length list. The fixture sets the form to the formula test's inputs,
// so 4,09 Ом for one electrode is the reference value in the later tests. The form tests act
// through widgets and click handlers, then read back the result field, the formula line, the
// recorded messages and the database. Some steps change the tables directly, so the form has to
// notice data altered behind it.
TEST(ChemVertCalc, TheManufacturersFormula)
{
    // L 3,05, N 1, ρ 100, ρн 10: (ln(314,7552·3,05/2,625) − 1)·(0,52·10 + 0,48·100)·0,3/1,915/3,2787/3,05.
    const chemvert::Outcome one = chemvert::ComputeR(1, 3.05, 100, 1, 10, 1);
    // By hand: 0,52·10 + 0,48·100 = 53,2; times 0,3 and divided by 1,915, 3,2787 and 3,05 gives
    // 0,8334; the bracket is ln(365,7) − 1 = 4,902; the product 4,085 rounds to 4,09.
    EXPECT_DOUBLE_EQ(one.r, 4.09);
    // Half of 4,085 is 2,043, so 2,04; halving the already rounded 4,09 would give 2,045, on the
    // edge of the next hundredth.
    EXPECT_DOUBLE_EQ(chemvert::ComputeR(2, 3.05, 100, 1, 10, 1).r, 2.04);  // N halves R before rounding
    // Each resistivity is multiplied by the coefficient after it: 50·2 = 100 and 5·2 = 10, so R
    // must equal that of the first case.
    const chemvert::Outcome corrected = chemvert::ComputeR(1, 3.05, 50, 2, 5, 2);
    EXPECT_DOUBLE_EQ(corrected.ro, 100);
    EXPECT_DOUBLE_EQ(corrected.ron, 10);
    EXPECT_DOUBLE_EQ(corrected.r, 4.09);
}

namespace {

class ChemVertForm : public ComplexFixture<TChemVertF> {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the form.
        ComplexFixture<TChemVertF>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        setSoil(form->pFrame1, "глина", "10");
        // The list shows lengths with a decimal comma; a text that is not found would give index
        // -1 and leave no electrode chosen.
        form->cmbDlina->setCurrentIndex(form->cmbDlina->findText("3,05"));
        form->EditN->setText("1");
    }
    // Returns the messages of this one calculation joined by "|", so an empty string means it ran
    // without any. Earlier messages are dropped, so read them before calling.
    QString calculate()
    {
        rec.clear();
        form->btnScore->click();
        return rec.texts().join("|");
    }
};

}  // namespace

TEST_F(ChemVertForm, ResultLineAndTheLengthsOfTheTable)
{
    EXPECT_EQ(form->cmbDlina->count(), 4);
    EXPECT_EQ(form->EditD->text(), "0,054");
    EXPECT_EQ(calculate(), "");
    EXPECT_EQ(form->EditVS1->text(), "4,09");
    // The line shows the formula's 314,7552 as its factors 96*3,2787, and the filler's resistivity
    // (10) before the main soil's (100).
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 0,3*(0,52*10+0,48*100)/(1,915*3,2787*3,05) * [Ln(96*3,2787*3,05/2,625)-1]/1 = 4,09 Ом");
    form->EditN->setText("2");
    calculate();
    EXPECT_EQ(form->EditVS1->text(), "2,04");
    // The spacing places the electrodes only.
    form->EditRas->setText("3");
    calculate();
    EXPECT_EQ(form->EditVS1->text(), "2,04");
}

TEST_F(ChemVertForm, ChecksOfTheInputsAndBothSoils)
{
    struct Case {
        const char *n, *ras, *ro0, *ro0n, *message;
    };
    // Each row sets all four inputs, so nothing carries over from the row before. In the last row
    // both soils are out of range and only the main soil is named: it is checked first and the
    // first error ends the checks.
    const Case cases[] = {
        {"1", "0", "100", "10", "Значение расстояния между заземлителями должно быть больше 0."},
        {"1", "", "100", "10", "Введите значение расстояния между заземлителями."},
        {"0", "7", "100", "10", "Значение количества заземлителей должно быть больше 0."},
        {"1", "7", "100", "80", "Ошибка. Допустимые значения удельного сопротивления грунта-наполнителя: 8 .. 70."},
        {"1", "7", "160", "80", "Ошибка. Допустимые значения удельного сопротивления основного грунта: 40 .. 150."},
    };
    for (const Case& c : cases) {
        form->EditN->setText(c.n);
        form->EditRas->setText(c.ras);
        form->pFrame->EditRo0->setText(c.ro0);
        form->pFrame1->EditRo0->setText(c.ro0n);
        EXPECT_EQ(calculate(), QString::fromUtf8(c.message)) << c.n << " " << c.ras << " " << c.ro0 << " " << c.ro0n;
        EXPECT_TRUE(form->EditVS1->text().isEmpty());
    }
}

TEST_F(ChemVertForm, WithoutAutomaticModeTheMainResistivityKeepsTheLine)
{
    calculate();
    form->ButtonFrame1->btnAutoScore->setChecked(false);
    form->pFrame->EditRo0->setText("120");
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_FALSE(form->EditRaschet->text().isEmpty());
    // Fills the result again; otherwise the next check would pass on the field emptied by the
    // previous edit.
    calculate();
    // Unlike the resistivity, a change of the coefficient clears the formula line along with the
    // result.
    form->pFrame->EditPKV->setText("1,1");
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->EditRaschet->text().isEmpty());
}

// The electrode chosen is its record: its length changed in the table, it stays chosen with it;
// deleted, none is chosen in its place and the calculation names it.
TEST_F(ChemVertForm, TheElectrodeChosenIsItsRecordNamedWhenItIsGone)
{
    form->cmbDlina->setCurrentIndex(form->cmbDlina->findText("4,57"));
    // The table is changed behind the open form; the calculation that follows has to pick up the
    // new length and keep the selection on the same record.
    db::exec("UPDATE ChemVert SET L = 4.6 WHERE L = 4.57");
    calculate();
    EXPECT_EQ(form->cmbDlina->currentText(), "4,6");
    EXPECT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    // The conditions of the formula list the lengths the table holds.
    const auto lengthsLine = [this] { return form->findChild<QLabel*>("lblCondition2")->text(); };
    EXPECT_EQ(lengthsLine(), "Длина электрода L: 3,05; 3,66; 4,6; 6,1 м");

    form->cmbDlina->setCurrentIndex(form->cmbDlina->findText("6,1"));
    db::exec("DELETE FROM ChemVert WHERE L = 6.1");
    // Hiding, showing and activating the form makes it reread the table, so the list is already
    // shorter before any calculation.
    form->hide();
    form->show();
    formactivation::windowActivated(form);
    EXPECT_EQ(form->cmbDlina->count(), 3);
    EXPECT_EQ(form->cmbDlina->currentIndex(), -1);
    EXPECT_EQ(lengthsLine(), "Длина электрода L: 3,05; 3,66; 4,6 м");
    rec.clear();
    calculate();
    // The list has no current item by now, yet the message still names 6,1: the form keeps the
    // lost length itself.
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Электрод длиной \"6,1\" м в таблице химических электродов ERICO не найден. "
                                       "Выберите длину электрода."});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

TEST_F(ChemVertForm, SavedLoadedAndFitted)
{
    calculate();
    // The answer is queued before saving, because the save asks for it while it runs.
    rec.queueInput(QString("ERICO"));
    form->ButtonFrame1btnSaveClick();
    // The history row of type 51 keeps the filler in general columns: its soil name in Construct
    // and its resistivity in D1.
    EXPECT_EQ(db::scalar("SELECT Construct FROM hist1 WHERE KodTip = 51").toString(), "глина");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT D1 FROM hist1 WHERE KodTip = 51").toDouble(), 10);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 51").toDouble(), 3.05);
    // Length and count are moved away from the saved values, so only the loading can bring them
    // back.
    form->cmbDlina->setCurrentIndex(form->cmbDlina->findText("4,57"));
    form->EditN->setText("4");
    // Registered before the load is started, since the history dialog is modal and the call does
    // not return until it closes.
    onNextModal([] { qobject_cast<THistFrm1*>(QApplication::activeModalWidget())->btnOK->click(); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->cmbDlina->currentText(), "3,05");
    EXPECT_EQ(form->EditN->text(), "1");
    EXPECT_EQ(form->EditVS1->text(), "4,09");

    // N = 3 gives 1,36 Ом: fitting N from 1 stops there.
    form->frmEU1->EditRtreb->setText("1,4");
    rec.clear();
    // R goes 4,09, 2,04, 1,36 for N = 1, 2, 3; the last is the first not above 1,4.
    fitInDialog(form, "Количество электродов, шт.");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditN->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "1,36");
    EXPECT_FALSE(form->EditRaschet->text().isEmpty());

    // The sweep of the count takes its range from the fitting code 115.
    form->EditN->setText("1");
    calculate();
    rec.clear();
    form->N1Click(form->EditN);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditN->text(), "3");
}

TEST_F(ChemVertForm, TheSpacingsPopupOnlyChecksTheRequiredResistance)
{
    EXPECT_EQ(form->EditRas->contextMenuPolicy(), Qt::CustomContextMenu);
    calculate();
    // With no required resistance the popup has nothing to compare with and must answer with a
    // single message.
    form->frmEU1->EditRtreb->clear();
    rec.clear();
    form->N1Click(form->EditRas);
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains("допустимого сопротивления растеканию")) << rec.texts()[0].toStdString();

    form->frmEU1->EditRtreb->setText("1,4");
    rec.clear();
    form->N2Click(form->EditRas);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The spacing is not in the formula, so no value of it could reach 1,4 Ом; both it and the
    // count stay as they were.
    EXPECT_EQ(form->EditRas->text(), "7");
    EXPECT_EQ(form->EditN->text(), "1");
    // Rтреб. typed where the refusal left the focus: the result went with its verdict.
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(ChemVertForm, ReportsByTheCount)
{
    // Typed as "1,0" because the report is expected to quote the coefficient in that form.
    form->pFrame->EditPKV->setText("1,0");
    calculate();
    form->frmEU1->chkInclude->setChecked(true);
    // 10 Ом is above both 4,09 and 2,04, so the verdict is favourable for one electrode and for
    // two.
    form->frmEU1->EditRtreb->setText("10");
    QString text = report(false);
    EXPECT_TRUE(text.startsWith("Вертикальный химический электрод в земле с наполнителем.")) << text.toStdString();
    EXPECT_TRUE(text.contains("поправочный коэффициент 1,0;")) << text.toStdString();
    EXPECT_TRUE(text.contains("вертикальный химический электрод (N = 1 шт.) длиной L = 3,05 м, расположенный")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Ln(96*3,2787*3,05/2,625)-1]/1 = 4,09 Ом.")) << text.toStdString();
    EXPECT_TRUE(text.contains("то химический электрод можно использовать")) << text.toStdString();
    form->EditN->setText("2");
    calculate();
    text = report(true);
    // From two electrodes on, the title, the description and the verdict all change to the plural
    // wording.
    EXPECT_TRUE(text.startsWith("Вертикальные химические электроды в земле с наполнителем.")) << text.toStdString();
    EXPECT_TRUE(text.contains("совокупность 2 вертикальных химических электродов (N = 2 шт.)")) << text.toStdString();
    EXPECT_TRUE(text.contains("то совокупность химических электродов можно использовать")) << text.toStdString();
}

TEST_F(ChemVertForm, SchemeWidthByTheCount)
{
    calculate();
    // One electrode in a narrow backfill (0,25 m is 2 pixels at 1 : 400, drawn 10 wide): 200 pixels.
    EXPECT_EQ(form->DrawScheme(400).width(), 200);
    form->EditN->setText("5");
    form->EditRas->setText("7");
    calculate();
    // t = 10/2 + 60, spacing 7 m = 66 pixels.
    EXPECT_EQ(form->DrawScheme(400).width(), 65 + 66 * 4 + 5 + 80);
    for (QWidget* b : {static_cast<QWidget*>(form->ButtonFrame1->btnSpecifikation),
                       static_cast<QWidget*>(form->ButtonFrame1->btnShodScore)})
        EXPECT_FALSE(b->isEnabled());
}
