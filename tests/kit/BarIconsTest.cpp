// The button bar shows a glyph on every button: the standard actions from the icon theme (the
// Tango theme the program installs), its own actions drawn by the program; without any theme the
// standard actions fall back to the style's icons or their letters.
#include "BarIcons.h"
#include "btnFrame.h"

#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <utility>

namespace {

QImage glyphImage(const QToolButton* b) { return b->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

bool drawsSomething(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

}  // namespace

TEST(BarIcons, EveryButtonOfTheBarShowsAGlyphOfItsOwn)
{
    TButtonFrame bar;
    QSet<QByteArray> seen;
    for (QToolButton* b : bar.findChildren<QToolButton*>()) {
        if (b->parentWidget() != &bar) continue;  // the scale list's own parts
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_FALSE(b->icon().isNull());
        const QImage image = glyphImage(b);
        EXPECT_TRUE(drawsSomething(image));
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes)) << "the same glyph as another button";
        seen.insert(bytes);
        EXPECT_FALSE(b->toolTip().isEmpty());
    }
    EXPECT_GE(seen.size(), 26);
}

TEST(BarIcons, TheStandardActionsComeFromTheIconTheme)
{
    for (const char* name : {"document-save", "document-open", "edit-copy", "edit-paste", "x-office-document", "help-browser"})
        EXPECT_FALSE(baricons::themed(QString::fromLatin1(name)).isNull()) << name;
    EXPECT_TRUE(baricons::themed(QStringLiteral("no-such-icon-anywhere")).isNull());
    EXPECT_FALSE(baricons::drawn(QStringLiteral("grunt")).isNull());
    EXPECT_TRUE(baricons::drawn(QStringLiteral("no-such-glyph")).isNull());
}

TEST(BarIcons, WithoutAnIconThemeTheBarFallsBackToStyleIconsAndLetters)
{
    const QStringList paths = QIcon::themeSearchPaths();
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS"), dataHome = qgetenv("XDG_DATA_HOME");
    ASSERT_FALSE(baricons::themed(QStringLiteral("edit-copy")).isNull());  // found once: not kept past the theme's going
    QTemporaryDir empty;
    QIcon::setThemeSearchPaths({});
    qputenv("XDG_DATA_DIRS", empty.path().toUtf8());
    qputenv("XDG_DATA_HOME", empty.path().toUtf8());
    {
        TButtonFrame bar;
        EXPECT_TRUE(baricons::themed(QStringLiteral("edit-copy")).isNull());
        EXPECT_FALSE(bar.btnSave->icon().isNull());     // the style's
        EXPECT_FALSE(bar.btnGrunt->icon().isNull());    // the program's own
        for (QToolButton* b : {bar.btnCopy, bar.btnPaste, bar.btnReport, bar.SpeedButton1}) {
            EXPECT_TRUE(b->icon().isNull()) << b->objectName().toStdString();
            EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();  // its letter shows
        }
    }
    QIcon::setThemeSearchPaths(paths);
    for (const auto& [name, value] : {std::pair{"XDG_DATA_DIRS", dataDirs}, std::pair{"XDG_DATA_HOME", dataHome}})
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
}
