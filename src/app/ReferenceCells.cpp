/*
 * Finds text that sits in number columns of the shipped tables, and words where such a cell is for
 * the messages. wordCells scans the tables of both data modules for sayWordCells, while
 * bindWordChecks stops a record with such a cell from being posted. Both pick tables by
 * isShippedReference and columns by numberFields, so they agree on what counts as a number cell.
 * The phrase for table, row and field comes from cellsWords, which install registers with the
 * stored module.
 */
#include "ReferenceCells.h"

#include "CoefValueRules.h"
#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "DbTable.h"
#include "Messages.h"
#include "NormCalc.h"
#include "NumText.h"
#include "RecordChecksCommon.h"
#include "ReferenceFieldRules.h"
#include "StalUnit.h"
#include "StoredNumber.h"

#include <QFile>
#include <QSqlQuery>
#include <optional>

namespace refcells {

namespace {

// A table the messages name in words of their own: what follows "В таблице", the row's noun
// ("у грунта «…»"; none: "в строке «…»"), the fields that name the row and the titles the
// table's grid gives its fields.
struct CellsTable {
    const char* table;
    const char* words;
    const char* noun;
    // A name the table does not have, or the field being reported, is dropped by cellsWords.
    const char* rowFields;  // separated by ","
    // May be null. A field left out of the list gets its title from the later sources in
    // cellsTitle. A title may hold commas and "=" but not ";", which ends the pair.
    const char* titles;     // "Field=Title;..."
};

const CellsTable kCellsTables[] = {
    {"P_udel", "грунтов", "грунта", "Grunt", "Grunt=Тип грунта;PMin=Минимум;PMax=Максимум;PDefault=Принятое;Vkl=Использовать"},
    {"raion", "климатических районов", "района", "Raion", nullptr},
    {"ro_inc", "шагов изменения удельного сопротивления грунта", nullptr, "MinValue,MaxValue",
     "MinValue=Минимум;MaxValue=Максимум;Inc1=Шаг 1;Inc2=Шаг 2;Inc3=Шаг 3"},
    {"korgrunt0", "коррозионной активности грунтов", nullptr, "Name", nullptr},
    {"HakVert", "вертикальных электролитических электродов Hakel", "электрода", "Name", nullptr},
    {"HakGoriz", "горизонтальных электролитических электродов Hakel", "электрода", "Name", nullptr},
    {"sv_fund", "фундаментов", "фундамента", "Marka", nullptr},
    {"sb_fund", "фундаментов", "фундамента", "Marka", nullptr},
    {"sv_fund1", "фундаментов", "фундамента", "Marka", nullptr},
    {"sb_fund1", "фундаментов", "фундамента", "Marka", nullptr},
    {"pokrutie1", "защитных покрытий", nullptr, "Tol,Sloev,Var", "Tol=Толщина, мм;Sloev=Слоев, шт.;Var=Вариант;Ri=Rи, Ом м2"},
};

// The norms of each type of installation, by the rows' bounds.
const std::pair<const char*, int> kCellsNorms[] = {{"after1_ezn", 0}, {"after1_in", 1}, {"befaf1_in", 2}, {"before1_zn", 4},
                                                  {"p_bef1_zn", 5}, {"bef1_in", 6}, {"op_VL1", 7}};

// The settings, which are no reference.
const char* const kCellsSettings[] = {"params", "parpod0", "sparpod1", "iparpod1", "rparpod1"};

// The data modules' cursor on the table, where a grid may have titled its fields.
const DbTable* cellsDbTable(const QString& sqlTable)
{
    // Either module pointer may still be null and is then skipped. The first table of that name
    // wins, DataModule1 before DataModule2.
    for (const auto* tables : {DataModule1 ? &DataModule1->tables() : nullptr, DataModule2 ? &DataModule2->tables() : nullptr})
        if (tables)
            for (const DbTable* t : *tables)
                if (t->tableName().compare(sqlTable, Qt::CaseInsensitive) == 0) return t;
    return nullptr;
}

// Tries the sources from the most specific to the least: the entry's own list, the section's
// title, the label set on a data module's table, and last the bare field name. For P_udel, "PMin"
// stops at the first one and gives "Минимум".
QString cellsTitle(const CellsTable* entry, const QString& sqlTable, const QString& field)
{
    if (entry && entry->titles)
        for (const QString& pair : QString::fromUtf8(entry->titles).split(u';')) {
            const QString f = pair.section(u'=', 0, 0);
            if (f.compare(field, Qt::CaseInsensitive) == 0) return pair.section(u'=', 1);
        }
    if (const QString section = SectionFieldTitle(DataFileOfTable(sqlTable), field); !section.isEmpty()) return section;
    if (const DbTable* t = cellsDbTable(sqlTable); t && t->fieldIndex(field) >= 0 && t->hasDisplayLabel(t->fieldIndex(field)))
        return t->displayLabel(t->fieldIndex(field)).simplified();
    return field;
}

const CellsTable* cellsEntry(const QString& sqlTable)
{
    for (const CellsTable& e : kCellsTables)
        if (sqlTable.compare(QLatin1String(e.table), Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

// The fields of the table as stored, in their order.
QStringList cellsColumns(const QString& sqlTable, bool numbersOnly)
{
    QStringList out;
    QSqlQuery q = db::query(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"), {sqlTable});
    while (q.next()) {
        // The declared type is matched by parts of its name, so SMALLINT and FLOAT both count as
        // numbers. SQLite does not enforce that type: a word put in such a column stays text,
        // which is why the cells have to be looked at one by one.
        const QString type = q.value(1).toString().toUpper();
        const bool number = type.contains(u"INT") || type.contains(u"REAL") || type.contains(u"FLOA") || type.contains(u"DOUB") ||
                            type.contains(u"NUM");
        // A whole-number key is the record's number, never a word.
        if (q.value(2).toInt() > 0 && type.contains(u"INT")) continue;
        // With numbersOnly false the text columns come too, which cellsWords needs to describe a
        // row.
        if (!numbersOnly || number) out << q.value(0).toString();
    }
    return out;
}

// The row by the values of `fields` (the field of the word left out), each with its title
// where the row has no noun.
QString cellsRowWords(const QString& sqlTable, qint64 rowid, const QString& wordField, const QStringList& fields, const CellsTable* entry,
                      bool titled)
{
    QStringList named;
    for (const QString& f : fields) {
        if (f.compare(wordField, Qt::CaseInsensitive) == 0) continue;
        // Column and table names cannot be bound, so they are quoted into the statement; the rowid
        // is bound.
        const QVariant v = db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(db::quoted(f), db::quoted(sqlTable)), {rowid});
        const stored::Value value = stored::read(v);
        // A value that reads as a number is printed as one, anything else as stored with its
        // spaces tidied. An empty result becomes "(пусто)", so a blank cell still takes its place
        // in the list.
        const QString shown = value.number ? num::general(*value.number) : v.toString().simplified();
        named << (titled ? cellsTitle(entry, sqlTable, f) + QStringLiteral(": ") : QString()) +
                     (shown.isEmpty() ? QStringLiteral("(пусто)") : shown);
    }
    return named.join(QStringLiteral(", "));
}

// Settles the table's words first, then which fields name the row, then the row's phrase. A table
// found in kCellsTables skips the material lookup, the norm tables set their own words, and a
// table none of these cover goes by its file name.
std::optional<stored::CellWords> cellsWords(const QString& sqlTable, qint64 rowid, const QString& field)
{
    const CellsTable* entry = cellsEntry(sqlTable);
    const QString file = DataFileOfTable(sqlTable);
    stored::CellWords w;
    w.field = cellsTitle(entry, sqlTable, field);
    QStringList rowFields;
    QString noun;
    if (entry) {
        w.table = QString::fromUtf8(entry->words);
        rowFields = QString::fromLatin1(entry->rowFields).split(u',');
        if (entry->noun) noun = QString::fromUtf8(entry->noun);
    } else if (const QString material = SectionMaterial(file); !material.isEmpty()) {
        // A size by its dimensions, as the size lists offer it.
        w.table = QStringLiteral("материала «%1»").arg(material);
        // Here the row is named by bare values because it has a noun: a strip with Shir 40 and Tol
        // 4 reads "у размера «40, 4»".
        for (const refrules::SizeFields& sizes : refrules::sizes())
            if (file.compare(QLatin1String(sizes.file), Qt::CaseInsensitive) == 0) {
                for (const char* f : sizes.fields) rowFields << QString::fromLatin1(f);
                noun = QStringLiteral("размера");
            }
    }
    // The number beside each table is an index into norms::InstallationTypes(), so reordering that
    // list would put the wrong installation in the message. The bounds listed are shared by these
    // tables; one a table lacks is dropped below.
    for (const auto& [table, type] : kCellsNorms)
        if (sqlTable.compare(QLatin1String(table), Qt::CaseInsensitive) == 0) {
            w.table = QStringLiteral("допустимых сопротивлений заземляющих устройств «%1»").arg(norms::InstallationTypes().value(type));
            rowFields = QStringList{"Pmin", "Pmax", "Ulin", "Smin", "Smax"};
        }
    if (w.table.isEmpty())
        w.table = (coefrules::ruleOf(sqlTable) ? QStringLiteral("коэффициентов «%1»") : QStringLiteral("«%1»"))
                      .arg(file.isEmpty() ? sqlTable : file);
    // Without fields of its own, the row by the others it holds (the keys of a coefficient table first).
    const QStringList columns = cellsColumns(sqlTable, false);
    // The reported field cannot help to name its own row, so it is taken out. If ro_inc has a word
    // in MinValue, only MaxValue is left to name the row.
    QStringList present;
    for (const QString& f : rowFields)
        if (columns.contains(f, Qt::CaseInsensitive) && f.compare(field, Qt::CaseInsensitive) != 0) present << f;
    if (present.isEmpty()) {
        // The noun goes with the fields chosen for it. The substitutes below are arbitrary
        // columns, at most four, so they are shown with their titles instead.
        noun.clear();
        for (const QString& c : columns)
            if (c.compare(field, Qt::CaseInsensitive) != 0 && present.size() < 4 && !c.startsWith(QLatin1String("Kod"), Qt::CaseInsensitive))
                present << c;
    }
    const QString row = cellsRowWords(sqlTable, rowid, field, present, entry, noun.isEmpty());
    // No column was left to name the row by, so its rowid has to do.
    if (row.isEmpty()) w.row = QStringLiteral("в записи %1").arg(rowid);
    else if (!noun.isEmpty()) w.row = QStringLiteral("у %1 «%2»").arg(noun, row);
    else w.row = QStringLiteral("в строке «%1»").arg(row);
    return w;
}

bool cellsSettings(const QString& sqlTable)
{
    for (const char* s : kCellsSettings)
        if (sqlTable.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

void install() { stored::setCellNamer(cellsWords); }

bool isShippedReference(const QString& sqlTable)
{
    // A table counts as shipped when the program's resources hold a seed file under its name. The
    // settings are ruled out first, whether or not they have one.
    return !cellsSettings(sqlTable) && QFile::exists(QStringLiteral(":/seed/csv/") + sqlTable + QStringLiteral(".csv"));
}

QStringList numberFields(const QString& sqlTable) { return cellsColumns(sqlTable, true); }

QStringList wordCells()
{
    QStringList out;
    QVector<DbTable*> tables;
    if (DataModule1) tables += DataModule1->tables();
    if (DataModule2) tables += DataModule2->tables();
    for (const DbTable* t : tables) {
        const QString sql = t->tableName();
        // The shipped tables only: the user's own calculations and projects hold what was typed.
        if (!isShippedReference(sql)) continue;
        for (const QString& field : numberFields(sql)) {
            // typeof keeps the read to cells stored as text. stored::read then decides which of
            // them are words, and only those are reported.
            QSqlQuery q = db::query(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE typeof(%1) = 'text' ORDER BY rowid")
                                        .arg(db::quoted(field), db::quoted(sql)));
            while (q.next()) {
                const stored::Value v = stored::read(q.value(1));
                if (v.isWord()) out << stored::cellMessage(sql, q.value(0).toLongLong(), field, v.word);
            }
        }
    }
    return out;
}

void bindWordChecks(const QVector<DbTable*>& tables)
{
    for (DbTable* t : tables) {
        if (!isShippedReference(t->tableName())) continue;
        // The table's present check is copied into the new one before it is replaced, so it still
        // runs, after the word check. The first word found ends the post; another in the same
        // record shows up at the next attempt.
        t->setBeforePost([own = t->beforePost()](DbTable& row) {
            for (const QString& field : numberFields(row.tableName())) {
                const stored::Value v = stored::read(row.value(field));
                if (v.isWord())
                    return recordchecks::refuseIn(row, stored::cellMessage(row.tableName(), row.currentRowid(), field, v.word), {field});
            }
            // A table may have had no check of its own; an empty one must not be called.
            return !own || own(row);
        });
    }
}

void sayWordCells()
{
    const QStringList cells = wordCells();
    if (cells.isEmpty()) return;
    // Keeps the box readable: with 25 such cells it lists 20 and ends with "И еще 5."
    constexpr qsizetype shown = 20;
    QString text = QStringLiteral("В справочных таблицах базы данных есть значения, которые не числа: расчеты, которые их "
                                  "читают, не будут выполнены, пока эти значения не исправлены.\n") +
                   cells.mid(0, shown).join(u'\n');
    if (cells.size() > shown) text += QStringLiteral("\nИ еще %1.").arg(cells.size() - shown);
    msg::warning(text);
}

}  // namespace refcells
