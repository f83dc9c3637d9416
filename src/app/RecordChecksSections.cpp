/*
 * Checks rows of the section tables and fills in what follows from the sizes: the section in mm2
 * and the mass of one metre. Small functions do the geometry and rounding; roundBar and strip
 * combine them with the minima from the settings, and the handlers for round bars and strips only
 * pass in setting names, material and density. Sizes are in metres and length minima in
 * millimetres, so a minimum is divided by 1000 before it is compared. The binding functions attach
 * the handlers, and the first also marks the fields that are always calculated.
 */
#include "RecordChecksSections.h"

#include "DataUnit.h"
#include "DataUnit1.h"
#include "NumText.h"
#include "RecordChecksCommon.h"
#include "ReferenceFieldRules.h"

#include <cmath>

namespace recordchecks {

// One m2 is 1e6 mm2: a strip of 0.04 by 0.004 m has 0.00016 m2 and gives 160. nearbyint follows
// the current rounding mode, which by default takes 2.5 to 2 and 3.5 to 4.
double sectionMm2(double areaM2) { return std::nearbyint(areaM2 * 1e6); }
// One metre of bar has a volume equal to its area times 1 m, so area times density is already in
// kg: 0.00016 m2 of steel gives 1.256, stored as 1.26.
double massPerMetre(double areaM2, double density) { return num::round(areaM2 * density, 2); }
double roundArea(double d) { return std::pow(d, 2) * M_PI / 4; }
double pipeArea(double d, double wall) { return (d * d - (d - 2 * wall) * (d - 2 * wall)) * M_PI / 4; }
// The number of decimals must suit the setting: a minimum of 3.5 mm needs four to read 0,0035, and
// with three its last digit is lost.
QString minimumText(double millimetres, int decimals) { return num::general(num::round(millimetres / 1000, decimals)); }

namespace {

const QString kDiam = QStringLiteral("Diam");
const QString kShir = QStringLiteral("Shir");
const QString kTol = QStringLiteral("Tol");
const QString kSech = QStringLiteral("Sech");
const QString kMassa = QStringLiteral("Massa");

// Sets the derived field, or only fills it when empty (the coated and copper tables keep a
// typed value).
void derive(DbTable& t, const QString& field, double value, bool always)
{
    // A kept value is not compared with the sizes, and a later change of size does not refresh it;
    // the cell has to be emptied to be calculated again.
    if (always || blank(t, field)) t.setFieldValue(field, value);
}

// Nothing is written until the diameter has passed every test, so a refusal here leaves section
// and mass as they were. `minField` names a setting in millimetres.
bool roundBar(DbTable& t, const char* minField, const QString& material, double density, bool always)
{
    if (blank(t, kDiam)) return refuse(t, QStringLiteral("Ошибка. Заполнение поля \"Диаметр, м\" обязательно."));
    if (!refrules::withinBounds(t)) return false;
    const double d = t.asFloat(kDiam), minimum = setting(QString::fromLatin1(minField));
    // The minimum itself is accepted: for a setting of 10 the limit is 0.01 m, and only a smaller
    // diameter is refused.
    if (d < minimum / 1000)
        return refuse(QStringLiteral("Ошибка. Минимально допустимый диаметр ") + material + u' ' +
                      minimumText(minimum) + QStringLiteral(" м."));
    // Both values start from the unrounded area. A steel bar of 0.01 m has about 7.854e-5 m2,
    // which gives 79 mm2 and 0.62 kg.
    derive(t, kSech, sectionMm2(roundArea(d)), always);
    derive(t, kMassa, massPerMetre(roundArea(d), density), always);
    return true;
}

bool strip(DbTable& t, const char* minTolField, const char* minSechField, const QString& material, double density,
           bool always)
{
    if (anyBlank(t, {kShir, kTol}))
        return refuse(t, QStringLiteral("Ошибка. Заполнение полей \"Ширина, м\" и \"Толщина, м\" обязательно."));
    if (!refrules::withinBounds(t)) return false;
    const double b = t.asFloat(kShir), th = t.asFloat(kTol);
    const double minTol = setting(QString::fromLatin1(minTolField));
    if (th < minTol / 1000)
        return refuse(QStringLiteral("Ошибка. Минимально допустимая толщина ") + material + u' ' +
                      minimumText(minTol) + QStringLiteral(" м."));
    // Has to come before the test of the section, which reads the cell: it then finds either the
    // kept typed value or the one just calculated. A row refused for its section has therefore
    // already had this cell set.
    derive(t, kSech, sectionMm2(b * th), always);
    const double minSech = setting(QString::fromLatin1(minSechField));
    if (minSech > t.asFloat(kSech))
        return refuse(QStringLiteral("Ошибка. Минимально допустимое сечение ") + material + u' ' +
                      num::general(minSech) + QStringLiteral(" мм2."));
    // Taken from width and thickness and not from the section cell, so a typed section does not
    // alter the mass.
    derive(t, kMassa, massPerMetre(b * th, density), always);
    return true;
}

}  // namespace

bool TableKrugBeforePost(DbTable& t)
{
    return roundBar(t, "KrugMinDiam", QStringLiteral("круглой стали"), kSteelDensity, true);
}

bool TableKvadBeforePost(DbTable& t)
{
    const QString side = QStringLiteral("Storona");
    if (blank(t, side)) return refuse(t, QStringLiteral("Ошибка. Заполнение поля \"Сторона, м\" обязательно."));
    if (!refrules::withinBounds(t)) return false;
    const double a = t.asFloat(side), minimum = setting(QStringLiteral("KvadMinStor"));
    if (a < minimum / 1000)
        return refuse(QStringLiteral("Ошибка. Минимально допустимая сторона квадратной стали ") +
                      minimumText(minimum) + QStringLiteral(" м."));
    // Both cells are overwritten whatever they held. A side of 0.012 m gives 144 mm2 and 1.13 kg.
    t.setFieldValue(kSech, sectionMm2(std::pow(a, 2)));
    t.setFieldValue(kMassa, massPerMetre(std::pow(a, 2), kSteelDensity));
    return true;
}

bool TablePolosBeforePost(DbTable& t)
{
    return strip(t, "PolosMinTol", "PolosMinSech", QStringLiteral("полосовой стали"), kSteelDensity, true);
}

bool TableTrubaBeforePost(DbTable& t)
{
    if (!requireFilledIn(t, {kDiam, kTol}) || !refrules::withinBounds(t)) return false;
    const double d = t.asFloat(kDiam), wall = t.asFloat(kTol);
    const double minTol = setting(QStringLiteral("TrubMinTol")), minDiam = setting(QStringLiteral("TrubMinDiam"));
    // Both sides are rounded to 0.1 mm, so a tiny binary remainder cannot refuse a wall equal to
    // the minimum. A wall of 0.00346 m counts as 0.0035 and passes a minimum of 3.5 mm.
    if (num::round(wall, 4) < num::round(minTol / 1000, 4))
        return refuse(QStringLiteral("Ошибка. Минимально допустимая толщина стенки стальной трубы ") +
                      minimumText(minTol, 4) + QStringLiteral(" м."));
    if (d < num::round(minDiam / 1000, 4))
        return refuse(QStringLiteral("Ошибка. Минимально допустимый внешний диаметр стальной трубы ") +
                      minimumText(minDiam, 4) + QStringLiteral(" м."));
    // A wall of half the diameter or more leaves no bore; the mass formula would shrink again.
    if (2 * wall >= d)
        return refuse(QStringLiteral("Ошибка. Толщина стенки стальной трубы должна быть меньше половины ее "
                                     "внешнего диаметра."));
    // pipeArea relies on the bore ensured just above. A pipe of 0.057 by 0.0035 m comes to 4.62
    // kg. No section is written for pipes.
    t.setFieldValue(kMassa, massPerMetre(pipeArea(d, wall), kSteelDensity));
    return true;
}

// The section of an angle is an input here: it is required along with the sizes, tested against
// its minimum, and the mass is derived from it.
bool TableUglovBeforePost(DbTable& t)
{
    if (anyBlank(t, {kShir, kTol, kSech}))
        return refuse(t, QStringLiteral("Ошибка. Заполнение полей \"Ширина, м\", \"Толщина, м\" и \"Сечение, мм2\" "
                                     "обязательно."));
    if (!refrules::withinBounds(t)) return false;
    const double minTol = setting(QStringLiteral("UgolMinTol")), minSech = setting(QStringLiteral("UgolMinSech"));
    if (t.asFloat(kTol) < minTol / 1000)
        return refuse(QStringLiteral("Ошибка. Минимально допустимая толщина полки угловой стали ") +
                      minimumText(minTol) + QStringLiteral(" м."));
    if (minSech > t.asFloat(kSech))
        return refuse(QStringLiteral("Ошибка. Минимально допустимое сечение угловой стали ") + num::general(minSech) +
                      QStringLiteral(" мм2."));
    // The section goes back to m2 first: 480 mm2 is 0.00048 m2, which gives 3.77 kg.
    t.setFieldValue(kMassa, massPerMetre(t.asFloat(kSech) / 1e6, kSteelDensity));
    return true;
}

bool tblCu_KrugBeforePost(DbTable& t)
{
    return roundBar(t, "CuKrugMinDiam", QStringLiteral("круглой меди"), kCopperDensity, false);
}

bool tblSt_Krug_CuBeforePost(DbTable& t)
{
    // The density of steel is applied to the whole bar; the coating is not weighed separately.
    return roundBar(t, "StKrugCuMinDiam", QStringLiteral("круглой омедненной стали"), kSteelDensity, false);
}

bool tblSt_Krug_NzhBeforePost(DbTable& t)
{
    return roundBar(t, "StKrugNzhMinDiam", QStringLiteral("круглой нержавеющей стали"), kSteelDensity, false);
}

bool tblSt_Krug_ZnBeforePost(DbTable& t)
{
    return roundBar(t, "StKrugZnMinDiam", QStringLiteral("круглой оцинкованной стали"), kSteelDensity, false);
}

bool tblSt_Polos_ZnBeforePost(DbTable& t)
{
    return strip(t, "StPolosZnMinTol", "StPolosZnMinSech", QStringLiteral("полосовой оцинкованной стали"),
                 kSteelDensity, false);
}

bool tblCu_PolosBeforePost(DbTable& t)
{
    return strip(t, "CuPolosMinTol", "CuPolosMinSech", QStringLiteral("полосовой меди"), kCopperDensity, false);
}

void bindSectionChecks(TDataModule1* m)
{
    m->TableKrug->setBeforePost(TableKrugBeforePost);
    m->TableKvad->setBeforePost(TableKvadBeforePost);
    m->TablePolos->setBeforePost(TablePolosBeforePost);
    m->TableTruba->setBeforePost(TableTrubaBeforePost);
    m->TableUglov->setBeforePost(TableUglovBeforePost);
    // What these checks set whatever was typed is no cell to type into.
    const QString bySizes = QStringLiteral("Вычисляется программой по размерам сечения при сохранении строки.");
    // Sech is marked in three tables only, because the pipe check writes no section and an angle's
    // section is typed. The mass is overwritten in all five. Keep these lists in step with what
    // the handlers write.
    for (DbTable* t : {m->TableKrug, m->TableKvad, m->TablePolos}) t->setFieldComputed(kSech, bySizes);
    for (DbTable* t : {m->TableKrug, m->TableKvad, m->TablePolos, m->TableTruba, m->TableUglov})
        t->setFieldComputed(kMassa, bySizes);
}

void bindSectionChecks(TDataModule2* m)
{
    // No field is marked as computed for these tables, since their handlers keep a typed section
    // or mass.
    m->tblCu_Krug->setBeforePost(tblCu_KrugBeforePost);
    m->tblSt_Krug_Cu->setBeforePost(tblSt_Krug_CuBeforePost);
    m->tblSt_Krug_Nzh->setBeforePost(tblSt_Krug_NzhBeforePost);
    m->tblSt_Krug_Zn->setBeforePost(tblSt_Krug_ZnBeforePost);
    m->tblSt_Polos_Zn->setBeforePost(tblSt_Polos_ZnBeforePost);
    m->tblCu_Polos->setBeforePost(tblCu_PolosBeforePost);
}

}  // namespace recordchecks
