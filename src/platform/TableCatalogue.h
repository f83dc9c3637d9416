#pragma once
// The tables of a data module: created from a catalogue of its members, found by file name,
// linked master -> detail, opened in a given order and closed again.
#include "DbTable.h"

#include <QVector>
#include <span>
#include <utility>

namespace catalogue {

template <class Module>
struct Entry {
    DbTable* Module::*member;
    const char* component;
    const char* file;
};

using Link = std::pair<const char*, const char*>;  // master file, detail file

// Creates every table of the catalogue as a child of the module and sets its member.
template <class Module, std::size_t N>
QVector<DbTable*> create(Module* module, const Entry<Module> (&entries)[N])
{
    QVector<DbTable*> tables;
    for (const Entry<Module>& e : entries) {
        auto* t = new DbTable(QString::fromUtf8(e.component), QString::fromUtf8(e.file), module);
        module->*(e.member) = t;
        tables << t;
    }
    return tables;
}

// The table of that file; null and a warning naming the owner when there is none.
DbTable* byFileName(const QVector<DbTable*>& tables, const QString& fileName, const char* owner);

// The catalogue's file of that name ("st_krug_cu.DB"), or of that SQL table ("st_krug_cu"); null
// when the catalogue has none.
template <class Module, std::size_t N>
const char* fileOf(const Entry<Module> (&entries)[N], const QString& name, bool bySqlName = false)
{
    for (const Entry<Module>& e : entries) {
        const QString file = QString::fromUtf8(e.file);
        if (bySqlName ? file.section(u'.', 0, 0).compare(name, Qt::CaseInsensitive) == 0 : file == name) return e.file;
    }
    return nullptr;
}

void link(const QVector<DbTable*>& tables, std::span<const Link> links, const char* owner);
void setOnPostError(const QVector<DbTable*>& tables, std::span<const char* const> files,
                    const DbTable::ErrorHandler& handler, const char* owner);
// Opens the tables of these files in this order with `open` and appends them to `opened`.
void open(const QVector<DbTable*>& tables, std::span<const char* const> files, void (*open)(DbTable*),
          QVector<DbTable*>& opened, const char* owner);
// Closes the opened tables with `close` in their opening order, but the detail before its master.
void closeAll(QVector<DbTable*> opened, DbTable* master, DbTable* detail, void (*close)(DbTable*));

}  // namespace catalogue
