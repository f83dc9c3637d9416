// The .docx writer: the package parts, the runs' properties, escaping, pictures, tables.
#include "DocxBody.h"
#include "DocxWriter.h"
#include "ReportWriter.h"
#include "ZipEntries.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using testsupport::zipEntries;

// One w:r element, with attribute values kept as the raw strings of the XML. An empty string means
// the run did not carry that property, and size is in half-points, so 12 pt reads as "24".
struct Run {
    QString text, font, size, vertAlign;
    bool bold = false, italic = false;
};
// cx and cy are the displayed size in EMU, not the pixel size of the stored image. embed is a
// relationship id that has to match an Id in word/_rels/document.xml.rels.
struct Drawing {
    qint64 cx = 0, cy = 0;
    QString embed;
};
// jc stays empty when the paragraph has no alignment element. text() joins only what was in w:t
// elements, so a tab leaves no trace in it.
struct Paragraph {
    QString jc;
    QList<Run> runs;
    QList<Drawing> drawings;
    QString text() const
    {
        QString t;
        for (const Run& r : runs) t += r.text;
        return t;
    }
};
struct Parsed {
    QList<Paragraph> paragraphs;  // body paragraphs and those in table cells, in order
    int tables = 0, cells = 0;
    QString error;
};

// Reads word/document.xml; any XML error ends up in `error`.
Parsed parseDocument(const QByteArray& xml)
{
    Parsed out;
    QXmlStreamReader r(xml);
    // p and run point into the lists being filled. They are set again after each append, because
    // growing a list can move its elements, and are null outside their element, which the branches
    // below test before using them.
    Paragraph* p = nullptr;
    Run* run = nullptr;
    bool inRunProps = false;
    while (!r.atEnd()) {
        r.readNext();
        const QString name = r.qualifiedName().toString();
        const auto val = [&](const char* a) { return r.attributes().value(QLatin1String(a)).toString(); };
        if (r.isStartElement()) {
            if (name == u"w:p") {
                out.paragraphs.append(Paragraph{});
                p = &out.paragraphs.last();
            } else if (name == u"w:jc" && p) {
                p->jc = val("w:val");
            } else if (name == u"w:r" && p) {
                p->runs.append(Run{});
                run = &p->runs.last();
            } else if (name == u"w:rPr") {
                // w:rPr also occurs inside w:pPr, where it formats the paragraph mark and no run
                // is open. Leaving the flag false there keeps those properties out of the runs and
                // keeps the branches below from using a null run.
                inRunProps = run != nullptr;
            } else if (inRunProps && name == u"w:rFonts") {
                run->font = val("w:ascii");
            } else if (inRunProps && name == u"w:sz") {
                run->size = val("w:val");
            } else if (inRunProps && name == u"w:b") {
                // Presence of the element is enough, its w:val is not read. A test that expects
                // false therefore needs the element to be absent. The same goes for w:i.
                run->bold = true;
            } else if (inRunProps && name == u"w:i") {
                run->italic = true;
            } else if (inRunProps && name == u"w:vertAlign") {
                run->vertAlign = val("w:val");
            } else if (name == u"w:t" && run) {
                // Appends, since one run can hold several w:t pieces with a tab between them.
                // readElementText() also consumes the closing w:t tag.
                run->text += r.readElementText();
            } else if (name == u"wp:extent" && p) {
                p->drawings.append({val("cx").toLongLong(), val("cy").toLongLong(), {}});
            } else if (name == u"a:blip" && p && !p->drawings.isEmpty()) {
                // The blip comes after wp:extent within a drawing, so it belongs to the drawing
                // appended last.
                p->drawings.last().embed = val("r:embed");
            } else if (name == u"w:tbl") {
                ++out.tables;
            } else if (name == u"w:tc") {
                ++out.cells;
            }
        } else if (r.isEndElement()) {
            if (name == u"w:rPr") inRunProps = false;
            if (name == u"w:r") run = nullptr;
            if (name == u"w:p") p = nullptr;
        }
    }
    // atEnd() also turns true on a parse error, so the loop ends the same way for good and broken
    // XML. What was read up to the error is still returned, and callers must check error first.
    if (r.hasError()) out.error = r.errorString();
    return out;
}

bool wellFormed(const QByteArray& xml)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) r.readNext();
    return !r.hasError();
}

// Builds the same report for each test: heading, mixed-format line, picture, 2 by 2 table, closing
// line. The tests address paragraphs by position, so a change of order here changes their indexes.
// SetUp does not write the file; each test does.
class DocxWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        doc.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
        ReportWriter w(&doc);
        w.alignCenter();
        w.setFont(QStringLiteral("Times New Roman"), 12, true, false);
        // The \r ends the paragraph, so the heading is paragraph 0 and the text after it starts
        // paragraph 1.
        w.insertText(QStringLiteral("Расчет заземлителя.\r"));
        w.alignLeft();
        w.setBold(false);
        w.insertText(QStringLiteral("Удельное сопротивление ρ"));
        // Each switch of size, position or slant from here on starts a new run, which gives the
        // line its four: plain, subscript, superscript, italic.
        w.setFontSize(10);
        w.setSubscript(true);
        w.insertText(QStringLiteral("1"));
        w.setSubscript(false);
        w.setSuperscript(true);
        w.insertText(QStringLiteral("2"));
        w.setSuperscript(false);
        w.setFontSize(12);
        w.setItalic(true);
        w.insertText(QStringLiteral(" a<b & \"c\" 'd' >\r"));
        w.setItalic(false);
        // Four times as wide as high and wider than the text area, so both the scaling and the
        // kept aspect ratio can be checked.
        QImage picture(800, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        w.insertPicture(picture);
        w.newParagraph();
        w.insertTable({{QStringLiteral("Материал"), QStringLiteral("Кол.")}, {QStringLiteral("Сталь"), QStringLiteral("4")}});
        // Takes the cursor out of the table. Otherwise the closing text would join a cell and the
        // last paragraph would not read as expected.
        w.moveDown(1);
        w.insertText(QStringLiteral("Конец."));
        path = dir.filePath(QStringLiteral("отчет.docx"));
    }

    QTemporaryDir dir;
    QTextDocument doc;
    QString path;
};

TEST_F(DocxWriterTest, PackageHasEveryPartWithConsistentRelationships)
{
    QString error;
    ASSERT_TRUE(docx::write(doc, path, &error)) << error.toStdString();
    const auto entries = zipEntries(path);
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/styles.xml",
                             "word/_rels/document.xml.rels", "word/media/image1.png"})
        EXPECT_TRUE(entries.contains(QLatin1String(part))) << part;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (it.key().endsWith(u".xml") || it.key().endsWith(u".rels")) {
            EXPECT_TRUE(wellFormed(it.value())) << it.key().toStdString();
        }

    const QString types = QString::fromUtf8(entries.value(QStringLiteral("[Content_Types].xml")));
    // The package format requires a content type for every part; the image gets its type by
    // extension, the document by part name.
    EXPECT_TRUE(types.contains(QStringLiteral("Extension=\"png\" ContentType=\"image/png\"")));
    EXPECT_TRUE(types.contains(QStringLiteral("PartName=\"/word/document.xml\"")));
    EXPECT_TRUE(QString::fromUtf8(entries.value(QStringLiteral("_rels/.rels"))).contains(QStringLiteral("Target=\"word/document.xml\"")));

    const QString rels = QString::fromUtf8(entries.value(QStringLiteral("word/_rels/document.xml.rels")));
    EXPECT_TRUE(rels.contains(QStringLiteral("Id=\"rIdImage1\"")));
    // Targets are relative to the folder of the part that owns the relationships, so this one
    // resolves to word/media/image1.png, while the one in _rels/.rels starts from the package
    // root.
    EXPECT_TRUE(rels.contains(QStringLiteral("Target=\"media/image1.png\"")));

    const QImage stored = QImage::fromData(entries.value(QStringLiteral("word/media/image1.png")), "PNG");
    EXPECT_EQ(stored.size(), QSize(800, 200));  // full resolution kept, only displayed smaller
    EXPECT_EQ(stored.pixelColor(10, 10), QColor(Qt::red));
}

TEST_F(DocxWriterTest, DocumentXmlCarriesParagraphsRunsAndPicture)
{
    ASSERT_TRUE(docx::write(doc, path));
    const Parsed d = parseDocument(zipEntries(path).value(QStringLiteral("word/document.xml")));
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    ASSERT_GE(d.paragraphs.size(), 4);

    const Paragraph& heading = d.paragraphs[0];
    EXPECT_EQ(heading.jc, u"center");
    EXPECT_EQ(heading.text(), QStringLiteral("Расчет заземлителя."));
    ASSERT_EQ(heading.runs.size(), 1);
    EXPECT_TRUE(heading.runs[0].bold);
    EXPECT_EQ(heading.runs[0].font, u"Times New Roman");
    EXPECT_EQ(heading.runs[0].size, u"24");

    const Paragraph& body = d.paragraphs[1];
    // Left alignment is expected as no w:jc at all, not as an explicit "left".
    EXPECT_TRUE(body.jc.isEmpty());
    EXPECT_EQ(body.text(), QStringLiteral("Удельное сопротивление ρ12 a<b & \"c\" 'd' >"));
    ASSERT_EQ(body.runs.size(), 4);
    EXPECT_FALSE(body.runs[0].bold);
    EXPECT_EQ(body.runs[1].vertAlign, u"subscript");
    EXPECT_EQ(body.runs[1].size, u"20");
    EXPECT_EQ(body.runs[2].vertAlign, u"superscript");
    EXPECT_TRUE(body.runs[3].italic);
    // Guards against the superscript carrying over into the run after it.
    EXPECT_TRUE(body.runs[3].vertAlign.isEmpty());

    const Paragraph& pic = d.paragraphs[2];
    ASSERT_EQ(pic.drawings.size(), 1);
    EXPECT_EQ(pic.drawings[0].embed, u"rIdImage1");
    // 800 px is wider than the page's text: scaled to the text width, aspect kept.
    EXPECT_EQ(pic.drawings[0].cx, ReportWriter::kMaxPictureWidth * docx::kEmuPerPixel);
    // 800 by 200 is 4:1, so the height is a quarter of the limited width. The tolerance of 2 EMU
    // allows for rounding to whole units.
    EXPECT_NEAR(double(pic.drawings[0].cy), ReportWriter::kMaxPictureWidth / 4.0 * docx::kEmuPerPixel, 2);

    EXPECT_EQ(d.tables, 1);
    EXPECT_EQ(d.cells, 4);
    EXPECT_EQ(d.paragraphs.last().text(), QStringLiteral("Конец."));
}

// A run without a weight or slant of its own shows in the document's default font; the file
// saves it as it shows, whatever that font is (a report window's edit hands its document its own).
TEST_F(DocxWriterTest, RunsAreSavedInTheWeightAndSlantTheyShow)
{
    QTextEdit edit;
    QFont font(QStringLiteral("Times New Roman"), 12);
    font.setBold(true);
    font.setItalic(true);
    // Bold and italic come only from this font, so the first run has no such property of its own.
    // A writer that saved only explicit properties would lose both.
    edit.setFont(font);
    ReportWriter w(&edit);
    w.insertText(QStringLiteral("как все"));
    // Sets an explicit "not bold" that overrides the default font, which also splits the text into
    // two runs.
    w.setBold(false);
    w.setItalic(false);
    w.insertText(QStringLiteral("светлый"));
    ASSERT_TRUE(docx::write(*edit.document(), path));
    const Parsed d = parseDocument(zipEntries(path).value(QStringLiteral("word/document.xml")));
    ASSERT_EQ(d.paragraphs.size(), 1);
    ASSERT_EQ(d.paragraphs[0].runs.size(), 2);
    const QTextBlock block = edit.document()->begin();
    const QTextCharFormat shown = block.begin().fragment().charFormat();
    EXPECT_TRUE(shown.font().bold() && shown.font().italic());  // as the window draws it
    EXPECT_TRUE(d.paragraphs[0].runs[0].bold);
    EXPECT_TRUE(d.paragraphs[0].runs[0].italic);
    EXPECT_FALSE(d.paragraphs[0].runs[1].bold);
    EXPECT_FALSE(d.paragraphs[0].runs[1].italic);
}

TEST_F(DocxWriterTest, TextThatXmlCannotCarryIsDropped)
{
    QTextDocument bad;
    // 0x01 is a control character XML 1.0 forbids and 0xD800 is half of a surrogate pair. The tab
    // is legal and must survive as an element of its own, so it is looked for in the raw XML.
    ReportWriter(&bad).insertText(QStringLiteral("a") + QChar(0x01) + QChar(0xD800) + QStringLiteral("b\tc"));
    ASSERT_TRUE(docx::write(bad, path));
    const QByteArray xml = zipEntries(path).value(QStringLiteral("word/document.xml"));
    const Parsed d = parseDocument(xml);
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.paragraphs[0].text(), u"abc");
    EXPECT_TRUE(xml.contains("<w:tab/>"));
}

TEST_F(DocxWriterTest, UnwritablePathFailsWithReason)
{
    QString error;
    // The parent folders do not exist, so the file cannot be created.
    EXPECT_FALSE(docx::write(doc, dir.filePath(QStringLiteral("нет/такой/папки.docx")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DocxWriterTest, LibreOfficeOpensIt)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty()) GTEST_SKIP() << "libreoffice is not installed";
    ASSERT_TRUE(docx::write(doc, path));
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // A profile inside the temporary folder keeps the run apart from the user's own settings and
    // from an office already open.
    p.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                     QStringLiteral("--outdir"), dir.path(), path});
    ASSERT_TRUE(p.waitForFinished(180000));
    // The converter keeps the base name and changes the extension. The exit code is not looked at;
    // a PDF that opens and has the right signature is the proof.
    QFile pdf(dir.filePath(QStringLiteral("отчет.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

}  // namespace
