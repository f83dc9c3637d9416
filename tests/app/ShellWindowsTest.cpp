// The windows of the shell driven offscreen: the main window's menus and status line, the
// calculation list, the comparison window, the methods reference and the method window.
#include "AppFiles.h"
#include "CompUnit.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DlgCommon.h"
#include "DbMemo.h"
#include "DbTable.h"
#include "FormRegistry.h"
#include "HelpUnit.h"
#include "Literature.h"
#include "MainUnt.h"
#include "Messages.h"
#include "PrimUnit.h"
#include "ScreenFit.h"
#include "ScrollBox.h"
#include "SubMenuU.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QDialog>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct ShellTest : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder boxes;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
        app::setButtonsDir(testsupport::sourceDir() + QStringLiteral("/buttons"));
    }
    void TearDown() override
    {
        delete MainForm;
        MainForm = nullptr;
        app::tearDownData();
        app::setButtonsDir({});
    }

    DbTable* prim() const { return DataModule1->tblPrim; }
    void locate(int record) const { prim()->setRecNo(record); }
};

}  // namespace

TEST_F(ShellTest, MainWindowMenuTreeByComponentNames)
{
    MainForm = new TMainForm;
    EXPECT_EQ(MainForm->windowTitle(), "Программа Tolmar ZU 3.2.");
    const auto action = [](const char* name) { return MainForm->findChild<QAction*>(QString::fromLatin1(name)); };
    const auto menu = [](const char* name) { return MainForm->findChild<QMenu*>(QString::fromLatin1(name)); };

    // Every menu of the bar and every item of its menus opens with an Alt letter, each letter
    // once per menu.
    const auto plain = [](const QAction* a) { return a->text().remove(u'&'); };
    const auto letters = [](const QList<QAction*>& items) {
        QStringList keys;
        for (const QAction* a : items)
            if (!a->isSeparator()) keys << a->text().section(u'&', 1).left(1).toLower();
        return keys;
    };
    QStringList top;
    for (QAction* a : MainForm->menuBar()->actions()) top << plain(a);
    EXPECT_EQ(top, QStringList({"Расчеты", "Литература", "Конструкторы", "Параметры", "Помощь", "Выход"}));
    for (const QList<QAction*>& items : {MainForm->menuBar()->actions(), menu("N1")->actions(), menu("N84")->actions(),
                                          menu("N190")->actions(), menu("N26")->actions()}) {
        const QStringList keys = letters(items);
        EXPECT_FALSE(keys.contains(QString())) << keys.join(' ').toStdString();
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << keys.join(' ').toStdString();
    }

    ASSERT_TRUE(menu("N1"));
    EXPECT_EQ(menu("N1")->actions(), QList<QAction*>({action("N9"), action("N8"), action("N20")}));
    EXPECT_EQ(plain(action("N9")), "Одиночные заземлители...");
    EXPECT_EQ(action("N9")->statusTip(), "Выбор расчета сопротивления растеканию одиночного заземлителя");
    EXPECT_EQ(action("N8")->statusTip(), "Выбор расчета сопротивления растеканию сложного заземляющего устройства");
    EXPECT_EQ(plain(action("N20")), "Заземляющие свойства строительных конструкций...");
    EXPECT_EQ(action("N20")->statusTip(), "Выбор расчета сопротивления растеканию строительной конструкции");

    ASSERT_TRUE(menu("N84"));
    QStringList books;
    int separatorAt = -1;
    const QList<QAction*> items = menu("N84")->actions();
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->isSeparator()) {
            separatorAt = i;
            continue;
        }
        EXPECT_EQ(plain(items[i]), items[i]->statusTip());
        books << items[i]->statusTip();
    }
    EXPECT_EQ(books, literature::menuBooks());
    EXPECT_EQ(separatorAt, 11);

    EXPECT_EQ(menu("N190")->actions(), QList<QAction*>({action("N191")}));
    EXPECT_EQ(plain(action("N191")), "Стандартное заземляющее устройство...");
    EXPECT_EQ(plain(action("N50")), "Параметры");
    EXPECT_EQ(menu("N26")->actions(), QList<QAction*>({action("N33"), action("N83"), action("N30")}));
    EXPECT_EQ(plain(action("N33")), "Справка...");
    EXPECT_EQ(plain(action("N83")), "Справочник методик расчетов...");
    EXPECT_EQ(plain(action("N30")), "О программе");
    EXPECT_EQ(plain(action("N7")), "Выход");

    // The status line shows the hint of the item under the mouse.
    QStatusTipEvent tip(action("N8")->statusTip());
    QApplication::sendEvent(MainForm, &tip);
    EXPECT_EQ(MainForm->Memo1->text(), action("N8")->statusTip());
}

TEST_F(ShellTest, OpenCalculationFormOpensOnlyBoundTexts)
{
    MainForm = new TMainForm;
    int made = 0;
    app::bindForm(QStringLiteral("TPSferaFm"), [&made] {
        ++made;
        auto* d = new QDialog;
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    MainForm->OpenCalculationForm(QStringLiteral("-------"));
    MainForm->OpenCalculationForm(QString());
    MainForm->OpenCalculationForm(QStringLiteral("Полусферический заземлитель на поверхности земли"));
    EXPECT_EQ(made, 0);
    MainForm->OpenCalculationForm(QStringLiteral("Полусферический заземлитель на поверхности земли..."));
    EXPECT_EQ(made, 1);
    // A form not built yet says so in the status line instead of doing nothing.
    MainForm->OpenCalculationForm(QStringLiteral("Кольцевой заземлитель в земле..."));
    EXPECT_EQ(MainForm->Memo1->text(), "Расчет «Кольцевой заземлитель в земле.» в этой версии программы еще не доступен.");
    app::destroyForms();
}

TEST_F(ShellTest, CalculationListShowsMethodLiteratureAndReturnsTheChoice)
{
    TSubMenuF* f = subMenuF();
    f->SetListTitle(QStringLiteral("Одиночные заземлители."));
    f->FillList(app::calcListTexts(app::CalcListKind::Single));
    ASSERT_EQ(f->ListBox1->count(), 39);
    const QString separator = f->ListBox1->item(2)->text();
    EXPECT_TRUE(separator.startsWith(u'-'));
    EXPECT_EQ(separator, f->MakeSeparatorLine());
    EXPECT_EQ(separator.count(u'-'), separator.size());

    f->ListBox1->setCurrentRow(0);  // "Кольцевой заземлитель в земле..."
    EXPECT_EQ(prim()->asString("MenuName"), "Кольцевой заземлитель в земле...");
    // The pictures come with the forms: until then the status line names the missing file
    // and the form not built yet, and the picture area holds a placeholder.
    EXPECT_EQ(f->lblStatus->text(), "Расчет «Кольцевой заземлитель в земле.» в этой версии программы еще не доступен. "
                                    "Графический файл dkoltso.bmp не найден.");
    EXPECT_EQ(f->Image1->text(), "Рисунок отсутствует");
    // Stepping through the list with the arrow keys never stops at a message box.
    f->ListBox1->setFocus();
    for (int i = 0; i < 6; ++i) QTest::keyClick(f->ListBox1, Qt::Key_Down);
    EXPECT_EQ(f->ListBox1->currentRow(), 6);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join("|").toStdString();
    f->ListBox1->setCurrentRow(0);
    EXPECT_FALSE(f->ScrollBox1->texts().isEmpty());
    EXPECT_EQ(f->ScrollBox1->pictures().size(), 1);
    EXPECT_TRUE(f->btnOK->isEnabled());
    EXPECT_TRUE(f->btnScore1->isEnabled());
    EXPECT_FALSE(f->btnCompare->isEnabled());

    const QStringList literature = f->MemoLiter->toPlainText().split(u'\n');
    ASSERT_EQ(literature.size(), 2);
    EXPECT_TRUE(literature[0].startsWith(QStringLiteral("1. Бургсдорф")));
    EXPECT_TRUE(literature[1].startsWith(QStringLiteral("2. Руководство по проектированию")));
    f->chkLiterNum->setChecked(false);
    EXPECT_TRUE(f->MemoLiter->toPlainText().startsWith(QStringLiteral("Бургсдорф")));
    EXPECT_FALSE(f->MemoLiter->toPlainText().endsWith(u'\n'));
    f->chkLiterNum->setChecked(true);

    f->ListBox1->setCurrentRow(2);  // a separator
    EXPECT_FALSE(f->btnOK->isEnabled());
    EXPECT_FALSE(f->btnScore2->isEnabled());
    EXPECT_TRUE(f->ScrollBox1->components().isEmpty());
    EXPECT_TRUE(f->MemoLiter->toPlainText().isEmpty());
    f->ListBox1DblClick();  // does nothing on a separator
    EXPECT_EQ(f->result(), 0);

    f->ListBox1->setCurrentRow(3);
    f->done(QDialog::Accepted);
    EXPECT_EQ(ChosenCalculation, "Круглая пластина в земле...");
    f->done(QDialog::Rejected);
    EXPECT_TRUE(ChosenCalculation.isEmpty());
}

TEST_F(ShellTest, ComparisonNeedsBothSlotsAndShowsBothMethods)
{
    TSubMenuF* f = subMenuF();
    f->FillList(app::calcListTexts(app::CalcListKind::Single));
    CompareSlot1 = CompareSlot2 = -1;
    f->ListBox1->setCurrentRow(0);
    f->btnScore1Click();
    EXPECT_FALSE(f->btnCompare->isEnabled());
    f->FillList(app::calcListTexts(app::CalcListKind::Structures));  // slots survive another list
    f->ListBox1->setCurrentRow(16);  // "Рудное месторождение..."
    f->btnScore2Click();
    EXPECT_TRUE(f->btnCompare->isEnabled());

    TCompForm* c = compForm();
    c->FormShow();
    EXPECT_EQ(c->left.lblScore->text(), "Кольцевой заземлитель в земле...");
    EXPECT_EQ(c->right.lblScore->text(), "Рудное месторождение...");
    EXPECT_FALSE(c->left.ScrollBox->texts().isEmpty());
    EXPECT_EQ(c->right.ScrollBox->pictures().size(), 2);
    EXPECT_TRUE(c->right.MemoLiter->toPlainText().startsWith(QStringLiteral("1. ")));
    EXPECT_EQ(prim()->asString("MenuName"), "Кольцевой заземлитель в земле...");  // left on the first method
    CompareSlot1 = CompareSlot2 = -1;
}

TEST_F(ShellTest, LiteratureListGroupsTheCalculationsOfOneBook)
{
    // A book of the complex list only: its calculations and no separator at the top.
    const QString hakel = literature::menuBooks()[16];
    const QStringList hakelList = literature::calculationsOfBook(literature::menuNamesOfBook(hakel));
    EXPECT_EQ(hakelList, QStringList({"Вертикальные электролитические электроды Hakel (2-слойная модель)...",
                                      "Горизонтальные электролитические электроды Hakel (2-слойная модель)..."}));
    // Groups in the order single, complex, structures, each in list order, with separators
    // between them; a name cited twice comes twice.
    const QStringList grouped = literature::calculationsOfBook(
        {"Рудное месторождение...", "Лучевой заземлитель в земле...", "Кольцевой заземлитель в земле...",
         "Лучевой заземлитель в земле..."});
    EXPECT_EQ(grouped, QStringList({"Кольцевой заземлитель в земле...", "-", "Лучевой заземлитель в земле...",
                                    "Лучевой заземлитель в земле...", "-", "Рудное месторождение..."}));
    EXPECT_TRUE(literature::calculationsOfBook({}).isEmpty());
    // The book is a bound value: quotes in it find nothing and change nothing.
    EXPECT_TRUE(literature::menuNamesOfBook(QStringLiteral("x\" or \"1\"=\"1")).isEmpty());
    EXPECT_TRUE(literature::menuNamesOfBook(QStringLiteral("x' or '1'='1")).isEmpty());
    // The special-functions handbook is cited, but not offered in the menu.
    EXPECT_EQ(literature::pickListBooks().size(), 18);
    EXPECT_EQ(literature::menuNamesOfBook(literature::pickListBooks()[10]),
              QStringList({"Контурный заземлитель в земле с непрерывным изменением удельного сопротивления по "
                           "глубине..."}));
}

TEST_F(ShellTest, RendererDrawsEachMarkWithTheDrawersOfTheRecord)
{
    TScrollBox box;
    box.resize(600, 400);
    int calls = 0;
    for (const char* name : {"TKonturNF.DrawFormulaR0", "TKonturNF.DrawFormulaPekvLine1",
                             "TKonturNF.DrawFormulaPekvLine2", "TKonturNF.DrawFormulaPekvLine3",
                             "TKonturNF.DrawFormulaR"})
        ASSERT_TRUE(app::bindDrawer(QString::fromLatin1(name), [&calls](draw::Bitmap& bm, int) {
            ++calls;
            bm = draw::Bitmap(100 + calls, 30);
        }));
    // Record 49: three marks yield five pictures, the last mark without a line break too.
    TPrimForm::RenderText(&box, QStringLiteral("Текст\n{r0}\n\n{ρЭ}\nгде\n{R}"), 49, false);
    EXPECT_EQ(calls, 5);
    ASSERT_EQ(box.pictures().size(), 5);
    EXPECT_EQ(box.pictures()[4]->width(), 105);
    EXPECT_EQ(box.pictures()[0]->x(), 4);
    ASSERT_EQ(box.texts().size(), 3);
    EXPECT_GT(box.texts()[1]->height(), 0);  // a blank line keeps the height of a line
    box.alignPictures(true);
    EXPECT_EQ(box.pictures()[0]->x(), (box.clientWidth() - 101) / 2);
    EXPECT_EQ(box.texts()[0]->x(), 4);
    // Pictures and labels go down the page one under the other.
    int y = 0;
    for (QLabel* l : box.components()) {
        EXPECT_GE(l->y(), y);
        y = l->y() + l->height();
    }

    // A form not built yet draws nothing; an empty text gives nothing.
    TPrimForm::RenderText(&box, QStringLiteral("{R}"), 22, true);
    ASSERT_EQ(box.pictures().size(), 1);
    EXPECT_EQ(box.pictures()[0]->height(), 0);
    TPrimForm::RenderText(&box, QString(), 22, true);
    EXPECT_TRUE(box.components().isEmpty());
}

TEST_F(ShellTest, MethodsReferenceChecksBeforePreviewAndStoresOnClosing)
{
    TPrimForm* f = primForm();
    locate(22);
    f->chkAutoPreview->setChecked(true);
    EXPECT_FALSE(f->ScrollBox1->components().isEmpty());
    EXPECT_TRUE(f->btnPreview->isEnabled());

    // A template with text before a mark: the line is selected and the preview cleared.
    boxes.clear();
    f->DBMemo1->setPlainText(QStringLiteral("Первая строка\nвторая {R}"));
    EXPECT_EQ(prim()->state(), DbState::Edit);
    EXPECT_FALSE(f->CheckTemplate());
    ASSERT_EQ(boxes.texts(msg::Kind::Error).size(), 1);
    EXPECT_EQ(f->DBMemo1->textCursor().selectedText(), "вторая {R}");
    // Saving such a template is refused after the check's own message.
    boxes.clear();
    EXPECT_FALSE(prim()->post());
    EXPECT_EQ(boxes.texts(msg::Kind::Error).size(), 1);
    EXPECT_EQ(prim()->state(), DbState::Edit);
    // Closing stores the record through the same check: refused again, the dialog stays.
    EXPECT_FALSE(f->FormCloseQuery());
    ASSERT_EQ(boxes.texts(msg::Kind::Error).size(), 2);
    EXPECT_EQ(boxes.texts(msg::Kind::Error).last(), boxes.texts(msg::Kind::Error).first());
    EXPECT_EQ(prim()->state(), DbState::Edit);
    prim()->cancel();
    EXPECT_TRUE(f->FormCloseQuery());
    EXPECT_EQ(prim()->asString("Prim"), f->DBMemo1->toPlainText());
    EXPECT_TRUE(f->CheckTemplate());
}

namespace {

// The names a column of the methods reference shows cut, while the window is narrower than the
// screen's room (the cell's margins beside the text; a window as wide as the room may still cut).
QStringList methodsReferenceCutNames(const TPrimForm* f, const DbGrid* grid, const QString& field, int& rows)
{
    const int column = grid->horizontalHeader()->logicalIndex(dlg::columnOf(grid, field));
    const QFontMetrics fm(grid->font());
    QStringList cut;
    for (int row = 0; row < grid->model()->rowCount(); ++row, ++rows) {
        const QString name = grid->model()->index(row, column).data().toString();
        if (fm.horizontalAdvance(name) + 8 > grid->columnWidth(column) && f->width() < ScreenRoom(f).width())
            cut << QStringLiteral("%1 in %2 px").arg(name).arg(grid->columnWidth(column));
    }
    return cut;
}

}  // namespace

// The books of every calculation read whole in the methods reference, as far as the screen has
// the room: at 1280 x 720 they ended "- 3-е изд., ..." with 368 px of the screen unused.
TEST_F(ShellTest, MethodsReferenceShowsTheBooksWhole)
{
    // A window of the program stands shown, as the main window does: the desktop's frame is
    // known by it when the reference opens (else the room is guessed at under a usual frame).
    QWidget shown;
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    TPrimForm* f = primForm();
    f->show();
    QApplication::processEvents();
    DbGrid* grid = f->DBGrid2;
    ASSERT_GE(dlg::columnOf(grid, QStringLiteral("BookName")), 0);
    const int room = ScreenRoom(f).width();
    int books = 0;
    QStringList cut;
    for (int record = 1; record <= prim()->recordCount(); ++record) {
        locate(record);
        QApplication::processEvents();
        cut << methodsReferenceCutNames(f, grid, QStringLiteral("BookName"), books);
    }
    EXPECT_GT(books, 0);
    EXPECT_TRUE(cut.isEmpty()) << "the window " << f->width() << " px wide of " << room << ": " << cut.size() << " cut, "
                               << cut.mid(0, 3).join(u'|').toStdString();
    f->hide();
}

// The calculations' names read whole as far as the screen has the room: "Горизонтальная сетка с
// вертикальными электродами в многослойной земле (2-..." was cut with 520 px of the window beside.
TEST_F(ShellTest, MethodsReferenceShowsTheCalculationsWhole)
{
    QWidget shown;
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    TPrimForm* f = primForm();
    f->show();
    QApplication::processEvents();
    DbGrid* grid = f->DBGrid1;
    ASSERT_GE(dlg::columnOf(grid, QStringLiteral("MenuName")), 0);
    const int room = ScreenRoom(f).width();
    int calculations = 0;
    const QStringList cut = methodsReferenceCutNames(f, grid, QStringLiteral("MenuName"), calculations);
    EXPECT_GT(calculations, 70);
    EXPECT_TRUE(cut.isEmpty()) << "the window " << f->width() << " px wide of " << room << ": " << cut.size() << " cut, "
                               << cut.mid(0, 3).join(u'|').toStdString();
    // The name column takes the width beside the file names: none of the window stays empty.
    int columns = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) columns += grid->columnWidth(c);
    EXPECT_GE(columns, grid->viewport()->width() - 2);
    f->hide();
}

TEST_F(ShellTest, MethodWindowFindsTheMethodByTheActiveCaption)
{
    THelpForm* f = helpForm();
    f->ShowFor(QStringLiteral("Трубопровод в земле."));
    EXPECT_EQ(prim()->asString("MenuName"), "Трубопровод в земле...");
    EXPECT_FALSE(f->ScrollBox1->components().isEmpty());
    EXPECT_TRUE(f->MemoLiter->toPlainText().startsWith(QStringLiteral("1. Нормы проектирования")));
    EXPECT_GT(f->ScrollBox1->y(), f->lblScore1->y() + f->lblScore1->height());
    f->ShowFor(QStringLiteral("Окно без методики."));
    EXPECT_TRUE(f->ScrollBox1->components().isEmpty());
    EXPECT_TRUE(f->MemoLiter->toPlainText().isEmpty());
}
