/*
 * Checks how a contour typed as text turns from a corner table into a side table and back, and
 * which fault each table reports. Both directions use one L-shaped contour, so its two constants
 * must describe the same figure. Faults are recognised by a fragment of the user's message.
 */
#include "ContourTables.h"

#include <gtest/gtest.h>

using namespace zu;

namespace {
TableRows rows(std::initializer_list<std::array<const char*, 2>> r)
{
    TableRows out;
    for (const auto& x : r)
        out.push_back({QString::fromUtf8(x[0]), QString::fromUtf8(x[1])});
    return out;
}
const TableRows kLCorners = rows({{"0", "0"}, {"10", "0"}, {"10", "5"}, {"15", "5"}, {"15", "10"}, {"0", "10"}});
// Each row is an angle and a length. The sixth side, from (0; 10) back to (0; 0), is implied, so 6
// corners give 5 rows and a valid side table has an odd count.
const TableRows kLSides = rows({{"0", "10"}, {"90", "5"}, {"0", "5"}, {"90", "5"}, {"180", "15"}});
}  // namespace

TEST(ContourTables, SidesAndCornersConvertBothWays)
{
    EXPECT_EQ(SidesToVertices("0", "0", kLSides), kLCorners);
    const auto s = VerticesToSides(kLCorners);
    EXPECT_EQ(s.xb, "0");
    EXPECT_EQ(s.sides, kLSides);
    const TableRows diag = rows({{"0", "0"}, {"10", "10"}, {"0", "10"}, {"10", "0"}, {"0", "0"}});
    // Side i runs from corner i to corner i + 1, and 90 leads towards larger y. From (0; 10) to
    // (10; 0) y falls, which gives 315 below.
    EXPECT_DOUBLE_EQ(SideAngle(diag, 0), 45);
    EXPECT_DOUBLE_EQ(SideAngle(rows({{"10", "0"}, {"0", "10"}}), 0), 135);
    EXPECT_DOUBLE_EQ(SideAngle(rows({{"10", "10"}, {"0", "0"}}), 0), 225);
    EXPECT_DOUBLE_EQ(SideAngle(diag, 2), 315);
}

TEST(ContourTables, VertexTableFaults)
{
    // A null fault marks a table that must pass. Four rows whose last repeats the first report the
    // repeat, four distinct rows the count.
    struct Case {
        TableRows table;
        const char* fault;
    } cases[] = {
        {kLCorners, nullptr},
        {rows({{"0", "0"}, {"10", "0"}, {"10", "10"}, {"0", "10"}}), "не менее 6"},
        {rows({{"0", "0"}, {"10", "0"}, {"10", "5"}, {"15", "5"}, {"15", "10"}, {"0", "10"}, {"0", "5"}}), "четным"},
        {rows({{"0", "0"}, {"10", "0"}, {"10", "5"}, {"0", "0"}}), "Повторный ввод"},
        {rows({{"0", "0"}, {"10", ""}, {"10", "5"}, {"15", "5"}, {"15", "10"}, {"0", "10"}}), "Заполнение всех"},
        {rows({{"0", "0"}, {"1x", "0"}, {"10", "5"}, {"15", "5"}, {"15", "10"}, {"0", "10"}}), "\"1x\""},
        // Texts, not numbers, decide the right angles: 10 and 10,0 differ there.
        {rows({{"0", "0"}, {"10", "0"}, {"10,0", "5"}, {"15", "5"}, {"15", "10"}, {"0", "10"}}), "90 или 270"},
        {rows({{"0", "0"}, {"10", "0"}, {"10", "10"}, {"10", "10"}, {"10", "20"}, {"0", "20"}}), "накладывающиеся"},
        {rows({{"0", "0"}, {"10", "0"}, {"10", "10"}, {"5", "10"}, {"5", "-5"}, {"0", "-5"}}), "пересечения сторон"},
        {rows({{"0", "0"}, {"10", "0"}, {"10", "5"}, {"6", "5"}, {"6", "0"}, {"3", "0"}, {"3", "-5"}, {"0", "-5"}}),
         "наложения сторон"},
    };
    for (const auto& c : cases) {
        const auto f = TestVertexTable(c.table);
        if (!c.fault)
            EXPECT_FALSE(f) << f->message.toStdString();
        else {
            // ASSERT leaves the test here because the next line reads through f, which is empty
            // when no fault was found.
            ASSERT_TRUE(f) << c.fault;
            EXPECT_TRUE(f->message.contains(QString::fromUtf8(c.fault))) << f->message.toStdString();
        }
    }
}

TEST(ContourTables, SideTableFaults)
{
    EXPECT_FALSE(TestSideTable(kLSides));
    EXPECT_TRUE(TestSideTable(rows({{"0", "1"}, {"90", "1"}, {"180", "1"}, {"270", "1"}}))->message.contains("не менее 5"));
    TableRows six = kLSides;
    six.push_back({"270", "1"});
    EXPECT_TRUE(TestSideTable(six)->message.contains("нечетным"));
    TableRows oblique = kLSides;
    oblique[2][0] = "45";
    const auto f = TestSideTable(oblique);
    // Rows count from 0: the 45 put into oblique[2] is reported as row 2.
    EXPECT_EQ(f->row, 2);
    EXPECT_TRUE(f->message.contains("\"45\""));
}

TEST(ContourTables, SidePredicates)
{
    // A T: the corner lies inside the other side, neither crossing nor overlap.
    EXPECT_FALSE(SidesCross({0, 0}, {10, 0}, {5, 0}, {5, 5}));
    EXPECT_TRUE(SidesCross({0, 0}, {10, 0}, {5, -5}, {5, 5}));
    EXPECT_FALSE(SidesOverlap({0, 0}, {5, 0}, {5, 0}, {10, 0}));
    // Overlap needs a common stretch, here 5 to 6; the sides above share only the point 5.
    EXPECT_TRUE(SidesOverlap({0, 0}, {6, 0}, {5, 0}, {10, 0}));
    EXPECT_TRUE(SidesOverlap({0, 0}, {6, 0}, {0, 0}, {3, 0}));
}
