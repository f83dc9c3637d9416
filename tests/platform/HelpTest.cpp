// Help: the context map, the fallback to the contents page, the window.
#include "HelpMap.h"
#include "HelpWindow.h"
#include "TestSupport.h"
#include "WindowOwners.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif
#include <iostream>
#include <gtest/gtest.h>

namespace {

// Waits under a desktop end when it is done; only a program that stopped answering waits this long.
constexpr int kHelpHang = 60000;

// The program's active window is `window`: QTest counts a window active while the window it stands
// on is, which a desktop may activate first, and a key then goes to that one.
bool activeSoon(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, kHelpHang);
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeFile(dir.filePath(QStringLiteral("index.html")), "<html><head><title>Contents</title></head><body>index</body></html>");
        writeFile(dir.filePath(QStringLiteral("vert.html")),
                  "<html><head><title>Вертикальный заземлитель</title></head><body><a name=\"r\">R</a></body></html>");
        writeFile(dir.filePath(QStringLiteral("map.txt")),
                  "# comment line\n"
                  "603 vert.html\n"
                  "  904   vert.html#r  \r\n"
                  "700 missing.html\n"
                  "not a line\n"
                  "\n");
        help::setHelpDir(dir.path());
    }
    void TearDown() override { help::setHelpDir({}); }

    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

TEST_F(HelpTest, MapSkipsCommentsAndMalformedLines)
{
    const help::HelpMap map = help::HelpMap::load(file("map.txt"));
    EXPECT_EQ(map.size(), 3);
    EXPECT_EQ(map.page(603), u"vert.html");
    EXPECT_EQ(map.page(904), u"vert.html#r");
    EXPECT_TRUE(map.page(1).isEmpty());
}

TEST_F(HelpTest, ContextOpensItsPageOrTheContents)
{
    const struct {
        int context;
        QString page;
    } cases[] = {
        {603, file("vert.html")},
        {904, file("vert.html") + QStringLiteral("#r")},
        {700, file("index.html")},  // mapped, but the page is missing
        {12345, file("index.html")},  // not mapped
    };
    for (const auto& c : cases) EXPECT_EQ(help::pageForContext(c.context), c.page) << c.context;
}

TEST_F(HelpTest, MissingMapFileIsHarmless)
{
    QFile::remove(file("map.txt"));
    EXPECT_EQ(help::HelpMap::load(file("map.txt")).size(), 0);
    EXPECT_EQ(help::pageForContext(603), file("index.html"));
}

TEST_F(HelpTest, WindowOpensAtContextAndListsContents)
{
    HelpWindow& w = HelpWindow::instance();
    w.reloadContents();
    ASSERT_EQ(w.contents()->count(), 2);
    EXPECT_EQ(w.contents()->item(0)->text(), u"Содержание");
    EXPECT_EQ(w.contents()->item(1)->text(), u"Вертикальный заземлитель");

    help::showContext(603);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QDir::cleanPath(w.currentPage()), QDir::cleanPath(file("vert.html")));
    EXPECT_EQ(w.contents()->currentRow(), 1);
    help::showContents();
    EXPECT_EQ(QDir::cleanPath(w.currentPage()), QDir::cleanPath(file("index.html")));
    w.close();
}

TEST_F(HelpTest, BoundButtonAndContextLookup)
{
    QWidget dialog;
    auto* button = new QPushButton(QStringLiteral("Справка..."), &dialog);
    auto* inner = new QWidget(&dialog);
    help::bind(&dialog, 603, button);
    EXPECT_EQ(help::contextOf(inner), 603);
    EXPECT_EQ(help::contextOf(nullptr), 0);
    button->click();
    EXPECT_EQ(QDir::cleanPath(HelpWindow::instance().currentPage()), QDir::cleanPath(file("vert.html")));
    HelpWindow::instance().close();
}

// A window that asks for help: a form, or a modal dialog over the program's window, as the
// calculation forms are shown.
struct HelpAsker {
    explicit HelpAsker(bool modal, QPoint at = {40, 60})
    {
        window.setWindowTitle(QStringLiteral("Форма"));
        button = new QPushButton(QStringLiteral("Справка..."), &window);
        help::bind(&window, 603, button);
        window.setGeometry(QRect(at, QSize(300, 200)));
        if (modal) {
            program.setGeometry(QRect(at, QSize(320, 220)));
            program.show();
            window.setAttribute(Qt::WA_NativeWindow);
            window.windowHandle()->setTransientParent(program.windowHandle());
            window.setWindowModality(Qt::ApplicationModal);  // as exec() shows a dialog
        }
        window.show();
        window.activateWindow();
    }
    QWidget program;
    QDialog window;
    QPushButton* button = nullptr;
};

// Minimised (with the program), the help comes back at the asked page whatever window asks,
// beside and over that window, the one active, blocked by no modal window. Under X it is
// minimised once the desktop has made it active, the window that asks opens where it stood (moved
// while minimised, a desktop may answer the move after the placement beside and put it back
// there), and it is measured once the desktop has made it active: waits on what the desktop
// does, not on time.
TEST_F(HelpTest, ComesBackRestoredOverTheWindowThatAsked)
{
    HelpWindow& w = HelpWindow::instance();
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const struct {
        const char* what;
        bool modal;
        bool byButton;
    } cases[] = {
        {"F1 in a form", false, false},
        {"F1 in a modal dialog", true, false},
        {"\"Справка...\" of a modal dialog", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        help::showContents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kHelpHang));
        w.showMinimized();
        if (x11) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w.windowHandle()->isExposed(); }, kHelpHang)) << "not minimised";
        }
        ASSERT_TRUE(w.isMinimized());
        HelpAsker asker(c.modal, w.geometry().topLeft());  // where the help stood, which it would cover
        ASSERT_TRUE(activeSoon(&asker.window));
        if (c.byButton) asker.button->click();
        else QTest::keyClick(&asker.window, Qt::Key_F1);

        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.isMinimized());
        EXPECT_EQ(QDir::cleanPath(w.currentPage()), QDir::cleanPath(file("vert.html")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, kHelpHang))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "no window");
        const QRect help = w.frameGeometry(), form = asker.window.frameGeometry();
        EXPECT_FALSE(help.intersects(form)) << "not beside the asker: help " << help.x() << "," << help.y() << " "
                                            << help.width() << "x" << help.height() << ", form " << form.x() << ","
                                            << form.y() << " " << form.width() << "x" << form.height();
        EXPECT_EQ(w.parentWidget(), nullptr);
        EXPECT_FALSE(windowowners::blocked(&w));
        if (c.modal) {
            EXPECT_TRUE(windowowners::blocked(&asker.program));
            EXPECT_EQ(asker.window.windowModality(), Qt::WindowModal);
        }
        asker.window.hide();
        EXPECT_TRUE(w.isVisible()) << "the help closed with the window that asked";
        w.close();
    }
}

// Left open as modal windows come (a dialog over a modal form over the program's window) and go,
// the help stays a window of its own, open, blocked by none of them, while they block what they
// stand on.
TEST_F(HelpTest, StaysUsableBesideModalWindowsThatComeAndGo)
{
    HelpWindow& w = HelpWindow::instance();
    help::showContext(603);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    {
        HelpAsker form(true);
        ASSERT_TRUE(activeSoon(&form.window));
        EXPECT_FALSE(windowowners::blocked(&w));
        QDialog dialog(&form.window);
        dialog.setModal(true);
        help::bind(&dialog, 603);
        dialog.show();
        ASSERT_TRUE(activeSoon(&dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_TRUE(windowowners::blocked(&form.window));
        EXPECT_TRUE(windowowners::blocked(&form.program));
        EXPECT_FALSE(windowowners::blocked(&w));
        EXPECT_EQ(w.parentWidget(), nullptr);
        dialog.reject();
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(windowowners::blocked(&form.window));
        form.window.hide();
        EXPECT_FALSE(windowowners::blocked(&form.program));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.parentWidget(), nullptr);
    }
    EXPECT_TRUE(w.isVisible());
    w.close();
}

namespace {

// The window an X desktop keeps `window` over (its WM_TRANSIENT_FOR); 0 when none, or not under X.
quint32 helpDesktopOwner(QWidget& window)
{
    quint32 owner = 0;
#if QT_CONFIG(xcb)
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !x11->connection()) return 0;
    xcb_connection_t* connection = x11->connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, xcb_window_t(window.winId()), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (xcb_get_property_value_length(reply) == 4) owner = *static_cast<const quint32*>(xcb_get_property_value(reply));
        free(reply);
    }
#else
    Q_UNUSED(window);
#endif
    return owner;
}

}  // namespace

// Every time it shows, the desktop is told to keep the help over the program's window, whatever
// window asked (a modal form over it, a dialog over the form), and the modal form over the
// program's window; nothing of it changes as the modal windows come and go. (Under X:
// QT_QPA_PLATFORM=xcb and a window manager; the walk HelpStackWalk presses them.)
TEST_F(HelpTest, KeptOverTheProgramsWindowWhateverWindowAsked)
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!x11) GTEST_SKIP() << "what the desktop is told is read under X only";
    HelpWindow& w = HelpWindow::instance();
    w.close();
    QWidget main;
    main.setWindowTitle(QStringLiteral("Главное окно"));
    main.setGeometry(0, 0, 800, 600);
    windowowners::setProgramWindow(&main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    for (const bool fromTheForm : {true, false}) {
        SCOPED_TRACE(fromTheForm ? "opened from the form" : "opened from the dialog");
        QWidget form;
        form.setAttribute(Qt::WA_NativeWindow);
        form.windowHandle()->setTransientParent(main.windowHandle());
        form.setWindowModality(Qt::WindowModal);
        form.show();
        ASSERT_TRUE(activeSoon(&form));
        EXPECT_TRUE(QTest::qWaitFor([&] { return helpDesktopOwner(form) == quint32(main.winId()); }, kHelpHang));
        if (fromTheForm) help::showContext(603, &form);
        QDialog dialog(&form);
        dialog.setModal(true);
        dialog.show();
        ASSERT_TRUE(activeSoon(&dialog));
        if (!fromTheForm) help::showContext(603, &dialog);
        EXPECT_TRUE(QTest::qWaitFor([&] { return helpDesktopOwner(w) == quint32(main.winId()); }, kHelpHang));
        dialog.reject();
        form.hide();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(helpDesktopOwner(w), quint32(main.winId()));
        w.close();
    }
    windowowners::setProgramWindow(nullptr);
}

// Opened, the help stands beside the window that asked, clear of it, not in the screen's corner.
TEST_F(HelpTest, OpensBesideTheWindowThatAsked)
{
    HelpWindow& w = HelpWindow::instance();
    w.close();
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "a modal dialog" : "a form");
        HelpAsker asker(modal);
        ASSERT_TRUE(activeSoon(&asker.window));
        QTest::keyClick(&asker.window, Qt::Key_F1);
        ASSERT_TRUE(w.isVisible());
        QTest::qWait(50);
        const QRect help = w.frameGeometry(), form = asker.window.frameGeometry();
        EXPECT_FALSE(help.intersects(form)) << "help " << help.x() << "," << help.y() << " " << help.width() << "x"
                                            << help.height() << "; form " << form.x() << "," << form.y();
        EXPECT_GT(help.left(), form.right());
        w.close();
    }
}

// Back and forward as buttons one sees, enabled as the pages read allow, and as the mouse's own
// back and forward buttons.
// Already open and put over the asking dialog's buttons, the help asked for again (F1 and
// "Справка...") leaves them clear where the screen has room; elsewhere it stays where it stood.
TEST_F(HelpTest, AskedAgainLeavesTheDialogsButtonsClear)
{
    HelpWindow& w = HelpWindow::instance();
    HelpAsker asker(true);
    auto* other = new QPushButton(QStringLiteral("Настройка..."), &asker.window);
    other->move(150, 20);
    other->show();
    ASSERT_TRUE(activeSoon(&asker.window));
    QTest::keyClick(&asker.window, Qt::Key_F1);
    ASSERT_TRUE(w.isVisible());
    const auto rectOf = [](const QWidget* b) { return QRect(b->mapToGlobal(QPoint()), b->size()); };
    for (QPushButton* b : {other, asker.button}) {
        SCOPED_TRACE(b->text().toStdString());
        w.move(rectOf(b).topLeft() - QPoint(10, 10));
        ASSERT_TRUE(w.frameGeometry().intersects(rectOf(b)));
        asker.window.activateWindow();
        ASSERT_TRUE(activeSoon(&asker.window));
        if (b == asker.button) b->click();
        else QTest::keyClick(&asker.window, Qt::Key_F1);
        EXPECT_FALSE(w.frameGeometry().intersects(rectOf(other)) || w.frameGeometry().intersects(rectOf(asker.button)));
    }
    // Clear of them, it stays.
    const QPoint stood = w.pos();
    asker.window.activateWindow();
    ASSERT_TRUE(activeSoon(&asker.window));
    QTest::keyClick(&asker.window, Qt::Key_F1);
    EXPECT_EQ(w.pos(), stood);
    w.close();
}

TEST_F(HelpTest, BackAndForwardByButtonsMouseButtonsAndAltArrows)
{
    HelpWindow& w = HelpWindow::instance();
    auto* back = w.findChild<QToolButton*>(QStringLiteral("BackButton"));
    auto* forward = w.findChild<QToolButton*>(QStringLiteral("ForwardButton"));
    ASSERT_TRUE(back && forward);
    EXPECT_EQ(back->toolTip(), u"Назад");
    EXPECT_EQ(forward->toolTip(), u"Вперед");

    help::showContext(603);
    w.browser()->clearHistory();  // of the pages other tests opened
    help::showContents();
    EXPECT_TRUE(back->isVisible() && forward->isVisible());
    const auto at = [&](const char* name) { return QDir::cleanPath(w.currentPage()) == QDir::cleanPath(file(name)); };
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    back->click();
    EXPECT_TRUE(at("vert.html"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_TRUE(at("index.html"));

    QTest::mouseClick(w.browser()->viewport(), Qt::BackButton);
    EXPECT_TRUE(at("vert.html"));
    QTest::mouseClick(w.contents()->viewport(), Qt::ForwardButton);
    EXPECT_TRUE(at("index.html"));

    // The keys, from the contents list as from the page.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.contents()->setFocus();
    QTest::keyClick(w.contents(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(at("vert.html"));
    if (!at("vert.html")) back->click();  // Alt+Right from the page before, whatever Alt+Left did
    w.contents()->setFocus();
    QTest::keyClick(w.contents(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(at("index.html"));
    w.browser()->setFocus();
    QTest::keyClick(w.browser(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(at("vert.html"));
    w.close();
}

// «Назад» and «Вперед» are Tab stops right after the contents, before a page whose links Tab walks
// one by one (Return follows the one chosen), and Return on either goes as a click does.
TEST_F(HelpTest, BackAndForwardAreTabStopsThatReturnPresses)
{
    writeFile(file("links.html"), "<html><head><title>Ссылки</title></head><body><a href=\"vert.html\">1</a> "
                                  "<a href=\"index.html\">2</a> <a href=\"vert.html#r\">3</a></body></html>");
    HelpWindow& w = HelpWindow::instance();
    w.reloadContents();
    auto* back = w.findChild<QToolButton*>(QStringLiteral("BackButton"));
    auto* forward = w.findChild<QToolButton*>(QStringLiteral("ForwardButton"));
    ASSERT_TRUE(back && forward);
    help::showContext(603);
    w.browser()->clearHistory();
    w.openPage(file("links.html"));
    help::showContext(603);
    back->click();  // on the page of links, with a page before and after
    ASSERT_TRUE(back->isEnabled() && forward->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.contents()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    EXPECT_EQ(reached, (QList<QWidget*>{back, forward, w.browser()})) << "Tab from the contents";
    // Past the page's links, Tab comes round to the contents.
    for (int i = 0; i < 8 && QApplication::focusWidget() == w.browser(); ++i) QTest::keyClick(w.browser(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.contents());
    const auto at = [&](const char* name) { return QDir::cleanPath(w.currentPage()) == QDir::cleanPath(file(name)); };
    forward->setFocus(Qt::TabFocusReason);
    QTest::keyClick(forward, Qt::Key_Return);
    EXPECT_TRUE(at("vert.html"));
    back->setFocus(Qt::TabFocusReason);
    QTest::keyClick(back, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(at("links.html"));
    // In the page, Tab chooses its first link and Return follows it.
    w.browser()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.browser(), Qt::Key_Tab);
    QTest::keyClick(w.browser(), Qt::Key_Return);
    EXPECT_TRUE(at("vert.html"));
    w.close();
}

TEST(HelpShipped, ContentsPageAndMapAreInTheRepository)
{
    const QString dir = testsupport::sourceDir() + QStringLiteral("/help");
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/index.html")));
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/map.txt")));
    EXPECT_EQ(help::pageForContext(1, dir), help::contentsPage(dir));
}

// The anchors a page names ("<a name=...>", "id=...").
QSet<QString> helpAnchorsOf(const QString& path)
{
    static const QRegularExpression anchor(QStringLiteral("\\b(?:name|id)\\s*=\\s*\"([^\"]+)\""));
    const QString text = QString::fromUtf8(testsupport::fileBytes(path));
    QSet<QString> names;
    for (const QRegularExpressionMatch& m : anchor.globalMatch(text)) names << m.captured(1);
    return names;
}

// What a reference "page.html#anchor" (or "#anchor" in `from`) misses in the help folder: the
// file, or the anchor in it; empty when both are there.
QString helpMissingTarget(const QDir& dir, const QString& from, const QString& target)
{
    const QString file = target.section(u'#', 0, 0), anchor = target.section(u'#', 1);
    const QString path = file.isEmpty() ? dir.filePath(from) : dir.filePath(file);
    if (!QFileInfo(path).isFile()) return QStringLiteral("no file");
    if (!anchor.isEmpty() && !helpAnchorsOf(path).contains(anchor)) return QStringLiteral("no anchor \"%1\"").arg(anchor);
    return {};
}

// Every page of the map is shipped, and every link and picture of every page finds its file and
// anchor: a page or picture renamed or left out would open the contents page or a blank.
TEST(HelpShipped, MapLinksAndPicturesReachShippedFiles)
{
    const QDir dir(testsupport::sourceDir() + QStringLiteral("/help"));
    QStringList missing;
    const help::HelpMap map = help::HelpMap::load(dir.filePath(QStringLiteral("map.txt")));
    ASSERT_GT(map.size(), 0);
    for (auto it = map.pages().begin(); it != map.pages().end(); ++it)
        if (const QString why = helpMissingTarget(dir, {}, it.value()); !why.isEmpty())
            missing << QStringLiteral("map.txt: %1 %2: %3").arg(it.key()).arg(it.value(), why);

    static const QRegularExpression reference(QStringLiteral("\\b(href|src)\\s*=\\s*\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression external(QStringLiteral("^[a-z][a-z0-9+.-]*:"), QRegularExpression::CaseInsensitiveOption);
    int pages = 0, links = 0;
    for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        ++pages;
        const QString text = QString::fromUtf8(testsupport::fileBytes(dir.filePath(page)));
        for (const QRegularExpressionMatch& m : reference.globalMatch(text)) {
            const QString target = m.captured(2);
            if (external.match(target).hasMatch()) continue;  // the web, mail: the system opens them
            ++links;
            if (const QString why = helpMissingTarget(dir, page, target); !why.isEmpty())
                missing << QStringLiteral("%1: %2 \"%3\": %4").arg(page, m.captured(1), target, why);
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    std::cout << "[ help     ] " << map.size() << " map lines, " << pages << " pages, " << links << " links and pictures\n";
}

}  // namespace
