#include "MenuKeys.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

TEST(MenuKeysTest, EachItemTakesAFreeLetterPreferringWordStartsAndKeepsItsOwn)
{
    QMenuBar bar;
    QMenu* project = bar.addMenu(QStringLiteral("Проект"));
    QMenu* edit = bar.addMenu(QStringLiteral("&Правка"));  // its own key stays and is taken first
    project->addAction(QStringLiteral("Создать..."));
    project->addAction(QStringLiteral("Сохранить как..."));
    project->addSeparator();
    project->addAction(QStringLiteral("Сдвиг схемы"));
    project->addAction(QStringLiteral("Печать && выход"));  // "&&" is a plain ampersand
    QMenu* sub = project->addMenu(QStringLiteral("Вид"));
    sub->addAction(QStringLiteral("Сверху"));
    edit->addAction(QStringLiteral("Удалить"));

    menukeys::assign(&bar);

    QStringList texts;
    for (QAction* a : project->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(bar.actions()[0]->text(), "П&роект");
    EXPECT_EQ(bar.actions()[1]->text(), "&Правка");
    EXPECT_EQ(texts, QStringList({"&Создать...", "Сохранить &как...", "С&двиг схемы", "&Печать && выход", "&Вид"}));
    EXPECT_EQ(sub->actions()[0]->text(), "&Сверху");
    EXPECT_EQ(edit->actions()[0]->text(), "&Удалить");
}

// Menus filled after the rule is in place (every test runs with it, as the program does): each
// item has its key as it comes, an own key added later takes its letter back, a renamed item
// gets a key again, and no two items of a menu share one.
TEST(MenuKeysTest, ItemsAddedOrRenamedLaterGetKeysOfTheirOwn)
{
    QMenu menu;
    QAction* first = menu.addAction(QStringLiteral("Подбор параметра"));
    QAction* second = menu.addAction(QStringLiteral("Подбор параметра с выводом данных..."));
    EXPECT_EQ(first->text(), "&Подбор параметра");
    EXPECT_EQ(second->text(), "Подбор параметра &с выводом данных...");

    QAction* own = menu.addAction(QStringLiteral("&Печать"));  // the caller's own key holds
    EXPECT_EQ(own->text(), "&Печать");
    EXPECT_EQ(first->text(), "П&одбор параметра");

    second->setText(QStringLiteral("Сохранить"));
    EXPECT_EQ(second->text(), "&Сохранить");
    QMenu* sub = menu.addMenu(QStringLiteral("Сдвиг"));
    sub->addAction(QStringLiteral("Сверху"));
    EXPECT_EQ(sub->menuAction()->text(), "С&двиг");
    EXPECT_EQ(sub->actions()[0]->text(), "&Сверху");
}
