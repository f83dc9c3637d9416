/*
 * Resolves a help context number to a path by reading and parsing the folder's map.txt afresh on
 * each lookup, so an edited map counts from the next request; only the folder override is kept
 * between calls.
 */
#include "HelpMap.h"

#include "ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace help {
namespace {

QString& overrideDir()
{
    static QString dir;
    return dir;
}

}  // namespace

QString helpDir()
{
    if (!overrideDir().isEmpty()) return overrideDir();
    return QDir(folders::sharedDir()).filePath(QStringLiteral("Help"));
}

void setHelpDir(const QString& dir) { overrideDir() = dir; }

HelpMap HelpMap::load(const QString& mapFile)
{
    QFile file(mapFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return parse(QString::fromUtf8(file.readAll()));
}

HelpMap HelpMap::parse(const QString& text)
{
    // The page name can hold no space: "12 my page.html" does not match and is skipped.
    static const QRegularExpression line(QStringLiteral("^\\s*(\\d+)\\s+(\\S+)\\s*$"));
    HelpMap map;
    for (const QString& raw : text.split(u'\n')) {
        if (raw.trimmed().startsWith(u'#')) continue;
        const QRegularExpressionMatch m = line.match(raw);
        if (!m.hasMatch()) continue;
        bool ok = false;
        const int context = m.captured(1).toInt(&ok);
        // A number too large for int fails toInt and its line is dropped; of two lines with the
        // same number, the later wins.
        if (ok) map.pages_.insert(context, m.captured(2));
    }
    return map;
}

QString contentsPage(const QString& dir) { return QDir(dir).filePath(kContentsPage); }

QString pageForContext(int context, const QString& dir)
{
    const QString page = HelpMap::load(QDir(dir).filePath(QStringLiteral("map.txt"))).page(context);
    if (!page.isEmpty()) {
        // For "zones.html#edit" the disk check takes "zones.html", while the path returned keeps
        // "#edit".
        const QString file = page.section(u'#', 0, 0);
        const QString path = QDir(dir).filePath(file);
        if (!file.isEmpty() && QFileInfo(path).isFile()) return QDir(dir).filePath(page);
    }
    return contentsPage(dir);
}

}  // namespace help
