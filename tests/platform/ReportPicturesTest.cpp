// A report's pictures: an equal picture is stored once, and the saved PNGs keep every pixel,
// the grey formulas as 8-bit grey.
#include "DocxWriter.h"
#include "ReportWriter.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace {

// A formula-like picture: antialiased black text on white, at twice the layout size.
QImage reportPicturesFormula(const QString& text)
{
    QImage image(480, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(36);
    p.setFont(font);
    p.drawText(10, 44, text);
    p.drawLine(10, 50, 300, 52);
    p.end();
    image.setDevicePixelRatio(2);
    return image;
}

QStringList reportPicturesNames(const QTextDocument& doc)
{
    QStringList names;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

QList<QByteArray> reportPicturesMedia(const QTextDocument& doc)
{
    QList<QByteArray> media;
    for (const docx::PackagePart& part : docx::packageParts(doc))
        if (part.name.startsWith(QStringLiteral("word/media/"))) media << part.data;
    return media;
}

}  // namespace

TEST(ReportPictures, AnEqualPictureIsStoredOnceAndEveryPlaceShowsIt)
{
    const QImage general = reportPicturesFormula(QStringLiteral("R = ρ/(2πL)")),
                 numbers = reportPicturesFormula(QStringLiteral("R = 100/(2·3,14·5)"));
    QImage twiceAsLarge = general;
    twiceAsLarge.setDevicePixelRatio(1);  // the same pixels at another size: a picture of its own
    QTextDocument doc;
    {
        ReportWriter word(&doc);
        word.insertPicture(general);
        ReportWriter copy = word;  // a report passes its writer on by value
        copy.insertPicture(numbers);
        copy.insertPicture(QImage(general));
        copy.insertPicture(twiceAsLarge);
    }
    const QStringList names = reportPicturesNames(doc);
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names[0], names[2]);
    EXPECT_EQ(QStringList({names[0], names[1], names[3]}).removeDuplicates(), 0);
    EXPECT_EQ(reportPicturesMedia(doc).size(), 3);

    // A new report on a cleared document stores its pictures anew.
    doc.clear();
    ReportWriter next(&doc);
    next.insertPicture(general);
    const QImage stored = doc.resource(QTextDocument::ImageResource, QUrl(reportPicturesNames(doc).value(0))).value<QImage>();
    EXPECT_EQ(stored, general);
}

TEST(ReportPictures, SavedPngsKeepEveryPixel)
{
    QImage grey = reportPicturesFormula(QStringLiteral("ρэ = 87,1 Ом м"));
    QImage colour = grey;
    colour.setPixelColor(5, 5, QColor(200, 30, 30));  // one coloured pixel keeps the colour image
    QTextDocument doc;
    ReportWriter word(&doc);
    word.insertPicture(grey);
    word.insertPicture(colour);
    const QList<QByteArray> media = reportPicturesMedia(doc);
    ASSERT_EQ(media.size(), 2);
    const QImage greyBack = QImage::fromData(media[0], "PNG"), colourBack = QImage::fromData(media[1], "PNG");
    EXPECT_TRUE(greyBack.isGrayscale());
    EXPECT_EQ(greyBack.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(colourBack.pixelColor(5, 5), QColor(200, 30, 30));
    for (const auto& [back, original] : {std::pair{greyBack, grey}, std::pair{colourBack, colour}}) {
        ASSERT_EQ(back.size(), original.size());
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), original.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(ReportPictures, EveryKindOfPictureIsSavedWithItsPixels)
{
    QImage grey8 = reportPicturesFormula(QStringLiteral("H = 3,5 м")).convertToFormat(QImage::Format_Grayscale8);
    QImage alpha(7, 5, QImage::Format_ARGB32);  // a picture file with transparency
    alpha.fill(QColor(10, 200, 30, 120));
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(QColor(1, 2, 3));
    QImage wide(5003, 3, QImage::Format_RGB32);  // odd width, past the widest formula canvas
    for (int x = 0; x < wide.width(); ++x)
        for (int y = 0; y < 3; ++y) wide.setPixel(x, y, qRgb(x % 256, (x * 7 + y) % 256, (x / 20) % 256));
    QImage inCell = dot;  // a picture in a table cell is saved in its place too
    inCell.fill(QColor(9, 9, 9));
    QTextDocument doc;
    ReportWriter word(&doc);
    const QList<QImage> images{grey8, alpha, dot, wide, inCell};
    for (qsizetype i = 0; i + 1 < images.size(); ++i) word.insertPicture(images[i]);
    word.insertTable({{QStringLiteral("ячейка")}});
    word.insertPicture(inCell);
    const QList<QByteArray> media = reportPicturesMedia(doc);
    ASSERT_EQ(media.size(), images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage back = QImage::fromData(media[i], "PNG");
        ASSERT_EQ(back.size(), images[i].size());
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), images[i].convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(QImage::fromData(media[0], "PNG").isGrayscale());
}
