// A soil another writer deleted and then added again (another copy of the program, sqlite3): while
// it is gone "Расчет" names it missing, once it is back the form calculates as before, the form
// that named it missing and the form opened again alike, as a copy started anew does; a row added
// without the use flag ("Использовать") is a soil in use.
#include "Database.h"
#include "FormRegistry.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "pFrame.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The other writer: its own connection on the same file.
class ReturningRecordWriter {
public:
    ReturningRecordWriter()
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        d.setDatabaseName(db::path());
        d.open();
    }
    ~ReturningRecordWriter() { QSqlDatabase::removeDatabase(name()); }
    ReturningRecordWriter(const ReturningRecordWriter&) = delete;
    ReturningRecordWriter& operator=(const ReturningRecordWriter&) = delete;
    // Deletes the soil; its row as it was (rowid left out).
    QSqlRecord remove(const QString& soil)
    {
        QSqlDatabase d = QSqlDatabase::database(name(), false);
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT * FROM P_udel WHERE Grunt = ?"));
        q.addBindValue(soil);
        QSqlRecord row;
        if (q.exec() && q.next()) row = q.record();
        q.finish();
        QSqlQuery del(d);
        del.prepare(QStringLiteral("DELETE FROM P_udel WHERE Grunt = ?"));
        del.addBindValue(soil);
        return del.exec() && del.numRowsAffected() > 0 ? row : QSqlRecord();
    }
    // Adds the row again, under a record of its own; `only` its soil's values (as one types an
    // INSERT in sqlite3, the colour and the use flag left out), or all of them.
    bool add(const QSqlRecord& row, bool only = false)
    {
        static const QStringList values{"Grunt", "PMin", "PMax", "PDefault"};
        QStringList fields, marks;
        QVariantList bound;
        for (int i = 0; i < row.count(); ++i) {
            if (only && !values.contains(row.fieldName(i), Qt::CaseInsensitive)) continue;
            fields << db::quoted(row.fieldName(i)), marks << QStringLiteral("?"), bound << row.value(i);
        }
        QSqlQuery q(QSqlDatabase::database(name(), false));
        q.prepare(QStringLiteral("INSERT INTO P_udel (%1) VALUES (%2)").arg(fields.join(u','), marks.join(u',')));
        for (const QVariant& v : bound) q.addBindValue(v);
        return q.exec();
    }

private:
    static QString name() { return QStringLiteral("returningRecordWriter"); }
};

class ReturningRecordWalk : public RegisteredFormWalk {};

TEST_P(ReturningRecordWalk, ASoilAddedBackIsCalculatedWith)
{
    const QList<TSoilFrame*> frames = form->findChildren<TSoilFrame*>();
    if (frames.isEmpty() || frames.front()->ComboGrunt->currentIndex() < 0) GTEST_SKIP() << "no soil chosen in a list";
    activate();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join("|").toStdString();
    const QString result = form->resultField()->text();
    const QString soil = frames.front()->ComboGrunt->currentText();
    ReturningRecordWriter other;
    const auto missingThenBack = [&](bool reopened, bool valuesOnly) {
        SCOPED_TRACE(reopened ? "the form opened again" : "the same form");
        SCOPED_TRACE(valuesOnly ? "added with its values alone" : "added whole");
        QCoreApplication::processEvents();
        const QSqlRecord row = other.remove(soil);
        ASSERT_FALSE(row.isEmpty()) << soil.toStdString();
        QCoreApplication::processEvents();
        rec.clear();
        form->Calculate(true);
        EXPECT_TRUE(rec.texts().join("|").contains(QStringLiteral("\"%1\" в таблице грунтов не найден").arg(soil)))
            << rec.texts().join("|").toStdString();
        EXPECT_TRUE(form->resultField()->text().isEmpty());
        if (reopened) form->close();
        ASSERT_TRUE(other.add(row, valuesOnly));
        QCoreApplication::processEvents();
        if (reopened) {
            ASSERT_EQ(app::openFormByListText(text), form);
            activate();
        }
        rec.clear();
        form->Calculate(true);
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        EXPECT_EQ(form->resultField()->text(), result);
        EXPECT_EQ(frames.front()->ComboGrunt->currentText(), soil);
    };
    missingThenBack(false, false);
    missingThenBack(true, false);
    missingThenBack(false, true);
}

INSTANTIATE_TEST_SUITE_P(Registered, ReturningRecordWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
