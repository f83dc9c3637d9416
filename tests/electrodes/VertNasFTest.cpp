/*
 * Drives the form for a vertical rod in a pit of other soil through its own fields and buttons,
 * and compares what it shows with values worked out from the formula. A test writes a set of
 * inputs with one helper, acts as the user would (calculate, save, fit, report, open a sibling)
 * and reads back fields, pictures and message boxes. The fixture supplies `form` and `rec`; boxes
 * pile up in `rec` until it is cleared, so tests clear it just before the step whose messages they
 * count.
 */
#include "Database.h"
#include "DrawSettings.h"
#include "EUFrame.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "HistUnt1.h"
#include "NapFixture.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SchemeBase.h"
#include "VertFixture.h"
#include "VertNasCalc.h"
#include "VertNasU.h"

#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>

using VertNas = VertFixture<TVertNasF>;

namespace {

// Inputs are kept as the text a user would type, so decimal commas go through the form's own
// parsing. The members are filled by position and share one type, so a swapped pair still
// compiles: main soil, its ρ0 and factor, then the fill with the same pair, then rod size, length
// and pit radius.
struct NasInputs {
    const char *soil, *ro0, *k, *fill, *ro0n, *kn, *size, *l, *r;
};

// Writes each input of the struct every time, so a form used for several cases keeps nothing of
// the former case in these fields. Callers that need R for these inputs click btnScore or call
// Calculate afterwards.
void setNas(TVertNasF* f, const NasInputs& in)
{
    setFillRod(f, in.soil, in.ro0, in.k, in.fill, in.ro0n, in.kn, in.size, in.l);
    f->EditRadius->setText(in.r);
}

// ρ 100 in loam, a pit of radius 1,5 filled with river water of 10, D 0,016, L 5.
const NasInputs Example{"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "5", "1,5"};
// ρ = 60·2 = 120, ρн = 2,5·2 = 5, L 3, D 0,012, r 0,8; m = √9,64 = 3,10483:
// [5·ln(1000) + 0,5·115·ln(6,10483/0,10483)]/(2π·3) = (34,539 + 233,63)/18,850 = 14,23.
const NasInputs Own{"суглинок", "60", "2", "бентонит", "2,5", "2", "0,012", "3", "0,8"};

}  // namespace

// Example traced: √(5² + 1,5²) = 5,2202; the fill term is 10·ln(1250) = 71,31 and the soil term
// 0,5·90·ln(10,2202/0,2202) = 172,7; their sum 244,0 over 2π·5 = 31,416 gives 7,77. With equal
// soils the second term is 0 and r drops out: 100·7,131/31,416 = 22,7.
TEST_F(VertNas, WorkedValuesAndCalculationLine)
{
    struct Case {
        NasInputs in;
        const char* r;
    };
    // Example has to stay last: the checks below the loop read the calculation line and R that the
    // last pass left in the form.
    for (const Case& c : {
             // A larger pit of a better fill lowers R.
             Case{{"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "5", "0,5"}, "10,86"},
             Case{{"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "5", "3"}, "5,95"},
             Case{{"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "5", "10"}, "3,65"},
             // Equal soils: the surface rod of homogeneous soil, whatever r.
             Case{{"суглинок", "100", "1", "вода речная", "100", "1", "0,016", "5", "1,5"}, "22,7"},
             Case{{"суглинок", "100", "1", "вода речная", "100", "1", "0,016", "5", "40"}, "22,7"},
             // A fill worse than the soil raises R (the second term is negative).
             Case{{"суглинок", "100", "1", "насыпной грунт", "200", "1", "0,016", "5", "1,5"}, "39,29"},
             Case{Own, "14,23"},
             Case{Example, "7,77"}}) {
        setNas(form, c.in);
        form->btnScore->click();
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.in.fill << " " << c.in.ro0n << " r " << c.in.r;
    }
    // `rec` is not cleared inside the loop, so this one check covers the boxes of every case.
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 1 / (2*3,142*5) * [10*Ln(4*5/0,016) + 0,5*(100-10)*Ln((Корень(5*5+1,5*1,5)+5)/(Корень(5*5+1,5*1,5)-5))] "
              "= 7,77 Ом");
    EXPECT_EQ(form->PageControl1->tabText(1), "Насыпной грунт");
    EXPECT_EQ(form->pFrame1->Label18->text(), "рн - расчетное удельное сопротивление грунта (воды), Ом м:");
    // The pit's drawn form is no input: R stays.
    form->chkFormaEllipse->setChecked(false);
    // No click comes between the change of the box and this check, so R has to survive the change
    // by itself.
    EXPECT_EQ(form->EditVS1->text(), "7,77");
    form->chkFormaEllipse->setChecked(true);
}

// Each case breaks a valid set of inputs, and exactly one message must come: the checks stop at
// the first failure. Cases that break several inputs at once therefore show which check runs
// first.
TEST_F(VertNas, ChecksInOrder)
{
    struct Case {
        std::function<void(TVertNasF*)> change;
        const char* message;
    };
    const Case cases[] = {
        {[](TVertNasF* f) { f->pFrame->ComboGrunt->setCurrentIndex(-1); }, "Введите значение типа основного грунта."},
        {[](TVertNasF* f) { f->pFrame->EditPKV->setText("0"); },
         "Значение коэффициента поправки основного грунта должно быть больше 0."},
        {[](TVertNasF* f) { f->pFrame1->ComboGrunt->setCurrentIndex(-1); }, "Введите значение типа насыпного грунта."},
        {[](TVertNasF* f) { f->pFrame1->EditRo0->setText("0"); },
         "Значение удельного сопротивления насыпного грунта должно быть больше 0."},
        {[](TVertNasF* f) { f->EditDlina->setText(""); }, "Введите значение длины заземлителя."},
        {[](TVertNasF* f) { f->EditRadius->setText("0"); }, "Значение радиуса выемки котлована должно быть больше 0."},
        // The main soil's range before the fill's, both before D < L.
        {[](TVertNasF* f) {
             // 1000 lies outside both ranges and L equals D, so three checks would fail; only the
             // main soil's message may appear.
             f->pFrame->EditRo0->setText("1000");
             f->pFrame1->EditRo0->setText("1000");
             f->EditDlina->setText("0,016");
         },
         "Ошибка. Допустимые значения удельного сопротивления основного грунта: 40 .. 150."},
        {[](TVertNasF* f) {
             // Just under the lower bound of 10, with the main soil left valid: the fill's range
             // must be reported before the length.
             f->pFrame1->EditRo0->setText("9,5");
             f->EditDlina->setText("0,016");
         },
         "Ошибка. Допустимые значения удельного сопротивления насыпного грунта: 10 .. 100."},
        {[](TVertNasF* f) { f->EditDlina->setText("0,016"); },
         "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."},
    };
    for (const Case& c : cases) {
        // The former case left a bad input behind, so the whole valid set is written again before
        // the next change.
        setNas(form, Example);
        c.change(form);
        // Cleared after the change, so that only what Calculate itself reports is compared.
        rec.clear();
        form->Calculate(true);
        ASSERT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        // A refused calculation must also leave no result from earlier inputs on show.
        EXPECT_EQ(form->EditVS1->text(), "");
        EXPECT_EQ(form->EditRaschet->text(), "");
        // With false the same checks run silently: the answer is still no, and the list keeps the
        // one message from Calculate.
        EXPECT_FALSE(form->CheckInputs(false));
        EXPECT_EQ(rec.texts().size(), 1) << "no box when not asked";
    }
    // r is bounded by nothing but the number check: a pit wider than the rod is long, or
    // narrower than the rod, is taken.
    for (const char* r : {"1000", "0,005"}) {
        // At r = 1000 the soil term nearly vanishes and R is about 2,28. At r = 0,005, less than
        // the rod's own radius of 0,008, R comes to about 24, above the 22,7 of homogeneous soil,
        // and is still shown.
        setNas(form, Example);
        form->EditRadius->setText(r);
        rec.clear();
        form->btnScore->click();
        EXPECT_TRUE(rec.boxes().empty()) << r << rec.texts().join("|").toStdString();
        EXPECT_FALSE(form->EditVS1->text().isEmpty()) << r;
    }
}

TEST_F(VertNas, NarrowPitsGiveANumberOrNoResult)
{
    // √(L² + r²) − L cancels to 0 in doubles for so narrow a pit; the form still gives the
    // formula's value: [10·ln(1250) + 90·ln((5 + 5)²/1e-16)/2]/(2π·5).
    setNas(form, {"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "5", "0,00000001"});
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // With s = √(L² + r²), (s + L)/(s − L) equals (s + L)²/r², because (s − L)(s + L) = r². That
    // form needs no difference of near-equal numbers: ln(100/1e-16) = 41,45, so (71,31 +
    // 45·41,45)/31,416 = 61,64.
    EXPECT_EQ(form->EditVS1->text(), "61,64");

    // A pit far narrower than the rod in a fill 500 times worse than the soil: the formula
    // goes below zero (−32,8), so there is no result.
    setNas(form, {"бентонит", "1", "1", "насыпной грунт", "500", "1", "0,016", "5", "0,001"});
    // Both resistivities pass their range checks, so the refusal comes from the computed value
    // alone: 500·7,131 = 3565 less 249,5·ln(100/1e-6) = 4596 is negative.
    rec.clear();
    form->btnScore->click();
    ASSERT_EQ(rec.texts(), QStringList{"Ошибка. При заданных значениях расчетная формула неприменима: сопротивление "
                                       "растеканию получается не больше нуля. Проверьте удельные сопротивления грунтов, "
                                       "длину заземлителя и радиус выемки котлована."});
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditRaschet->text(), "");
    // Without a result there is nothing to store, so saving must be off as well.
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
}

// Sends the inputs of Own through the database and then through copy and paste. Before each way
// back the form is overwritten with Example, which differs in the fill, its numbers, the radius
// and R, so a restore that did nothing would be noticed.
TEST_F(VertNas, SavedAndLoadedWithTheFillAndRadius)
{
    setNas(form, Own);
    form->btnScore->click();
    // The text must be queued before the save is started, as the save asks for it while it runs.
    rec.queueInput(QString("Котлован"));
    form->ButtonFrame1btnSaveClick();
    rec.clear();
    // The fill has no columns named after it: its soil goes to Construct, its ρ0 to D1 and its
    // factor to T, while the pit's radius goes to A. Numbers are stored with a point, but Razmer
    // is text and keeps its comma.
    EXPECT_EQ(storedRow("Grunt, P, KP, Construct, D1, T, Construct1, Razmer, L, A, R", 42),
              "суглинок|60|2|бентонит|2.5|2|сталь круглая|0,012|3|0.8|14.23");

    setNas(form, Example);
    loadInDialog(form, {{4, "Тип насыпного грунта:"}, {9, "Радиус выемки котлована, м:"}});
    EXPECT_EQ(form->pFrame1->ComboGrunt->currentText(), "бентонит");
    EXPECT_EQ(form->pFrame1->EditRo0->text(), "2,5");
    EXPECT_EQ(form->pFrame1->EditPKV->text(), "2");
    EXPECT_EQ(form->EditRadius->text(), "0,8");
    EXPECT_EQ(form->EditVS1->text(), "14,23");

    // The copy is taken while the loaded values are in the form, before Example replaces them.
    form->ButtonFrame1btnCopyClick();
    setNas(form, Example);
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditRadius->text(), "0,8");
    EXPECT_EQ(form->pFrame1->ComboGrunt->currentText(), "бентонит");
    EXPECT_EQ(form->EditVS1->text(), "14,23");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// Two ways to fit are covered: choosing an offer by its name in the dialog, and sweeping the field
// handed to N1Click.
TEST_F(VertNas, FittingOffersAndFinds)
{
    setNas(form, Example);
    form->btnScore->click();
    const FitHost host = form->fitHost();
    EXPECT_EQ(host.formCode, 102);
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name + ' ' + o.begin + ".." + o.end;
    // Begin may be greater than end. For these inputs each range runs from the end with the higher
    // R to the one with the lower, so the first value that meets the required R is the least
    // change that does.
    EXPECT_EQ(names.join('|'), "Удельное сопротивление основного грунта, Ом м 150..40|Коэффициент поправки основного грунта 2..1|"
                               "Удельное сопротивление насыпного грунта, Ом м 100..10|Коэффициент поправки насыпного грунта 2..1|"
                               "Длина заземлителя, м 5..20|Радиус выемки котлована, м 0,5..5");

    // L from 5 upwards: 10 is the first at or below 5 Ом; r and the soils stay.
    form->frmEU1->EditRtreb->setText("5");
    fitInDialog(form, "Длина заземлителя, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "10");
    // At L = 10: (10·ln(2500) + 45·ln(20,1119/0,1119))/62,83 = (78,2 + 233,6)/62,83 = 4,96. At L =
    // 9 it would still be 5,33.
    EXPECT_EQ(form->EditVS1->text(), "4,96");
    EXPECT_EQ(form->EditRadius->text(), "1,5");

    // The radius sweep over its stored range 0,5 .. 5 by 0,1: 3 is the first at or below 6.
    setNas(form, Example);
    // The inputs were written anew because the first fitting left L at 10. With L = 5, r = 2,9
    // gives 6,03, still above 6, and r = 3 gives 5,95.
    form->frmEU1->EditRtreb->setText("6");
    rec.clear();
    form->N1Click(form->EditRadius);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditRadius->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "5,95");
}

// The gate takes no argument: it judges the field that has the focus, so the two halves differ
// only in where the focus is set.
TEST_F(VertNas, PopupGateTiesTheFillSoilToAllConstructions)
{
    setNas(form, Example);
    form->frmEU1->EditRtreb->setText("6");
    form->frmSech1->btnRecMat->click();
    // The choices below take index 0, which exists only if the recommended list is not empty.
    ASSERT_GT(form->frmSech1->cmbSech->count(), 0);
    form->frmSech1->cmbSech->setCurrentIndex(0);
    form->frmSech1->cmbSechChange();
    form->frmSech1->cmbDiam->setCurrentIndex(0);
    form->frmSech1->cmbDiamChange();
    // Only recommended sizes: the fill's ρ0 cannot be swept, the main soil's can.
    form->pFrame1->EditRo0->setFocus();
    rec.clear();
    EXPECT_FALSE(form->PopupMenu1Popup());
    EXPECT_EQ(rec.texts(), QStringList{"Для подбора параметра \"р - удельное сопротивление грунта (воды)...\" необходимо, чтобы "
                                       "были доступны все конструкции и размеры заземлителей панели выбора конструкции "
                                       "заземлителя."});
    // The construction panel is untouched since the refusal; only the focus moves.
    form->pFrame->EditRo0->setFocus();
    rec.clear();
    EXPECT_TRUE(form->PopupMenu1Popup()) << rec.texts().join("|").toStdString();
}

TEST_F(VertNas, ReportsDescribeThePit)
{
    // The main soil has a factor other than 1 and the fill has 1, which brings out both wordings:
    // "100*1,2 = 120" for the first, the bare 10 for the second. R uses the corrected 120: (71,31
    // + 0,5·110·3,838)/31,416 = 8,99.
    setNas(form, {"суглинок", "100", "1,2", "вода речная", "10", "1", "0,016", "5", "1,5"});
    form->btnScore->click();
    const QString text = textReport(form);
    EXPECT_TRUE(text.startsWith("Вертикальный заземлитель в насыпном грунте.\n")) << text.toStdString();
    // A power is typed after a space, as the report primitives do.
    expectLines(text,
                {"- основной грунт: суглинок; удельное сопротивление ρ = 100 Ом м; поправочный коэффициент 1,2; с учетом "
                 "поправочного коэффициента ρ = 100*1,2 = 120 Ом м;\n- насыпной грунт: вода речная; удельное сопротивление ρн = 10 Ом м.",
                 "вертикальный заземлитель длиной L = 5 м, расположенный в котловане радиусом r = 1,5 м с насыпным грунтом.",
                 "R = 1 / (2*П*L) * [ρн*Ln(4*L/D) + 0,5*(ρ-ρн)*Ln(((L 2+r 2) 1/2+L)/((L 2+r 2) 1/2-L))], Ом;",
                 "R = 1 / (2*3,142*5) * [10*Ln(4*5/0,016) + 0,5*(120-10)*Ln(((5 2+1,5 2) 1/2+5)/((5 2+1,5 2) 1/2-5))] = 8,99 Ом."});

    const QString pictures = pictureReport(form);
    // QTextDocument puts this character where an inline image stands, so the count is the number
    // of pictures in the report.
    EXPECT_EQ(pictures.count(QChar::ObjectReplacementCharacter), 2);
    EXPECT_TRUE(pictures.contains("удельное сопротивление ρН = 10 Ом м.")) << pictures.toStdString();

    draw::Bitmap bm = NewFormulaBitmap();
    TVertNasF::DrawFormulaR(bm);
    // Only a range is checked, since the width of drawn text depends on the fonts at hand.
    EXPECT_GT(bm.width(), 400);
    EXPECT_LT(bm.width(), 1000);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// Samples single pixels on either side of the pit's edge, so the positions hold only for this
// scale, this radius and the axis at x = 100.
TEST_F(VertNas, SchemeDrawsThePitByTheCheckBox)
{
    setNas(form, {"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "5", "0,5"});
    const QColor fill = draw::soilColor("вода речная", Qt::white), soil = draw::soilColor("суглинок", Qt::white);
    // At 1 : 50 the pit is 76 pixels wide (a = 100, h = 38) and 380 + 11 deep.
    const int depth = draw::MetersToPixels(50, 5) + draw::MetersToPixels(50, 0.15);
    // The pit starts at y = 30; with depth 391 the middle is y = 225.
    const int midY = 30 + depth / 2;
    draw::Bitmap ellipse = form->DrawScheme(50);
    EXPECT_EQ(ellipse.width(), 200);
    EXPECT_EQ(ellipse.height(), depth + 95);
    // Half way down, the half-ellipse is narrower than the walls.
    EXPECT_EQ(ellipse.pixel(63, midY), soil);
    EXPECT_EQ(ellipse.pixel(80, midY), fill);
    form->chkFormaEllipse->setChecked(false);
    const draw::Bitmap walls = form->DrawScheme(50);
    // Straight walls stand at 100 − 38 = 62 at every depth, so 63 is inside and 61 outside.
    EXPECT_EQ(walls.pixel(63, midY), fill);
    EXPECT_EQ(walls.pixel(61, midY), soil);

    // A pit as wide as it is deep is a half-ellipse whatever the box says.
    form->EditRadius->setText("10");
    // Taken while the box is still off, then compared with the picture drawn with it on.
    const QImage wide = form->DrawScheme(50).image;
    EXPECT_EQ(wide.width(), draw::MetersToPixels(50, 20) + 120);
    form->chkFormaEllipse->setChecked(true);
    EXPECT_EQ(form->DrawScheme(50).image, wide);

    // A very small pit keeps the minimum drawn width (10 pixels, h = 5 round a = 100).
    form->EditRadius->setText("0,01");
    const draw::Bitmap small = form->DrawScheme(50);
    // To scale the pit would be under 2 pixels wide. Drawn with 5 on each side it starts at x =
    // 95, between the two samples; y = 60 is near the top, where the half-ellipse has almost its
    // full width.
    EXPECT_EQ(small.pixel(96, 60), fill);
    EXPECT_EQ(small.pixel(93, 60), soil);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->btnPotencial->isVisible());
}

TEST_F(VertNas, SiblingsAndTheCloseVeto)
{
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    // Called before the items are looked at, because it decides which of them show.
    form->ButtonFrame1PopupMenuScorePopup(menu);
    auto* deep = menu->findChild<QAction*>("popUGlubNapF");
    auto* nap = menu->findChild<QAction*>("popUVertNapF");
    ASSERT_TRUE(deep && nap);
    EXPECT_TRUE(nap->toolTip().endsWith("Разработан АО \"ВНИИСТ\", ТОО \"КоррОлл\" и ОАО \"Гипротрубопровод\". Москва. 1999."))
        << nap->toolTip().toStdString();
    // The deep electrode with fill is not built: its item is hidden and opens nothing.
    if (!app::formByClass("TUGlubNapF")) {
        EXPECT_FALSE(deep->isVisible());
    }
    ASSERT_TRUE(nap->isVisible());
    nap->trigger();
    auto* sibling = qobject_cast<TCalcForm*>(app::formByClass("TUVertNapF"));
    ASSERT_TRUE(sibling);
    EXPECT_TRUE(sibling->isVisible());
    // An opened sibling may not open further similar calculations while it belongs to this form;
    // its button comes back once both are closed.
    EXPECT_FALSE(sibling->ButtonFrame1->btnShodScore->isEnabled());
    rec.clear();
    EXPECT_FALSE(form->close());
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Вертикальный заземлитель в насыпном грунте\" "
                                       "возможно только после закрытия всех расчетных диалогов, вызванных из него."});
    // The sibling has to close first, or the form refuses again.
    EXPECT_TRUE(sibling->close());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(sibling->ButtonFrame1->btnShodScore->isEnabled());
    // Comes last because `sibling` is still read after it has been closed.
    app::destroyForms();
}

// With TOLMAR_SHOTS naming a folder, the form, its schemes and formula are saved there as PNG.
TEST_F(VertNas, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    setNas(form, Example);
    form->btnScore->click();
    // Lets the layouts follow the new texts before the form is grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/VertNasF.png"));
    EXPECT_TRUE(form->DrawScheme(50).image.save(folder + "/VertNasF-ellipse.png"));
    form->chkFormaEllipse->setChecked(false);
    EXPECT_TRUE(form->DrawScheme(50).image.save(folder + "/VertNasF-walls.png"));
    // At 1 : 50 a pit 0,1 m wide would take under 8 pixels, so this picture shows the minimum
    // drawn width.
    form->EditRadius->setText("0,05");
    EXPECT_TRUE(form->DrawScheme(50).image.save(folder + "/VertNasF-small.png"));
    form->EditRadius->setText("3");
    // A pit 6 m wide and 5 m deep comes out as a half-ellipse although the box is off.
    EXPECT_TRUE(form->DrawScheme(100).image.save(folder + "/VertNasF-wide.png"));
    draw::Bitmap bm = NewFormulaBitmap();
    TVertNasF::DrawFormulaR(bm);
    EXPECT_TRUE(bm.image.save(folder + "/VertNasF-formula.png"));
}
