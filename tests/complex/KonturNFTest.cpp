/*
 * Checks the grounding resistance of a contour in soil of several layers, each with its own
 * resistivity and thickness. The area S gives r0 = 0,307·√S, each layer gets N = H/r0 to 3
 * decimals, and these N weight the resistivities into ρэ, from which R = ρэ/(2π·r0) follows. The
 * first test calls the calculation directly; the others enter layers through the grid and follow
 * them through recalculation, storage, fitting and reports. No area is preset, so each form test
 * sets S itself.
 */
#include "ComplexFixture.h"
#include "Database.h"
#include "EUFrame.h"
#include "KonturCalc.h"
#include "KonturNU.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "btnFrame.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Builds a layer with coefficient 1, so the measured and design resistivities are the same text.
// The field li, which holds N, is left for the calculation to fill.
layers::LayerRow konturNLayer(const QString& ro, const QString& h)
{
    layers::LayerRow r;
    r.soil = QStringLiteral("суглинок");
    r.ro0 = ro;
    r.k = QStringLiteral("1");
    r.ro = ro;
    r.h = h;
    return r;
}

class KonturN : public ComplexFixture<TKonturNF> {
protected:
    // Adds the layers through the grid's toolbar, as the layer dialog returns them.
    void addLayers(const layers::LayerRows& rows)
    {
        for (const layers::LayerRow& r : rows) {
            // The handler is replaced before each click, so each click adds its own row. It
            // captures the row by value because it stays in the grid after the loop variable is
            // gone.
            form->LayerGrid1->layerDialog = [r] { return std::optional<layers::LayerRow>(r); };
            form->LayerGrid1->btnAddClick();
        }
    }
};

}  // namespace

TEST(KonturNCalc, EquivalentResistivityOfTheLayers)
{
    struct Case {
        layers::LayerRows rows;
        double s, r0, pe, r;
        QStringList n;
    };
    // First case: N1 = 2/3,07 = 0,651 and ρэ = 50·[1/1,651 + 2·0,651/1,651] = 69,72. The thickness
    // of the last layer gives it an N but does not enter the sum.
    const std::vector<Case> cases{
        {{konturNLayer("100", "2"), konturNLayer("50", "2")}, 100, 3.07, 69.72, 3.61, {"0,651", "0,651"}},
        // R from ρэ as rounded: 70,5/(2π·3,07) (70,50394 gave 3,66).
        {{konturNLayer("102", "2"), konturNLayer("50", "2")}, 100, 3.07, 70.5, 3.65, {"0,651", "0,651"}},
        {{konturNLayer("200", "1"), konturNLayer("50", "3"), konturNLayer("300", "2")}, 400, 6.14, 222.35, 5.76,
         {"0,163", "0,489", "0,326"}},
        // Equal layers telescope to their own ρ whatever the thicknesses.
        {{konturNLayer("100", "1"), konturNLayer("100", "7")}, 100, 3.07, 100, 5.18, {"0,326", "2,280"}},
    };
    // Each case is copied because the calculation writes N into the rows it is given, and those
    // texts are compared below.
    for (Case c : cases) {
        const konturn::Result r = konturn::Calculate(c.rows, c.s);
        ASSERT_TRUE(r.ok);
        EXPECT_DOUBLE_EQ(r.r0, c.r0);
        EXPECT_DOUBLE_EQ(r.pe, c.pe);
        EXPECT_DOUBLE_EQ(r.r, c.r);
        QStringList n;
        for (const layers::LayerRow& l : c.rows) n << l.li;
        EXPECT_EQ(n, c.n);
    }
    layers::LayerRows one{konturNLayer("100", "2")};
    EXPECT_FALSE(konturn::Calculate(one, 100).ok);
    // A ρэ that rounds to 0 gives no R; the guard says why.
    layers::LayerRows tiny{konturNLayer("0,001", "2"), konturNLayer("0,002", "2")};
    // ρэ is about 0,0016 here, which is 0 at 2 decimals.
    const konturn::Result none = konturn::Calculate(tiny, 100);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.zeroPe);
    EXPECT_EQ(none.problem, konturcalc::ZeroPekvName());
}

TEST_F(KonturN, LayersThroughTheToolbarAndTheCalculation)
{
    form->EditS->setText("100");
    addLayers({konturNLayer("100", "2")});
    // One layer: its N is shown, ρэ and the calculation wait for the second, and "Расчет" says so.
    EXPECT_EQ(form->LayerGrid1->cell(1, 5), "0,651");
    EXPECT_EQ(form->EditPekv->text(), "");
    // A click on a disabled button does nothing, so without this check a missing message could not
    // be told from a dead button.
    ASSERT_TRUE(form->btnScore->isEnabled());
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Многослойный грунт должен иметь не менее двух слоев."});

    addLayers({konturNLayer("50", "2")});
    EXPECT_EQ(form->EditPekv->text(), "69,72");
    ASSERT_TRUE(form->btnScore->isEnabled());
    // Drops the refusal recorded for the single layer; otherwise the check for no boxes would fail
    // on it.
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditVS1->text(), "3,61");
    const QStringList lines = form->Memo1->toPlainText().split('\n');
    EXPECT_TRUE(lines.contains("pэ = 50*[1/(1+0,651) + 100/50*0,651/(1+0,651)] = 69,72 Ом м."));
    EXPECT_TRUE(lines.contains("- 1-й слой: суглинок; удельное сопротивление p1 = 100 Ом м; толщина слоя H1 = 2 м; значение "
                               "параметра N1 = H1 / r0 = 2 / 3,07 = 0,651; "));

    // A change of S refreshes every N at once.
    form->EditS->setText("400");
    // r0 doubles to 6,14, so N = 2/6,14 = 0,326, and the old R is cleared as it no longer fits the
    // input.
    EXPECT_EQ(form->LayerGrid1->cell(2, 5), "0,326");
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(KonturN, ThreeLayersInTheNumericLine)
{
    form->EditS->setText("400");
    addLayers({konturNLayer("200", "1"), konturNLayer("50", "3"), konturNLayer("300", "2")});
    form->btnScore->click();
    EXPECT_EQ(form->EditPekv->text(), "222,35");
    EXPECT_EQ(form->EditVS1->text(), "5,76");
    // Each layer above the last adds its ρ·N divided by the running sums of 1 + N before and after
    // it: 1 and 1,163 for the first, 1,163 and 1,652 for the second. The last layer enters through
    // 1/1,652 alone.
    EXPECT_TRUE(form->Memo1->toPlainText().contains(
        "pэ = 300*[1/(1+0,163+0,489) + 200/300*0,163/(1+0,163) + 50/300*0,489/((1+0,163)*(1+0,163+0,489))] = 222,35 Ом м."));
}

TEST_F(KonturN, SaveReplacesTheLayersAndLoadRestoresThem)
{
    form->EditS->setText("400");
    addLayers({konturNLayer("200", "1"), konturNLayer("50", "3"), konturNLayer("300", "2"), konturNLayer("100", "2")});
    form->btnScore->click();
    rec.queueInput(QString("Контур N"));
    form->ButtonFrame1btnSaveClick();
    form->LayerGrid1->setCurrentRow(4);
    form->LayerGrid1->btnDeleteClick();
    form->btnScore->click();
    // The name differs from the first one only in letter case and must hit the same record: three
    // layers remain, not four, and not seven from both saves.
    rec.queueInput(QString("КОНТУР N"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM DGlubNap1 WHERE Kod0 = (SELECT Kod FROM DGlubNap0 WHERE Tip = 10)").toInt(), 3);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT Da FROM DGlubNap0 WHERE Tip = 10").toDouble(), 400);

    form->EditS->setText("100");
    // S and the layers are changed first, so the values checked after loading can only come from
    // the database.
    form->LayerGrid1->setRows({});
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->LayerGrid1->layerCount(), 3);
    EXPECT_EQ(form->EditS->text(), "400");
    EXPECT_EQ(form->EditVS1->text(), "5,76");
}

TEST_F(KonturN, SweepOfALayerThicknessRecomputesEveryN)
{
    form->EditS->setText("100");
    addLayers({konturNLayer("100", "2"), konturNLayer("50", "2")});
    // The current row decides which layer's thickness is varied, so it is set before the host is
    // built.
    form->LayerGrid1->setCurrentRow(1);
    FitHost host = form->fitHost(true);
    host.start();
    host.setValue(layerfit::hParam(), 4);
    const FitStep step = host.compute();
    ASSERT_TRUE(step.valid);
    layers::LayerRows expected{konturNLayer("100", "4"), konturNLayer("50", "2")};
    // With H1 = 4, N1 = 4/3,07 = 1,303, ρэ = 78,29 and R = 4,06. A step that kept the old N1 =
    // 0,651 would still give 3,61.
    EXPECT_DOUBLE_EQ(step.r, konturn::Calculate(expected, 100).r);
    // The outcome is filled in by hand, so no search runs; finishing with it writes the thickness,
    // its N and R into the form.
    FitOutcome out;
    out.end = FitEnd::Found;
    out.r = step.r;
    out.evaluations = 1;
    host.finish(out);
    EXPECT_EQ(form->LayerGrid1->cell(1, 4), "4");
    EXPECT_EQ(form->LayerGrid1->cell(1, 5), "1,303");
    EXPECT_EQ(form->EditVS1->text(), num::general(step.r));
}

TEST_F(KonturN, AreaTooSmallForTheRadiusIsRefused)
{
    form->EditS->setText("100");
    addLayers({konturNLayer("100", "2"), konturNLayer("50", "2")});
    // r0 = 0,307·0,001 = 0,000307, which rounds to 0. The layers were entered under a valid S, so
    // the N already shown has to be cleared.
    form->EditS->setText("0,000001");
    // r0 rounds to 0: no N of infinite size, and the calculation says why.
    EXPECT_EQ(form->LayerGrid1->cell(1, 5), "");
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{konturn::ZeroRadiusMessage()});
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(KonturN, ReportsWriteTheLayersAndTheSum)
{
    form->EditS->setText("100");
    addLayers({konturNLayer("100", "2"), konturNLayer("50", "2")});
    form->btnScore->click();
    const QString text = report(false);
    EXPECT_TRUE(text.contains("значение параметра N1 = H1 / r0 = 2 / 3,07 = 0,651;")) << text.toStdString();
    EXPECT_TRUE(text.contains(" = 50*[1/(1+0,651) + 100/50*0,651/(1+0,651)] = 69,72 Ом м."));
    EXPECT_TRUE(text.contains("R = 69,72/ (2*П*3,07) = 3,61 Ом."));
    const QString pictures = report(true);
    // With drawn formulas the numeric line is no longer part of the report's text, while the
    // captions still are.
    EXPECT_FALSE(pictures.contains("100/50*0,651"));
    EXPECT_TRUE(pictures.contains("Эквивалентное удельное сопротивление многослойной земли (для K слоев):"));
}
