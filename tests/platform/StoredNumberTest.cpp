// What a number field holds as stored: a number (a text the number-text module reads among them),
// nothing, or a word another application wrote, which is noted, named in the tables' words and told
// by the next error box in place of what the program concluded without the number.
#include "Database.h"
#include "DbTable.h"
#include "Messages.h"
#include "StoredNumber.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

TEST(StoredNumber, ANumberNothingOrAWord)
{
    struct Case {
        QVariant stored;
        std::optional<double> number;
        QString word;
    };
    const Case cases[] = {{40.5, 40.5, {}},        {QStringLiteral("40,5"), 40.5, {}}, {QStringLiteral(" 40.5 "), 40.5, {}},
                          {QVariant(), {}, {}},      {QStringLiteral("  "), {}, {}},     {QStringLiteral("сорок"), {}, QStringLiteral("сорок")},
                          {QStringLiteral("4,0.5"), {}, QStringLiteral("4,0.5")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        const stored::Value v = stored::read(c.stored);
        EXPECT_EQ(v.number, c.number);
        EXPECT_EQ(v.word, c.word);
    }
}

// A word met in a read is named for the calculation under way and told by its next error box,
// once: not by a box of information.
TEST(StoredNumber, AWordMetIsToldByTheNextErrorBoxOnce)
{
    stored::setCellNamer([](const QString& table, qint64 rowid, const QString& field) {
        return std::optional<stored::CellWords>({QStringLiteral("«%1»").arg(table), QStringLiteral("в строке %1").arg(rowid), field});
    });
    msg::Recorder rec;
    // Outside a calculation a word is only noted.
    stored::number(QStringLiteral("пять"), QStringLiteral("P_udel"), 1, QStringLiteral("PMax"));
    msg::error(QStringLiteral("Ошибка вне расчета."));
    const stored::WordsTold calculation;
    const stored::WordWatch words;
    EXPECT_EQ(stored::number(QStringLiteral("сорок"), QStringLiteral("P_udel"), 2, QStringLiteral("PMin")), std::nullopt);
    const QString named = QStringLiteral("В таблице «P_udel» в строке 2 значение поля «PMin» — «сорок» — не число.");
    EXPECT_TRUE(words.met());
    EXPECT_EQ(words.message(), named);
    msg::information(QStringLiteral("Сведения."));
    msg::error(QStringLiteral("Значение удельного сопротивления грунта должно быть больше 0."));
    msg::error(QStringLiteral("Другая ошибка."));
    EXPECT_EQ(rec.texts(), QStringList({QStringLiteral("Ошибка вне расчета."), QStringLiteral("Сведения."), named,
                                        QStringLiteral("Другая ошибка.")}));
    const stored::WordWatch after;
    EXPECT_FALSE(after.met());
    stored::setCellNamer(nullptr);
}

// A table's cursor reads a word in a number field as no number, never 0, and names it.
TEST(StoredNumber, ACursorReadsAWordAsNoNumber)
{
    QTemporaryDir dir;
    ASSERT_TRUE(db::open(dir.filePath("t.sqlite")));
    ASSERT_TRUE(db::exec("CREATE TABLE soils (Grunt TEXT, PMin REAL)"));
    ASSERT_TRUE(db::exec("INSERT INTO soils VALUES ('глина', 8), ('суглинок', 'сорок')"));
    {
        DbTable t("soils.db");
        ASSERT_TRUE(t.open());
        ASSERT_TRUE(t.locate("Grunt", "глина"));
        EXPECT_EQ(t.asFloat("PMin"), 8);
        ASSERT_TRUE(t.locate("Grunt", "суглинок"));
        const stored::WordWatch words;
        EXPECT_TRUE(std::isnan(t.asFloat("PMin")));
        EXPECT_EQ(words.message(), QStringLiteral("В таблице «soils» в записи 2 значение поля «PMin» — «сорок» — не число."));
    }
    db::close();
}
