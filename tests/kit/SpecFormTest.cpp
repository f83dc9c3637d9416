/*
 * Checks what exporting a material list from TSpecForm leaves in the report. Each test fills a
 * form, calls btnExportClick and reads the resulting document back, as plain text and as table
 * cells. The report belongs to the shared ReportWindow instance, so the fixture closes it before
 * and after each test.
 */
#include "Messages.h"
#include "ReportWindow.h"
#include "SpecUnit.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

struct SpecExport : ::testing::Test {
    void SetUp() override { closeReport(); }
    void TearDown() override { closeReport(); }
    static void closeReport()
    {
        // Must be in place before the close and outlive it, so that its answer No covers the
        // closing.
        msg::Recorder r;
        r.setDefaultAnswer(msg::Answer::No);
        ReportWindow::closeIfOpen();
    }
    // The text of every cell of the first table of the report, row by row.
    static QList<QStringList> reportTable()
    {
        QList<QStringList> rows;
        const QTextDocument* doc = ReportWindow::instance().document();
        if (!doc) return rows;
        for (QTextFrame* f : doc->rootFrame()->childFrames()) {
            const auto* table = qobject_cast<QTextTable*>(f);
            if (!table) continue;
            for (int r = 0; r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    QTextCursor cur = cell.firstCursorPosition();
                    // Keeping the anchor at the cell's first position selects everything up to its
                    // last.
                    cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    cells << cur.selectedText();
                }
                rows << cells;
            }
            // Later tables are ignored, so after two exports the result still describes the first
            // one.
            break;
        }
        return rows;
    }
};

TEST_F(SpecExport, WritesHeadingAndTableIntoTheReport)
{
    TSpecForm form;
    form.fill("Расчет.", {SpecRow{"Сталь круглая d = 16 мм", 1.58, 1, 5}, SpecRow{"Полоса 40x4", 1.26, 1, 40}});
    form.btnExportClick();
    ASSERT_TRUE(ReportWindow::instance().hasDocument());
    EXPECT_TRUE(ReportWindow::instance().document()->toPlainText().contains("Спецификация материалов."));
    const QList<QStringList> rows = reportTable();
    // Heading, two materials and the total; stops here on a mismatch because the indexing below
    // needs four rows.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], QStringList({"№ п/п", "Наименование материала", "Ед.изм.", "Масса ед., кг/ед.", "Количество", "Масса, кг"}));
    EXPECT_EQ(rows[1], QStringList({"1", "Сталь круглая d = 16 мм", "м", "1,58", "5", "7,9"}));
    EXPECT_EQ(rows[2], QStringList({"2", "Полоса 40x4", "м", "1,26", "40", "50,4"}));
    EXPECT_EQ(rows[3], QStringList({"", "Всего", "", "", "", "58,3"}));
}

TEST_F(SpecExport, SecondExportAppendsToTheSameDocument)
{
    TSpecForm form;
    // The empty entry adds no row. Quantity is 2 × 3 = 6 and mass 2 × 6 = 12; with a single
    // material no total row follows.
    form.fill("Расчет.", {SpecRow{"Уголок", 2.0, 2, 3}, std::nullopt});
    form.btnExportClick();
    QTextDocument* doc = ReportWindow::instance().document();
    form.btnExportClick();
    EXPECT_EQ(ReportWindow::instance().document(), doc);
    EXPECT_EQ(doc->toPlainText().count("Спецификация материалов."), 2);
    const QList<QStringList> rows = reportTable();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1], QStringList({"1", "Уголок", "м", "2", "6", "12"}));
}

}  // namespace
