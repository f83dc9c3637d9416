// The start's look for words where numbers belong: every such cell of the shipped reference,
// coefficient and norm tables named once, in the words of the tables' grids; the settings and the
// user's own tables are no reference.
#include "DbTable.h"
#include "DlgFixture.h"
#include "ReferenceCells.h"
#include "StoredNumber.h"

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

// A record of any shipped table posted with a word another application stored in one of its
// number fields is refused in that field's not-a-number message, whatever the table's own checks
// would conclude from the word read as a number; nothing is written.
TEST_F(ReferenceCells, APostOfARecordHoldingAWordNamesTheWordInEveryShippedTable)
{
    QVector<DbTable*> tables = DataModule1->tables();
    tables += DataModule2->tables();
    int walked = 0;
    for (DbTable* t : tables) {
        const QString sql = t->tableName();
        if (!refcells::isShippedReference(sql) || (!t->isActive() && !t->open())) continue;
        QStringList numbers = refcells::numberFields(sql);
        numbers.removeIf([](const QString& f) { return f.startsWith(QLatin1String("Kod"), Qt::CaseInsensitive); });  // links
        if (numbers.isEmpty() || t->isEmpty()) continue;
        SCOPED_TRACE(sql.toStdString());
        t->first();
        const qint64 rowid = t->currentRowid();
        const QString field = numbers.last();
        const QVariant before = db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(db::quoted(field), db::quoted(sql)),
                                           {rowid});
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = 'сорок' WHERE rowid = ?").arg(db::quoted(sql), db::quoted(field)),
                             {rowid}));
        ASSERT_TRUE(t->refresh());
        for (t->first(); t->currentRowid() != rowid && !t->eof();) t->next();
        ASSERT_EQ(t->currentRowid(), rowid);
        boxes.clear();
        ASSERT_TRUE(t->edit());
        EXPECT_FALSE(t->post());
        EXPECT_EQ(boxes.texts(), QStringList{stored::cellMessage(sql, rowid, field, QStringLiteral("сорок"))});
        EXPECT_TRUE(boxes.texts().value(0).endsWith(QStringLiteral("— «сорок» — не число.")));
        t->cancel();
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(db::quoted(field), db::quoted(sql)), {rowid}),
                  QVariant(QStringLiteral("сорок")));
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(db::quoted(sql), db::quoted(field)),
                             {before, rowid}));
        ASSERT_TRUE(t->refresh());
        ++walked;
    }
    EXPECT_GT(walked, 20);
}
