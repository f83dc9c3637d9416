#pragma once
// The primitives every report is written with: runs of text in five fixed styles, pictures,
// fonts and moves of the selection of the report document. Greek letters that the Symbol
// font drew from Latin keys are written as their Unicode characters.
#include "ReportWriter.h"

#include <QString>
#include <memory>
#include <vector>

namespace draw {
struct Bitmap;
namespace vec {
struct Drawing;
}
}

// Shows the report window, opens a document when none is open, and returns the writer at
// its selection. Every report begins with it.
ReportWriter WordConnectDocument();

// Times New Roman 12, no sub- or superscript.
void WordTypeText(const QString& text, ReportWriter& word);
// A Greek letter typed on its Latin key ("r" prints ρ), 12 points.
void WordTypeSymbol(const QString& text, ReportWriter& word);
// A blank and the text, 10 points, superscript.
void WordTypeSuperscript(const QString& text, ReportWriter& word);
// 10 points, subscript.
void WordTypeSubscript(const QString& text, ReportWriter& word);
// 12 points bold, the paragraph centred; the text after it goes on as before.
void WordTypeHeading(const QString& text, ReportWriter& word);

// The picture PictureDir + fileName, embedded, then two paragraph breaks; a missing file
// gives "Ошибка. Графический файл <path> не найден." and nothing is inserted.
void WordInsertPicture(const QString& fileName, ReportWriter& word);
void WordSetFont(ReportWriter& word, const QString& fontName, double size, bool bold, bool italic);
void WordCollapseSelection(ReportWriter& word);
void WordMoveDown(ReportWriter& word, int count = 1);

// Puts the formula bitmap into the report as a paragraph of its own, opaque and at its print
// scale; `pictureCounter` counts the pictures of the report.
void WordInsertFormulaBitmap(draw::Bitmap& bm, ReportWriter& word, int& pictureCounter);

namespace formula {

// While one lives, the drawing of every formula picture put into a report is kept, in order
// (null for one drawn past its canvas): a picture goes in as pixels, its drawing tells its texts.
class InsertedDrawings {
public:
    InsertedDrawings();
    ~InsertedDrawings();
    InsertedDrawings(const InsertedDrawings&) = delete;
    InsertedDrawings& operator=(const InsertedDrawings&) = delete;
    std::vector<std::shared_ptr<const draw::vec::Drawing>> drawings;
};

}  // namespace formula
