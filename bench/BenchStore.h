#pragma once
// A private database of the shipped schema for the benchmarks that need project tables.
#include "Database.h"

#include <QFile>
#include <QTemporaryDir>

// The source tree the benchmarks were built from.
QString benchSourceDir();

// Opens a fresh database in `dir`, builds the schema and makes writes quick.
inline void openBenchStore(const QTemporaryDir& dir)
{
    db::open(dir.filePath(QStringLiteral("bench.sqlite")));
    QFile schema(benchSourceDir() + QStringLiteral("/data/schema.sql"));
    schema.open(QIODevice::ReadOnly);
    QString sql;
    for (const QString& line : QString::fromUtf8(schema.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1String("--")))
            sql += line + QLatin1Char('\n');
    for (const QString& s : sql.split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty())
            db::exec(s);
}
