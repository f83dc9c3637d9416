// The arithmetic of the grid-and-rod devices without a form: geometry, the method's
// conditions, the contour device's formula, the adjusters of the linked parameters.
#include "GridRodCalc.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString gridRodTestSide4 =
    QStringLiteral("Ошибка. Отношение большего размера сетки к ее меньшему размеру должно быть в пределах от 1 до 4.");
const QString gridRodTestSide8 =
    QStringLiteral("Ошибка. Отношение большего размера сетки к ее меньшему размеру должно быть в пределах от 1 до 8.");
const QString gridRodTestDepth = QStringLiteral(
    "Ошибка. Отношение глубины заложения сетки к к корню квадратному из ее площади должно быть в пределах от 0 до 0,167.");

}  // namespace

TEST(GridRodCalc, GeometryAndNodeCounts)
{
    const gridrod::Geometry g = gridrod::geometry(3, 2, 4, 3, 0.7);
    EXPECT_DOUBLE_EQ(g.A, 12);
    EXPECT_DOUBLE_EQ(g.B, 6);
    EXPECT_DOUBLE_EQ(g.S, 72);
    EXPECT_DOUBLE_EQ(g.Lg, 78);
    EXPECT_DOUBLE_EQ(g.e, 2);
    EXPECT_EQ(gridrod::nodeCount(gridrod::AreaNodes, 4, 3), 20);
    EXPECT_EQ(gridrod::nodeCount(gridrod::PerimeterNodes, 4, 3), 14);
    EXPECT_EQ(gridrod::nodeCount(gridrod::PerimeterNodes, 1, 1), 4);
    EXPECT_EQ(gridrod::nodeCount(gridrod::AlongPerimeter, 4, 3), -1);
    // A 31 × 31 grid has 1024 nodes: more electrodes than a device may have.
    EXPECT_EQ(gridrod::countMessage(gridrod::AreaNodes, 31, 31),
              "Ошибка. Допустимые значения количества вертикальных электродов - 1 .. 1000.");
    EXPECT_TRUE(gridrod::countMessage(gridrod::AreaNodes, 30, 30).isEmpty());
    EXPECT_TRUE(gridrod::countMessage(gridrod::PerimeterNodes, 100, 100).isEmpty());
}

TEST(GridRodCalc, ConditionsOfBothDevices)
{
    struct Case {
        double a, b;
        int ng, nv;
        double t;
        bool complex;
        QString message;
    };
    const Case cases[] = {
        {4.5, 1, 1, 1, 0, true, {}},                 // e 4,5 on the surface
        {4.5, 1, 1, 1, 0.1, true, gridRodTestSide4},  // buried: at most 4
        {9, 1, 1, 1, 0, true, gridRodTestSide8},
        {6, 6, 1, 1, 1.003, true, gridRodTestDepth},
        {6, 6, 1, 1, 1.002, true, {}},                // Kтs = 0,167 exactly
        {3, 2, 3, 2, -0.1, true, gridRodTestDepth},   // a negative depth fails the depth ratio
        {24, 6, 1, 1, 0.7, false, {}},                // e = 4 passes
        {24.06, 6, 1, 1, 0.7, false, gridRodTestSide4},
        {4.5, 1, 1, 1, 0, false, gridRodTestSide4},   // no surface limit of 8 for the contour
        {3, 2, 4, 3, 1.5, false, gridRodTestDepth},   // 1,5/√72 ≈ 0,177
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridrod::conditionMessage(c.a, c.b, c.ng, c.nv, c.t, c.complex), c.message)
            << c.a << " " << c.b << " " << c.t;
}

TEST(GridRodCalc, ContourResistanceOfTheWorkedExample)
{
    struct Case {
        int ne;
        double r22, r;
    };
    for (const Case c : {Case{20, 4.78, 4.77}, Case{14, 5.16, 5.09}, Case{8, 6.34, 5.44}}) {
        const gridrod::ContourResult r = gridrod::contourResistance(100, 1, 0.01, 0.016, 72, 78, 0.7, 3, c.ne);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_DOUBLE_EQ(r.r11, 5.79);
        EXPECT_DOUBLE_EQ(r.r12, 4.87);
        EXPECT_DOUBLE_EQ(r.r22, c.r22) << c.ne;
        EXPECT_DOUBLE_EQ(r.r, c.r) << c.ne;
    }
}

// S and Lг as their fields show them ("0.##"), which both devices divide by: a grid of millimetre
// cells has them 0 and no formula is worked (ln(2·Lг/…) of 0 and 1/√S were taken).
TEST(GridRodCalc, AnAreaOrALengthThatRoundsToZeroLeavesNoFormula)
{
    const gridrod::ShownGeometry shown = gridrod::shownGeometry(0.001, 0.001, 4, 3, 0.0001);
    EXPECT_EQ(shown.S, "0");
    EXPECT_EQ(shown.Lg, "0,03");
    const gridrod::ContourResult contour =
        gridrod::contourResistance(100, 1, 0.01, 0.016, shown.g.S, shown.g.Lg, 0.0001, 3, 20);
    EXPECT_FALSE(contour.ok);
    EXPECT_EQ(contour.zero, "значение площади сетки S");
    const gridrod::ComplexResult complex =
        gridrod::complexResistance(100, 1, 0.01, 0.016, 72, 0, 0.7, 3, 20, 2, 0.0825);
    EXPECT_FALSE(complex.ok);
    EXPECT_EQ(complex.zero, "значение длины проводников горизонтальной сетки Lг");
}

TEST(GridRodCalc, ManyLongRodsLeaveTheFormulaWithoutAValue)
{
    // Long rods on a small grid (a = b = 1, 4 × 4 cells): numerator and denominator are both
    // negative, which would show a positive R of 39,23.
    const gridrod::ContourResult r = gridrod::contourResistance(100, 1, 0.01, 0.016, 16, 40, 0.5, 10, 4);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "числитель формулы общего сопротивления получается не больше нуля");
    EXPECT_EQ(gridrod::formulaProblem(-1, -2), "числитель формулы общего сопротивления получается не больше нуля");
    EXPECT_EQ(gridrod::formulaProblem(1, 0), "знаменатель формулы общего сопротивления получается не больше нуля");
    EXPECT_TRUE(gridrod::formulaProblem(1, 2).isEmpty());
}

TEST(GridRodCalc, DepthDiameterIsTheEquivalentDiameterOfTheBuriedConductor)
{
    EXPECT_DOUBLE_EQ(gridrod::depthDiameter(0.7, 0.01), 0.167);  // 2·√0,007
    EXPECT_DOUBLE_EQ(gridrod::depthDiameter(0, 0.01), 0.01);
}

TEST(GridRodCalc, HintRangesOfTheDefaultGrids)
{
    const gridrod::Range a = gridrod::sideRange(4, 0.7);  // complex device: B = 4
    EXPECT_NEAR(a.min, 4.392, 0.0005);
    EXPECT_DOUBLE_EQ(a.max, 16);
    const gridrod::Range n = gridrod::countRange(a, 3);
    EXPECT_DOUBLE_EQ(n.min, 2);
    EXPECT_DOUBLE_EQ(n.max, 5);
    EXPECT_DOUBLE_EQ(gridrod::sideLimit(0), 8);
    EXPECT_DOUBLE_EQ(gridrod::sideLimit(0.5), 4);
}

TEST(GridRodCalc, AdjustersRestoreTheSideRatioAndTheDepthRatio)
{
    double b = 2;
    EXPECT_TRUE(gridrod::fitCellWidthToRatio(b, 0.7, 2, 3, 20));  // A 60, B 4 → b = 60/4/2
    EXPECT_DOUBLE_EQ(b, 7.5);
    b = 2;
    EXPECT_TRUE(gridrod::fitCellWidthToRatio(b, 0.7, 3, 4, 10));  // A 40: 3,333 → 3,33 + 0,01
    EXPECT_NEAR(b, 3.34, 1e-9);
    double t = 0.7;
    EXPECT_FALSE(gridrod::fitDepthToArea(t, 3, 4, 3.34, 10));
    b = 2;
    EXPECT_FALSE(gridrod::fitCellWidthToRatio(b, 0.7, 3, 4, 3));

    double a = 3;
    b = 2;
    int nv = 3, ng = 4;
    EXPECT_TRUE(gridrod::fitGridToDepth(a, b, nv, ng, 2));  // Kтs 0,236: a and b grow together
    EXPECT_DOUBLE_EQ(a, 4);
    EXPECT_DOUBLE_EQ(b, 3);
    EXPECT_EQ(ng, 4);
    EXPECT_EQ(nv, 3);

    int cells = 2;
    EXPECT_TRUE(gridrod::fitVertCellsToRatio(10, cells, 0.7, 2, 3));  // A 30, B 4: Nв = ⌈30/8⌉
    EXPECT_EQ(cells, 4);
    cells = 10;
    EXPECT_TRUE(gridrod::fitHorzCellsToRatio(2, cells, 0.7, 2, 3));  // Nг = ⌊4·4/3⌋
    EXPECT_EQ(cells, 5);
}
