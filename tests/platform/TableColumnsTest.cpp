// The columns of a table narrower than they are give up what they have beyond their titles and
// values, and take their widths back where the table widens again.
#include "TableColumns.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Four columns of 100 px with short titles and values, the second's values long.
struct Table {
    QTableWidget table{3, 4};
    Table()
    {
        table.setHorizontalHeaderLabels({QStringLiteral("L, м"), QStringLiteral("Размещение"), QStringLiteral("H, м"), QStringLiteral("КИ")});
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                table.setItem(r, c, new QTableWidgetItem(c == 1 ? QStringLiteral("контур контур") : QStringLiteral("0,5")));
        for (int c = 0; c < 4; ++c) table.horizontalHeader()->resizeSection(c, 100);
        table.verticalHeader()->hide();
    }
    int need(int c) const
    {
        return std::max(table.horizontalHeader()->sectionSizeHint(c), static_cast<const QAbstractItemView&>(table).sizeHintForColumn(c));
    }
    void showAt(int width)
    {
        table.resize(width, 200);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        QApplication::processEvents();
    }
};

TEST(TableColumns, NarrowToWhatTheyHoldWhereTheTableIsShortOfThemAndWidenBack)
{
    Table t;
    ColumnsGiveWayToView(&t.table);
    QHeaderView* header = t.table.horizontalHeader();
    int needs = 0;
    for (int c = 0; c < 4; ++c) needs += t.need(c);
    ASSERT_LT(needs + 40, 400);  // the fixture leaves the columns room to give
    // Narrower than the columns, wider than their needs: every column in view, none cut.
    t.showAt(needs + 40);
    EXPECT_LE(header->length(), t.table.viewport()->width());
    for (int c = 0; c < 4; ++c) EXPECT_GE(header->sectionSize(c), t.need(c)) << c;
    // Each gave in proportion to what it had to spare: the long values' column gave least.
    EXPECT_GT(header->sectionSize(1), header->sectionSize(0));
    // Narrower than their needs: at their needs, scrolled sideways.
    t.table.resize(needs / 2, 200);
    QApplication::processEvents();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(header->sectionSize(c), t.need(c)) << c;
    // Wide again: the widths they were given, one set meanwhile by the program among them.
    header->resizeSection(2, 140);
    t.table.resize(600, 200);
    QApplication::processEvents();
    EXPECT_EQ(header->sectionSize(0), 100);
    EXPECT_EQ(header->sectionSize(1), 100);
    EXPECT_EQ(header->sectionSize(2), 140);
    EXPECT_EQ(header->sectionSize(3), 100);
}

// A column of values that grow (a number typed longer) widens with them where the table is
// short of its columns.
TEST(TableColumns, AValueTypedLongerWidensItsNarrowedColumn)
{
    Table t;
    ColumnsGiveWayToView(&t.table);
    int needs = 0;
    for (int c = 0; c < 4; ++c) needs += t.need(c);
    t.showAt(needs);
    const int before = t.table.horizontalHeader()->sectionSize(3);
    t.table.item(0, 3)->setText(QStringLiteral("0,123456789"));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(t.table.horizontalHeader()->sectionSize(3), before);
    EXPECT_GE(t.table.horizontalHeader()->sectionSize(3), t.need(3));
}

}  // namespace
