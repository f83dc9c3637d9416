// Every window of the program opens a help page of its own: the help context each registered
// form and each shell window carries (as F1 and its "Справка..." read it) has a line in the help
// map whose page is shipped, and the window's help button opens that page, not the contents, and
// brings back the help window a user left minimised.
#include "CalcForm.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "KitHooks.h"
#include "ShellWindows.h"
#include "TestSupport.h"
#include "btnFrame.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <iostream>
#include <map>
#include <gtest/gtest.h>

namespace {

// The context as the window's F1 and help button read it: a form's own, else the one bound to
// the window.
int helpPagesContextOf(QWidget* window)
{
    if (auto* form = qobject_cast<TCalcForm*>(window)) return form->HelpContext();
    return help::contextOf(window);
}

// The window's help button: the form bar's "?", or a "Справка..." of the window itself.
QAbstractButton* helpPagesButtonOf(QWidget* window)
{
    if (auto* form = qobject_cast<TCalcForm*>(window)) return form->ButtonFrame1->SpeedButton1;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->window() == window && b->text() == QStringLiteral("Справка...")) return b;
    return nullptr;
}

class HelpPagesWalk : public walk::FormsData {
protected:
    void SetUp() override
    {
        walk::FormsData::SetUp();
        help::setHelpDir(dir);
        HelpWindow::instance().reloadContents();
        kithooks::help = [](int context) { help::showContext(context); };  // as the program's start sets it
    }
    void TearDown() override
    {
        kithooks::help = nullptr;
        HelpWindow::instance().close();
        help::setHelpDir({});
        walk::FormsData::TearDown();
    }

    void visit(QWidget* window)
    {
        const QString name = window->objectName() + QStringLiteral(" \"") + window->windowTitle() + u'"';
        ++windows;
        const int context = helpPagesContextOf(window);
        QAbstractButton* button = helpPagesButtonOf(window);
        if (context == 0) {
            EXPECT_EQ(button, nullptr) << name.toStdString() << ": a help button and no help context";
            return;
        }
        windowsOf[context] << name;
        if (!button) return;
        // The help left minimised at another page: the button brings it back, at the window's page.
        HelpWindow& help = HelpWindow::instance();
        help::showContents();
        help.showMinimized();
        button->click();
        const QString shown = QFileInfo(help.currentPage()).fileName();
        EXPECT_TRUE(help.isVisible()) << name.toStdString();
        EXPECT_FALSE(help.isMinimized()) << name.toStdString() << ": the help stays minimised";
        EXPECT_NE(shown, help::kContentsPage) << name.toStdString() << ": help context " << context
                                              << " opens the contents page";
        ++clicked;
    }

    const QString dir = testsupport::sourceDir() + QStringLiteral("/help");
    std::map<int, QStringList> windowsOf;  // help context -> the windows that carry it
    int windows = 0, clicked = 0;
};

TEST_F(HelpPagesWalk, EveryWindowHasAPageOfItsOwn)
{
    for (const QString& text : app::registeredForms()) visit(app::formByListText(text));
    walk::eachShellWindow({app::CalcListKind::Single}, [this](QWidget* window) { visit(window); });
    walk::eachConstructor([this](QWidget* window) { visit(window); });

    const help::HelpMap map = help::HelpMap::load(QDir(dir).filePath(QStringLiteral("map.txt")));
    QStringList unmapped;
    for (const auto& [context, names] : windowsOf) {
        const QString page = map.page(context).section(u'#', 0, 0);
        if (page.isEmpty() || !QFileInfo(QDir(dir).filePath(page)).isFile())
            unmapped << QStringLiteral("%1 (%2)").arg(context).arg(names.join(QStringLiteral(", ")));
    }
    EXPECT_TRUE(unmapped.isEmpty()) << unmapped.size() << " help contexts with no page in the map:\n"
                                    << unmapped.join(u'\n').toStdString();
    EXPECT_GT(clicked, 0);
    std::cout << "[ help     ] " << windows << " windows, " << windowsOf.size() << " help contexts, " << clicked
              << " help buttons pressed\n";
}

}  // namespace
