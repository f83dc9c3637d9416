#pragma once
// Saves the report document as an OpenDocument text (.odt): Qt's writer for the text and the
// pictures, every run in the face it is shown in, and the page of the other formats (A4 with the
// report's margins), which that writer leaves out, with the document's font as the default.
#include <QByteArray>

class QTextDocument;

namespace odt {

// The zipped document, made in memory; empty when it could not be made.
QByteArray package(const QTextDocument& document);

}  // namespace odt
