// The installed program's check of itself (--self-check): it calculates, saves and loads a
// calculation, and the user's database is the same byte for byte after it.
#include "AllForms.h"
#include "Database.h"
#include "FormData.h"
#include "SelfCheck.h"
#include "TestSupport.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

TEST(SelfCheckTest, ChecksInACopyAndLeavesTheUsersDatabaseAlone)
{
    testsupport::registerAllForms();
    testsupport::FormData data;
    QString error;
    ASSERT_TRUE(data.open(&error)) << error.toStdString();
    const QString userDb = db::path();
    const QByteArray before = testsupport::fileBytes(userDb);
    ASSERT_FALSE(before.isEmpty());

    QString said;
    QTextStream out(&said);
    const int code = selfcheck::run(out);
    out.flush();
    EXPECT_EQ(code, 0) << said.toStdString();
    EXPECT_TRUE(said.contains("database: " + userDb + "\n")) << said.toStdString();
    EXPECT_TRUE(said.contains("saved: 1\n")) << said.toStdString();
    EXPECT_TRUE(said.endsWith("self-check: ok\n")) << said.toStdString();
    const QString checkedIn = db::path();
    testsupport::FormData::close();

    EXPECT_NE(checkedIn, userDb);
    EXPECT_TRUE(testsupport::fileBytes(userDb) == before) << "the self-check wrote into the user's database";
    ASSERT_TRUE(db::open(userDb));
    EXPECT_EQ(db::scalar("SELECT count(*) FROM hist1 WHERE Name = ?", {QString::fromUtf8("Проверка установки")}).toInt(), 0);
    db::close();
}

}  // namespace
