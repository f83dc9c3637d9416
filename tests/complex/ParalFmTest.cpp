// Parallel horizontal strips in homogeneous and in two-layer soil: the utilisation lookup, the
// calculation and its checks, fitting, saving, reports, the scheme and the potentials.
#include "ComplexFixture.h"
#include "CoefLookup.h"
#include "CountEdit.h"
#include "Database.h"
#include "EUFrame.h"
#include "HistUnt1.h"
#include "KartaFrm.h"
#include "LuchCalc.h"
#include "ParalUn.h"
#include "ParalUn2.h"
#include "btnFrame.h"

#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

// The method's own example with k = 0,65 (the shipped table holds another k there).
TEST(ParalCalc, FormulasOfBothSoils)
{
    // Ln(15*15/(0,7*0,02)) = 9,685; times 100/(2π*15) = 1,061 it makes 10,276, and divided by N*k
    // = 2*0,65 = 1,3 it gives 7,90.
    EXPECT_DOUBLE_EQ(luch::ComputeRFromRo(100, 15, 0.02, 0.7, 2, 0.65), 7.90);
    // In two-layer soil R = ρ2*A/(N*k) = 50*1,234/1,3 = 47,46. Length and depth act only through
    // the A looked up for them.
    EXPECT_DOUBLE_EQ(luch::ComputeR2(50, 1.234, 2, 0.65), 47.46);
    EXPECT_DOUBLE_EQ(paral::EquivalentDiameter(0.04), 0.02);
    // The members stand in the order length, diameter, depth, count, spacing.
    paral::Strips s{15, 0.02, 0.7, 2, 1};
    EXPECT_TRUE(paral::Applicable(s));
    s.l = 2.8;  // not above 4T
    EXPECT_FALSE(paral::Applicable(s));
    s = {150, 0.02, 0.7, 2, 1};
    EXPECT_TRUE(paral::Applicable(s));
    EXPECT_FALSE(paral::Applicable2(3, 2, s));  // two-layer soil stops at 100 m
    s.l = 100;
    EXPECT_TRUE(paral::Applicable2(3, 2, s));
    // 10,001 is just above 10, the highest ratio ρ1/ρ2 accepted.
    EXPECT_FALSE(paral::Applicable2(3, 10.001, s));
}

namespace {

class ParalHomogeneous : public ComplexFixture<TParalFm> {
protected:
    void SetUp() override
    {
        ComplexFixture<TParalFm>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        // A strip 0,04 m wide counts as a diameter of 0,04/2 = 0,02. Length 15, depth 0,7, count 2
        // and spacing 1 are the form's starting values, and the expected numbers below rest on
        // them.
        form->selectWidth("0,04");
    }
    // A small Kipp: L 15 and 25, N 2 and 5, S 1 and 2,5.
    static void smallKipp()
    {
        // The shipped rows go first, so a lookup can meet only the eight rows below and the
        // expected values do not depend on the delivered table.
        db::exec("DELETE FROM Kipp");
        const char* rows[] = {"15,2,1,0.678", "15,2,2.5,0.8", "15,5,1,0.5",   "15,5,2.5,0.7",
                              "25,2,1,0.7",   "25,2,2.5,0.82", "25,5,1,0.55", "25,5,2.5,0.75"};
        for (const char* r : rows) db::exec(QStringLiteral("INSERT INTO Kipp (Dlina, N, Ras, KI) VALUES (%1)").arg(r));
    }
    QString calculate()
    {
        // Old messages are dropped, so the returned text holds those of this click alone; an empty
        // text means that the calculation passed without a message.
        rec.clear();
        form->btnScore->click();
        return rec.texts().join("|");
    }
};

}  // namespace

TEST_F(ParalHomogeneous, UtilisationLookupOnASmallTable)
{
    smallKipp();
    struct Case {
        double l;
        int n;
        double s;
        double k;  // 0: no cell
    };
    const Case cases[] = {
        {15, 2, 1, 0.678},      // one row, as stored
        {10, 2, 1, 0.678},      // below the table: its edge
        {20, 2, 1, 0.69},       // two rows, 0,689 to 2 decimals
        {15, 3, 1, 0.62},       // N a third of the way
        {17.5, 3, 1.75, 0.70},  // eight rows: S, then N, then L, each to 2 decimals
    };
    // The last case in numbers: at 15 m the spacing step gives 0,739, rounded to 0,74, for N = 2
    // and 0,6 for N = 5; N = 3 lies a third of the way, 0,69. At 25 m the same steps give 0,76,
    // 0,65 and 0,72. 17,5 is a quarter of the way from 15 to 25: 0,69 + 0,03/4 = 0,6975, rounded
    // to 0,70.
    for (const Case& c : cases) {
        const coef::Result r = coef::InterpolateKIParallel(c.l, c.n, c.s);
        ASSERT_TRUE(r.value.has_value()) << c.l << " " << c.n << " " << c.s;
        EXPECT_DOUBLE_EQ(*r.value, c.k) << c.l << " " << c.n << " " << c.s;
    }
    // A bracketing row deleted: no cell, and the message names the table.
    db::exec("DELETE FROM Kipp WHERE Dlina = 25 AND N = 5 AND Ras = 2.5");
    // The other seven of the eight rows are still there, but no value is estimated from them.
    const coef::Result r = coef::InterpolateKIParallel(17.5, 3, 1.75);
    EXPECT_FALSE(r.value.has_value());
    EXPECT_TRUE(r.problem.contains("Kipp.DB")) << r.problem.toStdString();
    // A row stored twice among the bracketing ones (the store's key refuses it, an imported
    // table may not): three rows are no cell either.
    db::exec("DROP INDEX IF EXISTS Kipp_key");
    // The length 20 needs the two rows of 15 and 25 m, and the copy makes three. The lookup gives
    // nothing although both copies hold the same k. The index has to be dropped first, or the
    // insert would be refused.
    db::exec("INSERT INTO Kipp (Dlina, N, Ras, KI) VALUES (25, 2, 1, 0.7)");
    EXPECT_FALSE(coef::InterpolateKIParallel(20, 2, 1).value.has_value());
}

TEST_F(ParalHomogeneous, ResultFromTheShippedTable)
{
    EXPECT_EQ(form->EditDiam->text(), "0,02");
    EXPECT_EQ(calculate(), "");
    EXPECT_EQ(form->EditKI->text(), "0,678");
    // 10,276 / (2*0,678) = 7,58.
    EXPECT_EQ(form->EditVS1->text(), "7,58");
    EXPECT_EQ(form->EditRaschet->text(), "R = [100 / (2*3,142*15) * Ln(15*15/ (0,7*0,02))] / (2*0,678) = 7,58 Ом");
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form->btnPotencial->isEnabled());
    // Only the widths of 0,02 .. 0,04 m are offered.
    EXPECT_EQ(form->cmbDiam->count(), 3);
    EXPECT_EQ(form->cmbDiam->itemText(0), "0,025");
}

TEST_F(ParalHomogeneous, ChecksInTheirOrder)
{
    struct Case {
        const char *l, *t, *n, *s, *message;  // message empty: accepted
    };
    // Some rows break several rules at once and so fix the order of the checks. 0,01 m is below
    // the diameter, below 4T and below 15 m, and the diameter speaks first. 2,8 = 4*0,7 stops at
    // the depth rule; 2,81 gets past it and stops at the range. The two accepted rows stand on the
    // bounds of depth, count and spacing, which belong to the ranges.
    const Case cases[] = {
        {"15", "0,3", "2", "1", ""},
        {"15", "0,8", "20", "15", ""},
        {"2,8", "0,7", "2", "1", "Ошибка. Длина полосы должна быть больше глубины заложения более чем в 4 раза."},
        {"2,81", "0,7", "2", "1", "Ошибка. Длина полосы должна быть в пределах 15 .. 200 м."},
        {"200,1", "0,7", "2", "1", "Ошибка. Длина полосы должна быть в пределах 15 .. 200 м."},
        {"15", "0,29", "2", "1", "Ошибка. Глубина заложения должна быть в пределах 0,3 .. 0,8 м."},
        {"15", "0,81", "2", "1", "Ошибка. Глубина заложения должна быть в пределах 0,3 .. 0,8 м."},
        {"15", "0,7", "21", "1", "Ошибка. Количество полос должно быть в пределах 2 .. 20 шт."},
        {"15", "0,7", "2", "0,9", "Ошибка. Расстояние между полосами должно быть в пределах 1 .. 15 м."},
        {"0,01", "0,7", "2", "1", "Ошибка. Длина полосы должна быть больше расчетного диаметра."},
    };
    for (const Case& c : cases) {
        // Each pass sets all four inputs, so no row depends on the one before it.
        form->EditDlina->setText(c.l);
        form->EditGlub->setText(c.t);
        form->SpinKol->setText(c.n);
        form->EditRas->setText(c.s);
        EXPECT_EQ(calculate(), QString::fromUtf8(c.message)) << c.l << " " << c.t << " " << c.n << " " << c.s;
        // The first byte of the message is 0 only for the empty text, so the result must be empty
        // exactly when a message is expected.
        EXPECT_EQ(form->EditVS1->text().isEmpty(), *c.message != 0);
    }
    form->EditDlina->setText("15");
    form->pFrame->EditRo0->setText("160");
    EXPECT_EQ(calculate(), "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150.");
    // A width the list no longer offers (a loaded or pasted record) leaves no diameter.
    form->pFrame->EditRo0->setText("100");
    form->selectWidth("0,05");
    EXPECT_TRUE(form->EditDiam->text().isEmpty());
    EXPECT_EQ(calculate(), "Введите значение ширины полосы.");
}

TEST_F(ParalHomogeneous, MissingTableRowIsToldAndFittingCountsItViolated)
{
    // The example hits this row exactly, so with it gone there is no stored value for 15 m.
    db::exec("DELETE FROM Kipp WHERE Dlina = 15 AND N = 2 AND Ras = 1");
    const QString message = calculate();
    EXPECT_TRUE(message.contains("Kipp.DB")) << message.toStdString();
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->EditKI->text().isEmpty());
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
    FitHost host = form->fitHost();
    host.start();
    host.setValue("Длина полосы, м", 15);
    EXPECT_FALSE(host.compute().valid);
    // The same host goes on after the violated step: 25 m does not need the deleted row, so a gap
    // in the table costs only the lengths that touch it.
    host.setValue("Длина полосы, м", 25);
    EXPECT_TRUE(host.compute().valid);
}

TEST_F(ParalHomogeneous, FittingTheLengthStopsAtTheFirstThatMeetsTheRequirement)
{
    form->EditDlina->setText("40");
    calculate();
    // The result at 40 m serves as the required value. Starting from 15 m, the fitting has to pass
    // the shorter lengths with their higher R and stop at 40, the first one where R is no longer
    // above it.
    const QString r40 = form->EditVS1->text();
    const QString k40 = form->EditKI->text();
    form->EditDlina->setText("15");
    form->frmEU1->EditRtreb->setText(r40);
    rec.clear();
    fitInDialog(form, "Длина полосы, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "40");
    EXPECT_EQ(form->EditKI->text(), k40);
    EXPECT_EQ(form->EditVS1->text(), r40);
    EXPECT_FALSE(form->EditRaschet->text().isEmpty());
    // The sweep of the length reads its stored range under the code 33 and stops there too.
    form->EditDlina->setText("15");
    calculate();
    rec.clear();
    // The length was put back to 15 before this; left at 40 from the dialog, the check after the
    // sweep would prove nothing.
    form->N1Click(form->EditDlina);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "40");
}

TEST_F(ParalHomogeneous, SavedLoadedAndOneNameInBothForms)
{
    calculate();
    rec.queueInput(QString("Полосы"));
    form->ButtonFrame1btnSaveClick();
    // The record holds the width 0,04, not the diameter 0,02. The diameter has to follow from the
    // width again on loading, which EditDiam shows below.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT D1 FROM hist1 WHERE KodTip = 33").toDouble(), 0.04);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT A FROM hist1 WHERE KodTip = 33").toDouble(), 1);
    form->EditDlina->setText("50");
    form->selectWidth("0,03");
    // The click on OK is arranged beforehand, because the load click returns only when the dialog
    // has closed.
    onNextModal([] { qobject_cast<THistFrm1*>(QApplication::activeModalWidget())->btnOK->click(); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditDlina->text(), "15");
    EXPECT_EQ(form->cmbDiam->currentText(), "0,04");
    EXPECT_EQ(form->EditDiam->text(), "0,02");
    EXPECT_EQ(form->EditVS1->text(), "7,58");
    // The copy buffer restores the width with its diameter and the strips.
    form->ButtonFrame1btnCopyClick();
    form->selectWidth("0,025");
    form->SpinKol->setText("5");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditDiam->text(), "0,02");
    EXPECT_EQ(form->SpinKol->text(), "2");
    EXPECT_EQ(form->EditVS1->text(), "7,58");

    TParalFm2 other;
    other.show();
    // The second form is made the active one by hand; the last line of the test gives this back to
    // form before other goes out of scope.
    formactivation::windowActivated(&other);
    setSoil(other.pFrame, "суглинок", "100");
    setSoil(other.pFrame1, "суглинок", "50");
    other.btnScore->click();
    rec.queueInput(QString("Полосы"));
    other.ButtonFrame1btnSaveClick();
    // Both forms may use the same name, since their records differ in KodTip, 33 and 703.
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE Name = 'Полосы'").toInt(), 2);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT D2 FROM hist1 WHERE KodTip = 703").toDouble(), 3);
    formactivation::windowActivated(form);
}

TEST_F(ParalHomogeneous, ReportsPerBranch)
{
    calculate();
    form->frmEU1->chkInclude->setChecked(false);
    const QString text = report(false);
    EXPECT_TRUE(text.contains("Коэффициент использования электродов Ки = 0,678.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Глубина заложения полосового электрода Т = 0,7 м.")) << text.toStdString();
    EXPECT_TRUE(text.contains("*0,02))] / (2*0,678) = 7,58 Ом.")) << text.toStdString();
    EXPECT_FALSE(text.contains("Так как"));
    form->frmEU1->chkInclude->setChecked(true);
    // 7,58 is not above the required 10, so the report must draw the favourable conclusion.
    form->frmEU1->EditRtreb->setText("10");
    const QString pictures = report(true);
    EXPECT_TRUE(pictures.contains("Так как R <= Rтреб., то заземлитель можно использовать")) << pictures.toStdString();
    EXPECT_FALSE(pictures.contains("= 7,58 Ом."));
}

TEST_F(ParalHomogeneous, SchemeViewsAndPotentials)
{
    calculate();
    // 15 m is 142 pixels and 1 m 10 pixels at 1 : 400.
    TParalForm::Views v = form->DrawSchemeViews(400);
    // The front view follows the length, 50+142+50 = 242. Two strips have one gap of 1 m between
    // them, so the side view is 50+10+60 = 120 wide.
    EXPECT_EQ(v.main.width(), 50 + 142 + 50);
    EXPECT_EQ(v.left.width(), 50 + 10 + 60);
    EXPECT_EQ(v.top.height(), 10 + 85);
    form->SpinKol->setText("3");
    form->EditDlina->setText("200");
    v = form->DrawSchemeViews(400);
    // At 9,5 pixels per metre 200 m would take 1900 pixels; the drawn length stops at 400.
    EXPECT_EQ(v.main.width(), 50 + 400 + 75);  // the long strip is drawn broken

    // The inputs were changed for the drawing, so three strips of 200 m are calculated before the
    // potentials are opened.
    calculate();
    onNextModal([] {
        // These checks run while the window is open and the click below has not yet returned.
        // done(0) closes the window and lets the click return, so it has to come last.
        TKartaFrm* karta = TCalcForm::PotentialWindow();
        EXPECT_EQ(karta->EditTipZaz->text(), "Параллельно уложенные горизонтальные полосовые электроды");
        EXPECT_EQ(karta->EditN_->text(), "3");
        EXPECT_EQ(karta->EditS_->text(), "1");
        EXPECT_TRUE(karta->EditN_->isEnabled());
        // In homogeneous soil there is no second layer whose resistivity could be entered.
        EXPECT_FALSE(karta->EditRo2_->isEnabled());
        EXPECT_FALSE(karta->btnScoreKriv->isEnabled());  // strips have no equipotential curves
        karta->done(0);
    });
    form->btnPotencial->click();
    // The first entry of the menu leads to the form for two-layer soil, which has the matching
    // entry popParalFm.
    EXPECT_EQ(form->ButtonFrame1->PopupMenuScore->actions().value(0)->objectName(), "popParalFm2");
}

// --- two-layer soil ----------------------------------------------------------------------------

namespace {

class ParalTwoLayer : public ComplexFixture<TParalFm2> {
protected:
    // A = 1,234 at L 50, H 3, ρ1/ρ2 2, To 0,5; the shipped k of (50, 2, 1) is 0,634.
    void example()
    {
        // UPDATE changes only a row that exists, so the table must already hold this node. Fixing
        // A here makes the expected R independent of the delivered A, while k still comes from the
        // shipped table. The inputs below meet the node exactly, with ρ1/ρ2 = 100/50 = 2, so
        // nothing is interpolated.
        db::exec("UPDATE gz2land SET A = 1.234 WHERE L = 50 AND H1 = 3 AND P1_P2 = 2 AND T = 0.5");
        setSoil(form->pFrame, "суглинок", "100");
        setSoil(form->pFrame1, "суглинок", "50");
        form->EditH->setText("3");
        form->EditGlub->setText("0,5");
        form->EditDlina->setText("50");
        form->SpinKol->setText("2");
        form->EditRas->setText("1");
    }
    QString calculate()
    {
        rec.clear();
        form->btnScore->click();
        return rec.texts().join("|");
    }
};

}  // namespace

TEST_F(ParalTwoLayer, ResultFromBothTables)
{
    example();
    EXPECT_EQ(calculate(), "");
    EXPECT_EQ(form->EditP1_P2->text(), "2");
    EXPECT_EQ(form->EditA->text(), "1,234");
    EXPECT_EQ(form->EditKI->text(), "0,634");
    // 1,234*50 / (2*0,634) = 61,7/1,268 = 48,66.
    EXPECT_EQ(form->EditVS1->text(), "48,66");
    EXPECT_EQ(form->EditRaschet->text(), "R = (1,234*50) / (2*0,634) = 48,66 Ом");
}

TEST_F(ParalTwoLayer, ChecksInTheirOrder)
{
    struct Case {
        const char *upper, *ro1, *lower, *ro2, *h, *to, *l, *message;
    };
    // 49,9/100 = 0,499 and 400,04/40 = 10,001 miss the ratio range by a thousandth. A length of
    // 150 m, accepted in homogeneous soil, is refused here. The first row stands on the upper
    // bounds of H, To and L.
    const Case cases[] = {
        {"суглинок", "100", "суглинок", "50", "5", "0,8", "100", ""},
        {"суглинок", "49,9", "суглинок", "100", "3", "0,5", "50",
         "Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно быть в пределах 0,5 .. 10."},
        {"песок", "400,04", "глина", "40", "3", "0,5", "50",
         "Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно быть в пределах 0,5 .. 10."},
        {"суглинок", "100", "суглинок", "50", "5,01", "0,5", "50",
         "Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах 1 .. 5 м."},
        {"суглинок", "100", "суглинок", "50", "3", "0,49", "50", "Ошибка. Глубина заложения должна быть в пределах 0,5 .. 0,8 м."},
        {"суглинок", "100", "суглинок", "50", "3", "0,5", "100,1", "Ошибка. Длина полосы должна быть в пределах 15 .. 100 м."},
        {"суглинок", "100", "суглинок", "50", "3", "0,5", "150", "Ошибка. Длина полосы должна быть в пределах 15 .. 100 м."},
        // The lower soil out of its range names its own bounds.
        {"суглинок", "100", "глина", "80", "3", "0,5", "50", "Ошибка. Допустимые значения удельного сопротивления грунта: 8 .. 70."},
    };
    example();
    for (const Case& c : cases) {
        // Each soil brings its own range of resistivity: 80 is too high for the clay of the last
        // row, although the ratio 100/80 = 1,25 would pass.
        setSoil(form->pFrame, QString::fromUtf8(c.upper), c.ro1);
        setSoil(form->pFrame1, QString::fromUtf8(c.lower), c.ro2);
        form->EditH->setText(c.h);
        form->EditGlub->setText(c.to);
        form->EditDlina->setText(c.l);
        EXPECT_EQ(calculate(), QString::fromUtf8(c.message)) << c.ro1 << " " << c.h << " " << c.to << " " << c.l;
    }
}

TEST_F(ParalTwoLayer, MissingCoefficientAClearsTheResults)
{
    example();
    // This first calculation fills the four edits, so finding them empty later proves that they
    // were cleared. k is cleared as well, though its own table is untouched.
    calculate();
    db::exec("DELETE FROM gz2land WHERE L = 50 AND H1 = 3 AND P1_P2 = 2 AND T = 0.5");
    const QString message = calculate();
    EXPECT_TRUE(message.contains("gz2land")) << message.toStdString();
    for (QLineEdit* e : {form->EditA, form->EditKI, form->EditVS1, form->EditRaschet}) EXPECT_TRUE(e->text().isEmpty());
    FitHost host = form->fitHost();
    host.start();
    EXPECT_FALSE(host.compute().valid);
}

TEST_F(ParalTwoLayer, FittingTheThicknessRunsByTheRatio)
{
    example();
    calculate();
    form->frmEU1->EditRtreb->setText("0,01");
    // ρ1 > ρ2: H from 5 down to 1, and nothing meets 0,01 Ом: H stays.
    fitInDialog(form, "Толщина (мощность) верхнего слоя земли, м");
    EXPECT_TRUE(rec.texts().join("|").startsWith("Подбор параметров неудачен."));
    EXPECT_EQ(form->EditH->text(), "3");
    // The exchanged values give 50/100 = 0,5, the lowest ratio accepted, and so the case ρ1 < ρ2.
    // Only H is checked after this run: the starting 3 has to be back in the edit.
    setSoil(form->pFrame, "суглинок", "50");
    setSoil(form->pFrame1, "суглинок", "100");
    form->EditH->setText("3");
    calculate();
    rec.clear();
    fitInDialog(form, "Толщина (мощность) верхнего слоя земли, м");
    EXPECT_EQ(form->EditH->text(), "3");
}

TEST_F(ParalTwoLayer, ReportCorrectionSentenceFollowsTheText)
{
    example();
    // The factor 1,0 leaves ρ1 at 100, yet the report mentions it because the text differs from
    // "1". With "1" the sentence is left out, as the end of the test checks.
    form->pFrame->EditPKV->setText("1,0");
    calculate();
    form->frmEU1->chkInclude->setChecked(false);
    const QString text = report(false);
    EXPECT_TRUE(text.contains("поправочный коэффициент 1,0; с учетом поправочного коэффициента")) << text.toStdString();
    EXPECT_TRUE(text.contains("100*1,0 = 100 Ом м;")) << text.toStdString();
    // A is looked up by length, ρ1/ρ2, H and To, and k by length, count and spacing; the report
    // prints the arguments in this order.
    EXPECT_TRUE(text.contains("A = F(50; 2; 3; 0,5) = 1,234.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ки = F(50; 2; 1) = 0,634.")) << text.toStdString();
    EXPECT_TRUE(text.contains("R = (1,234*50) / (2*0,634) = 48,66 Ом.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Глубина заложения полосового электрода: То = 0,5 м."));
    form->pFrame->EditPKV->setText("1");
    calculate();
    EXPECT_FALSE(report(true).contains("поправочный коэффициент 1;"));
}

TEST_F(ParalTwoLayer, SchemeOfTheTwoLayers)
{
    example();
    calculate();
    const TParalForm::Views v = form->DrawSchemeViews(400);
    // H 3 m (29 pixels) lies below To 0,5 m (5 pixels): the section is H + 90 high.
    EXPECT_EQ(v.main.height(), 28 + 90);
    // 50 m would take 475 pixels at this scale, more than the 400 drawn at most.
    EXPECT_GT(v.main.width(), 57 + 400);  // 50 m is broken at the longest drawn length
    EXPECT_EQ(form->ButtonFrame1->PopupMenuScore->actions().value(0)->objectName(), "popParalFm");
}

TEST_F(ParalHomogeneous, EachFormOpensTheOtherAndWaitsForIt)
{
    QAction* item = form->ButtonFrame1->PopupMenuScore->actions().value(0);
    ASSERT_TRUE(item);
    item->trigger();
    TParalFm2* other = ParalFm2();
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(other->ButtonFrame1->btnShodScore->isEnabled());
    rec.clear();
    form->close();
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Параллельно уложенные горизонтальные полосовые "
                                       "электроды\" возможно только после закрытия всех расчетных диалогов, вызванных из него."});
    EXPECT_TRUE(form->isVisible());
    // The order matters: form refuses to close while the form opened from it is still there, so
    // other goes first.
    other->close();
    form->close();
    EXPECT_FALSE(form->isVisible());
    // other is read after its close, so closing must not destroy the form. Its button, disabled
    // while form had it open, is available again once both are closed.
    EXPECT_TRUE(other->ButtonFrame1->btnShodScore->isEnabled());
}
