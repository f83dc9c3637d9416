// The coefficient tables served from memory: the same cells as the store's bracketing query,
// and a fresh copy after every write and after another store is opened.
#include "CoefLookup.h"
#include "DataUnit.h"
#include "Database.h"
#include "ParPodTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

using CoefTables = ShippedKitData;

double nodeA(double d, double l, double h, double p) { return coef::InterpolateCoefA(d, l, h, p).value.value_or(-1); }

}  // namespace

TEST_F(CoefTables, SelectTheRowsTheBracketingQuerySelects)
{
    // Inputs on nodes, between them and beyond both edges of every key.
    const std::vector<double> ds{0.01, 0.02, 0.025, 0.03, 0.04, 0.05}, ls{1, 5, 7.5, 10, 33, 50, 60}, hs{0, 1, 1.7, 3, 5, 9},
        ps{0.1, 0.5, 0.6, 0.75, 2.2, 10, 12};
    std::mt19937 gen(7);
    const auto pick = [&](const std::vector<double>& v) { return v[gen() % v.size()]; };
    for (int i = 0; i < 300; ++i) {
        const double d = pick(ds), l = pick(ls), h = pick(hs), p = pick(ps);
        QString where;
        QVariantList bound;
        for (auto [f, x] : {std::pair{"D", d}, {"L", l}, {"H1", h}, {"P1_P2", p}}) {
            where += QStringLiteral(" and (%1=(select Max(%1) from vz2land where %1<=?) or %1=(select Min(%1) from vz2land where %1>=?))").arg(f);
            bound << x << x;
        }
        const int expected = count("select count(*) from vz2land where 1" + where, bound);
        const coef::Result r = coef::InterpolateCoefA(d, l, h, p);
        EXPECT_EQ(r.rows, expected) << d << " " << l << " " << h << " " << p;
        EXPECT_EQ(bool(r.value), r.problem.isEmpty());
    }
}

TEST_F(CoefTables, AnEditThroughTheDataModuleIsSeenByTheNextLookup)
{
    DbTable* t = DataModule1->TableVZ2Land;
    const QStringList key{"D", "L", "H1", "P1_P2"};
    EXPECT_DOUBLE_EQ(nodeA(0.02, 5, 1, 0.5), 0.19069);

    ASSERT_TRUE(t->locate(key, {0.02, 5, 1, 0.5}));
    ASSERT_TRUE(t->edit());
    t->setFieldValue("A", 0.25);
    ASSERT_TRUE(t->post());
    EXPECT_DOUBLE_EQ(nodeA(0.02, 5, 1, 0.5), 0.25);

    // A write rolled back is undone in the next lookup too.
    {
        db::Transaction tr;
        exec("UPDATE vz2land SET A = 0.9 WHERE D = 0.02 AND L = 5 AND H1 = 1 AND P1_P2 = 0.5");
        EXPECT_DOUBLE_EQ(nodeA(0.02, 5, 1, 0.5), 0.9);
    }
    EXPECT_DOUBLE_EQ(nodeA(0.02, 5, 1, 0.5), 0.25);

    // A deleted row leaves a cell without a corner: the message names the row.
    ASSERT_TRUE(t->locate(key, {0.02, 5, 1, 0.5}));
    ASSERT_TRUE(t->deleteRecord());
    const coef::Result gap = coef::InterpolateCoefA(0.02, 5, 1, 0.6);
    EXPECT_FALSE(gap.value);
    EXPECT_EQ(gap.problem, "Ошибка. В таблице коэффициентов \"vz2land.DB\" нет ячейки для L, м = 5, H, м = 1, р1/р2 = 0,6, "
                           "D, м = 0,02: нет строки L, м = 5, H, м = 1, р1/р2 = 0,5, D, м = 0,02.");

    ASSERT_TRUE(t->append());
    for (auto [f, v] : {std::pair{"D", 0.02}, {"L", 5.0}, {"H1", 1.0}, {"P1_P2", 0.5}, {"A", 0.3}}) t->setFieldValue(f, v);
    ASSERT_TRUE(t->post());
    EXPECT_DOUBLE_EQ(nodeA(0.02, 5, 1, 0.5), 0.3);
    EXPECT_TRUE(coef::InterpolateCoefA(0.02, 5, 1, 0.6).value);
}

TEST(CoefTableStores, AnotherStoreOpenedIsReadAnew)
{
    // Two stores written alike, so only the open itself tells them apart.
    QTemporaryDir dir;
    const auto make = [&](const QString& name, double value) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(db::open(path));
        db::exec("CREATE TABLE Psr (H_L REAL, D_L REAL, Psr REAL)");
        for (auto [hl, dl] : {std::pair{0.0, 0.001}, {0.0, 0.01}, {0.5, 0.001}, {0.5, 0.01}})
            db::exec("INSERT INTO Psr VALUES (?, ?, ?)", {hl, dl, value});
        db::close();
        return path;
    };
    const QString a = make("a.sqlite", 7), b = make("b.sqlite", 8);
    for (auto [path, value] : {std::pair{a, 7.0}, {b, 8.0}, {a, 7.0}}) {
        ASSERT_TRUE(db::open(path));
        EXPECT_DOUBLE_EQ(*coef::InterpolatePsr(0, 4, 0.004).value, value);
        db::close();
    }
    EXPECT_FALSE(coef::InterpolatePsr(0, 4, 0.004).value);  // no store open
}

// Each key is bracketed over the whole table, as the query's subqueries range over every row: a
// valid row at a new (H−To)/Lв of ρ1/ρ2 10 asks ρ1/ρ2 5 for that node too, so a value between 5
// and 10 beside it names the row missing, while values away from it calculate as before; a row
// deleted is named, not bridged by its neighbours.
TEST_F(CoefTables, EachKeyIsBracketedOverTheWholeTable)
{
    const auto at = [](double h) { return coef::InterpolateHorSetVert(7.5, 2, h); };
    const coef::Result before = at(0.35), far = at(0.1);
    ASSERT_TRUE(before.value && far.value);
    ASSERT_TRUE(db::exec("INSERT INTO HorSetVert (P1_P2, A_Lv, H_T_Lv, Pe_P2) "
                         "SELECT 10, 2, 0.3, (a.Pe_P2 + b.Pe_P2) / 2 FROM HorSetVert a, HorSetVert b "
                         "WHERE a.P1_P2 = 10 AND a.A_Lv = 2 AND a.H_T_Lv = 0.2 AND b.P1_P2 = 10 AND b.A_Lv = 2 AND b.H_T_Lv = 0.4"));
    EXPECT_EQ(at(0.35).problem.toStdString(),
              "Ошибка. В таблице коэффициентов \"HorSetVert.DB\" нет ячейки для p1/p2 = 7,5, c/Lв = 2, (H-Tо)/Lв = 0,35: нет "
              "строки p1/p2 = 5, c/Lв = 2, (H-Tо)/Lв = 0,3.");
    EXPECT_EQ(at(0.1).value, far.value);
    ASSERT_TRUE(db::exec("DELETE FROM HorSetVert WHERE P1_P2 = 10 AND H_T_Lv = 0.3"));
    EXPECT_EQ(at(0.35).value, before.value);
    ASSERT_TRUE(db::exec("DELETE FROM HorSetVert WHERE P1_P2 = 5 AND A_Lv = 2 AND H_T_Lv = 0.4"));
    const coef::Result named = at(0.35);
    EXPECT_FALSE(named.value);
    EXPECT_TRUE(named.problem.endsWith(": нет строки p1/p2 = 5, c/Lв = 2, (H-Tо)/Lв = 0,4.")) << named.problem.toStdString();
    EXPECT_EQ(at(0.1).value, far.value);
}
