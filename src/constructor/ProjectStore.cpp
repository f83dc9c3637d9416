/*
 * Reads and writes projects and their plans through SQL text in which table names are filled in
 * from one set of tables, so the same statements serve different project layouts. Public writes
 * open a transaction, check inside it that the project is still there or still as shown, run
 * private insert or delete helpers that open none, and commit last; a return before the commit
 * leaves the data as it was. Failures go through one helper that keeps the text for lastError(),
 * while separate state marks a refusal over stale data or a taken name. Plan writes share a chain:
 * planWrite() around elementWrite(), then noneGone() to turn missing elements into a refusal.
 */
#include "ProjectStore.h"

#include "Database.h"
#include "Messages.h"
#include "NumText.h"
#include "SaveName.h"
#include "VisibleText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace zu {

// Maps an element kind to its table. The project and corners tables have no Kind of their own and
// are reached through the placeholders of sql().
QString StoreTables::of(Kind kind) const
{
    switch (kind) {
    case Kind::Region: return region;
    case Kind::Object: return object;
    case Kind::GorProv: return conductor;
    case Kind::VertElek: return electrode;
    case Kind::Ograda: return fence;
    }
    // Reached only by a value outside the listed kinds; the caller then gets an empty table name.
    return {};
}

const StoreTables& groundingTables()
{
    // Filled by position, so the order must follow the fields of StoreTables: project, region,
    // corners, object, conductor, electrode, fence, then the extra columns and the detail tables.
    static const StoreTables t{QStringLiteral("project"),  QStringLiteral("reg_obj"),  QStringLiteral("reg_obj1"),
                               QStringLiteral("object"),   QStringLiteral("gor_obj"),  QStringLiteral("vert_obj"),
                               QStringLiteral("ograda_obj"), {}, {}};
    return t;
}

// Answers for the grounding tables only. Code inside ProjectStore asks t_.of() instead, since a
// store may have been built on other tables.
QString tableOf(Kind kind) { return groundingTables().of(kind); }

QString ProjectStore::sql(QString text) const
{
    // The closing brace is part of each placeholder, so {C} does not match inside {C1}. For the
    // grounding tables "FROM {C1}" becomes "FROM reg_obj1" and "FROM {C}" becomes "FROM reg_obj".
    return text.replace(QStringLiteral("{P}"), t_.project)
        .replace(QStringLiteral("{C1}"), t_.corners)
        .replace(QStringLiteral("{C}"), t_.region)
        .replace(QStringLiteral("{O}"), t_.object)
        .replace(QStringLiteral("{G}"), t_.conductor)
        .replace(QStringLiteral("{V}"), t_.electrode)
        .replace(QStringLiteral("{F}"), t_.fence);
}

namespace {

// The column order here is a contract: projectValues() binds in this order, projectFrom() reads in
// it after a leading Kod, and updateProject() spells the same order out again. A new column has to
// be added in all four places, along with a placeholder in the INSERT.
const QString kProjectFields = QStringLiteral(
    "Name, ProjDate, ProjTime, ProjMemo, PlanScale, PlanDlina, PlanShir, PlanShagGrid, PlanLabelGrid, "
    "PlanShagPriv, PlanFontName, PlanFontSize, PlanFontColor");

// Thirteen values without the Kod: an insert lets the engine assign it, and updateProject()
// appends it for its WHERE.
QVariantList projectValues(const ProjectSettings& p)
{
    return {p.name, p.date, p.time, p.memo, p.scale, p.length, p.width, p.gridStep,
            p.labelEvery, p.snap, p.fontName, p.fontSize, p.fontColor};
}

// Expects a query positioned on a row of "SELECT Kod, " followed by kProjectFields, so field n of
// that list is value n, counted from 1: Name is value(1), PlanFontColor is value(13).
ProjectSettings projectFrom(const QSqlQuery& q)
{
    ProjectSettings p;
    p.kod = q.value(0).toLongLong();
    p.name = q.value(1).toString();
    p.date = q.value(2).toString();
    p.time = q.value(3).toString();
    p.memo = q.value(4).toString();
    p.scale = q.value(5).toInt();
    p.length = q.value(6).toDouble();
    p.width = q.value(7).toDouble();
    p.gridStep = q.value(8).toDouble();
    p.labelEvery = q.value(9).toInt();
    p.snap = q.value(10).toDouble();
    p.fontName = q.value(11).toString();
    p.fontSize = q.value(12).toInt();
    p.fontColor = q.value(13).toLongLong();
    return p;
}

// An absent number is bound as a null of type double, so the column holds NULL rather than 0.
// Contours use it for L and S, which a polygon does not store.
QVariant optionalReal(bool present, double v) { return present ? QVariant(v) : QVariant(QMetaType(QMetaType::Double)); }

}  // namespace

// Returns false so that a bool method can record the text and leave in one statement, as in
// "return fail(err)". Methods returning an optional call it and then return nullopt themselves.
bool ProjectStore::fail(const QString& text)
{
    error_ = text;
    return false;
}

std::vector<ProjectSettings> ProjectStore::projects()
{
    std::vector<ProjectSettings> out;
    QSqlQuery q = db::query(QStringLiteral("SELECT Kod, ") + kProjectFields + sql(QStringLiteral(" FROM {P} ORDER BY Kod")));
    while (q.next())
        out.push_back(projectFrom(q));
    return out;
}

int ProjectStore::projectCount() { return db::scalar(sql(QStringLiteral("SELECT COUNT(*) FROM {P}"))).toInt(); }

// Gives nullopt when no row comes back, which covers a read that failed as well as a missing
// project. A caller that must tell the two apart puts a db::FaultWatch around the call, as
// storedAsShown() does.
std::optional<ProjectSettings> ProjectStore::project(qint64 kod)
{
    QSqlQuery q = db::query(QStringLiteral("SELECT Kod, ") + kProjectFields + sql(QStringLiteral(" FROM {P} WHERE Kod = ?")),
                            {kod});
    if (q.next())
        return projectFrom(q);
    return std::nullopt;
}

// Builds the plan from one query per element table, plus one for the corners of each contour.
// Elements come in Kod order, which is also the order saveAs() appends them in, so a copy keeps
// their sequence.
Plan ProjectStore::loadPlan(qint64 kod)
{
    Plan plan;
    QSqlQuery q = db::query(sql(QStringLiteral("SELECT Kod, ShapeName, DLeft, DTop, L, S FROM {C} WHERE Kod0 = ? ORDER BY Kod")), {kod});
    while (q.next()) {
        Contour c;
        c.kod = q.value(0).toLongLong();
        c.shape = q.value(1).toString();
        c.left = q.value(2).toDouble();
        c.top = q.value(3).toDouble();
        c.L = q.value(4).toDouble();
        c.S = q.value(5).toDouble();
        // Corners have no name or number of their own; the order of their Kod is what keeps the
        // outline's points in sequence.
        QSqlQuery k = db::query(sql(QStringLiteral("SELECT X, Y FROM {C1} WHERE Kod0 = ? ORDER BY Kod")), {c.kod});
        while (k.next())
            c.corners.emplace_back(k.value(0).toDouble(), k.value(1).toDouble());
        plan.contours.push_back(std::move(c));
    }
    q = db::query(sql(QStringLiteral("SELECT Kod, ShapeName, Name, DLeft, DTop, L, S, ObjColor, ObjForma, KodObj FROM {O} "
                                     "WHERE Kod0 = ? ORDER BY Kod")),
                  {kod});
    // KodObj may be NULL for an object without a code, and the plan shows that as -1, because a
    // plain toInt() would give 0.
    while (q.next())
        plan.objects.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                                q.value(6).toDouble(), q.value(7).toLongLong(), q.value(8).toString(),
                                q.value(9).isNull() ? -1 : q.value(9).toInt()});
    // Conductors and fences have the same columns and the same Segment type, so one loop reads
    // both. The table name goes in through arg() because it changes with each pass, which a fixed
    // placeholder could not do.
    for (auto [table, list] : {std::make_pair(t_.of(Kind::GorProv), &plan.conductors),
                               std::make_pair(t_.of(Kind::Ograda), &plan.fences)}) {
        q = db::query(QStringLiteral("SELECT Kod, ShapeName, DLeft, DTop, L, Orient FROM %1 WHERE Kod0 = ? ORDER BY Kod")
                          .arg(table),
                      {kod});
        while (q.next())
            list->push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(),
                             q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toString()});
    }
    q = db::query(sql(QStringLiteral("SELECT Kod, ShapeName, DLeft, DTop, L FROM {V} WHERE Kod0 = ? ORDER BY Kod")), {kod});
    while (q.next())
        plan.electrodes.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(),
                                   q.value(3).toDouble(), q.value(4).toDouble()});
    return plan;
}

// Keeps the name as the other project spells it, not as it was typed: the comparison ignores
// letter case, so the two can differ. `except` is the project being edited, which must not collide
// with itself.
bool ProjectStore::nameFree(const QString& name, std::optional<qint64> except)
{
    const std::optional<ProjectSettings> holder = projectNamed(name, except);
    if (!holder)
        return true;
    takenBy_ = holder->name;
    return fail(savename::takenMessage(QStringLiteral("Проект"), holder->name));
}

// The name lookup in insertProject() runs inside this transaction, so the check and the insert
// stand or fall together.
std::optional<qint64> ProjectStore::createProject(const ProjectSettings& p, bool nameOnce)
{
    db::Transaction t;
    if (!t.active()) {
        fail(t.error().text());
        return std::nullopt;
    }
    const std::optional<qint64> kod = insertProject(p, nameOnce);
    if (!kod)
        return std::nullopt;
    if (!t.commit()) {
        fail(t.error().text());
        return std::nullopt;
    }
    return kod;
}

std::optional<qint64> ProjectStore::insertProject(const ProjectSettings& p, bool nameOnce)
{
    // Cleared first, so that nameTakenBy() afterwards speaks of this write and not of an earlier
    // refusal.
    takenBy_.reset();
    if (nameOnce && !nameFree(p.name, std::nullopt))
        return std::nullopt;
    QString err;
    if (!db::exec(sql(QStringLiteral("INSERT INTO {P} (")) + kProjectFields +
                      QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  projectValues(p), &err)) {
        fail(err);
        return std::nullopt;
    }
    // The engine keeps the last row id per connection, so it has to be read before any other
    // insert; a later one would replace it.
    return db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

// Three checks come before the write, in this order: the transaction is open, the project is still
// as shown, and the new name is free. The first two put their refusal in lastError() without
// setting nameTakenBy(); only the third sets it.
bool ProjectStore::updateProject(const ProjectSettings& p, bool nameOnce, const std::optional<ProjectSettings>& shown)
{
    takenBy_.reset();
    db::Transaction t;
    if (!t.active())
        return fail(t.error().text());
    if (!storedAsShown(shown, Act::Edit))
        return false;
    // A project keeps the name it has, also where a database written earlier holds it twice.
    const std::optional<ProjectSettings> stored = project(p.kod);
    // The lookup is skipped when the name is unchanged apart from letter case. If projects 3 and 7
    // are both called "Цех", the date of 7 can still be edited, while renaming project 5 to "цех"
    // is refused.
    if (nameOnce && !(stored && savename::sameName(stored->name, p.name)) && !nameFree(p.name, p.kod))
        return false;
    QString err;
    QVariantList v = projectValues(p);
    // The Kod becomes the fourteenth value and binds to the WHERE at the end of the statement.
    v << p.kod;
    if (!db::exec(QStringLiteral("UPDATE %1 SET Name = ?, ProjDate = ?, ProjTime = ?, ProjMemo = ?, PlanScale = ?, "
                                 "PlanDlina = ?, PlanShir = ?, PlanShagGrid = ?, PlanLabelGrid = ?, PlanShagPriv = ?, "
                                 "PlanFontName = ?, PlanFontSize = ?, PlanFontColor = ? WHERE Kod = ?").arg(t_.project),
                  v, &err))
        return fail(err);
    return t.commit() || fail(t.error().text());
}

// Opens no transaction: deleteProject() and saveAs() call it inside theirs, and a failure halfway
// is undone by their not committing.
bool ProjectStore::deleteProjectRows(qint64 kod)
{
    QString err;
    // The corners must go first, since they know only their contour and are found through the
    // contour rows that the next step deletes. Each statement takes exactly one value, the
    // project's Kod, which lets the loop below bind them all alike.
    const QStringList steps{
        sql(QStringLiteral("DELETE FROM {C1} WHERE Kod0 IN (SELECT Kod FROM {C} WHERE Kod0 = ?)")),
        sql(QStringLiteral("DELETE FROM {C} WHERE Kod0 = ?")), sql(QStringLiteral("DELETE FROM {O} WHERE Kod0 = ?")),
        sql(QStringLiteral("DELETE FROM {G} WHERE Kod0 = ?")), sql(QStringLiteral("DELETE FROM {V} WHERE Kod0 = ?")),
        sql(QStringLiteral("DELETE FROM {F} WHERE Kod0 = ?")), sql(QStringLiteral("DELETE FROM {P} WHERE Kod = ?"))};
    for (const StoreTables::Detail& d : t_.details)
        if (!db::exec(QStringLiteral("DELETE FROM %1 WHERE Kod0 = ?").arg(d.table), {kod}, &err))
            return fail(err);
    for (const QString& step : steps)
        if (!db::exec(step, {kod}, &err))
            return fail(err);
    return true;
}

namespace {

// Prepares a stored value for a one-line message: simplified() folds line breaks and runs of
// spaces into single spaces, so a note of several lines stays one phrase, and a value left blank
// still shows as something.
QString shownText(const QString& text)
{
    const QString shown = msg::shownValue(VisibleText(text).simplified());
    return shown.isEmpty() ? QStringLiteral("(пусто)") : shown;
}

}  // namespace

// Compares every setting and collects the stored values that differ, then picks one of three
// messages: gone, renamed, or changed with a list. It only reads and leaves lastError() and
// staleRefusal() alone; storedAsShown() sets those.
std::optional<QString> ProjectStore::changedSince(const ProjectSettings& shown, Act act, const std::vector<ShownValue>& more)
{
    const QString notDone = act == Act::Delete ? QStringLiteral("Проект не удален.")
                            : act == Act::Open ? QStringLiteral("Проект не открыт.")
                            : act == Act::Edit ? QStringLiteral("Изменения параметров проекта не записаны.")
                                               : QStringLiteral("Копия проекта не сохранена.");
    const QString name = VisibleText(shown.name);
    const std::optional<ProjectSettings> now = project(shown.kod);
    // For a delete the closing words are left out, because the project the user wanted removed is
    // already gone.
    if (!now)
        return QStringLiteral("Ошибка. Проект «%1» не найден: его удалила другая копия программы или другое приложение.%2")
            .arg(name, act == Act::Delete ? QString() : u' ' + notDone);
    // Each setting in the words of the open dialog, which lists them.
    const std::pair<QString, std::pair<QString, QString>> settings[] = {
        {QStringLiteral("Наименование проекта"), {shown.name, now->name}},
        {QStringLiteral("Дата"), {shown.date, now->date}},
        {QStringLiteral("Время"), {shown.time, now->time}},
        {QStringLiteral("Примечание"), {shown.memo, now->memo}},
        {QStringLiteral("Длина плана, м"), {num::general(shown.length), num::general(now->length)}},
        {QStringLiteral("Ширина плана, м"), {num::general(shown.width), num::general(now->width)}},
        {QStringLiteral("Масштаб плана"), {QString::number(shown.scale), QString::number(now->scale)}},
        {QStringLiteral("Шаг сетки плана, м"), {num::general(shown.gridStep), num::general(now->gridStep)}},
        {QStringLiteral("Периодичность координатных надписей сетки плана"),
         {QString::number(shown.labelEvery), QString::number(now->labelEvery)}},
        {QStringLiteral("Шаг привязки, м"), {num::general(shown.snap), num::general(now->snap)}},
        {QStringLiteral("Шрифт"), {shown.fontName, now->fontName}},
        {QStringLiteral("Размер шрифта"), {QString::number(shown.fontSize), QString::number(now->fontSize)}},
        {QStringLiteral("Цвет шрифта"), {QString::number(shown.fontColor), QString::number(now->fontColor)}},
    };
    QStringList held;
    for (const auto& [caption, values] : settings)
        if (values.first != values.second)
            held << caption + QStringLiteral(": ") + shownText(values.second);
    for (const ShownValue& v : more)
        if (v.shown != v.now)
            held << v.caption + QStringLiteral(": ") + shownText(v.now);
    if (held.isEmpty())
        return std::nullopt;
    // One entry together with a differing name means the name is the only change. If "Цех" became
    // "Склад" and nothing else moved, the message says it was renamed; if the date changed too,
    // there are two entries and the list form below is used.
    if (held.size() == 1 && now->name != shown.name)
        return QStringLiteral("Ошибка. Проект «%1» переименован другой копией программы или другим приложением: теперь он "
                              "называется «%2». %3")
            .arg(name, VisibleText(now->name), notDone);
    // The values are passed to arg() in one call, which fills all the places in a single pass.
    // Chained calls would also replace a "%2" that happened to stand in a project's name.
    return QStringLiteral("Ошибка. Проект «%1» изменен другой копией программы или другим приложением после того, как был "
                          "прочитан, теперь в нем: %2. %3")
        .arg(name, held.join(QStringLiteral("; ")), notDone);
}

bool ProjectStore::storedAsShown(const std::optional<ProjectSettings>& shown, Act act)
{
    // Reset on every check, so staleRefusal() describes the latest write even when no `shown` was
    // given.
    stale_ = false;
    if (!shown)
        return true;
    // Looked up inside the write: another copy cannot change it between the look and the write.
    const db::FaultWatch reads;
    const std::optional<QString> changed = changedSince(*shown, act);
    // Has to be asked before `changed` is used: a failed read makes project() return nullopt,
    // which changedSince() would report as a project somebody deleted. A read fault is passed on
    // as the engine's text and does not count as stale.
    if (reads.failed())
        return fail(reads.fault().error.text());
    if (!changed)
        return true;
    stale_ = true;
    return fail(*changed);
}

bool ProjectStore::deleteProject(qint64 kod, const std::optional<ProjectSettings>& shown)
{
    db::Transaction t;
    if (!storedAsShown(shown, Act::Delete))
        return false;
    if (!deleteProjectRows(kod))
        return false;
    return t.commit() || fail(db::database().lastError().text());
}

std::optional<ProjectSettings> ProjectStore::projectNamed(const QString& name, std::optional<qint64> except)
{
    // Names are compared in code by savename::sameName() rather than in SQL, so every project is
    // read. With `except` empty the inequality holds for each Kod and none is left out; the Kod
    // order makes the lowest matching one win.
    for (ProjectSettings& p : projects())
        if (p.kod != except && savename::sameName(p.name, name))
            return std::move(p);
    return std::nullopt;
}

// With projects 3 and 7 both named "Цех", a save from 7 under that name replaces 7, and a save
// with no project of its own replaces 3.
std::optional<savename::Stored> ProjectStore::replacedBy(const QString& name, std::optional<qint64> own)
{
    std::optional<ProjectSettings> named = own ? project(*own) : std::nullopt;
    if (!named || !savename::sameName(named->name, name))
        named = projectNamed(name);
    if (!named)
        return std::nullopt;
    return savename::Stored{named->kod, named->name};
}

// Copies by reading the source into memory and inserting it again under a new Kod, then deletes
// the replaced project. All of it shares one transaction, so a failure at any point leaves both
// the source and the project to be replaced in place.
std::optional<qint64> ProjectStore::saveAs(qint64 kod, const QString& name, std::optional<qint64> replacing,
                                           savename::Answered* answered, const std::optional<ProjectSettings>& shown)
{
    db::Transaction t;
    if (!t.active()) {
        fail(t.error().text());
        return std::nullopt;
    }
    if (!storedAsShown(shown, Act::Copy))
        return std::nullopt;
    auto source = project(kod);
    if (!source) {
        fail(QStringLiteral("проект не найден"));
        return std::nullopt;
    }
    if (answered) {
        // Another copy may have saved a project under the name since the user answered for it,
        // also in place of the project the question named.
        const std::optional<savename::Stored> named = replacedBy(name, kod);
        if (!savename::answeredFor(*answered, named))
            return std::nullopt;
        // With `answered` given, the caller's `replacing` is overridden by what the lookup in this
        // transaction found, including by nothing when the name has become free.
        replacing = named ? std::optional<qint64>(named->key) : std::nullopt;
    }
    Plan plan = loadPlan(kod);
    ProjectSettings copy = *source;
    copy.name = name;
    // The name is not checked here, since the project about to be replaced may still hold it at
    // this moment.
    auto newKod = insertProject(copy, false);
    if (!newKod)
        return std::nullopt;
    // From here on `ok` stops the remaining steps at the first failure, so lastError() keeps the
    // text of the step that went wrong. The insert calls give each element in `plan` its new Kod
    // and shape name, which does not touch the source rows.
    bool ok = copyProjectExtras(kod, *newKod);
    for (Contour& c : plan.contours)
        ok = ok && insertContour(*newKod, c);
    for (PlanObject& o : plan.objects)
        ok = ok && insertObject(*newKod, o);
    for (Segment& s : plan.conductors)
        ok = ok && insertSegment(t_.of(Kind::GorProv), Kind::GorProv, *newKod, s);
    for (Electrode& e : plan.electrodes)
        ok = ok && insertElectrode(*newKod, e);
    for (Segment& s : plan.fences)
        ok = ok && insertSegment(t_.of(Kind::Ograda), Kind::Ograda, *newKod, s);
    // Deleting comes last because `replacing` may be the source itself, whose extra columns and
    // detail rows copyProjectExtras() still reads from the tables.
    if (ok && replacing)
        ok = deleteProjectRows(*replacing);
    if (!ok)
        return std::nullopt;
    if (!t.commit()) {
        fail(db::database().lastError().text());
        return std::nullopt;
    }
    return newKod;
}

// Carries over in SQL what ProjectSettings and Plan do not hold. The target project row must
// already exist, as the first statement updates it.
bool ProjectStore::copyProjectExtras(qint64 from, qint64 to)
{
    QString err;
    // Without the check an empty column list would produce "SET ()", which is not valid SQL. The
    // field list is used on both sides of the assignment; the first bound value picks the source
    // in the inner SELECT, the second the target.
    if (!t_.extraFields.isEmpty() &&
        !db::exec(QStringLiteral("UPDATE %1 SET (%2) = (SELECT %2 FROM %1 WHERE Kod = ?) WHERE Kod = ?")
                      .arg(t_.project, t_.extraFields),
                  {from, to}, &err))
        return fail(err);
    // Here the bindings are the other way round: the new Kod is the constant first column of each
    // selected row, and the old one selects the rows. Ordering by Kod keeps the rows in their
    // sequence.
    for (const StoreTables::Detail& d : t_.details)
        if (!db::exec(QStringLiteral("INSERT INTO %1 (Kod0, %2) SELECT ?, %2 FROM %1 WHERE Kod0 = ? ORDER BY Kod")
                          .arg(d.table, d.fields),
                      {to, from}, &err))
            return fail(err);
    return true;
}

namespace {

// Names the record just appended after its new Kod.
bool nameNew(const QString& table, Kind kind, qint64& kod, QString& shape, QString& err)
{
    // Must directly follow the record's own INSERT. The shape name contains the Kod, which is
    // known only after the insert, hence a second statement for the name. An error is left in
    // `err` for the caller to pass to fail().
    kod = db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    shape = shapeName(kind, kod);
    return db::exec(QStringLiteral("UPDATE %1 SET ShapeName = ? WHERE Kod = ?").arg(table), {shape, kod}, &err);
}

}  // namespace

// An empty list writes nothing and succeeds, which is the case of a contour without corners.
bool ProjectStore::insertCorners(qint64 contour, const std::vector<QPointF>& corners)
{
    QString err;
    for (const QPointF& p : corners)
        if (!db::exec(sql(QStringLiteral("INSERT INTO {C1} (Kod0, X, Y) VALUES (?, ?, ?)")), {contour, p.x(), p.y()}, &err))
            return fail(err);
    return true;
}

bool ProjectStore::insertContour(qint64 project, Contour& c)
{
    QString err;
    if (!db::exec(sql(QStringLiteral("INSERT INTO {C} (Kod0, DLeft, DTop, L, S) VALUES (?, ?, ?, ?, ?)")),
                  {project, c.left, c.top, optionalReal(!c.polygon(), c.L), optionalReal(!c.polygon(), c.S)}, &err))
        return fail(err);
    // Read before the corners are inserted: each corner is an insert too, and afterwards the last
    // row id would be that of a corner. That is also why this method does not use nameNew(), which
    // asks for the id itself.
    const qint64 kod = db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    if (!insertCorners(kod, c.corners))
        return false;
    c.kod = kod;
    c.shape = shapeName(Kind::Region, kod);
    return db::exec(sql(QStringLiteral("UPDATE {C} SET ShapeName = ? WHERE Kod = ?")), {c.shape, kod}, &err) || fail(err);
}

bool ProjectStore::insertObject(qint64 project, PlanObject& o)
{
    QString err;
    if (!db::exec(QStringLiteral("INSERT INTO %1 (Kod0, Name, DLeft, DTop, L, S, ObjColor, ObjForma, KodObj) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(t_.of(Kind::Object)),
                  {project, o.name, o.left, o.top, o.L, o.S, o.color, o.forma, o.kodObj}, &err))
        return fail(err);
    return nameNew(t_.of(Kind::Object), Kind::Object, o.kod, o.shape, err) || fail(err);
}

// The table and the kind are separate parameters and must match: the table says where the row
// goes, the kind which shape name it gets.
bool ProjectStore::insertSegment(const QString& table, Kind kind, qint64 project, Segment& s)
{
    QString err;
    if (!db::exec(QStringLiteral("INSERT INTO %1 (Kod0, DLeft, DTop, L, Orient) VALUES (?, ?, ?, ?, ?)").arg(table),
                  {project, s.left, s.top, s.L, s.orient}, &err))
        return fail(err);
    return nameNew(table, kind, s.kod, s.shape, err) || fail(err);
}

bool ProjectStore::insertElectrode(qint64 project, Electrode& e)
{
    QString err;
    if (!db::exec(sql(QStringLiteral("INSERT INTO {V} (Kod0, DLeft, DTop, L) VALUES (?, ?, ?, ?)")),
                  {project, e.left, e.top, e.L}, &err))
        return fail(err);
    return nameNew(t_.of(Kind::VertElek), Kind::VertElek, e.kod, e.shape, err) || fail(err);
}

namespace {

// "«Подстанция»" after a space, or nothing where the write was not given the name.
QString projectWords(const QString& name)
{
    return name.isEmpty() ? QString() : QStringLiteral(" «%1»").arg(VisibleText(name));
}

const QString kPlanNotWritten = QStringLiteral("Изменение плана не записано.");

// A new record written from a draft: the caller's element takes its key and shape name only
// when the write went through.
template <typename Element, typename Insert>
bool addFromDraft(Element& element, Insert insert)
{
    // The insert helpers set the Kod and shape name before the commit, so working on the caller's
    // element directly would leave it with the key of a row that was rolled back.
    Element draft = element;
    if (!insert(draft))
        return false;
    element = draft;
    return true;
}

}  // namespace

// The frame of every plan change: `write` runs only once the project is known to exist, and its
// false return skips the commit. `write` must have stored its own text through fail(), because
// nothing is added here.
bool ProjectStore::planWrite(const PlanOf& project, const std::function<bool()>& write)
{
    stale_ = false;
    db::Transaction t;
    if (!t.active())
        return fail(t.error().text());
    // Looked up inside the write: another copy cannot delete it between the look and the write.
    const db::FaultWatch reads;
    const bool here = db::scalar(sql(QStringLiteral("SELECT COUNT(*) FROM {P} WHERE Kod = ?")), {project.kod}).toInt() > 0;
    // Checked ahead of `here`, so that a lookup that failed is reported as such and not as a
    // deleted project.
    if (reads.failed())
        return fail(reads.fault().error.text());
    if (!here) {
        stale_ = true;
        return fail(QStringLiteral("Ошибка. Проект%1 не найден: его удалила другая копия программы или другое приложение. %2")
                        .arg(projectWords(project.name), kPlanNotWritten));
    }
    if (!write())
        return false;
    return t.commit() || fail(t.error().text());
}

// Returns true even when no row matched; that is only counted, so a batch can go on and report the
// full number. Each caller therefore has to end with noneGone(), or a missing element would pass
// as written.
bool ProjectStore::elementWrite(const QString& statement, QVariantList values, Kind kind, Gone& gone)
{
    QSqlQuery q = db::query(statement, values);
    if (!q.isActive())
        return fail(q.lastError().text());
    // The engine counts the rows the WHERE matched, also when the new values equal the old ones,
    // so 0 means the element is gone or belongs to another project.
    if (q.numRowsAffected() == 0) {
        ++gone.count;
        gone.kind = kind;
    }
    return true;
}

// Turns the count into a refusal, and its false makes planWrite() leave without committing. If 2
// of 5 moved elements are missing, the message gives the number 2 and the other three moves are
// undone as well.
bool ProjectStore::noneGone(const PlanOf& project, const Gone& gone)
{
    if (gone.count == 0)
        return true;
    stale_ = true;
    // With a single missing element the message can name its kind; with several the kinds may
    // differ, so only the number is given.
    const QString in = QStringLiteral("Ошибка. В проекте") + projectWords(project.name);
    if (gone.count == 1)
        return fail(QStringLiteral("%1 не найден %2: его удалила другая копия программы или другое приложение. %3")
                        .arg(in, elementNoun(gone.kind), kPlanNotWritten));
    return fail(QStringLiteral("%1 не найдено элементов плана: %2; их удалила другая копия программы или другое "
                               "приложение. %3")
                    .arg(in, QString::number(gone.count), kPlanNotWritten));
}

// Like the other add methods, two layers: addFromDraft() protects the caller's element,
// planWrite() protects the data.
bool ProjectStore::addContour(PlanOf project, Contour& c)
{
    return addFromDraft(c, [&](Contour& draft) {
        return planWrite(project, [&] { return insertContour(project.kod, draft); });
    });
}

bool ProjectStore::addObject(PlanOf project, PlanObject& o)
{
    return addFromDraft(o, [&](PlanObject& draft) {
        return planWrite(project, [&] { return insertObject(project.kod, draft); });
    });
}

bool ProjectStore::addConductor(PlanOf project, Segment& s)
{
    return addFromDraft(s, [&](Segment& draft) {
        return planWrite(project, [&] { return insertSegment(t_.of(Kind::GorProv), Kind::GorProv, project.kod, draft); });
    });
}

bool ProjectStore::addFence(PlanOf project, Segment& s)
{
    return addFromDraft(s, [&](Segment& draft) {
        return planWrite(project, [&] { return insertSegment(t_.of(Kind::Ograda), Kind::Ograda, project.kod, draft); });
    });
}

bool ProjectStore::addElectrode(PlanOf project, Electrode& e)
{
    return addFromDraft(e, [&](Electrode& draft) {
        return planWrite(project, [&] { return insertElectrode(project.kod, draft); });
    });
}

bool ProjectStore::updateContour(PlanOf project, const Contour& c)
{
    return planWrite(project, [&] {
        Gone gone;
        // The missing-element check runs before the corners are touched. Corner rows carry only
        // the contour's Kod and not the project's, so the two statements below could not tell by
        // themselves that the contour belongs to this project.
        if (!elementWrite(sql(QStringLiteral("UPDATE {C} SET DLeft = ?, DTop = ?, L = ?, S = ? WHERE Kod = ? AND Kod0 = ?")),
                          {c.left, c.top, optionalReal(!c.polygon(), c.L), optionalReal(!c.polygon(), c.S), c.kod,
                           project.kod},
                          Kind::Region, gone) ||
            !noneGone(project, gone))
            return false;
        QString err;
        // The corners are replaced as a whole instead of matched one by one; their new Kods follow
        // the order of the list, which loadPlan() relies on.
        if (!db::exec(sql(QStringLiteral("DELETE FROM {C1} WHERE Kod0 = ?")), {c.kod}, &err))
            return fail(err);
        return insertCorners(c.kod, c.corners);
    });
}

// The statement must end with "WHERE Kod = ? AND Kod0 = ?" and the values with the element's and
// the project's Kod, in that order; the second condition keeps a write out of other projects.
bool ProjectStore::updateElement(const PlanOf& project, const QString& statement, QVariantList values, Kind kind)
{
    return planWrite(project, [&] {
        Gone gone;
        return elementWrite(statement, values, kind, gone) && noneGone(project, gone);
    });
}

bool ProjectStore::updateObject(PlanOf project, const PlanObject& o)
{
    return updateElement(project,
                         QStringLiteral("UPDATE %1 SET Name = ?, DLeft = ?, DTop = ?, L = ?, S = ?, ObjColor = ?, ObjForma = ?, "
                                        "KodObj = ? WHERE Kod = ? AND Kod0 = ?").arg(t_.of(Kind::Object)),
                         {o.name, o.left, o.top, o.L, o.S, o.color, o.forma, o.kodObj, o.kod, project.kod}, Kind::Object);
}

bool ProjectStore::updateConductor(PlanOf project, const Segment& s)
{
    return updateElement(project, sql(QStringLiteral("UPDATE {G} SET DLeft = ?, DTop = ?, L = ?, Orient = ? WHERE Kod = ? AND Kod0 = ?")),
                         {s.left, s.top, s.L, s.orient, s.kod, project.kod}, Kind::GorProv);
}

bool ProjectStore::updateFence(PlanOf project, const Segment& s)
{
    return updateElement(project, sql(QStringLiteral("UPDATE {F} SET DLeft = ?, DTop = ?, L = ?, Orient = ? WHERE Kod = ? AND Kod0 = ?")),
                         {s.left, s.top, s.L, s.orient, s.kod, project.kod}, Kind::Ograda);
}

bool ProjectStore::updateElectrode(PlanOf project, const Electrode& e)
{
    return updateElement(project, sql(QStringLiteral("UPDATE {V} SET DLeft = ?, DTop = ?, L = ? WHERE Kod = ? AND Kod0 = ?")),
                         {e.left, e.top, e.L, e.kod, project.kod}, Kind::VertElek);
}

bool ProjectStore::moveElements(PlanOf project, const std::vector<Move>& moves)
{
    return planWrite(project, [&] {
        Gone gone;
        // The moves may mix kinds, so each one picks its own table. An empty list still looks the
        // project up and then succeeds.
        for (const Move& m : moves)
            if (!elementWrite(QStringLiteral("UPDATE %1 SET DLeft = ?, DTop = ? WHERE Kod = ? AND Kod0 = ?").arg(t_.of(m.kind)),
                              {m.left, m.top, m.kod, project.kod}, m.kind, gone))
                return false;
        return noneGone(project, gone);
    });
}

bool ProjectStore::setElectrodeLengths(PlanOf project, const std::vector<std::pair<qint64, double>>& lengths)
{
    return planWrite(project, [&] {
        Gone gone;
        for (const auto& [kod, L] : lengths)
            if (!elementWrite(sql(QStringLiteral("UPDATE {V} SET L = ? WHERE Kod = ? AND Kod0 = ?")), {L, kod, project.kod},
                              Kind::VertElek, gone))
                return false;
        return noneGone(project, gone);
    });
}

// If any listed element is already missing, none is deleted: the loop runs to the end to count
// them, and the refusal then undoes the deletions made so far.
bool ProjectStore::deleteElements(PlanOf project, Kind kind, const std::vector<qint64>& kods)
{
    return planWrite(project, [&] {
        Gone gone;
        QString err;
        for (const qint64 kod : kods) {
            if (!elementWrite(QStringLiteral("DELETE FROM %1 WHERE Kod = ? AND Kod0 = ?").arg(t_.of(kind)), {kod, project.kod},
                              kind, gone))
                return false;
            // A contour's corners go with it, and only with a contour of the project.
            if (kind == Kind::Region && gone.count == 0 &&
                !db::exec(sql(QStringLiteral("DELETE FROM {C1} WHERE Kod0 = ?")), {kod}, &err))
                return fail(err);
        }
        return noneGone(project, gone);
    });
}

}  // namespace zu
