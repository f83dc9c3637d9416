#include "TestEntry.h"

#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "FormRegistry.h"
#include "PrimUnit.h"
#include "RecordChecks.h"
#include "SeedStore.h"

namespace app {

namespace {

// The data modules on the database the connection has open.
void bindDataModules(const QString& baseDir)
{
    DataModule1 = new TDataModule1(baseDir);
    DataModule2 = new TDataModule2();
    // The record checks as the program's start binds them, whatever a test installed before.
    recordchecks::setPrimTemplateCheck(CheckPrimTemplate);
}

}  // namespace

bool setUpData(const QString& baseDir, const QString& seedRoot, QString* error)
{
    tearDownData();
    const store::Result r = store::ensure(baseDir + QStringLiteral("/Data/TolmarZU32.sqlite"), seedRoot);
    if (!r.ok) {
        if (error) *error = r.error;
        return false;
    }
    bindDataModules(baseDir);
    return true;
}

bool openData(const QString& baseDir, QString* error)
{
    tearDownData();
    QString why;
    if (!db::open(baseDir + QStringLiteral("/Data/TolmarZU32.sqlite"), &why)) {
        if (error) *error = why;
        return false;
    }
    bindDataModules(baseDir);
    return true;
}

void tearDownData()
{
    destroyForms();
    delete DataModule2;
    delete DataModule1;
    DataModule2 = nullptr;
    DataModule1 = nullptr;
    db::close();
}

}  // namespace app
