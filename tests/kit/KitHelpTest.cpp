/*
 * Checks the link from a dialog to its help page in two steps. The first test compares the context
 * number bound to each listed dialog with a table. The second writes a tiny help folder whose
 * map.txt turns such a number into a page, presses F1 in a field and looks at which page the
 * shared help window shows.
 */
#include "DiagForm.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "KitTestDb.h"
#include "MemoUnit.h"
#include "PUnit.h"
#include "ParPodFm.h"
#include "Param1Fm.h"
#include "ParamUnt.h"
#include "PekvUnit.h"
#include "PodborFm.h"
#include "PoprUnit.h"
#include "PrNapUnt.h"
#include "RoIncUnt.h"
#include "SelKontU.h"
#include "SpecUnit.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

struct HelpCase {
    const char* name;
    // A function rather than a ready dialog, so that each one is built only when its turn comes
    // and is deleted before the next.
    std::function<QDialog*()> make;
    int context;
};

// Every dialog of the kit knows its own help topic (F1 and "Справка..." open it).
TEST(KitHelp, EveryDialogIsBoundToItsContext)
{
    KitTestDb db;
    const HelpCase cases[] = {
        {"MemoForm", [] { return new TMemoForm; }, 11},
        {"PForm", [] { return new TPForm; }, 108},
        {"PGVForm", [] { return new TPGVForm; }, 704},
        {"PrNapFrm", [] { return new TPrNapFrm; }, 119},
        {"PoprForm", [] { return new TPoprForm; }, 10},
        {"RoIncFrm", [] { return new TRoIncFrm; }, 57},
        {"SelKontF", [] { return new TSelKontF; }, 602},
        {"SpecForm", [] { return new TSpecForm; }, 906},
        {"DiagForm", [] { return new TDiagForm; }, 61},
        {"Param1Fm", [] { return new TParam1Fm; }, 34},
        {"ParamFrm", [] { return new TParamFrm; }, 34},
        {"ParPodFm", [] { return new TParPodFm; }, 60},
        {"PodborFm", [] { return new TPodborFm; }, 40},
        {"PekvForm", [] { return new TPekvForm; }, 13},
    };
    for (const HelpCase& c : cases) {
        std::unique_ptr<QDialog> dialog(c.make());
        EXPECT_EQ(help::contextOf(dialog.get()), c.context) << c.name;
    }
}

// F1 pressed in a field of a dialog opens that dialog's page.
TEST(KitHelp, F1InADialogOpensItsPage)
{
    QTemporaryDir dir;
    // The file is closed when the lambda returns, so its text is on disk before the help window
    // reads the folder.
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("index.html", "<html><title>Содержание</title></html>");
    write("fill.html", "<html><title>Засыпка</title></html>");
    // 119 is the context of TPrNapFrm, the dialog opened below.
    write("map.txt", "119 fill.html\n");
    help::setHelpDir(dir.path());
    // The window is one shared instance, so it has to be told to read the new folder.
    HelpWindow::instance().reloadContents();

    TPrNapFrm dialog;
    dialog.show();
    dialog.activateWindow();
    // Focus can settle on a field only once its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Whichever field is found first will do, as the topic belongs to the dialog.
    auto* field = dialog.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_TRUE(HelpWindow::instance().isVisible());
    EXPECT_TRUE(HelpWindow::instance().currentPage().endsWith("fill.html"));
    HelpWindow::instance().close();
    // The help folder setting and the window outlive this test, while the temporary folder does
    // not.
    help::setHelpDir(QString());
    HelpWindow::instance().reloadContents();
}

}  // namespace
