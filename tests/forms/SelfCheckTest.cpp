// The installed program's check of itself (--self-check) on the database open for it: it
// calculates, saves and loads a calculation there and says so, with no problem on the way.
#include "AllForms.h"
#include "Database.h"
#include "FormData.h"
#include "SelfCheck.h"
#include "TestSupport.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

TEST(SelfCheckTest, CalculatesSavesAndLoadsInTheOpenDatabase)
{
    testsupport::registerAllForms();
    testsupport::FormData data;
    QString error;
    ASSERT_TRUE(data.open(&error)) << error.toStdString();

    QString said;
    QTextStream out(&said);
    const int code = selfcheck::run(out);
    out.flush();
    EXPECT_EQ(code, 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromUtf8("saved as \"Проверка установки\" and loaded back: R = "))) << said.toStdString();
    EXPECT_FALSE(said.contains("problem:")) << said.toStdString();
    EXPECT_EQ(db::scalar("SELECT count(*) FROM hist1 WHERE Name = ?", {QString::fromUtf8("Проверка установки")}).toInt(), 1);
    testsupport::FormData::close();
}

}  // namespace
