// The metal tank at the surface of multi-layer soil on the shipped database: the formula and
// the bottom's equivalent sizes, the checks of the model, the store with the bottom shape, the
// report and the scheme.
#include "../electrodes/VertNFixture.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "HistGlubU.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "UBakNCalc.h"
#include "UBakNUn.h"
#include "UViewShem.h"
#include "StructureSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>

namespace ubaknfmtest {

// The tests rely on the form's starting tank: round, D = 1,13 and L = 3, with sides of 1 as the
// equivalent square.
class UBakN : public VertNFixture<TUBakNFm> {};

}  // namespace ubaknfmtest

using ubaknfmtest::UBakN;

// The equivalents keep the bottom's area: a 1 by 1 square gives 2·√(1/3,142) = 1,128, shown as
// 1,13, and 2 by 1 gives 1,596, shown as 1,6. Going back from 1,13 gives 1,0014, so the side
// returns to exactly 1 only because it is rounded. A zero diameter yields NaN rather than an
// exception.
TEST(UBakNCalc, ResistanceAndEquivalentSizes)
{
    EXPECT_EQ(num::round(4 * 3 / 1.13, 4), 10.6195);
    EXPECT_EQ(ubakn::ComputeR(100, 1.13, 3), 10.95);
    EXPECT_EQ(ubakn::EquivalentDiameter(1, 1), 1.13);
    EXPECT_EQ(ubakn::EquivalentSide(1.13), 1);
    EXPECT_EQ(ubakn::EquivalentDiameter(2, 1), 1.6);
    EXPECT_TRUE(std::isnan(ubakn::ComputeR(100, 0, 3)));
}

TEST_F(UBakN, RoundTankInOneThickLayer)
{
    // A row holds the soil, its ρ0, the coefficient, the resulting resistivity and the thickness.
    // With this single layer the equivalent resistivity is its own 100 and the relative depth is
    // shown as 1.
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditH_T_L->text(), "1");
    EXPECT_EQ(form->lblH_T_L->toolTip(), "Относительная глубина заложения бака");  // not the rods' hint
    EXPECT_EQ(form->EditPe->text(), "100");
    EXPECT_EQ(form->EditVS1->text(), "10,95");
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 4*100 / [1,13*(8+3,63*(4*3/1,13)**0,75 + 0,757*(4*3/1,13) - 0,265*(4*3/1,13)**1,25)] = 10,95 Ом");
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) form->grab().save("/tmp/ubakn-form.png");
}

TEST_F(UBakN, BottomShapeKeepsTheOtherSizesEquivalent)
{
    // Round: D moves the disabled sides; rectangular: a and b move the disabled D.
    EXPECT_FALSE(form->EditA->isEnabled());
    form->EditDiam->setText("1,13");
    EXPECT_EQ(form->EditA->text(), "1");
    EXPECT_EQ(form->EditB->text(), "1");
    // Calls the handler directly with the index of the shape: 0 is round, 1 is rectangular.
    form->rdgFormaClick(1);
    EXPECT_FALSE(form->EditDiam->isEnabled());
    EXPECT_TRUE(form->EditA->isEnabled());
    // If B were recalculated from D = 1,6 it would become 1,42, so the check of B below shows that
    // the equivalents run only from the enabled fields to the disabled ones.
    form->EditA->setText("2");
    EXPECT_EQ(form->EditDiam->text(), "1,6");
    EXPECT_EQ(form->EditB->text(), "1");  // an enabled side is the user's
    form->EditB->setText("x");
    EXPECT_EQ(form->EditDiam->text(), "1,6");  // an invalid side leaves D as it was
}

TEST_F(UBakN, ChecksOfTheModel)
{
    // No layers have been entered yet, so the empty table is what gets refused.
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Заполните таблицу параметров слоев грунта."});

    // Two real layers: ρ1/ρ2 as the layers give it, bounds 0,01 and 100 included.
    form->chkNoCreateModel->setChecked(true);
    struct Case {
        const char *ro1, *ro2;
        bool ok;
    };
    // Against 100 below, the ratios are 0,009, 0,01, 100 and 100,001: each bound is tried exactly
    // and just outside.
    for (const Case& c : {Case{"0,9", "100", false}, Case{"1", "100", true}, Case{"10000", "100", true},
                          Case{"10000,1", "100", false}}) {
        setLayers({{"суглинок", c.ro1, "1", c.ro1, "2"}, {"глина", c.ro2, "1", c.ro2, "20"}});
        // Cleared after the layers are set, so that the list holds only what this calculation
        // says.
        rec.clear();
        form->Calculate(true);
        EXPECT_EQ(rec.texts().isEmpty(), c.ok) << c.ro1 << " " << rec.texts().join("|").toStdString();
        if (!c.ok) {
            // value(0) gives an empty string when there is no message, so the comparison fails
            // instead of reading past the list.
            EXPECT_EQ(rec.texts().value(0), "Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего "
                                             "слоев двухслойного грунта p1/p2 должно быть в пределах от 0,01 до 100.");
            EXPECT_EQ(form->EditVS1->text(), "");
        }
    }
    // A thin upper layer: H1/L below 0,05.
    setLayers({{"суглинок", "100", "1", "100", "0,1"}, {"глина", "50", "1", "50", "20"}});
    // With L = 3 the ratio is 0,1/3 = 0,033.
    rec.clear();
    form->Calculate(true);
    EXPECT_EQ(rec.texts().value(0), "Ошибка. Относительная глубина заложения вертикального заземлителя (H1-Tо)/L "
                                    "должна быть в пределах от 0,05 до 4.");
    EXPECT_EQ(form->lblH_T_L->text(), "Н1/L:");
    EXPECT_EQ(form->lblH_T_L->toolTip(), "Относительная глубина заложения бака");
    // An empty L: the shared check names the tank's depth.
    form->EditDlina->setText("");
    rec.clear();
    form->Calculate(true);
    EXPECT_TRUE(rec.texts().value(0).contains("глубины заложения бака")) << rec.texts().join("|").toStdString();
}

TEST_F(UBakN, MissingTableCellGivesNoResult)
{
    // One layer is looked up at ρ1/ρ2 = 1 and relative depth 1, so removing that row leaves the
    // calculation without its coefficient.
    db::exec("DELETE FROM vert_2land1 WHERE P1_P2 = 1 AND H_T_Lv = 1");
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->btnScore->click();
    // Must be an ASSERT, as the next line indexes the first message.
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. В таблице коэффициентов")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}

// The form is saved, then changed in shape, size and soil, and loaded with automatic calculation
// on. The result text r has to come back unchanged, which needs the shape, the sides and the
// layers all restored.
TEST_F(UBakN, RectangularTankSavedAndLoadedWithOneCalculation)
{
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->rdgFormaClick(1);
    form->EditA->setText("2");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty()) << rec.texts().join("|").toStdString();
    // Answers the request for a name that saving makes, so it has to be queued before the click;
    // the same name finds the record later.
    rec.queueInput(QString("Бак 2x1"));
    form->ButtonFrame1btnSaveClick();
    QSqlQuery q = db::query("SELECT Razmer, L, Da, A, B FROM DGlubNap0 WHERE Tip = 802", {});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "прямоугольная");
    // The equivalent diameter is stored beside the sides 2 and 1.
    EXPECT_EQ(q.value(2).toDouble(), 1.6);
    EXPECT_EQ(q.value(3).toDouble(), 2);
    EXPECT_EQ(q.value(4).toDouble(), 1);

    form->rdgFormaClick(0);
    form->EditDiam->setText("3");
    setLayers({{"песок", "500", "1", "500", "30"}});
    // Loading fills many fields, each of which could start a calculation. The empty recorder below
    // shows that no half-loaded state was refused, and the last check that the button is still on
    // afterwards.
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    rec.clear();
    loadLayerRecord(form, "Бак 2x1");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(form->rdgForma1->isChecked());
    EXPECT_EQ(form->EditA->text(), "2");
    EXPECT_EQ(form->EditB->text(), "1");
    EXPECT_EQ(form->EditDiam->text(), "1,6");
    EXPECT_EQ(column(0), QStringList{"суглинок"});
    EXPECT_EQ(form->EditVS1->text(), r);
    EXPECT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());

    // The buffer brings the shape and the layers back the same way.
    form->ButtonFrame1btnCopyClick();
    // Round again with other soil, so that pasting has something to restore.
    form->rdgFormaClick(0);
    setLayers({{"песок", "500", "1", "500", "30"}});
    form->ButtonFrame1btnPasteClick();
    EXPECT_TRUE(form->rdgForma1->isChecked());
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(UBakN, FittingOfTheDepth)
{
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->btnScore->click();
    // 10,95 Ом at L 3: the depth from 0,5 by 0,1 until R ≤ 11 meets it before 3.
    form->frmEU1->EditRtreb->setText("11");
    // Prepares the answer to the fitting dialog, so it comes before the click that opens it, and
    // again before the second fitting.
    fitOnly("Глубина заложения бака, м");
    form->ButtonFrame1btnPodborClick();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The fallbacks are chosen to fail: an unreadable depth becomes 0, which is not above 0,5, and
    // an unreadable result becomes 99, which is above 11.
    const double l = num::parseOr(form->EditDlina->text(), 0);
    EXPECT_GT(l, 0.5);
    EXPECT_LE(l, 3);
    EXPECT_LE(num::parseOr(form->EditVS1->text(), 99), 11);

    // A requirement the first point already meets stops there.
    form->frmEU1->EditRtreb->setText("1000");
    fitOnly("Глубина заложения бака, м");
    form->ButtonFrame1btnPodborClick();
    EXPECT_EQ(form->EditDlina->text(), "0,5");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

// Each sweep needs its source set first, then the popup, which must accept that source, and only
// then SweepFrom.
TEST_F(UBakN, SweepsOfALayerAndOfTheDiameter)
{
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->btnScore->click();
    // R is proportional to the resistivity of a single layer, so going from 10,95 to 10 takes ρ0
    // from 100 to about 91,3.
    form->frmEU1->EditRtreb->setText("10");
    // ρ0 of the layer from its soil's upper bound down until R ≤ 10.
    form->LayerGrid1->setCurrentRow(1);
    QTableWidget* grid = form->LayerGrid1->StringGrid1;
    grid->setCurrentCell(grid->currentRow(), 1);
    form->setPopupSource(grid);
    ASSERT_TRUE(form->PopupMenu1Popup()) << rec.texts().join("|").toStdString();
    form->SweepFrom(grid, false);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The small margin allows for floating-point error at the limit itself.
    EXPECT_LE(num::parseOr(form->EditVS1->text(), 99), 10.00001);
    EXPECT_LT(num::parseOr(form->LayerGrid1->cell(1, 1), 0), 100);

    // D from 0,5 by 0,1 (the tank's own range) until R ≤ 5; the sides follow as equivalents.
    form->frmEU1->EditRtreb->setText("5");
    form->setPopupSource(form->EditDiam);
    ASSERT_TRUE(form->PopupMenu1Popup()) << rec.texts().join("|").toStdString();
    form->SweepFrom(form->EditDiam, false);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_LE(num::parseOr(form->EditVS1->text(), 99), 5.00001);
    const double d = num::parseOr(form->EditDiam->text(), 0);
    // The first sweep left R near 10, so reaching 5 takes a tank wider than the starting 1,13.
    EXPECT_GT(d, 1.13);
    // The bottom is still round, so the disabled side must show the equivalent of the D that was
    // found.
    EXPECT_EQ(form->EditA->text(), num::general(ubakn::EquivalentSide(d)));
}

TEST_F(UBakN, ReportAndScheme)
{
    // A coefficient typed "1,0" is told; "1" is not.
    setLayers({{"суглинок", "100", "1", "100", "20"}, {"глина", "50", "1,0", "50", "10"}});
    form->rdgFormaClick(1);
    form->EditA->setText("2");
    form->btnScore->click();
    const QString text = reportText();
    for (const char* line : {"Металлический бак у поверхности многослойного грунта.",
                             "Заземлитель представляет собой металлический бак, расположенный у поверхности многослойного грунта.",
                             "Глубина заложения бака: L = 3 м.",
                             "Бак имеет прямоугольное поперечное сечение длиной a = 2 м и шириной b = 1 м.",
                             " = 2*(2*1/3,142)",
                             "= 1,6 м."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("R = 4*100 / [1,6*(8+3,63*(4*3/1,6)")) << text.toStdString();
    // Two layers have a coefficient of one, but only the one typed as "1,0" is written out, and as
    // it was typed.
    EXPECT_EQ(text.count("поправочный коэффициент "), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("поправочный коэффициент 1,0; ")) << text.toStdString();

    // 1 : 200 gives 19 pixels a metre: the section across a = 2 m is wider than across D = 1 m.
    EXPECT_EQ(draw::MetersToPixels(200, 1), 19);
    // The width is kept before the shape changes; one metre less across should take about 19
    // pixels off the drawing.
    const int wide = form->DrawScheme(200).width();
    form->rdgFormaClick(0);
    form->EditDiam->setText("1");
    EXPECT_GT(wide, form->DrawScheme(200).width());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(UBakN, SchemeViewsFollowTheBottom)
{
    setLayers({{"суглинок", "100", "1", "100", "20"}});
    form->rdgFormaClick(1);
    TViewShemF& viewer = TViewShemF::instance();
    struct Case {
        const char* b;
        bool sameSections;
    };
    // With sides 1 and 1 the front and left sections are the same picture; with 1 and 2 they must
    // differ.
    for (const Case& c : {Case{"1", true}, Case{"2", false}}) {
        form->EditA->setText("1");
        form->EditB->setText(c.b);
        form->btnScore->click();
        ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
        const SchemeViews v = viewScheme(form);
        // Two null images compare equal, so without this check missing views would pass as
        // identical sections.
        ASSERT_TRUE(v.complete());
        EXPECT_EQ(v.main == v.left, c.sameSections) << c.b;
        // The viewer is a shared instance, so its caption can still be read after viewScheme has
        // closed it.
        EXPECT_EQ(viewer.MemoTip->toPlainText(), form->windowTitle());
    }
}
