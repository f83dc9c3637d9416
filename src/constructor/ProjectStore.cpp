#include "ProjectStore.h"

#include "Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace zu {

QString tableOf(Kind kind)
{
    switch (kind) {
    case Kind::Region: return QStringLiteral("reg_obj");
    case Kind::Object: return QStringLiteral("object");
    case Kind::GorProv: return QStringLiteral("gor_obj");
    case Kind::VertElek: return QStringLiteral("vert_obj");
    case Kind::Ograda: return QStringLiteral("ograda_obj");
    }
    return {};
}

namespace {

const QString kProjectFields = QStringLiteral(
    "Name, ProjDate, ProjTime, ProjMemo, PlanScale, PlanDlina, PlanShir, PlanShagGrid, PlanLabelGrid, "
    "PlanShagPriv, PlanFontName, PlanFontSize, PlanFontColor");

QVariantList projectValues(const ProjectSettings& p)
{
    return {p.name, p.date, p.time, p.memo, p.scale, p.length, p.width, p.gridStep,
            p.labelEvery, p.snap, p.fontName, p.fontSize, p.fontColor};
}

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

QVariant optionalReal(bool present, double v) { return present ? QVariant(v) : QVariant(QMetaType(QMetaType::Double)); }

}  // namespace

bool ProjectStore::fail(const QString& text)
{
    error_ = text;
    return false;
}

std::vector<ProjectSettings> ProjectStore::projects()
{
    std::vector<ProjectSettings> out;
    QSqlQuery q = db::query(QStringLiteral("SELECT Kod, ") + kProjectFields + QStringLiteral(" FROM project ORDER BY Kod"));
    while (q.next())
        out.push_back(projectFrom(q));
    return out;
}

int ProjectStore::projectCount() { return db::scalar(QStringLiteral("SELECT COUNT(*) FROM project")).toInt(); }

std::optional<ProjectSettings> ProjectStore::project(qint64 kod)
{
    QSqlQuery q = db::query(QStringLiteral("SELECT Kod, ") + kProjectFields + QStringLiteral(" FROM project WHERE Kod = ?"),
                            {kod});
    if (q.next())
        return projectFrom(q);
    return std::nullopt;
}

Plan ProjectStore::loadPlan(qint64 kod)
{
    Plan plan;
    QSqlQuery q = db::query(QStringLiteral("SELECT Kod, ShapeName, DLeft, DTop, L, S FROM reg_obj WHERE Kod0 = ? ORDER BY Kod"), {kod});
    while (q.next()) {
        Contour c;
        c.kod = q.value(0).toLongLong();
        c.shape = q.value(1).toString();
        c.left = q.value(2).toDouble();
        c.top = q.value(3).toDouble();
        c.L = q.value(4).toDouble();
        c.S = q.value(5).toDouble();
        QSqlQuery k = db::query(QStringLiteral("SELECT X, Y FROM reg_obj1 WHERE Kod0 = ? ORDER BY Kod"), {c.kod});
        while (k.next())
            c.corners.emplace_back(k.value(0).toDouble(), k.value(1).toDouble());
        plan.contours.push_back(std::move(c));
    }
    q = db::query(QStringLiteral("SELECT Kod, ShapeName, Name, DLeft, DTop, L, S, ObjColor, ObjForma, KodObj FROM object "
                                 "WHERE Kod0 = ? ORDER BY Kod"),
                  {kod});
    while (q.next())
        plan.objects.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                                q.value(6).toDouble(), q.value(7).toLongLong(), q.value(8).toString(),
                                q.value(9).isNull() ? -1 : q.value(9).toInt()});
    for (auto [table, list] : {std::make_pair(QStringLiteral("gor_obj"), &plan.conductors),
                               std::make_pair(QStringLiteral("ograda_obj"), &plan.fences)}) {
        q = db::query(QStringLiteral("SELECT Kod, ShapeName, DLeft, DTop, L, Orient FROM %1 WHERE Kod0 = ? ORDER BY Kod")
                          .arg(table),
                      {kod});
        while (q.next())
            list->push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(),
                             q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toString()});
    }
    q = db::query(QStringLiteral("SELECT Kod, ShapeName, DLeft, DTop, L FROM vert_obj WHERE Kod0 = ? ORDER BY Kod"), {kod});
    while (q.next())
        plan.electrodes.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(),
                                   q.value(3).toDouble(), q.value(4).toDouble()});
    return plan;
}

std::optional<qint64> ProjectStore::createProject(const ProjectSettings& p)
{
    QString err;
    if (!db::exec(QStringLiteral("INSERT INTO project (") + kProjectFields +
                      QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  projectValues(p), &err)) {
        fail(err);
        return std::nullopt;
    }
    return db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

bool ProjectStore::updateProject(const ProjectSettings& p)
{
    QString err;
    QVariantList v = projectValues(p);
    v << p.kod;
    if (!db::exec(QStringLiteral("UPDATE project SET Name = ?, ProjDate = ?, ProjTime = ?, ProjMemo = ?, PlanScale = ?, "
                                 "PlanDlina = ?, PlanShir = ?, PlanShagGrid = ?, PlanLabelGrid = ?, PlanShagPriv = ?, "
                                 "PlanFontName = ?, PlanFontSize = ?, PlanFontColor = ? WHERE Kod = ?"),
                  v, &err))
        return fail(err);
    return true;
}

bool ProjectStore::deleteProjectRows(qint64 kod)
{
    QString err;
    const QStringList steps{
        QStringLiteral("DELETE FROM reg_obj1 WHERE Kod0 IN (SELECT Kod FROM reg_obj WHERE Kod0 = ?)"),
        QStringLiteral("DELETE FROM reg_obj WHERE Kod0 = ?"), QStringLiteral("DELETE FROM object WHERE Kod0 = ?"),
        QStringLiteral("DELETE FROM gor_obj WHERE Kod0 = ?"), QStringLiteral("DELETE FROM vert_obj WHERE Kod0 = ?"),
        QStringLiteral("DELETE FROM ograda_obj WHERE Kod0 = ?"), QStringLiteral("DELETE FROM project WHERE Kod = ?")};
    for (const QString& sql : steps)
        if (!db::exec(sql, {kod}, &err))
            return fail(err);
    return true;
}

bool ProjectStore::deleteProject(qint64 kod)
{
    db::Transaction t;
    if (!deleteProjectRows(kod))
        return false;
    return t.commit() || fail(db::database().lastError().text());
}

std::optional<qint64> ProjectStore::saveAs(qint64 kod, const QString& name)
{
    auto source = project(kod);
    if (!source) {
        fail(QStringLiteral("проект не найден"));
        return std::nullopt;
    }
    Plan plan = loadPlan(kod);
    db::Transaction t;
    ProjectSettings copy = *source;
    copy.name = name;
    auto newKod = createProject(copy);
    if (!newKod)
        return std::nullopt;
    bool ok = true;
    for (Contour& c : plan.contours)
        ok = ok && insertContour(*newKod, c);
    for (PlanObject& o : plan.objects)
        ok = ok && insertObject(*newKod, o);
    for (Segment& s : plan.conductors)
        ok = ok && insertSegment(QStringLiteral("gor_obj"), Kind::GorProv, *newKod, s);
    for (Electrode& e : plan.electrodes)
        ok = ok && insertElectrode(*newKod, e);
    for (Segment& s : plan.fences)
        ok = ok && insertSegment(QStringLiteral("ograda_obj"), Kind::Ograda, *newKod, s);
    if (!ok)
        return std::nullopt;
    if (!t.commit()) {
        fail(db::database().lastError().text());
        return std::nullopt;
    }
    return newKod;
}

namespace {

// Names the record just appended after its new Kod.
bool nameNew(const QString& table, Kind kind, qint64& kod, QString& shape, QString& err)
{
    kod = db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    shape = shapeName(kind, kod);
    return db::exec(QStringLiteral("UPDATE %1 SET ShapeName = ? WHERE Kod = ?").arg(table), {shape, kod}, &err);
}

}  // namespace

bool ProjectStore::insertCorners(qint64 contour, const std::vector<QPointF>& corners)
{
    QString err;
    for (const QPointF& p : corners)
        if (!db::exec(QStringLiteral("INSERT INTO reg_obj1 (Kod0, X, Y) VALUES (?, ?, ?)"), {contour, p.x(), p.y()}, &err))
            return fail(err);
    return true;
}

bool ProjectStore::insertContour(qint64 project, Contour& c)
{
    QString err;
    if (!db::exec(QStringLiteral("INSERT INTO reg_obj (Kod0, DLeft, DTop, L, S) VALUES (?, ?, ?, ?, ?)"),
                  {project, c.left, c.top, optionalReal(!c.polygon(), c.L), optionalReal(!c.polygon(), c.S)}, &err))
        return fail(err);
    const qint64 kod = db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    if (!insertCorners(kod, c.corners))
        return false;
    c.kod = kod;
    c.shape = shapeName(Kind::Region, kod);
    return db::exec(QStringLiteral("UPDATE reg_obj SET ShapeName = ? WHERE Kod = ?"), {c.shape, kod}, &err) || fail(err);
}

bool ProjectStore::insertObject(qint64 project, PlanObject& o)
{
    QString err;
    if (!db::exec(QStringLiteral("INSERT INTO object (Kod0, Name, DLeft, DTop, L, S, ObjColor, ObjForma, KodObj) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {project, o.name, o.left, o.top, o.L, o.S, o.color, o.forma, o.kodObj}, &err))
        return fail(err);
    return nameNew(QStringLiteral("object"), Kind::Object, o.kod, o.shape, err) || fail(err);
}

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
    if (!db::exec(QStringLiteral("INSERT INTO vert_obj (Kod0, DLeft, DTop, L) VALUES (?, ?, ?, ?)"),
                  {project, e.left, e.top, e.L}, &err))
        return fail(err);
    return nameNew(QStringLiteral("vert_obj"), Kind::VertElek, e.kod, e.shape, err) || fail(err);
}

namespace {
// Runs `write` in a transaction of its own; rolls back when it fails.
template <typename Write>
bool inTransaction(ProjectStore& store, Write write)
{
    db::Transaction t;
    if (!write())
        return false;
    (void)store;
    return t.commit();
}
}  // namespace

bool ProjectStore::addContour(qint64 project, Contour& c)
{
    Contour draft = c;
    if (!inTransaction(*this, [&] { return insertContour(project, draft); }))
        return false;
    c = draft;
    return true;
}

bool ProjectStore::addObject(qint64 project, PlanObject& o)
{
    PlanObject draft = o;
    if (!inTransaction(*this, [&] { return insertObject(project, draft); }))
        return false;
    o = draft;
    return true;
}

bool ProjectStore::addConductor(qint64 project, Segment& s)
{
    Segment draft = s;
    if (!inTransaction(*this, [&] { return insertSegment(QStringLiteral("gor_obj"), Kind::GorProv, project, draft); }))
        return false;
    s = draft;
    return true;
}

bool ProjectStore::addFence(qint64 project, Segment& s)
{
    Segment draft = s;
    if (!inTransaction(*this, [&] { return insertSegment(QStringLiteral("ograda_obj"), Kind::Ograda, project, draft); }))
        return false;
    s = draft;
    return true;
}

bool ProjectStore::addElectrode(qint64 project, Electrode& e)
{
    Electrode draft = e;
    if (!inTransaction(*this, [&] { return insertElectrode(project, draft); }))
        return false;
    e = draft;
    return true;
}

bool ProjectStore::updateContour(const Contour& c)
{
    return inTransaction(*this, [&] {
        QString err;
        if (!db::exec(QStringLiteral("UPDATE reg_obj SET DLeft = ?, DTop = ?, L = ?, S = ? WHERE Kod = ?"),
                      {c.left, c.top, optionalReal(!c.polygon(), c.L), optionalReal(!c.polygon(), c.S), c.kod}, &err) ||
            !db::exec(QStringLiteral("DELETE FROM reg_obj1 WHERE Kod0 = ?"), {c.kod}, &err))
            return fail(err);
        return insertCorners(c.kod, c.corners);
    });
}

bool ProjectStore::updateObject(const PlanObject& o)
{
    QString err;
    return db::exec(QStringLiteral("UPDATE object SET Name = ?, DLeft = ?, DTop = ?, L = ?, S = ?, ObjColor = ?, "
                                   "ObjForma = ?, KodObj = ? WHERE Kod = ?"),
                    {o.name, o.left, o.top, o.L, o.S, o.color, o.forma, o.kodObj, o.kod}, &err) ||
           fail(err);
}

bool ProjectStore::updateConductor(const Segment& s)
{
    QString err;
    return db::exec(QStringLiteral("UPDATE gor_obj SET DLeft = ?, DTop = ?, L = ?, Orient = ? WHERE Kod = ?"),
                    {s.left, s.top, s.L, s.orient, s.kod}, &err) ||
           fail(err);
}

bool ProjectStore::updateFence(const Segment& s)
{
    QString err;
    return db::exec(QStringLiteral("UPDATE ograda_obj SET DLeft = ?, DTop = ?, L = ?, Orient = ? WHERE Kod = ?"),
                    {s.left, s.top, s.L, s.orient, s.kod}, &err) ||
           fail(err);
}

bool ProjectStore::updateElectrode(const Electrode& e)
{
    QString err;
    return db::exec(QStringLiteral("UPDATE vert_obj SET DLeft = ?, DTop = ?, L = ? WHERE Kod = ?"),
                    {e.left, e.top, e.L, e.kod}, &err) ||
           fail(err);
}

bool ProjectStore::moveElements(const std::vector<Move>& moves)
{
    return inTransaction(*this, [&] {
        QString err;
        for (const Move& m : moves)
            if (!db::exec(QStringLiteral("UPDATE %1 SET DLeft = ?, DTop = ? WHERE Kod = ?").arg(tableOf(m.kind)),
                          {m.left, m.top, m.kod}, &err))
                return fail(err);
        return true;
    });
}

bool ProjectStore::setElectrodeLengths(const std::vector<std::pair<qint64, double>>& lengths)
{
    return inTransaction(*this, [&] {
        QString err;
        for (const auto& [kod, L] : lengths)
            if (!db::exec(QStringLiteral("UPDATE vert_obj SET L = ? WHERE Kod = ?"), {L, kod}, &err))
                return fail(err);
        return true;
    });
}

bool ProjectStore::deleteElement(Kind kind, qint64 kod)
{
    return inTransaction(*this, [&] {
        QString err;
        if (kind == Kind::Region && !db::exec(QStringLiteral("DELETE FROM reg_obj1 WHERE Kod0 = ?"), {kod}, &err))
            return fail(err);
        if (!db::exec(QStringLiteral("DELETE FROM %1 WHERE Kod = ?").arg(tableOf(kind)), {kod}, &err))
            return fail(err);
        return true;
    });
}

bool ProjectStore::deleteAll(Kind kind, qint64 project)
{
    QString err;
    return db::exec(QStringLiteral("DELETE FROM %1 WHERE Kod0 = ?").arg(tableOf(kind)), {project}, &err) || fail(err);
}

}  // namespace zu
