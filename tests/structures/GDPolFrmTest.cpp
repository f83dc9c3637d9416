/*
 * Checks the calculation of a rail network's resistance, first as the bare gdpol::ComputeR and
 * then through the TGDPolFrm form around it. The form tests fill the fields, click btnScore and
 * read EditRp, EditVS1 and EditRaschet, while messages shown to the user collect in rec, so an
 * empty list there means the input was accepted. Fitting, sweeping, saving and reporting are held
 * to the same figures as the plain calculation. The expected numbers rest on the form's default
 * values, so changing a default moves most of them.
 */
#include "Database.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "EUFrame.h"
#include "GDPolCalc.h"
#include "GDPolUnt.h"
#include "HistUnt1.h"
#include "NumText.h"
#include "ReportWindow.h"
#include "StructureFixture.h"
#include "btnFrame.h"
#include "pFrame.h"
#include "StructureSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

namespace {

using GDPol = NaturalFixture<TGDPolFrm>;

}  // namespace

// R is formed from Rп as rounded to 2 decimals: a short network of the defaults gives 748 from
// Rп 7,48 (kept whole, 7,4773 gives 747,73), and a track of a hundredth of the defaults' resistivities
// Rп 0,07 (0,0733 whole).
TEST(GDPolCalc, ResistanceReadsTheRoundedTransitionResistance)
{
    // Both are outputs of ComputeR. Dividing the rounded value gives 7,48/0,01 = 748 in the first
    // call and 0,07/1 = 0,07 in the second.
    double ro = 0, rp = 0;
    EXPECT_EQ(gdpol::ComputeR(100, 1, 45000, 5000, 2, 1000, 0.01, ro, rp), 748);
    EXPECT_EQ(rp, 7.48);
    EXPECT_EQ(gdpol::ComputeR(1, 1, 450, 50, 0.5, 10, 1, ro, rp), 0.07);
    EXPECT_EQ(rp, 0.07);
}

TEST_F(GDPol, DefaultsGiveRpRAndTheCalculationLine)
{
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The bracket sums to 6,39 + 0,64 + 0,227 + 0,22 = 7,477, which rounds to 7,48; half of that,
    // for 2 km, is 3,74.
    EXPECT_EQ(form->EditRp->text(), "7,48");
    EXPECT_EQ(form->EditVS1->text(), "3,74");
    EXPECT_EQ(form->EditRaschet->text(), "R = 1/2 * [0,142*0,001*45000 + 0,128*0,001*5000 + 0,001/(1,5+5,8/2)*1000 + "
                                         "0,0022*100] = 3,74 Ом");
    // The bracketed ranges are advice only.
    form->EditPsh->setText("100000");
    form->EditHp->setText("20");
    form->EditPp->setText("5000");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(GDPol, ZeroSizesAndResistivityOutOfItsRangeAreRefused)
{
    // Fills the results first, so that the empty fields expected below show that a refusal clears
    // them and not that they were never filled.
    form->btnScore->click();
    struct Case {
        // A pointer to member lets the table name a field without a form; form->*c.field applies
        // it to the fixture's form.
        QLineEdit* TGDPolFrm::*field;
        const char *text, *message;
    };
    for (const Case& c : {Case{&TGDPolFrm::EditL, "0", "Значение длины рельсовой сети должно быть больше 0."},
                          Case{&TGDPolFrm::EditHp, "0", "Значение высоты земляного полотна должно быть больше 0."}}) {
        rec.clear();
        // The valid value goes back at the end of the pass, so each case has a single bad field
        // and a single message.
        const QString kept = (form->*c.field)->text();
        (form->*c.field)->setText(c.text);
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), QStringList{c.message});
        EXPECT_EQ(form->EditVS1->text(), "");
        EXPECT_EQ(form->EditRp->text(), "");
        EXPECT_EQ(form->EditRaschet->text(), "");
        (form->*c.field)->setText(kept);
    }
    // Both limits belong to the range: 40 and 150 pass, while 39 and 151 are refused.
    for (auto [ro0, message] : {std::pair{"39", true}, {"40", false}, {"150", false}, {"151", true}}) {
        rec.clear();
        form->pFrame->EditRo0->setText(ro0);
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), message ? QStringList{"Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."}
                                       : QStringList{})
            << ro0;
    }
}

TEST_F(GDPol, SoilAndInstallationAreRememberedWhenTheFormIsLeft)
{
    form->pFrame->EditRo0->setText("120");
    form->pFrame->EditPKV->setText("1,3");
    form->frmEU1->EditRtreb->setText("7");
    QWidget other;
    other.show();
    // Leaving and returning are signalled by direct calls, so the test does not wait for the
    // window system to move the focus. The three values must survive both calls.
    formactivation::windowActivated(&other);
    formactivation::windowActivated(form);
    EXPECT_EQ(form->pFrame->EditRo0->text(), "120");
    EXPECT_EQ(form->pFrame->EditPKV->text(), "1,3");
    EXPECT_EQ(form->frmEU1->EditRtreb->text(), "7");
}

TEST_F(GDPol, FittingTheLengthStopsAtTheFirstThatMeetsTheRequirement)
{
    // Of lengths in tenths, 1,9 is the shortest that meets 4: 7,48/1,9 = 3,94, while 1,8 gives
    // 4,16. The default 2 meets it too, so a fitting that merely kept the present length would
    // fail here.
    form->frmEU1->EditRtreb->setText("4");
    fit({"Длина рельсовой сети, км"});
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditL->text(), "1,9");
    EXPECT_EQ(form->EditVS1->text(), "3,94");
    EXPECT_EQ(form->EditRp->text(), "7,48");
    // R from Rп as shown: 7,48/1,8 gives 4,16 (from 7,4773 whole, 4,15).
    form->EditL->setText("1,8");
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "4,16");

    // A range down to a zero height or length has no R there, and no division.
    FitHost host = form->fitHost();
    // The host is given the zero directly, without the button's check and its message, so compute
    // itself has to report the point as not valid.
    for (const char* name : {"Высота земляного полотна, м", "Длина рельсовой сети, км"}) {
        host.start();
        host.setValue(name, 0);
        EXPECT_FALSE(host.compute().valid) << name;
    }
}

TEST_F(GDPol, SweepOfTheSoilListsResistivityAndR)
{
    form->frmEU1->EditRtreb->setText("3,7");
    QStringList headers, legend;
    // The handler must be set before N2Click, which shows the modal dialog and returns only once
    // it is closed. It therefore copies the titles and legend out while the dialog exists, then
    // rejects it.
    onNextModal([&] {
        TDiagForm* diag = DiagForm();
        headers = testsupport::readSweepTable(diag).titles;
        legend = diag->Memo1->toPlainText().split('\n');
        diag->reject();
    });
    form->N2Click(form->pFrame->EditRo0);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(headers.join('|'), "p, Ом м|R, Ом");
    EXPECT_EQ(legend.value(0), "p, Ом м - удельное сопротивление грунта, Ом м");
    // From the soil's maximum down: 150 does not meet 3,7, a lower ρ does.
    EXPECT_LT(num::parseOr(form->pFrame->EditRo0->text(), 999), 150);
    // The fallbacks 999 and 99 make an empty or unreadable field fail the comparison instead of
    // passing it. At 150 the soil term is 0,0022*150 = 0,33 and R about 3,8; at 50 it is 0,11 and
    // R about 3,69, under the required 3,7.
    EXPECT_LE(num::parseOr(form->EditVS1->text(), 99), 3.70001);
}

TEST_F(GDPol, SavedRecordComesBackAndReportsFollowTheSwitches)
{
    form->EditPsh->setText("30000");
    form->EditL->setText("2,5");
    form->btnScore->click();
    // Saving asks for a name, so the answer has to be queued before the call.
    rec.queueInput(QString("Рельсы"));
    form->ButtonFrame1btnSaveClick();
    rec.clear();  // the name's input box
    // The column order is part of the stored record: D1 holds the sleepers' resistivity and D2 the
    // length. Swapping them would misread records already saved.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT D1 FROM hist1 WHERE KodTip = 45").toDouble(), 30000);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT D2 FROM hist1 WHERE KodTip = 45").toDouble(), 2.5);
    // Different values now stand in the fields, so the old ones can only come from the record.
    form->EditPsh->setText("45000");
    form->EditL->setText("2");
    loadShownRecord(form);
    EXPECT_EQ(form->EditPsh->text(), "30000");
    EXPECT_EQ(form->EditL->text(), "2,5");
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());

    form->ButtonFrame1->btnPicture->setChecked(false);
    // Sets the requirement exactly at the result, the boundary case of the verdict checked below.
    form->frmEU1->EditRtreb->setText(r);
    for (bool include : {true, false}) {
        for (bool pictures : {false, true}) {
            // The trace number tells the pass: 2 is included without pictures, 3 included with
            // them.
            SCOPED_TRACE(include * 2 + pictures);
            form->frmEU1->chkInclude->setChecked(include);
            // Text left by the previous pass could satisfy the checks below. The document may not
            // exist before the first report, hence the test for null.
            if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
            form->Report(pictures);
            const QString text = ReportWindow::instance().document()->toPlainText();
            EXPECT_TRUE(text.startsWith("Рельсовая сеть.")) << text.toStdString();
            // The two kinds of report differ in the case of the index letter, so each pass accepts
            // only its own spelling.
            EXPECT_TRUE(text.contains(pictures ? "Удельное сопротивление шпал: ρШ = 30000 Ом м."
                                               : "Удельное сопротивление шпал: ρш = 30000 Ом м."));
            EXPECT_TRUE(text.contains("Длина рельсовой сети: L = 2,5 км."));
            // The line divides Rп as the field shows it.
            EXPECT_EQ(form->EditRp->text(), "5,35");
            EXPECT_EQ(r, "2,14");
            // Only the report without pictures types this formula as text. The verdict further
            // down depends on the include switch alone, not on the pictures.
            EXPECT_EQ(text.contains("R = 5,35/2,5 = 2,14 Ом."), !pictures);
            // R equal to Rтреб can serve.
            EXPECT_EQ(text.contains("рельсовую сеть можно использовать"), include);
        }
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(GDPol, ScreenshotWhenAsked)
{
    shotWhenAsked(form, "GDPolFrm");
}
