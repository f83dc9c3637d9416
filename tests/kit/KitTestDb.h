#pragma once
// A small database on the connection "TolmarZU32" with the reference tables the kit reads.
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

class KitTestDb {
public:
    KitTestDb();
    ~KitTestDb();
    KitTestDb(const KitTestDb&) = delete;
    KitTestDb& operator=(const KitTestDb&) = delete;

    // Runs one statement with bound values; fails the test on an error.
    void exec(const QString& sql, const QVariantList& values = {});
    // Sets one field of the settings record.
    void setParam(const QString& field, const QVariant& value);

private:
    QTemporaryDir dir_;
};
