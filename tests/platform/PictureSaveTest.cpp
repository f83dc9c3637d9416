// Picture saving in each format, from a painting routine and from an image.
#include "PictureSave.h"
#include "TempFolder.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using picture::Format;

// Shared by the painted and the copied picture. It leaves the top right corner bare, which the
// ground check relies on.
void drawing(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(10, 10, 150, 90);
    p.drawText(20, 50, QStringLiteral("Земля"));
}

TEST(PictureSave, FormatFollowsTheExtension)
{
    EXPECT_EQ(picture::formatOf(QStringLiteral("a.BMP")), Format::Bmp);
    EXPECT_EQ(picture::formatOf(QStringLiteral("a.jpeg")), Format::Jpg);
    // Only the end of the name decides; the ".png" in the folder's name must not.
    EXPECT_EQ(picture::formatOf(QStringLiteral("dir.png/a.svg")), Format::Svg);
    EXPECT_EQ(picture::formatOf(QStringLiteral("a.emf")), std::nullopt);
    // Both spellings read as Jpg, but the extension given back is the short one.
    EXPECT_EQ(picture::extension(Format::Jpg), u"jpg");
}

TEST(PictureSave, EveryFormatFromPaintingAndFromImage)
{
    QTemporaryDir dir;
    QImage image(160, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is saved or copied.
        QPainter p(&image);
        drawing(p);
    }
    for (Format f : {Format::Bmp, Format::Jpg, Format::Png, Format::Svg}) {
        const QString ext = picture::extension(f);
        const QString painted = dir.filePath(QStringLiteral("вид1.") + ext);
        const QString copied = dir.filePath(QStringLiteral("вид2.") + ext);
        QString error;
        ASSERT_TRUE(picture::save(painted, f, QSize(160, 100), drawing, &error)) << error.toStdString();
        ASSERT_TRUE(picture::save(copied, f, image, &error)) << error.toStdString();
        if (f == Format::Svg) {
            const QByteArray vector = testsupport::fileBytes(painted), raster = testsupport::fileBytes(copied);
            EXPECT_TRUE(vector.contains("<svg"));
            EXPECT_FALSE(vector.contains("<image"));  // replayed as vectors
            EXPECT_TRUE(raster.contains("<image"));   // the bitmap embedded
        } else {
            for (const QString& path : {painted, copied}) {
                const QImage back(path);
                // An unreadable file loads as a null image of size 0 by 0, so this stops the test
                // before a pixel outside the image is read.
                ASSERT_EQ(back.size(), QSize(160, 100)) << path.toStdString();
                // BMP and JPEG on a white ground; PNG keeps the image's transparency.
                const QColor ground = back.pixelColor(150, 5);
                // The sampled point (150, 5) lies clear of the line, which reaches x = 150 only at
                // y = 90. The limit of 240 leaves room for JPEG loss, while transparency turned to
                // opaque black has lightness 0 and fails.
                EXPECT_TRUE(ground.alpha() == 0 || ground.lightness() > 240) << path.toStdString();
            }
        }
    }
}

TEST(PictureSave, UnwritableTargetFailsWithMessageText)
{
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(QStringLiteral("нет/вид.png"));
    // The folder in this path is never created, so the save has nowhere to write, and the message
    // must name both the file and that folder.
    EXPECT_FALSE(picture::save(path, Format::Png, QSize(10, 10), drawing, &error));
    EXPECT_EQ(error, QStringLiteral("Не удалось записать файл %1: папка %2 не найдена.")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(dir.filePath(QStringLiteral("нет")))));
    // Here the folder exists and the null image alone is the reason to fail.
    EXPECT_FALSE(picture::save(dir.filePath(QStringLiteral("x.bmp")), Format::Bmp, QImage(), &error));
}

TEST(TempFolder, OnePrivateFolderOutsideTheWorkingDirectory)
{
    const QString path = tempfolder::path();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    // A second call must give the same folder, or files named in separate calls would be
    // scattered.
    EXPECT_EQ(tempfolder::path(), path);
    EXPECT_NE(QDir(path).absolutePath(), QDir::current().absolutePath());
    // The comparison works on path text, so the bitmap need not exist.
    EXPECT_EQ(QFileInfo(tempfolder::filePath(QStringLiteral("myhelp1.bmp"))).absolutePath(), QDir(path).absolutePath());
}

}  // namespace
