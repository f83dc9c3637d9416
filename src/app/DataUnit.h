#pragma once
// Data module 1: the reference, coefficient and norm tables, the fitting ranges, the methods
// reference, the settings and the saved calculations, one cursor per table, opened at start
// and closed at exit. Also the folder globals and the shared table routines.
#include "DbTable.h"

#include <QObject>
#include <QString>
#include <QVector>

// The Picture and Data folders, with a trailing "/"; set by DataModule1.
extern QString PictureDir;
extern QString DataDir;

// Opens the table when it exists in the database; otherwise shows
// "Ошибка. Файл <DataDir><file name> не найден." and leaves it closed.
void OpenTableIfExists(DbTable* table);
void CloseTableIfActive(DbTable* table);
// True when the display text of any field of the current record is empty.
bool HasEmptyField(DbTable* table);
// Rewrites the engine's English message of a post or delete error into Russian.
void TranslateDBError(QString& message);
void TranslateDBError(DbError& error);

class TDataModule1 : public QObject {
    Q_OBJECT
public:
    // `baseDir`: the folder that holds Data and Picture. Empty: the program's own, the shipped
    // Picture and the user's data folder (ProgramFolders.h).
    // The database connection must be open (store::ensure).
    explicit TDataModule1(const QString& baseDir = {}, QObject* parent = nullptr);
    ~TDataModule1() override;

    // Every table, in the order of the catalogue.
    const QVector<DbTable*>& tables() const { return tables_; }
    DbTable* tableByFileName(const QString& fileName) const;
    // The file of the catalogue of that name, or of that SQL table (`bySqlName`); null when the
    // module holds none (whether it is made or not).
    static const char* catalogueFile(const QString& name, bool bySqlName = false);
    // Puts the norm sources on the source chosen in the settings (params.db SourceRdop).
    void positionRdopVar();

    // The engine-error handler of the tables so bound.
    void KIVZTablePostError(DbTable& table, DbError& error);

    DbTable* TableRaion = nullptr;  // raion.db
    DbTable* TableUde = nullptr;  // P_udel.DB
    DbTable* KIVZTable = nullptr;  // Kivz.DB
    DbTable* KIGZTable = nullptr;  // KIGZ.DB
    DbTable* TableKrug = nullptr;  // st_krug.db
    DbTable* TableKvad = nullptr;  // st_kvad.db
    DbTable* TablePolos = nullptr;  // st_polos.db
    DbTable* TableTruba = nullptr;  // st_truba.db
    DbTable* TableUglov = nullptr;  // st_uglov.db
    DbTable* TableHist1 = nullptr;  // hist1.db
    DbTable* TableTruboprov = nullptr;  // truboprov.DB
    DbTable* TableHistMK0 = nullptr;  // histmk0.db
    DbTable* TableHistMK1 = nullptr;  // histmk1.db
    DbTable* TableZ05 = nullptr;  // Z05.db
    DbTable* TableZ075 = nullptr;  // Z075.db
    DbTable* TableZ15 = nullptr;  // Z15.db
    DbTable* KippTable = nullptr;  // Kipp.DB
    DbTable* MTable = nullptr;  // m.DB
    DbTable* LuchTable = nullptr;  // Kiluch.DB
    DbTable* SvFundTable = nullptr;  // sv_fund.db
    DbTable* SbFundTable = nullptr;  // sb_fund.db
    DbTable* KIFundTable = nullptr;  // kifund.db
    DbTable* TableParPod0 = nullptr;  // parpod0.db
    DbTable* TableSParPod1 = nullptr;  // sparpod1.DB
    DbTable* TableIParPod1 = nullptr;  // iparpod1.DB
    DbTable* TableRParPod1 = nullptr;  // rparpod1.DB
    DbTable* RoIncTable = nullptr;  // ro_inc.db
    DbTable* TableVZ2Land = nullptr;  // vz2land.DB
    DbTable* TableGZ2land = nullptr;  // gz2land.DB
    DbTable* TableKorGrunt0 = nullptr;  // korgrunt0.db
    DbTable* TableKorGrunt1 = nullptr;  // korgrunt1.DB
    DbTable* TableKorGrunt2 = nullptr;  // korgrunt2.DB
    DbTable* TableKorGrunt3 = nullptr;  // korgrunt3.DB
    DbTable* TableKorGrunt4 = nullptr;  // korgrunt4.DB
    DbTable* tblAfter1_ezn = nullptr;  // after1_ezn.DB
    DbTable* tblAfter1_in = nullptr;  // after1_in.DB
    DbTable* tblBefaf1_in = nullptr;  // befaf1_in.DB
    DbTable* tblBefore1_zn = nullptr;  // before1_zn.DB
    DbTable* tblP_bef1_zn = nullptr;  // p_bef1_zn.DB
    DbTable* tblBef1_in = nullptr;  // bef1_in.DB
    DbTable* tblRdopVar = nullptr;  // sRdopVar.db
    DbTable* tblOp_VL0 = nullptr;  // op_VL0.db
    DbTable* tblOp_VL1 = nullptr;  // op_VL1.db
    DbTable* tblParams = nullptr;  // params.db
    DbTable* tblK1 = nullptr;  // k1.db
    DbTable* tblK2 = nullptr;  // k2.DB
    DbTable* tblPsr = nullptr;  // Psr.db
    DbTable* tblDGlubNap0 = nullptr;  // DGlubNap0.DB
    DbTable* tblDGlubNap1 = nullptr;  // DGlubNap1.DB
    DbTable* LuchTable1 = nullptr;  // Kiluch1.DB
    DbTable* tblChemVert = nullptr;  // ChemVert.DB
    DbTable* TableGZ2_1land = nullptr;  // gz2_1land.DB
    DbTable* tblKI_Vesk = nullptr;  // ki_vesk.DB
    DbTable* tblKI_Plast = nullptr;  // ki_plast.db
    DbTable* tblLuch_A = nullptr;  // Luch_A.db
    DbTable* tblLuchVert_B = nullptr;  // LuchVert_B.db
    DbTable* tblLuchVert_PeP2 = nullptr;  // LuchVert_PeP2.db
    DbTable* tblNaklElek = nullptr;  // nakl_elek.db
    DbTable* tblVertLand2 = nullptr;  // vert_2land.db
    DbTable* tblFund1 = nullptr;  // fund1_land2.db
    DbTable* tblFund4 = nullptr;  // fund4_land2.db
    DbTable* tblFund4gr = nullptr;  // fund4gr_land2.db
    DbTable* tblSvFund = nullptr;  // sv_fund1.DB
    DbTable* tblSbFund = nullptr;  // sb_fund1.DB
    DbTable* tblHorSetVert = nullptr;  // HorSetVert.DB
    DbTable* tblKoefM = nullptr;  // Koef_M.db
    DbTable* tblUpr_dop = nullptr;  // Upr_dop.db
    DbTable* tblPrim = nullptr;  // prim.db
    DbTable* tblKoefD = nullptr;  // Koef_D.DB
    DbTable* tblVertLand2_1 = nullptr;  // vert_2land1.db
    DbTable* tblGorLand2_1 = nullptr;  // gor_2land1.DB
    DbTable* tblGorSetN = nullptr;  // gor_setka.DB
    DbTable* tblHorSetVert1 = nullptr;  // HorSetVert1.DB
    DbTable* tblUpr_dop1 = nullptr;  // Upr_dop1.db
    DbTable* tblGorSetN1_A = nullptr;  // gorset1_A.DB
    DbTable* tblGorSetN1_dH = nullptr;  // gorset1_dH.DB
    DbTable* tblGorSetN1_Pe = nullptr;  // gorset1_Pe.DB
    DbTable* tblVertSetN1_dH = nullptr;  // vertset1_dH.DB
    DbTable* tblVertSetN1_d = nullptr;  // vertset1_d.DB
    DbTable* tblVertSetN1_Pe = nullptr;  // vertset1_Pe.DB
    DbTable* tblDGlubNap2 = nullptr;  // DGlubNap2.DB
    DbTable* tblHakVert = nullptr;  // HakVert.db
    DbTable* tblUColor = nullptr;  // u_color.db
    DbTable* tblHakGor = nullptr;  // HakGoriz.db
    DbTable* tblK_a3_a2_a1 = nullptr;  // KoefK_a3_a2_a1.db
    DbTable* tblPrim1 = nullptr;  // prim1.db
    DbTable* tblUglZazKi0 = nullptr;  // ugl_zaz0.db
    DbTable* tblUglZazKi1 = nullptr;  // ugl_zaz1.DB

private:
    QVector<DbTable*> tables_;
    QVector<DbTable*> opened_;
};

extern TDataModule1* DataModule1;
