// Every shipped picture holds its captions whole: no text runs past the picture's edge, where it
// would be cut ("рельсы, шпалы" read "рельсы, шп").
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

// The captions of one picture that reach past its view box, each drawn alone as the picture
// draws it, on a sheet with room around the box.
QStringList captionsCut(const QString& path)
{
    const QString svg = QString::fromUtf8(testsupport::fileBytes(path));
    const QRegularExpressionMatch root = QRegularExpression(QStringLiteral("<svg[^>]*>")).match(svg);
    const QRegularExpressionMatch view =
        QRegularExpression(QStringLiteral("viewBox=\"([-\\d.]+) ([-\\d.]+) ([\\d.]+) ([\\d.]+)\"")).match(root.captured());
    // The placeholder counts as one cut caption, so a picture whose box cannot be read fails the
    // test instead of passing unchecked.
    if (!root.hasMatch() || !view.hasMatch()) return {QStringLiteral("no view box")};
    const int x = view.captured(1).toInt(), y = view.captured(2).toInt();
    const int w = view.captured(3).toInt(), h = view.captured(4).toInt();
    constexpr int margin = 120;
    QString head = root.captured();
    // The old size attributes must go first, since a repeated attribute makes the XML malformed.
    // The leading space in the pattern spares names such as stroke-width.
    head.replace(QRegularExpression(QStringLiteral(" (width|height|viewBox)=\"[^\"]*\"")), QString());
    // Sheet and view box get the same size, so one unit is one pixel. A 300 by 200 box at 0,0
    // gives a 540 by 440 sheet with view box "-120 -120 540 440", its left edge at column 120.
    head.replace(QStringLiteral("<svg"), QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=\"%3 %4 %1 %2\"")
                                             .arg(w + 2 * margin).arg(h + 2 * margin).arg(x - margin).arg(y - margin));
    QStringList cut;
    const QRegularExpression text(QStringLiteral("<text.*?</text>"), QRegularExpression::DotMatchesEverythingOption);
    for (auto it = text.globalMatch(svg); it.hasNext();) {
        const QString caption = it.next().captured();
        // Keeping the root tag lets the caption inherit the namespace and any font attributes set
        // there.
        QSvgRenderer renderer((head + caption + QStringLiteral("</svg>")).toUtf8());
        QImage sheet(w + 2 * margin, h + 2 * margin, QImage::Format_ARGB32);
        sheet.fill(Qt::transparent);
        QPainter painter(&sheet);
        renderer.render(&painter);
        painter.end();
        // These start values mean nothing is painted yet; right stays -1 for a caption that leaves
        // no visible pixel.
        int left = sheet.width(), right = -1;
        for (int row = 0; row < sheet.height(); ++row)
            for (int col = 0; col < sheet.width(); ++col)
                if (qAlpha(sheet.pixel(col, row)) > 64) {
                    left = std::min(left, col);
                    right = std::max(right, col);
                }
        // With w = 300 the box covers columns 120 to 419. A last pixel in column 420 is reported
        // as ending at 301 of 300. Only the left and right edges are checked.
        if (right >= 0 && (left < margin || right >= margin + w))
            cut << QStringLiteral("%1 from %2 to %3 px of %4").arg(caption).arg(left - margin).arg(right - margin + 1).arg(w);
    }
    return cut;
}

}  // namespace

TEST(PictureCaptions, EveryPictureHoldsItsCaptionsWhole)
{
    const QDir pictures(testsupport::sourceDir() + QStringLiteral("/pictures"));
    const QStringList files = pictures.entryList({QStringLiteral("*.svg")}, QDir::Files);
    // Without this, a missing or empty folder would pass with no picture examined.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QStringList cut = captionsCut(pictures.filePath(name));
        EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ": " << cut.join(QStringLiteral("; ")).toStdString();
    }
}
