#pragma once
// Saves a QTextDocument as an Office Open XML document (.docx) that Word and LibreOffice
// open: paragraphs with alignment, runs with font, size, bold, italic, sub- and superscript,
// tables, and inline pictures embedded as PNG.
#include <QByteArray>
#include <QList>
#include <QString>

#include "ZipPackage.h"

class QTextDocument;

namespace docx {

using PackagePart = zippackage::Part;

// Every part of the package, [Content_Types].xml first.
QList<PackagePart> packageParts(const QTextDocument& document);

// The zipped package, made in memory; empty when it could not be made.
QByteArray package(const QTextDocument& document);
// Writes the package as the file `path`, replacing an earlier one only by a whole package; false
// with the cause in the user's words in `error` on failure.
bool write(const QTextDocument& document, const QString& path, QString* error = nullptr);

}  // namespace docx
