// The box foundation in multi-layer soil on the shipped database (KHrasGor 0,2, HrasMaxGor 10).
#include "CoefLookup.h"
#include "Database.h"
#include "EUFrame.h"
#include "FundNCalc.h"
#include "FundNUnt.h"
#include "HistGlubU.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "StructureFixture.h"
#include "ReportWindow.h"
#include "btnFrame.h"

#include "Canvas.h"
#include "DrawSettings.h"
#include "SchemeBase.h"
#include <QTextDocument>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Drives the form through its own fields and buttons. Message boxes land in rec, so a quiet run is
// proved by rec.boxes() being empty, and rec.clear() has to come before counting the boxes of a
// later step.
class FundN : public StructureFixture<TFundNFrm> {
protected:
    // Replaces all layers of the grid. Each pair is resistivity and thickness as typed, with a
    // decimal comma; the resistivity goes into two columns with a "1" between them.
    void setLayers(const std::vector<std::pair<const char*, const char*>>& roH)
    {
        TLayerGrid* g = form->LayerGrid1;
        // Row 1 is the first layer, so selecting it before each delete empties the grid whatever
        // its length.
        while (g->hasLayers()) {
            g->setCurrentRow(1);
            g->btnDeleteClick();
        }
        for (const auto& [ro, h] : roH) {
            const layers::LayerRow row{QStringLiteral("суглинок"), QString::fromUtf8(ro), QStringLiteral("1"),
                                       QString::fromUtf8(ro), QString::fromUtf8(h), QString(), QString()};
            // btnAddClick takes its row from this hook. The lambda holds row by value because the
            // hook stays in the grid after row has gone out of scope.
            g->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
            g->btnAddClick();
        }
    }
    // Writes as a user does: the focus comes first because linked sizes follow the field that has
    // it. A plain setText on an unfocused field changes that field alone.
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->setText(text);
    }
};

}  // namespace

// The untouched sizes are A = 20, B = 10, C = 5 and T = 3; the tests below count on them too.
TEST_F(FundN, DefaultsWithOneThickLayerTakeKrFromTheShippedTable)
{
    setLayers({{"100", "10"}});
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // Hрасч = 0,2·20 + 3 = 7 within layer 1: a homogeneous model.
    EXPECT_EQ(form->EditHe1->text(), "7");
    // A model that lies within one soil layer has the ratio 1. The relative depth is (7 - 3)/20 =
    // 0,2.
    EXPECT_EQ(form->EditPe1_Pe2->text(), "1");
    EXPECT_EQ(form->EditH_T_L->text(), "0,2");
    // Both arguments are ratios of the default sizes, C/B = 5/10 and B/A = 10/20. The value is
    // dereferenced unchecked, so the shipped table must cover this point.
    const double kr = *coef::InterpolateKoefK(0.5, 0.5).value;
    EXPECT_EQ(form->EditK->text(), num::general(kr));
    // 0,58 is the Kр of the formula's own worked example; the form has to take its value from the
    // table instead.
    EXPECT_NE(form->EditK->text(), "0,58");
    EXPECT_EQ(form->EditK->text(), "2,695");
    EXPECT_EQ(form->EditPe->text(), "100");
    EXPECT_EQ(form->EditVS1->text(), "3,09");  // 5/3·100/(2,695·20)
    EXPECT_EQ(form->EditRaschet->text(),
              QString("R = 5*%1 / (%2*20*3) = %3 Ом").arg(form->EditPe->text(), form->EditK->text(), form->EditVS1->text()));
    // Each range is cut by the current values of the neighbours. A runs from B = 10 to 10/0,1 =
    // 100; B from the larger of 0,1*20 = 2 and C = 5 up to A = 20; C lies between T and B, and T
    // between 0 and C.
    EXPECT_EQ(form->lblRangeL->text(), "(10 .. 100)");
    EXPECT_EQ(form->lblRangeB->text(), "(5 .. 20)");
    EXPECT_EQ(form->lblRangeC->text(), "(3 .. 10)");
    EXPECT_EQ(form->lblRangeT->text(), "(0 .. 5)");
}

// R is formed from ρэ as its field shows it ("0.##"), and the line writes that text: in two layers
// ρэ/ρ2э·ρ2э has more digits than the field shows.
TEST_F(FundN, ResistanceReadsTheShownEquivalentResistivity)
{
    using Soil = std::vector<std::pair<const char*, const char*>>;
    // In the first two soils the base and the model's bottom both lie in layer 2, so ρэ is an
    // average, for the first 7/(2/100 + 5/300) = 190,909, which "0.##" shows as 190,91. The third
    // gives a true two-layer model: T = 3 is above the border at 4 m and Hрасч = 7 below it, so ρэ
    // comes from the ratio table.
    const std::vector<Soil> soils{{{"100", "2"}, {"300", "20"}}, {{"137", "1,5"}, {"41", "30"}},
                                  {{"63", "4"}, {"211", "9"}, {"97", "20"}}};
    for (const Soil& soil : soils) {
        setLayers(soil);
        rec.clear();
        form->btnScore->click();
        ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        const QString pe = form->EditPe->text();
        // Formatting the shown text again gives it back unchanged, so the field has at most two
        // decimals.
        EXPECT_EQ(pe, num::format("0.##", num::parseOr(pe, 0)));
        // R is rebuilt from the texts of the fields alone; a form that used the unrounded ρэ could
        // differ in the last digit.
        EXPECT_EQ(form->EditVS1->text(), num::general(fundn::ComputeR(20, 5, 3, num::parseOr(pe, 0), num::parseOr(form->EditK->text(), 0))))
            << pe.toStdString();
        EXPECT_EQ(form->EditRaschet->text(), QString("R = 5*%1 / (%2*20*3) = %3 Ом").arg(pe, form->EditK->text(), form->EditVS1->text()));
    }
}

TEST_F(FundN, ChecksRefuseInTheirOrder)
{
    setLayers({{"100", "30"}});
    struct Case {
        const char *a, *b, *c, *t, *start;
    };
    // The first case breaks two rules, T = 11 over the 10 m of the model and C/B = 12/10 over 1,
    // and must report the depth, which fixes that check as the earlier one. The others break one
    // rule each: B/A = 25/20, C/B = 11/10, and T = 6 over C = 5.
    for (const Case& k : {Case{"20", "10", "12", "11", "Глубина заложения фундамента превышает"},
                          Case{"20", "25", "5", "3", "Ошибка. Отношение ширины фундамента к его длине"},
                          Case{"20", "10", "11", "3", "Ошибка. Отношение высоты фундамента к его ширине"},
                          Case{"20", "10", "5", "6", "Ошибка. Глубина заложения фундамента не должна быть больше"}}) {
        SCOPED_TRACE(k.start);
        form->EditDlina->setText(k.a);
        form->EditShir->setText(k.b);
        form->EditVus->setText(k.c);
        form->EditGlub->setText(k.t);
        rec.clear();
        form->btnScore->click();
        // One box means that the checks stop at the first refusal. The size is asserted because
        // texts()[0] is read next.
        ASSERT_EQ(rec.boxes().size(), 1u);
        EXPECT_TRUE(rec.texts()[0].startsWith(k.start)) << rec.texts()[0].toStdString();
        EXPECT_EQ(form->EditVS1->text(), "");
    }
    // T = 0 names the depth with the kit's message.
    form->EditGlub->setText("0");
    rec.clear();
    form->btnScore->click();
    // value(0) gives an empty string when no box came, so the test fails here instead of reading
    // past the end of the list.
    EXPECT_TRUE(rec.texts().value(0).contains("глубины заложения фундамента"));
}

TEST_F(FundN, LinkedWidthMovesTheLengthAndALoadMovesNothing)
{
    setLayers({{"100", "30"}});
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    // B = 25 over A = 20 would break B/A <= 1, so A rises to 25. C = 5 gives C/B = 0,2 and stays.
    type(form->EditShir, "25");
    EXPECT_EQ(form->EditDlina->text(), "25");
    EXPECT_EQ(form->EditVus->text(), "5");
    // C = 1 against B = 25 is only 0,04, so B drops to 1/0,1 = 10, and T = 3 drops to C = 1.
    type(form->EditVus, "1");
    EXPECT_EQ(form->EditShir->text(), "10");
    EXPECT_EQ(form->EditGlub->text(), "1");
    // A new length moves the width into B/A >= 0,1.
    type(form->EditDlina, "120");
    EXPECT_EQ(form->EditShir->text(), "12");
    // The change runs on down the chain: B = 12 needs C to be at least 0,1*12 = 1,2.
    EXPECT_EQ(form->EditVus->text(), "1,2");
    // 12/25 = 0,48 is inside the limits, so the width is left alone and does not return to its
    // earlier value.
    type(form->EditDlina, "25");
    EXPECT_EQ(form->EditShir->text(), "12");
    form->EditShir->setText("10");  // the program's write moves nothing
    EXPECT_EQ(form->EditDlina->text(), "25");

    // The store keeps the sizes in the fields of other electrodes and gives them back.
    form->EditVus->setText("5");
    form->EditGlub->setText("3");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty()) << rec.texts().join("|").toStdString();
    // Saving asks for a name, and the queued text answers it, so it has to be queued before the
    // click.
    rec.queueInput(QString("Корпус 1"));
    form->ButtonFrame1btnSaveClick();
    // The column names do not match the letters on the form: L takes the length 25, T the width
    // 10, Da the height 5 and A the depth 3.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM DGlubNap0 WHERE Tip = 803").toDouble(), 25);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT T FROM DGlubNap0 WHERE Tip = 803").toDouble(), 10);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT Da FROM DGlubNap0 WHERE Tip = 803").toDouble(), 5);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT A FROM DGlubNap0 WHERE Tip = 803").toDouble(), 3);
    // A different width proves that the load writes the field. Linking is still on and 30 is over
    // A = 25, so the length read below also shows that no size was dragged along.
    form->EditShir->setText("30");
    // The load opens a modal dialog and waits for it, so the handler is set before the click. A
    // failed ASSERT_TRUE in the lambda leaves only the lambda, not the test.
    onNextModal([] {
        auto* dlg = qobject_cast<THistGlubF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditDlina->text(), "25");
    EXPECT_EQ(form->EditShir->text(), "10");
    EXPECT_EQ(form->EditGlub->text(), "3");
    EXPECT_EQ(form->EditVS1->text(), r);
    // Copy and paste bring the same back.
    form->ButtonFrame1btnCopyClick();
    form->EditVus->setText("4");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditVus->text(), "5");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(FundN, SweepOfTheLengthAgreesWithTheFormAndKeepsTheDepthBound)
{
    setLayers({{"100", "30"}});
    form->btnScore->click();
    // An unreadable field becomes 0 here, and the ASSERT_GT then stops the test before a target is
    // formed from it.
    const double r0 = num::parseOr(form->EditVS1->text(), 0);
    ASSERT_GT(r0, 0);
    // The target lies 20 % under the present R, so the starting length cannot meet it: 3,09*0,8 =
    // 2,472, entered as 2,47.
    form->frmEU1->EditRtreb->setText(num::general(num::round(r0 * 0.8, 2)));
    form->SweepFrom(form->EditDlina, false);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    const QString a = form->EditDlina->text(), r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    // The fallback 999 makes an unreadable R fail the comparison, where 0 would pass it.
    EXPECT_LE(num::parseOr(r, 999), r0 * 0.8 + 0.00001);
    // Scoring again at the found length must change nothing, so the sweep's R is the same as the
    // form's own.
    form->btnScore->click();
    EXPECT_EQ(form->EditDlina->text(), a);
    EXPECT_EQ(form->EditVS1->text(), r);

    // A base below HrasMaxGor (10) is a violated step, never a result.
    form->EditDlina->setText("60");
    form->EditShir->setText("30");
    form->EditVus->setText("12");
    FitHost host = form->fitHost(true);
    // C = 12 leaves room for both depths, and C/B = 0,4 and B/A = 0,5 are in range, so only the 10
    // m separate the two cases. At 9,9 the model's 0,2*60 + 9,9 = 21,9 m are capped to 10 and (10
    // - 9,9)/60 is still positive; at 10,1 it would be negative.
    for (auto [t, valid] : {std::pair{9.9, true}, {10.1, false}}) {
        host.start();
        host.setValue("Глубина заложения, м", t);
        EXPECT_EQ(host.compute().valid, valid) << t;
    }
}

TEST_F(FundN, ReportsTellTheBlockAndTheSchemeDrawsIt)
{
    setLayers({{"100", "2"}, {"50", "30"}});
    // 1 Ом is below what this soil gives: ρэ = 7/(2/100 + 5/50) = 58,33 and R =
    // 5*58,33/(2,695*20*3) = 1,8. The verdict must therefore be the refusing one.
    form->frmEU1->EditRtreb->setText("1");
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    // Hрасч 7: the block reaches both layers; the base lies in layer 2.
    EXPECT_EQ(form->LayerGrid1->cell(1, 5), "20");
    // The border is at 2 m and the base at 3 m, so layer 2 shows the full length A = 20 as well.
    EXPECT_EQ(form->LayerGrid1->cell(2, 5), "20");
    for (bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        // The report window is a single instance whose text outlives a pass and a test, so it is
        // emptied first; otherwise the checks could find text of an earlier report.
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        const QString text = ReportWindow::instance().document()->toPlainText();
        EXPECT_TRUE(text.startsWith("Фундамент у поверхности многослойного грунта.")) << text.toStdString();
        EXPECT_TRUE(text.contains("Глубина заложения фундамента: Т = 3 м."));
        EXPECT_TRUE(text.contains(") = " + form->EditK->text() + ".\n"));
        // With pictures the R formula is drawn as an image, so its text must be gone from the
        // report.
        EXPECT_EQ(text.contains(form->EditRaschet->text()), !pictures);
        EXPECT_TRUE(text.contains("фундамент нельзя использовать"));
    }
    const draw::Bitmap scheme = form->DrawScheme(form->ButtonFrame1->scale());
    EXPECT_GT(scheme.width(), 100);
    EXPECT_GT(scheme.height(), 100);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(FundN, ScreenshotWhenAsked)
{
    // Runs only on request: the variable names the output folder, and without it the test is
    // reported as skipped.
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    setLayers({{"100", "2"}, {"50", "30"}});
    form->btnScore->click();
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/FundNFrm.png"));
    const int scale = form->ButtonFrame1->scale();
    // One frame feeds both the side view and the plan, so the two pictures share the same
    // geometry.
    const TFundNFrm::SchemeFrame f = form->schemeFrame(scale);
    EXPECT_TRUE(form->DrawScheme(scale).image.save(folder + "/FundNFrm-scheme.png"));
    EXPECT_TRUE(form->drawSideView(f, scale, f.b, f.bpx, 50).image.save(folder + "/FundNFrm-scheme-left.png"));
    EXPECT_TRUE(TFundNFrm::drawPlan(f).image.save(folder + "/FundNFrm-scheme-top.png"));
}

// The one-line report's reduction, Kр and R for each branch of the walk, as typed between
// the section's heading and the verdict.
TEST_F(FundN, OneLineReportWalksEachBranchOfTheReduction)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> layers;
        const char* length;
        QStringList lines;  // consecutive lines of the section, each checked in order
    };
    // With T = 3 and A = 20 the model ends at 7 m, and the layer borders choose the branch. Third
    // case: the borders are at 5 and 6 m, so the lower layer takes 1 m of layer 2 and 7 - 6 = 1 m
    // of layer 3. Fourth: base and model bottom are both in layer 2, so no lower layer is left and
    // the text goes straight on to Kр. Fifth: A = 60 gives 15 m, cut to 10.
    const Case cases[] = {
        {"model in layer 1",
         {{"100", "30"}},
         "20",
         {"Hрасч. = 0,2*A+T, м, но не более 10 м;", "Hрасч. = 0,2*20+3 = 7 м.",
          "Так как Нрасч.<=H1, то двухслойная модель земли полностью располагается в слое грунта № 1.",
          "Эквивалентное удельное сопротивление грунта:", "ρЭ = ρ1 = 100 Ом м.", "", "Коэффициент Kр:"}},
        {"base in layer 1, lower layer in layer 2",
         {{"100", "5"}, {"50", "30"}},
         "20",
         {"Так как Т<H1, то верхний слой двухслойной модели земли полностью располагается в слое № 1 многослойного грунта.",
          "Толщина верхнего слоя двухслойной модели земли:", "H1Э = H1 = 5 м.",
          "Эквивалентное удельное сопротивление верхнего слоя двухслойной модели земли:", "ρ1Э = ρ1 = 100 Ом м.",
          "Толщина нижнего слоя двухслойной модели земли:", "H2Э = Нрасч.-Н1Э, м;", "H2Э = 7-5 = 2 м.",
          "Нижний слой двухслойной модели земли полностью располагается в слое № 2 многослойного грунта.",
          "Эквивалентное удельное сопротивление нижнего слоя двухслойной модели земли:", "ρ2Э = ρ2 = 50 Ом м.", "",
          "Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли:",
          "ρ1Э/ρ2Э = 100 / 50 = 2.", "Относительная глубина заложения заземлителя:", "(H1Э-T)/A = (5-3)/20 = 0,1."}},
        {"lower layer over two layers, the last cut",
         {{"100", "5"}, {"50", "1"}, {"200", "30"}},
         "20",
         {"H2Э = 7-5 = 2 м.", "Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:",
          "ρ2Э = H2Э / (H2/ρ2 + H3\"/ρ3), Ом м;", "ρ2Э = 2 / (1/50 + 1/200) = 80 Ом м."}},
        {"model bottom inside the base's layer",
         {{"100", "2"}, {"50", "30"}},
         "20",
         {"Толщина верхнего слоя двухслойной модели земли:", "H1Э = H1+H2', м;", "H1Э = 2+5 = 7 м.",
          "Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:",
          "ρ1Э = H1Э / (H1/ρ1 + H2'/ρ2), Ом м;", "ρ1Э = 7 / (2/100 + 5/50) = 58,33 Ом м.",
          "Толщина верхнего слоя двухслойной модели земли равна ее расчетной глубине: H1Э = Нрасч.",
          "Эквивалентное удельное сопротивление многослойного грунта совпадает с эквивалентным удельным сопротивлением "
          "верхнего слоя двухслойной модели:",
          "ρЭ = ρ1Э = 58,33 Ом м.", "", "Коэффициент Kр:"}},
        {"capped model depth",
         {{"100", "30"}},
         "60",
         {"Hрасч. = 0,2*60+3 = 15 м.", "Так как Hрасч.>10 м, то Нрасч.=10 м.", "Так как Нрасч.<=H1, то двухслойная модель "
          "земли полностью располагается в слое грунта № 1."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list only clears the grid, which drops the layers of the case before.
        setLayers({});
        TLayerGrid* g = form->LayerGrid1;
        for (const auto& [ro, h] : c.layers) {
            const layers::LayerRow row{QStringLiteral("суглинок"), QString::fromUtf8(ro), QStringLiteral("1"),
                                       QString::fromUtf8(ro), QString::fromUtf8(h), QString(), QString()};
            g->layerDialog = [row] { return std::optional<layers::LayerRow>(row); };
            g->btnAddClick();
        }
        // Even the longest, 60, gives B/A = 10/60 = 0,167, still over 0,1, so the width stays 10
        // as the texts below expect.
        type(form->EditDlina, QString::fromUtf8(c.length));
        form->btnScore->click();
        // A failed ASSERT ends the whole test, so the cases after it are not run.
        ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(false);
        const QString text = ReportWindow::instance().document()->toPlainText();
        // The lines are searched as one joined run, so their order counts and nothing may stand
        // between them.
        EXPECT_TRUE(text.contains(c.lines.join(u'\n'))) << text.toStdString();
        const QString a = form->EditDlina->text();
        // This head is common to the cases: each starts with a layer of 100 Ом м and leaves B, C
        // and T untouched, so only A varies. The text stops before the first layer's thickness,
        // which differs.
        EXPECT_TRUE(text.contains("\nЕстественный заземлитель представляет собой фундамент в виде параллелепипеда длиной "
                                  "А = " + a + " м, шириной В = 10 м и высотой С = 5 м. Фундамент расположен у поверхности "
                                  "многослойного грунта.\nГлубина заложения фундамента: Т = 3 м.\n\nМногослойный грунт в "
                                  "месте расположения заземлителя:\n- 1-й слой: суглинок; удельное сопротивление ρ1 = 100 Ом "
                                  "м; толщина слоя Н1 = "))
            << text.toStdString();
        // B/A is written with at most three decimals, 10/60 as 0,167. ρэ, Kр and R are taken from
        // the fields, so the report has to print the very digits that the form shows.
        EXPECT_TRUE(text.contains("Коэффициент Kр:\nKр = F(C/B; B/A);\nKр = F(0,5; " + num::format(QStringLiteral("0.###"), 10 / a.toDouble())
                                  + ") = " + form->EditK->text() + ".\nСопротивление растеканию фундамента:\nR = C*ρЭ / "
                                  "(Kр*A*T), Ом;\nR = 5*" + form->EditPe->text() + " / (" + form->EditK->text() + "*" + a
                                  + "*3) = " + form->EditVS1->text() + " Ом.\n"))
            << text.toStdString();
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// The picture report: its own layer heading, the formulas as pictures (upper, lower, R), the
// form's picture only when asked, and no installation or verdict when left out.
TEST_F(FundN, PictureReportDrawsTheFormulasAndLeavesOutWhatIsSwitchedOff)
{
    // Borders at 2, 5 and 6 m put the base (3 m) in layer 2 and the model's bottom (7 m) in layer
    // 4. Both layers of the model are then averages, ρ1э = 5/(2/100 + 3/50) = 62,5 and ρ2э =
    // 2/(1/200 + 1/300) = 240, and each needs its formula pictures.
    setLayers({{"100", "2"}, {"50", "3"}, {"200", "1"}, {"300", "30"}});
    // Off, this leaves the installation type and the verdict out of the report; the next switch
    // does the same for the form's picture.
    form->frmEU1->chkInclude->setChecked(false);
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(true);
    // toPlainText leaves the character U+FFFC where an image stands, which lets the pictures be
    // counted below.
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("Многослойный грунт в месте расположения заземляющего устройства:\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("R = 5*"));
    EXPECT_FALSE(text.contains("Тип электроустановки"));
    EXPECT_FALSE(text.contains("фундамент можно использовать"));
    // Upper layer formula and numbers, lower layer's, R's: six pictures and no form picture.
    EXPECT_EQ(text.count(QChar(0xFFFC)), 6) << text.toStdString();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// The scheme's layout decisions: the ground line from C and T, the shortened length in the
// side view and the plan, and the plan's fill reaching its bottom edge with no soil label.
TEST_F(FundN, SchemePlacesTheBlockAndShortensALongLength)
{
    setLayers({{"100", "30"}});
    const int scale = form->ButtonFrame1->scale();
    type(form->EditGlub, "5");  // C = T: the block's top on the ground line
    TFundNFrm::SchemeFrame f = form->schemeFrame(scale);
    // 30 is the margin over the block. With C = T nothing rises above the ground, so the ground
    // line is at that margin.
    EXPECT_EQ(f.groundY, 30);
    EXPECT_FALSE(f.cutA);
    type(form->EditGlub, "3");
    type(form->EditDlina, "100");
    f = form->schemeFrame(scale);
    // Now C - T = 2 m stand above the ground. The two heights are converted separately, since the
    // difference of two rounded lengths can be a pixel off the converted 2 m.
    EXPECT_EQ(f.groundY, 30 + draw::MetersToPixels(scale, 5) - draw::MetersToPixels(scale, 3));
    const int maxLength = draw::drawSettings().gorZazDlinaMax;
    // Guards the premise: if 100 m fitted at this scale, nothing would be shortened and the checks
    // below would have no case to test.
    ASSERT_GT(draw::MetersToPixels(scale, 100), maxLength);
    EXPECT_TRUE(f.cutA);
    EXPECT_FALSE(f.cutB);
    EXPECT_EQ(f.apx, maxLength);
    const draw::Bitmap plan = TFundNFrm::drawPlan(f);
    EXPECT_EQ(plan.width(), f.u + maxLength + 60);
    EXPECT_EQ(plan.height(), f.bpx + 90);
    // A point above the block samples the soil's fill. It has to differ from the window colour, or
    // the checks below could not tell soil from block.
    const QColor soil = plan.pixel(15, 20);
    EXPECT_NE(soil, draw::clWindow());
    // The last pixel row has the soil's colour too, so the fill runs to the bottom edge.
    EXPECT_EQ(plan.pixel(15, plan.height() - 1), soil);
    // Both halves of the shortened block are drawn.
    EXPECT_EQ(plan.pixel(f.u + 10, 40 + 5), draw::clWindow());
    EXPECT_EQ(plan.pixel(f.u + f.apx - 10, 40 + 5), draw::clWindow());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}
