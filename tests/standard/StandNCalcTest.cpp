#include "Database.h"
#include "NumText.h"
#include "StandNCalc.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

layers::LayerRows standNGrid(std::initializer_list<std::pair<double, double>> layers)
{
    layers::LayerRows rows;
    int i = 0;
    for (auto [ro, h] : layers) {
        const QString r = num::general(ro), t = num::general(h);
        rows << layers::LayerRow{QStringLiteral("слой %1").arg(++i), r, "1", r, t, {}, {}};
    }
    return rows;
}

QStringList standNColumn(const layers::LayerRows& rows, int c)
{
    QStringList out;
    for (const layers::LayerRow& r : rows) out << r.cells()[c];
    return out;
}

// Ratio tables that give 1 for equal layers and one bracket around ρ1/ρ2 = 1,5; the utilisation
// coefficients of the cases.
struct StandNCalcTest : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("standn.sqlite")));
        for (const char* t : {"vert_2land1", "gor_2land1"})
            ASSERT_TRUE(db::exec(QStringLiteral("CREATE TABLE %1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)").arg(t)));
        for (const char* t : {"Kivz", "KIGZ"})
            ASSERT_TRUE(db::exec(QStringLiteral("CREATE TABLE %1 (Razm TEXT, N INTEGER, Otnosh REAL, KI REAL)").arg(t)));
        for (auto [p, h, v] : {std::tuple{1.0, 0.05, 1.0}, {1.0, 4.0, 1.0}, {2.0, 0.05, 1.6}, {2.0, 4.0, 1.4}})
            db::exec("INSERT INTO vert_2land1 VALUES (?, ?, ?)", {p, h, v});
        for (auto [p, h, v] : {std::tuple{1.0, 0.0, 1.0}, {1.0, 1.0, 1.0}, {2.0, 0.0, 1.6}})
            db::exec("INSERT INTO gor_2land1 VALUES (?, ?, ?)", {p, h, v});
        db::exec("INSERT INTO Kivz VALUES ('ряд', 5, 1, 0.8)");
        db::exec("INSERT INTO KIGZ VALUES ('ряд', 5, 1, 0.9)");
    }
    void TearDown() override { db::close(); }

    // Five electrodes of 0,012 in a row, 3 m long and 3 m apart, tops at 0,7 m with a
    // conductor of 0,02; one layer of 100 Ом м deep enough for both models.
    static standn::Inputs inputs(standn::Variant v = standn::Variant::Tops)
    {
        standn::Inputs in;
        in.variant = v;
        in.nv = 5;
        in.placement = stand::Row;
        in.lv = 3;
        in.dv = 0.012;
        in.depth = 0.7;
        in.s = 3;
        in.dg = 0.02;
        in.rowsV = in.rowsG = standNGrid({{100, 50}});
        in.vert.kHras = 1.2;
        in.gor.kHras = 0.3;
        in.gor.hMax = 20;
        return in;
    }
};

}  // namespace

TEST_F(StandNCalcTest, TheResistanceOfBothVariants)
{
    standn::Inputs in = inputs();
    // rв with the electrodes' middle T = 2,2 m; from the surface the plain rod.
    EXPECT_DOUBLE_EQ(standn::MiddleDepth(0.7, 3), 2.2);
    EXPECT_DOUBLE_EQ(standn::ElectrodeR(in, 100), 34.85);
    EXPECT_DOUBLE_EQ(standn::ElectrodeR(inputs(standn::Variant::Surface), 100), 36.65);
    EXPECT_DOUBLE_EQ(standn::ConductorR(100, 12, 0.7, 0.02), 12.25);

    // Each part as the calculation keeps it, to 2 decimals: Rв 34,85/5/0,8, Rг 12,25/0,9, R of them.
    const standn::Result r = standn::Compute(in);
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_DOUBLE_EQ(r.eqV.pe, 100);
    EXPECT_DOUBLE_EQ(r.t, 2.2);
    EXPECT_DOUBLE_EQ(r.lg, 12);
    EXPECT_DOUBLE_EQ(r.rv1, 34.85);
    EXPECT_DOUBLE_EQ(r.rv, 8.71);
    EXPECT_DOUBLE_EQ(r.rg1, 12.25);
    EXPECT_DOUBLE_EQ(r.rg, 13.61);
    EXPECT_DOUBLE_EQ(r.r, 5.31);

    const standn::Result s = standn::Compute(inputs(standn::Variant::Surface));
    ASSERT_TRUE(s.ok()) << s.problem.toStdString();
    EXPECT_DOUBLE_EQ(s.rv1, 36.65);
    EXPECT_DOUBLE_EQ(s.t, 0);
}

TEST_F(StandNCalcTest, TheElectrodesModelOverThreeLayers)
{
    standn::Inputs in = inputs();
    in.rowsV = standNGrid({{100, 1}, {50, 2}, {200, 5}});
    const layers::Model m = standn::ReduceElectrodes(in, false);
    EXPECT_EQ(standNColumn(m.rows, 5), (QStringList{"0,3", "2", "0,7"}));
    EXPECT_EQ(m.he1, "3,7");
    EXPECT_EQ(m.pe1, "69,16");
    EXPECT_EQ(m.pe2, "200");
    EXPECT_EQ(m.pe1Pe2, "0,346");
    EXPECT_EQ(m.hTL, "1");

    // A third layer too thin: first down to the electrodes, then to Hрасч 4,44.
    in.rowsV = standNGrid({{100, 1}, {50, 2}, {200, 0.5}});
    const layers::Model t = standn::ReduceElectrodes(in, true);
    EXPECT_EQ(t.thickenedTo.value_or(QString()), "1,44");
    EXPECT_EQ(t.sh, "4,44");
}

TEST_F(StandNCalcTest, TheConductorsModelByItsLowerFormula)
{
    standn::Inputs in = inputs();
    in.rowsG = standNGrid({{100, 1}, {50, 2}, {200, 5}});
    for (auto [formula, pe2] : {std::pair{1, "147,37"}, {0, "97,44"}}) {
        in.gor.incRoFormula = formula;
        const layers::Model m = standn::ReduceConductor(in, 20, false);
        EXPECT_DOUBLE_EQ(m.hRasch, 6.7);
        EXPECT_EQ(standNColumn(m.rows, 5), (QStringList{"20", "0", "0"}));
        EXPECT_EQ(m.he1, "1");
        EXPECT_EQ(m.pe1, "100");
        EXPECT_EQ(m.pe2, pe2) << formula;
    }
}

TEST_F(StandNCalcTest, RefusalsWithTheirMessages)
{
    // No utilisation coefficient: the message, and a fitting step is violated.
    standn::Inputs in = inputs();
    in.placement = stand::Contour;  // the tables hold no row of it
    standn::Result r = standn::Compute(in);
    EXPECT_EQ(r.problem, "Коэффициент использования вертикальных электродов не найден. Расчет невозможен. В таблице "
                         "коэффициентов \"Kivz.DB\" нет ячейки для Размещение = контур, Количество, шт. = 5, Отношение = 1: "
                         "в таблице нет строк Размещение = контур.");
    EXPECT_TRUE(r.kiMissing);
    in.placement = stand::Row;
    in.ki = [](const QString& table, const QString&, int, double) -> std::optional<double> {
        if (table == "kivz") return 0.8;
        return std::nullopt;
    };
    r = standn::Compute(in);
    EXPECT_EQ(r.problem, "Коэффициент использования горизонтального проводника не найден. Расчет невозможен.");
    EXPECT_TRUE(standn::Evaluate(in, 1000, stand::Settings{}).violated);

    // One electrode leaves no conductor: refused before any division by Lг.
    in = inputs();
    in.nv = 1;
    in.ki = [](const QString&, const QString&, int, double) -> std::optional<double> { return 0.8; };
    r = standn::Compute(in);
    EXPECT_TRUE(r.problem.startsWith("Ошибка. Длина горизонтального проводника Lг должна быть больше 0.")) << r.problem.toStdString();
    EXPECT_EQ(standn::CheckModels(in, standn::ReduceElectrodes(in, true), {}, 0), r.problem);

    // A conductor at the cap of its calculation depth.
    in = inputs();
    in.depth = 20;
    EXPECT_EQ(standn::Compute(in).problem,
              "Ошибка. Глубина заложения горизонтального проводника Tо = 20 м должна быть меньше максимальной расчетной "
              "глубины для одиночного горизонтального заземлителя (Нрасч.макс. = 20 м, см. диалог \"Параметры "
              "программы\", вкладка \"Двухслойные модели\", панель \"Двухслойная модель земли для заземляющих "
              "устройств, содержащих только горизонтальные проводники\").");

    // A ratio the conductor's table has no cell for gives its message, not a negative ρэ.
    in = inputs();
    in.rowsG = standNGrid({{150, 0.8}, {100, 50}});
    r = standn::Compute(in);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.kiMissing);
    EXPECT_TRUE(r.problem.contains("gor_2land1")) << r.problem.toStdString();
    EXPECT_TRUE(standn::Evaluate(in, 1000, stand::Settings{}).violated);
}

TEST_F(StandNCalcTest, TheChecksOfTheModelsAndOfTheSpacing)
{
    standn::Inputs in = inputs();
    const auto check = [&in] {
        const double lg = standn::ConductorLength(in);
        return standn::CheckModels(in, standn::ReduceElectrodes(in, true), standn::ReduceConductor(in, lg, true), lg);
    };
    EXPECT_EQ(check(), "");
    const QString ratio = "Ошибка. Отношение расстояния между вертикальными электродами к их длине должно быть в "
                          "пределах от 0,5 до 6.";
    for (auto [s, refused] : {std::pair{1.5, false}, {18.0, false}, {1.4997, true}, {18.0003, true}}) {
        in.s = s;
        EXPECT_EQ(check() == ratio, refused) << s;
        if (refused) {
            EXPECT_TRUE(standn::Evaluate(in, 1000, stand::Settings{}).violated) << s;
        }
    }
    // Two real layers: the relative depth (h1 − To)/Lв names the real layer.
    in = inputs();
    in.noCreateModel = true;
    in.rowsV = standNGrid({{100, 0.8}, {100, 50}});
    EXPECT_TRUE(standn::TwoLayerCase(in));
    EXPECT_EQ(check(), "Ошибка. Относительная глубина заложения вертикального электрода (H1_в-Tо)/Lв должна быть в "
                       "пределах от 0,05 до 4.");
    in.variant = standn::Variant::Surface;
    in.rowsV = standNGrid({{100, 0.1}, {100, 50}});
    EXPECT_EQ(check(), "Ошибка. Относительная глубина заложения вертикального электрода H1_в/Lв должна быть в "
                       "пределах от 0,05 до 4.");
    // The first layer not thicker than To: the model again.
    in.variant = standn::Variant::Tops;
    in.rowsV = standNGrid({{100, 0.7}, {100, 50}});
    EXPECT_FALSE(standn::TwoLayerCase(in));
}
