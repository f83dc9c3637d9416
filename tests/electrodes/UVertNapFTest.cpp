/*
 * Checks the form for a vertical rod set in a column of fill, where the current crosses the fill
 * up to diameter Da and then the main soil. setNap writes both soils, the rod and Da; the tests
 * then calculate and compare results, messages, saved rows, fitting, reports and drawings. R =
 * ρ/(2πL)·[ln(4L/Da) + ρн/ρ·ln(Da/D)] ties the two soils together, so many cases change one soil
 * and watch what follows in the other fields. Settings kept in the database decide which soil
 * drives the advice and the installation frame.
 */
#include "Database.h"
#include "EUFrame.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "HistUnt1.h"
#include "NapFixture.h"
#include "Param1Fm.h"
#include "PrNapUnt.h"
#include "ReportWindow.h"
#include "SchemeBase.h"
#include "UVertNapU.h"
#include "VertFixture.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

using UVertNap = VertFixture<TUVertNapF>;

// With equal resistivities the two logarithms add up to ln(4L/D), so Da cancels out: 100/(2π·5) ·
// ln(20/0,016) = 22,7 for Da = 0,25 and for Da = 6 alike.
TEST_F(UVertNap, ResultsAndCalculationLine)
{
    struct Case {
        NapInputs in;
        const char* r;
    };
    for (const Case& c : {
             Case{WorkedExample, "14,82"},
             // Equal resistivities: the plain surface rod, whatever Da (also wider than L is long).
             Case{{"суглинок", "100", "1", "вода речная", "100", "1", "0,016", "5", "0,25"}, "22,7"},
             Case{{"суглинок", "100", "1", "вода речная", "100", "1", "0,016", "5", "6"}, "22,7"},
             // ρ = 300·1,5 = 450, ρн = 2,5·2 = 5: [ln(12/0,3) + 5/450·ln(0,3/0,012)]·450/(2π·3).
             Case{{"супесь", "300", "1,5", "бентонит", "2,5", "2", "0,012", "3", "0,3"}, "88,92"}}) {
        setNap(form, c.in);
        form->btnScore->click();
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.in.da << " " << c.in.ro0n;
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The line belongs to the last case of the loop, so the order of the cases matters here.
    EXPECT_EQ(form->EditRaschet->text(), "R = 450/(2*3,1416*3) * [Ln(4*3/0,3) + 5/450*Ln(0,3/0,012)] = 88,92 Ом");
    EXPECT_EQ(form->pFrame1->Label18->text(), "рн - расчетное удельное сопротивление грунта (воды), Ом м:");
    EXPECT_EQ(form->PageControl1->tabText(1), "Наполнитель");
}

// Each case breaks the worked example in one or more places and expects only the message of the
// earliest failing check.
TEST_F(UVertNap, ChecksInOrder)
{
    struct Case {
        std::function<void(TUVertNapF*)> change;
        const char* message;
    };
    const Case cases[] = {
        {[](TUVertNapF* f) { f->pFrame->ComboGrunt->setCurrentIndex(-1); }, "Введите значение типа основного грунта."},
        {[](TUVertNapF* f) { f->pFrame->EditRo0->setText("0"); },
         "Значение удельного сопротивления основного грунта должно быть больше 0."},
        {[](TUVertNapF* f) { f->pFrame1->EditPKV->setText("0"); },
         "Значение коэффициента поправки грунта-наполнителя должно быть больше 0."},
        {[](TUVertNapF* f) { f->EditDlina->setText(""); }, "Введите значение длины заземлителя."},
        {[](TUVertNapF* f) { f->EditDa->setText("0"); }, "Значение диаметра наполнителя должно быть больше 0."},
        // The main soil's range comes before the fill's, and both before the geometry.
        {[](TUVertNapF* f) {
             // Three faults together: both soils lie outside their ranges and Da is smaller than
             // the rod. The main soil's message must win.
             f->pFrame->EditRo0->setText("1000");
             f->pFrame1->EditRo0->setText("1000");
             f->EditDa->setText("0,01");
         },
         "Ошибка. Допустимые значения удельного сопротивления основного грунта: 40 .. 150."},
        {[](TUVertNapF* f) { f->pFrame1->EditRo0->setText("100,5"); },
         "Ошибка. Допустимые значения удельного сопротивления грунта-наполнителя: 10 .. 100."},
        {[](TUVertNapF* f) {
             // Length, rod diameter and fill diameter are all 0,016, so both geometry rules fail.
             // The length is reported first, and equality already counts as a failure.
             f->EditDlina->setText("0,016");
             f->EditDa->setText("0,016");
         },
         "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."},
        {[](TUVertNapF* f) { f->EditDa->setText("0,016"); },
         "Ошибка. Диаметр грунта-наполнителя должен быть больше диаметра вертикального заземлителя."},
    };
    for (const Case& c : cases) {
        setNap(form, WorkedExample);
        rec.clear();
        c.change(form);
        // Drops whatever the edit itself raised, so that the single expected message is the one
        // from Calculate.
        rec.clear();
        form->Calculate(true);
        ASSERT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_EQ(form->EditVS1->text(), "");
        // The same checks run silently when passed false: they still refuse the inputs, but the
        // number of boxes stays at 1.
        EXPECT_FALSE(form->CheckInputs(false));
        EXPECT_EQ(rec.texts().size(), 1) << "no box when not asked";
    }
    // Just above D is a fill; the soil bounds themselves are accepted.
    setNap(form, {"суглинок", "150", "1", "вода речная", "10", "1", "0,016", "5", "0,017"});
    // Da = 0,017 is just above the rod's 0,016, and 150 and 10 are the outer bounds of the two
    // soils, so these inputs lie at the edge of what is accepted.
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

// The inputs pass the separate checks, yet the formula as a whole may still have no physical
// result. With L = 1 and Da = 50 the bracket is ln(0,08) + 0,1·ln(3125) = -2,53 + 0,80, which is
// negative.
TEST_F(UVertNap, InputsTheFormulaCannotTakeGiveNoResult)
{
    for (const NapInputs& in : {
             // ln(4L/Da) < 0 outweighs the fill term: R would be negative.
             NapInputs{"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "1", "50"}}) {
        setNap(form, in);
        rec.clear();
        form->btnScore->click();
        ASSERT_EQ(rec.texts().size(), 1) << in.k;
        EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. При заданных значениях расчетная формула неприменима"))
            << rec.texts()[0].toStdString();
        EXPECT_EQ(form->EditVS1->text(), "");
        EXPECT_EQ(form->EditRaschet->text(), "");
    }
    // ρ = 100·0,00000001 is 1E-6, not 0: ρн/ρ has a value, and the fill carries the current.
    setNap(form, {"суглинок", "100", "0,00000001", "вода речная", "10", "1", "0,016", "5", "0,25"});
    // Here ρн/ρ is 10 million, but multiplying by ρ brings the fill term back to 10/(2π·5) ·
    // ln(15,625), about 0,875 Ом. A very small ρ must not be taken for zero.
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->pFrame->EditRo->text(), "1E-6");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

// The advice on the rod's material and the installation frame each follow one of the two soils,
// and the test switches both choices through the settings.
TEST_F(UVertNap, AdviceAndInstallationFollowTheFillSettings)
{
    setNap(form, WorkedExample);
    // Shipped settings: advice by the fill's measured ρ, installation linked to the main soil.
    EXPECT_EQ(form->frmSech1->RoEdit, form->pFrame1->EditRo0);
    EXPECT_TRUE(form->frmSech1->btnRecMat->toolTip().endsWith("по удельному сопротивлению грунта-наполнителя"));
    // The installation's resistivity follows a soil field only while this link is on.
    form->ButtonFrame1->btnLinkRo->setChecked(true);
    form->pFrame->EditRo0->setText("120");
    EXPECT_EQ(form->frmEU1->EditP->text(), "120");
    db::exec("UPDATE params SET Kor_1Sloy_Nap = 0, KorGrunt = 1, SinhrNap = 1", {});
    // The new settings are written straight to the database; this handler makes the form take them
    // up.
    form->ButtonFrame1btnMaterialClick();
    EXPECT_EQ(form->frmSech1->RoEdit, form->pFrame->EditRo);
    EXPECT_TRUE(form->frmSech1->btnRecMat->toolTip().endsWith("по расчетному удельному сопротивлению основного грунта"));
    // Changing the source of the advice must not change the section already chosen.
    EXPECT_EQ(form->frmSech1->cmbDiam->currentText(), "0,016");
    form->pFrame1->EditRo0->setText("20");
    EXPECT_EQ(form->frmEU1->EditP->text(), "20");
}

// An edit in manual mode always clears the result here, but the calculation line may stay,
// depending on which field was edited.
TEST_F(UVertNap, AutomaticModeOffClearsAsTheFieldsSay)
{
    setNap(form, WorkedExample);
    form->btnScore->click();
    form->ButtonFrame1->btnAutoScore->setChecked(false);
    const QString line = form->EditRaschet->text();
    // The main soil's field clears the result and keeps the line, whereas the fill's field below
    // clears both.
    form->pFrame->EditRo0->setText("120");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditRaschet->text(), line);
    form->btnScore->click();
    form->pFrame1->EditRo0->setText("20");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditRaschet->text(), "");
    // After a kept line, the next clearing clears it.
    form->btnScore->click();
    // The result is already empty after this edit while the line still stands, so the next edit
    // must clear the line even though there is no result left to clear.
    form->pFrame->EditRo0->setText("100");
    form->EditDa->setText("0,3");
    EXPECT_EQ(form->EditRaschet->text(), "");
}

// OK carries the diameter computed by the dialog into Da, here 0,24 from 0,3 and 0,3; Cancel must
// leave that value alone.
TEST_F(UVertNap, FillDiameterDialog)
{
    setNap(form, WorkedExample);
    onNextModal([] {
        TPrNapFrm* dlg = PrNapFrm();
        dlg->EditA->setText("0,3");
        dlg->EditB->setText("0,3");
        dlg->btnOK->click();
    });
    form->btnParPrNap->click();
    EXPECT_EQ(form->EditDa->text(), "0,24");
    onNextModal([] {
        TPrNapFrm* dlg = PrNapFrm();
        // The changed side would lead to another diameter, so an unchanged 0,24 shows that the
        // cancelled edit was dropped.
        dlg->EditA->setText("1");
        dlg->btnCancel->click();
    });
    form->btnParPrNap->click();
    EXPECT_EQ(form->EditDa->text(), "0,24");
}

// One calculation goes through the database and then through the copy buffer, with the worked
// example written in between so that old values cannot pass for restored ones.
TEST_F(UVertNap, SavedWithTheFillAndLoaded)
{
    setNap(form, {"супесь", "300", "1,5", "бентонит", "2,5", "2", "0,012", "3", "0,3"});
    form->btnScore->click();
    rec.queueInput(QString("Колонка"));
    form->ButtonFrame1btnSaveClick();
    // The fill has no columns of its own in this row: its soil, resistivity and correction stand
    // in Construct, D1 and T, and its diameter in B. Numeric columns come back with a point, while
    // the rod size is text and keeps its comma.
    EXPECT_EQ(storedRow("Grunt, Construct, D1, T, Construct1, Razmer, L, B, R", 50),
              "супесь|бентонит|2.5|2|сталь круглая|0,012|3|0.3|88.92");
    setNap(form, WorkedExample);
    loadInDialog(form, {{4, "Тип грунта-наполнителя:"}, {10, "Диаметр наполнителя, м:"}});
    EXPECT_EQ(form->pFrame1->ComboGrunt->currentText(), "бентонит");
    EXPECT_EQ(form->EditDa->text(), "0,3");
    EXPECT_EQ(form->EditVS1->text(), "88,92");
    // The buffer holds the same eleven inputs.
    form->ButtonFrame1btnCopyClick();
    setNap(form, WorkedExample);
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->pFrame1->EditPKV->text(), "2");
    EXPECT_EQ(form->EditVS1->text(), "88,92");
}

// Fixes the names and order of the parameters offered for fitting, since fitInDialog picks one by
// its name.
TEST_F(UVertNap, FittingOffersTheFillRangeAndFindsTheLength)
{
    setNap(form, WorkedExample);
    form->btnScore->click();
    const FitHost host = form->fitHost();
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_EQ(names.join('|'), "Удельное сопротивление основного грунта, Ом м|Коэффициент поправки основного грунта|"
                               "Удельное сопротивление грунта-наполнителя, Ом м|Коэффициент поправки грунта-наполнителя|"
                               "Длина заземлителя, м|Диаметр наполнителя, м");
    // Soil ranges run from the high end to the low, because a lower resistivity lowers R and the
    // search moves towards the requirement.
    EXPECT_EQ(host.offers[0].begin + " " + host.offers[0].end, "150 40");
    EXPECT_EQ(host.offers[2].begin + " " + host.offers[2].end, "100 10");

    // With 10 Ом required, 8 m gives about 10,2 and 9 m gives 9,27, so the search ends at 9 and
    // leaves the fill diameter as it was.
    form->frmEU1->EditRtreb->setText("10");
    fitInDialog(form, "Длина заземлителя, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "9");
    EXPECT_EQ(form->EditVS1->text(), "9,27");
    EXPECT_EQ(form->EditDa->text(), "0,25");
}

TEST_F(UVertNap, SweepOfTheFillDiameterUsesItsStoredRange)
{
    setNap(form, WorkedExample);
    // Lies between 14,82 for Da = 0,25 and 14,3 for Da = 0,3, so the search has to go past the
    // worked example's own diameter.
    form->frmEU1->EditRtreb->setText("14,5");
    rec.clear();
    form->N1Click(form->EditDa);
    // Da from 0,2 upwards lowers R: 0,3 is the first at or below 14,5 (0,25 gives 14,82).
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDa->text(), "0,3");
    EXPECT_EQ(form->EditVS1->text(), "14,3");
}

// The correction 1,2 makes the measured and the calculated resistivity differ, so the report must
// show 100 in the description and 120 in the formula.
TEST_F(UVertNap, ReportsSchemeAndDrawer)
{
    setNap(form, {"суглинок", "100", "1,2", "вода речная", "10", "1", "0,016", "5", "0,25"});
    form->btnScore->click();
    const QString text = textReport(form);
    EXPECT_TRUE(text.startsWith("Вертикальный заземлитель у поверхности земли с наполнителем.\n")) << text.toStdString();
    expectLines(text,
                {"- основной грунт: суглинок; удельное сопротивление ρ = 100 Ом м; поправочный коэффициент 1,2; с учетом "
                 "поправочного коэффициента ρ = 100*1,2 = 120 Ом м;\n- грунт-наполнитель: вода речная; удельное сопротивление ρн = 10 Ом м.",
                 "вертикальный заземлитель длиной L = 5 м, расположенный у поверхности земли в наполнителе диаметром Dа = 0,25 м.",
                 "R = ρ/(2*П*L) * [Ln(4*L/Da) + ρн/ρ*Ln(Da/D)], Ом;",
                 "R = 120/(2*3,1416*5) * [Ln(4*5/0,25) + 10/120*Ln(0,25/0,016)] = 17,61 Ом."});
    // Qt puts this character in the plain text wherever an object is embedded, so the count is the
    // number of pictures in the report.
    EXPECT_EQ(pictureReport(form).count(QChar::ObjectReplacementCharacter), 2);

    const draw::Bitmap narrow = form->DrawScheme(50);
    // A narrow fill leaves the scheme at 200 pixels; at Da = 3 m the width follows the fill, plus
    // 120 pixels around it.
    EXPECT_EQ(narrow.width(), 200);
    EXPECT_EQ(narrow.height(), draw::MetersToPixels(50, 5) + draw::MetersToPixels(50, 0.15) + 90);
    form->EditDa->setText("3");
    EXPECT_EQ(form->DrawScheme(50).width(), draw::MetersToPixels(50, 3) + 120);

    draw::Bitmap bm = NewFormulaBitmap();
    TUVertNapF::DrawFormulaR(bm);
    EXPECT_GT(bm.width(), 300);
    EXPECT_LT(bm.width(), 1000);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->btnPotencial->isVisible());
}

// Menu entries whose target form is not registered must be hidden and must do nothing when
// triggered.
TEST_F(UVertNap, SiblingsNotYetBuiltOpenNothing)
{
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    // The handler that sets the visibility is called directly, because the menu itself is not
    // opened here.
    form->ButtonFrame1PopupMenuScorePopup(menu);
    for (const char* name : {"popVertNasF", "popUGlubNapF"}) {
        auto* item = menu->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_TRUE(item) << name;
        // Once a form is registered its entry may be shown, so the entry is skipped and the test
        // holds in both situations.
        if (app::formByClass(item->objectName() == "popVertNasF" ? "TVertNasF" : "TUGlubNapF")) continue;
        EXPECT_FALSE(item->isVisible()) << name;
        // Triggered in code although it is hidden, to check that the handler behind it copes with
        // a form that is not there.
        item->trigger();
    }
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_TRUE(form->close());
}
