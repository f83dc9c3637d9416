/*
 * Checks the form of a vertical rod standing in a column of fill. Two fields are derived from the
 * input: the depth of the middle T = To + L/2 and the fill length La = L + 2*dL, and the
 * calculation works with the values as shown. The tests follow them through typing, spins, checks,
 * saving, fitting, sweeps and reports. The overhang dL may not exceed To, since the fill would
 * otherwise rise above the ground, and this limit also decides which values fitting may try.
 */
#include "Database.h"
#include "DVertNapU.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "EUFrame.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "HistUnt1.h"
#include "NapFixture.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SchemeBase.h"
#include "SpinStep.h"
#include "VertFixture.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

class DVertNap : public VertFixture<TDVertNapF> {
protected:
    // To and dL are not part of NapInputs, so they are written separately, after the shared
    // inputs.
    void set(const NapInputs& in, const QString& to, const QString& dl)
    {
        setNap(form, in);
        form->EditGlub->setText(to);
        form->Edit_dL->setText(dl);
    }
};

TEST_F(DVertNap, DerivedFieldsShowAtOnce)
{
    // The form opens with values from which both fields are already derived: 0,7 + 5/2 = 3,2 and 5
    // + 2*0,15 = 5,3.
    EXPECT_EQ(form->EditT->text(), "3,2");
    EXPECT_EQ(form->EditLa->text(), "5,3");
    form->EditDlina->setText("5,05");
    // 0,7 + 5,05/2 = 3,225 is shown with two decimals as 3,23, while La keeps three: 5 + 2*0,12345
    // = 5,2469 becomes 5,247.
    EXPECT_EQ(form->EditT->text(), "3,23");
    form->EditDlina->setText("5");
    form->Edit_dL->setText("0,12345");
    EXPECT_EQ(form->EditLa->text(), "5,247");
    // An empty dL empties La, which depends on it, but leaves T, which does not.
    form->Edit_dL->setText("");
    EXPECT_EQ(form->EditLa->text(), "");
    EXPECT_EQ(form->EditT->text(), "3,2");
}

TEST_F(DVertNap, ResultsAndCalculationLine)
{
    struct Case {
        NapInputs in;
        const char *to, *dl, *r;
    };
    for (const Case& c : {
             Case{WorkedExample, "0,7", "0,15", "14,2"},
             Case{{"суглинок", "100", "1", "вода речная", "100", "1", "0,016", "5", "0,25"}, "0,7", "0,15", "22,08"},
             // La as shown (5,247), not 5,2469.
             Case{WorkedExample, "0,7", "0,12345", "14,16"},
             // The fill reaches the surface: dL = To.
             Case{WorkedExample, "0,7", "0,7", "15,15"},
             // ρ = 450, ρн = 5, T = 1 + 3/2, La = 3 + 2·0,4.
             Case{{"супесь", "300", "1,5", "бентонит", "2,5", "2", "0,012", "3", "0,3"}, "1", "0,4", "87,57"}}) {
        set(c.in, c.to, c.dl);
        form->btnScore->click();
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.dl;
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // This is the line of the last row. The brackets hold 3,232 + 0,400 + 0,036 = 3,668, and
    // 450/(2*3,1416*3) = 23,873 brings it to 87,57. The fill term is small because ρн/ρ is only
    // 5/450.
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 450/(2*3,1416*3) * [Ln(2*3,8/0,3) + 0,5*Ln((4*2,5+3,8)/(4*2,5-3,8)) + 5/450*Ln(0,3/0,012)] = 87,57 Ом");
}

TEST_F(DVertNap, ChecksInOrder)
{
    struct Case {
        const char *to, *dl, *da, *message;
    };
    // Rows that break two rules at once fix the order: with To = 0,49 and Da = 0,01 the depth is
    // reported, not the diameter. Da = 0,016 equals the rod's diameter and is refused, so Da has
    // to be strictly larger.
    for (const Case& c : {
             Case{"0", "0,15", "0,25", "Значение глубины заложения должно быть больше 0."},
             Case{"0,7", "0", "0,25", "Значение разности полудлин должно быть больше 0."},
             // Da is checked before dL.
             Case{"0,7", "", "0", "Значение диаметра наполнителя должно быть больше 0."},
             Case{"0,49", "0,15", "0,25", "Ошибка. Глубина заложения должна быть больше либо равна 0,5 м."},
             Case{"0,49", "0,15", "0,01",
                  "Ошибка. Глубина заложения должна быть больше либо равна 0,5 м."},
             Case{"0,7", "0,15", "0,016",
                  "Ошибка. Диаметр грунта-наполнителя должен быть больше диаметра вертикального заземлителя."},
             Case{"0,7", "0,701", "0,25",
                  "Ошибка. Разность полудлин наполнителя и заземлителя не должна быть больше расстояния от поверхности "
                  "земли до верхнего края заземлителя."}}) {
        set(WorkedExample, c.to, c.dl);
        // Da is written after set(), which has just filled the form from WorkedExample and would
        // otherwise overwrite the row's value.
        form->EditDa->setText(c.da);
        rec.clear();
        form->Calculate(true);
        // The whole list is compared, so a second message after the first refusal would fail the
        // test as well.
        ASSERT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_EQ(form->EditVS1->text(), "");
    }
    // The bounds themselves pass: To = 0,5; dL = To; dL = 0,7001 rounds to To.
    for (auto [to, dl] : {std::pair{"0,5", "0,15"}, {"0,7", "0,7"}, {"0,7", "0,7001"}}) {
        set(WorkedExample, to, dl);
        rec.clear();
        form->btnScore->click();
        EXPECT_TRUE(rec.boxes().empty()) << to << " " << dl << rec.texts().join("|").toStdString();
        EXPECT_FALSE(form->EditVS1->text().isEmpty());
    }
}

TEST_F(DVertNap, DepthSpinsStopAtHalfAMetre)
{
    form->EditGlub->setText("0,55");
    // A step of 0,1 would give 0,45 and is refused whole; the step of 0,01 below still fits and
    // gives 0,54.
    form->SpinButtonT01->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,55");
    form->SpinButtonT001->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,54");
    form->EditGlub->setText("0,5");
    form->SpinButtonT001->clickDown();
    EXPECT_EQ(form->EditGlub->text(), "0,5");
    form->SpinButtonT1->clickUp();
    EXPECT_EQ(form->EditGlub->text(), "1,5");
    form->SpinButton3->clickUp();
    EXPECT_EQ(form->Edit_dL->text(), "0,16");
    // La follows the spin of dL at twice its step: 5 + 2*0,16 = 5,32.
    EXPECT_EQ(form->EditLa->text(), "5,32");
}

TEST_F(DVertNap, SavedWithDepthAndOverhangAndLoaded)
{
    set({"супесь", "300", "1,5", "бентонит", "2,5", "2", "0,012", "3", "0,3"}, "1", "0,4");
    form->btnScore->click();
    rec.queueInput(QString("Колонка в земле"));
    form->ButtonFrame1btnSaveClick();
    // In this record S holds To, A holds dL, B holds Da and L the rod length. T and La are not
    // among the columns read; the form is expected to show them again after loading.
    QSqlQuery q = db::query("SELECT S, A, B, L FROM hist1 WHERE KodTip = 49", {});
    ASSERT_TRUE(q.next());
    // The values come from the database as numbers, so their text has a decimal point and not the
    // comma of the fields.
    EXPECT_EQ(q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString() + "|" + q.value(3).toString(),
              "1|0.4|0.3|3");
    set(WorkedExample, "0,7", "0,15");
    // The fields were overwritten with another example first, so 2,5, 3,8 and 87,57 have to come
    // from the record.
    loadInDialog(form, {{10, "Глубина заложения, м:"}, {11, "Разность полудлин, м:"}, {12, "Диаметр наполнителя, м:"}});
    EXPECT_EQ(form->EditT->text(), "2,5");
    EXPECT_EQ(form->EditLa->text(), "3,8");
    EXPECT_EQ(form->EditVS1->text(), "87,57");
}

TEST_F(DVertNap, FittingOfTheOverhangSkipsWhatPassesTheTop)
{
    set(WorkedExample, "0,7", "0,15");
    form->btnScore->click();
    QStringList names;
    for (const FitOffer& o : form->fitHost().offers) names << o.name;
    // The first four offers are left out of the comparison; the names after them are those of this
    // form, in this order.
    EXPECT_EQ(names.mid(4).join('|'), "Длина заземлителя, м|Разность полудлин, м|Диаметр наполнителя, м");

    // dL from 1 down: 1 to 0,75 pass To = 0,7 and are skipped; 0,3 is the first with R ≤ 14,5.
    form->frmEU1->EditRtreb->setText("14,5");
    // R grows with dL for these inputs, from 14,2 at 0,15 to 15,15 at 0,7, so going down from 1
    // the limit of 14,5 is first met at 0,3 with 14,47.
    fitInDialog(form, "Разность полудлин, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->Edit_dL->text(), "0,3");
    EXPECT_EQ(form->EditLa->text(), "5,6");
    EXPECT_EQ(form->EditVS1->text(), "14,47");
    // Fitting dL must not move the rod: To stays, and only dL and La = 5 + 2*0,3 = 5,6 change.
    EXPECT_EQ(form->EditGlub->text(), "0,7");
}

TEST_F(DVertNap, ReportsSchemeAndDrawer)
{
    set({"суглинок", "100", "1,2", "вода речная", "10", "1", "0,016", "5", "0,25"}, "0,7", "0,15");
    form->btnScore->click();
    const QString text = textReport(form);
    EXPECT_TRUE(text.startsWith("Вертикальный заземлитель в земле с наполнителем.\n")) << text.toStdString();
    expectLines(text,
                {"вертикальный заземлитель длиной L = 5 м, расположенный в наполнителе длиной La = 5,3 м и диаметром Dа = 0,25 м.",
                 "Расстояние от поверхности земли до верхнего края заземлителя: То = 0,7 м.",
                 "Глубина заложения заземлителя: Т = 5/2 + 0,7 = 3,2 м.",
                 "R = ρ/(2*П*L) * [Ln(2*La/Da) + 0,5*Ln((4*T+La)/(4*T-La)) + ρн/ρ*Ln(Da/D)], Ом;",
                 "R = 120/(2*3,1416*5) * [Ln(2*5,3/0,25) + 0,5*Ln((4*3,2+5,3)/(4*3,2-5,3)) + 10/120*Ln(0,25/0,016)] = 16,87 Ом."});
    // Reports are added to the existing text, so the first one is removed before the pictures of
    // the second are counted.
    ReportWindow::instance().document()->clear();
    // This is the factor of the fill, not of the main soil: 10*2 = 20 appears in the report text.
    form->pFrame1->EditPKV->setText("2");
    form->btnScore->click();
    form->ButtonFrame1btnNewReportClick();
    const QString drawn = ReportWindow::instance().document()->toPlainText();
    EXPECT_EQ(drawn.count(QChar::ObjectReplacementCharacter), 2);
    // Both fill subscripts are capital here.
    EXPECT_TRUE(drawn.contains("ρН = 10 Ом м; поправочный коэффициент 2; с учетом поправочного коэффициента ρН = 10*2 = 20 Ом м."))
        << drawn.toStdString();

    const draw::Bitmap bm = form->DrawScheme(50);
    EXPECT_EQ(bm.width(), 200);
    // Only the lower overhang adds height. The upper one lies within To, because dL may not exceed
    // To.
    EXPECT_EQ(bm.height(), draw::MetersToPixels(50, 0.7) + draw::MetersToPixels(50, 5) + draw::MetersToPixels(50, 0.15) + 90);
    form->EditDa->setText("2");
    // A column 2 m wide needs more than the 200 pixels used for 0,25 m, so the width then follows
    // Da plus 140 pixels.
    EXPECT_EQ(form->DrawScheme(50).width(), draw::MetersToPixels(50, 2) + 140);

    draw::Bitmap f = NewFormulaBitmap();
    TDVertNapF::DrawFormulaR(f);
    EXPECT_GT(f.width(), 400);
    EXPECT_LT(f.width(), 1000);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(DVertNap, SiblingsNotYetBuiltOpenNothing)
{
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    // The popup handler sets the state of the items, so it has to run before their visibility is
    // read.
    form->ButtonFrame1PopupMenuScorePopup(menu);
    for (auto [name, cls] : {std::pair{"popDGlubNapF", "TDGlubNapF"}, {"popDGlubNapF1", "TDGlubNapF1"}}) {
        auto* item = menu->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_TRUE(item) << name;
        EXPECT_TRUE(item->toolTip().contains("РД 153-39.4-039-99"));
        // A class that is registered has a form to open, so the checks for a hidden item apply
        // only when the lookup finds none.
        if (app::formByClass(QString::fromUtf8(cls))) continue;
        EXPECT_FALSE(item->isVisible()) << name;
        item->trigger();
    }
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_TRUE(form->close());
}

TEST_F(DVertNap, SweepOfTheLengthListsTheDepth)
{
    set(WorkedExample, "0,7", "0,15");
    form->frmEU1->EditRtreb->setText("10");
    QStringList headers, firstRow, legend;
    // The table is copied out while the dialog is open, and reject() then lets N2Click return. The
    // checks on the copies follow after that call.
    onNextModal([&] {
        TDiagForm* diag = DiagForm();
        const testsupport::SweepTable t = testsupport::readSweepTable(diag);
        headers = t.titles;
        firstRow = t.rows.value(0);
        legend = diag->Memo1->toPlainText().split('\n');
        diag->reject();
    });
    form->N2Click(form->EditDlina);
    EXPECT_EQ(headers.join('|'), "L, м|To, м|R, Ом");
    // value() returns an empty text for a missing row or cell, so an empty table fails this
    // comparison instead of indexing out of range.
    EXPECT_EQ(firstRow.value(0) + "|" + firstRow.value(1), "1|0,7");
    EXPECT_EQ(legend.value(1), "Tо, м - расстояние от поверхности земли до заземлителя, м");
    // Another parameter keeps two columns.
    onNextModal([&] {
        headers.clear();
        TDiagForm* diag = DiagForm();
        headers = testsupport::readSweepTable(diag).titles;
        diag->reject();
    });
    form->N2Click(form->Edit_dL);
    // Had the second dialog not opened, the headers would still be the three titles of the first
    // sweep and this check would fail.
    EXPECT_EQ(headers.join('|'), "dL, м|R, Ом");
}
