// The menus and tool bars of the main window and of both constructors as their design gives them:
// every menu and item in its order, with its separators, component names and hints, the tool
// buttons in theirs with the hints of the items they carry; every title and item opens with an Alt
// letter, each letter once among its neighbours, and no constructor item has a shortcut of its own
// (the keys of the plan belong to its editing). A constructor has no status line, so its menus
// show their hints as tooltips.
#include "FormsWalkFixture.h"

#include "CreateKontU.h"
#include "CreateZUU.h"
#include "Literature.h"
#include "MainUnt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// An item of a menu ("-" a separator) or a tool button ("|" a divider): its component name,
// caption and hint.
struct MenusWalkEntry {
    // Plain pointers that own nothing: each has to point at a string literal or at bytes held in a
    // static store, since the entries are copied freely between tables and outlive the functions
    // that build them. For a menu item the name is matched with objectName() and the hint with
    // statusTip(); for a tool button the hint is matched with toolTip().
    const char* name;
    // Written without the Alt letter's mark, because '&' is removed from the window's text before
    // the two are compared. Tool button entries leave it empty: their lines are built from name
    // and hint alone.
    const char* caption;
    const char* hint;
};
// One title of a menu bar with its items in order. The order of the menus counts twice: it is
// checked against the bar, and the tool button tables pick menus by index (1 the contour, 2 the
// object, 3 the conductor, 4 the electrode, 5 the fence), so a menu put in before these shifts the
// buttons too.
struct MenusWalkMenu {
    const char* title;
    // Empty for a title that has no items under it, such as the main window's settings and exit:
    // such a menu adds its title line alone to the expected lines.
    std::vector<MenusWalkEntry> items;
};

// The name "-" is what menusWalkLine() tests for; caption and hint are not read for it.
const MenusWalkEntry kMenusWalkSeparator{"-", "", ""};
// Tested by name in menusWalkExpectButtons(), which writes it as a bare "|", the same line it
// gives a separator action of the bar.
const MenusWalkEntry kMenusWalkDivider{"|", "", ""};

// The project commands both constructors share, up to the model view.
std::vector<MenusWalkEntry> menusWalkProject()
{
    // The model view has to stay last here: the standard constructor appends its bill of materials
    // and its report straight after this list.
    return {{"mnCreateProj", "Создать...", "Создать новый проект"},
            {"mnOpenProj", "Открыть...", "Открыть существующий проект"},
            {"mnEditProj", "Редактировать...", "Редактировать параметры проекта"},
            {"mnDeleteProj", "Удалить...", "Удалить проект"},
            {"mnSaveAsProj", "Сохранить как...", "Создать копию проекта"},
            kMenusWalkSeparator,
            {"mnLinkToGrid", "Привязать к сетке", "Привязать все элементы проекта к сетке"},
            {"mnSdvig", "Сдвиг схемы ЗУ...", "Сдвиг схемы заземляющего устройства проекта"},
            {"mnRangeElement", "Порядок элементов", "Стандартный порядок размещения элементов по уровням плана"},
            kMenusWalkSeparator,
            {"mnTestShema", "Тестирование схемы", "Тестирование схемы проекта"},
            {"mnScoreProj", "Расчет модели", "Расчет модели проекта"},
            {"mnViewModel", "Просмотр расчетной модели...", "Просмотр расчетной модели проекта"}};
}

// Add, edit, delete and duplicate of a kind ("Region", "Object", ...), with their hints' nouns.
std::vector<MenusWalkEntry> menusWalkKind(const char* word, const char* added, const char* edited, const char* deleted,
                                          const char* copied, bool clone = true)
{
    // The entries point into these arrays. When the vector grows, only the QByteArray handles
    // move, not the characters they refer to, so pointers taken earlier stay valid. Held by value
    // in a type with inline storage, short names would be left dangling. Each call adds to the
    // store and nothing is removed from it.
    static std::vector<QByteArray> kept;  // the names live as long as the tables
    // Joins verb and kind into a component name, "mnAdd" and "Region" giving "mnAddRegion", and
    // returns a pointer into the stored copy rather than into the temporary.
    const auto name = [](const char* verb, const char* w) { return kept.emplace_back(QByteArray(verb) + w).constData(); };
    std::vector<MenusWalkEntry> items{{name("mnAdd", word), "Добавить...", added},
                                      {name("mnEdit", word), "Редактировать...", edited},
                                      {name("mnDelete", word), "Удалить", deleted}};
    // Without a clone item `copied` is not read, so the caller may pass an empty string. The list
    // then has three entries instead of four, which shifts the index of whatever is appended after
    // it.
    if (clone) items.push_back({name("mnClone", word), "Дублировать", copied});
    return items;
}

// Lets the tables be written as sums of lists. A braced list cannot stand as an operand, so single
// entries are wrapped in std::vector<MenusWalkEntry>{...} where they are added.
std::vector<MenusWalkEntry> operator+(std::vector<MenusWalkEntry> a, const std::vector<MenusWalkEntry>& b)
{
    // The left list is taken by value and extended in place, so in a chain of sums the temporary
    // on the left is the one that grows, and the named lists stay as they were.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<MenusWalkEntry> menusWalkObjects()
{
    // These four kinds read the same in both constructors, so one list serves both tables; the
    // contour is written out in each table because only one of them has a copy item.
    return menusWalkKind("Object", "Добавить объект", "Редактировать параметры объекта", "Удалить объект",
                         "Создать копию объекта");
}
std::vector<MenusWalkEntry> menusWalkConductors()
{
    return menusWalkKind("GorProv", "Добавить горизонтальный проводник", "Редактировать параметры горизонтального проводника",
                         "Удалить горизонтальный проводник", "Создать копию горизонтального проводника");
}
std::vector<MenusWalkEntry> menusWalkElectrodes()
{
    return menusWalkKind("VertElek", "Добавить вертикальный электрод", "Редактировать параметры вертикального электрода",
                         "Удалить вертикальный электрод", "Создать копию вертикального электрода");
}
std::vector<MenusWalkEntry> menusWalkFences()
{
    return menusWalkKind("Ograda", "Добавить участок ограждения", "Редактировать параметры участка ограждения",
                         "Удалить участок ограждения", "Создать копию участка ограждения");
}

// Its hint is also the expected tooltip of the standard constructor's btnRegionInsVertElek, so a
// change of wording here changes what that button must show.
const MenusWalkEntry kMenusWalkContourPlacement{"mnRegionInsVertElek", "Расстановка электродов...",
                                                "Расстановка вертикальных электродов по периметру контура..."};
// The button that carries this hint is btnSendToBackRegion, whose name does not follow from the
// item's by a change of prefix; the button tables therefore name it by hand and take only the hint
// from here.
const MenusWalkEntry kMenusWalkToBack{"mnRegionSendToBack", "На задний план", "Переместить контур на задний план"};
// The name starts with "mnDelete" like a kind's own delete item; its ending "All" is what keeps it
// out of the tool bar in menusWalkKindButtons().
const MenusWalkEntry kMenusWalkDeleteConductors{"mnDeleteGorProvAll", "Удалить все проводники",
                                                "Удалить все горизонтальные проводники проекта"};
const MenusWalkEntry kMenusWalkLengths{"mnVertElekEqual", "Изменение длины электродов...",
                                       "Изменение длины вертикальных электродов проекта"};
// Kept out of the tool bar by its ending "All", as the conductors' item is.
const MenusWalkEntry kMenusWalkDeleteElectrodes{"mnDeleteVertElekAll", "Удалить все электроды",
                                                "Удалить все вертикальные электроды проекта"};

// The plan constructor of the grid forms.
std::vector<MenusWalkMenu> menusWalkGridMenus()
{
    // The contour menu here has four kind items, the copy included, so menusWalkKindButtons()
    // yields four contour buttons for this window and three for the standard one.
    return {{"Проект", menusWalkProject()},
            {"Контур", menusWalkKind("Region", "Добавить контур", "Редактировать параметры контура", "Удалить контур",
                                     "Создать копию контура")
                           + std::vector<MenusWalkEntry>{kMenusWalkSeparator, kMenusWalkToBack, kMenusWalkSeparator,
                                                         kMenusWalkContourPlacement}},
            {"Объект", menusWalkObjects()},
            {"Проводник", menusWalkConductors() + std::vector<MenusWalkEntry>{kMenusWalkSeparator, kMenusWalkDeleteConductors}},
            {"Электрод",
             menusWalkElectrodes() + std::vector<MenusWalkEntry>{kMenusWalkSeparator, kMenusWalkLengths, kMenusWalkDeleteElectrodes}},
            {"Ограждение", menusWalkFences()}};
}

// The standard devices' constructor: no contour copy; the bill of materials and the report after the
// model view; the electrodes' placement along a conductor; the two-layer models; the references.
std::vector<MenusWalkMenu> menusWalkStandardMenus()
{
    // The conductor menu's sixth entry (index 5: four kind items, a separator, then the placement)
    // is read by index in menusWalkStandardButtons(); an item put in before it would give that
    // button another hint.
    return {{"Проект", menusWalkProject() + std::vector<MenusWalkEntry>{
                                                {"mnSpecMat", "Спецификация материалов...", "Просмотр спецификации материалов"},
                                                {"mnWordReport", "Экспорт отчета в Microsoft Word...", ""}}},
            {"Контур", menusWalkKind("Region", "Добавить контур", "Редактировать параметры контура", "Удалить контур", "", false)
                           + std::vector<MenusWalkEntry>{kMenusWalkSeparator, kMenusWalkToBack, kMenusWalkSeparator,
                                                         kMenusWalkContourPlacement}},
            {"Объект", menusWalkObjects()},
            {"Проводник",
             menusWalkConductors() + std::vector<MenusWalkEntry>{
                                         kMenusWalkSeparator,
                                         {"mnGorProvInsVertElek", "Расстановка электродов...",
                                          "Расстановка вертикальных электродов по длине горизонтального проводника..."},
                                         kMenusWalkDeleteConductors,
                                         {"mnTwoSloyGorProv", "Двухслойная модель земли...", ""}}},
            {"Электрод", menusWalkElectrodes() + std::vector<MenusWalkEntry>{kMenusWalkSeparator, kMenusWalkLengths,
                                                                             kMenusWalkDeleteElectrodes,
                                                                             {"mnTwoSloyVertElek", "Двухслойная модель земли...", ""}}},
            {"Ограждение", menusWalkFences()},
            {"Справочники",
             {{"mnKI", "Коэффициенты использования...",
               "Коэффициенты использования вертикальных электродов и горизонтального проводника"},
              {"N21", "Вспомогательный расчет...",
               "Расчет по методикам: Долин П.А. Справочник по технике безопасности (1982); РД 153-34.3-35.125-99"}}}};
}

// A kind's buttons with the hints of the items they carry.
std::vector<MenusWalkEntry> menusWalkKindButtons(const std::vector<MenusWalkEntry>& items)
{
    // Holds the button names for as long as the entries point to them, as the store of item names
    // in menusWalkKind() does.
    static std::vector<QByteArray> kept;
    // The buttons come in the order of the items, so a menu reordered in its table expects its
    // buttons reordered as well.
    std::vector<MenusWalkEntry> buttons;
    for (const MenusWalkEntry& i : items) {
        const QByteArray name(i.name);
        // Separators and items of other verbs fall out here: of the contour menu,
        // "mnRegionSendToBack" and "mnRegionInsVertElek" begin with none of the four prefixes, and
        // their buttons are added by the callers.
        if (!name.startsWith("mnAdd") && !name.startsWith("mnEdit") && !name.startsWith("mnDelete") && !name.startsWith("mnClone"))
            continue;
        // Drops the items that delete a whole kind: "mnDeleteGorProvAll" passes the prefix test
        // above but has no button in the tables.
        if (name.endsWith("All")) continue;
        // The two letters "mn" give way to "btn": "mnAddRegion" becomes "btnAddRegion". The hint
        // pointer is passed on as it is, so button and item are held to one wording.
        buttons.push_back({kept.emplace_back("btn" + name.mid(2)).constData(), "", i.hint});
    }
    return buttons;
}

std::vector<MenusWalkEntry> menusWalkMoveButtons()
{
    // Clockwise from the left. No menu item stands behind these in the tables, so their hints are
    // written here in full.
    return {{"btnL", "", "Переместить элемент влево"},
            {"btnLU", "", "Переместить элемент влево-вверх"},
            {"btnU", "", "Переместить элемент вверх"},
            {"btnRU", "", "Переместить элемент вправо-вверх"},
            {"btnR", "", "Переместить элемент вправо"},
            {"btnRD", "", "Переместить элемент вправо-вниз"},
            {"btnD", "", "Переместить элемент вниз"},
            {"btnLD", "", "Переместить элемент влево-вниз"}};
}

std::vector<MenusWalkEntry> menusWalkProjectButtons()
{
    // The hints repeat those of menusWalkProject() as separate text: a hint changed there has to
    // be changed here too.
    return {{"btnCreateProj", "", "Создать новый проект"},
            {"btnOpenProj", "", "Открыть существующий проект"},
            {"btnRangeElement", "", "Стандартный порядок размещения элементов по уровням плана"},
            {"btnTestShema", "", "Тестирование схемы проекта"},
            {"btnScoreProj", "", "Расчет модели проекта"},
            {"btnViewModel", "", "Просмотр расчетной модели проекта"}};
}

std::vector<MenusWalkEntry> menusWalkGridButtons()
{
    // A local table, gone when the function returns. The buttons built from it stay valid because
    // they copy pointers to literals and to stored names, not to the table itself.
    const std::vector<MenusWalkMenu> menus = menusWalkGridMenus();
    return menusWalkProjectButtons() + std::vector<MenusWalkEntry>{kMenusWalkDivider} + menusWalkKindButtons(menus[1].items)
           + std::vector<MenusWalkEntry>{{"btnSendToBackRegion", "", kMenusWalkToBack.hint}, kMenusWalkDivider}
           + menusWalkKindButtons(menus[2].items) + std::vector<MenusWalkEntry>{kMenusWalkDivider}
           + menusWalkKindButtons(menus[3].items) + std::vector<MenusWalkEntry>{kMenusWalkDivider}
           + menusWalkKindButtons(menus[4].items) + std::vector<MenusWalkEntry>{kMenusWalkDivider}
           + menusWalkKindButtons(menus[5].items) + std::vector<MenusWalkEntry>{kMenusWalkDivider} + menusWalkMoveButtons();
}

std::vector<MenusWalkEntry> menusWalkStandardButtons()
{
    const std::vector<MenusWalkMenu> menus = menusWalkStandardMenus();
    // This hint is spelled out because the menu's own report item, mnWordReport, has an empty one
    // to take it from.
    return menusWalkProjectButtons() + std::vector<MenusWalkEntry>{{"btnWordReport", "", "Экспорт отчета в Microsoft Word"},
                                                                  kMenusWalkDivider}
           + menusWalkKindButtons(menus[1].items)
           + std::vector<MenusWalkEntry>{{"btnSendToBackRegion", "", kMenusWalkToBack.hint},
                                         {"btnRegionInsVertElek", "", kMenusWalkContourPlacement.hint}, kMenusWalkDivider}
           + menusWalkKindButtons(menus[2].items) + std::vector<MenusWalkEntry>{kMenusWalkDivider}
           + menusWalkKindButtons(menus[3].items)
           + std::vector<MenusWalkEntry>{{"btnGorProvInsVertElek", "", menus[3].items[5].hint}, kMenusWalkDivider}
           + menusWalkKindButtons(menus[4].items) + std::vector<MenusWalkEntry>{kMenusWalkDivider}
           + menusWalkKindButtons(menus[5].items) + std::vector<MenusWalkEntry>{kMenusWalkDivider} + menusWalkMoveButtons();
}

// The main window: its lists, the books, the constructor, the settings, help and the exit.
std::vector<MenusWalkMenu> menusWalkMainMenus()
{
    // Keeps both the component names and the UTF-8 text of the books, which come from a
    // QStringList at run time and so have no literal to point to.
    static std::vector<QByteArray> books;
    std::vector<MenusWalkEntry> literature;
    const QStringList& list = literature::menuBooks();
    for (int i = 0; i < list.size(); ++i) {
        // The separator goes in before the twelfth book (index 11) and takes no number: the books
        // on either side of it are N149 and N150.
        if (i == 11) literature.push_back(kMenusWalkSeparator);
        // The names follow the position in the list, N139 for the first book, so a book inserted
        // in the middle renames the ones after it.
        const char* name = books.emplace_back("N" + QByteArray::number(139 + i)).constData();
        const char* book = books.emplace_back(list[i].toUtf8()).constData();
        // The title serves as caption and hint alike, so the window has to give the full title in
        // its status tip as well.
        literature.push_back({name, book, book});
    }
    return {{"Расчеты",
             {{"N9", "Одиночные заземлители...", "Выбор расчета сопротивления растеканию одиночного заземлителя"},
              {"N8", "Сложные заземляющие устройства...", "Выбор расчета сопротивления растеканию сложного заземляющего устройства"},
              {"N20", "Заземляющие свойства строительных конструкций...",
               "Выбор расчета сопротивления растеканию строительной конструкции"}}},
            {"Литература", literature},
            {"Конструкторы", {{"N191", "Стандартное заземляющее устройство...", ""}}},
            {"Параметры", {}},
            {"Помощь", {{"N33", "Справка...", ""}, {"N83", "Справочник методик расчетов...", ""}, {"N30", "О программе", ""}}},
            {"Выход", {}}};
}

// What the user reads of an item: its caption without the letter's mark.
QString menusWalkPlain(const QAction* a) { return QString(a->text()).remove(u'&'); }

// The line of a table's menu entry and of an item as the window has it.
QString menusWalkLine(const QString& menu, const MenusWalkEntry& e)
{
    // Separators carry no name, so those of one menu all give the same line; the menu's title in
    // it tells them from the separators of other menus.
    if (QByteArray(e.name) == "-") return menu + QStringLiteral(" ―");
    // The format has to stay the same as in the overload for QAction below, since the two results
    // are compared as whole strings. All four values go into a single arg() call, so a "%1" inside
    // a caption would not be taken for a place to fill.
    return QStringLiteral("%1 > %2 «%3» [%4]").arg(menu, QString::fromUtf8(e.name), QString::fromUtf8(e.caption), QString::fromUtf8(e.hint));
}
QString menusWalkLine(const QString& menu, const QAction* a)
{
    if (a->isSeparator()) return menu + QStringLiteral(" ―");
    // The hint is read from the status tip, not from the tooltip, which Qt fills with the caption
    // when none is set: an item with no hint thus reads "[]".
    return QStringLiteral("%1 > %2 «%3» [%4]").arg(menu, a->objectName(), menusWalkPlain(a), a->statusTip());
}

// The Alt letters of a menu's visible items that are missing or taken twice, and the items with a
// shortcut where none may be.
QStringList menusWalkLetterFaults(const QString& where, const QList<QAction*>& actions, bool noShortcuts)
{
    QStringList faults, letters;
    for (const QAction* a : actions) {
        // Hidden items are left out, so a letter they hold stays free for a visible neighbour.
        if (!a->isVisible() || a->isSeparator()) continue;
        // The character after the first '&', in lower case so that the two cases of a letter count
        // as one: "&Создать..." gives "с". A text without '&' gives an empty string.
        const QString letter = a->text().section(u'&', 1).left(1).toLower();
        // The missing letter is tested first; otherwise the second item without a letter would be
        // reported as taking an empty one twice.
        if (letter.isEmpty()) faults << QStringLiteral("%1: «%2» has no Alt letter").arg(where, menusWalkPlain(a));
        else if (letters.contains(letter)) faults << QStringLiteral("%1: «%2» takes the letter %3 twice").arg(where, menusWalkPlain(a), letter);
        letters << letter;
        // Asked for the constructors only: the main window's items may have shortcuts.
        if (noShortcuts && !a->shortcut().isEmpty())
            faults << QStringLiteral("%1: «%2» has the shortcut %3").arg(where, menusWalkPlain(a), a->shortcut().toString());
    }
    return faults;
}

// How the lines a window shows differ from its table's: lines missing, lines of its own, or the
// first line out of its order.
QStringList menusWalkDiff(const QStringList& shown, const QStringList& expected)
{
    QStringList out;
    for (const QString& line : expected)
        if (!shown.contains(line)) out << QStringLiteral("missing: ") + line;
    for (const QString& line : shown)
        if (!expected.contains(line)) out << QStringLiteral("not in the table: ") + line;
    // Order is looked at only once both sides hold the same lines, as a missing line would make
    // the ones after it seem displaced.
    if (out.isEmpty())
        for (qsizetype i = 0; i < shown.size() && i < expected.size(); ++i)
            if (shown[i] != expected[i]) {
                out << QStringLiteral("out of order: ") + shown[i] + QStringLiteral(" stands where the table has ") + expected[i];
                // One line out of place moves those behind it, so the first is enough to find the
                // cause.
                break;
            }
    return out;
}

// A window's menu bar against its table: the lines of both, and the faults of its letters and of
// its hints' display.
void menusWalkExpectMenus(QMenuBar* bar, const std::vector<MenusWalkMenu>& table, bool constructor)
{
    // A failed ASSERT leaves this helper only, not the test that called it: a constructor without
    // its menu bar still gets its tool bar checked, and the main window is still deleted.
    ASSERT_NE(bar, nullptr);
    QStringList expected, shown;
    for (const MenusWalkMenu& m : table) {
        expected << QString::fromUtf8(m.title);
        for (const MenusWalkEntry& e : m.items) expected << menusWalkLine(QString::fromUtf8(m.title), e);
    }
    // The titles are neighbours of one another, so their letters are compared among themselves
    // here, and each menu's items separately below.
    QStringList faults = menusWalkLetterFaults(QStringLiteral("the bar"), bar->actions(), constructor);
    for (const QAction* top : bar->actions()) {
        // QAction keeps its visibility as a flag of its own, so the check works on a window that
        // was not shown.
        if (!top->isVisible()) continue;
        const QString title = menusWalkPlain(top);
        // The titles go in the same list as the items, in the same sequence as the expected lines,
        // so one comparison covers the order of the menus and of what they hold.
        shown << title;
        const QMenu* menu = top->menu();
        // A title without a menu adds its own line and nothing more, which matches a table entry
        // with no items.
        if (!menu) continue;
        faults += menusWalkLetterFaults(title, menu->actions(), constructor);
        // QMenu does not show its actions' tooltips unless toolTipsVisible is set, so right texts
        // alone would not reach the user.
        if (constructor && !menu->toolTipsVisible()) faults << title + QStringLiteral(": its hints never show");
        for (const QAction* a : menu->actions()) {
            if (!a->isVisible()) continue;
            shown << menusWalkLine(title, a);
            // The tooltip the menu shows is the hint.
            if (constructor && !a->isSeparator() && !a->statusTip().isEmpty() && a->toolTip() != a->statusTip())
                faults << QStringLiteral("%1: «%2» shows «%3» for its hint").arg(title, menusWalkPlain(a), a->toolTip());
        }
    }
    // Both sides are gathered in full before anything is expected, so one failure message lists
    // every difference of the window instead of stopping at the first.
    EXPECT_TRUE(menusWalkDiff(shown, expected).isEmpty()) << menusWalkDiff(shown, expected).join(u'\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The buttons of a tool bar, its dividers between them, against the table.
void menusWalkExpectButtons(QToolBar* bar, const std::vector<MenusWalkEntry>& table)
{
    ASSERT_NE(bar, nullptr);
    QStringList expected, shown;
    for (const MenusWalkEntry& e : table)
        expected << (QByteArray(e.name) == "|" ? QStringLiteral("|") : QString::fromUtf8(e.name) + QStringLiteral(" [") + QString::fromUtf8(e.hint) + u']');
    for (QAction* a : bar->actions()) {
        if (!a->isVisible()) continue;
        // A separator has no QToolButton, so it is recognised before the cast. Actions whose
        // widget is of another type add no line.
        if (a->isSeparator()) shown << QStringLiteral("|");
        else if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
            shown << b->objectName() + QStringLiteral(" [") + b->toolTip() + u']';
    }
    // The dividers are lines like the buttons, so a group of buttons on the wrong side of one
    // shows up as out of order.
    EXPECT_TRUE(menusWalkDiff(shown, expected).isEmpty()) << menusWalkDiff(shown, expected).join(u'\n').toStdString();
}

using MenusWalk = walk::FormsData;

TEST_F(MenusWalk, MainWindowAsItsDesignGivesIt)
{
    // The window goes into the global pointer, as code that reaches it through MainForm would
    // expect, and the pointer is cleared after the delete so that no later test finds a dangling
    // one.
    MainForm = new TMainForm;
    // Not a constructor: shortcuts are allowed here, and the hints are compared as status tips
    // without being required as tooltips.
    menusWalkExpectMenus(MainForm->menuBar(), menusWalkMainMenus(), false);
    delete MainForm;
    MainForm = nullptr;
}

TEST_F(MenusWalk, PlanConstructorAsItsDesignGivesIt)
{
    zu::TCreateZUF window;
    // The mode is set before the menus are read, as the table describes the window the grid forms
    // use.
    window.CreateZUTipZU = zu::kModeGridElectrodes;
    menusWalkExpectMenus(window.findChild<QMenuBar*>(QStringLiteral("MainMenu1")), menusWalkGridMenus(), true);
    menusWalkExpectButtons(window.findChild<QToolBar*>(QStringLiteral("ToolBar1")), menusWalkGridButtons());
}

TEST_F(MenusWalk, StandardConstructorAsItsDesignGivesIt)
{
    kont::TCreateKontF window;
    // The bars are found by object name; a renamed one comes back null and fails the check at the
    // top of the helper.
    menusWalkExpectMenus(window.findChild<QMenuBar*>(QStringLiteral("MainMenu1")), menusWalkStandardMenus(), true);
    menusWalkExpectButtons(window.findChild<QToolBar*>(QStringLiteral("ToolBar1")), menusWalkStandardButtons());
}

}  // namespace
