/*
 * Checks the form of a grid with rods in many-layered soil, where the layers are first reduced to
 * a two-layer model and the resistance is calculated from that. Tests fill the layer grid, type
 * the geometry, calculate, and compare the fields as text, so the rounding of the shown values is
 * under test too. The reduction is also called directly, and the calculation is repeated through
 * FitHost. Further tests cover saving, copy and paste, the load dialog, and the second method's
 * form opened from the menu.
 */
#include "Database.h"
#include "DbGrid.h"
#include "EUFrame.h"
#include "HistGlubU.h"
#include "GridFixture.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "VertSetCalc.h"
#include "VertSetF.h"
#include "btnFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include "FormRegistry.h"
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

class VertSet : public GridFixture<TVertSetF> {
protected:
    void setLayers(const layers::LayerRows& rows)
    {
        form->LayerGrid1->setRows(rows);
        // Setting the rows is followed by the grid's own after-edit step, called by hand in place
        // of a user's edit.
        form->LayerGrid1->afterAction(LayerAction::Edit);
    }
    void typeGrid(const char* a, const char* b, const char* na, const char* nb, const char* t, const char* lv)
    {
        // Values are typed rather than set, and the derived fields are up to date afterwards:
        // tests read S, Lг and Nв with no calculation between. A and B are the sides of one cell
        // here, not of the whole grid.
        type(form->EditA, a);
        type(form->EditB, b);
        type(form->EditNa, na);
        type(form->EditNb, nb);
        type(form->EditT, t);
        type(form->EditLv, lv);
    }
    static layers::LayerRow layer(const char* soil, const char* ro, const char* h)
    {
        // The factor is 1, so the corrected resistivity in the fourth place repeats the given one.
        return {soil, ro, "1", ro, h, "", ""};
    }
};

}  // namespace

// The default rods of 2,5 m keep c/Lв within 1 .. 4 (rods of 5 m once refused the default grid),
// and rods of 5 m are refused with the method's words.
TEST_F(VertSet, DefaultsCalculateAndLongerRodsAreRefused)
{
    EXPECT_EQ(form->EditS->text(), "150");
    EXPECT_EQ(form->EditLg->text(), "150");
    EXPECT_EQ(form->EditNv->text(), "20");
    EXPECT_EQ(form->EditC->text(), "2,5");
    EXPECT_EQ(form->EditC_Lv->text(), "1");
    EXPECT_EQ(form->EditTotn->text(), "0,2613");
    setLayers({layer("суглинок", "100", "30")});
    // Only messages of the calculation itself are to be counted from here.
    rec.clear();
    form->Calculate(true);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
    // The spacing is still 2,5 m, so c/Lв drops to 0,5, under the limit of 1.
    form->EditLv->setText("5");
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Отношение среднего расстояния между вертикальными электродами к длине "
                                       "вертикального электрода c/Lв должно быть в пределах от 1 до 4."});
}

TEST_F(VertSet, HomogeneousLayerGivesTheResistanceOfK)
{
    setLayers({layer("суглинок", "100", "30")});
    typeGrid("5", "5", "4", "4", "0,7", "5");
    // Four cells of 5 m each way make a 20 by 20 m grid: S = 400, Lг = 5·20 + 5·20 = 200 and Nв =
    // 2·(4+4) = 16.
    EXPECT_EQ(form->EditS->text(), "400");
    EXPECT_EQ(form->EditLg->text(), "200");
    EXPECT_EQ(form->EditNv->text(), "16");
    EXPECT_EQ(form->EditC_Lv->text(), "1");
    EXPECT_EQ(form->EditTotn->text(), "0,285");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // With a single layer there is nothing to weigh, so ρэ is the layer's own 100. R is then
    // 0,31375·100/20 + 100/280 = 1,569 + 0,357.
    EXPECT_EQ(form->EditPe->text(), "100");
    EXPECT_EQ(form->EditVS1->text(), "1,926");
    EXPECT_EQ(form->EditRaschet->text(), "R = (0,385-0,25*0,285)*100/ Корень(400) + 100 / (200+16*5) = 1,926 Ом");
}

// ρэ as its field shows it ("0.##") is the one R and the order take: over a lower layer of
// 200,03 Ом м, ρэ = 0,782·200,03 = 156,42346 is 156,42, whose R is 3,012 (the whole ρэ gave 3,013).
TEST_F(VertSet, EquivalentResistivityAsShownIsTheOneRTakes)
{
    // The upper layer is 5,7 m thick, just as deep as the rods reach from 0,7 m with 5 m of
    // length, so the boundary of the model falls on the boundary of the soil.
    setLayers({layer("суглинок", "100", "5,7"), layer("песок", "200,03", "30")});
    typeGrid("5", "5", "4", "4", "0,7", "5");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPe2->text(), "200,03");
    EXPECT_EQ(form->EditPe_Pe2->text(), "0,782");
    EXPECT_EQ(form->EditPe->text(), "156,42");
    // 156,42·(0,31375/20 + 1/280) = 3,01248 rounds down, while 156,42346 would give 3,01255 and
    // round up.
    EXPECT_EQ(form->EditVS1->text(), "3,012");
    EXPECT_EQ(form->EditRaschet->text(),
              "R = (0,385-0,25*0,285)*156,42/ Корень(400) + 156,42 / (200+16*5) = 3,012 Ом");
}

TEST_F(VertSet, ConductorDepthRuleDeepensTheModelOnlyWhenAsked)
{
    layers::ModelInput in;
    in.rows = {{"суглинок", "100", "1", "100", "3", "", ""}, {"песок", "300", "1", "300", "50", "", ""}};
    in.L = 5;
    in.To = 0.7;
    in.Lg = 200;
    in.settings.kHras = 1.3;
    in.settings.kHrasGor = 0.5;
    in.settings.hrasMaxGor = 20;
    EXPECT_DOUBLE_EQ(layers::reduce(in).hRasch, 7.41);  // 1,3·5,7
    // This switch brings in the conductors' rule, and the deeper of the two depths wins. For Lг
    // 200 the rule asks for 100,7 m, which hrasMaxGor holds at 20; while the switch is off, Lг has
    // no effect.
    in.settings.gridCap = true;
    EXPECT_DOUBLE_EQ(layers::reduce(in).hRasch, 20);  // 0,7 + 0,5·200 capped at 20
    in.Lg = 10;
    EXPECT_DOUBLE_EQ(layers::reduce(in).hRasch, 7.41);  // 5,7 is shallower than the rods' rule
}

TEST_F(VertSet, SavedAndPastedInputsComeBackWithTheirLayers)
{
    setLayers({layer("суглинок", "100", "2"), layer("песок", "300", "30")});
    typeGrid("5", "5", "4", "4", "0,7", "5");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty()) << rec.texts().join("|").toStdString();
    // Saving asks for a name, so the answer is queued before the call.
    rec.queueInput(QString("Сетка"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_DOUBLE_EQ(db::scalar("SELECT Ro0_nap FROM DGlubNap0 WHERE Tip = 24").toDouble(), 5);
    // The stored 16 is the rod count 2·(4+4), which the form worked out and nobody typed.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT B FROM DGlubNap0 WHERE Tip = 24").toDouble(), 16);

    form->ButtonFrame1btnCopyClick();
    // Geometry and layers are both replaced after the copy; without that, a paste that did nothing
    // would pass.
    typeGrid("6", "6", "4", "4", "0,7", "5");
    setLayers({layer("глина", "40", "30")});
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditA->text(), "5");
    EXPECT_EQ(form->LayerGrid1->layerCount(), 2);
    // Paste recomputes the geometry as load does: the same result as a fresh calculation.
    EXPECT_EQ(form->EditS->text(), "400");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(VertSet, FittingStepsReduceTheirOwnRows)
{
    setLayers({layer("суглинок", "100", "30")});
    typeGrid("5", "5", "4", "4", "0,7", "5");
    FitHost host = form->fitHost();
    host.start();
    const FitStep step = host.compute();
    ASSERT_TRUE(step.valid);
    // The first step must equal the result of the button for the same inputs.
    EXPECT_DOUBLE_EQ(step.r, 1.926);
    host.setValue("Длина ячейки, м", 31);  // beyond 30
    EXPECT_FALSE(host.compute().valid);
    // Values set on the host stay for the following steps, so the cell is put back to 5 m;
    // otherwise the next step would be refused for the cell, whatever the rod length.
    host.setValue("Длина ячейки, м", 5);
    host.setValue("Длина вертикального электрода, м", 2);  // c/Lв = 2,5
    EXPECT_TRUE(host.compute().valid);
}

TEST_F(VertSet, OpensTheSecondMethodAndVetoesTheCloseWhileItShows)
{
    auto* item = form->ButtonFrame1->PopupMenuScore->findChild<QAction*>(QStringLiteral("popVertSetN1F"));
    ASSERT_TRUE(item);
    // The menu's popup handler decides whether the item is enabled, so it is run before each look
    // at the item. A disabled QAction ignores trigger, which is why the state is asserted first.
    form->ButtonFrame1PopupMenuScorePopup(form->ButtonFrame1->PopupMenuScore);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QWidget* sibling = app::formByClass(QStringLiteral("TVertSetN1F"));
    ASSERT_TRUE(sibling);
    EXPECT_TRUE(sibling->isVisible());
    form->ButtonFrame1PopupMenuScorePopup(form->ButtonFrame1->PopupMenuScore);
    EXPECT_FALSE(item->isEnabled());
    // close returns false when the form refuses its close event; once the sibling is closed, the
    // same call succeeds.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Горизонтальная сетка с вертикальными "
                                       "электродами в многослойной земле (2-слойная модель)\" возможно только после закрытия "
                                       "всех расчетных диалогов, вызванных из него."});
    sibling->close();
    EXPECT_TRUE(form->close());
    app::destroyForms();
}

TEST_F(VertSet, TheLoadDialogTitlesTheGridsFieldsAndOffersBothSwitches)
{
    QStringList titles;
    bool autoCount = false;
    // The lambda runs while the dialog is open inside the load call below, so the locals it
    // captures by reference are still alive. It has to end with reject, or the load call would not
    // return.
    onNextModal([&] {
        THistGlubF* f = HistGlubF;
        QHeaderView* h = f->DBGrid1->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            // Columns are walked in the order shown; the model needs the logical index, and hidden
            // columns are left out.
            const int c = h->logicalIndex(v);
            if (!h->isSectionHidden(c)) titles << f->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        }
        autoCount = f->chkAutoScoreNv->isEnabled();
        f->reject();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_TRUE(autoCount);
    for (const char* t : {"А, м", "В, м", "Nа, шт.", "Nb, шт.", "Т, м", "Lв, м", "Nв, шт."})
        EXPECT_TRUE(titles.contains(QString::fromUtf8(t))) << t << " in " << titles.join("|").toStdString();
}

// S to 3 decimals, which Тотн and R divide by through its root: cells of 1 mm give S 0, refused in
// the guard's words, whatever Тотн would have been.
TEST_F(VertSet, AnAreaThatRoundsToZeroIsRefusedNotDividedBy)
{
    setLayers({layer("суглинок", "100", "30")});
    // Five cells of 0,001 m make a side of 0,005 m, and 0,005² = 0,000025 is 0 at three decimals.
    typeGrid("0,001", "0,001", "5", "5", "0,7", "5");
    EXPECT_EQ(form->EditS->text(), "0");
    rec.clear();
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. При заданных значениях расчетная формула неприменима: значение площади сетки S "
                                          "получается равным нулю в пределах точности формы."))
        << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}
