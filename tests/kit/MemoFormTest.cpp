#include "MemoUnit.h"
#include "Messages.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct MemoFixture : ::testing::Test {
    TMemoForm form;
    msg::Recorder rec;
    void open(const QStringList& params, const QStringList& lines)
    {
        MemoParamList = params;
        form.setLines(lines);
        form.FormActivate();
    }
    void TearDown() override { MemoParamList.clear(); }
};

}  // namespace

TEST_F(MemoFixture, SymbolInsideALongerSymbolCountsAtBothPlaces)
{
    open({"удельное сопротивление", "p1", "100", "длина", "L", "5"}, {"R = p1 / L", "p10 = 3"});
    EXPECT_EQ(form.StringGrid1->rowCount(), 2);
    EXPECT_EQ(form.StringGrid1->currentColumn(), 1);
    EXPECT_EQ(form.lblNo->text(), "1 из 2");
    EXPECT_EQ(form.findPositions(), QStringList({"5", "13"}));
    EXPECT_EQ(form.Memo1->textCursor().selectedText(), "p1");
    EXPECT_FALSE(form.btnPrior->isEnabled());
    EXPECT_TRUE(form.btnNext->isEnabled());
    form.btnNext->click();
    EXPECT_EQ(form.lblNo->text(), "2 из 2");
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
    for (auto* b : {form.btnFirst, form.btnPrior, form.btnNext, form.btnLast}) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(form.Memo1->textCursor().selectedText(), "xyz");
}

TEST_F(MemoFixture, NotFoundMessagesByModeAndColumn)
{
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
    EXPECT_EQ(form.lblNo->text(), "0 из 0");
}

// The viewer wraps a long line at its width; saved, the line is one line as the form wrote it.
TEST_F(MemoFixture, SaveAndOpenKeepTheLines)
{
    QTemporaryDir dir;
    const QString longLine = QStringLiteral("Rв = ρэ / (2·π·L) · ln(2·L / d) = 21,87 Ом").repeated(8);
    open({}, {"первая строка", "", longLine});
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
