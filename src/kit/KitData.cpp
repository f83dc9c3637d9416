#include "KitData.h"

#include "Database.h"
#include "NumText.h"
#include "ProgramFolders.h"
#include "StoredNumber.h"

#include <QDir>
#include <QHash>
#include <QSqlField>
#include <QSqlQuery>
#include <QVariantList>
#include <algorithm>
#include <cmath>

namespace kitdata {
namespace {

// Through the connection's one path, which notes a read the file refused (another copy's lock):
// a record not read is never a record missing (db::FaultWatch).
QSqlQuery run(const QString& sql, const QVariantList& values = {}) { return db::query(sql, values); }

QStringList column(QSqlQuery q)
{
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    return out;
}

bool isKnownSectionTable(const QString& t)
{
    static const QStringList tables{"st_krug", "st_krug_cu", "st_krug_nzh", "st_krug_zn", "st_truba", "st_uglov",
                                    "st_kvad", "st_polos", "st_polos_zn", "cu_krug", "cu_polos"};
    return tables.contains(t);
}

QString g_pictureDir;

}  // namespace

std::vector<NamedRow> soilRows()
{
    std::vector<NamedRow> out;
    auto q = run(QStringLiteral("SELECT rowid, Grunt, Vkl FROM P_udel ORDER BY rowid"));
    while (q.next()) {
        // A row another writer added without the flag is a soil in use: only "-" (or 0) leaves one out.
        const QVariant vkl = q.value(2);
        const QString t = vkl.toString().trimmed();
        if (vkl.isNull() || t.isEmpty() || t == u"+" || t.compare(u"true", Qt::CaseInsensitive) == 0 || t == u"T" || (vkl.toInt() != 0))
            out.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    }
    return out;
}

namespace {
QStringList namesOf(const std::vector<NamedRow>& rows)
{
    QStringList out;
    for (const NamedRow& r : rows) out << r.name;
    return out;
}

// The number of field `i` of the row `q` stands on, whose rowid is its field 0: a word is named
// (stored::number) and gives NaN, an empty field 0.
double kitNumber(const QSqlQuery& q, int i, const QString& table)
{
    return stored::numberOr(q.value(i), table, q.value(0).toLongLong(), q.record().fieldName(i));
}

std::optional<SoilRange> soilRangeOf(QSqlQuery q)
{
    if (!q.next()) return std::nullopt;
    const stored::WordWatch words;
    SoilRange s;
    s.pmin = kitNumber(q, 1, QStringLiteral("P_udel"));
    s.pmax = kitNumber(q, 2, QStringLiteral("P_udel"));
    s.pdefault = kitNumber(q, 3, QStringLiteral("P_udel"));
    if (words.met()) s.word = words.message();
    return s;
}

std::optional<double> regionFieldOf(QSqlQuery q, const QString& field)
{
    if (!q.next()) return std::nullopt;
    const QSqlRecord r = q.record();
    if (r.indexOf(field) < 0 || r.value(field).isNull()) return std::nullopt;
    return stored::number(r.value(field), QStringLiteral("raion"), r.value(0).toLongLong(), r.fieldName(r.indexOf(field)));
}

// The row with each number field that holds a word emptied: it shows no number (the word named).
// The fields of `wordsShown` keep their word, as text: a list that shows the row by them names it.
QSqlRecord kitNumbersOf(const QSqlQuery& q, const QString& table, const QStringList& wordsShown = {})
{
    QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        const QVariant v = r.value(i);
        if (r.field(i).metaType().id() != QMetaType::QString && r.fieldName(i) != u"SizeKey") stored::noteRead(table, r.fieldName(i));
        if (v.typeId() != QMetaType::QString || r.fieldName(i) == u"SizeKey") continue;
        const stored::Value n = stored::read(v);
        if (n.number) r.setValue(i, *n.number);
        else if (n.isWord() && r.field(i).metaType().id() != QMetaType::QString) {
            stored::noteWord(stored::cellMessage(table, r.value(0).toLongLong(), r.fieldName(i), n.word));
            if (wordsShown.contains(r.fieldName(i), Qt::CaseInsensitive)) r.setValue(i, n.word);
            else r.setNull(i);
        }
    }
    return r;
}
}  // namespace

QStringList soilNames() { return namesOf(soilRows()); }

std::vector<NamedRow> regionRows()
{
    std::vector<NamedRow> out;
    auto q = run(QStringLiteral("SELECT rowid, Raion FROM raion ORDER BY rowid"));
    while (q.next()) out.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}
QStringList regionNames() { return namesOf(regionRows()); }

std::optional<QString> regionName(qint64 key)
{
    auto q = run(QStringLiteral("SELECT Raion FROM raion WHERE rowid = ?"), {key});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

std::optional<SoilRange> findSoil(const QString& grunt)
{
    return soilRangeOf(run(QStringLiteral("SELECT rowid, PMin, PMax, PDefault FROM P_udel WHERE Grunt = ? ORDER BY rowid LIMIT 1"), {grunt}));
}

std::optional<SoilRange> findSoil(qint64 key)
{
    return soilRangeOf(run(QStringLiteral("SELECT rowid, PMin, PMax, PDefault FROM P_udel WHERE rowid = ?"), {key}));
}

std::optional<QString> soilName(qint64 key)
{
    auto q = run(QStringLiteral("SELECT Grunt FROM P_udel WHERE rowid = ?"), {key});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

std::optional<std::array<double, 3>> roIncSteps(double pmax)
{
    auto q = run(QStringLiteral("SELECT rowid, Inc1, Inc2, Inc3 FROM ro_inc WHERE MinValue < ? AND ? <= MaxValue ORDER BY rowid LIMIT 1"),
                 {pmax, pmax});
    if (!q.next()) return std::nullopt;
    const std::array<double, 3> steps{kitNumber(q, 1, QStringLiteral("ro_inc")), kitNumber(q, 2, QStringLiteral("ro_inc")),
                                      kitNumber(q, 3, QStringLiteral("ro_inc"))};
    // A step that is a word is none: the steps stay as they were.
    if (std::any_of(steps.cbegin(), steps.cend(), [](double v) { return std::isnan(v); })) return std::nullopt;
    return steps;
}

QVariant paramValue(const QString& field)
{
    // Every calculation reads the settings (the automatic mode's at each key): the record is
    // read again only once the data may have changed. The version is taken before the read, so
    // that a read a fault cut short is not trusted later.
    static QSqlRecord record;
    static QHash<QString, QVariant> asked;  // by the name as asked: the record's own lookup walks every field
    static std::optional<db::DataVersion> readAt;
    const db::DataVersion now = db::dataVersion();
    if (readAt != now) {
        record = {};
        asked.clear();
        if (db::isOpen())
            if (auto q = run(QStringLiteral("SELECT * FROM params ORDER BY rowid LIMIT 1")); q.next()) record = q.record();
        readAt = now;
    }
    auto it = asked.constFind(field);
    if (it == asked.cend()) it = asked.insert(field, record.indexOf(field) < 0 ? QVariant() : record.value(field));
    return *it;
}

QString paramText(const QString& field)
{
    const QVariant v = paramValue(field);
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return num::exact(v.toDouble());
    return v.toString();
}

int paramInt(const QString& field) { return paramValue(field).toInt(); }

std::optional<double> regionValue(const QString& raion, const QString& field)
{
    return regionFieldOf(run(QStringLiteral("SELECT rowid, * FROM raion WHERE Raion = ? ORDER BY rowid LIMIT 1"), {raion}), field);
}

std::optional<double> regionValue(qint64 key, const QString& field)
{
    return regionFieldOf(run(QStringLiteral("SELECT rowid, * FROM raion WHERE rowid = ?"), {key}), field);
}

namespace {
// The fields a size text shows: a word there is shown as it is (named), so the row is listed.
const QStringList& kitSizeFields()
{
    static const QStringList fields{QStringLiteral("Diam"), QStringLiteral("Shir"), QStringLiteral("Storona"), QStringLiteral("Tol")};
    return fields;
}
}  // namespace

std::vector<QSqlRecord> sectionRows(const QString& table)
{
    std::vector<QSqlRecord> rows;
    if (!isKnownSectionTable(table)) return rows;
    auto q = run(QStringLiteral("SELECT rowid AS SizeKey, * FROM ") + table + QStringLiteral(" ORDER BY rowid"));
    while (q.next()) rows.push_back(kitNumbersOf(q, table, kitSizeFields()));
    return rows;
}

std::optional<QSqlRecord> sectionRow(const QString& table, qint64 key)
{
    if (!isKnownSectionTable(table)) return std::nullopt;
    auto q = run(QStringLiteral("SELECT rowid AS SizeKey, * FROM ") + table + QStringLiteral(" WHERE rowid = ?"), {key});
    if (!q.next()) return std::nullopt;
    return kitNumbersOf(q, table, kitSizeFields());
}

namespace {
bool isKnownSizeColumn(const QString& table, const QString& field)
{
    static const QStringList fields{"Diam", "Shir", "Storona", "Tol"};
    return (isKnownSectionTable(table) || table == u"truboprov") && fields.contains(field);
}
}  // namespace

std::vector<SizeValue> sizeValues(const QString& table, const QString& field)
{
    std::vector<SizeValue> out;
    if (!isKnownSizeColumn(table, field)) return out;
    auto q = run(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY rowid").arg(field, table));
    // A word is listed as it stands (named): the calculation refuses it in its words.
    while (q.next()) {
        const double v = kitNumber(q, 1, table);
        out.push_back({q.value(0).toLongLong(), v, std::isnan(v) ? stored::read(q.value(1)).word : QString()});
    }
    return out;
}

std::optional<SizeValue> sizeValue(const QString& table, const QString& field, qint64 key)
{
    if (!isKnownSizeColumn(table, field)) return std::nullopt;
    auto q = run(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid = ? AND %1 IS NOT NULL").arg(field, table), {key});
    if (!q.next()) return std::nullopt;
    const double v = kitNumber(q, 1, table);
    return SizeValue{key, v, std::isnan(v) ? stored::read(q.value(1)).word : QString()};
}

QStringList corrosivityConstructs(double p, const QString& vid, const QString& status)
{
    return column(run(QStringLiteral(
        "select k3.Construct from KorGrunt0 k0, KorGrunt1 k1, KorGrunt2 k2, KorGrunt3 k3 "
        "where k0.Kod=k1.Kod0 and k1.Kod=k2.Kod0 and k2.Kod=k3.Kod0 and "
        "k0.PMin<:P and k0.PMax>=:P2 and k1.Vid=:Vid and k2.Status=:Status"),
        {p, p, vid, status}));
}

QStringList corrosivitySizes(double p, const QString& vid, const QString& status, const QString& construct)
{
    return column(run(QStringLiteral(
        "select k4.Razmer from KorGrunt0 k0, KorGrunt1 k1, KorGrunt2 k2, KorGrunt3 k3, KorGrunt4 k4 "
        "where k0.Kod=k1.Kod0 and k1.Kod=k2.Kod0 and k2.Kod=k3.Kod0 and k3.Kod=k4.Kod0 and "
        "k0.PMin<:P and k0.PMax>=:P2 and k1.Vid=:Vid and k2.Status=:Status and k3.Construct=:Construct "
        "order by k4.Razmer"),
        {p, p, vid, status, construct}));
}

KorGruntPosition locateKorGrunt(double p, const QString& vid, const QString& status, const QString& construct,
                                const QString& razmer)
{
    KorGruntPosition pos;
    auto q0 = run(QStringLiteral("SELECT Kod FROM korgrunt0 WHERE Pmin < ? AND ? <= Pmax ORDER BY rowid LIMIT 1"), {p, p});
    if (!q0.next()) return pos;
    pos.kod0 = q0.value(0).toInt();
    const auto step = [](const QString& sql, int master, const QString& value, int& out) {
        auto q = run(sql, {master, value});
        if (!q.next()) return false;
        out = q.value(0).toInt();
        return true;
    };
    step(QStringLiteral("SELECT Kod FROM korgrunt1 WHERE Kod0 = ? AND Vid = ? ORDER BY rowid LIMIT 1"), pos.kod0, vid, pos.kod1)
        && step(QStringLiteral("SELECT Kod FROM korgrunt2 WHERE Kod0 = ? AND Status = ? ORDER BY rowid LIMIT 1"), pos.kod1, status, pos.kod2)
        && step(QStringLiteral("SELECT Kod FROM korgrunt3 WHERE Kod0 = ? AND Construct = ? ORDER BY rowid LIMIT 1"), pos.kod2, construct, pos.kod3)
        && step(QStringLiteral("SELECT Kod FROM korgrunt4 WHERE Kod0 = ? AND Razmer = ? ORDER BY rowid LIMIT 1"), pos.kod3, razmer, pos.kod4);
    return pos;
}

QString pictureDir()
{
    if (!g_pictureDir.isEmpty()) return g_pictureDir;
    return QDir(folders::sharedDir()).filePath(QStringLiteral("Picture")) + u'/';
}

void setPictureDir(const QString& dir) { g_pictureDir = dir.isEmpty() || dir.endsWith(u'/') ? dir : dir + u'/'; }

}  // namespace kitdata
