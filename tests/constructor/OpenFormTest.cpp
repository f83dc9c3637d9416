/*
 * Drives TOpenForm through its widgets: setProjects takes the projects, the Kod to select, a
 * drawing callback and optional type names, and the tests read back the table, the detail fields
 * and chosen(). The callback records the Kods it is asked for, which shows when a plan is drawn
 * and for which project.
 */
#include "OpenUnit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace zu;

namespace {
ProjectSettings project(qint64 kod, const QString& name, double length)
{
    ProjectSettings p;
    p.kod = kod;
    p.name = name;
    p.date = "2026-12-01";
    p.memo = name + " — описание";
    p.length = length;
    return p;
}
}  // namespace

// The standard-device constructor browses its own projects with their device types and draws
// each plan through its own callback.
TEST(OpenForm, BrowsesProjectsWithTypesAndDrawsThePlanThroughTheCaller)
{
    TOpenForm form;
    QList<qint64> drawn;
    auto draw = [&](qint64 kod) {
        drawn << kod;
        // The width encodes the Kod, so a preview 300 wide can only be project 3.
        return TOpenForm::Picture{PlainPainting(QSize(int(kod) * 100, 50), Qt::white), QImage(10, 10, QImage::Format_RGB32),
                                  QImage(10, 10, QImage::Format_RGB32)};
    };
    form.setProjects({project(3, "ПС 110", 60), project(7, "ТП 10", 40)}, 7, draw, {"Контур", "Рядный"});
    EXPECT_FALSE(form.DBGrid1->isColumnHidden(1));
    EXPECT_EQ(form.DBGrid1->item(1, 1)->text(), "Рядный");
    EXPECT_EQ(form.DBGrid1->item(1, 2)->text(), "01.12.2026");
    EXPECT_EQ(form.chosen(), 7);
    EXPECT_EQ(form.DBEdit[0]->text(), "40");
    EXPECT_TRUE(drawn.isEmpty());  // no drawing until the preview is switched on

    form.chkView->setChecked(true);
    form.DBGrid1->setCurrentCell(0, 0);
    // Switching the preview on draws the current project 7 at once; moving to the first row then
    // draws 3.
    EXPECT_EQ(drawn, QList<qint64>({7, 3}));
    EXPECT_EQ(form.preview_->plan().width(), 300);
    EXPECT_EQ(form.DBMemo1->toPlainText(), "ПС 110 — описание");
    EXPECT_EQ(form.chosen(), 3);
}

TEST(OpenForm, NoProjectsChooseNothing)
{
    TOpenForm form;
    // Kod 5 matches no project, the callback is null and no type names are given, which hides the
    // type column.
    form.setProjects({}, 5, nullptr);
    EXPECT_TRUE(form.DBGrid1->isColumnHidden(1));
    EXPECT_EQ(form.chosen(), 0);
    form.chkView->setChecked(true);  // nothing to draw, nothing breaks
    EXPECT_TRUE(form.DBEdit[0]->text().isEmpty());
}
