// The start's look for words where numbers belong: every such cell of the shipped reference,
// coefficient and norm tables named once, in the words of the tables' grids; the settings and the
// user's own tables are no reference.
#include "DlgFixture.h"
#include "ReferenceCells.h"

namespace {

using ReferenceCells = ShippedData;

}  // namespace

TEST_F(ReferenceCells, TheStartNamesEveryWordInANumberFieldOnce)
{
    EXPECT_TRUE(refcells::wordCells().isEmpty()) << refcells::wordCells().join(u'|').toStdString();
    for (const char* sql : {"UPDATE P_udel SET PMin = 'сорок', PDefault = 'abc' WHERE Grunt = 'суглинок'",
                            "UPDATE Kivz SET KI = 'ноль' WHERE rowid = (SELECT min(rowid) FROM Kivz)",
                            "UPDATE st_krug SET Massa = 'x' WHERE Diam = 0.016", "UPDATE params SET PK = 'abc'",
                            "INSERT INTO hist1 (Name, R) VALUES ('мой', 'много')"})
        ASSERT_TRUE(db::exec(QString::fromUtf8(sql))) << sql;
    const QStringList cells = refcells::wordCells();
    ASSERT_EQ(cells.size(), 4) << cells.join(u'|').toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("В таблице грунтов у грунта «суглинок» значение поля «Минимум» — «сорок» — не число.")));
    EXPECT_TRUE(cells.contains(QStringLiteral("В таблице грунтов у грунта «суглинок» значение поля «Принятое» — «abc» — не число.")));
    // The materials' grid titles the mass of round steel with a Latin M.
    EXPECT_TRUE(cells.contains(QStringLiteral("В таблице материала «сталь горячекатаная круглая» у размера «0,016» значение поля "
                                              "«Mасса 1 м, кг» — «x» — не число.")))
        << cells.join(u'|').toStdString();
    EXPECT_EQ(cells.filter(QStringLiteral("«Kivz.DB»")).size(), 1) << cells.join(u'|').toStdString();
    boxes.clear();
    refcells::sayWordCells();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    for (const QString& c : cells) EXPECT_TRUE(boxes.texts().front().contains(c)) << c.toStdString();
}
