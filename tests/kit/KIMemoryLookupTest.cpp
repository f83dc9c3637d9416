// The utilisation lookup served from the store's rows in memory gives what the query over the
// table gave at every call, on the shipped Kivz and KIGZ.
#include "CoefLookup.h"
#include "Database.h"
#include "SeedStore.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

// The lookup as it read the table on every call.
double kiByQuery(const QString& table, const QString& razm, int n, double ratio)
{
    QSqlQuery q = db::query(QStringLiteral("select N,Otnosh,KI from %1 where Razm=?").arg(table), {razm});
    std::vector<coef::KIRow> rows;
    while (q.next()) rows.push_back({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble()});
    return coef::interpolateKI(rows, n, ratio);
}

struct KIMemoryLookup : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        const QString path = dir.filePath("ki.sqlite");
        ASSERT_TRUE(store::ensure(path).ok);
        ASSERT_TRUE(db::open(path));
    }
    void TearDown() override { db::close(); }
};

}  // namespace

TEST_F(KIMemoryLookup, SameValuesAsTheQueryOverTheGridAndBeyond)
{
    const double ratios[] = {-1, 0, 1e-5, 0.3, 0.5, 0.61, 0.75, 1, 1.37, 1.5, 2, 2.25, 2.999999, 3, 4.5, 6, 7.2, 1e6,
                             std::nan(""), 2.15 / 3, 6.65 / 3, 0.1 + 0.2};
    int found = 0, missing = 0;
    for (const char* table : {"Kivz", "KIGZ"})
        for (const char* razm : {"ряд", "контур", "Ряд", "нет"})
            for (int n : {-3, 0, 1, 2, 3, 4, 5, 7, 10, 13, 19, 20, 25, 40, 60, 100, 1000})
                for (double ratio : ratios) {
                    const QString t = QString::fromUtf8(table).toLower(), r = QString::fromUtf8(razm);
                    const double want = kiByQuery(QString::fromUtf8(table), r, n, ratio);
                    const double got = coef::InterpolateKI(t, r, n, ratio);
                    if (std::isnan(want)) EXPECT_TRUE(std::isnan(got));
                    else EXPECT_EQ(got, want) << table << " " << razm << " " << n << " " << ratio;
                    (want > 0 ? found : missing)++;
                }
    // The grid reaches both inside the tables and past them.
    EXPECT_GT(found, 500);
    EXPECT_GT(missing, 200);
    EXPECT_EQ(coef::InterpolateKI("kiluch", "ряд", 4, 1), 0);
}

TEST_F(KIMemoryLookup, NoCellMessagesAndEditsOfTheTableAreSeen)
{
    const coef::Result past = coef::utilisation({"kigz", "ряд", 4, 1.5, {}, {}});
    const coef::Result none = coef::utilisation({"kigz", "звезда", 4, 1.5, {}, {}});
    ASSERT_TRUE(past.value);
    EXPECT_FALSE(none.value);
    EXPECT_EQ(none.problem, "Ошибка. В таблице коэффициентов \"KIGZ.DB\" нет ячейки для Razm = звезда, N = 4, "
                            "Otnosh = 1,5: значение вне диапазона таблицы.");

    // A row written after a lookup is read by the next one; a layout emptied has no cell.
    ASSERT_TRUE(db::exec("INSERT INTO KIGZ (Razm, N, Otnosh, KI) VALUES (?, 4, 1.5, 0.5)", {QStringLiteral("звезда")}));
    EXPECT_EQ(coef::utilisation({"kigz", "звезда", 4, 1.5, {}, {}}).value, 0.5);
    ASSERT_TRUE(db::exec("UPDATE KIGZ SET KI = 0.25 WHERE Razm = ?", {QStringLiteral("звезда")}));
    EXPECT_EQ(coef::utilisation({"kigz", "звезда", 4, 1.5, {}, {}}).value, 0.25);
    ASSERT_TRUE(db::exec("DELETE FROM KIGZ WHERE Razm = ?", {QStringLiteral("ряд")}));
    const coef::Result gone = coef::utilisation({"kigz", "ряд", 4, 1.5, {}, {}});
    EXPECT_FALSE(gone.value);
    EXPECT_EQ(gone.problem, "Ошибка. В таблице коэффициентов \"KIGZ.DB\" нет ячейки для Razm = ряд, N = 4, "
                            "Otnosh = 1,5: значение вне диапазона таблицы.");
}

TEST(KIIndexLookup, TheSearchGivesWhatThePassOverAllRowsGives)
{
    // Whole cells, missing corners, a row twice with another value, rows whose keys are out of
    // order, a ratio that is not a number, and no rows at all.
    const double nan = std::nan("");
    const std::vector<std::vector<coef::KIRow>> tables{
        {{2, 1, 0.837}, {2, 2, 0.901}, {4, 1, 0.6}, {4, 2, 0.7}},
        {{4, 2, 0.7}, {2, 1, 0.837}, {4, 1, 0.6}, {2, 2, 0.901}, {6, 0.5, 0.4}},
        {{2, 1, 0.837}, {2, 2, 0.901}, {4, 1, 0.6}},
        {{2, 1, 0.837}, {2, 1, 0.5}, {2, 2, 0.901}, {4, 1, 0.6}},
        {{2, 1, 0.837}, {2, 1, 0.5}, {4, 1, 0.6}, {4, 2, 0.7}},
        {{3, 1.5, 0.9}, {3, nan, 0.2}, {5, 1.5, 0.8}},
        {{3, 2.15 / 3, 0.66}, {3, 1, 0.7}, {7, 2.15 / 3, 0.5}, {7, 1, 0.55}},
        {},
    };
    const double ratios[] = {-1, 0, 0.5, 2.15 / 3, 0.75, 1, 1.25, 1.5, 2, 3, 1e9, nan,
                             std::numeric_limits<double>::infinity()};
    for (size_t t = 0; t < tables.size(); ++t) {
        const coef::KIIndex index = coef::indexKI(tables[t]);
        for (int n = -1; n <= 9; ++n)
            for (double ratio : ratios) {
                const double want = coef::interpolateKI(tables[t], n, ratio);
                const double got = coef::lookupKI(index, n, ratio);
                if (std::isnan(want)) EXPECT_TRUE(std::isnan(got));
                else EXPECT_EQ(got, want) << "table " << t << ", n " << n << ", ratio " << ratio;
            }
    }
}
