#pragma once
// Record checks of the norm tables: the norm sources, the grounded objects and the
// allowed-resistance rows, each of which gets its interpretation text on posting.
#include <QString>

class DbTable;
class TDataModule1;

namespace recordchecks {

enum class NormTable { After1Ezn, After1In, Befaf1In, Before1Zn, PBef1Zn, Bef1In, OpVL1 };

// One field of a norm row: its text as displayed (empty when the field is empty) and value.
struct NormValue {
    QString text;
    double value = 0;
    bool filled() const { return !text.isEmpty(); }
};

// The fields of a norm row; a table uses those it has.
struct NormRow {
    NormValue pmin, pmax, smin, smax, ulin, r, k, r1, k1, r0;
    bool p = false;  // "Вкл. p" of after1_in and befaf1_in
};

NormRow normRowOf(const DbTable& t);
// The first refusal of the row's checks; empty when accepted.
QString normRowError(NormTable table, const NormRow& row);
// The interpretation text "при <condition> --> <formula>" of an accepted row.
QString normPrim(NormTable table, const NormRow& row);

bool tblAfter1_eznBeforePost(DbTable& t);
bool tblAfter1_inBeforePost(DbTable& t);
bool tblBefaf1_inBeforePost(DbTable& t);
bool tblBefore1_znBeforePost(DbTable& t);
bool tblP_bef1_znBeforePost(DbTable& t);
bool tblBef1_inBeforePost(DbTable& t);
bool tblOp_VL1BeforePost(DbTable& t);
bool tblRdopVarBeforePost(DbTable& t);
bool tblOp_VL0BeforePost(DbTable& t);

void bindNormChecks(TDataModule1* m);
// The titles the norms' grid gives their fields, which the messages name them by.
void titleNormFields(TDataModule1* m);

}  // namespace recordchecks
