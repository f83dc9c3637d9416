/*
 * Checks a norm row as it is about to be saved and writes the text that explains it. Seven tables
 * share one path: the row is read into a plain NormRow, tested by rules chosen through NormTable,
 * passed through withinBounds, compared with the stored rows of its source, and last given its
 * Prim text. The first test that fails returns false, so Prim is written only for a row that
 * passed them all. The tables of sources and objects take a shorter path: a filled name, then a
 * name not used twice. bindNormChecks sets the titles and attaches these handlers to the tables.
 */
#include "RecordChecksNorms.h"

#include "DataUnit.h"
#include "Database.h"
#include "RecordChecksCommon.h"
#include "ReferenceFieldRules.h"
#include "RecordChecksNames.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace recordchecks {

namespace {

// A field the table lacks comes back as a default NormValue (empty text, 0), so it reads as not
// filled. This lets one NormRow serve tables with different columns.
NormValue valueOf(const DbTable& t, const char* field)
{
    const QString f = QString::fromLatin1(field);
    if (t.fieldIndex(f) < 0) return {};
    return {t.displayText(f), t.asFloat(f)};
}

QString pminFillMessage() { return QStringLiteral("Заполнение поля \"Pмин, Ом м\" обязательно."); }

// The two tests of the upper resistivity bound: not the text "0", and above the lower bound.
QString pmaxError(const NormRow& row)
{
    // Tested on the displayed text, and first: with Pmin = 50 a typed 0 would also fail the next
    // test, but with a message that does not offer leaving the field empty.
    if (row.pmax.text == u"0")
        return QStringLiteral("Значение поля \"Pмакс, Ом м\" должно быть пустым или больше 0.");
    // An empty Pmax passes and stands for no upper limit. Equal bounds are refused: 100 and 100
    // would make the range 100<р<=100, which holds no value.
    if (row.pmax.filled() && !(row.pmax.value > row.pmin.value))
        return QStringLiteral("Значение поля \"Pмакс, Ом м\" должно быть больше значения поля \"Pмин, Ом м\".");
    return {};
}

// Exactly one of a resistance and a coefficient.
QString oneOfError(const NormValue& r, const NormValue& k, bool total)
{
    // `total` changes only the field names in the message, not the rule.
    if (!r.filled() && !k.filled())
        return total ? QStringLiteral("Заполнение одного из полей \"Rобщ, Ом\" или \"Кобщ\" обязательно.")
                     : QStringLiteral("Заполнение одного из полей \"R, Ом\" или \"К\" обязательно.");
    if (r.filled() && k.filled())
        return total ? QStringLiteral("Значение одного из полей \"Rобщ, Ом\" или \"Кобщ\" должно быть пустым.")
                     : QStringLiteral("Значение одного из полей \"R, Ом\" или \"К\" должно быть пустым.");
    return {};
}

// The arguments are all worked out before the call, so this picks the message by order and does
// not spare later tests. Put here only tests that can run whatever the earlier ones found.
QString firstOf(std::initializer_list<QString> errors)
{
    for (const QString& e : errors)
        if (!e.isEmpty()) return e;
    return {};
}

// "р<=100 Ом м", "100<р<=500 Ом м", "р>500 Ом м" or nothing.
QString bracket(const NormValue& lo, const NormValue& hi, const QString& symbol, const QString& unit)
{
    // Rows get here with the lower bound filled, as normRowError demands it, so 0 means a range
    // open downwards. With 0 and no upper bound nothing is limited, and the empty result is
    // dropped by normPrim.
    if (lo.value == 0 && hi.filled()) return symbol + QStringLiteral("<=") + hi.text + unit;
    if (lo.value != 0 && hi.filled()) return lo.text + u'<' + symbol + QStringLiteral("<=") + hi.text + unit;
    if (lo.value != 0) return symbol + u'>' + lo.text + unit;
    return {};
}

// Counts on oneOfError having left exactly one of the two filled; a filled resistance would hide
// the coefficient. R = 10 gives "10 Ом", K = 0.5 gives "0.5*p, Ом".
QString resistance(const NormValue& r, const NormValue& k)
{
    return r.filled() ? r.text + QStringLiteral(" Ом") : k.text + QStringLiteral("*p, Ом");
}

}  // namespace

NormRow normRowOf(const DbTable& t)
{
    NormRow row;
    row.pmin = valueOf(t, "Pmin");
    row.pmax = valueOf(t, "Pmax");
    row.smin = valueOf(t, "Smin");
    row.smax = valueOf(t, "Smax");
    row.ulin = valueOf(t, "Ulin");
    row.r = valueOf(t, "R");
    row.k = valueOf(t, "K");
    row.r1 = valueOf(t, "R1");
    row.k1 = valueOf(t, "K1");
    row.r0 = valueOf(t, "R0");
    // The flag is read only where the table has the column; elsewhere it stays false.
    row.p = t.fieldIndex(QStringLiteral("P")) >= 0 && t.asBoolean(QStringLiteral("P"));
    return row;
}

// Required fields are tested first in each case, since pmaxError compares with Pmin and needs it
// filled. The order of the tests also decides which message the user sees when several rules are
// broken. The function only reads the row, so it can be called without a table.
QString normRowError(NormTable table, const NormRow& row)
{
    switch (table) {
    case NormTable::After1Ezn:
        if (!row.pmin.filled()) return pminFillMessage();
        return firstOf({pmaxError(row), oneOfError(row.r, row.k, false)});
    case NormTable::After1In:
    case NormTable::Befaf1In:
        // Both are required here, not one of the two: the norm is K divided by the current, with R
        // as its ceiling (see normPrim).
        if (!row.pmin.filled() || !row.r.filled() || !row.k.filled())
            return QStringLiteral("Заполнение полей \"Pмин, Ом м\", \"R, Ом\" и \"К\" обязательно.");
        return pmaxError(row);
    case NormTable::Before1Zn:
    case NormTable::PBef1Zn:
        if (!row.pmin.filled() || !row.ulin.filled())
            return QStringLiteral("Заполнение полей \"Pмин, Ом м\" и \"Uлин, В\" обязательно.");
        if (table == NormTable::Before1Zn) return firstOf({pmaxError(row), oneOfError(row.r, row.k, false)});
        // R and K hold the total resistance in this table, R1 and K1 the other one. Each pair must
        // have exactly one value filled.
        return firstOf({pmaxError(row), oneOfError(row.r, row.k, true), oneOfError(row.r1, row.k1, false)});
    case NormTable::Bef1In:
        if (!row.pmin.filled() || !row.smin.filled())
            return QStringLiteral("Заполнение полей \"Pмин, Ом м\" и \"Sмин, кВА\" обязательно.");
        // Stands before pmaxError so that a 0 in either upper bound gets the message that names
        // both fields.
        if (row.pmax.text == u"0" || row.smax.text == u"0")
            return QStringLiteral("Значения полей \"Pмакс, Ом м\" и \"Sмакс, кВА\" должны быть пустыми или больше 0.");
        if (const QString e = pmaxError(row); !e.isEmpty()) return e;
        // A power bracket that holds no power would never apply.
        if (row.smax.filled() && !(row.smax.value > row.smin.value))
            return QStringLiteral("Значение поля \"Sмакс, кВА\" должно быть больше значения поля \"Sмин, кВА\".");
        return oneOfError(row.r, row.k, false);
    case NormTable::OpVL1: {
        if (!row.pmin.filled()) return pminFillMessage();
        if (const QString e = pmaxError(row); !e.isEmpty()) return e;
        const bool r = row.r.filled(), r0 = row.r0.filled(), k = row.k.filled();
        // The three accepted sets are R alone, R0 with K, and K alone. R with K is refused, as is
        // R0 alone. normPrim tells the sets apart by looking at R, then R0, so a new set needs a
        // branch there too.
        if ((r && !r0 && !k) || (!r && r0 && k) || (!r && !r0 && k)) return {};
        return QStringList{QStringLiteral("Заполнение полей \"R, Ом\", \"R0, Ом\" и \"К\" должно быть выполнено по "
                                          "одному из трех возможных вариантов:"),
                           QStringLiteral("- заполняется только поле \"R, Ом\";"),
                           QStringLiteral("- заполняются поля \"R0, Ом\" и \"К\";"),
                           QStringLiteral("- заполняется только поле \"К\".")}
                .join(u'\n');
    }
    }
    return {};
}

// Expects a row that normRowError accepted; it tests nothing again and would put empty texts into
// the formula. Numbers are inserted as displayed, not formatted anew from their values.
QString normPrim(NormTable table, const NormRow& row)
{
    QStringList parts;
    parts << bracket(row.pmin, row.pmax, QStringLiteral("р"), QStringLiteral(" Ом м"));
    if (table == NormTable::Bef1In) parts << bracket(row.smin, row.smax, QStringLiteral("S"), QStringLiteral(" кВА"));
    if (table == NormTable::Before1Zn || table == NormTable::PBef1Zn)
        parts << QStringLiteral("Uлин=") + row.ulin.text + QStringLiteral(" B");
    // An unlimited range gives an empty part, which would leave a stray " и " in the join. For
    // Bef1In with Pmin 100, Pmax 500, Smin 0 and Smax 100 the condition is "при 100<р<=500 Ом м и
    // S<=100 кВА --> "; with no parts left there is no "при" at all.
    parts.removeAll(QString());
    const QString condition = parts.isEmpty() ? QString() : QStringLiteral("при ") + parts.join(QStringLiteral(" и ")) + QStringLiteral(" --> ");

    const QString rdop = QStringLiteral("Rдоп = ");
    switch (table) {
    case NormTable::After1Ezn:
    case NormTable::Before1Zn:
    case NormTable::Bef1In: return condition + rdop + resistance(row.r, row.k);
    case NormTable::After1In:
    case NormTable::Befaf1In: {
        const QString ohm = table == NormTable::Befaf1In ? QStringLiteral("  Ом") : QStringLiteral(" Ом");
        // K = 125 and R = 4 give "125/I, но не более 4 Ом" without the flag, and "125*p/I" with
        // it.
        return condition + rdop + row.k.text + (row.p ? QStringLiteral("*p/I") : QStringLiteral("/I")) +
               QStringLiteral(", но не более ") + row.r.text + ohm;
    }
    case NormTable::PBef1Zn:
        return condition + rdop + resistance(row.r1, row.k1) + QStringLiteral("; Rобщ = ") + resistance(row.r, row.k);
    case NormTable::OpVL1:
        if (row.r.filled()) return condition + rdop + row.r.text + QStringLiteral(" Ом");
        // R0 is the resistance at the lower bound and K its growth above it: R0 = 10, K = 0.02,
        // Pmin = 500 give "10+0.02*(p-500), Ом".
        if (row.r0.filled())
            return condition + rdop + row.r0.text + u'+' + row.k.text + QStringLiteral("*(p-") + row.pmin.text +
                   QStringLiteral("), Ом");
        return condition + rdop + row.k.text + QStringLiteral("*p, Ом");
    }
    return condition;
}

namespace {

// (lo, hi] of two rows meet; an empty upper bound is none.
bool normBracketsMeet(const QVariant& lo1, const QVariant& hi1, const QVariant& lo2, const QVariant& hi2)
{
    // The comparison is strict because the lower bound lies outside its range. (0, 100] and (100,
    // 500] do not meet, as 100 < 100 is false, so adjoining rows are allowed; (0, 100] and (50, no
    // limit] do.
    const auto below = [](const QVariant& lo, const QVariant& hi) { return hi.isNull() || lo.toDouble() < hi.toDouble(); };
    return below(lo1, hi2) && below(lo2, hi1);
}

// No other row of the same object (or source) applies to a value this row applies to: the norms
// take the first row that matches, so the other would never be used.
bool normRowStandsAlone(DbTable& t, NormTable table)
{
    const QString kod0 = QStringLiteral("Kod0");
    // Without both key columns neither the source nor the row itself can be told, so the row is
    // accepted uncompared.
    if (t.fieldIndex(kod0) < 0 || t.fieldIndex(QStringLiteral("Kod")) < 0) return true;
    const bool ulin = t.fieldIndex(QStringLiteral("Ulin")) >= 0, power = t.fieldIndex(QStringLiteral("Smin")) >= 0;
    // IS and IS NOT compare NULL as a value: rows without Kod0 are compared among themselves, and
    // a row whose Kod is still null is compared with every numbered row. Excluding its own Kod
    // keeps an edited row from clashing with its stored self.
    QSqlQuery q = db::query(QStringLiteral("SELECT * FROM %1 WHERE Kod0 IS ? AND Kod IS NOT ? ORDER BY Kod").arg(db::quoted(t.tableName())),
                            {t.value(kod0), t.value(QStringLiteral("Kod"))});
    while (q.next()) {
        const QSqlRecord other = q.record();
        if (!normBracketsMeet(t.value(QStringLiteral("Pmin")), t.value(QStringLiteral("Pmax")), other.value(QStringLiteral("Pmin")),
                              other.value(QStringLiteral("Pmax"))))
            continue;
        // Rows clash only if every condition they have meets, so the same resistivity range may be
        // repeated for another line voltage or for a separate power range.
        if (ulin && other.value(QStringLiteral("Ulin")).toString() != t.asString(QStringLiteral("Ulin"))) continue;
        if (power && !normBracketsMeet(t.value(QStringLiteral("Smin")), t.value(QStringLiteral("Smax")),
                                       other.value(QStringLiteral("Smin")), other.value(QStringLiteral("Smax"))))
            continue;
        // The other row is named by its stored text, or by its bounds where that text is empty.
        QString shown = other.value(QStringLiteral("Prim")).toString();
        if (shown.isEmpty())
            shown = QStringLiteral("Pмин = %1, Pмакс = %2")
                        .arg(other.value(QStringLiteral("Pmin")).toString(), other.value(QStringLiteral("Pmax")).toString());
        t.markRefused(QStringLiteral("Pmin"));
        const QString whose = table == NormTable::OpVL1 ? QStringLiteral("того же объекта") : QStringLiteral("этой таблицы");
        return refuse(QStringLiteral("Ошибка. Строка перекрывается со строкой \"%1\" %2: для одного значения р подошли бы обе, "
                                     "а применяется только первая из них. Измените значения полей \"Pмин, Ом м\" и "
                                     "\"Pмакс, Ом м\".")
                          .arg(shown, whose));
    }
    return true;
}

// The handler shared by the seven norm tables. The cheap tests on the row alone run before the
// query over the other rows.
bool normBeforePost(DbTable& t, NormTable table)
{
    const NormRow row = normRowOf(t);
    const QString e = normRowError(table, row);
    // This overload of refuse looks for an empty shown field whose title stands in quotes in the
    // message and puts the user in it.
    if (!e.isEmpty()) return refuse(t, e);
    if (!refrules::withinBounds(t)) return false;
    if (!normRowStandsAlone(t, table)) return false;
    t.setFieldValue(QStringLiteral("Prim"), normPrim(table, row));  // stored whole, never cut
    return true;
}

}  // namespace

bool tblAfter1_eznBeforePost(DbTable& t) { return normBeforePost(t, NormTable::After1Ezn); }
bool tblAfter1_inBeforePost(DbTable& t) { return normBeforePost(t, NormTable::After1In); }
bool tblBefaf1_inBeforePost(DbTable& t) { return normBeforePost(t, NormTable::Befaf1In); }
bool tblBefore1_znBeforePost(DbTable& t) { return normBeforePost(t, NormTable::Before1Zn); }
bool tblP_bef1_znBeforePost(DbTable& t) { return normBeforePost(t, NormTable::PBef1Zn); }
bool tblBef1_inBeforePost(DbTable& t) { return normBeforePost(t, NormTable::Bef1In); }
bool tblOp_VL1BeforePost(DbTable& t) { return normBeforePost(t, NormTable::OpVL1); }

bool tblRdopVarBeforePost(DbTable& t)
{
    // Needed before the name check, which accepts a null name.
    if (blank(t, QStringLiteral("VarName")))
        return refuse(t, QStringLiteral("Заполнение поля \"Источник настройки\" обязательно."));
    return referenceNameStandsOnce(t);
}

bool tblOp_VL0BeforePost(DbTable& t)
{
    if (blank(t, QStringLiteral("Name")))
        return refuse(t, QStringLiteral("Заполнение поля \"Наименование объекта\" обязательно."));
    // For op_VL0.db names are compared only among rows with the same Kod0, so two sources may each
    // have an object of one name.
    return referenceNameStandsOnce(t);
}

// The titles must be spelled as in the messages above, letter for letter, for refuse to find the
// field that a message names.
void titleNormFields(TDataModule1* m)
{
    // Given before the tables are opened, a title of a field a table lacks is none of its own.
    const auto label = [](DbTable* t, const char* field, const QString& text) {
        if (t) t->setDisplayLabel(QString::fromLatin1(field), text);
    };
    for (DbTable* t : {m->tblAfter1_ezn, m->tblAfter1_in, m->tblBefaf1_in, m->tblBefore1_zn, m->tblP_bef1_zn, m->tblBef1_in,
                       m->tblOp_VL1}) {
        label(t, "Pmin", QStringLiteral("Pмин, Ом м"));
        label(t, "Pmax", QStringLiteral("Pмакс, Ом м"));
        label(t, "R", QStringLiteral("R, Ом"));
        label(t, "Prim", QStringLiteral("Трактовка"));
        label(t, "Ulin", QStringLiteral("Uлин, В"));
        label(t, "Smin", QStringLiteral("Sмин, кВА"));
        label(t, "Smax", QStringLiteral("Sмакс, кВА"));
        label(t, "R0", QStringLiteral("R0, Ом"));
        label(t, "P", QStringLiteral("Вкл. p"));
    }
    // Must follow the loop, which titles R as the plain resistance. In this table R and K are the
    // totals and R1 takes that title.
    label(m->tblP_bef1_zn, "R1", QStringLiteral("R, Ом"));
    label(m->tblP_bef1_zn, "R", QStringLiteral("Rобщ, Ом"));
    label(m->tblP_bef1_zn, "K", QStringLiteral("Kобщ"));
}

void bindNormChecks(TDataModule1* m)
{
    // Unlike the titling, which skips a null table, the lines below use each table pointer
    // directly, so the module must have created them all.
    titleNormFields(m);
    m->tblAfter1_ezn->setBeforePost(tblAfter1_eznBeforePost);
    m->tblAfter1_in->setBeforePost(tblAfter1_inBeforePost);
    m->tblBefaf1_in->setBeforePost(tblBefaf1_inBeforePost);
    m->tblBefore1_zn->setBeforePost(tblBefore1_znBeforePost);
    m->tblP_bef1_zn->setBeforePost(tblP_bef1_znBeforePost);
    m->tblBef1_in->setBeforePost(tblBef1_inBeforePost);
    m->tblOp_VL1->setBeforePost(tblOp_VL1BeforePost);
    m->tblRdopVar->setBeforePost(tblRdopVarBeforePost);
    m->tblOp_VL0->setBeforePost(tblOp_VL0BeforePost);
    // The reading of a norm is written from its values as the row is saved; a row is named by
    // what tells it from the others of its source (its bounds, the line voltage), never by that
    // reading, which another copy's change may have written anew.
    for (DbTable* t : {m->tblAfter1_ezn, m->tblAfter1_in, m->tblBefaf1_in, m->tblBefore1_zn, m->tblP_bef1_zn, m->tblBef1_in,
                       m->tblOp_VL1}) {
        t->setFieldComputed(QStringLiteral("Prim"), QStringLiteral("Составляется программой по значениям строки при ее "
                                                                   "сохранении."));
        t->setRecordKey({QStringLiteral("Pmin"), QStringLiteral("Pmax"), QStringLiteral("Ulin"), QStringLiteral("Smin"),
                         QStringLiteral("Smax")});
    }
}

}  // namespace recordchecks
