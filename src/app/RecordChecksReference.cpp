/*
 * Decides whether an edited row of a reference table may be stored. Plain checks take values and
 * return an error text, empty for an acceptable row; the handlers read the row through DbTable,
 * run those checks and turn a text into a refusal. Handlers go from filled cells to the rules
 * between fields, and where a name is tested it comes last. The two binding functions attach the
 * handlers as before-post callbacks and must run after the modules have created their tables. One
 * handler may serve several tables, so some look at the file name or at the presence of a field.
 */
#include "RecordChecksReference.h"

#include "DataUnit.h"
#include "Database.h"
#include "DataUnit1.h"
#include "NumText.h"
#include "RecordChecksCommon.h"
#include "RecordChecksNames.h"
#include "ReferenceFieldRules.h"

#include <QSqlQuery>
#include <utility>

namespace recordchecks {

namespace {
// The toolkit's window colour (system colour 5), as a 32-bit colour value.
constexpr qint32 kWindowColour = qint32(0x80000005u);
}  // namespace

QString kivzError(const QString& razm, int n, double otnosh, QStringList* named)
{
    // Joins a message with the fields it concerns. `named` is written on a refusal only, so an
    // accepted row leaves the caller's list as it was; a null pointer suits a caller that wants
    // just the text.
    const auto said = [named](const QStringList& fields, const QString& message) {
        if (named) *named = fields;
        return message;
    };
    // The placement is tested first because each count range below belongs to one placement. The
    // comparison is exact: another letter case or a trailing space is refused.
    if (razm != u"ряд" && razm != u"контур")
        return said({QStringLiteral("Razm")}, QStringLiteral("Ошибка. Поле \"Размещение\" (тип размещения вертикальных стержней) может принимать "
                              "только два значения: \"ряд\" или \"контур\"."));
    // Both ends are included. The same count can pass for one placement and fail for the other: 3
    // bars are enough in a row but too few for a contour, while 200 fit a contour and are too many
    // for a row.
    if (razm == u"ряд" && (n < 2 || n > 100))
        return said({QStringLiteral("N")}, QStringLiteral("Ошибка. Значение поля \"Количество, шт.\" (количество вертикальных стержней) при "
                              "размещении стержней в ряд должно быть в диапазоне 2 .. 100 шт."));
    if (razm == u"контур" && (n < 4 || n > 300))
        return said({QStringLiteral("N")}, QStringLiteral("Ошибка. Значение поля \"Количество, шт.\" (количество вертикальных стержней) при "
                              "размещении стержней по контуру должно быть в диапазоне 4 .. 300 шт."));
    if (otnosh < 0.5 || otnosh > 6)
        return said({QStringLiteral("Otnosh")}, QStringLiteral("Ошибка. Значение поля \"Отношение\" (отношение расстояния между вертикальными "
                              "стержнями к их длине) должно быть в диапазоне 0,5 .. 6."));
    return {};
}

QString roIncError(double minValue, double maxValue, double inc1, double inc2, double inc3, QStringList* named)
{
    const auto said = [named](const QStringList& fields, const QString& message) {
        if (named) *named = fields;
        return message;
    };
    // The negated form also refuses a NaN bound, for which every ordering comparison is false.
    // Equal bounds are refused too.
    if (!(maxValue > minValue))
        return said({QStringLiteral("MaxValue"), QStringLiteral("MinValue")}, QStringLiteral("Ошибка. Значение поля \"Максимум\" должно быть больше значения поля \"Минимум\"."));
    // The steps must strictly fall: 10, 5, 1 passes, while 10, 5, 5 is refused. The test of inc3
    // against inc1 follows from the other two and refuses nothing more.
    if (!(inc2 < inc1 && inc3 < inc1 && inc3 < inc2))
        return said({QStringLiteral("Inc1"), QStringLiteral("Inc2"), QStringLiteral("Inc3")}, QStringLiteral("Ошибка. Значение поля \"Шаг 1\" должно быть больше значений полей \"Шаг 2\" и "
                              "\"Шаг 3\", а значение поля \"Шаг 2\" должно быть больше значения поля \"Шаг 3\"."));
    return {};
}

QString soilError(double pMin, double pMax, double pDefault, QStringList* named)
{
    const auto said = [named](const QStringList& fields, const QString& message) {
        if (named) *named = fields;
        return message;
    };
    // The soil frames take their range and default from here: a soil outside them could never
    // be calculated with.
    if (!(pMin <= pMax))
        return said({QStringLiteral("PMin"), QStringLiteral("PMax")}, QStringLiteral("Ошибка. Значение поля \"Минимум\" не должно быть больше значения поля \"Максимум\"."));
    // Reached only with the range in order. Both ends count as inside: for 20 .. 100 a default of
    // 20 or 100 passes and 101 is refused. Equal bounds got through above, and then the default
    // has to be that same value.
    if (!(pDefault >= pMin && pDefault <= pMax))
        return said({QStringLiteral("PDefault"), QStringLiteral("PMin"), QStringLiteral("PMax")}, QStringLiteral("Ошибка. Значение поля \"Принятое\" (удельное сопротивление грунта, принятое по умолчанию) "
                              "должно быть в интервале значений полей \"Минимум\" и \"Максимум\": %1 .. %2.")
            .arg(num::exact(pMin), num::exact(pMax)));
    return {};
}

bool KIVZTableBeforePost(DbTable& t)
{
    if (!requireFilled(t)) return false;
    // Seven tables share this handler, and only these two have their placement, count and ratio
    // checked. They are told by file name with the letter case as written, so a renamed file has
    // to be followed here or its rows would go straight to the name test.
    if (t.fileName() == u"Kivz.DB" || t.fileName() == u"KIGZ.DB") {
        QStringList named;
        const QString e = kivzError(t.asString(QStringLiteral("Razm")), t.asInteger(QStringLiteral("N")),
                                    t.asFloat(QStringLiteral("Otnosh")), &named);
        if (!e.isEmpty()) return refuseIn(t, e, named);
    }
    return referenceNameStandsOnce(t);
}

// Defaults come before checks: the two cells are completed ahead of requireFilled, which would
// otherwise meet them empty. The handler does not take these values back when a later check
// refuses the row.
bool TableUdeBeforePost(DbTable& t)
{
    // A soil without a colour is drawn in the window colour (stored as the 32-bit colour value).
    if (blank(t, QStringLiteral("GruntColor")))
        t.setFieldValue(QStringLiteral("GruntColor"), qint64(kWindowColour));
    // A soil without its use flag is one in use: stored as it is shown.
    if (t.fieldIndex(QStringLiteral("Vkl")) >= 0 && t.value(QStringLiteral("Vkl")).isNull())
        t.setFieldValue(QStringLiteral("Vkl"), 1);
    if (!requireFilled(t) || !refrules::withinBounds(t)) return false;
    QStringList named;
    const QString e = soilError(t.asFloat(QStringLiteral("PMin")), t.asFloat(QStringLiteral("PMax")),
                                t.asFloat(QStringLiteral("PDefault")), &named);
    // The name is looked up only once the three resistivities agree with each other.
    return e.isEmpty() ? referenceNameStandsOnce(t) : refuseIn(t, e, named);
}

// Psr.db shares the handler; it holds none of the pipes' sizes.
bool TableTruboprovBeforePost(DbTable& t)
{
    return requireFilled(t) && refrules::withinBounds(t);
}
bool tblChemVertBeforePost(DbTable& t) { return requireFilled(t) && refrules::withinBounds(t); }
bool tblEiBeforePost(DbTable& t) { return requireFilled(t); }

// Works in three steps: both limits present, limits in order, then a comparison with the other
// stored levels. The first overlapping level in query order ends the search and is the one the
// message quotes.
bool tblUColorBeforePost(DbTable& t)
{
    if (!requireFilledIn(t, {QStringLiteral("MinU"), QStringLiteral("MaxU")},
                         QStringLiteral("Ошибка. Заполнение полей таблицы обязательно.")))
        return false;
    // A level takes the ratios above its minimum up to its maximum: an empty or reversed one
    // colours nothing, and of two that overlap the first hides the other.
    const double minU = t.asFloat(QStringLiteral("MinU")), maxU = t.asFloat(QStringLiteral("MaxU"));
    // The messages quote the column titles held by the table, so they follow a changed title.
    // simplified() turns a line break inside a title into a single space.
    const QString minTitle = t.displayLabel(t.fieldIndex(QStringLiteral("MinU"))).simplified();
    const QString maxTitle = t.displayLabel(t.fieldIndex(QStringLiteral("MaxU"))).simplified();
    if (!(minU < maxU))
        return refuseIn(t, QStringLiteral("Ошибка. Значение поля \"%1\" должно быть больше значения поля \"%2\".").arg(maxTitle, minTitle),
                        {QStringLiteral("MaxU"), QStringLiteral("MinU")});
    // With a Kod field the stored version of this same row is left out by its key; otherwise a
    // small change of a limit would clash with the row's own old values. IS NOT, unlike <>, also
    // works with a null key: a row that has none yet is compared with every keyed row.
    const bool keyed = t.fieldIndex(QStringLiteral("Kod")) >= 0;
    QSqlQuery q = db::query(QStringLiteral("SELECT MinU, MaxU FROM %1 WHERE MinU IS NOT NULL AND MaxU IS NOT NULL%2 ORDER BY %3")
                                .arg(db::quoted(t.tableName()), keyed ? QStringLiteral(" AND Kod IS NOT ?") : QString(),
                                     keyed ? QStringLiteral("Kod") : QStringLiteral("rowid")),
                            keyed ? QVariantList{t.value(QStringLiteral("Kod"))} : QVariantList{});
    while (q.next()) {
        const double otherMin = q.value(0).toDouble(), otherMax = q.value(1).toDouble();
        // Two levels overlap when each begins below the other's end. Touching is allowed: 0.1 -
        // 0.2 beside a stored 0.2 - 0.3 fails on 0.2 < 0.2 and the loop goes on. For 0.15 - 0.25
        // both 0.15 < 0.3 and 0.2 < 0.25 hold, so the row is refused.
        if (!(minU < otherMax && otherMin < maxU)) continue;
        return refuseIn(t, QStringLiteral("Ошибка. Уровень %1 - %2 перекрывает уровень %3 - %4: уровни не должны перекрываться. "
                                          "Измените значения полей \"%5\" и \"%6\".")
                            .arg(num::general(minU), num::general(maxU), num::general(otherMin), num::general(otherMax), minTitle,
                                 maxTitle),
                        {QStringLiteral("MinU"), QStringLiteral("MaxU")});
    }
    return true;
}

namespace {
// Filled, and every size above 0: the forms calculate with the catalogue's sizes as stored.
bool foundationRowAccepted(DbTable& t)
{
    // The tests run left to right and stop at the first refusal, so the name is looked up only for
    // a complete row with its sizes in bounds.
    return requireFilled(t, {QStringLiteral("Kod"), QStringLiteral("Kod0")}) && refrules::withinBounds(t) && referenceNameStandsOnce(t);
}
}  // namespace

// These three handlers share one rule and serve four tables. A rule meant for one of them belongs
// in its own handler, since a change to foundationRowAccepted reaches all four.
bool SvFundTableBeforePost(DbTable& t) { return foundationRowAccepted(t); }
bool SbFundTableBeforePost(DbTable& t) { return foundationRowAccepted(t); }
bool tblSbFundBeforePost(DbTable& t) { return foundationRowAccepted(t); }
// Also bound to tblHakGor. The tests match those of foundationRowAccepted but stand apart, so a
// change there does not reach these two tables.
bool tblHakVertBeforePost(DbTable& t)
{
    return requireFilled(t, {QStringLiteral("Kod"), QStringLiteral("Kod0")})
           && refrules::withinBounds(t)
           && referenceNameStandsOnce(t);
}
bool tblSpr_ObjBeforePost(DbTable& t)
{
    return requireFilled(t, {QStringLiteral("Kod"), QStringLiteral("Kod0")}) && referenceNameStandsOnce(t);
}

bool tblPokrutie0BeforePost(DbTable& t)
{
    if (blank(t, QStringLiteral("Vid")))
        return refuse(t, QStringLiteral("Ошибка. Заполнение поля \"Вид защитного покрытия\" обязательно."));
    return referenceNameStandsOnce(t);
}

// Asks in turn whether any quantity is given, whether the other three cells are filled, and
// whether only one quantity is given. A row with both quantities and an empty cell therefore hears
// about the empty cell first.
bool tblPokrutie1BeforePost(DbTable& t)
{
    const bool noTol = blank(t, QStringLiteral("Tol")), noSloev = blank(t, QStringLiteral("Sloev"));
    if (noTol && noSloev)
        return refuse(t, QStringLiteral("Ошибка. Заполнение одного из полей \"Толщина, мм\" или \"Слоев, шт.\" обязательно."));
    // Only the cells left empty are named: the user looks for them.
    QStringList empty;
    // Each pair holds a field name and the title the user sees. The titles contain Cyrillic and
    // need fromUtf8; fromLatin1 would garble them.
    for (const auto& [field, title] : {std::pair{"Var", "Вариант"}, std::pair{"Ri", "Rи, Ом м2"}, std::pair{"Sreda", "Среда"}})
        if (blank(t, QString::fromLatin1(field))) empty << u'"' + QString::fromUtf8(title) + u'"';
    if (empty.size() == 1) return refuse(t, QStringLiteral("Ошибка. Заполнение поля %1 обязательно.").arg(empty.front()));
    if (!empty.isEmpty()) {
        // The last title is taken off to stand after the "и". With all three empty, two are joined
        // by a comma and "Среда" follows; with two empty, the joined part is a single title
        // without a comma.
        const QString last = empty.takeLast();
        return refuse(t, QStringLiteral("Ошибка. Заполнение полей %1 и %2 обязательно.").arg(empty.join(QStringLiteral(", ")), last));
    }
    // A variant is given by its thickness or by its layers, never both: the user says which.
    if (!noTol && !noSloev) {
        // The refuse call below is not given the table, so the cell is marked by a call of its
        // own.
        t.markRefused(QStringLiteral("Sloev"));
        return refuse(QStringLiteral("Ошибка. Заполнены оба поля \"Толщина, мм\" и \"Слоев, шт.\": вариант покрытия "
                                     "задается либо толщиной, либо количеством слоев. Очистите одно из них."));
    }
    return true;
}

bool RoIncTableBeforePost(DbTable& t)
{
    if (!requireFilled(t, {QStringLiteral("Kod")})) return false;
    QStringList named;
    // Five doubles in a row: the compiler would not notice two of them swapped, so keep the order
    // of roIncError's parameters.
    const QString e = roIncError(t.asFloat(QStringLiteral("MinValue")), t.asFloat(QStringLiteral("MaxValue")),
                                 t.asFloat(QStringLiteral("Inc1")), t.asFloat(QStringLiteral("Inc2")),
                                 t.asFloat(QStringLiteral("Inc3")), &named);
    return e.isEmpty() ? true : refuseIn(t, e, named);
}

bool TableKorGrunt1BeforePost(DbTable& t)
{
    if (!requireFilled(t, {QStringLiteral("Kod"), QStringLiteral("Kod0")}, QStringLiteral("Заполнение всех полей обязательно.")))
        return false;
    // The class at the head of the chain must have its resistivity bounds in order.
    const DbTable* head = &t;
    while (head->master()) head = head->master();
    // The bounds are read from the head even when the row being stored lies further down the
    // chain. For a table without a master, head is t itself and its own new values are tested.
    // Equal bounds are refused.
    if (!(head->asFloat(QStringLiteral("Pmax")) > head->asFloat(QStringLiteral("Pmin"))))
        return refuse(QStringLiteral("Ошибка. Значение поля \"р макс, Ом м\" должно быть больше значения поля "
                                     "\"р мин, Ом м\"."));
    return referenceNameStandsOnce(t);
}

bool TableSParPod1BeforePost(DbTable& t)
{
    return requireFilled(t, {QStringLiteral("Kod"), QStringLiteral("Kod0")}, QStringLiteral("Заполнение всех полей обязательно."));
}

namespace {
// A null table is passed over instead of being dereferenced. The handler is a plain function
// pointer and can capture nothing, so it has to get what it needs from the row or from shared
// state.
void onPost(DbTable* t, bool (*handler)(DbTable&))
{
    if (t) t->setBeforePost(handler);
}
}  // namespace

// The table pointers are read at the moment of the call: a table created later stays without its
// check. Single tables may be null, the module may not.
void bindReferenceChecks(TDataModule1* m)
{
    for (DbTable* t : {m->TableRaion, m->KIVZTable, m->KIGZTable, m->TableZ05, m->TableZ075, m->TableZ15, m->MTable})
        onPost(t, KIVZTableBeforePost);
    onPost(m->TableUde, TableUdeBeforePost);
    onPost(m->TableTruboprov, TableTruboprovBeforePost);
    onPost(m->tblPsr, TableTruboprovBeforePost);
    onPost(m->tblChemVert, tblChemVertBeforePost);
    onPost(m->tblUColor, tblUColorBeforePost);
    onPost(m->SvFundTable, SvFundTableBeforePost);
    onPost(m->tblSvFund, SvFundTableBeforePost);
    onPost(m->SbFundTable, SbFundTableBeforePost);
    onPost(m->tblSbFund, tblSbFundBeforePost);
    onPost(m->tblHakVert, tblHakVertBeforePost);
    onPost(m->tblHakGor, tblHakVertBeforePost);
    onPost(m->RoIncTable, RoIncTableBeforePost);
    // The head of the chain is bound as well, so its resistivity bounds are tested both when it is
    // stored itself and when a row below it is.
    for (DbTable* t : {m->TableKorGrunt0, m->TableKorGrunt1, m->TableKorGrunt2, m->TableKorGrunt3, m->TableKorGrunt4})
        onPost(t, TableKorGrunt1BeforePost);
    for (DbTable* t : {m->TableSParPod1, m->TableIParPod1, m->TableRParPod1}) onPost(t, TableSParPod1BeforePost);
}

void bindReferenceChecks(TDataModule2* m)
{
    onPost(m->tblEi, tblEiBeforePost);
    onPost(m->tblSpr_Obj, tblSpr_ObjBeforePost);
    onPost(m->tblPokrutie0, tblPokrutie0BeforePost);
    onPost(m->tblPokrutie1, tblPokrutie1BeforePost);
}

}  // namespace recordchecks
