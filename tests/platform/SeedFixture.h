#pragma once
// A small seed (schema.sql and csv/<table>.csv) written into a temporary folder.
#include <QDir>
#include <QFile>
#include <QString>

namespace seedfixture {

inline void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
}

inline void writeSeed(const QString& root, const QString& schema, const QList<std::pair<QString, QString>>& csv)
{
    writeFile(root + "/schema.sql", schema);
    for (const auto& [table, text] : csv) writeFile(root + "/csv/" + table + ".csv", text);
}

}  // namespace seedfixture
