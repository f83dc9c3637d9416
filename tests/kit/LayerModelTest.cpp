#include "TestSupport.h"
#include "LayerModel.h"
#include "Database.h"
#include "NumText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace layers;

namespace {

struct L {
    double ro, h;
};

LayerRows grid(std::initializer_list<L> ls)
{
    LayerRows rows;
    int i = 0;
    for (const L& l : ls) {
        const QString ro = num::general(l.ro);
        rows << LayerRow{QStringLiteral("Суглинок %1").arg(++i), ro, QStringLiteral("1"), ro, num::general(l.h), {}, {}};
    }
    return rows;
}

ModelInput input(const LayerRows& rows, double to = 0.7, double len = 5, bool adjust = false)
{
    ModelInput in;
    in.rows = rows;
    in.To = to;
    in.L = len;
    in.settings = {1.3, 0, 1};
    in.adjustLastLayer = adjust;
    return in;
}

QStringList column(const LayerRows& rows, QString LayerRow::*cell)
{
    QStringList out;
    for (const LayerRow& r : rows) out << r.*cell;
    return out;
}

// The worked example: 100/2, 50/4, 30/1, 200/10 with To 0,7 and L 5.
LayerRows example() { return grid({{100, 2}, {50, 4}, {30, 1}, {200, 10}}); }

class LayerModelDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("model.sqlite")));
        ASSERT_TRUE(db::exec("CREATE TABLE vert_2land1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)"));
        for (auto [p, h, v] : {std::tuple{0.5, 1.0, 0.6}, {1.0, 1.0, 1.0}, {2.0, 1.0, 1.3}, {0.5, 0.5, 0.7}, {1.0, 0.5, 1.0}})
            db::exec("INSERT INTO vert_2land1 (P1_P2, H_T_Lv, Pe_P2) VALUES (?, ?, ?)", {p, h, v});
    }
    void TearDown() override { db::close(); }
    QTemporaryDir dir;
};

}  // namespace

TEST(LayerModel, WorkedExampleReducesToTheTwoLayerModel)
{
    struct Case {
        int dec;
        const char *pe2, *ratio;
        bool weighted;
    };
    for (const Case& c : {Case{1, "74,27", "0,816", true}, Case{0, "41,32", "1,468", false}}) {
        SCOPED_TRACE(c.dec);
        ModelInput in = input(example());
        in.settings.decRoFormula = c.dec;
        const Model m = reduce(in);
        EXPECT_EQ(m.status, Status::Sufficient);
        EXPECT_EQ(m.statusText, sufficientText());
        EXPECT_DOUBLE_EQ(m.hRasch, 7.41);
        EXPECT_EQ(m.he1, "5,7");
        EXPECT_EQ(m.he2, "1,71");
        EXPECT_EQ(column(m.rows, &LayerRow::li), (QStringList{"1,3", "3,7", "0", "0"}));
        EXPECT_EQ(m.pe1, "60,64");
        EXPECT_EQ(m.pe2, c.pe2);
        EXPECT_EQ(m.pe1Pe2, c.ratio);
        EXPECT_EQ(m.pe, "");
        EXPECT_EQ(m.hTL, "1");
        EXPECT_EQ(m.roMin0, "50");
        EXPECT_EQ(m.roMin, "50");
        EXPECT_EQ(m.sh, "17");
        EXPECT_FALSE(m.thickenedTo);
        EXPECT_TRUE(m.problem.isEmpty());

        // The record that the reports write out term by term.
        const ModelSteps& s = m.steps;
        ASSERT_EQ(s.upper.size(), 2);
        EXPECT_EQ(s.upper[0].symbol, u'H');
        EXPECT_EQ(s.upper[0].thicknessText, "2");
        EXPECT_EQ(s.upper[1].symbol, u'L');  // layer 2 starts below To: the rod's part in it
        EXPECT_EQ(s.upper[1].thicknessText, "3,7");
        EXPECT_EQ(s.upper[1].roText, "50");
        EXPECT_FALSE(s.upperInLayer1());
        EXPECT_EQ(s.boundary, 2);
        EXPECT_DOUBLE_EQ(s.remainder, 0.3);
        EXPECT_FALSE(s.lowerInOneLayer);
        EXPECT_FALSE(s.rising);
        EXPECT_EQ(s.weighted, c.weighted);
        ASSERT_EQ(s.lower.size(), 3);
        EXPECT_EQ(s.lower[0].layer, 2);
        EXPECT_EQ(s.lower[0].mark, Mark::Double);
        EXPECT_DOUBLE_EQ(s.lower[0].thickness, 0.3);
        EXPECT_EQ(s.lower[1].mark, Mark::None);
        EXPECT_EQ(s.lower[1].thicknessText, "1");
        EXPECT_EQ(s.lower[2].layer, 4);
        EXPECT_EQ(s.lower[2].mark, Mark::Double);
        EXPECT_DOUBLE_EQ(s.lower[2].thickness, 0.41);
        EXPECT_TRUE(checkModel(m, 0.7, 5, false).isEmpty());
    }
}

// ρ1э and ρ2э are taken as "0.##" shows them: layers of next to no resistivity show 0, which the
// ratio would divide by (or give 0 from), so the model refuses in the result guard's words.
TEST(LayerModel, AModelLayerShownAsZeroIsRefused)
{
    struct Case {
        LayerRows rows;
        const char* layer;
    };
    for (const Case& c : {Case{grid({{100, 2}, {0.001, 10}}), "верхнего"},    // 5,7/(0,02 + 3700) = 0,0015
                          Case{grid({{100, 6}, {0.001, 10}}), "нижнего"}}) {  // 1,71/(0,003 + 1410) = 0,0012
        SCOPED_TRACE(c.layer);
        ModelInput in = input(c.rows);
        in.settings.decRoFormula = 0;  // the harmonic mean below the boundary
        const Model m = reduce(in);
        EXPECT_FALSE(m.sufficient());
        EXPECT_EQ(m.problem,
                  QStringLiteral("Ошибка. При заданных значениях расчетная формула неприменима: эквивалентное удельное "
                                 "сопротивление %1 слоя двухслойной модели земли получается равным нулю в пределах "
                                 "точности формы. Проверьте удельное сопротивление грунта, коэффициент поправки.")
                      .arg(QString::fromUtf8(c.layer)));
        EXPECT_EQ(m.pe1Pe2, "");
        EXPECT_EQ(checkModel(m, 0.7, 5, false), m.problem);
        EXPECT_EQ(equivalent(m, 0.7, 5).problem, m.problem);
    }
}

TEST(LayerModel, RodWithinOneLayer)
{
    // Hрасч inside layer 1: ρ1э = ρ2э = ρэ = ρ1 whatever lies below.
    Model m = reduce(input(grid({{100, 10}, {5, 3}})));
    EXPECT_TRUE(m.steps.inLayer1);
    EXPECT_EQ(m.pe1, "100");
    EXPECT_EQ(m.pe2, "100");
    EXPECT_EQ(m.pe, "100");
    EXPECT_EQ(m.pe1Pe2, "1");
    EXPECT_EQ(column(m.rows, &LayerRow::li), (QStringList{"5", "0"}));
    EXPECT_EQ(m.roMin, "100");

    // The rod in layer 1, Hрасч below it: the upper model is layer 1 alone (with a prime),
    // the lower one averages the rest of layer 1 and layer 2 (falling ρ, weighted).
    m = reduce(input(grid({{100, 6}, {50, 10}})));
    EXPECT_TRUE(m.steps.upperInLayer1());
    EXPECT_EQ(m.steps.upper[0].mark, Mark::Prime);
    EXPECT_EQ(m.steps.upper[0].thicknessText, "5,7");
    EXPECT_EQ(m.pe1, "100");
    EXPECT_EQ(m.steps.boundary, 1);
    EXPECT_DOUBLE_EQ(m.steps.remainder, 0.3);
    EXPECT_EQ(m.pe2, num::format("0.##", (0.3 * 100 + 1.41 * 50) / 1.71));
    EXPECT_EQ(m.roMin, "100");  // layer 2 does not hold the rod
}

TEST(LayerModel, BoundariesOnTheRodsEnds)
{
    // H1э = 5,7 is the bottom of layer 2: the upper sum takes it whole, no remainder, and the
    // lower model lies in layer 3 alone.
    Model m = reduce(input(grid({{100, 2.7}, {50, 3}, {30, 10}})));
    EXPECT_EQ(column(m.rows, &LayerRow::li), (QStringList{"2", "3", "0"}));
    ASSERT_EQ(m.steps.upper.size(), 2);
    EXPECT_EQ(m.steps.upper[1].symbol, u'H');
    EXPECT_EQ(m.steps.upper[1].thicknessText, "3");
    EXPECT_EQ(m.steps.boundary, 3);
    EXPECT_DOUBLE_EQ(m.steps.remainder, 0);
    EXPECT_TRUE(m.steps.lowerInOneLayer);
    EXPECT_EQ(m.pe1, "65,52");  // 5,7/(2,7/100 + 3/50)
    EXPECT_EQ(m.pe2, "30");
    EXPECT_EQ(m.roMin, "50");  // layer 3 starts at the rod's end: not crossed

    // The rod's top on the bottom of layer 1: layer 1 holds nothing of it.
    m = reduce(input(grid({{20, 0.7}, {50, 20}})));
    EXPECT_EQ(column(m.rows, &LayerRow::li), (QStringList{"0", "5"}));
    EXPECT_EQ(m.roMin, "50");
}

TEST(LayerModel, AveragingSwitchFollowsTheResistivityBelowTheBoundary)
{
    // Boundary in layer 1 (rem 0,3), lower model over 0,3 of layer 1, layer 2 and 0,41 of layer 3.
    struct Case {
        double ro1, ro2;
        int inc, dec;
        bool rising, weighted;
    };
    for (const Case& c : {Case{30, 50, 0, 1, true, false}, Case{30, 50, 1, 0, true, true},
                          Case{50, 30, 0, 1, false, true}, Case{50, 50, 1, 0, false, false}}) {
        SCOPED_TRACE(c.ro2);
        ModelInput in = input(grid({{c.ro1, 6}, {c.ro2, 1}, {200, 10}}));
        in.settings.incRoFormula = c.inc;
        in.settings.decRoFormula = c.dec;
        const Model m = reduce(in);
        EXPECT_EQ(m.steps.rising, c.rising);
        EXPECT_EQ(m.steps.weighted, c.weighted);
        const double expected = c.weighted ? (0.3 * c.ro1 + 1 * c.ro2 + 0.41 * 200) / 1.71
                                           : 1.71 / (0.3 / c.ro1 + 1 / c.ro2 + 0.41 / 200);
        EXPECT_EQ(m.pe2, num::format("0.##", expected));
    }
}

TEST(LayerModel, LastLayerThickenedOnlyWhenAsked)
{
    const LayerRows thin = grid({{100, 2}, {50, 1}});
    // Without adjusting: Li counts the covered part, the layers are not enough.
    Model m = reduce(input(thin));
    EXPECT_EQ(m.status, Status::Insufficient);
    EXPECT_EQ(m.statusText, insufficientText());
    EXPECT_EQ(column(m.rows, &LayerRow::li), (QStringList{"1,3", "1"}));
    EXPECT_EQ(column(m.rows, &LayerRow::h), (QStringList{"2", "1"}));
    EXPECT_TRUE(m.pe1.isEmpty());
    EXPECT_TRUE(m.pe2.isEmpty());
    EXPECT_EQ(m.hTL, "1");
    EXPECT_EQ(m.sh, "3");
    EXPECT_EQ(checkModel(m, 0.7, 5, false),
              "Общая толщина слоев многослойного грунта недостаточна для выполнения расчета. Добавьте слои грунта "
              "или увеличьте толщину имеющихся слоев.");
    EXPECT_FALSE(equivalent(m, 0.7, 5).ok());

    // Adjusting: the last layer first reaches the rod's end (Li 3,7), then Hрасч.
    m = reduce(input(thin, 0.7, 5, true));
    EXPECT_EQ(m.status, Status::Sufficient);
    EXPECT_EQ(column(m.rows, &LayerRow::li), (QStringList{"1,3", "3,7"}));
    EXPECT_EQ(column(m.rows, &LayerRow::h), (QStringList{"2", "5,41"}));
    EXPECT_EQ(m.thickenedTo, QStringLiteral("5,41"));
    EXPECT_EQ(m.sh, "7,41");
    EXPECT_EQ(m.pe1, num::format("0.##", 5.7 / (2.0 / 100 + 3.7 / 50)));
    EXPECT_EQ(m.pe2, "50");  // the boundary layer is the last one

    // A rod that starts below the only layer: the layer grows to the rod's end and beyond.
    m = reduce(input(grid({{80, 0.5}}), 0.7, 5, true));
    EXPECT_EQ(column(m.rows, &LayerRow::li), (QStringList{"5"}));
    EXPECT_EQ(column(m.rows, &LayerRow::h), (QStringList{"7,41"}));
    EXPECT_EQ(m.pe, "80");
}

TEST(LayerModel, RealLayerMode)
{
    ModelInput in = input(grid({{100, 3}, {50, 10}}));
    in.noCreateModel = true;
    Model m = reduce(in);
    EXPECT_TRUE(m.realLayers);
    EXPECT_EQ(m.he1, "3");
    EXPECT_EQ(m.he2, "10");
    EXPECT_EQ(m.pe1, "100");
    EXPECT_EQ(m.pe2, "50");
    EXPECT_EQ(m.pe, "100");
    EXPECT_EQ(m.pe1Pe2, "2");
    EXPECT_EQ(m.hTL, "0,46");
    EXPECT_TRUE(m.steps.upper.isEmpty());
    EXPECT_EQ(captions(true).he1.text, "Н1, м:");
    EXPECT_EQ(captions(false).he1.text, "Н1э, м:");

    // Out of the relative-depth range: the real layers' message.
    in.rows = grid({{100, 3}, {50, 100}});
    in.L = 50;
    m = reduce(in);
    EXPECT_EQ(checkModel(m, 0.7, 50, true),
              "Ошибка. Относительная глубина заложения вертикального заземлителя (H1-Tо)/L должна быть в пределах от "
              "0,05 до 4.");

    // H1 not below To, or three layers: the model.
    for (const LayerRows& rows : {grid({{100, 0.7}, {50, 10}}), grid({{100, 3}, {50, 4}, {30, 10}})}) {
        in = input(rows);
        in.noCreateModel = true;
        m = reduce(in);
        EXPECT_FALSE(m.realLayers);
        EXPECT_EQ(m.he1, "5,7");
    }
}

TEST(LayerModel, InputsTheModelCannotTake)
{
    struct Case {
        const char* name;
        ModelInput in;
        const char* problem;
    };
    ModelInput kOne = input(example());
    kOne.settings.kHras = 1;
    ModelInput kOneLastBottom = input(grid({{100, 2}, {50, 3.7}}));
    kOneLastBottom.settings.kHras = 1;
    LayerRows text = example();
    text[1].h = QStringLiteral("4,,5");
    LayerRows zero = example();
    zero[2].ro = QStringLiteral("0");
    const ModelInput huge = input(grid({{100, 1e308}, {50, 1e308}}), 0.7, 5, true);
    const Case cases[] = {
        {"Hрасч at the rod's end", kOne,
         "Ошибка. Расчетная глубина двухслойной модели земли Hрасч = 5,7 м должна быть больше глубины нижнего конца "
         "заземлителя To+L = 5,7 м. Проверьте коэффициент расчетной глубины в настройках программы."},
        {"Hрасч at the last layer's bottom", kOneLastBottom,
         "Ошибка. Расчетная глубина двухслойной модели земли Hрасч = 5,7 м должна быть больше глубины нижнего конца "
         "заземлителя To+L = 5,7 м. Проверьте коэффициент расчетной глубины в настройках программы."},
        {"negative To", input(example(), -3),
         "Ошибка. Расстояние от поверхности земли до заземлителя не может быть отрицательным."},
        {"zero L", input(example(), 0.7, 0), "Ошибка. Длина заземлителя должна быть больше 0."},
        {"a thickness that is no number", input(text), "Ошибка. Значение поля \"Нi, м\" слоя грунта № 2 должно быть числом."},
        {"zero resistivity", input(zero), "Ошибка. Расчетное удельное сопротивление слоя грунта № 3 должно быть больше 0."},
        {"thicknesses whose sum is no number", huge, "Ошибка. Общая толщина слоев грунта слишком велика."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Model m = reduce(c.in);
        EXPECT_EQ(m.problem, QString::fromUtf8(c.problem));
        EXPECT_TRUE(m.pe1.isEmpty());
        EXPECT_TRUE(m.pe2.isEmpty());
        EXPECT_TRUE(m.pe1Pe2.isEmpty());
        EXPECT_FALSE(m.sufficient());
        EXPECT_EQ(checkModel(m, c.in.To, c.in.L, false), QString::fromUtf8(c.problem));
        EXPECT_EQ(equivalent(m, c.in.To, c.in.L).problem, QString::fromUtf8(c.problem));
    }

    // Nothing of the refused model is written back into the grid.
    EXPECT_EQ(reduce(huge).rows, huge.rows);

    // K = 1 is harmless while the whole model lies in layer 1.
    ModelInput thick = input(grid({{100, 10}}));
    thick.settings.kHras = 1;
    EXPECT_EQ(reduce(thick).pe, "100");
}

TEST(LayerModel, EmptyGrid)
{
    LayerRows rows{LayerRow{}};
    const Model m = reduce(input(rows));
    EXPECT_EQ(m.status, Status::Empty);
    EXPECT_EQ(m.statusText, "Заполните таблицу слоев многослойного грунта");
    EXPECT_TRUE(m.roMin.isEmpty());
    EXPECT_EQ(layerCount(rows), 0);
    EXPECT_EQ(checkModel(m, 0.7, 5, false), "Заполните таблицу параметров слоев грунта.");
}

TEST(LayerModel, RatioLimits)
{
    struct Case {
        double p1p2, htl;
        bool ok;
    };
    for (const Case& c : {Case{0.01, 0.05, true}, Case{100, 4, true}, Case{0.00994, 1, false}, Case{0.00995, 1, true},
                          Case{100.001, 1, false}, Case{1, 4.000004, true}, Case{1, 4.00001, false},
                          Case{1, 0.04999, false}})
        EXPECT_EQ(withinLimits(c.p1p2, c.htl), c.ok) << c.p1p2 << " " << c.htl;
}

TEST_F(LayerModelDb, EquivalentResistivityFromTheTable)
{
    const Model m = reduce(input(example()));  // ρ1э/ρ2э 0,816 at (H1э − To)/L = 1
    const Equivalent e = equivalent(m, 0.7, 5);
    ASSERT_TRUE(e.ok()) << e.problem.toStdString();
    EXPECT_DOUBLE_EQ(e.p1p2, 0.816);
    EXPECT_DOUBLE_EQ(e.htl, 1);
    EXPECT_DOUBLE_EQ(e.pep2, 0.853);  // 0,6 − (0,6 − 1)·0,632, 3 decimals
    // ρ2э as its field shows it, and ρэ = 0,853·74,27 = 63,35231 to 2 decimals.
    EXPECT_DOUBLE_EQ(m.pe2Value, 74.27);
    EXPECT_DOUBLE_EQ(e.pe, 63.35);
}

TEST_F(LayerModelDb, MissingCellGivesTheMessageAndNoResult)
{
    // ρ1/ρ2 = 1,667 and (H1 − To)/L = 0,75 bracket the rows (1; 0,5), (1; 1), (2; 1): the
    // node (2; 0,5) is missing, three rows are no cell.
    ModelInput in = input(grid({{100, 4.45}, {60, 10}}));
    in.noCreateModel = true;
    const Model m = reduce(in);
    ASSERT_TRUE(m.sufficient());
    const Equivalent e = equivalent(m, 0.7, 5);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.pe, 0);
    EXPECT_TRUE(e.problem.startsWith("Ошибка. В таблице коэффициентов \"vert_2land1.db\" нет ячейки для"))
        << e.problem.toStdString();

    ASSERT_TRUE(db::exec("DELETE FROM vert_2land1"));
    EXPECT_FALSE(equivalent(reduce(input(example())), 0.7, 5).ok());
}
