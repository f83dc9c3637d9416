/*
 * Builds the main window and routes each of its menu items to a list, a dialog, help or the
 * program's end. The three calculation lists and the book menu all meet in ShowCalcList, which
 * runs the shared list dialog and then hands ChosenCalculation to OpenCalculationForm. Hints
 * travel as status tip events from the menu actions to Memo1, which also shows the messages for
 * forms and dialogs that are not available. Closing by any route passes through closeEvent, where
 * the program's end can still be refused.
 */
#include "MainUnt.h"

#include "MenuKeys.h"

#include "AboutUnit.h"
#include "AliasRegistry.h"
#include "Emblem.h"
#include "FormRegistry.h"
#include "HelpWindow.h"
#include "Literature.h"
#include "Messages.h"
#include "PrimUnit.h"
#include "ProgramEnd.h"
#include "ProgramFolders.h"
#include "SubMenuU.h"
#include "UserSettings.h"
#include "WindowOwners.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QVBoxLayout>

// Null until assigned from outside: the constructor does not set it.
TMainForm* MainForm = nullptr;

namespace {

// The client area of the main window: the program's name over a quiet background.
class MainBackground : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Everything is placed from the current height and width, so a resize needs no stored layout.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(232, 238, 246));
        g.setColorAt(1, QColor(196, 208, 224));
        p.fillRect(rect(), g);
        // The emblem takes a quarter of the height, held between 96 and 220 pixels: a height of
        // 600 gives 150, 300 gives 96 and 1000 gives 220. At height 600 its top is 300 - 150 + 10
        // = 160, and the name below starts at 160 + 150 + 16 = 326.
        const int size = std::min(220, std::max(96, height() / 4));
        const QPixmap pm = app::emblem(size);
        const int top = height() / 2 - size + 10;
        p.setOpacity(0.9);
        p.drawPixmap((width() - size) / 2, top, pm);
        // The painter keeps its opacity, so without this reset the texts below would be drawn
        // translucent as well.
        p.setOpacity(1);
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(48);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        const QRect name(0, top + size + 16, width(), 60);
        p.drawText(name, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Tolmar ZU 3.2"));
        QFont s = font();
        s.setPixelSize(18);
        p.setFont(s);
        p.setPen(QColor(40, 52, 80));
        p.drawText(QRect(0, name.bottom() + 4, width(), 28), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Программа расчета сопротивления заземляющих устройств"));
        s.setPixelSize(13);
        p.setFont(s);
        p.setPen(QColor(80, 92, 120));
        p.drawText(QRect(0, name.bottom() + 36, width(), 24), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Выберите расчет в меню \"Расчеты\""));
    }
};

}  // namespace

// Builds the window in one pass: data alias, menus, central area, F1. A failed alias is reported
// and construction goes on, so the menus exist either way.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Программа Tolmar ZU 3.2."));
    setWindowIcon(app::emblem(64));
    windowowners::setProgramWindow(this);  // the help and the report stand over it

    // FormCreate: the alias of the data folder (beside the executable or the user's own). A
    // configuration that cannot be written is worth a message, not the end of the start.
    const alias::Result aliasResult = alias::setUp(folders::dataDir());
    if (!aliasResult.ok) msg::error(aliasResult.error);

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* calc = bar->addMenu(QStringLiteral("&Расчеты"));
    calc->setObjectName(QStringLiteral("N1"));
    connect(addItem(calc, "N9", QStringLiteral("&Одиночные заземлители..."),
                    QStringLiteral("Выбор расчета сопротивления растеканию одиночного заземлителя")),
            &QAction::triggered, this, &TMainForm::N9Click);
    connect(addItem(calc, "N8", QStringLiteral("&Сложные заземляющие устройства..."),
                    QStringLiteral("Выбор расчета сопротивления растеканию сложного заземляющего устройства")),
            &QAction::triggered, this, &TMainForm::N8Click);
    connect(addItem(calc, "N20", QStringLiteral("&Заземляющие свойства строительных конструкций..."),
                    QStringLiteral("Выбор расчета сопротивления растеканию строительной конструкции")),
            &QAction::triggered, this, &TMainForm::N20Click);

    QMenu* books = bar->addMenu(QStringLiteral("&Литература"));
    books->setObjectName(QStringLiteral("N84"));
    // Qt menus do not show the tooltips of their actions by default; without this the setToolTip
    // calls below would have no visible effect.
    books->setToolTipsVisible(true);
    const QStringList& list = literature::menuBooks();
    for (int i = 0; i < list.size(); ++i) {
        // The separator goes in before index 11, that is, after the eleventh book.
        if (i == 11) books->addSeparator();
        // Object names run on from N139: index 0 gives N139 and index 16 gives N155. The byte
        // array must outlive the addItem call only, since addItem converts the name to a QString
        // of its own.
        const QByteArray name = "N" + QByteArray::number(139 + i);
        // The citation is passed as the hint too, and N139Click reads it back from there to find
        // the book. A shortened or reworded hint would therefore break the lookup, not just the
        // status line.
        QAction* a = addItem(books, name.constData(), list[i], list[i]);
        a->setToolTip(list[i]);
        // triggered() does not say which action fired, so the lambda captures it; one handler then
        // serves all the books.
        connect(a, &QAction::triggered, this, [this, a] { N139Click(a); });
    }

    QMenu* constructors = bar->addMenu(QStringLiteral("&Конструкторы"));
    constructors->setObjectName(QStringLiteral("N190"));
    connect(addItem(constructors, "N191", QStringLiteral("&Стандартное заземляющее устройство...")),
            &QAction::triggered, this, &TMainForm::N191Click);

    QAction* settings = bar->addAction(QStringLiteral("&Параметры"));
    settings->setObjectName(QStringLiteral("N50"));
    connect(settings, &QAction::triggered, this, &TMainForm::N50Click);

    QMenu* helpMenu = bar->addMenu(QStringLiteral("По&мощь"));
    helpMenu->setObjectName(QStringLiteral("N26"));
    connect(addItem(helpMenu, "N33", QStringLiteral("&Справка...")), &QAction::triggered, this, &TMainForm::N33Click);
    connect(addItem(helpMenu, "N83", QStringLiteral("Справочник &методик расчетов...")), &QAction::triggered, this,
            &TMainForm::N83Click);
    connect(addItem(helpMenu, "N30", QStringLiteral("&О программе")), &QAction::triggered, this,
            &TMainForm::N30Click);

    QAction* exit = bar->addAction(QStringLiteral("&Выход"));
    exit->setObjectName(QStringLiteral("N7"));
    connect(exit, &QAction::triggered, this, &TMainForm::N7Click);
    menukeys::assign(bar);  // the book titles have no keys of their own

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch factor of 1 gives the background the spare height, while the hint line below
    // takes only what its wrapped text needs.
    layout->addWidget(new MainBackground(central), 1);
    // A book's citation is wider than a small screen: the line wraps it from its beginning
    // (one line cut off its start).
    Memo1 = new QLabel(central);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setWordWrap(true);
    Memo1->setTextFormat(Qt::PlainText);  // a hint is text, whatever signs it holds
    Memo1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Memo1->setMinimumHeight(20);
    Memo1->setContentsMargins(2, 0, 2, 0);
    // A QLabel normally lets its parent show through; the fill is what makes the palette's Window
    // colour, set below to the button colour, visible.
    Memo1->setAutoFillBackground(true);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    Memo1->setPalette(pal);
    layout->addWidget(Memo1);
    setCentralWidget(central);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 works here only while this window is the active one; a dialog on top has to handle the
    // key itself.
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &TMainForm::N33Click);
}

// The hint is stored as the action's status tip, which Qt sends back as a StatusTip event when the
// item is highlighted. Items added without a hint carry an empty one.
QAction* TMainForm::addItem(QMenu* menu, const char* name, const QString& text, const QString& hint)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setStatusTip(hint);
    return a;
}

bool TMainForm::event(QEvent* event)
{
    // ApplicationEvents1Hint: the hint of the item under the mouse goes to the status line.
    if (event->type() == QEvent::StatusTip) {
        // An empty tip clears the line, so a hint does not stay behind when the mouse leaves an
        // item. Returning true ends the handling here, before QMainWindow looks for a status bar.
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::DisplayHint(const QString& hint) { Memo1->setText(hint); }

// Separators and texts unknown to the registry are dropped silently. A registered calculation
// whose form cannot be opened leaves a message in the status line instead.
void TMainForm::OpenCalculationForm(const QString& text)
{
    if (text.startsWith(u'-') || !app::calcFormByListText(text)) return;
    if (!app::execFormByListText(text, this)) DisplayHint(app::notBuiltText(text));
}

QString TMainForm::MakeSeparatorLine() { return subMenuF()->MakeSeparatorLine(); }

// Shared by the three calculation lists and the books. The title has a second role as the settings
// key, so each list and each book remembers its own row, and a changed title starts again from the
// first row.
void TMainForm::ShowCalcList(const QStringList& entries, const QString& title)
{
    TSubMenuF* f = subMenuF();
    f->SetListTitle(title);
    f->FillList(entries);
    // Each list opens on the line the user left it at in this or the last run.
    UserSettings settings;
    const QString key = QStringLiteral("lists/") + title;
    // The saved row may come from a longer list: row 7 in a list of 5 becomes 4. For an empty list
    // count() - 1 is -1, and the inner max keeps the upper bound at 0, because std::clamp requires
    // that the lower bound not exceed the upper.
    f->ListBox1->setCurrentRow(std::clamp(settings.value(key, 0).toInt(), 0, std::max(0, f->ListBox1->count() - 1)));
    f->ListBox1Click();
    f->exec();
    // The row is saved however the dialog was closed, and before the calculation opens, so the
    // position is kept even if nothing was chosen.
    settings.setValue(key, f->ListBox1->currentRow());
    OpenCalculationForm(ChosenCalculation);
}

void TMainForm::N9Click()
{
    ShowCalcList(app::calcListTexts(app::CalcListKind::Single), QStringLiteral("Одиночные заземлители."));
}

void TMainForm::N8Click()
{
    ShowCalcList(app::calcListTexts(app::CalcListKind::Complex), QStringLiteral("Сложные заземляющие устройства."));
}

void TMainForm::N20Click()
{
    ShowCalcList(app::calcListTexts(app::CalcListKind::Structures),
                 QStringLiteral("Заземляющие свойства строительных конструкций."));
}

void TMainForm::ShowBookCalculations(const QString& book)
{
    const QStringList names = literature::menuNamesOfBook(book);
    // A book that no method cites opens no list at all, rather than an empty one.
    if (names.isEmpty()) return;
    ShowCalcList(literature::calculationsOfBook(names), book);
}

// Takes the citation from the status tip, not from the item's text, which may carry "&" key marks
// and would then not match the book.
void TMainForm::N139Click(QAction* sender) { ShowBookCalculations(sender->statusTip()); }

void TMainForm::N191Click()
{
    // Calling an empty std::function throws, hence the test before the call; without an installed
    // dialog the item only explains itself in the status line.
    if (showStandardConstructor) showStandardConstructor();
    else DisplayHint(QStringLiteral("Конструктор стандартного заземляющего устройства в этой версии программы еще не доступен."));
}

void TMainForm::N50Click()
{
    if (showSettingsDialog) showSettingsDialog();
    else DisplayHint(QStringLiteral("Параметры программы в этой версии еще не доступны."));
}

void TMainForm::N33Click() { help::showContents(); }

void TMainForm::N83Click() { primForm()->exec(); }

void TMainForm::N30Click()
{
    // Created at the first request and reused afterwards.
    if (!AboutForm) AboutForm = new TAboutForm(this);
    AboutForm->exec();
}

// Goes through close() and not straight to quitting the application, so that closeEvent gets its
// chance to refuse.
void TMainForm::N7Click() { close(); }

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Выход, the title bar, Alt+F4, the window manager: every window that may refuse (a report to
    // save, a row being typed) is asked first, and a refusal keeps the program whole.
    if (!programend::end()) {
        // An ignored close event leaves the window open; returning here also keeps the base class
        // from handling it.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
