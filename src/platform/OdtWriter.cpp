/*
 * Turns a text document into the bytes of an .odt archive. A copy of the document gets its fonts
 * named and its pictures fitted to the page, and Qt's writer packs that copy in memory. The
 * archive is then taken apart again: a font name in content.xml is replaced, styles.xml is built
 * from the page layout and the default font, and the manifest is made to list it before the parts
 * are zipped anew. The caller's document is only read, and a failed write or a missing part gives
 * an empty array.
 */
#include "OdtWriter.h"

#include "ReportPages.h"
#include "ZipPackage.h"

#include <QBuffer>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamWriter>
#include <cmath>

namespace odt {

namespace {

// An A4 width of 210 mm gives "21.000cm". QString::number writes a point whatever the locale, as
// lengths in the XML need.
QString odtCentimetres(double millimetres) { return QString::number(millimetres / 10, 'f', 3) + QStringLiteral("cm"); }

// The page and the default face: styles.xml.
QByteArray odtStyles(const QTextDocument& document)
{
    const QPageLayout page = reportpages::a4Layout();
    const QRectF full = page.fullRect(QPageLayout::Millimeter);
    const QMarginsF m = page.margins(QPageLayout::Millimeter);
    const QFont font = document.defaultFont();
    QByteArray xml;
    // The writer adds an attribute to the element opened last, so the attributes must follow their
    // element before anything else is written. That holds after writeEmptyElement too, which
    // closes itself and takes no writeEndElement.
    QXmlStreamWriter x(&xml);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("office:document-styles"));
    x.writeAttribute(QStringLiteral("xmlns:office"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"));
    x.writeAttribute(QStringLiteral("xmlns:style"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0"));
    x.writeAttribute(QStringLiteral("xmlns:fo"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"));
    x.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
    x.writeStartElement(QStringLiteral("office:styles"));
    x.writeStartElement(QStringLiteral("style:default-style"));
    x.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    x.writeEmptyElement(QStringLiteral("style:text-properties"));
    x.writeAttribute(QStringLiteral("fo:font-family"), font.family());
    // pointSizeF() is -1 for a font sized in pixels; 12 points are written then.
    x.writeAttribute(QStringLiteral("fo:font-size"), QString::number(font.pointSizeF() > 0 ? font.pointSizeF() : 12) + QStringLiteral("pt"));
    x.writeAttribute(QStringLiteral("fo:language"), QStringLiteral("ru"));
    x.writeAttribute(QStringLiteral("fo:country"), QStringLiteral("RU"));
    x.writeEndElement();  // default-style
    x.writeEndElement();  // styles
    x.writeStartElement(QStringLiteral("office:automatic-styles"));
    x.writeStartElement(QStringLiteral("style:page-layout"));
    x.writeAttribute(QStringLiteral("style:name"), QStringLiteral("pm1"));
    x.writeEmptyElement(QStringLiteral("style:page-layout-properties"));
    x.writeAttribute(QStringLiteral("fo:page-width"), odtCentimetres(full.width()));
    x.writeAttribute(QStringLiteral("fo:page-height"), odtCentimetres(full.height()));
    x.writeAttribute(QStringLiteral("style:print-orientation"), QStringLiteral("portrait"));
    x.writeAttribute(QStringLiteral("fo:margin-top"), odtCentimetres(m.top()));
    x.writeAttribute(QStringLiteral("fo:margin-bottom"), odtCentimetres(m.bottom()));
    x.writeAttribute(QStringLiteral("fo:margin-left"), odtCentimetres(m.left()));
    x.writeAttribute(QStringLiteral("fo:margin-right"), odtCentimetres(m.right()));
    x.writeEndElement();  // page-layout
    x.writeEndElement();  // automatic-styles
    x.writeStartElement(QStringLiteral("office:master-styles"));
    x.writeEmptyElement(QStringLiteral("style:master-page"));
    x.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Standard"));
    // Must equal the style:name of the page layout above: the master page gets its size and
    // margins through this name.
    x.writeAttribute(QStringLiteral("style:page-layout-name"), QStringLiteral("pm1"));
    x.writeEndElement();  // master-styles
    x.writeEndElement();  // document-styles
    x.writeEndDocument();
    return xml;
}

// The manifest with styles.xml named in it.
QByteArray odtManifest(QByteArray manifest)
{
    const QByteArray entry = "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>";
    const qsizetype end = manifest.lastIndexOf("</manifest:manifest>");
    // With no closing tag there is no place for the entry, and a part already listed must not be
    // listed twice; in both cases the manifest goes back as it came.
    if (end < 0 || manifest.contains("\"styles.xml\"")) return manifest;
    return manifest.insert(end, entry);
}

}  // namespace

QByteArray package(const QTextDocument& document)
{
    // Fitting the pictures changes the document, so it is done on a copy; the unique_ptr frees it
    // on every return.
    std::unique_ptr<QTextDocument> copy = reportpages::namedFontsCopy(document);
    // The pictures within the text of the page the styles give (its width, a height it holds
    // whole), in whole pixels of 96 dpi as the
    // writer counts them (it writes a fraction of a point rounded).
    reportpages::fitPictures(*copy, std::floor(reportpages::textWidth(reportpages::a4Layout(), 96)),
                             std::floor(reportpages::pictureHeight(reportpages::a4Layout(), 96)));
    QByteArray bytes;
    {
        // The writer and the buffer it fills end with this block, before the bytes are read back
        // as an archive.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QTextDocumentWriter writer(&buffer, "odf");
        if (!writer.write(copy.get())) return {};
    }
    QList<zippackage::Part> parts = zippackage::read(bytes);
    bool content = false, manifest = false;
    for (zippackage::Part& part : parts) {
        // The family name is escaped because it lands inside a quoted XML attribute, where a quote
        // or an ampersand in it would break content.xml.
        if (part.name == u"content.xml") {
            // Qt's writer names "Sans" for a format without a face: the document's first one,
            // which the copy cannot reach (every run of it names its face); the window shows it
            // in the default's.
            part.data.replace("fo:font-family=\"Sans\"",
                              "fo:font-family=\"" + document.defaultFont().family().toHtmlEscaped().toUtf8() + '"');
            content = true;
        } else if (part.name == u"META-INF/manifest.xml") {
            part.data = odtManifest(part.data);
            manifest = true;
        }
    }
    // Both parts must have been met: one holds the text, the other has to name styles.xml, which
    // is added below.
    if (!content || !manifest) return {};
    // Added behind the parts already read, whose order stays as it was: OpenDocument wants the
    // mimetype entry first in the archive. The font comes from the caller's document, not from the
    // copy.
    parts.append({QStringLiteral("styles.xml"), odtStyles(document)});
    return zippackage::make(parts);
}

}  // namespace odt
