// Report primitives and standard paragraphs, written to a document and saved as .docx.
#include "DocxWriter.h"
#include "Formula.h"
#include "FormulaLayers.h"
#include "Messages.h"
#include "ReportWindow.h"
#include "TempFolder.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "ZipEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QUrl>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// One w:r of the saved document. Size stays the raw w:sz text, which counts half-points ("24" is
// 12 pt), and vertAlign stays empty for text on the baseline.
struct DocRun {
    QString text, font, size, vertAlign;
    bool bold = false;
};
// Holds only the runs that carry text, so runs[0] is the first visible one. A picture shows up in
// the drawings count alone.
struct Paragraph {
    QString jc;
    QList<DocRun> runs;
    int drawings = 0;
    QString text() const
    {
        QString t;
        for (const DocRun& r : runs) t += r.text;
        return t;
    }
};

// Reads the XML in one forward pass and files each run under the paragraph opened last. Elements
// are matched by local name, attributes by their full w: name. Empty or broken XML ends the loop
// early and gives the paragraphs read so far, perhaps none.
QList<Paragraph> parse(const QByteArray& xml)
{
    QList<Paragraph> out;
    QXmlStreamReader r(xml);
    DocRun run;
    bool inRun = false;
    while (!r.atEnd()) {
        r.readNext();
        const QStringView n = r.name();
        if (r.isStartElement()) {
            // A bare w:b element has no value and means bold, so only an explicit "0" or "false"
            // turns it off below. An absent w:b leaves the default, not bold.
            const auto val = r.attributes().value(QStringLiteral("w:val")).toString();
            if (n == u"p") out.append(Paragraph{});
            else if (n == u"jc" && !out.isEmpty()) out.last().jc = val;
            else if (n == u"r") { run = {}; inRun = true; }
            else if (inRun && n == u"rFonts") run.font = r.attributes().value(QStringLiteral("w:ascii")).toString();
            else if (inRun && n == u"sz") run.size = val;
            else if (inRun && n == u"vertAlign") run.vertAlign = val;
            else if (inRun && n == u"b") run.bold = val != u"0" && val != u"false";
            else if (inRun && n == u"t") run.text += r.readElementText();
            else if (n == u"drawing" && !out.isEmpty()) ++out.last().drawings;
        } else if (r.isEndElement() && n == u"r") {
            inRun = false;
            // The run is stored at its end tag, when its properties and all its text are known.
            // One without text, such as a picture's, is dropped.
            if (!out.isEmpty() && !run.text.isEmpty()) out.last().runs.append(run);
        }
    }
    return out;
}

// Gives the first run whose whole text equals the one asked for, or nullptr. The pointer leads
// into the caller's list and holds only while that list lives unchanged.
const DocRun* findRun(const QList<Paragraph>& ps, const QString& text)
{
    for (const Paragraph& p : ps)
        for (const DocRun& r : p.runs)
            if (r.text == text) return &r;
    return nullptr;
}

// An installation with no existing earthing device: rsu stays unset, and the required resistance
// equals the permitted 4. Tests that need another case change the fields of their own copy.
InstallationTexts euTexts()
{
    InstallationTexts eu;
    eu.type = "электроустановки напряжением до 1 кВ";
    eu.izo = "10";
    eu.p = "100";
    eu.rtreb = "4";
    eu.rdopLabel = "(4)";
    return eu;
}

}  // namespace

TEST(WordReport, RunsAndPicturesSurviveTheDocxFile)
{
    QTextDocument doc;
    ReportWriter word(&doc);
    // Each \r ends a paragraph, so this heading takes ps[0] and an empty ps[1]. The soil text then
    // fills ps[2] and ps[3], and the line with R is ps[4].
    WordTypeHeading("Вертикальный заземлитель у поверхности земли.\r\r", word);
    WordWriteSoilParagraph("Глина", "1,5", "150", 100, word);
    WordTypeText("R", word);
    WordTypeSubscript("1Э", word);
    WordTypeText(" = 2", word);
    WordTypeSuperscript("2", word);
    WordTypeText(" Ом.\r", word);

    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    DrawHarmonicFormula(bm, "rЭ", "L", {"H1", "H2"}, {"r1", "r2"}, {"false", "false"});
    WordInsertFormulaBitmap(bm, word, counter);
    // Each of the two insertions raises the shared counter by one, which gives the 2 expected here
    // and the two drawings counted in the saved file.
    WordInsertHarmonicNumbers(bm, word, "rЭ", "5", "120", {"2", "3"}, {"100", "150"}, counter);
    EXPECT_EQ(counter, 2);
    // The temporary pictures are gone, and none was ever written to the working directory.
    EXPECT_FALSE(QFile::exists(tempfolder::filePath("myhelp1.bmp")));
    EXPECT_FALSE(QFile::exists(tempfolder::filePath("myhelp2.bmp")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("myhelp1.bmp")));

    QTemporaryDir dir;
    const QString path = dir.filePath("report.docx");
    ASSERT_TRUE(docx::write(doc, path));
    // A .docx is a zip archive with its body in word/document.xml. Without that entry the parse
    // yields no paragraphs, and the size check stops the test before ps is indexed.
    const QList<Paragraph> ps = parse(testsupport::zipEntries(path).value(QStringLiteral("word/document.xml")));
    ASSERT_GE(ps.size(), 5);

    EXPECT_EQ(ps[0].text(), "Вертикальный заземлитель у поверхности земли.");
    EXPECT_EQ(ps[0].jc, "center");
    EXPECT_TRUE(ps[0].runs[0].bold);
    EXPECT_EQ(ps[0].runs[0].font, "Times New Roman");
    EXPECT_EQ(ps[0].runs[0].size, "24");
    EXPECT_EQ(ps[2].text(),
              "Грунт в месте расположения заземляющего устройства: Глина с удельным сопротивлением ρ = 100 Ом м.");
    EXPECT_NE(ps[2].jc, "center");  // the heading's centring and bold end with it
    EXPECT_FALSE(ps[2].runs[0].bold);
    EXPECT_EQ(ps[3].text(), "Поправочный коэффициент для удельного сопротивления ρ: K = 1,5. С учетом поправочного "
                            "коэффициента ρ = 100*1,5 = 150 Ом м.");

    const DocRun* sub = findRun(ps, "1Э");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->vertAlign, "subscript");
    EXPECT_EQ(sub->size, "20");
    // The superscript was typed as "2" but arrives with a space before it, so the search needs "
    // 2". It cannot match " = 2", because findRun compares whole runs.
    const DocRun* super = findRun(ps, " 2");
    ASSERT_TRUE(super);
    EXPECT_EQ(super->vertAlign, "superscript");
    for (const DocRun& r : ps[3].runs) EXPECT_EQ(r.font, "Times New Roman");  // ρ is a Unicode letter

    int drawings = 0;
    for (const Paragraph& p : ps) drawings += p.drawings;
    EXPECT_EQ(drawings, 2);
}

// Both writers come from separate connections, yet must share the report window's one document,
// the second going on where the first stopped.
TEST(WordReport, ReportsAppendToTheOpenDocument)
{
    ReportWriter first = WordConnectDocument();
    WordTypeText("первый отчет\r", first);
    QTextDocument* doc = ReportWindow::instance().document();
    ReportWriter second = WordConnectDocument();
    EXPECT_EQ(ReportWindow::instance().document(), doc);
    WordTypeText("второй отчет\r", second);
    // Looks for the two lines inside the text instead of comparing all of it, as the document
    // belongs to a shared window and may already hold other reports. The \r of the typed text
    // reads back as \n.
    EXPECT_TRUE(doc->toPlainText().contains("первый отчет\nвторой отчет"));
}

TEST(WordReport, MissingPictureIsReportedAndSkipped)
{
    // The recorder collects the message boxes raised while it lives, so the test can count them
    // and read their text.
    msg::Recorder rec;
    QTextDocument doc;
    ReportWriter word(&doc);
    WordInsertPicture("нет такого.bmp", word);
    ASSERT_EQ(rec.boxes().size(), 1u);
    // Only the start and the end of the message are compared; the folder named between them is
    // left open.
    EXPECT_TRUE(rec.boxes()[0].text.startsWith("Ошибка. Графический файл "));
    EXPECT_TRUE(rec.boxes()[0].text.endsWith("нет такого.bmp не найден."));
    EXPECT_TRUE(doc.toPlainText().isEmpty());
}

TEST(WordReport, StandardParagraphsFollowTheirCases)
{
    // Runs one writer on a fresh document, so no case sees another's text. A trailing \n in an
    // expected text is the empty paragraph left after the last \r.
    auto typed = [](auto write) {
        QTextDocument doc;
        ReportWriter word(&doc);
        write(word);
        return doc.toPlainText().toStdString();
    };
    // With a factor of "1" the correction paragraph is left out; the factor 1,5 in the first test
    // adds it.
    EXPECT_EQ(typed([](ReportWriter& w) { WordWriteSoilParagraph("Песок", "1", "500", 500, w); }),
              "Грунт в месте расположения заземляющего устройства: Песок с удельным сопротивлением ρ = 500 Ом м.\n");

    double d = 0;
    EXPECT_EQ(typed([&](ReportWriter& w) { d = WordWriteConstructionParagraph("сталь полосовая", "40x4", "0,02", "D", w); }),
              "Конструкция заземлителя - сталь полосовая 40x4 м с шириной полосы В = 40 м, что соответствует диаметру "
              "D = 0,5*B = 0,02 м.\n");
    EXPECT_EQ(d, 0.02);
    // Square and round steel pass an empty third argument, and the size itself comes back as the
    // diameter. For the strip above, the result equals that third argument, 0,02.
    EXPECT_EQ(typed([&](ReportWriter& w) { d = WordWriteConstructionParagraph("сталь квадратная", "0,016", "", "D", w); }),
              "Конструкция заземлителя - сталь квадратная со стороной 0,016 м, что соответствует диаметру D = 0,016 м.\n");
    EXPECT_EQ(d, 0.016);
    EXPECT_EQ(typed([&](ReportWriter& w) { d = WordWriteConstructionParagraph("сталь круглая", "0,012", "", "d", w); }),
              "Конструкция заземлителя - сталь круглая диаметром d = 0,012 м.\n");

    InstallationTexts eu = euTexts();
    EXPECT_EQ(typed([&](ReportWriter& w) { WordWriteInstallationParagraph(eu, w); }),
              "Тип электроустановки: электроустановки напряжением до 1 кВ.\n"
              "Расчетный ток замыкания на землю: Iзо = 10 А.\n"
              "Удельное сопротивление грунта: ρ = 100 Ом м.\n"
              "Требуемое сопротивление растеканию рассчитываемого заземляющего устройства: Rтреб. = 4 Ом.\n");

    // An existing device of 10 Ом turns the plain requirement into a formula: 4*10 / (10-4) =
    // 40/6, rounded to 6,67. The memo writes р where the document has ρ.
    eu.rsu = "10";
    eu.rtreb = "6,67";
    QStringList memo;
    MemoWriteInstallationParagraph(eu, memo);
    EXPECT_EQ(memo.mid(2), (QStringList{"Удельное сопротивление грунта: р = 100 Ом м.",
                                        "Сопротивление растеканию существующего заземляющего устройства: Rсущ. = 10 Ом.",
                                        "Допустимое сопротивление растеканию всех заземляющих устройств: Rдоп. = 4 Ом.",
                                        "Требуемое сопротивление растеканию рассчитываемого заземляющего устройства:",
                                        "Rтреб. = Rдоп.*Rсущ. / (Rсущ.-Rдоп.), Ом;",
                                        "Rтреб. = 4*10 / (10-4) = 6,67 Ом."}));
    // An empty rtreb stands for an existing device that already suffices. The memo then closes
    // with two sentences saying so, and the conclusion below writes nothing, whatever resistance
    // it is given.
    eu.rtreb.clear();
    memo.clear();
    MemoWriteInstallationParagraph(eu, memo);
    EXPECT_EQ(memo.mid(memo.size() - 2), (QStringList{"Существующее заземляющее устройство удовлетворяет нормативным требованиям.",
                                                      "Необходимости в дополнительном заземляющем устройстве нет."}));
    EXPECT_EQ(typed([&](ReportWriter& w) { WordWriteConclusion(eu, "заземлитель", 3, w); }), "");

    // The limit of 30 is tried from both sides: 35.42 exceeds it and is refused, while exactly 30
    // is accepted.
    eu.rtreb = "30";
    EXPECT_EQ(typed([&](ReportWriter& w) { WordWriteConclusion(eu, "заземлитель", 35.42, w); }),
              "Так как R > Rтреб., то заземлитель нельзя использовать в качестве заземляющего устройства.\n");
    memo.clear();
    MemoWriteConclusion(eu, "заземлитель", "Rобщ", 30, memo);  // equal counts as meeting it
    EXPECT_EQ(memo, QStringList{"Так как Rобщ <= Rтреб., то заземлитель можно использовать в качестве заземляющего устройства."});
}

TEST(WordReport, FormulaPicturesOfAReportAreDrawnAtPrintResolution)
{
    QTextDocument doc;
    ReportWriter word(&doc);
    int counter = 0;
    draw::Bitmap screen = NewFormulaBitmap(300, 40);
    EXPECT_EQ(screen.scale, 1);
    DrawHarmonicFormula(screen, "rЭ", "L", {"H1", "H2"}, {"r1", "r2"}, {"false", "false"});
    QImage drawn;
    {
        // Bitmaps created while this object lives get the print scale, so it must come before
        // NewFormulaBitmap. The block's end restores scale 1, which is checked right after it.
        const formula::PrintResolution report;
        draw::Bitmap bm = NewFormulaBitmap(300, 40);
        // The size asked for is in layout units; the image holds kPrintScale times as many pixels
        // each way, while width() and height() still answer in layout units.
        EXPECT_EQ(bm.image.size(), QSize(300 * formula::kPrintScale, 40 * formula::kPrintScale));
        DrawHarmonicFormula(bm, "rЭ", "L", {"H1", "H2"}, {"r1", "r2"}, {"false", "false"});
        EXPECT_EQ(QSize(bm.width(), bm.height()), QSize(screen.width(), screen.height()));  // the same layout
        WordInsertFormulaBitmap(bm, word, counter);
        // Taken before the black fill, this copy is the reference for the pixels stored in the
        // document.
        drawn = bm.image.copy();
        // Drawing on after the insertion does not reach the document.
        draw::fillRect(bm, 0, 0, 300, 40, Qt::black);
    }
    EXPECT_EQ(NewFormulaBitmap().scale, 1);  // only while the report is written

    // The document places the picture at its layout size and keeps all its pixels.
    QTextImageFormat picture;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) picture = it.fragment().charFormat().toImageFormat();
    ASSERT_TRUE(picture.isValid());
    EXPECT_EQ(picture.width(), screen.width());
    EXPECT_EQ(picture.height(), screen.height());
    // The picture's name is also the key of its image resource. A missing resource would give a
    // null image and fail the size checks.
    const QImage stored = doc.resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
    EXPECT_EQ(stored.width(), screen.width() * formula::kPrintScale);
    EXPECT_EQ(stored.devicePixelRatio(), formula::kPrintScale);
    EXPECT_EQ(stored.size(), drawn.size());
    // QImage finds images of different formats unequal even when their pixels match, so the stored
    // one is converted before the comparison.
    QImage pixels = stored.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    EXPECT_TRUE(pixels == drawn);  // every pixel as drawn
}

