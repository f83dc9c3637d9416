#pragma once
// The WordprocessingML of a QTextDocument: word/document.xml and the pictures it embeds.
#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

namespace docx {

struct Media {
    QString fileName;  // "image1.png", stored under word/media/
    QString relId;     // its relationship id in word/_rels/document.xml.rels
    QByteArray png;
};

struct Body {
    QByteArray documentXml;
    QList<Media> media;
};

// EMU per pixel at 96 dpi.
constexpr qint64 kEmuPerPixel = 9525;

Body buildBody(const QTextDocument& document);

}  // namespace docx
