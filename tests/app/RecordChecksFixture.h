#pragma once
// The shipped database in a temporary folder with both data modules, and a runner for
// table-driven record-check cases: append a row with typed values, post, and compare the
// boxes and the state.
#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "Messages.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace checkstest {

// Field -> text as typed in a grid ("" leaves the field empty).
using Row = std::vector<std::pair<QString, QString>>;

// The message of a rule over many fields for a row that leaves `field` (its title) empty.
inline QString leftEmpty(const QString& message, const char* field)
{
    return message + QStringLiteral("\nНе заполнено поле \"") + QString::fromUtf8(field) + QStringLiteral("\".");
}

inline DbTable* table(const QString& fileName)
{
    for (DbTable* t : DataModule1->tables())
        if (t->fileName() == fileName) return t;
    for (DbTable* t : DataModule2->tables())
        if (t->fileName() == fileName) return t;
    ADD_FAILURE() << "no table " << qPrintable(fileName);
    return nullptr;
}

inline void type(DbTable* t, const Row& row)
{
    for (const auto& [field, text] : row) EXPECT_TRUE(t->setFieldText(field, text)) << qPrintable(field);
}

inline QString where(const QString& file, const Row& row)
{
    QString s = file;
    for (const auto& [f, v] : row) s += u' ' + f + u'=' + v;
    return s;
}

class RecordChecksTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    msg::Recorder boxes;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), testsupport::sourceDir() + QStringLiteral("/data"), &error))
            << qPrintable(error);
        ASSERT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'\n'));
    }
    void TearDown() override { app::tearDownData(); }

    // The tables of sizes that stand once within their table.
    static QStringList sizeTables()
    {
        return {"st_krug.db", "st_kvad.db", "st_polos.db", "st_truba.db", "st_uglov.db", "truboprov.DB",
                "cu_krug.DB", "st_krug_cu.DB", "st_krug_nzh.DB", "st_krug_zn.DB", "st_polos_zn.DB", "cu_polos.DB"};
    }
    // Empties tables whose shipped rows could hold the arguments (or the sizes) a case posts.
    void emptyTables(const QStringList& files)
    {
        for (const QString& file : files) {
            DbTable* t = table(file);
            ASSERT_TRUE(t && db::exec("DELETE FROM " + db::quoted(t->tableName()))) << qPrintable(file);
            ASSERT_TRUE(t->refresh()) << qPrintable(file);
        }
    }

    // The texts of the boxes shown so far, one per line (readable in a failure).
    std::string shown() const { return boxes.texts().join(u'\n').toStdString(); }

    // Sets values of the settings record (the minima of the section tables).
    void setSettings(const Row& row)
    {
        DbTable* p = DataModule1->tblParams;
        ASSERT_TRUE(p->edit());
        type(p, row);
        ASSERT_TRUE(p->post());
    }

    // Appends a row with the typed values and posts it. With a message, the post must be
    // refused with exactly that one box and the row stay in insert state (it is then
    // cancelled); without one, the row must post without a box.
    void expectPost(const QString& file, const Row& row, const QString& message)
    {
        DbTable* t = table(file);
        ASSERT_TRUE(t);
        boxes.clear();
        ASSERT_TRUE(t->append()) << qPrintable(where(file, row));
        type(t, row);
        const bool posted = t->post();
        if (message.isEmpty()) {
            EXPECT_TRUE(posted) << qPrintable(where(file, row));
            EXPECT_EQ(shown(), "") << qPrintable(where(file, row));
            EXPECT_EQ(t->state(), DbState::Browse);
            if (t->state() != DbState::Browse) t->cancel();  // keep the next case independent
        } else {
            EXPECT_FALSE(posted) << qPrintable(where(file, row));
            EXPECT_EQ(shown(), message.toStdString()) << qPrintable(where(file, row));
            EXPECT_EQ(boxes.texts(msg::Kind::Error).size(), 1) << qPrintable(where(file, row));
            EXPECT_EQ(t->state(), DbState::Insert) << qPrintable(where(file, row));
            t->cancel();
        }
        boxes.clear();
    }
};

}  // namespace checkstest
