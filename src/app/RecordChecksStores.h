#pragma once
// Record checks of the master-detail chains and the stores: the guards that keep a chain
// consistent, the refusals of the fitting ranges and of manual history inserts, the cascades
// of saved calculations and the methods reference.
class DbTable;
class TDataModule1;
class TDataModule2;

namespace recordchecks {

// True when a detail of `t` (in its own data module) holds rows of t's current record.
bool hasDetailRows(const DbTable& t);
// True while a top-level window of that object name (a history dialog) is shown.
bool dialogVisible(const char* objectName);

bool TableKorGrunt1BeforeInsert(DbTable& t);  // also before edit of the norm tables
bool TableKorGrunt1BeforeEdit(DbTable& t);
bool TableKorGrunt3BeforeEdit(DbTable& t);
bool TableKorGrunt1BeforeDelete(DbTable& t);
bool tblPokrutie1BeforeEdit(DbTable& t);  // before insert and before edit
bool tblPokrutie0BeforeDelete(DbTable& t);
bool tblPrim1BeforeInsert(DbTable& t);  // before insert, edit and delete
bool tblPrim1BeforePost(DbTable& t);    // a literature row names its book
bool tblPrimBeforePost(DbTable& t);
bool TableSParPod1BeforeInsert(DbTable& t);
bool TableSParPod1BeforeDelete(DbTable& t);
bool TableHist1BeforeInsert(DbTable& t);
bool TableHistMK0BeforeInsert(DbTable& t);
bool TableHistMK0DeleteDetails(DbTable& t, QString* error);  // its points
bool tblDGlubNap0DeleteDetails(DbTable& t, QString* error);  // its layers

void bindStoreChecks(TDataModule1* m);
void bindStoreChecks(TDataModule2* m);

}  // namespace recordchecks
