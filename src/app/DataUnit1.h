#pragma once
// Data module 2: the sections of copper and coated steels, the exponential integral,
// protective coatings, object kinds and the project stores of both constructors.
#include "DataUnit.h"

class TDataModule2 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule2(QObject* parent = nullptr);
    ~TDataModule2() override;

    const QVector<DbTable*>& tables() const { return tables_; }
    DbTable* tableByFileName(const QString& fileName) const;
    static const char* catalogueFile(const QString& name, bool bySqlName = false);

    void tblSt_Krug_CuPostError(DbTable& table, DbError& error);
    void tblEiPostError(DbTable& table, DbError& error);

    DbTable* tblCu_Krug = nullptr;  // cu_krug.DB
    DbTable* tblCu_Polos = nullptr;  // cu_polos.DB
    DbTable* tblSt_Krug_Cu = nullptr;  // st_krug_cu.DB
    DbTable* tblSt_Krug_Nzh = nullptr;  // st_krug_nzh.DB
    DbTable* tblSt_Krug_Zn = nullptr;  // st_krug_zn.DB
    DbTable* tblSt_Polos_Zn = nullptr;  // st_polos_zn.DB
    DbTable* tblEi = nullptr;  // ei.db
    DbTable* tblPokrutie0 = nullptr;  // pokrutie0.db
    DbTable* tblPokrutie1 = nullptr;  // pokrutie1.db
    DbTable* tblProj = nullptr;  // project.DB
    DbTable* tblRegion = nullptr;  // reg_obj.DB
    DbTable* tblObject = nullptr;  // object.DB
    DbTable* tblGorProv = nullptr;  // gor_obj.DB
    DbTable* tblVertElek = nullptr;  // vert_obj.DB
    DbTable* tblRegion1 = nullptr;  // reg_obj1.DB
    DbTable* tblProj_Kont = nullptr;  // proj_kont.DB
    DbTable* tblReg_Kont = nullptr;  // reg_kont.DB
    DbTable* tblObj_Kont = nullptr;  // obj_kont.DB
    DbTable* tblGor_Kont = nullptr;  // gor_kont.DB
    DbTable* tblVert_Kont = nullptr;  // vert_kont.DB
    DbTable* tblReg_Kont1 = nullptr;  // reg_kont1.DB
    DbTable* tblLand_Kont = nullptr;  // land_kont.DB
    DbTable* tblSpr_Obj = nullptr;  // spr_obj.db
    DbTable* tblOgrada = nullptr;  // ograda_obj.DB
    DbTable* tblOgrad_Kont = nullptr;  // ograd_kont.DB

private:
    QVector<DbTable*> tables_;
    QVector<DbTable*> opened_;
};

extern TDataModule2* DataModule2;

// The table of that file on the data module whose catalogue holds it; null while that module is
// not made. A file that neither catalogue holds is a fault of the caller: null and a warning.
DbTable* DataTableByFileName(const QString& fileName);
// The file name under which the data modules hold an SQL table ("Koef_M" gives "Koef_M.db"); the
// name itself for a table of neither.
QString DataFileOfTable(const QString& table);
