/*
 * Drives the form for a vertical rod at the surface of two-layer ground, from typed inputs to
 * result, fitting, saving, reports and drawings. The tests fill the form through setRod2, start an
 * action, then read the form's fields and the messages collected in rec. The expected numbers
 * follow one chain: H and L split the rod into L1 and L2, these and the layers' ρ give ρэ, and R
 * follows from ρэ, L and D. Handlers for modal windows must be queued before the call that opens
 * the window.
 */
#include "Database.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "EUFrame.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "HistUnt1.h"
#include "KartaFrm.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "UVert2Calc.h"
#include "UVert2Un.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextDocument>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

namespace {

// One layer's inputs as typed text with a decimal comma: soil type, ρ0 and the factor k, where ρ =
// k·ρ0. The pointers are not owned; the tests pass string literals, which live as long as the
// program.
struct Layer {
    const char *soil, *ro0, *k;
};

// The soil is chosen before ρ0 is written, so the value given here is the last one in EditRo0. The
// soil also decides the range ρ0 is checked against, such as 40 .. 150 for суглинок.
void setLayer(TFrameP* f, const Layer& l)
{
    f->selectSoil(QString::fromUtf8(l.soil));
    f->ComboGruntChange();
    f->EditRo0->setText(QString::fromUtf8(l.ro0));
    f->EditPKV->setText(QString::fromUtf8(l.k));
}

// Both layers, the construction "сталь круглая" of the given size, L and H.
void setRod2(TUVert2Fm* f, const Layer& upper, const Layer& lower, const QString& size, const QString& l,
             const QString& h)
{
    // setRod takes no soil type, so the upper layer is set again with its own soil. H goes last,
    // when the layers and L already have their new values.
    setRod(f, QString::fromUtf8(upper.ro0), QString::fromUtf8(upper.k), QStringLiteral("сталь круглая"), size, l);
    setLayer(f->pFrame, upper);
    setLayer(f->pFrame1, lower);
    f->EditH->setText(h);
}

// The usual starting pair, with the better conductor below. A rod of D 0,012 and L 5 with H 3 then
// has ρэ 71,43 and R 16,87.
const Layer Upper100{"суглинок", "100", "1"};
const Layer Lower50{"суглинок", "50", "1"};

}  // namespace

using UVert2 = VertFixture<TUVert2Fm>;

// ρэ = 5/(3/100 + 2/50) = 71,43 and R = 71,43/(2π·5)·ln(20/0,012) = 2,2737·7,4186 = 16,87.
TEST_F(UVert2, WorkedExampleAsTheFormShowsIt)
{
    EXPECT_EQ(form->windowTitle(), "Вертикальный заземлитель у поверхности двухслойной земли.");
    EXPECT_EQ(form->PageControl2->tabText(0), "Верхний слой");
    EXPECT_EQ(form->PageControl2->tabText(1), "Нижний слой");
    EXPECT_EQ(form->pFrame1->Label18->text(), "р2 - расчетное удельное сопротивление грунта (воды), Ом м:");
    setRod2(form, Upper100, Lower50, "0,012", "5", "3");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditL1->text(), "3");
    EXPECT_EQ(form->EditL2->text(), "2");
    EXPECT_EQ(form->EditPekv->text(), "71,43");
    EXPECT_EQ(form->EditVS1->text(), "16,87");
    EXPECT_EQ(form->EditRaschet->text(), "R = 71,43 / (2*3,1416*5) * ln(4*5/0,012) = 16,87 Ом");
    EXPECT_TRUE(form->btnPotencial->isEnabled());
    // A picture of the form for a look by eye when TOLMAR_SHOTS names a folder.
    if (const QString shots = qEnvironmentVariable("TOLMAR_SHOTS"); !shots.isEmpty()) {
        form->grab().save(shots + "/UVert2Fm.png");
        form->DrawScheme(200).image.save(shots + "/UVert2Fm-scheme.png");
    }
}

TEST_F(UVert2, OwnCaseFromTheFormula)
{
    // ρ1 = 1,5·120 = 180, ρ2 = 60; L1 = 1,5, L2 = 2,5: ρэ = 4/(1,5/180 + 2,5/60) = 80;
    // R = 80/(2π·4)·ln(4·4/0,016) = 21,988.
    uvert2::Parts p;
    // ComputeR takes ρ0 and k of the upper layer, the same of the lower, then D, L and H. It
    // returns R already rounded to two decimals and leaves ρэ in p, so the formula is checked
    // apart from the form's fields.
    EXPECT_DOUBLE_EQ(uvert2::ComputeR(120, 1.5, 60, 1, 0.016, 4, 1.5, p), 21.99);
    EXPECT_DOUBLE_EQ(p.roE, 80);
    setRod2(form, {"суглинок", "120", "1,5"}, {"суглинок", "60", "1"}, "0,016", "4", "1,5");
    form->btnScore->click();
    EXPECT_EQ(form->pFrame->EditRo->text(), "180");
    EXPECT_EQ(form->EditPekv->text(), "80");
    EXPECT_EQ(form->EditVS1->text(), "21,99");
    // R comes from ρэ as its field shows it: 5/(3/100 + 2/110) = 103,7736 is 103,77, and
    // R = 103,77·0,2361412 = 24,5043 (the whole ρэ gives 24,5052, 24,51).
    setRod2(form, Upper100, {"суглинок", "110", "1"}, "0,012", "5", "3");
    form->btnScore->click();
    EXPECT_EQ(form->EditPekv->text(), "103,77");
    EXPECT_EQ(form->EditVS1->text(), "24,5");
}

// H 2 leaves 3 m in the better lower layer: ρэ = 5/(2/100 + 3/50) = 62,5. From H = L on, L2 is 0
// and ρэ equals ρ1, so H 5 and H 7 must give the same result.
TEST_F(UVert2, SplitOfTheRodBetweenTheLayers)
{
    struct Case {
        const char *h, *l1, *l2, *pekv, *r;
    };
    for (const Case& c : {Case{"3", "3", "2", "71,43", "16,87"},   // across the boundary
                          Case{"2", "2", "3", "62,5", "14,76"},    // thinner upper layer
                          Case{"5", "5", "0", "100", "23,61"},     // H = L: wholly in the upper layer
                          Case{"7", "5", "0", "100", "23,61"}}) {  // H > L
        setRod2(form, Upper100, Lower50, "0,012", "5", c.h);
        // The derived fields follow the inputs without a calculation.
        EXPECT_EQ(form->EditL1->text(), c.l1) << c.h;
        EXPECT_EQ(form->EditL2->text(), c.l2) << c.h;
        EXPECT_EQ(form->EditPekv->text(), c.pekv) << c.h;
        form->btnScore->click();
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.h;
    }
    // While H is no number above 0 no split stands for it, nor ρэ, and the result clears.
    form->EditH->setText("");
    EXPECT_EQ(form->EditL1->text(), "");
    EXPECT_EQ(form->EditL2->text(), "");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_FALSE(form->btnScore->isEnabled());
    form->EditH->setText("0");
    // An empty H disabled btnScore, and click() does nothing on a disabled button. The one message
    // counted below therefore also shows that H 0 enables it again.
    form->btnScore->click();
    EXPECT_EQ(form->EditL1->text(), "");
    EXPECT_EQ(form->EditPekv->text(), "");
    EXPECT_TRUE(rec.boxes().size() == 1);
}

TEST_F(UVert2, ChecksStopAtTheFirstFailureWithTheirMessages)
{
    struct Case {
        std::function<void(TUVert2Fm*)> change;
        QString message;
    };
    // Each entry spoils a valid form and names the one message expected. 151 and 71 lie one above
    // the ranges 40 .. 150 and 8 .. 70, and L 0,01 is shorter than D 0,012.
    const std::vector<Case> cases = {
        {[](TUVert2Fm* f) { f->pFrame->EditPKV->setText("0"); }, "Значение коэффициента поправки верхнего слоя должно быть больше 0."},
        {[](TUVert2Fm* f) { f->pFrame->ComboGrunt->setCurrentIndex(-1); }, "Введите значение типа грунта верхнего слоя."},
        {[](TUVert2Fm* f) { f->pFrame->EditRo0->setText(""); }, "Введите значение удельного сопротивления грунта верхнего слоя."},
        {[](TUVert2Fm* f) { f->pFrame1->EditPKV->setText(""); }, "Введите значение коэффициента поправки нижнего слоя."},
        {[](TUVert2Fm* f) { f->pFrame1->ComboGrunt->setCurrentIndex(-1); }, "Введите значение типа грунта нижнего слоя."},
        {[](TUVert2Fm* f) { f->pFrame1->EditRo0->setText("0"); },
         "Значение удельного сопротивления грунта нижнего слоя должно быть больше 0."},
        {[](TUVert2Fm* f) { f->frmSech1->cmbSech->setCurrentIndex(-1); }, "Введите значение конструкции заземлителя."},
        {[](TUVert2Fm* f) { f->EditDlina->setText(""); }, "Введите значение длины заземлителя."},
        {[](TUVert2Fm* f) { f->EditH->setText("0"); },
         "Значение толщины (мощности) верхнего слоя земли должно быть больше 0."},
        {[](TUVert2Fm* f) { f->pFrame->EditRo0->setText("151"); },
         "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."},
        {[](TUVert2Fm* f) { setLayer(f->pFrame1, {"глина", "71", "1"}); },
         "Ошибка. Допустимые значения удельного сопротивления грунта: 8 .. 70."},
        {[](TUVert2Fm* f) { f->EditDlina->setText("0,01"); },
         "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."},
        // The upper layer is checked before the lower one.
        {[](TUVert2Fm* f) {
             f->pFrame1->EditPKV->setText("0");
             f->pFrame->EditRo0->setText("");
         },
         "Введите значение удельного сопротивления грунта верхнего слоя."},
    };
    for (const Case& c : cases) {
        // The inputs are restored in each round because the previous case left the form spoiled.
        setRod2(form, Upper100, Lower50, "0,012", "5", "3");
        c.change(form);
        rec.clear();
        // Called directly, because an empty input can disable btnScore and a click would then
        // check nothing. The recorder is cleared after the change, so a message raised by the
        // change itself does not count.
        form->Calculate(true);
        EXPECT_EQ(rec.texts(), QStringList{c.message});
        EXPECT_EQ(form->EditVS1->text(), "");
        EXPECT_EQ(form->EditRaschet->text(), "");
    }
    // No upper limit on L or H and no condition on ρ1/ρ2.
    setRod2(form, {"суглинок", "150", "1"}, {"глина", "8", "1"}, "0,012", "40", "30");
    // ρ1 150 and ρ2 8 are the ends of their soils' ranges, so this also shows that the ends are
    // allowed.
    rec.clear();
    form->Calculate(true);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

// The advice uses the ρ0 of one layer: the lower if the rod reaches it and it conducts better,
// otherwise the upper. With 300 over 100 and L 5, H 2 selects the lower layer, while H 7 keeps the
// rod out of it and selects the upper.
TEST_F(UVert2, ConstructionAdviceFollowsTheLayerTheRodReaches)
{
    struct Case {
        Layer upper;
        const char* h;
        bool lower;
    };
    for (const Case& c : {Case{{"супесь", "300", "1"}, "2", true},    // across, the lower layer conducts better
                          Case{{"суглинок", "100", "1"}, "2", false},  // across, equal: the upper one
                          Case{{"супесь", "300", "1"}, "7", false}}) {  // wholly in the upper layer
        setRod2(form, c.upper, {"суглинок", "100", "1"}, "0,012", "5", c.h);
        // RoEdit points at the chosen layer's own field, and pointers are compared here. Comparing
        // texts would hide a wrong choice in the case where both layers hold 100.
        EXPECT_EQ(form->frmSech1->RoEdit, c.lower ? form->pFrame1->EditRo0 : form->pFrame->EditRo0) << c.h;
        EXPECT_TRUE(form->frmSech1->btnRecMat->toolTip().endsWith(c.lower ? "по удельному сопротивлению нижнего слоя грунта"
                                                                          : "по удельному сопротивлению верхнего слоя грунта"))
            << form->frmSech1->btnRecMat->toolTip().toStdString();
    }
    // The chosen construction stays while the advice changes.
    EXPECT_EQ(form->frmSech1->cmbSech->currentText(), "сталь круглая");
    EXPECT_EQ(form->frmSech1->cmbDiam->currentText(), "0,012");
}

// One step of L from 5 to 6 is enough for the required 15: L2 grows to 3, ρэ = 6/(3/100 + 3/50) =
// 66,67 and R falls from 16,87 to 13,44. The derived fields must change along with L.
TEST_F(UVert2, FittingFindsTheLengthAndWritesTheSplitBack)
{
    setRod2(form, Upper100, Lower50, "0,012", "5", "3");
    form->frmEU1->EditRtreb->setText("15");
    onNextModal([] {
        TParam1Fm* dlg = Param1Fm();
        QStringList names;
        for (int i = 0; i < dlg->ListBox1->count(); ++i) names << dlg->ListBox1->item(i)->text();
        // Both lists are sorted, so the test fixes which parameters are offered but not their
        // order.
        names.sort();
        QStringList offered{"Удельное сопротивление верхнего слоя грунта, Ом м", "Коэффициент поправки верхнего слоя",
                            "Удельное сопротивление нижнего слоя грунта, Ом м", "Коэффициент поправки нижнего слоя",
                            "Длина заземлителя, м", "Толщина (мощность) верхнего слоя земли, м"};
        offered.sort();
        EXPECT_EQ(names, offered);
        dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems("Длина заземлителя, м", Qt::MatchExactly).value(0));
        dlg->btnAdd->click();
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnPodborClick();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "6");
    EXPECT_EQ(form->EditL1->text(), "3");
    EXPECT_EQ(form->EditL2->text(), "3");
    EXPECT_EQ(form->EditPekv->text(), "66,67");
    EXPECT_EQ(form->EditVS1->text(), "13,44");
    // The fitted thickness runs down from 5 while ρ1 ≥ ρ2, up from 1 otherwise.
    const FitHost host = form->fitHost();
    // With ρ1 ≥ ρ2 a thinner upper layer puts more of the rod into better ground and lowers R
    // (16,87 at H 3, 14,76 at H 2), hence the downward run. Offers are addressed by position, 5
    // for the thickness and 2 for the lower ρ0, so an offer inserted before them shifts these
    // checks.
    EXPECT_EQ(host.offers[5].begin, "5");
    EXPECT_EQ(host.offers[5].end, "1");
    EXPECT_EQ(host.offers[2].begin, "150");  // the lower soil's range
    EXPECT_EQ(host.offers[2].end, "40");
    form->pFrame1->EditRo0->setText("120");
    // ρ2 120 now exceeds ρ1 100, so a thicker upper layer lowers R and the run starts at 1.
    // fitHost is asked again because host was built before the change.
    EXPECT_EQ(form->fitHost().offers[5].begin, "1");
    EXPECT_EQ(form->fitHost(true).offers[5].name, "Толщина (мощность) верхнего слоя земли, м (p1<p2)");
}

// The required R is 17: H 5 gives 23,61, H 4 gives ρэ 83,33 and R 19,68, and H 3 gives 16,87,
// which ends the sweep.
TEST_F(UVert2, SweepOfTheThicknessAndThePopupGate)
{
    setRod2(form, Upper100, Lower50, "0,012", "5", "5");
    form->frmEU1->EditRtreb->setText("17");
    // With the list of all constructions released, H and L cannot be fitted from the popup.
    form->frmSech1->btnRecMat->click();
    form->EditH->setFocus();
    rec.clear();
    EXPECT_FALSE(form->PopupMenu1Popup());
    EXPECT_EQ(rec.texts(), QStringList{"Для подбора параметра \"Н - толщина (мощность) верхнего слоя земли\" необходимо, чтобы "
                                       "были доступны все конструкции и размеры заземлителей панели выбора конструкции "
                                       "заземлителя."});
    form->frmSech1->btnAllMat->click();
    // The inputs are set again after the change of lists, so the sweep starts from known values.
    setRod2(form, Upper100, Lower50, "0,012", "5", "5");
    form->EditH->setFocus();
    rec.clear();
    ASSERT_TRUE(form->PopupMenu1Popup()) << rec.texts().join("|").toStdString();
    TDiagForm* diag = DiagForm();
    testsupport::SweepTable seen;
    onNextModal([&] {
        // The table is copied into seen while the window is open, because the checks on it run
        // after N2Click returns.
        seen = testsupport::readSweepTable(diag);
        diag->btnClose->click();
    });
    form->N2Click(form->EditH);
    EXPECT_EQ(diag->lblItog->text(), "подбор параметра успешен.");
    EXPECT_EQ(seen.rowCount(), 3);  // H = 5, 4, 3
    EXPECT_EQ(form->EditH->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "16,87");
}

TEST_F(UVert2, SaveAndLoadRoundTrip)
{
    setRod2(form, {"суглинок", "120", "1,5"}, {"глина", "60", "1,2"}, "0,016", "4", "1,5");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    rec.queueInput(QString("Два слоя"));
    form->ButtonFrame1btnSaveClick();
    // The column name is inserted as text, since SQL parameters can stand for values but not for
    // names.
    const auto field = [](const char* name) {
        return db::scalar(QStringLiteral("SELECT %1 FROM hist1 WHERE KodTip = 39").arg(name)).toString();
    };
    // The column names do not tell what this form keeps in them: Construct holds the lower soil,
    // D1 its ρ0, T its k, Construct1 the rod's construction and A the thickness H. Saving and
    // loading have to agree on this mapping.
    EXPECT_EQ(field("Construct"), "глина");
    EXPECT_EQ(field("D1"), "60");
    EXPECT_DOUBLE_EQ(field("T").toDouble(), 1.2);
    EXPECT_EQ(field("Construct1"), "сталь круглая");
    EXPECT_DOUBLE_EQ(field("A").toDouble(), 1.5);
    // These inputs would give 16,87. The saved ones have ρ1 180 and ρ2 72, so ρэ = 4/(1,5/180 +
    // 2,5/72) = 92,9 and R 25,53, and r comes back only if the record is really loaded.
    setRod2(form, Upper100, Lower50, "0,012", "5", "3");
    rec.clear();
    loadInDialog(form, {{1, "Тип грунта верхнего слоя:"}, {9, "Толщина верхнего слоя земли, м:"}});
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->pFrame1->ComboGrunt->currentText(), "глина");
    EXPECT_EQ(form->pFrame1->EditPKV->text(), "1,2");
    EXPECT_EQ(form->EditH->text(), "1,5");
    EXPECT_EQ(form->frmSech1->cmbDiam->currentText(), "0,016");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(UVert2, ReportsExplainTheSplit)
{
    form->ButtonFrame1->btnPicture->setChecked(false);
    setRod2(form, Upper100, Lower50, "0,012", "5", "3");
    form->btnScore->click();
    // No document yet when this test runs first.
    const QTextDocument* open = ReportWindow::instance().document();
    // A report is added to the end of the shared document, so the length before the call marks
    // where this one begins, and mid(start) drops text left by earlier tests.
    const qsizetype start = open ? open->toPlainText().size() : 0;
    form->Report(false);
    QString text = ReportWindow::instance().document()->toPlainText().mid(start);
    for (const char* line :
         {"Вертикальный заземлитель у поверхности двухслойной земли.\n",
          "- верхний слой: суглинок; мощность (толщина) Н = 3 м; удельное сопротивление ρ1 = 100 Ом м;\n"
          "- нижний слой: суглинок; удельное сопротивление ρ2 = 50 Ом м.\n",
          "Заземлитель располагается в двух слоях земли:\n- длина части заземлителя в верхнем слое: L1 = H = 3 м;\n"
          "- длина части заземлителя в нижнем слое: L2 = L - L1 = 5 - 3 = 2 м.\n",
          "ρэ = L / (L1/ρ1 + L2/ρ2), Ом м;\nρэ = 5 / (3/100 + 2/50) = 71,43 Ом м.\n",
          "R = ρэ / (2*П*L) * Ln(4*L/D), Ом;\nR = 71,43/(2*3,1416*5) * Ln(4*5/0,012) = 16,87 Ом.\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // A rod wholly in the upper layer: the picture report types ρэ = ρ1.
    form->EditH->setText("5");
    // H equal to L is the edge where L2 becomes 0: the report must then name one layer and give ρэ
    // as ρ1 instead of the fraction.
    form->btnScore->click();
    const qsizetype next = ReportWindow::instance().document()->toPlainText().size();
    form->Report(true);
    text = ReportWindow::instance().document()->toPlainText().mid(next);
    EXPECT_TRUE(text.contains("Заземлитель полностью располагается в верхнем слое земли:\n"
                              "- длина части заземлителя в верхнем слое: L1 = L = 5 м;\n"
                              "- длина части заземлителя в нижнем слое: L2 = 0 м.\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("ρЭ = ρ1 = 100 Ом м.\n")) << text.toStdString();
    // In the plain text of a QTextDocument an embedded picture stands as one object replacement
    // character, so this counts the pictures in the second report.
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 2) << text.toStdString();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(UVert2, SchemePotentialsAndDrawers)
{
    setRod2(form, Upper100, Lower50, "0,012", "5", "3");
    form->btnScore->click();
    // The rod's part of the height goes through MetersToPixels, so the expected value follows the
    // scale rule instead of repeating a pixel count.
    EXPECT_EQ(form->DrawScheme(200).height(), draw::MetersToPixels(200, 5) + 50);
    // Checks inside a handler prove nothing if the window never opens; the flag shows that they
    // ran.
    bool shown = false;
    onNextModal([&shown] {
        shown = true;
        TKartaFrm* karta = TCalcForm::PotentialWindow();
        EXPECT_EQ(karta->EditTipZaz->text(), "Вертикальный заземлитель у поверхности двухслойной земли");
        EXPECT_EQ(karta->EditRo2_->text(), "50");
        EXPECT_EQ(karta->EditH_->text(), "3");
        EXPECT_EQ(karta->EditRz_->text(), "16,87");
        karta->close();
    });
    form->btnPotencial->click();
    EXPECT_TRUE(shown);
    // Drawers are looked up by name at run time, so a renamed or unregistered one is noticed here
    // and not by the compiler.
    for (const char* name : {"TUVert2Fm.DrawFormulaPekv", "TUVert2Fm.DrawFormulaR"}) {
        const app::FormulaDrawer drawer = app::drawer(QString::fromUtf8(name));
        ASSERT_TRUE(drawer) << name;
        draw::Bitmap bm = NewFormulaBitmap();
        drawer(bm, 1);
        EXPECT_GT(bm.width(), 100) << name;
        EXPECT_LT(bm.width(), 1000) << name;
    }
}
