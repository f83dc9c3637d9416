#pragma once
// The help pages: HTML files in the Help folder next to the executable, the contents page
// index.html, and map.txt binding help context numbers to pages ("<number> <page.html>").
#include <QHash>
#include <QString>

namespace help {

// The Help folder (next to the executable unless a test sets another).
QString helpDir();
void setHelpDir(const QString& dir);  // empty restores the default

inline const QString kContentsPage = QStringLiteral("index.html");

class HelpMap {
public:
    // Reads a map file; a missing or unreadable file gives an empty map. Lines that are
    // blank, start with '#' or do not read as "<number> <page>" are skipped.
    static HelpMap load(const QString& mapFile);
    static HelpMap parse(const QString& text);

    // The page of a context number; empty when the number is not mapped.
    QString page(int context) const { return pages_.value(context); }
    int size() const { return int(pages_.size()); }
    const QHash<int, QString>& pages() const { return pages_; }

private:
    QHash<int, QString> pages_;
};

// The page file (absolute path, optional "#anchor" kept) that a context opens: its mapped
// page when the map has it and the page exists, else the contents page.
QString pageForContext(int context, const QString& dir = helpDir());
QString contentsPage(const QString& dir = helpDir());

}  // namespace help
