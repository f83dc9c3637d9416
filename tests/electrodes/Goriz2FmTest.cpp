// The horizontal electrode in two-layer soil: the two table lookups on a small table of
// their own, and both forms on the shipped database.
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "Goriz2Un.h"
#include "Goriz2_1Un.h"
#include "GorizCalc.h"
#include "NumText.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"
#include "pFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Checks the two-layer calculation at two levels. Goriz2Lookup fills both coefficient tables from
// formulas over this grid, 36 rows each, so a test can work out the interpolated value itself and
// compare it with the lookup. TwoLayer drives a form instead: set() writes the input fields,
// calculate() presses the button and returns the recorded messages, and the tests then read the
// result fields. The report tests share one window, so they empty its document before writing to
// it.
const double Ls[] = {5, 100}, Hs[] = {1, 3, 5}, Ps[] = {1, 3, 5}, Ts[] = {0.5, 0.8};

// Stored values no linear rule reproduces; ρэ/ρ2 tells ρ1/ρ2 from H apart.
double storedA(double l, double h, double p, double t)
{
    // The terms mix the keys (h * p, √p * t, h² / l), so a swapped argument or a wrong order of
    // steps shows up in the result. For l 100, h 3, p 5, t 0.8: 0.00905 + 0.53666 + 0.00093 =
    // 0.54663 after rounding.
    return num::round(1 / (l + 0.7 * h * p) + std::sqrt(p) * t * 0.3 + h * h / (l * 97.0), 5);
}
// The arguments stand in the column order of gz2_1land, with p before h; storedA takes h before p.
// The quotient p / h makes the two orders give different values.
double storedPe(double l, double p, double h, double t) { return num::round(0.5 + 0.1 * p / h + t * 0.2 + 1 / l, 4); }

// Gives a at x0 and b at x1, always rounded to 3 decimals. A value taken straight from a row keeps
// its 5 or 4 decimals, so the expected value of an exact hit must not be passed through here.
double lerp(double a, double b, double x, double x0, double x1) { return num::round(a - (a - b) * (x - x0) / (x1 - x0), 3); }

class Goriz2Lookup : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so no lookup runs on a database
    // that did not open or lacks a table.
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("coef.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE gz2land (L REAL, H1 REAL, P1_P2 REAL, T REAL, A REAL)"));
        ASSERT_TRUE(db::exec("CREATE TABLE gz2_1land (L REAL, P1_P2 REAL, H REAL, T REAL, Pe_P2 REAL)"));
        for (double t : Ts)
            for (double p : Ps)
                for (double h : Hs)
                    for (double l : Ls) {
                        // The bound values follow the column order of each table, which differs:
                        // H1 before P1_P2 here, P1_P2 before H in the next insert.
                        db::exec("INSERT INTO gz2land VALUES (?, ?, ?, ?, ?)", {l, h, p, t, storedA(l, h, p, t)});
                        db::exec("INSERT INTO gz2_1land VALUES (?, ?, ?, ?, ?)", {l, p, h, t, storedPe(l, p, h, t)});
                    }
    }
    // Runs before the fixture's members are destroyed, so the database is closed by the time
    // QTemporaryDir deletes its folder.
    void TearDown() override { db::close(); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(Goriz2Lookup, CoefficientAOverOneToSixteenRows)
{
    // Every key lies strictly between two nodes of the grid: 40 in 5 .. 100, 2 in 1 .. 3, 4 in 3
    // .. 5 and 0.6 in 0.5 .. 0.8.
    const double l = 40, h = 2, p = 4, t = 0.6;
    // T, then ρ1/ρ2, then H, then L, each step to 3 decimals.
    const auto alongT = [&](double ll, double hh, double pp) { return lerp(storedA(ll, hh, pp, 0.5), storedA(ll, hh, pp, 0.8), t, 0.5, 0.8); };
    // Each closure interpolates between two results of the one before it, which are already
    // rounded. Changing the nesting can change the last digit, so the order is part of what is
    // checked.
    const auto alongP = [&](double ll, double hh) { return lerp(alongT(ll, hh, 3), alongT(ll, hh, 5), p, 3, 5); };
    const auto alongH = [&](double ll) { return lerp(alongP(ll, 1), alongP(ll, 3), h, 1, 3); };
    struct Case {
        double l, h, p, t;
        int rows;
        double a;
    };
    // Each key that falls between nodes doubles the rows needed: 1 for an exact hit, then 2, 4, 8
    // and 16 as T, ρ1/ρ2, H and L leave the grid in turn.
    for (const Case& c : {Case{100, 3, 5, 0.8, 1, storedA(100, 3, 5, 0.8)}, Case{5, 1, 3, t, 2, alongT(5, 1, 3)},
                          Case{5, 1, p, t, 4, alongP(5, 1)}, Case{5, h, p, t, 8, alongH(5)},
                          Case{l, h, p, t, 16, lerp(alongH(5), alongH(100), l, 5, 100)},
                          // Beyond the table a key is held at its edge, never extrapolated.
                          Case{150, 3, 5, 0.8, 1, storedA(100, 3, 5, 0.8)}, Case{3, 3, 5, 0.8, 1, storedA(5, 3, 5, 0.8)}}) {
        const coef::Result r = goriz2::InterpolateCoefA(c.l, c.h, c.p, c.t);
        EXPECT_EQ(r.rows, c.rows) << c.l << " " << c.h << " " << c.p << " " << c.t;
        // The optional is dereferenced next, so an absent value has to end the test here.
        ASSERT_TRUE(r.value);
        EXPECT_DOUBLE_EQ(*r.value, c.a) << c.rows;
        // The form's static function must return the same number as the free function it is
        // compared with.
        EXPECT_DOUBLE_EQ(TGoriz2Fm::InterpolateCoefA(c.l, c.h, c.p, c.t), c.a);
    }
}

TEST_F(Goriz2Lookup, RatioOfTheSecondTableTakesItsArgumentsInTheCallersOrder)
{
    // The caller passes L, H, ρ1/ρ2, T; the table's keys run L, ρ1/ρ2, H, T.
    EXPECT_DOUBLE_EQ(TGoriz2_1Fm::InterpolatePeP2(5, 3, 5, 0.5), storedPe(5, 5, 3, 0.5));
    // Exchanging H and ρ1/ρ2 still hits an existing row, so it would go unnoticed without this
    // check: the right row holds 0.9667, the exchanged one 0.86.
    EXPECT_NE(TGoriz2_1Fm::InterpolatePeP2(5, 3, 5, 0.5), storedPe(5, 3, 5, 0.5));
    // Between nodes: T, then H, then ρ1/ρ2.
    const double pe = TGoriz2_1Fm::InterpolatePeP2(5, 2, 1, 0.65);
    // L 5 and ratio 1 are nodes, so four rows take part. At H 1 the T step goes from 0.9 to 0.96
    // and gives 0.93 halfway; at H 3 it gives 0.863, and the H step then joins the two.
    const auto alongT = [](double hh) { return lerp(storedPe(5, 1, hh, 0.5), storedPe(5, 1, hh, 0.8), 0.65, 0.5, 0.8); };
    EXPECT_DOUBLE_EQ(pe, lerp(alongT(1), alongT(3), 2, 1, 3));
}

TEST_F(Goriz2Lookup, MissingRowGivesNoValue)
{
    // T 0.6 needs both the 0.5 and the 0.8 row. With one gone the lookup must report the gap and
    // not fall back on the remaining neighbour.
    ASSERT_TRUE(db::exec("DELETE FROM gz2land WHERE L = 5 AND H1 = 1 AND P1_P2 = 3 AND T = 0.8"));
    // The form's function has no place for a message and returns -1 for a missing cell; the free
    // function carries the text in `problem`.
    EXPECT_DOUBLE_EQ(TGoriz2Fm::InterpolateCoefA(5, 1, 3, 0.6), -1);
    const coef::Result r = goriz2::InterpolateCoefA(5, 1, 3, 0.6);
    EXPECT_TRUE(r.problem.startsWith("Ошибка. В таблице коэффициентов \"gz2land.DB\" нет ячейки для ")) << r.problem.toStdString();
    // The other table is untouched.
    EXPECT_NE(TGoriz2_1Fm::InterpolatePeP2(5, 1, 3, 0.6), -1);
}

// --- the forms -----------------------------------------------------------------------------

namespace {

// Field texts as typed, with a decimal comma: ρ0 and its factor for the upper layer, the same for
// the lower one, then the length, H and the depth. A layer's resistivity is the product of its
// pair.
struct Layers {
    const char *ro01, *k1, *ro02, *k2, *l, *h, *to;
};

// Serves both forms, which name these fields alike. The base class depends on Form, so its members
// have to be reached through `this->`.
template <class Form>
class TwoLayer : public VertFixture<Form> {
protected:
    void set(const Layers& in)
    {
        for (auto [frame, ro0, k] : {std::tuple{this->form->pFrame, in.ro01, in.k1}, std::tuple{this->form->pFrame1, in.ro02, in.k2}}) {
            // The soil is chosen and its handler run before ρ0 and the factor are written, so the
            // test's own numbers are the last to reach those fields.
            frame->selectSoil(QStringLiteral("суглинок"));
            frame->ComboGruntChange();
            frame->EditRo0->setText(ro0);
            frame->EditPKV->setText(k);
        }
        this->form->EditL->setText(in.l);
        this->form->EditH->setText(in.h);
        this->form->EditTo->setText(in.to);
    }
    // The messages of one calculation after `change` (empty: a result).
    QStringList calculate(const Layers& in)
    {
        // Drops the messages of earlier calculations, so the returned list belongs to this one
        // alone.
        this->rec.clear();
        set(in);
        this->form->btnScore->click();
        return this->rec.texts();
    }
};

using Goriz2 = TwoLayer<TGoriz2Fm>;
using Goriz2_1 = TwoLayer<TGoriz2_1Fm>;

// Messages are compared whole. This length range belongs to the first form; the second accepts up
// to 200 m and says so in its own text.
const QString LRange = "Ошибка. Длина заземлителя должна быть в пределах 5 .. 100 м.";
const QString ToRange = "Ошибка. Глубина заложения должна быть в пределах 0,5 .. 0,8.";
const QString RatioRange = "Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно быть в пределах 0,5 .. 10.";

}  // namespace

TEST_F(Goriz2, ResultAtTheTablesCornerAndItsLine)
{
    // ρ1 = 100, ρ2 = 40·0,25 = 10: ratio 10, L 100, H 5, To 0,8 all on the edges.
    EXPECT_TRUE(calculate({"100", "1", "40", "0,25", "100", "5", "0,8"}).isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditP1_P2->text(), "10");
    // With all keys on table rows the coefficient keeps its 5 stored decimals; an interpolated one
    // would have 3. The resistance is A * ρ2 = 0,13317 * 10 = 1,3317, shown as 1,33.
    EXPECT_EQ(form->EditA->text(), "0,13317");
    EXPECT_EQ(form->EditVS1->text(), "1,33");
    EXPECT_EQ(form->EditRaschet->text(), "R = 0,13317 * 10 = 1,33 Ом");
    EXPECT_EQ(form->PageControl1->tabText(1), "Таблица коэффициентов A");
}

TEST_F(Goriz2, BoundsOfTheTable)
{
    struct Case {
        Layers in;
        QString message;  // empty: accepted
    };
    // The limits do not forgive equally: a length of 100,01 is refused, while a depth of 0,80005
    // passes and 0,801 does not. The ratio 50/110 = 0,4545 stays outside even after rounding to
    // two decimals. Length 150 fits the second form's table but not this one's.
    for (const Case& c : {Case{{"100", "1", "40", "0,25", "100,01", "5", "0,8"}, LRange},
                          Case{{"100", "1", "50", "1", "20", "3", "0,80005"}, {}},
                          Case{{"100", "1", "50", "1", "20", "3", "0,801"}, ToRange},
                          // 50/101 = 0,495 is read as 0,5.
                          Case{{"50", "1", "101", "1", "20", "3", "0,5"}, {}},
                          Case{{"50", "1", "110", "1", "20", "3", "0,5"}, RatioRange},
                          Case{{"100", "1", "50", "1", "150", "3", "0,5"}, LRange}}) {
        EXPECT_EQ(calculate(c.in), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.in.l << " " << c.in.to;
        // A refused calculation must leave the result field empty, an accepted one must fill it.
        EXPECT_EQ(form->EditVS1->text().isEmpty(), !c.message.isEmpty());
    }
    // Calculated again because the loop's last case left other input in the form. The field shows
    // the rounded ratio, not 0,495.
    calculate({"50", "1", "101", "1", "20", "3", "0,5"});
    EXPECT_EQ(form->EditP1_P2->text(), "0,5");
}

TEST_F(Goriz2, SpinButtonsStayInTheRangeAndSkipAnEmptyField)
{
    struct Case {
        TSpinButton* spin;
        QLineEdit* field;
        const char* before;
        bool up;
        const char* after;
    };
    // A press that would pass the limit is dropped, not cut to the limit: 99 goes up to 100, but
    // 99,5 stays because 100,5 is too long. An empty or non-numeric field keeps its text.
    for (const Case& c : {Case{form->btnL1, form->EditL, "99,5", true, "99,5"}, Case{form->btnL1, form->EditL, "99", true, "100"},
                          Case{form->btnT01, form->EditTo, "0,75", true, "0,75"}, Case{form->btnH1, form->EditH, "1,5", false, "1,5"},
                          Case{form->btnH1, form->EditH, "", true, ""}, Case{form->btnL01, form->EditL, "abc", false, "abc"}}) {
        c.field->setText(c.before);
        c.up ? c.spin->clickUp() : c.spin->clickDown();
        EXPECT_EQ(c.field->text(), c.after) << c.before;
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Goriz2, MissingTableCellStopsTheCalculationAndTheFitting)
{
    // The input below has ratio 100/50 = 2 and falls on this row in L and H, while its depth 0,6
    // needs the T = 0.8 neighbour to interpolate.
    ASSERT_TRUE(db::exec("DELETE FROM gz2land WHERE L = 20 AND H1 = 3 AND P1_P2 = 2 AND T = 0.8"));
    const QStringList texts = calculate({"100", "1", "50", "1", "20", "3", "0,6"});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("Ошибка. В таблице коэффициентов \"gz2land.DB\" нет ячейки")) << texts[0].toStdString();
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->EditA->text().isEmpty());
    // The length fitting passes the gap without counting it as a success.
    set({"100", "1", "50", "1", "20", "3", "0,6"});
    // A target this low is met by no length, so the fitting runs through to its end and crosses
    // the gap on the way.
    form->frmEU1->EditRtreb->setText("0,01");
    rec.clear();
    fitInDialog(form, "Длина заземлителя, м");
    // One message for the whole run: the lengths that hit the gap must not each raise their own.
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditL->text(), "20");  // as entered: nothing found, nothing written back
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

TEST_F(Goriz2, SaveLoadAndReport)
{
    calculate({"100", "1", "40", "0,25", "100", "5", "0,8"});
    // Saving asks for a name, so the answer has to be queued before the call.
    rec.queueInput(QString("Двухслойная"));
    form->ButtonFrame1btnSaveClick();
    // The depth of this electrode is kept in column D2, under type code 38.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT D2 FROM hist1 WHERE KodTip = 38").toDouble(), 0.8);
    set({"100", "1", "50", "1", "20", "3", "0,5"});
    // Registered before the load, which opens a modal dialog and would otherwise wait for a user.
    // The input was changed just above, so the values checked below can only come from the record.
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditL->text(), "100");
    EXPECT_EQ(form->EditTo->text(), "0,8");
    EXPECT_EQ(form->EditH->text(), "5");
    EXPECT_EQ(form->EditVS1->text(), "1,33");

    // The report window is a single shared instance and may still hold an earlier test's text;
    // before its first use it may have no document.
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("Глубина заложения горизонтального заземлителя: То = 0,8 м.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Табличное значение коэффициента: А = 0,13317."));
    EXPECT_TRUE(text.contains("R = 0,13317 * 10 = 1,33 Ом."));
}

TEST_F(Goriz2_1, ResultLineAndWiderBounds)
{
    // Setting the text is followed by an explicit call of the handler, first for the section and
    // then for its size.
    TfrmSech::selectText(form->frmSech1->cmbSech, "сталь круглая");
    form->frmSech1->cmbSechChange();
    TfrmSech::selectText(form->frmSech1->cmbDiam, "0,02");
    form->frmSech1->cmbDiamChange();
    EXPECT_TRUE(calculate({"50", "1", "100", "1", "5", "1", "0,5"}).isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditP1_P2->text(), "0,5");
    EXPECT_EQ(form->EditPe_P2->text(), "0,6154");
    // ρэ = 0,6154 * 100 = 61,54. Then 61,54 / 31,416 = 1,9589, and the bracket is 7,824 + 0,2 -
    // 0,02 - 0,61 = 7,394, which gives 14,48.
    EXPECT_EQ(form->EditPe->text(), "61,54");
    EXPECT_EQ(form->EditVS1->text(), "14,48");
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 61,54 / (2*3,1416*5) * [Ln(5*5/(0,02*0,5)) + 2*0,5/5 - 0,5*(2*0,5/5)*(2*0,5/5) - 0,61] = 14,48 Ом");
    // L 150 and ρ1/ρ2 = 15 lie inside this table.
    EXPECT_TRUE(calculate({"150", "1", "40", "0,25", "150", "3", "0,5"}).isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditP1_P2->text(), "15");
    EXPECT_EQ(calculate({"100", "1", "50", "1", "200,5", "3", "0,5"}),
              QStringList{"Ошибка. Длина заземлителя должна быть в пределах 5 .. 200 м."});
    EXPECT_EQ(form->PageControl1->tabText(1), "Таблица рэ/р2");
}

// The defaults: sandy loam 300 over clay 40 (ρ1/ρ2 = 7,5, a row of the table), a 40×4 strip,
// L 5, H 3, T 0,5.
TEST_F(Goriz2_1, DefaultsGiveTheMethodsChain)
{
    // No field is written first: the test pins the values the form opens with. ρэ = 6,5812 * 40 =
    // 263,25, and with half the strip's width, 0,02, R is 61,96.
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditP1_P2->text(), "7,5");
    EXPECT_EQ(form->EditPe_P2->text(), "6,5812");
    EXPECT_EQ(form->EditPe->text(), "263,25");
    EXPECT_EQ(form->EditVS1->text(), "61,96");
}

// ρэ = 0,6154 * 80,12 = 49,305848 is taken to 2 decimals before R (with 49,305848, R is 11,6).
TEST_F(Goriz2_1, EquivalentResistivityIsRoundedBeforeTheResistance)
{
    TfrmSech::selectText(form->frmSech1->cmbSech, "сталь круглая");
    form->frmSech1->cmbSechChange();
    TfrmSech::selectText(form->frmSech1->cmbDiam, "0,02");
    form->frmSech1->cmbDiamChange();
    // 40,06 / 80,12 is again 0,5, so the coefficient is the 0,6154 of the round-bar test and the
    // rounding of ρэ alone decides the last digit.
    ASSERT_TRUE(calculate({"40,06", "1", "80,12", "1", "5", "1", "0,5"}).isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPe->text(), "49,31");
    EXPECT_EQ(form->EditVS1->text(), "11,61");
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 49,31 / (2*3,1416*5) * [Ln(5*5/(0,02*0,5)) + 2*0,5/5 - 0,5*(2*0,5/5)*(2*0,5/5) - 0,61] = 11,61 Ом");
}

TEST_F(Goriz2_1, StripEntersWithHalfItsWidthInTheLineAndTheReport)
{
    TfrmSech::selectText(form->frmSech1->cmbSech, "сталь полосовая");
    form->frmSech1->cmbSechChange();
    TfrmSech::selectText(form->frmSech1->cmbDiam, "0,04x0,004");
    form->frmSech1->cmbDiamChange();
    EXPECT_TRUE(calculate({"50", "1", "100", "1", "5", "1", "0,5"}).isEmpty()) << rec.texts().join("|").toStdString();
    // Half of 0,04 equals the 0,02 of the round bar, so the result must match that bar's. The full
    // width would give 13,13.
    EXPECT_EQ(form->EditVS1->text(), "14,48");
    EXPECT_TRUE(form->EditRaschet->text().contains("/(0,02*0,5))")) << form->EditRaschet->text().toStdString();
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.startsWith("Горизонтальный заземлитель в двухслойной земле.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Глубина заложения горизонтального заземлителя: Т = 0,5 м."));
    EXPECT_TRUE(text.contains("Эквивалентное удельное сопротивление грунта: ρэ = 0,6154*100 = 61,54 Ом м."))
        << text.toStdString();
    // Squares come out of the plain text as a space and a 2, and the product under the logarithm
    // is written depth first, unlike in the form's line.
    EXPECT_TRUE(text.contains("R = 61,54/(2*3,1416*5) * [Ln(5 2/(0,5*0,02)) + 2*0,5/5 - 0,5*(2*0,5/5) 2 - 0,61] = 14,48 Ом.")) << text.toStdString();
}
