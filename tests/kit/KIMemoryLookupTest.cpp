// The utilisation lookup served from the store's rows in memory gives what the query over the
// table gave at every call, on the shipped Kivz and KIGZ; over rows that do not fill the grid it
// names the rows of the cell that are missing.
#include "CoefLookup.h"
#include "Database.h"
#include "NumShown.h"
#include "NumText.h"
#include "SeedStore.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

// The lookup as it read the table on every call: the rows whose N and Otnosh are the bracketing
// Max/Min of the layout, one row as stored, two interpolated, four bilinearly, each to 2 decimals.
double kiByQuery(const QString& table, const QString& razm, int n, double ratio)
{
    const double x = std::isfinite(ratio) ? num::fifteenDigits(ratio) : ratio;
    const QString t = table;
    QSqlQuery q = db::query(
        QStringLiteral("select N,Otnosh,KI from %1 where Razm=? and N in ((select Max(N) from %1 where Razm=? and N<=?), "
                       "(select Min(N) from %1 where Razm=? and N>=?)) and Otnosh in ((select Max(Otnosh) from %1 where "
                       "Razm=? and Otnosh<=?), (select Min(Otnosh) from %1 where Razm=? and Otnosh>=?)) order by N, Otnosh")
            .arg(t),
        {razm, razm, n, razm, n, razm, x, razm, x});
    struct R {
        double n, x, ki;
    };
    std::vector<R> rows;
    while (q.next()) rows.push_back({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()});
    const auto line = [](double a, double b, double t) { return a - (a - b) * t; };
    if (rows.size() == 1) return rows[0].ki;
    if (rows.size() == 2) {
        const R &a = rows[0], &b = rows[1];
        const double t = a.x != b.x ? (x - a.x) / (b.x - a.x) : (n - a.n) / (b.n - a.n);
        return num::round(line(a.ki, b.ki, t), 2);
    }
    if (rows.size() != 4) return 0;
    const double c = (x - rows[0].x) / (rows[1].x - rows[0].x);
    return num::round(line(line(rows[0].ki, rows[1].ki, c), line(rows[2].ki, rows[3].ki, c), (n - rows[0].n) / (rows[2].n - rows[0].n)),
                      2);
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
    EXPECT_EQ(none.problem, "Ошибка. В таблице коэффициентов \"KIGZ.DB\" нет ячейки для Размещение = звезда: размещение "
                            "может быть \"ряд\" или \"контур\".");

    // A row written after a lookup is read by the next one; a layout emptied has no cell.
    ASSERT_TRUE(db::exec("UPDATE KIGZ SET KI = 0.25 WHERE Razm = 'ряд' AND N = 4 AND Otnosh = 1"));
    EXPECT_EQ(coef::utilisation({"kigz", "ряд", 4, 1, {}, {}}).value, 0.25);
    ASSERT_TRUE(db::exec("DELETE FROM KIGZ WHERE Razm = 'ряд'"));
    const coef::Result gone = coef::utilisation({"kigz", "ряд", 4, 1.5, {}, {}});
    EXPECT_FALSE(gone.value);
    EXPECT_EQ(gone.problem, "Ошибка. В таблице коэффициентов \"KIGZ.DB\" нет ячейки для Размещение = ряд, Количество, шт. = 4, "
                            "Отношение = 1,5: в таблице нет строк Размещение = ряд.");
}

// The layout filters the table: the count and the ratio are bracketed over that layout's rows
// (the other layout's nodes change nothing), and only a whole cell gives a value: a row at a new
// ratio of one count makes the cells beside it name the row the other count lacks, and a row
// deleted is named, inside the table or at its edge; a node gives its value as stored.
TEST_F(KIMemoryLookup, ALayoutsRowsAreBracketedOverTheLayout)
{
    ASSERT_TRUE(db::exec("DELETE FROM Kivz"));
    for (auto [n, x, ki] : {std::tuple{2, 1.0, 0.837}, {2, 2.0, 0.901}, {4, 1.0, 0.6}, {4, 2.0, 0.7}})
        ASSERT_TRUE(db::exec("INSERT INTO Kivz (Razm, N, Otnosh, KI) VALUES ('ряд', ?, ?, ?)", {n, x, ki}));
    ASSERT_TRUE(db::exec("INSERT INTO Kivz (Razm, N, Otnosh, KI) VALUES ('контур', 3, 1.5, 0.5)"));
    struct Case {
        int n;
        double ratio, ki;
    };
    const auto each = [](std::initializer_list<Case> cases) {
        for (const Case c : cases)
            EXPECT_DOUBLE_EQ(coef::InterpolateKI("kivz", "ряд", c.n, c.ratio), c.ki) << c.n << " " << c.ratio;
    };
    each({{2, 1, 0.837},     // a node: as stored
          {2, 1.5, 0.87},    // ratio between: 0,869 to 2 decimals
          {3, 1, 0.72},      // count between: 0,7185
          {3, 1.5, 0.76},    // both between: 0,7595, rounded once
          {3, 5, 0.8},       // above the last ratio: held at its edge
          {1, 1, 0.837}});   // below the first count: held too
    const auto missing = [](int n, double ratio) { return coef::utilisation({"kivz", "ряд", n, ratio, {}, {}}).problem; };
    // A row at a new ratio of count 2: count 4 has no row there.
    ASSERT_TRUE(db::exec("INSERT INTO Kivz (Razm, N, Otnosh, KI) VALUES ('ряд', 2, 1.5, 0.88)"));
    each({{2, 1.25, 0.86},   // 0,8585
          {3, 1, 0.72},      // on the ratio's node: as before
          {3, 1.25, 0}, {4, 1.5, 0}});
    EXPECT_EQ(missing(3, 1.25), "Ошибка. В таблице коэффициентов \"Kivz.DB\" нет ячейки для Размещение = ряд, Количество, шт. = 3, "
                                "Отношение = 1,25: нет строки Размещение = ряд, Количество, шт. = 4, Отношение = 1,5.");
    ASSERT_TRUE(db::exec("DELETE FROM Kivz WHERE Otnosh = 1.5 AND Razm = 'ряд'"));
    // The edge row of count 4 gone: named for a ratio inside the table and for one held at its edge.
    ASSERT_TRUE(db::exec("DELETE FROM Kivz WHERE N = 4 AND Otnosh = 2"));
    for (double ratio : {1.5, 5.0}) {
        EXPECT_TRUE(missing(3, ratio).endsWith(": нет строки Размещение = ряд, Количество, шт. = 4, Отношение = 2."))
            << missing(3, ratio).toStdString();
        EXPECT_EQ(coef::InterpolateKI("kivz", "ряд", 3, ratio), 0);
    }
    each({{3, 1, 0.72}});
    ASSERT_TRUE(db::exec("DELETE FROM Kivz"));
    EXPECT_EQ(coef::InterpolateKI("kivz", "ряд", 3, 1.5), 0);
}
