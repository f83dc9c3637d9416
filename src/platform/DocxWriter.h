#pragma once
// Saves a QTextDocument as an Office Open XML document (.docx) that Word and LibreOffice
// open: paragraphs with alignment, runs with font, size, bold, italic, sub- and superscript,
// tables, and inline pictures embedded as PNG.
#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

namespace docx {

struct PackagePart {
    QString name;  // path inside the zip, e.g. "word/document.xml"
    QByteArray data;
};

// Every part of the package, [Content_Types].xml first.
QList<PackagePart> packageParts(const QTextDocument& document);

// Writes the zipped package to `path`; false with a reason in `error` on failure.
bool write(const QTextDocument& document, const QString& path, QString* error = nullptr);

}  // namespace docx
