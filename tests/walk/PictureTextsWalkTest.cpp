// Every picture the program ships shows its texts whole: no shape drawn over a label of the
// drawing ("ρ1, H1" under a column of fill reads "ρ1,").
#include "LayoutChecks.h"

#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(PictureTextsWalk, EveryShippedPictureShowsItsTextsWhole)
{
    const QDir pictures(testsupport::sourceDir() + QStringLiteral("/pictures"));
    const QStringList files = pictures.entryList({QStringLiteral("*.svg")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QStringList covered;
    for (const QString& file : files) covered << walk::coveredPictureTexts(pictures.filePath(file));
    EXPECT_TRUE(covered.isEmpty()) << covered.join(u'\n').toStdString();
}
