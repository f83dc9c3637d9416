#include "WordReport.h"

#include "Canvas.h"
#include "CanvasVectors.h"
#include "Formula.h"
#include "ReportWindow.h"
#include "TableRoutines.h"

#include <QLabel>
#include <algorithm>

namespace {

// "Times New Roman Cyr" of the old Cyrillic Windows is the same face as Times New Roman.
const QString kTimes = QStringLiteral("Times New Roman");

void typeRun(ReportWriter& word, const QString& text, double size, bool sub, bool super)
{
    word.setFontName(kTimes);
    word.setFontSize(size);
    word.setSubscript(sub);
    word.setSuperscript(super);
    word.insertText(text);
    word.collapseToEnd();
}

// A picture of greys only (a formula) as 8-bit grey: the same pixels in a quarter of the
// memory the document keeps and the save reads; any other picture as opaque RGB.
QImage wordReportPicture(const QImage& image)
{
    if (image.format() != QImage::Format_RGB32) return image.convertToFormat(QImage::Format_RGB32);
    QImage grey(image.size(), QImage::Format_Grayscale8);
    if (grey.isNull()) return image;
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* to = grey.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb p = from[x];
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) return image;
            to[x] = uchar(qRed(p));
        }
    }
    grey.setDotsPerMeterX(image.dotsPerMeterX());
    grey.setDotsPerMeterY(image.dotsPerMeterY());
    return grey;
}

bool endsWithBreak(const QString& text)
{
    return text.endsWith(u'\r') || text.endsWith(u'\n');
}

}  // namespace

ReportWriter WordConnectDocument() { return ReportWindow::connectDocument(); }

void WordTypeText(const QString& text, ReportWriter& word) { typeRun(word, text, 12, false, false); }

void WordTypeSymbol(const QString& text, ReportWriter& word)
{
    typeRun(word, formula::symbolText(text), 12, false, false);
}

void WordTypeSuperscript(const QString& text, ReportWriter& word)
{
    typeRun(word, QStringLiteral(" ") + text, 10, false, true);
}

void WordTypeSubscript(const QString& text, ReportWriter& word) { typeRun(word, text, 10, true, false); }

void WordTypeHeading(const QString& text, ReportWriter& word)
{
    // Bold and centring cover the heading and its own paragraph breaks only: the paragraph
    // the text goes on in keeps its alignment and the run format, as in a word processor.
    const bool bold = word.format().fontWeight() >= QFont::Bold;
    const Qt::Alignment alignment = word.cursor().blockFormat().alignment();
    word.setFontName(kTimes);
    word.setFontSize(12);
    word.setBold(true);
    word.alignCenter();
    word.insertText(text);
    word.collapseToEnd();
    word.setBold(bold);
    if (endsWithBreak(text)) word.setAlignment(alignment);
}

void WordInsertPicture(const QString& fileName, ReportWriter& word)
{
    QLabel picture;
    if (!LoadPictureFile(&picture, fileName)) return;
    word.insertPicture(picture.pixmap().toImage());
    word.insertText(QStringLiteral("\r\r"));
}

void WordSetFont(ReportWriter& word, const QString& fontName, double size, bool bold, bool italic)
{
    word.setFont(fontName == QLatin1String("Times New Roman Cyr") ? kTimes : fontName, size, bold, italic);
    word.collapseToEnd();
}

void WordCollapseSelection(ReportWriter& word) { word.collapseToEnd(); }

void WordMoveDown(ReportWriter& word, int count) { word.moveDown(count); }

namespace {
formula::InsertedDrawings* insertedDrawings = nullptr;
}  // namespace

formula::InsertedDrawings::InsertedDrawings() { insertedDrawings = this; }
formula::InsertedDrawings::~InsertedDrawings() { insertedDrawings = nullptr; }

void WordInsertFormulaBitmap(draw::Bitmap& bm, ReportWriter& word, int& pictureCounter)
{
    ++pictureCounter;
    if (insertedDrawings) insertedDrawings->drawings.push_back(draw::vectorsOf(bm));
    // Straight from memory, as the picture would come back from a file: opaque, at its print
    // scale.
    QImage picture = wordReportPicture(bm.image);
    picture.setDevicePixelRatio(std::max(1, bm.scale));
    word.insertPicture(picture);
    WordTypeText(QStringLiteral("\r"), word);
}
