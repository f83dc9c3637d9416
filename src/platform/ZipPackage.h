#pragma once
// The zip archives of the report's document formats (.docx, .odt), made and read in memory with
// libzip.
#include <QByteArray>
#include <QList>
#include <QString>

namespace zippackage {

struct Part {
    QString name;  // path inside the zip, e.g. "word/document.xml"
    QByteArray data;
    bool stored = false;  // kept as it is (a PNG, an .odt's mimetype), else deflated
};

// The archive of `parts` in their order; empty when it could not be made.
QByteArray make(const QList<Part>& parts);
// The entries of an archive in their order; empty when it cannot be read.
QList<Part> read(const QByteArray& archive);

}  // namespace zippackage
