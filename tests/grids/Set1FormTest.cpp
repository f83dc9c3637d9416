// The grid of horizontal electrodes on the shipped database: its sizes, result and line, the
// counts' checks, the store and buffer, fitting, the constructor's model, report and scheme.
#include "Database.h"
#include "DrawSettings.h"
#include "SchemeBase.h"
#include "EUFrame.h"
#include "GridFixture.h"
#include "HorGridParts.h"
#include "ReportWindow.h"
#include "Set1_Unt.h"
#include "CountEdit.h"
#include "SpinStep.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The form, the message recorder rec and onNextModal come from the base. What this class adds is
// filling in a whole grid with set() and pressing the button with calculate().
class Set1 : public GridFixture<TSet1_Frm> {
protected:
    // Puts the form in a known state. The soil is chosen and its handler run before Ro0 is
    // written, so the resistivity given here stands whatever the handler does to that field.
    // EditPKV is 1, so the 100 passed as ro0 reaches the formula as 100. All sizes and counts are
    // texts, which lets a test enter an empty or an out-of-range value.
    void set(const char* ro0, const char* a, const char* b, const char* ng, const char* nv)
    {
        form->pFrame->selectSoil(QStringLiteral("суглинок"));
        form->pFrame->ComboGruntChange();
        form->pFrame->EditRo0->setText(ro0);
        form->pFrame->EditPKV->setText("1");
        form->EditDlina->setText(a);
        form->EditShir->setText(b);
        form->SpinKolGor->setText(ng);
        form->SpinKolVert->setText(nv);
    }
    // rec is emptied first, so the returned texts belong to this click alone. An empty list means
    // the calculation raised no message.
    QStringList calculate()
    {
        rec.clear();
        form->btnScore->click();
        return rec.texts();
    }
};

}  // namespace

TEST_F(Set1, SizesResultAndCalculationLine)
{
    struct Case {
        const char *a, *b, *ng, *nv, *s, *l, *r, *line;
    };
    // S = a*b*Nг*Nв and L = a*Nг*(Nв+1) + b*Nв*(Nг+1), since n cells in a row need n+1 lines. For
    // 3 x 2 m and 4 x 3 cells: S = 72, L = 3*4*4 + 2*3*5 = 78, R = 44,4/8,485 + 100/78 = 5,23 +
    // 1,28 = 6,51. The single cell is the smallest grid the counts allow: L is its perimeter, 10
    // m, and R = 18,13 + 10 = 28,13.
    for (const Case& c : {Case{"3", "2", "4", "3", "72", "78", "6,51", "R = 0,444*100 / Корень(72) + 100 /78 = 6,51 Ом"},
                          Case{"3", "2", "1", "1", "6", "10", "28,13", "R = 0,444*100 / Корень(6) + 100 /10 = 28,13 Ом"}}) {
        set("100", c.a, c.b, c.ng, c.nv);
        EXPECT_EQ(form->EditS->text(), c.s);
        EXPECT_EQ(form->EditL->text(), c.l);
        EXPECT_TRUE(calculate().isEmpty()) << rec.texts().join("|").toStdString();
        EXPECT_EQ(form->EditVS1->text(), c.r);
        EXPECT_EQ(form->EditRaschet->text(), c.line);
        EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
        EXPECT_TRUE(form->ButtonFrame1->btnViewSchema->isEnabled());
    }
    // The bar's construction buttons stay off on this form.
    for (QToolButton* b : {form->ButtonFrame1->btnMaterial, form->ButtonFrame1->btnLinkParam,
                           form->ButtonFrame1->btnKorGrunt, form->ButtonFrame1->btnSpecifikation})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(Set1, CountsAreCheckedOnLeavingAndBlockTheCalculation)
{
    set("100", "3", "2", "4", "3");
    struct Case {
        TCountEdit* spin;
        const char* text;
        QString message;
    };
    // A case without a message is a count that must be accepted: 100 is the last value of the
    // range and still passes, while 0 and 150 lie outside it. Empty input has its own message,
    // apart from the one for the range.
    for (const Case& c : {Case{form->SpinKolGor, "", "Ошибка. Ввод значения обязателен."},
                          Case{form->SpinKolGor, "150", "Ошибка. Допустимые значения количества ячеек по горизонтали - 1 .. 100."},
                          Case{form->SpinKolVert, "0", "Ошибка. Допустимые значения количества ячеек по вертикали - 1 .. 100."},
                          Case{form->SpinKolVert, "100", {}}}) {
        rec.clear();
        c.spin->setText(c.text);
        // The result of SpinNExit tells whether the count may stand, so it has to agree with the
        // message: true with silence, false with one text.
        EXPECT_EQ(c.spin->SpinNExit(true), c.message.isEmpty());
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.text;
    }
    // While a count is empty there are no sizes and no calculation.
    form->SpinKolGor->setText("");
    EXPECT_TRUE(form->EditS->text().isEmpty());
    EXPECT_TRUE(form->EditL->text().isEmpty());
    EXPECT_FALSE(form->btnScore->isEnabled());
    // The arrows stay within 1 .. 100.
    form->SpinKolGor->setText("100");
    form->SpinKolGor->arrows()->clickUp();
    EXPECT_EQ(form->SpinKolGor->text(), "100");
    form->SpinKolGor->setText("1");
    form->SpinKolGor->arrows()->clickDown();
    EXPECT_EQ(form->SpinKolGor->text(), "1");
    // A cell length of 0 is refused and the result emptied.
    form->SpinKolGor->setText("4");
    form->EditDlina->setText("0");
    // A disabled button ignores click(), so getting this message also shows that a zero length
    // leaves btnScore enabled, unlike an empty count. The refusal comes from the calculation
    // itself.
    EXPECT_EQ(calculate(), QStringList{"Значение длины ячейки должно быть больше 0."});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
}

TEST_F(Set1, SaveOverwritesInAnyCaseLoadAndPasteRestore)
{
    set("100", "3", "2", "4", "3");
    calculate();
    rec.queueInput(QString("Сетка подстанции"));
    form->ButtonFrame1btnSaveClick();
    set("80", "5", "5", "2", "2");
    calculate();
    // The same name in capitals has to find the first record. One row with Gor = 2 shows that the
    // second grid replaced the first one; two rows, or Gor = 4, would mean that the name was
    // compared with its case or the old record kept.
    rec.queueInput(QString("СЕТКА ПОДСТАНЦИИ"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 20").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT Gor FROM hist1 WHERE KodTip = 20").toInt(), 2);

    form->ButtonFrame1btnCopyClick();
    EXPECT_TRUE(form->ButtonFrame1->btnPaste->isEnabled());
    set("100", "3", "2", "4", "3");
    // The form holds the 3 x 2 m grid again before the paste, so each value checked below can only
    // come from the buffer. S is worked out anew from what was pasted: 5*5*2*2 = 100.
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditDlina->text(), "5");
    EXPECT_EQ(form->SpinKolGor->text(), "2");
    EXPECT_EQ(form->pFrame->EditRo0->text(), "80");
    EXPECT_EQ(form->EditS->text(), "100");

    set("100", "3", "2", "4", "3");
    // Has to be set up before the load, because the load opens a modal dialog and does not return
    // until it is closed. Accepting it takes the record selected on opening, the single one saved
    // for this grid. L = 5*2*3 + 5*2*3 = 60 then shows that the sizes were derived again.
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditShir->text(), "5");
    EXPECT_EQ(form->SpinKolVert->text(), "2");
    EXPECT_EQ(form->EditL->text(), "60");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(Set1, FittingStopsAtTheFirstCountThatMeetsTheRequirement)
{
    set("100", "3", "2", "1", "3");
    calculate();
    // Nг = 1: 14,63 Ом; 2: 9,78; 3: 7,71.
    form->frmEU1->EditRtreb->setText("8");
    rec.clear();
    // Tries the count of horizontal cells until R is no more than the required 8. At Nг = 3, S =
    // 3*2*3*3 = 54 and L = 3*3*4 + 2*3*4 = 60, so R = 6,04 + 1,67 = 7,71, the first value that
    // fits. The form must keep that count with its result and calculation line, and say nothing.
    fitInDialog(form, "Количество ячеек по горизонтали, шт.");
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->SpinKolGor->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), "7,71");
    EXPECT_EQ(form->EditRaschet->text(), "R = 0,444*100 / Корень(54) + 100 /60 = 7,71 Ом");
    EXPECT_FALSE(form->ButtonFrame1->btnBreak->isVisible());
}

TEST_F(Set1, ModelOfTheConstructorGivesASquareGridWithItsOwnSizes)
{
    // ShowModel is static and shared by all forms of the class, so it is put back at the end. The
    // checks between are EXPECTs, which do not leave the test early; an ASSERT here could skip the
    // restoring and leave the stub to later tests.
    const auto kept = TSet1_Frm::ShowModel;
    set("100", "3", "2", "4", "3");
    TSet1_Frm::ShowModel = [] {
        zu::ModelTexts t;
        t.B = "5";
        t.M = "3";
        // The 999s are a trap: the form must not take S and the length from the model but derive
        // them from B and M. With a = b = 5 and 3 cells each way, S = 25*9 = 225 and L = 2*5*3*4 =
        // 120.
        t.S = "999";
        t.Lgm = "999";
        return std::optional<zu::ModelTexts>(t);
    };
    form->btnModel->click();
    EXPECT_EQ(form->EditDlina->text(), "5");
    EXPECT_EQ(form->EditShir->text(), "5");
    EXPECT_EQ(form->SpinKolVert->text(), "3");
    EXPECT_EQ(form->EditS->text(), "225");
    EXPECT_EQ(form->EditL->text(), "120");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
    // Cancel changes nothing.
    TSet1_Frm::ShowModel = [] { return std::optional<zu::ModelTexts>(); };
    form->btnModel->click();
    EXPECT_EQ(form->EditS->text(), "225");
    TSet1_Frm::ShowModel = kept;
}

TEST_F(Set1, ReportsWriteTheSectionsOfTheGrid)
{
    set("100", "3", "2", "4", "3");
    calculate();
    form->ButtonFrame1->btnPicture->setChecked(false);
    // The argument of Report chooses the version, not the button, which stays off in both passes.
    // The two versions differ in how they write the formulas: with spaces around the signs in the
    // text one, without them in the other.
    for (bool pictures : {false, true}) {
        // The report document is shared and outlives a test, so old text is cleared before each
        // pass; otherwise startsWith could meet the previous report. There may be no document
        // before the first report, hence the check for null.
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        const QString text = ReportWindow::instance().document()->toPlainText();
        EXPECT_TRUE(text.startsWith("Сложный заземлитель в виде сетки из горизонтальных электродов (без вертикальных "
                                    "электродов) в однородной земле."))
            << text.toStdString();
        EXPECT_TRUE(text.contains("Количество ячеек по горизонтали (длине сетки) Nг = 4 шт.; количество ячеек по "
                                  "вертикали (ширине сетки) Nв = 3 шт."));
        EXPECT_TRUE(text.contains(pictures ? "S = 3*2*4*3 = 72 м 2." : "S = 3 * 2 * 4 * 3 = 72 м 2.")) << text.toStdString();
        EXPECT_TRUE(text.contains(pictures ? "L = 3*4*(3+1) + 2*3*(4+1) = 78 м." : "L = 3 * 4 * (3 + 1) + 2 * 3 * (4 + 1) = 78 м."));
        if (!pictures) {
            EXPECT_TRUE(text.contains("R = 0,444 * 100 / (72) 1/2 + 100 / 78 = 6,51 Ом.")) << text.toStdString();
        }
    }
    EXPECT_FALSE(form->ButtonFrame1->Gauge1->isVisible());
}

TEST_F(Set1, SimilarCalculationsOfferOnlyBuiltFormsAndHoldTheClose)
{
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    form->ButtonFrame1PopupMenuScorePopup(menu);
    QAction* lattice = menu->findChild<QAction*>("popSet3_Frm");
    ASSERT_TRUE(lattice);
    EXPECT_TRUE(lattice->isVisible());
    QAction* twoLayer = menu->findChild<QAction*>("popHorSet2F");
    ASSERT_TRUE(twoLayer);
    EXPECT_TRUE(twoLayer->isVisible());
    QAction* multiLayer = menu->findChild<QAction*>("popGorSetNF");
    ASSERT_TRUE(multiLayer);
    EXPECT_TRUE(multiLayer->isVisible());
    // Opens the lattice form from this one. The popup handler runs again to refresh the menu, and
    // the same QAction pointer is read afterwards, so the handler has to update its actions and
    // not recreate them.
    lattice->trigger();
    form->ButtonFrame1PopupMenuScorePopup(menu);
    EXPECT_FALSE(lattice->isEnabled());
    rec.clear();
    EXPECT_FALSE(form->close());
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Сетка из горизонтальных электродов в "
                                       "земле\" возможно только после закрытия всех расчетных диалогов, вызванных из него."});
    // Closing the called form lifts the hold, and the same close() that was refused now succeeds.
    app::formByClass("TSet3_Frm")->close();
    EXPECT_TRUE(form->close());
}

// --- the scheme --------------------------------------------------------------------------------

TEST(HorGridScheme, LongSidesBreakUnlessTheyHaveTwoCells)
{
    struct Case {
        int max, total, cells, cellPx;
        bool broken;
    };
    // A side within the maximum is drawn whole (300 of 400), and one long cell is broken. Two or
    // four cells over the same 800 px are not. With eight cells the width of a cell decides, and
    // the answer turns between 194 and 195 px.
    for (const Case& c : {Case{400, 300, 1, 300, false}, Case{400, 800, 1, 800, true}, Case{400, 800, 2, 400, false},
                          Case{400, 800, 4, 200, false}, Case{400, 800, 8, 100, true}, Case{400, 800, 8, 194, true},
                          Case{400, 800, 8, 195, false}}) {
        EXPECT_EQ(horgrid::GridBreak(c.max, c.total, c.cells, c.cellPx, 4), c.broken) << c.cells << " " << c.cellPx;
    }
}

TEST(HorGridScheme, ViewsOfOneAndOfTwoLongCells)
{
    const int max = draw::drawSettings().gorZazDlinaMax;
    horgrid::GridScheme g;
    g.scale = 100;
    g.cellWidth = 2;
    g.width = 2;
    g.across = 1;
    g.soil = "суглинок";
    g.roText = "100";
    // One cell far longer than the longest unbroken line: drawn shortened.
    g.cellLength = g.length = 40;
    const int pA = draw::MetersToPixels(100, 40);
    // The lengths are taken from the draw settings, so the test first makes sure that 40 m at this
    // scale really exceeds the limit. Otherwise nothing would be shortened and the widths below
    // would prove nothing.
    ASSERT_GT(pA, max);
    std::array<draw::Bitmap, 3> v = horgrid::DrawGridViews(g);
    EXPECT_EQ(v[0].width(), 50 + max + 75);
    EXPECT_EQ(v[2].width(), 50 + pA + 75);  // the plan of one cell has nothing to leave out
    EXPECT_EQ(v[2].height(), draw::MetersToPixels(100, 2) + 115 - 30);
    // Two such cells are drawn in full length.
    g.along = 2;
    // GridScheme holds the whole length beside the cell and the count, so they are kept in step by
    // hand: 2 cells of 40 m make 80.
    g.length = 80;
    v = horgrid::DrawGridViews(g);
    EXPECT_EQ(v[0].width(), 50 + 2 * pA + 75);
    EXPECT_EQ(v[2].width(), 50 + 2 * pA + 75);
    EXPECT_EQ(v[2].height(), draw::MetersToPixels(100, 2) + 140 - 30);
}

// S and L to 2 decimals, which R divides by: a grid too small for them shows S 0 and is refused in
// the guard's words (a cell of 1 cm gave R from S 0,0012, kept with its digits), never divided by.
TEST_F(Set1, AnAreaThatRoundsToZeroIsRefusedNotDividedBy)
{
    set("100", "0,01", "0,01", "4", "3");
    // S = 0,01*0,01*4*3 = 0,0012, which is 0 to 2 decimals, while L = 0,16 + 0,15 = 0,31 survives
    // the rounding. So the refusal is due to the area alone.
    EXPECT_EQ(form->EditS->text(), "0");
    EXPECT_EQ(form->EditL->text(), "0,31");
    const QStringList said = calculate();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("Ошибка. При заданных значениях расчетная формула неприменима: значение площади сетки S "
                                   "получается равным нулю в пределах точности формы."))
        << said[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}
