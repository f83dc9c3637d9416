// The report document: run formats, pictures, appending, the window's document life.
#include "FileDialogSteps.h"
#include "FileWrite.h"
#include "FullDisk.h"
#include "Messages.h"
#include "ProgramFolders.h"
#include "ReportWindow.h"
#include "ReportWriter.h"
#include "ScreenFit.h"
#include "TempSettings.h"
#include "TestSupport.h"
#include "ZipEntries.h"
#include "ZipPackage.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include "UserSettings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <zlib.h>
#include <QUrl>
#include <QTextCursor>
#include <QFontInfo>
#include <QXmlStreamReader>
#include <QTransform>
#include <QRegularExpression>
#include <QTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTextTable>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScreen>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <unistd.h>

namespace {

using testsupport::FullDiskAfter;

// A picture no compression makes small: a report of a few hundred kilobytes.
QImage reportNoise()
{
    QImage noise(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, QRandomGenerator::global()->generate());
    return noise;
}

// The character format of the first character of `text` in the document.
QTextCharFormat formatAt(QTextDocument& doc, const QString& text)
{
    const QTextCursor found = doc.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor c(&doc);
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

TEST(ReportWriter, RunsCarryTheirStyle)
{
    QTextDocument doc;
    ReportWriter w(&doc);
    w.setFont(QStringLiteral("Times New Roman"), 12, false, false);
    w.insertText(QStringLiteral("Плоский "));
    w.setFontSize(10);
    w.setSuperscript(true);
    w.insertText(QStringLiteral("верх"));
    w.setSubscript(true);  // replaces superscript
    w.insertText(QStringLiteral("низ"));
    w.setSubscript(false);
    w.setFont(QStringLiteral("Arial"), 14, true, true);
    w.insertText(QStringLiteral("жирный"));

    const QTextCharFormat plain = formatAt(doc, QStringLiteral("Плоский"));
    EXPECT_EQ(plain.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    EXPECT_EQ(plain.fontPointSize(), 12);
    EXPECT_NE(plain.fontWeight(), QFont::Bold);
    EXPECT_EQ(plain.verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(formatAt(doc, QStringLiteral("верх")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatAt(doc, QStringLiteral("верх")).fontPointSize(), 10);
    EXPECT_EQ(formatAt(doc, QStringLiteral("низ")).verticalAlignment(), QTextCharFormat::AlignSubScript);
    const QTextCharFormat bold = formatAt(doc, QStringLiteral("жирный"));
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    EXPECT_TRUE(bold.fontItalic());
    EXPECT_EQ(bold.verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(bold.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
}

TEST(ReportWriter, ParagraphBreaksAndAlignment)
{
    QTextDocument doc;
    ReportWriter w(&doc);
    w.alignCenter();
    w.insertText(QStringLiteral("Заголовок\r"));
    w.alignLeft();
    w.insertText(QStringLiteral("один\r\nдва\nтри"));
    ASSERT_EQ(doc.blockCount(), 4);
    EXPECT_EQ(doc.findBlockByNumber(0).text(), u"Заголовок");
    EXPECT_TRUE(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(3).text(), u"три");
}

TEST(ReportWriter, PicturesAreEmbeddedInlineImages)
{
    QTemporaryDir dir;
    QTextDocument doc;
    ReportWriter w(&doc);
    w.insertText(QStringLiteral("до "));
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::blue);
    w.insertPicture(small);
    const QString file = dir.filePath(QStringLiteral("рисунок.png"));
    ASSERT_TRUE(small.save(file));
    ASSERT_TRUE(w.insertPictureFile(file));
    QFile::remove(file);  // embedded, not linked: the document does not need the file
    EXPECT_FALSE(w.insertPictureFile(dir.filePath(QStringLiteral("нет.bmp"))));
    w.insertText(QStringLiteral(" после"));

    int pictures = 0;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (!f.isImageFormat()) continue;
        pictures += int(it.fragment().length());
        const QTextImageFormat image = f.toImageFormat();
        const QImage stored = doc.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        EXPECT_EQ(stored.size(), QSize(40, 30));
        EXPECT_EQ(image.width(), 40);
    }
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(doc.blockCount(), 1);  // inline, in the running paragraph
    EXPECT_TRUE(doc.toPlainText().endsWith(u" после"));
    EXPECT_FALSE(formatAt(doc, QStringLiteral("после")).isImageFormat());
}

TEST(ReportWriter, WidePicturesAreScaledToThePage)
{
    QTextDocument doc;
    ReportWriter w(&doc);
    w.insertPicture(QImage(1246, 100, QImage::Format_RGB32));
    QTextCursor c(&doc);
    c.setPosition(1);
    const QTextImageFormat f = c.charFormat().toImageFormat();
    EXPECT_EQ(f.width(), ReportWriter::kMaxPictureWidth);
    EXPECT_DOUBLE_EQ(f.height(), 50);
}

TEST(ReportWriter, TextGoesAfterTheSelectionNeverOverIt)
{
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("первая строка"));
    QTextCursor sel = edit.textCursor();
    sel.setPosition(0);
    sel.setPosition(6, QTextCursor::KeepAnchor);  // "первая" selected
    edit.setTextCursor(sel);
    ReportWriter(&edit).insertText(QStringLiteral("!"));
    EXPECT_EQ(edit.toPlainText(), u"первая! строка");
    EXPECT_EQ(edit.textCursor().position(), 7);
}

TEST(ReportWriter, AppendsToAnOpenDocumentInTheFormatBeforeIt)
{
    QTextEdit edit;
    {
        ReportWriter first(&edit);
        first.setFont(QStringLiteral("Times New Roman"), 14, true, false);
        first.insertText(QStringLiteral("Отчет 1.\r"));
    }
    ReportWriter second(&edit);  // a later report, same selection
    second.insertText(QStringLiteral("Отчет 2."));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Отчет 1.\nОтчет 2."));
    const QTextCharFormat f = formatAt(*edit.document(), QStringLiteral("Отчет 2"));
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_EQ(f.fontPointSize(), 14);
}

TEST(ReportWriter, TableThenMoveDownLandsBelowIt)
{
    QTextDocument doc;
    ReportWriter w(&doc);
    w.insertText(QStringLiteral("Спецификация.\r"));
    w.insertTable({{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}});
    ASSERT_NE(w.cursor().currentTable(), nullptr);
    QTextTable* table = w.cursor().currentTable();
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(1, 0).firstCursorPosition().block().text(), u"c");
    w.moveDown(1);
    EXPECT_EQ(w.cursor().currentTable(), nullptr);
    w.insertText(QStringLiteral("После таблицы."));
    EXPECT_GT(doc.find(QStringLiteral("После таблицы.")).position(), table->lastPosition());
}

class ReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReportWindow& w = ReportWindow::instance();
        if (w.hasDocument()) {
            w.document()->setModified(false);
            w.closeDocument();
        }
    }
    void TearDown() override
    {
        msg::Recorder r;
        r.setDefaultAnswer(msg::Answer::No);
        ReportWindow::instance().close();
    }
};

TEST_F(ReportWindowTest, ConnectAddsADocumentOnlyWhenNoneIsOpen)
{
    EXPECT_FALSE(ReportWindow::instance().hasDocument());
    ReportWindow::connectDocument().insertText(QStringLiteral("Первый."));
    QTextDocument* doc = ReportWindow::instance().document();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(ReportWindow::instance().isVisible());
    ReportWindow::connectDocument().insertText(QStringLiteral(" Второй."));
    EXPECT_EQ(ReportWindow::instance().document(), doc);
    // Each report in a paragraph of its own.
    EXPECT_EQ(doc->toPlainText(), u"Первый.\n Второй.");
}

// The window is read-only to the user: a click into an earlier report's title, or a selection,
// leaves that report whole, and the next one goes after the document's end in its own format.
TEST_F(ReportWindowTest, ANewReportGoesAfterTheDocumentWhereverTheUserClicked)
{
    {
        ReportWriter first = ReportWindow::connectDocument();
        first.setBold(true);
        first.alignCenter();
        first.insertText(QStringLiteral("Отчет 1.\r"));
        first.setBold(false);
        first.setAlignment(Qt::AlignLeft);
        first.insertText(QStringLiteral("Текст.\r"));
    }
    auto* edit = ReportWindow::instance().findChild<QTextEdit*>(QStringLiteral("ReportEdit"));
    ASSERT_NE(edit, nullptr);
    for (const auto& [from, to] : {std::pair{3, 3}, std::pair{0, 5}}) {  // a click into the title, a selection
        QTextCursor user = edit->textCursor();
        user.setPosition(from);
        user.setPosition(to, QTextCursor::KeepAnchor);
        edit->setTextCursor(user);
        ReportWindow::connectDocument().insertText(QStringLiteral("Еще."));
    }
    QTextDocument* doc = ReportWindow::instance().document();
    EXPECT_EQ(doc->toPlainText(), u"Отчет 1.\nТекст.\nЕще.\nЕще.");
    const QTextCursor later = doc->find(QStringLiteral("Еще."));
    EXPECT_NE(later.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(later.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(ReportWindowTest, ClosingAsksAboutAChangedDocument)
{
    ReportWindow& w = ReportWindow::instance();
    ReportWindow::connectDocument().insertText(QStringLiteral("текст"));
    msg::Recorder r;
    r.queueAnswer(msg::Answer::Cancel);
    EXPECT_FALSE(w.closeDocument());
    EXPECT_TRUE(w.hasDocument());
    r.queueAnswer(msg::Answer::No);
    EXPECT_TRUE(w.closeDocument());
    EXPECT_FALSE(w.hasDocument());
    EXPECT_EQ(r.texts(msg::Kind::Question),
              QStringList(2, QStringLiteral("Сохранить изменения в документе отчета?")));
    // The next report starts a new, empty document.
    ReportWindow::connectDocument();
    EXPECT_TRUE(w.document()->isEmpty());
}

TEST_F(ReportWindowTest, SavesInEachFormat)
{
    QTemporaryDir dir;
    ReportWriter writer = ReportWindow::connectDocument();
    writer.insertText(QStringLiteral("Отчет о расчете.\r"));
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(Qt::green);
    writer.insertPicture(picture);
    for (const char* ext : {"docx", "odt", "pdf", "DOCX"}) {
        const QString path = dir.filePath(QStringLiteral("отчет.") + QLatin1String(ext));
        QString error;
        EXPECT_TRUE(ReportWindow::instance().saveTo(path, &error)) << ext << error.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 0) << ext;
    }
    QFile pdf(dir.filePath(QStringLiteral("отчет.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    QFile odt(dir.filePath(QStringLiteral("отчет.odt")));
    ASSERT_TRUE(odt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(odt.read(2) == "PK");

    QString error;
    EXPECT_FALSE(ReportWindow::instance().saveTo(dir.filePath(QStringLiteral("отчет.txt")), &error));
    EXPECT_FALSE(error.isEmpty());
}

namespace {

// The pages of a saved PDF: the width of each page, and of each picture drawn on it its left and
// right edge, in points (the content streams' cm matrices followed through q and Q).
struct ReportPdfPicture {
    double left = 0, right = 0, pageWidth = 0;
    double bottom = 0, top = 0, pageHeight = 0;  // from the paper's lower edge up
};

QList<QByteArray> reportPdfStreams(const QByteArray& pdf)
{
    QList<QByteArray> streams;
    for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at + 1)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") continue;
        qsizetype begin = at + 6;
        if (pdf.mid(begin, 2) == "\r\n") begin += 2;
        else if (pdf.mid(begin, 1) == "\n") begin += 1;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        const QByteArray raw = pdf.mid(begin, end - begin);
        // Flate: zlib's stream, inflated whatever its length.
        QByteArray out;
        z_stream z{};
        if (inflateInit(&z) != Z_OK) continue;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
        z.avail_in = uInt(raw.size());
        char chunk[65536];
        int state = Z_OK;
        while (state == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(chunk);
            z.avail_out = sizeof chunk;
            state = inflate(&z, Z_NO_FLUSH);
            out.append(chunk, qsizetype(sizeof chunk - z.avail_out));
        }
        inflateEnd(&z);
        streams << (state == Z_STREAM_END ? out : raw);
    }
    return streams;
}

QList<ReportPdfPicture> reportPdfPictures(const QByteArray& pdf)
{
    const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*[-\\d.]+\\s+[-\\d.]+\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    const QRegularExpressionMatch media = box.match(QString::fromLatin1(pdf));
    const double pageWidth = media.captured(1).toDouble(), pageHeight = media.captured(2).toDouble();
    QList<ReportPdfPicture> pictures;
    for (const QByteArray& stream : reportPdfStreams(pdf)) {
        if (!stream.contains(" Do")) continue;
        QTransform ctm;
        QList<QTransform> saved;
        QStringList operands;
        for (const QString& token : QString::fromLatin1(stream).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (token == u"q") {
                saved << ctm;
            } else if (token == u"Q") {
                if (!saved.isEmpty()) ctm = saved.takeLast();
            } else if (token == u"cm" && operands.size() >= 6) {
                const QStringList m = operands.mid(operands.size() - 6);
                ctm = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(), m[4].toDouble(), m[5].toDouble()) * ctm;
            } else if (token == u"Do") {
                const QRectF unit = ctm.mapRect(QRectF(0, 0, 1, 1));
                pictures.append({unit.left(), unit.right(), pageWidth, unit.top(), unit.bottom(), pageHeight});
            } else if (!token.front().isLetter() || token.startsWith(u'/')) {
                operands << token;
                continue;
            }
            operands.clear();
        }
    }
    return pictures;
}

// Points of a length the .odt writes ("467.25pt", "16.500cm").
double reportOdtPoints(const QString& length)
{
    if (length.endsWith(u"pt")) return length.chopped(2).toDouble();
    if (length.endsWith(u"cm")) return length.chopped(2).toDouble() / 2.54 * 72;
    if (length.endsWith(u"mm")) return length.chopped(2).toDouble() / 25.4 * 72;
    if (length.endsWith(u"in")) return length.chopped(2).toDouble() * 72;
    return -1;
}

// The values of `attribute` in the XML, of the elements named `element` only when it is given.
QStringList reportXmlValues(const QByteArray& xml, const QString& attribute, const QString& element = {})
{
    QStringList values;
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.attributes().hasAttribute(attribute) &&
            (element.isEmpty() || r.qualifiedName() == element))
            values << r.attributes().value(attribute).toString();
    return values;
}

}  // namespace

// A report saved in each format is what the window shows: every picture within the page's text
// (the PDF put its pictures 2 cm further right, so a scheme of the text's width was cut at the
// right), a picture wider than the page too, and every run in the window's serif face (the .odt
// named "Sans" for every run).
TEST_F(ReportWindowTest, SavedFilesHoldEveryPictureOnThePageInTheWindowsFace)
{
    QTemporaryDir dir;
    ReportWriter writer = ReportWindow::connectDocument();
    writer.insertText(QStringLiteral("Схема заземляющего устройства.\r"));
    QImage scheme(924, 924, QImage::Format_RGB32);  // the constructor's scheme of a large plan
    scheme.fill(Qt::white);
    writer.insertPicture(scheme);
    writer.insertText(QStringLiteral("\rВставленный рисунок:\r"));
    // A picture wider than the page that no report scaled (pasted into the window).
    QImage pasted(1500, 300, QImage::Format_RGB32);
    pasted.fill(Qt::gray);
    QTextDocument* doc = ReportWindow::instance().document();
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pasted.png")), pasted);
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    QTextImageFormat wide;
    wide.setName(QStringLiteral("pasted.png"));
    wide.setWidth(1500);
    wide.setHeight(300);
    end.insertImage(wide);
    const QString face = doc->defaultFont().family();
    ASSERT_EQ(face, QStringLiteral("Times New Roman"));

    const auto saved = [&](const char* suffix) {
        const QString path = dir.filePath(QStringLiteral("отчет.") + QLatin1String(suffix));
        QString error;
        EXPECT_TRUE(ReportWindow::instance().saveTo(path, &error)) << error.toStdString();
        return path;
    };

    // .docx: the text of an A4 page with 3 and 1,5 cm margins is 9355 twips.
    {
        const auto parts = testsupport::zipEntries(saved("docx"));
        const QStringList widths = reportXmlValues(parts.value(QStringLiteral("word/document.xml")), QStringLiteral("cx"), QStringLiteral("wp:extent"));
        ASSERT_EQ(widths.size(), 2);
        for (const QString& cx : widths) EXPECT_LE(cx.toLongLong(), 9355LL * 635) << cx.toStdString();
        QStringList faces = reportXmlValues(parts.value(QStringLiteral("word/styles.xml")), QStringLiteral("w:ascii"));
        faces << reportXmlValues(parts.value(QStringLiteral("word/document.xml")), QStringLiteral("w:ascii"));
        ASSERT_FALSE(faces.isEmpty());
        for (const QString& f : faces) EXPECT_EQ(f, face);
    }
    // .odt: the page of the same size and margins, its text's width, the same face.
    {
        const QString path = saved("odt");
        const auto parts = testsupport::zipEntries(path);
        // An OpenDocument begins with its type, stored.
        const QList<zippackage::Part> inOrder = zippackage::read(testsupport::fileBytes(path));
        ASSERT_FALSE(inOrder.isEmpty());
        EXPECT_EQ(inOrder.front().name, QStringLiteral("mimetype"));
        EXPECT_TRUE(inOrder.front().stored);
        EXPECT_EQ(inOrder.front().data, "application/vnd.oasis.opendocument.text");
        const QByteArray styles = parts.value(QStringLiteral("styles.xml")), content = parts.value(QStringLiteral("content.xml"));
        const auto length = [&](const char* name) { return reportOdtPoints(reportXmlValues(styles, QString::fromLatin1(name)).value(0)); };
        EXPECT_NEAR(length("fo:page-width"), 595.3, 0.2);
        EXPECT_TRUE(parts.value(QStringLiteral("META-INF/manifest.xml")).contains("styles.xml"));
        const double text = length("fo:page-width") - length("fo:margin-left") - length("fo:margin-right");
        EXPECT_NEAR(text, 467.7, 0.2);
        const QStringList widths = reportXmlValues(content, QStringLiteral("svg:width"));
        ASSERT_EQ(widths.size(), 2);
        for (const QString& w : widths) EXPECT_LE(reportOdtPoints(w), text + 0.01) << w.toStdString();
        const QStringList faces = reportXmlValues(content, QStringLiteral("fo:font-family")) + reportXmlValues(styles, QStringLiteral("fo:font-family"));
        ASSERT_FALSE(faces.isEmpty());
        for (const QString& f : faces) EXPECT_EQ(f, face);
    }
    // .pdf: each picture between the page's margins (3 cm and 1,5 cm: 85 and 42,5 pt), the text
    // in the serif face the window shows Times New Roman in.
    {
        QFile file(saved("pdf"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        const QList<ReportPdfPicture> pictures = reportPdfPictures(pdf);
        ASSERT_EQ(pictures.size(), 2);
        for (const ReportPdfPicture& p : pictures) {
            EXPECT_GE(p.left, 85.0 - 0.5);
            EXPECT_LE(p.right, p.pageWidth - 42.5 + 0.5) << "of " << p.pageWidth;
            EXPECT_GT(p.right - p.left, 400);  // the scheme at the text's width, not shrunk away
        }
        const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([^\\s/>\\[]+)"));
        const QFont shown(face);
        const QString resolved = QFontInfo(shown).family().remove(u' ');
        int fonts = 0;
        for (auto it = baseFont.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); ++fonts) {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(name.contains(resolved)) << name.toStdString() << " for " << resolved.toStdString();
        }
        EXPECT_GT(fonts, 0);
    }
}

// Pictures that fill most of a page each (the constructor's two schemes of a large plan) and one
// taller than a page: each saved once, whole on one page, in every format (the PDF drew the
// second scheme at the foot of page 1 too, running off the paper, before it drew it on page 2).
TEST_F(ReportWindowTest, APictureIsPrintedOnceAndWholeOnItsPage)
{
    QTemporaryDir dir;
    ReportWriter writer = ReportWindow::connectDocument();
    QImage scheme(924, 924, QImage::Format_RGB32);
    scheme.fill(Qt::white);
    QImage tall(300, 1500, QImage::Format_RGB32);
    tall.fill(Qt::gray);
    writer.insertText(QStringLiteral("Схема заземляющего устройства.\r"));
    writer.insertPicture(scheme);
    writer.insertText(QStringLiteral("\rРасстояния между вертикальными электродами заземляющего устройства.\r"));
    writer.insertPicture(scheme);
    writer.insertText(QStringLiteral("\rРазрез.\r"));
    writer.insertPicture(tall);
    writer.insertText(QStringLiteral("\rКонец.\r"));
    const auto saved = [&](const char* suffix) {
        const QString path = dir.filePath(QStringLiteral("отчет.") + QLatin1String(suffix));
        QString error;
        EXPECT_TRUE(ReportWindow::instance().saveTo(path, &error)) << error.toStdString();
        return path;
    };
    {
        QFile file(saved("pdf"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<ReportPdfPicture> pictures = reportPdfPictures(file.readAll());
        ASSERT_EQ(pictures.size(), 3);
        // Between the lower and the upper margin (2 cm: 56,7 pt).
        for (const ReportPdfPicture& p : pictures) {
            EXPECT_GE(p.bottom, 56.7 - 0.5) << p.top;
            EXPECT_LE(p.top, p.pageHeight - 56.7 + 0.5) << p.bottom << " of " << p.pageHeight;
        }
    }
    // .docx: three pictures, none taller than the page's text (25,7 cm: 14570 twips).
    {
        const auto parts = testsupport::zipEntries(saved("docx"));
        const QStringList heights = reportXmlValues(parts.value(QStringLiteral("word/document.xml")), QStringLiteral("cy"), QStringLiteral("wp:extent"));
        ASSERT_EQ(heights.size(), 3);
        for (const QString& cy : heights) EXPECT_LE(cy.toLongLong(), 14570LL * 635) << cy.toStdString();
    }
    {
        const auto parts = testsupport::zipEntries(saved("odt"));
        const QStringList heights = reportXmlValues(parts.value(QStringLiteral("content.xml")), QStringLiteral("svg:height"));
        ASSERT_EQ(heights.size(), 3);
        for (const QString& h : heights) EXPECT_LE(reportOdtPoints(h), 257 / 25.4 * 72 + 0.01) << h.toStdString();
    }
}

TEST_F(ReportWindowTest, ExitClosesTheDocumentUnlessTheUserCancels)
{
    ReportWindow::connectDocument().insertText(QStringLiteral("текст"));
    msg::Recorder r;
    r.queueAnswer(msg::Answer::Cancel);
    EXPECT_FALSE(ReportWindow::closeIfOpen());
    EXPECT_TRUE(ReportWindow::instance().isVisible());
    r.queueAnswer(msg::Answer::No);
    EXPECT_TRUE(ReportWindow::closeIfOpen());
    EXPECT_FALSE(ReportWindow::instance().isVisible());
    EXPECT_FALSE(ReportWindow::instance().hasDocument());
}

TEST_F(ReportWindowTest, UsableBesideAModalFormAndOutlivesIt)
{
    QLineEdit elsewhere;  // the window the modal form stands on: the form blocks it
    elsewhere.show();
    auto* form = new QDialog(&elsewhere);
    QString reportText;
    QTimer::singleShot(0, form, [&] {
        ReportWindow::connectDocument().insertText(QStringLiteral("Отчет"));
        ReportWindow& w = ReportWindow::instance();
        w.editor()->setFocus();
        w.editor()->moveCursor(QTextCursor::End);
        // Keys go the way a user's keys go, through the window system and its modal checks.
        QTest::keyClick(w.windowHandle(), '1');
        QTest::keyClick(elsewhere.windowHandle(), '2');
        reportText = w.document()->toPlainText();
        form->accept();
    });
    form->exec();
    EXPECT_EQ(reportText, QStringLiteral("Отчет1"));
    EXPECT_EQ(elsewhere.text(), QString());
    // The form closed and then deleted: the report window stays with its document.
    ReportWindow& w = ReportWindow::instance();
    EXPECT_TRUE(w.isVisible());
    QPointer<ReportWindow> alive(&w);
    delete form;
    ASSERT_TRUE(alive);
    EXPECT_EQ(w.parentWidget(), nullptr);
    EXPECT_EQ(w.document()->toPlainText(), QStringLiteral("Отчет1"));
}

TEST_F(ReportWindowTest, SaveDialogOffersTheCalculationsNameInTheLastFolder)
{
    const testsupport::TempSettings settings;
    QTemporaryDir folder;
    UserSettings().remove(QStringLiteral("report/folder"));
    ReportWindow& w = ReportWindow::instance();
    w.setSuggestedName({});
    EXPECT_EQ(w.suggestedPath(), QDir(folders::documentsDir()).filePath(QStringLiteral("Отчет.docx")));
    UserSettings().setValue(QStringLiteral("report/folder"), folder.path());
    w.setSuggestedName(QStringLiteral("ТП 10/0,4 кВ: \"Север\""));
    EXPECT_EQ(w.suggestedPath(), QDir(folder.path()).filePath(QStringLiteral("ТП 10_0,4 кВ_ _Север_.docx")));
    w.setSuggestedName(QStringLiteral("../.."));
    EXPECT_EQ(QFileInfo(w.suggestedPath()).absolutePath(), QDir(folder.path()).absolutePath());
    w.setSuggestedName({});
}

// A save that cannot be written whole says so with the cause, and an earlier file of that name
// stays as it was: a full disk, and (as another user than root) a file or a folder without write
// access.
TEST_F(ReportWindowTest, AFailedSaveSaysWhyAndLeavesTheEarlierFile)
{
    ReportWriter writer = ReportWindow::connectDocument();
    writer.insertText(QStringLiteral("Отчет о расчете.\r"));
    writer.insertPicture(reportNoise());
    QTemporaryDir dir;
    const QByteArray earlier("отчет, сохраненный раньше");
    struct Target {
        const char* name;
        bool existed;
    };
    for (const Target t : {Target{"отчет.pdf", true}, Target{"отчет.odt", true}, Target{"отчет.docx", true},
                           Target{"новый.pdf", false}, Target{"новый.odt", false}}) {
        SCOPED_TRACE(t.name);
        const QString path = dir.filePath(QString::fromUtf8(t.name));
        if (t.existed) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        QString error;
        bool saved = true;
        {
            FullDiskAfter full(4096);
            saved = ReportWindow::instance().saveTo(path, &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось сохранить отчет в файл ") + QDir::toNativeSeparators(path) + u':'))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral(": превышен допустимый размер файла."))) << error.toStdString();
        EXPECT_EQ(error.contains(QStringLiteral("Файл, сохраненный ранее под этим именем, не изменен.")), t.existed);
        if (t.existed)
            EXPECT_TRUE(testsupport::fileBytes(path) == earlier) << testsupport::fileBytes(path).size() << " bytes";
        else
            EXPECT_FALSE(QFileInfo::exists(path));
    }
    // Nothing of the failed writes is left beside the files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    if (geteuid() == 0) return;  // root writes any file in any folder
    const auto refused = [&](const QString& cause) {
        for (const char* name : {"отчет.pdf", "отчет.odt", "отчет.docx"}) {
            SCOPED_TRACE(name);
            const QString path = dir.filePath(QString::fromUtf8(name));
            QString error;
            EXPECT_FALSE(ReportWindow::instance().saveTo(path, &error));
            EXPECT_TRUE(error.contains(cause)) << error.toStdString();
            EXPECT_TRUE(testsupport::fileBytes(path) == earlier) << testsupport::fileBytes(path).size() << " bytes";
        }
    };
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const char* name : {"отчет.pdf", "отчет.odt", "отчет.docx"})
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(QString::fromUtf8(name)), readOnly));
    refused(QStringLiteral(": файл защищен от записи."));
    for (const char* name : {"отчет.pdf", "отчет.odt", "отчет.docx"})
        QFile::setPermissions(dir.filePath(QString::fromUtf8(name)), readOnly | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    refused(QStringLiteral(": нет права записи в папку ") + QDir::toNativeSeparators(dir.path()));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Printed to a PDF file from the print dialog: the same as a save, whole or not at all.
TEST_F(ReportWindowTest, PrintingToAFileThatFailsSaysSoAndLeavesTheEarlierFile)
{
    ReportWindow::connectDocument().insertPicture(reportNoise());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("печать.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QString error;
    ASSERT_TRUE(ReportWindow::instance().printTo(printer, &error)) << error.toStdString();
    const QByteArray earlier = testsupport::fileBytes(path);
    ASSERT_TRUE(earlier.startsWith("%PDF"));
    ReportWindow::connectDocument().insertText(QStringLiteral("Дописано."));
    bool printed = true;
    {
        FullDiskAfter full(4096);
        printed = ReportWindow::instance().printTo(printer, &error);
    }
    EXPECT_FALSE(printed);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось напечатать отчет в файл ") + QDir::toNativeSeparators(path)))
        << error.toStdString();
    EXPECT_TRUE(testsupport::fileBytes(path) == earlier) << testsupport::fileBytes(path).size() << " bytes";
}

// What the print dialog did with a file name typed for "Печать в файл (PDF)".
struct PrintDialogSeen {
    bool shown = false, stayedOpen = false;
    QString shownName;  // the name the dialog showed when it closed or stayed
};

// Prints the report from its window's "Печать...": the PDF printer chosen, `name` typed as the
// file's and the print button pressed; a dialog still open afterwards is cancelled.
PrintDialogSeen printReportToFile(const QString& name)
{
    PrintDialogSeen seen;
    testsupport::onNextModal([&seen, name] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        seen.shown = true;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(printers && edit && buttons);
        printers->setCurrentIndex(printers->count() - 1);  // "Печать в файл (PDF)"
        ASSERT_TRUE(edit->isEnabled());
        edit->setText(name);
        buttons->button(QDialogButtonBox::Ok)->click();
        seen.stayedOpen = dialog->isVisible();
        seen.shownName = edit->text();
        if (dialog->isVisible()) dialog->reject();
    });
    ReportWindow::instance().findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
    return seen;
}

// A report printed to a file takes the name as a save does: the spaces after it dropped, ".pdf"
// added to a name without it, and the file written replaced only when the user says so.
TEST_F(ReportWindowTest, PrintingToAFileNamesItAsASaveDoes)
{
    ReportWindow::connectDocument().insertText(QStringLiteral("Отчет."));
    QTemporaryDir dir;
    const struct {
        QString typed, written;
    } cases[] = {
        {QStringLiteral("печать3.pdf "), QStringLiteral("печать3.pdf")},
        {QStringLiteral("печать2"), QStringLiteral("печать2.pdf")},
        {QStringLiteral("Печать1.PDF"), QStringLiteral("Печать1.PDF")},
    };
    msg::Recorder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const PrintDialogSeen seen = printReportToFile(dir.filePath(c.typed));
        ASSERT_TRUE(seen.shown);
        EXPECT_FALSE(seen.stayedOpen);
        EXPECT_TRUE(testsupport::fileBytes(dir.filePath(c.written)).startsWith("%PDF"));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"Печать1.PDF", "печать2.pdf", "печать3.pdf"}));
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();

    // The file written is the one asked about, "Нет" keeping it and the user in the dialog.
    const QString earlier = dir.filePath(QStringLiteral("печать2.pdf"));
    testsupport::writeFileBytes(earlier, "earlier");
    boxes.queueAnswer(msg::Answer::No);
    PrintDialogSeen seen = printReportToFile(dir.filePath(QStringLiteral("печать2  ")));
    EXPECT_TRUE(seen.stayedOpen);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Файл %1 уже существует.\nЗаменить его?").arg(QDir::toNativeSeparators(earlier))});
    EXPECT_EQ(testsupport::fileBytes(earlier), QByteArray("earlier"));
    boxes.clear();
    boxes.queueAnswer(msg::Answer::Yes);
    seen = printReportToFile(dir.filePath(QStringLiteral("печать2")));
    EXPECT_FALSE(seen.stayedOpen);
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(testsupport::fileBytes(earlier).startsWith("%PDF"));

    // Its "..." opens the program's save dialog, which names the file the same way.
    testsupport::FileDialogSeen browsed;
    QString shown;
    testsupport::onNextModal([&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        testsupport::answerNextFileDialog(dir.path(), {}, QStringLiteral("печать5 "), &browsed);
        dialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"))->click();
        shown = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->text();
        dialog->reject();
    });
    ReportWindow::instance().findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
    EXPECT_EQ(browsed.types, QStringList{QStringLiteral("Документ PDF (*.pdf)")});
    EXPECT_EQ(shown, QDir::toNativeSeparators(dir.filePath(QStringLiteral("печать5.pdf"))));
}

// A calculation's name offered as a file name: what reads otherwise or cannot be written goes.
TEST_F(ReportWindowTest, TheOfferedFileNameIsWhatItReadsAndFitsTheFileSystem)
{
    const testsupport::TempSettings settings;
    QTemporaryDir folder;
    UserSettings().setValue(QStringLiteral("report/folder"), folder.path());
    ReportWindow& w = ReportWindow::instance();
    const struct {
        QString name, file;
    } cases[] = {
        {QStringLiteral("abc\u202Efdp.exe\u200F"), QStringLiteral("abcfdp.exe.docx")},
        {QStringLiteral("\u2066ТП\u200B 1\u2069\tСевер\u00AD\r\n2"), QStringLiteral("ТП 1 Север 2.docx")},
        {QStringLiteral("Вертикальный заземлитель у поверхности земли."), QStringLiteral("Вертикальный заземлитель у поверхности земли.docx")},
        {QStringLiteral("\u202E\u200F"), QStringLiteral("Отчет.docx")},
    };
    for (const auto& c : cases) {
        w.setSuggestedName(c.name);
        EXPECT_EQ(QFileInfo(w.suggestedPath()).fileName().toStdString(), c.file.toStdString());
    }
    // Long names are cut to what a file system takes (with the file written beside them while the
    // report is made whole), never inside a character.
    for (const QString& unit : {QStringLiteral("Заземлитель "), QStringLiteral("a"), QStringLiteral("R\U0001F50C"),
                                QStringLiteral("e\u0301")}) {
        w.setSuggestedName(unit.repeated(10005 / unit.size()));
        const QString path = w.suggestedPath();
        const QString file = QFileInfo(path).fileName();
        SCOPED_TRACE(file.left(20).toStdString());
        EXPECT_LE(file.toUtf8().size(), filewrite::kNameBytes);
        EXPECT_GT(file.toUtf8().size(), filewrite::kNameBytes - 12);
        EXPECT_TRUE(file.endsWith(QStringLiteral(".docx")));
        EXPECT_TRUE(unit.repeated(300).startsWith(file.chopped(5).trimmed()));
        QFile made(path);
        EXPECT_TRUE(made.open(QIODevice::WriteOnly)) << made.errorString().toStdString();
        made.remove();
    }
    w.setSuggestedName({});
}

TEST_F(ReportWindowTest, FileMenuOpensWithAltFOnALatinLayoutAsWithAltEf)
{
    ReportWindow::connectDocument();
    ReportWindow& w = ReportWindow::instance();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* file = w.findChild<QMenu*>(QStringLiteral("menuFile"));
    ASSERT_NE(file, nullptr);
    const struct {
        Qt::Key key;
        QString text;
    } keys[] = {{Qt::Key_F, QStringLiteral("f")}, {Qt::Key(QChar(u'Ф').unicode()), QStringLiteral("ф")}};
    for (const auto& k : keys) {
        QTest::sendKeyEvent(QTest::Click, w.editor(), k.key, k.text, Qt::AltModifier);
        EXPECT_TRUE(file->isVisible()) << k.text.toStdString();
        QTest::keyClick(file, Qt::Key_Escape);  // the menu closes, then the bar lets go of the keys
        QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    }
}

TEST_F(ReportWindowTest, OpensWithItsFrameWithinTheScreensRoom)
{
    ReportWindow::connectDocument();
    ReportWindow& w = ReportWindow::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));  // its frame is the desktop's from then on
    const QRect room = w.screen()->availableGeometry();
    const QRect frame = w.geometry() + WindowFrameMargins(&w);
    EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

// Pictures drawn at four times the resolution of the screen: every thin stroke still shows,
// wherever it falls among the pixels the window would pick ("+" does not read "|").
TEST_F(ReportWindowTest, PicturesShownSmallerKeepTheirThinStrokes)
{
    QImage picture(400, 160, QImage::Format_Grayscale8);
    picture.fill(255);
    const int rows[] = {40, 81, 122, 143};  // one of each remainder by 4
    for (const int y : rows) memset(picture.scanLine(y), 0, size_t(picture.width()));
    picture.setDevicePixelRatio(4);
    ReportWindow::connectDocument().insertPicture(picture);
    ReportWindow& w = ReportWindow::instance();
    w.editor()->setTextCursor(QTextCursor(w.document()));
    const QImage shown = w.editor()->viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    if (const QString out = qEnvironmentVariable("TOLMAR_SHOTS"); !out.isEmpty())
        shown.save(QDir(out).filePath(QStringLiteral("report-thin-strokes.png")));
    int lines = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const uchar* row = shown.constScanLine(y);
        const int dark = int(std::count_if(row, row + shown.width(), [](uchar g) { return g < 230; }));
        if (dark >= 80) ++lines;  // most of the picture's 100 pixels, not the caret
    }
    EXPECT_EQ(lines, 4);
}

TEST_F(ReportWindowTest, ClearingAsksFirst)
{
    ReportWindow::connectDocument().insertText(QStringLiteral("текст"));
    msg::Recorder r;
    r.queueAnswer(msg::Answer::No);
    ReportWindow::instance().clearDocument();
    EXPECT_FALSE(ReportWindow::instance().document()->isEmpty());
    r.queueAnswer(msg::Answer::Yes);
    ReportWindow::instance().clearDocument();
    EXPECT_TRUE(ReportWindow::instance().document()->isEmpty());
}

// What a report writes, as every report begins: a centred bold title, then left-aligned lines.
void reportWindowTestReport(const QString& title)
{
    ReportWriter word = ReportWindow::connectDocument();
    word.setBold(true);
    word.alignCenter();
    word.insertText(title + QStringLiteral("\r\r"));
    word.setBold(false);
    word.alignLeft();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    word.insertPicture(picture);
    word.insertText(QStringLiteral("\rТак как R <= Rтреб., то заземлитель можно использовать.\r"));
    // A report written while another is (the scheme viewer's, from a form's report).
    ReportWindow::connectDocument().insertText(QStringLiteral("Рисунок.\r"));
    word.insertText(QStringLiteral("Конец.\r"));
}

// Whether the editor's own menu offers Отменить and Повторить.
std::pair<bool, bool> reportWindowTestUndoOffered(QTextEdit* edit)
{
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    const QAction* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
    const QAction* redo = menu->findChild<QAction*>(QStringLiteral("edit-redo"));
    return {undo && undo->isEnabled(), redo && redo->isEnabled()};
}

// A report is no edit of the user's: the undo history is empty after it, however many writers
// wrote it, and holds the user's typing alone; Ctrl+Y redoes as Ctrl+Shift+Z does. The document
// is still one to save.
TEST_F(ReportWindowTest, UndoTakesBackTheUsersEditsAloneAndCtrlYRedoes)
{
    ReportWindow& window = ReportWindow::instance();
    QTextEdit* edit = window.editor();
    for (int report = 1; report <= 2; ++report) {
        SCOPED_TRACE(report);
        reportWindowTestReport(QStringLiteral("Отчет %1.").arg(report));
        // Ctrl+Y is the window's shortcut: it acts once the desktop has made the window active.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        const QString written = window.document()->toPlainText();
        EXPECT_FALSE(window.document()->isUndoAvailable());
        EXPECT_EQ(reportWindowTestUndoOffered(edit), std::make_pair(false, false));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(window.document()->toPlainText(), written) << "Ctrl+Z took back a part of the report";
        EXPECT_TRUE(window.document()->isModified());

        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("word"));
        EXPECT_EQ(reportWindowTestUndoOffered(edit), std::make_pair(true, false));
        for (const QKeyCombination redo : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(window.document()->toPlainText(), written);
            EXPECT_EQ(reportWindowTestUndoOffered(edit), std::make_pair(false, true));
            QTest::keyClick(edit, redo.key(), redo.keyboardModifiers());
            EXPECT_EQ(window.document()->toPlainText(), written + QStringLiteral("word")) << QKeySequence(redo).toString().toStdString();
        }
    }
    msg::Recorder r;
    r.queueAnswer(msg::Answer::Cancel);
    EXPECT_FALSE(window.closeDocument());
    EXPECT_EQ(r.texts(msg::Kind::Question), QStringList(QStringLiteral("Сохранить изменения в документе отчета?")));
}

// A report appended after what the user typed or pasted at the document's end begins in a
// paragraph of its own; the user's paragraph keeps its text and format.
TEST_F(ReportWindowTest, AnAppendedReportLeavesTheUsersLastParagraphAsItWas)
{
    ReportWindow& window = ReportWindow::instance();
    QTextEdit* edit = window.editor();
    const std::function<void()> userEnds[] = {
        [edit] { QTest::keyClicks(edit, QStringLiteral(" ENDTEXT")); },
        [edit] {
            // The report's picture copied and pasted at the end.
            QTextCursor picture = edit->document()->find(QString(QChar::ObjectReplacementCharacter));
            ASSERT_FALSE(picture.isNull());
            edit->setTextCursor(picture);
            QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        },
    };
    for (const auto& userEnd : userEnds) {
        reportWindowTestReport(QStringLiteral("Отчет 1."));
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        userEnd();
        ASSERT_FALSE(HasFatalFailure());
        const QTextBlock users = window.document()->lastBlock();
        const QString usersText = users.text();
        ASSERT_GT(usersText.size(), 0);
        const QTextCharFormat usersFormat = QTextCursor(users).charFormat();
        reportWindowTestReport(QStringLiteral("Отчет 2."));
        QTextBlock after = window.document()->begin();
        while (after.isValid() && after.next().isValid() && after.next().text() != QStringLiteral("Отчет 2.")) after = after.next();
        ASSERT_TRUE(after.next().isValid()) << window.document()->toPlainText().toStdString();
        EXPECT_EQ(after.text(), usersText);
        EXPECT_EQ(after.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(QTextCursor(after).charFormat().fontWeight(), usersFormat.fontWeight());
        const QTextBlock title = after.next();
        EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QTextCursor inTitle(title);
        inTitle.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(inTitle.charFormat().fontWeight(), QFont::Bold);
        window.document()->setModified(false);
        window.closeDocument();
    }
}

}  // namespace
