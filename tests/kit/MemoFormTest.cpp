/*
 * Checks the calculation viewer: searching its text for a parameter or a typed substring, stepping
 * through the hits, and saving and opening text files. The fixture puts triples of name, symbol
 * and value in the global MemoParamList, sets the text and activates the form, which fills the
 * grid and searches for the first symbol at once. Tests then click cells and buttons or call their
 * handlers, and read the outcome from the hit counter, the position list, the text cursor and the
 * recorded messages.
 */
#include "MemoUnit.h"
#include "Messages.h"

#include <QRadioButton>
#include <QTableWidget>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct MemoFixture : ::testing::Test {
    TMemoForm form;
    msg::Recorder rec;
    // The list and the text must be in place before FormActivate(), which builds the grid from the
    // one and searches the other.
    void open(const QStringList& params, const QStringList& lines)
    {
        MemoParamList = params;
        form.setLines(lines);
        form.FormActivate();
    }
    // MemoParamList is global, so a list left behind would reach the next form that is activated.
    void TearDown() override { MemoParamList.clear(); }
};

}  // namespace

TEST_F(MemoFixture, SymbolInsideALongerSymbolCountsAtBothPlaces)
{
    open({"удельное сопротивление", "p1", "100", "длина", "L", "5"}, {"R = p1 / L", "p10 = 3"});
    EXPECT_EQ(form.StringGrid1->rowCount(), 2);
    EXPECT_EQ(form.StringGrid1->currentColumn(), 1);
    EXPECT_EQ(form.lblNo->text(), "1 из 2");
    // Positions count from 1 and take a line break as two characters: p1 starts at 5 in the first
    // line, and p10 comes after 10 characters and the break, at 10 + 2 + 1 = 13.
    EXPECT_EQ(form.findPositions(), QStringList({"5", "13"}));
    EXPECT_EQ(form.Memo1->textCursor().selectedText(), "p1");
    EXPECT_FALSE(form.btnPrior->isEnabled());
    EXPECT_TRUE(form.btnNext->isEnabled());
    form.btnNext->click();
    EXPECT_EQ(form.lblNo->text(), "2 из 2");
    // The text cursor counts from 0 and takes a line break as one character, so the place listed
    // as 13 is 10 + 1 = 11 here.
    EXPECT_EQ(form.Memo1->textCursor().selectionStart(), 11);
    EXPECT_FALSE(form.btnNext->isEnabled());
    EXPECT_FALSE(form.btnLast->isEnabled());
    EXPECT_TRUE(form.btnFirst->isEnabled());
    EXPECT_TRUE(rec.boxes().empty());
}

TEST_F(MemoFixture, PositionsCountLineBreaksAsTwo)
{
    open({}, {QString(10, 'a'), QString(20, 'b'), "xyz"});
    EXPECT_EQ(form.StringGrid1->rowCount(), 0);
    EXPECT_EQ(form.lblNo->text(), "0 из 0");
    form.setSubstringMode(true);
    EXPECT_FALSE(form.btnFind->isEnabled());
    form.EditFind->setText("xyz");
    EXPECT_TRUE(form.btnFind->isEnabled());
    form.btnFind->click();
    EXPECT_EQ(form.findPositions(), QStringList({"35"}));
    EXPECT_EQ(form.lblNo->text(), "1 из 1");
    // A single hit is first and last at once, which leaves nowhere to step.
    for (auto* b : {form.btnFirst, form.btnPrior, form.btnNext, form.btnLast}) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(form.Memo1->textCursor().selectedText(), "xyz");
}

TEST_F(MemoFixture, NotFoundMessagesByModeAndColumn)
{
    // Opening already searches for q, which gives the first of the four messages; the two cell
    // clicks and the typed substring give the others in that order.
    open({"наименование", "q", "7,5"}, {"R = 1"});
    form.StringGrid1->setCurrentCell(0, 0);
    form.StringGrid1Click();
    form.StringGrid1->setCurrentCell(0, 2);
    form.StringGrid1Click();
    form.setSubstringMode(true);
    form.EditFind->setText("Z");
    form.btnFindClick();
    EXPECT_EQ(rec.texts(), QStringList({"Обозначение параметра \"q\" в порядке расчета не найдено.",
                                        "Наименование параметра \"наименование\" в порядке расчета не найдено.",
                                        "Численное значение параметра \"7,5\" в порядке расчета не найдено.",
                                        "Подстрока \"Z\" в порядке расчета не найдена."}));
    EXPECT_EQ(form.findIndex(), -1);
    EXPECT_EQ(form.lblNo->text(), "0 из 0");
}

TEST_F(MemoFixture, EmptyCellReportsNothing)
{
    open({"без значения", "s", ""}, {"s = 1"});
    rec.clear();
    form.StringGrid1->setCurrentCell(0, 2);
    form.StringGrid1Click();
    EXPECT_TRUE(rec.boxes().empty());
    // Opening had found s in the text, so it is the click on the empty cell that reset the
    // counter.
    EXPECT_EQ(form.lblNo->text(), "0 из 0");
}

// The viewer wraps a long line at its width; saved, the line is one line as the form wrote it.
TEST_F(MemoFixture, SaveAndOpenKeepTheLines)
{
    QTemporaryDir dir;
    const QString longLine = QStringLiteral("Rв = ρэ / (2·π·L) · ln(2·L / d) = 21,87 Ом").repeated(8);
    open({}, {"первая строка", "", longLine});
    // A narrow form that is really shown makes the long line wrap on screen before it is saved.
    form.resize(400, 500);
    form.show();
    const QString path = dir.filePath("order.txt");
    ASSERT_TRUE(form.saveToFile(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), "первая строка\n\n" + longLine + "\n");
    form.setLines({"первая строка", "", "R = 4,5 Ом"});
    ASSERT_TRUE(form.saveToFile(path));
    form.setLines({"other"});
    ASSERT_TRUE(form.openFile(path));
    EXPECT_EQ(form.lines(), QStringList({"первая строка", "", "R = 4,5 Ом"}));
    EXPECT_FALSE(form.openFile(dir.filePath("missing.txt")));
    EXPECT_EQ(form.lines(), QStringList({"первая строка", "", "R = 4,5 Ом"}));
    EXPECT_EQ(rec.texts().size(), 1);
}

namespace {

struct MemoOpenCase {
    const char* name;
    QByteArray bytes;
    // An empty list is a value here, unlike nothing: the empty file is accepted and gives a memo
    // with no lines.
    std::optional<QStringList> lines;  // nothing: refused, the memo kept
};

QByteArray memoPngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// An order saved on Windows is in its Cyrillic code page: it reads as written and is saved back
// whole; a file that is no text is refused naming it, the memo kept; whatever was opened, the
// occurrences found in the text before are gone with it.
TEST_F(MemoFixture, OpenReadsTheTextAsItWasWritten)
{
    const QStringList windowsLines = {QStringLiteral("Расчет № 5 «Вертикальный электрод» – Ёё"), QStringLiteral("R = 21,87 Ом")};
    // Sizes are given where the data holds NUL bytes, at which a plain literal would end: five
    // UTF-16 units make 10 bytes, and "R = 1" with two NULs makes 7.
    const MemoOpenCase cases[] = {
        {"Windows Cyrillic, CRLF",
         QByteArray("\xD0\xE0\xF1\xF7\xE5\xF2\x20\xB9\x20\x35\x20\xAB\xC2\xE5\xF0\xF2\xE8\xEA\xE0\xEB\xFC\xED\xFB\xE9\x20\xFD\xEB"
                    "\xE5\xEA\xF2\xF0\xEE\xE4\xBB\x20\x96\x20\xA8\xB8\x0D\x0A\x52\x20\x3D\x20\x32\x31\x2C\x38\x37\x20\xCE\xEC\x0D\x0A"),
         windowsLines},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + windowsLines.join(u'\n').toUtf8() + '\n', windowsLines},
        {"UTF-16 with its mark", QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"Ом\r\n1"), 10),
         QStringList({QStringLiteral("Ом"), QStringLiteral("1")})},
        {"empty", QByteArray(), QStringList()},
        {"a picture", memoPngBytes(), std::nullopt},
        {"text with a NUL byte", QByteArray("R = 1\0\0", 7), std::nullopt},
    };
    QTemporaryDir dir;
    const QStringList before = {"R = p1 / L", "p10 = 3"};
    for (const MemoOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up anew for each case, because an accepted file takes the parameters away and
        // switches to substring search.
        open({"удельное сопротивление", "p1", "100"}, before);
        ASSERT_EQ(form.lblNo->text(), "1 из 2");
        rec.clear();
        const QString path = dir.filePath(QString::fromUtf8(c.name) + ".txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(form.openFile(path), c.lines.has_value());
        if (c.lines) {
            EXPECT_TRUE(rec.boxes().empty());
            EXPECT_EQ(form.lines(), *c.lines);
            EXPECT_EQ(form.lblNo->text(), "0 из 0");
            EXPECT_EQ(form.findIndex(), -1);
            for (auto* b : {form.btnFirst, form.btnPrior, form.btnNext, form.btnLast}) EXPECT_FALSE(b->isEnabled());
            EXPECT_FALSE(form.Memo1->textCursor().hasSelection());
            // The form's parameters went with its order: the file is searched for what is typed.
            EXPECT_EQ(form.StringGrid1->rowCount(), 0);
            EXPECT_TRUE(form.rbSubstring->isChecked());
            EXPECT_FALSE(form.rbParam->isEnabled());
            EXPECT_TRUE(form.EditFind->isEnabled());
            // saved over the file it came from, the text is kept
            ASSERT_TRUE(form.saveToFile(path));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Whatever encoding the file had, it is written back as UTF-8 with plain \n line ends;
            // an empty memo gives an empty file, not a lone line end.
            EXPECT_EQ(QString::fromUtf8(file.readAll()), c.lines->isEmpty() ? QString() : c.lines->join(u'\n') + u'\n');
            file.close();
        } else {
            EXPECT_EQ(rec.texts(), QStringList({"Ошибка. Файл " + QDir::toNativeSeparators(path) +
                                                " не является текстовым: в нем есть двоичные данные. Порядок расчета не изменен."}));
            EXPECT_EQ(form.lines(), before);
            // The counter still stands at the first of two hits, so a refusal keeps the search
            // result as well as the text.
            EXPECT_EQ(form.lblNo->text(), "1 из 2");
        }
    }
}
