/*
 * Runs alias::setUp against ini files in temporary folders and checks both the reported change and
 * what is on disk. One test takes a single file through adding, leaving alone and correcting, each
 * step relying on the file the previous one left. The other makes saving impossible and expects an
 * error text.
 */
#include "AliasRegistry.h"
#include "SeedFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(AliasRegistry, AddsCorrectsAndLeavesAlone)
{
    QTemporaryDir dir;
    // The cfg folder does not exist yet, so setUp has to create it along with the file.
    const QString file = dir.filePath("cfg/aliases.ini");
    const QString data = dir.filePath("Программа/Data");

    const alias::Result added = alias::setUp(data, file);
    ASSERT_TRUE(added.ok);
    EXPECT_EQ(added.change, alias::Change::Added);
    EXPECT_EQ(alias::aliasPath(file), data);
    EXPECT_TRUE(contents(file).contains("[TolmarZU32]"));
    EXPECT_TRUE(contents(file).contains("DRIVER="));

    // An equal path: nothing is written (the file's bytes and time stay).
    seedfixture::writeFile(file, QString::fromUtf8(contents(file)) + "; kept\n");
    // The bytes now include a line setUp did not write, so a rewrite that dropped it would show up
    // here.
    const QByteArray before = contents(file);
    const auto stamp = QFileInfo(file).lastModified();
    const alias::Result same = alias::setUp(data, file);
    EXPECT_TRUE(same.ok);
    EXPECT_EQ(same.change, alias::Change::Unchanged);
    EXPECT_EQ(contents(file), before);
    EXPECT_EQ(QFileInfo(file).lastModified(), stamp);

    // A path that differs only in letter case is rewritten; the driver stays.
    const QString upper = dir.filePath("ПРОГРАММА/Data");
    const alias::Result corrected = alias::setUp(upper, file);
    EXPECT_TRUE(corrected.ok);
    EXPECT_EQ(corrected.change, alias::Change::Corrected);
    EXPECT_EQ(alias::aliasPath(file), upper);
    EXPECT_TRUE(contents(file).contains("DRIVER="));
}

TEST(AliasRegistry, AnUnwritableFileGivesAMessage)
{
    QTemporaryDir dir;
    // "plain" is a regular file, so no folder can be made beneath it and saving fails whatever the
    // user's rights.
    seedfixture::writeFile(dir.filePath("plain"), "x");
    const alias::Result r = alias::setUp("/x/Data", dir.filePath("plain/cfg/aliases.ini"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.startsWith(QString::fromUtf8("Ошибка. Не удалось сохранить")));
}

}  // namespace
