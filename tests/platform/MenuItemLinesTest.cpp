// A menu item wider than its screen is broken into lines within the screen, every word of it
// drawn; one that fits stays on one line as the style draws it.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// A citation longer than any screen's width.
QString menuLinesLongCaption()
{
    QString text = QStringLiteral("Нормы проектирования электрохимической защиты магистральных трубопроводов и площадок МН.");
    while (QFontMetrics(QApplication::font()).horizontalAdvance(text) < 3 * QGuiApplication::primaryScreen()->availableGeometry().width())
        text += QStringLiteral(" Разработан АО ВНИИСТ, ТОО КоррОлл и ОАО Гипротрубопровод.");
    return text;
}

}  // namespace

TEST(MenuItemLines, AnItemWiderThanTheScreenTakesLinesWithinItAndOneThatFitsKeepsItsLine)
{
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    QMenu shortOnly;
    shortOnly.addAction(QStringLiteral("Справка..."));
    QMenu books;
    books.addAction(QStringLiteral("Справка..."));
    QAction* book = books.addAction(menuLinesLongCaption());
    EXPECT_LE(books.sizeHint().width(), screen);
    // Three screens' widths of text in at least three lines; the short item as high as alone.
    const int line = books.actionGeometry(books.actions()[0]).height();
    EXPECT_EQ(line, shortOnly.actionGeometry(shortOnly.actions()[0]).height());
    EXPECT_GE(books.actionGeometry(book).height(), 3 * line);
    EXPECT_EQ(book->text().remove(u'&'), menuLinesLongCaption());
    // Drawn down to its last line: the item's lower part holds text as its upper part does.
    books.resize(books.sizeHint());
    const QImage shot = books.grab().toImage();
    const QRect last = books.actionGeometry(book).adjusted(0, books.actionGeometry(book).height() - line, 0, 0);
    const QRgb ground = shot.pixel(last.right() - 2, last.bottom() - 1);
    int inked = 0;
    for (int y = last.top(); y <= last.bottom(); ++y)
        for (int x = last.left(); x < last.left() + last.width() / 3; ++x) inked += shot.pixel(x, y) != ground;
    EXPECT_GT(inked, 20);
}
