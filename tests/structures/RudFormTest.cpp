/*
 * Drives the ore body form in loam of 100 Ом м and checks its resistance, its size limits and what
 * it stores and reports. The body is a vein of length L and width A, or a lens of diameter D, and
 * the kind decides which sizes are used, fitted and saved. For a vein the chosen condition is
 * either L > e·A or L > A, and the calculation, the link between the sizes and the sweep follow
 * it, while fitting holds to e·A. Tests that open a dialog queue its handler first, because the
 * opening call returns only when the dialog has closed.
 */
#include "Database.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "EUFrame.h"
#include "HistUnt1.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "RudUnit.h"
#include "StructureFixture.h"
#include "btnFrame.h"
#include "pFrame.h"
#include "StructureSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>

namespace {

// NaturalFixture sets ρ0 100 and coefficient 1, so p is 100 in the expected formulas. The tests
// also count on the form's starting sizes L = 100, A = 2 and D = 100.
class Rud : public NaturalFixture<TRudForm> {
protected:
    // Types into a size as the user does: the edit has the focus.
    void type(QLineEdit* edit, const char* text)
    {
        // The link answers only the edit that has the focus; a bare setText counts as a change by
        // the program.
        edit->setFocus();
        edit->setText(text);
    }
    QString report(bool pictures)
    {
        // The report window is shared and keeps its text, so it is emptied to let the startsWith
        // and absence checks see this report alone. Before the first report there may be no
        // document.
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        return ReportWindow::instance().document()->toPlainText();
    }
};

}  // namespace

TEST_F(Rud, VeinAndLensResultsWithTheirLinesAndLabels)
{
    // e·2 = 5,43656 is cut to 5,4, which L must exceed; A may reach 36,769, as e·36,769 = 99,949 cuts to 99,9.
    EXPECT_EQ(form->lblRangeL->text(), "( L > 5,4 )");
    EXPECT_EQ(form->lblRangeA->text(), "( A <= 36,769 )");
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "0,623");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100/(2*3,142*100) * Ln(100/2) = 0,623 Ом");
    form->rdgVid->item(1)->click();
    EXPECT_FALSE(form->rdgCondition->isEnabled());
    EXPECT_FALSE(form->EditL->isEnabled());
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "0,318");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100/(3,142*100) = 0,318 Ом");
    EXPECT_EQ(form->lblFormula->text(), "Расчетная формула:   R = p/(П*D), Ом");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Rud, TheChosenConditionDecides)
{
    // A null message means that the calculation must succeed and give r.
    struct Case {
        int condition;
        const char *l, *a, *message, *r;
    };
    const char* e = "Ошибка. Длина рудной жилы должна быть больше ее ширины, умноженной на число е.";
    const char* plain = "Ошибка. Длина рудной жилы должна быть больше ее ширины.";
    // e·2 = 5,43656 is cut to 5,4 before the comparison.
    for (const Case& c : {Case{0, "5,4", "2", e, ""}, Case{0, "5,42", "2", nullptr, "2,927"},
                          Case{1, "3", "3", plain, ""}, Case{1, "3,01", "3", nullptr, "0,018"}}) {
        rec.clear();
        form->rdgCondition->item(c.condition)->click();
        form->EditL->setText(c.l);
        form->EditA->setText(c.a);
        form->btnScore->click();
        // The whole list is compared, so a second message fails the case too.
        EXPECT_EQ(rec.texts(), c.message ? QStringList{c.message} : QStringList{}) << c.l;
        // The refused 3 by 3 case runs after a success with 2,927, so the empty text also proves
        // that an old result is wiped.
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.l;
    }
}

// The adjusted sizes land 0,1 inside the limit rounded to one decimal. For L = 5, 5/e = 1,839
// gives 1,8 and then A = 1,7; for A = 3, 3·e = 8,155 gives 8,2 and then L = 8,3.
TEST_F(Rud, LinkedSizesKeepTheCondition)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditA, "2");
    type(form->EditL, "5");
    EXPECT_EQ(form->EditA->text(), "1,7");
    type(form->EditA, "3");
    EXPECT_EQ(form->EditL->text(), "8,3");
    EXPECT_EQ(form->lblRangeA->text(), "( A <= 3,035 )");
    type(form->EditL, "5");
    type(form->EditA, "5");
    EXPECT_EQ(form->EditL->text(), "13,7");
    form->EditL->setText("5");  // by the program: no link
    EXPECT_EQ(form->EditA->text(), "5");
    // Changing the condition adjusts the sizes without typing: 5 by 5 breaks L > A, so A drops to
    // 4,9.
    form->rdgCondition->item(1)->click();
    EXPECT_EQ(form->EditA->text(), "4,9");

    // A tiny vein leaves no positive width: the calculation refuses it by name.
    form->rdgCondition->item(0)->click();
    // 0,1/e is 0,037, which rounds to 0, and the step of 0,1 below it is negative.
    type(form->EditL, "0,1");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Значение ширины жилы должно быть больше 0."});
    EXPECT_EQ(form->EditVS1->text(), "");
}

// With sweep false the choice in condition must not matter, hence 37 is refused under both. With
// sweep true it decides, and L > A is strict: 99 passes and 100 does not.
TEST_F(Rud, FittingWantsLOverEAWhateverIsChosenTheSweepTheChosenCondition)
{
    struct Case {
        bool sweep;
        int condition;
        double a;
        bool valid;
    };
    // L = 100: e·37 = 100,58 breaks "L > e*A" but not "L > A".
    for (const Case& c : {Case{false, 0, 36, true}, Case{false, 0, 37, false}, Case{false, 1, 37, false},
                          Case{true, 0, 37, false}, Case{true, 1, 37, true}, Case{true, 1, 99, true},
                          Case{true, 1, 100, false}}) {
        form->rdgCondition->item(c.condition)->click();
        FitHost run = form->fitHost(c.sweep);
        run.start();
        run.setValue("Ширина жилы, м", c.a);
        EXPECT_EQ(run.compute().valid, c.valid) << c.sweep << " " << c.condition << " " << c.a;
    }
    // 5,42 passes the form's own check but not the exact product.
    FitHost host = form->fitHost();
    form->rdgCondition->item(0)->click();
    form->EditL->setText("5,42");
    host.start();
    EXPECT_FALSE(host.compute().valid);

    // The dialog offers the sizes of the chosen kind only.
    onNextModal([] {
        QStringList offered;
        for (int i = 0; i < Param1Fm()->ListBox1->count(); ++i) offered << Param1Fm()->ListBox1->item(i)->text();
        // Sorted so that the order in the dialog's list does not matter.
        offered.sort();
        EXPECT_EQ(offered, QStringList({"Длина жилы, м", "Коэффициент поправки", "Удельное сопротивление грунта, Ом м",
                                        "Ширина жилы, м"}));
        // Closes the dialog without fitting, which lets the click below return.
        Param1Fm()->reject();
    });
    form->ButtonFrame1btnPodborClick();
}

// L goes up by 1 from 1 with A = 2. Since e·2 = 5,44, the lengths 1 to 5 are refused and 6 is the
// first with a result, 100·ln(6/2)/(2π·6) = 2,914.
TEST_F(Rud, LengthSweepListsTheViolationsBeforeTheFirstResult)
{
    form->frmEU1->EditRtreb->setText("0,5");
    QStringList headers, rows;
    onNextModal([&] {
        TDiagForm* diag = DiagForm();
        const testsupport::SweepTable t = testsupport::readSweepTable(diag);
        headers = t.titles;
        for (int r = 0; r < std::min(7, t.rowCount()); ++r) rows << t.cell(r, 0) + "|" + t.cell(r, 2);
        diag->reject();
    });
    form->N2Click(form->EditL);
    EXPECT_EQ(headers.join('|'), "L, м|A, м|R, Ом");
    ASSERT_GE(rows.size(), 6);
    // Each refused row says why, as "Расчет" does.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rows[i], QString::number(i + 1) + "|Длина рудной жилы должна быть больше ее ширины, умноженной на число е");
    EXPECT_EQ(rows[5], "6|" + num::general(num::round(100 * std::log(3.0) / (2 * M_PI * 6), 3)));

    // With the link on, a width that would not stay above 0 is a violated step, no NaN.
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    FitHost host = form->fitHost(true);
    host.start();
    host.setValue("Длина жилы, м", 0.1);
    EXPECT_FALSE(host.compute().valid);
}

// A lens stores its diameter in D2 and leaves the vein's L and D1 null.
TEST_F(Rud, LensIsSavedAndLoadedAsALens)
{
    form->rdgVid->item(1)->click();
    form->EditD->setText("80");
    form->btnScore->click();
    rec.queueInput(QString("Линза"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT N FROM hist1 WHERE KodTip = 52").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT Construct FROM hist1 WHERE KodTip = 52").toString(), "рудная линза");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT D2 FROM hist1 WHERE KodTip = 52").toDouble(), 80);
    EXPECT_TRUE(db::scalar("SELECT L FROM hist1 WHERE KodTip = 52").isNull());
    EXPECT_TRUE(db::scalar("SELECT D1 FROM hist1 WHERE KodTip = 52").isNull());

    // The kind and D are changed first, so the checks below pass only if loading restores them:
    // 100/(π·80) = 0,398.
    form->rdgVid->item(0)->click();
    form->EditD->setText("10");
    loadShownRecord(form);
    EXPECT_EQ(form->rdgVid->itemIndex(), 1);
    EXPECT_EQ(form->EditD->text(), "80");
    EXPECT_EQ(form->EditL->text(), "100");
    EXPECT_EQ(form->EditVS1->text(), "0,398");
}

TEST_F(Rud, ReportsOfEachKind)
{
    form->ButtonFrame1->btnPicture->setChecked(false);
    // Both results, 0,623 and 0,318, are below 4, so the sentence about using the natural device
    // depends on the include box alone.
    form->frmEU1->EditRtreb->setText("4");
    for (bool include : {true, false}) {
        form->frmEU1->chkInclude->setChecked(include);
        // The pass before ends on the lens, so the vein has to be chosen again.
        form->rdgVid->item(0)->click();
        form->btnScore->click();
        QString text = report(false);
        EXPECT_TRUE(text.startsWith("Рудное месторождение.")) << text.toStdString();
        EXPECT_TRUE(text.contains("в виде рудной жилы длиной L = 100 м и шириной A = 2 м."));
        EXPECT_TRUE(text.contains("R = 100/(2*3,142*100) * Ln(100/2) = 0,623 Ом."));
        EXPECT_EQ(text.contains("естественный заземлитель можно использовать"), include);
        form->rdgVid->item(1)->click();
        form->btnScore->click();
        text = report(true);
        EXPECT_TRUE(text.contains("в виде рудной линзы диаметром D = 100 м.")) << text.toStdString();
        EXPECT_FALSE(text.contains("L = "));
        EXPECT_EQ(text.contains("естественный заземлитель можно использовать"), include);
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Rud, ScreenshotWhenAsked)
{
    shotWhenAsked(form, "RudForm");
}
