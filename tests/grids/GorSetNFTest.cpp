/*
 * Drives the form of a horizontal grid in multi-layer soil the way a user does and compares the
 * texts it shows with worked numbers. Soil layers are set first, because a calculation reduces
 * them to a two-layer model (H1э, H2э, ρ1э/ρ2э) from which ρэ and R follow. calculate() then
 * returns the messages joined, an empty string meaning that it passed, and the result fields are
 * read after it. The same form state also feeds the report, the fitting host, the sweep table, the
 * scheme views and the saved rows. Expected texts use the decimal comma and the form's own
 * rounding, so a change of rounding shows up here as a different string.
 */
#include "Database.h"
#include "EUFrame.h"
#include "GorSetNU.h"
#include "GorSetNFixture.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "ReportWindow.h"
#include "btnFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

namespace {

class GorSetN : public GorSetNFixture<TGorSetNF> {
protected:
    // Loam over sand: T above the first bottom, Hрасч capped at 10 m.
    void twoLayers() { setLayers({layer("суглинок", "100", "2"), layer("песок", "300", "30")}); }
};

}  // namespace

TEST_F(GorSetN, DefaultGridAndItsCalculation)
{
    // The form opens with A 3, B 2, Nг = Nв = 5 and T 0,7: S = 3·2·5·5 = 150, L = 3·5·6 + 2·5·6 =
    // 150 and L/√S = 150/√150 = 12,24745.
    EXPECT_EQ(form->EditS->text(), "150");
    EXPECT_EQ(form->EditL->text(), "150");
    EXPECT_EQ(form->EditL_S->text(), "12,24745");
    twoLayers();
    EXPECT_EQ(calculate(), "");
    // Hрасч = 0,2·150 + 0,7 capped at 10: H1э = H1 = 2, the rest of the model in the sand.
    EXPECT_EQ(form->EditHe1->text(), "2");
    EXPECT_EQ(form->EditHe2->text(), "8");
    EXPECT_EQ(form->EditPe2->text(), "300");
    EXPECT_EQ(form->EditPe1_Pe2->text(), "0,333");
    // (H1э − T)/√S = (2 − 0,7)/√150.
    EXPECT_EQ(form->EditH_T_S->text(), "0,1061446");
    const QString pe = form->EditPe->text();
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 0,444*" + pe + "/Корень(150) + " + pe + "/150 = " + form->EditVS1->text() + " Ом");
    // Worked from ρэ as the field shows it: 0,444·192/√150 + 192/150 = 6,96 + 1,28 = 8,24.
    const double r = num::round(0.444 * pe.toDouble() / std::sqrt(150.0) + num::parseOr(pe, 0) / 150, 2);
    EXPECT_EQ(form->EditVS1->text(), num::general(r));
    EXPECT_EQ(form->EditPe_Pe2->text(), "0,64");
    EXPECT_EQ(pe, "192");
    EXPECT_EQ(form->EditVS1->text(), "8,24");
    EXPECT_EQ(pe, num::general(num::round(num::parseOr(form->EditPe_Pe2->text(), 0) * 300, 2)));
}

// ρэ = ρэ/ρ2э·ρ2э is shown to 2 decimals, and R and the calculation order take it so: with a lower
// layer of 301,84 Ом м, ρэ 0,638·301,84 = 192,57392 is 192,57, whose R is 8,26 (the whole ρэ gave 8,27).
TEST_F(GorSetN, EquivalentResistivityAsShownIsTheOneROfTheOrderTakes)
{
    setLayers({layer("суглинок", "100", "2"), layer("песок", "301,84", "30")});
    ASSERT_EQ(calculate(), "");
    EXPECT_EQ(form->EditPe_Pe2->text(), "0,638");
    EXPECT_EQ(form->EditPe->text(), "192,57");
    EXPECT_EQ(form->EditVS1->text(), "8,26");
    EXPECT_EQ(form->EditRaschet->text(), "R = 0,444*192,57/Корень(150) + 192,57/150 = 8,26 Ом");
}

TEST_F(GorSetN, ChecksInTheirOrderWithTheirBounds)
{
    struct Case {
        const char *a, *b, *ng, *nv, *t;
        QString message;  // empty: passes
    };
    const QString side = "Ошибка. Длина ячейки горизонтальной сетки A не должна превышать 30 м.";
    const QString density = "Ошибка. Плотность горизонтальной сетки L/Корень(S) должна быть в пределах от 4 до 34.";
    const QString deep = "Глубина заложения горизонтальной сетки превышает максимально допустимую расчетную глубину "
                         "двухслойной модели земли (Нрасч.макс. = 10 м, см. диалог \"Параметры программы\", вкладка "
                         "\"Двухслойные модели\", панель \"Двухслойная модель земли для заземляющих устройств, содержащих "
                         "только горизонтальные проводники\").";
    setLayers({layer("суглинок", "100", "40")});
    // Most cases sit on a bound or just past it. T = 10 still meets the 10 m limit and fails on
    // the relative depth instead, while 10,01 is refused for the depth itself. The last grid has S
    // = 16 and L = 328, so L/√S = 82, far above 34.
    const Case cases[] = {
        {"30", "2", "5", "5", "0,7", QString()},
        {"30,01", "2", "5", "5", "0,7", side},
        {"3", "3", "1", "1", "0,7", QString()},  // L/√S = 4 exactly
        {"3", "2", "5", "5", "10", "Ошибка. Относительная глубина заложения горизонтальной сетки (H1э-T)/Корень(S) должна быть в пределах от 0,00625 до 100."},
        {"3", "2", "5", "5", "10,01", deep},
        {"3", "2", "5", "5", "", "Введите значение глубины заложения."},
        {"0,1", "0,1", "40", "40", "0,7", density},
    };
    for (const Case& c : cases) {
        // All five inputs are typed for each case, so nothing carries over from the case before.
        typeGrid(c.a, c.b, c.ng, c.nv, c.t);
        const QString shown = calculate();
        // A passing case must give no message at all; a refused one is matched by its beginning
        // only.
        if (c.message.isEmpty()) EXPECT_EQ(shown, "") << c.a << ' ' << c.ng;
        else EXPECT_TRUE(shown.startsWith(c.message)) << shown.toStdString();
    }
}

TEST_F(GorSetN, RatioBoundOfTheModelLayers)
{
    // One layer to the calculation depth: ρ1э = ρ2э; ratios from two layers.
    // The model shows ρ1э/ρ2э to 3 decimals: 100/801 shows 0,125 and passes, 100/810 shows 0,123.
    for (auto [ro2, ok] : {std::pair{"801", true}, std::pair{"810", false}, std::pair{"12,5", true}, std::pair{"12,49", false}}) {
        // ρ1э stays 100, so the upper bound is met from the other side: 100/12,5 = 8 passes and
        // 100/12,49 = 8,006 does not.
        setLayers({layer("суглинок", "100", "2"), layer("песок", ro2, "30")});
        const QString shown = calculate();
        EXPECT_EQ(shown.isEmpty(), ok) << ro2 << ' ' << shown.toStdString();
    }
    // The rounding belongs to compute() itself, not just to the field: 100/800,08 = 0,12499 comes
    // back as 0,125.
    EXPECT_DOUBLE_EQ(gorsetnf::compute(100, 800.08, 2, 0.7, 150, 150, 12.24745).p1p2, 0.125);
}

TEST_F(GorSetN, EmptyTableAndThinLayersAreRefused)
{
    // No layers have been set yet, so the calculation stops at the table.
    EXPECT_EQ(calculate(), "Заполните таблицу параметров слоев грунта.");
    // Too thin a table is thickened to Hрасч by the calculation's own reduction.
    setLayers({layer("суглинок", "100", "1"), layer("песок", "300", "2")});
    EXPECT_EQ(calculate(), "");
    // Hрасч is 10 m and the upper layer takes 1 m, so the last layer grows from 2 to 10 − 1 = 9 m.
    // The calculation writes this into the table as well as into H2э.
    EXPECT_EQ(form->LayerGrid1->row(2).h, "9");
    EXPECT_EQ(form->EditHe2->text(), "9");
}

TEST_F(GorSetN, SavedCopiedAndPastedWithTheLayers)
{
    twoLayers();
    typeGrid("4", "3", "4", "6", "0,8");
    ASSERT_EQ(calculate(), "");
    const QString r = form->EditVS1->text();
    // The name has to be queued before the save, which takes it as its input.
    rec.queueInput(QString("Сетка N"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT Ro0_nap FROM DGlubNap0 WHERE Tip = 22").toString(), "4");
    // Column names do not follow the inputs: T holds Nв (6), and the depth of 0,8 m is in Da.
    EXPECT_EQ(db::scalar("SELECT T FROM DGlubNap0 WHERE Tip = 22").toString(), "6");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT Da FROM DGlubNap0 WHERE Tip = 22").toDouble(), 0.8);
    // One row per layer. The count has no filter, so it relies on the table holding no other
    // layers.
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM DGlubNap1").toInt(), 2);

    form->ButtonFrame1btnCopyClick();
    // Grid and layers are both changed after the copy, so the values checked below can only come
    // from the paste.
    typeGrid("6", "6", "2", "2", "0,5");
    setLayers({layer("глина", "40", "30")});
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditNv->text(), "6");
    EXPECT_EQ(form->EditT->text(), "0,8");
    EXPECT_EQ(form->LayerGrid1->layerCount(), 2);
    EXPECT_EQ(form->EditS->text(), "288");
    // R is back without a call of calculate(): the paste alone has to bring the result with it.
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(GorSetN, FittingJudgesTheGridAndTheLookup)
{
    twoLayers();
    ASSERT_EQ(calculate(), "");
    // start() comes before the first compute(); setValue() then changes one input by name, and the
    // next compute() judges the whole grid again.
    FitHost host = form->fitHost();
    host.start();
    const FitStep step = host.compute();
    ASSERT_TRUE(step.valid);
    EXPECT_EQ(num::general(step.r), form->EditVS1->text());
    host.setValue(TGorSetNForm::AName, 31);
    EXPECT_FALSE(host.compute().valid);
    // A returns to 3 first, so that the refusal below comes from the density alone: S = 9600, L =
    // 8200, L/√S ≈ 83,7.
    host.setValue(TGorSetNForm::AName, 3);
    host.setValue(TGorSetNForm::NgName, 40);  // L/√S beyond 34
    host.setValue(TGorSetNForm::NvName, 40);
    EXPECT_FALSE(host.compute().valid);
}

TEST_F(GorSetN, RangeLabelsNeedTheirInputs)
{
    twoLayers();
    ASSERT_EQ(calculate(), "");
    EXPECT_TRUE(form->lblRangeA->text().startsWith('(')) << form->lblRangeA->text().toStdString();
    EXPECT_TRUE(form->lblRangeT->text().startsWith('('));
    // Text that is no number leaves B unknown. The other inputs' ranges depend on B through S and
    // L, so they fall back to "?".
    type(form->EditB, "x");
    EXPECT_EQ(form->lblRangeA->text(), "?");
    EXPECT_EQ(form->lblRangeNg->text(), "?");
    EXPECT_EQ(form->lblRangeT->text(), "?");
}

TEST_F(GorSetN, LinkedDepthChangeMovesTheCellsByDepthOnly)
{
    twoLayers();
    ASSERT_EQ(calculate(), "");
    // The link must be on before T is typed, as it acts on the typed change.
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    // H1э = 2: T = 1,99 leaves D = 0,01, so √S ≤ 1,6 — the sides and counts shrink.
    type(form->EditT, "1,99");
    const double s = num::parseOr(form->EditS->text(), 0);
    // The least relative depth, 0,00625, turned round: √S·0,00625 may not exceed H1э − T = 0,01.
    // The default grid would need 0,077. The small excess allows for floating-point error.
    EXPECT_LE(std::sqrt(s) * 0.00625, 0.0100001) << form->EditS->text().toStdString();
}

TEST_F(GorSetN, ReportsFollowTheCappedModel)
{
    twoLayers();
    ASSERT_EQ(calculate(), "");
    form->ButtonFrame1->btnPicture->setChecked(false);
    for (bool pictures : {false, true}) {
        // The report window is one shared instance, so text left from an earlier pass could
        // satisfy the checks of this one. There may be no document before the first report.
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        const QString text = ReportWindow::instance().document()->toPlainText();
        for (const char* line :
             {"Горизонтальная сетка в многослойной земле.", "S = 3*2*5*5 = 150 м 2.", "L = 3*5*(5+1) + 2*5*(5+1) = 150 м.",
              "Hрасч. = 0,2*150+0,7 = 30,7 м.", "Так как Hрасч.>10 м, то Нрасч.=10 м.",
              "Так как Т<H1, то верхний слой двухслойной модели земли полностью располагается в слое № 1",
              "H2Э = 10-2 = 8 м.", "L/(S) 1/2 = 150 / (150) 1/2 = 12,24745.", "(H1Э-T)/(S) 1/2 = (2-0,7) / (150) 1/2 = 0,1061446.",
              "ρЭ = ρЭ/ρ2Э * ρ2Э = 0,64*300 = 192 Ом м."})
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << pictures << line << "\n" << text.toStdString();
        if (!pictures) {
            EXPECT_TRUE(text.contains("R = 0,444 * 192 / (150) 1/2 + 192 / 150 = 8,24 Ом.")) << text.toStdString();
        }
    }
}

// The last layer thickened by the calculation to Hрасч: the layer list and the mean of the lower
// model layer write the thickness the reduction took («ρ2Э = (33*0,6 + 27*2) / 8,3 = 27,434» stood
// beside «Н3 = 7,7 м»), each layer in a paragraph of its own.
TEST_F(GorSetN, AThickenedLastLayerIsWrittenAsTheReductionTookIt)
{
    // The first layer carries a correction factor: 40·1,3 = 52 is the resistivity the model uses,
    // and the report has to write out that product.
    setLayers({{"глина", "40", "1,3", "52", "1,7", "", ""}, layer("глина", "33", "0,6"), layer("глина", "27", "2")});
    ASSERT_EQ(calculate(), "");
    // 10 − 1,7 − 0,6 = 7,7 m. The lower model layer is then 0,6 + 7,7 = 8,3 m thick, the divisor
    // expected in the report.
    ASSERT_EQ(form->LayerGrid1->rows().last().h, "7,7");
    form->ButtonFrame1->btnPicture->setChecked(false);
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(false);
    // toPlainText() gives each paragraph break as \n, so the expected text also fixes where each
    // layer's paragraph ends.
    const QString text = ReportWindow::instance().document()->toPlainText();
    for (const char* line : {"с учетом поправочного коэффициента ρ1 = 40*1,3 = 52 Ом м; толщина слоя Н1 = 1,7 м; \n- 2-й слой: глина; "
                             "удельное сопротивление ρ2 = 33 Ом м; толщина слоя Н2 = 0,6 м; \n- 3-й слой: глина; удельное "
                             "сопротивление ρ3 = 27 Ом м; толщина слоя Н3 = 7,7 м.\n\nПриведение многослойного грунта",
                             "ρ2Э = (33*0,6 + 27*7,7) / 8,3 = 27,43 Ом м."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

TEST_F(GorSetN, ScreenshotWhenAsked)
{
    // saveShots() calculates by itself, so only the layers are set here.
    twoLayers();
    saveShots("GorSetNF");
}

TEST_F(GorSetN, SweepOfTheDepthListsTheOtherValues)
{
    twoLayers();
    ASSERT_EQ(calculate(), "");
    form->frmEU1->EditRtreb->setText("1");  // out of reach: the whole stored range is tried
    GridSweepTable t;
    // The sweep opens a modal dialog, so the reader has to be registered before it starts. It
    // fills t by reference and closes the dialog.
    gridReadNextSweepTable(t);
    form->SweepParameter(form->EditT, true);
    EXPECT_EQ(t.headers.join('|'), "T, м|A, м|B, м|Nг, шт.|Nв, шт.|H1э, м|R, Ом");
    ASSERT_FALSE(t.rows.isEmpty());
    // The swept value leads the row, followed by the other inputs in form order and H1э; R is left
    // open.
    EXPECT_TRUE(t.rows.front().startsWith("0,5|3|2|5|5|2|")) << t.rows.front().toStdString();
}

TEST_F(GorSetN, ALookupWithoutACellGivesNoResult)
{
    twoLayers();
    // A pass with the full table shows that the refusal below comes from the deleted row.
    ASSERT_EQ(calculate(), "");
    // ρ1э/ρ2э = 0,333, L/√S = 12,2, (H1э − T)/√S = 0,106: one corner of the cell deleted.
    db::exec("DELETE FROM gor_setka WHERE P1_P2 = 0.25 AND L_S = 10 AND H_T_S = 0.2");
    const QString shown = calculate();
    EXPECT_FALSE(shown.isEmpty());
    // The R of the earlier pass must not stay on the form beside a refusal.
    EXPECT_EQ(form->EditVS1->text(), "");
    FitHost host = form->fitHost();
    host.start();
    EXPECT_FALSE(host.compute().valid);
}

TEST_F(GorSetN, SchemeDrawsTheGridOverTheLayers)
{
    twoLayers();
    ASSERT_EQ(calculate(), "");
    const std::vector<draw::Bitmap> views = form->DrawSchemeViews(200);
    ASSERT_EQ(views.size(), 3u);
    for (const draw::Bitmap& v : views) EXPECT_GT(v.image.width(), 100);
    type(form->EditNg, "1");  // one cell along A
    EXPECT_EQ(form->DrawSchemeViews(200).size(), 3u);
}

TEST_F(GorSetN, LinkedSweepMovesTheOtherValuesAsATypedChange)
{
    // The grid 0,05 m above the first bottom: the depth bound holds A below 3 once B moves.
    setLayers({layer("суглинок", "100", "0,75"), layer("песок", "300", "30")});
    // setLayers() alone refreshes the model: H1э is there without a calculation.
    ASSERT_EQ(form->EditHe1->text(), "0,75");
    form->frmEU1->EditRtreb->setText("0,001");
    // Each call needs a fresh table, since the reader appends rows. value(0) gives an empty string
    // when there are none, which fails the comparison instead of reading out of range.
    const auto firstRow = [this] {
        GridSweepTable t;
        gridReadNextSweepTable(t);
        form->SweepParameter(form->EditB, true);
        return t.rows.value(0);
    };
    // B = 1 is the first value swept. The depth left is 0,75 − 0,7 = 0,05, so √S ≤ 8 and S ≤ 64,
    // but 3·1·25 = 75: moveLinked() has to shrink the grid, and its result is what the linked row
    // must show.
    gorsetform::Grid g{3, 1, 5, 5, 0.7};
    gorsetform::moveLinked(g, gorsetform::Input::B, 0.75);
    ASSERT_LT(g.a, 3);  // the case binds
    ASSERT_LT(g.t, 0.7);
    const QString unlinked = firstRow();
    EXPECT_TRUE(unlinked.startsWith("1|3|5|5|0,7|")) << unlinked.toStdString();
    // Both sweeps must start from the same grid. It is typed while the link is still off, or the
    // typing itself would move the other inputs.
    typeGrid("3", "2", "5", "5", "0,7");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    const QString linked = firstRow();
    const QString moved = "1|" + num::general(g.a) + '|' + num::general(g.ng) + '|' + num::general(g.nv) + '|' + num::general(g.t) + '|';
    EXPECT_TRUE(linked.startsWith(moved)) << linked.toStdString() << " / " << moved.toStdString();
}

TEST_F(GorSetN, PictureHasAPageOfItsOwn)
{
    EXPECT_EQ(form->PageControl1->tabText(0), " Изображение ");
    EXPECT_EQ(form->PageControl1->tabText(1), " Условия ");
    EXPECT_EQ(form->Image1->parentWidget(), form->PageControl1->widget(0));
}

// S to 2 decimals, which the density and R divide by through its root: cells of 1 cm give S 0,
// refused in the guard's words before the density (which read it as 0,0025 and refused 4000).
TEST_F(GorSetN, AnAreaThatRoundsToZeroIsRefusedNotDividedBy)
{
    twoLayers();
    for (QLineEdit* e : {form->EditA, form->EditB}) {
        e->setFocus();
        e->setText("0,01");
    }
    // S follows the typing, so it already reads 0 before the calculation is asked for.
    EXPECT_EQ(form->EditS->text(), "0");
    const QString said = calculate();
    EXPECT_TRUE(said.startsWith("Ошибка. При заданных значениях расчетная формула неприменима: значение площади сетки S получается "
                                "равным нулю в пределах точности формы."))
        << said.toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}
