// Help: the context map, the fallback to the contents page, the window.
#include "HelpMap.h"
#include "HelpWindow.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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

TEST(HelpShipped, ContentsPageAndMapAreInTheRepository)
{
    const QString dir = testsupport::sourceDir() + QStringLiteral("/help");
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/index.html")));
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/map.txt")));
    EXPECT_EQ(help::pageForContext(1, dir), help::contentsPage(dir));
}

}  // namespace
