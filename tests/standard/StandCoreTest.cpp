// The arithmetic every standard device shares: layouts, row sizes, the ratio and the
// coupling, the utilisation-coefficient bracket and the combination.
#include "CoefLookup.h"
#include "StandCore.h"
#include "StandGeometry.h"

#include <gtest/gtest.h>

namespace {

stand::Settings settings(bool allowTwo, int minRows = 6)
{
    stand::Settings s;
    s.allowTwoRyad = allowTwo;
    s.minNvManyRyad = minRows;
    s.selectKIManyRyad = stand::Contour;
    return s;
}

}  // namespace

TEST(StandCore, RowSizesAreTheFactorisationsByGrowingB)
{
    EXPECT_EQ(stand::rowSizes(12, settings(true)), (QStringList{"2x6", "3x4", "4x3", "6x2"}));
    EXPECT_EQ(stand::rowSizes(12, settings(false)), (QStringList{"3x4", "4x3"}));
    EXPECT_TRUE(stand::rowSizes(13, settings(true)).isEmpty());  // a prime count
    EXPECT_TRUE(stand::rowSizes(12, settings(true, 14)).isEmpty());  // below the smallest count
    const stand::RowSize r = stand::parseRowSize("3x4");
    EXPECT_EQ(r.b, 3);
    EXPECT_EQ(r.a, 4);
    EXPECT_FALSE(stand::parseRowSize("").valid());
}

TEST(StandCore, ConductorLengthByLayout)
{
    EXPECT_DOUBLE_EQ(stand::conductorLength(stand::Row, 5, 3, {}, true), 12);
    EXPECT_DOUBLE_EQ(stand::conductorLength(stand::Contour, 5, 3, {}, true), 15);
    EXPECT_DOUBLE_EQ(stand::conductorLength(stand::Rows, 12, 3, {2, 6}, true), 48);
    EXPECT_DOUBLE_EQ(stand::conductorLength(stand::Rows, 12, 3, {}, true), 0);  // no row size chosen
    // Shown to 3 decimals, computed unrounded for a row and a contour.
    EXPECT_DOUBLE_EQ(stand::conductorLength(stand::Row, 4, 1.23456, {}, true), 3.704);
    EXPECT_DOUBLE_EQ(stand::conductorLength(stand::Row, 4, 1.23456, {}, false), 3 * 1.23456);
}

TEST(StandCore, RatioAndCountLimits)
{
    struct Case {
        double ratio;
        bool ok;
    };
    for (const Case c : {Case{0.5, true}, Case{6, true}, Case{0.49999, false}, Case{6.00001, false}, Case{1, true}})
        EXPECT_EQ(stand::ratioInRange(c.ratio), c.ok) << c.ratio;
    const stand::Settings s = settings(true, 12);
    EXPECT_TRUE(stand::countAllowed(stand::Row, 100, s));
    EXPECT_FALSE(stand::countAllowed(stand::Row, 101, s));
    EXPECT_FALSE(stand::countAllowed(stand::Contour, 3, s));
    EXPECT_FALSE(stand::countAllowed(stand::Rows, 11, s));
    EXPECT_EQ(stand::countRangeText(stand::Rows, s), "( 12 .. 300 )");
    EXPECT_EQ(stand::countMessage(stand::Rows, s),
              "Ошибка. Количество вертикальных электродов при их многорядном размещении должно быть в пределах от 12 до 300.");
    // S/Lв is taken within 0,49999 .. 6,00001: the last values of 5 decimals it takes.
    EXPECT_EQ(stand::rangeLvText(1), "( 0,16667 .. 2,00004 )");
    EXPECT_EQ(stand::rangeSText(3), "( 1,49998 .. 18,00002 )");
    EXPECT_TRUE(stand::ratioInRange(1 / 2.00004));
    EXPECT_FALSE(stand::ratioInRange(1 / 2.00005));
    EXPECT_TRUE(stand::ratioInRange(1.49998 / 3));
    EXPECT_FALSE(stand::ratioInRange(1.49997 / 3));
}

TEST(StandCore, CouplingKeepsTheRatioInRange)
{
    EXPECT_EQ(stand::coupleS(3, 1), 1.5);   // Lв 3 typed with S 1
    EXPECT_EQ(stand::coupleS(3, 30), 18);
    EXPECT_EQ(stand::coupleS(3, 3), std::nullopt);
    EXPECT_EQ(stand::coupleLv(3, 30), 5);   // S 30 typed with Lв 3
    EXPECT_EQ(stand::coupleLv(3, 1), 2);
    EXPECT_EQ(stand::coupleLv(0.1, 0.8), 0.14);  // S/6 = 0,1333… rounds below it: one hundredth more
    EXPECT_EQ(stand::coupleLv(3, 3), std::nullopt);
    // The sweep's rule follows the swept length or spacing.
    EXPECT_DOUBLE_EQ(stand::followS(10, 1), 5);
    EXPECT_DOUBLE_EQ(stand::followLv(3, 30), 5);
}

TEST(StandCore, CombinationStopsAtTheFirstMissingCoefficient)
{
    // A table without the cell names it after the device's words.
    const auto table = [](double kiv, double kig) {
        return [kiv, kig](const QString& t, const QString&, int, double) {
            coef::Result r;
            if (const double v = t == "kivz" ? kiv : kig; v > 0) r.value = v;
            else r.detail = QStringLiteral("В таблице коэффициентов \"%1\" нет ячейки.").arg(t);
            return r;
        };
    };
    const stand::Combination ok = stand::combine(30, 20, 5, 1, stand::Row, table(0.6, 0.5));
    ASSERT_TRUE(ok.ok);
    EXPECT_DOUBLE_EQ(ok.rv, 10);   // 30/5/0,6
    EXPECT_DOUBLE_EQ(ok.rg, 40);   // 20/0,5
    EXPECT_DOUBLE_EQ(ok.r, 8);     // 10·40/50
    // Each part to 2 decimals, R of the rounded ones: 13,33/(5·0,742) = 3,59, 36,76/0,313 = 117,44,
    // R 3,59·117,44/121,03 = 3,48 (3,49 of the whole 3,593).
    const stand::Combination shown = stand::combine(13.33, 36.76, 5, 1, stand::Row, table(0.742, 0.313));
    EXPECT_DOUBLE_EQ(shown.rv, 3.59);
    EXPECT_DOUBLE_EQ(shown.rg, 117.44);
    EXPECT_DOUBLE_EQ(shown.r, 3.48);
    // Both parts 0 within their decimals: R 0 (which the guard refuses), no 0/0.
    const stand::Combination tiny = stand::combine(0.01, 0.001, 5, 1, stand::Row, table(0.6, 0.5));
    EXPECT_EQ(tiny.rv + tiny.rg, 0);
    EXPECT_EQ(tiny.r, 0);
    const stand::Combination noV = stand::combine(30, 20, 5, 1, stand::Row, table(0, 0.5));
    EXPECT_FALSE(noV.ok);
    EXPECT_EQ(noV.message, "Коэффициент использования вертикальных электродов не найден. Расчет невозможен. В таблице "
                           "коэффициентов \"kivz\" нет ячейки.");
    const stand::Combination noG = stand::combine(30, 20, 5, 1, stand::Row, table(0.6, 0));
    EXPECT_EQ(noG.message, "Коэффициент использования горизонтального электрода не найден. Расчет невозможен. В таблице "
                           "коэффициентов \"kigz\" нет ячейки.");
    EXPECT_EQ(stand::coefficientLayout(stand::Rows, settings(true)), stand::Contour);
}

TEST(StandGeometry, SidesOfTheShapes)
{
    const auto tri = draw::standContour(100, 3, "треугольник", {"2", "", "", ""});
    ASSERT_TRUE(tri);
    EXPECT_EQ(tri->na, 3);
    EXPECT_EQ(tri->nb, 3);
    EXPECT_DOUBLE_EQ(tri->la, 6);
    EXPECT_DOUBLE_EQ(tri->lb, 5.196);  // the height
    const auto trap = draw::standContour(100, 1, "трапеция", {"4", "2", "2", ""});
    ASSERT_TRUE(trap);
    EXPECT_NEAR(trap->u, 60, 1e-9);  // ((4 − 2)/2)/2 = cos 60°
    EXPECT_DOUBLE_EQ(trap->ht, 1.732);
    EXPECT_FALSE(draw::standContour(100, 1, "трапеция", {"9", "1", "1", ""}));  // no such figure
    EXPECT_FALSE(draw::standContour(100, 1, "круг", {"3", "3", "", ""}));
    const draw::StandSides rows = draw::standRows(100, 3, 4, 3);
    EXPECT_DOUBLE_EQ(rows.la, 9);
    EXPECT_DOUBLE_EQ(rows.lb, 6);
}

TEST(StandGeometry, ElectrodesBehindTheDrawnSide)
{
    // A triangle side of 3 electrodes: 2 rear electrodes midway.
    EXPECT_EQ(draw::midwayElectrodes(100, 40, 20, 3, false, 4), (std::vector<int>{110, 130}));
    // Broken: only those clear of the mark in the middle.
    EXPECT_EQ(draw::midwayElectrodes(100, 400, 20, 30, true, 4).size(), 20u);
    // A zero spacing places nothing and never divides.
    EXPECT_TRUE(draw::midwayElectrodes(100, 40, 0, 3, false, 4).empty());
    EXPECT_TRUE(draw::hexagonDElectrodes(100, 40, 0, 5, 30).empty());
    // Hexagon d sides: sin 30° · 20 = 10 px, so every second electrode lies on one of side b's.
    EXPECT_EQ(draw::hexagonDElectrodes(100, 200, 20, 5, 30), (std::vector<int>{110, 290, 130, 270}));
    // The front and slanted sides of the pentagon: equality admitted, three never broken.
    EXPECT_TRUE(draw::slantedSideBroken(500, 2, 20, 4, 400));
    EXPECT_FALSE(draw::slantedSideBroken(500, 3, 20, 4, 400));
    EXPECT_TRUE(draw::slantedSideBroken(500, 4, 194, 4, 400));
    EXPECT_FALSE(draw::slantedSideBroken(500, 4, 195, 4, 400));
    EXPECT_FALSE(draw::hexagonSideBMayBreak(500, 110, 4, 400));
    EXPECT_TRUE(draw::hexagonSideBMayBreak(500, 200, 4, 400));
}
