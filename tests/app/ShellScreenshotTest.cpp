// Pictures of the shell's windows for a look by eye: written only when TOLMAR_SHOTS names a
// folder (TOLMAR_SHOTS=/tmp/shots build/bin/test_app --gtest_filter=ShellScreenshot*).
#include "AppFiles.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "FormRegistry.h"
#include "HelpUnit.h"
#include "MainUnt.h"
#include "Messages.h"
#include "PrimUnit.h"
#include "SubMenuU.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Needs no fixture, so it sets up and clears the shared data itself. The pictures are checked with
// EXPECT, which lets a failed save still reach the cleanup at the end.
TEST(ShellScreenshot, MainWindowListAndMethodsReference)
{
    const QString out = qEnvironmentVariable("TOLMAR_SHOTS");
    // Skips before anything is created, so an ordinary run leaves nothing to undo.
    if (out.isEmpty()) GTEST_SKIP() << "set TOLMAR_SHOTS to a folder to write the pictures";
    QDir().mkpath(out);
    QTemporaryDir dir;
    msg::Recorder boxes;
    ASSERT_TRUE(app::setUpData(dir.path()));
    app::setButtonsDir(testsupport::sourceDir() + QStringLiteral("/buttons"));

    MainForm = new TMainForm;
    MainForm->resize(1280, 800);
    MainForm->show();
    MainForm->DisplayHint(QStringLiteral("Выбор расчета сопротивления растеканию одиночного заземлителя"));
    // Pending layout and paint events are handled before each grab, or the picture could show the
    // window before its latest change.
    QApplication::processEvents();
    EXPECT_TRUE(MainForm->grab().save(out + QStringLiteral("/main.png")));

    TSubMenuF* list = subMenuF();
    list->SetListTitle(QStringLiteral("Сложные заземляющие устройства."));
    list->FillList(app::calcListTexts(app::CalcListKind::Complex));
    list->show();
    list->ListBox1->setCurrentRow(0);
    QApplication::processEvents();
    EXPECT_TRUE(list->grab().save(out + QStringLiteral("/list.png")));
    list->FillList(app::calcListTexts(app::CalcListKind::Single));
    // Rows count from 0, so this is the 29th line of the single list, separators included.
    list->ListBox1->setCurrentRow(28);
    QApplication::processEvents();
    EXPECT_TRUE(list->grab().save(out + QStringLiteral("/list-single.png")));
    list->hide();

    TPrimForm* prim = primForm();
    prim->show();
    // Selecting a line in the calculation list moves this same table, so the record is set after
    // the list is done with, and before the preview is switched on.
    DataModule1->tblPrim->setRecNo(72);
    prim->chkAutoPreview->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(prim->grab().save(out + QStringLiteral("/prim.png")));
    prim->hide();

    THelpForm* method = helpForm();
    // The method is looked up by a window caption ending in one full stop, while the table's menu
    // names end in three.
    method->ShowFor(QStringLiteral("Вертикальный заземлитель у поверхности земли."));
    method->show();
    QApplication::processEvents();
    EXPECT_TRUE(method->grab().save(out + QStringLiteral("/method.png")));
    method->hide();

    delete MainForm;
    // The pointer is global, so it is cleared to keep later tests from reaching the deleted
    // window.
    MainForm = nullptr;
    app::tearDownData();
    app::setButtonsDir({});
}
