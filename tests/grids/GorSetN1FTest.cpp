/*
 * Drives the horizontal grid form through its fixture and compares shown fields, messages,
 * database rows and report text with figures worked out by hand. Most cases type a grid with
 * typeGrid(), set soil layers, then call calculate(), whose returned text is empty on success and
 * otherwise holds the message shown. Expected results are built from the rounded values on the
 * form, so a change of rounding fails here as surely as a change of formula. The last test needs
 * no form: it calls the condition functions directly at the edges of their ranges.
 */
#include "CoefLookup.h"
#include "CreateZUU.h"
#include "Database.h"
#include "EUFrame.h"
#include "GorSetN1U.h"
#include "GorSetNRanges.h"
#include "GorSetNFixture.h"
#include "HistGlubU.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "btnFrame.h"

#include <QDir>
#include <QLabel>
#include <QTextDocument>
#include <QToolButton>

namespace {

// SetUp() leaves every case with round steel of 12 mm but no soil layers, so a case must call
// twoLayers() or setLayers() before it can expect a result. The expected D/√S values all rest on
// that diameter.
class GorSetN1 : public GorSetNFixture<TGorSetN1F> {
protected:
    // Loam over sand: the grid at 0,7 m in the loam, Hрасч capped at 10 m.
    void twoLayers() { setLayers({layer("суглинок", "100", "1,5"), layer("песок", "300", "30")}); }
    // Round steel of 12 mm: D = 0,012 m.
    void roundSteel()
    {
        // The section is chosen before the diameter, and cmbSechChange() runs before cmbDiam is
        // searched. If no section name matches, the loop ends silently and the assertion on the
        // diameter reports the section that stayed selected.
        TfrmSech* f = form->frmSech1;
        f->SetListMode(0);
        for (int i = 0; i < f->cmbSech->count(); ++i)
            if (f->cmbSech->itemText(i).contains(QStringLiteral("круглая"))) {
                f->cmbSech->setCurrentIndex(i);
                f->cmbSechChange();
                break;
            }
        ASSERT_TRUE(TfrmSech::selectText(f->cmbDiam, QStringLiteral("0,012"))) << f->cmbSech->currentText().toStdString();
        f->cmbDiamChange();
        // S, L and the ratios are brought up to date with the new diameter, since the default-grid
        // case reads D/√S before any calculation.
        form->UpdateAreaAndLength();
    }
    void SetUp() override
    {
        // The base set-up comes first because roundSteel() already works on the form. A fatal
        // failure in either keeps the test body from running.
        GorSetNFixture<TGorSetN1F>::SetUp();
        roundSteel();
    }
    // The grid of 15 × 10 m (cells 3 × 2 m) that the cases below were worked out on.
    void cells3By2()
    {
        // Sides 3·5 = 15 m and 2·5 = 10 m give S = 150 and √S = 12,247. L = 6·15 + 6·10 = 150 as
        // well, so m = 150/(2·12,247) − 1 = 5,124.
        typeGrid("3", "2", "5", "5", "0,7");
        form->UpdateAreaAndLength();
    }
};

}  // namespace

// The default grid of 25 × 25 m calculates with an upper layer of 1,5 m and of 3 m: (H1э − T)/√S
// stays within 0,1 (the grid of 15 × 10 m once refused the 3 m layer).
TEST_F(GorSetN1, DefaultGridAndItsCalculation)
{
    // Five cells of 5 m a side: S = 25·25 = 625, L = 2·6·25 = 300, m = 300/(2·25) − 1 = 5. With √S
    // = 25, D/√S = 0,012/25 = 0,00048 and T/√S = 0,7/25 = 0,028.
    EXPECT_EQ(form->EditS->text(), "625");
    EXPECT_EQ(form->EditL->text(), "300");
    EXPECT_EQ(form->EditM->text(), "5");
    EXPECT_EQ(form->EditD_S->text(), "0,00048");
    EXPECT_EQ(form->EditT_S->text(), "0,028");
    EXPECT_FALSE(form->EditL_S->isVisibleTo(form));
    setLayers({layer("суглинок", "100", "3"), layer("песок", "300", "30")});
    EXPECT_EQ(calculate(), "");
    // (3 − 0,7)/25 = 0,092, just under the limit of 0,1; with √S = 12,247 the same layer would
    // give 0,188.
    EXPECT_EQ(form->EditH_T_S->text(), "0,092");
    twoLayers();
    ASSERT_EQ(calculate(), "");
    // Hрасч = 0,2·300 + 0,7 capped at 10: H1э = H1 = 1,5, the rest in the sand.
    EXPECT_EQ(form->EditHe1->text(), "1,5");
    // 100/300 is shown as 0,333, and the lookup below takes this rounded figure; the exact third
    // could interpolate to a different value.
    EXPECT_EQ(form->EditPe1_Pe2->text(), "0,333");
    EXPECT_EQ(form->EditH_T_S->text(), "0,032");
    // The three lookups with the values the form shows, and R from them.
    const double ap = *coef::InterpolateGorSet1Ap(0.00048, 5).value;
    const double dh = *coef::InterpolateGorSet1DH(0.028, 5).value;
    const double pep2 = *coef::InterpolateGorSet1PeP2(0.333, 5, 0.032).value;
    EXPECT_EQ(form->EditKoefA->text(), num::general(ap));
    EXPECT_EQ(form->EditdH->text(), num::general(dh));
    EXPECT_EQ(form->EditPe_Pe2->text(), num::general(pep2));
    // ρэ is rounded to two decimals by formatting and parsing back, because R is expected from the
    // shown ρэ and not from the full product.
    const double pe = num::parseOr(num::format("0.##", pep2 * 300), 0);
    EXPECT_EQ(form->EditPe->text(), num::general(pe));
    const QString r = num::general(num::round(ap * dh * pe / std::sqrt(625.0), 2));
    EXPECT_EQ(form->EditVS1->text(), r);
    EXPECT_EQ(form->EditRaschet->text(), "R = " + form->EditKoefA->text() + " * " + form->EditdH->text() + " * "
                                             + form->EditPe->text() + " / Корень(625) = " + r + " Ом");
}

TEST_F(GorSetN1, ChecksInTheirOrderWithTheirBounds)
{
    // Several rows break more than one condition, so they fix the order of the checks as well as
    // the bounds. With cells of 0,1 m, √S = 0,5 puts D/√S at 0,024 and T/√S at 1,4, both too
    // large, and D/√S must be the one named.
    struct Case {
        const char *a, *b, *ng, *nv, *t;
        QString message;  // empty: passes
    };
    const QString deep = "Глубина заложения горизонтальной сетки превышает максимально допустимую расчетную глубину "
                         "двухслойной модели земли (Нрасч.макс. = 10 м, см. диалог \"Параметры программы\", вкладка "
                         "\"Двухслойные модели\", панель \"Двухслойная модель земли для заземляющих устройств, содержащих "
                         "только горизонтальные проводники\").";
    const QString m = "Ошибка. Расчетное число ячеек на сторону горизонтальной сетки m должно быть в пределах от 1 до 16.";
    twoLayers();
    // A and B of 1 m with 16 cells a side: S = 256, L = 2·17·16 = 544, m = 544/32 − 1 = 16, which
    // is allowed. With 17 cells the same sum gives m = 17.
    const Case cases[] = {
        {"1", "1", "16", "16", "0,7", QString()},  // m = 16 exactly
        {"1", "1", "17", "17", "0,7", m},
        {"30", "2", "5", "5", "0,7", QString()},
        {"30,00004", "2", "5", "5", "0,7", QString()},
        {"30,0001", "2", "5", "5", "0,7", "Ошибка. Длина ячейки горизонтальной сетки A не должна превышать 30 м."},
        {"3", "30,0001", "5", "5", "0,7", "Ошибка. Ширина ячейки горизонтальной сетки B не должна превышать 30 м."},
        // D/√S = 0,012/0,5 beyond 0,002.
        {"0,1", "0,1", "5", "5", "0,7", "Ошибка. Отношение диаметра проводника горизонтальной сетки к корню квадратному "
                                        "из ее площади D/Корень(S) должно быть в пределах от 0,000125 до 0,002."},
        // T/√S = 0,01/12,2 below 0,001.
        {"3", "2", "5", "5", "0,01", "Ошибка. Отношение глубины заложения горизонтальной сетки к корню квадратному из ее "
                                     "площади T/Корень(S) должно быть в пределах от 0,001 до 0,2."},
        // (H1э − T)/√S = 1,3/12,2 above 0,1.
        {"3", "2", "5", "5", "0,2", "Ошибка. Относительная глубина заложения горизонтальной сетки (H1э-T)/Корень(S) должна "
                                    "быть в пределах от 0,005 до 0,1."},
        // T at the cap passes its own check; T/√S = 0,82 then breaks the method.
        {"3", "2", "5", "5", "10", QString("Ошибка. Отношение глубины заложения")},
        {"3", "2", "5", "5", "10,01", deep},
        {"3", "2", "5", "", "0,7", "Введите значение количества ячеек по вертикали (ширине) сетки."},
    };
    for (const Case& c : cases) {
        typeGrid(c.a, c.b, c.ng, c.nv, c.t);
        const QString shown = calculate();
        if (c.message.isEmpty()) {
            EXPECT_EQ(shown, "") << c.a << ' ' << c.ng;
        } else {
            // Only the start of the message is compared, which lets the row with T = 10 give a
            // shortened text. A refusal must also clear the result left by an earlier row that
            // passed.
            EXPECT_TRUE(shown.startsWith(c.message)) << c.a << ' ' << c.t << ' ' << shown.toStdString();
            EXPECT_EQ(form->EditVS1->text(), "");
        }
    }
}

TEST_F(GorSetN1, EmptyTableAndConstructionAreRefusedFirst)
{
    // The button is disabled while there are no layers, yet a calculation started all the same
    // must name the empty table. Once layers exist, the empty diameter is the next thing asked
    // for.
    EXPECT_FALSE(form->btnScore->isEnabled());
    EXPECT_EQ(calculate(), "Заполните таблицу параметров слоев грунта.");
    twoLayers();
    form->frmSech1->EditDiam0->setText("");
    EXPECT_EQ(calculate(), "Введите значение диаметра заземлителя.");
}

TEST_F(GorSetN1, RangeLabelsOfTheMethod)
{
    cells3By2();
    twoLayers();
    ASSERT_EQ(calculate(), "");
    // T: 0,001·√150 .. 0,2·√150 narrowed to H1э − 0,1·√150 (below 0: 0) .. H1э − 0,005·√150.
    EXPECT_EQ(form->lblRangeT->text(), "(0,276 .. 1,438)");
    // A for B 2, 5 × 5, T 0,7, H1э 1,5, D 0,012: the greatest lower bound is the depth's
    // (0,8/0,1)²/50 = 1,28 (density 0,067, D 0,72, T 0,245); the upper one 30 (density 60,155).
    EXPECT_EQ(form->lblRangeA->text(), "(1,28 .. 30)");
    // The seven flags tell which inputs can be used. A range depends on the other inputs and not
    // on its own: clearing aOk turns the ranges of B and T into "?" and leaves that of A
    // unchanged.
    gorsetn::Inputs1 in{3, 2, 5, 5, 0.7, 1.5, 0.012, true, true, true, true, true, true, true};
    EXPECT_EQ(gorsetn::Range1A(in), form->lblRangeA->text());
    in.aOk = false;
    EXPECT_EQ(gorsetn::Range1B(in), "?");
    EXPECT_EQ(gorsetn::Range1T(in), "?");
    EXPECT_EQ(gorsetn::Range1A(in), form->lblRangeA->text());  // A itself is not needed
    type(form->EditB, "x");
    EXPECT_EQ(form->lblRangeA->text(), "?");
    EXPECT_EQ(form->lblRangeNg->text(), "?");
}

TEST_F(GorSetN1, SpinOfASideStopsAt30)
{
    type(form->EditA, "29,95");
    auto* tenth = form->findChild<TSpinButton*>("btnA01");
    auto* hundredth = form->findChild<TSpinButton*>("btnA001");
    ASSERT_TRUE(tenth && hundredth);
    // 29,95 + 0,1 would pass 30, so the step is refused whole and the value is not moved to the
    // limit. The step of 0,01 still fits.
    tenth->clickUp();
    EXPECT_EQ(form->EditA->text(), "29,95");
    hundredth->clickUp();
    EXPECT_EQ(form->EditA->text(), "29,96");
}

TEST_F(GorSetN1, ModelReplacesTheConstructorsAreaAndLength)
{
    twoLayers();
    // The handler is set before the click, since the click opens the modal dialog that it has to
    // fill in and accept.
    onNextModal([] {
        zu::TCreateZUF* c = zu::CreateZUF();
        c->EditB_->setText("2,35");
        c->EditM_->setText("7");
        c->EditS_->setText("280");
        c->EditLgm_->setText("270");
        c->accept();
    });
    form->btnModelClick();
    EXPECT_EQ(form->EditA->text(), "2,35");
    EXPECT_EQ(form->EditNv->text(), "7");
    // The 280 and 270 entered in the dialog are dropped, and both figures are worked out from the
    // cells: a side of 2,35·7 = 16,45 m gives S = 270,6025 and L = 2·8·16,45 = 263,2.
    EXPECT_EQ(form->EditS->text(), "270,6");
    EXPECT_EQ(form->EditL->text(), "263,2");
}

TEST_F(GorSetN1, SavedLoadedCopiedAndPastedWithConstructionAndLayers)
{
    twoLayers();
    typeGrid("4", "3", "4", "6", "0,8");
    ASSERT_EQ(calculate(), "");
    const QString r = form->EditVS1->text();
    const QString size = form->frmSech1->cmbDiam->currentText();
    rec.queueInput(QString("Сетка 1"));
    form->ButtonFrame1btnSaveClick();
    // Column names do not match the form's letters: column A holds Nв (6) and column B holds T
    // (0,8). The 4 in column L fits both A and Nг here, so this check cannot tell them apart.
    EXPECT_EQ(db::scalar("SELECT L FROM DGlubNap0 WHERE Tip = 30").toString(), "4");
    EXPECT_EQ(db::scalar("SELECT A FROM DGlubNap0 WHERE Tip = 30").toString(), "6");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT B FROM DGlubNap0 WHERE Tip = 30").toDouble(), 0.8);
    EXPECT_EQ(db::scalar("SELECT Razmer FROM DGlubNap0 WHERE Tip = 30").toString(), size);
    // One row for each soil layer.
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM DGlubNap1").toInt(), 2);

    form->ButtonFrame1btnCopyClick();
    // Grid, layers and diameter are all changed after the copy, so the paste has to bring back
    // each of them, and the result with them.
    typeGrid("6", "6", "2", "2", "0,5");
    setLayers({layer("глина", "40", "30")});
    form->frmSech1->cmbDiam->setCurrentIndex(form->frmSech1->cmbDiam->count() - 1);
    form->frmSech1->cmbDiamChange();
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditNv->text(), "6");
    EXPECT_EQ(form->frmSech1->cmbDiam->currentText(), size);
    EXPECT_EQ(form->LayerGrid1->layerCount(), 2);
    EXPECT_EQ(form->EditS->text(), "288");
    EXPECT_EQ(form->EditVS1->text(), r);

    // The form is moved off the saved grid again; otherwise the load could do nothing and still
    // pass.
    typeGrid("6", "6", "2", "2", "0,5");
    onNextModal([] {
        auto* dlg = qobject_cast<THistGlubF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->windowTitle(), "Загрузка горизонтальной сетки.");
        EXPECT_EQ(dlg->lstPrim1->findItems("Li, м - длина проводников сетки в слое, м.", Qt::MatchExactly).size(), 1);
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditA->text(), "4");
    EXPECT_EQ(form->EditNg->text(), "4");
    EXPECT_EQ(form->EditT->text(), "0,8");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(GorSetN1, SweepSkipsAGridBeyondSixteenCells)
{
    twoLayers();
    typeGrid("1", "1", "16", "16", "0,7");
    ASSERT_EQ(calculate(), "");
    form->frmEU1->EditRtreb->setText("0,001");  // out of reach: the range runs out
    // The table is handed over before the sweep starts, as SweepParameter() is what fills it.
    GridSweepTable t;
    gridReadNextSweepTable(t);
    form->SweepParameter(form->EditA, true);
    EXPECT_EQ(t.headers.join('|'), "A, м|B, м|Nг, шт.|Nв, шт.|T, м|H1э, м|R, Ом");
    ASSERT_GE(t.rows.size(), 2);
    EXPECT_TRUE(t.rows[0].startsWith("1|1|16|16|0,7|1,5|")) << t.rows[0].toStdString();
    EXPECT_FALSE(t.rows[0].endsWith("Нарушение условий"));
    // A = 2: S 512, L 816, m 17,031.
    // Refused, it computes no model: no H1э of the row before.
    EXPECT_EQ(t.rows[1], "2|1|16|16|0,7||Нарушение условий");
    EXPECT_DOUBLE_EQ(gorsetn1::geometry({2, 1, 16, 16, 0.7}, 0.012).m, 17.031);
}

TEST_F(GorSetN1, ALookupWithoutACellGivesNoResult)
{
    cells3By2();
    twoLayers();
    ASSERT_EQ(calculate(), "");
    // m = 5,124 lies between the stored 5 and 6; one of them gone for D/√S 0,0005 .. 0,001.
    db::exec("DELETE FROM gorset1_A WHERE D_S = 0.001 AND M = 6");
    const QString shown = calculate();
    EXPECT_TRUE(shown.contains("gorset1_A.DB")) << shown.toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
    // The fitting host must report the same gap as an invalid point; a number here would let a fit
    // settle on a grid that has no result.
    FitHost host = form->fitHost();
    host.start();
    EXPECT_FALSE(host.compute().valid);
}

TEST_F(GorSetN1, ReportsTellTheMethod)
{
    cells3By2();
    twoLayers();
    ASSERT_EQ(calculate(), "");
    form->ButtonFrame1->btnPicture->setChecked(false);
    for (bool pictures : {false, true}) {
        // The report window is shared, so it is emptied before each pass; text left from the first
        // pass could satisfy the checks of the second.
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        const QString text = ReportWindow::instance().document()->toPlainText();
        QStringList lines{"Горизонтальная сетка в многослойной земле.", "S = 3*2*5*5 = 150 м 2.",
                          "Глубина заложения горизонтальной сетки: Т = 0,7 м.", "D / S 1/2 = 0,012 / 150 1/2 = 0,0009798.",
                          "T / S 1/2 = 0,7 / 150 1/2 = 0,05715.", "Так как Hрасч.>10 м, то Нрасч.=10 м.",
                          "(H1Э-T)/S 1/2 = (1,5-0,7) / 150 1/2 = 0,0653197.", "m = 5,124; (H1Э-T)/S 1/2 = 0,0653197):",
                          "Aп = " + form->EditKoefA->text() + ".", "dH = " + form->EditdH->text() + "."};
        // The formulas for m and R are expected as plain text only in the pass without pictures.
        if (!pictures)
            lines << "m = 150 / (2*150 1/2) - 1 = 5,124."
                  << "R = " + form->EditKoefA->text() + " * " + form->EditdH->text() + " * " + form->EditPe->text()
                         + " / 150 1/2 = " + form->EditVS1->text() + " Ом.";
        for (const QString& line : lines) EXPECT_TRUE(text.contains(line)) << pictures << line.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(GorSetN1, ReportOfEqualModelLayersSaysSoInPlaceOfTheRatios)
{
    // Hрасч = 10 m within the first 12 m: ρ1э = ρ2э = 100 over two soil layers.
    setLayers({layer("суглинок", "100", "12"), layer("песок", "300", "30")});
    // Few sizes fit here. The side is 95 m, and D/√S = 0,012/95 = 0,000126 barely clears 0,000125,
    // which rules out cells above 19,2 m. If H1э takes the full 10 m, (10 − 0,7)/95 = 0,0979 is
    // just under 0,1, which rules out cells below 18,6 m.
    typeGrid("19", "19", "5", "5", "0,7");
    ASSERT_EQ(calculate(), "");
    ASSERT_EQ(form->EditPe1_Pe2->text(), "1");
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("Эквивалентное удельное сопротивление многослойного грунта (при ρ1Э = ρ2Э):\nρЭ = ρ1Э = ρ2Э = 100 Ом м."))
        << text.toStdString();
    EXPECT_FALSE(text.contains("Отношение эквивалентных удельных сопротивлений верхнего и нижнего")) << text.toStdString();
}

TEST_F(GorSetN1, SchemeDrawsTheGridOverTheLayersWithTheModel)
{
    twoLayers();
    ASSERT_EQ(calculate(), "");
    // Only the number of views and a least width are checked, not what is drawn in them.
    const std::vector<draw::Bitmap> views = form->DrawSchemeViews(200);
    ASSERT_EQ(views.size(), 3u);
    for (const draw::Bitmap& v : views) EXPECT_GT(v.image.width(), 100);
}

TEST_F(GorSetN1, ScreenshotWhenAsked)
{
    twoLayers();
    saveShots("GorSetN1F");
}

TEST(GorSetN1Conditions, EdgesOfTheMethod)
{
    struct Case {
        const char* what;
        QString problem;
        bool holds;
    };
    // An empty problem text means that the condition holds. The arguments of geometryProblem() are
    // A, B, m, D/√S and T/√S, and each row puts one of them at or past its bound while the rest
    // stay inside. A and m are forgiven an excess of 0,00004, whereas the ratios get no such
    // allowance: 0,1000001 is already refused.
    const Case cases[] = {
        {"ρ1э/ρ2э 0,125", gorsetn1::ratioProblem(0.125), true},
        {"ρ1э/ρ2э 0,1249", gorsetn1::ratioProblem(0.1249), false},
        {"ρ1э/ρ2э 8", gorsetn1::ratioProblem(8), true},
        {"A 30,00004", gorsetn1::geometryProblem(30.00004, 2, 5, 0.001, 0.05), true},
        {"m 16,00004", gorsetn1::geometryProblem(3, 2, 16.00004, 0.001, 0.05), true},
        {"m 0,9999", gorsetn1::geometryProblem(3, 2, 0.9999, 0.001, 0.05), false},
        {"D/√S 0,000125", gorsetn1::geometryProblem(3, 2, 5, 0.000125, 0.05), true},
        {"D/√S 0,00012499", gorsetn1::geometryProblem(3, 2, 5, 0.00012499, 0.05), false},
        {"T/√S 0,2", gorsetn1::geometryProblem(3, 2, 5, 0.001, 0.2), true},
        {"T/√S 0,20001", gorsetn1::geometryProblem(3, 2, 5, 0.001, 0.20001), false},
        {"(H1э − T)/√S 0,005", gorsetn1::depthProblem(0.005), true},
        {"(H1э − T)/√S 0,1000001", gorsetn1::depthProblem(0.1000001), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.problem.isEmpty(), c.holds) << c.what;
}
