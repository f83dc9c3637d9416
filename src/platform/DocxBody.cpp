/*
 * Turns a QTextDocument into word/document.xml and the list of PNGs it refers to. The pictures are
 * encoded first, on several threads; then one pass over the frame tree writes paragraphs, runs,
 * drawings and tables straight into an XML stream. A picture joins the media list when the pass
 * first meets it, and later uses share that entry through its relationship id. Elements are
 * written in the order the schema asks for, so the order of calls in the writing methods matters
 * as much as the calls themselves.
 */
#include "DocxBody.h"

#include "QuickPng.h"
#include "ReportWriter.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace docx {
namespace {

const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kR = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kWp = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString kA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
// Used twice: as the namespace of the pic prefix and as the uri that tells Word the graphic is a
// picture.
const QString kPic = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");

// A4 page, margins 3 cm left, 1.5 cm right, 2 cm top and bottom (twips).
constexpr int kPageWidth = 11906, kPageHeight = 16838;
constexpr int kMarginLeft = 1701, kMarginRight = 850, kMarginTop = 1134, kMarginBottom = 1134;
// 11906 - 1701 - 850 = 9355 twips, the width shared out among table columns.
constexpr int kTextWidth = kPageWidth - kMarginLeft - kMarginRight;

QImage imageOf(const QVariant& resource)
{
    // A resource may be held as an image, a pixmap or the bytes of an image file; anything else
    // gives a null image, which the callers skip.
    if (resource.canConvert<QImage>()) return resource.value<QImage>();
    if (resource.canConvert<QPixmap>()) return resource.value<QPixmap>().toImage();
    if (resource.canConvert<QByteArray>()) return QImage::fromData(resource.toByteArray());
    return {};
}

// The opaque pictures (formulas, schemes) through the quick encoder, greys as 8-bit grey;
// others as the toolkit writes them, at zlib's quick level.
QByteArray docxPng(const QImage& image)
{
    // An empty result means the quick encoder did not take the image, and the toolkit's writer
    // then fills the same array.
    QByteArray png = quickpng::encode(image);
    if (!png.isEmpty()) return png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80);
    writer.write(image);
    return png;
}

// The PNGs of the document's distinct pictures, encoded side by side on a few threads: the
// encoding is most of a save. Only the images go to the threads, never the document.
QHash<QString, QByteArray> docxEncodePictures(const QTextDocument& doc)
{
    QStringList names;
    QList<QImage> images;
    QSet<QString> seen;
    // Walking by blocks reaches the text inside tables and frames too, so no recursion is needed
    // here.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QString name = f.toImageFormat().name();
            if (seen.contains(name)) continue;
            // Marked before loading, so a name that gives no image is tried once in this pass,
            // however often it occurs.
            seen.insert(name);
            const QImage image = imageOf(doc.resource(QTextDocument::ImageResource, QUrl(name)));
            if (image.isNull()) continue;
            // names and images grow together: index i means the same picture in both, and in pngs
            // below.
            names << name;
            images << image;
        }
    // Sized before the threads start, so that each writes its own slot and the list never grows
    // under them. Neither list may be shared with a copy while they run, as the non-const [] would
    // then detach it.
    QList<QByteArray> pngs(images.size());
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        // The atomic counter hands out each index once; a thread that finishes a small picture
        // takes the next one, so large pictures do not hold up the rest.
        for (qsizetype i = next++; i < images.size(); i = next++) pngs[i] = docxPng(images[i]);
    };
    // hardware_concurrency() may be 0, hence the lower bound of 1. Ten pictures on eight cores
    // give 4 threads, two pictures give 2, none gives 0.
    const int threads = int(std::min<qsizetype>(images.size(), std::clamp(int(std::thread::hardware_concurrency()), 1, 4)));
    std::vector<std::thread> helpers;
    // Counts from 1 because the calling thread does a share itself; with one picture no thread is
    // started.
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    // The joins come before pngs is read: they make the helpers' results visible here, and the
    // lambda refers to locals of this function.
    for (std::thread& t : helpers) t.join();
    QHash<QString, QByteArray> out;
    for (qsizetype i = 0; i < names.size(); ++i) out.insert(names[i], pngs[i]);
    return out;
}

// Writes one document, once: the XML, the media list and the drawing counter all build up in its
// members, so a second build() would add to the first.
class BodyWriter {
public:
    explicit BodyWriter(const QTextDocument& document) : doc_(document), x_(&xml_) {}

    Body build()
    {
        x_.writeStartDocument(QStringLiteral("1.0"), true);
        x_.writeStartElement(QStringLiteral("w:document"));
        // Prefixes are written by hand as part of the element names, so the namespaces go in as
        // plain attributes; a new prefix needs its line here.
        x_.writeAttribute(QStringLiteral("xmlns:w"), kW);
        x_.writeAttribute(QStringLiteral("xmlns:r"), kR);
        x_.writeAttribute(QStringLiteral("xmlns:wp"), kWp);
        x_.writeAttribute(QStringLiteral("xmlns:a"), kA);
        x_.writeAttribute(QStringLiteral("xmlns:pic"), kPic);
        x_.writeStartElement(QStringLiteral("w:body"));
        // Must come before items(): mediaFor() takes the finished PNGs from here and encodes on
        // the spot only what is not found.
        encoded_ = docxEncodePictures(doc_);
        items(doc_.rootFrame()->begin());
        // The section properties have to be the last child of the body.
        sectionProperties();
        x_.writeEndElement();  // body
        x_.writeEndElement();  // document
        x_.writeEndDocument();
        body_.documentXml = xml_;
        return body_;
    }

private:
    // Attributes go to the element opened last, by start() or empty(), and must be written before
    // any text or child.
    void attr(const char* name, const QString& value) { x_.writeAttribute(QLatin1String(name), value); }
    void attr(const char* name, qint64 value) { attr(name, QString::number(value)); }
    void start(const char* name) { x_.writeStartElement(QLatin1String(name)); }
    void end() { x_.writeEndElement(); }
    // An empty element closes itself when the next thing is written, so it takes no end(); one too
    // many would close its parent.
    void empty(const char* name) { x_.writeEmptyElement(QLatin1String(name)); }
    void valued(const char* name, const QString& value)
    {
        empty(name);
        attr("w:val", value);
    }

    // Walks one level of the frame tree. A table goes to table(), which calls back here for the
    // contents of each cell, so nested tables work; any other frame leaves no mark of its own and
    // its blocks are written in place.
    void items(QTextFrame::iterator it)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(frame))
                    this->table(table);
                else
                    items(frame->begin());
            } else if (it.currentBlock().isValid()) {
                paragraph(it.currentBlock());
            }
        }
    }

    void paragraph(const QTextBlock& block)
    {
        start("w:p");
        // The properties come first in the paragraph, and the alignment before the run properties
        // within them. Left alignment writes nothing, as it is Word's default.
        start("w:pPr");
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            valued("w:jc", QStringLiteral("center"));
        else if (align & Qt::AlignRight)
            valued("w:jc", QStringLiteral("right"));
        else if (align & Qt::AlignJustify)
            valued("w:jc", QStringLiteral("both"));
        runProperties(block.charFormat());  // the paragraph mark: gives an empty line its height
        end();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                // Equal pictures side by side share one fragment: one drawing per character.
                for (qsizetype i = 0; i < fragment.text().size(); ++i) picture(format.toImageFormat());
            } else {
                run(format, fragment.text());
            }
        }
        end();
    }

    // The children keep the order the schema prescribes (Word rejects any other).
    void runProperties(const QTextCharFormat& f)
    {
        start("w:rPr");
        // Only the first family is written. A run that names none gets no font element and falls
        // back on the default in styles.xml, which is the document's default font; the size below
        // works the same way.
        const QStringList families = f.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.first().isEmpty()) {
            empty("w:rFonts");
            for (const char* a : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"}) attr(a, families.first());
        }
        // Weight and slant as the report window draws the run: its own, else the document's
        // default font's (which an edit sets from its own font).
        const QFont shown = f.font();
        // Weights from 600 up become bold; a medium weight of 500 stays plain, as Word's switch
        // knows only on and off.
        if (shown.weight() >= QFont::DemiBold) empty("w:b");
        if (shown.italic()) empty("w:i");
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            valued("w:color", f.foreground().color().name().mid(1).toUpper());
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) {
            // Word counts sizes in half points: 10.5 pt is written as 21.
            const QString half = QString::number(std::lround(f.fontPointSize() * 2));
            valued("w:sz", half);
            valued("w:szCs", half);
        }
        if (f.fontUnderline()) valued("w:u", QStringLiteral("single"));
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            valued("w:vertAlign", QStringLiteral("superscript"));
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            valued("w:vertAlign", QStringLiteral("subscript"));
        end();
    }

    // One fragment becomes one run. Text gathers in `chunk` and is written out whenever a tab or a
    // line break interrupts it: "a", tab, "b" gives a text element, a tab element and a second
    // text element, all with the same properties.
    void run(const QTextCharFormat& format, const QString& text)
    {
        start("w:r");
        runProperties(format);
        QString chunk;
        auto flush = [&] {
            if (chunk.isEmpty()) return;
            start("w:t");
            // Without this Word drops spaces at the ends of the text, and words of neighbouring
            // runs would join.
            attr("xml:space", QStringLiteral("preserve"));
            x_.writeCharacters(chunk);
            end();
            chunk.clear();
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            if (ch == u'\t') {
                flush();
                empty("w:tab");
            } else if (ch == QChar::LineSeparator || ch == u'\n') {
                flush();
                empty("w:br");
            } else if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                // Both halves of a pair go in together and the index moves past the second. A half
                // on its own fails the test below and is dropped.
                chunk += ch;
                chunk += text.at(++i);
            } else if (ch.unicode() >= 0x20 && !ch.isSurrogate() && ch != QChar::ObjectReplacementCharacter &&
                       ch.unicode() != 0xFFFE && ch.unicode() != 0xFFFF) {
                chunk += ch;  // characters XML cannot carry are dropped
            }
        }
        flush();
        end();
    }

    // The picture's media entry, one per distinct resource.
    const Media* mediaFor(const QString& name, QSize& size)
    {
        // The pointer returned points into body_.media and holds only until the next append, so
        // the caller uses it before asking for another picture.
        if (auto found = mediaIndex_.constFind(name); found != mediaIndex_.cend()) {
            size = mediaSize_.value(name);
            return &body_.media[*found];
        }
        // Loaded even when the PNG is ready, because the size in pixels is needed too.
        const QImage image = imageOf(doc_.resource(QTextDocument::ImageResource, QUrl(name)));
        if (image.isNull()) return nullptr;
        Media media;
        // File names and ids count from 1, the index from 0: the first picture is image1.png,
        // rIdImage1, at index 0.
        const int n = int(body_.media.size()) + 1;
        media.fileName = QStringLiteral("image%1.png").arg(n);
        media.relId = QStringLiteral("rIdImage%1").arg(n);
        media.png = encoded_.contains(name) ? encoded_.value(name) : docxPng(image);
        // Taken before the append, when the list's size is the index the new entry will get.
        mediaIndex_.insert(name, int(body_.media.size()));
        mediaSize_.insert(name, image.size());
        size = image.size();
        body_.media.append(media);
        return &body_.media.last();
    }

    void picture(const QTextImageFormat& format)
    {
        QSize natural;
        const Media* media = mediaFor(format.name(), natural);
        // A picture that cannot be loaded leaves no drawing, so no reference points to a missing
        // file.
        if (!media) return;
        double w = format.width() > 0 ? format.width() : natural.width();
        // With only a width given the height follows the proportions: 400 x 200 shown 100 wide
        // becomes 200 * 100 / 400 = 50 high. With only a height given the width stays natural.
        double h = format.height() > 0 ? format.height()
                   : format.width() > 0 ? natural.height() * format.width() / std::max(1, natural.width())
                                        : natural.height();
        // The width is limited first, then the height, each shrinking the other side in
        // proportion. The second step can only make the width smaller, so both limits hold at the
        // end.
        if (w > ReportWriter::kMaxPictureWidth) {
            h = h * ReportWriter::kMaxPictureWidth / w;
            w = ReportWriter::kMaxPictureWidth;
        }
        if (h > ReportWriter::kMaxPictureHeight) {
            w = w * ReportWriter::kMaxPictureHeight / h;
            h = ReportWriter::kMaxPictureHeight;
        }
        // 96 pixels make 914400 EMU, one inch. At least 1, so that a very thin picture does not
        // round to a size of nothing.
        const QString cx = QString::number(std::max<qint64>(1, std::llround(w * kEmuPerPixel)));
        const QString cy = QString::number(std::max<qint64>(1, std::llround(h * kEmuPerPixel)));
        // Numbered per drawing, not per media entry: the same picture shown twice gets two ids but
        // one file.
        const QString id = QString::number(++drawingId_);

        start("w:r");
        start("w:drawing");
        start("wp:inline");
        for (const char* d : {"distT", "distB", "distL", "distR"}) attr(d, 0);
        empty("wp:extent");
        attr("cx", cx);
        attr("cy", cy);
        empty("wp:effectExtent");
        for (const char* e : {"l", "t", "r", "b"}) attr(e, 0);
        empty("wp:docPr");
        attr("id", id);
        attr("name", QStringLiteral("Рисунок ") + id);
        start("wp:cNvGraphicFramePr");
        empty("a:graphicFrameLocks");
        attr("noChangeAspect", 1);
        end();
        start("a:graphic");
        start("a:graphicData");
        attr("uri", kPic);
        start("pic:pic");
        start("pic:nvPicPr");
        empty("pic:cNvPr");
        attr("id", id);
        attr("name", media->fileName);
        empty("pic:cNvPicPr");
        end();
        start("pic:blipFill");
        empty("a:blip");
        // The link to the file: this id must match the one that DocxWriter puts in the document's
        // relationships.
        attr("r:embed", media->relId);
        start("a:stretch");
        empty("a:fillRect");
        end();
        end();
        start("pic:spPr");
        start("a:xfrm");
        empty("a:off");
        attr("x", 0);
        attr("y", 0);
        empty("a:ext");
        // The same size as in wp:extent above; change the two together.
        attr("cx", cx);
        attr("cy", cy);
        end();
        start("a:prstGeom");
        attr("prst", QStringLiteral("rect"));
        empty("a:avLst");
        end();
        end();  // spPr
        end();  // pic
        end();  // graphicData
        end();  // graphic
        end();  // inline
        end();  // drawing
        end();  // r
    }

    void table(QTextTable* table)
    {
        const int rows = table->rows(), columns = table->columns();
        start("w:tbl");
        start("w:tblPr");
        empty("w:tblW");
        // In fiftieths of a percent: 5000 is the full width of the text.
        attr("w:w", 5000);
        attr("w:type", QStringLiteral("pct"));
        start("w:tblBorders");
        for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            empty(side);
            attr("w:val", QStringLiteral("single"));
            attr("w:sz", 4);
            attr("w:space", 0);
            attr("w:color", QStringLiteral("auto"));
        }
        end();
        empty("w:tblLook");
        attr("w:val", QStringLiteral("0000"));
        end();  // tblPr
        start("w:tblGrid");
        for (int c = 0; c < columns; ++c) {
            empty("w:gridCol");
            // Whole twips: three columns get 9355 / 3 = 3118 each, and the odd twip is left over.
            attr("w:w", kTextWidth / columns);
        }
        end();
        for (int r = 0; r < rows; ++r) {
            start("w:tr");
            for (int c = 0; c < columns;) {
                const QTextTableCell cell = table->cellAt(r, c);
                // At least 1, so that the loop over the columns always moves on.
                const int span = std::max(1, cell.columnSpan());
                start("w:tc");
                start("w:tcPr");
                empty("w:tcW");
                attr("w:w", kTextWidth / columns * span);
                attr("w:type", QStringLiteral("dxa"));
                if (span > 1) valued("w:gridSpan", QString::number(span));
                // cellAt() gives the same cell for every row it spans. A cell over rows 1 to 3 is
                // written as "restart" in row 1 and "continue" in rows 2 and 3, since Word wants
                // an element for it in each row.
                if (cell.rowSpan() > 1) valued("w:vMerge", cell.row() == r ? QStringLiteral("restart") : QString("continue"));
                end();
                // The contents go in only at the cell's first row; the others get an empty
                // paragraph because Word needs one in every cell.
                if (cell.row() == r)
                    items(cell.begin());
                else
                    empty("w:p");  // covered by the cell above
                end();  // tc
                c += span;
            }
            end();  // tr
        }
        end();  // tbl
    }

    void sectionProperties()
    {
        start("w:sectPr");
        empty("w:pgSz");
        attr("w:w", kPageWidth);
        attr("w:h", kPageHeight);
        empty("w:pgMar");
        attr("w:top", kMarginTop);
        attr("w:right", kMarginRight);
        attr("w:bottom", kMarginBottom);
        attr("w:left", kMarginLeft);
        attr("w:header", 709);
        attr("w:footer", 709);
        attr("w:gutter", 0);
        end();
    }

    const QTextDocument& doc_;
    // Declared before x_, which is built on its address: members are set up in the order of
    // declaration.
    QByteArray xml_;
    QXmlStreamWriter x_;
    Body body_;
    // Picture name to its place in body_.media; an index stays right when the list grows, a
    // pointer would not.
    QHash<QString, int> mediaIndex_;
    QHash<QString, QSize> mediaSize_;
    QHash<QString, QByteArray> encoded_;
    int drawingId_ = 0;
};

}  // namespace

Body buildBody(const QTextDocument& document) { return BodyWriter(document).build(); }

}  // namespace docx
