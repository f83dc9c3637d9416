// The lists of the reference and project dialogs read whole where they have the room: the
// corrosivity levels and the project list without sideways scrolling, the norm sources and the
// objects with their titles and names whole.
#include "WindowWalk.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "KitData.h"
#include "KorGrUnt.h"
#include "Messages.h"
#include "OpenUnit.h"
#include "ParRdopU.h"
#include "ScreenFit.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Opens three windows over freshly seeded data and checks by measurement that their grids show
// text uncut. Each test fills or picks the content first, then shows the window through open, and
// only then reads section widths and scroll bar ranges. Two tests use the seeded tables, while the
// project list is given rows made in the test.
class ReferenceListsWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        walk::placeWindowsAsTheProgram();
    }
    void SetUp() override
    {
        QString error;
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
    }
    void TearDown() override { app::tearDownData(); }

    static void open(QWidget* w)
    {
        w->show();
        // Widths and scroll ranges follow from the layout, so they are read only after the window
        // has settled.
        walk::settle(w);
    }

    // Destroyed after TearDown, so the data is closed before its folder is removed.
    QTemporaryDir dir;
    msg::Recorder boxes;
};

// The one shown column of a grid as wide as its title and every name it holds.
void expectNamesWhole(const DbGrid* grid)
{
    const QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) continue;
        // The title sets the least width and the longest cell text plus 8 pixels can raise it: a
        // title needing 60 and a text of 100 demand 108. With no rows only the title counts.
        int need = header->sectionSizeHint(column);
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            need = std::max(need, grid->fontMetrics().horizontalAdvance(grid->model()->index(row, column).data().toString()) + 8);
        EXPECT_GE(header->sectionSize(column), need) << grid->objectName().toStdString();
    }
    // Columns can each be wide enough and still overflow together; a maximum of 0 means nothing is
    // left to scroll to.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << grid->objectName().toStdString();
}

TEST_F(ReferenceListsWalk, CorrosivityLevelsReadWithoutSidewaysScrolling)
{
    auto dialog = std::make_unique<TKorGrFrm>();
    open(dialog.get());
    // An empty grid could pass the scrolling check without proving anything.
    EXPECT_GT(dialog->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(dialog->DBGrid1->horizontalScrollBar()->maximum(), 0);
    // The list may not gain its room by making the dialog wider than the screen.
    EXPECT_LE(dialog->width(), walk::screen().width());
}

TEST_F(ReferenceListsWalk, NormSourcesAndObjectsReadWhole)
{
    TParRdopF* dialog = TParRdopF::instance();
    dialog->setItemIndex(6);  // the supports: the objects' table shows
    // The handler is called directly, after the index it depends on is set and before the window
    // is shown.
    dialog->RadioGroup1Click();
    open(dialog);
    expectNamesWhole(dialog->gridSource);
    expectNamesWhole(dialog->gridObj);
    dialog->hide();
}

TEST_F(ReferenceListsWalk, ProjectListReadsWithoutSidewaysScrolling)
{
    zu::TOpenForm dialog;
    std::vector<zu::ProjectSettings> projects(3);
    const QStringList types{QStringLiteral("Горизонтальная сетка сложной формы с вертикальными электродами"),
                            QStringLiteral("Горизонтальная сетка сложной формы (без вертикальных электродов)"),
                            QStringLiteral("Контурное ЗУ сложной формы с вертикальными электродами")};
    for (int i = 0; i < 3; ++i) {
        projects[i].kod = i + 1;
        // Long names and types put the columns under strain; i = 0 gives kod 1 and a name ending
        // in 1.
        projects[i].name = QStringLiteral("Подстанция 110/10 кВ «Северная», заземляющее устройство %1").arg(i + 1);
        projects[i].date = QStringLiteral("2026-12-15");
        projects[i].time = QStringLiteral("10:15:00");
    }
    dialog.setProjects(projects, 1, {}, types);
    open(&dialog);
    EXPECT_EQ(dialog.DBGrid1->horizontalScrollBar()->maximum(), 0);
    const QStringList clipped = walk::clippedTexts(&dialog);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

}  // namespace
