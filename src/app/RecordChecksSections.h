#pragma once
// Record checks of the section tables: the required sizes, the minima of the program
// settings, and the section and mass of one metre derived from the sizes.
#include <QString>

class DbTable;
class TDataModule1;
class TDataModule2;

namespace recordchecks {

constexpr double kSteelDensity = 7850;   // kg/m3
constexpr double kCopperDensity = 8920;  // kg/m3

// The section in mm2 of an area in m2, rounded to a whole number (ties to even).
double sectionMm2(double areaM2);
// The mass of one metre in kg of an area in m2, rounded to 2 decimals.
double massPerMetre(double areaM2, double density);
double roundArea(double d);               // d in m
double pipeArea(double d, double wall);  // outer diameter and wall in m
// A minimum of the settings (mm) as the messages write it in metres: divided by 1000,
// rounded to `decimals`, with the decimal comma.
QString minimumText(double millimetres, int decimals = 3);

bool TableKrugBeforePost(DbTable& t);
bool TableKvadBeforePost(DbTable& t);
bool TablePolosBeforePost(DbTable& t);
bool TableTrubaBeforePost(DbTable& t);
bool TableUglovBeforePost(DbTable& t);
bool tblCu_KrugBeforePost(DbTable& t);
bool tblSt_Krug_CuBeforePost(DbTable& t);
bool tblSt_Krug_NzhBeforePost(DbTable& t);
bool tblSt_Krug_ZnBeforePost(DbTable& t);
bool tblSt_Polos_ZnBeforePost(DbTable& t);
bool tblCu_PolosBeforePost(DbTable& t);

void bindSectionChecks(TDataModule1* m);
void bindSectionChecks(TDataModule2* m);

}  // namespace recordchecks
