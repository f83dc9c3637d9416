/*
 * Tests the resistance of a vertical rod in two-layer ground, R = A * ρ2, where A is interpolated
 * from the table vz2land over L, H, ρ1/ρ2 and D. The Vert2Calc tests call the vert2 functions on a
 * seeded database; the Vert2 tests fill the fields of TVert2Fm, run its handlers and read the
 * results back. Message boxes are collected in rec, which a test clears just before the action
 * whose messages it checks. Some tests delete or edit rows and expect the next calculation to
 * notice, so a copy of the table kept between calculations would break them.
 */
#include "DataUnit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "EUFrame.h"
#include "HistUnt1.h"
#include "KartaFrm.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SchemeBase.h"
#include "SpinStep.h"
#include "TestEntry.h"
#include "UVertFixtureSupport.h"
#include "Vert2Calc.h"
#include "Vert2Un.h"
#include "VertFixture.h"
#include "pFrame.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The shipped database in a temporary folder, without any form.
class Vert2Calc : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
    }
    void TearDown() override { app::tearDownData(); }
    // GoogleTest builds a new fixture for each test, so rows deleted in one test are back in the
    // next. The folder goes when dir is destroyed, which is after TearDown() has run.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(Vert2Calc, ResultsFromTheShippedTable)
{
    // The first seven numbers are the arguments of ComputeR(), the last five the expected Outcome.
    // ro1 and ro2 are resistivity times coefficient, as 150 * 1,2 = 180, and r is a * ro2 to 2
    // decimals: 0,27354 * 50 = 13,677 gives 13,68, and 0,06868 * 50 = 3,434 gives 3,43.
    struct Case {
        double ro01, k1, ro02, k2, d, l, h;
        double ro1, ro2, p1p2, a, r;
    };
    for (const Case& c : {
             // ρ1/ρ2 = 2 on every node: the stored A, unrounded.
             Case{100, 1, 50, 1, 0.02, 5, 3, 100, 50, 2, 0.27354, 13.68},
             // All four keys between nodes (ρ1/ρ2 = 180/150 = 1,2): sixteen rows, every step to 3 decimals.
             Case{150, 1.2, 150, 1, 0.03, 6, 2.5, 180, 150, 1.2, 0.186, 27.9},
             // L beyond the largest node is held at it.
             Case{100, 1, 50, 1, 0.02, 25, 3, 100, 50, 2, 0.06868, 3.43},
         }) {
        const vert2::Outcome o = vert2::ComputeR(c.ro01, c.k1, c.ro02, c.k2, c.d, c.l, c.h);
        EXPECT_DOUBLE_EQ(o.ro1, c.ro1);
        EXPECT_DOUBLE_EQ(o.ro2, c.ro2);
        EXPECT_DOUBLE_EQ(o.p1p2, c.p1p2);
        EXPECT_DOUBLE_EQ(o.a, c.a) << c.l;
        EXPECT_DOUBLE_EQ(o.r, c.r) << c.l;
        EXPECT_TRUE(o.problem.isEmpty());
    }
}

TEST_F(Vert2Calc, RatioIsRoundedBeforeTheLookup)
{
    // 10,004 reads as the node 10; 0,499 as 0,5.
    EXPECT_DOUBLE_EQ(vert2::ComputeR(100.04, 1, 10, 1, 0.02, 5, 3).p1p2, 10);
    EXPECT_DOUBLE_EQ(vert2::ComputeR(49.9, 1, 100, 1, 0.02, 5, 3).p1p2, 0.5);
    EXPECT_DOUBLE_EQ(vert2::ComputeR(49.9, 1, 100, 1, 0.02, 5, 3).a, 0.1477);
}

TEST_F(Vert2Calc, MissingCellGivesNoResultAndNamesTheTable)
{
    ASSERT_TRUE(db::exec("DELETE FROM vz2land WHERE D = 0.04 AND L = 10 AND H1 = 3 AND P1_P2 = 3"));
    // A DELETE that matches no row still succeeds in SQL, so the count is checked too; otherwise a
    // mistyped key would leave the table whole and the checks below would fail for another reason.
    ASSERT_EQ(db::scalar("SELECT count(*) FROM vz2land").toInt(), 499);
    // D = 0,03, L = 8 and the ratio 2,5 lie between nodes while H = 3 is on one, so eight rows
    // surround the point. The deleted row (D = 0,04, L = 10, ratio 3) is one of them.
    const vert2::Outcome o = vert2::ComputeR(100, 1, 40, 1, 0.03, 8, 3);  // ρ1/ρ2 = 2,5
    EXPECT_FALSE(o.found());
    // Without a cell both r and a are −1, which no real resistance or coefficient can be. The
    // ratio is still reported, because it comes from the inputs alone.
    EXPECT_DOUBLE_EQ(o.r, -1);
    EXPECT_DOUBLE_EQ(o.a, -1);
    EXPECT_DOUBLE_EQ(o.p1p2, 2.5);
    EXPECT_TRUE(o.problem.startsWith("Ошибка. В таблице коэффициентов \"vz2land.DB\" нет ячейки для ")) << o.problem.toStdString();
    // One row of the cell around L = 8 gone while the others stay on their nodes: no cell, and
    // the row missing named.
    ASSERT_TRUE(db::exec("DELETE FROM vz2land WHERE D = 0.02 AND L = 10 AND H1 = 3 AND P1_P2 = 2"));
    // H, the ratio and D now sit on nodes, so two rows are enough, L = 5 and L = 10, and the
    // second is missing. Using L = 5 alone would give a plausible but wrong A, so no result at all
    // is expected.
    const vert2::Outcome one = vert2::ComputeR(100, 1, 50, 1, 0.02, 8, 3);
    EXPECT_FALSE(one.found());
    EXPECT_EQ(one.problem, "Ошибка. В таблице коэффициентов \"vz2land.DB\" нет ячейки для L, м = 8, H, м = 3, р1/р2 = 2, "
                           "D, м = 0,02: нет строки L, м = 10, H, м = 3, р1/р2 = 2, D, м = 0,02.");
    // Beyond the largest node a key is still held at the edge.
    EXPECT_TRUE(vert2::ComputeR(100, 1, 50, 1, 0.02, 25, 3).found());
    // The standard device's entry sees the same.
    EXPECT_FALSE(vert2::InterpolateCoefA(0.03, 8, 3, 2.5).value);
    EXPECT_TRUE(vert2::InterpolateCoefA(0.02, 5, 3, 2.5).value);
}

// --- the form ------------------------------------------------------------------------------

namespace {

// Field texts as a user types them, with a decimal comma. The notation matters for d, which is
// looked up among the item texts of the diameter list.
struct Inputs {
    const char *upper, *ro01, *k1, *lower, *ro02, *k2, *l, *h, *d;
};

// The worked example: ρ1/ρ2 = 100/50 = 2 on every node of the table.
const Inputs Example{"суглинок", "100", "1", "глина", "50", "1", "5", "3", "0,02"};

class Vert2 : public VertFixture<TVert2Fm> {
protected:
    void set(const Inputs& in)
    {
        // The soil is chosen and its change handler called before the numbers are typed, so the
        // resistivity and coefficient of the case stand whatever the handler writes into those
        // fields. pFrame is the upper layer, pFrame1 the lower.
        for (auto [frame, soil, ro0, k] : {std::tuple{form->pFrame, in.upper, in.ro01, in.k1},
                                           std::tuple{form->pFrame1, in.lower, in.ro02, in.k2}}) {
            frame->selectSoil(soil);
            frame->ComboGruntChange();
            frame->EditRo0->setText(ro0);
            frame->EditPKV->setText(k);
        }
        form->EditL->setText(in.l);
        form->EditH->setText(in.h);
        // findText() returns −1 for a text that is not in the list, and setCurrentIndex(−1) then
        // selects nothing, so a mistyped d shows up as an empty field and not as another size.
        form->cmbDiam->setCurrentIndex(form->cmbDiam->findText(in.d));
    }
    QString reportText(bool newReport)
    {
        // The document is reached through the shared ReportWindow, so text left by an earlier
        // report is cleared first and two calls can be compared. There may be no document before
        // the first report, hence the check.
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->ButtonFrame1->btnPicture->setChecked(false);
        if (newReport) form->ButtonFrame1btnNewReportClick();
        else form->ButtonFrame1btnReportClick();
        return ReportWindow::instance().document()->toPlainText();
    }
};

}  // namespace

TEST_F(Vert2, ResultsAsTheFormShowsThem)
{
    struct Case {
        Inputs in;
        const char *p1p2, *a, *r, *line;
    };
    for (const Case& c : {Case{Example, "2", "0,27354", "13,68", "R = 0,27354 * 50 = 13,68 Ом"},
                          // Every key between nodes: ρ1 = 1,2·150 = 180, ρ1/ρ2 = 1,2.
                          Case{{"суглинок", "150", "1,2", "супесь", "150", "1", "6", "2,5", "0,03"},
                               "1,2", "0,186", "27,9", "R = 0,186 * 150 = 27,9 Ом"}}) {
        set(c.in);
        form->btnScore->click();
        EXPECT_EQ(form->EditP1_P2->text(), c.p1p2);
        EXPECT_EQ(form->EditA->text(), c.a);
        EXPECT_EQ(form->EditVS1->text(), c.r);
        EXPECT_EQ(form->EditRaschet->text(), c.line);
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditT->text(), "0,5");
    EXPECT_TRUE(form->EditT->isReadOnly());
}

TEST_F(Vert2, RatioFollowsEitherLayer)
{
    set(Example);
    // No button is clicked in this test: the ratio has to follow the text changes by itself. 100 /
    // (50 * 1,5) = 1,333 is shown as 1,33, and 120 / 75 = 1,6.
    EXPECT_EQ(form->EditP1_P2->text(), "2");
    form->pFrame1->EditPKV->setText("1,5");  // ρ2 = 75
    EXPECT_EQ(form->EditP1_P2->text(), "1,33");
    form->pFrame->EditRo0->setText("120");
    EXPECT_EQ(form->EditP1_P2->text(), "1,6");
}

TEST_F(Vert2, ChecksInOrder)
{
    const QString lRange = "Ошибка. Длина заземлителя должна быть в пределах 5 .. 20 м.";
    const QString hRange = "Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах 1 .. 5 м.";
    const QString ratio = "Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно быть в пределах 0,5 .. 10.";
    // A case spoils one or more inputs of the worked example; where several are wrong, the message
    // shows which check runs first. An empty field and a resistivity outside its soil's range are
    // named before L, L before H, and the resistivity range before the ratio.
    struct Case {
        std::function<void(TVert2Fm*)> change;
        QString message;  // empty: accepted
    };
    // The last two cases separate the resistivity range from the ratio. With k2 = 1,2 both 40 /
    // (70,1 * 1,2) and 40 / (70 * 1,2) round to 0,48, below 0,5, yet 70,1 is stopped by the soil's
    // range and 70 gets as far as the ratio.
    const Case cases[] = {
        // Both layers' coefficients empty: the upper one is named first.
        {[](TVert2Fm* f) { f->pFrame->EditPKV->setText(""), f->pFrame1->EditPKV->setText(""); },
         "Введите значение коэффициента поправки верхнего слоя."},
        {[](TVert2Fm* f) { f->pFrame1->EditRo0->setText(""); }, "Введите значение удельного сопротивления грунта нижнего слоя."},
        // L and H both outside: the emptiness of D comes before either range.
        {[](TVert2Fm* f) { f->EditL->setText("25"), f->EditH->setText("9"), f->cmbDiam->setCurrentIndex(-1); },
         "Введите значение диаметра заземлителя."},
        {[](TVert2Fm* f) { f->EditL->setText("25"), f->EditH->setText("9"), f->pFrame->EditRo0->setText("160"); },
         "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."},
        {[](TVert2Fm* f) { f->EditL->setText("25"), f->EditH->setText("9"); }, lRange},
        {[](TVert2Fm* f) { f->EditL->setText("20,01"); }, lRange},
        {[](TVert2Fm* f) { f->EditL->setText("20"); }, {}},
        {[](TVert2Fm* f) { f->EditH->setText("0,99"); }, hRange},
        {[](TVert2Fm* f) { f->EditH->setText("1"); }, {}},
        // ρ1/ρ2 rounded to 2 decimals before its range: 10,004 passes, 10,006 does not, 0,499 passes.
        {[](TVert2Fm* f) { f->pFrame->EditRo0->setText("100,04"), f->pFrame1->EditRo0->setText("10"); }, {}},
        {[](TVert2Fm* f) { f->pFrame->EditRo0->setText("100,06"), f->pFrame1->EditRo0->setText("10"); }, ratio},
        {[](TVert2Fm* f) { f->pFrame->EditRo0->setText("49,9"), f->pFrame1->EditRo0->setText("100"); },
         "Ошибка. Допустимые значения удельного сопротивления грунта: 8 .. 70."},
        {[](TVert2Fm* f) {
             // The same 49,9 and 100 as in the case before, but the lower soil changes from глина
             // (8 .. 70) to суглинок (40 .. 150). Now 100 is allowed and the check reaches the
             // ratio 0,499, which rounds to 0,5 and passes. The resistivities are typed after the
             // soil so that its handler has no last word on them.
             f->pFrame1->selectSoil("суглинок");
             f->pFrame1->ComboGruntChange();
             f->pFrame->EditRo0->setText("49,9"), f->pFrame1->EditRo0->setText("100");
         },
         {}},
        {[](TVert2Fm* f) { f->pFrame->EditRo0->setText("40"), f->pFrame1->EditRo0->setText("70,1"), f->pFrame1->EditPKV->setText("1,2"); },
         "Ошибка. Допустимые значения удельного сопротивления грунта: 8 .. 70."},
        {[](TVert2Fm* f) { f->pFrame->EditRo0->setText("40"), f->pFrame1->EditRo0->setText("70"), f->pFrame1->EditPKV->setText("1,2"); },
         ratio},
    };
    int i = 0;
    for (const Case& c : cases) {
        set(Example);
        c.change(form);
        // Cleared after the change, so that a box raised while the fields were edited is not taken
        // for an answer of Calculate().
        rec.clear();
        form->Calculate(true);  // btnScore is disabled while a field is empty
        if (c.message.isEmpty()) {
            EXPECT_TRUE(rec.boxes().empty()) << i << ": " << rec.texts().join("|").toStdString();
            EXPECT_FALSE(form->EditVS1->text().isEmpty()) << i;
        } else {
            // Comparing the whole list demands exactly one box, so the checks have to stop at the
            // first that fails. The result fields must be empty as well, or an old figure would
            // stand beside the error.
            EXPECT_EQ(rec.texts(), QStringList{c.message}) << i;
            EXPECT_EQ(form->EditVS1->text(), "") << i;
            EXPECT_EQ(form->EditA->text(), "") << i;
            EXPECT_EQ(form->EditRaschet->text(), "") << i;
        }
        ++i;
    }
}

TEST_F(Vert2, SpinButtonsStayWithinTheMethodsRanges)
{
    struct Case {
        TSpinButton* button;
        QLineEdit* edit;
        const char* from;
        bool up;
        const char* to;
    };
    // A step that would leave 5 .. 20 for L or 1 .. 5 for H is refused as a whole: btnL1 down
    // leaves 5,5 as it is and does not stop at 5. A step that lands exactly on a limit is taken,
    // as 5,1 to 5 or 4,99 to 5.
    for (const Case& c : {Case{form->btnL001, form->EditL, "19,99", true, "20"}, Case{form->btnL001, form->EditL, "20", true, "20"},
                          Case{form->btnL1, form->EditL, "5,5", false, "5,5"}, Case{form->btnL01, form->EditL, "5,1", false, "5"},
                          Case{form->btnH1, form->EditH, "4,5", true, "4,5"}, Case{form->btnH01, form->EditH, "1", false, "1"},
                          Case{form->btnH001, form->EditH, "4,99", true, "5"}}) {
        c.edit->setText(c.from);
        if (c.up) c.button->clickUp();
        else c.button->clickDown();
        EXPECT_EQ(c.edit->text(), c.to) << c.from;
    }
}

TEST_F(Vert2, DiametersOfRoundSteelWithinTheMethod)
{
    QStringList items;
    for (int i = 0; i < form->cmbDiam->count(); ++i) items << form->cmbDiam->itemText(i);
    EXPECT_EQ(items, (QStringList{"0,02", "0,022", "0,025", "0,028", "0,03", "0,032", "0,036", "0,04"}));
    // A kept diameter survives the next activation.
    form->cmbDiam->setCurrentIndex(form->cmbDiam->findText("0,03"));
    form->FillDiameters(form->cmbDiam->currentText());
    EXPECT_EQ(form->cmbDiam->currentText(), "0,03");
    // 0,05 is not in the list, so FillDiameters() returns false and selects the first item, 0,02.
    // The return value is how a caller learns that the diameter it asked for was not restored.
    EXPECT_FALSE(form->FillDiameters("0,05"));
    EXPECT_EQ(form->cmbDiam->currentText(), "0,02");
}

TEST_F(Vert2, MissingCellStopsWithTheMessage)
{
    ASSERT_TRUE(db::exec("DELETE FROM vz2land WHERE D = 0.02 AND L = 10 AND H1 = 3 AND P1_P2 = 2"));
    set(Example);
    form->btnScore->click();
    // A result has to be on show first, or the empty fields expected below would prove nothing. L
    // = 5 is a node and does not need the deleted row at L = 10; L = 8 does.
    ASSERT_EQ(form->EditVS1->text(), "13,68");
    form->EditL->setText("8");
    rec.clear();
    form->btnScore->click();
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error);
    EXPECT_TRUE(rec.boxes()[0].text.startsWith("Ошибка. В таблице коэффициентов \"vz2land.DB\" нет ячейки для "))
        << rec.boxes()[0].text.toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditA->text(), "");
    EXPECT_EQ(form->EditRaschet->text(), "");
    EXPECT_EQ(form->EditP1_P2->text(), "2");
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
    // The standard device's entry: −1 without a box.
    rec.clear();
    EXPECT_DOUBLE_EQ(TVert2Fm::InterpolateCoefA(0.02, 8, 3, 2), -1);
    EXPECT_DOUBLE_EQ(TVert2Fm::InterpolateCoefA(0.02, 5, 3, 2), 0.27354);
    EXPECT_TRUE(rec.boxes().empty());
}

TEST_F(Vert2, TablePageEditsTheCoefficientTable)
{
    EXPECT_EQ(form->PageControl1->tabText(1), "Таблица коэффициентов A");
    DbTable* table = DataModule1->TableVZ2Land;
    DbGrid* grid = form->DBGrid1;
    DbTableModel* model = grid->tableModel();
    ASSERT_EQ(grid->table(), table);
    const auto column = [&](const char* field) { return model->columnOfField(table->fieldIndex(field)); };
    for (auto [field, title] : {std::pair{"D", "D, м"}, {"L", "L, м"}, {"H1", "H, м"}, {"P1_P2", "р1/р2"}, {"A", "A"}})
        EXPECT_EQ(model->headerData(column(field), Qt::Horizontal).toString(), title);
    // isVisibleTo() asks about the button's own state. isVisible() is false for a widget inside a
    // hidden parent, and the table page is not brought to the front until later.
    EXPECT_FALSE(form->DBNavigator1->button(DbNavigator::First)->isVisibleTo(form->DBNavigator1));
    EXPECT_TRUE(form->DBNavigator1->button(DbNavigator::Insert)->isVisibleTo(form->DBNavigator1));

    ASSERT_TRUE(table->locate({"D", "L", "H1", "P1_P2"}, {0.02, 5, 3, 2}));
    const int row = table->recNo() - 1;
    // The page has to be shown before setFocus(), since a widget on a hidden tab does not get the
    // keyboard focus and the key clicks below test where that focus goes.
    form->PageControl1->setCurrentIndex(1);
    grid->setFocus();
    // Column D takes no typed key; the arrows leave it for the next cell, Tab leaves the table.
    grid->setCurrentIndex(model->index(row, column("D")));
    QTest::keyClick(grid, Qt::Key_4);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(table->asString("D"), "0,02");
    EXPECT_EQ(grid->currentIndex().column(), column("D"));
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_NE(grid->currentIndex().column(), column("D"));
    grid->setCurrentIndex(model->index(row, column("D")));
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_FALSE(grid->hasFocus());
    EXPECT_EQ(grid->currentIndex().column(), column("D"));

    // An edit of A posts through the data module's cursor and the next calculation uses it.
    ASSERT_TRUE(model->setData(model->index(row, column("A")), "0,3"));
    form->DBNavigator1->click(DbNavigator::Post);
    // Read back with SQL, past the grid and its model, so the value is known to be stored and not
    // just pending. The next calculation then gives 0,3 * 50 = 15.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT A FROM vz2land WHERE D = 0.02 AND L = 5 AND H1 = 3 AND P1_P2 = 2").toDouble(), 0.3);
    set(Example);
    form->btnScore->click();
    EXPECT_EQ(form->EditA->text(), "0,3");
    EXPECT_EQ(form->EditVS1->text(), "15");

    // The table's own checks refuse a node outside the method.
    rec.clear();
    // The model takes 21 as a pending value and the range check answers at Post, so setData() is
    // expected to succeed. Cancel discards the edit, and the count shows that no row with L = 21
    // was stored.
    ASSERT_TRUE(model->setData(model->index(row, column("L")), "21"));
    form->DBNavigator1->click(DbNavigator::Post);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Значение поля \"L, м\" (длина заземлителя) должно быть в интервале 5 .. 20 м."});
    form->DBNavigator1->click(DbNavigator::Cancel);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM vz2land WHERE L = 21").toInt(), 0);
}

TEST_F(Vert2, FittingRowsAndMissingCellsAsViolatedSteps)
{
    set(Example);
    const FitHost host = form->fitHost();
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_EQ(names, (QStringList{"Удельное сопротивление верхнего слоя грунта, Ом м", "Коэффициент поправки верхнего слоя",
                                  "Удельное сопротивление нижнего слоя грунта, Ом м", "Коэффициент поправки нижнего слоя",
                                  "Длина заземлителя, м", "Толщина (мощность) верхнего слоя земли, м"}));
    // The lower layer's range is its own soil's; H runs down while ρ1 ≥ ρ2.
    EXPECT_EQ(host.offers[2].begin, "70");
    EXPECT_EQ(host.offers[2].end, "8");
    EXPECT_EQ(host.offers[5].begin, "5");
    EXPECT_EQ(host.offers[5].end, "1");

    // The cells around L = 10 are gone: L = 8 ... 14 have no coefficient and are passed over
    // without a box; the first L to meet 8 Ом is then 15.
    ASSERT_TRUE(db::exec("DELETE FROM vz2land WHERE D = 0.02 AND L = 10 AND H1 = 3 AND P1_P2 = 2"));
    form->frmEU1->EditRtreb->setText("8");
    fitInDialog(form, "Длина заземлителя, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // L = 15 is itself a node, so it does not need the row at L = 10. It gives 0,09004 * 50 =
    // 4,502, shown as 4,5 and below the 8 asked for.
    EXPECT_EQ(form->EditL->text(), "15");
    EXPECT_EQ(form->EditA->text(), "0,09004");
    EXPECT_EQ(form->EditVS1->text(), "4,5");
    EXPECT_EQ(form->EditRaschet->text(), "R = 0,09004 * 50 = 4,5 Ом");

    // The sweep of L from its stored range ends at the same place.
    form->EditL->setText("5");
    form->SweepParameter(form->EditL, false);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditL->text(), "15");
}

TEST_F(Vert2, SavedLoadedCopiedAndPasted)
{
    set(Example);
    form->btnScore->click();
    rec.queueInput(QString("Стержень 5 м"));
    form->ButtonFrame1btnSaveClick();
    // The record uses general columns of hist1: under code 36 Construct holds the lower soil, D1
    // the lower resistivity, A the thickness H and D2 the rod diameter. A is the trap here,
    // because it is not the coefficient A of the calculation.
    EXPECT_EQ(db::scalar("SELECT Construct FROM hist1 WHERE KodTip = 36").toString(), "глина");
    EXPECT_EQ(db::scalar("SELECT D1 FROM hist1 WHERE KodTip = 36").toDouble(), 50);
    EXPECT_EQ(db::scalar("SELECT A FROM hist1 WHERE KodTip = 36").toDouble(), 3);
    EXPECT_EQ(db::scalar("SELECT D2 FROM hist1 WHERE KodTip = 36").toDouble(), 0.02);
    form->ButtonFrame1btnCopyClick();

    set({"суглинок", "150", "1,2", "супесь", "150", "1", "6", "2,5", "0,03"});
    // The fields were overwritten with other values first, so a field that the load leaves out
    // keeps a wrong text and fails the checks below. The paste further down is prepared in the
    // same way.
    loadInDialog(form, {{4, "Тип грунта нижнего слоя:"},
                        {7, "Толщина верхнего слоя земли, м:"},
                        {9, "Диаметр заземлителя, м:"}});
    for (auto [edit, text] : {std::pair{form->pFrame->EditRo0, "100"}, {form->pFrame1->EditRo0, "50"}, {form->EditL, "5"},
                              {form->EditH, "3"}, {form->EditVS1, "13,68"}})
        EXPECT_EQ(edit->text(), text);
    EXPECT_EQ(form->pFrame1->ComboGrunt->currentText(), "глина");
    EXPECT_EQ(form->cmbDiam->currentText(), "0,02");

    set({"суглинок", "150", "1,2", "супесь", "150", "1", "6", "2,5", "0,03"});
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditH->text(), "3");
    EXPECT_EQ(form->cmbDiam->currentText(), "0,02");
    EXPECT_EQ(form->EditVS1->text(), "13,68");
    EXPECT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
}

TEST_F(Vert2, OneReportSchemeAndPotentials)
{
    set({"суглинок", "150", "1,2", "супесь", "150", "1", "6", "2,5", "0,03"});
    form->btnScore->click();
    const QString text = reportText(false);
    EXPECT_EQ(reportText(true), text);
    for (const char* line :
         {"Вертикальный заземлитель в двухслойной земле.\n",
          "- верхний слой: суглинок; мощность (толщина) Н = 2,5 м; удельное сопротивление ρ1 = 150 Ом м; поправочный "
          "коэффициент 1,2; с учетом поправочного коэффициента ρ1 = 150*1,2 = 180 Ом м;\n- нижний слой: супесь; удельное "
          "сопротивление ρ2 = 150 Ом м.\n",
          "Заземляющее устройство представляет собой вертикальный заземлитель длиной L = 6 м.\n"
          "Конструкция электрода - сталь круглая диаметром D = 0,03 м.\n"
          "Глубина заложения вертикального заземлителя: То = 0,5 м.\n"
          "Отношение удельных сопротивлений верхнего и нижнего слоев грунта: ρ1 / ρ2 = 180 / 150 = 1,2.\n"
          "Табличное значение коэффициента: А = 0,186.\n"
          "Сопротивление растеканию заземлителя:\nR = A * ρ2, Ом;\nR = 0,186 * 150 = 27,9 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << text.toStdString();

    const draw::Bitmap bm = form->DrawScheme(200);
    // The height follows the rod: 0,5 m of ground above it and its length of 6 m, converted with
    // the same argument 200 that DrawScheme() got, plus 50 pixels.
    EXPECT_EQ(bm.height(), draw::MetersToPixels(200, 0.5) + draw::MetersToPixels(200, 6) + 50);

    bool shown = false;
    // The callback is set before the click, because the window is modal and the click does not
    // return until close() ends it. If no window opened, the checks inside would be skipped in
    // silence; shown turns that into a failure.
    onNextModal([&shown] {
        shown = true;
        TKartaFrm* karta = TCalcForm::PotentialWindow();
        EXPECT_EQ(karta->EditTipZaz->text(), "Вертикальный заземлитель в двухслойной земле");
        EXPECT_EQ(karta->EditRo_->text(), "180");
        EXPECT_EQ(karta->EditRo2_->text(), "150");
        EXPECT_EQ(karta->EditH_->text(), "2,5");
        EXPECT_EQ(karta->EditD_->text(), "0,03");
        EXPECT_EQ(karta->EditTo_->text(), "0,5");
        EXPECT_EQ(karta->EditRz_->text(), "27,9");
        karta->close();
    });
    form->btnPotencial->click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Vert2, ScreenshotsWhenAsked)
{
    // Pictures are written on request: without the variable GTEST_SKIP() returns here, before the
    // form is filled or a folder made.
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    set({"суглинок", "150", "1,2", "супесь", "150", "1", "6", "2,5", "0,03"});
    form->btnScore->click();
    QApplication::processEvents();  // the layouts follow the new texts
    EXPECT_TRUE(form->grab().save(folder + "/Vert2Fm.png"));
    form->PageControl1->setCurrentIndex(1);
    // Events are processed again after the tab change, so that the table page is laid out before
    // it is grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/Vert2Fm-table.png"));
    EXPECT_TRUE(form->DrawScheme(100).image.save(folder + "/Vert2Fm-scheme.png"));
}
