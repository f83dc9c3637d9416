#pragma once
// The reads of the kit from the reference tables and the settings record, in one place so
// they can follow the data modules. Every query goes through the connection "TolmarZU32"
// with bound values; table and field names come only from the kit's own constants.
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace kitdata {

// A record offered in a list by its name, with the key the list picks it by (its rowid): two
// records of one name (a database written before names stood once) are two lines of their own.
struct NamedRow {
    qint64 key = 0;
    QString name;
};

// Soils offered in the soil lists (Vkl set, or not given at all), in table order.
std::vector<NamedRow> soilRows();
QStringList soilNames();
// Every region, in table order.
std::vector<NamedRow> regionRows();
QStringList regionNames();

// A value stored as a word (another application's) is NaN, and `word` names it («В таблице
// грунтов у грунта «суглинок» значение поля «Минимум» — «сорок» — не число.»).
struct SoilRange {
    double pmin = 0, pmax = 0, pdefault = 0;
    QString word;
};
// The first soil of the name; the soil of the key.
std::optional<SoilRange> findSoil(const QString& grunt);
std::optional<SoilRange> findSoil(qint64 key);
// The name the soil of the key holds now; nullopt once the record is gone.
std::optional<QString> soilName(qint64 key);

// Inc1..Inc3 of the first ro_inc row with MinValue < pmax <= MaxValue.
std::optional<std::array<double, 3>> roIncSteps(double pmax);

// The one settings record.
QVariant paramValue(const QString& field);
// As the field's text: empty for an empty field, numbers in the general format.
QString paramText(const QString& field);
// Integer switches; an empty field counts as 0.
int paramInt(const QString& field);

// The name the region of the key holds now; nullopt once the record is gone.
std::optional<QString> regionName(qint64 key);
// A coefficient field of the region row named exactly `raion`; of the region row of the key.
std::optional<double> regionValue(const QString& raion, const QString& field);
std::optional<double> regionValue(qint64 key, const QString& field);

// Rows of a section table (st_krug, st_polos...), in table order, each with its key (its rowid)
// in the field SizeKey: a size edited in its table stays the same record.
std::vector<QSqlRecord> sectionRows(const QString& table);
// The row of the key as the table holds it now; nullopt once it is gone.
std::optional<QSqlRecord> sectionRow(const QString& table, qint64 key);

// The values of one column of a size table (the pipes' diameters, a strip's widths) with the key
// of each row, in table order; the value of the row of the key, nullopt once it is gone.
struct SizeValue {
    qint64 key = 0;
    double value = 0;
    QString word;  // a word stored in place of the number (value NaN), named where it was read
};
std::vector<SizeValue> sizeValues(const QString& table, const QString& field);
std::optional<SizeValue> sizeValue(const QString& table, const QString& field, qint64 key);

// The corrosivity chain: constructions, and sizes of one construction, recommended or
// allowed for resistivity p and electrode kind vid.
QStringList corrosivityConstructs(double p, const QString& vid, const QString& status);
QStringList corrosivitySizes(double p, const QString& vid, const QString& status, const QString& construct);

// Keys of the corrosivity rows that match the current choice, as far as they are found
// (0 where the walk stopped).
struct KorGruntPosition {
    int kod0 = 0, kod1 = 0, kod2 = 0, kod3 = 0, kod4 = 0;
};
KorGruntPosition locateKorGrunt(double p, const QString& vid, const QString& status, const QString& construct,
                                const QString& razmer);

// The Picture folder of the shipped files, with a trailing separator; tests may point it
// elsewhere.
QString pictureDir();
void setPictureDir(const QString& dir);

}  // namespace kitdata
