#pragma once
// The report document on paper: the page every format lays it out on (A4 with the margins of a
// Russian report, as the .docx declares them), and the copies a format is written from, each
// picture no wider than the page's text and each run naming the face it is shown in.
#include <QPageLayout>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace reportpages {

// A4, 3 cm left, 1,5 cm right, 2 cm top and bottom.
QPageLayout a4Layout();

// The width of the page's text in pixels of `dpi`.
double textWidth(const QPageLayout& layout, double dpi);

// The tallest picture the page's text takes whole, in pixels of `dpi`: the text's height less
// the room its line takes beside it (ReportWriter::kMaxPictureHeight at 96 dpi).
double pictureHeight(const QPageLayout& layout, double dpi);

// Every picture of `document` wider than `width` or taller than `height` (in its own units,
// tables' cells included) scaled down to them, its proportions kept.
void fitPictures(QTextDocument& document, double width, double height);

// A copy of `document` laid out on the page's text area, as printing takes it (QTextDocument::print
// puts a document without pages into a margin of its own, 2 cm inside the page's, which cut a
// picture of the page's width at the right), every picture within the text's width and height.
std::unique_ptr<QTextDocument> pagedCopy(const QTextDocument& document, const QPageLayout& layout);

// Prints `document` on `device` whose page is `layout`, a copy laid out on the page's text area
// (pagedCopy), each page's number at the right of its lower margin; a page shows only what lies
// on it (a picture that begins the next page is not drawn into this one's foot).
void print(const QTextDocument& document, QPagedPaintDevice* device, const QPageLayout& layout);

// A copy whose every run names its face and size: the document's default font where a run has
// none of its own (Qt's .odt writer named "Sans" for every run).
std::unique_ptr<QTextDocument> namedFontsCopy(const QTextDocument& document);

}  // namespace reportpages
