/*
 * Shows the step editor over seeded data and presses its edit, post and cancel buttons, while the
 * test sets field values straight on the data module's table. It follows one row through a refused
 * post, a cancel and an accepted post.
 */
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "Messages.h"
#include "RoIncUnt.h"
#include "TestEntry.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

// The step editor writes through the data module's cursor, so the table's own checks
// refuse a bad row and the dialog stays open on it.
TEST(RoIncFrm, EditsGoThroughTheTablesChecks)
{
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
    msg::Recorder boxes;
    TRoIncFrm f;
    f.show();
    DbTable* t = DataModule1->RoIncTable;
    // The test types through t, so the buttons act on those edits only if the grid shows this same
    // table.
    ASSERT_EQ(f.DBGrid1->table(), t);
    t->first();
    const double max = t->asFloat("MaxValue");

    f.findChild<QToolButton*>("btnEdit")->click();
    t->setFieldValue("MaxValue", -5.0);
    f.findChild<QToolButton*>("btnPost")->click();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Ошибка. Значение поля \"Максимум\" должно быть больше значения поля \"Минимум\"."});
    // The refused row stays in editing, which lets Cancel bring back the old maximum.
    EXPECT_EQ(t->state(), DbState::Edit);
    f.findChild<QToolButton*>("btnCancel")->click();
    EXPECT_EQ(t->asFloat("MaxValue"), max);

    f.findChild<QToolButton*>("btnEdit")->click();
    t->setFieldValue("MaxValue", max + 1);
    f.findChild<QToolButton*>("btnPost")->click();
    EXPECT_EQ(t->state(), DbState::Browse);
    // Read again before comparing, so that the check does not rest on the edited row alone.
    t->refresh();
    t->first();
    EXPECT_EQ(t->asFloat("MaxValue"), max + 1);
    f.hide();
    app::tearDownData();
}
