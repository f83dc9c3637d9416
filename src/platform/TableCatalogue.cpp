/*
 * Finds a module's tables by file name and applies links, error handlers, opening and closing to
 * them. The names given to link(), setOnPostError() and open() must belong to tables in the list,
 * and `owner` only serves the warning.
 */
#include "TableCatalogue.h"

#include <QtDebug>

namespace catalogue {
namespace {
DbTable* table(const QVector<DbTable*>& tables, const char* file, const char* owner)
{
    return byFileName(tables, QString::fromUtf8(file), owner);
}
}  // namespace

DbTable* byFileName(const QVector<DbTable*>& tables, const QString& fileName, const char* owner)
{
    for (DbTable* t : tables)
        if (t->fileName() == fileName) return t;
    qWarning("%s: no table %s", owner, qUtf8Printable(fileName));
    return nullptr;
}

void link(const QVector<DbTable*>& tables, std::span<const Link> links, const char* owner)
{
    for (const auto& [master, detail] : links) table(tables, detail, owner)->setMaster(table(tables, master, owner));
}

void setOnPostError(const QVector<DbTable*>& tables, std::span<const char* const> files,
                    const DbTable::ErrorHandler& handler, const char* owner)
{
    for (const char* file : files) table(tables, file, owner)->setOnPostError(handler);
}

void open(const QVector<DbTable*>& tables, std::span<const char* const> files, void (*open)(DbTable*),
          QVector<DbTable*>& opened, const char* owner)
{
    for (const char* file : files) {
        DbTable* t = table(tables, file, owner);
        open(t);
        // Appended, so several calls can gather into one list, whose order closeAll() relies on.
        opened << t;
    }
}

void closeAll(QVector<DbTable*> opened, DbTable* master, DbTable* detail, void (*close)(DbTable*))
{
    // With A, master, B, detail opened, the order becomes A, detail, B, master. The list is a
    // copy, so the caller's order stays; if either table was not opened, nothing is swapped.
    const int m = opened.indexOf(master), d = opened.indexOf(detail);
    if (m >= 0 && d >= 0) opened.swapItemsAt(m, d);
    for (DbTable* t : opened) close(t);
}

}  // namespace catalogue
