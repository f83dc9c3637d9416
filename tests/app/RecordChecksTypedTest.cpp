// No typed value dropped: a record of any table, typed with one value changed, is either
// refused with a word or stored with every value as typed; a field the program computes as the
// record is saved takes no typing and says so where the user points at it.
#include "RecordChecksFixture.h"

#include "DbTableModel.h"
#include "NumText.h"

#include <QSqlQuery>
#include <cmath>

using namespace checkstest;

namespace {

// Another value of the kind of `v`: a number a little larger (1 where there is none), a text
// with a word added.
QVariant typedOtherThan(const DbTable* t, int field, const QVariant& v)
{
    const QString text = t->displayText(field);
    double x = 0;
    if (v.isNull() || text.isEmpty()) return t->fieldKind(field) == DbFieldKind::Text ? QVariant(QStringLiteral("Другое")) : QVariant(1);
    if (num::tryParse(text, x) && t->fieldKind(field) == DbFieldKind::Integer) return qint64(x) + 1;
    if (num::tryParse(text, x) && t->fieldKind(field) == DbFieldKind::Real) return x == 0 ? 1 : x * 1.25;
    return text + QStringLiteral(" другое");
}

bool sameStored(const QVariant& typed, const QVariant& stored)
{
    bool a = false, b = false;
    const double x = typed.toDouble(&a), y = stored.toDouble(&b);
    if (a && b && typed.typeId() != QMetaType::QString) return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x));
    return typed.toString() == stored.toString();
}

}  // namespace

TEST_F(RecordChecksTest, ARecordTypedIsStoredAsTypedOrRefusedWithAWord)
{
    int tried = 0, stored = 0, refused = 0;
    QStringList dropped;
    for (const QList<DbTable*>& tables : {DataModule1->tables(), DataModule2->tables()})
        for (DbTable* t : tables) {
            if (!t->isActive() || t->isEmpty() || t->fileName().startsWith(u"params", Qt::CaseInsensitive))
                continue;
            t->first();
            QVariantList values;
            for (int i = 0; i < t->fieldCount(); ++i) values << t->value(i);
            for (int f = 0; f < t->fieldCount(); ++f) {
                const DbFieldKind kind = t->fieldKind(f);
                if (t->fieldReadOnly(f) || !t->fieldVisible(f) || t->fieldName(f).startsWith(u"Kod", Qt::CaseInsensitive)
                    || (kind != DbFieldKind::Integer && kind != DbFieldKind::Real && kind != DbFieldKind::Text))
                    continue;
                t->first();
                const QVariant typed = typedOtherThan(t, f, values[f]);
                boxes.clear();
                if (!t->append()) continue;
                for (int i = 0; i < t->fieldCount(); ++i)
                    if (t->fieldKind(i) != DbFieldKind::AutoInc) t->setFieldValue(i, i == f ? typed : values[i]);
                QVariantList asTyped;
                for (int i = 0; i < t->fieldCount(); ++i) asTyped << t->value(i);
                ++tried;
                if (!t->post()) {
                    EXPECT_FALSE(boxes.texts().isEmpty()) << "refused without a word: " << qPrintable(t->fileName());
                    ++refused;
                    t->cancel();
                    continue;
                }
                ++stored;
                // The record as the database holds it.
                const QVariant rowid = db::scalar(QStringLiteral("SELECT last_insert_rowid()"));
                QSqlQuery q = db::query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(db::quoted(t->tableName())), {rowid});
                ASSERT_TRUE(q.next()) << qPrintable(t->fileName());
                for (int i = 0; i < t->fieldCount(); ++i) {
                    const QVariant now = q.value(t->fieldName(i));
                    if (!t->fieldReadOnly(i) && !sameStored(asTyped[i], now))
                        dropped << QStringLiteral("%1.%2 typed [%3] stored [%4] (%5 changed)")
                                       .arg(t->fileName(), t->fieldName(i), asTyped[i].toString(), now.toString(), t->fieldName(f));
                }
                db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quoted(t->tableName())), {rowid});
                t->refresh();
            }
        }
    std::printf("records typed: %d, stored as typed or refused: %d stored, %d refused; values dropped: %d\n", tried,
                stored, refused, int(dropped.size()));
    EXPECT_TRUE(dropped.isEmpty()) << qPrintable(dropped.join(u'\n'));
}

// The fields computed as a record is saved: read-only in a grid, which tells how they are computed.
TEST_F(RecordChecksTest, AComputedCellTakesNoTypingAndSaysSo)
{
    const std::vector<std::pair<const char*, const char*>> computed = {
        {"st_krug.db", "Sech"},    {"st_krug.db", "Massa"},   {"st_kvad.db", "Massa"}, {"st_polos.db", "Sech"},
        {"st_truba.db", "Massa"},  {"st_uglov.db", "Massa"},  {"op_VL1.db", "Prim"},
    };
    for (const auto& [file, field] : computed) {
        DbTable* t = table(QString::fromLatin1(file));
        ASSERT_TRUE(t);
        DbTableModel model(t);
        const int column = model.columnOfField(t->fieldIndex(QString::fromLatin1(field)));
        ASSERT_GE(column, 0) << file << ' ' << field;
        EXPECT_FALSE(model.flags(model.index(0, column)) & Qt::ItemIsEditable) << file << ' ' << field;
        EXPECT_TRUE(model.index(0, column).data(Qt::ToolTipRole).toString().contains(u"программой")) << file << ' ' << field;
        EXPECT_TRUE(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().contains(u"программой"))
            << file << ' ' << field;
    }
}
