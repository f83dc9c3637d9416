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
