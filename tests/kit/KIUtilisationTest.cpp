/*
 * Checks the lookup of utilisation coefficients against a small SQLite database that is built anew
 * for each test. Every lookup passes a table, a placement, a count, a ratio, a layout setting and
 * the caller's message. It gives back either a value or a problem text, and the tests read both
 * sides. The tables are asked for in lower case, while problems name them in capitals with ".DB".
 */
#include "CoefLookup.h"
#include "Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small cell of Kivz and KIGZ: N 4 and 6, Otnosh 1 and 2, per layout.
struct KIUtilisation : ::testing::Test {
    // Deleted with the fixture, after TearDown has closed the database file inside it.
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("ki.sqlite")));
        for (const char* t : {"Kivz", "KIGZ"})
            ASSERT_TRUE(db::exec(QStringLiteral("CREATE TABLE %1 (Razm TEXT, N INTEGER, Otnosh REAL, KI REAL)").arg(t)));
        const auto add = [](const char* t, const char* razm, int n, double o, double ki) {
            db::exec(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(t), {QString::fromUtf8(razm), n, o, ki});
        };
        // The four "ряд" cells form a full 2 by 2 grid, which the interpolation over count and
        // ratio at once needs. KIGZ has no "ряд" rows, and the missing-layout test depends on
        // that.
        add("Kivz", "ряд", 4, 1, 0.6789);
        add("Kivz", "ряд", 4, 2, 0.7811);
        add("Kivz", "ряд", 6, 1, 0.6123);
        add("Kivz", "ряд", 6, 2, 0.7345);
        add("Kivz", "контур", 4, 1, 0.51);
        add("KIGZ", "контур", 4, 1, 0.45);
        add("KIGZ", "контур", 4, 2, 0.55);
    }
    void TearDown() override { db::close(); }
};

}  // namespace

TEST_F(KIUtilisation, OneRowIsUnroundedAndInterpolationsRoundOnce)
{
    struct Case {
        const char* table;
        const char* placement;
        int n;
        double ratio;
        double ki;
    } cases[] = {
        {"kivz", "ряд", 4, 1, 0.6789},  // exact cell as stored
        {"kivz", "ряд", 4, 1.5, 0.73},  // 0.73 between the ratios
        {"kivz", "ряд", 5, 1, 0.65},    // 0.6456 between the counts
        // four rows: 0.73 and 0.6734 at N 4 and 6, then 0.7017 at N 5, rounded once
        {"kivz", "ряд", 5, 1.5, 0.70},
        {"kigz", "контур", 4, 1.2, 0.47},
    };
    // The last case works out as 0.45 + 0.2 * (0.55 - 0.45) = 0.47.
    for (const Case& c : cases) {
        const auto r = coef::utilisation({c.table, QString::fromUtf8(c.placement), c.n, c.ratio, {}, {}});
        // Stops the test before an empty value is dereferenced.
        ASSERT_TRUE(r.value) << c.table << " " << c.n << " " << c.ratio;
        EXPECT_DOUBLE_EQ(*r.value, c.ki) << c.table << " " << c.n << " " << c.ratio;
    }
}

TEST_F(KIUtilisation, RowsReadTheLayoutTheSettingNames)
{
    EXPECT_DOUBLE_EQ(*coef::utilisation({"kivz", "ряды", 4, 1, "ряд", {}}).value, 0.6789);
    EXPECT_DOUBLE_EQ(*coef::utilisation({"kivz", "ряды", 4, 1, "контур", {}}).value, 0.51);
    // A setting that names no known layout falls back to "контур". The setting counts for "ряды"
    // alone: "ряд" below stays as it is.
    EXPECT_EQ(coef::utilisationLayout("ряды", "что-то"), "контур");
    EXPECT_EQ(coef::utilisationLayout("ряд", "контур"), "ряд");
}

TEST_F(KIUtilisation, NoCellGivesTheCallersMessageOrOneNamingTheKeys)
{
    const auto own = coef::utilisation(
        {"kigz", "ряд", 4, 1, {}, "Коэффициент использования горизонтального проводника не найден. Расчет невозможен."});
    EXPECT_FALSE(own.value);
    // The caller's words, then the table and what it lacks.
    EXPECT_EQ(own.problem, "Коэффициент использования горизонтального проводника не найден. Расчет невозможен. В таблице "
                           "коэффициентов \"KIGZ.DB\" нет ячейки для Размещение = ряд, Количество, шт. = 4, Отношение = 1: "
                           "в таблице нет строк Размещение = ряд.");
    const auto generic = coef::utilisation({"kigz", "ряд", 4, 1.5, {}, {}});  // no rows of that layout
    EXPECT_FALSE(generic.value);
    EXPECT_EQ(generic.problem, "Ошибка. В таблице коэффициентов \"KIGZ.DB\" нет ячейки для Размещение = ряд, "
                               "Количество, шт. = 4, Отношение = 1,5: в таблице нет строк Размещение = ряд.");
    // A count of 0 gives no value although Kivz has rows of this layout.
    EXPECT_FALSE(coef::utilisation({"kivz", "ряд", 0, 1, {}, {}}).value);
}
