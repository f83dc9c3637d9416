// Formula pictures drawn one after another on one bitmap, as a report does, and how they go
// into the document: no picture keeps anything of the one before, none reaches back into a
// picture already placed, and the document holds the pixels as drawn.
#include "Formula.h"
#include "FormulaLayers.h"
#include "ReportWriter.h"
#include "WordReport.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QList<QImage> formulaPicturesStored(const QTextDocument& doc)
{
    QList<QImage> images;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images << doc.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()))
                              .value<QImage>();
    return images;
}

QImage formulaPicturesRgb(QImage image)
{
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace

TEST(FormulaPictures, EachPictureIsDrawnOnAWhiteBitmapAndThePlacedOnesStayAsDrawn)
{
    const formula::PrintResolution report;
    QTextDocument doc;
    ReportWriter word(&doc);
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    // Two pictures of one height: the second is drawn where the first was.
    WordInsertHarmonicNumbers(bm, word, "rЭ", "5", "120", {"2", "3", "4"}, {"100", "150", "300"}, counter);
    const QImage first = bm.image.copy();
    const int height = bm.height();
    ResetFormulaBitmap(bm, 1000, height);
    ASSERT_EQ(bm.image.size(), QSize(1000 * formula::kPrintScale, height * formula::kPrintScale));
    QImage white(bm.image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_TRUE(bm.image.convertToFormat(QImage::Format_RGB32) == white);  // nothing of the first left
    WordInsertHarmonicNumbers(bm, word, "rЭ", "7", "95", {"1", "6"}, {"80", "90"}, counter);
    const QImage second = bm.image.copy();
    EXPECT_EQ(bm.height(), height);
    EXPECT_NE(first.size(), second.size());

    const QList<QImage> stored = formulaPicturesStored(doc);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(formulaPicturesRgb(stored[0]) == formulaPicturesRgb(first));
    EXPECT_TRUE(formulaPicturesRgb(stored[1]) == formulaPicturesRgb(second));
    EXPECT_EQ(stored[0].devicePixelRatio(), formula::kPrintScale);
}

TEST(FormulaPictures, AColouredPixelKeepsItsColourInTheDocument)
{
    QTextDocument doc;
    ReportWriter word(&doc);
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap(200, 40);
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) { DrawCenteredText(bm, y, QStringLiteral("R = 4,2 Ом"), x); });
    const QImage grey = bm.image.copy();
    draw::fillRect(bm, 2, 2, 4, 4, QColor(200, 30, 30));
    const QImage coloured = bm.image.copy();
    WordInsertFormulaBitmap(bm, word, counter);
    bm.image = grey;
    WordInsertFormulaBitmap(bm, word, counter);

    const QList<QImage> stored = formulaPicturesStored(doc);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].pixelColor(2, 2), QColor(200, 30, 30));
    EXPECT_TRUE(formulaPicturesRgb(stored[0]) == formulaPicturesRgb(coloured));
    EXPECT_TRUE(stored[1].isGrayscale());
    EXPECT_TRUE(formulaPicturesRgb(stored[1]) == formulaPicturesRgb(grey));
}
