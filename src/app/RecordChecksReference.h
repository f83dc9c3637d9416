#pragma once
// Record checks of the reference tables: regions, soils, spin steps, products, foundation
// brands, object kinds, coatings, the corrosivity chain and the utilisation coefficients.
#include <QString>
#include <QStringList>

class DbTable;
class TDataModule1;
class TDataModule2;

namespace recordchecks {

// The placement, count and ratio of a utilisation-coefficient row; empty when accepted. A
// refusal puts in `named` the fields its message names, in its order.
QString kivzError(const QString& razm, int n, double otnosh, QStringList* named = nullptr);
// The range and the three steps of a spin-step row; empty when accepted.
QString roIncError(double minValue, double maxValue, double inc1, double inc2, double inc3, QStringList* named = nullptr);
// The resistivity range and the accepted value of a soil row; empty when accepted.
QString soilError(double pMin, double pMax, double pDefault, QStringList* named = nullptr);

bool KIVZTableBeforePost(DbTable& t);       // raion, Kivz, KIGZ, Z05, Z075, Z15, m
bool TableUdeBeforePost(DbTable& t);        // P_udel
bool TableTruboprovBeforePost(DbTable& t);  // truboprov, Psr
bool tblChemVertBeforePost(DbTable& t);
bool tblEiBeforePost(DbTable& t);
bool tblUColorBeforePost(DbTable& t);
bool SvFundTableBeforePost(DbTable& t);  // sv_fund, sv_fund1
bool SbFundTableBeforePost(DbTable& t);
bool tblSbFundBeforePost(DbTable& t);
bool tblHakVertBeforePost(DbTable& t);  // HakVert, HakGoriz
bool tblSpr_ObjBeforePost(DbTable& t);
bool tblPokrutie0BeforePost(DbTable& t);
bool tblPokrutie1BeforePost(DbTable& t);
bool RoIncTableBeforePost(DbTable& t);
bool TableKorGrunt1BeforePost(DbTable& t);  // korgrunt0 .. korgrunt4
bool TableSParPod1BeforePost(DbTable& t);   // sparpod1, iparpod1, rparpod1

void bindReferenceChecks(TDataModule1* m);
void bindReferenceChecks(TDataModule2* m);

}  // namespace recordchecks
