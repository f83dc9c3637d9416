/*
 * Creates and opens the second set of tables: conductor sections, coatings, and two groups of
 * project tables headed by project.DB and proj_kont.DB. It works as the first data module does,
 * from lists keyed by file name, and uses that module's open, close and translation routines. Two
 * free functions serve both modules, finding a table by its file or a file by its SQL table name,
 * and ask the first module's catalogue before this one.
 */
#include "DataUnit1.h"

#include "RecordChecks.h"
#include "RepeatedKey.h"
#include "TableCatalogue.h"

#include <QtDebug>

TDataModule2* DataModule2 = nullptr;

namespace {

const char* const kOwner = "DataModule2";

// A file name belongs in one module's catalogue only: if both had it, DataTableByFileName would
// always go to the first module.
const catalogue::Entry<TDataModule2> kCatalogue[] = {
        {&TDataModule2::tblCu_Krug, "tblCu_Krug", "cu_krug.DB"},
        {&TDataModule2::tblCu_Polos, "tblCu_Polos", "cu_polos.DB"},
        {&TDataModule2::tblSt_Krug_Cu, "tblSt_Krug_Cu", "st_krug_cu.DB"},
        {&TDataModule2::tblSt_Krug_Nzh, "tblSt_Krug_Nzh", "st_krug_nzh.DB"},
        {&TDataModule2::tblSt_Krug_Zn, "tblSt_Krug_Zn", "st_krug_zn.DB"},
        {&TDataModule2::tblSt_Polos_Zn, "tblSt_Polos_Zn", "st_polos_zn.DB"},
        {&TDataModule2::tblEi, "tblEi", "ei.db"},
        {&TDataModule2::tblPokrutie0, "tblPokrutie0", "pokrutie0.db"},
        {&TDataModule2::tblPokrutie1, "tblPokrutie1", "pokrutie1.db"},
        {&TDataModule2::tblProj, "tblProj", "project.DB"},
        {&TDataModule2::tblRegion, "tblRegion", "reg_obj.DB"},
        {&TDataModule2::tblObject, "tblObject", "object.DB"},
        {&TDataModule2::tblGorProv, "tblGorProv", "gor_obj.DB"},
        {&TDataModule2::tblVertElek, "tblVertElek", "vert_obj.DB"},
        {&TDataModule2::tblRegion1, "tblRegion1", "reg_obj1.DB"},
        {&TDataModule2::tblProj_Kont, "tblProj_Kont", "proj_kont.DB"},
        {&TDataModule2::tblReg_Kont, "tblReg_Kont", "reg_kont.DB"},
        {&TDataModule2::tblObj_Kont, "tblObj_Kont", "obj_kont.DB"},
        {&TDataModule2::tblGor_Kont, "tblGor_Kont", "gor_kont.DB"},
        {&TDataModule2::tblVert_Kont, "tblVert_Kont", "vert_kont.DB"},
        {&TDataModule2::tblReg_Kont1, "tblReg_Kont1", "reg_kont1.DB"},
        {&TDataModule2::tblLand_Kont, "tblLand_Kont", "land_kont.DB"},
        {&TDataModule2::tblSpr_Obj, "tblSpr_Obj", "spr_obj.db"},
        {&TDataModule2::tblOgrada, "tblOgrada", "ograda_obj.DB"},
        {&TDataModule2::tblOgrad_Kont, "tblOgrad_Kont", "ograd_kont.DB"},
};

// Masters stand before their details, as in project.DB, reg_obj.DB, reg_obj1.DB. One run is
// enough, since no table has to be positioned midway.
const char* const kOpen[] = {
    "st_krug_cu.DB", "st_krug_nzh.DB", "st_krug_zn.DB", "cu_krug.DB", "st_polos_zn.DB", "cu_polos.DB",
    "ei.db", "pokrutie0.db", "pokrutie1.db", "project.DB", "reg_obj.DB", "reg_obj1.DB", "object.DB",
    "gor_obj.DB", "vert_obj.DB", "ograda_obj.DB", "proj_kont.DB", "reg_kont.DB", "reg_kont1.DB",
    "obj_kont.DB", "gor_kont.DB", "vert_kont.DB", "ograd_kont.DB", "land_kont.DB", "spr_obj.db",
};

// Two similar trees, under project.DB and proj_kont.DB, each with a third level below its region
// table. land_kont.DB has no counterpart in the first tree.
const catalogue::Link kLinks[] = {
    {"pokrutie0.db", "pokrutie1.db"}, {"project.DB", "reg_obj.DB"},    {"reg_obj.DB", "reg_obj1.DB"},
    {"project.DB", "object.DB"},      {"project.DB", "gor_obj.DB"},    {"project.DB", "vert_obj.DB"},
    {"project.DB", "ograda_obj.DB"},  {"proj_kont.DB", "reg_kont.DB"}, {"reg_kont.DB", "reg_kont1.DB"},
    {"proj_kont.DB", "obj_kont.DB"},  {"proj_kont.DB", "gor_kont.DB"}, {"proj_kont.DB", "vert_kont.DB"},
    {"proj_kont.DB", "ograd_kont.DB"}, {"proj_kont.DB", "land_kont.DB"},
};

// The project tables and spr_obj.db are in neither this list nor the next, so the constructor's
// two setOnPostError calls give them no handler.
const char* const kSections[] = {"cu_krug.DB", "st_krug_cu.DB", "st_krug_nzh.DB", "st_krug_zn.DB", "st_polos_zn.DB", "cu_polos.DB"};
const char* const kEiErrors[] = {"ei.db", "pokrutie0.db", "pokrutie1.db"};

}  // namespace

// Sets no folders of its own. The "not found" message takes DataDir from the first data module,
// which therefore has to be constructed earlier for the path to be right.
TDataModule2::TDataModule2(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule2"));
    tables_ = catalogue::create(this, kCatalogue);
    catalogue::link(tables_, kLinks, kOwner);
    catalogue::setOnPostError(tables_, kSections, [this](DbTable& t, DbError& e) { tblSt_Krug_CuPostError(t, e); }, kOwner);
    catalogue::setOnPostError(tables_, kEiErrors, [this](DbTable& t, DbError& e) { tblEiPostError(t, e); }, kOwner);
    BindRecordChecks(this);

    // The index names are chosen before the tables are opened below.
    tblEi->setIndexName(QStringLiteral("siX"));
    tblPokrutie0->setIndexName(QStringLiteral("siVid"));
    tblSpr_Obj->setIndexName(QStringLiteral("siName"));

    catalogue::open(tables_, kOpen, OpenTableIfExists, opened_, kOwner);
}

TDataModule2::~TDataModule2()
{
    // The coatings' detail goes before its master.
    catalogue::closeAll(opened_, tblPokrutie0, tblPokrutie1, CloseTableIfActive);
    // Cleared only when the global points to this very instance.
    if (DataModule2 == this) DataModule2 = nullptr;
}

DbTable* TDataModule2::tableByFileName(const QString& fileName) const
{
    return catalogue::byFileName(tables_, fileName, kOwner);
}

const char* TDataModule2::catalogueFile(const QString& name, bool bySqlName)
{
    return catalogue::fileOf(kCatalogue, name, bySqlName);
}

// The catalogues are asked before the instances, so null has two meanings: the module that owns
// the table does not exist, which is silent, or no module knows the file, which is logged. "ei.db"
// is not in the first catalogue, is in the second, and so comes from DataModule2.
DbTable* DataTableByFileName(const QString& fileName)
{
    if (TDataModule1::catalogueFile(fileName)) return DataModule1 ? DataModule1->tableByFileName(fileName) : nullptr;
    if (TDataModule2::catalogueFile(fileName)) return DataModule2 ? DataModule2->tableByFileName(fileName) : nullptr;
    qWarning("no data module holds the table %s", qUtf8Printable(fileName));
    return nullptr;
}

// Needs neither module to exist. A name that neither catalogue knows comes back unchanged, so a
// caller cannot tell it from a file name by the result alone.
QString DataFileOfTable(const QString& table)
{
    const char* file = TDataModule1::catalogueFile(table, true);
    if (!file) file = TDataModule2::catalogueFile(table, true);
    return file ? QString::fromUtf8(file) : table;
}

// Serves every table in kSections. The repeated key is named before the translation replaces the
// engine's text.
void TDataModule2::tblSt_Krug_CuPostError(DbTable& table, DbError& error)
{
    NameRepeatedKey(table, error);
    TranslateDBError(error);
}

// Same two steps in the same order, for ei.db and the two coating tables.
void TDataModule2::tblEiPostError(DbTable& table, DbError& error)
{
    NameRepeatedKey(table, error);
    TranslateDBError(error);
}
