#include "NumText.h"
#include "FundCalc.h"
#include "FundOrder.h"
#include "WordReportParagraphs.h"

#include <gtest/gtest.h>

using fund::Kind;

namespace {

// ρ, dст, Rст, dпл, Rпл, Rф and R of a result against a worked example's, each as the step rounded it.
void expectFundFigures(const fund::Result& r, std::initializer_list<double> expected)
{
    const double got[] = {r.ro, r.dst, r.rst, r.dpl, r.rpl, r.rf, r.r};
    int i = 0;
    for (double e : expected) {
        EXPECT_EQ(got[i], e) << "figure " << i;
        ++i;
    }
}

}  // namespace

TEST(FundCalc, WorkedExamples)
{
    // Prefabricated, area formula: ρ0 100, K 1, l 2, c 0,4, a = b = 1,2, N 4, Ки 0,8.
    expectFundFigures(fund::ComputePrefab(100, 1, 2, 0.4, 1.2, 1.2, 4, 0.8, false),
                      {100, 0.45, 40.08, 1.35, 64.81, 27.52, 8.6});
    // The perimeter formula: ρ0 100, K 1,5, l 1,8, c 0,4, a 1,5, b 1,2.
    expectFundFigures(fund::ComputePrefab(100, 1.5, 1.8, 0.4, 1.5, 1.2, 4, 0.8, true),
                      {150, 0.51, 61.45, 1.72, 76.31, 37.82, 11.82});

    // A pile: ρ0 100, K 1, l 3, c 0,3, N 1, Ки 1.
    const fund::Result r = fund::ComputePile(100, 1, 3, 0.3, 1, 1, false);
    EXPECT_EQ(r.dst, 0.34);
    EXPECT_EQ(r.rf, 33.09);
    EXPECT_EQ(r.r, 33.09);
}

TEST(FundCalc, ARoundedStepOfZeroStopsTheChain)
{
    // A diameter or resistance rounded to 0 is never divided by: the step is named, R stays 0.
    struct Case {
        fund::Result r;
        const char* zero;
    };
    for (const Case& c : {Case{fund::ComputePrefab(100, 1, 2, 0.004, 1.2, 1.2, 4, 0.8, false), "эквивалентный диаметр стержня"},
                          Case{fund::ComputePrefab(100, 1, 2, 0.4, 0.004, 0.004, 4, 0.8, false), "эквивалентный диаметр плиты"},
                          Case{fund::ComputePrefab(100, 0.0001, 2, 0.4, 1.2, 1.2, 4, 0.8, false), "сопротивление стержня"},
                          Case{fund::ComputePile(100, 1, 3, 0.004, 1, 1, false), "эквивалентный диаметр фундамента"}}) {
        EXPECT_EQ(c.r.zero.toStdString(), c.zero);
        EXPECT_EQ(c.r.r, 0) << c.zero;
    }
    EXPECT_TRUE(fund::ComputePrefab(100, 1, 2, 0.4, 1.2, 1.2, 4, 0.8, false).zero.isEmpty());
}

TEST(FundCalc, SchemesAndSmallestSpacing)
{
    EXPECT_EQ((std::vector<int>{fund::SchemeCount(1), fund::SchemeCount(2), fund::SchemeCount(3), fund::SchemeCount(4),
                                fund::SchemeCount(5)}),
              (std::vector<int>{1, 4, 8, 4, 5}));
    const fund::Row prefab{3, 0.4, 1.5, 1.2, 0.3}, square{3, 0.4, 1, 1.2, 0.3}, pile{6, 0.3};
    struct Case {
        Kind kind;
        int scheme;
        fund::Row row;
        QString a, b, expected;
    };
    for (const Case& c : {Case{Kind::Prefab, 1, prefab, "1,5", "1,2", ""}, Case{Kind::Prefab, 2, prefab, "1,5", "1,2", "1,5"},
                          Case{Kind::Prefab, 3, square, "1", "1,2", "1,2"}, Case{Kind::Prefab, 4, prefab, "1,5", "1,2", "2,4"},
                          Case{Kind::Prefab, 5, fund::Row{3, 0.4, 3, 1.2, 0.3}, "3", "1,2", "3"},
                          Case{Kind::Pile, 2, pile, "", "", "0,3"}, Case{Kind::Pile, 5, pile, "", "", "0,6"}})
        EXPECT_EQ(fund::SmallestSpacing(c.kind, c.scheme, c.row, c.a, c.b, "0,3"), c.expected) << c.scheme;
    EXPECT_DOUBLE_EQ(fund::DepthLimit(Kind::Prefab, prefab), 2.7);
    EXPECT_DOUBLE_EQ(fund::DepthLimit(Kind::Pile, pile), 6);
    // h − d as it is shown, so the depth that full immersion writes passes the check.
    EXPECT_EQ(fund::DepthLimit(Kind::Prefab, fund::Row{0.7, 0.4, 1.2, 1.2, 0.3}), 0.4);
}

namespace {

fund::OrderTexts example(Kind kind, const QString& k)
{
    fund::OrderTexts t;
    t.kind = kind;
    t.kIsOne = k == "1";
    t.soil = "суглинок";
    t.ro0 = "100";
    t.k = k;
    t.ro = k == "1" ? "100" : "150";
    t.marka = "Ф1";
    t.h = "2,5";
    t.c = "0,4";
    t.a = t.b = "1,2";
    t.d = "0,3";
    t.l = "2";
    t.dst = "0,45";
    t.rst = "40,08";
    t.dpl = "1,35";
    t.rpl = "64,81";
    t.rf = "27,52";
    t.n = "4";
    t.ki = "0,8";
    t.r = "8,6";
    return t;
}

}  // namespace

TEST(FundOrder, LinesAndTriplesByKindAndK)
{
    struct Case {
        Kind kind;
        QString k;
        int lines, triples;
    };
    // Heading, one or two soil lines, 24 lines of a prefabricated or 12 of a pile block, 5 closing.
    for (const Case& c : {Case{Kind::Prefab, "1,5", 1 + 2 + 24 + 5, 17}, Case{Kind::Prefab, "1", 1 + 1 + 24 + 5, 15},
                          Case{Kind::Pile, "1,5", 1 + 2 + 12 + 5, 11}, Case{Kind::Pile, "1", 1 + 1 + 12 + 5, 9}}) {
        QStringList lines, params;
        fund::WriteOrder(example(c.kind, c.k), nullptr, lines, params);
        EXPECT_EQ(lines.size(), c.lines) << c.k.toStdString();
        EXPECT_EQ(params.size(), 3 * c.triples) << c.k.toStdString();
    }
    QStringList lines, params;
    fund::WriteOrder(example(Kind::Prefab, "1"), nullptr, lines, params);
    EXPECT_EQ(lines[1], "Грунт в месте расположения фундамента : суглинок; удельное сопротивление грунта: p = 100 Ом м.");
    EXPECT_EQ(lines[16], "Rст = 1,75*100/(2*3,1416*2) * Ln(4*2/0,45) = 40,08 Ом.");
    EXPECT_EQ(lines[25], "Rф = 40,08*64,81 / [0,9*(40,08+64,81)] = 27,52 Ом.");
    EXPECT_EQ(lines.last(), "Rр = 27,52 / (4*0,8) = 8,6 Ом.");

    // The formula choice changes the two diameters only.
    fund::OrderTexts perimeter = example(Kind::Prefab, "1");
    perimeter.byPerimeter = true;
    QStringList other, otherParams;
    fund::WriteOrder(perimeter, nullptr, other, otherParams);
    QStringList changed;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i] != other[i]) changed << other[i];
    EXPECT_EQ(changed, (QStringList{"Dст = 2*(c+c)/П, м;", "Dст = 2*(0,4+0,4)/3,142 = 0,45 м.", "Dпл = 2*(a+b)/П, м;",
                                    "Dпл = 2*(1,2+1,2)/3,142 = 1,35 м."}));

    // With the installation and no Rтреб, its lines come but no verdict.
    InstallationTexts eu;
    eu.type = "ВЛ";
    QStringList withEu, euParams;
    fund::WriteOrder(example(Kind::Pile, "1"), &eu, withEu, euParams);
    EXPECT_GT(withEu.size(), 1 + 1 + 12 + 5);
    EXPECT_EQ(withEu.last(), "Rр = 27,52 / (4*0,8) = 8,6 Ом.");
}
