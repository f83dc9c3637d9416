// The three deep electrodes standing in a column of fill in multi-layer soil.
#include "DGlubNapCalc.h"
#include "DGlubNapU.h"
#include "DGlubNapU1.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "HistGlubU.h"
#include "LayerGrid.h"
#include "NapFixture.h"
#include "NumText.h"
#include "ReportWindow.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "UGlubNapU.h"
#include "UVertFixtureSupport.h"
#include "UVertNapU.h"
#include "VertFixture.h"
#include "VertNFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

using layers::LayerRow;

namespace {

// Collects one column of the computed rows so that a whole layer set compares as one list. The
// tests read column 4, the thickness h, and column 5, the length li of the electrode inside the
// layer. The index is not checked, so it has to be a valid cell number.
QStringList glubNapColumn(const layers::LayerRows& rows, int c)
{
    QStringList out;
    for (const LayerRow& r : rows) out << r.cells()[c];
    return out;
}

// The fill "вода речная" of ρ0 `ro0a`, a round rod of `size`, L and Da, and the layers.
template <class Form>
void setGlubNap(Form* f, const layers::LayerRows& rows, const QString& ro0a = "50", const QString& size = "0,02",
                const QString& l = "11", const QString& da = "0,25")
{
    f->LayerGrid1->setRows(rows);
    setSoil(f->pFrame, "вода речная", ro0a, "1");
    // The section is chosen before the size, and each choice is followed by its Change handler, so
    // the handlers see the fields in the order a user would fill them.
    TfrmSech::selectText(f->frmSech1->cmbSech, "сталь круглая");
    f->frmSech1->cmbSechChange();
    TfrmSech::selectText(f->frmSech1->cmbDiam, size);
    f->frmSech1->cmbDiamChange();
    f->EditDa->setText(da);
    f->EditDlina->setText(l);
    f->ComputeLayerLengths(false);  // as a change of L would, also when its text stays
}

// With To = 0,7 and L = 11 the electrode ends at 11,7 m, well inside this 20 m layer, so the mean
// ρ along it is exactly 100.
const LayerRow Deep100{"суглинок", "100", "1", "100", "20", "", ""};
// The upper layer ends at 3 m and holds 3 - 0,7 = 2,3 m of an 11 m electrode; the remaining 8,7 m
// stand in the second layer.
const layers::LayerRows TwoOver{{"суглинок", "50", "1", "50", "3", "", ""}, {"песок", "200", "1", "200", "20", "", ""}};

}  // namespace

TEST(GlubNapCalc, LayerLengthsBuriedAndFromTheSurface)
{
    const layers::LayerRows two{{"A", "100", "1", "100", "2", "", ""}, {"B", "50", "1", "50", "3", "", ""}};
    // The flag says whether the last layer may be thickened to reach the electrode's end. Here it
    // may not: the layers end at 5 m and cover 1,3 + 3 = 4,3 m of the 11.
    const dglub::Lengths plain = dglub::ComputeLayerLengths(two, false, 11, 0.7);
    EXPECT_EQ(glubNapColumn(plain.rows, 5), (QStringList{"1,3", "3"}));
    // The mean is L divided by the sum of li/ρ: 11/(1,3/100 + 3/50) = 11/0,073 = 150,68. The
    // uncovered 6,7 m add nothing to the sum, which makes the mean higher than either layer.
    EXPECT_EQ(plain.roSr0, "150,68");
    EXPECT_EQ(plain.roMin0, "50");
    EXPECT_EQ(plain.sh, "5");
    // Allowed to grow, the last layer becomes 0,7 + 11 - 2 = 9,7 m thick. The whole length is
    // covered, and the mean drops to 11/(0,013 + 0,194) = 53,14.
    const dglub::Lengths thick = dglub::ComputeLayerLengths(two, true, 11, 0.7);
    EXPECT_EQ(glubNapColumn(thick.rows, 4), (QStringList{"2", "9,7"}));
    EXPECT_EQ(glubNapColumn(thick.rows, 5), (QStringList{"1,3", "9,7"}));
    EXPECT_EQ(thick.roSr0, "53,14");
    EXPECT_EQ(thick.sh, "11,7");

    // From the surface: nothing is cut at the top, the part holding the end is L − z unrounded.
    const auto surface = [](const layers::LayerRows& rows, bool adjust, double l) {
        return dglub::ComputeLayerLengths(rows, adjust, l, 0, dglub::Top::Surface);
    };
    const layers::LayerRows tenFive{{"A", "100", "1", "100", "10", "", ""}, {"B", "50", "1", "50", "5", "", ""}};
    const dglub::Lengths fine = surface(tenFive, false, 10.0004);
    EXPECT_EQ(fine.rows[0].li, "10");
    // The expected text is formed from the same subtraction, so the tiny rest of 0,0004 m is
    // compared without rounding it away.
    EXPECT_EQ(fine.rows[1].li, num::computed(10.0004 - 10));
    EXPECT_EQ(fine.roMin0, "50");  // the second layer counts
    const dglub::Lengths eleven = surface({{"A", "100", "1", "100", "11", "", ""}, {"B", "50", "1", "50", "5", "", ""}}, false, 11);
    // The electrode ends exactly on the boundary: the second layer gets length 0, and its lower ρ
    // of 50 must not become the minimum.
    EXPECT_EQ(glubNapColumn(eleven.rows, 5), (QStringList{"11", "0"}));
    EXPECT_EQ(eleven.roMin0, "100");
    const dglub::Lengths short5 = surface({{"A", "100", "1", "100", "5", "", ""}}, false, 11);
    EXPECT_EQ(short5.rows[0].li, "5");
    // 11/(5/100) = 220, although the only layer has ρ 100.
    EXPECT_EQ(short5.roSr0, "220");  // L over the covered part only
    const dglub::Lengths grown = surface({{"A", "100", "1", "100", "5", "", ""}}, true, 11);
    // Thickening changes h itself, not just li, so the row returned can replace the one in the
    // grid.
    EXPECT_EQ(grown.rows[0].h, "11");
    EXPECT_EQ(grown.rows[0].li, "11");
    // A layer with Кп 0 has ρ 0: refused, never a division by zero.
    EXPECT_FALSE(surface({{"A", "100", "0", "0", "20", "", ""}}, true, 11).problem.isEmpty());
}

TEST(GlubNapCalc, FormulasAndLines)
{
    // L 11, To 0,7, dL 0,15: T 6,2, La 11,3.
    EXPECT_EQ(dglubnap::MiddleDepthText(0.7, 11), "6,2");
    // The fill stands out at both ends, so dL counts twice: 11 + 2*0,15 = 11,3.
    EXPECT_EQ(dglubnap::FillLengthText(11, 0.15), "11,3");
    // 100/(2*3,1416*11) = 1,447 is multiplied by Ln(90,4) + 0,5*Ln(36,1/13,5) + 0,5*Ln(12,5) =
    // 6,259, which gives 9,06. The form tests below expect the same number for the single deep
    // layer.
    EXPECT_EQ(num::general(dglubnap::ResistanceByFillLength(100, 50, 11, 6.2, 11.3, 0.25, 0.02)), "9,06");
    EXPECT_EQ(num::general(dglubnap::ResistanceByFillLength(122.91, 50, 11, 6.2, 11.3, 0.25, 0.02)), "10,71");
    EXPECT_EQ(dglubnap::LineByFillLength("122,91", "50", "11", "6,2", "11,3", "0,25", "0,02", "10,71"),
              "R = 122,91/(2*3,1416*11) * [Ln(2*11,3/0,25) + 0,5*Ln((4*6,2+11,3)/(4*6,2-11,3)) + 50/122,91*Ln(0,25/0,02)] "
              "= 10,71 Ом");
    // From the surface there is neither T nor La: 120/(2*3,1416*11) = 1,736 times (5,170 + 1,265)
    // gives 11,17.
    EXPECT_EQ(num::general(dglubnap::ResistanceAtSurface(120, 50, 11, 0.25, 0.012)), "11,17");
    EXPECT_EQ(dglubnap::LineAtSurface("120", "50", "11", "0,25", "0,012", "11,17"),
              "R = 120/(2*3,1416*11) * [Ln(4*11/0,25)+50/120*Ln(0,25/0,012)] = 11,17 Ом");
    // The keys of Pср: both to 3 decimals, Da/L no smaller than 0,001.
    const dglubnap::PsrKeys small = dglubnap::KeysOf(0, 11, 0.005);
    // A depth of 0 is a valid key and is not raised to a minimum, unlike the key of the diameter.
    EXPECT_EQ(small.hl, 0);
    // 0,005/11 = 0,00045 would round to 0 at three decimals, so the lower limit of 0,001 takes its
    // place.
    EXPECT_EQ(small.dl, 0.001);
    // The ordinary case is plain rounding: 0,25/11 = 0,0227 becomes 0,023.
    EXPECT_EQ(dglubnap::KeysOf(0.7, 11, 0.25).dl, 0.023);
}

using DGlubNap = VertFixture<TDGlubNapF>;

TEST_F(DGlubNap, ResultLineAndTheLookupsMessage)
{
    setGlubNap(form, {Deep100});
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPsr->text(), "4,64");  // T/L 0,064 and Da/L 0,023 inside a cell
    EXPECT_EQ(form->EditVS1->text(), "8,54");
    // The first term, 4,64/0,691, gives 6,71 for the layers and the second adds 1,83 for the fill.
    // In this form EditPsr holds the coefficient from the table, not a resistivity.
    EXPECT_EQ(form->EditRaschet->text(), "R = 4,64/[2*3,142*11/100] + 50/(2*3,142*11)*Ln(0,25/0,02) = 8,54 Ом");

    // Without a Psr.db cell: the message, no result (never the fill term alone).
    ASSERT_TRUE(db::exec("DELETE FROM Psr"));
    form->btnScore->click();
    // The table was emptied after a successful calculation, so the checks below also show that the
    // earlier result, coefficient and permission to save are withdrawn.
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. В таблице коэффициентов \"Psr.db\" нет ячейки для"))
        << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditPsr->text(), "");
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
}

TEST_F(DGlubNap, ResistanceNotAboveZeroIsRefused)
{
    // A fill narrower than the rod with a resistive fill around a well-conducting layer.
    setGlubNap(form, {{"глина", "1", "1", "1", "20", "", ""}}, "100", "0,02", "11", "0,01");
    // Ln(0,01/0,02) is negative, so the fill term is 100/(2*3,1416*11)*Ln(0,5), about -1,00. The
    // layer term is the coefficient divided by about 69, too little to outweigh it. The message is
    // the one about the formula: the narrow fill itself is not what gets reported.
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. При заданных значениях расчетная формула неприменима"))
        << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
}

TEST_F(DGlubNap, ChecksInTheirOrder)
{
    // A row without any values counts as an unfilled table, though the grid does hold a row.
    setGlubNap(form, {LayerRow{}});
    form->Calculate(true);
    setGlubNap(form, {Deep100}, "500");
    form->Calculate(true);
    // L = 0,01 is below the rod's diameter of 0,02, while layers and fill are in order, so only
    // the length can be reported.
    setGlubNap(form, {Deep100}, "50", "0,02", "0,01");
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), (QStringList{"Заполните таблицу параметров слоев основного грунта.",
                                        "Ошибка. Допустимые значения удельного сопротивления грунта: 10 .. 100.",
                                        "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."}));
    // T = 0 is accepted.
    rec.clear();
    setGlubNap(form, {Deep100});
    // The electrode may start at the surface here: the key T/L becomes 0 and the table still
    // yields a coefficient.
    form->EditGlub->setText("0");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(DGlubNap, SiblingsAndTheReport)
{
    setGlubNap(form, TwoOver);
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    const QString text = textReport(form);
    // The coefficient and R are taken from the form, so the report has to repeat what is
    // displayed. The sum 2,3/50 + 8,7/200 shows one li/ρ term for each layer.
    for (const QString& line :
         {QStringLiteral("Заземляющее устройство представляет собой глубинный заземлитель длиной L = 11 м, расположенный в "
                         "грунте - наполнителе диаметром Da = 0,25 м."),
          QStringLiteral("Основной многослойный грунт:"),
          QStringLiteral("Грунт - наполнитель: вода речная; удельное сопротивление ρа = 50 Ом м."),
          QStringLiteral("Отношение T/L = 0,7/11 = 0,064."), QStringLiteral("Отношение D/L = 0,25/11 = 0,023."),
          QStringLiteral("Габаритный коэффициент (при T/L = 0,064 и D/L = 0,023): Pср = ") + form->EditPsr->text(),
          QStringLiteral("R = ") + form->EditPsr->text() + QStringLiteral(" / [2*3,1416*(2,3/50+8,7/200)] + 50/(2*3,1416*11)*Ln(0,25/0,02) = ")
              + form->EditVS1->text() + QStringLiteral(" Ом.")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(ReportWindow::instance().document()->toPlainText().startsWith(
        "Глубинный заземлитель в многослойном грунте с наполнителем."));
    // Nothing of this report is compared; it only has to finish without a message box, which the
    // check at the end of the test covers.
    form->Report(true);
    draw::Bitmap bm(10, 10);
    TDGlubNapF::DrawFormulaR(bm);
    EXPECT_GT(bm.width(), 300);
    // 11,7 m is To + L, so the drawing has to hold the whole electrode at this scale with room to
    // spare.
    EXPECT_GT(form->DrawScheme(200).height(), draw::MetersToPixels(200, 11.7));

    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    // The handler brings the items up to date; it has to run before they are looked up and tested.
    form->ButtonFrame1PopupMenuScorePopup(menu);
    for (const char* name : {"popDGlubNapF1", "popUGlubNapF"}) {
        auto* item = menu->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_TRUE(item) << name;
        EXPECT_TRUE(item->isEnabled()) << name;
        EXPECT_TRUE(item->toolTip().contains("РД 153-39.4-039-99"));
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The document belongs to the shared window, and text left here would stand in front of a
    // report made by a later test.
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
}

using DGlubNap1 = VertFixture<TDGlubNapF1>;

TEST_F(DGlubNap1, DerivedValuesAndTheExamples)
{
    // The derived fields are filled as soon as the form opens: 0,7 + 11/2 = 6,2 and 11 + 2*0,15 =
    // 11,3.
    EXPECT_EQ(form->EditT->text(), "6,2");
    EXPECT_EQ(form->EditLa->text(), "11,3");
    setGlubNap(form, {Deep100});
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditVS1->text(), "9,06");

    setGlubNap(form, TwoOver);
    EXPECT_EQ(gridColumn(form->LayerGrid1, 5), (QStringList{"2,3", "8,7"}));
    // Here EditPsr shows the mean ρ along the electrode, not a table coefficient: 11/(2,3/50 +
    // 8,7/200) = 11/0,0895 = 122,91. It is available before the calculation.
    EXPECT_EQ(form->EditPsr->text(), "122,91");
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "10,71");
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 122,91/(2*3,1416*11) * [Ln(2*11,3/0,25) + 0,5*Ln((4*6,2+11,3)/(4*6,2-11,3)) + 50/122,91*Ln(0,25/0,02)] = "
              "10,71 Ом");
    // A change of Da clears the result but keeps ρ.
    form->EditDa->setText("0,3");
    EXPECT_EQ(form->EditVS1->text(), "");
    // The mean depends on the layers, L and To only, so a new Da makes R out of date but not ρ.
    EXPECT_EQ(form->EditPsr->text(), "122,91");
}

// A layer of next to no resistivity takes the mean ρ along the electrode to 0 at its 2 decimals;
// ρа/ρ would divide by it, so the calculation refuses in the result guard's words.
TEST_F(DGlubNap1, AMeanShownAsZeroIsRefusedBeforeItDivides)
{
    // The layer's ρ is 40*0,0001 = 0,004 and it covers the whole electrode, so the mean is 0,004
    // too and shows as 0. The layer value itself is above zero, so only a check of the rounded
    // mean can catch this.
    setGlubNap(form, {LayerRow{"суглинок", "40", "0,0001", "0,004", "20", "", ""}});
    EXPECT_EQ(form->EditPsr->text(), "0");
    form->btnScore->click();
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(rec.texts()[0],
              "Ошибка. При заданных значениях расчетная формула неприменима: среднее расчетное удельное сопротивление "
              "грунта вдоль заземлителя получается равным нулю в пределах точности формы. Проверьте удельное "
              "сопротивление грунта, коэффициент поправки.");
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(DGlubNap1, OverhangAgainstTheTop)
{
    setGlubNap(form, {Deep100});
    struct Case {
        const char* dl;
        bool ok;
    };
    // The limit is compared after rounding dL to three decimals: 0,7004 counts as 0,7 and passes,
    // 0,701 exceeds To. Zero comes last because its message is read after the loop.
    for (const Case& c : {Case{"0,7", true}, {"0,7004", true}, {"0,701", false}, {"0", false}}) {
        // Clearing in every round keeps the count per case, and leaves just the text of the last
        // case for the check that follows.
        rec.clear();
        form->Edit_dL->setText(c.dl);
        form->btnScore->click();
        EXPECT_EQ(!form->EditVS1->text().isEmpty(), c.ok) << c.dl;
        if (!c.ok) {
            EXPECT_EQ(rec.texts().size(), 1) << c.dl;
        }
    }
    EXPECT_EQ(rec.texts().value(0), "Значение разности полудлин наполнителя и заземлителя должно быть больше 0.");
    rec.clear();
    form->Edit_dL->setText("0,701");
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Разность полудлин наполнителя и заземлителя не должна быть больше расстояния от "
                                       "поверхности земли до верхнего края заземлителя."});
}

TEST_F(DGlubNap1, SaveLoadAndPasteKeepTheOverhangAndLayers)
{
    setGlubNap(form, TwoOver);
    form->Edit_dL->setText("0,2");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    rec.queueInput(QString("Скважина 2"));
    form->ButtonFrame1btnSaveClick();
    // The code of the new record links both tables: DGlubNap0 holds the common values, with dL in
    // column A, and DGlubNap1 has one row per layer, here two.
    const QVariant kod = db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = 4");
    ASSERT_TRUE(kod.isValid());
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}).toInt(), 2);
    EXPECT_EQ(db::scalar("SELECT Grunt_nap FROM DGlubNap0 WHERE Kod = ?", {kod}).toString(), "вода речная");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT A FROM DGlubNap0 WHERE Kod = ?", {kod}).toDouble(), 0.2);
    // Copying happens while the form still holds the saved values, because the paste at the end of
    // the test relies on them.
    form->ButtonFrame1btnCopyClick();

    // Layers, overhang and diameter all get other values, so that loading has something to restore
    // in each of them.
    form->LayerGrid1->setRows({Deep100});
    form->Edit_dL->setText("0,15");
    form->EditDa->setText("0,5");
    // Loading opens a dialog and waits in it, so the callback that presses OK has to be set first.
    // HistGlubF is expected to point to the dialog while it is open.
    onNextModal([] {
        THistGlubF* dlg = HistGlubF;
        ASSERT_TRUE(dlg);
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->Edit_dL->text(), "0,2");
    EXPECT_EQ(form->EditDa->text(), "0,25");
    EXPECT_EQ(gridColumn(form->LayerGrid1, 0), (QStringList{"суглинок", "песок"}));
    EXPECT_EQ(form->EditVS1->text(), r);

    // The fields are changed once more, otherwise the values left by loading would hide a paste
    // that does nothing.
    form->LayerGrid1->setRows({Deep100});
    form->Edit_dL->setText("0,15");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->Edit_dL->text(), "0,2");
    EXPECT_EQ(form->EditVS1->text(), r);
    // The recorder was never cleared, so this list covers the whole test: the name prompt of
    // saving, and no message from loading or pasting.
    EXPECT_EQ(rec.texts(), QStringList{"Наименование заземляющего устройства:"});
}

TEST_F(DGlubNap1, FittingFindsTheLength)
{
    setGlubNap(form, {Deep100});
    form->frmEU1->EditRtreb->setText("8");
    fitOnly("Длина заземлителя, м");
    form->ButtonFrame1btnPodborClick();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The fallback of 100 makes an empty or unreadable result fail the comparison instead of
    // passing as a small number.
    EXPECT_LE(num::parseOr(form->EditVS1->text(), 100), 8);
    // The lengths tried give 9,06 at 11 m, about 8,42 at 12 m and 7,87 at 13 m.
    EXPECT_EQ(form->EditDlina->text(), "13");  // the first L from 11 with R ≤ 8
}

TEST_F(DGlubNap1, FittedDepthOfTheMiddleKeepsThreeDecimalsAndTheSchemeDimensionsIt)
{
    setGlubNap(form, {Deep100});
    form->EditGlub->setText("0,705");
    // 0,705 + 11/2 = 6,205 is shown as 6,21 while typing, so a T refreshed the same way after
    // fitting would read 7,21.
    EXPECT_EQ(form->EditT->text(), "6,21");  // typed: two decimals
    form->frmEU1->EditRtreb->setText("8");
    fitOnly("Длина заземлителя, м");
    form->ButtonFrame1btnPodborClick();
    ASSERT_EQ(form->EditDlina->text(), "13");
    EXPECT_EQ(form->EditT->text(), "7,205");  // 0,705 + 13/2, as the fitting took it
    const QString r = form->EditVS1->text();
    form->btnScore->click();
    // Recalculating must keep the third decimal; rounding T again at this point could move R away
    // from the fitted result.
    EXPECT_EQ(form->EditT->text(), "7,205");
    EXPECT_EQ(form->EditVS1->text(), r);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();

    // The dimension of T: a dark line from the ground line (y 30) to 30 + px(T), left of the column,
    // ending there (the layers' dimension on the right goes on down).
    const draw::Bitmap bm = form->DrawScheme(200);
    const int bottom = 30 + draw::MetersToPixels(200, 7.205);
    // A pixel counts as dark below a grey level of 60, which leaves out the lighter parts of the
    // drawing.
    const auto dark = [&bm](int x, int y) { return qGray(bm.pixel(x, y).rgb()) < 60; };
    int line = -1;
    // Goes through the columns of the left half and stops at the first match; line stays -1 when
    // there is none, and that fails the check below.
    for (int x = 0; x < bm.width() / 2 && line < 0; ++x) {
        // The pixel 10 below the expected end has to be light, which rules out lines that run
        // deeper than T. The run is tested from 34 to 3 above the end, so the two end marks do not
        // matter.
        bool run = !dark(x, bottom + 10);
        for (int y = 34; run && y <= bottom - 3; ++y) run = dark(x, y);
        if (run) line = x;
    }
    EXPECT_GE(line, 0);

    // Its sweep is refused by the depth's own title while not every construction is listed.
    form->frmSech1->SetListMode(1);
    // The focused field decides which parameter the popup is about, and the message names To
    // accordingly.
    form->EditGlub->setFocus();
    rec.clear();
    EXPECT_FALSE(form->PopupMenu1Popup());
    EXPECT_EQ(rec.texts(), QStringList{"Для подбора параметра \"То - расстояние от поверхности земли до заземлителя\" "
                                       "необходимо, чтобы были доступны все конструкции и размеры заземлителей панели "
                                       "выбора конструкции заземлителя."});
}

using UGlubNap = VertFixture<TUGlubNapF>;

TEST_F(UGlubNap, TheExampleAndTheEmptyGrid)
{
    // An electrode starting at the surface has no depth of the top, so code shared with the other
    // forms has to expect a null EditGlub here.
    EXPECT_EQ(form->EditGlub, nullptr);
    setGlubNap(form, {{"суглинок", "120", "1", "120", "5", "", ""}}, "50", "0,012");
    // setGlubNap computes the lengths without thickening the layer, so the mean is 11/(5/120) =
    // 264 until the calculation runs.
    EXPECT_EQ(form->EditPsr->text(), "264");  // 11 over the 5 m the layer covers
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The calculation has thickened the only layer from 5 to 11 m. It now covers the electrode,
    // and the mean returns to the layer's own 120.
    EXPECT_EQ(gridColumn(form->LayerGrid1, 4), QStringList{"11"});
    EXPECT_EQ(form->EditPsr->text(), "120");
    EXPECT_EQ(form->EditVS1->text(), "11,17");
    EXPECT_EQ(form->EditRaschet->text(), "R = 120/(2*3,1416*11) * [Ln(4*11/0,25)+50/120*Ln(0,25/0,012)] = 11,17 Ом");

    // The only layer is at row 1, and deleting it leaves the grid empty.
    form->LayerGrid1->setCurrentRow(1);
    form->LayerGrid1->btnDeleteClick();
    // The grid has no status line: "Расчет" stays enabled and says what is missing.
    ASSERT_TRUE(form->btnScore->isEnabled());
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Заполните таблицу параметров слоев основного грунта."});
    // The refused calculation also removes the mean and the result of the previous one, so nothing
    // stale stays on display.
    EXPECT_EQ(form->EditPsr->text(), "");
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(UGlubNap, OpensFromTheVerticalFormsWithFill)
{
    auto* host = qobject_cast<TUVertNapF*>(app::formByClass("TUVertNapF"));
    ASSERT_TRUE(host);
    QMenu* menu = host->ButtonFrame1->PopupMenuScore;
    // The items get their state when the menu is about to open, so the handler is called before
    // the item is looked up.
    host->ButtonFrame1PopupMenuScorePopup(menu);
    auto* item = menu->findChild<QAction*>("popUGlubNapF");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    // The lookup by class returns the form the menu item has opened, so its visibility and buttons
    // can be checked from here.
    auto* opened = qobject_cast<TUGlubNapF*>(app::formByClass("TUGlubNapF"));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_FALSE(opened->ButtonFrame1->btnShodScore->isEnabled());
    // Both forms were obtained by class name and not created by this test, so they are closed here
    // and do not stay open for the next one.
    opened->close();
    host->close();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(DGlubNap, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    // Without a folder in the environment variable the test is skipped, so an ordinary run writes
    // no image files.
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    setGlubNap(form, TwoOver);
    form->btnScore->click();
    // Pending layout and paint events are handled before each grab; otherwise the image could show
    // the window before its last update.
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/DGlubNapF.png"));
    form->PageControl2->setCurrentIndex(1);
    form->PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/DGlubNapF-fill.png"));
    EXPECT_TRUE(form->DrawScheme(200).image.save(folder + "/DGlubNapF-scheme.png"));

    TDGlubNapF1 second;
    second.show();
    // A form created by the test itself is reported as activated by a direct call, so this does
    // not depend on the platform activating the window.
    formactivation::windowActivated(&second);
    setGlubNap(&second, TwoOver);
    second.btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(second.grab().save(folder + "/DGlubNapF1.png"));

    TUGlubNapF surface;
    surface.show();
    formactivation::windowActivated(&surface);
    setGlubNap(&surface, TwoOver);
    surface.btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(surface.grab().save(folder + "/UGlubNapF.png"));
    EXPECT_TRUE(surface.DrawScheme(200).image.save(folder + "/UGlubNapF-scheme.png"));
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(UGlubNap, AdviceAndInstallationFollowTheSettings)
{
    setGlubNap(form, TwoOver);
    // Shipped settings: advice by the least layer resistivity, the installation by the mean.
    form->ButtonFrame1->btnLinkRo->setChecked(true);
    // In Qt setChecked does not emit clicked, so the handler is called directly to make the new
    // state take effect.
    form->ButtonFrame1btnLinkRoClick();
    EXPECT_EQ(form->frmEU1->EditP->text(), form->EditRoSr0->text());
    EXPECT_TRUE(form->frmEU1->EditP->toolTip().endsWith(
        "Синхронизация по среднему удельному сопротивлению основного грунта по глубине скважины."));
    db::exec("UPDATE params SET Kor_NSloy_Nap = 1, KorGrunt = 1, SinhrNSloyNap = 1", {});
    // The settings were changed in the database behind the open form; this handler is the step
    // after which the form is expected to follow them.
    form->ButtonFrame1btnMaterialClick();
    EXPECT_EQ(form->frmSech1->RoEdit, form->pFrame->EditRo);
    EXPECT_TRUE(form->frmSech1->btnRecMat->toolTip().endsWith("по расчетному удельному сопротивлению грунта-наполнителя"));
    EXPECT_EQ(form->lblRoMin->text(), "");
    // The fill's correction factor is 1, so its calculated ρ equals the 20 typed here, and EditP
    // has to follow at once.
    form->pFrame->EditRo0->setText("20");
    EXPECT_EQ(form->frmEU1->EditP->text(), "20");
    EXPECT_TRUE(form->frmEU1->EditP->toolTip().endsWith("Синхронизация по удельному сопротивлению грунта-наполнителя."));
    // Only the two settings of the advice are put back. SinhrNSloyNap stays 1, so the installation
    // is still tied to the fill, and the checks below concern the advice alone.
    db::exec("UPDATE params SET Kor_NSloy_Nap = 0, KorGrunt = 0", {});
    form->ButtonFrame1btnMaterialClick();
    EXPECT_EQ(form->frmSech1->RoEdit, form->EditRoMin0);
    // The star is back beside the least layer resistivity, in line with RoEdit, which points to
    // EditRoMin0 again.
    EXPECT_EQ(form->lblRoMin0->text(), "*");
}
