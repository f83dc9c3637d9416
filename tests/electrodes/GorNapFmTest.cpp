// The horizontal electrode in a band of fill: both formulas, the checks, the link of L and T
// with La, the store, the fitting of dL and the reports.
#include "Database.h"
#include "EUFrame.h"
#include "Formula.h"
#include "GorNapUn.h"
#include "HistUnt1.h"
#include "NapFixture.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SchemeBase.h"
#include "VertFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTextDocument>
#include <QToolButton>

namespace gornapfmtest {

// ρ 100 in loam, river water of 10 Ом м, a round bar of 0,016 m, L 5, Da 0,3.
const NapInputs Example{"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "5", "0,3"};

class GorNap : public VertFixture<TGorNapFm> {
protected:
    // T and dL are separate arguments because NapInputs does not carry them, so a test can vary
    // them over the same soil, fill and rod.
    void set(const NapInputs& in, const QString& t, const QString& dl)
    {
        setFillRod(form, in.soil, in.ro0, in.k, in.fill, in.ro0n, in.kn, in.size, in.l);
        form->EditDa->setText(in.da);
        form->EditGlub->setText(t);
        form->Edit_dL->setText(dl);
    }
    // Takes the focus first, so the change comes from the field being edited, which matters when L
    // and T are linked.
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->setText(text);
    }
};

}  // namespace gornapfmtest

using gornapfmtest::GorNap;

TEST_F(GorNap, BothFormulasAndTheCalculationLine)
{
    set(gornapfmtest::Example, "0,7", "0,25");
    // The fill overhangs the rod by dL at both ends: La = 5 + 2 * 0,25 = 5,5. The field is filled
    // before any calculation.
    EXPECT_EQ(form->EditLa->text(), "5,5");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The three logarithms give 3,602 + 1,428 + 0,293 = 5,323, and 100 / (2π * 5,5) * 5,323 =
    // 15,4. The divisor shows that the form starts with the second formula.
    EXPECT_EQ(form->EditVS1->text(), "15,4");
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) {
        form->show();
        // Lets the shown window handle its pending events before it is grabbed.
        QApplication::processEvents();
        form->grab().save("/tmp/gornap-form.png");
    }
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 100/(2*3,142*5,5)*[Ln(2*5,5/0,3)+Ln((5,5+Корень(5,5*5,5+16*0,7*0,7))/(4*0,7))+10/100*Ln(0,3/0,016)] = "
              "15,4 Ом");
    // The first formula divides by L: R grows by La/L before rounding.
    form->cmbFormula->setCurrentIndex(0);
    form->btnScore->click();
    // Only the divisor changes, from 5,5 to 5, so R = 15,4 * 5,5 / 5 = 16,94.
    EXPECT_EQ(form->EditVS1->text(), "16,94");
    EXPECT_TRUE(form->EditRaschet->text().startsWith("R = 100/(2*3,1416*5)*[Ln(2*5,5/0,3)"));
    // La keeps three decimals and the calculation takes it as shown.
    form->EditDlina->setText("5,0004");
    // 5,0004 + 0,5 = 5,5004, which three decimals cut to 5,5.
    EXPECT_EQ(form->EditLa->text(), "5,5");
}

TEST_F(GorNap, ChecksInOrder)
{
    struct Case {
        const char *l, *t, *da, *message;
    };
    const char* fourTimes =
        "Ошибка. Длина горизонтального заземлителя должна быть больше глубины заложения более чем в 4 раза.";
    for (const Case& c : {
             // The rows follow the order of the checks. L = 0,016 also breaks L > 4T, yet only the
             // diameter message is expected, so that check comes first. Equality is refused for L
             // = D, L = 4T and Da = D, while the radius fails only above T: 0,302 / 2 = 0,151 >
             // 0,15.
             Case{"5", "0", "0,3", "Значение глубины заложения должно быть больше 0."},
             Case{"0,016", "0,7", "0,3", "Ошибка. Длина горизонтального заземлителя должна быть больше диаметра."},
             Case{"2,8", "0,7", "0,3", fourTimes},
             Case{"5", "0,7", "0,016",
                  "Ошибка. Диаметр грунта-наполнителя должен быть больше диаметра горизонтального заземлителя."},
             Case{"5", "0,15", "0,302",
                  "Ошибка. Радиус грунта-наполнителя не должен быть больше глубины заложения горизонтального "
                  "заземлителя."}}) {
        set(gornapfmtest::Example, c.t, "0,25");
        // L and Da replace the values that set() has just restored, so each case differs from the
        // example only in its own columns.
        form->EditDlina->setText(c.l);
        form->EditDa->setText(c.da);
        rec.clear();
        form->Calculate(true);
        // Exactly one message is allowed, so the calculation has to stop at the first failed
        // check.
        ASSERT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)}) << c.l << " " << c.t << " " << c.da;
        EXPECT_EQ(form->EditVS1->text(), "");
    }
    // The bounds themselves pass: L = 4T + 0,01 and Da/2 = T.
    for (auto [l, t, da] : {std::tuple{"2,81", "0,7", "0,3"}, {"5", "0,15", "0,3"}}) {
        set(gornapfmtest::Example, t, "0,25");
        form->EditDlina->setText(l);
        form->EditDa->setText(da);
        rec.clear();
        form->btnScore->click();
        // The messages are tested as well as R, since a refused calculation leaves the result
        // field empty.
        EXPECT_TRUE(rec.boxes().empty()) << l << " " << rec.texts().join("|").toStdString();
        EXPECT_FALSE(form->EditVS1->text().isEmpty());
    }
}

TEST_F(GorNap, LinkOfLengthAndDepthCarriesLa)
{
    set(gornapfmtest::Example, "0,7", "0,25");
    // The link keeps L > 4T with 0,1 to spare, and La has to follow whichever way L was changed: 2
    // + 0,5 = 2,5 when L is typed, 8,1 + 0,5 = 8,6 when L is corrected after T.
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditDlina, "2");
    EXPECT_EQ(form->EditGlub->text(), "0,4");
    EXPECT_EQ(form->EditLa->text(), "2,5");
    form->EditDlina->setText("5");
    type(form->EditGlub, "2");
    EXPECT_EQ(form->EditDlina->text(), "8,1");
    EXPECT_EQ(form->EditLa->text(), "8,6");
    // The bound on T comes from the corrected length: 8,1 / 4 = 2,025.
    EXPECT_EQ(form->lblRangeT->text(), "( T < 2,025 )");
}

TEST_F(GorNap, SavedAndLoaded)
{
    set({"супесь", "300", "1,5", "бентонит", "2,5", "2", "0,012", "6", "0,4"}, "1", "0,4");
    form->btnScore->click();
    // Kept as text, to be compared with the field after loading.
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty()) << rec.texts().join("|").toStdString();
    rec.queueInput(QString("Полоса в траншее"));
    form->ButtonFrame1btnSaveClick();
    // The column names do not match the form: T holds the factor 2 of the fill, and the depth 1 is
    // in S. Da and dL are both 0,4 here, so A and B look the same.
    EXPECT_EQ(storedRow("Grunt, P, KP, Construct, D1, T, Construct1, L, S, A, B", 48),
              "супесь|300|1.5|бентонит|2.5|2|сталь круглая|6|1|0.4|0.4");
    set(gornapfmtest::Example, "0,7", "0,25");
    // The form holds the example again by now, so the values read below must come from the stored
    // row.
    loadInDialog(form, {{10, "Глубина заложения, м:"}, {11, "Разность полудлин, м:"}});
    EXPECT_EQ(form->EditGlub->text(), "1");
    EXPECT_EQ(form->EditLa->text(), "6,8");
    // The resistivity of the fill is its base value times its factor, 2,5 * 2 = 5.
    EXPECT_EQ(form->pFrame1->EditRo->text(), "5");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(GorNap, FittingOfTheOverhangFollowsTheFormula)
{
    set(gornapfmtest::Example, "0,7", "0,25");
    // The start is R = 15,4 at dL = 0,25, just above the required 15,3, so a successful search has
    // to move dL.
    form->btnScore->click();
    form->frmEU1->EditRtreb->setText("15,3");
    struct Case {
        int formula;
        const char *dl, *r;
        bool found;
    };
    // With La in the divisor R falls as dL grows from 0,1 and meets 15,3 at 0,3; with L the
    // range runs down from 1 and never does: dL and R stay as they were.
    for (const Case& c : {Case{1, "0,3", "15,22", true}, Case{0, "0,3", "15,22", false}}) {
        // The order of the cases matters: the second starts from the 0,3 and 15,22 left by the
        // first. Its formula cannot reach 15,3, as even dL = 0 gives about 16,4. The search must
        // then leave both fields alone, though 15,22 belongs to the other formula.
        form->cmbFormula->setCurrentIndex(c.formula);
        // Set up anew in each pass and before the click, because the fitting opens the parameter
        // dialog and waits for it to close.
        onNextModal([] {
            TParam1Fm* dlg = Param1Fm();
            dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems("Разность полудлин, м", Qt::MatchExactly).value(0));
            dlg->btnAdd->click();
            dlg->btnOK->click();
        });
        rec.clear();
        form->ButtonFrame1btnPodborClick();
        EXPECT_EQ(form->Edit_dL->text(), c.dl) << c.formula;
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.formula;
        // Success is silent, and a failed search gives exactly one message.
        EXPECT_EQ(rec.texts().size(), c.found ? 0 : 1) << c.formula;
        EXPECT_TRUE(c.found || rec.texts().value(0).startsWith("Подбор параметров неудачен.")) << c.formula;
    }
}

TEST_F(GorNap, ReportsSchemeAndDrawer)
{
    set({"суглинок", "100", "1,2", "вода речная", "10", "1", "0,016", "5", "0,3"}, "0,7", "0,25");
    form->btnScore->click();
    const QString text = textReport(form);
    EXPECT_TRUE(text.startsWith("Горизонтальный заземлитель в земле с наполнителем.\n")) << text.toStdString();
    // The factor 1,2 makes the soil 100 * 1,2 = 120, and this value enters both the multiplier and
    // the ratio 10/120, which gives 18,31. Powers lose their superscript in plain text, so a
    // square reads "5,5 2" and the root ends in "1/2".
    expectLines(text,
                {"горизонтальный заземлитель длиной L = 5 м, расположенный в наполнителе длиной La = 5,5 м и диаметром "
                 "Dа = 0,3 м.",
                 "- грунт-наполнитель: вода речная; удельное сопротивление ρн = 10 Ом м.",
                 "Глубина заложения заземлителя: Т = 0,7 м.",
                 "R = ρ / (2*П*La) * [Ln(2*La/Da)+Ln((La+(La 2+16*T 2) 1/2)/(4*T))+ρн/ρ*Ln(Da/D)], Ом;",
                 "R = 120/(2*3,1416*5,5)*[Ln(2*5,5/0,3)+Ln((5,5+(5,5 2+16*0,7 2) 1/2)/(4*0,7))+10/120*Ln(0,3/0,016)] = 18,31 Ом."});
    // Empties the shared report window, so the pictures counted next belong to the drawn report
    // alone.
    ReportWindow::instance().document()->clear();
    form->ButtonFrame1btnNewReportClick();
    const QString drawn = ReportWindow::instance().document()->toPlainText();
    // One picture for the formula in symbols and one for it with numbers.
    EXPECT_EQ(drawn.count(QChar::ObjectReplacementCharacter), 2);
    EXPECT_TRUE(drawn.contains("удельное сопротивление ρН = 10 Ом м.")) << drawn.toStdString();

    // Thin fill is drawn at least GraphicDiamNapMin high.
    const draw::Bitmap bm = form->DrawScheme(200);
    // The width is exact: the rod, an overhang at each end and 130 pixels of margin. The lengths
    // are converted separately, as rounding their sum could differ by a pixel.
    EXPECT_EQ(bm.width(), draw::MetersToPixels(200, 5) + 2 * draw::MetersToPixels(200, 0.25) + 130);
    EXPECT_GE(bm.height(), draw::MetersToPixels(200, 0.7) + 105);

    // Each variant gets a fresh bitmap, so the widths can be compared. The variants are numbered
    // from 1 here, while the list in the form counts from 0.
    draw::Bitmap l = NewFormulaBitmap(), la = NewFormulaBitmap();
    TGorNapFm::DrawFormulaR(l, 1);
    TGorNapFm::DrawFormulaR(la, 2);
    EXPECT_GT(la.width(), l.width());
    EXPECT_LT(la.width(), 1000);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}
