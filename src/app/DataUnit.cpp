/*
 * Creates and opens the cursors of the reference, norm and saved-calculation tables, and holds the
 * routines that open, close and check a table and translate its errors. The constructor works from
 * static lists keyed by file name: it makes the tables from the catalogue, links details to
 * masters, attaches error handlers and filters, and then opens them in two runs. Between the runs
 * positionRdopVar puts the norm sources on the one chosen in the settings. The tables opened are
 * collected in opened_, from which the destructor closes them.
 */
#include "DataUnit.h"
#include "ReferenceCells.h"

#include "Database.h"
#include "HistSave.h"
#include "Messages.h"
#include "ProgramFolders.h"
#include "RecordChecks.h"
#include "RepeatedKey.h"
#include "TableCatalogue.h"

#include <QDir>
#include <QHash>

// Both folders are globals, set by each TDataModule1 that is constructed and not reset by its
// destructor, so the last module made decides them.
QString PictureDir;
// Here it serves only the text of the "not found" message; whether a table exists is asked of the
// database by table name.
QString DataDir;
// The constructor does not set this pointer; whoever creates the module assigns it. The destructor
// clears it.
TDataModule1* DataModule1 = nullptr;

// A null table is skipped silently; a missing table and a failed open each show a message. Nothing
// is returned, so code that needs the table has to ask isActive() afterwards, as positionRdopVar
// does.
void OpenTableIfExists(DbTable* table)
{
    if (!table) return;
    if (!db::tableExists(table->tableName())) {
        msg::error(QStringLiteral("Ошибка. Файл ") + DataDir + table->fileName() + QStringLiteral(" не найден."));
        return;
    }
    if (!table->open()) msg::error(table->lastError());
}

void CloseTableIfActive(DbTable* table)
{
    if (table && table->isActive()) table->close();
}

// The table must not be null. With no fields the answer is false, and a display text made of
// spaces counts as filled.
bool HasEmptyField(DbTable* table)
{
    for (int i = 0; i < table->fieldCount(); ++i)
        if (table->displayText(i).isEmpty()) return true;
    return false;
}

// The tests are exact except the one for "Key violation. Index:", which looks for that text
// anywhere because more may follow it. The bare "Key violation." means the primary key, the longer
// form a unique index. A message already put into Russian matches none of the later tests, so it
// is rewritten once at most, and an unrecognised message stays as it came.
void TranslateDBError(QString& message)
{
    if (message == u"Key violation.") message = QStringLiteral("Нарушение первичного ключа.");
    if (message.contains(u"Key violation. Index:")) message = QStringLiteral("Нарушение уникального ключа.");
    if (message == u"Master has detail records. Cannot delete or modify")
        message = QStringLiteral("Запись главной таблицы имеет подчиненные записи в в других таблицах. "
                                 "Ее удаление или изменение запрещено");
    if (message == u"Field value out of lookup table range")
        message = QStringLiteral("Значение поля таблицы выходит за пределы диапазона значений таблицы для просмотра");
    if (message == u"Master record missing") message = QStringLiteral("Нарушение ссылочной целостности связанных таблиц");
}

void TranslateDBError(DbError& error) { TranslateDBError(error.message); }

namespace {

const char* const kOwner = "DataModule1";

// Each row ties a member of the module to its name and file. The lists below refer to tables by
// file name, so a new table needs a row here and a place in one of the two opening lists, spelled
// the same way. Some names are close but mean different tables: SvFundTable is sv_fund.db, while
// tblSvFund is sv_fund1.DB.
const catalogue::Entry<TDataModule1> kCatalogue[] = {
        {&TDataModule1::TableRaion, "TableRaion", "raion.db"},
        {&TDataModule1::TableUde, "TableUde", "P_udel.DB"},
        {&TDataModule1::KIVZTable, "KIVZTable", "Kivz.DB"},
        {&TDataModule1::KIGZTable, "KIGZTable", "KIGZ.DB"},
        {&TDataModule1::TableKrug, "TableKrug", "st_krug.db"},
        {&TDataModule1::TableKvad, "TableKvad", "st_kvad.db"},
        {&TDataModule1::TablePolos, "TablePolos", "st_polos.db"},
        {&TDataModule1::TableTruba, "TableTruba", "st_truba.db"},
        {&TDataModule1::TableUglov, "TableUglov", "st_uglov.db"},
        {&TDataModule1::TableHist1, "TableHist1", "hist1.db"},
        {&TDataModule1::TableTruboprov, "TableTruboprov", "truboprov.DB"},
        {&TDataModule1::TableHistMK0, "TableHistMK0", "histmk0.db"},
        {&TDataModule1::TableHistMK1, "TableHistMK1", "histmk1.db"},
        {&TDataModule1::TableZ05, "TableZ05", "Z05.db"},
        {&TDataModule1::TableZ075, "TableZ075", "Z075.db"},
        {&TDataModule1::TableZ15, "TableZ15", "Z15.db"},
        {&TDataModule1::KippTable, "KippTable", "Kipp.DB"},
        {&TDataModule1::MTable, "MTable", "m.DB"},
        {&TDataModule1::LuchTable, "LuchTable", "Kiluch.DB"},
        {&TDataModule1::SvFundTable, "SvFundTable", "sv_fund.db"},
        {&TDataModule1::SbFundTable, "SbFundTable", "sb_fund.db"},
        {&TDataModule1::KIFundTable, "KIFundTable", "kifund.db"},
        {&TDataModule1::TableParPod0, "TableParPod0", "parpod0.db"},
        {&TDataModule1::TableSParPod1, "TableSParPod1", "sparpod1.DB"},
        {&TDataModule1::TableIParPod1, "TableIParPod1", "iparpod1.DB"},
        {&TDataModule1::TableRParPod1, "TableRParPod1", "rparpod1.DB"},
        {&TDataModule1::RoIncTable, "RoIncTable", "ro_inc.db"},
        {&TDataModule1::TableVZ2Land, "TableVZ2Land", "vz2land.DB"},
        {&TDataModule1::TableGZ2land, "TableGZ2land", "gz2land.DB"},
        {&TDataModule1::TableKorGrunt0, "TableKorGrunt0", "korgrunt0.db"},
        {&TDataModule1::TableKorGrunt1, "TableKorGrunt1", "korgrunt1.DB"},
        {&TDataModule1::TableKorGrunt2, "TableKorGrunt2", "korgrunt2.DB"},
        {&TDataModule1::TableKorGrunt3, "TableKorGrunt3", "korgrunt3.DB"},
        {&TDataModule1::TableKorGrunt4, "TableKorGrunt4", "korgrunt4.DB"},
        {&TDataModule1::tblAfter1_ezn, "tblAfter1_ezn", "after1_ezn.DB"},
        {&TDataModule1::tblAfter1_in, "tblAfter1_in", "after1_in.DB"},
        {&TDataModule1::tblBefaf1_in, "tblBefaf1_in", "befaf1_in.DB"},
        {&TDataModule1::tblBefore1_zn, "tblBefore1_zn", "before1_zn.DB"},
        {&TDataModule1::tblP_bef1_zn, "tblP_bef1_zn", "p_bef1_zn.DB"},
        {&TDataModule1::tblBef1_in, "tblBef1_in", "bef1_in.DB"},
        {&TDataModule1::tblRdopVar, "tblRdopVar", "sRdopVar.db"},
        {&TDataModule1::tblOp_VL0, "tblOp_VL0", "op_VL0.db"},
        {&TDataModule1::tblOp_VL1, "tblOp_VL1", "op_VL1.db"},
        {&TDataModule1::tblParams, "tblParams", "params.db"},
        {&TDataModule1::tblK1, "tblK1", "k1.db"},
        {&TDataModule1::tblK2, "tblK2", "k2.DB"},
        {&TDataModule1::tblPsr, "tblPsr", "Psr.db"},
        {&TDataModule1::tblDGlubNap0, "tblDGlubNap0", "DGlubNap0.DB"},
        {&TDataModule1::tblDGlubNap1, "tblDGlubNap1", "DGlubNap1.DB"},
        {&TDataModule1::LuchTable1, "LuchTable1", "Kiluch1.DB"},
        {&TDataModule1::tblChemVert, "tblChemVert", "ChemVert.DB"},
        {&TDataModule1::TableGZ2_1land, "TableGZ2_1land", "gz2_1land.DB"},
        {&TDataModule1::tblKI_Vesk, "tblKI_Vesk", "ki_vesk.DB"},
        {&TDataModule1::tblKI_Plast, "tblKI_Plast", "ki_plast.db"},
        {&TDataModule1::tblLuch_A, "tblLuch_A", "Luch_A.db"},
        {&TDataModule1::tblLuchVert_B, "tblLuchVert_B", "LuchVert_B.db"},
        {&TDataModule1::tblLuchVert_PeP2, "tblLuchVert_PeP2", "LuchVert_PeP2.db"},
        {&TDataModule1::tblNaklElek, "tblNaklElek", "nakl_elek.db"},
        {&TDataModule1::tblVertLand2, "tblVertLand2", "vert_2land.db"},
        {&TDataModule1::tblFund1, "tblFund1", "fund1_land2.db"},
        {&TDataModule1::tblFund4, "tblFund4", "fund4_land2.db"},
        {&TDataModule1::tblFund4gr, "tblFund4gr", "fund4gr_land2.db"},
        {&TDataModule1::tblSvFund, "tblSvFund", "sv_fund1.DB"},
        {&TDataModule1::tblSbFund, "tblSbFund", "sb_fund1.DB"},
        {&TDataModule1::tblHorSetVert, "tblHorSetVert", "HorSetVert.DB"},
        {&TDataModule1::tblKoefM, "tblKoefM", "Koef_M.db"},
        {&TDataModule1::tblUpr_dop, "tblUpr_dop", "Upr_dop.db"},
        {&TDataModule1::tblPrim, "tblPrim", "prim.db"},
        {&TDataModule1::tblKoefD, "tblKoefD", "Koef_D.DB"},
        {&TDataModule1::tblVertLand2_1, "tblVertLand2_1", "vert_2land1.db"},
        {&TDataModule1::tblGorLand2_1, "tblGorLand2_1", "gor_2land1.DB"},
        {&TDataModule1::tblGorSetN, "tblGorSetN", "gor_setka.DB"},
        {&TDataModule1::tblHorSetVert1, "tblHorSetVert1", "HorSetVert1.DB"},
        {&TDataModule1::tblUpr_dop1, "tblUpr_dop1", "Upr_dop1.db"},
        {&TDataModule1::tblGorSetN1_A, "tblGorSetN1_A", "gorset1_A.DB"},
        {&TDataModule1::tblGorSetN1_dH, "tblGorSetN1_dH", "gorset1_dH.DB"},
        {&TDataModule1::tblGorSetN1_Pe, "tblGorSetN1_Pe", "gorset1_Pe.DB"},
        {&TDataModule1::tblVertSetN1_dH, "tblVertSetN1_dH", "vertset1_dH.DB"},
        {&TDataModule1::tblVertSetN1_d, "tblVertSetN1_d", "vertset1_d.DB"},
        {&TDataModule1::tblVertSetN1_Pe, "tblVertSetN1_Pe", "vertset1_Pe.DB"},
        {&TDataModule1::tblDGlubNap2, "tblDGlubNap2", "DGlubNap2.DB"},
        {&TDataModule1::tblHakVert, "tblHakVert", "HakVert.db"},
        {&TDataModule1::tblUColor, "tblUColor", "u_color.db"},
        {&TDataModule1::tblHakGor, "tblHakGor", "HakGoriz.db"},
        {&TDataModule1::tblK_a3_a2_a1, "tblK_a3_a2_a1", "KoefK_a3_a2_a1.db"},
        {&TDataModule1::tblPrim1, "tblPrim1", "prim1.db"},
        {&TDataModule1::tblUglZazKi0, "tblUglZazKi0", "ugl_zaz0.db"},
        {&TDataModule1::tblUglZazKi1, "tblUglZazKi1", "ugl_zaz1.DB"},
};

// The opening order of creation, in two runs with the norm source positioned between them.
const char* const kOpenFirst[] = {
    "raion.db", "P_udel.DB", "KIGZ.DB", "Kivz.DB", "Kipp.DB", "st_krug.db", "st_kvad.db", "st_polos.db",
    "st_truba.db", "st_uglov.db", "hist1.db", "truboprov.DB", "histmk0.db", "histmk1.db", "Z05.db", "Z075.db",
    "Z15.db", "m.DB", "Kiluch.DB", "sv_fund.db", "sb_fund.db", "kifund.db", "parpod0.db", "sparpod1.DB",
    "iparpod1.DB", "rparpod1.DB", "ro_inc.db", "vz2land.DB", "gz2land.DB", "korgrunt0.db", "korgrunt1.DB",
    "korgrunt2.DB", "korgrunt3.DB", "korgrunt4.DB", "sRdopVar.db", "after1_ezn.DB", "befaf1_in.DB",
    "after1_in.DB", "before1_zn.DB", "p_bef1_zn.DB", "bef1_in.DB", "op_VL0.db", "op_VL1.db", "params.db",
};
const char* const kOpenSecond[] = {
    "k1.db", "k2.DB", "Psr.db", "DGlubNap0.DB", "DGlubNap1.DB", "DGlubNap2.DB", "Kiluch1.DB", "ChemVert.DB",
    "gz2_1land.DB", "ki_vesk.DB", "ki_plast.db", "Luch_A.db", "LuchVert_B.db", "LuchVert_PeP2.db",
    "nakl_elek.db", "vert_2land.db", "fund1_land2.db", "fund4_land2.db", "fund4gr_land2.db", "sv_fund1.DB",
    "sb_fund1.DB", "HorSetVert.DB", "Koef_M.db", "Koef_D.DB", "Upr_dop.db", "Upr_dop1.db", "prim.db",
    "prim1.db", "vert_2land1.db", "gor_2land1.DB", "gor_setka.DB", "HorSetVert1.DB", "gorset1_A.DB",
    "gorset1_dH.DB", "gorset1_Pe.DB", "vertset1_d.DB", "vertset1_dH.DB", "vertset1_Pe.DB", "HakVert.db",
    "u_color.db", "HakGoriz.db", "KoefK_a3_a2_a1.db", "ugl_zaz0.db", "ugl_zaz1.DB",
};

// master -> details
const catalogue::Link kLinks[] = {
    {"histmk0.db", "histmk1.db"},     {"parpod0.db", "sparpod1.DB"},    {"parpod0.db", "iparpod1.DB"},
    {"parpod0.db", "rparpod1.DB"},    {"korgrunt0.db", "korgrunt1.DB"}, {"korgrunt1.DB", "korgrunt2.DB"},
    {"korgrunt2.DB", "korgrunt3.DB"}, {"korgrunt3.DB", "korgrunt4.DB"}, {"sRdopVar.db", "after1_ezn.DB"},
    {"sRdopVar.db", "after1_in.DB"},  {"sRdopVar.db", "befaf1_in.DB"},  {"sRdopVar.db", "before1_zn.DB"},
    {"sRdopVar.db", "p_bef1_zn.DB"},  {"sRdopVar.db", "bef1_in.DB"},    {"sRdopVar.db", "op_VL0.db"},
    {"op_VL0.db", "op_VL1.db"},       {"DGlubNap0.DB", "DGlubNap1.DB"}, {"DGlubNap0.DB", "DGlubNap2.DB"},
    {"prim.db", "prim1.db"},          {"ugl_zaz0.db", "ugl_zaz1.DB"},
};

// The tables whose engine errors reach the user in Russian.
const char* const kTranslated[] = {
    "raion.db", "P_udel.DB", "Kivz.DB", "KIGZ.DB", "st_krug.db", "st_kvad.db", "st_polos.db", "st_truba.db",
    "st_uglov.db", "truboprov.DB", "Z05.db", "Z075.db", "Z15.db", "Kipp.DB", "m.DB", "Kiluch.DB", "sv_fund.db",
    "sb_fund.db", "kifund.db", "parpod0.db", "vz2land.DB", "gz2land.DB", "Kiluch1.DB", "ChemVert.DB",
    "gz2_1land.DB", "ki_vesk.DB", "ki_plast.db", "Luch_A.db", "LuchVert_B.db", "LuchVert_PeP2.db",
    "nakl_elek.db", "vert_2land.db", "fund1_land2.db", "fund4_land2.db", "fund4gr_land2.db", "sv_fund1.DB",
    "sb_fund1.DB", "HorSetVert.DB", "Koef_M.db", "Upr_dop.db", "prim.db", "Koef_D.DB", "vert_2land1.db",
    "gor_2land1.DB", "gor_setka.DB", "HorSetVert1.DB", "Upr_dop1.db", "gorset1_A.DB", "gorset1_dH.DB",
    "gorset1_Pe.DB", "vertset1_dH.DB", "vertset1_d.DB", "vertset1_Pe.DB", "HakVert.db", "HakGoriz.db",
    "KoefK_a3_a2_a1.db", "prim1.db",
};

// "/k" becomes "/k/" and "/k/" stays as it is. An empty string would become "/", the root; an
// empty baseDir does not get here, as the constructor takes its other branch.
QString withSlash(QString dir)
{
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir;
}

}  // namespace

// The order matters: the folders come first because OpenTableIfExists puts DataDir into its
// message, and links, handlers and filters are set while the tables are still closed.
TDataModule1::TDataModule1(const QString& baseDir, QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule1"));
    if (baseDir.isEmpty()) {
        PictureDir = withSlash(folders::sharedDir()) + QStringLiteral("Picture/");
        DataDir = withSlash(folders::dataDir());
    } else {
        // With a base folder of "/k" these become "/k/Picture/" and "/k/Data/". In the branch
        // above the data folder is used as given, with no "Data/" added.
        PictureDir = withSlash(baseDir) + QStringLiteral("Picture/");
        DataDir = withSlash(baseDir) + QStringLiteral("Data/");
    }

    // Fills the table members through the catalogue's member pointers. They are null until then,
    // and the lines below use them unchecked.
    tables_ = catalogue::create(this, kCatalogue);
    catalogue::link(tables_, kLinks, kOwner);
    // The handler keeps a plain pointer to this module, so it must not be called once the module
    // is gone.
    catalogue::setOnPostError(tables_, kTranslated, [this](DbTable& t, DbError& e) { KIVZTablePostError(t, e); }, kOwner);
    BindRecordChecks(this);
    refcells::install();  // a word in a number field is named by the tables' own words
    // For the two calculations kept as master and details, only the masters, DGlubNap0.DB and
    // histmk0.db, are listed.
    for (DbTable* calculations : {TableHist1, tblDGlubNap0, TableHistMK0}) hist::NameCalculationWhenGone(calculations);

    // Design-time settings: the type filters their forms change later.
    MTable->setFilter({{QStringLiteral("N"), 1}});
    // setFilter gives the column and value, setFiltered switches the filter on. Set before
    // opening, it lets the table start with the rows of N = 1 and not with all of them.
    MTable->setFiltered(true);
    LuchTable->setFilter({{QStringLiteral("N"), 1}});
    LuchTable->setFiltered(true);
    KIFundTable->setFilter({{QStringLiteral("Schema"), 1}});
    KIFundTable->setFiltered(true);
    // A soil written without its use flag is in use in the soil lists, and shows so.
    TableUde->setBoolText(QStringLiteral("Vkl"), QStringLiteral("+"), QStringLiteral("-"), true);
    tblParams->setRecordName(QStringLiteral("Запись параметров программы"));
    // "Вкл. p" of the isolated-neutral norms shows "+" when set.
    tblAfter1_in->setBoolText(QStringLiteral("P"), QStringLiteral("+"), QString());
    tblBefaf1_in->setBoolText(QStringLiteral("P"), QStringLiteral("+"), QString());

    catalogue::open(tables_, kOpenFirst, OpenTableIfExists, opened_, kOwner);
    // Needs params.db and sRdopVar.db open, and both are in the first run. Any earlier and it
    // would return without doing anything.
    positionRdopVar();
    // Adds to the same opened_ list, so the destructor handles both runs as one.
    catalogue::open(tables_, kOpenSecond, OpenTableIfExists, opened_, kOwner);
}

TDataModule1::~TDataModule1()
{
    // In the opening order, details of the methods reference before their master.
    catalogue::closeAll(opened_, tblPrim, tblPrim1, CloseTableIfActive);
    // Another module may have been made beside the global one; destroying it must not clear a
    // pointer that is still in use.
    if (DataModule1 == this) DataModule1 = nullptr;
}

// Searches the tables this instance has made, whereas catalogueFile reads the static catalogue and
// needs no instance.
DbTable* TDataModule1::tableByFileName(const QString& fileName) const
{
    return catalogue::byFileName(tables_, fileName, kOwner);
}

// Being static, it can tell that a table belongs here even before the module is created;
// DataTableByFileName relies on that.
const char* TDataModule1::catalogueFile(const QString& name, bool bySqlName)
{
    return catalogue::fileOf(kCatalogue, name, bySqlName);
}

// SourceRdop in the settings holds the VarName of the chosen source. sRdopVar.db is the master of
// seven tables in kLinks, so its position decides which norms they show. With either table closed
// or no settings record nothing is moved, and a source that is not found gives no message here.
void TDataModule1::positionRdopVar()
{
    if (!tblParams->isActive() || !tblRdopVar->isActive() || tblParams->isEmpty()) return;
    tblRdopVar->locate(QStringLiteral("VarName"), tblParams->value(QStringLiteral("SourceRdop")));
}

// Named after one table but bound to all those in kTranslated. NameRepeatedKey goes first so that
// it still sees the engine's English text; after the translation that wording is gone. Whatever it
// leaves in the message is then translated only if it still matches one of the known English
// texts.
void TDataModule1::KIVZTablePostError(DbTable& table, DbError& error)
{
    NameRepeatedKey(table, error);
    TranslateDBError(error);
}
