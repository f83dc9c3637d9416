/*
 * Builds a .docx from a QTextDocument and saves it. The body and its pictures come from
 * buildBody(); the small fixed parts around them (content types, relationships, styles) are
 * written here, each as a separate XML text. packageParts() gathers them under their names in the
 * package, package() zips them in memory, and write() puts the bytes on disk only when there are
 * some. The parts refer to one another by name and id, so a new or renamed part has to be changed
 * everywhere it is mentioned.
 */
#include "DocxWriter.h"

#include "DocxBody.h"
#include "FileWrite.h"

#include <QFont>
#include <QTextDocument>
#include <QXmlStreamWriter>
#include <cmath>
#include <functional>

namespace docx {
namespace {

const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// Ends in a slash because relationship() adds the bare type: "styles" gives the full type of the
// styles part.
const QString kRelBase = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// Wraps what `body` writes in an XML declaration and returns the bytes. The callback has to write
// exactly one root element.
QByteArray xmlPart(const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray data;
    QXmlStreamWriter x(&data);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    body(x);
    x.writeEndDocument();
    return data;
}

// Word refuses a package with parts of unknown type. Types go by file extension, and by name for
// the two parts that are more than plain XML; a picture in a format other than PNG would need its
// own entry.
QByteArray contentTypes()
{
    return xmlPart([](QXmlStreamWriter& x) {
        x.writeStartElement(QStringLiteral("Types"));
        x.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
        auto def = [&](const char* ext, const char* type) {
            x.writeEmptyElement(QStringLiteral("Default"));
            x.writeAttribute(QStringLiteral("Extension"), QLatin1String(ext));
            x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
        };
        def("rels", "application/vnd.openxmlformats-package.relationships+xml");
        def("xml", "application/xml");
        def("png", "image/png");
        auto over = [&](const char* part, const char* type) {
            x.writeEmptyElement(QStringLiteral("Override"));
            x.writeAttribute(QStringLiteral("PartName"), QLatin1String(part));
            x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
        };
        over("/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
        over("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
        x.writeEndElement();
    });
}

void relationship(QXmlStreamWriter& x, const QString& id, const QString& type, const QString& target)
{
    x.writeEmptyElement(QStringLiteral("Relationship"));
    x.writeAttribute(QStringLiteral("Id"), id);
    x.writeAttribute(QStringLiteral("Type"), kRelBase + type);
    x.writeAttribute(QStringLiteral("Target"), target);
}

QByteArray packageRels()
{
    return xmlPart([](QXmlStreamWriter& x) {
        x.writeStartElement(QStringLiteral("Relationships"));
        x.writeAttribute(QStringLiteral("xmlns"), kRelNs);
        // The way into the package: a reader starts from this relationship to find the main
        // document. The target counts from the root of the package.
        relationship(x, QStringLiteral("rId1"), QStringLiteral("officeDocument"), QStringLiteral("word/document.xml"));
        x.writeEndElement();
    });
}

// Targets here count from word/, where the document lies, so "media/image1.png" means
// word/media/image1.png. The picture ids are the ones already written into the drawings, and
// "rIdStyles" cannot clash with "rIdImage1" and its like.
QByteArray documentRels(const QList<Media>& media)
{
    return xmlPart([&](QXmlStreamWriter& x) {
        x.writeStartElement(QStringLiteral("Relationships"));
        x.writeAttribute(QStringLiteral("xmlns"), kRelNs);
        relationship(x, QStringLiteral("rIdStyles"), QStringLiteral("styles"), QStringLiteral("styles.xml"));
        for (const Media& m : media)
            relationship(x, m.relId, QStringLiteral("image"), QStringLiteral("media/") + m.fileName);
        x.writeEndElement();
    });
}

// The document's default font as Word's defaults; paragraphs without extra spacing.
QByteArray styles(const QFont& font)
{
    return xmlPart([&](QXmlStreamWriter& x) {
        x.writeStartElement(QStringLiteral("w:styles"));
        x.writeAttribute(QStringLiteral("xmlns:w"), QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
        x.writeStartElement(QStringLiteral("w:docDefaults"));
        x.writeStartElement(QStringLiteral("w:rPrDefault"));
        x.writeStartElement(QStringLiteral("w:rPr"));
        x.writeEmptyElement(QStringLiteral("w:rFonts"));
        for (const char* a : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
            x.writeAttribute(QLatin1String(a), font.family());
        // A font set in pixels has a point size of -1, and 12 points stand in for it. Sizes are in
        // half points: 12 becomes 24, 10.5 becomes 21.
        const QString half = QString::number(std::lround((font.pointSizeF() > 0 ? font.pointSizeF() : 12) * 2));
        for (const char* e : {"w:sz", "w:szCs"}) {
            x.writeEmptyElement(QLatin1String(e));
            x.writeAttribute(QStringLiteral("w:val"), half);
        }
        x.writeEmptyElement(QStringLiteral("w:lang"));
        x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("ru-RU"));
        x.writeEndElement();  // rPr
        x.writeEndElement();  // rPrDefault
        x.writeStartElement(QStringLiteral("w:pPrDefault"));
        x.writeStartElement(QStringLiteral("w:pPr"));
        x.writeEmptyElement(QStringLiteral("w:spacing"));
        x.writeAttribute(QStringLiteral("w:after"), QStringLiteral("0"));
        // With the "auto" rule the unit is 1/240 of a line, so 240 is single spacing.
        x.writeAttribute(QStringLiteral("w:line"), QStringLiteral("240"));
        x.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
        x.writeEndElement();  // pPr
        x.writeEndElement();  // pPrDefault
        x.writeEndElement();  // docDefaults
        x.writeStartElement(QStringLiteral("w:style"));
        x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
        // The paragraphs of the body name no style, so they take the one marked as default.
        x.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
        x.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Normal"));
        x.writeEmptyElement(QStringLiteral("w:name"));
        x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("Normal"));
        x.writeEndElement();  // style
        x.writeEndElement();  // styles
    });
}

}  // namespace

QList<PackagePart> packageParts(const QTextDocument& document)
{
    // The body comes first: its media list is needed for the relationships and for the picture
    // parts below.
    const Body body = buildBody(document);
    QList<PackagePart> parts{
        {QStringLiteral("[Content_Types].xml"), contentTypes()},
        {QStringLiteral("_rels/.rels"), packageRels()},
        {QStringLiteral("word/document.xml"), body.documentXml},
        {QStringLiteral("word/styles.xml"), styles(document.defaultFont())},
        {QStringLiteral("word/_rels/document.xml.rels"), documentRels(body.media)},
    };
    // A PNG is compressed already: stored as it is.
    for (const Media& m : body.media) parts.append({QStringLiteral("word/media/") + m.fileName, m.png, true});
    return parts;
}

QByteArray package(const QTextDocument& document) { return zippackage::make(packageParts(document)); }

// Returns true once the file is replaced, leaving *error untouched; on failure *error, if given,
// gets the cause. The whole package is made in memory first, so a document that gives no bytes
// never reaches the file at `path`.
bool write(const QTextDocument& document, const QString& path, QString* error)
{
    const QByteArray bytes = package(document);
    // Set beforehand for the case of an empty package, where replace() is not called; otherwise
    // replace() is handed the same string for its own cause.
    QString cause = QStringLiteral("документ не удалось преобразовать в этот формат");
    if (!bytes.isEmpty() && filewrite::replace(path, bytes, &cause)) return true;
    if (error) *error = cause;
    return false;
}

}  // namespace docx
