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
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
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

namespace {

// The words of the document that its lines break inside: a line ending in a letter or digit and
// the next beginning with one, in a block of one paragraph (a table cell «неизолированног|о»).
QStringList helpPagesBrokenWords(QTextDocument* document)
{
    QStringList out;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (end <= 0 || end >= text.size()) continue;
            if (!text[end - 1].isLetterOrNumber() || !text[end].isLetterOrNumber()) continue;
            qsizetype from = end - 1, to = end;
            while (from > 0 && text[from - 1].isLetterOrNumber()) --from;
            while (to < text.size() && text[to].isLetterOrNumber()) ++to;
            out << text.mid(from, end - from) + u'|' + text.mid(end, to - end);
        }
    }
    return out;
}

}  // namespace

// Every page reads without a word broken inside it, at the width of the help window's page as it
// first opens (526 px, where it also needs no sideways scrolling) and at a narrow 360 px.
TEST_F(HelpPagesWalk, NoPageBreaksAWordAcrossLines)
{
    constexpr int opened = 526;
    QTextBrowser* browser = HelpWindow::instance().browser();
    const QStringList pages = QDir(dir).entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    QStringList broken;
    for (const int width : {opened, 360}) {
        for (const QString& page : pages) {
            browser->setSource(QUrl::fromLocalFile(QDir(dir).filePath(page)));
            browser->document()->setTextWidth(width);
            for (const QString& word : helpPagesBrokenWords(browser->document()))
                broken << QStringLiteral("%1 at %2 px: «%3»").arg(page).arg(width).arg(word);
            // As it opens, a page reads without sideways scrolling too.
            if (width == opened && browser->document()->size().width() > width + 1)
                broken << QStringLiteral("%1 is %2 px wide in %3 px").arg(page).arg(browser->document()->size().width()).arg(width);
        }
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
}
